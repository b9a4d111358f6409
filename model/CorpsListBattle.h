#pragma once
// One side of a land battle: a force with a working durability per slot and the values of the
// current round (morale, command, attack points, what share of the enemy is troops or vehicles,
// the hits each slot has taken). While a stack is a battle side, count 0 holds the units still
// fighting and count 1 those destroyed in the current round. A battle side is never saved.
#include <initializer_list>

#include "model/CorpsListPlus.h"

class CBase;

class CCorpsListBattle : public CCorpsListPlus {
    DECLARE_SERIAL(CCorpsListBattle)
public:
    // The developer trace channel of the land battle.
    static constexpr int kTraceChannel = 3;

    CCorpsListBattle() = default;
    ~CCorpsListBattle() override = default;
    CCorpsListBattle(const CCorpsListBattle&) = default;
    CCorpsListBattle& operator=(const CCorpsListBattle&) = default;

    // --- copying and filling
    // The force, the durabilities and the round values; the hit counters stay this list's own.
    CCorpsListBattle& Copy(const CCorpsListBattle& other);
    CCorpsListBattle& SetFromPlus(const CCorpsListPlus& force);
    // The ammunition keeps its value.
    CCorpsListBattle& SetFromList(const CCorpsList& list);

    // --- durability and defence
    void ResetDurability();
    // Every slot but the vehicles, kept to 10..90: no position makes a unit untouchable or helpless.
    // Vehicles keep their own durability.
    void AdjustDurability(int modifier);
    // From here on the durabilities hold defence factors.
    void DurabilityToDefence();
    // withoutServiceUnits leaves engineers and maintenance units out.
    int GetUnitDefence(bool withoutServiceUnits) const;
    int GetTankDefence() const;

    // --- shares of the enemy; k selects the enemy's counts (0, 1 or 2 for both)
    void SetTargetShares(const CCorpsList& enemy, int k);
    int ScaleByUnitShare(int v) const;
    int ScaleByTankShare(int v) const;

    // --- combat
    void BeginHitCount();
    // Spends this side's attack points on target, ten points a hit; airborneDouble makes the
    // target's airborne troops draw fire twice as often.
    void Attack(CCorpsListBattle& target, bool airborneDouble);
    // One hit on a random troop unit or vehicle of this list; 0 when it has none to hit.
    int HitUnits(bool airborneDouble);
    int HitTanks();
    // Keeps each slot's losses of the round within 70-130 % of what its hits should destroy.
    void LimitLosses();
    // The hits that Attack would score with the current points, for display.
    void CountHits();
    // On the start-of-battle copy: takes over the round's losses of side, whose count 1 empties.
    void AccumulateLosses(CCorpsListBattle& side);
    void LowerMorale();
    // Vehicles that are not amphibious may sink coming ashore; the sunk go into drowned.
    void ApplyLandingLosses(CCorpsList& drowned);

    // --- defence organisation (CorpsListBattleDefence.cpp), on a list made from the garrison
    // The units a defending garrison commits against an attacker of the given effective attack
    // points; modifier is the durability modifier without the fortification, turnDraw the
    // computer's turn draw. The committed units end as not-moved counts.
    void OrganizeDefence(int unitAttack, int tankAttack, CBase& base, int modifier, bool turnDraw, int attackerUnits);
    // Tops the slots of kind up from reference towards targetTotal; whether anything was added.
    bool AddUnitsOfKind(int targetTotal, int kind, const CCorpsList& reference);
    void CommitAll();
    // Engineers and maintenance units stay out.
    void CommitAllButService();

    // --- leave-behind (CorpsListBattleLeave.cpp), on a list made from the garrison with every
    // count 0: its counts become the units the Allies keep at base; the rest of the garrison may go.
    // The moved combat units stay, every defence unit, and with tanksStay every vehicle.
    void LeaveInitial(const CBase& base, bool tanksStay);
    // The moved combat units stay, and defence units up to tenths of the combat establishment.
    void LeaveInitialForMove(const CBase& base, int tenths);
    // Not-moved vehicles up to the tank establishment, type by type in order of completion.
    void LeaveTanks(const CBase& base, bool newestFirst);
    // Security, then attack units up to tenths of the combat establishment.
    void LeaveCombatUnits(const CBase& base, int tenths);
    // A fifth more of the kept combat units: security, then attack units; whether any were added.
    bool AddLeaveCombatUnits(const CBase& base);
    // The same from security, defence, then attack units; true too when the attack units have
    // none to spare.
    bool AddLeaveDefenceUnits(const CBase& base);
    // A fifth more of the kept vehicles, oldest types first; whether any were added.
    bool AddLeaveTanks(const CBase& base);
    // Up to the maintenance and the engineer establishment.
    void LeaveMaintenance(const CBase& base);
    void LeaveEngineers(const CBase& base);
    // Militia and paratroops all stay.
    void LeaveMilitiaAndAirborne(const CBase& base);

    // --- texts
    void FormatDurability(int slot, CString& text) const;
    void FormatMorale(CString& text) const;
    void FormatUnitAttack(CString& text) const;
    void FormatTankAttack(CString& text) const;
    void FormatUnitHits(CString& text) const;
    void FormatTankHits(CString& text) const;
    void FormatUnitShare(CString& text) const;
    void FormatTankShare(CString& text) const;
    // Appends the round's losses, two slots to a line.
    void FormatLosses(CString& text) const;
    void TraceList(int channel, int indent) const;

    int m_nDurability[kMaxSlots] = {}; // or the defence factor, after DurabilityToDefence
    int m_nMorale = 0;                 // 士気
    int m_nCommand = 0;                // 0-6 attack, 7-12 defence
    int m_nUnitAttack = 0;
    int m_nTankAttack = 0;
    int m_nAmmoPeriod = 0; // points a unit of ammunition pays for: 10, or 5 in the all-out attack
    int m_nUnitHitCount = 0;
    int m_nTankHitCount = 0;
    int m_nSide = 0;      // 0 Japan, 1 the Allies
    int m_nUnitShare = 0; // per cent of the enemy that is troops
    int m_nTankShare = 0; // per cent of the enemy that is vehicles
    int m_nHits[kMaxSlots] = {};
    int m_nStartCount[kMaxSlots] = {};

private:
    // One point of attack; false when the point could not be paid for and the attack ends.
    bool PayForPoint(int& sinceAmmo);
    // The slot a hit falls on: r walks the weights of the slots that qualify; -1 when r passes
    // them all.
    int PickSlot(int r, bool vehicles, bool airborneDouble) const;
    // A hit on the slot; destroys one unit unless the durability roll saves it.
    void HitSlot(int slot);
    // Kind's first slot of the garrison keeps its moved units and not-moved ones up to requirement.
    void LeaveServiceUnits(const CCorpsList& garrison, int kind, int requirement);
    // A fifth more of the kept combat units, from the garrison's first slot of each kind in turn;
    // with zeroSpareAdds a last kind with none to spare still counts as added.
    bool AddLeaveUnits(const CCorpsList& garrison, std::initializer_list<int> kinds, bool zeroSpareAdds);
};
