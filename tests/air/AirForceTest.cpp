#include "air/AirForce.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/Weather.h"
#include "tests/support/SeedWhere.h"

namespace {

// A strike group between two map objects, with a few aircraft types of the kinds the rules single out.
class AirForceGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_source.m_strName = "ﾗﾊﾞｳﾙ";
        m_source.SetPosition(CPoint(400, 300));
        m_source.m_nSide = kSideJapan;
        m_target.m_strName = "敵艦隊";
        m_target.SetPosition(CPoint(410, 300));
        m_target.m_nSide = kSideAllied;
        m_force.m_pSource = &m_source;
        m_force.m_pTarget = &m_target;

        m_fighter.m_nKind = 0;
        m_fighter.m_nTakeoffClass = 1;
        m_heavy.m_nKind = kAirKindHeavyBomber;
        m_heavy.m_nTakeoffClass = 1;
        m_seaplane.m_nKind = 3;
        m_seaplane.m_nTakeoffClass = 2;
        m_transport.m_nKind = kAirKindTransport;
        m_transport.m_nTakeoffClass = 1;
        m_boatTransport.m_nKind = kAirKindTransportFlyingBoat;
        m_boatTransport.m_nTakeoffClass = 2;
    }

    // The group's slot for (type, load), filled with n aircraft in formation.
    int Fly(CAir& type, int loadout, int n) {
        const int slot = m_force.m_Group.FindOrAddLoadoutSlot(&type, loadout);
        m_force.m_Group.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }

    CBase m_source;
    CBasePoint m_target;
    CAirForce m_force;
    CAir m_fighter;
    CAir m_heavy;
    CAir m_seaplane;
    CAir m_transport;
    CAir m_boatTransport;
};

// --- losing a target that is not a base

struct TargetLossCase {
    const char* what;
    TargetLossFacts facts;
    int rate;
};

const TargetLossCase kTargetLossCases[] = {
    {"near: nothing lost even in cloud", {kAirMissionDayBombing, 300, kWeatherCloudy, false, 50}, 0},
    {"near night bombing", {kAirMissionNightBombing, 399, kWeatherCloudy, false, 50}, 0},
    {"high altitude over cloud sees nothing", {kAirMissionHighAltitudeBombing, 300, kWeatherCloudy, false, 50}, 100},
    {"... unless the target was scouted", {kAirMissionHighAltitudeBombing, 300, kWeatherCloudy, true, 50}, 80},
    {"night at 700 km in cloud: 44.8", {kAirMissionNightBombing, 700, kWeatherCloudy, false, 50}, 45},
    {"night at 700 km in fair weather", {kAirMissionNightBombing, 700, kWeatherFine, false, 50}, 32},
    {"high altitude at 700 km in rough sea: 19.2",
     {kAirMissionHighAltitudeBombing, 700, kWeatherRoughSea, false, 50},
     19},
    {"day bombing at 400 km", {kAirMissionDayBombing, 400, kWeatherFine, false, 50}, 2},
    {"day bombing at 1500 km in cloud: 22.4", {kAirMissionDayBombing, 1500, kWeatherCloudy, false, 50}, 22},
    {"far, green crews: 28.8", {kAirMissionReconnaissance, 2000, kWeatherFine, false, 19}, 29},
    {"far, crews of 20: 26.4", {kAirMissionReconnaissance, 2000, kWeatherFine, false, 20}, 26},
    {"far, crews of 59: 24", {kAirMissionReconnaissance, 2000, kWeatherFine, false, 59}, 24},
    {"far, crews of 60: 21.6", {kAirMissionReconnaissance, 2000, kWeatherFine, false, 60}, 22},
    {"far, crews of 79: 21.6", {kAirMissionReconnaissance, 2000, kWeatherFine, false, 79}, 22},
    {"far, veteran crews: 19.2", {kAirMissionReconnaissance, 2000, kWeatherFine, false, 80}, 19},
    {"8 x 1.2 x 1.1 = 10.56", {kAirMissionDayBombing, 900, kWeatherRoughSea, false, 30}, 11},
    {"night, far, cloud, green crews: capped", {kAirMissionNightBombing, 5000, kWeatherCloudy, false, 0}, 100},
};

TEST(AirForceTargetLossRateTest, RateByDistanceWeatherMissionScoutingAndCrews) {
    for (const TargetLossCase& c : kTargetLossCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rate, CAirForce::CalcTargetLossRate(c.facts));
    }
}

