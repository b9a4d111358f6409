#include "assets/scenario/AirRows.h"

#include <limits>
#include <memory>
#include <string>

#include "model/AirArray.h"

namespace {

// The editor's fields hold no more bytes than these.
constexpr int kMaxShortNameBytes = 10;
constexpr int kMaxNameBytes = 30;
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMaxGrade = 5;
constexpr int kMaxManHours = 99;

// "-" for a type that never comes into service by date.
int GetCompletionTurn(const CTable& table, int row, const char* column) {
    return table.GetCell(row, column) == "-" ? -1 : table.GetTurn(row, column);
}

AirMissionRow GetMission(const CTable& table, int row, const std::string& mission) {
    const std::string mobility = mission + "_mobility";
    const std::string bomb = mission + "_bomb";
    const std::string count = mission + "_count";
    const std::string range = mission + "_range";
    AirMissionRow result;
    result.m_nMobility = table.GetInt(row, mobility.c_str(), 0, kMaxInt);
    result.m_nBombType = table.GetInt(row, bomb.c_str(), kBombNone, LastCode(kBombTableEntrys));
    result.m_nBombCount = table.GetInt(row, count.c_str(), 0, kMaxInt);
    result.m_nRange = table.GetInt(row, range.c_str(), 0, kMaxInt);
    // A row that flies goes somewhere; bombs without a bomb type or a bomb type without bombs
    // would show a load the bombing does not drop.
    if (result.m_nMobility > 0 && result.m_nRange == 0) table.Fail(row, range.c_str(), "a mission flown needs a range");
    if ((result.m_nBombType == kBombNone) != (result.m_nBombCount == 0))
        table.Fail(row, count.c_str(), "a bomb count goes with a bomb type, and no count with -1");
    return result;
}

} // namespace

CAirRows::CAirRows(const CTable& table) {
    table.RequireColumns({"index",         "short_name", "name",      "nation",      "kind",        "takeoff",
                          "role",          "man_hours",  "iron",      "aluminium",   "failure",     "maintenance",
                          "fuel",          "fixed_guns", "cannon",    "turret_guns", "defence",     "night",
                          "high_altitude", "dive",       "transport", "strategic",   "size",        "limited_scrap",
                          "full_scrap",    "pby",        "b36",       "sunderland",  "c47",         "attack_grade",
                          "bomber_grade",  "priority",   "category",  "order",       "development", "dev_points",
                          "completion",    "picture",    "history"});
    for (const char* mission : {"move", "intercept", "bomb1", "bomb2", "recon", "airborne"})
        for (const char* field : {"_mobility", "_bomb", "_count", "_range"}) {
            const std::string column = std::string(mission) + field;
            table.RequireColumns({column.c_str()});
        }
    static const char* const kMissionColumns[kMissionCount] = {"move",  "intercept", "bomb1",
                                                               "bomb2", "recon",     "airborne"};
    const int count = table.GetRowCount();
    m_types.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        table.CheckRowIndex(row, "index");
        CAir type;
        type.m_strShortName = table.GetText(row, "short_name", kMaxShortNameBytes);
        type.m_strName = table.GetText(row, "name", kMaxNameBytes);
        type.m_nNationality = table.GetInt(row, "nation", 0, LastCode(kAirNationNames));
        type.m_nKind = table.GetInt(row, "kind", 0, LastCode(kAirKindNames));
        type.m_nTakeoffClass = table.GetInt(row, "takeoff", 0, LastCode(kAirTakeoffNames));
        type.m_nRole = table.GetInt(row, "role", 0, LastCode(kAirRoleNames));
        type.m_nManHours = table.GetInt(row, "man_hours", 1, kMaxManHours);
        type.m_nIron = table.GetInt(row, "iron", 0, kMaxInt);
        type.m_nAluminium = table.GetInt(row, "aluminium", 0, kMaxInt);
        type.m_nFailureRate = table.GetInt(row, "failure", 0, 100);
        // Readying a moved aircraft spends these points; none would make every aircraft ready at once.
        type.m_nMaintenancePoints = table.GetInt(row, "maintenance", 1, kMaxInt);
        type.m_nFuel = table.GetInt(row, "fuel", 0, kMaxInt);
        type.m_nFixedGunPower = table.GetInt(row, "fixed_guns", 0, kMaxInt);
        type.m_nFixedCannonPower = table.GetInt(row, "cannon", 0, kMaxInt);
        type.m_nTurretGunPower = table.GetInt(row, "turret_guns", 0, kMaxInt);
        type.m_nDefence = table.GetInt(row, "defence", 0, kMaxInt);
        type.m_bNightFlight = table.GetInt(row, "night", 0, 1);
        type.m_bHighAltitude = table.GetInt(row, "high_altitude", 0, 1);
        type.m_bDiveBomber = table.GetInt(row, "dive", 0, 1);
        type.m_nTransportCapacity = table.GetInt(row, "transport", 0, kMaxInt);
        type.m_nStrategicBombingLevel = table.GetInt(row, "strategic", 0, kMaxInt);
        type.m_nSize = table.GetInt(row, "size", 1, kMaxInt);
        type.m_nLimitedScrapTurn = table.GetInt(row, "limited_scrap", 0, kMaxInt);
        type.m_nFullScrapTurn = table.GetInt(row, "full_scrap", 0, kMaxInt);
        type.m_bPby = table.GetInt(row, "pby", 0, 1);
        type.m_bB36 = table.GetInt(row, "b36", 0, 1);
        type.m_bSunderland = table.GetInt(row, "sunderland", 0, 1);
        type.m_bC47 = table.GetInt(row, "c47", 0, 1);
        type.m_nCarrierAttackerGrade = table.GetInt(row, "attack_grade", -1, kMaxGrade);
        type.m_nCarrierBomberGrade = table.GetInt(row, "bomber_grade", -1, kMaxGrade);
        type.m_nPriorityDeletion = table.GetInt(row, "priority", 0, kMaxInt);
        for (int mission = 0; mission < kMissionCount; ++mission)
            type.m_missions[mission] = GetMission(table, row, kMissionColumns[mission]);
        type.m_nDevelopmentCategory = table.GetInt(row, "category", 0, LastCode(kAirDevelopmentCategoryNames));
        const bool allied = type.m_nDevelopmentCategory >= kAirFirstAlliedCategory;
        // Japanese lines count the points still needed; Allied lines hold a state.
        type.m_nDevelopment = allied ? table.GetInt(row, "development", 0, LastCode(kAirStateNames))
                                     : table.GetInt(row, "development", kAirDevelopmentCancelled, kMaxInt);
        type.m_nDevelopmentOrder = table.GetInt(row, "order", 0, kMaxInt);
        type.m_nDevelopmentPoints = table.GetInt(row, "dev_points", 0, kMaxInt);
        type.m_nCompletionTurn = GetCompletionTurn(table, row, "completion");
        type.m_nPicture = table.GetInt(row, "picture", -1, kMaxInt);
        type.m_nHistoryText = table.GetInt(row, "history", -1, kMaxInt);
        m_types.push_back(type);
    }
}

void CAirRows::FillArray(CAirArray& array) const {
    array.DeleteOwnedElementsAndValues();
    for (const CAir& type : m_types)
        array.Add(std::make_unique<CAir>(type).release());
}
