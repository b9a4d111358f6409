// The rules of the base array that the Allied computer player and the diplomacy screen run over
// every base: where flying boats are wanted and where they come from, which bases may attack or
// build, where the fleets strike, the repairs by Allied repair ships, and the changes of whole
// regions when a treaty is made.
#include <initializer_list>
#include <memory>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/AppHelpers.h"
#include "model/BaseArray.h"
#include "model/BaseOwnerServices.h"
#include "model/BaseTables.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "model/Weather.h"

namespace {

constexpr int kLandOperationChannel = 9;
constexpr int kSeaSailChannel = 14;
constexpr int kSettingChannel = 19;
constexpr int kAirOperationChannel = 21;
constexpr int kShipProductChannel = 26;

// A flying-boat base is stocked once it holds this many PBYs.
constexpr int kPbyFullCount = 20;
// A relay base feeds the long hops and keeps two squadrons; every other PBY base one.
constexpr int kPbyRelayQuota = 24;
constexpr int kPbyQuota = 12;
// A source keeps a squadron of its own after sending one off.
constexpr int kPbySourceMinimum = 13;
constexpr int kPbySourceReachKm = 4200;
constexpr int kAirborneReachKm = 1200;
constexpr int kAlliedAirfieldReachKm = 8000;
constexpr int kAlliedAirfieldMinimum = 100;
// Farther than any two points of the map.
constexpr int kDistanceCeiling = 10000;

// A target airfield this small is not worth a fleet unless troops man positions there.
constexpr int kTargetAirfieldMinimum = 60;
constexpr int kTargetFortificationMinimum = 5;
// Battle areas from 9 on lie beyond the fast carriers' reach.
constexpr int kFastTargetSectorBound = 9;
constexpr int kReinforceLevelTop = 45;

constexpr int kPublicOrderCap = 50;

// The slow fleets' objectives, in the order the Allied staff wants them back.
constexpr const char* kSlowTargetNames[] = {"ﾊﾜｲ", "ｻﾓｱ", "ﾆｭｰｶﾚﾄﾞﾆｱ", "ﾀﾞｯﾁﾊｰﾊﾞｰ", "ﾒｼﾞｭﾛ", "ｴﾆｳｪﾄｸ", "ﾄﾗｯｸ"};

// The Japanese garrisons facing the Soviet Union may thin out as the war goes on and the Soviet
// army is tied down in the west; below this many units the front counts as weak.
struct SovietThreshold {
    int year;
    int month;
    int units;
};
constexpr SovietThreshold kSovietThresholds[] = {
    {1942, 7, 250}, {1943, 1, 220}, {1943, 7, 190}, {1944, 1, 160}, {1945, 1, 130},
};
constexpr int kSovietThresholdLate = 100;

// Appends the bases that pass to out, or to a new array when out is null.
template <class Pred> CBaseArray* AppendIf(const CBaseArray& bases, CBaseArray* out, Pred&& pred) {
    std::unique_ptr<CBaseArray> made;
    if (!out) {
        made = std::make_unique<CBaseArray>();
        out = made.get();
    }
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* base = bases.GetAtOrNull(i); base && pred(*base)) out->Add(base);
    made.release();
    return out;
}

template <class Fn> void ForEachBase(const CBaseArray& bases, Fn&& fn) {
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* base = bases.GetAtOrNull(i)) fn(*base);
}

template <class Fn> void ForEachInRegion(const CBaseArray& bases, int region, Fn&& fn) {
    ForEachBase(bases, [&](CBase& base) {
        if (base.m_nRegion == region) fn(base);
    });
}

template <class Pred> bool AllBases(const CBaseArray& bases, Pred&& pred) {
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* base = bases.GetAtOrNull(i); base && !pred(*base)) return false;
    return true;
}

bool IsNamed(CBase& base, const char* name) { return base.GetDisplayName() == name; }

