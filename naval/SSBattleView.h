#pragma once
// The submarine battle screen: the escorts' line on the right, the submarines' line on the left
// over "btlbg4.bmp", the forces' names, the weather, "奇襲"/"通常" and the boats' choice. The
// battle itself is CSSBattleRules; the screen shows its log in the panel with the continue button,
// plays the salvoes in the explosion pop-up and every hit in the hit window, asks the Japanese
// orders with the target dialog, and at the end posts step 83 with the forces left without a ship.
#include <memory>
#include <vector>

#include "model/Picture24.h"
#include "naval/BattlePanel.h"
#include "naval/SSBattleRules.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"

class CExplosionWnd;
class CShipDamageWnd;
class CTamrelDoc;

// The main frame's broadcast that a ship left the game (kind 0); while none is installed each
// removal runs its stand-in. The battle asks whether a submarine is noisy through the noise
// setting's stand-in, which answers that none is.
using ShipRemovedNotice = void (*)(CShip* ship);
void SetShipRemovedNotice(ShipRemovedNotice notice);

class CSSBattleView : public CView, public ISSBattleScreen, private ISSBattleOrders, private IShipRemover {
    DECLARE_DYNCREATE(CSSBattleView)
public:
    CSSBattleView();
    ~CSSBattleView() override;

    void SetBattle(CTF* escorts, CSF* submarines, int detected, int weather) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // For tests.
    const CSSBattleRules& Rules() const { return m_rules; }
    bool IsWiping() const { return m_wipe.IsRunning(); }
    bool IsPanelShown() const { return m_panel.IsShown(); }
    const CRect& GetPanelRect() const { return m_panel.GetRect(); }
    const CRect& GetContinueRect() const { return m_panel.GetContinueRect(); }
    bool IsContinueLit() const { return m_panel.IsContinueLit(); }
    CExplosionWnd* GetExplosionWnd() const { return m_pExplosion.get(); }
    CShipDamageWnd* GetDamageWnd() const { return m_pDamage.get(); }
    // Where the line positions stand on the screen.
    static CRect EscortPlace(int position);
    static CRect SubPlace(int position);

    static constexpr int kPanelWidth = 350;
    static constexpr int kPanelHeight = 170;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool OrderDepthCharges(CShipFireList& mounts, const CShipArray& submarines) override;
    bool OrderTorpedoes(CShipFireList& mounts, const CShipArray& escorts) override;
    void RemoveShip(CShip* ship) override;

    CTamrelDoc* Doc() const;
    void LoadPictures();
    void ComposeScene();
    void Act(SSBattleStep step);
    void ShowPanel();
    void HidePanel();
    void PlayExplosion();
    void OpenHitWindow();
    void EndBattle();
    void Continue();
    bool IsIdle() const;
    void DrawTexts(CDC& dc);

    CSSBattleRules m_rules;
    CScreenWipe m_wipe;
    CPicture24 m_background;
    CPicture24 m_symbols[4];       // damage levels 0-3, facing right
    CPicture24 m_symbolsMirror[4]; // facing left
    CPicture24 m_marks;
    CPicture24 m_marksMirror;
    CBitmap m_scene; // the background with the two lines
    CBitmap m_buttons;
    std::unique_ptr<CExplosionWnd> m_pExplosion;
    std::unique_ptr<CShipDamageWnd> m_pDamage;
    CBattlePanel m_panel;
    int m_bEnded = 0;
};
