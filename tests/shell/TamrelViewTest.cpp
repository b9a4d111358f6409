// The title screen, with the whole program started headless: what its first set-up does to the
// main frame, the picture it shows, and the right click that asks to end the game.
#include <gtest/gtest.h>

#include <string>

#include "platform/Menu.h"
#include "shell/MessageDlg.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/Printers.h"

namespace {

// A title picture whose every pixel can be told from its neighbours' by position.
std::uint32_t TitleColor(int x, int y) {
    return (static_cast<std::uint32_t>(x & 0xFF) << 16) | ((y & 0xFF) << 8) | 0x40;
}

class TamrelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile("title1.bmp", MakeBmp24(800, 519, TitleColor));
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
