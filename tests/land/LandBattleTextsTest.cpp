// The land battle screen's texts: a side's unit table (short name, firepower in tenths with the
// side's extra anti-tank flags, durability, fighting count), its ammunition and morale, and the
// base's circumstances with the defenders' durability modifier.
#include "land/LandBattleTexts.h"

#include <gtest/gtest.h>

#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsListBattle.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "tests/support/Printers.h"

namespace {

class LandBattleTextsTest : public ::testing::Test {
protected:
    LandBattleTextsTest() {
        infantry.m_strShortName = "歩兵";
        infantry.m_nKind = kCorpsKindAttack;
        infantry.m_nAntiPersonnelFire = 25;
        infantry.m_nAntiTankFire = 3;
        infantry.m_nExtraAntiTankFire = 10;
        tank.m_strShortName = "チハ";
        tank.m_nKind = kCorpsKindArmour;
        tank.m_nAntiPersonnelFire = 40;
        tank.m_nAntiTankFire = 57;
        tank.m_nExtraAntiTankFire = 20;
        const int first = side.FindOrAdd(&infantry);
        side.AddCount(first, 0, 12);
        side.AddCount(first, 1, 3);
        const int second = side.FindOrAdd(&tank);
        side.AddCount(second, 0, 4);
        side.m_nDurability[first] = 40;
        side.m_nDurability[second] = 90;
        side.m_nMorale = 3;
    }

    CCorps infantry;
    CCorps tank;
    CCorpsListBattle side;
};

// The Japanese side with both shaped charges: infantry 0.3 + 1.0, tanks 5.7 + 2.0.
TEST_F(LandBattleTextsTest, ATableRowShowsTheSlotWithTheSidesAntiTankFlags) {
    side.SetAmmo(37);
    CLandBattleTableTexts texts;
    texts.Format(side, 0, 1, 1);
    EXPECT_EQ(texts.m_name[0], CString("歩兵"));
    EXPECT_EQ(texts.m_antiPersonnel[0], CString("2.5"));
    EXPECT_EQ(texts.m_antiTank[0], CString("1.3"));
    EXPECT_EQ(texts.m_durability[0], CString("40"));
    EXPECT_EQ(texts.m_count[0], CString("12")) << "the fighting units only";
    EXPECT_EQ(texts.m_name[1], CString("チハ"));
    EXPECT_EQ(texts.m_antiPersonnel[1], CString("4.0"));
    EXPECT_EQ(texts.m_antiTank[1], CString("7.7"));
    EXPECT_EQ(texts.m_durability[1], CString("90"));
    EXPECT_EQ(texts.m_count[1], CString("4"));
    for (int row = 2; row < CLandBattleTableTexts::kRows; ++row) {
        EXPECT_TRUE(texts.m_name[row].IsEmpty()) << row;
        EXPECT_TRUE(texts.m_count[row].IsEmpty()) << row;
    }
    EXPECT_EQ(texts.m_ammunition, CString("37"));
    EXPECT_EQ(texts.m_morale, CString("3"));
}

// The Allied side: the bazooka lifts the infantry's anti-tank fire, not the tanks'; its supply is
// unlimited. A table formatted again after a slot emptied clears that row.
TEST_F(LandBattleTextsTest, TheBazookaHelpsOnlyTroopsAndUnlimitedSupplyShowsDashes) {
    side.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
    CLandBattleTableTexts texts;
    texts.Format(side, 1, 0, 0);
    EXPECT_EQ(texts.m_antiTank[0], CString("1.3"));
    EXPECT_EQ(texts.m_antiTank[1], CString("5.7"));
    EXPECT_EQ(texts.m_ammunition, CString("-------"));

    CCorpsListBattle fewer;
    fewer.FindOrAdd(&tank);
    texts.Format(fewer, 1, 0, 0);
    EXPECT_EQ(texts.m_name[0], CString("チハ"));
    EXPECT_TRUE(texts.m_name[1].IsEmpty());
    EXPECT_TRUE(texts.m_antiTank[1].IsEmpty());
    EXPECT_EQ(texts.m_count[0], CString("0"));
}

TEST(LandBattleCircumstanceTextsTest, TheModifierLeavesOutTheFortificationsOnlyInTheOpen) {
    struct Case {
        int command;
        const char* text;
    };
    const Case cases[] = {{7, "+35"}, {8, "-5"}, {9, "-5"}, {10, "+35"}, {11, "+35"}, {12, "+35"}};
    CLandBattleCircumstanceTexts texts;
    for (const Case& c : cases) {
        texts.FormatModifier(c.command, 35, -5);
        EXPECT_EQ(texts.m_modifier, CString(c.text)) << c.command;
    }
    texts.FormatModifier(7, 0, 0);
    EXPECT_EQ(texts.m_modifier, CString("+0"));
}

TEST(LandBattleCircumstanceTextsTest, WithoutASourceTheApproachAndSourceSayNone) {
    CBase base;
    base.SetName("ﾗﾊﾞｳﾙ");
    base.m_nTerrain = 3;
    base.m_nFortification = 4;
    const CWeather weather;
    CLandBattleCircumstanceTexts texts;
    texts.Format(base, nullptr, weather, 27);
    EXPECT_EQ(texts.m_baseName, CString("ﾗﾊﾞｳﾙ"));
    EXPECT_EQ(texts.m_sourceName, CString("なし"));
    EXPECT_EQ(texts.m_approach, CString("――"));
    EXPECT_EQ(texts.m_fortificationRatio, CString("2.7"));
    EXPECT_EQ(texts.m_terrain, CString("密林"));
    EXPECT_EQ(texts.m_fortificationScale, CString("4"));
    EXPECT_FALSE(texts.m_weather.IsEmpty());

    CTF fleet;
    fleet.SetName("第四艦隊");
    texts.Format(base, &fleet, weather, 5);
    EXPECT_EQ(texts.m_approach, CString("上陸"));
    EXPECT_EQ(texts.m_fortificationRatio, CString("0.5"));
}

} // namespace
