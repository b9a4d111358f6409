#pragma once
// The submarine forces of both sides, and working lists of them: lookups, numbering, the per-turn
// reset, the searches of the route phase and of the map, and the counts of the special missions.
// Collecting operations append in array order to the list they are given and never empty it.
#include "model/OwningArrays.h"
#include "model/SF.h"

class CSFArray : public TypedObArrayOwner<CSF> {
    DECLARE_SERIAL(CSFArray)
public:
    CSFArray() = default;
    ~CSFArray() override = default;
    CSFArray(const CSFArray&) = delete;
    CSFArray& operator=(const CSFArray&) = delete;

    void Serialize(CArchive& ar) override { SerializeElements(ar); }

    // Deleted only when the array owns its forces; a force not held is left alone.
    void RemoveAndDelete(CSF* force);
    // code = side × 20 + number.
    CSF* FindByCode(int code) const;
    void SortByNumber();
    // Empties numbers, then lists 0-98 where no Japanese force has that number, ascending.
    void ListFreeJapaneseNumbers(CDWordArray& numbers) const;
    // Forces of another side not yet met within 3 cells of the mover.
    void CollectEnemiesNear(const CBasePoint& mover, CObArray& out) const;
    void CollectBySide(int side, CObArray& out) const;
    // The developer sees them all; the player sees none.
    void CollectVisibleAllied(CObArray& out) const;
    // A number 0-98 that no Allied force uses, in port or at sea; -1 when all 99 are taken.
    int PickFreeAlliedNumber() const;
    // Returns the number of forces.
    int ResetTurnFlags();
    void CollectRouteMovers(int side, CObArray& out) const;
    // counts[k]: the Japanese forces lying at the country of special-mission area k.
    void CountJapaneseInMissionAreas(int counts[kSpecialMissionAreaCount]) const;
    void CollectAtPort(const CBasePoint* port, CObArray& out) const;
    bool IsJapaneseForceCovering(CPoint point, int ignorePatrol) const;
    // A mission can only be run from the mission country; one at sea after loading is dropped.
    void ClearMissionsAtSea();

private:
    CSF* At(int index) const { return static_cast<CSF*>(m_data[static_cast<size_t>(index)]); }
};

// Japanese forces first, then the Allied ones, each side by number: side × 10,000 + number
// ascending, a selection sort in which the first of equal keys comes first. Fleets and submarine
// forces alike.
void SortForcesByNumber(CObArray& forces);
// Over any array of map objects: the document runs them over the main bases, the fleets and the
// submarine forces before counting the ships again.
void ClearShipStepsAll(CObArray& points);
void ClearShipTallyAll(CObArray& points);
