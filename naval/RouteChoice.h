#pragma once
// The registered routes as the route dialogs list them: every base's routes for the route list,
// one base's routes with their lengths against the force's range for the route selection, and a
// route taken off its base's list. The movement mode asks here whether a base has any route.
#include <vector>

#include "platform/String.h"

class CBase;
class CBaseArray;
class CBasePoint;
class CForceOrganize;
class CRute;

// A map cell is 16 km; ranges are counted in steps of 400 km.
constexpr int kRouteCellKm = 16;

struct RouteListEntry {
    CBase* base;  // whose registered list holds the route
    CRute* route; // owned by that list
    CString text; // "<start>       → <end>        ", each name padded to 12 bytes
};

struct RouteSelectRow {
    CString destination; // display name of the route's end; empty without one
    int lengthKm;
    bool beyondRange; // the length reaches the force's range: drawn red, still chosen
};

// The registered routes of every base of the list, base by base in array order.
std::vector<RouteListEntry> ListRegisteredRoutes(const CBaseArray& bases);

// Whose routes the selection lists: the organiser's origin, or the port of an origin force; null
// when that is no base.
CBase* GetRouteListBase(const CForceOrganize& organize);
// The force's range in km: its lowest remaining range in 400-km steps.
int GetFleetRangeKm(const CForceOrganize& organize);
std::vector<RouteSelectRow> ListRouteSelectRows(const CBase& base, int fleetRangeKm);

// The route leaves the base's registered list and is deleted; false when the list does not hold it.
bool DeleteRegisteredRoute(CBase& base, const CRute* route);

// The movement mode's registered-route button is refused only at a base without routes; a country,
// a force's missing port or no base at all leave it offered.
bool OffersRegisteredRoutes(const CBasePoint* base);
