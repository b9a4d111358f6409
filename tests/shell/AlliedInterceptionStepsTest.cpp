// A Japanese raid over an Allied base or fleet: the frame asks the interception check of each
// defender in turn and the computer player, installed as the program does, sends the Allied
// interceptors up at once, engaged in the open raid result and attached to the raid. A base with an
// airfield under 60 sends none, and on the morning of the first attack the Allies are caught
// unready; the check is attached all the same.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "app/AlliedPlayerInstall.h"
#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/ResponseLevel.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/History.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "tests/shell/AppStart.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// The kind passed to AddType also settles the takeoff class there: kind 0, the carrier fighter,
// gets class 0, and kind 1 gets class 1. The land fighters and the Japanese bomber are both made
// with kind 1.
constexpr int kInterceptLandFighterKind = 1;
constexpr int kInterceptCarrierFighterKind = 0;
constexpr int kInterceptCarrierType = 1; // 空母
constexpr int kInterceptRaidSize = 30;

// Each test starts the whole program, puts an Allied defender with fighters into the document,
// opens a raid on it with RaidOn and calls OrganizeInterception once for that raid. The results
// are then read from the raid's interceptors, the air list the fighters came from and the open
// history entry. The defender has to be in the document before RaidOn, because the defenders are
// collected there.
class AlliedInterceptionStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        // Level 10, set once the program has read its settings: no limit to the interceptors.
        m_fullLevel.emplace(CFINTERSEPTRATE100);
        frame = app.Frame();
        InstallAlliedComputerPlayer(*frame);
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // Scenario 1 on turn 5 lies outside the first morning, which the cases below place on turn
        // 2, so a test that leaves the header alone gets an ordinary turn.
        doc->m_SinarioHeader.m_nSinarioNumber = 1;
        doc->m_SinarioHeader.m_nTurn = 5;
        doc->m_SinarioHeader.m_bSkipAlliedInterception = 0;
        doc->m_SinarioHeader.m_nReturnBaseRule = 0;
        japaneseBase = AddBase("ﾗﾊﾞｳﾙ", kSideJapan, CPoint(300, 300), 100);
        bomber = AddType(kInterceptLandFighterKind, kAirRoleBomber);
    }
    void TearDown() override {
        // The frame's pointer is emptied as the raid is deleted, so the program does not shut down
        // holding a dead raid. A test that opened no raid deletes null, which does nothing.
        delete std::exchange(frame->AirMission().m_pRaid, nullptr);
        // Dropped by hand while the program still runs; left to the member's destructor it would
        // go only after app.Exit().
        m_fullLevel.reset();
        // The frame lets go of the player before the player is uninstalled.
        frame->m_pAlliedPlayer = nullptr;
        UninstallAlliedComputerPlayer();
        app.Exit();
    }

    CBase* AddBase(const char* name, int side, CPoint at, int airfield) {
        auto* base = new CBase;
        base->m_strName = name;
        base->m_nSide = side;
        base->m_ptPosition = at;
        base->m_nAirfield = airfield;
        doc->m_BaseArray.Add(base);
        return base;
    }
    CAir* AddType(int kind, int role) {
        auto* type = new CAir;
        type->m_strName = "F4F";
        type->m_strShortName = "F4F";
        type->m_nNationality = kAirNationUsa;
        type->m_nKind = kind;
        type->m_nRole = role;
        // Kind 0 gives class 0 and any other kind gives 1, so a type's kind and takeoff class
        // cannot disagree in these tests.
        type->m_nTakeoffClass = kind == kInterceptCarrierFighterKind ? 0 : 1;
        type->m_nDevelopmentOrder = 20;
        type->m_nDevelopment = 2;
        doc->m_AirArray.Add(type);
        return type;
    }
    // A Japanese day raid of thirty on the target, over it now, with its history entry open.
    CAirForce& RaidOn(CBasePoint* target, int mission = kAirMissionDayBombing) {
        auto* raid = new CAirForce;
        raid->m_nSide = kSideJapan;
        raid->m_nMission = mission;
        raid->m_pSource = japaneseBase;
        raid->m_pTarget = target;
        // The thirty go in as not moved, the same column that Flying counts for the interceptors.
        raid->m_Group.AddCount(raid->m_Group.FindOrAddLoadoutSlot(bomber, 2), CAirList::kNotMoved, kInterceptRaidSize);
        // The raid before is deleted here, so a reference kept from an earlier RaidOn is dead. The
        // looping tests take a new one on each pass.
        delete std::exchange(frame->AirMission().m_pRaid, raid);
        // The entry stays open while the interception is organised, since the engaged interceptors
        // are counted in it. The loops close it before the next pass opens another.
        entry = doc->m_HistoryArray.AddEntry(CHistory::kRaidOnBase, target);
        doc->CollectDefenders(*raid);
        return *raid;
    }
    static int Flying(const CAirForce& group) { return group.m_Group.GetTotal(CAirList::kNotMoved); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* japaneseBase = nullptr;
    CAir* bomber = nullptr;
    CHistory* entry = nullptr;
    // Optional, because the level can be set only after app.Start(), later than the fixture's
    // members are built.
    std::optional<ScopedCheckFlag> m_fullLevel;
};

