#include "airops/BombingBaseScene.h"

#include "air/AirMissionCodes.h"
#include "airops/BombingBaseLayout.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/Ship.h"
#include "model/ShipTypeCount.h"

namespace BaseRaidScene {

namespace {

constexpr const char* kHidden = "???";
constexpr int kCloudedWeather = 1;
// The ship table's ten counts: display categories, then ship types 25 (輸送船) and 26 (タンカー),
// then the repair ships with the auxiliary carriers and cruisers.
struct ShipTableColumn {
    bool byType;
    int code;
};
constexpr ShipTableColumn kShipTableColumns[10] = {{false, 1}, {false, 0}, {false, 2}, {false, 6}, {false, 7},
                                                   {false, 4}, {false, 3}, {true, 25},  {true, 26},  {false, 5}};

} // namespace

bool IsNightMission(int mission) {
    return mission == kAirMissionNightBombing || mission == kAirMissionStrategicNight;
}

bool IsHighAltitudeMission(int mission) {
    return mission == kAirMissionHighAltitudeBombing || mission == kAirMissionStrategicHigh;
}

bool IsDayMission(int mission) { return mission == kAirMissionDayBombing || mission == kAirMissionStrategicDay; }

bool HidesTables(int side, int mission) {
    return side == kSideJapan && (IsNightMission(mission) || IsHighAltitudeMission(mission));
}

char SceneLetter(int mission, int weather) {
    const char letter = IsNightMission(mission) ? 'g' : 'e';
    return weather == kCloudedWeather ? static_cast<char>(letter + 1) : letter;
}

char TownLetter(int settlement) { return settlement >= 1 && settlement <= 4 ? static_cast<char>('a' + settlement - 1) : 0; }

char AirfieldLetter(int scale) {
    if (scale == 0) return 0;
    return scale < 60 ? 'a' : scale < 100 ? 'b' : 'c';
}

BaseRaidStage ShipAnnouncementStage(int mission, bool levelBomber, CString& line) {
    line.Empty();
    if (IsHighAltitudeMission(mission)) {
        line = "高高度爆撃のため機銃射撃なし";
        return BaseRaidStage::ShipReady;
    }
    if (!IsDayMission(mission)) {
        line = "夜間爆撃のため機銃射撃なし";
        return BaseRaidStage::ShipReady;
    }
    if (levelBomber) {
        line = "水平爆撃のため機銃射撃なし";
        return BaseRaidStage::ShipReady;
    }
    return BaseRaidStage::ShipAnnounced;
}

CRect PopupRect(CSize size, int clientWidth) {
    const int left = (clientWidth - size.cx) / 2;
    return CRect(CPoint(left, BombingBaseLayout::kPopupTop), size);
}

void SortShipsIntoRows(const CShipArray& ships, const CClassArray& classes, ShipRows& rows) {
    ships.ArrangeRaidScene(rows.front, rows.middle, rows.back, classes);
}

void BuildTables(CBase& base, const CShipArray& shipsInPort, bool hidden, Tables& tables) {
    tables = Tables{};
    // Parked aircraft and the airfield.
    if (hidden) {
        tables.aircraftNames[0] = kHidden;
        tables.airfield = kHidden;
    } else {
        const CAirList& parked = base.m_AirList;
        int row = 0;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            const CAir* type = parked.GetAir(slot);
            if (!type) continue;
            tables.aircraftNames[static_cast<size_t>(row)] = type->m_strName;
            tables.aircraftCounts[static_cast<size_t>(row)].Format("%d", parked.GetCount(slot, CAirList::kBoth));
            ++row;
        }
        base.FormatAirfield(tables.airfield);
    }
    // Ships in port.
    CShipTypeCount tally;
    for (int i = 0; i < shipsInPort.GetSize(); ++i)
        if (const CShip* ship = shipsInPort.GetAtOrNull(i)) tally.AddClass(ship->m_pClass);
    for (size_t i = 0; i < tables.shipCounts.size(); ++i) {
        const ShipTableColumn column = kShipTableColumns[i];
        if (hidden)
            tables.shipCounts[i] = kHidden;
        else
            tables.shipCounts[i].Format("%d", column.byType ? tally.GetCount(column.code)
                                                            : tally.CountByCategory(column.code));
    }
    // The garrison and its positions.
    if (hidden) {
        tables.unitNames[0] = kHidden;
        tables.fortification = kHidden;
        tables.fortificationRatio = kHidden;
    } else {
        const CCorpsList& garrison = base.m_CorpsList;
        int row = 0;
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
            const CCorps* type = garrison.GetCorps(slot);
            if (!type) continue;
            tables.unitNames[static_cast<size_t>(row)] = type->m_strShortName;
            tables.unitCounts[static_cast<size_t>(row)].Format("%d", garrison.GetCount(slot, CCorpsList::kBoth));
            ++row;
        }
        base.FormatFortificationScale(tables.fortification);
        const int ratio = base.GetFortificationRatio(garrison.GetTroopTotal(CCorpsList::kBoth));
        if (ratio > 0)
            tables.fortificationRatio.Format("%d.%d", ratio / 10, ratio % 10);
        else
            tables.fortificationRatio = "0";
    }
    // The base itself: never hidden.
    tables.baseName = base.GetDisplayName();
    base.GetRegionName(tables.baseValues[0]);
    base.GetSettlementName(tables.baseValues[1]);
    base.GetTerrainName(tables.baseValues[2]);
    base.FormatPublicOrder(tables.baseValues[3]);
    base.GetFactoryName(tables.baseValues[4]);
    base.FormatFactoryScale(tables.baseValues[5]);
}

} // namespace BaseRaidScene
