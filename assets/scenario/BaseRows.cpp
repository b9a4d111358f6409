#include "assets/scenario/BaseRows.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "assets/map/WorldGeometry.h"
#include "assets/scenario/BasePlaces.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/BaseTables.h"

namespace {

// The editor's field holds no more bytes than this.
constexpr int kMaxNameBytes = 12;
constexpr int kMaxFactoryScale = CBase::kMaxFactoryScale;
// Engineers build no fortification beyond this.
constexpr int kMaxFortification = CBase::kMaxFortification;
constexpr int kMaxPublicOrder = CBase::kMaxPublicOrder;
// Mines bring up the raw materials only: crude oil, iron ore and bauxite.
constexpr int kLastMinedMaterial = kMaterialBauxite;
// Factory kinds from here on are the US west coast's.
constexpr int kLastMainMapFactory = kFactoryWestCoastShipyardFirst - 1;
constexpr int kTankPlant = 8;
constexpr int kMaxBombingLevel = 99;
constexpr int kMaxMiningScale = CBase::kMaxStock;
// A cell the table names stands at most this many cells from the real place in either axis: a
// coast cell for a port up a river, never another place.
constexpr double kMaxCellShift = 8;

const char* const kStockColumns[kMaterialCount] = {"oil", "ore", "bauxite", "iron", "aluminium", "fuel", "ammunition"};

// Both cells of a coordinate pair are empty, or both hold a number.
bool PairGiven(const CTable& table, int row, const char* first, const char* second) {
    const bool a = !table.GetCell(row, first).empty();
    const bool b = !table.GetCell(row, second).empty();
    if (a != b)
        table.Fail(row, a ? second : first, std::string("give both '") + first + "' and '" + second + "', or neither");
    return a;
}

std::string CellText(mapgen::MapCell cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

} // namespace

CBaseRows::CBaseRows(const CTable& table, const std::vector<std::uint8_t>& landMask) {
    table.RequireColumns({"index",      "name",       "lon",           "lat",    "x",          "y",
                          "port",       "offshore_x", "offshore_y",    "side",   "region",     "terrain",
                          "settlement", "area",       "resource",      "mining", "factory",    "factory_scale",
                          "oil",        "ore",        "bauxite",       "iron",   "aluminium",  "fuel",
                          "ammunition", "airfield",   "fortification", "order",  "army_plant", "navy_plant",
                          "bombing"});
    if (table.GetRowCount() != CBase::kMainBaseCount)
        throw CTableError(table.GetName() + ": the main map holds exactly " + std::to_string(CBase::kMainBaseCount) +
                          " bases, not " + std::to_string(table.GetRowCount()));
    // The places and cells as the map generator reads them, so that map and bases agree.
    const CBasePlaces placeRows(table);
    std::set<std::string> names;
    std::vector<mapproj::MapPoint> places;
    int tankPlantRow = -1;
    int armyPlantRow = -1;
    int navyPlantRow = -1;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        table.CheckRowIndex(row, "index");
        Row r;
        // The places' reader has refused an empty name.
        r.name = table.GetText(row, "name", kMaxNameBytes);
        if (!names.insert(table.GetCell(row, "name")).second)
            table.Fail(row, "name", "'" + table.GetCell(row, "name") + "' names an earlier base too");
        const CBasePlace& place = placeRows.GetPlaces()[static_cast<size_t>(row)];
        r.cell = place.cell;
        places.push_back(mapproj::GeoToMap(place.geo));
        // Measured from the cell's centre.
        if (place.fixedCell && (std::abs(r.cell.x + 0.5 - places.back().x) > kMaxCellShift ||
                                std::abs(r.cell.y + 0.5 - places.back().y) > kMaxCellShift))
            table.Fail(row, "x",
                       CellText(r.cell) + " lies more than " + std::to_string(static_cast<int>(kMaxCellShift)) +
                           " cells from the place's cell " + CellText(mapgen::CellOfPlace(place.geo)));
        r.port = table.GetInt(row, "port", 0, LastCode(kPortSizeNames));
        r.side = table.GetInt(row, "side", kSideJapan, kSideDemilitarised);
        r.region = table.GetInt(row, "region", 0, LastCode(kRegionNames));
        r.terrain = table.GetInt(row, "terrain", 0, LastCode(kTerrainNames));
        r.settlement = table.GetInt(row, "settlement", 0, LastCode(kSettlementNames));
        r.area = table.GetInt(row, "area", 0, LastCode(kAreaNames));

        r.resource = table.GetInt(row, "resource", kMaterialNone, kLastMinedMaterial);
        r.mining = table.GetInt(row, "mining", 0, kMaxMiningScale);
        if ((r.resource == kMaterialNone) != (r.mining == 0))
            table.Fail(row, "mining", "a mine has a resource and a scale, a base without one neither");
        r.factory = table.GetInt(row, "factory", kFactoryNone, kLastMainMapFactory);
        r.factoryScale = table.GetInt(row, "factory_scale", 0, kMaxFactoryScale);
        if ((r.factory == kFactoryNone) != (r.factoryScale == 0))
            table.Fail(row, "factory_scale", "a factory has a kind and a scale, a base without one neither");
        if (r.factory == kTankPlant) {
            if (tankPlantRow >= 0)
                table.Fail(row, "factory",
                           "a second tank plant: the tank screen works only at the first, row " +
                               std::to_string(tankPlantRow));
            tankPlantRow = row;
        }
        for (int material = 0; material < kMaterialCount; ++material)
            r.stock[material] = table.GetInt(row, kStockColumns[material], 0, CBase::kMaxStock);

        // The game's own rule for the largest airfield the area and terrain take.
        CBase sizing;
        sizing.m_nArea = r.area;
        sizing.m_nTerrain = r.terrain;
        r.airfield = table.GetInt(row, "airfield", 0, sizing.GetMaxAirfield());
        r.fortification = table.GetInt(row, "fortification", 0, kMaxFortification);
        r.order = table.GetInt(row, "order", 0, kMaxPublicOrder);
        r.armyPlant = table.GetInt(row, "army_plant", 0, 1);
        r.navyPlant = table.GetInt(row, "navy_plant", 0, 1);
        for (const auto& [column, value, first] : {std::tuple{"army_plant", r.armyPlant, &armyPlantRow},
                                                   std::tuple{"navy_plant", r.navyPlant, &navyPlantRow}}) {
            if (value == 0) continue;
            if (r.factory != kFactoryAircraftPlant)
                table.Fail(
                    row, column,
                    "the aircraft production screen builds at this base's factory: make it an aircraft plant (5)");
            if (*first >= 0)
                table.Fail(row, column,
                           "a second plant of the service: the production screen uses only the first, row " +
                               std::to_string(*first));
            *first = row;
        }
        r.bombing = table.GetInt(row, "bombing", 0, kMaxBombingLevel);
        m_rows.push_back(r);
    }
    ReadOffshorePoints(table, landMask, places);
}

