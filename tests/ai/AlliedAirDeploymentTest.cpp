// The Allied aircraft deployment: PBYs and US aircraft to the western bases and on to the Pacific
// emergence bases, and the Soviet, Chinese and British aircraft to their emergence bases, each
// within the room of the base that receives them.
#include <gtest/gtest.h>

#include <vector>

#include "ai/AlliedAirDeployment.h"
#include "document/TamrelDoc.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "tests/support/AlliedAirWorld.h"
#include "tests/support/SeedWhere.h"

namespace {

class AlliedAirDeploymentTest : public AlliedAirWorld {
protected:
    void SetUp() override {
        AlliedAirWorld::SetUp();
        SetTurn(1943, 3, 2);
        m_filler = AddType(
            {.name = "埋め", .category = 0, .state = 0, .role = kAirRoleBomber, .nationality = kAirNationBritain});
        m_fighterFiller = AddType({.name = "埋めF", .category = 0, .state = 0, .nationality = kAirNationBritain});
    }
    // A Pacific emergence base with its western base, both with maintenance to spare.
    struct Pair {
        CBase* emergence;
        CBase* west;
    };
    Pair AddPacificPair(const char* name, int airfield, int westAirfield, int side = kSideAllied) {
        CBase* e = AddBase(name, side, airfield, kEmergencePacific);
        CBase* w = AddUsMainlandBase("西", 0, 0);
        w->m_nAirfield = westAirfield;
        e->m_pWestBase = w;
        Garrison(*e, 10);
        Garrison(*w, 10);
        return {e, w};
    }
    CCountryAir& UsStock() { return Country(kUsHomeCountry).m_Air; }

