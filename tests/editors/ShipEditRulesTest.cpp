// The ship editor's rules without a window: a cargo slot's kind combo both ways (materials, land
// types, "なし"), the load lists a newly chosen class gives and the index shown after a deletion.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "editors/ShipEditRules.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/TF.h"

namespace ship_edit_rules_test {

using Rules = CShipEditRules;

// The tests share this list of two land types, so item numbers in the cargo kind combo can be
// worked out by hand: seven materials come first, then the types in array order.
class ShipEditRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types below are created with new and the fixture has no TearDown to delete them, so
        // the array has to own them.
        types.m_bOwnsElements = 1;
        // The order matters: 歩兵 at index 0 becomes item 7 and 戦車 at index 1 becomes item 8.
        for (const char* text : {"歩兵", "戦車"}) {
            auto* type = new CCorps;
            type->m_strName = text;
            types.Add(type);
        }
    }

    CCorpsArray types;
};

TEST_F(ShipEditRulesTest, ACargoKindItemStoresAMaterialATypeOrNothingAndReadsBack) {
    struct Case {
        int item;
        int typeIndex; // -1: no type
        int material;
    };
    // Two types: items 0-6 materials, 7 and 8 the types, 9 "なし".
    const Case cases[] = {
        {0, -1, 0},
        {kMaterialAmmunition, -1, kMaterialAmmunition},
        {7, 0, kMaterialNone},
        {8, 1, kMaterialNone},
        {9, -1, kMaterialNone},
    };
    // Each case starts with slot 0 already holding fuel, so choosing a type or "なし" must also
    // clear the old material, not just leave an empty slot empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        CCarryList cargo(4);
        cargo.FindOrAddMaterial(kMaterialFuel);
        cargo.AddAmount(0, CCarryList::kNotMoved, 30);
        Rules::SetCargoKindItem(cargo, 0, c.item, types);
        // With a typeIndex of -1 the lookup is expected to give null, so the material and "なし"
        // cases also check that no type is stored.
        EXPECT_EQ(cargo.GetCorps(0), types.GetAtOrNull(c.typeIndex));
        EXPECT_EQ(cargo.GetMaterial(0), c.material);
        EXPECT_EQ(cargo.GetAmount(0, CCarryList::kNotMoved), 30); // the amounts stay
        EXPECT_EQ(Rules::GetCargoKindItem(cargo, 0, types), c.item);
    }
}

// The plain -1 pins the stored value itself; the table above compares with kMaterialNone and would
// follow a change of that constant.
TEST_F(ShipEditRulesTest, CargoEntrySevenHoldsTheFirstLandTypeWithNoMaterial) {
    CCarryList cargo(8);
    Rules::SetCargoKindItem(cargo, 3, 7, types);
    EXPECT_EQ(cargo.GetCorps(3), types.GetAt(0));
    EXPECT_EQ(cargo.GetMaterial(3), -1);
}

TEST_F(ShipEditRulesTest, ANewClassGivesEmptyListsOfItsSizesOrTakesThemAway) {
    CClass carrier;
    carrier.m_nMaxAircraftTypes = 3;
    carrier.m_nMaxCargoKinds = 0;
    CClass transport;
    transport.m_nMaxAircraftTypes = 0;
    transport.m_nMaxCargoKinds = 5;

    CShip ship;
    // The ship starts with a cargo list so that the carrier's limit of 0 has something to take
    // away.
    ship.CreateCargoList(8);
    ship.m_pClass = &carrier;
    Rules::ApplyClassLoadLists(ship);
    ASSERT_TRUE(ship.m_pAirList);
    EXPECT_EQ(ship.m_pAirList->m_nCapacity, 3);
    EXPECT_EQ(ship.m_pAirList->GetTypeCount(), 0);
    EXPECT_FALSE(ship.m_pCargo);

    ship.m_pClass = &transport;
    Rules::ApplyClassLoadLists(ship);
    EXPECT_FALSE(ship.m_pAirList);
    ASSERT_TRUE(ship.m_pCargo);
    // The 5 comes from the new class, not from the 8 slots the ship began with.
    EXPECT_EQ(ship.m_pCargo->m_nSlotCount, 5);

    ship.m_pClass = nullptr; // no class: the lists stay
    Rules::ApplyClassLoadLists(ship);
    EXPECT_TRUE(ship.m_pCargo);
}

