// The bombardment target of a weapon group: which of the base's targets are refused and why, the
// first choice with the target remembered from the last confirmation, and that nothing can be
// confirmed when every target is refused.
#include "naval/BombardTarget.h"

#include <gtest/gtest.h>

#include <array>

#include "model/Air.h"
#include "model/Base.h"

namespace {

using T = CBombardTarget;

class BombardTargetTest : public ::testing::Test {
protected:
    void SetUp() override { T::SetLastTarget(-1); }
    void TearDown() override { T::SetLastTarget(-1); }

    // A base with a factory of the given scale (-1 factory: none), positions and airfield.
    void MakeBase(CBase& base, int factory, int factoryScale, int fortification, int airfield, int notMoved = 0,
                  int moved = 0) {
        base.m_nFactory = factory;
        base.m_nFactoryScale = factoryScale;
        base.m_nFortification = fortification;
        base.m_nAirfield = airfield;
        if (notMoved || moved) {
            const int slot = base.m_AirList.FindOrAddSlot(&fighter);
            base.m_AirList.AddCount(slot, 0, notMoved);
            base.m_AirList.AddCount(slot, 1, moved);
        }
    }

    CAir fighter;
};

TEST_F(BombardTargetTest, RefusalsAndTheFirstChoice) {
    struct Case {
        const char* what;
        int factory, factoryScale, fortification, airfield, notMoved, moved;
        int last;
        std::array<int, 3> refusals; // factory, positions, airfield
        int first;
    };
    const Case cases[] = {
        {"everything stands", 2, 120, 20, 30, 0, 0, -1, {0, 0, 0}, T::kFactory},
        {"positions remembered", 2, 120, 20, 30, 0, 0, 3, {0, 0, 0}, T::kPositions},
        {"airfield remembered", 2, 120, 20, 30, 0, 0, 2, {0, 0, 0}, T::kAirfield},
        {"factory remembered", 2, 120, 20, 30, 0, 0, 1, {0, 0, 0}, T::kFactory},
        {"no factory, positions gone", -1, 0, 0, 30, 0, 0, -1, {149, 153, 0}, T::kAirfield},
        {"factory gone, airfield gone", 4, 0, 5, 0, 0, 0, 1, {150, 0, 152}, T::kPositions},
        {"wrecked airfield with moved aircraft", -1, 0, 0, 0, 0, 3, -1, {149, 153, 0}, T::kAirfield},
        {"wrecked airfield with aircraft at rest", 1, 40, 0, 0, 2, 0, 2, {0, 153, 0}, T::kAirfield},
        {"remembered positions gone", 1, 40, 0, 10, 0, 0, 3, {0, 153, 0}, T::kFactory},
        {"only positions", -1, 70, 8, 0, 0, 0, 2, {149, 0, 152}, T::kPositions},
        {"all refused", -1, 0, 0, 0, 0, 0, 3, {149, 153, 152}, T::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase base;
        MakeBase(base, c.factory, c.factoryScale, c.fortification, c.airfield, c.notMoved, c.moved);
        T::SetLastTarget(c.last);
        T target;
        target.Evaluate(&base);
        EXPECT_EQ(target.GetRefusal(T::kFactory), c.refusals[0]);
        EXPECT_EQ(target.GetRefusal(T::kPositions), c.refusals[1]);
        EXPECT_EQ(target.GetRefusal(T::kAirfield), c.refusals[2]);
        EXPECT_EQ(target.GetSelected(), c.first);
        EXPECT_EQ(target.IsOkEnabled(), c.first != T::kNone);
    }
}

// A refused target stays unchosen and answers with its code; confirming remembers the choice for
// the next group, even of another base.
TEST_F(BombardTargetTest, ConfirmingRemembersTheTarget) {
    CBase base;
    MakeBase(base, -1, 0, 20, 30);
    T target;
    target.Evaluate(&base);
    EXPECT_EQ(target.GetSelected(), T::kPositions);
    EXPECT_EQ(target.Choose(T::kFactory), 149);
    EXPECT_EQ(target.GetSelected(), T::kPositions);
    EXPECT_EQ(target.Choose(T::kAirfield), 0);
    EXPECT_EQ(target.GetSelected(), T::kAirfield);
    EXPECT_EQ(T::GetLastTarget(), -1) << "only a confirmation is remembered";
    EXPECT_EQ(target.Confirm(), T::kAirfield);
    EXPECT_EQ(T::GetLastTarget(), T::kAirfield);

    CBase other;
    MakeBase(other, 3, 90, 15, 20);
    T next;
    next.Evaluate(&other);
    EXPECT_EQ(next.GetSelected(), T::kAirfield);
}

// With every target refused (or no base at all) nothing is confirmed and nothing remembered.
TEST_F(BombardTargetTest, NothingToShellConfirmsNothing) {
    T::SetLastTarget(T::kFactory);
    T target;
    target.Evaluate(nullptr);
    EXPECT_EQ(target.GetRefusal(T::kFactory), 149);
    EXPECT_EQ(target.GetRefusal(T::kPositions), 153);
    EXPECT_EQ(target.GetRefusal(T::kAirfield), 152);
    EXPECT_FALSE(target.IsOkEnabled());
    EXPECT_EQ(target.Choose(T::kPositions), 153);
    EXPECT_EQ(target.Confirm(), T::kNone);
    EXPECT_EQ(T::GetLastTarget(), T::kFactory);
}

} // namespace
