#include "land/ShipCargoDlg.h"

#include "land/TableCells.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CShipCargoDlg, CDialog)

namespace {

constexpr COLORREF kSelectedShipColor = RGB(0, 255, 0);
// Room above and below the digits of a ship row.
constexpr int kShipRowExtraHeight = 3;
// The cells of a ship row from its left edge: name, class, damage (centred), cargo.
constexpr int kShipNameWidth = 100;
constexpr int kShipClassWidth = 96;
constexpr int kShipDamageWidth = 55;
constexpr int kShipCargoWidth = 225;

} // namespace

CShipCargoDlg::CShipCargoDlg(UINT templateId, CWnd* parent, UINT shipListId, CFont& rowFont)
    : CDialog(templateId, parent), m_nShipListId(shipListId), m_pRowFont(&rowFont) {}

CShipCargoDlg::~CShipCargoDlg() = default;

void CShipCargoDlg::OnOK() { Accept(); }

void CShipCargoDlg::OnCancel() { Cancel(); }

void CShipCargoDlg::OnDestroy() {
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

LRESULT CShipCargoDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage()) {
        switch (static_cast<int>(wParam)) {
        case kTriggerListConfirmed:
            SelectShip(static_cast<int>(lParam));
            return 0;
        case kTriggerListEnter:
            Accept();
            return 0;
        case kTriggerEscape:
            Cancel();
            return 0;
        default:
            break;
        }
    }
    if (m_fields.HandleMessage(message, wParam, lParam, nullptr, [this](int id, int value) { ApplyValue(id, value); }))
        return 0;
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}

BOOL CShipCargoDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

HBRUSH CShipCargoDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kTextColor);
        dc->SetBkColor(kTextGround);
        return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    }
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kTextGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

void CShipCargoDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(m_nShipListId) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, m_pRowFont, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + kShipRowExtraHeight);
}

void CShipCargoDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(m_nShipListId) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    DrawShipRow(*dc, rect, static_cast<int>(drawItem->itemID));
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}

void CShipCargoDlg::DrawShipCells(CDC& dc, const CRect& rect, const CShip* ship, const CCarryList* cargo,
                                  bool selected) const {
    dc.FillSolidRect(rect, kTextGround);
    if (!ship || !cargo) return;
    CFont* oldFont = dc.SelectObject(m_pRowFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(selected ? kSelectedShipColor : kTextColor);
    CString text;
    int x = rect.left;
    const auto cell = [&](int width, const CString& value, UINT align) {
        LandTable::DrawCellText(dc, CRect(x, rect.top, x + width, rect.bottom), value, align);
        x += width;
    };
    ship->GetShipName(text);
    cell(kShipNameWidth, text, DT_LEFT);
    cell(kShipClassWidth, ship->m_pClass ? ship->m_pClass->m_strName : CString(), DT_LEFT);
    ship->FormatDamage(text);
    cell(kShipDamageWidth, text, DT_CENTER);
    cargo->FormatCargo(text);
    cell(kShipCargoWidth, text, DT_LEFT);
    dc.SelectObject(oldFont);
}

void CShipCargoDlg::DrawCargoSlots(CDC& dc, const CCarryList& cargo, int rows, CRect (*nameCell)(int),
                                   CRect (*amountCell)(int)) {
    for (int row = 0; row < rows; ++row) {
        if (cargo.IsSlotEmpty(row)) continue;
        CString name;
        if (const CCorps* type = cargo.GetCorps(row)) {
            name = type->m_strShortName;
        } else {
            const int material = cargo.GetMaterial(row);
            if (material >= 0 && material < kMaterialCount) name = kMaterialShortNames[material];
        }
        CString amount;
        cargo.FormatAmount(row, CCarryList::kNotMoved, amount);
        LandTable::DrawCellText(dc, nameCell(row), name, DT_LEFT);
        LandTable::DrawCellText(dc, amountCell(row), amount, DT_RIGHT);
    }
}

void CShipCargoDlg::PaintCargoButtons(CPictureCanvas& paint, const CCarryList& cargo, int rows, CRect (*button)(int),
                                      CPoint plainFace, CPoint materialFace) {
    for (int row = 0; row < rows; ++row) {
        if (cargo.IsSlotEmpty(row))
            LandTable::EraseDataButton(paint.Canvas(), button(row));
        else if (cargo.GetCorps(row))
            paint.Face(button(row), plainFace);
        else
            paint.Face(button(row), materialFace);
    }
}
