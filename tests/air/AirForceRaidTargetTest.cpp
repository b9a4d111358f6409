#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/AirForce.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

constexpr int kRaidCruiserType = 7;
constexpr int kRaidBattleshipType = 4;
constexpr int kRaidCarrierType = 0;
constexpr int kRaidDestroyerType = 16;
constexpr int kRaidFootKind = 4; // a unit on foot, not a vehicle

// An Allied raid on a Japanese base, the group's slots and the base's holdings set per test.
class RaidTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_raid.m_nSide = 1;
        m_raid.m_nMission = kAirMissionDayBombing;
        m_raid.m_nTargetClass = CAirForce::kTargetFree;
        m_ships.m_bOwnsElements = 1;
        m_base.m_strName = "ﾗﾊﾞｳﾙ";
        m_base.m_nAirfield = 0;
        m_base.m_nFortification = 0;
        m_foot.m_nKind = 1;
        m_foot.m_nTankKind = kRaidFootKind;
        m_parked.m_nRole = kAirRoleFighter;
    }

    // A type whose bombing-1 row carries count bombs of the kind (-1: none) and whose other rows
    // carry nothing.
    static void MakeType(CAir& type, const char* name, int role, int bomb, int count = 1) {
        type.m_strName = name;
        type.m_nNationality = kAirNationUsa;
        type.m_nRole = role;
        type.m_missions[kMissionBomb1] = {5, bomb, bomb == kBombNone ? 0 : count, 500};
        type.m_missions[kMissionIntercept] = {5, kBombNone, 0, 500};
    }
    int Fly(CAir& type, int loadout, int n) {
        const int slot = m_raid.m_Group.FindOrAddLoadoutSlot(&type, loadout);
        m_raid.m_Group.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    void AddShips(CClass& shipClass, int n, CBasePoint* at) {
        for (int i = 0; i < n; ++i) {
            auto* ship = new CShip;
            ship->m_pClass = &shipClass;
            ship->m_nUpperSteps = shipClass.m_nUpperSteps;
            ship->m_pLocation = at;
            ship->m_nState = kShipStateNotMoved;
            m_ships.Add(ship);
        }
    }
    static void MakeClass(CClass& shipClass, int type, int deckArmour) {
        shipClass.m_nType = type;
        shipClass.m_nNationality = kClassNationUsa;
        shipClass.m_nUpperSteps = 30;
        shipClass.m_nDeckArmour = deckArmour;
    }
    void Park(int aircraft) {
        m_base.m_AirList.AddCount(m_base.m_AirList.FindOrAddSlot(&m_parked), CAirList::kNotMoved, aircraft);
    }
    void Garrison(int units) {
        m_base.m_CorpsList.AddCount(m_base.m_CorpsList.FindOrAdd(&m_foot), CCorpsList::kNotMoved, units);
    }
    RaidTargetWorld World() const { return {m_ships, m_header}; }

    CAirForce m_raid;
    CBase m_base;
    CShipArray m_ships;
    CSinarioHeader m_header;
    CCorps m_foot;
    CAir m_parked;
};

// --- the slot that goes next

TEST_F(RaidTargetTest, BombersLeadThenFightersAndAFixedTargetNeedsBombs) {
    CAir fighter, bomber, mediumBomber;
    MakeType(fighter, "P-40", kAirRoleFighter, kBombNone);
    MakeType(bomber, "B-25", kAirRoleBomber, kBombMedium);
    MakeType(mediumBomber, "B-26", kAirRoleBomber, kBombMedium);

    const int fighters = Fly(fighter, kMissionBomb1, 20);
    m_raid.m_nTargetClass = CAirForce::kTargetShipsInPort;
    EXPECT_EQ(-1, m_raid.ChooseAttackSlot()) << "fighters without bombs cannot attack ships in port";
    m_raid.m_nTargetClass = CAirForce::kTargetFactoryOnly;
    EXPECT_EQ(-1, m_raid.ChooseAttackSlot());
    m_raid.m_nTargetClass = CAirForce::kTargetFree;
    EXPECT_EQ(fighters, m_raid.ChooseAttackSlot());

    Fly(bomber, kMissionBomb1, 5);
    const int most = Fly(mediumBomber, kMissionBomb1, 8);
    Fly(bomber, kMissionIntercept, 12); // the same bombers on a row without bombs
    m_raid.m_nTargetClass = CAirForce::kTargetShipsInPort;
    EXPECT_EQ(most, m_raid.ChooseAttackSlot()) << "the twelve carry no bombs";
    m_raid.m_nTargetClass = CAirForce::kTargetFree;
    EXPECT_EQ(3, m_raid.ChooseAttackSlot()) << "a free choice takes the largest bomber unit";
}