bool IsNamedAnyOf(CBase& base, std::initializer_list<const char*> names) {
    const CString name = base.GetDisplayName();
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

int PbyCount(const CBase& base) { return base.m_AirList.GetPbyCount(CAirList::kBoth); }

int DistanceKm(const CBasePoint& a, const CBasePoint& b) {
    return PointDistance(a.GetPosition(), b.GetPosition()) * CBaseArray::kCellKm;
}

// A trace line "indent, name" followed by nothing else: the heading of one candidate.
void TraceName(int flag, int channel, int indent, CBase& base) {
    if (!CheckFlags[flag]) return;
    const CString name = base.GetDisplayName();
    FlaggedTrace(flag, channel, "%*s%s", indent, "", name.GetString());
}

// The region holds no base that is Japanese or demilitarised.
bool HasNoJapaneseIn(const CBaseArray& bases, int region) {
    return AllBases(bases, [region](const CBase& b) { return b.m_nRegion != region || !b.IsJapaneseHeld(); });
}

// Every base of the region is Japanese and none is under attack.
bool IsRegionSecure(const CBaseArray& bases, int region) {
    return AllBases(bases, [region](const CBase& b) {
        return b.m_nRegion != region || (b.GetOwner() == kSideJapan && !b.GetBattleAttacker());
    });
}

bool IsRegionJapanese(const CBaseArray& bases, int region) {
    return AllBases(bases, [region](const CBase& b) { return b.m_nRegion != region || b.GetOwner() == kSideJapan; });
}

void CapPublicOrderIn(const CBaseArray& bases, int region) {
    ForEachInRegion(bases, region, [](CBase& base) {
        if (base.m_nPublicOrder > kPublicOrderCap) base.m_nPublicOrder = kPublicOrderCap;
    });
}

} // namespace

// --- air deployment

bool CBaseArray::AllEmergence1PbyFull() const {
    return AllBases(*this, [](const CBase& b) {
        return !(b.GetSide() == kSideAllied && b.m_nEmergence == 1) || PbyCount(b) >= kPbyFullCount;
    });
}

bool CBaseArray::AllPbyRelaysFull() const {
    return AllBases(*this, [](const CBase& b) {
        return !(b.GetSide() == kSideAllied && b.m_bPbyRelay) || PbyCount(b) >= kPbyFullCount;
    });
}

int CBaseArray::CountAlliedPby() const {
    int n = 0;
    ForEachBase(*this, [&n](const CBase& b) {
        if (b.GetSide() == kSideAllied) n += PbyCount(b);
    });
    return n;
}

int CBaseArray::GetPbyRequirement() const {
    int n = 0;
    ForEachBase(*this, [&n](const CBase& b) {
        if (b.GetSide() != kSideAllied || !b.HasMinimumMaintenance()) return;
        if (b.m_nEmergence == 1)
            n += kPbyQuota;
        else if (b.m_bPbyRelay)
            n += kPbyRelayQuota;
        else if (b.m_bPbyResident)
            n += kPbyQuota;
    });
    return n;
}

CBaseArray* CBaseArray::CollectPbyShortBases(const CWeather& weather, CBaseArray* out) const {
    return AppendIf(*this, out, [&weather](CBase& b) {
        if (b.GetOwner() != kSideAllied || b.m_nEmergence != 0 || !(b.m_bPbyResident || b.m_bPbyRelay)) return false;
        const int quota = b.m_bPbyRelay ? kPbyRelayQuota : kPbyQuota;
        return quota > PbyCount(b) && b.IsWeatherNoWorseThan(weather, kWeatherSnow) && b.HasMinimumMaintenance();
    });
}

CBaseArray* CBaseArray::CollectPbySources(const CBase& target, const CWeather& weather, CBaseArray* out) const {
    auto drop = [](const char* reason) {
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s", 6, "", reason);
        return false;
    };
    return AppendIf(*this, out, [&](CBase& b) {
        TraceName(CFUSAAIROPERATION, kAirOperationChannel, 4, b);
        if (b.GetOwner() != kSideAllied) return drop("連合領でない");
        if (target.m_bPbyRelay && b.m_bPbyRelay) return drop("中継から中継は除外");
        if (!b.IsWeatherNoWorseThan(weather, kWeatherSnow)) return drop("悪天候");
        if (PbyCount(b) < kPbySourceMinimum) return drop("PBY１３機未満");
        if (b.m_AirList.GetPbyCount(CAirList::kNotMoved) == 0) return drop("飛行可能なし");
        if (DistanceKm(b, target) > kPbySourceReachKm) return drop("距離4200オーバー");
        return true;
    });
}

