#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirOrganize.h"
#include "air/AirPlanningWorld.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TFArray.h"
#include "model/Weather.h"

namespace {

constexpr int kSurveyFootUnit = 4;

// An Allied airfield at the origin and the Japanese bases around it.
class AirTargetSurveyTest : public ::testing::Test {
protected:
    AirTargetSurveyTest() {
        source = NewBase({0, 0});
        source->SetOwner(kSideAllied);
        organiser.m_pSource = source;
        aircraftType.m_nKind = 0;
        infantry.m_nKind = kCorpsKindAttack;
        engineers.m_nKind = kCorpsKindEngineer;
        engineers.m_nTankKind = kSurveyFootUnit; // troops: they man the works
    }
    CBase* NewBase(CPoint at) {
        held.push_back(std::make_unique<CBase>());
        CBase* base = held.back().get();
        base->SetPosition(at);
        bases.Add(base);
        return base;
    }
    void Aircraft(CBase& base, int n) {
        base.m_AirList.AddCount(base.m_AirList.FindOrAddSlot(&aircraftType), CAirList::kNotMoved, n);
    }
    void Units(CBase& base, CCorps& type, int n) {
        base.m_CorpsList.AddCount(base.m_CorpsList.FindOrAdd(&type), CCorpsList::kNotMoved, n);
    }
    AirPlanningWorld World() const { return {bases, ships, fleets, weather, header}; }

    std::vector<std::unique_ptr<CBase>> held;
    CBaseArray bases;
    CShipArray ships;
    CTFArray fleets;
    CWeather weather;
    CSinarioHeader header;
    CAir aircraftType;
    CCorps infantry;
    CCorps engineers;
    CBase* source = nullptr;
    CAirOrganize organiser;
};

struct TargetClassCase {
    int airfield;
    int aircraft;
    int units;
    int factory;
    int expected;
};

class BombingTargetClassTest : public ::testing::TestWithParam<TargetClassCase> {};

TEST_P(BombingTargetClassTest, StrongWeakOrPassedOver) {
    const TargetClassCase& c = GetParam();
    AirTargetFacts facts;
    facts.airfield = c.airfield;
    facts.aircraft = c.aircraft;
    facts.units = c.units;
    facts.factory = c.factory;
    EXPECT_EQ(ClassifyBombingTarget(facts), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Facts, BombingTargetClassTest,
                         ::testing::Values(TargetClassCase{40, 5, 0, 0, kBombingTargetNone},
                                           TargetClassCase{70, 10, 0, 0, kBombingTargetStrong},
                                           TargetClassCase{69, 10, 0, 0, kBombingTargetWeak},
                                           TargetClassCase{0, 0, 1, 0, kBombingTargetWeak},
                                           TargetClassCase{0, 0, 10, 0, kBombingTargetStrong},
                                           TargetClassCase{0, 0, 0, 49, kBombingTargetNone},
                                           TargetClassCase{0, 0, 0, 50, kBombingTargetWeak},
                                           TargetClassCase{0, 0, 0, 100, kBombingTargetStrong},
                                           // a large empty airfield is no target at all
                                           TargetClassCase{100, 0, 0, 0, kBombingTargetNone}));

TEST_F(AirTargetSurveyTest, PassesOverAFieldOfFiveAircraftOnA40Airfield) {
    CBase* field = NewBase({10, 0});
    field->m_nAirfield = 40;
    Aircraft(*field, 5);
    SeedRandom(7);
    EXPECT_EQ(organiser.SearchBombingTarget(2000, World()), nullptr);
}

TEST_F(AirTargetSurveyTest, FindsStrongAndWeakTargetsWithinRange) {
    CBase* strong = NewBase({10, 0});
    strong->m_nAirfield = 70;
    Aircraft(*strong, 10);
    SeedRandom(7);
    EXPECT_EQ(organiser.SearchBombingTarget(2000, World()), strong);
    EXPECT_EQ(organiser.m_nTargetStrength, 1);
    EXPECT_EQ(organiser.m_nDistance, 160); // ten cells
    // Out of range: nothing.
    EXPECT_EQ(organiser.SearchBombingTarget(150, World()), nullptr);

    // The strong base taken by the Allies, a garrison of one at another.
    strong->SetOwner(kSideAllied);
    CBase* weak = NewBase({0, 5});
    Units(*weak, infantry, 1);
    EXPECT_EQ(organiser.SearchBombingTarget(2000, World()), weak);
    EXPECT_EQ(organiser.m_nTargetStrength, 0);
    EXPECT_EQ(organiser.m_nDistance, 80);
}

TEST_F(AirTargetSurveyTest, ALostRaidKeepsTheTargetOffTheList) {
    CBase* strong = NewBase({10, 0});
    Units(*strong, infantry, 20);
    header.RecordLostRaid(source, strong);
    ASSERT_NE(header.IsRecentLostRaid(source, strong), 0);
    EXPECT_EQ(organiser.SearchBombingTarget(2000, World()), nullptr);
}

TEST_F(AirTargetSurveyTest, AGarrisonSixTimesTheAttackersIsNotWorthIt) {
    CBase* base = NewBase({10, 0});
    Units(*base, infantry, 60);
    EXPECT_FALSE(organiser.CheckTargetNotDecoy(10, *base, World()));
    base->m_CorpsList.SubCount(0, CCorpsList::kNotMoved, 1);
    EXPECT_TRUE(organiser.CheckTargetNotDecoy(10, *base, World()));
    // Aircraft there make any garrison worth a raid.
    Units(*base, infantry, 1);
    Aircraft(*base, 1);
    EXPECT_TRUE(organiser.CheckTargetNotDecoy(10, *base, World()));
}

TEST_F(AirTargetSurveyTest, EngineersAloneOnABareFieldOf30AreADecoy) {
    CBase* base = NewBase({10, 0});
    base->m_nAirfield = 30;
    base->m_nFortification = 10;
    Units(*base, engineers, 2); // ratio 10 x 10 / 2 = 50
    ASSERT_GE(base->GetFortificationRatio(-1), 20);
    EXPECT_FALSE(organiser.CheckTargetNotDecoy(10, *base, World()));
    base->m_nAirfield = 31;
    EXPECT_TRUE(organiser.CheckTargetNotDecoy(10, *base, World()));
    base->m_nAirfield = 30;
    Units(*base, infantry, 1); // not engineers only
    EXPECT_TRUE(organiser.CheckTargetNotDecoy(10, *base, World()));
}

TEST(FlakEstimateTest, KillsMustStayBelowTheBearableShare) {
    // Ten attackers: 7 kills is not below 70 % (7) nor below half (5).
    EXPECT_FALSE(IsFlakBearable(7, 10, false));
    EXPECT_FALSE(IsFlakBearable(7, 10, true));
    EXPECT_TRUE(IsFlakBearable(6, 10, false));
    EXPECT_FALSE(IsFlakBearable(5, 10, true));
    EXPECT_TRUE(IsFlakBearable(4, 10, true));
    // Three attackers: 70 % is 2.1 and half 1.5, both truncated.
    EXPECT_TRUE(IsFlakBearable(1, 3, false));
    EXPECT_FALSE(IsFlakBearable(2, 3, false));
    EXPECT_FALSE(IsFlakBearable(1, 3, true));
}

TEST_F(AirTargetSurveyTest, ABaseWithoutGunsIsSafeToRaid) {
    CBase* base = NewBase({10, 0});
    organiser.m_pTarget = base;
    EXPECT_TRUE(organiser.EstimateFlak(10, true, World()));
}

} // namespace
