/*
 * Supplies the behaviour that dialogs share: the window procedure of the dialog class, keyboard
 * navigation, mnemonics, fonts and dialog units, and CWnd's helpers for children by id.
 * IsDialogMessage is the entry for keys: it asks the focused control through WM_GETDLGCODE which
 * keys it wants and turns the rest into focus moves, clicks or WM_COMMAND. Each dialog's
 * CDialogProc remembers the last focus and the default button id, and gives the focus back on
 * activation. Navigation follows the order of the dialog's direct children and reads their current
 * styles, so changes to styles take effect at once.
 */
#include "platform/DialogManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ClassProc.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

namespace {

CWindowManager* Wm() { return CWindowManager::Current(); }

LPARAM HwndParam(HWND hwnd) { return reinterpret_cast<LPARAM>(hwnd); }

// An unknown handle gives 0, which lacks WS_VISIBLE, so IsLive reports it as not usable.
DWORD StyleOf(HWND hwnd) {
    const CWindowManager::Window* w = Wm() ? Wm()->Find(hwnd) : nullptr;
    return w ? w->style : 0;
}

int IdOf(HWND hwnd) {
    const CWindowManager::Window* w = Wm() ? Wm()->Find(hwnd) : nullptr;
    return w ? w->id : 0;
}

// Points at the window manager's own list, so it must not be held across anything that adds or
// removes children.
const std::vector<HWND>* ChildrenOf(HWND hwnd) {
    const CWindowManager::Window* w = Wm() ? Wm()->Find(hwnd) : nullptr;
    return w ? &w->children : nullptr;
}

// With duplicate ids the first child in list order wins.
HWND ChildById(HWND parent, int id) {
    if (const std::vector<HWND>* children = ChildrenOf(parent)) {
        for (HWND c : *children) {
            if (IdOf(c) == id) return c;
        }
    }
    return nullptr;
}

bool IsLive(HWND hwnd) {
    const DWORD style = StyleOf(hwnd);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// Passing the message lets a control decide by the key at hand; null asks only what kind of
// control it is.
UINT DialogCode(HWND hwnd, MSG* msg) {
    return static_cast<UINT>(::SendMessage(hwnd, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

// The direct child of dialog that holds hwnd (an edit inside a combo box stands for the combo).
HWND DirectChild(HWND dialog, HWND hwnd) {
    CWindowManager* wm = Wm();
    if (!wm) return nullptr;
    // Climbs one parent at a time. The dialog itself, and windows outside it, end in null.
    while (hwnd && wm->IsChild(hwnd)) {
        HWND parent = wm->GetParent(hwnd);
        if (parent == dialog) return hwnd;
        hwnd = parent;
    }
    return nullptr;
}

bool IsPushButton(UINT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

// ---------------------------------------------------------------------------------------------
// The dialog window class

class CDialogProc : public CClassProc {
public:
    // Messages not handled here go to the system default. Default-button and focus state live in
    // this object, so both must be changed through messages or the focus functions below.
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case DM_GETDEFID:
            return GetDefId(hwnd);
        case DM_SETDEFID:
            SetDefId(hwnd, static_cast<int>(wParam));
            return TRUE;
        case WM_ERASEBKGND:
            EraseBackground(hwnd, reinterpret_cast<CDC*>(wParam));
            return TRUE;
        case WM_PAINT: {
            // Nothing to draw but the background, which beginning to paint erases.
            CPaintDC dc(CWnd::FromHandle(hwnd));
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                SaveFocus(hwnd);
            } else if (!HIWORD(wParam)) {
                // A nonzero high word means that the window is minimized, and then no control
                // should get the focus.
                RestoreFocus(hwnd);
            }
            return 0;
        case WM_SETFOCUS:
            RestoreFocus(hwnd);
            return 0;
        case WM_CLOSE:
            // Closing a dialog from its caption is cancelling it.
            ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), HwndParam(ChildById(hwnd, IDCANCEL)));
            return 0;
        case WM_NEXTDLGCTL: {
            // lParam decides how wParam is read: as the handle of the control to focus, or as a
            // direction in which nonzero means back.
            HWND target = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd, ::GetFocus(), wParam != 0);
            if (target) DialogSetFocus(target);
            return 0;
        }
        default:
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        }
    }

    // May name a window nested in a child, such as the edit of a combo box. It can go stale, so
    // RestoreFocus checks it before use.
    HWND m_focusSave = nullptr;

private:
    LRESULT GetDefId(HWND hwnd) const {
        // An id set by DM_SETDEFID goes before the buttons' own styles; otherwise the first child
        // that reports itself as default is used. The high word tells a found id from the plain 0
        // for none.
        if (m_defId) return MAKELPARAM(m_defId, DC_HASDEFID);
        if (const std::vector<HWND>* children = ChildrenOf(hwnd)) {
            for (HWND c : *children) {
                if (DialogCode(c, nullptr) & DLGC_DEFPUSHBUTTON) return MAKELPARAM(IdOf(c), DC_HASDEFID);
            }
        }
        return 0;
    }

    void SetDefId(HWND hwnd, int id) {
        // The old default push button goes back to a plain one, the new one shows the default frame.
        const LRESULT old = GetDefId(hwnd);
        // The old default has to be found before m_defId changes, or GetDefId would already answer
        // with the new id and the old button would keep its frame.
        if (HIWORD(static_cast<std::uintptr_t>(old)) == DC_HASDEFID) {
            HWND button = ChildById(hwnd, LOWORD(static_cast<std::uintptr_t>(old)));
            if (button && (DialogCode(button, nullptr) & DLGC_DEFPUSHBUTTON))
                ::SendMessage(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        }
        m_defId = id;
        HWND button = ChildById(hwnd, id);
        // Only a button that calls itself a plain push button is restyled, so a check box given as
        // the default keeps its look.
        if (button && (DialogCode(button, nullptr) & DLGC_UNDEFPUSHBUTTON))
            ::SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }

    static void EraseBackground(HWND hwnd, CDC* dc) {
        if (!dc) return;
        CRect client;
        CWnd* wnd = CWnd::FromHandle(hwnd);
        wnd->GetClientRect(&client);
        // Colours are set before WM_CTLCOLORDLG goes out, so that a handler can replace them on
        // the same DC. If it returns no brush, the standard face colour fills the client area.
        dc->SetBkColor(kNcFace);
        dc->SetTextColor(RGB(0, 0, 0));
        auto brush = reinterpret_cast<HBRUSH>(
            ::SendMessage(hwnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), HwndParam(hwnd)));
        if (brush) {
            dc->FillRect(client, brush);
        } else {
            dc->FillSolidRect(client, kNcFace);
        }
    }

    void SaveFocus(HWND hwnd) {
        HWND focus = ::GetFocus();
        // If the focus is already elsewhere, the earlier saved control is kept.
        if (focus && DirectChild(hwnd, focus)) m_focusSave = focus;
    }

    void RestoreFocus(HWND hwnd) {
        HWND target = m_focusSave;
        // The saved control may have been destroyed, moved to another parent, hidden or disabled
        // in the meantime; the first tab stop then takes its place.
        if (!target || !::IsWindow(target) || !DirectChild(hwnd, target) || !IsLive(target))
            target = GetNextDlgTabItem(hwnd, nullptr, false);
        // With no control to focus, the dialog takes the focus itself. The test against the
        // current focus stops WM_SETFOCUS, which leads back here, from setting it again.
        if (target) {
            m_focusSave = target;
            ::SetFocus(target);
        } else if (::GetFocus() != hwnd) {
            ::SetFocus(hwnd);
        }
    }

    // 0 means that no default has been set by message.
    int m_defId = 0;
};

// Null for a window of another class, which the focus-save functions rely on to ignore it.
CDialogProc* DialogProcOf(HWND hwnd) { return dynamic_cast<CDialogProc*>(GetClassProc(hwnd)); }

// ---------------------------------------------------------------------------------------------
// Mnemonics

// The mnemonic letter of a control text ("&X" → 'X'; "&&" is a plain ampersand), upper-cased;
// 0 when there is none. Double-byte characters are stepped over whole.
int MnemonicOf(const CString& text) {
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        // The byte after a lead byte belongs to the same character, so it is skipped and not
        // examined on its own.
        if ((ch >= 0x81 && ch <= 0x9F) || (ch >= 0xE0 && ch <= 0xFC)) {
            ++i;
            continue;
        }
        // An ampersand at the very end marks nothing. "Save &As" gives 'A', while "R&&D" skips
        // both ampersands and gives 0.
        if (ch != '&' || i + 1 >= n) continue;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next == '&') {
            ++i;
            continue;
        }
        return (next >= 'a' && next <= 'z') ? next - 'a' + 'A' : next;
    }
    return 0;
}

