#pragma once
// The bases of one map (the main map, or the US mainland) and the operations the turn rules, the
// screens and the Allied computer player run over all of them. Filters hand back arrays that do
// not own their bases: the caller deletes the array, never the bases.
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/OwningArrays.h"

class CAirArray;
class CCorpsArray;
class CShipArray;
class CSinarioHeader;
class CWeather;
class IBaseOwnerServices;
class IIndustrialPowerWorld;
class IPointIndex;

class CBaseArray : public TypedObArrayOwner<CBase> {
    DECLARE_SERIAL(CBaseArray)
public:
    // Cells within which a base counts as near a point.
    static constexpr int kNearCells = 3;
    // Cells within which a friendly base covers a point whatever its patrol radius.
    static constexpr int kCoverCells = 6;
    // Kilometres per map cell.
    static constexpr int kCellKm = 16;

    CBaseArray() = default;
    ~CBaseArray() override;

    void Serialize(CArchive& ar) override { SerializeElements(ar); }
    // The base data files' record. A file naming more bases than the array holds is refused with
    // CArchiveException before any base is touched: its extra records have nowhere to go.
    void SerializePartial(CArchive& ar);
    // The bases' own links (neighbours, advance bases, routes, aircraft and weapon types).
    void SerializeLinks(CArchive& ar, const IPointIndex& points, const CAirArray& airTypes,
                        const CCorpsArray& corpsTypes);
    // The link pass of any array of map objects (countries, fleets, submarine forces).
    static void SerializeLinksOf(CObArray& objects, CArchive& ar);

    // --- list handling; none of these copies ownership, and the removals never delete a base
    void CopyFrom(const CBaseArray& other);
    int AddUnique(CBase* base);
    void RemoveListed(const CBaseArray& other);
    CBase* FindByName(const char* name) const;
    void TraceList(int channel, int indent) const;
    // Equal required ranges come out in random order.
    void SortByRequiredRange();
    void SortBySectorNumber();
    void RemoveNonJapanese();
    void RemoveBasesWithoutNeighbours();

    // --- passes over every base
    void LowerPublicOrderAll(int n);
    void SetMoraleBySide(int japaneseMorale, int alliedMorale);
    void MarkBattleBasesScouted();
    void ReplaceConstructionTask(int from, int to);
    // Old saves lack Osaka's roads; a neighbour missing from the data leaves its entry empty.
    void FixOsakaLinks();
    // Negative counts of flying-boat slots are zeroed and the lists compacted.
    void CleanFlyingBoatCounts();
    // The counts above, then the Sunderlands leave the two Allied flying-boat bases of the south
    // and the advance bases they feed.
    void CleanFlyingBoatLists();
    // After loading: the establishments follow the data's region table again.
    void RecomputeQuotasAll();
    // Turn end, Allied and neutral bases: the air lists in the Allied order of use.
    void ReorderAlliedAirLists(const CAirArray& types);
    void EndTurnAll();
    void ResetTurnFlagsAll();
    void RaisePublicOrderAll();
    // Japan's engineers carry out each base's standing construction task.
    void ConstructionStepAll(const CWeather& weather);
    void RepairGarrisonsAll();
    void RepairAirListsAll();
    // firstBase: the document's base 0, which old scenarios tie their loose routes to.
    void NormalizeRoutesAll(CBasePoint* firstBase);
    void RepairStocksAll();

    // --- counts, sums and lookups
    int CountJapaneseBases() const;
    int CountJapaneseHome() const;
    int CountEmergence1NotAllied() const;
    int CountAlliedInRegions() const;
    bool HasAlliedBase() const;
    int CountNear(CPoint point, bool all) const;
    int SumHomeFactoryScale() const;
    int SumRegion0FactoryScale() const;
    int SumFactoryScaleByType(int factory) const;
    int SumWestCoastFactoryScale() const;
    int GetFactoryScaleByType(int factory) const;
    void SetFactoryScaleByType(int factory, int value);
    void AddFactoryScaleByType(int factory, int delta);
    CBase* FindByFactoryType(int factory, const CBase* excluded) const;
    // Ties at the smallest distance are broken at random.
    CBase* FindNearestInRange(const CBasePoint& object, int rangeKm) const;
    // The factory scale of a factory type over these bases, cut by the commerce raiding off the
    // American coast (the merchant ships anchored at country 8) and by American public opinion,
    // then divided by divisor. The steps are traced on channel while the check flag is on.
    int IndustrialPower(int factoryType, int divisor, int flagIndex, int channel, int indent,
                        const IIndustrialPowerWorld& world) const;
    bool HasJapaneseOffshorePoint(CPoint point) const;
    bool IsJapaneseBaseNear(CPoint point) const;
    bool IsJapaneseBaseCovering(CPoint point, bool ignorePatrol) const;

