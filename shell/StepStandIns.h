#pragma once
// The steps of the turn whose screens or rules the game does not have yet. Each row names the
// missing piece and the step it belongs to. The dispatcher records the row, tells the player in
// one line "<piece>は未実装です" and then goes on as the step does when it has nothing to do.
// Each piece of the game that lands removes its rows.
#include <vector>

enum class StepStandIn : int {
    ScenarioEditorScreens,  // 38-43: the hub's end goes on to the turn start
    TurnEventScreen,        // 11: posts 12
    DiplomacyScreen,        // 12: posts 13
    TechnologyScreen,       // 13: posts 15
    AirDevelopmentScreen,   // 15, 16: post 16, 17
    TankDevelopmentScreen,  // 17: posts 18
    ClassDevelopmentScreen, // 18: posts 19
    TurnStatistics,         // 19: no record is pushed
    MiningScreen,           // 19: posts 25
    ProcessingScreen,       // 25: posts 26
    MobilisationScreen,     // 26: posts 20
    ShipyardScreen,         // 20: posts 21
    AirProductionScreen,    // 21, 22: post 22, 23
    TankProductionScreen,   // 23: posts 24
    PatrolFlight,           // 91, 92: the phase-end command runs again
    AlliedOperations,       // 27, 55: the Allies pass (55)
    EndingScreen,           // 48
    BaseOrders,             // 49-54: the order ends as a pass of the player
    AlliedRouteFleets,      // 29: an Allied fleet holds its course this route phase
    AttackOrderDialog,      // a meeting of two fleets: the Japanese fleet fights (order 0)
    EncounterAirStrike,     // a meeting by day: no carrier strike is launched
    AirMissionSteps,        // 56, 57, 62, 65-69, 73, 74: the action ends
    BattleAfterWork,        // 80, 82, 83: the action ends
    AlliedActionSteps,      // 84, 85, 88, 90: the Allied action ends
    OperationOrders,        // 127 (other than the force commands), 130: the order ends as a pass
    UnitDataFrames,         // the point panel's details button: no information frame opens
    BaseSelectModes,        // a base picker mode without its rule: nothing is picked
};

struct StepStandInRow {
    StepStandIn id;
    const char* steps; // the step codes it stands in for, as text
    const char* piece; // what the player is told is missing
};

// Every row, in the order of the enumeration.
const std::vector<StepStandInRow>& GetStepStandInTable();
const StepStandInRow& GetStepStandInRow(StepStandIn id);

// Records the row and tells the player "<piece>は未実装です".
void RunStepStandIn(StepStandIn id);

// The rows run since the last clear, oldest first: the tests and the play harness read them.
const std::vector<StepStandIn>& GetRunStepStandIns();
void ClearRunStepStandIns();
