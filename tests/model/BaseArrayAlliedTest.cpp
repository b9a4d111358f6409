#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/AppHelpers.h"
#include "model/BaseArray.h"
#include "model/BaseOwnerServices.h"
#include "model/BaseTables.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/support/Printers.h"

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

class BaseArrayAlliedTest : public ::testing::Test, public BaseRulesFixture {
protected:
    BaseArrayAlliedTest() {
        pby = MakeAir("PBY", kAirRoleBomber);
        pby->m_bPby = 1;
        c47 = MakeAir("C47", kAirRoleBomber);
        c47->m_bC47 = 1;
        fighter = MakeAir("F4F", kAirRoleFighter);
    }

    // A base of the searched array; the fixture owns it.
    CBase* Add(const char* name, int side, CPoint at = CPoint(10, 10)) { return AddTo(bases, name, side, at); }
    CBase* AddTo(CBaseArray& array, const char* name, int side, CPoint at = CPoint(10, 10)) {
        CBase* base = MakeBase(name, side);
        base->m_ptPosition = at;
        array.Add(base);
        return base;
    }

    static void AddUnits(CBase& base, CCorps* type, int notMoved, int moved = 0) {
        Load(base.m_CorpsList, {{type, notMoved, moved}});
    }
    void SetWeatherAt(const CBase& base, int code) { m_weather.m_anCode[CWeather::GetZoneOfObject(base)] = code; }

    static std::string Names(const CBaseArray& list) {
        std::string names;
        for (int i = 0; i < list.GetSize(); ++i) {
            CBase* base = list.GetAtOrNull(i);
            names += std::string(i ? "," : "") + (base ? base->GetName().GetString() : "-");
        }
        return names;
    }
    // The owners of the searched array in order, one digit a base.
    std::string Owners() const {
        std::string owners;
        for (int i = 0; i < bases.GetSize(); ++i)
            owners += static_cast<char>('0' + bases.GetAtOrNull(i)->GetOwner());
        return owners;
    }
    std::vector<std::string> Tail(size_t n) const {
        const std::vector<std::string>& all = Traced();
        return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
    }

