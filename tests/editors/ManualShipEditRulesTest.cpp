// The player's ship page without a window: the Japanese ships and classes it lists, the bounds
// the ship's class gives its upper steps and weapon uses, and the change of a ship's class.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "editors/ManualShipEditRules.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "tests/support/Printers.h"

namespace {

using ShipPageRules = CManualShipEditRules;

constexpr HullSpec kManualShipHulls[] = {{"長門", 20}, {"大和", 50}};

class ManualShipEditRulesTest : public ::testing::Test {
protected:
    ManualShipEditRulesTest() : m_previousHulls(SetHullTable(kManualShipHulls)) {
        classes.m_bOwnsElements = 1;
        ships.m_bOwnsElements = 1;
        cruiser = AddClass(kClassNationJapan, 12, 0);
        cruiser->m_nMaxFuel = 400;
        cruiser->m_nUses[0] = 6;
        cruiser->m_nUses[1] = 3;
        alliedClass = AddClass(kClassNationUsa, 15, 0);
        battleship = AddClass(kClassNationJapan, 30, 1);
        battleship->m_nMaxFuel = 1500;
        battleship->m_nUses[0] = 9;
        japanese = AddShip(cruiser, 0);
        allied = AddShip(alliedClass, 1);
        neutral = AddShip(cruiser, 2);
        second = AddShip(battleship, 0);
    }
    ~ManualShipEditRulesTest() override { SetHullTable(m_previousHulls); }

    CClass* AddClass(int nation, int upperSteps, int hull) {
        auto* shipClass = new CClass;
        shipClass->m_nNationality = nation;
        shipClass->m_nUpperSteps = upperSteps;
        shipClass->m_nHullId = hull;
        classes.Add(shipClass);
        return shipClass;
    }
    CShip* AddShip(CClass* shipClass, int allegiance) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_nAllegiance = allegiance;
        ships.Add(ship);
        return ship;
    }
    static ManualEditVerdict Type(CShip& ship, UINT id, int value) {
        const ShipPageRules::Field* field = ShipPageRules::FindField(id);
        EXPECT_NE(field, nullptr) << id;
        return ShipPageRules::Accept(*field, ship, value);
    }

    std::span<const HullSpec> m_previousHulls;
    CClassArray classes;
    CShipArray ships;
    CClass* cruiser;
    CClass* alliedClass;
    CClass* battleship;
    CShip* japanese;
    CShip* allied;
    CShip* neutral;
    CShip* second;
};

TEST_F(ManualShipEditRulesTest, ThePageListsTheJapaneseShipsAndClasses) {
    std::vector<CShip*> listedShips;
    ShipPageRules::CollectShips(ships, listedShips);
    EXPECT_EQ(listedShips, (std::vector<CShip*>{japanese, second}));
    std::vector<CClass*> listedClasses;
    ShipPageRules::CollectClasses(classes, listedClasses);
    EXPECT_EQ(listedClasses, (std::vector<CClass*>{cruiser, battleship}));
    EXPECT_EQ(ShipPageRules::ClassItem(*second, listedClasses), 1);
    EXPECT_EQ(ShipPageRules::ClassItem(*allied, listedClasses), -1);
}

TEST_F(ManualShipEditRulesTest, TheClassBoundsTheUpperStepsAndEachSlotsUses) {
    const ManualEditVerdict refused = Type(*japanese, ShipPageRules::kUpperSteps, 13);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.message, CString("上部ステップは０から１２の範囲に設定してください"));
    EXPECT_EQ(japanese->m_nUpperSteps, 12);
    for (int value : {0, 12}) {
        EXPECT_TRUE(Type(*japanese, ShipPageRules::kUpperSteps, value).accepted) << value;
        EXPECT_EQ(japanese->m_nUpperSteps, value);
    }
    EXPECT_FALSE(Type(*japanese, ShipPageRules::kUpperSteps, -1).accepted);

    EXPECT_EQ(Type(*japanese, ShipPageRules::kWeaponUses[0], 7).message,
              CString("武装使用回数は０から６の範囲に設定してください"));
    ASSERT_TRUE(Type(*japanese, ShipPageRules::kWeaponUses[1], 2).accepted);
    EXPECT_EQ(japanese->m_nWeaponUses[1], 2);
    // An empty slot takes only 0.
    EXPECT_EQ(Type(*japanese, ShipPageRules::kWeaponUses[3], 1).message,
              CString("武装使用回数は０から０の範囲に設定してください"));
    EXPECT_TRUE(Type(*japanese, ShipPageRules::kWeaponUses[3], 0).accepted);
}

TEST_F(ManualShipEditRulesTest, AnotherClassGivesTheShipItsFullFiguresAndBounds) {
    japanese->m_nUpperSteps = 2;
    EXPECT_FALSE(ShipPageRules::ChangeClass(*japanese, cruiser));
    EXPECT_EQ(japanese->m_nUpperSteps, 2) << "the class it has changes nothing";

    EXPECT_TRUE(ShipPageRules::ChangeClass(*japanese, battleship));
    EXPECT_EQ(japanese->m_pClass, battleship);
    EXPECT_EQ(japanese->m_nUpperSteps, 30);
    EXPECT_EQ(japanese->m_nLowerSteps, 50);
    EXPECT_EQ(japanese->m_nFuel, 1500);
    EXPECT_EQ(japanese->m_nWeaponUses[0], 9);
    EXPECT_EQ(japanese->m_nWeaponUses[1], 0);
    EXPECT_EQ(japanese->m_nAllegiance, 0);
    EXPECT_TRUE(Type(*japanese, ShipPageRules::kUpperSteps, 30).accepted);
    EXPECT_EQ(Type(*japanese, ShipPageRules::kWeaponUses[1], 1).message,
              CString("武装使用回数は０から０の範囲に設定してください"));
}

} // namespace
