// A shore bombardment ordered in the whole program, headless: in scenario 1's first operation
// phase a Japanese fleet lies off ｳｪｰｸ (Wake); the player opens the fleet's land operations, picks
// "艦砲射撃", the base in the picker and the final distance in the order dialog. The fleet's land
// command is used, a bombardment entry is opened for the base, the frame switches to the
// bombardment screen with the fleet, the base and the distance, and its end back on the map counts
// one operation command. Cancel in the picker changes nothing. An Allied bombardment (TurnStep::AlliedBombardment)
// tells the player, opens the entry and switches with the distance left to the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/BombardmentOrder.h"
#include "land/BaseSelectDlg.h"
#include "land/BaseSelectLayout.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/BasePointArray.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "naval/BombardTarget.h"
#include "naval/BombardmentDlg.h"
#include "naval/LandCannonView.h"
#include "platform/View.h"
#include "shell/OperationState.h"
#include "shell/PostedOrders.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenInputs.h"
#include "shell/StepStandIns.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/PlayerInput.h"

namespace shore_bombardment_in_game_test {

// The bombardment screen as far as the frame sees it: it keeps what it was given and the entry
// open for it, closes the entry and ends at once, as the screen does after its last round.
class CBombardmentScreen : public CView, public ILandCannonScreen {
    DECLARE_DYNCREATE(CBombardmentScreen)
public:
    struct Opened {
        CTF* fleet;
        CBase* base;
        int distance;
        int entryType;
        CBasePoint* entrySubject;
    };
    static std::vector<Opened> s_opened;

    void SetBombardment(CTF* fleet, CBase* base, int finalDistance) override {
        m_opened = {fleet, base, finalDistance, -1, nullptr};
    }
    void OnInitialUpdate() override {
        auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame());
        if (!frame) return;
        CHistoryArray& history = frame->GetTamrelDoc()->m_HistoryArray;
        if (const CHistory* entry = history.GetOpenEntry()) {
            m_opened.entryType = entry->m_nType;
            m_opened.entrySubject = entry->m_pSubject;
        }
        s_opened.push_back(m_opened);
        history.CloseEntry();
        PostStep(*frame, TurnStep::BombardmentOver);
    }
    void OnDraw(CDC*) override {}

private:
    Opened m_opened{nullptr, nullptr, 0, -1, nullptr};
};
IMPLEMENT_DYNCREATE(CBombardmentScreen, CView)
std::vector<CBombardmentScreen::Opened> CBombardmentScreen::s_opened;

} // namespace shore_bombardment_in_game_test

namespace {

using shore_bombardment_in_game_test::CBombardmentScreen;

class ShoreBombardmentInGameTest : public GameInProgressTest {
protected:
    void SetUp() override {
        CBombardmentScreen::s_opened.clear();
        CBombardTarget::SetLastTarget(-1);
    }
    void TearDown() override {
        CBombardmentScreen::s_opened.clear();
        CBombardTarget::SetLastTarget(-1);
    }
    // The frame's side of the orders alone: the screen is the recording one.
    void UseRecordingScreen() { RegisterScreenView(ScreenKind::LandCannon, RUNTIME_CLASS(CBombardmentScreen)); }

    // The Japanese fleet with the most ships, taken out of its port to lie off the base.
    CTF* FleetOff(CBase& base) {
        CTF* best = nullptr;
        int most = 0;
        for (int i = 0; i < Doc().m_TFArray.GetSize(); ++i) {
            CTF* fleet = Doc().m_TFArray.GetAtOrNull(i);
            if (!fleet || fleet->GetSide() != kSideJapan) continue;
            CShipArray ships;
            Doc().m_ShipArray.CollectShipsAt(fleet, &ships);
            if (ships.GetSize() > most) {
                most = ships.GetSize();
                best = fleet;
            }
        }
        if (!best) return nullptr;
        best->SetPortBase(nullptr);
        best->SetPosition(base.GetOffshorePoint());
        best->m_bLandCommandDone = 0;
        best->m_bSeaCommandDone = 0;
        // Fair weather over both.
        Doc().m_Weather.m_anCode[CWeather::GetZone(base.GetPosition())] = kWeatherFine;
        Doc().m_Weather.m_anCode[CWeather::GetZone(best->GetPosition())] = kWeatherFine;
        return best;
    }

