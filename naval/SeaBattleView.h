#pragma once
// The sea battle screen: the full-screen view on which a Japanese and an Allied fleet fight their
// rounds (CSeaBattleRules decides; this view shows and waits). After the opening wipe each round
// asks the player's orders group by group in the target dialog, announces each side's salvoes in
// a panel, plays them in the explosion pop-up, shows every fire's hit rate and settles it in the
// hit window; between rounds the fleets close in on the range diagram. When a side has no ship
// left or the last round is over, the continue button posts TRIGGER 82 to the main frame with the
// forces that have no ship left.
#include <memory>

#include "model/Picture24.h"
#include "model/StringArrayPlus.h"
#include "naval/SeaBattleRules.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"

class CAnimationTimer;
class CExplosionWnd;
class CShipDamageWnd;
class CTamrelDoc;

// TRIGGER codes of the battle.

class CSeaBattleView : public CView, public ISeaBattleScreen, public ISeaBattleOrders {
    DECLARE_DYNCREATE(CSeaBattleView)
public:
    // The player's order for one group: the target dialog over the view. Tests put their own answer here.
    using OrderDialogRunner = bool (*)(CWnd* parent, CShipFireList& fire, const CShipArray& targets, int round,
                                       int range, bool longRange);
    static OrderDialogRunner s_pfnOrderDialog;
    static bool RunTargetTypeDialog(CWnd* parent, CShipFireList& fire, const CShipArray& targets, int round, int range,
                                    bool longRange);

    // The approach between rounds: ticks of 100 ms, the moving marker a pixel a tick.
    static constexpr int kApproachTag = 101;
    static constexpr UINT kApproachPeriodMs = 100;
    static constexpr int kApproachTicks = 11;

    CSeaBattleView();
    ~CSeaBattleView() override;

    void SetBattle(CTF* japanese, CTF* allied, int battleType, int rounds, int day, int moverSide) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    bool AskGroupOrder(CShipFireList& fire, const CShipArray& targets, int round, int range, bool longRange) override;

    // What the screen shows now, for tests.
    const CSeaBattleRules& Rules() const { return m_rules; }
    bool IsPanelShown() const { return m_bPanel != 0; }
    const CStringArrayPlus& PanelLines() const { return m_panel; }
    CRect GetPanelRect() const { return m_rcPanel; }
    CRect GetContinueRect() const;
    bool IsContinueLit() const { return m_bContinueLit != 0; }
    bool IsWiping() const { return m_wipe.IsRunning(); }
    bool IsApproaching() const { return m_pApproach != nullptr; }
    CExplosionWnd* GetExplosionWnd() const { return m_pExplosion.get(); }
    CShipDamageWnd* GetDamageWnd() const { return m_pDamage.get(); }
    const CString& GetWeatherName() const { return m_strWeather; }
    const CString& GetChoiceText(int side) const { return m_strChoice[side]; }
    int GetMovingMarkerX() const;
    // Whether the side's symbols are drawn facing the enemy.
    bool FacesEnemy(int side) const;
    // The symbol row a ship shows.
    static int GetSymbolRow(const CShip& ship);

    // The continue button, as a click or Enter would press it.
    void Continue();

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTamrelDoc* Doc() const;
    void LoadPictures();
    void ComposeScene();
    void DrawLine(int side);
    void DrawTexts(CDC& dc);
    void DrawPanel(CDC& dc);

    // The steps of a round.
    void StartRound();
    void FireJapaneseStep();
    void FireAlliedStep();
    void BeginResolution();
    void ResolveNextStep();
    void OpenDamageWindow();
    void DamageWindowClosed();
    void ExplosionFinished();
    void PlayExplosion(int side);
    void EndRoundStep();
    void StartApproach();
    void ApproachTick(LPARAM id);
    void StopApproach();
    void AdvanceRoundStep();
    void EndBattle();

    enum class PanelPlace { Centre, LowerLeft, UpperRight };
    void ShowPanel(PanelPlace place);
    void HidePanel();
    bool AcceptsInput() const;
    void UpdateContinueHover(CPoint point);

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
    CBitmap m_sceneBitmap;

    CStringArrayPlus m_panel;
    int m_bPanel = 0;
    CRect m_rcPanel;
    int m_bContinueLit = 0;

    CScreenWipe m_wipe;
    std::unique_ptr<CAnimationTimer> m_pApproach;
    int m_nApproachTicks = 0;
    int m_nTickCount = 0;
    std::unique_ptr<CExplosionWnd> m_pExplosion;
    std::unique_ptr<CShipDamageWnd> m_pDamage;
    int m_bOver = 0;
};
