// The base overview's rules without its window: row orders by page and sort column, the columns a
// click sorts by, the hidden figures of an enemy base, the red rows of weak garrisons and the
// refusal while a base's aircraft order is being changed.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/BaseListRules.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// The 185 main bases "基地i", Japanese, at full public order unless a test says otherwise; base 1
// is Allied and base 2 neutral.
class BaseListRulesTest : public ::testing::Test {
protected:
    BaseListRulesTest() {
        FillBaseSheetWorld(doc);
        for (int i = 0; i < CBase::kMainBaseCount; ++i)
            Base(i)->m_nPublicOrder = 100;
        Base(1)->m_nSide = kSideAllied;
        Base(2)->m_nSide = kSideNeutral;
    }
    CBase* Base(int i) const { return doc.GetBase(i); }

    // The rows as base indices.
    std::vector<int> Order(int page, int column) {
        std::vector<int> indices;
        for (CBase* base : BaseList::OrderRows(doc, page, column))
            indices.push_back(doc.GetBaseIndex(base));
        return indices;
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
    CCorps* NewCorps(int kind, int securityFire) {
        auto type = std::make_unique<CCorps>();
        type->m_nKind = kind;
        type->m_nSecurityFire = securityFire;
        CCorps* made = type.get();
        doc.m_CorpsArray.Add(type.release());
        return made;
    }
    CAir* NewAir(int kind) {
        auto type = std::make_unique<CAir>();
        type->m_nKind = kind;
        CAir* made = type.get();
        doc.m_AirArray.Add(type.release());
        return made;
    }
    static void Garrison(CBase* base, CCorps* type, int notMoved, int moved) {
        const int slot = base->m_CorpsList.FindOrAdd(type);
        base->m_CorpsList.AddCount(slot, CBase::kNotMoved, notMoved);
        base->m_CorpsList.AddCount(slot, CBase::kMoved, moved);
    }
    static void Station(CBase* base, CAir* type, int notMoved, int moved) {
        const int slot = base->m_AirList.FindOrAddSlot(type);
        base->m_AirList.AddCount(slot, CBase::kNotMoved, notMoved);
        base->m_AirList.AddCount(slot, CBase::kMoved, moved);
    }
    std::string Cell(CBase* base, int page, int column) {
        CString text;
        BaseList::FormatCell(doc, *base, page, column, text);
        return std::string(text);
    }
    static std::string S(const char* text) { return std::string(CString(text)); }

    CTamrelDoc doc;
};

TEST_F(BaseListRulesTest, IndexOrderLeavesOutNamelessBasesAndSortedOrdersKeepThem) {
    Base(3)->m_strName.Empty();
    std::vector<int> named;
    for (int i = 0; i < CBase::kMainBaseCount; ++i)
        if (i != 3) named.push_back(i);
    EXPECT_EQ(Order(0, 0), named);
    EXPECT_EQ(Order(3, 0), named);
    // A column the page has no order for lists in index order too.
    EXPECT_EQ(Order(1, 2), named);
    // The sorted orders do not ask for a name.
    EXPECT_EQ(Order(3, 11), FirstThenFriendlyThenOthers({}));
}

TEST_F(BaseListRulesTest, PublicOrderSortListsFriendlyBasesFromTheLowestUpThenTheOthersByIndex) {
    Base(5)->m_nPublicOrder = 30;
    Base(7)->m_nPublicOrder = 10;
    Base(9)->m_nSide = kSideDemilitarised;
    Base(9)->m_nPublicOrder = 20;
    Base(10)->m_nPublicOrder = 10;
    Base(1)->m_nPublicOrder = 0; // Allied: after every friendly base whatever its order
    EXPECT_EQ(Order(0, 6), FirstThenFriendlyThenOthers({7, 10, 9, 5}));
}

TEST_F(BaseListRulesTest, FigureSortsListFriendlyBasesFromTheLargestDownThenTheOthersByIndex) {
    // Stocks over both halves.
    Base(4)->AddStock(kMaterialFuel, CBase::kNotMoved, 50);
    Base(8)->AddStock(kMaterialFuel, CBase::kNotMoved, 30);
    Base(8)->AddStock(kMaterialFuel, CBase::kMoved, 40);
    Base(1)->AddStock(kMaterialFuel, CBase::kNotMoved, 999);
    EXPECT_EQ(Order(2, 6), FirstThenFriendlyThenOthers({8, 4}));
    // The same fuel column of the land-unit page.
    EXPECT_EQ(Order(3, 9), FirstThenFriendlyThenOthers({8, 4}));

    // Attack units are kind 0; a garrison of another kind does not count.
    Garrison(Base(12), NewCorps(0, 0), 2, 1);
    Garrison(Base(6), NewCorps(0, 0), 5, 0);
    Garrison(Base(3), NewCorps(1, 0), 9, 0);
    Garrison(Base(1), NewCorps(0, 0), 50, 0);
    EXPECT_EQ(Order(3, 1), FirstThenFriendlyThenOthers({6, 12}));
    // "総部隊数" has no figure: friendly bases by index, then the others.
    EXPECT_EQ(Order(3, 11), FirstThenFriendlyThenOthers({}));

    // Fighters are kinds 0 to 2; a flying boat (8) counts only in the total.
    Station(Base(30), NewAir(0), 3, 0);
    Station(Base(30), NewAir(2), 2, 2);
    Station(Base(31), NewAir(1), 5, 0);
    Station(Base(20), NewAir(8), 9, 0);
    EXPECT_EQ(Order(5, 1), FirstThenFriendlyThenOthers({30, 31}));
    EXPECT_EQ(Order(5, 8), FirstThenFriendlyThenOthers({}));
}

TEST_F(BaseListRulesTest, ShipSortsCountTheAfloatShipsAtTheBase) {
    auto battleship = std::make_unique<CClass>();
    battleship->m_nType = 4;
    battleship->m_nUpperSteps = 10;
    CClass* type = battleship.get();
    doc.m_ClassArray.Add(battleship.release());
    auto add = [&](int base, int state) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = type;
        ship->m_nState = state;
        ship->m_pLocation = Base(base);
        doc.AddShip(ship.release());
    };
    add(15, kShipStateNotMoved);
    add(20, kShipStateNotMoved);
    add(20, kShipStateMoved);
    add(25, kShipStateSunk);
    // The ship page counts afresh: nothing was counted before.
    EXPECT_EQ(Order(4, 1), FirstThenFriendlyThenOthers({20, 15}));
    EXPECT_EQ(Order(1, 6), FirstThenFriendlyThenOthers({20, 15}));
}

