#pragma once
// The Allied transfer and supply fleets: warships moved between fixed bases or to the battle area,
// and convoys that carry land units from the US west coast to a base short of them. Traces go to
// channel 14 under CFUSASEASAIL. It keeps no state of the game.
#include "ai/AlliedSeaThinking.h"

class CAlliedTransferFleets {
public:
    explicit CAlliedTransferFleets(CTamrelDoc& doc) : m_doc(doc) {}

    // What a transfer or a supply convoy has chosen: the fleet for the shared launch (port and
    // departure base, target, mode, route, whether the standard air groups go aboard) and the
    // ships that sail. The plan points into the game and owns nothing; making it changes nothing.
    struct AlliedFleetPlan {
        CAlliedSeaThinking::AlliedFleetLaunch launch;
        CShipArray ships;
    };
    // A supply convoy: the fleet, and what its two transports and its tanker take aboard from the
    // home stock once it is certain to sail. Kinds are land-weapon kinds; a count of 0 loads nothing.
    struct AlliedSupplyPlan {
        static constexpr int kTransports = 2;
        static constexpr int kLoadsPerTransport = 2;
        AlliedFleetPlan fleet;
        CShip* transports[kTransports] = {};
        CShip* tanker = nullptr;
        int kinds[kTransports][kLoadsPerTransport] = {};
        int counts[kTransports][kLoadsPerTransport] = {};
    };

    // Each departure returns 1 when a fleet sailed, else 0 with the ships, the stocks and the
    // fleets as they were. The transfers are tried in this order; the first that sails ends it.
    int DepartTransferFleet();
    int TransferSingaporeToLingga();
    int TransferToAddu();
    int TransferToBattleArea();
    int TransferBangkokToLingga();
    int DepartSupplyFleet();
    // What the transfers and the supply convoy would send, each true with the plan filled when a
    // fleet would sail. They draw only their random choices (the route, the convoy's target); the
    // undetected-passage test of the battle-area transfer and of the convoy is made at sailing.
    // The Lingga transfer leaves from the base of the name.
    bool PlanTransferToLingga(const char* source, AlliedFleetPlan& plan);
    bool PlanTransferToAddu(AlliedFleetPlan& plan);
    bool PlanTransferToBattleArea(AlliedFleetPlan& plan);
    bool PlanSupplyFleet(AlliedSupplyPlan& plan);
    // The bases a supply convoy may make for, in the order they are offered, each with its
    // supply status (0 needs nothing or cannot be served, 1 short of combat troops, 2 short of
    // maintenance units or engineers).
    void CollectSupplyCandidates(CBaseArray& bases, CDWordArray& statuses);

private:
    CTamrelDoc& m_doc;
};
