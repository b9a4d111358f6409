#pragma once
// The construction schedule editor's form without a window: which schedule of the document a
// kind's setting edits, the line of an entry in the entry list, the combo items of its ship name
// ("不定" last) and class ("なし" last) and what an item stores, and the due turn edited as year,
// month and period. A schedule entry's record loads any integer, so every typed date is stored.
#include "platform/String.h"

class CClass;
class CClassArray;
class CTamrelDoc;
class CUsaShipProduct;
class CUsaShipProductArray;

class CShipProductEditRules {
public:
    // The kinds' settings: 0 US ships, 1 British ships, 2 British submarines.
    static constexpr int kUsShips = 0;
    static constexpr int kUkShips = 1;
    static constexpr int kUkSubmarines = 2;

    enum class DatePart { Year, Month, Period };

    // The last items of the ship-name and class combos.
    static constexpr const char* kNameNotFixed = "不定";
    static constexpr const char* kNoClass = "なし";

    // The document's schedule of the setting; null for any other setting.
    static CUsaShipProductArray* GetSchedule(CTamrelDoc& doc, int setting);

    // "%-15s 艦型:%-15s %-s": the ship name ("不定" when not fixed), the class ("なし"), the date of
    // the due turn.
    static CString FormatEntryLine(const CUsaShipProduct& entry);
    // The name of a pool index; "不定" for -1.
    static CString GetShipNameText(int nameIndex);

    // The ship-name combo: the pool in order, then "不定" (item = pool count) for -1.
    static int GetShipNameItem(int nameIndex, int poolCount);
    static int GetShipNameOfItem(int item, int poolCount);
    // The class combo: the classes in array order, then "なし" (item = class count) for none and
    // for a class that is not in the array.
    static int GetClassItem(const CClassArray& classes, const CClass* shipClass);
    static CClass* GetClassOfItem(const CClassArray& classes, int item);

    // The turn with one part of its date replaced (a period of 0 makes turn 0).
    static int ReplaceDatePart(int turn, DatePart part, int value);
    // " %dターン" of the date's turn.
    static CString FormatTurnNumber(int year, int month, int period);
    // A typed period reloads the entry's fields when it goes to 0 or comes from 0.
    static bool PeriodChangeReloads(int before, int after);
};
