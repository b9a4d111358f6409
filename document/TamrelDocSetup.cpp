// The new game's variations on the scenario: where the Allied submarines patrol, which fleets are
// already under way and towards what, and the few header values that should not be known in
// advance. Each scenario type has its own script; the scenario files are written to match them.
#include "document/TamrelDoc.h"

#include <span>
#include <vector>

#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Country.h"
#include "model/Rute.h"
#include "model/RuteArray.h"
#include "model/SF.h"
#include "model/TF.h"

namespace {

// Start cells of the submarine patrol areas, in the order the draws index them.
constexpr CPoint kStartA[] = {{527, 360}, {437, 310}, {401, 334}, {277, 334}, {248, 286}, {318, 209}, {413, 224}};
constexpr CPoint kStartB1[] = {{767, 365}, {609, 360}, {552, 320}, {444, 292}, {507, 233}, {695, 204}, {782, 245}};
constexpr CPoint kStartB2[] = {{668, 492}, {581, 492}, {387, 466}, {325, 388}, {410, 418}, {456, 418}, {583, 404}};
constexpr CPoint kStartC1[] = {{70, 320}, {101, 298}, {119, 326}, {84, 359}, {131, 371}, {121, 378}, {163, 399}};
constexpr CPoint kStartC2[] = {{299, 388}, {289, 368}, {247, 354}, {233, 368}, {198, 390}, {163, 399}, {169, 420}};
constexpr CPoint kStartD1[] = {{420, 205}, {507, 233}, {552, 320}, {609, 360}};
constexpr CPoint kStartD2[] = {{260, 239}, {248, 286}, {277, 334}, {480, 354}};
constexpr CPoint kStartD3[] = {{600, 143}, {421, 128}, {437, 90}, {627, 16}};
constexpr CPoint kStartD4[] = {{198, 437}, {205, 374}, {321, 380}, {456, 418}};
constexpr CPoint kStartE1[] = {{252, 450}, {212, 438}, {151, 399}, {84, 359}};
constexpr CPoint kStartE2[] = {{289, 368}, {247, 354}, {173, 390}, {177, 420}};
// Two cells for each of the three routes out of Attu.
constexpr CPoint kAttuStart[] = {{30, 388}, {65, 388}, {50, 388}, {97, 377}, {55, 388}, {87, 418}};

// Which submarine route each draw selects.
constexpr int kRoutesA[] = {2, 3};
constexpr int kRoutesB[] = {0, 1, 8, 9};
constexpr int kRoutesD[] = {0, 1, 2, 3, 10, 11, 12, 13};
// Two routes share each patrol area of placement D.
constexpr std::span<const CPoint> kAreasD[] = {kStartD1, kStartD2, kStartD3, kStartD4};

// The placements take the countries by their place in the array; the home country is found by
// its data id instead.
constexpr int kFirstCountry = 0;
constexpr int kThirdCountry = 2;
constexpr int kHomeCountryId = 0;

constexpr const char* kCentralPacificTargets[] = {"ﾄﾗｯｸ", "ﾏｰｶｽ", "ｻｲﾊﾟﾝ", "ｸﾞｧﾑ"};
constexpr const char* kForwardTargets[] = {"ﾋﾞｱｸ", "ﾎﾟﾅﾍﾟ", "ﾍﾟﾘﾘｭｰ"};
constexpr const char* kHomePorts[] = {"名古屋", "横須賀", "鹿児島", "銚子", "佐世保"};
// Fleets 9, 10 and 11 of the last scenario each pick one of their pair.
constexpr const char* kHomePortPairs[][2] = {{"鹿児島", "鹿児島"}, {"佐世保", "名古屋"}, {"横須賀", "銚子"}};
// Fleet 8 of the fourth scenario takes one of Attu's fleet routes from this one on.
constexpr int kFirstAttuRoute = 3;
// The last scenario's fleets that come up from Okinawa; 4 and 6 come from the home country.
constexpr int kOkinawaFleets[] = {0, 1, 2, 3, 5, 7, 8};
// Fleets 4 and 6 take the same way to Okinawa, this many turns of sailing before its end.
struct Approach {
    int fleet;
    int turnsOut;
};
constexpr Approach kOkinawaApproaches[] = {{4, 3}, {6, 5}};

// The forces of the Allied side, in array order; the scripts count them from 0.
template <class Force, class Array> std::vector<Force*> CollectAllied(const Array& forces) {
    std::vector<Force*> allied;
    for (int i = 0; i < forces.GetSize(); ++i)
        if (Force* force = forces.GetAtOrNull(i); force && force->IsAllied()) allied.push_back(force);
    return allied;
}

// Null past the end: a scenario with fewer forces skips the steps of the missing ones.
template <class Force> Force* NthOrNull(const std::vector<Force*>& forces, int n) {
    return n < static_cast<int>(forces.size()) ? forces[static_cast<size_t>(n)] : nullptr;
}

const CRuteArray* FleetRoutesOf(const CBase* base) { return base ? &base->m_SurfaceRutes : nullptr; }
const CRuteArray* FleetRoutesOf(const CCountry* country) { return country ? &country->m_SurfaceRoutes : nullptr; }

void PlaceOnSubmarineRoute(const CCountryArray& countries, int country, int routeIndex, std::span<const CPoint> cells,
                           CSF& force) {
    const CCountry* holder = countries.GetAtOrNull(country);
    const CRute* route = holder ? holder->m_SubmarineRoutes.GetRoute(routeIndex) : nullptr;
    if (!route) return;
    force.m_Move.SetRoute(*route);
    force.SetPosition(cells[static_cast<size_t>(RandomBelow(static_cast<int>(cells.size())))]);
    force.SetMoveMode(kMoveModeRoute);
}

// A random route of the list that ends at the target becomes the fleet's route. False, with the
// fleet untouched, when the list, the target or such a route is missing.
bool SailRandomRouteTo(CTF& fleet, const CRuteArray* routes, const CBasePoint* target) {
    const CRute* route = routes && target ? routes->PickRandomRouteTo(target) : nullptr;
    if (!route) return false;
    fleet.m_Move.SetRoute(*route);
    return true;
}

// Under way towards the target; from the departure when one is named, and turnsOut turns of
// sailing before the end of the route when that is given.
void SendFleet(CTF& fleet, const CRuteArray* routes, CBasePoint* target, CBasePoint* departure, int turnsOut) {
    if (!SailRandomRouteTo(fleet, routes, target)) return;
    fleet.m_pTarget = target;
    if (departure) fleet.m_pDeparture = departure;
    if (turnsOut > 0) fleet.PlaceBeforeRouteEnd(turnsOut);
}

} // namespace

