// Boarding a fleet in retreat: the ships that take part, the selected ship's refused rows
// (damage, a full list of kinds, a class without vehicles), the limits from the room and the
// units or ammunition left, the automatic loading with its top-up of types already aboard, the
// question before everything is lost, and the cargo written only on OK; any number of ships.
#include "land/RetreatToFleetRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/Materials.h"
#include "model/RefusalTexts.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/model/TFWorld.h"
#include "tests/support/NoticeRecorder.h"

namespace {

// One cargo slot as the tests see it: a land-weapon type or a material, and its two amounts.
struct FleetCargoSlot {
    const CCorps* corps;
    int material;
    int notMoved;
    int moved;
    bool operator==(const FleetCargoSlot&) const = default;
};

std::vector<FleetCargoSlot> CargoOf(const CCarryList& cargo) {
    std::vector<FleetCargoSlot> out;
    for (int slot = 0; slot < cargo.m_nSlotCount; ++slot)
        if (!cargo.IsSlotEmpty(slot))
            out.push_back({cargo.GetCorps(slot), cargo.GetMaterial(slot), cargo.GetAmount(slot, 0),
                           cargo.GetAmount(slot, 1)});
    return out;
}

class RetreatToFleetRulesTest : public BaseRulesFixture, public ::testing::Test {
protected:
    RetreatToFleetRulesTest() {
        fleetPoint = MakeBase("第一輸送隊");
        attack->m_nWeight = 2;
        guard->m_nWeight = 6;
        tankA->m_nWeight = 10;
        freighter = world.MakeClass(kShipTypeLargeTransport, 14, 0, 4, 100);
        transport = world.MakeClass(kShipTypeTransport, 14, 0, 4, 100);
    }

    CShip* Ship(CClass* shipClass) { return world.AddShip(shipClass, fleetPoint); }
    // The ships that take part, as the dialog collects them.
    CShipArray& Collected() {
        CRetreatToFleetRules::CollectShips(world.m_Ships, fleetPoint, ships);
        return ships;
    }
    static void Damage(CShip& ship) { ship.m_nUpperSteps = 8; } // 20 % lost: light damage

