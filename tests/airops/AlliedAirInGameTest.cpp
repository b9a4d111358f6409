// The Allied air arm in the whole program, headless, from scenario 1: at the end of the first patrol
// phase the Allied bases and fleets fly their patrols one after another and each is reported (to
// the developer, who sees the enemy's data); a Japanese raid on an Allied base meets the fighters
// the computer sends up, the air combat is fought on its screen, and the raid goes on to the base
// and home; on the morning of the first attack, with the Allies caught unready, no fighter rises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "airops/BombingBaseView.h"
#include "airops/DogFightView.h"
#include "app/AlliedPlayerInstall.h"
#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapView.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "model/Weather.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

constexpr int kAlliedAirRaidSize = 30;

// The player's answer to the raid screen's target dialog: no attack of his own choice.
BaseRaidOrder NoAlliedAirRaidOrder(CWnd*, CAirForce&) { return {}; }

// What one raid met on its way, played to its end.
struct AlliedAirRaidSeen {
    int combats = 0;     // air combat screens
    int raidScreens = 0; // raid screens
    bool ended = false;  // the frame holds no strike group any more
};

class AlliedAirInGameTest : public GameInProgressTest {
protected:
    ~AlliedAirInGameTest() override {
        CBombingBaseView::s_pfnTargetDialog = m_previousRunner;
        OptionAnimationSkipEffect = m_skipEffect;
        if (app.Frame()) {
            app.Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        UninstallAlliedComputerPlayer();
    }

    int ReadyFighters(const CBase& base) const {
        int ready = 0;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            const CAir* type = base.m_AirList.GetAir(slot);
            if (type && type->m_nRole == kAirRoleFighter && type->m_nKind <= 2)
                ready += base.m_AirList.GetCount(slot, CAirList::kNotMoved);
        }
        return ready;
    }
    // The Allied base with the most fighters ready behind an airfield of 60 or more.
    CBase* FindDefendedAlliedBase() {
        CBase* best = nullptr;
        for (int i = 0; i < Doc().m_BaseArray.GetSize(); ++i) {
            CBase* base = Doc().m_BaseArray.GetAtOrNull(i);
            if (!base || !base->IsAllied() || base->GetAirfield() < 60) continue;
            if (!best || ReadyFighters(*base) > ReadyFighters(*best)) best = base;
        }
        return best && ReadyFighters(*best) > 0 ? best : nullptr;
    }
    // A bomber type of Japan with a bomb load, and its row.
    bool FindJapaneseBomber(CAir*& bomber, int& row) {
        for (int i = 0; i < Doc().m_AirArray.GetSize(); ++i) {
            CAir* type = Doc().m_AirArray.GetAtOrNull(i);
            if (!type || type->m_nNationality > kAirNationArmy) continue;
            for (int r = 0; r < kMissionCount; ++r) {
                const AirMissionRow& mission = type->GetMission(r);
                if (mission.m_nBombType >= kBombSmall && mission.m_nBombCount > 0) {
                    bomber = type;
                    row = r;
                    return true;
                }
            }
        }
        return false;
    }
    CBase* FirstJapaneseBase() {
        for (int i = 0; i < Doc().m_BaseArray.GetSize(); ++i)
            if (CBase* base = Doc().m_BaseArray.GetAtOrNull(i); base && base->IsJapanese()) return base;
        return nullptr;
    }

