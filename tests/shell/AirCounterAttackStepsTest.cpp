// The frame's air counter-attack at a meeting of fleets, with a scripted mission dialog: a
// Japanese fleet met by an Allied one opens the dialog with the counter-attack and its level; OK
// opens the sea battle's history entry with both fleets' ships and launches; Cancel changes
// nothing; an Allied fleet without carrier bombers does not strike back. AirStrikeContinue takes the
// interrupted move up again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeForce.h"
#include "air/ResponseLevel.h"
#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapView.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/History.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/View.h"
#include "shell/AirMissionFlow.h"
#include "shell/CounterAttackFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SeedWhere.h"
#include "tests/support/StandInRuns.h"
#include "tests/support/TraceCapture.h"

namespace air_counter_attack_test {

// The main map as the frame talks to it; it says whether a move was there to take up again.
class CCounterAttackMap : public CView, public CMapScreenCalls {
    DECLARE_DYNCREATE(CCounterAttackMap)
public:
    BOOL m_bMoveHeld = FALSE;
    void OnDraw(CDC*) override {}
    BOOL AfterAirStrikeContinue() override {
        Note("AfterAirStrikeContinue");
        return m_bMoveHeld;
    }
};
IMPLEMENT_DYNCREATE(CCounterAttackMap, CView)

} // namespace air_counter_attack_test

namespace {

using air_counter_attack_test::CCounterAttackMap;

constexpr int kCounterAttackCarrierType = 1;    // 空母
constexpr int kCounterAttackBattleshipType = 4; // 戦艦
constexpr int kCounterAttackDestroyerType = 16; // 駆逐艦
constexpr int kCounterAttackTransportType = 25; // 輸送船
constexpr int kCounterAttackTraceChannel = 5;

// The strike the scripted dialog hands over: the carrier's first four fighters. It remembers
// whether it still pointed at the level when it went.
class CounterStrikeOrganiser : public CAirOrganizeForce {
public:
    CounterStrikeOrganiser(int& deleted, bool& heldLevelWhenDeleted)
        : m_deleted(deleted), m_heldLevel(heldLevelWhenDeleted) {}
    ~CounterStrikeOrganiser() override {
        ++m_deleted;
        m_heldLevel = m_pCounterLevel != nullptr;
    }

private:
    int& m_deleted;
    bool& m_heldLevel;
};

// What the scripted dialog was opened with.
struct CounterDialogCall {
    CTF* fleet;
    int mission;
    CAirForce* raid;
    bool hasLevel;
    CResponseLevel level; // a copy, taken while the dialog is open
    CAirOrganize* heldByFrame;
};
std::vector<CounterDialogCall> g_counterDialogCalls;
bool g_counterDialogOk = false;
int g_counterOrganisersDeleted = 0;
bool g_counterOrganiserHeldLevel = false;
CTamrelDoc* g_counterDoc = nullptr;

std::unique_ptr<CAirOrganize> ScriptedCounterDialog(CWnd* parent, CTF* fleet, int mission, CAirForce* raid,
                                                    CResponseLevel* level) {
    auto* frame = dynamic_cast<CMainFrame*>(parent);
    g_counterDialogCalls.push_back({fleet, mission, raid, level != nullptr, level ? *level : CResponseLevel(),
                                    frame ? frame->AirMission().m_pAirOrganize : nullptr});
    if (!g_counterDialogOk) return nullptr;
    auto organiser = std::make_unique<CounterStrikeOrganiser>(g_counterOrganisersDeleted, g_counterOrganiserHeldLevel);
    organiser->m_nMission = mission;
    organiser->m_pCounterLevel = level;
    organiser->SetFleet(fleet, g_counterDoc->m_ShipArray);
    organiser->SetAssigned(0, 0, 4);
    return organiser;
}

class AirCounterAttackStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousMap = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CCounterAttackMap));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        g_counterDoc = doc;
        m_previousDialog = CMainFrame::s_parts.fleetResponseDlg;
        CMainFrame::s_parts.fleetResponseDlg = ScriptedCounterDialog;
        g_counterDialogCalls.clear();
        g_counterDialogOk = false;
        g_counterOrganisersDeleted = 0;
        g_counterOrganiserHeldLevel = false;
        ClearRunStepStandIns();
        doc->m_SinarioHeader.m_nPhase = TurnPhase::RouteNavigation;
        doc->m_SinarioHeader.m_bShowEnemyNames = 1;
        // No ship radar on either side: the level is the roll's.
        for (int item : {1, 3, 5})
            doc->m_Technology.m_Research[0][item].m_nRemaining = 1;
        // The Japanese fleet off Truk, the Allied one off Kwajalein, far apart.
        truk = AddBase("ﾄﾗｯｸ", CPoint(300, 300));
        kwajalein = AddBase("ｸｪｾﾞﾘﾝ", CPoint(400, 260));
        japanese = AddFleet("第一航空艦隊", kSideJapan, CPoint(302, 300));
        allied = AddFleet("第十六任務部隊", kSideAllied, CPoint(402, 262));
        zero = new CAir;
        zero->m_nTakeoffClass = 0; // 艦載機
        doc->m_AirArray.Add(zero);
        // The Japanese fleet: a carrier with 12 ready fighters (3 more flew already), two
        // destroyers. The Allied one: a battleship and a transport.
        CShip* carrier = AddShip(japanese, kCounterAttackCarrierType);
        carrier->m_pAirList = std::make_unique<CAirList>(CAirList::kMaxSlots);
        carrier->m_pAirList->AddCount(carrier->m_pAirList->FindOrAddSlot(zero), CAirList::kNotMoved, 12);
        carrier->m_pAirList->AddCount(0, CAirList::kMoved, 3);
        AddShip(japanese, kCounterAttackDestroyerType);
        AddShip(japanese, kCounterAttackDestroyerType);
        AddShip(allied, kCounterAttackBattleshipType);
        AddShip(allied, kCounterAttackTransportType);
        ASSERT_TRUE(frame->SwitchToMainMap());
        map = dynamic_cast<CCounterAttackMap*>(frame->m_pMainMapView);
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        CMainFrame::s_parts.fleetResponseDlg = m_previousDialog;
        g_counterDoc = nullptr;
        app.Exit();
        RegisterScreenView(ScreenKind::MainMap, m_previousMap);
        ClearRunStepStandIns();
    }

    CBase* AddBase(const char* name, CPoint at) {
        auto* base = new CBase;
        base->m_strName = name;
        base->SetPosition(at);
        doc->m_BaseArray.Add(base);
        return base;
    }
    CTF* AddFleet(const char* name, int side, CPoint at) {
        auto* fleet = new CTF;
        fleet->m_strName = name;
        fleet->m_nSide = side;
        fleet->SetPosition(at);
        doc->AddFleet(fleet);
        return fleet;
    }
    CShip* AddShip(CTF* fleet, int type) {
        auto* shipClass = new CClass;
        shipClass->m_nType = type;
        shipClass->m_nUpperSteps = 4;
        shipClass->m_nMaxAircraft = 60;
        shipClass->m_nMaxAircraftTypes = 4;
        doc->m_ClassArray.Add(shipClass);
        auto* ship = new CShip;
        ship->m_pLocation = fleet;
        ship->m_pClass = shipClass;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nNameId = -1;
        ship->m_nUpperSteps = 4;
        ship->m_nFuel = 100;
        ship->m_nAllegiance = fleet->GetSide();
        doc->m_ShipArray.Add(ship);
        return ship;
    }
    // The next counter-attack check rolls this base level.
    static void RollLevel(int level) {
        SeedWhere([level] { return RandomBelow(100) / 10 + 1 == level; });
    }
    std::vector<std::string> CheckTraces(const TraceCapture& traces) const {
        return traces.Lines(kCounterAttackTraceChannel);
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CCounterAttackMap* map = nullptr;
    CBase* truk = nullptr;
    CBase* kwajalein = nullptr;
    CTF* japanese = nullptr;
    CTF* allied = nullptr;
    CAir* zero = nullptr;

private:
    const CRuntimeClass* m_previousMap = nullptr;
    FleetResponseDialogRunner m_previousDialog = nullptr;
};

