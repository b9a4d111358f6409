// The aircraft type, ship-class and land-force overviews in the running program, opened from the
// menu: their rows and cells, the page each opens on, Esc, the sheet a row opens, and the
// land-force rows that leave secret types out and are built again when the land units change.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/AirDataView.h"
#include "info/AirListView.h"
#include "info/ClassDataView.h"
#include "info/ClassListView.h"
#include "info/CorpsDataView.h"
#include "info/CorpsListView.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "model/Air.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/ObjectChangedNotice.h"
#include "platform/FrameWnd.h"
#include "platform/ListCtrlDefs.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/OverviewListFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace overview_lists_test {

const PopupKind kListKinds[] = {PopupKind::AirList, PopupKind::ClassList, PopupKind::CorpsList,
                                PopupKind::AirData, PopupKind::ClassData, PopupKind::CorpsData};

class OverviewListsTest : public OverviewListFixture {
protected:
    void SetUp() override {
        for (PopupKind kind : kListKinds)
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
        InstallInfoFrames();
        app.LinkBuiltFiles({"switch2.bmp", "switch3.bmp", "kvrsnr1.snr"});
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ForgetInfoFramePlaces();
        ClearRunStepStandIns();
        CAirListView::CurrentPage = 0;
    }
    void TearDown() override {
        app.Exit();
        ForgetInfoFramePlaces();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
        CAirListView::CurrentPage = 0;
    }

    CAir* AddAir(const char* name, int nation) {
        auto type = std::make_unique<CAir>();
        type->m_strName = name;
        type->m_nNationality = nation;
        CAir* raw = type.get();
        doc->m_AirArray.Add(type.release());
        return raw;
    }
    CClass* AddClass(const char* name) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        CClass* raw = shipClass.get();
        doc->m_ClassArray.Add(shipClass.release());
        return raw;
    }
    CCorps* AddCorps(const char* name, int secret) {
        auto type = std::make_unique<CCorps>();
        type->m_strName = name;
        type->m_bSecret = secret;
        CCorps* raw = type.get();
        doc->m_CorpsArray.Add(type.release());
        return raw;
    }
    CAirListView* AirList() const { return Pane<CAirListView>(frame->m_pAirListFrame); }
    CClassListView* ClassList() const { return Pane<CClassListView>(frame->m_pClassListFrame); }
    CCorpsListView* CorpsList() const { return Pane<CCorpsListView>(frame->m_pCorpsListFrame); }

    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

