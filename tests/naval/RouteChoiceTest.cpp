// The registered routes as the route dialogs list them, the names a new force may take, and when
// the movement mode offers the registered routes.
#include "naval/RouteChoice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Country.h"
#include "model/ForceOrganize.h"
#include "model/TF.h"
#include "naval/ForceNames.h"
#include "tests/model/TFWorld.h"
#include "tests/support/Printers.h"

namespace {

CRute Route(CBasePoint* start, CBasePoint* end, std::vector<CPoint> points) {
    CRute route;
    route.m_pStart = start;
    route.m_pEnd = end;
    for (CPoint point : points)
        route.AddPoint(point);
    return route;
}

class RouteChoiceTest : public ::testing::Test {
protected:
    RouteChoiceTest() {
        m_bases.m_bOwnsElements = 1;
        for (const char* name : {"呉", "ﾄﾗｯｸ", "横須賀"}) {
            auto* base = new CBase;
            base->m_strName = name;
            m_bases.Add(base);
        }
        kure = m_bases.GetAtOrNull(0);
        truk = m_bases.GetAtOrNull(1);
        yokosuka = m_bases.GetAtOrNull(2);
    }
    CBaseArray m_bases;
    CBase* kure = nullptr;
    CBase* truk = nullptr;
    CBase* yokosuka = nullptr;
};

TEST_F(RouteChoiceTest, TheRouteListHasEveryBasesRoutesWithTheirEndsPaddedToTwelveBytes) {
    kure->AddRegisteredRoute(Route(kure, truk, {CPoint(1, 1), CPoint(5, 1)}));
    kure->AddRegisteredRoute(Route(kure, yokosuka, {CPoint(1, 1), CPoint(1, 9)}));
    yokosuka->AddRegisteredRoute(Route(yokosuka, kure, {CPoint(1, 9), CPoint(1, 1)}));
    const std::vector<RouteListEntry> entries = ListRegisteredRoutes(m_bases);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "呉           → ﾄﾗｯｸ        ");
    EXPECT_EQ(entries[1].text, "呉           → 横須賀      ");
    EXPECT_EQ(entries[2].text, "横須賀       → 呉          ");
    EXPECT_EQ(entries[2].base, yokosuka);
    EXPECT_EQ(entries[1].route, kure->m_RegisteredRutes.GetRoute(1));

    EXPECT_TRUE(DeleteRegisteredRoute(*kure, entries[0].route));
    ASSERT_EQ(kure->m_RegisteredRutes.GetSize(), 1);
    EXPECT_EQ(kure->m_RegisteredRutes.GetRoute(0)->m_pEnd, yokosuka);
    EXPECT_FALSE(DeleteRegisteredRoute(*kure, entries[2].route)) << "another base's route";
    EXPECT_FALSE(DeleteRegisteredRoute(*kure, nullptr));
    EXPECT_EQ(yokosuka->m_RegisteredRutes.GetSize(), 1);

    CBaseArray none;
    EXPECT_TRUE(ListRegisteredRoutes(none).empty());
}

TEST_F(RouteChoiceTest, ARouteAsLongAsTheRangeIsListedBeyondIt) {
    // 10 + 30 cells: 640 km. The sum of legs, each rounded on its own: 3-4-5 is 5 cells, 80 km.
    kure->AddRegisteredRoute(Route(kure, truk, {CPoint(100, 100), CPoint(110, 100), CPoint(110, 130)}));
    kure->AddRegisteredRoute(Route(kure, nullptr, {CPoint(100, 100), CPoint(103, 104)}));
    struct Case {
        int rangeKm;
        bool firstBeyond;
        bool secondBeyond;
    };
    const Case cases[] = {
        {639, true, false}, {640, true, false}, {641, false, false}, {80, true, true}, {81, true, false}};
    for (const Case& c : cases) {
        const std::vector<RouteSelectRow> rows = ListRouteSelectRows(*kure, c.rangeKm);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].destination, "ﾄﾗｯｸ");
        EXPECT_EQ(rows[0].lengthKm, 640);
        EXPECT_EQ(rows[1].destination, "") << "a route without an end";
        EXPECT_EQ(rows[1].lengthKm, 80);
        EXPECT_EQ(rows[0].beyondRange, c.firstBeyond) << c.rangeKm;
        EXPECT_EQ(rows[1].beyondRange, c.secondBeyond) << c.rangeKm;
    }
}

TEST_F(RouteChoiceTest, TheSelectionListsTheOriginBaseOrThePortOfAForceAndItsRangeInKilometres) {
    fleets::TestWorld world;
    CClass* cruiser = world.MakeClass(7, 30);
    cruiser->m_nMaxFuel = 1000;
    cruiser->m_nFuelConsumption = 300; // 1000 / 300: 3 steps and a part, 4 rounded up

    CForceOrganize organize;
    organize.m_pOrigin = kure;
    auto ships = std::make_unique<CShipArray>();
    ships->Add(world.AddShip(cruiser, kure));
    organize.SetShips(std::move(ships));
    EXPECT_EQ(GetRouteListBase(organize), kure);
    EXPECT_EQ(GetFleetRangeKm(organize), 1600);

    CTF inPort;
    inPort.m_pPortBase = truk;
    world.AddShip(cruiser, &inPort);
    CForceOrganize replot;
    replot.m_pOrigin = &inPort;
    EXPECT_EQ(GetRouteListBase(replot), truk);

    CTF atSea;
    atSea.m_ptPosition = CPoint(50, 50);
    CForceOrganize fromSea;
    fromSea.m_pOrigin = &atSea;
    EXPECT_EQ(GetRouteListBase(fromSea), nullptr);
    CCountry country;
    CForceOrganize fromCountry;
    fromCountry.m_pOrigin = &country;
    EXPECT_EQ(GetRouteListBase(fromCountry), nullptr);
}

TEST_F(RouteChoiceTest, OnlyABaseWithoutRoutesTakesAwayTheRegisteredRouteButton) {
    CCountry country;
    EXPECT_FALSE(OffersRegisteredRoutes(kure));
    EXPECT_TRUE(OffersRegisteredRoutes(&country));
    EXPECT_TRUE(OffersRegisteredRoutes(nullptr));
    kure->AddRegisteredRoute(Route(kure, truk, {CPoint(1, 1), CPoint(5, 1)}));
    EXPECT_TRUE(OffersRegisteredRoutes(kure));
    DeleteRegisteredRoute(*kure, kure->m_RegisteredRutes.GetRoute(0));
    EXPECT_FALSE(OffersRegisteredRoutes(kure)) << "the last route deleted";
}

TEST(ForceNamesTest, EachFreeNumberIsOfferedCountedFromOne) {
    CDWordArray numbers;
    for (DWORD n : {0u, 1u, 5u, 98u})
        numbers.Add(n);
    const std::vector<ForceNameRow> fleets = ListForceNameRows(numbers, 1);
    ASSERT_EQ(fleets.size(), 4u);
    EXPECT_EQ(fleets[0].text, "日本軍第1艦隊");
    EXPECT_EQ(fleets[2].text, "日本軍第6艦隊");
    EXPECT_EQ(fleets[2].number, 5);
    EXPECT_EQ(fleets[3].text, "日本軍第99艦隊");
    const std::vector<ForceNameRow> subs = ListForceNameRows(numbers, 0);
    EXPECT_EQ(subs[1].text, "日本軍第2潜水隊");
    EXPECT_EQ(subs[1].number, 1);
    CDWordArray none;
    EXPECT_TRUE(ListForceNameRows(none, 1).empty());
}

} // namespace
