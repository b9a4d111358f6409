// The dialogs that form and route a sea force in the running program: the ship selection and the
// force name, the movement mode and the two route lists. Each reads a test picture whose every
// pixel tells where it came from, so a pixel of the dialog shows which face is drawn there.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameParts.h"
#include "core/CheckFlags.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Country.h"
#include "model/ForceOrganize.h"
#include "model/TF.h"
#include "naval/ForceNameDlg.h"
#include "naval/ForceShipSelectDlg.h"
#include "naval/ForceShipSelectLayout.h"
#include "naval/MoveModeDlg.h"
#include "naval/MoveModeLayout.h"
#include "naval/RouteDisplay.h"
#include "naval/RouteListDlg.h"
#include "naval/RouteListLayout.h"
#include "naval/RouteSelectDlg.h"
#include "platform/Menu.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/MainFrame.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/SheetOpenRecorder.h"

namespace {

// Colours as 0xRRGGBB, the form in which the pixel helpers give them. They are the text and lamp
// colours the tests look for in lists and dialogs.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kCyan = 0x00FFFF;
constexpr std::uint32_t kBlack = 0x000000;

// The routes the dialogs put on the map, in order; null for a cleared display.
std::vector<const CRute*> g_shown;
// Installed with SetRouteDisplay as a plain function, so it has to write to a global. The stored
// pointers are for comparison: a route may be deleted while its address still stands in g_shown.
void RecordRoute(const CRute* route) { g_shown.push_back(route); }

// Builds a route from its two ends and its cells; the ends are given apart from the points, so a
// test may let a route end where it starts. The callers pass the result on as a temporary and get
// the registered object through m_RegisteredRutes when they compare pointers.
CRute Route(CBasePoint* start, CBasePoint* end, std::vector<CPoint> points) {
    CRute route;
    route.m_pStart = start;
    route.m_pEnd = end;
    for (CPoint point : points)
        route.AddPoint(point);
    return route;
}

// The coded pictures are never one of the colours the dialogs write in.
class ForceFormDialogsTest : public ModalDialogTest {
protected:
    // Everything the dialogs draw from is written before the program starts, and the route
    // recorder is emptied because it is a global that keeps the entries of the test before.
    void SetUp() override {
        using namespace ForceShipSelectLayout;
        WriteCodedPicture(kPicture, kPictureSize);
        WriteCodedPicture(ForceNameLayout::kPicture, ForceNameLayout::kPictureSize);
        WriteCodedPicture(MoveModeLayout::kPicture, MoveModeLayout::kPictureSize);
        WriteCodedPicture(RouteListLayout::kRouteList.picture, RouteListLayout::kRouteList.PictureSize());
        WriteCodedPicture(RouteListLayout::kRouteSelect.picture, RouteListLayout::kRouteSelect.PictureSize());
        // The music file holds no more than the tag a MIDI file begins with: it has to exist, and
        // no test here listens to it.
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        g_shown.clear();
        SetRouteDisplay(&RecordRoute);
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        BuildWorld();
    }
    // The route display and the dialog runners are static and would carry over into the next test,
    // so they are cleared here for every test, whichever of them set them. Pending steps are
    // counted before Exit, while the program's backend is still there to be asked.
    void TearDown() override {
        SetRouteDisplay(nullptr);
        CMainFrame::s_pfnForceShipSelectDlg = nullptr;
        CMainFrame::s_pfnMoveModeDlg = nullptr;
        CMainFrame::s_pfnRouteSelectDlg = nullptr;
        CMainFrame::s_pfnRouteListDlg = nullptr;
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "a dialog closed before every step was made";
        app.Exit();
    }

    // Kure and Truk; a cruiser class of 1000 fuel burning 300 a step (1600 km rounded up) and a
    // submarine class.
    void BuildWorld() {
        // Both bases share one offshore point, since the routes in the tests bring their own
        // cells. The type and fuel of the classes made below decide what the dialogs offer and how
        // far a force may go.
        for (const char* name : {"呉", "ﾄﾗｯｸ"}) {
            auto* base = new CBase;
            base->m_strName = name;
            base->m_ptOffshore = CPoint(100, 100);
            doc->m_BaseArray.Add(base);
        }
        // The two bases are found from the end of the array, so the lookup holds even if the
        // document already had bases of its own.
        kure = doc->m_BaseArray.GetAtOrNull(doc->m_BaseArray.GetSize() - 2);
        truk = doc->m_BaseArray.GetAtOrNull(doc->m_BaseArray.GetSize() - 1);
        cruiser = MakeClass("妙高", 7);
        submarine = MakeClass("伊一", 22);
    }
    // 1000 fuel is no multiple of the 300 burnt in a step, so the rounding has a part in the range
    // of 1600 km that the route test expects. Changing either number changes which of its routes
    // is red.
    CClass* MakeClass(const char* name, int type) {
        auto* shipClass = new CClass;
        shipClass->m_strName = name;
        shipClass->m_nType = type;
        shipClass->m_nSpeed = 30;
        shipClass->m_nUpperSteps = 10;
        shipClass->m_nHullId = -1;
        shipClass->m_nMaxFuel = 1000;
        shipClass->m_nFuelConsumption = 300;
        doc->m_ClassArray.Add(shipClass);
        return shipClass;
    }
    // The class is set before InitFromClass, which works from it; state, fuel and place are set
    // afterwards, so that they hold whatever that call has filled in.
    CShip* AddShip(CClass* shipClass, CBasePoint* at) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_nState = kShipStateNotMoved;
        ship->m_nFuel = 1000;
        ship->m_pLocation = at;
        doc->AddShip(ship);
        return ship;
    }

