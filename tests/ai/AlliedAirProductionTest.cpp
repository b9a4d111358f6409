// The Allied aircraft production: the US plants' man-hours and their mix, the plant extension on
// periods 1 and 6, the special mode when the Pacific is lost, and the fixed Chinese, Soviet and
// British numbers.
#include <gtest/gtest.h>

#include "ai/AlliedAirProduction.h"
#include "document/TamrelDoc.h"
#include "model/AlliedProduction.h"
#include "model/BaseTables.h"
#include "model/SinarioTables.h"
#include "tests/support/AlliedAirWorld.h"

namespace {

constexpr int kLargePlant = 12;
constexpr int kMediumPlant = 13;
constexpr int kSmallPlant = 14;
constexpr int kSteelWorks = 0;

class AlliedAirProductionTest : public AlliedAirWorld {
protected:
    void SetUp() override {
        AlliedAirWorld::SetUp();
        // A turn on which the plants produce.
        SetTurn(1943, 3, 2);
        CSinarioHeader& header = m_doc.m_SinarioHeader;
        header.m_anCountryState[kCountryChina] = kStateAllied;
        header.m_anCountryState[kCountryBritain] = kStateAllied;
        header.m_anCountryState[kCountrySoviet] = 1;
        header.m_bJapanSovietTreaty = 1;
        m_delhi = AddBase("ﾃﾞﾘｰ", kSideAllied);
    }
    // Power 100 man-hours per plant kind: scale 500 at civic level 100, divided by 5.
    void AddPlants(int large, int medium, int small) {
        AddUsMainlandBase("大", kLargePlant, large);
        AddUsMainlandBase("中", kMediumPlant, medium);
        AddUsMainlandBase("小", kSmallPlant, small);
    }
    int Us(const CAir* type) { return Stock(kUsHomeCountry, type); }