    // Opens the fleet's land operations and clicks "艦砲射撃"; the steps answer the dialogs.
    void OrderBombardment(CTF& fleet) {
        CMainFrame* frame = app.Frame();
        auto* view = dynamic_cast<CMainMapView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        app.H().Click(view, fleet.GetDisplayPosition());
        app.H().PumpUntilIdle();
        auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetSelectedObject(), &fleet) << "the fleet under the click";
        const PanelButtonState& land = panel->GetButtons()[static_cast<size_t>(PanelButton::Land)];
        ASSERT_EQ(land.refusal, 0);
        app.H().Click(panel, land.rect.CenterPoint());
        app.H().PumpUntilIdle();
        auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
        ASSERT_NE(popup, nullptr) << "the fleet's land operations";
        EXPECT_EQ(popup->GetCommandObject(), &fleet);
        // Row 2: "陸上作戦：艦砲射撃".
        app.H().Click(popup, CPoint(47, 2 * 25 + 12));
    }

    // Clicks the base's row in the picker waiting now.
    void PickBase(CBase& base) {
        auto* picker = dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(picker, nullptr) << "the base picker";
        int row = -1;
        for (int i = 0; i < picker->GetList().GetCount() && row < 0; ++i) {
            CString name;
            picker->GetList().GetText(i, name);
            if (name == base.GetDisplayName()) row = i;
        }
        ASSERT_GE(row, 0) << "the base is offered";
        EXPECT_EQ(picker->GetReason(row), 0);
        CRect item;
        picker->GetList().GetItemRect(row, &item);
        InjectClick(*picker,
                    CPoint(BaseSelectLayout::kListRect.left + item.left + 20,
                           BaseSelectLayout::kListRect.top + item.CenterPoint().y),
                    1);
    }
    void CancelAndExpectNothingChanged(bool inOrder);

    // The player goes on wherever the bombardment screen waits (its panels and settled hit
    // windows) until the frame waits for him on the map; the dialogs get the driver's Enter.
    // Whether the screen was seen; continues counts the player's goes.
    bool GoThroughTheScreen(int& continues) {
        CMainFrame* frame = app.Frame();
        bool sawScreen = false;
        for (int step = 0; step < 20000; ++step) {
            app.H().PumpUntilIdle();
            auto* view = dynamic_cast<CLandCannonView*>(frame->GetActiveView());
            if (view) {
                sawScreen = true;
                if (view->WaitsForContinue()) {
                    ++continues;
                    app.H().Key(VK_RETURN);
                    continue;
                }
            } else if (!frame->IsBusy()) {
                break;
            }
            app.H().AdvanceTime(50);
        }
        return sawScreen;
    }

    // Queues the pointer's moves onto the point and a click there; the dialog takes them once the
    // step is over (pumping inside a step would let the next step run first).
    void InjectClick(CWnd& wnd, CPoint client, int moves) {
        const CPoint at = app.H().ToScreen(&wnd, client);
        for (int i = 0; i < moves; ++i)
            app.H().Backend().InjectMouseMove(at);
        app.H().Backend().InjectButton(0, true, at);
        app.H().Backend().InjectButton(0, false, at);
    }
};

