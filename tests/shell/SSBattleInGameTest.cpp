// A submarine battle in the whole program, headless: in scenario 1's first turn a Japanese
// submarine force meets a lone, badly damaged American destroyer without being detected. The
// battle screen opens over the map, the boats strike by surprise, their torpedoes sink the
// destroyer, the escorts' second attack has nobody left to throw, and the end returns to the main
// map with the destroyer's force in the list of forces left without a ship: the ship and its force
// are gone from the game and the open history entry names the ship sunk by a submarine's torpedo.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "document/TamrelDoc.h"
#include "industry/Technology.h"
#include "maps/MainMapView.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/DeadShip.h"
#include "model/DeadShipArray.h"
#include "model/History.h"
#include "model/ObjectChangedNotice.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/SSBattleView.h"
#include "naval/ShipFireList.h"
#include "naval/TargetTypeDlg.h"
#include "naval/TargetTypeLayout.h"
#include "platform/WinTypes.h"
#include "shell/MainFrame.h"
#include "shell/ShipDamageWnd.h"
#include "shell/StepStandIns.h"
#include "shell/TabComboBox.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/WipeFrames.h"

namespace {

constexpr int kHistorySubmarineBattle = 4;
constexpr int kCauseSubmarineTorpedo = 9;
constexpr int kWeaponDepthCharge = 28;

// The player's order in the torpedo dialog once it is open: "無指定", one target, every launcher
// the list offers.
void AnswerTorpedoDialog(int& dialogs) {
    auto* dlg = dynamic_cast<CTargetTypeDlg*>(CWnd::GetActiveWindow());
    if (!dlg || dlg->m_nMode != TargetTypeLayout::kModeTorpedoes) return;
    ++dialogs;
    dlg->GetTypeCombo()->SetCurSel(kTorpedoTargetUnspecified);
    dlg->OnTargetTypeChange();
    dlg->SetTargetCount(1);
    dlg->ConfirmDialog();
}

// The launchers of the weapons ready to fire: the torpedoes' three kinds or the depth charges.
int UsableMounts(std::initializer_list<int> weapons, const CShipArray& ships) {
    int total = 0;
    for (int key : weapons) {
        CShipFireList list;
        list.Build(key, ships);
        list.SelectUsable();
        total += list.GetSelectedMounts();
    }
    return total;
}

int UsableTorpedoMounts(const CShipArray& ships) { return UsableMounts({25, 26, 27}, ships); }

int UsableDepthChargeThrowers(CShip* ship) {
    CShipArray alone;
    alone.Add(ship);
    return UsableMounts({kWeaponDepthCharge}, alone);
}

class SSBattleInGameTest : public GameInProgressTest {
protected:
    ~SSBattleInGameTest() override { app.H().Backend().SetAutoAdvance(false); }

