#include "editors/AirEditRules.h"

#include <array>
#include <iterator>

#include "model/AirTables.h"
#include "model/TurnDate.h"

namespace {

using R = CAirEditRules;

constexpr R::Field kAirPlainFields[] = {
    {1015, R::Kind::Combo, &CAir::m_nNationality},
    {1016, R::Kind::Combo, &CAir::m_nKind},
    {1735, R::Kind::Combo, &CAir::m_nTakeoffClass},
    {1300, R::Kind::Combo, &CAir::m_nRole},
    {1019, R::Kind::Number, &CAir::m_nManHours},
    {1020, R::Kind::Number, &CAir::m_nIron},
    {1021, R::Kind::Number, &CAir::m_nAluminium},
    {1022, R::Kind::Number, &CAir::m_nFailureRate},
    {1301, R::Kind::Number, &CAir::m_nMaintenancePoints},
    {1024, R::Kind::Number, &CAir::m_nFuel},
    {1302, R::Kind::Number, &CAir::m_nFixedGunPower},
    {1303, R::Kind::Number, &CAir::m_nFixedCannonPower},
    {1027, R::Kind::Number, &CAir::m_nTurretGunPower},
    {1028, R::Kind::Number, &CAir::m_nDefence},
    {1304, R::Kind::Check, &CAir::m_bNightFlight},
    {1305, R::Kind::Check, &CAir::m_bHighAltitude},
    {1306, R::Kind::Check, &CAir::m_bDiveBomber},
    {1354, R::Kind::Number, &CAir::m_nTransportCapacity},
    {1357, R::Kind::Number, &CAir::m_nStrategicBombingLevel},
    {1371, R::Kind::Number, &CAir::m_nSize},
    {1393, R::Kind::Number, &CAir::m_nCarrierAttackerGrade},
    {1394, R::Kind::Number, &CAir::m_nCarrierBomberGrade},
    {1230, R::Kind::Check, &CAir::m_bPby},
    {1231, R::Kind::Check, &CAir::m_bB36},
    {1233, R::Kind::Check, &CAir::m_bSunderland},
    {1434, R::Kind::Check, &CAir::m_bC47},
    {1232, R::Kind::Number, &CAir::m_nPriorityDeletion},
    {1214, R::Kind::Number, &CAir::m_nPicture},
    {1215, R::Kind::Number, &CAir::m_nHistoryText},
    {1030, R::Kind::Number, &CAir::m_nDevelopmentOrder},
    {1201, R::Kind::Number, &CAir::m_nDevelopmentPoints},
};

static_assert(std::size(kAirPlainFields) == R::kPlainFieldCount);

// In the order of the type's mission rows.
constexpr R::MissionControls kAirMissionControls[kMissionCount] = {
    {1307, 1049, 1035, 1308}, {1037, 1050, 1039, 1309}, {1310, 1051, 1043, 1311},
    {1312, 1052, 1047, 1313}, {1314, 1053, 1048, 1315}, {1316, 1054, 1055, 1317},
};

constexpr R::DateControls kAirDateControls[R::kDateCount] = {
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
static_assert(kAirBombItems.size() == R::kBombNoneItem + 1);

const R::ComboList kAirComboLists[] = {
    {1015, kAirNationNames},
    {1016, kAirKindNames},
    {1735, kAirTakeoffNames},
    {1300, kAirRoleNames},
    {R::kCategory, kAirDevelopmentCategoryNames},
    {R::kState, kAirStateNames},
};

} // namespace

std::span<const R::Field> CAirEditRules::PlainFields() { return kAirPlainFields; }

const R::Field* CAirEditRules::FindPlainField(UINT id) {
    for (const Field& field : kAirPlainFields)
        if (field.id == id) return &field;
    return nullptr;
}

const R::MissionControls& CAirEditRules::Mission(int row) { return kAirMissionControls[row]; }

const R::DateControls& CAirEditRules::Date(int date) { return kAirDateControls[date]; }

std::span<const R::ComboList> CAirEditRules::ComboLists() { return kAirComboLists; }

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
