// The ship, fleet and submarine-force overviews in the running program, opened from the menu: which
// ships and forces have rows and in what order, their cells, the step gauges on the screen, the
// page each mode keeps, the sheet a row opens, and the rows that go with a ship sunk or a force
// removed while the windows are open.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/ForceDataView.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "info/ShipDataView.h"
#include "info/ShipListView.h"
#include "info/TFListView.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/FrameWnd.h"
#include "platform/ListCtrlDefs.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/OverviewListFixture.h"
#include "tests/support/ScopedCheckFlag.h"

namespace ship_lists_test {

const PopupKind kShipListKinds[] = {PopupKind::ShipList, PopupKind::TFList, PopupKind::SFList,
                                    PopupKind::ShipData, PopupKind::TFData, PopupKind::SFData};

// Ship types of the class table: 空母, 戦艦 and 重巡.
constexpr int kListCarrierType = 1;
constexpr int kListBattleshipType = 4;
constexpr int kListHeavyCruiserType = 7;

constexpr std::uint32_t kGaugeCyan = 0x00FFFF;
constexpr std::uint32_t kGaugeRed = 0xFF0000;

// One hull of six lower steps in force while it lives.
class ShipListHullTable {
public:
    ShipListHullTable() : m_previous(SetHullTable(kRows)) {}
    ~ShipListHullTable() { SetHullTable(m_previous); }
    ShipListHullTable(const ShipListHullTable&) = delete;
    ShipListHullTable& operator=(const ShipListHullTable&) = delete;

private:
    static constexpr HullSpec kRows[] = {{"試験船体", 6}};
    std::span<const HullSpec> m_previous;
};

class ShipListsTest : public OverviewListFixture {
protected:
    void SetUp() override {
        for (PopupKind kind : kShipListKinds)
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
        InstallInfoFrames();
        app.LinkBuiltFiles({"switch4.bmp", "switch5.bmp", "kvrsnr1.snr"});
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ForgetInfoFramePlaces();
        ClearRunStepStandIns();
        ResetPages();
    }
    void TearDown() override {
        frame->CloseAllPopups();
        Pump();
        app.Exit();
        ForgetInfoFramePlaces();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
        ResetPages();
    }
    static void ResetPages() {
        CShipListView::CurrentPage = 0;
        CTFListView::CurrentPage = {0, 0};
    }