    // The rectangle is in the list's client coordinates. The tests use it both to look for colours
    // in a row and, by its centre, to click on it.
    static CRect RowRect(CHoverListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect;
    }

    // Pointers into the running program. The fixture does not delete them, and they are of no use
    // after Exit in TearDown.
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* kure = nullptr;
    CBase* truk = nullptr;
    CClass* cruiser = nullptr;
    CClass* submarine = nullptr;
};

// ---- movement mode

// A face's probe point, inside the button away from its edges.
constexpr CSize kProbe{30, 12};

// FaceProbe gives a point in the picture and ButtonProbe the matching point in the dialog. Both
// add the same offset, so equal colours at the two show which of a button's faces, by row and
// column, is drawn.
CPoint FaceProbe(int row, int column) { return MoveModeLayout::FacePoint(row, column) + kProbe; }
CPoint ButtonProbe(int button) { return MoveModeLayout::ButtonRect(button).TopLeft() + kProbe; }

TEST_F(ForceFormDialogsTest, TheMovementModeGreysTheRegisteredRouteAtABaseWithoutRoutesAndSaysWhyWhenItIsClicked) {
    using namespace MoveModeLayout;
    // The whole course runs in one step: MoveNow and ClickNow take effect before the next line, so
    // their results are checked at once. ClickAt stands last, since it is the one that closes the
    // dialog.
    NoticeRecorder notices;
    Step<CMoveModeDlg>([&](CMoveModeDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        // Kure has no registered route in this test, which is what makes the button unavailable.
        // The operation and cancel buttons next to it keep their normal faces.
        EXPECT_FALSE(dlg.IsButtonEnabled(kButtonRouteList));
        EXPECT_EQ(Pixel(dlg, ButtonProbe(kButtonRouteList)),
                  PictureColor(FaceProbe(kButtonRouteList, kColumnDisabled)));
        EXPECT_EQ(Pixel(dlg, ButtonProbe(kButtonOperation)), PictureColor(FaceProbe(kButtonOperation, kColumnNormal)));
        EXPECT_EQ(Pixel(dlg, ButtonProbe(kButtonCancel)), PictureColor(FaceProbe(kButtonCancel, kColumnNormal)))
            << "a new force's cancel";
        MoveNow(dlg, ButtonProbe(kButtonRoute));
        EXPECT_EQ(dlg.m_nHover, kButtonRoute);
        EXPECT_EQ(CWnd::GetCapture(), &dlg) << "held while a button is lit";
        EXPECT_EQ(Pixel(dlg, ButtonProbe(kButtonRoute)), PictureColor(FaceProbe(kButtonRoute, kColumnLit)));
        // Going to the unavailable button has to put out the one lit before. The unavailable
        // button gets a lit face of its own, so the pointer is answered there too.
        MoveNow(dlg, ButtonProbe(kButtonRouteList));
        EXPECT_EQ(Pixel(dlg, ButtonProbe(kButtonRoute)), PictureColor(FaceProbe(kButtonRoute, kColumnNormal)));
        EXPECT_EQ(Pixel(dlg, ButtonProbe(kButtonRouteList)),
                  PictureColor(FaceProbe(kButtonRouteList, kColumnDisabledLit)));
        // The click on the greyed button must not close the dialog. It gives a notice under the
        // button's own title, and the steps that follow would not be reached if the dialog had
        // ended.
        ClickNow(dlg, ButtonProbe(kButtonRouteList));
        ASSERT_EQ(notices.Count(), 1u) << "the refused button answers";
        EXPECT_EQ(notices.Notices()[0].caption, "航路航海(既存)");
        EXPECT_EQ(notices.Notices()[0].text, "この根拠地には航路が登録されていません");
        // The pointer leaves the dialog: the light goes out and the mouse is let go.
        MoveNow(dlg, ButtonProbe(kButtonWaypoints));
        EXPECT_EQ(dlg.m_nHover, kButtonWaypoints);
        MoveNow(dlg, CPoint(300, 60));
        // -1 means that no button is lit. The capture has to go with it, or the dialog would go on
        // taking mouse input meant for other windows.
        EXPECT_EQ(dlg.m_nHover, -1);
        EXPECT_NE(CWnd::GetCapture(), &dlg);
        ClickAt(dlg, ButtonProbe(kButtonWaypoints));
    });
    CMoveModeDlg dlg(frame);
    dlg.m_pBase = kure;
    EXPECT_EQ(dlg.DoModal(), IDOK) << "the dialog stayed open after the refusal";
    // IDOK tells only that a button was chosen; which one is read from m_nHover. It therefore has
    // to keep its value after the dialog has closed, although it went to -1 when the pointer left.
    EXPECT_EQ(dlg.m_nHover, kButtonWaypoints);
}

