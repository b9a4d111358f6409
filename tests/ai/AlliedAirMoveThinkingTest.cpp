// The Allied air moves: aircraft along the air routes, PBYs to their relay and resident bases, the
// C47 supply route, the one reconnaissance of a call and the paratroop drop that opens a land
// attack, each handed on as an air mission step with its order.
#include <gtest/gtest.h>

#include <memory>

#include "ai/AlliedAirMoveThinking.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirOrganizeForce.h"
#include "core/CheckFlags.h"
#include "document/AirMissionOrder.h"
#include "document/LandAttackOrder.h"
#include "model/AppHelpers.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/support/AlliedAirWorld.h"
#include "tests/support/AlliedStepRecorder.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SeedWhere.h"

namespace {

class AirMoveThinkingTest : public AlliedAirWorld {
protected:
    void SetUp() override {
        AlliedAirWorld::SetUp();
        m_steps = std::make_unique<AlliedStepRecorder>(m_doc);
        m_doc.m_SinarioHeader.m_nTurn = 40;
    }
    void TearDown() override { m_steps.reset(); }

    CBase* Field(const char* name, int side, CPoint at, int airfield = 100, int emergence = 0) {
        CBase* base = AddBase(name, side, airfield, emergence);
        base->SetPosition(at);
        Garrison(*base, 4);
        return base;
    }
    CCorps* UnitType(int kind) {
        auto type = std::make_unique<CCorps>();
        type->m_nKind = kind;
        m_doc.m_CorpsArray.Add(type.get());
        return type.release();
    }
    static void Station(CCorpsList& list, CCorps* type, int n) {
        list.AddCount(list.FindOrAdd(type), CCorpsList::kNotMoved, n);
    }
    void SetWeather(const CBasePoint& at, int code) { m_doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(at)] = code; }

    // The one mission handed on; null (with a failure) unless exactly one air mission was posted.
    CAirOrganizeBase* PostedMission() {
        EXPECT_EQ(m_steps->posts.size(), 1u);
        if (m_steps->posts.size() != 1) return nullptr;
        EXPECT_EQ(m_steps->posts[0].step, TurnStep::AlliedAirMission);
        auto* order = m_steps->OrderOf<AirMissionOrder>(0);
        if (!order || !order->organiser) return nullptr;
        EXPECT_EQ(order->target, order->organiser->m_pTarget);
        return dynamic_cast<CAirOrganizeBase*>(order->organiser.get());
    }

    std::unique_ptr<AlliedStepRecorder> m_steps;
};

// --- aircraft along the air routes

TEST_F(AirMoveThinkingTest, AircraftFlyAlongAnAirRouteFromAnEmergenceBase) {
    CAir* p40 = AddType({.name = "P40", .role = kAirRoleFighter, .range = 2000});
    struct Case {
        const char* what;
        int destinationAirfield;
        int destinationWeather;
        int maintenance; // units at the destination
        bool flies;
    };
    const Case cases[] = {
        {"a ready field", 100, kWeatherFine, 4, true},
        {"snow still flies", 100, kWeatherSnow, 4, true},
        {"heavy rain at the destination", 100, kWeatherHeavyRain, 4, false},
        {"a field of 99", 99, kWeatherFine, 4, false},
        {"no maintenance at the destination", 100, kWeatherFine, 0, false},
    };
    // Each case in a weather column of its own.
    int x = -50;
    for (const Case& c : cases) {
        x += 100;
        CBase* sydney = Field("ｼﾄﾞﾆｰ", kSideAllied, CPoint(x, 470), 200, 1);
        CBase* port = AddBase("ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", kSideAllied, c.destinationAirfield);
        port->SetPosition(CPoint(x, 370));
        Garrison(*port, c.maintenance);
        ASSERT_NE(CWeather::GetZoneOfObject(*sydney), CWeather::GetZoneOfObject(*port)) << c.what;
        SetWeather(*port, c.destinationWeather);
        sydney->m_pAirAdvance[0] = port;
        Park(*sydney, p40, 30);

        EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkAircraftTransfer(), c.flies ? 1 : 0) << c.what;
        if (c.flies) {
            CAirOrganizeBase* mission = PostedMission();
            ASSERT_NE(mission, nullptr) << c.what;
            EXPECT_EQ(mission->GetBase(), sydney) << c.what;
            EXPECT_EQ(mission->m_pTarget, port) << c.what;
            EXPECT_EQ(mission->m_nMission, kAirMissionTransfer) << c.what;
            EXPECT_EQ(mission->m_nDistance, 1600) << c.what << ": 100 cells of 16 km";
            EXPECT_EQ(mission->m_nAssignedTotal, 30) << c.what;
        } else {
            EXPECT_TRUE(m_steps->posts.empty()) << c.what;
        }
        m_steps->Clear();
        // The next case's route only.
        sydney->m_pAirAdvance[0] = nullptr;
        sydney->m_nSide = kSideJapan;
        port->m_nSide = kSideJapan;
    }
}

