/*
 * Tests the backend that stands in for screen, input and clock, so that a message loop can run
 * without a display. WaitEvent returns true when the caller has something to look at, such as
 * queued input, a reached deadline, a wake or a scripted step just run, and false when nothing
 * more can happen; PollEvent then hands over the input one event at a time. Time is a virtual
 * clock, moved by a test or by auto-advance. On the output side Present only notes what changed,
 * and the pixels are copied at the next read, which ties the backend to the desktop surface until
 * then.
 */
#include "platform/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PngWriter.h"
#include "platform/WinTypes.h"
#include "tests/support/Printers.h"

namespace {

// The largest value stands for waiting without a limit; auto-advance must not take it for a time
// to jump to.
constexpr std::uint64_t kNoDeadline = std::numeric_limits<std::uint64_t>::max();

TEST(HeadlessBackendTest, ScreenAndWorkAreaLeaveRoomForTheTaskBar) {
    // An unset optional leaves the backend's default in place. Without an explicit work area, 32
    // rows are kept free at the bottom: 768 - 32 is 736 and 600 - 32 is 568.
    const struct {
        std::optional<CSize> screen;
        std::optional<CRect> workArea;
        CSize expectedScreen;
        CRect expectedWork;
    } cases[] = {
        {std::nullopt, std::nullopt, {1024, 768}, {0, 0, 1024, 736}},
        {CSize(800, 600), std::nullopt, {800, 600}, {0, 0, 800, 568}}, // the narrow case of the main frame
        {CSize(800, 600), CRect(0, 0, 800, 600), {800, 600}, {0, 0, 800, 600}},
    };
    // A fresh backend for each row, so no size carries over from the row before.
    for (const auto& c : cases) {
        CHeadlessBackend backend;
        if (c.screen) backend.SetScreenSize(*c.screen);
        if (c.workArea) backend.SetWorkArea(*c.workArea);
        EXPECT_EQ(backend.GetScreenSize(), c.expectedScreen);
        EXPECT_EQ(backend.GetWorkArea(), c.expectedWork);
    }
    EXPECT_EQ(CHeadlessBackend(CSize(1280, 1024)).GetWorkArea(), CRect(0, 0, 1280, 992));
    EXPECT_EQ(CHeadlessBackend(CSize(640, 480), CRect(0, 20, 640, 480)).GetWorkArea(), CRect(0, 20, 640, 480));
}

TEST(HeadlessBackendTest, WaitRunsOneScriptedStepAtATimeAndThenStarves) {
    CHeadlessBackend backend;
    std::vector<int> ran;
    backend.AddStep([&] { ran.push_back(1); });
    backend.AddStep([&] {
        ran.push_back(2);
        backend.InjectKey(VK_RETURN, true);
    });
    backend.AddStep([&] { ran.push_back(3); });

    // The step queued no input, yet the wait succeeds: having run a step is reason enough to
    // return to the caller.
    EXPECT_TRUE(backend.WaitEvent(kNoDeadline));
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(backend.WaitEvent(kNoDeadline));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    // Input the step queued is the caller's first: the next step waits until it is taken.
    EXPECT_TRUE(backend.WaitEvent(kNoDeadline));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    InputEvent event;
    // Taking the key empties the queue, which is what lets step 3 run later.
    ASSERT_TRUE(backend.PollEvent(event));
    EXPECT_EQ(event.kind, InputEvent::KeyDown);
    EXPECT_FALSE(backend.PollEvent(event));

    // A deadline already reached is the caller's timers to fire, before the user acts again.
    backend.VirtualClock().Set(500);
    // The clock stands at the deadline itself, which already counts as reached. The wait returns
    // true without running step 3, as the count of pending steps shows.
    EXPECT_TRUE(backend.WaitEvent(500));
    EXPECT_EQ(backend.PendingSteps(), 1u);

    EXPECT_TRUE(backend.WaitEvent(kNoDeadline));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // Nothing left that could ever happen: the loop must give up instead of hanging the test.
    EXPECT_FALSE(backend.WaitEvent(kNoDeadline));
    // The deadline is finite, but without auto-advance nothing moves the clock from 500 to 800, so
    // this wait fails too.
    EXPECT_FALSE(backend.WaitEvent(800));
    EXPECT_EQ(backend.VirtualClock().NowMs(), 500u);
}

TEST(HeadlessBackendTest, AutoAdvanceMovesTheClockToFiniteDeadlinesOnly) {
    CHeadlessBackend backend;
    backend.SetAutoAdvance(true);
    // The step moves the clock itself, which tells a wait that ran it (5) from one that jumped to
    // the deadline (40).
    backend.AddStep([&] { backend.VirtualClock().Advance(5); });

    // A step still comes first; the clock jumps only when the script has nothing to do.
    EXPECT_TRUE(backend.WaitEvent(40));
    EXPECT_EQ(backend.VirtualClock().NowMs(), 5u);
    EXPECT_TRUE(backend.WaitEvent(40));
    EXPECT_EQ(backend.VirtualClock().NowMs(), 40u);
    EXPECT_TRUE(backend.WaitEvent(65));
    EXPECT_EQ(backend.VirtualClock().NowMs(), 65u);
    // With no step left and no finite deadline there is no time to jump to, so the wait fails and
    // the clock stays at 65.
    EXPECT_FALSE(backend.WaitEvent(kNoDeadline));
    EXPECT_EQ(backend.VirtualClock().NowMs(), 65u);

    backend.SetAutoAdvance(false);
    EXPECT_FALSE(backend.WaitEvent(100));
    EXPECT_EQ(backend.VirtualClock().NowMs(), 65u);
}

// A wake sent before anyone waits is remembered and used up by the next wait. WakeCount counts the
// calls made, not the wakes outstanding, so it is still 1 afterwards.
TEST(HeadlessBackendTest, WakeEndsOneWait) {
    CHeadlessBackend backend;
    backend.Wake();
    EXPECT_TRUE(backend.WaitEvent(kNoDeadline));
    EXPECT_FALSE(backend.WaitEvent(kNoDeadline));
    EXPECT_EQ(backend.WakeCount(), 1);
}

// Queues nine events, then takes them one by one and compares the key and button state after each.
// The state has to belong to the event just taken: shift is released later in the queue, but the
// click before that must still be seen as a shift-click.
TEST(HeadlessBackendTest, StateFollowsEventsAsTheyAreTaken) {
    CHeadlessBackend backend;
    backend.InjectKey(VK_SHIFT, true);
    backend.InjectButton(0, true, CPoint(10, 20));
    backend.InjectKey(VK_SHIFT, false);
    backend.InjectKey(VK_CONTROL, true);
    backend.InjectButton(1, true, CPoint(11, 21));
    backend.InjectKey(VK_MENU, true, true);
    backend.InjectButton(0, false, CPoint(12, 22));
    // Two notches of 120, negative for turning the wheel towards the user.
    backend.InjectWheel(-240, CPoint(13, 23));
    backend.InjectText("ﾊﾟﾗｵ");
    // Queued input does not change the state before the program takes it.
    EXPECT_FALSE(backend.State().shift);

    // One row per queued event, in the same order, giving the state right after it is taken. The
    // wheel and text rows repeat the state of the row before them, since neither changes a key or
    // button.
    const struct {
        InputEvent::Kind kind;
        bool shift, control, alt;
        bool left, right;
    } expected[] = {
        {InputEvent::KeyDown, true, false, false, false, false},
        {InputEvent::ButtonDown, true, false, false, true, false}, // a shift-click
        {InputEvent::KeyUp, false, false, false, true, false},
        {InputEvent::KeyDown, false, true, false, true, false},
        {InputEvent::ButtonDown, false, true, false, true, true}, // left held, right pressed
        {InputEvent::KeyDown, false, true, true, true, true},
        {InputEvent::ButtonUp, false, true, true, false, true},
        {InputEvent::Wheel, false, true, true, false, true},
        {InputEvent::Text, false, true, true, false, true},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Adds the row number to any failure below, as several rows share the same kind.
        SCOPED_TRACE(i);
        InputEvent event;
        ASSERT_TRUE(backend.PollEvent(event));
        EXPECT_EQ(event.kind, expected[i].kind);
        const InputState& state = backend.State();
        EXPECT_EQ(state.shift, expected[i].shift);
        EXPECT_EQ(state.control, expected[i].control);
        EXPECT_EQ(state.alt, expected[i].alt);
        EXPECT_EQ(state.buttons[0], expected[i].left);
        EXPECT_EQ(state.buttons[1], expected[i].right);
        if (event.kind == InputEvent::KeyDown && event.vk == VK_MENU) { EXPECT_TRUE(event.repeat); }
        if (event.kind == InputEvent::Wheel) {
            EXPECT_EQ(event.wheelDelta, -240);
            EXPECT_EQ(event.pt, CPoint(13, 23));
            // A wheel event moves the known pointer position too, not just button events.
            EXPECT_EQ(backend.PointerPos(), CPoint(13, 23));
        }
        if (event.kind == InputEvent::Text) { EXPECT_EQ(event.text, CString("ﾊﾟﾗｵ")); }
    }
    InputEvent none;
    EXPECT_FALSE(backend.PollEvent(none));
}

TEST(HeadlessBackendTest, PresentKeepsTheVisiblePartOfTheDesktop) {
    CHeadlessBackend backend;
    CSurface out;
    EXPECT_FALSE(backend.ReadPresented(out)); // nothing shown yet

    CSurface desktop(8, 6, 0);
    // Puts x and y in separate bytes, so every pixel is different and a shifted copy shows: (5,3)
    // becomes 0x050355. The low 0x55 keeps even (0,0) apart from the 0 expected outside the
    // desktop.
    for (int y = 0; y < desktop.Height(); ++y)
        for (int x = 0; x < desktop.Width(); ++x)
            desktop.SetPixel(x, y, 0x010000u * x + 0x000100u * y + 0x55u);

    const CRect visible(5, 3, 10, 7); // reaches past the desktop's right and bottom edges
    backend.Present(desktop, visible, desktop.Bounds());
    ASSERT_TRUE(backend.ReadPresented(out));
    // The output has the size of the view, not of the part that overlaps: 10 - 5 by 7 - 3. Desktop
    // columns 5 to 7 and rows 3 to 5 fill it in part; its last two columns and last row lie
    // outside.
    ASSERT_EQ(out.Width(), 5);
    ASSERT_EQ(out.Height(), 4);
    // Remembers any mismatch, so the frame is written out as a picture only when there is
    // something to look at.
    bool same = true;
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            const CPoint d(visible.left + x, visible.top + y);
            const std::uint32_t want = desktop.Bounds().PtInRect(d) ? desktop.GetPixel(d.x, d.y) : 0u;
            if (out.GetPixel(x, y) != want) same = false;
            EXPECT_EQ(out.GetPixel(x, y), want) << x << "," << y;
        }
    }
    if (!same) WriteSurfacePng(out, "test-output/HeadlessBackendTest-present.png");
    EXPECT_EQ(backend.LastVisible(), visible);

    // A later frame of the same size overwrites, stale pixels outside the desktop included.
    desktop.Fill(desktop.Bounds(), 0xFFFFFF);
    // Again 5 by 4, but now starting one column left of the desktop. Output (0,0) held desktop
    // (5,3) in the last frame and has to be cleared to 0, while output (1,0) is desktop (0,0).
    backend.Present(desktop, CRect(-1, 0, 4, 4), desktop.Bounds());
    ASSERT_TRUE(backend.ReadPresented(out));
    EXPECT_EQ(out.GetPixel(0, 0), 0u);
    EXPECT_EQ(out.GetPixel(1, 0), 0xFFFFFFu);
    EXPECT_EQ(backend.PresentCount(), 2);
}

