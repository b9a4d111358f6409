// The dock list of the Information menu in a real game: the opening scenario's yards that Japan
// holds, a yard's docks with the ship lying in one, and that ship leaving its row when it is
// removed from the game while the docks are shown.
#include <gtest/gtest.h>

#include <string>

#include "factory/DockDialogsLayout.h"
#include "factory/DockyardDlg.h"
#include "factory/DockyardListDlg.h"
#include "document/DockTable.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "platform/CmdTarget.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"

namespace dock_list_in_game_test {

class DockListInGameTest : public GameInProgressTest {
protected:
    void ClickQueued(CWnd& wnd, CPoint client) {
        wnd.ClientToScreen(&client);
        ClickScreenPoint(app.H().Backend(), client);
    }
    // A Japanese warship afloat, to put in a dock.
    CShip* FindJapaneseWarship() {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
            CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
            if (ship && ship->m_nAllegiance == 0 && ship->IsAfloat() && ship->m_pClass &&
                ship->m_pClass->GetRoleCategory() != kShipCategoryMerchant)
                return ship;
        }
        return nullptr;
    }
};

TEST_F(DockListInGameTest, TheMenuListsJapansYardsAndShowsADockedShipUntilItIsRemoved) {
    ASSERT_TRUE(StartOpeningGame());
    driver.reset();
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    ASSERT_EQ(kure->m_nFactory, kFactoryNavalArsenal) << "呉 is a naval arsenal";
    ASSERT_GE(kure->m_nFactoryScale, 200) << "with two docks at least";
    CShip* ship = FindJapaneseWarship();
    ASSERT_NE(ship, nullptr);
    // The ship lies in 呉's second dock under repair, stopped.
    ship->m_pLocation = kure;
    ship->m_nState = kShipStateInDock;
    ship->m_nDockNumber = 1;
    ship->m_nDockWork = kDockWorkRepair;
    ship->m_nEmergencyWork = -1;
    ship->m_bWorkStopped = 1;
    ASSERT_TRUE(AfxIsCommandEnabled(app.Frame(), ID_DOCK_LIST));
    ASSERT_NE(CMainFrame::s_parts.dockListDlg, nullptr);

    int kureRow = -1;
    AddModalStep<CDockyardListDlg>(app.H(), [&](CDockyardListDlg& list) {
        CString caption;
        list.GetWindowText(caption);
        EXPECT_EQ(std::string(caption.GetString()), "ドック一覧");
        const CBaseArray& yards = list.GetYards();
        ASSERT_GT(yards.GetSize(), 0);
        EXPECT_EQ(list.GetList().GetCount(), yards.GetSize());
        for (int row = 0; row < yards.GetSize(); ++row) {
            CBase* yard = yards.GetAtOrNull(row);
            ASSERT_NE(yard, nullptr);
            EXPECT_TRUE(yard->m_nFactory == kFactoryCivilShipyard || yard->m_nFactory == kFactoryNavalArsenal) << row;
            EXPECT_EQ(yard->GetOwner(), kSideJapan) << row;
            if (yard == kure) kureRow = row;
        }
        ASSERT_GE(kureRow, 0) << "呉 is listed";
        list.GetList().SetTopIndex(kureRow);
        CRect rect;
        list.GetList().GetItemRect(kureRow, &rect);
        ClickQueued(list.GetList(), rect.CenterPoint());
    });
    AddModalStep<CDockyardDlg>(app.H(), [&](CDockyardDlg& docks) {
        using namespace DockyardLayout;
        CString caption;
        docks.GetWindowText(caption);
        EXPECT_EQ(docks.m_pYard, kure);
        EXPECT_EQ(docks.GetDockCount(), kure->m_nFactoryScale / 100);
        EXPECT_EQ(docks.GetTable().ships[1], ship);
        EXPECT_EQ(std::string(docks.GetRow(1).texts[0].GetString()), "修理:未工事");
        EXPECT_EQ(std::string(docks.GetRow(0).texts[0].GetString()), "未使用");
        for (int dock = docks.GetDockCount(); dock < kDockRows; ++dock)
            EXPECT_FALSE(docks.GetRow(dock).exists) << dock;
        // The docked ship's picture cell reacts to the pointer; an empty dock's does not.
        app.H().MoveMouse(&docks, PictureCell(0).CenterPoint());
        EXPECT_EQ(docks.GetHoverCell(), -1);
        app.H().MoveMouse(&docks, PictureCell(1).CenterPoint());
        EXPECT_EQ(docks.GetHoverCell(), 1);
        // The ship leaves the game: its dock is empty at once.
        Doc().RemoveShip(ship);
        EXPECT_EQ(docks.GetTable().ships[1], nullptr);
        EXPECT_EQ(docks.GetRow(1).ship, nullptr);
        EXPECT_EQ(std::string(docks.GetRow(1).texts[0].GetString()), "未使用");
        EXPECT_EQ(docks.GetHoverCell(), -1);
        app.H().PumpUntilIdle();
        app.H().MoveMouse(&docks, kCloseButton.CenterPoint());
        EXPECT_TRUE(docks.IsCloseLit());
        ClickQueued(docks, kCloseButton.CenterPoint());
    });
    AddModalStep<CDockyardListDlg>(app.H(), [&](CDockyardListDlg& list) {
        EXPECT_EQ(list.GetOpenYard(), nullptr);
        list.EndDialog(IDCANCEL);
    });
    app.Frame()->SendMessage(WM_COMMAND, ID_DOCK_LIST, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "a dialog closed before every step was made";
}

} // namespace dock_list_in_game_test