TEST_F(AirCounterAttackStepsTest, AJapaneseFleetsOkOpensTheSeaBattleEntryWithBothFleetsAndLaunches) {
    g_counterDialogOk = true;
    const int entriesBefore = doc->m_HistoryArray.GetSize();
    RollLevel(5);

    const int result = frame->CounterAttack().LaunchAirCounterAttack(japanese, allied);

    // The dialog: the fleet's counter-attack, level 5 (30 %) of the 12 ready aircraft aboard: 4.
    ASSERT_EQ(g_counterDialogCalls.size(), 1u);
    const CounterDialogCall& call = g_counterDialogCalls[0];
    EXPECT_EQ(call.fleet, japanese);
    EXPECT_EQ(call.mission, kAirMissionCounterAttack);
    EXPECT_EQ(call.raid, nullptr);
    ASSERT_TRUE(call.hasLevel);
    EXPECT_EQ(call.level.m_nKind, CResponseLevel::kKindCounterAttack);
    EXPECT_EQ(call.level.m_nLevel, 5);
    EXPECT_EQ(call.level.m_nBaseCount, 12);
    EXPECT_EQ(call.level.m_nMaximum, 4);
    EXPECT_EQ(call.heldByFrame, nullptr);

    // The history: a sea battle by Kwajalein, the base nearest the Allied fleet, open for the
    // strike, with each side's ships.
    ASSERT_EQ(doc->m_HistoryArray.GetSize(), entriesBefore + 1);
    CHistory* entry = doc->m_HistoryArray.GetAtOrNull(entriesBefore);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kSeaBattle);
    EXPECT_EQ(entry->m_pSubject, kwajalein);
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), entry);
    ASSERT_NE(entry->m_pAirBombing, nullptr);
    // Battleships, carriers, cruisers, small ships, submarines, tenders, large transports,
    // transports, tankers, others.
    const std::vector<int> japaneseCounts(std::begin(entry->m_pAirBombing->m_nShipCounts[kSideJapan]),
                                          std::end(entry->m_pAirBombing->m_nShipCounts[kSideJapan]));
    const std::vector<int> alliedCounts(std::begin(entry->m_pAirBombing->m_nShipCounts[kSideAllied]),
                                        std::end(entry->m_pAirBombing->m_nShipCounts[kSideAllied]));
    EXPECT_EQ(japaneseCounts, (std::vector<int>{0, 1, 0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(alliedCounts, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 1, 0, 0}));

    // The launch took the organiser: the frame holds none, and it no longer pointed at the
    // level that went with the check.
    EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr);
    EXPECT_EQ(g_counterOrganisersDeleted, 1);
    EXPECT_FALSE(g_counterOrganiserHeldLevel);
    EXPECT_EQ(result, frame->AirMission().m_pRaid ? 1 : 0) << "launched exactly when a strike group flies";
}

