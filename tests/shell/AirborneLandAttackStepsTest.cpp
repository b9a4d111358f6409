// The frame's side of an airborne drop's land attack, with recording parts in place of the land
// dialogs and the battle screen: the target of an airborne order asks for a joint attack when land
// units could join it (else for the drop alone), opens the land-attack entry and launches with the
// plan; a cancelled picker keeps the order. After the drop (TurnStep::AirborneLanding) the land
// battle opens with the paratroops that landed and the units of the plan: marching from a base,
// put ashore by a fleet's landing ships, or met by the defence the player organises against an
// Allied drop. A battle that cannot open loses nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirborneAttackPlan.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsListPlus.h"
#include "model/CorpsTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandingPlan.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/View.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/shell/AppStart.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/NoticeRecorder.h"

namespace airborne_land_attack_test {

// The main map, with its second mark kept.
class CAirborneOrderMap : public CView, public CMapScreenCalls {
    DECLARE_DYNCREATE(CAirborneOrderMap)
public:
    CBasePoint* m_pTarget = nullptr;
    void OnDraw(CDC*) override {}
    void MarkTarget(CBasePoint* object) override { m_pTarget = object; }
};
IMPLEMENT_DYNCREATE(CAirborneOrderMap, CView)

// What the land battle screen was opened with; it keeps the two forces it was given.
struct AirborneBattleCall {
    CBasePoint* source = nullptr;
    CBase* target = nullptr;
    CCorpsListPlus* attackers = nullptr;
    CCorpsListPlus* defenders = nullptr;
    CCorpsList* airborne = nullptr;
    int landed = 0; // the paratroops' count 0 when it opened
};
std::vector<AirborneBattleCall> g_airborneBattles;

class CAirborneBattleScreen : public CView, public ILandBattleScreen {
    DECLARE_DYNCREATE(CAirborneBattleScreen)
public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override {}
    void SetBattle(CBasePoint* source, CBase* target, CCorpsListPlus* attackers, CCorpsListPlus* defenders,
                   CCorpsList* airborne) override {
        m_attackers.reset(attackers);
        m_defenders.reset(defenders);
        g_airborneBattles.push_back({source, target, attackers, defenders, airborne,
                                     airborne ? airborne->GetCount(0, CCorpsList::kNotMoved) : -1});
    }

private:
    std::unique_ptr<CCorpsListPlus> m_attackers;
    std::unique_ptr<CCorpsListPlus> m_defenders;
};
IMPLEMENT_DYNCREATE(CAirborneBattleScreen, CView)

} // namespace airborne_land_attack_test

