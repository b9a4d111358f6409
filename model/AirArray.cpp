#include "model/AirArray.h"

#include <memory>
#include <optional>

#include "model/AppHelpers.h"

IMPLEMENT_SERIAL(CAirArray, CObArrayOwnerWithValues, 1)

namespace {

constexpr int kExtentStartMinimum = 100000;
constexpr int kExtentStartMaximum = 0;
constexpr int kChartMaxRange = 1600;
constexpr int kChartMaxManHours = 10;
constexpr int kChartMaxBombLoad = 10;
constexpr int kChartMaxGunPower = 20;
constexpr int kBestCarrierGrade = 5;

bool IsOutOfDevelopment(const CAir& type) {
    return type.m_nDevelopment == kAirDevelopmentFinished || type.m_nDevelopment == kAirDevelopmentCancelled;
}

int Capped(int value, int cap) { return value < cap ? value : cap; }

// The graded carrier types are the Allies' own: one counts once it has come into service, as an
// old or a new model.
CAir* FindBestByGrade(const CAirArray& types, int CAir::*grade) {
    for (int wanted = kBestCarrierGrade; wanted >= 0; --wanted) {
        for (int i = 0; i < types.GetSize(); ++i) {
            CAir* type = types.GetAtOrNull(i);
            if (type && type->*grade == wanted && type->m_nDevelopment != kAirStateUndeveloped) return type;
        }
    }
    return nullptr;
}

} // namespace

template <class Pred> CAir* CAirArray::FindFirst(Pred pred) const {
    for (int i = 0; i < GetSize(); ++i) {
        CAir* type = GetAtOrNull(i);
        if (type && pred(*type)) return type;
    }
    return nullptr;
}

template <class ValueOf> void CAirArray::ScanExtent(int& minimum, int& maximum, ValueOf valueOf) const {
    minimum = kExtentStartMinimum;
    maximum = kExtentStartMaximum;
    for (int i = 0; i < GetSize(); ++i) {
        const CAir* type = GetAtOrNull(i);
        if (!type) continue;
        const std::optional<int> value = valueOf(*type);
        if (!value) continue;
        if (*value < minimum) minimum = *value;
        if (*value > maximum) maximum = *value;
    }
}

void CAirArray::Serialize(CArchive& ar) { SerializeElements(ar); }

void CAirArray::SerializeMissionTables(CArchive& ar) { SerializePartialElements(ar, &CAir::SerializeMissionTable); }

CAir* CAirArray::FindByCategoryOrder(int category, int order) const {
    return FindFirst(
        [&](const CAir& t) { return t.m_nDevelopmentCategory == category && t.m_nDevelopmentOrder == order; });
}

CAir* CAirArray::FindPreviousModel(const CAir* type) const {
    if (!type) return nullptr;
    return FindByCategoryOrder(type->m_nDevelopmentCategory, type->m_nDevelopmentOrder - 1);
}

CAir* CAirArray::FindNextToDevelop(int category) const {
    int lastDone = -1;
    for (int i = 0; i < GetSize(); ++i) {
        const CAir* type = GetAtOrNull(i);
        if (type && type->m_nDevelopmentCategory == category && IsOutOfDevelopment(*type) &&
            type->m_nDevelopmentOrder > lastDone)
            lastDone = type->m_nDevelopmentOrder;
    }
    return FindByCategoryOrder(category, lastDone + 1);
}

CAir* CAirArray::FindNewModel(int category) const {
    return FindFirst(
        [&](const CAir& t) { return t.m_nDevelopmentCategory == category && t.m_nDevelopment == kAirStateNewModel; });
}

CAirArray* CAirArray::CollectByCategory(int category, CAirArray* list) const {
    std::unique_ptr<CAirArray> made;
    if (!list) {
        made = std::make_unique<CAirArray>();
        list = made.get();
    }
    for (int i = 0; i < GetSize(); ++i) {
        CAir* type = GetAtOrNull(i);
        if (type && type->m_nDevelopmentCategory == category && type->m_nDevelopment == kAirDevelopmentFinished)
            list->Add(type);
    }
    made.release();
    return list;
}

CAir* CAirArray::FindPby() const {
    return FindFirst([](const CAir& t) { return t.m_bPby != 0; });
}

CAir* CAirArray::FindB36() const {
    return FindFirst([](const CAir& t) { return t.m_bB36 != 0; });
}

