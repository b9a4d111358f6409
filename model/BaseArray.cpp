#include "model/BaseArray.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/BaseTables.h"
#include "model/Corps.h"
#include "model/ObjectChangedNotice.h"
#include "model/PointIndex.h"

IMPLEMENT_SERIAL(CBaseArray, CObArrayOwner, 1)

namespace {

// "データフリー": the developer sees every base's holdings.
// Larger than any required range a scenario gives; a taken base's key goes above it.
constexpr int kUnsortedBound = 100000;
constexpr int kSectorBound = 1000;
constexpr int kFactoryYard = 3;
constexpr int kFactoryNavyArsenal = 4;
constexpr int kConstructionAirfield = 1;
constexpr int kConstructionFortification = 2;

bool IsWithinCells(const CBase& base, CPoint point, int cells) {
    return PointDistance(base.GetPosition(), point) <= cells;
}

} // namespace

CBaseArray::~CBaseArray() { DeleteOwnedElements(); }

void CBaseArray::SerializePartial(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{1} << static_cast<std::int32_t>(GetSize());
        for (int i = 0; i < GetSize(); ++i) {
            if (CBase* base = GetAtOrNull(i)) {
                base->SerializePartial(ar);
            } else {
                CBase blank;
                blank.SerializePartial(ar);
            }
        }
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    const int count = ReadArrayCount(ar);
    if (count > GetSize()) throw CArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < count; ++i) {
        if (CBase* base = GetAtOrNull(i)) {
            base->SerializePartial(ar);
        } else {
            CBase blank;
            blank.SerializePartial(ar);
        }
    }
}

void CBaseArray::SerializeLinks(CArchive& ar, const IPointIndex& points, const CAirArray& airTypes,
                                const CCorpsArray& corpsTypes) {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->SerializeLinks(ar, points, airTypes, corpsTypes);
}

void CBaseArray::SerializeLinksOf(CObArray& objects, CArchive& ar) {
    for (CObject* object : objects)
        if (auto* point = dynamic_cast<CBasePoint*>(object)) point->SerializeLinks(ar);
}

void CBaseArray::CopyFrom(const CBaseArray& other) {
    if (&other == this) return;
    RemoveAll();
    Append(other);
}

int CBaseArray::AddUnique(CBase* base) {
    const int index = IndexOfObject(base);
    return index >= 0 ? index : Add(base);
}

// The removals work on lists collected from the document's arrays: they take bases out of the
// list and never delete one, even from an array that owns its bases.
void CBaseArray::RemoveListed(const CBaseArray& other) {
    for (CObject* object : other.m_data) {
        const int index = IndexOfObject(object);
        if (index >= 0) RemoveAt(index);
    }
}

CBase* CBaseArray::FindByName(const char* name) const {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && base->GetDisplayName() == name) return base;
    }
    return nullptr;
}

void CBaseArray::TraceList(int channel, int indent) const {
    CString line;
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base) continue;
        const CString name = base->GetDisplayName();
        line.Format("%*s%s", indent, "", name.GetString());
        DebugTrace(channel, line);
    }
}

void CBaseArray::SortByRequiredRange() {
    const int n = GetSize();
    if (n < 2) return;
    std::vector<CBase*> bases(static_cast<size_t>(n));
    std::vector<int> keys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        bases[static_cast<size_t>(i)] = GetAtOrNull(i);
        // An empty slot sorts after every base and stays in the array.
        keys[static_cast<size_t>(i)] =
            bases[static_cast<size_t>(i)] ? bases[static_cast<size_t>(i)]->m_nRequiredRange : kUnsortedBound - 1;
    }
    for (int out = 0; out < n; ++out) {
        int best = kUnsortedBound;
        int ties = 0;
        for (int key : keys) {
            if (key < best) {
                best = key;
                ties = 1;
            } else if (key == best) {
                ++ties;
            }
        }
        if (ties == 0 || best >= kUnsortedBound) break;
        int pick = RandomBelow(ties);
        for (int i = 0; i < n; ++i) {
            if (keys[static_cast<size_t>(i)] != best || pick-- != 0) continue;
            keys[static_cast<size_t>(i)] = kUnsortedBound + 1;
            SetAt(out, bases[static_cast<size_t>(i)]);
            break;
        }
    }
}

