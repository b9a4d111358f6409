/*
 * Fills a construction schedule from built-in tables or an archive, and picks the planned ships
 * lost when a dock is wrecked. Entries refer to classes by pointer, so FixupPointers has to link
 * them after loading, and ForgetClass has to reach every entry before a class goes away. Ships
 * picked for loss are marked built, which keeps them out of later picks.
 */
#include "industry/UsaShipProductArray.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/AppHelpers.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/TurnDate.h"

IMPLEMENT_SERIAL(CUsaShipProductArray, CObArrayOwner, 1)

namespace {

constexpr int kDockTraceChannel = 10;

// Name index, class index, two-digit year, month, period.
struct ScheduleRow {
    int name, classIndex, year, month, period;
};

// The leading rows of each schedule; the rows after them are not entered yet.
constexpr ScheduleRow kUsA[] = {{463, 153, 42, 3, 7}, {464, 153, 42, 4, 10}, {465, 153, 42, 5, 5}};
constexpr ScheduleRow kUsB[] = {{-1, 168, 42, 3, 7}, {-1, 168, 42, 4, 10}, {-1, 168, 42, 5, 5}};
constexpr ScheduleRow kUsC[] = {{528, 171, 42, 8, 5}};
constexpr ScheduleRow kUsD[] = {{469, 154, 44, 6, 1}};
constexpr ScheduleRow kBritishShips[] = {{1024, 161, 42, 1, 9}};
constexpr ScheduleRow kBritishSubmarines[] = {{1142, 231, 42, 4, 2}};

// Several codes share one table, such as 1 and 6 for the US ships. The spans point at constant
// tables and stay valid after the return.
std::span<const ScheduleRow> ScheduleFor(int code) {
    switch (code) {
    case 1:
    case 6: return kUsA;
    case 7: return kUsB;
    case 3: return kUsC;
    case 4: return kUsD;
    case 101:
    case 106:
    case 107: return kBritishShips;
    case 201:
    case 206:
    case 207: return kBritishSubmarines;
    default: return {};
    }
}

} // namespace

void CUsaShipProductArray::FixupPointers(CArchive& ar, const CClassArray& classes) {
    for (int i = 0; i < GetSize(); ++i)
        if (CUsaShipProduct* entry = GetAtOrNull(i)) entry->FixupClass(ar, classes);
}

void CUsaShipProductArray::SkipRecord(CArchive& ar) {
    std::int32_t version = 0;
    ar >> version;
    const int count = ReadArrayCount(ar);
    // One scratch entry takes each record in turn and is thrown away. The reads must match the
    // stored layout exactly, or whatever follows in the archive is read from the wrong place.
    CUsaShipProduct scratch;
    for (int i = 0; i < count; ++i)
        scratch.ReadRecord(ar);
}

void CUsaShipProductArray::ForgetClass(const CClass* type) {
    for (int i = 0; i < GetSize(); ++i)
        if (CUsaShipProduct* entry = GetAtOrNull(i)) entry->ForgetClass(type);
}

void CUsaShipProductArray::ImportSchedule(int code, const CClassArray& classes) {
    // The old entries go first, even when the code has no table.
    DeleteOwnedElements();
    for (const ScheduleRow& row : ScheduleFor(code)) {
        auto entry = std::make_unique<CUsaShipProduct>();
        entry->m_nShipNameIndex = row.name;
        // A class index outside the array leaves the entry without a class. It stays in the list,
        // but SelectShipsInDock passes over it.
        entry->m_pClass = classes.GetAtOrNull(row.classIndex);
        entry->m_nTurn = DateToTurn(row.year, row.month, row.period);
        Add(entry.release());
    }
}

CUsaShipProduct* CUsaShipProductArray::SelectShipsInDock() {
    // An entry without a class has no steps to lose and cannot be built: it takes no part.
    std::vector<CUsaShipProduct*> open;
    int total = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CUsaShipProduct* entry = GetAtOrNull(i);
        if (!entry || entry->m_bBuilt || !entry->m_pClass) continue;
        open.push_back(entry);
        total += entry->GetFullSteps();
    }
    // Whole-number division: 540 open steps give a budget of 20, and fewer than 27 give 0, which
    // no ship with steps can fit.
    int budget = total / 27;
    FlaggedTrace(CFBASEBOMB, kDockTraceChannel, "%*s☆入渠艦選定処理", 0, "");
    FlaggedTrace(CFBASEBOMB, kDockTraceChannel, "%*s残り全ｽﾃｯﾌﾟ%d DPX%d", 2, "", total, budget);
    std::vector<CUsaShipProduct*> taken;
    for (;;) {
        // Rebuilt each round because the budget shrinks: with 20 left, a ship of 12 fits, but
        // after it is taken only ships of 8 or less do. The empty test comes before the draw,
        // which needs at least one candidate.
        std::vector<CUsaShipProduct*> eligible;
        for (CUsaShipProduct* entry : open)
            if (entry->GetFullSteps() <= budget) eligible.push_back(entry);
        if (eligible.empty()) break;
        CUsaShipProduct* entry = eligible[static_cast<size_t>(RandomBelow(static_cast<int>(eligible.size())))];
        taken.push_back(entry);
        budget -= entry->GetFullSteps();
        FlaggedTrace(CFBASEBOMB, kDockTraceChannel, "%*sDPX以下の建造予定%s", 2, "",
                     entry->m_pClass->m_strName.GetString());
        FlaggedTrace(CFBASEBOMB, kDockTraceChannel, "%*s残りDPX%d", 2, "", budget);
        // A class of no steps would fit for ever; one take of it is all a dock can hold.
        if (entry->GetFullSteps() <= 0) break;
    }
    FlaggedTrace(CFBASEBOMB, kDockTraceChannel, "%*s終わり", 2, "");
    if (taken.empty()) return nullptr;
    CUsaShipProduct* first = taken.front();
    for (CUsaShipProduct* entry : taken) {
        // Marking waits until the picking is over. The strict comparison keeps the entry taken
        // earlier when two are due on the same turn.
        entry->m_bBuilt = 1;
        if (entry->m_nTurn < first->m_nTurn) first = entry;
    }
    return first;
}
