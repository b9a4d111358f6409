#pragma once
// The hit window: settles one attack on one ship and shows it. A battle view that has rolled the
// hits creates it over its screen; the window works out the damage (CShipDamageRules), shows the
// reckoning, pauses, plays the hits (and the sinking) over a picture of the ship's class, and
// when the player dismisses it posts kTriggerShipDamageDone to the view, which reads the ship and destroys
// the window.
#include <memory>

#include "document/ShipDamageRules.h"
#include "model/Picture24.h"
#include "platform/Surface.h"
#include "platform/Wnd.h"
#include "shell/TriggerCodes.h"

class CAnimationTimer;
class CShip;

// Control id of the window inside its view.
inline constexpr UINT kShipDamageWndId = 1000;

class CShipDamageWnd : public CWnd {
public:
    // The reckoning shows this long before the hits play.
    static constexpr UINT kPauseMs = 350;
    static constexpr UINT kTorpedoPeriodMs = 150;
    static constexpr UINT kHitPeriodMs = 120;
    static constexpr UINT kSinkingPeriodMs = 100;
    // A full paint on this tick, so the first frames show even while ticks queue up.
    static constexpr int kForcedPaintTick = 15;
    // Sound effects: the sinking, a splash or a hit.
    static constexpr int kSinkingSound = 0;
    static constexpr int kHitSound = 1;

    CShipDamageWnd();
    ~CShipDamageWnd() override;

    // Creates the visible child of the view (id 1000) and gives it the focus; the window sizes
    // and centres itself. The fields below are set first.
    BOOL Create(CWnd* parent);

    CShip* m_pShip = nullptr;
    int m_nSeaVariant = 0;
    int m_nHitRate = 0;
    int m_nShots = 0;
    int m_nWeapon = 0;
    int m_nHits = 0;
    int m_nAttackKind = kShipAttackShips;

    const CShipDamageRules& Rules() const { return m_rules; }
    bool IsFinished() const { return m_bFinished != 0; }
    bool IsPausing() const { return m_nPauseTimer != 0; }
    bool IsAnimating() const { return m_pAnimTimer != nullptr; }
    bool IsCloseLit() const { return m_bCloseHover != 0; }
    const CString& Title() const { return m_strTitle; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnNcPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnTimer(UINT_PTR idEvent) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LoadPictures();
    void LoadBackground(const CPicture24& frame);
    bool IsShipPixel(int x, int y) const;
    void ApplyDamage();
    void StartAnimation();
    void StartSinking();
    // The sprites shown now, as one rectangle of the client.
    CRect AnimatedArea() const;
    // Invalidates what changed since the last call (the log lines added, the bars, the close
    // button's face, the sprites where they were and are) and takes the window as shown so.
    void InvalidateChanges();
    void AnimationTick();
    void EndAnimation();
    void Finish(bool sunkLine);
    void Dismiss();
    bool IsIdle() const { return m_nPauseTimer == 0 && !m_pAnimTimer; }
    void UpdateCloseHover(CPoint point);
    void PlayEffect(int index);
    void DrawSprite(CDC& target, const CSurface& strip, CPoint at, int frame, CSize size);
    void DrawBar(CDC& target, const CRect& bar, int steps, int fullSteps);

    CShipDamageRules m_rules;
    CPicture24 m_classPicture;
    // Shown as converted once for every window (ShipDamageSurfaces.h): the window's picture with its
    // bar and button faces, the ship area composed over it, the sprite strips. Only read.
    std::shared_ptr<const CSurface> m_frame;
    std::shared_ptr<const CSurface> m_shipArea;
    std::shared_ptr<const CSurface> m_splashStrip;
    std::shared_ptr<const CSurface> m_explosionStrip;
    std::shared_ptr<const CSurface> m_torpedoStrip;
    UINT_PTR m_nPauseTimer = 0;
    volatile int m_bPauseOver = 0;
    int m_bStarted = 0;
    int m_bFinished = 0;
    std::unique_ptr<CAnimationTimer> m_pAnimTimer;
    int m_nTickCount = 0;
    int m_bCloseHover = 0;
    CString m_strTitle;
    // What the window showed at the last InvalidateChanges.
    struct Shown {
        int logLines = 0;
        int upperSteps = 0;
        int lowerSteps = 0;
        int closeFace = 0;
        CRect sprites;
    };
    Shown ShownNow() const;
    Shown m_shown;
};
