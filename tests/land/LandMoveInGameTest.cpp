// Moving troops in the whole program, headless, from scenario 1: in the first operation phase the
// player clicks a Japanese base on the main map, opens its land operations on the point panel and
// picks "陸上作戦：移動"; the picker "移動先選択" offers the base's road neighbours, and the move
// dialog takes the units entered. OK moves them, and the move uses one operation command. Cancel
// in the picker or in the move dialog leaves the saved game byte for byte as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "land/BaseSelectDlg.h"
#include "land/BaseSelectLayout.h"
#include "land/LandMoveDlg.h"
#include "land/LandMoveLayout.h"
#include "land/LandMoveRules.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/BasePointArray.h"
#include "model/Corps.h"
#include "shell/OperationState.h"
#include "shell/StepStandIns.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/PlayerInput.h"

namespace {

class LandMoveInGameTest : public GameInProgressTest {
protected:
    // The first Japanese base with units free to move whose road neighbour is Japanese, has room
    // and lies on a road better than grade 5.
    bool FindRoad(CBase*& source, CBase*& destination) {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base || base->GetSide() != kSideJapan || base->m_CorpsList.GetCorps(0) == nullptr ||
                base->m_CorpsList.GetCount(0, CCorpsList::kNotMoved) < 2)
                continue;
            for (CBase* neighbour : base->m_pNeighbour) {
                if (!neighbour || neighbour->GetSide() != kSideJapan) continue;
                if (base->GetRoadGradeOrOne(neighbour) == CLandMoveRules::kLossRoadGrade) continue;
                const int room = neighbour->GetUnitCapacity() - neighbour->m_CorpsList.GetTotal(CCorpsList::kBoth);
                if (room < 2 || neighbour->m_CorpsList.FindSlot(base->m_CorpsList.GetCorps(0)) < 0) continue;
                source = base;
                destination = neighbour;
                return true;
            }
        }
        return false;
    }

    // Clicks the base on the main map, opens its land operations and clicks "陸上作戦：移動"; the
    // queued steps answer the dialogs.
    void OrderMove(CBase& base) {
        CMainFrame* frame = app.Frame();
        auto* view = dynamic_cast<CMainMapView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        app.H().Click(view, base.GetDisplayPosition());
        app.H().PumpUntilIdle();
        auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetSelectedObject(), &base) << "the base under the click";
        const PanelButtonState& land = panel->GetButtons()[static_cast<size_t>(PanelButton::Land)];
        ASSERT_EQ(land.refusal, 0);
        app.H().Click(panel, land.rect.CenterPoint());
        app.H().PumpUntilIdle();
        auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
        ASSERT_NE(popup, nullptr) << "the base's land operations";
        EXPECT_EQ(popup->GetCommandObject(), &base);
        // Row 1: "陸上作戦：移動".
        app.H().Click(popup, CPoint(47, 1 * 25 + 12));
    }

    // Clicks the base's row in the picker waiting now.
    void PickBase(CBase& base) {
        auto* picker = dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(picker, nullptr) << "the base picker";
        CString title;
        picker->GetWindowText(title);
        EXPECT_EQ(title, "移動先選択");
        EXPECT_TRUE(app.Frame()->IsBusy()) << "the map is held";
        int row = -1;
        for (int i = 0; i < picker->GetList().GetCount() && row < 0; ++i) {
            CString name;
            picker->GetList().GetText(i, name);
            if (name == base.GetDisplayName()) row = i;
        }
        ASSERT_GE(row, 0) << "the neighbour is offered";
        EXPECT_EQ(picker->GetReason(row), 0);
        CRect item;
        picker->GetList().GetItemRect(row, &item);
        InjectClick(*picker, CPoint(BaseSelectLayout::kListRect.left + item.left + 20,
                                    BaseSelectLayout::kListRect.top + item.CenterPoint().y));
    }

    // Queues the pointer's move onto the point and a click there.
    void InjectClick(CWnd& wnd, CPoint client) {
        const CPoint at = app.H().ToScreen(&wnd, client);
        app.H().Backend().InjectMouseMove(at);
        app.H().Backend().InjectButton(0, true, at);
        app.H().Backend().InjectButton(0, false, at);
    }

    // The move dialog waiting now: the first row takes as many as it may ("最大" by Space).
    CLandMoveDlg* EnterMaximum() {
        auto* dlg = dynamic_cast<CLandMoveDlg*>(CWnd::GetActiveWindow());
        EXPECT_NE(dlg, nullptr) << "the move dialog";
        if (!dlg) return nullptr;
        CWnd* field = dlg->GetDlgItem(LandMoveLayout::kUnitEditId);
        field->SetFocus();
        app.H().Backend().InjectText(" ");
        app.H().PumpUntilIdle();
        CString text;
        field->GetWindowText(text);
        EXPECT_EQ(text, "最大");
        return dlg;
    }

    // The game as the save file holds it.
    std::string SavedGame() {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / "landmove-check.sav";
        EXPECT_TRUE(Doc().SaveGameFile(path.string().c_str()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static bool NoStandInForTheOrder() { return GetRunStepStandIns().empty(); }

    void CancelAndExpectTheSameGame(bool inDialog);
};

TEST_F(LandMoveInGameTest, TroopsMoveToTheRoadNeighbourAndTheMoveUsesOneCommand) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CBase* source = nullptr;
    CBase* destination = nullptr;
    ASSERT_TRUE(FindRoad(source, destination)) << "scenario 1 has a Japanese base with troops next to another";
    CCorps* type = source->m_CorpsList.GetCorps(0);
    const int ready = source->m_CorpsList.GetCount(0, CCorpsList::kNotMoved);
    const int room = destination->GetUnitCapacity() - destination->m_CorpsList.GetTotal(CCorpsList::kBoth);
    const int moving = std::min(ready, room);
    const int slot = destination->m_CorpsList.FindType(type);
    const int arrivedBefore = slot >= 0 ? destination->m_CorpsList.GetCount(slot, CCorpsList::kMoved) : 0;
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    ClearRunStepStandIns();

    driver.reset();
    bool sawDialog = false;
    app.H().AddStep([&] { PickBase(*destination); });
    app.H().AddStep([&] {
        CLandMoveDlg* dlg = EnterMaximum();
        ASSERT_NE(dlg, nullptr);
        sawDialog = true;
        EXPECT_EQ(dlg->GetRules()->GetEntry(0), moving);
        InjectClick(*dlg, LandMoveLayout::kOkButton.CenterPoint());
    });
    driver.emplace(app.H());
    OrderMove(*source);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(source->m_CorpsList.FindType(type) >= 0
                  ? source->m_CorpsList.GetCount(source->m_CorpsList.FindType(type), CCorpsList::kNotMoved)
                  : 0,
              ready - moving);
    const int arrived = destination->m_CorpsList.FindType(type);
    ASSERT_GE(arrived, 0) << "the type is at the neighbour";
    EXPECT_EQ(destination->m_CorpsList.GetCount(arrived, CCorpsList::kMoved), arrivedBefore + moving)
        << "what arrives counts as moved";
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1) << "the move used a command";
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_FALSE(app.Frame()->IsBusy());
    EXPECT_TRUE(NoStandInForTheOrder()) << "code 20 is carried out, not stood in for";
}

