#pragma once
// The pieces both air raids share, on a base and on a fleet at sea: what a hit of anti-aircraft or
// machine-gun fire does, the crew and target-size factors of a hit rate and its final rounding,
// the machine-gun limit and the length of the loss animation. Each factor writes its log line.

class CAir;
class CShip;
class CSinarioHeader;
class CStringArrayPlus;
class IRandomSource;

// Which technologies the raid's two sides have, as the document's research reads them.
struct RaidTechnology {
    bool alliedVtFuse = false;
    // By side: 0 Japan, 1 the Allies.
    bool guidedTorpedo[2] = {false, false};
    // Japan's guided bomb.
    bool japaneseGuidedBomb = false;
};

// What one hit of anti-aircraft or machine-gun fire did.
enum class RaidHitOutcome { ShotDown, Repelled, NoEffect };

// The weapon kinds of the hit-rate table the raids read.
constexpr int kHitRateAntiAirDay = 6;
constexpr int kHitRateAntiAirNight = 7;
constexpr int kHitRateAntiAirHigh = 8;
constexpr int kHitRateMachineGunDive = 9;
constexpr int kHitRateMachineGunTorpedo = 10;
constexpr int kHitRateDiveBombing = 11;
constexpr int kHitRateLevelBombing = 12;
constexpr int kHitRateTorpedo = 13;
constexpr int kHitRateNightBombing = 14;
constexpr int kHitRateHighBombing = 15;

// One draw below 100 against the type's defence.
RaidHitOutcome RollAntiAirHitOutcome(IRandomSource& random, int defence);

// Multiplies by the crew factor of the type, logging "練度修正%1.1f倍" when it is not 1.
void ApplyAircrewFactor(double& rate, const CAir& type, const CSinarioHeader& header, CStringArrayPlus& log);
// The base rate of the hit-rate table for the kind and side, logged by format ("…%d%%").
double BaseHitRate(const CSinarioHeader& header, int kind, int side, const char* format, CStringArrayPlus& log);
// A day attack's rate by bomb: torpedo (crew, guided torpedo), dive bomber (crew, 0.3 under cloud,
// weather 1) or level bomber (crew, Japan's guided bomb when against a ship). The level bomber's
// target factors are the caller's: level tells whether it was one.
double DayAttackRate(const CAir& type, int bombType, int side, bool againstShip, int weather,
                     const RaidTechnology& tech, const CSinarioHeader& header, CStringArrayPlus& log, bool& level);
// The scenario's factor of level bombers against ships, logged when it is not 1.
void ApplyLevelBombingShipFactor(double& rate, const CSinarioHeader& header, CStringArrayPlus& log);
// Large ships under 150 steps 0.9, small ships and submarines 0.8, merchant hulls nothing.
void ApplyTargetSizeFactor(double& rate, const CShip& ship, CStringArrayPlus& log);
// Rounds half up, keeps it to 1..100 and logs "最終命中率%d%%".
int FinishHitRate(double rate, CStringArrayPlus& log);

// Guns that may fire at aircraft attacking one ship: 6 or 9 per aircraft, or no limit, by the
// scenario's machine-gun setting.
int MachineGunLimit(const CSinarioHeader& header, int aircraft);
// Frames of the loss animation: twice the most losses of one slot and ten, 20 to 400.
int RaidAnimationFrames(int maxCasualties);