void CBaseArray::SortBySectorNumber() {
    const int n = GetSize();
    auto sector = [this](int i) {
        const CBase* base = GetAtOrNull(i);
        return base ? base->m_nBattleAreaNumber : kSectorBound;
    };
    for (int i = 0; i < n; ++i) {
        int best = kSectorBound;
        int at = -1;
        for (int j = i; j < n; ++j) {
            if (sector(j) < best) {
                best = sector(j);
                at = j;
            }
        }
        if (at > i) std::swap(m_data[static_cast<size_t>(i)], m_data[static_cast<size_t>(at)]);
    }
}

void CBaseArray::RemoveNonJapanese() {
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CBase* base = GetAtOrNull(i);
        if (!base || base->IsNotJapanese()) RemoveAt(i);
    }
}

void CBaseArray::RemoveBasesWithoutNeighbours() {
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CBase* base = GetAtOrNull(i);
        if (!base || !base->m_pNeighbour[0]) RemoveAt(i);
    }
}

void CBaseArray::LowerPublicOrderAll(int n) {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->LowerPublicOrder(n);
}

void CBaseArray::SetMoraleBySide(int japaneseMorale, int alliedMorale) {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base) continue;
        if (base->GetSide() == kSideJapan)
            base->m_nMorale = japaneseMorale;
        else if (base->GetOwner() == kSideAllied)
            base->m_nMorale = alliedMorale;
        else
            base->m_nMorale = 3;
    }
}

void CBaseArray::MarkBattleBasesScouted() {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && base->GetBattleAttacker()) base->SetScouted(1);
    }
}

void CBaseArray::ReplaceConstructionTask(int from, int to) {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && base->GetOwner() == kSideJapan && base->m_nConstruction == from) base->m_nConstruction = to;
    }
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && base->GetOwner() == kSideJapan) NotifyObjectChanged(kObjectChangedBase, base, 0);
    }
}

void CBaseArray::FixOsakaLinks() {
    CBase* osaka = FindByName("大阪");
    if (!osaka) return;
    struct Road {
        const char* name;
        int grade;
    };
    static constexpr Road kRoads[] = {{"舞鶴", 2}, {"名古屋", 1}, {"呉", 1}};
    for (int i = 0; i < 3; ++i) {
        osaka->m_pNeighbour[i] = FindByName(kRoads[i].name);
        osaka->m_nRoadGrade[i] = kRoads[i].grade;
    }
}

void CBaseArray::CleanFlyingBoatCounts() {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base) continue;
        CAirList& list = base->m_AirList;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            const CAir* type = list.GetAir(slot);
            if (!type || !type->m_bSunderland) continue;
            if (list.GetCount(slot, CBase::kNotMoved) >= 0 && list.GetCount(slot, CBase::kMoved) >= 0) continue;
            for (int k : {CBase::kNotMoved, CBase::kMoved})
                list.SubtractCount(slot, k, list.GetCount(slot, k));
        }
        list.Compact();
    }
}

void CBaseArray::CleanFlyingBoatLists() {
    CleanFlyingBoatCounts();
    for (const char* name : {"ﾊﾙﾏﾍﾗ", "ﾀﾞﾊﾞｵ"})
        if (CBase* base = FindByName(name)) base->RemoveSunderlands();
}

void CBaseArray::RecomputeQuotasAll() {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->RecomputeEstablishment();
}

void CBaseArray::ReorderAlliedAirLists(const CAirArray& types) {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && base->GetOwner() != kSideJapan) base->SortAlliedAirList(types);
    }
}

void CBaseArray::EndTurnAll() {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->EndTurn();
}

void CBaseArray::ResetTurnFlagsAll() {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->ResetTurnFlags();
}

