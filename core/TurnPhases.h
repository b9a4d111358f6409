#pragma once
// The phase codes of the turn: the scenario header's phase, saved with the game. The steps of the
// turn set them; the menus, the map and the commands read them.

namespace TurnPhase {

inline constexpr int TurnStart = 0; // the turn's events
inline constexpr int Diplomacy = 50;
inline constexpr int Development = 100; // named with the patrol phase, though no step sets it
inline constexpr int TechnologyDevelopment = 101;
inline constexpr int AirDevelopmentFirst = 102;
inline constexpr int AirDevelopmentSecond = 103;
inline constexpr int TankDevelopment = 104;
inline constexpr int ClassDevelopment = 105;
inline constexpr int Statistics = 200; // the turn's statistics; the production screens keep it
inline constexpr int Mining = 201;
inline constexpr int Processing = 202;
inline constexpr int Mobilisation = 203;
inline constexpr int Shipyard = 204;
inline constexpr int NavyAircraft = 205;
inline constexpr int ArmyAircraft = 206;
inline constexpr int TankProduction = 207;
inline constexpr int Patrol = 300;
inline constexpr int Operation = 400;
inline constexpr int RouteNavigation = 500;
inline constexpr int Materials = 600;
inline constexpr int Construction = 700;
inline constexpr int PublicOrder = 800;
inline constexpr int Maintenance = 900;
inline constexpr int SpecialMissions = 950;

} // namespace TurnPhase
