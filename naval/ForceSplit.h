#pragma once
// The rules of splitting a task force or submarine force: its ships in one list, the new force's
// in the other; the player moves ships across one at a time, and the ships of the second list form
// a new force of the same kind that takes over the old force's place, route and orders. No ship
// changes its place before the split is made, so giving up leaves everything as it was. The old
// force can never be emptied: the split is made only while both lists hold a ship.
#include "model/ShipArray.h"
#include "platform/String.h"

class CBasePoint;
class CForce;
class CTamrelDoc;

class CForceSplit {
public:
    static constexpr int kOldForce = 0;
    static constexpr int kNewForce = 1;

    CForceSplit() = default;
    CForceSplit(const CForceSplit&) = delete;
    CForceSplit& operator=(const CForceSplit&) = delete;

    // The force's ships in class order; false for an object that is not a force.
    bool Open(CTamrelDoc& doc, CBasePoint* force);

    CForce* GetForce() const { return m_pForce; }
    bool IsSubmarineForce() const;
    const CShipArray& GetList(int list) const { return list == kOldForce ? m_left : m_right; }
    // Both lists hold at least one ship.
    bool CanFinish() const { return m_left.GetSize() > 0 && m_right.GetSize() > 0; }
    // Total steps, lowest battle speed, lowest cruise speed and lowest range of a list.
    void FormatTexts(int list, CString texts[4]) const;

    // The ship of the row goes to the other list at its class place; the row it takes there, or -1
    // for a row the list does not have.
    int MoveShip(int list, int row);

    // The new force, numbered and named, joins the game with the second list's ships; null (and no
    // change) while the split cannot be made.
    CForce* Finish(int number, const char* name);

private:
    CTamrelDoc* m_pDoc = nullptr;
    CForce* m_pForce = nullptr;
    CShipArray m_left;
    CShipArray m_right;
};
