// The railway editor over a running game of scenario 1 in developer mode: the Debug command opens
// it, the developer adds a railway, gives it its ends and its line row and moves it up, and sets
// the line under construction; a saved game gives all of it back when loaded, and saving the
// loaded game again gives the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "editors/TrainEditFrame.h"
#include "editors/TrainEditView.h"
#include "industry/Train.h"
#include "industry/TrainArray.h"
#include "platform/Menu.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"

namespace {

using TrainV = CTrainEditView;

class TrainEditInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    CWnd* Control(TrainV& view, UINT id) { return view.GetDlgItem(static_cast<int>(id)); }
    void TypeInto(TrainV& view, UINT id, const char* keys) { TypeIntoControl(app.H(), view, id, keys); }
    void ChooseItem(TrainV& view, UINT id, int item) { ChooseComboItem(app.H(), view, id, item); }
    void ClickButton(TrainV& view, UINT id) { PressControl(app.H(), view, id); }
    int BaseIndexOf(const CBase* base) { return Doc().GetBaseIndex(base); }
};

TEST_F(TrainEditInGameTest, AnAddedRailwayAndTheLineUnderConstructionAreSavedAndLoadedBack) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetMenuState(ID_EDIT_RAILWAY, MF_BYCOMMAND), static_cast<UINT>(-1))
        << "the developer's menu bar has the command";
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_RAILWAY));
    frame->SendMessage(WM_COMMAND, ID_EDIT_RAILWAY, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CTrainEditFrame*>(frame->m_pTrainEditFrame);
    ASSERT_NE(editor, nullptr);
    TrainV* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);

    CTrainArray& trains = Doc().m_TrainArray;
    const int before = trains.GetSize();
    ASSERT_GT(before, 0) << "scenario 1 has railways";
    const CTrain* lastBefore = trains.GetAtOrNull(before - 1);

    // A railway between bases 40 and 41 on line row 9, moved before the last one.
    ClickButton(*view, TrainV::kAddButton);
    ASSERT_EQ(trains.GetSize(), before + 1);
    ChooseItem(*view, TrainV::kBase1, 40);
    ChooseItem(*view, TrainV::kBase2, 41);
    TypeInto(*view, TrainV::kLineRow, "9");
    ClickButton(*view, TrainV::kUpButton);
    ASSERT_EQ(view->GetCurrentIndex(), before - 1);
    // The line under construction between bases 50 and 51, at 37 points.
    ChooseItem(*view, TrainV::kBuildBase1, 50);
    ChooseItem(*view, TrainV::kBuildBase2, 51);
    TypeInto(*view, TrainV::kBuildPoints, "37");
    const CTrain* added = trains.GetAtOrNull(before - 1);
    ASSERT_EQ(BaseIndexOf(added->m_pBase1), 40);
    ASSERT_EQ(BaseIndexOf(added->m_pBase2), 41);
    ASSERT_EQ(added->m_nSection, 9);
    ASSERT_EQ(trains.GetAtOrNull(before), lastBefore);
    ASSERT_EQ(BaseIndexOf(trains.m_pBuildBase1), 50);
    ASSERT_EQ(BaseIndexOf(trains.m_pBuildBase2), 51);
    ASSERT_EQ(trains.m_nBuildProgress, 37);

    const std::string saved = Saved("train-edit.save");
    ASSERT_NE(Doc().LoadGameFile((app.folder / "train-edit.save").c_str()), 0);
    const CTrainArray& loaded = Doc().m_TrainArray;
    ASSERT_EQ(loaded.GetSize(), before + 1);
    const CTrain* back = loaded.GetAtOrNull(before - 1);
    EXPECT_EQ(BaseIndexOf(back->m_pBase1), 40);
    EXPECT_EQ(BaseIndexOf(back->m_pBase2), 41);
    EXPECT_EQ(back->m_nSection, 9);
    EXPECT_EQ(BaseIndexOf(loaded.m_pBuildBase1), 50);
    EXPECT_EQ(BaseIndexOf(loaded.m_pBuildBase2), 51);
    EXPECT_EQ(loaded.m_nBuildProgress, 37);
    EXPECT_EQ(Saved("train-edit-again.save"), saved) << "save, load and save give the same bytes";
}

} // namespace
