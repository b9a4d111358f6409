// Land battles in the whole program, headless, from scenario 1: in its operation phase a Japanese
// base attacks its Allied neighbour with its garrison, switched to the land battle screen as the
// invasion order does it. The player chooses each round's command in the pop-up and plays the
// round window through; the screen hands back to the main map. One game takes the base before the
// first round, one over four rounds, another withdraws in the second round, and one continues the
// battle into the next turn and renews it there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/LandAttackOrder.h"
#include "land/DefenseOrganizeDlg.h"
#include "land/DefenseOrganizeLayout.h"
#include "land/DefenseOrganizeRules.h"
#include "land/LandBattleCommandPopup.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundWnd.h"
#include "land/LandBattleView.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleCommands.h"
#include "model/LandBattleInfo.h"
#include "model/Materials.h"
#include "shell/OperationState.h"
#include "shell/PostedOrders.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/LandBattleGame.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

namespace Cmd = LandBattleCommand;
using namespace LandBattleLayout;
constexpr int kOperationPhase = 400;

class LandBattleInGameTest : public LandBattleGameTest {
protected:
    // Past its script the player attacks normally.
    void SetUp() override {
        LandBattleGameTest::SetUp();
        popup.afterScript = Cmd::NormalAttack;
    }

    // Scenario 1 in its operation phase with the notices recorded and the animations skipped, and
    // the front the attack crosses; false when the game does not get there or has no front.
    bool ReachFront(CBase*& source, CBase*& target) {
        if (!StartOpeningGame() || !EndPhasesUntil(kOperationPhase)) return false;
        RecordNoticesAndSkipAnimations();
        return FindFront(source, target);
    }

    // The attack with the source's whole garrison and its ammunition, switched to as the invasion
    // order does it.
    CLandBattleView* Attack(CBase* source, CBase* target) {
        auto* force = new CCorpsListPlus;
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
            if (CCorps* type = source->m_CorpsList.GetCorps(slot))
                force->AddCount(force->FindOrAdd(type), CCorpsList::kNotMoved,
                                source->m_CorpsList.GetCount(slot, CCorpsList::kNotMoved));
        force->SetAmmo(source->GetStock(kMaterialAmmunition, CBase::kNotMoved));
        Doc().m_HistoryArray.AddEntry(CHistory::kLandAttack, target);
        EXPECT_TRUE(app.Frame()->SwitchToLandBattleView(source, target, force, nullptr, nullptr));
        EXPECT_TRUE(RunUntilPlayerWaits());
        return dynamic_cast<CLandBattleView*>(app.Frame()->m_pLandBattleView);
    }

    // Heavy guns and their ammunition join the source's garrison.
    void AddGuns(CBase* source, int count) {
        auto guns = std::make_unique<CCorps>();
        guns->m_strName = "重砲";
        guns->m_strShortName = "重砲";
        guns->m_nKind = kCorpsKindAttack;
        guns->m_nTankKind = 4;
        guns->m_nAntiPersonnelFire = 50;
        guns->m_nDurability = 80;
        source->m_CorpsList.AddCount(source->m_CorpsList.FindOrAdd(guns.get()), CCorpsList::kNotMoved, count);
        Doc().m_CorpsArray.Add(guns.release());
        source->AddStock(kMaterialAmmunition, CBase::kNotMoved, 20000);
    }

    // The allied garrisons around the base.
    static int AlliedNeighbourGarrisons(const CBase* base) {
        int total = 0;
        for (const CBase* neighbour : base->m_pNeighbour)
            if (neighbour && neighbour->GetSide() == kSideAllied)
                total += neighbour->m_CorpsList.GetTotal(CCorpsList::kBoth);
        return total;
    }

    int CountNotices(const char* text) const {
        const std::vector<std::string> texts = notices->Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), std::string(text)));
    }

    CLandBattleInfo* LastRecord() {
        CHistoryArray& history = Doc().m_HistoryArray;
        CHistory* entry = history.GetSize() > 0 ? history.GetAtOrNull(history.GetSize() - 1) : nullptr;
        return entry ? entry->m_pLandBattle.get() : nullptr;
    }
};

