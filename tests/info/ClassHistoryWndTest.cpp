// The history text window in the running program: sections of a file in the program folder, texts
// handed to it, scroll bars, the wheel, painting white on black with framed blocks, and the object
// going with its window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "info/ClassHistoryWnd.h"
#include "platform/Wnd.h"
#include "tests/assets/AssetFiles.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 120;

// Counts the objects that went with their windows.
class CountedHistoryWnd : public CClassHistoryWnd {
public:
    explicit CountedHistoryWnd(int& deleted) : m_deleted(deleted) {}
    ~CountedHistoryWnd() override { ++m_deleted; }

private:
    int& m_deleted;
};

// Lines "1行目" … numbered, one section holding count of them.
std::string NumberedSection(int count) {
    std::string section;
    for (int i = 1; i <= count; ++i)
        section += std::to_string(i) + "行目\r\n";
    return section;
}

class ClassHistoryWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE,
                                      CRect(100, 100, 100 + kWidth, 100 + kHeight), nullptr, 0));
    }
    ~ClassHistoryWndTest() override {
        if (HasFailure()) app.H().SaveCanvasPng("ClassHistoryWnd.png");
        if (m_parent.m_hWnd) m_parent.DestroyWindow();
        app.Exit();
    }

    // A window over the whole parent reading the file, as the sheets make theirs.
    CClassHistoryWnd* Make(const char* file, CClassHistoryWnd* wnd = nullptr) {
        if (!wnd) wnd = new CClassHistoryWnd;
        if (file) wnd->m_strFileName = file;
        EXPECT_TRUE(wnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &m_parent,
                                kHistoryWndId));
        wnd->SetFocus();
        app.H().PumpUntilIdle();
        return wnd;
    }

    static std::vector<std::string> Rows(const CClassHistoryWnd* wnd) {
        std::vector<std::string> rows;
        for (const HistoryRow& row : wnd->GetLayout().GetRows())
            rows.emplace_back(row.m_strText.GetString());
        return rows;
    }
    std::uint32_t Pixel(CWnd* wnd, int x, int y) {
        CPoint pt(x, y);
        wnd->ClientToScreen(&pt);
        return app.H().CanvasPixel(pt) & 0xFFFFFF;
    }
    // White pixels in the client band [y0, y1) × [x0, x1).
    int WhitePixels(CWnd* wnd, int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += Pixel(wnd, x, y) == 0xFFFFFF;
        return count;
    }
    void Scroll(CWnd* wnd, UINT message, UINT code, int pos = 0) {
        wnd->SendMessage(message, MAKEWPARAM(static_cast<int>(code), pos), 0);
        app.H().PumpUntilIdle();
    }
    CPoint Centre(CWnd* wnd) {
        CRect r;
        wnd->GetWindowRect(&r);
        return r.CenterPoint();
    }

    // The texts the build wrote, in the program folder of the running game.
    void LinkBuiltText(const char* name) {
        ASSERT_TRUE(std::filesystem::exists(m_builtGame / name)) << (m_builtGame / name) << " was not built";
        ASSERT_TRUE(LinkBuiltFile(m_builtGame / name, app.folder / name));
    }

    // Taken before the program starts in its own folder.
    const std::filesystem::path m_builtGame = std::filesystem::absolute(AssetGameDir());
    AppStart app;
    CWnd m_parent;
};

using Texts = std::vector<std::string>;

