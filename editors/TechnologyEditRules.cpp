/*
 * Translates between control ids, form rows and the research state. The id functions are the
 * single source of the numbering: the view builds and exchanges its controls through them, and
 * Find runs them backwards to learn what a notification is about. Load copies the whole state into
 * the form's values, while Store writes back the one value that belongs to the id and reports
 * whether the form must be reloaded.
 */
#include "editors/TechnologyEditRules.h"

namespace {

// Form 150's numbering: three ids a Japanese row (name, remaining, development) from 1076; three
// an Allied row (name, spare, year) from 1133; the Allied check boxes, months and periods in runs
// of their own; the atomic bomb's four controls at the end.
constexpr UINT kTechJapaneseFirstId = 1076;
// The 24 rows of three take 1133 to 1204, so the last id, 1204, is the year of row 23.
constexpr UINT kTechAlliedFirstId = 1133;
// Row 0 stands apart from the run of check boxes: 1204 + 0 would be the id of the year of row 23.
// The other rows take 1205 to 1227.
constexpr UINT kTechFirstAlliedDoneId = 1130;
constexpr UINT kTechAlliedDoneBaseId = 1204;
constexpr UINT kTechAlliedMonthBaseId = 1228;
constexpr UINT kTechAlliedPeriodBaseId = 1252;
constexpr UINT kTechBombDoneId = 1276;
constexpr UINT kTechBombYearId = 1277;
constexpr UINT kTechBombMonthId = 1278;
constexpr UINT kTechBombPeriodId = 1279;

constexpr UINT TechId(int value) { return static_cast<UINT>(value); }

bool IsTechJapaneseRow(int row) { return row >= 0 && row < CTechnologyEditRules::kJapaneseRows; }
// Includes row 24, the atomic bomb, which the id functions must then handle before using the runs.
bool IsTechAlliedRow(int row) { return row >= 0 && row <= CTechnologyEditRules::kAtomicBombRow; }

} // namespace

// Names 0 to 17 are Japanese and 18 to 41 Allied: name 18 gives 1133 and name 41 gives 1133 + 3 *
// 23 = 1202. As in the other id functions, 0 means that there is no such control.
UINT CTechnologyEditRules::NameId(int name) {
    if (name < 0 || name >= kNameCount) return 0;
    if (name < kJapaneseRows) return kTechJapaneseFirstId + TechId(3 * name);
    return kTechAlliedFirstId + TechId(3 * (name - kJapaneseRows));
}

UINT CTechnologyEditRules::RemainingId(int row) {
    return IsTechJapaneseRow(row) ? kTechJapaneseFirstId + TechId(3 * row + 1) : 0;
}

UINT CTechnologyEditRules::DevelopmentId(int row) {
    return IsTechJapaneseRow(row) ? kTechJapaneseFirstId + TechId(3 * row + 2) : 0;
}

UINT CTechnologyEditRules::DoneId(int row) {
    if (!IsTechAlliedRow(row)) return 0;
    if (row == kAtomicBombRow) return kTechBombDoneId;
    return row == 0 ? kTechFirstAlliedDoneId : kTechAlliedDoneBaseId + TechId(row);
}

UINT CTechnologyEditRules::YearId(int row) {
    if (!IsTechAlliedRow(row)) return 0;
    return row == kAtomicBombRow ? kTechBombYearId : kTechAlliedFirstId + TechId(3 * row + 2);
}

UINT CTechnologyEditRules::MonthId(int row) {
    if (!IsTechAlliedRow(row)) return 0;
    return row == kAtomicBombRow ? kTechBombMonthId : kTechAlliedMonthBaseId + TechId(row);
}

UINT CTechnologyEditRules::PeriodId(int row) {
    if (!IsTechAlliedRow(row)) return 0;
    return row == kAtomicBombRow ? kTechBombPeriodId : kTechAlliedPeriodBaseId + TechId(row);
}