CBase* CBaseArray::ChoosePbySource(CBase* target) {
    // The list is a working list of candidates: the target leaves it, but no base is deleted.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (GetAtOrNull(i) == target) RemoveAt(i);
    if (target && CheckFlags[CFUSAAIROPERATION]) {
        const CString name = target->GetDisplayName();
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s☆%sへのPBY移動元検索", 2, "", name.GetString());
    }
    const CPoint to = target ? target->GetPosition() : CPoint(0, 0);
    CBase* nearestEmergence = nullptr;
    CBase* nearest = nullptr;
    int bestEmergence = kDistanceCeiling;
    int best = kDistanceCeiling;
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base) continue;
        const int d = PointDistance(base->GetPosition(), to);
        if (CheckFlags[CFUSAAIROPERATION]) {
            const CString name = base->GetDisplayName();
            FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%-12s距離%d", 4, "", name.GetString(), d);
        }
        // Bases where the Allies bring in new aircraft can spare flying boats best.
        if (base->m_nEmergence != 0 && d < bestEmergence) {
            bestEmergence = d;
            nearestEmergence = base;
        }
        if (d < best) {
            best = d;
            nearest = base;
        }
    }
    return nearestEmergence ? nearestEmergence : nearest;
}

CBase* CBaseArray::FindAirborneBase(const CBasePoint& target, const CWeather& weather) const {
    auto reject = [](const char* reason) {
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s", 6, "", reason);
    };
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base) continue;
        if (CheckFlags[CFUSAAIROPERATION]) {
            const CString name = base->GetDisplayName();
            FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s拠点チェック", 4, "", name.GetString());
        }
        if (base->GetOwner() != kSideAllied) {
            reject("連合軍でない");
        } else if (!base->IsWeatherNoWorseThan(weather, kWeatherSnow)) {
            reject("悪天候");
        } else if (DistanceKm(*base, target) > kAirborneReachKm) {
            reject("1200km以内ではない");
        } else if (base->IsAirborneReady()) {
            return base;
        }
    }
    return nullptr;
}

CBaseArray* CBaseArray::CollectAlliedAirfieldsInReach(const CBasePoint& object, const CWeather& weather,
                                                      CBaseArray* out) const {
    return AppendIf(*this, out, [&](CBase& b) {
        return b.GetOwner() == kSideAllied && b.IsWeatherNoWorseThan(weather, kWeatherSnow) &&
               b.m_nAirfield >= kAlliedAirfieldMinimum && DistanceKm(b, object) <= kAlliedAirfieldReachKm;
    });
}

namespace {

// The starts, then every air advance base reachable from the list, each once. The list grows while
// it is walked, so links in a ring end when they reach a base already listed.
CBaseArray* CollectAdvanceNetwork(const CBaseArray& bases, CBaseArray* out, bool (*isStart)(const CBase&),
                                  bool alliedOnly) {
    out = AppendIf(bases, out, [isStart](const CBase& b) { return isStart(b); });
    for (int i = 0; i < out->GetSize(); ++i) {
        const CBase* base = out->GetAtOrNull(i);
        if (!base) continue;
        for (CBase* advance : base->m_pAirAdvance) {
            if (!advance) break;
            if (alliedOnly && advance->GetOwner() != kSideAllied) continue;
            out->AddUnique(advance);
        }
    }
    return out;
}

} // namespace

CBaseArray* CBaseArray::CollectAirAdvanceNetwork(CBaseArray* out) const {
    return CollectAdvanceNetwork(
        *this, out, [](const CBase& b) { return b.m_nEmergence == 1; }, false);
}

CBaseArray* CBaseArray::CollectAdvanceRouteBases(bool alliedOnly, CBaseArray* out) const {
    if (alliedOnly)
        return CollectAdvanceNetwork(
            *this, out, [](const CBase& b) { return b.m_nEmergence != 0 && b.GetOwner() == kSideAllied; }, true);
    return CollectAdvanceNetwork(
        *this, out, [](const CBase& b) { return b.m_nEmergence != 0; }, false);
}

