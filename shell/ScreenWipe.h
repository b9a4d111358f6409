#pragma once
// The opening wipe of the full-screen screens: a band that grows from the top of the view by 10
// pixels every 10 ms tick of an animation timer, uncovering the screen downwards over what the
// screen before it left. The view paints only the revealed band and ignores the player's input
// while the wipe runs.
#include <memory>

#include "platform/Geometry.h"
#include "platform/Types.h"

class CAnimationTimer;
class CWnd;

class CScreenWipe {
public:
    // The timer's tag of the first wipe of a screen, and of the wipe back in when a screen returns.
    static constexpr int kOpeningTag = 100;
    static constexpr int kReturnTag = 101;
    // The closing wipe, which turns a screen black before it hands on.
    static constexpr int kClosingTag = 102;

    CScreenWipe();
    ~CScreenWipe();
    CScreenWipe(const CScreenWipe&) = delete;
    CScreenWipe& operator=(const CScreenWipe&) = delete;

    // The whole client area is shown: no wipe runs.
    void ShowAll(const CRect& client);
    // An empty band over the client area and the timer started for the window. False, with the
    // whole client area shown, when the timer device cannot run one: the screen must not wait for
    // ticks that never come.
    bool Start(CWnd& window, int tag);

    enum class TickResult { Ignored, Advanced, Finished };
    // One kTriggerAnimationTick with lParam = id: a tick of another timer (or of none) is ignored. A tick
    // grows the band and invalidates the rows it uncovers, every 16th without a paint between
    // paints them at once; the tick that reaches the bottom shows everything, stops and deletes the
    // timer and paints the last rows at once. A view's paint draws the band from its top, so a paint
    // clipped to the new rows leaves the window as a paint of the whole band would.
    TickResult OnTick(CWnd& window, LPARAM id);

    bool IsRunning() const { return m_pTimer != nullptr; }
    // The tag of the running wipe, or of the last one that ran.
    int GetTag() const { return m_nTag; }
    const CAnimationTimer* GetTimer() const { return m_pTimer.get(); }
    const CRect& GetRevealed() const { return m_revealed; }
    // A paint resets the count of ticks since the last immediate redraw.
    void ResetTickCount() { m_nTicks = 0; }

private:
    static constexpr int kPeriodMs = 10;
    static constexpr int kBandStep = 10;
    static constexpr int kTicksPerRedraw = 16;

    std::unique_ptr<CAnimationTimer> m_pTimer;
    CRect m_revealed;
    int m_nClientBottom = 0;
    int m_nTicks = 0;
    int m_nTag = kOpeningTag;
};
