#include "shell/ScrolledTextWnd.h"

#include <cstdlib>

namespace {

// A wheel turned past half a notch scrolls three lines.
constexpr int kWheelThreshold = WHEEL_DELTA / 2;
constexpr int kWheelLines = 3;

} // namespace

bool CScrolledTextWnd::TargetOf(UINT code, UINT thumb, int pos, ScrollSteps steps, int& target, ScrollMove& move) {
    // The vertical and the horizontal codes share their values: up is left, down is right.
    switch (code) {
    case SB_LINEUP:
        target = pos - steps.line;
        move = ScrollMove::Back;
        return true;
    case SB_LINEDOWN:
        target = pos + steps.line;
        move = ScrollMove::On;
        return true;
    case SB_PAGEUP:
        target = pos - steps.page;
        move = ScrollMove::Back;
        return true;
    case SB_PAGEDOWN:
        target = pos + steps.page;
        move = ScrollMove::On;
        return true;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        target = static_cast<int>(thumb);
        move = ScrollMove::Thumb;
        return true;
    default:
        return false;
    }
}

void CScrolledTextWnd::OnVScroll(UINT code, UINT pos, CScrollBar*) {
    int target = 0;
    ScrollMove move = ScrollMove::Thumb;
    if (TargetOf(code, pos, m_nVertPos, VertSteps(), target, move)) MoveVert(target, move);
}

void CScrolledTextWnd::OnHScroll(UINT code, UINT pos, CScrollBar*) {
    int target = 0;
    ScrollMove move = ScrollMove::Thumb;
    if (TargetOf(code, pos, m_nHorzPos, HorzSteps(), target, move)) MoveHorz(target, move);
}

void CScrolledTextWnd::SetVertPos(int pos) {
    m_nVertPos = pos;
    SetScrollPos(SB_VERT, pos);
    Invalidate();
}

void CScrolledTextWnd::SetHorzPos(int pos) {
    m_nHorzPos = pos;
    SetScrollPos(SB_HORZ, pos);
    Invalidate();
}

BOOL CScrolledTextWnd::ScrollWheelLines(short delta, int carry) {
    // Turned towards the player (a negative delta) the pile grows and the text moves up.
    m_nWheelRest -= delta;
    if (std::abs(m_nWheelRest) <= kWheelThreshold) return FALSE;
    for (int i = 0; i < kWheelLines; ++i)
        OnVScroll(m_nWheelRest > 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
    m_nWheelRest %= carry;
    return TRUE;
}
