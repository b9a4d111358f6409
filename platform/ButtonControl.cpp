// The "Button" class: push buttons, check boxes, radio buttons, group boxes and owner-drawn
// buttons, with the classic look and notifications.
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Button.h"
#include "platform/ClassProc.h"
#include "platform/ControlDefs.h"
#include "platform/ControlPaint.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"
#include "platform/StandardControls.h"
#include "platform/WindowManager.h"

// Gives each button window its behaviour and look. CButtonProc reads the window's style afresh for
// every message and chooses by the type bits in it, while check, press and focus state live in the
// procedure object, so one object serves one window. Mouse, space bar and BM_CLICK all end in
// Click, which settles the check state of the auto kinds and then tells the parent. State changes
// just invalidate the window; the drawing waits for WM_PAINT. An owner-drawn button sends
// WM_DRAWITEM to its parent, and CButton picks it up in OnChildNotify if it is reflected.
// RegisterButtonClass joins both classes under WC_BUTTON.
IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace {

constexpr int kCheckBoxSize = 13;
constexpr int kRadioSize = 12;
constexpr int kTextGap = 4; // between the box or circle and the text

CWindowManager* Wm() { return CWindowManager::Current(); }

// A handle that is not found reads as style 0, so callers see no WS_GROUP, BS_NOTIFY or other flag
// set and need no check of their own.
DWORD StyleOf(HWND hwnd) {
    const CWindowManager::Window* w = Wm() ? Wm()->Find(hwnd) : nullptr;
    return w ? w->style : 0;
}

// The type is a number held in the masked bits, not a set of flags, so it must be compared with ==
// and not tested bit by bit.
UINT TypeOf(DWORD style) { return style & BS_TYPEMASK; }

bool IsPush(UINT type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON; }
bool IsCheck(UINT type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

HWND ParentOf(HWND hwnd) { return Wm() ? Wm()->GetParent(hwnd) : nullptr; }

// Asks the window itself instead of its style: the focus may be on a control of another class,
// whose low style bits mean something else.
bool IsPushButtonWindow(HWND hwnd) {
    const UINT code = static_cast<UINT>(::SendMessage(hwnd, WM_GETDLGCODE, 0, 0));
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The radio buttons of hwnd's group among its siblings: from the WS_GROUP one before it to the
// one before the next WS_GROUP control.
std::vector<HWND> RadioGroupOf(HWND hwnd) {
    std::vector<HWND> group;
    const CWindowManager::Window* parent = Wm() ? Wm()->Find(ParentOf(hwnd)) : nullptr;
    // Without a parent the group is empty; Click then checks the button itself and clears no
    // others.
    if (!parent) return group;
    const std::vector<HWND>& siblings = parent->children;
    int at = -1;
    for (int i = 0; i < static_cast<int>(siblings.size()); ++i) {
        if (siblings[static_cast<size_t>(i)] == hwnd) at = i;
    }
    if (at < 0) return group;
    int first = at;
    // Walks back to the nearest WS_GROUP control, or to the first child if there is none. With
    // WS_GROUP on siblings 1 and 4 and hwnd at 3, first goes 3, 2, 1, and the loop below covers 1
    // to 3 and stops at 4.
    while (first > 0 && !(StyleOf(siblings[static_cast<size_t>(first)]) & WS_GROUP))
        --first;
    for (int i = first; i < static_cast<int>(siblings.size()); ++i) {
        HWND h = siblings[static_cast<size_t>(i)];
        // The first control normally carries WS_GROUP itself, so the test must skip it or the
        // group would end before it began.
        if (i > first && (StyleOf(h) & WS_GROUP)) break;
        // Other kinds of control between the radio buttons are left out but do not end the group.
        if (::SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) group.push_back(h);
    }
    return group;
}

class CButtonProc : public CClassProc {
public:
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        // A snapshot taken before the message is handled. Click reads the style again rather than
        // being handed this one.
        const DWORD style = StyleOf(hwnd);
        const UINT type = TypeOf(style);
        switch (message) {
        case WM_GETDLGCODE:
            return DialogCode(type);
        case WM_NCHITTEST:
            // A group box is only a frame: the mouse goes to what lies inside it.
            if (type == BS_GROUPBOX) return HTTRANSPARENT;
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_ERASEBKGND:
            return TRUE; // painting covers it; a group box leaves its inside alone
        case WM_PAINT:
            Paint(hwnd, style);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (type == BS_GROUPBOX) return 0;
            // These kinds report a double click and take no second press. Push buttons and check
            // boxes without BS_NOTIFY fall through, so two quick clicks count as two presses.
            if (IsRadio(type) || type == BS_OWNERDRAW || type == BS_USERBUTTON || (style & BS_NOTIFY)) {
                NotifyParent(hwnd, BN_DOUBLECLICKED);
                return 0;
            }
            [[fallthrough]];
        case WM_LBUTTONDOWN:
            if (type == BS_GROUPBOX) return 0;
            ::SetFocus(hwnd);
            // The focus change runs other handlers, which may destroy this window; it must not
            // take the capture after that.
            if (!::IsWindow(hwnd)) return 0;
            // With the capture, moves and the release still arrive when the mouse has left the
            // button, and IsInside decides what they mean.
            CWnd::FromHandle(hwnd)->SetCapture();
            m_tracking = true;
            SetPushed(hwnd, true);
            return 0;
        case WM_MOUSEMOVE:
            // Dragging off the button lifts it and dragging back presses it again, as long as the
            // mouse button is held.
            if (m_tracking) SetPushed(hwnd, IsInside(hwnd, lParam));
            return 0;
        case WM_LBUTTONUP:
            // The press did not start here, was cancelled by a lost capture, or was a double click
            // already reported.
            if (!m_tracking) return 0;
            // Cleared before the capture is released: otherwise WM_CAPTURECHANGED would take the
            // release for a cancelled press, reset m_pushed, and the click below would be lost.
            m_tracking = false;
            ::ReleaseCapture();
            if (m_pushed && IsInside(hwnd, lParam)) {
                // The button is raised before Click because the parent's handler may run for long
                // or destroy the window; no member is touched after Click returns.
                SetPushed(hwnd, false);
                Click(hwnd);
            } else {
                SetPushed(hwnd, false);
            }
            return 0;
        case WM_CAPTURECHANGED:
            // Another window took the capture in mid-press: the press is dropped without a click.
            if (m_tracking && ::GetCapture() != hwnd) {
                m_tracking = false;
                SetPushed(hwnd, false);
            }
            return 0;
        case WM_KEYDOWN:
            // A key press sets m_pushed but not m_tracking, which is how the key-up and focus
            // handlers tell it from a mouse press. Auto-repeat is harmless, since SetPushed
            // ignores an unchanged state.
            if (wParam == VK_SPACE && type != BS_GROUPBOX && !m_tracking) {
                SetPushed(hwnd, true);
                return 0;
            }
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_KEYUP:
            if (wParam == VK_SPACE && m_pushed && !m_tracking) {
                SetPushed(hwnd, false);
                Click(hwnd);
            }
            return 0;
        case WM_CHAR:
            return 0;
        case WM_SETFOCUS:
            m_focus = true;
            FocusChanged(hwnd, type);
            if (style & BS_NOTIFY) NotifyParent(hwnd, BN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            m_focus = false;
            // The key-up will go to the window that now has the focus, so a press by the space bar
            // is cancelled here. A mouse press is left to the capture messages.
            if (m_pushed && !m_tracking) SetPushed(hwnd, false);
            FocusChanged(hwnd, type);
            if (style & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
        case WM_SETTEXT:
            return DefProcAndRepaint(hwnd, message, wParam, lParam);
        case BM_GETCHECK:
            // BM_SETSTYLE can change the type while m_check stays as it was, so kinds without a
            // check mark answer unchecked whatever is stored.
            return (IsCheck(type) || IsRadio(type)) ? m_check : BST_UNCHECKED;
        case BM_SETCHECK:
            SetCheck(hwnd, type, static_cast<int>(wParam));
            return 0;
        case BM_GETSTATE:
            // The check value, 0 to 2, fills the low two bits and the flags lie above it: checked,
            // pushed and focused gives 1 + 4 + 8 = 13.
            return m_check | (m_pushed ? BST_PUSHED : 0) | (m_focus ? BST_FOCUS : 0);
        case BM_SETSTATE:
            SetPushed(hwnd, wParam != 0);
            return 0;
        case BM_SETSTYLE: {
            // Replaces the button's own low 16 bits and keeps the window style above them:
            // 0x50010000 with wParam 1 becomes 0x50010001.
            const DWORD newStyle = (style & ~static_cast<DWORD>(0xFFFF)) | (static_cast<DWORD>(wParam) & 0xFFFF);
            if (newStyle != style) CWnd::FromHandle(hwnd)->ModifyStyle(style & 0xFFFF, newStyle & 0xFFFF);
            if (lParam) ::InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        }
        case BM_CLICK:
            // Clicks without showing a press or moving the focus; a disabled button ignores it.
            if (::IsWindowEnabled(hwnd) && type != BS_GROUPBOX) Click(hwnd);
            return 0;
        default:
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        }
    }

private:
    // Other code here relies on these answers: RadioGroupOf collects by DLGC_RADIOBUTTON, and
    // IsPushButtonWindow accepts either push code.
    static LRESULT DialogCode(UINT type) {
        switch (type) {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_OWNERDRAW:
        case BS_USERBUTTON:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC | DLGC_BUTTON;
        default:
            return DLGC_BUTTON;
        }
    }

    static bool IsInside(HWND hwnd, LPARAM lParam) {
        CRect client;
        CWnd::FromHandle(hwnd)->GetClientRect(&client);
        // The coordinates are signed: under capture the mouse may be left of or above the window,
        // where a low word of 0xFFFB means -5.
        return client.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    }

    void SetPushed(HWND hwnd, bool pushed) {
        // Spares a repaint for every mouse move or repeated key that changes nothing.
        if (m_pushed == pushed) return;
        m_pushed = pushed;
        ::InvalidateRect(hwnd, nullptr, TRUE);
    }

    void SetCheck(HWND hwnd, UINT type, int check) {
        if (!IsCheck(type) && !IsRadio(type)) return;
        // Values out of range count as checked, so 5 becomes 1. The next line does the same to 2
        // for kinds that have no third state.
        if (check < BST_UNCHECKED || check > BST_INDETERMINATE) check = BST_CHECKED;
        if (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE) check = BST_CHECKED;
        if (IsRadio(type)) {
            // The checked radio button is the group's tab stop, so Tab lands on the choice made.
            CWnd* wnd = CWnd::FromHandle(hwnd);
            if (check) {
                wnd->ModifyStyle(0, WS_TABSTOP);
            } else {
                wnd->ModifyStyle(WS_TABSTOP, 0);
            }
        }
        // Tested after the tab stop is set, so an unchecked radio button told to be unchecked
        // still gives up its WS_TABSTOP.
        if (m_check == check) return;
        m_check = check;
        ::InvalidateRect(hwnd, nullptr, TRUE);
    }

    // Only the auto kinds change their own check state. For the others the parent hears of the
    // click and sets the check itself if it wants one.
    void Click(HWND hwnd) {
        const UINT type = TypeOf(StyleOf(hwnd));
        switch (type) {
        case BS_AUTOCHECKBOX:
            SetCheck(hwnd, type, m_check ? BST_UNCHECKED : BST_CHECKED);
            break;
        case BS_AUTO3STATE:
            // Goes round unchecked, checked, indeterminate: 0, 1, 2, and (2 + 1) % 3 = 0 again.
            SetCheck(hwnd, type, (m_check + 1) % 3);
            break;
        case BS_AUTORADIOBUTTON:
            for (HWND other : RadioGroupOf(hwnd)) {
                // The others' check state lives in their own procedure objects, so it is cleared
                // by message. Radio buttons that are not automatic are left alone.
                if (other != hwnd && TypeOf(StyleOf(other)) == BS_AUTORADIOBUTTON)
                    ::SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
            }
            SetCheck(hwnd, type, BST_CHECKED);
            break;
        default:
            break;
        }
        // Sent last, so the parent finds the whole group settled when it asks for the checks, and
        // may destroy the button.
        NotifyParent(hwnd, BN_CLICKED);
    }

    // The default frame follows the focus among push buttons: the default one gives it up while
    // another push button has the focus.
    static void FocusChanged(HWND hwnd, UINT type) {
        ::InvalidateRect(hwnd, nullptr, TRUE);
        if (!IsPush(type)) return;
        const CWindowManager::Window* parent = Wm() ? Wm()->Find(ParentOf(hwnd)) : nullptr;
        if (!parent) return;
        // Invalidating is enough: each default button works out its frame anew in ShowsDefault
        // when it paints.
        for (HWND sibling : parent->children) {
            if (sibling != hwnd && TypeOf(StyleOf(sibling)) == BS_DEFPUSHBUTTON)
                ::InvalidateRect(sibling, nullptr, TRUE);
        }
    }

    // The focused push button has the frame. Without the focus a default button keeps it, unless a
    // sibling push button is focused; focus in a sibling of another kind, such as an edit field,
    // does not take it away.
    bool ShowsDefault(HWND hwnd, UINT type) const {
        if (!IsPush(type)) return false;
        if (m_focus) return true;
        if (type != BS_DEFPUSHBUTTON) return false;
        HWND focus = ::GetFocus();
        return !(focus && focus != hwnd && ParentOf(focus) == ParentOf(hwnd) && IsPushButtonWindow(focus));
    }

    void Paint(HWND hwnd, DWORD style) {
        CWnd* wnd = CWnd::FromHandle(hwnd);
        CPaintDC dc(wnd);
        CRect client;
        wnd->GetClientRect(&client);
        const UINT type = TypeOf(style);
        const bool enabled = !(style & WS_DISABLED);
        if (type == BS_OWNERDRAW) {
            DRAWITEMSTRUCT item;
            item.CtlType = ODT_BUTTON;
            item.CtlID = static_cast<UINT>(wnd->GetDlgCtrlID());
            // Changes of state invalidate the whole window, so the drawer is asked for everything
            // and reads the differences from itemState.
            item.itemAction = ODA_DRAWENTIRE;
            item.itemState = (m_pushed ? UINT{ODS_SELECTED} : 0u) | (m_focus ? UINT{ODS_FOCUS} : 0u) |
                             (enabled ? 0u : UINT{ODS_DISABLED});
            item.hwndItem = hwnd;
            item.hDC = &dc;
            item.rcItem = client;
            // The structure and the DC are locals of this call: the receiver may use them during
            // the message but must not keep the pointers.
            if (HWND parent = ParentOf(hwnd))
                ::SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
            return;
        }
        const CString text = ControlText(hwnd);
        if (IsPush(type) || type == BS_USERBUTTON) {
            PaintPush(hwnd, dc, client, text, style, enabled);
        } else if (type == BS_GROUPBOX) {
            PaintGroupBox(hwnd, dc, client, text, enabled);
        } else {
            PaintCheckOrRadio(hwnd, dc, client, text, style, enabled);
        }
    }

    static UINT TextFormat(DWORD style, UINT defaultAlign) {
        // DT_VCENTER works on a single line only, so multi-line text starts at the top.
        UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : (DT_SINGLELINE | DT_VCENTER);
        // BS_CENTER is the BS_LEFT and BS_RIGHT bits together, which makes it the mask as well.
        // With neither bit set the caller's default applies: centred on push buttons, left beside
        // boxes and circles.
        switch (style & BS_CENTER) {
        case BS_LEFT:
            return format | DT_LEFT;
        case BS_RIGHT:
            return format | DT_RIGHT;
        case BS_CENTER:
            return format | DT_CENTER;
        default:
            return format | defaultAlign;
        }
    }

    void PaintPush(HWND hwnd, CDC& dc, CRect rect, const CString& text, DWORD style, bool enabled) {
        // The returned brush is not used: a push button's face is filled with kNcFace whatever the
        // parent answers.
        PrepareControlDC(hwnd, dc, WM_CTLCOLORBTN, kNcFace);
        dc.SetBkMode(TRANSPARENT);
        dc.FillSolidRect(rect, kNcFace);
        if (ShowsDefault(hwnd, TypeOf(style))) { Draw3dFrame(dc, rect, kNcDarkShadow, kNcDarkShadow); }
        CRect face = rect;
        if (m_pushed) {
            Draw3dFrame(dc, face, kNcShadow, kNcShadow);
        } else {
            Draw3dFrame(dc, face, kNcHighlight, kNcDarkShadow);
            Draw3dFrame(dc, face, kNcLight, kNcShadow);
        }
        CRect textRect = face;
        textRect.DeflateRect(2, 1);
        // The text moves a pixel right and down with the press.
        if (m_pushed) textRect.OffsetRect(1, 1);
        DrawControlText(dc, text, textRect, TextFormat(style, DT_CENTER), enabled);
        if (m_focus) {
            // Measured from rect, not face: face has one frame when pushed and two when raised,
            // and the focus rectangle would jump with each press.
            CRect focus = rect;
            focus.DeflateRect(3, 3);
            dc.DrawFocusRect(focus);
        }
    }

    void PaintCheckOrRadio(HWND hwnd, CDC& dc, const CRect& rect, const CString& text, DWORD style, bool enabled) {
        const HBRUSH brush = PrepareControlDC(hwnd, dc, WM_CTLCOLORSTATIC, kNcFace);
        FillBackground(dc, rect, brush, dc.GetBkColor());
        const bool radio = IsRadio(TypeOf(style));
        const int size = radio ? kRadioSize : kCheckBoxSize;
        // Centres the mark in the height: 20 pixels with a box of 13 leave (20 - 13) / 2 = 3 above
        // it.
        const int top = rect.top + (rect.Height() - size) / 2;
        const CRect box(rect.left, top, rect.left + size, top + size);
        // Kept because the solid fills that paint the box can change the DC's background colour,
        // which the text still needs.
        const COLORREF background = dc.GetBkColor();
        if (radio) {
            PaintRadio(dc, box, enabled);
        } else {
            PaintCheckBox(dc, box, enabled);
        }
        dc.SetBkColor(background);
        CRect textRect(box.right + kTextGap, rect.top, rect.right, rect.bottom);
        const UINT format = TextFormat(style, DT_LEFT);
        DrawControlText(dc, text, textRect, format, enabled);
        if (m_focus && !text.IsEmpty()) {
            CRect extent = textRect;
            // Measures without drawing. Just the width and height are used, and y is worked out
            // separately below.
            dc.DrawText(text, &extent, (format & ~static_cast<UINT>(DT_VCENTER)) | DT_CALCRECT);
            // The measured block sits where the text was drawn.
            int y = textRect.top;
            // Follows DT_VCENTER: text 12 high in a height of 20 starts at 4, and the focus
            // rectangle then spans 3 to 17.
            if (format & DT_SINGLELINE) y = textRect.top + (textRect.Height() - extent.Height()) / 2;
            CRect focus(textRect.left - 1, y - 1, textRect.left + extent.Width() + 1, y + extent.Height() + 1);
            focus = focus & rect;
            dc.DrawFocusRect(focus);
        }
    }

    // The box is passed by value because the frames narrow it to the inside, which the fill and
    // the tick then use.
    void PaintCheckBox(CDC& dc, CRect box, bool enabled) const {
        Draw3dFrame(dc, box, kNcShadow, kNcHighlight);
        Draw3dFrame(dc, box, kNcDarkShadow, kNcLight);
        const bool grey = m_pushed || !enabled;
        dc.FillSolidRect(box, grey ? kNcFace : RGB(255, 255, 255));
        if (m_check == BST_UNCHECKED) return;
        const COLORREF mark = (m_check == BST_INDETERMINATE || !enabled) ? kNcShadow : RGB(0, 0, 0);
        // The tick: seven columns, each three pixels tall, down to the fourth and up again.
        static constexpr int kTickTop[7] = {2, 3, 4, 3, 2, 1, 0};
        // Two one-pixel frames leave 9 by 9 of the 13-pixel box. The tick takes columns 1 to 7 and
        // rows 1 to 7 of that, so a pixel stays free all round.
        for (int c = 0; c < 7; ++c)
            dc.FillSolidRect(box.left + 1 + c, box.top + 1 + kTickTop[c], 1, 3, mark);
    }

    void PaintRadio(CDC& dc, const CRect& box, bool enabled) const {
        // 5.5 for 12 pixels, between the two middle ones, which keeps the circle symmetrical.
        const double centre = (kRadioSize - 1) / 2.0;
        const COLORREF inside = (m_pushed || !enabled) ? kNcFace : RGB(255, 255, 255);
        for (int y = 0; y < kRadioSize; ++y) {
            for (int x = 0; x < kRadioSize; ++x) {
                // Distance from the centre picks the ring. Pixel (5, 5) at 0.7 belongs to the dot,
                // (1, 5) at 4.5 to the inner ring, (0, 5) at 5.5 to the outer one; the corner at
                // 7.8 keeps the background.
                const double d = std::sqrt((x - centre) * (x - centre) + (y - centre) * (y - centre));
                // Splits the rings along the diagonal for the sunken look; pixels on it, where x +
                // y is 11, count as lower right.
                const bool upperLeft = x + y < kRadioSize - 1;
                COLORREF c;
                if (d <= 4.2) {
                    c = (m_check && d <= 1.8) ? (enabled ? RGB(0, 0, 0) : kNcShadow) : inside;
                } else if (d <= 5.1) {
                    c = upperLeft ? kNcDarkShadow : kNcLight;
                } else if (d <= 6.0) {
                    c = upperLeft ? kNcShadow : kNcHighlight;
                } else {
                    continue;
                }
                dc.SetPixel(box.left + x, box.top + y, c);
            }
        }
    }

    static void PaintGroupBox(HWND hwnd, CDC& dc, const CRect& rect, const CString& text, bool enabled) {
        const HBRUSH brush = PrepareControlDC(hwnd, dc, WM_CTLCOLORSTATIC, kNcFace);
        const CSize extent = dc.GetTextExtent(text);
        CRect frame = rect;
        // Puts the top line at half the caption's height, so that it runs through the middle of
        // the text.
        frame.top += extent.cy / 2;
        // An etched line: the shadow frame with the highlight one a pixel inside and below.
        CRect shadow(frame.left, frame.top, frame.right - 1, frame.bottom - 1);
        CRect light(frame.left + 1, frame.top + 1, frame.right, frame.bottom);
        CBrush shadowBrush(kNcShadow);
        CBrush lightBrush(kNcHighlight);
        dc.FrameRect(light, &lightBrush);
        // Drawn second, so the shadow wins where the two frames cross.
        dc.FrameRect(shadow, &shadowBrush);
        if (text.IsEmpty()) return;
        CRect label(rect.left + 8, rect.top, rect.left + 8, rect.top + extent.cy);
        dc.DrawText(text, &label, DT_CALCRECT | DT_SINGLELINE);
        // Widens the cleared strip by 2 pixels on each side to break the line around the caption.
        // The deflation below undoes it, so the text still starts 8 pixels in.
        label.InflateRect(2, 0);
        label = label & rect;
        FillBackground(dc, label, brush, dc.GetBkColor());
        label.DeflateRect(2, 0);
        DrawControlText(dc, text, label, DT_SINGLELINE | DT_LEFT | DT_NOCLIP, enabled);
    }

    int m_check = BST_UNCHECKED;
    // Whether the button looks pressed, by mouse, space bar or BM_SETSTATE.
    bool m_pushed = false;
    // Whether a mouse press that started here is still under way; it stays set while the mouse is
    // dragged off and m_pushed is false.
    bool m_tracking = false;
    bool m_focus = false;
};

} // namespace

BOOL CButton::Create(const char* caption, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_BUTTON, caption, style, rect, parent, id);
}

// Draws nothing: an owner-drawn button shows what its parent or an override paints.
void CButton::DrawItem(DRAWITEMSTRUCT*) {}

// The item pointer in lParam is valid during this call only. TRUE reports the message as handled,
// and result may be null.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, result);
    DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    if (result) *result = TRUE;
    return TRUE;
}

void RegisterButtonClass() {
    SystemClassInfo info;
    // Without CS_DBLCLKS the second press would arrive as a plain WM_LBUTTONDOWN and
    // BN_DOUBLECLICKED would not be sent.
    info.classStyle = CS_DBLCLKS;
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CButtonProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CButton>()); };
    RegisterSystemClass(WC_BUTTON, info);
}
