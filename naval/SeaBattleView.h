#pragma once
// The sea battle screen: the full-screen view on which a Japanese and an Allied fleet fight their
// rounds (CSeaBattleRules decides; this view shows and waits). After the opening wipe each round
// asks the player's orders group by group in the target dialog, announces each side's salvoes in
// a panel, plays them in the explosion pop-up, shows every fire's hit rate and settles it in the
// hit window; between rounds the fleets close in on the range diagram. When a side has no ship
// left or the last round is over, the continue button posts TurnStep::SeaBattleOver to the main frame with the
// forces that have no ship left.
#include <vector>

#include "model/Picture24.h"
#include "model/StringArrayPlus.h"
#include "naval/SeaBattleRules.h"
#include "shell/BattleSceneLine.h"
#include "shell/BattleScreenView.h"
#include "shell/ScreenInputs.h"
#include "shell/Seam.h"

class CSeaBattleView : public CBattleScreenView, public ISeaBattleScreen, public ISeaBattleOrders {
    DECLARE_DYNCREATE(CSeaBattleView)
public:
    // The player's order for one group: the target dialog over the view. Tests put their own answer here.
    using OrderDialogRunner = bool (*)(CWnd* parent, CShipFireList& fire, const CShipArray& targets, int round,
                                       int range, bool longRange);
    static Seam<OrderDialogRunner> s_pfnOrderDialog;
    static bool RunTargetTypeDialog(CWnd* parent, CShipFireList& fire, const CShipArray& targets, int round, int range,
                                    bool longRange);

    // The approach between rounds: ticks of 100 ms, the moving marker a pixel a tick.
    static constexpr int kApproachTag = 101;
    static constexpr UINT kApproachPeriodMs = 100;
    static constexpr int kApproachTicks = 11;

    CSeaBattleView();

    void SetBattle(CTF* japanese, CTF* allied, int battleType, int rounds, int day, int moverSide) override;
    void OnInitialUpdate() override;

    bool AskGroupOrder(CShipFireList& fire, const CShipArray& targets, int round, int range, bool longRange) override;

    // What the screen shows now, for tests.
    const CSeaBattleRules& Rules() const { return m_rules; }
    const CStringArrayPlus& PanelLines() const { return m_log; }
    const CString& GetWeatherName() const { return m_strWeather; }
    const CString& GetChoiceText(int side) const { return m_strChoice[side]; }
    int GetMovingMarkerX() const;
    // Whether the side's symbols are drawn facing the enemy.
    bool FacesEnemy(int side) const;
    // The symbol row a ship shows.
    static int GetSymbolRow(const CShip& ship);
    // Composes the whole scene afresh and repaints the whole view, as the opening did: what the
    // partial recompositions must equal.
    void RecomposeWholeScene();

protected:
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    void BeginBattle() override;
    void DrawLayers(CDC& dc) override;
    const CStringArrayPlus& PanelLog() const override { return m_log; }
    void OnContinue() override;
    void OnExplosionDone() override;
    void OnHitWindowClosed() override;
    void OnApproachTick() override;

    void LoadPictures();
    // Composes again what the lines changed since the scene was last composed: the whole scene the
    // first time, afterwards only the places whose content changed. Returns the areas composed
    // again, which the view repaints; none when nothing changed.
    std::vector<CRect> ComposeScene();
    BattleSceneLine SceneContent(int side) const;
    // What a place's ship covers: its symbol, its mark and, for a large warship, its name label.
    static CRect PlaceArea(int side, int position);
    // Puts the background, the diagram and the lines back over the area of the scene.
    void ComposeArea(const CRect& area);
    void DrawLine(int side, const CRect& area);
    void DrawTexts(CDC& dc);

    // The steps of a round.
    void StartRound();
    void FireJapaneseStep();
    void FireAlliedStep();
    void BeginResolution();
    void ResolveNextStep();
    void OpenDamageWindow();
    void PlaySalvo(int side);
    void EndRoundStep();
    void StartRoundApproach();
    void AdvanceRoundStep();
    void EndBattle();
    void ShowLogPanel(PanelPlace place);

    CSeaBattleRules m_rules;
    CTF* m_pJapanese = nullptr;
    CTF* m_pAllied = nullptr;
    int m_nBattleType = 0;
    int m_nRounds = CSeaBattleRules::kEncounterRounds;
    int m_bDay = 1;
    int m_nMoverSide = 0;
    int m_nWeather = 0;

    CString m_strForceName[2];
    CString m_strChoice[2];
    CString m_strSpeed[2];
    CString m_strBattleType;
    CString m_strWeather;

    CPicture24 m_background;
    CPicture24 m_diagram;
    CPicture24 m_symbols[2][4]; // [mirrored][damage level]
    CPicture24 m_marks[2];      // [mirrored]
    CPicture24 m_scene;
    BattleSceneLine m_composedLines[2];

    CStringArrayPlus m_log;
};
