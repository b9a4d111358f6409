#pragma once
// Records what the operation phase's driver and the land attack's step ask of the Allied player, in
// order, by name: "pby", "land", "air", "sea", "airmove", "landmove", "routes", "airborne", and the
// raid's step's "intercept". Each question goes on to the player it wraps (the computer player, as
// the program installs it) and takes its answer; without one, the answer is 1 for the question
// named in starts, else 0.
//
//     InstallAlliedComputerPlayer(*frame);
//     AlliedPlayerRecorder allies(frame->m_pAlliedPlayer);
//     frame->m_pAlliedPlayer = &allies;
//     ...
//     EXPECT_EQ(allies.Count("routes"), 1) << "one command cycle in which nothing started";
#include <algorithm>
#include <string>
#include <vector>

#include "document/AlliedTurnDriver.h"

class AlliedPlayerRecorder : public IAlliedPlayer {
public:
    explicit AlliedPlayerRecorder(IAlliedPlayer* wrapped = nullptr) : m_wrapped(wrapped) {}

    int DeployPby() override {
        return Ask("pby", [](IAlliedPlayer& p) { return p.DeployPby(); });
    }
    int ThinkLandBattle(CTF* fleet) override {
        return Ask("land", [fleet](IAlliedPlayer& p) { return p.ThinkLandBattle(fleet); });
    }
    int ThinkAirOperation(CTF* fleet) override {
        return Ask("air", [fleet](IAlliedPlayer& p) { return p.ThinkAirOperation(fleet); });
    }
    int ThinkSea(CTF* fleet) override {
        return Ask("sea", [fleet](IAlliedPlayer& p) { return p.ThinkSea(fleet); });
    }
    int ThinkAirMove() override {
        return Ask("airmove", [](IAlliedPlayer& p) { return p.ThinkAirMove(); });
    }
    int ThinkLandMove() override {
        return Ask("landmove", [](IAlliedPlayer& p) { return p.ThinkLandMove(); });
    }
    int MoveUnmovedRoutes() override {
        return Ask("routes", [](IAlliedPlayer& p) { return p.MoveUnmovedRoutes(); });
    }
    // The route phase's question goes on unrecorded; without a player no fleet's move is posted.
    bool PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet) override {
        return m_wrapped && m_wrapped->PlanRoutePhaseFleet(doc, fleet);
    }
    int ThinkAirborneOperation(LandAttackOrder& order) override {
        return Ask("airborne", [&order](IAlliedPlayer& p) { return p.ThinkAirborneOperation(order); });
    }
    int OrganizeAlliedInterception(CAirForce& raid, CBasePoint& defender) override {
        return Ask("intercept", [&](IAlliedPlayer& p) { return p.OrganizeAlliedInterception(raid, defender); });
    }

    // The turn start's questions go on to the player unrecorded; without one nothing is decided or
    // produced.
    int DecideBattleArea() override { return m_wrapped ? m_wrapped->DecideBattleArea() : 0; }
    void RunAlliedProduction(CShipArray& completed) override {
        if (m_wrapped) m_wrapped->RunAlliedProduction(completed);
    }

    int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }

    std::string starts;
    std::vector<std::string> calls;

private:
    template <class Call> int Ask(const char* what, Call call) {
        calls.push_back(what);
        if (m_wrapped) return call(*m_wrapped);
        return starts == what ? 1 : 0;
    }

    IAlliedPlayer* m_wrapped;
};