    // --- filters: out, or a new non-owning array when out is null; returns the array filled
    CBaseArray* CollectByEmergence(int emergence, CBaseArray* out) const;
    CBaseArray* CollectAlliedByEmergence(int emergence, CBaseArray* out) const;
    CBaseArray* CollectPbyRelayBases(CBaseArray* out) const;
    CBaseArray* CollectBySide(int side, CBaseArray* out) const;
    CBaseArray* CollectJapaneseOwned(CBaseArray* out) const;
    CBaseArray* CollectJapaneseInRegion(int region, CBaseArray* out) const;
    CBaseArray* CollectJapaneseYards(CBaseArray* out) const;
    CBaseArray* CollectWestCoastBases(CBaseArray* out) const;
    // The Allied bases from which heavy bombers could raid Japan: weather no worse than snow, an
    // airfield of 100 or more and at most 8,000 km from tokyo.
    CBaseArray* CollectStrategicBomberBases(const CBase& tokyo, const CWeather& weather, CBaseArray* out) const;
    CBaseArray* CollectBattleBases(CBaseArray* out) const;
    CBaseArray* CollectAlliedFairWeather(const CWeather& weather, CBaseArray* out) const;
    CBasePointArray* CollectInRange(CPoint point, int rangeKm, CBasePointArray* out) const;
    CBaseArray* CollectFriendlyNear(CPoint point, CBaseArray* out) const;
    CBaseArray* CollectNear(CPoint point, CBaseArray* out) const;
    // Both halves of the material in the two value lists, in step with the bases.
    void CollectStockHolders(int material, CBaseArray& bases, CDWordArray& notMoved, CDWordArray& moved) const;
    void CollectAircraftHolders(const CAir* type, CBaseArray& bases, CDWordArray& notMoved, CDWordArray& moved) const;
    void CollectCorpsHolders(const CCorps* type, CBaseArray& bases, CDWordArray& notMoved, CDWordArray& moved) const;

    // --- the Allied airfields in reach and the air advance networks (BaseArrayAllied.cpp); the
    // Allied computer player's own queries over the bases are in ai/AlliedBaseQueries.h
    CBaseArray* CollectAlliedAirfieldsInReach(const CBasePoint& object, const CWeather& weather, CBaseArray* out) const;
    CBaseArray* CollectAirAdvanceNetwork(CBaseArray* out) const;
    CBaseArray* CollectAdvanceRouteBases(bool alliedOnly, CBaseArray* out) const;

    // --- Allied construction
    // levels becomes one level (1-5) per base, in step with the array.
    void AssignConstructionLevels(CDWordArray& levels) const;
    void ThinkConstruction(const CWeather& weather);
    void ThinkWestCoastConstruction(const CWeather& weather);

    // --- reconnaissance targets and the Allied repairs
    CBaseArray* CollectReconTargets(const CBasePoint& object, int rangeKm, const CWeather& weather,
                                    CBaseArray* out) const;
    // ships: the document's ship array.
    void RepairAtAlliedBases(CShipArray& ships) const;

    // --- diplomacy and war state over whole regions
    bool IsSovietFrontWeak(const CSinarioHeader& header) const;
    void MakeSovietBasesAllied();
    bool IsSovietRegionJapanese() const;
    // kind 0, 1 or 2: how much of the Soviet Far East Japan keeps.
    void ApplySovietSettlement(int kind, IBaseOwnerServices& world);
    void ApplyIndiaSettlement(IBaseOwnerServices& world);
    bool IsChinaRegionJapanese() const;
    void ApplyChinaSettlement(int kind, IBaseOwnerServices& world);
    void NeutraliseAustralia(IBaseOwnerServices& world);
    void DemilitariseRegion(int region, IBaseOwnerServices& world);
    void MakeThaiBasesAllied();
    void MakeThaiBasesJapanese(int morale, bool clear);
    bool IsThailandSecure() const;
    bool IsIndochinaSecure() const;
    bool IsManchuriaSecure() const;
    bool HasNoJapaneseInThailand() const;
    bool HasNoJapaneseInIndochina() const;
    bool HasNoJapaneseInManchuria() const;
    void CapPublicOrderThailand();
    void CapPublicOrderIndochina();
    void CapPublicOrderManchuria();

private:
    template <class Pred> CBaseArray* CollectIf(CBaseArray* out, Pred&& pred) const;
};