TEST_F(ClassHistoryWndTest, FiveLineFileShowsSectionAThenSectionB) {
    app.folder.WriteFile("five.txt", "?\r\nA\r\n?\r\nB\r\n?\r\n");
    CClassHistoryWnd* wnd = Make("five.txt");
    EXPECT_TRUE(Rows(wnd).empty()) << "nothing before a section is chosen";
    wnd->SetSection(0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(Rows(wnd), Texts{"A"});
    const int lineHeight = wnd->GetLayout().GetLineHeight();
    EXPECT_GT(WhitePixels(wnd, 0, kWidth, 1, 1 + lineHeight), 0) << "white text in the first row";
    EXPECT_EQ(WhitePixels(wnd, 0, kWidth, 1 + lineHeight, kHeight), 0) << "black below it";
    wnd->SetSection(1);
    EXPECT_EQ(Rows(wnd), Texts{"B"});
}

TEST_F(ClassHistoryWndTest, DefaultFileIsTheClassHistories) {
    app.folder.WriteFile("clshis.txt", "?\r\n長門\r\n?\r\n");
    CClassHistoryWnd* wnd = Make(nullptr);
    wnd->SetSection(0);
    EXPECT_EQ(Rows(wnd), Texts{"長門"});
}

TEST_F(ClassHistoryWndTest, MissingSectionOrFileShowsAnEmptyBlackWindowAndMinusOneKeepsTheText) {
    app.folder.WriteFile("short.txt", "?\r\nA\r\n?\r\n");
    CClassHistoryWnd* wnd = Make("short.txt");
    wnd->SetSection(0);
    wnd->SetSection(-1);
    EXPECT_EQ(Rows(wnd), Texts{"A"}) << "no section chosen changes nothing";
    wnd->SetSection(7);
    app.H().PumpUntilIdle();
    EXPECT_TRUE(Rows(wnd).empty());
    EXPECT_EQ(WhitePixels(wnd, 0, kWidth, 0, kHeight), 0);

    CClassHistoryWnd* none = Make("nothing.txt");
    none->SetSection(0);
    app.H().PumpUntilIdle();
    EXPECT_TRUE(Rows(none).empty());
    EXPECT_FALSE(none->HasVertBar());
}

// A device under the text's name is not read: the window tells the player instead.
TEST_F(ClassHistoryWndTest, ATextThatIsNoFileIsToldInTheWindow) {
    std::filesystem::create_symlink("/dev/zero", std::filesystem::path(app.folder.Path()) / "airhis.txt");
    CClassHistoryWnd* wnd = Make("airhis.txt");
    wnd->SetSection(0);
    app.H().PumpUntilIdle();
    std::string shown;
    for (const std::string& row : Rows(wnd))
        shown += row;
    EXPECT_NE(shown.find("airhis.txt"), std::string::npos) << shown;
    EXPECT_NE(shown.find("アクセスが拒否されました"), std::string::npos) << shown;
}

TEST_F(ClassHistoryWndTest, UnclosedLastSectionIsShownToTheEndOfTheFile) {
    app.folder.WriteFile("open.txt", "?\r\nA\r\n?\r\nB1\r\nB2");
    CClassHistoryWnd* wnd = Make("open.txt");
    wnd->SetSection(1);
    EXPECT_EQ(Rows(wnd), (Texts{"B1", "B2"}));
}

TEST_F(ClassHistoryWndTest, FramedBlockWiderThanTheWindowGivesAHorizontalBarAndNoWrap) {
    // 40 digits framed: 41 bytes with the blank, far wider than the window.
    const std::string digits = "1234567890123456789012345678901234567890";
    app.folder.WriteFile("wide.txt", "?\r\n本文\r\n！\r\n" + digits + "\r\n！\r\n?\r\n");
    CClassHistoryWnd* wnd = Make("wide.txt");
    wnd->SetSection(0);
    app.H().PumpUntilIdle();
    const int charWidth = wnd->GetLayout().GetCharWidth();
    const int lineHeight = wnd->GetLayout().GetLineHeight();
    ASSERT_GT(42 * charWidth, kWidth);
    EXPECT_TRUE(wnd->HasHorzBar());
    EXPECT_TRUE(wnd->GetStyle() & WS_HSCROLL);
    EXPECT_FALSE(wnd->HasVertBar());
    EXPECT_EQ(Rows(wnd), (Texts{"本文", "！", " " + digits, "！"}));
    EXPECT_EQ(wnd->GetLayout().GetContentWidth(), 42 * charWidth);

    // The frame's left edge, half a character left of the indented digits, runs down the middle
    // of the framed row; the row's top pixel line is inside the frame's top and bottom.
    const int framedRowMiddle = 1 + 2 * lineHeight + lineHeight / 2;
    EXPECT_EQ(Pixel(wnd, charWidth / 2, framedRowMiddle), 0xFFFFFFu);
    EXPECT_EQ(Pixel(wnd, charWidth / 2 - 1, framedRowMiddle), 0u);
    EXPECT_EQ(Pixel(wnd, charWidth / 2 + 1, 1 + lineHeight + lineHeight / 2), 0xFFFFFFu) << "the frame's top edge";

    // Scrolled right by half a character, the frame's edge is the window's first column.
    Scroll(wnd, WM_HSCROLL, SB_THUMBTRACK, charWidth / 2);
    EXPECT_EQ(wnd->GetHorzPos(), charWidth / 2);
    EXPECT_EQ(Pixel(wnd, 0, framedRowMiddle), 0xFFFFFFu);
    Scroll(wnd, WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(wnd->GetHorzPos(), charWidth / 2 + charWidth);
    // Paging right stops where the last column meets the right edge.
    for (int i = 0; i < 10; ++i)
        Scroll(wnd, WM_HSCROLL, SB_PAGERIGHT);
    CRect client;
    wnd->GetClientRect(&client);
    EXPECT_EQ(wnd->GetHorzPos(), 42 * charWidth - client.Width());
    Scroll(wnd, WM_HSCROLL, SB_LINELEFT);
    EXPECT_EQ(wnd->GetHorzPos(), 42 * charWidth - client.Width() - charWidth);
}

TEST_F(ClassHistoryWndTest, DoubleByteCharacterThatWouldCrossTheEdgeStartsTheNextRow) {
    app.folder.WriteFile("kana.txt", "?\r\n" + std::string(kWidth / 8 - 1, 'a') + "あ\r\n?\r\n");
    CClassHistoryWnd* wnd = Make("kana.txt");
    wnd->SetSection(0);
    const int bytesARow = kWidth / wnd->GetLayout().GetCharWidth();
    ASSERT_EQ(bytesARow, kWidth / 8) << "the default font's cell is 8 pixels wide";
    EXPECT_EQ(Rows(wnd), (Texts{std::string(bytesARow - 1, 'a'), "あ"}));
}

TEST_F(ClassHistoryWndTest, SetTextWithATrailingNewlineAddsNoEmptyRowAndStartsAtTheTop) {
    app.folder.WriteFile("long.txt", "?\r\n" + NumberedSection(30) + "?\r\n");
    CClassHistoryWnd* wnd = Make("long.txt");
    wnd->SetSection(0);
    Scroll(wnd, WM_VSCROLL, SB_PAGEDOWN);
    ASSERT_GT(wnd->GetVertPos(), 0);
    wnd->SetText("かくして\n平和が蘇った。\n");
    app.H().PumpUntilIdle();
    EXPECT_EQ(Rows(wnd), (Texts{"かくして", "平和が蘇った。"}));
    EXPECT_EQ(wnd->GetVertPos(), 0);
    EXPECT_FALSE(wnd->HasVertBar());
    wnd->SetText("上\n\n下");
    EXPECT_EQ(Rows(wnd), (Texts{"上", "", "下"}));
    // The file's section is shown again when chosen again after a text.
    wnd->SetSection(0);
    EXPECT_EQ(Rows(wnd).size(), 30u);
}

TEST_F(ClassHistoryWndTest, SetSectionWithTheSameSectionNeitherRereadsNorMoves) {
    app.folder.WriteFile("long.txt", "?\r\n" + NumberedSection(30) + "?\r\n?\r\n");
    CClassHistoryWnd* wnd = Make("long.txt");
    wnd->SetSection(0);
    Scroll(wnd, WM_VSCROLL, SB_LINEDOWN);
    const int pos = wnd->GetVertPos();
    ASSERT_EQ(pos, wnd->GetLayout().GetLineHeight());
    app.folder.WriteFile("long.txt", "?\r\n書き換えた\r\n?\r\n");
    wnd->SetSection(0);
    EXPECT_EQ(Rows(wnd).size(), 30u);
    EXPECT_EQ(wnd->GetVertPos(), pos);
    wnd->SetSection(1);
    wnd->SetSection(0);
    EXPECT_EQ(Rows(wnd), Texts{"書き換えた"});
    EXPECT_EQ(wnd->GetVertPos(), 0);
}

TEST_F(ClassHistoryWndTest, VerticalScrollingStopsAtTheTopAndWhereTheLastRowMeetsTheBottom) {
    app.folder.WriteFile("long.txt", "?\r\n" + NumberedSection(30) + "?\r\n");
    CClassHistoryWnd* wnd = Make("long.txt");
    wnd->SetSection(0);
    app.H().PumpUntilIdle();
    ASSERT_TRUE(wnd->HasVertBar());
    EXPECT_TRUE(wnd->GetStyle() & WS_VSCROLL);
    EXPECT_FALSE(wnd->HasHorzBar());
    const int lineHeight = wnd->GetLayout().GetLineHeight();
    // Rows fill the height below the unused top pixel row.
    const int bottom = 30 * lineHeight - (kHeight - 1);
    Scroll(wnd, WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(wnd->GetVertPos(), 0);
    Scroll(wnd, WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(wnd->GetVertPos(), lineHeight * (kHeight / lineHeight));
    for (int i = 0; i < 10; ++i)
        Scroll(wnd, WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(wnd->GetVertPos(), bottom);
    EXPECT_EQ(wnd->GetScrollPos(SB_VERT), bottom);
    // The last row, "30行目", sits at the bottom edge.
    EXPECT_GT(WhitePixels(wnd, 0, kWidth, kHeight - lineHeight, kHeight), 0);
    Scroll(wnd, WM_VSCROLL, SB_TOP);
    EXPECT_EQ(wnd->GetVertPos(), bottom) << "top, bottom and end-scroll codes are ignored";
}

TEST_F(ClassHistoryWndTest, WheelScrollsThreeRowsPerSixtyAccumulatedAndOnlyWithAVerticalBar) {
    app.folder.WriteFile("long.txt", "?\r\n" + NumberedSection(30) + "?\r\n?\r\n短い\r\n?\r\n");
    CClassHistoryWnd* wnd = Make("long.txt");
    wnd->SetSection(0);
    const int lineHeight = wnd->GetLayout().GetLineHeight();
    const CPoint at = Centre(wnd);
    app.H().Wheel(at, -30);
    EXPECT_EQ(wnd->GetVertPos(), 0);
    app.H().Wheel(at, -30);
    EXPECT_EQ(wnd->GetVertPos(), 0) << "exactly 60 is not yet beyond the half notch";
    app.H().Wheel(at, -1);
    EXPECT_EQ(wnd->GetVertPos(), 3 * lineHeight) << "61 towards the player: three rows down";
    app.H().Wheel(at, -120);
    EXPECT_EQ(wnd->GetVertPos(), 6 * lineHeight) << "the 61 left its remainder, 120 more turns again";
    app.H().Wheel(at, 120);
    app.H().Wheel(at, 120);
    EXPECT_EQ(wnd->GetVertPos(), 3 * lineHeight) << "away from the player: up again";

    wnd->SetSection(1);
    app.H().PumpUntilIdle();
    ASSERT_FALSE(wnd->HasVertBar());
    app.H().Wheel(at, -120);
    EXPECT_EQ(wnd->GetVertPos(), 0);
}

TEST_F(ClassHistoryWndTest, ResizingWrapsAgainAndLowersThePositionToItsNewLimit) {
    app.folder.WriteFile("long.txt", "?\r\n" + NumberedSection(12) + "?\r\n");
    CClassHistoryWnd* wnd = Make("long.txt");
    wnd->SetSection(0);
    for (int i = 0; i < 10; ++i)
        Scroll(wnd, WM_VSCROLL, SB_PAGEDOWN);
    ASSERT_GT(wnd->GetVertPos(), 0);
    const int lineHeight = wnd->GetLayout().GetLineHeight();
    // Tall enough for every row: the bar goes and the text returns to the top.
    wnd->MoveWindow(0, 0, kWidth, 13 * lineHeight + 1);
    app.H().PumpUntilIdle();
    EXPECT_FALSE(wnd->HasVertBar());
    EXPECT_EQ(wnd->GetVertPos(), 0);
    // Four bytes a row: "10行目" (6 bytes) takes two rows.
    wnd->MoveWindow(0, 0, 4 * wnd->GetLayout().GetCharWidth(), 40 * lineHeight);
    app.H().PumpUntilIdle();
    EXPECT_EQ(Rows(wnd)[0], "1行");
    EXPECT_EQ(Rows(wnd)[1], "目");
}

// The class, aircraft and land-weapon histories as built: the first type of each shows its text, and
// the framed figures of the ones that have them come out in a frame.
TEST_F(ClassHistoryWndTest, BuiltHistoryTextsOpenWithTheirFramedFigures) {
    struct Built {
        const char* m_pszFile;
        int m_nSection;
        const char* m_pszFirstFramed;
    };
    for (const Built& built : {Built{"clshis.txt", 3, " 要目（完成時）"}, Built{"airhis.txt", 0, " 要目"},
                               Built{"takhis.txt", 9, " 要目"}}) {
        SCOPED_TRACE(built.m_pszFile);
        LinkBuiltText(built.m_pszFile);
        CClassHistoryWnd* wnd = Make(built.m_pszFile);
        wnd->SetSection(built.m_nSection);
        app.H().PumpUntilIdle();
        const std::vector<std::string> rows = Rows(wnd);
        ASSERT_FALSE(rows.empty());
        EXPECT_FALSE(rows[0].empty()) << "the history begins at once";
        ASSERT_EQ(wnd->GetLayout().GetFrames().size(), 1u);
        const HistoryFrame frame = wnd->GetLayout().GetFrames()[0];
        EXPECT_EQ(rows[static_cast<size_t>(frame.m_nOpenRow) + 1], built.m_pszFirstFramed);
        wnd->DestroyWindow();
    }
}

TEST_F(ClassHistoryWndTest, ObjectGoesWithItsWindow) {
    int deleted = 0;
    Make(nullptr, new CountedHistoryWnd(deleted));
    EXPECT_EQ(deleted, 0);
    m_parent.DestroyWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(deleted, 1);
}

} // namespace
