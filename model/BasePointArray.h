#pragma once
// A short-lived list of map objects that the map, the dialogs and the rules build to offer,
// filter and choose targets. It never owns what it lists. It carries the cell that nearest
// searches measure from and, once filled, one refusal code per item.
#include <vector>

#include "model/BasePoint.h"
#include "model/OwningArrays.h"

class IAirMissionOrganiser;

class CBasePointArray : public TypedObArrayOwner<CBasePoint> {
    DECLARE_SERIAL(CBasePointArray)
public:
    CBasePointArray() = default;
    ~CBasePointArray() override = default;

    // One code per current item, all 0; earlier codes are dropped.
    void AllocReasonCodes();
    // The refusal code of every item as a target of the organiser's mission (0 = allowed).
    void FillReasonCodes(const IAirMissionOrganiser& organiser);
    // The code error for an index the codes do not cover: an unknown item is never allowed.
    int GetReasonCode(int index) const;

    // Ties keep the lower index; -1 when nothing lies within reach of the reference cell.
    int FindNearest() const;
    // The same, never answering with the excluded object (the attacked base must not send its
    // own interceptors). With nothing in reach, the first other item; -1 when there is none.
    int FindNearestExcept(const CBasePoint* excluded) const;
    int FindForceOrganize() const;
    // Removes and returns one of the items nearest to from, chosen at random; null (and no draw)
    // when nothing lies within reach.
    CBasePoint* TakeRandomNearest(const CBasePoint* from);
    // Forces lying at home in a country take no part in what the list is built for.
    void RemoveForcesAtHome();
    // Leaves an empty slot so that the indices of the other items hold; -1 when absent.
    int ClearObject(const CBasePoint* object);
    // Prefers a force whose sea command this turn is still unused.
    CBasePoint* PickRandomIdle() const;
    void TraceList(int channel, int indent) const;
    CBasePoint* FindByName(const char* name) const;
    CBasePoint* FindLastByName(const char* name) const;
    // An object that is not listed leaves the array as it was.
    void RemoveObject(const CBasePoint* object);

    CPoint m_ptReference{kNotPlaced, kNotPlaced};

private:
    std::vector<int> m_nReasonCodes;
};

// Distance in cells as the searches measure it: a point off the grid, or one farther than any
// search looks, is kSearchFarAway.
constexpr int kSearchFarAway = 100000;
int SearchDistance(CPoint a, CPoint b);
