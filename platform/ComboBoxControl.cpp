// The combo box class ("ComboBox"), drop-down list form. The box draws its selection field and
// drop button and keeps the focus; the items live in its drop-down list (ListBoxControl.cpp), a
// hidden top-level popup owned by the box's top-level window, shown below or above the box.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/ClassProc.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/DropDownList.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"
#include "platform/StandardControls.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

namespace {

constexpr int kEdge = 2;     // the sunken edge the box draws round itself
constexpr int kFieldGap = 1; // between that edge and the selection field
constexpr int kButtonWidth = kMetricScrollBar;
constexpr int kListBorder = 1; // the drop-down list's WS_BORDER
// A plain field is a text line with a pixel above and below.
constexpr int kFieldPadding = 2;
constexpr int kTextMargin = 2;
constexpr int kMaxItemHeight = 255;
constexpr UINT kVkF4 = 0x73;
constexpr COLORREF kSelectionFace = kNcActiveCaption;
constexpr COLORREF kSelectionText = kNcActiveCaptionText;
constexpr COLORREF kDisabledText = kNcShadow;

CWindowManager* Wm() { return CWindowManager::Current(); }

CPoint PointFromParam(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

class CComboBoxProc : public CClassProc {
public:
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_NCCREATE:
            return OnNcCreate(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
        case WM_CREATE:
            return OnCreate(reinterpret_cast<const CREATESTRUCT*>(lParam));
        case WM_DESTROY:
            if (m_list) ::DestroyWindow(m_list);
            m_list = nullptr;
            m_dropped = false;
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_SIZE:
            OnSize();
            return 0;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return TRUE; // painting covers the whole box
        case WM_SHOWWINDOW:
            if (!wParam) CloseUp(false);
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_ENABLE:
            if (!wParam) CloseUp(false);
            if (::IsWindow(hwnd)) ::InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETFONT:
            SystemDefWindowProc(hwnd, message, wParam, 0);
            if (m_list) ::SendMessage(m_list, WM_SETFONT, wParam, FALSE);
            if (!OwnerDraw()) {
                m_fieldHeight = FontHeight() + kFieldPadding;
                Resize();
            }
            if (lParam) ::InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETDLGCODE:
            // While the list is down, Enter and Esc close it instead of the dialog.
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (m_dropped ? static_cast<UINT>(DLGC_WANTMESSAGE) : 0u);
        case WM_SETFOCUS:
            m_focused = true;
            ::InvalidateRect(hwnd, nullptr, FALSE);
            Notify(CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            CloseUp(false);
            if (!::IsWindow(hwnd)) return 0;
            m_focused = false;
            ::InvalidateRect(hwnd, nullptr, FALSE);
            Notify(CBN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnButtonDown();
            return 0;
        case WM_MOUSEMOVE:
            if (m_pressTracking && m_dropped) ForwardToList(WM_MOUSEMOVE, wParam, PointFromParam(lParam));
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp(PointFromParam(lParam));
            return 0;
        case WM_CAPTURECHANGED:
            if (m_pressTracking) {
                m_pressTracking = false;
                CloseUp(false);
            }
            return 0;
        case WM_MOUSEWHEEL:
            OnWheel(wParam, lParam);
            return 0;
        case WM_KEYDOWN:
            if (OnKeyDown(static_cast<UINT>(wParam))) return 0;
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_SYSKEYDOWN:
            // Alt+Down and Alt+Up open and close the list.
            if (wParam == VK_DOWN || wParam == VK_UP) {
                Toggle();
                return 0;
            }
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_CHAR:
            if (m_list) ::SendMessage(m_list, DLM_CHAR, wParam, 0);
            return 0;

        case CB_ADDSTRING:
            return ChangeList(LB_ADDSTRING, wParam, lParam);
        case CB_INSERTSTRING:
            return ChangeList(LB_INSERTSTRING, wParam, lParam);
        case CB_DELETESTRING:
            return ChangeList(LB_DELETESTRING, wParam, lParam);
        case CB_RESETCONTENT:
            ChangeList(LB_RESETCONTENT, 0, 0);
            return CB_OKAY;
        case CB_SETCURSEL:
            return ChangeList(LB_SETCURSEL, wParam, lParam);
        case CB_SELECTSTRING:
            return ChangeList(LB_SELECTSTRING, wParam, lParam);
        case CB_SETITEMDATA:
            return ChangeList(LB_SETITEMDATA, wParam, lParam);
        case CB_GETCOUNT:
            return AskList(LB_GETCOUNT, wParam, lParam);
        case CB_GETCURSEL:
            return AskList(LB_GETCURSEL, wParam, lParam);
        case CB_GETLBTEXT:
            return AskList(LB_GETTEXT, wParam, lParam);
        case CB_GETLBTEXTLEN:
            return AskList(LB_GETTEXTLEN, wParam, lParam);
        case CB_FINDSTRING:
            return AskList(LB_FINDSTRING, wParam, lParam);
        case CB_FINDSTRINGEXACT:
            return AskList(LB_FINDSTRINGEXACT, wParam, lParam);
        case CB_GETITEMDATA:
            return AskList(LB_GETITEMDATA, wParam, lParam);
        case CB_SETITEMHEIGHT:
            return SetItemHeight(static_cast<int>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)));
        case CB_GETITEMHEIGHT:
            return static_cast<int>(wParam) == -1 ? m_fieldHeight : AskList(LB_GETITEMHEIGHT, wParam, 0);
        case CB_SHOWDROPDOWN:
            if (wParam) {
                DropDown(false);
            } else {
                CloseUp(false);
            }
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return m_dropped ? TRUE : FALSE;
        case CB_GETDROPPEDCONTROLRECT:
            if (auto* rect = reinterpret_cast<CRect*>(lParam)) {
                *rect = BoxRect();
                rect->right = rect->left + DroppedWidth();
                rect->bottom = rect->top + m_dropHeight;
            }
            return TRUE;
        case CB_SETDROPPEDWIDTH:
            m_droppedWidth = static_cast<int>(wParam);
            return DroppedWidth();
        case CB_GETDROPPEDWIDTH:
            return DroppedWidth();

        case DLM_SELCHANGED:
            ::InvalidateRect(hwnd, nullptr, FALSE);
            Notify(CBN_SELCHANGE);
            return 0;
        case DLM_END:
            CloseUp(wParam != 0);
            return 0;
        default:
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        }
    }

private:
    bool OwnerDraw() const { return (m_style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }
    HWND Parent() const { return Wm() ? Wm()->GetParent(m_hwnd) : nullptr; }
    int Id() const {
        const CWindowManager::Window* w = Wm() ? Wm()->Find(m_hwnd) : nullptr;
        return w ? w->id : 0;
    }
    CRect BoxRect() const { return Wm() ? Wm()->GetWindowRectScreen(m_hwnd) : CRect(); }
    int ClosedHeight() const { return m_fieldHeight + 2 * (kEdge + kFieldGap); }
    int DroppedWidth() const { return std::max(m_droppedWidth, BoxRect().Width()); }
    // The control's font, else the GUI font, as every control draws without one.
    CFont* Font() const {
        auto* font = reinterpret_cast<CFont*>(SystemDefWindowProc(m_hwnd, WM_GETFONT, 0, 0));
        return font ? font : static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT));
    }
    int FontHeight() const {
        CDC dc;
        if (CFont* font = Font()) dc.SelectObject(font);
        TEXTMETRIC metrics;
        dc.GetTextMetrics(&metrics);
        return std::max(1, static_cast<int>(metrics.tmHeight));
    }

