#include <gtest/gtest.h>

#include <algorithm>

#include "platform/HeadlessHarness.h"
#include "platform/Menu.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/platform/WndTestSupport.h"

using wndtest::CLogWnd;
using wndtest::Log;

namespace {

class ModalLoopTest : public ::testing::Test {
protected:
    ModalLoopTest() {
        m_trigger = RegisterWindowMessage("Velmora_QELT_CMainFrame_TRIGGER");
        main.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300));
        panel.CreateTop(WS_POPUP | WS_VISIBLE, CRect(10, 10, 100, 100), &main);
        report.CreateTop(WS_POPUP | WS_VISIBLE, CRect(500, 0, 700, 200)); // nobody's owned window
        dialog.CreateTop(WS_POPUP | WS_VISIBLE, CRect(50, 50, 150, 150), &panel);
        inner.CreateTop(WS_POPUP | WS_VISIBLE, CRect(60, 60, 140, 140), &dialog);
        h.PumpUntilIdle();
        log.clear();
    }
    std::string Enabled() const {
        std::string s;
        for (const CWnd* w : {&main, &panel, &dialog, &report})
            s += w->IsWindowEnabled() ? '1' : '0';
        return s;
    }

    CHeadlessHarness h;
    Log log;
    UINT m_trigger = 0;
    CLogWnd main{&log, "main"}, panel{&log, "panel"}, report{&log, "report"}, dialog{&log, "dialog"},
        inner{&log, "inner"};
};

TEST_F(ModalLoopTest, NestedLoopsDisableOnlyTheOwnerChainWhileTimersKeepRunning) {
    h.Backend().SetAutoAdvance(true); // waiting loops let the clock run to the next timer
    int ticks = 0;
    std::vector<std::string> statesSeen;
    report.SetTimer(5, 100);
    report.m_onTimer = [&] {
        ++ticks;
        statesSeen.push_back(Enabled());
        if (ticks == 2) inner.EndModalLoop(7);
        if (ticks == 4) dialog.EndModalLoop(IDOK);
    };
    int animationTicks = 0;
    report.m_onMessage = [&](UINT msg, WPARAM w, LPARAM) {
        if (msg == m_trigger && w == 99) ++animationTicks;
    };
    HWND reportHandle = report.m_hWnd;
    UINT trigger = m_trigger;
    h.Wm().Timers().AddPeriodic(40, [reportHandle, trigger](UINT) { PostMessage(reportHandle, trigger, 99, 0); });

    int innerResult = 0;
    h.AddStep([&] { innerResult = inner.RunModalLoop(); });
    int result = dialog.RunModalLoop();

    EXPECT_EQ(innerResult, 7);
    EXPECT_EQ(result, IDOK);
    // main, panel, dialog, report: inside the inner loop the dialog waits too; then only its owners.
    EXPECT_EQ(statesSeen, (std::vector<std::string>{"0001", "0001", "0011", "0011"}));
    EXPECT_EQ(Enabled(), "1111");
    EXPECT_EQ(h.Now(), 400u);
    EXPECT_EQ(animationTicks, 10); // every 40 ms up to 400
    EXPECT_EQ(h.StarvedCount(), 0);
}

TEST_F(ModalLoopTest, QuittingEndsEveryLoopAndReachesTheOutermostOne) {
    int innerResult = 0;
    h.AddStep([&] {
        h.AddStep([] { PostQuitMessage(5); });
        innerResult = inner.RunModalLoop();
    });
    EXPECT_EQ(dialog.RunModalLoop(), -1);
    EXPECT_EQ(innerResult, -1);
    EXPECT_EQ(Enabled(), "1111");
    h.PumpUntilIdle();
    EXPECT_TRUE(h.QuitReceived());
    EXPECT_EQ(h.QuitCode(), 5);
}

TEST_F(ModalLoopTest, ALoopThatNothingCanEndStopsInsteadOfHanging) {
    EXPECT_EQ(dialog.RunModalLoop(), -1);
    EXPECT_EQ(h.StarvedCount(), 1);
    EXPECT_EQ(Enabled(), "1111");
}

