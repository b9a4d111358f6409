#pragma once
// The order in which the Allied computer player is asked to act: at the turn start its battle
// area and its production; in one command cycle of the operation phase first over its spotted
// fleets one at a time in random order, then once for the whole side. The thinking itself belongs
// to the computer player, which installs itself as an IAlliedPlayer; every routine of the
// operation phase returns 1 when it started an action (it has posted the step that goes on with
// it), else 0.
#include "document/TamrelDoc.h"

class CAirForce;
class CBasePoint;
class CShipArray;
class CTF;
struct LandAttackOrder;

class IAlliedPlayer {
public:
    // The PBY flying boats' deployment, asked first when one operation command is left.
    virtual int DeployPby() = 0;
    // Each takes a fleet, or null for the whole side.
    virtual int ThinkLandBattle(CTF* fleet) = 0;
    virtual int ThinkAirOperation(CTF* fleet) = 0;
    virtual int ThinkSea(CTF* fleet) = 0;
    virtual int ThinkAirMove() = 0;
    virtual int ThinkLandMove() = 0;
    // Moves a force whose route was not used this turn.
    virtual int MoveUnmovedRoutes() = 0;
    // Asked by the route phase for one of its fleets: true when it has posted the fleet's move.
    virtual bool PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet) = 0;
    // Asked by the land attack's step before the attack is announced: 1 when a paratroop drop now
    // opens it.
    virtual int ThinkAirborneOperation(LandAttackOrder& order) = 0;
    // Asked by a raid's step for an Allied defender whose interception check let aircraft up: 1
    // when its interceptors rose (attached to the raid), else 0. It posts no step.
    virtual int OrganizeAlliedInterception(CAirForce& raid, CBasePoint& defender) = 0;
    // The turn start's battle area: 1 when a decision was made this turn, whatever it chose.
    virtual int DecideBattleArea() = 0;
    // The turn start's production after the technologies, from the refits to the dated
    // reinforcements; the new US ships the intelligence learned of go to completed.
    virtual void RunAlliedProduction(CShipArray& completed) = 0;

protected:
    ~IAlliedPlayer() = default;
};

// The actions a priority pass tries, in the order of one of six patterns drawn at random.
enum AlliedAction {
    kActionLand = 0,
    kActionAir = 1,
    kActionSea = 2,
    kActionAirThenLandMove = 3,
    kActionLandThenAirMove = 4
};
constexpr int kAlliedPatternCount = 6;
constexpr int kAlliedPatternLength = 4;
constexpr int kAlliedActionPatterns[kAlliedPatternCount][kAlliedPatternLength] = {
    {0, 1, 2, 3}, {0, 2, 1, 4}, {2, 0, 1, 4}, {2, 1, 0, 3}, {1, 2, 0, 3}, {1, 0, 2, 4},
};

// The turn start's Allied steps asked of the player. Without a player (a fault of the program) the
// Allies decide and produce nothing, and the developer's trace says why.
int DecideBattleArea(IAlliedPlayer* player);
void RunAlliedProduction(IAlliedPlayer* player, CShipArray& completed);
// The whole Allied turn start, in its fixed order (the random draws follow it): the battle area,
// the technologies and types due, then the production.
void RunAlliedTurnStartProduction(CTamrelDoc& doc, IAlliedPlayer* player, CTamrelDoc::AlliedTurnNews& news);

// The whole computer turn of one command cycle after the board is up: the PBY first when one
// command is left, then the fleets, then the side. 1 when an action started.
int RunAlliedActions(CTamrelDoc& doc, IAlliedPlayer& player);
// Every spotted Allied fleet in random order until one starts an action.
int RunAlliedForceActions(CTamrelDoc& doc, IAlliedPlayer& player);
// One pattern's actions for the fleet (null: the whole side, which also tries the two move
// actions and, when nothing started, the unused routes).
int RunAlliedPriorityAction(IAlliedPlayer& player, CTF* fleet);