void CBaseArray::RaisePublicOrderAll() {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->RaisePublicOrder();
}

void CBaseArray::ConstructionStepAll(const CWeather& weather) {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base || base->GetSide() != kSideJapan) continue;
        if (base->m_nConstruction == kConstructionAirfield)
            base->BuildAirfield(weather);
        else if (base->m_nConstruction == kConstructionFortification)
            base->BuildFortification(weather);
    }
}

void CBaseArray::RepairGarrisonsAll() {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->ClampUnitCounts();
}

void CBaseArray::RepairAirListsAll() {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->ClampAircraftCounts();
}

void CBaseArray::NormalizeRoutesAll(CBasePoint* firstBase) {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->NormalizeRoutes(firstBase);
}

void CBaseArray::RepairStocksAll() {
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i)) base->ClampStocks();
}

namespace {

template <class Fn> int CountOf(const CBaseArray& bases, Fn&& fn) {
    int n = 0;
    for (int i = 0; i < bases.GetSize(); ++i)
        if (const CBase* base = bases.GetAtOrNull(i); base && fn(*base)) ++n;
    return n;
}

template <class Fn> int SumFactoryScaleOf(const CBaseArray& bases, Fn&& fn) {
    int sum = 0;
    for (int i = 0; i < bases.GetSize(); ++i)
        if (const CBase* base = bases.GetAtOrNull(i); base && fn(*base)) sum += base->m_nFactoryScale;
    return sum;
}

} // namespace

int CBaseArray::CountJapaneseBases() const {
    return CountOf(*this, [](const CBase& b) { return b.GetSide() == kSideJapan; });
}

int CBaseArray::CountJapaneseHome() const {
    return CountOf(*this, [](const CBase& b) { return b.m_nRegion == kRegionJapan && b.GetOwner() == kSideJapan; });
}

int CBaseArray::CountEmergence1NotAllied() const {
    return CountOf(*this, [](const CBase& b) { return b.m_nEmergence == 1 && b.GetOwner() != kSideAllied; });
}

int CBaseArray::CountAlliedInRegions() const {
    return CountOf(*this, [](const CBase& b) {
        const int r = b.m_nRegion;
        return b.GetOwner() == kSideAllied &&
               (r == kRegionPacific1 || r == kRegionPacific2 || r == kRegionPhilippines || r == kRegionNewGuinea);
    });
}

bool CBaseArray::HasAlliedBase() const {
    return CountOf(*this, [](const CBase& b) { return b.GetOwner() == kSideAllied; }) > 0;
}

int CBaseArray::CountNear(CPoint point, bool all) const {
    return CountOf(*this,
                   [&](const CBase& b) { return IsWithinCells(b, point, kNearCells) && (all || b.IsFriendly()); });
}

int CBaseArray::SumHomeFactoryScale() const {
    return SumFactoryScaleOf(*this,
                             [](const CBase& b) { return b.m_nRegion == kRegionJapan && b.GetOwner() == kSideJapan; });
}

int CBaseArray::SumRegion0FactoryScale() const {
    return SumFactoryScaleOf(*this, [](const CBase& b) { return b.m_nRegion == kRegionJapan; });
}

int CBaseArray::SumFactoryScaleByType(int factory) const {
    return SumFactoryScaleOf(*this, [factory](const CBase& b) { return b.m_nFactory == factory; });
}

int CBaseArray::SumWestCoastFactoryScale() const {
    return SumFactoryScaleOf(*this, [](const CBase& b) { return b.m_bWestCoast != 0; });
}

int CBaseArray::GetFactoryScaleByType(int factory) const {
    const CBase* base = FindByFactoryType(factory, nullptr);
    return base ? base->m_nFactoryScale : 0;
}

void CBaseArray::SetFactoryScaleByType(int factory, int value) {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && base->m_nFactory == factory) base->m_nFactoryScale = value;
    }
}

void CBaseArray::AddFactoryScaleByType(int factory, int delta) {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && base->m_nFactory == factory) base->AddFactoryScale(delta);
    }
}

