#pragma once
// The aircraft-type editor's form without a window: which control of form 133 edits which field
// of a type, the lists of its combos, the bomb-type items, the development fields of the Japanese
// and the Allied categories, and the turns edited as year, month and period. A type's record loads
// any integer, so every field stores what is typed and a saved game gives it back.
#include <span>

#include "model/Air.h"
#include "platform/Types.h"

class CAirEditRules {
public:
    enum class Kind : unsigned char { Number, Check, Combo };
    // A control storing one int field of the type as typed, as its check or as its combo item.
    struct Field {
        UINT id;
        Kind kind;
        int CAir::*member;
    };
    // The four controls of one mission row: mobility, bomb type, bomb count and range.
    struct MissionControls {
        UINT mobility;
        UINT bombType;
        UINT bombCount;
        UINT range;
    };
    enum class DatePart : unsigned char { Year, Month, Period };
    // A turn edited as year, month and period.
    struct DateControls {
        UINT part[3];
        int CAir::*turn;
    };
    // A combo filled from a table, the item being the stored value.
    struct ComboList {
        UINT id;
        std::span<const char* const> items;
    };

    static constexpr UINT kTypeCombo = 1000;
    static constexpr UINT kIdEdit = 1011;
    static constexpr UINT kIdSpinner = 1012;
    static constexpr UINT kName = 1013;
    static constexpr UINT kShortName = 1014;
    static constexpr UINT kRemaining = 1025;
    static constexpr UINT kState = 1026;
    static constexpr UINT kCategory = 1029;
    static constexpr UINT kUp = 1189;
    static constexpr UINT kDown = 1190;
    static constexpr UINT kAppend = 1191;
    static constexpr UINT kDelete = 1192;
    static constexpr int kCompletionDate = 0;
    static constexpr int kLimitedScrapDate = 1;
    static constexpr int kFullScrapDate = 2;
    static constexpr int kDateCount = 3;
    // The bomb-type combos' "なし", after the four bombs.
    static constexpr int kBombNoneItem = 4;
    static constexpr int kPlainFieldCount = 31;

    // The number edits, check boxes and combos that store their field as it stands.
    static std::span<const Field> PlainFields();
    static const Field* FindPlainField(UINT id);
    static const MissionControls& Mission(int row);
    static const DateControls& Date(int date);
    // The combos with fixed lists, category and development state included; the bomb-type
    // combos' list is BombItems().
    static std::span<const ComboList> ComboLists();
    static std::span<const char* const> BombItems();

    // The bomb type shown as its item: a bomb as itself, none as "なし"; any other code as no
    // item. An item stored: a bomb as itself, "なし" (or no item) as none, in every row.
    static int BombItemOfType(int bombType);
    static int BombTypeOfItem(int item);

    // Categories above the Japanese ones come into service by date: their development field is a
    // state, and only they have a completion turn.
    static bool IsAlliedCategory(int category);

    // The turn with one part of its date replaced; a period of 0 makes turn 0.
    static int ReplaceDatePart(int turn, DatePart part, int value);
    // The completion period typed: the form is loaded again when it goes to or from 0.
    static bool PeriodChangeReloads(int before, int after);
};