    fleets::TestWorld world;
    CBase* fleetPoint = nullptr;
    CClass* freighter = nullptr;
    CClass* transport = nullptr;
    CShipArray ships;
    NoticeRecorder notices;
};

TEST_F(RetreatToFleetRulesTest, OnlyTheFleetsCargoShipsTakePartTankersAndAuxiliaryCarriersNot) {
    CShip* a = Ship(freighter);
    Ship(world.MakeClass(kShipTypeTanker, 14, 0, 2, 100));
    Ship(world.MakeClass(kShipTypeAuxiliaryCarrier, 14, 2, 2, 100));
    Ship(world.MakeClass(kShipTypeDestroyer)); // no cargo list
    world.AddShip(freighter, MakeBase("トラック"));
    CShip* b = Ship(transport);

    const CShipArray& taking = Collected();
    ASSERT_EQ(taking.GetSize(), 2);
    EXPECT_EQ(taking.GetAtOrNull(0), a);
    EXPECT_EQ(taking.GetAtOrNull(1), b);
}

TEST_F(RetreatToFleetRulesTest, ADamagedShipRefusesEveryRowAndAutoLoadPassesItBy) {
    CShip* damaged = Ship(freighter);
    Damage(*damaged);
    ASSERT_EQ(damaged->GetDamageLevel(), 1);
    Ship(freighter);
    CCorpsListPlus units;
    Load(units, {{attack, 20, 0}});
    units.SetAmmo(30);
    CRetreatToFleetRules rules(units, Collected());

    EXPECT_EQ(rules.GetReason(0), CRetreatToFleetRules::kReasonDamaged);
    EXPECT_EQ(rules.GetReason(CRetreatToFleetRules::kAmmoRow), CRetreatToFleetRules::kReasonDamaged);
    EXPECT_STREQ(GetRefusalText(CRetreatToFleetRules::kReasonDamaged), "損害のため搭載不可");
    EXPECT_EQ(rules.Apply(0, 5), 0);

    rules.AutoLoad();
    EXPECT_EQ(rules.GetEntry(0, 0), 0);
    EXPECT_EQ(rules.GetEntry(0, CRetreatToFleetRules::kAmmoRow), 0);
    EXPECT_EQ(rules.GetEntry(1, 0), 20);
    EXPECT_EQ(rules.GetEntry(1, CRetreatToFleetRules::kAmmoRow), 30); // 40 t of troops, 30 of ammunition
    rules.Select(1);
    EXPECT_TRUE(rules.IsEnabled(0));
}

TEST_F(RetreatToFleetRulesTest, ATransportRefusesVehiclesButAutoLoadTopsUpVehiclesAlreadyAboard) {
    Ship(transport);
    CShip* carrying = Ship(transport);
    carrying->m_pCargo->AddAmount(carrying->m_pCargo->FindOrAddCorps(tankA), CCarryList::kNotMoved, 2);
    CCorpsListPlus units;
    Load(units, {{tankA, 9, 0}, {attack, 4, 0}});
    CRetreatToFleetRules rules(units, Collected());

    EXPECT_EQ(rules.GetReason(0), 104);
    EXPECT_STREQ(GetRefusalText(rules.GetReason(0)), "戦車搭載不可");
    EXPECT_TRUE(rules.IsEnabled(1));
    rules.Select(1);
    EXPECT_EQ(rules.GetReason(0), 104); // the class still refuses vehicles by hand
    EXPECT_EQ(rules.Apply(0, 3), 0);

    rules.AutoLoad();
    EXPECT_EQ(rules.GetEntry(0, 0), 0);        // the empty transport gets no vehicles
    EXPECT_EQ(rules.GetEntry(0, 1), 4);        // but the troops
    EXPECT_EQ(rules.GetEntry(1, 0), 8);        // 100 t less 20 aboard: eight more vehicles
    EXPECT_EQ(rules.GetUnitsCopy().GetCount(0, CCorpsList::kNotMoved), 1);
}

TEST_F(RetreatToFleetRulesTest, TheLimitIsTheRoomOverTheWeightAndTheUnitsLeft) {
    CShip* ship = Ship(world.MakeClass(kShipTypeLargeTransport, 14, 0, 4, 26));
    ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialIron), CCarryList::kNotMoved, 6);
    CCorpsListPlus units;
    Load(units, {{guard, 10, 0}, {attack, 2, 0}});
    CRetreatToFleetRules rules(units, Collected());

    EXPECT_EQ(rules.GetRoom(0), 20);
    EXPECT_EQ(rules.GetLimit(0), 3); // 6 t a unit in 20 t
    struct Case {
        int asked;
        int taken;
    } cases[] = {{999, 3}, {INT_MAX, 3}, {CRetreatToFleetRules::kMaximum, 3}, {2, 2}, {-4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(rules.Apply(0, c.asked), c.taken) << c.asked;
    rules.Apply(0, 3);
    EXPECT_EQ(rules.GetRoom(0), 2);
    EXPECT_EQ(rules.GetLimit(1), 1); // 2 t a unit in 2 t
    EXPECT_EQ(rules.GetLimit(0), 3); // its own entry does not count against it
    EXPECT_EQ(rules.GetCargoCopy(0).GetTotalWeight(), 24);
}

TEST_F(RetreatToFleetRulesTest, AutoLoadDiscardsTheEntriesMadeByHand) {
    Ship(freighter);
    Ship(freighter);
    CCorpsListPlus units;
    Load(units, {{attack, 60, 0}});
    CRetreatToFleetRules rules(units, Collected());
    rules.Select(1);
    ASSERT_EQ(rules.Apply(0, 5), 5);

    rules.AutoLoad();
    EXPECT_EQ(rules.GetEntry(0, 0), 50); // 100 t at 2 t a unit
    EXPECT_EQ(rules.GetEntry(1, 0), 10);
    EXPECT_EQ(rules.GetUnitsCopy().GetCount(0, CCorpsList::kNotMoved), 0);
}

TEST_F(RetreatToFleetRulesTest, AShipWithoutRoomTakesNothingWhateverIsAsked) {
    CShip* full = Ship(freighter);
    full->m_pCargo->AddAmount(full->m_pCargo->FindOrAddMaterial(kMaterialAmmunition), CCarryList::kNotMoved, 100);
    CCorpsListPlus units;
    Load(units, {{attack, 5, 0}});
    units.SetAmmo(50);
    CRetreatToFleetRules rules(units, Collected());

    EXPECT_EQ(rules.GetRoom(0), 0);
    EXPECT_TRUE(rules.IsEnabled(CRetreatToFleetRules::kAmmoRow));
    EXPECT_EQ(rules.Apply(CRetreatToFleetRules::kAmmoRow, 40), 0);
    EXPECT_EQ(rules.Apply(CRetreatToFleetRules::kAmmoRow, CRetreatToFleetRules::kMaximum), 0);
    EXPECT_EQ(rules.Apply(0, 5), 0);
    rules.AutoLoad();
    EXPECT_FALSE(rules.AnyEntry());
}

TEST_F(RetreatToFleetRulesTest, WeightlessUnitsAndUnlimitedAmmunitionAreLimitedByTheRoom) {
    Ship(world.MakeClass(kShipTypeLargeTransport, 14, 0, 4, 30));
    militia->m_nWeight = 0;
    CCorpsListPlus units;
    Load(units, {{militia, 50, 0}});
    units.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
    CRetreatToFleetRules rules(units, Collected());

    EXPECT_EQ(rules.GetLimit(0), 30);
    EXPECT_EQ(rules.Apply(0, CRetreatToFleetRules::kMaximum), 30);
    EXPECT_EQ(rules.Apply(CRetreatToFleetRules::kAmmoRow, 999), 30);
    EXPECT_EQ(rules.GetUnitsCopy().GetAmmo(), CCorpsListPlus::kUnlimitedAmmo);
}

TEST_F(RetreatToFleetRulesTest, AFullListOfKindsRefusesANewTypeAndTheAmmunition) {
    CShip* ship = Ship(world.MakeClass(kShipTypeLargeTransport, 14, 0, 1, 100));
    ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddCorps(attack), CCarryList::kNotMoved, 1);
    CCorpsListPlus units;
    Load(units, {{guard, 5, 0}, {attack, 5, 0}});
    units.SetAmmo(10);
    CRetreatToFleetRules rules(units, Collected());

    EXPECT_EQ(rules.GetReason(0), CRetreatToFleetRules::kReasonTooManyKinds);
    EXPECT_EQ(rules.GetReason(CRetreatToFleetRules::kAmmoRow), CRetreatToFleetRules::kReasonTooManyKinds);
    EXPECT_STREQ(GetRefusalText(CRetreatToFleetRules::kReasonTooManyKinds), "種類数オーバー");
    EXPECT_TRUE(rules.IsEnabled(1));
    EXPECT_EQ(rules.Apply(1, 5), 5);
}