TEST_F(ForceFormDialogsTest, TheMovementModeOffersTheRegisteredRouteWhereTheBaseHasOneOrIsNoBase) {
    using namespace MoveModeLayout;
    // One route is enough to make the button available at Kure.
    kure->AddRegisteredRoute(Route(kure, truk, {CPoint(100, 100), CPoint(120, 100)}));
    // A country is a base point but no base, so there is no list of registered routes to find
    // empty. The button must stay available for it, and for a null origin as well.
    CCountry country;
    struct Case {
        CBasePoint* base;
        int force;
        int button;
        int result;
    };
    // Three origins are tried with a new force, and one with an existing force, whose cancel has
    // another face. The expected result is IDOK for a way of moving and IDCANCEL for the cancel
    // button.
    const Case cases[] = {
        {kure, 0, kButtonRouteList, IDOK},
        {&country, 0, kButtonRouteList, IDOK},
        {nullptr, 0, kButtonRouteList, IDOK},
        {kure, 1, kButtonCancel, IDCANCEL},
    };
    for (const Case& c : cases) {
        // The step holds c by reference. That is sound because DoModal runs the step within the
        // same turn of the loop.
        Step<CMoveModeDlg>([&](CMoveModeDlg& dlg) {
            EXPECT_TRUE(dlg.IsButtonEnabled(kButtonRouteList));
            EXPECT_EQ(Pixel(dlg, ButtonProbe(kButtonRouteList)),
                      PictureColor(FaceProbe(kButtonRouteList, kColumnNormal)));
            // An existing force's cancel wears the sixth row's face.
            const int cancelRow = c.force ? kForceCancelRow : kButtonCancel;
            EXPECT_EQ(Pixel(dlg, ButtonProbe(kButtonCancel)), PictureColor(FaceProbe(cancelRow, kColumnNormal)));
            ClickAt(dlg, ButtonProbe(c.button));
        });
        CMoveModeDlg dlg(frame);
        dlg.m_pBase = c.base;
        dlg.m_bForce = c.force;
        EXPECT_EQ(dlg.DoModal(), c.result);
        // Cancel leaves its own button in m_nHover too, so a caller has to look at DoModal's
        // answer before it takes the value for a way of moving.
        EXPECT_EQ(dlg.m_nHover, c.button);
    }
}

// ---- route selection and route list

TEST_F(ForceFormDialogsTest, ARouteBeyondTheForcesRangeIsDrawnRedAndCanStillBeChosen) {
    using namespace RouteListLayout;
    // 10 cells, 160 km, and 120 cells, 1920 km, against the cruiser's 1600 km.
    kure->AddRegisteredRoute(Route(kure, truk, {CPoint(100, 100), CPoint(110, 100)}));
    // The range of 1600 km is 100 cells of 16 km, so 120 cells are too far and 10 are not. This
    // route ends at the base it starts from, which shows that the length comes from the cells and
    // not from the distance between its ends.
    kure->AddRegisteredRoute(Route(kure, kure, {CPoint(100, 100), CPoint(100, 220)}));
    // The origin gives the dialog its title and its routes, the ships give the range. SetShips
    // takes over the array, so it must not be used through ships afterwards.
    CForceOrganize organize;
    organize.m_pOrigin = kure;
    auto ships = std::make_unique<CShipArray>();
    ships->Add(AddShip(cruiser, kure));
    organize.SetShips(std::move(ships));

    Step<CRouteSelectDlg>([&](CRouteSelectDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kRouteSelect.client);
        EXPECT_EQ(dlg.GetTitle(), "呉");
        EXPECT_EQ(dlg.GetFleetRangeKm(), 1600);
        ASSERT_EQ(dlg.GetRows().size(), 2u);
        EXPECT_EQ(dlg.GetRows()[1].lengthKm, 1920);
        // Each row is checked for its own colour and for the absence of the other, so a row
        // written partly in red, or both rows in one colour, would fail.
        EXPECT_TRUE(HasColor(dlg.GetList(), RowRect(dlg.GetList(), 1), kRed));
        EXPECT_FALSE(HasColor(dlg.GetList(), RowRect(dlg.GetList(), 1), kWhite));
        EXPECT_TRUE(HasColor(dlg.GetList(), RowRect(dlg.GetList(), 0), kWhite));
        EXPECT_FALSE(HasColor(dlg.GetList(), RowRect(dlg.GetList(), 0), kRed));
        // Exactly one entry at opening: the dialog shows its first row without waiting for the
        // pointer. ASSERT guards the index in the next line.
        ASSERT_EQ(g_shown.size(), 1u) << "the first route is shown at opening";
        EXPECT_EQ(g_shown[0], kure->m_RegisteredRutes.GetRoute(0));
        // Moving over a row is enough to put its route on the map; nothing has been chosen yet.
        MoveNow(dlg.GetList(), RowRect(dlg.GetList(), 1).CenterPoint());
        EXPECT_EQ(g_shown.back(), kure->m_RegisteredRutes.GetRoute(1)) << "the route under the pointer";
        // With delete mode off a click chooses the row and closes the dialog. Red is a warning
        // here and no refusal, so the route that is too long is accepted with IDOK.
        ClickAt(dlg.GetList(), RowRect(dlg.GetList(), 1).CenterPoint());
    });
    CRouteSelectDlg dlg(frame);
    dlg.m_pOrganize = &organize;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nChosen, 1);
    EXPECT_EQ(g_shown.back(), nullptr) << "the map's route goes with the dialog";
    EXPECT_EQ(kure->m_RegisteredRutes.GetSize(), 2) << "choosing deletes nothing";
}