// Compares the id with those of every valid row, so a change of numbering needs no second table.
// For example, 1083 is 1076 + 3 * 2 + 1, the remaining points of row 2. Ids of names match
// nothing.
CTechnologyEditRules::Control CTechnologyEditRules::Find(UINT id) {
    for (int row = 0; row < kJapaneseRows; ++row) {
        if (id == RemainingId(row)) return {Field::Remaining, row};
        if (id == DevelopmentId(row)) return {Field::Development, row};
    }
    for (int row = 0; row <= kAtomicBombRow; ++row) {
        if (id == DoneId(row)) return {Field::Done, row};
        if (id == YearId(row)) return {Field::Year, row};
        if (id == MonthId(row)) return {Field::Month, row};
        if (id == PeriodId(row)) return {Field::Period, row};
    }
    return {};
}

// Row 13 is group 13 / 6 = 2, item 13 % 6 = 1. The row is not checked, so it must come from Find
// or a loop over the rows.
CTechnology::ResearchItem& CTechnologyEditRules::JapaneseItem(CTechnology& technology, int row) {
    return technology.m_Research[row / CTechnology::kJapaneseItemCount][row % CTechnology::kJapaneseItemCount];
}

const CTechnology::ResearchItem& CTechnologyEditRules::JapaneseItem(const CTechnology& technology, int row) {
    return technology.m_Research[row / CTechnology::kJapaneseItemCount][row % CTechnology::kJapaneseItemCount];
}

CTechnology::AlliedItem& CTechnologyEditRules::AlliedItem(CTechnology& technology, int row) {
    // Must come before the division: row 24 would give group 24 / 8 = 3, past the last group.
    if (row == kAtomicBombRow) return technology.m_AtomicBomb;
    return technology.m_Allied[row / CTechnology::kAlliedItemCount][row % CTechnology::kAlliedItemCount];
}

const CTechnology::AlliedItem& CTechnologyEditRules::AlliedItem(const CTechnology& technology, int row) {
    if (row == kAtomicBombRow) return technology.m_AtomicBomb;
    return technology.m_Allied[row / CTechnology::kAlliedItemCount][row % CTechnology::kAlliedItemCount];
}

void CTechnologyEditRules::Load(const CTechnology& technology, Values& values) {
    for (int row = 0; row < kJapaneseRows; ++row) {
        values.m_nRemaining[row] = JapaneseItem(technology, row).m_nRemaining;
        values.m_nDevelopment[row] = JapaneseItem(technology, row).m_nDevelopment;
    }
    for (int row = 0; row <= kAtomicBombRow; ++row) {
        const CTechnology::AlliedItem& item = AlliedItem(technology, row);
        values.m_bDone[row] = item.m_bDone;
        values.m_Date[row].SetTurn(item.m_nTurn);
    }
}

// The two other parts come from the stored turn and not from the form, so an edit in one box
// cannot carry over what stands in the others.
int CTechnologyEditRules::ReplaceDatePart(int turn, Field part, int value) {
    CTurnDate date{};
    date.SetTurn(turn);
    if (part == Field::Year)
        date.m_nYear = value;
    else if (part == Field::Month)
        date.m_nMonth = value;
    else if (part == Field::Period)
        date.m_nPeriod = value;
    return date.GetTurn();
}

bool CTechnologyEditRules::Store(CTechnology& technology, const Values& values, UINT id) {
    const Control control = Find(id);
    switch (control.field) {
    // The view's id ranges also cover controls that are no fields, and their ids end here without
    // a change.
    case Field::None:
        return false;
    case Field::Remaining:
        JapaneseItem(technology, control.row).m_nRemaining = values.m_nRemaining[control.row];
        return false;
    case Field::Development:
        JapaneseItem(technology, control.row).m_nDevelopment = values.m_nDevelopment[control.row];
        return false;
    case Field::Done:
        AlliedItem(technology, control.row).m_bDone = values.m_bDone[control.row] != 0 ? 1 : 0;
        return false;
    case Field::Year:
    case Field::Month:
    case Field::Period: {
        const CTurnDate& shown = values.m_Date[control.row];
        const int value = control.field == Field::Year    ? shown.m_nYear
                          : control.field == Field::Month ? shown.m_nMonth
                                                          : shown.m_nPeriod;
        // A reference, so the assignment below changes the research state itself.
        int& turn = AlliedItem(technology, control.row).m_nTurn;
        turn = ReplaceDatePart(turn, control.field, value);
        return control.field != Field::Year || control.row == kAtomicBombRow;
    }
    }
    // Every field returns above; this serves only a value outside the enumeration.
    return false;
}
