#pragma once
// The texts the land battle screen shows, formatted from the game's objects: a side's unit table
// with its ammunition and morale, and the base's circumstances. The screen renews a side's table
// after every round and after a change of the defence command.
#include "model/CorpsList.h"
#include "platform/String.h"

class CBase;
class CBasePoint;
class CCorpsListBattle;
class CWeather;

class CLandBattleTableTexts {
public:
    static constexpr int kRows = CCorpsList::kMaxSlots;

    // antiTankFlags: the three extra anti-tank flags of CCorps::GetAntiTankFire that the side
    // uses (the bazooka for the Allies in the Pacific, the shaped charges for Japan). An empty slot
    // leaves its row empty.
    void Format(const CCorpsListBattle& side, int bazooka, int infantryCharge, int tankCharge);

    CString m_name[kRows];
    CString m_antiPersonnel[kRows];
    CString m_antiTank[kRows];
    CString m_durability[kRows];
    CString m_count[kRows];
    CString m_ammunition;
    CString m_morale;
};

class CLandBattleCircumstanceTexts {
public:
    // source: where the attack comes from (a neighbour base, a fleet, or null). ratio: the
    // fortification ratio in tenths.
    void Format(CBase& base, CBasePoint* source, const CWeather& weather, int ratio);
    // The defenders' durability modifier: without the fortification part while the defence
    // command is a counterattack or a riposte.
    void FormatModifier(int defenceCommand, int withFortification, int withoutFortification);

    CString m_baseName;
    CString m_sourceName;
    CString m_fortificationRatio;
    CString m_modifier;
    CString m_approach;
    CString m_weather;
    CString m_terrain;
    CString m_fortificationScale;
};
