// The construction schedule editors in the program started headless in developer mode: the three
// Debug commands open three frames at once, each on its schedule of the document; an empty
// schedule leaves only 追加 enabled; 追加 and 削除 and the entry they leave shown; the ship name,
// class, due date and built flag stored from the form; an ID beyond the last entry changing
// nothing; and what the game changed shown when the developer comes back to the frame.
#include <gtest/gtest.h>

#include <array>

#include "document/TamrelDoc.h"
#include "editors/EditorFrameKinds.h"
#include "editors/ShipProductEditFrame.h"
#include "editors/ShipProductEditView.h"
#include "industry/UsaShipProduct.h"
#include "industry/UsaShipProductArray.h"
#include "model/Class.h"
#include "model/ShipNameArray.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FormInput.h"
#include "tests/support/Printers.h"

namespace ship_product_edit_view_test {

using V = CShipProductEditView;

// These match the names and classes SetUp adds. As the combos list those first, each number is
// also the index of the extra last item, "不定" or "なし", and has to change together with SetUp.
constexpr int kSchedulePoolCount = 3;
constexpr int kScheduleClassCount = 3;
constexpr int kScheduleKinds = static_cast<int>(PopupKind::Count);

// SetUp starts the program with three schedules of different length, 3, 1 and 0 entries. Open
// sends a command and makes that frame's view the current one, and the control helpers read and
// drive that view. Entry looks into the document's US schedule, so a test can compare what the
// form shows with what was stored.
class ShipProductEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // All kinds are saved and cleared, since InstallEditorFrames registers the editors
        // together. This comes before the first ASSERT, so that TearDown has the full set to put
        // back even when SetUp fails.
        for (int k = 0; k < kScheduleKinds; ++k)
            m_saved[static_cast<size_t>(k)] = CPopupFrameKinds::Install(static_cast<PopupKind>(k), {});
        InstallEditorFrames();
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        CShipNameArray& pool = GetShipNamePool();
        pool.DeleteOwnedElements();
        for (const char* text : {"レキシントン", "ワスプ", "ホーネット"}) {
            auto* name = new CShipName;
            name->m_strName = text;
            pool.Add(name);
        }
        for (const char* text : {"ヨークタウン", "エセックス", "ガトー"}) {
            auto* shipClass = new CClass;
            shipClass->m_strName = text;
            // The document's array takes the classes. The schedule entries added below point into
            // it, so the classes must be there first.
            doc->m_ClassArray.Add(shipClass);
        }
        // US ships: three entries, each with its own class; British ships: one; British
        // submarines: none.
        AddEntry(doc->m_UsShipSchedule, 0, 0, 164);
        // Name -1 is a ship name not fixed. The three entries have classes 0, 1 and 2, so the
        // class combo tells which entry the form shows.
        AddEntry(doc->m_UsShipSchedule, -1, 1, 200);
        AddEntry(doc->m_UsShipSchedule, 2, 2, 300);
        AddEntry(doc->m_UkShipSchedule, 1, 1, 50);
    }
    void TearDown() override {
        // The picture needs the running program, so it is taken before Exit.
        if (HasFailure()) app.H().SaveCanvasPng("ShipProductEditView");
        app.Exit();
        GetShipNamePool().DeleteOwnedElements();
        for (int k = 0; k < kScheduleKinds; ++k)
            CPopupFrameKinds::Install(static_cast<PopupKind>(k), m_saved[static_cast<size_t>(k)]);
    }

    void AddEntry(CUsaShipProductArray& schedule, int name, int classIndex, int turn) {
        auto* entry = new CUsaShipProduct;
        entry->m_nShipNameIndex = name;
        // An entry refers to its name by pool index but to its class by pointer. A class index
        // outside the array gives an entry without a class.
        entry->m_pClass = doc->m_ClassArray.GetAtOrNull(classIndex);
        entry->m_nTurn = turn;
        schedule.Add(entry);
    }
    // The pointer is not checked, so the index must be inside the US schedule. Indices shift after
    // a deletion, and a test that follows one entry through it must keep the address instead.
    CUsaShipProduct& Entry(int index) { return *doc->m_UsShipSchedule.GetAtOrNull(index); }

    // The slot is a pointer to the main frame's member that holds the editor's frame, so one
    // function serves the three commands. When no editor is found there, it returns null and view
    // keeps the one opened before.
    CShipProductEditView* Open(UINT command, CFrameWnd* CMainFrame::*slot) {
        frame->SendMessage(WM_COMMAND, command, 0);
        app.H().PumpUntilIdle();
        auto* editor = dynamic_cast<CShipProductEditFrame*>(frame->*slot);
        if (!editor) return nullptr;
        view = editor->GetEditView();
        return view;
    }
    CShipProductEditView* OpenUs() { return Open(ID_EDIT_US_SHIP_SCHEDULE, &CMainFrame::m_pUsaShipProductEditFrame); }
    CShipProductEditView* OpenUkSubmarines() {
        return Open(ID_EDIT_UK_SUBMARINE_SCHEDULE, &CMainFrame::m_pUkSubmarineProductEditFrame);
    }

    // Works on the view of the last successful Open; before that view is null.
    CWnd* Control(UINT id) { return view->GetDlgItem(static_cast<int>(id)); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Control(id)); }
    CString Text(UINT id) { return ControlText(*view, id); }
    CString EntryLine(int item) {
        CString text;
        Combo(V::kEntryList)->GetLBText(item, text);
        return text;
    }
    // The developer selects the edit's text and types over it, key by key.
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), *view, id, keys); }
    // A closed combo moves its selection with the arrow keys.
    void ChooseItem(UINT id, int item) { ChooseComboItem(app.H(), *view, id, item); }
    void ClickButton(UINT id) { PressControl(app.H(), *view, id); }
    // The controls that take input, 追加 last.
    static constexpr std::array<UINT, 11> kInputs = {V::kIdEdit, V::kIdSpinner, V::kEntryList, V::kShipName,
                                                     V::kClass,  V::kYear,      V::kMonth,     V::kPeriod,
                                                     V::kBuilt,  V::kDelete,    V::kAdd};
    // Every control enabled, or only 追加.
    void ExpectEnabled(bool all) {
        // Called with false, it also requires 追加 to be enabled, so a form with everything disabled
        // fails.
        for (UINT id : kInputs)
            EXPECT_EQ(Control(id)->IsWindowEnabled() != FALSE, all || id == V::kAdd) << id;
        // The turn text takes no input and is not in the list, but it is greyed and enabled with
        // the rest.
        EXPECT_EQ(Control(V::kTurnText)->IsWindowEnabled() != FALSE, all);
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CShipProductEditView* view = nullptr;

private:
    std::array<PopupFrameClasses, kScheduleKinds> m_saved{};
};

