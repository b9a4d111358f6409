#pragma once
// The scenario selection screen, where a new game begins: the ten scenarios as picture buttons
// with a marker each, and the information, back and start buttons. It holds no game data; it
// reports the player's choice to the main frame as a TRIGGER step with the scenario's number:
// 94 to show the scenario's information, 95 to start it (also Enter, and the digit keys, "0"
// for scenario 10, which start a scenario without marking it), 96 to leave the scenario screens.
//
// It opens with a wipe from the top (none with the check flag NOEFFECT), and wipes in again when
// the information screen hands back to it; the player's input waits for the wipe.
#include "core/TurnSteps.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"

class CSinarioSelectView : public CView, public ISinarioSelectScreen {
    DECLARE_DYNCREATE(CSinarioSelectView)
public:
    CSinarioSelectView();
    ~CSinarioSelectView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    void StartReturnWipe() override;

    // Index 0-9 of the marked scenario (its number less one).
    int GetSelected() const { return m_nSelected; }
    // Index of the scenario button under the mouse, -1 for none.
    int GetHovered() const { return m_nHovered; }
    BOOL IsInfoHovered() const { return m_bInfoHover; }
    BOOL IsBackHovered() const { return m_bBackHover; }
    BOOL IsStartHovered() const { return m_bStartHover; }
    const CScreenWipe& GetWipe() const { return m_wipe; }
    // The strip of "scngrp1.bmp" drawn as the title, -1 when none could be.
    int GetTitleStrip() const { return m_nTitleStrip; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BuildPicture();
    void StartWipe(int tag);
    void UpdateHover(CPoint point);
    void PostStep(TurnStep step, int number);

    // The screen with the title strip drawn in, converted for drawing once.
    CBitmap m_picture;
    CSize m_pictureSize{0, 0};
    CBrush m_greenBrush;
    int m_nSelected = 0;
    int m_nHovered = -1;
    BOOL m_bInfoHover = FALSE;
    BOOL m_bBackHover = FALSE;
    BOOL m_bStartHover = FALSE;
    int m_nTitleStrip = -1;
    CScreenWipe m_wipe;
};
