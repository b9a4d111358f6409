#pragma once
// The rules of the scenario editor's aircraft page, without a window. A Japanese type (navy or
// army) is edited within fixed bounds; an Allied type only towards more than it had when the
// editor was entered: its entry copy gives the lower bound of a figure where more is better and
// the upper bound of one where less is better, and its production costs, fuel and development
// cost stay closed. A mission row the type could not fly at entry stays closed, and so does a
// special flag it already had. A type without an entry copy takes its current values as entry
// values.
#include <vector>

#include "editors/ManualFieldBounds.h"
#include "platform/Types.h"

class CAir;

class CManualAirEditRules {
public:
    // The page's controls.
    static constexpr UINT kTypeCombo = 1000;
    static constexpr UINT kName = 1013;
    static constexpr UINT kShortName = 1014;
    static constexpr int kNameLimit = 30;
    static constexpr int kShortNameLimit = 10;
    static constexpr UINT kCountryText = 1015;
    static constexpr UINT kKindText = 1016;
    static constexpr UINT kTakeoffText = 1735;
    static constexpr UINT kRoleText = 1300;
    static constexpr UINT kNightFlight = 1304;
    static constexpr UINT kHighAltitude = 1305;
    static constexpr UINT kDiveBomber = 1306;
    static constexpr UINT kBomb1Type = 1051;
    static constexpr UINT kBomb2Type = 1052;
    static constexpr UINT kToCarrier = 1530;
    static constexpr UINT kReturnToHub = 1511;

    // The checked edits.
    enum Field {
        ManHours,
        Iron,
        Aluminium,
        FailureRate,
        Maintenance,
        Fuel,
        FixedGun,
        FixedCannon,
        TurretGun,
        Defence,
        MoveMobility,
        InterceptMobility,
        Bomb1Mobility,
        Bomb2Mobility,
        ReconMobility,
        AirborneMobility,
        Bomb1Count,
        Bomb2Count,
        MoveRange,
        Bomb1Range,
        Bomb2Range,
        ReconRange,
        AirborneRange,
        Development,
        kFieldCount
    };
    static constexpr int kFlagCount = 3;
    static constexpr int kBombRowCount = 2;

    // A checked edit: its control, its refusal message and the bound its single "%s" names.
    struct FieldControl {
        UINT id;
        const char* message;
        ManualNamedBound named;
    };
    static const FieldControl& GetFieldControl(int field);
    // The field of a checked edit; -1 for any other control.
    static int FindField(UINT id);
    static UINT FlagControl(int flag);

    // What the last load of a type worked out: each checked edit's bounds and whether it is open,
    // the special flags that may change, and the bomb types each bomb row's combo offers, in
    // its order (kBombNone for "なし").
    struct Layout {
        ManualFieldBounds bounds[kFieldCount] = {};
        bool open[kFieldCount] = {};
        bool flagOpen[kFlagCount] = {};
        bool rowOpen[kBombRowCount] = {};
        std::vector<int> bombItems[kBombRowCount];
        bool toCarrierOpen = false;
    };
    // entry: the type's copy taken when the editor was entered; null for none.
    static Layout Load(const CAir& type, const CAir* entry);

    // The value the page shows in the field's edit (an Allied type's development cost shows 0).
    static int GetShownValue(const CAir& type, int field);
    // An accepted value into the type; the development cost sets both the points and the points
    // still to go.
    static void Store(CAir& type, int field, int value);
    static int GetFlag(const CAir& type, int flag);
    static void StoreFlag(CAir& type, int flag, int value);

    // The combo's text for a bomb type.
    static const char* BombItemName(int bombType);
    // The bomb type at the combo's item, or -2 for no item.
    static int BombTypeAt(const Layout& layout, int row, int item);
    // The combo's item for the row's bomb type; -1 when the combo does not offer it.
    static int BombItemOf(const Layout& layout, int row, int bombType);
    // A bomb type chosen for bomb row 0 or 1: none empties the row's load; a bomb on an empty
    // load makes it one.
    static void ChooseBomb(CAir& type, int row, int bombType);
    // "艦載機に変更": a land fighter becomes a carrier fighter, a light bomber a carrier bomber,
    // both taking off from carriers. Nothing for any other kind.
    static void ChangeToCarrierBorne(CAir& type);
};
