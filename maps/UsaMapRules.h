#pragma once
// What the US-mainland map shows: the weather of the three west-coast areas, the United States'
// war will and public opinion, and the industry of the US-mainland bases with the share of it that
// reaches the war once the commerce war on the west coast and public opinion have cut it.
#include <array>

#include "platform/String.h"

class CTamrelDoc;

namespace UsaMapRules {

// The US-mainland factory types the rows add up.
inline constexpr int kTankFactory = 8;
inline constexpr int kFirstNavalYard = 9;
inline constexpr int kLastNavalYard = 11;
inline constexpr int kFirstAircraftPlant = 12;
inline constexpr int kLastAircraftPlant = 14;
// The west-coast theatre whose anchored merchant shipping the industry depends on.
inline constexpr int kWestCoastCountryId = 8;
// With this many merchant ships at anchor the industry works at full strength.
inline constexpr int kFullStrengthMerchants = 40;

// What the figures are computed from.
struct Facts {
    bool anyFleetAtCoast = false; // a task force lies at the west-coast theatre
    int merchants = 0;            // merchant-hull ships of those forces
    int publicOpinion = 100;      // percent
    int aircraftCapacity = 0;
    int tankCapacity = 0;
    int yardCapacity = 0;
};

struct Figures {
    int lossPercent = 0;
    int aircraftCapacity = 0, aircraftEffective = 0;
    int tankCapacity = 0, tankEffective = 0;
    int yardCapacity = 0, yardEffective = 0;
};

// The shipping loss: 0 % without a force at the coast, else 40 - m (negative beyond 40 ships).
int ShippingLossPercent(const Facts& facts);
// The capacity that reaches the war: capacity x (m + 60) / 100 with a force at the coast, then
// x public opinion / 100, each division truncated.
int EffectiveCapacity(int capacity, const Facts& facts);
// The naval yards are shown at their capacity in both columns.
Figures Compute(const Facts& facts);

// The facts of the running game.
Facts GatherFacts(CTamrelDoc& doc);

// The twelve texts in the order the view draws them.
enum Text {
    kSeattleWeather,
    kSacramentoWeather,
    kSanDiegoWeather,
    kWarWill,
    kPublicOpinion,
    kAircraftCapacity,
    kAircraftEffective,
    kTankCapacity,
    kTankEffective,
    kYardCapacity,
    kYardEffective,
    kShippingLoss,
    kTextCount
};
using Texts = std::array<CString, kTextCount>;
// The weather texts read the US-mainland base of each name; a base that is missing leaves its box
// empty.
Texts FormatTexts(CTamrelDoc& doc);

} // namespace UsaMapRules