TEST_F(AirCounterAttackStepsTest, CancelAnAlliedStrikerOrNoDialogLeaveTheGameAsItWas) {
    const struct {
        const char* what;
        bool alliedStrikes;
        bool dialogInstalled;
        int dialogs;
    } cases[] = {
        {"the player's Cancel", false, true, 1},
        {"an Allied fleet with no carrier bomber does not strike back", true, true, 0},
        {"no dialog installed", false, false, 0},
    };
    for (const auto& c : cases) {
        g_counterDialogCalls.clear();
        ClearRunStepStandIns();
        CMainFrame::s_parts.fleetResponseDlg = c.dialogInstalled ? ScriptedCounterDialog : nullptr;
        const int entriesBefore = doc->m_HistoryArray.GetSize();
        const ScopedCheckFlag traced(CFDOGFIGHT);
        TraceCapture traces(TraceCapture::Keep::TextLines);
        RollLevel(7);

        const int result = c.alliedStrikes ? frame->CounterAttack().LaunchAirCounterAttack(allied, japanese)
                                           : frame->CounterAttack().LaunchAirCounterAttack(japanese, allied);

        EXPECT_EQ(result, 0) << c.what;
        EXPECT_EQ(static_cast<int>(g_counterDialogCalls.size()), c.dialogs) << c.what;
        EXPECT_EQ(doc->m_HistoryArray.GetSize(), entriesBefore) << c.what;
        EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr) << c.what;
        EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr) << c.what;
        EXPECT_EQ(frame->AirMission().m_pRaid, nullptr) << c.what;
        // The level is checked for either side all the same.
        const std::vector<std::string> lines = CheckTraces(traces);
        ASSERT_FALSE(lines.empty()) << c.what;
        const std::string striker = c.alliedStrikes ? "第十六任務部隊" : "第一航空艦隊";
        EXPECT_EQ(lines.front(), "☆" + striker + "反撃度チェック") << c.what;
    }
}

TEST_F(AirCounterAttackStepsTest, TheMapsMeetingReachesTheFrameThroughWhatTheProgramInstalls) {
    ASSERT_NE(CMainMapView::s_pfnEncounterAirStrike, nullptr);
    EXPECT_FALSE(CMainMapView::s_pfnEncounterAirStrike(allied, japanese)) << "no carrier bomber aboard";
    EXPECT_TRUE(g_counterDialogCalls.empty()) << "the computer plans the Allied strike";
    EXPECT_FALSE(CMainMapView::s_pfnEncounterAirStrike(japanese, allied)) << "the player cancels";
    ASSERT_EQ(g_counterDialogCalls.size(), 1u);
    EXPECT_EQ(g_counterDialogCalls[0].fleet, japanese);
}

TEST_F(AirCounterAttackStepsTest, Step69TakesTheMoveUpAgainOrEndsItWhenNoneIsHeld) {
    const struct {
        const char* what;
        BOOL moveHeld;
        bool moveOver;
    } cases[] = {
        {"the map goes on with the move; it posts the end itself", TRUE, false},
        {"no move held: it is over at once", FALSE, true},
    };
    // A phase with nothing to follow a move's end: only the end itself is seen.
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Materials;
    for (const auto& c : cases) {
        map->m_mapCalls.clear();
        map->m_bMoveHeld = c.moveHeld;
        OperationStateOf(*frame).SetPendingOrder(3);
        ClearRunStepStandIns();
        PostStep(*frame, TurnStep::AirStrikeContinue);
        app.H().PumpUntilIdle();
        ASSERT_FALSE(map->m_mapCalls.empty()) << c.what;
        EXPECT_EQ(map->m_mapCalls.front(), "AfterAirStrikeContinue") << c.what;
        const bool ended =
            std::find(map->m_mapCalls.begin(), map->m_mapCalls.end(), "AnimateForceMove") != map->m_mapCalls.end();
        EXPECT_EQ(ended, c.moveOver) << c.what;
        EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), c.moveOver ? -1 : 3) << c.what;
        EXPECT_TRUE(GetRunStepStandIns().empty()) << c.what << ": no stand-in";
    }
}

} // namespace
