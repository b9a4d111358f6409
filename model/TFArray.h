#pragma once
// The fleets of both sides, and working lists of fleets: lookups, the per-turn resets, the
// searches around a point or a moving force, the Allied player's choice of a target fleet and the
// load-time fix-ups. The document's array owns its fleets; a candidate list does not.
//
// Collecting operations append in array order to the list they are given and never empty it.
#include <memory>

#include "model/BasePointArray.h"
#include "model/OwningArrays.h"
#include "model/TF.h"

class CWeather;

class CTFArray : public TypedObArrayOwner<CTF> {
    DECLARE_SERIAL(CTFArray)
public:
    CTFArray() = default;
    ~CTFArray() override = default;
    CTFArray(const CTFArray&) = delete;
    CTFArray& operator=(const CTFArray&) = delete;

    void Serialize(CArchive& ar) override { SerializeElements(ar); }

    // --- lookups and per-turn state
    // code = side × 30 + number.
    CTF* FindByCode(int code) const;
    void ClearTargetRefs(const CBasePoint* object);
    void UpdateSightingReportedAll();
    void ClearEncounteredAll();
    void ResetTurnFlags();
    void RenamePatrolFleets();
    void NormalizeRoutes(CBasePoint* firstBase);
    // A number 0-98 that no Allied fleet at sea uses; -1 when all 99 are taken.
    int PickFreeAlliedNumber() const;
    int CountBySide(int side) const;
    bool HasAlliedSupplyFleetTo(const CBasePoint* object) const;
    bool HasAlliedLandingFleet() const;
    CTF* FindAlliedLandingFleet() const;
    void TraceList(int channel, int indent) const;

    // --- collections
    // Enemy fleets not yet met within 6 cells of a moving fleet, 3 of a moving submarine force.
    void CollectEnemiesNear(const CBasePoint& mover, CObArray& out) const;
    // Fleets of the object's side within 50 km.
    CBasePointArray& CollectSameSideNear(const CBasePoint& object, CBasePointArray& out) const;
    std::unique_ptr<CBasePointArray> CollectSameSideNear(const CBasePoint& object) const;
    void CollectSpottedAtSea(int side, CPoint point, int distance, CObArray& out) const;
    void CollectBySide(int side, CObArray& out) const;
    void CollectVisibleAllied(CObArray& out) const;
    void CollectSpottedAllied(CObArray& out) const;
    void CollectAlliedIdleByMode(int mode, CObArray& out) const;
    // The fleets the route phase moves.
    void CollectRouteMovers(int side, CObArray& out) const;
    void CollectReconTargets(const CBasePoint& object, int rangeKm, CObArray& out) const;
    void CollectJapaneseNear(const CBasePoint& object, CObArray& out) const;
    void CollectJapaneseAtSeaNear(const CBasePoint& object, CObArray& out) const;
    void CollectLandingCandidates(CObArray& out) const;
    void CollectAtSea(int side, CObArray& out) const;
    // The fleets of the side within the cells of the point; with the weather given, only those
    // whose weather is no worse than cloud.
    void CollectBySideWithin(int side, CPoint point, int cells, const CWeather* fairWeather,
                             CBasePointArray& out) const;
    bool IsJapaneseFleetCovering(CPoint point, int ignorePatrol) const;
    bool IsAlliedFleetNear(CPoint point) const;

    // --- the Allied player's target choice over this list of candidates
    void RemoveUnworthyTargets();
    void RemoveUnreachableBySea(CPoint point);
    void RemoveAtPosition(CPoint point);
    // By value the most valuable, else the nearest to the point; ties at random; null for none.
    CTF* ChooseNearestTarget(CPoint point, int byValue) const;
    // Drops the candidates too strong for the interceptor's firepower or out of its range, then
    // takes the strongest of the rest, ties at random.
    CTF* ChooseInterceptTarget(CPoint point, int firepower, int range);

private:
    CTF* At(int index) const { return static_cast<CTF*>(m_data[static_cast<size_t>(index)]); }
    // Removes, without deleting, every fleet the test picks.
    template <class Pred> void RemoveWhere(Pred&& pred);
};
