// The land-weapon editor's form without a window: what the form shows of a type, what a change of
// one control stores into it, the completion date typed part by part, and the names of the code
// combos in the order of their codes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editors/CorpsEditRules.h"
#include "model/Corps.h"

namespace {

using CorpsRules = CCorpsEditRules;

// A tank of 1944: anti-tank 4.5 with 3.0 more from the bonus, completed in March 1944, period 5.
CCorps MakeCorpsRulesTank() {
    CCorps tank;
    tank.m_strShortName = "チ車";
    tank.m_strName = "九七式中戦車";
    tank.m_nKind = 7;
    tank.m_nTankKind = 0;
    tank.m_nAntiPersonnelFire = 20;
    // Fire values are held in tenths, and the bonus has a field of its own. The total of 75 is
    // stored nowhere, so a form that showed the sum would fail the check for 45.
    tank.m_nAntiTankFire = 45;
    tank.m_nExtraAntiTankFire = 30;
    tank.m_nSecurityFire = -1;
    tank.m_nAntiAirFire = 1;
    tank.m_nDurability = 6;
    tank.m_nIron = 15;
    tank.m_nMobilization = 10;
    tank.m_nNationality = 0;
    tank.m_bAmphibious = 0;
    tank.m_nWeight = 15;
    // -1 marks a type that cannot be carried by air; it must pass through the form as -1, not as 0
    // or blank.
    tank.m_nAirTransportWeight = -1;
    tank.m_nDevelopmentCategory = 0;
    tank.m_nDevelopmentOrder = 3;
    tank.m_nDevelopmentPoints = 120;
    tank.m_nDevelopmentCost = 400;
    // A year is 120 turns and a month 10, counted from 1942 with periods starting at 1: (1944 -
    // 1942) * 120 + 3 * 10 + (5 - 1) = 274.
    tank.m_nCompletionTurn = 274;
    tank.m_nDevelopmentStatus = 3;
    tank.m_nPicture = 12;
    tank.m_bSecret = 0;
    tank.m_nHistory = 5;
    // A value planted to be found again: the store test checks that it is still 77 after every
    // listed control has been stored.
    tank.m_nTotalProduction = 77;
    return tank;
}

TEST(CorpsEditRulesTest, TheFormShowsEveryFieldAndTheBaseAntiTankFireAndTheCompletionDate) {
    CCorpsEditRules::Values values;
    CorpsRules::Load(MakeCorpsRulesTank(), values);
    EXPECT_EQ(values.m_strShortName, CString("チ車"));
    EXPECT_EQ(values.m_strName, CString("九七式中戦車"));
    EXPECT_EQ(values.m_nAntiTankFire, 45) << "without the bonus's 30";
    EXPECT_EQ(values.m_nExtraAntiTankFire, 30);
    EXPECT_EQ(values.m_nSecurityFire, -1);
    EXPECT_EQ(values.m_nAirTransport, -1);
    EXPECT_EQ(values.m_nKind, 7);
    EXPECT_EQ(values.m_nDevelopmentStatus, 3);
    EXPECT_EQ(values.m_nPicture, 12);
    EXPECT_EQ(values.m_nHistory, 5);
    // The single stored turn comes apart into three edits: 274 is 2 years of 120 with 34 over, and
    // 34 is month 3 with 4 over, which is period 5 because periods count from 1.
    EXPECT_EQ(values.m_nCompletionYear, 1944);
    EXPECT_EQ(values.m_nCompletionMonth, 3);
    EXPECT_EQ(values.m_nCompletionPeriod, 5);
}

// Each control stores its value into its own field and leaves the next control's field alone.
TEST(CorpsEditRulesTest, EachControlStoresItsOwnField) {
    CCorps edited = MakeCorpsRulesTank();
    // Every field read by the table below must differ here from the tank's, or storing it would
    // prove nothing; the assertion in the loop enforces this. A new control needs a differing
    // value in both objects.
    CCorps typed;
    typed.m_strShortName = "歩";
    typed.m_strName = "歩兵";
    typed.m_nKind = 1;
    typed.m_nTankKind = 4;
    typed.m_nAntiPersonnelFire = 8;
    typed.m_nAntiTankFire = 2;
    typed.m_nExtraAntiTankFire = 5;
    typed.m_nSecurityFire = 3;
    typed.m_nAntiAirFire = 9;
    typed.m_nDurability = 11;
    typed.m_nIron = 0;
    typed.m_nMobilization = 200;
    typed.m_nNationality = 4;
    typed.m_bAmphibious = 1;
    typed.m_nWeight = 2;
    typed.m_nAirTransportWeight = 15;
    typed.m_nDevelopmentCategory = 6;
    typed.m_nDevelopmentOrder = 9;
    typed.m_nDevelopmentPoints = 33;
    typed.m_nDevelopmentCost = 44;
    typed.m_nDevelopmentStatus = 5;
    typed.m_nPicture = 40;
    typed.m_bSecret = 1;
    typed.m_nHistory = 17;
    typed.m_nCompletionTurn = 34; // January 1942, period 5
    CCorpsEditRules::Values values;
    // The form is filled once and stays the same through the loop, so it holds all of the new
    // values at each store and only the control's id decides which one reaches the type.
    CorpsRules::Load(typed, values);

    // Pairs a control's id with a reader of the field it should change, numbers turned into text
    // so that one comparison serves all rows. The order matters, since each row also guards the
    // field of the row after it. The three date edits are left out because they share one stored
    // turn; the next test covers them.
    const struct {
        UINT id;
        std::function<std::string(const CCorps&)> field;
    } controls[] = {
        {1005, [](const CCorps& t) { return std::string(t.m_strShortName.GetString()); }},
        {1264, [](const CCorps& t) { return std::to_string(t.m_nSecurityFire); }},
        {1265, [](const CCorps& t) { return std::to_string(t.m_nAntiPersonnelFire); }},
        {1266, [](const CCorps& t) { return std::to_string(t.m_nAntiTankFire); }},
        {1267, [](const CCorps& t) { return std::to_string(t.m_nAntiAirFire); }},
        {1268, [](const CCorps& t) { return std::to_string(t.m_nDurability); }},
        {1284, [](const CCorps& t) { return std::to_string(t.m_nIron); }},
        {1298, [](const CCorps& t) { return std::to_string(t.m_nMobilization); }},
        {1321, [](const CCorps& t) { return std::to_string(t.m_nNationality); }},
        {1322, [](const CCorps& t) { return std::to_string(t.m_nDevelopmentPoints); }},
        {1323, [](const CCorps& t) { return std::to_string(t.m_nDevelopmentCost); }},
        {1324, [](const CCorps& t) { return std::to_string(t.m_nDevelopmentCategory); }},
        {1325, [](const CCorps& t) { return std::to_string(t.m_nDevelopmentOrder); }},
        {1326, [](const CCorps& t) { return std::to_string(t.m_nKind); }},
        {1327, [](const CCorps& t) { return std::to_string(t.m_nTankKind); }},
        {1328, [](const CCorps& t) { return std::to_string(t.m_nDevelopmentStatus); }},
        {1331, [](const CCorps& t) { return std::to_string(t.m_nPicture); }},
        {1333, [](const CCorps& t) { return std::to_string(t.m_bSecret); }},
        {1334, [](const CCorps& t) { return std::to_string(t.m_nWeight); }},
        {1335, [](const CCorps& t) { return std::to_string(t.m_nHistory); }},
        {1336, [](const CCorps& t) { return std::to_string(t.m_bAmphibious); }},
        {1337, [](const CCorps& t) { return std::to_string(t.m_nAirTransportWeight); }},
        {1369, [](const CCorps& t) { return std::to_string(t.m_nExtraAntiTankFire); }},
        {1200, [](const CCorps& t) { return std::string(t.m_strName.GetString()); }},
    };
    const size_t count = std::size(controls);
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(controls[i].id);
        // The edited type gathers changes from row to row, so this also fails when an earlier
        // control has already written its new value into this field.
        ASSERT_NE(controls[i].field(edited), controls[i].field(typed)) << "the case must show a change";
        // Read before the store, as the comparison below needs the old value; the last row has no
        // neighbour and gets an empty string.
        const std::string nextBefore = i + 1 < count ? controls[i + 1].field(edited) : std::string();
        const CorpsRules::After after = CorpsRules::Store(edited, values, controls[i].id);
        EXPECT_EQ(controls[i].field(edited), controls[i].field(typed));
        if (i + 1 < count) { EXPECT_EQ(controls[i + 1].field(edited), nextBefore) << "the next field is untouched"; }
        // Only the full name is in the type list.
        EXPECT_EQ(after, controls[i].id == 1200 ? CorpsRules::After::RefillList : CorpsRules::After::Nothing);
    }
    EXPECT_EQ(edited.m_nTotalProduction, 77) << "no control stores the production total";
    // The form held another date, turn 34, throughout, so 274 shows that no other control carries
    // the date along.
    EXPECT_EQ(edited.m_nCompletionTurn, 274) << "the date edits were not among them";
    EXPECT_EQ(CorpsRules::Store(edited, values, 1002), CorpsRules::After::Nothing) << "the ID edit stores nothing";
}

