#pragma once
// The base editor's form without a window: the names its code combos list (item = code), the
// "なし" item that stands for no material or no factory, and which base a typed ID shows.
#include <span>

#include "editors/EditorValueRange.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

class CBase;

class CBaseEditRules {
public:
    // The main map's bases; the neighbour, advance and retreat combos list these in both modes.
    static constexpr int kMainBaseCount = 185;

    // The selector.
    static constexpr UINT kIdEdit = 1069;
    static constexpr UINT kIdSpinner = 1070;
    static constexpr UINT kSelector = 1337;
    // The code combos.
    static constexpr UINT kRegion = 1489;
    static constexpr UINT kTerrain = 1490;
    static constexpr UINT kSettlement = 1491;
    static constexpr UINT kMinedMaterial = 1492;
    static constexpr UINT kFactoryKind = 1494;
    static constexpr UINT kConstructionTask = 1506;
    static constexpr UINT kPortSize = 1142;
    static constexpr UINT kEmergence = 1208;
    static constexpr UINT kArea = 1263;
    // The continued flags of the base's continued land battle.
    static constexpr UINT kJapanContinued = 1480;
    static constexpr UINT kAlliedContinued = 1481;

    // The load ranges of the base's numbers a file keeps only within a range.
    static const EditorValueRange kAirfieldRange;
    static const EditorValueRange kFortificationRange;
    static const EditorValueRange kPublicOrderRange;
    static const EditorValueRange kAircraftCountRange;
    static const EditorValueRange kUnitCountRange;

    // The names of a code combo in item order, without the "なし" that the material and factory
    // combos add last; the US-mainland bases have six more factory kinds. Empty for any other
    // control.
    static std::span<const char* const> ComboNames(UINT id, bool usMainland);
    // The material and factory combos end with "なし", which stores -1.
    static bool EndsWithNone(UINT id);
    // The item showing code among names items: -1 (none) is the "なし" after them.
    static int ItemOfCode(int code, int names);
    // The code an item stores: the "なし" item, or nothing chosen, stores -1.
    static int CodeOfItem(int item, int names);
    // The base a typed ID shows: an ID of the array as typed, -1 the last base, any other the
    // current base again.
    static int BaseOfTypedId(int typed, int count, int current);
    // The Japanese and Allied continued flags of the attacking force of the base's continued land
    // battle; both 0 when the base holds none.
    static void LoadContinuedFlags(const CBase& base, int& japan, int& allied);
    // The flag of the check box id (kJapanContinued or kAlliedContinued) alone; nothing when the
    // base holds no continued battle.
    static void StoreContinuedFlag(CBase& base, UINT id, int value);
};
