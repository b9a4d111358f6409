#pragma once
// A list of sea routes: the registered routes of a base and the Allied sailing routes of bases
// and countries. The holders set the owning flag, so emptying the list deletes its routes.
#include "model/OwningArrays.h"
#include "model/Rute.h"

class CBasePoint;
class IPointIndex;

class CRuteArray : public TypedObArrayOwner<CRute> {
    DECLARE_SERIAL(CRuteArray)
public:
    CRuteArray() = default;
    ~CRuteArray() override = default;
    CRuteArray(const CRuteArray&) = delete;
    CRuteArray& operator=(const CRuteArray&) = delete;

    // Null for an index outside the list.
    CRute* GetRoute(int index) const { return GetAtOrNull(index); }

    void FixupPointers(CArchive& ar);
    void FixupPointers(CArchive& ar, const IPointIndex& points);

    // The first route equal to route goes (deleted when owned); nothing when none is.
    void RemoveRoute(const CRute& route);
    // The first route equal to route becomes a copy of replacement; nothing when none is.
    void ReplaceRoute(const CRute& route, const CRute& replacement);
    // The n-th route (from 0, in list order) leading to end; the first such route when there are
    // fewer; null when none does.
    CRute* GetRouteTo(const CBasePoint* end, int n) const;

    // The random choices draw RandomBelow(10 x candidates) once, and nothing at all when there is
    // no candidate, so that the sequence of draws stays that of the game.
    CRute* PickRandomRouteTo(const CBasePoint* end) const;
    // Excludes route and its copy with the points reversed but the ends kept; the true reverse
    // route, whose ends are swapped too, stays a candidate.
    CRute* PickRandomOtherRouteTo(const CBasePoint* end, const CRute* route) const;
    // Routes that lead to a country, with the same exclusion; skipHomeSlots also leaves out the
    // routes at positions 5 and 6 of the list.
    CRute* PickRandomHomeRoute(const CRute* route, int skipHomeSlots) const;

    void NormalizeAll(CBasePoint* firstBase);
    void AttachAllToFirstBase(CBasePoint* firstBase);

    void Serialize(CArchive& ar) override { SerializeElements(ar); }

protected:
    // The list index of the first route equal to route, -1 when none is.
    int FindEqualRoute(const CRute& route) const;
};
