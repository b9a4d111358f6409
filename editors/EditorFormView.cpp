/*
 * Keeps one index, m_nCurrent, and brings the form's members and controls into step with it. The
 * selector's notifications arrive in OnCmdMsg, and their handlers move the index through
 * ShowElement, which loads the element and then exchanges it into the controls.
 * RefreshFromDocument prepares the spinner range and the lists first, since showing depends on
 * both. The base's change handlers and ReadForStore do nothing until OnInitialUpdate has set
 * m_bInitialised, so notifications raised during set-up neither move the index nor store.
 */
#include "editors/EditorFormView.h"

#include "document/TamrelDoc.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/FrameWnd.h"
#include "platform/SpinButtonCtrl.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CEditorFormView, CFormView)

CEditorFormView::CEditorFormView(UINT templateId, const EditorSelector& selector)
    : CFormView(templateId), m_selector(selector) {}

CTamrelDoc* CEditorFormView::GetTamrelDoc() const { return dynamic_cast<CTamrelDoc*>(GetDocument()); }

bool CEditorFormView::HasElement() const { return m_nCurrent >= 0 && m_nCurrent < GetElementCount(); }

CString CEditorFormView::GetElementName(int /*index*/) const { return CString(); }

void CEditorFormView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    // With -1 the refresh starts at element 0, not at an index kept from an earlier document.
    m_nCurrent = -1;
    RefreshFromDocument();
    m_bInitialised = TRUE;
}

void CEditorFormView::RefreshFromDocument() {
    const int count = GetElementCount();
    SetSpinnerRange(count);
    FillLists();
    // The combo needs its names before ShowElement, because the exchange selects by index and
    // refilling drops the old selection.
    FillSelector();
    EnableControls(count > 0 ? TRUE : FALSE);
    if (count <= 0) {
        // Nothing of the kind to show: the members stay as they are and nothing is written.
        m_nCurrent = -1;
        return;
    }
    // With three elements a kept index of 5 becomes 2, and -1 becomes 0.
    int index = m_nCurrent;
    if (index < 0) index = 0;
    if (index >= count) index = count - 1;
    ShowElement(index);
}

void CEditorFormView::ShowElement(int index) {
    if (index < 0 || index >= GetElementCount()) return;
    // The index is set before LoadElement, so an override that asks GetCurrentIndex() already gets
    // the new element.
    m_nCurrent = index;
    m_nSelector = index;
    m_nIdEdit = index;
    LoadElement(index);
    // The controls' change notifications are held back while the exchange fills them.
    UpdateData(FALSE);
    if (m_selector.spinner) {
        auto* spinner = static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(m_selector.spinner)));
        // The spinner reads its position from the ID edit, which the exchange has just written; it
        // writes the edit only when it reads another, so that the caret stays after the digits of
        // an index being typed.
        BOOL unread = FALSE;
        if (spinner && (spinner->GetPos32(&unread) != index || unread)) {
            // Moving the spinner can rewrite the ID edit, whose EN_CHANGE would enter
            // OnIdEditChange again. The previous lockout is put back, not cleared, so an outer one
            // stays in force.
            const HWND previous = SetNotifyLockout(m_hWnd);
            spinner->SetPos32(index);
            SetNotifyLockout(previous);
        }
    }
}

void CEditorFormView::DoDataExchange(CDataExchange* dx) {
    CFormView::DoDataExchange(dx);
    if (m_selector.idEdit) DDX_Text(dx, static_cast<int>(m_selector.idEdit), m_nIdEdit);
    if (m_selector.combo) DDX_CBIndex(dx, static_cast<int>(m_selector.combo), m_nSelector);
}

bool CEditorFormView::ReadForStore() {
    if (!m_bInitialised || !HasElement()) return false;
    // A refused value stops the exchange at its control; what was read before it is stored all
    // the same, and the refused one's member keeps its value.
    UpdateData(TRUE);
    return true;
}

void CEditorFormView::StepElement(int delta, bool wrap) {
    const int count = GetElementCount();
    if (count <= 0 || m_nCurrent < 0) return;
    int next = m_nCurrent + delta;
    if (next < 0 || next >= count) {
        if (!wrap) return;
        // The C++ remainder keeps the sign, hence the second step: with five elements, -1 gives
        // -1, then 4, and 5 gives 0.
        next = ((next % count) + count) % count;
    }
    ShowElement(next);
}