// --- PBYs

TEST_F(AirMoveThinkingTest, APbySourceKeepsTwelveAndABaseWithTwelveIsNoSource) {
    CAir* pby = AddFlagged("PBY", kAirRoleBomber, &CAir::m_bPby);
    const struct {
        const char* what;
        int atSource;
        int moved;
        int expected; // 0: nothing flies
    } cases[] = {
        {"twenty: eight fly", 20, 0, 8},
        {"thirty: the twelve wanted fly", 30, 0, 12},
        {"thirteen: one flies", 13, 0, 1},
        {"exactly twelve: no source", 12, 0, 0},
        {"twenty, ten of them moved: eight still fly", 10, 10, 8},
    };
    for (const auto& c : cases) {
        m_doc.m_BaseArray.DeleteOwnedElements();
        CBase* noumea = Field("ﾇｰﾒｱ", kSideAllied, CPoint(200, 400));
        noumea->m_bPbyResident = 1;
        CBase* espiritu = Field("ｴｽﾋﾟﾘｯﾂｻﾝﾄ", kSideAllied, CPoint(200, 450));
        Park(*espiritu, pby, c.atSource, c.moved);

        EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkPbyMove(), c.expected > 0 ? 1 : 0) << c.what;
        if (c.expected > 0) {
            CAirOrganizeBase* mission = PostedMission();
            ASSERT_NE(mission, nullptr) << c.what;
            EXPECT_EQ(mission->GetBase(), espiritu) << c.what;
            EXPECT_EQ(mission->m_pTarget, noumea) << c.what;
            EXPECT_EQ(mission->m_nDistance, 800) << c.what;
            EXPECT_EQ(mission->GetAssigned(espiritu->m_AirList.FindPbySlot()), c.expected) << c.what;
        } else {
            EXPECT_TRUE(m_steps->posts.empty()) << c.what;
        }
        m_steps->Clear();
    }
}