TEST_F(RaidTargetTest, OfEqualBomberUnitsTheFirstLeads) {
    CAir first, second;
    MakeType(first, "B-25", kAirRoleBomber, kBombMedium);
    MakeType(second, "B-26", kAirRoleBomber, kBombMedium);
    const int lead = Fly(first, kMissionBomb1, 8);
    Fly(second, kMissionBomb1, 8);
    EXPECT_EQ(lead, m_raid.ChooseAttackSlot());
}

// --- the target at a base

TEST_F(RaidTargetTest, AFactoryOnlyRaidNeedsAFactoryOfSomeScale) {
    CAir bomber;
    MakeType(bomber, "B-17", kAirRoleBomber, kBombLarge);
    const int slot = Fly(bomber, kMissionBomb1, 10);
    m_raid.m_nTargetClass = CAirForce::kTargetFactoryOnly;
    m_raid.m_nAttackKind = -1;
    m_base.m_nFactory = 0;
    m_base.m_nFactoryScale = 0;
    EXPECT_FALSE(m_raid.ChooseBombingTarget(slot, m_base, World()));
    EXPECT_EQ(-1, m_raid.m_nAttackKind);
    m_base.m_nFactory = -1;
    m_base.m_nFactoryScale = 40;
    EXPECT_FALSE(m_raid.ChooseBombingTarget(slot, m_base, World())) << "no factory type";
    m_base.m_nFactory = 0;
    EXPECT_TRUE(m_raid.ChooseBombingTarget(slot, m_base, World()));
    EXPECT_EQ(kAirAttackFactory, m_raid.m_nAttackKind);
}

TEST_F(RaidTargetTest, AnEmptyAirfieldOfThirtyIsNeverATarget) {
    CAir fighter, bomber;
    MakeType(fighter, "P-38", kAirRoleFighter, kBombNone);
    fighter.m_nFixedGunPower = 12;
    MakeType(bomber, "B-25", kAirRoleBomber, kBombMedium);
    const int guns = Fly(fighter, kMissionIntercept, 20);
    const int bombs = Fly(bomber, kMissionBomb1, 20);
    struct AirfieldCase {
        int airfield;
        int parked;
        bool gunsAttack;
        bool bombsAttack;
    };
    const AirfieldCase cases[] = {
        {30, 0, false, false}, // the smallest airfield, empty
        {31, 0, false, true},  // guns need aircraft on the ground; bombs do not
        {30, 3, true, true},   // the smallest airfield with aircraft on it
        {80, 0, false, true},
    };
    for (const AirfieldCase& c : cases) {
        SCOPED_TRACE(c.airfield * 100 + c.parked);
        m_base.m_AirList.Clear();
        m_base.m_nAirfield = c.airfield;
        if (c.parked) Park(c.parked);
        EXPECT_EQ(c.gunsAttack, m_raid.TryAttackKind(guns, kAirAttackAirfield, m_base, World()));
        EXPECT_EQ(c.bombsAttack, m_raid.TryAttackKind(bombs, kAirAttackAirfield, m_base, World()));
        // Nothing else stands at the base: the airfield is the whole choice.
        m_raid.m_nAttackKind = -1;
        EXPECT_EQ(c.gunsAttack, m_raid.ChooseBombingTarget(guns, m_base, World()));
        EXPECT_EQ(c.gunsAttack ? kAirAttackAirfield : -1, m_raid.m_nAttackKind);
    }
}

// Which kind each sort of aircraft picks at one base, ships in port or not.
struct BaseChoiceCase {
    const char* what;
    int role;
    int kind;
    int guns;
    int dive;
    int mission;
    int bomb;
    int withoutShips;
    int withShips;
};

