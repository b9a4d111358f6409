// The Allied computer player's queries over the bases: flying boats, the airborne base, the land
// operations' bases and links, the sectors and the fleets' targets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AlliedBaseQueries.h"
#include "model/BaseArray.h"
#include "tests/support/BaseArrayAlliedFixture.h"

namespace {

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

    EXPECT_TRUE(AllEmergence1PbyFull(bases));
    EXPECT_FALSE(AllPbyRelaysFull(bases));
    EXPECT_EQ(CountAlliedPby(bases), 20 + 19 + 7);
    EXPECT_EQ(GetPbyRequirement(bases), 12 + 24) << "the resident base lacks maintenance units";

    emergence->m_AirList.AddCount(0, CAirList::kMoved, -1);
    relay->m_AirList.AddCount(0, CAirList::kMoved, 1);
    EXPECT_FALSE(AllEmergence1PbyFull(bases));
    EXPECT_TRUE(AllPbyRelaysFull(bases));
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
        EXPECT_EQ(GetPbyRequirement(one), c.required);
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
        CollectPbyShortBases(one, m_weather, &found);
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
        CollectPbySources(all, *target, m_weather, &found);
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
    EXPECT_EQ(ChoosePbySource(list, target), far);
    EXPECT_EQ(list.IndexOfObject(target), -1) << "the target is no source of its own";
    EXPECT_EQ(list.GetSize(), 3);
    const std::vector<std::string> expected{"  ☆ﾇｰﾒｱへのPBY移動元検索", "    ｴﾌｪﾃ        距離10",
                                            "    ｻﾝﾄ         距離10", "    ﾌﾞﾘｽﾍﾞﾝ     距離200"};
    EXPECT_EQ(Traced(), expected);

    far->m_nEmergence = 0;
    EXPECT_EQ(ChoosePbySource(list, target), nearA) << "the first of equal distances";
    CBaseArray empty;
    EXPECT_EQ(ChoosePbySource(empty, target), nullptr);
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
        EXPECT_EQ(FindAirborneBase(list, target, m_weather), c.reason ? nullptr : base);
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
    EXPECT_EQ(FindAirborneBase(bases, target, m_weather), first);
    first->SetOwner(kSideNeutral);
    EXPECT_EQ(FindAirborneBase(bases, target, m_weather), second);
    second->SetOwner(kSideNeutral);
    EXPECT_EQ(FindAirborneBase(bases, target, m_weather), nullptr);
}

// --- advance networks

TEST_F(BaseArrayAlliedNetworkTest, AlliedAdvanceLinksArePairsFromAlliedStarts) {
    CBaseArray from, to;
    CollectAlliedAdvanceLinks(bases, from, to);
    EXPECT_EQ(Names(from), "E1,A,B,D");
    EXPECT_EQ(Names(to), "A,B,E1,C");

    d->SetOwner(kSideJapan);
    b->SetOwner(kSideJapan);
    from.RemoveAll();
    to.RemoveAll();
    CollectAlliedAdvanceLinks(bases, from, to);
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
        EXPECT_EQ(CollectAttackReadyBases(one, m_weather, &out), &out);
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
    CollectLandAdvanceLinks(bases, from, to);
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
        CollectSovietReinforcementBases(one, &found);
        EXPECT_EQ(found.GetSize(), c.taken ? 1 : 0);
    }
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
    CollectSectorCentres(bases, &centres);
    EXPECT_EQ(Names(centres), "C1,C2,C3");

    CBaseArray members;
    members.Add(m3);
    CollectSectorMembers(bases, 3, &members);
    EXPECT_EQ(Names(members), "M3,M1,M2") << "each member once";
    std::unique_ptr<CBaseArray> none(CollectSectorMembers(bases, 9, nullptr));
    EXPECT_EQ(none->GetSize(), 0);

    c1->m_bFleetIntercept = 1;
    m4->m_bFleetIntercept = 1;
    CBaseArray all, outside;
    CollectFleetInterceptionBases(bases, &all, false);
    CollectFleetInterceptionBases(bases, &outside, true);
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
        {"members of C1", [&] { return PickRandomSectorMember(list, *c1); }, {1, 3}},
        {"members of C3", [&] { return PickRandomSectorMember(list, *c3); }, {4}},
        {"members of M1", [&] { return PickRandomSectorMember(list, *m1); }, {}},
        {"centres", [&] { return PickRandomSectorCentre(list); }, {2, 5}},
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
        CollectReinforcementTargetsAscending(array, &up);
        CollectReinforcementTargetsDescending(array, &down);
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

    EXPECT_EQ(SearchTarget(bases, *from, m_weather), airfield);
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
        picked.insert(SearchTarget(bases, *from, m_weather));
    }
    EXPECT_EQ(picked, (std::set<CBase*>{manned, airfield})) << "equal distances are drawn";

    manned->SetOwner(kSideAllied);
    airfield->SetOwner(kSideNeutral);
    EXPECT_EQ(SearchTarget(bases, *from, m_weather), nullptr);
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
            EXPECT_EQ(SearchFastTarget(one), c.candidate ? base : nullptr);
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
        EXPECT_EQ(SearchFastTarget(bases), r ? yokosuka : truk);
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

    EXPECT_EQ(SearchSlowTarget(bases), truk);
    EXPECT_EQ(Traced(), (std::vector<std::string>{"      低速目標検索", "      ﾊﾜｲ BAD", "      ﾀﾞｯﾁﾊｰﾊﾞｰ BAD",
                                                  "      ﾄﾗｯｸ OK"}));
    dutch->SetOwner(kSideJapan);
    EXPECT_EQ(SearchSlowTarget(bases), dutch);
    dutch->SetOwner(kSideAllied);
    truk->SetOwner(kSideNeutral);
    ClearTraced();
    EXPECT_EQ(SearchSlowTarget(bases), nullptr);
    EXPECT_EQ(Traced().back(), "      目標なし");
}

} // namespace