    CClass* AddClass(const char* name, int type, int upperSteps) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        shipClass->m_nType = type;
        shipClass->m_nUpperSteps = upperSteps;
        CClass* raw = shipClass.get();
        doc->m_ClassArray.Add(shipClass.release());
        return raw;
    }
    CShip* AddShip(const char* name, CClass* shipClass, int allegiance = 0, CBasePoint* at = nullptr) {
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_pClass = shipClass;
        ship->m_nAllegiance = allegiance;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nUpperSteps = shipClass->m_nUpperSteps;
        ship->m_pLocation = at;
        CShip* raw = ship.get();
        doc->m_ShipArray.Add(ship.release());
        return raw;
    }
    CTF* AddFleet(const char* name, int side, CPoint at) {
        auto fleet = std::make_unique<CTF>();
        fleet->m_nSide = side;
        fleet->SetName(name);
        fleet->SetPosition(at);
        CTF* raw = fleet.get();
        doc->m_TFArray.Add(fleet.release());
        return raw;
    }
    CSF* AddSubForce(const char* name, int side, CPoint at) {
        auto force = std::make_unique<CSF>();
        force->m_nSide = side;
        force->SetName(name);
        force->SetPosition(at);
        CSF* raw = force.get();
        doc->m_SFArray.Add(force.release());
        return raw;
    }
    CShipListView* ShipList() const { return Pane<CShipListView>(frame->m_pShipListFrame); }
    CTFListView* FleetList() const { return Pane<CTFListView>(frame->m_pTFListFrame); }
    CTFListView* SubForceList() const { return Pane<CTFListView>(frame->m_pSFListFrame); }
    static std::vector<CString> Names(COverviewListView& view) {
        std::vector<CString> names;
        for (int row = 0; row < view.GetList().GetItemCount(); ++row)
            names.push_back(view.GetCellText(row, 0));
        return names;
    }
    // The cyan and red pixels along the row's middle, from the column's left edge to 60 pixels on.
    struct GaugePixels {
        int cyan = 0;
        int red = 0;
        int firstCyan = -1;
        int firstRed = -1;
    };
    GaugePixels GaugeOf(COverviewListView& view, int row, int column) {
        CListCtrl& list = view.GetList();
        CRect bounds;
        EXPECT_TRUE(list.GetItemRect(row, &bounds, LVIR_BOUNDS));
        int left = bounds.left;
        for (int k = 0; k < column; ++k)
            left += list.GetColumnWidth(k);
        GaugePixels gauge;
        for (int dx = 0; dx < 60; ++dx) {
            const std::uint32_t pixel =
                app.H().ClientPixel(&list, CPoint(left + dx, bounds.CenterPoint().y)) & 0xFFFFFF;
            if (pixel == kGaugeCyan) {
                ++gauge.cyan;
                if (gauge.firstCyan < 0) gauge.firstCyan = dx;
            } else if (pixel == kGaugeRed) {
                ++gauge.red;
                if (gauge.firstRed < 0) gauge.firstRed = dx;
            }
        }
        return gauge;
    }

    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

// The three commands of the menu are offered and open their windows, each titled as the menu says;
// the fleet and submarine windows are two frames of one view in its two modes.
TEST_F(ShipListsTest, TheMenuOpensTheShipFleetAndSubmarineOverviews) {
    const struct {
        UINT command;
        CFrameWnd* CMainFrame::*slot;
        const char* title;
        const char* firstHeader;
    } cases[] = {
        {ID_SHIP_OVERVIEW, &CMainFrame::m_pShipListFrame, "個艦総覧", "艦名"},
        {ID_FLEET_OVERVIEW, &CMainFrame::m_pTFListFrame, "艦隊総覧", "艦隊名"},
        {ID_SUBMARINE_FORCE_OVERVIEW, &CMainFrame::m_pSFListFrame, "潜水隊総覧", "潜水隊名"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(AfxIsCommandEnabled(frame, c.command));
        Command(c.command);
        CFrameWnd* popup = frame->*c.slot;
        ASSERT_NE(popup, nullptr);
        auto* view = Pane<COverviewListView>(popup);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Header(view->GetList(), 0), CString(c.firstHeader));
        CString title;
        popup->GetWindowText(title);
        EXPECT_EQ(title, CString(c.title));
    }
    ASSERT_NE(FleetList(), nullptr);
    ASSERT_NE(SubForceList(), nullptr);
    EXPECT_EQ(FleetList()->GetMode(), CTFListView::kFleetMode);
    EXPECT_EQ(SubForceList()->GetMode(), CTFListView::kSubForceMode);
    EXPECT_EQ(Header(FleetList()->GetList(), 7), CString("昼夜"));
    EXPECT_EQ(Header(SubForceList()->GetList(), 7), CString("天候"));
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

// Without the data-free flag only Japanese ships with a name have rows, grouped in class order;
// with it every named ship, Allied and neutral ones too. A click on a row opens the ship drawn in
// it.
TEST_F(ShipListsTest, TheShipOverviewListsNamedJapaneseShipsByClassAndAlliedOnesOnlyWithDataFree) {
    CClass* escort = AddClass("海防艦", kShipTypeDestroyer, 2);
    CClass* cruiser = AddClass("高雄", kListHeavyCruiserType, 8);
    CClass* battleship = AddClass("大和", kListBattleshipType, 20);
    AddShip("武蔵", battleship);
    AddShip("ヒューストン", cruiser, 1);
    CShip* takao = AddShip("高雄", cruiser);
    AddShip("", cruiser);
    AddShip("中立丸", escort, 2);
    Command(ID_SHIP_OVERVIEW);
    ASSERT_NE(ShipList(), nullptr);
    EXPECT_EQ(Names(*ShipList()), (std::vector<CString>{"高雄", "武蔵"}));
    EXPECT_EQ(ShipList()->GetCellText(0, 1), CString("重巡"));
    EXPECT_EQ(ShipList()->GetCellText(0, 2), CString("高雄"));
    ClickRow(ShipList(), 0);
    auto* sheet = Pane<CShipDataView>(frame->m_pShipDataFrame);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pShip, takao);
    Close(frame->m_pShipDataFrame);
    Close(frame->m_pShipListFrame);

    // The selection sort swaps the escort to the front; the two cruisers keep their places.
    ScopedCheckFlag dataFree(CFDATAFREE);
    Command(ID_SHIP_OVERVIEW);
    ASSERT_NE(ShipList(), nullptr);
    EXPECT_EQ(Names(*ShipList()), (std::vector<CString>{"中立丸", "ヒューストン", "高雄", "武蔵"}));
}

// Page 0 of a sunk ship: its state, no speed; the weapons page shows each slot with dashes for
// the mounts of a sunk ship.
TEST_F(ShipListsTest, ASunkShipIsListedWithItsStateAndNoSpeed) {
    CClass* destroyer = AddClass("吹雪", kShipTypeDestroyer, 4);
    destroyer->m_nSpeed = 38;
    AddShip("吹雪", destroyer);
    CShip* sunk = AddShip("白雪", destroyer);
    sunk->m_nState = kShipStateSunk;
    Command(ID_SHIP_OVERVIEW);
    CShipListView* view = ShipList();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Header(view->GetList(), 8), CString("速力"));
    EXPECT_EQ(view->GetCellText(1, 4), CString("沈没"));
    EXPECT_EQ(view->GetCellText(1, 8), CString("--"));
    EXPECT_EQ(view->GetCellText(0, 4), CString("未移動"));
    EXPECT_NE(view->GetCellText(0, 8), CString("--"));
    EXPECT_EQ(view->GetCellText(0, 5), CString("  4/  4"));
}

