// The drop-down list combo box: its size, dropping down below or above, choosing with the mouse
// (hover, click, press-drag-release) and the keyboard, cancelling, the notifications in their
// order, owner-drawn field and items, and an object of the game's subclassing the box; and both
// list controls in a dialog, whose keys the dialog leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/DC.h"
#include "platform/HeadlessHarness.h"
#include "platform/ListBox.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"
#include "tests/platform/DialogTestSupport.h"
#include "tests/support/Printers.h"

namespace {

constexpr UINT kComboId = 1401;
constexpr int kRow = 16;
constexpr int kField = 18;
constexpr COLORREF kRefused = RGB(255, 0, 0);
constexpr COLORREF kAllowed = RGB(255, 255, 255);
constexpr COLORREF kChosen = RGB(0, 0, 255);

// COLORREF keeps red in the low byte, while the canvas pixels compared here have red in bits 16 to
// 23, so the outer bytes swap: kRefused is 0x0000FF as a COLORREF and 0xFF0000 after this.
std::uint32_t Pixel(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           static_cast<std::uint32_t>(GetBValue(c));
}

// Measures and draws the box's items the game's way (refused items red, the rest white, on black)
// and writes down what the box tells it.
class CComboParent : public CWnd {
public:
    struct Drawn {
        UINT ctlType;
        UINT ctlId;
        HWND hwndItem;
        UINT item;
        UINT action;
        UINT state;
        CRect rect;
    };
    std::vector<int> m_codes;
    std::vector<Drawn> m_drawn;
    std::vector<UINT> m_measured;
    std::vector<HWND> m_colourAsks;
    std::vector<bool> m_refused;
    int m_clicks = 0;
    std::function<void(int)> m_onCode;

    // Keeps the order of painting, so back() of the result is the latest state of the closed
    // field. Draws of list items lack ODS_COMBOBOXEDIT and are left out.
    std::vector<Drawn> FieldDraws() const {
        std::vector<Drawn> out;
        for (const Drawn& d : m_drawn) {
            if (d.state & ODS_COMBOBOXEDIT) out.push_back(d);
        }
        return out;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) != static_cast<int>(kComboId)) break;
            // The code travels in the high word. Going through short keeps the sign, so 0xFFFF
            // would be stored as -1 and not 65535.
            m_codes.push_back(static_cast<short>(HIWORD(wParam)));
            // Runs after the code is recorded, and may destroy this window: nothing below it
            // touches the window again.
            if (m_onCode) m_onCode(static_cast<short>(HIWORD(wParam)));
            return 0;
        case WM_MEASUREITEM: {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            m_measured.push_back(measure->itemID);
            // An itemID of -1 asks for the height of the field, any other for a row of the list.
            // The two heights differ so that a mix-up shows in the sizes.
            measure->itemHeight = measure->itemID == static_cast<UINT>(-1) ? kField : kRow;
            return TRUE;
        }
        case WM_DRAWITEM: {
            auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            m_drawn.push_back({draw->CtlType, draw->CtlID, draw->hwndItem, draw->itemID, draw->itemAction,
                               draw->itemState, draw->rcItem});
            // The size check comes first because m_refused may be empty or shorter than the list.
            // An itemID of -1, meaning no item, becomes the largest UINT, fails the check and
            // counts as allowed.
            const bool refused = draw->itemID < m_refused.size() && m_refused[draw->itemID];
            COLORREF face = refused ? kRefused : kAllowed;
            // Only rows of the list turn blue. The field is also marked selected while it has the
            // focus, but keeps the colour of its item.
            if ((draw->itemState & ODS_SELECTED) && !(draw->itemState & ODS_COMBOBOXEDIT)) face = kChosen;
            draw->hDC->FillSolidRect(draw->rcItem, face);
            return TRUE;
        }
        case WM_CTLCOLORLISTBOX:
            // For this message lParam is the handle of the list that is asking, which lets a test
            // prove that the question came from the dropped list. The brush returned is the list's
            // background.
            m_colourAsks.push_back(reinterpret_cast<HWND>(lParam));
            return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
        case WM_LBUTTONDOWN:
            // Counts presses that reach the parent itself. It stays 0 when the open list swallows
            // the click that closes it.
            ++m_clicks;
            return 0;
        default:
            break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The game's Tab/Esc box: sees the keys first and passes on all but Tab and Esc.
class CKeyCombo : public CComboBox {
public:
    std::vector<UINT> m_keys;
    std::vector<UINT> m_chars;

protected:
    // Every key goes on to the box after it is recorded, Tab and Esc too. Only OnChar holds
    // anything back.
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override {
        m_keys.push_back(nChar);
        CComboBox::OnKeyDown(nChar, repeatCount, flags);
    }
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override {
        m_chars.push_back(nChar);
        // Recorded above but not passed on, so the box never handles these two characters.
        if (nChar == '\t' || nChar == 0x1B) return;
        CComboBox::OnChar(nChar, repeatCount, flags);
    }
};

constexpr DWORD kDropDownList = static_cast<DWORD>(CBS_DROPDOWNLIST) | WS_VSCROLL | WS_TABSTOP;
// CBS_HASSTRINGS makes the box keep the item texts although the parent paints the rows.
constexpr DWORD kOwnerDrawn = kDropDownList | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override { MakeParent(CRect(0, 0, 400, 300)); }
    // Several tests destroy the box or the parent themselves, hence the IsWindow checks. The box
    // goes before the parent that holds it.
    void TearDown() override {
        if (IsWindow(m_combo.m_hWnd)) m_combo.DestroyWindow();
        if (IsWindow(m_parent.m_hWnd)) m_parent.DestroyWindow();
    }