class AirForceTargetLostTest : public AirForceGroupTest {
protected:
    void SetUp() override {
        AirForceGroupTest::SetUp();
        std::fill(std::begin(m_header.m_anAircrewSkill), std::end(m_header.m_anAircrewSkill), 50);
        m_header.m_bTargetLostCheck = 1;
        Fly(m_heavy, kMissionBomb1, 6);
    }
    void SetTargetWeather(int code) { m_weather.m_anCode[CWeather::GetZoneOfObject(m_target)] = code; }

    CSinarioHeader m_header;
    CWeather m_weather;
};

TEST_F(AirForceTargetLostTest, HighAltitudeOverCloudAlwaysLosesAnUnscoutedTarget) {
    m_force.m_nMission = kAirMissionHighAltitudeBombing;
    SetTargetWeather(kWeatherCloudy);
    for (unsigned seed : {1u, 2u, 3u}) {
        SeedRandom(seed);
        m_force.m_bTargetLost = 0;
        m_force.CheckTargetLost(m_header, m_weather);
        EXPECT_EQ(1, m_force.m_bTargetLost) << seed;
    }
}

TEST_F(AirForceTargetLostTest, TheScenarioSettingTurnsTheCheckOff) {
    m_header.m_bTargetLostCheck = 0;
    m_force.m_nMission = kAirMissionHighAltitudeBombing;
    SetTargetWeather(kWeatherCloudy);
    m_force.CheckTargetLost(m_header, m_weather);
    EXPECT_EQ(0, m_force.m_bTargetLost);
}

TEST_F(AirForceTargetLostTest, NightBombingLosesTheTargetOnADrawBelowTheRate) {
    // 44 cells apart: 704 km, rate 45 under cloud.
    m_target.SetPosition(CPoint(444, 300));
    m_force.m_nMission = kAirMissionNightBombing;
    SetTargetWeather(kWeatherCloudy);
    SeedWhere([] { return RandomBelow(100) == 44; });
    m_force.CheckTargetLost(m_header, m_weather);
    EXPECT_EQ(1, m_force.m_bTargetLost);

    m_force.m_bTargetLost = 0;
    SeedWhere([] { return RandomBelow(100) == 45; });
    m_force.CheckTargetLost(m_header, m_weather);
    EXPECT_EQ(0, m_force.m_bTargetLost);
}

// --- flight legs

TEST_F(AirForceGroupTest, FliesStraightOutAndBackFromTheTargetPoint) {
    m_force.m_ptTarget = m_target.GetPosition();
    EXPECT_EQ(CLineStepper::East, m_force.BeginFlightLeg());
    EXPECT_EQ(CPoint(400, 300), m_force.m_FlightLine.GetStart());
    EXPECT_EQ(CPoint(410, 300), m_force.m_FlightLine.GetEnd());
    EXPECT_EQ(CPoint(401, 300), m_force.StepFlight());

    // The target has sailed on; the group goes home from where it attacked.
    m_target.SetPosition(CPoint(420, 310));
    m_force.m_bOutbound = 0;
    m_force.m_nSide = kSideAllied;
    EXPECT_EQ(CLineStepper::West + CAirForce::kAlliedMarkerFrames, m_force.BeginFlightLeg());
    EXPECT_EQ(CPoint(410, 300), m_force.m_FlightLine.GetStart());
    EXPECT_EQ(CPoint(400, 300), m_force.m_FlightLine.GetEnd());
}

