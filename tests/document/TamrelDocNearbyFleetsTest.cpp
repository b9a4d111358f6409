// The fleets a base counts as nearby: its own side's within three cells, and with the fair-weather
// flag only those under cloud at worst; what the list held before stays.
#include <gtest/gtest.h>

#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/TF.h"
#include "model/Weather.h"

namespace {

// Checks which fleets CollectFleetsNearBase appends for one base. The constructor puts a Japanese
// base at (300, 200) into the document, and AddFleetAt adds fleets around it through the same
// document, which the tests then query. Distance, side and, with the flag on, the weather over the
// fleet decide. Items turns the result into a vector, so that content and order are compared in
// one step.
struct NearbyFleetsWorld {
    NearbyFleetsWorld() {
        base = new CBase;
        base->m_strName = "ﾗﾊﾞｳﾙ";
        base->m_nSide = kSideJapan;
        base->m_ptPosition = CPoint(300, 200);
        doc.m_BaseArray.Add(base);
    }
    CTF* AddFleetAt(int side, CPoint at) {
        auto* fleet = new CTF;
        fleet->m_nSide = side;
        fleet->m_ptPosition = at;
        doc.m_TFArray.Add(fleet);
        return fleet;
    }
    static std::vector<CBasePoint*> Items(const CBasePointArray& list) {
        std::vector<CBasePoint*> items;
        for (int i = 0; i < list.GetSize(); ++i)
            items.push_back(list.GetAtOrNull(i));
        return items;
    }

    CTamrelDoc doc;
    CBase* base = nullptr;
};

TEST(TamrelDocNearbyFleetsTest, TheBasesSideWithinThreeCellsAppendedInArrayOrder) {
    NearbyFleetsWorld world;
    CTF* threeAway = world.AddFleetAt(kSideJapan, CPoint(302, 202)); // 2.8 cells: rounds to three
    world.AddFleetAt(kSideJapan, CPoint(304, 200));  // four cells: too far
    world.AddFleetAt(kSideAllied, CPoint(301, 200)); // the other side
    CTF* alongside = world.AddFleetAt(kSideJapan, CPoint(300, 200));
    CBasePointArray list;
    list.Add(world.base); // already listed: it stays first

    // The call appends to the list it is given and returns that same list by reference, so the
    // base put in beforehand has to come out first.
    const CBasePointArray& returned = world.doc.CollectFleetsNearBase(*world.base, false, list);

    EXPECT_EQ(&returned, &list);
    EXPECT_EQ(NearbyFleetsWorld::Items(list),
              (std::vector<CBasePoint*>{world.base, threeAway, alongside}));
}

TEST(TamrelDocNearbyFleetsTest, TheFairWeatherFlagDropsFleetsUnderWorseThanCloud) {
    const struct {
        int weather;
        bool keptInFairWeather;
    } cases[] = {
        {kWeatherFine, true},
        {kWeatherCloudy, true},
        {kWeatherRain, false},
        {kWeatherRoughSea, false},
    };
    for (const auto& c : cases) {
        // A new world for each weather leaves one fleet in the document, so the list size alone
        // tells whether it was kept.
        NearbyFleetsWorld world;
        CTF* fleet = world.AddFleetAt(kSideJapan, CPoint(301, 201));
        // Weather is stored by zone, and the zone is worked out from the fleet, so the fleet must
        // be placed before this line.
        world.doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(*fleet)] = c.weather;

        CBasePointArray fair;
        world.doc.CollectFleetsNearBase(*world.base, true, fair);
        CBasePointArray any;
        world.doc.CollectFleetsNearBase(*world.base, false, any);

        EXPECT_EQ(fair.GetSize(), c.keptInFairWeather ? 1 : 0) << "weather " << c.weather;
        EXPECT_EQ(any.GetSize(), 1) << "weather " << c.weather;
    }
}

} // namespace
