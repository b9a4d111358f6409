#pragma once
// One land battle without its screen: the two sides and what the battle remembers from round to
// round, the commands each side may take and the attack points they give, the computer's own
// choices, and the five endings that hand the survivors back, settle the base and close the
// history entry. The screen shows what this holds, collects the player's commands and posts the
// end with the owner-changed flag an ending returns.
#include "model/CorpsListBattle.h"
#include "model/LandBattleCommandAvailability.h"
#include "model/LandBattleCommands.h"
#include "platform/String.h"

class CBase;
class CObject;
class CBasePoint;
class CBasePointArray;
class CCorpsList;
class CHistoryArray;
class CLandBattleInfo;
class CSinarioHeader;
class CTF;
class CTFArray;
class CWeather;
class IBaseOwnerServices;

// What the player decides when units must leave a battle: where to, and what goes there. The
// screen answers with the base picker and the retreat dialogs; tests answer from a script.
class ILandBattleRetreat {
public:
    // The base picker in its retreat mode over choices (bases and fleets); null when cancelled.
    virtual CBasePoint* PickDestination(const CString& title, const CBasePointArray& choices, bool cancelAllowed) = 0;
    // The overland retreat to destination of up to units (their not-moved counts) with the
    // ammunition and fuel that go along. True for OK, chosen then holding the units that march.
    virtual bool ChooseOverland(CBase& battleBase, CBase& destination, const CCorpsList& units, int ammunition,
                                int fuel, CCorpsList& chosen) = 0;
    // Boarding the fleet's ships with up to units and their ammunition; on OK the answer loads the
    // ships itself. Whatever is not loaded is lost.
    virtual bool BoardFleet(CBase& battleBase, CTF& fleet, const CCorpsListPlus& units) = 0;

protected:
    ~ILandBattleRetreat() = default;
};

// What the battle reads and changes beyond its base and its two sides.
struct LandBattleWorld {
    CSinarioHeader* header = nullptr;      // the weapon flags, the turn draw, the turn, the battle area
    const CWeather* weather = nullptr;
    CHistoryArray* history = nullptr;      // null: nothing recorded
    CTFArray* fleets = nullptr;            // null: no fleet to retreat to
    CBasePoint* firstCountry = nullptr;    // the battle area falls back to it when its base is taken
    IBaseOwnerServices* owner = nullptr;   // what a change of owner reaches; without it no base changes hands
    ILandBattleRetreat* retreat = nullptr; // null: every retreat that needs the player surrenders
};

class CLandBattleRules : public ILandBattleCommandAvailability {
public:
    // Trace channels: the computer's thinking, the continuation.
    static constexpr int kThinkingChannel = 7;
    static constexpr int kContinueChannel = 8;

    CLandBattleRules() = default;
    CLandBattleRules(const CLandBattleRules&) = delete;
    CLandBattleRules& operator=(const CLandBattleRules&) = delete;

    void SetWorld(const LandBattleWorld& world) { m_world = world; }
    const LandBattleWorld& GetWorld() const { return m_world; }

    // --- commands (LandBattleCommands.cpp)
    // Fills the availability of the 13 commands: 0 or the refusal code.
    void UpdateAvailability();
    int GetAvailability(int command) const;
    // What the command pop-up asks: the same as GetAvailability.
    int GetCommandRefusal(int command) const override { return GetAvailability(command); }
    const int* GetAvailabilityArray() const { return m_nAvailability; }
    // The help line's text for a command: its help text when available, else its refusal.
    int GetHelpText(int command) const;
    // Attack points and ammunition period of each side for exchange (LandBattleExchange).
    void SetAttackerFire(int exchange);
    void SetDefenderFire(int exchange);
    bool IsAttackByJapan() const;

    // --- the course of the battle (LandBattleCourse.cpp)
    // The sides from what the battle was given: the attacking force, the player's defence force
    // for a Japanese base and the paratroops, each null when none and none kept. The force leaves
    // its source base, the defence its garrison; vehicles lost coming ashore go into drowned.
    void SetUpSides(const CCorpsListPlus* force, const CCorpsListPlus* defence, const CCorpsList* airborne,
                    CCorpsList& drowned);
    // After the opening: tells of the drowned, then announces the first round, or the defenders
    // retreat at once when none stand. -1 while the battle goes on, else the owner-changed flag.
    int BeginBattle(const CCorpsList& drowned);
    void AnnounceRound() const;
    // The player's command from the pop-up. True when the defenders' durability was worked out
    // anew (a counterattack or riposte gives up the fortification, leaving one takes it back).
    bool SetPlayerCommand(int command);
    // The computer's command for the round, chosen when the player starts it.
    void ChooseComputerCommand();
    // The round's bookkeeping, the first exchange's points and the shares.
    void StartRound();
    // Each side's shares describe the other, both counts.
    void UpdateShares();
    // The end of a round: -1 while the battle goes on (the next round announced), else the
    // owner-changed flag of the ending it took.
    int EndRound();

