#include "naval/RouteChoice.h"

#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/ClassTables.h"
#include "model/ForceOrganize.h"

namespace {

CString DisplayNameOf(CBasePoint* point) { return point ? point->GetDisplayName() : CString(); }

} // namespace

std::vector<RouteListEntry> ListRegisteredRoutes(const CBaseArray& bases) {
    std::vector<RouteListEntry> entries;
    for (int b = 0; b < bases.GetSize(); ++b) {
        CBase* base = bases.GetAtOrNull(b);
        if (!base) continue;
        for (int r = 0; r < base->m_RegisteredRutes.GetSize(); ++r) {
            CRute* route = base->m_RegisteredRutes.GetRoute(r);
            if (!route) continue;
            RouteListEntry entry{base, route, CString()};
            entry.text.Format("%-12s → %-12s", DisplayNameOf(route->m_pStart).GetString(),
                              DisplayNameOf(route->m_pEnd).GetString());
            entries.push_back(entry);
        }
    }
    return entries;
}

CBase* GetRouteListBase(const CForceOrganize& organize) {
    CBasePoint* base = organize.GetOriginBase();
    return IsBase(base) ? static_cast<CBase*>(base) : nullptr;
}

int GetFleetRangeKm(const CForceOrganize& organize) { return organize.GetFleetRange() * kRangeStepKm; }

std::vector<RouteSelectRow> ListRouteSelectRows(const CBase& base, int fleetRangeKm) {
    std::vector<RouteSelectRow> rows;
    for (int r = 0; r < base.m_RegisteredRutes.GetSize(); ++r) {
        const CRute* route = base.m_RegisteredRutes.GetRoute(r);
        if (!route) continue;
        const int length = route->GetLength() * kRouteCellKm;
        rows.push_back(RouteSelectRow{DisplayNameOf(route->m_pEnd), length, length >= fleetRangeKm});
    }
    return rows;
}

bool DeleteRegisteredRoute(CBase& base, const CRute* route) {
    const int index = route ? base.m_RegisteredRutes.IndexOfObject(route) : -1;
    if (index < 0) return false;
    base.m_RegisteredRutes.RemoveOwnedElementAt(index);
    return true;
}

bool OffersRegisteredRoutes(const CBasePoint* base) {
    return !IsBase(base) || static_cast<const CBase*>(base)->m_RegisteredRutes.GetSize() > 0;
}
