#include "land/CorpsDisbandDlg.h"

#include <string>

#include "land/CorpsDisbandLayout.h"
#include "land/TableCells.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/CalcWnd.h"
#include "shell/FrameSheets.h"
#include "shell/NumberEdit.h"
#include "shell/Palette.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CCorpsDisbandDlg, CDialog)

using namespace CorpsDisbandLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 272, 154}, "ＭＳ ゴシック",
    9,           kCaption,         DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

int RowOfId(int id) {
    const int row = id - static_cast<int>(kFirstEditId);
    return row >= 0 && row < kRows ? row : -1;
}

UINT IdOfRow(int row) { return kFirstEditId + static_cast<UINT>(row); }

CString Count(int n) {
    CString text;
    text.Format("%d", n);
    return text;
}

} // namespace

CCorpsDisbandDlg::CCorpsDisbandDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CCorpsDisbandDlg::~CCorpsDisbandDlg() = default;

BOOL CCorpsDisbandDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    m_pRules = std::make_unique<CCorpsDisbandRules>(m_pBase);
    for (int row = 0; row < kRows; ++row) {
        m_fields.Create(this, IdOfRow(row), Edit(row));
        CNumberEdit* field = m_fields.Field(static_cast<int>(IdOfRow(row)));
        field->SetFont(&FontGothic14);
        if (!m_pRules->HasRow(row)) field->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CCorpsDisbandDlg::ApplyRequest(int row, int value, bool typed, const CString& text) {
    if (!m_pRules || row < 0) return;
    const int taken = typed ? m_pRules->ApplyText(row, std::string(text.GetString())) : m_pRules->Apply(row, value);
    const bool maximum = typed ? text == "最大" : value == CCorpsDisbandRules::kMaximum;
    m_fields.Show(static_cast<int>(IdOfRow(row)), maximum ? CLoadFields::kMaximum : taken, taken);
    Invalidate(FALSE);
}

void CCorpsDisbandDlg::OnOK() {
    if (m_pRules) m_pRules->Disband();
    EndDialog(IDOK);
}

void CCorpsDisbandDlg::OnCancel() { EndDialog(IDCANCEL); }

void CCorpsDisbandDlg::OnDestroy() {
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

LRESULT CCorpsDisbandDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        m_fields.OnCalculatorClosed(wParam);
        return 0;
    }
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int code = static_cast<int>(wParam);
    if (code == kTriggerNumberEditChanged) {
        // The text as typed: "最大" stays the maximum, digits saturate.
        const int row = RowOfId(static_cast<int>(lParam));
        CNumberEdit* field = m_fields.Field(static_cast<int>(lParam));
        if (field && field->IsWindowVisible()) {
            CString text;
            field->GetWindowText(text);
            ApplyRequest(row, 0, true, text);
        }
    } else {
        int id = 0;
        int value = 0;
        if (m_fields.OnTrigger(code, lParam, id, value)) ApplyRequest(RowOfId(id), value, false, CString());
    }
    m_fields.CloseCalculatorAfterRequest(code);
    return 0;
}

int CCorpsDisbandDlg::RowAt(CPoint point) const {
    for (int row = 0; row < kRows; ++row)
        if (m_pRules && m_pRules->HasRow(row) && DataButton(row).PtInRect(point)) return row;
    return -1;
}

void CCorpsDisbandDlg::OnMouseMove(UINT flags, CPoint point) {
    const int row = RowAt(point);
    if (row != m_nHoveredRow) {
        for (int changed : {m_nHoveredRow, row})
            if (changed >= 0) {
                const CRect button = DataButton(changed);
                InvalidateRect(&button, FALSE);
            }
        m_nHoveredRow = row;
    }
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    FollowHover(*this, m_bOkLit, kOkButton, point);
    CDialog::OnMouseMove(flags, point);
}

void CCorpsDisbandDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_nHoveredRow >= 0 && DataButton(m_nHoveredRow).PtInRect(point)) {
        if (m_pRules) ShowCorpsDataSheet(m_pRules->GetGarrisonCopy().GetCorps(m_nHoveredRow));
        return;
    }
    if (m_bCancelLit && kCancelButton.PtInRect(point)) {
        OnCancel();
        return;
    }
    if (m_bOkLit && kOkButton.PtInRect(point)) {
        if (m_pRules && m_pRules->HasAnythingToDisband()) OnOK();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CCorpsDisbandDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

BOOL CCorpsDisbandDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

HBRUSH CCorpsDisbandDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kTextGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

void CCorpsDisbandDlg::DrawTexts(CDC& canvas) const {
    if (!m_pRules) return;
    const CCorpsList& copy = m_pRules->GetGarrisonCopy();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTextColor);
    for (int row = 0; row < kRows; ++row) {
        const CCorps* type = copy.GetCorps(row);
        if (!type) continue;
        CString kind;
        type->GetVehicleKindName(kind);
        LandTable::DrawCellText(canvas, TypeName(row), type->m_strShortName, DT_LEFT);
        LandTable::DrawCellText(canvas, KindName(row), kind, DT_LEFT);
        LandTable::DrawCellText(canvas, NotMoved(row), Count(copy.GetCount(row, CCorpsList::kNotMoved)), DT_RIGHT);
        LandTable::DrawCellText(canvas, Moved(row), Count(copy.GetCount(row, CCorpsList::kMoved)), DT_RIGHT);
    }
    CString total;
    total.Format("%5d/%5d", m_pRules->GetTotal(), m_pRules->GetCapacity());
    LandTable::DrawCellText(canvas, kTotal, total, DT_CENTER);
    canvas.SelectObject(oldFont);
}

void CCorpsDisbandDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    for (int row = 0; row < kRows; ++row) {
        if (m_pRules && m_pRules->HasRow(row)) continue;
        // A row without a type has no data button: the table shows through, black inside.
        const CRect button = DataButton(row);
        canvas.FillSolidRect(button, kTableTeal);
        canvas.FillSolidRect(CRect(button.left, button.top + 2, button.right, button.bottom - 2), kTextGround);
    }
    DrawTexts(canvas);
    if (m_nHoveredRow >= 0) paint.Face(DataButton(m_nHoveredRow), kDataLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    if (!m_pRules || !m_pRules->HasAnythingToDisband())
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_bOkLit)
        paint.Face(kOkButton, kOkLitFace);
}