TEST_F(LandBattleInGameTest, AJapaneseAttackOnItsAlliedNeighbourTakesTheBase) {
    CBase* source = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(ReachFront(source, target));
    const ScopedCheckFlag noReveal(NOEFFECT);
    // Heavy guns join the garrison, enough to take the base in a turn's four rounds.
    AddGuns(source, 300);
    popup.commands = {Cmd::AllOutAttack};

    // Against such a force the garrison may give the base up before the first round; the screen
    // has then handed back already.
    CLandBattleView* view = Attack(source, target);
    if (view) Fight(view);

    EXPECT_FALSE(OnScreen(view));
    EXPECT_EQ(target->GetSide(), kSideJapan);
    ASSERT_NE(LastRecord(), nullptr);
    EXPECT_EQ(LastRecord()->m_nOutcome, CLandBattleInfo::kOutcomeTaken);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
    EXPECT_GT(target->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
}

TEST_F(LandBattleInGameTest, AnAttackFoughtOverFourRoundsDrivesTheGarrisonOutAndTakesTheBase) {
    CBase* source = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(ReachFront(source, target));
    const ScopedCheckFlag noReveal(NOEFFECT);
    // Guns enough to wear the garrison down, not so many that it leaves before the first round.
    AddGuns(source, 200);
    const int neighboursBefore = AlliedNeighbourGarrisons(target);
    popup.commands = {Cmd::NormalAttack, Cmd::NormalAttack, Cmd::NormalAttack, Cmd::NormalAttack};

    CLandBattleView* view = Attack(source, target);
    ASSERT_NE(view, nullptr);
    const int attackers = view->Rules().m_Attacker.GetTotal(CCorpsList::kNotMoved);
    const int defenders = view->Rules().m_Defender.GetTotal(CCorpsList::kNotMoved);
    ASSERT_GT(defenders, 0) << "the garrison stands for the first round";
    Fight(view);

    EXPECT_FALSE(OnScreen(view));
    // Every round was announced and fought; then the worn-out garrison fell back.
    EXPECT_EQ(CountNotices("第４ステージ開始"), 1);
    EXPECT_EQ(CountNotices("連合軍退却せり"), 1);
    CString fallen;
    fallen.Format("%s陥落！", target->GetDisplayName().GetString());
    EXPECT_EQ(CountNotices(fallen), 1);
    EXPECT_EQ(target->GetSide(), kSideJapan);
    EXPECT_GT(AlliedNeighbourGarrisons(target), neighboursBefore) << "the defenders went to an Allied neighbour";
    ASSERT_NE(LastRecord(), nullptr);
    EXPECT_EQ(LastRecord()->m_nOutcome, CLandBattleInfo::kOutcomeTaken);
    EXPECT_EQ(LastRecord()->m_nJapanForces, attackers);
    EXPECT_EQ(LastRecord()->m_nAlliedForces, defenders);
    EXPECT_GT(LastRecord()->m_nJapanLosses, 0);
    EXPECT_GT(LastRecord()->m_nAlliedLosses, 0);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
    // The survivors hold the base.
    EXPECT_EQ(target->m_CorpsList.GetTotal(CCorpsList::kBoth), attackers - LastRecord()->m_nJapanLosses);
}

TEST_F(LandBattleInGameTest, ABattleContinuedIntoTheNextTurnKeepsItsStackAndIsRenewedThere) {
    CBase* source = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(ReachFront(source, target));
    const ScopedCheckFlag noReveal(NOEFFECT);
    // The garrison alone holds neither side's ground in four rounds; the player goes on.
    notices->AnswerQuestions(IDYES);
    CLandBattleView* view = Attack(source, target);
    ASSERT_NE(view, nullptr);
    Fight(view);
    EXPECT_FALSE(OnScreen(view));
    ASSERT_EQ(CountNotices("陸戦を次ターンへ継続しますか？"), 1);
    CCorpsListPlus* stack = target->GetBattleAttacker();
    ASSERT_NE(stack, nullptr);
    const int fighting = stack->GetTotal(CCorpsList::kNotMoved);
    EXPECT_GT(fighting, 0);
    EXPECT_EQ(target->GetSide(), kSideAllied);
    // The first day's entry, as the history keeps it.
    CHistoryArray& history = Doc().m_HistoryArray;
    const int firstEntry = history.GetSize() - 1;
    ASSERT_NE(LastRecord(), nullptr);
    EXPECT_EQ(LastRecord()->m_nOutcome, CLandBattleInfo::kOutcomeNone);
    EXPECT_EQ(history.GetOpenEntry(), nullptr);

    // The next turn's operation phase: the same stack waits at the base, free to go on again.
    const int turn = Doc().m_SinarioHeader.m_nTurn;
    const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
    ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
    ASSERT_TRUE(EndPhasesUntil(kOperationPhase));
    EXPECT_EQ(Doc().m_SinarioHeader.m_nTurn, turn + 1);
    ASSERT_EQ(target->GetBattleAttacker(), stack);
    EXPECT_EQ(stack->GetTotal(CCorpsList::kNotMoved), fighting);
    EXPECT_EQ(stack->m_bJapanContinued, 0);
    EXPECT_EQ(target->GetSide(), kSideAllied);

    // Renewed as the renewal order will do it: no source and no force, the base's stack fights.
    notices->Clear();
    popup.round = 0;
    Doc().m_HistoryArray.AddEntry(CHistory::kLandAttack, target);
    EXPECT_TRUE(app.Frame()->SwitchToLandBattleView(nullptr, target, nullptr, nullptr, nullptr));
    ASSERT_TRUE(RunUntilPlayerWaits());
    view = dynamic_cast<CLandBattleView*>(app.Frame()->m_pLandBattleView);
    ASSERT_TRUE(OnScreen(view));
    EXPECT_EQ(view->Rules().m_pSource, nullptr);
    EXPECT_EQ(view->Rules().m_Attacker.GetTotal(CCorpsList::kNotMoved), fighting);
    EXPECT_EQ(view->Rules().m_Attacker.m_nMorale, Doc().m_SinarioHeader.GetBaseMorale(kSideJapan));
    Fight(view);

    // Four more rounds, and on once more: still the same stack, the record of the renewed battle
    // closed beside the first one's.
    EXPECT_FALSE(OnScreen(view));
    EXPECT_EQ(CountNotices("第４ステージ開始"), 1);
    EXPECT_EQ(target->GetBattleAttacker(), stack);
    EXPECT_LT(stack->GetTotal(CCorpsList::kNotMoved), fighting);
    CHistory* renewed = history.GetAtOrNull(history.GetSize() - 1);
    ASSERT_NE(renewed, nullptr);
    ASSERT_GT(history.GetSize() - 1, firstEntry);
    EXPECT_EQ(renewed->m_pSubject, target);
    EXPECT_EQ(renewed->m_nTurn, turn + 1);
    ASSERT_NE(renewed->m_pLandBattle, nullptr);
    EXPECT_EQ(renewed->m_pLandBattle->m_nJapanForces, fighting);
    EXPECT_GT(renewed->m_pLandBattle->m_nJapanLosses, 0);
    CHistory* first = history.GetAtOrNull(firstEntry);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_pSubject, target);
    EXPECT_EQ(first->m_nTurn, turn);
    EXPECT_EQ(history.GetOpenEntry(), nullptr);
}