TEST_F(AirMoveThinkingTest, ARelayBaseNeverFeedsAnotherRelayBase) {
    CAir* pby = AddFlagged("PBY", kAirRoleBomber, &CAir::m_bPby);
    const struct {
        const char* what;
        bool destinationRelay;
        bool sourceRelay;
        int expected;
    } cases[] = {
        {"relay to relay", true, true, 0},
        {"resident to relay: the relay wants 24", true, false, 18},
        {"relay to resident: the resident wants 12", false, true, 12},
        {"resident to resident", false, false, 12},
    };
    for (const auto& c : cases) {
        m_doc.m_BaseArray.DeleteOwnedElements();
        CBase* destination = Field("ﾇｰﾒｱ", kSideAllied, CPoint(200, 400));
        (c.destinationRelay ? destination->m_bPbyRelay : destination->m_bPbyResident) = 1;
        CBase* source = Field("ｴｽﾋﾟﾘｯﾂｻﾝﾄ", kSideAllied, CPoint(200, 450));
        (c.sourceRelay ? source->m_bPbyRelay : source->m_bPbyResident) = 1;
        // The source is full itself: only the destination is short.
        Park(*source, pby, 30);

        EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkPbyMove(), c.expected > 0 ? 1 : 0) << c.what;
        if (c.expected > 0) {
            CAirOrganizeBase* mission = PostedMission();
            ASSERT_NE(mission, nullptr) << c.what;
            EXPECT_EQ(mission->m_pTarget, destination) << c.what;
            EXPECT_EQ(mission->GetAssigned(source->m_AirList.FindPbySlot()), c.expected) << c.what;
        } else {
            EXPECT_TRUE(m_steps->posts.empty()) << c.what;
        }
        m_steps->Clear();
    }
}

TEST_F(AirMoveThinkingTest, TheAirMovesStopAtOnceUnderTheirSkipFlag) {
    CAir* pby = AddFlagged("PBY", kAirRoleBomber, &CAir::m_bPby);
    CBase* noumea = Field("ﾇｰﾒｱ", kSideAllied, CPoint(200, 400));
    noumea->m_bPbyResident = 1;
    Park(*Field("ｴｽﾋﾟﾘｯﾂｻﾝﾄ", kSideAllied, CPoint(200, 450)), pby, 20);
    {
        ScopedCheckFlag skip(CFUSAAIRMOVESKIP);
        EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkAirMove(), 0);
        EXPECT_TRUE(m_steps->posts.empty());
    }
    // No air route: the PBYs are the first move found.
    EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkAirMove(), 1);
    CAirOrganizeBase* mission = PostedMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->m_pTarget, noumea);
}

// --- C47s

TEST_F(AirMoveThinkingTest, TheSecondC47RouteIsTriedOnlyWhenTheFirstFails) {
    CAir* c47 = AddFlagged("C47", kAirRoleBomber, &CAir::m_bC47);
    CCorps* paratroops = UnitType(kCorpsKindAirborne);
    CBase* patna = Field("ﾊﾟﾄﾅ", kSideAllied, CPoint(100, 100));
    CBase* moulmein = Field("ﾓｰﾙﾒﾝ", kSideAllied, CPoint(160, 140));
    CBase* delhi = Field("ﾃﾞﾘｰ", kSideAllied, CPoint(60, 80));
    for (CBase* base : {patna, delhi}) {
        Park(*base, c47, 10);
        Station(base->m_CorpsList, paratroops, 6);
    }

    ASSERT_EQ(CAlliedAirMoveThinking(m_doc).ThinkC47Move(), 1);
    CAirOrganizeBase* mission = PostedMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->GetBase(), patna);
    EXPECT_EQ(mission->m_pTarget, moulmein);
    EXPECT_EQ(mission->m_nMission, kAirMissionTransfer);
    EXPECT_EQ(mission->m_nAssignedTotal, 10);
    // Delhi's transports and troops stay where they are.
    EXPECT_EQ(delhi->m_CorpsList.GetTotal(CCorpsList::kBoth), 4 + 6);
    m_steps->Clear();

    // Moulmein falls: the C47s fly from Delhi to Patna instead.
    moulmein->m_nSide = kSideJapan;
    ASSERT_EQ(CAlliedAirMoveThinking(m_doc).ThinkC47Move(), 1);
    mission = PostedMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->GetBase(), delhi);
    EXPECT_EQ(mission->m_pTarget, patna);
    m_steps->Clear();

    // Patna falls too: neither route.
    patna->m_nSide = kSideJapan;
    EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkC47Move(), 0);
    EXPECT_TRUE(m_steps->posts.empty());
}

// --- reconnaissance

