// The scenario header editor over a running game of scenario 1 in developer mode: the Debug menu
// opens it, a field edited through the form is in the saved game and comes back with it, and a
// game saved, loaded and saved again is the same file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editors/SinarioEditFrame.h"
#include "editors/SinarioEditView.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "resources/ResourceIds.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/PlayerInput.h"

namespace sinario_edit_in_game_test {

class SinarioEditInGameTest : public GameInProgressTest {
protected:
    // The way the developer does it: Alt+D opens the Debug menu, S chooses the item.
    CSinarioEditFrame* OpenFromMenu() {
        app.H().AddStep([this] { PressKey(app.H().Backend(), 'S'); });
        app.H().KeyDown(VK_MENU);
        app.H().KeyDown('D');
        app.H().KeyUp('D');
        app.H().KeyUp(VK_MENU);
        app.H().PumpUntilIdle();
        return dynamic_cast<CSinarioEditFrame*>(app.Frame()->m_pSinarioEditFrame);
    }
    std::string SaveAs(const char* name) {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.string().c_str()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    CString Text(CSinarioEditView* view, int id) {
        CString text;
        view->GetDlgItem(id)->GetWindowText(text);
        return text;
    }
};

TEST_F(SinarioEditInGameTest, AHeaderFieldEditedThroughTheFormIsSavedAndLoadedBack) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    CSinarioHeader& header = Doc().m_SinarioHeader;
    ASSERT_NE(header.m_nCommandsPerTurn, 45);
    EXPECT_TRUE(AfxIsCommandEnabled(app.Frame(), ID_EDIT_SCENARIO));
    const std::string untouched = SaveAs("untouched.sav");

    CSinarioEditFrame* editor = OpenFromMenu();
    ASSERT_NE(editor, nullptr);
    CSinarioEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SaveAs("shown.sav"), untouched) << "showing the form stores nothing";

    // The operation commands per turn, typed over; China's state one item down.
    auto* commands = static_cast<CEdit*>(view->GetDlgItem(1040));
    commands->SetFocus();
    commands->SetSel(0, -1);
    app.H().Type("45");
    EXPECT_EQ(header.m_nCommandsPerTurn, 45);
    const int china = header.m_anCountryState[2];
    ASSERT_LT(china, 5);
    view->GetDlgItem(1443)->SetFocus();
    app.H().Key(VK_DOWN);
    EXPECT_EQ(header.m_anCountryState[2], china + 1);

    const std::string edited = SaveAs("edited.sav");
    EXPECT_NE(edited, untouched);
    header.m_nCommandsPerTurn = 30;
    header.m_anCountryState[2] = china;
    const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / "edited.sav";
    CString damage;
    ASSERT_TRUE(Doc().LoadGameFile(path.string().c_str(), &damage)) << damage.GetString();
    EXPECT_EQ(header.m_nCommandsPerTurn, 45);
    EXPECT_EQ(header.m_anCountryState[2], china + 1);
    EXPECT_EQ(SaveAs("again.sav"), edited) << "save, load and save give the same file";

    // Coming back to the editor shows the loaded header.
    app.Frame()->SetActiveWindow();
    app.H().PumpUntilIdle();
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(Text(view, 1040), CString("45"));
    EXPECT_EQ(static_cast<CComboBox*>(view->GetDlgItem(1443))->GetCurSel(), china + 1);
}

} // namespace sinario_edit_in_game_test
