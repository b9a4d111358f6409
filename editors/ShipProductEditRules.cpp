/*
 * Converts between what a schedule entry stores and what the editor shows, with static functions
 * that keep no state of their own. Ship name and class each have a pair of functions, one from
 * stored value to combo item and one back, and these must agree with the order in which the combos
 * are filled. A due date is stored only as a turn number, so date edits take the turn apart and
 * put it together again.
 */
#include "editors/ShipProductEditRules.h"

#include "document/TamrelDoc.h"
#include "industry/UsaShipProduct.h"
#include "industry/UsaShipProductArray.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ShipNameArray.h"
#include "model/TurnDate.h"

CUsaShipProductArray* CShipProductEditRules::GetSchedule(CTamrelDoc& doc, int setting) {
    switch (setting) {
    case kUsShips:
        return &doc.m_UsShipSchedule;
    case kUkShips:
        return &doc.m_UkShipSchedule;
    case kUkSubmarines:
        return &doc.m_UkSubmarineSchedule;
    default:
        return nullptr;
    }
}

CString CShipProductEditRules::GetShipNameText(int nameIndex) {
    return nameIndex == -1 ? CString(kNameNotFixed) : GetShipNamePoolText(nameIndex);
}

CString CShipProductEditRules::FormatEntryLine(const CUsaShipProduct& entry) {
    CString date;
    FormatTurn(entry.m_nTurn, date);
    const CString className = entry.m_pClass ? entry.m_pClass->m_strName : CString(kNoClass);
    CString line;
    line.Format("%-15s 艦型:%-15s %-s", GetShipNameText(entry.m_nShipNameIndex).GetString(), className.GetString(),
                date.GetString());
    return line;
}

// With 40 names in the pool, index 7 is item 7 and -1 is item 40. GetShipNameOfItem reverses this,
// and also turns an empty selection of -1 into -1.
int CShipProductEditRules::GetShipNameItem(int nameIndex, int poolCount) {
    return nameIndex == -1 ? poolCount : nameIndex;
}

int CShipProductEditRules::GetShipNameOfItem(int item, int poolCount) {
    return item >= 0 && item < poolCount ? item : -1;
}

int CShipProductEditRules::GetClassItem(const CClassArray& classes, const CClass* shipClass) {
    const int index = shipClass ? classes.IndexOfObject(shipClass) : -1;
    return index >= 0 ? index : classes.GetSize();
}

CClass* CShipProductEditRules::GetClassOfItem(const CClassArray& classes, int item) {
    // The item after the last class has no class behind it, so choosing it stores null.
    return classes.GetAtOrNull(item);
}

int CShipProductEditRules::ReplaceDatePart(int turn, DatePart part, int value) {
    CTurnDate date{};
    // Splitting the old turn first keeps the two parts that are not being edited.
    date.SetTurn(turn);
    switch (part) {
    case DatePart::Year:
        date.m_nYear = value;
        break;
    case DatePart::Month:
        date.m_nMonth = value;
        break;
    case DatePart::Period:
        date.m_nPeriod = value;
        break;
    }
    return date.GetTurn();
}

CString CShipProductEditRules::FormatTurnNumber(int year, int month, int period) {
    CString text;
    text.Format(" %dターン", DateToTurn(year, month, period));
    return text;
}

// Going from 2 to 0 or from 0 to 2 gives true; from 1 to 3 gives false, as both are real periods.
bool CShipProductEditRules::PeriodChangeReloads(int before, int after) { return (before == 0) != (after == 0); }
