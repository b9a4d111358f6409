// The shipyard screen headless, in the whole program: the yard rows and who holds them, the dock
// rows of the selected yard with the docks it lacks darkened, the dock work dialog reached by
// click and key, the extension, a ship removed while the screen is open, the completion notices
// and the dock work run by Esc before the next step.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "factory/ShipBuildLayout.h"
#include "factory/ShipBuildView.h"
#include "info/BaseDataView.h"
#include "info/InfoFrameKinds.h"
#include "info/ShipDataView.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/HullTable.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/ScopedCheckFlag.h"

namespace ship_build_view_test {

using namespace ShipBuildLayout;

// Opens the shipyard screen over three yards and drives it with window messages sent straight to
// the view. The view reaches its dock work dialog through a static function pointer, which SetUp
// points at RecordDockDialog: it logs the call and hands back the order the test has put in
// g_shipBuildAnswer, so no real dialog opens. Message boxes are closed by AnswerBoxes, which has
// to be called before the action that raises them. The hull table, the registered view class and
// the dialog pointer outlast a test, so SetUp keeps the old ones and TearDown puts them back.
constexpr std::uint32_t kShipBuildScreen = 0x101010;

// One opening of the dock work dialog. The dock counts from 0, so the key '3' is recorded as dock
// 2.
struct DialogCall {
    CBase* yard;
    int dock;
};
std::vector<DialogCall> g_shipBuildDialogCalls;
// What the next dialog calls answer. It keeps its value between calls, so SetUp resets it for each
// test.
DockOrder g_shipBuildAnswer;

bool RecordDockDialog(CWnd*, CTamrelDoc&, CBase& yard, DockTable&, int dock, DockOrder& order) {
    g_shipBuildDialogCalls.push_back({&yard, dock});
    order = g_shipBuildAnswer;
    // A negative order stands for a dialog left without a choice, and the view is then told false.
    return g_shipBuildAnswer.order >= 0;
}

class ShipBuildViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static because the hull table is held as a span, which does not own its entries: they
        // must still be there after SetUp returns.
        static constexpr HullSpec kHulls[] = {{"甲", 10}};
        m_previousHulls = SetHullTable(kHulls);
        // One flat colour, so a pixel of another colour was drawn by the view and not by the
        // background.
        app.folder.WriteFile(kBackgroundPicture, MakeBmp24(800, 544, [](int, int) { return kShipBuildScreen; }));
        m_previous = RegisterScreenView(ScreenKind::ShipBuild, RUNTIME_CLASS(CShipBuildView));
        m_previousDialog = CShipBuildView::s_pfnDockWorkDialog;
        CShipBuildView::s_pfnDockWorkDialog = &RecordDockDialog;
        g_shipBuildDialogCalls.clear();
        g_shipBuildAnswer = DockOrder{};
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        doc->m_SinarioHeader.m_nTurn = 12; // January 1942, period 3
        kure = AddYard("呉", kSideJapan, 300);
        sydney = AddYard("ｼﾄﾞﾆｰ", kSideAllied, 500);
        sasebo = AddYard("佐世保", kSideJapan, 900);
        auto made = std::make_unique<CClass>();
        made->m_strName = "妙高";
        made->m_nType = 7;
        // The full count of upper steps. A ship docked with 20 upper and 10 lower steps has its
        // work finished in these tests.
        made->m_nUpperSteps = 20;
        cruiser = made.get();
        doc->m_ClassArray.Add(made.release());
    }
    void TearDown() override {
        // The program closes first, while the test's view class, dialog and hulls are still in
        // place, and only then do the old ones return.
        app.Exit();
        RegisterScreenView(ScreenKind::ShipBuild, m_previous);
        CShipBuildView::s_pfnDockWorkDialog = m_previousDialog;
        SetHullTable(m_previousHulls);
    }
    CBase* AddYard(const char* name, int side, int scale) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nFactory = 4;
        // The scale decides how many docks the yard has: with 300, Kure has docks 0 to 2 and lacks
        // 3 to 8.
        base->m_nFactoryScale = scale;
        base->m_nPublicOrder = 100;
        base->m_nStock[kMaterialIron][0] = 1000;
        CBase* b = base.get();
        // Each yard goes in front of the earlier ones, so the array reads Sasebo, Sydney, Kure,
        // the reverse of the calls in SetUp. The unique_ptr lets go only once the yard is in the
        // array.
        doc->m_BaseArray.InsertAt(0, b);
        base.release();
        return b;
    }
    // Puts a ship under repair into the given dock, counted from 0, with the steps already done.
    // Call it before Open, so that the screen finds the ship when it builds its dock table.
    CShip* Dock(CBase* yard, int dock, int upper, int lower) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = cruiser;
        ship->m_pLocation = yard;
        ship->m_nState = kShipStateInDock;
        ship->m_nDockNumber = dock;
        ship->m_nDockWork = kDockWorkRepair;
        ship->m_nUpperSteps = upper;
        ship->m_nLowerSteps = lower;
        // With no name id the ship goes by its own name, and the dock row shows "那智".
        ship->m_nNameId = -1;
        ship->m_strOwnName = "那智";
        CShip* s = ship.get();
        doc->AddShip(ship.release());
        return s;
    }
    // Pumps until idle, so the screen is painted and notices raised on opening have been through
    // their boxes on return. A result of null means another view is active. A second call opens
    // the screen again, which a test needs after changing the turn.
    CShipBuildView* Open() {
        frame->SwitchToShipBuildView();
        app.H().PumpUntilIdle();
        return dynamic_cast<CShipBuildView*>(frame->GetActiveView());
    }
    // Gives -1 when the yard has no row.
    int RowOf(CShipBuildView* view, const CBase* yard) {
        for (int row = 0; row < view->GetYardRowCount(); ++row)
            if (view->GetRowYard(row) == yard) return row;
        return -1;
    }
    // Closes message boxes one after another and notes their captions. Each step queues the next
    // before it ends its box, so a box that follows at once finds a step waiting. The chain stops
    // at the first step that finds no message box active.
    void AnswerBoxes() {
        app.H().AddStep([this] {
            auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
            if (!box) return;
            captions.push_back(box->m_strCaption.GetString());
            AnswerBoxes();
            box->EndDialog(IDOK);
        });
    }
    std::uint32_t Pixel(CWnd* wnd, CPoint client) { return app.H().ClientPixel(wnd, client); }
    // The move comes before the press, so the view has the pointer's place, and with it the
    // hovered dock, when the button goes down.
    static void SendClick(CWnd* view, CPoint point) {
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    std::vector<TurnStep> FrameSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* kure = nullptr;
    CBase* sydney = nullptr;
    CBase* sasebo = nullptr;
    CClass* cruiser = nullptr;
    std::vector<std::string> captions;
    const CRuntimeClass* m_previous = nullptr;
    CShipBuildView::DockWorkDialog m_previousDialog = nullptr;
    std::span<const HullSpec> m_previousHulls;
};