    CBase* m_delhi = nullptr;
};

TEST_F(AlliedAirProductionTest, PeriodsOneAndSixExtendThePlantsAndMakeNoUsAircraft) {
    CAir* fighter = AddType({.category = 13, .manHours = 10});
    CBase* large = AddUsMainlandBase("大", kLargePlant, 500);
    CBase* small = AddUsMainlandBase("小", kSmallPlant, 990);
    CBase* steel = AddUsMainlandBase("製", kSteelWorks, 500);
    for (int period : {1, 6}) {
        SCOPED_TRACE(period);
        large->m_nFactoryScale = 500;
        small->m_nFactoryScale = 990;
        Country(kUsHomeCountry).m_Air.CopyFrom(CCountryAir());
        Country(kChineseHomeCountry).m_Air.CopyFrom(CCountryAir());
        SetTurn(1943, 3, period);
        CAlliedAirProduction(m_doc).RunAlliedAirProduction();
        EXPECT_EQ(large->m_nFactoryScale, 515);
        EXPECT_EQ(small->m_nFactoryScale, 999);
        EXPECT_EQ(steel->m_nFactoryScale, 500);
        EXPECT_EQ(Us(fighter), 0);
        // China still gets its 1943 fighters, of the same type.
        EXPECT_EQ(Stock(kChineseHomeCountry, fighter), 6);
    }
    // Period 2 produces: the small plants' 103 man-hours (515 / 5) make ten fighters.
    small->m_nFactoryScale = 515;
    large->m_nFactoryScale = 0;
    Country(kUsHomeCountry).m_Air.CopyFrom(CCountryAir());
    SetTurn(1943, 3, 2);
    CAlliedAirProduction(m_doc).RunAlliedAirProduction();
    EXPECT_EQ(small->m_nFactoryScale, 515);
    EXPECT_EQ(Us(fighter), 10);
}

TEST_F(AlliedAirProductionTest, HeavyBomberPriorityFollowsTheShareOfHeavyBombersInThePacific) {
    CAir* fighter = AddType({.name = "P40", .category = 13, .manHours = 10});
    CAir* heavy = AddType({.name = "B17", .category = 17, .manHours = 10, .role = kAirRoleBomber, .kind = 5});
    CAir* britishHeavy = AddType({.name = "ﾗﾝｶｽﾀｰ",
                                  .category = 0,
                                  .state = 0,
                                  .role = kAirRoleBomber,
                                  .nationality = kAirNationBritain,
                                  .kind = 5});
    AddPlants(0, 500, 500);
    CBase* pacific = AddBase("太平洋", kSideAllied, 0, kEmergencePacific);
    pacific->m_nRegion = kRegionPacific1;
    // An advance base in Australia counts; one in India and a Japanese-held one do not.
    CBase* australia = AddBase("豪州", kSideAllied);
    australia->m_nRegion = kRegionAustralia;
    CBase* india = AddBase("印度", kSideAllied);
    india->m_nRegion = kRegionIndia;
    CBase* lost = AddBase("失陥", kSideJapan);
    lost->m_nRegion = kRegionPacific2;
    pacific->m_pAirAdvance[0] = australia;
    pacific->m_pAirAdvance[1] = india;
    pacific->m_pAirAdvance[2] = lost;
    Park(*india, heavy, 50);
    Park(*lost, heavy, 50);
    Park(*australia, britishHeavy, 50);

    struct Case {
        int heavyThere;
        int madeHeavy, madeFighters;
    };
    // 100 US aircraft in all. Medium plants with priority: 50 man-hours to heavy bombers; small
    // plants likewise; the rest makes land fighters.
    const Case cases[] = {
        {19, 10, 10}, // 19 < 20 and 19 < 40: both
        {20, 5, 15},  // 20 is not below 20: the small plants only
        {39, 5, 15},
        {40, 0, 20}, // neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heavyThere);
        pacific->m_AirList.Clear();
        Park(*pacific, heavy, c.heavyThere - 5, 5);
        australia->m_AirList.Clear();
        Park(*australia, britishHeavy, 50);
        Park(*australia, fighter, 100 - c.heavyThere);
        int total = 0, heavyCount = 0;
        CAlliedAirProduction(m_doc).CountUsPacificAircraft(total, heavyCount);
        EXPECT_EQ(total, 100);
        EXPECT_EQ(heavyCount, c.heavyThere);
        Country(kUsHomeCountry).m_Air.CopyFrom(CCountryAir());
        CAlliedAirProduction(m_doc).ProduceUsAircraft();
        EXPECT_EQ(Us(heavy), c.madeHeavy);
        EXPECT_EQ(Us(fighter), c.madeFighters);
    }
}

TEST_F(AlliedAirProductionTest, ThePbyShareIsFourTenthsOfTheManHours) {
    CAir* pby = AddFlagged("PBY", kAirRoleBomber, &CAir::m_bPby);
    pby->m_nManHours = 150;
    // 400 of 1,001 man-hours pay for two PBYs; 100 of them and the other 601 are left.
    EXPECT_EQ(CAlliedAirProduction(m_doc).ProducePbyShare(1001), 701);
    EXPECT_EQ(Us(pby), 2);
    // A type that costs no man-hours is not built and spends nothing.
    pby->m_nManHours = 0;
    EXPECT_EQ(CAlliedAirProduction(m_doc).ProducePbyShare(1001), 1001);
    EXPECT_EQ(Us(pby), 2);
    EXPECT_EQ(CAlliedAirProduction(m_doc).ProduceUsAircraftType(pby, 50), 50);
    EXPECT_EQ(CAlliedAirProduction(m_doc).ProduceUsAircraftType(nullptr, 50), 50);
}

TEST_F(AlliedAirProductionTest, TheMediumPlantsMakePbysOnlyWhileTheyAreShort) {
    CAir* pby = AddFlagged("PBY", kAirRoleBomber, &CAir::m_bPby);
    pby->m_nManHours = 100;
    CAir* fighter = AddType({.category = 13, .manHours = 10});
    CAir* light = AddType({.category = 18, .manHours = 10, .role = kAirRoleBomber, .kind = 7});
    AddPlants(0, 5005, 0); // 1,001 man-hours
    // One Allied Pacific emergence base with four maintenance units: a quota of 12, short below 14.
    CBase* pacific = AddBase("太平洋", kSideAllied, 0, kEmergencePacific);
    Garrison(*pacific, 4);
    struct Case {
        int pbysElsewhere;
        int madePby, madeLight, madeFighters;
    };
    const Case cases[] = {
        // 400 to PBYs (4); the 601 left: 300 to light bombers (30), 301 to land fighters (30).
        {13, 4, 30, 30},
        // 14 is not short: 500 light bombers' worth, 501 fighters'.
        {14, 0, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pbysElsewhere);
        Country(kUsHomeCountry).m_Air.CopyFrom(CCountryAir());
        Country(3).m_Air.CopyFrom(CCountryAir());
        Country(3).AddAirStock(pby, c.pbysElsewhere);
        CAlliedAirProduction(m_doc).ProduceUsMediumPlants(false);
        EXPECT_EQ(Us(pby), c.madePby);
        EXPECT_EQ(Us(light), c.madeLight);
        EXPECT_EQ(Us(fighter), c.madeFighters);
    }
    // Every Allied flying-boat base stocked: no PBYs, however few there are in all.
    Park(*pacific, pby, 20);
    Country(kUsHomeCountry).m_Air.CopyFrom(CCountryAir());
    Country(3).m_Air.CopyFrom(CCountryAir());
    CAlliedAirProduction(m_doc).ProduceUsMediumPlants(false);
    EXPECT_EQ(Us(pby), 0);
}

TEST_F(AlliedAirProductionTest, SevenLostPacificBasesSwitchToTheSpecialProduction) {
    CAir* fighter = AddType({.name = "P51", .category = 13, .manHours = 10});
    CAir* heavy = AddType({.name = "B29", .category = 17, .manHours = 10, .role = kAirRoleBomber, .kind = 5});
    AddPlants(500, 500, 500);
    for (int i = 0; i < 7; ++i)
        AddBase("失陥", kSideJapan, 0, kEmergencePacific);

    // Neither the B36 nor a twin-engine fighter: 300 man-hours of land fighters.
    CAlliedAirProduction(m_doc).ProduceUsAircraft();
    EXPECT_EQ(Us(fighter), 30);
    EXPECT_EQ(Us(heavy), 0);

    // A twin-engine fighter: half of everything.
    CAir* twin = AddType({.name = "P38", .category = 14, .manHours = 10});
    Country(kUsHomeCountry).m_Air.CopyFrom(CCountryAir());
    CAlliedAirProduction(m_doc).ProduceUsAircraft();
    EXPECT_EQ(Us(twin), 15);
    EXPECT_EQ(Us(fighter), 15);

    // The B36 developed: half of the small plants make fighters, 250 man-hours make B36s.
    CAir* b36 = AddFlagged("B36", kAirRoleBomber, &CAir::m_bB36);
    b36->m_nManHours = 50;
    b36->m_nDevelopment = kAirStateOldModel;
    Country(kUsHomeCountry).m_Air.CopyFrom(CCountryAir());
    CAlliedAirProduction(m_doc).ProduceUsAircraft();
    EXPECT_EQ(Us(b36), 5);
    EXPECT_EQ(Us(fighter), 5);
    EXPECT_EQ(Us(twin), 0);

    // Six lost: the normal mix again, with the large plants' heavy bombers.
    m_doc.m_BaseArray.GetAtOrNull(m_doc.m_BaseArray.GetSize() - 1)->m_nSide = kSideAllied;
    Country(kUsHomeCountry).m_Air.CopyFrom(CCountryAir());
    CAlliedAirProduction(m_doc).ProduceUsAircraft();
    EXPECT_EQ(Us(b36), 0);
    EXPECT_EQ(Us(heavy), 10);
    EXPECT_EQ(Us(twin), 10);
    EXPECT_EQ(Us(fighter), 10);
}

TEST_F(AlliedAirProductionTest, BritainScalesItsPlanByTheIndianOceanFactor) {
    CAir* spitfire = AddType({.name = "ｽﾋﾟｯﾄﾌｧｲｱ", .category = 19, .nationality = kAirNationBritain});
    CAir* blenheim =
        AddType({.name = "ﾌﾞﾚﾆﾑ", .category = 20, .role = kAirRoleBomber, .nationality = kAirNationBritain, .kind = 7});
    CAir* sunderland = AddFlagged("ｻﾝﾀﾞｰﾗﾝﾄﾞ", kAirRoleBomber, &CAir::m_bSunderland);
    struct Case {
        int year, period;
        int merchants; // at the Indian Ocean theatre; -1 no fleet there
        int fighters, bombers, sunderlands;
    };
    const Case cases[] = {
        {1944, 2, 0, 7, 7, 1},     // factor 40: 18 → 7
        {1944, 10, -1, 18, 18, 0}, // factor 100; no Sunderland on the last period
        {1945, 5, 50, 38, 38, 1},  // factor 190: 20 → 38
        {1942, 3, -1, 12, 8, 1},
    };
    CTF* fleet = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " merchants " << c.merchants);
        Country(kBritishHomeCountry).m_Air.CopyFrom(CCountryAir());
        // The last case's fleet leaves for another country.
        if (fleet) fleet->m_pPortBase = &Country(1);
        fleet = c.merchants >= 0 ? AddFleetAt(kIndianOceanCountry, c.merchants) : nullptr;
        SetTurn(c.year, 3, c.period);
        CAlliedAirProduction(m_doc).ProduceBritishAircraft();
        EXPECT_EQ(Stock(kBritishHomeCountry, spitfire), c.fighters);
        EXPECT_EQ(Stock(kBritishHomeCountry, blenheim), c.bombers);
        EXPECT_EQ(Stock(kBritishHomeCountry, sunderland), c.sunderlands);
    }
    // Neutral Britain produces nothing.
    Country(kBritishHomeCountry).m_Air.CopyFrom(CCountryAir());
    m_doc.m_SinarioHeader.m_anCountryState[kCountryBritain] = 1;
    CAlliedAirProduction(m_doc).ProduceBritishAircraft();
    EXPECT_EQ(Country(kBritishHomeCountry).m_Air.GetSize(), 0);
}

