#pragma once
// What the main frame's steps and commands call of parts that are installed into the frame from
// the screen folders above it: the operation pop-up that posts a command, the dialogs that form and
// route a sea force, the regular-transport list dialog, and the dialogs, orders and enlarged map of
// FrameParts. Start-up (the program's top) installs every one. A part not installed is never
// skipped silently: the call runs the stand-in row of a part not installed, naming the part (the
// player is told), and then the step or command goes on as when the part has nothing to do: a
// dialog as cancelled, an order as not the command's, a battle as not opened. The static hooks of
// the screens (Seam, shell/Seam.h) behave the same.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Geometry.h"
#include "shell/Seam.h"

class CAirForce;
class CAirOrganize;
class CBase;
class CBasePoint;
class CBasePointArray;
class CCorpsList;
class CCorpsListPlus;
class CForceOrganize;
class CMainFrame;
class CResponseLevel;
class CTF;
class CWnd;

// What TurnStep::OperationCommand reads of the operation pop-up that posted it (lParam): the command chosen, 0-25,
// and the map object it was chosen for. The pop-up stays open until the step has read it.
class IOperationCommandSource {
public:
    virtual int GetCommandCode() const = 0;
    virtual CBasePoint* GetCommandObject() const = 0;

protected:
    ~IOperationCommandSource() = default;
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

// Runs a dialog modally over the parent.
using ModalDialogRunner = void (*)(CWnd* parent);
// A dialog of the base, modal over the parent; true when it changed the base.
using BaseDialogRunner = bool (*)(CWnd* parent, CBase& base);
// The sea supply dialog of the fleet, modal over the parent.
using SeaSupplyDialogRunner = void (*)(CWnd* parent, CTF* fleet);
// The battle-history settings, modal over the parent; afterwards the open battle-history window
// (null: none) pages the log again.
using HistorySettingsRunner = void (*)(CWnd* parent, CWnd* historyFrame);
// Opens the enlarged map over the frame, centred on the cell.
using LargeMapOpener = void (*)(CMainFrame& frame, CPoint cell);
// Moves the point panel to the other frame: a new panel on the new parent with the old one's
// objects and pop-ups, the old one gone. The new panel, null when there was none to move.
using PointPanelMover = CWnd* (*)(CWnd* oldPanel, CWnd* newParent, bool mainFrameType, int pendingOrder);
// The air mission dialog of a base for the mission code, modal over the parent: a new mission, or
// the one handed back in (its counts and loadouts kept, its cargo and troops given back). OK gives
// the organiser; Cancel gives null, and a mission handed in is gone with it.
using AirOrganizeDialogRunner = std::unique_ptr<CAirOrganize> (*)(CWnd* parent, CBase* base, int mission,
                                                                  std::unique_ptr<CAirOrganize> reopen);
// The same for a task force's carriers and seaplane ships.
using FleetAirOrganizeDialogRunner = std::unique_ptr<CAirOrganize> (*)(CWnd* parent, CTF* fleet, int mission,
                                                                       std::unique_ptr<CAirOrganize> reopen);
// The mission dialog of a Japanese base or task force whose aircraft may rise against the raid,
// for the interception mission, modal over the parent; the raid's response level shows in it and
// caps the count. OK gives the organiser; Cancel, and a defender that is neither, give null.
using AirInterceptionDialogRunner = std::unique_ptr<CAirOrganize> (*)(CWnd* parent, CBasePoint* defender, int mission,
                                                                      CAirForce* raid);
// A returning group lands on the ships of a Japanese fleet as the player spreads it, modal over the
// parent.
using CarrierLandingDialogRunner = void (*)(CWnd* parent, CTF* fleet, CAirForce* group);
// The air mission dialog of a task force answering the enemy, modal over the parent: an interception
// of the raid (missions 5-8) or a counter-attack (mission 14) within the level, which the dialog
// shows and which caps the aircraft; either may be null. OK gives the organiser; Cancel gives null.
using FleetResponseDialogRunner = std::unique_ptr<CAirOrganize> (*)(CWnd* parent, CTF* fleet, int mission,
                                                                    CAirForce* raid, CResponseLevel* level);
// An Allied fleet shells a Japanese base; false when no bombardment runs.
using AlliedBombardmentStarter = bool (*)(CMainFrame& frame, CTF* fleet, CBase* base);
// An Allied land force attacks a Japanese base over a road or from a fleet (landing); the force is
// the starter's. False when no battle opens.
using AlliedLandAttackStarter = bool (*)(CMainFrame& frame, bool landing, CCorpsListPlus* force, CBasePoint* origin,
                                         CBase* target);
// The Allied garrison resumes the land battle carried over at the base; false when no battle opens.
using AlliedBattleResumer = bool (*)(CMainFrame& frame, CBase* base);
// The land attack that joins an airborne drop on the target: the player picks where it comes from
// among the candidates (a base next to the target or a fleet near it) and organises it, the picker
// coming back after a Cancel in the dialog. OK gives the organiser the attack's plan (and, from a
// fleet, the landing ships) and true; Cancel of the picker gives false and leaves the organiser as
// it was.
using AirborneJointAttackRunner = bool (*)(CMainFrame& frame, CAirOrganize& organiser, CBase* target,
                                           CBasePointArray& candidates);
// The defence of a Japanese base where Allied paratroops landed, with the land force that joins
// them from its origin (either may be null): the defence the player organises, null for none.
using AirborneDefenceRunner = std::unique_ptr<CCorpsListPlus> (*)(CMainFrame& frame, CBasePoint* origin, CBase* target,
                                                                  CCorpsList* attackers, CCorpsList* paratroops);

// The screen folders' parts that the frame's steps and commands open, installed at start-up.
struct FrameParts {
    // Before the first turn: the fleets' home ports (the opening scenario type), the ship classes
    // (scenario 7), and the battle-history settings (also the menu command, with the open window).
    ModalDialogRunner fleetRedeployDlg = nullptr;
    ModalDialogRunner shipClassChoiceDlg = nullptr;
    HistorySettingsRunner historySettings = nullptr;
    // A fleet's supply at sea, offered in the fuel step.
    SeaSupplyDialogRunner seaSupplyDlg = nullptr;
    // The menu's turn information, armament table and simple scale.
    ModalDialogRunner turnInfoDlg = nullptr;
    ModalDialogRunner armamentListDlg = nullptr;
    ModalDialogRunner scaleDlg = nullptr;
    // The menu's regular-patrol list.
    ModalDialogRunner patrolListDlg = nullptr;
    // The order of a base's aircraft types, from its panel.
    BaseDialogRunner airOrderDlg = nullptr;
    // The enlarged map and the point panel going between it and the frame.
    LargeMapOpener openLargeMap = nullptr;
    PointPanelMover movePointPanel = nullptr;
    AlliedBombardmentStarter alliedBombardment = nullptr;
    AlliedLandAttackStarter alliedLandAttack = nullptr;
    AlliedBattleResumer alliedBattleResume = nullptr;
    // The air mission dialog of a base, for the air commands of the operation pop-up and for
    // "編成に戻る".
    AirOrganizeDialogRunner airOrganizeBaseDlg = nullptr;
    // The air mission dialog of a task force, for the same commands from a fleet.
    FleetAirOrganizeDialogRunner airOrganizeForceDlg = nullptr;
    // The mission dialog of a base or a fleet rising against a raid.
    AirInterceptionDialogRunner airInterceptionDlg = nullptr;
    // The carrier landing of a group coming home to a Japanese fleet.
    CarrierLandingDialogRunner carrierLandingDlg = nullptr;
    // The same dialog of a task force answering the enemy: the counter-attack at a meeting of fleets.
    FleetResponseDialogRunner fleetResponseDlg = nullptr;
    // The land attack joining a Japanese airborne drop, and the defence against an Allied one.
    AirborneJointAttackRunner airborneJointAttack = nullptr;
    AirborneDefenceRunner airborneDefenceDlg = nullptr;
    // A base's construction duty from its panel; the menu's duty replaced on every base and the
    // railway list.
    BaseDialogRunner railwayTaskDlg = nullptr;
    ModalDialogRunner allBaseConstructionDlg = nullptr;
    ModalDialogRunner railwayListDlg = nullptr;
    // The menu's dock list.
    ModalDialogRunner dockListDlg = nullptr;
    // A base's material move from its panel: the neighbour picked, then the move or the regular
    // transport registered.
    BaseDialogRunner materialMoveOrder = nullptr;
    // The force-name dialog of the force's kind over the parent; on OK the force takes the
    // chosen number and name, and true comes back.
    bool (*forceNameDlg)(CWnd* parent, CBasePoint& force) = nullptr;
};

// Every part with its name, in the order of the struct. A member missing here fails the size check
// below; the start-up test sees each one installed.
template <class Visitor> constexpr void ForEachFramePart(Visitor&& visit) {
    visit(&FrameParts::fleetRedeployDlg, "fleetRedeployDlg");
    visit(&FrameParts::shipClassChoiceDlg, "shipClassChoiceDlg");
    visit(&FrameParts::historySettings, "historySettings");
    visit(&FrameParts::seaSupplyDlg, "seaSupplyDlg");
    visit(&FrameParts::turnInfoDlg, "turnInfoDlg");
    visit(&FrameParts::armamentListDlg, "armamentListDlg");
    visit(&FrameParts::scaleDlg, "scaleDlg");
    visit(&FrameParts::patrolListDlg, "patrolListDlg");
    visit(&FrameParts::airOrderDlg, "airOrderDlg");
    visit(&FrameParts::openLargeMap, "openLargeMap");
    visit(&FrameParts::movePointPanel, "movePointPanel");
    visit(&FrameParts::alliedBombardment, "alliedBombardment");
    visit(&FrameParts::alliedLandAttack, "alliedLandAttack");
    visit(&FrameParts::alliedBattleResume, "alliedBattleResume");
    visit(&FrameParts::airOrganizeBaseDlg, "airOrganizeBaseDlg");
    visit(&FrameParts::airOrganizeForceDlg, "airOrganizeForceDlg");
    visit(&FrameParts::airInterceptionDlg, "airInterceptionDlg");
    visit(&FrameParts::carrierLandingDlg, "carrierLandingDlg");
    visit(&FrameParts::fleetResponseDlg, "fleetResponseDlg");
    visit(&FrameParts::airborneJointAttack, "airborneJointAttack");
    visit(&FrameParts::airborneDefenceDlg, "airborneDefenceDlg");
    visit(&FrameParts::railwayTaskDlg, "railwayTaskDlg");
    visit(&FrameParts::allBaseConstructionDlg, "allBaseConstructionDlg");
    visit(&FrameParts::railwayListDlg, "railwayListDlg");
    visit(&FrameParts::dockListDlg, "dockListDlg");
    visit(&FrameParts::materialMoveOrder, "materialMoveOrder");
    visit(&FrameParts::forceNameDlg, "forceNameDlg");
}

constexpr std::size_t CountFrameParts() {
    std::size_t count = 0;
    ForEachFramePart([&count](auto, const char*) { ++count; });
    return count;
}
static_assert(CountFrameParts() * sizeof(void (*)()) == sizeof(FrameParts), "every member of FrameParts is listed");

// The part's name, as the list gives it.
template <class Function> constexpr const char* FramePartName(Function FrameParts::*part) {
    const char* found = "";
    ForEachFramePart([&found, part]<class Other>(Other FrameParts::*member, const char* name) {
        if constexpr (std::is_same_v<Other, Function>)
            if (member == part) found = name;
    });
    return found;
}

// Calls the part of the parts; when it is not installed, the stand-in naming it and the value's
// default.
template <class Function, class... A>
decltype(auto) CallFramePart(const FrameParts& parts, Function FrameParts::*part, A&&... args) {
    return CallPart(parts.*part, FramePartName(part), std::forward<A>(args)...);
}

// The same, with the value the caller gets when the part is not installed.
template <class Function, class R, class... A>
decltype(auto) CallFramePartOr(R fallback, const FrameParts& parts, Function FrameParts::*part, A&&... args) {
    return CallPartOr(std::move(fallback), parts.*part, FramePartName(part), std::forward<A>(args)...);
}

// The parts installed into the main frame (CMainFrame::s_parts), for the screens that call one.
FrameParts& InstalledFrameParts();