    LRESULT AskList(UINT message, WPARAM wParam, LPARAM lParam) const {
        return m_list ? ::SendMessage(m_list, message, wParam, lParam) : CB_ERR;
    }
    // Whatever changes the items may change what the field shows.
    LRESULT ChangeList(UINT message, WPARAM wParam, LPARAM lParam) {
        const HWND hwnd = m_hwnd;
        const LRESULT result = AskList(message, wParam, lParam);
        if (::IsWindow(hwnd)) ::InvalidateRect(hwnd, nullptr, FALSE);
        return result;
    }

    void Notify(int code) const {
        if (HWND parent = Parent()) {
            ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(Id(), code), reinterpret_cast<LPARAM>(m_hwnd));
        }
    }

    // ---- geometry (client coordinates: the box has no frame of its own)
    CRect Client() const {
        if (!Wm()) return CRect();
        const CRect screen = Wm()->GetClientRectScreen(m_hwnd);
        return CRect(0, 0, screen.Width(), screen.Height());
    }
    CRect Inner() const {
        CRect rect = Client();
        rect.DeflateRect(kEdge, kEdge);
        return rect;
    }
    CRect ButtonRect() const {
        CRect rect = Inner();
        rect.left = std::max(rect.left, rect.right - kButtonWidth);
        return rect;
    }
    CRect FieldRect() const {
        CRect rect = Inner();
        rect.right = ButtonRect().left;
        rect.DeflateRect(kFieldGap, kFieldGap);
        return rect;
    }

    // ---- creation and size
    LRESULT OnNcCreate(HWND hwnd, const CREATESTRUCT* cs) {
        m_hwnd = hwnd;
        if (cs) m_style = static_cast<DWORD>(cs->style);
        // A scroll bar in the style is the drop-down list's, not the box's.
        const CWindowManager::Window* w = Wm() ? Wm()->Find(hwnd) : nullptr;
        if (w && (w->style & (WS_VSCROLL | WS_HSCROLL))) {
            Wm()->SetStyle(hwnd, w->style & ~(WS_VSCROLL | WS_HSCROLL), w->exStyle);
        }
        return SystemDefWindowProc(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(cs));
    }

    LRESULT OnCreate(const CREATESTRUCT* cs) {
        const HWND hwnd = m_hwnd;
        m_dropHeight = cs ? cs->cy : 0;
        DWORD listStyle = WS_POPUP | WS_BORDER | LBS_NOINTEGRALHEIGHT; // the box sizes it in whole rows
        if (m_style & WS_VSCROLL) listStyle |= WS_VSCROLL;
        if (m_style & CBS_OWNERDRAWFIXED) listStyle |= LBS_OWNERDRAWFIXED;
        if (m_style & CBS_OWNERDRAWVARIABLE) listStyle |= LBS_OWNERDRAWVARIABLE;
        if (m_style & CBS_HASSTRINGS) listStyle |= LBS_HASSTRINGS;
        if (m_style & CBS_SORT) listStyle |= LBS_SORT;
        if (m_style & CBS_DISABLENOSCROLL) listStyle |= LBS_DISABLENOSCROLL;
        const int width = cs ? cs->cx : 0;
        m_list = ::CreateWindowEx(0, WC_COMBOLBOX, "", listStyle, 0, 0, width, std::max(m_dropHeight, 1), hwnd, 0);
        if (!m_list || !::IsWindow(hwnd)) return -1;
        ::SendMessage(m_list, DLM_ATTACH, reinterpret_cast<WPARAM>(hwnd), 0);
        if (OwnerDraw()) {
            m_fieldHeight = Measure(-1);
            if (!::IsWindow(hwnd)) return -1;
            if (!(m_style & CBS_OWNERDRAWVARIABLE)) {
                const int itemHeight = Measure(0);
                if (!::IsWindow(hwnd)) return -1;
                ::SendMessage(m_list, LB_SETITEMHEIGHT, 0, MAKELPARAM(itemHeight, 0));
            }
        } else {
            m_fieldHeight = FontHeight() + kFieldPadding;
        }
        m_created = true;
        Resize();
        return 0;
    }

    int Measure(int itemId) const {
        MEASUREITEMSTRUCT measure;
        measure.CtlType = ODT_COMBOBOX;
        measure.CtlID = static_cast<UINT>(Id());
        measure.itemID = static_cast<UINT>(itemId);
        measure.itemWidth = static_cast<UINT>(BoxRect().Width());
        measure.itemHeight = static_cast<UINT>(FontHeight() + (itemId == -1 ? kFieldPadding : 0));
        if (HWND parent = Parent()) {
            ::SendMessage(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
        }
        return std::clamp(static_cast<int>(measure.itemHeight), 1, kMaxItemHeight);
    }

    // The box keeps the height of its field; any other height it is given is the dropped height.
    void OnSize() {
        if (!m_created || m_sizing) return;
        const CRect box = BoxRect();
        if (box.Height() != ClosedHeight()) {
            m_dropHeight = box.Height();
            Resize();
        }
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
    }

    void Resize() {
        if (!m_created || !Wm()) return;
        const CRect box = BoxRect();
        m_sizing = true;
        Wm()->SetWindowPos(m_hwnd, nullptr, 0, 0, box.Width(), ClosedHeight(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_sizing = false;
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
    }

    int SetItemHeight(int index, int height) {
        if (height <= 0 || height > kMaxItemHeight) return CB_ERR;
        if (index != -1) return static_cast<int>(AskList(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), height));
        m_fieldHeight = height;
        Resize();
        return CB_OKAY;
    }

    // ---- drawing
    void Paint() {
        const HWND hwnd = m_hwnd;
        CPaintDC dc(CWnd::FromHandle(hwnd));
        if (!dc.IsAttached()) return;
        if (CFont* font = Font()) dc.SelectObject(font);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetBkColor(RGB(255, 255, 255));
        const HWND parent = Parent();
        const LRESULT answer = parent ? ::SendMessage(parent, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(&dc),
                                                      reinterpret_cast<LPARAM>(hwnd))
                                      : 0;
        if (!::IsWindow(hwnd)) return;
        CBrush* brush = answer ? reinterpret_cast<CBrush*>(answer) : static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
        const COLORREF textColour = dc.GetTextColor();

        CRect inner = Client();
        DrawClientEdge(dc, inner);
        const CRect button = ButtonRect();
        const CRect field = FieldRect();
        CRect well = inner;
        well.right = button.left;
        dc.FillRect(well, brush);

        const bool enabled = ::IsWindowEnabled(hwnd) != FALSE;
        const bool highlight = m_focused && !m_dropped;
        const int cur = static_cast<int>(AskList(LB_GETCURSEL, 0, 0));
        if (OwnerDraw() && cur >= 0) {
            DRAWITEMSTRUCT draw;
            draw.CtlType = ODT_COMBOBOX;
            draw.CtlID = static_cast<UINT>(Id());
            draw.itemID = static_cast<UINT>(cur);
            draw.itemAction = ODA_DRAWENTIRE;
            draw.itemState = ODS_COMBOBOXEDIT;
            if (highlight) draw.itemState |= ODS_SELECTED | ODS_FOCUS;
            if (!enabled) draw.itemState |= ODS_DISABLED;
            draw.hwndItem = hwnd;
            draw.hDC = &dc;
            draw.rcItem = field;
            draw.itemData = static_cast<std::uintptr_t>(AskList(LB_GETITEMDATA, static_cast<WPARAM>(cur), 0));
            const int saved = dc.SaveDC();
            ::SendMessage(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
            dc.RestoreDC(saved);
            if (!::IsWindow(hwnd)) return;
        } else if (!OwnerDraw()) {
            if (highlight) dc.FillSolidRect(field, kSelectionFace);
            if (cur >= 0) {
                dc.SetBkMode(TRANSPARENT);
                dc.SetTextColor(!enabled ? kDisabledText : highlight ? kSelectionText : textColour);
                CRect text = field;
                text.left += kTextMargin;
                dc.DrawText(ItemText(cur), &text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
            }
            if (highlight) dc.DrawFocusRect(field);
        } else if (highlight) {
            // An owner-drawn box without a selection has no item to hand its owner.
            dc.DrawFocusRect(field);
        }
        DrawDropButton(dc, button, m_pressTracking, enabled);
    }

    CString ItemText(int index) const {
        const int length = static_cast<int>(AskList(LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
        if (length < 0) return CString();
        std::vector<char> buffer(static_cast<size_t>(std::max(length, static_cast<int>(sizeof(std::uintptr_t)))) + 1);
        const int got =
            static_cast<int>(AskList(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data())));
        return CString(buffer.data(), std::max(got, 0));
    }

    static void DrawDropButton(CDC& dc, const CRect& button, bool pressed, bool enabled) {
        CRect face = button;
        if (pressed) {
            dc.FillSolidRect(face, kNcShadow);
            face.DeflateRect(1, 1);
        } else {
            DrawWindowEdge(dc, face);
        }
        dc.FillSolidRect(face, kNcFace);
        // A small black triangle pointing down, nudged with the pressed face.
        const int shift = pressed ? 1 : 0;
        const CPoint centre = button.CenterPoint();
        const COLORREF colour = enabled ? kNcArrow : kNcShadow;
        for (int row = 0; row < 4; ++row) {
            dc.FillSolidRect(centre.x - 3 + row + shift, centre.y - 2 + row + shift, 7 - 2 * row, 1, colour);
        }
    }

    // ---- the drop-down list
    CRect ListPlacement() const {
        const CRect box = BoxRect();
        const int width = DroppedWidth();
        const int count = static_cast<int>(AskList(LB_GETCOUNT, 0, 0));
        const int available = std::max(m_dropHeight - box.Height() - 2 * kListBorder, 0);
        int content = 0;
        if (m_style & CBS_OWNERDRAWVARIABLE) {
            for (int k = 0; k < count; ++k) {
                const int height = static_cast<int>(AskList(LB_GETITEMHEIGHT, static_cast<WPARAM>(k), 0));
                if (content > 0 && content + height > available) break;
                content += height;
            }
            if (count == 0) content = m_fieldHeight;
        } else {
            // Fewer rows when there are fewer items; whole rows unless the box says otherwise.
            const int itemHeight = std::max(static_cast<int>(AskList(LB_GETITEMHEIGHT, 0, 0)), 1);
            content = std::max(count, 1) * itemHeight;
            if (content > available) {
                content = (m_style & CBS_NOINTEGRALHEIGHT) ? std::max(available, itemHeight)
                                                           : std::max(available / itemHeight, 1) * itemHeight;
            }
        }
        const int height = content + 2 * kListBorder;
        const CRect bounds = Wm()->VisibleRect();
        int y = box.bottom;
        if (y + height > bounds.bottom && box.top - height >= bounds.top) y = box.top - height;
        int x = box.left;
        if (x + width > bounds.right) x = std::max(bounds.left, bounds.right - width);
        return CRect(x, y, x + width, y + height);
    }

    // byMouse: the button is held on the box, which keeps the capture until it is released.
    void DropDown(bool byMouse) {
        if (m_dropped || !m_list || !::IsWindow(m_list) || !Wm()) return;
        const HWND hwnd = m_hwnd;
        const HWND list = m_list;
        Notify(CBN_DROPDOWN); // the parent may fill the list now
        if (!::IsWindow(hwnd) || !::IsWindow(list) || m_dropped) return;
        const CRect place = ListPlacement();
        Wm()->SetWindowPos(list, HWND_TOP, place.left, place.top, place.Width(), place.Height(), SWP_NOACTIVATE);
        ::SendMessage(list, DLM_SHOW, 0, 0);
        Wm()->ShowWindow(list, SW_SHOWNA);
        m_dropped = true;
        ::InvalidateRect(hwnd, nullptr, FALSE);
        m_pressTracking = byMouse;
        Wm()->SetCapture(byMouse ? hwnd : list);
    }

    void CloseUp(bool chosen) {
        if (!m_dropped) return;
        const HWND hwnd = m_hwnd;
        const HWND list = m_list;
        m_dropped = false;
        m_pressTracking = false;
        const LRESULT before = ::SendMessage(list, LB_GETCURSEL, 0, 0);
        ::SendMessage(list, DLM_HIDE, chosen ? TRUE : FALSE, 0);
        if (Wm()) {
            Wm()->ShowWindow(list, SW_HIDE);
            const HWND capture = Wm()->GetCapture();
            if (capture && (capture == list || capture == hwnd)) Wm()->ReleaseCapture();
        }
        if (!::IsWindow(hwnd)) return;
        const LRESULT after = ::SendMessage(list, LB_GETCURSEL, 0, 0);
        ::InvalidateRect(hwnd, nullptr, FALSE);
        Notify(chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
        if (!::IsWindow(hwnd)) return;
        Notify(CBN_CLOSEUP);
        if (!::IsWindow(hwnd)) return;
        if (chosen && after != before) Notify(CBN_SELCHANGE);
    }

    void Toggle() {
        if (m_dropped) {
            CloseUp(true);
        } else {
            DropDown(false);
        }
    }

    // ---- mouse
    CPoint ToList(CPoint pt) const {
        if (!Wm()) return pt;
        const CPoint from = Wm()->ClientOrigin(m_hwnd);
        const CPoint to = Wm()->ClientOrigin(m_list);
        return CPoint(pt.x + from.x - to.x, pt.y + from.y - to.y);
    }
    void ForwardToList(UINT message, WPARAM keys, CPoint pt) const {
        const CPoint at = ToList(pt);
        ::SendMessage(m_list, message, keys, MAKELPARAM(at.x, at.y));
    }

    void OnButtonDown() {
        const HWND hwnd = m_hwnd;
        if (::GetFocus() != hwnd) {
            ::SetFocus(hwnd);
            if (!::IsWindow(hwnd)) return;
        }
        if (m_dropped) {
            CloseUp(false);
            return;
        }
        DropDown(true);
    }

    void OnButtonUp(CPoint pt) {
        if (!m_pressTracking) return;
        m_pressTracking = false;
        ::InvalidateRect(m_hwnd, nullptr, FALSE);
        if (!m_dropped || !Wm()) {
            if (Wm() && Wm()->GetCapture() == m_hwnd) Wm()->ReleaseCapture();
            return;
        }
        // Pressed on the box and released on an item: that is the choice.
        const CPoint at = ToList(pt);
        if (::SendMessage(m_list, DLM_HITTEST, 0, MAKELPARAM(at.x, at.y)) >= 0) {
            ForwardToList(WM_LBUTTONUP, 0, pt);
            return;
        }
        // Released anywhere else: the list stays down and takes the mouse over.
        Wm()->SetCapture(m_list);
    }

    void OnWheel(WPARAM wParam, LPARAM lParam) {
        if (m_dropped) {
            ::SendMessage(m_list, WM_MOUSEWHEEL, wParam, lParam);
            return;
        }
        // A closed box steps through its items, one a notch.
        m_wheel += GET_WHEEL_DELTA_WPARAM(wParam);
        const int notches = m_wheel / WHEEL_DELTA;
        m_wheel -= notches * WHEEL_DELTA;
        const HWND hwnd = m_hwnd;
        for (int n = 0; n < std::abs(notches) && ::IsWindow(hwnd); ++n) {
            ::SendMessage(m_list, DLM_KEY, notches > 0 ? VK_UP : VK_DOWN, 0);
        }
    }

    // ---- keys: the list steps while closed (reporting each change) and highlights while down
    bool OnKeyDown(UINT vk) {
        switch (vk) {
        case kVkF4:
            Toggle();
            return true;
        case VK_RETURN:
        case VK_ESCAPE:
            if (!m_dropped) return false;
            CloseUp(vk == VK_RETURN);
            return true;
        default:
            return m_list && ::SendMessage(m_list, DLM_KEY, vk, 0) != 0;
        }
    }

    HWND m_hwnd = nullptr;
    HWND m_list = nullptr;
    DWORD m_style = 0;
    int m_fieldHeight = 1;
    int m_dropHeight = 0; // the box and its dropped list together
    int m_droppedWidth = 0;
    bool m_created = false;
    bool m_sizing = false;
    bool m_dropped = false;
    bool m_focused = false;
    bool m_pressTracking = false;
    int m_wheel = 0;
};

} // namespace

void RegisterComboBoxClass() {
    SystemClassInfo info;
    info.classStyle = CS_DBLCLKS;
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CComboBoxProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CComboBox>()); };
    RegisterSystemClass(WC_COMBOBOX, info);
}

// ---------------------------------------------------------------------------------------------
// CComboBox

BOOL CComboBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_COMBOBOX, nullptr, style, rect, parent, id);
}

