/*
 * Shows the cargo rules on a painted picture and lets the player edit them through number fields.
 * RunAirCargoDialog sets the inputs, OnInitDialog builds the rules and the fields from them, and
 * SetAmount passes each request to the rules and brings the window back in step. Mouse moves keep
 * the hint number and the lit flags, which painting and clicks then read. The load is taken from
 * the rules after the dialog has closed.
 */
#include "airops/AirCargoDlg.h"

#include "airops/AirCargoLayout.h"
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

IMPLEMENT_DYNAMIC(CAirCargoDlg, CFlightLoadDlg)

using namespace AirCargoLayout;

namespace {

constexpr DialogItem kCargoItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kCargoTemplate{
    kTemplateId, {0, 0, 349, 298}, "ＭＳ ゴシック", 9, "", DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP,
    0,           kCargoItems};

UINT MaterialId(int material) { return kFirstMaterialEditId + static_cast<UINT>(material); }
UINT UnitId(int row) { return kFirstUnitEditId + static_cast<UINT>(row); }

// Inverse of MaterialId, with -1 for an id outside the material rows: 1003 gives 3, while 1100,
// the first unit field, gives 100 and so -1.
int MaterialOfId(int id) {
    const int material = id - static_cast<int>(kFirstMaterialEditId);
    return material >= 0 && material < kMaterialRows ? material : -1;
}

int UnitOfId(int id) {
    const int row = id - static_cast<int>(kFirstUnitEditId);
    return row >= 0 && row < kUnitRows ? row : -1;
}

CString Number(int n) {
    CString text;
    text.Format("%d", n);
    return text;
}

} // namespace

CAirCargoDlg::CAirCargoDlg(CWnd* parent) : CFlightLoadDlg(kCargoTemplate, parent) {}

CAirCargoDlg::~CAirCargoDlg() = default;

BOOL CAirCargoDlg::OnInitDialog() {
    CFlightLoadDlg::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    // Built here and not in the constructor, because the caller sets the base, aircraft and fuel
    // between construction and DoModal. The loop over the unit rows below already asks the rules
    // which rows exist.
    m_pRules = std::make_unique<CAirCargoRules>(m_pBase, m_pAircraft, m_nMissionFuel);
    for (int material = 0; material < kMaterialRows; ++material) {
        m_fields.Create(this, MaterialId(material), MaterialAmountCell(material));
        m_fields.Field(static_cast<int>(MaterialId(material)))->SetFont(&FontGothic14);
    }
    for (int row = 0; row < kUnitRows; ++row) {
        m_fields.Create(this, UnitId(row), UnitCountCell(row));
        CNumberEdit* field = m_fields.Field(static_cast<int>(UnitId(row)));
        field->SetFont(&FontGothic14);
        // The field is created for an empty garrison slot too, then hidden, so each row keeps its
        // own id.
        if (!m_pRules->HasUnitRow(row)) field->ShowWindow(SW_HIDE);
    }
    SetRefusals();
    return TRUE;
}

// Must run again after each change of an amount: choosing one kind refuses the other rows, and
// setting it back to 0 frees them.
void CAirCargoDlg::SetRefusals() {
    if (!m_pRules) return;
    for (int material = 0; material < kMaterialRows; ++material)
        m_fields.Enable(static_cast<int>(MaterialId(material)), m_pRules->GetMaterialRefusal(material) == 0);
    for (int row = 0; row < kUnitRows; ++row)
        if (m_pRules->HasUnitRow(row))
            m_fields.Enable(static_cast<int>(UnitId(row)), m_pRules->GetUnitRefusal(row) == 0);
}

// Hands the request to the rules, which may cut it, and ignores an id that belongs to neither
// group of rows.
void CAirCargoDlg::SetAmount(int id, int requested) {
    if (!m_pRules) return;
    int taken = 0;
    if (const int material = MaterialOfId(id); material >= 0)
        taken = m_pRules->SetMaterialAmount(material, requested);
    else if (const int row = UnitOfId(id); row >= 0)
        taken = m_pRules->SetUnitCount(row, requested);
    else
        return;
    // Writes back the amount taken, not the one asked for: a request of 9 where 5 fit leaves 5 in
    // the field.
    if (CNumberEdit* field = m_fields.Field(id)) field->SetNumberText(Number(taken));
    SetRefusals();
    // One amount also changes the stock, load and weight texts elsewhere on the face, so the whole
    // client area is repainted, without erasing it first.
    Invalidate(FALSE);
}

bool CAirCargoDlg::HasCargo() const { return m_pRules && m_pRules->HasCargo(); }

std::unique_ptr<CCarryList> CAirCargoDlg::TakeCargo() const { return m_pRules ? m_pRules->TakeCargo() : nullptr; }

