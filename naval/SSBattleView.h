#pragma once
// The submarine battle screen: the escorts' line on the right, the submarines' line on the left
// over "btlbg4.bmp", the forces' names, the weather, "奇襲"/"通常" and the boats' choice. The
// battle itself is CSSBattleRules; the screen shows its log in the panel with the continue button,
// plays the salvoes in the explosion pop-up and every hit in the hit window, asks the Japanese
// orders with the target dialog, and at the end posts TurnStep::SubmarineBattleOver with the forces left without a
// ship.
#include "model/Picture24.h"
#include "naval/SSBattleRules.h"
#include "shell/BattleScreenView.h"
#include "shell/ScreenInputs.h"

class CSSBattleView : public CBattleScreenView, public ISSBattleScreen, private ISSBattleOrders, private IShipRemover {
    DECLARE_DYNCREATE(CSSBattleView)
public:
    CSSBattleView();

    void SetBattle(CTF* escorts, CSF* submarines, int detected, int weather) override;
    void OnInitialUpdate() override;

    // For tests.
    const CSSBattleRules& Rules() const { return m_rules; }
    // Where the line positions stand on the screen.
    static CRect EscortPlace(int position);
    static CRect SubPlace(int position);

    static constexpr int kPanelWidth = 350;
    static constexpr int kPanelHeight = 170;

protected:
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    bool OrderDepthCharges(CShipFireList& mounts, const CShipArray& submarines) override;
    bool OrderTorpedoes(CShipFireList& mounts, const CShipArray& escorts) override;
    void RemoveShip(CShip* ship) override;

    void BeginBattle() override;
    void DrawLayers(CDC& dc) override;
    const CStringArrayPlus& PanelLog() const override;
    void OnContinue() override;
    void OnExplosionDone() override;
    void OnHitWindowClosed() override;

    void LoadPictures();
    void ComposeScene();
    void Act(SSBattleStep step);
    void ShowLogPanel();
    void PlayStepExplosion();
    void OpenFireHitWindow();
    void EndBattle();

    CSSBattleRules m_rules;
    CPicture24 m_background;
    CPicture24 m_symbols[4];       // damage levels 0-3, facing right
    CPicture24 m_symbolsMirror[4]; // facing left
    CPicture24 m_marks;
    CPicture24 m_marksMirror;
};