void CBaseArray::CollectAlliedAdvanceLinks(CBaseArray& from, CBaseArray& to) const {
    ForEachBase(*this, [&](CBase& base) {
        if (base.m_nEmergence != 0 && base.GetSide() == kSideAllied) base.CollectAirAdvanceLinks(from, to);
    });
}

// --- land operations and construction

CBaseArray* CBaseArray::CollectAttackReadyBases(const CWeather& weather, CBaseArray* out) const {
    std::unique_ptr<CBaseArray> made;
    if (!out) {
        made = std::make_unique<CBaseArray>();
        out = made.get();
    }
    out->RemoveAll();
    const bool traced = CheckFlags[CFUSALANDOPERATION] != 0;
    ForEachBase(*this, [&](CBase& base) {
        const char* verdict = nullptr;
        if (base.GetBattleAttacker())
            verdict = "%*s%sは継戦根拠地";
        else if (base.GetSide() != kSideAllied)
            verdict = "%*s%sは連合領でない";
        else if (base.m_nMorale <= 1)
            verdict = "%*s%sは士気１以下でパス";
        else if (!base.HasAttackableNeighbour())
            verdict = "%*s%sは攻撃可能隣接根拠地なしパス";
        else if (weather.IsTyphoonAt(base))
            verdict = "%*s%sは台風でパス";
        if (!verdict) out->Add(&base);
        if (traced) {
            const CString name = base.GetDisplayName();
            CString line;
            line.Format(verdict ? verdict : "%*s%sはＯＫ", 2, "", name.GetString());
            DebugTrace(kLandOperationChannel, line);
        }
    });
    made.release();
    return out;
}

void CBaseArray::CollectLandAdvanceLinks(CBaseArray& from, CBaseArray& to) const {
    const int flag = CFUSALANDOPERATION;
    ForEachBase(*this, [&](CBase& base) {
        TraceName(flag, kLandOperationChannel, 2, base);
        if (base.GetBattleAttacker()) {
            FlaggedTrace(flag, kLandOperationChannel, "%*s継戦根拠地でパス", 4, "");
            return;
        }
        if (base.GetOwner() != kSideAllied) {
            FlaggedTrace(flag, kLandOperationChannel, "%*s非連合領でパス", 4, "");
            return;
        }
        // Unlike the air advance list, an empty land entry does not end the list.
        for (CBase* advance : base.m_pLandAdvance) {
            if (!advance) continue;
            if (CheckFlags[flag]) {
                const CString name = advance->GetDisplayName();
                FlaggedTrace(flag, kLandOperationChannel, "%*s->%s", 4, "", name.GetString());
            }
            if (advance->GetSide() == kSideAllied) {
                from.Add(&base);
                to.Add(advance);
                FlaggedTrace(flag, kLandOperationChannel, "%*sＯＫ", 2, "");
            } else {
                FlaggedTrace(flag, kLandOperationChannel, "%*s非連合でパス", 6, "");
            }
        }
    });
}

CBaseArray* CBaseArray::CollectSovietReinforcementBases(CBaseArray* out) const {
    return AppendIf(*this, out, [](CBase& b) {
        // Petropavlovsk lies across the sea from the front: reinforcements never reach it by rail.
        return b.m_nRegion == kRegionSoviet && !IsNamed(b, "ﾍﾟﾄﾛﾊﾟﾌﾞﾛﾌｽｸ") &&
               b.GetUnitCapacity() - b.m_CorpsList.GetTotal(CCorpsList::kBoth) > 0 &&
               b.m_nAirfield - b.m_AirList.GetTotal(CAirList::kBoth) > 0;
    });
}