    // Scenario 1's first turn, on the main map.
    void StartGame() {
        ASSERT_TRUE(StartOpeningGame());
        // The driver answers the start dialogs; it goes before the battle, whose waits it would
        // otherwise keep busy.
        driver.reset();
        frame = app.Frame();
        doc = &Doc();
        ASSERT_NE(dynamic_cast<CMainMapView*>(frame->GetActiveView()), nullptr);
    }
    // The ship sails alone in a new force of the owner beside the boats (an American one unless
    // said otherwise).
    CTF* AloneAtSea(CShip* ship, const CBasePoint& near, int owner = 1, const char* name = "米駆逐隊") {
        auto* force = new CTF;
        force->SetOwner(owner);
        force->SetName(name);
        force->SetPosition(near.GetPosition());
        doc->m_TFArray.Add(force);
        ship->m_pLocation = force;
        return force;
    }
    // The first submarine force of the side whose boats pass the test; null when there is none.
    template <class Boats> CSF* FindSubmarines(bool japanese, Boats accepts) {
        for (int i = 0; i < doc->m_SFArray.GetSize(); ++i) {
            CSF* force = doc->m_SFArray.GetAtOrNull(i);
            if (!force || (japanese ? !force->IsJapanese() : !force->IsAllied())) continue;
            CShipArray boats;
            doc->m_ShipArray.CollectShipsAt(force, &boats);
            if (accepts(boats)) return force;
        }
        return nullptr;
    }
    CSF* FindSubmarines(bool japanese) {
        return FindSubmarines(japanese, [](const CShipArray& boats) { return boats.GetSize() > 0; });
    }
    // The first ship afloat of the allegiance with depth-charge throwers ready; null when none.
    CShip* FindDepthChargeShip(int allegiance) {
        for (int i = 0; i < doc->m_ShipArray.GetSize(); ++i) {
            CShip* ship = doc->m_ShipArray.GetAtOrNull(i);
            if (ship && ship->m_nAllegiance == allegiance && ship->IsAfloat() && UsableDepthChargeThrowers(ship) > 0)
                return ship;
        }
        return nullptr;
    }
    // The battle screen over the map, or null when it did not open.
    CSSBattleView* OpenBattle(CTF* escorts, CSF* subs, int detected, int weather) {
        EXPECT_TRUE(frame->SwitchToSSBattleView(escorts, subs, detected, weather));
        return dynamic_cast<CSSBattleView*>(frame->GetActiveView());
    }
    // The clock runs until the screen shows its first panel.
    void WaitForPanel(CSSBattleView* view) {
        for (int i = 0; i < 100 && !view->IsPanelShown(); ++i) {
            app.H().PumpUntilIdle();
            app.H().AdvanceTime(50);
        }
    }
    // The player goes on with Enter on every panel and every finished hit window; the clock runs
    // on its own through the wipes, the pauses and the animations. onPanel sees each panel before
    // it is answered, onHit each finished hit window.
    template <class OnPanel, class OnHit> void PlayBattle(CSSBattleView* view, OnPanel onPanel, OnHit onHit) {
        app.H().Backend().SetAutoAdvance(true);
        for (int step = 0; step < 200 && frame->m_pSSBattleView; ++step) {
            app.H().PumpUntilIdle();
            if (!frame->m_pSSBattleView) break;
            if (CShipDamageWnd* hit = view->GetDamageWnd()) {
                if (hit->IsFinished()) {
                    onHit(*hit);
                    app.H().Key(VK_RETURN);
                } else {
                    app.H().AdvanceTime(50);
                }
            } else if (view->IsPanelShown()) {
                onPanel();
                app.H().Key(VK_RETURN);
            } else {
                app.H().AdvanceTime(50);
            }
        }
        app.H().Backend().SetAutoAdvance(false);
        for (int step = 0; step < 100 && frame->IsBusy(); ++step) {
            app.H().PumpUntilIdle();
            app.H().AdvanceTime(50);
        }
        app.H().PumpUntilIdle();
    }
    // Where the first boat's wake shows on the screen: -1 astern to the left (the boat faces right,
    // towards the escorts), 1 to the right (it turns away), 0 nowhere.
    int WakeSide(CSSBattleView* view) {
        const CRect place = CSSBattleView::SubPlace(0);
        const auto bright = [&](int left, int right) {
            for (int y = place.top + 8; y < place.bottom; ++y)
                for (int x = left; x < right; ++x)
                    if (((app.H().ClientPixel(view, CPoint(x, y)) >> 16) & 0xFF) > 150) return true;
            return false;
        };
        if (bright(place.left - 11, place.left - 1)) return -1;
        if (bright(place.right + 1, place.right + 11)) return 1;
        return 0;
    }
    bool HoldsForce(const CBasePoint* force) const {
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i)
            if (doc->m_TFArray.GetAtOrNull(i) == force) return true;
        for (int i = 0; i < doc->m_SFArray.GetSize(); ++i)
            if (doc->m_SFArray.GetAtOrNull(i) == force) return true;
        return false;
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
};

TEST_F(SSBattleInGameTest, BoatsThatStrikeUnseenSinkALoneDestroyerAndTheGameKeepsTheLoss) {
    StartGame();
    if (HasFatalFailure()) return;
    // A Japanese submarine force with at least twelve launchers ready.
    CSF* subs = FindSubmarines(true, [](const CShipArray& boats) { return UsableTorpedoMounts(boats) >= 12; });
    ASSERT_NE(subs, nullptr) << "scenario 1 has a submarine force with its torpedoes";
    // An American destroyer, down to its last hull step, sails alone.
    CShip* destroyer = nullptr;
    for (int i = 0; i < doc->m_ShipArray.GetSize() && !destroyer; ++i) {
        CShip* ship = doc->m_ShipArray.GetAtOrNull(i);
        if (ship && ship->m_nAllegiance == 1 && ship->IsAfloat() && ship->m_pClass &&
            ship->m_pClass->GetRoleCategory() == kShipCategorySmall)
            destroyer = ship;
    }
    ASSERT_NE(destroyer, nullptr);
    CTF* escorts = AloneAtSea(destroyer, *subs);
    destroyer->m_nLowerSteps = 1;
    // The boats' best rate: level 2 (10 %), the opening year's 1.2 and the guided torpedo's 1.5
    // give 18 %, so twelve torpedoes at one ship hit at least once.
    doc->m_SinarioHeader.HitRateLevel(4, 0) = 2;
    doc->m_SinarioHeader.m_bYearModifier = 1;
    doc->m_Technology.m_Research[2][4].m_nRemaining = 0;

    // The meeting on the map opens the history entry, then the battle.
    ASSERT_NE(doc->m_HistoryArray.AddEntry(kHistorySubmarineBattle, subs), nullptr);
    CHistory* entry = doc->m_HistoryArray.GetOpenEntry();
    subs->m_nEncounterChoice = CSSBattleRules::kChoiceAttack;
    ClearRunStepStandIns();
    // The windows hear of every ship that leaves the game before it goes.
    int destroyerNotices = 0;
    const CObjectChangedWatch removals([&](int kind, CObject* object, int) {
        destroyerNotices += kind == kObjectChangedShipRemoving && object == destroyer ? 1 : 0;
    });
    CSSBattleView* view = OpenBattle(escorts, subs, 0, 0);
    ASSERT_NE(view, nullptr) << "the submarine battle screen";
    EXPECT_EQ(frame->m_pSSBattleView, view);
    EXPECT_EQ(view->Rules().GetModeText(), CString("奇襲"));

    std::vector<int> phases;
    int hitWindows = 0;
    int dialogs = 0;
    // The destroyer stands in the first place of the small ships, in the colour of its damage.
    const auto showsWreck = [&] {
        const CRect place = CSSBattleView::EscortPlace(20);
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x)
                for (std::uint32_t level : {0xCED6DEu, 0xECD65Au, 0xF08C32u, 0xE43C34u})
                    if ((app.H().ClientPixel(view, CPoint(x, y)) & 0xFFFFFF) == level) return true;
        return false;
    };
    PlayBattle(
        view,
        [&] {
            const int phase = view->Rules().GetPhase();
            // Going on from the surprise opens the boats' order; the boats face their prey.
            if (phase == CSSBattleRules::kPhaseSurprise) {
                EXPECT_EQ(WakeSide(view), -1);
                app.H().AddStep([&dialogs] { AnswerTorpedoDialog(dialogs); });
            }
            // The torpedoes' hit rate stands in the lower left, clear of the escorts.
            if (phase == CSSBattleRules::kPhaseTorpedoRate) {
                EXPECT_EQ(view->GetPanelRect().CenterPoint(), CPoint(200, 389));
                EXPECT_TRUE(showsWreck());
            }
            phases.push_back(phase);
        },
        [&](CShipDamageWnd& hit) {
            ++hitWindows;
            EXPECT_EQ(hit.m_nAttackKind, CSSBattleRules::kHitKindTorpedo);
        });

