// The tree control: inserting in order, navigation, expansion filled on demand the way a folder
// browser fills it, the caret and its notifications, keys, double clicks, deletion, scrolling
// and the look of the buttons and the selection.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/HeadlessHarness.h"
#include "platform/NonClientPainter.h"
#include "platform/SurfaceColor.h"
#include "platform/TreeCtrl.h"
#include "tests/platform/CommonControlTestSupport.h"
#include "tests/support/Printers.h"

namespace {

using cctest::CNotifyParent;
using Lines = std::vector<std::string>;

// TVS_LINESATROOT gives top-level items a button too, which the clicks on the root rely on.
// TVS_SHOWSELALWAYS keeps the selection drawn without the focus, as the colour test expects.
constexpr DWORD kTreeStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

// Writes a handle the way it appears in the parent's notification log, so that expected lines can
// be put together from item handles.
std::string Id(HTREEITEM item) { return cctest::Hex(reinterpret_cast<std::uintptr_t>(item)); }

// A small disk: each folder path and the folders in it.
const std::map<std::string, std::vector<std::string>> kDisk = {
    {"C:", {"Work", "games", "Tools"}},
    {"C:\\games", {"Tamrel", "Other"}},
    {"C:\\games\\Tamrel", {"Save", "Data"}},
    {"C:\\games\\Tamrel\\Save", {}},
    {"C:\\games\\Tamrel\\Data", {"Maps"}},
    {"C:\\games\\Tamrel\\Data\\Maps", {}},
    {"C:\\games\\Other", {}},
    {"C:\\Tools", {}},
    {"C:\\Work", {"Notes"}},
    {"C:\\Work\\Notes", {}},
};

// Holds a parent window that logs notifications and a tree inside it. A test calls Make first,
// then fills the tree by hand or with FillDisk. The parent's m_answer decides what a notification
// returns, so a test plays the owner by replacing it. The harness is declared first, so it is
// built before the windows and destroyed after them.
class TreeCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FIXED_PITCH, "ＭＳ ゴシック");
        ASSERT_TRUE(m_parent.CreateTop(CRect(0, 0, 400, 300)));
        m_parent.SetActiveWindow();
        m_parent.m_bareClicks = true;
    }
    void TearDown() override {
        if (HasFailure()) m_h.SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Can be called again once the tree window has been destroyed, as the last test does. Pumping
    // at the end handles what creation queued before a test measures or clicks.
    void Make(DWORD style = kTreeStyle, CRect rect = CRect(10, 10, 250, 170)) {
        ASSERT_TRUE(m_tree.Create(style, rect, &m_parent, 1004));
        m_tree.SetFont(&m_font);
        m_h.PumpUntilIdle();
    }

    // The folder browser's way: children one level ahead, so a button shows only where there
    // are subfolders, and the next level is read when an item opens for the first time.
    std::string PathOf(HTREEITEM item) const {
        // Climbs from the item to its root and puts each parent's text in front: "Tamrel", then
        // "games\\Tamrel", then "C:\\games\\Tamrel". A null item gives an empty path.
        std::string path;
        for (; item; item = m_tree.GetParentItem(item)) {
            std::string text(m_tree.GetItemText(item).GetString());
            path = path.empty() ? text : text + "\\" + path;
        }
        return path;
    }
    void AddSubfolders(HTREEITEM item) {
        // at() throws for a path missing from kDisk, so folders without subfolders need an entry
        // as well. Nothing here looks for names already inserted; a second call for the same item
        // would add them twice.
        for (const std::string& name : kDisk.at(PathOf(item)))
            m_tree.InsertItem(name.c_str(), item, TVI_SORT);
    }
    HTREEITEM FillDisk() {
        HTREEITEM root = m_tree.InsertItem("C:", TVI_ROOT, TVI_LAST);
        // The first level is put in before any notification, so the closed root already has
        // children and with them a button.
        AddSubfolders(root);
        // Answers the tree as the owner. For TVN_ITEMEXPANDING a nonzero result refuses the
        // change, and 0 lets it go on.
        m_parent.m_answer = [this](NMHDR* h) -> LRESULT {
            if (h->code != TVN_ITEMEXPANDING) return 0;
            const auto* nm = reinterpret_cast<NMTREEVIEW*>(h);
            // Closing sends the same notification with another action and must pass without
            // filling.
            if (nm->action != TVE_EXPAND) return 0;
            HTREEITEM item = nm->itemNew.hItem;
            // Refuses an item that claims children but has none. This comes before the fill, so
            // PathOf is not looked up for items outside kDisk.
            if (!m_tree.GetChildItem(item)) return TRUE;
            // The state in the notification is the one before opening, so the flag is still clear
            // the first time. Opening "C:" then fills "games", "Tools" and "Work", which lets
            // "games" show a button as soon as it appears.
            if (!(nm->itemNew.state & TVIS_EXPANDEDONCE)) {
                ++m_fills;
                for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c))
                    AddSubfolders(c);
            }
            return 0;
        };
        m_h.PumpUntilIdle();
        return root;
    }
    // Looks through direct children and compares the text exactly, so "games" and "Games" are
    // different items. Gives null when there is no match.
    HTREEITEM Child(HTREEITEM parent, const char* name) const {
        for (HTREEITEM c = m_tree.GetChildItem(parent); c; c = m_tree.GetNextSiblingItem(c)) {
            if (m_tree.GetItemText(c) == CString(name)) return c;
        }
        return nullptr;
    }
    std::vector<CString> Children(HTREEITEM parent) const {
        std::vector<CString> out;
        for (HTREEITEM c = m_tree.GetChildItem(parent); c; c = m_tree.GetNextSiblingItem(c))
            out.push_back(m_tree.GetItemText(c));
        return out;
    }
    // TRUE asks for the rectangle of the text alone, not the whole row. An item hidden inside a
    // closed parent has no rectangle, and the expectation then fails.
    CRect Label(HTREEITEM item) const {
        CRect r;
        EXPECT_TRUE(m_tree.GetItemRect(item, &r, TRUE));
        return r;
    }
    // The middle of the item's +/- button, in the indent column just left of its label.
    CPoint ButtonOf(HTREEITEM item) const {
        const CRect label = Label(item);
        const int indent = static_cast<int>(m_tree.GetIndent());
        // With an indent of 19 and a label starting at x 40, the button's middle is at 40 - 19 + 9
        // = 30.
        return CPoint(label.left - indent + indent / 2, label.CenterPoint().y);
    }
    bool IsOpen(HTREEITEM item) const { return (m_tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }

    CHeadlessHarness m_h;
    CFont m_font;
    CNotifyParent m_parent;
    CTreeCtrl m_tree;
    // Counts openings that filled a level, not the items inserted.
    int m_fills = 0;
};

