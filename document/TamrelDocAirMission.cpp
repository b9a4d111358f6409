// A strike group over its target: who may rise against it, and what the open history entry's raid
// result counts of it.
#include <memory>

#include "air/AirForce.h"
#include "document/TamrelDoc.h"
#include "model/AirBombingInfo.h"
#include "model/Base.h"
#include "model/History.h"

namespace {

bool IsUsMainlandBase(const CBasePoint* point) {
    return point && IsBase(point) && static_cast<const CBase*>(point)->m_bWestCoast != 0;
}

CAirBombingInfo* OpenRaidResult(const CHistoryArray& history) {
    CHistory* entry = history.GetOpenEntry();
    return entry ? entry->m_pAirBombing.get() : nullptr;
}

} // namespace

void CTamrelDoc::CollectDefenders(CAirForce& raid) const {
    auto defenders = std::make_unique<CBasePointArray>();
    CBasePoint* target = raid.m_pTarget;
    defenders->m_ptReference = target ? target->GetPosition() : CPoint(kNotPlaced, kNotPlaced);
    if (target && !raid.m_bTargetLost) {
        // A city on the US mainland and a fleet met at sea defend themselves alone.
        if ((raid.IsStrategicBombing() && IsUsMainlandBase(target)) || raid.m_nMission == kAirMissionCounterAttack) {
            defenders->Add(target);
        } else {
            GetSameSideBasesNear(*target, defenders.get());
            GetSameSideFleetsNear(*target, defenders.get());
        }
    }
    raid.m_pDefenders = std::move(defenders);
}

void CTamrelDoc::RecordEngagedAircraft(const CAirForce& group) {
    if (CAirBombingInfo* result = OpenRaidResult(m_HistoryArray))
        result->AddEngagedAircraft(group.m_nSide, group.m_Group.GetTotal(CAirList::kNotMoved));
}

void CTamrelDoc::RecordSurvivingAircraft(const CAirForce& group) {
    CAirBombingInfo* result = OpenRaidResult(m_HistoryArray);
    if (!result) return;
    CAirList survivors;
    group.CollectSurvivors(survivors);
    result->AddSurvivingAircraft(group.m_nSide, survivors.GetTotal(CAirList::kNotMoved));
}
