/*
 * Moves the planned amounts from the ships' cargo into a landing force, each row leaving its ship
 * only after the force has taken it.
 */
#include "model/LandingPlan.h"

#include "model/CarryList.h"
#include "model/CorpsListPlus.h"
#include "model/Materials.h"
#include "model/Ship.h"

int LandingPlan::GetEntry(int ship, int row) const {
    if (ship < 0 || ship >= static_cast<int>(m_Entries.size()) || row < 0 || row >= kCargoRows) return 0;
    return m_Entries[static_cast<size_t>(ship)][static_cast<size_t>(row)];
}

void LandingPlan::Unload(CCorpsListPlus& force) const {
    // Stops at the shorter of the two lists, so a ship without entries is left alone.
    for (int i = 0; i < m_Ships.GetSize() && i < static_cast<int>(m_Entries.size()); ++i) {
        CShip* ship = m_Ships.GetAtOrNull(i);
        if (!ship || !ship->m_pCargo) continue;
        CCarryList& cargo = *ship->m_pCargo;
        for (int row = 0; row < kCargoRows; ++row) {
            const int entry = GetEntry(i, row);
            if (entry == 0) continue;
            if (CCorps* type = cargo.GetCorps(row)) {
                // Units whose type finds no slot in the force stay aboard rather than vanish.
                const int slot = force.FindOrAdd(type);
                if (slot < 0) continue;
                force.AddCount(slot, CCorpsList::kNotMoved, entry);
            } else if (cargo.GetMaterial(row) == kMaterialAmmunition) {
                force.AddAmmo(entry);
            } else {
                continue;
            }
            cargo.SubtractAmount(row, CCarryList::kNotMoved, entry);
        }
        // Closing up waits until both rows are done: earlier, a emptied first row could shift the
        // second, and its entry would meet the wrong cargo.
        cargo.Compact();
    }
}