TEST_F(AirForceGroupTest, LegsToAndFromTheUsMainlandRunAlongARowToTheEastEdge) {
    CBase mainland;
    mainland.m_strName = "ｻﾝﾌﾗﾝｼｽｺ";
    mainland.m_bWestCoast = 1;
    mainland.SetPosition(CPoint(kNotPlaced, kNotPlaced));
    m_force.m_pTarget = &mainland;
    m_force.m_ptTarget = CAirForce::kNoTargetPoint;

    EXPECT_EQ(CLineStepper::East, m_force.BeginFlightLeg());
    EXPECT_EQ(CPoint(400, 300), m_force.m_FlightLine.GetStart());
    EXPECT_EQ(CPoint(799, 300), m_force.m_FlightLine.GetEnd());
    m_force.m_bOutbound = 0;
    EXPECT_EQ(CLineStepper::West, m_force.BeginFlightLeg());
    EXPECT_EQ(CPoint(799, 300), m_force.m_FlightLine.GetStart());
    EXPECT_EQ(CPoint(400, 300), m_force.m_FlightLine.GetEnd());

    // From the mainland to a target on the map: in along the target's row, out the same way.
    CAirForce raid;
    raid.m_pSource = &mainland;
    raid.m_pTarget = &m_source;
    raid.m_ptTarget = CAirForce::kNoTargetPoint;
    raid.m_nSide = kSideAllied;
    EXPECT_EQ(CLineStepper::West + CAirForce::kAlliedMarkerFrames, raid.BeginFlightLeg());
    EXPECT_EQ(CPoint(799, 300), raid.m_FlightLine.GetStart());
    EXPECT_EQ(CPoint(400, 300), raid.m_FlightLine.GetEnd());
    raid.m_bOutbound = 0;
    EXPECT_EQ(CLineStepper::East + CAirForce::kAlliedMarkerFrames, raid.BeginFlightLeg());
    EXPECT_EQ(CPoint(400, 300), raid.m_FlightLine.GetStart());
    EXPECT_EQ(CPoint(799, 300), raid.m_FlightLine.GetEnd());
}

TEST(AirForceArrivalTest, OnlyFightingMissionsTurnForHomeAndOnlyOnce) {
    // Missions that fly home after the fight: 2-4 and 9-14.
    const bool fliesHome[kAirMissionCodeCount] = {false, false, true,  true,  true, false, false, false,
                                                  false, true,  true,  true,  true, true,  true};
    for (int mission = 0; mission < kAirMissionCodeCount; ++mission) {
        SCOPED_TRACE(mission);
        CAirForce force;
        force.m_nMission = mission;
        EXPECT_EQ(fliesHome[mission], force.TurnForHome());
        EXPECT_EQ(fliesHome[mission] ? 0 : 1, force.m_bOutbound);
        EXPECT_FALSE(force.TurnForHome());
    }
}

// --- airborne troops

class AirForceAirborneTest : public AirForceGroupTest {
protected:
    void SetUp() override {
        AirForceGroupTest::SetUp();
        m_force.m_nMission = kAirMissionAirborne;
        m_force.m_pAirborneTroops = std::make_unique<CCorpsList>();
        const int slot = m_force.m_pAirborneTroops->FindOrAdd(&m_paratroops);
        m_force.m_pAirborneTroops->AddCount(slot, CCorpsList::kNotMoved, 10);
    }
    int Landed() const { return m_force.m_pAirborneTroops->GetCount(0, CCorpsList::kNotMoved); }
    int Back() const { return m_force.m_pAirborneTroops->GetCount(0, CCorpsList::kMoved); }

    CCorps m_paratroops;
};

TEST_F(AirForceAirborneTest, TroopsLandAndReturnInProportionToTheTransports) {
    // Five transports: three get through, one is shot down, one driven off; escorts do not count.
    const int slot = Fly(m_transport, kMissionAirborne, 5);
    m_force.m_Group.ShootDown(slot);
    m_force.m_Group.Repel(slot);
    const int escort = Fly(m_fighter, kMissionIntercept, 8);
    m_force.m_Group.Repel(escort);
    m_force.SettleAirborneTroops();
    EXPECT_EQ(6, Landed());
    EXPECT_EQ(2, Back());
}

TEST_F(AirForceAirborneTest, RoundingUpNeverLandsAndReturnsMoreThanFlew) {
    // One transport through, two driven off: 10 × 1/3 → 4 landed, 10 × 2/3 → 7 back, cut to the 6 left.
    const int boats = Fly(m_boatTransport, kMissionAirborne, 2);
    m_force.m_Group.Repel(boats);
    const int planes = Fly(m_transport, kMissionAirborne, 1);
    m_force.m_Group.Repel(planes);
    m_force.SettleAirborneTroops();
    EXPECT_EQ(4, Landed());
    EXPECT_EQ(6, Back());
}

TEST_F(AirForceAirborneTest, AGroupWhollyShotDownStillPutsOneTrooperDown) {
    const int slot = Fly(m_transport, kMissionAirborne, 2);
    m_force.m_Group.ShootDown(slot);
    m_force.m_Group.ShootDown(slot);
    m_force.SettleAirborneTroops();
    EXPECT_EQ(1, Landed());
    EXPECT_EQ(0, Back());
}

