#pragma once
// The mission codes of an air group, 0-14, as the organisers, the groups and the screens use them.

constexpr int kAirMissionMove = 0; // a transfer: the group lands at its target
constexpr int kAirMissionPatrol = 1;
constexpr int kAirMissionHighBombing = 2;
constexpr int kAirMissionNightBombing = 3;
constexpr int kAirMissionDayBombing = 4;
constexpr int kAirMissionInterceptHigh = 5;  // against 2 and 11
constexpr int kAirMissionInterceptNight = 6; // against 3 and 12
constexpr int kAirMissionInterceptDay = 7;   // against 4, 10, 13 and 14
constexpr int kAirMissionInterceptOther = 8; // against 9 and any other raid
constexpr int kAirMissionRecon = 9;
constexpr int kAirMissionAirborne = 10;
constexpr int kAirMissionStrategicHigh = 11;
constexpr int kAirMissionStrategicNight = 12;
constexpr int kAirMissionStrategicDay = 13;
constexpr int kAirMissionCounterAttack = 14;

constexpr bool IsInterceptionMission(int mission) {
    return mission >= kAirMissionInterceptHigh && mission <= kAirMissionInterceptOther;
}