    CBaseArray bases;
    CAir* pby;
    CAir* c47;
    CAir* fighter;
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

TEST_F(BaseArrayAlliedTest, PbyCountsAndRequirementsOfTheAlliedBases) {
    CBase* emergence = Add("ﾌﾞﾘｽﾍﾞﾝ", kSideAllied);
    emergence->m_nEmergence = 1;
    AddAir(*emergence, pby, 15, 5);
    AddUnits(*emergence, maintenance, 4);
    CBase* relay = Add("ﾇｰﾒｱ", kSideAllied);
    relay->m_bPbyRelay = 1;
    AddAir(*relay, pby, 19, 0);
    AddUnits(*relay, maintenance, 2, 2);
    CBase* resident = Add("ｴﾌｪﾃ", kSideAllied);
    resident->m_bPbyResident = 1;
    AddAir(*resident, pby, 7, 0);
    AddUnits(*resident, maintenance, 3);
    CBase* japanese = Add("ﾗﾊﾞｳﾙ", kSideJapan);
    japanese->m_nEmergence = 1;
    japanese->m_bPbyRelay = 1;
    AddAir(*japanese, pby, 1, 0);
    AddUnits(*japanese, maintenance, 9);

    EXPECT_TRUE(bases.AllEmergence1PbyFull());
    EXPECT_FALSE(bases.AllPbyRelaysFull());
    EXPECT_EQ(bases.CountAlliedPby(), 20 + 19 + 7);
    EXPECT_EQ(bases.GetPbyRequirement(), 12 + 24) << "the resident base lacks maintenance units";

    emergence->m_AirList.AddCount(0, CAirList::kMoved, -1);
    relay->m_AirList.AddCount(0, CAirList::kMoved, 1);
    EXPECT_FALSE(bases.AllEmergence1PbyFull());
    EXPECT_TRUE(bases.AllPbyRelaysFull());
}

TEST_F(BaseArrayAlliedTest, PbyRequirementOfOneBaseByItsFlags) {
    struct Case {
        int side, emergence, relay, resident, maintenance;
        int required;
    };
    const Case cases[] = {
        {kSideAllied, 1, 0, 0, 4, 12}, {kSideAllied, 1, 1, 1, 4, 12}, {kSideAllied, 0, 1, 1, 4, 24},
        {kSideAllied, 2, 1, 0, 4, 24}, {kSideAllied, 0, 0, 1, 4, 12}, {kSideAllied, 3, 0, 0, 4, 0},
        {kSideAllied, 1, 0, 0, 3, 0},  {kSideJapan, 1, 1, 1, 4, 0},   {kSideNeutral, 0, 1, 0, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " emergence " << c.emergence << " relay " << c.relay
                                        << " resident " << c.resident << " maintenance " << c.maintenance);
        CBaseArray one;
        CBase* base = AddTo(one, "X", c.side);
        base->m_nEmergence = c.emergence;
        base->m_bPbyRelay = c.relay;
        base->m_bPbyResident = c.resident;
        AddUnits(*base, maintenance, c.maintenance);
        EXPECT_EQ(one.GetPbyRequirement(), c.required);
    }
}

TEST_F(BaseArrayAlliedTest, BasesShortOfPbys) {
    struct Case {
        const char* what;
        std::function<void(CBase&)> change;
        bool short_;
    };
    const Case cases[] = {
        {"resident base with 11 of 12", [](CBase&) {}, true},
        {"resident base with 12", [this](CBase& b) { AddAir(b, pby, 0, 1); }, false},
        {"relay base with 23 of 24",
         [this](CBase& b) {
             b.m_bPbyRelay = 1;
             AddAir(b, pby, 12, 0);
         },
         true},
        {"relay base with 24",
         [this](CBase& b) {
             b.m_bPbyRelay = 1;
             AddAir(b, pby, 12, 1);
         },
         false},
        {"emergence base", [](CBase& b) { b.m_nEmergence = 1; }, false},
        {"Japanese base", [](CBase& b) { b.SetOwner(kSideJapan); }, false},
        {"no flying-boat base", [](CBase& b) { b.m_bPbyResident = 0; }, false},
        {"three maintenance units", [](CBase& b) { b.m_CorpsList.AddCount(0, CCorpsList::kNotMoved, -1); }, false},
        {"snow", [this](CBase&) { SetWeather(kWeatherSnow); }, true},
        {"blizzard", [this](CBase&) { SetWeather(kWeatherBlizzard); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWeather(kWeatherFine);
        CBaseArray one;
        CBase* base = AddTo(one, "ｴﾌｪﾃ", kSideAllied);
        base->m_bPbyResident = 1;
        AddAir(*base, pby, 10, 1);
        AddUnits(*base, maintenance, 4);
        c.change(*base);
        CBaseArray found;
        one.CollectPbyShortBases(m_weather, &found);
        EXPECT_EQ(found.GetSize(), c.short_ ? 1 : 0);
    }
}

TEST_F(BaseArrayAlliedTest, PbySourcesAreDroppedForTheirReasons) {
    struct Case {
        const char* what;
        std::function<void(CBase& target, CBase& source)> change;
        const char* reason; // null: taken
    };
    const Case cases[] = {
        {"262 cells are 4,192 km", [](CBase&, CBase&) {}, nullptr},
        {"263 cells are 4,208 km", [](CBase&, CBase& s) { s.m_ptPosition.x += 1; }, "      距離4200オーバー"},
        {"exactly 13 boats, some moved", [](CBase&, CBase& s) { s.m_AirList.AddCount(0, CAirList::kMoved, 3); },
         nullptr},
        {"12 boats", [](CBase&, CBase& s) { s.m_AirList.AddCount(0, CAirList::kNotMoved, -1); }, "      PBY１３機未満"},
        {"all boats moved",
         [](CBase&, CBase& s) {
             s.m_AirList.AddCount(0, CAirList::kNotMoved, -13);
             s.m_AirList.AddCount(0, CAirList::kMoved, 13);
         },
         "      飛行可能なし"},
        {"Japanese", [](CBase&, CBase& s) { s.SetOwner(kSideJapan); }, "      連合領でない"},
        {"relay to relay", [](CBase& t, CBase& s) { t.m_bPbyRelay = s.m_bPbyRelay = 1; }, "      中継から中継は除外"},
        {"relay to another base", [](CBase&, CBase& s) { s.m_bPbyRelay = 1; }, nullptr},
        {"rain", [this](CBase&, CBase&) { SetWeather(kWeatherRain); }, nullptr},
        {"fog", [this](CBase&, CBase&) { SetWeather(kWeatherFog); }, "      悪天候"},
    };
    RecordTraces(CFUSAAIROPERATION);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWeather(kWeatherFine);
        CBaseArray all;
        CBase* target = AddTo(all, "ﾇｰﾒｱ", kSideAllied, CPoint(100, 100));
        CBase* source = AddTo(all, "ｴｽﾋﾟﾘﾄｻﾝﾄ", kSideAllied, CPoint(362, 100));
        AddAir(*source, pby, 13, 0);
        c.change(*target, *source);
        ClearTraced();
        CBaseArray found;
        all.CollectPbySources(*target, m_weather, &found);
        EXPECT_EQ(found.IndexOfObject(source), c.reason ? -1 : found.GetSize() - 1);
        std::vector<std::string> expected{"    ｴｽﾋﾟﾘﾄｻﾝﾄ"};
        if (c.reason) expected.push_back(c.reason);
        EXPECT_EQ(Tail(expected.size()), expected);
    }
}

TEST_F(BaseArrayAlliedTest, PbySourceChoicePrefersEmergenceBasesThenTheNearest) {
    CBase* target = Add("ﾇｰﾒｱ", kSideAllied, CPoint(0, 0));
    CBase* nearA = Add("ｴﾌｪﾃ", kSideAllied, CPoint(10, 0));
    Add("ｻﾝﾄ", kSideAllied, CPoint(0, 10));
    CBase* far = Add("ﾌﾞﾘｽﾍﾞﾝ", kSideAllied, CPoint(200, 0));
    far->m_nEmergence = 5;
    RecordTraces(CFUSAAIROPERATION);

    CBaseArray list;
    list.CopyFrom(bases);
    EXPECT_EQ(list.ChoosePbySource(target), far);
    EXPECT_EQ(list.IndexOfObject(target), -1) << "the target is no source of its own";
    EXPECT_EQ(list.GetSize(), 3);
    const std::vector<std::string> expected{"  ☆ﾇｰﾒｱへのPBY移動元検索", "    ｴﾌｪﾃ        距離10",
                                            "    ｻﾝﾄ         距離10", "    ﾌﾞﾘｽﾍﾞﾝ     距離200"};
    EXPECT_EQ(Traced(), expected);

    far->m_nEmergence = 0;
    EXPECT_EQ(list.ChoosePbySource(target), nearA) << "the first of equal distances";
    CBaseArray empty;
    EXPECT_EQ(empty.ChoosePbySource(target), nullptr);
}

TEST_F(BaseArrayAlliedTest, AirborneBaseWithin1200Km) {
    struct Case {
        const char* what;
        std::function<void(CBase&)> change;
        const char* reason; // null: ready; "": refused by the readiness check
    };
    const Case cases[] = {
        {"75 cells are 1,200 km", [](CBase&) {}, nullptr},
        {"76 cells", [](CBase& b) { b.m_ptPosition.x = 76; }, "      1200km以内ではない"},
        {"Japanese", [](CBase& b) { b.SetOwner(kSideJapan); }, "      連合軍でない"},
        {"blizzard", [this](CBase&) { SetWeather(kWeatherBlizzard); }, "      悪天候"},
        {"no transport aircraft", [this](CBase& b) { b.m_AirList.RemoveType(c47); }, ""},
        {"paratroops all moved",
         [this](CBase& b) {
             b.m_CorpsList.RemoveType(airborne);
             AddUnits(b, airborne, 0, 4);
         },
         ""},
    };
    CBase target;
    target.m_ptPosition = CPoint(0, 0);
    RecordTraces(CFUSAAIROPERATION);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWeather(kWeatherFine);
        CBaseArray list;
        CBase* base = AddTo(list, "ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", kSideAllied, CPoint(75, 0));
        AddAir(*base, c47, 2, 0);
        AddUnits(*base, airborne, 4);
        c.change(*base);
        ClearTraced();
        EXPECT_EQ(list.FindAirborneBase(target, m_weather), c.reason ? nullptr : base);
        // A base that gets as far as the readiness check is traced there, whatever the answer.
        const std::string second = c.reason && *c.reason ? c.reason : "        空挺可能チェック";
        const std::vector<std::string> head(Traced().begin(), Traced().begin() + std::min<size_t>(2, Traced().size()));
        EXPECT_EQ(head, (std::vector<std::string>{"    ﾎﾟｰﾄﾓﾚｽﾋﾞｰ拠点チェック", second}));
    }
}

TEST_F(BaseArrayAlliedTest, AirborneBaseIsTheFirstReadyInListOrder) {
    CBase target;
    target.m_ptPosition = CPoint(0, 0);
    CBase* unready = Add("A", kSideAllied, CPoint(5, 0));
    CBase* first = Add("B", kSideAllied, CPoint(50, 0));
    CBase* second = Add("C", kSideAllied, CPoint(1, 0));
    for (CBase* b : {unready, first, second})
        AddUnits(*b, airborne, 2);
    for (CBase* b : {first, second})
        AddAir(*b, c47, 1, 0);
    EXPECT_EQ(bases.FindAirborneBase(target, m_weather), first);
    first->SetOwner(kSideNeutral);
    EXPECT_EQ(bases.FindAirborneBase(target, m_weather), second);
    second->SetOwner(kSideNeutral);
    EXPECT_EQ(bases.FindAirborneBase(target, m_weather), nullptr);
}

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

class BaseArrayAlliedNetworkTest : public BaseArrayAlliedTest {
protected:
    // e1 -> a -> b -> e1 (a ring); e1's list stops at its empty second entry, before c; d -> c.
    BaseArrayAlliedNetworkTest() {
        e1->m_nEmergence = 1;
        d->m_nEmergence = 2;
        e1->m_pAirAdvance[0] = a;
        e1->m_pAirAdvance[2] = c;
        a->m_pAirAdvance[0] = b;
        b->m_pAirAdvance[0] = e1;
        d->m_pAirAdvance[0] = c;
    }
    CBase* e1 = Add("E1", kSideAllied);
    CBase* a = Add("A", kSideAllied);
    CBase* b = Add("B", kSideAllied);
    CBase* c = Add("C", kSideAllied);
    CBase* d = Add("D", kSideAllied);
};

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

TEST_F(BaseArrayAlliedNetworkTest, AlliedAdvanceLinksArePairsFromAlliedStarts) {
    CBaseArray from, to;
    bases.CollectAlliedAdvanceLinks(from, to);
    EXPECT_EQ(Names(from), "E1,A,B,D");
    EXPECT_EQ(Names(to), "A,B,E1,C");

    d->SetOwner(kSideJapan);
    b->SetOwner(kSideJapan);
    from.RemoveAll();
    to.RemoveAll();
    bases.CollectAlliedAdvanceLinks(from, to);
    EXPECT_EQ(Names(from), "E1");
    EXPECT_EQ(Names(to), "A");
}

// --- land operations

TEST_F(BaseArrayAlliedTest, AttackReadyBasesAndWhyOthersAreNot) {
    struct Case {
        const char* what;
        std::function<void(CBase& base, CBase& neighbour)> change;
        const char* trace;
    };
    const Case cases[] = {
        {"ready", [](CBase&, CBase&) {}, "  XはＯＫ"},
        {"battle going on", [](CBase& b, CBase&) { b.EnsureBattleAttacker(); }, "  Xは継戦根拠地"},
        {"Japanese", [](CBase& b, CBase&) { b.SetOwner(kSideJapan); }, "  Xは連合領でない"},
        {"morale 1", [](CBase& b, CBase&) { b.m_nMorale = 1; }, "  Xは士気１以下でパス"},
        {"Allied neighbour", [](CBase&, CBase& n) { n.SetOwner(kSideAllied); }, "  Xは攻撃可能隣接根拠地なしパス"},
        {"demilitarised neighbour", [](CBase&, CBase& n) { n.SetOwner(kSideDemilitarised); },
         "  Xは攻撃可能隣接根拠地なしパス"},
        {"neighbour under attack", [](CBase&, CBase& n) { n.EnsureBattleAttacker(); },
         "  Xは攻撃可能隣接根拠地なしパス"},
        {"typhoon", [this](CBase&, CBase&) { SetWeather(kWeatherTyphoon); }, "  Xは台風でパス"},
    };
    RecordTraces(CFUSALANDOPERATION);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWeather(kWeatherFine);
        CBaseArray one;
        CBase* base = AddTo(one, "X", kSideAllied);
        base->m_nMorale = 2;
        CBase* neighbour = MakeBase("J", kSideJapan);
        base->m_pNeighbour[3] = neighbour;
        c.change(*base, *neighbour);
        CBaseArray out;
        out.Add(neighbour);
        ClearTraced();
        EXPECT_EQ(one.CollectAttackReadyBases(m_weather, &out), &out);
        EXPECT_EQ(Names(out), std::string(c.trace) == "  XはＯＫ" ? "X" : "");
        EXPECT_EQ(Traced(), std::vector<std::string>{c.trace});
    }
}

