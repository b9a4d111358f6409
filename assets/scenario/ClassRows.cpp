#include "assets/scenario/ClassRows.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/gen/ClassPictures.h"
#include "model/ClassArray.h"
#include "model/HullTable.h"

namespace {

// The editor's field holds no more bytes than this.
constexpr int kMaxNameBytes = 12;
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMaxDivingDepth = 7;
constexpr int kMaxTransportLevel = 3;
constexpr int kMaxUsLevel = 2;
// Carriers and the decks that take carrier aircraft hold five aircraft types.
constexpr int kMaxAircraftTypes = 5;
constexpr int kMaxCargoKinds = 8;
// Numbered names count from a series base; 0 takes names from the pool.
constexpr int kFirstNameSeries = 10000;
constexpr int kLastNameSeries = 19000;
constexpr int kNameSeriesStep = 1000;

const char* const kWeaponColumns[CClass::kSlotCount] = {"w1", "w2", "w3", "w4"};
const char* const kCountColumns[CClass::kSlotCount] = {"n1", "n2", "n3", "n4"};
const char* const kUsesColumns[CClass::kSlotCount] = {"u1", "u2", "u3", "u4"};

// Classes on one hull are refitted into one another and their ships share the hull's lower steps,
// so a hull holds one design line: every class on it names the same line, and the line is named by
// a class of its own on that hull (so a line has one hull).
void CheckDesignLines(const CTable& table, const std::vector<CClass>& classes, const std::vector<CString>& designs) {
    std::map<std::string, int> rowOfName;
    for (int row = 0; row < static_cast<int>(classes.size()); ++row)
        rowOfName.emplace(classes[static_cast<size_t>(row)].m_strName.GetString(), row);
    std::map<int, int> firstRowOfHull;
    for (int row = 0; row < static_cast<int>(classes.size()); ++row) {
        const CClass& shipClass = classes[static_cast<size_t>(row)];
        const std::string design = designs[static_cast<size_t>(row)].GetString();
        const auto named = rowOfName.find(design);
        if (named == rowOfName.end()) table.Fail(row, "design", "the design line names no class of the table");
        if (classes[static_cast<size_t>(named->second)].m_nHullId != shipClass.m_nHullId)
            table.Fail(row, "design", "the design line names a class on another hull");
        const auto [hull, firstOnHull] = firstRowOfHull.emplace(shipClass.m_nHullId, row);
        if (!firstOnHull && designs[static_cast<size_t>(hull->second)] != designs[static_cast<size_t>(row)])
            table.Fail(row, "design",
                       "hull " + std::to_string(shipClass.m_nHullId) + " holds the design line of row " +
                           std::to_string(hull->second));
        // A refit state ("…改") refits its class: both stand on one hull.
        const std::string name = shipClass.m_strName.GetString();
        const std::string refitMark = "改";
        if (name.size() > refitMark.size() && name.ends_with(refitMark)) {
            const auto refitted = rowOfName.find(name.substr(0, name.size() - refitMark.size()));
            if (refitted != rowOfName.end() &&
                classes[static_cast<size_t>(refitted->second)].m_nHullId != shipClass.m_nHullId)
                table.Fail(row, "hull", "a refit state stands on the hull of the class it refits");
        }
    }
}

} // namespace

