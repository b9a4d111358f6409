/*
 * Narrows the document's point indices to the kinds of object a record may name, in both
 * directions; anything else becomes null or -1.
 */
#include "model/PointIndex.h"

#include "model/Base.h"

CBase* GetMainBaseAt(const IPointIndex& points, int index) {
    if (index < 0 || index >= CBase::kMainBaseCount) return nullptr;
    CBasePoint* point = points.GetPointByIndex(index);
    return IsBase(point) ? static_cast<CBase*>(point) : nullptr;
}

int GetMainBaseIndexOf(const IPointIndex& points, const CBasePoint* base) {
    if (!base) return -1;
    const int index = points.GetPointIndex(base);
    // A US-mainland base is numbered after the main-map ones, so it comes back as -1 here.
    return index >= 0 && index < CBase::kMainBaseCount ? index : -1;
}

CBasePoint* GetBaseOrCountryAt(const IPointIndex& points, int index) {
    CBasePoint* point = index >= 0 ? points.GetPointByIndex(index) : nullptr;
    return IsBase(point) || IsCountry(point) ? point : nullptr;
}

int GetBaseOrCountryIndexOf(const IPointIndex& points, const CBasePoint* point) {
    return IsBase(point) || IsCountry(point) ? points.GetPointIndex(point) : -1;
}
