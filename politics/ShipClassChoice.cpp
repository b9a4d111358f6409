#include "politics/ShipClassChoice.h"

#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

namespace {

using Box = CShipClassChoice::Box;
constexpr int kNone = CShipClassChoice::kNoComplement;

// The boxes in the order the ships are changed: the left column top to bottom, then the right.
constexpr std::array<Box, CShipClassChoice::kBoxCount> kBoxes{{
    {14, 4, {{{15, kNone}, {16, kNone}, {26, 0}, {27, 1}}}},
    {1, 4, {{{15, kNone}, {16, kNone}, {26, 0}, {27, 1}}}},
    {2, 4, {{{15, kNone}, {16, kNone}, {26, 0}, {27, 1}}}},
    {3, 4, {{{15, kNone}, {16, kNone}, {26, 0}, {27, 1}}}},
    {15, 4, {{{17, kNone}, {18, kNone}, {28, 2}, {29, 3}}}},
    {0, 4, {{{17, kNone}, {18, kNone}, {28, 2}, {29, 3}}}},
    {4, 4, {{{3, kNone}, {4, kNone}, {5, kNone}, {54, 4}}}},
    {5, 4, {{{3, kNone}, {4, kNone}, {5, kNone}, {54, 4}}}},
    {41, 3, {{{19, kNone}, {20, kNone}, {58, 5}, {-1, kNone}}}},
    {42, 3, {{{19, kNone}, {20, kNone}, {58, 5}, {-1, kNone}}}},
    {43, 3, {{{19, kNone}, {20, kNone}, {58, 5}, {-1, kNone}}}},
    {44, 3, {{{19, kNone}, {20, kNone}, {58, 5}, {-1, kNone}}}},
    {341, 3, {{{21, kNone}, {22, kNone}, {59, 6}, {-1, kNone}}}},
    {342, 3, {{{21, kNone}, {22, kNone}, {59, 6}, {-1, kNone}}}},
    {343, 3, {{{21, kNone}, {22, kNone}, {59, 6}, {-1, kNone}}}},
    {344, 3, {{{21, kNone}, {22, kNone}, {59, 6}, {-1, kNone}}}},
}};

// 装甲空母, 空母, 軽空母 and 護衛空母.
bool IsCarrierType(int shipType) { return shipType >= 0 && shipType <= kShipTypeEscortCarrier; }
constexpr int kShipTypeAviationBattleship = 6;

// Ready aircraft of one type into the next free slot; a type the array lacks is passed over.
void AddReady(CAirList& list, const CAirArray& airTypes, int typeIndex, int count) {
    CAir* type = airTypes.GetAtOrNull(typeIndex);
    if (!type) return;
    const int slot = list.FindOrAddSlot(type);
    if (slot >= 0) list.AddCount(slot, CAirList::kNotMoved, count);
}

} // namespace

const std::array<Box, CShipClassChoice::kBoxCount>& CShipClassChoice::Boxes() { return kBoxes; }

CClass* CShipClassChoice::ItemClass(const CClassArray& classes, int box, int item) {
    if (box < 0 || box >= kBoxCount || item < 0 || item >= kBoxes[box].itemCount) return nullptr;
    return classes.GetAtOrNull(kBoxes[box].items[item].classIndex);
}

void CShipClassChoice::Apply(CShipArray& ships, const CClassArray& classes, const CAirArray& airTypes,
                             const std::array<int, kBoxCount>& choices) {
    for (int box = 0; box < kBoxCount; ++box) {
        const Box& row = kBoxes[box];
        int item = choices[box];
        if (item < 0 || item >= row.itemCount) item = 0;
        CShip* ship = ships.GetAtOrNull(row.ship);
        CClass* shipClass = ItemClass(classes, box, item);
        if (!ship || !shipClass) continue;
        ApplyClass(*ship, *shipClass, row.items[item].complement, airTypes);
    }
}

void CShipClassChoice::ApplyClass(CShip& ship, CClass& shipClass, int complement, const CAirArray& airTypes) {
    ship.m_pClass = &shipClass;
    ship.InitFromClass();
    const int slots = shipClass.m_nMaxAircraftTypes;
    if (IsCarrierType(shipClass.m_nType)) {
        // Without a complement the carrier keeps the empty list its class gave it.
        if (complement < 0 || complement >= kComplementCount) return;
        ship.CreateAirList(slots);
        for (size_t k = 0; k < kComplementTypes.size(); ++k)
            AddReady(*ship.m_pAirList, airTypes, kComplementTypes[k], kComplements[complement][k]);
        return;
    }
    if (slots > 0) {
        ship.CreateAirList(slots);
        const int type = shipClass.m_nType == kShipTypeAviationBattleship ? kBattleshipAircraftType : kFloatplaneType;
        AddReady(*ship.m_pAirList, airTypes, type, shipClass.m_nMaxAircraft);
    } else {
        ship.DeleteAirList();
    }
}
