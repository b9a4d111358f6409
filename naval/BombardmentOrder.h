#pragma once
// What the bombardment order asks before a fleet shells a base: the usable guns of the fleet by
// calibre class (51 cm down to 12 cm), and the final distance of the approach. The bombardment
// starts at distance 19 and closes in to the final one; a gun fires only at the distance of its
// calibre class, so only 6 to 19 can be confirmed.
#include "platform/String.h"

class CBasePoint;
class CShipArray;

class CBombardmentOrder {
public:
    static constexpr int kGunRows = 14;
    static constexpr int kTopCalibre = 19;
    static constexpr int kNearest = 6;
    static constexpr int kFarthest = 19;
    // The field's request for the largest value; the approach then stops at the nearest.
    static constexpr int kMaximumRequest = -1;

    // Tallies the guns with uses left of the ships located at the fleet, out of all ships.
    void CountFleetGuns(const CShipArray& allShips, const CBasePoint* fleet);
    void CountGuns(const CShipArray& ships);
    // Row 0 is calibre class 19, row 13 class 6.
    int GetGunCount(int row) const;
    // "%d門" of the row.
    CString GetGunText(int row) const;

    // -1 gives 6, 20 or more gives 19, anything else stays. Returns the distance now held, which
    // the field shows.
    int SetDistance(int value);
    int GetDistance() const { return m_nDistance; }
    // Only a distance of 6 to 19 can be confirmed.
    bool IsOkEnabled() const { return m_bOkEnabled; }

private:
    int m_guns[kGunRows] = {};
    int m_nDistance = kNearest;
    bool m_bOkEnabled = true;
};
