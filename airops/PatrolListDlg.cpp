#include "airops/PatrolListDlg.h"

#include "airops/PatrolListLayout.h"
#include "document/TamrelDoc.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/MessageDlg.h"
#include "shell/OwnerDrawnList.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CPatrolListDlg, CDialog)

using namespace PatrolListLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {kListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 41, 200, 100}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 293, 170}, "ＭＳ ゴシック",
    9,           kCaption,         DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

} // namespace

CPatrolListDlg::CPatrolListDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CPatrolListDlg::~CPatrolListDlg() = default;

BOOL CPatrolListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize, {kListId});
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  kList, this, kListId);
    m_list.m_hoverMode = 1;
    CTamrelDoc* doc = GetFrameDocument();
    if (doc) m_pRules = std::make_unique<CPatrolListRules>(doc->m_PatrolArray);
    const int count = m_pRules ? m_pRules->GetCount() : 0;
    // The rows draw themselves from the patrols; the strings only count them.
    for (int row = 0; row < count; ++row)
        m_list.AddString(" ");
    m_list.SetCurSel(0);
    return TRUE;
}

void CPatrolListDlg::AskToDelete(int row) {
    if (!m_pRules || row < 0 || row >= m_pRules->GetCount()) return;
    CMessageDlg question(this);
    question.m_nStyle = 1;
    question.m_strCaption = "削除";
    question.m_strText = m_pRules->DeleteQuestion(row);
    question.m_nDefaultButton = IDNO;
    if (question.DoModal() != IDYES) return;
    if (!m_pRules->Delete(row)) return;
    m_list.DeleteString(row);
    m_list.Invalidate();
}

LRESULT CPatrolListDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    if (wParam == static_cast<WPARAM>(kTriggerListConfirmed) && m_bDeleteMode)
        AskToDelete(static_cast<int>(lParam));
    else if (wParam == static_cast<WPARAM>(kTriggerEscape))
        OnCancel();
    return 0;
}

BOOL CPatrolListDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CPatrolListDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (m_bOkLit) paint.Face(kOkButton, kOkLitFace);
    if (m_bDeleteLit) paint.Face(kDeleteButton, kDeleteLitFace);
    paint.Canvas().FillSolidRect(kDeleteLamp, m_bDeleteMode ? kLampOn : kLampOff);
}

void CPatrolListDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bOkLit, kOkButton, point);
    FollowHover(*this, m_bDeleteLit, kDeleteButton, point);
    HoldMouseWhileLit(*this, m_bOkLit || m_bDeleteLit);
    CDialog::OnMouseMove(flags, point);
}

void CPatrolListDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit) {
        m_bOkLit = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDCANCEL);
        return;
    }
    if (m_bDeleteLit) {
        m_bDeleteMode = !m_bDeleteMode;
        InvalidateRect(&kDeleteButton, FALSE);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CPatrolListDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CPatrolListDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) {
    return BlackControlBrush(dc, ctlType, kItemText, kItemBack);
}

void CPatrolListDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(kListId) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    MeasureOwnerDrawnRow(this, &FontGothic12, kRowExtraHeight, *measureItem);
}

void CPatrolListDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(kListId) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    DrawOwnerDrawnItem(*drawItem, [this](CDC& dc, const CRect& rect, int row) { DrawRow(dc, rect, row); });
}

void CPatrolListDlg::DrawRow(CDC& dc, const CRect& rect, int row) const {
    dc.FillSolidRect(rect, kItemBack);
    if (!m_pRules || row < 0 || row >= m_pRules->GetCount()) return;
    const PatrolListRow cells = m_pRules->GetRow(row);
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kItemText);
    for (int column = 0; column < kColumnCount; ++column) {
        CRect cell = ColumnCell(rect, column);
        const UINT align = IsLeftAligned(column) ? DT_LEFT : DT_RIGHT;
        dc.DrawText(cells.cells[static_cast<size_t>(column)], &cell, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.SelectObject(oldFont);
}
