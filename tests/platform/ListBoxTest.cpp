// The list box control: strings and item values, sorting, searching, owner-drawn items of fixed and
// variable height, the nearest item to a point, scrolling by wheel and scroll bar, keys and the
// owner's say over them, the mouse, notifications, multi-column lists and painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/HeadlessHarness.h"
#include "platform/ListBox.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"
#include "tests/support/Printers.h"

namespace {

// Used both to create the list and to filter WM_COMMAND in CListParent. The two must agree, or the
// parent passes the list's notifications on to CWnd and m_codes stays empty.
constexpr UINT kListId = 1292;
constexpr int kRow = 16; // the item height the parent measures unless told otherwise
constexpr COLORREF kItemFace = RGB(0, 64, 0);
constexpr COLORREF kSelectedFace = RGB(255, 0, 0);

// A COLORREF holds red in its low byte, while ClientPixel is compared as 0xRRGGBB, so the outer
// bytes change places: RGB(255, 0, 0) is 0x0000FF as a COLORREF and 0xFF0000 here.
std::uint32_t Pixel(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           static_cast<std::uint32_t>(GetBValue(c));
}

// Answers what the list asks (measures, keys, colours) and writes down what it is told.
class CListParent : public CWnd {
public:
    // A copy of the fields, because the DRAWITEMSTRUCT behind lParam belongs to the sender and can
    // only be relied on while the message is handled.
    struct Drawn {
        UINT item;
        UINT action;
        UINT state;
        CRect rect;
    };
    // Codes for kListId in order of arrival, focus codes included. Tests that want the effect of
    // one action clear it just before that action.
    std::vector<int> m_codes;
    std::vector<Drawn> m_drawn;
    std::vector<UINT> m_measured;
    // Replace it before MakeList: a fixed-height list asks once while it is being created, a
    // variable one asks as items are added.
    std::function<UINT(UINT)> m_height = [](UINT) { return static_cast<UINT>(kRow); };
    // What the owner says to a key: -2 means it dealt with the key itself, -1 leaves the key to
    // the list, and zero or more names the item to go to. m_charAnswer follows the same scheme for
    // characters.
    LRESULT m_vkeyAnswer = -1;
    bool m_leaveKeysToTheSystem = false; // as a parent without a handler
    LRESULT m_charAnswer = -1;
    std::vector<std::pair<int, int>> m_vkeys; // key, caret
    std::vector<std::pair<int, int>> m_chars; // character, caret
    HBRUSH m_brush = nullptr;
    COLORREF m_textColour = RGB(0, 0, 0);
    // Runs inside the list's own notification, so a handler can change or even destroy the list
    // while the list is still in the middle of reporting.
    std::function<void(int)> m_onCode;

    int Count(int code) const { return static_cast<int>(std::count(m_codes.begin(), m_codes.end(), code)); }
    // Keeps the order of the two selection codes but drops the rest. A first click also brings
    // LBN_SETFOCUS, which would otherwise spoil a comparison of the whole log.
    std::vector<int> Selections() const {
        std::vector<int> out;
        for (int c : m_codes) {
            if (c == LBN_SELCHANGE || c == LBN_DBLCLK) out.push_back(c);
        }
        return out;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) != static_cast<int>(kListId)) break;
            // The code travels in an unsigned 16-bit half of wParam. Going through short restores
            // the sign, so that a code such as LBN_ERRSPACE (-2) does not turn up as 65534.
            m_codes.push_back(static_cast<short>(HIWORD(wParam)));
            // Called after the code is stored, so the record is complete even when the handler
            // destroys the list.
            if (m_onCode) m_onCode(static_cast<short>(HIWORD(wParam)));
            return 0;
        case WM_MEASUREITEM: {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            m_measured.push_back(measure->itemID);
            measure->itemHeight = m_height(measure->itemID);
            return TRUE;
        }
        case WM_DRAWITEM: {
            auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            m_drawn.push_back({draw->itemID, draw->itemAction, draw->itemState, draw->rcItem});
            // The game's way: a full draw includes the focus rectangle, a focus action only toggles it.
            if (draw->itemAction != ODA_FOCUS) {
                draw->hDC->FillSolidRect(draw->rcItem, (draw->itemState & ODS_SELECTED) ? kSelectedFace : kItemFace);
            }
            // DrawFocusRect inverts pixels, so a second call on the same rectangle removes the
            // first. That is why ODA_FOCUS draws it whether the focus comes or goes, while the
            // other actions have just painted the face afresh and draw it only when ODS_FOCUS is
            // set.
            if (draw->itemAction == ODA_FOCUS || (draw->itemState & ODS_FOCUS)) draw->hDC->DrawFocusRect(draw->rcItem);
            return TRUE;
        }
        case WM_VKEYTOITEM:
            // The low word is the key and the high word the caret index at the time of asking. The
            // cast through short lets a caret of -1 arrive as -1.
            m_vkeys.emplace_back(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            // Breaking out hands the message to CWnd::WindowProc, whose default answer the list
            // then has to interpret.
            if (m_leaveKeysToTheSystem) break;
            return m_vkeyAnswer;
        case WM_CHARTOITEM:
            m_chars.emplace_back(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            return m_charAnswer;
        case WM_CTLCOLORLISTBOX:
            // In this platform wParam carries a CDC pointer and not a raw device handle. The
            // colour set here stays in that DC for the list to draw its text with; the brush
            // returned next is for the background.
            reinterpret_cast<CDC*>(wParam)->SetTextColor(m_textColour);
            return reinterpret_cast<LRESULT>(m_brush);
        default:
            break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// LBS_NOTIFY is what lets LBN_SELCHANGE and LBN_DBLCLK through, and LBS_HASSTRINGS makes the list
// keep texts although the owner draws them. LBS_NOINTEGRALHEIGHT keeps the window at the size
// asked for.
constexpr DWORD kOwnerDrawn = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY;

// A test sets the parent's answers, calls MakeList, fills the list and then drives it either by
// its methods or by harness input. It checks the list's state and what the parent wrote down.
// Painting is deferred, so tests that look at draws or pixels first call PumpUntilIdle.
class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                      nullptr, nullptr));
    }
    void TearDown() override {
        // Tests may have destroyed the list already, in a loop or from a notification, hence the
        // check. The child goes before the parent that owns its window.
        if (IsWindow(m_list.m_hWnd)) m_list.DestroyWindow();
        m_parent.DestroyWindow();
    }

    // 100 x 80 pixels: five rows of kRow.
    void MakeList(DWORD style, CRect rect = CRect(10, 10, 110, 90)) {
        ASSERT_TRUE(m_list.Create(style | WS_CHILD | WS_VISIBLE, rect, &m_parent, kListId));
    }
    // Numbering restarts at "item 0" on each call, so a second Fill repeats texts. The tests that
    // call it twice look at counts and positions and not at the strings.
    void Fill(int count) {
        for (int i = 0; i < count; ++i)
            m_list.AddString(("item " + std::to_string(i)).c_str());
    }
    // In client coordinates and after scrolling, so the item has to be in view for a click there
    // to reach it. With 16-pixel rows and the top at 0, item 3 covers y 48 to 64 and its centre is
    // (50, 56).
    CPoint ItemCentre(int index) const {
        CRect rect;
        m_list.GetItemRect(index, &rect);
        return rect.CenterPoint();
    }
    CRect ScreenRect(const CWnd& wnd) const {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }
    CRect ClientRect(const CWnd& wnd) const {
        CRect rect;
        wnd.GetClientRect(&rect);
        return rect;
    }
    // SIF_ALL asks for range, page and position together, so one call serves tests that look at
    // different fields.
    SCROLLINFO ScrollInfo(int bar) const {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        m_list.GetScrollInfo(bar, &info);
        return info;
    }
    std::vector<CString> Texts() const {
        std::vector<CString> out;
        for (int i = 0; i < m_list.GetCount(); ++i) {
            CString text;
            m_list.GetText(i, text);
            out.push_back(text);
        }
        return out;
    }

    // Declared first, so it is built before the windows and destroyed after them. Moving it below
    // them would reverse that.
    CHeadlessHarness m_harness;
    CListParent m_parent;
    CListBox m_list;
};

