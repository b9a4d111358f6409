#pragma once
// Forming a new task force or submarine force at a base, or sending a force on a new route: the
// ships chosen, the movement mode, the legs plotted on the map, the plot given up and the force
// sailing. The flow holds the one organiser from the command until the force sails or the
// operation ends.
#include <memory>

#include "core/TurnSteps.h"
#include "platform/Types.h"
#include "shell/OperationFlows.h"

class CBasePoint;
class CForceOrganize;
class CMainFrame;

class CForceOrganizeFlow : public IForceOrganizeFlow {
public:
    explicit CForceOrganizeFlow(CMainFrame& frame);
    ~CForceOrganizeFlow() override;
    CForceOrganizeFlow(const CForceOrganizeFlow&) = delete;
    CForceOrganizeFlow& operator=(const CForceOrganizeFlow&) = delete;

    // The one force being formed or routed, for the command in the frame's pending order; null
    // when none.
    std::unique_ptr<CForceOrganize> m_pForceOrganize;
    CForceOrganize* GetForceOrganize() const override { return m_pForceOrganize.get(); }

    // The range the force being organised has left with the leg to its cursor; 0 without one.
    int GetOrganizeRemainingRange() const;
    // Bases of the main map within 3 cells of its cursor: every base with all set, else the
    // friendly ones; 0 without one.
    int CountBasesNearOrganize(int all) const;
    // The operation commands that form or route a sea force (9, 10, 12, 15 and 17) on the object
    // they were chosen for: a base for 9 and 10, else the force. False, with nothing done, for any
    // other command.
    bool StartForceOperation(int command, CBasePoint* object);
    // The movement mode and the plot's steps: its legs, its cancel and its end.
    void RunForceOrganizeStep(TurnStep step, LPARAM lParam);
    // The operation ends without an action: the organiser goes and the command with it.
    void EndForceOperation();

private:
    CMainFrame& m_frame;
};