void CEditorFormView::OnIdEditChange() {
    if (!m_bInitialised || GetElementCount() <= 0) return;
    UpdateData(TRUE);
    if (m_nIdEdit >= 0 && m_nIdEdit < GetElementCount())
        ShowElement(m_nIdEdit);
    else
        OnIdOutOfRange(m_nIdEdit);
}

void CEditorFormView::OnSelectorChange() {
    if (!m_bInitialised || GetElementCount() <= 0) return;
    UpdateData(TRUE);
    // With no entry selected the index is -1, and ShowElement leaves the form as it is.
    ShowElement(m_nSelector);
}

void CEditorFormView::OnUpButton() { MoveElement(-1); }

void CEditorFormView::OnDownButton() { MoveElement(1); }

void CEditorFormView::MoveElement(int delta) {
    if (!m_bInitialised || !HasElement()) return;
    const int target = m_nCurrent + delta;
    if (target < 0 || target >= GetElementCount()) return;
    // SwapElements takes the lower index of the pair: from element 3, up swaps 2 and 3, down swaps
    // 3 and 4.
    const int first = delta < 0 ? target : m_nCurrent;
    if (!SwapElements(first, first + 1)) return;
    // The names have changed places, so the combo is refilled before ShowElement selects the
    // target in it.
    FillSelector();
    ShowElement(target);
}

void CEditorFormView::FillSelector() {
    if (!m_selector.combo) return;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_selector.combo)));
    if (!combo) return;
    combo->ResetContent();
    const int count = GetElementCount();
    for (int i = 0; i < count; ++i)
        combo->AddString(GetElementName(i));
}

void CEditorFormView::SetSpinnerRange(int count) {
    if (!m_selector.spinner) return;
    if (auto* spinner = static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(m_selector.spinner))))
        spinner->SetRange32(0, count > 0 ? count - 1 : 0);
}

void CEditorFormView::EnableControls(BOOL enable) {
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetNextWindow(GW_HWNDNEXT))
        child->EnableWindow(enable || StaysEnabledWithoutElement(static_cast<UINT>(child->GetDlgCtrlID())));
}

BOOL CEditorFormView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    const auto handle = [&](void (CEditorFormView::*handler)()) -> BOOL {
        // A caller that passes handler info only asks whether the command has a handler, so the
        // target is recorded and nothing runs.
        if (pHandlerInfo) {
            pHandlerInfo->pTarget = this;
            return TRUE;
        }
        (this->*handler)();
        return TRUE;
    };
    // A selector control the form lacks has ID 0, so a message with ID 0 would match it; such
    // messages go straight to the base class.
    if (nID != 0) {
        if (nCode == CN_COMMAND && nID == ID_EDITOR_CTRL_PAGE_UP) return handle(&CEditorFormView::OnCtrlPageUp);
        if (nCode == CN_COMMAND && nID == ID_EDITOR_CTRL_PAGE_DOWN) return handle(&CEditorFormView::OnCtrlPageDown);
        if (nCode == EN_CHANGE && nID == m_selector.idEdit) return handle(&CEditorFormView::OnIdEditChange);
        if (nCode == CBN_SELCHANGE && nID == m_selector.combo) return handle(&CEditorFormView::OnSelectorChange);
        if (nCode == BN_CLICKED && nID == m_selector.up) return handle(&CEditorFormView::OnUpButton);
        if (nCode == BN_CLICKED && nID == m_selector.down) return handle(&CEditorFormView::OnDownButton);
    }
    return CFormView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CEditorFormView::OnContextMenu(CWnd* wnd, CPoint point) { CloseParentOnContextMenu(wnd, point); }

void CEditorFormView::CloseParentOnContextMenu(CWnd* /*wnd*/, CPoint point) {
    CRect client;
    GetClientRect(&client);
    CPoint inClient = point;
    ScreenToClient(&inClient);
    if (client.PtInRect(inClient)) {
        // Posted, not sent, so that this handler returns before the closing frame destroys the
        // view.
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return;
    }
    Default();
}