// The order becomes 東京, 名古屋, 大阪, 札幌 with the values 100 to 103. Deleting index 1 takes the value
// 101 away with its text, so index 1 then holds 102 and index 2 holds 103.
TEST_F(ListBoxTest, StringsAndValuesStayWithTheirItemsThroughInsertAndDelete) {
    MakeList(LBS_NOTIFY);
    EXPECT_EQ(m_list.AddString("東京"), 0);
    EXPECT_EQ(m_list.AddString("大阪"), 1);
    EXPECT_EQ(m_list.InsertString(1, "名古屋"), 1);
    // An index of -1 appends, whatever the count. Any other index must lie within the list: 9 is
    // refused below, with four items present.
    EXPECT_EQ(m_list.InsertString(-1, "札幌"), 3);
    EXPECT_EQ(m_list.InsertString(9, "x"), LB_ERR);
    for (int i = 0; i < 4; ++i)
        m_list.SetItemData(i, static_cast<DWORD_PTR>(100 + i));
    EXPECT_EQ(m_list.GetTextLen(0), 4); // CP932 bytes
    EXPECT_EQ(m_list.GetText(7, nullptr), LB_ERR);
    // The error is -1 converted to an unsigned value, all bits set. An item that really stores
    // that value could not be told apart from a missing one.
    EXPECT_EQ(m_list.GetItemData(7), static_cast<DWORD_PTR>(LB_ERR));

    m_list.SetCurSel(2); // 大阪
    // The return value is the number of items left and not the index of the deleted one.
    EXPECT_EQ(m_list.DeleteString(1), 3);
    EXPECT_EQ(Texts(), (std::vector<CString>{"東京", "大阪", "札幌"}));
    EXPECT_EQ(m_list.GetItemData(1), 102u);
    EXPECT_EQ(m_list.GetItemData(2), 103u);
    EXPECT_EQ(m_list.GetCurSel(), 1) << "the selection follows its item";
    EXPECT_EQ(m_list.DeleteString(1), 2);
    EXPECT_EQ(m_list.GetCurSel(), -1) << "deleting the selected item leaves none";

    m_list.ResetContent();
    EXPECT_EQ(m_list.GetCount(), 0);
    EXPECT_EQ(m_list.GetTopIndex(), 0);
    // Adding, selecting, deleting and resetting by program all happened with LBS_NOTIFY set, yet
    // the parent must have heard nothing.
    EXPECT_TRUE(m_parent.m_codes.empty());
}

// Without LBS_HASSTRINGS the pointer passed as text is itself the item's value. The numbers used
// here are no valid addresses, so a list that tried to read them as strings would crash.
TEST_F(ListBoxTest, AnOwnerDrawnListWithoutStringsKeepsOnlyItsValues) {
    MakeList(LBS_OWNERDRAWFIXED);
    const char* value = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(0x1234));
    m_list.AddString(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(0x99)));
    EXPECT_EQ(m_list.AddString(value), 1);
    EXPECT_EQ(m_list.GetItemData(1), 0x1234u);
    // There is no text to measure, so the length is that of the stored value: 8 on a 64-bit build,
    // 4 on a 32-bit one.
    EXPECT_EQ(m_list.GetTextLen(1), static_cast<int>(sizeof(std::uintptr_t)));
    EXPECT_EQ(m_list.FindStringExact(-1, value), 1) << "a list without strings searches by value";
}