CBase* CBaseArray::FindByFactoryType(int factory, const CBase* excluded) const {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && base != excluded && base->m_nFactory == factory) return base;
    }
    return nullptr;
}

CBase* CBaseArray::FindNearestInRange(const CBasePoint& object, int rangeKm) const {
    const CPoint from = object.GetPosition();
    int best = kUnsortedBound;
    int ties = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CBase* base = GetAtOrNull(i);
        if (!base) continue;
        const int d = PointDistance(from, base->GetPosition()) * kCellKm;
        if (d > rangeKm) continue;
        if (d < best) {
            best = d;
            ties = 1;
        } else if (d == best) {
            ++ties;
        }
    }
    if (ties == 0) return nullptr;
    int pick = RandomBelow(ties);
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && PointDistance(from, base->GetPosition()) * kCellKm == best && pick-- == 0) return base;
    }
    return nullptr;
}

bool CBaseArray::HasJapaneseOffshorePoint(CPoint point) const {
    return CountOf(*this, [&](const CBase& b) { return b.GetSide() == kSideJapan && b.GetOffshorePoint() == point; }) >
           0;
}

bool CBaseArray::IsJapaneseBaseNear(CPoint point) const {
    return CountOf(*this, [&](const CBase& b) {
               const int owner = b.GetOwner();
               return (owner == kSideJapan || owner == kSideDemilitarised) &&
                      PointDistance(b.GetPosition(), point) * kCellKm < 49;
           }) > 0;
}

bool CBaseArray::IsJapaneseBaseCovering(CPoint point, bool ignorePatrol) const {
    return CountOf(*this, [&](const CBase& b) {
               if (!b.IsFriendly()) return false;
               const int d = PointDistance(b.GetPosition(), point);
               return d <= kCoverCells || (!ignorePatrol && d <= b.m_nPatrolRadius);
           }) > 0;
}

template <class Pred> CBaseArray* CBaseArray::CollectIf(CBaseArray* out, Pred&& pred) const {
    std::unique_ptr<CBaseArray> made;
    if (!out) {
        made = std::make_unique<CBaseArray>();
        out = made.get();
    }
    for (int i = 0; i < GetSize(); ++i)
        if (CBase* base = GetAtOrNull(i); base && pred(*base)) out->Add(base);
    made.release();
    return out;
}

CBaseArray* CBaseArray::CollectByEmergence(int emergence, CBaseArray* out) const {
    return CollectIf(out, [emergence](const CBase& b) { return b.m_nEmergence == emergence; });
}

CBaseArray* CBaseArray::CollectAlliedByEmergence(int emergence, CBaseArray* out) const {
    return CollectIf(out, [emergence](const CBase& b) { return b.IsAllied() && b.m_nEmergence == emergence; });
}

CBaseArray* CBaseArray::CollectPbyRelayBases(CBaseArray* out) const {
    return CollectIf(out, [](const CBase& b) { return b.m_bPbyRelay != 0; });
}

CBaseArray* CBaseArray::CollectBySide(int side, CBaseArray* out) const {
    return CollectIf(out, [side](const CBase& b) { return b.GetSide() == side; });
}

CBaseArray* CBaseArray::CollectJapaneseOwned(CBaseArray* out) const {
    return CollectIf(out, [](const CBase& b) { return b.GetOwner() == kSideJapan; });
}

CBaseArray* CBaseArray::CollectJapaneseInRegion(int region, CBaseArray* out) const {
    return CollectIf(out, [region](const CBase& b) { return b.m_nRegion == region && b.GetOwner() == kSideJapan; });
}

CBaseArray* CBaseArray::CollectJapaneseYards(CBaseArray* out) const {
    return CollectIf(out, [](const CBase& b) {
        return b.GetOwner() == kSideJapan && (b.m_nFactory == kFactoryYard || b.m_nFactory == kFactoryNavyArsenal);
    });
}

