#include "factory/RailwayListDlg.h"

#include "document/TamrelDoc.h"
#include "factory/RailwayListLayout.h"
#include "industry/TrainArray.h"
#include "model/Base.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CRailwayListDlg, CPictureListDlg)

using namespace RailwayListLayout;

namespace {

constexpr DialogItem kRailwayListItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kRailwayListTemplate{
    kTemplateId, {0, 0, 190, 176}, "ＭＳ ゴシック",
    9,           kCaption,         DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kRailwayListItems};

// Room above and below a row's text.
constexpr int kRowExtraHeight = 2;

// "%-12s～%-12s" of the two bases' names.
CString PairText(CBase* first, CBase* second) {
    CString text;
    text.Format("%-12s～%-12s", first ? first->GetDisplayName().GetString() : "",
                second ? second->GetDisplayName().GetString() : "");
    return text;
}

} // namespace

CRailwayListDlg::CRailwayListDlg(CWnd* parent)
    : CPictureListDlg(kTemplateId, {kPicture, kClientSize, kListRect, kListId, &FontGothic12}, parent) {
    RegisterDialogTemplate(kRailwayListTemplate);
}

CRailwayListDlg::~CRailwayListDlg() = default;

BOOL CRailwayListDlg::OnInitDialog() {
    CPictureListDlg::OnInitDialog();
    if (!m_pDoc) m_pDoc = GetFrameDocument();
    const CTrainArray* trains = m_pDoc ? &m_pDoc->m_TrainArray : nullptr;
    for (int i = 0; trains && i < trains->GetSize(); ++i)
        m_list.AddString("");
    if (trains && trains->m_pBuildBase1 && trains->m_pBuildBase2) {
        m_strLine = PairText(trains->m_pBuildBase1, trains->m_pBuildBase2);
        m_strProgress.Format("%d", trains->m_nBuildProgress);
    } else {
        m_strLine = "なし";
        m_strProgress = "--";
    }
    if (CWnd* frame = GetMainFrameWnd()) CenterWindow(frame);
    return TRUE;
}

const CTrain* CRailwayListDlg::Railway(int row) const {
    return m_pDoc ? m_pDoc->m_TrainArray.GetAtOrNull(row) : nullptr;
}

CString CRailwayListDlg::GetRowText(int row) const {
    const CTrain* railway = Railway(row);
    return railway ? PairText(railway->m_pBase1, railway->m_pBase2) : CString();
}

void CRailwayListDlg::ChooseRow(int) {}

void CRailwayListDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTextColor);
    CRect line = kLineText;
    canvas.DrawText(m_strLine, &line, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    CRect progress = kProgressText;
    canvas.DrawText(m_strProgress, &progress, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    canvas.SelectObject(oldFont);
    if (m_bCloseLit) paint.Face(kCloseButton, kCloseLitFace);
}

void CRailwayListDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bCloseLit, kCloseButton, point);
    HoldMouseWhileLit(*this, m_bCloseLit);
    CPictureListDlg::OnMouseMove(flags, point);
}

void CRailwayListDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (kCloseButton.PtInRect(point)) {
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDOK);
        return;
    }
    CPictureListDlg::OnLButtonDown(flags, point);
}

void CRailwayListDlg::DrawRow(CDC& dc, const CRect& rect, int row, bool) {
    dc.FillSolidRect(rect, kItemBack);
    if (row < 0 || row >= m_list.GetCount()) return;
    DrawRowText(dc, rect, GetRowText(row), kItemText);
}

void CRailwayListDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(kListId) || !measureItem) return CPictureListDlg::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic12, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + kRowExtraHeight);
}
