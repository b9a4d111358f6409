#pragma once
// What the data sheets of ship classes and land-weapon types share: a sheet picture whose buttons
// light under the pointer; close, previous and next buttons, the two stepping through the
// document's types and repeating while held; Esc and a right click closing the frame. The derived
// view builds the sheet, paints its texts and answers its other buttons.
#include <array>
#include <functional>

#include "info/StepRepeat.h"
#include "model/Picture24.h"
#include "platform/View.h"

class CTypeSheetView : public CView {
    DECLARE_DYNAMIC(CTypeSheetView)
public:
    ~CTypeSheetView() override;

    // The type before or after the one shown in the document's array, going round at the ends.
    void ShowPrevious() { Step(-1); }
    void ShowNext() { Step(+1); }

    void OnInitialUpdate() override;

    const CPicture24& GetSheetPicture() const { return m_sheet; }
    bool IsRepeating() const { return m_repeat.IsRunning(); }

protected:
    static constexpr int kMaxButtons = 8;
    // The derived sheet's picture and buttons; buttons[i] is the rectangle button i lights.
    struct Sheet {
        const char* picture;
        CSize pictureSize;
        const CRect* buttons;
        int buttonCount;
        int close;
        int previous;
        int next;
        // A press on previous or next brings the frame to the front and goes on to the default
        // handling before the repeat starts.
        bool stepActivatesFrame;
        // Lighting and unlighting repaint the button with its background erased.
        bool eraseOnLight;
    };

    explicit CTypeSheetView(const Sheet& sheet);

    // Composes the sheet picture and texts of the type shown; nothing without a type.
    virtual void BuildSheet() = 0;
    // Shows the type `step` (+1 next, -1 previous) away in the document's array and repaints.
    virtual void Step(int step) = 0;
    virtual bool HitsButton(int button, CPoint point) const = 0;
    // A press on a lit button other than close, previous and next.
    virtual void PressButton(int button) = 0;

    bool IsLit(int button) const { return m_abLit[static_cast<size_t>(button)]; }
    // Clears a button's light and repaints it before a window opens over the sheet.
    void Unlight(int button);
    void RedrawNow();
    // Lays the face below the sheet over the button at `at`, when the picture holds both.
    static void CopyFace(CPicture24& picture, CPoint face, const CRect& at);
    // Paints `shown` through a memory picture with drawTexts' texts over it and copies `size` of it
    // to the screen.
    void PaintSheet(CDC* dc, const CPicture24& shown, CSize size, const std::function<void(CDC&)>& drawTexts);

    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR idEvent) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

    CPicture24 m_sheet;

private:
    void InvalidateButton(int button);
    void ActivateParentFrame();

    const Sheet m_layout;
    std::array<bool, kMaxButtons> m_abLit = {};
    CStepRepeat m_repeat{*this};
};