TEST_F(TreeCtrlTest, ItemsGoWhereTheyAreAskedAndTheTreeCanBeWalked) {
    Make();
    HTREEITEM root = m_tree.InsertItem("root");
    struct Insert {
        const char* name;
        HTREEITEM after; // null: after the item named in afterName
        const char* afterName;
    } const inserts[] = {
        {"Work", TVI_SORT, nullptr},  {"games", TVI_SORT, nullptr}, {"Tools", TVI_SORT, nullptr},
        {"Games", TVI_SORT, nullptr}, // names equal but for case keep their order
        {"zeta", TVI_FIRST, nullptr}, {"last", TVI_LAST, nullptr},  {"mid", nullptr, "Tools"},
    };
    for (const Insert& i : inserts) {
        // The handle of "Tools" does not exist when the table is built, so the row for "mid"
        // carries a name that is looked up once its turn comes.
        HTREEITEM after = i.after ? i.after : Child(root, i.afterName);
        ASSERT_NE(m_tree.InsertItem(i.name, root, after), nullptr) << i.name;
    }
    // The sorted inserts give games, Games, Tools, Work. "zeta" goes to the front, "last" to the
    // end and "mid" right behind "Tools", out of alphabetical order. With the root that makes
    // eight items.
    EXPECT_EQ(Children(root), (std::vector<CString>{"zeta", "games", "Games", "Tools", "mid", "Work", "last"}));
    EXPECT_EQ(m_tree.GetCount(), 8u);

    HTREEITEM tools = Child(root, "Tools");
    EXPECT_EQ(m_tree.GetParentItem(tools), root);
    EXPECT_EQ(m_tree.GetParentItem(root), nullptr);
    EXPECT_EQ(m_tree.GetRootItem(), root);
    EXPECT_EQ(m_tree.GetNextSiblingItem(tools), Child(root, "mid"));
    EXPECT_EQ(m_tree.GetPrevSiblingItem(tools), Child(root, "Games"));
    EXPECT_EQ(m_tree.GetNextSiblingItem(Child(root, "last")), nullptr);
    EXPECT_EQ(m_tree.GetChildItem(tools), nullptr);
    EXPECT_TRUE(m_tree.ItemHasChildren(root));
    EXPECT_FALSE(m_tree.ItemHasChildren(tools));

    ASSERT_TRUE(m_tree.SetItemData(tools, 77));
    EXPECT_EQ(m_tree.GetItemData(tools), DWORD_PTR{77});
    ASSERT_TRUE(m_tree.SetItemText(tools, "道具"));
    EXPECT_EQ(m_tree.GetItemText(tools), CString("道具"));
    // A parent handle that belongs to no item must be refused with null, not taken as the root.
    EXPECT_EQ(m_tree.InsertItem("orphan", reinterpret_cast<HTREEITEM>(std::uintptr_t{9999})), nullptr);
}