TEST_F(ListBoxTest, SortedListsOrderBytesWithAsciiLettersFolded) {
    // "ア" is 83 41 and "ヂ" is 83 61: a folded second byte would make them equal.
    struct Case {
        std::vector<const char*> added;
        std::vector<CString> expected;
    };
    // In the first case "A" precedes "a2" because it is its beginning once case is folded, and "Z"
    // follows "b" for the same folding. 東京 starts with byte 93 and the half-width ｱ is B1, so both
    // come after the ASCII letters, in that order.
    const Case cases[] = {
        {{"b", "A", "a2", "Z", "ｱ", "東京"}, {"A", "a2", "b", "Z", "東京", "ｱ"}},
        {{"ヂ", "ア"}, {"ア", "ヂ"}},
        {{"same", "SAME", "Same"}, {"same", "SAME", "Same"}}, // equal ones keep their order of arrival
    };
    for (const Case& c : cases) {
        MakeList(LBS_SORT);
        for (const char* text : c.added)
            m_list.AddString(text);
        EXPECT_EQ(Texts(), c.expected);
        // The next pass creates a window on the same m_list object, which needs the old one gone.
        m_list.DestroyWindow();
    }
    MakeList(LBS_SORT);
    m_list.AddString("b");
    EXPECT_EQ(m_list.InsertString(0, "z"), 0) << "inserting places where asked, sorted or not";
    EXPECT_EQ(m_list.FindStringExact(-1, "ア"), LB_ERR);
}

// The start index itself is looked at last. From 1, "AP" skips Banana and finds 3; from 3 it wraps
// to 0. The exact search for "apple" from 0 passes "apple pie" and comes back to 0. A start of 9,
// past the end, still finds Banana at 2.
TEST_F(ListBoxTest, SearchesStartAfterTheGivenItemAndWrapRound) {
    MakeList(LBS_NOTIFY);
    for (const char* text : {"Apple", "apricot", "Banana", "apple pie"})
        m_list.AddString(text);
    struct Case {
        int start;
        const char* text;
        bool exact;
        int expected;
    };
    const Case cases[] = {
        {-1, "ap", false, 0},   {0, "ap", false, 1},   {1, "AP", false, 3},
        {3, "ap", false, 0},    {9, "ban", false, 2},  {-1, "x", false, LB_ERR},
        {-1, "APPLE", true, 0}, {0, "apple", true, 0}, {-1, "app", true, LB_ERR},
    };
    for (const Case& c : cases) {
        const int found = c.exact ? m_list.FindStringExact(c.start, c.text) : m_list.FindString(c.start, c.text);
        EXPECT_EQ(found, c.expected) << c.text << " after " << c.start;
    }
    // SelectString matches beginnings, as FindString does, so from 0 it meets "apple pie" at 3
    // before it would wrap round to "Apple" at 0.
    EXPECT_EQ(m_list.SelectString(0, "APPLE"), 3);
    EXPECT_EQ(m_list.GetCurSel(), 3);
    EXPECT_TRUE(m_parent.m_codes.empty()) << "selecting by program reports nothing";
}

TEST_F(ListBoxTest, VariableRowsAreMeasuredOneByOneAndRectsFollowAChangedHeight) {
    // The game's ship rows: one line (h + 2) or two (2h + 2).
    const std::vector<bool> twoLines = {false, true, false, true, false};
    // Captures the local vector by reference, so nothing may be measured after the test body ends.
    // The id is used as an index, which holds as long as no more than five items are added.
    m_parent.m_height = [&](UINT id) { return static_cast<UINT>(twoLines[id] ? 2 * 12 + 2 : 12 + 2); };
    MakeList(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, CRect(10, 10, 110, 110));
    Fill(5);
    // Items are measured as they are appended, each under its own index, without waiting for a
    // paint.
    EXPECT_EQ(m_parent.m_measured, (std::vector<UINT>{0, 1, 2, 3, 4}));

    auto tops = [&] {
        std::vector<int> out;
        for (int i = 0; i < m_list.GetCount(); ++i) {
            CRect rect;
            m_list.GetItemRect(i, &rect);
            out.push_back(rect.top);
        }
        return out;
    };
    // Each top is the sum of the heights before it: 14, then 14 + 26 = 40, then 54, then 54 + 26 =
    // 80.
    EXPECT_EQ(tops(), (std::vector<int>{0, 14, 40, 54, 80}));
    EXPECT_EQ(m_list.GetItemHeight(3), 26);

    EXPECT_EQ(m_list.SetItemHeight(1, 14), LB_OKAY);
    // Item 1 shrinks from 26 to 14, so the items after it move up by 12 while items 0 and 1 keep
    // their tops.
    EXPECT_EQ(tops(), (std::vector<int>{0, 14, 28, 42, 68}));
    // A list box item can be at most 255 pixels high, so 300 is refused; the next line is refused
    // for its index, as there are only five items.
    EXPECT_EQ(m_list.SetItemHeight(1, 300), LB_ERR);
    EXPECT_EQ(m_list.SetItemHeight(9, 14), LB_ERR);
    EXPECT_EQ(m_parent.m_measured.size(), 5u) << "a set height is not measured again";
}