void CBaseArray::AssignConstructionLevels(CDWordArray& levels) const {
    CBaseArray route;
    CBaseArray allied;
    CollectAdvanceRouteBases(false, &route);
    CollectAdvanceRouteBases(true, &allied);
    if (CheckFlags[CFUSASETTING]) {
        FlaggedTrace(CFUSASETTING, kSettingChannel, "%*s☆進出ルート上根拠地", 0, "");
        route.TraceList(kSettingChannel, 2);
        FlaggedTrace(CFUSASETTING, kSettingChannel, "%*s☆進出可能根拠地", 0, "");
        allied.TraceList(kSettingChannel, 2);
    }
    // 1 builds up the front line, 2 the bases behind it on the advance routes, 3 the routes the
    // Allies have still to win back, 4 and 5 the rest.
    levels.SetSize(GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        const CBase* base = GetAtOrNull(i);
        int level = 5;
        if (!base || base->GetSide() != kSideAllied)
            level = 5;
        else if (route.IndexOfObject(base) < 0)
            level = base->m_AirList.GetTotal(CAirList::kBoth) > 0 ? 4 : 5;
        else if (allied.IndexOfObject(base) < 0)
            level = 3;
        else if (base->HasJapaneseNeighbour())
            level = 1;
        else
            level = 2;
        levels[i] = static_cast<DWORD>(level);
    }
}

void CBaseArray::ThinkConstruction(const CWeather& weather) {
    CDWordArray levels;
    levels.SetSize(GetSize());
    AssignConstructionLevels(levels);
    if (CheckFlags[CFUSASETTING]) {
        CString line;
        line.Format("%*s☆設営レベルリスト", 0, "");
        DebugTrace(kSettingChannel, line, "設営チェック");
        for (int i = 0; i < GetSize(); ++i) {
            CBase* base = GetAtOrNull(i);
            if (!base) continue;
            const CString name = base->GetDisplayName();
            line.Format("%20sレベル%d", name.GetString(), static_cast<int>(levels[i]));
            DebugTrace(kSettingChannel, line);
        }
    }
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && base->GetSide() == kSideAllied) base->ChooseConstructionTask(static_cast<int>(levels[i]), weather);
    }
}

void CBaseArray::ThinkWestCoastConstruction(const CWeather& weather) {
    ForEachBase(*this, [&weather](CBase& base) {
        if (base.m_bWestCoast) base.ChooseConstructionTask(2, weather);
    });
}

// --- sea operations

CBaseArray* CBaseArray::CollectSectorCentres(CBaseArray* out) const {
    return AppendIf(*this, out, [](const CBase& b) { return b.m_bBattleAreaCentre != 0; });
}

CBaseArray* CBaseArray::CollectSectorMembers(int sectorNumber, CBaseArray* out) const {
    std::unique_ptr<CBaseArray> made;
    if (!out) {
        made = std::make_unique<CBaseArray>();
        out = made.get();
    }
    ForEachBase(*this, [&](const CBase& centre) {
        if (!centre.m_bBattleAreaCentre || centre.m_nBattleAreaNumber != sectorNumber) return;
        for (CBase* member : centre.m_pMember)
            if (member) out->AddUnique(member);
    });
    made.release();
    return out;
}

CBaseArray* CBaseArray::CollectFleetInterceptionBases(CBaseArray* out, bool withoutCentres) const {
    return AppendIf(*this, out, [withoutCentres](const CBase& b) {
        return b.m_bFleetIntercept && !(withoutCentres && b.m_bBattleAreaCentre);
    });
}

namespace {

// The index in bases of a random one among those that pass; -1, with no draw, when none does.
template <class Pred> int PickRandomIndex(const CBaseArray& bases, Pred&& pred) {
    int n = 0;
    for (int i = 0; i < bases.GetSize(); ++i)
        if (const CBase* b = bases.GetAtOrNull(i); b && pred(*b)) ++n;
    if (n == 0) return -1;
    int pick = RandomBelow(n);
    for (int i = 0; i < bases.GetSize(); ++i)
        if (const CBase* b = bases.GetAtOrNull(i); b && pred(*b) && pick-- == 0) return i;
    return -1;
}

} // namespace

int CBaseArray::PickRandomSectorMember(const CBase& base) const {
    return PickRandomIndex(*this, [&base](const CBase& b) { return base.IsBattleAreaMember(&b); });
}

int CBaseArray::PickRandomSectorCentre() const {
    return PickRandomIndex(*this, [](const CBase& b) { return b.m_bBattleAreaCentre != 0; });
}

namespace {

CBase* FirstOfReinforceLevel(const CBaseArray& bases, int level) {
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* b = bases.GetAtOrNull(i); b && b->m_nReinforceLevel == level) return b;
    return nullptr;
}

} // namespace

