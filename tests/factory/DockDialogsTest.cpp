// The dock dialogs in the running program: the class choice of a refit and of a new ship with its
// name, the assist dock choice with its refusals and question, and the ships in port with their
// refusals, the entry into the dock and a ship removed while the list is open. Each reads a test
// picture whose every pixel tells where it came from.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/DockChoices.h"
#include "document/DockTable.h"
#include "document/TamrelDoc.h"
#include "factory/ClassSelectDlg.h"
#include "factory/DockAssistDlg.h"
#include "factory/DockDialogsLayout.h"
#include "factory/DockShipSelectDlg.h"
#include "info/ShipRenameDlg.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "shell/MainFrame.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"

namespace dock_dialogs_test {

// Runs the program for real and plays the user inside its modal dialogs. A test first queues its
// steps, then fills in the dialog's public members and calls DoModal, which blocks while the steps
// run in the order they were queued, each written for the dialog type it expects on top. The
// results are read afterwards from the dialog's members and from the ships. The document, its one
// base and the program-wide hull table are shared by the builders and the tests, so classes and
// ships must exist before the dialog that lists them opens.
constexpr std::uint32_t kDockDlgRed = 0xFF0000;
constexpr std::uint32_t kDockDlgGreen = 0x00FF00;
constexpr int kDockDlgTenderType = 14; // 水上機母艦
// Hull 0 a destroyer's 10 lower steps, hull 1 a seaplane tender's 30, hull 2 a merchant's 4.
constexpr HullSpec kDockDlgHulls[] = {{"駆逐艦体", 10}, {"水母体", 30}, {"商船体", 4}};

// GoogleTest makes a new fixture object for each test, so the program is started and ended once
// per test. The builders hand their classes and ships to the document and return bare pointers,
// which the fixture never deletes.
class DockDialogsTest : public ModalDialogTest {
protected:
    // The picture and music files are written before Start so that they are in the folder once the
    // program runs. The base comes after it, because the document is reached through the running
    // program's frame. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        WriteCodedPicture(ClassSelectLayout::kRefitPicture, ClassSelectLayout::kPictureSize);
        WriteCodedPicture(ClassSelectLayout::kNewPicture, ClassSelectLayout::kPictureSize);
        WriteCodedPicture(DockAssistLayout::kPicture, DockAssistLayout::kPictureSize);
        WriteCodedPicture(DockShipSelectLayout::kPicture, DockShipSelectLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        // The hull table is shared by the whole process, so the table it replaces is kept for
        // TearDown to put back.
        m_previousHulls = SetHullTable(kDockDlgHulls);
        // The scroll positions are static and outlive the dialogs. Left over from another test,
        // they would break the check that the refit list still has -1 after a new ship was chosen.
        CClassSelectDlg::ForgetRememberedTops();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        kure = new CBase;
        kure->m_strName = "呉";
        kure->m_nFactory = kFactoryNavalArsenal;
        // A yard has one dock for each 100 of scale, so 400 gives four docks, numbered 0 to 3.
        kure->m_nFactoryScale = 400;
        doc->m_BaseArray.Add(kure);
    }
    void TearDown() override {
        SetHullTable(m_previousHulls);
        CClassSelectDlg::ForgetRememberedTops();
        // A step waits until its dialog appears. One still queued here means that a dialog closed
        // too early or never opened, which the checks inside the skipped step could not report
        // themselves.
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "a dialog closed before every step was made";
        app.Exit();
    }