TEST_F(ListBoxTest, ItemFromPointGivesTheNearestItemAndWhetherThePointIsOutside) {
    m_parent.m_height = [](UINT id) { return static_cast<UINT>(id % 2 ? 26 : 14); };
    MakeList(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, CRect(10, 10, 110, 110));
    BOOL outside = FALSE;
    // LB_ERR cut down to its low word. A caller that ignores the outside flag would take it for
    // item 65535.
    EXPECT_EQ(m_list.ItemFromPoint(CPoint(5, 5), outside), 0xFFFFu) << "an empty list has no item";
    EXPECT_TRUE(outside);

    Fill(5); // rows 0-13, 14-39, 40-53, 54-79, 80-93 of a 100-pixel client area
    struct Case {
        CPoint pt;
        UINT item;
        BOOL outside;
    };
    const Case cases[] = {
        {{5, 0}, 0, FALSE},   {{5, 13}, 0, FALSE}, {{5, 14}, 1, FALSE},
        {{99, 93}, 4, FALSE}, {{5, 94}, 4, TRUE}, // below the last item, inside the client area
        {{-3, 20}, 1, TRUE},                      // left of the list
        {{5, -4}, 0, TRUE},   {{5, 150}, 4, TRUE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_list.ItemFromPoint(c.pt, outside), c.item) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(outside, c.outside) << c.pt.x << "," << c.pt.y;
    }
    Fill(3); // 160 pixels of rows now: the list scrolls
    // The rows from item 3 on take 106 of the 160 pixels, more than the 100 in view, so 3 is not
    // pulled back. Item 3 then covers y 0 to 25 and item 4 covers 26 to 39, which is where 30
    // falls.
    m_list.SetTopIndex(3);
    EXPECT_EQ(m_list.GetTopIndex(), 3);
    EXPECT_EQ(m_list.ItemFromPoint(CPoint(5, 30), outside), 4u) << "points count from the top item";
}

TEST_F(ListBoxTest, AFixedListIsMeasuredOnceWhenCreated) {
    m_parent.m_height = [](UINT) { return 18u; };
    MakeList(kOwnerDrawn);
    Fill(4);
    // The single question, for item 0, came during creation when the list was still empty. The
    // four items added later cause no more.
    EXPECT_EQ(m_parent.m_measured, (std::vector<UINT>{0}));
    EXPECT_EQ(m_list.GetItemHeight(3), 18);
    // For a fixed-height list the index does not single out an item. Item 3 moves too, to 3 * 20 =
    // 60.
    m_list.SetItemHeight(0, 20);
    CRect rect;
    m_list.GetItemRect(3, &rect);
    EXPECT_EQ(rect, CRect(0, 60, 100, 80)) << "one height for every item";
}

// With 16-pixel rows, 100 pixels hold six whole rows, so the client shrinks to 96. The bordered
// case starts from 98 inside its one-pixel border and also ends at 96.
TEST_F(ListBoxTest, TheListKeepsWholeRowsUnlessToldNotTo) {
    struct Case {
        DWORD style;
        int height;
        int expectedClient;
    };
    const Case cases[] = {
        {0, 100, 96},
        {LBS_NOINTEGRALHEIGHT, 100, 100},
        {0, 96, 96},
        {WS_BORDER, 100, 96}, // the border stays; the rows inside it are whole
    };
    for (const Case& c : cases) {
        MakeList(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | c.style, CRect(10, 10, 110, 10 + c.height));
        EXPECT_EQ(ClientRect(m_list).Height(), c.expectedClient) << "style " << c.style << ", height " << c.height;
        m_list.DestroyWindow();
    }
}

TEST_F(ListBoxTest, TheTopIndexMovesWithTheWheelAndTheScrollBar) {
    MakeList(kOwnerDrawn | WS_VSCROLL);
    Fill(20);
    SCROLLINFO info = ScrollInfo(SB_VERT);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 19);
    EXPECT_EQ(info.nPage, 5u);

    // 30 is no item at all and fails. 18 is an item, but with five rows in view the top cannot
    // pass 20 - 5 = 15, so it succeeds and is held back to 15.
    EXPECT_EQ(m_list.SetTopIndex(30), LB_ERR);
    m_list.SetTopIndex(18);
    EXPECT_EQ(m_list.GetTopIndex(), 15) << "no further than the last item at the bottom";
    m_list.SetTopIndex(0);

    // The wheel turns whatever has the focus; three rows a notch, remainders kept.
    m_list.SetFocus();
    const CPoint over = m_harness.ToScreen(&m_list, CPoint(50, 40));
    struct Step {
        int delta;
        int top;
    };
    // A notch is 120. The first -60 moves nothing but is remembered, and the second completes the
    // notch and takes the top from 6 to 9. The last step asks for thirty rows and stops at 15.
    for (const Step& s : {Step{-120, 3}, Step{-240, 9}, Step{120, 6}, Step{-60, 6}, Step{-60, 9}, Step{-1200, 15}}) {
        m_harness.Wheel(over, s.delta);
        EXPECT_EQ(m_list.GetTopIndex(), s.top) << "after " << s.delta;
        EXPECT_EQ(ScrollInfo(SB_VERT).nPos, s.top);
    }

    m_list.SetTopIndex(0);
    const CRect window = ScreenRect(m_list);
    m_harness.Click(CPoint(window.right - 8, window.bottom - 8)); // the down arrow
    EXPECT_EQ(m_list.GetTopIndex(), 1);
    // The arrow fills the lowest 16 pixels of the bar, so 20 up is just above it. A click in the
    // shaft moves by a page of five rows, from 1 to 6.
    m_harness.Click(CPoint(window.right - 8, window.bottom - 20)); // the shaft below the thumb
    EXPECT_EQ(m_list.GetTopIndex(), 6);
    m_harness.Click(CPoint(window.right - 8, window.top + 8)); // the up arrow
    EXPECT_EQ(m_list.GetTopIndex(), 5);
    EXPECT_TRUE(m_parent.Selections().empty()) << "scrolling selects nothing";
}