    // Also called in the middle of a test, once the first parent is destroyed. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void MakeParent(const CRect& rect) {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, rect.left, rect.top,
                                      rect.Width(), rect.Height(), nullptr, nullptr));
    }
    // Dropped height 200, as a template gives it.
    void MakeCombo(DWORD style, CPoint at = CPoint(20, 20), int count = 5) {
        ASSERT_TRUE(m_combo.Create(style | WS_CHILD | WS_VISIBLE, CRect(at, CSize(100, 200)), &m_parent, kComboId));
        for (int i = 0; i < count; ++i)
            m_combo.AddString(("choice " + std::to_string(i)).c_str());
        m_combo.SetCurSel(0);
        // Lets the first painting finish before the logs are emptied, so a test sees only what it
        // causes itself. m_measured is kept, because the measuring happens during creation and one
        // test reads it afterwards.
        m_harness.PumpUntilIdle();
        m_parent.m_codes.clear();
        m_parent.m_drawn.clear();
    }
    CRect ScreenRect(HWND hwnd) { return m_harness.Wm().GetWindowRectScreen(hwnd); }
    // The drop-down list: the one top-level window the parent owns.
    HWND List() {
        // Matches on the owner, not on the class or a stored handle, so the test needs no access
        // to the box's insides. The result is null when the parent owns no top-level window.
        for (HWND h : m_harness.Wm().TopLevelOrder()) {
            const CWindowManager::Window* w = m_harness.Wm().Find(h);
            if (w && w->owner == m_parent.m_hWnd) return h;
        }
        return nullptr;
    }
    // A closed list can still exist as a hidden window, so finding it is not enough.
    bool ListShown() { return List() && IsWindowVisible(List()); }
    // An item of the dropped list, in screen coordinates.
    CPoint ListItem(int index) {
        CRect rect;
        ::SendMessage(List(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        // LB_GETITEMRECT answers in client coordinates, so the client origin is added. With rows
        // of 16 and the list at its top, item 3 spans 48 to 64 and its centre is 56 below that
        // origin.
        return rect.CenterPoint() + m_harness.Wm().ClientOrigin(List());
    }
    CPoint BoxCentre() { return ScreenRect(m_combo.m_hWnd).CenterPoint(); }
    // Expects a closed box, since a click on an open one closes it. The codes for taking the focus
    // and dropping are cleared, so a test that follows sees only what happens to the open list.
    void Drop() {
        m_harness.Click(BoxCentre());
        m_harness.AdvanceTime(1000); // keep the next click from making a double click
        m_parent.m_codes.clear();
        m_parent.m_drawn.clear();
    }

    // Declared first so that it is built before the window objects and destroyed after them.
    CHeadlessHarness m_harness;
    CComboParent m_parent;
    CComboBox m_combo;
};

TEST_F(ComboBoxTest, TheBoxShrinksToItsFieldAndLeavesTheRestToTheList) {
    MakeCombo(kOwnerDrawn);
    // One question about item 0 serves for all rows, because the style is fixed height.
    EXPECT_EQ(m_parent.m_measured, (std::vector<UINT>{static_cast<UINT>(-1), 0})) << "the field, then the items";
    EXPECT_EQ(m_combo.GetItemHeight(-1), kField);
    EXPECT_EQ(m_combo.GetItemHeight(0), kRow);
    const CRect box = ScreenRect(m_combo.m_hWnd);
    // The edge takes 3 pixels above and 3 below the field: 18 + 6 = 24, although the window was
    // created 200 high.
    EXPECT_EQ(box.Height(), kField + 6);
    CRect dropped;
    m_combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped, CRect(box.TopLeft(), CSize(100, 200)));
    EXPECT_EQ(m_combo.GetStyle() & WS_VSCROLL, 0u) << "the scroll bar is the list's";

    // The height passed here changes only the dropped rectangle, while the width applies to the
    // box as well.
    m_combo.MoveWindow(20, 20, 120, 300);
    EXPECT_EQ(ScreenRect(m_combo.m_hWnd).Height(), kField + 6);
    m_combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Size(), CSize(120, 300)) << "a new height is a new dropped height";

    // A new field height resizes the window at once, to 28.
    m_combo.SetItemHeight(-1, 22);
    EXPECT_EQ(ScreenRect(m_combo.m_hWnd).Height(), 22 + 6);
    m_combo.DestroyWindow();

    MakeCombo(kDropDownList);
    EXPECT_EQ(m_combo.GetItemHeight(-1), m_combo.GetItemHeight(0) + 2) << "a plain field is a text line and a margin";
    EXPECT_EQ(ScreenRect(m_combo.m_hWnd).Height(), m_combo.GetItemHeight(-1) + 6);
}