TEST_F(AirForceAirborneTest, WithoutTransportsNobodyLandsAndAllFlyBack) {
    Fly(m_fighter, kMissionAirborne, 4);
    m_force.SettleAirborneTroops();
    EXPECT_EQ(0, Landed());
    EXPECT_EQ(10, Back());
}

// --- interceptors coming down short of an airfield

struct ShortAirfieldCase {
    const char* what;
    int type; // 0 fighter, 1 heavy bomber, 2 seaplane
    int airfield;
    bool lost;
};

const ShortAirfieldCase kShortAirfieldCases[] = {
    {"heavy bomber at 60", 1, 60, true},  {"heavy bomber at 79", 1, 79, true},
    {"heavy bomber at 80", 1, 80, false}, {"fighter at 39", 0, 39, true},
    {"fighter at 40", 0, 40, false},      {"seaplane at 0", 2, 0, false},
};

TEST_F(AirForceGroupTest, InterceptorsTooBigForTheAirfieldAreLost) {
    for (const ShortAirfieldCase& c : kShortAirfieldCases) {
        SCOPED_TRACE(c.what);
        CAir* types[] = {&m_fighter, &m_heavy, &m_seaplane};
        CAirForce interceptors;
        const int slot = interceptors.m_Group.FindOrAddLoadoutSlot(types[c.type], kMissionIntercept);
        interceptors.m_Group.AddCount(slot, CAirList::kNotMoved, 5);
        interceptors.m_Group.ShootDown(slot);
        interceptors.m_Group.Repel(slot);
        EXPECT_EQ(c.lost, interceptors.ForceLandShortOfAirfield(c.airfield));
        EXPECT_EQ(c.lost ? 5 : 1, interceptors.m_Group.GetShotDown(slot));
        EXPECT_EQ(c.lost ? 0 : 3, interceptors.m_Group.GetCount(slot, CAirList::kNotMoved));
        EXPECT_EQ(c.lost ? 0 : 1, interceptors.m_Group.GetRepelled(slot));
    }
}

TEST_F(AirForceGroupTest, AShortAirfieldTakesOnlyTheTypesItCannotTake) {
    const int fighters = Fly(m_fighter, kMissionIntercept, 4);
    const int heavies = Fly(m_heavy, kMissionIntercept, 2);
    EXPECT_TRUE(m_force.ForceLandShortOfAirfield(50));
    EXPECT_EQ(4, m_force.m_Group.GetCount(fighters, CAirList::kNotMoved));
    EXPECT_EQ(2, m_force.m_Group.GetShotDown(heavies));
    // Nothing left to lose: no crash landing reported.
    EXPECT_FALSE(m_force.ForceLandShortOfAirfield(50));
}

// --- survivors, landing point and defenders

TEST_F(AirForceGroupTest, SurvivorsOfOneTypeMergeAcrossLoads) {
    const int bombers = Fly(m_heavy, kMissionBomb1, 5);
    Fly(m_heavy, kMissionBomb2, 2);
    const int fighters = Fly(m_fighter, kMissionIntercept, 3);
    m_force.m_Group.ShootDown(bombers);
    m_force.m_Group.Repel(bombers);
    m_force.m_Group.ShootDown(fighters);
    m_force.m_Group.ShootDown(fighters);
    m_force.m_Group.ShootDown(fighters);
    EXPECT_EQ(5, m_force.GetAircraftCount());

    CAirList survivors;
    m_force.CollectSurvivors(survivors);
    EXPECT_EQ(CAirForce::kGroupSlots, survivors.m_nCapacity);
    EXPECT_EQ(&m_heavy, survivors.GetAir(0));
    EXPECT_EQ(6, survivors.GetCount(0, CAirList::kNotMoved));
    EXPECT_EQ(nullptr, survivors.GetAir(1));
}

TEST_F(AirForceGroupTest, ATransferLandsAtItsTargetEverythingElseAtHome) {
    EXPECT_EQ(&m_target, m_force.GetLandingPoint());
    m_force.m_nMission = kAirMissionDayBombing;
    EXPECT_EQ(&m_source, m_force.GetLandingPoint());
    EXPECT_FALSE(m_force.IsStrategicBombing());
    m_force.m_nMission = kAirMissionStrategicNight;
    EXPECT_TRUE(m_force.IsStrategicBombing());
}

