/*
 * Runs one aircraft production step for a plant on an allowance of man-hours set at construction.
 * FillTypeList picks the types and marks each with a refusal code or 0. Produce and ApplyPattern
 * both work out how many fit and hand the number to ProduceType, which books the aircraft,
 * man-hours, metals and history together. After either has built something, the extension is
 * refused for the rest of the step, since both set m_bProduced before calling
 * UpdateExtensionState. The plant, types, header, history and saved pattern are references, so
 * changes land directly in the caller's objects. EndPhase belongs last, because it closes the
 * history entry that production left open.
 */
#include "industry/AirProductSession.h"

#include <algorithm>
#include <iterator>

#include "industry/ProductionCapacity.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"

namespace {

// The position of a name is its category: navy items count from category 0, army items from
// kFirstArmyCategory. Reordering or inserting a name shifts what the filter selects.
constexpr const char* kNavyFilterNames[] = {"艦上戦闘機", "陸上戦闘機", "双発戦闘機", "水上機",
                                            "偵察機",     "重爆撃機",   "艦上爆撃機"};
constexpr const char* kArmyFilterNames[] = {"戦闘機", "双発戦闘機", "軽爆撃機", "重爆撃機", "偵察機"};
// Equals the number of navy names, so navy categories run 0 to 6 and army categories 7 to 11.
constexpr int kFirstArmyCategory = 7;

// How many of n units at cost each fit into have; a free cost does not limit.
int LimitByCost(int n, int have, int cost) { return cost > 0 ? std::min(n, have / cost) : n; }

} // namespace

CAirProductSession::CAirProductSession(CBase& plant, CAirArray& types, CSinarioHeader& header,
                                       CHistoryArray& history, CAirProductHistory& savedPattern, int army)
    : m_plant(plant), m_types(types), m_header(header), m_history(history), m_saved(savedPattern),
      m_nArmy(army ? 1 : 0) {
    // Integer division drops the remainder: a capacity of 503 gives 100 man-hours. From here the
    // figure is only counted down, and it is not recalculated until ExtendFactory does so.
    m_nManHoursLeft = GetCapacity() / kManHoursDivisor;
    UpdateExtensionState();
}

int CAirProductSession::GetCapacity() const { return FactoryCapacity(m_plant); }

int CAirProductSession::GetIron() const {
    return std::max(0, m_plant.GetStock(kMaterialIron, CBase::kNotMoved));
}

int CAirProductSession::GetAluminium() const {
    return std::max(0, m_plant.GetStock(kMaterialAluminium, CBase::kNotMoved));
}

int CAirProductSession::GetCurrentPeriod() const {
    // Derived from the turn number on each call, so nothing here has to be refreshed when the turn
    // changes.
    CTurnDate date{};
    TurnToDate(m_header.m_nTurn, date);
    return date.m_nPeriod;
}

// ---- the type list

const char* const* CAirProductSession::GetFilterNames(int army, int& count) {
    // The count comes back through the reference, and FillTypeList uses it as the number of
    // categories to walk.
    if (army) {
        count = static_cast<int>(std::size(kArmyFilterNames));
        return kArmyFilterNames;
    }
    count = static_cast<int>(std::size(kNavyFilterNames));
    return kNavyFilterNames;
}

// Item 1 is category 0 for the navy and 1 + 7 - 1 = 7 for the army. A negative item, such as a
// list box without a selection, counts as item 0.
int CAirProductSession::CategoryOfFilterItem(int item) const {
    if (item <= 0) return kAllCategories;
    return m_nArmy ? item + kFirstArmyCategory - 1 : item - 1;
}

void CAirProductSession::FillTypeList(int category) {
    m_nFilter = category;
    m_listed.RemoveAll();
    if (category == kAllCategories) {
        // Collecting one category after another into the same list gives the order of the filter;
        // for the army that is 7 to 11.
        const int first = m_nArmy ? kFirstArmyCategory : 0;
        int count = 0;
        GetFilterNames(m_nArmy, count);
        for (int c = first; c < first + count; ++c)
            m_types.CollectByCategory(c, &m_listed);
    } else {
        m_types.CollectByCategory(category, &m_listed);
    }
    // The values of the list serve as the marks, so they are cleared before UpdateTypeMarks sets
    // them for this plant.
    m_listed.SetAllValues(0);
    UpdateTypeMarks();
}

CAir* CAirProductSession::GetListed(int i) const { return i >= 0 && i < m_listed.GetSize() ? m_listed.GetAtOrNull(i) : nullptr; }

bool CAirProductSession::UpdateTypeMarks() {
    bool changed = false;
    for (int i = 0; i < m_listed.GetSize(); ++i)
        if (m_listed.SetValueAt(i, MarkOf(*m_listed.GetAtOrNull(i)))) changed = true;
    return changed;
}