CClassRows::CClassRows(const CTable& table, std::span<const HullSpec> hulls) {
    table.RequireColumns({"index",          "name",          "nation",          "type",
                          "hull",           "upper_steps",   "speed",           "max_fuel",
                          "consumption",    "deck_armour",   "side_armour",     "w1",
                          "n1",             "u1",            "w2",              "n2",
                          "u2",             "w3",            "n3",              "u3",
                          "w4",             "n4",            "u4",              "max_aircraft",
                          "aircraft_types", "max_cargo",     "cargo_kinds",     "diving_depth",
                          "destroyer_level", "submarine_level", "name_id",       "landing_after_move",
                          "transport_level", "ro500",        "hunt",            "large_escort",
                          "category",       "order",         "dev_remaining",   "dev_cost",
                          "status",         "design"});
    const int count = table.GetRowCount();
    m_classes.reserve(static_cast<size_t>(count));
    std::vector<CString> designs;
    designs.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        table.CheckRowIndex(row, "index");
        CClass shipClass;
        // The data sheet shows section n of "clshis.txt" for the class whose history index is n.
        shipClass.m_nHistorical = row;
        // The picture the generator draws from this row.
        shipClass.m_nPicture = assetgen::ClassPictureNumber(row);
        shipClass.m_strName = table.GetText(row, "name", kMaxNameBytes);
        if (shipClass.m_strName.IsEmpty()) table.Fail(row, "name", "a class needs a name");
        shipClass.m_nNationality = table.GetInt(row, "nation", 0, LastCode(kClassNationNames));
        shipClass.m_nType = table.GetInt(row, "type", 0, kShipTypeCount - 1);
        shipClass.m_nHullId = table.GetInt(row, "hull", 0, kHullCount - 1);
        if (shipClass.m_nHullId >= static_cast<int>(hulls.size()))
            table.Fail(row, "hull", "hull " + std::to_string(shipClass.m_nHullId) + " has no row in the hull table");
        designs.push_back(table.GetText(row, "design", kMaxNameBytes));
        shipClass.m_nUpperSteps = table.GetInt(row, "upper_steps", 1, kMaxInt);
        shipClass.m_nSpeed = table.GetInt(row, "speed", 1, kMaxInt);
        shipClass.m_nMaxFuel = table.GetInt(row, "max_fuel", 0, kMaxInt);
        // The range divides by the consumption; a class that carries fuel burns some.
        shipClass.m_nFuelConsumption = table.GetInt(row, "consumption", 1, kMaxInt);
        shipClass.m_nDeckArmour = table.GetInt(row, "deck_armour", 0, kMaxInt);
        shipClass.m_nSideArmour = table.GetInt(row, "side_armour", 0, kMaxInt);
        for (int slot = 0; slot < CClass::kSlotCount; ++slot) {
            const int weapon = table.GetInt(row, kWeaponColumns[slot], kWeaponNone, kShipWeaponCount - 1);
            const int mounts = table.GetInt(row, kCountColumns[slot], 0, kMaxInt);
            const int uses = table.GetInt(row, kUsesColumns[slot], 0, kMaxInt);
            // An empty slot fires nothing; a weapon without mounts or uses would show an armament
            // the battle never fires.
            if ((weapon == kWeaponNone) != (mounts == 0) || (weapon == kWeaponNone) != (uses == 0))
                table.Fail(row, kCountColumns[slot], "a slot has a weapon, mounts and uses, or none of them");
            shipClass.m_nWeapon[slot] = weapon;
            shipClass.m_nCount[slot] = mounts;
            shipClass.m_nUses[slot] = uses;
        }
        shipClass.m_nMaxAircraft = table.GetInt(row, "max_aircraft", 0, kMaxInt);
        shipClass.m_nMaxAircraftTypes = table.GetInt(row, "aircraft_types", 0, kMaxAircraftTypes);
        if ((shipClass.m_nMaxAircraft == 0) != (shipClass.m_nMaxAircraftTypes == 0))
            table.Fail(row, "aircraft_types", "aircraft go with aircraft-type slots, and none with none");
        shipClass.m_nMaxCargo = table.GetInt(row, "max_cargo", 0, kMaxInt);
        shipClass.m_nMaxCargoKinds = table.GetInt(row, "cargo_kinds", 0, kMaxCargoKinds);
        if ((shipClass.m_nMaxCargo == 0) != (shipClass.m_nMaxCargoKinds == 0))
            table.Fail(row, "cargo_kinds", "cargo goes with cargo kinds, and none with none");
        shipClass.m_nDivingDepth = table.GetInt(row, "diving_depth", -1, kMaxDivingDepth);
        shipClass.m_nUsDestroyerLevel = table.GetInt(row, "destroyer_level", -1, kMaxUsLevel);
        shipClass.m_nUsSubmarineLevel = table.GetInt(row, "submarine_level", -1, kMaxUsLevel);
        const int nameId = table.GetInt(row, "name_id", 0, kLastNameSeries);
        if (nameId != 0 && (nameId < kFirstNameSeries || nameId % kNameSeriesStep != 0))
            table.Fail(row, "name_id", "0, or a numbered name series 10000, 11000, ... 19000");
        shipClass.m_nBaseShipNameId = nameId;
        shipClass.m_bLandingAfterMove = table.GetInt(row, "landing_after_move", 0, 1);
        shipClass.m_nTransportLevel = table.GetInt(row, "transport_level", 0, kMaxTransportLevel);
        shipClass.m_bRo500 = table.GetInt(row, "ro500", 0, 1);
        shipClass.m_bHunt = table.GetInt(row, "hunt", 0, 1);
        shipClass.m_bLargeEscort = table.GetInt(row, "large_escort", 0, 1);
        shipClass.m_nDevelopmentCategory = table.GetInt(row, "category", 0, LastCode(kClassDevelopmentCategoryNames));
        shipClass.m_nDevelopmentOrder = table.GetInt(row, "order", 0, kClassDevelopmentOrderLimit - 1);
        shipClass.m_nDevelopmentRemaining = table.GetInt(row, "dev_remaining", 0, kMaxInt);
        shipClass.m_nDevelopmentCost = table.GetInt(row, "dev_cost", 0, kMaxInt);
        shipClass.m_nDevelopmentStatus = table.GetInt(row, "status", 0, LastCode(kClassStatusNames));
        m_classes.push_back(shipClass);
    }
    CheckDesignLines(table, m_classes, designs);
}

void CClassRows::FillArray(CClassArray& array) const {
    array.DeleteOwnedElements();
    for (const CClass& shipClass : m_classes)
        array.Add(std::make_unique<CClass>(shipClass).release());
}
