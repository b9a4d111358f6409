// The Allied submarine forces that leave their home ports on patrol routes: one force per call,
// from the first of five home ports that has enough submarines.
#include <algorithm>
#include <memory>

#include "ai/AlliedSubmarineDepartures.h"
#include "document/TamrelDoc.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/ClassTables.h"
#include "model/TurnDate.h"

namespace {

constexpr int kMaxAlliedSubForces = 80;
constexpr int kMaxForceShips = 10;
constexpr int kSunkPerExtraShip = 10;

constexpr const char* kPetropavlovsk = "ﾍﾟﾄﾛﾊﾟﾌﾞﾛﾌｽｸ";
constexpr const char* kVladivostok = "ｳﾗｼﾞｵｽﾄｯｸ";

// The Soviet boats on the US coast sail route 10 or route 11 of its submarine routes.
constexpr int kSovietRouteA = 10;
constexpr int kSovietRouteB = 11;
constexpr int kSovietRouteDraw = 100;
constexpr int kSovietRouteAChance = 50;

// Until this date the US boats leave two of their home routes alone.
constexpr int kAllHomeRoutesYear = 1942;
constexpr int kAllHomeRoutesMonth = 9;
constexpr int kAllHomeRoutesPeriod = 1;

} // namespace

int CAlliedSubmarineDepartures::GetSubmarineForceSize() const {
    const CSinarioHeader& header = m_doc.m_SinarioHeader;
    return std::min(kMaxForceShips, header.m_nSubForceShips + header.m_nSubsSunk / kSunkPerExtraShip);
}

CBasePoint* CAlliedSubmarineDepartures::PlanSubmarineForce(int port, CShipArray& ships, const CRute*& route) {
    ships.RemoveAll();
    route = nullptr;
    CBasePoint* home = nullptr;
    int nationA = kClassNationSoviet;
    int nationB = kClassNationSoviet;
    switch (port) {
    case kSubmarinePortUs:
        home = m_doc.m_CountryArray.FindById(kUsHomeCountry);
        nationA = nationB = kClassNationUsa;
        break;
    case kSubmarinePortBritish:
        home = m_doc.m_CountryArray.FindById(kBritishHomeCountry);
        nationA = kClassNationBritain;
        nationB = kClassNationDutch;
        break;
    case kSubmarinePortSovietUs:
        home = m_doc.m_CountryArray.FindById(kUsHomeCountry);
        break;
    case kSubmarinePortPetropavlovsk:
    case kSubmarinePortVladivostok: {
        CBase* base = m_doc.FindBaseByName(port == kSubmarinePortPetropavlovsk ? kPetropavlovsk : kVladivostok);
        if (base && base->IsAllied()) home = base;
        break;
    }
    default:
        break;
    }
    if (!home) return nullptr;

    const int size = GetSubmarineForceSize();
    // A force needs a submarine at least; a size of 0 sends nothing out.
    if (size < 1) return nullptr;
    CShipArray atHome, submarines;
    m_doc.m_ShipArray.CollectAfloatShipsAt(home, &atHome);
    atHome.SelectUsableSubmarines(true, submarines);
    submarines.KeepNationalities(nationA, nationB);
    if (submarines.PickWeakest(size, ships) < size) {
        ships.RemoveAll();
        return nullptr;
    }

    switch (port) {
    case kSubmarinePortUs: {
        const bool early =
            m_doc.m_SinarioHeader.m_nTurn < DateToTurn(kAllHomeRoutesYear, kAllHomeRoutesMonth, kAllHomeRoutesPeriod);
        route = static_cast<CCountry*>(home)->m_SubmarineRoutes.PickRandomHomeRoute(nullptr, early ? 1 : 0);
        break;
    }
    case kSubmarinePortBritish:
        route = static_cast<CCountry*>(home)->m_SubmarineRoutes.PickRandomHomeRoute(nullptr, 0);
        break;
    case kSubmarinePortSovietUs: {
        const int index = RandomBelow(kSovietRouteDraw) < kSovietRouteAChance ? kSovietRouteA : kSovietRouteB;
        route = static_cast<CCountry*>(home)->m_SubmarineRoutes.GetRoute(index);
        break;
    }
    default:
        route = static_cast<CBase*>(home)->m_SubmarineRutes.GetRoute(0);
        break;
    }
    if (!route) {
        ships.RemoveAll();
        return nullptr;
    }
    return home;
}

int CAlliedSubmarineDepartures::DepartSubmarineForces() {
    int allied = 0;
    for (int i = 0; i < m_doc.m_SFArray.GetSize(); ++i)
        if (const CSF* force = m_doc.m_SFArray.GetAtOrNull(i); force && force->GetOwner() == kSideAllied) ++allied;
    if (allied >= kMaxAlliedSubForces) return 0;
    for (int port = 0; port < kSubmarinePortCount; ++port)
        if (DepartSubmarineForceFrom(port)) return 1;
    return 0;
}

int CAlliedSubmarineDepartures::DepartSubmarineForceFrom(int port) {
    CShipArray ships;
    const CRute* route = nullptr;
    CBasePoint* home = PlanSubmarineForce(port, ships, route);
    if (!home) return 0;
    // Without a free number no force is formed and the submarines stay in port.
    const int number = m_doc.m_SFArray.PickFreeAlliedNumber();
    if (number < 0) return 0;
    auto made = std::make_unique<CSF>();
    CSF* force = made.get();
    force->SetOwner(kSideAllied);
    force->m_nNumber = number;
    force->BuildName();
    force->SetPortBase(home);
    force->SetMoveMode(kMoveModeRoute);
    force->SetPosition(CPoint(-1, -1));
    force->m_Move.SetRoute(*route);
    ships.SetLocationAll(force);
    m_doc.LoadAlliedShipAircraft(ships, kMoveModeAlliedTransfer);
    m_doc.AddSubForce(made.release());
    m_doc.RecountShipSteps(force);
    m_doc.RecountShipSteps(home);
    force->BeginMove();
    if (m_doc.m_pAlliedStepPoster) m_doc.m_pAlliedStepPoster->PostAlliedStep(TurnStep::AlliedSeaMove, force);
    return 1;
}