    // The upper steps belong to the class, while the lower steps come from its hull. A class on
    // hull 0 with upper 20 is therefore whole at 20 upper and 10 lower steps.
    CClass* AddClass(const char* name, int type, int hull, int upper) {
        auto* shipClass = new CClass;
        shipClass->m_strName = name;
        shipClass->m_nType = type;
        shipClass->m_nHullId = hull;
        shipClass->m_nUpperSteps = upper;
        doc->m_ClassArray.Add(shipClass);
        return shipClass;
    }
    // Puts a ship at the base in the given state. The steps are those it has now, so 12 and 10 on
    // a class of 20 and hull 0 make a ship with 8 upper steps missing.
    CShip* AddShip(CClass* shipClass, const char* name, int state, int upper, int lower) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        // With -1 the ship has no number from a name list and goes by m_strOwnName.
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_nState = state;
        ship->m_nUpperSteps = upper;
        ship->m_nLowerSteps = lower;
        // This field holds the number of the dock that helps the ship. Since 0 is a real dock, -1
        // has to stand for no help.
        ship->m_nEmergencyWork = -1;
        ship->m_pLocation = kure;
        doc->AddShip(ship);
        return ship;
    }
    // A row's middle in the list's client area.
    static CPoint RowPoint(CHoverListBox& list, int row) {
        CRect rect;
        // The rectangle is the row's place as the list is scrolled now, so a test must call
        // SetTopIndex before it asks for a point.
        list.GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    static CRect RowRect(CHoverListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect;
    }

    // A span owns nothing: it only views the earlier table, which has to stay alive until TearDown
    // restores it.
    std::span<const HullSpec> m_previousHulls;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* kure = nullptr;
};

// ---- the class choice

TEST_F(DockDialogsTest, ANewShipTakesTheChosenClassAndItsNameAndACancelledNameLeavesTheChoiceOpen) {
    using namespace ClassSelectLayout;
    // Thirty classes, so the list scrolls; the tenders carry aircraft.
    CClassArray classes;
    // Odd numbers become tenders on hull 1 with two aircraft types and three cargo kinds, even
    // ones destroyers with neither. Row 12 is thus a destroyer and row 13 a tender. The document
    // and the local array hold the same class objects.
    for (int i = 0; i < 30; ++i) {
        CString name;
        name.Format("艦型%02d", i);
        CClass* shipClass = AddClass(name.GetString(), i % 2 ? kDockDlgTenderType : kShipTypeDestroyer,
                                     i % 2 ? 1 : 0, 20);
        shipClass->m_nMaxAircraftTypes = i % 2 ? 2 : 0;
        shipClass->m_nMaxCargoKinds = i % 2 ? 3 : 0;
        classes.Add(shipClass);
    }
    // Nothing runs yet at this point. The lambda captures by reference and is called from within
    // DoModal below, so what it uses must still be alive then.
    Step<CClassSelectDlg>([&](CClassSelectDlg& dlg) {
        EXPECT_EQ(WindowText(dlg), "新造艦型選択");
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(dlg.GetList().GetCount(), 30);
        EXPECT_EQ(dlg.GetList().GetCurSel(), 0) << "nothing remembered yet";
        // The scroll has two uses: it brings row 12 into view for the click, and its value 10 is
        // what the dialog must remember later.
        dlg.GetList().SetTopIndex(10);
        ClickAt(dlg.GetList(), RowPoint(dlg.GetList(), 12));
    });
    Step<CShipRenameDlg>([&](CShipRenameDlg& name) {
        // The row number is also the index in the array handed over, so row 12 must bring up the
        // class at index 12.
        EXPECT_EQ(name.m_pClass, classes.GetAtOrNull(12));
        name.EndDialog(IDCANCEL);
    });
    Step<CClassSelectDlg>([&](CClassSelectDlg& dlg) {
        EXPECT_EQ(dlg.m_pNewShip, nullptr) << "no name, no ship";
        // The position is stored as soon as a row is chosen, even though the name was then
        // cancelled. The two modes keep separate values, so the refit list still has -1.
        EXPECT_EQ(CClassSelectDlg::GetRememberedTop(CClassSelectDlg::kNewShip), 10);
        EXPECT_EQ(CClassSelectDlg::GetRememberedTop(CClassSelectDlg::kRefit), -1);
        // The list is still scrolled to 10, so row 13 is in view. It is a tender, which the
        // aircraft and cargo checks below depend on.
        ClickAt(dlg.GetList(), RowPoint(dlg.GetList(), 13));
    });
    Step<CShipRenameDlg>([&](CShipRenameDlg& name) { name.ChooseFreeName("白雪"); });
    // Counted before the dialog opens, so that a ship added by the dialog itself would show up as
    // a difference.
    const int shipsBefore = doc->m_ShipArray.GetSize();
    CClassSelectDlg dlg(frame);
    dlg.m_nMode = CClassSelectDlg::kNewShip;
    dlg.m_pClasses = &classes;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nChosen, 13);
    ASSERT_NE(dlg.m_pNewShip, nullptr);
    const CShip& ship = *dlg.m_pNewShip;
    EXPECT_EQ(ship.m_pClass, classes.GetAtOrNull(13));
    EXPECT_EQ(ship.m_nNameId, -1);
    EXPECT_EQ(std::string(ship.m_strOwnName.GetString()), "白雪");
    ASSERT_NE(ship.m_pAirList, nullptr) << "a tender's aircraft list";
    // The sizes come from the class: two aircraft types give a capacity of 2, and three cargo
    // kinds give 3 slots.
    EXPECT_EQ(ship.m_pAirList->m_nCapacity, 2);
    ASSERT_NE(ship.m_pCargo, nullptr);
    EXPECT_EQ(ship.m_pCargo->m_nSlotCount, 3);
    // Construction has not begun, so the ship starts at zero steps although its class has 20 upper
    // and its hull 30 lower ones.
    EXPECT_EQ(ship.m_nUpperSteps, 0);
    EXPECT_EQ(ship.m_nLowerSteps, 0);
    EXPECT_EQ(ship.m_nFuel, 0);
    EXPECT_EQ(ship.m_nEmergencyWork, -1);
    EXPECT_EQ(doc->m_ShipArray.GetSize(), shipsBefore) << "the caller adds the ship";