void CBaseRows::ReadOffshorePoints(const CTable& table, const std::vector<std::uint8_t>& landMask,
                                   const std::vector<mapproj::MapPoint>& places) {
    // Ships see the mask with every base cell land, as the game's map shows it.
    std::vector<std::uint8_t> mask = landMask;
    if (!mapgen::StampBaseCells(mask, GetCells()))
        throw CTableError(table.GetName() + ": the land mask is not the main map's " +
                          std::to_string(mapproj::kMapWidth) + " x " + std::to_string(mapproj::kMapHeight) + " cells");
    const mapgen::SeaChart chart(std::move(mask));
    for (int row = 0; row < GetCount(); ++row) {
        Row& r = m_rows[static_cast<size_t>(row)];
        const bool given = PairGiven(table, row, "offshore_x", "offshore_y");
        if (r.port == kPortNone) {
            if (given) table.Fail(row, "offshore_x", "a base without a port has no anchorage");
            continue;
        }
        if (!given) {
            const std::optional<mapgen::MapCell> found =
                chart.FindOffshorePoint(r.cell, places[static_cast<size_t>(row)]);
            if (!found)
                table.Fail(row, "port",
                           "no open sea lies next to the base's cell " + CellText(r.cell) +
                               ": give the base a coast cell, or no port");
            r.offshore = *found;
            continue;
        }
        const mapgen::MapCell offshore{table.GetInt(row, "offshore_x", 0, mapproj::kMapWidth - 1),
                                       table.GetInt(row, "offshore_y", 0, mapproj::kMapHeight - 1)};
        if (std::abs(offshore.x - r.cell.x) > 1 || std::abs(offshore.y - r.cell.y) > 1 || offshore == r.cell)
            table.Fail(row, "offshore_x",
                       "the anchorage " + CellText(offshore) + " is no cell next to the base's " + CellText(r.cell));
        if (!chart.IsOpenSea(offshore))
            table.Fail(row, "offshore_x", "the anchorage " + CellText(offshore) + " is no open sea");
        r.offshore = offshore;
    }
}

std::vector<mapgen::MapCell> CBaseRows::GetCells() const {
    std::vector<mapgen::MapCell> cells;
    cells.reserve(m_rows.size());
    for (const Row& r : m_rows)
        cells.push_back(r.cell);
    return cells;
}

void CBaseRows::Fill(CBaseArray& bases) const {
    bases.DeleteOwnedElements();
    for (int i = 0; i < GetCount(); ++i) {
        const Row& r = m_rows[static_cast<size_t>(i)];
        auto base = std::make_unique<CBase>();
        base->SetName(r.name);
        base->SetPosition(CPoint(r.cell.x, r.cell.y));
        base->SetOwner(r.side);
        base->m_nNumber = i;
        base->m_nRegion = r.region;
        base->m_nTerrain = r.terrain;
        base->m_nSettlement = r.settlement;
        base->m_nArea = r.area;
        base->m_nPortSize = r.port;
        base->m_ptOffshore = CPoint(r.offshore.x, r.offshore.y);
        base->m_nResource = r.resource;
        base->m_nMiningScale = r.mining;
        base->m_nFactory = r.factory;
        base->m_nFactoryScale = r.factoryScale;
        for (int material = 0; material < kMaterialCount; ++material)
            base->m_nStock[material][CBase::kNotMoved] = r.stock[material];
        base->m_nAirfield = r.airfield;
        base->m_nFortification = r.fortification;
        base->m_nPublicOrder = r.order;
        base->m_bArmyAirPlant = r.armyPlant;
        base->m_bNavyAirPlant = r.navyPlant;
        base->m_nBombingLevel = r.bombing;
        bases.Add(base.release());
    }
}
