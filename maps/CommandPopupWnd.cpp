#include "maps/CommandPopupWnd.h"
#include "core/TurnSteps.h"

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/BasePoint.h"
#include "model/RefusalTexts.h"
#include "model/SF.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/PaintDC.h"
#include "platform/WindowDefs.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSteps.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"

using namespace CommandPopupRules;

namespace {

constexpr COLORREF kFrameColour = RGB(0, 255, 255);
constexpr COLORREF kFallback = RGB(0, 0, 0);

CRect RowClientRect(int row) {
    return CRect(kFrame, kFrame + row * kCellHeight, kFrame + kCellWidth, kFrame + (row + 1) * kCellHeight);
}

} // namespace

CTamrelDoc* CCommandPopupWnd::Doc() const {
    if (m_pDoc) return m_pDoc;
    return GetFrameDocument();
}

BOOL CCommandPopupWnd::Create(CWnd* owner) {
    m_pOwner = owner;
    Facts facts;
    if (m_pObject) {
        if (CTamrelDoc* doc = Doc())
            facts = GatherFacts(*doc, *m_pObject, m_nMode);
        else
            facts.submarine = m_pObject->IsKindOf(RUNTIME_CLASS(CSF));
    }
    m_bSubmarine = facts.submarine;
    m_nRows = RowCount(m_nMode, facts);
    FillRefusals(m_nMode, facts, m_codes);
    const int width = kCellWidth + 2 * kFrame;
    const int height = kCellHeight * (m_nRows + 1) + 2 * kFrame;
    if (!CreateEx(0, nullptr, "", WS_POPUP, m_rcAnchor.left - kFrame, m_rcAnchor.top - kFrame, width, height,
                  owner ? owner->GetSafeHwnd() : nullptr, nullptr))
        return FALSE;
    if (!owner || owner->IsWindowVisible()) ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

int CCommandPopupWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    LoadDialogPicture(PictureFile(m_nMode, m_bSubmarine), m_picture);
    return 0;
}

CWnd* CCommandPopupWnd::ParentFrame() const {
    for (CWnd* window = m_pOwner; window; window = window->GetOwner())
        if (window->IsFrameWnd()) return window;
    return GetMainFrameWnd();
}

void CCommandPopupWnd::OnDestroy() {
    if (m_bCapture && GetCapture() == this) ReleaseCapture();
    m_bCapture = false;
    if (m_pOwner)
        m_pOwner->SendMessage(GetCloseMessage(), reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(m_hWnd));
    CWnd::OnDestroy();
}

void CCommandPopupWnd::PostNcDestroy() { delete this; }

BOOL CCommandPopupWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CCommandPopupWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(CRect(0, 0, client.right, kFrame), kFrameColour);
    dc.FillSolidRect(CRect(0, client.bottom - kFrame, client.right, client.bottom), kFrameColour);
    dc.FillSolidRect(CRect(0, 0, kFrame, client.bottom), kFrameColour);
    dc.FillSolidRect(CRect(client.right - kFrame, 0, client.right, client.bottom), kFrameColour);
    if (!m_picture.GetSafeHandle()) {
        dc.FillSolidRect(CRect(kFrame, kFrame, client.right - kFrame, client.bottom - kFrame), kFallback);
        return;
    }
    CDC pictureDC;
    pictureDC.CreateCompatibleDC(&dc);
    CBitmap* old = pictureDC.SelectObject(&m_picture);
    for (int row = 0; row <= m_nRows; ++row) {
        int column = kFaceNormal;
        if (row > 0) {
            const bool refused = m_codes[row] != 0;
            const bool lit = row == m_nHover;
            column = refused ? (lit ? kFaceRefusedHover : kFaceRefused) : (lit ? kFaceHover : kFaceNormal);
        }
        CopyFace(dc, pictureDC, RowClientRect(row), CPoint(column * kCellWidth, row * kCellHeight));
    }
    pictureDC.SelectObject(old);
}

int CCommandPopupWnd::HitRow(CPoint point) const {
    for (int row = m_nRows; row >= 0; --row)
        if (RowClientRect(row).PtInRect(point)) return row;
    return -1;
}

CRect CCommandPopupWnd::RowScreenRect(int row) const {
    CRect rect = RowClientRect(row);
    if (GetSafeHwnd()) ClientToScreen(&rect);
    return rect;
}

void CCommandPopupWnd::SetHover(int row) {
    if (row == m_nHover) return;
    const int old = m_nHover;
    m_nHover = row;
    if (!GetSafeHwnd()) return;
    for (int changed : {old, row}) {
        if (changed <= 0) continue;
        const CRect rect = RowClientRect(changed);
        InvalidateRect(&rect, FALSE);
    }
}

void CCommandPopupWnd::HoverFromCursor() {
    CPoint cursor;
    GetCursorPos(&cursor);
    if (CWnd::WindowFromPoint(cursor) != this) {
        SetHover(-1);
        return;
    }
    ScreenToClient(&cursor);
    SetHover(HitRow(cursor));
}

