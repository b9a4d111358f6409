#pragma once
// What the scenario header editor shows for the header's values that the form does not keep as
// they are stored, and what it stores back: the combo items of the battle area and the landing
// memory, the start or last turn of a date typed part by part, the turn number of a typed date,
// the U-boat schedule's entries and the lines of the lost raids and convoys.
#include "platform/Collections.h"
#include "platform/String.h"

class CBasePoint;
class CSinarioHeader;
class CTamrelDoc;

class CSinarioEditRules {
public:
    // Combo 1379: the 185 main bases, then the first country, then "なし".
    static constexpr int kBattleAreaCountryItem = 185;
    static constexpr int kBattleAreaNoneItem = 186;
    // Combos 1399 and 1400: the 185 main bases, then "なし".
    static constexpr int kLandingNoneItem = 185;

    // The item that shows the battle area: "なし" for none, a main base's index, the country item
    // for any other object; -1 (no selection) for a base that is not a main base.
    static int GetBattleAreaItem(const CTamrelDoc& doc, const CBasePoint* area);
    // What an item stores: the country item the first country, a base item its base, else none.
    static CBasePoint* GetBattleAreaOfItem(const CTamrelDoc& doc, int item);
    // "なし" for none and for a base that is not a main base.
    static int GetLandingItem(const CTamrelDoc& doc, const CBasePoint* base);
    static CBasePoint* GetLandingOfItem(const CTamrelDoc& doc, int item);

    // The turn a start or last date stands for as the form holds it, its parts as typed: a month or
    // period beyond its range carries into the next year or month, a period of 0 is turn 0, a year
    // below 1900 one of the 1900s. A date outside the calendar, which no saved game could hold, is
    // its nearer end.
    static int GetTypedTurn(int year, int month, int period);
    // "第%dターン" of the date as typed (a period of 0 is turn 0, a year below 1900 one of the 1900s).
    static CString FormatTurnNumber(int year, int month, int period);

    // "来日" for an arrival, "なし" for none.
    static const char* GetUboatEntryText(DWORD entry);
    // An arrival becomes none and none an arrival; false (nothing changed) outside the schedule.
    static bool FlipUboatEntry(CDWordArray& schedule, int index);

    // The lines of list boxes 1528 and 1529, newest first; an empty slot has none.
    static void FormatLostRaids(const CSinarioHeader& header, CStringArray& lines);
    static void FormatLostConvoys(const CSinarioHeader& header, CStringArray& lines);
};
