// The technology editor over a running game of scenario 1 in developer mode: the Debug command
// opens it, the developer types a Japanese research point and an Allied completion date into the
// form, and a saved game gives the values back when loaded; saving the loaded game again gives the
// same bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "editors/TechnologyEditFrame.h"
#include "editors/TechnologyEditRules.h"
#include "editors/TechnologyEditView.h"
#include "platform/Menu.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"

namespace {

class TechnologyEditInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    void TypeInto(CTechnologyEditView& view, UINT id, const char* keys) { TypeIntoControl(app.H(), view, id, keys); }
};

TEST_F(TechnologyEditInGameTest, AnEditedDateAndPointsAreSavedAndLoadedBack) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetMenuState(ID_EDIT_TECHNOLOGY, MF_BYCOMMAND), static_cast<UINT>(-1))
        << "the developer's menu bar has the command";
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_TECHNOLOGY));
    frame->SendMessage(WM_COMMAND, ID_EDIT_TECHNOLOGY, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CTechnologyEditFrame*>(frame->m_pTechnologyEditFrame);
    ASSERT_NE(editor, nullptr);
    CTechnologyEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);

    // Allied row 10 (group 1, item 2): March 1944, period 5, typed part by part.
    using TechRules = CTechnologyEditRules;
    TypeInto(*view, TechRules::MonthId(10), "3");
    TypeInto(*view, TechRules::PeriodId(10), "5");
    TypeInto(*view, TechRules::YearId(10), "1944");
    TypeInto(*view, TechRules::RemainingId(13), "777"); // group 2, item 1
    CTechnology& technology = Doc().m_Technology;
    ASSERT_EQ(technology.m_Allied[1][2].m_nTurn, 274);
    ASSERT_EQ(technology.m_Research[2][1].m_nRemaining, 777);

    const std::string saved = Saved("technology-edit.save");
    technology.m_Allied[1][2].m_nTurn = 0;
    technology.m_Research[2][1].m_nRemaining = 0;
    ASSERT_NE(Doc().LoadGameFile((app.folder / "technology-edit.save").c_str()), 0);
    EXPECT_EQ(Doc().m_Technology.m_Allied[1][2].m_nTurn, 274);
    EXPECT_EQ(Doc().m_Technology.m_Research[2][1].m_nRemaining, 777);
    EXPECT_EQ(Saved("technology-edit-again.save"), saved) << "save, load and save give the same bytes";
}

} // namespace
