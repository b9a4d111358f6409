// A click on the main map in the whole program, headless: a new game of scenario 1 is played to
// its first turn as the player meets it, the patrol phase is ended, and in the operation phase a
// click on 呉 (Kure) opens its point panel; its sea button opens the operation command pop-up,
// whose departure row opens the departure menu over itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "shell/GameScreens.h"
#include "shell/MainFrame.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/shell/AppStart.h"
#include "tests/support/PlayDriver.h"

namespace {

constexpr int kOpeningScenario = 1;
constexpr int kPhasePatrol = 300;
constexpr int kPhaseOperation = 400;
constexpr UINT kPhaseEndCommand = 32840;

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

// The built program folder, copied whole (the executables aside) into the program's fresh one.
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

class MapClickInGameTest : public ::testing::Test {
protected:
    ~MapClickInGameTest() override {
        if (HasFailure()) app.H().SaveCanvasPng("MapClickInGame");
    }
    // Moves the virtual clock on until the frame waits for the player.
    bool RunUntilPlayerWaits() {
        for (int step = 0; step < 2000; ++step) {
            app.H().PumpUntilIdle();
            if (!app.Frame()->IsBusy()) return true;
            app.H().AdvanceTime(50);
        }
        return false;
    }

    const std::filesystem::path m_built = std::filesystem::current_path() / "game";
    InstalledGame game;
    AppStart app;
};

TEST_F(MapClickInGameTest, AClickOnKureOpensItsPanelAndItsSeaCommands) {
    ASSERT_TRUE(std::filesystem::exists(m_built / "kvrsnr1.snr")) << "build the assets first";
    CopyProgramFolder(m_built, app.folder.Path());
    ASSERT_TRUE(app.Start());
    CPlayDriver driver(app.H());
    ASSERT_TRUE(driver.StartScenario(kOpeningScenario, 7)) << driver.LastStop();
    CMainFrame* frame = app.Frame();
    CTamrelDoc* doc = frame->GetTamrelDoc();
    const CSinarioHeader& header = doc->m_SinarioHeader;
    ASSERT_EQ(header.m_nTurn, header.m_nFirstTurn);
    ASSERT_EQ(header.m_nPhase, kPhasePatrol);
    // The player ends the patrol phase and waits for his first operation.
    for (int i = 0; i < 50 && header.m_nPhase == kPhasePatrol; ++i) {
        frame->SendMessage(WM_COMMAND, kPhaseEndCommand, 0);
        ASSERT_TRUE(RunUntilPlayerWaits()) << "phase " << header.m_nPhase;
    }
    ASSERT_EQ(header.m_nPhase, kPhaseOperation);
    auto* view = dynamic_cast<CMainMapView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr) << "on the main map";

    CBase* kure = nullptr;
    for (int i = 0; i < doc->m_BaseArray.GetSize() && !kure; ++i) {
        CBase* base = doc->m_BaseArray.GetAtOrNull(i);
        if (base && base->GetName() == CString("呉")) kure = base;
    }
    ASSERT_NE(kure, nullptr);
    // One map cell is one pixel of the view.
    app.H().Click(view, kure->GetPosition());
    app.H().PumpUntilIdle();
    auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    ASSERT_NE(panel, nullptr) << "the point panel";
    EXPECT_TRUE(panel->IsWindowVisible());
    EXPECT_EQ(panel->GetSelectedObject(), kure) << "the base under the click";
    EXPECT_EQ(panel->GetKind(), kPanelKindOperation);
    EXPECT_EQ(view->GetFirstMark(), kure) << "marked on the map";
    EXPECT_EQ(panel->GetTexts().name, CString("呉"));

    const PanelButtonState& sea = panel->GetButtons()[static_cast<size_t>(PanelButton::Sea)];
    ASSERT_EQ(sea.refusal, 0) << "ships lie at Kure";
    app.H().Click(panel, sea.rect.CenterPoint());
    app.H().PumpUntilIdle();
    auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
    ASSERT_NE(popup, nullptr) << "the sea operations of a base";
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(popup->m_nMode, 4);
    EXPECT_EQ(popup->GetRowCount(), 2);
    EXPECT_EQ(popup->GetCommandObject(), kure);
    // Row 1, departure, opens its menu over itself: a fleet or a submarine force.
    app.H().Click(popup, CPoint(47, 25 + 12));
    app.H().PumpUntilIdle();
    CCommandPopupWnd* departure = popup->GetChild();
    ASSERT_NE(departure, nullptr) << "the departure menu";
    EXPECT_EQ(departure->m_nMode, 7);
    EXPECT_TRUE(departure->IsWindowVisible());
    const std::vector<std::string>& boxes = driver.AnsweredBoxes();
    EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(), [](const std::string& b) {
        return b.find("作戦命令") != std::string::npos;
    })) << "the panel's steps are the frame's own";
}

} // namespace
