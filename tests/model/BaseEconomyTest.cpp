// The base's economy: capacities, deliveries by ship and air, the factory, the turn end and the
// engineers' construction, with the numbers the rules are built on.
#include <gtest/gtest.h>

#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/CarryList.h"
#include "tests/model/BaseRulesFixture.h"

namespace {

// Short names for the two halves of a stock. The tests also pass them to the corps list's
// GetCount, so they rely on both classes numbering the halves alike.
constexpr int kNot = CBase::kNotMoved;
constexpr int kMov = CBase::kMoved;

// Every test starts from a new base, sets the few fields its rule depends on and compares the
// resulting figures. What can still be used this turn is in the not-moved half, and what has
// arrived or worked is in the moved half, so most checks name the half they expect.
class BaseEconomyTest : public ::testing::Test, public BaseRulesFixture {
protected:
    CBase& base = *MakeBase("基地");

    // Builds a load from rows of corps, material, not-moved and moved amount. A row with a corps
    // ignores its material; a row with a null corps is a material row. Rows for the same corps or
    // material add up in one slot.
    static CCarryList Cargo(std::initializer_list<std::tuple<CCorps*, int, int, int>> slots) {
        CCarryList cargo;
        for (auto [corps, material, first, second] : slots) {
            const int slot = corps ? cargo.FindOrAddCorps(corps) : cargo.FindOrAddMaterial(material);
            cargo.AddAmount(slot, CCarryList::kNotMoved, first);
            cargo.AddAmount(slot, CCarryList::kMoved, second);
        }
        return cargo;
    }
};

// Units follow the area and steps follow the port. The airfield figures all fit (area + 1) times
// 300 on a plain, 100 in mountains and 200 elsewhere: area 2 in terrain 5 gives 3 * 200 = 600.
TEST_F(BaseEconomyTest, CapacitiesFollowAreaPortAndTerrain) {
    struct Case {
        int area, terrain, port;
        int units, steps, airfield;
    };
    const Case cases[] = {
        {0, 2, 0, 270, 0, 100},         // 小, 山地
        {0, 0, 1, 270, 200, 300},       // 小, 平地
        {1, 1, 2, 540, 2000, 400},      // 中, 荒地
        {1, 3, 3, 540, 100000000, 400}, // 中, 密林: every terrain but plain and mountain counts alike
        {2, 2, 3, 990, 100000000, 300}, // 大, 山地
        {2, 0, 0, 990, 0, 900},         // 大, 平地
        {2, 5, 0, 990, 0, 600},         // 大, 湿地
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " terrain " << c.terrain);
        // The one base serves all rows, which works because each row sets all three fields the
        // capacities depend on.
        base.m_nArea = c.area;
        base.m_nTerrain = c.terrain;
        base.m_nPortSize = c.port;
        EXPECT_EQ(base.GetUnitCapacity(), c.units);
        EXPECT_EQ(base.GetPortStepCapacity(), c.steps);
        EXPECT_EQ(base.GetMaxAirfield(), c.airfield);
    }
}

TEST_F(BaseEconomyTest, AircraftWithoutRoomAreBrokenUpIntoIronAndAluminium) {
    CAir* zero = MakeAir("零戦", kAirRoleFighter, 7, 3);
    CAir* other = MakeAir("九六艦戦", kAirRoleFighter, 5, 2);
    // The 995 already there are in the moved half, the half that arriving aircraft join, so room
    // for 4 is left before 999.
    AddAir(base, zero, 0, 995);
    CAirList arriving;
    // The arrivals are split into 4 ready and 6 moved, to show that both halves land and that both
    // end up as moved.
    arriving.AddCount(arriving.FindOrAddSlot(zero), CAirList::kNotMoved, 4);
    arriving.AddCount(arriving.FindOrAddSlot(zero), CAirList::kMoved, 6);
    arriving.AddCount(arriving.FindOrAddSlot(other), CAirList::kNotMoved, 2);

    base.ReceiveAircraft(arriving);

    // 4 of the 10 fit under 999; the other type finds a free slot and lands whole.
    EXPECT_EQ(AirContents(base.m_AirList), (std::vector<AirSlot>{{zero, 0, 999}, {other, 0, 2}}));
    // Six aircraft find no room. Each yields the iron and aluminium set for its type, 7 and 3, so
    // 42 iron and 18 aluminium go into the moved stock.
    EXPECT_EQ(base.GetStock(kMaterialIron, kMov), 6 * 7);
    EXPECT_EQ(base.GetStock(kMaterialAluminium, kMov), 6 * 3);
}