    // The list opens again where the player left it; a cancelled choice makes nothing.
    Step<CClassSelectDlg>([&](CClassSelectDlg& again) {
        // This is a new dialog object, so the 10 can only come from the static memory and not from
        // the list used before.
        EXPECT_EQ(again.GetList().GetTopIndex(), 10);
        again.EndDialog(IDCANCEL);
    });
    CClassSelectDlg again(frame);
    again.m_nMode = CClassSelectDlg::kNewShip;
    again.m_pClasses = &classes;
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_EQ(again.m_pNewShip, nullptr);
    // On a cancel the index stays at -1, which cannot be mistaken for row 0.
    EXPECT_EQ(again.m_nChosen, -1);
}

TEST_F(DockDialogsTest, ARefitShowsTheShipsClassAboveTheListAndLightsItsCloseButton) {
    using namespace ClassSelectLayout;
    CClass* fubuki = AddClass("吹雪", kShipTypeDestroyer, 0, 20);
    CClass* fubukiRefit = AddClass("吹雪改", kShipTypeDestroyer, 0, 18);
    CShip* ship = AddShip(fubuki, "白雪", kShipStateNotMoved, 20, 10);
    CClassArray sameHull;
    // The class asked about is left out of its own result: two classes stand on hull 0, and one
    // comes back.
    doc->GetSameHullClasses(fubuki, &sameHull);
    ASSERT_EQ(sameHull.GetSize(), 1);
    // A point 5 pixels inside the button's corner. The same offset is added to the lit face's
    // place in the picture, so the colour read tells which of the two was drawn there.
    const CPoint probe = kCloseButton.TopLeft() + CSize(5, 5);
    Step<CClassSelectDlg>([&](CClassSelectDlg& dlg) {
        EXPECT_EQ(WindowText(dlg), "改装艦型選択");
        EXPECT_GT(WhitePixels(dlg, kCurrentType), 0) << "the ship's type";
        EXPECT_GT(WhitePixels(dlg, kCurrentClass), 0) << "the ship's class";
        EXPECT_EQ(Pixel(dlg, probe), PictureColor(probe));
        MoveNow(dlg, probe);
        EXPECT_TRUE(dlg.IsCloseLit());
        EXPECT_EQ(Pixel(dlg, probe), PictureColor(kCloseLitFace + CSize(5, 5)));
        // This point lies outside the close button, so the light has to go out again.
        MoveNow(dlg, CPoint(5, 380));
        EXPECT_FALSE(dlg.IsCloseLit());
        dlg.ChooseRow(0);
    });
    CClassSelectDlg dlg(frame);
    dlg.m_nMode = CClassSelectDlg::kRefit;
    dlg.m_pClasses = &sameHull;
    dlg.m_pShip = ship;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The dialog returns an index into the array it was given, and the caller must look the class
    // up in that same array.
    EXPECT_EQ(sameHull.GetAtOrNull(dlg.m_nChosen), fubukiRefit);
    EXPECT_EQ(dlg.m_pNewShip, nullptr) << "a refit makes no ship";
    EXPECT_EQ(ship->m_pClass, fubuki) << "the caller refits";
}