TEST_F(ShoreBombardmentInGameTest, AFleetOffWakeShellsItAndUsesOneCommand) {
    UseRecordingScreen();
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CBase* wake = FindBase("ｳｪｰｸ");
    ASSERT_NE(wake, nullptr);
    ASSERT_EQ(wake->GetSide(), kSideAllied);
    CTF* fleet = FleetOff(*wake);
    ASSERT_NE(fleet, nullptr);
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    ClearRunStepStandIns();

    // The picker and the order get the test's answers; the driver answers what follows.
    driver.reset();
    bool sawOrder = false;
    app.H().AddStep([&] { PickBase(*wake); });
    app.H().AddStep([&] {
        auto* order = dynamic_cast<CBombardmentDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(order, nullptr) << "the bombardment order";
        sawOrder = true;
        EXPECT_EQ(order->GetDistance(), 6);
        PressKey(app.H().Backend(), VK_RETURN);
    });
    driver.emplace(app.H());
    OrderBombardment(*fleet);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_TRUE(sawOrder);
    ASSERT_EQ(CBombardmentScreen::s_opened.size(), 1u) << "the bombardment screen";
    EXPECT_EQ(CBombardmentScreen::s_opened[0].fleet, fleet);
    EXPECT_EQ(CBombardmentScreen::s_opened[0].base, wake);
    EXPECT_EQ(CBombardmentScreen::s_opened[0].distance, 6);
    EXPECT_EQ(CBombardmentScreen::s_opened[0].entryType, CHistory::kBombardment);
    EXPECT_EQ(CBombardmentScreen::s_opened[0].entrySubject, wake);
    EXPECT_TRUE(fleet->IsLandCommandDone());
    EXPECT_EQ(app.Frame()->GetActiveView(), app.Frame()->m_pMainMapView) << "back on the map";
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1)
        << "the order and the Allies' answer used a command";
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "the bombardment's after-work is the frame's own";
}

// Cancel in the picker or in the order dialog: the map is held while they are open and is the
// player's again afterwards, and nothing has changed.
void ShoreBombardmentInGameTest::CancelAndExpectNothingChanged(bool inOrder) {
    UseRecordingScreen();
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CBase* wake = FindBase("ｳｪｰｸ");
    ASSERT_NE(wake, nullptr);
    CTF* fleet = FleetOff(*wake);
    ASSERT_NE(fleet, nullptr);
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    const int entriesBefore = Doc().m_HistoryArray.GetSize();
    driver.reset();
    app.H().AddStep([&] {
        auto* picker = dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(picker, nullptr) << "the base picker";
        EXPECT_TRUE(app.Frame()->IsBusy()) << "the map is held";
        if (inOrder) {
            PickBase(*wake);
            return;
        }
        // The pointer comes off the list onto the button: the list lets it go, the button lights.
        InjectClick(*picker, BaseSelectLayout::kCancelButton.CenterPoint(), 2);
    });
    if (inOrder) {
        app.H().AddStep([&] {
            auto* order = dynamic_cast<CBombardmentDlg*>(CWnd::GetActiveWindow());
            ASSERT_NE(order, nullptr) << "the bombardment order";
            EXPECT_TRUE(app.Frame()->IsBusy()) << "the map is held";
            PressKey(app.H().Backend(), VK_ESCAPE);
        });
    }
    driver.emplace(app.H());
    OrderBombardment(*fleet);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_TRUE(CBombardmentScreen::s_opened.empty());
    EXPECT_FALSE(fleet->IsLandCommandDone());
    EXPECT_EQ(Doc().m_HistoryArray.GetSize(), entriesBefore);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore);
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_FALSE(app.Frame()->IsBusy()) << "the map is the player's again";
}

TEST_F(ShoreBombardmentInGameTest, CancelInThePickerChangesNothing) { CancelAndExpectNothingChanged(false); }

TEST_F(ShoreBombardmentInGameTest, CancelInTheOrderChangesNothing) { CancelAndExpectNothingChanged(true); }

