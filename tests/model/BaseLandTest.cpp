// The base in land warfare: neighbours by side, the defence values of a battle there, land units
// moving in and out, and the retreat of a beaten Allied garrison.
#include <gtest/gtest.h>

#include <memory>

#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/BasePointArray.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/model/FakeKind.h"

namespace {

constexpr int kNot = CBase::kNotMoved;
constexpr int kMov = CBase::kMoved;

constexpr char kTFName[] = "CTF";
using FakeFleet = fakes::FakeKind<kTFName>;

class BaseLandTest : public ::testing::Test, public BaseRulesFixture {
protected:
    CBase& base = *MakeBase("基地");

    // Neighbours in the given order, road grades 1, 2, 3, 4.
    void Link(CBase& from, std::initializer_list<CBase*> neighbours) {
        int i = 0;
        for (CBase* n : neighbours) {
            from.m_pNeighbour[i] = n;
            from.m_nRoadGrade[i] = i + 1;
            ++i;
        }
    }
    static std::vector<const CBasePoint*> Items(const CObArray& list) {
        std::vector<const CBasePoint*> out;
        for (CObject* object : list)
            out.push_back(static_cast<const CBasePoint*>(object));
        return out;
    }
};

TEST_F(BaseLandTest, NeighboursBySideCountDemilitarisedBasesAsOpenToJapan) {
    CBase& japanese = *MakeBase("日", kSideJapan);
    CBase& allied = *MakeBase("連", kSideAllied);
    CBase& demilitarised = *MakeBase("非", kSideDemilitarised);
    CBase& fighting = *MakeBase("戦", kSideJapan);
    fighting.EnsureBattleAttacker();
    demilitarised.EnsureBattleAttacker();
    Link(base, {&japanese, &allied, &demilitarised, &fighting});

    CBasePointArray list;
    list.Add(&base);
    base.GetNeighbours(&list);
    EXPECT_EQ(Items(list), (std::vector<const CBasePoint*>{&base, &japanese, &allied, &demilitarised, &fighting}));
    base.GetNeighboursOfSide(kSideJapan, &list);
    EXPECT_EQ(Items(list), (std::vector<const CBasePoint*>{&japanese, &demilitarised, &fighting}));
    base.GetOpenNeighboursOfSide(kSideJapan, &list);
    EXPECT_EQ(Items(list), (std::vector<const CBasePoint*>{&japanese, &demilitarised}));
    base.GetOpenNeighboursOfSide(kSideAllied, &list);
    EXPECT_EQ(Items(list), (std::vector<const CBasePoint*>{&allied}));

    std::unique_ptr<CBaseArray> attackable(base.GetJapaneseNeighbours(nullptr));
    EXPECT_EQ(Items(*attackable), (std::vector<const CBasePoint*>{&japanese}));
    base.m_nRoadGrade[0] = 5; // no attack along a grade-5 road
    base.GetJapaneseNeighbours(attackable.get());
    EXPECT_EQ(attackable->GetSize(), 0);

    EXPECT_TRUE(base.HasAttackableNeighbour());
    EXPECT_TRUE(base.HasJapaneseNeighbour());
    EXPECT_TRUE(base.HasAlliedNeighbour());
    CBase& lonely = *MakeBase("孤");
    Link(lonely, {&demilitarised, &fighting});
    EXPECT_FALSE(lonely.HasAttackableNeighbour());
    EXPECT_TRUE(lonely.HasJapaneseNeighbour());
    EXPECT_FALSE(lonely.HasAlliedNeighbour());
}

TEST_F(BaseLandTest, ApproachByRoadGradeOrFromTheSea) {
    FakeFleet fleet;
    CBase& neighbour = *MakeBase("隣");
    CBase& stranger = *MakeBase("遠");
    struct Case {
        const CBasePoint* attacker;
        int grade;
        const char* text;
        int bonus;
    };
    const Case cases[] = {{&neighbour, 1, "1級", 0},  {&neighbour, 2, "2級", 5}, {&neighbour, 4, "4級", 10},
                          {&neighbour, 5, "5級", 10}, {&stranger, 0, "0級", 0},  {&fleet, 0, "上陸", 10},
                          {nullptr, 0, "0級", 0}};
    for (const Case& c : cases) {
        base.m_pNeighbour[0] = &neighbour;
        base.m_nRoadGrade[0] = c.grade;
        CString text;
        base.GetApproachText(c.attacker, text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(base.GetApproachBonus(c.attacker), c.bonus) << c.text;
    }
}

TEST_F(BaseLandTest, FortificationRatioAndItsSteps) {
    struct Case {
        int fortification, units;
        int ratio;
    };
    const Case cases[] = {{300, 20, 50}, {300, 0, 0}, {35, 25, 14}, {100, 7, 50}, {0, 10, 0}};
    for (const Case& c : cases) {
        base.m_nFortification = c.fortification;
        EXPECT_EQ(base.GetFortificationRatio(c.units), c.ratio) << c.fortification << "/" << c.units;
    }
    base.m_nFortification = 300;
    Load(base.m_CorpsList, {{guard, 15, 5}, {tankA, 40, 0}});
    EXPECT_EQ(base.GetFortificationRatio(-1), 50) << "the garrison's troops, vehicles not counted";
    base.m_nFortification = 90;
    EXPECT_EQ(base.GetFortificationRatio(-1), 45);

    struct Step {
        int ratio, defence, shelter;
    };
    const Step steps[] = {{0, 0, 30},   {4, 0, 30},   {5, 20, 45},  {14, 25, 50}, {15, 30, 55},
                          {29, 35, 60}, {30, 40, 65}, {40, 45, 70}, {49, 45, 70}, {50, 50, 75}};
    for (const Step& s : steps) {
        EXPECT_EQ(CBase::GetFortificationDefence(s.ratio), s.defence) << s.ratio;
        EXPECT_EQ(CBase::GetFortificationShelter(s.ratio), s.shelter) << s.ratio;
    }
}

TEST_F(BaseLandTest, TerrainBonusByTerrainAndWeather) {
    struct Case {
        int terrain, weather, bonus;
    };
    const Case cases[] = {{2, kWeatherRain, -1},      {5, kWeatherSnow, 20},     {0, kWeatherFog, 10},
                          {1, kWeatherHeavyRain, -1}, {4, kWeatherBlizzard, 35}, {3, kWeatherRoughSea, 25},
                          {0, kWeatherTyphoon, -1},   {2, kWeatherFine, 30}};
    for (const Case& c : cases) {
        base.m_nTerrain = c.terrain;
        EXPECT_EQ(base.GetTerrainBonusFor(c.weather), c.bonus) << c.terrain << "/" << c.weather;
        SetWeather(c.weather);
        EXPECT_EQ(base.GetTerrainBonus(m_weather), c.bonus) << c.terrain << "/" << c.weather;
    }
}

TEST_F(BaseLandTest, ADetachedForceTakesItsAmmunitionFromAJapaneseBaseOnly) {
    for (int side : {kSideJapan, kSideAllied}) {
        CBase& b = *MakeBase("出撃", side);
        Load(b.m_CorpsList, {{attack, 10, 3}, {guard, 5, 0}});
        b.AddStock(kMaterialAmmunition, kNot, 100);
        CCorpsListPlus force;
        Load(force, {{attack, 10, 0}});
        force.SetAmmo(150);
        b.DetachCorps(force);
        EXPECT_EQ(Contents(b.m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 3}, {guard, 5, 0}}));
        EXPECT_EQ(b.GetStock(kMaterialAmmunition, kNot), side == kSideJapan ? -50 : 100);
    }
}

