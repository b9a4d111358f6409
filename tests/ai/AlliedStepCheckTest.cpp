// The Allied computer player's answers held against the steps its rules posted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AlliedStepCheck.h"

namespace {

TEST(AlliedStepCheckTest, AnAnswerMatchesExactlyOneStepForOneAndNoneForZero) {
    const struct {
        int answer;
        int posts;
        const char* mismatch; // null: none
    } cases[] = {
        {1, 1, nullptr},
        {0, 0, nullptr},
        {1, 0, "ThinkSea answered 1 with 0 steps posted"},
        {0, 1, "ThinkSea answered 0 with 1 step posted"},
        {1, 2, "ThinkSea answered 1 with 2 steps posted"},
    };
    for (const auto& c : cases) {
        CAlliedStepCheck check;
        const int answer = check.Check("ThinkSea", [&] {
            for (int i = 0; i < c.posts; ++i)
                check.Posted();
            return c.answer;
        });
        EXPECT_EQ(answer, c.answer) << "the rule's answer is handed on";
        const std::vector<std::string> expected =
            c.mismatch ? std::vector<std::string>{c.mismatch} : std::vector<std::string>{};
        EXPECT_EQ(check.TakeMismatches(), expected) << c.answer << " with " << c.posts;
        EXPECT_FALSE(check.HasMismatches()) << "taken";
    }
}

// Steps posted outside a rule's run (before it, by another rule) are not that rule's.
TEST(AlliedStepCheckTest, OnlyTheStepsPostedWhileTheRuleRunsCount) {
    CAlliedStepCheck check;
    check.Posted();
    check.Posted();
    EXPECT_EQ(check.Check("MoveUnmovedRoutes", [] { return 0; }), 0);
    EXPECT_EQ(check.Check("CheckRoutePhaseMovement",
                          [&] {
                              check.Posted();
                              return 1;
                          }),
              1);
    EXPECT_FALSE(check.HasMismatches());
    check.Check("MoveUnmovedRoutes", [] { return 1; });
    check.Check("ThinkSea", [] { return 1; });
    EXPECT_EQ(check.TakeMismatches(), (std::vector<std::string>{"MoveUnmovedRoutes answered 1 with 0 steps posted",
                                                                "ThinkSea answered 1 with 0 steps posted"}));
}

// A turn left waiting for its step asks the Allies again and again: one line, counted.
TEST(AlliedStepCheckTest, TheSameMismatchAgainIsCountedOnItsFirstLine) {
    CAlliedStepCheck check;
    for (int i = 0; i < 3; ++i)
        check.Check("MoveUnmovedRoutes", [] { return 1; });
    check.Check("ThinkSea", [] { return 1; });
    check.Check("MoveUnmovedRoutes", [] { return 1; });
    EXPECT_EQ(check.TakeMismatches(),
              (std::vector<std::string>{"MoveUnmovedRoutes answered 1 with 0 steps posted, 4 times",
                                        "ThinkSea answered 1 with 0 steps posted"}));
    check.Check("ThinkSea", [] { return 1; });
    EXPECT_EQ(check.TakeMismatches(), std::vector<std::string>{"ThinkSea answered 1 with 0 steps posted"})
        << "counted afresh after a take";
}

} // namespace