bool HasPrefixText(HWND hwnd, UINT code) {
    // Statics drawn without prefixes, or showing pictures and frames, have no mnemonic.
    if ((code & DLGC_STATIC) && !(code & DLGC_BUTTON)) {
        const DWORD style = StyleOf(hwnd);
        if (style & SS_NOPREFIX) return false;
        const DWORD type = style & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
               type == SS_LEFTNOWORDWRAP;
    }
    return true;
}

// The control after a label or group box: where its mnemonic sends the focus.
HWND ControlAfterLabel(HWND dialog, HWND label) {
    const std::vector<HWND>* children = ChildrenOf(dialog);
    if (!children) return nullptr;
    bool after = false;
    for (HWND c : *children) {
        if (c == label) {
            after = true;
            continue;
        }
        // Hidden and disabled controls are passed over, as are further statics. For a label
        // followed by a hidden edit and a visible one, the visible edit is returned.
        if (!after || !IsLive(c)) continue;
        if (DialogCode(c, nullptr) & DLGC_STATIC) continue;
        return c;
    }
    return nullptr;
}

bool HandleMnemonic(HWND dialog, HWND focus, int letter) {
    const std::vector<HWND>* list = ChildrenOf(dialog);
    if (!list || letter == 0) return false;
    // A copy, because the messages sent below can run handlers that create or destroy children and
    // so change the original list.
    const std::vector<HWND> children = *list;
    const int count = static_cast<int>(children.size());
    HWND start = DirectChild(dialog, focus);
    int first = 0;
    for (int i = 0; i < count; ++i) {
        // With five children and the focus on index 2, first is 3 and the visiting order is 3, 4,
        // 0, 1, 2. When the focus is on no child, the search starts at 0.
        if (children[i] == start) first = i + 1;
    }
    // From the control after the focus round to it, so a repeated letter steps through its owners.
    for (int k = 0; k < count; ++k) {
        HWND c = children[(first + k) % count];
        if (!(StyleOf(c) & WS_VISIBLE)) continue;
        const UINT code = DialogCode(c, nullptr);
        if (!HasPrefixText(c, code)) continue;
        CString text;
        CWnd::FromHandle(c)->GetWindowText(text);
        if (MnemonicOf(text) != letter) continue;
        // A label takes no focus itself and passes it on. The key counts as used even when no
        // control follows to receive it.
        if (code & DLGC_STATIC) {
            if (HWND target = ControlAfterLabel(dialog, c)) DialogSetFocus(target);
            return true;
        }
        // Skipping a disabled control lets another one with the same letter further round still
        // answer.
        if (StyleOf(c) & WS_DISABLED) continue;
        // A push button is clicked without a focus move made here; check boxes and radio buttons
        // get the focus first and then the click; the rest get the focus alone.
        if (IsPushButton(code)) {
            ::SendMessage(c, BM_CLICK, 0, 0);
        } else {
            DialogSetFocus(c);
            if (code & DLGC_BUTTON) ::SendMessage(c, BM_CLICK, 0, 0);
        }
        return true;
    }
    return false;
}

