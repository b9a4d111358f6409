// What the ship-class and land-weapon data sheets show of a type, and how their previous and next
// buttons walk the types: round at the ends, past the secret ones, never round for ever.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/CheckFlags.h"
#include "info/ClassSheetTexts.h"
#include "info/CorpsSheetTexts.h"
#include "info/TypeStepping.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/TurnDate.h"
#include "tests/support/ScopedCheckFlag.h"

namespace type_sheet_texts_test {

// One step through an array of count types. An index in passedOver stands for a type that may not
// be shown, and -1 means outside the array, both as the current index and as the expected result.
struct StepCase {
    const char* what;
    int count;
    int current;
    int step;
    std::set<int> passedOver;
    int expected;
};

// The rows cover wrapping, skipping and having nowhere to go. For example, with 5 types, current
// 0, step +1 and types 1 and 2 passed over, the result is 3. When all others are passed over, the
// current index comes back, or -1 if there was none.
TEST(TypeSheetStepping, WrapsAtTheEndsAndPassesOverWhatItMayNotShow) {
    const StepCase cases[] = {
        {"previous of the first is the last", 5, 0, -1, {}, 4},
        {"next of the last is the first", 5, 4, +1, {}, 0},
        {"next in the middle", 5, 2, +1, {}, 3},
        {"passes over two secret types", 5, 0, +1, {1, 2}, 3},
        {"passes over the secret last type round to the first", 3, 1, +1, {2}, 0},
        {"previous passes over backwards", 5, 3, -1, {2, 1, 0}, 4},
        {"every other type secret: the step ends where it was", 4, 1, +1, {0, 2, 3}, 1},
        {"the shown type secret too: it stays", 3, 1, -1, {0, 1, 2}, 1},
        {"a single type steps to itself", 1, 0, +1, {}, 0},
        {"a type not in the array steps from the end: next is the first", 4, -1, +1, {}, 0},
        {"a type not in the array steps from the end: previous is the last shown", 4, -1, -1, {3}, 2},
        {"nothing to show outside the array", 2, -1, +1, {0, 1}, -1},
        {"an empty array", 0, 0, +1, {}, -1},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        int asked = 0;
        // The callback returns true for an index that must be skipped, and it counts its calls so
        // that the search length can be checked below.
        const int index = StepTypeIndex(c.count, c.current, c.step, [&](int at) {
            ++asked;
            return c.passedOver.count(at) != 0;
        });
        EXPECT_EQ(index, c.expected);
        // This bound catches a search that keeps circling when all types are passed over. For the
        // empty array it also means that the callback may not be called at all.
        EXPECT_LE(asked, c.count) << "no index is asked twice";
    }
}

TEST(TypeSheetPips, RemainingUsesFillTheRowOfNine) {
    using Row = std::vector<bool>;
    // Three uses give three lit pips and six dark ones. The extra parentheses keep the commas
    // inside the braces from being read as further macro arguments.
    EXPECT_EQ(ClassArmamentPips(3), (Row{true, true, true, false, false, false, false, false, false}));
    // Nine is the least length of the row, not a limit: twelve uses lengthen it to twelve lit
    // pips.
    EXPECT_EQ(ClassArmamentPips(12), Row(12, true));
    EXPECT_EQ(ClassArmamentPips(9), Row(9, true));
    EXPECT_EQ(ClassArmamentPips(0), Row(9, false));
}

TEST(TypeSheetClassTexts, FiguresAndAForeignClassesDevelopmentStayFixedOverRebuilds) {
    // The nationality is left at its default, which the sheet must treat as Japanese: the
    // development texts appear and the list button works without the data-free argument.
    CClass japanese;
    japanese.m_strName = "長門";
    japanese.m_nSideArmour = 305;
    japanese.m_nSpeed = 25;
    japanese.m_nMaxFuel = 5600;
    japanese.m_nFuelConsumption = 400;
    japanese.m_nDevelopmentStatus = 1;
    // Counted in tenths of a month, so 25 is shown as 2.5.
    japanese.m_nDevelopmentRemaining = 25;
    japanese.m_nCount[0] = 8;
    japanese.m_nUses[0] = 3;
    const ClassSheetTexts texts = MakeClassSheetTexts(japanese, false);
    EXPECT_EQ(texts.name, CString("長門"));
    EXPECT_EQ(texts.sideArmour, CString("305"));
    EXPECT_EQ(texts.speed, CString("25"));
    // 5600 / 400 = 14 range steps of 400 km.
    EXPECT_EQ(texts.range, CString("5600"));
    EXPECT_EQ(texts.mounts[0], CString("8門"));
    // A mount whose count was never set shows dashes rather than a zero.
    EXPECT_EQ(texts.mounts[1], CString("--"));
    EXPECT_EQ(texts.uses[0], 3);
    EXPECT_EQ(texts.developmentStatus, CString("開発中"));
    EXPECT_EQ(texts.developmentTime, CString("2.5ヶ月"));
    EXPECT_TRUE(texts.sameClassListEnabled);

    japanese.m_nDevelopmentRemaining = 30;
    // A whole number of months drops the decimal and uses a full-width digit: 30 tenths become ３,
    // not 3.0.
    EXPECT_EQ(MakeClassSheetTexts(japanese, false).developmentTime, CString("３ヶ月"));

    CClass american;
    american.m_nNationality = 1;
    // The same object is built three times, so a text that changed from one build to the next
    // would fail, with the build number in the message.
    for (int build = 0; build < 3; ++build) {
        const ClassSheetTexts foreign = MakeClassSheetTexts(american, false);
        // The status uses full-width dashes and the time below uses plain ones, so the two strings
        // are not interchangeable.
        EXPECT_EQ(foreign.developmentStatus, CString("－－－－－－－"));
        EXPECT_EQ(foreign.developmentTime, CString("--------")) << "build " << build;
        EXPECT_FALSE(foreign.sameClassListEnabled);
    }
    EXPECT_TRUE(MakeClassSheetTexts(american, true).sameClassListEnabled);
}

// The field dataFree sets both the check flag and the argument of MakeCorpsSheetTexts, so the two
// agree in each row.
struct CorpsTimeCase {
    const char* what;
    int nation;
    int status;
    int tenths;
    bool dataFree;
    const char* statusText;
    const char* timeText;
};

TEST(TypeSheetCorpsTexts, DevelopmentTextsByNationAndDataFree) {
    CTurnDate date;
    TurnToDate(175, date);
    CString completion;
    // The table below keeps a pointer into this string, so it must stay alive and unchanged until
    // the loop is done.
    date.Format(completion);
    const CorpsTimeCase cases[] = {
        {"a Japanese type with 25 tenths left", kCorpsNationJapan, 1, 25, false, "開発中", "2.5ヶ月"},
        {"a Japanese type with 30 tenths left", kCorpsNationJapan, 1, 30, false, "開発中", "３ヶ月"},
        {"a Japanese type finished", kCorpsNationJapan, 3, 0, false, "開発終了", "--------"},
        {"a common type", kCorpsNationCommon, 6, 0, false, "--------", "--------"},
        {"a common type, data-free", kCorpsNationCommon, 6, 0, true, "--------", "--------"},
        {"a US type", 1, 6, 0, false, "????????", "????????"},
        {"a Soviet type", 2, 0, 0, false, "????????", "????????"},
        {"a US type, data-free", 1, 6, 0, true, "新型機", completion.GetString()},
    };
    for (const CorpsTimeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop, so a data-free row does not affect the row after it.
        ScopedCheckFlag dataFree(CFDATAFREE, c.dataFree ? 1 : 0);
        CCorps type;
        type.m_nNationality = c.nation;
        type.m_nDevelopmentStatus = c.status;
        type.m_nDevelopmentPoints = c.tenths;
        // Set for all rows, though just the data-free US type is expected to show it. The others
        // prove that the date does not leak onto their sheets.
        type.m_nCompletionTurn = 175;
        const CorpsSheetTexts texts = MakeCorpsSheetTexts(type, c.dataFree);
        EXPECT_EQ(texts.developmentStatus, CString(c.statusText));
        EXPECT_EQ(texts.developmentTime, CString(c.timeText));
    }
    // The expected date above comes from the program's own formatter. This fixed text keeps the
    // test from agreeing with a wrong conversion.
    EXPECT_EQ(completion, CString("1943年5月第6ターン")) << "turn 175 lies in May 1943";
}

TEST(TypeSheetCorpsTexts, FiguresLabelAndPositionList) {
    CCorps tank;
    tank.m_strName = "九七式中戦車";
    tank.m_strShortName = "九七式";
    tank.m_nKind = kCorpsKindArmour;
    tank.m_nTankKind = 0;
    tank.m_nAntiTankFire = 12;
    // Must not reach the sheet: 12 alone gives 1.2, while 12 + 5 would give 1.7.
    tank.m_nExtraAntiTankFire = 5;
    tank.m_nAntiPersonnelFire = 30;
    tank.m_nSecurityFire = -1;
    tank.m_nMobilization = 10;
    // The missing value -1 shows a single dash here, but two dashes for the security fire above.
    tank.m_nAirTransportWeight = -1;
    tank.m_nWeight = 15;
    const CorpsSheetTexts texts = MakeCorpsSheetTexts(tank, false);
    EXPECT_EQ(texts.title, CString("九七式中戦車"));
    EXPECT_EQ(texts.shortName, CString("九七式"));
    EXPECT_EQ(texts.vehicleKind, CString("中戦車"));
    EXPECT_EQ(texts.antiTank, CString("1.2")) << "no anti-tank bonus on the sheet";
    EXPECT_EQ(texts.antiPersonnel, CString("3.0"));
    EXPECT_EQ(texts.security, CString("--"));
    EXPECT_EQ(texts.manHours, CString("10"));
    EXPECT_EQ(texts.airTransport, CString("-"));
    EXPECT_EQ(texts.seaTransport, CString("15t"));
    EXPECT_FALSE(texts.infantryLabel);
    EXPECT_TRUE(texts.positionListEnabled);

    CCorps infantry;
    infantry.m_nKind = 0;
    infantry.m_nNationality = kCorpsNationCommon;
    // Shown as 2t: the air weight is in tenths and the remainder is dropped, whereas the tank's
    // sea weight of 15 is shown whole as 15t.
    infantry.m_nAirTransportWeight = 25;
    const CorpsSheetTexts foot = MakeCorpsSheetTexts(infantry, false);
    EXPECT_TRUE(foot.infantryLabel);
    EXPECT_TRUE(foot.positionListEnabled);
    EXPECT_EQ(foot.airTransport, CString("2t"));

    CCorps american;
    american.m_nNationality = 1;
    // A foreign type keeps its position list closed unless the second argument is true. The common
    // infantry above has it open even with false.
    EXPECT_FALSE(MakeCorpsSheetTexts(american, false).positionListEnabled);
    EXPECT_TRUE(MakeCorpsSheetTexts(american, true).positionListEnabled);
}

} // namespace type_sheet_texts_test
