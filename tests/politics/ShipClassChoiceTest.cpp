// The class choice of scenario 7 on a world shaped like the scenario's (345 ships, 60 classes, 53
// aircraft types): which class each box gives its ship, the aircraft complements the carriers get,
// the floatplanes of other carrying classes, and data that falls short of the table.
#include "politics/ShipClassChoice.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kCarrier = 1;            // 空母
constexpr int kLightCarrier = 2;       // 軽空母
constexpr int kBattleship = 4;         // 戦艦
constexpr int kBattlecruiser = 5;      // 巡洋戦艦
constexpr int kAviationBattleship = 6; // 航空戦艦

struct ClassSpec {
    int index;
    int type;
    int typeSlots;
    int maxAircraft;
};

// The classes the boxes name; every other class is a destroyer without aircraft. Fuel is the
// class's index times 10, so a ship's fuel tells which class set it up.
constexpr ClassSpec kClasses[] = {
    {3, kBattleship, 2, 7},     {4, kBattleship, 2, 7},     {5, kAviationBattleship, 2, 22},
    {15, kBattlecruiser, 0, 0}, {16, kBattlecruiser, 1, 3}, {17, kBattleship, 0, 0},
    {18, kBattleship, 1, 4},    {19, kBattleship, 0, 0},    {20, kBattleship, 1, 3},
    {21, kBattleship, 0, 0},    {22, kBattleship, 1, 3},    {26, kCarrier, 4, 66},
    {27, kCarrier, 4, 75},      {28, kCarrier, 4, 72},      {29, kCarrier, 4, 84},
    {54, kCarrier, 3, 60},      {58, kCarrier, 5, 90},      {59, kLightCarrier, 5, 108},
};

class ShipClassChoiceTest : public ::testing::Test {
protected:
    ShipClassChoiceTest() {
        m_ships.m_bOwnsElements = 1;
        m_classes.m_bOwnsElements = 1;
        m_air.m_bOwnsElements = 1;
        Build(345, 60, 53);
    }

    void Build(int shipCount, int classCount, int airCount) {
        m_ships.DeleteOwnedElements();
        m_classes.DeleteOwnedElements();
        m_air.DeleteOwnedElements();
        for (int i = 0; i < classCount; ++i) {
            auto c = std::make_unique<CClass>();
            c->m_strName.Format("艦型%d", i);
            c->m_nType = kShipTypeDestroyer;
            c->m_nMaxFuel = 10 * i;
            for (const ClassSpec& spec : kClasses) {
                if (spec.index != i) continue;
                c->m_nType = spec.type;
                c->m_nMaxAircraftTypes = spec.typeSlots;
                c->m_nMaxAircraft = spec.maxAircraft;
            }
            m_classes.Add(c.release());
        }
        for (int i = 0; i < airCount; ++i)
            m_air.Add(new CAir);
        // Every ship starts as a destroyer that carries one seaplane of type 0, so that what the
        // choice leaves and what it removes both show.
        for (int i = 0; i < shipCount; ++i) {
            auto ship = std::make_unique<CShip>();
            ship->m_pClass = m_classes.GetAtOrNull(0);
            ship->CreateAirList(2);
            if (CAir* seaplane = m_air.GetAtOrNull(0))
                ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(seaplane), CAirList::kNotMoved, 1);
            m_ships.Add(ship.release());
        }
    }

    void Apply(const std::array<int, CShipClassChoice::kBoxCount>& choices) {
        CShipClassChoice::Apply(m_ships, m_classes, m_air, choices);
    }
    CShip& Ship(int index) { return *m_ships.GetAtOrNull(index); }
    int ClassOf(int ship) { return m_classes.IndexOfObject(Ship(ship).m_pClass); }
    // Slot by slot: aircraft type index and ready count, up to the first empty slot.
    std::vector<std::pair<int, int>> Aircraft(int ship) {
        std::vector<std::pair<int, int>> slots;
        const CAirList* list = Ship(ship).m_pAirList.get();
        for (int slot = 0; list && slot < CAirList::kMaxSlots && list->GetAir(slot); ++slot) {
            EXPECT_EQ(list->GetCount(slot, CAirList::kMoved), 0) << "ship " << ship << " slot " << slot;
            slots.emplace_back(m_air.IndexOfObject(list->GetAir(slot)), list->GetCount(slot, CAirList::kNotMoved));
        }
        return slots;
    }

    CShipArray m_ships;
    CClassArray m_classes;
    CAirArray m_air;
};

using Slots = std::vector<std::pair<int, int>>;