namespace {

using airborne_land_attack_test::AirborneBattleCall;
using airborne_land_attack_test::CAirborneBattleScreen;
using airborne_land_attack_test::CAirborneOrderMap;
using airborne_land_attack_test::g_airborneBattles;

// The joint-attack runner's calls and its answer: a plan from the first candidate, or Cancel.
struct JointAttackCall {
    CAirOrganize* organiser;
    CBase* target;
    std::vector<CBasePoint*> candidates;
};
std::vector<JointAttackCall> g_jointCalls;
bool g_jointAnswers = false;

bool RecordJointAttack(CMainFrame&, CAirOrganize& organiser, CBase* target, CBasePointArray& candidates) {
    JointAttackCall call{&organiser, target, {}};
    for (int i = 0; i < candidates.GetSize(); ++i)
        call.candidates.push_back(static_cast<CBasePoint*>(candidates.GetAt(i)));
    g_jointCalls.push_back(call);
    if (!g_jointAnswers || call.candidates.empty()) return false;
    auto plan = std::make_unique<AirborneAttackPlan>();
    plan->m_pOrigin = call.candidates[0];
    plan->m_pTarget = target;
    plan->m_pCorps = std::make_unique<CCorpsListPlus>();
    organiser.m_pAttackPlan = std::move(plan);
    return true;
}

// The defence dialog's calls; it answers with 7 of the first garrison type.
struct DefenceCall {
    CBasePoint* origin;
    CBase* target;
    CCorpsList* attackers;
    CCorpsList* paratroops;
};
std::vector<DefenceCall> g_defenceCalls;

std::unique_ptr<CCorpsListPlus> RecordDefence(CMainFrame&, CBasePoint* origin, CBase* target, CCorpsList* attackers,
                                              CCorpsList* paratroops) {
    g_defenceCalls.push_back({origin, target, attackers, paratroops});
    auto defence = std::make_unique<CCorpsListPlus>();
    defence->AddCount(defence->FindOrAdd(target->m_CorpsList.GetCorps(0)), CCorpsList::kNotMoved, 7);
    return defence;
}

class AirborneLandAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousMap = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CAirborneOrderMap));
        m_previousBattle = RegisterScreenView(ScreenKind::LandBattle, RUNTIME_CLASS(CAirborneBattleScreen));
        ASSERT_TRUE(app.Start());
        // The program installed its message boxes: the questions come here from now on.
        told.emplace();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        m_previousJoint = CMainFrame::s_parts.airborneJointAttack;
        m_previousDefence = CMainFrame::s_parts.airborneDefenceDlg;
        CMainFrame::s_parts.airborneJointAttack = &RecordJointAttack;
        CMainFrame::s_parts.airborneDefenceDlg = &RecordDefence;
        g_jointCalls.clear();
        g_jointAnswers = false;
        g_defenceCalls.clear();
        g_airborneBattles.clear();
        infantry.m_strShortName = "歩兵";
        paratroopType.m_strShortName = "空挺";
        paratroopType.m_nKind = kCorpsKindAirborne;
        home = AddBase("鹿屋", CPoint(300, 200), kSideJapan);
        home->m_CorpsList.AddCount(home->m_CorpsList.FindOrAdd(&paratroopType), CCorpsList::kNotMoved, 40);
        target = AddBase("ﾏﾆﾗ", CPoint(260, 300), kSideAllied);
        target->m_CorpsList.AddCount(target->m_CorpsList.FindOrAdd(&infantry), CCorpsList::kNotMoved, 50);
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        doc->m_SinarioHeader.m_nCommandsLeft = 5;
        ASSERT_TRUE(frame->SwitchToMainMap());
        map = dynamic_cast<CAirborneOrderMap*>(frame->m_pMainMapView);
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        CMainFrame::s_parts.airborneJointAttack = m_previousJoint;
        CMainFrame::s_parts.airborneDefenceDlg = m_previousDefence;
        delete frame->AirMission().m_pRaid;
        frame->AirMission().m_pRaid = nullptr;
        told.reset();
        app.Exit();
        RegisterScreenView(ScreenKind::MainMap, m_previousMap);
        RegisterScreenView(ScreenKind::LandBattle, m_previousBattle);
    }

    CBase* AddBase(const char* name, CPoint at, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->SetPosition(at);
        base->m_nSide = side;
        base->SetOwner(side);
        CBase* raw = base.get();
        doc->m_BaseArray.Add(base.release());
        return raw;
    }
    CTF* AddFleet(CPoint at) {
        auto fleet = std::make_unique<CTF>();
        fleet->m_nSide = kSideJapan;
        fleet->SetPosition(at);
        CTF* raw = fleet.get();
        doc->m_TFArray.Add(fleet.release());
        return raw;
    }
    // An airborne order from the home base with 30 paratroops, its target being chosen.
    void PendAirborneOrder() {
        auto organiser = std::make_unique<CAirOrganizeBase>(home);
        organiser->m_nMission = kAirMissionAirborne;
        organiser->m_pAirborneTroops = std::make_unique<CCorpsList>();
        organiser->m_pAirborneTroops->AddCount(organiser->m_pAirborneTroops->FindOrAdd(&paratroopType),
                                               CCorpsList::kNotMoved, 30);
        frame->AirMission().m_pAirOrganize = organiser.release();
        OperationStateOf(*frame).SetPendingOrder(OperationCommand::Airborne);
        frame->SetDialogBusy(1);
        map->m_pTarget = target;
    }
    void ChooseTarget() {
        PostStep(*frame, TurnStep::AirTarget, reinterpret_cast<LPARAM>(target));
        app.H().PumpUntilIdle();
    }
    int LandAttackEntries() const {
        int n = 0;
        for (int i = 0; i < doc->m_HistoryArray.GetSize(); ++i)
            if (const CHistory* entry = doc->m_HistoryArray.GetAtOrNull(i);
                entry && entry->m_nType == CHistory::kLandAttack)
                ++n;
        return n;
    }

    // A strike group over the target after its drop: 12 paratroops landed, 5 flew back.
    CAirForce& DroppedGroup(int side) {
        auto group = std::make_unique<CAirForce>();
        group->m_pSource = home;
        group->m_pTarget = target;
        group->m_nSide = side;
        group->m_nMission = kAirMissionAirborne;
        group->m_pAirborneTroops = std::make_unique<CCorpsList>();
        const int slot = group->m_pAirborneTroops->FindOrAdd(&paratroopType);
        group->m_pAirborneTroops->AddCount(slot, CCorpsList::kNotMoved, 12);
        group->m_pAirborneTroops->AddCount(slot, CCorpsList::kMoved, 5);
        frame->AirMission().m_pRaid = group.release();
        return *frame->AirMission().m_pRaid;
    }
    void Drop() {
        PostStep(*frame, TurnStep::AirborneLanding);
        app.H().PumpUntilIdle();
    }

    CCorps infantry;      // outlives the game's lists
    CCorps paratroopType; // the same
    AppStart app;
    std::optional<NoticeRecorder> told;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CAirborneOrderMap* map = nullptr;
    CBase* home = nullptr;
    CBase* target = nullptr;

