// The operation commands that open the reorganisation (19) and the split (14) over the force the
// pop-up was opened for: TurnStep::OperationCommand opens the dialog, what it does stands, and the order ends
// without counting as the player's action.
#include <gtest/gtest.h>

#include <functional>

#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/ForceReorganizeDlg.h"
#include "naval/ForceReorganizeLayout.h"
#include "naval/ForceSplitDlg.h"
#include "platform/WindowDefs.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "tests/shell/AppStart.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/PopupCommand.h"
#include "tests/support/Printers.h"

namespace {

class ForceDialogOrdersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        kure = new CBase;
        kure->m_strName = "呉";
        doc->m_BaseArray.Add(kure);
        auto* cruiser = new CClass;
        cruiser->m_strName = "妙高型";
        cruiser->m_nType = 7;
        cruiser->m_nMaxFuel = 1000;
        doc->m_ClassArray.Add(cruiser);
        fleet = new CTF;
        fleet->m_strName = "第五戦隊";
        fleet->SetPortBase(kure);
        doc->AddFleet(fleet);
        for (CShip*& ship : ships) {
            ship = new CShip;
            ship->m_pClass = cruiser;
            ship->m_nState = kShipStateNotMoved;
            ship->m_nFuel = 1000;
            ship->m_pLocation = fleet;
            doc->m_ShipArray.Add(ship);
        }
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
    }
    void TearDown() override { app.Exit(); }
    void Answer(std::function<void(CWnd&)> step) {
        app.H().AddStep([step] {
            CWnd* active = CWnd::GetActiveWindow();
            ASSERT_NE(active, nullptr);
            step(*active);
        });
    }
    void Order(int code, CBasePoint* object) { OrderFromPopup(app, code, object); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* kure = nullptr;
    CTF* fleet = nullptr;
    CShip* ships[2] = {};
};

TEST_F(ForceDialogOrdersTest, CommandNineteenReorganisesTheForcesInPortAndTheOrderEnds) {
    bool opened = false;
    Answer([&](CWnd& active) {
        auto* dlg = dynamic_cast<CForceReorganizeDlg*>(&active);
        ASSERT_NE(dlg, nullptr) << "the reorganisation opens";
        opened = true;
        EXPECT_EQ(dlg->m_pForce, fleet);
        EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), 19);
        dlg->GetRules().MoveAllOut();
        PressKey(app.H().Backend(), VK_RETURN);
    });
    Order(OperationCommand::Reorganize, fleet);
    EXPECT_TRUE(opened);
    EXPECT_EQ(doc->m_TFArray.IndexOfObject(fleet), -1) << "emptied by all-out and OK";
    EXPECT_EQ(ships[0]->m_pLocation, kure);
    EXPECT_EQ(ships[1]->m_pLocation, kure);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed()) << "no action of the player";
}

TEST_F(ForceDialogOrdersTest, CommandFourteenOpensTheSplitAndCancelEndsTheOrder) {
    fleet->SetPortBase(nullptr);
    fleet->SetPosition(CPoint(220, 140));
    bool opened = false;
    Answer([&](CWnd& active) {
        auto* dlg = dynamic_cast<CForceSplitDlg*>(&active);
        ASSERT_NE(dlg, nullptr) << "the split opens";
        opened = true;
        EXPECT_EQ(dlg->m_pForce, fleet);
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    Order(OperationCommand::Split, fleet);
    EXPECT_TRUE(opened);
    EXPECT_EQ(doc->m_TFArray.GetSize(), 1);
    EXPECT_EQ(ships[0]->m_pLocation, fleet);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
}

} // namespace