// When all slots are taken, even a small delivery has nowhere to go: the 3 aircraft yield 3 * 10
// iron and 3 * 20 aluminium.
TEST_F(BaseEconomyTest, AircraftOfATypeWithoutSlotAreAllBrokenUp) {
    // The types share a name but are separate objects, and each is expected to take a slot of its
    // own, so this fills the list.
    for (int i = 0; i < CAirList::kMaxSlots; ++i)
        AddAir(base, MakeAir("型", kAirRoleFighter), 1, 0);
    CAir* late = MakeAir("紫電", kAirRoleFighter, 10, 20);
    CAirList arriving;
    arriving.AddCount(arriving.FindOrAddSlot(late), CAirList::kNotMoved, 3);

    base.ReceiveAircraft(arriving);

    EXPECT_EQ(base.m_AirList.FindSlot(late), -1);
    EXPECT_EQ(base.GetStock(kMaterialIron, kMov), 30);
    EXPECT_EQ(base.GetStock(kMaterialAluminium, kMov), 60);
}

TEST_F(BaseEconomyTest, CargoFillsTheGarrisonUpToCapacityAndTheRestBecomesIron) {
    base.m_nArea = 0; // 270 units
    Load(base.m_CorpsList, {{guard, 250, 0}});
    // Sets the iron value of one unit, so the amount expected from the surplus can be worked out.
    attack->m_nIron = 4;
    const CCarryList cargo = Cargo({{attack, kMaterialNone, 25, 5}, {nullptr, kMaterialFuel, 100, 20}});

    base.ReceiveCargo(cargo);

    // There is room for 270 - 250 = 20 of the 30 arriving units. They join as moved, and the other
    // 10 become 10 * 4 = 40 iron.
    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{guard, 250, 0}, {attack, 0, 20}}));
    EXPECT_EQ(base.GetStock(kMaterialIron, kMov), 10 * 4);
    // The 100 and 20 of the load are added together; how they were split on the ship does not
    // matter on arrival.
    EXPECT_EQ(base.GetStock(kMaterialFuel, kMov), 120);
}

// Unlike ReceiveCargo this empties the cargo it is given, stores no materials, and tells by its
// result whether there was something to unload.
TEST_F(BaseEconomyTest, AlliedSupplyJoinsTheGarrisonUsesUpMaterialsAndCutsToCapacity) {
    base.m_nArea = 0;
    Load(base.m_CorpsList, {{guard, 260, 0}});
    CCarryList cargo = Cargo({{attack, kMaterialNone, 30, 0}, {nullptr, kMaterialAmmunition, 500, 0}});

    EXPECT_TRUE(base.UnloadAlliedCargo(cargo));

    // 260 + 30 = 290 is cut to 270. The test fixes the total alone and leaves open which corps
    // gives up the 20.
    EXPECT_EQ(base.m_CorpsList.GetTotal(CCorpsList::kBoth), 270);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CBase::kBoth), 0);
    for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot)
        EXPECT_TRUE(cargo.IsSlotEmpty(slot)) << slot;

    CCarryList empty;
    EXPECT_FALSE(base.UnloadAlliedCargo(empty));
}

TEST_F(BaseEconomyTest, AnAirTransportCarriesUnitsAndMaterialsFromOneBaseToAnother) {
    CBase& to = *MakeBase("行先");
    Load(base.m_CorpsList, {{airborne, 12, 0}, {guard, 5, 0}});
    base.AddStock(kMaterialAmmunition, kNot, 50);
    // The same load is passed to both ends, so what is taken at one base and what arrives at the
    // other must agree. It asks for 80 ammunition although 50 are in stock.
    const CCarryList load = Cargo({{airborne, kMaterialNone, 12, 0}, {nullptr, kMaterialAmmunition, 80, 0}});

    base.TakeAirTransportLoad(load);
    to.ReceiveAirTransportLoad(load);

    // The airborne slot empties and compacts away; the ammunition may go below zero.
    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{guard, 5, 0}}));
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, kNot), -30);
    EXPECT_EQ(Contents(to.m_CorpsList), (std::vector<CorpsSlot>{{airborne, 0, 12}}));
    EXPECT_EQ(to.GetStock(kMaterialAmmunition, kMov), 80);
}