TEST_F(ListBoxTest, TheScrollBarComesAndGoesWithTheItemsUnlessKept) {
    struct Case {
        DWORD style;
        bool barWithFewItems;
    };
    // Five rows fit. With 3 items the bar is hidden although WS_VSCROLL was asked for, with 10 it
    // shows, and at exactly 5 it goes again. LBS_DISABLENOSCROLL keeps it throughout.
    for (const Case& c : {Case{0, false}, Case{LBS_DISABLENOSCROLL, true}}) {
        MakeList(kOwnerDrawn | WS_VSCROLL | c.style);
        Fill(3);
        EXPECT_EQ((m_list.GetStyle() & WS_VSCROLL) != 0, c.barWithFewItems);
        Fill(7);
        EXPECT_NE(m_list.GetStyle() & WS_VSCROLL, 0u);
        // The bar takes its room from the client area, so the rows get narrower when it appears.
        EXPECT_EQ(ClientRect(m_list).Width(), 100 - kMetricScrollBar);
        while (m_list.GetCount() > 5)
            m_list.DeleteString(0);
        EXPECT_EQ((m_list.GetStyle() & WS_VSCROLL) != 0, c.barWithFewItems);
        m_list.DestroyWindow();
    }
    MakeList(kOwnerDrawn);
    Fill(20);
    EXPECT_EQ(m_list.GetStyle() & WS_VSCROLL, 0u) << "a list made without a bar never gets one";
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndReportOnlyChanges) {
    MakeList(kOwnerDrawn | WS_VSCROLL); // five rows in view
    Fill(20);
    m_list.SetFocus();
    struct Case {
        int start;
        UINT key;
        int expected;
        int expectedTop;
    };
    // Selecting the start item may scroll first: 7 brings the top to 3, so page up from there
    // lands on 3, the top of that page. Page down from 4, already at the bottom, goes four rows on
    // to 8, with the top at 4.
    const Case cases[] = {
        {-1, VK_DOWN, 0, 0}, // nothing selected: the item with the focus rectangle
        {0, VK_DOWN, 1, 0},   {0, VK_UP, 0, 0},   {3, VK_LEFT, 2, 0},
        {3, VK_RIGHT, 4, 0},  {2, VK_NEXT, 4, 0}, // first to the bottom of the page
        {4, VK_NEXT, 8, 4},                       // then a page further
        {7, VK_PRIOR, 3, 3},  {5, VK_HOME, 0, 0}, {5, VK_END, 19, 15},
        {19, VK_END, 19, 15}, {4, VK_DOWN, 5, 1},
    };
    for (const Case& c : cases) {
        m_list.SetTopIndex(0);
        m_list.SetCurSel(c.start);
        // With no selection, Down takes the caret item itself and not the one after it, so the
        // caret needs a known place.
        if (c.start < 0) m_list.SetCaretIndex(0);
        // Cleared after the preparation, so that the count below belongs to the key alone. Up at
        // item 0 and End at item 19 must leave it at zero.
        m_parent.m_codes.clear();
        m_harness.Key(c.key);
        EXPECT_EQ(m_list.GetCurSel(), c.expected) << "key " << c.key << " from " << c.start;
        EXPECT_EQ(m_list.GetTopIndex(), c.expectedTop) << "key " << c.key << " from " << c.start;
        EXPECT_EQ(m_parent.Count(LBN_SELCHANGE), c.expected != c.start ? 1 : 0) << "key " << c.key;
    }
    // The list asks a dialog for arrows and characters only, which leaves Tab and Enter to the
    // dialog's own navigation.
    EXPECT_EQ(m_list.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTCHARS));
}

TEST_F(ListBoxTest, TheOwnerMayTakeKeysLeaveThemOrNameTheItem) {
    MakeList(kOwnerDrawn | LBS_WANTKEYBOARDINPUT);
    Fill(20);
    m_list.SetFocus();
    struct Case {
        LRESULT answer;
        int expected;
    };
    // Down from 3 under the three answers: -2 leaves 3, -1 lets the list go to 4, and 10 jumps
    // there in place of the key's own move. Staying on 3 must not be reported.
    for (const Case& c : {Case{-2, 3}, Case{-1, 4}, Case{10, 10}}) {
        m_list.SetCurSel(3);
        m_parent.m_vkeyAnswer = c.answer;
        m_parent.m_vkeys.clear();
        m_parent.m_codes.clear();
        m_harness.Key(VK_DOWN);
        // The caret is still 3 in the question, so the owner is asked before the key has any
        // effect.
        EXPECT_EQ(m_parent.m_vkeys, (std::vector<std::pair<int, int>>{{VK_DOWN, 3}})) << "answer " << c.answer;
        EXPECT_EQ(m_list.GetCurSel(), c.expected) << "answer " << c.answer;
        EXPECT_EQ(m_parent.Count(LBN_SELCHANGE), c.expected != 3 ? 1 : 0) << "answer " << c.answer;
    }
}

// The default answer must count as "leave it to the list". If it came back as a plain 0 it would
// name item 0, and Down from 3 would go there and not to 4.
TEST_F(ListBoxTest, AnOwnerWithoutAKeyHandlerLeavesTheKeyToTheList) {
    MakeList(kOwnerDrawn | LBS_WANTKEYBOARDINPUT);
    Fill(20);
    m_list.SetFocus();
    m_list.SetCurSel(3);
    m_parent.m_leaveKeysToTheSystem = true;
    m_harness.Key(VK_DOWN);
    EXPECT_EQ(m_list.GetCurSel(), 4);
    m_harness.Key(VK_END);
    EXPECT_EQ(m_list.GetCurSel(), 19);
}

