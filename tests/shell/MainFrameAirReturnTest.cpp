// The main frame's return and landing of air groups on the whole program started headless: the
// carrier landing dialog for a Japanese fleet, the interceptors held by the raid, the breakdown
// and crew-skill notices, and a patrol flight's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "core/CheckFlags.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "tests/shell/AppStart.h"
#include "tests/support/MarkerBlinkRecorder.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace main_frame_air_return_test {

// The carrier landing dialogs the frame opened: the fleet and the group of each.
struct CarrierLandingCall {
    CTF* fleet;
    CAirForce* group;
    size_t noticesBefore;
};
std::vector<CarrierLandingCall> g_carrierLandings;
const NoticeRecorder* g_landingNotices = nullptr;

void RecordCarrierLanding(CWnd*, CTF* fleet, CAirForce* group) {
    g_carrierLandings.push_back({fleet, group, g_landingNotices ? g_landingNotices->Count() : 0});
}

class MainFrameAirReturnTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        m_previousRunner = CMainFrame::s_parts.carrierLandingDlg;
        CMainFrame::s_parts.carrierLandingDlg = &RecordCarrierLanding;
        g_carrierLandings.clear();
        fighter.m_strName = "零戦";
        fighter.m_nTakeoffClass = 1;
        fighter.m_nNationality = kAirNationNavy;
        fighter.m_nRole = kAirRoleFighter;
        auto made = std::make_unique<CBase>();
        made->m_strName = "ﾗﾊﾞｳﾙ";
        made->m_nSide = kSideJapan;
        made->m_nAirfield = 60;
        base = made.get();
        doc->m_BaseArray.Add(made.release());
    }
    void TearDown() override {
        CMainFrame::s_parts.carrierLandingDlg = m_previousRunner;
        g_landingNotices = nullptr;
        delete frame->AirMission().m_pRaid;
        frame->AirMission().m_pRaid = nullptr;
        app.Exit();
    }
    std::unique_ptr<CAirForce> MakeGroup(CBasePoint* source, int mission, int n) {
        auto group = std::make_unique<CAirForce>();
        group->m_pSource = source;
        group->m_nSide = kSideJapan;
        group->m_nMission = mission;
        group->m_Group.AddCount(group->m_Group.FindOrAddLoadoutSlot(&fighter, 0), CAirList::kNotMoved, n);
        return group;
    }

    CAir fighter; // outlives the game's lists
    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* base = nullptr; // the document's

private:
    CarrierLandingDialogRunner m_previousRunner = nullptr;
};

TEST_F(MainFrameAirReturnTest, AStrikeHomeToAJapaneseFleetLandsThroughTheCarrierDialogAfterTheCrewSkillNotice) {
    auto madeFleet = std::make_unique<CTF>();
    madeFleet->m_nSide = kSideJapan;
    CTF* fleet = madeFleet.get();
    doc->m_TFArray.Add(madeFleet.release());
    auto ship = std::make_unique<CShip>();
    ship->m_pLocation = fleet;
    doc->m_ShipArray.Add(ship.release());
    auto group = MakeGroup(fleet, kAirMissionDayBombing, 30);
    for (int i = 0; i < 20; ++i)
        group->m_Group.ShootDown(0);
    doc->m_SinarioHeader.m_anAircrewSkill[kAirNationNavy * 2 + kAirRoleFighter] = 60;
    NoticeRecorder notices;
    g_landingNotices = &notices;
    frame->AirMission().ReturnAirForce(group.get());
    EXPECT_EQ(doc->m_SinarioHeader.m_anAircrewSkill[kAirNationNavy * 2 + kAirRoleFighter], 58);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, CString("練度低下"));
    EXPECT_EQ(notices.Notices()[0].text, CString("航空機の損害により\n日本海軍戦闘機搭乗員練度が2低下"));
    ASSERT_EQ(g_carrierLandings.size(), 1u);
    EXPECT_EQ(g_carrierLandings[0].fleet, fleet);
    EXPECT_EQ(g_carrierLandings[0].group, group.get());
    EXPECT_EQ(g_carrierLandings[0].noticesBefore, 1u) << "the crews' notice comes before the landing";
}