    CAir* m_filler = nullptr;
    CAir* m_fighterFiller = nullptr;
};

// --- PBYs

TEST_F(AlliedAirDeploymentTest, PbysAreSharedOverTheWesternBasesAsTheirRoomAllows) {
    CAir* pby = AddFlagged("PBY", kAirRoleBomber, &CAir::m_bPby);
    // Western bases with bomber room 2, 0 and 20.
    Pair x = AddPacificPair("X", 200, 40);
    Pair y = AddPacificPair("Y", 200, 40);
    Pair z = AddPacificPair("Z", 200, 40);
    Park(*x.west, m_filler, 18);
    Park(*y.west, m_filler, 20);
    struct Case {
        std::vector<int> order; // indices into X, Y, Z as drawn
        int atX, atY, atZ;
    };
    const Case cases[] = {
        // 10 / 3 = 3 offered: X takes 2, 8 / 2 = 4 offered to Y, which has no room, so Z is offered 1.
        {{0, 1, 2}, 2, 0, 1},
        // Y first: nothing, then X is offered 1 and the 9 left go to Z.
        {{1, 0, 2}, 1, 0, 9},
        // Z takes 3, then 7 / 2 = 3 offered to X, which takes 2; 5 offered to Y.
        {{2, 0, 1}, 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.order[0] << c.order[1] << c.order[2]);
        for (CBase* w : {x.west, y.west, z.west})
            w->m_AirList.RemoveType(pby);
        UsStock().CopyFrom(CCountryAir());
        Country(kUsHomeCountry).AddAirStock(pby, 10);
        // The draws pick from the bases still listed, in list order.
        SeedWhere([&] {
            std::vector<int> left = {0, 1, 2};
            for (int wanted : c.order) {
                const int pick = RandomBelow(static_cast<int>(left.size()));
                if (left[static_cast<size_t>(pick)] != wanted) return false;
                left.erase(left.begin() + pick);
            }
            return true;
        });
        CBaseArray chosen;
        for (CBase* e : {x.emergence, y.emergence, z.emergence})
            chosen.Add(e);
        CAlliedAirDeployment(m_doc).SharePbyOverWesternBases(chosen);
        EXPECT_EQ(At(*x.west, pby, CAirList::kMoved), c.atX);
        EXPECT_EQ(At(*y.west, pby), c.atY);
        EXPECT_EQ(At(*z.west, pby, CAirList::kMoved), c.atZ);
        EXPECT_EQ(UsStock().GetStock(pby), 10 - c.atX - c.atZ);
    }
}

TEST_F(AlliedAirDeploymentTest, RelayBasesChooseTheNearestEmergenceBaseElseTheSecondListServes) {
    CAir* pby = AddFlagged("PBY", kAirRoleBomber, &CAir::m_bPby);
    Pair nearPair = AddPacificPair("近", 200, 200);
    Pair farPair = AddPacificPair("遠", 200, 200);
    Pair smallPair = AddPacificPair("小", 200, 60); // its western airfield is below 100
    nearPair.emergence->SetPosition(CPoint(110, 100));
    farPair.emergence->SetPosition(CPoint(200, 100));
    smallPair.emergence->SetPosition(CPoint(101, 100));
    CBase* relay = AddBase("中継", kSideAllied, 200);
    relay->m_bPbyRelay = 1;
    relay->SetPosition(CPoint(100, 100));
    Garrison(*relay, 10);
    Country(kUsHomeCountry).AddAirStock(pby, 8);

    CAlliedAirDeployment(m_doc).DeployPbyToWesternBases();
    EXPECT_EQ(At(*nearPair.west, pby, CAirList::kMoved), 8);
    EXPECT_EQ(At(*farPair.west, pby), 0);
    EXPECT_EQ(At(*smallPair.west, pby), 0);
    EXPECT_EQ(UsStock().GetStock(pby), 0);

    // A stocked relay chooses nothing: both bases of the second list get their share.
    Park(*relay, pby, 24);
    nearPair.west->m_AirList.Clear();
    Country(kUsHomeCountry).AddAirStock(pby, 8);
    CAlliedAirDeployment(m_doc).DeployPbyToWesternBases();
    EXPECT_EQ(At(*nearPair.west, pby), 4);
    EXPECT_EQ(At(*farPair.west, pby), 4);
    EXPECT_EQ(At(*smallPair.west, pby), 0);
}

// Without relay bases the second list serves; it passes over an emergence base whose western base
// is stocked: holding 11 PBYs it takes the stock's 4, holding exactly 12 it takes none.
TEST_F(AlliedAirDeploymentTest, AWesternBaseHoldingExactlyTwelvePbysTakesNone) {
    CAir* pby = AddFlagged("PBY", kAirRoleBomber, &CAir::m_bPby);
    Pair p = AddPacificPair("E", 200, 200);
    const struct { int held, after, stockAfter; } cases[] = {{11, 15, 0}, {12, 12, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        p.west->m_AirList.Clear();
        Park(*p.west, pby, c.held);
        UsStock().CopyFrom(CCountryAir());
        Country(kUsHomeCountry).AddAirStock(pby, 4);
        CAlliedAirDeployment(m_doc).DeployPbyToWesternBases();
        EXPECT_EQ(At(*p.west, pby), c.after);
        EXPECT_EQ(At(*p.emergence, pby), 0);
        EXPECT_EQ(UsStock().GetStock(pby), c.stockAfter);
    }
}

TEST_F(AlliedAirDeploymentTest, ReadyPbysMoveOnFromTheWesternBaseIntoTheEmergenceBasesRoom) {
    CAir* pby = AddFlagged("PBY", kAirRoleBomber, &CAir::m_bPby);
    Pair p = AddPacificPair("E", 40, 200);
    Park(*p.emergence, m_filler, 12); // bomber room 8
    Park(*p.west, pby, 10, 5);
    CAlliedAirDeployment(m_doc).MovePbyToEmergenceBase(*p.emergence);
    EXPECT_EQ(At(*p.emergence, pby, CAirList::kMoved), 8);
    EXPECT_EQ(At(*p.west, pby, CAirList::kNotMoved), 2);
    EXPECT_EQ(At(*p.west, pby, CAirList::kMoved), 5);

    // Bad weather at the emergence base stops the move.
    for (int& code : m_doc.m_Weather.m_anCode)
        code = kWeatherTyphoon;
    p.emergence->m_AirList.Clear();
    CAlliedAirDeployment(m_doc).MovePbyToEmergenceBase(*p.emergence);
    EXPECT_EQ(At(*p.emergence, pby), 0);
    EXPECT_EQ(At(*p.west, pby, CAirList::kNotMoved), 2);
}

// --- US aircraft

TEST_F(AlliedAirDeploymentTest, EachNeedyBaseTakesItsAllotmentOfNewModelsAtItsWesternBase) {
    CAir* b17 = AddType({.name = "B17", .category = 17, .role = kAirRoleBomber, .kind = 5});
    CAir* b36 = AddFlagged("B36", kAirRoleBomber, &CAir::m_bB36);
    CAir* p40 = AddType({.name = "P40", .category = 13});
    CAir* oldFighter = AddType({.name = "P39", .category = 13, .state = kAirStateOldModel});
    Pair a = AddPacificPair("A", 200, 200);
    Pair lost = AddPacificPair("失", 200, 200, kSideJapan);
    for (const Pair& p : {a, lost}) {
        p.emergence->m_nAirEstablishment[0] = 10;
        p.emergence->m_nAirEstablishment[1] = 10;
    }
    Country(kUsHomeCountry).AddAirStock(b17, 20);
    Country(kUsHomeCountry).AddAirStock(b36, 20);
    Country(kUsHomeCountry).AddAirStock(p40, 20);
    Country(kUsHomeCountry).AddAirStock(oldFighter, 20);
    CAlliedAirDeployment(m_doc).DeployUsAircraftToWesternBases();
    // 40 new bombers over two bases: 20 each. The Japanese-held base's western base takes only
    // B36s; the other takes the shorter-listed type first.
    EXPECT_EQ(At(*lost.west, b36, CAirList::kMoved), 20);
    EXPECT_EQ(At(*lost.west, b17), 0);
    EXPECT_EQ(At(*a.west, b17, CAirList::kMoved), 20);
    EXPECT_EQ(At(*a.west, b36), 0);
    // Fighters go to both as usual; the old model was scrapped at home.
    EXPECT_EQ(At(*a.west, p40, CAirList::kMoved), 10);
    EXPECT_EQ(At(*lost.west, p40, CAirList::kMoved), 10);
    EXPECT_EQ(UsStock().GetStock(oldFighter), 0);
    EXPECT_EQ(UsStock().GetSize(), 0);
}

TEST_F(AlliedAirDeploymentTest, AnAllotmentOfNoneMovesNothing) {
    CAir* b17 = AddType({.name = "B17", .category = 17, .role = kAirRoleBomber, .kind = 5});
    CAir* p40 = AddType({.name = "P40", .category = 13});
    std::vector<Pair> pairs;
    for (const char* name : {"A", "B", "C"})
        pairs.push_back(AddPacificPair(name, 200, 200));
    Country(kUsHomeCountry).AddAirStock(b17, 2);
    Country(kUsHomeCountry).AddAirStock(p40, 2);
    CAlliedAirDeployment(m_doc).DeployUsAircraftToWesternBases();
    EXPECT_EQ(UsStock().GetStock(b17), 2);
    EXPECT_EQ(UsStock().GetStock(p40), 2);
    for (const Pair& p : pairs)
        EXPECT_EQ(p.west->m_AirList.GetTotal(CAirList::kBoth), 0);

    // One bomber each for two bases is still too few: bombers go two or more at a time. A single
    // fighter goes.
    pairs[2].emergence->m_nEmergence = 0;
    CAlliedAirDeployment(m_doc).DeployUsAircraftToWesternBases();
    EXPECT_EQ(UsStock().GetStock(b17), 2);
    EXPECT_EQ(UsStock().GetStock(p40), 0);
    EXPECT_EQ(At(*pairs[0].west, p40), 1);
    EXPECT_EQ(At(*pairs[1].west, p40), 1);
}

TEST_F(AlliedAirDeploymentTest, OnlyFiveBasesAreServedAndTheNeediestStay) {
    CAir* p40 = AddType({.name = "P40", .category = 13});
    std::vector<Pair> pairs;
    for (int i = 0; i < 8; ++i) {
        Pair p = AddPacificPair("E", 200, 200);
        // Seven at twice their quota, one below it.
        p.emergence->m_nAirEstablishment[0] = 10;
        Park(*p.emergence, p40, i == 7 ? 5 : 20);
        pairs.push_back(p);
    }
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(static_cast<unsigned>(seed));
        for (const Pair& p : pairs)
            p.west->m_AirList.Clear();
        UsStock().CopyFrom(CCountryAir());
        Country(kUsHomeCountry).AddAirStock(p40, 50);
        CAlliedAirDeployment(m_doc).DeployUsAircraftToWesternBases();
        int served = 0;
        for (const Pair& p : pairs)
            served += At(*p.west, p40) > 0 ? 1 : 0;
        EXPECT_EQ(served, 5);
        EXPECT_EQ(At(*pairs[7].west, p40), 10);
        EXPECT_EQ(UsStock().GetStock(p40), 0);
    }
}

TEST_F(AlliedAirDeploymentTest, ATypeShortOfTheRequiredRangeReachesOnlyTheNeediestBases) {
    CAir* b25 = AddType({.name = "B25", .category = 18, .role = kAirRoleBomber, .kind = 7, .range = 2000});
    Pair full = AddPacificPair("足", 200, 200);
    Pair needy = AddPacificPair("欠", 200, 200);
    for (const Pair& p : {full, needy}) {
        p.west->m_nRequiredRange = 3000;
        p.emergence->m_nAirEstablishment[1] = 10;
    }
    Park(*full.emergence, m_filler, 10); // at its quota
    Country(kUsHomeCountry).AddAirStock(b25, 20);
    CAlliedAirDeployment(m_doc).DeployUsAircraftToWesternBases();
    EXPECT_EQ(At(*needy.west, b25), 10);
    EXPECT_EQ(At(*full.west, b25), 0);
    EXPECT_EQ(UsStock().GetStock(b25), 10);
}

TEST_F(AlliedAirDeploymentTest, TheEmergenceAirfieldLimitsWhatMovesOnFromTheWesternBase) {
    CAir* p40 = AddType({.name = "P40", .category = 13});
    CAir* b17 = AddType({.name = "B17", .category = 17, .role = kAirRoleBomber, .kind = 5});
    CAir* b25 = AddType({.name = "B25", .category = 18, .role = kAirRoleBomber, .kind = 7});
    CAir* floatplane = AddType({.name = "OS2U", .category = 16, .role = kAirRoleBomber, .kind = 3, .takeoff = 2});
    struct Case {
        int airfield;
        int fighters, heavy, light, seaplanes;
    };
    const Case cases[] = {
        {30, 0, 0, 0, 4}, // only seaplanes
        {60, 4, 0, 4, 4}, // everything but heavy bombers
        {200, 4, 4, 4, 4},
    };
    CBase* previous = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.airfield);
        // The last case's base no longer takes part.
        if (previous) previous->m_nEmergence = 0;
        Pair p = AddPacificPair("E", c.airfield, 200);
        previous = p.emergence;
        for (CAir* type : {p40, b17, b25, floatplane})
            Park(*p.west, type, 4);
        CAlliedAirDeployment(m_doc).DeployUsAircraftToEmergenceBases();
        EXPECT_EQ(At(*p.emergence, p40, CAirList::kMoved), c.fighters);
        EXPECT_EQ(At(*p.emergence, b17, CAirList::kMoved), c.heavy);
        EXPECT_EQ(At(*p.emergence, b25, CAirList::kMoved), c.light);
        EXPECT_EQ(At(*p.emergence, floatplane, CAirList::kMoved), c.seaplanes);
        EXPECT_EQ(At(*p.west, p40), 4 - c.fighters);
    }
}

