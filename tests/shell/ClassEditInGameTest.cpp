// The ship-class editor over a running game of scenario 1 in developer mode: F5 on a class's data
// sheet opens it at that class, the developer edits a class's speed and empties a weapon slot,
// then deletes a class that has ships (they go to class 0 at its full strength); a saved game
// gives all of it back when loaded, and saving the loaded game again gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "editors/ClassEditFrame.h"
#include "editors/ClassEditView.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "platform/View.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/PlayerInput.h"

namespace {

class ClassEditInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    void TypeInto(CClassEditView& view, UINT id, const char* keys) { TypeIntoControl(app.H(), view, id, keys); }
    void ChooseItem(CClassEditView& view, UINT id, int item) { ChooseComboItem(app.H(), view, id, item); }
    void ClickButton(CClassEditView& view, UINT id) { PressControl(app.H(), view, id); }
    CClass* ClassAt(int i) { return Doc().m_ClassArray.GetAtOrNull(i); }
    // The indices of the ships of the class.
    std::vector<int> ShipsOf(const CClass* shipClass) {
        std::vector<int> ships;
        for (int i = 0; i < Doc().m_ShipArray.GetSize(); ++i)
            if (Doc().m_ShipArray.GetAtOrNull(i)->m_pClass == shipClass) ships.push_back(i);
        return ships;
    }
};

TEST_F(ClassEditInGameTest, EditedAndDeletedClassesAreSavedAndLoadedBack) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_CLASS));

    // The first class with ships past index 152: a loaded game gives the class at 152 the numbered
    // "波" names, so a class deleted below it would hand them to its neighbour.
    constexpr int kNumberedNamesClass = 152;
    int deleted = -1;
    for (int i = 0; i < Doc().m_ShipArray.GetSize(); ++i) {
        const int index = Doc().m_ClassArray.IndexOfObject(Doc().m_ShipArray.GetAtOrNull(i)->m_pClass);
        if (index > kNumberedNamesClass && (deleted < 0 || index < deleted)) deleted = index;
    }
    ASSERT_GT(deleted, 0);
    const int classCount = Doc().m_ClassArray.GetSize();
    const CString deletedName = ClassAt(deleted)->m_strName;
    const std::vector<int> orphans = ShipsOf(ClassAt(deleted));
    const std::vector<int> classZeroShips = ShipsOf(ClassAt(0));

    // F5 on the class's data sheet opens the editor at that class.
    frame->ShowClassData(ClassAt(deleted));
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pClassDataFrame, nullptr);
    CWnd* sheet = frame->m_pClassDataFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_NE(sheet, nullptr);
    sheet->SetFocus();
    PressKey(app.H().Backend(), VK_F5);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CClassEditFrame*>(frame->m_pClassEditFrame);
    ASSERT_NE(editor, nullptr);
    CClassEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), deleted);

    // Class 0: a new speed and its fourth weapon slot emptied.
    TypeInto(*view, CClassEditView::kIdEdit, "0");
    TypeInto(*view, 1060, "41");
    ChooseItem(*view, 1075, 29);
    ASSERT_EQ(ClassAt(0)->m_nSpeed, 41);
    ASSERT_EQ(ClassAt(0)->m_nWeapon[3], -1);

    // The class with ships deleted through the form.
    TypeInto(*view, CClassEditView::kIdEdit, std::to_string(deleted).c_str());
    ASSERT_EQ(view->GetCurrentIndex(), deleted);
    ClickButton(*view, CClassEditView::kDelete);
    ASSERT_EQ(Doc().m_ClassArray.GetSize(), classCount - 1);
    const int fullFuel = ClassAt(0)->m_nMaxFuel;
    for (int ship : orphans) {
        EXPECT_EQ(Doc().m_ShipArray.GetAtOrNull(ship)->m_pClass, ClassAt(0)) << ship;
        EXPECT_EQ(Doc().m_ShipArray.GetAtOrNull(ship)->m_nFuel, fullFuel) << ship;
    }

    const std::string saved = Saved("class-edit.save");
    ClassAt(0)->m_nSpeed = 0;
    ClassAt(0)->m_nWeapon[3] = 0;
    ASSERT_NE(Doc().LoadGameFile((app.folder / "class-edit.save").c_str()), 0);
    ASSERT_EQ(Doc().m_ClassArray.GetSize(), classCount - 1);
    EXPECT_EQ(ClassAt(0)->m_nSpeed, 41);
    EXPECT_EQ(ClassAt(0)->m_nWeapon[3], -1);
    for (int i = 0; i < Doc().m_ClassArray.GetSize(); ++i)
        EXPECT_NE(ClassAt(i)->m_strName, deletedName) << "the deleted class is gone";
    std::vector<int> heirs = classZeroShips;
    heirs.insert(heirs.end(), orphans.begin(), orphans.end());
    std::sort(heirs.begin(), heirs.end());
    EXPECT_EQ(ShipsOf(ClassAt(0)), heirs) << "class 0 has its ships and the deleted class's";
    EXPECT_EQ(Saved("class-edit-again.save"), saved) << "save, load and save give the same bytes";
}

} // namespace