CBaseArray* CBaseArray::CollectReinforcementTargetsAscending(CBaseArray* out) const {
    std::unique_ptr<CBaseArray> made;
    if (!out) {
        made = std::make_unique<CBaseArray>();
        out = made.get();
    }
    // The levels rank the bases the Allies reinforce first; a gap ends the ranking.
    for (int level = 1; level <= GetSize(); ++level) {
        CBase* base = FirstOfReinforceLevel(*this, level);
        if (!base) break;
        out->Add(base);
    }
    made.release();
    return out;
}

CBaseArray* CBaseArray::CollectReinforcementTargetsDescending(CBaseArray* out) const {
    std::unique_ptr<CBaseArray> made;
    if (!out) {
        made = std::make_unique<CBaseArray>();
        out = made.get();
    }
    for (int level = kReinforceLevelTop; level >= 1; --level)
        if (CBase* base = FirstOfReinforceLevel(*this, level)) out->Add(base);
    made.release();
    return out;
}

CBase* CBaseArray::SearchTarget(const CBase& base, const CWeather& weather) const {
    const int flag = CFUSASEASAIL;
    FlaggedTrace(flag, kSeaSailChannel, "%*s目標検索", 2, "");
    CBaseArray members;
    CollectSectorMembers(base.m_nBattleAreaNumber, &members);
    CBaseArray candidates;
    CDWordArray distances;
    for (int i = 0; i < members.GetSize(); ++i) {
        CBase* b = members.GetAtOrNull(i);
        if (!b) continue;
        TraceName(flag, kSeaSailChannel, 4, *b);
        if (b->GetSide() != kSideJapan) {
            FlaggedTrace(flag, kSeaSailChannel, "%*s日本領ではない", 6, "");
            continue;
        }
        // Carrier strikes need clear skies over the target.
        if (!b->IsWeatherNoWorseThan(weather, kWeatherCloudy)) {
            if (CheckFlags[flag]) {
                CString name;
                b->GetWeatherText(weather, name);
                FlaggedTrace(flag, kSeaSailChannel, "%*s天候%sでだめ", 6, "", name.GetString());
            }
            continue;
        }
        const int units = b->m_CorpsList.GetTotal(CCorpsList::kBoth);
        if (b->m_nAirfield < kTargetAirfieldMinimum &&
            !(b->m_nFortification >= kTargetFortificationMinimum && units > 0)) {
            FlaggedTrace(flag, kSeaSailChannel, "%*s飛行場%d 陣地%d 部隊数%dでだめ", 6, "", b->m_nAirfield,
                         b->m_nFortification, units);
            continue;
        }
        candidates.Add(b);
        distances.Add(static_cast<DWORD>(PointDistance(base.GetPosition(), b->GetPosition())));
    }
    if (candidates.GetSize() == 0) return nullptr;
    CBase* target = candidates.GetAtOrNull(RandomArgMinOf(kDistanceCeiling, distances));
    if (target && CheckFlags[flag]) {
        const CString name = target->GetDisplayName();
        FlaggedTrace(flag, kSeaSailChannel, "%*s目標は%sに決定", 6, "", name.GetString());
    }
    return target;
}

CBase* CBaseArray::SearchFastTarget() const {
    const int flag = CFUSASEASAIL;
    FlaggedTrace(flag, kSeaSailChannel, "%*s高速目標検索", 6, "");
    CBaseArray candidates;
    AppendIf(*this, &candidates, [](CBase& b) {
        if (b.GetSide() != kSideJapan) return false;
        if (b.m_bBattleAreaCentre) return b.m_nBattleAreaNumber < kFastTargetSectorBound;
        // Raids on the home waters themselves.
        return IsNamedAnyOf(b, {"横須賀", "銚子"});
    });
    if (candidates.GetSize() == 0) {
        FlaggedTrace(flag, kSeaSailChannel, "%*s候補なし", 6, "");
        return nullptr;
    }
    const int r = RandomBelow(candidates.GetSize());
    if (CheckFlags[flag]) {
        FlaggedTrace(flag, kSeaSailChannel, "%*s候補", 6, "");
        candidates.TraceList(kSeaSailChannel, 8);
        FlaggedTrace(flag, kSeaSailChannel, "%*s乱数%d", 6, "", r);
    }
    return candidates.GetAtOrNull(r);
}

