#pragma once
// The rules of an air raid on a base, without a window: the base's anti-aircraft fire, the hit
// rate of an attack, its hits, and what land units, parked aircraft, the airfield, the factory,
// the fortification and ships in port lose; the strafing after a unit or airfield attack and the
// machine-gun fire of a ship in port. Every step writes the lines the raid screen shows into the
// log, and every random number comes from the source given, in the order the steps take them.
#include "air/RaidRates.h"
#include "model/AirListPlus.h"
#include "model/ShipArray.h"
#include "model/StringArrayPlus.h"

class CAir;
class CAirBombingInfo;
class CAirForce;
class CBase;
class CHistory;
class CShip;
class CSinarioHeader;
class IRandomSource;

// What an attack on a base goes for.
enum BaseAttackKind : int {
    kBaseAttackUnits = 0,         // 部隊
    kBaseAttackFactory = 1,       // 工場
    kBaseAttackAirfield = 2,      // 飛行場
    kBaseAttackFortification = 3, // 陣地
    kBaseAttackPort = 4,          // 港
};

class CBombingBaseRules {
public:
    // The airfield of a raided base never falls below this.
    static constexpr int kAirfieldFloor = 30;
    // Public order never falls below this through a raid.
    static constexpr int kPublicOrderFloor = 30;
    // A factory loss of this much unsettles a Japanese town.
    static constexpr int kUnrestLoss = 50;
    // The factory type of a US naval yard.
    static constexpr int kUsNavalYard = 9;

    CBombingBaseRules(CAirForce& group, CBase& base, CShipArray& shipsInPort, CSinarioHeader& header,
                      IRandomSource& random);
    CBombingBaseRules(const CBombingBaseRules&) = delete;
    CBombingBaseRules& operator=(const CBombingBaseRules&) = delete;

    // --- set by the caller before the raid
    RaidTechnology m_tech;
    // The weather code over the base.
    int m_nWeather = 0;
    // The open history entry's raid record; null when none is kept.
    CAirBombingInfo* m_pRecord = nullptr;
    // Every ship of the game: the docks of a Japanese base are looked up in it. Null: no dock
    // losses are looked for.
    const CShipArray* m_pAllShips = nullptr;

    // --- anti-aircraft fire
    // Counts the guns, pays their ammunition, works out the rate and rolls the fire on a copy of
    // the group (m_attack). Returns the guns that fired; 0 after "対空砲火なし".
    int BeginAntiAircraft();
    // The group takes the fire's survivors and tallies; the loss lines go to lines.
    void TakeFireResult(CStringArrayPlus& lines);

    // --- an attack by the group's slot
    // The hit rate in per cent. ship: the target in port (null for a land target), shipAircraft
    // the slot's aircraft on it. logOnly (factory attacks): only the bomb load is logged; 0.
    int ComputeHitRate(int slot, int attackKind, const CShip* ship, int shipAircraft, bool logOnly);
    int RollUnitHits(int shots, int rate);
    int RollAirfieldHits(int shots, int rate);
    int RollFactoryHits(int shots) const { return shots; }
    int RollFortificationHits(int shots, int rate);
    int RollShipHits(int shots, int rate);

    void ApplyUnitDamage(int bombType, int hits);
    void ApplyAirfieldDamage(int bombType, int hits);
    void ApplyFactoryDamage(int bombType, int hits);
    void ApplyFortificationDamage(int bombType, int hits);
    // Whether the strafing sound is due.
    bool StrafeUnits(int slot);
    bool StrafeParkedAircraft(int slot);

    // --- ships in port
    // Replaces targets with up to count ships of the kind and spreads the slot's aircraft over
    // them (aircraft, parallel); ships that get none are dropped.
    void PickShipTargets(int slot, int kind, int count, CShipArray& targets, CDWordArray& aircraft) const;
    // Machine guns of ship at the slot's aircraft on it (a fresh m_attack). Returns the guns that
    // fired, 0 after "なし".
    int ShipMachineGunFire(int slot, CShip& ship, int aircraft);
    // "ドック数減少により" and the docked ships the factory attack destroyed.
    void ReportDestroyedDocks();
    // After the damage window: a sunk ship raises the sinking counters, goes into the history
    // entry (when one is open) and leaves the ships in port; the caller removes it from the game.
    // Either way the slot's aircraft that attacked it leave for its repelled tally.
    void FinishShipAttack(int slot, CShip& ship, int aircraft, CHistory* history);

    // --- results
    CStringArrayPlus m_log;
    // The copy of the group the last fire was rolled on.
    CAirListPlus m_attack;
    int m_nAntiAirRate = 0;
    // Frames of the last fire's loss animation.
    int m_nFrames = 0;
    // Ships in dock that lost their dock in the last factory attack, and the ships of the US
    // building schedule it destroyed (taken from the schedule by the caller).
    CShipArray m_DestroyedDocks;
    int m_nScheduledShipsLost = 0;

private:
    // The strafing fire of slot's aircraft, the type and its guns logged (the first line by
    // countFormat: name, aircraft); -1 when the mission does not strafe.
    int StrafingFire(int slot, const char* countFormat);
    // One hit on the slot of m_attack: shot down, repelled or nothing; whether an aircraft left.
    bool TakeHit(int slot, int defence);
    int BaseSide() const;
    bool IsCoverTerrain() const;
    // "命中弾なし" or "%s%d発命中"; false when there was no hit.
    bool LogHits(int bombType, int hits);
    void StrikeGarrison(int strikes);
    // Returns the aircraft destroyed; closingLine writes the none line and "撃破！".
    int StrikeParkedAircraft(int strikes, bool closingLine);
    void LoseDocks(int oldScale, int newScale);

    CAirForce& m_group;
    CBase& m_base;
    CShipArray& m_ships;
    CSinarioHeader& m_header;
    IRandomSource& m_random;
};
