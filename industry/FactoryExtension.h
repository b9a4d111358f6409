#pragma once
// Why a factory or a yard may not be extended this turn, as the notice codes the screens show;
// 0 when it may. Shared by the processing, production and shipyard steps.

inline constexpr int kRefusalExtensionPeriod = 36;    // only in periods 1 and 6
inline constexpr int kRefusalExtensionAtMost = 39;    // the scale is at its largest
inline constexpr int kRefusalExtensionIron700 = 68;   // iron short, for a 700 cost
inline constexpr int kRefusalExtensionIron500 = 77;   // iron short, for a 500 cost
inline constexpr int kRefusalExtensionCivic = 78;     // civic level below 90
inline constexpr int kRefusalExtensionIron1000 = 206; // iron short, for a 1000 cost

// The civic level an extension needs at least.
inline constexpr int kExtensionCivicLevel = 90;
