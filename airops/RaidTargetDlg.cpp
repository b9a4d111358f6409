#include "airops/RaidTargetDlg.h"

#include <optional>

#include "airops/BombTargetControls.h"
#include "document/TamrelDoc.h"
#include "platform/ControlDefs.h"
#include "shell/FrameAccess.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"

IMPLEMENT_DYNAMIC(CRaidTargetDlg, CDialog)

CRaidTargetDlg::CRaidTargetDlg(const DialogTemplate& dialog, CWnd* parent, UINT listId, UINT comboId,
                               int rowExtraHeight)
    : CDialog(dialog, parent), m_nListId(listId), m_nComboId(comboId), m_nRowExtraHeight(rowExtraHeight) {}

CRaidTargetDlg::~CRaidTargetDlg() = default;

CTamrelDoc* CRaidTargetDlg::FrameDocument() { return GetFrameDocument(); }

void CRaidTargetDlg::CreateControls(const CRect& list, UINT countId, const CRect& count, const CRect& combo) {
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT | LBS_NOTIFY,
                  list, this, m_nListId);
    m_list.m_hoverMode = 1;

    m_count.Create(this, countId, count);

    m_pCombo = BombTargetControls::CreateShipKindCombo(this, m_nComboId, combo);
}

bool CRaidTargetDlg::ConfirmEnd() {
    CMessageDlg question(this);
    question.m_nStyle = 1;
    question.m_strCaption = kEndCaption;
    question.m_strText = kEndQuestion;
    question.m_nDefaultButton = IDNO;
    question.m_bRestoreCursor = 1;
    return question.DoModal() == IDYES;
}

// Only the dialog's own buttons close it.
void CRaidTargetDlg::OnOK() {}

void CRaidTargetDlg::OnCancel() {}

void CRaidTargetDlg::OnDestroy() {
    m_count.OnOwnerDestroyed();
    CDialog::OnDestroy();
}

LRESULT CRaidTargetDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        m_count.OnCalculatorClosed(wParam);
        return 0;
    }
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int code = static_cast<int>(wParam);
    if (const std::optional<int> count = m_count.RequestedCount(code)) {
        SetCount(*count);
        return 0;
    }
    switch (code) {
    case kTriggerListConfirmed:
        OnRowConfirmed(static_cast<int>(lParam));
        break;
    case kTriggerNumberEditClicked:
        if (CountOpensCalculator()) m_count.OpenCalculator();
        break;
    default:
        break;
    }
    return 0;
}

BOOL CRaidTargetDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

HBRUSH CRaidTargetDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = BombTargetControls::ControlColors(dc, wnd, m_count.Edit(), ctlType)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

void CRaidTargetDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (!measureItem) return CDialog::OnMeasureItem(id, measureItem);
    if (BombTargetControls::MeasureItem(this, id, static_cast<int>(m_nListId), static_cast<int>(m_nComboId),
                                        m_nRowExtraHeight, *measureItem))
        return;
    CDialog::OnMeasureItem(id, measureItem);
}

void CRaidTargetDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (drawItem && id == static_cast<int>(m_nListId)) return DrawListRow(*drawItem);
    if (drawItem && id == static_cast<int>(m_nComboId)) return DrawComboItem(*drawItem);
    CDialog::OnDrawItem(id, drawItem);
}
