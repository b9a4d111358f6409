#include "document/RaidTechnology.h"

#include <gtest/gtest.h>

#include <string>

#include "industry/Technology.h"
#include "model/BasePoint.h"

namespace {

// Nothing researched, nothing in Allied service.
CTechnology RaidNothingResearched() {
    CTechnology technology;
    for (auto& group : technology.m_Research)
        for (auto& item : group)
            item.m_nRemaining = 100;
    return technology;
}

TEST(RaidTechnologyTest, EachFlagFollowsItsOwnItem) {
    CTechnology technology = RaidNothingResearched();
    RaidTechnology raid = ReadRaidTechnology(technology);
    EXPECT_FALSE(raid.alliedVtFuse);
    EXPECT_FALSE(raid.guidedTorpedo[kSideJapan]);
    EXPECT_FALSE(raid.guidedTorpedo[kSideAllied]);
    EXPECT_FALSE(raid.japaneseGuidedBomb);

    EXPECT_EQ(std::string(CTechnology::GetJapaneseItemName(2, 3)), "イ号誘導弾");
    technology.m_Research[2][3].m_nRemaining = 0;
    raid = ReadRaidTechnology(technology);
    EXPECT_TRUE(raid.japaneseGuidedBomb);
    EXPECT_FALSE(raid.guidedTorpedo[kSideJapan]);

    EXPECT_EQ(std::string(CTechnology::GetJapaneseItemName(2, 4)), "誘導魚雷");
    technology.m_Research[2][4].m_nRemaining = 0;
    EXPECT_TRUE(ReadRaidTechnology(technology).guidedTorpedo[kSideJapan]);

    EXPECT_EQ(std::string(CTechnology::GetAlliedItemName(2, 5)), "誘導魚雷");
    technology.m_Allied[2][5].m_bDone = 1;
    raid = ReadRaidTechnology(technology);
    EXPECT_TRUE(raid.guidedTorpedo[kSideAllied]);
    EXPECT_FALSE(raid.alliedVtFuse);

    EXPECT_EQ(std::string(CTechnology::GetAlliedItemName(0, 3)), "ＶＴヒューズ");
    technology.m_Allied[0][3].m_bDone = 1;
    EXPECT_TRUE(ReadRaidTechnology(technology).alliedVtFuse);
}

} // namespace