CAir* CAirArray::FindSunderland() const {
    return FindFirst([](const CAir& t) { return t.m_bSunderland != 0; });
}

CAir* CAirArray::FindC47() const {
    return FindFirst([](const CAir& t) { return t.m_bC47 != 0; });
}

CAir* CAirArray::FindByName(const char* name) const {
    return FindFirst([&](const CAir& t) { return t.m_strName == name; });
}

CAir* CAirArray::FindByShortName(const char* text) const {
    return FindFirst([&](const CAir& t) { return t.m_strShortName == text; });
}

CAir* CAirArray::FindBestCarrierBomber() const { return FindBestByGrade(*this, &CAir::m_nCarrierBomberGrade); }

CAir* CAirArray::FindBestCarrierAttacker() const { return FindBestByGrade(*this, &CAir::m_nCarrierAttackerGrade); }

CAir* CAirArray::FindShipSeaplane(int alliedNation) const {
    int nationality = alliedNation;
    switch (alliedNation) {
    case 1:
        nationality = kAirNationUsa;
        break;
    case 2:
        nationality = kAirNationBritain;
        break;
    case 3:
        nationality = kAirNationDutch;
        break;
    case 4:
        nationality = kAirNationSoviet;
        break;
    default:
        break;
    }
    return FindFirst(
        [&](const CAir& t) { return t.m_nTakeoffClass == kAirTakeoffShipSeaplane && t.m_nNationality == nationality; });
}

void CAirArray::IntroduceNewModels(CObArray& reportList, int currentTurn, int contactProbability) {
    for (int i = 0; i < GetSize(); ++i) {
        CAir* type = GetAtOrNull(i);
        if (!type || type->m_nCompletionTurn != currentTurn || type->m_nDevelopment != kAirStateUndeveloped) continue;
        type->m_nDevelopment = kAirStateNewModel;
        if (type->m_nDevelopmentOrder != 0) {
            for (int j = 0; j < GetSize(); ++j) {
                CAir* older = GetAtOrNull(j);
                if (older && older->m_nDevelopmentCategory == type->m_nDevelopmentCategory &&
                    older->m_nDevelopmentOrder == type->m_nDevelopmentOrder - 1)
                    older->m_nDevelopment = kAirStateOldModel;
            }
        }
        if (RandomBelow(100) < contactProbability) reportList.Add(type);
    }
}

void CAirArray::GetAttackRangeExtent(int& minimum, int& maximum) const {
    ScanExtent(minimum, maximum, [](const CAir& t) -> std::optional<int> {
        int range = t.m_missions[kMissionBomb1].m_nRange;
        // A bomber without a bombing row is charted by how far it scouts.
        if (range == 0 && t.m_nRole == kAirRoleBomber) range = t.m_missions[kMissionRecon].m_nRange;
        return Capped(range, kChartMaxRange);
    });
}

void CAirArray::GetAttackMobilityExtent(int& minimum, int& maximum) const {
    ScanExtent(minimum, maximum, [](const CAir& t) -> std::optional<int> {
        int mobility = t.m_missions[kMissionBomb1].m_nMobility;
        if (mobility == 0 && t.m_nRole == kAirRoleBomber) mobility = t.m_missions[kMissionRecon].m_nMobility;
        return mobility;
    });
}

void CAirArray::GetManHoursExtent(int& minimum, int& maximum) const {
    ScanExtent(minimum, maximum,
               [](const CAir& t) -> std::optional<int> { return Capped(t.m_nManHours, kChartMaxManHours); });
}

void CAirArray::GetDefenceExtent(int& minimum, int& maximum) const {
    ScanExtent(minimum, maximum, [](const CAir& t) -> std::optional<int> { return t.m_nDefence; });
}

void CAirArray::GetBombLoadExtent(int& minimum, int& maximum) const {
    ScanExtent(minimum, maximum, [](const CAir& t) -> std::optional<int> {
        if (t.m_nRole != kAirRoleBomber) return std::nullopt;
        return Capped(t.GetBombLoad(), kChartMaxBombLoad);
    });
}

void CAirArray::GetGunPowerExtent(int& minimum, int& maximum) const {
    ScanExtent(minimum, maximum, [](const CAir& t) -> std::optional<int> {
        if (t.m_nRole != kAirRoleFighter) return std::nullopt;
        return Capped(t.GetGunPower(), kChartMaxGunPower);
    });
}
