#include "industry/AirDevelopmentRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Notice.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/SinarioHeader.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/ScriptedRandomSource.h"

namespace {

constexpr int kAirDevTurn = 50; // 1942 February period 1

// Draws that give each speed.
constexpr int kAirDevSlow = 5;
constexpr int kAirDevSteady = 50;
constexpr int kAirDevFast = 95;

std::vector<std::string> AirDevTexts(const std::vector<CString>& lines) {
    std::vector<std::string> texts;
    for (const CString& line : lines)
        texts.emplace_back(line.GetString());
    return texts;
}

class AirDevelopmentRowsTest : public ::testing::Test {
protected:
    AirDevelopmentRowsTest() {
        m_types.m_bOwnsElements = 1;
        m_header.m_nTurn = kAirDevTurn;
    }
    CAir* AddType(const char* name, int category, int order, int remaining, int points = 40) {
        CAir* type = new CAir;
        type->m_strShortName = name;
        type->m_nDevelopmentCategory = category;
        type->m_nDevelopmentOrder = order;
        type->m_nDevelopment = remaining;
        type->m_nDevelopmentPoints = points;
        m_types.Add(type);
        return type;
    }
    static std::string Text(const CString& text) { return text.GetString(); }

    CAirArray m_types;
    CSinarioHeader m_header;
};

TEST_F(AirDevelopmentRowsTest, SpeedByDraw) {
    const struct {
        int draw, speed;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {89, 1}, {90, 2}, {99, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CAirDevelopmentRows::SpeedOfDraw(c.draw), c.speed) << c.draw;
    CScriptedRandomSource random{42};
    EXPECT_EQ(CAirDevelopmentRows::RollSpeed(random), 1);
    EXPECT_EQ(random.Bounds(), std::vector<int>{100});
}

// Category 0 holds the row under test; category 1 a second line that can take the priority.
TEST_F(AirDevelopmentRowsTest, DatesByRemainingSpeedAndPriority) {
    const struct {
        int remaining, draw;
        bool priority;
        int prototype, completion; // turns after the current one; -1 prototype done
    } cases[] = {
        {12, kAirDevSteady, false, 1, 11}, // threshold 10
        {12, kAirDevSteady, true, 0, 10},
        {10, kAirDevSteady, false, -1, 9},
        {11, kAirDevFast, false, 0, 9}, // 11 - 2 - 10 = -1: never before the current turn
        {1, kAirDevFast, true, -1, 0},
        {40, kAirDevSlow, false, 30, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        m_types.DeleteOwnedElements();
        CAir* type = AddType("烈風", 0, 0, c.remaining);
        AddType("天雷", 1, 0, 30);
        m_header.m_nNavyAirPriority = c.priority ? 0 : 1;
        CAirDevelopmentRows rows(m_types, m_header, 0);
        CScriptedRandomSource random{c.draw, kAirDevSteady};
        rows.InitRows(random);
        EXPECT_EQ(rows.GetRow(0).m_pTarget, type);
        EXPECT_EQ(rows.GetRow(0).m_nThreshold, 10);
        EXPECT_EQ(rows.GetPrototypeTurn(0), c.prototype < 0 ? -1 : kAirDevTurn + c.prototype);
        EXPECT_EQ(rows.GetCompletionTurn(0), kAirDevTurn + c.completion);
        if (c.prototype < 0) {
            EXPECT_EQ(Text(rows.GetRow(0).m_strPrototype), "試作機完成");
        }
    }
}

TEST_F(AirDevelopmentRowsTest, RowTextsAndDate) {
    m_header.m_nTurn = 0;
    AddType("烈風", 0, 0, 12);
    CAirDevelopmentRows rows(m_types, m_header, 0);
    CScriptedRandomSource random{kAirDevSteady};
    m_header.m_nNavyAirPriority = 2; // no target there: moves to category 0
    rows.InitRows(random);
    EXPECT_EQ(Text(rows.GetDateText()), "1941年12月第 1ターン");
    const CAirDevelopmentRows::Row& row = rows.GetRow(0);
    EXPECT_EQ(Text(row.m_strName), "烈風");
    // The priority category: a period earlier than turns 1 and 11.
    EXPECT_EQ(Text(row.m_strPrototype), "1941年12月第 1ターン");
    EXPECT_EQ(Text(row.m_strCompletion), "1942年 1月第 1ターン");
    EXPECT_EQ(std::string(CAirDevelopmentRows::kSpeedWords[row.m_nSpeed]), "順調");

    const CAirDevelopmentRows::Row& empty = rows.GetRow(1);
    EXPECT_EQ(empty.m_pTarget, nullptr);
    EXPECT_EQ(Text(empty.m_strName), "-----------");
    EXPECT_EQ(Text(empty.m_strPrototype), "--------------------");
    EXPECT_EQ(Text(empty.m_strCompletion), "--------------------");
    EXPECT_EQ(empty.m_nThreshold, -1);
    EXPECT_EQ(std::string(CAirDevelopmentRows::kSpeedWords[empty.m_nSpeed]), "----");
}

// Both services' lines are drawn for, in category order, whichever screen opens; a stopped or
// finished type counts as passed when the target is looked up.
TEST_F(AirDevelopmentRowsTest, OpeningDrawsForEveryTargetInOrder) {
    AddType("零戦", 2, 0, 0);
    CAir* second = AddType("月光", 2, 1, 20);
    AddType("紫電", 4, 0, -1);
    CAir* fourth = AddType("彩雲", 4, 1, 30);
    AddType("隼", 8, 0, 25);
    AddType("瑞雲", 3, 0, 0); // the line's last type is finished: no target
    for (int army = 0; army < 2; ++army) {
        SCOPED_TRACE(army);
        m_header.m_nNavyAirPriority = -1;
        m_header.m_nArmyAirPriority = -1;
        CAirDevelopmentRows rows(m_types, m_header, army);
        CScriptedRandomSource random{kAirDevFast, kAirDevSlow, kAirDevSteady};
        rows.InitRows(random);
        EXPECT_EQ(random.Bounds(), (std::vector<int>{100, 100, 100}));
        EXPECT_EQ(rows.GetRow(2).m_pTarget, second);
        EXPECT_EQ(rows.GetRow(4).m_pTarget, fourth);
        EXPECT_EQ(rows.GetRow(3).m_pTarget, nullptr);
        EXPECT_EQ(rows.GetRow(2).m_nSpeed, 2);
        EXPECT_EQ(rows.GetRow(4).m_nSpeed, 0);
        EXPECT_EQ(rows.GetRow(8).m_nSpeed, 1);
        EXPECT_EQ(rows.GetRow(2).m_bInScreen, army == 0);
        EXPECT_EQ(rows.GetRow(8).m_bInScreen, army == 1);
        // The other service's stored priority is left alone.
        EXPECT_EQ(m_header.m_nNavyAirPriority, army == 0 ? 2 : -1);
        EXPECT_EQ(m_header.m_nArmyAirPriority, army == 1 ? 8 : -1);
    }
}

TEST_F(AirDevelopmentRowsTest, StoredPriorityMovesToFirstTargetOfTheService) {
    AddType("零戦", 2, 0, 0);
    AddType("月光", 2, 1, 20);
    AddType("彩雲", 4, 0, 30);
    AddType("瑞雲", 3, 0, 0);
    AddType("隼", 8, 0, 25);
    const struct {
        int stored, opened;
    } cases[] = {{-1, 2}, {4, 4}, {2, 2}, {1, 2}, {3, 2}, {8, 2}, {12, 2}, {99, 2}, {-7, 2}};
    for (const auto& c : cases) {
        m_header.m_nNavyAirPriority = c.stored;
        CAirDevelopmentRows rows(m_types, m_header, 0);
        CScriptedRandomSource random{kAirDevSteady, kAirDevSteady, kAirDevSteady};
        rows.InitRows(random);
        EXPECT_EQ(rows.GetPriority(), c.opened) << c.stored;
        EXPECT_EQ(m_header.m_nNavyAirPriority, c.opened) << c.stored;
    }
    // A service without any target keeps none.
    m_header.m_nArmyAirPriority = 9;
    m_types.GetAtOrNull(4)->m_nDevelopment = 0;
    CAirDevelopmentRows army(m_types, m_header, 1);
    CScriptedRandomSource random{kAirDevSteady, kAirDevSteady};
    army.InitRows(random);
    EXPECT_EQ(army.GetPriority(), -1);
    EXPECT_EQ(m_header.m_nArmyAirPriority, -1);
}

TEST_F(AirDevelopmentRowsTest, PriorityChangeMovesBothRowsWithoutNewDraws) {
    AddType("烈風", 0, 0, 20);
    AddType("天雷", 1, 0, 20);
    AddType("隼", 7, 0, 20);
    CAirDevelopmentRows rows(m_types, m_header, 0);
    CScriptedRandomSource random{kAirDevSteady, kAirDevSteady, kAirDevSteady};
    rows.InitRows(random);
    ASSERT_EQ(rows.GetPriority(), 0);
    EXPECT_EQ(rows.GetCompletionTurn(0), kAirDevTurn + 18);
    EXPECT_EQ(rows.GetCompletionTurn(1), kAirDevTurn + 19);

    EXPECT_FALSE(rows.SetPriority(0)); // already
    EXPECT_FALSE(rows.SetPriority(7)); // the army's
    EXPECT_FALSE(rows.SetPriority(5)); // no target
    EXPECT_TRUE(rows.SetPriority(1));
    EXPECT_EQ(m_header.m_nNavyAirPriority, 1);
    EXPECT_EQ(rows.GetCompletionTurn(0), kAirDevTurn + 19);
    EXPECT_EQ(rows.GetCompletionTurn(1), kAirDevTurn + 18);
    EXPECT_EQ(rows.GetRow(1).m_nSpeed, 1);
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(AirDevelopmentRowsTest, TurnAdvanceAnnouncesPrototypeOnlyWhenItAppears) {
    const struct {
        int remaining, draw;
        bool priority;
        int after;
        bool announced;
    } cases[] = {
        {11, kAirDevSteady, false, 10, true}, {10, kAirDevSteady, false, 9, false},
        {12, kAirDevSteady, false, 11, false}, {11, kAirDevSlow, false, 11, false},
        {11, kAirDevSlow, true, 10, true},    {13, kAirDevFast, true, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        m_types.DeleteOwnedElements();
        CAir* type = AddType("烈風", 0, 0, c.remaining);
        AddType("天雷", 1, 0, 30);
        m_header.m_nNavyAirPriority = c.priority ? 0 : 1;
        CAirDevelopmentRows rows(m_types, m_header, 0);
        CScriptedRandomSource random{c.draw, kAirDevSteady};
        rows.InitRows(random);
        random.Push({kAirDevSteady, kAirDevFast}); // a new speed after an announcement
        const std::optional<CAirDevelopmentRows::Announcement> told = rows.Advance(0, random);
        EXPECT_EQ(type->m_nDevelopment, c.after);
        ASSERT_EQ(told.has_value(), c.announced);
        EXPECT_EQ(random.Left(), c.announced ? 1u : 2u);
        if (!told) continue;
        EXPECT_EQ(told->m_nKind, CAirDevelopmentRows::Announcement::Prototype);
        EXPECT_EQ(told->m_pType, type);
        EXPECT_EQ(std::string(CAirDevelopmentRows::GetAnnouncementCaption(*told)), "試作機完成");
        EXPECT_EQ(AirDevTexts(CAirDevelopmentRows::GetAnnouncementLines(*told)),
                  std::vector<std::string>{"烈風試作機完成"});
        EXPECT_EQ(Text(rows.GetRow(0).m_strPrototype), "試作機完成");
    }
}

TEST_F(AirDevelopmentRowsTest, FinishedTypePassesLeftOverToTheNext) {
    CAir* first = AddType("烈風", 0, 0, 1);
    CAir* next = AddType("陣風", 0, 1, 30, 80);
    CAirDevelopmentRows rows(m_types, m_header, 0);
    CScriptedRandomSource random{kAirDevFast};
    rows.InitRows(random); // priority category 0, speed 2: 3 points for 1 remaining
    random.Push({kAirDevSlow});
    const std::optional<CAirDevelopmentRows::Announcement> told = rows.Advance(0, random);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(first->m_nDevelopment, 0);
    EXPECT_EQ(next->m_nDevelopment, 28);
    EXPECT_EQ(told->m_nKind, CAirDevelopmentRows::Announcement::Finished);
    EXPECT_EQ(told->m_pType, first);
    EXPECT_EQ(told->m_pNext, next);
    EXPECT_EQ(std::string(CAirDevelopmentRows::GetAnnouncementCaption(*told)), "開発終了");
    EXPECT_EQ(AirDevTexts(CAirDevelopmentRows::GetAnnouncementLines(*told)),
              (std::vector<std::string>{"烈風開発完了", "陣風開発開始"}));
    const CAirDevelopmentRows::Row& row = rows.GetRow(0);
    EXPECT_EQ(row.m_pTarget, next);
    EXPECT_EQ(row.m_nThreshold, 20);
    EXPECT_EQ(row.m_nSpeed, 0);
    EXPECT_EQ(Text(row.m_strName), "陣風");
    EXPECT_EQ(random.Left(), 0u);

    // The line's last type: nothing follows, the row empties without a draw.
    next->m_nDevelopment = 2;
    random.Push({kAirDevFast});
    rows.UpdateRow(0, CAirDevelopmentRows::RollSpeed(random));
    const std::optional<CAirDevelopmentRows::Announcement> last = rows.Advance(0, random);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->m_pNext, nullptr);
    EXPECT_EQ(AirDevTexts(CAirDevelopmentRows::GetAnnouncementLines(*last)),
              std::vector<std::string>{"陣風開発完了"});
    EXPECT_EQ(rows.GetRow(0).m_pTarget, nullptr);
    EXPECT_EQ(rows.GetRow(0).m_nSpeed, CAirDevelopmentRows::kNoSpeed);
    EXPECT_FALSE(rows.Advance(0, random).has_value());
}

TEST_F(AirDevelopmentRowsTest, TurnAdvanceTouchesOnlyTheServiceShown) {
    CAir* navy = AddType("烈風", 0, 0, 20);
    CAir* army = AddType("隼", 7, 0, 20);
    CAir* army2 = AddType("鍾馗", 9, 0, 20);
    m_header.m_nArmyAirPriority = 9;
    CAirDevelopmentRows rows(m_types, m_header, 1);
    CScriptedRandomSource random{kAirDevFast, kAirDevFast, kAirDevSlow};
    rows.InitRows(random);
    EXPECT_TRUE(rows.AdvanceAll(random).empty());
    EXPECT_EQ(navy->m_nDevelopment, 20);
    EXPECT_EQ(army->m_nDevelopment, 18);
    EXPECT_EQ(army2->m_nDevelopment, 19); // speed 0, one for the priority
}

TEST_F(AirDevelopmentRowsTest, StopNeedsThePrototypeAndAsks) {
    CAir* type = AddType("烈風", 0, 0, 11);
    CAir* next = AddType("陣風", 0, 1, 30);
    CAirDevelopmentRows rows(m_types, m_header, 0);
    CScriptedRandomSource random{kAirDevSteady};
    rows.InitRows(random);
    NoticeRecorder notices;
    EXPECT_FALSE(rows.AskAndStop(0, random));
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(Text(notices.Notices()[0].caption), "開発中止");
    EXPECT_EQ(Text(notices.Notices()[0].text), "試作機が完成していません");
    EXPECT_EQ(notices.Notices()[0].style, 0);
    EXPECT_EQ(type->m_nDevelopment, 11);

    type->m_nDevelopment = 10;
    notices.Clear();
    notices.Answer(kNoticeNo);
    EXPECT_FALSE(rows.AskAndStop(0, random));
    ASSERT_EQ(notices.Count(), 1u);
    const RecordedNotice& question = notices.Notices()[0];
    EXPECT_EQ(Text(question.text), "烈風の開発を中止し、\n陣風の開発を開始しますか？");
    EXPECT_EQ(question.style, 1);
    EXPECT_EQ(Text(question.caption), "");
    EXPECT_EQ(question.defaultButton, kNoticeNo);
    EXPECT_TRUE(question.restoreCursor);
    EXPECT_EQ(type->m_nDevelopment, 10);
    EXPECT_EQ(rows.GetRow(0).m_pTarget, type);

    notices.Answer(kNoticeYes);
    random.Push({kAirDevFast});
    EXPECT_TRUE(rows.AskAndStop(0, random));
    EXPECT_EQ(type->m_nDevelopment, -1);
    EXPECT_EQ(next->m_nDevelopment, 30); // nothing carries over
    EXPECT_EQ(rows.GetRow(0).m_pTarget, next);
    EXPECT_EQ(rows.GetRow(0).m_nSpeed, 2);
    EXPECT_EQ(CAirDevelopmentRows::FindTarget(m_types, 0), next);

    // The last of its line: the row empties.
    next->m_nDevelopment = 3;
    notices.Clear();
    notices.Answer(kNoticeYes);
    EXPECT_TRUE(rows.AskAndStop(0, random));
    EXPECT_EQ(notices.Questions(), std::vector<std::string>{"陣風の開発を中止しますか？"});
    EXPECT_EQ(rows.GetRow(0).m_pTarget, nullptr);
    EXPECT_EQ(Text(rows.GetRow(0).m_strName), "-----------");
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(AirDevelopmentRowsTest, TargetOutsideTheCategoriesIsNone) {
    AddType("試製", 12, 0, 5);
    AddType("試製", -1, 0, 5);
    for (int category : {-1, 12, 25, 1000})
        EXPECT_EQ(CAirDevelopmentRows::FindTarget(m_types, category), nullptr) << category;
}

} // namespace
