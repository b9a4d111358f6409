// A sea battle in the whole program, headless: a new game of scenario 1 is played to its first
// turn, the Japanese carrier force meets the smallest Allied fleet, and the frame's switch opens the
// battle screen. The player takes every order the target dialog offers ("任意") with Enter and
// continues every panel and hit window until the screen hands back to the main map; the ships
// sunk are gone from the game and written in the battle's history entry with both sides' counts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "maps/MainMapView.h"
#include "model/AirBombingInfo.h"
#include "model/DeadShip.h"
#include "model/DeadShipArray.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/ShipTypeCount.h"
#include "model/TF.h"
#include "naval/SeaBattleView.h"
#include "shell/MainFrame.h"
#include "shell/ShipDamageWnd.h"
#include "shell/TamrelApp.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/PlayerInput.h"

namespace {

constexpr int kEncounterBattle = 0;
constexpr int kDay = 1;

// The real target dialog, answered with Enter once it waits for the player.
CHeadlessHarness* g_harness = nullptr;
int g_dialogsAnswered = 0;
bool AnswerTargetDialogWithEnter(CWnd* parent, CShipFireList& fire, const CShipArray& targets, int round, int range,
                                 bool longRange) {
    g_harness->AddStep([] {
        ++g_dialogsAnswered;
        PressKey(g_harness->Backend(), VK_RETURN);
    });
    return CSeaBattleView::RunTargetTypeDialog(parent, fire, targets, round, range, longRange);
}

std::vector<CShip*> ShipsAt(CTamrelDoc& doc, CTF* force) {
    CShipArray list;
    doc.m_ShipArray.CollectShipsAt(force, &list);
    std::vector<CShip*> ships;
    for (int i = 0; i < list.GetSize(); ++i)
        if (CShip* ship = list.GetAtOrNull(i)) ships.push_back(ship);
    return ships;
}

bool HoldsShip(const CTamrelDoc& doc, const CShip* ship) { return doc.m_ShipArray.IndexOfObject(ship) >= 0; }

bool HoldsForce(const CTamrelDoc& doc, const CTF* force) { return doc.m_TFArray.IndexOfObject(force) >= 0; }

class SeaBattleInGameTest : public GameInProgressTest {
protected:
    ~SeaBattleInGameTest() override {
        CSeaBattleView::s_pfnOrderDialog = m_previousRunner;
        OptionAnimationSkipBitmap = m_skipBitmap;
        OptionAnimationSkipShipDamage = m_skipDamage;
        g_harness = nullptr;
    }

