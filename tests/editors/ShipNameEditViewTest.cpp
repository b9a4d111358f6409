// The ship-name editor in the program started headless in developer mode: opened from the Debug
// command over a small pool, each entry's fields in their controls, and what the developer's
// input does to the pool and to the ships that bear its names: deleting and moving entries, the
// fields stored, the duplicate check, and an empty pool.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/EditorFrameKinds.h"
#include "editors/ShipNameEditFrame.h"
#include "editors/ShipNameEditView.h"
#include "model/Ship.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FormInput.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"

namespace ship_name_edit_view_test {

using NameView = CShipNameEditView;

// Entries 3 and 9 bear the same name.
constexpr std::array<const char*, 12> kPoolNames = {"大和", "武蔵", "陸奥", "長門", "伊勢", "日向",
                                                    "扶桑", "山城", "金剛", "長門", "榛名", "霧島"};

// The tests work on a running program: SetUp replaces the pool and empties the document's ships,
// Open sends the Debug command and keeps the frame in editor, and the input helpers then act on
// that frame's view. View, Text, Enabled and the other form helpers dereference editor unchecked,
// so a test must assert that Open gave a view before it calls them.
class ShipNameEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Install hands back the classes registered until now. They are kept before the first
        // ASSERT, because TearDown runs even after a failed SetUp and puts m_saved back.
        m_saved = CPopupFrameKinds::Install(PopupKind::ShipNameEdit, {});
        InstallEditorView(PopupKind::ShipNameEdit, RUNTIME_CLASS(CShipNameEditView), nullptr, nullptr);
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        Pool().DeleteOwnedElements();
        for (std::size_t i = 0; i < kPoolNames.size(); ++i) {
            // The use count equals the index and the type is the index modulo 3, so a field read
            // from the form tells which entry it came from: entry 8 has type 2 and count 8.
            CShipName* entry = Pool().GetAtOrNull(Pool().AppendEmpty());
            entry->m_strName = kPoolNames[i];
            entry->m_nNameType = static_cast<int>(i % 3);
            entry->m_nUseCount = static_cast<int>(i);
        }
        // With the ships gone, the ones a test adds are the only ones a delete or a move can
        // renumber.
        doc->m_ShipArray.DeleteOwnedElements();
    }
    void TearDown() override {
        // The picture has to be taken before Exit, while the program still has its windows.
        if (HasFailure()) app.H().SaveCanvasPng("ShipNameEditView");
        app.Exit();
        doc = nullptr;
        ResetShipNamePool();
        // The registration is put back last, after the program that used the test's classes has
        // ended.
        CPopupFrameKinds::Install(PopupKind::ShipNameEdit, m_saved);
    }

    static CShipNameArray& Pool() { return GetShipNamePool(); }
    // release() hands the ship to the document's array. The returned pointer is for reading the
    // name id afterwards, and the test must not delete it.
    CShip* AddShip(int nameId) {
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = nameId;
        CShip* added = ship.get();
        doc->m_ShipArray.Add(ship.release());
        return added;
    }
    CShipNameEditView* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_SHIP_NAMES, 0);
        app.H().PumpUntilIdle();
        // The cast gives null both when no frame was opened and when the slot holds another class
        // of frame, and Open then returns null for the caller's ASSERT to catch.
        editor = dynamic_cast<CShipNameEditFrame*>(frame->m_pShipNameEditFrame);
        if (!editor) return nullptr;
        editor->MoveWindow(0, 0, 600, 400);
        app.H().PumpUntilIdle();
        return editor->GetEditView();
    }
    CShipNameEditView* View() { return editor->GetEditView(); }
    CString Text(UINT id) { return ControlText(*View(), id); }
    bool Enabled(UINT id) { return View()->GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE; }
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), *View(), id, keys); }
    void ChooseItem(UINT id, int item) { ChooseComboItem(app.H(), *View(), id, item); }
    void ClickButton(UINT id) { PressControl(app.H(), *View(), id); }
    int Selected(UINT id) { return static_cast<CComboBox*>(View()->GetDlgItem(static_cast<int>(id)))->GetCurSel(); }
    static CString NameOf(const CShip& ship) {
        CString text;
        ship.GetShipName(text);
        return text;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CShipNameEditFrame* editor = nullptr;

private:
    PopupFrameClasses m_saved;
};

