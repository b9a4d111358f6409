// The player's ship-class page without a window: the bounds of a Japanese class and of another
// nation's class (from its entry copy), the refusals naming the bound in full-width digits, the
// closed edits, and the figures that send every ship of the class back to its class's values,
// keeping who it serves and what it carries.
#include <gtest/gtest.h>

#include <memory>
#include <span>

#include "document/TamrelDoc.h"
#include "editors/ManualClassEditRules.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Class.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "tests/support/Printers.h"

namespace {

using ClassPageRules = CManualClassEditRules;

// Lower steps by hull id.
constexpr HullSpec kManualClassHulls[] = {{"長門", 20}, {"大和", 50}};

class ManualClassEditRulesTest : public ::testing::Test {
protected:
    ManualClassEditRulesTest() : m_previousHulls(SetHullTable(kManualClassHulls)) {
        battleship = AddClass("長門", kClassNationJapan, 4);
        battleship->m_nUpperSteps = 20;
        battleship->m_nMaxFuel = 1000;
        battleship->m_nWeapon[0] = 4;
        battleship->m_nCount[0] = 8;
        battleship->m_nUses[0] = 5;
        cruiser = AddClass("ブルックリン", kClassNationUsa, 8);
        cruiser->m_nSpeed = 28;
        cruiser->m_nFuelConsumption = 120;
        cruiser->m_nDeckArmour = 30;
        cruiser->m_nWeapon[0] = 10;
        cruiser->m_nCount[0] = 15;
        cruiser->m_nUses[0] = 3;
        submarine = AddClass("伊号", kClassNationJapan, 22);
        submarine->m_nDivingDepth = 5;
        submarine->m_nDevelopmentCategory = kClassDevelopmentSubmarine;
        submarine->m_nDevelopmentStatus = kClassStatusUndeveloped;
        submarine->m_nDevelopmentCost = 300;
        alliedSubmarine = AddClass("ガトー", kClassNationUsa, 22);
        alliedSubmarine->m_nDivingDepth = 5;
        destroyer = AddClass("吹雪", kClassNationJapan, 16);
        carrier = AddClass("ﾁｬｸﾘ", kClassNationThai, 1);
        carrier->m_nUpperSteps = 10;
        carrier->m_nMaxAircraftTypes = 2;
        carrier->m_nMaxAircraft = 20;
        doc.SnapshotMasterData();

        first = AddShip(battleship, 0);
        second = AddShip(battleship, 0);
        other = AddShip(destroyer, 0);
        neutral = AddShip(carrier, 2);
        fighter = new CAir;
        fighter->m_strShortName = "ホーク";
        doc.m_AirArray.Add(fighter);
        neutral->m_pAirList->SetSlotType(0, fighter);
        neutral->m_pAirList->SetCount(0, CAirList::kNotMoved, 12);
        for (CShip* ship : {first, second, other}) {
            ship->m_nUpperSteps = 3;
            ship->m_nLowerSteps = 4;
            ship->m_nFuel = 5;
            ship->m_nWeaponUses[0] = 1;
        }
    }
    ~ManualClassEditRulesTest() override { SetHullTable(m_previousHulls); }

    CClass* AddClass(const char* name, int nation, int type) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        shipClass->m_nNationality = nation;
        shipClass->m_nType = type;
        doc.m_ClassArray.Add(shipClass.get());
        return shipClass.release();
    }
    CShip* AddShip(CClass* shipClass, int allegiance) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_nAllegiance = allegiance;
        doc.m_ShipArray.Add(ship.get());
        return ship.release();
    }
    ManualEditVerdict Type(CClass& shipClass, UINT id, int value) {
        const ClassPageRules::Field* field = ClassPageRules::FindField(id);
        EXPECT_NE(field, nullptr) << id;
        return ClassPageRules::Accept(*field, shipClass, ClassPageRules::EntryOf(doc, shipClass), doc.m_ShipArray,
                                      value);
    }
    bool Open(const CClass& shipClass, UINT id) {
        return ClassPageRules::IsOpen(*ClassPageRules::FindField(id), shipClass,
                                      ClassPageRules::EntryOf(doc, shipClass));
    }
    static void ExpectUntouched(const CShip& ship) {
        EXPECT_EQ(ship.m_nUpperSteps, 3);
        EXPECT_EQ(ship.m_nLowerSteps, 4);
        EXPECT_EQ(ship.m_nFuel, 5);
        EXPECT_EQ(ship.m_nWeaponUses[0], 1);
    }

    std::span<const HullSpec> m_previousHulls;
    CTamrelDoc doc;
    CClass* battleship;
    CClass* cruiser;
    CClass* submarine;
    CClass* alliedSubmarine;
    CClass* destroyer;
    CClass* carrier;
    CShip* first;
    CShip* second;
    CShip* other;
    CShip* neutral;
    CAir* fighter;
};