TEST_F(ShipEditRulesTest, AClassWithoutAircraftTakesTheShipsAircraftOffItsFleetsCount) {
    CTamrelDoc doc;
    auto* fleet = new CTF;
    doc.AddFleet(fleet);
    CClass carrier;
    carrier.m_nMaxAircraftTypes = 2;
    // The aircraft limit is left at its default, which this test needs to be 0.
    CClass destroyer;
    auto* ship = new CShip;
    ship->m_pClass = &carrier;
    // The location ties the ship to the fleet, and the recount after each class change brings the
    // fleet's total up to date: 12, then 0.
    ship->m_pLocation = fleet;
    ship->m_nState = kShipStateNotMoved;
    doc.m_ShipArray.Add(ship);
    Rules::ApplyClassLoadLists(*ship);
    CAir fighter;
    ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(&fighter), CAirList::kNotMoved, 12);
    Rules::RecountForceTotals(doc);
    EXPECT_EQ(fleet->m_Totals.m_nCarriedAircraft, 12);

    ship->m_pClass = &destroyer;
    Rules::ApplyClassLoadLists(*ship);
    Rules::RecountForceTotals(doc);
    EXPECT_EQ(fleet->m_Totals.m_nCarriedAircraft, 0);
}

TEST_F(ShipEditRulesTest, AnAircraftSlotsTypeItemReadsBackAndNoneEmptiesTheSlotKeepingItsCounts) {
    CAirArray airTypes;
    airTypes.m_bOwnsElements = 1;
    for (int i = 0; i < 2; ++i)
        airTypes.Add(new CAir);
    CAirList aircraft(3);
    aircraft.SetSlotType(1, airTypes.GetAtOrNull(1));
    aircraft.SetCount(1, CAirList::kNotMoved, 6);
    // With two types, items 0 and 1 are the types and item 2, the type count, is "なし".
    EXPECT_EQ(Rules::GetAirTypeItem(aircraft, 0, airTypes), 2) << "an empty slot shows なし";
    EXPECT_EQ(Rules::GetAirTypeItem(aircraft, 1, airTypes), 1);
    Rules::SetAirTypeItem(aircraft, 0, 0, airTypes);
    EXPECT_EQ(aircraft.GetAir(0), airTypes.GetAtOrNull(0));
    Rules::SetAirTypeItem(aircraft, 1, 2, airTypes);
    EXPECT_EQ(aircraft.GetAir(1), nullptr);
    EXPECT_EQ(aircraft.GetCount(1, CAirList::kNotMoved), 6);
}

// A class item sets the class with its load lists; "なし" leaves the ship as it was.
TEST_F(ShipEditRulesTest, ChoosingAClassGivesItsListsAndNoneChangesNothing) {
    CTamrelDoc doc;
    auto* carrier = new CClass;
    carrier->m_nMaxAircraftTypes = 2;
    doc.m_ClassArray.Add(carrier);
    auto* cruiser = new CClass;
    doc.m_ClassArray.Add(cruiser);
    CShip ship;
    // Starting from the second class tells "unchanged" apart from both null and class 0.
    ship.m_pClass = cruiser;
    // Two classes make item 2 "なし", which is reported as false.
    EXPECT_FALSE(Rules::ChooseClass(doc, ship, 2));
    EXPECT_EQ(ship.m_pClass, cruiser);
    EXPECT_FALSE(ship.m_pAirList);
    EXPECT_TRUE(Rules::ChooseClass(doc, ship, 0));
    EXPECT_EQ(ship.m_pClass, carrier);
    ASSERT_TRUE(ship.m_pAirList);
    EXPECT_EQ(ship.m_pAirList->m_nCapacity, 2);
}

// The arguments are the deleted index and the number left: index 2 of 5 is still valid, while 5 is
// past the last index and becomes 4.
TEST_F(ShipEditRulesTest, AfterADeletionTheSameIndexOrTheNewLastIsShown) {
    EXPECT_EQ(Rules::GetIndexAfterDelete(2, 5), 2);
    EXPECT_EQ(Rules::GetIndexAfterDelete(5, 5), 4);
}

} // namespace ship_edit_rules_test