TEST_F(AlliedAirDeploymentTest, SurplusAndRoomBoundTheMoveToTheEmergenceBase) {
    CAir* p40 = AddType({.name = "P40", .category = 13});
    CAir* b36 = AddFlagged("B36", kAirRoleBomber, &CAir::m_bB36);
    CAir* b25 = AddType({.name = "B25", .category = 18, .role = kAirRoleBomber, .kind = 7});
    Pair p = AddPacificPair("E", 200, 200);
    p.west->m_nAirEstablishment[0] = 5;
    p.west->m_nAirEstablishment[1] = 8;
    Park(*p.west, p40, 12);
    Park(*p.west, b36, 10);
    Park(*p.west, b25, 30);
    // 110 fighters on an airfield of 200: the 10 beyond their half come off the bomber room, and
    // 70 bombers leave 20 of it.
    Park(*p.emergence, m_fighterFiller, 110);
    Park(*p.emergence, m_filler, 70);
    CAlliedAirDeployment(m_doc).DeployUsAircraftToEmergenceBases();
    EXPECT_EQ(At(*p.emergence, p40), 0);
    EXPECT_EQ(At(*p.emergence, b36, CAirList::kMoved), 2);
    EXPECT_EQ(At(*p.emergence, b25, CAirList::kMoved), 18);
    EXPECT_EQ(At(*p.west, b36), 8);
    EXPECT_EQ(At(*p.west, b25), 12);

    // With room, only the fighters above the western base's quota move on.
    p.emergence->m_AirList.Clear();
    CAlliedAirDeployment(m_doc).DeployUsAircraftToEmergenceBases();
    EXPECT_EQ(At(*p.emergence, p40, CAirList::kMoved), 7);
    EXPECT_EQ(At(*p.west, p40), 5);
    EXPECT_EQ(At(*p.emergence, b36), 0);
}

