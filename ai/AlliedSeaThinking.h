#pragma once
// The Allied sea thinking of the operation phase: which fleet leaves port, the interception
// departures, and the launch every fleet type shares. Traces go to channel 14 under CFUSASEASAIL.
// Each routine returns 1 once it has started one departure or one course change and posted its step
// through the document's step poster, else 0. It keeps no state of the game.
#include "document/TamrelDoc.h"

class CAlliedSeaThinking {
public:
    explicit CAlliedSeaThinking(CTamrelDoc& doc) : m_doc(doc) {}

    // The operation phase's sea thinking for the fleet (null: the whole side). It draws one of four
    // patterns and runs the movement checks and the departures in its order.
    int ThinkSea(CTF* fleet);
    // The departures of the fleet types in the pattern's order, then the submarine forces. Only the
    // call for the whole side (null) departs; at kMaxAlliedFleets only submarines still may.
    int CheckFleetDepartures(CTF* fleet, int pattern);
    // From the battle area itself, when it is a base, then from the interception bases in random order.
    int DepartInterceptionFleet();
    // One interception fleet from the base against a spotted Japanese fleet in its range.
    int InterceptFrom(CBase& base);

    // What a fleet type's departure hands to the shared launch.
    struct AlliedFleetLaunch {
        CBasePoint* port = nullptr;      // the port base it sails from
        CBasePoint* departure = nullptr; // its departure base
        CBasePoint* target = nullptr;    // a base, a country or an enemy fleet
        int mode = kMoveModeAlliedIntercept;
        CRute route;
        CShipArray* ships = nullptr; // the chosen ships; they move into the fleet
        // The carriers and other aircraft-carrying ships take the standard air groups of the mode.
        bool loadAircraft = false;
        // 1 day, 0 night; kDrawDayBattle draws it at even odds.
        int dayBattle = kDrawDayBattle;
        int carrierOnly = 0;

        // A fleet that sails from the port, its departure base, with the ships.
        static AlliedFleetLaunch FromPort(CBasePoint* port, CBasePoint* target, int mode, const CRute& route,
                                          CShipArray& ships);
    };
    static constexpr int kDrawDayBattle = -1;
    // 80 Allied fleets are the most the side keeps; no fleet departs beyond that.
    static constexpr int kMaxAlliedFleets = 80;
    // Forms the fleet (not placed yet, in the port), moves the ships into it, appends it, begins
    // its move and posts AlliedSeaMove with it. Null, with the ships where they lay and no random
    // draw for the day flag, when no fleet number is free.
    CTF* LaunchAlliedFleet(const AlliedFleetLaunch& launch);

private:
    CTamrelDoc& m_doc;
};
