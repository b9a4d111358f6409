#pragma once
// What the base picker asks of each candidate: by mode, the window title and the rule that gives
// the candidate its reason code (0 = allowed). A mode outside the table refuses every candidate
// with the code error, so no candidate ever passes unchecked.
class CBasePoint;
class CTrainArray;
class CWeather;

namespace BaseSelectMode {
inline constexpr int kMove = 0;
inline constexpr int kInvasion = 1;
inline constexpr int kRetreat = 2;
inline constexpr int kLanding = 3;
inline constexpr int kBombardment = 4;
inline constexpr int kRailTransport = 5;
inline constexpr int kRailway = 6;
inline constexpr int kCooperativeAttack = 7;
inline constexpr int kMaterialTransport = 8;
inline constexpr int kCount = 9;
} // namespace BaseSelectMode

// What the rules read besides the candidate and the origin. Without a weather every place is
// fair; without railways no two bases are linked.
struct BaseSelectWorld {
    const CWeather* weather = nullptr;
    const CTrainArray* trains = nullptr;
};

class CBaseSelectRules {
public:
    static bool IsMode(int mode);
    // The title the mode sets, or null when the caller's title stays.
    static const char* ModeTitle(int mode);
    // Every mode but railway building marks the candidate under the pointer on the main map.
    static bool MarksMap(int mode);
    // The candidate's reason code in the mode; origin is the object the action starts from (in the
    // co-operative attack the airborne target; may be null where the mode's rule does not read it).
    static int GetReason(int mode, CBasePoint& candidate, CBasePoint* origin, const BaseSelectWorld& world);
};
