#pragma once
// The sea battle between a Japanese and an Allied fleet, without its screen: the two battle lines,
// the rounds that close the range from 19 by one, the orders of each round (the player's through
// the target dialog, the Allies' planned), the salvoes spread over their targets, the hit rate of
// every fire with its causes written to the log, what a sinking changes in the game, and how the
// battle ends. The sea battle view shows what these rules decide and waits for the player between
// the steps; tests drive the rules directly.
#include "model/ShipArray.h"
#include "model/StringArrayPlus.h"
#include "naval/ShipTargetList.h"
#include "naval/WeaponList.h"

class CBasePointArray;
class CHistoryArray;
class CShipFireList;
class CSinarioHeader;
class CTF;
class CTechnology;

// What the battle reads and changes of the game.
struct SeaBattleWorld {
    CSinarioHeader* header = nullptr;
    const CTechnology* technology = nullptr;
    // The open entry, if any, gets the ship counts and the sunk ships.
    CHistoryArray* history = nullptr;
    // The game's ships: the lines are gathered from them, and a sunk ship leaves the game here.
    CShipArray* ships = nullptr;
    IShipRemover* remover = nullptr;
};

// The player's order for one Japanese weapon group: the target dialog over the group's fire list.
// True (OK) when the group fires as the list now says.
class ISeaBattleOrders {
public:
    virtual bool AskGroupOrder(CShipFireList& fire, const CShipArray& targets, int round, int range,
                               bool longRange) = 0;

protected:
    ~ISeaBattleOrders() = default;
};

class CSeaBattleRules {
public:
    static constexpr int kOpeningRange = 19;
    static constexpr int kEncounterRounds = 19;
    static constexpr int kLineSlots = 60;
    // The 61 cm torpedo: its calibre class, and the range it fires at without the long-range cut.
    static constexpr int kLongTorpedo = 25;
    static constexpr int kLongTorpedoCalibre = 4;
    static constexpr int kTorpedoFirst = 25;
    static constexpr int kTorpedoLast = 27;

    // What the continue button does next.
    enum Phase {
        kPhaseNone = 0,
        kPhaseJapaneseSalvo = 1,
        kPhaseAlliedSalvo = 2,
        kPhaseHitRate = 3,
        kPhaseAnnihilated = 4,
        kPhaseLastRound = 5,
    };
    // What a side's fire step did.
    enum class Fire {
        Announced,  // the panel shows the salvoes
        NoOrders,   // nothing ordered: the other side or the resolution follows at once
        NoExchange, // a night range without fire: the round ends
    };
    enum class RoundEnd { NextRound, Annihilated, LastRound };

    // The fire being resolved.
    struct CurrentFire {
        CShip* target = nullptr;
        int weapon = -1;
        int rounds = 0;
        int hitRate = 0;
        int hits = 0;
        int attackerSide = 0;
    };

    CSeaBattleRules() = default;
    CSeaBattleRules(const CSeaBattleRules&) = delete;
    CSeaBattleRules& operator=(const CSeaBattleRules&) = delete;

    // The inputs of the battle; the ship lines are gathered from the world's ships.
    void Begin(const SeaBattleWorld& world, CTF* japanese, CTF* allied, int battleType, int rounds, int day,
               int weather);
    void SetUpShipLines();
    // The ship-type tallies of both sides go into the open history entry once.
    void RecordShipCounts();

    // --- one round
    void OrderJapaneseFire(ISeaBattleOrders& player);
    void OrderAlliedFire();
    // By night the fleets exchange fire only at ranges 12, 8 and 1.
    bool IsFireExchanged() const;
    static bool IsFireExchangedAt(int range, bool day);
    Fire FireJapanese(CStringArrayPlus& panel);
    Fire FireAllied(CStringArrayPlus& panel);
    void ResetFireCursor() { m_TargetList.ResetCursor(); }
    // The next fire of the target list with its hit rate and hits; false when none is left.
    bool ResolveNextFire(CStringArrayPlus& log);
    // The hit rate of one fire at the target; every cause goes to the log. Resolving a long-range
    // 61 cm salvo spends the long torpedo for the rest of the battle.
    int ComputeHitRate(const CShip& target, int weapon, int rounds, CStringArrayPlus& log);
    // After the hit window of a fire of the weapon group: a sunk ship goes into the history,
    // leaves its line, the target list and the game.
    void AfterDamage(CShip* ship, int weapon);
    RoundEnd EndRound(CStringArrayPlus& panel);
    void AdvanceRound();
    // A new list of the forces that have no ship left (the caller owns it); null when both still
    // have ships.
    CBasePointArray* MakeAnnihilatedList() const;

    // --- state
    int GetRound() const { return m_nRound; }
    int GetRange() const { return m_nRange; }
    int GetRounds() const { return m_nRounds; }
    int GetBattleType() const { return m_nBattleType; }
    bool IsDay() const { return m_bDay != 0; }
    int GetWeather() const { return m_nWeather; }
    bool IsLongTorpedoUsed() const { return m_bLongTorpedoUsed != 0; }
    int GetPhase() const { return m_nPhase; }
    int GetDisplayWeapon() const { return m_nDisplayWeapon; }
    const CurrentFire& GetCurrentFire() const { return m_Current; }
    CTF* GetJapaneseForce() const { return m_pJapanese; }
    CTF* GetAlliedForce() const { return m_pAllied; }
    const CShipArray& GetShips(int side) const { return side == 0 ? m_JapaneseShips : m_AlliedShips; }
    const CShipArray& GetLine(int side) const { return side == 0 ? m_JapaneseLine : m_AlliedLine; }
    const CWeaponList& GetOrders(int side) const { return side == 0 ? m_JapaneseOrders : m_AlliedOrders; }
    const CShipTargetList& GetTargetList() const { return m_TargetList; }
    static int CountShips(const CShipArray& ships);

private:
    void TallyGroups(int side, CWeaponList& tally) const;
    bool StoreOrder(CShipFireList& fire, CWeaponList& orders);
    Fire Announce(int side, CStringArrayPlus& panel);

    SeaBattleWorld m_World;
    CTF* m_pJapanese = nullptr;
    CTF* m_pAllied = nullptr;
    int m_nBattleType = 0;
    int m_nRounds = kEncounterRounds;
    int m_bDay = 1;
    int m_nWeather = 0;
    int m_nRound = 1;
    int m_nRange = kOpeningRange;
    int m_bLongTorpedoUsed = 0;
    int m_nPhase = kPhaseNone;
    int m_nDisplayWeapon = 0;
    CShipArray m_JapaneseShips; // not owning
    CShipArray m_AlliedShips;
    CShipArray m_JapaneseLine; // 60 positions, null where empty
    CShipArray m_AlliedLine;
    CWeaponList m_JapaneseOrders;
    CWeaponList m_AlliedOrders;
    CShipTargetList m_TargetList;
    CurrentFire m_Current;
};
