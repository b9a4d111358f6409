// The land-weapon editor over a running game of scenario 1 in developer mode: F5 on a land-weapon
// sheet opens it at the sheet's type, a field typed into the form, a type added and moved and a
// garrisoned type deleted through the form are in the saved game and come back with it, nothing
// holds the deleted type any more, a game saved, loaded and saved again is the same file, and the
// game plays on whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/TurnPhases.h"
#include "editors/CorpsEditFrame.h"
#include "editors/CorpsEditRules.h"
#include "editors/CorpsEditView.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/Country.h"
#include "model/Ship.h"
#include "platform/Menu.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/TypeHolders.h"

namespace corps_edit_in_game_test {

using CorpsIds = CCorpsEditRules;

class CorpsEditInGameTest : public GameInProgressTest {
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
    // The last type in the array that a base's garrison holds; -1 for none.
    int GarrisonedType() {
        CTamrelDoc& doc = Doc();
        int last = -1;
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            const CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            for (int slot = 0; base && slot < CCorpsList::kMaxSlots; ++slot)
                if (const CCorps* type = base->m_CorpsList.GetCorps(slot))
                    last = std::max(last, doc.m_CorpsArray.IndexOfObject(type));
        }
        return last;
    }
    CShip* ShipWithCargo() {
        for (int i = 0; i < Doc().m_ShipArray.GetSize(); ++i)
            if (CShip* ship = Doc().m_ShipArray.GetAtOrNull(i); ship && ship->m_pCargo) return ship;
        return nullptr;
    }
    // The sheet of the type, given the keyboard, and F5.
    void PressF5OnSheetOf(CCorps* type) {
        app.Frame()->ShowCorpsData(type);
        app.H().PumpUntilIdle();
        CFrameWnd* sheet = app.Frame()->m_pCorpsDataFrame;
        ASSERT_NE(sheet, nullptr);
        CWnd* view = sheet->GetDlgItem(AFX_IDW_PANE_FIRST);
        ASSERT_NE(view, nullptr);
        view->SetFocus();
        PressKey(app.H().Backend(), VK_F5);
        app.H().PumpUntilIdle();
    }
    void TypeInto(CCorpsEditView& view, UINT id, const char* keys) { TypeIntoControl(app.H(), view, id, keys); }
    void Press(CCorpsEditView& view, UINT id) { PressControl(app.H(), view, id); }
    CString Text(CCorpsEditView& view, UINT id) { return ControlText(view, id); }
};

TEST_F(CorpsEditInGameTest, AFieldAnAddedTypeAndADeletedGarrisonedTypeAreSavedAndLoadedBack) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    ASSERT_NE(frame->GetMenu()->GetMenuState(ID_EDIT_LAND_WEAPON, MF_BYCOMMAND), static_cast<UINT>(-1));
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_LAND_WEAPON));

    // The garrisoned type is carried by a ship, stocked at home and in the production record too,
    // and the game goes through a file, so that the cargo slot has its type's saved index.
    const int deleted = GarrisonedType();
    // The editor opens at type 0: the sheet's type is another.
    ASSERT_GE(deleted, 2);
    CShip* ship = ShipWithCargo();
    ASSERT_NE(ship, nullptr);
    const int shipIndex = Doc().m_ShipArray.IndexOfObject(ship);
    {
        CCorps* type = Doc().m_CorpsArray.GetAtOrNull(deleted);
        ship->m_pCargo->Clear();
        ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddCorps(type), CCarryList::kNotMoved, 2);
        ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddCorps(type), CCarryList::kMoved, 1);
        Doc().m_CountryArray.GetAtOrNull(0)->AddCorpsStock(type, 4);
        Doc().m_CorpsProductHistory.Add(type, 3);
    }
    SaveAs("planted.sav");
    Load("planted.sav");
    ship = Doc().m_ShipArray.GetAtOrNull(shipIndex);
    ASSERT_EQ(ship->m_pCargo->GetSavedIndex(0), deleted);
    CCorps* type = Doc().m_CorpsArray.GetAtOrNull(deleted);
    const std::set<std::string> held = CollectTypeHolders(Doc()).HoldersOf(type);
    for (const char* kind : {"base garrison", "ship cargo", "country stock", "production pattern"})
        ASSERT_TRUE(held.contains(kind)) << kind;

    // F5 on the sheet of the type before it opens the editor there.
    CCorps* edited = Doc().m_CorpsArray.GetAtOrNull(deleted - 1);
    PressF5OnSheetOf(edited);
    auto* editor = dynamic_cast<CCorpsEditFrame*>(frame->m_pCorpsEditFrame);
    ASSERT_NE(editor, nullptr);
    CCorpsEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), deleted - 1);
    EXPECT_EQ(Text(*view, CorpsIds::kName), edited->m_strName);

    TypeInto(*view, CorpsIds::kDurability, "77");
    ASSERT_EQ(edited->m_nDurability, 77);
    // Ctrl+PgUp: the next type, the garrisoned one; 削除.
    app.H().KeyDown(VK_CONTROL);
    app.H().Key(VK_PRIOR);
    app.H().KeyUp(VK_CONTROL);
    app.H().PumpUntilIdle();
    ASSERT_EQ(view->GetCurrentIndex(), deleted);
    const int count = Doc().m_CorpsArray.GetSize();
    Press(*view, CorpsIds::kDelete);
    ASSERT_EQ(Doc().m_CorpsArray.GetSize(), count - 1);
    EXPECT_EQ(Doc().m_CorpsArray.IndexOfObject(type), -1);
    EXPECT_EQ(CollectTypeHolders(Doc()).HoldersOf(type), std::set<std::string>{});
    EXPECT_EQ(ship->m_pCargo->GetCorps(0), nullptr);
    EXPECT_EQ(ship->m_pCargo->GetSavedIndex(0), -1);
    EXPECT_EQ(ship->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 0);
    EXPECT_EQ(ship->m_pCargo->GetAmount(0, CCarryList::kMoved), 0);

    // 追加, named through the form, and ＵＰ once.
    Press(*view, CorpsIds::kAppend);
    ASSERT_EQ(Doc().m_CorpsArray.GetSize(), count);
    TypeInto(*view, CorpsIds::kName, "新兵器");
    Press(*view, CorpsIds::kUp);
    ASSERT_EQ(Doc().m_CorpsArray.GetAtOrNull(count - 2)->m_strName, CString("新兵器"));

    const CString editedName = edited->m_strName;
    const std::string saved = SaveAs("edited.sav");
    Load("edited.sav");
    EXPECT_EQ(Doc().m_CorpsArray.GetSize(), count);
    EXPECT_EQ(Doc().m_CorpsArray.GetAtOrNull(deleted - 1)->m_strName, editedName);
    EXPECT_EQ(Doc().m_CorpsArray.GetAtOrNull(deleted - 1)->m_nDurability, 77);
    EXPECT_EQ(Doc().m_CorpsArray.GetAtOrNull(count - 2)->m_strName, CString("新兵器"));
    ship = Doc().m_ShipArray.GetAtOrNull(shipIndex);
    EXPECT_EQ(ship->m_pCargo->GetCorps(0), nullptr);
    EXPECT_EQ(ship->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 0);
    EXPECT_EQ(SaveAs("again.sav"), saved) << "save, load and save give the same file";

    // The game goes on without the type, the world whole after each turn.
    const CPlayDriver::Outcome outcome = driver->PlayTurns(2);
    EXPECT_EQ(outcome.turnsPlayed, 2) << outcome.stopReason;
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
}

} // namespace corps_edit_in_game_test
