#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BaseArray.h"
#include "model/BaseOwnerServices.h"
#include "model/ShipArray.h"
#include "tests/support/BaseArrayAlliedFixture.h"

namespace {

constexpr int kRepairShipType = 15; // 工作艦
constexpr int kDestroyerType = 16;

// What a change of owner reaches beyond the bases, written down as it is asked for.
class RecordingWorld : public IBaseOwnerServices {
public:
    RecordingWorld() { ships.m_bOwnsElements = 1; }
    CShipArray& GetShips() override { return ships; }
    int GetBaseMorale(int side) const override { return 10 + side; }
    void CancelRailwaysAt(CBase& base) override { calls.push_back("railways " + Name(base)); }
    void RemovePatrolOf(CBase& base) override { calls.push_back("patrol " + Name(base)); }
    void RemoveTransportOf(CBase& base) override { calls.push_back("transport " + Name(base)); }
    void RecordLostShip(CShip&, int) override {}
    void RemoveShip(CShip* ship) override { ships.RemoveAndDelete(ship); }
    void CollectForcesBySide(int, CBasePointArray&) override {}
    void RemoveForce(CBasePoint*) override {}
    void RemoveSovietShips(int) override {}
    void RemoveEmptyForces() override {}

    static std::string Name(CBasePoint& point) { return point.GetDisplayName().GetString(); }

    CShipArray ships;
    std::vector<std::string> calls;
};

// --- the Soviet front

TEST_F(BaseArrayAlliedTest, SovietFrontThresholdFallsAsTheWarGoesOn) {
    struct Case {
        int year, month, period;
        int threshold;
    };
    const Case cases[] = {
        {1941, 12, 1, 250}, {1942, 6, 10, 250}, {1942, 7, 1, 220},   {1942, 12, 10, 220}, {1943, 1, 1, 190},
        {1943, 7, 1, 160},  {1944, 1, 1, 130},  {1944, 12, 10, 130}, {1945, 1, 1, 100},   {1946, 6, 5, 100},
    };
    CBase* soviet = Add("ﾁﾀ", kSideAllied);
    soviet->m_nRegion = kRegionSoviet;
    CBase* front = Add("ﾊｲﾗﾙ", kSideJapan);
    front->m_nRegion = kRegionManchuria;
    soviet->m_pNeighbour[2] = front;
    CSinarioHeader header;
    for (const Case& c : cases) {
        header.m_nTurn = DateToTurn(c.year, c.month, c.period);
        for (int units : {c.threshold - 1, c.threshold}) {
            SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.period << " units " << units);
            front->m_CorpsList.Clear();
            AddUnits(*front, attack, units - 5, 5);
            EXPECT_EQ(bases.IsSovietFrontWeak(header), units < c.threshold);
        }
    }
}

TEST_F(BaseArrayAlliedTest, SovietFrontCountsOnlyJapaneseNeighboursOfSovietBasesAndVehiclesByTheSetting) {
    CBase* soviet = Add("ﾁﾀ", kSideAllied);
    soviet->m_nRegion = kRegionSoviet;
    CBase* front = Add("ﾊｲﾗﾙ", kSideJapan);
    AddUnits(*front, attack, 150);
    AddUnits(*front, tankA, 100);
    soviet->m_pNeighbour[0] = front;
    // Empty garrisons that must not count: an Allied neighbour, and a Japanese one of a base
    // outside the Soviet region.
    CBase* allied = Add("ﾓﾝｺﾞﾙ", kSideAllied);
    soviet->m_pNeighbour[1] = allied;
    CBase* other = Add("奉天", kSideAllied);
    other->m_nRegion = kRegionManchuria;
    other->m_pNeighbour[0] = Add("新京", kSideJapan);

    CSinarioHeader header;
    header.m_nTurn = 0;
    header.m_bLandCountAll = 1;
    EXPECT_FALSE(bases.IsSovietFrontWeak(header)) << "150 troops and 100 tanks hold a 250 threshold";
    header.m_bLandCountAll = 0;
    EXPECT_TRUE(bases.IsSovietFrontWeak(header)) << "without the tanks only 150 count";
}

// --- flying boats

