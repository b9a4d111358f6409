// A submarine battle in the whole program, headless: in scenario 1's first turn a Japanese
// submarine force meets a lone, badly damaged American destroyer without being detected. The
// battle screen opens over the map, the boats strike by surprise, their torpedoes sink the
// destroyer, the escorts' second attack has nobody left to throw, and the end returns to the main
// map with the destroyer's force in the list of forces left without a ship: the ship and its force
// are gone from the game and the open history entry names the ship sunk by a submarine's torpedo.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "industry/Technology.h"
#include "maps/MainMapView.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/DeadShip.h"
#include "model/DeadShipArray.h"
#include "model/History.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/SSBattleView.h"
#include "naval/ShipDamageWnd.h"
#include "naval/ShipFireList.h"
#include "naval/TargetTypeDlg.h"
#include "platform/WinTypes.h"
#include "shell/GameScreens.h"
#include "shell/MainFrame.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/TabComboBox.h"
#include "tests/shell/AppStart.h"
#include "tests/support/PlayDriver.h"

namespace {

constexpr int kOpeningScenario = 1;
constexpr int kHistorySubmarineBattle = 4;
constexpr int kCauseSubmarineTorpedo = 9;

// The screens and pop-ups as the program installs them; the screen registrations before the test
// come back afterwards.
class InstalledGame {
public:
    InstalledGame() {
        for (int kind = 0; kind < kScreenKindCount; ++kind)
            m_previous[kind] = FindScreenView(static_cast<ScreenKind>(kind));
        RegisterGameScreenViews();
        InstallGamePopups();
    }
    ~InstalledGame() {
        for (int kind = 0; kind < kScreenKindCount; ++kind)
            RegisterScreenView(static_cast<ScreenKind>(kind), m_previous[kind]);
    }
    InstalledGame(const InstalledGame&) = delete;
    InstalledGame& operator=(const InstalledGame&) = delete;

private:
    const CRuntimeClass* m_previous[kScreenKindCount] = {};
};

void CopyProgramFolder(const std::filesystem::path& built, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name.rfind("tamrel", 0) == 0 || name.rfind("renovar", 0) == 0) continue;
        std::error_code ignored;
        fs::copy_file(entry.path(), folder / name, fs::copy_options::overwrite_existing, ignored);
    }
}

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

int UsableTorpedoMounts(const CShipArray& ships) {
    int total = 0;
    for (int key : {25, 26, 27}) {
        CShipFireList list;
        list.Build(key, ships);
        list.SelectUsable();
        total += list.GetSelectedMounts();
    }
    return total;
}

class SSBattleInGameTest : public ::testing::Test {
protected:
    ~SSBattleInGameTest() override {
        if (HasFailure()) app.H().SaveCanvasPng("SSBattleInGame");
        app.H().Backend().SetAutoAdvance(false);
    }

    const std::filesystem::path m_built = std::filesystem::current_path() / "game";
    InstalledGame game;
    AppStart app;
};