TEST_F(ShipProductEditViewTest, TheThreeCommandsOpenThreeFramesAtOnceEachOnItsSchedule) {
    const struct {
        UINT command;
        CFrameWnd* CMainFrame::*slot;
        const char* title;
        CUsaShipProductArray* schedule;
        int entries;
    } kinds[] = {
        {ID_EDIT_US_SHIP_SCHEDULE, &CMainFrame::m_pUsaShipProductEditFrame, "米艦船建造予定エディット",
         &doc->m_UsShipSchedule, 3},
        {ID_EDIT_UK_SHIP_SCHEDULE, &CMainFrame::m_pUkShipProductEditFrame, "英艦船建造予定エディット",
         &doc->m_UkShipSchedule, 1},
        {ID_EDIT_UK_SUBMARINE_SCHEDULE, &CMainFrame::m_pUkSubmarineProductEditFrame, "英潜水艦建造予定エディット",
         &doc->m_UkSubmarineSchedule, 0},
    };
    // Open replaces view on each pass, so the checks read the frame just opened while the earlier
    // ones stay open.
    for (const auto& k : kinds) {
        EXPECT_TRUE(AfxIsCommandEnabled(frame, k.command)) << k.title;
        ASSERT_NE(Open(k.command, k.slot), nullptr) << k.title;
        EXPECT_EQ(view->GetSchedule(), k.schedule) << k.title;
        EXPECT_EQ(Combo(V::kEntryList)->GetCount(), k.entries) << k.title;
    }
    CWnd* open[3] = {frame->m_pUsaShipProductEditFrame, frame->m_pUkShipProductEditFrame,
                     frame->m_pUkSubmarineProductEditFrame};
    // Checked after the loop, so that opening a later editor is seen not to hide an earlier one or
    // to change its title.
    for (int i = 0; i < 3; ++i) {
        CString title;
        open[i]->GetWindowText(title);
        EXPECT_EQ(title, CString(kinds[i].title));
        EXPECT_TRUE(open[i]->IsWindowVisible()) << kinds[i].title;
    }
    EXPECT_NE(open[0], open[1]);
    EXPECT_NE(open[1], open[2]);

    // The British ships' one entry: "ワスプ", class "エセックス", turn 50 (May 1942, period 1).
    ASSERT_NE(Open(ID_EDIT_UK_SHIP_SCHEDULE, &CMainFrame::m_pUkShipProductEditFrame), nullptr);
    EXPECT_EQ(frame->m_pUkShipProductEditFrame, open[1]) << "the same frame again";
    EXPECT_EQ(EntryLine(0), CString("ワスプ          艦型:エセックス      1942年 5月第 1ターン"));
    // One item more than there are names, for "不定" at the end; the class combo has "なし" in the
    // same way.
    EXPECT_EQ(Combo(V::kShipName)->GetCount(), kSchedulePoolCount + 1);
    EXPECT_EQ(Combo(V::kShipName)->GetCurSel(), 1);
    EXPECT_EQ(Combo(V::kClass)->GetCount(), kScheduleClassCount + 1);
    EXPECT_EQ(Combo(V::kClass)->GetCurSel(), 1);
    CString item;
    Combo(V::kShipName)->GetLBText(kSchedulePoolCount, item);
    EXPECT_EQ(item, CString("不定"));
    Combo(V::kClass)->GetLBText(kScheduleClassCount, item);
    EXPECT_EQ(item, CString("なし"));
    EXPECT_EQ(Text(V::kYear), CString("1942"));
    EXPECT_EQ(Text(V::kMonth), CString("5"));
    EXPECT_EQ(Text(V::kPeriod), CString("1"));
    // May 1942 is five months after December 1941, and at ten periods a month its first period is
    // turn 50.
    EXPECT_EQ(Text(V::kTurnText), CString(" 50ターン"));
}

