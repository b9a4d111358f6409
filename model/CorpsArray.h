#pragma once
// The document's land-weapon types. A type's index here is its identity in every saved reference,
// so the order never changes during play. The production screens keep one mark per type in the
// value array.
#include "model/Corps.h"
#include "model/OwningArrays.h"

class CCorpsArray : public TypedObArrayOwner<CCorps, CObArrayOwnerWithValues> {
    DECLARE_SERIAL(CCorpsArray)
public:
    CCorpsArray() = default;
    ~CCorpsArray() override = default;

    void Serialize(CArchive& ar) override;
    // The land-weapon file: every type's development record; surplus records append new types
    // that carry nothing but a status and a picture.
    void SerializeDevelopment(CArchive& ar);

    // Every search runs in array order and returns the first match, or null.
    CCorps* FindByKind(int kind) const;
    // The new model of the category.
    CCorps* FindDevelopedByCategory(int category) const;
    // The type under development or prototype-complete in the category.
    CCorps* FindInDevelopmentByCategory(int category) const;
    // The type after this one in its development line.
    CCorps* FindNextDevelopment(const CCorps* type) const;
    // Appends the finished Japanese types of the category, or of every category for -1.
    void CollectFinishedJapanese(int category, CObArray& out) const;
    // The secret-weapon event waits for the type at index 13 to be finished.
    bool IsType13Finished() const;
    // The scenario event that hands the secret types over: each becomes a finished type of the
    // "その他" line.
    void ReleaseSecretTypes();
    // At turn start: the foreign types due by this turn come into service, the model each
    // replaces becomes old, and those the intelligence roll catches go to out. currentTurn and
    // contactProbability (per cent) are the scenario header's.
    void UpdateForeignDevelopment(CObArray& out, int currentTurn, int contactProbability);

    // Entry i of the value array (0 outside it).
    int GetTypeValue(int i) const { return GetValueAt(i); }
    // Stores entry i when it lies within the last SetAllValues; returns i.
    int SetTypeValue(int i, int value);

    // The seven infantry kinds of the predecessor's data, in place of whatever the array held.
    // The array must own its elements, as the document's does: the new types belong to it.
    void CreateDefaultKinds();

private:
    template <class Pred> CCorps* FindFirst(Pred pred) const;
};
