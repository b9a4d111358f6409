/*
 * Owns the registered patrols and hands them out through a queue of borrowed pointers. The first
 * TakeNextQueued takes the snapshot, and ClearQueue must follow before another round can start.
 * Whatever deletes patrols here also updates or drops the queue.
 */
#include "air/PatrolArray.h"

#include "model/AirArray.h"

IMPLEMENT_SERIAL(CPatrolArray, CObArrayOwner, 1)

CPatrolArray::~CPatrolArray() { RunDeleteOperation(); }

// The queue goes too, since its pointers would outlive the patrols just deleted.
void CPatrolArray::RunDeleteOperation() {
    DeleteOwnedElements();
    m_pQueue.reset();
}

void CPatrolArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        SerializeElements(ar);
        return;
    }
    // Read into a list of its own, which deletes what it read if the record breaks off; only a
    // whole record replaces the patrols (and ends a running queue).
    CPatrolArray read;
    // Without this flag, patrols read before a failure would leak when the exception unwinds.
    read.m_bOwnsElements = 1;
    read.SerializeElements(ar);
    RunDeleteOperation();
    m_data.swap(read.m_data);
}

void CPatrolArray::FixupPointers(CArchive& ar, const IPointIndex& points, const CAirArray& types) {
    for (int i = 0; i < GetSize(); ++i)
        if (CPatrol* patrol = GetAtOrNull(i)) patrol->FixupPointers(ar, points, types);
}

int CPatrolArray::FindByBase(const CBase* base) const {
    for (int i = 0; i < GetSize(); ++i)
        if (const CPatrol* patrol = GetAtOrNull(i); patrol && patrol->m_pBase == base) return i;
    return -1;
}

int CPatrolArray::Contains(const CBase* base, const CAir* type) const {
    for (int i = 0; i < GetSize(); ++i)
        if (const CPatrol* patrol = GetAtOrNull(i); patrol && patrol->m_pBase == base && patrol->m_pAir == type)
            return 1;
    return 0;
}

void CPatrolArray::Add(CBase* base, CAir* type) {
    auto patrol = std::make_unique<CPatrol>();
    patrol->m_pBase = base;
    patrol->m_pAir = type;
    CObArrayOwner::Add(patrol.release());
}

void CPatrolArray::RemoveByBase(const CBase* base) {
    // Takes out the first match alone; Add allows a base several.
    const int index = FindByBase(base);
    if (index >= 0) RemoveOwnedElementAt(index);
}

void CPatrolArray::RemoveOwnedElementAt(int index) {
    if (index < 0 || index >= GetSize()) return;
    // The queue is searched by pointer, so this must come before the patrol is deleted.
    if (m_pQueue) {
        const int queued = m_pQueue->IndexOfObject(GetAt(index));
        if (queued >= 0) m_pQueue->RemoveAt(queued);
    }
    CObArrayOwner::RemoveOwnedElementAt(index);
}

CPatrol* CPatrolArray::TakeNextQueued() {
    // No queue means not started, an empty one means used up. The empty queue is kept, or the next
    // call would start over.
    if (!m_pQueue) {
        m_pQueue = std::make_unique<CPatrolArray>();
        for (int i = 0; i < GetSize(); ++i)
            m_pQueue->CObArrayOwner::Add(GetAt(i));
    }
    if (m_pQueue->GetSize() == 0) return nullptr;
    CPatrol* next = m_pQueue->GetAtOrNull(0);
    m_pQueue->RemoveAt(0);
    return next;
}

void CPatrolArray::ClearQueue() { m_pQueue.reset(); }
