#pragma once
// The ship editor's form without a window: the items of a cargo slot's kind combo (the seven
// materials, then every land-weapon type, then "なし") and what an item stores, the load lists a
// ship gets from a newly chosen class, the forces' totals counted again after a change of what a
// ship is or carries, and the ship shown after a deletion.
#include "platform/String.h"

class CCarryList;
class CCorpsArray;
class CShip;
class CTamrelDoc;

class CShipEditRules {
public:
    // Items 0-6 of a cargo kind combo are the material codes; land-weapon type k is item 7 + k.
    static constexpr int kFirstTypeItem = 7;
    static constexpr const char* kNone = "なし";
    // Bytes an own name may take (a double-byte character counts two).
    static constexpr int kMaxOwnNameBytes = 12;

    // A slot holding a type shows its item, else a material shows its code, else "なし" (the last
    // item, 7 + type count).
    static int GetCargoKindItem(const CCarryList& cargo, int slot, const CCorpsArray& types);
    // A material item clears the slot's type, a type item sets the material to none, "なし" (or any
    // item past the types) clears both; the amounts stay.
    static void SetCargoKindItem(CCarryList& cargo, int slot, int item, const CCorpsArray& types);

    // A new class gives the ship new empty load lists with its class's numbers of aircraft types
    // and cargo kinds, and takes away a list whose number is 0. Without a class: nothing.
    static void ApplyClassLoadLists(CShip& ship);

    // A ship's class, aircraft or cargo changed: the steps, ship types, carried aircraft, cargo,
    // speeds and ranges of every fleet and submarine force are counted again from their ships.
    static void RecountForceTotals(CTamrelDoc& doc);

    // The shown ship after a deletion: the same index, or the new last one when it lay beyond.
    static int GetIndexAfterDelete(int index, int shipsLeft);
};
