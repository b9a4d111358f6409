/*
 * Keeps the land-unit stock in step with stacks and cargo, and answers questions about its kinds
 * and vehicles. FindType matches by pointer but FindKind by m_nKind, so two types of one kind can
 * have separate entries. The stack and the cargo are only read here; emptying them is left to the
 * caller.
 */
#include "model/CountryCorps.h"

#include "core/DebugTrace.h"
#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "platform/String.h"

IMPLEMENT_SERIAL(CCountryCorps, CObject, 1)

namespace {
constexpr int kNoLimitTurn = 10000;
constexpr int kTraceNameWidth = 9;
} // namespace

int CCountryCorps::FindKind(int kind) const {
    for (int i = 0; i < GetSize(); ++i)
        if (m_types[static_cast<size_t>(i)] && m_types[static_cast<size_t>(i)]->m_nKind == kind) return i;
    return -1;
}

// A type without an entry gives -1 from FindType, and SubCount drops it. Nothing here compares the
// stack with the stock, so a count may go below 0.
void CCountryCorps::SubtractList(const CCorpsList& stack) {
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        const CCorps* type = stack.GetCorps(slot);
        if (!type) continue;
        SubCount(FindType(type), stack.GetCount(slot, CCorpsList::kNotMoved));
    }
}

int CCountryCorps::AddCargo(const CCarryList& cargo) {
    int added = 0;
    for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot) {
        CCorps* type = cargo.GetCorps(slot);
        if (!type) continue;
        const int n = cargo.GetAmount(slot, CCarryList::kNotMoved);
        // The entry is made before the amount is tested, so a slot with 0 units still adds its
        // type to the stock.
        AddCount(FindOrAddType(type), n);
        if (n != 0) added = 1;
    }
    return added;
}

int CCountryCorps::GetVehicleTotal() const {
    int total = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (m_types[static_cast<size_t>(i)] && m_types[static_cast<size_t>(i)]->IsVehicle()) total += GetCount(i);
    return total;
}

// Both bounds are strict: for vehicles with completion turns 5, 9 and 9, null gives index 1, the
// first 9, and passing that type gives index 0.
int CCountryCorps::FindPrevVehicleByCompletion(const CCorps* type) const {
    const int limit = type ? type->m_nCompletionTurn : kNoLimitTurn;
    int best = -1;
    int bestTurn = -1;
    for (int i = 0; i < GetSize(); ++i) {
        const CCorps* t = m_types[static_cast<size_t>(i)];
        if (!t || !t->IsVehicle()) continue;
        if (t->m_nCompletionTurn < limit && t->m_nCompletionTurn > bestTurn) {
            best = i;
            bestTurn = t->m_nCompletionTurn;
        }
    }
    return best;
}

void CCountryCorps::TraceStock(int channel, int indent) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CCorps* t = m_types[static_cast<size_t>(i)];
        CString line;
        line.Format("%*s%-*s %3d", indent, "", kTraceNameWidth, t ? static_cast<const char*>(t->m_strShortName) : "",
                    GetCount(i));
        DebugTrace(channel, line);
    }
}
