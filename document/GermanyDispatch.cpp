#include "document/GermanyDispatch.h"

#include "document/TamrelDoc.h"

namespace {

// The country of the submarine dispatch to Germany.
constexpr int kGermanyCountryIndex = 7;

} // namespace

void EndGermanyDispatch(CTamrelDoc& doc) {
    doc.m_SinarioHeader.m_aUboatList.RemoveAll();
    CCountry* germany = doc.m_CountryArray.GetAtOrNull(kGermanyCountryIndex);
    // Without the country no force can lie there; a null port would be every force at sea.
    if (!germany) return;
    for (int i = 0; i < doc.m_SFArray.GetSize(); ++i) {
        CSF* force = doc.m_SFArray.GetAtOrNull(i);
        if (!force || force->m_pPortBase != germany) continue;
        if (force->m_nMissionState == kMissionOutbound) {
            CShipArray ships;
            doc.m_ShipArray.CollectShipsAt(force, &ships);
            doc.RemoveShips(ships);
            doc.RemoveForce(force);
            --i;
        } else if (force->m_nMissionState == kMissionAction) {
            force->m_nMissionState = kMissionReturn;
            force->m_nMissionTurns = 1;
        }
    }
}