TEST_F(ModalLoopTest, InputReachesTheModalWindowButNotItsOwners) {
    h.AddStep([&] {
        h.Backend().InjectButton(0, true, CPoint(20, 20)); // main, disabled
        h.Backend().InjectButton(0, false, CPoint(20, 20));
        h.Backend().InjectButton(0, true, CPoint(100, 100)); // inner is not shown above: dialog
        h.Backend().InjectButton(0, false, CPoint(100, 100));
        h.Backend().InjectButton(0, true, CPoint(600, 100)); // report, still usable
        h.Backend().InjectButton(0, false, CPoint(600, 100));
    });
    inner.ShowWindow(SW_HIDE);
    dialog.m_onLButtonDown = [&] { dialog.EndModalLoop(IDCANCEL); };
    h.AddStep([] {}); // lets the loop go round once more after the clicks
    EXPECT_EQ(dialog.RunModalLoop(), IDCANCEL);
    Log downs;
    for (const auto& l : log) {
        if (l.find("LDOWN") != std::string::npos) downs.push_back(l.substr(0, l.find(' ')));
    }
    EXPECT_EQ(downs, (Log{"dialog:LDOWN"}));
}

class CIdleApp : public CWinApp {
public:
    explicit CIdleApp(Log* log) : m_log(log) {}
    BOOL OnIdle(LONG count) override {
        m_log->push_back("idle " + std::to_string(count));
        if (count == 0) m_deferred.Flush();
        return count < 2;
    }
    CDeferredPost m_deferred;
    Log* m_log;
};

class IdleTest : public ::testing::Test {
protected:
    IdleTest() {
        auto app = std::make_unique<CIdleApp>(&log);
        m_app = app.get();
        h = std::make_unique<CHeadlessHarness>(std::move(app));
        m_trigger = RegisterWindowMessage("Velmora_QELT_CMainFrame_TRIGGER");
        w.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50));
        h->PumpUntilIdle();
        log.clear();
    }
    ~IdleTest() override {
        w.DestroyWindow();
        h.reset();
    }
    Log log;
    CIdleApp* m_app = nullptr;
    std::unique_ptr<CHeadlessHarness> h;
    UINT m_trigger = 0;
    CLogWnd w{&log, "w"};
};

TEST_F(IdleTest, RunCallsIdleWithARisingCountThatEveryMessageResets) {
    h->AddStep([&] { w.PostMessage(m_trigger, 1); });
    h->AddStep([] { PostQuitMessage(0); });
    m_app->Run();
    Log expected = {"idle 0", "idle 1", "idle 2", "w:REG 0 1", "idle 0", "idle 1", "idle 2"};
    Log got;
    for (const auto& l : log) {
        if (l.rfind("idle", 0) == 0 || l.find("REG") != std::string::npos) got.push_back(l);
    }
    // The trigger is the first registered id of this run.
    for (auto& l : expected) {
        if (l.find("REG") != std::string::npos) l = "w:REG " + std::to_string(m_trigger - WM_REGISTERED_FIRST) + " 1";
    }
    EXPECT_EQ(got, expected);
}

TEST_F(IdleTest, TheDeferredMessageWaitsForIdleAndASecondOneIsRefused) {
    EXPECT_TRUE(m_app->m_deferred.Set(w.m_hWnd, m_trigger, 58, 0));
    EXPECT_FALSE(m_app->m_deferred.Set(w.m_hWnd, m_trigger, 63, 0));
    w.PostMessage(m_trigger, 1);
    h->PumpUntilIdle();
    std::string reg = "w:REG " + std::to_string(m_trigger - WM_REGISTERED_FIRST);
    Log got;
    for (const auto& l : log) {
        if (l.find("REG") != std::string::npos || l == "idle 0") got.push_back(l);
    }
    EXPECT_EQ(got, (Log{reg + " 1", "idle 0", reg + " 58", "idle 0"}));
    EXPECT_FALSE(m_app->m_deferred.IsPending());
}

TEST_F(IdleTest, TheDeferredMessageIsDroppedWhenItsWindowDied) {
    CLogWnd gone(&log, "gone");
    gone.CreateTop(WS_POPUP, CRect(0, 0, 10, 10));
    EXPECT_TRUE(m_app->m_deferred.Set(gone.m_hWnd, m_trigger, 111, 0));
    gone.DestroyWindow();
    log.clear();
    h->PumpUntilIdle();
    for (const auto& l : log)
        EXPECT_EQ(l.find("REG"), std::string::npos) << l;
    EXPECT_FALSE(m_app->m_deferred.IsPending());
}

