/*
 * Runs a tank production phase directly on the document's objects, which m_game holds by
 * reference, so each production takes effect at once. Order and ApplyPattern both limit a count
 * with GetMaximum and pass it to Produce, which spends man-hours and iron and fills the garrison;
 * then they refresh the marks and the extension state. Production and extension share m_nManHours.
 * UpdateExtensionState should run before ExtendFactory is offered, because the initial state
 * counts as open and unrefused.
 */
#include "industry/TankProduction.h"

#include <algorithm>

#include "industry/ProductionCapacity.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CorpsList.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/Collections.h"

namespace {

constexpr int kIron = 3;

// Periods of a month in which a factory may be extended.
bool IsExtensionPeriod(int turn) {
    CTurnDate date;
    date.SetTurn(turn);
    return date.m_nPeriod == 1 || date.m_nPeriod == 6;
}

} // namespace

CTankProduction::CTankProduction(const TankProductionGame& game) : m_game(game) {
    // Fractions are dropped: scale 500 at level 90 gives capacity 450 and 22 man-hours.
    m_nManHours = GetCapacity() / kManHourDivisor;
}

int CTankProduction::GetCapacity() const {
    return FactoryCapacity(m_game.factory);
}

// Iron in the moved half does not count; Produce draws on the same unmoved half.
int CTankProduction::GetIron() const { return std::max(0, m_game.factory.GetStock(kIron, CBase::kNotMoved)); }

int CTankProduction::GetFreeRoom() const {
    return std::max(0, m_game.factory.GetUnitCapacity() - m_game.factory.m_CorpsList.GetTotal(CCorpsList::kBoth));
}

// --- the type list

void CTankProduction::FillTypes(int category) {
    CObArray found;
    m_game.types.CollectFinishedJapanese(category, found);
    m_types.clear();
    for (int i = 0; i < found.GetSize(); ++i)
        m_types.push_back(static_cast<CCorps*>(found.GetAt(i)));
    // Marks run parallel to m_types, so they must be rebuilt whenever the list is.
    UpdateMarks();
}

CCorps* CTankProduction::GetType(int i) const {
    return i >= 0 && i < GetTypeCount() ? m_types[static_cast<size_t>(i)] : nullptr;
}

int CTankProduction::GetMark(int i) const {
    return i >= 0 && i < static_cast<int>(m_marks.size()) ? m_marks[static_cast<size_t>(i)] : 0;
}

// Also called after each production, since a new type in the garrison can take a slot that another
// type needed.
void CTankProduction::UpdateMarks() {
    m_marks.assign(m_types.size(), 0);
    for (size_t i = 0; i < m_types.size(); ++i)
        if (m_game.factory.m_CorpsList.FindSlot(m_types[i]) < 0) m_marks[i] = TankRefusal::kTooManyTypes;
}

// --- production

int CTankProduction::GetMaximum(const CCorps& type) const {
    // Also guards the division below.
    if (type.m_nMobilization <= 0) return 0;
    int most = std::max(0, m_nManHours) / type.m_nMobilization;
    if (type.m_nIron > 0) most = std::min(most, GetIron() / type.m_nIron);
    // The tightest limit wins: 45 man-hours at 4 each allow 11, 60 iron at 8 each allows 7, and
    // room for 5 makes the answer 5.
    return std::min(most, GetFreeRoom());
}

bool CTankProduction::Order(int item, int count) {
    CCorps* type = GetType(item);
    if (!type || GetMark(item) != 0) return false;
    const int n = count == CCorpsProductHistory::kAsManyAsPossible ? GetMaximum(*type) : std::min(count, GetMaximum(*type));
    if (n <= 0 || !Produce(*type, n)) return false;
    // Records the count asked for, not n: an order for 10 that yields 4 is kept as 10, and "as
    // many as possible" stays so when the record becomes a pattern.
    m_record.Add(type, count);
    // Must be set before UpdateExtensionState, which reads it to refuse the extension.
    m_bProduced = true;
    UpdateMarks();
    UpdateExtensionState();
    return true;
}

// Does not check n against man-hours, iron or room; callers limit it with GetMaximum first.
bool CTankProduction::Produce(CCorps& type, int n) {
    CCorpsList& garrison = m_game.factory.m_CorpsList;
    // The slot is secured before anything is spent, so a failure leaves hours and iron untouched.
    const int slot = garrison.FindOrAdd(&type);
    if (slot < 0) return false;
    garrison.AddCount(slot, CCorpsList::kMoved, n);
    m_nManHours -= n * type.m_nMobilization;
    m_game.factory.AddStock(kIron, CBase::kNotMoved, -(n * type.m_nIron));
    if (!m_game.header.m_bProductionRecording) return true;
    // An entry already open is reused, so the productions of a phase add up in one entry.
    CHistory* entry = m_game.history.GetOpenEntry();
    if (!entry) entry = m_game.history.AddEntry(CHistory::kTankProduction, nullptr);
    // The units already exist here, so a missing history entry still counts as success.
    if (!entry) return true;
    CCorpsList* tally = entry->GetTankList();
    const int row = tally->FindOrAdd(&type);
    // The type's total grows only together with the tally row, and so only while recording is on.
    if (row >= 0) {
        tally->AddCount(row, CCorpsList::kNotMoved, n);
        type.m_nTotalProduction += n;
    }
    return true;
}

