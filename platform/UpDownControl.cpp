/*
 * Implements the up-down (spin) control: a pair of arrow buttons that step a number, usually shown
 * as the text of a neighbouring "buddy" window. CUpDownProc holds one control's state and handles
 * its messages; a mouse press, repeat timer or arrow key leads to Step, which reads the buddy's
 * text, asks the parent, moves the position, writes the text back and sends a scroll message.
 * CSpinButtonCtrl only packs and unpacks those messages. A shared map from buddy to control lets
 * GetArrowKeyUpDown find who takes a buddy's arrow keys. RegisterUpDownClass must run before
 * controls are created by class name.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ClassProc.h"
#include "platform/DC.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"
#include "platform/SpinButtonCtrl.h"
#include "platform/StandardControls.h"
#include "platform/WindowManager.h"

namespace {

// Tags the control's own timer; WM_TIMER with another id goes to the default procedure.
constexpr UINT_PTR kRepeatTimer = 0xEDC2;
// Held down, the arrow waits a moment and then steps ten times a second.
constexpr UINT kFirstRepeatMs = 500;
// Takes over at the first timer tick, when WM_TIMER sets the same timer again with this shorter
// interval.
constexpr UINT kRepeatMs = 100;
// A fresh control counts from 100 down to 0 as "up" is pressed, as the system's does.
constexpr int kDefaultLower = 100;
constexpr int kDefaultUpper = 0;

// May return null. WindowProc and GetArrowKeyUpDown test for that, and the class's other methods
// rely on WindowProc having done so.
CWindowManager* Wm() { return CWindowManager::Current(); }

// Buddies whose Up and Down keys go to an up-down control.
std::unordered_map<HWND, HWND>& ArrowKeyBuddies() {
    // Keyed by buddy, so a buddy has at most one up-down here and the last one set wins. Entries
    // can go stale; GetArrowKeyUpDown checks them on lookup and drops the bad ones.
    static std::unordered_map<HWND, HWND> buddies;
    return buddies;
}

// The decimal text of a position, with the thousands grouped unless the style says not.
std::string FormatPos(int pos, int base, bool thousands) {
    char digits[32];
    if (base == 16) {
        // Hex shows the 32-bit pattern with at least four digits and no sign or grouping: 10 gives
        // 0x000A and -1 gives 0xFFFFFFFF, which ParsePos reads back as -1.
        std::snprintf(digits, sizeof digits, "0x%04X", static_cast<unsigned>(pos));
        return digits;
    }
    // Widened before taking the absolute value, because the magnitude of INT32_MIN does not fit in
    // an int. The sign is put back separately.
    std::snprintf(digits, sizeof digits, "%lld", std::llabs(static_cast<long long>(pos)));
    std::string plain(digits);
    std::string out = pos < 0 ? "-" : "";
    for (size_t i = 0; i < plain.size(); ++i) {
        // A comma goes in wherever the count of digits still to come is a multiple of three. For
        // 1234567 that is at i = 1 (six left) and i = 4 (three left), giving 1,234,567; i > 0
        // prevents a leading comma.
        if (thousands && i > 0 && (plain.size() - i) % 3 == 0) out += ',';
        out += plain[i];
    }
    return out;
}

// Blanks around it are allowed, and commas between decimal digits; anything else is no number.
bool ParsePos(const std::string& text, int base, int& out) {
    size_t i = text.find_first_not_of(' ');
    size_t end = text.find_last_not_of(' ');
    // Empty or all-blank text has no first non-blank, so it is rejected before end is used.
    if (i == std::string::npos) return false;
    ++end;
    bool negative = false;
    if (base == 10 && text[i] == '-') {
        negative = true;
        ++i;
    }
    // The prefix is skipped only when something follows it; a bare "0x" stays and fails on the x.
    if (base == 16 && end - i > 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
    long long value = 0;
    bool any = false;
    for (; i < end; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) {
            // Commas are skipped wherever they follow a digit, without checking groups of three:
            // "1,2" reads as 12, while ",12" fails.
            if (base == 10 && c == ',' && any) continue;
            return false;
        }
        value = value * base + digit;
        // Checked after each digit, so a long string stops here well before the 64-bit value could
        // overflow. The limit is the full unsigned 32-bit range because hex text may use all of
        // it; decimal is narrowed further below.
        if (value > 0xFFFFFFFFLL) return false;
        any = true;
    }
    // Catches text with no digits at all, such as a lone minus sign.
    if (!any) return false;
    if (base == 16) {
        // Hex values above 0x7FFFFFFF become negative positions, mirroring what FormatPos prints
        // for them.
        out = static_cast<int>(static_cast<std::uint32_t>(value));
        return true;
    }
    if (negative) value = -value;
    // Tested after the sign is applied, so -2147483648 is accepted and 2147483648 is not.
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// ---- drawing: a raised (or pushed) button face with an arrow, in the look of the frames

void Ring(CDC& dc, const CRect& r, COLORREF topLeft, COLORREF bottomRight) {
    // Draws a one-pixel frame inside r. The top and left edges stop short of the top-right and
    // bottom-left corners, which take the bottomRight colour, so the strips do not overlap.
    dc.FillSolidRect(CRect(r.left, r.top, r.right - 1, r.top + 1), topLeft);
    dc.FillSolidRect(CRect(r.left, r.top + 1, r.left + 1, r.bottom - 1), topLeft);
    dc.FillSolidRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), bottomRight);
    dc.FillSolidRect(CRect(r.right - 1, r.top, r.right, r.bottom - 1), bottomRight);
}

enum class Arrow { Up, Down, Left, Right };

void DrawArrowButton(CDC& dc, const CRect& r, Arrow arrow, bool pressed, bool enabled) {
    // Fills the whole of r, which is what lets WM_ERASEBKGND skip the background. An empty
    // rectangle draws nothing.
    if (r.IsRectEmpty()) return;
    dc.FillSolidRect(r, kNcFace);
    CRect inner = r;
    if (pressed) {
        Ring(dc, inner, kNcShadow, kNcShadow);
    } else {
        Ring(dc, inner, kNcLight, kNcDarkShadow);
        inner.DeflateRect(1, 1);
        Ring(dc, inner, kNcHighlight, kNcShadow);
    }
    // Number of one-pixel lines in the arrow, between 1 and 4. A 16 by 10 button gives (10 - 3) /
    // 2 = 3, so the lines are 1, 3 and 5 pixels long.
    const int size = std::clamp((std::min(r.Width(), r.Height()) - 3) / 2, 1, 4);
    // A pressed arrow moves one pixel right and down, so the face seems to sink.
    const int shift = pressed ? 1 : 0;
    const int cx = r.left + (r.Width() - 1) / 2 + shift;
    const int cy = r.top + (r.Height() - 1) / 2 + shift;
    // Builds the triangle line by line: Up and Left grow from the tip at i = 0, while Down and
    // Right start at the wide base and shrink to the tip.
    auto draw = [&](int dx, int dy, COLORREF colour) {
        for (int i = 0; i < size; ++i) {
            switch (arrow) {
            case Arrow::Up:
                dc.FillSolidRect(cx - i + dx, cy - size / 2 + i + dy, 2 * i + 1, 1, colour);
                break;
            case Arrow::Down:
                dc.FillSolidRect(cx - (size - 1 - i) + dx, cy - size / 2 + i + dy, 2 * (size - 1 - i) + 1, 1, colour);
                break;
            case Arrow::Left:
                dc.FillSolidRect(cx - size / 2 + i + dx, cy - i + dy, 1, 2 * i + 1, colour);
                break;
            case Arrow::Right:
                dc.FillSolidRect(cx - size / 2 + i + dx, cy - (size - 1 - i) + dy, 1, 2 * (size - 1 - i) + 1, colour);
                break;
            }
        }
    };
    if (enabled) {
        draw(0, 0, kNcArrow);
    } else {
        // The highlight copy, one pixel right and down, must be drawn first so that the shadow
        // copy covers it and leaves an etched edge.
        draw(1, 1, kNcHighlight);
        draw(0, 0, kNcShadow);
    }
}

class CUpDownProc : public CClassProc {
public:
    ~CUpDownProc() override;
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND Buddy() const { return m_buddy; }

private:
    // Names the direction of the step, not a place on screen: in a horizontal control Up is the
    // right half.
    enum class Part { None, Up, Down };

    // Looked up afresh on each call, so a style change takes effect at once. The window must still
    // exist, since the result of Find is used without a test.
    DWORD Style() const { return Wm()->Find(m_hwnd)->style; }
    CRect ClientRect() const;
    CRect PartRect(Part part) const;
    Part PartAt(CPoint pt) const;
    // The range may be given either way round, so clamping goes through Lowest and Highest instead
    // of m_lower and m_upper.
    int Lowest() const { return std::min(m_lower, m_upper); }
    int Highest() const { return std::max(m_lower, m_upper); }

    HWND SetBuddy(HWND buddy);
    void AlignToBuddy();
    // The buddy's number, when it is one; the position follows it (kept in the range).
    bool ReadBuddy();
    void WriteBuddy();
    int SetPos(int pos);
    // One step "up" (+1) or "down" (-1); false when the control died on the way.
    bool Step(int direction);
    bool SendScroll(UINT code);
    void EndPress();
    void Paint();

    HWND m_hwnd = nullptr;
    HWND m_buddy = nullptr;
    int m_lower = kDefaultLower;
    int m_upper = kDefaultUpper;
    int m_pos = 0;
    int m_base = 10;
    Part m_pressed = Part::None;
    bool m_over = false;       // the pointer is over the pressed arrow
    bool m_keyStepped = false; // an arrow key has stepped and is not up yet
};

CUpDownProc::~CUpDownProc() {
    // Removes entries by control, not by buddy, so the map no longer names this window once its
    // state is gone.
    std::erase_if(ArrowKeyBuddies(), [this](const auto& entry) { return entry.second == m_hwnd; });
}

CRect CUpDownProc::ClientRect() const {
    const CWindowManager::Window* w = Wm()->Find(m_hwnd);
    return CRect(CPoint(0, 0), Wm()->Layout(*w).client.Size());
}

CRect CUpDownProc::PartRect(Part part) const {
    CRect r = ClientRect();
    // Horizontal: "up" is the right half.
    if (Style() & UDS_HORZ) {
        // The halves share mid without overlapping, because a rectangle excludes its right and
        // bottom edges. The odd pixel goes to the second half: a width of 17 splits into 8 and 9.
        const int mid = r.left + r.Width() / 2;
        return part == Part::Up ? CRect(mid, r.top, r.right, r.bottom) : CRect(r.left, r.top, mid, r.bottom);
    }
    const int mid = r.top + r.Height() / 2;
    return part == Part::Up ? CRect(r.left, r.top, r.right, mid) : CRect(r.left, mid, r.right, r.bottom);
}

CUpDownProc::Part CUpDownProc::PartAt(CPoint pt) const {
    if (PartRect(Part::Up).PtInRect(pt)) return Part::Up;
    if (PartRect(Part::Down).PtInRect(pt)) return Part::Down;
    return Part::None;
}

// Links the control to a new buddy and returns the old one. A null or dead handle just detaches.
HWND CUpDownProc::SetBuddy(HWND buddy) {
    CWindowManager* wm = Wm();
    HWND old = m_buddy;
    auto& buddies = ArrowKeyBuddies();
    if (old) {
        auto it = buddies.find(old);
        // Another up-down may have claimed the same buddy since; its entry must stay.
        if (it != buddies.end() && it->second == m_hwnd) buddies.erase(it);
    }
    m_buddy = wm->IsWindow(buddy) ? buddy : nullptr;
    if (m_buddy) {
        buddies[m_buddy] = m_hwnd;
        AlignToBuddy();
    }
    return old;
}

void CUpDownProc::AlignToBuddy() {
    CWindowManager* wm = Wm();
    const DWORD style = Style();
    if (!(style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT))) return;
    const CWindowManager::Window* me = wm->Find(m_hwnd);
    const CWindowManager::Window* buddy = wm->Find(m_buddy);
    // Alignment works on the parent-relative rectangles of both windows, so it is done only for a
    // child control whose buddy has the same parent.
    if (!buddy || !(me->style & WS_CHILD) || buddy->parent != me->parent) return;
    const CRect b = buddy->rect;
    // Keeps the control's own width, or the scroll bar metric when it has none, but never more
    // than the buddy has to give. A buddy from 10 to 110 with a 16-wide control on the right ends
    // at 94, and the control takes 94 to 110.
    const int width = std::min(me->rect.Width() > 0 ? me->rect.Width() : kMetricScrollBar, b.Width());
    // The up-down takes its width out of the buddy's rectangle, on the side the style names.
    CRect mine;
    CRect rest;
    if (style & UDS_ALIGNRIGHT) {
        mine = CRect(b.right - width, b.top, b.right, b.bottom);
        rest = CRect(b.left, b.top, b.right - width, b.bottom);
    } else {
        mine = CRect(b.left, b.top, b.left + width, b.bottom);
        rest = CRect(b.left + width, b.top, b.right, b.bottom);
    }
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    wm->SetWindowPos(m_buddy, nullptr, rest.left, rest.top, rest.Width(), rest.Height(), flags);
    if (wm->IsWindow(m_hwnd))
        wm->SetWindowPos(m_hwnd, nullptr, mine.left, mine.top, mine.Width(), mine.Height(), flags);
}

// On failure m_pos is left as it was. A number outside the range still counts as success: 250 in a
// range of 0 to 100 sets the position to 100, and the buddy's text is not rewritten here.
bool CUpDownProc::ReadBuddy() {
    const CWindowManager::Window* buddy = Wm()->Find(m_buddy);
    if (!buddy) return false;
    int value = 0;
    if (!ParsePos(buddy->text.str(), m_base, value)) return false;
    m_pos = std::clamp(value, Lowest(), Highest());
    return true;
}

void CUpDownProc::WriteBuddy() {
    if (!(Style() & UDS_SETBUDDYINT) || !Wm()->IsWindow(m_buddy)) return;
    const std::string text = FormatPos(m_pos, m_base, !(Style() & UDS_NOTHOUSANDS));
    // The message is handled before SendMessage returns, so the local string outlives its use.
    Wm()->SendMessage(m_buddy, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int CUpDownProc::SetPos(int pos) {
    const int old = m_pos;
    // Returns the previous position, and tells only the buddy: unlike Step, it sends the parent no
    // notification or scroll message.
    m_pos = std::clamp(pos, Lowest(), Highest());
    WriteBuddy();
    return old;
}

// Reports to the parent as a scroll bar would, with the control's handle in lParam. Returns false
// only if the control was destroyed meanwhile; a control that is no child has nobody to tell and
// returns true.
bool CUpDownProc::SendScroll(UINT code) {
    CWindowManager* wm = Wm();
    HWND hwnd = m_hwnd;
    if (!wm->IsChild(hwnd)) return true;
    const UINT message = (Style() & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    // The position travels in the high 16 bits of wParam, so larger ones are cut: 70000 arrives as
    // 4464. A parent needing the full value can ask with UDM_GETPOS32.
    wm->SendMessage(wm->GetParent(hwnd), message, MAKEWPARAM(static_cast<int>(code), m_pos),
                    reinterpret_cast<LPARAM>(hwnd));
    return wm->IsWindow(hwnd);
}

bool CUpDownProc::Step(int direction) {
    CWindowManager* wm = Wm();
    // A local copy, because handlers run by the messages below may destroy the control, after
    // which the members must not be read.
    HWND hwnd = m_hwnd;
    const DWORD style = Style();
    // What the user typed into the buddy is where the step starts.
    if (style & UDS_SETBUDDYINT) ReadBuddy();
    NMUPDOWN nm;
    nm.hdr.hwndFrom = hwnd;
    nm.hdr.idFrom = static_cast<std::uintptr_t>(wm->Find(hwnd)->id);
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = m_pos;
    // "Up" moves towards m_upper, whichever end is larger. With the default range of 100 to 0,
    // pressing up at 50 gives a delta of -1 and so 49.
    nm.iDelta = m_upper >= m_lower ? direction : -direction;
    if (wm->IsChild(hwnd)) {
        const LRESULT cancel =
            wm->SendMessage(wm->GetParent(hwnd), WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
        if (!wm->IsWindow(hwnd)) return false;
        // A nonzero answer from the parent vetoes the step. The result is still true, since it
        // tells whether the control lives and not whether it moved.
        if (cancel) return true;
    }
    // Uses iDelta as the parent left it, so a handler can change the step size. The sum is taken
    // in 64 bits because a position near the int limits could overflow.
    long long next = static_cast<long long>(m_pos) + nm.iDelta;
    // Wrapping lands exactly on the other end and drops any excess: in 0 to 10, a delta of 5 from
    // 8 gives 13 and wraps to 0, not 2.
    if (next > Highest()) next = (style & UDS_WRAP) ? Lowest() : Highest();
    if (next < Lowest()) next = (style & UDS_WRAP) ? Highest() : Lowest();
    // At an end without wrapping nothing moves, and nobody hears of it.
    if (next == m_pos) return true;
    m_pos = static_cast<int>(next);
    WriteBuddy();
    if (!wm->IsWindow(hwnd)) return false;
    return SendScroll(SB_THUMBPOSITION);
}

void CUpDownProc::EndPress() {
    CWindowManager* wm = Wm();
    if (m_pressed == Part::None) return;
    // Cleared before the capture is released: that sends WM_CAPTURECHANGED, which calls EndPress
    // again, and the second call must return at the test above so that SB_ENDSCROLL goes out once.
    m_pressed = Part::None;
    m_over = false;
    wm->KillTimer(m_hwnd, kRepeatTimer);
    wm->InvalidateRect(m_hwnd, nullptr, false);
    if (wm->GetCapture() == m_hwnd) wm->ReleaseCapture();
    if (wm->IsWindow(m_hwnd)) SendScroll(SB_ENDSCROLL);
}

void CUpDownProc::Paint() {
    CPaintDC dc(CWnd::FromHandle(m_hwnd));
    if (!dc.IsAttached()) return;
    const bool enabled = !(Style() & WS_DISABLED);
    const bool horizontal = (Style() & UDS_HORZ) != 0;
    for (Part part : {Part::Up, Part::Down}) {
        const Arrow arrow =
            horizontal ? (part == Part::Up ? Arrow::Right : Arrow::Left) : (part == Part::Up ? Arrow::Up : Arrow::Down);
        DrawArrowButton(dc, PartRect(part), arrow, m_pressed == part && m_over, enabled);
    }
}

LRESULT CUpDownProc::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Stored on every message, before anything else, because the helper methods all work through
    // m_hwnd.
    m_hwnd = hwnd;
    CWindowManager* wm = Wm();
    if (!wm || !wm->IsWindow(hwnd)) return 0;
    switch (message) {
    case WM_CREATE:
        // The automatic buddy is the sibling just before this window in the z-order.
        if (Style() & UDS_AUTOBUDDY) SetBuddy(wm->GetWindow(hwnd, GW_HWNDPREV));
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased; the two buttons cover the client area, and erasing
        // first would only flicker.
        return TRUE;
    case WM_ENABLE:
        // Disabling in mid-press ends the press, which stops the repeat timer and gives up the
        // capture.
        if (!wParam) EndPress();
        wm->InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_LBUTTONDOWN: {
        const Part part = PartAt(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        if (part == Part::None) return 0;
        // The buddy takes the keyboard, as the value being spun is its text.
        if (m_buddy && wm->IsWindow(m_buddy) && wm->GetFocus() != m_buddy) {
            wm->SetFocus(m_buddy);
            if (!wm->IsWindow(hwnd)) return 0;
        }
        // The press is recorded and the mouse captured before the first step, so that a handler
        // run by Step can already end the press through EndPress.
        m_pressed = part;
        m_over = true;
        wm->SetCapture(hwnd);
        wm->InvalidateRect(hwnd, nullptr, false);
        if (!Step(part == Part::Up ? 1 : -1)) return 0;
        // Step may have ended the press, for example if the parent disabled the control in its
        // handler; then no timer may start.
        if (m_pressed != Part::None) wm->SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (m_pressed != Part::None) {
            // Dragging off the arrow raises it and pauses stepping, but the timer and capture
            // stay, so moving back resumes the repeat.
            const bool over = PartAt(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) == m_pressed;
            if (over != m_over) {
                m_over = over;
                wm->InvalidateRect(hwnd, nullptr, false);
            }
        }
        return 0;
    case WM_TIMER:
        if (wParam != kRepeatTimer) return SystemDefWindowProc(hwnd, message, wParam, lParam);
        if (m_pressed == Part::None) {
            wm->KillTimer(hwnd, kRepeatTimer);
            return 0;
        }
        // Set before stepping, since Step may destroy the control and nothing may be touched after
        // it.
        wm->SetTimer(hwnd, kRepeatTimer, kRepeatMs);
        if (m_over) Step(m_pressed == Part::Up ? 1 : -1);
        return 0;
    case WM_LBUTTONUP:
        EndPress();
        return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window gaining the capture; only losing it to another window ends the
        // press.
        if (reinterpret_cast<HWND>(lParam) != hwnd) EndPress();
        return 0;
    case WM_KEYDOWN:
        if ((wParam == VK_UP || wParam == VK_DOWN) && (Style() & UDS_ARROWKEYS)) {
            // Remembers that a key really stepped here, so that WM_KEYUP sends SB_ENDSCROLL only
            // for a key press this control handled.
            m_keyStepped = true;
            Step(wParam == VK_UP ? 1 : -1);
            return 0;
        }
        return SystemDefWindowProc(hwnd, message, wParam, lParam);
    case WM_KEYUP:
        if ((wParam == VK_UP || wParam == VK_DOWN) && m_keyStepped) {
            m_keyStepped = false;
            SendScroll(SB_ENDSCROLL);
            return 0;
        }
        return SystemDefWindowProc(hwnd, message, wParam, lParam);
    case UDM_SETRANGE:
        // The upper limit is in the low word and the lower in the high word. The signed cast
        // restores negatives: 0xFFFF becomes -1. The current position is not clamped until it is
        // next set, read from the buddy or stepped.
        m_upper = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        m_lower = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        return 0;
    case UDM_GETRANGE:
        return MAKELPARAM(m_upper, m_lower);
    case UDM_SETRANGE32:
        m_lower = static_cast<std::int32_t>(wParam);
        m_upper = static_cast<std::int32_t>(lParam);
        return 0;
    case UDM_GETRANGE32:
        if (wParam) *reinterpret_cast<int*>(wParam) = m_lower;
        if (lParam) *reinterpret_cast<int*>(lParam) = m_upper;
        return 0;
    case UDM_SETPOS:
        return SetPos(static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam))));
    case UDM_SETPOS32:
        return SetPos(static_cast<std::int32_t>(lParam));
    case UDM_GETPOS: {
        // Only a control that keeps its buddy's number reads the text first. If that fails, the
        // last known position is returned with 1 in the high word.
        const bool error = (Style() & UDS_SETBUDDYINT) && !ReadBuddy();
        return MAKELPARAM(m_pos, error ? 1 : 0);
    }
    case UDM_GETPOS32: {
        const bool error = (Style() & UDS_SETBUDDYINT) && !ReadBuddy();
        if (lParam) *reinterpret_cast<BOOL*>(lParam) = error ? TRUE : FALSE;
        return m_pos;
    }
    case UDM_SETBUDDY:
        return reinterpret_cast<LRESULT>(SetBuddy(reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(m_buddy);
    case UDM_SETBASE: {
        // Bases other than 10 and 16 are refused with 0, which is never a valid old base. The
        // buddy's text keeps its old form until the next write.
        if (wParam != 10 && wParam != 16) return 0;
        const int old = m_base;
        m_base = static_cast<int>(wParam);
        return old;
    }
    case UDM_GETBASE:
        return m_base;
    default:
        return SystemDefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

// Returns the up-down that should get the buddy's Up and Down keys, or null. The entry is trusted
// only if its window still has an up-down procedure that names this same buddy; otherwise it is
// erased.
HWND GetArrowKeyUpDown(HWND buddy) {
    CWindowManager* wm = Wm();
    auto& buddies = ArrowKeyBuddies();
    auto it = buddies.find(buddy);
    if (!wm || it == buddies.end()) return nullptr;
    HWND upDown = it->second;
    const auto* proc = dynamic_cast<const CUpDownProc*>(GetClassProc(upDown));
    if (!proc || proc->Buddy() != buddy) {
        buddies.erase(it);
        return nullptr;
    }
    return (wm->Find(upDown)->style & UDS_ARROWKEYS) ? upDown : nullptr;
}

// ---------------------------------------------------------------------------------------------
// CSpinButtonCtrl

BOOL CSpinButtonCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(UPDOWN_CLASS, nullptr, style, rect, parent, id);
}

// Takes lower first but packs upper into the low word, as UDM_SETRANGE expects.
void CSpinButtonCtrl::SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}

// Sees only 16 bits of each limit; a range set with SetRange32 beyond -32768 to 32767 needs
// GetRange32.
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    const LRESULT r = ::SendMessage(m_hWnd, UDM_GETRANGE);
    upper = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(r)));
    lower = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(r)));
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    ::SendMessage(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::SetPos(int pos) {
    // Both the new and the returned old position are cut to a signed 16-bit value; SetPos32 keeps
    // all 32 bits.
    return static_cast<std::int16_t>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(pos, 0)));
}

int CSpinButtonCtrl::SetPos32(int pos) {
    return static_cast<int>(SendMessage(UDM_SETPOS32, 0, static_cast<LPARAM>(pos)));
}
// The raw result: the position is in the low word and a nonzero high word means the buddy's text
// was no number. GetPos32 reports the two separately.
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS)); }

int CSpinButtonCtrl::GetPos32(BOOL* error) const {
    return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}

// Passing null detaches the current buddy. The result wraps the previous buddy's handle.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    return FromHandle(
        reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    return FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, UDM_GETBUDDY)));
}
int CSpinButtonCtrl::SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base))); }
UINT CSpinButtonCtrl::GetBase() const { return static_cast<UINT>(::SendMessage(m_hWnd, UDM_GETBASE)); }

void RegisterUpDownClass() {
    SystemClassInfo info;
    // Each call makes a new procedure object, since its members hold the state of a single
    // control.
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CUpDownProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CSpinButtonCtrl>()); };
    RegisterSystemClass(UPDOWN_CLASS, info);
}
