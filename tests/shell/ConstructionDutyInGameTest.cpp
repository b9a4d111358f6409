// Construction duties and railways in the whole program, headless, from scenario 1: in the
// construction phase the player clicks a Japanese base on the main map and sets its airfield duty
// from the point panel, then lays a railway from it to a road neighbour; the railway list from the
// menu shows the line, and "全設営任務設定(&C)" gives every Japanese base without a duty the
// fortification duty.
#include <gtest/gtest.h>

#include "core/TurnPhases.h"
#include "factory/AllBaseConstructionDlg.h"
#include "factory/ConstructionDutyLayout.h"
#include "factory/RailwayListDlg.h"
#include "factory/RailwayListLayout.h"
#include "factory/RailwayTaskDlg.h"
#include "industry/ConstructionDuty.h"
#include "land/BaseSelectDlg.h"
#include "maps/PanelCommandRules.h"
#include "maps/PointPanelRules.h"
#include "maps/PointPanelWnd.h"
#include "model/BasePointArray.h"
#include "shell/MapSelectionCommands.h"
#include "shell/MessageDlg.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

class ConstructionDutyInGameTest : public GameInProgressTest {
protected:
    // A Japanese base with a Japanese road neighbour over a road better than grade 5, not yet
    // joined by rail, neither of them fighting on; the neighbour goes into partner.
    CBase* FindRailwayPair(CBase*& partner) {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base || base->GetSide() != kSideJapan || base->GetBattleAttacker()) continue;
            for (int n = 0; n < 4; ++n) {
                CBase* other = base->m_pNeighbour[n];
                const int grade = base->m_nRoadGrade[n];
                if (!other || other->GetSide() != kSideJapan || other->GetBattleAttacker() || grade < 1 ||
                    grade > 4 || doc.m_TrainArray.HasRailway(base, other))
                    continue;
                partner = other;
                return base;
            }
        }
        return nullptr;
    }
    // The panel's duty button on the base, with the dialog steps queued before.
    void PressDutyButton(CBase& base) {
        MapSelectionCommands::MapClickSelect(*app.Frame(), base.GetPosition());
        auto* panel = dynamic_cast<CPointPanelWnd*>(app.Frame()->m_pPointPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetKind(), kPanelKindConstruction);
        ASSERT_EQ(panel->GetSelectedObject(), &base);
        panel->PressButton(PanelButton::Construction);
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
    }
    void Click(CWnd& wnd, CPoint client) {
        app.H().MoveMouse(&wnd, client);
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&wnd, client));
    }
    void Command(UINT id) {
        app.Frame()->SendMessage(WM_COMMAND, id, 0);
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
    }
};

TEST_F(ConstructionDutyInGameTest, ThePanelSetsAnAirfieldAndARailwayAndTheMenuListsAndReplacesDuties) {
    using namespace RailwayTaskLayout;
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Construction));
    // From here the player answers every dialog himself.
    driver.reset();
    CTamrelDoc& doc = Doc();
    CBase* partner = nullptr;
    CBase* base = FindRailwayPair(partner);
    ASSERT_NE(base, nullptr) << "scenario 1 has two Japanese bases a railway could join";
    const int railwaysBefore = doc.m_TrainArray.GetSize();
    const bool lineBefore = doc.m_TrainArray.m_pBuildBase1 != nullptr;

    // 飛行場, then OK.
    AddModalStep<CRailwayTaskDlg>(app.H(), [&](CRailwayTaskDlg& dlg) {
        EXPECT_EQ(dlg.m_pBase, base);
        Click(dlg, kChoices[ConstructionDuty::kAirfield].CenterPoint());
    });
    AddModalStep<CRailwayTaskDlg>(app.H(), [&](CRailwayTaskDlg& dlg) {
        EXPECT_TRUE(dlg.IsLampLit(ConstructionDuty::kAirfield));
        Click(dlg, kOkButton.CenterPoint());
    });
    PressDutyButton(*base);
    EXPECT_EQ(base->m_nConstruction, ConstructionDuty::kAirfield);
    EXPECT_FALSE(app.Frame()->IsBusy());

    // 鉄道 to the neighbour, then OK (and Yes when another line was under way).
    AddModalStep<CRailwayTaskDlg>(app.H(), [&](CRailwayTaskDlg& dlg) {
        Click(dlg, kChoices[ConstructionDuty::kRailway].CenterPoint());
    });
    AddModalStep<CBaseSelectDlg>(app.H(), [&](CBaseSelectDlg& picker) {
        EXPECT_EQ(picker.m_nMode, BaseSelectMode::kRailway);
        const int row = picker.m_pCandidates->IndexOfObject(partner);
        ASSERT_GE(row, 0);
        EXPECT_EQ(picker.GetReason(row), 0);
        picker.ChooseRow(row);
    });
    AddModalStep<CRailwayTaskDlg>(app.H(), [&](CRailwayTaskDlg& dlg) {
        EXPECT_EQ(dlg.GetPartnerText(), partner->GetDisplayName());
        Click(dlg, kOkButton.CenterPoint());
    });
    if (lineBefore)
        AddModalStep<CMessageDlg>(app.H(), [&](CMessageDlg& box) { Click(box, box.GetYesRect().CenterPoint()); });
    PressDutyButton(*base);
    EXPECT_TRUE(doc.m_TrainArray.IsUnderConstruction(base, partner));
    EXPECT_EQ(doc.m_TrainArray.m_nBuildProgress, 0);
    EXPECT_EQ(base->m_nConstruction, ConstructionDuty::kRailway);
    EXPECT_EQ(partner->m_nConstruction, ConstructionDuty::kRailway);

    // The railway list from the menu.
    AddModalStep<CRailwayListDlg>(app.H(), [&](CRailwayListDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetCount(), railwaysBefore);
        const std::string line = dlg.GetLineText().GetString();
        EXPECT_EQ(line.find(base->GetDisplayName().GetString()), 0u) << line;
        EXPECT_NE(line.find(partner->GetDisplayName().GetString()), std::string::npos) << line;
        EXPECT_EQ(dlg.GetProgressText(), CString("0"));
        Click(dlg, RailwayListLayout::kCloseButton.CenterPoint());
    });
    Command(ID_RAILWAY_LIST);

    // なし → 陣地 on every Japanese base from the menu; the frame is busy meanwhile.
    CBase* idle = nullptr;
    for (int i = 0; i < doc.m_BaseArray.GetSize() && !idle; ++i) {
        CBase* candidate = doc.m_BaseArray.GetAtOrNull(i);
        if (candidate && candidate->GetOwner() == kSideJapan && candidate->m_nConstruction == ConstructionDuty::kNone)
            idle = candidate;
    }
    ASSERT_NE(idle, nullptr);
    AddModalStep<CAllBaseConstructionDlg>(app.H(), [&](CAllBaseConstructionDlg& dlg) {
        EXPECT_TRUE(app.Frame()->IsBusy());
        Click(dlg, AllBaseConstructionLayout::Choice(true, ConstructionDuty::kFortification).CenterPoint());
        Click(dlg, AllBaseConstructionLayout::kOkButton.CenterPoint());
    });
    Command(ID_ALL_CONSTRUCTION_DUTY);
    EXPECT_EQ(idle->m_nConstruction, ConstructionDuty::kFortification);
    EXPECT_EQ(base->m_nConstruction, ConstructionDuty::kRailway) << "the line keeps its ends";
    EXPECT_FALSE(app.Frame()->IsBusy());
}

} // namespace
