#pragma once
// Stands between the operation phase and the Allied computer player installed as the program
// installs it, in both directions: it answers the frame's questions (IAlliedPlayer) by asking the
// player, and it hands every step the rules post (IAlliedStepPoster) on to the step poster that was
// installed before it. On the way it notes what the Allies started: each step posted, the air
// missions by kind, the targets of land attacks, landings and bombardments, and the units each land
// move took from one base to another (read from the garrisons before and after the move).
//
//     InstallAlliedComputerPlayer(*frame);
//     AlliedActionWatch watch(*frame);
//     ...play turns...
//     EXPECT_GT(watch.Posted(TurnStep::AlliedBombardment), 0);
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganize.h"
#include "app/AlliedPlayerInstall.h"
#include "core/TurnSteps.h"
#include "document/AirMissionOrder.h"
#include "document/AlliedTurnDriver.h"
#include "document/BombardmentOrder.h"
#include "document/LandAttackOrder.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/CorpsList.h"
#include "model/TF.h"
#include "shell/MainFrame.h"

class AlliedActionWatch : public CTamrelDoc::IAlliedStepPoster, public IAlliedPlayer {
public:
    // The kinds of Allied air mission, by mission code and target.
    enum class AirKind { FleetRaid, BaseRaid, StrategicBombing, Transfer, Reconnaissance, Airborne, Other, Count };
    static constexpr int kAirKinds = static_cast<int>(AirKind::Count);
    static constexpr const char* kAirKindNames[kAirKinds] = {
        "fleet raid", "base raid", "strategic bombing", "transfer", "reconnaissance", "airborne drop", "other"};

    // One land move as the garrisons show it: the units the source lost and the destination gained.
    struct LandMove {
        CBase* source = nullptr;
        CBase* destination = nullptr;
        int left = 0;
        int arrived = 0;
    };

    // Installed into the frame and its document; the computer player must be installed already.
    explicit AlliedActionWatch(CMainFrame& frame)
        : m_frame(frame), m_doc(*frame.GetTamrelDoc()), m_player(frame.m_pAlliedPlayer),
          m_next(m_doc.m_pAlliedStepPoster) {
        frame.m_pAlliedPlayer = this;
        m_doc.m_pAlliedStepPoster = this;
    }
    ~AlliedActionWatch() {
        if (m_frame.m_pAlliedPlayer == this) m_frame.m_pAlliedPlayer = m_player;
        if (m_doc.m_pAlliedStepPoster == this) m_doc.m_pAlliedStepPoster = m_next;
    }
    AlliedActionWatch(const AlliedActionWatch&) = delete;
    AlliedActionWatch& operator=(const AlliedActionWatch&) = delete;

    // --- the rules' steps
    void PostAlliedStep(TurnStep step, CBasePoint* force) override {
        Note(step);
        if (m_next) m_next->PostAlliedStep(step, force);
    }
    void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override {
        Note(step);
        if (const auto* attack = dynamic_cast<const LandAttackOrder*>(order.get())) {
            if (step == TurnStep::AlliedLanding) m_landingTargets.push_back(attack->target);
            if (step == TurnStep::AlliedInvasion) m_invasionTargets.push_back(attack->target);
        }
        if (const auto* shelling = dynamic_cast<const BombardmentOrder*>(order.get()))
            m_bombardmentTargets.push_back(shelling->target);
        if (const auto* mission = dynamic_cast<const AirMissionOrder*>(order.get()))
            ++m_airMissions[static_cast<int>(KindOf(*mission))];
        if (m_next) m_next->PostAlliedOrder(step, std::move(order));
    }

