/*
 * Checks the landing rules without a dialog, on small fleets built by hand. A test creates ships
 * and aircraft types, puts aircraft aboard and into the returning group, and then builds the rules
 * over them. Landings are made one at a time or by the fill and spread methods, and are held in
 * working lists until Commit writes them to the ships. Calls name a ship by its index in the rules
 * and a type by its row in the returning group.
 */
#include "airops/CarrierLandingRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Air.h"
#include "model/Class.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "model/TF.h"

namespace {

// Values for m_nTakeoffClass. In these tests class 0 is refused with 14 by a ship without a deck,
// and class 3 with 17 by a carrier.
constexpr int kLandingDeckTakeoff = 0;
constexpr int kLandingFloatTakeoff = 3;
constexpr int kLandingCarrierType = 1; // 空母
constexpr int kLandingCruiserType = 7; // 重巡

// A fleet and its ships, each of a class of its own; the returning group is built beside them.
class CarrierLandingRulesTest : public ::testing::Test {
protected:
    CAir* NewType(int takeoff = kLandingDeckTakeoff) {
        types.push_back(std::make_unique<CAir>());
        types.back()->m_nTakeoffClass = takeoff;
        // The object lives on the heap, so the pointer stays good when the vector grows.
        return types.back().get();
    }
    // A ship of the type holding up to maxAircraft in slotCount type slots, undamaged.
    CShip* NewShip(int shipType, int maxAircraft, int slotCount) {
        classes.push_back(std::make_unique<CClass>());
        CClass* shipClass = classes.back().get();
        shipClass->m_nType = shipType;
        shipClass->m_nUpperSteps = 8;
        shipClass->m_nHullId = -1;
        shipClass->m_nMaxAircraft = maxAircraft;
        shipClass->m_nMaxAircraftTypes = slotCount;
        ships.push_back(std::make_unique<CShip>());
        CShip* ship = ships.back().get();
        ship->m_pClass = shipClass;
        ship->m_nUpperSteps = 8;
        // The rules are given the fleet and the array of all ships; the location is what ties this
        // ship to the fleet.
        ship->m_pLocation = &fleet;
        // With slotCount 0 the ship keeps a null aircraft list, which the tanker test relies on.
        if (slotCount > 0) ship->CreateAirList(slotCount);
        all.Add(ship);
        return ship;
    }
    // Needs a ship made with at least one type slot, since the list is used without a null check.
    static void Aboard(CShip* ship, CAir* type, int ready, int moved = 0) {
        const int slot = ship->m_pAirList->FindOrAddSlot(type);
        ship->m_pAirList->AddCount(slot, CAirList::kNotMoved, ready);
        ship->m_pAirList->AddCount(slot, CAirList::kMoved, moved);
    }
    // Rows follow the order of the calls: the first type added is row 0 in GetRefusal, SetLanding
    // and GetLanded.
    void Returning(CAir* type, int n) {
        const int slot = returning.FindOrAddSlot(type);
        returning.AddCount(slot, CAirList::kNotMoved, n);
    }
    // Called once the ships, their damage, the aircraft aboard and the returning rows are in
    // place.
    std::unique_ptr<CCarrierLandingRules> Rules() {
        return std::make_unique<CCarrierLandingRules>(&fleet, all, returning);
    }
    // The rules put the ships in an order of their own, so a test with unlike ships looks its
    // index up here. Returns -1 for a ship the rules left out.
    int ShipIndex(const CCarrierLandingRules& rules, const CShip* ship) const {
        for (int i = 0; i < rules.GetShipCount(); ++i)
            if (rules.GetShip(i) == ship) return i;
        return -1;
    }

    CTF fleet;
    CShipArray all;
    CAirList returning{CCarrierLandingRules::kReturningSlots};
    // These three own what the raw pointers in the fleet, the lists and the ships refer to.
    // Members are destroyed in reverse order, so ships go before their classes, and classes before
    // the types.
    std::vector<std::unique_ptr<CAir>> types;
    std::vector<std::unique_ptr<CClass>> classes;
    std::vector<std::unique_ptr<CShip>> ships;
};

TEST_F(CarrierLandingRulesTest, ADamagedDeckRefusesEveryType) {
    CShip* carrier = NewShip(kLandingCarrierType, 60, 4);
    carrier->m_nUpperSteps = 4; // half of 8 left
    Returning(NewType(), 5);
    Returning(NewType(kLandingFloatTakeoff), 2);
    const auto rules = Rules();
    // Row 1 is a floatplane, which a sound carrier refuses for another reason. Both rows give the
    // deck damage, so that is the refusal reported first.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(rules->GetRefusal(0, k), CCarrierLandingRules::kRefuseDeckDamaged);
        EXPECT_EQ(rules->SetLanding(0, k, 3), 0);
    }
    EXPECT_STREQ(GetRefusalText(CCarrierLandingRules::kRefuseDeckDamaged), "損傷により着艦不可");
    // An empty returning slot refuses nothing.
    EXPECT_EQ(rules->GetRefusal(0, 2), 0);
}

