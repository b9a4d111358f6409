#pragma once
// What the battle screens (sea, submarine, coastal guns, bombing, dogfight) share: the opening
// wipe, the scene composed off screen with the screen's own layers and the log panel over it, the
// panel's continue button (a click on it, Enter or Space), the explosion pop-up and the hit window
// with their ends, and the approach timer between rounds. Each screen says what it draws and what
// each step does next.
#include <memory>

#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/BattlePanel.h"
#include "shell/ScreenWipe.h"

class CAnimationTimer;
class CExplosionWnd;
class CShip;
class CShipDamageWnd;
class CStringArrayPlus;
class CTamrelDoc;
enum class ExplosionSpecial;

class CBattleScreenView : public CView {
    DECLARE_DYNAMIC(CBattleScreenView)
public:
    ~CBattleScreenView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // What the screen shows now, for tests.
    bool IsWiping() const { return m_wipe.IsRunning(); }
    bool IsApproaching() const { return m_pApproach != nullptr; }
    bool IsPanelShown() const { return m_panel.IsShown(); }
    const CRect& GetPanelRect() const { return m_panel.GetRect(); }
    const CRect& GetContinueRect() const { return m_panel.GetContinueRect(); }
    bool IsContinueLit() const { return m_panel.IsContinueLit(); }
    CExplosionWnd* GetExplosionWnd() const { return m_pExplosion.get(); }
    CShipDamageWnd* GetDamageWnd() const { return m_pDamage.get(); }
    // The screen waits for the player's continue: its hit window has settled, or its panel is up
    // with nothing moving.
    bool WaitsForContinue() const;

    // The continue button, as a click or Enter would press it: the panel goes and the screen
    // takes its next step.
    void Continue();

protected:
    explicit CBattleScreenView(const CBattlePanel::Look& look);

    CTamrelDoc* Doc() const;
    // The row of the class's symbol in the symbol sheets: its symbol number, else its ship type.
    static int SymbolRow(const CShip& ship);

    // The opening wipe, after which the battle begins; at once with the effects off or without a timer.
    void StartOpening();
    virtual void BeginBattle() = 0;

    // What the screen draws over its scene, into the off-screen canvas.
    virtual void DrawLayers(CDC& dc) = 0;
    // The lines the panel shows.
    virtual const CStringArrayPlus& PanelLog() const = 0;
    // The step the continue button takes.
    virtual void OnContinue() = 0;
    void ShowPanel(const CRect& at) { m_panel.Open(*this, at); }
    // The panel of the size centred on the middle of the area, of its lower left or of its upper
    // right quarter.
    enum class PanelPlace { Centre, LowerLeft, UpperRight };
    void ShowPanel(PanelPlace place, CSize area, CSize size);
    void HidePanel() { m_panel.Close(*this); }
    // No wipe, pop-up, hit window or approach runs and the battle is not over: the player may act.
    bool IsIdle() const;
    // Marks the battle over; false when it already was.
    bool EndOnce();

    // The explosion pop-up over the client area; false when its window cannot open.
    bool PlayExplosion(int weapon, int side, ExplosionSpecial special, int variant = 1);
    // The pop-up finished and is gone.
    virtual void OnExplosionDone() = 0;
    // The hit window of one fire; false when its window cannot open.
    struct HitWindowFire {
        CShip* ship;
        int attackKind;
        int weapon;
        int shots;
        int hits;
        int rate;
        int seaVariant;
    };
    bool OpenHitWindow(const HitWindowFire& fire);
    // The hit window closed and let go of its ship.
    virtual void OnHitWindowClosed() = 0;

    // The approach between rounds: ticks of the period, counted from 0; false without a timer.
    bool StartApproach(int tag, UINT periodMs);
    void StopApproach();
    int ApproachTicks() const { return m_nApproachTicks; }
    // A tick of the approach's timer, counted already.
    virtual void OnApproachTick() {}
    // Repaints after a tick what it changed (null: the whole view), every sixteenth at once, so the
    // screen keeps moving while ticks queue up.
    void RedrawAfterTick(const CRect* changed = nullptr);

    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The background with what the screen composed into it; without it the panel colour shows.
    CBitmap m_sceneBitmap;

private:
    void CloseExplosion();
    void CloseHitWindow();

    CScreenWipe m_wipe;
    CBattlePanel m_panel;
    CBitmap m_buttons;
    std::unique_ptr<CAnimationTimer> m_pApproach;
    int m_nApproachTicks = 0;
    int m_nTickCount = 0;
    std::unique_ptr<CExplosionWnd> m_pExplosion;
    std::unique_ptr<CShipDamageWnd> m_pDamage;
    int m_bEnded = 0;
};