TEST_F(ShipBuildViewTest, AlliedYardIsRedHiddenAndSkippedByTheArrows) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CShipBuildView* view = Open();
    ASSERT_NE(view, nullptr);
    const int first = view->GetSelectedRow();
    ASSERT_EQ(view->GetRowYard(first), sasebo) << "the first Japanese yard of the list";
    const int allied = RowOf(view, sydney);
    ASSERT_GE(allied, 0);
    // Columns 3 and 4 are hidden for an Allied yard. In a Japanese row, column 4 shows the 1000
    // iron given by AddYard.
    EXPECT_EQ(view->GetYardText(allied, 3), "？");
    EXPECT_EQ(view->GetYardText(allied, 4), "？");
    EXPECT_EQ(view->GetYardText(first, 4), "1000");
    // The rows run Sasebo, Sydney, Kure: the first press skips Sydney, the second goes round from
    // Kure to Sasebo.
    view->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(view->GetRowYard(view->GetSelectedRow()), kure);
    view->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(view->GetRowYard(view->GetSelectedRow()), sasebo) << "wraps past the Allied yard";
    // The click on the Allied row leaves the selection alone and only sets the refusal notice.
    SendClick(view, YardRowHit(allied).CenterPoint());
    EXPECT_EQ(view->GetRowYard(view->GetSelectedRow()), sasebo);
    EXPECT_EQ(view->GetNoticeCode(), kRefusalAlliedTerritory);
}

