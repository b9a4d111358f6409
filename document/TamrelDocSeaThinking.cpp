// The Allied computer player at sea in the operation phase: whether a new fleet leaves port, and
// the launch every fleet type shares.
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/TF.h"

namespace {

constexpr int kSeaTraceChannel = 14;
constexpr int kDayBattleOddsPercent = 50;

} // namespace

CTF* CTamrelDoc::LaunchAlliedFleet(const AlliedFleetLaunch& launch) {
    // The number is drawn before anything is allocated, so running out of numbers returns null
    // with the ships still where they were.
    const int number = m_TFArray.PickFreeAlliedNumber();
    if (number < 0) {
        FlaggedTrace(CFUSASEASAIL, kSeaTraceChannel, "%*s艦隊番号なし", 4, "");
        return nullptr;
    }
    auto* fleet = new CTF;
    fleet->SetOwner(kSideAllied);
    fleet->m_nNumber = number;
    fleet->BuildName();
    fleet->SetPortBase(launch.port);
    fleet->m_pDeparture = launch.departure;
    fleet->m_pTarget = launch.target;
    fleet->SetMoveMode(launch.mode);
    fleet->SetPosition(CPoint(-1, -1));
    fleet->m_Move.SetRoute(launch.route);
    fleet->m_bStopShort = launch.carrierOnly;
    if (launch.ships) {
        // The ships join the fleet before their aircraft are loaded and before the step counts
        // below are taken.
        launch.ships->SetLocationAll(fleet);
        if (launch.loadAircraft) LoadAlliedShipAircraft(*launch.ships, launch.mode);
    }
    AddFleet(fleet);
    RecountShipSteps(fleet);
    // The port is recounted as well as the fleet, when the launch names one.
    if (launch.port) RecountShipSteps(launch.port);
    // A fixed value passes through unchanged; kDrawDayBattle draws 0 to 99, so 0 to 49 gives 1 and
    // 50 to 99 gives 0.
    const int day =
        launch.dayBattle == kDrawDayBattle ? (RandomBelow(100) < kDayBattleOddsPercent ? 1 : 0) : launch.dayBattle;
    fleet->SetDayBattle(day);
    fleet->BeginMove();
    // Without a poster the fleet is still launched and returned, but no move step is posted.
    if (m_pAlliedStepPoster) m_pAlliedStepPoster->PostAlliedStep(TurnStep::AlliedSeaMove, fleet);
    return fleet;
}