TEST_F(RetreatToFleetRulesTest, MoreThanSixtyShipsAllTakePart) {
    for (int i = 0; i < 70; ++i)
        Ship(freighter);
    CCorpsListPlus units;
    Load(units, {{attack, 120, 0}});
    CRetreatToFleetRules rules(units, Collected());
    ASSERT_EQ(rules.GetShipCount(), 70);

    rules.Select(65);
    EXPECT_EQ(rules.Apply(0, 7), 7);
    rules.Select(69);
    EXPECT_EQ(rules.Apply(0, 999), 50);
    rules.LoadShips();
    EXPECT_EQ(CargoOf(*rules.GetShip(65)->m_pCargo),
              (std::vector<FleetCargoSlot>{{attack, kMaterialNone, 7, 0}}));
    EXPECT_EQ(CargoOf(*rules.GetShip(69)->m_pCargo),
              (std::vector<FleetCargoSlot>{{attack, kMaterialNone, 50, 0}}));
    EXPECT_TRUE(CargoOf(*rules.GetShip(0)->m_pCargo).empty());
}

TEST_F(RetreatToFleetRulesTest, AFleetWithoutACargoShipAllowsNothing) {
    Ship(world.MakeClass(kShipTypeDestroyer));
    CCorpsListPlus units;
    Load(units, {{attack, 10, 0}});
    units.SetAmmo(10);
    CRetreatToFleetRules rules(units, Collected());

    EXPECT_EQ(rules.GetShipCount(), 0);
    EXPECT_EQ(rules.GetSelected(), -1);
    rules.Select(0);
    EXPECT_EQ(rules.GetSelected(), -1);
    EXPECT_FALSE(rules.IsEnabled(0));
    EXPECT_FALSE(rules.IsEnabled(CRetreatToFleetRules::kAmmoRow));
    EXPECT_EQ(rules.Apply(0, 5), 0);
    EXPECT_EQ(rules.GetLimit(CRetreatToFleetRules::kAmmoRow), 0);
    rules.AutoLoad();
    rules.LoadShips();
    EXPECT_FALSE(rules.AnyEntry());
    EXPECT_EQ(rules.GetCargoCopy(0).GetTotalWeight(), 0);
}

