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
    const ManualEditVerdict closed = CheckManualValue(std::nullopt, 5, "潜航深度は%sから７", ManualNamedBound::Low);
    EXPECT_FALSE(closed.accepted);
    EXPECT_TRUE(closed.message.IsEmpty());
}

} // namespace