private:
    const CRuntimeClass* m_previousMap = nullptr;
    const CRuntimeClass* m_previousBattle = nullptr;
    AirborneJointAttackRunner m_previousJoint = nullptr;
    AirborneDefenceRunner m_previousDefence = nullptr;
};

// --- the target of the order

TEST_F(AirborneLandAttackTest, TheTargetAsksForTheJointAttackOrTheDropAloneAndLaunchesOrKeepsTheOrder) {
    const struct {
        const char* name;
        bool neighbours;
        int answer;       // to the one question
        bool runnerPlans; // the joint attack organised
        const char* question;
        bool launched;
        bool runnerCalled;
        bool planFromRunner;
    } cases[] = {
        {"alone, yes", false, kNoticeYes, false, "単独空挺作戦を行いますか？", true, false, false},
        {"alone, no", false, kNoticeNo, false, "単独空挺作戦を行いますか？", false, false, false},
        {"joint refused", true, kNoticeNo, false, "協同攻撃を行いますか？", true, false, false},
        {"joint organised", true, kNoticeYes, true, "協同攻撃を行いますか？", true, true, true},
        {"joint picker cancelled", true, kNoticeYes, false, "協同攻撃を行いますか？", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBase* neighbour = nullptr;
        CTF* fleet = nullptr;
        if (c.neighbours) {
            neighbour = AddBase("ｸﾗｰｸ", CPoint(262, 296), kSideJapan);
            target->m_pNeighbour[0] = neighbour;
            fleet = AddFleet(CPoint(262, 302)); // 2 cells: 32 km
        }
        g_jointAnswers = c.runnerPlans;
        g_jointCalls.clear();
        told->Clear();
        told->Answer(c.answer);
        const int entriesBefore = LandAttackEntries();
        PendAirborneOrder();
        CAirOrganize* organiser = frame->AirMission().m_pAirOrganize;
        ChooseTarget();
        EXPECT_EQ(told->Questions(), std::vector<std::string>{c.question});
        ASSERT_EQ(g_jointCalls.size(), c.runnerCalled ? 1u : 0u);
        if (c.runnerCalled) {
            EXPECT_EQ(g_jointCalls[0].organiser, organiser);
            EXPECT_EQ(g_jointCalls[0].target, target);
            EXPECT_EQ(g_jointCalls[0].candidates, (std::vector<CBasePoint*>{neighbour, fleet}))
                << "the road neighbours, then the fleets near";
        }
        if (c.launched) {
            ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
            EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr);
            EXPECT_EQ(frame->m_bDialogBusy, 0) << "the map is free while the group flies";
            EXPECT_TRUE(OperationStateOf(*frame).PlayerActed());
            const AirborneAttackPlan* plan = frame->AirMission().m_pRaid->m_pAttackPlan.get();
            ASSERT_NE(plan, nullptr) << "the group carries the plan";
            EXPECT_EQ(plan->m_pTarget, target);
            EXPECT_EQ(plan->m_pOrigin, c.planFromRunner ? static_cast<CBasePoint*>(neighbour) : nullptr);
            EXPECT_EQ(plan->m_pCorps != nullptr, c.planFromRunner);
            EXPECT_EQ(LandAttackEntries(), entriesBefore + 1) << "the land attack's entry opened";
            EXPECT_EQ(home->m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 10) << "30 of 40 paratroops flew off";
        } else {
            EXPECT_EQ(frame->AirMission().m_pRaid, nullptr);
            EXPECT_EQ(frame->AirMission().m_pAirOrganize, organiser) << "the order stays pending with its mission";
            EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), OperationCommand::Airborne);
            EXPECT_EQ(organiser->m_pAttackPlan, nullptr);
            EXPECT_EQ(LandAttackEntries(), entriesBefore);
            EXPECT_EQ(home->m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 40);
            if (c.runnerCalled) {
                EXPECT_EQ(map->m_pTarget, nullptr) << "the cancelled picker clears the target's mark";
            }
        }
        // Clean up for the next case.
        delete frame->AirMission().m_pRaid;
        frame->AirMission().m_pRaid = nullptr;
        delete frame->AirMission().m_pAirOrganize;
        frame->AirMission().m_pAirOrganize = nullptr;
        OperationStateOf(*frame).ClearPendingOrder();
        OperationStateOf(*frame).CountActionAsAllies();
        OperationStateOf(*frame).EndStep();
        frame->SetDialogBusy(0);
        if (home->m_CorpsList.GetCount(0, CCorpsList::kNotMoved) != 40)
            home->m_CorpsList.AddCount(0, CCorpsList::kNotMoved,
                                       40 - home->m_CorpsList.GetCount(0, CCorpsList::kNotMoved));
        if (c.neighbours) {
            target->m_pNeighbour[0] = nullptr;
            doc->m_TFArray.RemoveAt(doc->m_TFArray.GetSize() - 1);
            delete fleet;
        }
    }
}

