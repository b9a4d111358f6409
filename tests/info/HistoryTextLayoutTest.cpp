// The history window's rows laid out without a window: wrapping in Shift-JIS bytes, framed blocks
// that never wrap, and which scroll bars a client area needs. The cell is 8 × 16 pixels, so a width
// of 80 holds 10 bytes a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "info/HistoryTextLayout.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kCharWidth = 8;
constexpr int kLineHeight = 16;
constexpr int kVertBar = 16;
constexpr int kHorzBar = 16;

CHistoryTextLayout Layout(std::initializer_list<const char*> lines) {
    CHistoryTextLayout layout;
    layout.SetCell(kCharWidth, kLineHeight);
    layout.SetLines({lines.begin(), lines.end()});
    return layout;
}

std::vector<std::string> RowTexts(const CHistoryTextLayout& layout) {
    std::vector<std::string> texts;
    for (const HistoryRow& row : layout.GetRows())
        texts.emplace_back(row.m_strText.GetString());
    return texts;
}

using Rows = std::vector<std::string>;

struct WrapCase {
    const char* m_pszName;
    const char* m_pszLine;
    Rows m_rows;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.m_pszName; }

class HistoryWrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(HistoryWrapCases, WrapsAtTenBytes) {
    CHistoryTextLayout layout = Layout({GetParam().m_pszLine});
    layout.WrapLines(80);
    EXPECT_EQ(RowTexts(layout), GetParam().m_rows);
}

INSTANTIATE_TEST_SUITE_P(Lines, HistoryWrapCases,
                         ::testing::Values(
                             // Nine bytes used, one left: the two-byte "あ" goes whole to the next row.
                             WrapCase{"DoubleByteCharacterMovesWholeToTheNextRow", "abcdefghiあ",
                                      Rows{"abcdefghi", "あ"}},
                             WrapCase{"SingleAndDoubleByteMixInOneRow", "abあいうえお", Rows{"abあいうえ", "お"}},
                             WrapCase{"ExactlyFullRowStaysOneRow", "あいうえお", Rows{"あいうえお"}},
                             // Half-width katakana are one byte each.
                             WrapCase{"HalfWidthKatakanaCountOneByte", "ｱｲｳｴｵｶｷｸｹｺｻ", Rows{"ｱｲｳｴｵｶｷｸｹｺ", "ｻ"}},
                             // No breaking rules: the full stop may begin a row.
                             WrapCase{"PunctuationMayBeginARow", "あいうえお。", Rows{"あいうえお", "。"}},
                             WrapCase{"EmptyLineIsOneEmptyRow", "", Rows{""}}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.m_pszName; });

TEST(HistoryTextLayoutTest, RowNarrowerThanACharacterStillTakesItWithoutEmptyRows) {
    CHistoryTextLayout layout = Layout({"あい"});
    layout.WrapLines(kCharWidth); // one byte a row
    EXPECT_EQ(RowTexts(layout), (Rows{"あ", "い"}));
}

TEST(HistoryTextLayoutTest, FramedWidthIsTheWidestFramedLinePlusOneCharacter) {
    // Read from a file the framed lines carry their blank already: " " + 20 bytes.
    EXPECT_EQ(Layout({"running text far wider than any framed line", "！", " 12345678901234567890", " 短い", "！"})
                  .GetFramedWidth(),
              22 * kCharWidth);
    EXPECT_EQ(Layout({"no frame at all"}).GetFramedWidth(), kCharWidth);
}

TEST(HistoryTextLayoutTest, FramedBlockWiderThanTheAreaTakesAHorizontalBarAndDoesNotWrap) {
    CHistoryTextLayout layout =
        Layout({"！", " 全長 263.0m 幅 38.9m", "！", "あいうえおかきくけこさしすせそたちつてと"});
    // The framed line is 21 bytes: wrapping width 22 characters, 176 pixels, wider than 100.
    const HistoryArrangement a = layout.Arrange(100, 200, kVertBar, kHorzBar);
    EXPECT_TRUE(a.m_bHorzBar);
    EXPECT_FALSE(a.m_bVertBar);
    EXPECT_EQ(a.m_nTextHeight, 200 - kHorzBar);
    EXPECT_EQ(layout.GetContentWidth(), 176);
    EXPECT_EQ(RowTexts(layout),
              (Rows{"！", " 全長 263.0m 幅 38.9m", "！", "あいうえおかきくけこさ", "しすせそたちつてと"}))
        << "the running text wraps at the framed block's 22 bytes, the block not at all";
    EXPECT_EQ(layout.GetContentHeight(), 5 * kLineHeight);
}

