#pragma once
// The screen of three development lines, shared by the ship-class and the land-weapon
// development steps: per line the item in development with its symbol, this turn's speed and the
// estimated dates of its prototype (basic design) and completion; the priority line chosen by
// clicking a symbol in the priority mode, a development stopped in the stop mode once its
// prototype is done, the item's data; at the end every line advances, each completion and
// prototype announced in a box that shows the symbols, and the next step is posted. The rules are
// the lines' (industry/DevelopmentLines); the screen keeps only this turn's speeds.
#include <memory>
#include <vector>

#include "core/TurnSteps.h"
#include "industry/DevelopmentLines.h"
#include "model/Picture24.h"
#include "platform/String.h"
#include "shell/ConvertedPicture.h"
#include "shell/StepScreenView.h"

class CTamrelDoc;

// What tells one development screen from the other.
struct DevelopmentScreenTexts {
    const char* picture;          // the background with its strip
    const char* symbolPattern;    // "%d": the item's picture number
    int priorityNotice;           // the notice line in the priority mode
    int stopNotice;               // in the stop mode
    const char* prototypeDone;    // the prototype date's text once it is done
    const char* prototypeCaption; // the box's caption for a prototype (basic design)
    const char* prototypeLine;    // "%s...": the box's line for a prototype
    const char* notReady;         // a stop refused before the prototype
    TurnStep next;                // posted at the end
};

class CDevelopmentLinesView : public CStepScreenView {
    DECLARE_DYNAMIC(CDevelopmentLinesView)
public:
    enum class Mode { None, Priority, Stop };

    explicit CDevelopmentLinesView(const DevelopmentScreenTexts& texts);
    ~CDevelopmentLinesView() override;

    void OnInitialUpdate() override;

    // For tests.
    const IDevelopmentLines* GetLines() const { return m_pLines.get(); }
    Mode GetMode() const { return m_mode; }
    int GetHoveredLine() const { return m_nHoveredLine; }
    const CString& GetDateText() const { return m_strDate; }
    // The line's texts as painted: name, prototype date, completion date, speed.
    CString GetNameText(int line) const;
    CString GetPrototypeText(int line) const;
    CString GetCompletionText(int line) const;
    CString GetSpeedText(int line) const;
    // The last announcement shown (its box's content).
    const DevelopmentNewsItem* GetLastNews() const { return m_bHaveNews ? &m_news : nullptr; }

protected:
    // The lines over the document's items, with the header's priority of this screen.
    virtual std::unique_ptr<IDevelopmentLines> MakeLines(CTamrelDoc& doc) = 0;

    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void UpdateHover(CPoint point) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    bool CancelMode() override;
    CSize MeasureContent(int contentId, CDC& dc, CFont& font) override;
    void PaintContent(int contentId, CDC& dc, CFont& font, const CRect& rect) override;

private:
    int CurrentTurn() const;
    void DrawLineSymbol(int line);
    void UpdateDataButtons();
    // Every button unlit; the rectangles to repaint.
    std::vector<CRect> ClearButtonHover();
    void EnterMode(Mode mode);
    void LeaveMode();
    void AskStop(int line);
    bool LoadSymbol(int picture, CPicture24& symbol) const;

    DevelopmentScreenTexts m_texts;
    std::unique_ptr<IDevelopmentLines> m_pLines;
    CPicture24 m_backdrop; // the symbol areas' background
    Mode m_mode = Mode::None;
    int m_nHoveredLine = -1;
    int m_nPriorityButton = -1;
    int m_nStopButton = -1;
    int m_nEndButton = -1;
    int m_anDataButton[kDevelopmentLineCount] = {-1, -1, -1};
    CString m_strDate;
    DevelopmentNewsItem m_news{};
    bool m_bHaveNews = false;
    // The symbols of the box being shown, their green filled from the backdrop.
    CPicture24 m_newsSymbols[2];
    // Their conversions, kept for the box's next paint.
    CConvertedPicture m_newsConverted[2];
};
