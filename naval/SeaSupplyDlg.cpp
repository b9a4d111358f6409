/*
 * Shows a force's carriers and ships in two owner-drawn lists and turns clicks into refuelling.
 * OnInitDialog opens the supply and adds one row per ship; from then on a row's number is the
 * index into the supply's arrays, which are read afresh at each drawing. List clicks arrive as a
 * registered message and choose a carrier or refuel one ship, while button clicks come through
 * OnLButtonDown. After a change the lists concerned are repainted. Finish or, failing that, the
 * destructor ends the supply.
 */
#include "naval/SeaSupplyDlg.h"

#include "document/TamrelDoc.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/Picture24.h"
#include "naval/ForceShipRows.h"
#include "naval/PortDialogTemplates.h"
#include "naval/RefuelDlg.h"
#include "naval/SeaSupplyLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CSeaSupplyDlg, CShipListsDlg)

using namespace SeaSupplyLayout;

namespace {

constexpr COLORREF kChosenText = RGB(0, 255, 0);
constexpr COLORREF kNameColor = RGB(255, 255, 0);
// A range step is 400 km.
constexpr int kKmPerRangeStep = 400;

// The values are positions in m_buttons, so this order and that of the constructor's list have to
// change together.
enum Button { kRefuelAll, kSmallShips, kReset, kEnd };

int RunRefuelDlg(CWnd* parent, CShip* receiver, CShip* supplier) {
    CRefuelDlg dlg(parent);
    dlg.m_pReceiver = receiver;
    dlg.m_pSupplier = supplier;
    return dlg.DoModal();
}

// left and right count from the row's left edge, as the column tables do. DT_VCENTER takes effect
// only together with DT_SINGLELINE.
void DrawCell(CDC& dc, const CRect& row, int left, int right, const CString& text, UINT align) {
    CRect at(row.left + left, row.top, row.left + right, row.bottom);
    dc.DrawText(text, &at, align | DT_VCENTER | DT_SINGLELINE);
}

} // namespace

Seam<CSeaSupplyDlg::RefuelRunner> CSeaSupplyDlg::s_pfnRefuel{"CSeaSupplyDlg::s_pfnRefuel", RunRefuelDlg};

CSeaSupplyDlg::CSeaSupplyDlg(CWnd* parent) : CShipListsDlg(IDD_SEA_SUPPLY, kPicture, kClientSize, parent) {
    // The refuel-all button has a hit area of its own because its face reaches x 385, where the
    // small-ships button begins; the area stops short of that pixel.
    m_buttons = {
        MakePictureButton(kRefuelAllButton, kRefuelAllLit, kRefuelAllHit),
        MakePictureButton(kSmallShipsButton, kSmallShipsLit),
        MakePictureButton(kResetButton, kResetLit),
        MakePictureButton(kEndButton, kEndLit),
    };
}

// If no force was ever opened, End finds both lists empty and has nothing to do.
CSeaSupplyDlg::~CSeaSupplyDlg() {
    // However the window went, the snapshots never outlive the dialog.
    if (!m_bFinished) m_supply.End();
}

BOOL CSeaSupplyDlg::OnInitDialog() {
    CShipListsDlg::OnInitDialog();
    CTamrelDoc* doc = FrameDocument();
    // Without a force or a document the supply stays empty: the lists get no rows and the four
    // texts are formatted from an empty ship array.
    if (m_pForce && doc) {
        m_strForceName = m_pForce->GetDisplayName();
        m_supply.Open(doc->m_ShipArray, doc->m_ClassArray, m_pForce);
    }
    const CShipArray& ships = m_supply.GetShips();
    ships.FormatTotalSteps(m_strTexts[0]);
    ships.FormatMinBattleSpeed(m_strTexts[1]);
    ships.FormatMinCruiseSpeed(m_strTexts[2]);
    ships.FormatMinRange(m_strTexts[3]);

    constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                                 LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT;
    // The strings added are placeholders, since OnDrawItem takes its text from the supply. What
    // counts is that each list has as many rows as its array has ships. Row 0, selected at the
    // end, is also the carrier that Open chooses.
    for (auto [list, rect, id, count] :
         {std::tuple{&m_carrierList, kCarrierList, kCarrierListId, m_supply.GetCarriers().GetSize()},
          std::tuple{&m_shipList, kShipList, kShipListId, ships.GetSize()}}) {
        CreateList(*list, kListStyle, rect, id);
        for (int i = 0; i < count; ++i)
            list->AddString("");
        list->SetCurSel(0);
    }
    // Returning FALSE makes Windows keep the focus set here; TRUE would let it move the focus to
    // the dialog's default control.
    m_shipList.SetFocus();
    return FALSE;
}

