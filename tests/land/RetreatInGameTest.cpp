// Retreats at the end of land battles in the whole program, headless, from scenario 1 in its
// operation phase. An Allied attack on a Japanese base that has a Japanese neighbour: the player
// orders the retreat, picks the neighbour in the base picker and enters every unit in the overland
// retreat dialog; the units march there and the base falls. A Japanese landing from a fleet off an
// Allied base withdraws in the second round onto its fleet: the boarding dialog loads the ship.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "land/BaseSelectDlg.h"
#include "land/BaseSelectLayout.h"
#include "land/LandBattleCommandPopup.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundWnd.h"
#include "land/LandBattleView.h"
#include "land/RetreatDlg.h"
#include "land/RetreatLayout.h"
#include "land/RetreatRules.h"
#include "land/RetreatToFleetDlg.h"
#include "land/RetreatToFleetLayout.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleCommands.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/LandBattleGame.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

namespace RetreatCmd = LandBattleCommand;
constexpr int kRetreatOperationPhase = 400;

class RetreatInGameTest : public LandBattleGameTest {
protected:
    // Scenario 1 in its operation phase with the notices recorded and the animations skipped. The
    // play driver, which answers every dialog with Enter, steps aside: the test's steps answer.
    bool ReachOperations() {
        if (!StartOpeningGame() || !EndPhasesUntil(kRetreatOperationPhase)) return false;
        driver.reset();
        RecordNoticesAndSkipAnimations();
        return true;
    }

    static int Garrison(const CBase& base) { return base.m_CorpsList.GetTotal(CCorpsList::kBoth); }

    // A Japanese base with a garrison and a Japanese neighbour to retreat to, and an Allied base
    // with a garrison to attack from.
    bool FindRetreatFront(CBase*& attacked, CBase*& refuge, CBase*& allied) {
        CTamrelDoc& doc = Doc();
        attacked = refuge = allied = nullptr;
        for (int i = 0; i < doc.m_BaseArray.GetSize() && !allied; ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (base && base->GetSide() == kSideAllied && Garrison(*base) > 0) allied = base;
        }
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base || base->GetSide() != kSideJapan || Garrison(*base) == 0) continue;
            for (CBase* neighbour : base->m_pNeighbour)
                if (neighbour && neighbour->GetSide() == kSideJapan && !neighbour->GetBattleAttacker()) {
                    attacked = base;
                    refuge = neighbour;
                    return allied != nullptr;
                }
        }
        return false;
    }

    // A force of the garrison's not-moved units (the garrison keeps them) with ammunition.
    static CCorpsListPlus* ForceOf(const CBase& garrison, int ammo) {
        auto* force = new CCorpsListPlus;
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
            if (CCorps* type = garrison.m_CorpsList.GetCorps(slot))
                force->AddCount(force->FindOrAdd(type), CCorpsList::kNotMoved,
                                garrison.m_CorpsList.GetCount(slot, CCorpsList::kNotMoved));
        force->SetAmmo(ammo);
        return force;
    }

    CLandBattleView* Attack(CBasePoint* source, CBase* target, CCorpsListPlus* force, int record) {
        Doc().m_HistoryArray.AddEntry(record, target);
        EXPECT_TRUE(app.Frame()->SwitchToLandBattleView(source, target, force, nullptr, nullptr));
        EXPECT_TRUE(RunUntilPlayerWaits());
        return dynamic_cast<CLandBattleView*>(app.Frame()->m_pLandBattleView);
    }

    // The pointer's move and click queued for a waiting dialog: it takes them once the step is
    // over (pumping inside a step would let the next step run first).
    void ClickIn(CWnd& wnd, CPoint client) { ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&wnd, client)); }
};