// Pressing OK without touching a box: every ship is completed as its box's first class.
TEST_F(ShipClassChoiceTest, UntouchedBoxesGiveEveryShipTheFirstClassOfItsBox) {
    Apply({});
    const struct {
        int ship;
        int shipClass;
    } expected[] = {
        {14, 15}, {1, 15},  {2, 15},  {3, 15},  {15, 17},  {0, 17},   {4, 3},    {5, 3},
        {41, 19}, {42, 19}, {43, 19}, {44, 19}, {341, 21}, {342, 21}, {343, 21}, {344, 21},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(ClassOf(e.ship), e.shipClass) << "ship " << e.ship;
        EXPECT_EQ(Ship(e.ship).m_nFuel, 10 * e.shipClass) << "ship " << e.ship << " set up from its class";
    }
    // 大和 (class 3) carries floatplanes: its seven as one slot of type 25.
    EXPECT_EQ(Aircraft(4), (Slots{{25, 7}}));
    // The first classes of the other boxes carry none: the seaplane list is gone.
    for (int ship : {14, 1, 15, 0, 41, 341})
        EXPECT_EQ(Ship(ship).m_pAirList, nullptr) << "ship " << ship;
    // Ships outside the table keep what they had.
    EXPECT_EQ(ClassOf(6), 0);
    EXPECT_EQ(Aircraft(6), (Slots{{0, 1}}));
}

// The complements: types 1, 52 and 51 of the aircraft array in the first three slots, ready.
TEST_F(ShipClassChoiceTest, EachCarrierItemBringsItsAircraftComplement) {
    const struct {
        int box;
        int item;
        int ship;
        int shipClass;
        Slots aircraft;
    } cases[] = {
        {0, 2, 14, 26, {{1, 21}, {52, 18}, {51, 27}}},   {3, 3, 3, 27, {{1, 24}, {52, 24}, {51, 27}}},
        {4, 2, 15, 28, {{1, 21}, {52, 27}, {51, 27}}},   {5, 3, 0, 29, {{1, 27}, {52, 27}, {51, 30}}},
        {7, 3, 5, 54, {{1, 18}, {52, 18}, {51, 24}}},    {9, 2, 42, 58, {{1, 30}, {52, 30}, {51, 30}}},
        {15, 2, 344, 59, {{1, 36}, {52, 36}, {51, 36}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << " item " << c.item);
        Build(345, 60, 53);
        std::array<int, CShipClassChoice::kBoxCount> choices{};
        choices[c.box] = c.item;
        Apply(choices);
        EXPECT_EQ(ClassOf(c.ship), c.shipClass);
        ASSERT_NE(Ship(c.ship).m_pAirList, nullptr);
        EXPECT_EQ(Ship(c.ship).m_pAirList->m_nCapacity, m_classes.GetAtOrNull(c.shipClass)->m_nMaxAircraftTypes);
        EXPECT_EQ(Aircraft(c.ship), c.aircraft);
    }
}

// A carrying class that is no carrier: its whole aircraft load as one slot, dive bombers (type
// 27) for the aviation battleship, floatplanes (type 25) for the others.
TEST_F(ShipClassChoiceTest, OtherCarryingClassesGetTheirLoadAsOneSlot) {
    const struct {
        int box;
        int item;
        int ship;
        Slots aircraft;
    } cases[] = {
        {6, 2, 4, {{27, 22}}}, {6, 1, 4, {{25, 7}}},  {0, 1, 14, {{25, 3}}},
        {5, 1, 0, {{25, 4}}},  {8, 1, 41, {{25, 3}}}, {12, 1, 341, {{25, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << " item " << c.item);
        Build(345, 60, 53);
        std::array<int, CShipClassChoice::kBoxCount> choices{};
        choices[c.box] = c.item;
        Apply(choices);
        EXPECT_EQ(Aircraft(c.ship), c.aircraft);
    }
}

// A choice outside its box counts as the first item; a ship, class or aircraft type the arrays do
// not reach is passed over and the rest of the choice still applies.
TEST_F(ShipClassChoiceTest, ShortDataAndStrayChoicesLeaveTheRestWorking) {
    std::array<int, CShipClassChoice::kBoxCount> choices{};
    choices[0] = 3; // class 27 with complement 1
    choices[8] = 3; // the Kii boxes have three items
    choices[12] = -1;
    Build(300, 60, 52); // no ships 341-344, no aircraft type 52
    Apply(choices);
    EXPECT_EQ(ClassOf(14), 27);
    EXPECT_EQ(Aircraft(14), (Slots{{1, 24}, {51, 27}})) << "type 52 is missing";
    EXPECT_EQ(ClassOf(41), 19) << "item 3 of a three-item box";

    Build(345, 27, 53); // classes up to 26 only
    choices = {};
    choices[1] = 3; // class 27: missing
    choices[2] = 2; // class 26: there
    choices[6] = 3; // class 54: missing
    Apply(choices);
    EXPECT_EQ(ClassOf(1), 0) << "a missing class leaves the ship alone";
    EXPECT_EQ(Aircraft(1), (Slots{{0, 1}}));
    EXPECT_EQ(ClassOf(2), 26);
    EXPECT_EQ(ClassOf(4), 0);
    EXPECT_EQ(ClassOf(5), 3);
    EXPECT_EQ(CShipClassChoice::ItemClass(m_classes, 6, 3), nullptr);
    EXPECT_EQ(CShipClassChoice::ItemClass(m_classes, 8, 3), nullptr) << "no fourth item";
    EXPECT_EQ(CShipClassChoice::ItemClass(m_classes, 16, 0), nullptr);
}

} // namespace