// A right click on a route offers the sheet of the base it ends at, under that base's name.
TEST_F(ForceFormDialogsTest, ARoutesMenuOpensTheSheetOfTheBaseItEndsAt) {
    // The first route ends at the origin itself and the second at Truk. The right click goes to
    // the second, so a menu that took the origin or the first row would name the wrong base.
    kure->AddRegisteredRoute(Route(kure, kure, {CPoint(100, 100), CPoint(100, 110)}));
    kure->AddRegisteredRoute(Route(kure, truk, {CPoint(100, 100), CPoint(110, 100)}));
    CForceOrganize organize;
    organize.m_pOrigin = kure;
    auto ships = std::make_unique<CShipArray>();
    ships->Add(AddShip(cruiser, kure));
    organize.SetShips(std::move(ships));
    SheetOpenRecorder sheets;
    // Filled while the menu is open and compared after DoModal, as the popup is gone by then.
    std::vector<std::string> items;
    CRouteSelectDlg dlg(frame);
    dlg.m_pOrganize = &organize;
    Step<CRouteSelectDlg>(
        [&](CRouteSelectDlg& open) { ClickAt(open.GetList(), RowRect(open.GetList(), 1).CenterPoint(), 1); });
    // This step finds the menu waiting and goes to the harness directly, because the window in
    // front is no longer the dialog. ASSERT makes sure that there is one popup before its texts
    // are read.
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        items = menutest::ItemTexts(*popups[0]);
        // One Down and Enter take the first item, the one whose text is checked at the end of the
        // test.
        menutest::QueueKeys(app.H().Backend(), {VK_DOWN, VK_RETURN});
    });
    // The sheet took the activation: the dialog is told directly.
    app.H().AddStep([&] {
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::BaseData, truk}}));
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_FALSE(items.empty());
    // The text is the display name of the end base followed by the fixed ending with its access
    // key, so it follows a change in how bases are named.
    EXPECT_EQ(items[0], truk->GetDisplayName().GetString() + std::string("の表示(&I)"));
}

TEST_F(ForceFormDialogsTest, DeleteModeTakesAClickedRouteAwayAndMovesTheSelectionToTheLastRow) {
    using namespace RouteListLayout;
    // The last cells differ, (110, 100), (111, 100) and (112, 100), so that the three routes are
    // not the same.
    for (int i = 0; i < 3; ++i)
        kure->AddRegisteredRoute(Route(kure, truk, {CPoint(100, 100), CPoint(110 + i, 100)}));
    // The addresses of the two routes that must survive are noted before anything is deleted. The
    // final checks compare them and so prove that the right route went and that the others kept
    // their order.
    const CRute* kept[2] = {kure->m_RegisteredRutes.GetRoute(1), kure->m_RegisteredRutes.GetRoute(2)};
    // No ships are set here: deleting has to work for a force without any.
    CForceOrganize organize;
    organize.m_pOrigin = kure;
    Step<CRouteSelectDlg>([&](CRouteSelectDlg& dlg) {
        const CPoint lamp = kRouteSelect.deleteLamp.CenterPoint();
        EXPECT_EQ(Pixel(dlg, lamp), kBlack);
        // The button switches the mode on. The lamp turns from black to green and the button takes
        // its lit face, both before the next line is reached.
        ClickNow(dlg, kRouteSelect.deleteButton.CenterPoint());
        EXPECT_EQ(dlg.IsDeleteMode(), 1);
        EXPECT_EQ(Pixel(dlg, lamp), kGreen);
        EXPECT_EQ(Pixel(dlg, kRouteSelect.deleteButton.TopLeft() + CSize(40, 3)),
                  PictureColor(kRouteSelect.DeleteLitFace() + CSize(40, 3)));
        // In delete mode the same click that would choose a route removes it. Row 0 goes, two of
        // three rows are left, and the selection moves to row 1, the last, not to the row that
        // slid into the free place.
        ClickNow(dlg.GetList(), RowRect(dlg.GetList(), 0).CenterPoint());
        ASSERT_EQ(dlg.GetRows().size(), 2u);
        EXPECT_EQ(dlg.GetList().GetCurSel(), 1) << "the last row";
        EXPECT_EQ(dlg.m_nChosen, 1);
        EXPECT_EQ(g_shown.back(), nullptr) << "the deleted route is no longer drawn";
        // Closing gives IDCANCEL, yet the deletion stands: routes are taken out of the base at the
        // click and do not wait for an OK.
        ClickAt(dlg, kRouteSelect.closeButton.CenterPoint());
    });
    CRouteSelectDlg dlg(frame);
    dlg.m_pOrganize = &organize;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(kure->m_RegisteredRutes.GetSize(), 2);
    EXPECT_EQ(kure->m_RegisteredRutes.GetRoute(0), kept[0]);
    EXPECT_EQ(kure->m_RegisteredRutes.GetRoute(1), kept[1]);
}

