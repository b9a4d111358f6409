// The rules of the base array that the turn and the diplomacy screen run over every base: the
// Allied airfields in reach and the air advance networks, where the Allies build, the
// reconnaissance targets, the repairs by Allied repair ships, and the changes of whole regions
// when a treaty is made. The Allied computer player's own queries are in ai/AlliedBaseQueries.h.
#include <initializer_list>
#include <memory>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/AppHelpers.h"
#include "model/BaseArray.h"
#include "model/BaseOwnerServices.h"
#include "model/BaseArrayScan.h"
#include "model/BaseTables.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "model/Weather.h"

namespace {

constexpr int kSettingChannel = 19;
constexpr int kShipProductChannel = 26;

constexpr int kAlliedAirfieldReachKm = 8000;
constexpr int kAlliedAirfieldMinimum = 100;

constexpr int kPublicOrderCap = 50;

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

template <class Fn> void ForEachInRegion(const CBaseArray& bases, int region, Fn&& fn) {
    ForEachBase(bases, [&](CBase& base) {
        if (base.m_nRegion == region) fn(base);
    });
}

bool IsNamed(CBase& base, const char* name) { return base.GetDisplayName() == name; }

bool IsNamedAnyOf(CBase& base, std::initializer_list<const char*> names) {
    const CString name = base.GetDisplayName();
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

int DistanceKm(const CBasePoint& a, const CBasePoint& b) {
    return PointDistance(a.GetPosition(), b.GetPosition()) * CBaseArray::kCellKm;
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

// --- land operations and construction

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
