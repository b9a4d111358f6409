#pragma once
// The class choice of scenario 7: sixteen fixed ships, each completed as one of two to four
// classes the player picks at the start of the game. A choice may come with an aircraft
// complement for the carrier it makes. Ships, classes and aircraft types are named by their
// index in the document's arrays; an index the arrays do not reach is passed over, so other data
// than the scenario's leaves the rest of the choice working.
#include <array>

class CAirArray;
class CClass;
class CClassArray;
class CShip;
class CShipArray;

class CShipClassChoice {
public:
    static constexpr int kBoxCount = 16;
    static constexpr int kMaxItems = 4;
    static constexpr int kNoComplement = -1;
    // The three aircraft types of every complement, by index in the aircraft array.
    static constexpr std::array<int, 3> kComplementTypes{1, 52, 51};
    // The counts of those types, by complement.
    static constexpr int kComplementCount = 7;
    static constexpr std::array<std::array<int, 3>, kComplementCount> kComplements{{
        {21, 18, 27},
        {24, 24, 27},
        {21, 27, 27},
        {27, 27, 30},
        {18, 18, 24},
        {30, 30, 30},
        {36, 36, 36},
    }};
    // A carrying class that is no carrier gets its aircraft as one slot of one type: the
    // aviation battleship its dive bombers, any other its floatplanes.
    static constexpr int kBattleshipAircraftType = 27;
    static constexpr int kFloatplaneType = 25;

    struct Item {
        int classIndex;
        int complement; // kNoComplement: none
    };
    struct Box {
        int ship;
        int itemCount;
        std::array<Item, kMaxItems> items;
    };
    static const std::array<Box, kBoxCount>& Boxes();

    // The class of the box's item; null when the item or the class does not exist.
    static CClass* ItemClass(const CClassArray& classes, int box, int item);

    // Every box in order: its ship takes the class of the chosen item (a choice out of range
    // counts as item 0) and the aircraft that go with it.
    static void Apply(CShipArray& ships, const CClassArray& classes, const CAirArray& airTypes,
                      const std::array<int, kBoxCount>& choices);
    // One ship: its class, the strengths the class gives and its carried aircraft.
    static void ApplyClass(CShip& ship, CClass& shipClass, int complement, const CAirArray& airTypes);
};