TEST_F(BaseLandTest, MovingInRefusesAJapaneseMoveWithoutSlotOrRoomAndMakesRoomAtAnAlliedBase) {
    const std::vector<CorpsSlot> eightTypes = {{attack, 10, 0},   {attack2, 10, 0},     {guard, 10, 0},
                                               {engineer, 10, 0}, {maintenance, 10, 0}, {militia, 10, 0},
                                               {security, 10, 0}, {tankA, 10, 0}};
    {
        SCOPED_TRACE("a ninth type into a Japanese garrison");
        Load(base.m_CorpsList, eightTypes);
        CCorpsList incoming = Stack({{tankB, 5, 0}});
        EXPECT_EQ(base.MoveCorpsIn(incoming), -1);
        EXPECT_EQ(Contents(base.m_CorpsList), eightTypes);
    }
    {
        SCOPED_TRACE("over the capacity of a Japanese garrison");
        CBase& b = *MakeBase("満員");
        b.m_nArea = 0;
        Load(b.m_CorpsList, {{guard, 260, 0}});
        CCorpsList incoming = Stack({{attack, 11, 0}});
        EXPECT_EQ(b.MoveCorpsIn(incoming), -2);
        incoming = Stack({{attack, 10, 0}});
        EXPECT_EQ(b.MoveCorpsIn(incoming), 0);
        EXPECT_EQ(Contents(b.m_CorpsList), (std::vector<CorpsSlot>{{guard, 260, 0}, {attack, 0, 10}}));
    }
    {
        SCOPED_TRACE("an Allied garrison drops its militia and cuts to capacity");
        CBase& b = *MakeBase("連合", kSideAllied);
        b.m_nArea = 0;
        Load(b.m_CorpsList, eightTypes);
        b.m_CorpsList.AddCount(2, kNot, 190); // 270 in all
        CCorpsList incoming = Stack({{tankB, 20, 0}});
        EXPECT_EQ(b.MoveCorpsIn(incoming), 0);
        EXPECT_EQ(b.m_CorpsList.FindType(militia), -1);
        EXPECT_EQ(b.m_CorpsList.GetCount(b.m_CorpsList.FindType(tankB), kMov), 20);
        EXPECT_EQ(b.m_CorpsList.GetTotal(CCorpsList::kBoth), 270);
    }
}

