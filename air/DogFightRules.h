#pragma once
// The air-to-air combat over a raided target, without its screen: the firing order of the aircraft
// types of both groups, one type's whole turn of shots (target, catch, shoot-down or repel, and the
// target's return fire), the hand-back of a turn's losses to the groups and the result panel's
// lines. Every random number comes from the random source it is given, in a fixed order: per shot
// the target draw, the catch roll, and for a caught shot the fire roll and, against turret guns,
// the return-fire roll.
#include "model/AirListPlus.h"
#include "platform/Types.h"

class CAir;
class CAirForce;
class CSinarioHeader;
class CStringArrayPlus;
class IRandomSource;

class CDogFightRules {
public:
    // Which group shoots this turn.
    static constexpr int kStrikeGroupShoots = 0;
    static constexpr int kInterceptorsShoot = 1;
    // Colours of the result panel's lines.
    static constexpr COLORREF kNoLossColor = RGB(255, 255, 0);
    static constexpr COLORREF kHeadingColor = RGB(255, 255, 255);
    static constexpr COLORREF kJapaneseLineColor = RGB(160, 200, 240);
    static constexpr COLORREF kAlliedLineColor = RGB(240, 200, 0);

    // The groups and the source stay the caller's.
    CDogFightRules(CAirForce& strike, CAirForce& interceptors, const CSinarioHeader& header, IRandomSource& random);
    CDogFightRules(const CDogFightRules&) = delete;
    CDogFightRules& operator=(const CDogFightRules&) = delete;

    // High-altitude and strategic high-altitude raids are fought high up.
    static bool IsHighAltitudeMission(int mission);

    // The order list takes every unit of the strike group, then every unit of the interceptors;
    // each fighter gets its initiative (one draw per fighter while the scenario's swing is on).
    void BeginCombat();
    // The type whose turn it is, its entry used up; null when the combat is over.
    CAir* TakeNextShooter();
    // The current shooter's whole turn on working copies of both groups. 0 when the shooter has no
    // aircraft left or the other group has none (nothing drawn), else 1.
    int ResolveShooting();
    // The turn's working lists back into the groups: counts, and tallies added to theirs.
    void ApplyTurnResult();
    // The whole combat without a screen: every turn resolved and handed to the groups.
    void FightToTheEnd();
    // The result panel of the turn just resolved, each line in its colour; lines are appended.
    void WriteTurnResult(CStringArrayPlus& panel) const;

    // The four tables of a shot.
    static int GetCatchRate(int mobilityDifference);
    static int GetSkillCorrection(int skillDifference);
    static int GetShootDownRate(int firepowerDifference);
    // Added to the shoot-down rate: below the sum the aircraft is driven off.
    static int GetRepelRate(int firepowerDifference);

    CAir* GetShooter() const { return m_pShooter; }
    int GetShooterSide() const { return m_nShooterSide; }
    int GetShooterSlot() const { return m_nShooterSlot; }
    int GetShots() const { return m_nShots; }
    bool IsHighAltitude() const { return m_bHighAltitude; }
    const CAirListPlus& GetOrderList() const { return m_OrderList; }
    const CAirListPlus& GetShooterList() const { return m_ShooterList; }
    const CAirListPlus& GetTargetList() const { return m_TargetList; }

private:
    // One aircraft of the slot shot down or driven off by a roll against the firepower difference;
    // whether one was. A slot already empty stays at 0 and its tallies stay as they are.
    bool ApplyFire(CAirListPlus& list, int slot, int difference, int roll, int indent) const;

    CAirForce& m_Strike;
    CAirForce& m_Interceptors;
    const CSinarioHeader& m_Header;
    IRandomSource& m_Random;
    bool m_bHighAltitude = false;
    CAir* m_pShooter = nullptr;
    int m_nShooterSide = kStrikeGroupShoots;
    int m_nShooterSlot = -1;
    int m_nShots = 0;
    CAirListPlus m_OrderList;
    CAirListPlus m_ShooterList;
    CAirListPlus m_TargetList;
};