TEST_F(AirForceGroupTest, DefendersAreTakenNearestFirst) {
    CBasePoint nearBase;
    CBasePoint farBase;
    nearBase.SetPosition(CPoint(412, 300));
    farBase.SetPosition(CPoint(415, 300));
    m_force.m_pDefenders = std::make_unique<CBasePointArray>();
    m_force.m_pDefenders->m_ptReference = m_target.GetPosition();
    m_force.m_pDefenders->Add(&farBase);
    m_force.m_pDefenders->Add(&m_target);
    m_force.m_pDefenders->Add(&nearBase);

    EXPECT_EQ(&nearBase, m_force.TakeNearestDefenderExceptTarget());
    EXPECT_EQ(&m_target, m_force.TakeNearestDefender());
    EXPECT_EQ(&farBase, m_force.TakeNearestDefender());
    EXPECT_EQ(nullptr, m_force.TakeNearestDefender());
}

TEST(AirForceInterceptorsTest, TheRaidOwnsItsInterceptorsUntilTheyAreTaken) {
    CAirForce raid;
    EXPECT_EQ(nullptr, raid.TakeInterceptors());
    auto* interceptors = new CAirForce;
    raid.SetInterceptors(interceptors);
    std::unique_ptr<CAirForce> taken(raid.TakeInterceptors());
    EXPECT_EQ(interceptors, taken.get());
    EXPECT_EQ(nullptr, raid.TakeInterceptors());
}

// --- the load taken from a Japanese base

TEST_F(AirForceGroupTest, AJapaneseBaseGivesUpTroopsAndCargoAnAlliedOneNothing) {
    CCorps paratroops;
    const int garrison = m_source.m_CorpsList.FindOrAdd(&paratroops);
    m_source.m_CorpsList.AddCount(garrison, CCorpsList::kNotMoved, 12);
    m_source.AddStock(kMaterialFuel, CBase::kNotMoved, 500);
    auto load = [&](CAirForce& force) {
        force.m_pSource = &m_source;
        force.m_pAirborneTroops = std::make_unique<CCorpsList>();
        force.m_pAirborneTroops->AddCount(force.m_pAirborneTroops->FindOrAdd(&paratroops), CCorpsList::kNotMoved, 5);
        force.m_pCargo = std::make_unique<CCarryList>(CCarryList::kMaxSlots);
        force.m_pCargo->AddAmount(force.m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 200);
    };

    CAirForce allied;
    allied.m_nSide = kSideAllied;
    load(allied);
    allied.TakeLoadFromSource();
    EXPECT_EQ(12, m_source.m_CorpsList.GetCount(garrison, CCorpsList::kNotMoved));
    EXPECT_EQ(500, m_source.GetStock(kMaterialFuel, CBase::kNotMoved));

    CAirForce japanese;
    load(japanese);
    japanese.TakeLoadFromSource();
    EXPECT_EQ(7, m_source.m_CorpsList.GetCount(garrison, CCorpsList::kNotMoved));
    EXPECT_EQ(300, m_source.GetStock(kMaterialFuel, CBase::kNotMoved));
}

// --- texts of the raid screens