TEST_F(CarrierLandingRulesTest, AShipborneSeaplaneLandsOnTheCruiserOnly) {
    CShip* carrier = NewShip(kLandingCarrierType, 60, 4);
    CShip* cruiser = NewShip(kLandingCruiserType, 3, 1);
    Returning(NewType(kLandingFloatTakeoff), 4);
    const auto rules = Rules();
    const int c = ShipIndex(*rules, carrier);
    const int r = ShipIndex(*rules, cruiser);
    ASSERT_EQ(c, 0); // the larger deck first
    EXPECT_EQ(rules->GetRefusal(c, 0), 17);
    EXPECT_STREQ(GetRefusalText(17), "水上艦載機は空母に着艦不可");
    EXPECT_EQ(rules->GetRefusal(r, 0), 0);
    // The fill passes over the carrier that refuses the type. The cruiser takes 3 of the 4, so 1
    // is left.
    rules->FillByType();
    EXPECT_EQ(rules->GetLanded(c, 0), 0);
    EXPECT_EQ(rules->GetLanded(r, 0), 3); // the class holds three
    EXPECT_EQ(rules->CountRemaining(), 1);
}

TEST_F(CarrierLandingRulesTest, FullTypeSlotsRefuseANewTypeButTakeMoreOfACarriedOne) {
    CShip* carrier = NewShip(kLandingCarrierType, 60, 2);
    CAir* fighter = NewType();
    CAir* bomber = NewType();
    Aboard(carrier, fighter, 10);
    Aboard(carrier, bomber, 10);
    CAir* torpedo = NewType();
    // The carrier has 40 free places, so only its two occupied type slots can cause a refusal. The
    // new type is row 0 and the carried fighter row 1.
    Returning(torpedo, 5);
    Returning(fighter, 5);
    const auto rules = Rules();
    EXPECT_EQ(rules->GetRefusal(0, 0), CCarrierLandingRules::kRefuseTooManyTypes);
    EXPECT_STREQ(GetRefusalText(CCarrierLandingRules::kRefuseTooManyTypes), "機種数オーバーです");
    EXPECT_EQ(rules->GetRefusal(0, 1), 0);
    EXPECT_EQ(rules->SetLanding(0, 1, 4), 4);
}

TEST_F(CarrierLandingRulesTest, SpreadingFiveOverThreeShipsGivesTwoTwoOne) {
    for (int i = 0; i < 3; ++i)
        NewShip(kLandingCarrierType, 30, 4);
    Returning(NewType(), 5);
    const auto rules = Rules();
    // The first round gives each ship one and leaves two, which go to the first two ships in the
    // second round.
    rules->SpreadByType();
    EXPECT_EQ(rules->GetLanded(0, 0), 2);
    EXPECT_EQ(rules->GetLanded(1, 0), 2);
    EXPECT_EQ(rules->GetLanded(2, 0), 1);
    EXPECT_EQ(rules->CountRemaining(), 0);
}

TEST_F(CarrierLandingRulesTest, FillingKeepsEachShipWithinItsClassMaximum) {
    CShip* big = NewShip(kLandingCarrierType, 20, 4);
    NewShip(kLandingCarrierType, 10, 4);
    CAir* fighter = NewType();
    CAir* bomber = NewType();
    // Ready and moved aircraft both count against the maximum: 20 - 12 - 3 = 5. With the small
    // ship's 10 that makes 15 places for 18 aircraft, so 3 stay behind whichever way they are
    // filled.
    Aboard(big, fighter, 12, 3); // 5 places left
    Returning(fighter, 9);
    Returning(bomber, 9);

    auto rules = Rules();
    rules->FillByType();
    // The fighters fill the big ship first, then the small one; the bombers get what is left.
    EXPECT_EQ(rules->GetLanded(0, 0), 5);
    EXPECT_EQ(rules->GetLanded(1, 0), 4);
    EXPECT_EQ(rules->GetLanded(0, 1), 0);
    // The small ship has 10 - 4 = 6 places left after the fighters.
    EXPECT_EQ(rules->GetLanded(1, 1), 6);
    EXPECT_EQ(rules->CountRemaining(), 3);

    rules->ClearAll();
    EXPECT_EQ(rules->CountRemaining(), 18);
    rules->FillByShip();
    // The big ship takes the types in turn: 3 fighters, 2 bombers; the small one 6 and 4.
    EXPECT_EQ(rules->GetLanded(0, 0), 3);
    EXPECT_EQ(rules->GetLanded(0, 1), 2);
    // After the big ship, 6 fighters and 7 bombers remain. Taken in turn, the ten places go five
    // to each type.
    EXPECT_EQ(rules->GetLanded(1, 0), 5);
    EXPECT_EQ(rules->GetLanded(1, 1), 5);
    EXPECT_EQ(rules->CountRemaining(), 3);

    // A typed count above the room is cut to it; a ship already full takes 0.
    rules->ClearAll();
    EXPECT_EQ(rules->SetLanding(0, 1, 40), 5);
    EXPECT_EQ(rules->SetLanding(0, 0, 3), 0);
    // The small ship has ten places, but only nine fighters are returning, so the supply sets the
    // limit here.
    EXPECT_EQ(rules->SetLanding(1, 0, CCarrierLandingRules::kAsManyAsPossible), 9);
}