    EXPECT_EQ(frame->m_pSSBattleView, nullptr) << "the screen is gone";
    EXPECT_NE(dynamic_cast<CMainMapView*>(frame->GetActiveView()), nullptr) << "back on the main map";
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), CSSBattleRules::kPhaseSurprise);
    EXPECT_EQ(phases[1], CSSBattleRules::kPhaseTorpedoesAnnounced);
    EXPECT_EQ(phases.back(), CSSBattleRules::kPhaseEndShown);
    EXPECT_EQ(dialogs, 1) << "one torpedo group ordered";
    EXPECT_EQ(hitWindows, 1);

    // The result in the game: the ship and its force are gone, the entry names the loss.
    for (int i = 0; i < doc->m_ShipArray.GetSize(); ++i)
        EXPECT_NE(doc->m_ShipArray.GetAtOrNull(i), destroyer) << "the destroyer left the game";
    EXPECT_FALSE(HoldsForce(escorts)) << "its force went with it";
    EXPECT_TRUE(HoldsForce(subs)) << "the boats were never found";
    EXPECT_EQ(destroyerNotices, 1) << "the windows were told of the ship sunk, once";
    EXPECT_TRUE(GetRunStepStandIns().empty());
    ASSERT_EQ(doc->m_HistoryArray.GetOpenEntry(), entry);
    ASSERT_NE(entry->m_pDeadShips, nullptr);
    ASSERT_EQ(entry->m_pDeadShips->GetSize(), 1);
    EXPECT_EQ(entry->m_pDeadShips->GetAtOrNull(0)->m_nCause, kCauseSubmarineTorpedo);
}

