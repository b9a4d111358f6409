#pragma once
// The Allied computer player's turn start alone: it decides the battle area and runs the Allied
// production and deployment as the program's player does, and starts nothing in the operation
// phase (every answer 0, the Allies pass). For whole-game tests that play against a passive Allied
// side in the world the turn start makes.
//
//     AlliedTurnStartPlayer allies(*frame);
//     frame->m_pAlliedPlayer = &allies;   // before the game's first turn starts
#include "ai/AlliedComputerPlayer.h"
#include "app/FrameAlliedPlayerHost.h"

class AlliedTurnStartPlayer : public IAlliedPlayer {
public:
    explicit AlliedTurnStartPlayer(CMainFrame& frame) : m_host(frame), m_player(m_host) {}
    AlliedTurnStartPlayer(const AlliedTurnStartPlayer&) = delete;
    AlliedTurnStartPlayer& operator=(const AlliedTurnStartPlayer&) = delete;

    int DecideBattleArea() override { return m_player.DecideBattleArea(); }
    void RunAlliedProduction(CShipArray& completed) override { m_player.RunAlliedProduction(completed); }

    int DeployPby() override { return 0; }
    int ThinkLandBattle(CTF*) override { return 0; }
    int ThinkAirOperation(CTF*) override { return 0; }
    int ThinkSea(CTF*) override { return 0; }
    int ThinkAirMove() override { return 0; }
    int ThinkLandMove() override { return 0; }
    int MoveUnmovedRoutes() override { return 0; }
    bool PlanRoutePhaseFleet(CTamrelDoc&, CTF&) override { return false; }
    int ThinkAirborneOperation(LandAttackOrder&) override { return 0; }
    int OrganizeAlliedInterception(CAirForce&, CBasePoint&) override { return 0; }

private:
    CFrameAlliedPlayerHost m_host;
    CAlliedComputerPlayer m_player;
};
