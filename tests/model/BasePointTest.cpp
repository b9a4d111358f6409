#include "model/BasePoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "model/BaseFlag.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/PointIndex.h"
#include "model/RefusalTexts.h"
#include "platform/Document.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/PointList.h"
#include "tests/support/Printers.h"

namespace {

TEST(BasePointTest, SideTestsAndNames) {
    struct Case {
        int side;
        bool friendly, japanese, notJapanese, allied, neutral;
        const char* name;
    };
    const Case cases[] = {
        {kSideJapan, true, true, false, false, false, "日本"},
        {kSideAllied, false, false, true, true, false, "連合"},
        {kSideNeutral, false, false, true, false, true, "中立"},
        {kSideDemilitarised, true, false, true, false, false, "非武装"},
    };
    for (const Case& c : cases) {
        CBasePoint point;
        point.SetOwner(c.side);
        EXPECT_EQ(point.IsFriendly(), c.friendly) << c.side;
        EXPECT_EQ(point.IsJapaneseHeld(), c.friendly) << c.side;
        EXPECT_EQ(point.IsJapanese(), c.japanese) << c.side;
        EXPECT_EQ(point.IsNotJapanese(), c.notJapanese) << c.side;
        EXPECT_EQ(point.IsAllied(), c.allied) << c.side;
        EXPECT_EQ(point.IsNeutral(), c.neutral) << c.side;
        CString side, owner;
        point.GetSideName(side);
        point.GetOwnerName(owner);
        EXPECT_EQ(side, c.name);
        EXPECT_EQ(owner, c.name);
    }
}

TEST(BasePointTest, RecordLayoutAndRoundTrip) {
    CBasePoint point;
    point.SetName("東京");
    point.SetPosition(CPoint(512, 203));
    point.SetOwner(kSideAllied);
    point.SetScouted(1);
    point.m_nLinkIndex = 187;
    const RecordBytes stored = WriteRecord([&](CArchive& ar) { point.Serialize(ar); });
    const RecordBytes expected = WriteRecord([](CArchive& ar) {
        ar << std::int32_t{1} << CString("東京") << std::int32_t{512} << std::int32_t{203} << std::int32_t{1}
           << std::int32_t{1} << std::int32_t{187};
    });
    EXPECT_EQ(stored, expected);

    CBasePoint loaded;
    ReadRecord(WithSentinel(stored), [&](CArchive& ar) {
        loaded.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(loaded.GetName(), "東京");
    EXPECT_EQ(loaded.GetPosition(), CPoint(512, 203));
    EXPECT_EQ(loaded.GetSide(), kSideAllied);
    EXPECT_TRUE(loaded.IsScouted());
    EXPECT_EQ(loaded.m_nLinkIndex, 187);
}

TEST(BasePointTest, PartialRecordCarriesNamePositionAndSideOnly) {
    CBasePoint source;
    source.SetName("ﾊﾜｲ");
    source.SetPosition(CPoint(700, 250));
    source.SetOwner(kSideNeutral);
    source.SetScouted(1);
    const RecordBytes stored = WriteRecord([&](CArchive& ar) { source.SerializePartial(ar); });
    EXPECT_EQ(stored, WriteRecord([](CArchive& ar) {
                  ar << std::int32_t{1} << CString("ﾊﾜｲ") << std::int32_t{700} << std::int32_t{250} << std::int32_t{2};
              }));

    CBasePoint target;
    target.m_nLinkIndex = 9;
    ReadRecord(WithSentinel(stored), [&](CArchive& ar) {
        target.SerializePartial(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(target.GetName(), "ﾊﾜｲ");
    EXPECT_EQ(target.GetPosition(), CPoint(700, 250));
    EXPECT_EQ(target.GetSide(), kSideNeutral);
    EXPECT_FALSE(target.IsScouted());
    EXPECT_EQ(target.m_nLinkIndex, 9);
}

TEST(BasePointTest, LinkPassTurnsLinksIntoPointIndicesAndBack) {
    CBasePoint a, b, c;
    CPointList world({&a, &b, &c});
    CBasePoint outside;
    struct Case {
        CBasePoint* link;
        int index;
    };
    const Case cases[] = {{&c, 2}, {&a, 0}, {nullptr, -1}, {&outside, -1}};
    for (const Case& k : cases) {
        CBasePoint point;
        point.m_pLink = k.link;
        CMemFile file;
        CArchive store(&file, CArchive::store);
        store.m_pDocument = &world;
        point.SerializeLinks(store);
        EXPECT_EQ(point.m_nLinkIndex, k.index);

        CBasePoint loaded;
        loaded.m_pLink = &b;
        loaded.m_nLinkIndex = k.index;
        CArchive load(&file, CArchive::load);
        load.m_pDocument = &world;
        loaded.SerializeLinks(load);
        EXPECT_EQ(loaded.m_pLink, k.index < 0 ? nullptr : k.link);
    }
}

TEST(BasePointTest, LinkPassWithoutAPointIndexLeavesTheLinkAlone) {
    CBasePoint other;
    CBasePoint point;
    point.m_pLink = &other;
    point.m_nLinkIndex = 3;
    CMemFile file;
    CDocument plainDocument;
    for (CDocument* document : {static_cast<CDocument*>(nullptr), &plainDocument}) {
        CArchive load(&file, CArchive::load);
        load.m_pDocument = document;
        point.SerializeLinks(load);
        EXPECT_EQ(point.m_pLink, &other);
        EXPECT_EQ(point.m_nLinkIndex, 3);
    }
}

TEST(BasePointTest, DefaultsAreThoseOfAnUnplacedJapaneseObject) {
    CBasePoint point;
    EXPECT_FALSE(point.IsPlaced());
    EXPECT_EQ(point.GetPosition(), CPoint(kNotPlaced, kNotPlaced));
    EXPECT_EQ(point.GetOffshorePoint(), point.GetPosition());
    EXPECT_EQ(point.m_nLinkIndex, -1);
    EXPECT_TRUE(point.IsDayBattle());
    EXPECT_TRUE(point.IsRouteEnd());
    EXPECT_TRUE(point.IsEncountered());
    EXPECT_EQ(point.CheckAirLanding(nullptr), 0);
    // Texts that "clear" empty what the caller had; those that "leave" keep it.
    CString cleared = "x", kept = "x";
    point.GetRangeText(cleared);
    point.GetLocationText(kept);
    EXPECT_EQ(cleared, "");
    EXPECT_EQ(kept, "x");
}

TEST(BasePointTest, BaseFlagShowsItsCellAndKeepsItAsItsName) {
    CBaseFlag flag;
    flag.SetPosition(CPoint(5, 12));
    EXPECT_EQ(flag.GetDisplayName(), "X=  5,Y= 12");
    EXPECT_EQ(flag.GetName(), "X=  5,Y= 12");
    flag.SetPosition(CPoint(799, 499));
    EXPECT_EQ(flag.GetName(), "X=  5,Y= 12");
    EXPECT_EQ(flag.GetDisplayName(), "X=799,Y=499");
    EXPECT_FALSE(IsBase(&flag));
    EXPECT_FALSE(IsForce(&flag));
}

class BasePointShipsTest : public ::testing::Test {
protected:
    static constexpr HullSpec kHulls[] = {{"甲", 10}, {"乙", 7}};
    void SetUp() override { m_previous = SetHullTable(kHulls); }
    void TearDown() override { SetHullTable(m_previous); }
    std::span<const HullSpec> m_previous;
};

TEST_F(BasePointShipsTest, ShipStepsAddHullAndUpperStepsOfTheClass) {
    CClass large, unknownHull;
    large.m_nHullId = 1;
    large.m_nUpperSteps = 4;
    unknownHull.m_nHullId = 50;
    unknownHull.m_nUpperSteps = 3;
    CBasePoint point;
    EXPECT_EQ(point.AddShipSteps(&large), 11);
    EXPECT_EQ(point.AddShipSteps(&unknownHull), 14);
    EXPECT_EQ(point.AddShipSteps(nullptr), 14);
    EXPECT_EQ(point.GetShipSteps(), 14);
    point.ClearShipSteps();
    EXPECT_EQ(point.GetShipSteps(), 0);
}

TEST(BasePointTest, ShipCountTextsShowADashForNoneOnlyWhenAsked) {
    CClass shipClass;
    shipClass.m_nType = 3;
    CBasePoint point;
    point.AddShipToTally(&shipClass);
    point.AddShipToTally(&shipClass);
    const int category = kShipTypes[3].displayCategory;
    const int otherType = 4;
    struct Case {
        int type;
        int dash;
        const char* text;
    };
    const Case cases[] = {{3, 0, "2"}, {3, 1, "2"}, {otherType, 0, "0"}, {otherType, 1, "-"}};
    for (const Case& c : cases) {
        CString text;
        point.GetShipTypeCountText(c.type, text, c.dash);
        EXPECT_EQ(text, c.text) << c.type << " " << c.dash;
    }
    CString text;
    point.GetShipCategoryText(category, text, 1);
    EXPECT_EQ(text, "2");
    point.GetShipCountText(text);
    EXPECT_EQ(text, "2");
    point.ClearShipTally();
    point.GetShipCategoryText(category, text, 1);
    EXPECT_EQ(text, "-");
    point.GetShipCountText(text);
    EXPECT_EQ(text, "0");
}

TEST(BasePointTest, MoveModeNames) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {{0, "作戦航海"},   {2, "経路航海"},    {4, "連合軍打撃"}, {5, "予備"}, {8, "予備"},
                          {9, "連合軍補充"}, {13, "連合軍機動"}, {-1, ""},          {14, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CString(GetMoveModeName(c.code)), c.name) << c.code;
}

TEST(RefusalTextsTest, CodesThatShareATextAndTheOddEntries) {
    const int sharing[][2] = {{21, 117}, {34, 109}, {59, 118}, {87, 95}, {157, 195}, {157, 200}, {157, 204}};
    for (const auto& pair : sharing)
        EXPECT_EQ(CString(RefusalTexts[pair[0]]), RefusalTexts[pair[1]]) << pair[0] << " " << pair[1];
    EXPECT_EQ(CString(GetRefusalText(0)), "");
    EXPECT_EQ(CString(GetRefusalText(163)), "中立領のため陸戦不可\t");
    EXPECT_EQ(CString(GetRefusalText(169)), "士気が１未満のため通常防御不可\t");
    EXPECT_EQ(CString(GetRefusalText(53)), "下部ステップが完全でないため、\n出渠はできません");
    for (int code : {281, 282, -1, 100000})
        EXPECT_EQ(CString(GetRefusalText(code)), "コードエラー") << code;
}

} // namespace