TEST_F(ComboBoxTest, AClickDropsTheListBelowTheBoxWithRowsForItsItems) {
    MakeCombo(kOwnerDrawn);
    m_harness.Click(BoxCentre());
    EXPECT_TRUE(m_combo.GetDroppedState());
    // The click gives the box the focus before it opens the list, and the codes come in that
    // order.
    EXPECT_EQ(m_parent.m_codes, (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN}));
    ASSERT_TRUE(ListShown());
    const CRect box = ScreenRect(m_combo.m_hWnd);
    // The list touches the bottom of the box and is as wide. Five rows of 16 and a border of one
    // pixel at top and bottom make 82.
    EXPECT_EQ(ScreenRect(List()), CRect(box.left, box.bottom, box.left + 100, box.bottom + 5 * kRow + 2));
    EXPECT_EQ(GetFocus(), m_combo.m_hWnd) << "the box keeps the keyboard";
    EXPECT_EQ(GetActiveWindow(), m_parent.m_hWnd) << "the list takes no activation";
    EXPECT_EQ(GetCapture(), List()) << "the list has the mouse after the click";

    m_combo.ShowDropDown(FALSE);
    m_combo.SetDroppedWidth(150);
    for (int i = 5; i < 20; ++i)
        m_combo.AddString("more");
    m_combo.ShowDropDown(TRUE);
    // 200 less the box and the border leaves room for ten whole rows.
    EXPECT_EQ(ScreenRect(List()).Size(), CSize(150, 10 * kRow + 2));
}