TEST_F(ShipNameEditViewTest, ShowsTheFirstEntryAndListsEveryEntryWithItsUseCount) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(View()->GetCurrentIndex(), 0);
    EXPECT_EQ(Text(NameView::kName), CString("大和"));
    EXPECT_EQ(Text(NameView::kUseCount), CString("0"));
    EXPECT_EQ(Selected(NameView::kType), 0);
    const std::vector<CString> lines = ComboTexts(*View(), NameView::kSelector);
    ASSERT_EQ(lines.size(), kPoolNames.size());
    // Two double-byte characters are four bytes: eleven spaces make fifteen.
    EXPECT_EQ(lines[0], CString("大和           :0"));
    // The count follows the colon without padding, so 11 simply makes the line one character
    // longer.
    EXPECT_EQ(lines[11], CString("霧島           :11"));
    const std::vector<CString> types = ComboTexts(*View(), NameView::kType);
    ASSERT_EQ(types.size(), 17u);
    EXPECT_EQ(types[5], CString("日本水上機母艦名"));
    EXPECT_EQ(types[16], CString("日本その他"));

    TypeInto(NameView::kIdEdit, "8");
    EXPECT_EQ(Text(NameView::kName), CString("金剛"));
    EXPECT_EQ(Text(NameView::kUseCount), CString("8"));
    // 8 modulo 3 is 2.
    EXPECT_EQ(Selected(NameView::kType), 2);
}

// Back at the front after the pool became shorter elsewhere: the entry shown past its end gives
// way to the first; one still inside stays.
TEST_F(ShipNameEditViewTest, ComingBackAfterThePoolShrankShowsTheFirstEntry) {
    ASSERT_NE(Open(), nullptr);
    TypeInto(NameView::kIdEdit, "11");
    ASSERT_EQ(View()->GetCurrentIndex(), 11);
    // The entries are deleted through the document, behind the view's back, and from the higher
    // index down, so that 10 still means the same entry. Ten entries are left, and the view's
    // index 11 lies past the end.
    doc->DeleteShipName(11);
    doc->DeleteShipName(10);
    // The message is sent straight to the frame in place of a real change of window; it is what
    // makes the view look at the pool again.
    editor->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(View()->GetCurrentIndex(), 0);
    EXPECT_EQ(Text(NameView::kName), CString("大和"));

    TypeInto(NameView::kIdEdit, "7");
    // Index 9 is the last of the ten entries. Nine remain, with indices 0 to 8, so 7 is still
    // valid and must not be reset to 0.
    doc->DeleteShipName(9);
    editor->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(View()->GetCurrentIndex(), 7);
}

TEST_F(ShipNameEditViewTest, DeletingAnEntryMovesTheShipsAboveItDownAndLeavesNumberedNames) {
    // One ship for each case of deleting entry 5: on it, just above it, on the last entry, below
    // it, and two ids outside the pool's range, 10005 and -1, which must stay as they are.
    CShip* onFifth = AddShip(5);
    CShip* onSixth = AddShip(6);
    CShip* onLast = AddShip(11);
    CShip* below = AddShip(4);
    CShip* numbered = AddShip(10005);
    CShip* ownName = AddShip(-1);
    ASSERT_NE(Open(), nullptr);
    TypeInto(NameView::kIdEdit, "5");
    ASSERT_EQ(View()->GetCurrentIndex(), 5);

    ClickButton(NameView::kDelete);
    ASSERT_EQ(Pool().GetSize(), 11);
    // A ship whose own name is deleted falls back to id 0, the first entry. The ids above 5 drop
    // by one, so 6 becomes 5 and 11 becomes 10.
    EXPECT_EQ(onFifth->m_nNameId, 0);
    EXPECT_EQ(onSixth->m_nNameId, 5);
    EXPECT_EQ(onLast->m_nNameId, 10);
    EXPECT_EQ(below->m_nNameId, 4);
    EXPECT_EQ(numbered->m_nNameId, 10005);
    EXPECT_EQ(ownName->m_nNameId, -1);
    // The id changed but the name did not: entry 6 before the deletion is entry 5 after it.
    EXPECT_EQ(NameOf(*onSixth), CString("扶桑"));
    // The same place shows the entry that followed the deleted one.
    EXPECT_EQ(View()->GetCurrentIndex(), 5);
    EXPECT_EQ(Text(NameView::kName), CString("扶桑"));
    EXPECT_EQ(ComboTexts(*View(), NameView::kSelector).size(), 11u);

    // Deleting the last entry shows the new last one.
    TypeInto(NameView::kIdEdit, "10");
    ClickButton(NameView::kDelete);
    // Index 10 was the last of eleven entries. Ten are left, so the view steps back to 9, which
    // holds what was entry 10 of the original pool.
    EXPECT_EQ(View()->GetCurrentIndex(), 9);
    EXPECT_EQ(Text(NameView::kName), CString("榛名"));
}

