// The editors' route lists: a line per route in list order, a new empty route from the shown base,
// and the line that stays selected when a route is deleted.
#include <gtest/gtest.h>

#include "editors/RouteList.h"
#include "model/Base.h"
#include "model/RuteArray.h"
#include "platform/HeadlessHarness.h"
#include "platform/ListBox.h"
#include "platform/Wnd.h"

namespace {

constexpr UINT kRouteListBoxId = 1168;

class RouteListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_routeParent.CreateEx(0, AfxRegisterWndClass(0), "routes", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                           nullptr, nullptr));
        ASSERT_TRUE(m_routeBox.Create(LBS_NOTIFY | WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_routeParent,
                                      kRouteListBoxId));
        m_routes.m_bOwnsElements = 1;
        m_truk.SetName("Truk");
        m_palau.SetName("Palau");
    }
    void TearDown() override {
        m_routeBox.DestroyWindow();
        m_routeParent.DestroyWindow();
    }
    CString Line(int i) const {
        CString text;
        m_routeBox.GetText(i, text);
        return text;
    }

    CHeadlessHarness m_routeHarness;
    CWnd m_routeParent;
    CListBox m_routeBox;
    CRuteArray m_routes;
    CBase m_truk;
    CBase m_palau;
};

TEST_F(RouteListTest, EveryRouteIsOneLineInListOrderAndARefillDropsTheOldLines) {
    m_routeBox.AddString("left over");
    auto* there = new CRute;
    there->m_pStart = &m_truk;
    there->m_pEnd = &m_palau;
    there->AddPoint(CPoint(10, 20));
    there->AddPoint(CPoint(300, 5));
    m_routes.Add(there);
    auto* back = new CRute;
    back->m_pStart = &m_palau;
    back->m_pEnd = &m_truk;
    m_routes.Add(back);

    FillRouteList(m_routeBox, m_routes);

    ASSERT_EQ(m_routeBox.GetCount(), 2);
    EXPECT_EQ(Line(0), CString("Truk         ->Palau        :( 10, 20)(300,  5)"));
    EXPECT_EQ(Line(1), CString("Palau        ->Truk         :"));

    m_routes.RemoveOwnedElementAt(0);
    FillRouteList(m_routeBox, m_routes);
    ASSERT_EQ(m_routeBox.GetCount(), 1);
    EXPECT_EQ(Line(0), CString("Palau        ->Truk         :"));
}

TEST_F(RouteListTest, ANewRouteLeavesTheShownBaseWithNoEndAndNoPointsAtTheEnd) {
    auto* first = new CRute;
    first->m_pStart = &m_truk;
    first->m_pEnd = &m_palau;
    m_routes.Add(first);

    EXPECT_EQ(AppendEmptyRoute(m_routes, &m_truk), 1);

    ASSERT_EQ(m_routes.GetSize(), 2);
    const CRute* added = m_routes.GetRoute(1);
    EXPECT_EQ(added->m_pStart, &m_truk);
    EXPECT_EQ(added->m_pEnd, nullptr);
    EXPECT_EQ(added->GetCount(), 0);
}

TEST(RouteListSelectionTest, DeletingKeepsTheLineOrFallsBackToTheLastOrNone) {
    const struct {
        int deleted;
        int remaining;
        int selected;
    } cases[] = {
        {0, 2, 0},  // the first of three: the next route moves up into the line
        {1, 3, 1},  // a middle one
        {2, 2, 1},  // the last of three: the new last line
        {0, 0, -1}, // the only one: nothing is selected
    };
    for (const auto& c : cases)
        EXPECT_EQ(RouteSelectionAfterDelete(c.deleted, c.remaining), c.selected) << c.deleted << " " << c.remaining;
}

} // namespace
