/*
 * Converts header values to what the form shows and back, without touching a control. The combo
 * conversions come in pairs that must agree on their item numbers, the turn methods both start
 * from DateToTurn, and the list methods replace the contents of the array they are given.
 */
#include "editors/SinarioEditRules.h"

#include "document/TamrelDoc.h"
#include "editors/EditorValueRange.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Country.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"

namespace {

CString SinarioEditPointName(CBasePoint* point) { return point ? point->GetDisplayName() : CString(); }

CString SinarioEditTurnText(int turn) {
    CString text;
    FormatTurn(turn, text);
    return text;
}

} // namespace

// The cast separates a base from a country, as both are held as CBasePoint pointers.
int CSinarioEditRules::GetBattleAreaItem(const CTamrelDoc& doc, const CBasePoint* area) {
    if (!area) return kBattleAreaNoneItem;
    if (dynamic_cast<const CBase*>(area)) return doc.GetBaseIndex(area);
    return kBattleAreaCountryItem;
}

// The country item has to be tested first, since GetBase would take 185 for a base index.
CBasePoint* CSinarioEditRules::GetBattleAreaOfItem(const CTamrelDoc& doc, int item) {
    if (item == kBattleAreaCountryItem) return doc.m_CountryArray.GetAtOrNull(0);
    return doc.GetBase(item);
}

int CSinarioEditRules::GetLandingItem(const CTamrelDoc& doc, const CBasePoint* base) {
    const int index = doc.GetBaseIndex(base);
    return index < 0 ? kLandingNoneItem : index;
}

CBasePoint* CSinarioEditRules::GetLandingOfItem(const CTamrelDoc& doc, int item) { return doc.GetBase(item); }

int CSinarioEditRules::GetTypedTurn(int year, int month, int period) {
    return ClampToValueRange(DateToTurn(year, month, period), kTurnValueRange);
}

// Unlike GetTypedTurn this does not clamp, so the number may lie outside the calendar.
CString CSinarioEditRules::FormatTurnNumber(int year, int month, int period) {
    CString text;
    text.Format("第%dターン", DateToTurn(year, month, period));
    return text;
}

const char* CSinarioEditRules::GetUboatEntryText(DWORD entry) { return entry != 0 ? "来日" : "なし"; }

// A non-zero entry becomes 0 and 0 becomes 1, so flipping a 3 twice leaves 1.
bool CSinarioEditRules::FlipUboatEntry(CDWordArray& schedule, int index) {
    if (index < 0 || index >= schedule.GetSize()) return false;
    schedule[index] = schedule[index] != 0 ? 0 : 1;
    return true;
}

void CSinarioEditRules::FormatLostRaids(const CSinarioHeader& header, CStringArray& lines) {
    lines.RemoveAll();
    for (const CSinarioHeader::LostRaid& raid : header.m_aLostRaids) {
        // The origin marks a used slot; a raid without a target is still listed, with a blank
        // name.
        if (!raid.m_pOrigin) continue;
        CString line;
        // The width of 12 pads short names so that the columns line up; longer names are not cut.
        line.Format("%-12s->%-12s%s", SinarioEditPointName(raid.m_pOrigin).GetString(),
                    SinarioEditPointName(raid.m_pTarget).GetString(), SinarioEditTurnText(raid.m_nTurn).GetString());
        lines.Add(line);
    }
}

void CSinarioEditRules::FormatLostConvoys(const CSinarioHeader& header, CStringArray& lines) {
    lines.RemoveAll();
    for (const CSinarioHeader::LostConvoy& convoy : header.m_aLostConvoys) {
        if (!convoy.m_pTarget) continue;
        CString line;
        line.Format("%-12s %s", SinarioEditPointName(convoy.m_pTarget).GetString(),
                    SinarioEditTurnText(convoy.m_nTurn).GetString());
        lines.Add(line);
    }
}
