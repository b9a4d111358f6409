#pragma once
// What the main frame's commands call of parts that are installed into the frame from elsewhere:
// the operation pop-up that posts a command, the air organiser of the mission being ordered, the
// dialogs that form and route a sea force, and the regular-transport list dialog. While a part is
// not installed, the commands that need it behave as when it has nothing to do.
#include <memory>

class CBasePoint;
class CForceOrganize;
class CWnd;

// What step 127 reads of the operation pop-up that posted it (lParam): the command chosen, 0-25,
// and the map object it was chosen for. The pop-up stays open until the step has read it.
class IOperationCommandSource {
public:
    virtual int GetCommandCode() const = 0;
    virtual CBasePoint* GetCommandObject() const = 0;

protected:
    ~IOperationCommandSource() = default;
};

// The air organiser of the mission being ordered, from the order until the launch takes it.
class IAirOrganize {
public:
    virtual ~IAirOrganize() = default;
};

// Runs the regular-transport list dialog modally over the parent.
using MoveStockListDialogRunner = void (*)(CWnd* parent);
// Runs the list of every base's registered routes modally over the parent.
using RouteListDialogRunner = void (*)(CWnd* parent);

// The ship selection and force name dialogs, modal over the parent: a new force of the kind (1 task
// force, 0 submarine force) from the ships at the base, starting from the organiser's chosen ships
// when one is handed back in. OK gives the filled organiser (the one handed in, or a new one) with
// the base as its origin and the kind set; Cancel gives null.
using ForceShipSelectDialogRunner = std::unique_ptr<CForceOrganize> (*)(CWnd* parent, CBasePoint* base, int kind,
                                                                        std::unique_ptr<CForceOrganize> organize);
// The movement mode dialog over the base (force 1 for a force that already exists): the button
// chosen, 0-3, or -1 for Cancel.
using MoveModeDialogRunner = int (*)(CWnd* parent, CBasePoint* base, int force);
// The route selection dialog of the organiser's base: the chosen route's index, or -1 for Cancel.
using RouteSelectDialogRunner = int (*)(CWnd* parent, CForceOrganize* organize);
