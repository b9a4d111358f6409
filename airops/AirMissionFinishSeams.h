#pragma once
// The dialogs that OK of the base air-mission dialog opens before the mission stands: the
// airborne troops (template 235) for an airborne mission and the cargo (template 236) for a
// transfer whose aircraft carry loads. They start as RunAirborneCorpsDialog and
// RunAirCargoDialog; tests put their own answers in. With one taken out the mission dialog says so
// in the trace and stays open, as after that dialog's Cancel.
#include <memory>

class CAirList;
class CBase;
class CCarryList;
class CCorpsList;
class CWnd;

struct AirMissionFinishSeams {
    // Runs the airborne troops dialog over the garrison for the aircraft flying the mission: the
    // chosen troops on OK, null on Cancel.
    using AirborneTroops = std::unique_ptr<CCorpsList> (*)(CWnd* parent, const CCorpsList* garrison,
                                                           const CAirList* aircraft);
    // Runs the cargo dialog for the base, the aircraft flying the transfer and the fuel it burns:
    // IDOK with cargo the load (null when nothing was chosen), or IDCANCEL.
    using Cargo = int (*)(CWnd* parent, const CBase* base, const CAirList* aircraft, int missionFuel,
                          std::unique_ptr<CCarryList>& cargo);

    static AirborneTroops s_airborneTroops;
    static Cargo s_cargo;
};