// Each case starts afresh from 274 and swaps one part. Year 1 becomes 1901, so (1901 - 1942) * 120
// + 34 = -4886: a half-typed year gives a negative turn and is not refused. Month 0 simply lands
// ten turns before January. Period 0 is the exception, giving turn 0 where the plain sum would be
// 269.
TEST(CorpsEditRulesTest, ADatePartReplacesItsPartOfTheStoredTurn) {
    // Turn 274: March 1944, period 5.
    const struct {
        UINT id;
        int value;
        int turn;
    } cases[] = {
        {1329, 1942, 34}, // March 1942, period 5
        {1329, 42, 34},   // a two-digit year is one of the 1900s
        {1329, 1, -4886}, // 1901, as the first keystroke of a year leaves it
        {1330, 12, 364},  // December 1944
        {1330, 0, 244},   // month 0: December 1943
        {1332, 10, 279},  // the last period of March 1944
        {1332, 0, 0},     // no period: turn 0
        {1002, 7, 274},   // not a date part
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorpsRules::ReplaceCompletionPart(274, c.id, c.value), c.turn) << c.id << " " << c.value;

    // Through the form: the other two parts come from the stored turn, not from the form.
    CCorps tank = MakeCorpsRulesTank();
    CCorpsEditRules::Values values;
    CorpsRules::Load(tank, values);
    // The year and period are decoys that differ from the stored 1944 and 5. Taking all three
    // parts from the form would give 120 + 70 + 8 = 198 instead of 240 + 70 + 4 = 314.
    values.m_nCompletionYear = 1943;
    values.m_nCompletionPeriod = 9;
    values.m_nCompletionMonth = 7;
    CorpsRules::Store(tank, values, 1330);
    EXPECT_EQ(tank.m_nCompletionTurn, 314) << "July 1944, period 5";
}

