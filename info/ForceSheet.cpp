#include "info/ForceSheet.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/Country.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "model/Weather.h"

namespace {

// The ship-count cells: display categories, and the two ship types counted alone.
struct CountCell {
    bool byType;
    int code;
};
constexpr std::array<CountCell, ForceDataLayout::kShipCountCells> kCountCells{{
    {false, 1}, // battleships
    {false, 0}, // carriers
    {false, 2}, // cruisers
    {false, 6}, // small ships
    {false, 7}, // submarines
    {false, 4}, // seaplane tenders
    {false, 3}, // large transports
    {true, 25}, // transports
    {true, 26}, // tankers
    {false, 5}, // others
}};

constexpr const char* kHiddenLocation = "--------";
constexpr const char* kHiddenFuel = "-----/-----";
constexpr const char* kNoRange = "-----km";

} // namespace

void CForceSheet::Compute(CTamrelDoc& doc, CBasePoint& force, bool dataFree) {
    m_bFleet = IsTF(&force);
    m_bJapanese = force.GetOwner() == kSideJapan;
    m_bOpen = m_bJapanese || dataFree;
    const bool hidden = !m_bJapanese && !force.IsScouted() && !dataFree;

    m_texts.name = force.GetDisplayName();
    force.GetLocationText(m_texts.location);
    CBasePoint* port = force.GetPortBase();
    m_bInPort = port != nullptr;
    if (IsCountry(port) && !dataFree) {
        m_texts.location = kHiddenLocation;
        m_bInPort = false;
    }

    m_ships.RemoveAll();
    m_twoLines.clear();
    if (!hidden) {
        doc.m_ShipArray.CollectShipsAt(&force, &m_ships);
        m_ships.SortByClass(doc.m_ClassArray);
    }
    for (int row = 0; row < m_ships.GetSize(); ++row) {
        const CShip* ship = m_ships.GetAtOrNull(row);
        m_twoLines.push_back(m_bOpen && ship && ship->IsLoadTwoLines());
    }

    if (IsCountry(port))
        m_nWeather = static_cast<CCountry*>(port)->GetWeather(doc.m_Weather);
    else if (IsBase(port))
        m_nWeather = static_cast<CBase*>(port)->GetWeather(doc.m_Weather);
    else
        m_nWeather = doc.m_Weather.AtUnit(force);

    force.GetSeaCommandText(m_texts.seaCommand);
    force.GetLandCommandText(m_texts.landCommand);
    if (hidden) {
        m_texts.battleSpeed = "?";
        m_texts.cruiseSpeed = "?";
    } else {
        doc.m_ShipArray.FormatMinBattleSpeedAt(&force, m_texts.battleSpeed);
        doc.m_ShipArray.FormatMinCruiseSpeedAt(&force, m_texts.cruiseSpeed);
    }
    force.GetMoveModeText(m_texts.moveMode);
    force.GetDestinationText(m_texts.destination);
    doc.m_ShipArray.FormatMinRangeAt(&force, m_texts.range);
    if (IsSF(&force) && static_cast<CSF&>(force).m_nMissionState != kMissionNone) m_texts.range = kNoRange;
    if (hidden)
        m_texts.totalSteps = "?";
    else
        m_texts.totalSteps.Format("%d", doc.m_ShipArray.GetTotalStepsAt(&force));

    int counts[CShipArray::kAircraftKindSplitCount] = {};
    doc.m_ShipArray.TallyAircraftKindsAt(&force, counts);
    for (std::size_t row = 0; row < ForceDataLayout::kAircraftRows; ++row) {
        const int kind = ForceDataLayout::kAircraftKinds[row];
        if (!m_bOpen) {
            m_texts.notMoved[row] = "??";
            m_texts.moved[row] = "??";
        } else {
            m_texts.notMoved[row].Format("%d", counts[kind]);
            m_texts.moved[row].Format("%d", counts[11 + kind]);
        }
    }

    doc.RecountShipTypes(&force);
    for (std::size_t cell = 0; cell < ForceDataLayout::kShipCountCells; ++cell) {
        if (hidden)
            m_texts.shipCounts[cell] = "?";
        else if (kCountCells[cell].byType)
            force.GetShipTypeCountText(kCountCells[cell].code, m_texts.shipCounts[cell], 1);
        else
            force.GetShipCategoryText(kCountCells[cell].code, m_texts.shipCounts[cell], 1);
    }

    RefreshBattleTime(force);
    m_bMapUsable = force.IsFriendly() && !IsCountry(port);
}

void CForceSheet::RefreshBattleTime(CBasePoint& force) {
    m_texts.battleTime.Empty();
    if (m_bFleet) force.GetDayNightText(m_texts.battleTime);
}

bool CForceSheet::IsTwoLineRow(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_twoLines.size() && m_twoLines[static_cast<std::size_t>(row)];
}

void CForceSheet::RemoveRow(int row) {
    if (row < 0 || row >= m_ships.GetSize()) return;
    m_ships.RemoveAt(row);
    if (static_cast<std::size_t>(row) < m_twoLines.size()) m_twoLines.erase(m_twoLines.begin() + row);
}

void CForceSheet::GetRowTexts(int row, std::array<CString, 6>& texts) const {
    for (CString& text : texts)
        text.Empty();
    const CShip* ship = GetShip(row);
    if (!ship) return;
    ship->GetShipName(texts[0]);
    if (ship->m_pClass) {
        texts[1] = ship->m_pClass->m_strName;
        ship->m_pClass->GetTypeName(texts[2]);
    }
    ship->FormatDamage(texts[3]);
    if (HidesCargo()) {
        texts[4] = kHiddenFuel;
    } else {
        ship->FormatFuel(texts[4]);
        ship->FormatLoad(texts[5]);
    }
}

CBasePoint* CForceSheet::Stepped(const CTamrelDoc& doc, const CBasePoint* shown, bool fleet, bool dataFree, int step) {
    CObArray forces;
    CObArray enemies;
    if (fleet) {
        doc.m_TFArray.CollectBySide(kSideJapan, forces);
        if (dataFree) doc.m_TFArray.CollectBySide(kSideAllied, enemies);
    } else {
        doc.m_SFArray.CollectBySide(kSideJapan, forces);
        if (dataFree) doc.m_SFArray.CollectBySide(kSideAllied, enemies);
    }
    for (int i = 0; i < enemies.GetSize(); ++i)
        forces.Add(enemies.GetAt(i));
    const int count = forces.GetSize();
    if (count == 0) return nullptr;
    int index = -1;
    for (int i = 0; i < count && index < 0; ++i)
        if (forces.GetAt(i) == shown) index = i;
    // A force not in the list (an enemy shown without the data-free flag, or one that went) goes
    // to the first or the last.
    int target = 0;
    if (index < 0)
        target = step > 0 ? 0 : count - 1;
    else
        target = ((index + step) % count + count) % count;
    return static_cast<CBasePoint*>(forces.GetAt(target));
}