// --- after the drop

TEST_F(AirborneLandAttackTest, UnitsFromABaseMarchIntoTheBattleWithTheLandedParatroops) {
    CBase* neighbour = AddBase("ｸﾗｰｸ", CPoint(262, 296), kSideJapan);
    CAirForce& group = DroppedGroup(kSideJapan);
    group.m_pAttackPlan = std::make_unique<AirborneAttackPlan>();
    group.m_pAttackPlan->m_pOrigin = neighbour;
    group.m_pAttackPlan->m_pTarget = target;
    group.m_pAttackPlan->m_pCorps = std::make_unique<CCorpsListPlus>();
    CCorpsListPlus* marching = group.m_pAttackPlan->m_pCorps.get();
    marching->AddCount(marching->FindOrAdd(&infantry), CCorpsList::kNotMoved, 30);
    marching->AddAmmo(50);
    Drop();
    ASSERT_EQ(g_airborneBattles.size(), 1u);
    const AirborneBattleCall& battle = g_airborneBattles[0];
    EXPECT_EQ(battle.source, neighbour);
    EXPECT_EQ(battle.target, target);
    EXPECT_EQ(battle.attackers, marching) << "the plan's units, handed to the screen";
    EXPECT_EQ(battle.defenders, nullptr) << "the computer defends its base";
    EXPECT_EQ(battle.airborne, group.m_pAirborneTroops.get());
    EXPECT_EQ(battle.landed, 12);
    EXPECT_EQ(group.m_pAttackPlan, nullptr) << "the plan is used up";
    EXPECT_TRUE(OperationStateOf(*frame).PlayerActed());
    EXPECT_TRUE(OperationStateOf(*frame).IsStepRunning());
    EXPECT_EQ(g_defenceCalls.size(), 0u);
}