// Output coordinates are desktop coordinates less the view's corner at (2,1), so desktop (4,2) is
// read at (2,1).
TEST(HeadlessBackendTest, APresentOfTheSameViewCopiesOnlyWhatChanged) {
    CHeadlessBackend backend;
    CSurface desktop(8, 6, 0x111111);
    const CRect visible(2, 1, 8, 6);
    backend.Present(desktop, visible, desktop.Bounds());
    CSurface out;
    ASSERT_TRUE(backend.ReadPresented(out));

    // Told that only (4,2)-(6,4) changed, the next read takes that part; the rest is the frame
    // read last.
    desktop.Fill(desktop.Bounds(), 0x222222);
    backend.Present(desktop, visible, CRect(4, 2, 6, 4));
    ASSERT_TRUE(backend.ReadPresented(out));
    EXPECT_EQ(out.GetPixel(2, 1), 0x222222u); // desktop (4,2)
    EXPECT_EQ(out.GetPixel(3, 2), 0x222222u); // desktop (5,3)
    EXPECT_EQ(out.GetPixel(4, 2), 0x111111u); // desktop (6,3), outside the change
    EXPECT_EQ(out.GetPixel(0, 0), 0x111111u);

    // Another part of the desktop shown, or a desktop of another size: the whole frame again.
    const CRect moved(1, 1, 7, 6);
    // The change is given as empty, and the view is still 6 by 5; only its position differs.
    // Output (5,4) is now desktop (6,5) and must be fresh all the same.
    backend.Present(desktop, moved, CRect());
    ASSERT_TRUE(backend.ReadPresented(out));
    EXPECT_EQ(out.GetPixel(5, 4), 0x222222u);
    // One column wider, with the view unchanged, so the desktop's size alone has to force the full
    // copy.
    CSurface larger(9, 6, 0x333333);
    backend.Present(larger, moved, CRect());
    ASSERT_TRUE(backend.ReadPresented(out));
    EXPECT_EQ(out.GetPixel(0, 0), 0x333333u);
}