    // --- the frame's questions, answered by the player
    int DeployPby() override { return m_player->DeployPby(); }
    int ThinkLandBattle(CTF* fleet) override { return m_player->ThinkLandBattle(fleet); }
    int ThinkAirOperation(CTF* fleet) override { return m_player->ThinkAirOperation(fleet); }
    int ThinkSea(CTF* fleet) override { return m_player->ThinkSea(fleet); }
    int ThinkAirMove() override { return m_player->ThinkAirMove(); }
    int MoveUnmovedRoutes() override { return m_player->MoveUnmovedRoutes(); }
    bool PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet) override { return m_player->PlanRoutePhaseFleet(doc, fleet); }
    int ThinkAirborneOperation(LandAttackOrder& order) override { return m_player->ThinkAirborneOperation(order); }
    int OrganizeAlliedInterception(CAirForce& raid, CBasePoint& defender) override {
        return m_player->OrganizeAlliedInterception(raid, defender);
    }
    int DecideBattleArea() override { return m_player->DecideBattleArea(); }
    void RunAlliedProduction(CShipArray& completed) override { m_player->RunAlliedProduction(completed); }
    int ThinkLandMove() override {
        const std::map<CBase*, int> before = Garrisons();
        const int answer = m_player->ThinkLandMove();
        if (answer) NoteLandMove(before, Garrisons());
        return answer;
    }

    int Posted(TurnStep step) const {
        const auto found = m_posted.find(step);
        return found == m_posted.end() ? 0 : found->second;
    }
    int AirMissions(AirKind kind) const { return m_airMissions[static_cast<int>(kind)]; }
    const std::vector<CBase*>& LandingTargets() const { return m_landingTargets; }
    const std::vector<CBase*>& InvasionTargets() const { return m_invasionTargets; }
    const std::vector<CBase*>& BombardmentTargets() const { return m_bombardmentTargets; }
    const std::vector<LandMove>& LandMoves() const { return m_landMoves; }

    // A line of the counts, for a failure message or a report.
    std::string Describe() const {
        std::string text = "attacks " + std::to_string(Posted(TurnStep::AlliedInvasion)) + ", landings " +
                           std::to_string(Posted(TurnStep::AlliedLanding)) + ", land moves " +
                           std::to_string(Posted(TurnStep::AlliedLandMove)) + ", resumed battles " +
                           std::to_string(Posted(TurnStep::AlliedLandBattle)) + ", bombardments " +
                           std::to_string(Posted(TurnStep::AlliedBombardment)) + ", air missions " +
                           std::to_string(Posted(TurnStep::AlliedAirMission)) + ":";
        for (int kind = 0; kind < kAirKinds; ++kind)
            text += std::string(" ") + kAirKindNames[kind] + " " + std::to_string(m_airMissions[kind]);
        return text;
    }

private:
    static AirKind KindOf(const AirMissionOrder& order) {
        if (!order.organiser) return AirKind::Other;
        switch (order.organiser->m_nMission) {
        case kAirMissionDayBombing:
            if (IsTF(order.target)) return AirKind::FleetRaid;
            return IsBase(order.target) ? AirKind::BaseRaid : AirKind::Other;
        case kAirMissionHighAltitudeBombing:
        case kAirMissionNightBombing:
        case kAirMissionStrategicHigh:
        case kAirMissionStrategicNight:
        case kAirMissionStrategicDay:
            return AirKind::StrategicBombing;
        case kAirMissionTransfer:
            return AirKind::Transfer;
        case kAirMissionReconnaissance:
            return AirKind::Reconnaissance;
        case kAirMissionAirborne:
            return AirKind::Airborne;
        default:
            return AirKind::Other;
        }
    }

    void Note(TurnStep step) { ++m_posted[step]; }

    // Every base's land units, both counts.
    std::map<CBase*, int> Garrisons() const {
        std::map<CBase*, int> garrisons;
        for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i)
            if (CBase* base = m_doc.m_BaseArray.GetAtOrNull(i))
                garrisons[base] = base->m_CorpsList.GetTotal(CCorpsList::kBoth);
        return garrisons;
    }

    void NoteLandMove(const std::map<CBase*, int>& before, const std::map<CBase*, int>& after) {
        LandMove move;
        for (const auto& [base, units] : after) {
            const auto was = before.find(base);
            if (was == before.end()) continue;
            if (units < was->second) {
                move.source = base;
                move.left = was->second - units;
            } else if (units > was->second) {
                move.destination = base;
                move.arrived = units - was->second;
            }
        }
        m_landMoves.push_back(move);
    }

    CMainFrame& m_frame;
    CTamrelDoc& m_doc;
    IAlliedPlayer* m_player;
    CTamrelDoc::IAlliedStepPoster* m_next;
    std::map<TurnStep, int> m_posted;
    int m_airMissions[kAirKinds] = {};
    std::vector<CBase*> m_landingTargets;
    std::vector<CBase*> m_invasionTargets;
    std::vector<CBase*> m_bombardmentTargets;
    std::vector<LandMove> m_landMoves;
};