TEST_F(TreeCtrlTest, OpeningAnItemLetsTheOwnerFillTheNextLevelOnce) {
    Make();
    HTREEITEM root = FillDisk();
    EXPECT_EQ(Children(root), (std::vector<CString>{"games", "Tools", "Work"}));
    EXPECT_FALSE(IsOpen(root));
    m_parent.m_log.clear();

    m_h.Click(&m_tree, ButtonOf(root));
    EXPECT_TRUE(IsOpen(root));
    EXPECT_EQ(m_parent.Only("EXPAND"), (Lines{"EXPANDING open " + Id(root), "EXPANDED open " + Id(root)}));
    EXPECT_TRUE(m_tree.GetItemState(root, TVIS_EXPANDEDONCE) & TVIS_EXPANDEDONCE);
    HTREEITEM games = Child(root, "games");
    HTREEITEM tools = Child(root, "Tools");
    // "games" is still closed here; its children came from opening the root.
    EXPECT_EQ(Children(games), (std::vector<CString>{"Other", "Tamrel"})) << "filled one level ahead";
    EXPECT_FALSE(m_tree.ItemHasChildren(tools));
    EXPECT_EQ(m_fills, 1);

    // No subfolders: no button to click, and no opening.
    UINT flags = 0;
    EXPECT_EQ(m_tree.HitTest(ButtonOf(tools), &flags), tools);
    // The same spot on an item with children would be the button. Here it counts as plain indent,
    // which is why a click there opens nothing.
    EXPECT_EQ(flags, UINT{TVHT_ONITEMINDENT});
    m_parent.m_log.clear();
    EXPECT_FALSE(m_tree.Expand(tools, TVE_EXPAND));
    // The tree turns the call down by itself: with no children to show, the owner is not even
    // asked.
    EXPECT_TRUE(m_parent.m_log.empty());

    // Closing and opening again asks the owner each time but fills nothing more.
    m_h.AdvanceTime(1000);
    m_h.Click(&m_tree, ButtonOf(root));
    EXPECT_FALSE(IsOpen(root));
    // A second between clicks on the same spot keeps them from being taken as a double click.
    m_h.AdvanceTime(1000);
    m_h.Click(&m_tree, ButtonOf(root));
    EXPECT_TRUE(IsOpen(root));
    EXPECT_EQ(m_fills, 1);
    EXPECT_EQ(Children(games).size(), 2u);

    // An item that says it has children but has none is refused by this owner.
    HTREEITEM promise = m_tree.InsertItem(TVIF_TEXT | TVIF_CHILDREN, "cd", 0, 0, 0, 0, 0, TVI_ROOT, TVI_LAST);
    TVITEM item;
    // The mask limits SetItem to the child count, so the fields left unset in the structure are
    // not read.
    item.mask = TVIF_CHILDREN;
    item.hItem = promise;
    item.cChildren = 1;
    ASSERT_TRUE(m_tree.SetItem(&item));
    EXPECT_TRUE(m_tree.ItemHasChildren(promise));
    // Unlike "Tools", this item claims a child, so the tree does ask the owner, and the handler
    // from FillDisk refuses because GetChildItem finds none.
    EXPECT_FALSE(m_tree.Expand(promise, TVE_EXPAND));
    EXPECT_FALSE(IsOpen(promise));
}

