// A Japanese base's day raid on an Allied base in the whole program, headless, from scenario 1: in
// the first operation phase the player orders a day raid from the Japanese base with the most day
// bombers that reach an Allied garrison, sends them all in the base's mission dialog and picks the
// nearest such garrison as the target. The group flies across the main map, nobody rises against
// it, the raid screen plays and the player orders the attack on the base's units in the bombing
// target dialog. The group flies home and lands at its base as flown; the units the bombs
// destroyed are gone from the Allied base and counted in the mission's history entry, and the raid
// and the Allies' answer used one command.
#include <gtest/gtest.h>

#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "airops/AirOrganizeBaseDlg.h"
#include "airops/AirOrganizeBaseLayout.h"
#include "airops/AirOrganizeBaseRules.h"
#include "airops/BaseBombTargetDlg.h"
#include "airops/BaseBombTargetLayout.h"
#include "airops/BaseBombTargetRules.h"
#include "airops/BombingBaseView.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CorpsList.h"
#include "model/ForceHelpers.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Weather.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "tests/support/BaseRaidPlayer.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/PopupCommand.h"

namespace {

// The player at the bombing target dialog: the first time the first slot attacks the base's
// units; every later time the bombing ends (confirmed when the dialog asks).
CHeadlessHarness* g_baseRaidHarness = nullptr;
std::vector<BaseBombOrder> g_baseRaidOrders;
void BaseRaidClick(CWnd& wnd, CPoint client) {
    g_baseRaidHarness->MoveMouse(&wnd, client);
    ClickScreenPoint(g_baseRaidHarness->Backend(), g_baseRaidHarness->ToScreen(&wnd, client));
}
BaseRaidOrder BaseRaidUnitsOnce(CWnd* parent, CAirForce& group) {
    const bool first = g_baseRaidOrders.empty();
    AddModalStep<CBaseBombTargetDlg>(*g_baseRaidHarness, [first](CBaseBombTargetDlg& dlg) {
        if (first) {
            CRect row;
            dlg.GetSlotList().GetItemRect(0, &row);
            BaseRaidClick(dlg, CPoint(BaseBombTargetLayout::kSlotList.left + 40,
                                      BaseBombTargetLayout::kSlotList.top + row.CenterPoint().y));
            BaseRaidClick(dlg, BaseBombTargetLayout::kKindButtons[kAirAttackUnits].CenterPoint());
            BaseRaidClick(dlg, BaseBombTargetLayout::kAttackButton.CenterPoint());
            return;
        }
        // The question comes only while aircraft have not bombed.
        g_baseRaidHarness->AddStep([] {
            if (auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow()))
                BaseRaidClick(*box, box->GetYesRect().CenterPoint());
        });
        BaseRaidClick(dlg, BaseBombTargetLayout::kEndButton.CenterPoint());
    });
    const BaseBombOrder answer = RunBaseBombTargetDialog(parent, group);
    g_baseRaidOrders.push_back(answer);
    return BaseRaidOrder{answer.result, answer.kind, answer.slot, answer.shipKind, answer.count, answer.maximum};
}

// A Japanese base's bomber and how many of it stand ready.
struct RaidingBomber {
    CBase* base = nullptr;
    CAir* type = nullptr;
    int ready = 0;
};

class BaseRaidInGameTest : public GameInProgressTest {
protected:
    ~BaseRaidInGameTest() override {
        CBombingBaseView::s_pfnTargetDialog = m_previousRunner;
        CBaseBombTargetRules::ForgetKind();
    }

    // Of the Japanese bases' day bombers with an Allied garrison within their range, the one with
    // the most aircraft ready, and the nearest such garrison.
    void FindStrongestRaid(RaidingBomber& from, CBase*& target) {
        CTamrelDoc& doc = Doc();
        int bestDistance = -1;
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base || base->GetSide() != kSideJapan) continue;
            for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
                CAir* type = base->m_AirList.GetAir(slot);
                const int ready = base->m_AirList.GetCount(slot, CAirList::kNotMoved);
                if (!type || type->m_nRole != kAirRoleBomber || type->GetMission(kMissionBomb1).m_nMobility == 0 ||
                    ready < from.ready)
                    continue;
                const int range = type->GetMission(kMissionBomb1).m_nRange;
                for (int j = 0; j < doc.m_BaseArray.GetSize(); ++j) {
                    CBase* allied = doc.m_BaseArray.GetAtOrNull(j);
                    if (!allied || allied->GetSide() != kSideAllied || allied->m_bWestCoast ||
                        allied->m_CorpsList.GetTotal(CCorpsList::kBoth) == 0)
                        continue;
                    const int d = PointDistance(base->GetPosition(), allied->GetPosition());
                    if (d * kKmPerCell > range) continue;
                    if (ready > from.ready || bestDistance < 0 || d < bestDistance) {
                        bestDistance = d;
                        from = {base, type, ready};
                        target = allied;
                    }
                }
            }
        }
    }

    static int CountOf(const CBase* base, const CAir* type, int half) {
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
            if (base->m_AirList.GetAir(slot) == type) return base->m_AirList.GetCount(slot, half);
        return 0;
    }

private:
    CBombingBaseView::TargetDialogRunner m_previousRunner = CBombingBaseView::s_pfnTargetDialog;
};