TEST_F(ShipProductEditViewTest, AnEmptyScheduleLeavesOnlyAddEnabledAndAddAppendsAnOpenEntry) {
    ASSERT_NE(OpenUkSubmarines(), nullptr);
    ExpectEnabled(false);
    // A press on the disabled button must do nothing, as there is no entry to delete.
    ClickButton(V::kDelete);
    EXPECT_EQ(doc->m_UkSubmarineSchedule.GetSize(), 0);

    ClickButton(V::kAdd);
    ASSERT_EQ(doc->m_UkSubmarineSchedule.GetSize(), 1);
    const CUsaShipProduct& added = *doc->m_UkSubmarineSchedule.GetAtOrNull(0);
    // The new entry is open in every part: no name, no class, turn 0 and not built.
    EXPECT_EQ(added.m_nShipNameIndex, -1);
    EXPECT_EQ(added.m_pClass, nullptr);
    EXPECT_EQ(added.m_nTurn, 0);
    EXPECT_EQ(added.m_bBuilt, 0);
    ExpectEnabled(true);
    EXPECT_EQ(Text(V::kIdEdit), CString("0"));
    EXPECT_EQ(Combo(V::kShipName)->GetCurSel(), kSchedulePoolCount) << "不定";
    EXPECT_EQ(Combo(V::kClass)->GetCurSel(), kScheduleClassCount) << "なし";
    // Turn 0 is shown as the first period of December 1941. Period 1 is on the form although
    // typing period 0 also gives turn 0.
    EXPECT_EQ(Text(V::kYear), CString("1941"));
    EXPECT_EQ(Text(V::kMonth), CString("12"));
    EXPECT_EQ(Text(V::kPeriod), CString("1"));
    EXPECT_EQ(Text(V::kTurnText), CString(" 0ターン"));

    // A second one is shown as it is added, at the end.
    ClickButton(V::kAdd);
    EXPECT_EQ(doc->m_UkSubmarineSchedule.GetSize(), 2);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Combo(V::kEntryList)->GetCount(), 2);
    EXPECT_EQ(Combo(V::kEntryList)->GetCurSel(), 1);
}

