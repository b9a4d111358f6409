/*
 * Implements a one-line edit control as a window procedure, with a thin wrapper that talks to it
 * only through messages. Each message enters CEditProc::WindowProc; typed bytes and deletions run
 * through ReplaceSelection, cursor movement through MoveCaret, and both end in Refresh, which
 * rescrolls, shows the caret and asks for a repaint. The text lives in the window manager's
 * record, while selection, scroll offset, limit and margins are members here. A notification to
 * the parent may destroy the control, so the editing methods return false in that case and their
 * callers leave without touching members again.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ClassProc.h"
#include "platform/DC.h"
#include "platform/Edit.h"
#include "platform/FontEngine.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"
#include "platform/Sjis.h"
#include "platform/SpinButtonCtrl.h"
#include "platform/StandardControls.h"
#include "platform/WindowManager.h"

namespace {

// WM_TIMER compares its id with this one, so timers with other ids still reach the default
// procedure.
constexpr UINT_PTR kCaretTimer = 0xEDC1;
constexpr UINT kCaretBlinkMs = 500;
constexpr int kDefaultLimit = 30000;
// Just below the largest int, so EM_LIMITTEXT can clamp any larger request to it and the cast to
// int cannot turn negative.
constexpr int kNoLimit = 0x7FFFFFFE;
// Keeps the first glyph and the caret off the sunken edge.
constexpr int kDefaultMargin = 1;

constexpr COLORREF kWindowBack = RGB(255, 255, 255);
constexpr COLORREF kWindowText = RGB(0, 0, 0);
constexpr COLORREF kGreyText = kNcShadow;
constexpr COLORREF kSelectionBack = RGB(0, 0, 128);
constexpr COLORREF kSelectionText = RGB(255, 255, 255);

CWindowManager* Wm() { return CWindowManager::Current(); }

// The start of the character that holds byte pos (pos itself on a boundary; the end stays the end).
int SnapToChar(std::string_view text, int pos) {
    // Walks from the head because a trail byte can have the same value as a lead byte or an ASCII
    // character, so a boundary cannot be recognised by looking at the bytes just before pos. In a
    // text of one double-byte character and "b", pos 1 gives next = 2, which is past pos, so the
    // result is 0.
    pos = std::clamp(pos, 0, static_cast<int>(text.size()));
    int at = 0;
    while (at < pos) {
        int next = static_cast<int>(SjisNextChar(text, static_cast<size_t>(at)));
        if (next > pos) break;
        at = next;
    }
    return at;
}

// Also walks from the head, remembering the last boundary passed. For "a" plus a double-byte
// character (3 bytes), pos 3 visits 0 and 1 and returns 1; pos 0 returns 0, which callers take as
// nothing to the left.
int PrevChar(std::string_view text, int pos) {
    int at = 0;
    int prev = 0;
    while (at < pos) {
        prev = at;
        at = static_cast<int>(SjisNextChar(text, static_cast<size_t>(at)));
    }
    return prev;
}

// At the end pos comes back unchanged, which lets DeleteChar see that there is nothing to delete.
int NextChar(std::string_view text, int pos) {
    return pos >= static_cast<int>(text.size()) ? pos : static_cast<int>(SjisNextChar(text, static_cast<size_t>(pos)));
}

// The longest head of text that fits in room bytes without splitting a character.
std::string_view HeadWithin(std::string_view text, int room) {
    // A negative room counts as 0 and gives an empty head, as happens when the text is already
    // over the limit. With room 2, "a" plus a double-byte character yields only "a", since the
    // next boundary is at 3.
    size_t end = 0;
    while (end < text.size()) {
        size_t next = SjisNextChar(text, end);
        if (next > static_cast<size_t>(std::max(room, 0))) break;
        end = next;
    }
    return text.substr(0, end);
}

// pos must be the start of a character before the end of the text; SelectWordAt checks its range
// before each call.
bool IsBlank(std::string_view text, int pos) {
    const std::string_view c =
        text.substr(static_cast<size_t>(pos), static_cast<size_t>(SjisCharLength(text, static_cast<size_t>(pos))));
    // The full-width space counts too, so a double click picks out a Japanese word.
    return c == " " || c == "\x81\x40";
}

// Holds the state of one edit window. m_anchor and m_caret are byte offsets on character
// boundaries and may stand in either order, so code that cuts the text uses SelMin and SelMax.
// Text, Style and the measuring helpers look the window up on each call and dereference the result
// unchecked, so they may run only while the window exists.
class CEditProc : public CClassProc {
public:
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // ---- what the control shows
    std::string& Text() const { return Wm()->Find(m_hwnd)->text.str(); }
    DWORD Style() const { return Wm()->Find(m_hwnd)->style; }
    const CFontInstance* Font() const;
    CRect ClientRect() const;
    CRect FormatRect() const;
    int LineTop() const;
    int Width(std::string_view text) const { return Font()->TextWidth(text); }
    // Where the text starts in client coordinates (scrolled, aligned).
    int TextLeft() const;
    int PosFromX(int x) const;
    bool IsAutoScroll() const { return (Style() & ES_AUTOHSCROLL) != 0; }
    int SelMin() const { return std::min(m_anchor, m_caret); }
    int SelMax() const { return std::max(m_anchor, m_caret); }

    // ---- changes
    void ScrollCaretIntoView();
    void Refresh(); // the caret shows at once after every move, as it does while typing
    // Replaces the selection, within the byte limit and (without auto-scrolling) the visible width.
    // False when the control died in a notification.
    bool ReplaceSelection(std::string_view insert);
    bool SetText(const char* text);
    void MoveCaret(int pos, bool extend);
    bool DeleteChar(bool forward);
    bool OnChar(unsigned ch);
    bool OnKeyDown(WPARAM vk, LPARAM lParam);
    void SelectWordAt(int pos);
    bool Notify(int code);

    void Paint();

    HWND m_hwnd = nullptr;
    int m_anchor = 0; // the fixed end of the selection
    int m_caret = 0;  // the moving end, where the caret is
    int m_limit = kDefaultLimit;
    int m_leftMargin = kDefaultMargin;
    int m_rightMargin = kDefaultMargin;
    int m_scroll = 0;       // pixels of text hidden at the left
    int m_pendingLead = -1; // the lead byte of a double-byte character still waiting for its trail
    bool m_focused = false;
    bool m_caretOn = false;
    bool m_dragging = false;
    bool m_modified = false;
};

// Falls back to the system font when the window has no font or its font has no instance, so
// measuring works before any WM_SETFONT.
const CFontInstance* CEditProc::Font() const {
    CFont* font = Wm()->Find(m_hwnd)->font;
    if (font && font->GetInstance()) return font->GetInstance();
    return static_cast<CFont*>(GetStockObject(SYSTEM_FONT))->GetInstance();
}

CRect CEditProc::ClientRect() const {
    const CWindowManager::Window* w = Wm()->Find(m_hwnd);
    return CRect(CPoint(0, 0), Wm()->Layout(*w).client.Size());
}

// The client area less the margins. The right edge is held at or beyond the left one, so margins
// wider than the control give an empty width instead of a negative one.
CRect CEditProc::FormatRect() const {
    CRect r = ClientRect();
    r.left += m_leftMargin;
    r.right = std::max(r.left, r.right - m_rightMargin);
    return r;
}

int CEditProc::LineTop() const { return std::max(0, (ClientRect().Height() - Font()->Height()) / 2); }

// The one extra pixel column counted with the width is for the caret behind the last character.
// With a format rectangle from 1 to 99 and text 40 wide, right alignment starts at 99 - 1 - 40 =
// 58 and centring at 1 + (98 - 1 - 40) / 2 = 29.
int CEditProc::TextLeft() const {
    const CRect fmt = FormatRect();
    const int width = Width(Text());
    // Centred and right-aligned text keeps its place while it fits; past that it scrolls like any.
    if (width + 1 <= fmt.Width()) {
        const DWORD align = Style() & (ES_CENTER | ES_RIGHT);
        if (align == ES_RIGHT) return fmt.right - 1 - width;
        if (align == ES_CENTER) return fmt.left + (fmt.Width() - 1 - width) / 2;
    }
    return fmt.left - m_scroll;
}

// Picks the boundary nearest to x by comparing with the middle of each character. For one 8 pixels
// wide starting at 10, x = 13 stays before it and x = 14 goes behind it. Points left of the text
// give 0, points beyond it the end.
int CEditProc::PosFromX(int x) const {
    const std::string& text = Text();
    int left = TextLeft();
    int pos = 0;
    while (pos < static_cast<int>(text.size())) {
        const int next = NextChar(text, pos);
        const int w = Width(std::string_view(text).substr(static_cast<size_t>(pos), static_cast<size_t>(next - pos)));
        if (x < left + (w + 1) / 2) break;
        left += w;
        pos = next;
    }
    return pos;
}

void CEditProc::ScrollCaretIntoView() {
    const CRect fmt = FormatRect();
    const std::string& text = Text();
    const int width = Width(text);
    const int room = fmt.Width() - 1; // the caret's own column stays inside
    // Dropping the offset once the text fits brings hidden characters back after a deletion, and
    // lets TextLeft align again.
    if (!IsAutoScroll() || width <= room) {
        m_scroll = 0;
        return;
    }
    const int caretX = Width(std::string_view(text).substr(0, static_cast<size_t>(m_caret)));
    // A jump of a quarter width at a time, so typing does not scroll on every character.
    if (caretX < m_scroll) m_scroll = std::max(0, caretX - fmt.Width() / 4);
    // With a format width of 101 (room 100), text 300 wide and the caret at 150, an offset of 0
    // becomes 150 - 100 + 25 = 75. The clamp below then keeps it from running past the last
    // character: here the ceiling is 300 - 100 = 200.
    if (caretX > m_scroll + room) m_scroll = caretX - room + fmt.Width() / 4;
    m_scroll = std::clamp(m_scroll, 0, std::max(0, width - room));
}

// Must follow each change of text, caret or geometry, since the scroll offset is stored and not
// worked out while painting. No erase is requested because Paint fills the background itself.
void CEditProc::Refresh() {
    ScrollCaretIntoView();
    if (m_focused) {
        m_caretOn = true;
        Wm()->SetTimer(m_hwnd, kCaretTimer, kCaretBlinkMs);
    }
    Wm()->InvalidateRect(m_hwnd, nullptr, false);
}

// The handle and manager are copied to locals because the parent's handler may destroy the
// control; after SendMessage only these are read. An edit that is not a child has nobody to tell
// and reports success.
bool CEditProc::Notify(int code) {
    HWND hwnd = m_hwnd;
    CWindowManager* wm = Wm();
    if (!wm->IsChild(hwnd)) return true;
    const CWindowManager::Window* w = wm->Find(hwnd);
    wm->SendMessage(wm->GetParent(hwnd), WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(hwnd));
    return wm->IsWindow(hwnd);
}

// The read-only style is not tested here: OnChar and DeleteChar test it for the user's keys, while
// EM_REPLACESEL changes a read-only edit too. A missing line break is npos, the largest value, so
// the smaller of the two finds is the first break or the whole string.
bool CEditProc::ReplaceSelection(std::string_view insert) {
    // One line only: whatever follows a line break is dropped.
    insert = insert.substr(0, std::min(insert.find('\r'), insert.find('\n')));
    std::string& text = Text();
    const int selMin = SelMin();
    const int selMax = SelMax();
    // The selected bytes are about to go, so they count as free room. With a limit of 10, 8 bytes
    // of text and 3 selected, 5 are kept and 5 remain; three double-byte characters are then cut
    // to two, and EN_MAXTEXT follows.
    const int kept = static_cast<int>(text.size()) - (selMax - selMin);
    std::string_view fits = HeadWithin(insert, m_limit - kept);
    if (!IsAutoScroll()) {
        // Without scrolling, the text may not grow past what the control shows.
        const int room = FormatRect().Width() - 1;
        const int rest = Width(std::string_view(text).substr(0, static_cast<size_t>(selMin))) +
                         Width(std::string_view(text).substr(static_cast<size_t>(selMax)));
        // Whole characters come off the end until the line fits. The empty test ends the loop even
        // when the remaining text alone is already too wide.
        while (!fits.empty() && rest + Width(fits) > room)
            fits = fits.substr(0, static_cast<size_t>(PrevChar(fits, static_cast<int>(fits.size()))));
    }
    const bool refused = fits.size() < insert.size();
    // With nothing inserted and nothing selected the text stays as it is, so there is no EN_CHANGE
    // and the modified flag is left alone. If a selection exists it is still deleted, even when
    // none of the insert fits.
    if (fits.empty() && selMin == selMax) return refused ? Notify(EN_MAXTEXT) : true;

    text.replace(static_cast<size_t>(selMin), static_cast<size_t>(selMax - selMin), fits);
    m_anchor = m_caret = selMin + static_cast<int>(fits.size());
    m_modified = true;
    // The state is complete before the first notification, so a parent reading the text or
    // selection from its handler sees the new values. Each later notification is sent only if the
    // control survived the one before.
    Refresh();
    if (refused && !Notify(EN_MAXTEXT)) return false;
    return Notify(EN_UPDATE) && Notify(EN_CHANGE);
}

// Text set by the program is not cut to the byte limit or the visible width. It clears the
// modified flag, unlike ReplaceSelection, yet still sends EN_UPDATE and EN_CHANGE, so a parent
// that sets text inside its EN_CHANGE handler is called again.
bool CEditProc::SetText(const char* text) {
    Text() = text ? text : "";
    m_anchor = m_caret = 0;
    m_scroll = 0;
    m_pendingLead = -1;
    m_modified = false;
    Refresh();
    return Notify(EN_UPDATE) && Notify(EN_CHANGE);
}

// Accepts any position: SnapToChar clamps it and moves it back to a character start. With extend
// the anchor stays put, which is what grows or shrinks the selection.
void CEditProc::MoveCaret(int pos, bool extend) {
    m_caret = SnapToChar(Text(), pos);
    if (!extend) m_anchor = m_caret;
    Refresh();
}

bool CEditProc::DeleteChar(bool forward) {
    if (Style() & ES_READONLY) return true;
    // Without a selection, one is made over the neighbouring character and then removed like any
    // other. Backspace at 3 in "a" plus a double-byte character sets the anchor to 1, so bytes 1
    // and 2 go together. At either end the anchor does not move and nothing happens.
    if (m_anchor == m_caret) {
        const std::string& text = Text();
        m_anchor = forward ? NextChar(text, m_caret) : PrevChar(text, m_caret);
        if (m_anchor == m_caret) return true;
    }
    return ReplaceSelection({});
}

// A double-byte character arrives as two calls: the lead byte is kept in m_pendingLead and the
// pair is inserted whole when its trail comes. 0x82 then 0xA0 inserts one character; 0x82 then a
// space fails the trail range, so only the space is typed.
bool CEditProc::OnChar(unsigned ch) {
    ch &= 0xFF;
    const DWORD style = Style();
    if (m_pendingLead >= 0) {
        const char pair[2] = {static_cast<char>(m_pendingLead), static_cast<char>(ch)};
        m_pendingLead = -1;
        if (ch >= 0x40 && ch != 0x7F && ch <= 0xFC) {
            // Both bytes are consumed here, so in a read-only or digits-only edit the trail cannot
            // go on to be handled as a character of its own.
            if ((style & (ES_READONLY | ES_NUMBER)) != 0) return true;
            return ReplaceSelection(std::string_view(pair, 2));
        }
        // A lead byte without its trail is dropped; the byte that came instead counts alone.
    }
    if (ch == 0x08) return DeleteChar(false);
    // Enter, Tab and Esc belong to the dialog; other control characters type nothing.
    if (ch < 0x20 || ch == 0x7F) return true;
    if (IsSjisLeadByte(static_cast<unsigned char>(ch))) {
        m_pendingLead = static_cast<int>(ch);
        return true;
    }
    if (style & ES_READONLY) return true;
    if ((style & ES_NUMBER) && (ch < '0' || ch > '9')) return true;
    const char one = static_cast<char>(ch);
    return ReplaceSelection(std::string_view(&one, 1));
}

bool CEditProc::OnKeyDown(WPARAM vk, LPARAM lParam) {
    const bool shift = Wm()->GetKeyState(VK_SHIFT) < 0;
    const std::string& text = Text();
    switch (vk) {
    case VK_LEFT:
        // Without Shift, an existing selection collapses to its edge instead of moving a step:
        // with the anchor at 2 and the caret at 5, Left goes to 2 and Right to 5. With Shift the
        // caret moves one character from where it is.
        MoveCaret(shift || m_anchor == m_caret ? PrevChar(text, m_caret) : SelMin(), shift);
        return true;
    case VK_RIGHT:
        MoveCaret(shift || m_anchor == m_caret ? NextChar(text, m_caret) : SelMax(), shift);
        return true;
    case VK_HOME:
        MoveCaret(0, shift);
        return true;
    case VK_END:
        MoveCaret(static_cast<int>(text.size()), shift);
        return true;
    case VK_DELETE:
        return DeleteChar(true);
    case VK_UP:
    case VK_DOWN:
        // A spin button that takes the arrow keys of this edit gets them.
        if (HWND upDown = GetArrowKeyUpDown(m_hwnd)) Wm()->SendMessage(upDown, WM_KEYDOWN, vk, lParam);
        return true;
    default:
        SystemDefWindowProc(m_hwnd, WM_KEYDOWN, vk, lParam);
        return true;
    }
}

// Selects the run of blank or of non-blank characters around pos. In "ab cd", position 3 gives 3
// to 5 and position 2 gives just the space, 2 to 3. The anchor goes to the start and the caret to
// the end, so a following Shift+Right extends the word.
void CEditProc::SelectWordAt(int pos) {
    const std::string& text = Text();
    const int length = static_cast<int>(text.size());
    if (length == 0) return;
    // A click behind the text gives pos equal to the length, where no character starts; it is
    // moved back to the last character, so the last run is selected.
    pos = SnapToChar(text, std::min(pos, PrevChar(text, length)));
    const bool blank = IsBlank(text, pos);
    int start = pos;
    while (start > 0) {
        int prev = PrevChar(text, start);
        if (IsBlank(text, prev) != blank) break;
        start = prev;
    }
    int end = pos;
    while (end < length && IsBlank(text, end) == blank)
        end = NextChar(text, end);
    m_anchor = start;
    m_caret = end;
    Refresh();
}

void CEditProc::Paint() {
    CWindowManager* wm = Wm();
    HWND hwnd = m_hwnd;
    CPaintDC dc(CWnd::FromHandle(hwnd));
    if (!wm->IsWindow(hwnd) || !dc.IsAttached()) return;
    const CWindowManager::Window* w = wm->Find(hwnd);
    const bool enabled = !(w->style & WS_DISABLED);
    const bool readOnly = (w->style & ES_READONLY) != 0;
    if (w->font) dc.SelectObject(w->font);
    // Default colours go in before the parent is asked, so a parent that sets none leaves usable
    // ones. The grey for a disabled edit is set again after the parent's answer and therefore wins
    // over its text colour.
    dc.SetTextColor(enabled ? kWindowText : kGreyText);
    dc.SetBkColor(enabled && !readOnly ? kWindowBack : kNcFace);

    // The parent chooses the colours: read-only and disabled edits ask as statics do.
    CBrush* brush = nullptr;
    if (wm->IsChild(hwnd)) {
        brush = reinterpret_cast<CBrush*>(
            wm->SendMessage(wm->GetParent(hwnd), enabled && !readOnly ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                            reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(hwnd)));
        // The parent's handler may have destroyed the control, and everything below looks the
        // window up again.
        if (!wm->IsWindow(hwnd)) return;
    }
    if (!enabled) dc.SetTextColor(kGreyText);
    const CRect client = ClientRect();
    if (brush) {
        dc.FillRect(client, brush);
    } else {
        dc.FillSolidRect(client, enabled && !readOnly ? kWindowBack : kNcFace);
    }

    const std::string& text = Text();
    const CRect fmt = FormatRect();
    // Scrolled text starts left of the format rectangle; the clip keeps it out of the margins.
    dc.IntersectClipRect(fmt);
    const int top = LineTop();
    int x = TextLeft();
    const bool showSelection = (m_focused || (w->style & ES_NOHIDESEL)) && m_anchor != m_caret;
    // Bounds of the parts before, inside and after the selection. Ten bytes with 3 to 7 selected
    // give 0, 3, 7, 10; with no visible selection they are 0, 0, 0, 10, so the first two parts are
    // empty and the last draws everything.
    const int marks[4] = {0, showSelection ? SelMin() : 0, showSelection ? SelMax() : 0, static_cast<int>(text.size())};
    for (int part = 0; part < 3; ++part) {
        const std::string_view piece = std::string_view(text).substr(
            static_cast<size_t>(marks[part]), static_cast<size_t>(marks[part + 1] - marks[part]));
        if (piece.empty()) continue;
        const bool selected = part == 1;
        if (selected) {
            // Saving and restoring brings back the parent's colours and background mode for the
            // part behind the selection and for the caret.
            dc.SaveDC();
            dc.SetTextColor(kSelectionText);
            dc.SetBkColor(kSelectionBack);
            dc.SetBkMode(OPAQUE);
        }
        dc.TextOut(x, top, piece.data(), static_cast<int>(piece.size()));
        if (selected) dc.RestoreDC(-1);
        x += Width(piece);
    }
    if (m_focused && m_caretOn) {
        int caretX = TextLeft() + Width(std::string_view(text).substr(0, static_cast<size_t>(m_caret)));
        // Keeps the one-pixel caret inside the clip even where the text runs beyond the visible
        // width.
        caretX = std::clamp(caretX, fmt.left, std::max(fmt.left, fmt.right - 1));
        dc.FillSolidRect(caretX, top, 1, Font()->Height(), dc.GetTextColor());
    }
}

LRESULT CEditProc::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object is not told its window when it is made, so the handle is taken from each message.
    // The check below must come before any helper, since they use the manager and the window
    // without testing them.
    m_hwnd = hwnd;
    CWindowManager* wm = Wm();
    if (!wm || !wm->IsWindow(hwnd)) return 0;
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // the paint fills the background with the parent's colours
    case WM_GETDLGCODE:
        // Tells the dialog manager to leave characters and arrow keys to the edit, and that
        // EM_SETSEL works, so it can select the whole text when the user tabs in.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT:
        SetText(reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(Text().size());
    case WM_SETFONT:
        SystemDefWindowProc(hwnd, message, wParam, lParam);
        // The scroll offset is in pixels of the old font, so it is worked out again once the
        // default procedure has handled the new one.
        if (wm->IsWindow(hwnd)) ScrollCaretIntoView();
        return 0;
    case WM_SIZE:
        Refresh();
        return 0;
    case WM_ENABLE:
        wm->InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_SETFOCUS:
        // Focus state and caret are settled before the parent hears of it, because its handler may
        // move the focus on or destroy the control.
        m_focused = true;
        Refresh();
        Notify(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        m_focused = false;
        m_caretOn = false;
        // A lead byte typed before the focus left must not pair with the first byte typed after it
        // returns.
        m_pendingLead = -1;
        wm->KillTimer(hwnd, kCaretTimer);
        if (m_dragging && wm->GetCapture() == hwnd) wm->ReleaseCapture();
        wm->InvalidateRect(hwnd, nullptr, false);
        Notify(EN_KILLFOCUS);
        return 0;
    case WM_TIMER:
        if (wParam != kCaretTimer) return SystemDefWindowProc(hwnd, message, wParam, lParam);
        // Toggles only while focused, so a tick that comes after the focus has gone leaves the
        // caret hidden.
        m_caretOn = m_focused && !m_caretOn;
        wm->InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_CHAR:
        OnChar(static_cast<unsigned>(wParam));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(wParam, lParam);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_UP || wParam == VK_DOWN) {
            // The release goes to the spin button as well, matching the key press that OnKeyDown
            // forwarded.
            if (HWND upDown = GetArrowKeyUpDown(hwnd)) wm->SendMessage(upDown, WM_KEYUP, wParam, lParam);
        }
        return 0;
    case WM_LBUTTONDOWN: {
        if (wm->GetFocus() != hwnd) {
            wm->SetFocus(hwnd);
            // Whoever took the focus back (a validating neighbour) keeps it.
            if (!wm->IsWindow(hwnd) || wm->GetFocus() != hwnd) return 0;
        }
        // A plain click puts the anchor here too, and the moves of the drag then extend from it. A
        // Shift click keeps the old anchor.
        MoveCaret(PosFromX(GET_X_LPARAM(lParam)), (wParam & MK_SHIFT) != 0);
        m_dragging = true;
        wm->SetCapture(hwnd);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (m_dragging && wm->GetCapture() == hwnd) MoveCaret(PosFromX(GET_X_LPARAM(lParam)), true);
        return 0;
    case WM_LBUTTONUP:
        if (m_dragging) {
            m_dragging = false;
            if (wm->GetCapture() == hwnd) wm->ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        m_dragging = false;
        return 0;
    case WM_LBUTTONDBLCLK:
        // No drag is started, so mouse moves after a double click leave the word selected.
        SelectWordAt(PosFromX(GET_X_LPARAM(lParam)));
        return 0;
    case EM_GETSEL: {
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(SelMin());
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(SelMax());
        // The packed result has 16 bits for each end; positions above 65535 come back whole only
        // through the two pointers.
        return MAKELPARAM(SelMin(), SelMax());
    }
    case EM_SETSEL: {
        // Values come as ints or as 16-bit words from a packed selection; both -1.
        const auto start = static_cast<std::int32_t>(wParam);
        const auto end = static_cast<std::int32_t>(lParam);
        const std::string& text = Text();
        const int length = static_cast<int>(text.size());
        if (start < 0) {
            m_anchor = m_caret;
        } else {
            // Start may lie behind end: (5, 2) puts the anchor at 5 and the caret at 2, and SelMin
            // and SelMax put them in order. For (0, -1) on 5 bytes the anchor is 0 and the caret
            // 5.
            m_anchor = SnapToChar(text, start);
            m_caret = SnapToChar(text, end < 0 ? length : end);
        }
        Refresh();
        return 0;
    }
    case EM_REPLACESEL:
        ReplaceSelection(lParam ? std::string_view(reinterpret_cast<const char*>(lParam)) : std::string_view());
        return 0;
    case EM_SCROLLCARET:
        Refresh();
        return TRUE;
    case EM_LIMITTEXT:
        m_limit = wParam == 0 ? kNoLimit : static_cast<int>(std::min<WPARAM>(wParam, kNoLimit));
        return 0;
    case EM_GETLIMITTEXT:
        return m_limit;
    case EM_SETREADONLY: {
        const CWindowManager::Window* w = wm->Find(hwnd);
        // The flag lives in the window style, where the key handling and Paint read it. The
        // repaint is needed because the background and the colour message sent to the parent
        // depend on it.
        wm->SetStyle(hwnd, wParam ? (w->style | ES_READONLY) : (w->style & ~static_cast<DWORD>(ES_READONLY)),
                     w->exStyle);
        wm->InvalidateRect(hwnd, nullptr, false);
        return TRUE;
    }
    case EM_SETMARGINS:
        // Only the margins whose flag is set change; the other keeps its value.
        if (wParam & EC_LEFTMARGIN) m_leftMargin = LOWORD(static_cast<std::uintptr_t>(lParam));
        if (wParam & EC_RIGHTMARGIN) m_rightMargin = HIWORD(static_cast<std::uintptr_t>(lParam));
        Refresh();
        return 0;
    case EM_GETMARGINS:
        return MAKELPARAM(m_leftMargin, m_rightMargin);
    case EM_GETMODIFY:
        return m_modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        m_modified = wParam != 0;
        return 0;
    default:
        return SystemDefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CEdit

BOOL CEdit::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_EDIT, nullptr, style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL noScroll) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
    if (!noScroll) SendMessage(EM_SCROLLCARET);
}

void CEdit::SetSel(DWORD selection, BOOL noScroll) {
    // The words are sign-extended so that 0xFFFF becomes -1: 0xFFFF0000 means start 0, end -1, the
    // whole text. Words above 32767 turn negative as well, so larger positions need the overload
    // with two ints.
    SetSel(static_cast<std::int16_t>(LOWORD(selection)), static_cast<std::int16_t>(HIWORD(selection)), noScroll);
}

DWORD CEdit::GetSel() const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETSEL)); }

// Uses the pointer form of EM_GETSEL, which is not cut to 16 bits as the packed form is.
void CEdit::GetSel(int& start, int& end) const {
    DWORD s = 0;
    DWORD e = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

void CEdit::ReplaceSel(const char* text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
}

// A negative limit becomes 0 and so lifts the limit.
void CEdit::LimitText(int maxBytes) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(std::max(maxBytes, 0))); }
void CEdit::SetLimitText(UINT maxBytes) { SendMessage(EM_LIMITTEXT, maxBytes); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT)); }
BOOL CEdit::SetReadOnly(BOOL readOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }

void CEdit::SetMargins(UINT left, UINT right) {
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                MAKELPARAM(static_cast<int>(left), static_cast<int>(right)));
}

DWORD CEdit::GetMargins() const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETMARGINS)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_GETMODIFY)); }
void CEdit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified)); }

// Has to run before the first edit is created, since CEdit::Create finds the behaviour by class
// name. The factory makes a new CEditProc on each call because caret, selection and scroll are its
// members; the wrapper makes a CEdit, which is what allows the cast after GetDlgItem.
void RegisterEditClass() {
    SystemClassInfo info;
    // Without this style a double click would arrive as a second plain button press, and
    // SelectWordAt would not run.
    info.classStyle = CS_DBLCLKS;
    info.cursor = LoadCursor(nullptr, IDC_IBEAM);
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CEditProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CEdit>()); };
    RegisterSystemClass(WC_EDIT, info);
}