// The smallest limit wins. In the first row 400 ore at 40 a batch allow 10 batches and so 20 iron;
// in the second a scale of 50 at order 10 allows 5 batches and so 10 iron.
TEST_F(BaseEconomyTest, ProcessingOutputIsLimitedByInputOrderFactoryAndRoom) {
    struct Case {
        const char* what;
        int factory, order, scale, input, inputStock, level, roomTaken;
        int output;
    };
    const Case cases[] = {
        {"製鉄所: the ore allows 10 batches", 0, 50, 100, kMaterialIronOre, 400, 0, 0, 20},
        {"製鉄所: the factory allows 5 batches", 0, 10, 50, kMaterialIronOre, 4000, 0, 0, 10},
        {"精錬所", 1, 100, 30, kMaterialBauxite, 1000, 0, 0, 30},
        {"精油所: moved room caps it", 2, 100, 100, kMaterialCrudeOil, 10000, 0, CBase::kMaxStock - 7, 7},
        {"弾薬工場", 6, 100, 40, kMaterialIron, 60, 0, 0, 30},
        {"人造精油所 at level 5", 7, 100, 100, kMaterialNone, 0, 5, 0, 100},
        {"人造精油所 at level 0", 7, 100, 100, kMaterialNone, 0, 0, 0, 50},
        {"造船所 makes nothing", 3, 100, 100, kMaterialNone, 0, 0, 0, 0},
        {"no factory", -1, 100, 100, kMaterialNone, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase& b = *MakeBase("工場");
        b.m_nFactory = c.factory;
        b.m_nPublicOrder = c.order;
        b.m_nFactoryScale = c.scale;
        if (c.input != kMaterialNone) b.AddStock(c.input, kNot, c.inputStock);
        // The room is taken up in the moved half, where the output would go. With all but 7 of the
        // maximum filled, the refinery may make no more than 7.
        if (b.GetFactoryMaterial() != kMaterialNone) b.AddStock(b.GetFactoryMaterial(), kMov, c.roomTaken);
        EXPECT_EQ(b.GetProcessingOutput(c.level), c.output);
    }
}

// An output of 5 at 2 a batch needs 3 whole batches, so 120 ore. The 50 moved ones go first and
// the remaining 70 come from the 500, which leaves 430.
TEST_F(BaseEconomyTest, ProcessingUsesTheMovedInputFirstAndWholeBatches) {
    base.m_nFactory = 0; // 40 ore make 2 iron
    base.AddStock(kMaterialIronOre, kNot, 500);
    base.AddStock(kMaterialIronOre, kMov, 50);
    base.ConsumeProcessingInput(5); // 3 batches
    EXPECT_EQ(base.GetStock(kMaterialIronOre, kMov), 0);
    EXPECT_EQ(base.GetStock(kMaterialIronOre, kNot), 430);

    // These codes have no input material, so a stock that another factory could use must stay as
    // it is, however large the output.
    for (int factory : {7, 3, -1}) {
        CBase& b = *MakeBase("工場");
        b.m_nFactory = factory;
        b.AddStock(kMaterialCrudeOil, kMov, 10);
        b.ConsumeProcessingInput(100);
        EXPECT_EQ(b.GetStock(kMaterialCrudeOil, kMov), 10) << factory;
    }
}

// An empty name means there is no such material; code 7 has an output without an input. Codes 11
// and 12 cost and grow like 4 and 5, and -1, no factory, gives zero for both figures.
TEST_F(BaseEconomyTest, FactoryMaterialsAndExtensionsByFactoryCode) {
    struct Case {
        int factory;
        const char* input;
        const char* output;
        int iron, step;
    };
    const Case cases[] = {
        {0, "鉄鉱石", "鉄", 700, 50}, {1, "ﾎﾞｰｷｻｲﾄ", "ｱﾙﾐ", 700, 50},
        {2, "原油", "燃料", 700, 50}, {4, "", "", 700, 50},
        {5, "", "", 400, 15},         {6, "鉄", "弾薬", 500, 30},
        {7, "", "燃料", 1000, 10},    {8, "", "", 500, 10},
        {11, "", "", 700, 50},        {12, "", "", 400, 15},
        {-1, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factory);
        base.m_nFactory = c.factory;
        CString input, output;
        base.GetProcessingInputName(input);
        base.GetFactoryMaterialName(output);
        EXPECT_EQ(input, c.input);
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(base.GetExtensionIron(), c.iron);
        EXPECT_EQ(base.GetExtensionStep(), c.step);
    }
}

// The total is kept in every case. With 9 free and 20 moved, 9 are merged and 11 wait in the moved
// half for a later turn.
TEST_F(BaseEconomyTest, EndTurnMergesStocksUpToTheLimitAndLeavesTheExcessMoved) {
    struct Case {
        int notMoved, moved;
        int afterNotMoved, afterMoved;
    };
    const Case cases[] = {
        {CBase::kMaxStock - 9, 20, CBase::kMaxStock, 11},
        {CBase::kMaxStock - 20, 20, CBase::kMaxStock, 0},
        {100, 50, 150, 0},
        {-30, 10, -20, 0},
    };
    for (const Case& c : cases) {
        base.ClearStocks();
        // Written straight into the array to get exact halves, including the negative stock an air
        // transport can leave: -30 and 10 become -20, not zero.
        base.m_nStock[kMaterialFuel][kNot] = c.notMoved;
        base.m_nStock[kMaterialFuel][kMov] = c.moved;
        base.EndTurn();
        EXPECT_EQ(base.GetStock(kMaterialFuel, kNot), c.afterNotMoved) << c.notMoved;
        EXPECT_EQ(base.GetStock(kMaterialFuel, kMov), c.afterMoved) << c.notMoved;
    }
}

// The order inside the turn end matters: aircraft are readied before the units are reset. Were the
// units reset first, all 7 would work, and their 70 points would ready all five aircraft.
TEST_F(BaseEconomyTest, EndTurnReadiesAircraftAsFarAsTheMaintenanceUnitsReach) {
    CAir* bomber = MakeAir("一式陸攻", kAirRoleBomber);
    bomber->m_nMaintenancePoints = 10;
    AddAir(base, bomber, 0, 5);
    // Only the ready maintenance units work: 3 of them give 30 points, three aircraft.
    Load(base.m_CorpsList, {{maintenance, 3, 4}, {guard, 1, 2}});

    base.EndTurn();

    EXPECT_EQ(AirContents(base.m_AirList), (std::vector<AirSlot>{{bomber, 3, 2}}));
    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{maintenance, 7, 0}, {guard, 3, 0}}));
}

