// The title screen, with the whole program started headless: what its first set-up does to the
// main frame, the picture it shows, and the right click that asks to end the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "shell/MessageDlg.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/PlayerInput.h"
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
    // Has the view paint itself again over what it shows now.
    void Repaint(CTamrelView* view) {
        view->Invalidate();
        app.H().PumpUntilIdle();
    }
    void ExpectTitleAt(CTamrelView* view, const char* when) {
        for (CPoint pt : {CPoint(0, 0), CPoint(799, 518), CPoint(413, 97), CPoint(255, 256), CPoint(799, 0)})
            EXPECT_EQ(app.H().ClientPixel(view, pt), TitleColor(pt.x, pt.y)) << when << " " << pt.x << "," << pt.y;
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
    ExpectTitleAt(view, "first paint");
}

// The silent engine, noting how many frames the screen had shown whenever a tune was opened.
class PresentsAtMusicAudio : public CNullAudioBackend {
public:
    PresentsAtMusicAudio(const CHeadlessBackend& screen, std::vector<int>& presentsAtOpen)
        : m_screen(screen), m_presentsAtOpen(presentsAtOpen) {}
    DWORD LoadMidi(UINT id, const char* path) override {
        m_presentsAtOpen.push_back(m_screen.PresentCount());
        return CNullAudioBackend::LoadMidi(id, path);
    }

private:
    const CHeadlessBackend& m_screen;
    std::vector<int>& m_presentsAtOpen;
};

TEST_F(TamrelViewTest, TheTitleMusicIsOpenedOnlyOnceTheFirstFrameIsShown) {
    std::vector<int> presentsAtOpen;
    AfxSetSoundBackend(std::make_unique<PresentsAtMusicAudio>(app.H().Backend(), presentsAtOpen));
    ASSERT_TRUE(app.Start());
    ASSERT_EQ(presentsAtOpen.size(), 1u) << "the title's music is opened once";
    EXPECT_GE(presentsAtOpen[0], 1) << "the title was on the screen before the music started";
    EXPECT_EQ(CurrentMusic, 0);
    ASSERT_NE(TitleView(), nullptr);
    ExpectTitleAt(TitleView(), "first frame");
}

TEST_F(TamrelViewTest, ThePictureIsConvertedOnceAtLoadAndEveryPaintCopiesThatSameBitmap) {
    ASSERT_TRUE(app.Start());
    CTamrelView* view = TitleView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->TitlePicture().GetSafeHandle(), nullptr);
    CSurface* kept = view->TitlePicture().GetSurface();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(view->TitlePicture().GetSize(), CSize(800, 519));

    // Black over the view first, so that the second paint has to put every pixel back.
    {
        CClientDC dc(view);
        dc.FillSolidRect(0, 0, 800, 519, RGB(0, 0, 0));
    }
    ASSERT_EQ(app.H().ClientPixel(view, CPoint(413, 97)), 0u);
    Repaint(view);
    ExpectTitleAt(view, "second paint");
    EXPECT_EQ(view->TitlePicture().GetSurface(), kept);

    // A mark on the kept bitmap shows on the next paint: a paint that converted the file's
    // picture again would cover it with the picture's own pixel.
    kept->SetPixel(413, 97, 0x00123456);
    Repaint(view);
    EXPECT_EQ(app.H().ClientPixel(view, CPoint(413, 97)), 0x00123456u);
    EXPECT_EQ(app.H().ClientPixel(view, CPoint(414, 97)), TitleColor(414, 97));

    // Loading the picture again (a later set-up of the view) converts it anew.
    view->OnInitialUpdate();
    Repaint(view);
    ExpectTitleAt(view, "after a new set-up");
}

TEST_F(TamrelViewTest, WithoutItsPictureTheViewStillStartsAndPaints) {
    std::remove((app.folder / "title1.bmp").c_str());
    ASSERT_TRUE(app.Start());
    CTamrelView* view = TitleView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TitlePicture().GetSafeHandle(), nullptr);
    Repaint(view);
    EXPECT_EQ(TitleView(), view);
    EXPECT_EQ(app.Frame()->m_pTitleView, view);

    // The picture put back is taken by the next set-up; a picture gone again is dropped.
    app.folder.WriteFile("title1.bmp", MakeBmp24(800, 519, TitleColor));
    view->OnInitialUpdate();
    Repaint(view);
    ExpectTitleAt(view, "picture put back");
    std::remove((app.folder / "title1.bmp").c_str());
    view->OnInitialUpdate();
    EXPECT_EQ(view->TitlePicture().GetSafeHandle(), nullptr);
    Repaint(view);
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
            ClickScreenPoint(app.H().Backend(), pt);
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