TEST_F(TreeCtrlTest, TheCaretMovesWithNotificationsAndOpensTheWayToIt) {
    Make();
    HTREEITEM root = FillDisk();
    m_tree.Expand(root, TVE_EXPAND);
    HTREEITEM games = Child(root, "games");
    HTREEITEM work = Child(root, "Work");
    m_parent.m_log.clear();

    ASSERT_TRUE(m_tree.SelectItem(games));
    // The lines read old handle, new handle and cause. 0 stands for no item; by0 is a change made
    // by code, by1 by the mouse and by2 by the keyboard.
    EXPECT_EQ(m_parent.Only("SEL"),
              (Lines{"SELCHANGING 0>" + Id(games) + " by0", "SELCHANGED 0>" + Id(games) + " by0"}));
    EXPECT_EQ(m_tree.GetSelectedItem(), games);
    EXPECT_TRUE(m_tree.GetItemState(games, TVIS_SELECTED) & TVIS_SELECTED);

    m_parent.m_log.clear();
    m_h.Click(&m_tree, Label(work).CenterPoint());
    EXPECT_EQ(m_parent.Only("SELCHANGED"), Lines{"SELCHANGED " + Id(games) + ">" + Id(work) + " by1"});
    EXPECT_FALSE(m_tree.GetItemState(games, TVIS_SELECTED) & TVIS_SELECTED);
    EXPECT_EQ(CWnd::GetFocus(), &m_tree);

    // An owner may refuse the move.
    auto fill = m_parent.m_answer;
    // A nonzero answer to TVN_SELCHANGING stops the change before it happens, so the caret stays
    // on "Work".
    m_parent.m_answer = [](NMHDR* h) -> LRESULT { return h->code == TVN_SELCHANGING; };
    EXPECT_FALSE(m_tree.SelectItem(games));
    EXPECT_EQ(m_tree.GetSelectedItem(), work);
    // The filling handler has to be back before the next steps, which count on new levels being
    // read as folders open.
    m_parent.m_answer = fill;

    // Selecting an item inside a closed folder opens it on the way (and the owner fills on).
    HTREEITEM tamrel = Child(games, "Tamrel");
    ASSERT_NE(tamrel, nullptr);
    EXPECT_FALSE(IsOpen(games));
    // Selecting "Tamrel" opens "games", and that opening makes the owner add "Save" and "Data"
    // below "Tamrel". Without it the lookup of "Data" that follows would give null.
    ASSERT_TRUE(m_tree.SelectItem(tamrel));
    EXPECT_TRUE(IsOpen(games));
    EXPECT_EQ(PathOf(m_tree.GetSelectedItem()), "C:\\games\\Tamrel");
    HTREEITEM data = Child(tamrel, "Data");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(m_tree.SelectItem(data));
    EXPECT_TRUE(IsOpen(tamrel));
    CRect r;
    // Succeeds because the parents are open by now; a hidden item would have no rectangle.
    EXPECT_TRUE(m_tree.GetItemRect(data, &r, TRUE));
}

