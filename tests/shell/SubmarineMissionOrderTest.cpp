// The operation command 16 on a submarine force at sea: TurnStep::OperationCommand sends the force on the special
// mission of the area it stands in, as the player's action; a force the check refuses is told why
// and stays.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AlliedPlayerInstall.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/Country.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/AlliedPlayerRecorder.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PopupCommand.h"
#include "tests/support/Printers.h"

namespace {

class SpecialMissionOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        for (int i = 0; i < 10; ++i) {
            auto country = std::make_unique<CCountry>();
            country->m_nDataId = i;
            doc->m_CountryArray.Add(country.release());
        }
        auto* type = new CClass;
        type->m_strName = "伊号";
        type->m_nType = 22;
        type->m_nMaxFuel = 10000;
        type->m_nFuelConsumption = 100;
        doc->m_ClassArray.Add(type);
        force = new CSF;
        force->m_strName = "第一潜水隊";
        force->SetPosition(CPoint(795, 150));
        doc->AddSubForce(force);
        auto* boat = new CShip;
        boat->m_pClass = type;
        boat->m_nState = kShipStateNotMoved;
        boat->m_nFuel = 3000; // 12000 km: the US west coast's range
        boat->m_pLocation = force;
        doc->m_ShipArray.Add(boat);
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        doc->m_SinarioHeader.m_nCommandsLeft = 5;
        ClearRunStepStandIns();
        // The Allied computer player as the program installs it, its questions recorded.
        InstallAlliedComputerPlayer(*frame);
        allies.emplace(frame->m_pAlliedPlayer);
        frame->m_pAlliedPlayer = &*allies;
    }
    void TearDown() override {
        frame->m_pAlliedPlayer = nullptr;
        doc->m_pAlliedStepPoster = nullptr;
        UninstallAlliedComputerPlayer();
        app.Exit();
    }
    void Order(int code, CBasePoint* object) { OrderFromPopup(app, code, object); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CSF* force = nullptr;
    std::optional<AlliedPlayerRecorder> allies;
};

TEST_F(SpecialMissionOrderTest, CommandSixteenSendsTheForceOnItsMission) {
    NoticeRecorder notices;
    Order(OperationCommand::SpecialMission, force);
    EXPECT_EQ(force->m_pPortBase, doc->m_CountryArray.GetAtOrNull(8));
    EXPECT_EQ(force->m_nMissionState, kMissionOutbound);
    EXPECT_EQ(force->m_ptReturn, CPoint(795, 150));
    EXPECT_EQ(force->GetPosition(), CPoint(-1, -1));
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    // The player's action: the Allies answer it (their turn, in which nothing starts, ends with
    // the unused routes) and the cycle uses up one command.
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 4);
    EXPECT_EQ(allies->Count("routes"), 1);
    EXPECT_TRUE(GetRunStepStandIns().empty());
    for (const RecordedNotice& notice : notices.Notices())
        EXPECT_EQ(std::string(notice.text).find("特殊任務"), std::string::npos) << notice.text;
}

TEST_F(SpecialMissionOrderTest, ARefusedForceIsToldWhyAndStays) {
    force->SetPosition(CPoint(400, 150));
    NoticeRecorder notices;
    Order(OperationCommand::SpecialMission, force);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(std::string(notices.Notices()[0].caption), "海上作戦：特殊任務");
    EXPECT_EQ(std::string(notices.Notices()[0].text), "特殊任務範囲外です");
    EXPECT_EQ(force->m_nMissionState, kMissionNone);
    EXPECT_EQ(force->GetPosition(), CPoint(400, 150));
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 5);
    EXPECT_TRUE(allies->calls.empty()) << "the Allies do not answer a refused order";
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

} // namespace
