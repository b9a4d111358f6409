// The legs a player draws out of the fleet harbours, checked as the plot checks them against the
// built land mask: from each harbour's anchorage through the narrow water it leaves by (the Inland
// Sea's two channels, Tokyo Bay, Manila Bay, the Singapore strait both ways, Truk's lagoon) out to
// open sea, every leg clear; and a leg straight over the land beside them refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "platform/Geometry.h"
#include "tests/assets/ScenarioWorldFixture.h"

namespace {

class ScenarioHarbourLegsTest : public ScenarioWorldFileTest {
protected:
    ScenarioHarbourLegsTest() : ScenarioWorldFileTest({.landMask = true}) {}
};

INSTANTIATE_SCENARIO_WORLD_TEST(ScenarioHarbourLegsTest);

struct HarbourWay {
    const char* harbour;
    const char* way;
    // The anchorage the plot starts from, then the points clicked.
    CPoint anchorage;
    std::vector<CPoint> points;
    // Whether every leg is clear; a refused way has one leg.
    bool clear;
};

const HarbourWay kHarbourWays[] = {
    {"呉", "down the Bungo channel to the Pacific", {354, 156}, {{352, 161}, {351, 170}, {355, 185}}, true},
    {"呉",
     "east along the Inland Sea and out by the Kii channel",
     {354, 156},
     {{365, 154}, {368, 155}, {370, 159}, {372, 165}},
     true},
    {"佐世保", "west into the East China Sea", {334, 166}, {{323, 167}, {315, 170}}, true},
    {"舞鶴", "north into the Sea of Japan", {374, 143}, {{374, 130}}, true},
    {"横須賀", "down Tokyo Bay to the Pacific", {404, 147}, {{404, 160}}, true},
    {"ｼﾝｶﾞﾎﾟｰﾙ", "east through the strait to the South China Sea", {157, 399}, {{163, 402}, {175, 395}}, true},
    {"ｼﾝｶﾞﾎﾟｰﾙ", "north-west up the Malacca strait", {157, 399}, {{138, 388}, {125, 375}}, true},
    {"ﾏﾆﾗ", "out of Manila Bay past its mouth", {273, 300}, {{269, 302}, {260, 300}}, true},
    {"ﾄﾗｯｸ", "north out of the lagoon", {483, 355}, {{484, 340}}, true},
    {"ﾄﾗｯｸ", "south out of the lagoon", {483, 355}, {{484, 370}}, true},
    {"呉", "straight south over Shikoku", {354, 156}, {{360, 185}}, false},
    {"佐世保", "straight south-east over Kyushu", {334, 166}, {{345, 180}}, false},
    {"横須賀", "straight west over Honshu", {404, 147}, {{380, 147}}, false},
};

TEST_P(ScenarioHarbourLegsTest, TheObviousLegsOutOfEachFleetHarbourAreClearAndALegOverLandIsRefused) {
    for (const HarbourWay& c : kHarbourWays) {
        SCOPED_TRACE(testing::Message() << c.harbour << ", " << c.way);
        const CBase* harbour = Doc().FindBaseByName(c.harbour);
        ASSERT_NE(harbour, nullptr);
        ASSERT_EQ(harbour->GetOffshorePoint(), c.anchorage);
        CPoint from = c.anchorage;
        bool clear = true;
        for (const CPoint& to : c.points) {
            const bool leg = Doc().IsSeaSegment(from, to);
            EXPECT_TRUE(leg || !c.clear) << "leg " << from.x << "," << from.y << " - " << to.x << "," << to.y;
            clear = clear && leg;
            from = to;
        }
        EXPECT_EQ(clear, c.clear);
    }
}

} // namespace