TEST_F(ListBoxTest, CharactersJumpToItemsOrGoToTheOwnerOfAListWithoutStrings) {
    MakeList(LBS_NOTIFY);
    for (const char* text : {"Apple", "banana", "Berry", "cherry", "blue"})
        m_list.AddString(text);
    m_list.SetFocus();
    // The search begins after the current selection and ignores case: banana, then Berry, then
    // past cherry to blue, then round to banana again.
    for (int expected : {1, 2, 4, 1}) {
        m_harness.Type("b");
        EXPECT_EQ(m_list.GetCurSel(), expected);
    }
    m_harness.Type("x");
    EXPECT_EQ(m_list.GetCurSel(), 1) << "no item starts with it";
    m_list.DestroyWindow();

    MakeList(LBS_OWNERDRAWFIXED | LBS_WANTKEYBOARDINPUT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    for (int i = 0; i < 10; ++i)
        m_list.AddString(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(i + 1)));
    m_list.SetFocus();
    m_list.SetCurSel(2);
    // A list without strings has nothing to compare a character with, so the owner decides. -2
    // leaves the selection at 2, and the 7 used further down selects that item.
    m_parent.m_charAnswer = -2;
    m_harness.Type("k");
    EXPECT_EQ(m_parent.m_chars, (std::vector<std::pair<int, int>>{{'k', 2}}));
    EXPECT_EQ(m_list.GetCurSel(), 2);
    m_parent.m_charAnswer = 7;
    m_harness.Type("k");
    EXPECT_EQ(m_list.GetCurSel(), 7);
}

TEST_F(ListBoxTest, OnlyTheUsersChangesReportASelectionChange) {
    MakeList(kOwnerDrawn);
    Fill(4);
    m_list.SetCurSel(2);
    EXPECT_TRUE(m_parent.Selections().empty());

    m_harness.Click(&m_list, ItemCentre(3));
    EXPECT_EQ(m_list.GetCurSel(), 3);
    EXPECT_EQ(m_parent.Selections(), (std::vector<int>{LBN_SELCHANGE}));
    EXPECT_EQ(m_parent.Count(LBN_SETFOCUS), 1) << "a click takes the focus";

    // Enough time passes for the next press to count as a new click. Without it two clicks on the
    // same item would make a double click and report LBN_DBLCLK.
    m_harness.AdvanceTime(1000);
    m_harness.Click(&m_list, ItemCentre(3));
    EXPECT_EQ(m_parent.Selections(), (std::vector<int>{LBN_SELCHANGE})) << "the same item again changes nothing";

    m_harness.AdvanceTime(1000);
    m_parent.m_codes.clear();
    m_harness.DoubleClick(&m_list, ItemCentre(1));
    // The first press moves the selection from 3 to 1 and reports it; the second press finds it in
    // place and reports only the double click.
    EXPECT_EQ(m_parent.Selections(), (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}));

    m_harness.AdvanceTime(1000);
    m_parent.m_codes.clear();
    // Four rows end at y 64, so 75 lies in the empty part of the 80-pixel list.
    m_harness.DoubleClick(&m_list, CPoint(50, 75)); // below the last item
    EXPECT_EQ(m_list.GetCurSel(), 3) << "a click below the items takes the nearest";
    EXPECT_EQ(m_parent.Count(LBN_DBLCLK), 0) << "a double click off the items is no item's";

    m_parent.SetFocus();
    EXPECT_EQ(m_parent.Count(LBN_KILLFOCUS), 1);
}

TEST_F(ListBoxTest, WithoutTheNotifyStyleOnlyTheFocusIsReported) {
    MakeList(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT);
    Fill(4);
    m_harness.DoubleClick(&m_list, ItemCentre(2));
    EXPECT_EQ(m_list.GetCurSel(), 2);
    // Compares the whole log and not just the selection codes, which shows that the focus code
    // needs no LBS_NOTIFY.
    EXPECT_EQ(m_parent.m_codes, (std::vector<int>{LBN_SETFOCUS}));
}

TEST_F(ListBoxTest, DraggingWithTheButtonHeldMovesTheSelectionAndHoldsTheMouse) {
    MakeList(kOwnerDrawn);
    Fill(10);
    m_harness.ButtonDown(m_harness.ToScreen(&m_list, ItemCentre(1)));
    EXPECT_EQ(m_list.GetCurSel(), 1);
    EXPECT_EQ(CWnd::GetCapture(), &m_list);
    m_harness.MoveMouse(&m_list, ItemCentre(3));
    EXPECT_EQ(m_list.GetCurSel(), 3);
    m_harness.MoveMouse(&m_list, CPoint(50, 95)); // below the list: one further, scrolling
    // The last row in view was 4, so the drag goes to 5 and the top moves to 1 to show it.
    EXPECT_EQ(m_list.GetCurSel(), 5);
    EXPECT_EQ(m_list.GetTopIndex(), 1);
    m_harness.ButtonUp(m_harness.ToScreen(&m_list, CPoint(50, 95)));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // One report each for items 1, 3 and 5. Letting the button go below the list adds none.
    EXPECT_EQ(m_parent.Count(LBN_SELCHANGE), 3);
    m_harness.MoveMouse(&m_list, ItemCentre(2));
    EXPECT_EQ(m_list.GetCurSel(), 5) << "without the button the mouse selects nothing";
}

