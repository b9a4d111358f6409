// The construction schedule editor's rules without a window: the schedule of each kind's setting,
// the line of an entry in the entry list, the combo items of the ship name ("不定" last) and the
// class ("なし" last) both ways, and the due turn edited part by part.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "editors/ShipProductEditRules.h"
#include "industry/UsaShipProduct.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ShipNameArray.h"
#include "tests/support/Printers.h"

namespace ship_product_edit_rules_test {

using Rules = CShipProductEditRules;

// The rules are called directly, with no program started: ship names come from the global pool,
// which SetUp fills and TearDown empties, and classes from an array that is a member of the
// fixture and so new for each test.
class ShipProductEditRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CShipNameArray& pool = GetShipNamePool();
        pool.DeleteOwnedElements();
        for (const char* text : {"レキシントン", "ワスプ", "ホーネット"}) {
            auto* name = new CShipName;
            name->m_strName = text;
            pool.Add(name);
        }
        // The array is made the owner of the classes added below, which nothing in the tests
        // deletes.
        classes.m_bOwnsElements = 1;
        for (const char* text : {"ヨークタウン", "エセックス"}) {
            auto* shipClass = new CClass;
            shipClass->m_strName = text;
            classes.Add(shipClass);
        }
    }
    void TearDown() override { GetShipNamePool().DeleteOwnedElements(); }

    CClassArray classes;
};

TEST_F(ShipProductEditRulesTest, EachSettingEditsItsScheduleOfTheDocument) {
    CTamrelDoc doc;
    // The addresses are compared, so the editor must get the document's own schedule and not a
    // copy. A setting outside 0 to 2 gives null.
    EXPECT_EQ(Rules::GetSchedule(doc, 0), &doc.m_UsShipSchedule);
    EXPECT_EQ(Rules::GetSchedule(doc, 1), &doc.m_UkShipSchedule);
    EXPECT_EQ(Rules::GetSchedule(doc, 2), &doc.m_UkSubmarineSchedule);
    EXPECT_EQ(Rules::GetSchedule(doc, 3), nullptr);
    EXPECT_EQ(Rules::GetSchedule(doc, -1), nullptr);
}

TEST_F(ShipProductEditRulesTest, AnEntryLineGivesTheNameTheClassAndTheDueDatePadded) {
    CUsaShipProduct named;
    named.m_nShipNameIndex = 1;
    named.m_pClass = classes.GetAtOrNull(1);
    named.m_nTurn = 164; // April 1943, period 5
    // Names padded to 15 bytes: "ワスプ" takes 6, "エセックス" 10, "不定" and "なし" 4.
    EXPECT_EQ(Rules::FormatEntryLine(named), CString("ワスプ          艦型:エセックス      1943年 4月第 5ターン"));
    CUsaShipProduct open;
    // A new entry has no name, no class and turn 0. One more space follows each padded field, so
    // "不定" is followed by twelve, and month and period are two characters wide.
    EXPECT_EQ(Rules::FormatEntryLine(open), CString("不定            艦型:なし            1941年12月第 1ターン"));
    EXPECT_EQ(Rules::GetShipNameText(-1), CString("不定"));
    EXPECT_EQ(Rules::GetShipNameText(2), CString("ホーネット"));
}

TEST_F(ShipProductEditRulesTest, TheComboItemsStandForTheNameOrNotFixedAndTheClassOrNone) {
    const struct {
        int nameIndex;
        int item;
    } names[] = {{0, 0}, {2, 2}, {-1, 3}};
    // With three names, items 0 to 2 are the names and item 3 is "不定", stored as -1. Each row is
    // checked in both directions.
    for (const auto& c : names) {
        EXPECT_EQ(Rules::GetShipNameItem(c.nameIndex, 3), c.item) << c.nameIndex;
        EXPECT_EQ(Rules::GetShipNameOfItem(c.item, 3), c.nameIndex) << c.item;
    }
    EXPECT_EQ(Rules::GetShipNameOfItem(-1, 3), -1) << "no selection is no name";

    EXPECT_EQ(Rules::GetClassItem(classes, classes.GetAtOrNull(1)), 1);
    EXPECT_EQ(Rules::GetClassItem(classes, nullptr), 2) << "なし";
    CClass elsewhere;
    // The class is looked up by its address, so an object outside the array gets the item after
    // the two classes, as null does.
    EXPECT_EQ(Rules::GetClassItem(classes, &elsewhere), 2) << "a class not in the array shows なし";
    EXPECT_EQ(Rules::GetClassOfItem(classes, 0), classes.GetAtOrNull(0));
    EXPECT_EQ(Rules::GetClassOfItem(classes, 2), nullptr);
}

TEST_F(ShipProductEditRulesTest, ADatePartReplacedGivesTheTurnOfTheNewDate) {
    using Part = Rules::DatePart;
    // Each case starts from turn 164. A month has ten periods and turn 0 is December 1941, period
    // 1, so April 1943, 16 months later, period 5, is 160 + 4 = 164. Month 13 runs into the next
    // year: 25 months give 250 + 4 = 254. Period 0 is a case of its own, as the sum would give 159
    // and not 0.
    const struct {
        Part part;
        int value;
        int turn;
    } cases[] = {
        {Part::Year, 1944, 284}, // April 1944, period 5
        {Part::Year, 44, 284},   // a two-digit year
        {Part::Month, 13, 254},  // January 1944
        {Part::Period, 10, 169}, // April 1943, period 10
        {Part::Period, 0, 0},    // period 0 is turn 0
        {Part::Year, 1941, -76}, // April 1941: before the war
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rules::ReplaceDatePart(164, c.part, c.value), c.turn) << static_cast<int>(c.part) << " " << c.value;
    EXPECT_EQ(Rules::FormatTurnNumber(1943, 4, 5), CString(" 164ターン"));
    EXPECT_EQ(Rules::FormatTurnNumber(1943, 4, 0), CString(" 0ターン"));
}

TEST_F(ShipProductEditRulesTest, APeriodReloadsTheFieldsOnlyWhenItGoesToOrComesFromZero) {
    const struct {
        int before;
        int after;
        // True when exactly one of the two periods is zero. From 0 to 0 nothing is crossed, so the
        // fields stay.
        bool reloads;
    } cases[] = {{5, 0, true}, {0, 3, true}, {5, 7, false}, {0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Rules::PeriodChangeReloads(c.before, c.after), c.reloads) << c.before << " -> " << c.after;
}

} // namespace ship_product_edit_rules_test
