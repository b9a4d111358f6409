/*
 * Runs the development lines of ship classes and of corps types with scripted speeds in place of
 * random draws. Setup picks the current item of each line, settles the priority line and draws the
 * speeds; Advance then spends one turn and returns the news, and Stop drops an item with a
 * prototype and starts its successor. A new speed is drawn when an item reaches its prototype or a
 * successor starts, so a script holds just the speeds the next call should take. The two kinds
 * differ in the surplus: it can run through several classes in one turn, but reaches only one
 * corps type.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "industry/ClassDevelopment.h"
#include "industry/CorpsDevelopment.h"
#include "tests/support/DevelopmentItems.h"

namespace {

// Speeds handed out in order; the test fails when a line draws more than it was given.
struct DevLinesSpeeds {
    std::deque<int> speeds;
    int drawn = 0;
    // The returned function captures this, so the script object has to outlive its use. It takes
    // speeds from the front and counts each draw, including one beyond the script; that one
    // records a failure and returns 1 so that the test can run on.
    CClassDevelopment::Roll Roll() {
        return [this] {
            ++drawn;
            if (speeds.empty()) {
                ADD_FAILURE() << "a speed drawn beyond the script";
                return 1;
            }
            const int speed = speeds.front();
            speeds.pop_front();
            return speed;
        };
    }
};

class ClassDevLinesTest : public ::testing::Test {
protected:
    ClassDevLinesTest() { m_classes.m_bOwnsElements = 1; }

    // The numbers are the line, the place within the line, the points remaining and the cost.
    CClass* AddClass(const char* name, int line, int order, int remaining, int cost, int status) {
        return AddDevelopmentClass(m_classes, {name, line, order, remaining, cost, status});
    }

    CClassArray m_classes;
    // -1 stands for no priority line. The development object writes its choice back to this
    // variable, so an object created later starts from it.
    int m_priority = -1;
    DevLinesSpeeds m_speeds;
};

TEST_F(ClassDevLinesTest, SetupFindsLinesMovesAStalePriorityAndDrawsOnlyForLinesWithAClass) {
    AddClass("甲", 1, 0, 30, 40, kClassStatusInDevelopment);
    AddClass("乙", 2, 0, 30, 40, kClassStatusPrototype);
    m_priority = 0; // line 0 has nothing
    m_speeds.speeds = {2, 0};
    CClassDevelopment lines(m_classes, m_priority);
    lines.Setup(m_speeds.Roll());
    EXPECT_EQ(m_priority, 1);
    EXPECT_EQ(lines.GetItem(0), nullptr);
    EXPECT_EQ(lines.GetSpeed(0), kDevelopmentNoSpeed);
    EXPECT_EQ(lines.GetSpeed(1), 2);
    EXPECT_EQ(lines.GetSpeed(2), 0);
    EXPECT_EQ(lines.GetThreshold(0), -1);
    // The threshold is the number of points remaining at which the prototype is reached: 10 for a
    // cost of 40, and -1 where there is no class.
    EXPECT_EQ(lines.GetThreshold(1), 10);
    EXPECT_EQ(m_speeds.drawn, 2);

    CClassArray none;
    int nonePriority = 2;
    CClassDevelopment empty(none, nonePriority);
    // The script is used up by now, so a draw for an empty array would fail the test.
    empty.Setup(m_speeds.Roll());
    EXPECT_EQ(nonePriority, -1);
    EXPECT_TRUE(empty.Advance(m_speeds.Roll()).empty());
}

TEST_F(ClassDevLinesTest, AdvanceSpendsSpeedPlusPriorityAndAnnouncesBasicDesignOnce) {
    CClass* slow = AddClass("遅", 0, 0, 1, 40, kClassStatusPrototype);
    CClass* design = AddClass("設計", 1, 0, 12, 40, kClassStatusInDevelopment);
    m_priority = 1;
    m_speeds.speeds = {0, 1};
    CClassDevelopment lines(m_classes, m_priority);
    lines.Setup(m_speeds.Roll());

    // Line 0 without the priority at speed 0 stands still; line 1 spends 1 + 1: 12 -> 10, the
    // threshold of cost 40.
    m_speeds.speeds = {1};
    auto news = lines.Advance(m_speeds.Roll());
    EXPECT_EQ(slow->m_nDevelopmentRemaining, 1);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].kind, DevelopmentNews::Prototype);
    EXPECT_EQ(news[0].item, design);
    EXPECT_EQ(design->m_nDevelopmentRemaining, 10);
    EXPECT_EQ(design->m_nDevelopmentStatus, kClassStatusPrototype);

    // Further below the threshold: no second announcement.
    m_speeds.speeds = {};
    // The empty script proves that a turn without a milestone draws nothing. The line spends its
    // redrawn speed of 1 plus 1 for the priority: 10 - 2 = 8.
    EXPECT_TRUE(lines.Advance(m_speeds.Roll()).empty());
    EXPECT_EQ(design->m_nDevelopmentRemaining, 8);
}

TEST_F(ClassDevLinesTest, ASurplusFinishesTheFollowingClassesOfTheLineInTheSameTurn) {
    CClass* first = AddClass("一", 0, 0, 1, 4, kClassStatusInDevelopment);
    CClass* second = AddClass("二", 0, 1, 1, 4, kClassStatusUndeveloped);
    CClass* third = AddClass("三", 0, 2, 30, 40, kClassStatusUndeveloped);
    m_speeds.speeds = {2};
    CClassDevelopment lines(m_classes, m_priority);
    lines.Setup(m_speeds.Roll());
    ASSERT_EQ(m_priority, 0);

    // 2 + 1 points: the first takes 1, the second 1, the third the last one.
    m_speeds.speeds = {1, 1};
    // Each of the two successors draws a speed as it starts, but in this turn it spends what is
    // left of the 3 points, not its new speed. With the draw in Setup that makes 3.
    auto news = lines.Advance(m_speeds.Roll());
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].item, first);
    EXPECT_EQ(news[0].next, second);
    EXPECT_EQ(news[1].item, second);
    EXPECT_EQ(news[1].next, third);
    EXPECT_EQ(first->m_nDevelopmentStatus, kClassStatusFinished);
    EXPECT_EQ(second->m_nDevelopmentStatus, kClassStatusFinished);
    EXPECT_EQ(third->m_nDevelopmentStatus, kClassStatusInDevelopment);
    EXPECT_EQ(third->m_nDevelopmentRemaining, 29);
    EXPECT_EQ(lines.GetItem(0), third);
    EXPECT_EQ(m_speeds.drawn, 3);
}

TEST_F(ClassDevLinesTest, StopNeedsTheBasicDesignAndStartsTheNextClass) {
    CClass* running = AddClass("走", 0, 0, 20, 40, kClassStatusInDevelopment);
    CClass* designed = AddClass("済", 1, 0, 5, 40, kClassStatusPrototype);
    CClass* after = AddClass("後", 1, 1, 30, 40, kClassStatusUndeveloped);
    m_speeds.speeds = {1, 1};
    CClassDevelopment lines(m_classes, m_priority);
    lines.Setup(m_speeds.Roll());

    // A class still short of its prototype cannot be stopped; the call changes nothing and draws
    // no speed.
    EXPECT_FALSE(lines.Stop(0, m_speeds.Roll()));
    EXPECT_EQ(running->m_nDevelopmentStatus, kClassStatusInDevelopment);
    EXPECT_EQ(running->m_nDevelopmentRemaining, 20);

    EXPECT_EQ(lines.GetNext(1), after);
    m_speeds.speeds = {2};
    // Stopping writes off the 5 points remaining and marks the class cancelled, not finished. The
    // successor starts at once with a speed of its own, here 2.
    EXPECT_TRUE(lines.Stop(1, m_speeds.Roll()));
    EXPECT_EQ(designed->m_nDevelopmentStatus, kClassStatusCancelled);
    EXPECT_EQ(designed->m_nDevelopmentRemaining, 0);
    EXPECT_EQ(after->m_nDevelopmentStatus, kClassStatusInDevelopment);
    EXPECT_EQ(lines.GetItem(1), after);
    EXPECT_EQ(lines.GetSpeed(1), 2);

    // The last class of a line stopped leaves it empty; the priority moves on at the next opening.
    after->m_nDevelopmentStatus = kClassStatusPrototype;
    ASSERT_TRUE(lines.SetPriority(1));
    // There is no successor to start, so the call must manage with the empty script.
    EXPECT_TRUE(lines.Stop(1, m_speeds.Roll()));
    EXPECT_EQ(lines.GetItem(1), nullptr);
    m_speeds.speeds = {1};
    CClassDevelopment reopened(m_classes, m_priority);
    reopened.Setup(m_speeds.Roll());
    EXPECT_EQ(m_priority, 0);
}

TEST_F(ClassDevLinesTest, EstimatesComeOnePeriodSoonerOnThePriorityLineAndNeverBeforeToday) {
    AddClass("前", 0, 0, 25, 40, kClassStatusInDevelopment);
    AddClass("後", 1, 0, 25, 40, kClassStatusInDevelopment);
    AddClass("近", 2, 0, 1, 40, kClassStatusPrototype);
    m_priority = 0;
    m_speeds.speeds = {1, 1, 2};
    CClassDevelopment lines(m_classes, m_priority);
    lines.Setup(m_speeds.Roll());
    // Turn 100, 25 left at speed 1, threshold 10: prototype 100 + 25 - 1 - 10 = 114, completion 124.
    EXPECT_EQ(lines.EstimatePrototypeTurn(1, 100), 114);
    EXPECT_EQ(lines.EstimateCompletionTurn(1, 100), 124);
    // The priority takes one turn off the result and is not added to the speed: 114 - 1 = 113 here
    // and 124 - 1 = 123 for the completion.
    EXPECT_EQ(lines.EstimatePrototypeTurn(0, 100), 113);
    EXPECT_EQ(lines.EstimateCompletionTurn(0, 100), 123);
    // -1 means that there is no prototype left to wait for, as this class has reached it already.
    EXPECT_EQ(lines.EstimatePrototypeTurn(2, 100), -1);
    // With 1 point left at speed 2 the class is due at once, and the estimate is held to the
    // current turn, 100.
    EXPECT_EQ(lines.EstimateCompletionTurn(2, 100), 100);
}

// Only the end of the name counts: 艦 or 潜 keeps it as it is, and any other ending gets 型, as does
// the empty name, whose title is then 型 alone.
TEST(ClassDevTitleTest, AddsTypeUnlessTheNameEndsInShipOrSubmarine) {
    struct Case {
        const char* name;
        const char* title;
    } cases[] = {{"大和", "大和型"}, {"特型駆逐艦", "特型駆逐艦"}, {"伊号潜", "伊号潜"}, {"ｶｲﾎﾞｳ", "ｶｲﾎﾞｳ型"}, {"", "型"}};
    for (const Case& c : cases) {
        CClass shipClass;
        shipClass.m_strName = c.name;
        CString title;
        GetClassDevelopmentTitle(shipClass, title);
        EXPECT_STREQ(title, c.title) << c.name;
    }
}

// The same arrangement for corps types. m_nDevelopmentPoints counts down like the remaining points
// of a class, so 0 means done.
class CorpsDevLinesTest : public ::testing::Test {
protected:
    CorpsDevLinesTest() { m_types.m_bOwnsElements = 1; }

    CCorps* AddType(const char* name, int line, int order, int points, int cost, int status) {
        return AddDevelopmentTank(m_types, {name, line, order, points, cost, status});
    }

    CCorpsArray m_types;
    int m_priority = -1;
    DevLinesSpeeds m_speeds;
};

TEST_F(CorpsDevLinesTest, ThePriorityLineMovesAtSpeedZeroAndAFinishedTypeGivesItsSuccessorTheRestOnce) {
    CCorps* slowPriority = AddType("甲", 0, 0, 30, 40, kCorpsStatusInDevelopment);
    CCorps* ending = AddType("乙", 1, 0, 2, 40, kCorpsStatusPrototype);
    CCorps* successor = AddType("丙", 1, 1, 1, 40, kCorpsStatusUndeveloped);
    CCorps* third = AddType("丁", 1, 2, 10, 40, kCorpsStatusUndeveloped);
    m_priority = 0;
    m_speeds.speeds = {0, 2};
    CCorpsDevelopment lines(m_types, m_priority);
    lines.Setup(m_speeds.Roll());
    ASSERT_TRUE(lines.SetPriority(1));
    // Line 1: progress 3 against 2 left; the successor takes the 1 not used and finishes its points,
    // but only the next turn finds it done: the rest is given once.
    m_speeds.speeds = {1};
    auto news = lines.Advance(m_speeds.Roll());
    // Speed 0 without the priority spends nothing, so the type stays at 30.
    EXPECT_EQ(slowPriority->m_nDevelopmentPoints, 30);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].kind, DevelopmentNews::Finished);
    EXPECT_EQ(news[0].item, ending);
    EXPECT_EQ(news[0].next, successor);
    EXPECT_EQ(ending->m_nDevelopmentStatus, kCorpsStatusFinished);
    EXPECT_EQ(successor->m_nDevelopmentPoints, 0);
    EXPECT_EQ(successor->m_nDevelopmentStatus, kCorpsStatusInDevelopment);
    EXPECT_EQ(third->m_nDevelopmentStatus, kCorpsStatusUndeveloped);

    // The priority line at speed 0 still moves by one.
    ASSERT_TRUE(lines.SetPriority(0));
    m_speeds.speeds = {1};
    news = lines.Advance(m_speeds.Roll());
    EXPECT_EQ(slowPriority->m_nDevelopmentPoints, 29);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].item, successor);
    EXPECT_EQ(news[0].next, third);
}

TEST_F(CorpsDevLinesTest, CostFortyPassingFromElevenToTenBuildsThePrototype) {
    CCorps* tank = AddType("戦車", 0, 0, 11, 40, kCorpsStatusInDevelopment);
    CCorps* next = AddType("次", 0, 1, 30, 40, kCorpsStatusUndeveloped);
    AddType("砲", 1, 0, 20, 40, kCorpsStatusInDevelopment);
    m_priority = 1;
    m_speeds.speeds = {1, 0};
    CCorpsDevelopment lines(m_types, m_priority);
    lines.Setup(m_speeds.Roll());
    m_speeds.speeds = {2};
    auto news = lines.Advance(m_speeds.Roll());
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].kind, DevelopmentNews::Prototype);
    EXPECT_EQ(tank->m_nDevelopmentPoints, 10);
    EXPECT_EQ(tank->m_nDevelopmentStatus, kCorpsStatusPrototype);
    // The speed drawn at the prototype replaces the 1 from Setup and holds for the turns that
    // follow.
    EXPECT_EQ(lines.GetSpeed(0), 2);

    // Stopped after the prototype, the successor starts whatever its status was.
    next->m_nDevelopmentStatus = kCorpsStatusCancelled;
    m_speeds.speeds = {1};
    EXPECT_TRUE(lines.Stop(0, m_speeds.Roll()));
    EXPECT_EQ(tank->m_nDevelopmentStatus, kCorpsStatusCancelled);
    EXPECT_EQ(next->m_nDevelopmentStatus, kCorpsStatusInDevelopment);
}

// The draws run from 0 to 99, and the cases sit on both sides of each limit: 0 to 9 give speed 0,
// 10 to 89 give 1, and 90 to 99 give 2.
TEST(DevelopmentSpeedTest, DrawsSplitTenEightyTen) {
    struct Case {
        int draw, speed;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {89, 1}, {90, 2}, {99, 2}};
    for (const Case& c : cases) EXPECT_EQ(DevelopmentSpeedFromDraw(c.draw), c.speed) << c.draw;
}

} // namespace
