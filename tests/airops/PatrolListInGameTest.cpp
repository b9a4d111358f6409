// The regular-patrol list in a real game: the menu command opens it over the opening scenario's
// world, and a patrol deleted there is gone from the game.
#include <gtest/gtest.h>

#include "air/PatrolArray.h"
#include "airops/PatrolListDlg.h"
#include "airops/PatrolListLayout.h"
#include "airops/PatrolListRules.h"
#include "model/Air.h"
#include "platform/CmdTarget.h"
#include "shell/MessageDlg.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

// Opens the patrol list through the frame's menu command in a started game and deletes the one
// patrol in it. The test looks for a base with aircraft, adds a patrol to the game's own array,
// queues the steps for the list, the question and the list again, and then sends the command. The
// dialog and the test work on the same array, so the deletion shows there once the command
// returns.
class PatrolListInGameTest : public GameInProgressTest {
protected:
    // A Japanese main-map base and a type it holds aircraft of.
    bool FindStationedType(CBase*& base, CAir*& type) {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* candidate = doc.m_BaseArray.GetAtOrNull(i);
            if (!candidate || !candidate->IsJapanese()) continue;
            for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
                CAir* held = candidate->m_AirList.GetAir(slot);
                // A slot may name a type and hold no aircraft. Counting moved and unmoved ones
                // together skips such a slot, as the test later expects a row that does not read
                // 0機.
                if (held && candidate->m_AirList.GetCount(slot, CAirList::kBoth) > 0) {
                    base = candidate;
                    type = held;
                    return true;
                }
            }
        }
        return false;
    }
    // Moves the pointer first and then clicks, with the point in the client coordinates of the
    // window passed in.
    void ClickInPatrolDialog(CWnd& wnd, CPoint client) {
        app.H().MoveMouse(&wnd, client);
        app.H().Click(&wnd, client);
    }
    // Hands the click to the backend's input as a screen point. The test uses it for the clicks
    // that close a window. The point is a copy, so converting it leaves the caller's value alone.
    void ClickQueued(CWnd& wnd, CPoint client) {
        wnd.ClientToScreen(&client);
        ClickScreenPoint(app.H().Backend(), client);
    }
};

TEST_F(PatrolListInGameTest, TheMenuCommandListsTheGamesPatrolAndDeletesIt) {
    ASSERT_TRUE(StartOpeningGame());
    // From here the player answers every dialog himself.
    driver.reset();
    CBase* base = nullptr;
    CAir* type = nullptr;
    ASSERT_TRUE(FindStationedType(base, type)) << "the opening scenario has Japanese aircraft at a base";
    CPatrolArray& patrols = Doc().m_PatrolArray;
    // The game starts with no patrol, so row 0 can be none other than the one added next.
    ASSERT_EQ(patrols.GetSize(), 0);
    patrols.Add(base, type);
    EXPECT_TRUE(AfxIsCommandEnabled(app.Frame(), ID_REGULAR_PATROL_LIST));
    ASSERT_NE(CMainFrame::s_parts.patrolListDlg, nullptr);

    const CString baseName = base->GetDisplayName();
    AddModalStep<CPatrolListDlg>(app.H(), [&](CPatrolListDlg& dlg) {
        ASSERT_EQ(dlg.GetList().GetCount(), 1);
        const PatrolListRow row = CPatrolListRules(patrols).GetRow(0);
        EXPECT_EQ(row.cells[PatrolListLayout::kColumnBase], baseName);
        EXPECT_EQ(row.cells[PatrolListLayout::kColumnType], type->m_strShortName);
        EXPECT_NE(row.cells[PatrolListLayout::kColumnAircraft], "0機");
        // Delete mode has to be on before the row is clicked, as a click outside it asks nothing.
        ClickInPatrolDialog(dlg, PatrolListLayout::kDeleteButton.CenterPoint());
        CRect rect;
        dlg.GetList().GetItemRect(0, &rect);
        ClickInPatrolDialog(dlg.GetList(), rect.CenterPoint());
    });
    AddModalStep<CMessageDlg>(app.H(), [&](CMessageDlg& box) {
        CString expected;
        expected.Format("%sの定期哨戒を削除します", baseName.GetString());
        EXPECT_EQ(box.m_strText, expected);
        ClickQueued(box, box.GetYesRect().CenterPoint());
    });
    AddModalStep<CPatrolListDlg>(app.H(), [&](CPatrolListDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetCount(), 0);
        ClickQueued(dlg, PatrolListLayout::kOkButton.CenterPoint());
    });
    // The call returns after the modal list has closed, so the steps must be queued before it and
    // the checks below see the final state.
    app.Frame()->SendMessage(WM_COMMAND, ID_REGULAR_PATROL_LIST, 0);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the list closed before every step was made";
    EXPECT_EQ(patrols.GetSize(), 0);
    EXPECT_FALSE(app.Frame()->IsBusy());
}

} // namespace