TEST(CorpsEditRulesTest, TheCodeCombosListTheirNamesInTheOrderOfTheCodes) {
    // A name's position is the code stored in the type, so kind 7 must be the eighth name;
    // reordering a list would change what existing types mean. The last two ids have no code names
    // and must give an empty list; 1266, for one, is the anti-tank fire edit.
    const struct {
        UINT id;
        std::vector<std::string> names;
    } combos[] = {
        {1321, {"日本", "米国", "ソ連", "英国", "共通"}},
        {1326, {"攻撃部隊", "守備部隊", "工兵部隊", "整備部隊", "民兵部隊", "空挺部隊", "治安部隊", "機甲部隊"}},
        {1327, {"中戦車", "自走砲", "その他", "戦車", "部隊"}},
        {1324, {"主力戦車", "自走砲", "その他", "米軍戦車", "英軍戦車", "ソ連軍戦車", "カテゴリー外"}},
        {1328, {"未開発", "開発中", "試作完成", "開発終了", "開発中止", "旧式機", "新型機"}},
        {1195, {}},
        {1266, {}},
    };
    for (const auto& combo : combos) {
        std::vector<std::string> names;
        // Copied into strings so that the comparison is by text and not by pointer.
        for (const char* name : CorpsRules::ComboNames(combo.id))
            names.emplace_back(name);
        EXPECT_EQ(names, combo.names) << combo.id;
    }
}

} // namespace