TEST_F(ShipNameEditViewTest, MovingAnEntryKeepsEveryShipOnItsName) {
    CShip* onSeventh = AddShip(7);
    CShip* onSixth = AddShip(6);
    CShip* other = AddShip(2);
    ASSERT_NE(Open(), nullptr);
    TypeInto(NameView::kIdEdit, "7");

    ClickButton(NameView::kUp);
    // Moving up swaps entries 6 and 7, so the ids of the ships on them are swapped as well, while
    // a ship on entry 2 is not touched.
    EXPECT_EQ(onSeventh->m_nNameId, 6);
    EXPECT_EQ(onSixth->m_nNameId, 7);
    EXPECT_EQ(other->m_nNameId, 2);
    EXPECT_EQ(NameOf(*onSeventh), CString("山城"));
    EXPECT_EQ(NameOf(*onSixth), CString("扶桑"));
    // The view follows the moved entry to its new index instead of staying at 7.
    EXPECT_EQ(View()->GetCurrentIndex(), 6);
    EXPECT_EQ(Text(NameView::kName), CString("山城"));
    // The count 7 travels with the entry, which shows that the whole entry moved and not just its
    // name.
    EXPECT_EQ(ComboTexts(*View(), NameView::kSelector)[6], CString("山城           :7"));

    // Moving down from 6 undoes the first move, so the ship, its name and the view are all back at
    // 7.
    ClickButton(NameView::kDown);
    EXPECT_EQ(onSeventh->m_nNameId, 7);
    EXPECT_EQ(View()->GetCurrentIndex(), 7);
    EXPECT_EQ(NameOf(*onSeventh), CString("山城"));
}

TEST_F(ShipNameEditViewTest, StoresTheFieldsAndShowsTheNewNameInTheSelector) {
    ASSERT_NE(Open(), nullptr);
    TypeInto(NameView::kIdEdit, "2");
    // The count is typed before the name on purpose: the refill caused by the name then picks up
    // 41 for the selector line checked at the end.
    TypeInto(NameView::kUseCount, "41");
    ChooseItem(NameView::kType, 13);
    // The selector is filled again as the name changes.
    TypeInto(NameView::kName, "Mutsu");
    const CShipName* entry = Pool().GetAtOrNull(2);
    EXPECT_EQ(entry->m_strName, CString("Mutsu"));
    EXPECT_EQ(entry->m_nUseCount, 41);
    EXPECT_EQ(entry->m_nNameType, kShipNameTypeAlliedDestroyer);
    // "Mutsu" is five bytes, so ten spaces bring it to fifteen.
    EXPECT_EQ(ComboTexts(*View(), NameView::kSelector)[2], CString("Mutsu          :41"));
}

TEST_F(ShipNameEditViewTest, TheCheckTellsEachPairOfEqualNamesThenThatItIsOver) {
    ASSERT_NE(Open(), nullptr);
    // The recorder has to exist before the button is pressed, as it collects the notices the check
    // gives.
    NoticeRecorder notices;
    ClickButton(NameView::kCheck);
    // The pair is told once, with the lower index first, and not again from the side of entry 9.
    EXPECT_EQ(notices.Texts(), (std::vector<std::string>{"3の「長門」と9の「長門」が同一", "チェック終了"}));

    // Without this the texts of the first check would still be in the list compared below.
    notices.Clear();
    TypeInto(NameView::kIdEdit, "9");
    TypeInto(NameView::kName, "Nagato2");
    ClickButton(NameView::kCheck);
    EXPECT_EQ(notices.Texts(), (std::vector<std::string>{"チェック終了"}));
}

TEST_F(ShipNameEditViewTest, AnEmptyPoolLeavesOnlyAppendEnabled) {
    // The pool is emptied before the editor opens, so this is the form's first display and not a
    // refresh.
    Pool().DeleteOwnedElements();
    ASSERT_NE(Open(), nullptr);
    for (UINT id : {NameView::kIdEdit, NameView::kSelector, NameView::kName, NameView::kType, NameView::kUseCount,
                    NameView::kUp, NameView::kDown, NameView::kDelete, NameView::kCheck})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(NameView::kAppend));

    ClickButton(NameView::kAppend);
    ASSERT_EQ(Pool().GetSize(), 1);
    EXPECT_TRUE(Enabled(NameView::kName));
    EXPECT_EQ(View()->GetCurrentIndex(), 0);
    // An appended entry comes with this placeholder name, not with an empty one.
    EXPECT_EQ(Text(NameView::kName), CString("空き"));

    // Deleting the one entry empties the form again.
    ClickButton(NameView::kDelete);
    // Deleting index 0 leaves no entry to step back to, so the form returns to its disabled state.
    EXPECT_EQ(Pool().GetSize(), 0);
    EXPECT_FALSE(Enabled(NameView::kName));
    EXPECT_TRUE(Enabled(NameView::kAppend));
}

} // namespace ship_name_edit_view_test
