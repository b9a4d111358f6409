#pragma once
// What screens ask of the operation's flows that the main frame owns: the air mission being ordered
// or flown, and the force being formed or routed. Each flow holds its own state; the frame owns the
// flows.
class CAirForce;
class CAirOrganize;
class CForceOrganize;
class CMainFrame;

class IAirMissionFlow {
public:
    virtual ~IAirMissionFlow() = default;
    // The organiser of the mission being ordered, from the order until the launch takes it; null
    // when none.
    virtual CAirOrganize* GetAirOrganize() const = 0;
    // The strike group in flight, held between the air steps; null when none.
    virtual CAirForce* GetRaid() const = 0;
};

class IForceOrganizeFlow {
public:
    virtual ~IForceOrganizeFlow() = default;
    // The one force being formed or routed; null when none.
    virtual CForceOrganize* GetForceOrganize() const = 0;
};

// The frame's flows.
IAirMissionFlow& GetAirMissionFlow(CMainFrame& frame);
IForceOrganizeFlow& GetForceOrganizeFlow(CMainFrame& frame);