TEST_F(AirMoveThinkingTest, AReconnaissanceTriesOneDrawnBaseAndOnlyOnceATurn) {
    CAir* hudson = AddType({.name = "ﾊﾄﾞｿﾝ", .role = kAirRoleBomber, .kind = kAirKindLightBomber});
    for (AirMissionRow& row : hudson->m_missions)
        row.m_nMobility = 5;
    hudson->m_missions[kMissionBomb1].m_nRange = 1200;
    hudson->m_missions[kMissionRecon].m_nRange = 1000;
    CBase* darwin = Field("ﾀﾞｰｳｨﾝ", kSideAllied, CPoint(300, 300));
    Park(*darwin, hudson, 6);
    // A base with nothing that scouts.
    Field("ﾀｳﾝｽﾞﾋﾞﾙ", kSideAllied, CPoint(350, 300));
    CBase* ambon = Field("ｱﾝﾎﾞﾝ", kSideJapan, CPoint(300, 330));

    // A base reconnaissance (roll below 50) that draws the empty base tries no other.
    SeedWhere([] { return RandomBelow(100) < 50 && RandomBelow(2) == 1; });
    EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkReconnaissance(), 0);
    EXPECT_TRUE(m_steps->posts.empty());

    SeedWhere([] { return RandomBelow(100) < 50 && RandomBelow(2) == 0; });
    EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkReconnaissance(), 1);
    CAirOrganizeBase* mission = PostedMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->GetBase(), darwin);
    EXPECT_EQ(mission->m_nMission, kAirMissionReconnaissance);
    EXPECT_EQ(mission->m_pTarget, ambon);
    m_steps->Clear();

    // A fleet reconnaissance (roll 50 or more) without an Allied fleet: the bases are not tried.
    SeedWhere([] { return RandomBelow(100) >= 50; });
    EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkReconnaissance(), 0);
    EXPECT_TRUE(m_steps->posts.empty());

    // Once a scout has reached a Japanese target this turn, nothing more.
    m_doc.m_SinarioHeader.m_bReconDone = 1;
    SeedWhere([] { return RandomBelow(100) < 50 && RandomBelow(2) == 0; });
    EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkReconnaissance(), 0);
    EXPECT_TRUE(m_steps->posts.empty());
}

