#include <gtest/gtest.h>

#include "core/TurnPhases.h"

namespace {

// The phase is saved with the game: a saved file keeps the number, so no name may change its value.
TEST(TurnPhasesTest, TheSavedPhaseCodesKeepTheirNumbers) {
    const struct {
        int phase;
        int saved;
    } cases[] = {
        {TurnPhase::TurnStart, 0},
        {TurnPhase::Diplomacy, 50},
        {TurnPhase::Development, 100},
        {TurnPhase::TechnologyDevelopment, 101},
        {TurnPhase::AirDevelopmentFirst, 102},
        {TurnPhase::AirDevelopmentSecond, 103},
        {TurnPhase::TankDevelopment, 104},
        {TurnPhase::ClassDevelopment, 105},
        {TurnPhase::Statistics, 200},
        {TurnPhase::Mining, 201},
        {TurnPhase::Processing, 202},
        {TurnPhase::Mobilisation, 203},
        {TurnPhase::Shipyard, 204},
        {TurnPhase::NavyAircraft, 205},
        {TurnPhase::ArmyAircraft, 206},
        {TurnPhase::TankProduction, 207},
        {TurnPhase::Patrol, 300},
        {TurnPhase::Operation, 400},
        {TurnPhase::RouteNavigation, 500},
        {TurnPhase::Materials, 600},
        {TurnPhase::Construction, 700},
        {TurnPhase::PublicOrder, 800},
        {TurnPhase::Maintenance, 900},
        {TurnPhase::SpecialMissions, 950},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.phase, c.saved);
}

} // namespace
