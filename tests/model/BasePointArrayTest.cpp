#include "model/BasePointArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/AppHelpers.h"
#include "model/RefusalTexts.h"
#include "tests/support/Printers.h"
#include "tests/support/TraceCapture.h"

namespace {

// Stand-ins for the kinds the searches tell apart, recognised by their class names.
template <const char* Name> class FakeKind : public CBasePoint {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return &s_class; }
    bool IsSeaCommandDone() const override { return m_bSeaCommandDone; }
    CBasePoint* GetPortBase() const override { return m_pPortBase; }
    bool m_bSeaCommandDone = false;
    CBasePoint* m_pPortBase = nullptr;

private:
    static inline const CRuntimeClass s_class{Name, 0, 1, nullptr, RUNTIME_CLASS(CBasePoint)};
};
constexpr char kTF[] = "CTF";
constexpr char kCountry[] = "CCountry";
constexpr char kForceOrganize[] = "CForceOrganize";
using FakeFleet = FakeKind<kTF>;
using FakeCountry = FakeKind<kCountry>;
using FakeOrganize = FakeKind<kForceOrganize>;

// A small map: points made at the given cells, listed in that order.
class BasePointArrayTest : public ::testing::Test {
protected:
    CBasePoint* Place(int x, int y, const char* name = "") {
        m_points.push_back(std::make_unique<FakeFleet>());
        CBasePoint* point = m_points.back().get();
        point->SetPosition(CPoint(x, y));
        point->SetName(name);
        return point;
    }
    static void Fill(CBasePointArray& list, std::initializer_list<CBasePoint*> points) {
        for (CBasePoint* point : points)
            list.Add(point);
    }
    std::vector<std::unique_ptr<CBasePoint>> m_points;
};

TEST_F(BasePointArrayTest, NearestKeepsTheFirstOfEqualDistancesAndIgnoresUnplacedAndClearedItems) {
    CBasePoint* unplaced = Place(kNotPlaced, kNotPlaced);
    CBasePoint* east = Place(103, 100);
    CBasePoint* west = Place(97, 100);
    CBasePoint* far = Place(700, 450);
    struct Case {
        std::vector<CBasePoint*> items;
        int expected;
    };
    const Case cases[] = {
        {{}, -1},         {{far, west, east}, 1}, {{east, west}, 0}, {{unplaced, far}, 1},
        {{unplaced}, -1}, {{nullptr, far}, 1},
    };
    for (const Case& c : cases) {
        CBasePointArray list;
        for (CBasePoint* item : c.items)
            list.Add(item);
        list.m_ptReference = CPoint(100, 100);
        EXPECT_EQ(list.FindNearest(), c.expected) << c.items.size();
    }
    CBasePointArray unset;
    unset.Add(east);
    EXPECT_EQ(unset.FindNearest(), -1);
}

TEST_F(BasePointArrayTest, NearestExceptNeverAnswersWithTheExcludedObject) {
    CBasePoint* attacked = Place(100, 100);
    CBasePoint* near = Place(110, 100);
    CBasePoint* farther = Place(150, 100);
    CBasePoint* unplaced = Place(kNotPlaced, kNotPlaced);
    struct Case {
        std::vector<CBasePoint*> items;
        int expected;
    };
    const Case cases[] = {
        {{}, -1},
        {{attacked}, -1},
        {{attacked, farther, near}, 2},
        {{attacked, unplaced}, 1},
        {{unplaced, attacked}, 0},
    };
    for (const Case& c : cases) {
        CBasePointArray list;
        for (CBasePoint* item : c.items)
            list.Add(item);
        list.m_ptReference = CPoint(100, 100);
        EXPECT_EQ(list.FindNearestExcept(attacked), c.expected) << c.items.size();
    }
}

TEST_F(BasePointArrayTest, TakeRandomNearestDrawsAmongTheNearestOnlyAndRemovesTheOneTaken) {
    CBasePoint* from = Place(100, 100);
    CBasePoint* a = Place(100, 110);
    CBasePoint* b = Place(200, 100);
    CBasePoint* c = Place(90, 100);
    CBasePoint* d = Place(110, 100);
    // A seed whose first roll tells RandomBelow(30) / 10 apart from RandomBelow(3).
    unsigned int seed = 1;
    int k = 0;
    for (;; ++seed) {
        SeedRandom(seed);
        k = RandomBelow(30) / 10;
        SeedRandom(seed);
        if (RandomBelow(3) != k) break;
    }
    const CBasePoint* nearest[] = {a, c, d};
    CBasePointArray list;
    Fill(list, {a, b, c, d});
    SeedRandom(seed);
    CBasePoint* taken = list.TakeRandomNearest(from);
    EXPECT_EQ(taken, nearest[k]);
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_LT(list.IndexOfObject(taken), 0);

    CBasePointArray single;
    Fill(single, {b});
    EXPECT_EQ(single.TakeRandomNearest(from), b);
    EXPECT_TRUE(single.IsEmpty());
}

