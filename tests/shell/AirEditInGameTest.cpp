// The aircraft-type editor over a running game of scenario 1 in developer mode: the Debug command
// opens it, the developer edits a type, adds one and moves it up through the form, and a saved
// game gives the types back in their new order when loaded; saving the loaded game again gives
// the same bytes. F5 on an aircraft data sheet opens the editor at the sheet's type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "editors/AirEditFrame.h"
#include "editors/AirEditRules.h"
#include "editors/AirEditView.h"
#include "model/Air.h"
#include "platform/Menu.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"

namespace {

class AirEditInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    CWnd* Control(CAirEditView& view, UINT id) { return view.GetDlgItem(static_cast<int>(id)); }
    void TypeInto(CAirEditView& view, UINT id, const char* keys) { TypeIntoControl(app.H(), view, id, keys); }
    void ClickButton(CAirEditView& view, UINT id) { PressControl(app.H(), view, id); }
    std::vector<CString> ShortNames() {
        std::vector<CString> names;
        for (int i = 0; i < Doc().m_AirArray.GetSize(); ++i)
            names.push_back(Doc().m_AirArray.GetAtOrNull(i)->m_strShortName);
        return names;
    }
};

TEST_F(AirEditInGameTest, AnEditedTypeAndANewTypeMovedUpAreSavedAndLoadedBack) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_AIR));
    frame->SendMessage(WM_COMMAND, ID_EDIT_AIR, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CAirEditFrame*>(frame->m_pAirEditFrame);
    ASSERT_NE(editor, nullptr);
    CAirEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    const int count = Doc().m_AirArray.GetSize();
    ASSERT_GE(count, 3);

    // Type 1: its man-hours.
    view->SelectType(1);
    CAir* edited = Doc().m_AirArray.GetAtOrNull(1);
    TypeInto(*view, 1019, "77");
    ASSERT_EQ(edited->m_nManHours, 77);
    // A new type at the end, named and given fuel, then moved up twice.
    ClickButton(*view, CAirEditRules::kAppend);
    ASSERT_EQ(Doc().m_AirArray.GetSize(), count + 1);
    TypeInto(*view, CAirEditRules::kShortName, "Test");
    TypeInto(*view, 1024, "123");
    ClickButton(*view, CAirEditRules::kUp);
    ClickButton(*view, CAirEditRules::kUp);
    ASSERT_EQ(view->GetCurrentIndex(), count - 2);
    const std::vector<CString> names = ShortNames();
    ASSERT_EQ(names[static_cast<size_t>(count - 2)], CString("Test"));

    const std::string saved = Saved("air-edit.save");
    edited->m_nManHours = 0;
    ASSERT_NE(Doc().LoadGameFile((app.folder / "air-edit.save").c_str()), 0);
    EXPECT_EQ(ShortNames(), names);
    EXPECT_EQ(Doc().m_AirArray.GetAtOrNull(1)->m_nManHours, 77);
    EXPECT_EQ(Doc().m_AirArray.GetAtOrNull(count - 2)->m_nFuel, 123);
    EXPECT_EQ(Saved("air-edit-again.save"), saved) << "save, load and save give the same bytes";
}

TEST_F(AirEditInGameTest, F5OnTheAircraftSheetOpensTheEditorAtTheSheetsType) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CAir* type = Doc().m_AirArray.GetAtOrNull(4);
    ASSERT_NE(type, nullptr);
    frame->ShowAirData(type);
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pAirDataFrame, nullptr);
    CWnd* sheet = frame->m_pAirDataFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_NE(sheet, nullptr);
    sheet->SetFocus();
    app.H().Key(VK_F5);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CAirEditFrame*>(frame->m_pAirEditFrame);
    ASSERT_NE(editor, nullptr);
    CAirEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 4);
    CString name;
    view->GetDlgItem(static_cast<int>(CAirEditRules::kName))->GetWindowText(name);
    EXPECT_EQ(name, type->m_strName);
}

} // namespace