TEST_F(RetreatToFleetRulesTest, OkWritesTheEntriesAsNotMovedCargoAndNothingBefore) {
    CShip* ship = Ship(freighter);
    ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddCorps(attack), CCarryList::kMoved, 3);
    CCorpsListPlus units;
    Load(units, {{attack, 10, 0}, {guard, 4, 0}});
    units.SetAmmo(25);
    CRetreatToFleetRules rules(units, Collected());
    rules.Apply(0, 6);
    rules.Apply(CRetreatToFleetRules::kAmmoRow, 12);
    EXPECT_EQ(CargoOf(rules.GetCargoCopy(0)), (std::vector<FleetCargoSlot>{{attack, kMaterialNone, 6, 3},
                                                                            {nullptr, kMaterialAmmunition, 12, 0}}));
    // Until OK the ship's own cargo is untouched.
    EXPECT_EQ(CargoOf(*ship->m_pCargo), (std::vector<FleetCargoSlot>{{attack, kMaterialNone, 0, 3}}));
    EXPECT_EQ(rules.GetUnitsCopy().GetAmmo(), 13);

    ASSERT_TRUE(rules.ConfirmEnd(true));
    EXPECT_EQ(notices.Count(), 0u);
    rules.LoadShips();
    EXPECT_EQ(CargoOf(*ship->m_pCargo), (std::vector<FleetCargoSlot>{{attack, kMaterialNone, 6, 3},
                                                                      {nullptr, kMaterialAmmunition, 12, 0}}));
}

TEST_F(RetreatToFleetRulesTest, LosingEveryUnitIsConfirmedFirst) {
    Ship(freighter);
    CCorpsListPlus units;
    Load(units, {{attack, 10, 0}});
    CRetreatToFleetRules rules(units, Collected());

    notices.Answer(kNoticeNo);
    EXPECT_FALSE(rules.ConfirmEnd(true)); // OK with nothing entered
    notices.Answer(kNoticeYes);
    EXPECT_TRUE(rules.ConfirmEnd(false)); // Cancel
    EXPECT_EQ(notices.Questions(), (std::vector<std::string>{"撤退しない兵力は消滅しますが終了しますか？",
                                                             "撤退しない兵力は消滅しますが終了しますか？"}));
    EXPECT_EQ(std::string(notices.Notices()[0].caption.GetString()), "設定終了");

    rules.Apply(0, 4);
    notices.Clear();
    EXPECT_TRUE(rules.ConfirmEnd(true));
    EXPECT_EQ(notices.Count(), 0u);
    notices.Answer(kNoticeNo);
    EXPECT_FALSE(rules.ConfirmEnd(false)); // Cancel drops the entries too
}

} // namespace
