// The Allied computer player's own share of a turn: a stand-in for it in the frame that hands every
// call on to the player and adds up the time spent in it, by the thread's CPU clock and the wall
// clock. The operation phase's actions of each command cycle (ThinkSea with its departures and
// movement checks, MoveUnmovedRoutes, the land, air and PBY members) and the route phase's plan for
// each Allied fleet are timed; the turn start's production is not. A call made from inside another
// (a modal box pumping the turn on) counts once, in the outer one. What the player's orders then set
// off (the fleets' moves on the map, the battles) is the turn's work, not the player's.
#pragma once

#include "ai/AlliedComputerPlayer.h"
#include "bench/BenchClock.h"

namespace bench {

class TimedAlliedPlayer : public IAlliedPlayer {
public:
    explicit TimedAlliedPlayer(CAlliedComputerPlayer& player) : m_player(player) {}

    int DeployPby() override {
        return Time(operation, [&] { return m_player.DeployPby(); });
    }
    int ThinkLandBattle(CTF* fleet) override {
        return Time(operation, [&] { return m_player.ThinkLandBattle(fleet); });
    }
    int ThinkAirOperation(CTF* fleet) override {
        return Time(operation, [&] { return m_player.ThinkAirOperation(fleet); });
    }
    int ThinkSea(CTF* fleet) override {
        return Time(operation, [&] { return m_player.ThinkSea(fleet); });
    }
    int ThinkAirMove() override {
        return Time(operation, [&] { return m_player.ThinkAirMove(); });
    }
    int ThinkLandMove() override {
        return Time(operation, [&] { return m_player.ThinkLandMove(); });
    }
    int MoveUnmovedRoutes() override {
        return Time(operation, [&] { return m_player.MoveUnmovedRoutes(); });
    }
    int ThinkAirborneOperation(LandAttackOrder& order) override {
        return Time(operation, [&] { return m_player.ThinkAirborneOperation(order); });
    }
    int OrganizeAlliedInterception(CAirForce& raid, CBasePoint& defender) override {
        return Time(operation, [&] { return m_player.OrganizeAlliedInterception(raid, defender); });
    }
    int DecideBattleArea() override { return m_player.DecideBattleArea(); }
    void RunAlliedProduction(CShipArray& completed) override { m_player.RunAlliedProduction(completed); }
    bool PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet) override {
        return Time(route, [&] { return m_player.PlanRoutePhaseFleet(doc, fleet); });
    }

    Spent operation;
    Spent route;
    int calls = 0;

private:
    template <typename Call> auto Time(Spent& spent, Call call) -> decltype(call()) {
        ++calls;
        if (m_depth > 0) return call();
        ++m_depth;
        const Stamp from;
        const auto result = call();
        spent.Add(from, Stamp());
        --m_depth;
        return result;
    }

    CAlliedComputerPlayer& m_player;
    int m_depth = 0;
};

} // namespace bench
