#pragma once
// The submarine battle screen: the escorts' line on the right, the submarines' line on the left
// over "btlbg4.bmp", the forces' names, the weather, "奇襲"/"通常" and the boats' choice. The
// battle itself is CSSBattleRules; the screen shows its log in the panel with the continue button,
// plays the salvoes in the explosion pop-up and every hit in the hit window, asks the Japanese
// orders with the target dialog, and at the end posts TurnStep::SubmarineBattleOver with the forces left without a
// ship.
#include <vector>

#include "model/Picture24.h"
#include "naval/SSBattleRules.h"
#include "shell/BattleSceneLine.h"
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
    // Composes the whole scene afresh and repaints the whole view, as the opening did: what the
    // partial recompositions must equal.
    void RecomposeWholeScene();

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
    // Composes again what the lines changed since the scene was last composed: the whole scene the
    // first time, afterwards only the places whose content changed. Returns the areas composed
    // again, which the view repaints; none when nothing changed.
    std::vector<CRect> ComposeScene();
    // The escorts' line (0) or the boats' (1) as the scene shows it.
    BattleSceneLine SceneContent(int line) const;
    // What a place's ship covers: its symbol, its mark and its name label.
    static CRect PlaceArea(int line, int position);
    // Draws both lines' ships into the scene, only inside the area.
    void DrawLines(const CRect& area);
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
    // The background with the lines, as last composed.
    CPicture24 m_scene;
    BattleSceneLine m_composedLines[2];
};