void CTamrelDoc::PlaceSubForceA(CSF& force) {
    const int r = RandomBelow(100) / 50;
    PlaceOnSubmarineRoute(m_CountryArray, kFirstCountry, kRoutesA[r], kStartA, force);
}

void CTamrelDoc::PlaceSubForceB(CSF& force) {
    const int r = RandomBelow(100) / 25;
    PlaceOnSubmarineRoute(m_CountryArray, kFirstCountry, kRoutesB[r], r < 2 ? kStartB1 : kStartB2, force);
}

void CTamrelDoc::PlaceSubForceC(CSF& force) {
    const int r = RandomBelow(100) / 25;
    PlaceOnSubmarineRoute(m_CountryArray, kThirdCountry, r, r < 2 ? kStartC1 : kStartC2, force);
}

void CTamrelDoc::PlaceSubForceD(CSF& force) {
    const int r = RandomBelow(80) / 10;
    PlaceOnSubmarineRoute(m_CountryArray, kFirstCountry, kRoutesD[r], kAreasD[r / 2], force);
}

void CTamrelDoc::PlaceSubForceE(CSF& force) {
    const int r = RandomBelow(100) / 25;
    PlaceOnSubmarineRoute(m_CountryArray, kThirdCountry, r, r < 2 ? kStartE1 : kStartE2, force);
}