CBase* CBaseArray::SearchSlowTarget() const {
    const int flag = CFUSASEASAIL;
    FlaggedTrace(flag, kSeaSailChannel, "%*s低速目標検索", 6, "");
    CBaseArray centres;
    CollectSectorCentres(&centres);
    for (const char* name : kSlowTargetNames) {
        // Scenario data without one of these centres simply has one objective fewer.
        CBase* base = centres.FindByName(name);
        if (!base) continue;
        FlaggedTrace(flag, kSeaSailChannel, "%*s%s %s", 6, "", name, base->GetOwner() == kSideJapan ? "OK" : "BAD");
        if (base->GetSide() == kSideJapan) return base;
    }
    FlaggedTrace(flag, kSeaSailChannel, "%*s目標なし", 6, "");
    return nullptr;
}

CBaseArray* CBaseArray::CollectReconTargets(const CBasePoint& object, int rangeKm, const CWeather& weather,
                                            CBaseArray* out) const {
    return AppendIf(*this, out, [&](CBase& b) {
        return b.GetOwner() == kSideJapan && b.IsWeatherNoWorseThan(weather, kWeatherRoughSea) && !b.IsScouted() &&
               DistanceKm(b, object) <= rangeKm;
    });
}

void CBaseArray::RepairAtAlliedBases(CShipArray& ships) const {
    CShipArray here;
    CShipArray repairers;
    ForEachBase(*this, [&](CBase& base) {
        if (base.GetOwner() != kSideAllied) return;
        ships.CollectShipsAt(&base, &here);
        if (here.GetSize() == 0) return;
        here.SelectIntactRepairShips(repairers);
        for (int i = 0; i < repairers.GetSize(); ++i) {
            CShip* repairer = repairers.GetAtOrNull(i);
            if (!repairer) continue;
            // A repaired ship counts as moved, so the next repair ship takes another one.
            CShip* target = here.FindRepairTarget();
            if (!target) break;
            target->Repair(1);
            repairer->m_nState = kShipStateMoved;
            target->m_nState = kShipStateMoved;
            if (CheckFlags[CFUSASHIPPRODUCT]) {
                CString repairerName;
                CString targetName;
                repairer->GetShipName(repairerName);
                target->GetShipName(targetName);
                FlaggedTrace(CFUSASHIPPRODUCT, kShipProductChannel, "%*s%sが%sを修理", 2, "", repairerName.GetString(),
                             targetName.GetString());
            }
        }
    });
}

// --- diplomacy and war state

bool CBaseArray::IsSovietFrontWeak(const CSinarioHeader& header) const {
    int threshold = kSovietThresholdLate;
    for (const SovietThreshold& t : kSovietThresholds) {
        if (IsTurnBeforeDate(header.m_nTurn, CTurnDate{t.year, t.month, 1})) {
            threshold = t.units;
            break;
        }
    }
    for (int i = 0; i < GetSize(); ++i) {
        const CBase* base = GetAtOrNull(i);
        if (!base || base->m_nRegion != kRegionSoviet) continue;
        for (const CBase* neighbour : base->m_pNeighbour) {
            if (!neighbour || neighbour->GetOwner() != kSideJapan) continue;
            const CCorpsList& garrison = neighbour->m_CorpsList;
            const int units = header.m_bLandCountAll ? garrison.GetTotal(CCorpsList::kBoth)
                                                     : garrison.GetTroopTotal(CCorpsList::kBoth);
            if (units < threshold) return true;
        }
    }
    return false;
}

void CBaseArray::MakeSovietBasesAllied() {
    ForEachInRegion(*this, kRegionSoviet, [](CBase& base) { base.SetOwner(kSideAllied); });
}

bool CBaseArray::IsSovietRegionJapanese() const { return IsRegionJapanese(*this, kRegionSoviet); }