TEST_F(SSBattleInGameTest, EvadingBoatsSufferOnlyTheEscortsDepthCharges) {
    StartGame();
    if (HasFatalFailure()) return;
    CSF* subs = FindSubmarines(true);
    ASSERT_NE(subs, nullptr);
    // An American ship with depth-charge throwers ready.
    CShip* hunter = FindDepthChargeShip(1);
    ASSERT_NE(hunter, nullptr) << "scenario 1 has an American ship with depth charges";
    CTF* escorts = AloneAtSea(hunter, *subs);
    ASSERT_NE(doc->m_HistoryArray.AddEntry(kHistorySubmarineBattle, subs), nullptr);
    subs->m_nEncounterChoice = CSSBattleRules::kChoiceEvade;
    ClearRunStepStandIns();
    CSSBattleView* view = OpenBattle(escorts, subs, 1, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Rules().GetChoiceText(), CString("退避"));
    EXPECT_EQ(view->Rules().GetModeText(), CString("通常"));

    std::vector<int> phases;
    int hitWindows = 0;
    int noiseLines = 0;
    PlayBattle(
        view,
        [&] {
            const int phase = view->Rules().GetPhase();
            // The depth charges' hit rate stands in the upper right, the rest in the middle.
            const CPoint centre = view->GetPanelRect().CenterPoint();
            EXPECT_EQ(centre, phase == CSSBattleRules::kPhaseDepthChargeRate ? CPoint(600, 129) : CPoint(400, 259))
                << phase;
            EXPECT_EQ(view->GetPanelRect().Size(), CSize(350, 170));
            // The boats turn away from the hunter.
            if (phases.empty()) { EXPECT_EQ(WakeSide(view), 1); }
            phases.push_back(phase);
            if (phase == CSSBattleRules::kPhaseDepthChargeRate) {
                const CStringArrayPlus& log = view->Rules().GetLog();
                for (int i = 0; i < log.GetSize(); ++i)
                    if (*log.GetAt(i) == CString("騒音修正1.2倍")) ++noiseLines;
            }
        },
        [&](CShipDamageWnd& hit) {
            ++hitWindows;
            EXPECT_EQ(hit.m_nAttackKind, CSSBattleRules::kHitKindDepthCharge);
            EXPECT_EQ(hit.m_nSeaVariant, 2) << "the sea seen from below";
        });

    EXPECT_EQ(frame->m_pSSBattleView, nullptr);
    EXPECT_NE(dynamic_cast<CMainMapView*>(frame->GetActiveView()), nullptr);
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), CSSBattleRules::kPhaseDepthChargesAnnounced);
    EXPECT_EQ(phases[1], CSSBattleRules::kPhaseDepthChargeRate);
    EXPECT_EQ(phases.back(), CSSBattleRules::kPhaseEndShown);
    for (int phase : phases)
        EXPECT_TRUE(phase != CSSBattleRules::kPhaseTorpedoesAnnounced && phase != CSSBattleRules::kPhaseNoTorpedoes &&
                    phase != CSSBattleRules::kPhaseTorpedoRate)
            << "evading boats fire no torpedo";
    EXPECT_GE(hitWindows, 1);
    EXPECT_GE(noiseLines, 1) << "the scenario hears Japanese boats and none of these is a quiet 呂500";
    EXPECT_TRUE(HoldsForce(escorts)) << "the hunter keeps the sea";
}

