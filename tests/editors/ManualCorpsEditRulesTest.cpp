// The player's land-weapon page without a window: the types it lists, the bounds of a Japanese
// type and of another nation's type (from its entry copy, or from its current values when it has
// none), the refusals naming the bound in full-width digits, and what an accepted value stores.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/ManualCorpsEditRules.h"
#include "model/Corps.h"
#include "tests/support/Printers.h"

namespace {

using CorpsPageRules = CManualCorpsEditRules;

constexpr int kManualCorpsUsNation = 1;

// A document holding a Japanese tank still to develop, a developed Japanese tank, a US tank of
// anti-tank 7 (all three copied at editor entry), a Japanese infantry unit and a hidden Japanese
// tank.
class ManualCorpsEditRulesTest : public ::testing::Test {
protected:
    ManualCorpsEditRulesTest() {
        newTank = Add("チト", kCorpsNationJapan, 0, kCorpsStatusUndeveloped);
        oldTank = Add("チハ", kCorpsNationJapan, 0, kCorpsStatusFinished);
        usTank = Add("M4", kManualCorpsUsNation, 3, kCorpsStatusFinished);
        usTank->m_nAntiPersonnelFire = 5;
        usTank->m_nSecurityFire = 2;
        usTank->m_nAntiTankFire = 7;
        usTank->m_nAntiAirFire = 1;
        usTank->m_nDurability = 9;
        infantry = Add("歩兵", kCorpsNationJapan, CorpsPageRules::kUnitVehicleKind, kCorpsStatusFinished);
        hidden = Add("オイ", kCorpsNationJapan, 0, kCorpsStatusFinished);
        hidden->m_bSecret = 1;
        doc.SnapshotMasterData();
    }
    CCorps* Add(const char* name, int nation, int vehicleKind, int status) {
        auto type = std::make_unique<CCorps>();
        type->m_strShortName = name;
        type->m_nNationality = nation;
        type->m_nTankKind = vehicleKind;
        type->m_nDevelopmentStatus = status;
        type->m_nIron = 15;
        type->m_nWeight = 15;
        type->m_nMobilization = 10;
        type->m_nDevelopmentCost = 300;
        type->m_nDevelopmentPoints = 300;
        doc.m_CorpsArray.Add(type.get());
        return type.release();
    }
    ManualEditVerdict Type(CCorps& type, UINT id, int value) {
        const CorpsPageRules::Field* field = CorpsPageRules::FindField(id);
        EXPECT_NE(field, nullptr) << id;
        return CorpsPageRules::Accept(*field, type, CorpsPageRules::EntryOf(doc, type), value);
    }
    bool Open(const CCorps& type, UINT id) {
        return CorpsPageRules::IsOpen(*CorpsPageRules::FindField(id), type, CorpsPageRules::EntryOf(doc, type));
    }

    CTamrelDoc doc;
    CCorps* newTank;
    CCorps* oldTank;
    CCorps* usTank;
    CCorps* infantry;
    CCorps* hidden;
};

TEST_F(ManualCorpsEditRulesTest, ThePageListsTheVehiclesThatAreNotHidden) {
    std::vector<CCorps*> listed;
    CorpsPageRules::CollectTypes(doc.m_CorpsArray, listed);
    EXPECT_EQ(listed, (std::vector<CCorps*>{newTank, oldTank, usTank}));
}

TEST_F(ManualCorpsEditRulesTest, AnUsTankCanOnlyBeMadeStrongerThanAtEntry) {
    const ManualEditVerdict refused = Type(*usTank, CorpsPageRules::kAntiTankFire, 6);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.message, CString("対戦車火力は７から９９の範囲に設定してください"));
    EXPECT_EQ(usTank->m_nAntiTankFire, 7);
    for (int value : {99, 7}) {
        EXPECT_TRUE(Type(*usTank, CorpsPageRules::kAntiTankFire, value).accepted) << value;
        EXPECT_EQ(usTank->m_nAntiTankFire, value);
    }
    EXPECT_FALSE(Type(*usTank, CorpsPageRules::kAntiTankFire, 100).accepted);

    // The bound is the entry value, not the one stored since.
    ASSERT_TRUE(Type(*usTank, CorpsPageRules::kDurability, 20).accepted);
    EXPECT_TRUE(Type(*usTank, CorpsPageRules::kDurability, 10).accepted);
    EXPECT_EQ(Type(*usTank, CorpsPageRules::kDurability, 8).message,
              CString("耐久力は９から９９の範囲に設定してください"));

    for (UINT closed : {CorpsPageRules::kIron, CorpsPageRules::kManHours, CorpsPageRules::kDevelopmentCost}) {
        EXPECT_FALSE(Open(*usTank, closed)) << closed;
        const ManualEditVerdict verdict = Type(*usTank, closed, 20);
        EXPECT_FALSE(verdict.accepted) << closed;
        EXPECT_TRUE(verdict.message.IsEmpty()) << closed;
    }
    EXPECT_EQ(usTank->m_nIron, 15);
}

