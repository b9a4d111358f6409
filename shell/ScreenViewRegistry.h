#pragma once
// Which view class shows each full-screen screen. The main frame makes a screen's view from the
// class registered for its kind; the screens are registered once at start-up (the program's main
// does it, since the screens sit above the shell), and tests register stand-ins. A switch to a
// screen with no class registered tells the player so and stays where it is.
#include "platform/Object.h"

// The screens in the order of the main frame's view slots; this order decides which screen
// CMainFrame::LeaveScenarioScreens goes back to.
enum class ScreenKind : int {
    Title,
    MainMap,
    AirDevelopment,
    DogFight,
    AirProduct,
    InfPro,
    ShipBuild,
    MineProduct,
    MakeProduct,
    BombingForce,
    BombingBase,
    Option,
    LandBattle,
    SeaBattle,
    SinarioSelect,
    SinarioInfo,
    LandCannon,
    SSBattle,
    DataFile,
    UsaMap,
    SSOperation,
    TankDevelopment,
    ClassDevelopment,
    TechnologyDevelopment,
    TankProduct,
    Diplomacy,
    Event,
    Ending,
    ManualEdit,
    ManualAirEdit,
    ManualCorpsEdit,
    ManualClassEdit,
    ManualShipEdit,
    ManualBaseEdit,
};
inline constexpr int kScreenKindCount = 34;

// Registers the view class of a screen (null forgets it); returns the class registered before.
const CRuntimeClass* RegisterScreenView(ScreenKind kind, const CRuntimeClass* viewClass);
// The class registered for the screen, or null.
const CRuntimeClass* FindScreenView(ScreenKind kind);
// The screen's name as the player knows it, for the notice of a screen that is not there.
const char* GetScreenName(ScreenKind kind);