TEST_F(IdleTest, PumpingUntilAFlagKeepsTimersAndIdleGoing) {
    h->Backend().SetAutoAdvance(true);
    int flag = 0;
    w.SetTimer(1, 350);
    w.m_onTimer = [&] {
        w.KillTimer(1);
        flag = 1;
    };
    EXPECT_EQ(m_app->PumpUntilSet(flag), 1);
    EXPECT_EQ(h->Now(), 350u);
    EXPECT_NE(std::find(log.begin(), log.end(), "idle 0"), log.end());
}

TEST_F(IdleTest, PumpingUntilAFlagLeavesTheQuitForTheOuterLoop) {
    int flag = 0;
    PostQuitMessage(4);
    EXPECT_EQ(m_app->PumpUntilSet(flag), 0);
    h->PumpUntilIdle();
    EXPECT_TRUE(h->QuitReceived());
    EXPECT_EQ(h->QuitCode(), 4);
}

// The game's main frame in miniature: its close handler is the test's (the game asks "終了").
class CClosingFrame : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    std::function<void()> m_onClose;

protected:
    void OnClose() override {
        Note("CLOSE");
        if (m_onClose) m_onClose();
    }
};

class CloseRequestTest : public ::testing::Test {
protected:
    CloseRequestTest() {
        frame.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300));
        about.CreateTop(WS_POPUP | WS_VISIBLE, CRect(50, 50, 250, 200), &frame);
        h.App().m_pMainWnd = &frame;
        h.PumpUntilIdle();
    }
    ~CloseRequestTest() override { h.App().m_pMainWnd = nullptr; }

    // The host window's close button, as the back end reports it.
    void RequestClose() {
        InputEvent close;
        close.kind = InputEvent::Quit;
        h.Backend().Inject(close);
    }
    long Closes() const { return std::count(log.begin(), log.end(), "frame:CLOSE"); }

    CHeadlessHarness h;
    Log log;
    CClosingFrame frame{&log, "frame"};
    CLogWnd about{nullptr, "about"};
};

TEST_F(CloseRequestTest, WithNothingRunningTheFrameIsAskedAtOnceAndWithoutAFrameTheProgramQuits) {
    RequestClose();
    h.PumpUntilIdle();
    EXPECT_EQ(Closes(), 1);
    EXPECT_FALSE(h.QuitReceived());

    h.App().m_pMainWnd = nullptr;
    RequestClose();
    h.PumpUntilIdle();
    EXPECT_EQ(Closes(), 1);
    EXPECT_TRUE(h.QuitReceived());
}

TEST_F(CloseRequestTest, RequestsDuringAModalLoopWaitForItToEndAndAskOnce) {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 32807, "閉じる(&X)");
    const struct {
        const char* name;
        std::function<void()> run; // the loop, running until the second step ends it
        std::function<void()> end;
    } cases[] = {
        {"a dialog over the frame", [&] { about.RunModalLoop(); }, [&] { about.EndModalLoop(IDOK); }},
        {"a menu of the frame", [&] { menu.TrackPopupMenu(TPM_RETURNCMD, 100, 100, &frame); },
         [&] { menutest::QueueKeys(h.Backend(), {VK_ESCAPE}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        long closesWhileRunning = -1;
        h.AddStep([&] {
            RequestClose();
            RequestClose();
        });
        h.AddStep([&] {
            closesWhileRunning = Closes();
            c.end();
        });
        const int starved = h.StarvedCount();
        c.run();
        EXPECT_EQ(h.StarvedCount(), starved) << "the loop did not wait for its steps";
        EXPECT_EQ(closesWhileRunning, 0);
        h.PumpUntilIdle();
        EXPECT_EQ(Closes(), 1);
    }
}

TEST_F(CloseRequestTest, ARequestWhileTheFrameAsksWhetherToCloseAsksNothingMore) {
    CLogWnd question(nullptr, "question");
    bool asked = false;
    frame.m_onClose = [&] {
        if (asked) return; // a second question would only be counted
        asked = true;
        question.CreateTop(WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 180), &frame);
        h.AddStep([&] { RequestClose(); });
        h.AddStep([&] { question.EndModalLoop(IDNO); });
        question.RunModalLoop();
        question.DestroyWindow();
    };
    RequestClose();
    h.PumpUntilIdle();
    EXPECT_EQ(Closes(), 1);
    EXPECT_EQ(h.Backend().PendingSteps(), 0u);
}

} // namespace
