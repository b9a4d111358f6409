// The Allied army at the turn start: the mobilisation of the four home countries into their
// stocks, the Soviet bases while the Soviet Union stands aside, and the deployment of the stocks to
// the western and emergence bases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AlliedArmy.h"
#include "core/CheckFlags.h"
#include "document/AlliedTurnDriver.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/SinarioTables.h"
#include "model/TurnDate.h"
#include "tests/support/DocumentAlliedPlayer.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SeedWhere.h"
#include "tests/support/TraceCapture.h"

namespace {

constexpr int kTankFactory = 8;
constexpr int kLargeShipYard = 9;
constexpr int kAreaSmall = 0; // room for 270 units
constexpr int kAreaLarge = 2; // room for 990 units

class AlliedArmyTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddHomeCountries(m_doc);
        CSinarioHeader& header = m_doc.m_SinarioHeader;
        header.m_nUsCivicLevel = 80;
        header.m_anCountryState[kCountryUsa] = kStateAllied;
        header.m_anCountryState[kCountryBritain] = kStateAllied;
        header.m_anCountryState[kCountryChina] = kStateAllied;
        header.m_anCountryState[kCountrySoviet] = kStateAllied;
        header.m_bGermanSovietPeace = 0;
        header.m_bJapanSovietTreaty = 0;

        m_attack = AddCorpsType(kCorpsKindAttack);
        m_defence = AddCorpsType(kCorpsKindDefence);
        m_engineer = AddCorpsType(kCorpsKindEngineer);
        m_maintenance = AddCorpsType(kCorpsKindMaintenance);
        m_security = AddCorpsType(kCorpsKindSecurity);
        // The retired model of each line comes first: only the new model is built.
        AddTankType(kCorpsCategoryUsTank, kCorpsStatusOldModel);
        m_usTank = AddTankType(kCorpsCategoryUsTank, kCorpsStatusNewModel);
        m_usTank->m_nMobilization = 15;
        m_britishTank = AddTankType(kCorpsCategoryBritishTank, kCorpsStatusNewModel);
        m_oldSovietTank = AddTankType(kCorpsCategorySovietTank, kCorpsStatusOldModel);
        m_oldSovietTank->m_nNationality = 2;
        m_sovietTank = AddTankType(kCorpsCategorySovietTank, kCorpsStatusNewModel);
        m_sovietTank->m_nNationality = 2;
    }

    CCorps* AddCorpsType(int kind) {
        auto type = std::make_unique<CCorps>();
        type->m_nKind = kind;
        m_doc.m_CorpsArray.Add(type.get());
        return type.release();
    }
    CCorps* AddTankType(int category, int status) {
        CCorps* type = AddCorpsType(kCorpsKindArmour);
        type->m_nDevelopmentCategory = category;
        type->m_nDevelopmentStatus = status;
        return type;
    }
    CAir* AddAirType(int category, int role) {
        auto type = std::make_unique<CAir>();
        type->m_nDevelopmentCategory = category;
        type->m_nDevelopment = kAirStateNewModel;
        type->m_nRole = role;
        m_doc.m_AirArray.Add(type.get());
        return type.release();
    }
    CBase* AddBase(const char* name, int side, int emergence = kEmergenceNone) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nEmergence = emergence;
        base->m_nArea = kAreaLarge;
        m_doc.m_BaseArray.Add(base.get());
        return base.release();
    }
    CBase* AddUsMainlandBase(int factory, int scale) {
        auto base = std::make_unique<CBase>();
        base->m_nFactory = factory;
        base->m_nFactoryScale = scale;
        m_doc.m_UsMainlandBaseArray.Add(base.get());
        return base.release();
    }
    CTF* AddFleetAt(int country, int merchants) {
        return AddMerchantFleetAt(m_doc, country, merchants, m_merchantClass);
    }

    void SetTurn(int year, int month, int period) { m_doc.m_SinarioHeader.m_nTurn = DateToTurn(year, month, period); }
    CCountry& Country(int id) { return *m_doc.m_CountryArray.GetAtOrNull(id); }
    int Stock(int country, const CCorps* type) {
        CCountryCorps& stock = Country(country).m_Corps;
        return stock.GetCount(stock.FindType(type));
    }
    void SetStock(int country, CCorps* type, int n) {
        CCountryCorps& stock = Country(country).m_Corps;
        stock.SetCount(stock.FindOrAddType(type), n);
    }
    void ClearStock(int country) { Country(country).m_Corps.CopyFrom(CCountryCorps{}); }

    static void Garrison(CBase& base, CCorps* type, int notMoved, int moved = 0) {
        CCorpsList& list = base.m_CorpsList;
        const int slot = list.FindOrAdd(type);
        list.AddCount(slot, CCorpsList::kNotMoved, notMoved);
        list.AddCount(slot, CCorpsList::kMoved, moved);
    }
    static int Held(const CBase& base, const CCorps* type, int k) {
        const CCorpsList& list = base.m_CorpsList;
        return list.GetCount(list.FindType(type), k);
    }
    static int HeldAircraft(const CBase& base, const CAir* type, int k) {
        const CAirList& list = base.m_AirList;
        return list.GetCount(list.FindSlot(type), k);
    }

    CTamrelDoc m_doc;
    CClass* m_merchantClass = nullptr;
    CCorps* m_attack = nullptr;
    CCorps* m_defence = nullptr;
    CCorps* m_engineer = nullptr;
    CCorps* m_maintenance = nullptr;
    CCorps* m_security = nullptr;
    CCorps* m_usTank = nullptr;
    CCorps* m_britishTank = nullptr;
    CCorps* m_oldSovietTank = nullptr;
    CCorps* m_sovietTank = nullptr;
};