TEST_F(ListBoxTest, TheOwnerDrawsEachChangeAsTheSystemAsksForIt) {
    MakeList(kOwnerDrawn);
    Fill(10);
    // Finishes the first paint, so that it can be checked alone and does not mix with the draws
    // that later actions cause.
    m_harness.PumpUntilIdle();
    std::vector<UINT> painted;
    for (const auto& d : m_parent.m_drawn) {
        EXPECT_EQ(d.action, static_cast<UINT>(ODA_DRAWENTIRE));
        painted.push_back(d.item);
    }
    EXPECT_EQ(painted, (std::vector<UINT>{0, 1, 2, 3, 4})) << "only the items in view";

    using Drawn = CListParent::Drawn;
    // Runs one action and returns only the draws it led to. The state is shifted up by eight bits
    // to share a number with the action, and as shifts bind tighter than the bar, the expected
    // values need no brackets around a single shifted flag.
    auto next = [&](auto action) {
        m_parent.m_drawn.clear();
        action();
        m_harness.PumpUntilIdle();
        std::vector<std::pair<UINT, UINT>> out; // item, action | state << 8
        for (const Drawn& d : m_parent.m_drawn)
            out.emplace_back(d.item, d.action | (d.state << 8));
        return out;
    };
    using Calls = std::vector<std::pair<UINT, UINT>>;
    EXPECT_EQ(next([&] { m_list.SetFocus(); }), (Calls{{0, ODA_FOCUS | ODS_FOCUS << 8}}));
    // The caret already stood on item 0, so the first Down selects it in place and one draw is
    // enough. The second Down redraws the old item, now without any state, before the new one.
    EXPECT_EQ(next([&] { m_harness.Key(VK_DOWN); }), (Calls{{0, ODA_SELECT | (ODS_SELECTED | ODS_FOCUS) << 8}}));
    EXPECT_EQ(next([&] { m_harness.Key(VK_DOWN); }),
              (Calls{{0, ODA_SELECT}, {1, ODA_SELECT | (ODS_SELECTED | ODS_FOCUS) << 8}}));
    // Moving the caret by program leaves the selection behind: item 1 loses its focus rectangle
    // but is still selected, and item 3 gets the rectangle without being selected.
    EXPECT_EQ(next([&] { m_list.SetCaretIndex(3); }),
              (Calls{{1, ODA_FOCUS | ODS_SELECTED << 8}, {3, ODA_FOCUS | ODS_FOCUS << 8}}));
    EXPECT_EQ(next([&] { m_parent.SetFocus(); }), (Calls{{3, ODA_FOCUS}}));

    // Every focus rectangle drawn was taken away again: the items show their plain faces.
    int stray = 0;
    // Item 1 is still selected and item 3 is not, so they should show different faces. One pixel
    // left inverted by an unpaired DrawFocusRect makes the count non-zero.
    for (int item : {1, 3}) {
        CRect rect;
        m_list.GetItemRect(item, &rect);
        const std::uint32_t face = Pixel(item == 1 ? kSelectedFace : kItemFace);
        for (int x = rect.left; x < rect.right; ++x) {
            for (int y = rect.top; y < rect.bottom; ++y)
                stray += m_harness.ClientPixel(&m_list, CPoint(x, y)) != face ? 1 : 0;
        }
    }
    if (stray) m_harness.SaveCanvasPng("ListBoxTest_focus");
    EXPECT_EQ(stray, 0);
}

TEST_F(ListBoxTest, AMultiColumnListWithoutStringsFillsColumnsAndLeavesKeysToItsOwner) {
    MakeList(LBS_MULTICOLUMN | LBS_OWNERDRAWFIXED | LBS_WANTKEYBOARDINPUT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                 WS_HSCROLL,
             CRect(10, 10, 210, 106)); // 80 pixels above the bar: five rows
    m_list.SetColumnWidth(50);         // four columns in view
    for (int i = 0; i < 30; ++i)
        m_list.AddString(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(1000 + i)));
    EXPECT_EQ(ClientRect(m_list).Height(), 80);
    SCROLLINFO info = ScrollInfo(SB_HORZ);
    // The horizontal bar counts columns and not pixels: 30 items in columns of five make 6,
    // numbered 0 to 5, with four in view.
    EXPECT_EQ(info.nMax, 5);
    EXPECT_EQ(info.nPage, 4u);

    CRect rect;
    m_list.GetItemRect(7, &rect);
    // Items run down before they run across. Item 7 is column 1, row 2, and the point (120, 20)
    // below is column 2, row 1, which is 2 * 5 + 1 = 11.
    EXPECT_EQ(rect, CRect(50, 32, 100, 48));
    BOOL outside = TRUE;
    EXPECT_EQ(m_list.ItemFromPoint(CPoint(120, 20), outside), 11u);
    EXPECT_FALSE(outside);

    m_list.SetFocus();
    m_list.SetCurSel(2);
    m_harness.Key(VK_RIGHT);
    EXPECT_EQ(m_list.GetCurSel(), 7) << "right goes a column further";
    m_harness.Key(VK_END);
    EXPECT_EQ(m_list.GetCurSel(), 29);
    // Item 29 is in column 5. With four columns in view, column 2 becomes the first, and its top
    // item is 2 * 5 = 10.
    EXPECT_EQ(m_list.GetTopIndex(), 10) << "the last column comes into view";
    EXPECT_EQ(m_parent.m_vkeys.size(), 2u);

    m_parent.m_charAnswer = 12;
    m_harness.Type("t");
    EXPECT_EQ(m_list.GetCurSel(), 12);
    // Item 12 is in column 2, already in view, so selecting it scrolls nothing.
    EXPECT_EQ(m_list.GetTopIndex(), 10);

    m_list.SetTopIndex(0);
    const CRect window = ScreenRect(m_list);
    m_harness.Click(CPoint(window.right - 8, window.bottom - 8)); // the right arrow
    EXPECT_EQ(m_list.GetTopIndex(), 5) << "a column at a time";
}