TEST_F(AirborneLandAttackTest, AFleetsLandingShipsPutTheirPlannedUnitsAshoreForTheBattle) {
    CTF* fleet = AddFleet(CPoint(262, 302));
    auto ship = std::make_unique<CShip>();
    ship->m_pLocation = fleet;
    ship->m_pCargo = std::make_unique<CCarryList>(CCarryList::kMaxSlots);
    ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddCorps(&infantry), CCarryList::kNotMoved, 20);
    ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialAmmunition), CCarryList::kNotMoved, 90);
    CShip* transport = ship.get();
    doc->m_ShipArray.Add(ship.release());
    CAirForce& group = DroppedGroup(kSideJapan);
    group.m_pAttackPlan = std::make_unique<AirborneAttackPlan>();
    group.m_pAttackPlan->m_pOrigin = fleet;
    group.m_pAttackPlan->m_pTarget = target;
    group.m_pLandingPlan = std::make_unique<LandingPlan>();
    group.m_pLandingPlan->m_Ships.Add(transport);
    group.m_pLandingPlan->m_Entries.push_back({12, 40});
    Drop();
    ASSERT_EQ(g_airborneBattles.size(), 1u);
    const AirborneBattleCall& battle = g_airborneBattles[0];
    EXPECT_EQ(battle.source, fleet);
    ASSERT_NE(battle.attackers, nullptr);
    EXPECT_EQ(battle.attackers->GetCount(battle.attackers->FindType(&infantry), CCorpsList::kNotMoved), 12);
    EXPECT_EQ(battle.attackers->GetAmmo(), 40);
    EXPECT_EQ(transport->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 8) << "20 aboard, 12 ashore";
    EXPECT_EQ(transport->m_pCargo->GetAmount(1, CCarryList::kNotMoved), 50) << "90 aboard, 40 ashore";
    EXPECT_EQ(battle.landed, 12);
    EXPECT_EQ(group.m_pLandingPlan, nullptr) << "the ship list is used up";
}

TEST_F(AirborneLandAttackTest, AnAlliedDropMeetsTheDefenceThePlayerOrganises) {
    home->m_nSide = kSideAllied;
    home->SetOwner(kSideAllied);
    target->m_nSide = kSideJapan;
    target->SetOwner(kSideJapan);
    CBase* neighbour = AddBase("ｸﾗｰｸ", CPoint(262, 296), kSideAllied);
    CAirForce& group = DroppedGroup(kSideAllied);
    group.m_pAttackPlan = std::make_unique<AirborneAttackPlan>();
    group.m_pAttackPlan->m_pOrigin = neighbour;
    group.m_pAttackPlan->m_pTarget = target;
    group.m_pAttackPlan->m_pCorps = std::make_unique<CCorpsListPlus>();
    CCorpsListPlus* marching = group.m_pAttackPlan->m_pCorps.get();
    marching->AddCount(marching->FindOrAdd(&infantry), CCorpsList::kNotMoved, 25);
    OperationStateOf(*frame).CountActionAsPlayers();
    Drop();
    ASSERT_EQ(g_defenceCalls.size(), 1u);
    EXPECT_EQ(g_defenceCalls[0].origin, neighbour);
    EXPECT_EQ(g_defenceCalls[0].target, target);
    EXPECT_EQ(g_defenceCalls[0].attackers, marching);
    EXPECT_EQ(g_defenceCalls[0].paratroops, group.m_pAirborneTroops.get());
    ASSERT_EQ(g_airborneBattles.size(), 1u);
    const AirborneBattleCall& battle = g_airborneBattles[0];
    EXPECT_EQ(battle.source, neighbour);
    EXPECT_EQ(battle.attackers, marching);
    ASSERT_NE(battle.defenders, nullptr) << "the defence the dialog gave";
    EXPECT_EQ(battle.defenders->GetCount(0, CCorpsList::kNotMoved), 7);
    EXPECT_EQ(battle.landed, 12);
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed()) << "the Allies' action";
}