TEST(HeadlessBackendTest, PresentsAreTakenFromTheDesktopOnlyWhenRead) {
    CHeadlessBackend backend;
    // Held by pointer so the test can destroy the desktop before the last read.
    auto desktop = std::make_unique<CSurface>(8, 6, 0x111111);
    const CRect visible(0, 0, 8, 6);
    backend.Present(*desktop, visible, desktop->Bounds());
    desktop->Fill(CRect(1, 1, 3, 3), 0x222222);
    backend.Present(*desktop, visible, CRect(1, 1, 3, 3));
    desktop->Fill(CRect(5, 4, 6, 5), 0x333333);
    backend.Present(*desktop, visible, CRect(5, 4, 6, 5));
    EXPECT_EQ(backend.FramesTaken(), 0) << "three presents, no read";
    EXPECT_EQ(backend.PresentCount(), 3);

    // The first read takes the last frame, every change of the presents since included.
    EXPECT_EQ(backend.Presented().GetPixel(2, 2), 0x222222u);
    EXPECT_EQ(backend.Presented().GetPixel(5, 4), 0x333333u);
    EXPECT_EQ(backend.Presented().GetPixel(0, 0), 0x111111u);
    EXPECT_EQ(backend.FramesTaken(), 1) << "reading again without a present takes nothing";

    // A desktop going away is read before it goes: the last frame stays readable.
    desktop->Fill(CRect(0, 0, 1, 1), 0x444444);
    backend.Present(*desktop, visible, CRect(0, 0, 1, 1));
    // Has to come before the reset: the present above is still unread, and its pixels can be
    // copied only while the surface exists. That copy is the second frame taken.
    backend.ForgetDesktop();
    desktop.reset();
    CSurface out;
    ASSERT_TRUE(backend.ReadPresented(out));
    EXPECT_EQ(out.GetPixel(0, 0), 0x444444u);
    // Left over from the first frame taken, as the last present reported only pixel (0,0).
    EXPECT_EQ(out.GetPixel(2, 2), 0x222222u);
    EXPECT_EQ(backend.FramesTaken(), 2);
}