void LandMoveInGameTest::CancelAndExpectTheSameGame(bool inDialog) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CBase* source = nullptr;
    CBase* destination = nullptr;
    ASSERT_TRUE(FindRoad(source, destination));
    const std::string before = SavedGame();
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(SavedGame(), before) << "saving twice gives the same bytes";
    ClearRunStepStandIns();

    driver.reset();
    bool sawDialog = false;
    app.H().AddStep([&] {
        if (inDialog) {
            PickBase(*destination);
            return;
        }
        auto* picker = dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(picker, nullptr) << "the base picker";
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    if (inDialog) {
        app.H().AddStep([&] {
            CLandMoveDlg* dlg = EnterMaximum();
            ASSERT_NE(dlg, nullptr);
            sawDialog = true;
            EXPECT_TRUE(dlg->GetRules()->IsAnythingToMove());
            InjectClick(*dlg, LandMoveLayout::kCancelButton.CenterPoint());
        });
    }
    driver.emplace(app.H());
    OrderMove(*source);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(sawDialog, inDialog);
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_FALSE(app.Frame()->IsBusy()) << "the map is the player's again";
    EXPECT_TRUE(NoStandInForTheOrder());
    EXPECT_TRUE(SavedGame() == before) << "the saved game changed";
}

TEST_F(LandMoveInGameTest, CancelInThePickerLeavesTheSavedGameAsItWas) { CancelAndExpectTheSameGame(false); }

TEST_F(LandMoveInGameTest, CancelInTheMoveDialogLeavesTheSavedGameAsItWas) { CancelAndExpectTheSameGame(true); }

} // namespace
