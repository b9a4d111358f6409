// The base in land warfare: its road neighbours, the defence values of a battle fought there, land
// units moving in and out of the garrison, and where a beaten Allied garrison retreats.
#include <algorithm>
#include <memory>

#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/BasePointArray.h"
#include "model/BaseTables.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"

namespace {

constexpr int kLandOperationChannel = 9;

// Approach bonus of an attack along a road, by road grade 0-5; a landing from the sea counts 10.
constexpr int kRoadApproachBonus[] = {0, 0, 5, 5, 10, 10};
constexpr int kLandingApproachBonus = 10;
// The one road grade the Allies do not attack along.
constexpr int kImpassableRoadGrade = 5;

// By fortification ratio: the ratio each step starts below, the defence bonus and the shelter.
constexpr int kRatioSteps[] = {5, 10, 15, 20, 30, 40, 50};
constexpr int kFortificationDefence[] = {0, 20, 25, 30, 35, 40, 45, 50};
constexpr int kFortificationShelter[] = {30, 45, 50, 55, 60, 65, 70, 75};
constexpr int kMaxFortificationRatio = 50;

// Terrain bonus by terrain and weather code 晴 曇 雨 豪雨 雪 吹雪 霧 時化 台風; -1: no land battle.
constexpr int kTerrainBonus[kTerrainCount][9] = {
    {15, 15, 20, 25, 20, 25, 10, 15, -1}, // 平地
    {20, 20, 25, -1, 25, -1, 15, 20, -1}, // 荒地
    {30, 30, -1, -1, -1, -1, -1, 30, -1}, // 山地
    {25, 25, 30, 35, 30, 35, 20, 25, -1}, // 密林
    {25, 25, 30, 35, 30, 35, 20, 25, -1}, // 森林
    {30, 30, -1, -1, 20, 25, -1, 30, -1}, // 湿地
};

// Kinds in the order the Allied planner moves them; armour follows, one vehicle type at a time.
// Militia and airborne troops stay where they are.
constexpr int kTransferKinds[] = {kCorpsKindEngineer, kCorpsKindMaintenance, kCorpsKindAttack, 1, kCorpsKindSecurity};
// Engineers and maintenance units beyond this are of no use to one base.
constexpr int kMaxSupportUnits = 70;
// A transfer of fewer units is not worth the move.
constexpr int kMinimumTransfer = 10;

// Larger than any garrison; marks the candidates a retreat does not choose between.
constexpr int kRetreatKeyCeiling = 10000;
constexpr int kRetreatKeyOut = 100000;

int StepOf(int ratio) {
    int step = 0;
    while (step < static_cast<int>(std::size(kRatioSteps)) && ratio >= kRatioSteps[step])
        ++step;
    return step;
}

template <class List> List* ListOrNew(List* list, std::unique_ptr<List>& made) {
    if (list) return list;
    made = std::make_unique<List>();
    return made.get();
}

} // namespace

// --- neighbours

CBasePointArray* CBase::GetNeighbours(CBasePointArray* list) const {
    std::unique_ptr<CBasePointArray> made;
    list = ListOrNew(list, made);
    for (CBase* neighbour : m_pNeighbour)
        if (neighbour) list->Add(neighbour);
    made.release();
    return list;
}

CBasePointArray* CBase::GetNeighboursOfSide(int side, CBasePointArray* list) const {
    std::unique_ptr<CBasePointArray> made;
    list = ListOrNew(list, made);
    list->RemoveAll();
    for (CBase* neighbour : m_pNeighbour) {
        if (!neighbour) continue;
        // A demilitarised base stands open to Japan.
        if (neighbour->GetSide() == side || (side == kSideJapan && neighbour->GetOwner() == kSideDemilitarised))
            list->Add(neighbour);
    }
    made.release();
    return list;
}

CBasePointArray* CBase::GetOpenNeighboursOfSide(int side, CBasePointArray* list) const {
    std::unique_ptr<CBasePointArray> made;
    list = ListOrNew(list, made);
    list->RemoveAll();
    for (CBase* neighbour : m_pNeighbour) {
        if (!neighbour) continue;
        if ((neighbour->GetSide() == side && !neighbour->GetBattleAttacker()) ||
            (side == kSideJapan && neighbour->GetOwner() == kSideDemilitarised))
            list->Add(neighbour);
    }
    made.release();
    return list;
}

CBaseArray* CBase::GetJapaneseNeighbours(CBaseArray* list) const {
    std::unique_ptr<CBaseArray> made;
    list = ListOrNew(list, made);
    list->RemoveAll();
    for (int i = 0; i < kNeighbourCount; ++i) {
        CBase* neighbour = m_pNeighbour[i];
        if (neighbour && neighbour->GetSide() == kSideJapan && !neighbour->GetBattleAttacker() &&
            neighbour->GetOwner() != kSideDemilitarised && m_nRoadGrade[i] != kImpassableRoadGrade)
            list->Add(neighbour);
    }
    made.release();
    return list;
}