TEST_F(AirborneLandAttackTest, UnitsWhoseFleetIsGoneStayOutAndTheParatroopsFightAlone) {
    CTF* fleet = AddFleet(CPoint(262, 302));
    CAirForce& group = DroppedGroup(kSideJapan);
    group.m_pAttackPlan = std::make_unique<AirborneAttackPlan>();
    group.m_pAttackPlan->m_pOrigin = fleet;
    group.m_pAttackPlan->m_pTarget = target;
    group.m_pLandingPlan = std::make_unique<LandingPlan>();
    doc->m_TFArray.RemoveAt(doc->m_TFArray.GetSize() - 1);
    Drop();
    delete fleet;
    ASSERT_EQ(g_airborneBattles.size(), 1u);
    EXPECT_EQ(g_airborneBattles[0].source, nullptr);
    EXPECT_EQ(g_airborneBattles[0].attackers, nullptr);
    EXPECT_EQ(g_airborneBattles[0].landed, 12);
}

TEST_F(AirborneLandAttackTest, ABattleThatCannotOpenLosesNothingAndTheLandedTroopsFlyBack) {
    RegisterScreenView(ScreenKind::LandBattle, nullptr);
    CTF* fleet = AddFleet(CPoint(262, 302));
    auto ship = std::make_unique<CShip>();
    ship->m_pLocation = fleet;
    ship->m_pCargo = std::make_unique<CCarryList>(CCarryList::kMaxSlots);
    ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddCorps(&infantry), CCarryList::kNotMoved, 20);
    CShip* transport = ship.get();
    doc->m_ShipArray.Add(ship.release());
    CAirForce& group = DroppedGroup(kSideJapan);
    group.m_pAttackPlan = std::make_unique<AirborneAttackPlan>();
    group.m_pAttackPlan->m_pOrigin = fleet;
    group.m_pAttackPlan->m_pTarget = target;
    group.m_pLandingPlan = std::make_unique<LandingPlan>();
    group.m_pLandingPlan->m_Ships.Add(transport);
    group.m_pLandingPlan->m_Entries.push_back({12, 0});
    Drop();
    EXPECT_TRUE(g_airborneBattles.empty());
    EXPECT_EQ(transport->m_pCargo->GetAmount(0, CCarryList::kNotMoved), 20) << "the troops stay aboard";
    // The group turns home on the map: the landed 12 fly back with the 5.
    ASSERT_NE(frame->AirMission().m_pRaid, nullptr);
    ASSERT_NE(frame->AirMission().m_pRaid->m_pAirborneTroops, nullptr);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pAirborneTroops->GetCount(0, CCorpsList::kNotMoved), 0);
    EXPECT_EQ(frame->AirMission().m_pRaid->m_pAirborneTroops->GetCount(0, CCorpsList::kMoved), 17);
    EXPECT_EQ(map->m_mapCalls.back(), "AnimateAirForce");
}

} // namespace
