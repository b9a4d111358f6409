#pragma once
// The document's aircraft types. A type's index here is its identity in every saved reference, so
// the order never changes during play. Non-owning instances serve as result lists, and the
// production screens keep one mark per listed type in the value array.
#include "model/Air.h"
#include "model/OwningArrays.h"

class CAirArray : public TypedObArrayOwner<CAir, CObArrayOwnerWithValues> {
    DECLARE_SERIAL(CAirArray)
public:
    CAirArray() = default;
    ~CAirArray() override = default;

    void Serialize(CArchive& ar) override;
    // The aircraft fixed-part file: every type's mission table; surplus records append new types
    // that carry nothing but their table.
    void SerializeMissionTables(CArchive& ar);

    // Every search runs in index order and returns the first match, or null.
    CAir* FindByCategoryOrder(int category, int order) const;
    // The type one place before this one in its development line.
    CAir* FindPreviousModel(const CAir* type) const;
    // The type after the last one of the line that is finished or cancelled.
    CAir* FindNextToDevelop(int category) const;
    CAir* FindNewModel(int category) const;
    // Appends the finished types of the category; a null list makes a new non-owning array, which
    // the caller then owns (not the types in it). Returns the list.
    CAirArray* CollectByCategory(int category, CAirArray* list) const;
    CAir* FindPby() const;
    CAir* FindB36() const;
    CAir* FindSunderland() const;
    CAir* FindC47() const;
    CAir* FindByName(const char* name) const;
    CAir* FindByShortName(const char* text) const;
    // The highest grade first.
    CAir* FindBestCarrierBomber() const;
    CAir* FindBestCarrierAttacker() const;
    // alliedNation counts the Allies as 1 USA, 2 Britain, 3 the Netherlands, 4 the Soviet Union.
    CAir* FindShipSeaplane(int alliedNation) const;

    // At turn start: the Allied types due this turn come into service, the model each replaces
    // becomes old, and those the intelligence roll catches go to reportList. currentTurn and
    // contactProbability (per cent) are the scenario header's.
    void IntroduceNewModels(CObArray& reportList, int currentTurn, int contactProbability);

    // Bounds of the aircraft sheet's chart axes over every type: the smallest value, starting from
    // 100,000, and the largest, starting from 0.
    void GetAttackRangeExtent(int& minimum, int& maximum) const;
    void GetAttackMobilityExtent(int& minimum, int& maximum) const;
    void GetManHoursExtent(int& minimum, int& maximum) const;
    void GetDefenceExtent(int& minimum, int& maximum) const;
    void GetBombLoadExtent(int& minimum, int& maximum) const;
    void GetGunPowerExtent(int& minimum, int& maximum) const;

private:
    template <class Pred> CAir* FindFirst(Pred pred) const;
    template <class ValueOf> void ScanExtent(int& minimum, int& maximum, ValueOf valueOf) const;
};
