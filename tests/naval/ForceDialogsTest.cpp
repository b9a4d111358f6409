// The reorganisation and split dialogs on the program started headless: a refused ship's reason
// shown under the pointer, clicks that move ships between the lists, all-out, OK making the groups
// the forces, Esc putting every ship back, and the split's OK greyed until both lists hold a ship
// and naming the new force through the name dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "info/InfoFrameKinds.h"
#include "info/ShipDataView.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/ForceReorganizeDlg.h"
#include "naval/ForceReorganizeLayout.h"
#include "naval/ForceSplitDlg.h"
#include "naval/ForceSplitLayout.h"
#include "platform/FrameWnd.h"
#include "platform/WindowDefs.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"
#include "tests/support/BmpFile.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/SheetOpenRecorder.h"

namespace {

// Builds a small world in the program's document: one port, three ship classes, and whatever ships
// and fleets a test adds. The objects are made with new and put into the document's arrays; the
// pointers kept here serve for comparison and are not deleted by the fixture. Steps are queued
// first and carried out inside DoModal.
class ForceDialogsTest : public ModalDialogTest {
protected:
    void SetUp() override {
        for (auto [name, size] : {std::pair{ForceReorganizeLayout::kPicture, ForceReorganizeLayout::kPictureSize},
                                  std::pair{ForceSplitLayout::kPicture, ForceSplitLayout::kPictureSize}})
            WriteCodedPicture(name, size);
        ASSERT_TRUE(app.Start());
        doc = app.Frame()->GetTamrelDoc();
        kure = new CBase;
        kure->m_strName = "呉";
        doc->m_BaseArray.Add(kure);
        carrier = AddClass(1, "翔鶴型");
        cruiser = AddClass(7, "妙高型");
        destroyer = AddClass(kShipTypeDestroyer, "陽炎型");
    }
    // The type is what the organising rules go by, so it has to fit the test: type 1 counts as a
    // carrier against the limit of six. The maximum of 1000 equals the fuel that AddShip gives, so
    // every ship starts full.
    CClass* AddClass(int type, const char* name) {
        auto* shipClass = new CClass;
        shipClass->m_strName = name;
        shipClass->m_nType = type;
        shipClass->m_nMaxFuel = 1000;
        shipClass->m_nFuelConsumption = 100;
        doc->m_ClassArray.Add(shipClass);
        return shipClass;
    }
    // A ship belongs to whatever m_pLocation points to, a base or a fleet; nothing is added to the
    // fleet itself. That is why the tests read this pointer to learn where a ship is. The state is
    // set to not moved, and with a name number of -1 the ship goes by the name given here.
    CShip* AddShip(CClass* shipClass, CBasePoint* at, const char* name) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nFuel = 1000;
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        doc->m_ShipArray.Add(ship);
        return ship;
    }
    // With a port the fleet lies there and its position is (-1, -1), off the map; with null it is
    // at sea at (240, 160).
    CTF* AddFleet(const char* name, CBasePoint* port) {
        auto* fleet = new CTF;
        fleet->m_strName = name;
        fleet->SetPortBase(port);
        fleet->SetPosition(port ? CPoint(-1, -1) : CPoint(240, 160));
        doc->AddFleet(fleet);
        return fleet;
    }
    // The point is in the list's client coordinates. ClickAt takes it together with the list, but
    // an injected mouse move needs it turned into screen coordinates first.
    CPoint RowPoint(CHoverListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    void ClickRow(CHoverListBox& list, int row) { ClickAt(list, RowPoint(list, row)); }

    CTamrelDoc* doc = nullptr;
    CBase* kure = nullptr;
    CClass* carrier = nullptr;
    CClass* cruiser = nullptr;
    CClass* destroyer = nullptr;
};

TEST_F(ForceDialogsTest, ARefusedCarrierShowsItsReasonAndStaysAndEscPutsEveryShipBack) {
    using namespace ForceReorganizeLayout;
    // The fleet starts with the six carriers it may hold, so a seventh is refused while a
    // destroyer is still welcome. The left list shows the fleet's six ships, the right list the
    // two that lie in the port.
    CTF* fleet = AddFleet("第一航空艦隊", kure);
    for (int i = 0; i < 6; ++i)
        AddShip(carrier, fleet, "空母");
    CShip* seventh = AddShip(carrier, kure, "瑞鳳");
    CShip* escort = AddShip(destroyer, kure, "陽炎");
    CForceReorganizeDlg dlg(app.Frame());
    dlg.m_pForce = fleet;
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) {
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(client.Size(), kClientSize);
        EXPECT_EQ(d.GetForcesList().GetCount(), 1);
        EXPECT_EQ(d.GetLeftList().GetCount(), 6);
        ASSERT_EQ(d.GetRightList().GetCount(), 2);
        EXPECT_EQ(d.GetRules().GetRight().GetAtOrNull(0), seventh);
        CPoint over = RowPoint(d.GetRightList(), 0);
        d.GetRightList().ClientToScreen(&over);
        app.H().Backend().InjectMouseMove(over);
    });
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) {
        // The pointer moved in the step before rests on the seventh carrier, and 84 is the number
        // of the notice that refuses it. No click is needed for the reason to appear.
        EXPECT_EQ(d.GetHoveredRefusal(), 84) << "空母は最大６隻までです";
        // Yellow pixels are counted over the first 200 columns of the refusal area, so the check
        // holds for any text of some length and needs no exact letter shapes.
        int yellow = 0;
        for (int y = kRefusalText.top; y < kRefusalText.bottom; ++y)
            for (int x = kRefusalText.left; x < kRefusalText.left + 200; ++x)
                yellow += app.H().ClientPixel(&d, CPoint(x, y)) == 0xFFFF00;
        EXPECT_GT(yellow, 20) << "the reason in yellow";
        ClickRow(d.GetRightList(), 0);
    });
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) {
        // The click on the refused row must have changed neither the ship nor the list. Without
        // this check the limit of six could be broken by a click although its reason was shown.
        EXPECT_EQ(seventh->m_pLocation, kure) << "a refused ship stays";
        EXPECT_EQ(d.GetLeftList().GetCount(), 6);
        // The escort joins at once; a carrier leaves at once.
        ClickRow(d.GetRightList(), 1);
    });
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) {
        // A single click writes the ship's new place at once, before OK. The left list goes from 6
        // to 7 with the escort, then back to 6 as the carrier in row 0 leaves, and the right list
        // holds the seventh carrier and that one.
        EXPECT_EQ(escort->m_pLocation, fleet);
        EXPECT_EQ(d.GetLeftList().GetCount(), 7);
        ClickRow(d.GetLeftList(), 0);
    });
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) {
        EXPECT_EQ(d.GetLeftList().GetCount(), 6);
        EXPECT_EQ(d.GetRules().GetRight().GetSize(), 2);
        Press(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Esc has to undo moves that were already written into the ships. The escort is back in port,
    // and the count goes through the document's ships, not the dialog's lists, to show that the
    // carrier sent out is in the fleet again.
    EXPECT_EQ(escort->m_pLocation, kure);
    EXPECT_EQ(seventh->m_pLocation, kure);
    int inFleet = 0;
    for (int i = 0; i < doc->m_ShipArray.GetSize(); ++i)
        inFleet += doc->m_ShipArray.GetAtOrNull(i)->m_pLocation == fleet;
    EXPECT_EQ(inFleet, 6) << "every carrier back in the fleet";
}

TEST_F(ForceDialogsTest, AllOutAndOkRemoveTheEmptiedForce) {
    using namespace ForceReorganizeLayout;
    CTF* first = AddFleet("第一艦隊", kure);
    CShip* a = AddShip(cruiser, first, "妙高");
    CTF* second = AddFleet("第二艦隊", kure);
    CShip* b = AddShip(destroyer, second, "陽炎");
    CForceReorganizeDlg dlg(app.Frame());
    dlg.m_pForce = first;
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) {
        EXPECT_EQ(d.GetForcesList().GetCount(), 2);
        ClickAt(d, kAllOutButton.CenterPoint());
    });
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) {
        EXPECT_EQ(d.GetLeftList().GetCount(), 0);
        // Unlike a click on a row, all-out empties the list on the screen and leaves m_pLocation
        // as it was, so the cruiser still points to the first force here.
        EXPECT_EQ(a->m_pLocation, first) << "all-out places the ships at OK";
        // The second force becomes current, takes the cruiser, and OK.
        ClickRow(d.GetForcesList(), 1);
    });
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) {
        EXPECT_EQ(d.GetRules().GetCurrentForce(), second);
        // The cruiser put out of the first force is on offer to the second one. The check makes
        // sure that the click on row 0 takes this ship and no other.
        ASSERT_EQ(d.GetRules().GetRight().GetAtOrNull(0), a);
        ClickRow(d.GetRightList(), 0);
    });
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) { ClickAt(d, kOkButton.CenterPoint()); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The lookup compares the address alone; nothing is read through first, because the force has
    // been removed by OK.
    EXPECT_EQ(doc->m_TFArray.IndexOfObject(first), -1) << "the emptied force is gone";
    EXPECT_EQ(a->m_pLocation, second);
    EXPECT_EQ(b->m_pLocation, second);
}

