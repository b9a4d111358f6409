#include "model/SFArray.h"

#include <cstdlib>
#include <utility>

#include "core/CheckFlags.h"
#include "model/AppHelpers.h"
#include "model/ForceWorld.h"
#include "model/TF.h"

IMPLEMENT_SERIAL(CSFArray, CObArrayOwner, 1)

namespace {

constexpr int kMeetingCells = 3;
constexpr int kCoverCells = 6;
constexpr int kSortSideFactor = 10000;

int ForceSortKey(const CObject* object) {
    const auto* point = static_cast<const CBasePoint*>(object);
    if (!point) return 0;
    int number = 0;
    if (IsTF(point))
        number = static_cast<const CTF*>(point)->m_nNumber;
    else if (IsSF(point))
        number = static_cast<const CSF*>(point)->m_nNumber;
    return point->GetOwner() * kSortSideFactor + number;
}

} // namespace

void CSFArray::RemoveAndDelete(CSF* force) {
    const int index = IndexOfObject(force);
    if (index >= 0) RemoveOwnedElementAt(index);
}

CSF* CSFArray::FindByCode(int code) const {
    const int side = code / CSF::kCodeSideFactor;
    const int number = code % CSF::kCodeSideFactor;
    for (int i = 0; i < GetSize(); ++i) {
        CSF* sf = At(i);
        if (sf && sf->GetOwner() == side && sf->m_nNumber == number) return sf;
    }
    return nullptr;
}

void CSFArray::SortByNumber() { SortForcesByNumber(*this); }

void CSFArray::ListFreeJapaneseNumbers(CDWordArray& numbers) const {
    bool used[kForceNumberCount] = {};
    for (int i = 0; i < GetSize(); ++i) {
        const CSF* sf = At(i);
        if (sf && sf->GetOwner() == kSideJapan && sf->m_nNumber >= 0 && sf->m_nNumber < kForceNumberCount)
            used[sf->m_nNumber] = true;
    }
    numbers.RemoveAll();
    for (int n = 0; n < kForceNumberCount; ++n)
        if (!used[n]) numbers.Add(static_cast<DWORD>(n));
}

void CSFArray::CollectEnemiesNear(const CBasePoint& mover, CObArray& out) const {
    const CPoint from = mover.GetPosition();
    for (int i = 0; i < GetSize(); ++i) {
        CSF* sf = At(i);
        if (!sf || sf->GetOwner() == mover.GetOwner() || sf->IsEncountered()) continue;
        const CPoint at = sf->GetPosition();
        if (std::abs(at.x - from.x) > kMeetingCells || std::abs(at.y - from.y) > kMeetingCells) continue;
        if (PointDistance(from, at) <= kMeetingCells) out.Add(sf);
    }
}

void CSFArray::CollectBySide(int side, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i)
        if (At(i) && At(i)->GetOwner() == side) out.Add(At(i));
}

void CSFArray::CollectVisibleAllied(CObArray& out) const {
    if (!CheckFlags[CFDATAFREE]) return;
    for (int i = 0; i < GetSize(); ++i)
        if (At(i) && At(i)->GetOwner() == kSideAllied) out.Add(At(i));
}

int CSFArray::PickFreeAlliedNumber() const {
    bool used[kForceNumberCount] = {};
    for (int i = 0; i < GetSize(); ++i) {
        const CSF* sf = At(i);
        if (sf && sf->GetOwner() == kSideAllied && sf->m_nNumber >= 0 && sf->m_nNumber < kForceNumberCount)
            used[sf->m_nNumber] = true;
    }
    return DrawFreeForceNumber(used);
}

int CSFArray::ResetTurnFlags() {
    for (int i = 0; i < GetSize(); ++i) {
        if (CSF* sf = At(i)) {
            sf->m_bSeaCommandDone = 0;
            sf->m_nPatrolRadius = 0;
        }
    }
    return GetSize();
}

void CSFArray::CollectRouteMovers(int side, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CSF* sf = At(i);
        if (sf && sf->GetOwner() == side && !sf->m_bSeaCommandDone && sf->IsAtSea() &&
            (sf->m_nMoveMode == kMoveModeRoute || sf->m_nMoveMode == kMoveModeWaypoints))
            out.Add(sf);
    }
}

void CSFArray::CountJapaneseInMissionAreas(int counts[kSpecialMissionAreaCount]) const {
    for (int k = 0; k < kSpecialMissionAreaCount; ++k)
        counts[k] = 0;
    const IForceWorld& world = GetForceWorld();
    for (int i = 0; i < GetSize(); ++i) {
        const CSF* sf = At(i);
        if (!sf || sf->GetOwner() != kSideJapan || sf->IsAtSea()) continue;
        const int area = world.GetCountryIndex(sf->m_pPortBase) - kFirstMissionCountry;
        if (area >= 0 && area < kSpecialMissionAreaCount) ++counts[area];
    }
}

void CSFArray::CollectAtPort(const CBasePoint* port, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i)
        if (At(i) && At(i)->m_pPortBase == port) out.Add(At(i));
}

bool CSFArray::IsJapaneseForceCovering(CPoint point, int ignorePatrol) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CSF* sf = At(i);
        if (!sf || sf->GetOwner() != kSideJapan) continue;
        const int d = PointDistance(sf->GetPosition(), point);
        if (d <= kCoverCells || (!ignorePatrol && d <= sf->m_nPatrolRadius)) return true;
    }
    return false;
}

void CSFArray::ClearMissionsAtSea() {
    for (int i = 0; i < GetSize(); ++i) {
        CSF* sf = At(i);
        if (sf && sf->IsAtSea() && sf->m_nMissionState != kMissionNone) sf->m_nMissionState = kMissionNone;
    }
}

void SortForcesByNumber(CObArray& forces) {
    const int count = forces.GetSize();
    for (int i = 0; i < count; ++i) {
        int smallest = i;
        for (int j = i + 1; j < count; ++j)
            if (ForceSortKey(forces[j]) < ForceSortKey(forces[smallest])) smallest = j;
        if (smallest != i) std::swap(forces[i], forces[smallest]);
    }
}

void ClearShipStepsAll(CObArray& points) {
    for (CObject* object : points)
        if (object) static_cast<CBasePoint*>(object)->ClearShipSteps();
}

void ClearShipTallyAll(CObArray& points) {
    for (CObject* object : points)
        if (object) static_cast<CBasePoint*>(object)->ClearShipTally();
}
