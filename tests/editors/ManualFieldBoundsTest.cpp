// The refusal of the player's editor pages: the bound that depends on the object shown, written
// in full-width digits in place of the message's "%s", and the check of a typed value.
#include <gtest/gtest.h>

#include "editors/ManualFieldBounds.h"
#include "tests/support/Printers.h"

namespace {

TEST(ManualFieldBoundsTest, TheMessageNamesTheBoundItsFieldDependsOn) {
    struct Case {
        const char* message;
        ManualNamedBound named;
        ManualFieldBounds bounds;
        const char* shown;
    };
    const Case cases[] = {
        {"速力は%sから９９の範囲に設定してください",
         ManualNamedBound::Low,
         {28, 99},
         "速力は２８から９９の範囲に設定してください"},
        {"燃費は１から%sの範囲に設定してください",
         ManualNamedBound::High,
         {1, 120},
         "燃費は１から１２０の範囲に設定してください"},
        {"%sから%s", ManualNamedBound::High, {-5, 10}, "－５から１０"},
        {"陣地は０から９９９の範囲に設定してください",
         ManualNamedBound::Low,
         {0, 999},
         "陣地は０から９９９の範囲に設定してください"},
        {"故障率は０から%sの範囲に設定してください",
         ManualNamedBound::High,
         {0, 15},
         "故障率は０から１５の範囲に設定してください"},
        {"固定銃火力は%sから９９の範囲に設定してください",
         ManualNamedBound::Low,
         {6, 99},
         "固定銃火力は６から９９の範囲に設定してください"},
        {"航続距離は%sから%sの範囲に設定してください",
         ManualNamedBound::Low,
         {1200, 30000},
         "航続距離は１２００から３００００の範囲に設定してください"},
        {"飛行場能力は０から%sの範囲に設定してください",
         ManualNamedBound::High,
         {0, 300},
         "飛行場能力は０から３００の範囲に設定してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(FormatManualRangeMessage(c.message, c.named, c.bounds), CString(c.shown));
    }
}

TEST(ManualFieldBoundsTest, BothBoundsAreInsideAndAClosedFieldTakesNothingWithoutAMessage) {
    const ManualFieldBounds bounds{4, 7};
    for (int value : {4, 7}) {
        const ManualEditVerdict verdict = CheckManualValue(bounds, value, "潜航深度は%sから７", ManualNamedBound::Low);
        EXPECT_TRUE(verdict.accepted) << value;
        EXPECT_TRUE(verdict.message.IsEmpty());
    }
    for (int value : {3, 8}) {
        const ManualEditVerdict verdict = CheckManualValue(bounds, value, "潜航深度は%sから７", ManualNamedBound::Low);
        EXPECT_FALSE(verdict.accepted) << value;
        EXPECT_EQ(verdict.message, CString("潜航深度は４から７")) << value;
    }
    const struct {
        int value;
        ManualFieldBounds bounds;
        bool inside;
    } edges[] = {
        {0, {0, 999}, true},   {999, {0, 999}, true},  {1000, {0, 999}, false},
        {-1, {0, 999}, false}, {20, {0, 20}, true},    {21, {0, 20}, false},
        {300, {0, 300}, true}, {301, {0, 300}, false}, {7, {7, 7}, true},
    };
    for (const auto& e : edges)
        EXPECT_EQ(CheckManualValue(e.bounds, e.value, "", ManualNamedBound::Low).accepted, e.inside)
            << e.value << " in " << e.bounds.low << ".." << e.bounds.high;
    const ManualEditVerdict closed = CheckManualValue(std::nullopt, 5, "潜航深度は%sから７", ManualNamedBound::Low);
    EXPECT_FALSE(closed.accepted);
    EXPECT_TRUE(closed.message.IsEmpty());
}

} // namespace
