#pragma once
// The rules of an air raid on a fleet at sea, without a window: the fleet's high-angle guns at the
// approaching group, the machine guns of each target ship at its attackers, the hit rate of the
// bombs or torpedoes and their hits, and the bookkeeping when a ship sinks. Every step writes the
// lines the raid screen shows into the log; every random number comes from the source given, in
// the order the steps take them.
#include "air/RaidRates.h"
#include "model/AirListPlus.h"
#include "model/ShipArray.h"
#include "model/StringArrayPlus.h"

class CAir;
class CAirBombingInfo;
class CAirForce;
class CBasePoint;
class CHistory;
class CShip;
class CSinarioHeader;
class IRandomSource;

// Whether the raid goes on to another attack.
enum class FleetRaidNext { Attack, FleetDestroyed, NoArmedAircraft };

class CBombingForceRules {
public:
    // The transport type whose loss a lost convoy is remembered by.
    static constexpr int kTransportType = 25;

    // fleetShips: every ship at the group's target point; fleetSide 0 Japan or 1 the Allies.
    CBombingForceRules(CAirForce& group, const CShipArray& fleetShips, int fleetSide, CSinarioHeader& header,
                       IRandomSource& random);
    CBombingForceRules(const CBombingForceRules&) = delete;
    CBombingForceRules& operator=(const CBombingForceRules&) = delete;

    // --- set by the caller before the raid
    RaidTechnology m_tech;
    // The weather code at the target point.
    int m_nWeather = 0;
    // The open history entry and its raid record; null when none is kept.
    CHistory* m_pHistory = nullptr;
    CAirBombingInfo* m_pRecord = nullptr;
    // The raided force, for the lost-convoy record; may be null.
    CBasePoint* m_pFleet = nullptr;

    // --- the raid
    // Large ships, then merchant hulls, then small ships, each largest first; submarines stay out.
    // A raid record without ship counts takes the fleet's, on the fleet owner's side.
    void BuildTargetList();
    // Counts the guns and works out the rate; 0 after "対空砲火なし".
    int BeginAntiAircraft();
    // Rolls the fire on a fresh copy of the group (m_attack).
    void RollAntiAircraft();
    // After the animation: the group takes the losses. False when no aircraft is left.
    bool FinishAntiAircraft();

    // Before each attack: "爆撃終了" when no target ship or no armed aircraft is left; a fleet
    // with no ship left is no longer the group's target.
    FleetRaidNext CheckNextAttack();
    // The unit's targets: up to count ships of the kind (a ship-kind code of CShipArray), the
    // slot's ready aircraft spread over them; ships that get none are dropped.
    void AssignTargets(int slot, int kind, int count);
    // The ship leaves the unit's targets, with its aircraft entry.
    void DropTarget(const CShip& ship);

    // Logs the ship and the attackers; true when its machine guns fire at them (torpedo and dive
    // attacks by day), else the line why not.
    bool AnnounceTarget(int slot, const CShip& ship, int aircraft);
    // Machine guns of the ship at the slot's aircraft on it, rolled on a fresh m_attack. Returns
    // the guns that fire, 0 after "なし".
    int ShipMachineGunFire(int slot, const CShip& ship, int aircraft);
    // After the animation: the ship spends its machine-gun uses, the group takes the losses and the
    // aircraft on this ship fall by them.
    void TakeMachineGunResult(int slot, CShip& ship, int& aircraft);
    // The hit rate in per cent of the slot's aircraft on the ship; logs the bomb load first.
    int ComputeHitRate(int slot, const CShip& ship, int aircraft);
    int RollShipHits(int bombs, int rate);
    // After the damage window: a sunk ship is recorded and leaves the lists; either way it leaves
    // the unit's targets and the aircraft that attacked it leave the slot for its repelled tally.
    void FinishShipAttack(int slot, CShip& ship, int aircraft);

    // --- state and results
    CStringArrayPlus m_log;
    CShipArray m_Targets;
    // The screen's places: a sunk ship's entry becomes null.
    CShipArray m_Display;
    // The current unit's target ships and its aircraft on each (parallel).
    CShipArray m_UnitTargets;
    CDWordArray m_UnitAircraft;
    CAirListPlus m_attack;
    int m_nGuns = 0;
    int m_nAntiAirRate = 0;
    int m_nFrames = 0;

private:
    bool IsTraced() const;
    void Trace(const CString& text) const;
    // Rolls one hit's outcome on the slot of m_attack; whether an aircraft was lost.
    bool ResolveHit(int slot, const CAir& type, bool machineGun);

    CAirForce& m_group;
    const CShipArray& m_fleetShips;
    int m_nFleetSide;
    CSinarioHeader& m_header;
    IRandomSource& m_random;
    int m_nMachineGuns = 0;
};
