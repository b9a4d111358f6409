#pragma once
// A landing force's unloading plan handed on with a combined attack: the ships in the order they
// were listed (the plan does not own them) and, for each ship, the amounts of its two cargo rows
// that go ashore (ship-major: ship 0 row 0, ship 0 row 1, ship 1 row 0, ...).
#include "model/ShipArray.h"

struct LandingPlan {
    static constexpr int kMaxShips = 60;
    static constexpr int kCargoRows = 2;

    CShipArray m_Ships;
    int m_nEntries[kMaxShips][kCargoRows] = {};
};
