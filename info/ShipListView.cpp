#include "info/ShipListView.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/ShipListRules.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "platform/DC.h"
#include "shell/FrameAccess.h"
#include "shell/MainFrame.h"

IMPLEMENT_DYNCREATE(CShipListView, COverviewListView)

int CShipListView::CurrentPage = 0;

namespace {

constexpr OverviewListStyle kShipListStyle{.controlId = 1261,
                                           .firstHeader = "艦名",
                                           .firstHalfCells = 26,
                                           .switchPicture = "switch4.bmp",
                                           .pageCount = 3,
                                           .placement = OverviewListPlacement::BelowButtons,
                                           .rightEnd = OverviewRightEnd::ThreePixelsIn,
                                           .escapeKeyCloses = true,
                                           .escapeCharCloses = true,
                                           .buttonGaps = {}};

constexpr OverviewColumn kShipStatePage[] = {
    {"艦種", 21, 0, DT_LEFT},   {"艦型", 27, 0, DT_LEFT},       {"所属", 31, 0, DT_LEFT},
    {"状態", 17, 0, DT_CENTER}, {"上部ｽﾃｯﾌﾟ", 34, 1, DT_RIGHT}, {"下部ｽﾃｯﾌﾟ", 34, 1, DT_RIGHT},
    {"損害", 12, 0, DT_CENTER}, {"速力", 12, 0, DT_RIGHT},      {"発着", 12, 0, DT_CENTER},
};
constexpr OverviewColumn kShipFuelPage[] = {
    {"燃費", 12, 0, DT_RIGHT}, {"燃料", 24, 0, DT_RIGHT}, {"残航続", 16, 0, DT_RIGHT},
    {"航続", 12, 0, DT_RIGHT}, {"搭載", 160, 0, DT_LEFT},
};
constexpr OverviewColumn kShipArmamentPage[] = {
    {"武装１", 52, 0, DT_LEFT}, {"武装２", 52, 0, DT_LEFT}, {"武装３", 52, 0, DT_LEFT}, {"武装４", 52, 0, DT_LEFT}};

// The columns of the state page that carry a step gauge, and its flight-deck column, whose centred
// text ends 3 pixels in like the right-aligned ones.
constexpr int kUpperStepsColumn = 5;
constexpr int kLowerStepsColumn = 6;
constexpr int kFlightDeckColumn = 9;

constexpr int kGaugeInset = 2;
constexpr COLORREF kGaugeLeft = RGB(0, 255, 255);
constexpr COLORREF kGaugeLost = RGB(255, 0, 0);

} // namespace

void CShipListView::DrawStepGauge(CDC& dc, const CRect& cell, int current, int full) {
    const StepGaugeSplit split = SplitStepGauge(current, full);
    const int left = cell.left + kGaugeInset;
    const int x = left + split.cyan;
    const int top = cell.top + kGaugeInset;
    const int bottom = cell.bottom - kGaugeInset;
    if (split.cyan > 0) dc.FillSolidRect(CRect(left, top, x, bottom), kGaugeLeft);
    if (split.red > 0) dc.FillSolidRect(CRect(x, top, left + StepGaugeSplit::kLength, bottom), kGaugeLost);
}

const OverviewListStyle& CShipListView::GetListStyle() const { return kShipListStyle; }

std::span<const OverviewColumn> CShipListView::GetPageColumns(int page) const {
    switch (page) {
    case 1:
        return kShipFuelPage;
    case 2:
        return kShipArmamentPage;
    default:
        return kShipStatePage;
    }
}

int CShipListView::GetCellRightInset(int column, UINT align) const {
    if (GetPage() == 0 && column == kFlightDeckColumn) return 3;
    return COverviewListView::GetCellRightInset(column, align);
}

void CShipListView::CollectShips(CShipArray& ships) const {
    ships.RemoveAll();
    const CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    if (CheckFlags[CFDATAFREE])
        ships.Append(doc->m_ShipArray);
    else
        doc->m_ShipArray.SelectJapaneseShips(ships);
    ships.SortByClass(doc->m_ClassArray);
}

void CShipListView::FillRows() {
    m_rows.RemoveAll();
    const bool dataFree = CheckFlags[CFDATAFREE] != 0;
    CShipArray ships;
    CollectShips(ships);
    CString name;
    for (int i = 0; i < ships.GetSize(); ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        if (!ship || (!dataFree && ship->m_nAllegiance != 0)) continue;
        ship->GetShipName(name);
        if (name.IsEmpty()) continue;
        m_rows.Add(ship);
        AddRow(reinterpret_cast<DWORD_PTR>(ship));
    }
}

CObject* CShipListView::GetRowObject(int row) const { return m_rows.GetAtOrNull(row); }

CShip* CShipListView::GetRowShip(int row) const { return m_rows.GetAtOrNull(row); }

void CShipListView::RemoveShip(CShip* ship) {
    const int row = m_rows.IndexOfObject(ship);
    if (row < 0) return;
    m_rows.RemoveAt(row);
    GetList().DeleteItem(row);
}

void CShipListView::OnObjectChanged(int kind, CObject* object) {
    if (kind == kObjectChangedShipRemoving) RemoveShip(dynamic_cast<CShip*>(object));
}

void CShipListView::FormatCell(int row, int column, CString& text) const {
    text.Empty();
    const CShip* ship = GetRowShip(row);
    if (!ship) return;
    if (column == 0) return ship->GetShipName(text);
    const CClass* shipClass = ship->m_pClass;
    switch (GetPage() * 10 + column) {
    case 1:
        if (shipClass) shipClass->GetTypeName(text);
        return;
    case 2:
        if (shipClass) text = shipClass->m_strName;
        return;
    case 3:
        if (const CTamrelDoc* doc = GetTamrelDoc()) text = doc->GetPointObjectName(ship->m_pLocation);
        return;
    case 4:
        return ship->GetStateText(text);
    case 5:
        return ship->FormatUpperSteps(text);
    case 6:
        return ship->FormatLowerSteps(text);
    case 7:
        return ship->FormatDamage(text);
    case 8:
        return ship->FormatBattleSpeed(text);
    case 9:
        return ship->FormatFlightDeck(text);
    case 11:
        if (shipClass) shipClass->FormatFuelConsumption(text);
        return;
    case 12:
        return ship->FormatFuel(text);
    case 13:
        return ship->FormatRangeKm(text);
    case 14:
        if (shipClass) shipClass->GetRangeText(text);
        return;
    case 15:
        return ship->FormatLoadInline(text);
    case 21:
    case 22:
    case 23:
    case 24:
        return ship->FormatArmament(column - 1, text);
    default:
        return;
    }
}

void CShipListView::DrawCellExtra(CDC& dc, int row, int column, const CRect& cell) const {
    if (GetPage() != 0) return;
    const CShip* ship = GetRowShip(row);
    if (!ship) return;
    if (column == kUpperStepsColumn)
        DrawStepGauge(dc, cell, ship->m_nUpperSteps, ship->GetFullUpperSteps());
    else if (column == kLowerStepsColumn)
        DrawStepGauge(dc, cell, ship->m_nLowerSteps, ship->GetFullLowerSteps());
}

void CShipListView::OpenRowSheet(int row) {
    CShip* ship = GetRowShip(row);
    if (CMainFrame* frame = GetMainFrame(); frame && ship) frame->ShowShipData(ship);
}