TEST_F(SSBattleInGameTest, BoatsThatStrikeUnseenSinkALoneDestroyerAndTheGameKeepsTheLoss) {
    ASSERT_TRUE(std::filesystem::exists(m_built / "kvrsnr1.snr")) << "build the assets first";
    CopyProgramFolder(m_built, app.folder.Path());
    ASSERT_TRUE(app.Start());
    {
        // The driver answers the start dialogs; it goes before the battle, whose waits it would
        // otherwise keep busy.
        CPlayDriver driver(app.H());
        ASSERT_TRUE(driver.StartScenario(kOpeningScenario, 7)) << driver.LastStop();
    }
    CMainFrame* frame = app.Frame();
    CTamrelDoc* doc = frame->GetTamrelDoc();
    ASSERT_NE(dynamic_cast<CMainMapView*>(frame->GetActiveView()), nullptr);

    // A Japanese submarine force with at least twelve launchers ready.
    CSF* subs = nullptr;
    for (int i = 0; i < doc->m_SFArray.GetSize() && !subs; ++i) {
        CSF* force = doc->m_SFArray.GetAtOrNull(i);
        if (!force || !force->IsJapanese()) continue;
        CShipArray boats;
        doc->m_ShipArray.CollectShipsAt(force, &boats);
        if (UsableTorpedoMounts(boats) >= 12) subs = force;
    }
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
    auto* escorts = new CTF;
    escorts->SetOwner(1);
    escorts->SetName("米駆逐隊");
    escorts->SetPosition(subs->GetPosition());
    doc->m_TFArray.Add(escorts);
    destroyer->m_pLocation = escorts;
    destroyer->m_nLowerSteps = 1;
    // The boats' best rate: level 2 (10 %), the opening year's 1.2 and the guided torpedo's 1.5
    // give 18 %, so twelve torpedoes at one ship hit at least once.
    doc->m_SinarioHeader.m_anHitRateLevel[4 * 2 + 0] = 2;
    doc->m_SinarioHeader.m_bYearModifier = 1;
    doc->m_Technology.m_Research[2][4].m_nRemaining = 0;
    int dialogs = 0;

    // The meeting on the map opens the history entry, then the battle.
    ASSERT_NE(doc->m_HistoryArray.AddEntry(kHistorySubmarineBattle, subs), nullptr);
    CHistory* entry = doc->m_HistoryArray.GetOpenEntry();
    subs->m_nEncounterChoice = 0;
    ASSERT_TRUE(frame->SwitchToSSBattleView(escorts, subs, 0, 0));
    auto* view = dynamic_cast<CSSBattleView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr) << "the submarine battle screen";
    EXPECT_EQ(frame->m_pSSBattleView, view);
    EXPECT_EQ(view->Rules().GetModeText(), CString("奇襲"));

    // The player goes on with Enter on every panel and every finished hit window; the clock runs
    // on its own through the wipes, the pauses and the animations.
    app.H().Backend().SetAutoAdvance(true);
    std::vector<int> phases;
    int hitWindows = 0;
    // The destroyer stands in the first place of the small ships, in the colour of its damage.
    const auto showsWreck = [&] {
        const CRect place = CSSBattleView::EscortPlace(20);
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x)
                for (std::uint32_t level : {0xCED6DEu, 0xECD65Au, 0xF08C32u, 0xE43C34u})
                    if ((app.H().ClientPixel(view, CPoint(x, y)) & 0xFFFFFF) == level) return true;
        return false;
    };
    for (int step = 0; step < 200 && frame->m_pSSBattleView; ++step) {
        app.H().PumpUntilIdle();
        if (!frame->m_pSSBattleView) break;
        if (CShipDamageWnd* hit = view->GetDamageWnd()) {
            if (hit->IsFinished()) {
                ++hitWindows;
                app.H().Key(VK_RETURN);
            } else {
                app.H().AdvanceTime(50);
            }
        } else if (view->IsPanelShown()) {
            // Going on from the surprise opens the boats' order.
            if (view->Rules().GetPhase() == CSSBattleRules::kPhaseSurprise)
                app.H().AddStep([&dialogs] { AnswerTorpedoDialog(dialogs); });
            // The torpedoes' hit rate stands in the lower left, clear of the escorts.
            if (view->Rules().GetPhase() == CSSBattleRules::kPhaseTorpedoRate) { EXPECT_TRUE(showsWreck()); }
            phases.push_back(view->Rules().GetPhase());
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
    for (int i = 0; i < doc->m_TFArray.GetSize(); ++i)
        EXPECT_NE(doc->m_TFArray.GetAtOrNull(i), escorts) << "its force went with it";
    bool subsStay = false;
    for (int i = 0; i < doc->m_SFArray.GetSize(); ++i)
        subsStay = subsStay || doc->m_SFArray.GetAtOrNull(i) == subs;
    EXPECT_TRUE(subsStay) << "the boats were never found";
    ASSERT_EQ(doc->m_HistoryArray.GetOpenEntry(), entry);
    ASSERT_NE(entry->m_pDeadShips, nullptr);
    ASSERT_EQ(entry->m_pDeadShips->GetSize(), 1);
    EXPECT_EQ(entry->m_pDeadShips->GetAtOrNull(0)->m_nCause, kCauseSubmarineTorpedo);
}

} // namespace
