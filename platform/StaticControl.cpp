// The "Static" class: labels, pictures (icons and bitmaps), rectangles and frames.
#include <memory>

#include "platform/ClassProc.h"
#include "platform/ControlDefs.h"
#include "platform/ControlPaint.h"
#include "platform/NonClientPainter.h"
#include "platform/PaintDC.h"
#include "platform/StandardControls.h"
#include "platform/Static.h"
#include "platform/WindowManager.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {

// Answers 0 when there is no window manager or the window is unknown, which reads as a
// left-aligned label without SS_NOTIFY.
DWORD StyleOf(HWND hwnd) {
    CWindowManager* wm = CWindowManager::Current();
    const CWindowManager::Window* w = wm ? wm->Find(hwnd) : nullptr;
    return w ? w->style : 0;
}

bool IsTextType(DWORD type) {
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
}

bool IsImageType(DWORD type) { return type == SS_ICON || type == SS_BITMAP; }

// Holds the picture of a single window, so windows must not share an object; the factory in
// RegisterStaticClass makes a new one on each call. The style is not stored but read again for
// each message, so a changed style counts from the next message on.
class CStaticProc : public CClassProc {
public:
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        const DWORD style = StyleOf(hwnd);
        const DWORD type = style & SS_TYPEMASK;
        switch (message) {
        case WM_CREATE:
            if (IsImageType(type)) {
                // A template names its picture "#id".
                const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
                // When nothing is found the control keeps its size and paints only its background.
                if (HICON image = FindIconResource(ResourceIdFromName(cs ? cs->lpszName : nullptr)))
                    SetImage(hwnd, image);
            }
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        // HTTRANSPARENT passes the mouse on to the window beneath, so clicks on a label without
        // SS_NOTIFY reach what lies under it.
        case WM_NCHITTEST:
            // A plain label is not there for the mouse.
            if (!(style & SS_NOTIFY)) return HTTRANSPARENT;
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        case WM_LBUTTONDOWN:
            if (style & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (style & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        // Claims the erasing as done, because Paint fills the background itself for text and
        // pictures; erasing here as well would only flicker.
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT:
            Paint(hwnd, style);
            return 0;
        // Both change what Paint shows, the greyed state or the text, so the default handling is
        // followed by a repaint.
        case WM_ENABLE:
        case WM_SETTEXT:
            return DefProcAndRepaint(hwnd, message, wParam, lParam);
        case STM_SETICON:
            // The icon message carries its picture in wParam, the image message in lParam. Both
            // store it in m_image, so either getter returns what either setter stored.
            return reinterpret_cast<LRESULT>(SetImage(hwnd, reinterpret_cast<HICON>(wParam)));
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(m_image);
        case STM_SETIMAGE:
            return reinterpret_cast<LRESULT>(SetImage(hwnd, reinterpret_cast<CBitmap*>(lParam)));
        case STM_GETIMAGE:
            return reinterpret_cast<LRESULT>(m_image);
        default:
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        }
    }

private:
    // Stores the pointer without taking ownership: the caller gets the old picture back and must
    // keep the new one alive while it is shown. Null removes the picture and leaves the window's
    // size alone.
    CBitmap* SetImage(HWND hwnd, CBitmap* image) {
        CBitmap* old = m_image;
        m_image = image;
        const DWORD style = StyleOf(hwnd);
        // A picture control takes the picture's size, unless it centres the picture in itself.
        if (image && IsImageType(style & SS_TYPEMASK) && !(style & SS_CENTERIMAGE)) {
            const CSize size = image->GetSize();
            // A 32 by 32 picture makes the window 32 by 32, whatever size it was created with. The
            // flags keep position, stacking and activation as they were, so the zeros and the null
            // are ignored.
            CWnd::FromHandle(hwnd)->SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, size.cx, size.cy,
                                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return old;
    }

    void Paint(HWND hwnd, DWORD style) {
        CWnd* wnd = CWnd::FromHandle(hwnd);
        // Constructed before any branch, because it is the paint DC that validates the window; a
        // path without it would get WM_PAINT again and again.
        CPaintDC dc(wnd);
        CRect client;
        wnd->GetClientRect(&client);
        const DWORD type = style & SS_TYPEMASK;
        const bool enabled = !(style & WS_DISABLED);
        if (type == SS_OWNERDRAW) {
            DRAWITEMSTRUCT item;
            item.CtlType = ODT_STATIC;
            item.CtlID = static_cast<UINT>(wnd->GetDlgCtrlID());
            item.itemAction = ODA_DRAWENTIRE;
            item.itemState = enabled ? 0u : UINT{ODS_DISABLED};
            item.hwndItem = hwnd;
            item.hDC = &dc;
            item.rcItem = client;
            // The parent does all the drawing. SendMessage returns only when it has finished, so
            // the local item and dc can be passed by address. Without a parent nothing is drawn.
            CWindowManager* wm = CWindowManager::Current();
            if (HWND parent = wm ? wm->GetParent(hwnd) : nullptr)
                ::SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
            return;
        }
        if (IsTextType(type)) {
            const HBRUSH brush = PrepareControlDC(hwnd, dc, WM_CTLCOLORSTATIC, kNcFace);
            // The background colour is read after PrepareControlDC, so a colour set on the dc
            // there is the one used.
            FillBackground(dc, client, brush, dc.GetBkColor());
            UINT format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
            if (type == SS_SIMPLE) {
                format |= DT_SINGLELINE;
            } else if (type != SS_LEFTNOWORDWRAP) {
                // SS_LEFTNOWORDWRAP gets neither flag: its text breaks at line ends but is not
                // wrapped to the width.
                format |= DT_WORDBREAK;
            }
            // DT_VCENTER works only together with DT_SINGLELINE, so centring gives up word
            // wrapping.
            if (style & SS_CENTERIMAGE)
                format = (format & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE | DT_VCENTER;
            if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
            DrawControlText(dc, ControlText(hwnd), client, format, enabled);
            return;
        }
        if (IsImageType(type)) {
            const HBRUSH brush = PrepareControlDC(hwnd, dc, WM_CTLCOLORSTATIC, kNcFace);
            FillBackground(dc, client, brush, dc.GetBkColor());
            // Checked after the fill, so a removed picture is wiped from the window.
            if (!m_image || !m_image->GetSafeHandle()) return;
            const CSize size = m_image->GetSize();
            CPoint at(0, 0);
            // A 32 by 32 picture in a 100 by 40 client lands at (34, 4). One larger than the
            // client gets a negative offset and is cropped on both sides.
            if (style & SS_CENTERIMAGE) at = CPoint((client.Width() - size.cx) / 2, (client.Height() - size.cy) / 2);
            CDC memory;
            memory.CreateCompatibleDC(&dc);
            CBitmap* old = memory.SelectObject(m_image);
            dc.BitBlt(at.x, at.y, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
            // The picture has to leave the memory DC before that is destroyed: a bitmap can be
            // selected into only one DC at a time, and others may use this one.
            memory.SelectObject(old);
            return;
        }
        PaintShape(dc, client, type);
    }

    static void PaintShape(CDC& dc, CRect rect, DWORD type) {
        switch (type) {
        case SS_BLACKRECT:
            dc.FillSolidRect(rect, kNcDarkShadow);
            break;
        case SS_GRAYRECT:
            dc.FillSolidRect(rect, kNcShadow);
            break;
        case SS_WHITERECT:
            dc.FillSolidRect(rect, kNcHighlight);
            break;
        case SS_BLACKFRAME:
            Draw3dFrame(dc, rect, kNcDarkShadow, kNcDarkShadow);
            break;
        case SS_GRAYFRAME:
            Draw3dFrame(dc, rect, kNcShadow, kNcShadow);
            break;
        case SS_WHITEFRAME:
            Draw3dFrame(dc, rect, kNcHighlight, kNcHighlight);
            break;
        case SS_ETCHEDHORZ:
            // A dark line directly above a light one looks like a groove. The rest of the client
            // is left unpainted.
            dc.FillSolidRect(rect.left, rect.top, rect.Width(), 1, kNcShadow);
            dc.FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, kNcHighlight);
            break;
        case SS_ETCHEDVERT:
            dc.FillSolidRect(rect.left, rect.top, 1, rect.Height(), kNcShadow);
            dc.FillSolidRect(rect.left + 1, rect.top, 1, rect.Height(), kNcHighlight);
            break;
        case SS_ETCHEDFRAME: {
            // Shadow outside, highlight inside: a groove.
            Draw3dFrame(dc, rect, kNcShadow, kNcHighlight);
            Draw3dFrame(dc, rect, kNcHighlight, kNcShadow);
            break;
        }
        // An unknown type draws nothing.
        default:
            break;
        }
    }

    // Borrowed, and null until a picture is set. Icons and bitmaps share this field.
    CBitmap* m_image = nullptr;
};

} // namespace

BOOL CStatic::Create(const char* text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
}

void RegisterStaticClass() {
    SystemClassInfo info;
    // Without CS_DBLCLKS the second press would arrive as another WM_LBUTTONDOWN, and STN_DBLCLK
    // would not be sent.
    info.classStyle = CS_DBLCLKS;
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CStaticProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CStatic>()); };
    RegisterSystemClass(WC_STATIC, info);
}