// Each combat figure names its own entry value; a Japanese type takes 0 in all of them.
TEST_F(ManualCorpsEditRulesTest, EachCombatFigureIsBoundedByItsOwnEntryValue) {
    struct Case {
        UINT id;
        int belowEntry;
        const char* message;
    };
    const Case cases[] = {
        {CorpsPageRules::kAntiPersonnelFire, 4, "対人火力は５から９９の範囲に設定してください"},
        {CorpsPageRules::kSecurityFire, 1, "治安維持火力は２から９９の範囲に設定してください"},
        {CorpsPageRules::kAntiTankFire, 6, "対戦車火力は７から９９の範囲に設定してください"},
        {CorpsPageRules::kAntiAirFire, 0, "対空火力は１から９９の範囲に設定してください"},
        {CorpsPageRules::kDurability, 8, "耐久力は９から９９の範囲に設定してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CorpsPageRules::Field& field = *CorpsPageRules::FindField(c.id);
        const int before = field.value(*usTank);
        EXPECT_EQ(Type(*usTank, c.id, c.belowEntry).message, CString(c.message));
        EXPECT_EQ(field.value(*usTank), before);
        EXPECT_TRUE(Type(*oldTank, c.id, 0).accepted);
        EXPECT_EQ(field.value(*oldTank), 0);
        EXPECT_FALSE(Type(*oldTank, c.id, 100).accepted);
        EXPECT_TRUE(Type(*oldTank, c.id, 99).accepted);
    }
    EXPECT_EQ(oldTank->m_nAntiPersonnelFire, 99);
    EXPECT_EQ(oldTank->m_nSecurityFire, 99);
    EXPECT_EQ(oldTank->m_nAntiTankFire, 99);
    EXPECT_EQ(oldTank->m_nAntiAirFire, 99);
    EXPECT_EQ(oldTank->m_nDurability, 99);
}

TEST_F(ManualCorpsEditRulesTest, IronIsAlsoTheWeightAndManHoursStartAtOne) {
    ASSERT_TRUE(Type(*oldTank, CorpsPageRules::kIron, 40).accepted);
    EXPECT_EQ(oldTank->m_nIron, 40);
    EXPECT_EQ(oldTank->m_nWeight, 40);
    EXPECT_EQ(Type(*oldTank, CorpsPageRules::kIron, 0).message, CString("鉄は１から９９の範囲に設定してください"));
    EXPECT_EQ(Type(*oldTank, CorpsPageRules::kManHours, 0).message,
              CString("工数は１から９９の範囲に設定してください"));
    ASSERT_TRUE(Type(*oldTank, CorpsPageRules::kManHours, 1).accepted);
    EXPECT_EQ(oldTank->m_nMobilization, 1);
    EXPECT_EQ(oldTank->m_nWeight, 40);
}

TEST_F(ManualCorpsEditRulesTest, OnlyATypeStillToDevelopTakesADevelopmentCostWhichIsAlsoItsRemainingPoints) {
    EXPECT_FALSE(Open(*oldTank, CorpsPageRules::kDevelopmentCost));
    EXPECT_TRUE(Open(*newTank, CorpsPageRules::kDevelopmentCost));
    EXPECT_EQ(Type(*newTank, CorpsPageRules::kDevelopmentCost, 1).message,
              CString("開発期間は２から５００の範囲に設定してください"));
    EXPECT_FALSE(Type(*newTank, CorpsPageRules::kDevelopmentCost, 501).accepted);
    EXPECT_EQ(newTank->m_nDevelopmentCost, 300);
    ASSERT_TRUE(Type(*newTank, CorpsPageRules::kDevelopmentCost, 2).accepted);
    EXPECT_EQ(newTank->m_nDevelopmentCost, 2);
    EXPECT_EQ(newTank->m_nDevelopmentPoints, 2);
    ASSERT_TRUE(Type(*newTank, CorpsPageRules::kDevelopmentCost, 500).accepted);
    EXPECT_EQ(newTank->m_nDevelopmentPoints, 500);
}

// A type added after the copies were taken is bounded by its current values.
TEST_F(ManualCorpsEditRulesTest, ATypeWithoutAnEntryCopyTakesItsCurrentValues) {
    CCorps* late = Add("M26", kManualCorpsUsNation, 3, kCorpsStatusFinished);
    late->m_nAntiTankFire = 9;
    EXPECT_EQ(&CorpsPageRules::EntryOf(doc, *late), late);
    EXPECT_NE(&CorpsPageRules::EntryOf(doc, *usTank), usTank);
    EXPECT_EQ(Type(*late, CorpsPageRules::kAntiTankFire, 8).message,
              CString("対戦車火力は９から９９の範囲に設定してください"));
    EXPECT_TRUE(Type(*late, CorpsPageRules::kAntiTankFire, 9).accepted);
}

} // namespace
