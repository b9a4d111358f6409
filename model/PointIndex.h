#pragma once
// Saved references between map objects are point indices: 0-184 the main-map bases, then the
// US-mainland bases, the countries, the fleets and the submarine forces; -1 is none. The document
// owns the five arrays and so answers both directions; the link passes of the records see only
// this, which keeps them testable over a small world of their own.
#include "platform/Archive.h"
#include "platform/Document.h"

class CBase;
class CBasePoint;

class IPointIndex {
public:
    // -1 for null and for an object the document does not hold.
    virtual int GetPointIndex(const CBasePoint* point) const = 0;
    // Null for -1, any other negative index and from the end of the index space on.
    virtual CBasePoint* GetPointByIndex(int index) const = 0;

protected:
    ~IPointIndex() = default;
};

// The index space of the document attached to the archive; null when the archive has no
// document or its document keeps no map objects (then a link pass has nothing to resolve with).
inline const IPointIndex* GetPointIndexOf(const CArchive& ar) {
    return dynamic_cast<const IPointIndex*>(ar.m_pDocument);
}

// The records that name a main-map base save its index 0-184; anything else is -1 or null.
CBase* GetMainBaseAt(const IPointIndex& points, int index);
int GetMainBaseIndexOf(const IPointIndex& points, const CBasePoint* base);
// The subjects of history entries: a main-map or US-mainland base, or a country.
CBasePoint* GetBaseOrCountryAt(const IPointIndex& points, int index);
int GetBaseOrCountryIndexOf(const IPointIndex& points, const CBasePoint* point);