TEST_F(BaseRaidInGameTest, ABomberBaseRaidsTheNearestAlliedBaseOrdersItsAttackAndLandsHome) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CTamrelDoc& doc = Doc();
    CMainFrame* frame = app.Frame();
    RaidingBomber from;
    CBase* target = nullptr;
    FindStrongestRaid(from, target);
    ASSERT_NE(from.base, nullptr) << "scenario 1 has a Japanese bomber base and an Allied garrison";
    driver.reset();
    g_baseRaidHarness = &app.H();
    g_baseRaidOrders.clear();
    CBombingBaseView::s_pfnTargetDialog = &BaseRaidUnitsOnce;
    CBaseBombTargetRules::ForgetKind();
    for (int& code : doc.m_Weather.m_anCode)
        code = kWeatherFine;
    doc.m_SinarioHeader.m_bTargetLostCheck = 0;
    const int commandsBefore = doc.m_SinarioHeader.m_nCommandsLeft;
    // The history keeps a raid of 50 aircraft or more.
    doc.m_SinarioHeader.m_nHistoryAirThreshold = 0;
    const int unitsBefore = target->m_CorpsList.GetTotal(CCorpsList::kBoth);
    const int flownBefore = CountOf(from.base, from.type, CAirList::kMoved);

    // The base's mission dialog: six of the bomber, OK.
    int granted = 0;
    int mission = -1;
    AddModalStep<CAirOrganizeBaseDlg>(app.H(), [&](CAirOrganizeBaseDlg& dlg) {
        CAirOrganizeBaseRules* rules = dlg.GetRules();
        ASSERT_NE(rules, nullptr);
        mission = rules->Organiser().m_nMission;
        for (int slot = 0; slot < CAirOrganizeBase::kSlots; ++slot)
            if (rules->Organiser().GetAirList().GetAir(slot) == from.type) granted = rules->RequestCount(slot, from.ready);
        dlg.Invalidate(FALSE);
        const CPoint ok = AirOrganizeBaseLayout::kOkButton.CenterPoint();
        app.H().MoveMouse(&dlg, ok);
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg, ok));
    });
    OrderFromPopup(app, OperationCommand::BombingDay, from.base);
    EXPECT_EQ(mission, kAirMissionDayBombing);
    ASSERT_GT(granted, 0);
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr) << "the mission waits for its target";
    const int historyBefore = doc.m_HistoryArray.GetSize();

    PostStep(*frame, TurnStep::AirTarget, reinterpret_cast<LPARAM>(target));
    app.H().PumpUntilIdle();
    CAirForce* raid = frame->AirMission().m_pRaid;
    ASSERT_NE(raid, nullptr) << "the group took off";
    EXPECT_EQ(frame->m_pBombingBaseView, nullptr) << "the group is on its way across the map";
    const int flew = raid->m_Group.GetTotal(CAirList::kNotMoved);
    const int brokeDown = raid->m_Breakdowns.GetTotal(CAirList::kNotMoved);
    EXPECT_EQ(flew + brokeDown, granted);
    ASSERT_GE(flew, 50) << "a raid the history keeps";
    EXPECT_EQ(CountOf(from.base, from.type, CAirList::kNotMoved), from.ready - granted) << "they took off";
    ASSERT_EQ(doc.m_HistoryArray.GetSize(), historyBefore + 1);
    const CHistory* entry = doc.m_HistoryArray.GetAtOrNull(historyBefore);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kRaidOnBase);
    EXPECT_EQ(entry->m_pSubject, target);
    ASSERT_NE(entry->m_pAirBombing, nullptr);
    EXPECT_EQ(entry->m_pAirBombing->m_nJapanEngaged, flew);

    ASSERT_TRUE(PlayBaseRaidToMap(app.H(), *frame)) << "the raid screen handed back to the main map";
    // One slot, one attack: once every slot has bombed the bombing is over without the dialog.
    ASSERT_EQ(g_baseRaidOrders.size(), 1u);
    EXPECT_EQ(g_baseRaidOrders[0].result, IDOK);
    EXPECT_EQ(g_baseRaidOrders[0].kind, kAirAttackUnits);
    ASSERT_EQ(frame->AirMission().m_pRaid, raid);
    CAirList survivors;
    raid->CollectSurvivors(survivors);
    const int cameHome = survivors.GetTotal(CAirList::kNotMoved);

    // Home: the group lands as flown (beside those that broke down at the launch), the entry
    // closes and keeps what the bombs did, and the Allies answer.
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "every dialog opened";
    EXPECT_EQ(CountOf(from.base, from.type, CAirList::kMoved), flownBefore + brokeDown + cameHome);
    EXPECT_EQ(doc.m_HistoryArray.GetOpenEntry(), nullptr);
    ASSERT_EQ(doc.m_HistoryArray.GetSize(), historyBefore + 1) << "the entry is kept";
    EXPECT_EQ(entry->m_pAirBombing->m_nJapanRemaining, cameHome);
    EXPECT_LT(cameHome, flew) << "the guns shot some down";
    const int unitsLost = unitsBefore - target->m_CorpsList.GetTotal(CCorpsList::kBoth);
    EXPECT_GT(unitsLost, 0) << "the bombs hit the garrison";
    EXPECT_EQ(entry->m_pAirBombing->m_nUnitsDestroyed, unitsLost) << "the entry counts the units lost";
    EXPECT_EQ(doc.m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
}

} // namespace