TEST_F(MainFrameAirReturnTest, TheRaidsHeldInterceptorsLandOnceAndAreGone) {
    base->m_nAirfield = 39;
    frame->AirMission().m_pRaid = MakeGroup(base, kAirMissionDayBombing, 4).release();
    frame->AirMission().m_pRaid->SetInterceptors(MakeGroup(base, kAirMissionInterceptDay, 5).release());
    NoticeRecorder notices;
    frame->AirMission().ReturnHeldInterceptors();
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pInterceptors, nullptr);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].text, CString("飛行場能力不足のため不時着機発生せり"));
    EXPECT_LT(base->m_AirList.FindSlot(&fighter), 0) << "the fighters were lost short of the airfield";
    // Nothing is held any more: nothing lands again.
    frame->AirMission().ReturnHeldInterceptors();
    frame->AirMission().ReturnHeldAirForce();
    EXPECT_EQ(notices.Count(), 1u);

    // As a group, the same interceptors land without the airfield's check.
    frame->AirMission().m_pRaid->SetInterceptors(MakeGroup(base, kAirMissionInterceptDay, 5).release());
    frame->AirMission().ReturnHeldAirForce();
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pInterceptors, nullptr);
    const int slot = base->m_AirList.FindSlot(&fighter);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(base->m_AirList.GetCount(slot, CAirList::kMoved), 5);
}

TEST_F(MainFrameAirReturnTest, BreakdownsAreToldWithTheOriginBlinkingAndNothingWhenNoneBrokeDown) {
    auto group = MakeGroup(base, kAirMissionDayBombing, 8);
    NoticeRecorder notices;
    MarkerBlinkRecorder blinks(notices);
    frame->AirMission().ShowAircraftBreakdowns(group.get());
    EXPECT_EQ(notices.Count(), 0u);
    group->m_Breakdowns.AddCount(group->m_Breakdowns.FindOrAddSlot(&fighter), CAirList::kNotMoved, 2);
    frame->AirMission().ShowAircraftBreakdowns(group.get());
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, CString("故障"));
    EXPECT_EQ(notices.Notices()[0].text, CString("零戦           2機"));
    EXPECT_EQ(blinks.BlinkingAt(0), base);
}

TEST_F(MainFrameAirReturnTest, APatrolOfOneAlwaysComesHomeAndSetsTheBasesPatrolRange) {
    fighter.m_missions[kMissionRecon].m_nRange = 1000; // patrol radius 700 km = 43 cells
    auto group = MakeGroup(base, kAirMissionPatrol, 1);
    NoticeRecorder notices;
    MarkerBlinkRecorder blinks(notices);
    SeedRandom(3);
    frame->AirMission().FinishPatrol(group.get());
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, CString("ﾗﾊﾞｳﾙ"));
    EXPECT_EQ(notices.Notices()[0].text, CString("哨戒完了！\n全機帰還"));
    EXPECT_EQ(blinks.BlinkingAt(0), base);
    EXPECT_EQ(group->m_Group.GetCount(0, CAirList::kNotMoved), 1);
    EXPECT_EQ(base->m_nPatrolRadius, 43);
}

TEST_F(MainFrameAirReturnTest, AnAlliedPatrolHandedToItsStepFliesAndLandsAndThePhaseEndGoesOn) {
    base->m_nSide = kSideAllied;
    base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(&fighter), CAirList::kNotMoved, 10);
    auto organiser = std::make_unique<CAirOrganizeBase>(base);
    organiser->m_nMission = kAirMissionPatrol;
    ASSERT_TRUE(organiser->AssignPatrol(&fighter));
    NoticeRecorder notices;
    // Told only with the developer's data flag.
    ScopedCheckFlag dataFree(CFDATAFREE, 1);
    PostStep(*frame, TurnStep::AlliedPatrol, reinterpret_cast<LPARAM>(static_cast<CAirOrganize*>(organiser.release())));
    app.H().PumpUntilIdle();
    ASSERT_EQ(notices.Count(), 1u);
    const std::string text = notices.Notices()[0].text.GetString();
    const std::string done = CString("哨戒完了！\n").GetString();
    ASSERT_EQ(text.rfind(done, 0), 0u);
    const int lost = text == done + CString("全機帰還").GetString()
                         ? 0
                         : std::stoi(text.substr(done.size() + CString("未帰還機").GetLength()));
    const int slot = base->m_AirList.FindSlot(&fighter);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(base->m_AirList.GetCount(slot, CAirList::kNotMoved), 2) << "eight of ten took off";
    EXPECT_EQ(base->m_AirList.GetCount(slot, CAirList::kMoved), 8 - lost);
}

} // namespace main_frame_air_return_test
