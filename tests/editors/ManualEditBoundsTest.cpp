// The scenario editor's one check of a numeric edit without a window: inclusive bounds, and the
// refusal messages with the bounds that depend on the object written in full-width digits where
// the message leaves them open.
#include <gtest/gtest.h>

#include "editors/ManualEditBounds.h"
#include "tests/support/Printers.h"

namespace manual_edit_bounds_test {

TEST(ManualEditBoundsTest, BothBoundsAreInside) {
    const struct {
        int value;
        ManualEditBounds bounds;
        bool inside;
    } cases[] = {
        {0, {0, 999}, true},   {999, {0, 999}, true},  {1000, {0, 999}, false}, {-1, {0, 999}, false},
        {20, {0, 20}, true},   {21, {0, 20}, false},   {5, {6, 99}, false},     {6, {6, 99}, true},
        {300, {0, 300}, true}, {301, {0, 300}, false}, {7, {7, 7}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWithinBounds(c.value, c.bounds), c.inside)
            << c.value << " in " << c.bounds.low << ".." << c.bounds.high;
}

TEST(ManualEditBoundsTest, TheMessageNamesTheOpenBoundsInFullWidthDigits) {
    const struct {
        const char* message;
        ManualEditBounds bounds;
        const char* shown;
    } cases[] = {
        // Fixed bounds: the message as it is.
        {"生産力は０から９９９の範囲に設定してください", {0, 999}, "生産力は０から９９９の範囲に設定してください"},
        // One open bound after "から": the upper, the entry value of an Allied type.
        {"故障率は０から%sの範囲に設定してください", {0, 15}, "故障率は０から１５の範囲に設定してください"},
        // One before it: the lower.
        {"固定銃火力は%sから９９の範囲に設定してください", {6, 99}, "固定銃火力は６から９９の範囲に設定してください"},
        // Two: the lower first.
        {"航続距離は%sから%sの範囲に設定してください",
         {1200, 30000},
         "航続距離は１２００から３００００の範囲に設定してください"},
        {"飛行場能力は０から%sの範囲に設定してください", {0, 300}, "飛行場能力は０から３００の範囲に設定してください"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatBoundsMessage(c.message, c.bounds), CString(c.shown)) << CString(c.message);
}

} // namespace manual_edit_bounds_test