TEST_F(BaseArrayAlliedTest, AlliedAirfieldsInReachAndReconTargets) {
    struct Case {
        const char* what;
        int side;
        int x;
        int airfield;
        int weather;
        bool scouted;
        bool airfieldInReach; // within 8,000 km
        bool reconTarget;     // within 1,600 km
    };
    const Case cases[] = {
        {"Allied at 500 cells", kSideAllied, 500, 100, kWeatherFine, false, true, false},
        {"Allied at 501 cells", kSideAllied, 501, 100, kWeatherFine, false, false, false},
        {"Allied with a small airfield", kSideAllied, 10, 99, kWeatherFine, false, false, false},
        {"Allied in snow", kSideAllied, 10, 100, kWeatherSnow, false, true, false},
        {"Allied in blizzard", kSideAllied, 10, 100, kWeatherBlizzard, false, false, false},
        {"Japanese at 100 cells", kSideJapan, 100, 100, kWeatherFine, false, false, true},
        {"Japanese at 101 cells", kSideJapan, 101, 100, kWeatherFine, false, false, false},
        {"Japanese in a rough sea", kSideJapan, 10, 0, kWeatherRoughSea, false, false, true},
        {"Japanese in rain", kSideJapan, 10, 0, kWeatherRain, false, false, false},
        {"Japanese, already scouted", kSideJapan, 10, 0, kWeatherFine, true, false, false},
        {"demilitarised", kSideDemilitarised, 10, 100, kWeatherFine, false, false, false},
    };
    CBase object;
    object.m_ptPosition = CPoint(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWeather(c.weather);
        CBaseArray one;
        CBase* base = AddTo(one, "X", c.side, CPoint(c.x, 0));
        base->m_nAirfield = c.airfield;
        base->SetScouted(c.scouted);
        CBaseArray inReach;
        one.CollectAlliedAirfieldsInReach(object, m_weather, &inReach);
        EXPECT_EQ(inReach.GetSize(), c.airfieldInReach ? 1 : 0);
        CBaseArray recon;
        one.CollectReconTargets(object, 1600, m_weather, &recon);
        EXPECT_EQ(recon.GetSize(), c.reconTarget ? 1 : 0);
    }
}

// --- advance networks

TEST_F(BaseArrayAlliedNetworkTest, NetworksFollowTheAirAdvanceBasesEachOnce) {
    std::unique_ptr<CBaseArray> network(bases.CollectAirAdvanceNetwork(nullptr));
    EXPECT_EQ(Names(*network), "E1,A,B");
    std::unique_ptr<CBaseArray> route(bases.CollectAdvanceRouteBases(false, nullptr));
    EXPECT_EQ(Names(*route), "E1,D,A,C,B");

    b->SetOwner(kSideJapan);
    d->SetOwner(kSideNeutral);
    CBaseArray allied;
    bases.CollectAdvanceRouteBases(true, &allied);
    EXPECT_EQ(Names(allied), "E1,A");
    CBaseArray all;
    bases.CollectAdvanceRouteBases(false, &all);
    EXPECT_EQ(Names(all), "E1,D,A,C,B") << "owners do not matter without the flag";
}

// --- construction

class BaseArrayAlliedConstructionTest : public BaseArrayAlliedTest {
protected:
    // front (an emergence base facing Japan) -> rear, and -> held (Japanese) -> lost (Allied again).
    BaseArrayAlliedConstructionTest() {
        front->m_nEmergence = 1;
        front->m_pAirAdvance[0] = rear;
        front->m_pAirAdvance[1] = held;
        held->m_pAirAdvance[0] = lost;
        front->m_pNeighbour[0] = enemy;
        AddAir(*planes, fighter, 1, 0);
        for (CBase* b : {front, rear, lost, planes, empty, held, enemy})
            AddUnits(*b, engineer, 3);
    }
    CBase* front = Add("Front", kSideAllied);
    CBase* rear = Add("Rear", kSideAllied);
    CBase* lost = Add("Lost", kSideAllied);
    CBase* planes = Add("Planes", kSideAllied);
    CBase* empty = Add("Empty", kSideAllied);
    CBase* held = Add("Held", kSideJapan);
    CBase* enemy = Add("Enemy", kSideJapan);
};