TEST(HeadlessBackendTest, RecordsWhatTheProgramAskedOfTheHost) {
    CHeadlessBackend backend;
    backend.SetTitle("太平洋の嵐");
    EXPECT_EQ(backend.Title(), CString("太平洋の嵐"));
    // From C++20 on a u8 literal is made of char8_t, which std::string does not accept, hence the
    // cast.
    EXPECT_EQ(backend.TitleUtf8(), std::string(reinterpret_cast<const char*>(u8"太平洋の嵐")));

    backend.WarpMouse(CPoint(400, 300));
    EXPECT_EQ(backend.PointerPos(), CPoint(400, 300));
    EXPECT_EQ(backend.WarpCount(), 1);
    InputEvent event;
    EXPECT_FALSE(backend.PollEvent(event)); // the window manager makes the move it needs

    backend.SetCursorShape(CursorShape::Wait);
    EXPECT_EQ(backend.Cursor(), CursorShape::Wait);
    backend.SetTextInput(false);
    EXPECT_FALSE(backend.TextInput());
}

TEST(HeadlessBackendTest, CreateBackendPicksHeadlessByFlagOrEnvironment) {
    const char* saved = std::getenv("TAMREL_VIDEO");
    // Copied into a string, because the pointer from getenv may go stale once the environment is
    // changed below.
    const std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;

    // With the variable gone, only the flag can have chosen the headless backend; the second half
    // turns this round, with the flag false and the variable set.
    unsetenv("TAMREL_VIDEO");
    auto byFlag = CreateBackend(true);
    ASSERT_TRUE(byFlag);
    EXPECT_TRUE(byFlag->IsHeadless());

    setenv("TAMREL_VIDEO", "headless", 1);
    auto byEnvironment = CreateBackend(false);
    ASSERT_TRUE(byEnvironment);
    EXPECT_TRUE(byEnvironment->IsHeadless());

    // Puts the environment back for later tests in the same process. A variable that was not set
    // is removed again, as one set to an empty string would not be the same.
    if (restore)
        setenv("TAMREL_VIDEO", restore->c_str(), 1);
    else
        unsetenv("TAMREL_VIDEO");
}

} // namespace