std::vector<int> g_nameKinds;
// Stands in for the name dialog and answers at once. True means that a name was chosen; the number
// counts from 0, so 5 goes with "第六艦隊".
bool NameSixth(CWnd*, int kind, int& number, CString& name) {
    g_nameKinds.push_back(kind);
    number = 5;
    name = "第六艦隊";
    return true;
}

TEST_F(ForceDialogsTest, TheSplitsOkIsGreyedUntilBothListsHoldAShipAndNamesTheNewForce) {
    using namespace ForceSplitLayout;
    CTF* fleet = AddFleet("第八艦隊", nullptr);
    AddShip(cruiser, fleet, "鳥海");
    AddShip(destroyer, fleet, "夕凪");
    g_nameKinds.clear();
    // The runner is static and outlives the dialog, so the old one is kept and put back after
    // DoModal. It is restored before the ASSERT below, which could otherwise leave the test early
    // with NameSixth still installed.
    const CForceSplitDlg::ForceNameRunner saved = CForceSplitDlg::s_pfnForceName;
    CForceSplitDlg::s_pfnForceName = NameSixth;
    CForceSplitDlg dlg(app.Frame());
    dlg.m_pForce = fleet;
    Step<CForceSplitDlg>([&](CForceSplitDlg& d) {
        EXPECT_FALSE(d.IsOkButtonEnabled());
        EXPECT_EQ(app.H().ClientPixel(&d, kOkButton.TopLeft() + CSize(10, 5)), PictureColor(kOkGrey + CSize(10, 5)));
        // Enter is pressed while one list is empty; the next step finds that no name was asked
        // for.
        Press(VK_RETURN);
    });
    Step<CForceSplitDlg>([&](CForceSplitDlg& d) {
        EXPECT_TRUE(g_nameKinds.empty()) << "Enter does nothing while one list is empty";
        // The lists go from two ships and none to one and one, which enables OK. The next click
        // makes it none and two, which greys it again, and taking one ship back gives one and one
        // for the final OK.
        ClickRow(d.GetList(CForceSplit::kOldForce), 1);
    });
    Step<CForceSplitDlg>([&](CForceSplitDlg& d) {
        EXPECT_TRUE(d.IsOkButtonEnabled());
        EXPECT_EQ(d.GetList(CForceSplit::kNewForce).GetCount(), 1);
        ClickRow(d.GetList(CForceSplit::kOldForce), 0);
    });
    Step<CForceSplitDlg>([&](CForceSplitDlg& d) {
        EXPECT_FALSE(d.IsOkButtonEnabled()) << "every ship across: the old force would be emptied";
        ClickRow(d.GetList(CForceSplit::kNewForce), 0);
    });
    Step<CForceSplitDlg>([&](CForceSplitDlg& d) { ClickAt(d, kOkButton.CenterPoint()); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    CForceSplitDlg::s_pfnForceName = saved;
    // One entry and no more: the name is asked for once, at the OK that succeeds, and not by the
    // earlier Enter.
    EXPECT_EQ(g_nameKinds, std::vector<int>{1}) << "a task force's name";
    ASSERT_NE(dlg.m_pNewForce, nullptr);
    EXPECT_EQ(dlg.m_pNewForce->GetName(), "第六艦隊");
    EXPECT_EQ(doc->m_TFArray.GetSize(), 2);
}

TEST_F(ForceDialogsTest, CancelAfterMovingShipsLeavesTheForceAsItWas) {
    using namespace ForceSplitLayout;
    CTF* fleet = AddFleet("第八艦隊", nullptr);
    CShip* a = AddShip(cruiser, fleet, "鳥海");
    AddShip(destroyer, fleet, "夕凪");
    CForceSplitDlg dlg(app.Frame());
    dlg.m_pForce = fleet;
    // The ship is moved in one step and the dialog cancelled in the next, so that the cancel meets
    // a move already handled.
    Step<CForceSplitDlg>([&](CForceSplitDlg& d) { ClickRow(d.GetList(CForceSplit::kOldForce), 0); });
    Step<CForceSplitDlg>([&](CForceSplitDlg& d) { ClickAt(d, kCancelButton.CenterPoint()); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(a->m_pLocation, fleet);
    EXPECT_EQ(doc->m_TFArray.GetSize(), 1);
    // Without a new force the caller has nothing to take over, so the pointer has to stay null
    // after a cancel.
    EXPECT_EQ(dlg.m_pNewForce, nullptr);
}

// The base-data button opens the sheet of the port the force lies in; the dialog stays.
TEST_F(ForceDialogsTest, TheReorganisationsBaseDataButtonOpensThePortsSheet) {
    using namespace ForceReorganizeLayout;
    CTF* fleet = AddFleet("第一艦隊", kure);
    AddShip(cruiser, fleet, "妙高");
    SheetOpenRecorder sheets;
    CForceReorganizeDlg dlg(app.Frame());
    dlg.m_pForce = fleet;
    Step<CForceReorganizeDlg>([&](CForceReorganizeDlg& d) {
        MoveTo(d, kBaseDataButton.CenterPoint());
        ClickAt(d, kBaseDataButton.CenterPoint());
    });
    // The sheet took the activation: the dialog is told directly.
    app.H().AddStep([&] {
        // The recorder tells which sheet was asked for and for which object: it must be the port
        // the force lies in, and it must be asked for once.
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::BaseData, kure}}));
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// A right click on a ship row opens the ship menu: its first item opens the ship's data sheet on
// that ship; with the check flag RIGHTCLICK its closing item ends the dialog.
TEST_F(ForceDialogsTest, AShipRowsMenuOpensTheShipsDataSheetAndMayCloseTheDialog) {
    // The information sheets as the program installs them; every kind is put back afterwards.
    std::vector<PopupFrameClasses> savedKinds;
    // Install returns the classes that were there before, so one pass with empty ones clears every
    // kind and saves it. The position in savedKinds is the kind's number, which the loop at the
    // end relies on.
    for (int kind = 0; kind < static_cast<int>(PopupKind::Count); ++kind)
        savedKinds.push_back(CPopupFrameKinds::Install(static_cast<PopupKind>(kind), {}));
    InstallInfoFrames();
    CTF* fleet = AddFleet("第八艦隊", nullptr);
    AddShip(cruiser, fleet, "鳥海");
    CShip* second = AddShip(destroyer, fleet, "夕凪");
    // The check flags are global to the program, so the value found here is put back as soon as
    // the dialog has closed.
    const int savedFlag = CheckFlags[RIGHTCLICK];
    CheckFlags[RIGHTCLICK] = 1;
    ClearRunStepStandIns();
    NoticeRecorder notices;
    CForceSplitDlg dlg(app.Frame());
    dlg.m_pForce = fleet;
    Step<CForceSplitDlg>([&](CForceSplitDlg& d) {
        CHoverListBox& list = d.GetList(CForceSplit::kOldForce);
        // The last argument makes it a right click. Row 1 and not row 0 is used, so that a menu
        // built for the first or the selected ship would show the wrong one.
        ClickAt(list, RowPoint(list, 1), 1);
    });
    // The menu waits: its first item by its key.
    app.H().AddStep([&] { app.H().Backend().InjectText("i"); });
    // Filled in by a step while the sheet is open and compared after DoModal, when the sheet no
    // longer exists.
    CShip* shown = nullptr;
    // The sheet opened over the dialog and took the focus: read, it closes, and the dialog goes on.
    app.H().AddStep([&] {
        EXPECT_TRUE(GetRunStepStandIns().empty());
        // The ship is read from the view before the sheet is destroyed. If the sheet or the view
        // is missing, shown stays null and the comparison with the second ship fails at the end.
        if (CFrameWnd* sheet = app.Frame()->m_pShipDataFrame) {
            if (auto* view = dynamic_cast<CShipDataView*>(sheet->GetDlgItem(AFX_IDW_PANE_FIRST))) shown = view->m_pShip;
            sheet->DestroyWindow();
        }
        EXPECT_TRUE(dlg.IsWindowVisible());
        CHoverListBox& list = dlg.GetList(CForceSplit::kOldForce);
        ClickAt(list, RowPoint(list, 0), 1);
    });
    // The second menu's closing item is taken by its key and ends the dialog as a cancel would, so
    // no separate Esc or click is queued.
    app.H().AddStep([&] { app.H().Backend().InjectText("x"); });
    const int answer = dlg.DoModal();
    CheckFlags[RIGHTCLICK] = savedFlag;
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(shown, second);
    EXPECT_TRUE(GetRunStepStandIns().empty());
    // Destroying the sheet's window must also clear the frame's pointer to it, or the next use
    // would go to a window that is gone.
    EXPECT_EQ(app.Frame()->m_pShipDataFrame, nullptr);
    for (int kind = 0; kind < static_cast<int>(PopupKind::Count); ++kind)
        CPopupFrameKinds::Install(static_cast<PopupKind>(kind), savedKinds[static_cast<size_t>(kind)]);
}

} // namespace