// The step gauges on the screen: 50 pixels two in from the cell's left edge, all cyan at full
// steps, 25 and 25 at half, all red for a class without upper steps or a hull without steps left.
TEST_F(ShipListsTest, TheStepGaugeShowsTheStepsLeftInCyanAndTheRestInRed) {
    CClass* full = AddClass("甲", kShipTypeDestroyer, 8);
    CClass* half = AddClass("乙", kShipTypeDestroyer, 20);
    CClass* none = AddClass("丙", kShipTypeDestroyer, 0);
    // The lower gauge measures against the steps of the class's hull, hull 0.
    const ShipListHullTable hulls;
    AddShip("一号", full)->m_nLowerSteps = 6;
    AddShip("二号", half)->m_nUpperSteps = 10;
    AddShip("三号", none);
    Command(ID_SHIP_OVERVIEW);
    CShipListView* view = ShipList();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetList().GetItemCount(), 3);
    view->GetList().UpdateWindow();
    Pump();
    const struct {
        int row;
        int cyan;
        int red;
    } cases[] = {{0, 50, 0}, {1, 25, 25}, {2, 0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const GaugePixels gauge = GaugeOf(*view, c.row, 5);
        EXPECT_EQ(gauge.cyan, c.cyan);
        EXPECT_EQ(gauge.red, c.red);
        EXPECT_EQ(c.cyan > 0 ? gauge.firstCyan : gauge.firstRed, 2);
    }
    EXPECT_EQ(GaugeOf(*view, 0, 6).cyan, 50) << "the lower gauge of a whole hull";
    EXPECT_EQ(GaugeOf(*view, 1, 6).red, 50) << "the lower gauge of a hull without steps left";
    CtrlKey(VK_NEXT);
    EXPECT_EQ(GaugeOf(*view, 0, 5).cyan, 0) << "no gauge on the fuel page";
}

// A ship sunk and removed from the game while the window is open takes exactly its row with it:
// the rows below move up and still open their own ships.
TEST_F(ShipListsTest, ARemovedShipTakesExactlyItsRow) {
    CClass* destroyer = AddClass("吹雪", kShipTypeDestroyer, 4);
    AddShip("吹雪", destroyer);
    CShip* shirayuki = AddShip("白雪", destroyer);
    CShip* hatsuyuki = AddShip("初雪", destroyer);
    CShip* miyuki = AddShip("深雪", destroyer);
    Command(ID_SHIP_OVERVIEW);
    CShipListView* view = ShipList();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetList().GetItemCount(), 4);
    doc->RemoveShip(shirayuki);
    Pump();
    EXPECT_EQ(Names(*view), (std::vector<CString>{"吹雪", "初雪", "深雪"}));
    EXPECT_EQ(view->GetRowShip(1), hatsuyuki);
    view->GetList().UpdateWindow();
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(view->GetCellText(row, 4).IsEmpty()) << row;
    ClickRow(view, 2);
    auto* sheet = Pane<CShipDataView>(frame->m_pShipDataFrame);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pShip, miyuki);
    // A ship the list never showed changes nothing.
    CShip* allied = AddShip("ヒューストン", destroyer, 1);
    doc->RemoveShip(allied);
    EXPECT_EQ(view->GetList().GetItemCount(), 3);
}