void CTamrelDoc::SetupNewGame() {
    const int type = m_SinarioHeader.m_nSinarioType;
    if (type < 1 || type > 5) return;

    const std::vector<CSF*> subs = CollectAllied<CSF>(m_SFArray);
    const std::vector<CTF*> fleets = CollectAllied<CTF>(m_TFArray);
    auto placeSubs = [&](int first, int last, void (CTamrelDoc::*place)(CSF&)) {
        for (int k = first; k <= last; ++k)
            if (CSF* force = NthOrNull(subs, k)) (this->*place)(*force);
    };
    CCountry* home = m_CountryArray.FindById(kHomeCountryId);
    auto drawLandFactorTurn = [&] { m_SinarioHeader.m_nLandFactorTurn = RandomBelow(60) / 10 + 10; };

    switch (type) {
    case 1:
        placeSubs(0, 5, &CTamrelDoc::PlaceSubForceA);
        placeSubs(6, 10, &CTamrelDoc::PlaceSubForceB);
        placeSubs(11, 16, &CTamrelDoc::PlaceSubForceC);
        m_SinarioHeader.m_nLandFactorTurn = RandomBelow(110) / 10 + 30;
        m_SinarioHeader.m_anSurpriseThreshold[0] = RandomBelow(3) + 2;
        m_SinarioHeader.m_anSurpriseThreshold[1] = RandomBelow(3) + 7;
        break;
    case 2:
        placeSubs(0, 6, &CTamrelDoc::PlaceSubForceD);
        placeSubs(7, 9, &CTamrelDoc::PlaceSubForceE);
        drawLandFactorTurn();
        break;
    case 3: {
        placeSubs(0, 8, &CTamrelDoc::PlaceSubForceD);
        placeSubs(9, 12, &CTamrelDoc::PlaceSubForceE);
        CBase* guadalcanal = m_BaseArray.FindByName("ｶﾞﾀﾞﾙｶﾅﾙ");
        // The first fleet keeps its orders and only takes another way there.
        if (CTF* fleet = NthOrNull(fleets, 0))
            SailRandomRouteTo(*fleet, FleetRoutesOf(m_BaseArray.FindByName("ﾆｭｰｶﾚﾄﾞﾆｱ")), guadalcanal);
        if (CTF* fleet = NthOrNull(fleets, 1);
            fleet && SailRandomRouteTo(*fleet, FleetRoutesOf(m_CountryArray.GetAtOrNull(kFirstCountry)), guadalcanal))
            fleet->PlaceBeforeRouteEnd(1);
        drawLandFactorTurn();
        break;
    }
    case 4: {
        placeSubs(0, 11, &CTamrelDoc::PlaceSubForceD);
        placeSubs(12, 14, &CTamrelDoc::PlaceSubForceE);
        const CRuteArray* homeRoutes = FleetRoutesOf(home);
        const CRuteArray* eniwetokRoutes = FleetRoutesOf(m_BaseArray.FindByName("ｴﾆｳｪﾄｸ"));
        for (int k = 0; k < 4; ++k) {
            if (CTF* fleet = NthOrNull(fleets, k)) {
                CBase* target = m_BaseArray.FindByName(kCentralPacificTargets[RandomBelow(40) / 10]);
                SendFleet(*fleet, eniwetokRoutes, target, nullptr, 0);
            }
        }
        if (CTF* fleet = NthOrNull(fleets, 4)) SendFleet(*fleet, homeRoutes, m_BaseArray.FindByName("ｻｲﾊﾟﾝ"), home, 2);
        if (CTF* fleet = NthOrNull(fleets, 5))
            SendFleet(*fleet, homeRoutes, m_BaseArray.FindByName(kForwardTargets[RandomBelow(30) / 10]), home, 1);
        if (CTF* fleet = NthOrNull(fleets, 6)) SendFleet(*fleet, homeRoutes, m_BaseArray.FindByName("ﾅｳﾙ"), home, 1);
        if (CTF* fleet = NthOrNull(fleets, 7)) SendFleet(*fleet, homeRoutes, m_BaseArray.FindByName("ﾎﾛﾑｼﾛ"), home, 1);
        if (CTF* fleet = NthOrNull(fleets, 8)) {
            CBase* attu = m_BaseArray.FindByName("ｱｯｽﾞ");
            const int r = RandomBelow(30) / 10;
            const CRute* route = attu ? attu->m_SurfaceRutes.GetRoute(r + kFirstAttuRoute) : nullptr;
            if (route) {
                fleet->m_Move.SetRoute(*route);
                fleet->m_pDeparture = attu;
                fleet->m_pTarget = attu;
                fleet->SetPosition(kAttuStart[2 * r + RandomBelow(100) / 50]);
            }
        }
        m_SinarioHeader.m_nCombatQuotaFactor = 30;
        break;
    }
    case 5: {
        placeSubs(0, 9, &CTamrelDoc::PlaceSubForceD);
        CBase* okinawa = m_BaseArray.FindByName("沖縄");
        for (int k : kOkinawaFleets) {
            if (CTF* fleet = NthOrNull(fleets, k)) {
                CBase* target = m_BaseArray.FindByName(kHomePorts[RandomBelow(50) / 10]);
                SendFleet(*fleet, FleetRoutesOf(okinawa), target, nullptr, 0);
            }
        }
        const CRuteArray* homeRoutes = FleetRoutesOf(home);
        const CRute* toOkinawa = homeRoutes && okinawa ? homeRoutes->GetRouteTo(okinawa, 0) : nullptr;
        for (const Approach& approach : kOkinawaApproaches) {
            CTF* fleet = NthOrNull(fleets, approach.fleet);
            if (!fleet || !toOkinawa) continue;
            fleet->m_Move.SetRoute(*toOkinawa);
            fleet->m_pTarget = okinawa;
            fleet->m_pDeparture = home;
            fleet->PlaceBeforeRouteEnd(approach.turnsOut);
        }
        for (int i = 0; i < 3; ++i) {
            if (CTF* fleet = NthOrNull(fleets, 9 + i)) {
                CBase* target = m_BaseArray.FindByName(kHomePortPairs[i][RandomBelow(100) / 50]);
                SendFleet(*fleet, homeRoutes, target, home, i < 2 ? 1 : 2);
            }
        }
        drawLandFactorTurn();
        break;
    }
    default:
        break;
    }
}