// Finds the hint and the lit button for a pointer position in client coordinates. The hint is the
// refusal number of the amount cell under the pointer, or 0 when that row may be chosen or no cell
// is hit.
void CAirCargoDlg::UpdateHover(CPoint point) {
    // A copy is converted, because the calculator test needs screen coordinates while the cells
    // below are in client coordinates.
    CPoint screen = point;
    ClientToScreen(&screen);
    // The calculator lies over the dialog: the pointer on it is on none of the dialog's regions.
    if (m_fields.IsOverCalculator(screen)) point = CPoint(-1, -1);
    int hint = 0;
    if (m_pRules) {
        for (int material = 0; material < kMaterialRows; ++material)
            if (MaterialAmountCell(material).PtInRect(point)) hint = m_pRules->GetMaterialRefusal(material);
        for (int row = 0; row < kUnitRows; ++row)
            if (m_pRules->HasUnitRow(row) && UnitCountCell(row).PtInRect(point)) hint = m_pRules->GetUnitRefusal(row);
    }
    // The hint line is repainted just when the number changes, so moving within one cell causes no
    // redraw.
    if (hint != m_nHint) {
        m_nHint = hint;
        InvalidateRect(&kHintLine, FALSE);
    }
    FollowHover(*this, m_bOkLit, kOkButton, point);
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
}

void CAirCargoDlg::OnMouseMove(UINT flags, CPoint point) {
    UpdateHover(point);
    CFlightLoadDlg::OnMouseMove(flags, point);
}

// A click is judged by the lit flags, not by its point, so the hover state has to be up to date
// when the button goes down.
void CAirCargoDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit) {
        // Also with nothing chosen: the flight then carries only its aircraft.
        EndDialog(IDOK);
        return;
    }
    if (m_bCancelLit) {
        EndDialog(IDCANCEL);
        return;
    }
    CFlightLoadDlg::OnLButtonDown(flags, point);
}

// Uses m_pRules without a test, so the caller must make sure that the rules exist. Slots without a
// unit type are left blank.
void CAirCargoDlg::DrawTexts(CDC& canvas) const {
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTextColor);
    for (int material = 0; material < kMaterialRows; ++material) {
        DrawCell(canvas, MaterialAvailableCell(material), Number(m_pRules->GetAvailable(material)), DT_RIGHT);
        DrawCell(canvas, MaterialMovedCell(material), Number(m_pRules->GetMovedStock(material)), DT_RIGHT);
    }
    // The counts come from the rules' copy of the garrison, so the units left already lack the
    // chosen ones.
    const CCorpsList& remaining = m_pRules->GetRemaining();
    for (int row = 0; row < kUnitRows; ++row) {
        if (!m_pRules->HasUnitRow(row)) continue;
        DrawCell(canvas, UnitNameCell(row), m_pRules->GetUnitNameText(row), DT_LEFT);
        DrawCell(canvas, UnitRemainingCell(row), Number(remaining.GetCount(row, CCorpsList::kNotMoved)), DT_RIGHT);
        DrawCell(canvas, UnitMovedCell(row), Number(remaining.GetCount(row, CCorpsList::kMoved)), DT_RIGHT);
        DrawCell(canvas, UnitWeightCell(row), m_pRules->GetUnitWeightText(row), DT_RIGHT);
    }
    DrawCell(canvas, kLoadName, m_pRules->GetLoadNameText(), DT_LEFT);
    DrawCell(canvas, kLoadAmount, m_pRules->GetLoadAmountText(), DT_RIGHT);
    DrawCell(canvas, kLoadWeight, m_pRules->GetLoadWeightText(), DT_RIGHT);
    DrawCell(canvas, kCapacity, m_pRules->GetCapacityText(), DT_RIGHT);
    // The old font goes back before the canvas is released, as a device context should not end
    // with a foreign font selected.
    canvas.SelectObject(oldFont);
}

void CAirCargoDlg::OnPaint() {
    // The picture canvas is declared after the paint context it is built on and is therefore
    // destroyed before it; keep this order.
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    if (m_pRules) DrawTexts(canvas);
    DrawHint(canvas, kHintLine);
    // The lit faces are copied from below the visible part of the picture and come last, over what
    // is already drawn.
    if (m_bOkLit) paint.Face(kOkButton, kOkLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
}

int RunAirCargoDialog(CWnd* parent, const CBase* base, const CAirList* aircraft, int missionFuel,
                      std::unique_ptr<CCarryList>& cargo) {
    CAirCargoDlg dlg(parent);
    dlg.m_pBase = base;
    dlg.m_pAircraft = aircraft;
    dlg.m_nMissionFuel = missionFuel;
    const int answer = static_cast<int>(dlg.DoModal());
    // The rules belong to the dialog object, not to its window, so they can still be read after
    // DoModal returns. Any answer other than IDOK also clears what the caller had in cargo.
    cargo = answer == IDOK ? dlg.TakeCargo() : nullptr;
    return answer;
}