// The Allied road: an Allied fleet off 釧路 (Kushiro) shells it; the player hears of it by the
// base's name and the screen gets -1 for the distance.
TEST_F(ShoreBombardmentInGameTest, AnAlliedBombardmentTellsThePlayerAndLeavesTheDistanceToTheScreen) {
    UseRecordingScreen();
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CBase* kushiro = FindBase("釧路");
    ASSERT_NE(kushiro, nullptr);
    CTF* allied = nullptr;
    for (int i = 0; i < Doc().m_TFArray.GetSize() && !allied; ++i) {
        CTF* fleet = Doc().m_TFArray.GetAtOrNull(i);
        if (fleet && fleet->GetSide() == kSideAllied) allied = fleet;
    }
    ASSERT_NE(allied, nullptr) << "scenario 1 has Allied fleets";
    allied->SetPortBase(nullptr);
    allied->SetPosition(kushiro->GetOffshorePoint());
    allied->m_bLandCommandDone = 1; // the planner marks it
    const size_t boxesBefore = driver->AnsweredBoxes().size();

    auto order = std::make_unique<BombardmentOrder>();
    order->fleet = allied;
    order->target = kushiro;
    PostOrderStep(*app.Frame(), TurnStep::AlliedBombardment, std::move(order));
    ASSERT_TRUE(RunUntilPlayerWaits());
    const std::vector<std::string>& boxes = driver->AnsweredBoxes();
    ASSERT_GT(boxes.size(), boxesBefore);
    EXPECT_NE(boxes[boxesBefore].find("釧路より入電、敵艦隊艦砲射撃開始せり！"), std::string::npos)
        << boxes[boxesBefore];
    ASSERT_EQ(CBombardmentScreen::s_opened.size(), 1u);
    EXPECT_EQ(CBombardmentScreen::s_opened[0].fleet, allied);
    EXPECT_EQ(CBombardmentScreen::s_opened[0].base, kushiro);
    EXPECT_EQ(CBombardmentScreen::s_opened[0].distance, -1);
    EXPECT_EQ(CBombardmentScreen::s_opened[0].entryType, CHistory::kBombardment);
    EXPECT_EQ(CBombardmentScreen::s_opened[0].entrySubject, kushiro);
    EXPECT_EQ(app.Frame()->GetActiveView(), app.Frame()->m_pMainMapView);
}

// The whole bombardment on the game's own screen: the fleet closes in from 19 to 6, each gun group
// is aimed in the target dialog (the player takes what it offers), the player goes on through
// every panel and hit window; back on the map the guns have spent their uses, the base bears the
// shells, the entry is closed and one operation command is used.
TEST_F(ShoreBombardmentInGameTest, TheBombardmentScreenRunsToItsEndAndLeavesItsMark) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CBase* wake = FindBase("ｳｪｰｸ");
    ASSERT_NE(wake, nullptr);
    CTF* fleet = FleetOff(*wake);
    ASSERT_NE(fleet, nullptr);
    // The fleet's ships as they set out. A ship sunk on the way is deleted: its pointer is only ever
    // compared with the game's ships, never followed.
    std::vector<const CObject*> ships;
    {
        CShipArray atFleet;
        Doc().m_ShipArray.CollectShipsAt(fleet, &atFleet);
        for (int i = 0; i < atFleet.GetSize(); ++i)
            ships.push_back(atFleet.GetAtOrNull(i));
    }
    const auto afloat = [&](const CObject* ship) { return Doc().m_ShipArray.IndexOfObject(ship) >= 0; };
    const auto usesLeft = [&] {
        int uses = 0;
        for (const CObject* object : ships)
            if (const CShip* ship = Doc().m_ShipArray.GetAtOrNull(Doc().m_ShipArray.IndexOfObject(object)))
                for (int slot = 0; slot < 4; ++slot)
                    uses += ship->m_nWeaponUses[slot];
        return uses;
    };
    const auto baseState = [&] {
        return std::vector<int>{wake->m_nAirfield, wake->m_nFortification, wake->m_nFactoryScale,
                                wake->m_AirList.GetTotal(CAirList::kBoth), wake->m_CorpsList.GetTotal(2)};
    };
    const int usesBefore = usesLeft();
    const std::vector<int> baseBefore = baseState();
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    const int wakeEntriesBefore = Doc().m_HistoryArray.CountSameEntries(CHistory::kBombardment, wake);

    driver.reset();
    app.H().AddStep([&] { PickBase(*wake); });
    app.H().AddStep([&] {
        auto* order = dynamic_cast<CBombardmentDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(order, nullptr) << "the bombardment order";
        PressKey(app.H().Backend(), VK_RETURN);
    });
    driver.emplace(app.H());
    OrderBombardment(*fleet);

    int continues = 0;
    const bool sawScreen = GoThroughTheScreen(continues);
    ASSERT_TRUE(sawScreen) << "the bombardment screen";
    EXPECT_FALSE(frame->IsBusy()) << "the player has the map again";
    EXPECT_EQ(frame->m_pLandCannonView, nullptr);
    EXPECT_EQ(frame->GetActiveView(), frame->m_pMainMapView);
    EXPECT_GT(continues, 0) << "the player went on through the screen's panels";
    EXPECT_NE(CBombardTarget::GetLastTarget(), -1) << "the groups were aimed in the target dialog";
    EXPECT_LT(usesLeft(), usesBefore) << "the guns fired";
    EXPECT_NE(baseState(), baseBefore) << "the base bears the shells";
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr) << "the entry is closed";
    // A bombardment's entry stays only when it sank ships.
    int sunk = 0;
    for (const CObject* ship : ships)
        sunk += !afloat(ship);
    EXPECT_EQ(Doc().m_HistoryArray.CountSameEntries(CHistory::kBombardment, wake), wakeEntriesBefore + (sunk > 0));
    // A fleet sunk to its last ship is gone from the game: look at it only while it has ships.
    EXPECT_TRUE(sunk == static_cast<int>(ships.size()) || fleet->IsLandCommandDone());
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1)
        << "the order and the Allies' answer used a command";
}