TEST_F(RetreatInGameTest, AGarrisonThatRetreatsMarchesToItsNeighbourAndTheBaseFalls) {
    ASSERT_TRUE(ReachOperations());
    CBase* attacked = nullptr;
    CBase* refuge = nullptr;
    CBase* allied = nullptr;
    ASSERT_TRUE(FindRetreatFront(attacked, refuge, allied));
    const ScopedCheckFlag noReveal(NOEFFECT);
    Doc().m_Weather.m_anCode[CWeather::GetZone(attacked->GetPosition())] = kWeatherFine;
    // The refuge has room for everyone.
    refuge->m_nArea = 2;
    refuge->m_CorpsList.Clear();
    const int grade = attacked->GetRoadGradeOrOne(refuge);
    const int refugeAmmo = refuge->GetStock(kMaterialAmmunition, CBase::kMoved);
    notices->AnswerQuestions(kNoticeYes);
    popup.commands = {RetreatCmd::Retreat};

    bool picked = false;
    std::vector<int> entries;
    AddModalStep<CBaseSelectDlg>(app.H(), [&](CBaseSelectDlg& picker) {
        CString caption;
        picker.GetWindowText(caption);
        EXPECT_EQ(caption, "退却先選択");
        int row = -1;
        for (int i = 0; i < picker.GetList().GetCount(); ++i) {
            CString name;
            picker.GetList().GetText(i, name);
            if (name == refuge->GetDisplayName()) row = i;
        }
        ASSERT_GE(row, 0) << "the neighbour is offered";
        EXPECT_EQ(picker.GetReason(row), 0);
        CRect item;
        picker.GetList().GetItemRect(row, &item);
        const CPoint at(BaseSelectLayout::kListRect.left + item.left + 20,
                        BaseSelectLayout::kListRect.top + item.CenterPoint().y);
        picked = true;
        ClickIn(picker, at);
    });
    // Space in each field takes the row's every unit, a step a field.
    for (int row = 0; row < RetreatLayout::kRows; ++row)
        AddModalStep<CRetreatDlg>(app.H(), [this, row](CRetreatDlg& dlg) {
            CWnd* field = dlg.GetDlgItem(CRetreatDlg::kFirstFieldId + row);
            if (!field || !field->IsWindowVisible()) return;
            field->SetFocus();
            app.H().Backend().InjectText(" ");
        });
    AddModalStep<CRetreatDlg>(app.H(), [&](CRetreatDlg& dlg) {
        for (int row = 0; row < RetreatLayout::kRows; ++row)
            if (dlg.GetRules()->HasRow(row)) entries.push_back(dlg.GetRules()->GetEntry(row));
        EXPECT_EQ(dlg.GetRules()->GetUnitsLeft(), 0);
        ClickIn(dlg, RetreatLayout::kOkButton.CenterPoint());
    });

    // An overwhelmed garrison may give the base up before the first round; the screen has then
    // handed back already.
    CLandBattleView* view = Attack(allied, attacked, ForceOf(*allied, 0), CHistory::kLandDefence);
    if (view) Fight(view);

    EXPECT_TRUE(picked);
    EXPECT_FALSE(OnScreen(view));
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);
    EXPECT_EQ(attacked->GetSide(), kSideAllied) << "the base falls";
    ASSERT_FALSE(entries.empty());
    // What marched stands at the refuge as moved units, halved on a grade-5 road.
    int marched = 0;
    for (int n : entries)
        marched += grade == 5 ? (n + 1) / 2 : n;
    EXPECT_GT(marched, 0);
    EXPECT_EQ(refuge->m_CorpsList.GetTotal(CCorpsList::kMoved), marched);
    EXPECT_EQ(refuge->m_CorpsList.GetTotal(CCorpsList::kNotMoved), 0);
    EXPECT_GE(refuge->GetStock(kMaterialAmmunition, CBase::kMoved), refugeAmmo);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
}