// ---- the assist dock choice

TEST_F(DockDialogsTest, AnAssistRequestRefusesBusyDocksAndAsksBeforeStoppingAWorkingShip) {
    CClass* fubuki = AddClass("吹雪", kShipTypeDestroyer, 0, 20);
    // Four docks: dock 0 asks; the ship in dock 1 is assisted by the empty dock 2; dock 3 works.
    CShip* asking = AddShip(fubuki, "白雪", kShipStateInDock, 0, 0);
    // This ship gets help, so its own dock cannot lend any.
    CShip* assisted = AddShip(fubuki, "初雪", kShipStateInDock, 0, 0);
    CShip* working = AddShip(fubuki, "深雪", kShipStateInDock, 0, 0);
    assisted->m_nEmergencyWork = 2;
    // The table is filled by hand here instead of being loaded from the base. Dock 2 is left
    // without a ship.
    DockTable table;
    table.ships[0] = asking;
    table.ships[1] = assisted;
    table.ships[3] = working;
    table.count = 4;
    // Must follow the ships, their emergency numbers and the count, since the flags are worked out
    // from them. Here the 2 in the assisted ship marks dock 2 as assisting.
    ComputeAssistFlags(table);
    NoticeRecorder notices;
    Step<CDockAssistDlg>([&](CDockAssistDlg& dlg) {
        EXPECT_EQ(WindowText(dlg), "支援要請ドック選択");
        EXPECT_EQ(ClientSize(dlg), DockAssistLayout::kClientSize);
        // The asking dock is not listed. Docks 1, 2 and 3 remain, so with dock 0 asking, row r
        // stands for dock r + 1.
        ASSERT_EQ(dlg.GetRows().size(), 3u);
        // The selected refused dock white on red, a free one white on black.
        EXPECT_GT(PixelsOf(dlg.GetList(), RowRect(dlg.GetList(), 0), kDockDlgRed), 0);
        EXPECT_GT(WhitePixels(dlg.GetList(), RowRect(dlg.GetList(), 2)), 0);
        EXPECT_EQ(PixelsOf(dlg.GetList(), RowRect(dlg.GetList(), 2), kDockDlgRed), 0);
        // Row 0 is dock 1, whose ship has emergency work itself. Row 1 is dock 2, which already
        // assists. Both give a plain refusal, in this order.
        dlg.ChooseRow(0);
        dlg.ChooseRow(1);
        // The answer has to be waiting before the row is chosen, because the question is asked and
        // answered within ChooseRow.
        notices.Answer(kNoticeNo);
        dlg.ChooseRow(2);
        ASSERT_EQ(notices.Count(), 3u) << "the dialog stays open after each";
        EXPECT_EQ(std::string(notices.Notices()[0].caption.GetString()), "支援不可");
        EXPECT_EQ(notices.Texts(), (std::vector<std::string>{"緊急工事中です", "このドックは緊急工事の支援をしています",
                                                             "深雪を未工事にして緊急工事の支援をしますか？"}));
        EXPECT_EQ(notices.Notices()[2].style, 1);
        notices.Answer(kNoticeYes);
        dlg.ChooseRow(2);
    });
    CDockAssistDlg dlg(frame);
    dlg.m_nMode = kAssistRequest;
    dlg.m_pTable = &table;
    // This member works both ways: it goes in as the asking dock, 0, and on IDOK holds the chosen
    // dock, 3.
    dlg.m_nDock = 0;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nDock, 3);
    EXPECT_EQ(working->m_bWorkStopped, 0) << "the caller stops the ship";

    // A stopped ship's dock is taken without a question; release mode lists the assisting dock.
    working->m_bWorkStopped = 1;
    notices.Clear();
    Step<CDockAssistDlg>([&](CDockAssistDlg& again) { again.ChooseRow(2); });
    CDockAssistDlg again(frame);
    // The mode is not set here. That row 2 can be chosen shows that the default is the request,
    // since a release would list a single row.
    again.m_pTable = &table;
    again.m_nDock = 0;
    ASSERT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(again.m_nDock, 3);
    EXPECT_EQ(notices.Count(), 0u);

    Step<CDockAssistDlg>([&](CDockAssistDlg& release) {
        EXPECT_EQ(WindowText(release), "支援解除ドック選択");
        // A release lists the docks that assist, not the ones that could, so just dock 2 appears
        // and row 0 stands for it.
        ASSERT_EQ(release.GetRows().size(), 1u);
        EXPECT_EQ(release.GetRows()[0].dock, 2);
        release.ChooseRow(0);
    });
    CDockAssistDlg release(frame);
    release.m_nMode = kAssistRelease;
    release.m_pTable = &table;
    release.m_nDock = 1;
    ASSERT_EQ(release.DoModal(), IDOK);
    EXPECT_EQ(release.m_nDock, 2);
}

