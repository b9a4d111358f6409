// The screens a player meets in a turn of scenario 1, each opened in the headless program as the
// player opens it: the title, the scenario selection and information, the main map, the phase
// box, the point panel and force list at ﾊﾜｲ, the data sheets of a base, a ship, a class, an
// aircraft type and a fleet, and every step screen of the next turn's start (research,
// development, production, mining, processing and the rest). Each is painted whole once more with
// every drawn line of text recorded, and no line may be cut by its box or its window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/Air.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "platform/Dialog.h"
#include "platform/WindowDefs.h"
#include "politics/SinarioSelectLayout.h"
#include "politics/SinarioSelectView.h"
#include "shell/StepScreenView.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/TextFit.h"

namespace {

// Where the clip cut a line: only its lower part, only its right-hand part, or otherwise.
enum class CutSide { Bottom, Right, Other };

CutSide SideCut(const DrawnTextRecorder::Line& line) {
    const CRect& ink = line.ink;
    const CRect& shown = line.shown;
    if (shown.left == ink.left && shown.top == ink.top && shown.right == ink.right && shown.bottom < ink.bottom)
        return CutSide::Bottom;
    if (shown.left == ink.left && shown.top == ink.top && shown.bottom == ink.bottom && shown.right < ink.right)
        return CutSide::Right;
    return CutSide::Other;
}

// Cuts the screens' fixed layouts make and that stay: a scrolling list's last row partly in view
// (text: any), and columns narrower than their longest word.
struct KeptCut {
    const char* screen;
    const char* text; // CP932; null: any
    CutSide side;
};
constexpr KeptCut kKeptCuts[] = {
    {"fleet sheet", nullptr, CutSide::Bottom},
    {"CMakeProductView", nullptr, CutSide::Bottom},
};

bool IsKeptCut(const std::string& screen, const DrawnTextRecorder::Line& line) {
    for (const KeptCut& kept : kKeptCuts)
        if (screen == kept.screen && (!kept.text || line.text == kept.text) && SideCut(line) == kept.side) return true;
    return false;
}

class ScreenTextInGameTest : public GameInProgressTest {
protected:
    // Every shown window painted whole again; each line of text it draws must show whole.
    void CheckEveryTextShowsWhole(const std::string& screen) {
        SCOPED_TRACE(screen);
        DrawnTextRecorder recorder;
        const std::vector<HWND> windows = app.H().Wm().TopLevelOrder();
        for (HWND handle : windows) {
            CWnd* window = CWnd::FromHandle(handle);
            if (window && window->IsWindowVisible())
                window->RedrawWindow(nullptr, nullptr,
                                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
        app.H().PumpUntilIdle();
        EXPECT_FALSE(recorder.Lines().empty()) << "no text drawn";
        for (const DrawnTextRecorder::Line& line : recorder.Lines()) {
            if (IsKeptCut(screen, line)) continue;
            EXPECT_TRUE(LineShowsWhole(line));
        }
        checked.push_back(screen);
    }
    // A screen's wipe or animation runs to its end.
    void Settle() { app.H().AdvanceTime(2000); }
    CMainFrame& Frame() { return *app.Frame(); }

    std::vector<std::string> checked;
};

TEST_F(ScreenTextInGameTest, EveryTextOfEveryScreenOfATurnShowsWhole) {
    LinkProgramFolder(m_built, app.folder.Path());
    ASSERT_TRUE(app.Start());
    Settle();
    CheckEveryTextShowsWhole("title");

    Frame().PostMessage(WM_COMMAND, ID_NEW_SCENARIO, 0);
    app.H().PumpUntilIdle();
    Settle();
    auto* select = dynamic_cast<CSinarioSelectView*>(Frame().GetActiveView());
    ASSERT_NE(select, nullptr);
    CheckEveryTextShowsWhole("scenario selection");
    app.H().Click(select, SinarioSelectLayout::kInfoButton.CenterPoint());
    Settle();
    CheckEveryTextShowsWhole("scenario information");

    InstallComputerPlayer();
    driver.emplace(app.H());
    ASSERT_TRUE(driver->StartScenario(kOpeningScenario, 7)) << driver->LastStop();
    CheckEveryTextShowsWhole("main map");

    // The phase box waits for the player: it is looked at from inside its wait, then closed. The
    // driver, which would answer it first, stands aside meanwhile.
    driver.reset();
    app.H().AddStep([this] {
        CheckEveryTextShowsWhole("phase box");
        if (auto* box = dynamic_cast<CDialog*>(CWnd::GetActiveWindow())) box->EndDialog(IDOK);
    });
    Frame().ShowPhaseNotice();
    app.H().PumpUntilIdle();
    driver.emplace(app.H());

    CTamrelDoc& doc = Doc();
    CBase* hawaii = FindBase("ﾊﾜｲ");
    CBase* kure = FindBase("呉");
    ASSERT_NE(hawaii, nullptr);
    ASSERT_NE(kure, nullptr);
    CTF* fleet = nullptr;
    for (int i = 0; i < doc.m_TFArray.GetSize() && !fleet; ++i) {
        CTF* f = doc.m_TFArray.GetAtOrNull(i);
        if (f && f->GetSide() == kSideJapan) fleet = f;
    }
    ASSERT_NE(fleet, nullptr);
    CShipArray ships;
    doc.m_ShipArray.CollectShipsAt(fleet, &ships);
    ASSERT_GT(ships.GetSize(), 0);
    CShip* ship = ships.GetAtOrNull(0);
    ships.RemoveAll();
    CAir* aircraft = nullptr;
    for (int i = 0; i < doc.m_AirArray.GetSize() && !aircraft; ++i) {
        CAir* a = doc.m_AirArray.GetAtOrNull(i);
        if (a && a->m_nNationality <= kAirNationArmy) aircraft = a;
    }
    ASSERT_NE(aircraft, nullptr);

    // The screens opened over the main map, one at a time.
    const struct {
        const char* name;
        std::function<void()> open;
    } sheets[] = {
        {"point panel and force list at Hawaii",
         [&] { app.H().Click(Frame().GetActiveView(), hawaii->GetDisplayPosition()); }},
        {"base sheet", [&] { Frame().ShowBaseData(kure); }},
        {"ship sheet", [&] { Frame().ShowShipData(ship); }},
        {"class sheet", [&] { Frame().ShowClassData(ship->m_pClass); }},
        {"aircraft sheet", [&] { Frame().ShowAirData(aircraft); }},
        {"fleet sheet", [&] { Frame().ShowFleetInfo(fleet); }},
    };
    for (const auto& sheet : sheets) {
        sheet.open();
        app.H().PumpUntilIdle();
        Settle();
        CheckEveryTextShowsWhole(sheet.name);
        Frame().ClosePointPanels();
        Frame().CloseAllPopups();
        app.H().PumpUntilIdle();
    }

    // Every step screen of the next turn's start, in the order they come.
    const int firstTurn = doc.m_SinarioHeader.m_nTurn;
    int stepScreens = 0;
    for (int i = 0; i < 40; ++i) {
        CStepScreenView* screen = driver->PlayUntilStepScreen(RUNTIME_CLASS(CStepScreenView), 1);
        if (!screen || Doc().m_SinarioHeader.m_nTurn > firstTurn + 1) break;
        Settle();
        CheckEveryTextShowsWhole(screen->GetRuntimeClass()->m_lpszClassName);
        ++stepScreens;
        screen->SetFocus();
        app.H().Key(VK_ESCAPE);
        for (int tick = 0; tick < 200 && Frame().GetActiveView() == screen && screen->IsClosing(); ++tick)
            app.H().AdvanceTime(10);
    }
    EXPECT_GE(stepScreens, 5) << "the turn start's management screens";
    std::string all;
    for (const std::string& name : checked)
        all += " " + name;
    RecordProperty("screens", all);
}

} // namespace
