#include "app/PlayPatrols.h"

#include "document/PhaseStepRules.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"

namespace {

// A type flies patrols when it has a reconnaissance loadout.
bool CanPatrol(const CAir& type) { return type.GetMission(kMissionRecon).m_nMobility != 0; }

// The base's type with the most aircraft not yet moved that can patrol from it today; null when none.
CAir* ChoosePatrolType(const CTamrelDoc& doc, CBase& base) {
    CAir* best = nullptr;
    int bestCount = kPlayPatrolMinAircraft - 1;
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
        CAir* type = base.m_AirList.GetAir(slot);
        const int count = base.m_AirList.GetCount(slot, CAirList::kNotMoved);
        if (!type || count <= bestCount || !CanPatrol(*type)) continue;
        if (FindPatrolCancelReason(doc, base, type) != PatrolCancel::None) continue;
        best = type;
        bestCount = count;
    }
    return best;
}

} // namespace

int RegisterPlayPatrols(CTamrelDoc& doc, int count) {
    int registered = 0;
    for (int i = 0; i < doc.m_BaseArray.GetSize() && registered < count; ++i) {
        CBase* base = doc.m_BaseArray.GetAtOrNull(i);
        if (!base || base->GetSide() != kSideJapan || doc.m_PatrolArray.FindByBase(base) >= 0) continue;
        if (CAir* type = ChoosePatrolType(doc, *base)) {
            doc.m_PatrolArray.Add(base, type);
            ++registered;
        }
    }
    return registered;
}
