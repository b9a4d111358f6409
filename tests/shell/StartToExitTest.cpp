// The whole program, headless: start to the title screen, the end question answered No and then
// Yes, and the settings written at the exit.
#include <gtest/gtest.h>

#include "model/AppHelpers.h"
#include "platform/Backend.h"
#include "platform/Profile.h"
#include "platform/SdlBackend.h"
#include "platform/View.h"
#include "shell/MessageDlg.h"
#include "tests/shell/AppStart.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"
#include "tests/support/Xvfb.h"

namespace {

// The title picture as the program loads it, as 0x00RRGGBB pixels.
CSurface LoadTitlePicture() {
    // If the load fails, the surface comes back as constructed, without the picture. Callers
    // therefore check for a width of 800 before they compare pixels.
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    CSurface surface;
    if (LoadBitmapFile(&header, &bits, MakeAppPath("title1.bmp"))) {
        CBitmap title;
        if (title.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(header), bits)) surface = *title.GetSurface();
    }
    // Freed only after the bitmap has been built from them, and on the failure path as well.
    FreeAndNull(&header);
    FreeAndNull(&bits);
    return surface;
}

class StartToExitTest : public ::testing::Test {
protected:
    // The members are still alive while a destructor's body runs, so the canvas can still be
    // written out here after a failed check.
    ~StartToExitTest() override {
        if (HasFailure()) app.H().SaveCanvasPng("StartToExit");
    }

    // Answers the next end question by clicking its button, noting what the box said.
    void AnswerEndQuestion(bool yes) {
        // Only queues the step, so it must be called before the click that raises the box. The
        // step runs while the box is up, after this function has returned, hence the capture of
        // yes by value. A failed ASSERT inside leaves only the step, not the test.
        app.H().AddStep([this, yes] {
            auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
            ASSERT_NE(box, nullptr) << "no message box is up";
            caption = box->m_strCaption;
            text = box->m_strText;
            CRect button = yes ? box->GetYesRect() : box->GetNoRect();
            // The button's rectangle is relative to the box, while the click is given in screen
            // coordinates.
            box->ClientToScreen(&button);
            ClickScreenPoint(app.H().Backend(), button.CenterPoint());
        });
    }

    AppStart app;
    CString caption;
    CString text;
};

TEST_F(StartToExitTest, TheTitleScreenAsksBeforeTheGameEndsAndTheExitWritesTheSettings) {
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsWindowVisible());
    CView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->m_pTitleView, view);
    EXPECT_NE(app.Audio().PlayingMusic(), 0u) << "the title music plays";

    // The title picture fills the client area 1:1 from its top-left corner.
    const CSurface title = LoadTitlePicture();
    ASSERT_EQ(title.Width(), 800) << "build the assets first";
    // The points include the top-left corner and the last column, x = 799 of 800, so a shifted or
    // stretched picture is likely to show.
    for (CPoint pt : {CPoint(0, 0), CPoint(399, 259), CPoint(799, 518), CPoint(123, 456)})
        EXPECT_EQ(app.H().ClientPixel(view, pt), title.GetPixel(pt.x, pt.y)) << pt.x << "," << pt.y;
    // The same pixel is looked up a second time on the whole screen, at the view's origin plus
    // (399, 259).
    CPoint origin(0, 0);
    view->ClientToScreen(&origin);
    EXPECT_EQ(app.H().CanvasPixel(origin + CSize(399, 259)), title.GetPixel(399, 259)) << "and is on the screen";

    AnswerEndQuestion(false);
    app.H().RightClick(view, CPoint(400, 300));
    EXPECT_EQ(caption, CString("終了"));
    EXPECT_EQ(text, CString("ゲームを終了しますか？"));
    EXPECT_FALSE(app.H().QuitReceived());
    ASSERT_EQ(app.Frame(), frame) << "No keeps the game";
    EXPECT_EQ(frame->GetActiveView(), view);
    // Answering No must not write any settings.
    EXPECT_TRUE(app.Ini().empty());

    // Emptied so that the text left from the first question cannot satisfy the second check.
    text.Empty();
    AnswerEndQuestion(true);
    app.H().RightClick(view, CPoint(400, 300));
    EXPECT_EQ(text, CString("ゲームを終了しますか？"));
    EXPECT_TRUE(app.H().QuitReceived());
    EXPECT_EQ(app.H().QuitCode(), 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(app.H().StarvedCount(), 0);

    // The settings file is read only after this call. The default of -1 below tells a key that was
    // never written from a stored 0.
    EXPECT_EQ(app.App().ExitInstance(), 0);
    CProfileFile ini((app.folder / "TAMREL.INI").c_str());
    EXPECT_EQ(ini.GetProfileInt("OPTION", "MIDI", -1), 1);
    EXPECT_EQ(ini.GetProfileInt("OPTION", "LARGEMARKER", -1), 0);
    EXPECT_EQ(app.Ini().find("[CHECK3]"), std::string::npos);
}

TEST(StartOnADisplayTest, TheProgramsWindowOpensOnTheTitleScreen) {
    XvfbDisplay display;
    if (!display.Installed()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(display.Start(error, "1024x768x24")) << error;
    // Created after the display has started, because the back end needs it to open a window. The
    // display is declared first and so outlives the back end.
    std::unique_ptr<IBackend> backend = CreateBackend(false);
    ASSERT_TRUE(backend) << "no sdl back end on " << display.Display();
    // Taken before the move below empties backend. It may be used only while the app that receives
    // the back end exists.
    auto* sdl = dynamic_cast<CSdlBackend*>(backend.get());
    ASSERT_NE(sdl, nullptr);
    {
        AppStart app(std::move(backend));
        ASSERT_TRUE(app.Start("-qelt"));
        CView* view = app.Frame()->GetActiveView();
        ASSERT_NE(view, nullptr);
        const CSurface title = LoadTitlePicture();
        ASSERT_EQ(title.Width(), 800) << "build the assets first";
        CSurface presented;
        ASSERT_TRUE(sdl->ReadPresented(presented));
        // The host window shows the main frame from its menu bar down.
        CPoint origin(0, 0);
        view->ClientToScreen(&origin);
        const CRect visible = app.H().Wm().VisibleRect();
        // Turns a screen position into one within the host window. With the visible area starting
        // at (100, 40) and the view at (104, 80), say, the picture's corner would be at (4, 40) in
        // the presented image.
        const CPoint shown(origin.x - visible.left, origin.y - visible.top);
        for (CPoint pt : {CPoint(0, 0), CPoint(399, 259), CPoint(799, 518)})
            EXPECT_EQ(presented.GetPixel(shown.x + pt.x, shown.y + pt.y), title.GetPixel(pt.x, pt.y))
                << pt.x << "," << pt.y;
        EXPECT_EQ(app.Exit(), 0);
        PinLoadedLibraries();
    }
}

} // namespace
