// A raid on a fleet in the whole program, headless: a new game of scenario 1 is played to its first
// turn, a Japanese strike group of the scenario's torpedo bombers is sent at the largest Allied
// fleet and the frame's switch opens the raid screen. The player orders every attack in the
// target dialog and continues
// every panel and hit window until the screen hands back to the main map; the attackers are
// shot down or repelled, the ships sunk are gone from the game and written in the raid's history
// entry with the fleet's ship counts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "airops/BombingForceView.h"
#include "airops/FleetBombTargetDlg.h"
#include "airops/FleetBombTargetLayout.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapView.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/DeadShip.h"
#include "model/DeadShipArray.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipDamageWnd.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"

namespace {

constexpr int kRaidInGameAircraft = 24;

// Every order through the target dialog 205 itself: the player leaves the unit the dialog offers,
// takes any kind of ship and sends the unit at one ship, then starts the attack.
int g_raidInGameOrders = 0;
CHeadlessHarness* g_raidInGameHarness = nullptr;
int OrderThroughTheDialog(CWnd* parent, CAirForce& group, FleetRaidOrder& order) {
    AddModalStep<CFleetBombTargetDlg>(*g_raidInGameHarness, [](CFleetBombTargetDlg& dlg) {
        dlg.GetKindCombo()->SetCurSel(CFleetBombTargetRules::kKindUnspecified);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(FleetBombTargetLayout::kKindComboId, CBN_SELCHANGE), 0);
        dlg.GetCountEdit()->SetWindowText("1");
        dlg.SendMessage(GetTriggerMessage(), kTriggerNumberEditChanged, FleetBombTargetLayout::kCountEditId);
        const CPoint start = FleetBombTargetLayout::kStartButton.CenterPoint();
        g_raidInGameHarness->MoveMouse(&dlg, start);
        ClickScreenPoint(g_raidInGameHarness->Backend(), g_raidInGameHarness->ToScreen(&dlg, start));
    });
    const int answer = RunFleetBombTargetDialog(parent, &group, order);
    if (answer == IDOK) ++g_raidInGameOrders;
    return answer;
}

std::vector<CShip*> RaidShipsAt(CTamrelDoc& doc, CTF* force) {
    CShipArray list;
    doc.m_ShipArray.CollectShipsAt(force, &list);
    std::vector<CShip*> ships;
    for (int i = 0; i < list.GetSize(); ++i)
        if (CShip* ship = list.GetAtOrNull(i)) ships.push_back(ship);
    return ships;
}

class BombingForceInGameTest : public GameInProgressTest {
protected:
    ~BombingForceInGameTest() override {
        CBombingForceView::s_pfnTargetDialog = m_previousRunner;
        OptionAnimationSkipEffect = m_skipEffect;
        OptionAnimationSkipShipDamage = m_skipDamage;
    }

    CBombingForceView::TargetDialogRunner m_previousRunner = CBombingForceView::s_pfnTargetDialog;
    int m_skipEffect = OptionAnimationSkipEffect;
    int m_skipDamage = OptionAnimationSkipShipDamage;
};