const BaseChoiceCase kBaseChoiceCases[] = {
    {"dive bomber by day", kAirRoleBomber, 6, 0, 1, kAirMissionDayBombing, kBombMedium, kAirAttackAirfield,
     kAirAttackShipsInPort},
    {"dive bomber at night bombs as a light bomber", kAirRoleBomber, 6, 0, 1, kAirMissionNightBombing, kBombMedium,
     kAirAttackFactory, kAirAttackShipsInPort},
    {"heavily armed bomber", kAirRoleBomber, 7, 10, 0, kAirMissionDayBombing, kBombMedium, kAirAttackAirfield,
     kAirAttackAirfield},
    {"heavy bomber", kAirRoleBomber, kAirKindHeavyBomber, 9, 0, kAirMissionDayBombing, kBombLarge, kAirAttackFactory,
     kAirAttackFactory},
    {"light bomber", kAirRoleBomber, 7, 0, 0, kAirMissionDayBombing, kBombSmall, kAirAttackFactory,
     kAirAttackShipsInPort},
    {"fighter with bombs", kAirRoleFighter, 1, 4, 0, kAirMissionDayBombing, kBombSmall, kAirAttackAirfield,
     kAirAttackAirfield},
    {"fighter with guns", kAirRoleFighter, 1, 4, 0, kAirMissionDayBombing, kBombNone, kAirAttackAirfield,
     kAirAttackAirfield},
};

TEST_F(RaidTargetTest, EachSortOfAircraftWeighsTheBaseInItsOwnOrder) {
    // A big factory, a busy airfield, and then a crowded port as well.
    m_base.m_nFactory = 0;
    m_base.m_nFactoryScale = 200;
    m_base.m_nAirfield = 60;
    Park(30);
    CClass cruiser;
    MakeClass(cruiser, kRaidCruiserType, 0);
    for (const bool crowded : {false, true}) {
        if (crowded) AddShips(cruiser, 8, &m_base);
        CShipArray afloat;
        m_ships.CollectShipsAtBase(&m_base, &afloat);
        ASSERT_EQ(crowded, afloat.GetTotalSteps() >= 200);
        for (const BaseChoiceCase& c : kBaseChoiceCases) {
            SCOPED_TRACE(std::string(c.what) + (crowded ? ", ships in port" : ""));
            CAirForce raid;
            raid.m_nTargetClass = CAirForce::kTargetFree;
            raid.m_nMission = c.mission;
            CAir type;
            MakeType(type, "type", c.role, c.bomb);
            type.m_nKind = c.kind;
            type.m_nFixedGunPower = c.guns;
            type.m_bDiveBomber = c.dive;
            const int slot = raid.m_Group.FindOrAddLoadoutSlot(&type, kMissionBomb1);
            raid.m_Group.AddCount(slot, CAirList::kNotMoved, 40);
            ASSERT_TRUE(raid.ChooseBombingTarget(slot, m_base, World()));
            EXPECT_EQ(crowded ? c.withShips : c.withoutShips, raid.m_nAttackKind);
        }
    }
}

TEST_F(RaidTargetTest, TroopsBehindFortificationsDrawTheBombsOnTheFortifications) {
    CAir bomber;
    MakeType(bomber, "B-25", kAirRoleBomber, kBombMedium);
    const int slot = Fly(bomber, kMissionBomb1, 10);
    Garrison(5);
    // 10 × 10 / 5 = 20 behind the works, 4 × 10 / 5 = 8, 2 × 10 / 5 = 4.
    const int cases[][2] = {{10, kAirAttackFortifications}, {4, kAirAttackFortifications}, {2, kAirAttackUnits}};
    for (const auto& [fortification, kind] : cases) {
        SCOPED_TRACE(fortification);
        m_base.m_nFortification = fortification;
        ASSERT_TRUE(m_raid.ChooseBombingTarget(slot, m_base, World()));
        EXPECT_EQ(kind, m_raid.m_nAttackKind);
    }
}