TEST_F(CarrierLandingRulesTest, LandedAircraftAreMovedOnTheShipAfterTheCommit) {
    CShip* carrier = NewShip(kLandingCarrierType, 40, 3);
    CShip* tanker = NewShip(26, 0, 0);
    CAir* fighter = NewType();
    CAir* bomber = NewType();
    Aboard(carrier, fighter, 7, 1);
    // The bombers are returning row 0 but end up in ship slot 1, and the fighters the other way
    // round. This keeps the two numberings from being mistaken for each other.
    Returning(bomber, 6);
    Returning(fighter, 4);
    const auto rules = Rules();
    const int c = ShipIndex(*rules, carrier);
    const int t = ShipIndex(*rules, tanker);
    EXPECT_EQ(rules->GetRefusal(t, 0), 14); // carrier aircraft on a ship without a deck
    rules->SetLanding(c, 0, 5);
    rules->SetLanding(c, 1, 4);
    // The working slots: fighters first as aboard, bombers in the next free slot.
    const CAirList* working = rules->GetShipAir(c);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(rules->GetLandedInShipSlot(c, 0), 4);
    EXPECT_EQ(rules->GetLandedInShipSlot(c, 1), 5);
    EXPECT_EQ(working->GetCount(1, CAirList::kMoved), 5);
    // Nothing changes aboard before the commit.
    EXPECT_EQ(carrier->m_pAirList->GetAir(1), nullptr);
    rules->Commit();
    EXPECT_EQ(carrier->m_pAirList->GetCount(0, CAirList::kNotMoved), 7);
    // One was already moved and four landed; the seven ready ones are untouched.
    EXPECT_EQ(carrier->m_pAirList->GetCount(0, CAirList::kMoved), 5);
    EXPECT_EQ(carrier->m_pAirList->GetAir(1), bomber);
    EXPECT_EQ(carrier->m_pAirList->GetCount(1, CAirList::kNotMoved), 0);
    EXPECT_EQ(carrier->m_pAirList->GetCount(1, CAirList::kMoved), 5);
    // One of the six bombers was never landed, and Commit leaves it counted as remaining.
    EXPECT_EQ(rules->CountRemaining(), 1);
    // Commit must pass over a ship without a list and not create one for it.
    EXPECT_EQ(tanker->m_pAirList, nullptr);
}

TEST_F(CarrierLandingRulesTest, ShipsPastSixtyAreLeftOut) {
    for (int i = 0; i < 61; ++i)
        NewShip(kLandingCarrierType, 1, 1);
    Returning(NewType(), 70);
    const auto rules = Rules();
    EXPECT_EQ(rules->GetShipCount(), 60);
    // An index past the last ship is answered with null, and a landing there with 0, instead of
    // reading outside the list.
    EXPECT_EQ(rules->GetShip(60), nullptr);
    EXPECT_EQ(rules->SetLanding(60, 0, 1), 0);
    rules->FillByType();
    // Sixty ships with one place each take 60 of the 70.
    EXPECT_EQ(rules->CountRemaining(), 10);
    rules->Commit();
    // Ships with equal decks keep the order they were added in, so the sixtieth is the last to
    // receive an aircraft and the sixty-first gets none.
    EXPECT_EQ(ships[59]->m_pAirList->GetTotal(CAirList::kBoth), 1);
    EXPECT_EQ(ships[60]->m_pAirList->GetTotal(CAirList::kBoth), 0);
}

} // namespace