TEST_F(BaseArrayAlliedConstructionTest, LevelsByPlaceOnTheAdvanceRoutes) {
    CDWordArray levels;
    bases.AssignConstructionLevels(levels);
    std::vector<int> got;
    for (int i = 0; i < levels.GetSize(); ++i)
        got.push_back(static_cast<int>(levels[i]));
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));

    // A base off side 1 is level 5 whatever it holds and wherever it lies.
    rear->SetOwner(kSideNeutral);
    AddAir(*enemy, fighter, 3, 0);
    bases.AssignConstructionLevels(levels);
    EXPECT_EQ(levels[1], 5u);
    EXPECT_EQ(levels[6], 5u);
}

TEST_F(BaseArrayAlliedConstructionTest, ThinkingTracesTheLevelsAndLetsOnlyAlliedBasesDecide) {
    RecordTraces(CFUSASETTING);
    TraceCapture trace;
    bases.ThinkConstruction(m_weather);

    const std::vector<CapturedTrace>& records = trace.Records();
    const std::vector<std::string>& lines = trace.Lines();
    auto find = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == text) return static_cast<int>(i);
        return -1;
    };
    const int heading = find("☆設営レベルリスト");
    ASSERT_GE(heading, 0);
    EXPECT_EQ(records[static_cast<size_t>(heading)].title.value_or(""), "設営チェック");
    EXPECT_EQ(lines[static_cast<size_t>(heading) + 1], "               Frontレベル1");
    EXPECT_EQ(lines[static_cast<size_t>(heading) + 7], "               Enemyレベル5");
    EXPECT_GT(find("☆進出ルート上根拠地"), -1);
    EXPECT_GT(find("☆進出可能根拠地"), -1);
    for (const char* name : {"Front", "Rear", "Lost", "Planes", "Empty"})
        EXPECT_GT(find(std::string("☆") + name + "設営"), heading) << name;
    for (const char* name : {"Held", "Enemy"})
        EXPECT_EQ(find(std::string("☆") + name + "設営"), -1) << name;
}

TEST_F(BaseArrayAlliedConstructionTest, WestCoastBasesDecideWhoeverHoldsThem) {
    rear->m_bWestCoast = 1;
    held->m_bWestCoast = 1;
    RecordTraces(CFUSASETTING);
    bases.ThinkWestCoastConstruction(m_weather);
    std::vector<std::string> deciding;
    for (const std::string& line : Traced())
        if (line.rfind("☆", 0) == 0) deciding.push_back(line);
    EXPECT_EQ(deciding, (std::vector<std::string>{"☆Rear設営", "☆Held設営"}));
}

// --- repairs

class BaseArrayAlliedRepairTest : public BaseArrayAlliedTest {
protected:
    BaseArrayAlliedRepairTest() {
        m_classes.m_bOwnsElements = 1;
        ships.m_bOwnsElements = 1;
    }
    CShip* AddShip(const char* name, int type, int fullSteps, int steps, CBasePoint* at) {
        auto* shipClass = new CClass;
        shipClass->m_nType = type;
        shipClass->m_nHullId = -1; // no hull steps: the upper steps are the whole ship
        shipClass->m_nUpperSteps = fullSteps;
        shipClass->m_nMaxFuel = 50;
        m_classes.Add(shipClass);
        auto* ship = new CShip;
        ship->m_strOwnName = name;
        ship->m_nNameId = -1;
        ship->m_pClass = shipClass;
        ship->m_pLocation = at;
        ship->m_nAllegiance = 1;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nUpperSteps = steps;
        ship->m_nFuel = 50;
        ships.Add(ship);
        return ship;
    }
    CClassArray m_classes;
    CShipArray ships;
};

