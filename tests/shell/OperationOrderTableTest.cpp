// The operation order table: one row per command of the pop-up, the panel kind and the route
// plotting each binds, and TurnStep::OperationCommand reaching the one order of its row; an order
// that cannot take the command ends it, and one not installed runs the stand-in of a missing part.
#include <gtest/gtest.h>

#include <vector>

#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "shell/MainFrame.h"
#include "shell/MapSelection.h"
#include "shell/OperationOrderTable.h"
#include "shell/OperationState.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PopupCommand.h"

namespace {

TEST(OperationOrderTableTest, EveryCommandOfThePopupHasOneRowInItsPlace) {
    ASSERT_EQ(OperationOrderTable::Rows().size(), 26u);
    for (int command = 0; command < 26; ++command) {
        const OperationOrderRow* row = OperationOrderTable::RowOf(command);
        ASSERT_NE(row, nullptr) << command;
        EXPECT_EQ(row->command, command);
        EXPECT_EQ(&OperationOrderTable::Rows()[static_cast<size_t>(command)], row);
    }
    for (int outside : {-1, 26, 127}) {
        EXPECT_EQ(OperationOrderTable::RowOf(outside), nullptr) << outside;
        EXPECT_EQ(OperationOrderTable::PanelKindOf(outside), OperationOrderTable::kNoPanelKind) << outside;
        EXPECT_FALSE(OperationOrderTable::PlotsRoute(outside)) << outside;
        EXPECT_EQ(OperationOrderTable::RunnerOf(outside), nullptr) << outside;
    }
}

TEST(OperationOrderTableTest, TheRowsBindTheirOrderPanelAndRoute) {
    namespace C = OperationCommand;
    namespace P = MapSelection;
    constexpr int kNone = OperationOrderTable::kNoPanelKind;
    struct Case {
        int command;
        OperationOrder order;
        int panelKind;
        bool plotsRoute;
    };
    const Case cases[] = {
        {C::AirMove, OperationOrder::AirMission, P::kPanelAirMove, false},
        {C::AirReconnaissance, OperationOrder::AirMission, P::kPanelAirScout, false},
        // The airborne target is chosen in the airborne panel, on either map.
        {C::Airborne, OperationOrder::AirMission, P::kPanelAirborne, false},
        {C::BombingNight, OperationOrder::AirMission, P::kPanelAirBombing, false},
        {C::StrategicBombingDay, OperationOrder::AirMission, kNone, false},
        {C::FleetDeparture, OperationOrder::ForceRoute, P::kPanelRoutePlot, true},
        {C::PortDeparture, OperationOrder::ForceRoute, P::kPanelRoutePlot, true},
        {C::EnterPort, OperationOrder::EnterPort, kNone, false},
        {C::BaseLoading, OperationOrder::Loading, kNone, false},
        {C::FleetLoading, OperationOrder::Loading, kNone, false},
        {C::Split, OperationOrder::ForceDialog, kNone, false},
        {C::Reorganize, OperationOrder::ForceDialog, kNone, false},
        {C::SpecialMission, OperationOrder::SpecialMission, kNone, false},
        {C::LandBattle, OperationOrder::Invasion, kNone, false},
        {C::ContinuedBattle, OperationOrder::Invasion, kNone, false},
        {C::TemporaryTransport, OperationOrder::TemporaryTransport, kNone, false},
        {C::Landing, OperationOrder::Landing, kNone, false},
        {C::ShoreBombardment, OperationOrder::ShoreBombardment, kNone, false},
    };
    for (const Case& c : cases) {
        const OperationOrderRow* row = OperationOrderTable::RowOf(c.command);
        ASSERT_NE(row, nullptr) << c.command;
        EXPECT_EQ(row->order, c.order) << c.command;
        EXPECT_EQ(OperationOrderTable::PanelKindOf(c.command), c.panelKind) << c.command;
        EXPECT_EQ(OperationOrderTable::PlotsRoute(c.command), c.plotsRoute) << c.command;
    }
    int plotting = 0;
    for (const OperationOrderRow& row : OperationOrderTable::Rows())
        plotting += row.plotsRoute ? 1 : 0;
    EXPECT_EQ(plotting, 5) << "9, 10, 12, 15 and 17";
}

// What the recording order saw.
struct TableOrderCall {
    int command;
    CBasePoint* object;
};
std::vector<TableOrderCall> g_tableOrderCalls;

bool RecordTableOrder(CMainFrame&, int command, CBasePoint* object) {
    g_tableOrderCalls.push_back({command, object});
    return true;
}

// An order that is not for the object it is given.
bool RefuseTableOrder(CMainFrame& frame, int command, CBasePoint* object) {
    RecordTableOrder(frame, command, object);
    OperationStateOf(frame).SetPendingOrder(command);
    return false;
}

class OperationOrderDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        base = new CBase;
        base->m_strName = "ラバウル";
        doc->m_BaseArray.Add(base);
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        g_tableOrderCalls.clear();
        ClearRunStepStandIns();
    }
    void TearDown() override {
        // The program's own order comes back for the tests after this one.
        OperationOrderTable::Install(OperationOrder::LandMove, installedLandMove);
        app.Exit();
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* base = nullptr;
    const OperationOrderRunner installedLandMove = OperationOrderTable::RunnerOf(OperationCommand::LandMove);
};

