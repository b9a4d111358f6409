/*
 * Opens popup menus over a logging owner window and drives them with injected keys, text and mouse
 * input, then checks the returned command, the messages the owner saw, the popups' rectangles and
 * their pixels. TrackPopupMenu does not return until its menu has closed, so the input is put into
 * steps with AddStep before the call, and the harness runs them while the menu's loop is waiting.
 * A step that looks at an open menu must therefore also queue what closes it. StarvedCount is
 * compared before and after a call to show that the menu ended through its input and not because
 * the input ran out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/HeadlessHarness.h"
#include "platform/Menu.h"
#include "platform/NonClientPainter.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/platform/WndTestSupport.h"
#include "tests/support/PlayerInput.h"

namespace {

using menutest::Centre;
using menutest::CountColour;
using menutest::OpenPopups;
using menutest::Rgb;
using wndtest::CLogWnd;
using wndtest::Log;

constexpr MenuItemResource kModeItems[] = {
    {MF_STRING, 32860, "通常(&N)", {}},
    {MF_STRING, 32861, "鉄道(&R)", {}},
};
// Like the main map's context menu: checks, an accelerator text, a sub-menu, a greyed item.
constexpr MenuItemResource kMapItems[] = {
    {MF_STRING, 32850, "特殊任務海面(&T)", {}},
    {MF_STRING | MF_CHECKED, 32853, "哨戒マップ表示(&P)\tF5", {}},
    {MF_SEPARATOR, 0, nullptr, {}},
    {MF_POPUP, 0, "表示切替(&D)", kModeItems},
    {MF_STRING | MF_GRAYED, 32826, "１つ前に戻る(&B)", {}},
    {MF_STRING, 32827, "航路決定(&C)", {}},
};
// A single item, so a second row in this menu can only come from the owner's init handler.
constexpr MenuItemResource kShipItems[] = {
    {MF_STRING, 32811, "個艦データ(&I)", {}},
};
// The outer level is not shown itself; the tests take its sub-menus by position, 0 for the map
// menu and 1 for the ship menu.
constexpr MenuItemResource kContextItems[] = {
    {MF_POPUP, 0, "メインマップ", kMapItems},
    {MF_POPUP, 0, "個艦ヘルプ", kShipItems},
};
constexpr MenuResource kContext{9163, kContextItems};

// One key press, or one typed character.
struct Input {
    // Used when text is null; otherwise the text is injected and this is ignored.
    UINT vk = 0;
    const char* text = nullptr;
};
Input K(UINT vk) { return Input{vk, nullptr}; }
Input T(const char* text) { return Input{0, text}; }

class PopupMenuTest : public ::testing::Test {
protected:
    // The resource has to be registered before LoadMenu looks up its number. The owner covers
    // (100, 100) to (600, 500), so both the usual menu point (200, 150) and the outside click at
    // (550, 450) lie on it.
    PopupMenuTest() {
        RegisterMenuResource(kContext);
        menu.LoadMenu(9163);
        owner.CreateTop(WS_POPUP | WS_VISIBLE, CRect(100, 100, 600, 500));
        owner.m_onMessage = [this](UINT message, WPARAM wParam, LPARAM) {
            switch (message) {
            case WM_ENTERMENULOOP:
                log.push_back("enter");
                break;
            case WM_EXITMENULOOP:
                log.push_back("exit");
                break;
            case WM_INITMENUPOPUP:
                log.push_back("init");
                break;
            case WM_MENUSELECT:
                // A high word of 0xFFFF is the notice that the menu has closed, not a selection,
                // so it stays out of the log.
                if (HIWORD(wParam) != 0xFFFF) log.push_back("select " + std::to_string(LOWORD(wParam)));
                break;
            case WM_COMMAND:
                log.push_back("command " + std::to_string(LOWORD(wParam)));
                break;
            case WM_CHAR:
                log.push_back("char " + std::to_string(wParam));
                break;
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
                log.push_back("button");
                break;
            default:
                break;
            }
        };
        // Creating the window leaves messages behind; they are delivered and dropped here so that
        // each test starts with an empty log.
        h.PumpUntilIdle();
        log.clear();
    }
    CMenu* Map() { return menu.GetSubMenu(0); }
    // Keeps the order of the list, so a mnemonic typed as text can be followed by a key, as in "d"
    // then Escape.
    void Queue(const std::vector<Input>& inputs) {
        for (const Input& in : inputs) {
            if (in.text) {
                h.Backend().InjectText(in.text);
            } else {
                menutest::QueueKeys(h.Backend(), {in.vk});
            }
        }
    }
    // The step only stores the inputs; they are injected once the menu is open. With TPM_RETURNCMD
    // the BOOL result carries the command number, or 0 when nothing was chosen, hence the cast.
    UINT TrackWithKeys(const std::vector<Input>& inputs, UINT flags = TPM_RETURNCMD) {
        h.AddStep([this, inputs] { Queue(inputs); });
        return static_cast<UINT>(Map()->TrackPopupMenu(flags, 200, 150, &owner));
    }

    // Members are destroyed in reverse order: the owner goes while the harness and the log that
    // its handler writes to still exist.
    CHeadlessHarness h;
    Log log;
    CLogWnd owner{nullptr, "owner"};
    CMenu menu;
};

TEST_F(PopupMenuTest, TheKeyboardChoosesFromTheMenuAndItsSubMenu) {
    // Positions in the map menu are 0 to 5, with the separator at 2 and the greyed item at 4. Five
    // Downs visit 0, 1, 3, 4, 5 and so reach 32827. Three Ups visit 5, 4, 3; Right then opens the
    // sub-menu with its first item selected, and Down moves to 32861. Left returns to 3, from
    // where Up skips the separator to 32853. Enter on the greyed item leaves the menu open, so
    // those cases need an Escape to end with 0.
    const struct {
        const char* name;
        std::vector<Input> inputs;
        UINT command;
    } cases[] = {
        {"down enter", {K(VK_DOWN), K(VK_RETURN)}, 32850},
        {"over the separator", {K(VK_DOWN), K(VK_DOWN), K(VK_DOWN), K(VK_DOWN), K(VK_DOWN), K(VK_RETURN)}, 32827},
        {"up wraps to the last", {K(VK_UP), K(VK_RETURN)}, 32827},
        {"into the sub-menu", {K(VK_UP), K(VK_UP), K(VK_UP), K(VK_RIGHT), K(VK_DOWN), K(VK_RETURN)}, 32861},
        {"out of it again", {K(VK_UP), K(VK_UP), K(VK_UP), K(VK_RIGHT), K(VK_LEFT), K(VK_UP), K(VK_RETURN)}, 32853},
        {"a mnemonic", {T("c")}, 32827},
        {"a mnemonic opens a sub-menu", {T("D"), T("r")}, 32861},
        {"a greyed item is passed by the keys but never chosen", {K(VK_UP), K(VK_UP), K(VK_RETURN), K(VK_ESCAPE)}, 0},
        {"a greyed item's mnemonic", {T("b"), K(VK_ESCAPE)}, 0},
        {"escape", {K(VK_DOWN), K(VK_ESCAPE)}, 0},
        {"escape leaves the sub-menu first", {T("d"), K(VK_ESCAPE), K(VK_DOWN), K(VK_DOWN), K(VK_RETURN)}, 32827},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const int starved = h.StarvedCount();
        EXPECT_EQ(TrackWithKeys(c.inputs), c.command);
        EXPECT_EQ(h.StarvedCount(), starved) << "the menu was still open when the keys ran out";
        EXPECT_TRUE(OpenPopups(h.Wm()).empty());
        // A command wrongly posted to the owner would still be waiting in the queue; pumping
        // brings it into the log before the count.
        h.PumpUntilIdle();
        // The command was answered, not sent; Enter and Esc typed nothing for the owner.
        EXPECT_EQ(
            std::count_if(log.begin(), log.end(),
                          [](const std::string& s) { return s.rfind("command", 0) == 0 || s.rfind("char", 0) == 0; }),
            0);
    }
}

TEST_F(PopupMenuTest, TheMouseChoosesWithTheLeftButtonAndTheRightOneOnlyWhenAsked) {
    const struct {
        const char* name;
        // Position in the map menu, counting the separator.
        int item;
        // 0 is the left button, 1 the right.
        int button;
        UINT flags;
        UINT command;
    } cases[] = {
        {"left click", 0, 0, TPM_RETURNCMD, 32850},
        {"left click on a greyed item", 4, 0, TPM_RETURNCMD, 0},
        {"left click on the separator", 2, 0, TPM_RETURNCMD, 0},
        {"right click", 5, 1, TPM_RETURNCMD, 0},
        {"right click with the right button", 5, 1, TPM_RETURNCMD | TPM_RIGHTBUTTON, 32827},
        {"left click with the right button", 1, 0, TPM_RETURNCMD | TPM_RIGHTBUTTON, 32853},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing by reference is fine here because the step runs inside the TrackPopupMenu call
        // of the same pass, while c is alive.
        h.AddStep([&] {
            auto popups = OpenPopups(h.Wm());
            ASSERT_EQ(popups.size(), 1u);
            menutest::QueueClick(h.Backend(), Centre(popups[0]->ItemRectScreen(c.item)), c.button);
        });
        // What the click did not choose, a click outside ends.
        if (c.command == 0) {
            // Runs after the first click has left the menu open. Without it the greyed item, the
            // separator and the unrequested right button would leave the loop with no input.
            h.AddStep([&] { menutest::QueueClick(h.Backend(), CPoint(550, 450)); });
        }
        const int starved = h.StarvedCount();
        EXPECT_EQ(static_cast<UINT>(Map()->TrackPopupMenu(c.flags, 200, 150, &owner)), c.command);
        EXPECT_EQ(h.StarvedCount(), starved);
        h.PumpUntilIdle();
        // The log is not cleared between cases, so this also covers the outside clicks and the
        // earlier cases.
        EXPECT_EQ(std::count(log.begin(), log.end(), "button"), 0) << "a click went past the menu";
    }
}

TEST_F(PopupMenuTest, AClickThatClosesTheMenuDoesNothingElse) {
    // Replaces the fixture's handler, because this test also needs the releases and the context
    // menu request.
    owner.m_onMessage = [this](UINT message, WPARAM, LPARAM) {
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            log.push_back("down");
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            log.push_back("up");
            break;
        case WM_CONTEXTMENU:
            log.push_back("context");
            break;
        default:
            break;
        }
    };
    const CPoint outside(550, 450); // on the owner, away from the menu
    for (int button : {0, 1}) {
        SCOPED_TRACE(button == 0 ? "left" : "right");
        log.clear();
        h.AddStep([&] { menutest::QueueClick(h.Backend(), outside, button); });
        const int starved = h.StarvedCount();
        EXPECT_EQ(Map()->TrackPopupMenu(TPM_RETURNCMD, 200, 150, &owner), 0);
        EXPECT_EQ(h.StarvedCount(), starved) << "the click did not close the menu";
        h.PumpUntilIdle();
        // Both halves of the click must be swallowed. If the menu closed on the press and let the
        // release through, the owner would log "up", and for the right button "context" as well.
        EXPECT_EQ(log, Log{});
        // The next click is the owner's again, from press to release.
        h.Click(outside, button);
        // A right release that reaches the default handling produces WM_CONTEXTMENU, so the right
        // button logs one entry more.
        EXPECT_EQ(log, button == 0 ? (Log{"down", "up"}) : (Log{"down", "up", "context"}));
    }
}

TEST_F(PopupMenuTest, WithoutReturnCmdTheCommandIsPostedToTheOwnerAfterTheMenuClosed) {
    h.AddStep([&] { Queue({K(VK_DOWN), K(VK_RETURN)}); });
    EXPECT_TRUE(Map()->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 200, 150, &owner));
    // The command is missing at this point although the call has returned: it is posted, so it
    // arrives with the next pump, when the menu is already gone.
    EXPECT_EQ(log, (Log{"enter", "init", "select 32850", "exit"}));
    h.PumpUntilIdle();
    EXPECT_EQ(log.back(), "command 32850");

    log.clear();
    h.AddStep([&] { Queue({K(VK_DOWN), K(VK_RETURN)}); });
    // TPM_NONOTIFY silences the enter, init, select and exit messages, but the chosen command is
    // still posted.
    EXPECT_TRUE(Map()->TrackPopupMenu(TPM_NONOTIFY, 200, 150, &owner));
    h.PumpUntilIdle();
    EXPECT_EQ(log, Log{"command 32850"});
}

TEST_F(PopupMenuTest, TheOwnersInitHandlerChangesTheItemsBeforeTheyShow) {
    owner.m_onMessage = [this](UINT message, WPARAM wParam, LPARAM) {
        // WM_INITMENUPOPUP carries the popup's handle in wParam. The first item's number tells the
        // ship menu from any other popup, which is left alone.
        if (message != WM_INITMENUPOPUP) return;
        CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam));
        if (popup->GetMenuItemID(0) != 32811) return;
        popup->ModifyMenu(32811, MF_BYCOMMAND | MF_STRING, 32811, CString("大和") + "の表示(&I)");
        popup->AppendMenu(MF_STRING, 32807, "閉じる(&X)");
    };
    // Stays 0 if the step finds no single open popup, so the later check for 2 fails instead of
    // passing unnoticed.
    int rows = 0;
    CString first;
    h.AddStep([&] {
        auto popups = OpenPopups(h.Wm());
        // An empty rectangle for position 1 means that the appended item was not laid out.
        if (popups.size() == 1) rows = popups[0]->ItemRectScreen(1).IsRectEmpty() ? 1 : 2;
        // The mnemonic x belongs to the appended item, so the returned 32807 shows that the menu's
        // loop knows it too.
        Queue({T("x")});
    });
    EXPECT_EQ(static_cast<UINT>(menu.GetSubMenu(1)->TrackPopupMenu(TPM_RETURNCMD, 200, 150, &owner)), 32807u);
    EXPECT_EQ(rows, 2);
    // Read after closing: the handler's change is made to the menu itself and outlasts the popup.
    menu.GetSubMenu(1)->GetMenuString(0, first, MF_BYPOSITION);
    EXPECT_EQ(first, "大和の表示(&I)");
}

TEST_F(PopupMenuTest, MenusOpenInsideTheScreenAndSubMenusBesideTheirItem) {
    const CSize screen = h.Backend().GetScreenSize();
    const struct {
        const char* name;
        CPoint at;
        UINT flags;
        // Expected also without an alignment flag when the popup would run off the screen: at (cx
        // - 5, cy - 5) it opens to the left and upwards, with its corner still at the point.
        bool fromRight;  // the popup's right edge is at the point
        bool fromBottom; // its bottom edge is at the point
    } cases[] = {
        {"top left at the point", {200, 150}, 0, false, false},
        {"right aligned", {500, 150}, TPM_RIGHTALIGN, true, false},
        {"bottom aligned", {200, 500}, TPM_BOTTOMALIGN, false, true},
        {"no room on the right or below", {screen.cx - 5, screen.cy - 5}, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rectangles stay empty if a step finds another number of popups than expected, and
        // the comparisons after the call then fail.
        CRect popup;
        CRect sub;
        CRect item;
        h.AddStep([&] {
            auto popups = OpenPopups(h.Wm());
            if (popups.size() != 1) return;
            popups[0]->GetWindowRect(&popup);
            item = popups[0]->ItemRectScreen(3);
            h.Backend().InjectMouseMove(Centre(item)); // hovering opens the sub-menu
        });
        // A separate step, so that the hover has been handled and the sub-menu is open. The first
        // Escape closes the sub-menu, the second the menu.
        h.AddStep([&] {
            auto popups = OpenPopups(h.Wm());
            if (popups.size() == 2) popups[1]->GetWindowRect(&sub);
            Queue({K(VK_ESCAPE), K(VK_ESCAPE)});
        });
        Map()->TrackPopupMenu(c.flags | TPM_RETURNCMD, c.at.x, c.at.y, &owner);
        EXPECT_EQ(c.fromRight ? popup.right : popup.left, c.at.x);
        EXPECT_EQ(c.fromBottom ? popup.bottom : popup.top, c.at.y);
        EXPECT_TRUE(CRect(CPoint(0, 0), screen).PtInRect(sub.TopLeft()));
        EXPECT_LE(sub.right, screen.cx);
        EXPECT_EQ(sub.top, item.top - 3);
        // The sub-menu goes to the right if its width fits there, otherwise to the left, and
        // overlaps its parent by 3 pixels either way. A popup with its right edge at 380 gets a
        // sub-menu starting at 377.
        if (popup.right + sub.Width() <= screen.cx) {
            EXPECT_EQ(sub.left, popup.right - 3);
        } else {
            EXPECT_EQ(sub.right, popup.left + 3);
        }
    }
}

TEST_F(PopupMenuTest, TheMenuShowsTextsChecksGreyedAndSelectedItems) {
    // False until the step has run, so a menu that never opened fails the test.
    bool ok = false;
    std::string why;
    h.AddStep([&] {
        auto popups = OpenPopups(h.Wm());
        if (popups.size() != 1) {
            why = "no menu";
        } else {
            const CSurface& canvas = h.Canvas();
            CRect frame;
            popups[0]->GetWindowRect(&frame);
            const CRect checked = popups[0]->ItemRectScreen(1);
            const CRect greyed = popups[0]->ItemRectScreen(4);
            const CRect selected = popups[0]->ItemRectScreen(0);
            // The mark and the text are both black, so they are counted in separate areas: the
            // first 16 columns, and everything from column 18 on.
            const CRect checkColumn(checked.left, checked.top, checked.left + 16, checked.bottom);
            const CRect textOfChecked(checked.left + 18, checked.top, checked.right, checked.bottom);
            const std::uint32_t black = Rgb(kNcDarkShadow);
            const std::uint32_t white = Rgb(kNcHighlight);
            // Counts are lower limits rather than exact pixels, so they do not depend on exact
            // glyph shapes. The selection must have more pixels of its colour than one row of the
            // item holds. A greyed item is drawn twice, in light and in grey, and must contain no
            // black at all.
            struct {
                const char* what;
                bool holds;
            } checks[] = {
                {"the frame's outer light edge", canvas.GetPixel(frame.left, frame.top) == Rgb(kNcLight)},
                {"the face between items", canvas.GetPixel(frame.left + 2, frame.top + 2) == Rgb(kNcFace)},
                {"a check mark", CountColour(canvas, checkColumn, black) >= 15},
                {"the text of the checked item", CountColour(canvas, textOfChecked, black) > 20},
                {"no black on the greyed item", CountColour(canvas, greyed, black) == 0},
                {"its etched light copy", CountColour(canvas, greyed, white) > 10},
                {"its grey text", CountColour(canvas, greyed, Rgb(kNcShadow)) > 10},
                {"the selection's colour", CountColour(canvas, selected, Rgb(kNcActiveCaption)) > selected.Width()},
                {"white text on the selection", CountColour(canvas, selected, white) > 10},
            };
            ok = true;
            // Collects the failed checks together, so one run names them all beside the saved
            // picture.
            for (const auto& check : checks) {
                if (!check.holds) {
                    ok = false;
                    why += std::string(check.what) + "; ";
                }
            }
            if (!ok) why += "canvas saved as " + h.SaveCanvasPng("popup-menu");
        }
        // Outside the branches, so the menu is closed even when the popup count was wrong.
        Queue({K(VK_ESCAPE)});
    });
    // Down before the menu opens: the loop takes it first, so the first item shows selected.
    PressKey(h.Backend(), VK_DOWN);
    Map()->TrackPopupMenu(TPM_RETURNCMD, 200, 150, &owner);
    EXPECT_TRUE(ok) << why;
}

TEST_F(PopupMenuTest, TheMenuEndsWhenItsOwnerGoesOrTheProgramQuits) {
    // Lets the harness clock move on by itself while the loop waits; otherwise the 100 ms timer
    // would not come due.
    h.Backend().SetAutoAdvance(true);
    owner.SetTimer(1, 100);
    // Destroys the owner from inside the menu's own loop, which has to notice this and return 0.
    owner.m_onTimer = [&] { owner.DestroyWindow(); };
    EXPECT_EQ(Map()->TrackPopupMenu(TPM_RETURNCMD, 200, 150, &owner), 0);
    EXPECT_TRUE(OpenPopups(h.Wm()).empty());
    EXPECT_GE(h.Now(), 100u);

    // The first owner is gone, so the quit case needs a window of its own.
    CLogWnd second(nullptr, "second");
    second.CreateTop(WS_POPUP | WS_VISIBLE, CRect(100, 100, 600, 500));
    h.AddStep([] { PostQuitMessage(3); });
    EXPECT_EQ(Map()->TrackPopupMenu(TPM_RETURNCMD, 200, 150, &second), 0);
    EXPECT_TRUE(OpenPopups(h.Wm()).empty());
    // The quit request arrives inside the menu's loop, which must end and pass it on. The outer
    // pump then still sees it, with its code 3.
    h.PumpUntilIdle();
    EXPECT_TRUE(h.QuitReceived());
    EXPECT_EQ(h.QuitCode(), 3);
}

TEST_F(PopupMenuTest, OneMenuAtATime) {
    // Starts as TRUE so that a step that never ran is not taken for a refusal.
    BOOL nested = TRUE;
    h.AddStep([&] {
        // Called while the map menu is open: it has to return 0 at once and leave that menu
        // working, so that the queued Escape can close it.
        nested = menu.GetSubMenu(1)->TrackPopupMenu(TPM_RETURNCMD, 300, 300, &owner);
        Queue({K(VK_ESCAPE)});
    });
    Map()->TrackPopupMenu(TPM_RETURNCMD, 200, 150, &owner);
    EXPECT_EQ(nested, 0);
    CMenu empty;
    empty.CreatePopupMenu();
    // No step is queued for these two calls, so a menu without items and a null owner must both be
    // refused before anything waits for input.
    EXPECT_FALSE(empty.TrackPopupMenu(0, 200, 150, &owner));
    EXPECT_FALSE(Map()->TrackPopupMenu(0, 200, 150, nullptr));
}

} // namespace
