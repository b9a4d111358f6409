// The tank production screen in a game of scenario 1: the player builds tanks through the list and
// the count dialog, and in the first period of the next month extends the tank factory instead,
// which ends the phase.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/TamrelDoc.h"
#include "factory/TankProductDlg.h"
#include "factory/TankProductLayout.h"
#include "factory/TankProductView.h"
#include "industry/TankProduction.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/CorpsList.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/StepScreenGame.h"

namespace {

// Plays one game to the tank screen twice and checks the factory against figures read just before
// each action. On the first visit a list row is confirmed and a queued step answers the count
// dialog, which must move iron, man-hours and the moved count together. On the second the
// extension button is clicked, and its notice, iron cost and larger scale are read back. Both
// visits share one factory object, so its stock and public order are raised before a screen is
// reached, and the figures are read only after that.
constexpr int kInGameIron = 3;

class TankProductionInGameTest : public StepScreenGameTest {};

// Uses a scratch date, so turns still to come can be asked about without touching the game's own
// turn.
int PeriodOf(int turn) {
    CTurnDate date;
    date.SetTurn(turn);
    return date.m_nPeriod;
}

TEST_F(TankProductionInGameTest, ThePlayerBuildsTanksAndLaterExtendsTheFactory) {
    ASSERT_TRUE(StartOpeningGame());
    CTamrelDoc& doc = Doc();
    CBase* factory = doc.m_BaseArray.FindByFactoryType(kTankFactoryType, nullptr);
    ASSERT_NE(factory, nullptr) << "scenario 1 has a tank factory";
    ASSERT_TRUE(factory->IsJapanese());
    // Enough iron and order for both the tanks and the extension.
    factory->AddStock(kInGameIron, CBase::kNotMoved, 3000);
    factory->m_nPublicOrder = 95;

    auto* view = PlayUntilScreen<CTankProductView>(RUNTIME_CLASS(CTankProductView));
    ASSERT_NE(view, nullptr) << "the tank production screen";
    ASSERT_NE(PeriodOf(doc.m_SinarioHeader.m_nTurn), 1);
    EXPECT_EQ(view->GetFactory(), factory);
    const CTankProduction* production = view->GetProduction();
    ASSERT_NE(production, nullptr);
    ASSERT_GT(production->GetTypeCount(), 0) << "Japan has a finished land-weapon type";
    int item = 0;
    // Skips rows that carry a mark or allow fewer than two tanks. The bound is tested first, so no
    // type is fetched past the end of the list.
    while (item < production->GetTypeCount() &&
           (production->GetMark(item) != 0 || production->GetMaximum(*production->GetType(item)) < 2))
        ++item;
    ASSERT_LT(item, production->GetTypeCount()) << "a type the factory can build two of";
    CCorps* type = production->GetType(item);
    const int slot = factory->m_CorpsList.FindSlot(type);
    const int movedBefore = factory->m_CorpsList.GetCount(slot, CCorpsList::kMoved);
    const int ironBefore = factory->GetStock(kInGameIron, CBase::kNotMoved);
    const int hoursBefore = production->GetManHoursLeft();
    // Queued before the message is sent, because SendMessage returns only after the count dialog
    // it opens has closed.
    AddModalStep<CTankProductDlg>(app.H(), [this](CTankProductDlg& dlg) {
        dlg.GetNumberEdit()->SetFocus();
        app.H().Backend().InjectText("2");
        app.H().PumpUntilIdle();
        app.H().Key(VK_RETURN);
    });
    view->SendMessage(GetTriggerMessage(), kTriggerListConfirmed, item);
    app.H().PumpUntilIdle();
    EXPECT_EQ(factory->m_CorpsList.GetCount(factory->m_CorpsList.FindType(type), CCorpsList::kMoved), movedBefore + 2);
    EXPECT_EQ(factory->GetStock(kInGameIron, CBase::kNotMoved), ironBefore - 2 * type->m_nIron);
    EXPECT_EQ(production->GetManHoursLeft(), hoursBefore - 2 * type->m_nMobilization);
    EXPECT_FALSE(production->IsExtensionOpen());
    EXPECT_TRUE(view->IsRegisterEnabled());
    EndScreen(view);
    EXPECT_NE(app.Frame()->GetActiveView(), view) << "the tank step is over";

    // The first period of the next month: the extension instead of a production.
    int turnsToPeriod1 = 0;
    // Counts the turns lying before the next period 1. If that is three turns ahead the count is
    // 2, and the loop below makes at most three visits.
    for (int turn = doc.m_SinarioHeader.m_nTurn + 1; PeriodOf(turn) != 1; ++turn)
        ++turnsToPeriod1;
    CTankProductView* next = nullptr;
    for (int turn = 0; turn <= turnsToPeriod1; ++turn) {
        // Renewed before each visit, since the turns played in between may change order and stock.
        factory->m_nPublicOrder = 95;
        factory->AddStock(kInGameIron, CBase::kNotMoved, 600);
        next = PlayUntilScreen<CTankProductView>(RUNTIME_CLASS(CTankProductView), 1);
        ASSERT_NE(next, nullptr) << "the tank screen of turn " << doc.m_SinarioHeader.m_nTurn;
        // Leaves with the screen still open, because the extension button on it is clicked below.
        if (PeriodOf(doc.m_SinarioHeader.m_nTurn) == 1) break;
        EndScreen(next);
    }
    ASSERT_EQ(PeriodOf(doc.m_SinarioHeader.m_nTurn), 1);
    const int scale = factory->m_nFactoryScale;
    // Growth stops at 999, so a scale of 995 would end at 999 and not 1005. A factory already at
    // 999 could show no growth.
    ASSERT_LT(scale, 999);
    ASSERT_EQ(next->GetProduction()->GetExtensionRefusal(), 0);
    const int ironThen = factory->GetStock(kInGameIron, CBase::kNotMoved);
    // Must exist before the click to catch the notice the click raises.
    NoticeRecorder notices;
    ClickAt(next, TankProductLayout::kExtensionButton.CenterPoint());
    app.H().PumpUntilIdle();
    ASSERT_GE(notices.Count(), 1u);
    EXPECT_STREQ(notices.Notices()[0].caption, "工場増築");
    EXPECT_EQ(factory->m_nFactoryScale, std::min(scale + 10, 999));
    EXPECT_EQ(factory->GetStock(kInGameIron, CBase::kNotMoved), ironThen - 500);
    EXPECT_NE(app.Frame()->GetActiveView(), next) << "the extension ends the phase";
}

} // namespace