// --- the pattern

void CTankProduction::FormatRegisterQuestion(CString& text) const {
    text.Empty();
    CString line;
    for (int i = 0; i < CCorpsProductHistory::kMaxEntries; ++i) {
        const CCorps* type = m_record.GetType(i);
        // Entries are filled from the front; the first empty one ends the list.
        if (!type) break;
        const int count = m_record.GetCount(i);
        if (count == CCorpsProductHistory::kAsManyAsPossible)
            line.Format("%-12s  最大\n", static_cast<const char*>(type->m_strShortName));
        else
            line.Format("%-12s %3d両\n", static_cast<const char*>(type->m_strShortName), count);
        text += line;
    }
    text += "このパターンを登録しますか？";
}

// Replaces the former pattern with this phase's record.
void CTankProduction::RegisterPattern() { m_game.pattern.Copy(m_record); }

int CTankProduction::GetPatternEntryCount() const {
    int n = 0;
    while (n < CCorpsProductHistory::kMaxEntries && m_game.pattern.GetType(n))
        ++n;
    return n;
}

void CTankProduction::FormatPatternLine(int i, CString& text) const {
    text.Empty();
    if (i < 0 || i >= GetPatternEntryCount()) return;
    const CCorps* type = m_game.pattern.GetType(i);
    const int count = m_game.pattern.GetCount(i);
    if (count == CCorpsProductHistory::kAsManyAsPossible)
        text.Format("%-12s 最大", static_cast<const char*>(type->m_strShortName));
    else
        text.Format("%-12s%3d両", static_cast<const char*>(type->m_strShortName), count);
}

int CTankProduction::ApplyPattern() {
    int total = 0;
    const int entries = GetPatternEntryCount();
    for (int i = 0; i < entries; ++i) {
        CCorps* type = m_game.pattern.GetType(i);
        if (!type || type->m_nNationality != kCorpsNationJapan) continue;
        // Worked out anew for each entry, because earlier entries have already used man-hours,
        // iron and room.
        int n = GetMaximum(*type);
        const int count = m_game.pattern.GetCount(i);
        if (count != CCorpsProductHistory::kAsManyAsPossible) n = std::min(n, count);
        // Marks are not consulted; a type without a garrison slot makes Produce return false and
        // adds nothing. Unlike Order, this leaves m_record unchanged.
        if (n > 0 && Produce(*type, n)) total += n;
    }
    if (total > 0) {
        m_bProduced = true;
        UpdateMarks();
        UpdateExtensionState();
    }
    return total;
}

// --- the extension

int CTankProduction::UpdateExtensionState() {
    const CBase& factory = m_game.factory;
    int code = 0;
    if (!IsExtensionPeriod(m_game.header.m_nTurn))
        code = TankRefusal::kWrongPeriod;
    else if (factory.m_nPublicOrder < kMinCivicLevelToExtend)
        code = TankRefusal::kLowCivicLevel;
    else if (factory.GetStock(kIron, CBase::kNotMoved) < factory.GetExtensionIron())
        code = TankRefusal::kNoExtensionIron;
    else if (factory.m_nFactoryScale >= CBase::kMaxFactoryScale)
        code = TankRefusal::kFullScale;
    else if (m_bProduced)
        code = TankRefusal::kAlreadyProduced;
    m_nExtensionRefusal = code;
    // Nothing sets the flag back to true, so a later code of 0 does not reopen the extension.
    if (code != 0) m_bExtensionOpen = false;
    return code;
}

bool CTankProduction::ExtendFactory() {
    if (!m_bExtensionOpen || m_nExtensionRefusal != 0) return false;
    CBase& factory = m_game.factory;
    factory.AddFactoryScale(factory.GetExtensionStep());
    factory.AddStock(kIron, CBase::kNotMoved, -factory.GetExtensionIron());
    // Replaces the man-hours instead of adding to them; this refunds nothing, as a phase that has
    // produced is refused the extension.
    m_nManHours = GetCapacity() / kManHourDivisor;
    m_bExtensionOpen = false;
    return true;
}

void CTankProduction::EndPhase() {
    // A phase without recorded production may have no open entry to close.
    if (m_game.history.GetOpenEntry()) m_game.history.CloseEntry();
}