TEST_F(BombingForceInGameTest, ARaidOnAnAlliedFleetIsPlayedToItsEndAndItsResultStaysInTheGameAndTheHistory) {
    ASSERT_TRUE(StartOpeningGame());
    driver.reset();
    app.H().PumpUntilIdle();
    CMainFrame* frame = app.Frame();
    CTamrelDoc* doc = frame->GetTamrelDoc();
    ASSERT_NE(dynamic_cast<CMainMapView*>(frame->GetActiveView()), nullptr) << "on the main map";

    // The Allied fleet with the most ships.
    CTF* allied = nullptr;
    size_t most = 0;
    for (int i = 0; i < doc->m_TFArray.GetSize(); ++i) {
        CTF* force = doc->m_TFArray.GetAtOrNull(i);
        if (!force || !force->IsAllied()) continue;
        const size_t n = RaidShipsAt(*doc, force).size();
        if (n > most) {
            most = n;
            allied = force;
        }
    }
    ASSERT_NE(allied, nullptr);
    const std::vector<CShip*> alliedShips = RaidShipsAt(*doc, allied);
    std::vector<std::string> names;
    for (CShip* ship : alliedShips) {
        CString name;
        ship->GetShipName(name);
        names.push_back(name.GetString());
    }

    // A scenario torpedo bomber and the loadout it carries its torpedo in.
    CAir* bomber = nullptr;
    int row = -1;
    for (int i = 0; i < doc->m_AirArray.GetSize() && !bomber; ++i) {
        CAir* type = doc->m_AirArray.GetAtOrNull(i);
        if (!type) continue;
        for (int r = 0; r < kMissionCount; ++r) {
            const AirMissionRow& mission = type->GetMission(r);
            if (mission.m_nBombType == kBombTorpedo && mission.m_nBombCount > 0) {
                bomber = type;
                row = r;
                break;
            }
        }
    }
    ASSERT_NE(bomber, nullptr) << "scenario 1 has a torpedo bomber";
    auto* group = new CAirForce;
    group->m_nSide = kSideJapan;
    group->m_nMission = kAirMissionDayBombing;
    group->m_pTarget = allied;
    const int slot = group->m_Group.FindOrAddLoadoutSlot(bomber, row);
    group->m_Group.AddCount(slot, CAirList::kNotMoved, kRaidInGameAircraft);
    delete frame->AirMission().m_pRaid;
    frame->AirMission().m_pRaid = group;

    CHistory* entry = doc->m_HistoryArray.AddEntry(CHistory::kRaidOnFleet, allied);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->m_pAirBombing, nullptr);
    g_raidInGameOrders = 0;
    g_raidInGameHarness = &app.H();
    CBombingForceView::s_pfnTargetDialog = &OrderThroughTheDialog;
    // Every animation and every hit is played.
    OptionAnimationSkipEffect = 0;
    OptionAnimationSkipShipDamage = 0;
    app.H().Backend().SetAutoAdvance(true);
    // The raid plays from a fixed random state, whatever the turn's screens drew before it; from
    // this one its torpedoes sink a ship.
    SeedRandom(2);
    ASSERT_TRUE(frame->SwitchToBombingForceView());
    auto* view = dynamic_cast<CBombingForceView*>(frame->m_pBombingForceView);
    ASSERT_NE(view, nullptr) << "the raid screen is registered and open";

    int continued = 0;
    int windowsClosed = 0;
    int shotDown = -1;
    int repelled = -1;
    int left = -1;
    bool back = false;
    for (int step = 0; step < 20000 && !back; ++step) {
        app.H().PumpUntilIdle();
        auto* raid = dynamic_cast<CBombingForceView*>(frame->m_pBombingForceView);
        if (!raid) {
            back = frame->GetActiveView() == frame->m_pMainMapView;
            if (!back) app.H().AdvanceTime(50);
            continue;
        }
        if (CShipDamageWnd* window = raid->GetDamageWnd(); window && window->IsFinished()) {
            ++windowsClosed;
            app.H().Key(VK_RETURN);
        } else if (raid->IsPanelShown() && !raid->IsWiping() && !raid->IsAnimating() && !raid->GetDamageWnd()) {
            if (raid->GetPhase() == FleetRaidPhase::RaidOver || raid->GetPhase() == FleetRaidPhase::FleetDestroyed) {
                shotDown = group->m_Group.GetShotDown(slot);
                repelled = group->m_Group.GetRepelled(slot);
                left = group->m_Group.GetTotal(CAirList::kBoth);
            }
            ++continued;
            app.H().Key(VK_RETURN);
        } else {
            app.H().AdvanceTime(50);
        }
    }
    ASSERT_TRUE(back) << "the raid handed back to the main map";
    EXPECT_GT(g_raidInGameOrders, 0) << "the player ordered the attacks in the target dialog";
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "every dialog that was asked for opened";
    EXPECT_GT(continued, 1);
    EXPECT_GT(windowsClosed, 0) << "hits were settled in the hit window";
    // Every aircraft that flew in was shot down or, having attacked, counts as repelled.
    EXPECT_EQ(left, 0);
    EXPECT_EQ(shotDown + repelled, kRaidInGameAircraft);

    // The game: the sunk ships are gone, and the history lists exactly those.
    std::multiset<std::string> gone;
    for (size_t i = 0; i < alliedShips.size(); ++i)
        if (doc->m_ShipArray.IndexOfObject(alliedShips[i]) < 0) gone.insert(names[i]);
    std::multiset<std::string> recorded;
    if (entry->m_pDeadShips) {
        for (int i = 0; i < entry->m_pDeadShips->GetSize(); ++i) {
            const CDeadShip* dead = entry->m_pDeadShips->GetAtOrNull(i);
            ASSERT_NE(dead, nullptr);
            EXPECT_EQ(dead->m_nCause, 1) << "sunk by aircraft";
            recorded.insert(dead->m_strShipName.GetString());
        }
    }
    EXPECT_FALSE(gone.empty()) << "the raid sank a ship";
    EXPECT_EQ(recorded, gone);
    ASSERT_TRUE(entry->m_pAirBombing->HasShipCounts()) << "the fleet's ship counts are in the entry";
    int counted = 0;
    for (int kind : entry->m_pAirBombing->m_nShipCounts[kSideAllied])
        counted += kind;
    EXPECT_GT(counted, 0);
}

} // namespace