TEST_F(BaseArrayAlliedRepairTest, RepairShipsMendTheSmallestDamagedShipsOneStepEach) {
    CBase* port = Add("ｴｽﾋﾟﾘﾄｻﾝﾄ", kSideAllied);
    CShip* first = AddShip("Vestal", kRepairShipType, 10, 10, port);
    CShip* big = AddShip("Idaho", 4, 40, 30, port);
    CShip* small = AddShip("Porter", kDestroyerType, 30, 25, port);
    CShip* sound = AddShip("Fletcher", kDestroyerType, 12, 12, port);
    CShip* second = AddShip("Medusa", kRepairShipType, 10, 10, port);
    CShip* third = AddShip("Prometheus", kRepairShipType, 10, 10, port);
    RecordTraces(CFUSASHIPPRODUCT);

    bases.RepairAtAlliedBases(ships);
    EXPECT_EQ(small->m_nUpperSteps, 26);
    EXPECT_EQ(big->m_nUpperSteps, 31);
    EXPECT_EQ(sound->m_nUpperSteps, 12);
    for (CShip* ship : {first, second, small, big})
        EXPECT_EQ(ship->m_nState, kShipStateMoved) << ship->m_strOwnName.GetString();
    EXPECT_EQ(third->m_nState, kShipStateNotMoved) << "nothing was left to repair";
    EXPECT_EQ(sound->m_nState, kShipStateNotMoved);
    EXPECT_EQ(Traced(), (std::vector<std::string>{"  VestalがPorterを修理", "  MedusaがIdahoを修理"}));
}