TEST_F(TreeCtrlTest, KeysWalkOpenAndCloseTheTree) {
    Make();
    HTREEITEM a = m_tree.InsertItem("A");
    HTREEITEM a1 = m_tree.InsertItem("A1", a);
    HTREEITEM a2 = m_tree.InsertItem("A2", a);
    HTREEITEM a2a = m_tree.InsertItem("A2a", a2);
    // Gives the tree A with A1 and A2, A2a under A2, and B beside A. It starts closed and without
    // a caret.
    HTREEITEM b = m_tree.InsertItem("B");
    m_tree.SetFocus();
    m_parent.m_log.clear();
    struct Step {
        UINT key;
        HTREEITEM caret;
        bool aOpen;
        bool a2Open;
    } const steps[] = {
        {VK_DOWN, a, false, false}, // nothing selected yet: the first item
        {VK_RIGHT, a, true, false}, {VK_RIGHT, a1, true, false}, {VK_DOWN, a2, true, false},
        {VK_RIGHT, a2, true, true}, {VK_DOWN, a2a, true, true},  {VK_LEFT, a2, true, true},
        {VK_LEFT, a2, true, false}, {VK_LEFT, a, true, false},   {VK_SUBTRACT, a, false, false},
        {VK_DOWN, b, false, false}, {VK_UP, a, false, false},    {VK_ADD, a, true, false},
        {VK_END, b, true, false},   {VK_HOME, a, true, false},   {VK_UP, a, true, false},
    };
    // The steps build on one another. Right opens a closed item without moving and goes to the
    // first child of an open one; Left closes an open item and otherwise goes to the parent. Down
    // goes to the next shown item, so from a closed A it lands on B.
    for (const Step& s : steps) {
        m_parent.m_log.clear();
        m_h.Key(s.key);
        EXPECT_EQ(m_tree.GetSelectedItem(), s.caret) << "key " << s.key;
        EXPECT_EQ(IsOpen(a), s.aOpen) << "key " << s.key;
        EXPECT_EQ(IsOpen(a2), s.a2Open) << "key " << s.key;
        EXPECT_EQ(m_parent.Only("TVKEYDOWN"), Lines{"TVKEYDOWN " + std::to_string(s.key)});
        // A key that leaves the caret alone, such as Up on the first item, logs no change and the
        // loop body does not run. The last three characters of a line hold the cause.
        for (const auto& line : m_parent.Only("SELCHANGED"))
            EXPECT_EQ(line.substr(line.size() - 3), "by2") << "key " << s.key;
    }
}