    // --- a round's fire and its morale (LandBattleRound.cpp)
    // The exchange of fire: the defender first, then the attacker; only the defender's fire finds
    // paratroops twice as often, when airborneDouble.
    void Exchange(bool airborneDouble);
    // What the round cost each side, as the results show it: the loss in per cent ("%d%%") and
    // the message of the morale it cost.
    struct RoundMorale {
        CString attackerLoss;
        CString attackerMessage;
        CString defenderLoss;
        CString defenderMessage;
    };
    // Lowers the morale of both sides for the round's losses and supplies; the sides' moved
    // counts hold the round's destroyed, the round-start copies their strength before it.
    void ApplyRoundMorale(const CCorpsListBattle& attackerAtStart, const CCorpsListBattle& defenderAtStart,
                          RoundMorale& texts);

    // --- the computer's choices (LandBattleTactics.cpp)
    // The Allied garrison's committed defence at set-up; the committed units leave the garrison.
    void CheckDefenderFormation();
    // The Allied defender's command against a Japanese attack; the attacker's command is known.
    void ThinkDefenceCommand();
    // The Allied attacker's command.
    void ThinkAttackCommand();
    bool CheckWithdrawal();

    // --- endings (LandBattleEndings.cpp); each returns 1 when the base changed owner, else 0.
    // Without its base (taken out of the game meanwhile) an ending only closes the history entry.
    void RecordLosses();
    int EndByWithdrawal();
    int EndByRetreat();
    int EndByAttackerLoss();
    int EndByDefenderLoss();
    int ContinueNextTurn();
    void CaptureBase(int side);
    // An object taken out of the game while the battle runs: the battle lets go of it. Without
    // its source a Japanese attacker withdraws as an attack from nowhere does; an Allied one has
    // nowhere to go back to.
    void ForgetObject(const CObject* object);

    // --- the battle, as the screen sets it up
    CBasePoint* m_pSource = nullptr; // a base, a fleet, or null; not owned
    CBase* m_pTarget = nullptr;      // not owned
    CCorpsListBattle m_Attacker;
    CCorpsListBattle m_Defender;
    CCorpsListBattle m_AttackerStart; // their moved counts collect the losses of all rounds
    CCorpsListBattle m_DefenderStart;
    int m_nRound = 1;
    int m_bAirborneAssault = 0;
    int m_bAllOutAttackUsed = 0;
    int m_bCounterattackUsed = 0;
    int m_nLastDefenceCommand = LandBattleCommand::NormalDefence;
    int m_bAirbornePresent = 0;           // paratroops joined an attacking force
    int m_nModifierWithFortification = 0; // of the defenders' durability
    int m_nModifierWithoutFortification = 0;
    int m_nFortificationRatio = 0;
    // Rounds a turn; the fifth would start the next turn.
    static constexpr int kRoundsPerTurn = 4;

private:
    // The anti-tank flags of a side: the Allied bazooka (Pacific only), the two shaped charges.
    struct AntiTankFlags {
        int bazooka = 0;
        int infantryCharge = 0;
        int tankCharge = 0;
    };
    AntiTankFlags FlagsOf(int side) const;
    int AntiTankPower(const CCorpsListPlus& side, int k, int sideCode) const;
    int AntiTankPowerWithAmmo(const CCorpsListPlus& side, int k, int sideCode) const;
    int AntiTankPowerByRound(const CCorpsListPlus& side, int k, int sideCode) const;
    bool TurnDraw() const;
    int CurrentWeather() const;

    // The defenders' durability worked out anew with the modifier.
    void RecomputeDefence(int modifier);
    // Takes the round's destroyed into the start copy and closes the side up, durabilities along.
    static void SettleLosses(CCorpsListBattle& side, CCorpsListBattle& start);
    bool PlayerIsAttacker() const { return IsAttackByJapan(); }

    // Endings' helpers (LandBattleEndings.cpp).
    CLandBattleInfo* OpenRecord() const;
    int EndWithoutBase() const;
    void CloseRecord() const;
    void SettleDefenderMorale() const;
    void ReturnDefenders(bool withAmmunition) const;
    void WithdrawWithoutSource();
    void RetreatFromJapaneseBase();
    void RetreatFromAlliedBase();
    // The Japanese fleets within 3 cells of the target; fairWeather keeps those under cloud at worst.
    void CollectNearbyFleets(bool fairWeather, bool atSeaOnly, CBasePointArray& out) const;

    LandBattleWorld m_world;
    int m_nAvailability[LandBattleCommand::Count] = {};
};