// Torpedoes are no bombs over land: a torpedo bomber without guns finds nothing at a base that a
// bomber with medium bombs could attack.
TEST_F(RaidTargetTest, ATorpedoIsNoBombAgainstLand) {
    CAir torpedoBomber, bomber;
    MakeType(torpedoBomber, "TBF", kAirRoleBomber, kBombTorpedo);
    MakeType(bomber, "B-25", kAirRoleBomber, kBombMedium);
    const int torpedoes = Fly(torpedoBomber, kMissionBomb1, 10);
    const int bombs = Fly(bomber, kMissionBomb1, 10);
    m_base.m_nFactory = 0;
    m_base.m_nFactoryScale = 100;
    m_base.m_nAirfield = 80;
    m_base.m_nFortification = 10;
    Garrison(5);
    for (int kind : {kAirAttackUnits, kAirAttackFactory, kAirAttackAirfield, kAirAttackFortifications}) {
        EXPECT_FALSE(m_raid.TryAttackKind(torpedoes, kind, m_base, World())) << "kind " << kind;
        EXPECT_TRUE(m_raid.TryAttackKind(bombs, kind, m_base, World())) << "kind " << kind;
    }
}

// --- ships

struct ShipTargetCase {
    const char* what;
    int bomb;
    int perAircraft;
    int dive;
    int mission;
    int aircraft;
    int cruisers, destroyers, battleships, battleshipArmour, carriers;
    int limitSetting;
    bool chosen;
    int category;
    int count;
};

const ShipTargetCase kShipTargetCases[] = {
    // g 6 × 10 = 60, G 60, Add 1, X 20 / 61 = 0, raised to 1.
    {"20 level bombers, one medium bomb, cruisers", kBombMedium, 1, 0, kAirMissionDayBombing, 20, 3, 0, 0, 0, 0, 0,
     true, kShipTargetCruiser, 1},
    // Dive by day: g 6, G 6, Add 2, X 40 / 8 = 5, three cruisers.
    {"40 dive bombers by day", kBombMedium, 1, 1, kAirMissionDayBombing, 40, 3, 0, 0, 0, 0, 0, true, kShipTargetCruiser,
     3},
    {"... and in a counter-attack", kBombMedium, 1, 1, kAirMissionCounterAttack, 40, 3, 0, 0, 0, 0, 0, true,
     kShipTargetCruiser, 3},
    // A strategic day raid does not dive at ships: level, X 0, raised to 1.
    {"... but not in a strategic day raid", kBombMedium, 1, 1, kAirMissionStrategicDay, 40, 3, 0, 0, 0, 0, 0, true,
     kShipTargetCruiser, 1},
    // Torpedoes against destroyers only: any ship, g 5, Add 2, X 100 / 7 = 14, the limit 10.
    {"torpedoes against destroyers", kBombTorpedo, 1, 0, kAirMissionDayBombing, 100, 0, 30, 0, 0, 0, 0, true,
     kShipTargetAny, 10},
    {"... with the limit at 20", kBombTorpedo, 1, 0, kAirMissionDayBombing, 100, 0, 30, 0, 0, 0, 2, true,
     kShipTargetAny, 14},
    // Torpedoes go for an armoured battleship before the carriers: g 30, Add 5, X 100 / 35 = 2.
    {"torpedoes, armoured battleship and carriers", kBombTorpedo, 1, 0, kAirMissionDayBombing, 100, 0, 0, 1, 15, 2, 0,
     true, kShipTargetBattleship, 2},
    // A deck below 15 leaves the carriers first: g 20, Add 5, X 4, three ships in all.
    {"torpedoes, thin battleship and carriers", kBombTorpedo, 1, 0, kAirMissionDayBombing, 100, 0, 0, 1, 14, 2, 0, true,
     kShipTargetCarrier, 3},
    // A medium bomb cannot pierce a deck of 9: the battleship is not counted.
    {"medium bombs, thick battleship and cruisers", kBombMedium, 1, 0, kAirMissionDayBombing, 20, 2, 0, 1, 9, 0, 0,
     true, kShipTargetCruiser, 1},
    {"medium bombs, thick battleship alone", kBombMedium, 1, 0, kAirMissionDayBombing, 20, 0, 0, 1, 9, 0, 0, false, 0,
     0},
    {"large bombs, same battleship", kBombLarge, 1, 0, kAirMissionDayBombing, 20, 0, 0, 1, 9, 0, 0, true,
     kShipTargetBattleship, 1},
    // Small bombs by day diving on destroyers: g 4, two each: G 2, Add 2, X 40 / 4 = 10, five ships.
    {"small bombs, two per aircraft, diving on destroyers", kBombSmall, 2, 1, kAirMissionDayBombing, 40, 0, 5, 0, 0, 0,
     3, true, kShipTargetSmall, 5},
    {"no bombs", kBombNone, 0, 0, kAirMissionDayBombing, 20, 3, 0, 0, 0, 0, 0, false, 0, 0},
    // A row that names a bomb but holds none counts as one bomb each: g 6, G 6, Add 2, X 5.
    {"a bomb type with no bombs", kBombMedium, 0, 1, kAirMissionDayBombing, 40, 9, 0, 0, 0, 0, 0, true,
     kShipTargetCruiser, 5},
};