int LetterOfKey(WPARAM key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<int>(key);
    // Characters arrive in lower case too, and MnemonicOf gives upper case: 'x' is 120, and 120 -
    // 97 + 65 is 88, 'X'.
    if (key >= 'a' && key <= 'z') return static_cast<int>(key - 'a' + 'A');
    return 0;
}

// Enter: the focused push button, else the default one, else IDOK.
void PressDefault(HWND dialog, HWND focus) {
    int id = IDOK;
    HWND control = nullptr;
    // Only a push button that is itself a direct child counts; one nested inside another control
    // leaves Enter to the default button.
    if (focus && focus != dialog && DirectChild(dialog, focus) == focus && IsPushButton(DialogCode(focus, nullptr))) {
        control = focus;
        id = IdOf(focus);
    } else {
        const LRESULT def = ::SendMessage(dialog, DM_GETDEFID, 0, 0);
        if (HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID) id = LOWORD(static_cast<std::uintptr_t>(def));
        // The control may be missing. The command is still sent, with a zero lParam, so a dialog
        // without an OK button reaches OnOK by Enter.
        control = ChildById(dialog, id);
    }
    // A disabled default button takes no Enter.
    if (control && (StyleOf(control) & WS_DISABLED)) return;
    ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), HwndParam(control));
}

