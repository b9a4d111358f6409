// Which map objects an air mission being ordered may take as its target, and why not.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/AirMissionTargets.h"
#include "model/BasePointArray.h"
#include "tests/model/FakeKind.h"

namespace {

using fakes::FakeKind;
// Named arrays are needed because a string literal cannot be a template argument.
constexpr char kBaseName[] = "CBase";
constexpr char kFleetName[] = "CTF";

// A base whose answers a test sets directly; by default it has no battle, is not cut off and
// accepts a landing.
class FakeBase : public FakeKind<kBaseName>, public ILandTargetFacts {
public:
    bool IsLandBattleContinuing() const override { return m_battle; }
    bool HasNeighboursButNoneJapanese() const override { return m_cutOff; }
    int CheckAirLanding(const CAirList*) override { return m_landing; }
    bool m_battle = false;
    bool m_cutOff = false;
    int m_landing = 0;
};

// A fleet counts as anchored when m_port is set; null means at sea.
class FakeFleet : public FakeKind<kFleetName> {
public:
    CBasePoint* GetPortBase() const override { return m_port; }
    CBasePoint* m_port = nullptr;
};

class FakeOrganiser : public IAirMissionOrganiser {
public:
    int GetMissionCode() const override { return m_mission; }
    CBasePoint* GetSource() const override { return m_source; }
    int GetRange() const override { return m_rangeKm; }
    // Passes the item's own answer on, so m_landing of a FakeBase reaches the reason code.
    int CheckLanding(CBasePoint& item) const override { return item.CheckAirLanding(nullptr); }
    int m_mission = 0;
    CBasePoint* m_source = nullptr;
    // At 16 km a cell, 160 / 16 gives the 10 cells.
    int m_rangeKm = 160; // 10 cells
};

// A source at (100, 100) and targets along the x axis, 10 cells being the reach.
class AirMissionTargetsTest : public ::testing::Test {
protected:
    AirMissionTargetsTest() {
        m_source.SetPosition(CPoint(100, 100));
        m_organiser.m_source = &m_source;
    }
    // The list gets a raw pointer while m_items keeps ownership, so returned references stay valid
    // throughout the test. Items are numbered in the order they are added, which the expected
    // codes rely on.
    template <class T> T& Add(int dx, int side) {
        auto item = std::make_unique<T>();
        item->SetPosition(CPoint(100 + dx, 100));
        item->SetOwner(side);
        T& ref = *item;
        m_list.Add(item.get());
        m_items.push_back(std::move(item));
        return ref;
    }
    // Refills the codes for the whole list on each call, so changes made to items or organiser
    // since the last call take effect.
    int CodeOf(int mission, int index) {
        m_organiser.m_mission = mission;
        m_list.FillReasonCodes(m_organiser);
        return m_list.GetReasonCode(index);
    }

    FakeBase m_source;
    FakeOrganiser m_organiser;
    CBasePointArray m_list;
    std::vector<std::unique_ptr<CBasePoint>> m_items;
};

constexpr int kJapan = 0;
constexpr int kAllies = 1;

// Code 0 allows the target, 4 is out of reach, 10 the wrong side, 221 a battle in progress and 25
// already scouted.
TEST_F(AirMissionTargetsTest, BombingAndReconnaissanceTakeAlliedObjectsInReach) {
    auto& near = Add<FakeBase>(10, kAllies); // exactly the reach
    auto& far = Add<FakeBase>(11, kAllies);
    auto& own = Add<FakeBase>(5, kJapan);
    auto& fighting = Add<FakeBase>(5, kAllies);
    fighting.m_battle = true;
    auto& scouted = Add<FakeBase>(5, kAllies);
    scouted.SetScouted(1);
    (void)near, (void)far, (void)own;
    struct Case {
        int mission;
        std::vector<int> codes;
    };
    // Entries follow the order of the Add calls: at the reach, one cell beyond, own side,
    // fighting, scouted. The last four missions put no restriction on these targets.
    const Case cases[] = {
        {2, {0, 4, 10, 221, 0}}, {3, {0, 4, 10, 221, 0}},
        {4, {0, 4, 10, 221, 0}}, {9, {0, 4, 10, 0, 25}}, // a battle does not stop reconnaissance
        {1, {0, 0, 0, 0, 0}},    {5, {0, 0, 0, 0, 0}},
        {8, {0, 0, 0, 0, 0}},    {11, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < static_cast<int>(c.codes.size()); ++i)
            EXPECT_EQ(CodeOf(c.mission, i), c.codes[static_cast<size_t>(i)])
                << "mission " << c.mission << " item " << i;
    }
}

// The allied fleet gets the same code 10 as a Japanese base, because it is no base to land on.
// Code 234 marks the base without a Japanese neighbour.
TEST_F(AirMissionTargetsTest, AirborneLandingsNeedAnAlliedBaseWithAJapaneseNeighbour) {
    Add<FakeBase>(3, kAllies);
    auto& fleet = Add<FakeFleet>(3, kAllies);
    Add<FakeBase>(3, kJapan);
    auto& fighting = Add<FakeBase>(3, kAllies);
    fighting.m_battle = true;
    auto& cutOff = Add<FakeBase>(3, kAllies);
    cutOff.m_cutOff = true;
    Add<FakeBase>(30, kAllies);
    (void)fleet;
    const int expected[] = {0, 10, 10, 221, 234, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CodeOf(10, i), expected[i]) << "item " << i;
}

// An allied base gives 11 here, and the distance check gives 4. A fleet with a port is accepted 50
// cells away, while an otherwise equal one at sea is refused.
TEST_F(AirMissionTargetsTest, AMoveLandsOnFriendsInReachOrOnAFleetAtAnchorAnywhere) {
    auto& home = Add<FakeBase>(5, kJapan);
    home.m_landing = 0;
    auto& full = Add<FakeBase>(5, kJapan);
    full.m_landing = 17; // the landing check's own refusal comes through
    Add<FakeBase>(5, kAllies);
    Add<FakeBase>(50, kJapan);
    auto& anchored = Add<FakeFleet>(50, kJapan);
    anchored.m_port = &m_source;
    auto& atSea = Add<FakeFleet>(50, kJapan);
    (void)atSea;
    const int expected[] = {0, 17, 11, 4, 0, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CodeOf(0, i), expected[i]) << "item " << i;
}

TEST_F(AirMissionTargetsTest, CodesFollowTheItemsOfTheLastFillAndAMissingSourceReachesNothing) {
    Add<FakeBase>(1, kAllies);
    EXPECT_EQ(CodeOf(2, 0), 0);
    EXPECT_EQ(m_list.GetReasonCode(1), 281); // no code for an index beyond the list
    // Without a source even a target one cell away counts as out of reach.
    m_organiser.m_source = nullptr;
    EXPECT_EQ(CodeOf(2, 0), 4);
}

} // namespace