bool CBase::HasAttackableNeighbour() const {
    return std::any_of(std::begin(m_pNeighbour), std::end(m_pNeighbour), [](const CBase* n) {
        return n && n->GetSide() == kSideJapan && !n->GetBattleAttacker() && n->GetOwner() != kSideDemilitarised;
    });
}

bool CBase::HasJapaneseNeighbour() const {
    return std::any_of(std::begin(m_pNeighbour), std::end(m_pNeighbour),
                       [](const CBase* n) { return n && n->GetOwner() == kSideJapan; });
}

bool CBase::HasAlliedNeighbour() const {
    return std::any_of(std::begin(m_pNeighbour), std::end(m_pNeighbour),
                       [](const CBase* n) { return n && n->GetOwner() == kSideAllied; });
}

// --- defence values

void CBase::GetApproachText(const CBasePoint* attacker, CString& text) const {
    if (IsTF(attacker)) {
        text = "上陸";
        return;
    }
    text.Format("%d級", GetRoadGrade(IsBase(attacker) ? static_cast<const CBase*>(attacker) : nullptr));
}

int CBase::GetApproachBonus(const CBasePoint* attacker) const {
    if (!attacker) return 0;
    if (!IsBase(attacker)) return kLandingApproachBonus;
    const int grade = GetRoadGrade(static_cast<const CBase*>(attacker));
    return grade >= 0 && grade < static_cast<int>(std::size(kRoadApproachBonus)) ? kRoadApproachBonus[grade] : 0;
}

int CBase::GetFortificationRatio(int units) const {
    if (units == -1) units = m_CorpsList.GetTroopTotal(CCorpsList::kBoth);
    if (units == 0) return 0;
    return std::min(m_nFortification * 10 / units, kMaxFortificationRatio);
}

int CBase::GetFortificationDefence(int ratio) { return kFortificationDefence[StepOf(ratio)]; }

int CBase::GetFortificationShelter(int ratio) { return kFortificationShelter[StepOf(ratio)]; }

int CBase::GetTerrainBonus(const CWeather& weather) { return GetTerrainBonusFor(GetWeather(weather)); }

int CBase::GetTerrainBonusFor(int weather) const {
    if (m_nTerrain < 0 || m_nTerrain >= kTerrainCount || weather < 0 || weather >= 9) return -1;
    return kTerrainBonus[m_nTerrain][weather];
}

// --- garrison moves

void CBase::DetachCorps(const CCorpsListPlus& force) {
    m_CorpsList.SubtractList(force);
    if (GetSide() == kSideJapan) SubStock(kMaterialAmmunition, kNotMoved, force.GetAmmo());
}

void CBase::SubtractFromGarrison(const CCorpsList& stack) { m_CorpsList.SubtractList(stack); }

int CBase::MoveCorpsIn(CCorpsList& incoming) {
    CCorpsList trial(m_CorpsList);
    for (int from = 0; from < CCorpsList::kMaxSlots; ++from) {
        CCorps* type = incoming.GetCorps(from);
        if (!type || trial.FindOrAdd(type) >= 0) continue;
        if (GetSide() == kSideJapan) return -1;
        m_CorpsList.MakeRoomFor(incoming);
        break;
    }
    const int capacity = GetUnitCapacity();
    if (GetSide() == kSideJapan) {
        CCorpsList merged(m_CorpsList);
        merged.Merge(incoming);
        if (capacity - merged.GetTotal(CCorpsList::kBoth) < 0) return -2;
    }
    for (int from = 0; from < CCorpsList::kMaxSlots; ++from) {
        CCorps* type = incoming.GetCorps(from);
        if (!type) continue;
        const int slot = m_CorpsList.FindOrAdd(type);
        if (slot >= 0) m_CorpsList.AddCount(slot, kMoved, incoming.GetCount(from, kNotMoved));
    }
    if (GetSide() == kSideAllied && m_CorpsList.GetTotal(CCorpsList::kBoth) > capacity)
        m_CorpsList.CutToTotal(capacity);
    return 0;
}

