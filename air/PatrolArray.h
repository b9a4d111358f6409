#pragma once
// The regular patrols of the game in the order they were registered, and the work queue that a
// patrol phase end takes them from: a snapshot, so each order flies at most once per phase end.
#include <memory>

#include "air/Patrol.h"
#include "model/OwningArrays.h"

class CPatrolArray : public TypedObArrayOwner<CPatrol> {
    DECLARE_SERIAL(CPatrolArray)
public:
    CPatrolArray() = default;
    ~CPatrolArray() override;

    // A record that breaks off throws CArchiveException and leaves the patrols and a running work
    // queue as they were.
    void Serialize(CArchive& ar) override;
    void FixupPointers(CArchive& ar, const IPointIndex& points, const CAirArray& types);

    // -1 when the base has no patrol.
    int FindByBase(const CBase* base) const;
    int Contains(const CBase* base, const CAir* type) const;
    // Appends without looking for a patrol the base already has.
    void Add(CBase* base, CAir* type);
    void RemoveByBase(const CBase* base);
    // Also takes the patrol out of a running work queue, so the queue never hands out a deleted one.
    void RemoveOwnedElementAt(int index) override;

    // The next patrol of this phase end; null once the snapshot is used up, until ClearQueue.
    CPatrol* TakeNextQueued();
    void ClearQueue();
    bool HasQueue() const { return m_pQueue != nullptr; }

protected:
    void RunDeleteOperation() override;

private:
    std::unique_ptr<CPatrolArray> m_pQueue; // same patrols, not owned
};