TEST_F(OperationOrderDispatchTest, TheCommandReachesTheOneOrderOfItsRow) {
    ASSERT_NE(installedLandMove, nullptr) << "the program installs the land move";
    OperationOrderTable::Install(OperationOrder::LandMove, &RecordTableOrder);
    EXPECT_EQ(OperationOrderTable::RunnerOf(OperationCommand::LandMove), &RecordTableOrder);
    EXPECT_NE(OperationOrderTable::RunnerOf(OperationCommand::LandBattle), &RecordTableOrder);

    OrderFromPopup(app, OperationCommand::LandMove, base);
    ASSERT_EQ(g_tableOrderCalls.size(), 1u);
    EXPECT_EQ(g_tableOrderCalls[0].command, OperationCommand::LandMove);
    EXPECT_EQ(g_tableOrderCalls[0].object, base);
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

TEST_F(OperationOrderDispatchTest, TheProgramInstallsAnOrderForEveryCommand) {
    for (const OperationOrderRow& row : OperationOrderTable::Rows())
        EXPECT_NE(OperationOrderTable::RunnerOf(row.command), nullptr) << row.command;
}

TEST_F(OperationOrderDispatchTest, ACommandWhoseOrderIsNotInstalledRunsTheStandIn) {
    NoticeRecorder notices;
    StartStandInTurn();
    OperationOrderTable::Install(OperationOrder::LandMove, nullptr);
    EXPECT_EQ(OperationOrderTable::RunnerOf(OperationCommand::LandMove), nullptr);
    OrderFromPopup(app, OperationCommand::LandMove, base);
    EXPECT_EQ(GetRunStepStandIns(), std::vector<StepStandIn>{StepStandIn::PartNotInstalled});
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].text, CString("OperationOrderTableの部品は未実装です"));
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_TRUE(g_tableOrderCalls.empty());
}

// An order given an object it is not for, or a code the pop-up does not have: the order ends, and
// nothing is missing.
TEST_F(OperationOrderDispatchTest, ACommandItsOrderCannotTakeEndsTheOrder) {
    NoticeRecorder notices;
    OperationOrderTable::Install(OperationOrder::LandMove, &RefuseTableOrder);
    for (int command : {OperationCommand::LandMove, 26, 127}) {
        OrderFromPopup(app, command, base);
        EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1) << command;
        EXPECT_FALSE(frame->IsBusy()) << command;
    }
    ASSERT_EQ(g_tableOrderCalls.size(), 1u) << "only the land move has an order";
    EXPECT_EQ(g_tableOrderCalls[0].command, OperationCommand::LandMove);
    EXPECT_TRUE(GetRunStepStandIns().empty());
    EXPECT_EQ(notices.Count(), 0u);
}

} // namespace