TEST_F(BaseListRulesTest, GroupSortsTakeTheCodesInTheirOrderAndKeepEveryBase) {
    Base(9)->m_nSide = kSideDemilitarised;
    std::vector<int> owners{0};
    for (int i = 3; i < CBase::kMainBaseCount; ++i)
        if (i != 9) owners.push_back(i);
    owners.insert(owners.end(), {1, 2, 9});
    EXPECT_EQ(Order(0, 1), owners);

    Base(3)->m_nResource = 2;
    Base(6)->m_nResource = 0;
    Base(11)->m_nResource = 1;
    Base(12)->m_nResource = kMaterialIron; // no group of its own: after every group
    std::vector<int> resources{6, 11, 3};
    for (int i = 0; i < CBase::kMainBaseCount; ++i)
        if (i != 3 && i != 6 && i != 11 && i != 12) resources.push_back(i);
    resources.push_back(12);
    EXPECT_EQ(Order(0, 7), resources);

    Base(4)->m_nFactory = 8;
    Base(13)->m_nFactory = 0;
    Base(1)->m_nFactory = 0;
    std::vector<int> factories{1, 13, 4};
    for (int i = 0; i < CBase::kMainBaseCount; ++i)
        if (i != 1 && i != 4 && i != 13) factories.push_back(i);
    EXPECT_EQ(Order(0, 8), factories);
}