TEST_F(ComboBoxTest, HoveringHighlightsAndAClickChooses) {
    MakeCombo(kOwnerDrawn);
    Drop();
    m_harness.MoveMouse(ListItem(3));
    EXPECT_EQ(m_combo.GetCurSel(), 0) << "hovering only highlights";
    EXPECT_TRUE(m_parent.m_codes.empty());
    ASSERT_FALSE(m_parent.m_drawn.empty());
    // A reference into m_drawn, good only until another draw is recorded, since the vector may
    // then move its elements. All checks on it therefore stand before the click.
    const CComboParent::Drawn& hot = m_parent.m_drawn.back();
    EXPECT_EQ(hot.ctlType, static_cast<UINT>(ODT_COMBOBOX));
    EXPECT_EQ(hot.ctlId, kComboId);
    EXPECT_EQ(hot.hwndItem, m_combo.m_hWnd);
    EXPECT_EQ(hot.item, 3u);
    // The mask asks for a selected row that is not the field and ignores other bits, such as the
    // focus.
    EXPECT_EQ(hot.state & (ODS_SELECTED | ODS_COMBOBOXEDIT), static_cast<UINT>(ODS_SELECTED));

    m_harness.Click(ListItem(3));
    // CBN_SELCHANGE comes last, when the list is already closed.
    EXPECT_EQ(m_parent.m_codes, (std::vector<int>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(m_combo.GetCurSel(), 3);
    EXPECT_FALSE(m_combo.GetDroppedState());
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(GetCapture(), nullptr);
    const auto fields = m_parent.FieldDraws();
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.back().item, 3u) << "the field shows the choice";
}

TEST_F(ComboBoxTest, AClickElsewhereClosesTheListUnchangedAndGoesNoFurther) {
    MakeCombo(kOwnerDrawn);
    struct Case {
        const char* where;
        std::function<CPoint()> point;
    };
    // The points are functions so that the box is located at the time of the click. (300, 250)
    // lies inside the parent but clear of the box and its list, which together end at x 120 and y
    // 126.
    const Case cases[] = {
        {"on the parent", [] { return CPoint(300, 250); }},
        {"on the box", [&] { return BoxCentre(); }},
    };
    for (const Case& c : cases) {
        Drop();
        // Highlights another item first, to show that cancelling drops the highlight and keeps
        // selection 0.
        m_harness.MoveMouse(ListItem(2));
        m_harness.Click(c.point());
        m_harness.AdvanceTime(1000);
        EXPECT_EQ(m_parent.m_codes, (std::vector<int>{CBN_SELENDCANCEL, CBN_CLOSEUP})) << c.where;
        EXPECT_EQ(m_combo.GetCurSel(), 0) << c.where;
        EXPECT_FALSE(m_combo.GetDroppedState()) << c.where;
        // Never reset between the rounds, so it covers both.
        EXPECT_EQ(m_parent.m_clicks, 0) << c.where;
    }
}

TEST_F(ComboBoxTest, PressOnTheBoxDragAndReleaseOnAnItemChoosesIt) {
    MakeCombo(kOwnerDrawn);
    // The press alone opens the list. The button stays down through the move, and letting go over
    // an item chooses it, with the same three closing codes as a click.
    m_harness.ButtonDown(BoxCentre());
    EXPECT_TRUE(m_combo.GetDroppedState());
    m_harness.MoveMouse(ListItem(2));
    m_harness.ButtonUp(ListItem(2));
    EXPECT_EQ(m_combo.GetCurSel(), 2);
    EXPECT_FALSE(m_combo.GetDroppedState());
    EXPECT_EQ(m_parent.m_codes,
              (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));

    // Released on the box itself: the list stays down and the next click chooses.
    m_harness.AdvanceTime(1000);
    m_harness.Click(BoxCentre());
    EXPECT_TRUE(m_combo.GetDroppedState());
    m_harness.Click(ListItem(4));
    EXPECT_EQ(m_combo.GetCurSel(), 4);
}

TEST_F(ComboBoxTest, KeysStepTheClosedBoxAndReportEachChange) {
    MakeCombo(kDropDownList);
    m_combo.SetFocus();
    struct Case {
        int start;
        UINT key;
        int expected;
    };
    // Includes the ends: Up from 0 and Down from 4 stay where they are, and Down from no selection
    // (-1) lands on 0.
    const Case cases[] = {
        {0, VK_DOWN, 1}, {0, VK_UP, 0},   {2, VK_UP, 1},    {2, VK_HOME, 0},
        {2, VK_END, 4},  {4, VK_DOWN, 4}, {-1, VK_DOWN, 0}, {1, VK_RIGHT, 2},
    };
    for (const Case& c : cases) {
        m_combo.SetCurSel(c.start);
        m_parent.m_codes.clear();
        m_harness.Key(c.key);
        EXPECT_EQ(m_combo.GetCurSel(), c.expected) << "key " << c.key << " from " << c.start;
        // A key that leaves the selection where it was must send nothing, so the expected list is
        // empty for those cases.
        EXPECT_EQ(m_parent.m_codes, c.expected != c.start ? std::vector<int>{CBN_SELCHANGE} : std::vector<int>{})
            << "key " << c.key << " from " << c.start;
        EXPECT_FALSE(m_combo.GetDroppedState());
    }
    m_combo.SetCurSel(1);
    m_harness.Type("c"); // every item starts with "c": the next one
    EXPECT_EQ(m_combo.GetCurSel(), 2);
    // On the closed box one wheel notch moves the selection by one item: two notches take it from
    // 2 to 4.
    m_harness.Wheel(BoxCentre(), -2 * WHEEL_DELTA);
    EXPECT_EQ(m_combo.GetCurSel(), 4);
    // DLGC_WANTMESSAGE is absent while the box is closed, which leaves Enter and Esc to a dialog.
    EXPECT_EQ(m_combo.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTCHARS));
}

