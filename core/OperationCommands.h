#pragma once
// The operation commands the map's pop-ups give: the code of each row a menu posts with
// TurnStep::OperationCommand, read by the orders that carry them out. The codes index the
// commands' captions.

namespace OperationCommand {

inline constexpr int AirMove = 0;
inline constexpr int AirReconnaissance = 1;
inline constexpr int Airborne = 2;
inline constexpr int BombingDay = 3;
inline constexpr int BombingNight = 4;
inline constexpr int BombingHighAltitude = 5;
inline constexpr int StrategicBombingDay = 6;
inline constexpr int StrategicBombingNight = 7;
inline constexpr int StrategicBombingHighAltitude = 8;
inline constexpr int FleetDeparture = 9;
inline constexpr int SubForceDeparture = 10;
inline constexpr int BaseLoading = 11;
inline constexpr int ForceMove = 12;
inline constexpr int EnterPort = 13;
inline constexpr int Split = 14;
inline constexpr int WaypointVoyage = 15;
inline constexpr int SpecialMission = 16;
inline constexpr int PortDeparture = 17;
inline constexpr int FleetLoading = 18;
inline constexpr int Reorganize = 19;
inline constexpr int LandMove = 20;
inline constexpr int LandBattle = 21;
inline constexpr int ContinuedBattle = 22;
inline constexpr int TemporaryTransport = 23;
inline constexpr int Landing = 24;
inline constexpr int ShoreBombardment = 25;
inline constexpr int Count = 26;

} // namespace OperationCommand
