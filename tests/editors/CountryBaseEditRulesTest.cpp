// The country editor's rules: a home-stock entry's line, the type combo's item both ways, and
// 追加 starting an entry at the first type with count 0, or adding nothing without any type.
#include <gtest/gtest.h>

#include <memory>

#include "editors/CountryBaseEditRules.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CountryAir.h"
#include "model/CountryCorps.h"

namespace country_base_edit_rules_test {

using Rules = CCountryBaseEditRules;

// GoogleTest builds a new fixture for each test, so corps and air start empty while the type
// arrays are filled again by SetUp.
class CountryBaseEditRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The arrays get raw pointers out of release() below, so they are made the owners before
        // anything is added.
        corpsTypes.m_bOwnsElements = 1;
        airTypes.m_bOwnsElements = 1;
        for (const char* name : {"歩兵", "戦車", "砲兵"}) {
            auto type = std::make_unique<CCorps>();
            type->m_strName = name;
            corpsTypes.Add(type.release());
        }
        for (const char* name : {"零戦", "一式陸攻"}) {
            auto type = std::make_unique<CAir>();
            // The full name differs from the short one, 零戦（正式） against 零戦, so a line built from
            // the wrong name fails its comparison.
            type->m_strName = CString(name) + "（正式）";
            type->m_strShortName = name;
            airTypes.Add(type.release());
        }
    }

    // Entries refer to these types by pointer. Members are destroyed in reverse order, so the
    // entry lists declared after the type arrays go first.
    CCorpsArray corpsTypes;
    CAirArray airTypes;
    CCountryCorps corps;
    CCountryAir air;
};

TEST_F(CountryBaseEditRulesTest, AddingToAnEmptyStockMakesTheFirstTypeWithCountZero) {
    EXPECT_EQ(Rules::AppendCorpsEntry(corps, corpsTypes), 0);
    ASSERT_EQ(corps.GetSize(), 1);
    EXPECT_EQ(corps.GetType(0), corpsTypes.GetAtOrNull(0));
    EXPECT_EQ(corps.GetCount(0), 0);
    EXPECT_EQ(Rules::FormatCorpsLine(corps, 0), CString("歩兵 0"));

    EXPECT_EQ(Rules::AppendAirEntry(air, airTypes), 0);
    ASSERT_EQ(air.GetSize(), 1);
    EXPECT_EQ(air.GetType(0), airTypes.GetAtOrNull(0));
    EXPECT_EQ(Rules::FormatAirLine(air, 0), CString("零戦 0")) << "the short name, as in its combo";
}

TEST_F(CountryBaseEditRulesTest, AddingAgainAppendsAFurtherEntryEvenOfTheSameType) {
    // The stock starts with type 2, not the first type, so the lines show that an added entry
    // takes type 0 whatever is already there.
    corps.FindOrAddType(corpsTypes.GetAtOrNull(2));
    corps.SetCount(0, 40);
    // The result is the new entry's index: one entry exists, so the first call gives 1 and the
    // second 2, although both entries are 歩兵.
    EXPECT_EQ(Rules::AppendCorpsEntry(corps, corpsTypes), 1);
    EXPECT_EQ(Rules::AppendCorpsEntry(corps, corpsTypes), 2);
    ASSERT_EQ(corps.GetSize(), 3);
    EXPECT_EQ(Rules::FormatCorpsLine(corps, 0), CString("砲兵 40")) << "the first entry stays";
    EXPECT_EQ(Rules::FormatCorpsLine(corps, 2), CString("歩兵 0"));
}

TEST_F(CountryBaseEditRulesTest, WithoutAnyTypeAddingAddsNothing) {
    CCorpsArray noCorps;
    CAirArray noAir;
    EXPECT_EQ(Rules::AppendCorpsEntry(corps, noCorps), -1);
    EXPECT_EQ(Rules::AppendAirEntry(air, noAir), -1);
    EXPECT_EQ(corps.GetSize(), 0);
    EXPECT_EQ(air.GetSize(), 0);
}

TEST_F(CountryBaseEditRulesTest, TheTypeComboShowsTheTypesIndexAndSetsTheChosenType) {
    corps.FindOrAddType(corpsTypes.GetAtOrNull(1));
    // A negative count is allowed, and it has to survive the change of type below.
    corps.SetCount(0, -12);
    EXPECT_EQ(Rules::GetCorpsTypeItem(corps, 0, corpsTypes), 1);
    EXPECT_EQ(Rules::GetCorpsTypeItem(corps, 1, corpsTypes), -1) << "no such entry";
    EXPECT_EQ(Rules::GetCorpsTypeItem(corps, -1, corpsTypes), -1) << "no selection";

    Rules::SetCorpsTypeItem(corps, 0, corpsTypes, 2);
    EXPECT_EQ(Rules::FormatCorpsLine(corps, 0), CString("砲兵 -12")) << "the count stays";
    // With three types the items run from 0 to 2: -1 is a combo without a selection and 3 is the
    // first item past the end.
    for (int item : {-1, 3}) {
        Rules::SetCorpsTypeItem(corps, 0, corpsTypes, item);
        EXPECT_EQ(corps.GetType(0), corpsTypes.GetAtOrNull(2)) << "item " << item << " changes nothing";
    }

    // This array dies at the end of the test, before the fixture's air. By then the entry has been
    // moved to a type of airTypes, so it keeps no pointer into this one.
    CAirArray otherTypes;
    otherTypes.m_bOwnsElements = 1;
    otherTypes.Add(new CAir);
    air.FindOrAddType(otherTypes.GetAtOrNull(0));
    EXPECT_EQ(Rules::GetAirTypeItem(air, 0, airTypes), -1) << "a type of no item";
    Rules::SetAirTypeItem(air, 0, airTypes, 1);
    EXPECT_EQ(Rules::GetAirTypeItem(air, 0, airTypes), 1);
    EXPECT_EQ(Rules::FormatAirLine(air, 0), CString("一式陸攻 0"));
}

TEST_F(CountryBaseEditRulesTest, ACountKeepsWithinWhatASaveLoads) {
    // Both ends belong to the range: seven nines pass with either sign, and one step further out
    // fails.
    EXPECT_TRUE(IsInValueRange(9999999, Rules::kCountRange));
    EXPECT_TRUE(IsInValueRange(-9999999, Rules::kCountRange));
    EXPECT_FALSE(IsInValueRange(10000000, Rules::kCountRange));
    EXPECT_FALSE(IsInValueRange(-10000000, Rules::kCountRange));
}

} // namespace country_base_edit_rules_test