TEST_F(AlliedInterceptionStepsTest, AnAlliedBaseSendsItsFightersUpUnlessItsAirfieldOrTheSurpriseKeepsThemDown) {
    // Airfields 60 and 59 stand on either side of the limit. The skip flag keeps the fighters down
    // only in scenario 1 on turn 2: with the flag at 1, turn 3 or scenario 2 still sends up all
    // twenty, and so does turn 2 with the flag at 0.
    const struct {
        const char* what;
        int airfield;
        int turn;
        int skip;
        int risen; // interceptors flying
        int scenario = 1;
    } cases[] = {
        {"airfield 60: all twenty rise", 60, 5, 0, 20},
        {"airfield 59: none", 59, 5, 0, 0},
        {"the first morning, caught unready", 100, 2, 1, 0},
        {"the first morning, ready all the same", 100, 2, 0, 20},
        {"the skip flag left over from the first morning", 100, 3, 1, 20},
        {"the same turn of another scenario", 100, 2, 1, 20, 2},
    };
    // Raised before use, so the six bases stand at x 140, 180 and so on to 340, all at y 100.
    int x = 100;
    for (const auto& c : cases) {
        doc->m_SinarioHeader.m_nSinarioNumber = c.scenario;
        doc->m_SinarioHeader.m_nTurn = c.turn;
        doc->m_SinarioHeader.m_bSkipAlliedInterception = c.skip;
        // Each case's base far from the others': it defends alone.
        x += 40;
        CBase* port = AddBase("ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", kSideAllied, CPoint(x, 100), c.airfield);
        CAir* fighter = AddType(kInterceptLandFighterKind, kAirRoleFighter);
        port->m_AirList.AddCount(port->m_AirList.FindOrAddSlot(fighter), CAirList::kNotMoved, 20);
        CAirForce& raid = RaidOn(port);

        const int result = frame->AirMission().OrganizeInterception();

        EXPECT_EQ(result, c.risen > 0 ? 1 : 0) << c.what;
        ASSERT_NE(raid.m_pResponseLevel, nullptr) << c.what << ": the check is attached";
        EXPECT_EQ(raid.m_pResponseLevel->m_nLevel, CResponseLevel::kMaxLevel) << c.what;
        if (c.risen == 0) {
            EXPECT_EQ(raid.m_pInterceptors, nullptr) << c.what;
            // Slot 0 holds the base's only type, so twenty here means that none left and none was
            // marked as moved.
            EXPECT_EQ(port->m_AirList.GetCount(0, CAirList::kNotMoved), 20) << c.what;
        } else {
            ASSERT_NE(raid.m_pInterceptors, nullptr) << c.what;
            EXPECT_EQ(raid.m_pInterceptors->m_nSide, kSideAllied) << c.what;
            EXPECT_EQ(raid.m_pInterceptors->m_nMission, kAirMissionInterceptDay) << c.what;
            EXPECT_EQ(raid.m_pInterceptors->m_pSource, port) << c.what;
            EXPECT_EQ(Flying(*raid.m_pInterceptors), c.risen) << c.what;
            // The fighters are moved, not copied: twenty in the raid's interceptors leave none
            // unmoved at the base.
            EXPECT_EQ(port->m_AirList.GetTotal(CAirList::kNotMoved), 0) << c.what << ": they left the base";
            ASSERT_NE(entry->m_pAirBombing, nullptr);
            EXPECT_EQ(entry->m_pAirBombing->m_nAlliedEngaged, c.risen) << c.what;
        }
        doc->m_HistoryArray.CloseEntry();
    }
}

