#pragma once
// The scenario information screen, opened from the selection screen's information button: the
// scenario's map and title, six facts read from the head of its scenario file (name, start and
// end date, number of turns, Japanese-held bases, the home region's factory scale) and its
// section of "snrinf.txt" in a scrolling text window. Its one button goes back to the selection.
//
// It wipes in from the top (at once with the check flag NOEFFECT); the text window comes when the
// wipe is over and holds the keyboard focus.
#include "document/ScenarioHead.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"

class CClassHistoryWnd;

class CSinarioInfoView : public CView, public ISinarioInfoScreen {
    DECLARE_DYNCREATE(CSinarioInfoView)
public:
    CSinarioInfoView();
    ~CSinarioInfoView() override;

    // The scenario shown, 1-10; set before the initial update.
    void SetScenarioNumber(int number) override { m_nScenario = number; }
    int GetScenarioNumber() const { return m_nScenario; }

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    const CScenarioHead& GetHead() const { return m_head; }
    // The "scnmap%d.bmp" drawn in, 0 before the initial update.
    int GetMapPicture() const { return m_nMapPicture; }
    BOOL IsBackHovered() const { return m_bBackHover; }
    const CScreenWipe& GetWipe() const { return m_wipe; }
    // Null until the wipe is over.
    CClassHistoryWnd* GetTextWindow() const { return m_pTextWnd; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BuildPicture();
    void CreateTextWindow();

    int m_nScenario = 1;
    int m_nMapPicture = 0;
    // The screen with the map and the title strip drawn in, converted for drawing once.
    CBitmap m_picture;
    CSize m_pictureSize{0, 0};
    CScenarioHead m_head;
    BOOL m_bBackHover = FALSE;
    CScreenWipe m_wipe;
    // A child window: it goes with the view.
    CClassHistoryWnd* m_pTextWnd = nullptr;
};