TEST_F(BaseArrayAlliedTest, LandAdvanceLinksExamineAllThreeEntries) {
    CBase* a = Add("A", kSideAllied);
    CBase* w = Add("W", kSideJapan);
    CBase* f = Add("F", kSideAllied);
    f->EnsureBattleAttacker();
    CBase* b = MakeBase("B", kSideAllied);
    CBase* c = MakeBase("C", kSideJapan);
    a->m_pLandAdvance[1] = b;
    a->m_pLandAdvance[2] = c;
    w->m_pLandAdvance[0] = b;
    f->m_pLandAdvance[0] = b;
    RecordTraces(CFUSALANDOPERATION);

    CBaseArray from, to;
    bases.CollectLandAdvanceLinks(from, to);
    EXPECT_EQ(Names(from), "A");
    EXPECT_EQ(Names(to), "B");
    const std::vector<std::string> expected{"  A",
                                            "    ->B",
                                            "  ＯＫ",
                                            "    ->C",
                                            "      非連合でパス",
                                            "  W",
                                            "    非連合領でパス",
                                            "  F",
                                            "    継戦根拠地でパス"};
    EXPECT_EQ(Traced(), expected);
}

TEST_F(BaseArrayAlliedTest, SovietReinforcementBasesNeedRoomForUnitsAndAircraft) {
    struct Case {
        const char* what;
        std::function<void(CBase&)> change;
        bool taken;
    };
    const Case cases[] = {
        {"room for both", [](CBase&) {}, true},
        {"Petropavlovsk", [](CBase& b) { b.m_strName = "ﾍﾟﾄﾛﾊﾟﾌﾞﾛﾌｽｸ"; }, false},
        {"garrison at capacity", [this](CBase& b) { AddUnits(b, guard, 500, 40); }, false},
        {"one place left", [this](CBase& b) { AddUnits(b, guard, 500, 39); }, true},
        {"airfield full", [this](CBase& b) { AddAir(b, fighter, 5, 5); }, false},
        {"another region", [](CBase& b) { b.m_nRegion = kRegionManchuria; }, false},
        {"Japanese owner", [](CBase& b) { b.SetOwner(kSideJapan); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBaseArray one;
        CBase* base = AddTo(one, "ﾁﾀ", kSideAllied);
        base->m_nRegion = kRegionSoviet;
        base->m_nAirfield = 10;
        AddAir(*base, fighter, 9, 0);
        c.change(*base);
        CBaseArray found;
        one.CollectSovietReinforcementBases(&found);
        EXPECT_EQ(found.GetSize(), c.taken ? 1 : 0);
    }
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

// --- battle areas and the fleets' targets

class BaseArrayAlliedSectorTest : public BaseArrayAlliedTest {
protected:
    BaseArrayAlliedSectorTest() {
        for (CBase* c : {c1, c2, c3})
            c->m_bBattleAreaCentre = 1;
        c1->m_nBattleAreaNumber = 3;
        c2->m_nBattleAreaNumber = 3;
        c3->m_nBattleAreaNumber = 4;
        c1->m_pMember[0] = m1;
        c1->m_pMember[1] = m2;
        c1->m_pMember[10] = m1;
        c2->m_pMember[0] = m2;
        c2->m_pMember[4] = m3;
        c3->m_pMember[0] = m4;
    }
    CBase* c1 = Add("C1", kSideAllied);
    CBase* m1 = Add("M1", kSideJapan);
    CBase* c2 = Add("C2", kSideJapan);
    CBase* m2 = Add("M2", kSideJapan);
    CBase* m3 = Add("M3", kSideJapan);
    CBase* c3 = Add("C3", kSideJapan);
    CBase* m4 = Add("M4", kSideJapan);
};

TEST_F(BaseArrayAlliedSectorTest, CentresMembersAndInterceptionBases) {
    CBaseArray centres;
    bases.CollectSectorCentres(&centres);
    EXPECT_EQ(Names(centres), "C1,C2,C3");

    CBaseArray members;
    members.Add(m3);
    bases.CollectSectorMembers(3, &members);
    EXPECT_EQ(Names(members), "M3,M1,M2") << "each member once";
    std::unique_ptr<CBaseArray> none(bases.CollectSectorMembers(9, nullptr));
    EXPECT_EQ(none->GetSize(), 0);

    c1->m_bFleetIntercept = 1;
    m4->m_bFleetIntercept = 1;
    CBaseArray all, outside;
    bases.CollectFleetInterceptionBases(&all, false);
    bases.CollectFleetInterceptionBases(&outside, true);
    EXPECT_EQ(Names(all), "C1,M4");
    EXPECT_EQ(Names(outside), "M4");
}

TEST_F(BaseArrayAlliedSectorTest, RandomPicksDrawAmongTheQualifyingEntriesOnly) {
    CBaseArray list;
    for (CBase* b : {m3, m1, c2, m2, m4, c3})
        list.Add(b);
    struct Case {
        const char* what;
        std::function<int()> pick;
        std::vector<int> qualifying;
    };
    const Case cases[] = {
        {"members of C1", [&] { return list.PickRandomSectorMember(*c1); }, {1, 3}},
        {"members of C3", [&] { return list.PickRandomSectorMember(*c3); }, {4}},
        {"members of M1", [&] { return list.PickRandomSectorMember(*m1); }, {}},
        {"centres", [&] { return list.PickRandomSectorCentre(); }, {2, 5}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << " seed " << seed);
            SeedRandom(seed);
            const int n = static_cast<int>(c.qualifying.size());
            const int expected = n ? c.qualifying[static_cast<size_t>(RandomBelow(n))] : -1;
            const int next = RandomBelow(1000);
            SeedRandom(seed);
            EXPECT_EQ(c.pick(), expected);
            EXPECT_EQ(RandomBelow(1000), next) << "one draw, and none when nothing qualifies";
            seen.insert(expected);
        }
        EXPECT_EQ(seen.size(), c.qualifying.empty() ? 1u : c.qualifying.size()) << c.what;
    }
}

TEST_F(BaseArrayAlliedTest, ReinforcementTargetsByLevel) {
    struct Case {
        std::vector<int> levels;
        const char* ascending;
        const char* descending;
        int shadowed; // a base behind an earlier one of its level, never listed; -1 none
    };
    const Case cases[] = {
        {{1, 2, 4}, "L1,L2", "L4,L2,L1", -1},
        {{2, 3}, "", "L3,L2", -1},
        {{1, 45, 1, 0, 46}, "L1", "L45,L1", 2},
        {{3, 2, 1}, "L1,L2,L3", "L3,L2,L1", -1},
    };
    for (const Case& c : cases) {
        CBaseArray array;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            const std::string name = "L" + std::to_string(c.levels[i]);
            AddTo(array, name.c_str(), kSideAllied)->m_nReinforceLevel = c.levels[i];
        }
        CBaseArray up, down;
        array.CollectReinforcementTargetsAscending(&up);
        array.CollectReinforcementTargetsDescending(&down);
        EXPECT_EQ(Names(up), c.ascending);
        EXPECT_EQ(Names(down), c.descending);
        if (c.shadowed >= 0) {
            EXPECT_EQ(up.IndexOfObject(array.GetAtOrNull(c.shadowed)), -1);
            EXPECT_EQ(down.IndexOfObject(array.GetAtOrNull(c.shadowed)), -1);
        }
    }
}

TEST_F(BaseArrayAlliedTest, SectorTargetIsTheNearestFitJapaneseMember) {
    CBase* from = Add("S", kSideAllied, CPoint(0, 0));
    from->m_nBattleAreaNumber = 5;
    CBase* centre = Add("Centre", kSideAllied, CPoint(90, 0));
    centre->m_bBattleAreaCentre = 1;
    centre->m_nBattleAreaNumber = 5;
    CBase* allied = Add("A", kSideAllied, CPoint(1, 0));
    CBase* stormy = Add("B", kSideJapan, CPoint(150, 0));
    CBase* bare = Add("D", kSideJapan, CPoint(2, 0));
    bare->m_nAirfield = 59;
    bare->m_nFortification = 5;
    CBase* manned = Add("E", kSideJapan, CPoint(30, 0));
    manned->m_nAirfield = 59;
    manned->m_nFortification = 5;
    AddUnits(*manned, guard, 0, 1);
    CBase* airfield = Add("F", kSideJapan, CPoint(20, 0));
    airfield->m_nAirfield = 60;
    stormy->m_nAirfield = 300;
    SetWeatherAt(*stormy, kWeatherRoughSea);
    int k = 0;
    for (CBase* m : {allied, stormy, bare, manned, airfield})
        centre->m_pMember[k++] = m;
    RecordTraces(CFUSASEASAIL);

    EXPECT_EQ(bases.SearchTarget(*from, m_weather), airfield);
    const std::vector<std::string> expected{
        "  目標検索",
        "    A",
        "      日本領ではない",
        "    B",
        "      天候時化でだめ",
        "    D",
        "      飛行場59 陣地5 部隊数0でだめ",
        "    E",
        "    F",
        "      目標はFに決定",
    };
    EXPECT_EQ(Traced(), expected);

    manned->m_ptPosition = CPoint(0, 20);
    std::set<CBase*> picked;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SeedRandom(seed);
        picked.insert(bases.SearchTarget(*from, m_weather));
    }
    EXPECT_EQ(picked, (std::set<CBase*>{manned, airfield})) << "equal distances are drawn";

    manned->SetOwner(kSideAllied);
    airfield->SetOwner(kSideNeutral);
    EXPECT_EQ(bases.SearchTarget(*from, m_weather), nullptr);
}