TEST_F(BaseListRulesTest, OnlyTheColumnsWithAnOrderSort) {
    const struct {
        int page;
        int column;
        bool sorts;
    } cases[] = {
        {0, 0, true},  {0, 1, true},   {0, 2, false},  {0, 5, false}, {0, 6, true},  {0, 7, true},
        {0, 8, true},  {0, 9, false},  {0, 10, false}, {1, 0, true},  {1, 1, false}, {1, 6, true},
        {1, 7, false}, {2, 1, true},   {2, 7, true},   {2, 8, false}, {3, 11, true}, {3, 12, false},
        {4, 13, true}, {4, 14, false}, {5, 8, true},   {5, 9, false}, {6, 0, false}, {-1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseList::IsSortColumn(c.page, c.column), c.sorts) << c.page << "," << c.column;
}

TEST_F(BaseListRulesTest, AnEnemyBaseHidesWhatWasNotScoutedAndItsStocksAndPatrolsAlways) {
    CBase* enemy = Base(1);
    enemy->m_nFactory = 3;
    enemy->m_nFactoryScale = 5;
    enemy->m_nAirfield = 40;
    enemy->AddStock(kMaterialFuel, CBase::kNotMoved, 100);
    Garrison(enemy, NewCorps(0, 0), 6, 0);
    Station(enemy, NewAir(0), 3, 0);
    doc.RecountShipTypes(nullptr);

    // Page, column; then the texts unscouted, scouted and with the data-free flag.
    const struct {
        int page;
        int column;
        const char* unscouted;
        const char* scouted;
        const char* dataFree;
    } cases[] = {
        {0, 8, "造船所:???", "造船所:5", "造船所:5"},
        {1, 1, "???", "40", "40"},
        {1, 4, "?", "?", "0"},
        {2, 6, "-", "-", "100"},
        {3, 1, "?", "6", "6"},
        {3, 9, "-", "-", "100"},
        {3, 11, "?", "6", "6"},
        {4, 1, "?", "0", "0"},
        {4, 11, "-", "-", "100"},
        {4, 13, "?", "0", "0"},
        {5, 1, "?", "3", "3"},
        {5, 6, "-", "-", "100"},
        {5, 8, "?", "3", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << "," << c.column);
        enemy->m_bScouted = 0;
        EXPECT_EQ(Cell(enemy, c.page, c.column), S(c.unscouted));
        enemy->m_bScouted = 1;
        EXPECT_EQ(Cell(enemy, c.page, c.column), S(c.scouted));
        enemy->m_bScouted = 0;
        const ScopedCheckFlag flag(CFDATAFREE);
        EXPECT_EQ(Cell(enemy, c.page, c.column), S(c.dataFree));
    }
}

TEST_F(BaseListRulesTest, LandPageTextsWithoutAFactoryOrABattle) {
    CBase* base = Base(0);
    base->m_nFactory = kFactoryNone;
    Base(1)->m_nFactory = kFactoryNone;
    EXPECT_EQ(Cell(base, 0, 0), S("基地0"));
    EXPECT_EQ(Cell(base, 0, 8), "-");
    // A hidden base without a factory shows the same dash, without question marks.
    EXPECT_EQ(Cell(Base(1), 0, 8), "-");
    EXPECT_EQ(Cell(base, 0, 10), "-");
    EXPECT_EQ(Cell(base, 0, 11), "");
}

TEST_F(BaseListRulesTest, RedOnlyForAWeakJapaneseGarrisonOutsideTheHomeRegionBelowFullOrder) {
    CCorps* police = NewCorps(6, 5);
    const struct {
        const char* what;
        int side;
        int region;
        int publicOrder;
        int units; // of firepower 5 against the 30 a small town needs
        bool red;
    } cases[] = {
        {"weak garrison abroad", kSideJapan, 5, 99, 5, true},
        {"no garrison abroad", kSideJapan, 13, 0, 0, true},
        {"enough firepower", kSideJapan, 5, 50, 6, false},
        {"full public order", kSideJapan, 5, 100, 0, false},
        {"home region", kSideJapan, 0, 50, 0, false},
        {"demilitarised", kSideDemilitarised, 5, 50, 0, false},
        {"Allied", kSideAllied, 5, 50, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBase base;
        base.m_nSide = c.side;
        base.m_nRegion = c.region;
        base.m_nSettlement = 2;
        base.m_nPublicOrder = c.publicOrder;
        // Moved units keep order too.
        if (c.units) Garrison(&base, police, c.units - 1, 1);
        EXPECT_EQ(BaseList::IsWeakGarrison(base), c.red);
    }
}

TEST_F(BaseListRulesTest, TheDataSheetWaitsWhileABasesAircraftOrderIsChanged) {
    NoticeRecorder notices;
    EXPECT_TRUE(BaseList::CanOpenBaseData(0));
    EXPECT_TRUE(BaseList::CanOpenBaseData(2));
    EXPECT_EQ(notices.Count(), 0u);
    EXPECT_FALSE(BaseList::CanOpenBaseData(1));
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, CString("根拠地情報"));
    EXPECT_EQ(notices.Notices()[0].text, CString("現在実行中の根拠地航空機序列変更を\n終了して下さい"));
}

} // namespace
