// The title screen, with the whole program started headless: what its first set-up does to the
// main frame, the picture it shows, and the right click that asks to end the game.
#include <gtest/gtest.h>

#include <string>

#include "platform/Menu.h"
#include "shell/MessageDlg.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"

namespace {

// A title picture whose every pixel can be told from its neighbours' by position.
std::uint32_t TitleColor(int x, int y) {
    return (static_cast<std::uint32_t>(x & 0xFF) << 16) | ((y & 0xFF) << 8) | 0x40;
}

std::string TitleBitmap() {
    constexpr int kWidth = 800;
    constexpr int kHeight = 519;
    constexpr int kStride = kWidth * 3;
    std::string bytes(54 + static_cast<size_t>(kStride) * kHeight, '\0');
    auto put32 = [&bytes](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<std::uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, kWidth);
    put32(22, kHeight);
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, static_cast<std::uint32_t>(kStride * kHeight));
    for (int y = 0; y < kHeight; ++y) {
        const size_t row = 54 + static_cast<size_t>(kStride) * static_cast<size_t>(kHeight - 1 - y);
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t c = TitleColor(x, y);
            bytes[row + 3 * static_cast<size_t>(x)] = static_cast<char>(c & 0xFF);
            bytes[row + 3 * static_cast<size_t>(x) + 1] = static_cast<char>((c >> 8) & 0xFF);
            bytes[row + 3 * static_cast<size_t>(x) + 2] = static_cast<char>((c >> 16) & 0xFF);
        }
    }
    return bytes;
}

class TamrelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile("title1.bmp", TitleBitmap());
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
    }
    void TearDown() override {
        if (AfxGetMainWnd()) app.Exit();
    }

    CTamrelView* TitleView() const {
        return app.Frame() ? dynamic_cast<CTamrelView*>(app.Frame()->GetActiveView()) : nullptr;
    }
    int MusicOpens() {
        int opens = 0;
        for (const std::string& line : app.Audio().Log())
            opens += line.rfind("open midi", 0) == 0;
        return opens;
    }
    CString LastMenuTitle() {
        CMenu* menu = app.Frame()->GetMenu();
        CString text;
        if (menu) menu->GetMenuString(menu->GetMenuItemCount() - 1, text, MF_BYPOSITION);
        return text;
    }

    AppStart app;
};

TEST_F(TamrelViewTest, TheFirstSetUpRegistersTheViewSizesTheFrameAndStartsTheMusic) {
    ASSERT_TRUE(app.Start());
    CTamrelView* view = TitleView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(app.Frame()->m_pTitleView, view);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(800, 519));
    EXPECT_EQ(CurrentMusic, 0);
    EXPECT_EQ(MusicOpens(), 1);
    EXPECT_NE(app.Audio().PlayingMusic(), 0u);
    EXPECT_EQ(LastMenuTitle(), "ﾍﾙﾌﾟ(&H)");

    // The picture fills the view one to one from its top-left corner.
    for (CPoint pt : {CPoint(0, 0), CPoint(799, 518), CPoint(413, 97), CPoint(255, 256)})
        EXPECT_EQ(app.H().ClientPixel(view, pt), TitleColor(pt.x, pt.y)) << pt.x << "," << pt.y;
}

TEST_F(TamrelViewTest, ALaterSetUpOnlyTakesTheMenuOfTheModeAndItsPicture) {
    ASSERT_TRUE(app.Start());
    CTamrelView* view = TitleView();
    ASSERT_NE(view, nullptr);
    // As a title screen that comes back later: in developer mode now, with the frame elsewhere.
    app.Frame()->SetWindowPos(static_cast<const CWnd*>(nullptr), 3, 4, 700, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    app.Frame()->m_pTitleView = nullptr;
    DeveloperMode = 1;
    view->OnInitialUpdate();
    app.H().PumpUntilIdle();

    CRect window;
    app.Frame()->GetWindowRect(&window);
    EXPECT_EQ(window, CRect(3, 4, 703, 504));
    EXPECT_EQ(app.Frame()->m_pTitleView, nullptr);
    EXPECT_EQ(MusicOpens(), 1);
    EXPECT_EQ(LastMenuTitle(), "ﾃﾞﾊﾞｯｸﾞ(&D)");
    // The exit of a developer run writes every check flag back, which this test has no use for.
    DeveloperMode = 0;
}

TEST_F(TamrelViewTest, ARightClickAsksToEndTheGameNoKeepsTheTitleAndYesEndsIt) {
    ASSERT_TRUE(app.Start());
    CTamrelView* view = TitleView();
    ASSERT_NE(view, nullptr);
    int questions = 0;
    auto answer = [&](int button) {
        app.H().AddStep([&, button] {
            auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
            ASSERT_NE(box, nullptr);
            ++questions;
            EXPECT_EQ(box->m_strCaption, "終了");
            EXPECT_EQ(box->m_strText, "ゲームを終了しますか？");
            EXPECT_EQ(box->m_nStyle, 1);
            const CRect& target = button == 6 ? box->GetYesRect() : box->GetNoRect();
            CPoint pt = target.CenterPoint();
            box->ClientToScreen(&pt);
            app.H().Backend().InjectMouseMove(pt);
            app.H().Backend().InjectButton(0, true, pt);
            app.H().Backend().InjectButton(0, false, pt);
        });
    };

    answer(7);
    app.H().RightClick(view, CPoint(400, 260));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(TitleView(), view);
    EXPECT_FALSE(app.H().QuitReceived());

    // The menu key asks for a menu with no point in the view: the title screen has none to show.
    const int starved = app.H().StarvedCount();
    view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view->m_hWnd), MAKELPARAM(-1, -1));
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().StarvedCount(), starved);
    EXPECT_EQ(questions, 1);

    answer(6);
    app.H().RightClick(view, CPoint(10, 10));
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(app.H().QuitReceived());
}

} // namespace