TEST_F(ForceFormDialogsTest, DeletingTheLastRouteCancelsBackToTheMovementModeWhoseRegisteredRouteIsThenGrey) {
    using namespace MoveModeLayout;
    kure->AddRegisteredRoute(Route(kure, truk, {CPoint(100, 100), CPoint(120, 100)}));
    // Puts in the real dialogs, so that one can lead to the next through the program's posted
    // steps. The other tests open a single dialog with DoModal and do not need this.
    InstallForceDialogs();
    auto organize = std::make_unique<CForceOrganize>();
    organize->m_pOrigin = kure;
    auto ships = std::make_unique<CShipArray>();
    ships->Add(AddShip(cruiser, kure));
    organize->SetShips(std::move(ships));
    // The frame takes over the force being organised, as it would have it after the ships were
    // chosen and named. Without it the movement mode would have no origin and no ships to go back
    // to.
    frame->ForceOrganize().m_pForceOrganize = std::move(organize);
    // An order other than -1 stands for an operation under way, so that the last check can see it
    // come to an end.
    OperationStateOf(*frame).SetPendingOrder(9);

    Step<CMoveModeDlg>([&](CMoveModeDlg& dlg) {
        EXPECT_TRUE(dlg.IsButtonEnabled(kButtonRouteList));
        ClickAt(dlg, ButtonProbe(kButtonRouteList));
    });
    Step<CRouteSelectDlg>([&](CRouteSelectDlg& dlg) {
        // Delete mode first, then the only route: the list is empty afterwards and the dialog
        // cancels by itself, so no click on the close button is queued.
        ClickNow(dlg, RouteListLayout::kRouteSelect.deleteButton.CenterPoint());
        ClickAt(dlg.GetList(), RowRect(dlg.GetList(), 0).CenterPoint());
    });
    // Cancel posts the movement mode again: its registered-route button is grey now.
    Step<CMoveModeDlg>([&](CMoveModeDlg& dlg) {
        // The button was available in the first movement mode of this test. It is grey now because
        // the base is asked again for its routes when the dialog opens anew.
        EXPECT_FALSE(dlg.IsButtonEnabled(kButtonRouteList));
        ClickAt(dlg, ButtonProbe(kButtonCancel));
    });
    // A new force goes back to its ships; cancelled there, the operation ends.
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        EXPECT_TRUE(dlg.GetSelection().AnyChosen()) << "the ships come back chosen";
        ClickAt(dlg, ForceShipSelectLayout::kCancelButton.CenterPoint());
    });
    // All four dialogs run inside the pump, one posting the next, so their steps had to be queued
    // beforehand and in the order in which the dialogs appear.
    PostStep(*frame, TurnStep::MoveMode);
    app.H().PumpUntilIdle();
    EXPECT_EQ(kure->m_RegisteredRutes.GetSize(), 0);
    // The cancel in the ship selection has to clear both the organised force and the pending
    // order. If either remained, the program would still take the operation for unfinished.
    EXPECT_EQ(frame->ForceOrganize().GetForceOrganize(), nullptr);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
}

