// The computer's interceptors at a base: the fighters that rise against a raid.
#include <algorithm>
#include <iterator>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/ResponseLevel.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"

namespace {

// Fighters rise only from a field of this scale.
constexpr int kInterceptionAirfield = 60;
// Above every development order: the first search finds the newest model of a kind.
constexpr int kAboveNewestOrder = 500;
// The fighter kinds in the order they rise.
constexpr int kInterceptorKinds[] = {kAirKindLandFighter, kAirKindCarrierFighter, kAirKindTwinFighter};

} // namespace

bool CAirOrganizeBase::OrganizeComputerInterception() {
    const CBase* base = GetBase();
    if (!base || !m_pResponseLevel || base->GetAirfield() < kInterceptionAirfield) return false;
    const bool night = m_nMission == kAirMissionInterceptNight;
    int need = m_pResponseLevel->m_nMaximum;
    int typesUsed = 0;
    for (const int kind : kInterceptorKinds) {
        int below = kAboveNewestOrder;
        while (need > 0 && typesUsed < kMaxTypes) {
            const int slot = m_AirList.FindLowerOrderOfKind(kind, below);
            if (slot < 0) break;
            const CAir* type = m_AirList.GetAir(slot);
            below = type->m_nDevelopmentOrder;
            if (night && !type->m_bNightFlight) continue;
            const int n = std::min(m_AirList.GetCount(slot, CAirList::kNotMoved), need);
            if (n <= 0) continue;
            m_nAssigned[slot] = n;
            m_nLoadout[slot] = kMissionIntercept;
            need -= n;
            ++typesUsed;
        }
        if (need <= 0 || typesUsed >= kMaxTypes) break;
    }
    RecountAssigned();
    return m_nAssignedTotal != 0;
}