// Tells whether the plant could take one more of the type, looking at slots and counts only;
// man-hours and metals are left to GetMaximum.
int CAirProductSession::MarkOf(const CAir& type) const {
    const CAirList& units = m_plant.m_AirList;
    const int slot = units.FindSlotOrEmpty(&type);
    if (slot < 0) return kRefuseTooManyTypes;
    // The slot found may be an empty one, so its count matters only when it already holds this
    // type. Only the moved count is tested, because new aircraft are added there.
    if (units.GetAir(slot) == &type && units.GetCount(slot, CAirList::kMoved) >= kCountLimit) return kRefuseCountLimit;
    return 0;
}

// ---- producing

int CAirProductSession::RoomFor(const CAir& type, bool bothHalves) const {
    // A type without a slot has the full 999 to itself. With 400 unmoved and 300 moved, the room
    // is 699 for the moved count alone and 299 for both halves; a count already above the limit
    // gives 0 instead of a negative room.
    const CAirList& units = m_plant.m_AirList;
    const int slot = units.FindSlot(&type);
    if (slot < 0) return kCountLimit;
    const int held = bothHalves ? units.GetCount(slot, CAirList::kNotMoved) + units.GetCount(slot, CAirList::kMoved)
                                : units.GetCount(slot, CAirList::kMoved);
    return std::max(0, kCountLimit - held);
}

// Takes the smallest of four limits. With 100 man-hours left and 7 per aircraft, 14 fit; 30 iron
// at 4 each cuts that to 7, and aluminium and room can cut it further. The first test also keeps
// the division from meeting a zero.
int CAirProductSession::GetMaximum(const CAir& type) const {
    if (type.m_nManHours <= 0) return 0;
    int n = std::max(0, m_nManHoursLeft) / type.m_nManHours;
    n = LimitByCost(n, GetIron(), type.m_nIron);
    n = LimitByCost(n, GetAluminium(), type.m_nAluminium);
    return std::min(n, RoomFor(type, false));
}

int CAirProductSession::Produce(CAir* type, int count) {
    if (!type || MarkOf(*type) != 0) return 0;
    const int maximum = GetMaximum(*type);
    // kMaximum is a marker, not a quantity, so it is tested before clamping. Other requests are
    // cut to the range 0 to maximum.
    const int n = count == kMaximum ? maximum : std::clamp(count, 0, maximum);
    if (n <= 0) return 0;
    ProduceType(type, n);
    // The marker is stored instead of the number built, so a pattern registered from this step
    // means as many as fit on the day it is applied.
    m_working.Add(type, count == kMaximum ? kMaximum : n);
    m_bProduced = true;
    m_bCanRegister = true;
    // Production can fill a slot or use up the last free one, which changes the marks of other
    // listed types as well.
    UpdateTypeMarks();
    UpdateExtensionState();
    return n;
}

// Does not check n against man-hours, metals or the count limit: callers must have cut it already,
// as Produce and ApplyPattern do. The slot is claimed first, so with no slot nothing is charged.
void CAirProductSession::ProduceType(CAir* type, int n) {
    if (!type || n <= 0) return;
    CAirList& units = m_plant.m_AirList;
    const int slot = units.FindOrAddSlot(type);
    if (slot < 0) return;
    units.AddCount(slot, CAirList::kMoved, n);
    m_nManHoursLeft -= n * type->m_nManHours;
    m_plant.AddStock(kMaterialIron, CBase::kNotMoved, -(n * type->m_nIron));
    m_plant.AddStock(kMaterialAluminium, CBase::kNotMoved, -(n * type->m_nAluminium));
    if (m_header.m_bProductionRecording) RecordHistory(type, n);
}

void CAirProductSession::RecordHistory(CAir* type, int n) {
    // An entry that is still open is reused, so several productions in a step add up in one entry
    // until EndPhase closes it.
    CHistory* entry = m_history.GetOpenEntry();
    if (!entry)
        entry = m_history.AddEntry(m_nArmy ? CHistory::kArmyAircraftProduction : CHistory::kNavyAircraftProduction,
                                   nullptr);
    if (!entry) return;
    CAirList* tally = entry->GetAircraftList();
    // When the tally has no slot for the type, the method leaves before the type's running total
    // is raised, so the two stay in step.
    if (tally->FindSlotOrEmpty(type) < 0) return;
    tally->AddCount(tally->FindOrAddSlot(type), CAirList::kNotMoved, n);
    type->m_nTotalProduced += n;
}

// ---- the patterns

CString CAirProductSession::GetRegisterQuestion() const {
    CString text;
    for (int i = 0; i < m_working.GetEntryCount(); ++i) {
        CString line;
        const int count = m_working.GetCount(i);
        if (count == kMaximum)
            line.Format("%-12s  最大\n", m_working.GetType(i)->m_strShortName.GetString());
        else
            line.Format("%-12s %3d機\n", m_working.GetType(i)->m_strShortName.GetString(), count);
        text += line;
    }
    text += "このパターンを登録しますか？";
    return text;
}

// Writes into the caller's pattern object, which ApplyPattern, CanApply and GetPatternLines then
// read.
void CAirProductSession::RegisterPattern() { m_saved.CopyFrom(m_working); }

