// The air counter-attack at a meeting of fleets: the fleet met by day strikes back at the moving
// fleet with its carrier aircraft, within the level the computer's check gives it. The map asks
// when its move meets a fleet; the strike's end brings the move back
// (TurnStep::AirStrikeContinue).
#include <memory>
#include <utility>

#include "air/AirMissionCodes.h"
#include "air/AirOrganize.h"
#include "air/AirOrganizeForce.h"
#include "air/AirPlanningWorld.h"
#include "air/ResponseLevel.h"
#include "document/TamrelDoc.h"
#include "model/AirBombingInfo.h"
#include "model/History.h"
#include "model/ShipArray.h"
#include "model/ShipTypeCount.h"
#include "model/TF.h"
#include "shell/AirMissionFlow.h"
#include "shell/CounterAttackFlow.h"
#include "shell/MainFrame.h"

namespace {

// The raid result of the meeting's history entry holds what each side brought to it.
void RecordFleetTallies(CTamrelDoc& doc, CHistory& entry, CTF& japanese, CTF& allied) {
    if (!entry.m_pAirBombing) return;
    CShipArray ships;
    CShipTypeCount japaneseTypes;
    doc.m_ShipArray.CollectShipsAt(&japanese, &ships)->CountTypes(japaneseTypes);
    entry.m_pAirBombing->SetShipCounts(kSideJapan, japaneseTypes);
    CShipTypeCount alliedTypes;
    doc.m_ShipArray.CollectShipsAt(&allied, &ships)->CountTypes(alliedTypes);
    entry.m_pAirBombing->SetShipCounts(kSideAllied, alliedTypes);
}

// The Allied fleet's carrier aircraft against the fleet it met, within the level; null when the
// strike is not worth flying.
std::unique_ptr<CAirOrganize> PlanAlliedCounterAttack(CTamrelDoc& doc, CTF& own, CTF& enemy, CResponseLevel* level) {
    auto organiser = std::make_unique<CAirOrganizeForce>();
    organiser->SetFleet(&own, doc.m_ShipArray);
    organiser->m_nMission = kAirMissionCounterAttack;
    organiser->m_pCounterLevel = level;
    const AirPlanningWorld world{doc.m_BaseArray, doc.m_ShipArray, doc.m_TFArray, doc.m_Weather, doc.m_SinarioHeader};
    if (!organiser->PlanCounterAttack(&enemy, level, world, doc.GetBomberKeyTypes())) return nullptr;
    return organiser;
}

} // namespace

CCounterAttackFlow::CCounterAttackFlow(CMainFrame& frame, CAirMissionFlow& airMission)
    : m_frame(frame), m_airMission(airMission) {}

int CCounterAttackFlow::LaunchAirCounterAttack(CTF* ownFleet, CTF* enemyFleet) {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (!doc || !ownFleet || !enemyFleet) return 0;
    // The level is asked for either side; it goes once the strike is organised or refused.
    const std::unique_ptr<CResponseLevel> level = doc->CheckCounterAttack(*ownFleet);
    std::unique_ptr<CAirOrganize> organiser;
    if (ownFleet->IsJapanese()) {
        organiser = CallFramePart(CMainFrame::s_parts, &FrameParts::fleetResponseDlg, &m_frame, ownFleet,
                                  kAirMissionCounterAttack, nullptr, level.get());
    } else {
        // The computer plans the Allied strike at once.
        organiser = PlanAlliedCounterAttack(*doc, *ownFleet, *enemyFleet, level.get());
    }
    if (!organiser) return 0;
    // The organiser only read the level while the aircraft were chosen; it must not point at it
    // once it is gone.
    organiser->m_pCounterLevel = nullptr;
    if (CHistory* entry = doc->m_HistoryArray.AddEntry(CHistory::kSeaBattle, enemyFleet)) {
        if (ownFleet->IsJapanese())
            RecordFleetTallies(*doc, *entry, *ownFleet, *enemyFleet);
        else
            RecordFleetTallies(*doc, *entry, *enemyFleet, *ownFleet);
    }
    delete std::exchange(m_airMission.m_pAirOrganize, organiser.release());
    m_airMission.LaunchAirMission(enemyFleet);
    // Launched when a strike group flies; a launch that flew none leaves the meeting to go on.
    return m_airMission.m_pRaid ? 1 : 0;
}
