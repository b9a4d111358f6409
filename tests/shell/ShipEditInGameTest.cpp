// The ship editor over a running game of scenario 1 in developer mode: the Debug command opens
// it, a Japanese ship in a fleet is chosen by its ID, named from the pool through the pick dialog,
// and its fuel, a weapon's uses and its refit date are typed into the form; the saved game gives
// every edit back, a game saved, loaded and saved again is the same file, and two turns play on
// with the world whole.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "editors/ShipEditFrame.h"
#include "editors/ShipEditRules.h"
#include "editors/ShipEditView.h"
#include "editors/ShipNamePickDlg.h"
#include "model/Ship.h"
#include "model/ShipNameArray.h"
#include "model/TF.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/Menu.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"

namespace ship_edit_in_game_test {

using ShipIds = CShipEditRules;

class ShipEditInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    // The first afloat Japanese ship with a class that lies in a fleet after ship 0, which the
    // editor shows first; -1 for none.
    int FirstJapaneseShipInAFleet() {
        for (int i = 1; i < Doc().m_ShipArray.GetSize(); ++i) {
            const CShip* ship = Doc().m_ShipArray.GetAtOrNull(i);
            if (ship && ship->m_nAllegiance == kSideJapan && ship->IsAfloat() && ship->m_pClass &&
                dynamic_cast<CTF*>(ship->m_pLocation) && ship->m_nFuel > 10)
                return i;
        }
        return -1;
    }
};

TEST_F(ShipEditInGameTest, AShipNamedFromThePoolAndEditedThroughTheFormIsSavedLoadedBackAndPlayedOn) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    ASSERT_NE(frame->GetMenu()->GetMenuState(ID_EDIT_SHIP, MF_BYCOMMAND), static_cast<UINT>(-1));
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_SHIP));
    frame->SendMessage(WM_COMMAND, ID_EDIT_SHIP, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CShipEditFrame*>(frame->m_pShipEditFrame);
    ASSERT_NE(editor, nullptr);
    CShipEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 0);

    const int index = FirstJapaneseShipInAFleet();
    ASSERT_GT(index, 0);
    CShip* ship = Doc().m_ShipArray.GetAtOrNull(index);
    TypeIntoControl(app.H(), *view, ShipIds::kIdEdit, std::to_string(index).c_str());
    app.H().PumpUntilIdle();
    ASSERT_EQ(view->GetCurrentIndex(), index);

    // The pool's third entry, chosen with the keys in the pick dialog.
    ASSERT_GT(GetShipNamePoolSize(), 3);
    driver.reset(); // the play driver would answer the dialog first
    AddModalStep<CShipNamePickDlg>(app.H(), [&](CShipNamePickDlg& pick) {
        pick.GetDlgItem(static_cast<int>(CShipNamePickDlg::kList))->SetFocus();
        PressKey(app.H().Backend(), VK_HOME);
        PressKey(app.H().Backend(), VK_DOWN);
        PressKey(app.H().Backend(), VK_DOWN);
        PressKey(app.H().Backend(), VK_RETURN);
    });
    PressControl(app.H(), *view, ShipIds::kPickName);
    app.H().PumpUntilIdle();
    driver.emplace(app.H());
    ASSERT_EQ(ship->m_nNameId, 2);
    const CString poolName = GetShipNamePoolText(2);
    auto* selector = static_cast<CComboBox*>(view->GetDlgItem(static_cast<int>(ShipIds::kSelector)));
    CString listed;
    selector->GetLBText(index, listed);
    EXPECT_EQ(listed, poolName);

    const int fuel = ship->m_nFuel - 10;
    TypeIntoControl(app.H(), *view, ShipIds::kFuel, std::to_string(fuel).c_str());
    TypeIntoControl(app.H(), *view, ShipIds::kWeaponUses[1], "1");
    TypeIntoControl(app.H(), *view, ShipIds::kRefitYear, "1943");
    TypeIntoControl(app.H(), *view, ShipIds::kRefitMonth, "6");
    TypeIntoControl(app.H(), *view, ShipIds::kRefitPeriod, "4");
    app.H().PumpUntilIdle();
    EXPECT_EQ(ship->m_nFuel, fuel);
    EXPECT_EQ(ship->m_nWeaponUses[1], 1);
    // June 1943, period 4.
    EXPECT_EQ(ship->m_nRefitPermissionTurn, 183);

    const std::string saved = Saved("ship-edit.sav");
    ship->m_nNameId = -1;
    ship->m_nFuel = 0;
    CString damage;
    ASSERT_TRUE(Doc().LoadGameFile((app.folder / "ship-edit.sav").c_str(), &damage)) << damage.GetString();
    ship = Doc().m_ShipArray.GetAtOrNull(index);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->m_nNameId, 2);
    CString name;
    ship->GetShipName(name);
    EXPECT_EQ(name, poolName);
    EXPECT_EQ(ship->m_nFuel, fuel);
    EXPECT_EQ(ship->m_nWeaponUses[1], 1);
    EXPECT_EQ(ship->m_nRefitPermissionTurn, 183);
    EXPECT_EQ(Saved("ship-edit-again.sav"), saved) << "save, load and save give the same file";

    const CPlayDriver::Outcome outcome = driver->PlayTurns(2);
    EXPECT_EQ(outcome.turnsPlayed, 2) << outcome.stopReason;
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
}

} // namespace ship_edit_in_game_test
