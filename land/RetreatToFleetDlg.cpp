#include "land/RetreatToFleetDlg.h"

#include "document/TamrelDoc.h"
#include "land/RetreatDialogTemplates.h"
#include "land/RetreatToFleetLayout.h"
#include "land/ShipCargoDlg.h"
#include "land/TableCells.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/CalcKeypad.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipContextMenu.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CRetreatToFleetDlg, CShipCargoDlg)

using namespace RetreatToFleetLayout;

namespace {

constexpr COLORREF kMissingPicture = RGB(0, 0, 0);

} // namespace

CRetreatToFleetDlg::CRetreatToFleetDlg(CWnd* parent)
    : CShipCargoDlg(kRetreatToFleetTemplateId, parent, kShipListId, FontGothic12) {
    RegisterRetreatDialogTemplates();
}

CRetreatToFleetDlg::~CRetreatToFleetDlg() = default;

BOOL CRetreatToFleetDlg::OnInitDialog() {
    CShipCargoDlg::OnInitDialog();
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
        CTamrelDoc* doc = GetFrameDocument();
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

void CRetreatToFleetDlg::Accept() {
    if (!m_pRules || !m_pRules->ConfirmEnd(true)) return;
    m_pRules->LoadShips();
    EndDialog(IDOK);
}

void CRetreatToFleetDlg::Cancel() {
    if (m_pRules && !m_pRules->ConfirmEnd(false)) return;
    EndDialog(IDCANCEL);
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
    CShipCargoDlg::OnMouseMove(flags, point);
}

void CRetreatToFleetDlg::OnLButtonDown(UINT flags, CPoint point) {
    m_fields.CloseCalculator();
    OnMouseMove(flags, point);
    if (!m_pRules) return CShipCargoDlg::OnLButtonDown(flags, point);
    // A data button shows its row's land-weapon type (a material row's marker opens nothing); the
    // fleet button the fleet's sheet.
    if (m_nLeftHover >= 0 || (m_nCargoHover >= 0 && CargoRowIsUnit(m_nCargoHover)) || m_nButtonHover == kHoverFleet) {
        if (m_nLeftHover >= 0)
            ShowCorpsDataSheet(m_pRules->GetUnitsCopy().GetCorps(m_nLeftHover));
        else if (m_nCargoHover >= 0)
            ShowCorpsDataSheet(m_pRules->GetCargoCopy(m_pRules->GetSelected()).GetCorps(m_nCargoHover));
        else
            ShowUnitDataSheet(m_pFleet);
        return;
    }
    switch (m_nButtonHover) {
    case kHoverAutoLoad:
        AutoLoad();
        return;
    case kHoverOk:
        Accept();
        return;
    case kHoverCancel:
        Cancel();
        return;
    default:
        break;
    }
    CShipCargoDlg::OnLButtonDown(flags, point);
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
            if (command == static_cast<int>(ID_SHOW_SHIP)) ShowShipDataSheet(ship);
            if (command == static_cast<int>(ID_CLOSE_MENU)) Cancel();
            return;
        }
    }
    if (RightClickCloses(*this, point)) {
        Cancel();
        return;
    }
    CShipCargoDlg::OnContextMenu(wnd, point);
}

void CRetreatToFleetDlg::DrawShipRow(CDC& dc, const CRect& rect, int row) const {
    const CShip* ship = m_pRules ? m_pRules->GetShip(row) : nullptr;
    DrawShipCells(dc, rect, ship, ship ? &m_pRules->GetCargoCopy(row) : nullptr,
                  ship && row == m_pRules->GetSelected());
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
    PaintCargoButtons(paint, cargo, kCargoRows, CargoDataButton, kDataPlainFace, kMaterialPlate);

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

    DrawCargoSlots(canvas, cargo, kCargoRows, CargoName, CargoAmount);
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
