#pragma once
// The Allied computer player: it answers the operation phase's driver for the Allies, decides the
// Allied fleets' moves of the route phase, and hands the steps its rules start to its host, which
// passes them on to the turn. It keeps no state of the game: every decision reads the host's
// document afresh. It checks each answer of its rules against the steps they posted
// (ai/AlliedStepCheck.h).
#include <memory>

#include "ai/AlliedStepCheck.h"
#include "document/AlliedTurnDriver.h"
#include "document/TamrelDoc.h"

// What the computer player needs of the program it plays in: the game's document and a way to hand
// on the steps its rules start. The program above installs one.
class IAlliedPlayerHost {
public:
    // Null while there is none.
    virtual CTamrelDoc* GetAlliedPlayerDocument() = 0;
    // The step with the force as its argument.
    virtual void HandOnAlliedStep(TurnStep step, CBasePoint* force) = 0;
    // The step with its order, which the host holds until the step's handler takes it.
    virtual void HandOnAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) = 0;

protected:
    ~IAlliedPlayerHost() = default;
};

class CAlliedComputerPlayer : public IAlliedPlayer, public CTamrelDoc::IAlliedStepPoster {
public:
    explicit CAlliedComputerPlayer(IAlliedPlayerHost& host) : m_host(host) {}
    CAlliedComputerPlayer(const CAlliedComputerPlayer&) = delete;
    CAlliedComputerPlayer& operator=(const CAlliedComputerPlayer&) = delete;

    int DeployPby() override;
    int ThinkLandBattle(CTF* fleet) override;
    int ThinkAirOperation(CTF* fleet) override;
    int ThinkAirMove() override;
    int ThinkLandMove() override;
    int ThinkSea(CTF* fleet) override;
    int MoveUnmovedRoutes() override;
    int ThinkAirborneOperation(LandAttackOrder& order) override;
    int OrganizeAlliedInterception(CAirForce& raid, CBasePoint& defender) override;
    int DecideBattleArea() override;
    void RunAlliedProduction(CShipArray& completed) override;

    // The step goes to the host with the force.
    void PostAlliedStep(TurnStep step, CBasePoint* force) override;
    // The step goes to the host with its order.
    void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override;

    // The route phase's plan for one Allied fleet: true when its move was posted.
    bool PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet) override;

    // Every answer of the rules against the steps they posted.
    CAlliedStepCheck& StepCheck() { return m_check; }

private:
    // The host's document, with this player as its step poster unless another is installed there
    // (a test's recorder); null without one.
    CTamrelDoc* Document();
    void BecomePoster(CTamrelDoc& doc);

    IAlliedPlayerHost& m_host;
    CAlliedStepCheck m_check;
};
