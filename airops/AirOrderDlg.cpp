#include "airops/AirOrderDlg.h"

#include "airops/AirOrderLayout.h"
#include "model/Base.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CAirOrderDlg, CDialog)

using namespace AirOrderLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 297, 166}, "ＭＳ ゴシック",
    9,           kCaption,         DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

// The row whose button contains the point among the rows that hold a type; where two rows' buttons
// meet, the lower row's. -1 for none.
template <class ButtonOf> int HoveredRow(const CAirOrderRules& order, CPoint point, ButtonOf button) {
    int found = -1;
    for (int row = 0; row < kRowCount; ++row)
        if (order.HasType(row) && button(row).PtInRect(point)) found = row;
    return found;
}

// Moves the hover from one row's button to another's, repainting both.
template <class ButtonOf> void FollowRow(CWnd& window, int& hovered, int row, ButtonOf button) {
    if (row == hovered) return;
    if (hovered >= 0) {
        const CRect old = button(hovered);
        window.InvalidateRect(&old, FALSE);
    }
    hovered = row;
    if (hovered >= 0) {
        const CRect now = button(hovered);
        window.InvalidateRect(&now, FALSE);
    }
}

} // namespace

CAirOrderDlg::CAirOrderDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CAirOrderDlg::~CAirOrderDlg() = default;

bool CAirOrderDlg::RunForBase(CWnd* parent, CBase& base) {
    CAirOrderDlg dlg(parent);
    dlg.m_order.TakeFrom(base);
    if (dlg.DoModal() != IDOK) return false;
    dlg.m_order.GiveTo(base);
    return true;
}

BOOL CAirOrderDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (CWnd* frame = GetMainFrameWnd()) CenterWindow(frame);
    return TRUE;
}

BOOL CAirOrderDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CAirOrderDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(OPAQUE);
    canvas.SetTextColor(kText);
    canvas.SetBkColor(kTextBack);
    for (int row = 0; row < kRowCount; ++row) {
        // A row without a type has no buttons.
        if (!m_order.HasType(row)) {
            paint.Face(UpButton(row), kUpBlankFace);
            paint.Face(DownButton(row), kDownBlankFace);
            paint.Face(DataButton(row), kDataBlankFace);
            continue;
        }
        const CAirOrderRules::RowTexts texts = m_order.GetRowTexts(row);
        for (int column = 0; column < kColumnCount; ++column) {
            CRect cell = TextCell(row, column);
            const UINT align = IsLeftAligned(column) ? DT_LEFT : DT_RIGHT;
            canvas.DrawText(texts[static_cast<size_t>(column)], &cell,
                            align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    const CAirOrderRules::MaintenanceTexts maintenance = m_order.GetMaintenanceTexts();
    for (int i = 0; i < kMaintenanceTextCount; ++i) {
        CRect cell = kMaintenanceTexts[static_cast<size_t>(i)];
        canvas.DrawText(maintenance[static_cast<size_t>(i)], &cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas.SelectObject(oldFont);
    if (m_nHoverUp >= 0) paint.Face(UpButton(m_nHoverUp), kUpLitFace);
    if (m_nHoverDown >= 0) paint.Face(DownButton(m_nHoverDown), kDownLitFace);
    if (m_nHoverData >= 0) paint.Face(DataButton(m_nHoverData), kDataLitFace);
    if (m_bOkLit) paint.Face(kOkButton, kOkLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
}

void CAirOrderDlg::UpdateHover(CPoint point) {
    FollowRow(*this, m_nHoverUp, HoveredRow(m_order, point, UpButton), UpButton);
    FollowRow(*this, m_nHoverDown, HoveredRow(m_order, point, DownButton), DownButton);
    FollowRow(*this, m_nHoverData, HoveredRow(m_order, point, DataButton), DataButton);
    FollowHover(*this, m_bOkLit, kOkButton, point);
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    HoldMouseWhileLit(*this, m_nHoverUp >= 0 || m_nHoverDown >= 0 || m_nHoverData >= 0 || m_bOkLit || m_bCancelLit);
}

void CAirOrderDlg::OnMouseMove(UINT flags, CPoint point) {
    UpdateHover(point);
    CDialog::OnMouseMove(flags, point);
}

void CAirOrderDlg::FollowMovedType(const CRect& button) {
    Invalidate(FALSE);
    const CPoint centre = button.CenterPoint();
    CPoint screen = centre;
    ClientToScreen(&screen);
    SetCursorPos(screen.x, screen.y);
    UpdateHover(centre);
}

void CAirOrderDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_nHoverData >= 0) {
        ShowAirDataSheet(m_order.GetList().GetAir(m_nHoverData));
        return;
    }
    if (m_nHoverUp >= 0 && m_order.MoveUp(m_nHoverUp)) {
        FollowMovedType(UpButton(m_nHoverUp - 1));
        return;
    }
    if (m_nHoverDown >= 0 && m_order.MoveDown(m_nHoverDown)) {
        FollowMovedType(DownButton(m_nHoverDown + 1));
        return;
    }
    if (m_bOkLit) {
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDOK);
        return;
    }
    if (m_bCancelLit) {
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CAirOrderDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}
