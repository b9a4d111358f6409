// The fleet editor over a running game of scenario 1 in developer mode: the Debug command opens
// it, a fleet added and renamed through the form and another added and deleted through it are in
// the saved game as edited, a game saved, loaded and saved again is the same file, and the game
// plays on whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/TurnPhases.h"
#include "editors/TaskForceEditFrame.h"
#include "editors/TaskForceEditRules.h"
#include "editors/TaskForceEditView.h"
#include "model/TF.h"
#include "platform/Menu.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"

namespace task_force_edit_in_game_test {

using FleetIds = CTaskForceEditRules;

class TaskForceEditInGameTest : public GameInProgressTest {
protected:
    std::string SaveAs(const char* name) {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.string().c_str()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Load(const char* name) {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / name;
        CString damage;
        ASSERT_TRUE(Doc().LoadGameFile(path.string().c_str(), &damage)) << damage.GetString();
    }
};

TEST_F(TaskForceEditInGameTest, AnAddedRenamedFleetIsSavedAndLoadedBackAndADeletedOneIsGone) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    ASSERT_NE(frame->GetMenu()->GetMenuState(ID_EDIT_FLEET, MF_BYCOMMAND), static_cast<UINT>(-1));
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_FLEET));
    frame->SendMessage(WM_COMMAND, ID_EDIT_FLEET, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CTaskForceEditFrame*>(frame->m_pTaskForceEditFrame);
    ASSERT_NE(editor, nullptr);
    CTaskForceEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    const int count = Doc().m_TFArray.GetSize();
    ASSERT_GT(count, 0);
    EXPECT_EQ(view->GetCurrentIndex(), 0);

    // 追加 twice; the last one deleted again through the form.
    PressControl(app.H(), *view, FleetIds::kAppend);
    PressControl(app.H(), *view, FleetIds::kAppend);
    app.H().PumpUntilIdle();
    ASSERT_EQ(Doc().m_TFArray.GetSize(), count + 2);
    CTF* deleted = Doc().m_TFArray.GetAtOrNull(count + 1);
    ASSERT_EQ(view->GetCurrentIndex(), count + 1);
    PressControl(app.H(), *view, FleetIds::kDelete);
    app.H().PumpUntilIdle();
    ASSERT_EQ(Doc().m_TFArray.GetSize(), count + 1);
    EXPECT_EQ(Doc().m_TFArray.IndexOfObject(deleted), -1);
    ASSERT_EQ(view->GetCurrentIndex(), count);

    // The one kept: numbered 40 through the form (its name 第41艦隊), in the port of main base 5.
    TypeIntoControl(app.H(), *view, FleetIds::kNumber, "40");
    ChooseComboItem(app.H(), *view, FleetIds::kPort, 5);
    app.H().PumpUntilIdle();
    CTF* added = Doc().m_TFArray.GetAtOrNull(count);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_strName, CString("日本軍第41艦隊"));
    EXPECT_EQ(added->GetPortBase(), Doc().GetBase(5));
    EXPECT_EQ(added->GetPosition(), CPoint(-1, -1));

    const std::string saved = SaveAs("edited.sav");
    Load("edited.sav");
    ASSERT_EQ(Doc().m_TFArray.GetSize(), count + 1);
    added = Doc().m_TFArray.GetAtOrNull(count);
    EXPECT_EQ(added->m_strName, CString("日本軍第41艦隊"));
    EXPECT_EQ(added->m_nNumber, 40);
    EXPECT_EQ(added->GetPortBase(), Doc().GetBase(5));
    EXPECT_EQ(SaveAs("again.sav"), saved) << "save, load and save give the same file";

    const CPlayDriver::Outcome outcome = driver->PlayTurns(2);
    EXPECT_EQ(outcome.turnsPlayed, 2) << outcome.stopReason;
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
}

} // namespace task_force_edit_in_game_test
