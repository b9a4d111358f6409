/*
 * Exercises menus at two levels: as handle-backed objects loaded from registered resources, and
 * attached to windows as menu bars and system menus. The fixture constructor registers two
 * resources that the tests then load by number, and the window fixture adds a headless harness and
 * a message log. Ownership runs through most of the cases: which call destroys a menu, which hands
 * it back, and what a stale handle answers. Where a pop-up opens, the step that feeds it input is
 * queued before the click or key that opens it, because the menu loop runs inside that call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/FrameLayout.h"
#include "platform/HeadlessHarness.h"
#include "platform/Menu.h"
#include "platform/MenuStore.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/platform/WndTestSupport.h"
#include "tests/support/Printers.h"

namespace {

using wndtest::CLogWnd;
using wndtest::Log;

// Shared by the bar and the context resource, so commands 32848 and 32849 exist in both, two
// levels below the bar but one level below the context menu.
constexpr MenuItemResource kDataItems[] = {
    {MF_STRING, 32848, "データ退避", {}},
    {MF_STRING, 32849, "データ復帰", {}},
};
// The tests address these by position: 1 is the load command, 2 the separator, 3 the nested pop-up
// and 4 the exit command. Reordering or adding entries breaks them, as does the item count of 5
// expected in the bar's state word.
constexpr MenuItemResource kFileItems[] = {
    {MF_STRING, 32794, "新規シナリオ(&N)", {}},
    {MF_STRING, 32841, "データロード(&L)", {}},
    {MF_SEPARATOR, 0, nullptr, {}},
    {MF_POPUP, 0, "データ管理", kDataItems},
    {MF_STRING, 57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", {}},
};
constexpr MenuItemResource kBarItems[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFileItems},
    {MF_STRING, 32840, "フェイズ終了(&E)", {}},
    {MF_STRING, 32846, "スキップ(&S)", {}},
};
constexpr MenuResource kBar{9128, kBarItems};

constexpr MenuItemResource kShipHelp[] = {
    {MF_STRING, 32811, "個艦データ(&I)", {}},
};
constexpr MenuItemResource kContextItems[] = {
    {MF_POPUP, 0, "メインマップ", kDataItems},
    {MF_POPUP, 0, "個艦ヘルプ", kShipHelp},
};
constexpr MenuResource kContext{9163, kContextItems};

// The constructor runs before each test, and before the harness member of the derived window
// fixture is built, so both resources can be loaded from the first line of a test body.
class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        RegisterMenuResource(kBar);
        RegisterMenuResource(kContext);
    }
};

TEST_F(MenuTest, ALoadedMenuHasTheResourcesItemsAndEachLoadIsItsOwn) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(9128));
    EXPECT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(menu.GetMenuItemID(0), kMenuError); // a pop-up has no command
    EXPECT_EQ(menu.GetMenuItemID(1), 32840u);
    // Valid positions are 0 to 2, so 3 is just past the end and gives the same answer as a pop-up.
    EXPECT_EQ(menu.GetMenuItemID(3), kMenuError);
    EXPECT_EQ(menu.GetSubMenu(1), nullptr);
    // A pop-up's state carries its sub-menu's item count in the bits from 8 up. The file menu has
    // 5 items, so the word is 0x500 combined with MF_POPUP.
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION), (5u << 8) | MF_POPUP);

    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemID(2), 0u); // the separator
    EXPECT_EQ(file->GetMenuState(2, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    CString text;
    const int length = file->GetMenuString(4, text, MF_BYPOSITION);
    EXPECT_EQ(length, text.GetLength());
    EXPECT_EQ(text, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)");
    char buffer[8];
    // The limit of 5 includes the terminator, which leaves 4 bytes of text. Each of these
    // characters takes two bytes, so two whole ones fit, and the returned length leaves out the
    // terminator.
    EXPECT_EQ(menu.GetMenuString(32846, buffer, 5, MF_BYCOMMAND), 4);
    EXPECT_STREQ(buffer, "スキ");
    ASSERT_NE(file->GetSubMenu(3), nullptr);
    EXPECT_EQ(file->GetSubMenu(3)->GetMenuItemID(1), 32849u);

    CMenu second;
    ASSERT_TRUE(second.LoadMenu(9128));
    EXPECT_NE(second.m_hMenu, menu.m_hMenu);
    // Greys an item two levels down in the second copy. The first copy must still report 0, which
    // shows that sub-menus are duplicated by each load and not shared through the resource.
    second.EnableMenuItem(32849, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_EQ(menu.GetMenuState(32849, MF_BYCOMMAND), 0u);

    CMenu unknown;
    EXPECT_FALSE(unknown.LoadMenu(9999));
    EXPECT_EQ(unknown.m_hMenu, nullptr);
}

TEST_F(MenuTest, StatesChangeByPositionOrByCommandAnywhereBelowAndAnswerThePreviousState) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(9128));
    // The rows run in order on one menu, so each starts from the state left by those before it.
    // Position 1 and command 32840 are the same item: row two greys it, and row three therefore
    // gets MF_GRAYED back as the previous state.
    const struct {
        UINT item;
        UINT how;
        UINT newState;
        UINT previous;
        UINT stateAfter;
    } cases[] = {
        {32849, MF_BYCOMMAND, MF_GRAYED, 0, MF_GRAYED}, // two menus down
        {1, MF_BYPOSITION, MF_GRAYED, 0, MF_GRAYED},    // the bar's own command item
        {32840, MF_BYCOMMAND, MF_ENABLED, MF_GRAYED, 0},
        {32846, MF_BYCOMMAND, MF_DISABLED, 0, MF_DISABLED},
        {32846, MF_BYCOMMAND, MF_GRAYED | MF_DISABLED, MF_DISABLED, MF_GRAYED | MF_DISABLED},
        {5, MF_BYPOSITION, MF_GRAYED, kMenuError, kMenuError},
        {40000, MF_BYCOMMAND, MF_GRAYED, kMenuError, kMenuError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        // The request is the addressing flag combined with the new state. An item that isn't found
        // answers kMenuError both here and in the state query that follows.
        EXPECT_EQ(menu.EnableMenuItem(c.item, c.how | c.newState), c.previous);
        EXPECT_EQ(menu.GetMenuState(c.item, c.how), c.stateAfter);
    }

    EXPECT_EQ(menu.CheckMenuItem(32841, MF_BYCOMMAND | MF_CHECKED), 0u);
    // Command 32841 was checked through the bar and is read back through the file menu by
    // position, so both routes must reach the same item.
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuState(1, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(menu.CheckMenuItem(32841, MF_BYCOMMAND | MF_UNCHECKED), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(menu.CheckMenuItem(40000, MF_BYCOMMAND | MF_CHECKED), kMenuError);
    // Checking leaves the grey state alone and the other way round.
    menu.CheckMenuItem(32849, MF_BYCOMMAND | MF_CHECKED);
    // The grey part was set by the first row of the table above and no later row touched this
    // item.
    EXPECT_EQ(menu.GetMenuState(32849, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED | MF_CHECKED));
}

TEST_F(MenuTest, AContextMenuIsRetitledAndExtendedBeforeItOpens) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(9163));
    CMenu* ship = menu.GetSubMenu(1);
    ASSERT_NE(ship, nullptr);
    // Done while the ship menu still has one item, so position 0 is 32811. The grey state is set
    // here to find out whether it survives the replacement on the next line.
    ship->EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED);
    EXPECT_TRUE(ship->ModifyMenu(32811, MF_BYCOMMAND | MF_STRING, 32811, CString("大和") + "の表示(&I)"));
    EXPECT_TRUE(ship->AppendMenu(MF_STRING, 32807, "閉じる(&X)"));
    // Inserting by command places the new item before the one named: 32811, 32807 becomes 32811,
    // 32838, 32807.
    EXPECT_TRUE(ship->InsertMenu(32807, MF_BYCOMMAND | MF_STRING, 32838, "全力編成"));
    // kMenuError used as a position means the end, so the separator lands last and shows up as ID
    // 0.
    EXPECT_TRUE(ship->InsertMenu(kMenuError, MF_BYPOSITION | MF_SEPARATOR));
    EXPECT_TRUE(ship->InsertMenu(0, MF_BYPOSITION | MF_STRING | MF_CHECKED, 32877, "大型マーカー"));
    // No item has command 32999, so there is no place to insert at. The call fails and the count
    // of five checked below shows that nothing was added.
    EXPECT_FALSE(ship->InsertMenu(32999, MF_BYCOMMAND | MF_STRING, 1, "x"));

    const UINT ids[] = {32877, 32811, 32838, 32807, 0};
    ASSERT_EQ(ship->GetMenuItemCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ship->GetMenuItemID(i), ids[i]) << i;
    CString text;
    ship->GetMenuString(32811, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "大和の表示(&I)");
    // The new item replaces the old one completely: the grey state went with it.
    EXPECT_EQ(ship->GetMenuState(32811, MF_BYCOMMAND), 0u);
    EXPECT_EQ(ship->GetMenuState(0, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED));
}

TEST_F(MenuTest, RemovingASubMenuGivesItBackWhileDeletingOrReplacingDestroysIt) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(9128));
    CMenu* file = menu.GetSubMenu(0);
    // The raw handles are kept because the checks below ask about menus after they have been taken
    // out or destroyed, when the CMenu pointer may no longer be used.
    HMENU fileHandle = file->m_hMenu;
    HMENU dataHandle = file->GetSubMenu(3)->m_hMenu;

    EXPECT_TRUE(file->RemoveMenu(3, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(dataHandle));
    EXPECT_EQ(file->GetMenuItemCount(), 4);
    // RemoveMenu only unlinks the sub-menu. It no longer belongs to any parent, so the test has to
    // destroy it itself.
    EXPECT_TRUE(DestroyMenu(dataHandle));

    // Replacing a pop-up item with a plain string destroys the whole sub-menu that hung there,
    // unlike the removal above.
    EXPECT_TRUE(menu.ModifyMenu(0, MF_BYPOSITION | MF_STRING, 32999, "ファイル"));
    EXPECT_FALSE(IsMenu(fileHandle));
    EXPECT_EQ(menu.GetMenuItemID(0), 32999u);

    CMenu context;
    ASSERT_TRUE(context.LoadMenu(9163));
    HMENU shipHandle = context.GetSubMenu(1)->m_hMenu;
    EXPECT_TRUE(context.DeleteMenu(1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(shipHandle));
    // The search by command goes down into sub-menus, so the item is deleted from the first pop-up
    // although the call is made on its parent. One of its two items remains.
    EXPECT_TRUE(context.DeleteMenu(32849, MF_BYCOMMAND)); // an item of the remaining sub-menu
    EXPECT_EQ(context.GetSubMenu(0)->GetMenuItemCount(), 1);
    EXPECT_FALSE(context.RemoveMenu(7, MF_BYPOSITION));
    // A menu cannot hold itself, nor a menu that is gone.
    EXPECT_FALSE(context.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(context.m_hMenu), "self"));
    // The handle died with the DeleteMenu call above, and a dead handle can't be linked in as a
    // sub-menu.
    EXPECT_FALSE(context.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(shipHandle), "gone"));
}

TEST_F(MenuTest, AnObjectDestroysItsMenuUnlessDetachedAndDeadHandlesRefuseEverything) {
    HMENU bar = nullptr;
    HMENU sub = nullptr;
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(9128));
        bar = menu;
        sub = menu.GetSubMenu(0)->GetSafeHmenu();
        // While a CMenu owns the handle, the lookup returns that very object and not a wrapper.
        EXPECT_EQ(CMenu::FromHandle(bar), &menu);
    }
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_EQ(CMenu::FromHandle(bar), nullptr);

    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(9128));
        // Detach gives up ownership, so the end of this scope leaves the menu alive, in contrast
        // to the block above.
        bar = menu.Detach();
    }
    ASSERT_TRUE(IsMenu(bar));
    CMenu* temporary = CMenu::FromHandle(bar);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hMenu, bar);
    // With no owning object the lookup makes a temporary wrapper, and a repeated lookup returns
    // the same one.
    EXPECT_EQ(CMenu::FromHandle(bar), temporary);
    {
        CMenu owner;
        EXPECT_TRUE(owner.Attach(bar));
        // Attaching puts the owning object in the wrapper's place for later lookups. The menu then
        // dies with the owner at the end of the scope.
        EXPECT_EQ(CMenu::FromHandle(bar), &owner);
        EXPECT_FALSE(owner.Attach(bar)); // holds one already
    }
    EXPECT_FALSE(IsMenu(bar));

    CMenu dead;
    // Assigned directly, without Attach, to get an object that holds a handle whose menu is
    // already destroyed. Each call below must fail with its own error value.
    dead.m_hMenu = bar;
    EXPECT_FALSE(dead.AppendMenu(MF_STRING, 1, "x"));
    EXPECT_EQ(dead.GetMenuItemCount(), -1);
    EXPECT_EQ(dead.EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED), kMenuError);
    EXPECT_EQ(dead.GetSubMenu(0), nullptr);
    EXPECT_FALSE(DestroyMenu(bar));
    // Cleared so that the destructor has no stale handle left to act on.
    dead.m_hMenu = nullptr;
}

TEST(MenuTextTest, LabelsMnemonicsAndAcceleratorTexts) {
    // The mnemonic is reported in upper case while the label keeps its own case, so &p gives 'P'
    // and "(p)". In "&&&X" the first two ampersands make one literal & and the third marks X. Text
    // after a tab is the accelerator, where an ampersand stays as it is and marks nothing.
    const struct {
        const char* text;
        char mnemonic;
        const char* plain;
        const char* accel;
    } cases[] = {
        {"ﾌｧｲﾙ(&F)", 'F', "ﾌｧｲﾙ(F)", ""},
        {"哨戒マップ表示(&p)\tF5", 'P', "哨戒マップ表示(p)", "F5"},
        {"A&&B", 0, "A&B", ""},
        {"&&&X", 'X', "&X", ""},
        {"ソ表", 0, "ソ表", ""}, // second bytes 0x5C, nothing to find
        {"メモ\tCtrl+&M", 0, "メモ", "Ctrl+&M"},
        {"末尾&", 0, "末尾", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(menustore::Mnemonic(c.text), c.mnemonic);
        EXPECT_EQ(menustore::PlainLabel(c.text), c.plain);
        EXPECT_EQ(menustore::AccelText(c.text), c.accel);
    }
}

// ---------------------------------------------------------------------------------------------
// The menus of windows

class WindowMenuTest : public MenuTest {
protected:
    CHeadlessHarness h;
    Log log;
};

TEST_F(WindowMenuTest, TheBarsMenuDiesWithTheWindowAndAReplacedOneIsTheCallers) {
    CLogWnd frame(&log, "frame");
    ASSERT_TRUE(frame.CreateTop(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, CRect(10, 10, 410, 310)));
    CRect noBar;
    frame.GetClientRect(&noBar);
    HMENU first = LoadMenu(9128);
    HMENU second = LoadMenu(9128);
    ASSERT_TRUE(SetMenu(frame, first));
    EXPECT_TRUE(frame.HasMenuBar());
    CRect withBar;
    frame.GetClientRect(&withBar);
    // The menu bar is taken from the client area, so the height shrinks by exactly one
    // kMetricMenu.
    EXPECT_EQ(withBar.Height(), noBar.Height() - kMetricMenu);
    EXPECT_EQ(GetMenu(frame), first);
    EXPECT_EQ(frame.GetMenu()->GetSafeHmenu(), first);

    ASSERT_TRUE(SetMenu(frame, second));
    // Succeeds only if SetMenu left the first menu alive. The second, still attached when the
    // window goes, is destroyed with it.
    EXPECT_TRUE(DestroyMenu(first)); // replaced: the caller's to destroy
    frame.DestroyWindow();
    EXPECT_FALSE(IsMenu(second));

    CLogWnd other(&log, "other");
    ASSERT_TRUE(other.CreateTop(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, CRect(10, 10, 410, 310)));
    HMENU menu = LoadMenu(9128);
    SetMenu(other, menu);
    // Setting null detaches the menu without destroying it, so it outlives the window and has to
    // be destroyed by hand below.
    ASSERT_TRUE(SetMenu(other, nullptr));
    EXPECT_FALSE(other.HasMenuBar());
    other.DestroyWindow();
    EXPECT_TRUE(IsMenu(menu));
    DestroyMenu(menu);

    // A destroyed menu leaves the bar empty rather than dangling.
    CLogWnd third(&log, "third");
    ASSERT_TRUE(third.CreateTop(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, CRect(10, 10, 410, 310)));
    menu = LoadMenu(9128);
    SetMenu(third, menu);
    DestroyMenu(menu);
    EXPECT_EQ(GetMenu(third), nullptr);
    // The handle is dead by now, so it can't be attached again.
    EXPECT_EQ(SetMenu(third, menu), FALSE);
}

TEST_F(WindowMenuTest, GreyingTheSystemMenusCloseIsTheCloseCommandOfTheWindow) {
    CLogWnd panel(&log, "panel");
    ASSERT_TRUE(panel.CreateTop(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, CRect(100, 100, 300, 250)));
    h.PumpUntilIdle();
    CMenu* system = panel.GetSystemMenu(FALSE);
    ASSERT_NE(system, nullptr);
    // The 0 stands for the separator before Close.
    const UINT ids[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
    ASSERT_EQ(system->GetMenuItemCount(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(system->GetMenuItemID(i), ids[i]);
    EXPECT_EQ(panel.GetSystemMenu(FALSE), system); // one copy per window

    EXPECT_EQ(system->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED), 0u);
    // The menu item and the window manager's close flag are one state seen from two sides: greying
    // the item turns the flag off, and the calls further down change the flag and read the item.
    EXPECT_FALSE(h.Wm().IsCloseCommandEnabled(panel));
    // The layout is relative to the window's corner and is computed for its size of 200 by 150,
    // hence the added origin of (100, 100) in the clicks.
    const FrameLayout layout = ComputeFrameLayout(CSize(200, 150), panel.GetStyle(), panel.GetExStyle(), false);
    h.Click(CPoint(100, 100) + CSize(layout.closeBox.CenterPoint().x, layout.closeBox.CenterPoint().y));
    // Sends the close command directly as well, since greying must block the command itself and
    // not only the caption button.
    panel.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    h.PumpUntilIdle();
    EXPECT_TRUE(IsWindow(panel.m_hWnd)) << "a greyed Close closed the window";

    h.Wm().EnableCloseCommand(panel, true);
    EXPECT_EQ(system->GetMenuState(SC_CLOSE, MF_BYCOMMAND), 0u);
    h.Wm().EnableCloseCommand(panel, false);
    EXPECT_EQ(system->GetMenuState(SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(system->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
    h.AdvanceTime(kDoubleClickMs + 1); // a click of its own, not the second half of a double click
    h.Click(CPoint(100, 100) + CSize(layout.closeBox.CenterPoint().x, layout.closeBox.CenterPoint().y));
    EXPECT_FALSE(IsWindow(panel.m_hWnd));

    CLogWnd child(&log, "child");
    CLogWnd parent(&log, "parent");
    parent.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50));
    child.CreateChild(&parent, CRect(0, 0, 10, 10));
    EXPECT_EQ(child.GetSystemMenu(FALSE), nullptr);
    EXPECT_EQ(parent.GetSystemMenu(FALSE), nullptr); // no WS_SYSMENU
}

TEST_F(WindowMenuTest, SystemMenuCommandsFollowTheWindowAndWhatTheProgramGreyed) {
    // The point panel: a tool window whose Minimize, Maximize and Restore are greyed.
    CLogWnd panel(&log, "panel");
    ASSERT_TRUE(panel.CreateTop(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, CRect(100, 100, 300, 250), nullptr,
                                WS_EX_TOOLWINDOW));
    CLogWnd frame(&log, "frame");
    ASSERT_TRUE(frame.CreateTop(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE,
                                CRect(400, 100, 700, 300)));
    CMenu* panelMenu = panel.GetSystemMenu(FALSE);
    for (UINT id : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
        panelMenu->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);

    // Without a sizing border Size is grey, without a maximize box Maximize is grey, and Restore
    // is grey while the frame is in its normal state. The panel's first three rows come from the
    // loop above.
    const struct {
        CLogWnd* window;
        UINT id;
        bool greyed;
    } cases[] = {
        {&panel, SC_MINIMIZE, true}, {&panel, SC_MAXIMIZE, true}, {&panel, SC_RESTORE, true},
        {&panel, SC_MOVE, false},    {&panel, SC_SIZE, true},     {&frame, SC_MINIMIZE, false},
        {&frame, SC_MAXIMIZE, true}, {&frame, SC_RESTORE, true},  {&frame, SC_CLOSE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window->GetSafeHwnd() << " " << std::hex << c.id);
        UINT state = c.window->GetSystemMenu(FALSE)->GetMenuState(c.id, MF_BYCOMMAND);
        EXPECT_EQ((state & MF_GRAYED) != 0, c.greyed);
    }

    // Alt+Space opens the frame's system menu; its Minimize mnemonic minimises the frame.
    frame.SetActiveWindow();
    h.PumpUntilIdle();
    bool opened = false;
    // Runs while the menu loop waits. Alt is still held from the key press below, so it is
    // released before the letter is typed.
    h.AddStep([&] {
        opened = menutest::OpenPopups(h.Wm()).size() == 1;
        h.Backend().InjectKey(VK_MENU, false);
        h.Backend().InjectText("n");
    });
    h.KeyDown(VK_MENU);
    h.Key(VK_SPACE);
    h.PumpUntilIdle();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(frame.IsIconic());
    // Restore was grey in the table above and becomes available once the frame is minimised,
    // without the test enabling it.
    EXPECT_TRUE(frame.GetSystemMenu(FALSE)->GetMenuState(SC_RESTORE, MF_BYCOMMAND) == 0);
    EXPECT_EQ(h.StarvedCount(), 0);
}

TEST_F(WindowMenuTest, TheCaptionIconOfAFrameOpensItsSystemMenuBelowIt) {
    CLogWnd frame(&log, "frame");
    const CRect rect(200, 150, 600, 450);
    ASSERT_TRUE(frame.CreateTop(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, rect));
    h.PumpUntilIdle();
    // Drops the creation messages, so the DESTROY entry searched for at the end can only come from
    // the Close command.
    log.clear();
    const FrameLayout layout = ComputeFrameLayout(rect.Size(), frame.GetStyle(), frame.GetExStyle(), false);
    ASSERT_FALSE(layout.sysMenuBox.IsRectEmpty());
    CRect popup;
    h.AddStep([&] {
        auto popups = menutest::OpenPopups(h.Wm());
        // Recorded only when exactly one pop-up is open. Otherwise the rectangle stays empty and
        // the position check after the click fails.
        if (popups.size() == 1) popups[0]->GetWindowRect(&popup);
        // With nothing selected yet, Up wraps round to the last item and Enter chooses it.
        menutest::QueueKeys(h.Backend(), {VK_UP, VK_RETURN}); // the last item: Close
    });
    h.Click(rect.TopLeft() + CSize(layout.sysMenuBox.CenterPoint().x, layout.sysMenuBox.CenterPoint().y));
    EXPECT_EQ(popup.TopLeft(), rect.TopLeft() + CSize(layout.sysMenuBox.left, layout.sysMenuBox.bottom));
    EXPECT_FALSE(IsWindow(frame.m_hWnd));
    EXPECT_NE(std::find(log.begin(), log.end(), "frame:DESTROY"), log.end());
}

} // namespace
