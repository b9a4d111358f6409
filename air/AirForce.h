#pragma once
// One air group on its way: a strike, reconnaissance, airborne or counter-attack raid, a patrol, a
// transfer, or the interceptors that rise against a raid. An organiser builds it at launch; the
// main frame owns it from then on, flies it, hands it to the combat and raid screens, lands the
// survivors and deletes it. It carries the aircraft and their loads, the tallies of the fights and
// the rules that belong to the group itself. It is never saved.
#include <memory>

#include "air/AirMissionCodes.h"
#include "air/AirborneAttackPlan.h"
#include "air/ResponseLevel.h"
#include "model/AirList.h"
#include "model/AirListPlus.h"
#include "model/BasePointArray.h"
#include "model/LandingAirForce.h"
#include "model/LandingStrikeGroup.h"
#include "model/LineStepper.h"
#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/String.h"

class CBase;
class CBasePoint;
class CCarryList;
class CCorpsList;
class CShipArray;
class CSinarioHeader;
class CWeather;
struct LandingPlan;

// What a computer raid's target choice reads of the game beyond the group and the base: every
// ship (those at the base are picked out of it) and the scenario's limit of ships per attack.
struct RaidTargetWorld {
    const CShipArray& ships;
    const CSinarioHeader& header;
};

// The target-loss check's inputs for one group on its way to a target that is not a base.
struct TargetLossFacts {
    int mission = kAirMissionTransfer;
    int distanceKm = 0;
    int weather = 0;
    bool scouted = false;
    int averageSkill = 0;
};

class CAirForce : public CObject, public ILandingAirForce, public ILandingStrikeGroup {
    DECLARE_SERIAL(CAirForce)
public:
    // A group flies at most this many (type, load) slots.
    static constexpr int kGroupSlots = 4;
    // Cells of the main map's last column: US-mainland bases lie beyond it.
    static constexpr int kEastEdgeX = 799;
    // The target point of a flight to or from a US-mainland base.
    static constexpr CPoint kNoTargetPoint{-1, -1};
    // Which targets a computer raid on a base may choose.
    static constexpr int kTargetFactoryOnly = 0;
    static constexpr int kTargetShipsInPort = 1;
    static constexpr int kTargetFree = 2;
    // The marker frames of an Allied group follow the eight Japanese ones.
    static constexpr int kAlliedMarkerFrames = 8;

    CAirForce();
    ~CAirForce() override;
    CAirForce(const CAirForce&) = delete;
    CAirForce& operator=(const CAirForce&) = delete;

    // --- contents
    // counts[i] ready aircraft of list's slot i fly on loads[i].
    void AddAircraft(const CAirList& list, const int counts[CAirList::kMaxSlots],
                     const int loadouts[CAirList::kMaxSlots]);
    void SetGroup(const CAirListPlus& group);
    // Takes level (may be null) in place of the one held, which is deleted.
    void SetResponseLevel(CResponseLevel* level) { m_pResponseLevel.reset(level); }
    // Aircraft in formation and moved, over every slot of the group.
    int GetAircraftCount() const;
    // Into list's ready counts: the aircraft in formation and those driven off, one slot per type.
    void CollectSurvivors(CAirList& list) const override;
    int GetMissionCode() const override { return m_nMission; }
    // Where the survivors land: the target of a transfer, the source otherwise.
    CBasePoint* GetLandingPoint() const;
    bool IsStrategicBombing() const;

    // --- flight
    // Sets up the line of the current leg; returns the marker frame (the line's direction, 0
    // north clockwise, plus 8 for the Allies).
    int BeginFlightLeg();
    // One cell on; x is kNoPointCoord past the end.
    CPoint StepFlight();
    CPoint GetFlightPoint() const { return m_FlightLine.GetPoint(); }
    // On every arrival: true when a fighting mission has reached its target and now flies home
    // (the outbound flag is cleared); false when the mission ends here and the group lands.
    bool TurnForHome();

    // --- defence
    // The defender nearest the target, taken off the list; null when none is left.
    CBasePoint* TakeNearestDefender();
    CBasePoint* TakeNearestDefenderExceptTarget();
    // Owned from then on.
    void SetInterceptors(CAirForce* interceptors);
    // The caller lands and deletes them.
    CAirForce* TakeInterceptors();