// The ship overview keeps its page for the run; Ctrl+Page Up from the first page goes to the last.
// Esc typed to the view closes it.
TEST_F(ShipListsTest, TheShipPageIsKeptForTheRunAndEscTypedToTheViewCloses) {
    AddShip("吹雪", AddClass("吹雪", kShipTypeDestroyer, 4));
    Command(ID_SHIP_OVERVIEW);
    ASSERT_NE(ShipList(), nullptr);
    CtrlKey(VK_PRIOR);
    EXPECT_EQ(ShipList()->CurrentPageShown(), 2);
    EXPECT_EQ(Header(ShipList()->GetList(), 1), CString("武装１"));
    CtrlKey(VK_NEXT);
    CtrlKey(VK_NEXT);
    EXPECT_EQ(Header(ShipList()->GetList(), 5), CString("搭載"));
    ShipList()->SendMessage(WM_CHAR, VK_ESCAPE, 0);
    Pump();
    EXPECT_EQ(frame->m_pShipListFrame, nullptr);
    Command(ID_SHIP_OVERVIEW);
    ASSERT_NE(ShipList(), nullptr);
    EXPECT_EQ(ShipList()->CurrentPageShown(), 1);
    EXPECT_EQ(Header(ShipList()->GetList(), 1), CString("燃費"));
}

// The fleet and submarine windows keep a page each: fleets left on the load page and submarine
// forces on the movement page are so again when reopened.
TEST_F(ShipListsTest, TheFleetAndSubmarineWindowsKeepTheirPagesApart) {
    AddFleet("第一艦隊", 0, CPoint(50, 50));
    AddSubForce("第一潜水隊", 0, CPoint(50, 50));
    Command(ID_FLEET_OVERVIEW);
    ASSERT_NE(FleetList(), nullptr);
    CtrlKey(VK_NEXT);
    CtrlKey(VK_NEXT);
    EXPECT_EQ(FleetList()->CurrentPageShown(), 2);
    EXPECT_EQ(Header(FleetList()->GetList(), 1), CString("搭載機"));
    Command(ID_SUBMARINE_FORCE_OVERVIEW);
    ASSERT_NE(SubForceList(), nullptr);
    EXPECT_EQ(SubForceList()->CurrentPageShown(), 0);
    Close(frame->m_pTFListFrame);
    Close(frame->m_pSFListFrame);
    Command(ID_SUBMARINE_FORCE_OVERVIEW);
    Command(ID_FLEET_OVERVIEW);
    ASSERT_NE(FleetList(), nullptr);
    ASSERT_NE(SubForceList(), nullptr);
    EXPECT_EQ(FleetList()->CurrentPageShown(), 2);
    EXPECT_EQ(Header(FleetList()->GetList(), 10), CString("弾薬"));
    EXPECT_EQ(SubForceList()->CurrentPageShown(), 0);
    EXPECT_EQ(Header(SubForceList()->GetList(), 1), CString("現在地"));
}

// Allied fleets have rows only with the data-free flag; a row opens the force's sheet.
TEST_F(ShipListsTest, AlliedForcesAreListedOnlyWithDataFree) {
    AddFleet("第一艦隊", 0, CPoint(50, 50));
    CTF* allied = AddFleet("米太平洋艦隊", 1, CPoint(150, 50));
    CTF* second = AddFleet("第二艦隊", 0, CPoint(250, 50));
    CSF* submarines = AddSubForce("第六潜水隊", 0, CPoint(50, 50));
    AddSubForce("米潜水隊", 1, CPoint(50, 50));
    Command(ID_FLEET_OVERVIEW);
    ASSERT_NE(FleetList(), nullptr);
    EXPECT_EQ(Names(*FleetList()), (std::vector<CString>{"第一艦隊", "第二艦隊"}));
    ClickRow(FleetList(), 1);
    auto* fleetSheet = Pane<CForceDataView>(frame->m_pTFDataFrame);
    ASSERT_NE(fleetSheet, nullptr);
    EXPECT_EQ(fleetSheet->m_pForce, second);
    Command(ID_SUBMARINE_FORCE_OVERVIEW);
    ASSERT_NE(SubForceList(), nullptr);
    EXPECT_EQ(Names(*SubForceList()), (std::vector<CString>{"第六潜水隊"}));
    ClickRow(SubForceList(), 0);
    auto* subSheet = Pane<CForceDataView>(frame->m_pSFDataFrame);
    ASSERT_NE(subSheet, nullptr);
    EXPECT_EQ(subSheet->m_pForce, submarines);
    Close(frame->m_pTFListFrame);

    ScopedCheckFlag dataFree(CFDATAFREE);
    doc->m_SinarioHeader.m_bShowEnemyNames = 1;
    Command(ID_FLEET_OVERVIEW);
    ASSERT_NE(FleetList(), nullptr);
    ASSERT_EQ(FleetList()->GetList().GetItemCount(), 3);
    EXPECT_EQ(FleetList()->GetRowForce(1), allied);
}