TEST_F(TreeCtrlTest, ClosingOverTheCaretOrDeletingItBringsItToANeighbour) {
    Make();
    HTREEITEM a = m_tree.InsertItem("A");
    HTREEITEM a1 = m_tree.InsertItem("A1", a);
    HTREEITEM a2 = m_tree.InsertItem("A2", a);
    HTREEITEM b = m_tree.InsertItem("B");
    ASSERT_TRUE(m_tree.SelectItem(a2));
    m_parent.m_log.clear();
    // Selecting A2 has opened A. Closing it would hide the caret, so the tree moves the caret to A
    // and reports that as a change made by code.
    ASSERT_TRUE(m_tree.Expand(a, TVE_COLLAPSE));
    EXPECT_EQ(m_tree.GetSelectedItem(), a);
    EXPECT_EQ(m_parent.Only("SELCHANGED"), Lines{"SELCHANGED " + Id(a2) + ">" + Id(a) + " by0"});

    struct Case {
        const char* name;
        HTREEITEM select;
        HTREEITEM remove;
        HTREEITEM caret;
    } const cases[] = {
        {"the next sibling", a1, a1, a2},
        {"no next: the one before", b, b, a},
    };
    // The rows share one tree, so order matters: the first deletes A1 and leaves A2 as the only
    // child, and the second deletes B, whose only neighbour is A.
    for (const Case& c : cases) {
        ASSERT_TRUE(m_tree.SelectItem(c.select)) << c.name;
        ASSERT_TRUE(m_tree.DeleteItem(c.remove)) << c.name;
        EXPECT_EQ(m_tree.GetSelectedItem(), c.caret) << c.name;
    }
    // The last child gone, the caret goes up to the parent.
    ASSERT_TRUE(m_tree.SelectItem(a2));
    ASSERT_TRUE(m_tree.DeleteItem(a2));
    EXPECT_EQ(m_tree.GetSelectedItem(), a);
    // Deleting by a handle that is gone must fail, and reading its text must give an empty string.
    EXPECT_FALSE(m_tree.DeleteItem(a2)) << "a dead handle stays dead";
    EXPECT_EQ(m_tree.GetItemText(a2), CString());

    ASSERT_TRUE(m_tree.DeleteAllItems());
    EXPECT_EQ(m_tree.GetCount(), 0u);
    EXPECT_EQ(m_tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(m_tree.GetRootItem(), nullptr);
}

TEST_F(TreeCtrlTest, ADoubleClickOnAnItemTogglesItUnlessTheOwnerTakesIt) {
    Make();
    HTREEITEM a = m_tree.InsertItem("Alpha");
    m_tree.InsertItem("A1", a);
    m_h.DoubleClick(&m_tree, Label(a).CenterPoint());
    EXPECT_TRUE(IsOpen(a));
    EXPECT_EQ(m_parent.Only("DBLCLK"), Lines{"DBLCLK "});
    // Keeps the next pair of clicks apart from the last one, so that it counts as a new double
    // click.
    m_h.AdvanceTime(1000);
    m_h.DoubleClick(&m_tree, Label(a).CenterPoint());
    EXPECT_FALSE(IsOpen(a));
    m_h.AdvanceTime(1000);
    // A nonzero answer to NM_DBLCLK tells the tree that the owner has handled it. The item was
    // closed before and must stay so, though the click still leaves it selected.
    m_parent.m_answer = [](NMHDR* h) -> LRESULT { return h->code == NM_DBLCLK; };
    m_h.DoubleClick(&m_tree, Label(a).CenterPoint());
    EXPECT_FALSE(IsOpen(a));
    EXPECT_EQ(m_tree.GetSelectedItem(), a);
}

TEST_F(TreeCtrlTest, ALongTreeScrollsToKeepTheCaretInViewAndWithTheWheel) {
    Make();
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 40; ++i)
        items.push_back(m_tree.InsertItem(("フォルダ" + std::to_string(i)).c_str()));
    m_h.PumpUntilIdle();
    const int shown = static_cast<int>(m_tree.GetVisibleCount());
    // The checks below need more items than fit, and enough rows that three lines of scrolling
    // mean something.
    ASSERT_GT(shown, 3);
    ASSERT_LT(shown, 40);
    EXPECT_TRUE(m_tree.GetStyle() & WS_VSCROLL);
    SCROLLINFO info;
    ASSERT_TRUE(m_tree.GetScrollInfo(SB_VERT, &info));
    // The range counts items from 0, so 40 items end at 39, and the page is the number of rows
    // that fit.
    EXPECT_EQ(info.nMax, 39);
    EXPECT_EQ(static_cast<int>(info.nPage), shown);

    m_tree.SetFocus();
    m_h.Key(VK_END);
    EXPECT_EQ(m_tree.GetSelectedItem(), items[39]);
    // With 10 rows shown, the last page starts at item 30 and ends at item 39.
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), items[static_cast<size_t>(40 - shown)]);
    m_h.Key(VK_HOME);
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), items[0]);

    ASSERT_TRUE(m_tree.EnsureVisible(items[20]));
    // Coming from the top, the tree scrolls just far enough to make item 20 the last row: with 10
    // rows the first is 20 - 10 + 1 = 11.
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), items[static_cast<size_t>(20 - shown + 1)]);
    CRect window;
    m_tree.GetWindowRect(&window);
    m_h.Wheel(window.CenterPoint(), -WHEEL_DELTA);
    // One wheel notch towards the user moves three lines, so with 10 rows the first item goes from
    // 11 to 14.
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), items[static_cast<size_t>(20 - shown + 4)]);
    EXPECT_EQ(m_tree.GetNextVisibleItem(items[5]), items[6]);
    EXPECT_EQ(m_tree.GetPrevVisibleItem(items[0]), nullptr);

    // Nothing hidden: the bar goes.
    m_tree.DeleteAllItems();
    EXPECT_FALSE(m_tree.GetStyle() & WS_VSCROLL);
}