LRESULT CComboBox::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

int CComboBox::GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
int CComboBox::SetCurSel(int index) { return static_cast<int>(Send(CB_SETCURSEL, static_cast<WPARAM>(index))); }

int CComboBox::AddString(const char* text) {
    return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
int CComboBox::InsertString(int index, const char* text) {
    return static_cast<int>(Send(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::DeleteString(UINT index) { return static_cast<int>(Send(CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { Send(CB_RESETCONTENT); }

int CComboBox::GetLBText(int index, char* buffer) const {
    return static_cast<int>(Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}
void CComboBox::GetLBText(int index, CString& text) const {
    const int length = GetLBTextLen(index);
    if (length < 0) {
        text.Empty();
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(std::max(length, static_cast<int>(sizeof(std::uintptr_t)))) + 1);
    const int got = GetLBText(index, buffer.data());
    text = CString(buffer.data(), std::max(got, 0));
}
int CComboBox::GetLBTextLen(int index) const {
    return static_cast<int>(Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}
int CComboBox::FindString(int startAfter, const char* text) const {
    return static_cast<int>(Send(CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::FindStringExact(int startAfter, const char* text) const {
    return static_cast<int>(Send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::SelectString(int startAfter, const char* text) {
    return static_cast<int>(Send(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(Send(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(Send(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
void* CComboBox::GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
int CComboBox::SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }

int CComboBox::GetItemHeight(int index) const {
    return static_cast<int>(Send(CB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}
int CComboBox::SetItemHeight(int index, UINT height) {
    return static_cast<int>(
        Send(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(static_cast<int>(height), 0)));
}

void CComboBox::ShowDropDown(BOOL show) { Send(CB_SHOWDROPDOWN, show ? TRUE : FALSE); }
BOOL CComboBox::GetDroppedState() const { return Send(CB_GETDROPPEDSTATE) ? TRUE : FALSE; }
void CComboBox::GetDroppedControlRect(CRect* rect) const {
    Send(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(rect));
}
int CComboBox::GetDroppedWidth() const { return static_cast<int>(Send(CB_GETDROPPEDWIDTH)); }
int CComboBox::SetDroppedWidth(UINT width) { return static_cast<int>(Send(CB_SETDROPPEDWIDTH, width)); }