void PressCancel(HWND dialog) {
    HWND control = ChildById(dialog, IDCANCEL);
    // As with Enter, a disabled Cancel button blocks the key, while a missing one does not.
    if (control && (StyleOf(control) & WS_DISABLED)) return;
    ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), HwndParam(control));
}

// Arrows inside a group: the next control of the group takes the focus, and a radio button is
// chosen as it gets there.
void MoveInGroup(HWND dialog, HWND focus, bool previous) {
    HWND target = GetNextDlgGroupItem(dialog, focus, previous);
    // The search returns the starting control when the group offers no other, and then nothing is
    // clicked.
    if (!target || target == DirectChild(dialog, focus)) return;
    DialogSetFocus(target);
    if (DialogCode(target, nullptr) & DLGC_RADIOBUTTON) ::SendMessage(target, BM_CLICK, 0, 0);
}

// Owns every font handed out by GetDialogFont. Being a static inside a function, it is built on
// first use.
std::map<std::pair<std::string, int>, std::unique_ptr<CFont>>& FontCache() {
    static std::map<std::pair<std::string, int>, std::unique_ptr<CFont>> fonts;
    return fonts;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Fonts and units

CFont* GetDialogFont(const char* faceName, int pointSize) {
    const std::string face = faceName ? faceName : kDefaultDialogFace;
    auto& slot = FontCache()[{face, pointSize}];
    if (!slot) {
        slot = std::make_unique<CFont>();
        // The size is given in tenths of a point, so 9 points become 90. Callers share the cached
        // font and must not delete it.
        slot->CreatePointFont(pointSize * 10, face.c_str());
    }
    return slot.get();
}

CSize GetDialogBaseUnits(CFont* font) {
    CDC dc;
    if (font) dc.SelectObject(font);
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const CSize extent = dc.GetTextExtent(kLetters, 52);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    // The average letter width, rounded to the nearest pixel. An extent of 312 gives 12 per letter
    // pair and (12 + 1) / 2 = 6; an extent of 338 gives 13, an average of 6.5, and (13 + 1) / 2 =
    // 7.
    return CSize((extent.cx / 26 + 1) / 2, tm.tmHeight);
}

namespace {
int MulDivRound(int value, int numerator, int denominator) {
    // The product is taken in 64 bits so that it cannot overflow. Halves round away from zero: 5 *
    // 6 / 4 is 7.5 and gives 8, and -5 gives -8.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}
} // namespace

void MapDialogRect(CSize baseUnits, CRect* rect) {
    if (!rect) return;
    // Horizontal units are quarters of the average letter width, vertical ones eighths of the
    // height. With base units of 6 by 13, x 50 becomes 75 and y 14 becomes 23, rounded from 22.75.
    rect->left = MulDivRound(rect->left, baseUnits.cx, 4);
    rect->right = MulDivRound(rect->right, baseUnits.cx, 4);
    rect->top = MulDivRound(rect->top, baseUnits.cy, 8);
    rect->bottom = MulDivRound(rect->bottom, baseUnits.cy, 8);
}

CRect DialogUnitsToPixels(CSize baseUnits, const DluRect& rect) {
    // The edges are converted, not the width, so controls that touch in dialog units also touch in
    // pixels. Equal widths may then differ by a pixel: with a base width of 6, units 0 to 1 map to
    // 0 to 2, but 1 to 2 map to 2 to 3.
    CRect r(rect.x, rect.y, rect.x + rect.cx, rect.y + rect.cy);
    MapDialogRect(baseUnits, &r);
    return r;
}

BOOL CreateDialogItems(HWND parent, const DialogTemplate& dialog, CFont* font) {
    // Must be the font that sized the dialog itself, or the controls would not fit its client
    // area.
    const CSize base = GetDialogBaseUnits(font);
    for (const DialogItem& item : dialog.items) {
        const CRect r = DialogUnitsToPixels(base, item.rect);
        HWND control =
            CreateWindowEx(item.exStyle, item.className, item.text ? item.text : "", item.style | WS_CHILD | WS_VISIBLE,
                           r.left, r.top, r.Width(), r.Height(), parent, item.id);
        // Controls made so far stay in place; CreateFromTemplate removes them by destroying the
        // whole window.
        if (!control) return FALSE;
        ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Navigation

HWND GetNextDlgTabItem(HWND dialog, HWND ctl, bool previous) {
    const std::vector<HWND>* children = ChildrenOf(dialog);
    if (!children || children->empty()) return nullptr;
    const int count = static_cast<int>(children->size());
    HWND from = DirectChild(dialog, ctl);
    int at = previous ? 0 : count - 1; // so that the first step lands on the first (last) control
    for (int i = 0; i < count; ++i) {
        if ((*children)[i] == from) at = i;
    }
    // Counting up to count brings the starting control last, so a sole tab stop is returned again.
    // Adding count * 2 keeps the backward index from going negative.
    for (int k = 1; k <= count; ++k) {
        const int i = previous ? (at - k + count * 2) % count : (at + k) % count;
        HWND c = (*children)[i];
        if (IsLive(c) && (StyleOf(c) & WS_TABSTOP)) return c;
    }
    return nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND ctl, bool previous) {
    const std::vector<HWND>* children = ChildrenOf(dialog);
    HWND from = DirectChild(dialog, ctl);
    if (!children || !from) return nullptr;
    const int count = static_cast<int>(children->size());
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if ((*children)[i] == from) at = i;
    }
    // The group runs from its WS_GROUP control to the one before the next WS_GROUP control.
    int first = at;
    // The start of the list also begins a group. With WS_GROUP on children 0 and 3, starting from
    // child 1 gives first 0, last 2 and size 3.
    while (first > 0 && !(StyleOf((*children)[first]) & WS_GROUP))
        --first;
    int last = at;
    while (last + 1 < count && !(StyleOf((*children)[last + 1]) & WS_GROUP))
        ++last;
    const int size = last - first + 1;
    // Wraps within the group and leaves out the start. In that example, going forward from child 1
    // tries 2 and then 0; if neither can take the focus, child 1 itself is returned.
    for (int k = 1; k < size; ++k) {
        const int offset = previous ? (at - first - k + size * 2) % size : (at - first + k) % size;
        HWND c = (*children)[first + offset];
        if (IsLive(c) && !(DialogCode(c, nullptr) & DLGC_STATIC)) return c;
    }
    return from;
}

void DialogSetFocus(HWND control) {
    if (!::IsWindow(control)) return;
    // Edits get their whole text selected, as is usual on arrival by keyboard, so typing replaces
    // it.
    if (DialogCode(control, nullptr) & DLGC_HASSETSEL) ::SendMessage(control, EM_SETSEL, 0, -1);
    ::SetFocus(control);
}

void SetDialogFocusSave(HWND dialog, HWND control) {
    if (CDialogProc* proc = DialogProcOf(dialog)) proc->m_focusSave = control;
}

HWND GetDialogFocusSave(HWND dialog) {
    CDialogProc* proc = DialogProcOf(dialog);
    return proc ? proc->m_focusSave : nullptr;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    CWindowManager* wm = Wm();
    if (!wm || !msg || !wm->IsWindow(dialog)) return FALSE;
    // A message for an edit inside a combo box is accepted, since the combo is a direct child; one
    // for a window outside this dialog is left to its owner.
    if (msg->hwnd != dialog && !DirectChild(dialog, msg->hwnd)) return FALSE;
    const UINT message = msg->message;
    if (message != WM_KEYDOWN && message != WM_CHAR && message != WM_SYSKEYDOWN && message != WM_SYSCHAR) return FALSE;

    // The code comes from the window that received the message, not from the direct child holding
    // it. The dialog itself claims no keys.
    const UINT code = msg->hwnd == dialog ? 0 : DialogCode(msg->hwnd, msg);
    if (code & DLGC_WANTMESSAGE) return FALSE;
    const WPARAM key = msg->wParam;

    if (message == WM_SYSKEYDOWN || message == WM_SYSCHAR) {
        // With Alt down, DLGC_WANTCHARS is not consulted, so mnemonics work from within an edit
        // too.
        return HandleMnemonic(dialog, msg->hwnd, LetterOfKey(key)) ? TRUE : FALSE;
    }
    if (message == WM_CHAR) {
        // The characters that the keys below type are theirs; so are mnemonics when the focus
        // control takes no characters.
        if (key == '\t') return (code & DLGC_WANTTAB) ? FALSE : TRUE;
        // Carriage return and Esc belong to the key presses handled below, so their characters are
        // swallowed here.
        if (key == '\r' || key == 0x1B) return TRUE;
        if (code & DLGC_WANTCHARS) return FALSE;
        return HandleMnemonic(dialog, msg->hwnd, LetterOfKey(key)) ? TRUE : FALSE;
    }

    switch (key) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB) return FALSE;
        // The high bit of the key state means that Shift is down, which reverses the direction.
        const bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (HWND next = GetNextDlgTabItem(dialog, msg->hwnd, back)) DialogSetFocus(next);
        return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return FALSE;
        // Left and Up both go back, Right and Down both go forward. With the focus on the dialog
        // itself there is no group to move in, yet the key is still consumed.
        if (msg->hwnd != dialog) MoveInGroup(dialog, msg->hwnd, key == VK_LEFT || key == VK_UP);
        return TRUE;
    case VK_RETURN:
        PressDefault(dialog, msg->hwnd);
        return TRUE;
    case VK_ESCAPE:
        PressCancel(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}

void RegisterDialogClass() {
    SystemClassInfo info;
    // The procedure object holds per-dialog state, so the factory makes a fresh one at each call.
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CDialogProc>()); };
    RegisterSystemClass(WC_DIALOG, info);
}

// ---------------------------------------------------------------------------------------------
// CWnd's helpers for children by id

void CWnd::SetDlgItemText(int id, const char* text) {
    if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so that a missing control yields an empty string and 0, not the caller's old
    // text.
    text.Empty();
    if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
    return text.GetLength();
}

int CWnd::GetDlgItemText(int id, char* buffer, int maxCount) const {
    CWnd* item = GetDlgItem(id);
    if (!item) {
        // Terminates the buffer when the control is missing, so the caller can read it either way.
        if (buffer && maxCount > 0) buffer[0] = '\0';
        return 0;
    }
    return item->GetWindowText(buffer, maxCount);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString text;
    if (isSigned) {
        // The same bits print differently: 0xFFFFFFFF is "-1" when signed and "4294967295" when
        // not.
        text.Format("%d", static_cast<int>(value));
    } else {
        text.Format("%u", value);
    }
    SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    // Stays FALSE on every failing path, which is how a caller tells a real 0 from no number.
    if (translated) *translated = FALSE;
    CWnd* item = GetDlgItem(id);
    if (!item) return 0;
    CString text;
    item->GetWindowText(text);
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    // In unsigned reading the minus is not consumed, so it fails the digit test that follows.
    if (*p == '-' && isSigned) {
        negative = true;
        ++p;
    } else if (*p == '+') {
        ++p;
    }
    if (*p < '0' || *p > '9') return 0;
    std::uint64_t magnitude = 0;
    // Reading stops at the first character that is not a digit and ignores the rest: "12abc" gives
    // 12, where DDX_Text would refuse it.
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
        // Leaving as soon as 32 bits are exceeded also keeps the 64-bit total from wrapping on
        // long input.
        if (magnitude > 0xFFFFFFFFull) return 0; // does not fit: not a number for us
    }
    if (isSigned) {
        // The negative side reaches one further: 2147483648 is accepted with a minus and refused
        // without.
        if (negative ? magnitude > 0x80000000ull : magnitude > 0x7FFFFFFFull) return 0;
        if (translated) *translated = TRUE;
        const std::int64_t value =
            negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        return static_cast<UINT>(static_cast<int>(value));
    }
    if (translated) *translated = TRUE;
    return static_cast<UINT>(magnitude);
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check); }

UINT CWnd::IsDlgButtonChecked(int id) const {
    CWnd* item = GetDlgItem(id);
    return item ? static_cast<UINT>(item->SendMessage(BM_GETCHECK)) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    // Ids in the group must be consecutive. A checkId outside the range unchecks all of them.
    for (int id = firstId; id <= lastId; ++id)
        SendDlgItemMessage(id, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id) {
        // The lowest checked id is returned; 0 means none, so 0 should not be used as a button id
        // here.
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
    }
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* item = GetDlgItem(id);
    // A missing control gives 0, the same as a control that answers 0.
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* ctl, BOOL previous) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, ctl ? ctl->m_hWnd : nullptr, previous != FALSE));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* ctl, BOOL previous) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, ctl ? ctl->m_hWnd : nullptr, previous != FALSE));
}
