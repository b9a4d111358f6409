#pragma once
// TEMPORARY: the departure of an Allied fleet until the shared fleet launch of the sea thinking
// is in; the rules of this branch switch to it then and this header goes.
#include <memory>

#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/TF.h"

struct FleetLaunchOrders {
    CBasePoint* port;
    CBasePoint* target;
    int mode;
    const CRute* route;
    bool loadAircraft;
    int carrierOnly;
};

// 1 when the fleet sailed; 0, and nothing changed, when no fleet number is free.
inline int LaunchFleetStandIn(CTamrelDoc& doc, CShipArray& ships, const FleetLaunchOrders& orders) {
    const int number = doc.m_TFArray.PickFreeAlliedNumber();
    if (number < 0 || !orders.route) return 0;
    auto fleet = std::make_unique<CTF>();
    fleet->SetOwner(kSideAllied);
    fleet->m_nNumber = number;
    fleet->BuildName();
    fleet->SetPortBase(orders.port);
    fleet->m_pDeparture = orders.port;
    fleet->m_pTarget = orders.target;
    fleet->SetMoveMode(orders.mode);
    fleet->SetPosition(CPoint(-1, -1));
    fleet->m_Move.SetRoute(*orders.route);
    fleet->m_bStopShort = orders.carrierOnly; // the carrier-only flag
    ships.SetLocationAll(fleet.get());
    if (orders.loadAircraft) doc.LoadAlliedShipAircraft(ships, orders.mode);
    CTF* made = fleet.get();
    doc.AddFleet(fleet.release());
    made->SetDayBattle(RandomBelow(100) < 50 ? 1 : 0);
    made->BeginMove();
    if (doc.m_pAlliedStepPoster) doc.m_pAlliedStepPoster->PostAlliedStep(TurnStep::AlliedSeaMove, made);
    return 1;
}

// TEMPORARY: until the undetected-sailing test is in, every route counts as safe; the tests of
// this branch sail routes that end within the first turn's move, which sail whoever watches.
inline int CanSailUndetectedStandIn(const CRute&, const CShipArray&) { return 1; }