TEST_F(RetreatInGameTest, ALandingThatWithdrawsBoardsItsFleet) {
    ASSERT_TRUE(ReachOperations());
    CBase* home = nullptr;
    CBase* target = nullptr;
    ASSERT_TRUE(FindFront(home, target));
    const ScopedCheckFlag noReveal(NOEFFECT);
    // A transport of the game's classes in a fleet of its own off the Allied base.
    CClass* transport = nullptr;
    for (int i = 0; i < Doc().m_ClassArray.GetSize() && !transport; ++i) {
        CClass* shipClass = Doc().m_ClassArray.GetAtOrNull(i);
        if (shipClass && shipClass->m_nMaxCargo >= 200 && shipClass->m_nMaxCargoKinds > 0 &&
            shipClass->m_nType != kShipTypeTanker && shipClass->m_nType != kShipTypeAuxiliaryCarrier)
            transport = shipClass;
    }
    ASSERT_NE(transport, nullptr);
    auto* fleet = new CTF;
    fleet->SetName("第一輸送隊");
    fleet->SetOwner(kSideJapan);
    fleet->SetPosition(target->GetOffshorePoint());
    Doc().m_TFArray.Add(fleet);
    auto* ship = new CShip;
    ship->m_pClass = transport;
    ship->InitFromClass();
    ship->m_pLocation = fleet;
    ship->m_nState = kShipStateNotMoved;
    ship->m_nNameId = -1;
    ship->m_strOwnName = "輸送丸";
    Doc().AddShip(ship);
    ASSERT_NE(ship->m_pCargo, nullptr);
    popup.commands = {RetreatCmd::NormalAttack, RetreatCmd::Withdraw};

    std::vector<int> loaded;
    AddModalStep<CRetreatToFleetDlg>(app.H(), [&](CRetreatToFleetDlg& dlg) {
        ASSERT_EQ(dlg.GetList().GetCount(), 1);
        ClickIn(dlg, RetreatToFleetLayout::kAutoLoadButton.CenterPoint());
    });
    AddModalStep<CRetreatToFleetDlg>(app.H(), [&](CRetreatToFleetDlg& dlg) {
        for (int row = 0; row < CRetreatToFleetRules::kUnitRows; ++row)
            loaded.push_back(dlg.GetRules()->GetEntry(0, row));
        ClickIn(dlg, RetreatToFleetLayout::kOkButton.CenterPoint());
    });

    CLandBattleView* view = Attack(fleet, target, ForceOf(*home, 0), CHistory::kLandAttack);
    ASSERT_NE(view, nullptr);
    Fight(view);

    EXPECT_FALSE(OnScreen(view));
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the boarding dialog opened";
    EXPECT_EQ(target->GetSide(), kSideAllied);
    int entered = 0;
    for (int n : loaded)
        entered += n;
    EXPECT_GT(entered, 0);
    int aboard = 0;
    for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot)
        if (ship->m_pCargo->GetCorps(slot)) aboard += ship->m_pCargo->GetAmount(slot, CCarryList::kNotMoved);
    EXPECT_EQ(aboard, entered);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr);
}

// The player who ends every phase meets a retreat whenever a garrison gives its base up: it presses
// Enter in the overland dialog with no units entered and confirms what that costs, or the dialog
// and the base picker would ask in turn for ever.
TEST_F(RetreatInGameTest, ThePlayWithoutOrdersConfirmsARetreatThatTakesNoUnits) {
    ASSERT_TRUE(StartOpeningGame());
    CBase* attacked = nullptr;
    CBase* refuge = nullptr;
    CBase* allied = nullptr;
    ASSERT_TRUE(FindRetreatFront(attacked, refuge, allied));
    int road = -1;
    for (int i = 0; i < CBase::kNeighbourCount; ++i)
        if (attacked->m_pNeighbour[i] == refuge) road = i;
    ASSERT_GE(road, 0);
    CCorpsList units;
    units.Copy(attacked->m_CorpsList);
    ASSERT_GT(units.GetTotal(CCorpsList::kBoth), 0);

    struct RoadCase {
        int grade;
        int questions;
    };
    // A grade-5 road also asks whether half of what marches may be lost.
    for (const RoadCase c : {RoadCase{1, 1}, RoadCase{5, 2}}) {
        SCOPED_TRACE("road grade " + std::to_string(c.grade));
        attacked->m_nRoadGrade[road] = c.grade;
        const CRetreatRules rules(*attacked, *refuge, units);
        const size_t mark = driver->AnsweredBoxes().size();
        EXPECT_TRUE(rules.Accept()) << "the dialog ends";
        const std::vector<std::string> boxes(driver->AnsweredBoxes().begin() + static_cast<long>(mark),
                                             driver->AnsweredBoxes().end());
        ASSERT_EQ(boxes.size(), static_cast<size_t>(c.questions));
        for (const std::string& box : boxes)
            EXPECT_TRUE(box.ends_with("-> " + std::to_string(IDYES))) << box;
    }
}

} // namespace