TEST_F(SSBattleInGameTest, TheContinueButtonTakesAClickAndTheSkipOptionLeavesOutTheSalvo) {
    StartGame();
    if (HasFatalFailure()) return;
    CSF* subs = FindSubmarines(true);
    ASSERT_NE(subs, nullptr);
    CShip* hunter = FindDepthChargeShip(1);
    ASSERT_NE(hunter, nullptr);
    CTF* escorts = AloneAtSea(hunter, *subs);
    subs->m_nEncounterChoice = CSSBattleRules::kChoiceEvade;
    struct SkipSalvoes {
        int before = OptionAnimationSkipBitmap;
        SkipSalvoes() { OptionAnimationSkipBitmap = 1; }
        ~SkipSalvoes() { OptionAnimationSkipBitmap = before; }
    } skip;
    CSSBattleView* view = OpenBattle(escorts, subs, 1, 0);
    ASSERT_NE(view, nullptr);
    WaitForPanel(view);
    ASSERT_TRUE(view->IsPanelShown());
    ASSERT_EQ(view->Rules().GetPhase(), CSSBattleRules::kPhaseDepthChargesAnnounced);
    // The pointer was put on the button, which is lit; a click beside it does nothing.
    EXPECT_TRUE(view->IsContinueLit());
    app.H().Click(view, CPoint(view->GetContinueRect().left - 20, view->GetContinueRect().top));
    EXPECT_EQ(view->Rules().GetPhase(), CSSBattleRules::kPhaseDepthChargesAnnounced);
    app.H().Click(view, view->GetContinueRect().CenterPoint());
    app.H().PumpUntilIdle();
    // No explosion pop-up: the first hit rate follows at once.
    EXPECT_EQ(view->GetExplosionWnd(), nullptr);
    EXPECT_TRUE(view->IsPanelShown());
    EXPECT_EQ(view->Rules().GetPhase(), CSSBattleRules::kPhaseDepthChargeRate);
}

TEST_F(SSBattleInGameTest, JapaneseEscortsOrderTheirDepthChargesInTheDialog) {
    StartGame();
    if (HasFatalFailure()) return;
    CSF* subs = FindSubmarines(false);
    ASSERT_NE(subs, nullptr) << "scenario 1 has an American submarine force";
    // A Japanese fleet's escort with depth-charge throwers ready, sailing on its own.
    CShip* escort = FindDepthChargeShip(0);
    ASSERT_NE(escort, nullptr);
    const int throwers = UsableDepthChargeThrowers(escort);
    CTF* escorts = AloneAtSea(escort, *subs, 0, "護衛隊");
    subs->m_nEncounterChoice = CSSBattleRules::kChoiceEvade;
    ClearRunStepStandIns();
    CSSBattleView* view = OpenBattle(escorts, subs, 1, 0);
    ASSERT_NE(view, nullptr);
    // The dialog opens at the end of the wipe; the player takes the throwers it offers.
    int mode = -1;
    app.H().AddStep([&mode] {
        auto* dlg = dynamic_cast<CTargetTypeDlg*>(CWnd::GetActiveWindow());
        if (!dlg) return;
        mode = dlg->m_nMode;
        dlg->ConfirmDialog();
    });
    app.H().Backend().SetAutoAdvance(true);
    WaitForPanel(view);
    app.H().Backend().SetAutoAdvance(false);
    EXPECT_EQ(mode, TargetTypeLayout::kModeDepthCharges);
    ASSERT_TRUE(view->IsPanelShown());
    EXPECT_EQ(view->Rules().GetPhase(), CSSBattleRules::kPhaseDepthChargesAnnounced);
    ASSERT_EQ(view->Rules().GetLog().GetSize(), 1);
    CString line;
    line.Format("爆雷 × %d投下！", throwers);
    EXPECT_EQ(*view->Rules().GetLog().GetAt(0), line);
}