    // Thirty Japanese bombers arrive over the target by day, with the raid's history entry open,
    // and the mission is played as the player plays it until the frame holds no group.
    AlliedAirRaidSeen PlayRaidOn(CBase* target, CHistory*& entry) {
        AlliedAirRaidSeen seen;
        CMainFrame* frame = app.Frame();
        CAir* bomber = nullptr;
        int row = -1;
        EXPECT_TRUE(FindJapaneseBomber(bomber, row));
        CBase* source = FirstJapaneseBase();
        if (!bomber || !source) return seen;
        auto* group = new CAirForce;
        group->m_nSide = kSideJapan;
        group->m_nMission = kAirMissionDayBombing;
        group->m_pSource = source;
        group->m_pTarget = target;
        group->m_ptTarget = target->GetPosition();
        group->m_Group.AddCount(group->m_Group.FindOrAddLoadoutSlot(bomber, row), CAirList::kNotMoved,
                                kAlliedAirRaidSize);
        delete frame->AirMission().m_pRaid;
        frame->AirMission().m_pRaid = group;
        // Every entry is kept when it closes, however few aircraft it counts, so the raid's
        // tallies can be read after the mission.
        Doc().m_HistoryArray.SetContext(nullptr, &Doc().m_BaseArray);
        entry = Doc().m_HistoryArray.AddEntry(CHistory::kRaidOnBase, target);
        CBombingBaseView::s_pfnTargetDialog = &NoAlliedAirRaidOrder;
        OptionAnimationSkipEffect = 1;
        app.H().Backend().SetAutoAdvance(true);
        PostStep(*frame, TurnStep::StrikeArrival);
        const CView* lastScreen = nullptr;
        for (int step = 0; step < 40000 && !seen.ended; ++step) {
            app.H().PumpUntilIdle();
            if (auto* combat = dynamic_cast<CDogFightView*>(frame->m_pDogFightView)) {
                if (combat != lastScreen) ++seen.combats;
                lastScreen = combat;
                if (combat->IsCaptionOpen() || combat->IsResultOpen())
                    app.H().Key(VK_RETURN);
                else
                    app.H().AdvanceTime(100);
                continue;
            }
            if (auto* raid = dynamic_cast<CBombingBaseView*>(frame->m_pBombingBaseView)) {
                if (raid != lastScreen) ++seen.raidScreens;
                lastScreen = raid;
                if (raid->WaitsForContinue())
                    app.H().Key(VK_RETURN);
                else
                    app.H().AdvanceTime(50);
                continue;
            }
            lastScreen = nullptr;
            seen.ended = frame->AirMission().m_pRaid == nullptr && !frame->IsBusy();
            if (!seen.ended) app.H().AdvanceTime(50);
        }
        app.H().Backend().SetAutoAdvance(false);
        return seen;
    }

    CBombingBaseView::TargetDialogRunner m_previousRunner = CBombingBaseView::s_pfnTargetDialog;
    int m_skipEffect = OptionAnimationSkipEffect;
};

TEST_F(AlliedAirInGameTest, AtThePatrolPhasesEndAlliedBasesAndFleetsFlyTheirPatrolsAndReportThem) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_EQ(Doc().m_SinarioHeader.m_nPhase, TurnPhase::Patrol);
    struct Before {
        CBase* base;
        int ready;
    };
    std::vector<Before> alliedBases;
    for (int i = 0; i < Doc().m_BaseArray.GetSize(); ++i) {
        CBase* base = Doc().m_BaseArray.GetAtOrNull(i);
        if (base && base->IsAllied()) {
            EXPECT_EQ(base->m_nPatrolRadius, 0) << base->GetName() << " has not patrolled yet";
            alliedBases.push_back({base, base->m_AirList.GetTotal(CAirList::kNotMoved)});
        }
    }
    // The developer sees the enemy's data, and so the Allied patrols' reports.
    const ScopedCheckFlag dataFree(CFDATAFREE);
    NoticeRecorder notices;

    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));

    int basesFlown = 0;
    for (const Before& b : alliedBases) {
        if (b.base->m_nPatrolRadius == 0) continue;
        ++basesFlown;
        EXPECT_GE(b.ready - b.base->m_AirList.GetTotal(CAirList::kNotMoved), 8)
            << b.base->GetName() << ": eight took off";
    }
    int fleetsFlown = 0;
    for (int i = 0; i < Doc().m_TFArray.GetSize(); ++i)
        if (CTF* fleet = Doc().m_TFArray.GetAtOrNull(i); fleet && fleet->IsAllied() && fleet->m_nPatrolRadius > 0)
            ++fleetsFlown;
    EXPECT_GT(basesFlown, 0) << "Allied bases patrolled";
    EXPECT_GT(fleetsFlown, 0) << "Allied fleets patrolled";
    int reports = 0;
    const std::string done = CString("哨戒完了！\n").GetString();
    for (const RecordedNotice& notice : notices.Notices())
        if (std::string(notice.text.GetString()).rfind(done, 0) == 0) ++reports;
    EXPECT_EQ(reports, basesFlown + fleetsFlown) << "each patrol reported once";
}