TEST_F(ShipBuildViewTest, MissingDocksAreDarkAndTheirKeysDoNothing) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CShipBuildView* view = Open();
    ASSERT_NE(view, nullptr);
    view->SelectRow(RowOf(view, kure));
    app.H().PumpUntilIdle();
    for (int d = 3; d < 9; ++d)
        EXPECT_EQ(Pixel(view, DockCell(d, 1).CenterPoint()), 0x0D4F5Fu) << d;
    // Dock 2 is the last one Kure has, so this checks the edge from the other side.
    EXPECT_NE(Pixel(view, DockCell(2, 1).CenterPoint()), 0x0D4F5Fu);
    // A digit key means the dock one below it: '4' and '9' are docks 3 and 8, which Kure lacks,
    // and '3' is dock 2.
    view->SendMessage(WM_CHAR, '4', 0);
    view->SendMessage(WM_CHAR, '9', 0);
    EXPECT_TRUE(g_shipBuildDialogCalls.empty());
    view->SendMessage(WM_CHAR, '3', 0);
    ASSERT_EQ(g_shipBuildDialogCalls.size(), 1u);
    EXPECT_EQ(g_shipBuildDialogCalls[0].yard, kure);
    EXPECT_EQ(g_shipBuildDialogCalls[0].dock, 2);
}

// The program's data sheets installed for one test, and put back as they were after it.
struct ShipBuildSheetKinds {
    // Install returns the classes it replaces, so the loop saves and clears each kind in one go,
    // and InstallInfoFrames then starts with none set.
    ShipBuildSheetKinds() {
        for (int k = 0; k < static_cast<int>(PopupKind::Count); ++k)
            saved.push_back({static_cast<PopupKind>(k), CPopupFrameKinds::Install(static_cast<PopupKind>(k), {})});
        InstallInfoFrames();
    }
    // Runs at the end of the test body, before TearDown closes the program.
    ~ShipBuildSheetKinds() {
        for (const auto& [kind, classes] : saved)
            CPopupFrameKinds::Install(kind, classes);
    }
    std::vector<std::pair<PopupKind, PopupFrameClasses>> saved;
};

