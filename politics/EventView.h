#pragma once
// The turn-event screen that opens every turn: the turn-start box, then a chain of report pages
// in a message window with one OK button (the Allied strategy, technology, new aircraft and land
// weapons, the ships the Allied production completed, the European war, the US president's
// statements, a German U-boat's arrival), and TRIGGER 12 when the chain ends. The screen runs the
// Allied battle-area decision, the technologies due and the Allied production once a turn at
// their places in the chain. Esc (the player's keyboard end of a step screen) passes through the
// rest of the chain without its pages: every rule still runs once, and questions are still asked.
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Picture24.h"
#include "model/StringArrayPlus.h"
#include "platform/String.h"
#include "shell/PageWindow.h"
#include "shell/StepScreenView.h"

class IAlliedPlayer;

class CEventView : public CStepScreenView {
    DECLARE_DYNCREATE(CEventView)
public:
    // Page states: what the OK of the page shown does next.
    enum Page {
        kPageRumour = 0,
        kPageTechnology = 1,
        kPageUboat = 2,
        kPageAircraft = 3,
        kPageLandWeapon = 4,
        kPageShip = 5,
        kPageEurope = 6,
        kPageFirstStatement = 7, // to 11, one per statement
        kPageNoEvent = 12,
    };

    CEventView();
    ~CEventView() override;

    void OnInitialUpdate() override;

    // For tests.
    int GetPage() const { return m_nPage; }
    BOOL IsEventShown() const { return m_bEventShown; }
    BOOL IsOkVisible() const { return m_page.IsOkVisible(); }
    BOOL IsOkHighlighted() const { return m_page.IsOkLit(); }
    const CRect& GetOkRect() const { return m_page.GetOkRect(); }
    const CRect& GetWindowRect() const { return m_page.GetRect(); }
    const CStringArrayPlus& GetLines() const { return m_page.Lines(); }
    // How often this screen ran the Allied production (once a turn).
    int GetProductionRuns() const { return m_nProductionRuns; }

protected:
    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void UpdateHover(CPoint point) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    bool PressOk() override;
    bool KeyEndsReveal() const override { return true; }
    void OnRevealed() override;

private:
    // The steps of the chain, in order.
    enum Step {
        kStepRumour,
        kStepTechnology,
        kStepAircraft,
        kStepLandWeapons,
        kStepProduction,
        kStepShips,
        kStepEurope,
        kStepFirstStatement, // to kStepFirstStatement + 4
        kStepUboat = kStepFirstStatement + 5,
        kStepEnd,
        kStepFinished,
    };

    void ShowTurnStart();
    // Runs the chain from the step until a page waits for the player (or, passing through, to its end).
    void RunChain(int step);
    // True when the step shows a page.
    bool RunStep(int step);
    bool ShowIntelligenceRumour();
    bool ShowAlliedTechnology();
    bool ShowNewAircraft();
    bool ShowNewLandWeapon();
    void RunAlliedProduction();
    // The frame's Allied computer player; null without a frame or a player.
    static IAlliedPlayer* AlliedPlayer();
    bool ShowNewShip();
    bool ShowEuropeDispatch();
    bool ShowStatement(int statement);
    bool ShowUboatArrival();
    bool ShowNoEvent();
    // The page is left: its own last word, then the step that follows it.
    int LeavePage();
    void Finish();

    void AddIntelligenceHeader();
    // Shows the lines in a window (the OK button in it, the cursor on the button).
    void ShowMessageWindow(CRect rect);
    void HideMessageWindow();
    // A window of the text width at top, as high as its lines.
    CRect TextWindow(int top) const;
    void ReloadBackground();
    // A type or ship picture ("air%d.bmp" and the like, the family's 0 when missing) on its backdrop.
    void DrawTypePicture(const char* family, int number, const char* backdrop);
    // The picture with its top-left at the point; keyed with pure green when keyed.
    void DrawPagePicture(const CPicture24& picture, CPoint at, bool keyed);

    int m_nPage = kPageNoEvent;
    BOOL m_bEventShown = FALSE;
    CTamrelDoc::AlliedTurnNews m_news;
    int m_nAircraftShown = 0;
    int m_nLandWeaponsShown = 0;
    int m_nShipsShown = 0;
    BOOL m_bHeaderShown = FALSE;
    CPageWindow m_page;
    // Passing through to the end without pages (Esc).
    bool m_bPassing = false;
    bool m_bStarted = false;
    bool m_bFinished = false;
    int m_nProductionRuns = 0;
    // The rules run so far, so that passing through runs each once.
    bool m_bDecided = false;
    bool m_bTechnologies = false;
};