TEST_F(RaidTargetTest, ShipTargetsSpreadTheAircraftOverAsManyShipsAsTheyCanSink) {
    CClass cruiser, destroyer, carrier;
    MakeClass(cruiser, kRaidCruiserType, 3);
    MakeClass(destroyer, kRaidDestroyerType, 0);
    MakeClass(carrier, kRaidCarrierType, 2);
    for (const ShipTargetCase& c : kShipTargetCases) {
        SCOPED_TRACE(c.what);
        CShipArray ships;
        ships.m_bOwnsElements = 1;
        CClass battleship;
        MakeClass(battleship, kRaidBattleshipType, c.battleshipArmour);
        CBasePoint sea;
        const auto add = [&](CClass& shipClass, int n) {
            for (int i = 0; i < n; ++i) {
                auto* ship = new CShip;
                ship->m_pClass = &shipClass;
                ship->m_pLocation = &sea;
                ships.Add(ship);
            }
        };
        add(cruiser, c.cruisers);
        add(destroyer, c.destroyers);
        add(battleship, c.battleships);
        add(carrier, c.carriers);
        m_header.m_nAttackCountLimit = c.limitSetting;

        CAirForce raid;
        raid.m_nMission = c.mission;
        CAir type;
        MakeType(type, "type", kAirRoleBomber, c.bomb, c.perAircraft);
        type.m_missions[kMissionBomb1].m_nBombCount = c.perAircraft;
        type.m_bDiveBomber = c.dive;
        const int slot = raid.m_Group.FindOrAddLoadoutSlot(&type, kMissionBomb1);
        raid.m_Group.AddCount(slot, CAirList::kNotMoved, c.aircraft);
        raid.m_nShipTargetCategory = -1;
        raid.m_nShipCount = -1;
        EXPECT_EQ(c.chosen, raid.ChooseShipTarget(slot, ships, m_header));
        if (!c.chosen) {
            EXPECT_EQ(-1, raid.m_nShipCount) << "a failed choice leaves the group as it was";
            continue;
        }
        EXPECT_EQ(c.category, raid.m_nShipTargetCategory);
        EXPECT_EQ(c.count, raid.m_nShipCount);
    }
}

// A large bomb pierces a deck of 15 but not of 16.
TEST_F(RaidTargetTest, LargeBombsReachADeckOfFifteenButNotSixteen) {
    CAir bomber;
    MakeType(bomber, "B-17", kAirRoleBomber, kBombLarge);
    const int slot = Fly(bomber, kMissionBomb1, 20);
    for (const int armour : {15, 16}) {
        CClass battleship;
        MakeClass(battleship, kRaidBattleshipType, armour);
        CShipArray ships;
        ships.m_bOwnsElements = 1;
        auto* ship = new CShip;
        ship->m_pClass = &battleship;
        ships.Add(ship);
        m_raid.m_nShipCount = -1;
        EXPECT_EQ(armour == 15, m_raid.ChooseShipTarget(slot, ships, m_header)) << "deck " << armour;
        if (armour == 15) { EXPECT_EQ(kShipTargetBattleship, m_raid.m_nShipTargetCategory); }
    }
}