TEST_F(ComboBoxTest, KeysInTheDroppedListHighlightUntilEnterChooses) {
    MakeCombo(kDropDownList);
    m_combo.SetFocus();
    struct Case {
        std::function<void()> open;
        UINT close;
        std::vector<int> codes;
        int expected;
    };
    const Case cases[] = {
        {[&] { m_harness.Key(0x73 /* F4 */); }, VK_RETURN, {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}, 3},
        {[&] {
             // Alt is held around the Down key, which then opens the list instead of stepping the
             // selection.
             m_harness.KeyDown(VK_MENU);
             m_harness.Key(VK_DOWN);
             m_harness.KeyUp(VK_MENU);
         },
         VK_ESCAPE,
         {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP},
         1},
    };
    for (const Case& c : cases) {
        m_combo.SetCurSel(1);
        // Cleared before opening, so CBN_DROPDOWN belongs to the expected codes.
        m_parent.m_codes.clear();
        c.open();
        ASSERT_TRUE(m_combo.GetDroppedState());
        EXPECT_NE(m_combo.SendMessage(WM_GETDLGCODE) & DLGC_WANTMESSAGE, 0) << "Enter and Esc are the list's now";
        // Two steps move the highlight from 1 to 3 while GetCurSel stays at 1. Enter then makes 3
        // the selection, and Esc forgets it and sends no CBN_SELCHANGE.
        m_harness.Key(VK_DOWN);
        m_harness.Key(VK_DOWN);
        EXPECT_EQ(m_combo.GetCurSel(), 1);
        m_harness.Key(c.close);
        EXPECT_FALSE(m_combo.GetDroppedState());
        EXPECT_EQ(m_parent.m_codes, c.codes);
        EXPECT_EQ(m_combo.GetCurSel(), c.expected);
    }
}

TEST_F(ComboBoxTest, TheOwnerDrawsTheFieldAndTheItemsOnItsOwnColours) {
    m_parent.m_refused = {true, false, true, false, false};
    MakeCombo(kOwnerDrawn);
    m_combo.SetCurSel(1);
    m_harness.PumpUntilIdle();
    auto fields = m_parent.FieldDraws();
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.back().item, 1u);
    EXPECT_EQ(fields.back().state, static_cast<UINT>(ODS_COMBOBOXEDIT));
    // The field lies inside the 3-pixel edge and ends where the drop button begins, which is as
    // wide as a scroll bar. Its height is the 18 the parent gave when asked.
    EXPECT_EQ(fields.back().rect, CRect(3, 3, 100 - 3 - kMetricScrollBar, 3 + kField));

    m_combo.SetFocus();
    m_harness.PumpUntilIdle();
    fields = m_parent.FieldDraws();
    // The focus adds both the selected and the focus bit to the field.
    EXPECT_EQ(fields.back().state, static_cast<UINT>(ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS));

    // Emptied here so that only questions asked from now on can satisfy the search below.
    m_parent.m_colourAsks.clear();
    Drop();
    m_harness.PumpUntilIdle();
    EXPECT_NE(std::find(m_parent.m_colourAsks.begin(), m_parent.m_colourAsks.end(), List()),
              m_parent.m_colourAsks.end())
        << "the list asks the box's parent for its colours";
    // Refused items red, the highlighted choice in its own colour, in the dropped list.
    const std::uint32_t refused = m_harness.CanvasPixel(ListItem(2));
    // Drop leaves the pointer on the box, not over a row, so the highlight is still on the
    // selection, item 1. The parent fills whole rows, so the centre pixel is enough.
    const std::uint32_t chosen = m_harness.CanvasPixel(ListItem(1));
    // Saves a picture only on a mismatch, before the expectations report it.
    if (refused != Pixel(kRefused) || chosen != Pixel(kChosen)) m_harness.SaveCanvasPng("ComboBoxTest_owner");
    EXPECT_EQ(refused, Pixel(kRefused));
    EXPECT_EQ(chosen, Pixel(kChosen));
}

TEST_F(ComboBoxTest, TheListDropsAboveTheBoxWhenTheScreenHasNoRoomBelow) {
    m_parent.DestroyWindow();
    MakeParent(CRect(0, 560, 400, 768)); // the headless screen is 768 high
    struct Case {
        int top;
        bool above;
    };
    // The box is 24 high and the list 82. At 20 the box ends at 560 + 20 + 24 = 604 and the list
    // at 686, which fits in 768. At 150 the box ends at 734 and the list would reach 816, so it
    // opens upwards from 710.
    for (const Case& c : {Case{20, false}, Case{150, true}}) {
        MakeCombo(kOwnerDrawn, CPoint(20, c.top));
        m_harness.Click(BoxCentre());
        m_harness.AdvanceTime(1000);
        const CRect box = ScreenRect(m_combo.m_hWnd);
        const CRect list = ScreenRect(List());
        if (c.above) {
            EXPECT_EQ(list.bottom, box.top);
        } else {
            EXPECT_EQ(list.top, box.bottom);
        }
        EXPECT_EQ(list.Height(), 5 * kRow + 2);
        // Destroyed with its list still down, so that the next round can create the box anew in
        // the same object.
        m_combo.DestroyWindow();
    }
}