TEST_F(ForceFormDialogsTest, TheRouteListShowsEveryRouteAndDeletesOnlyInDeleteMode) {
    using namespace RouteListLayout;
    // The first run has no routes at all. It must open with an empty list and close without
    // trouble.
    Step<CRouteListDlg>([&](CRouteListDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kRouteList.client);
        EXPECT_EQ(dlg.GetList().GetCount(), 0);
        ClickAt(dlg, kRouteList.closeButton.CenterPoint());
    });
    CRouteListDlg empty(frame);
    EXPECT_EQ(empty.DoModal(), IDCANCEL);
    // Both outcomes are accepted: no call to the display, or a single one that clears it. A route
    // drawn here would be a fault.
    EXPECT_TRUE(g_shown.empty() || g_shown == std::vector<const CRute*>{nullptr}) << "nothing drawn";

    // One route at each base: this list gathers the routes of all bases, in the order of the
    // bases, so row 0 is Kure's and row 1 is Truk's.
    kure->AddRegisteredRoute(Route(kure, truk, {CPoint(100, 100), CPoint(120, 100)}));
    truk->AddRegisteredRoute(Route(truk, kure, {CPoint(120, 100), CPoint(100, 100)}));
    // Emptied because closing the first dialog may have left an entry, and the next check compares
    // the whole list.
    g_shown.clear();
    Step<CRouteListDlg>([&](CRouteListDlg& dlg) {
        ASSERT_EQ(dlg.GetList().GetCount(), 2);
        EXPECT_EQ(g_shown, std::vector<const CRute*>{kure->m_RegisteredRutes.GetRoute(0)});
        EXPECT_TRUE(HasColor(dlg.GetList(), RowRect(dlg.GetList(), 0), kGreen)) << "the selected row";
        EXPECT_TRUE(HasColor(dlg.GetList(), RowRect(dlg.GetList(), 1), kWhite));
        // A click here selects the row and shows its route, but does not close the dialog as it
        // does in the route selection. This list is for looking and deleting, so there is nothing
        // to choose.
        ClickNow(dlg.GetList(), RowRect(dlg.GetList(), 1).CenterPoint());
        EXPECT_EQ(dlg.GetList().GetCount(), 2) << "a click with delete mode off changes nothing";
        EXPECT_EQ(g_shown.back(), truk->m_RegisteredRutes.GetRoute(0));
        ClickNow(dlg, kRouteList.deleteButton.CenterPoint());
        EXPECT_EQ(Pixel(dlg, kRouteList.deleteLamp.CenterPoint()), kGreen);
        // The click removes the route from the base that owns it and not just from the list: Kure
        // ends with none, while Truk keeps its one. The display is cleared, since the route it
        // showed is gone or no longer under the pointer.
        ClickNow(dlg.GetList(), RowRect(dlg.GetList(), 0).CenterPoint());
        EXPECT_EQ(dlg.GetList().GetCount(), 1);
        EXPECT_EQ(g_shown.back(), nullptr);
        ClickAt(dlg, kRouteList.closeButton.CenterPoint());
    });
    CRouteListDlg dlg(frame);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(kure->m_RegisteredRutes.GetSize(), 0);
    EXPECT_EQ(truk->m_RegisteredRutes.GetSize(), 1);
}

// ---- ship selection and force name

TEST_F(ForceFormDialogsTest, TheShipSelectionsBaseDataButtonOpensTheBasesSheet) {
    using namespace ForceShipSelectLayout;
    // A cruiser in the port gives the selection something to list for a task force.
    AddShip(cruiser, kure);
    SheetOpenRecorder sheets;
    CForceShipSelectDlg dlg(frame);
    dlg.m_pBase = kure;
    dlg.m_nKind = kOrganizeTaskForce;
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& open) { ClickNow(open, kBaseDataButton.CenterPoint()); });
    // The sheet took the activation: the dialog is told directly.
    app.H().AddStep([&] {
        // The sheet must be the one of the base the force is formed at, taken from m_pBase.
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::BaseData, kure}}));
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(ForceFormDialogsTest, WithEveryNumberInUseTheNameListIsEmptyAndOkDoesNothing) {
    // Numbers count from 0, so 0 to 98 are the 99 that a fleet can bear, and none is left for the
    // list to offer.
    for (int n = 0; n < 99; ++n) {
        CTF* fleet = doc->CreateFleet();
        fleet->m_nNumber = n;
    }
    Step<CForceNameDlg>([&](CForceNameDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetCount(), 0);
        // The command is sent directly, as Enter would give it. With no row there is no name to
        // return, so the dialog has to stay open.
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(CWnd::GetActiveWindow(), &dlg) << "still open";
        ClickAt(dlg, ForceNameLayout::kCancelButton.CenterPoint());
    });
    CForceNameDlg dlg(frame);
    dlg.m_nKind = 1;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);

    // The submarine forces have their own numbers: all free.
    Step<CForceNameDlg>([&](CForceNameDlg& names) {
        // The 99 fleets made above do not use up these names: kind 0 looks at the submarine forces
        // and kind 1 at the fleets.
        ASSERT_EQ(names.GetList().GetCount(), 99);
        CString first;
        names.GetList().GetText(0, first);
        EXPECT_EQ(first, "日本軍第1潜水隊");
        // A single click on a name chooses it and closes the dialog; OK is not needed.
        ClickAt(names.GetList(), RowRect(names.GetList(), 2).CenterPoint());
    });
    CForceNameDlg subs(frame);
    subs.m_nKind = 0;
    EXPECT_EQ(subs.DoModal(), IDOK);
    // The number counts from 0 and the name from 1, so the third row gives 2 and "第3潜水隊". Row and
    // number agree here because every number is free; with numbers in use they drift apart.
    EXPECT_EQ(subs.m_nChosen, 2);
    EXPECT_EQ(subs.m_strName, "日本軍第3潜水隊");
}