// After every hit the screen composes again only the places whose ships changed: at each panel
// what it shows is what the whole scene composed afresh shows. The boats sink a lone warship
// standing in the line's first place, clear of the panels.
TEST_F(SSBattleInGameTest, AfterEachHitTheScreenShowsWhatAWholeCompositionShows) {
    StartGame();
    if (HasFatalFailure()) return;
    CSF* subs = FindSubmarines(true, [](const CShipArray& boats) { return UsableTorpedoMounts(boats) >= 12; });
    ASSERT_NE(subs, nullptr);
    // An American cruiser or battleship at its last hull step, in the line's first place, clear
    // of the panels; the boats hit it at least once (as above).
    CShip* escort = nullptr;
    for (int i = 0; i < doc->m_ShipArray.GetSize() && !escort; ++i) {
        CShip* ship = doc->m_ShipArray.GetAtOrNull(i);
        const int category = ship && ship->m_pClass ? ship->m_pClass->GetRoleCategory() : -1;
        if (ship && ship->m_nAllegiance == 1 && ship->IsAfloat() &&
            (category == kShipCategoryCruiser || category == kShipCategoryBattleship))
            escort = ship;
    }
    ASSERT_NE(escort, nullptr);
    escort->m_nLowerSteps = 1;
    doc->m_SinarioHeader.HitRateLevel(4, 0) = 2;
    doc->m_SinarioHeader.m_bYearModifier = 1;
    doc->m_Technology.m_Research[2][4].m_nRemaining = 0;
    CTF* escorts = AloneAtSea(escort, *subs);
    subs->m_nEncounterChoice = CSSBattleRules::kChoiceAttack;
    ClearRunStepStandIns();
    CSSBattleView* view = OpenBattle(escorts, subs, 0, 0);
    ASSERT_NE(view, nullptr);
    int hits = 0, panels = 0, dialogs = 0;
    WipeFrameCheck check;
    // What the lines show at the first panel, and whether a later one showed something else.
    const auto shown = [&] {
        std::vector<std::pair<const CShip*, int>> places;
        for (const CShipArray* line : {&view->Rules().GetEscortLine(), &view->Rules().GetSubLine()})
            for (int i = 0; i < line->GetSize(); ++i) {
                const CShip* ship = line->GetAtOrNull(i);
                places.emplace_back(ship, ship ? ship->GetDamageLevel() : -1);
            }
        return places;
    };
    std::vector<std::pair<const CShip*, int>> first;
    bool linesChanged = false;
    PlayBattle(
        view,
        [&] {
            if (panels == 0) first = shown();
            linesChanged = linesChanged || shown() != first;
            CompareWithWholePaint(app.H(), *view, ++panels, check, [&] { view->RecomposeWholeScene(); });
            if (view->Rules().GetPhase() == CSSBattleRules::kPhaseSurprise)
                app.H().AddStep([&dialogs] { AnswerTorpedoDialog(dialogs); });
        },
        [&](CShipDamageWnd&) { ++hits; });
    EXPECT_EQ(frame->m_pSSBattleView, nullptr) << "the battle ended";
    EXPECT_GE(hits, 1);
    EXPECT_GE(panels, 3);
    EXPECT_TRUE(linesChanged);
    EXPECT_EQ(check.firstMismatch, 0) << "at panel " << check.firstMismatch << ", (" << check.where.x << ", "
                                      << check.where.y << ")";
    for (int i = 0; i < doc->m_ShipArray.GetSize(); ++i)
        EXPECT_NE(doc->m_ShipArray.GetAtOrNull(i), escort) << "the warship was sunk";
}

} // namespace