// --- the US mainland

class UsMobilizationTest : public AlliedArmyTest {
protected:
    void SetUp() override {
        AlliedArmyTest::SetUp();
        m_smallPlant = AddUsMainlandBase(kTankFactory, 300);
        m_largePlant = AddUsMainlandBase(kTankFactory, 995);
        m_yard = AddUsMainlandBase(kLargeShipYard, 500);
    }
    void Reset() {
        ClearStock(kUsHomeCountry);
        m_smallPlant->m_nFactoryScale = 300;
        m_largePlant->m_nFactoryScale = 995;
        m_yard->m_nFactoryScale = 500;
    }

    CBase* m_smallPlant = nullptr;
    CBase* m_largePlant = nullptr;
    CBase* m_yard = nullptr;
};

TEST_F(UsMobilizationTest, TheDateDecidesBetweenInfantryTanksAndTheFactoryExtension) {
    // Infantry of 1942: 20 garrison units, 15 maintenance units, 15 engineers. Tanks: the two
    // plants' 1,295 × civic level 80 / 100 = 1,036, / 10 = 103 man-hours, / 15 per tank = 6.
    enum Draw { kNoDraw, kDrawHigh, kDrawLow };
    struct Case {
        const char* what;
        int month, period;
        Draw draw;
        int defence, maintenance, engineers, tanks;
        int smallPlant, largePlant;
    };
    const Case cases[] = {
        {"May period 1: the tank plants grow, nothing else", 5, 1, kNoDraw, 0, 0, 0, 0, 310, 999},
        {"April period 1: infantry and tanks, no extension", 4, 1, kNoDraw, 20, 15, 15, 6, 300, 995},
        {"an odd period: infantry and tanks", 4, 3, kNoDraw, 20, 15, 15, 6, 300, 995},
        {"period 2 with a draw of 80 or more: infantry and tanks", 4, 2, kDrawHigh, 20, 15, 15, 6, 300, 995},
        {"period 2 with a draw below 80: tanks only", 4, 2, kDrawLow, 0, 0, 0, 6, 300, 995},
        {"October period 1: infantry and the extension, no tanks", 10, 1, kNoDraw, 20, 15, 15, 0, 310, 999},
        {"October period 6 with the draw: infantry and the extension", 10, 6, kDrawHigh, 20, 15, 15, 0, 310, 999},
        {"October period 6 without it: only the extension", 10, 6, kDrawLow, 0, 0, 0, 0, 310, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        SetTurn(1942, c.month, c.period);
        if (c.draw != kNoDraw) SeedWhere([&] { return (RandomBelow(100) >= 80) == (c.draw == kDrawHigh); });
        CAlliedArmy(m_doc).MobilizeUsMainland();
        EXPECT_EQ(Stock(kUsHomeCountry, m_defence), c.defence);
        EXPECT_EQ(Stock(kUsHomeCountry, m_maintenance), c.maintenance);
        EXPECT_EQ(Stock(kUsHomeCountry, m_engineer), c.engineers);
        EXPECT_EQ(Stock(kUsHomeCountry, m_usTank), c.tanks);
        EXPECT_EQ(Stock(kUsHomeCountry, m_attack), 0);
        EXPECT_EQ(m_smallPlant->m_nFactoryScale, c.smallPlant);
        EXPECT_EQ(m_largePlant->m_nFactoryScale, c.largePlant);
        // The yards grow on turns of their own.
        EXPECT_EQ(m_yard->m_nFactoryScale, 500);
    }
}

// The even period's draw at its boundary: 79 keeps the infantry of 1942 at home, exactly 80 drafts
// it (20 garrison units, 15 maintenance units, 15 engineers); the 6 tanks come either way.
TEST_F(UsMobilizationTest, AnEvenPeriodsDrawOfExactlyEightyDrafts) {
    const struct {
        int draw;
        int defence, maintenance, engineers;
    } cases[] = {{79, 0, 0, 0}, {80, 20, 15, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        Reset();
        SetTurn(1942, 4, 2);
        SeedWhere([&] { return RandomBelow(100) == c.draw; });
        CAlliedArmy(m_doc).MobilizeUsMainland();
        EXPECT_EQ(Stock(kUsHomeCountry, m_defence), c.defence);
        EXPECT_EQ(Stock(kUsHomeCountry, m_maintenance), c.maintenance);
        EXPECT_EQ(Stock(kUsHomeCountry, m_engineer), c.engineers);
        EXPECT_EQ(Stock(kUsHomeCountry, m_usTank), 6);
    }
}

TEST_F(UsMobilizationTest, AnOddPeriodDrawsNothing) {
    SetTurn(1943, 7, 5);
    SeedRandom(11);
    CAlliedArmy(m_doc).MobilizeUsMainland();
    const int next = RandomBelow(1000);
    SeedRandom(11);
    EXPECT_EQ(next, RandomBelow(1000));
}

TEST_F(UsMobilizationTest, TheCoastalShippingCutsInfantryAndTanks) {
    // 20 merchants at the coastal-shipping country: factor 80. 1944: 30, 20, 20 become 24, 16, 16.
    // Tanks: 1,295 × 80 / 100 = 1,036, × 80 / 100 = 828, / 10 = 82 man-hours, / 15 = 5.
    AddFleetAt(kUsShippingCountry, 20);
    SetTurn(1944, 4, 1);
    CAlliedArmy(m_doc).MobilizeUsMainland();
    EXPECT_EQ(Stock(kUsHomeCountry, m_defence), 24);
    EXPECT_EQ(Stock(kUsHomeCountry, m_maintenance), 16);
    EXPECT_EQ(Stock(kUsHomeCountry, m_engineer), 16);
    EXPECT_EQ(Stock(kUsHomeCountry, m_usTank), 5);
}

TEST_F(UsMobilizationTest, AKindAtItsCapSpillsIntoAttackUnits) {
    SetStock(kUsHomeCountry, m_defence, 50);
    SetTurn(1946, 4, 1);
    CAlliedArmy(m_doc).MobilizeUsMainland();
    // 40 garrison units of 1946: 10 fill the kind to 60, 30 become attack units.
    EXPECT_EQ(Stock(kUsHomeCountry, m_defence), 60);
    EXPECT_EQ(Stock(kUsHomeCountry, m_attack), 30);
}

TEST_F(UsMobilizationTest, ATankThatCostsNoManHoursIsNotBuilt) {
    m_usTank->m_nMobilization = 0;
    SetTurn(1943, 4, 1);
    CAlliedArmy(m_doc).MobilizeUsMainland();
    EXPECT_EQ(Stock(kUsHomeCountry, m_usTank), 0);
    EXPECT_EQ(Stock(kUsHomeCountry, m_defence), 20);
}

// --- China

TEST_F(AlliedArmyTest, ChinaMobilisesOnTheFirstPeriodWhileAtWar) {
    struct Case {
        const char* what;
        int state, period;
        int maintenanceHeld, engineersHeld;
        int attack, security, maintenance, engineers;
    };
    // 1943: 30 attack, 50 security, 4 maintenance units, 5 engineers.
    const Case cases[] = {
        {"at war, period 1", kStateAllied, 1, 0, 0, 30, 50, 4, 5},
        {"30 maintenance units in stock: the new ones are attack units", kStateAllied, 1, 30, 0, 34, 50, 30, 5},
        {"29 engineers are still fewer than 30", kStateAllied, 1, 0, 29, 30, 50, 4, 34},
        {"period 2", kStateAllied, 2, 0, 0, 0, 0, 0, 0},
        {"neutral", kStateNeutral, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearStock(kChineseHomeCountry);
        if (c.maintenanceHeld) SetStock(kChineseHomeCountry, m_maintenance, c.maintenanceHeld);
        if (c.engineersHeld) SetStock(kChineseHomeCountry, m_engineer, c.engineersHeld);
        m_doc.m_SinarioHeader.m_anCountryState[kCountryChina] = c.state;
        SetTurn(1943, 1, c.period);
        CAlliedArmy(m_doc).MobilizeChina();
        EXPECT_EQ(Stock(kChineseHomeCountry, m_attack), c.attack);
        EXPECT_EQ(Stock(kChineseHomeCountry, m_security), c.security);
        EXPECT_EQ(Stock(kChineseHomeCountry, m_maintenance), c.maintenance);
        EXPECT_EQ(Stock(kChineseHomeCountry, m_engineer), c.engineers);
    }
}

// --- the Soviet Union

TEST_F(AlliedArmyTest, TheSovietUnionAtWarMobilisesTenfoldFromMay1945OrAfterPeaceInEurope) {
    struct Case {
        const char* what;
        int year, month, period;
        int peace;
        int maintenanceHeld;
        int attack, maintenance, engineers, tanks;
    };
    const Case cases[] = {
        {"1944, period 1", 1944, 3, 1, 0, 0, 30, 3, 3, 15},
        {"1944, period 2: tanks only", 1944, 3, 2, 0, 0, 0, 0, 0, 15},
        {"the last turn before May 1945", 1945, 4, 10, 0, 0, 0, 0, 0, 15},
        {"May 1945", 1945, 5, 1, 0, 0, 300, 30, 30, 150},
        {"peace in Europe in 1943", 1943, 1, 1, 1, 0, 300, 30, 30, 150},
        {"30 maintenance units in stock", 1944, 3, 1, 0, 30, 33, 30, 3, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearStock(kSovietHomeCountry);
        if (c.maintenanceHeld) SetStock(kSovietHomeCountry, m_maintenance, c.maintenanceHeld);
        m_doc.m_SinarioHeader.m_bGermanSovietPeace = c.peace;
        SetTurn(c.year, c.month, c.period);
        CAlliedArmy(m_doc).MobilizeSoviet();
        EXPECT_EQ(Stock(kSovietHomeCountry, m_attack), c.attack);
        EXPECT_EQ(Stock(kSovietHomeCountry, m_maintenance), c.maintenance);
        EXPECT_EQ(Stock(kSovietHomeCountry, m_engineer), c.engineers);
        EXPECT_EQ(Stock(kSovietHomeCountry, m_sovietTank), c.tanks);
        EXPECT_EQ(Stock(kSovietHomeCountry, m_oldSovietTank), 0);
    }
}

class NeutralSovietTest : public AlliedArmyTest {
protected:
    void SetUp() override {
        AlliedArmyTest::SetUp();
        m_doc.m_SinarioHeader.m_anCountryState[kCountrySoviet] = kStateNeutral;
        m_fighter = AddAirType(kSovietFighterCategory, kAirRoleFighter);
        m_lightBomber = AddAirType(kSovietLightBomberCategory, kAirRoleBomber);
        m_heavyBomber = AddAirType(kSovietHeavyBomberCategory, kAirRoleBomber);
        m_vladivostok = SovietBase("ｳﾗｼﾞｵｽﾄｸ", kSideNeutral);
        Garrison(*m_vladivostok, m_oldSovietTank, 40, 2);
        m_khabarovsk = SovietBase("ﾊﾊﾞﾛﾌｽｸ", kSideNeutral);
        m_petropavlovsk = SovietBase("ﾍﾟﾄﾛﾊﾟﾌﾞﾛﾌｽｸ", kSideNeutral);
        // A Soviet base already at war keeps its old models.
        m_front = SovietBase("ﾁﾀ", kSideAllied);
        Garrison(*m_front, m_oldSovietTank, 20);
        m_front->m_nArea = kAreaSmall;
        Garrison(*m_front, m_defence, 250); // 270 units: no room left
    }
    CBase* SovietBase(const char* name, int side) {
        CBase* base = AddBase(name, side);
        base->m_nRegion = kRegionSoviet;
        base->m_nAirfield = 16; // 8 fighters and 8 bombers
        return base;
    }

    static constexpr int kSovietFighterCategory = 23;
    static constexpr int kSovietLightBomberCategory = 24;
    static constexpr int kSovietHeavyBomberCategory = 25;
    CAir* m_fighter = nullptr;
    CAir* m_lightBomber = nullptr;
    CAir* m_heavyBomber = nullptr;
    CBase* m_vladivostok = nullptr;
    CBase* m_khabarovsk = nullptr;
    CBase* m_petropavlovsk = nullptr;
    CBase* m_front = nullptr;
};

TEST_F(NeutralSovietTest, FromMay1945ASpecialForceGoesToOneDrawnBase) {
    SetTurn(1945, 6, 2);
    // Two candidates, Vladivostok and Khabarovsk: Petropavlovsk lies apart and the front base is full.
    SeedWhere([] { return RandomBelow(2) == 1; });
    CAlliedArmy(m_doc).MobilizeSoviet();
    // Renewed where neutral, both counts kept.
    EXPECT_EQ(Held(*m_vladivostok, m_sovietTank, CCorpsList::kNotMoved), 40);
    EXPECT_EQ(Held(*m_vladivostok, m_sovietTank, CCorpsList::kMoved), 2);
    EXPECT_EQ(Held(*m_vladivostok, m_oldSovietTank, CCorpsList::kBoth), 0);
    EXPECT_EQ(Held(*m_front, m_oldSovietTank, CCorpsList::kBoth), 20);
    // The second candidate gets 30 attack, 3 maintenance, 3 engineer units and 3 tanks, as moved;
    // 8 fighters fill the fighter room, then 5 heavy bombers and the 3 light ones still room.
    const CBase& chosen = *m_khabarovsk;
    EXPECT_EQ(Held(chosen, m_attack, CCorpsList::kMoved), 30);
    EXPECT_EQ(Held(chosen, m_maintenance, CCorpsList::kMoved), 3);
    EXPECT_EQ(Held(chosen, m_engineer, CCorpsList::kMoved), 3);
    EXPECT_EQ(Held(chosen, m_sovietTank, CCorpsList::kMoved), 3);
    EXPECT_EQ(HeldAircraft(chosen, m_fighter, CAirList::kMoved), 8);
    EXPECT_EQ(HeldAircraft(chosen, m_heavyBomber, CAirList::kMoved), 5);
    EXPECT_EQ(HeldAircraft(chosen, m_lightBomber, CAirList::kMoved), 3);
    EXPECT_EQ(m_vladivostok->m_AirList.GetTotal(CAirList::kBoth), 0);
    EXPECT_EQ(m_petropavlovsk->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    // Nothing goes into the home stock.
    EXPECT_EQ(Country(kSovietHomeCountry).m_Corps.GetSize(), 0);
}

TEST_F(NeutralSovietTest, BeforeMay1945OnlyTheGarrisonsAreRenewed) {
    SetTurn(1945, 4, 10);
    SeedRandom(3);
    CAlliedArmy(m_doc).MobilizeSoviet();
    EXPECT_EQ(Held(*m_vladivostok, m_sovietTank, CCorpsList::kNotMoved), 40);
    EXPECT_EQ(m_khabarovsk->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    EXPECT_EQ(m_vladivostok->m_AirList.GetTotal(CAirList::kBoth) + m_khabarovsk->m_AirList.GetTotal(CAirList::kBoth),
              0);
    // No draw was made.
    const int next = RandomBelow(1000);
    SeedRandom(3);
    EXPECT_EQ(next, RandomBelow(1000));
}

TEST_F(NeutralSovietTest, TheTreatyOrAnotherStateLeavesTheSovietBasesAlone) {
    SetTurn(1945, 6, 2);
    m_doc.m_SinarioHeader.m_bJapanSovietTreaty = 1;
    CAlliedArmy(m_doc).MobilizeSoviet();
    m_doc.m_SinarioHeader.m_bJapanSovietTreaty = 0;
    m_doc.m_SinarioHeader.m_anCountryState[kCountrySoviet] = 3;
    CAlliedArmy(m_doc).MobilizeSoviet();
    EXPECT_EQ(Held(*m_vladivostok, m_oldSovietTank, CCorpsList::kNotMoved), 40);
    EXPECT_EQ(m_khabarovsk->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    EXPECT_EQ(Country(kSovietHomeCountry).m_Corps.GetSize(), 0);
}

// --- Britain

TEST_F(AlliedArmyTest, BritainMobilisesByTheIndianOceanFactor) {
    struct Case {
        const char* what;
        int merchants; // -1: no fleet at the Indian Ocean country (factor 100)
        int year, period, state;
        int attack, defence, maintenance, engineers, tanks;
    };
    const Case cases[] = {
        {"1945 at factor 190, period 1", 50, 1945, 1, kStateAllied, 114, 38, 17, 13, 26},
        {"1945 at factor 190, period 2: tanks only", 50, 1945, 2, kStateAllied, 0, 0, 0, 0, 26},
        {"1942 at factor 100", -1, 1942, 1, kStateAllied, 20, 30, 6, 6, 6},
        {"1943 at factor 40", 0, 1943, 1, kStateAllied, 12, 12, 2, 2, 4},
        {"neutral", -1, 1945, 1, kStateNeutral, 0, 0, 0, 0, 0},
    };
    CTF* fleet = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearStock(kBritishHomeCountry);
        // The previous case's fleet sails elsewhere.
        if (fleet) fleet->m_pPortBase = &Country(7);
        fleet = c.merchants >= 0 ? AddFleetAt(kIndianOceanCountry, c.merchants) : nullptr;
        m_doc.m_SinarioHeader.m_anCountryState[kCountryBritain] = c.state;
        SetTurn(c.year, 1, c.period);
        CAlliedArmy(m_doc).MobilizeBritain();
        EXPECT_EQ(Stock(kBritishHomeCountry, m_attack), c.attack);
        EXPECT_EQ(Stock(kBritishHomeCountry, m_defence), c.defence);
        EXPECT_EQ(Stock(kBritishHomeCountry, m_maintenance), c.maintenance);
        EXPECT_EQ(Stock(kBritishHomeCountry, m_engineer), c.engineers);
        EXPECT_EQ(Stock(kBritishHomeCountry, m_britishTank), c.tanks);
    }
}

TEST_F(AlliedArmyTest, BritishEngineersBeyondThirtyInStockBecomeAttackUnits) {
    SetStock(kBritishHomeCountry, m_engineer, 30);
    SetTurn(1944, 1, 1);
    CAlliedArmy(m_doc).MobilizeBritain();
    // 1944: 40 attack units and 7 engineers, which join them.
    EXPECT_EQ(Stock(kBritishHomeCountry, m_attack), 47);
    EXPECT_EQ(Stock(kBritishHomeCountry, m_engineer), 30);
    EXPECT_EQ(Stock(kBritishHomeCountry, m_maintenance), 8);
}

// --- the US deployment

class UsDeploymentTest : public AlliedArmyTest {
protected:
    // An emergence base of the Pacific and its western base with the land quotas: combat units,
    // tanks, maintenance units, engineers.
    CBase* AddPair(const char* name, int side, int combat, int maintenance, int engineers) {
        CBase* emergence = AddBase(name, side, kEmergencePacific);
        CString westName;
        westName.Format("%s西", name);
        CBase* west = AddBase(westName, kSideAllied);
        west->m_nLandEstablishment[0] = combat;
        west->m_nLandEstablishment[1] = 50;
        west->m_nLandEstablishment[2] = maintenance;
        west->m_nLandEstablishment[3] = engineers;
        emergence->m_pWestBase = west;
        return west;
    }
};

TEST_F(UsDeploymentTest, WesternBasesAreFilledUpToTheirQuotasInBaseOrder) {
    // Already 25 garrison units against a quota of 20: none of that kind, the others still.
    CBase* first = AddPair("ﾇｰﾒｱ", kSideAllied, 20, 10, 8);
    Garrison(*first, m_defence, 20, 5);
    Garrison(*first, m_maintenance, 4);
    // Japanese-held emergence bases are served all the same.
    CBase* second = AddPair("ｶﾞﾀﾞﾙｶﾅﾙ", kSideJapan, 10, 0, 0);
    CBase* third = AddPair("ﾂﾗｷﾞ", kSideAllied, 5, 0, 0);
    // No western base: skipped.
    AddBase("ﾌﾞｰｹﾞﾝﾋﾞﾙ", kSideAllied, kEmergencePacific);
    SetStock(kUsHomeCountry, m_defence, 12);
    SetStock(kUsHomeCountry, m_maintenance, 30);
    SetStock(kUsHomeCountry, m_engineer, 5);
    SetStock(kUsHomeCountry, m_usTank, 40);

    CAlliedArmy(m_doc).DeployUsArmyToWesternBases();

    EXPECT_EQ(Held(*first, m_defence, CCorpsList::kNotMoved), 20);
    EXPECT_EQ(Held(*first, m_defence, CCorpsList::kMoved), 5);
    EXPECT_EQ(Held(*first, m_maintenance, CCorpsList::kMoved), 6);
    EXPECT_EQ(Held(*first, m_engineer, CCorpsList::kMoved), 5);
    EXPECT_EQ(Held(*second, m_defence, CCorpsList::kMoved), 10);
    EXPECT_EQ(Held(*third, m_defence, CCorpsList::kMoved), 2);
    // The tank quota is not filled.
    EXPECT_EQ(Held(*first, m_usTank, CCorpsList::kBoth), 0);

    const CCountryCorps& stock = Country(kUsHomeCountry).m_Corps;
    EXPECT_EQ(stock.FindType(m_defence), -1);
    EXPECT_EQ(stock.FindType(m_engineer), -1);
    EXPECT_EQ(Stock(kUsHomeCountry, m_maintenance), 24);
    EXPECT_EQ(Stock(kUsHomeCountry, m_usTank), 40);
}

TEST_F(UsDeploymentTest, AGarrisonWithoutAFreeSlotLeavesTheUnitsAtHome) {
    CBase* west = AddPair("ﾇｰﾒｱ", kSideAllied, 20, 10, 0);
    for (int i = 0; i < CCorpsList::kMaxSlots - 1; ++i)
        Garrison(*west, AddCorpsType(kCorpsKindSecurity), 1);
    Garrison(*west, m_maintenance, 1);
    SetStock(kUsHomeCountry, m_defence, 12);
    SetStock(kUsHomeCountry, m_maintenance, 30);
    CAlliedArmy(m_doc).DeployUsArmyToWesternBases();
    EXPECT_EQ(Held(*west, m_defence, CCorpsList::kBoth), 0);
    EXPECT_EQ(Stock(kUsHomeCountry, m_defence), 12);
    // The kind it holds a slot of still comes.
    EXPECT_EQ(Held(*west, m_maintenance, CCorpsList::kMoved), 9);
    EXPECT_EQ(Stock(kUsHomeCountry, m_maintenance), 21);
}

// --- the Soviet, Chinese and British deployment

TEST_F(AlliedArmyTest, TheSovietStockIsSharedOverItsEmergenceBases) {
    CBase* a = AddBase("ｳﾗｼﾞｵｽﾄｸ", kSideAllied, kEmergenceSoviet);
    CBase* b = AddBase("ﾊﾊﾞﾛﾌｽｸ", kSideAllied, kEmergenceSoviet);
    CBase* japanese = AddBase("ﾆｺﾗｴﾌｽｸ", kSideJapan, kEmergenceSoviet);
    CBase* other = AddBase("ﾁﾀ", kSideAllied);
    SetStock(kSovietHomeCountry, m_attack, 30);
    SeedRandom(5);
    CAlliedArmy(m_doc).DeploySovietArmy();
    // Whichever is drawn first takes 30 / 2, the other the 15 left.
    EXPECT_EQ(Held(*a, m_attack, CCorpsList::kMoved), 15);
    EXPECT_EQ(Held(*b, m_attack, CCorpsList::kMoved), 15);
    EXPECT_EQ(japanese->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    EXPECT_EQ(other->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    EXPECT_EQ(Country(kSovietHomeCountry).m_Corps.GetSize(), 0);
}

TEST_F(AlliedArmyTest, EachDrawnBaseTakesItsShareOfWhatIsLeft) {
    CBase* a = AddBase("甲", kSideAllied, kEmergenceChina);
    CBase* b = AddBase("乙", kSideAllied, kEmergenceChina);
    CBase* c = AddBase("丙", kSideAllied, kEmergenceChina);
    SetStock(kChineseHomeCountry, m_attack, 31);
    SetStock(kChineseHomeCountry, m_security, 2);
    // The first of three, then the first of the two left: a, b, c in turn.
    SeedWhere([] { return RandomBelow(3) == 0 && RandomBelow(2) == 0; });
    CAlliedArmy(m_doc).DeployChineseArmy();
    // 31 / 3 = 10, 21 / 2 = 10, 11 / 1 = 11; of the security units 2 / 3 and 2 / 2 are 0 and 1,
    // and the last base takes the 1 left.
    EXPECT_EQ(Held(*a, m_attack, CCorpsList::kMoved), 10);
    EXPECT_EQ(Held(*b, m_attack, CCorpsList::kMoved), 10);
    EXPECT_EQ(Held(*c, m_attack, CCorpsList::kMoved), 11);
    EXPECT_EQ(Held(*a, m_security, CCorpsList::kBoth), 0);
    EXPECT_EQ(a->m_CorpsList.FindType(m_security), -1);
    EXPECT_EQ(Held(*b, m_security, CCorpsList::kMoved), 1);
    EXPECT_EQ(Held(*c, m_security, CCorpsList::kMoved), 1);
    EXPECT_EQ(Country(kChineseHomeCountry).m_Corps.GetSize(), 0);
}

TEST_F(AlliedArmyTest, WhatDoesNotFitStaysInTheStock) {
    CBase* base = AddBase("重慶", kSideAllied, kEmergenceChina);
    base->m_nArea = kAreaSmall;
    Garrison(*base, m_engineer, 65);
    Garrison(*base, m_defence, 190);
    // 270 - 255 = 15 units of room; engineers first, but no more than 70 of them.
    SetStock(kChineseHomeCountry, m_attack, 50);
    SetStock(kChineseHomeCountry, m_engineer, 20);
    CAlliedArmy(m_doc).DeployChineseArmy();
    EXPECT_EQ(Held(*base, m_engineer, CCorpsList::kMoved), 5);
    EXPECT_EQ(Held(*base, m_attack, CCorpsList::kMoved), 10);
    EXPECT_EQ(Stock(kChineseHomeCountry, m_engineer), 15);
    EXPECT_EQ(Stock(kChineseHomeCountry, m_attack), 40);
}

TEST_F(AlliedArmyTest, BritishBasesWithoutARoadGetNothing) {
    CBase* connected = AddBase("ｲﾝﾊﾟｰﾙ", kSideAllied, kEmergenceBritish);
    CBase* island = AddBase("ｺﾛﾝﾎﾞ", kSideAllied, kEmergenceBritish);
    connected->m_pNeighbour[0] = AddBase("ｺﾋﾏ", kSideAllied);
    SetStock(kBritishHomeCountry, m_attack, 30);
    CAlliedArmy(m_doc).DeployBritishArmy();
    EXPECT_EQ(Held(*connected, m_attack, CCorpsList::kMoved), 30);
    EXPECT_EQ(island->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
}

TEST_F(AlliedArmyTest, TheSovietStockReachesAnIslandBase) {
    CBase* island = AddBase("ﾍﾟﾄﾛﾊﾟﾌﾞﾛﾌｽｸ", kSideAllied, kEmergenceSoviet);
    SetStock(kSovietHomeCountry, m_attack, 30);
    CAlliedArmy(m_doc).DeploySovietArmy();
    EXPECT_EQ(Held(*island, m_attack, CCorpsList::kMoved), 30);
}

TEST_F(AlliedArmyTest, TheDeploymentRunsTheFourRegionsInOrderUnderItsTitle) {
    SetTurn(1943, 2, 4);
    {
        TraceCapture traces;
        CAlliedArmy(m_doc).RunAlliedArmyDeployment();
        EXPECT_TRUE(traces.Records().empty());
    }
    TraceCapture traces;
    const ScopedCheckFlag flag(CFUSALANDROUND);
    CAlliedArmy(m_doc).RunAlliedArmyDeployment();
    ASSERT_FALSE(traces.Records().empty());
    const CapturedTrace& first = traces.Records().front();
    EXPECT_EQ(first.channel, 13);
    EXPECT_EQ(first.title, std::optional<std::string>("連合軍陸軍配備"));
    // February 1943 is 14 months after December 1941, period 4 three turns on: turn 143.
    EXPECT_EQ(first.text, std::optional<std::string>("☆陸軍配備 ターン143 1943年 2月第 4ターン"));
    std::vector<std::string> regions;
    for (const std::string& line : traces.Lines(13))
        if (line.rfind("☆", 0) == 0) regions.push_back(line);
    EXPECT_EQ(regions, (std::vector<std::string>{"☆陸軍配備 ターン143 1943年 2月第 4ターン",
                                                 "☆米本土西部根拠地への配備", "☆ソ連出現根拠地への配備",
                                                 "☆中国出現根拠地への配備", "☆英国出現根拠地への配備"}));
}

// --- the whole turn start

// A scenario with only the US west coast: the other regions skip their steps, the US mobilises.
TEST(AlliedArmyBareTest, AMissingHomeCountrySkipsOnlyItsOwnSteps) {
    CTamrelDoc doc;
    doc.m_CountryArray.Add(std::make_unique<CCountry>().release());
    for (int kind = 0; kind <= kCorpsKindSecurity; ++kind) {
        auto type = std::make_unique<CCorps>();
        type->m_nKind = kind;
        doc.m_CorpsArray.Add(type.release());
    }
    CSinarioHeader& header = doc.m_SinarioHeader;
    for (int country : {kCountryBritain, kCountryChina, kCountrySoviet})
        header.m_anCountryState[country] = kStateAllied;
    auto base = std::make_unique<CBase>();
    base->m_nSide = kSideAllied;
    base->m_nEmergence = kEmergenceChina;
    CBase* chungking = base.get();
    doc.m_BaseArray.Add(base.release());
    header.m_nTurn = DateToTurn(1943, 4, 1);
    CAlliedArmy(doc).RunAlliedArmyMobilization();
    CAlliedArmy(doc).RunAlliedArmyDeployment();
    const CCountryCorps& us = doc.m_CountryArray.GetAtOrNull(kUsHomeCountry)->m_Corps;
    EXPECT_EQ(us.GetKindCount(kCorpsKindDefence), 20);
    EXPECT_EQ(chungking->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
}

TEST_F(AlliedArmyTest, TheUnitsMobilisedAreDeployedInTheSameTurn) {
    CBase* chungking = AddBase("重慶", kSideAllied, kEmergenceChina);
    SetTurn(1943, 1, 1);
    DocumentAlliedPlayer allies(m_doc);
    CTamrelDoc::AlliedTurnNews news;
    RunAlliedTurnStartProduction(m_doc, &allies.player, news);
    // China's 1943 mobilisation, all at the one base.
    EXPECT_EQ(Held(*chungking, m_attack, CCorpsList::kMoved), 30);
    EXPECT_EQ(Held(*chungking, m_security, CCorpsList::kMoved), 50);
    EXPECT_EQ(Held(*chungking, m_maintenance, CCorpsList::kMoved), 4);
    EXPECT_EQ(Held(*chungking, m_engineer, CCorpsList::kMoved), 5);
    EXPECT_EQ(Country(kChineseHomeCountry).m_Corps.GetSize(), 0);
}

} // namespace
