#pragma once
// The previous and next buttons and keys of the data sheets. A press steps once and, held down,
// steps again every 500 ms; the second press of a double click every 150 ms. One window timer of
// the sheet carries the repeat; on each tick the sheet decides whether the pointer still holds
// the button.
#include "platform/Types.h"
#include "platform/WindowDefs.h"

class CWnd;

class CStepRepeat {
public:
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kFirstMs = 500;
    static constexpr UINT kFastMs = 150;

    explicit CStepRepeat(CWnd& owner) : m_owner(owner) {}

    // Sets the timer going (again) at the period; the sheet's button that steps is kept for the ticks.
    void Start(UINT periodMs, int button = -1);
    // Nothing when the repeat is not running.
    void Stop();

    // The timer is set: only without a window does a start leave it unset.
    bool IsRunning() const { return m_nTimer != 0; }
    // A tick of the running repeat; any other timer event is not the repeat's.
    bool IsTick(UINT_PTR idEvent) const { return idEvent == kTimerId && IsRunning(); }
    // The button given to the running repeat; -1 when stopped.
    int Button() const { return m_nButton; }
    UINT_PTR Timer() const { return m_nTimer; }
    // 0 when stopped.
    UINT Period() const { return m_nPeriod; }

private:
    CWnd& m_owner;
    UINT_PTR m_nTimer = 0;
    UINT m_nPeriod = 0;
    int m_nButton = -1;
};

// The step of a key: Page Up and Right +1 (next), Page Down and Left -1 (previous), any other 0.
int StepKeyDirection(UINT nChar);