bool CBase::TransferCorpsIn(CCorpsList& source, bool cancel) {
    const CCorpsList backup(m_CorpsList);
    const int capacity = GetUnitCapacity();
    int moved = 0;
    int room = capacity - m_CorpsList.GetTotal(CCorpsList::kBoth);
    // One entry: the source slot of one kind or vehicle type.
    auto transfer = [&](int from) {
        CCorps* type = source.GetCorps(from);
        const int n = source.GetCount(from, kNotMoved);
        if (!type || n == 0) return;
        // A slot this entry claims and fills with nothing goes again: a garrison holds no empty type.
        const bool held = m_CorpsList.FindType(type) >= 0;
        auto release = [&] {
            const int slot = m_CorpsList.FindType(type);
            if (!held && slot >= 0 && m_CorpsList.GetCount(slot, CCorpsList::kBoth) == 0) m_CorpsList.RemoveType(type);
        };
        int slot = m_CorpsList.FindOrAdd(type);
        if (slot < 0) {
            m_CorpsList.RemoveFirstMilitia();
            slot = m_CorpsList.FindOrAdd(type);
            if (slot < 0) return;
        }
        if (n > room) {
            m_CorpsList.RemoveFirstMilitia();
            slot = m_CorpsList.FindOrAdd(type);
            room = capacity - m_CorpsList.GetTotal(CCorpsList::kBoth);
            if (slot < 0) return;
        }
        if (type->m_nKind == kCorpsKindEngineer || type->m_nKind == kCorpsKindMaintenance)
            room = std::min(room, kMaxSupportUnits - m_CorpsList.GetCount(slot, CCorpsList::kBoth));
        // A negative room stays for the next entry, which then tries to make room first.
        if (room < 0) {
            release();
            return;
        }
        const int m = std::min(n, room);
        m_CorpsList.AddCount(slot, kMoved, m);
        moved += m;
        source.SubCount(from, kNotMoved, m);
        room = capacity - m_CorpsList.GetTotal(CCorpsList::kBoth);
        if (m == 0) release();
    };
    for (int kind : kTransferKinds) {
        const int from = source.FindKind(kind);
        if (from >= 0) transfer(from);
    }
    const CCorps* vehicle = nullptr;
    for (int from = source.FindNextVehicleByCompletion(vehicle); from >= 0;
         from = source.FindNextVehicleByCompletion(vehicle)) {
        vehicle = source.GetCorps(from);
        transfer(from);
    }
    if (cancel && moved < kMinimumTransfer) {
        FlaggedTrace(CFUSALANDOPERATION, kLandOperationChannel, "%*s移動実行量１０未満のためキャンセル", 6, "");
        m_CorpsList = backup;
        return false;
    }
    return true;
}

void CBase::MergeIntoAttacker(const CCorpsListPlus& force) {
    if (!m_pAttacker) m_pAttacker = std::make_unique<CCorpsListPlus>();
    CCorpsListPlus joining(force);
    joining.Compact();
    m_pAttacker->Merge(joining);
    m_pAttacker->Compact();
}

// --- retreat

CBase* CBase::ChooseRetreatBase(const CBase* excluded) {
    struct Candidate {
        CBase* base;
        int size;
        bool path;
    };
    Candidate candidates[kNeighbourCount];
    int count = 0;
    for (CBase* neighbour : m_pNeighbour) {
        if (neighbour && neighbour->GetSide() == kSideAllied && neighbour != excluded &&
            !neighbour->GetBattleAttacker())
            candidates[count++] = {neighbour, neighbour->m_nSettlement, true};
    }
    if (count == 0) return nullptr;
    for (int i = 0; i < count; ++i)
        if (candidates[i].base == m_pRetreat) return m_pRetreat;
    // Look one step further: a base the garrison could not leave again is a trap.
    if (!excluded) {
        for (int i = 0; i < count; ++i)
            candidates[i].path = candidates[i].base->ChooseRetreatBase(this) != nullptr;
    }
    int best = -1;
    int ties = 0;
    for (int i = 0; i < count; ++i) {
        if (candidates[i].path && candidates[i].size > best) {
            best = candidates[i].size;
            ties = 1;
        } else if (candidates[i].size == best) {
            ++ties;
        }
    }
    bool wantedPath = true;
    if (ties == 0) {
        wantedPath = false;
        for (int i = 0; i < count; ++i) {
            if (candidates[i].size > best) {
                best = candidates[i].size;
                ties = 1;
            } else if (candidates[i].size == best) {
                ++ties;
            }
        }
    }
    auto chosen = [&](const Candidate& c) { return c.size == best && c.path == wantedPath; };
    if (ties == 1) {
        for (int i = 0; i < count; ++i)
            if (chosen(candidates[i])) return candidates[i].base;
        return nullptr;
    }
    // Between equals the weakest garrison takes the retreating troops in, at random among equals.
    CDWordArray keys;
    for (int i = 0; i < count; ++i) {
        const CCorpsList& garrison = candidates[i].base->m_CorpsList;
        const int key = chosen(candidates[i]) ? garrison.GetDefenceTroopTotal(CCorpsList::kBoth) +
                                                    garrison.GetVehicleTotal(CCorpsList::kBoth)
                                              : kRetreatKeyOut;
        keys.Add(static_cast<DWORD>(key));
    }
    const int pick = RandomArgMinOf(kRetreatKeyCeiling, keys);
    return pick < 0 ? nullptr : candidates[pick].base;
}