CBaseArray* CBaseArray::CollectWestCoastBases(CBaseArray* out) const {
    return CollectIf(out, [](const CBase& b) { return b.m_bWestCoast != 0; });
}

CBaseArray* CBaseArray::CollectStrategicBomberBases(const CBase& tokyo, const CWeather& weather,
                                                    CBaseArray* out) const {
    constexpr int kReachKm = 8000;
    constexpr int kAirfieldNeeded = 100;
    return CollectIf(out, [&](CBase& b) {
        return b.GetOwner() == kSideAllied && b.IsWeatherNoWorseThan(weather, kWeatherSnow) &&
               b.m_nAirfield >= kAirfieldNeeded &&
               PointDistance(b.GetPosition(), tokyo.GetPosition()) * kCellKm <= kReachKm;
    });
}

CBaseArray* CBaseArray::CollectBattleBases(CBaseArray* out) const {
    return CollectIf(out, [](const CBase& b) { return b.GetBattleAttacker() != nullptr; });
}

CBaseArray* CBaseArray::CollectAlliedFairWeather(const CWeather& weather, CBaseArray* out) const {
    // Snow (code 4) is the worst weather the Allied air still flies in.
    return CollectIf(
        out, [&weather](CBase& b) { return b.GetOwner() == kSideAllied && b.IsWeatherNoWorseThan(weather, 4); });
}

CBasePointArray* CBaseArray::CollectInRange(CPoint point, int rangeKm, CBasePointArray* out) const {
    std::unique_ptr<CBasePointArray> made;
    if (!out) {
        made = std::make_unique<CBasePointArray>();
        out = made.get();
    }
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (base && PointDistance(base->GetPosition(), point) * kCellKm <= rangeKm) out->Add(base);
    }
    made.release();
    return out;
}

CBaseArray* CBaseArray::CollectFriendlyNear(CPoint point, CBaseArray* out) const {
    return CollectIf(out, [point](const CBase& b) { return b.IsFriendly() && IsWithinCells(b, point, kNearCells); });
}

CBaseArray* CBaseArray::CollectNear(CPoint point, CBaseArray* out) const {
    return CollectIf(out, [point](const CBase& b) { return IsWithinCells(b, point, kNearCells); });
}

void CBaseArray::CollectStockHolders(int material, CBaseArray& bases, CDWordArray& notMoved, CDWordArray& moved) const {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base || !base->IsFriendly()) continue;
        const int a = base->GetStock(material, CBase::kNotMoved);
        const int b = base->GetStock(material, CBase::kMoved);
        if (a + b == 0) continue;
        bases.Add(base);
        notMoved.Add(static_cast<DWORD>(a));
        moved.Add(static_cast<DWORD>(b));
    }
}

void CBaseArray::CollectAircraftHolders(const CAir* type, CBaseArray& bases, CDWordArray& notMoved,
                                        CDWordArray& moved) const {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base || !(base->IsFriendly() || CheckFlags[CFDATAFREE])) continue;
        const int slot = type ? base->m_AirList.FindSlot(type) : -1;
        if (slot < 0) continue;
        bases.Add(base);
        notMoved.Add(static_cast<DWORD>(base->m_AirList.GetCount(slot, CBase::kNotMoved)));
        moved.Add(static_cast<DWORD>(base->m_AirList.GetCount(slot, CBase::kMoved)));
    }
}

void CBaseArray::CollectCorpsHolders(const CCorps* type, CBaseArray& bases, CDWordArray& notMoved,
                                     CDWordArray& moved) const {
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base || !(base->IsFriendly() || CheckFlags[CFDATAFREE])) continue;
        const int slot = type ? base->m_CorpsList.FindType(type) : -1;
        if (slot < 0) continue;
        bases.Add(base);
        notMoved.Add(static_cast<DWORD>(base->m_CorpsList.GetCount(slot, CBase::kNotMoved)));
        moved.Add(static_cast<DWORD>(base->m_CorpsList.GetCount(slot, CBase::kMoved)));
    }
}
