// The US construction schedule editor over a running game of scenario 1 in developer mode: the
// Debug command opens it on the document's US schedule, the developer adds an entry and gives it
// a ship name, a class, a due date and the built flag through the form, and a saved game gives the
// entry back when loaded; saving the loaded game again gives the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "editors/ShipProductEditFrame.h"
#include "editors/ShipProductEditView.h"
#include "industry/UsaShipProduct.h"
#include "industry/UsaShipProductArray.h"
#include "model/ShipNameArray.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Menu.h"
#include "resources/ResourceIds.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"

namespace ship_product_edit_in_game_test {

using V = CShipProductEditView;

class ShipProductEditInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    void TypeInto(V& view, UINT id, const char* keys) { TypeIntoControl(app.H(), view, id, keys); }
    void ChooseItem(V& view, UINT id, int item) { ChooseComboItem(app.H(), view, id, item); }
};

TEST_F(ShipProductEditInGameTest, AnEntryAddedAndEditedThroughTheFormIsSavedAndLoadedBack) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetMenuState(ID_EDIT_US_SHIP_SCHEDULE, MF_BYCOMMAND), static_cast<UINT>(-1))
        << "the developer's menu bar has the command";
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_US_SHIP_SCHEDULE));
    frame->SendMessage(WM_COMMAND, ID_EDIT_US_SHIP_SCHEDULE, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CShipProductEditFrame*>(frame->m_pUsaShipProductEditFrame);
    ASSERT_NE(editor, nullptr);
    V* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    CUsaShipProductArray& schedule = Doc().m_UsShipSchedule;
    ASSERT_EQ(view->GetSchedule(), &schedule);
    ASSERT_GT(GetShipNamePoolSize(), 3);
    ASSERT_GT(Doc().m_ClassArray.GetSize(), 1);

    // A new entry: pool name 3, class 1, July 1943, period 4 (turn 193), built.
    const int index = schedule.GetSize();
    view->GetDlgItem(static_cast<int>(V::kAdd))->SetFocus();
    app.H().Key(VK_SPACE);
    ASSERT_EQ(schedule.GetSize(), index + 1);
    ChooseItem(*view, V::kShipName, 3);
    ChooseItem(*view, V::kClass, 1);
    TypeInto(*view, V::kYear, "1943");
    TypeInto(*view, V::kMonth, "7");
    TypeInto(*view, V::kPeriod, "4");
    view->GetDlgItem(static_cast<int>(V::kBuilt))->SetFocus();
    app.H().Key(VK_SPACE);
    const CUsaShipProduct* entry = schedule.GetAtOrNull(index);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->m_nShipNameIndex, 3);
    ASSERT_EQ(entry->m_pClass, Doc().m_ClassArray.GetAtOrNull(1));
    ASSERT_EQ(entry->m_nTurn, 193);
    ASSERT_EQ(entry->m_bBuilt, 1);

    const std::string saved = Saved("schedule-edit.save");
    schedule.RemoveOwnedElementAt(index);
    ASSERT_NE(Doc().LoadGameFile((app.folder / "schedule-edit.save").c_str()), 0);
    ASSERT_EQ(Doc().m_UsShipSchedule.GetSize(), index + 1);
    entry = Doc().m_UsShipSchedule.GetAtOrNull(index);
    EXPECT_EQ(entry->m_nShipNameIndex, 3);
    EXPECT_EQ(entry->m_pClass, Doc().m_ClassArray.GetAtOrNull(1));
    EXPECT_EQ(entry->m_nTurn, 193);
    EXPECT_EQ(entry->m_bBuilt, 1);
    EXPECT_EQ(Saved("schedule-edit-again.save"), saved) << "save, load and save give the same bytes";

    // Coming back to the editor shows the loaded schedule.
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(static_cast<CComboBox*>(view->GetDlgItem(static_cast<int>(V::kEntryList)))->GetCount(), index + 1);
}

} // namespace ship_product_edit_in_game_test
