// The submarine-force editor over a running game of scenario 1 in developer mode: the Debug
// command opens it, the developer adds a force, gives it a number, puts it at sea through the port
// list and types its patrol radius, and a saved game gives the force back when loaded; saving the
// loaded game again gives the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "editors/SubMarineForceEditFrame.h"
#include "editors/SubMarineForceEditRules.h"
#include "editors/SubMarineForceEditView.h"
#include "model/SF.h"
#include "platform/ComboBox.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"

namespace {

class SubMarineForceEditInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
};

TEST_F(SubMarineForceEditInGameTest, AnAddedForceIsSavedAndLoadedBack) {
    using SubEdit = CSubMarineForceEditRules;
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_SUBMARINE_FORCE));
    frame->SendMessage(WM_COMMAND, ID_EDIT_SUBMARINE_FORCE, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CSubMarineForceEditFrame*>(frame->m_pSubMarineForceEditFrame);
    ASSERT_NE(editor, nullptr);
    CSubMarineForceEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);

    const int before = Doc().m_SFArray.GetSize();
    PressControl(app.H(), *view, SubEdit::kAppend);
    ASSERT_EQ(Doc().m_SFArray.GetSize(), before + 1);
    EXPECT_EQ(view->GetCurrentIndex(), before);
    TypeIntoControl(app.H(), *view, SubEdit::kNumber, "41");
    const int atSea = static_cast<CComboBox*>(view->GetDlgItem(static_cast<int>(SubEdit::kPortBase)))->GetCount() - 1;
    ChooseComboItem(app.H(), *view, SubEdit::kPortBase, atSea);
    TypeIntoControl(app.H(), *view, SubEdit::kPatrolRadius, "7");
    CSF* added = Doc().m_SFArray.GetAtOrNull(before);
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->m_nNumber, 41);
    ASSERT_EQ(added->m_strName, CString("日本軍第42潜水隊"));
    ASSERT_EQ(added->m_ptPosition, CPoint(400, 250));
    ASSERT_EQ(added->m_nPatrolRadius, 7);

    const std::string saved = Saved("subforce-edit.save");
    ASSERT_NE(Doc().LoadGameFile((app.folder / "subforce-edit.save").c_str()), 0);
    ASSERT_EQ(Doc().m_SFArray.GetSize(), before + 1);
    const CSF* loaded = Doc().m_SFArray.GetAtOrNull(before);
    EXPECT_EQ(loaded->m_nNumber, 41);
    EXPECT_EQ(loaded->m_strName, CString("日本軍第42潜水隊"));
    EXPECT_EQ(loaded->m_ptPosition, CPoint(400, 250));
    EXPECT_EQ(loaded->m_nPatrolRadius, 7);
    EXPECT_EQ(loaded->GetPortBase(), nullptr);
    EXPECT_EQ(Saved("subforce-edit-again.save"), saved) << "save, load and save give the same bytes";
}

} // namespace