TEST_F(AlliedInterceptionStepsTest, TheBasesFightersRiseOnTheInterceptionThatAnswersTheRaidsMission) {
    // Six raid missions lead to four interceptions, as the last three rows share one answer.
    const struct {
        int raid;
        int interception;
    } cases[] = {
        {kAirMissionHighAltitudeBombing, kAirMissionInterceptHigh},
        {kAirMissionStrategicNight, kAirMissionInterceptNight},
        {kAirMissionStrategicDay, kAirMissionInterceptDay},
        {kAirMissionCounterAttack, kAirMissionInterceptOther},
        {kAirMissionAirborne, kAirMissionInterceptOther}, // not as a day raid
        {kAirMissionReconnaissance, kAirMissionInterceptOther},
    };
    doc->m_SinarioHeader.m_nTurn = 5;
    int x = 100;
    for (const auto& c : cases) {
        x += 40;
        CBase* port = AddBase("ﾀﾞｰｳｨﾝ", kSideAllied, CPoint(x, 100), 100);
        CAir* fighter = AddType(kInterceptLandFighterKind, kAirRoleFighter);
        // Set for every row, so the night raid also meets a fighter marked for night flight.
        fighter->m_bNightFlight = 1;
        port->m_AirList.AddCount(port->m_AirList.FindOrAddSlot(fighter), CAirList::kNotMoved, 6);
        CAirForce& raid = RaidOn(port, c.raid);

        ASSERT_EQ(frame->AirMission().OrganizeInterception(), 1) << c.raid;
        ASSERT_NE(raid.m_pInterceptors, nullptr) << c.raid;
        EXPECT_EQ(raid.m_pInterceptors->m_nMission, c.interception) << c.raid;
        doc->m_HistoryArray.CloseEntry();
    }
}

TEST_F(AlliedInterceptionStepsTest, AnAlliedCarrierFleetSendsItsCarrierFightersUp) {
    auto* fleet = new CTF;
    fleet->m_strName = "第十七任務部隊";
    fleet->m_nSide = kSideAllied;
    fleet->SetPosition(CPoint(310, 305));
    doc->AddFleet(fleet);
    auto* carrierClass = new CClass;
    carrierClass->m_nType = kInterceptCarrierType;
    carrierClass->m_nUpperSteps = 4;
    carrierClass->m_nMaxAircraft = 60;
    carrierClass->m_nMaxAircraftTypes = 4;
    doc->m_ClassArray.Add(carrierClass);
    auto* carrier = new CShip;
    // The ship belongs to the fleet through its location, and the raid is aimed at the fleet, not
    // at the ship.
    carrier->m_pLocation = fleet;
    carrier->m_pClass = carrierClass;
    carrier->m_nState = kShipStateNotMoved;
    carrier->m_nNameId = -1;
    carrier->m_nUpperSteps = 4;
    carrier->m_nFuel = 1000;
    carrier->m_nAllegiance = kSideAllied;
    doc->m_ShipArray.Add(carrier);
    CAir* wildcat = AddType(kInterceptCarrierFighterKind, kAirRoleFighter);
    // The carrier owns its air list, which has to be created before aircraft can be added. The
    // eighteen fighters keep within the class's limit of sixty.
    carrier->m_pAirList = std::make_unique<CAirList>(CAirList::kMaxSlots);
    carrier->m_pAirList->AddCount(carrier->m_pAirList->FindOrAddSlot(wildcat), CAirList::kNotMoved, 18);
    CAirForce& raid = RaidOn(fleet);

    ASSERT_EQ(frame->AirMission().OrganizeInterception(), 1);

    ASSERT_NE(raid.m_pInterceptors, nullptr);
    EXPECT_EQ(raid.m_pInterceptors->m_nSide, kSideAllied);
    EXPECT_EQ(raid.m_pInterceptors->m_pSource, fleet);
    EXPECT_EQ(raid.m_pInterceptors->m_nMission, kAirMissionInterceptDay);
    EXPECT_EQ(Flying(*raid.m_pInterceptors), 18);
    // The source of the interceptors is the fleet, yet the aircraft come out of the carrier's own
    // list.
    EXPECT_EQ(carrier->m_pAirList->GetTotal(CAirList::kNotMoved), 0);
}

} // namespace
