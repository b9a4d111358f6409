#pragma once
// The dialogs that OK of the base air-mission dialog opens before the mission stands: the
// airborne troops for an airborne mission and the cargo for a transfer. Their own files install
// them; until one is installed the mission dialog says so in the trace and stays open, as after
// the dialog's Cancel.
#include <memory>

class CAirList;
class CBase;
class CCarryList;
class CCorpsList;
class CWnd;

struct AirMissionFinishSeams {
    // Runs the airborne troops dialog over the base's garrison for the assigned aircraft. True on
    // its OK, with troops the list it returns; false on its Cancel.
    using AirborneTroops = bool (*)(CWnd* parent, CBase& base, const CAirList& assigned,
                                    std::unique_ptr<CCorpsList>& troops);
    // Runs the cargo dialog for the assigned aircraft and the mission's fuel. True on its OK, with
    // cargo what was chosen (null when nothing); false on its Cancel.
    using Cargo = bool (*)(CWnd* parent, CBase& base, const CAirList& assigned, int fuelNeeded,
                           std::unique_ptr<CCarryList>& cargo);

    static AirborneTroops s_airborneTroops;
    static Cargo s_cargo;
};
