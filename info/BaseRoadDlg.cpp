#include "info/BaseRoadDlg.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/InfoDialogIds.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CBaseRoadDlg, CDialog)

using namespace BaseRoadLayout;

CBaseRoadDlg::CBaseRoadDlg(CWnd* parent) : CDialog(IDD_BASE_ROAD, parent) {}

CBaseRoadDlg::~CBaseRoadDlg() = default;

void CBaseRoadDlg::FillRows(CTamrelDoc& doc, CBase& base, std::array<Row, kRowCount>& rows) {
    for (Row& row : rows)
        for (CString& text : row) text.Empty();
    CBasePointArray neighbours;
    base.GetNeighbours(&neighbours);
    for (int i = 0; i < neighbours.GetSize() && i < kRowCount; ++i) {
        auto* neighbour = dynamic_cast<CBase*>(neighbours.GetAtOrNull(i));
        if (!neighbour) continue;
        Row& row = rows[static_cast<size_t>(i)];
        row[0] = neighbour->GetDisplayName();
        neighbour->GetSideName(row[1]);
        row[2].Format("%d級", neighbour->GetRoadGradeOrOne(&base));
        row[3] = doc.m_TrainArray.HasRailway(&base, neighbour) ? "有" : "無";
        neighbour->GetTerrainName(row[4]);
        neighbour->GetWeatherText(doc.m_Weather, row[5]);
    }
}

BOOL CBaseRoadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    CTamrelDoc* doc = GetFrameDocument();
    if (doc && m_pBase) {
        FillRows(*doc, *m_pBase, m_rows);
        m_strBaseName = m_pBase->GetDisplayName();
    }
    return TRUE;
}

BOOL CBaseRoadDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CBaseRoadDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(RGB(255, 255, 255));
    auto text = [&](const CString& value, CRect rect, UINT align) {
        canvas.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    for (int row = 0; row < kRowCount; ++row)
        for (int column = 0; column < kColumnCount; ++column)
            text(m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)], CellRect(row, column),
                 column == 0 ? DT_LEFT : DT_CENTER);
    text(m_strBaseName, kBaseName, DT_LEFT);
    canvas.SelectObject(oldFont);
    if (m_bCloseLit) paint.Face(kCloseButton, kCloseLitFace);
}

void CBaseRoadDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bCloseLit, kCloseButton, point);
    HoldMouseWhileLit(*this, m_bCloseLit);
    CDialog::OnMouseMove(flags, point);
}

void CBaseRoadDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCloseLit) {
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDOK);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CBaseRoadDlg::OnOK() {
    HoldMouseWhileLit(*this, FALSE);
    CDialog::OnOK();
}

void CBaseRoadDlg::OnCancel() {
    HoldMouseWhileLit(*this, FALSE);
    CDialog::OnCancel();
}
