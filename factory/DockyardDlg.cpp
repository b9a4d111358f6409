#include "factory/DockyardDlg.h"

#include "document/TamrelDoc.h"
#include "factory/DockDialogsLayout.h"
#include "model/Base.h"
#include "model/Picture24.h"
#include "model/Ship.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/Palette.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CDockyardDlg, CDialog)

using namespace DockyardLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 520, 167}, "ＭＳ ゴシック",
    9,           "",               DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kCleared = RGB(0, 0, 0);
constexpr COLORREF kNoDock = kTableTeal;
constexpr COLORREF kBarDone = RGB(0, 255, 255);
constexpr COLORREF kBarLeft = RGB(255, 0, 0);

constexpr UINT kColumnFormats[kColumnCount] = {DT_CENTER, DT_LEFT, DT_LEFT, DT_LEFT, DT_RIGHT, DT_RIGHT};

void DrawStepBar(CDC& dc, const CRect& cell, int done, int full) {
    const int lit = StepBarDone(done, full, kStepBarWidth);
    const CRect bar(cell.left, cell.top + 3, cell.left + kStepBarWidth, cell.bottom - 3);
    dc.FillSolidRect(bar, kBarLeft);
    if (lit > 0) dc.FillSolidRect(CRect(bar.left, bar.top, bar.left + lit, bar.bottom), kBarDone);
}

} // namespace

CDockyardDlg::CDockyardDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_watch([this](int kind, CObject* object, int) {
          if (kind == kObjectChangedShipRemoving) ForgetShip(object);
      }) {}

CDockyardDlg::~CDockyardDlg() = default;

BOOL CDockyardDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    LoadYard();
    return TRUE;
}

void CDockyardDlg::LoadYard() {
    m_table = DockTable{};
    if (!m_pYard) return;
    if (CTamrelDoc* doc = GetFrameDocument()) LoadDockTable(*doc, *m_pYard, m_table);
    FormatRows();
    m_strTitle = m_pYard->GetDisplayName();
}

void CDockyardDlg::FormatRows() { m_rows = MakeDockRows(m_table); }

void CDockyardDlg::ForgetShip(CObject* ship) {
    // The pointer is only compared: the ship may be on its way out.
    if (!ForgetDockedShip(m_table, reinterpret_cast<const CShip*>(ship))) return;
    FormatRows();
    if (m_nHoverCell >= 0 && !m_rows[static_cast<size_t>(m_nHoverCell)].ship) m_nHoverCell = -1;
    if (GetSafeHwnd()) Invalidate(FALSE);
}

LRESULT CDockyardDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage() && wParam == static_cast<WPARAM>(kTriggerObjectChanged)) {
        ForgetShip(reinterpret_cast<CObject*>(lParam));
        return 0;
    }
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}

BOOL CDockyardDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CDockyardDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    DrawRows(canvas);
    if (m_nHoverCell >= 0) paint.Face(PictureCell(m_nHoverCell), kCellLitFace);
    if (m_bCloseLit) paint.Face(kCloseButton, kCloseLitFace);
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kText);
    CRect title = kTitle;
    canvas.DrawText(m_strTitle, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    canvas.SelectObject(oldFont);
}

void CDockyardDlg::DrawRows(CDC& dc) {
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kText);
    for (int dock = 0; dock < kDockRows; ++dock) {
        const DockRow& row = m_rows[static_cast<size_t>(dock)];
        CRect cell = PictureCell(dock);
        if (!row.exists) {
            // The picture cells touch: below the first row each starts a pixel lower.
            if (dock > 0) cell.top += 1;
            for (int column = 0; column < kColumnCount; ++column)
                dc.FillSolidRect(RowCell(dock, column), kNoDock);
            dc.FillSolidRect(cell, kNoDock);
            continue;
        }
        for (int column = 0; column < kColumnCount; ++column)
            dc.FillSolidRect(RowCell(dock, column), kCleared);
        dc.FillSolidRect(cell, kCleared);
        if (row.ship) {
            DrawStepBar(dc, RowCell(dock, kColumnUpper), row.upperDone, row.upperFull);
            DrawStepBar(dc, RowCell(dock, kColumnHull), row.hullDone, row.hullFull);
        }
        for (int column = 0; column < kColumnCount; ++column) {
            CRect text = RowCell(dock, column);
            dc.DrawText(row.texts[static_cast<size_t>(column)], &text,
                        kColumnFormats[column] | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    dc.SelectObject(oldFont);
}

void CDockyardDlg::SetHoverCell(int dock) {
    if (dock == m_nHoverCell) return;
    if (m_nHoverCell >= 0) {
        const CRect old = PictureCell(m_nHoverCell);
        InvalidateRect(&old, FALSE);
    }
    m_nHoverCell = dock;
    if (dock >= 0) {
        const CRect now = PictureCell(dock);
        InvalidateRect(&now, FALSE);
    }
}

void CDockyardDlg::OnMouseMove(UINT flags, CPoint point) {
    int hover = -1;
    for (int dock = 0; dock < kDockRows; ++dock)
        if (m_rows[static_cast<size_t>(dock)].ship && PictureCell(dock).PtInRect(point)) hover = dock;
    SetHoverCell(hover);
    FollowHover(*this, m_bCloseLit, kCloseButton, point);
    HoldMouseWhileLit(*this, m_bCloseLit || m_nHoverCell >= 0);
    CDialog::OnMouseMove(flags, point);
}

void CDockyardDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCloseLit) {
        m_bCloseLit = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDCANCEL);
        return;
    }
    if (m_nHoverCell >= 0) {
        CShip* ship = m_rows[static_cast<size_t>(m_nHoverCell)].ship;
        SetHoverCell(-1);
        HoldMouseWhileLit(*this, FALSE);
        ShowShipDataSheet(ship);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CDockyardDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}
