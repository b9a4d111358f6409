// The operation commands 13 ("海上作戦：入港") on a fleet at sea and 23 ("陸上作戦：臨時物動") on a
// base: TurnStep::OperationCommand opens the port list or the neighbour picker. The entry into port
// dissolves or anchors the fleet and is the player's action; Cancel ends the order. The material
// move goes on to the move dialog and is not an action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "factory/MaterialMoveDlg.h"
#include "industry/TrainArray.h"
#include "land/BaseSelectDlg.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/EntryPortDlg.h"
#include "platform/WindowDefs.h"
#include "shell/MainFrame.h"
#include "shell/OperationState.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PopupCommand.h"
#include "tests/support/Printers.h"

namespace {

class PortAndTransportOrdersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        truk = AddBase("ﾄﾗｯｸ", CPoint(300, 302));
        saipan = AddBase("ｻｲﾊﾟﾝ", CPoint(320, 302));
        auto* cruiser = new CClass;
        cruiser->m_strName = "妙高型";
        cruiser->m_nType = 7;
        cruiser->m_nUpperSteps = 10;
        cruiser->m_nMaxFuel = 1000;
        doc->m_ClassArray.Add(cruiser);
        fleet = new CTF;
        fleet->m_strName = "第四艦隊";
        fleet->SetPosition(CPoint(300, 300));
        doc->AddFleet(fleet);
        for (CShip*& ship : ships) {
            ship = new CShip;
            ship->m_pClass = cruiser;
            ship->InitFromClass();
            ship->m_nState = kShipStateNotMoved;
            ship->m_pLocation = fleet;
            doc->m_ShipArray.Add(ship);
        }
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        doc->m_SinarioHeader.m_nCommandsLeft = 5;
        ClearRunStepStandIns();
    }
    void TearDown() override {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "a dialog closed before every step was made";
        app.Exit();
    }
    CBase* AddBase(const char* name, CPoint at) {
        auto* base = new CBase;
        base->m_strName = name;
        base->SetPosition(at);
        base->m_nPortSize = 3;
        doc->m_BaseArray.Add(base);
        return base;
    }
    // What the frame was doing while the dialog was open.
    struct Held {
        int pendingOrder = -2;
        bool busy = false;
    };
    Held HeldNow() const { return {OperationStateOf(*frame).PendingOrder(), frame->IsBusy() != FALSE}; }
    bool HasFleet() const { return doc->m_TFArray.IndexOfObject(fleet) >= 0; }
    void ExpectOrderOver(const char* what) {
        EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1) << what;
        EXPECT_FALSE(frame->IsBusy()) << what;
        EXPECT_TRUE(GetRunStepStandIns().empty()) << what;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* truk = nullptr;
    CBase* saipan = nullptr;
    CTF* fleet = nullptr;
    CShip* ships[2] = {};
};

// ---- 13: the entry into port