TEST_F(BasePointArrayTest, TakeRandomNearestWithNothingInReachDrawsNothing) {
    CBasePoint* from = Place(100, 100);
    CBasePoint* unplaced = Place(kNotPlaced, kNotPlaced);
    CBasePoint nowhere;
    for (auto [origin, items] : {std::pair{from, std::vector<CBasePoint*>{}}, std::pair{from, std::vector{unplaced}},
                                 std::pair{static_cast<CBasePoint*>(&nowhere), std::vector{from}}}) {
        CBasePointArray list;
        for (CBasePoint* item : items)
            list.Add(item);
        SeedRandom(77);
        const int untouched = RandomBelow(32768);
        SeedRandom(77);
        EXPECT_EQ(list.TakeRandomNearest(origin), nullptr);
        EXPECT_EQ(list.GetSize(), static_cast<int>(items.size()));
        EXPECT_EQ(RandomBelow(32768), untouched);
    }
    CBasePointArray list;
    Fill(list, {from});
    EXPECT_EQ(list.TakeRandomNearest(nullptr), nullptr);
}

TEST_F(BasePointArrayTest, PickRandomIdlePrefersForcesWithTheirSeaCommandUnused) {
    FakeFleet done1, idle1, done2, idle2;
    done1.m_bSeaCommandDone = done2.m_bSeaCommandDone = true;
    CBasePointArray mixed;
    Fill(mixed, {&done1, &idle1, &done2, &idle2});
    for (unsigned int seed = 1; seed <= 4; ++seed) {
        SeedRandom(seed);
        const int k = RandomBelow(2);
        SeedRandom(seed);
        EXPECT_EQ(mixed.PickRandomIdle(), k == 0 ? &idle1 : &idle2) << seed;
    }
    CBasePointArray allDone;
    Fill(allDone, {&done1, &done2});
    for (unsigned int seed = 1; seed <= 4; ++seed) {
        SeedRandom(seed);
        const int k = RandomBelow(2);
        SeedRandom(seed);
        EXPECT_EQ(allDone.PickRandomIdle(), k == 0 ? &done1 : &done2) << seed;
    }
    EXPECT_EQ(CBasePointArray().PickRandomIdle(), nullptr);
}

TEST_F(BasePointArrayTest, KindsAndForcesAtHome) {
    FakeCountry country;
    FakeFleet atHome, inPort, atSea;
    FakeOrganize organise;
    CBasePoint* base = Place(10, 10);
    atHome.m_pPortBase = &country;
    inPort.m_pPortBase = base;
    EXPECT_TRUE(IsCountry(&country));
    EXPECT_TRUE(IsForce(&atHome));
    EXPECT_FALSE(IsForce(&country));
    EXPECT_FALSE(IsTF(nullptr));

    CBasePointArray list;
    Fill(list, {&atHome, &inPort, &organise, &atSea, &atHome});
    EXPECT_EQ(list.FindForceOrganize(), 2);
    list.RemoveForcesAtHome();
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetAt(0), &inPort);
    EXPECT_EQ(list.GetAt(1), &organise);
    EXPECT_EQ(list.GetAt(2), &atSea);
    EXPECT_EQ(CBasePointArray().FindForceOrganize(), -1);
}

TEST_F(BasePointArrayTest, ClearRemoveAndFindByName) {
    CBasePoint* first = Place(1, 1, "ﾗﾊﾞｳﾙ");
    CBasePoint* second = Place(2, 2, "ﾄﾗｯｸ");
    CBasePoint* third = Place(3, 3, "ﾗﾊﾞｳﾙ");
    CBasePoint* absent = Place(4, 4, "ﾄﾗｯｸ");
    CBasePointArray list;
    Fill(list, {first, second, third});
    EXPECT_EQ(list.FindByName("ﾗﾊﾞｳﾙ"), first);
    EXPECT_EQ(list.FindLastByName("ﾗﾊﾞｳﾙ"), third);
    EXPECT_EQ(list.FindByName("ﾗﾊﾞ"), nullptr);

    EXPECT_EQ(list.ClearObject(absent), -1);
    EXPECT_EQ(list.ClearObject(second), 1);
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetAt(1), nullptr);
    EXPECT_EQ(list.FindByName("ﾄﾗｯｸ"), nullptr);

    list.RemoveObject(absent);
    EXPECT_EQ(list.GetSize(), 3);
    list.RemoveObject(first);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetAt(1), third);
}

TEST_F(BasePointArrayTest, ReasonCodesCoverTheItemsOfTheirTime) {
    CBasePointArray list;
    Fill(list, {Place(1, 1), Place(2, 2)});
    EXPECT_EQ(list.GetReasonCode(0), kRefusalCodeError);
    list.AllocReasonCodes();
    EXPECT_EQ(list.GetReasonCode(0), 0);
    EXPECT_EQ(list.GetReasonCode(1), 0);
    EXPECT_EQ(list.GetReasonCode(2), kRefusalCodeError);
    EXPECT_EQ(list.GetReasonCode(-1), kRefusalCodeError);
}

TEST_F(BasePointArrayTest, TraceListWritesTheDisplayNamesIndented) {
    CBasePointArray list;
    Fill(list, {Place(1, 1, "東京"), nullptr, Place(2, 2, "呉")});
    TraceCapture trace(TraceCapture::Keep::AppendedLines);
    list.TraceList(14, 3);
    const std::vector<std::string>& traced = trace.Lines();
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(CString(traced[0].c_str()), "   東京");
    EXPECT_EQ(CString(traced[1].c_str()), "   呉");
}

} // namespace
