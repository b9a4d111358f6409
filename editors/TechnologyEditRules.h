#pragma once
// The technology editor's form without a window: which control of form 150 shows which value of
// the research state, the values the form holds, and what a change of one control stores. Rows:
// the 18 Japanese technologies (group × 6 + item), the 24 Allied ones (group × 8 + item), and the
// atomic bomb as Allied row 24. A completion turn is shown as year, month and period; a changed
// part is put back into the stored turn and the turn recomputed. The research state's record loads
// any integer, so every field stores what is typed and a saved game gives it back.
#include "industry/Technology.h"
#include "model/TurnDate.h"
#include "platform/Types.h"

class CTechnologyEditRules {
public:
    static constexpr int kJapaneseRows = CTechnology::kGroupCount * CTechnology::kJapaneseItemCount;
    static constexpr int kAlliedRows = CTechnology::kGroupCount * CTechnology::kAlliedItemCount;
    static constexpr int kAtomicBombRow = kAlliedRows;
    static constexpr int kNameCount = kJapaneseRows + kAlliedRows;

    enum class Field { None, Remaining, Development, Done, Year, Month, Period };
    struct Control {
        Field field = Field::None;
        int row = -1; // a Japanese row for the points, an Allied row (or kAtomicBombRow) otherwise
    };

    // What the form shows: the points of the Japanese rows; the flag and the date of the Allied
    // rows, the atomic bomb last.
    struct Values {
        int m_nRemaining[kJapaneseRows] = {};
        int m_nDevelopment[kJapaneseRows] = {};
        int m_bDone[kAlliedRows + 1] = {};
        CTurnDate m_Date[kAlliedRows + 1] = {};
    };

    // The control ids: the name static of name 0-41, the Japanese point edits, the Allied and
    // atomic-bomb check boxes and date edits.
    static UINT NameId(int name);
    static UINT RemainingId(int row);
    static UINT DevelopmentId(int row);
    static UINT DoneId(int row);
    static UINT YearId(int row);
    static UINT MonthId(int row);
    static UINT PeriodId(int row);
    // The field and row of a control; Field::None for an id that is no editable control.
    static Control Find(UINT id);

    static CTechnology::ResearchItem& JapaneseItem(CTechnology& technology, int row);
    static const CTechnology::ResearchItem& JapaneseItem(const CTechnology& technology, int row);
    static CTechnology::AlliedItem& AlliedItem(CTechnology& technology, int row);
    static const CTechnology::AlliedItem& AlliedItem(const CTechnology& technology, int row);

    // Every value as stored; each completion turn split into its date.
    static void Load(const CTechnology& technology, Values& values);
    // Stores the control's value into its field: a point or a flag as it stands, a date part
    // put into the stored turn. True when the form is to be loaded again afterwards: after a
    // month or period of an Allied row and after any date part of the atomic bomb, not after an
    // Allied year, so that the year can be typed digit by digit under the month and period shown.
    static bool Store(CTechnology& technology, const Values& values, UINT id);
    // The stored turn with one part of its date replaced.
    static int ReplaceDatePart(int turn, Field part, int value);
};
