#pragma once
// An airborne drop's land side: with the target the player says whether land units join the drop
// (from a base next to the target or from a fleet near it) or the paratroops go alone, and after
// the drop the land battle opens on the target with the paratroops that landed and the units that
// joined them. The drop itself flies as an air mission, whose organiser and group the flow works on.
class CAirMissionFlow;
class CBasePoint;
class CMainFrame;

class CAirborneFlow {
public:
    CAirborneFlow(CMainFrame& frame, CAirMissionFlow& airMission);
    CAirborneFlow(const CAirborneFlow&) = delete;
    CAirborneFlow& operator=(const CAirborneFlow&) = delete;

    // The target chosen for an airborne drop (order 2): with places a land attack could come from,
    // "協同攻撃を行いますか？" and, on Yes, the joint attack organised (s_parts.airborneJointAttack);
    // without, "単独空挺作戦を行いますか？". The history's land-attack entry opens on the target
    // and true launches; false leaves the order pending (the picker cancelled: the target's mark
    // cleared).
    bool ChooseAirborneTarget(CBasePoint* target);
    // TurnStep::AirborneLanding: the land battle opens on the target with the paratroops that
    // landed and the units that joined them (a fleet's landing ships put theirs ashore); against
    // an Allied drop the player organises the defence first. A battle that cannot open sends the
    // landed troops home with the group.
    void AfterAirborneDrop();

private:
    CMainFrame& m_frame;
    CAirMissionFlow& m_airMission;
};