TEST_F(AirForceGroupTest, RaidTextsNameTheMissionAndTheBombs) {
    m_heavy.m_missions[kMissionBomb1] = {3, kBombMedium, 4, 1200};
    m_fighter.m_missions[kMissionBomb2] = {5, kBombTorpedo, 1, 600};
    m_fighter.m_missions[kMissionIntercept] = {9, kBombNone, 0, 800};
    const int bombers = Fly(m_heavy, kMissionBomb1, 6);
    const int torpedo = Fly(m_fighter, kMissionBomb2, 3);
    const int escort = Fly(m_fighter, kMissionIntercept, 4);

    CString text;
    m_force.FormatBombLoad(text, bombers, -1, false);
    EXPECT_STREQ("中型爆弾24発投下", text.GetString());
    m_force.FormatBombLoad(text, torpedo, 2, true);
    EXPECT_STREQ("航空魚雷2発命中", text.GetString());
    EXPECT_EQ(12, m_force.GetBombCount(bombers, 3));

    m_force.m_nMission = kAirMissionDayBombing;
    m_force.GetAttackMethodName(bombers, text);
    EXPECT_STREQ("水平爆撃", text.GetString());
    m_heavy.m_bDiveBomber = 1;
    m_force.GetAttackMethodName(bombers, text);
    EXPECT_STREQ("急降下爆撃", text.GetString());
    m_force.GetAttackMethodName(torpedo, text);
    EXPECT_STREQ("雷撃", text.GetString());
    m_force.GetAttackMethodName(escort, text);
    EXPECT_STREQ("", text.GetString());
    m_force.m_nMission = kAirMissionNightBombing;
    m_force.GetAttackMethodName(torpedo, text);
    EXPECT_STREQ("夜間爆撃", text.GetString());

    const char* const kinds[kAirMissionCodeCount] = {
        "", "", "高高度爆撃", "夜間爆撃", "昼間爆撃", "迎撃", "迎撃", "迎撃", "迎撃", "偵察", "",
        "高高度爆撃", "夜間爆撃", "昼間爆撃", "航空反撃"};
    for (int mission = 0; mission < kAirMissionCodeCount; ++mission) {
        SCOPED_TRACE(mission);
        m_force.m_nMission = mission;
        m_force.FormatRaidKind(text);
        EXPECT_STREQ(kinds[mission], text.GetString());
    }
    m_force.m_nMission = kAirMissionAirborne;
    m_force.FormatMissionText(text);
    EXPECT_STREQ("任務：空挺", text.GetString());
    m_force.m_nMission = kAirMissionReconnaissance;
    m_force.FormatMissionText(text);
    EXPECT_STREQ("任務：偵察", text.GetString());
}

} // namespace

namespace {

// --- landing on the ships of a fleet

TEST(AirForceLandOnFleetTest, SurvivorsFillTheUsableDecksOfTheFleetInShipOrder) {
    CBasePoint fleet;
    fleet.SetPosition(CPoint(300, 200));
    CBasePoint elsewhere;
    CAir fighter;
    fighter.m_nNationality = kAirNationUsa;
    fighter.m_nTakeoffClass = 0;

    CClass carrierClass;
    carrierClass.m_nType = 0;
    carrierClass.m_nNationality = kClassNationUsa;
    carrierClass.m_nUpperSteps = 20;
    carrierClass.m_nMaxAircraftTypes = 2;
    carrierClass.m_nMaxAircraft = 3;
    CClass largeClass;
    largeClass.m_nType = 0;
    largeClass.m_nNationality = kClassNationUsa;
    largeClass.m_nUpperSteps = 20;
    largeClass.m_nMaxAircraftTypes = 2;
    largeClass.m_nMaxAircraft = 30;

    CShipArray ships; // the game's ships, in order
    ships.m_bOwnsElements = 1;
    auto addShip = [&](CClass& shipClass, CBasePoint* at, int upperSteps) {
        auto* ship = new CShip;
        ship->m_pClass = &shipClass;
        ship->m_nUpperSteps = upperSteps;
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        ship->CreateAirList(2);
        ships.Add(ship);
        return ship;
    };
    CShip* elsewhereShip = addShip(largeClass, &elsewhere, 20);
    CShip* first = addShip(carrierClass, &fleet, 20);
    CShip* wrecked = addShip(largeClass, &fleet, 10); // half its upper works gone: no deck
    CShip* last = addShip(largeClass, &fleet, 20);

    CAirForce strike;
    strike.m_pSource = &fleet;
    strike.m_nMission = kAirMissionDayBombing;
    strike.m_nSide = kSideAllied;
    const int slot = strike.m_Group.FindOrAddLoadoutSlot(&fighter, kMissionBomb1);
    strike.m_Group.AddCount(slot, CAirList::kNotMoved, 7);
    strike.m_Group.Repel(slot);
    strike.m_Group.ShootDown(slot);
    strike.LandOnFleet(ships);

    auto aboard = [](const CShip* ship) { return ship->m_pAirList->GetTotal(CAirList::kMoved); };
    EXPECT_EQ(3, aboard(first));
    EXPECT_EQ(0, aboard(wrecked));
    EXPECT_EQ(3, aboard(last));
    EXPECT_EQ(0, aboard(elsewhereShip));
    EXPECT_EQ(0, first->m_pAirList->GetTotal(CAirList::kNotMoved));
}

} // namespace