TEST_F(ShipProductEditViewTest, DeletingShowsTheEntryNowAtItsIndexOrTheNewLastAndTheLastLeavesTheEmptyForm) {
    ASSERT_NE(OpenUs(), nullptr);
    // The address is taken before anything is deleted, to prove later that this very entry moved
    // to index 0.
    CUsaShipProduct* second = &Entry(1);
    // The last of three: entry 1 is shown.
    TypeInto(V::kIdEdit, "2");
    ASSERT_EQ(view->GetCurrentIndex(), 2);
    ClickButton(V::kDelete);
    ASSERT_EQ(doc->m_UsShipSchedule.GetSize(), 2);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Text(V::kIdEdit), CString("1"));
    // Entry 1 was given class 1, so the fields were loaded again for it and not just the index
    // changed.
    EXPECT_EQ(Combo(V::kClass)->GetCurSel(), 1) << "the second entry's class";
    EXPECT_EQ(Combo(V::kEntryList)->GetCount(), 2);

    // Another: the same index, now the next entry.
    TypeInto(V::kIdEdit, "0");
    ASSERT_EQ(view->GetCurrentIndex(), 0);
    ClickButton(V::kDelete);
    ASSERT_EQ(doc->m_UsShipSchedule.GetSize(), 1);
    EXPECT_EQ(doc->m_UsShipSchedule.GetAtOrNull(0), second);
    // The index stays 0, but the entry behind it is now the former entry 1, with class 1 and no
    // fixed name.
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Combo(V::kClass)->GetCurSel(), 1);
    EXPECT_EQ(Combo(V::kShipName)->GetCurSel(), kSchedulePoolCount) << "its name is not fixed";
    ExpectEnabled(true);

    // The only one: the empty form.
    ClickButton(V::kDelete);
    EXPECT_EQ(doc->m_UsShipSchedule.GetSize(), 0);
    // -1 stands for no entry shown. The editor must reach this state from a filled schedule just
    // as it starts in it from an empty one.
    EXPECT_EQ(view->GetCurrentIndex(), -1);
    EXPECT_EQ(Combo(V::kEntryList)->GetCount(), 0);
    ExpectEnabled(false);
}

TEST_F(ShipProductEditViewTest, TheNameAndClassCombosStoreTheirItemOrNotFixedAndNone) {
    ASSERT_NE(OpenUs(), nullptr);
    // The item after the last name is stored as -1, not as its index 3.
    ChooseItem(V::kShipName, kSchedulePoolCount);
    EXPECT_EQ(Entry(0).m_nShipNameIndex, -1);
    // Left counts bytes: the two characters of "不定" take 4 and the five of "ホーネット" below take 10.
    EXPECT_EQ(EntryLine(0).Left(4), CString("不定")) << "the line shows 不定";
    // The line was rewritten in the list, and the list must still have it selected afterwards.
    EXPECT_EQ(Combo(V::kEntryList)->GetCurSel(), 0);
    ChooseItem(V::kShipName, 2);
    EXPECT_EQ(Entry(0).m_nShipNameIndex, 2);
    EXPECT_EQ(EntryLine(0).Left(10), CString("ホーネット"));

    ChooseItem(V::kClass, kScheduleClassCount);
    EXPECT_EQ(Entry(0).m_pClass, nullptr);
    // The rest of the line is rebuilt too: the ship name set before and the date of turn 164 stay
    // while the class becomes "なし".
    EXPECT_EQ(EntryLine(0), CString("ホーネット      艦型:なし            1943年 4月第 5ターン"));
    ChooseItem(V::kClass, 2);
    EXPECT_EQ(Entry(0).m_pClass, doc->m_ClassArray.GetAtOrNull(2));
    EXPECT_EQ(Entry(1).m_pClass, doc->m_ClassArray.GetAtOrNull(1)) << "only the entry shown";

    // The check box turns over with each press, and each press is stored at once.
    ClickButton(V::kBuilt);
    EXPECT_EQ(Entry(0).m_bBuilt, 1);
    ClickButton(V::kBuilt);
    EXPECT_EQ(Entry(0).m_bBuilt, 0);
}