// --- Soviet, Chinese and British aircraft

TEST_F(AlliedAirDeploymentTest, SovietBombersNeedBomberRoomButFightersStillGo) {
    CAir* yak = AddType({.name = "Yak", .category = 23, .nationality = kAirNationSoviet});
    CAir* il2 = AddType({.name = "Il2", .category = 24, .role = kAirRoleBomber, .nationality = kAirNationSoviet});
    CBase* front = AddBase("ｳﾗｼﾞｵ", kSideAllied, 100, kEmergenceSoviet);
    Garrison(*front, 10);
    Park(*front, m_filler, 50);
    Country(kSovietHomeCountry).AddAirStock(il2, 20);
    Country(kSovietHomeCountry).AddAirStock(yak, 70);
    CAlliedAirDeployment(m_doc).DeploySovietAircraft();
    EXPECT_EQ(At(*front, il2), 0);
    EXPECT_EQ(At(*front, yak, CAirList::kMoved), 50);
    EXPECT_EQ(Stock(kSovietHomeCountry, il2), 20);
    EXPECT_EQ(Stock(kSovietHomeCountry, yak), 20);

    // Not Allied-held: nothing moves.
    front->m_nSide = kSideNeutral;
    front->m_AirList.Clear();
    CAlliedAirDeployment(m_doc).DeploySovietAircraft();
    EXPECT_EQ(front->m_AirList.GetTotal(CAirList::kBoth), 0);
}