    CSeaBattleView::OrderDialogRunner m_previousRunner = CSeaBattleView::s_pfnOrderDialog;
    int m_skipBitmap = OptionAnimationSkipBitmap;
    int m_skipDamage = OptionAnimationSkipShipDamage;
};

TEST_F(SeaBattleInGameTest, AnEncounterIsFoughtOnTheBattleScreenAndItsResultStaysInTheGameAndTheHistory) {
    ASSERT_TRUE(StartOpeningGame());
    // The driver answered the start dialogs; the target dialog gets its own answer.
    driver.reset();
    app.H().PumpUntilIdle();
    CMainFrame* frame = app.Frame();
    CTamrelDoc* doc = frame->GetTamrelDoc();
    ASSERT_NE(dynamic_cast<CMainMapView*>(frame->GetActiveView()), nullptr) << "on the main map";

    // The Japanese fleet with the most ships meets the Allied fleet with the fewest.
    CTF* japanese = nullptr;
    CTF* allied = nullptr;
    size_t most = 0;
    size_t fewest = 1000;
    for (int i = 0; i < doc->m_TFArray.GetSize(); ++i) {
        CTF* force = doc->m_TFArray.GetAtOrNull(i);
        if (!force) continue;
        const size_t n = ShipsAt(*doc, force).size();
        if (force->IsJapanese() && n > most) {
            most = n;
            japanese = force;
        }
        if (force->IsAllied() && n > 0 && n < fewest) {
            fewest = n;
            allied = force;
        }
    }
    ASSERT_NE(japanese, nullptr);
    ASSERT_NE(allied, nullptr);
    const std::vector<CShip*> japaneseShips = ShipsAt(*doc, japanese);
    const std::vector<CShip*> alliedShips = ShipsAt(*doc, allied);
    std::map<const CShip*, std::string> names;
    for (const auto* side : {&japaneseShips, &alliedShips}) {
        for (CShip* ship : *side) {
            CString name;
            ship->GetShipName(name);
            names[ship] = name.GetString();
        }
    }
    CShipTypeCount japaneseTypes;
    CShipTypeCount alliedTypes;
    {
        CShipArray list;
        doc->m_ShipArray.CollectShipsAt(japanese, &list);
        list.CountTypes(japaneseTypes);
        doc->m_ShipArray.CollectShipsAt(allied, &list);
        list.CountTypes(alliedTypes);
    }
    japanese->m_nEncounterChoice = 0;
    allied->m_nEncounterChoice = 0;

    // The encounter opens the battle's history entry for the moving fleet, then the screen.
    CHistory* entry = doc->m_HistoryArray.AddEntry(CHistory::kSeaBattle, japanese);
    ASSERT_NE(entry, nullptr);
    g_harness = &app.H();
    g_dialogsAnswered = 0;
    CSeaBattleView::s_pfnOrderDialog = &AnswerTargetDialogWithEnter;
    // The player's default options: every salvo and every hit is played.
    OptionAnimationSkipBitmap = 0;
    OptionAnimationSkipShipDamage = 0;
    app.H().Backend().SetAutoAdvance(true);
    ASSERT_TRUE(frame->SwitchToSeaBattleView(japanese, allied, kEncounterBattle, 19, kDay, 0));
    auto* view = dynamic_cast<CSeaBattleView*>(frame->m_pSeaBattleView);
    ASSERT_NE(view, nullptr) << "the battle screen is registered and open";
    ASSERT_EQ(frame->GetActiveView(), view);

    // The player continues whatever waits for him until the main map is back.
    int continued = 0;
    int windowsClosed = 0;
    int lastRound = 0;
    bool back = false;
    for (int step = 0; step < 20000 && !back; ++step) {
        app.H().PumpUntilIdle();
        auto* battle = dynamic_cast<CSeaBattleView*>(frame->m_pSeaBattleView);
        if (!battle) {
            back = frame->GetActiveView() == frame->m_pMainMapView;
            if (!back) app.H().AdvanceTime(50);
            continue;
        }
        lastRound = battle->Rules().GetRound();
        if (CShipDamageWnd* window = battle->GetDamageWnd(); window && window->IsFinished()) {
            ++windowsClosed;
            app.H().Key(VK_RETURN);
        } else if (battle->IsPanelShown() && !battle->IsWiping() && !battle->IsApproaching() &&
                   !battle->GetDamageWnd() && !battle->GetExplosionWnd()) {
            ++continued;
            app.H().Key(VK_RETURN);
        } else {
            app.H().AdvanceTime(50);
        }
    }
    ASSERT_TRUE(back) << "the battle ended in round " << lastRound;
    EXPECT_GT(g_dialogsAnswered, 0) << "the player gave his orders in the target dialog";
    EXPECT_GT(continued, 0);
    EXPECT_GT(windowsClosed, 0) << "hits were settled in the hit window";

    // The game: every ship that is gone was sunk in the battle, and the history lists exactly those.
    std::multiset<std::string> gone;
    bool anyJapaneseLeft = false;
    bool anyAlliedLeft = false;
    for (const auto* side : {&japaneseShips, &alliedShips}) {
        for (CShip* ship : *side) {
            if (HoldsShip(*doc, ship)) {
                (side == &japaneseShips ? anyJapaneseLeft : anyAlliedLeft) = true;
                continue;
            }
            gone.insert(names[ship]);
        }
    }
    ASSERT_FALSE(gone.empty()) << "the battle sank no ship";
    std::multiset<std::string> recorded;
    ASSERT_TRUE(entry->m_pDeadShips);
    for (int i = 0; i < entry->m_pDeadShips->GetSize(); ++i) {
        const CDeadShip* dead = entry->m_pDeadShips->GetAtOrNull(i);
        ASSERT_NE(dead, nullptr);
        EXPECT_TRUE(dead->m_nCause == 3 || dead->m_nCause == 5) << "torpedoed or shelled";
        recorded.insert(dead->m_strShipName.GetString());
    }
    EXPECT_EQ(recorded, gone);

    // Both sides' ship counts went into the entry when the battle opened.
    ASSERT_TRUE(entry->m_pAirBombing);
    CAirBombingInfo expected;
    expected.SetShipCounts(0, japaneseTypes);
    expected.SetShipCounts(1, alliedTypes);
    for (int side = 0; side < 2; ++side)
        for (int kind = 0; kind < CAirBombingInfo::kShipKindCount; ++kind)
            EXPECT_EQ(entry->m_pAirBombing->m_nShipCounts[side][kind], expected.m_nShipCounts[side][kind])
                << side << "/" << kind;

    // A fleet left without a ship was handed to the map, which took it out of the game.
    EXPECT_EQ(HoldsForce(*doc, allied), anyAlliedLeft);
    EXPECT_EQ(HoldsForce(*doc, japanese), anyJapaneseLeft);
}

} // namespace