// The three commands of the menu are offered and open their windows, each titled as the menu says;
// the stand-in row no longer speaks for them.
TEST_F(OverviewListsTest, TheMenuOpensEachOverview) {
    const struct {
        UINT command;
        CFrameWnd* CMainFrame::*slot;
        const char* title;
    } cases[] = {
        {ID_AIR_OVERVIEW, &CMainFrame::m_pAirListFrame, "航空機総覧"},
        {ID_CLASS_OVERVIEW, &CMainFrame::m_pClassListFrame, "艦型総覧"},
        {ID_LAND_FORCE_OVERVIEW, &CMainFrame::m_pCorpsListFrame, "陸上兵力総覧"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(AfxIsCommandEnabled(frame, c.command));
        Command(c.command);
        CFrameWnd* popup = frame->*c.slot;
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(Pane<COverviewListView>(popup), nullptr);
        CString title;
        popup->GetWindowText(title);
        EXPECT_EQ(title, CString(c.title));
        Close(popup);
    }
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

// Types without a name have no row; an Allied type hides its production; a type that cannot fly
// reconnaissance says so in the reconnaissance column of the third page.
TEST_F(OverviewListsTest, TheAircraftOverviewListsNamedTypesAndHidesAlliedProduction) {
    CAir* zero = AddAir("零戦", kAirNationNavy);
    zero->m_nTotalProduced = 120;
    zero->m_missions[kMissionRecon] = {12, kBombNone, 0, 1500};
    AddAir("", kAirNationArmy);
    CAir* b17 = AddAir("Ｂ１７", kAirNationUsa);
    b17->m_nTotalProduced = 300;
    Command(ID_AIR_OVERVIEW);
    CAirListView* view = AirList();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetList().GetItemCount(), 2);
    EXPECT_EQ(view->GetRowAir(1), b17);
    EXPECT_EQ(Header(view->GetList(), 11), CString("総生産"));
    EXPECT_EQ(view->GetCellText(0, 11), CString("120"));
    EXPECT_EQ(view->GetCellText(1, 11), CString("????"));
    EXPECT_EQ(view->GetCellText(1, 0), CString("Ｂ１７"));
    CtrlKey(VK_NEXT);
    CtrlKey(VK_NEXT);
    EXPECT_EQ(Header(view->GetList(), 3), CString("偵察任務"));
    EXPECT_EQ(view->GetCellText(1, 3), CString("機動-- 航続------ --------"));
    EXPECT_EQ(view->GetCellText(0, 3), CString("機動12 航続1500km 爆弾なし"));
}

// The aircraft overview comes back on the page it was closed on; the ship-class overview always
// opens on its first page. Ctrl+Page Up from the aircraft's first page goes to its fourth.
TEST_F(OverviewListsTest, TheAircraftPageIsKeptForTheRunTheClassPageIsNot) {
    AddAir("零戦", kAirNationNavy);
    AddClass("大和");
    Command(ID_AIR_OVERVIEW);
    ASSERT_NE(AirList(), nullptr);
    CtrlKey(VK_PRIOR);
    EXPECT_EQ(AirList()->CurrentPageShown(), 3);
    EXPECT_EQ(Header(AirList()->GetList(), 1), CString("爆撃１任務"));
    CtrlKey(VK_NEXT);
    EXPECT_EQ(AirList()->CurrentPageShown(), 0);
    CtrlKey(VK_NEXT);
    Close(frame->m_pAirListFrame);
    Command(ID_AIR_OVERVIEW);
    ASSERT_NE(AirList(), nullptr);
    EXPECT_EQ(AirList()->CurrentPageShown(), 1);
    EXPECT_EQ(Header(AirList()->GetList(), 1), CString("固定銃"));

    Command(ID_CLASS_OVERVIEW);
    ASSERT_NE(ClassList(), nullptr);
    CtrlKey(VK_PRIOR);
    EXPECT_EQ(ClassList()->CurrentPageShown(), 2);
    EXPECT_EQ(Header(ClassList()->GetList(), 1), CString("武装１"));
    Close(frame->m_pClassListFrame);
    Command(ID_CLASS_OVERVIEW);
    ASSERT_NE(ClassList(), nullptr);
    EXPECT_EQ(ClassList()->CurrentPageShown(), 0);
    EXPECT_EQ(Header(ClassList()->GetList(), 1), CString("国籍"));
}

TEST_F(OverviewListsTest, EscInTheListClosesEveryOverviewButTheAircraftOne) {
    AddAir("零戦", kAirNationNavy);
    AddClass("大和");
    AddCorps("歩兵", 0);
    const struct {
        UINT command;
        CFrameWnd* CMainFrame::*slot;
        bool closes;
    } cases[] = {
        {ID_AIR_OVERVIEW, &CMainFrame::m_pAirListFrame, false},
        {ID_CLASS_OVERVIEW, &CMainFrame::m_pClassListFrame, true},
        {ID_LAND_FORCE_OVERVIEW, &CMainFrame::m_pCorpsListFrame, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Command(c.command);
        ASSERT_NE(frame->*c.slot, nullptr);
        app.H().Key(VK_ESCAPE);
        Pump();
        EXPECT_EQ(frame->*c.slot == nullptr, c.closes);
        Close(frame->*c.slot);
    }
}

// A click on a row opens the data sheet of the type drawn in it.
TEST_F(OverviewListsTest, AClickOnARowOpensItsSheet) {
    AddAir("零戦", kAirNationNavy);
    CAir* hayabusa = AddAir("隼", kAirNationArmy);
    AddClass("大和");
    CClass* akagi = AddClass("赤城");
    AddCorps("歩兵", 0);
    CCorps* chiha = AddCorps("九七式中戦車", 0);

    Command(ID_AIR_OVERVIEW);
    ClickRow(AirList(), 1);
    auto* air = Pane<CAirDataView>(frame->m_pAirDataFrame);
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->m_pAir, hayabusa);

    Command(ID_CLASS_OVERVIEW);
    ClickRow(ClassList(), 1);
    auto* shipClass = Pane<CClassDataView>(frame->m_pClassDataFrame);
    ASSERT_NE(shipClass, nullptr);
    EXPECT_EQ(shipClass->m_pClass, akagi);

    Command(ID_LAND_FORCE_OVERVIEW);
    ClickRow(CorpsList(), 1);
    auto* corps = Pane<CCorpsDataView>(frame->m_pCorpsDataFrame);
    ASSERT_NE(corps, nullptr);
    EXPECT_EQ(corps->m_pCorps, chiha);
}

// The load column joins the aircraft and the cargo capacity with one blank, and is empty for a
// class that takes neither; the lower steps come from the hull table.
TEST_F(OverviewListsTest, TheClassOverviewJoinsTheLoadTexts) {
    CClass* yamato = AddClass("大和");
    CClass* akitsu = AddClass("あきつ丸");
    akitsu->m_nMaxAircraftTypes = 1;
    akitsu->m_nMaxAircraft = 8;
    akitsu->m_nMaxCargoKinds = 2;
    akitsu->m_nMaxCargo = 500;
    akitsu->m_nType = kShipTypeAircraftTransport;
    yamato->m_nSpeed = 27;
    Command(ID_CLASS_OVERVIEW);
    CClassListView* view = ClassList();
    ASSERT_NE(view, nullptr);
    CtrlKey(VK_NEXT);
    EXPECT_EQ(Header(view->GetList(), 5), CString("搭載"));
    EXPECT_EQ(view->GetCellText(0, 1), CString("27"));
    EXPECT_EQ(view->GetCellText(0, 5), CString(""));
    EXPECT_EQ(view->GetCellText(1, 5), CString("航空機1機種／8機 物資･部隊･戦車2種/500t"));
}

// A secret type has a row only with the data-free flag on when the rows are built: switching the
// flag changes nothing until the land units change. The second row opens the second type shown,
// past the secret one between them.
TEST_F(OverviewListsTest, SecretLandTypesShowOnlyWithDataFreeAndRowsMapToTheTypesShown) {
    AddCorps("歩兵", 0);
    CCorps* secret = AddCorps("秘密兵器", 1);
    CCorps* tank = AddCorps("Ｍ４中戦車", 0);
    tank->m_nNationality = 1; // 米国
    AddCorps("", 0);
    Command(ID_LAND_FORCE_OVERVIEW);
    CCorpsListView* view = CorpsList();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetList().GetItemCount(), 2);
    EXPECT_EQ(view->GetCellText(1, 0), CString("Ｍ４中戦車"));
    EXPECT_EQ(view->GetCellText(1, 13), CString("????????"));
    ClickRow(view, 1);
    auto* sheet = Pane<CCorpsDataView>(frame->m_pCorpsDataFrame);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pCorps, tank);

    ScopedCheckFlag dataFree(CFDATAFREE);
    Pump();
    EXPECT_EQ(view->GetList().GetItemCount(), 2) << "no rebuild yet";
    NotifyObjectChanged(kObjectChangedLandUnits, nullptr, 0);
    Pump();
    ASSERT_EQ(view->GetList().GetItemCount(), 3);
    EXPECT_EQ(view->GetRowCorps(1), secret);
    EXPECT_EQ(view->GetRowCorps(2), tank);
    NotifyObjectChanged(kObjectChangedBase, nullptr, 0);
    EXPECT_EQ(view->GetList().GetItemCount(), 3);
}

// On the opening scenario's types: each overview opened from the menu names every row by its
// type, gives every row a first figure on every page and opens the first row's sheet.
TEST_F(OverviewListsTest, OnTheOpeningScenarioEachOverviewPagesThroughItsTypesAndOpensASheet) {
    ASSERT_TRUE(LoadOpeningScenario(*doc));
    ASSERT_GT(doc->m_AirArray.GetSize(), 0);
    const struct {
        UINT command;
        CFrameWnd* CMainFrame::*slot;
        int pages;
        CFrameWnd* CMainFrame::*sheet;
    } cases[] = {
        {ID_AIR_OVERVIEW, &CMainFrame::m_pAirListFrame, 4, &CMainFrame::m_pAirDataFrame},
        {ID_CLASS_OVERVIEW, &CMainFrame::m_pClassListFrame, 3, &CMainFrame::m_pClassDataFrame},
        {ID_LAND_FORCE_OVERVIEW, &CMainFrame::m_pCorpsListFrame, 1, &CMainFrame::m_pCorpsDataFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Command(c.command);
        auto* view = Pane<COverviewListView>(frame->*c.slot);
        ASSERT_NE(view, nullptr);
        const int rows = view->GetList().GetItemCount();
        ASSERT_GT(rows, 10);
        for (int page = 0; page < c.pages; ++page) {
            EXPECT_EQ(view->CurrentPageShown(), page);
            for (int row = 0; row < rows; ++row) {
                EXPECT_FALSE(view->GetCellText(row, 0).IsEmpty()) << row;
                EXPECT_FALSE(view->GetCellText(row, 1).IsEmpty()) << page << " " << row;
            }
            CtrlKey(VK_NEXT);
        }
        EXPECT_EQ(view->CurrentPageShown(), 0);
        ClickRow(view, 0);
        CFrameWnd* sheet = frame->*c.sheet;
        ASSERT_NE(sheet, nullptr);
        CString title;
        sheet->GetWindowText(title);
        EXPECT_FALSE(title.IsEmpty());
        Close(sheet);
        Close(frame->*c.slot);
    }
}

} // namespace overview_lists_test