void CSeaSupplyDlg::RefuelShip(int row) {
    CShip* receiver = m_supply.GetShips().GetAtOrNull(row);
    CShip* supplier = m_supply.GetSelectedCarrierShip();
    // Without a carrier there is nothing to refuel from.
    if (!receiver || !supplier) return;
    DimPictureButtons(*this, m_buttons);
    // The result is not looked at: the lists are repainted whether or not any fuel moved.
    s_pfnRefuel(this, receiver, supplier);
    RepaintLists();
}

// The handles are tested because Invalidate needs an existing window. FALSE skips the erasing, as
// OnDrawItem fills each row's background itself.
void CSeaSupplyDlg::RepaintLists() {
    if (m_carrierList.GetSafeHwnd()) m_carrierList.Invalidate(FALSE);
    if (m_shipList.GetSafeHwnd()) m_shipList.Invalidate(FALSE);
}

// The flag keeps the destructor from ending the supply a second time. EndDialog only tells the
// modal loop to stop, so the dialog object still exists when this returns.
void CSeaSupplyDlg::Finish() {
    DimPictureButtons(*this, m_buttons);
    if (!m_bFinished) m_supply.End();
    m_bFinished = true;
    EndDialog(IDOK);
}

void CSeaSupplyDlg::OnOK() { Finish(); }

void CSeaSupplyDlg::OnCancel() { Finish(); }

LRESULT CSeaSupplyDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Registered message numbers are assigned at run time, so they are compared here and cannot be
    // case labels.
    if (message == GetTriggerMessage()) {
        if (wParam == static_cast<WPARAM>(kTriggerListClickedAgain)) {
            const HWND list = reinterpret_cast<HWND>(lParam);
            // The null test matters because a list not yet created has a null handle too and would
            // match a null lParam.
            if (list && list == m_carrierList.GetSafeHwnd()) {
                m_supply.SelectCarrier(m_carrierList.m_lastConfirmedRow);
                // The ship rows do not show which carrier is chosen, so the carrier list alone is
                // repainted.
                m_carrierList.Invalidate(FALSE);
            } else if (list && list == m_shipList.GetSafeHwnd()) {
                RefuelShip(m_shipList.m_lastConfirmedRow);
            }
        }
        // Trigger messages of other kinds end here as well and do not reach the base class.
        return 0;
    }
    return CShipListsDlg::OnRegisteredMessage(message, wParam, lParam);
}

void CSeaSupplyDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    PaintPictureButtons(paint, m_buttons);
    CDC& canvas = paint.Canvas();
    // The texts follow the picture and the buttons, which would otherwise cover them. The old font
    // goes back at the end, while the canvas still exists.
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kNameColor);
    CRect name = kForceName;
    canvas.DrawText(m_strForceName, &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    canvas.SetTextColor(kRowText);
    for (size_t i = 0; i < kForceTexts.size(); ++i) {
        CRect at = kForceTexts[i];
        canvas.DrawText(m_strTexts[i], &at, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas.SelectObject(oldFont);
}

void CSeaSupplyDlg::OnLButtonDown(UINT flags, CPoint point) {
    switch (LitPictureButton(m_buttons)) {
    case kRefuelAll:
        // Starts from carrier 0 even when another is chosen; the choice applies only to the
        // refuelling of a single ship.
        m_supply.RefuelAll();
        return RepaintLists();
    case kSmallShips:
        m_supply.RefuelSmallShips();
        return RepaintLists();
    case kReset:
        // Restores the ships only; the chosen carrier stays chosen.
        m_supply.Reset();
        return RepaintLists();
    case kEnd:
        return Finish();
    default:
        CShipListsDlg::OnLButtonDown(flags, point);
    }
}

void CSeaSupplyDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if ((id != static_cast<int>(kCarrierListId) && id != static_cast<int>(kShipListId)) || !measureItem)
        return CShipListsDlg::OnMeasureItem(id, measureItem);
    // Windows asks for the row height of a fixed owner-drawn list when the list is created, so
    // CreateList leads here. A digit 16 pixels high gives rows of 18.
    CSize cell;
    MeasureZeroDigit(this, &FontGothic14, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + 2);
}

void CSeaSupplyDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    const bool carriers = id == static_cast<int>(kCarrierListId);
    if ((!carriers && id != static_cast<int>(kShipListId)) || !drawItem) return CShipListsDlg::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect row = drawItem->rcItem;
    // Filled before the ship is tested, so that a row without a ship is still cleared.
    dc->FillSolidRect(row, kRowBack);
    const int index = static_cast<int>(drawItem->itemID);
    const CShip* ship = (carriers ? m_supply.GetCarriers() : m_supply.GetShips()).GetAtOrNull(index);
    // Windows passes -1 as the item when it wants an empty list drawn.
    if (!ship || drawItem->itemID == static_cast<UINT>(-1)) return;
    CFont* oldFont = dc->SelectObject(&FontGothic14);
    dc->SetBkMode(TRANSPARENT);
    CString text;
    ship->GetShipName(text);
    if (carriers) {
        dc->SetTextColor(index == m_supply.GetSelectedCarrier() ? kChosenText : kRowText);
        DrawCell(*dc, row, 3, kCarrierNameRight, text, DT_LEFT);
        text.Format("%d", ship->GetFuelCargo());
        DrawCell(*dc, row, kCarrierNameRight, kCarrierNameRight + kCarrierCargoWidth, text, DT_RIGHT);
    } else {
        dc->SetTextColor(kRowText);
        DrawCell(*dc, row, kShipColumns[0], kShipColumns[1], text, DT_LEFT);
        const CClass* shipClass = ship->m_pClass;
        if (shipClass) {
            DrawCell(*dc, row, kShipColumns[1], kShipColumns[2], shipClass->m_strName, DT_LEFT);
            shipClass->GetTypeName(text);
            DrawCell(*dc, row, kShipColumns[2], kShipColumns[3], text, DT_LEFT);
        }
        ship->FormatDamage(text);
        DrawCell(*dc, row, kShipColumns[3], kShipColumns[4], text, DT_RIGHT);
        // A ship without a class counts as burning nothing, so its range column gets the dashes
        // below.
        const int consumption = shipClass ? shipClass->m_nFuelConsumption : 0;
        text.Format("%d", consumption);
        DrawCell(*dc, row, kShipColumns[4], kShipColumns[5], text, DT_RIGHT);
        // Both numbers are padded to five places, which keeps the slash in line from row to row;
        // without a class the maximum shows as 0.
        text.Format("%5d/%5d", ship->GetFuelLeft(), shipClass ? shipClass->m_nMaxFuel : 0);
        DrawCell(*dc, row, kShipColumns[5], kShipColumns[6], text, DT_RIGHT);
        // A class that burns nothing has no range to show.
        if (ship->IsInDockOrSunk() || consumption <= 0)
            text = "-----";
        else
            text.Format("%d", ship->GetRange() * kKmPerRangeStep);
        // By now a range of 12 steps has become the text 4800.
        DrawCell(*dc, row, kShipColumns[6], kShipColumns[7], text, DT_RIGHT);
    }
    dc->SelectObject(oldFont);
}

// The lists are told apart by address. The arrays returned are the ones OnInitDialog counted and
// OnDrawItem draws from, so a row number means the same ship in all three.
const CShipArray* CSeaSupplyDlg::ShipsOf(const CHoverListBox& list) const {
    if (&list == &m_carrierList) return &m_supply.GetCarriers();
    if (&list == &m_shipList) return &m_supply.GetShips();
    return nullptr;
}
