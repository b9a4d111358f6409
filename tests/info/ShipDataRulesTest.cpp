// What the ship data sheet decides without its window: the ship previous and next step to, the
// lit part of a steps bar, the markers of an armament row and the look of a table row.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "info/ShipDataRules.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

namespace {

// Japanese (0) and Allied (1) ships in array order.
class ShipDataStepTest : public ::testing::Test {
protected:
    // The array deletes the ships it was given.
    ShipDataStepTest() { ships.m_bOwnsElements = 1; }
    void Fill(std::initializer_list<int> allegiances) {
        for (int allegiance : allegiances) {
            auto ship = std::make_unique<CShip>();
            ship->m_nAllegiance = allegiance;
            ships.Add(ship.release());
        }
    }
    CShip* At(int i) const { return ships.GetAtOrNull(i); }
    CShipArray ships;
};

TEST_F(ShipDataStepTest, StepsWrapAndPassOverForeignShipsUnlessEverythingIsShown) {
    Fill({0, 1, 0, 1, 0});
    const struct {
        int from;
        int step;
        bool showAll;
        int expected;
    } cases[] = {
        {0, +1, false, 2},                    // the Allied ship between is passed over
        {2, +1, false, 4}, {4, +1, false, 0}, // the last wraps to the first
        {0, -1, false, 4},                    // the first wraps to the last
        {2, -1, false, 0}, {0, +1, true, 1},
        {0, -1, true, 4},  {1, +1, false, 2}, // an Allied ship shown with the developer's data steps to a Japanese one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " step " << c.step << (c.showAll ? " all" : ""));
        EXPECT_EQ(FindSteppedShip(ships, At(c.from), c.step, c.showAll), At(c.expected));
    }
}

// Without the developer's data the steps pass over neutral ships as they pass over Allied ones.
TEST_F(ShipDataStepTest, NeutralShipsArePassedOverLikeAlliedOnes) {
    Fill({0, 2, 1, 2, 0});
    const struct {
        int from;
        int step;
        bool showAll;
        int expected;
    } cases[] = {{0, +1, false, 4}, {4, -1, false, 0}, {4, +1, false, 0}, {0, +1, true, 1}, {4, -1, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " step " << c.step << (c.showAll ? " all" : ""));
        EXPECT_EQ(FindSteppedShip(ships, At(c.from), c.step, c.showAll), At(c.expected));
    }
}

TEST_F(ShipDataStepTest, TheOnlyJapaneseShipStaysShown) {
    Fill({1, 0, 1});
    EXPECT_EQ(FindSteppedShip(ships, At(1), +1, false), At(1));
    EXPECT_EQ(FindSteppedShip(ships, At(1), -1, false), At(1));
}

TEST_F(ShipDataStepTest, AShipNoLongerInTheArrayStepsFromOutsideIt) {
    Fill({1, 0, 0, 1});
    CShip gone;
    EXPECT_EQ(FindSteppedShip(ships, &gone, -1, false), At(2)) << "previous: the last Japanese ship";
    EXPECT_EQ(FindSteppedShip(ships, &gone, +1, false), At(1)) << "next: the first Japanese ship";
    CShipArray empty;
    EXPECT_EQ(FindSteppedShip(empty, &gone, +1, false), &gone);
}

TEST(ShipDataBarTest, LitPixelsAreTheWidthsShareRoundedDown) {
    const struct {
        int value;
        int maximum;
        int lit;
    } cases[] = {
        {3, 7, 231},                                    // 540 × 3 ÷ 7 = 231.4
        {7, 7, 540}, {0, 7, 0}, {1, 3, 180}, {5, 0, 0}, // no maximum: an empty bar, no division by zero
        {9, 7, 540},                                    // more than the maximum never runs past the bar
        {-2, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << "/" << c.maximum);
        EXPECT_EQ(StepBarLit(540, c.value, c.maximum), c.lit);
    }
}

TEST(ShipDataMarkerTest, UsesLeftThenSpentThenNone) {
    using M = ShipMarker;
    EXPECT_EQ(ShipMarkerRow(2, 5),
              (std::array<M, 9>{M::Left, M::Left, M::Spent, M::Spent, M::Spent, M::None, M::None, M::None, M::None}));
    EXPECT_EQ(ShipMarkerRow(0, 0),
              (std::array<M, 9>{M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None}));
    // More uses than places: the row is cut at nine.
    EXPECT_EQ(ShipMarkerRow(7, 12),
              (std::array<M, 9>{M::Left, M::Left, M::Left, M::Left, M::Left, M::Left, M::Left, M::Spent, M::Spent}));
}

TEST(ShipDataRowLookTest, ContentThenEmptyCellsUpToTheCapacityThenTeal) {
    // A carrier's air list of three slots, the second one emptied.
    const bool content[] = {true, false, false, false, false};
    const ShipRowLook expected[] = {ShipRowLook::Content, ShipRowLook::Empty, ShipRowLook::Empty, ShipRowLook::Teal,
                                    ShipRowLook::Teal};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(GetShipRowLook(row, 3, content[row]), expected[row]) << row;
    EXPECT_EQ(GetShipRowLook(0, 0, false), ShipRowLook::Teal) << "a ship without the list";
}

} // namespace
