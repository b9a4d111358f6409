#pragma once
// An air mission from its order to its return: the mission dialog over its origin, the range and
// the air group window while the target is chosen, the launch of the strike group, its flight on
// the main map, the arrival over the target with its defenders, one interception after another,
// the raid screens, the flight home with the landing of every group and the end of the mission in
// the battle history and the command counter. Patrols, which fly at once, land here too. The flow
// holds the organiser of the mission being ordered and the one strike group in flight.
#include <memory>

#include "core/TurnSteps.h"
#include "platform/Types.h"
#include "shell/OperationFlows.h"

class CAirForce;
class CAirListPlus;
class CAirOrganize;
class CBasePoint;
class CCmdUI;
class CMainFrame;
struct AirMissionOrder;

class CAirMissionFlow : public IAirMissionFlow {
public:
    explicit CAirMissionFlow(CMainFrame& frame);
    // A strike group still in flight, or a mission still being ordered, goes with the flow.
    ~CAirMissionFlow() override;
    CAirMissionFlow(const CAirMissionFlow&) = delete;
    CAirMissionFlow& operator=(const CAirMissionFlow&) = delete;

    // The air organiser of the mission being ordered, from the order until the launch takes it;
    // null when none. Owned.
    CAirOrganize* m_pAirOrganize = nullptr;
    // The strike group in flight, held between the air steps; the air combat and raid screens get
    // it. Owned.
    CAirForce* m_pRaid = nullptr;
    CAirOrganize* GetAirOrganize() const override { return m_pAirOrganize; }
    CAirForce* GetRaid() const override { return m_pRaid; }

    // ---- ordering (shell/AirMissionFlowOrders.cpp)
    // The mission dialog of the pending order (0-8) over the origin, with the mission handed back
    // in for a change: the organiser built (the caller's), or null for Cancel, for an origin that
    // is neither a base nor a fleet and while its dialog is not installed.
    std::unique_ptr<CAirOrganize> OrganizeAirForce(CBasePoint* origin, std::unique_ptr<CAirOrganize> reopen = nullptr);
    // The pop-up's air commands 0-8 for a base, 0-5 for a fleet: the dialog, then the target on the
    // map (0-5) or on the US-mainland map (6-8). False, with nothing done, for any other command or
    // object and while the dialog is not installed.
    bool StartAirOperation(int command, CBasePoint* object);
    // Whether the command is an air order the flow can organise from the object (a base, or a
    // fleet for a target on the main map).
    static bool CanOrganizeAirFrom(int command, CBasePoint* object);
    // The target chosen on the map (TurnStep::AirTarget): the air commands 0, 1, 3, 4 and 5 launch.
    void ChooseAirTarget(CBasePoint* target);
    // The US-mainland map's target chosen or cancelled: first from that map, then back on the main map.
    void RunStrategicTargetStep(TurnStep step, LPARAM lParam);
    // The order of the mission being planned ends without a flight: the air group windows, the
    // panels, the marks and the range go, the organiser is deleted, the busy flag is cleared.
    void EndAirOperation();
    // The organiser's range (km / 16 cells) around its origin on the main map (while it is the
    // active view) and on the enlarged map; cleared again.
    void ShowAirRange();
    void ClearAirRange();
    // A new group of the aircraft the organiser has assigned, with their loadout rows.
    static std::unique_ptr<CAirListPlus> MakeAssignedGroup(const CAirOrganize& organiser);
    // "編成に戻る" and "作戦中止" of the map's air pop-up: the mission's dialog again, or the order
    // dropped; offered while an air mission's target is being chosen.
    void OnBackToOrganize();
    void OnCancelOperation();
    void OnUpdateAirPlanning(CCmdUI* cmdUI);

    // ---- flying (shell/AirMissionFlow.cpp)
    // The organiser becomes the strike group against the target and flies (a counter-attack
    // arrives at once); the organiser is gone afterwards. An organiser that builds no group ends
    // the mission at once.
    void LaunchAirMission(CBasePoint* target);
    // The held group's leg on the main map, which posts TurnStep::StrikeArrival at its end; a
    // counter-attack, a group to or from a US-mainland city, or one whose ends are gone, arrives
    // at once unseen.
    void FlyRaid();
    // The held group's origin or target that the document no longer holds is forgotten; a target
    // gone before the group got there is lost.
    void ForgetGoneEnds();
    // TurnStep::StrikeArrival: over the target the defenders are gathered (an Allied raid on a
    // Japanese target is announced) and TurnStep::Interception follows; back home the mission ends.
    void ArriveStrike();
    // TurnStep::Interception: a group with nothing left ends its mission; otherwise the next
    // defender rises and the air combat follows, or the mission does its work over the target.
    void RunOverTarget();
    // 1 when a defender's interceptors were attached to the held group, 0 when none rose.
    int OrganizeInterception();
    // A reconnaissance flight over its target, and a raid's arrival: the target lost, or the raid
    // screen (a screen that cannot open sends the group home unbombed).
    void ShowArrivalOverTarget();
    void ShowTargetNotFound();
    // "我、目標を発見できず！！" (an Allied group: "付近を敵編隊通過せり！") about the target.
    void TellTargetNotFound();
    // The second deliveries of the air combat's and the raid screens' ends, and the airborne
    // landing after a raid on a base.
    void AfterAirCombat();
    void AfterRaid();
    void AfterRaidLanding();
    // TurnStep::AlliedAirMission: the computer's mission (the order is the caller's; the launch takes
    // its organiser) launches.
    void LaunchAlliedAirMission(AirMissionOrder* order);
    // The survivors are counted and land, the group goes, and the mission ends: a counter-attack
    // hands back to the meeting's move (TurnStep::AirStrikeContinue), any other mission closes its
    // history entry and ends the action.
    void ConcludeAirMission();
    void EndAirMission(int mission);

    // ---- returning and landing (shell/AirMissionFlowReturn.cpp)
    // A group home: what it carried goes back, the crews pay for its losses, and the survivors come
    // down where it returns to (a Japanese fleet's carriers through the landing dialog). The caller
    // deletes the group.
    void ReturnAirForce(CAirForce* group);
    // Interceptors home: the crews pay for their losses and the survivors come down; a fleet sunk,
    // a base taken or an airfield too small loses aircraft, told when they are Japanese.
    void ReturnInterceptors(CAirForce* interceptors);
    // The interceptors of the held group, if any, land as a group or as interceptors and are deleted.
    void ReturnHeldAirForce();
    void ReturnHeldInterceptors();
    // The aircraft that broke down at launch, with the origin blinking; nothing when none did.
    void ShowAircraftBreakdowns(CAirForce* group);
    // The crews' skill lowered for the group's losses, and told when it fell.
    void ApplyCrewSkillLoss(CAirForce* group);
    // A patrol flight over at once: its losses, the origin's patrol range and the fleets' detection.
    // The caller lands the group and deletes it.
    void FinishPatrol(CAirForce* group);
    // A patrol organised at a base or a fleet flies at once: the organiser builds the group and
    // goes, the patrol ends, the group lands and goes.
    void FlyPatrol(std::unique_ptr<CAirOrganize> organiser);
    // The point panel's patrol of a base or a fleet: its mission dialog, then the flight on OK.
    void OrderPanelPatrol(CBasePoint* object);

private:
    CMainFrame& m_frame;
};