// The Allied road on the game's own screen: an Allied fleet off 釧路 closes in as far as the
// screen decides, the base's coastal guns are aimed in their dialog, and back on the map the
// entry is closed.
TEST_F(ShoreBombardmentInGameTest, AnAlliedBombardmentRunsOnTheScreenToItsEnd) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CBase* kushiro = FindBase("釧路");
    ASSERT_NE(kushiro, nullptr);
    // The Allied fleet with the most ships.
    CTF* allied = nullptr;
    int most = 0;
    for (int i = 0; i < Doc().m_TFArray.GetSize(); ++i) {
        CTF* fleet = Doc().m_TFArray.GetAtOrNull(i);
        if (!fleet || fleet->GetSide() != kSideAllied) continue;
        CShipArray ships;
        Doc().m_ShipArray.CollectShipsAt(fleet, &ships);
        if (ships.GetSize() > most) {
            most = ships.GetSize();
            allied = fleet;
        }
    }
    ASSERT_NE(allied, nullptr);
    allied->SetPortBase(nullptr);
    allied->SetPosition(kushiro->GetOffshorePoint());
    allied->m_bLandCommandDone = 1;
    Doc().m_Weather.m_anCode[CWeather::GetZone(kushiro->GetPosition())] = kWeatherFine;

    auto order = std::make_unique<BombardmentOrder>();
    order->fleet = allied;
    order->target = kushiro;
    PostOrderStep(*app.Frame(), TurnStep::AlliedBombardment, std::move(order));
    int continues = 0;
    ASSERT_TRUE(GoThroughTheScreen(continues)) << "the bombardment screen";
    EXPECT_GT(continues, 0);
    EXPECT_FALSE(app.Frame()->IsBusy());
    EXPECT_EQ(app.Frame()->m_pLandCannonView, nullptr);
    EXPECT_EQ(app.Frame()->GetActiveView(), app.Frame()->m_pMainMapView);
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr) << "the entry is closed";
    const std::vector<std::string>& boxes = driver->AnsweredBoxes();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const std::string& b) {
        return b.find("釧路より入電、敵艦隊艦砲射撃開始せり！") != std::string::npos;
    }));
}

} // namespace