TEST_F(ForceFormDialogsTest, EveryNameOfTheListEndsClearOfItsRightEdge) {
    // The widest names have two-digit numbers; a name cut at the list's edge leaves its strokes in
    // the last columns there.
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind == 0 ? "submarine forces" : "fleets");
        Step<CForceNameDlg>([&](CForceNameDlg& names) {
            CHoverListBox& list = names.GetList();
            ASSERT_EQ(list.GetCount(), 99);
            // Row 9 holds number 10, the first with two digits, so the widest names stand at the
            // top of the list.
            list.SetTopIndex(9);
            // The list is redrawn before its pixels are read; otherwise the rows from before the
            // scrolling would be measured.
            app.H().PumpUntilIdle();
            CRect client;
            list.GetClientRect(&client);
            int rows = 0;
            for (int row = list.GetTopIndex(); row < list.GetCount(); ++row) {
                const CRect rect = RowRect(list, row);
                // A row that is only partly in view is left out, as it and those after it are not
                // fully drawn.
                if (rect.bottom > client.bottom) break;
                ++rows;
                // Shows that the row has text at all. Without this an empty row would pass the
                // check of the edge.
                EXPECT_GT(WhitePixels(list, rect), 0) << "row " << row;
                const CRect edge(client.right - 3, rect.top, client.right, rect.bottom);
                // White and green are added up, since a row in the selection colour would
                // otherwise hide a name that is cut. A single pixel in the last three columns
                // counts as cut.
                EXPECT_EQ(WhitePixels(list, edge) + PixelsOf(list, edge, kGreen), 0) << "row " << row << " is cut";
            }
            // Keeps the loop from passing with few or no rows looked at.
            EXPECT_GE(rows, 10) << "the two-digit numbers are seen";
            ClickAt(names, ForceNameLayout::kCancelButton.CenterPoint());
        });
        CForceNameDlg dlg(frame);
        dlg.m_nKind = kind;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(ForceFormDialogsTest, ChosenShipsAreCyanRefusedOnesRedAndOkNamesTheNewForce) {
    using namespace ForceShipSelectLayout;
    // The list will show the first cruiser in row 0, the one that has moved in row 1 and the last
    // in row 2. The submarine below is left out, hence three rows for four ships.
    CShip* first = AddShip(cruiser, kure);
    CShip* moved = AddShip(cruiser, kure);
    moved->m_nState = kShipStateMoved;
    CShip* second = AddShip(cruiser, kure);
    AddShip(submarine, kure); // not offered to a fleet
    // A fleet that already bears number 0, so the first name on offer must be the second one.
    CTF* used = doc->CreateFleet();
    used->m_nNumber = 0;
    used->m_strName = "第一艦隊";
    used->m_ptPosition = CPoint(10, 10);
    const CSize probe(40, 12);
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        CHoverListBox& list = dlg.GetList();
        ASSERT_EQ(list.GetCount(), 3);
        EXPECT_EQ(dlg.GetSelection().GetShip(1), moved);
        EXPECT_TRUE(HasColor(list, RowRect(list, 1), kRed)) << "moved this turn";
        // The button is painted with its grey face while nothing is chosen; the same offset is
        // used in the dialog and in the face.
        EXPECT_EQ(Pixel(dlg, kOkButton.TopLeft() + probe), PictureColor(kOkGreyFace + probe))
            << "greyed with no ship chosen";
        // OK and Enter with no ship chosen do nothing.
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(CWnd::GetActiveWindow(), &dlg);
        // The click on the moved ship must leave it unchosen, whatever the other rows do.
        ClickNow(list, RowRect(list, 1).CenterPoint());
        EXPECT_FALSE(dlg.GetSelection().IsChosen(1)) << "a refused ship is ignored";
        ClickNow(list, RowRect(list, 0).CenterPoint());
        EXPECT_TRUE(dlg.GetSelection().IsChosen(0));
        EXPECT_TRUE(HasColor(list, RowRect(list, 0), kCyan));
        // Three clicks on row 2 in all: chosen, given up, chosen again. Rows 0 and 2 are what OK
        // hands on.
        ClickNow(list, RowRect(list, 2).CenterPoint());
        ClickNow(list, RowRect(list, 2).CenterPoint());
        EXPECT_FALSE(dlg.GetSelection().IsChosen(2)) << "a second click takes it back";
        ClickNow(list, RowRect(list, 2).CenterPoint());
        // When enabled, the button shows the background picture itself, so the expected colour is
        // taken from the same coordinates as the pixel.
        EXPECT_EQ(Pixel(dlg, kOkButton.TopLeft() + probe), PictureColor(kOkButton.TopLeft() + probe));
        // OK opens the name dialog while this one still waits; the next step is therefore written
        // for CForceNameDlg.
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    Step<CForceNameDlg>([&](CForceNameDlg& names) {
        CString top;
        names.GetList().GetText(0, top);
        EXPECT_EQ(top, "日本軍第2艦隊") << "number 0 is borne";
        // Row 0 stands for number 1 here, since the list leaves out the number in use. The result
        // has to carry the number and not the row.
        ClickAt(names.GetList(), RowRect(names.GetList(), 0).CenterPoint());
    });
    CForceShipSelectDlg dlg(frame);
    dlg.m_pBase = kure;
    dlg.m_nKind = kOrganizeTaskForce;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_NE(dlg.m_pOrganize, nullptr);
    // The result belongs to the dialog, so it is read through a reference while the dialog still
    // exists.
    const CForceOrganize& organize = *dlg.m_pOrganize;
    EXPECT_EQ(organize.m_pOrigin, kure);
    EXPECT_EQ(organize.m_nKind, kOrganizeTaskForce);
    EXPECT_EQ(organize.m_nNameId, 1);
    EXPECT_EQ(organize.m_strName, "日本軍第2艦隊");
    ASSERT_NE(organize.GetShips(), nullptr);
    // The two chosen ships come in the order of the list, and the refused one between them is
    // missing.
    ASSERT_EQ(organize.GetShips()->GetSize(), 2);
    EXPECT_EQ(organize.GetShips()->GetAtOrNull(0), first);
    EXPECT_EQ(organize.GetShips()->GetAtOrNull(1), second);
    EXPECT_EQ(first->m_pLocation, kure) << "the dialog moves no ship";
}

