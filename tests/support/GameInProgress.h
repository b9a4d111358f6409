#pragma once
// The whole program headless with the built program folder and the game's screens and pop-ups
// installed as the program installs them: for tests that play a real game (scenario files,
// pictures) from the title screen on.
//
//     class MyTest : public GameInProgressTest {};
//     TEST_F(MyTest, ...) {
//         ASSERT_TRUE(StartOpeningGame());       // scenario 1, its first turn, patrol phase
//         ASSERT_TRUE(EndPhasesUntil(400));      // the operation phase
//         CBase* kure = FindBase("呉");
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/AlliedPlayerInstall.h"
#include "app/GameScreens.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "resources/ResourceIds.h"
#include "shell/BattleScreenView.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepScreenView.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BuiltFileLinks.h"

// The screens and pop-up frames as the program installs them; what was installed before the test
// comes back afterwards, so the tests after it see the process as they found it.
inline constexpr int kPopupKinds = static_cast<int>(PopupKind::Count);

class InstalledGame {
public:
    InstalledGame() {
        for (int kind = 0; kind < kScreenKindCount; ++kind)
            m_previous[kind] = FindScreenView(static_cast<ScreenKind>(kind));
        for (int kind = 0; kind < kPopupKinds; ++kind) {
            const auto popup = static_cast<PopupKind>(kind);
            m_popups[kind] = CPopupFrameKinds::Install(popup, {});
            CPopupFrameKinds::Install(popup, m_popups[kind]);
        }
        RegisterGameScreenViews();
        InstallGamePopups();
    }
    ~InstalledGame() {
        for (int kind = 0; kind < kScreenKindCount; ++kind)
            RegisterScreenView(static_cast<ScreenKind>(kind), m_previous[kind]);
        for (int kind = 0; kind < kPopupKinds; ++kind)
            CPopupFrameKinds::Install(static_cast<PopupKind>(kind), m_popups[kind]);
    }
    InstalledGame(const InstalledGame&) = delete;
    InstalledGame& operator=(const InstalledGame&) = delete;

private:
    const CRuntimeClass* m_previous[kScreenKindCount] = {};
    PopupFrameClasses m_popups[kPopupKinds] = {};
};

class GameInProgressTest : public ::testing::Test {
protected:
    static constexpr int kOpeningScenario = 1;

    ~GameInProgressTest() override {
        if (HasFailure())
            app.H().SaveCanvasPng(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        if (m_computerPlayer) {
            if (app.Frame()) {
                app.Frame()->m_pAlliedPlayer = nullptr;
                if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
            }
            UninstallAlliedComputerPlayer();
        }
    }

    // Starts the program and a new game of the scenario, played to its first turn as the player
    // meets it. False when the built scenario is missing or the game never gets there.
    bool StartOpeningGame(int scenario = kOpeningScenario, unsigned int seed = 7) {
        return StartGame(scenario, seed, false);
    }
    // The same with the Allied computer player installed as the program installs it, before the
    // first turn starts; it is taken out when the test ends.
    bool StartOpeningGameWithComputerPlayer(int scenario = kOpeningScenario, unsigned int seed = 7) {
        return StartGame(scenario, seed, true);
    }

    // commandLine: the program's, "-qelt" for developer mode.
    bool StartGame(int scenario, unsigned int seed, bool computerPlayer, const char* commandLine = "") {
        if (!std::filesystem::exists(m_built / ("kvrsnr" + std::to_string(scenario) + ".snr"))) {
            ADD_FAILURE() << "build the assets first";
            return false;
        }
        LinkProgramFolder(m_built, app.folder.Path());
        if (!app.Start(commandLine)) return false;
        if (computerPlayer) InstallComputerPlayer();
        driver.emplace(app.H());
        if (!driver->StartScenario(scenario, seed)) {
            ADD_FAILURE() << driver->LastStop();
            return false;
        }
        return true;
    }

    // The Allied computer player installed as the program installs it, in the started program; it
    // is taken out when the test ends.
    void InstallComputerPlayer() {
        InstallAlliedComputerPlayer(*app.Frame());
        m_computerPlayer = true;
    }

    // Moves the virtual clock on until the frame waits for the player; a step screen of the turn
    // (research, development) that waits for its end gets Esc, as the player ends it. With
    // fightOn, a battle screen that waits to go on gets Enter, as the player fights on; the clock's
    // bound counts from the last Enter, so a long battle is not taken for a stall.
    bool RunUntilPlayerWaits(bool fightOn = false) {
        int enters = 0;
        for (int step = 0; step < 2000 && enters < 5000; ++step) {
            app.H().PumpUntilIdle();
            if (!app.Frame()->IsBusy()) return true;
            if (auto* screen = dynamic_cast<CStepScreenView*>(app.Frame()->GetActiveView());
                screen && screen->WaitsForEnd()) {
                screen->SetFocus();
                app.H().Key(VK_ESCAPE);
                continue;
            }
            if (auto* battle = dynamic_cast<CBattleScreenView*>(app.Frame()->GetActiveView());
                fightOn && battle && battle->WaitsForContinue()) {
                app.H().Key(VK_RETURN);
                ++enters;
                step = -1;
                continue;
            }
            app.H().AdvanceTime(50);
        }
        return false;
    }

    // The player ends phases until the game reaches the phase.
    bool EndPhasesUntil(int phase, bool fightOn = false) {
        const CSinarioHeader& header = Doc().m_SinarioHeader;
        for (int i = 0; i < 50 && header.m_nPhase != phase; ++i) {
            app.Frame()->SendMessage(WM_COMMAND, ID_PHASE_END, 0);
            if (!RunUntilPlayerWaits(fightOn)) return false;
        }
        return header.m_nPhase == phase;
    }
    // The same, fighting on through the battles the other side starts on the way.
    bool EndPhasesFightingUntil(int phase) { return EndPhasesUntil(phase, true); }

    CTamrelDoc& Doc() { return *app.Frame()->GetTamrelDoc(); }

    CBase* FindBase(const char* name) {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (base && base->GetName() == CString(name)) return base;
        }
        return nullptr;
    }

    // Read before the program moves into its own folder.
    const std::filesystem::path m_built = std::filesystem::current_path() / "game";
    InstalledGame game;
    AppStart app;
    std::optional<CPlayDriver> driver;

private:
    bool m_computerPlayer = false;
};