TEST_F(ManualClassEditRulesTest, AnAlliedClassCanOnlyBeMadeStrongerThanAtEntry) {
    const ManualEditVerdict refused = Type(*cruiser, ClassPageRules::kSpeed, 27);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.message, CString("速力は２８から９９の範囲に設定してください"));
    EXPECT_EQ(cruiser->m_nSpeed, 28);
    for (int value : {99, 28}) {
        EXPECT_TRUE(Type(*cruiser, ClassPageRules::kSpeed, value).accepted) << value;
        EXPECT_EQ(cruiser->m_nSpeed, value);
    }
    // Less fuel per step is the stronger side.
    EXPECT_EQ(Type(*cruiser, ClassPageRules::kFuelConsumption, 121).message,
              CString("燃費は１から１２０の範囲に設定してください"));
    EXPECT_TRUE(Type(*cruiser, ClassPageRules::kFuelConsumption, 1).accepted);
    EXPECT_EQ(Type(*cruiser, ClassPageRules::kDeckArmour, 29).message,
              CString("甲板装甲は３０から９９９の範囲に設定してください"));
    EXPECT_EQ(Type(*cruiser, ClassPageRules::kWeaponCount[0], 14).message,
              CString("搭載数は１５から９９９の範囲に設定してください"));
    EXPECT_EQ(Type(*cruiser, ClassPageRules::kWeaponUses[0], 2).message,
              CString("使用回数は３から９の範囲に設定してください"));
    EXPECT_FALSE(Open(*cruiser, ClassPageRules::kMaxFuel));
    EXPECT_FALSE(Open(*cruiser, ClassPageRules::kDevelopmentCost));
    EXPECT_FALSE(ClassPageRules::IsWeaponChoiceOpen(*cruiser));
    EXPECT_TRUE(ClassPageRules::IsWeaponChoiceOpen(*battleship));

    // The Japanese class from its fixed lower bounds.
    EXPECT_EQ(Type(*battleship, ClassPageRules::kSpeed, 0).message,
              CString("速力は１から９９の範囲に設定してください"));
    EXPECT_EQ(Type(*battleship, ClassPageRules::kUpperSteps, 0).message,
              CString("上部ｽﾃｯﾌﾟは１から９９９の範囲に設定してください"));
    EXPECT_EQ(Type(*battleship, ClassPageRules::kMaxFuel, 9).message,
              CString("最大燃料は１０から９９９９９の範囲に設定してください"));
    EXPECT_EQ(Type(*battleship, ClassPageRules::kFuelConsumption, 1000).message,
              CString("燃費は１から９９９の範囲に設定してください"));
}

TEST_F(ManualClassEditRulesTest, RaisedUpperStepsSetEveryShipOfTheClassUpAgain) {
    ASSERT_TRUE(Type(*battleship, ClassPageRules::kUpperSteps, 25).accepted);
    for (CShip* ship : {first, second}) {
        EXPECT_EQ(ship->m_nUpperSteps, 25);
        EXPECT_EQ(ship->m_nLowerSteps, 20);
        EXPECT_EQ(ship->m_nFuel, 1000);
        EXPECT_EQ(ship->m_nWeaponUses[0], 5);
        EXPECT_EQ(ship->m_nAllegiance, 0);
    }
    ExpectUntouched(*other);
}

