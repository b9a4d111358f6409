#pragma once
// The document's ship classes. A class's index here is its identity in every saved reference, so
// the order never changes during play. Non-owning instances serve as result lists.
#include "model/Class.h"
#include "model/OwningArrays.h"

class CClassArray : public TypedObArrayOwner<CClass> {
    DECLARE_SERIAL(CClassArray)
public:
    CClassArray() = default;
    ~CClassArray() override = default;

    void Serialize(CArchive& ar) override;
    // The class file: every class's historical flag; surplus records append new classes that
    // carry nothing but that flag.
    void SerializePartial(CArchive& ar);

    // Every search runs in index order and returns the first match, or null.
    CClass* FindByName(const char* name) const;
    CClass* FindByDestroyerLevel(int level) const;
    CClass* FindBySubmarineLevel(int level) const;
    CClass* FindByNationAndCategory(int nationality, int roleCategory) const;
    // Among the classes that are not Japanese.
    CClass* FindByTypeAndLevel(int type, int transportLevel) const;
    CClass* FindAlliedTanker(int transportLevel) const;
    CClass* FindAlliedTransport(int transportLevel) const;
    // The class after this one in its development line.
    CClass* FindNextDevelopment(const CClass* shipClass) const;
    // The class of the line under development or prototype-complete, the lowest order first.
    CClass* FindFirstInDevelopment(int category) const;

    // Each empties the list and fills it; a null list makes a new non-owning array, which the
    // caller then owns (not the classes in it). Returns the list.
    // The other classes on the same hull: what a ship of this class may be refitted into.
    CClassArray* CollectSameHull(const CClass* shipClass, CClassArray* list) const;
    // What a Japanese yard may lay down: merchant hulls, or with mode 4 everything else; type by
    // type, so the list reads in the order of the ship-type table.
    CClassArray* CollectBuildable(int mode, CClassArray* list) const;

    // The turn event that starts the special submarine: it joins the submarine line in development,
    // ahead of every class of the line not yet started.
    void InsertSpecialSubmarine();
    // After a game is loaded: the class at index 152 names its ships from the numbered "波" names.
    void ApplyLoadFixup();

private:
    template <class Pred> CClass* FindFirst(Pred pred) const;
};
