#include "editors/AirEditRules.h"

#include <array>
#include <iterator>

#include "model/AirTables.h"
#include "model/TurnDate.h"

namespace {

using AirR = CAirEditRules;

constexpr AirR::Field kAirPlainFields[] = {
    {1015, AirR::Kind::Combo, &CAir::m_nNationality},
    {1016, AirR::Kind::Combo, &CAir::m_nKind},
    {1735, AirR::Kind::Combo, &CAir::m_nTakeoffClass},
    {1300, AirR::Kind::Combo, &CAir::m_nRole},
    {1019, AirR::Kind::Number, &CAir::m_nManHours},
    {1020, AirR::Kind::Number, &CAir::m_nIron},
    {1021, AirR::Kind::Number, &CAir::m_nAluminium},
    {1022, AirR::Kind::Number, &CAir::m_nFailureRate},
    {1301, AirR::Kind::Number, &CAir::m_nMaintenancePoints},
    {1024, AirR::Kind::Number, &CAir::m_nFuel},
    {1302, AirR::Kind::Number, &CAir::m_nFixedGunPower},
    {1303, AirR::Kind::Number, &CAir::m_nFixedCannonPower},
    {1027, AirR::Kind::Number, &CAir::m_nTurretGunPower},
    {1028, AirR::Kind::Number, &CAir::m_nDefence},
    {1304, AirR::Kind::Check, &CAir::m_bNightFlight},
    {1305, AirR::Kind::Check, &CAir::m_bHighAltitude},
    {1306, AirR::Kind::Check, &CAir::m_bDiveBomber},
    {1354, AirR::Kind::Number, &CAir::m_nTransportCapacity},
    {1357, AirR::Kind::Number, &CAir::m_nStrategicBombingLevel},
    {1371, AirR::Kind::Number, &CAir::m_nSize},
    {1393, AirR::Kind::Number, &CAir::m_nCarrierAttackerGrade},
    {1394, AirR::Kind::Number, &CAir::m_nCarrierBomberGrade},
    {1230, AirR::Kind::Check, &CAir::m_bPby},
    {1231, AirR::Kind::Check, &CAir::m_bB36},
    {1233, AirR::Kind::Check, &CAir::m_bSunderland},
    {1434, AirR::Kind::Check, &CAir::m_bC47},
    {1232, AirR::Kind::Number, &CAir::m_nPriorityDeletion},
    {1214, AirR::Kind::Number, &CAir::m_nPicture},
    {1215, AirR::Kind::Number, &CAir::m_nHistoryText},
    {1030, AirR::Kind::Number, &CAir::m_nDevelopmentOrder},
    {1201, AirR::Kind::Number, &CAir::m_nDevelopmentPoints},
};

static_assert(std::size(kAirPlainFields) == AirR::kPlainFieldCount);

// In the order of the type's mission rows.
constexpr AirR::MissionControls kAirMissionControls[kMissionCount] = {
    {1307, 1049, 1035, 1308}, {1037, 1050, 1039, 1309}, {1310, 1051, 1043, 1311},
    {1312, 1052, 1047, 1313}, {1314, 1053, 1048, 1315}, {1316, 1054, 1055, 1317},
};

constexpr AirR::DateControls kAirDateControls[AirR::kDateCount] = {
    {{1207, 1208, 1209}, &CAir::m_nCompletionTurn},
    {{1210, 1211, 1212}, &CAir::m_nLimitedScrapTurn},
    {{1213, 1216, 1217}, &CAir::m_nFullScrapTurn},
};

constexpr std::array<const char*, std::size(kBombTableEntrys) + 1> MakeAirBombItems() {
    std::array<const char*, std::size(kBombTableEntrys) + 1> items{};
    for (std::size_t i = 0; i < std::size(kBombTableEntrys); ++i)
        items[i] = kBombTableEntrys[i].longName;
    items[std::size(kBombTableEntrys)] = kBombNoneName;
    return items;
}
constexpr auto kAirBombItems = MakeAirBombItems();
static_assert(kAirBombItems.size() == AirR::kBombNoneItem + 1);

const AirR::ComboList kAirComboLists[] = {
    {1015, kAirNationNames},
    {1016, kAirKindNames},
    {1735, kAirTakeoffNames},
    {1300, kAirRoleNames},
    {AirR::kCategory, kAirDevelopmentCategoryNames},
    {AirR::kState, kAirStateNames},
};

} // namespace

std::span<const AirR::Field> CAirEditRules::PlainFields() { return kAirPlainFields; }

const AirR::Field* CAirEditRules::FindPlainField(UINT id) {
    for (const Field& field : kAirPlainFields)
        if (field.id == id) return &field;
    return nullptr;
}

const AirR::MissionControls& CAirEditRules::Mission(int row) { return kAirMissionControls[row]; }

const AirR::DateControls& CAirEditRules::Date(int date) { return kAirDateControls[date]; }

std::span<const AirR::ComboList> CAirEditRules::ComboLists() { return kAirComboLists; }

std::span<const char* const> CAirEditRules::BombItems() { return kAirBombItems; }

int CAirEditRules::BombItemOfType(int bombType) {
    if (bombType == kBombNone) return kBombNoneItem;
    return bombType >= kBombTorpedo && bombType <= kBombLarge ? bombType : -1;
}

int CAirEditRules::BombTypeOfItem(int item) { return item >= kBombTorpedo && item <= kBombLarge ? item : kBombNone; }

bool CAirEditRules::IsAlliedCategory(int category) { return category >= kAirFirstAlliedCategory; }

int CAirEditRules::ReplaceDatePart(int turn, DatePart part, int value) {
    CTurnDate date{};
    date.SetTurn(turn);
    if (part == DatePart::Year)
        date.m_nYear = value;
    else if (part == DatePart::Month)
        date.m_nMonth = value;
    else
        date.m_nPeriod = value;
    return date.GetTurn();
}

bool CAirEditRules::PeriodChangeReloads(int before, int after) { return (before == 0) != (after == 0); }