TEST_F(BaseArrayAlliedRepairTest, OnlyIntactFuelledRepairShipsAtAlliedBasesWork) {
    struct Case {
        const char* what;
        int owner;
        std::function<void(CShip& repairer)> change;
        bool repaired;
    };
    const Case cases[] = {
        {"Allied base", kSideAllied, [](CShip&) {}, true},
        {"Japanese base", kSideJapan, [](CShip&) {}, false},
        {"neutral base", kSideNeutral, [](CShip&) {}, false},
        {"damaged repair ship", kSideAllied, [](CShip& s) { s.m_nUpperSteps = 9; }, false},
        {"repair ship short of fuel", kSideAllied, [](CShip& s) { s.m_nFuel = 49; }, false},
        {"repair ship elsewhere", kSideAllied, [](CShip& s) { s.m_pLocation = nullptr; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBaseArray one;
        CBase* port = AddTo(one, "ﾇｰﾒｱ", c.owner);
        ships.DeleteOwnedElements();
        CShip* repairer = AddShip("Vestal", kRepairShipType, 10, 10, port);
        CShip* damaged = AddShip("Porter", kDestroyerType, 30, 25, port);
        c.change(*repairer);
        one.RepairAtAlliedBases(ships);
        EXPECT_EQ(damaged->m_nUpperSteps, c.repaired ? 26 : 25);
        EXPECT_EQ(damaged->m_nState, c.repaired ? kShipStateMoved : kShipStateNotMoved);
    }
}

// --- diplomacy

class BaseArrayAlliedSettlementTest : public BaseArrayAlliedTest {
protected:
    CBase* AddIn(const char* name, int region, int side = kSideAllied) {
        CBase* base = Add(name, side);
        base->m_nRegion = region;
        return base;
    }
    RecordingWorld world;
};

TEST_F(BaseArrayAlliedSettlementTest, SovietSettlementsByKind) {
    AddIn("奉天", kRegionManchuria);
    AddIn("京城", kRegionKorea, kSideNeutral);
    for (const char* name : {"ﾊﾊﾞﾛﾌｽｸ", "ｳﾗｼﾞｵｽﾄｯｸ", "ｲﾏﾝ", "ｳｽﾘｰｽｸ", "ｲﾙｸｰﾂｸ", "ﾁﾀ"})
        AddIn(name, kRegionSoviet);
    AddIn("北京", kRegionChina);
    struct Case {
        int kind;
        const char* owners;
    };
    // Manchuria, Korea, the six Soviet bases, China.
    const Case cases[] = {{0, "00"
                              "222222"
                              "1"},
                          {1, "00"
                              "000022"
                              "1"},
                          {2, "00"
                              "000020"
                              "1"},
                          {3, "00"
                              "111111"
                              "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int i = 0; i < bases.GetSize(); ++i)
            bases.GetAtOrNull(i)->SetOwner(kSideAllied);
        world.calls.clear();
        bases.ApplySovietSettlement(c.kind, world);
        EXPECT_EQ(Owners(), c.owners);
    }
    EXPECT_TRUE(world.calls.empty());
    bases.ApplySovietSettlement(2, world);
    EXPECT_EQ(world.calls, (std::vector<std::string>{"patrol ｲﾙｸｰﾂｸ", "transport ｲﾙｸｰﾂｸ"}))
        << "a neutralised base loses its patrols and transports";
}

TEST_F(BaseArrayAlliedSettlementTest, ChinaSettlementsByKind) {
    for (const char* name : {"広東", "上海", "成都", "重慶", "蘭州", "西安", "洛陽", "北京"})
        AddIn(name, kRegionChina);
    AddIn("ﾊﾉｲ", kRegionIndochina);
    struct Case {
        int kind;
        const char* owners;
    };
    const Case cases[] = {{0, "22222222"
                              "1"},
                          {1, "00222222"
                              "1"},
                          {2, "00222220"
                              "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int i = 0; i < bases.GetSize(); ++i)
            bases.GetAtOrNull(i)->SetOwner(kSideAllied);
        bases.ApplyChinaSettlement(c.kind, world);
        EXPECT_EQ(Owners(), c.owners);
    }
}

TEST_F(BaseArrayAlliedSettlementTest, WholeRegionsChangeHands) {
    struct Case {
        const char* what;
        std::function<void(CBaseArray&, RecordingWorld&)> apply;
        const char* owners;
    };
    // Regions in array order: Burma, India, Indian Ocean, Malaya, Australia, Indochina, Thailand, Soviet.
    const Case cases[] = {
        {"India", [](CBaseArray& b, RecordingWorld& w) { b.ApplyIndiaSettlement(w); }, "02001111"},
        {"Australia", [](CBaseArray& b, RecordingWorld& w) { b.NeutraliseAustralia(w); }, "11112111"},
        {"Indochina demilitarised", [](CBaseArray& b, RecordingWorld& w) { b.DemilitariseRegion(kRegionIndochina, w); },
         "11111311"},
        {"Soviet Allied", [](CBaseArray& b, RecordingWorld&) { b.MakeSovietBasesAllied(); }, "11111111"},
    };
    for (int region : {kRegionBurma, kRegionIndia, kRegionIndianOcean, kRegionMalaya, kRegionAustralia,
                       kRegionIndochina, kRegionThailand, kRegionSoviet})
        AddIn("X", region);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < bases.GetSize(); ++i)
            bases.GetAtOrNull(i)->SetOwner(kSideAllied);
        c.apply(bases, world);
        EXPECT_EQ(Owners(), c.owners);
    }
    bases.GetAtOrNull(7)->SetOwner(kSideNeutral);
    bases.MakeSovietBasesAllied();
    EXPECT_EQ(bases.GetAtOrNull(7)->GetOwner(), kSideAllied);
}

TEST_F(BaseArrayAlliedSettlementTest, ThaiBasesChangeSidesWithTheirHoldings) {
    CBase* thai = AddIn("ﾊﾞﾝｺｸ", kRegionThailand, kSideNeutral);
    CBase* other = AddIn("ｻｲｺﾞﾝ", kRegionIndochina, kSideNeutral);
    auto fill = [this](CBase& b) {
        b.AddStock(kMaterialIron, CBase::kNotMoved, 100);
        AddAir(b, fighter, 3, 0);
        AddUnits(b, guard, 5);
        b.m_nFortification = 8;
        b.m_nMorale = 2;
    };
    fill(*thai);
    fill(*other);

    bases.MakeThaiBasesAllied();
    EXPECT_EQ(thai->GetOwner(), kSideAllied);
    EXPECT_EQ(thai->GetStock(kMaterialIron, CBase::kBoth), 0);
    EXPECT_EQ(thai->m_AirList.GetTotal(CAirList::kBoth), 3);
    EXPECT_EQ(other->GetOwner(), kSideNeutral);
    EXPECT_EQ(other->GetStock(kMaterialIron, CBase::kBoth), 100);

    fill(*thai);
    bases.MakeThaiBasesJapanese(7, false);
    EXPECT_EQ(thai->GetOwner(), kSideJapan);
    EXPECT_EQ(thai->m_AirList.GetTotal(CAirList::kBoth), 0);
    EXPECT_EQ(thai->m_nMorale, 7);
    EXPECT_EQ(thai->m_CorpsList.GetTotal(CCorpsList::kBoth), 10);
    EXPECT_EQ(thai->GetStock(kMaterialIron, CBase::kBoth), 100);
    EXPECT_EQ(thai->m_nFortification, 8);

    bases.MakeThaiBasesJapanese(4, true);
    EXPECT_EQ(thai->m_nMorale, 4);
    EXPECT_EQ(thai->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    EXPECT_EQ(thai->GetStock(kMaterialIron, CBase::kBoth), 0);
    EXPECT_EQ(thai->m_nFortification, 0);
    EXPECT_EQ(other->GetOwner(), kSideNeutral);
    EXPECT_EQ(other->m_nMorale, 2);
}

TEST_F(BaseArrayAlliedSettlementTest, WarStateTestsAndPublicOrderCapsOfThailandIndochinaAndManchuria) {
    struct Region {
        int region;
        bool (CBaseArray::*secure)() const;
        bool (CBaseArray::*noJapanese)() const;
        void (CBaseArray::*cap)();
    };
    const Region regions[] = {
        {kRegionThailand, &CBaseArray::IsThailandSecure, &CBaseArray::HasNoJapaneseInThailand,
         &CBaseArray::CapPublicOrderThailand},
        {kRegionIndochina, &CBaseArray::IsIndochinaSecure, &CBaseArray::HasNoJapaneseInIndochina,
         &CBaseArray::CapPublicOrderIndochina},
        {kRegionManchuria, &CBaseArray::IsManchuriaSecure, &CBaseArray::HasNoJapaneseInManchuria,
         &CBaseArray::CapPublicOrderManchuria},
    };
    struct Case {
        const char* what;
        int ownerA, ownerB;
        bool attackedA;
        bool secure, noJapanese;
    };
    const Case cases[] = {
        {"all Japanese", kSideJapan, kSideJapan, false, true, false},
        {"a battle going on", kSideJapan, kSideJapan, true, false, false},
        {"one Allied", kSideAllied, kSideJapan, false, false, false},
        {"one demilitarised", kSideAllied, kSideDemilitarised, false, false, false},
        {"none Japanese", kSideAllied, kSideNeutral, false, false, true},
    };
    for (const Region& r : regions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "region " << r.region << ": " << c.what);
            CBaseArray array;
            CBase* a = AddTo(array, "A", c.ownerA);
            CBase* b = AddTo(array, "B", c.ownerB);
            CBase* outside = AddTo(array, "O", kSideAllied);
            a->m_nRegion = b->m_nRegion = r.region;
            outside->m_nRegion = kRegionChina;
            if (c.attackedA) a->EnsureBattleAttacker();
            EXPECT_EQ((array.*r.secure)(), c.secure);
            EXPECT_EQ((array.*r.noJapanese)(), c.noJapanese);
        }
        CBaseArray array;
        CBase* high = AddTo(array, "H", kSideJapan);
        CBase* low = AddTo(array, "L", kSideJapan);
        CBase* outside = AddTo(array, "O", kSideJapan);
        high->m_nRegion = low->m_nRegion = r.region;
        high->m_nPublicOrder = 80;
        low->m_nPublicOrder = 30;
        outside->m_nPublicOrder = 80;
        (array.*r.cap)();
        EXPECT_EQ(high->m_nPublicOrder, 50);
        EXPECT_EQ(low->m_nPublicOrder, 30);
        EXPECT_EQ(outside->m_nPublicOrder, 80);
    }
}

TEST_F(BaseArrayAlliedSettlementTest, RegionsHeldWhollyByJapan) {
    CBase* soviet = AddIn("ﾁﾀ", kRegionSoviet, kSideJapan);
    CBase* china = AddIn("北京", kRegionChina, kSideJapan);
    AddIn("ﾊﾜｲ", kRegionAustralia, kSideAllied);
    EXPECT_TRUE(bases.IsSovietRegionJapanese());
    EXPECT_TRUE(bases.IsChinaRegionJapanese());
    soviet->SetOwner(kSideDemilitarised);
    china->SetOwner(kSideNeutral);
    EXPECT_FALSE(bases.IsSovietRegionJapanese());
    EXPECT_FALSE(bases.IsChinaRegionJapanese());
}

} // namespace