void CCommandPopupWnd::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    CWnd* under = CWnd::WindowFromPoint(screen);
    if (under && under != this) {
        // Another pop-up of the chain or the panel lights its own row or button.
        SetHover(-1);
        if (m_bCapture) {
            m_bCapture = false;
            ReleaseCapture();
        }
        CPoint local = screen;
        under->ScreenToClient(&local);
        under->SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(local.x, local.y));
        return;
    }
    SetHover(HitRow(point));
    const bool lit = m_nHover > 0;
    if (lit && !m_bCapture) {
        SetCapture();
        m_bCapture = true;
    } else if (!lit && m_bCapture) {
        m_bCapture = false;
        ReleaseCapture();
    }
}

void CCommandPopupWnd::CloseSelf() {
    if (m_bCapture) {
        m_bCapture = false;
        ReleaseCapture();
    }
    DestroyWindow();
}

void CCommandPopupWnd::OnLButtonDown(UINT flags, CPoint point) {
    const int row = HitRow(point);
    if (row == 0) {
        CloseSelf();
        return;
    }
    if (row < 0) {
        CWnd::OnLButtonDown(flags, point);
        return;
    }
    ChooseRow(row);
}

void CCommandPopupWnd::OnContextMenu(CWnd* wnd, CPoint point) {
    CPoint client = point;
    ScreenToClient(&client);
    CRect rect;
    GetClientRect(&rect);
    if (rect.PtInRect(client)) {
        CloseSelf();
        return;
    }
    CWnd::OnContextMenu(wnd, point);
}

void CCommandPopupWnd::ShowRefusal(const char* caption, int code) {
    CWnd* frame = ParentFrame();
    if (frame) SendStep(*frame, TurnStep::EnableLargeMap);
    ShowNotice(caption, CString(GetRefusalText(code)));
    if (GetSafeHwnd()) HoverFromCursor();
    if (frame) SendStep(*frame, TurnStep::EnableLargeMap, 1);
}

void CCommandPopupWnd::OpenChild(int mode, int anchorRow) {
    if (m_pChild) m_pChild->DestroyWindow();
    m_pChild = nullptr;
    auto* child = new CCommandPopupWnd;
    child->m_nMode = mode;
    child->m_pObject = m_pObject;
    child->m_pDoc = m_pDoc;
    child->m_rcAnchor = RowScreenRect(anchorRow);
    if (!child->Create(this)) {
        delete child;
        return;
    }
    m_pChild = child;
}

void CCommandPopupWnd::ChooseRow(int row) {
    if (row < 1 || row > m_nRows) return;
    const int subMenu = SubMenuMode(m_nMode, row);
    if (subMenu >= 0) {
        if (m_codes[row] != 0) {
            ShowRefusal(RowCaption(m_nMode, row), m_codes[row]);
            return;
        }
        if (m_bCapture) {
            m_bCapture = false;
            ReleaseCapture();
        }
        SetHover(-1);
        OpenChild(subMenu, row);
        return;
    }
    if (m_bCapture) {
        m_bCapture = false;
        ReleaseCapture();
    }
    if (m_codes[row] != 0) {
        ShowRefusal(RowCaption(m_nMode, row), m_codes[row]);
        return;
    }
    // These commands open a dialog while the pop-up stays on screen: no row stays lit under it.
    if ((m_nMode == kForceAtSea && row == 2) || (m_nMode == kBaseLand && row == 1) ||
        (m_nMode == kFleetLand && row == 1)) {
        m_nHover = -1;
        if (GetSafeHwnd()) {
            Invalidate(FALSE);
            UpdateWindow();
        }
    }
    m_nCommand = CommandCode(m_nMode, row);
    PostFrameStep(TurnStep::OperationCommand, reinterpret_cast<LPARAM>(static_cast<IOperationCommandSource*>(this)));
}

LRESULT CCommandPopupWnd::OnKey(int character) {
    if (m_pChild) return SendStep(*m_pChild, TurnStep::PopupKey, character);
    const int row = ShortcutRow(m_nMode, character);
    if (row == 0 || row > m_nRows) return 0;
    ChooseRow(row);
    return 1;
}

LRESULT CCommandPopupWnd::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage() && IsStep(wParam, TurnStep::PopupKey)) return OnKey(static_cast<int>(lParam));
    if (message == GetCloseMessage()) {
        if (reinterpret_cast<CWnd*>(wParam) == m_pChild) m_pChild = nullptr;
        return 0;
    }
    return CWnd::OnRegisteredMessage(message, wParam, lParam);
}

void CCommandPopupWnd::Reposition(const CRect& anchor) {
    m_rcAnchor = anchor;
    if (GetSafeHwnd())
        SetWindowPos(static_cast<const CWnd*>(nullptr), anchor.left - kFrame, anchor.top - kFrame, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!m_pChild) return;
    const int row = AnchorRow(m_pChild->m_nMode);
    if (row < 0) return;
    m_pChild->Reposition(RowScreenRect(row));
}

void CCommandPopupWnd::CloneChain(const CCommandPopupWnd& old) {
    const CCommandPopupWnd* oldChild = old.m_pChild;
    if (!oldChild) return;
    const int row = AnchorRow(oldChild->m_nMode);
    if (row < 0) return;
    OpenChild(oldChild->m_nMode, row);
    if (m_pChild) m_pChild->CloneChain(*oldChild);
}