// The weather column: a fleet in port shows its port's weather, one at sea the weather of the
// zone it is in. A submarine force on a special mission shows no range, and a fleet without
// battleships a dash under "戦艦".
TEST_F(ShipListsTest, TheForceCellsFollowPortMissionAndShips) {
    auto base = std::make_unique<CBase>();
    base->SetName("トラック");
    base->SetPosition(CPoint(150, 50)); // zone 1
    doc->m_Weather.m_anCode[0] = kWeatherFine;
    doc->m_Weather.m_anCode[1] = kWeatherRain;
    CTF* fleet = AddFleet("第一艦隊", 0, CPoint(50, 50)); // zone 0
    CClass* carrier = AddClass("赤城", kListCarrierType, 10);
    CClass* battleship = AddClass("長門", kListBattleshipType, 20);
    AddShip("赤城", carrier, 0, fleet);
    AddShip("加賀", carrier, 0, fleet);
    CTF* battleFleet = AddFleet("第二艦隊", 0, CPoint(50, 50));
    AddShip("長門", battleship, 0, battleFleet);
    CSF* onMission = AddSubForce("第八潜水隊", 0, CPoint(50, 50));
    onMission->m_nMissionState = 1;
    AddSubForce("第六潜水隊", 0, CPoint(50, 50));
    fleet->SetPortBase(base.get());

    Command(ID_FLEET_OVERVIEW);
    CTFListView* fleets = FleetList();
    ASSERT_NE(fleets, nullptr);
    EXPECT_EQ(Header(fleets->GetList(), 8), CString("天候"));
    EXPECT_EQ(fleets->GetCellText(0, 8), CString("雨")) << "the port's";
    EXPECT_EQ(fleets->GetCellText(1, 8), CString("晴")) << "the zone's";
    fleet->SetPortBase(nullptr);
    EXPECT_EQ(fleets->GetCellText(0, 8), CString("晴"));
    CtrlKey(VK_NEXT);
    EXPECT_EQ(Header(fleets->GetList(), 1), CString("戦艦"));
    EXPECT_EQ(fleets->GetCellText(0, 1), CString("-"));
    EXPECT_EQ(fleets->GetCellText(0, 2), CString("2"));
    EXPECT_EQ(fleets->GetCellText(1, 1), CString("1"));
    EXPECT_EQ(fleets->GetCellText(1, 2), CString("-"));

    Command(ID_SUBMARINE_FORCE_OVERVIEW);
    CTFListView* subs = SubForceList();
    ASSERT_NE(subs, nullptr);
    EXPECT_EQ(Header(subs->GetList(), 5), CString("残航続"));
    EXPECT_EQ(subs->GetCellText(0, 5), CString("-----km"));
    EXPECT_NE(subs->GetCellText(1, 5), CString("-----km"));
    EXPECT_FALSE(subs->GetCellText(1, 5).IsEmpty());
}

