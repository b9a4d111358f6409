// Patrol flights in the whole program, headless, from scenario 1: two regular patrols registered
// in the first patrol phase fly when the player ends it, each told with its losses, and in the
// operation phase a patrol ordered from a base's point panel flies from its mission dialog. Every
// patrol takes eight aircraft off, lands what came back as moved and gives its base the patrol
// range of its type; none of them costs an operation command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "airops/AirOrganizeBaseDlg.h"
#include "airops/AirOrganizeBaseLayout.h"
#include "airops/AirOrganizeBaseRules.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/PhaseStepRules.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "shell/RegisteredMessages.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"

namespace {

class PatrolsInGameTest : public GameInProgressTest {
protected:
    // A Japanese base, a type of it that a patrol may fly now, and what the base had before.
    struct PatrolBase {
        CBase* base = nullptr;
        CAir* type = nullptr;
        int ready = 0;
        int moved = 0;
    };

    // Japanese bases, one patrol type each, from which a patrol of eight takes off now and which
    // the mission dialog lets fly it.
    std::vector<PatrolBase> FindPatrolBases(size_t wanted) {
        std::vector<PatrolBase> found;
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_BaseArray.GetSize() && found.size() < wanted; ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base || base->GetSide() != kSideJapan) continue;
            CAirOrganizeBase organiser(base);
            organiser.m_nMission = kAirMissionPatrol;
            organiser.SetDefaultLoadouts(kAirMissionPatrol);
            organiser.CheckTypesForMission(kAirMissionPatrol);
            for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
                CAir* type = base->m_AirList.GetAir(slot);
                if (!type || organiser.GetTypeRefusal(slot) != 0 ||
                    FindPatrolCancelReason(doc, *base, type) != PatrolCancel::None)
                    continue;
                found.push_back({base, type, base->m_AirList.GetCount(slot, CAirList::kNotMoved),
                                 base->m_AirList.GetCount(slot, CAirList::kMoved)});
                break;
            }
        }
        return found;
    }

    // The patrol result told about the base: the aircraft lost, or -1 when none was told.
    static int LossesTold(const NoticeRecorder& notices, CBase& base) {
        const std::string done = CString("哨戒完了！\n").GetString();
        for (const RecordedNotice& notice : notices.Notices()) {
            const std::string text = notice.text.GetString();
            if (notice.caption != base.GetDisplayName() || text.rfind(done, 0) != 0) continue;
            if (text == done + CString("全機帰還").GetString()) return 0;
            return std::stoi(text.substr(done.size() + CString("未帰還機").GetLength()));
        }
        return -1;
    }

    // Eight took off, what came back landed as moved, and the base patrols its type's radius.
    static void ExpectFlown(const PatrolBase& p, int lost) {
        const int slot = p.base->m_AirList.FindSlot(p.type);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(p.base->m_AirList.GetCount(slot, CAirList::kNotMoved), p.ready - 8) << p.base->GetName();
        EXPECT_EQ(p.base->m_AirList.GetCount(slot, CAirList::kMoved), p.moved + 8 - lost) << p.base->GetName();
        EXPECT_EQ(p.base->m_nPatrolRadius, p.type->GetPatrolRadius() / 16) << p.base->GetName();
    }
};

TEST_F(PatrolsInGameTest, RegisteredPatrolsFlyAtThePatrolPhasesEndAndAPanelPatrolFliesFromItsDialog) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_EQ(Doc().m_SinarioHeader.m_nPhase, TurnPhase::Patrol);
    const std::vector<PatrolBase> bases = FindPatrolBases(3);
    ASSERT_EQ(bases.size(), 3u) << "scenario 1 has Japanese bases with eight patrol aircraft ready";
    Doc().m_PatrolArray.Add(bases[0].base, bases[0].type);
    Doc().m_PatrolArray.Add(bases[1].base, bases[1].type);

    NoticeRecorder notices;
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    for (size_t i = 0; i < 2; ++i) {
        const int lost = LossesTold(notices, *bases[i].base);
        ASSERT_GE(lost, 0) << "the patrol of " << bases[i].base->GetName() << " was told";
        ExpectFlown(bases[i], lost);
    }
    EXPECT_EQ(LossesTold(notices, *bases[2].base), -1) << "an unregistered base does not patrol";

    // The panel's patrol: the base's dialog opens on the patrol mission; eight of the type and OK.
    PatrolBase panel = bases[2];
    const int panelSlot = panel.base->m_AirList.FindSlot(panel.type);
    ASSERT_GE(panelSlot, 0);
    panel.ready = panel.base->m_AirList.GetCount(panelSlot, CAirList::kNotMoved);
    panel.moved = panel.base->m_AirList.GetCount(panelSlot, CAirList::kMoved);
    const int commands = Doc().m_SinarioHeader.m_nCommandsLeft;
    int dialogMission = -1;
    app.H().AddStep([&] {
        auto* dlg = dynamic_cast<CAirOrganizeBaseDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr) << "the base's mission dialog";
        CAirOrganizeBaseRules* rules = dlg->GetRules();
        ASSERT_NE(rules, nullptr);
        dialogMission = rules->Organiser().m_nMission;
        const int slot = rules->Organiser().GetAirList().FindSlot(panel.type);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(rules->RequestCount(slot, 8), 8);
        dlg->Invalidate(FALSE);
        const CPoint at = app.H().ToScreen(dlg, AirOrganizeBaseLayout::kOkButton.CenterPoint());
        app.H().Backend().InjectMouseMove(at);
        app.H().Backend().InjectButton(0, true, at);
        app.H().Backend().InjectButton(0, false, at);
    });
    PostStep(*app.Frame(), TurnStep::PanelPatrol, reinterpret_cast<LPARAM>(static_cast<CBasePoint*>(panel.base)));
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(dialogMission, kAirMissionPatrol);
    const int lost = LossesTold(notices, *panel.base);
    ASSERT_GE(lost, 0) << "the panel's patrol was told";
    ExpectFlown(panel, lost);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commands) << "a patrol is not an operation";
}

} // namespace
