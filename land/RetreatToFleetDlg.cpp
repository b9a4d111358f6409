#include "land/RetreatToFleetDlg.h"

#include "document/TamrelDoc.h"
#include "land/RetreatDialogTemplates.h"
#include "land/RetreatToFleetLayout.h"
#include "land/TableCells.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/CalcKeypad.h"
#include "shell/MainFrame.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipContextMenu.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CRetreatToFleetDlg, CDialog)

using namespace RetreatToFleetLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kTextGround = RGB(0, 0, 0);
constexpr COLORREF kSelectedShip = RGB(0, 255, 0);
constexpr COLORREF kMissingPicture = RGB(0, 0, 0);
// Room above and below the digits of a ship row.
constexpr int kRowExtraHeight = 3;
// The cells of a ship row from its left edge: name, class, damage (centred), cargo.
constexpr int kNameWidth = 100;
constexpr int kClassWidth = 96;
constexpr int kDamageWidth = 55;
constexpr int kCargoWidth = 225;

} // namespace

CRetreatToFleetDlg::CRetreatToFleetDlg(CWnd* parent) : CDialog(kRetreatToFleetTemplateId, parent) {
    RegisterRetreatDialogTemplates();
}

CRetreatToFleetDlg::~CRetreatToFleetDlg() = default;

BOOL CRetreatToFleetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (!m_pUnits || !m_pFleet) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  kShipList, this, kShipListId);
    // The list's selection follows the pointer; a click selects the ship the dialog works on.
    m_list.m_hoverMode = 1;

    const CShipArray* all = m_pAllShips;
    if (!all) {
        CMainFrame* frame = GetMainFrame();
        CTamrelDoc* doc = frame ? frame->GetTamrelDoc() : nullptr;
        all = doc ? &doc->m_ShipArray : nullptr;
    }
    if (all) CRetreatToFleetRules::CollectShips(*all, m_pFleet, m_ships);
    m_pRules = std::make_unique<CRetreatToFleetRules>(*m_pUnits, m_ships);
    for (int i = 0; i < m_pRules->GetShipCount(); ++i) {
        CString name;
        m_pRules->GetShip(i)->GetShipName(name);
        m_list.AddString(name);
    }
    m_list.SetCurSel(0);
    m_list.SetFocus();

    for (int row = 0; row < kRows; ++row) {
        const int id = kFirstFieldId + row;
        m_fields.Create(this, static_cast<UINT>(id), LeftEdit(row));
        m_fields.Field(id)->SetFont(&FontGothic14);
        if (!m_pRules->HasRow(row)) m_fields.Field(id)->ShowWindow(SW_HIDE);
    }
    m_fields.Create(this, kAmmoFieldId, kAmmoEdit);
    m_fields.Field(kAmmoFieldId)->SetFont(&FontGothic14);
    UpdateFields();
    return FALSE;
}

void CRetreatToFleetDlg::UpdateFields() {
    for (int row = 0; row < CRetreatToFleetRules::kUnitRows; ++row)
        if (m_pRules->HasRow(row)) m_fields.Enable(kFirstFieldId + row, m_pRules->IsEnabled(row));
    m_fields.Enable(kAmmoFieldId, m_pRules->IsEnabled(CRetreatToFleetRules::kAmmoRow));
}

void CRetreatToFleetDlg::ShowEntries() {
    const int ship = m_pRules->GetSelected();
    for (int row = 0; row < CRetreatToFleetRules::kRows; ++row) {
        if (!m_pRules->HasRow(row)) continue;
        const int id = row == CRetreatToFleetRules::kAmmoRow ? kAmmoFieldId : kFirstFieldId + row;
        if (CNumberEdit* field = m_fields.Field(id))
            field->SetNumberText(CNumberText::Format(m_pRules->GetEntry(ship, row)).c_str());
    }
    UpdateFields();
}

void CRetreatToFleetDlg::ApplyValue(int id, int value) {
    if (!m_pRules) return;
    const int row = id == kAmmoFieldId ? CRetreatToFleetRules::kAmmoRow : id - kFirstFieldId;
    if (!m_pRules->HasRow(row) || (id != kAmmoFieldId && row >= CRetreatToFleetRules::kUnitRows)) return;
    const int entry = m_pRules->Apply(row, value);
    if (CNumberEdit* field = m_fields.Field(id)) field->SetNumberText(CNumberText::Format(entry).c_str());
    UpdateFields();
    Invalidate(FALSE);
    if (m_list.GetSafeHwnd()) m_list.Invalidate(FALSE);
}

void CRetreatToFleetDlg::SelectShip(int index) {
    if (!m_pRules || index < 0 || index >= m_pRules->GetShipCount()) return;
    m_fields.CloseCalculator();
    m_pRules->Select(index);
    ShowEntries();
    Invalidate(FALSE);
    m_list.Invalidate(FALSE);
}

