#pragma once
// The Allied computer player: it answers the operation phase's driver for the Allies, decides the
// Allied fleets' moves of the route phase, and hands the steps its rules start to the main frame.
// It keeps no state of the game: every decision reads the frame's document afresh. It checks each
// answer of its rules against the steps they posted (ai/AlliedStepCheck.h).
#include "ai/AlliedStepCheck.h"
#include "document/AlliedTurnDriver.h"
#include "document/TamrelDoc.h"

class CMainFrame;

class CAlliedComputerPlayer : public IAlliedPlayer, public CTamrelDoc::IAlliedStepPoster {
public:
    explicit CAlliedComputerPlayer(CMainFrame& frame) : m_frame(frame) {}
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

    // The step goes to the main frame with the force as lParam.
    void PostAlliedStep(TurnStep step, CBasePoint* force) override;
    // The step goes with its order, which the frame holds until the step's handler takes it.
    void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override;

    // The route phase's plan for one Allied fleet: true when its move was posted.
    bool PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet);

    // Every answer of the rules against the steps they posted.
    CAlliedStepCheck& StepCheck() { return m_check; }

private:
    // The document, with this player as its step poster unless another is installed there (a
    // test's recorder); null without one.
    CTamrelDoc* Document();
    void BecomePoster(CTamrelDoc& doc);

    CMainFrame& m_frame;
    CAlliedStepCheck m_check;
};

// Makes the program's one computer player for the frame and installs it: into the frame, into the
// frame's document as its step poster, and as the route phase's fleet planner.
void InstallAlliedComputerPlayer(CMainFrame& frame);
// Takes the player out of the route phase and deletes it, when the frame and its document are gone
// or about to go.
void UninstallAlliedComputerPlayer();
// The player installed, or null.
CAlliedComputerPlayer* GetInstalledAlliedComputerPlayer();