// A force removed while both windows are open takes its row from its own window only: a fleet
// from the fleet window, a submarine force from the submarine window.
TEST_F(ShipListsTest, ARemovedForceTakesItsRowFromItsOwnWindow) {
    AddFleet("第一艦隊", 0, CPoint(50, 50));
    CTF* second = AddFleet("第二艦隊", 0, CPoint(50, 50));
    CTF* third = AddFleet("第三艦隊", 0, CPoint(50, 50));
    CSF* submarines = AddSubForce("第六潜水隊", 0, CPoint(50, 50));
    AddSubForce("第八潜水隊", 0, CPoint(50, 50));
    Command(ID_FLEET_OVERVIEW);
    Command(ID_SUBMARINE_FORCE_OVERVIEW);
    CTFListView* fleets = FleetList();
    CTFListView* subs = SubForceList();
    ASSERT_NE(fleets, nullptr);
    ASSERT_NE(subs, nullptr);
    doc->RemoveForce(second);
    Pump();
    EXPECT_EQ(Names(*fleets), (std::vector<CString>{"第一艦隊", "第三艦隊"}));
    EXPECT_EQ(fleets->GetRowForce(1), third);
    EXPECT_EQ(subs->GetList().GetItemCount(), 2);
    doc->RemoveForce(submarines);
    Pump();
    EXPECT_EQ(Names(*subs), (std::vector<CString>{"第八潜水隊"}));
    EXPECT_EQ(fleets->GetList().GetItemCount(), 2);
    Close(frame->m_pSFListFrame);
    fleets->GetList().SetFocus();
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(fleets->CurrentPageShown(), page);
        for (int row = 0; row < 2; ++row)
            EXPECT_FALSE(fleets->GetCellText(row, 1).IsEmpty()) << page << " " << row;
        fleets->GetList().UpdateWindow();
        CtrlKey(VK_NEXT);
    }
    ClickRow(fleets, 1);
    auto* sheet = Pane<CForceDataView>(frame->m_pTFDataFrame);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pForce, third);
}

// On the opening scenario: each list opened from the menu names every row, gives every row a
// first figure on every page, and opens the first row's sheet; a ship sunk and a fleet removed
// with the lists open leave no row behind.
TEST_F(ShipListsTest, OnTheOpeningScenarioEachListPagesThroughAndFollowsRemovals) {
    ASSERT_TRUE(LoadOpeningScenario(*doc));
    const struct {
        UINT command;
        CFrameWnd* CMainFrame::*slot;
        CFrameWnd* CMainFrame::*sheet;
    } cases[] = {
        {ID_SHIP_OVERVIEW, &CMainFrame::m_pShipListFrame, &CMainFrame::m_pShipDataFrame},
        {ID_FLEET_OVERVIEW, &CMainFrame::m_pTFListFrame, &CMainFrame::m_pTFDataFrame},
        {ID_SUBMARINE_FORCE_OVERVIEW, &CMainFrame::m_pSFListFrame, &CMainFrame::m_pSFDataFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Command(c.command);
        auto* view = Pane<COverviewListView>(frame->*c.slot);
        ASSERT_NE(view, nullptr);
        const int rows = view->GetList().GetItemCount();
        ASSERT_GT(rows, 0);
        for (int page = 0; page < 3; ++page) {
            EXPECT_EQ(view->CurrentPageShown(), page);
            for (int row = 0; row < rows; ++row) {
                EXPECT_FALSE(view->GetCellText(row, 0).IsEmpty()) << row;
                EXPECT_FALSE(view->GetCellText(row, 1).IsEmpty()) << page << " " << row;
            }
            view->GetList().UpdateWindow();
            CtrlKey(VK_NEXT);
        }
        ClickRow(view, 0);
        CFrameWnd* sheet = frame->*c.sheet;
        ASSERT_NE(sheet, nullptr);
        Close(sheet);
    }

    CShipListView* ships = ShipList();
    CTFListView* fleets = FleetList();
    ASSERT_NE(ships, nullptr);
    ASSERT_NE(fleets, nullptr);
    const int shipRows = ships->GetList().GetItemCount();
    const int fleetRows = fleets->GetList().GetItemCount();
    CShip* sunk = ships->GetRowShip(0);
    CBasePoint* removed = fleets->GetRowForce(0);
    ASSERT_NE(sunk, nullptr);
    ASSERT_NE(removed, nullptr);
    doc->RemoveShip(sunk);
    doc->RemoveForce(removed);
    Pump();
    EXPECT_EQ(ships->GetList().GetItemCount(), shipRows - 1);
    EXPECT_EQ(fleets->GetList().GetItemCount(), fleetRows - 1);
    for (int row = 0; row < ships->GetList().GetItemCount(); ++row)
        EXPECT_NE(ships->GetRowShip(row), nullptr);
    ships->GetList().UpdateWindow();
    fleets->GetList().UpdateWindow();
    Pump();
}

} // namespace ship_lists_test