void CBaseArray::ApplySovietSettlement(int kind, IBaseOwnerServices& world) {
    ForEachBase(*this, [](CBase& base) {
        if (base.m_nRegion == kRegionManchuria || base.m_nRegion == kRegionKorea) base.SetOwner(kSideJapan);
    });
    ForEachInRegion(*this, kRegionSoviet, [&](CBase& base) {
        bool japanese = false;
        switch (kind) {
        case 0:
            break;
        case 1:
            // The Maritime Province goes to Japan; the rest of Siberia stays out of the war.
            japanese = IsNamedAnyOf(base, {"ﾊﾊﾞﾛﾌｽｸ", "ｳﾗｼﾞｵｽﾄｯｸ", "ｲﾏﾝ", "ｳｽﾘｰｽｸ"});
            break;
        case 2:
            japanese = !IsNamed(base, "ｲﾙｸｰﾂｸ");
            break;
        default:
            return;
        }
        if (japanese)
            base.SetOwner(kSideJapan);
        else
            base.Neutralise(world);
    });
}

void CBaseArray::ApplyIndiaSettlement(IBaseOwnerServices& world) {
    ForEachBase(*this, [&world](CBase& base) {
        const int r = base.m_nRegion;
        if (r == kRegionBurma || r == kRegionIndianOcean || r == kRegionMalaya)
            base.SetOwner(kSideJapan);
        else if (r == kRegionIndia)
            base.Neutralise(world);
    });
}

bool CBaseArray::IsChinaRegionJapanese() const { return IsRegionJapanese(*this, kRegionChina); }

void CBaseArray::ApplyChinaSettlement(int kind, IBaseOwnerServices& world) {
    ForEachInRegion(*this, kRegionChina, [&](CBase& base) {
        bool japanese = false;
        switch (kind) {
        case 0:
            break;
        case 1:
            japanese = IsNamedAnyOf(base, {"広東", "上海"});
            break;
        case 2:
            // The Chongqing government keeps the interior.
            japanese = !IsNamedAnyOf(base, {"成都", "重慶", "蘭州", "西安", "洛陽"});
            break;
        default:
            return;
        }
        if (japanese)
            base.SetOwner(kSideJapan);
        else
            base.Neutralise(world);
    });
}

void CBaseArray::NeutraliseAustralia(IBaseOwnerServices& world) {
    ForEachInRegion(*this, kRegionAustralia, [&world](CBase& base) { base.Neutralise(world); });
}

void CBaseArray::DemilitariseRegion(int region, IBaseOwnerServices& world) {
    ForEachInRegion(*this, region, [&world](CBase& base) { base.Demilitarise(world); });
}

void CBaseArray::MakeThaiBasesAllied() {
    ForEachInRegion(*this, kRegionThailand, [](CBase& base) {
        base.SetOwner(kSideAllied);
        base.ClearStocks();
    });
}

void CBaseArray::MakeThaiBasesJapanese(int morale, bool clear) {
    ForEachInRegion(*this, kRegionThailand, [morale, clear](CBase& base) {
        base.SetOwner(kSideJapan);
        base.m_AirList.Clear();
        base.m_nMorale = morale;
        if (!clear) return;
        base.m_CorpsList.Clear();
        base.ClearStocks();
        base.m_nFortification = 0;
    });
}

bool CBaseArray::IsThailandSecure() const { return IsRegionSecure(*this, kRegionThailand); }
bool CBaseArray::IsIndochinaSecure() const { return IsRegionSecure(*this, kRegionIndochina); }
bool CBaseArray::IsManchuriaSecure() const { return IsRegionSecure(*this, kRegionManchuria); }

bool CBaseArray::HasNoJapaneseInThailand() const { return HasNoJapaneseIn(*this, kRegionThailand); }
bool CBaseArray::HasNoJapaneseInIndochina() const { return HasNoJapaneseIn(*this, kRegionIndochina); }
bool CBaseArray::HasNoJapaneseInManchuria() const { return HasNoJapaneseIn(*this, kRegionManchuria); }

void CBaseArray::CapPublicOrderThailand() { CapPublicOrderIn(*this, kRegionThailand); }
void CBaseArray::CapPublicOrderIndochina() { CapPublicOrderIn(*this, kRegionIndochina); }
void CBaseArray::CapPublicOrderManchuria() { CapPublicOrderIn(*this, kRegionManchuria); }
