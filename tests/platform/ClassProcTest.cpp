// System window classes: windows without an object of their own run by their class, and objects
// that take such a window over later (subclassing) while the class keeps its state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ClassProc.h"
#include "platform/HeadlessHarness.h"
#include "platform/Wnd.h"

namespace {

constexpr UINT kAdd = WM_USER + 1;   // the class adds wParam to its count
constexpr UINT kCount = WM_USER + 2; // the class answers its count

int g_liveProcs = 0;

class CCounterProc : public CClassProc {
public:
    CCounterProc() { ++g_liveProcs; }
    ~CCounterProc() override { --g_liveProcs; }
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case kAdd:
            m_count += static_cast<int>(wParam);
            return m_count;
        case kCount:
            return m_count;
        default:
            return SystemDefWindowProc(hwnd, message, wParam, lParam);
        }
    }

private:
    int m_count = 0;
};

// The thin wrapper of the counter class: no data, only its messages.
class CCounter : public CWnd {
public:
    int Add(int n) { return static_cast<int>(SendMessage(kAdd, static_cast<WPARAM>(n))); }
};

void RegisterCounterClass() {
    SystemClassInfo info;
    info.classStyle = CS_DBLCLKS;
    info.factory = [] { return std::unique_ptr<CClassProc>(std::make_unique<CCounterProc>()); };
    info.wrapper = [] { return std::unique_ptr<CWnd>(std::make_unique<CCounter>()); };
    RegisterSystemClass("TamrelCounter", info);
}

// Doubles what it is asked to add, and leaves the rest to the class.
class CDoublingCounter : public CWnd {
public:
    std::vector<UINT> m_seen;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kAdd) {
            m_seen.push_back(message);
            return DefWindowProc(message, wParam * 2, lParam);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ClassProcTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCounterClass();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200,
                                      nullptr, nullptr));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    HWND MakeCounter(int id) {
        return CreateWindowEx(0, "TAMRELCOUNTER", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, m_parent.m_hWnd,
                              static_cast<UINT>(id));
    }

    CHeadlessHarness m_harness;
    CWnd m_parent;
};

TEST_F(ClassProcTest, AWindowWithoutAnObjectIsRunByItsClassFoundIgnoringCase) {
    const int before = g_liveProcs;
    HWND counter = MakeCounter(7);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(g_liveProcs, before + 1);
    EXPECT_EQ(::SendMessage(counter, kAdd, 3, 0), 3);
    EXPECT_EQ(::SendMessage(counter, kAdd, 4, 0), 7);
    // A temporary wrapper stands in for the missing object and reaches the same class.
    CWnd* item = m_parent.GetDlgItem(7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_hWnd, counter);
    EXPECT_EQ(item, CWnd::FromHandle(counter));
    EXPECT_EQ(item->SendMessage(kCount), 7);
    ::DestroyWindow(counter);
    EXPECT_EQ(g_liveProcs, before);
    EXPECT_EQ(CWnd::FromHandle(counter), nullptr);
}

TEST_F(ClassProcTest, TheStandInForAWindowWithoutAnObjectIsOfItsClassesWrapperType) {
    MakeCounter(7);
    // The game casts GetDlgItem to the wrapper type; the stand-in must really be one.
    auto* counter = dynamic_cast<CCounter*>(m_parent.GetDlgItem(7));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Add(2), 2);
    EXPECT_EQ(dynamic_cast<CCounter*>(&m_parent), nullptr);
}

TEST_F(ClassProcTest, SubclassingPutsAnObjectInFrontOfTheClassWhichKeepsItsState) {
    MakeCounter(7);
    EXPECT_EQ(m_parent.GetDlgItem(7)->SendMessage(kAdd, 5), 5);

    CDoublingCounter doubling;
    ASSERT_TRUE(doubling.SubclassDlgItem(7, &m_parent));
    EXPECT_EQ(CWnd::FromHandle(doubling.m_hWnd), &doubling);
    EXPECT_EQ(doubling.SendMessage(kAdd, 1), 7);
    EXPECT_EQ(doubling.m_seen.size(), 1u);
    // A second window cannot be taken by an object that has one.
    HWND other = MakeCounter(8);
    EXPECT_FALSE(doubling.SubclassWindow(other));

    HWND released = doubling.UnsubclassWindow();
    EXPECT_EQ(::SendMessage(released, kAdd, 1, 0), 8);
    EXPECT_EQ(doubling.m_seen.size(), 1u);
    EXPECT_TRUE(IsWindow(released)); // letting go does not destroy it
}

TEST_F(ClassProcTest, ASubclassingObjectThatDiesFirstTakesItsWindowAlongAndTheClassGoesWithIt) {
    const int before = g_liveProcs;
    HWND counter = MakeCounter(7);
    {
        CDoublingCounter doubling;
        ASSERT_TRUE(doubling.SubclassWindow(counter));
    }
    EXPECT_FALSE(IsWindow(counter));
    EXPECT_EQ(g_liveProcs, before);
}

TEST_F(ClassProcTest, DestroyingTheParentEndsClassWindowsAndTheirTemporaryObjects) {
    const int before = g_liveProcs;
    HWND a = MakeCounter(1);
    HWND b = MakeCounter(2);
    ASSERT_NE(CWnd::FromHandle(a), nullptr); // a temporary object exists now
    m_parent.DestroyWindow();
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(g_liveProcs, before);
}

} // namespace
