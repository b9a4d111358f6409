#pragma once
// The ships offered when a new task force or submarine force is formed at a base, the ones the
// player has chosen, and why the others may not join: a ship that moved this turn or has no fuel
// never may; the rest are held to the composition limits of the kind of force (20 large ships,
// 20 small ships, 20 merchant ships, 10 submarines, 6 flight decks, and no mixing of submarines
// with surface ships). The ship selection dialog shows this state; it changes no ship.
#include <memory>
#include <vector>

#include "model/ShipArray.h"

class CBasePoint;
class CClassArray;

// Refusal codes of the ship choice (texts in the refusal table).
constexpr int kRefuseLargeShipLimit = 80;
constexpr int kRefuseSmallShipLimit = 81;
constexpr int kRefuseMerchantLimit = 82;
constexpr int kRefuseSubmarineLimit = 83;
constexpr int kRefuseFlightDeckLimit = 84;
constexpr int kRefuseSubmarineInFleet = 85;
constexpr int kRefuseSurfaceShipInSubForce = 86;
constexpr int kRefuseShipMoved = 87;
constexpr int kRefuseShipWithoutFuel = 88;

// The code of one ship against the ships already chosen for a force of the kind (1 task force,
// 0 submarine force); 0 when it may join. A chosen ship is never refused for the limits it is
// counted in.
int GetShipChoiceRefusal(const CShip& ship, bool chosen, int kind, const CShipArray& chosenShips);

class CForceShipSelection {
public:
    CForceShipSelection();
    ~CForceShipSelection();
    CForceShipSelection(const CForceShipSelection&) = delete;
    CForceShipSelection& operator=(const CForceShipSelection&) = delete;

    // The Japanese ships afloat at the base or in a force in its port, in class order: only
    // submarines for a submarine force, none for a task force. Nothing is chosen.
    void Collect(const CShipArray& ships, const CBasePoint* base, int kind, const CClassArray& classes);
    // The ships of an organiser handed back are chosen again, in their order.
    void ChooseAgain(const CShipArray& ships);

    int GetKind() const { return m_nKind; }
    int GetCount() const { return m_candidates.GetSize(); }
    // Null for an index outside the candidates.
    CShip* GetShip(int index) const { return m_candidates.GetAtOrNull(index); }
    bool IsChosen(int index) const;
    int GetRefusal(int index) const;
    bool AnyChosen() const { return m_pChosen && m_pChosen->GetSize() > 0; }
    // The chosen ships in the order they were chosen.
    const CShipArray& GetChosen() const { return *m_pChosen; }

    // A ship without a refusal code joins or leaves the chosen ships and the codes are counted
    // again; false, with nothing changed, for a refused ship or an index outside the list.
    bool Toggle(int index);
    // Counts every code again; the rows whose code changed.
    std::vector<int> Recount();
    // The chosen ships go to the caller (the array points at the ships, it does not own them); the
    // selection is left with none chosen.
    std::unique_ptr<CShipArray> TakeChosen();

private:
    int m_nKind = 1;
    CShipArray m_candidates; // points at the document's ships
    std::vector<int> m_chosen;
    std::vector<int> m_codes;
    std::unique_ptr<CShipArray> m_pChosen;
};
