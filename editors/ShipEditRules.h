#pragma once
// The ship editor's form without a window: the ids of form 139, the names its fixed lists show
// (item = code), the items of a cargo slot's kind combo (the seven materials, then every
// land-weapon type, then "なし") and of an aircraft slot's type combo (every type, then "なし")
// and what an item stores, the class chosen in the class combo with the load lists it gives, the
// forces' totals counted again after a change of what a ship is or carries, the ship shown after a
// deletion, and the load ranges of the fields a saved game checks.
#include <array>
#include <span>

#include "editors/EditorValueRange.h"
#include "model/AirList.h"
#include "model/CarryList.h"
#include "model/Ship.h"
#include "platform/String.h"
#include "platform/Types.h"

class CAirArray;
class CCorpsArray;
class CTamrelDoc;

class CShipEditRules {
public:
    static constexpr UINT kIdEdit = 1149;
    static constexpr UINT kIdSpin = 1150;
    static constexpr UINT kSelector = 1006;
    static constexpr UINT kLocation = 1176;
    static constexpr UINT kAllegiance = 1375;
    static constexpr UINT kState = 1154;
    static constexpr UINT kDockNumber = 1007;
    static constexpr UINT kNameId = 1155;
    static constexpr UINT kShownName = 1156;
    static constexpr UINT kOwnName = 1190;
    static constexpr UINT kClass = 1157;
    static constexpr UINT kLowerSteps = 1161;
    static constexpr UINT kUpperSteps = 1162;
    static constexpr UINT kFuel = 1163;
    static constexpr std::array<UINT, CShip::kSlotCount> kWeaponUses = {1164, 1165, 1166, 1167};
    // The five aircraft rows: type, count not moved, count moved.
    static constexpr int kAirRows = 5;
    static constexpr std::array<UINT, kAirRows> kAirType = {1169, 1175, 1179, 1182, 1187};
    static constexpr std::array<UINT, kAirRows> kAirNotMoved = {1170, 1177, 1180, 1183, 1196};
    static constexpr std::array<UINT, kAirRows> kAirMoved = {1171, 1178, 1181, 1184, 1197};
    static constexpr UINT kAirSlots = 1011;
    // The four cargo rows: kind, first amount, second amount.
    static constexpr int kCargoRows = 4;
    static constexpr std::array<UINT, kCargoRows> kCargoKind = {1185, 1188, 1191, 1194};
    static constexpr std::array<UINT, kCargoRows> kCargoFirst = {1186, 1189, 1192, 1195};
    static constexpr std::array<UINT, kCargoRows> kCargoSecond = {1198, 1199, 1200, 1201};
    static constexpr UINT kCargoKinds = 1014;
    static constexpr UINT kRefitYear = 1210;
    static constexpr UINT kRefitMonth = 1211;
    static constexpr UINT kRefitPeriod = 1212;
    static constexpr UINT kDockWork = 1285;
    static constexpr UINT kEmergencyWork = 1288;
    static constexpr UINT kWorkStopped = 1287;
    static constexpr UINT kRepairShip = 1008;
    static constexpr UINT kUp = 1202;
    static constexpr UINT kDown = 1203;
    static constexpr UINT kAppend = 1204;
    static constexpr UINT kDelete = 1205;
    static constexpr UINT kPickName = 1158;
    static constexpr UINT kUseOwnName = 1193;
    static constexpr UINT kFill = 1206;
    static constexpr UINT kClear = 1207;
    static constexpr UINT kOpenAir = 1009;
    static constexpr UINT kCloseAir = 1010;
    static constexpr UINT kOpenCargo = 1012;
    static constexpr UINT kCloseCargo = 1013;

    // Items 0-6 of a cargo kind combo are the material codes; land-weapon type k is item 7 + k.
    static constexpr int kFirstTypeItem = 7;
    static constexpr const char* kNone = "なし";
    // Bytes an own name may take (a double-byte character counts two).
    static constexpr int kMaxOwnNameBytes = 12;
    // The load lists 開く makes.
    static constexpr int kOpenedListSlots = 8;

    // What a saved game loads of a ship and its lists.
    static constexpr EditorValueRange kStepsRange{0, CShip::kMaxLoadedSteps};
    static constexpr EditorValueRange kFuelRange{-CShip::kMaxLoadedFuel, CShip::kMaxLoadedFuel};
    static constexpr EditorValueRange kAirCountRange{-CAirList::kMaxLoadedCount, CAirList::kMaxLoadedCount};
    static constexpr EditorValueRange kAirSlotsRange{0, CAirList::kMaxSlots};
    static constexpr EditorValueRange kCargoAmountRange{-CCarryList::kMaxLoadedAmount, CCarryList::kMaxLoadedAmount};
    static constexpr EditorValueRange kCargoKindsRange{0, CCarryList::kMaxSlots};

    // State codes 0-20, allegiance codes 0-2 and dock work codes 0-8, each item its code.
    static std::span<const char* const> StateNames();
    static std::span<const char* const> AllegianceNames();
    static std::span<const char* const> DockWorkNames();

    // A slot holding a type shows its item, else a material shows its code, else "なし" (the last
    // item, 7 + type count).
    static int GetCargoKindItem(const CCarryList& cargo, int slot, const CCorpsArray& types);
    // A material item clears the slot's type, a type item sets the material to none, "なし" (or any
    // item past the types) clears both; the amounts stay.
    static void SetCargoKindItem(CCarryList& cargo, int slot, int item, const CCorpsArray& types);

    // The slot's type index, or "なし" (the type count) for an empty slot.
    static int GetAirTypeItem(const CAirList& aircraft, int slot, const CAirArray& types);
    // "なし" empties the slot; the counts stay.
    static void SetAirTypeItem(CAirList& aircraft, int slot, int item, const CAirArray& types);

    // The class of the item, with new empty load lists of its sizes, and the forces counted again.
    // "なし" (or any item past the classes) changes nothing: a ship keeps a class, which most of
    // what the game asks of a ship needs. True when the class was set.
    static bool ChooseClass(CTamrelDoc& doc, CShip& ship, int item);

    // A new class gives the ship new empty load lists with its class's numbers of aircraft types
    // and cargo kinds, and takes away a list whose number is 0. Without a class: nothing.
    static void ApplyClassLoadLists(CShip& ship);

    // A ship's class, aircraft or cargo changed: the steps, ship types, carried aircraft, cargo,
    // speeds and ranges of every fleet and submarine force are counted again from their ships.
    static void RecountForceTotals(CTamrelDoc& doc);

    // The shown ship after a deletion: the same index, or the new last one when it lay beyond.
    static int GetIndexAfterDelete(int index, int shipsLeft);
};