TEST_F(AlliedAirInGameTest, AJapaneseRaidOnAnAlliedBaseMeetsItsFightersInTheAirThenBombsAndFliesHome) {
    // The computer player, there from the first turn's start as in the program, chooses the
    // Allied interceptors; its fleets may meet the player's on the way to the operation phase.
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer());
    ASSERT_TRUE(EndPhasesFightingUntil(TurnPhase::Operation));
    driver.reset();
    app.H().PumpUntilIdle();
    // Past the morning of the first attack, fair weather, and the defenders at their full level.
    Doc().m_SinarioHeader.m_bSkipAlliedInterception = 0;
    const std::vector<unsigned char> fair(kWeatherZoneCount, kWeatherFine);
    Doc().m_Weather.SetFromBytes(fair.data());
    const ScopedCheckFlag fullLevel(CFINTERSEPTRATE100);
    CBase* target = FindDefendedAlliedBase();
    ASSERT_NE(target, nullptr) << "scenario 1 has an Allied base with fighters behind an airfield";
    const int fightersBefore = ReadyFighters(*target);
    NoticeRecorder notices;

    CHistory* entry = nullptr;
    const AlliedAirRaidSeen seen = PlayRaidOn(target, entry);

    ASSERT_TRUE(seen.ended) << "the mission came to its end";
    EXPECT_GE(seen.combats, 1) << "the Allied fighters rose and fought";
    EXPECT_LT(ReadyFighters(*target), fightersBefore) << "the base's fighters flew";
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->m_pAirBombing, nullptr);
    EXPECT_GT(entry->m_pAirBombing->m_nAlliedEngaged, 0) << "the Allied fighters counted as engaged";
    EXPECT_EQ(Doc().m_HistoryArray.GetOpenEntry(), nullptr) << "the mission's end closed the entry";
}

TEST_F(AlliedAirInGameTest, OnTheMorningOfTheFirstAttackTheUnreadyAlliesSendNoFighterUp) {
    // The computer player, there from the first turn's start as in the program, chooses the
    // Allied interceptors; its fleets may meet the player's on the way to the operation phase.
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer());
    ASSERT_TRUE(EndPhasesFightingUntil(TurnPhase::Operation));
    driver.reset();
    app.H().PumpUntilIdle();
    CSinarioHeader& header = Doc().m_SinarioHeader;
    ASSERT_EQ(header.m_nSinarioNumber, 1);
    // The morning of the first attack: the third period of December 1941, the Allies caught
    // before they could act.
    header.m_nTurn = DateToTurn(1941, 12, 3);
    ASSERT_EQ(header.m_nTurn, 2);
    header.m_bSkipAlliedInterception = 1;
    const std::vector<unsigned char> fair(kWeatherZoneCount, kWeatherFine);
    Doc().m_Weather.SetFromBytes(fair.data());
    const ScopedCheckFlag fullLevel(CFINTERSEPTRATE100);
    CBase* target = FindDefendedAlliedBase();
    ASSERT_NE(target, nullptr);
    const int fightersBefore = ReadyFighters(*target);
    NoticeRecorder notices;

    CHistory* entry = nullptr;
    const AlliedAirRaidSeen seen = PlayRaidOn(target, entry);

    ASSERT_TRUE(seen.ended);
    EXPECT_EQ(seen.combats, 0);
    EXPECT_EQ(seen.raidScreens, 1) << "the raid went straight to the base";
    EXPECT_EQ(ReadyFighters(*target), fightersBefore);
    ASSERT_NE(entry->m_pAirBombing, nullptr);
    EXPECT_EQ(entry->m_pAirBombing->m_nAlliedEngaged, 0);
}

} // namespace
