#pragma once
// The screen of the submarine special missions: a world map (subspe1.bmp) with a marker for each
// force out on a mission, the forces listed by area with their state and return date, the date and
// the convoy-loss figures. During the phase it shows CSpecialMissionPhase's steps one message at a
// time, blinking the force concerned, and passes each click back to the phase; from the Info menu
// it is a map to look at, left through its return button.
#include <memory>
#include <vector>

#include "model/Picture24.h"
#include "model/StringArrayPlus.h"
#include "naval/SubmarineMissionScreen.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"

class CAnimationTimer;
class CBasePointArray;
class CSpecialMissionPhase;
class CTamrelDoc;

class CSSOperationView : public CView, public ISSOperationScreen, public ISpecialMissionScreen {
    DECLARE_DYNCREATE(CSSOperationView)
public:
    // The timers' tags: the first wipe, the blink, the wipe back in after a submarine battle.
    static constexpr int kOpeningWipeTag = 100;
    static constexpr int kBlinkTag = 101;
    static constexpr int kReturnWipeTag = 102;
    static constexpr UINT kBlinkPeriodMs = 300;

    CSSOperationView();
    ~CSSOperationView() override;

    void SetReturnFlag(int flag) override;
    void StartReturnWipe() override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // Where a force's marker stands (its top left corner): by its area (0-3), mission state and
    // turn counter, and in the area by its place in the area's list. (-1, -1) for a force without
    // a mission. A counter or place past its table takes the table's last place.
    static CPoint MarkerPlace(int area, int state, int turn, int listIndex);
    // The blink of a marker at the place: where its frame goes on the screen, cut to the map, and
    // the top left of the part of the frame that shows (within the 16 x 16 frame). An empty
    // rectangle when nothing of it shows.
    struct BlinkCut {
        CRect screen;
        CPoint source;
    };
    static BlinkCut CutBlink(CPoint marker);

    // For tests.
    bool IsMapOnly() const { return m_bMapOnly != 0; }
    bool IsWiping() const { return m_wipe.IsRunning(); }
    bool IsBlinking() const { return m_pBlinkTimer != nullptr; }
    const CAnimationTimer* GetBlinkTimer() const { return m_pBlinkTimer.get(); }
    const CRect& GetBlinkRect() const { return m_rcBlink; }
    const CScreenWipe& GetWipe() const { return m_wipe; }
    bool IsMessageShown() const { return m_bMessage != 0; }
    const CRect& GetMessageRect() const { return m_rcMessage; }
    const CStringArrayPlus& GetMessageLines() const { return m_lines; }
    bool IsOkShown() const { return m_bOkVisible != FALSE; }
    const CRect& GetOkRect() const { return m_rcOk; }
    bool AreChoicesShown() const { return m_bChoicesVisible != FALSE; }
    const CRect& GetYesRect() const { return m_rcYes; }
    const CRect& GetNoRect() const { return m_rcNo; }
    const CRect& GetDetailsRect() const { return m_rcDetails; }
    bool IsReturnShown() const { return m_bReturnVisible != FALSE; }
    const CString& GetDateText() const { return m_strDate; }
    const CString& GetIndianText() const { return m_strIndian; }
    const CString& GetUsText() const { return m_strUs; }
    // The text of the force's row in its area's list.
    CString FormatListRow(CSF& force) const;
    CSpecialMissionPhase* GetPhase() const { return m_pPhase.get(); }
    // Starts the blink at a marker place, as for a force standing there.
    void StartBlinkAt(CPoint marker);

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // A quick second click is a click too.
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    // Enter or Space presses the message's OK, as on the other screens' panels.
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

public:
    // What the phase asks of the screen.
    void ShowMessage(const CStringArrayPlus& lines, int width, bool centred) override;
    void ShowQuestion(const CStringArrayPlus& lines) override;
    void HideMessage() override;
    void SetBlinkingMarker(CSF* force) override;
    void ReloadMap() override;
    void UpdateEffectTexts() override;
    bool StartSubmarineBattle(CTF* enemy, CSF* force, int detected, int weather) override;
    void ShowSubForceInfo(CSF* force) override;
    CSF* RunSplitDialog(CSF* force) override;
    int RunEncounterDialog(CSF* force, CTF* enemy, int weather) override;
    void PostPhaseEnd() override;

private:
    CTamrelDoc* Doc() const;
    const CBasePointArray* AreaList(int area) const;
    void ShowMessageWindow(const CRect& rect, const CStringArrayPlus& lines);
    void ShowChoiceButtons();
    void StopBlink();
    void OnBlinkTick(LPARAM id);
    void AfterWipe(int tag);
    void DrawLists(CDC& dc);
    bool IsWaitingForWipe() const { return m_wipe.IsRunning(); }

    int m_bMapOnly = 0;
    std::unique_ptr<CSpecialMissionPhase> m_pPhase;
    // The picture with the markers and, in the map-only mode, the return button drawn in.
    CPicture24 m_background;
    CPicture24 m_marker;
    CBitmap m_buttons; // the shared button faces
    CScreenWipe m_wipe;
    // What the last paint composed, kept so that each paint reuses their blocks: the picture with
    // what comes and goes drawn in, and the screen's pixels of the part that was shown.
    std::vector<BYTE> m_sceneBits;
    CBitmap m_scene;

    CStringArrayPlus m_lines;
    int m_bMessage = 0;
    CRect m_rcMessage;
    BOOL m_bOkVisible = FALSE, m_bOkHover = FALSE;
    CRect m_rcOk;
    BOOL m_bChoicesVisible = FALSE;
    BOOL m_bYesHover = FALSE, m_bNoHover = FALSE, m_bDetailsHover = FALSE;
    CRect m_rcYes, m_rcNo, m_rcDetails;
    BOOL m_bReturnVisible = FALSE, m_bReturnHover = FALSE;

    std::unique_ptr<CAnimationTimer> m_pBlinkTimer;
    CRect m_rcBlink;
    CPoint m_ptBlinkSource;
    int m_nBlinkFrame = 0;
    int m_nShownFrame = -1; // none before the first tick

    CString m_strDate, m_strIndian, m_strUs;
};