TEST_F(AlliedAirProductionTest, TheSovietUnionAtWarProducesTenfoldOnceEuropeIsAtPeace) {
    CAir* yak = AddType({.name = "Yak", .category = 23, .nationality = kAirNationSoviet});
    CAir* il2 = AddType({.name = "Il2", .category = 24, .role = kAirRoleBomber, .nationality = kAirNationSoviet});
    CAir* pe8 = AddType({.name = "Pe8", .category = 25, .role = kAirRoleBomber, .nationality = kAirNationSoviet});
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    header.m_anCountryState[kCountrySoviet] = kStateAllied;
    struct Case {
        int year, month, period;
        int peace;
        int fighters, bombers;
    };
    const Case cases[] = {
        {1945, 5, 1, 0, 100, 50},
        {1945, 4, 10, 0, 10, 5},
        {1943, 4, 10, 1, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " p" << c.period);
        Country(kSovietHomeCountry).m_Air.CopyFrom(CCountryAir());
        header.m_bGermanSovietPeace = c.peace;
        SetTurn(c.year, c.month, c.period);
        CAlliedAirProduction(m_doc).ProduceSovietAircraft();
        EXPECT_EQ(Stock(kSovietHomeCountry, yak), c.fighters);
        EXPECT_EQ(Stock(kSovietHomeCountry, il2), c.bombers);
        EXPECT_EQ(Stock(kSovietHomeCountry, pe8), c.bombers);
    }
}

