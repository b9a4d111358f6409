#include "platform/FormView.h"

#include "platform/DC.h"
#include "platform/DialogManager.h"
#include "platform/FrameWnd.h"
#include "platform/GdiObjects.h"
#include "platform/NonClientPainter.h"
#include "platform/ResourceTypes.h"
#include "platform/WindowManager.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

CFormView::CFormView(UINT templateId) : m_nIDTemplate(templateId) {}

int CFormView::OnCreate(LPCREATESTRUCT cs) {
    if (CScrollView::OnCreate(cs) == -1) return -1;
    const DialogTemplate* dialog = FindDialogTemplate(m_nIDTemplate);
    if (!dialog) return -1;
    CFont* font = GetDialogFont(dialog->fontFace, dialog->pointSize);
    m_baseUnits = GetDialogBaseUnits(font);
    SetFont(font, FALSE);
    if (!CreateDialogItems(m_hWnd, *dialog, font)) return -1;
    const CRect size = DialogUnitsToPixels(m_baseUnits, DluRect{0, 0, dialog->rect.cx, dialog->rect.cy});
    SetScrollSizes(MM_TEXT, size.Size());
    return 0;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::OnEraseBkgnd(CDC* dc) {
    if (!dc) return FALSE;
    CRect client;
    GetClientRect(&client);
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_hWnd)));
    if (brush) {
        dc->FillRect(client, brush);
    } else {
        dc->FillSolidRect(client, kNcFace);
    }
    return TRUE;
}

void CFormView::SaveFocusControl() {
    HWND focus = ::GetFocus();
    if (focus && focus != m_hWnd && IsChild(FromHandle(focus))) m_hWndFocus = focus;
}

void CFormView::OnSetFocus(CWnd* oldWnd) {
    HWND target = m_hWndFocus;
    CWindowManager* wm = CWindowManager::Current();
    const bool usable = target && wm && wm->IsWindow(target) && wm->IsWindowVisible(target) &&
                        wm->IsWindowEnabled(target) && IsChild(FromHandle(target));
    if (!usable) target = ::GetNextDlgTabItem(m_hWnd, nullptr, false);
    if (target) {
        ::SetFocus(target);
        return;
    }
    CScrollView::OnSetFocus(oldWnd);
}

void CFormView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
    if (!activate) SaveFocusControl();
    CScrollView::OnActivateView(activate, activateView, deactiveView);
}

BOOL CFormView::PreTranslateMessage(MSG* msg) {
    if (!msg) return FALSE;
    // Every message through here is a moment the focus may have moved inside the form.
    SaveFocusControl();
    if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN || msg->message == WM_CHAR ||
        msg->message == WM_SYSCHAR) {
        // The frames' accelerators first: the dialog keys would otherwise swallow them.
        for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame()) {
            if (frame->PreTranslateMessage(msg)) return TRUE;
        }
        if (::IsDialogMessage(m_hWnd, msg)) return TRUE;
    }
    return CScrollView::PreTranslateMessage(msg);
}

void CFormView::MapDialogRect(CRect* rect) const { ::MapDialogRect(m_baseUnits, rect); }
