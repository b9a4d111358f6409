#include "airops/AirborneCorpsDlg.h"

#include "airops/AirborneCorpsLayout.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/NumberEdit.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CAirborneCorpsDlg, CFlightLoadDlg)

using namespace AirborneCorpsLayout;

namespace {

constexpr DialogItem kAirborneItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kAirborneTemplate{
    kTemplateId, {0, 0, 360, 178}, "ＭＳ ゴシック", 9, "", DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP,
    0,           kAirborneItems};

int RowOfId(int id) {
    const int row = id - static_cast<int>(kFirstEditId);
    return row >= 0 && row < kRows ? row : -1;
}

UINT IdOfRow(int row) { return kFirstEditId + static_cast<UINT>(row); }

} // namespace

CAirborneCorpsDlg::CAirborneCorpsDlg(CWnd* parent) : CFlightLoadDlg(kAirborneTemplate, parent) {}

CAirborneCorpsDlg::~CAirborneCorpsDlg() = default;

BOOL CAirborneCorpsDlg::OnInitDialog() {
    CFlightLoadDlg::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    m_pRules = std::make_unique<CAirborneCorpsRules>(m_pGarrison, m_pAircraft);
    for (int row = 0; row < kRows; ++row) {
        m_fields.Create(this, IdOfRow(row), CountCell(row));
        CNumberEdit* field = m_fields.Field(static_cast<int>(IdOfRow(row)));
        field->SetFont(&FontGothic14);
        if (!m_pRules->HasRow(row))
            field->ShowWindow(SW_HIDE);
        else
            m_fields.Enable(static_cast<int>(IdOfRow(row)), m_pRules->GetRefusal(row) == 0);
    }
    return TRUE;
}

void CAirborneCorpsDlg::SetAmount(int id, int requested) {
    const int row = RowOfId(id);
    if (!m_pRules || row < 0) return;
    const int taken = m_pRules->SetCount(row, requested);
    m_pGreyOkText = nullptr;
    if (CNumberEdit* field = m_fields.Field(static_cast<int>(IdOfRow(row)))) {
        CString text;
        text.Format("%d", taken);
        field->SetNumberText(text);
    }
    Invalidate(FALSE);
}

std::unique_ptr<CCorpsList> CAirborneCorpsDlg::TakeTroops() const {
    return m_pRules ? m_pRules->TakeTroops() : std::make_unique<CCorpsList>();
}

void CAirborneCorpsDlg::PressGreyOk() {
    if (!m_pRules) return;
    m_pGreyOkText = m_pRules->GetGreyOkText();
    InvalidateRect(&kHintLine, FALSE);
}

// Enter ends the dialog once a unit is chosen; before, it says what OK waits for, as a click does.
void CAirborneCorpsDlg::OnOK() {
    if (!m_pRules) return;
    if (!m_pRules->HasChoice()) {
        PressGreyOk();
        return;
    }
    HoldMouseWhileLit(*this, FALSE);
    EndDialog(IDOK);
}

void CAirborneCorpsDlg::OnCancel() {
    HoldMouseWhileLit(*this, FALSE);
    EndDialog(IDCANCEL);
}

void CAirborneCorpsDlg::UpdateHover(CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    // The calculator lies over the dialog: the pointer on it is on none of the dialog's regions.
    if (m_fields.IsOverCalculator(screen)) point = CPoint(-1, -1);
    const BOOL cancelWasLit = m_bCancelLit;
    const BOOL okWasLit = m_bOkLit;
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    FollowHover(*this, m_bOkLit, kOkButton, point);
    int hint = 0;
    for (int row = 0; row < kRows && m_pRules; ++row)
        if (m_pRules->HasRow(row) && m_pRules->GetRefusal(row) != 0 && CountCell(row).PtInRect(point))
            hint = m_pRules->GetRefusal(row);
    const bool moved = hint != m_nHint || cancelWasLit != m_bCancelLit || okWasLit != m_bOkLit;
    if (moved && (hint != m_nHint || m_pGreyOkText)) {
        m_nHint = hint;
        m_pGreyOkText = nullptr;
        InvalidateRect(&kHintLine, FALSE);
    }
    HoldMouseWhileLit(*this, m_bCancelLit || m_bOkLit || m_nHint != 0);
}

void CAirborneCorpsDlg::OnMouseMove(UINT flags, CPoint point) {
    UpdateHover(point);
    CFlightLoadDlg::OnMouseMove(flags, point);
}

void CAirborneCorpsDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit && m_pRules && m_pRules->HasChoice()) {
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDOK);
        return;
    }
    if (m_bOkLit) {
        PressGreyOk();
        return;
    }
    if (m_bCancelLit) {
        OnCancel();
        return;
    }
    CFlightLoadDlg::OnLButtonDown(flags, point);
}

void CAirborneCorpsDlg::DrawTexts(CDC& canvas) const {
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTextColor);
    for (int row = 0; row < kRows; ++row) {
        if (!m_pRules->HasRow(row)) continue;
        DrawCell(canvas, NameCell(row), m_pRules->GetNameText(row), DT_LEFT);
        DrawCell(canvas, RemainingCell(row), m_pRules->GetRemainingText(row), DT_RIGHT);
        DrawCell(canvas, MovedCell(row), m_pRules->GetMovedText(row), DT_RIGHT);
        DrawCell(canvas, WeightCell(row), m_pRules->GetWeightText(row), DT_RIGHT);
    }
    DrawCell(canvas, kUnitsChosen, m_pRules->GetUnitsChosenText(), DT_RIGHT);
    DrawCell(canvas, kWeightChosen, m_pRules->GetWeightChosenText(), DT_RIGHT);
    DrawCell(canvas, kCapacity, m_pRules->GetCapacityText(), DT_RIGHT);
    canvas.SelectObject(oldFont);
}

void CAirborneCorpsDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    if (m_pRules) DrawTexts(canvas);
    if (!m_pRules || !m_pRules->HasChoice())
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_bOkLit)
        paint.Face(kOkButton, kOkLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    DrawHint(canvas, kHintLine, m_pGreyOkText);
}

std::unique_ptr<CCorpsList> RunAirborneCorpsDialog(CWnd* parent, const CCorpsList* garrison, const CAirList* aircraft) {
    CAirborneCorpsDlg dlg(parent);
    dlg.m_pGarrison = garrison;
    dlg.m_pAircraft = aircraft;
    if (dlg.DoModal() != IDOK) return nullptr;
    return dlg.TakeTroops();
}