TEST_F(BaseArrayAlliedTest, FastTargetCandidates) {
    struct Case {
        const char* name;
        int side;
        int centre;
        int number;
        bool candidate;
    };
    const Case cases[] = {
        {"ﾄﾗｯｸ", kSideJapan, 1, 8, true},     {"ﾊﾟﾗｵ", kSideJapan, 1, 9, false},
        {"ﾊﾜｲ", kSideAllied, 1, 0, false},    {"横須賀", kSideJapan, 0, -1, true},
        {"銚子", kSideJapan, 0, -1, true},    {"呉", kSideJapan, 0, -1, false},
        {"横須賀", kSideJapan, 1, 12, false}, {"銚子", kSideDemilitarised, 0, -1, false},
    };
    RecordTraces(CFUSASEASAIL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBaseArray one;
        CBase* base = AddTo(one, c.name, c.side);
        base->m_bBattleAreaCentre = c.centre;
        base->m_nBattleAreaNumber = c.number;
        for (unsigned seed : {1u, 2u, 3u}) {
            SeedRandom(seed);
            ClearTraced();
            EXPECT_EQ(one.SearchFastTarget(), c.candidate ? base : nullptr);
        }
        const std::vector<std::string> found{"      高速目標検索", "      候補", std::string("        ") + c.name,
                                             "      乱数0"};
        const std::vector<std::string> none{"      高速目標検索", "      候補なし"};
        EXPECT_EQ(Traced(), c.candidate ? found : none);
    }
}