// ---- the ships in port

TEST_F(DockDialogsTest, ARepairRefusesWhatTheYardCannotTakeSurvivesARemovedShipAndDocksTheChosenOne) {
    CClass* fubuki = AddClass("吹雪", kShipTypeDestroyer, 0, 20);
    CClass* maru = AddClass("日商船", kShipTypeTransport, 2, 2);
    // 12 of 20 upper steps, so there is something to repair. It has already moved, and that does
    // not count as a refusal.
    CShip* damaged = AddShip(fubuki, "白雪", kShipStateMoved, 12, 10);
    // This ship is damaged too, with 1 of 2 upper steps, so its refusal must come from its class
    // and not from its condition.
    CShip* merchant = AddShip(maru, "第一丸", kShipStateNotMoved, 1, 4);
    CShip* intact = AddShip(fubuki, "初雪", kShipStateNotMoved, 20, 10);
    AddShip(fubuki, "深雪", kShipStateInDock, 20, 10); // in a dock: not in the port
    NoticeRecorder notices;
    Step<CDockShipSelectDlg>([&](CDockShipSelectDlg& dlg) {
        EXPECT_EQ(WindowText(dlg), "呉在泊艦一覧");
        EXPECT_EQ(ClientSize(dlg), DockShipSelectLayout::kClientSize);
        // Four ships are at the base, but the docked one is left out. The other three appear in
        // the order they were added.
        ASSERT_EQ(dlg.GetRowCount(), 3);
        EXPECT_EQ(dlg.GetRowShip(0), damaged);
        EXPECT_EQ(dlg.GetRowRefusal(0), 0);
        EXPECT_EQ(dlg.GetRowRefusal(1), kRefusalClassNotDocked);
        EXPECT_EQ(dlg.GetRowRefusal(2), kRefusalUndamaged);
        EXPECT_GT(PixelsOf(dlg.GetList(), RowRect(dlg.GetList(), 1), kDockDlgRed), 0) << "refused in red";
        dlg.ChooseRow(1);
        ASSERT_EQ(notices.Count(), 1u);
        EXPECT_EQ(std::string(notices.Notices()[0].caption.GetString()), "修理");
        EXPECT_EQ(notices.Texts()[0], "この艦型は入渠できません");
        // The undamaged ship leaves the game while the list is open: its row stays, empty.
        doc->RemoveShip(intact);
        // Rows keep their numbers when a ship goes, so a choice made afterwards still hits the
        // ship the player sees in that row.
        EXPECT_EQ(dlg.GetRowCount(), 3);
        EXPECT_EQ(dlg.GetRowShip(2), nullptr);
        // The list is marked for redrawing and the messages are pumped, so that the pixels read
        // next show the state after the removal.
        dlg.GetList().Invalidate();
        app.H().PumpUntilIdle();
        EXPECT_EQ(WhitePixels(dlg.GetList(), RowRect(dlg.GetList(), 2)), 0) << "nothing drawn for it";
        dlg.ChooseRow(2);
        EXPECT_EQ(notices.Count(), 1u) << "the empty row answers nothing";
        EXPECT_GT(PixelsOf(dlg.GetList(), RowRect(dlg.GetList(), 0), kDockDlgGreen), 0) << "the selected ship";
        dlg.ChooseRow(0);
    });
    CDockShipSelectDlg dlg(frame);
    dlg.m_pYard = kure;
    dlg.m_nDock = 3;
    dlg.m_nMode = kPortShipRepair;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pShip, damaged);
    // For a repair the dialog docks the ship itself before it returns, with the dock number it was
    // given. The caller does not have to.
    EXPECT_EQ(damaged->m_nState, kShipStateInDock);
    EXPECT_EQ(damaged->m_nDockNumber, 3);
    EXPECT_EQ(damaged->m_nDockWork, kDockWorkRepair);
    EXPECT_EQ(damaged->m_pLocation, kure);
    EXPECT_EQ(merchant->m_nState, kShipStateNotMoved);
}

