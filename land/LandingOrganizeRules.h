#pragma once
// Landing troops and ammunition from a fleet on a base within reach, without the window: the
// fleet's ships that can carry cargo, one current at a time, with per ship an entry for each of its
// first two cargo slots (the later slots are never offered). It keeps each ship's cargo and the
// landing force as they would stand, the limits and refusals of the current ship's two rows, the
// take-all button and the OK state; on OK the caller takes either the force (which unloads the
// ships) or the plan (which leaves them alone). Any number of ships takes part.
#include <memory>
#include <vector>

#include "model/CarryList.h"
#include "model/CorpsListPlus.h"
#include "model/LandingPlan.h"

class CBase;
class CBasePoint;
class CShip;
class CShipArray;

class CLandingOrganizeRules {
public:
    static constexpr int kCargoRows = LandingPlan::kCargoRows;
    // A request for as much as the row allows.
    static constexpr int kMaximum = -1;
    // The most ammunition a force carries.
    static constexpr int kMaxAmmo = 9999999;
    // Refusals of the current ship's rows.
    static constexpr int kReasonNotForInvasion = 158; // "侵攻には参加不可": defence, engineer, maintenance, militia
    static constexpr int kReasonTooManyKinds = 200;   // "種類数オーバー": no slot in the force, or not ammunition

    // The ships of the fleet that may land cargo, in list order: those at the fleet that have a cargo
    // list, without tankers and auxiliary carriers.
    static void CollectShips(const CShipArray& all, const CBasePoint* fleet, CShipArray& out);

    // target: the base landed on; ships: those taking part (a ship without a cargo list is left
    // out); paratroops: the air mission's airborne units in a co-operative attack, else null. All
    // stay the caller's, must outlive the rules and change only when the force is taken.
    CLandingOrganizeRules(const CBase& target, const CShipArray& ships, const CCorpsList* paratroops = nullptr);

    int GetShipCount() const { return static_cast<int>(m_ships.size()); }
    CShip* GetShip(int index) const;
    // The first ship whose first cargo slot holds something, else the first ship; -1 without ships.
    int GetCurrent() const { return m_current; }
    void Select(int index);

    // The current ship's cargo slot holds something.
    bool HasRow(int row) const;
    int GetEntry(int ship, int row) const;
    // The current ship's refusal of the row, 0 when it may land (and for an empty slot).
    int GetReason(int row) const;
    bool IsRowEnabled(int row) const { return HasRow(row) && GetReason(row) == 0; }
    // The most the current ship's row may land, its own entry not counted.
    int GetLimit(int row);
    // Sets the current ship's entry from a request (kMaximum or more than the limit takes the limit;
    // below 0 gives 0) and returns the entry taken. A refused or empty row stays 0.
    int Apply(int row, int value);
    // Every entry cleared, then ship by ship in list order, row 0 before row 1, each ammunition
    // slot and each attack unit with room in the force lands what it can.
    void TakeAll();

    // Known after the first change: a new landing needs units and ammunition; joining a battle that
    // goes on, either.
    bool IsOkEnabled() const { return m_bOkEnabled; }
    // A land battle lasting several turns is going on at the target.
    bool JoinsBattle() const;
    // What a grey OK lacks, from what the ships hold in the two slots they land from (and the
    // battle's force or the paratroops): nothing (OK is enabled), units, ammunition or both aboard;
    // or, with enough aboard, the counts not yet given.
    enum class OkLack { None, UnitsAndAmmoAboard, UnitsAboard, AmmoAboard, Counts };
    OkLack GetOkLack() const;

    // The force as it would stand at the target: the battle's attacking force or the paratroops,
    // plus the entries.
    const CCorpsListPlus& GetForce() const { return m_force; }
    // The target's garrison, its ammunition unknown (-1).
    const CCorpsListPlus& GetGarrisonCopy() const { return m_garrison; }
    // The ship's cargo less the entries; an empty list for an index out of range.
    const CCarryList& GetCargoCopy(int ship) const;

    // OK: the entries go ashore as a new force (units as not moved), and the ships lose them. Once.
    std::unique_ptr<CCorpsListPlus> TakeLandingForce() const;
    // The ships and their entries for whoever lands them later; the ships keep their cargo.
    std::unique_ptr<LandingPlan> TakeLandingPlan() const;

private:
    struct ShipEntries {
        CShip* ship = nullptr;
        CCarryList cargo;
        LandingPlan::Entries entries{};
    };
    void SetUpForce();
    void Recompute();
    void UpdateReasons();
    void UpdateOk();
    int Capacity() const;
    // The limit of a row of a ship with the entries as they stand (its own already 0).
    int LimitOf(int ship, int row) const;

    const CBase& m_target;
    const CCorpsList* m_pParatroops;
    std::vector<ShipEntries> m_ships;
    CCorpsListPlus m_force;
    CCorpsListPlus m_garrison;
    int m_current = -1;
    int m_reasons[kCargoRows] = {};
    bool m_bOkEnabled = false;
};