// The port list offers the bases near the fleet; the player confirms ﾄﾗｯｸ's row, or cancels.
void ChoosePort(CHeadlessHarness& harness, CBase* port, std::vector<CBase*>& offered) {
    AddModalStep<CEntryPortDlg>(harness, [port, &offered](CEntryPortDlg& dlg) {
        int row = -1;
        for (const EntryPortCandidate& candidate : dlg.GetCandidates()) {
            offered.push_back(candidate.base);
            if (candidate.base == port) row = static_cast<int>(offered.size()) - 1;
        }
        if (row >= 0)
            dlg.ChooseRow(row);
        else
            dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}

TEST_F(PortAndTransportOrdersTest, TheFleetAskedToDissolveEntersPortAsAnsweredAndUsesTheAction) {
    const struct Case {
        const char* what;
        int autoEntry;
        int answer;
        bool dissolved;
    } cases[] = {
        {"Yes", 0, kNoticeYes, true},
        {"No", 0, kNoticeNo, false},
        {"automatic entry", 1, kNoticeNo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!HasFleet()) {
            fleet = new CTF;
            fleet->m_strName = "第四艦隊";
            doc->AddFleet(fleet);
            for (CShip* ship : ships)
                ship->m_pLocation = fleet;
        }
        fleet->SetPortBase(nullptr);
        fleet->SetPosition(CPoint(300, 300));
        doc->m_SinarioHeader.m_bAutoPortEntry = c.autoEntry;
        doc->m_SinarioHeader.m_nCommandsLeft = 5;
        NoticeRecorder notices;
        notices.Answer(c.answer);
        std::vector<CBase*> offered;
        Held held;
        app.H().AddStep([&] { held = HeldNow(); });
        ChoosePort(app.H(), truk, offered);

        OrderFromPopup(app, OperationCommand::EnterPort, fleet);

        EXPECT_EQ(offered, (std::vector<CBase*>{truk})) << "the bases within 3 cells";
        EXPECT_EQ(held.pendingOrder, OperationCommand::EnterPort);
        EXPECT_TRUE(held.busy);
        if (c.autoEntry) {
            EXPECT_EQ(notices.Count(), 0u) << "the scenario dissolves without asking";
        } else {
            ASSERT_EQ(notices.Count(), 1u);
            EXPECT_EQ(notices.Notices()[0].style, 1);
            EXPECT_EQ(notices.Notices()[0].caption, CString("入港"));
            EXPECT_EQ(notices.Notices()[0].text, CString("第四艦隊\nを解散しますか？"));
        }
        EXPECT_EQ(HasFleet(), !c.dissolved);
        for (CShip* ship : ships)
            EXPECT_EQ(ship->m_pLocation, c.dissolved ? static_cast<CBasePoint*>(truk) : fleet);
        if (!c.dissolved) { EXPECT_EQ(fleet->GetPortBase(), truk) << "anchored"; }
        EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 4) << "the entry is the player's action";
        ExpectOrderOver(c.what);
    }
}

TEST_F(PortAndTransportOrdersTest, CancelInThePortListEndsTheOrderWithoutAnAction) {
    NoticeRecorder notices;
    std::vector<CBase*> offered;
    ChoosePort(app.H(), nullptr, offered);
    OrderFromPopup(app, OperationCommand::EnterPort, fleet);
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_EQ(notices.Count(), 0u);
    EXPECT_TRUE(HasFleet());
    EXPECT_EQ(fleet->GetPortBase(), nullptr);
    EXPECT_EQ(fleet->GetPosition(), CPoint(300, 300));
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 5);
    ExpectOrderOver("Cancel");
}

// ---- 23: the material move to a neighbour

TEST_F(PortAndTransportOrdersTest, TheMaterialMoveOpensTheNeighbourPickerAndTheMoveDialogWithoutAnAction) {
    truk->m_pNeighbour[0] = saipan;
    truk->m_nRoadGrade[0] = 3;
    saipan->m_pNeighbour[0] = truk;
    saipan->m_nRoadGrade[0] = 3;
    doc->m_TrainArray.AddRailway(truk, saipan);
    for (bool cancelInPicker : {true, false}) {
        SCOPED_TRACE(cancelInPicker ? "Cancel in the picker" : "Cancel in the move dialog");
        Held held;
        std::vector<CBasePoint*> offered;
        CBase* moveFrom = nullptr;
        CBase* moveTo = nullptr;
        AddModalStep<CBaseSelectDlg>(app.H(), [&](CBaseSelectDlg& picker) {
            held = HeldNow();
            EXPECT_EQ(picker.m_nMode, BaseSelectMode::kMaterialTransport);
            EXPECT_EQ(picker.m_pOrigin, truk);
            ASSERT_NE(picker.m_pCandidates, nullptr);
            for (int i = 0; i < picker.m_pCandidates->GetSize(); ++i)
                offered.push_back(picker.m_pCandidates->GetAtOrNull(i));
            if (cancelInPicker)
                picker.SendMessage(WM_COMMAND, IDCANCEL, 0);
            else
                picker.ChooseRow(0);
        });
        if (!cancelInPicker) {
            AddModalStep<CMaterialMoveDlg>(app.H(), [&](CMaterialMoveDlg& dlg) {
                moveFrom = dlg.m_pSource;
                moveTo = dlg.m_pDest;
                dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
            });
        }

        OrderFromPopup(app, OperationCommand::TemporaryTransport, truk);

        EXPECT_EQ(held.pendingOrder, OperationCommand::TemporaryTransport);
        EXPECT_TRUE(held.busy);
        EXPECT_EQ(offered, (std::vector<CBasePoint*>{saipan})) << "the road neighbours";
        EXPECT_EQ(moveFrom, cancelInPicker ? nullptr : truk);
        EXPECT_EQ(moveTo, cancelInPicker ? nullptr : saipan);
        EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
        EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 5);
        ExpectOrderOver("material move");
    }
}

} // namespace