TEST_F(ShipProductEditViewTest, TheDueDateIsStoredPartByPartAndPeriodZeroIsTurnZeroReloaded) {
    ASSERT_NE(OpenUs(), nullptr);
    // Entry 0: April 1943, period 5 (turn 164). The year keystroke by keystroke, under the month
    // and period shown; the entry list follows.
    TypeInto(V::kYear, "4");
    // The half-typed year is stored too: April 1904 is 452 months before December 1941, which
    // gives -4520, and period 5 adds 4.
    EXPECT_EQ(Entry(0).m_nTurn, -4516) << "April 1904: a year below 1900 is one of the 1900s";
    // Typed without selecting the text first, so the edit now holds "45". Another TypeInto would
    // have replaced the 4.
    app.H().Type("5");
    EXPECT_EQ(Entry(0).m_nTurn, 404) << "April 1945";
    // The edit keeps the two digits typed. Loading the fields here would turn the first "4" into
    // 1904 under the developer's hands.
    EXPECT_EQ(Text(V::kYear), CString("45"));
    EXPECT_EQ(Text(V::kMonth), CString("4"));
    EXPECT_EQ(Text(V::kTurnText), CString(" 164ターン")) << "not reloaded";
    EXPECT_EQ(EntryLine(0), CString("レキシントン    艦型:ヨークタウン    1945年 4月第 5ターン"));

    // The month reloads the fields.
    TypeInto(V::kMonth, "8");
    // The month is combined with the year already stored: August 1945 is 44 months after December
    // 1941, so 440 + 4.
    EXPECT_EQ(Entry(0).m_nTurn, 444);
    // The reload is seen here: "45" has become the full year.
    EXPECT_EQ(Text(V::kYear), CString("1945"));
    EXPECT_EQ(Text(V::kTurnText), CString(" 444ターン"));

    // Period 3 stores without a reload; period 0 is turn 0, and the fields show it.
    TypeInto(V::kPeriod, "3");
    // August 1945 with period 3 is 440 + 2. The turn text below still says 444, which shows that
    // the fields were not loaded again.
    EXPECT_EQ(Entry(0).m_nTurn, 442);
    EXPECT_EQ(Text(V::kTurnText), CString(" 444ターン"));
    TypeInto(V::kPeriod, "0");
    // Period 0 drops year and month as well. As this goes from 3 to zero, the fields are reloaded
    // and show December 1941, period 1.
    EXPECT_EQ(Entry(0).m_nTurn, 0);
    EXPECT_EQ(Text(V::kYear), CString("1941"));
    EXPECT_EQ(Text(V::kMonth), CString("12"));
    EXPECT_EQ(Text(V::kPeriod), CString("1"));
    EXPECT_EQ(Text(V::kTurnText), CString(" 0ターン"));
    EXPECT_EQ(Entry(1).m_nTurn, 200) << "only the entry shown";
}

TEST_F(ShipProductEditViewTest, AnIdBeyondTheLastEntryChangesNothing) {
    ASSERT_NE(OpenUs(), nullptr);
    TypeInto(V::kIdEdit, "1");
    ASSERT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Combo(V::kEntryList)->GetCurSel(), 1);
    EXPECT_EQ(Text(V::kTurnText), CString(" 200ターン"));
    TypeInto(V::kIdEdit, "3");
    // With three entries the highest ID is 2. For 3 the view keeps entry 1 with its fields and its
    // selection in the list.
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Combo(V::kEntryList)->GetCurSel(), 1);
    EXPECT_EQ(Text(V::kTurnText), CString(" 200ターン"));
    // The refused ID must not have stored anything either, neither in the entry shown nor in the
    // last one.
    EXPECT_EQ(Entry(1).m_nTurn, 200);
    EXPECT_EQ(Entry(2).m_nTurn, 300);

    // The entry list chooses too.
    ChooseItem(V::kEntryList, 2);
    // A choice in the list moves the index and the ID edit together, so the two ways of choosing
    // agree.
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    EXPECT_EQ(Text(V::kIdEdit), CString("2"));
}

TEST_F(ShipProductEditViewTest, ComingBackToTheFrameShowsWhatTheGameChanged) {
    ASSERT_NE(OpenUs(), nullptr);
    // Written straight into the document, so the open form does not know of these changes and
    // still shows turn 164 and three entries.
    Entry(0).m_bBuilt = 1;
    Entry(0).m_nTurn = 50;
    AddEntry(doc->m_UsShipSchedule, 1, 0, 10);
    CWnd* editor = frame->m_pUsaShipProductEditFrame;
    // The main frame is made active first, so that the editor really gains activation in the next
    // step. Pumping between the two lets the messages of the first change finish.
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    // The list was filled again, as the count includes the entry added from outside.
    EXPECT_EQ(Combo(V::kEntryList)->GetCount(), 4);
    EXPECT_EQ(static_cast<CButton*>(Control(V::kBuilt))->GetCheck(), BST_CHECKED);
    EXPECT_EQ(Text(V::kTurnText), CString(" 50ターン"));
    // The line of the added entry: name 1, class 0, and turn 10, which is one month of ten periods
    // after December 1941.
    EXPECT_EQ(EntryLine(3), CString("ワスプ          艦型:ヨークタウン    1942年 1月第 1ターン"));
}

} // namespace ship_product_edit_view_test