TEST_F(LandBattleInGameTest, AJapaneseAttackThatWithdrawsInTheSecondRoundLeavesTheBaseAllied) {
    CBase* source = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(ReachFront(source, target));
    const ScopedCheckFlag noReveal(NOEFFECT);
    const int garrison = source->m_CorpsList.GetTotal(CCorpsList::kBoth);
    popup.commands = {Cmd::NormalAttack, Cmd::Withdraw};

    CLandBattleView* view = Attack(source, target);
    ASSERT_NE(view, nullptr);
    Fight(view);

    EXPECT_FALSE(OnScreen(view));
    EXPECT_EQ(target->GetSide(), kSideAllied);
    const std::vector<std::string> texts = notices->Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "日本軍撤退せり"), texts.end());
    ASSERT_NE(LastRecord(), nullptr);
    EXPECT_EQ(LastRecord()->m_nOutcome, CLandBattleInfo::kOutcomeNone);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
    // The survivors are back in their base.
    EXPECT_GT(source->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    EXPECT_LE(source->m_CorpsList.GetTotal(CCorpsList::kBoth), garrison);
}

} // namespace

namespace {

// The Allies attack: the first Japanese base on the front is invaded by a force like its Allied
// neighbour's garrison. The player is told, commits the first garrison row in full in the defence
// dialog, and the land battle opens with the Allies attacking and that defence; the screen is
// played to its end.
TEST_F(LandBattleInGameTest, AnAlliedInvasionMeetsTheDefenceThePlayerOrganises) {
    CBase* japanese = nullptr;
    CBase* allied = nullptr;
    ASSERT_TRUE(ReachFront(japanese, allied));
    const ScopedCheckFlag noReveal(NOEFFECT);
    auto* force = new CCorpsListPlus;
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
        if (CCorps* type = allied->m_CorpsList.GetCorps(slot))
            force->AddCount(force->FindOrAdd(type), CCorpsList::kNotMoved,
                            std::max(1, allied->m_CorpsList.GetCount(slot, CCorpsList::kBoth)));
    force->SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
    const int attacking = force->GetTotal(CCorpsList::kNotMoved);
    ASSERT_GT(attacking, 0);
    const CCorps* firstType = japanese->m_CorpsList.GetCorps(0);
    ASSERT_NE(firstType, nullptr);
    const int firstRow = japanese->m_CorpsList.GetCount(0, CCorpsList::kBoth);
    const int entriesBefore = Doc().m_HistoryArray.GetSize();

    driver.reset();
    bool sawDialog = false;
    app.H().AddStep([&] {
        auto* dlg = dynamic_cast<CDefenseOrganizeDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr) << "the defence dialog";
        sawDialog = true;
        EXPECT_EQ(dlg->GetLeftName(0), force->GetCorps(0)->m_strShortName);
        // Space asks for the most the row can give; then Enter defends with it.
        CWnd* field = dlg->GetDlgItem(DefenseOrganizeLayout::kUnitEditId);
        field->SetFocus();
        app.H().Backend().InjectText(" ");
        app.H().PumpUntilIdle();
        EXPECT_EQ(dlg->GetRules()->GetEntry(0), firstRow);
        app.H().Backend().InjectKey(VK_RETURN, true);
        app.H().Backend().InjectKey(VK_RETURN, false);
    });
    driver.emplace(app.H());
    auto order = std::make_unique<LandAttackOrder>();
    order->units.reset(force);
    order->source = allied;
    order->target = japanese;
    PostOrderStep(*app.Frame(), TurnStep::AlliedInvasion, std::move(order));
    // The Allies' step keeps the frame busy while their battle is on the screen.
    for (int step = 0; step < 200 && !OnScreen(BattleScreen()); ++step) {
        app.H().PumpUntilIdle();
        app.H().AdvanceTime(50);
    }
    EXPECT_TRUE(sawDialog);
    CString told;
    told.Format("%sより入電、敵軍侵攻せり！", japanese->GetDisplayName().GetString());
    EXPECT_EQ(CountNotices(told), 1);
    auto* view = dynamic_cast<CLandBattleView*>(app.Frame()->m_pLandBattleView);
    ASSERT_TRUE(OnScreen(view)) << "the land battle opened";
    EXPECT_EQ(view->Rules().m_pSource, allied);
    EXPECT_EQ(view->Rules().m_pTarget, japanese);
    EXPECT_EQ(view->Rules().m_Attacker.GetTotal(CCorpsList::kNotMoved), attacking);
    EXPECT_EQ(view->Rules().m_Defender.GetTotal(CCorpsList::kBoth), firstRow);
    ASSERT_EQ(Doc().m_HistoryArray.GetSize(), entriesBefore + 1);
    const CHistory* entry = Doc().m_HistoryArray.GetOpenEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kLandDefence);
    EXPECT_EQ(entry->m_pSubject, japanese);

    Fight(view);
    EXPECT_FALSE(OnScreen(view));
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr) << "the battle closed its entry";
    EXPECT_FALSE(OperationStateOf(*app.Frame()).PlayerActed()) << "the command was the Allies'";
    EXPECT_FALSE(app.Frame()->IsBusy()) << "the Allied action is over";
}

} // namespace
