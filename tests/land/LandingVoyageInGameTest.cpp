// A landing as the player makes it, in the whole program headless, from scenario 1: in the first
// operation phase the player opens 高雄 (Takao), chooses "揚搭" from its sea operations and puts
// infantry and ammunition aboard three transports through the cargo dialog; loaded ships have
// moved, so the fleet's ship selection refuses them until the next turn. Then the player forms a
// fleet of them, takes an operation voyage, plots it round the islands to ｱﾊﾟﾘ (Aparri) and it
// sails there on the map; the fleet's land operations "陸上作戦：上陸戦" land the troops, the
// rounds are fought and the base is taken, with no step on the way stood in for. Takao's army is
// reinforced and Aparri held by a few militia with nowhere to retreat, so that one turn's rounds
// decide the battle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "industry/CarryLoadRules.h"
#include "land/BaseSelectDlg.h"
#include "land/BaseSelectLayout.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundWnd.h"
#include "land/LandBattleView.h"
#include "land/LandingOrganizeDlg.h"
#include "land/LandingOrganizeLayout.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/ForceOrganize.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleCommands.h"
#include "model/LandBattleInfo.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"
#include "naval/CarryLoadDlg.h"
#include "naval/CarryLoadLayout.h"
#include "naval/ForceNameDlg.h"
#include "naval/ForceShipSelectDlg.h"
#include "naval/ForceShipSelectLayout.h"
#include "naval/LoadingDlg.h"
#include "naval/LoadingLayout.h"
#include "naval/LoadingSession.h"
#include "naval/MoveModeDlg.h"
#include "naval/MoveModeLayout.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/StepStandIns.h"
#include "tests/support/LandBattleGame.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// Rows of the operation pop-ups: a row is 25 pixels under a frame of 2.
CPoint VoyagePopupRow(int row) { return CPoint(47, 2 + 25 * row + 12); }
constexpr int kVoyageLoadingRow = 2;   // the base's sea operations: "揚搭"
constexpr int kVoyageDepartureRow = 1; // the base's sea operations: "出港 →", then "艦隊"
constexpr int kVoyageLandingRow = 1;   // the fleet's land operations: "陸上作戦：上陸戦"
constexpr int kShipMovedRefusal = 87;  // "移動済みです"
constexpr int kVoyageTransports = 3;
constexpr int kVoyageReinforcement = 50;
constexpr int kAparriMilitia = 4;

class LandingVoyageInGameTest : public LandBattleGameTest {
protected:
    void SetUp() override {
        LandBattleGameTest::SetUp();
        popup.afterScript = LandBattleCommand::NormalAttack;
    }

