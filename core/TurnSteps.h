#pragma once
// The step codes of the turn: the TRIGGER message's wParam that the main frame's dispatcher acts
// on, and that screens, dialogs and map windows post to it (or to each other) when a step ends.
// The numbers are fixed: they travel in window messages between folders that never see each other.

enum class TurnStep : int {
    // The route editors' marks on the maps.
    EditedRoute = 5,      // the route being edited (lParam the route, 0 clears it)
    ClickForwarding = 6,  // the window the map's clicks go to (lParam)
    RouteClick = 7,       // a map click handed to that window (lParam the cell), sent
    EditedRoutePoint = 8, // the highlighted waypoint (lParam its index), sent

    // The start of a game.
    NewGame = 9,
    StartDialogs = 10, // the settings screen is done: the opening dialogs

    // The turn's screens, in the order they run.
    TurnStart = 11,
    Diplomacy = 12,
    TechnologyDevelopment = 13,
    DiplomacyClosed = 14, // the diplomacy screen opened from a menu is closed
    AirDevelopmentFirst = 15,
    AirDevelopmentSecond = 16,
    TankDevelopment = 17,
    ClassDevelopment = 18,
    Mining = 19, // with the turn's statistics
    Shipyard = 20,
    NavyAirProduction = 21,
    ArmyAirProduction = 22,
    TankProduction = 23,
    PatrolPhase = 24,
    Processing = 25,
    Mobilisation = 26,

    // The phases on the main map.
    OperationPhase = 27,
    RouteNavigationPhase = 28,
    RouteMove = 29, // the next force of the route phase moves
    MaterialsPhase = 30,
    ConstructionPhase = 31,
    PublicOrderPhase = 32,
    MaintenancePhase = 33,
    SpecialMissionPhase = 34,
    TurnEnd = 35,   // the special-mission screen is over: the end-of-scenario check
    BackToMap = 36, // the special-mission map's return button
    UsaMapClosed = 37,

    // The player's scenario editor: the hub and its five pages.
    ScenarioEditorHub = 38,
    ScenarioEditorAir = 39,
    ScenarioEditorCorps = 40,
    ScenarioEditorClass = 41,
    ScenarioEditorShip = 42,
    ScenarioEditorBase = 43,

    Ending = 48, // lParam the ending kind

    // The player's base orders from the point panel.
    PanelPatrol = 49,
    PanelMaterialMove = 50,
    PanelConstruction = 51,
    PanelOrderChange = 52,
    ScaleStart = 53, // the line scale's start point (lParam the object)
    ScaleEnd = 54,   // a point measured from it

    NextOperation = 55, // the operation phase's command counter

    // Air missions and battles; most are delivered twice (the screen's end, then the map's wipe).
    StrikeArrival = 56,
    Interception = 57,
    AirCombatOver = 62,
    FleetRaidOver = 65,
    BaseRaidOver = 66,
    AirborneLanding = 67,
    AirborneLandingOver = 68,
    AirStrikeContinue = 69,
    MoveMode = 70, // the movement mode of the force being plotted
    MoveOver = 72, // the map's move of a force is over
    StrategicTargetChosen = 73,
    StrategicTargetCancelled = 74,
    LandBattleOver = 80,
    BombardmentOver = 81,
    SeaBattleOver = 82,       // lParam the forces left without a ship
    SubmarineBattleOver = 83, // lParam the forces left without a ship

    // The computer player's actions.
    AlliedInvasion = 84,
    AlliedLanding = 85,
    AlliedLandMove = 86,
    AlliedSeaMove = 87,
    AlliedLandBattle = 88,
    AlliedBombardment = 89, // lParam a record the dispatcher deletes
    AlliedAirMission = 90,
    AlliedPatrol = 91,
    RegularPatrol = 92,
    AnimateMove = 93, // the map moves the force in lParam

    // The scenario screens and the map screen.
    ScenarioInfo = 94,   // lParam the scenario number
    ScenarioChosen = 95, // lParam the scenario number
    LeaveScenarioScreens = 96,
    GameLoaded = 97,
    MapScreen = 98,
    CheckFlagView = 110, // lParam the view's runtime class; the view receives it with 0

    // The player's operation orders.
    OperationCommand = 127, // lParam the pop-up that holds the command
    PanelMark = 129,        // lParam the object, 0 clears
    AirTarget = 130,
    AddLeg = 131,
    UndoLeg = 132,
    CancelPlot = 133,
    StartMove = 134,
    EnterPort = 135,
    FinishPlot = 136,
    EnableLargeMap = 142, // lParam 0 disables, 1 enables the other map windows
    SwitchObject = 143,   // the force list's row chosen, to its panel
    PopupKey = 144,       // a key pressed on the pop-up, to its child
};

constexpr int StepCode(TurnStep step) { return static_cast<int>(step); }

// The step of a code in wParam; any int converts, the dispatcher's table tells which it acts on.
constexpr TurnStep ToTurnStep(int code) { return static_cast<TurnStep>(code); }