TEST_F(BaseLandTest, ThePlannersTransferMovesByKindAndKeepsSupportUnitsUnderSeventy) {
    base.m_nArea = 0; // 270
    Load(base.m_CorpsList, {{engineer, 70, 0}, {maintenance, 60, 0}, {militia, 20, 0}});
    CCorpsList source = Stack({{attack, 50, 5},
                               {engineer, 10, 0},
                               {maintenance, 15, 0},
                               {militia, 9, 0},
                               {tankC, 4, 0},
                               {tankA, 6, 0},
                               {airborne, 7, 0}});

    EXPECT_TRUE(base.TransferCorpsIn(source, true));

    // Engineers: none (70 already); maintenance: 10 up to 70; attack 50; tanks by completion;
    // militia and airborne troops stay behind.
    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{engineer, 70, 0},
                                                                  {maintenance, 60, 10},
                                                                  {militia, 20, 0},
                                                                  {attack, 0, 50},
                                                                  {tankA, 0, 6},
                                                                  {tankC, 0, 4}}));
    EXPECT_EQ(Contents(source), (std::vector<CorpsSlot>{{attack, 0, 5},
                                                        {engineer, 10, 0},
                                                        {maintenance, 5, 0},
                                                        {militia, 9, 0},
                                                        {tankC, 0, 0},
                                                        {tankA, 0, 0},
                                                        {airborne, 7, 0}}));
}

TEST_F(BaseLandTest, AFullGarrisonGivesUpItsMilitiaAndASmallTransferIsCancelled) {
    base.m_nArea = 0;
    Load(base.m_CorpsList, {{guard, 250, 0}, {militia, 20, 0}});
    CCorpsList source = Stack({{attack, 30, 0}});
    EXPECT_TRUE(base.TransferCorpsIn(source, true));
    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{guard, 250, 0}, {attack, 0, 20}}));

    CBase& b = *MakeBase("少数", kSideAllied);
    Load(b.m_CorpsList, {{guard, 5, 0}});
    CCorpsList few = Stack({{attack, 9, 0}});
    RecordTraces(CFUSALANDOPERATION);
    EXPECT_FALSE(b.TransferCorpsIn(few, true));
    EXPECT_EQ(Contents(b.m_CorpsList), (std::vector<CorpsSlot>{{guard, 5, 0}}));
    ASSERT_EQ(Traced().size(), 1u);
    EXPECT_EQ(CString(Traced()[0].c_str()), "      移動実行量１０未満のためキャンセル");
    few = Stack({{attack, 9, 0}});
    EXPECT_TRUE(b.TransferCorpsIn(few, false));
    EXPECT_EQ(b.m_CorpsList.GetTotal(CCorpsList::kBoth), 14);
}