    template <class T> void Step(std::function<void(T&)> step) { AddModalStep(app.H(), std::move(step)); }
    void InjectClick(CWnd& wnd, CPoint client) { ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&wnd, client)); }
    void Click(CWnd* wnd, CPoint client) {
        app.H().MoveMouse(wnd, client);
        app.H().Click(wnd, client);
        app.H().PumpUntilIdle();
    }
    static CPoint ListRowCentre(CListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    // A point of a list in its dialog's client coordinates.
    static CPoint InDialog(CWnd& dialog, CListBox& list, int row) {
        CPoint at = ListRowCentre(list, row);
        list.ClientToScreen(&at);
        dialog.ScreenToClient(&at);
        return at;
    }

    CMainMapView* Map() {
        auto* view = dynamic_cast<CMainMapView*>(app.Frame()->GetActiveView());
        EXPECT_NE(view, nullptr) << "the main map";
        return view;
    }
    CPointPanelWnd* Panel() { return dynamic_cast<CPointPanelWnd*>(app.Frame()->m_pPointPanel); }
    // The object under the map point is selected and the panel's button opens its pop-up.
    CCommandPopupWnd* OpenPopup(CPoint mapPoint, const CBasePoint* object, PanelButton button) {
        CMainMapView* map = Map();
        if (!map) return nullptr;
        Click(map, mapPoint);
        CPointPanelWnd* panel = Panel();
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        EXPECT_EQ(panel->GetSelectedObject(), object);
        const PanelButtonState& state = panel->GetButtons()[static_cast<size_t>(button)];
        EXPECT_EQ(state.refusal, 0);
        Click(panel, state.rect.CenterPoint());
        auto* commands = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
        EXPECT_NE(commands, nullptr);
        return commands;
    }

    // Takao's first empty transports, and its garrison's infantry row.
    bool FindTransportsAtTakao(int count) {
        takao = FindBase("高雄");
        aparri = FindBase("ｱﾊﾟﾘ");
        if (!takao || !aparri || aparri->GetSide() != kSideAllied) return false;
        CShipArray ships;
        CLoadingSession::CollectShips(Doc().m_ShipArray, *takao, *takao, Doc().m_ClassArray, ships);
        for (int i = 0; i < ships.GetSize() && static_cast<int>(transports.size()) < count; ++i) {
            CShip* ship = ships.GetAtOrNull(i);
            if (ship->m_pCargo && ship->m_pCargo->m_nSlotCount >= 2 && ship->m_pCargo->GetTotalWeight() == 0 &&
                ship->m_nState == kShipStateNotMoved && ship->m_pClass->m_nType == kShipTypeTransport) {
                transports.push_back(ship);
                loadingRows.push_back(i);
            }
        }
        for (int row = 0; row < CCorpsList::kMaxSlots && !infantry; ++row) {
            CCorps* type = takao->m_CorpsList.GetCorps(row);
            if (type && type->m_nKind == kCorpsKindAttack &&
                takao->m_CorpsList.GetCount(row, CCorpsList::kNotMoved) > 0) {
                infantry = type;
                infantryRow = row;
            }
        }
        return static_cast<int>(transports.size()) == count && infantry;
    }

    // 揚搭 at Takao: cargo loading; for each transport its row, as many infantry as it takes and
    // then as much ammunition, executed; then the loading confirmed.
    void LoadAtTakao() {
        driver.reset();
        Step<CLoadingDlg>(
            [this](CLoadingDlg& dlg) { Click(&dlg, LoadingLayout::kModeButtons[kLoadingCargoLoad].CenterPoint()); });
        for (size_t i = 0; i < transports.size(); ++i) {
            const int row = loadingRows[i];
            Step<CLoadingDlg>([this, row, i](CLoadingDlg& dlg) {
                ASSERT_EQ(dlg.GetSession()->GetShip(row), transports[i]);
                ASSERT_EQ(dlg.GetSession()->GetRefusal(row), 0);
                dlg.GetShipList().SetTopIndex(row);
                InjectClick(dlg, InDialog(dlg, dlg.GetShipList(), row));
            });
            Step<CCarryLoadDlg>([this](CCarryLoadDlg& dlg) {
                const int troopsRow = CCarryLoadRules::kUnitRowId + infantryRow;
                const int ammoRow = CCarryLoadRules::kMaterialRowId + kMaterialAmmunition;
                for (int id : {troopsRow, ammoRow}) {
                    dlg.GetDlgItem(id)->SetFocus();
                    app.H().Backend().InjectText(" ");
                    app.H().PumpUntilIdle();
                }
                loadedTroops += dlg.GetRules()->GetAmount(troopsRow);
                loadedAmmo += dlg.GetRules()->GetAmount(ammoRow);
                InjectClick(dlg, CarryLoadLayout::kExecuteButton.CenterPoint());
            });
        }
        Step<CLoadingDlg>([this](CLoadingDlg& dlg) {
            for (int row : loadingRows)
                EXPECT_TRUE(dlg.GetSession()->IsHandled(row));
            InjectClick(dlg, LoadingLayout::kOk.CenterPoint());
        });
        CCommandPopupWnd* commands = OpenPopup(takao->GetPosition(), takao, PanelButton::Sea);
        ASSERT_NE(commands, nullptr);
        Click(commands, VoyagePopupRow(kVoyageLoadingRow));
        ASSERT_TRUE(RunUntilPlayerWaits());
        driver.emplace(app.H());
    }

    // The fleet departure from Takao's sea operations; the queued steps answer its dialogs.
    void OrderDeparture() {
        CCommandPopupWnd* commands = OpenPopup(takao->GetPosition(), takao, PanelButton::Sea);
        ASSERT_NE(commands, nullptr);
        Click(commands, VoyagePopupRow(kVoyageDepartureRow));
        CCommandPopupWnd* departure = commands->GetChild();
        ASSERT_NE(departure, nullptr);
        Click(departure, VoyagePopupRow(1));
    }
    // The transport's row of the ship selection; -1 when it is not offered.
    static int TransportRow(const CForceShipSelectDlg& dlg, const CShip* transport) {
        for (int i = 0; i < dlg.GetSelection().GetCount(); ++i)
            if (dlg.GetSelection().GetShip(i) == transport) return i;
        return -1;
    }

    // Clicks the base's row in the landing picker waiting now.
    void PickAparri() {
        auto* picker = dynamic_cast<CBaseSelectDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(picker, nullptr) << "the base picker";
        int row = -1;
        for (int i = 0; i < picker->GetList().GetCount() && row < 0; ++i) {
            CString name;
            picker->GetList().GetText(i, name);
            if (name == aparri->GetDisplayName()) row = i;
        }
        ASSERT_GE(row, 0) << "Aparri lies within reach of the fleet";
        EXPECT_EQ(picker->GetReason(row), 0);
        CRect item;
        picker->GetList().GetItemRect(row, &item);
        InjectClick(*picker, CPoint(BaseSelectLayout::kListRect.left + item.left + 20,
                                    BaseSelectLayout::kListRect.top + item.CenterPoint().y));
    }

    // The units of the type aboard the transports.
    int Aboard(const CCorps* type) const {
        int units = 0;
        for (const CShip* transport : transports)
            if (const int slot = transport->m_pCargo->FindCorps(type); slot >= 0)
                units += transport->m_pCargo->GetAmount(slot, CCarryList::kBoth);
        return units;
    }

    CBase* takao = nullptr;
    CBase* aparri = nullptr;
    std::vector<CShip*> transports;
    std::vector<int> loadingRows; // in the loading dialog
    CCorps* infantry = nullptr;
    int infantryRow = -1;
    int loadedTroops = 0;
    int loadedAmmo = 0;
};

