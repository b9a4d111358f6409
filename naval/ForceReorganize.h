#pragma once
// The rules of the reorganisation of the forces lying in one port: every task force (or every
// submarine force) in the port and the port's own ships each form a group; the player moves ships
// between the current force and everything else, one at a time or all out at once, switches the
// current force, and OK makes the groups the forces: each force takes the ships of its group, a
// force left without ships leaves the game, and the rest lie at the base.
//
// A single ship moved in or out takes its new place at once, so the maps and lists the player
// looks at follow it. Cancel puts every ship back where it lay when the dialog opened: the game is
// then as it was before.
#include <memory>
#include <vector>

#include "model/BasePointArray.h"
#include "model/ShipArray.h"
#include "platform/String.h"

class CBasePoint;
class CTamrelDoc;

class CForceReorganize {
public:
    // Composition limits of a force.
    static constexpr int kMaxFlightDeckShips = 6;
    static constexpr int kMaxLargeShips = 20;
    static constexpr int kMaxSmallShips = 20;
    static constexpr int kMaxSubmarines = 10;
    static constexpr int kMaxMerchantShips = 20;
    // Refusal codes of a ship that may not join the current force.
    static constexpr int kRefusedLarge = 80;
    static constexpr int kRefusedSmall = 81;
    static constexpr int kRefusedMerchant = 82;
    static constexpr int kRefusedSubmarine = 83;
    static constexpr int kRefusedFlightDeck = 84;
    static constexpr int kRefusedSubmarineInFleet = 85;
    static constexpr int kRefusedSurfaceInSubForce = 86;

    CForceReorganize() = default;
    CForceReorganize(const CForceReorganize&) = delete;
    CForceReorganize& operator=(const CForceReorganize&) = delete;

    // Gathers the forces of the force's kind in its port and the groups; false (and nothing
    // gathered) for a force that is not a task force or submarine force lying in port.
    bool Open(CTamrelDoc& doc, CBasePoint* force);

    // --- what the dialog shows
    CBasePoint* GetPortBase() const { return m_pPortBase; }
    const CBasePointArray& GetForces() const { return m_forces; }
    int GetCurrent() const { return m_nCurrent; }
    CBasePoint* GetCurrentForce() const { return m_forces.GetAtOrNull(m_nCurrent); }
    bool IsSubmarineForce() const { return m_bSubmarine; }
    const CShipArray& GetLeft() const { return m_left; }
    const CShipArray& GetRight() const { return m_right; }
    // The refusal code of a row of the right list, 0 when the ship may join.
    int GetRefusal(int rightRow) const;
    // Current force: total steps, lowest battle speed, lowest cruise speed, lowest range.
    void FormatCurrentTexts(CString texts[4]) const;
    void FormatRightSteps(CString& text) const;

    // --- the player's moves
    // Another force becomes current; the moves made so far stay in the groups.
    void SetCurrent(int index);
    // A ship of the current force goes to the base's group and lies at the port.
    void MoveOut(int leftRow);
    // A ship of the right list joins the current force; false for a refused ship or a bad row.
    bool MoveIn(int rightRow);
    // Every ship of the current force goes to the base's group; their places change only at OK.
    void MoveAllOut();

    // --- the end
    // Every force takes its group's ships; forces left empty are removed; the base's group lies
    // at the port.
    void Commit();
    // Every ship lies where it lay when the dialog opened; no force is removed.
    void Cancel();

private:
    CShipArray& BaseGroup() { return *m_groups.back(); }
    void Rebuild();
    void UpdateRefusals();
    int RefusalFor(const CShip& ship, int flightDecks, const int groups[4]) const;

    CTamrelDoc* m_pDoc = nullptr;
    CBasePoint* m_pPortBase = nullptr;
    bool m_bSubmarine = false;
    CBasePointArray m_forces;
    // One per force, then the base's own ships last; they point at ships without owning them.
    std::vector<std::unique_ptr<CShipArray>> m_groups;
    int m_nCurrent = 0;
    CShipArray m_left;
    CShipArray m_right;
    std::vector<int> m_refusals;
    // Where every ship of every group lay at opening.
    std::vector<std::pair<CShip*, CBasePoint*>> m_openingPlaces;
};