// Level bombers want ten times the bombs a ship and add no aircraft for a merchant ship: 20
// aircraft a transport with one large bomb each, so 40 spread over two and 60 over three.
TEST_F(RaidTargetTest, LevelBombersAddNoAircraftForAMerchantShip) {
    CClass transport;
    MakeClass(transport, kShipTypeTransport, 0);
    CShipArray ships;
    ships.m_bOwnsElements = 1;
    for (int i = 0; i < 5; ++i) {
        auto* ship = new CShip;
        ship->m_pClass = &transport;
        ships.Add(ship);
    }
    struct Case {
        int aircraft, ships;
    };
    for (const Case c : {Case{40, 2}, Case{60, 3}, Case{59, 2}}) {
        CAirForce raid;
        raid.m_nMission = kAirMissionDayBombing;
        CAir type;
        MakeType(type, "B-17", kAirRoleBomber, kBombLarge);
        const int slot = raid.m_Group.FindOrAddLoadoutSlot(&type, kMissionBomb1);
        raid.m_Group.AddCount(slot, CAirList::kNotMoved, c.aircraft);
        ASSERT_TRUE(raid.ChooseShipTarget(slot, ships, m_header));
        EXPECT_EQ(kShipTargetMerchant, raid.m_nShipTargetCategory);
        EXPECT_EQ(c.ships, raid.m_nShipCount) << c.aircraft << " aircraft";
    }
}

TEST_F(RaidTargetTest, ShipsInPortAreChosenThroughTheShipChoice) {
    CAir bomber;
    MakeType(bomber, "B-25", kAirRoleBomber, kBombMedium);
    const int slot = Fly(bomber, kMissionBomb1, 20);
    m_raid.m_nTargetClass = CAirForce::kTargetShipsInPort;
    CClass cruiser;
    MakeClass(cruiser, kRaidCruiserType, 0);
    CBasePoint elsewhere;
    AddShips(cruiser, 4, &elsewhere);
    EXPECT_FALSE(m_raid.ChooseBombingTarget(slot, m_base, World())) << "the ships lie elsewhere";
    AddShips(cruiser, 2, &m_base);
    ASSERT_TRUE(m_raid.ChooseBombingTarget(slot, m_base, World()));
    EXPECT_EQ(kAirAttackShipsInPort, m_raid.m_nAttackKind);
    EXPECT_EQ(kShipTargetCruiser, m_raid.m_nShipTargetCategory);
    EXPECT_EQ(1, m_raid.m_nShipCount);
}

TEST_F(RaidTargetTest, TheShipChoiceTracesItsWorkingWhenAsked) {
    // 20 level bombers, one medium bomb each, against cruisers: g 60, G 60, Add 1, X 0, one ship.
    CClass cruiser;
    MakeClass(cruiser, kRaidCruiserType, 0);
    CBasePoint sea;
    AddShips(cruiser, 3, &sea);
    CAir bomber;
    MakeType(bomber, "B-25", kAirRoleBomber, kBombMedium);
    const int slot = Fly(bomber, kMissionBomb1, 20);
    {
        TraceCapture quiet(TraceCapture::Keep::TextLines);
        ASSERT_TRUE(m_raid.ChooseShipTarget(slot, m_ships, m_header));
        EXPECT_TRUE(quiet.Lines().empty()) << "nothing is traced while the flag is off";
    }
    ScopedCheckFlag on(CFUSABOMBTARGET);
    TraceCapture trace(TraceCapture::Keep::TextLines);
    ASSERT_TRUE(m_raid.ChooseShipTarget(slot, m_ships, m_header));
    const std::vector<std::string> expected = {
        "  ☆対艦爆撃目標思考",
        "    航空機B-25 任務爆撃１ 機数20 爆弾中型爆弾",
        "    Ｔ3",
        "    急降下なし",
        "    Ｎ20 目標巡洋艦",
        "    Ｐ60 Ｂ1 Ｇ60",
        "    AddG1 => G61 X0",
        "    最終決定　目標巡洋艦 隻数1",
    };
    EXPECT_EQ(expected, trace.Lines(23));
}

} // namespace
