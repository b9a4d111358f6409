// The master-data editors' list helpers: new types, ships and ship names appended, and deletions
// that first take the deleted element out of every holder the game has, so no pointer to a deleted
// type and no number of a deleted ship name is left behind. The windows hear of a type's deletion
// first, while the type is still whole, so that none shows or keeps it after; then the type leaves
// its holders (document/TypeForgetting.h) and the scenario editor's reference copies.
#include <memory>

#include "document/TamrelDoc.h"
#include "document/TypeForgetting.h"
#include "model/ObjectChangedNotice.h"
#include "model/ShipNameArray.h"
#include "model/ShipNameUse.h"
#include "model/SwapArrayItems.h"

namespace {

template <class Array> bool CanDeleteFrom(const Array& array, int index) {
    return array.GetSize() >= 2 && index >= 0 && index < array.GetSize();
}

// The scenario editor's reference copies stay index for index with the arrays.
template <class Array> void RemoveSnapshotAt(Array& snapshot, int index) {
    if (index < snapshot.GetSize()) snapshot.RemoveOwnedElementAt(index);
}

// Pool entry numbers held by the construction schedules.
template <class Renumber> void RenumberScheduledNames(CTamrelDoc& doc, Renumber renumber) {
    for (CUsaShipProductArray* schedule : {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule, &doc.m_UkSubmarineSchedule})
        for (int i = 0; i < schedule->GetSize(); ++i)
            if (CUsaShipProduct* entry = schedule->GetAtOrNull(i); entry && entry->m_nShipNameIndex >= 0)
                entry->m_nShipNameIndex = renumber(entry->m_nShipNameIndex);
}

} // namespace

void CTamrelDoc::AppendNewAir() { m_AirArray.Add(std::make_unique<CAir>().release()); }
void CTamrelDoc::AppendNewClass() { m_ClassArray.Add(std::make_unique<CClass>().release()); }
void CTamrelDoc::AppendNewCorps() { m_CorpsArray.Add(std::make_unique<CCorps>().release()); }
void CTamrelDoc::AppendNewShip() { m_ShipArray.Add(std::make_unique<CShip>().release()); }

bool CTamrelDoc::DeleteAir(int index) {
    if (!CanDeleteFrom(m_AirArray, index)) return false;
    if (CAir* type = m_AirArray.GetAtOrNull(index)) {
        NotifyObjectChanged(kObjectChangedTypeRemoving, type, index);
        ForgetAirType(*this, type);
    }
    RemoveSnapshotAt(m_AirSnapshot, index);
    m_AirArray.RemoveOwnedElementAt(index);
    return true;
}

bool CTamrelDoc::DeleteClass(int index) {
    if (!CanDeleteFrom(m_ClassArray, index)) return false;
    if (CClass* shipClass = m_ClassArray.GetAtOrNull(index)) {
        NotifyObjectChanged(kObjectChangedTypeRemoving, shipClass, index);
        ForgetClass(*this, shipClass);
    }
    RemoveSnapshotAt(m_ClassSnapshot, index);
    m_ClassArray.RemoveOwnedElementAt(index);
    return true;
}

bool CTamrelDoc::DeleteCorps(int index) {
    if (!CanDeleteFrom(m_CorpsArray, index)) return false;
    if (CCorps* type = m_CorpsArray.GetAtOrNull(index)) {
        NotifyObjectChanged(kObjectChangedTypeRemoving, type, index);
        ForgetCorpsType(*this, type);
    }
    RemoveSnapshotAt(m_CorpsSnapshot, index);
    m_CorpsArray.RemoveOwnedElementAt(index);
    return true;
}

bool CTamrelDoc::DeleteShip(int index) {
    CShip* ship = m_ShipArray.GetAtOrNull(index);
    if (index < 0 || index >= m_ShipArray.GetSize()) return false;
    if (!ship) {
        m_ShipArray.RemoveAt(index);
        return true;
    }
    // The windows let go of it and no ship keeps it as its repair ship.
    RemoveShip(ship);
    return true;
}

bool CTamrelDoc::SwapShipNames(int i, int j) {
    CShipNameArray& pool = GetShipNamePool();
    if (i < 0 || j < 0 || i >= pool.GetSize() || j >= pool.GetSize()) return false;
    SwapArrayItems(pool, i, j);
    SwapNameIds(m_ShipArray, i, j);
    RenumberScheduledNames(*this, [i, j](int n) { return n == i ? j : n == j ? i : n; });
    return true;
}

bool CTamrelDoc::DeleteShipName(int i) {
    CShipNameArray& pool = GetShipNamePool();
    if (i < 0 || i >= pool.GetSize()) return false;
    pool.RemoveOwnedElementAt(i);
    RemoveNameId(m_ShipArray, i);
    // A planned ship whose name went picks a free name of its class when it is built.
    RenumberScheduledNames(*this, [i](int n) { return n == i ? -1 : n > i ? n - 1 : n; });
    return true;
}