TEST_F(AlliedAirProductionTest, NeutralSovietBasesReEquipWhileNoTreatyHolds) {
    CAir* old = AddType({.name = "I16", .category = 23, .state = kAirStateOldModel, .nationality = kAirNationSoviet});
    old->m_nDevelopmentOrder = 0;
    CAir* next = AddType({.name = "Yak", .category = 23, .nationality = kAirNationSoviet});
    next->m_nDevelopmentOrder = 1;
    CBase* neutral = AddBase("ｳﾗｼﾞｵ", kSideNeutral);
    neutral->m_nRegion = kRegionSoviet;
    CBase* allied = AddBase("ﾊﾊﾞﾛﾌｽｸ", kSideAllied);
    allied->m_nRegion = kRegionSoviet;
    Park(*neutral, old, 12);
    Park(*allied, old, 12);

    CAlliedAirProduction(m_doc).ProduceSovietAircraft(); // the treaty holds
    EXPECT_EQ(At(*neutral, old), 12);

    m_doc.m_SinarioHeader.m_bJapanSovietTreaty = 0;
    CAlliedAirProduction(m_doc).ProduceSovietAircraft();
    EXPECT_EQ(At(*neutral, next), 12);
    EXPECT_EQ(At(*neutral, old), 0);
    EXPECT_EQ(At(*allied, old), 12);
    EXPECT_EQ(Stock(kSovietHomeCountry, next), 0);
}