TEST_F(DockDialogsTest, ARefitFromThePortGoesThroughTheClassChoiceAndScrappingOnlyNamesTheShip) {
    CClass* fubuki = AddClass("吹雪", kShipTypeDestroyer, 0, 20);
    CClass* fubukiRefit = AddClass("吹雪改", kShipTypeDestroyer, 0, 18);
    CShip* ship = AddShip(fubuki, "白雪", kShipStateNotMoved, 20, 10);
    // In refit mode a click on a ship does not close the list but opens the class choice over it,
    // so the two dialogs take turns in the queue.
    Step<CDockShipSelectDlg>([&](CDockShipSelectDlg& dlg) {
        ASSERT_EQ(dlg.GetRowCount(), 1);
        ClickAt(dlg.GetList(), RowPoint(dlg.GetList(), 0));
    });
    // The class choice cancelled: the port list stays open and nothing moved.
    Step<CClassSelectDlg>([&](CClassSelectDlg& classes) {
        EXPECT_EQ(WindowText(classes), "改装艦型選択");
        // The list holds the other class on the same hull, not the one the ship already has.
        EXPECT_EQ(classes.GetList().GetCount(), 1);
        classes.EndDialog(IDCANCEL);
    });
    Step<CDockShipSelectDlg>([&](CDockShipSelectDlg& dlg) {
        EXPECT_EQ(ship->m_nState, kShipStateNotMoved);
        ClickAt(dlg.GetList(), RowPoint(dlg.GetList(), 0));
    });
    Step<CClassSelectDlg>([&](CClassSelectDlg& classes) { classes.ChooseRow(0); });
    CDockShipSelectDlg dlg(frame);
    dlg.m_pYard = kure;
    dlg.m_nDock = 1;
    dlg.m_nMode = kPortShipRefit;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pShip, ship);
    // The class dialog just names a class. The port dialog is its caller here, and it carries out
    // both the refit and the docking.
    EXPECT_EQ(ship->m_pClass, fubukiRefit);
    EXPECT_EQ(ship->m_nDockWork, kDockWorkRefit);
    EXPECT_EQ(ship->m_nState, kShipStateInDock);
    EXPECT_EQ(ship->m_nDockNumber, 1);

    CShip* old = AddShip(fubuki, "初雪", kShipStateNotMoved, 20, 10);
    Step<CDockShipSelectDlg>([&](CDockShipSelectDlg& scrap) {
        // The refitted ship is in dock 1 by now, so the port holds just the ship added last.
        ASSERT_EQ(scrap.GetRowCount(), 1);
        scrap.ChooseRow(0);
    });
    CDockShipSelectDlg scrap(frame);
    scrap.m_pYard = kure;
    scrap.m_nDock = 2;
    scrap.m_nMode = kPortShipScrap;
    ASSERT_EQ(scrap.DoModal(), IDOK);
    EXPECT_EQ(scrap.m_pShip, old);
    EXPECT_EQ(old->m_nState, kShipStateNotMoved) << "the caller scraps";
    EXPECT_EQ(old->m_pLocation, kure);
}

} // namespace dock_dialogs_test