TEST_F(BaseArrayAlliedTest, FastTargetIsDrawnAmongTheCandidates) {
    CBase* truk = Add("ﾄﾗｯｸ", kSideJapan);
    truk->m_bBattleAreaCentre = 1;
    truk->m_nBattleAreaNumber = 2;
    Add("呉", kSideJapan);
    CBase* yokosuka = Add("横須賀", kSideJapan);
    RecordTraces(CFUSASEASAIL);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SeedRandom(seed);
        const int r = RandomBelow(2);
        SeedRandom(seed);
        ClearTraced();
        EXPECT_EQ(bases.SearchFastTarget(), r ? yokosuka : truk);
        const std::vector<std::string> expected{"      高速目標検索", "      候補", "        ﾄﾗｯｸ", "        横須賀",
                                                "      乱数" + std::to_string(r)};
        EXPECT_EQ(Traced(), expected);
    }
}

TEST_F(BaseArrayAlliedTest, SlowTargetIsTheFirstJapaneseCentreOfTheList) {
    auto centre = [this](const char* name, int side) {
        CBase* b = Add(name, side);
        b->m_bBattleAreaCentre = 1;
        return b;
    };
    CBase* truk = centre("ﾄﾗｯｸ", kSideJapan);
    centre("ﾊﾜｲ", kSideAllied);
    Add("ｻﾓｱ", kSideJapan); // not a centre: the list skips it
    CBase* dutch = centre("ﾀﾞｯﾁﾊｰﾊﾞｰ", kSideDemilitarised);
    RecordTraces(CFUSASEASAIL);

    EXPECT_EQ(bases.SearchSlowTarget(), truk);
    EXPECT_EQ(Traced(), (std::vector<std::string>{"      低速目標検索", "      ﾊﾜｲ BAD", "      ﾀﾞｯﾁﾊｰﾊﾞｰ BAD",
                                                  "      ﾄﾗｯｸ OK"}));
    dutch->SetOwner(kSideJapan);
    EXPECT_EQ(bases.SearchSlowTarget(), dutch);
    dutch->SetOwner(kSideAllied);
    truk->SetOwner(kSideNeutral);
    ClearTraced();
    EXPECT_EQ(bases.SearchSlowTarget(), nullptr);
    EXPECT_EQ(Traced().back(), "      目標なし");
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