TEST_F(AlliedAirProductionTest, ChinaGetsFightersByYearWhileDelhiStandsAndChinaFights) {
    CAir* fighter = AddType({.name = "P40", .category = 13});
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    struct Case {
        const char* what;
        int year;
        int delhiSide; // -1: no such base
        int chinaState;
        int treaty;
        int fighters;
    };
    const Case cases[] = {
        {"1946, Delhi neutral", 1946, kSideNeutral, kStateAllied, 0, 12},
        {"1942", 1942, kSideAllied, kStateAllied, 0, 4},
        {"Delhi Japanese", 1944, kSideJapan, kStateAllied, 0, 0},
        {"no Delhi", 1944, -1, kStateAllied, 0, 0},
        {"China neutral", 1944, kSideAllied, 1, 0, 0},
        {"Japan-Britain treaty", 1944, kSideAllied, kStateAllied, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Country(kChineseHomeCountry).m_Air.CopyFrom(CCountryAir());
        m_delhi->m_strName = c.delhiSide < 0 ? "ﾃﾞﾘｰ跡" : "ﾃﾞﾘｰ";
        m_delhi->m_nSide = c.delhiSide < 0 ? kSideAllied : c.delhiSide;
        header.m_anCountryState[kCountryChina] = c.chinaState;
        header.m_bJapanBritainTreaty = c.treaty;
        SetTurn(c.year, 6, 3);
        CAlliedAirProduction(m_doc).ProduceChineseAircraft();
        EXPECT_EQ(Stock(kChineseHomeCountry, fighter), c.fighters);
    }
}

TEST_F(AlliedAirProductionTest, AMissingHomeCountrySkipsOnlyItsOwnStep) {
    CAir* fighter = AddType({.name = "P40", .category = 13});
    CAir* spitfire = AddType({.name = "ｽﾋﾟｯﾄﾌｧｲｱ", .category = 19, .nationality = kAirNationBritain});
    AddPlants(0, 0, 500);
    // Only the first three countries: the Soviet and Chinese homes are missing.
    while (m_doc.m_CountryArray.GetSize() > 3) {
        delete m_doc.m_CountryArray.GetAtOrNull(m_doc.m_CountryArray.GetSize() - 1);
        m_doc.m_CountryArray.RemoveAt(m_doc.m_CountryArray.GetSize() - 1);
    }
    m_doc.m_SinarioHeader.m_anCountryState[kCountrySoviet] = kStateAllied;
    AddType({.name = "Yak", .category = 23, .nationality = kAirNationSoviet});
    CAlliedAirProduction(m_doc).RunAlliedAirProduction();
    EXPECT_EQ(Us(fighter), 10);
    EXPECT_EQ(Stock(kBritishHomeCountry, spitfire), 15);
}

} // namespace
