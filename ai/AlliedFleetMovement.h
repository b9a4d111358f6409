#pragma once
// The Allied fleets at sea: movement checks, turning back and the route phase's sailing test.
// Traces go to channel 14 under CFUSASEASAIL. It keeps no state of the game.
class CRute;
class CShipArray;
class CTamrelDoc;
class CTF;

class CAlliedFleetMovement {
public:
    explicit CAlliedFleetMovement(CTamrelDoc& doc) : m_doc(doc) {}

    // The fleets at sea of the pattern's modes in random order (only the fleet when one is given),
    // until one has its move posted.
    int CheckFleetMovements(CTF* fleet, int pattern);
    // One fleet by its mode: 1 when its move was posted, 0 for a mode it does not check and under a
    // typhoon (a landing fleet checks on).
    int CheckFleetMovement(CTF& fleet);
    // The route phase's check of a supply, return or transfer fleet; 0 for any other mode.
    int CheckRoutePhaseMovement(CTF& fleet);
    // Return and transfer fleets still to move, then one submarine force on patrol.
    int MoveUnmovedRoutes();
    void CheckInterceptionMovement(CTF& fleet);
    // Null when the fleet goes home.
    CTF* FindNewInterceptTarget(CTF& fleet);
    void CheckStrikeMovement(CTF& fleet);
    void CheckCarrierMovement(CTF& fleet);
    // 0 the group sails on, -1 it turns back, -2 it sails on as carriers only.
    int JudgeStrikeGroup(CTF& fleet);
    void CheckLandingMovement(CTF& fleet);
    void CheckSupplyMovement(CTF& fleet);
    // routePhase: the move is posted to be shown only (AnimateMove), not as an Allied action.
    void CheckReturnMovement(CTF& fleet, int routePhase);
    void CheckTransferMovement(CTF& fleet, int routePhase);
    // The fleet sails its route back home as a return fleet.
    void TurnBackToReturn(CTF& fleet);
    // 1 when the ships may sail the route this turn: their move ends the route, ends where nobody
    // can see, or ends out of every Japanese observer's sight. The move in progress is untouched.
    int CanSailUndetected(const CRute& route, const CShipArray& ships);

private:
    CTamrelDoc& m_doc;
};