TEST_F(ComboBoxTest, ALongListScrollsToTheSelectionAndScrollsWithoutChoosing) {
    MakeCombo(kOwnerDrawn, CPoint(20, 20), 30); // ten rows in view
    m_combo.SetCurSel(12);
    Drop();
    EXPECT_EQ(::SendMessage(List(), LB_GETTOPINDEX, 0, 0), 12) << "the selection opens at the top";
    // The wheel turns over the box, yet the open list scrolls, three rows a notch: 12 to 15, then
    // two notches back to 9.
    m_harness.Wheel(BoxCentre(), -WHEEL_DELTA);
    EXPECT_EQ(::SendMessage(List(), LB_GETTOPINDEX, 0, 0), 15);
    m_harness.Wheel(BoxCentre(), 2 * WHEEL_DELTA);
    EXPECT_EQ(::SendMessage(List(), LB_GETTOPINDEX, 0, 0), 9);
    const CRect list = ScreenRect(List());
    // Nine pixels in from the bottom right corner hits the arrow, and one click on it moves the
    // list by one row, from 9 to 10.
    m_harness.Click(CPoint(list.right - 9, list.bottom - 9)); // the list's down arrow
    EXPECT_EQ(::SendMessage(List(), LB_GETTOPINDEX, 0, 0), 10);
    EXPECT_TRUE(m_combo.GetDroppedState());
    EXPECT_EQ(m_combo.GetCurSel(), 12);
    // Wheel and arrow scroll without sending the parent a single code, and selection 12 is kept
    // although the view has moved.
    EXPECT_TRUE(m_parent.m_codes.empty());
}

