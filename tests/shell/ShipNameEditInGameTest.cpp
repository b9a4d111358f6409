// The ship-name editor over a running game of scenario 1 in developer mode: the Debug command
// opens it, the developer moves a ship's name one place up and renames it through the form, and a
// saved game gives the pool and the ship's name id back when loaded; saving the loaded game again
// gives the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "editors/ShipNameEditFrame.h"
#include "editors/ShipNameEditView.h"
#include "model/Ship.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"

namespace {

class ShipNameEditInGameTest : public GameInProgressTest {
protected:
    std::string SavedNames(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    void TypeInto(CShipNameEditView& view, UINT id, const char* keys) { TypeIntoControl(app.H(), view, id, keys); }
};

TEST_F(ShipNameEditInGameTest, AMovedAndRenamedEntryIsSavedAndLoadedBack) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    // A ship named from the pool, not its first entry.
    int shipIndex = -1;
    for (int i = 0; i < Doc().m_ShipArray.GetSize() && shipIndex < 0; ++i) {
        const int id = Doc().m_ShipArray.GetAtOrNull(i)->m_nNameId;
        if (id > 0 && id < GetShipNamePoolSize()) shipIndex = i;
    }
    ASSERT_GE(shipIndex, 0);
    const int entry = Doc().m_ShipArray.GetAtOrNull(shipIndex)->m_nNameId;

    CMainFrame* frame = app.Frame();
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_SHIP_NAMES));
    frame->SendMessage(WM_COMMAND, ID_EDIT_SHIP_NAMES, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CShipNameEditFrame*>(frame->m_pShipNameEditFrame);
    ASSERT_NE(editor, nullptr);
    CShipNameEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);

    TypeInto(*view, CShipNameEditView::kIdEdit, std::to_string(entry).c_str());
    ASSERT_EQ(view->GetCurrentIndex(), entry);
    PressControl(app.H(), *view, CShipNameEditView::kUp);
    ASSERT_EQ(view->GetCurrentIndex(), entry - 1);
    TypeInto(*view, CShipNameEditView::kUseCount, "12");
    TypeInto(*view, CShipNameEditView::kName, "Testmaru");
    CString shown;
    Doc().m_ShipArray.GetAtOrNull(shipIndex)->GetShipName(shown);
    ASSERT_EQ(shown, CString("Testmaru"));

    const std::string saved = SavedNames("ship-name-edit.save");
    GetShipNamePool().GetAtOrNull(entry - 1)->m_strName = "x";
    Doc().m_ShipArray.GetAtOrNull(shipIndex)->m_nNameId = 0;
    ASSERT_NE(Doc().LoadGameFile((app.folder / "ship-name-edit.save").c_str()), 0);
    const CShipName* loaded = GetShipNamePool().GetAtOrNull(entry - 1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_strName, CString("Testmaru"));
    EXPECT_EQ(loaded->m_nUseCount, 12);
    EXPECT_EQ(Doc().m_ShipArray.GetAtOrNull(shipIndex)->m_nNameId, entry - 1);
    EXPECT_EQ(SavedNames("ship-name-edit-again.save"), saved) << "save, load and save give the same bytes";
}

} // namespace
