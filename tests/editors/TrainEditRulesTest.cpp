// The railway editor's rules: the combo items of the railway ends and the construction ends both
// ways ("なし" last), a railway's line in the list, and what 追加 and 削除 leave in the list.
#include <gtest/gtest.h>

#include <memory>

#include "document/TamrelDoc.h"
#include "editors/TrainEditRules.h"
#include "industry/Train.h"
#include "industry/TrainArray.h"
#include "model/Base.h"
#include "tests/support/BaseSheetWorld.h"

namespace train_edit_rules_test {

using Rules = CTrainEditRules;

class TrainEditRulesTest : public ::testing::Test {
protected:
    void SetUp() override { FillBaseSheetWorld(doc); }
    // Railways 0-1, 2-3 and 4-5 of the test world.
    void AddThreeRailways() {
        for (int first : {0, 2, 4}) {
            auto railway = std::make_unique<CTrain>();
            railway->m_pBase1 = doc.GetBase(first);
            railway->m_pBase2 = doc.GetBase(first + 1);
            railway->m_nSection = first;
            doc.m_TrainArray.Add(railway.release());
        }
    }
    CTrain* At(int index) const { return doc.m_TrainArray.GetAtOrNull(index); }

    CTamrelDoc doc;
};

TEST_F(TrainEditRulesTest, AnEndIsShownAsItsMainBaseIndexAndEverythingElseAsNone) {
    EXPECT_EQ(Rules::GetBaseItem(doc, doc.GetBase(0)), 0);
    EXPECT_EQ(Rules::GetBaseItem(doc, doc.GetBase(184)), 184);
    EXPECT_EQ(Rules::GetBaseItem(doc, nullptr), 185);
    EXPECT_EQ(Rules::GetBaseItem(doc, doc.m_UsMainlandBaseArray.GetAtOrNull(0)), 185) << "no main base";

    EXPECT_EQ(Rules::GetBaseOfItem(doc, 0), doc.GetBase(0));
    EXPECT_EQ(Rules::GetBaseOfItem(doc, 184), doc.GetBase(184));
    EXPECT_EQ(Rules::GetBaseOfItem(doc, 185), nullptr) << "なし";
    EXPECT_EQ(Rules::GetBaseOfItem(doc, -1), nullptr) << "no selection";
    EXPECT_EQ(Rules::GetBaseOfItem(doc, 186), nullptr);
}

TEST_F(TrainEditRulesTest, ALineNamesBothEndsInTwelveBytesEachAndNoneAsなし) {
    doc.GetBase(9)->m_strName = "ガダルカナル島"; // 14 bytes: longer than its place, kept whole
    CTrain railway;
    const struct {
        CBase* first;
        CBase* second;
        const char* line;
    } cases[] = {
        {doc.GetBase(7), doc.GetBase(12), "基地7        <-> 基地12      "},
        {doc.GetBase(7), nullptr, "基地7        <-> なし        "},
        {nullptr, nullptr, "なし         <-> なし        "},
        {doc.GetBase(9), doc.GetBase(7), "ガダルカナル島 <-> 基地7       "},
    };
    for (const auto& c : cases) {
        railway.m_pBase1 = c.first;
        railway.m_pBase2 = c.second;
        EXPECT_EQ(Rules::FormatRailwayLine(railway), CString(c.line)) << c.line;
    }
}

TEST_F(TrainEditRulesTest, AnAddedRailwayComesLastWithoutEndsOrLineRow) {
    AddThreeRailways();
    EXPECT_EQ(Rules::AppendRailway(doc.m_TrainArray), 3);
    ASSERT_EQ(doc.m_TrainArray.GetSize(), 4);
    EXPECT_EQ(At(3)->m_pBase1, nullptr);
    EXPECT_EQ(At(3)->m_pBase2, nullptr);
    EXPECT_EQ(At(3)->m_nSection, -1);
    EXPECT_EQ(At(0)->m_nSection, 0) << "the others stay where they were";
}

TEST_F(TrainEditRulesTest, DeletingShowsTheSamePlaceOrTheNewLastOrNone) {
    const struct {
        int count;
        int deleted;
        int shown;
        int left;
        int firstSectionLeft;
    } cases[] = {
        {3, 2, 1, 2, 0},  // the last of three: the new last
        {3, 0, 0, 2, 2},  // the first: its follower at its place
        {3, 1, 1, 2, 0},  // the middle one
        {1, 0, -1, 0, 0}, // the only one: none left
        {3, 3, -1, 3, 0}, // beyond the last: nothing removed
        {3, -1, -1, 3, 0},
    };
    for (const auto& c : cases) {
        doc.m_TrainArray.Clear();
        AddThreeRailways();
        while (doc.m_TrainArray.GetSize() > c.count)
            doc.m_TrainArray.RemoveOwnedElementAt(doc.m_TrainArray.GetSize() - 1);
        EXPECT_EQ(Rules::DeleteRailway(doc.m_TrainArray, c.deleted), c.shown) << c.count << " " << c.deleted;
        EXPECT_EQ(doc.m_TrainArray.GetSize(), c.left) << c.count << " " << c.deleted;
        if (c.left > 0) { EXPECT_EQ(At(0)->m_nSection, c.firstSectionLeft) << c.count << " " << c.deleted; }
    }
}

} // namespace train_edit_rules_test