TEST(HistoryTextLayoutTest, TooManyRowsTakeAVerticalBarAndWrapAgainAtTheNarrowedWidth) {
    // 12 bytes fit the 100-pixel area (12 bytes a row) but not the 84 pixels left beside the bar.
    CHistoryTextLayout layout = Layout({"abcdefghijkl", "2", "3"});
    const HistoryArrangement a = layout.Arrange(100, 2 * kLineHeight, kVertBar, kHorzBar);
    EXPECT_TRUE(a.m_bVertBar);
    EXPECT_FALSE(a.m_bHorzBar);
    EXPECT_EQ(a.m_nTextWidth, 100 - kVertBar);
    EXPECT_EQ(RowTexts(layout), (Rows{"abcdefghij", "kl", "2", "3"}));
    EXPECT_EQ(layout.GetContentWidth(), 84);
    EXPECT_EQ(layout.GetContentHeight(), 4 * kLineHeight);
}

TEST(HistoryTextLayoutTest, VerticalBarCanMakeTheFramedBlockTooWideForBothBars) {
    // The framed block needs 96 pixels: room in 100, none in the 84 beside the vertical bar.
    CHistoryTextLayout layout = Layout({"！", " 1234567890", "！", "a", "b"});
    const HistoryArrangement a = layout.Arrange(100, 3 * kLineHeight, kVertBar, kHorzBar);
    EXPECT_TRUE(a.m_bVertBar);
    EXPECT_TRUE(a.m_bHorzBar);
    EXPECT_EQ(a.m_nTextWidth, 84);
    EXPECT_EQ(a.m_nTextHeight, 3 * kLineHeight - kHorzBar);
    EXPECT_EQ(layout.GetContentWidth(), 96);
}

TEST(HistoryTextLayoutTest, NothingTooBigNeedsNoBar) {
    CHistoryTextLayout layout = Layout({"短い", "！", " 表", "！"});
    const HistoryArrangement a = layout.Arrange(100, 4 * kLineHeight, kVertBar, kHorzBar);
    EXPECT_FALSE(a.m_bVertBar);
    EXPECT_FALSE(a.m_bHorzBar);
    EXPECT_EQ(layout.GetContentWidth(), 100);
}

TEST(HistoryTextLayoutTest, FramesAreTheClosedBlocksWithTheirRowsAndWidestLine) {
    CHistoryTextLayout layout =
        Layout({"とても長い本文の行がここで折り返す", "！", " 排水量", " 全長 263m", "！", "！", " 開いたまま"});
    layout.WrapLines(80);
    ASSERT_EQ(layout.GetFrames().size(), 1u) << "a block left open at the end gets no frame";
    const HistoryFrame& frame = layout.GetFrames()[0];
    // The running line wraps into four rows (10 + 10 + 10 + 4 bytes) before the block.
    EXPECT_EQ(frame.m_nOpenRow, 4);
    EXPECT_EQ(frame.m_nCloseRow, 7);
    EXPECT_EQ(frame.m_nWidestBytes, 10);
    EXPECT_TRUE(layout.GetRows()[4].m_bFrameMarker);
    EXPECT_TRUE(layout.GetRows()[8].m_bFrameMarker);
}

TEST(HistoryTextLayoutTest, WrappedPieceReadingLikeAFrameMarkerIsText) {
    CHistoryTextLayout layout = Layout({"あいうえお！"});
    layout.WrapLines(80);
    ASSERT_EQ(RowTexts(layout), (Rows{"あいうえお", "！"}));
    EXPECT_FALSE(layout.GetRows()[1].m_bFrameMarker);
    EXPECT_TRUE(layout.GetFrames().empty());
}

} // namespace
