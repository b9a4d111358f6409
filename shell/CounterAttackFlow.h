#pragma once
// The air counter-attack at a meeting of fleets: the fleet met by day strikes back at the moving
// fleet with its carrier aircraft, within the level the computer's check gives it. The map asks
// when its move meets a fleet; the strike flies as an air mission, whose end brings the move back
// (TurnStep::AirStrikeContinue).
class CAirMissionFlow;
class CMainFrame;
class CTF;

class CCounterAttackFlow {
public:
    CCounterAttackFlow(CMainFrame& frame, CAirMissionFlow& airMission);
    CCounterAttackFlow(const CCounterAttackFlow&) = delete;
    CCounterAttackFlow& operator=(const CCounterAttackFlow&) = delete;

    // The own fleet, met by day by the enemy fleet, may strike back with its carrier aircraft
    // within its counter-attack level: a Japanese fleet through its mission dialog, whose OK opens
    // the sea battle's history entry and launches the strike. 1 when a strike group flies (its
    // end resumes the meeting with TurnStep::AirStrikeContinue); 0 when none does.
    int LaunchAirCounterAttack(CTF* ownFleet, CTF* enemyFleet);

private:
    CMainFrame& m_frame;
    CAirMissionFlow& m_airMission;
};