TEST_F(AlliedAirDeploymentTest, ChineseAircraftAreSharedOverTheChineseBases) {
    CAir* p40 = AddType({.name = "P40", .category = 13});
    CBase* first = AddBase("重慶", kSideAllied, 200, kEmergenceChina);
    CBase* second = AddBase("昆明", kSideAllied, 200, kEmergenceChina);
    CBase* lost = AddBase("桂林", kSideJapan, 200, kEmergenceChina);
    for (CBase* b : {first, second, lost})
        Garrison(*b, 10);
    Country(kChineseHomeCountry).AddAirStock(p40, 10);
    CAlliedAirDeployment(m_doc).DeployChineseAircraft();
    EXPECT_EQ(At(*first, p40, CAirList::kMoved), 5);
    EXPECT_EQ(At(*second, p40, CAirList::kMoved), 5);
    EXPECT_EQ(At(*lost, p40), 0);
    EXPECT_EQ(Country(kChineseHomeCountry).m_Air.GetSize(), 0);
}

TEST_F(AlliedAirDeploymentTest, TheSunderlandFollowsItsRotaAndRestsOnTheLastPeriod) {
    CAir* sunderland = AddFlagged("ｻﾝﾀﾞｰﾗﾝﾄﾞ", kAirRoleBomber, &CAir::m_bSunderland);
    CAir* spitfire = AddType({.name = "ｽﾋﾟｯﾄﾌｧｲｱ", .category = 19, .nationality = kAirNationBritain});
    CBase* madras = AddBase("ﾏﾄﾞﾗｽ", kSideAllied, 200, kEmergenceBritish);
    CBase* colombo = AddBase("ｺﾛﾝﾎﾞ", kSideAllied, 200, kEmergenceBritish);
    for (CBase* b : {madras, colombo})
        Garrison(*b, 10);
    struct Case {
        int period;
        int atMadras, atColombo;
    };
    const Case cases[] = {{1, 1, 0}, {4, 1, 0}, {5, 0, 1}, {3, 0, 0}, {10, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        for (CBase* b : {madras, colombo})
            b->m_AirList.Clear();
        Country(kBritishHomeCountry).m_Air.CopyFrom(CCountryAir());
        Country(kBritishHomeCountry).AddAirStock(sunderland, 3);
        Country(kBritishHomeCountry).AddAirStock(spitfire, 10);
        SetTurn(1943, 3, c.period);
        CAlliedAirDeployment(m_doc).DeployBritishAircraft();
        EXPECT_EQ(At(*madras, sunderland), c.atMadras);
        EXPECT_EQ(At(*colombo, sunderland), c.atColombo);
        EXPECT_EQ(Stock(kBritishHomeCountry, sunderland), 3 - c.atMadras - c.atColombo);
        EXPECT_EQ(At(*madras, spitfire) + At(*colombo, spitfire), 10);
    }
}

TEST_F(AlliedAirDeploymentTest, AircraftReachingAWesternBaseMoveOnOnlyNextTurn) {
    CAir* p40 = AddType({.name = "P40", .category = 13});
    Pair p = AddPacificPair("E", 200, 200);
    p.emergence->m_nAirEstablishment[0] = 10;
    Country(kUsHomeCountry).AddAirStock(p40, 10);
    CAlliedAirDeployment(m_doc).RunAlliedAirDeployment();
    EXPECT_EQ(At(*p.west, p40, CAirList::kMoved), 10);
    EXPECT_EQ(At(*p.emergence, p40), 0);
    // The turn ends, the aircraft are ready: the next deployment moves them on.
    p.west->m_AirList.ResetMoved();
    CAlliedAirDeployment(m_doc).RunAlliedAirDeployment();
    EXPECT_EQ(At(*p.emergence, p40, CAirList::kMoved), 10);
    EXPECT_EQ(At(*p.west, p40), 0);
}

} // namespace
