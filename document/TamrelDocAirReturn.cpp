// The return and landing of air groups: what a group brings home, where its survivors come down
// and what is lost when the place it returns to is gone.
#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirReturnRules.h"
#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "model/ShipArray.h"
#include "model/TF.h"

namespace {

bool IsBombingMission(int mission) {
    return (mission >= kAirMissionHighAltitudeBombing && mission <= kAirMissionDayBombing) ||
           (mission >= kAirMissionStrategicHigh && mission <= kAirMissionStrategicDay);
}

// Only the player hears of the aircraft a landing loses.
void TellForcedLanding(const CAirForce& group, const char* text) {
    if (group.m_nSide == kSideJapan) ShowNotice(kForcedLandingCaption, text);
}

// The survivors come down at the point, which still takes them. A Japanese fleet with survivors is
// left to the player's dialog and returned.
CTF* LandSurvivorsAt(CTamrelDoc& doc, CAirForce& group, CBasePoint& point) {
    CAirList survivors;
    group.CollectSurvivors(survivors);
    const bool none = survivors.GetTotal(CAirList::kBoth) == 0;
    if (IsBase(&point)) {
        auto& base = static_cast<CBase&>(point);
        if (base.GetOwner() == kSideAllied)
            base.LandAircraftWithTypeLimit(group);
        else
            base.LandAircraft(group);
        // The launch left the slots it emptied in place; with nobody home they close up here.
        if (none && group.m_nSide == kSideJapan && group.m_nMission != kAirMissionTransfer) base.m_AirList.Compact();
        return nullptr;
    }
    if (none) return nullptr;
    if (IsTF(&point) && point.GetSide() == kSideJapan) return static_cast<CTF*>(&point);
    group.LandOnFleet(doc.m_ShipArray);
    return nullptr;
}

} // namespace

AirLandingLoss CTamrelDoc::CheckAirLandingPoint(const CAirForce& group) const {
    CBasePoint* point = group.GetLandingPoint();
    if (!IsLiveObject(point)) return AirLandingLoss::FleetGone;
    if (IsBase(point)) return point->GetOwner() == group.m_nSide ? AirLandingLoss::None : AirLandingLoss::BaseTaken;
    CShipArray ships;
    m_ShipArray.CollectShipsAt(point, &ships);
    return ships.GetSize() > 0 ? AirLandingLoss::None : AirLandingLoss::FleetNoShip;
}

void CTamrelDoc::SettleReturnedLoad(CAirForce& group) {
    const bool holds = CheckAirLandingPoint(group) == AirLandingLoss::None;
    if (group.m_nMission == kAirMissionAirborne) {
        group.m_pAttackPlan.reset();
        // Count 1 holds the troops the transports brought back.
        if (group.m_pAirborneTroops && holds && IsBase(group.m_pSource)) {
            const CCorpsList& troops = *group.m_pAirborneTroops;
            CCorpsList& garrison = static_cast<CBase*>(group.m_pSource)->m_CorpsList;
            if (CCorps* type = troops.GetCorps(0)) {
                const int slot = garrison.FindOrAdd(type);
                if (slot >= 0) garrison.AddCount(slot, CCorpsList::kMoved, troops.GetCount(0, CCorpsList::kMoved));
                garrison.Compact();
            }
        }
        group.m_pAirborneTroops.reset();
    }
    if (group.m_pCargo) {
        CBasePoint* point = group.GetLandingPoint();
        if (holds && IsBase(point)) static_cast<CBase*>(point)->ReceiveAirTransportLoad(*group.m_pCargo);
        group.m_pCargo.reset();
    }
    const bool fromBase = GetBaseIndex(group.m_pSource) >= 0 || GetUsMainlandBaseIndex(group.m_pSource) >= 0;
    if (group.m_nSide == kSideAllied && IsBombingMission(group.m_nMission) && !group.m_bBombsHit && fromBase &&
        GetBaseIndex(group.m_pTarget) >= 0)
        m_SinarioHeader.RecordLostRaid(group.m_pSource, group.m_pTarget);
}

CTF* CTamrelDoc::LandAirForce(CAirForce& group) {
    const AirLandingLoss loss = CheckAirLandingPoint(group);
    if (loss != AirLandingLoss::None) {
        TellForcedLanding(group, GetAirLandingLossText(loss));
        return nullptr;
    }
    return LandSurvivorsAt(*this, group, *group.GetLandingPoint());
}

CTF* CTamrelDoc::LandInterceptors(CAirForce& group) {
    const AirLandingLoss loss = CheckAirLandingPoint(group);
    if (loss != AirLandingLoss::None) {
        TellForcedLanding(group, GetAirLandingLossText(loss));
        return nullptr;
    }
    CBasePoint* point = group.GetLandingPoint();
    if (IsBase(point) && group.ForceLandShortOfAirfield(static_cast<CBase*>(point)->GetAirfield()))
        TellForcedLanding(group, kAirfieldTooSmallText);
    return LandSurvivorsAt(*this, group, *point);
}