// The attacker object itself must survive the reset with just its two continuation marks cleared,
// which is why it can still be asked afterwards.
TEST_F(BaseEconomyTest, ResetTurnFlagsClearsTheTurnsMarks) {
    base.SetScouted(1);
    base.m_bConfusion = 1;
    base.m_nPatrolRadius = 12;
    base.EnsureBattleAttacker();
    base.GetBattleAttacker()->m_bJapanContinued = 1;
    base.GetBattleAttacker()->m_bAlliedContinued = 1;

    base.ResetTurnFlags();

    EXPECT_FALSE(base.IsScouted());
    EXPECT_EQ(base.m_bConfusion, 0);
    EXPECT_EQ(base.m_nPatrolRadius, 0);
    EXPECT_EQ(base.GetBattleAttacker()->m_bJapanContinued, 0);
    EXPECT_EQ(base.GetBattleAttacker()->m_bAlliedContinued, 0);
}

// Three kinds of result are told apart: the new scale when something was built, 0 when weather and
// terrain allow nothing, and -1 when there are no engineers. Engineers who build nothing stay
// ready; the others have used up their turn.
TEST_F(BaseEconomyTest, EngineersBuildTheAirfieldByTerrainWeatherAndSide) {
    struct Case {
        const char* what;
        int terrain, weather, side, engineers, airfield;
        int result, after, engineersLeft;
    };
    const Case cases[] = {
        {"平地 in fine weather", 0, kWeatherFine, kSideJapan, 10, 50, 60, 60, 0},
        {"荒地 in rain", 1, kWeatherRain, kSideJapan, 10, 50, 53, 53, 0},
        {"山地 in rain builds nothing", 2, kWeatherRain, kSideJapan, 10, 50, 0, 50, 10},
        {"密林 in a storm at sea", 3, kWeatherRoughSea, kSideJapan, 10, 50, 55, 55, 0},
        {"湿地 in snow builds nothing", 5, kWeatherSnow, kSideJapan, 10, 50, 0, 50, 10},
        {"the Allies build twice as much", 0, kWeatherFine, kSideAllied, 10, 50, 70, 70, 0},
        {"the result is the scale before its cap", 0, kWeatherFine, kSideJapan, 30, 290, 320, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase& b = *MakeBase("建設", c.side);
        b.m_nArea = 0; // at most 300 on a plain
        b.m_nTerrain = c.terrain;
        b.m_nAirfield = c.airfield;
        Load(b.m_CorpsList, {{engineer, c.engineers, 0}});
        SetWeather(c.weather);
        // The return value is worked out before the limit: 290 + 30 = 320 is returned, while the
        // airfield itself stops at the 300 allowed by area and terrain.
        EXPECT_EQ(b.BuildAirfield(m_weather), c.result);
        EXPECT_EQ(b.m_nAirfield, c.after);
        EXPECT_EQ(b.m_CorpsList.GetCount(0, kNot), c.engineersLeft);
    }
    CBase& none = *MakeBase("工兵なし");
    EXPECT_EQ(none.BuildAirfield(m_weather), -1);
    EXPECT_EQ(none.BuildFortification(m_weather), -1);
}

// The engineers count as troops: 40 of them alone allow 5 * 40 = 200, so 180 + 40 = 220 is cut to
// 200. As with the airfield, the result is the figure before the cut.
TEST_F(BaseEconomyTest, FortificationsStopAtFiveTimesTheTroopsAndAt999) {
    struct Case {
        const char* what;
        int side, engineers, guards, fortification;
        int result, after;
    };
    const Case cases[] = {
        {"below the cap", kSideJapan, 10, 20, 50, 60, 60},
        {"limited to five times the troops", kSideJapan, 40, 0, 180, 220, 5 * 40},
        {"already at the cap", kSideJapan, 10, 10, 100, 100, 100},
        {"the Allies build twice as much", kSideAllied, 10, 20, 50, 70, 70},
        {"never past 999", kSideJapan, 300, 300, 900, 1200, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase& b = *MakeBase("陣地", c.side);
        b.m_nFortification = c.fortification;
        Load(b.m_CorpsList, {{engineer, c.engineers, 0}, {guard, c.guards, 0}});
        // At the cap, with 20 troops and 100 built, the result is the unchanged 100. That differs
        // from the airfield, which returns 0 when nothing is built.
        EXPECT_EQ(b.BuildFortification(m_weather), c.result);
        EXPECT_EQ(b.m_nFortification, c.after);
        // The engineers spend the turn whether or not anything was built.
        EXPECT_EQ(b.m_CorpsList.GetCount(0, kNot), 0);
        EXPECT_EQ(b.m_CorpsList.GetCount(0, kMov), c.engineers);
    }
}

// Each row satisfies the rules before the one it names, so the order of the rules is tested along
// with their limits. The task is 1 for the airfield, 2 for positions and 0 for nothing.
TEST_F(BaseEconomyTest, TheAlliedConstructionChoiceTakesTheFirstRuleOfItsLevelThatHolds) {
    struct Case {
        const char* what;
        // For example, 30 troops with positions of 80 and an airfield of 100 fall under three
        // times the troops, 90, and get task 2. At level 2 positions of 20 pass the first rule,
        // half of 30 being 15, so the airfield comes first.
        int level, troops, fighters, aircraft, airfield, fortification;
        int task;
    };
    // Troops include the 10 engineers; the maximum airfield is 400 (中, 荒地).
    const Case cases[] = {
        {"1: positions short of the troops", 1, 30, 0, 0, 0, 20, 2},
        {"1: airfield short of the establishment", 1, 30, 20, 0, 40, 40, 1},
        {"1: airfield short of the aircraft", 1, 30, 0, 60, 50, 40, 1},
        {"1: airfield under 100", 1, 30, 0, 0, 90, 40, 1},
        {"1: positions under three times the troops", 1, 30, 0, 0, 100, 80, 2},
        {"1: airfield under 200", 1, 30, 0, 0, 150, 100, 1},
        {"1: positions under five times", 1, 30, 0, 0, 200, 100, 2},
        {"1: airfield under its maximum", 1, 30, 0, 0, 200, 150, 1},
        {"1: nothing left to build", 1, 30, 0, 0, 400, 150, 0},
        {"2: half the troops are enough first", 2, 30, 0, 0, 0, 20, 1},
        {"2: positions under the troops after the airfield", 2, 30, 0, 0, 100, 20, 2},
        {"2: the airfield before five times the troops", 2, 30, 0, 0, 300, 100, 1},
        {"3: positions under twice the troops first", 3, 30, 50, 0, 0, 50, 2},
        {"4: the establishment is not asked", 4, 30, 400, 0, 400, 150, 0},
        {"4: positions under five times", 4, 30, 50, 0, 400, 100, 2},
        {"any other level: positions only", 7, 30, 0, 0, 0, 100, 2},
        {"any other level: positions at 999 are done", 7, 300, 0, 0, 0, 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase& b = *MakeBase("連合軍", kSideAllied);
        b.m_nTerrain = 1;
        b.m_nAirEstablishment[0] = c.fighters;
        b.m_nAirfield = c.airfield;
        b.m_nFortification = c.fortification;
        if (c.aircraft) AddAir(b, MakeAir("P-40", kAirRoleFighter), c.aircraft, 0);
        // The 10 engineers are taken off the guards, so that the total is the number of troops
        // given in the row.
        Load(b.m_CorpsList, {{engineer, 10, 0}, {guard, c.troops - 10, 0}});
        SetWeather(kWeatherFog); // nothing gets built, so the figures stay as they were
        b.ChooseConstructionTask(c.level, m_weather);
        EXPECT_EQ(b.m_nConstruction, c.task);
    }
}

// Calls the same choice twice on one base, first with spent and then with ready engineers, and
// follows the second call into the building it starts.
TEST_F(BaseEconomyTest, TheAlliedChoiceBuildsAtOnceAndNeedsReadyEngineers) {
    CBase& b = *MakeBase("連合軍", kSideAllied);
    b.m_nTerrain = 0;
    // A task is set beforehand, so that the first call leaving it alone can be told from a call
    // that sets it to nothing.
    b.m_nConstruction = 2;
    Load(b.m_CorpsList, {{engineer, 0, 10}});
    b.ChooseConstructionTask(1, m_weather);
    EXPECT_EQ(b.m_nConstruction, 2) << "spent engineers leave the task alone";

    // Makes the 10 moved engineers ready again, the one thing that was in the way of a choice.
    b.m_CorpsList.ResetMoved();
    // Recording starts after the first call, so the three lines counted below belong to the
    // second.
    RecordTraces(CFUSASETTING);
    b.ChooseConstructionTask(1, m_weather);
    EXPECT_EQ(b.m_nConstruction, 2);   // the engineers themselves want positions first
    // With 10 troops and no positions the first rule asks for positions, and the 10 engineers
    // build 2 * 10 = 20 in the same call.
    EXPECT_EQ(b.m_nFortification, 20); // Allied engineers count twice
    ASSERT_EQ(Traced().size(), 3u);
    EXPECT_EQ(CString(Traced()[0].c_str()), "☆連合軍設営");
    // The figures are those the choice was based on: positions are still shown as 0, although 20
    // stand when the call returns.
    EXPECT_EQ(CString(Traced()[1].c_str()), "  部隊数10 航空機所要0 航空機数0 飛行場0 陣地0");
    EXPECT_EQ(CString(Traced()[2].c_str()), "  コマンド陣地");
}

// The route added is a local variable, so the base has to keep its own object. Adding it twice
// gives two separate entries; duplicates are not merged.
TEST_F(BaseEconomyTest, RegisteredRoutesAreCopies) {
    CRute route;
    base.AddRegisteredRoute(route);
    base.AddRegisteredRoute(route);
    ASSERT_EQ(base.m_RegisteredRutes.GetSize(), 2);
    EXPECT_NE(base.m_RegisteredRutes.GetAtOrNull(0), &route);
    EXPECT_NE(base.m_RegisteredRutes.GetAtOrNull(0), base.m_RegisteredRutes.GetAtOrNull(1));
}

} // namespace