// From the keyboard the refusal line answers what chooses nothing: Enter with no ship chosen asks
// for one, Space on a red row says why it is refused, as the pointer over it does; a ship chosen
// clears the line.
TEST_F(ForceFormDialogsTest, TheRefusalLineAnswersEnterAndSpaceThatChooseNothing) {
    using namespace ForceShipSelectLayout;
    constexpr std::uint32_t kYellow = 0xFFFF00;
    AddShip(cruiser, kure);
    CShip* moved = AddShip(cruiser, kure);
    // This ship is refused because it has moved, which gives the line a reason to show for row 1.
    moved->m_nState = kShipStateMoved;
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        CHoverListBox& list = dlg.GetList();
        ASSERT_EQ(dlg.GetSelection().GetShip(1), moved);
        // Null means that there is nothing to say; the line must not be filled before the user has
        // tried something.
        EXPECT_EQ(dlg.GetRefusalLine(), nullptr);
        EXPECT_FALSE(HasColor(dlg, kRefusalLine, kYellow));
        // The keys go to the window with the focus, so the list is given it before Enter and Space
        // are tried.
        list.SetFocus();
        Press(VK_RETURN);
        // The key is only queued by the line above. The pump lets the dialog handle it and redraw,
        // so that both the text and the yellow pixels can be checked at once.
        app.H().PumpUntilIdle();
        EXPECT_EQ(CWnd::GetActiveWindow(), &dlg) << "no name is asked for";
        EXPECT_STREQ(dlg.GetRefusalLine(), "編成する艦を選んでください");
        EXPECT_TRUE(HasColor(dlg, kRefusalLine, kYellow));
        // This moves the current row without choosing the ship. Space then acts on that row, and
        // the reason replaces the request left by Enter.
        list.SetCurSel(1);
        app.H().Backend().InjectText(" ");
        app.H().PumpUntilIdle();
        EXPECT_FALSE(dlg.GetSelection().IsChosen(1));
        EXPECT_STREQ(dlg.GetRefusalLine(), "移動済みです");
        EXPECT_TRUE(HasColor(dlg, kRefusalLine, kYellow));
        list.SetCurSel(0);
        // Choosing a ship that is allowed clears the line. The refused one before it changed the
        // text but did not empty it.
        app.H().Backend().InjectText(" ");
        app.H().PumpUntilIdle();
        EXPECT_TRUE(dlg.GetSelection().IsChosen(0));
        EXPECT_EQ(dlg.GetRefusalLine(), nullptr);
        EXPECT_FALSE(HasColor(dlg, kRefusalLine, kYellow));
        // Esc ends the selection with IDCANCEL even though a ship is chosen.
        Press(VK_ESCAPE);
    });
    CForceShipSelectDlg dlg(frame);
    dlg.m_pBase = kure;
    dlg.m_nKind = kOrganizeTaskForce;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace
