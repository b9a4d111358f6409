// The base overview in the running program, opened from the menu: its sorts by a click on a column
// header and the order kept over a page switch, the hidden figures of an unscouted enemy base, the
// red rows of weak garrisons and their repaint when a base changes, the page kept for the run, the
// refusal while a base's aircraft order is being changed, and the base sheet a row opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/BaseDataView.h"
#include "info/BaseListView.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "platform/FrameWnd.h"
#include "platform/HeaderCtrl.h"
#include "platform/ListCtrlDefs.h"
#include "resources/ResourceIds.h"
#include "shell/FramePendingNotice.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/OverviewListFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace base_list_view_test {

const PopupKind kBaseListKinds[] = {PopupKind::BaseList, PopupKind::BaseData};

constexpr std::uint32_t kRedInk = 0xFF0000;
constexpr std::uint32_t kWhiteInk = 0xFFFFFF;

// The 185 main bases "基地i", Japanese, in the home region at full public order; base 1 is Allied
// and base 2 neutral.
class BaseListViewTest : public OverviewListFixture {
protected:
    void SetUp() override {
        for (PopupKind kind : kBaseListKinds)
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
        InstallInfoFrames();
        app.LinkBuiltFiles({"switch1.bmp", "kvrsnr1.snr"});
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ForgetInfoFramePlaces();
        ClearRunStepStandIns();
        CBaseListView::CurrentPage = 0;
        FillBaseSheetWorld(*doc);
        for (int i = 0; i < CBase::kMainBaseCount; ++i)
            Base(i)->m_nPublicOrder = 100;
        Base(1)->m_nSide = kSideAllied;
        Base(2)->m_nSide = kSideNeutral;
    }
    void TearDown() override {
        app.Exit();
        ForgetInfoFramePlaces();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
        CBaseListView::CurrentPage = 0;
    }

    CBase* Base(int i) const { return doc->GetBase(i); }
    CBaseListView* List() const {
        CFrameWnd* popup = frame->m_pBaseListFrame;
        return popup ? dynamic_cast<CBaseListView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    CBaseDataView* Sheet() const {
        CFrameWnd* popup = frame->m_pBaseDataFrame;
        return popup ? dynamic_cast<CBaseDataView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    CBaseListView* Open() {
        frame->SendMessage(WM_COMMAND, ID_BASE_OVERVIEW, 0);
        Pump();
        return List();
    }
    // A click on the title of the column, which must be the one named.
    void ClickHeader(CBaseListView* view, int column, const char* title) {
        ASSERT_EQ(Header(view->GetList(), column), CString(title));
        CHeaderCtrl* header = view->GetList().GetHeaderCtrl();
        ASSERT_NE(header, nullptr);
        CRect bounds;
        ASSERT_TRUE(header->GetItemRect(column, &bounds));
        app.H().Click(header, bounds.CenterPoint());
        Pump();
    }
    // The rows as base indices.
    std::vector<int> Rows(CBaseListView* view) const {
        std::vector<int> indices;
        for (int row = 0; row < view->GetList().GetItemCount(); ++row)
            indices.push_back(doc->GetBaseIndex(view->GetRowBase(row)));
        return indices;
    }
    int RowOf(CBaseListView* view, int index) const {
        for (int row = 0; row < view->GetList().GetItemCount(); ++row)
            if (view->GetRowBase(row) == Base(index)) return row;
        return -1;
    }
    // The given bases first, then every friendly base left in index order, then the Allied base 1
    // and the neutral base 2.
    static std::vector<int> FirstThenFriendlyThenOthers(const std::vector<int>& first) {
        std::vector<int> order = first;
        const std::set<int> taken(first.begin(), first.end());
        for (int i = 0; i < CBase::kMainBaseCount; ++i)
            if (i != 1 && i != 2 && !taken.count(i)) order.push_back(i);
        order.push_back(1);
        order.push_back(2);
        return order;
    }
    static std::vector<int> IndexOrder() {
        std::vector<int> order;
        for (int i = 0; i < CBase::kMainBaseCount; ++i)
            order.push_back(i);
        return order;
    }
    CCorps* NewCorps(int kind, int securityFire) {
        auto type = std::make_unique<CCorps>();
        type->m_strName = "歩兵";
        type->m_nKind = kind;
        type->m_nSecurityFire = securityFire;
        CCorps* made = type.get();
        doc->m_CorpsArray.Add(type.release());
        return made;
    }
    static void Garrison(CBase* base, CCorps* type, int count) {
        const int slot = base->m_CorpsList.FindOrAdd(type);
        base->m_CorpsList.AddCount(slot, CBase::kNotMoved, count);
    }
    // How many pixels of the row as drawn on the screen have the colour.
    int Ink(CBaseListView* view, int row, std::uint32_t colour) {
        CRect bounds;
        if (!view->GetList().GetItemRect(row, &bounds, LVIR_BOUNDS)) return -1;
        CRect client;
        view->GetList().GetClientRect(&client);
        int count = 0;
        for (int y = bounds.top; y < bounds.bottom; ++y)
            for (int x = bounds.left; x < std::min(bounds.right, client.right); ++x)
                count += app.H().ClientPixel(&view->GetList(), CPoint(x, y)) == colour ? 1 : 0;
        return count;
    }

    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

// The menu command is offered and opens the window on every named base in index order, with the
// land page's columns; the stand-in row no longer speaks for it.
TEST_F(BaseListViewTest, TheMenuOpensTheOverviewOnEveryNamedBase) {
    Base(4)->m_strName.Empty();
    EXPECT_TRUE(AfxIsCommandEnabled(frame, ID_BASE_OVERVIEW));
    CBaseListView* view = Open();
    ASSERT_NE(view, nullptr);
    CString title;
    frame->m_pBaseListFrame->GetWindowText(title);
    EXPECT_EQ(title, CString("根拠地総覧"));
    EXPECT_TRUE(GetRunStepStandIns().empty());
    std::vector<int> named = IndexOrder();
    named.erase(named.begin() + 4);
    EXPECT_EQ(Rows(view), named);
    EXPECT_EQ(view->GetSortColumn(), 0);
    EXPECT_EQ(Header(view->GetList(), 0), CString("根拠地名"));
    EXPECT_EQ(Header(view->GetList(), 6), CString("治安"));
    EXPECT_EQ(view->GetCellText(0, 0), CString("基地0"));
    EXPECT_EQ(view->GetCellText(1, 1), CString("連合"));
    const CRect buttons[] = {{6, 2, 100, 27},   {103, 2, 197, 27}, {200, 2, 294, 27},
                             {298, 2, 392, 27}, {397, 2, 491, 27}, {497, 2, 591, 27}};
    for (int button = 0; button < 6; ++button)
        EXPECT_EQ(view->GetButtonRect(button), buttons[button]) << button;
}

// "治安" lists the friendly bases from the lowest public order up, then the others by index;
// "総部隊数" has no figure of its own: the friendly bases by index, then the others. A column
// without an order leaves the rows as they are.
TEST_F(BaseListViewTest, AClickOnASortableHeaderOrdersTheRows) {
    Base(5)->m_nPublicOrder = 30;
    Base(7)->m_nPublicOrder = 10;
    Base(9)->m_nSide = kSideDemilitarised;
    Base(9)->m_nPublicOrder = 20;
    Base(1)->m_nPublicOrder = 0;
    CBaseListView* view = Open();
    ASSERT_NE(view, nullptr);
    ClickHeader(view, 6, "治安");
    EXPECT_EQ(view->GetSortColumn(), 6);
    const std::vector<int> byOrder = FirstThenFriendlyThenOthers({7, 9, 5});
    EXPECT_EQ(Rows(view), byOrder);
    ClickHeader(view, 2, "地域");
    EXPECT_EQ(view->GetSortColumn(), 6);
    EXPECT_EQ(Rows(view), byOrder);

    for (int i = 0; i < 3; ++i)
        CtrlKey(VK_NEXT);
    ClickHeader(view, 11, "総部隊数");
    EXPECT_EQ(Rows(view), FirstThenFriendlyThenOthers({}));
    ClickHeader(view, 0, "根拠地名");
    EXPECT_EQ(view->GetSortColumn(), 0);
    EXPECT_EQ(Rows(view), IndexOrder());
}

// Sorted by fuel on the stocks page, the land-unit page keeps that order until its "攻撃部隊" is
// clicked.
TEST_F(BaseListViewTest, APageSwitchKeepsTheOrderUntilTheNextSort) {
    Base(4)->AddStock(kMaterialFuel, CBase::kNotMoved, 50);
    Base(8)->AddStock(kMaterialFuel, CBase::kMoved, 70);
    Garrison(Base(12), NewCorps(0, 0), 3);
    Garrison(Base(6), NewCorps(0, 0), 5);
    CBaseListView* view = Open();
    ASSERT_NE(view, nullptr);
    CtrlKey(VK_NEXT);
    CtrlKey(VK_NEXT);
    ClickHeader(view, 6, "燃料");
    const std::vector<int> byFuel = FirstThenFriendlyThenOthers({8, 4});
    EXPECT_EQ(Rows(view), byFuel);
    CtrlKey(VK_NEXT);
    EXPECT_EQ(view->CurrentPageShown(), 3);
    EXPECT_EQ(Rows(view), byFuel);
    EXPECT_EQ(view->GetCellText(0, 9), CString("70"));
    ClickHeader(view, 1, "攻撃部隊");
    EXPECT_EQ(Rows(view), FirstThenFriendlyThenOthers({6, 12}));
    EXPECT_EQ(view->GetCellText(0, 1), CString("5"));
}

// An Allied base that was never scouted hides its airfield, patrols, land units, ships, aircraft
// and stocks and the size of its factory, page by page; the data-free flag shows them.
TEST_F(BaseListViewTest, AnUnscoutedAlliedBaseShowsOnlyWhatThePlayerKnows) {
    CBase* enemy = Base(1);
    enemy->m_bScouted = 0;
    enemy->m_nFactory = 3;
    enemy->m_nFactoryScale = 5;
    enemy->m_nAirfield = 40;
    enemy->AddStock(kMaterialFuel, CBase::kNotMoved, 100);
    Garrison(enemy, NewCorps(0, 0), 6);
    CBaseListView* view = Open();
    ASSERT_NE(view, nullptr);
    const int row = RowOf(view, 1);
    ASSERT_EQ(row, 1);
    const struct {
        int page;
        int column;
        const char* header;
        const char* hidden;
        const char* dataFree;
    } cases[] = {
        {0, 8, "工場／生産力", "造船所:???", "造船所:5"},
        {1, 1, "飛行場", "???", "40"},
        {1, 4, "哨戒状況", "?", "0"},
        {2, 6, "燃料", "-", "100"},
        {3, 1, "攻撃部隊", "?", "6"},
        {3, 11, "総部隊数", "?", "6"},
        {4, 1, "戦艦", "?", "0"},
        {4, 13, "総隻数", "?", "0"},
        {5, 1, "戦闘機", "?", "0"},
        {5, 6, "燃料", "-", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        while (view->CurrentPageShown() != c.page)
            CtrlKey(VK_NEXT);
        EXPECT_EQ(Header(view->GetList(), c.column), CString(c.header));
        EXPECT_EQ(view->GetCellText(row, c.column), CString(c.hidden));
        const ScopedCheckFlag dataFree(CFDATAFREE);
        EXPECT_EQ(view->GetCellText(row, c.column), CString(c.dataFree));
    }
}

// A Japanese base abroad below full public order whose garrison falls short is drawn in red, also
// while selected; at home, at full order or strong enough it is white. A changed base's row is
// drawn afresh when the change is told, and only its row.
TEST_F(BaseListViewTest, WeakGarrisonsAreRedAndAChangedBaseIsRedrawn) {
    for (int i : {3, 4, 5, 6})
        Base(i)->m_nSettlement = 2;
    Base(3)->m_nRegion = 5;
    Base(3)->m_nPublicOrder = 50;
    Base(4)->m_nPublicOrder = 50; // home region
    Base(5)->m_nRegion = 5;       // full public order
    Base(6)->m_nRegion = 5;
    Base(6)->m_nPublicOrder = 50;
    Garrison(Base(6), NewCorps(6, 5), 6); // 30 firepower, what a small town needs
    CBaseListView* view = Open();
    ASSERT_NE(view, nullptr);
    const struct {
        int base;
        bool red;
    } cases[] = {{3, true}, {4, false}, {5, false}, {6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const int row = RowOf(view, c.base);
        EXPECT_EQ(Ink(view, row, kRedInk) > 0, c.red);
        EXPECT_EQ(Ink(view, row, kWhiteInk) > 0, !c.red);
    }
    view->GetList().SetItemState(RowOf(view, 3), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Pump();
    EXPECT_GT(Ink(view, RowOf(view, 3), kRedInk), 0) << "selected and still red";

    // Base 5 loses order: nothing is drawn until the change is told for base 5 itself.
    Base(5)->m_nPublicOrder = 40;
    Pump();
    EXPECT_EQ(Ink(view, RowOf(view, 5), kRedInk), 0);
    NotifyObjectChanged(kObjectChangedBase, Base(7), 0);
    Pump();
    EXPECT_EQ(Ink(view, RowOf(view, 5), kRedInk), 0);
    NotifyObjectChanged(kObjectChangedBase, Base(5), 0);
    Pump();
    EXPECT_GT(Ink(view, RowOf(view, 5), kRedInk), 0);
}

// The ships page counts the ships in port afresh when it is built: a ship that came since shows.
TEST_F(BaseListViewTest, TheShipsPageCountsTheShipsWhenItIsShown) {
    CBaseListView* view = Open();
    ASSERT_NE(view, nullptr);
    auto battleshipClass = std::make_unique<CClass>();
    battleshipClass->m_nType = 4;
    CClass* type = battleshipClass.get();
    doc->m_ClassArray.Add(battleshipClass.release());
    auto ship = std::make_unique<CShip>();
    ship->m_pClass = type;
    ship->m_nState = kShipStateNotMoved;
    ship->m_pLocation = Base(3);
    doc->AddShip(ship.release());
    for (int i = 0; i < 4; ++i)
        CtrlKey(VK_NEXT);
    EXPECT_EQ(Header(view->GetList(), 1), CString("戦艦"));
    EXPECT_EQ(view->GetCellText(3, 1), CString("1"));
    EXPECT_EQ(view->GetCellText(4, 1), CString("0"));
}

TEST_F(BaseListViewTest, EscInTheListClosesTheWindow) {
    ASSERT_NE(Open(), nullptr);
    app.H().Key(VK_ESCAPE);
    Pump();
    EXPECT_EQ(frame->m_pBaseListFrame, nullptr);
}

// The page comes back when the window is opened again, the sort column does not.
TEST_F(BaseListViewTest, ThePageIsKeptForTheRunAndTheSortIsNot) {
    Base(7)->m_nPublicOrder = 10;
    CBaseListView* view = Open();
    ASSERT_NE(view, nullptr);
    ClickHeader(view, 6, "治安");
    CtrlKey(VK_PRIOR);
    EXPECT_EQ(view->CurrentPageShown(), 5);
    CtrlKey(VK_PRIOR);
    CtrlKey(VK_PRIOR);
    EXPECT_EQ(view->CurrentPageShown(), 3);
    Close(frame->m_pBaseListFrame);
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentPageShown(), 3);
    EXPECT_EQ(Header(view->GetList(), 1), CString("攻撃部隊"));
    EXPECT_EQ(view->GetSortColumn(), 0);
    EXPECT_EQ(Rows(view), IndexOrder());
}

// While a base's aircraft order is being changed a click or Enter tells the player to finish it
// and opens nothing; afterwards a click opens the sheet of the base drawn in the row, and Enter
// that of the selected row.
TEST_F(BaseListViewTest, ARowOpensItsBaseSheetUnlessAnAircraftOrderIsPending) {
    Base(7)->m_nPublicOrder = 10;
    CBaseListView* view = Open();
    ASSERT_NE(view, nullptr);
    ClickHeader(view, 6, "治安");
    ASSERT_EQ(view->GetRowBase(0), Base(7));
    {
        NoticeRecorder notices;
        SetFramePendingNotice(*frame, kPendingNoticeAirOrder);
        ClickRow(view, 0);
        app.H().Key(VK_RETURN);
        Pump();
        SetFramePendingNotice(*frame, kPendingNoticeNone);
        EXPECT_EQ(frame->m_pBaseDataFrame, nullptr);
        ASSERT_EQ(notices.Count(), 2u);
        EXPECT_EQ(notices.Notices()[0].caption, CString("根拠地情報"));
        EXPECT_EQ(notices.Notices()[0].text, CString("現在実行中の根拠地航空機序列変更を\n終了して下さい"));
    }
    // Not a double click on the refused row.
    app.H().AdvanceTime(1000);
    ClickRow(view, 0);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Sheet()->m_pBase, Base(7));
    Close(frame->m_pBaseDataFrame);
    view->GetList().SetFocus();
    app.H().Key(VK_DOWN);
    app.H().Key(VK_RETURN);
    Pump();
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Sheet()->m_pBase, view->GetRowBase(1));
}

// On the opening scenario: opened from the menu, every row is named and shows a first figure on
// each of the six pages; sorting by attack units puts the strongest friendly base first; the first
// row opens its sheet.
TEST_F(BaseListViewTest, OnTheOpeningScenarioTheOverviewPagesSortsAndOpensASheet) {
    ASSERT_TRUE(LoadOpeningScenario(*doc));
    CBaseListView* view = Open();
    ASSERT_NE(view, nullptr);
    const int rows = view->GetList().GetItemCount();
    ASSERT_GT(rows, 100);
    for (int page = 0; page < 6; ++page) {
        EXPECT_EQ(view->CurrentPageShown(), page);
        for (int row = 0; row < rows; ++row) {
            EXPECT_FALSE(view->GetCellText(row, 0).IsEmpty()) << row;
            EXPECT_FALSE(view->GetCellText(row, 1).IsEmpty()) << page << " " << row;
        }
        if (page == 3) {
            ClickHeader(view, 1, "攻撃部隊");
            const int top = view->GetRowBase(0)->m_CorpsList.GetKindTotal(0);
            EXPECT_GT(top, 0);
            for (int row = 1; row < view->GetList().GetItemCount(); ++row) {
                const CBase* base = view->GetRowBase(row);
                if (base->IsFriendly()) { EXPECT_LE(base->m_CorpsList.GetKindTotal(0), top) << row; }
            }
        }
        CtrlKey(VK_NEXT);
    }
    EXPECT_EQ(view->CurrentPageShown(), 0);
    ClickRow(view, 0);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Sheet()->m_pBase, view->GetRowBase(0));
}

} // namespace base_list_view_test
