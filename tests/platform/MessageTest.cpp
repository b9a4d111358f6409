#include <gtest/gtest.h>

#include <thread>

#include "platform/HeadlessHarness.h"
#include "tests/platform/WndTestSupport.h"

using wndtest::CLogWnd;
using wndtest::Log;

namespace {

class MessageTest : public ::testing::Test {
protected:
    MessageTest() {
        m_trigger = RegisterWindowMessage("Velmora_QELT_CMainFrame_TRIGGER");
        m_close = RegisterWindowMessage("Velmora_QELT_CMainFrame_CLOSE");
        a.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100));
        b.CreateTop(WS_POPUP | WS_VISIBLE, CRect(200, 0, 300, 100));
        h.PumpUntilIdle();
        log.clear();
    }
    std::string Reg(UINT id, int code) const {
        return "REG " + std::to_string(id - WM_REGISTERED_FIRST) + " " + std::to_string(code);
    }

    CHeadlessHarness h;
    Log log;
    CLogWnd a{&log, "a"};
    CLogWnd b{&log, "b"};
    UINT m_trigger = 0;
    UINT m_close = 0;
};

TEST_F(MessageTest, RegisteredIdsAreStablePerNameAndAboveTheSystemRange) {
    EXPECT_GE(m_trigger, 0xC000u);
    EXPECT_GE(m_close, 0xC000u);
    EXPECT_NE(m_trigger, m_close);
    EXPECT_EQ(RegisterWindowMessage("Velmora_QELT_CMainFrame_TRIGGER"), m_trigger);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST_F(MessageTest, PostsQueueInOrderWhileSendsRunAtOnceAndNest) {
    // a's first message sends to b, whose handler sends back to a: all of it inside the first.
    a.m_onMessage = [&](UINT msg, WPARAM w, LPARAM) {
        if (msg == m_trigger && w == 1) b.SendMessage(m_trigger, 10);
    };
    b.m_onMessage = [&](UINT msg, WPARAM w, LPARAM) {
        if (msg == m_trigger && w == 10) a.SendMessage(m_trigger, 20);
    };
    a.PostMessage(m_trigger, 1);
    a.PostMessage(m_trigger, 2);
    b.PostMessage(m_trigger, 3);
    EXPECT_TRUE(log.empty()) << "posting must not deliver";
    h.PumpUntilIdle();
    Log expected = {"a:" + Reg(m_trigger, 20), "b:" + Reg(m_trigger, 10), "a:" + Reg(m_trigger, 1),
                    "a:" + Reg(m_trigger, 2), "b:" + Reg(m_trigger, 3)};
    EXPECT_EQ(log, expected);
}

TEST_F(MessageTest, SendReturnsTheAnswerAndLParamCarriesAPointer) {
    struct Record {
        int value = 7;
    } record;
    const Record* seen = nullptr;
    a.m_onMessage = [&](UINT msg, WPARAM, LPARAM l) {
        if (msg == m_close) seen = reinterpret_cast<const Record*>(l);
    };
    a.m_registeredAnswer = 42;
    EXPECT_EQ(SendMessage(a.m_hWnd, m_close, 0, reinterpret_cast<LPARAM>(&record)), 42);
    ASSERT_EQ(seen, &record);
    EXPECT_EQ(seen->value, 7);
}

TEST_F(MessageTest, RemovingAnIdDropsItForEveryWindowAndKeepsTheRest) {
    a.PostMessage(m_trigger, 1);
    b.PostMessage(m_trigger, 2);
    a.PostMessage(m_close, 3);
    a.PostMessage(m_trigger, 4);
    EXPECT_EQ(RemoveQueuedMessages(m_trigger), 3);
    h.PumpUntilIdle();
    EXPECT_EQ(log, Log{"a:" + Reg(m_close, 3)});
}

TEST_F(MessageTest, ADestroyedWindowsHandleIsDeadAndItsMessagesAreDropped) {
    HWND old = a.m_hWnd;
    a.PostMessage(m_trigger, 1);
    a.DestroyWindow();
    log.clear();
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(a.m_hWnd, nullptr);
    EXPECT_FALSE(PostMessage(old, m_trigger, 2, 0));
    EXPECT_EQ(SendMessage(old, m_trigger, 3, 0), 0);
    h.PumpUntilIdle();
    EXPECT_TRUE(log.empty());
    // A new window never gets the old number.
    CLogWnd c(&log, "c");
    c.CreateTop(WS_POPUP, CRect(0, 0, 10, 10));
    EXPECT_NE(c.m_hWnd, old);
}

TEST_F(MessageTest, QuitComesAfterTheMessagesPostedBeforeIt) {
    a.PostMessage(m_trigger, 1);
    PostQuitMessage(3);
    a.PostMessage(m_trigger, 2);
    h.PumpUntilIdle();
    EXPECT_EQ(log, (Log{"a:" + Reg(m_trigger, 1), "a:" + Reg(m_trigger, 2)}));
    EXPECT_TRUE(h.QuitReceived());
    EXPECT_EQ(h.QuitCode(), 3);
}

TEST_F(MessageTest, APostFromAnotherThreadWakesTheLoopAndArrives) {
    int wakes = h.Backend().WakeCount();
    HWND target = b.m_hWnd;
    UINT id = m_trigger;
    std::thread poster([target, id] { PostMessage(target, id, 99, 0); });
    poster.join();
    EXPECT_GT(h.Backend().WakeCount(), wakes);
    h.PumpUntilIdle();
    EXPECT_EQ(log, Log{"b:" + Reg(m_trigger, 99)});
}

TEST_F(MessageTest, DescendantsHearABroadcastInTreeOrder) {
    CLogWnd c1(&log, "c1"), c2(&log, "c2"), g(&log, "g");
    c1.CreateChild(&a, CRect(0, 0, 10, 10));
    c2.CreateChild(&a, CRect(10, 0, 20, 10));
    g.CreateChild(&c1, CRect(0, 0, 5, 5));
    log.clear();
    a.SendMessageToDescendants(m_trigger, 44, 0, TRUE);
    EXPECT_EQ(log, (Log{"c1:" + Reg(m_trigger, 44), "g:" + Reg(m_trigger, 44), "c2:" + Reg(m_trigger, 44)}));
    log.clear();
    a.SendMessageToDescendants(m_trigger, 45, 0, FALSE);
    EXPECT_EQ(log, (Log{"c1:" + Reg(m_trigger, 45), "c2:" + Reg(m_trigger, 45)}));
}

} // namespace
