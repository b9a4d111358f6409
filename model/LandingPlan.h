#pragma once
// A landing force's unloading plan: the ships in the order they were listed (the plan does not own
// them) and, for each ship, the amounts of its first two cargo slots that go ashore. Any number of
// ships takes part; a ship without entries unloads nothing.
#include <array>
#include <vector>

#include "model/ShipArray.h"

class CCorpsListPlus;

struct LandingPlan {
    static constexpr int kCargoRows = 2;
    using Entries = std::array<int, kCargoRows>;

    CShipArray m_Ships;
    // One per ship of m_Ships, same index.
    std::vector<Entries> m_Entries;

    // The entry of a ship's row; 0 outside the plan.
    int GetEntry(int ship, int row) const;

    // Puts the plan ashore: for each ship with a cargo list and each row with a non-zero entry, a
    // land-weapon slot adds the entry to the not-moved units of its type in force, an ammunition
    // slot to the force's ammunition, and the ship's slot loses it; other materials stay aboard.
    // Units whose type finds no free slot in force stay aboard. Each ship's cargo list then closes
    // up. The ships lose the landed cargo here.
    void Unload(CCorpsListPlus& force) const;
};
