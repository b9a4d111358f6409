// The overviews and the position lists in a real game of scenario 1, headless, the Allied computer
// player installed: in the operation phase of the first turn the player opens every overview from
// the "情報(&I)" menu, pages through it, opens a row's sheet, sorts the base overview and opens the
// position lists from the type and class sheets. Then a ship is sunk and a fleet dissolved while the
// lists are open, and the game goes on to the next turn with them open: every row left shows a ship
// or force still in the game and opens its own sheet.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/TurnPhases.h"
#include "info/AirDataLayout.h"
#include "info/AirDataView.h"
#include "info/AirListView.h"
#include "info/AirPositionListView.h"
#include "info/BaseDataView.h"
#include "info/BaseListView.h"
#include "info/ClassDataLayout.h"
#include "info/ClassDataView.h"
#include "info/ClassListView.h"
#include "info/ClassPositionListView.h"
#include "info/CorpsDataLayout.h"
#include "info/CorpsDataView.h"
#include "info/CorpsListView.h"
#include "info/CorpsPositionListView.h"
#include "info/ForceDataView.h"
#include "info/ShipDataView.h"
#include "info/ShipListView.h"
#include "info/StockListView.h"
#include "info/TFListView.h"
#include "model/Base.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "platform/FrameWnd.h"
#include "platform/ListCtrlDefs.h"
#include "resources/ResourceIds.h"
#include "shell/StepStandIns.h"
#include "tests/support/GameInProgress.h"

namespace overview_lists_in_game_test {

using FrameSlot = CFrameWnd* CMainFrame::*;

class OverviewListsInGameTest : public GameInProgressTest {
protected:
    ~OverviewListsInGameTest() override {
        // The pages the lists keep for the run go back to their first, as the next test expects.
        CAirListView::CurrentPage = 0;
        CBaseListView::CurrentPage = 0;
        CShipListView::CurrentPage = 0;
        CTFListView::CurrentPage = {0, 0};
    }

