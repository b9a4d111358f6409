// A fleet on a route voyage in the whole program, headless: scenario 1 is played to its first
// turn, the main body at 呉 (Kure) is put to sea on a route out of a Pacific harbour, and turn after turn
// the route phase moves it along a route into open water, cell by cell on the main map's timer,
// until it has come a long way down it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameScreens.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/LineStepper.h"
#include "model/TF.h"
#include "shell/MainFrame.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/shell/RouteAtSea.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/Printers.h"

namespace {

class RouteVoyageInGameTest : public GameInProgressTest {};

TEST_F(RouteVoyageInGameTest, TheMainBodyPutOnARouteSailsAlongItTurnByTurn) {
    ASSERT_TRUE(StartOpeningGame());
    CTamrelDoc* doc = app.Frame()->GetTamrelDoc();

    CBase* kure = doc->FindBaseByName("呉");
    ASSERT_NE(kure, nullptr);
    CTF* fleet = nullptr;
    for (int i = 0; i < doc->m_TFArray.GetSize() && !fleet; ++i) {
        CTF* candidate = doc->m_TFArray.GetAtOrNull(i);
        if (candidate && candidate->GetSide() == kSideJapan && candidate->GetPortBase() == kure &&
            doc->m_ShipArray.HasShipAt(candidate))
            fleet = candidate;
    }
    ASSERT_NE(fleet, nullptr) << "a Japanese fleet lies at 呉";
    // The player's route from a harbour of the Pacific coast out to sea: two legs of open water,
    // longer than a turn's sailing.
    const CRute plotted = PlotOpenWaterRoute(*doc);
    ASSERT_GT(plotted.GetCount(), 0) << "open water off a harbour";
    const CRute* route = &plotted;
    const std::vector<CPoint> cells = RouteCells(*route);
    ASSERT_GT(cells.size(), 200u);

    // To sea at the route's first cell, on a route voyage to its end.
    fleet->m_Move.SetRoute(*route);
    fleet->m_Move.SetSegmentIndex(0);
    fleet->m_pPortBase = nullptr;
    fleet->m_ptPosition = cells.front();
    fleet->m_nMoveMode = kMoveModeRoute;
    fleet->m_pTarget = nullptr;
    ClearRunStepStandIns();

    std::vector<int> reached = {0};
    for (int turn = 0; turn < 3 && fleet; ++turn) {
        const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
        ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.stopReason;
        if (doc->m_TFArray.IndexOfObject(fleet) < 0) break; // dissolved in port at the end
        const int index = IndexOnRoute(cells, fleet->GetPortBase() ? cells.back() : fleet->GetPosition());
        ASSERT_GE(index, 0) << "turn " << turn << ": off the route at " << fleet->GetPosition().x << ","
                            << fleet->GetPosition().y;
        reached.push_back(index);
        if (index == static_cast<int>(cells.size()) - 1) break;
    }
    // Every turn took it further, a whole turn's sailing at a time, and never backwards.
    ASSERT_GE(reached.size(), 3u);
    for (size_t i = 1; i < reached.size(); ++i)
        EXPECT_GT(reached[i], reached[i - 1]) << "turn " << i;
    EXPECT_GE(reached[1], 50) << "a turn's sailing is many cells";
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "nothing on the voyage is stood in for";
}

} // namespace