// A docked ship's picture cell opens the ship's sheet, the yard-data button the selected yard's.
TEST_F(ShipBuildViewTest, PictureCellAndYardDataOpenTheSheets) {
    ScopedCheckFlag noEffect(NOEFFECT);
    ShipBuildSheetKinds sheets;
    CShip* ship = Dock(sasebo, 1, 20, 10);
    // The ship's work is finished, so opening the screen raises a completion box that must be
    // answered.
    AnswerBoxes();
    CShipBuildView* view = Open();
    ASSERT_NE(view, nullptr);
    view->SelectRow(RowOf(view, sasebo));
    // The empty dock's cell opens no sheet.
    SendClick(view, PictureCell(0).CenterPoint());
    EXPECT_EQ(frame->m_pShipDataFrame, nullptr);
    SendClick(view, PictureCell(1).CenterPoint());
    app.H().PumpUntilIdle();
    CFrameWnd* shipSheet = frame->m_pShipDataFrame;
    // The sheet's view is the frame's first pane. A frame that never opened gives null here, and
    // the ASSERT below reports it.
    auto* shipView = shipSheet ? dynamic_cast<CShipDataView*>(shipSheet->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    ASSERT_NE(shipView, nullptr) << "the ship sheet opened";
    EXPECT_EQ(shipView->m_pShip, ship);

    view->SetFocus();
    SendClick(view, kYardDataButton.CenterPoint());
    app.H().PumpUntilIdle();
    CFrameWnd* baseSheet = frame->m_pBaseDataFrame;
    auto* baseView = baseSheet ? dynamic_cast<CBaseDataView*>(baseSheet->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    ASSERT_NE(baseView, nullptr) << "the base sheet opened";
    EXPECT_EQ(baseView->m_pBase, sasebo);
}

TEST_F(ShipBuildViewTest, DockClickAppliesTheDialogsOrder) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CShip* ship = Dock(sasebo, 1, 20, 10);
    // With the work stopped, the dock's first column reads "修理:未工事".
    ship->m_bWorkStopped = 1;
    AnswerBoxes();
    CShipBuildView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDockText(1, 0), "修理:未工事");
    EXPECT_EQ(view->GetDockText(1, 1), "那智");
    EXPECT_EQ(view->GetDockText(0, 0), "未使用");
    g_shipBuildAnswer = {kDockWorkUndock, ship, -1};
    // The order is carried out within the click: the ship has left the dock and its table entry is
    // null with no pumping in between.
    SendClick(view, DockRowHit(1).CenterPoint());
    ASSERT_EQ(g_shipBuildDialogCalls.size(), 1u);
    EXPECT_EQ(ship->m_nState, kShipStateMoved);
    EXPECT_EQ(view->GetDockTable().ships[1], nullptr);
    EXPECT_EQ(view->GetDockText(1, 0), "未使用");
}

// An empty dock's "空き" cell is part of its row: it lights the row and orders its work, while the
// yard's extension leaves the docks alone.
TEST_F(ShipBuildViewTest, AnEmptyDocksCellOrdersItsWorkAsItsRowDoes) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // The ship fills dock 1, so the empty docks 0 and 2 lie on either side of it.
    Dock(sasebo, 1, 20, 10);
    AnswerBoxes();
    // Each case gives the dock clicked, whether the extension is set first, the dock then hovered
    // and the number of dialogs opened. With the extension set, dock 0 is neither hovered (-1) nor
    // opened.
    const struct Case {
        int dock;
        bool extension;
        int hovered;
        size_t dialogs;
    } cases[] = {{0, false, 0, 1}, {2, false, 2, 1}, {0, true, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dock " << c.dock << (c.extension ? " extension" : ""));
        // Set before Open. Turns 10, 11 and 12 are the three periods of one month, so 10 is period
        // 1 and 12 period 3.
        doc->m_SinarioHeader.m_nTurn = c.extension ? 10 : 12; // period 1 allows the extension
        // The three cases share one fixture, so the calls of the case before must not be counted.
        g_shipBuildDialogCalls.clear();
        CShipBuildView* view = Open();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetRowYard(view->GetSelectedRow()), sasebo);
        if (c.extension) {
            SendClick(view, kExtensionButton.CenterPoint());
            ASSERT_TRUE(view->IsExtensionSet(view->GetSelectedRow()));
        }
        SendClick(view, PictureCell(c.dock).CenterPoint());
        EXPECT_EQ(view->GetHoveredDock(), c.hovered);
        ASSERT_EQ(g_shipBuildDialogCalls.size(), c.dialogs);
        if (c.dialogs) {
            EXPECT_EQ(g_shipBuildDialogCalls[0].yard, sasebo);
            EXPECT_EQ(g_shipBuildDialogCalls[0].dock, c.dock);
            app.H().PumpUntilIdle();
            EXPECT_EQ(Pixel(view, DockCell(c.dock, 1).CenterPoint()), 0xFFFFFFu) << "the row is lit";
        }
    }
}