TEST_F(BaseLandTest, ATransferThatMovesNothingOfATypeLeavesTheGarrisonNoSlotOfIt) {
    // A save keeps every typed slot and loading compacts away the empty ones, so a garrison left
    // with an empty slot would not load as it was saved.
    struct Case {
        const char* what;
        std::vector<CorpsSlot> garrison;
        std::vector<CorpsSlot> source;
        std::vector<CorpsSlot> after;
        std::vector<CorpsSlot> left;
    };
    const Case cases[] = {
        {"a full garrison takes no tanks", {{guard, 270, 0}}, {{tankA, 5, 0}}, {{guard, 270, 0}}, {{tankA, 5, 0}}},
        {"a garrison over its capacity takes no troops",
         {{guard, 200, 80}},
         {{attack, 12, 0}},
         {{guard, 200, 80}},
         {{attack, 12, 0}}},
        {"the room runs out before the tanks",
         {{guard, 260, 0}},
         {{attack, 10, 0}, {tankB, 3, 0}, {tankA, 5, 0}},
         {{guard, 260, 0}, {attack, 0, 10}},
         {{attack, 0, 0}, {tankB, 3, 0}, {tankA, 5, 0}}},
        {"engineers at their limit, the rest fits",
         {{engineer, 70, 0}},
         {{engineer, 4, 0}, {tankA, 5, 0}},
         {{engineer, 70, 0}, {tankA, 0, 5}},
         {{engineer, 4, 0}, {tankA, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase& b = *MakeBase(c.what, kSideAllied);
        b.m_nArea = 0; // 270
        Load(b.m_CorpsList, c.garrison);
        CCorpsList source = Stack(c.source);
        b.TransferCorpsIn(source, false);
        EXPECT_EQ(Contents(b.m_CorpsList), c.after);
        EXPECT_EQ(Contents(source), c.left);
        CCorpsList loaded(b.m_CorpsList);
        loaded.Compact();
        EXPECT_EQ(Contents(loaded), Contents(b.m_CorpsList));
    }
}

TEST_F(BaseLandTest, ReinforcementsJoinTheAttackerOfAContinuedBattle) {
    CCorpsListPlus first;
    Load(first, {{attack, 10, 0}});
    first.SetAmmo(100);
    base.MergeIntoAttacker(first);
    CCorpsListPlus second;
    Load(second, {{guard, 0, 0}, {attack, 5, 2}});
    second.SetAmmo(40);
    base.MergeIntoAttacker(second);
    ASSERT_NE(base.GetBattleAttacker(), nullptr);
    EXPECT_EQ(Contents(*base.GetBattleAttacker()), (std::vector<CorpsSlot>{{attack, 15, 2}}));
    EXPECT_EQ(base.GetBattleAttacker()->GetAmmo(), 140);
}

TEST_F(BaseLandTest, RetreatGoesToThePreferenceThenTheLargestTownWithAWayOn) {
    CBase& garrison = *MakeBase("陥落", kSideAllied);
    CBase& village = *MakeBase("村", kSideAllied);
    CBase& town = *MakeBase("町", kSideAllied);
    CBase& city = *MakeBase("市", kSideAllied);
    CBase& japanese = *MakeBase("日", kSideJapan);
    village.m_nSettlement = 1;
    town.m_nSettlement = 2;
    city.m_nSettlement = 3;
    japanese.m_nSettlement = 4;
    Link(garrison, {&village, &japanese, &city, &town});
    // The city is a dead end: its only road leads back.
    Link(city, {&garrison});
    Link(town, {&garrison, &village});
    Link(village, {&garrison, &town});

    EXPECT_EQ(garrison.ChooseRetreatBase(nullptr), &town);
    garrison.m_pRetreat = &village;
    EXPECT_EQ(garrison.ChooseRetreatBase(nullptr), &village) << "the preference wins, even a village";
    garrison.m_pRetreat = nullptr;
    EXPECT_EQ(garrison.ChooseRetreatBase(&town), &city) << "with an excluded base nothing looks further";
    town.EnsureBattleAttacker();
    EXPECT_EQ(garrison.ChooseRetreatBase(nullptr), &city) << "without a way on, the largest of all";
    village.m_nSide = kSideJapan;
    city.m_nSide = kSideJapan;
    EXPECT_EQ(garrison.ChooseRetreatBase(nullptr), nullptr);
}

TEST_F(BaseLandTest, RetreatBetweenEqualTownsGoesToTheWeakestGarrison) {
    CBase& garrison = *MakeBase("陥落", kSideAllied);
    CBase& a = *MakeBase("甲", kSideAllied);
    CBase& b = *MakeBase("乙", kSideAllied);
    CBase& c = *MakeBase("丙", kSideAllied);
    for (CBase* town : {&a, &b, &c})
        town->m_nSettlement = 2;
    Load(a.m_CorpsList, {{guard, 30, 0}});
    Load(b.m_CorpsList, {{guard, 10, 0}, {tankA, 5, 0}, {engineer, 40, 0}}); // 15: engineers do not count
    Load(c.m_CorpsList, {{guard, 20, 0}});
    Link(garrison, {&a, &b, &c});
    for (unsigned seed : {1u, 2u, 3u}) {
        SeedRandom(seed);
        EXPECT_EQ(garrison.ChooseRetreatBase(&a), &b) << seed;
    }
    Load(c.m_CorpsList, {{guard, 0, 0}, {attack, 0, 0}});
    c.m_CorpsList.SubCount(0, kNot, 5); // 15 as well: a tie, settled by the draw
    int chose[2] = {};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        CBase* to = garrison.ChooseRetreatBase(&a);
        ASSERT_TRUE(to == &b || to == &c);
        ++chose[to == &c];
    }
    EXPECT_GT(chose[0], 0);
    EXPECT_GT(chose[1], 0);
}

} // namespace