// The cruiser ｱｽﾄﾘｱ of an Allied fleet 30 cells (480 km) south of the Japanese ｱﾝﾎﾞﾝ carries
// three seaplanes that scout 800 km: enough for a flight of one to three. A fleet reconnaissance
// hands on a mission of the fleet's own seaplanes at ｱﾝﾎﾞﾝ; nothing leaves the ship and the turn's
// reconnaissance is not yet counted done before the flight reaches its target. In port or under
// rain the fleet scouts nothing.
TEST_F(AirMoveThinkingTest, AFleetReconnaissanceSendsTheFleetsSeaplanesAtAJapaneseBase) {
    CAir* seagull = AddType({.name = "SOC", .role = kAirRoleBomber, .kind = kAirKindSeaplane, .takeoff = 3});
    for (AirMissionRow& row : seagull->m_missions)
        row.m_nMobility = 5;
    seagull->m_missions[kMissionRecon].m_nRange = 800;
    CBase* ambon = Field("ｱﾝﾎﾞﾝ", kSideJapan, CPoint(300, 300));
    CBase* darwin = Field("ﾀﾞｰｳｨﾝ", kSideAllied, CPoint(300, 340));
    CTF* fleet = m_doc.CreateFleet();
    fleet->m_strName = "第四十四任務部隊";
    fleet->m_nSide = kSideAllied;
    fleet->SetPosition(CPoint(300, 330));
    auto cruiserClass = std::make_unique<CClass>();
    cruiserClass->m_nType = 7; // 重巡
    cruiserClass->m_nUpperSteps = 4;
    cruiserClass->m_nMaxAircraft = 4;
    cruiserClass->m_nMaxAircraftTypes = 2;
    cruiserClass->m_nHullId = -1;
    auto cruiser = std::make_unique<CShip>();
    cruiser->m_pClass = cruiserClass.get();
    m_doc.m_ClassArray.Add(cruiserClass.release());
    cruiser->m_strOwnName = "ｱｽﾄﾘｱ";
    cruiser->m_nNameId = -1;
    cruiser->m_pLocation = fleet;
    cruiser->m_nState = kShipStateNotMoved;
    cruiser->m_nUpperSteps = 4;
    cruiser->m_nFuel = 1000;
    cruiser->m_nAllegiance = kSideAllied;
    cruiser->CreateAirList(2);
    const int slot = cruiser->m_pAirList->FindOrAddSlot(seagull);
    cruiser->m_pAirList->AddCount(slot, CAirList::kNotMoved, 3);
    CShip* ship = cruiser.get();
    m_doc.m_ShipArray.Add(cruiser.release());

    const struct {
        const char* what;
        CBase* port;
        int weather;
        bool scouts;
    } cases[] = {
        {"in port", darwin, kWeatherFine, false},
        {"at sea in rain", nullptr, kWeatherRain, false},
        {"at sea in cloud", nullptr, kWeatherCloudy, true},
    };
    for (const auto& c : cases) {
        fleet->SetPortBase(c.port);
        SetWeather(*fleet, c.weather);
        // A fleet reconnaissance (roll 50 or more); the fleet is the only one to draw.
        SeedWhere([] { return RandomBelow(100) >= 50; });

        EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkReconnaissance(), c.scouts ? 1 : 0) << c.what;
        if (!c.scouts) {
            EXPECT_TRUE(m_steps->posts.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(m_steps->posts.size(), 1u);
        EXPECT_EQ(m_steps->posts[0].step, TurnStep::AlliedAirMission);
        const auto* order = m_steps->OrderOf<AirMissionOrder>(0);
        ASSERT_NE(order, nullptr);
        const auto* mission = dynamic_cast<const CAirOrganizeForce*>(order->organiser.get());
        ASSERT_NE(mission, nullptr) << "the fleet's own organiser";
        EXPECT_EQ(mission->GetSource(), fleet);
        EXPECT_EQ(mission->m_nMission, kAirMissionReconnaissance);
        EXPECT_EQ(mission->m_pTarget, ambon);
        EXPECT_EQ(order->target, ambon);
        EXPECT_EQ(mission->m_nDistance, 480) << "30 cells of 16 km";
        EXPECT_GE(mission->m_nAssignedTotal, 1);
        EXPECT_LE(mission->m_nAssignedTotal, 3);
        EXPECT_EQ(mission->GetAssigned(0, slot), mission->m_nAssignedTotal) << "the cruiser's seaplanes";
        EXPECT_EQ(ship->m_pAirList->GetCount(slot, CAirList::kNotMoved), 3) << "they leave when it launches";
        EXPECT_EQ(m_doc.m_SinarioHeader.m_bReconDone, 0) << "done only when the flight reaches ｱﾝﾎﾞﾝ";
    }
}

// --- the airborne drop

class AirborneThinkingTest : public AirMoveThinkingTest {
protected:
    void SetUp() override {
        AirMoveThinkingTest::SetUp();
        c47 = AddFlagged("C47", kAirRoleBomber, &CAir::m_bC47);
        paratroops = UnitType(kCorpsKindAirborne);
        infantry = UnitType(kCorpsKindAttack);
        // The target, the attack's base next to it and the airborne base 50 cells (800 km) away,
        // 49 from the attack's base.
        target = Field("ﾗｴ", kSideJapan, CPoint(100, 100));
        source = Field("ﾌﾞﾅ", kSideAllied, CPoint(101, 100));
        airborneBase = Field("ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", kSideAllied, CPoint(150, 100));
        Park(*airborneBase, c47, 10);
        Station(airborneBase->m_CorpsList, paratroops, 12);
        order.units = std::make_unique<CCorpsListPlus>();
        Station(*order.units, infantry, 20);
        order.source = source;
        order.target = target;
    }

    CAir* c47 = nullptr;
    CCorps* paratroops = nullptr;
    CCorps* infantry = nullptr;
    CBase* target = nullptr;
    CBase* source = nullptr;
    CBase* airborneBase = nullptr;
    LandAttackOrder order;
};

TEST_F(AirborneThinkingTest, TheDropFliesFromTheAirborneBaseAndTakesTheAttackWithIt) {
    CCorpsListPlus* units = order.units.get();
    ASSERT_EQ(CAlliedAirMoveThinking(m_doc).ThinkAirborneOperation(order), 1);
    CAirOrganizeBase* mission = PostedMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->GetBase(), airborneBase);
    EXPECT_EQ(mission->m_pTarget, target);
    EXPECT_EQ(mission->m_nMission, kAirMissionAirborne);
    EXPECT_EQ(mission->m_nDistance, 800) << "from the airborne base to the target";
    EXPECT_EQ(mission->m_nAssignedTotal, 10);
    ASSERT_NE(mission->m_pAirborneTroops, nullptr);
    EXPECT_EQ(mission->m_pAirborneTroops->GetTotal(CCorpsList::kBoth), 10);
    ASSERT_NE(mission->m_pAttackPlan, nullptr);
    EXPECT_EQ(mission->m_pAttackPlan->m_pCorps.get(), units);
    EXPECT_EQ(mission->m_pAttackPlan->m_pOrigin, source);
    EXPECT_EQ(mission->m_pAttackPlan->m_pTarget, target);
    EXPECT_EQ(order.units, nullptr);
}