TEST_F(ShipBuildViewTest, UnderNoEffectTheCompletionNoticeComesWithTheScreen) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // 20 upper and 10 lower steps are the full counts, so there is nothing left to build and the
    // notice is due.
    Dock(sasebo, 0, 20, 10);
    AnswerBoxes();
    CShipBuildView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(captions, std::vector<std::string>{"工事完了"});
}

TEST_F(ShipBuildViewTest, EscRunsTheDockWorkBeforeTheNextStep) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // Two lower steps short, so one turn's work brings 8 to 9 and the ship is still not finished.
    // No notice comes up, and no answer is queued.
    CShip* ship = Dock(sasebo, 0, 20, 8);
    CShipBuildView* view = Open();
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_CHAR, 27, 0);
    EXPECT_EQ(ship->m_nLowerSteps, 9);
    // The step's work used 100 of the yard's 1000 iron.
    EXPECT_EQ(sasebo->GetStock(kMaterialIron, 2), 900);
    // Esc has done the dock work by the time SendMessage returns, and the next step has been
    // posted to the frame.
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::NavyAirProduction});
}

TEST_F(ShipBuildViewTest, ExtensionIsRefusedOutsideItsPeriodsAndBlocksTheDocksWhenSet) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CShipBuildView* view = Open();
    ASSERT_NE(view, nullptr);
    // Turn 12 is period 3, so the click only sets the notice and the extension stays off.
    SendClick(view, kExtensionButton.CenterPoint());
    EXPECT_EQ(view->GetNoticeCode(), kRefusalExtensionPeriod);
    EXPECT_FALSE(view->IsExtensionSet(view->GetSelectedRow()));

    doc->m_SinarioHeader.m_nTurn = 10; // period 1
    view = Open();
    ASSERT_NE(view, nullptr);
    SendClick(view, kExtensionButton.CenterPoint());
    const int row = view->GetSelectedRow();
    ASSERT_TRUE(view->IsExtensionSet(row));
    // While the extension is set the docks are closed to the mouse: none is hovered and no dialog
    // opens. Cancelling takes the extension back.
    SendClick(view, DockRowHit(0).CenterPoint());
    EXPECT_EQ(view->GetHoveredDock(), -1);
    EXPECT_TRUE(g_shipBuildDialogCalls.empty());
    SendClick(view, kCancelHit.CenterPoint());
    EXPECT_FALSE(view->IsExtensionSet(row));
}

TEST_F(ShipBuildViewTest, ShipRemovedWhileOpenLeavesItsRow) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CShip* ship = Dock(sasebo, 2, 10, 5);
    CShipBuildView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetDockTable().ships[2], ship);
    // The dock table holds plain pointers to ships, so the open view must drop its entry as soon
    // as the document removes the ship.
    doc->RemoveShip(ship);
    EXPECT_EQ(view->GetDockTable().ships[2], nullptr);
    EXPECT_EQ(view->GetDockText(2, 0), "未使用");
    // Lets the screen paint once more, now with the dock empty.
    app.H().PumpUntilIdle();
}

// The full bar is 50 pixels and the share is rounded to the nearest: 1 of 3 is 16.7, so 17, and 2
// of 3 is 33.3, so 33. A full count of 0 gives 0 pixels even with 5 steps done, so nothing is
// divided by zero.
TEST(ShipBuildStepBarTest, DonePixelsRoundAndAnEmptyFullCountDrawsNothing) {
    struct Case {
        int done, full, pixels;
    } cases[] = {{0, 10, 0}, {10, 10, 50}, {1, 3, 17}, {2, 3, 33}, {0, 0, 0}, {5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CShipBuildView::StepBarPixels(c.done, c.full), c.pixels) << c.done << "/" << c.full;
}

} // namespace ship_build_view_test