TEST_F(ComboBoxTest, AnObjectSubclassingTheBoxSeesItsKeysFirst) {
    // As a dialog template makes it: a window without an object.
    HWND made = CreateWindowEx(0, WC_COMBOBOX, "", kDropDownList | WS_CHILD | WS_VISIBLE, 20, 20, 100, 200,
                               m_parent.m_hWnd, kComboId);
    ASSERT_NE(made, nullptr);
    for (const char* text : {"なし", "洋上", "不定"})
        ::SendMessage(made, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    ::SendMessage(made, CB_SETCURSEL, 0, 0);
    CKeyCombo keys;
    // Attaches the object to the window that already exists. From here its keys reach the
    // overrides in CKeyCombo first.
    ASSERT_TRUE(keys.SubclassDlgItem(kComboId, &m_parent));
    keys.SetFocus();
    m_harness.Key(VK_DOWN);
    m_harness.Key(VK_TAB);
    m_harness.Key(VK_ESCAPE);
    EXPECT_EQ(keys.m_keys, (std::vector<UINT>{VK_DOWN, VK_TAB, VK_ESCAPE}));
    // Down has no character, so only Tab and Esc arrive here, after their key messages.
    EXPECT_EQ(keys.m_chars, (std::vector<UINT>{'\t', 0x1B}));
    EXPECT_EQ(keys.GetCurSel(), 1) << "what the object passes on still works";
    CString text;
    keys.GetLBText(1, text);
    EXPECT_EQ(text, "洋上");
    // The object is local to this test, so its window must go before it does. TearDown would
    // destroy the parent, and the child with it, only after the object is gone.
    keys.DestroyWindow();
}

TEST_F(ComboBoxTest, ProgramChangesReportNothingAndASortedBoxFindsByText) {
    // Starts with no items, because the order in which they are added is what the sorting is
    // tested on.
    MakeCombo(kDropDownList | CBS_SORT, CPoint(20, 20), 0);
    for (const char* text : {"b", "A", "c"})
        m_combo.AddString(text);
    CString first;
    m_combo.GetLBText(0, first);
    EXPECT_EQ(first, "A");
    // Both searches ignore case: "C" finds "c" at 2, and "B" selects "b" at 1.
    EXPECT_EQ(m_combo.FindStringExact(-1, "C"), 2);
    EXPECT_EQ(m_combo.SelectString(-1, "B"), 1);
    EXPECT_EQ(m_combo.SetCurSel(2), 2);
    // An index past the end is refused and leaves the selection at 2.
    EXPECT_EQ(m_combo.SetCurSel(7), CB_ERR);
    EXPECT_EQ(m_combo.GetCurSel(), 2);
    m_combo.ShowDropDown(TRUE);
    m_combo.ShowDropDown(FALSE);
    // The codes come from ShowDropDown alone: adding, selecting and SetCurSel sent none. Closing
    // from the program counts as cancelling.
    EXPECT_EQ(m_parent.m_codes, (std::vector<int>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    m_combo.ResetContent();
    EXPECT_EQ(m_combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(m_combo.GetCount(), 0);
}

TEST_F(ComboBoxTest, ClosingTheWindowsWhileTheListIsDownLeavesNothingBehind) {
    MakeCombo(kOwnerDrawn);
    Drop();
    // Kept in a variable because List() looks for the parent's handle, which is no use once the
    // parent is destroyed.
    const HWND list = List();
    ASSERT_TRUE(IsWindow(list));
    m_parent.DestroyWindow();
    EXPECT_FALSE(IsWindow(list));
    EXPECT_FALSE(IsWindow(m_combo.m_hWnd));
    EXPECT_EQ(GetCapture(), nullptr);

    // A parent that ends everything when the choice is reported.
    MakeParent(CRect(0, 0, 400, 300));
    MakeCombo(kOwnerDrawn);
    // CBN_SELENDOK is the first of the three codes for a choice, so parent, box and list vanish
    // while the box still has its closing to finish. The window objects themselves live on in the
    // fixture.
    m_parent.m_onCode = [&](int code) {
        if (code == CBN_SELENDOK) m_parent.DestroyWindow();
    };
    Drop();
    m_harness.Click(ListItem(2));
    EXPECT_FALSE(IsWindow(m_combo.m_hWnd));
}

TEST_F(ComboBoxTest, LosingTheFocusOrTheBoxClosesTheList) {
    struct Case {
        const char* what;
        std::function<void()> action;
    };
    const Case cases[] = {
        {"focus elsewhere", [&] { m_parent.SetFocus(); }},
        {"box hidden", [&] { m_combo.ShowWindow(SW_HIDE); }},
        {"box disabled", [&] { m_combo.EnableWindow(FALSE); }},
    };
    for (const Case& c : cases) {
        // A new box for each round, since the previous action may have left the old one hidden or
        // disabled.
        MakeCombo(kDropDownList);
        Drop();
        c.action();
        m_harness.PumpUntilIdle();
        EXPECT_FALSE(m_combo.GetDroppedState()) << c.what;
        EXPECT_FALSE(ListShown()) << c.what;
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
        // Guards the begin() + 2 below. Only the first two codes are compared, because losing the
        // focus can add further ones.
        ASSERT_GE(m_parent.m_codes.size(), 2u) << c.what;
        EXPECT_EQ(std::vector<int>(m_parent.m_codes.begin(), m_parent.m_codes.begin() + 2),
                  (std::vector<int>{CBN_SELENDCANCEL, CBN_CLOSEUP}))
            << c.what;
        m_combo.DestroyWindow();
    }
}

// ---------------------------------------------------------------------------------------------
// In a dialog: the template makes the controls, and the dialog manager must leave the lists their keys.

constexpr UINT kListsDialogId = 9312;
constexpr UINT kPortCombo = 1361;
constexpr UINT kNameList = 1292;
inline constexpr DialogItem kListsItems[] = {
    {kPortCombo,
     WC_COMBOBOX,
     nullptr,
     static_cast<DWORD>(CBS_DROPDOWNLIST) | WS_VSCROLL | WS_TABSTOP,
     0,
     {7, 15, 90, 150}},
    {kNameList,
     WC_LISTBOX,
     nullptr,
     static_cast<DWORD>(LBS_NOTIFY) | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
     0,
     {107, 15, 90, 60}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {209, 9, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {209, 26, 50, 14}},
};
inline constexpr DialogTemplate kListsDialog{kListsDialogId,
                                             {0, 0, 269, 93},
                                             "ＭＳ ゴシック",
                                             9,
                                             "ﾀﾞｲｱﾛｸﾞ",
                                             WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                             0,
                                             kListsItems};

// Here the controls are made by the template and reached by their ids through messages, so the
// keys take the way they take in a real dialog: past the dialog first, then to the control.
class ListsInADialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDialogTemplate(kListsDialog);
        ASSERT_TRUE(m_main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                    nullptr));
        m_harness.App().m_pMainWnd = &m_main;
        // Set before Create so that it is there when the dialog initialises. Both lists get the
        // same four texts, but only the combo box gets a selection. The list box starts with none.
        m_dialog.m_onInit = [](CDialog* self) {
            for (const char* text : {"トラック", "ラバウル", "横須賀", "洋上"}) {
                self->SendDlgItemMessage(kPortCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
                self->SendDlgItemMessage(kNameList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
            }
            self->SendDlgItemMessage(kPortCombo, CB_SETCURSEL, 0, 0);
        };
        ASSERT_TRUE(m_dialog.Create(kListsDialogId, &m_main));
        m_dialog.ShowWindow(SW_SHOW);
        m_harness.PumpUntilIdle();
        // Forgets what was recorded while the dialog opened, so the counts in the tests start from
        // zero.
        m_dialog.Clear();
    }
    void TearDown() override {
        if (IsWindow(m_dialog.m_hWnd)) m_dialog.DestroyWindow();
        // Cleared before m_main is destroyed, so the application does not keep pointing at a
        // window that is gone.
        m_harness.App().m_pMainWnd = nullptr;
        m_main.DestroyWindow();
    }
    CWnd* Combo() { return m_dialog.GetDlgItem(kPortCombo); }
    CWnd* List() { return m_dialog.GetDlgItem(kNameList); }
    int ComboSel() { return static_cast<int>(Combo()->SendMessage(CB_GETCURSEL)); }
    bool Dropped() { return Combo()->SendMessage(CB_GETDROPPEDSTATE) != 0; }
    int ListSel() { return static_cast<int>(List()->SendMessage(LB_GETCURSEL)); }

    CHeadlessHarness m_harness;
    CWnd m_main;
    dlgtest::CRecordingDialog m_dialog{kListsDialogId};
};

TEST_F(ListsInADialogTest, EnterAndEscCloseTheDroppedListBeforeTheyCloseTheDialog) {
    Combo()->SetFocus();
    CRect box;
    Combo()->GetWindowRect(&box);
    CRect dropped;
    Combo()->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_LT(box.Height(), dropped.Height()) << "the template's height is the dropped height";

    m_harness.Key(0x73 /* F4 */);
    m_harness.Key(VK_DOWN);
    m_harness.Key(VK_RETURN);
    EXPECT_EQ(ComboSel(), 1);
    // Enter chose the item and went no further. Had the dialog received it, the default button
    // would have counted an OK.
    EXPECT_EQ(m_dialog.m_okCalls, 0);
    EXPECT_TRUE(m_dialog.IsWindowVisible());
    EXPECT_NE(std::find(m_dialog.m_commands.begin(), m_dialog.m_commands.end(),
                        std::make_pair(static_cast<int>(kPortCombo), static_cast<int>(CBN_SELCHANGE))),
              m_dialog.m_commands.end());

    m_harness.Key(0x73 /* F4 */);
    m_harness.Key(VK_ESCAPE);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(m_dialog.m_cancelCalls, 0);

    // The selection moves from 1 to 2, which also shows that Esc left the earlier choice alone.
    m_harness.Key(VK_DOWN); // closed: the box steps, the dialog leaves the arrows alone
    EXPECT_EQ(ComboSel(), 2);
    m_harness.Key(VK_RETURN);
    EXPECT_EQ(m_dialog.m_okCalls, 1) << "closed, Enter is the dialog's again";
}

TEST_F(ListsInADialogTest, TheListBoxKeepsItsArrowsAndCharacters) {
    List()->SetFocus();
    m_harness.Key(VK_DOWN);
    // With nothing selected the first Down goes to item 0 and the second to item 1.
    m_harness.Key(VK_DOWN);
    EXPECT_EQ(ListSel(), 1);
    m_harness.Type("ﾗ"); // half-width katakana is one byte, but "ラバウル" starts with a full-width one
    EXPECT_EQ(ListSel(), 1);
    m_harness.Type("洋");
    EXPECT_EQ(ListSel(), 3) << "a double-byte character finds the item starting with it";
    // Two arrow steps and the jump to item 3 make three reports. The half-width character found
    // nothing and so added none.
    EXPECT_EQ(std::count(m_dialog.m_commands.begin(), m_dialog.m_commands.end(),
                         std::make_pair(static_cast<int>(kNameList), static_cast<int>(LBN_SELCHANGE))),
              3);
}

} // namespace