// The game's hover list: its own mouse handling in front of the class, the class behind it.
class CHoverList : public CListBox {
public:
    std::vector<std::pair<UINT, UINT>> m_cursorAsks; // hit test, mouse message

protected:
    void OnMouseMove(UINT flags, CPoint point) override {
        BOOL outside = FALSE;
        const UINT item = ItemFromPoint(point, outside);
        // ItemFromPoint gives the nearest item even for points off the rows, so the outside flag
        // must be checked before selecting. Comparing with the current selection avoids setting it
        // again on each small move.
        if (!outside && static_cast<int>(item) != GetCurSel()) SetCurSel(static_cast<int>(item));
        // Called last, so that the class sees the new selection and its own handling of the mouse
        // goes on as usual.
        CListBox::OnMouseMove(flags, point);
    }
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override {
        m_cursorAsks.emplace_back(hitTest, message);
        return CListBox::OnSetCursor(wnd, hitTest, message);
    }
};

TEST_F(ListBoxTest, AGameListInFrontOfTheClassSelectsByHoverAndHearsTheCursorOverItsBar) {
    CHoverList hover;
    ASSERT_TRUE(
        hover.Create(kOwnerDrawn | WS_VSCROLL | WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 90), &m_parent, kListId));
    for (int i = 0; i < 10; ++i)
        hover.AddString("row");
    CRect rect;
    hover.GetItemRect(2, &rect);
    m_harness.MoveMouse(&hover, rect.CenterPoint());
    EXPECT_EQ(hover.GetCurSel(), 2);
    EXPECT_TRUE(m_parent.Selections().empty()) << "the game's own selection is no user change";

    hover.m_cursorAsks.clear();
    const CRect window = ScreenRect(hover);
    m_harness.MoveMouse(CPoint(window.right - 8, window.top + 40));
    // Ten rows in a view of five bring the bar, and the point lies between its arrows. The
    // question about the cursor has to reach the override even though the mouse is not over the
    // client area.
    EXPECT_EQ(hover.m_cursorAsks, (std::vector<std::pair<UINT, UINT>>{{HTVSCROLL, WM_MOUSEMOVE}}));

    // One row further down is item 3. The mouse gets there before the press, so the hover code
    // selects it first and the press finds no change to report.
    m_harness.Click(&hover, rect.CenterPoint() + CSize(0, kRow));
    EXPECT_EQ(hover.GetCurSel(), 3) << "the class still takes the click behind the object";
    EXPECT_EQ(m_parent.Count(LBN_SELCHANGE), 0) << "the hover had selected it already";
    // TearDown only knows m_list, so this local list has to be taken down here, before its parent.
    hover.DestroyWindow();
}

// The click moves the caret to 3 and Down takes it to 4. The selection stays at -1 throughout, and
// even selecting by program is refused.
TEST_F(ListBoxTest, AListWithoutSelectionOnlyMovesItsFocusRectangle) {
    MakeList(kOwnerDrawn | LBS_NOSEL);
    Fill(5);
    EXPECT_EQ(m_list.SetCurSel(1), LB_ERR);
    m_harness.Click(&m_list, ItemCentre(3));
    m_harness.Key(VK_DOWN);
    EXPECT_EQ(m_list.GetCurSel(), -1);
    EXPECT_EQ(m_list.GetCaretIndex(), 4);
    EXPECT_EQ(m_parent.Count(LBN_SELCHANGE), 0);
}

TEST_F(ListBoxTest, APlainListPaintsItsSelectionOverTheParentsBackground) {
    m_parent.m_brush = static_cast<CBrush*>(GetStockObject(BLACK_BRUSH));
    m_parent.m_textColour = RGB(255, 255, 255);
    MakeList(LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    Fill(3);
    m_list.SetCurSel(1);
    m_harness.PumpUntilIdle();
    CRect rect;
    m_list.GetItemRect(1, &rect);
    const std::uint32_t selected = m_harness.ClientPixel(&m_list, CPoint(rect.left + 1, rect.top + 1));
    // Near the bottom of the 80-pixel list, below the three items, where only the parent's brush
    // paints.
    const std::uint32_t empty = m_harness.ClientPixel(&m_list, CPoint(50, 78));
    if (selected != 0x000080 || empty != 0) m_harness.SaveCanvasPng("ListBoxTest_plain");
    EXPECT_EQ(selected, 0x000080u);
    EXPECT_EQ(empty, 0u);

    bool white = false;
    // Row 0 is used because it is not selected and so should take the parent's text colour. One
    // white pixel is proof enough, and the loops stop at it.
    m_list.GetItemRect(0, &rect);
    for (int x = rect.left; x < rect.right && !white; ++x) {
        for (int y = rect.top; y < rect.bottom && !white; ++y)
            white = m_harness.ClientPixel(&m_list, CPoint(x, y)) == 0xFFFFFF;
    }
    EXPECT_TRUE(white) << "the text in the parent's colour";
}

TEST_F(ListBoxTest, AParentMayDestroyTheListWhileItReports) {
    MakeList(kOwnerDrawn);
    Fill(5);
    // The handler runs in the middle of the list's own input handling, which must therefore not
    // touch its window after reporting. Only the window goes; the m_list object lives on and is
    // used again below.
    m_parent.m_onCode = [&](int code) {
        if (code == LBN_SELCHANGE) m_list.DestroyWindow();
    };
    m_harness.Click(&m_list, ItemCentre(2));
    EXPECT_FALSE(IsWindow(m_list.m_hWnd));

    MakeList(kOwnerDrawn);
    Fill(5);
    // The focus report this causes is ignored by the handler. Down then selects the first item and
    // reports a change, which takes the keyboard path through the same destruction.
    m_list.SetFocus();
    m_harness.Key(VK_DOWN);
    EXPECT_FALSE(IsWindow(m_list.m_hWnd));
}

} // namespace