void CRetreatToFleetDlg::AutoLoad() {
    m_pRules->AutoLoad();
    ShowEntries();
    Invalidate(FALSE);
    m_list.Invalidate(FALSE);
}

void CRetreatToFleetDlg::Load() {
    if (!m_pRules || !m_pRules->ConfirmEnd(true)) return;
    m_pRules->LoadShips();
    EndDialog(IDOK);
}

void CRetreatToFleetDlg::Cancel() {
    if (m_pRules && !m_pRules->ConfirmEnd(false)) return;
    EndDialog(IDCANCEL);
}

void CRetreatToFleetDlg::OnOK() { Load(); }

void CRetreatToFleetDlg::OnCancel() { Cancel(); }

void CRetreatToFleetDlg::OnDestroy() {
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

bool CRetreatToFleetDlg::CargoRowIsUnit(int row) const {
    return m_pRules && m_pRules->GetCargoCopy(m_pRules->GetSelected()).GetCorps(row) != nullptr;
}

void CRetreatToFleetDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    const CPoint at = m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;
    int left = -1;
    for (int row = 0; row < kRows; ++row)
        if (m_pRules && m_pRules->HasRow(row) && LeftDataButton(row).PtInRect(at)) left = row;
    int cargo = -1;
    if (m_pRules) {
        const CCarryList& shown = m_pRules->GetCargoCopy(m_pRules->GetSelected());
        for (int row = 0; row < kCargoRows; ++row)
            if (!shown.IsSlotEmpty(row) && CargoDataButton(row).PtInRect(at)) cargo = row;
    }
    int button = kHoverNone;
    if (kAutoLoadButton.PtInRect(at))
        button = kHoverAutoLoad;
    else if (kFleetButton.PtInRect(at))
        button = kHoverFleet;
    else if (kOkButton.PtInRect(at))
        button = kHoverOk;
    else if (kCancelButton.PtInRect(at))
        button = kHoverCancel;
    if (left != m_nLeftHover || cargo != m_nCargoHover || button != m_nButtonHover) {
        m_nLeftHover = left;
        m_nCargoHover = cargo;
        m_nButtonHover = button;
        Invalidate(FALSE);
    }
    CDialog::OnMouseMove(flags, point);
}

void CRetreatToFleetDlg::OnLButtonDown(UINT flags, CPoint point) {
    m_fields.CloseCalculator();
    OnMouseMove(flags, point);
    if (!m_pRules) return CDialog::OnLButtonDown(flags, point);
    // A data button shows its row's land-weapon type (a material row's marker opens nothing); the
    // fleet button the fleet's sheet.
    if (m_nLeftHover >= 0 || (m_nCargoHover >= 0 && CargoRowIsUnit(m_nCargoHover)) || m_nButtonHover == kHoverFleet) {
        CMainFrame* frame = GetMainFrame();
        if (!frame) return;
        if (m_nLeftHover >= 0)
            frame->ShowCorpsData(m_pRules->GetUnitsCopy().GetCorps(m_nLeftHover));
        else if (m_nCargoHover >= 0)
            frame->ShowCorpsData(m_pRules->GetCargoCopy(m_pRules->GetSelected()).GetCorps(m_nCargoHover));
        else
            frame->ShowUnitData(m_pFleet);
        return;
    }
    switch (m_nButtonHover) {
    case kHoverAutoLoad:
        AutoLoad();
        return;
    case kHoverOk:
        Load();
        return;
    case kHoverCancel:
        Cancel();
        return;
    default:
        break;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CRetreatToFleetDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (wnd == &m_list && m_pRules) {
        int row = -1;
        CPoint at = point;
        if (point.x == -1 && point.y == -1) {
            row = m_list.GetCurSel();
            CRect rect;
            if (row >= 0 && m_list.GetItemRect(row, &rect) != LB_ERR) {
                m_list.ClientToScreen(&rect);
                at = rect.CenterPoint();
            }
        } else {
            CPoint inList = point;
            m_list.ScreenToClient(&inList);
            row = m_list.HitTestItem(inList);
        }
        if (CShip* ship = m_pRules->GetShip(row)) {
            const int command = TrackShipContextMenu(*this, *ship, at, false);
            if (CMainFrame* frame = GetMainFrame(); frame && command == static_cast<int>(ID_SHOW_SHIP)) frame->ShowShipData(ship);
            if (command == static_cast<int>(ID_CLOSE_MENU)) Cancel();
            return;
        }
    }
    if (RightClickCloses(*this, point)) {
        Cancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

LRESULT CRetreatToFleetDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage()) {
        switch (static_cast<int>(wParam)) {
        case kTriggerListConfirmed:
            SelectShip(static_cast<int>(lParam));
            return 0;
        case kTriggerListEnter:
            Load();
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

BOOL CRetreatToFleetDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

HBRUSH CRetreatToFleetDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kTextColor);
        dc->SetBkColor(kTextGround);
        return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    }
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kTextGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

void CRetreatToFleetDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(kShipListId) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic12, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + kRowExtraHeight);
}

void CRetreatToFleetDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(kShipListId) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    DrawShipRow(*dc, rect, static_cast<int>(drawItem->itemID));
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}

void CRetreatToFleetDlg::DrawShipRow(CDC& dc, const CRect& rect, int row) const {
    dc.FillSolidRect(rect, kTextGround);
    CShip* ship = m_pRules ? m_pRules->GetShip(row) : nullptr;
    if (!ship) return;
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(row == m_pRules->GetSelected() ? kSelectedShip : kTextColor);
    CString text;
    int x = rect.left;
    const auto cell = [&](int width, const CString& value, UINT align) {
        LandTable::DrawCellText(dc, CRect(x, rect.top, x + width, rect.bottom), value, align);
        x += width;
    };
    ship->GetShipName(text);
    cell(kNameWidth, text, DT_LEFT);
    cell(kClassWidth, ship->m_pClass ? ship->m_pClass->m_strName : CString(), DT_LEFT);
    ship->FormatDamage(text);
    cell(kDamageWidth, text, DT_CENTER);
    m_pRules->GetCargoCopy(row).FormatCargo(text);
    cell(kCargoWidth, text, DT_LEFT);
    dc.SelectObject(oldFont);
}

void CRetreatToFleetDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPicture);
    CDC& canvas = paint.Canvas();
    if (!m_pRules) return;
    const int selected = m_pRules->GetSelected();
    const CCarryList& cargo = m_pRules->GetCargoCopy(selected);

    for (int row = 0; row < kRows; ++row)
        if (!m_pRules->HasRow(row)) LandTable::EraseDataButton(canvas, LeftDataButton(row));
    // The first two cargo slots: a unit type has its data button, a material its plate.
    for (int row = 0; row < kCargoRows; ++row) {
        if (cargo.IsSlotEmpty(row))
            LandTable::EraseDataButton(canvas, CargoDataButton(row));
        else if (cargo.GetCorps(row))
            paint.Face(CargoDataButton(row), kDataPlainFace);
        else
            paint.Face(CargoDataButton(row), kMaterialPlate);
    }

    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(OPAQUE);
    canvas.SetBkColor(kTextGround);
    canvas.SetTextColor(kTextColor);
    if (m_pBase) LandTable::DrawCellText(canvas, kBaseName, m_pBase->GetDisplayName(), DT_LEFT);
    LandTable::DrawCellText(canvas, kFleetName, m_pFleet->GetDisplayName(), DT_LEFT);
    const CCorpsListPlus& left = m_pRules->GetUnitsCopy();
    for (int row = 0; row < kRows; ++row) {
        if (!m_pRules->HasRow(row)) continue;
        LandTable::DrawCellText(canvas, LeftName(row), m_pUnits->GetCorps(row)->m_strShortName, DT_LEFT);
        LandTable::DrawCellText(canvas, LeftCount(row),
                                LandTable::FormatNumber(left.GetCount(row, CCorpsList::kNotMoved)), DT_RIGHT);
    }
    CString ammo;
    left.FormatAmmo(ammo);
    LandTable::DrawCellText(canvas, kAmmoLeft, ammo, DT_RIGHT);

    for (int row = 0; row < kCargoRows; ++row) {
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
        LandTable::DrawCellText(canvas, CargoName(row), name, DT_LEFT);
        LandTable::DrawCellText(canvas, CargoAmount(row), amount, DT_RIGHT);
    }
    if (CShip* ship = m_pRules->GetShip(selected)) {
        CString name;
        ship->GetShipName(name);
        LandTable::DrawCellText(canvas, kShipName, name, DT_LEFT);
        CString load;
        load.Format("%5d/%5d", cargo.GetTotalWeight(), ship->m_pClass ? ship->m_pClass->m_nMaxCargo : 0);
        LandTable::DrawCellText(canvas, kShipLoad, load, DT_LEFT);
    }
    canvas.SelectObject(oldFont);

    if (m_nLeftHover >= 0) paint.Face(LeftDataButton(m_nLeftHover), kDataLitFace);
    if (m_nCargoHover >= 0 && CargoRowIsUnit(m_nCargoHover)) paint.Face(CargoDataButton(m_nCargoHover), kDataLitFace);
    if (m_nButtonHover == kHoverFleet) paint.Face(kFleetButton, kDataLitFace);
    if (m_nButtonHover == kHoverAutoLoad) paint.Face(kAutoLoadButton, kAutoLoadLitFace);
    if (m_nButtonHover == kHoverCancel) paint.Face(kCancelButton, kCancelLitFace);
    if (m_nButtonHover == kHoverOk) paint.Face(kOkButton, kOkLitFace);
}