TEST_F(LandingVoyageInGameTest, TroopsLoadedAtTakaoSailNextTurnLandAtAparriAndTakeIt) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    RecordNoticesAndSkipAnimations();
    const ScopedCheckFlag noReveal(NOEFFECT);
    ASSERT_TRUE(FindTransportsAtTakao(kVoyageTransports)) << "Takao has transports and infantry, Aparri is Allied";
    // Takao has gathered an army for the landing.
    takao->m_CorpsList.AddCount(infantryRow, CCorpsList::kNotMoved, kVoyageReinforcement);
    ClearRunStepStandIns();

    // Turn 1: the troops and ammunition go aboard; the transports have moved.
    const int garrisonBefore = takao->m_CorpsList.GetCount(infantryRow, CCorpsList::kNotMoved);
    LoadAtTakao();
    ASSERT_GT(loadedTroops, 0);
    ASSERT_GT(loadedAmmo, 0);
    EXPECT_EQ(Aboard(infantry), loadedTroops);
    EXPECT_EQ(takao->m_CorpsList.GetCount(takao->m_CorpsList.FindType(infantry), CCorpsList::kNotMoved),
              garrisonBefore - loadedTroops);
    for (const CShip* transport : transports)
        EXPECT_EQ(transport->m_nState, kShipStateMoved);

    // A fleet formed now would leave without them: the selection refuses the moved transports.
    driver.reset();
    std::vector<int> refusalsThisTurn;
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        for (const CShip* transport : transports) {
            const int row = TransportRow(dlg, transport);
            ASSERT_GE(row, 0) << "the transport lies at Takao";
            refusalsThisTurn.push_back(dlg.GetSelection().GetRefusal(row));
        }
        InjectClick(dlg, ForceShipSelectLayout::kCancelButton.CenterPoint());
    });
    OrderDeparture();
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(refusalsThisTurn, std::vector<int>(transports.size(), kShipMovedRefusal));
    driver.emplace(app.H());

    // Turn 2.
    const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
    ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    for (const CShip* transport : transports)
        ASSERT_EQ(transport->m_nState, kShipStateNotMoved) << "a new turn";
    ASSERT_EQ(Aboard(infantry), loadedTroops) << "the troops stayed aboard";

    // The fleet: the transports, the first free name, an operation voyage plotted off Aparri.
    driver.reset();
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        for (const CShip* transport : transports) {
            const int row = TransportRow(dlg, transport);
            ASSERT_GE(row, 0);
            ASSERT_EQ(dlg.GetSelection().GetRefusal(row), 0);
            dlg.GetList().SetTopIndex(row); // the row in view
            Click(&dlg.GetList(), ListRowCentre(dlg.GetList(), row));
        }
        InjectClick(dlg, ForceShipSelectLayout::kOkButton.CenterPoint());
    });
    Step<CForceNameDlg>([&](CForceNameDlg& dlg) { InjectClick(dlg.GetList(), ListRowCentre(dlg.GetList(), 0)); });
    Step<CMoveModeDlg>([&](CMoveModeDlg& dlg) {
        ASSERT_TRUE(dlg.IsButtonEnabled(MoveModeLayout::kButtonOperation));
        InjectClick(dlg, MoveModeLayout::ButtonRect(MoveModeLayout::kButtonOperation).CenterPoint());
    });
    const int fleetsBefore = Doc().m_TFArray.GetSize();
    OrderDeparture();
    CForceOrganize* organize = app.Frame()->ForceOrganize().GetForceOrganize();
    ASSERT_NE(organize, nullptr) << "plotting the voyage";
    // South past Taiwan's tip into the Bashi channel, then clear of the islands to a cell north of
    // Aparri's anchorage; each point confirmed on the panel, the last one starts the voyage.
    const CPoint bashiChannel(268, 252);
    const CPoint offAparri = aparri->GetOffshorePoint() + CSize(0, -1);
    for (const auto& [point, button] :
         {std::pair{bashiChannel, PanelButton::CourseChange}, std::pair{offAparri, PanelButton::StartMove}}) {
        CMainMapView* map = Map();
        ASSERT_NE(map, nullptr);
        Click(map, point);
        CPointPanelWnd* panel = Panel();
        ASSERT_NE(panel, nullptr) << "the leg to " << point.x << "," << point.y << " is clear and in range";
        ASSERT_EQ(panel->GetSelectedObject(), organize);
        const PanelButtonState& state = panel->GetButtons()[static_cast<size_t>(button)];
        ASSERT_EQ(state.refusal, 0);
        Click(panel, state.rect.CenterPoint());
    }
    ASSERT_EQ(Doc().m_TFArray.GetSize(), fleetsBefore + 1);
    CTF* fleet = Doc().m_TFArray.GetAtOrNull(fleetsBefore);
    ASSERT_NE(fleet, nullptr);
    for (const CShip* transport : transports)
        EXPECT_EQ(transport->m_pLocation, fleet);
    ASSERT_TRUE(RunUntilPlayerWaits());
    ASSERT_EQ(fleet->GetPortBase(), nullptr) << "at sea";
    ASSERT_EQ(fleet->GetPosition(), offAparri) << "it sailed the plotted leg";

    // The weather off Aparri allows a landing. The base is held by a few militia whose neighbours
    // are under attack, so they have nowhere to retreat to and hold to the last.
    Doc().m_Weather.m_anCode[CWeather::GetZone(fleet->GetPosition())] = kWeatherFine;
    Doc().m_Weather.m_anCode[CWeather::GetZone(aparri->GetPosition())] = kWeatherFine;
    CCorpsList& held = aparri->m_CorpsList;
    CCorps* militia = held.GetCorps(0);
    ASSERT_NE(militia, nullptr) << "Aparri has a garrison";
    held.Clear();
    held.AddCount(held.FindOrAdd(militia), CCorpsList::kNotMoved, kAparriMilitia);
    for (CBase* neighbour : aparri->m_pNeighbour)
        if (neighbour && neighbour->GetSide() == kSideAllied) neighbour->EnsureBattleAttacker();
    ASSERT_EQ(aparri->ChooseRetreatBase(nullptr), nullptr) << "nowhere to retreat to";

    // 上陸戦: Aparri from the picker, everything aboard ashore, the battle fought.
    const int entriesBefore = Doc().m_HistoryArray.GetSize();
    app.H().AddStep([&] { PickAparri(); });
    Step<CLandingOrganizeDlg>([&](CLandingOrganizeDlg& dlg) {
        InjectClick(dlg, LandingOrganizeLayout::kTakeAllButton.CenterPoint());
        InjectClick(dlg, LandingOrganizeLayout::kOkButton.CenterPoint());
    });
    CCommandPopupWnd* commands = OpenPopup(fleet->GetDisplayPosition(), fleet, PanelButton::Land);
    ASSERT_NE(commands, nullptr);
    Click(commands, VoyagePopupRow(kVoyageLandingRow));
    CLandBattleView* view = WaitForBattleScreen();
    ASSERT_TRUE(OnScreen(view)) << "the land battle screen";
    EXPECT_EQ(view->Rules().m_pSource, fleet);
    EXPECT_EQ(view->Rules().m_pTarget, aparri);
    EXPECT_EQ(view->Rules().m_Attacker.GetTotal(CCorpsList::kBoth), loadedTroops);
    EXPECT_EQ(Aboard(infantry), 0) << "the troops went ashore";
    Fight(view);

    EXPECT_FALSE(OnScreen(view)) << "the battle ended and handed back";
    EXPECT_GE(popup.round, 1) << "rounds were fought";
    EXPECT_EQ(aparri->GetSide(), kSideJapan) << "the base was taken";
    EXPECT_EQ(aparri->GetBattleAttacker(), nullptr);
    EXPECT_GT(aparri->m_CorpsList.GetCount(aparri->m_CorpsList.FindType(infantry), CCorpsList::kBoth), 0)
        << "the landed troops hold it";
    ASSERT_GT(Doc().m_HistoryArray.GetSize(), entriesBefore);
    const CHistory* entry = Doc().m_HistoryArray.GetAtOrNull(entriesBefore);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kLandAttack);
    EXPECT_EQ(entry->m_pSubject, aparri);
    ASSERT_NE(entry->m_pLandBattle, nullptr);
    EXPECT_EQ(entry->m_pLandBattle->m_nOutcome, CLandBattleInfo::kOutcomeTaken);
    EXPECT_EQ(app.Frame()->GetActiveView(), app.Frame()->m_pMainMapView) << "back on the map";
    EXPECT_FALSE(app.Frame()->IsBusy());
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "no stand-in ran";
    for (const std::string& text : notices->Texts())
        EXPECT_EQ(text.find("未実装"), std::string::npos) << text;
}

} // namespace