    bool StartInOperationPhase() {
        if (!StartOpeningGameWithComputerPlayer()) return false;
        EXPECT_TRUE(EndPhasesFightingUntil(TurnPhase::Operation)) << Doc().m_SinarioHeader.m_nPhase;
        return Doc().m_SinarioHeader.m_nPhase == TurnPhase::Operation;
    }
    void Pump() { app.H().PumpUntilIdle(); }
    void Command(UINT id) {
        app.Frame()->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    void CtrlKey(UINT vk) {
        app.H().KeyDown(VK_CONTROL);
        app.H().Key(vk);
        app.H().KeyUp(VK_CONTROL);
        Pump();
    }
    void Close(FrameSlot slot) {
        if (CFrameWnd* popup = app.Frame()->*slot) popup->SendMessage(WM_CLOSE);
        Pump();
    }
    template <typename View> View* Pane(FrameSlot slot) {
        CFrameWnd* popup = app.Frame()->*slot;
        return popup ? dynamic_cast<View*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    // The list's window is brought to the top first: the lists open side by side may cover it.
    void ClickRow(COverviewListView& view, int row) {
        if (CFrameWnd* popup = view.GetParentFrame()) popup->ActivateFrame();
        Pump();
        CRect bounds;
        ASSERT_TRUE(view.GetList().GetItemRect(row, &bounds, LVIR_BOUNDS));
        app.H().Click(&view.GetList(), bounds.CenterPoint());
        Pump();
    }
    void ClickSheet(CWnd* sheet, CPoint at) {
        app.H().Click(sheet, at);
        Pump();
    }
    void ClickHeader(COverviewListView& view, int column) {
        CHeaderCtrl* header = view.GetList().GetHeaderCtrl();
        ASSERT_NE(header, nullptr);
        CRect bounds;
        ASSERT_TRUE(header->GetItemRect(column, &bounds));
        app.H().Click(header, bounds.CenterPoint());
        Pump();
    }
    static int Rows(COverviewListView& view) { return view.GetList().GetItemCount(); }

    // The Japanese fleet with the most ships, and one of them with a name.
    CTF* LargestFleet(CShip*& named) {
        CTF* largest = nullptr;
        int most = 0;
        for (int i = 0; i < Doc().m_TFArray.GetSize(); ++i) {
            CTF* fleet = Doc().m_TFArray.GetAtOrNull(i);
            if (!fleet || fleet->GetSide() != kSideJapan) continue;
            CShipArray ships;
            Doc().m_ShipArray.CollectShipsAt(fleet, &ships);
            for (int k = 0; k < ships.GetSize(); ++k) {
                CShip* ship = ships.GetAtOrNull(k);
                CString name;
                if (ship) ship->GetShipName(name);
                if (ships.GetSize() > most && ship && !name.IsEmpty() && ship->m_pClass) {
                    largest = fleet;
                    most = ships.GetSize();
                    named = ship;
                }
            }
        }
        return largest;
    }
};

// Every overview of the menu opens on rows of the game, shows each of its pages with a name in
// every row, and opens the sheet of the row clicked.
TEST_F(OverviewListsInGameTest, EveryOverviewPagesAndOpensTheSheetOfTheRowClicked) {
    ASSERT_TRUE(StartInOperationPhase());
    ClearRunStepStandIns();
    CMainFrame& frame = *app.Frame();
    const struct {
        const char* title;
        UINT command;
        FrameSlot list;
        FrameSlot sheet;
        std::function<bool(COverviewListView&)> showsRowZero;
    } cases[] = {
        {"航空機総覧", ID_AIR_OVERVIEW, &CMainFrame::m_pAirListFrame, &CMainFrame::m_pAirDataFrame,
         [&](COverviewListView& list) {
             auto* sheet = Pane<CAirDataView>(&CMainFrame::m_pAirDataFrame);
             return sheet && sheet->m_pAir == dynamic_cast<CAirListView&>(list).GetRowAir(0);
         }},
        {"根拠地総覧", ID_BASE_OVERVIEW, &CMainFrame::m_pBaseListFrame, &CMainFrame::m_pBaseDataFrame,
         [&](COverviewListView& list) {
             auto* sheet = Pane<CBaseDataView>(&CMainFrame::m_pBaseDataFrame);
             return sheet && sheet->m_pBase == dynamic_cast<CBaseListView&>(list).GetRowBase(0);
         }},
        {"艦型総覧", ID_CLASS_OVERVIEW, &CMainFrame::m_pClassListFrame, &CMainFrame::m_pClassDataFrame,
         [&](COverviewListView& list) {
             auto* sheet = Pane<CClassDataView>(&CMainFrame::m_pClassDataFrame);
             return sheet && sheet->m_pClass == dynamic_cast<CClassListView&>(list).GetRowClass(0);
         }},
        {"陸上兵力総覧", ID_LAND_FORCE_OVERVIEW, &CMainFrame::m_pCorpsListFrame, &CMainFrame::m_pCorpsDataFrame,
         [&](COverviewListView& list) {
             auto* sheet = Pane<CCorpsDataView>(&CMainFrame::m_pCorpsDataFrame);
             return sheet && sheet->m_pCorps == dynamic_cast<CCorpsListView&>(list).GetRowCorps(0);
         }},
        {"個艦総覧", ID_SHIP_OVERVIEW, &CMainFrame::m_pShipListFrame, &CMainFrame::m_pShipDataFrame,
         [&](COverviewListView& list) {
             auto* sheet = Pane<CShipDataView>(&CMainFrame::m_pShipDataFrame);
             return sheet && sheet->m_pShip == dynamic_cast<CShipListView&>(list).GetRowShip(0);
         }},
        {"艦隊総覧", ID_FLEET_OVERVIEW, &CMainFrame::m_pTFListFrame, &CMainFrame::m_pTFDataFrame,
         [&](COverviewListView& list) {
             auto* sheet = Pane<CForceDataView>(&CMainFrame::m_pTFDataFrame);
             return sheet && sheet->m_pForce == dynamic_cast<CTFListView&>(list).GetRowForce(0);
         }},
        {"潜水隊総覧", ID_SUBMARINE_FORCE_OVERVIEW, &CMainFrame::m_pSFListFrame, &CMainFrame::m_pSFDataFrame,
         [&](COverviewListView& list) {
             auto* sheet = Pane<CForceDataView>(&CMainFrame::m_pSFDataFrame);
             return sheet && sheet->m_pForce == dynamic_cast<CTFListView&>(list).GetRowForce(0);
         }},
        {"物資総覧", ID_MATERIAL_OVERVIEW, &CMainFrame::m_pStockListFrame, &CMainFrame::m_pBaseDataFrame,
         [&](COverviewListView& list) {
             // Bases come first; the first row is a base.
             auto* sheet = Pane<CBaseDataView>(&CMainFrame::m_pBaseDataFrame);
             return sheet && sheet->m_pBase == dynamic_cast<CStockListView&>(list).GetRowPlace(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(AfxIsCommandEnabled(&frame, c.command));
        Command(c.command);
        CFrameWnd* popup = frame.*c.list;
        ASSERT_NE(popup, nullptr);
        CString title;
        popup->GetWindowText(title);
        EXPECT_EQ(title, CString(c.title));
        auto* view = Pane<COverviewListView>(c.list);
        ASSERT_NE(view, nullptr);
        ASSERT_GT(Rows(*view), 0) << "scenario 1 has rows for every overview";
        const int first = view->CurrentPageShown();
        for (int page = 0; page < view->GetPageCount(); ++page) {
            SCOPED_TRACE(view->CurrentPageShown());
            for (int row = 0; row < Rows(*view); ++row)
                ASSERT_FALSE(view->GetCellText(row, 0).IsEmpty()) << row;
            CtrlKey(VK_NEXT);
        }
        EXPECT_EQ(view->CurrentPageShown(), first) << "the pages wrap round";
        ClickRow(*view, 0);
        ASSERT_NE(frame.*c.sheet, nullptr);
        EXPECT_TRUE(c.showsRowZero(*view));
        Close(c.sheet);
        Close(c.list);
        EXPECT_EQ(frame.*c.list, nullptr);
    }
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

// A click on "治安" orders the bases by it and keeps every base once; a row then opens its base.
// The aircraft, land-weapon and class sheets reached from their overviews open the position lists,
// whose rows open the sheets of the places and ships in them.
TEST_F(OverviewListsInGameTest, TheBaseOverviewSortsAndTheSheetsOpenThePositionLists) {
    ASSERT_TRUE(StartInOperationPhase());
    ClearRunStepStandIns();
    CMainFrame& frame = *app.Frame();

    Command(ID_BASE_OVERVIEW);
    auto* bases = Pane<CBaseListView>(&CMainFrame::m_pBaseListFrame);
    ASSERT_NE(bases, nullptr);
    std::set<CBase*> before;
    for (int row = 0; row < Rows(*bases); ++row)
        before.insert(bases->GetRowBase(row));
    ClickHeader(*bases, 6);
    EXPECT_EQ(bases->GetSortColumn(), 6);
    std::set<CBase*> after;
    for (int row = 0; row < Rows(*bases); ++row)
        after.insert(bases->GetRowBase(row));
    EXPECT_EQ(Rows(*bases), static_cast<int>(before.size()));
    EXPECT_EQ(after, before);
    CBase* top = bases->GetRowBase(0);
    ClickRow(*bases, 0);
    auto* baseSheet = Pane<CBaseDataView>(&CMainFrame::m_pBaseDataFrame);
    ASSERT_NE(baseSheet, nullptr);
    EXPECT_EQ(baseSheet->m_pBase, top);
    Close(&CMainFrame::m_pBaseDataFrame);
    Close(&CMainFrame::m_pBaseListFrame);

    // The first aircraft type whose sheet offers the position list.
    Command(ID_AIR_OVERVIEW);
    auto* types = Pane<CAirListView>(&CMainFrame::m_pAirListFrame);
    ASSERT_NE(types, nullptr);
    CAirDataView* airSheet = nullptr;
    for (int row = 0; row < Rows(*types) && !airSheet; ++row) {
        ClickRow(*types, row);
        airSheet = Pane<CAirDataView>(&CMainFrame::m_pAirDataFrame);
        ASSERT_NE(airSheet, nullptr);
        if (!airSheet->IsPositionListEnabled()) airSheet = nullptr;
    }
    ASSERT_NE(airSheet, nullptr) << "the player holds aircraft of some type";
    ClickSheet(airSheet, AirDataLayout::kButtonHits[AirDataLayout::kPositionList].CenterPoint());
    auto* airPlaces = Pane<CAirPositionListView>(&CMainFrame::m_pAirPositionListFrame);
    ASSERT_NE(airPlaces, nullptr);
    ASSERT_GT(Rows(*airPlaces), 0);
    CObject* place = airPlaces->GetRowPlace(0);
    ClickRow(*airPlaces, 0);
    if (auto* base = dynamic_cast<CBase*>(place)) {
        ASSERT_NE(Pane<CBaseDataView>(&CMainFrame::m_pBaseDataFrame), nullptr);
        EXPECT_EQ(Pane<CBaseDataView>(&CMainFrame::m_pBaseDataFrame)->m_pBase, base);
    } else {
        ASSERT_NE(Pane<CShipDataView>(&CMainFrame::m_pShipDataFrame), nullptr);
        EXPECT_EQ(Pane<CShipDataView>(&CMainFrame::m_pShipDataFrame)->m_pShip, place);
    }
    frame.CloseAllPopups();
    Pump();

    // The first land weapon whose sheet offers the position list.
    Command(ID_LAND_FORCE_OVERVIEW);
    auto* weapons = Pane<CCorpsListView>(&CMainFrame::m_pCorpsListFrame);
    ASSERT_NE(weapons, nullptr);
    CCorpsDataView* corpsSheet = nullptr;
    for (int row = 0; row < Rows(*weapons) && !corpsSheet; ++row) {
        ClickRow(*weapons, row);
        corpsSheet = Pane<CCorpsDataView>(&CMainFrame::m_pCorpsDataFrame);
        ASSERT_NE(corpsSheet, nullptr);
        if (!corpsSheet->GetTexts().positionListEnabled) corpsSheet = nullptr;
    }
    ASSERT_NE(corpsSheet, nullptr) << "the player holds land units of some type";
    ClickSheet(corpsSheet, CorpsDataLayout::kPositionList.CenterPoint());
    auto* corpsPlaces = Pane<CCorpsPositionListView>(&CMainFrame::m_pCorpsPositionListFrame);
    ASSERT_NE(corpsPlaces, nullptr);
    ASSERT_GT(Rows(*corpsPlaces), 0);
    auto* held = dynamic_cast<CBase*>(corpsPlaces->GetRowPlace(0));
    ASSERT_NE(held, nullptr) << "land units are at bases";
    ClickRow(*corpsPlaces, 0);
    ASSERT_NE(Pane<CBaseDataView>(&CMainFrame::m_pBaseDataFrame), nullptr);
    EXPECT_EQ(Pane<CBaseDataView>(&CMainFrame::m_pBaseDataFrame)->m_pBase, held);
    frame.CloseAllPopups();
    Pump();

    // The first ship class whose sheet offers the list of its ships.
    Command(ID_CLASS_OVERVIEW);
    auto* classes = Pane<CClassListView>(&CMainFrame::m_pClassListFrame);
    ASSERT_NE(classes, nullptr);
    CClassDataView* classSheet = nullptr;
    for (int row = 0; row < Rows(*classes) && !classSheet; ++row) {
        ClickRow(*classes, row);
        classSheet = Pane<CClassDataView>(&CMainFrame::m_pClassDataFrame);
        ASSERT_NE(classSheet, nullptr);
        if (!classSheet->GetTexts().sameClassListEnabled) classSheet = nullptr;
    }
    ASSERT_NE(classSheet, nullptr) << "the player has ships of some class";
    CClass* shown = classSheet->m_pClass;
    ClickSheet(classSheet, ClassDataLayout::kSameClass.CenterPoint());
    auto* ships = Pane<CClassPositionListView>(&CMainFrame::m_pClassPositionListFrame);
    ASSERT_NE(ships, nullptr);
    ASSERT_GT(Rows(*ships), 0);
    for (int row = 0; row < Rows(*ships); ++row)
        EXPECT_EQ(ships->GetRowShip(row)->m_pClass, shown) << row;
    CShip* first = ships->GetRowShip(0);
    ClickRow(*ships, 0);
    ASSERT_NE(Pane<CShipDataView>(&CMainFrame::m_pShipDataFrame), nullptr);
    EXPECT_EQ(Pane<CShipDataView>(&CMainFrame::m_pShipDataFrame)->m_pShip, first);
    frame.CloseAllPopups();
    Pump();
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

// A ship sunk and a fleet dissolved in port while the ship, fleet, same-class and materials lists
// are open take their rows with them; the lists stay open into the next turn, the Allies acting,
// and every row left still shows a ship or force of the game and opens its own sheet.
TEST_F(OverviewListsInGameTest, ASunkShipAndADissolvedFleetLeaveTheOpenListsThroughTheNextTurn) {
    ASSERT_TRUE(StartInOperationPhase());
    ClearRunStepStandIns();
    CMainFrame& frame = *app.Frame();
    CShip* sunk = nullptr;
    CTF* fleet = LargestFleet(sunk);
    ASSERT_NE(fleet, nullptr) << "scenario 1 has Japanese fleets with named ships";
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);

    Command(ID_SHIP_OVERVIEW);
    Command(ID_FLEET_OVERVIEW);
    Command(ID_MATERIAL_OVERVIEW);
    frame.ShowSameClassList(sunk->m_pClass);
    Pump();
    auto* shipList = Pane<CShipListView>(&CMainFrame::m_pShipListFrame);
    auto* fleetList = Pane<CTFListView>(&CMainFrame::m_pTFListFrame);
    auto* stockList = Pane<CStockListView>(&CMainFrame::m_pStockListFrame);
    auto* classList = Pane<CClassPositionListView>(&CMainFrame::m_pClassPositionListFrame);
    ASSERT_NE(shipList, nullptr);
    ASSERT_NE(fleetList, nullptr);
    ASSERT_NE(stockList, nullptr);
    ASSERT_NE(classList, nullptr);
    const int ships = Rows(*shipList);
    const int fleets = Rows(*fleetList);
    const int sameClass = Rows(*classList);
    const auto listsShip = [](CShipListView& list, CShip* ship) {
        for (int row = 0; row < Rows(list); ++row)
            if (list.GetRowShip(row) == ship) return true;
        return false;
    };
    ASSERT_TRUE(listsShip(*shipList, sunk));

    // The ship goes down with every list open (the document's removal, as a battle's end makes it).
    Doc().RemoveShip(sunk);
    Pump();
    EXPECT_EQ(Rows(*shipList), ships - 1);
    EXPECT_EQ(Rows(*classList), sameClass - 1);
    EXPECT_FALSE(listsShip(*shipList, sunk));
    for (int row = 0; row < Rows(*classList); ++row)
        EXPECT_NE(classList->GetRowShip(row), sunk) << row;
    for (int row = 0; row < Rows(*stockList); ++row)
        EXPECT_NE(stockList->GetRowPlace(row), sunk) << row;

    // The fleet enters 呉 and is dissolved, its sheet open too.
    int fleetRow = -1;
    for (int row = 0; row < fleets; ++row)
        if (fleetList->GetRowForce(row) == fleet) fleetRow = row;
    ASSERT_GE(fleetRow, 0);
    ClickRow(*fleetList, fleetRow);
    ASSERT_NE(Pane<CForceDataView>(&CMainFrame::m_pTFDataFrame), nullptr);
    Doc().EnterPort(kure, fleet, 1);
    Pump();
    ASSERT_EQ(Doc().m_TFArray.IndexOfObject(fleet), -1);
    EXPECT_EQ(Rows(*fleetList), fleets - 1);
    for (int row = 0; row < Rows(*fleetList); ++row)
        EXPECT_NE(fleetList->GetRowForce(row), fleet) << row;
    if (auto* sheet = Pane<CForceDataView>(&CMainFrame::m_pTFDataFrame)) {
        EXPECT_NE(sheet->m_pForce, fleet) << "the sheet no longer shows the dissolved fleet";
    }

    // The rest of the turn played with the lists open, as a player who ends every phase, the Allies
    // acting, to where the next turn first waits for the player.
    const int turn = Doc().m_SinarioHeader.m_nTurn;
    const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
    ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
    EXPECT_EQ(Doc().m_SinarioHeader.m_nTurn, turn + 1);
    shipList = Pane<CShipListView>(&CMainFrame::m_pShipListFrame);
    fleetList = Pane<CTFListView>(&CMainFrame::m_pTFListFrame);
    ASSERT_NE(shipList, nullptr) << "the turn leaves the lists open";
    ASSERT_NE(fleetList, nullptr);
    for (int row = 0; row < Rows(*shipList); ++row)
        ASSERT_GE(Doc().m_ShipArray.IndexOfObject(shipList->GetRowShip(row)), 0) << row;
    for (int row = 0; row < Rows(*fleetList); ++row)
        ASSERT_GE(Doc().m_TFArray.IndexOfObject(fleetList->GetRowForce(row)), 0) << row;
    ASSERT_GT(Rows(*shipList), 0);
    CShip* top = shipList->GetRowShip(0);
    ClickRow(*shipList, 0);
    ASSERT_NE(Pane<CShipDataView>(&CMainFrame::m_pShipDataFrame), nullptr);
    EXPECT_EQ(Pane<CShipDataView>(&CMainFrame::m_pShipDataFrame)->m_pShip, top);
    frame.CloseAllPopups();
    Pump();
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

} // namespace overview_lists_in_game_test