std::array<CString, CAirProductSession::kRows> CAirProductSession::GetPatternLines() const {
    std::array<CString, kRows> lines;
    // Entries beyond the ninth are not shown, though ApplyPattern still works through them.
    const std::size_t shown = static_cast<std::size_t>(std::clamp(m_saved.GetEntryCount(), 0, kRows));
    for (std::size_t row = 0; row < shown; ++row) {
        const int i = static_cast<int>(row);
        const int count = m_saved.GetCount(i);
        if (count == kMaximum)
            lines[row].Format("%-12s 最大", m_saved.GetType(i)->m_strShortName.GetString());
        else
            lines[row].Format("%-12s%3d機", m_saved.GetType(i)->m_strShortName.GetString(), count);
    }
    return lines;
}

// Entries are served in their stored order, and each uses up man-hours and metals before the next
// is measured. With 100 man-hours left, a first entry of kMaximum at 10 each can take them all and
// leave the second with none. The working pattern and m_bCanRegister stay as they were.
int CAirProductSession::ApplyPattern() {
    int built = 0;
    for (int i = 0; i < m_saved.GetEntryCount(); ++i) {
        CAir* type = m_saved.GetType(i);
        // A type of the Allies never comes out of a Japanese plant.
        if (!type || type->m_nNationality > kAirNationArmy || type->m_nManHours <= 0) continue;
        int n = std::max(0, m_nManHoursLeft) / type->m_nManHours;
        n = LimitByCost(n, GetIron(), type->m_nIron);
        n = LimitByCost(n, GetAluminium(), type->m_nAluminium);
        if (m_saved.GetCount(i) != kMaximum) n = std::min(n, m_saved.GetCount(i));
        // Unlike GetMaximum, this counts both halves of the slot against the limit.
        n = std::min(n, RoomFor(*type, true));
        // Claiming the slot here means ProduceType will find it, so built counts only aircraft
        // that were really added.
        if (n <= 0 || m_plant.m_AirList.FindOrAddSlot(type) < 0) continue;
        ProduceType(type, n);
        built += n;
    }
    if (built > 0) {
        m_bProduced = true;
        UpdateTypeMarks();
        UpdateExtensionState();
    }
    return built;
}

// ---- the extension

int CAirProductSession::UpdateExtensionState() {
    // The first condition that fails gives the code, so the order decides which reason is shown:
    // after a production in period 3 the answer is the period, not the production.
    const int period = GetCurrentPeriod();
    int code = 0;
    if (std::find(std::begin(kExtensionPeriods), std::end(kExtensionPeriods), period) == std::end(kExtensionPeriods))
        code = kRefuseExtensionPeriod;
    else if (m_plant.m_nPublicOrder < kExtensionCivicLevel)
        code = kRefuseExtensionCivicLevel;
    else if (m_plant.GetStock(kMaterialIron, CBase::kNotMoved) < m_plant.GetExtensionIron())
        code = kRefuseExtensionIron;
    else if (m_plant.m_nFactoryScale >= CBase::kMaxFactoryScale)
        code = kRefuseExtensionScale;
    else if (m_bProduced)
        code = kRefuseExtensionProduced;
    m_nExtensionRefusal = code;
    // The flag is cleared here and never set again, so a later code of 0 does not bring the
    // extension back within the step.
    if (code != 0) m_bExtensionEnabled = false;
    return code;
}

// Tests no condition itself, so the caller must consult the extension's state first. The man-hours
// are set afresh from the larger capacity.
CString CAirProductSession::ExtendFactory() {
    m_plant.AddFactoryScale(m_plant.GetExtensionStep());
    m_plant.AddStock(kMaterialIron, CBase::kNotMoved, -m_plant.GetExtensionIron());
    m_nManHoursLeft = GetCapacity() / kManHoursDivisor;
    m_bExtensionEnabled = false;
    CString text;
    text.Format("工場生産力%dに向上\n増築を行ったので生産フェイズを終了します", m_plant.m_nFactoryScale);
    return text;
}

void CAirProductSession::EndPhase() {
    // May be called when nothing was recorded; there is then no entry to close.
    if (m_history.GetOpenEntry()) m_history.CloseEntry();
}

// ---- texts

std::array<CAirProductSession::Row, CAirProductSession::kRows> CAirProductSession::GetRows() const {
    std::array<Row, kRows> rows;
    const CAirList& units = m_plant.m_AirList;
    for (int i = 0; i < kRows; ++i) {
        // Row and slot numbers stay equal: an empty slot leaves its row blank instead of moving
        // the later ones up.
        CAir* type = units.GetAir(i);
        if (!type) continue;
        Row& row = rows[i];
        row.m_pType = type;
        row.m_strName = type->m_strShortName;
        type->GetTypeName(row.m_strKind);
        units.FormatCount(i, CAirList::kNotMoved, row.m_strNotMoved);
        units.FormatCount(i, CAirList::kMoved, row.m_strMoved);
    }
    return rows;
}

CString CAirProductSession::GetAirfieldLine() const {
    const CAirList& units = m_plant.m_AirList;
    CString text;
    text.Format("%5d/%5d/%3d", units.GetTotal(CAirList::kBoth), units.CountAirfieldAircraft(), m_plant.GetAirfield());
    return text;
}