    // --- texts of the raid screens
    // "%s%d発" and "命中" or "投下"; count -1: the slot's aircraft in formation.
    void FormatBombLoad(CString& text, int slot, int count, bool hit) const;
    int GetBombCount(int slot, int count) const;
    void GetAttackMethodName(int slot, CString& text) const;
    void FormatRaidKind(CString& text) const;
    void FormatMissionText(CString& text) const;

    // --- launch and return
    // A Japanese (or demilitarised) source base gives up the airborne troops and the cargo;
    // Allied groups carry theirs without charge.
    void TakeLoadFromSource();
    // For a target that is not a base: may set the target-lost flag, as the scenario allows.
    void CheckTargetLost(const CSinarioHeader& header, const CWeather& weather);
    // Percent chance of losing the target on the way, 0-100.
    static int CalcTargetLossRate(const TargetLossFacts& facts);
    // After the drop, or when an airborne group was wholly stopped: the troops' count 0 becomes
    // those landed and count 1 those flown back, by the transports through, shot down and repelled.
    void SettleAirborneTroops();
    // Interceptors coming down on an airfield too small for them are lost (seaplanes never);
    // whether any were.
    bool ForceLandShortOfAirfield(int airfieldScale);
    // Survivors of a group from a fleet come down on the fleet's ships with a usable flight deck,
    // in the order of ships (the document's array), each taking what its class accepts; the rest
    // are lost.
    void LandOnFleet(const CShipArray& ships);

    // --- a computer raid's own choice of attacks (AirForceRaidTarget.cpp)
    // The slot that attacks next: the bomber slot with the most aircraft in formation, else the
    // fighter slot; with a fixed target class only slots whose load carries a bomb. -1: none.
    int ChooseAttackSlot() const;
    // Sets the attack kind at the base (and for ships in port their category and count); false
    // when the slot finds nothing there to attack.
    bool ChooseBombingTarget(int slot, const CBase& base, const RaidTargetWorld& world);
    // Sets the attack kind when the slot can attack that kind at the base.
    bool TryAttackKind(int slot, int kind, const CBase& base, const RaidTargetWorld& world);
    // Sets the ship target category and the number of ships the slot spreads over; false when its
    // load cannot harm any of the ships.
    bool ChooseShipTarget(int slot, const CShipArray& ships, const CSinarioHeader& header);

    // --- what the landing-place choice reads
    int GetStrikeSide() const override { return m_nSide; }
    int GetStrikeMissionCode() const override { return m_nMission; }
    CBasePoint* GetStrikeOrigin() const override { return m_pSource; }
    CBasePointArray& GetLandingCandidates() override { return m_LandingCandidates; }

    int m_nTargetClass = kTargetShipsInPort;
    int m_nAttackKind = 0;
    int m_nShipTargetCategory = 0;
    int m_nShipCount = 0;
    std::unique_ptr<AirborneAttackPlan> m_pAttackPlan;
    // Slot 0: the unit type; count 0 the troops. After the drop count 0 holds those landed and
    // count 1 those flown back.
    std::unique_ptr<CCorpsList> m_pAirborneTroops;
    std::unique_ptr<LandingPlan> m_pLandingPlan;
    std::unique_ptr<CCarryList> m_pCargo;
    // Aircraft that broke down on launch; they stay at the source.
    CAirList m_Breakdowns;
    int m_bBombsHit = 0;
    int m_bTargetLost = 0;
    CBasePoint* m_pSource = nullptr; // not owned
    CBasePoint* m_pTarget = nullptr; // not owned
    int m_nMission = kAirMissionTransfer;
    int m_bOutbound = 1;
    CPoint m_ptTarget{0, 0};
    CAirListPlus m_Group{kGroupSlots};
    CLineStepper m_FlightLine;
    int m_nSide = 0;
    int m_bComputerOrganized = 0;
    // Bases and fleets that may intercept, the target's cell as the reference point.
    std::unique_ptr<CBasePointArray> m_pDefenders;
    // The interception limit of the defender now organising its interception; may be null.
    std::unique_ptr<CResponseLevel> m_pResponseLevel;
    std::unique_ptr<CAirForce> m_pInterceptors;
    // Where the group may land, as the document chose; its reference point is the source's cell.
    CBasePointArray m_LandingCandidates;

private:
    bool IsUsMainlandTarget() const;
    bool IsUsMainlandSource() const;
    CBasePoint* TakeDefenderAt(int index);
};