// Only the figures a ship takes from its class send the ships back to it.
TEST_F(ManualClassEditRulesTest, WhichFiguresSetTheShipsUpAgain) {
    struct Case {
        UINT id;
        int value;
        bool reinit;
    };
    const Case cases[] = {
        {ClassPageRules::kSpeed, 30, false},       {ClassPageRules::kFuelConsumption, 90, false},
        {ClassPageRules::kDeckArmour, 40, false},  {ClassPageRules::kSideArmour, 40, false},
        {ClassPageRules::kMaxFuel, 1200, true},    {ClassPageRules::kWeaponCount[0], 9, true},
        {ClassPageRules::kWeaponUses[0], 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        first->m_nUpperSteps = 3;
        first->m_nFuel = 5;
        ASSERT_TRUE(Type(*battleship, c.id, c.value).accepted);
        EXPECT_EQ(ClassPageRules::FindField(c.id)->value(*battleship), c.value);
        EXPECT_EQ(first->m_nUpperSteps, c.reinit ? 20 : 3);
        EXPECT_EQ(first->m_nFuel, c.reinit ? battleship->m_nMaxFuel : 5);
    }
    EXPECT_EQ(first->m_nWeaponUses[0], 6);

    for (CShip* ship : {first, second, other})
        ship->m_nUpperSteps = 3;
    other->m_pClass = submarine;
    ASSERT_TRUE(Type(*submarine, ClassPageRules::kDivingDepth, 6).accepted);
    EXPECT_EQ(other->m_nUpperSteps, 3) << "the diving depth";
}

TEST_F(ManualClassEditRulesTest, CapacitiesAndDivingDepthOpenOnlyWhereTheClassHasThem) {
    EXPECT_FALSE(Open(*battleship, ClassPageRules::kMaxAircraft));
    EXPECT_FALSE(Open(*battleship, ClassPageRules::kMaxCargo));
    EXPECT_TRUE(Open(*carrier, ClassPageRules::kMaxAircraft));
    battleship->m_nMaxCargoKinds = 2;
    EXPECT_TRUE(Open(*battleship, ClassPageRules::kMaxCargo));
    EXPECT_EQ(Type(*battleship, ClassPageRules::kMaxCargo, 100000).message,
              CString("最大搭載物資は０から９９９９９の範囲に設定してください"));

    EXPECT_FALSE(Open(*destroyer, ClassPageRules::kDivingDepth));
    for (int value : {3, 8}) {
        const ManualEditVerdict verdict = Type(*submarine, ClassPageRules::kDivingDepth, value);
        EXPECT_FALSE(verdict.accepted) << value;
        EXPECT_EQ(verdict.message, CString("潜航深度は４から７の範囲に設定してください"));
    }
    for (int value : {4, 7})
        EXPECT_TRUE(Type(*submarine, ClassPageRules::kDivingDepth, value).accepted) << value;
    // A foreign submarine dives at least as deep as at entry.
    EXPECT_EQ(Type(*alliedSubmarine, ClassPageRules::kDivingDepth, 4).message,
              CString("潜航深度は５から７の範囲に設定してください"));
    EXPECT_TRUE(Type(*alliedSubmarine, ClassPageRules::kDivingDepth, 6).accepted);
}

TEST_F(ManualClassEditRulesTest, ANeutralCarrierStaysNeutralAndKeepsItsAirGroup) {
    EXPECT_EQ(Type(*carrier, ClassPageRules::kMaxAircraft, 19).message,
              CString("最大搭載機数は２０から９９９の範囲に設定してください"));
    neutral->m_nUpperSteps = 1;
    ASSERT_TRUE(Type(*carrier, ClassPageRules::kMaxAircraft, 30).accepted);
    EXPECT_EQ(neutral->m_nAllegiance, 2);
    EXPECT_EQ(neutral->m_nUpperSteps, 10);
    ASSERT_TRUE(neutral->m_pAirList);
    EXPECT_EQ(neutral->m_pAirList->GetAir(0), fighter);
    EXPECT_EQ(neutral->m_pAirList->GetCount(0, CAirList::kNotMoved), 12);
}

TEST_F(ManualClassEditRulesTest, AWeaponSetToNoneKeepsItsCountAndUses) {
    EXPECT_EQ(ClassPageRules::WeaponItem(*battleship, 0), 4);
    EXPECT_EQ(ClassPageRules::WeaponItem(*battleship, 1), kShipWeaponCount);
    ClassPageRules::StoreWeapon(*battleship, doc.m_ShipArray, 0, kShipWeaponCount);
    EXPECT_EQ(battleship->m_nWeapon[0], kWeaponNone);
    EXPECT_EQ(battleship->m_nCount[0], 8);
    EXPECT_EQ(battleship->m_nUses[0], 5);
    EXPECT_EQ(first->m_nUpperSteps, 20) << "the ships take the new armament at once";
    EXPECT_TRUE(Open(*battleship, ClassPageRules::kWeaponCount[0]));
    EXPECT_TRUE(Type(*battleship, ClassPageRules::kWeaponUses[0], 7).accepted);
    ClassPageRules::StoreWeapon(*battleship, doc.m_ShipArray, 1, 25);
    EXPECT_EQ(battleship->m_nWeapon[1], 25);
}

TEST_F(ManualClassEditRulesTest, OnlyAJapaneseClassStillToDevelopTakesADevelopmentCost) {
    EXPECT_TRUE(Open(*submarine, ClassPageRules::kDevelopmentCost));
    EXPECT_EQ(Type(*submarine, ClassPageRules::kDevelopmentCost, 1).message,
              CString("開発期間は２から５００の範囲に設定してください"));
    ASSERT_TRUE(Type(*submarine, ClassPageRules::kDevelopmentCost, 250).accepted);
    EXPECT_EQ(submarine->m_nDevelopmentCost, 250);
    EXPECT_EQ(submarine->m_nDevelopmentRemaining, 250);
    submarine->m_nDevelopmentStatus = kClassStatusInDevelopment;
    EXPECT_FALSE(Open(*submarine, ClassPageRules::kDevelopmentCost));
    submarine->m_nDevelopmentStatus = kClassStatusUndeveloped;
    submarine->m_nDevelopmentCategory = kClassDevelopmentNone;
    EXPECT_FALSE(Open(*submarine, ClassPageRules::kDevelopmentCost));
}

} // namespace
