#pragma once
// An air mission being put together before it flies, from a base or from a task force: what both
// kinds share, and the operations through which the launch step treats them alike. Never saved.
#include <memory>

#include "air/AirborneAttackPlan.h"
#include "model/AirMissionTargets.h"
#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "model/LandingPlan.h"
#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/String.h"

class CAirListPlus;
class CBase;
class CBasePoint;
class CResponseLevel;
class CTF;
struct AirPlanningWorld;

class CAirOrganize : public CObject, public IAirMissionOrganiser {
    DECLARE_SERIAL(CAirOrganize)
public:
    // What the computer's organisation fixes about a bombing target.
    static constexpr int kTargetClassFactory = 0;
    static constexpr int kTargetClassShipsInPort = 1;
    static constexpr int kTargetClassFree = 2;
    // The most aircraft a patrol flies, and the most (type, loadout) groups a flying group has.
    static constexpr int kPatrolAircraft = 8;
    static constexpr int kMaxTypes = 4;

    CAirOrganize() = default;
    ~CAirOrganize() override;
    CAirOrganize(const CAirOrganize&) = delete;
    CAirOrganize& operator=(const CAirOrganize&) = delete;

    // "%dkm" of the range; "----km" for the interception missions, whose range means nothing.
    virtual void FormatRange(CString& text) const;
    // Adds the assigned aircraft with their loadout rows to group; nothing here.
    virtual void AddAssignedAir(CAirListPlus& group) const;
    CBasePoint* GetSource() const override { return m_pSource; }
    virtual void SetSource(CBasePoint* source) { m_pSource = source; }

    int GetMissionCode() const override { return m_nMission; }
    int GetRange() const override { return m_nRange; }
    // The item's landing check over a fresh group of the assigned aircraft.
    int CheckLanding(CBasePoint& item) const override;
    void FormatAssignedTotal(CString& text) const { text.Format("%d", m_nAssignedTotal); }

    // --- the computer's planning (traced while CFUSAAIROPERATION is on)
    // A Japanese fleet at sea, spotted and within range, in weather no worse than rough seas,
    // drawn at random; sets the distance (strength 0). Null when none is.
    CTF* FindTargetFleet(int range, const AirPlanningWorld& world);
    // Counts the target's carriers and tenders that can still fly aircraft and its ship steps;
    // allHeavy stays 1 while every ship has a deck armour of 16 or more.
    void SurveyTargetFleet(int& allHeavy, const AirPlanningWorld& world);
    // A Japanese base or fleet within range that is not yet scouted, drawn at random; null when
    // there is none.
    CBasePoint* PickReconTarget(int range, const AirPlanningWorld& world) const;
    // Whether bombing the base does any good: something there to hit, or enough bombs in the
    // group to hit it.
    bool CheckBombingWorth(const CAirListPlus& group, CBase& base, const AirPlanningWorld& world) const;
    // A Japanese base within range worth a bombing, drawn at random among the candidates; sets the
    // distance and the target strength. Null when none is.
    CBase* SearchBombingTarget(int range, const AirPlanningWorld& world);
    // False when the base is not worth the attackers: a garrison far too large for them with
    // nothing else there, or a field of engineers alone laid out as a decoy.
    bool CheckTargetNotDecoy(int attackers, const CBase& base, const AirPlanningWorld& world) const;
    // Whether the target's expected flak kills stay below half the attackers (strict) or 70 %.
    bool EstimateFlak(int attackers, bool strict, const AirPlanningWorld& world) const;

    CBasePoint* m_pSource = nullptr; // not owned
    int m_nRange = 0;                // km
    int m_nMission = 0;
    CResponseLevel* m_pResponseLevel = nullptr; // not owned: the raid's
    int m_nAssignedTotal = 0;
    CResponseLevel* m_pCounterLevel = nullptr; // not owned
    int m_nTargetClass = kTargetClassFree;
    int m_nDistance = 0;       // km to the computer's target
    int m_nTargetStrength = 0; // 1 strong, 0 weak
    int m_nTargetCarriers = 0;
    int m_nTargetSteps = 0;
    int m_nBombersAssigned = 0;
    CBasePoint* m_pTarget = nullptr; // not owned
    std::unique_ptr<AirborneAttackPlan> m_pAttackPlan;
    std::unique_ptr<CCorpsList> m_pAirborneTroops;
    std::unique_ptr<CCarryList> m_pCargo;
    // The landing ships of an airborne drop joined by a landing from a fleet; null otherwise.
    std::unique_ptr<LandingPlan> m_pLandingPlan;

protected:
    // Missions 5-8, whose size the raid's response level caps.
    static bool IsInterceptionMission(int mission);
};