TEST_F(AirborneThinkingTest, NoDropWhenTheAttackHasNoRoomForParatroopsOrTheWeatherIsBad) {
    const struct {
        const char* what;
        int eightTypes; // 0: one type; 1: eight without airborne; 2: eight with airborne
        int units;      // of the infantry type
        int weather;
        bool drops;
    } cases[] = {
        {"eight types, none airborne", 1, 20, kWeatherFine, false},
        {"eight types, one of them airborne", 2, 20, kWeatherFine, true},
        {"the attack fills the target's 270 alone", 0, 270, kWeatherFine, false},
        {"one below the target's room", 0, 269, kWeatherFine, true},
        {"a storm at sea over the target still drops", 0, 20, kWeatherRoughSea, true},
        {"rain over the target", 0, 20, kWeatherRain, false},
    };
    for (const auto& c : cases) {
        order.units = std::make_unique<CCorpsListPlus>();
        Station(*order.units, infantry, c.units);
        if (c.eightTypes) {
            for (int i = 1; i < 7; ++i)
                Station(*order.units, UnitType(kCorpsKindDefence), 1);
            Station(*order.units, c.eightTypes == 2 ? paratroops : UnitType(kCorpsKindDefence), 1);
        }
        // The airborne base shares the target's weather zone; it flies in either, so the
        // target's own test decides.
        SetWeather(*target, c.weather);

        EXPECT_EQ(CAlliedAirMoveThinking(m_doc).ThinkAirborneOperation(order), c.drops ? 1 : 0) << c.what;
        EXPECT_EQ(m_steps->posts.size(), c.drops ? 1u : 0u) << c.what;
        EXPECT_EQ(order.units == nullptr, c.drops) << c.what << ": the units go with the drop, or stay";
        m_steps->Clear();
        // The paratroops that flew are back for the next case.
        CCorpsList& garrison = airborneBase->m_CorpsList;
        const int slot = garrison.FindOrAdd(paratroops);
        garrison.AddCount(slot, CCorpsList::kNotMoved, 12 - garrison.GetCount(slot, CCorpsList::kNotMoved));
    }
}

} // namespace