TEST_F(TreeCtrlTest, ButtonsShowPlusOrMinusAndTheCaretShowsInTheHighlight) {
    Make();
    HTREEITEM a = m_tree.InsertItem("Alpha");
    m_tree.InsertItem("A1", a);
    HTREEITEM b = m_tree.InsertItem("Beta");
    m_tree.SelectItem(b);
    m_tree.SetFocus();
    m_h.PumpUntilIdle();
    const CPoint centre = ButtonOf(a);
    // The upright stroke of the plus, just above the crossing.
    const CPoint stroke(centre.x, centre.y - 2);
    const std::uint32_t black = ToSurfaceColor(RGB(0, 0, 0));
    const std::uint32_t white = ToSurfaceColor(RGB(255, 255, 255));
    // The upright stroke is what tells plus from minus: this pixel is black while Alpha is closed
    // and white once it is open. The centre lies on the level stroke and is black in both.
    EXPECT_EQ(m_h.ClientPixel(&m_tree, stroke), black) << "closed: plus";
    EXPECT_EQ(m_h.ClientPixel(&m_tree, centre), black);
    const CRect label = Label(b);
    // The corner of the label lies in the highlight's background, away from the letters, so the
    // pixel shows the selection colour.
    EXPECT_EQ(m_h.ClientPixel(&m_tree, CPoint(label.right - 2, label.top + 2)), ToSurfaceColor(RGB(0, 0, 128)));

    m_tree.Expand(a, TVE_EXPAND);
    m_parent.SetFocus();
    m_h.PumpUntilIdle();
    EXPECT_EQ(m_h.ClientPixel(&m_tree, stroke), white) << "open: minus";
    EXPECT_EQ(m_h.ClientPixel(&m_tree, centre), black);
    // Opening Alpha pushes Beta down a row, so its rectangle has to be read again.
    const CRect moved = Label(b);
    EXPECT_EQ(m_h.ClientPixel(&m_tree, CPoint(moved.right - 2, moved.top + 2)), ToSurfaceColor(kNcFace))
        << "without the focus, shown always: grey";
}

TEST_F(TreeCtrlTest, AnOwnerMayDestroyTheTreeWhileItIsBeingTold) {
    struct Case {
        const char* name;
        int code;
        bool byKey; // else a click on the second item's label
    } const cases[] = {
        {"selection changing", TVN_SELCHANGING, false},
        {"selection changed", TVN_SELCHANGED, false},
        {"key", TVN_KEYDOWN, true},
        {"opening", TVN_ITEMEXPANDING, true},
        {"opened", TVN_ITEMEXPANDED, true},
    };
    for (const Case& c : cases) {
        // Makes a new window in the same m_tree, which works because the round before ended with
        // the old one destroyed.
        Make();
        HTREEITEM a = m_tree.InsertItem("A");
        m_tree.InsertItem("A1", a);
        HTREEITEM b = m_tree.InsertItem("B");
        // The caret and focus are set before the destroying handler is installed; otherwise the
        // selection's own notifications could end the tree too early.
        m_tree.SelectItem(a);
        m_tree.SetFocus();
        m_h.PumpUntilIdle();
        // The handle is kept because m_tree lets go of it when the window is destroyed.
        const HWND hwnd = m_tree.m_hWnd;
        const int code = c.code;
        m_parent.m_answer = [this, code](NMHDR* h) -> LRESULT {
            if (h->code == code) m_tree.DestroyWindow();
            return 0;
        };
        if (c.byKey) {
            // One Right key on the closed A leads to the key notification, then the opening and
            // the opened one, so it serves three of the rows.
            m_h.Key(VK_RIGHT);
        } else {
            m_h.Click(&m_tree, Label(b).CenterPoint());
        }
        EXPECT_FALSE(IsWindow(hwnd)) << c.name;
        // The handler must go before the next round, where selecting an item would set it off
        // again.
        m_parent.m_answer = nullptr;
        m_h.AdvanceTime(1000);
    }
}

} // namespace
