// The Allied turn-start production: the dated airborne reinforcement of "ﾃﾞﾘｰ", the shipping
// factors read from the fleets at their countries, the technologies due and the whole run.
#include <gtest/gtest.h>

#include <memory>

#include "ai/AlliedTurnStartProduction.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AlliedProduction.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/ShipCategory.h"
#include "model/TurnDate.h"
#include "tests/support/HomeCountries.h"

namespace {

constexpr int kAreaMedium = 1; // room for 540 units

class AlliedProductionTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddHomeCountries(m_doc);
        m_doc.m_SinarioHeader.m_nPanamaRepairLeft = 0;
        m_doc.m_SinarioHeader.m_nAttuFallTurn = -1;
    }

    CAir* AddAirType(bool c47) {
        auto type = std::make_unique<CAir>();
        type->m_bC47 = c47 ? 1 : 0;
        m_doc.m_AirArray.Add(type.get());
        return type.release();
    }
    CCorps* AddCorpsType(int kind) {
        auto type = std::make_unique<CCorps>();
        type->m_nKind = kind;
        m_doc.m_CorpsArray.Add(type.get());
        return type.release();
    }
    CBase* AddBase(const char* name, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        m_doc.m_BaseArray.Add(base.get());
        return base.release();
    }
    CTF* AddFleetAt(int country, int merchants) {
        return AddMerchantFleetAt(m_doc, country, merchants, m_merchantClass);
    }

    void SetTurn(int year, int month, int period) { m_doc.m_SinarioHeader.m_nTurn = DateToTurn(year, month, period); }

    CTamrelDoc m_doc;
    CClass* m_merchantClass = nullptr;
};

// --- the dated reinforcement of "ﾃﾞﾘｰ"

class DelhiReinforcementTest : public AlliedProductionTest {
protected:
    void SetUp() override {
        AlliedProductionTest::SetUp();
        AddAirType(false);
        m_c47 = AddAirType(true);
        AddCorpsType(kCorpsKindAttack);
        m_airborne = AddCorpsType(kCorpsKindAirborne);
        AddBase("ｶﾙｶｯﾀ", kSideAllied);
        m_delhi = AddBase("ﾃﾞﾘｰ", kSideAllied);
        m_delhi->m_nArea = kAreaMedium;
        m_delhi->m_nAirfield = 300;
    }
    // Aircraft of another type already at the base, not moved.
    void Park(int aircraft, CAir* type) {
        CAirList& air = m_delhi->m_AirList;
        air.AddCount(air.FindOrAddSlot(type), CAirList::kNotMoved, aircraft);
    }
    void Garrison(int units) {
        CCorpsList& list = m_delhi->m_CorpsList;
        list.AddCount(list.FindOrAdd(m_doc.m_CorpsArray.GetAtOrNull(0)), CCorpsList::kNotMoved, units);
    }
    // Count k of the type's slot; both counts for kBoth.
    int C47s(int k) const {
        const CAirList& air = m_delhi->m_AirList;
        const int slot = air.FindSlot(m_c47);
        if (slot < 0) return 0;
        return k == CAirList::kBoth ? air.GetCount(slot, CAirList::kNotMoved) + air.GetCount(slot, CAirList::kMoved)
                                    : air.GetCount(slot, k);
    }
    int Airborne(int k) const {
        const CCorpsList& units = m_delhi->m_CorpsList;
        const int slot = units.FindType(m_airborne);
        if (slot < 0) return 0;
        return k == CCorpsList::kBoth
                   ? units.GetCount(slot, CCorpsList::kNotMoved) + units.GetCount(slot, CCorpsList::kMoved)
                   : units.GetCount(slot, k);
    }

    CAir* m_c47 = nullptr;
    CCorps* m_airborne = nullptr;
    CBase* m_delhi = nullptr;
};

TEST_F(DelhiReinforcementTest, TheForceOfTheDateArrivesAsMovedWhenThereIsRoom) {
    struct Case {
        int year, month, period;
        int arriving;
    };
    const Case cases[] = {
        {1943, 2, 1, 30},
        {1944, 2, 1, 60},
        {1945, 2, 1, 90},
        {1946, 2, 1, 90},
        // Only the first period of those months, and no other year.
        {1944, 2, 2, 0},
        {1943, 3, 1, 0},
        {1942, 2, 1, 0},
        {1947, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " period " << c.period);
        m_delhi->m_AirList.Clear();
        m_delhi->m_CorpsList.Clear();
        SetTurn(c.year, c.month, c.period);
        CAlliedTurnStartProduction(m_doc).RunDatedReinforcements();
        EXPECT_EQ(C47s(CAirList::kMoved), c.arriving);
        EXPECT_EQ(C47s(CAirList::kNotMoved), 0);
        EXPECT_EQ(Airborne(CCorpsList::kMoved), c.arriving);
        EXPECT_EQ(Airborne(CCorpsList::kNotMoved), 0);
    }
}

TEST_F(DelhiReinforcementTest, ItIsAllOrNothing) {
    SetTurn(1943, 2, 1);
    struct Case {
        const char* what;
        int parkedAircraft;
        int garrison;
        int side;
    };
    const Case cases[] = {
        {"airfield 300 with 280 aircraft: room 20 < 30", 280, 0, kSideAllied},
        {"540 units of room with 511 there: 29 < 30", 0, 511, kSideAllied},
        {"Japanese-held", 0, 0, kSideJapan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_delhi->m_AirList.Clear();
        m_delhi->m_CorpsList.Clear();
        m_delhi->m_nSide = c.side;
        Park(c.parkedAircraft, m_doc.m_AirArray.GetAtOrNull(0));
        Garrison(c.garrison);
        CAlliedTurnStartProduction(m_doc).RunDatedReinforcements();
        EXPECT_EQ(C47s(CAirList::kBoth), 0);
        EXPECT_EQ(Airborne(CCorpsList::kBoth), 0);
    }
    // Exactly the room needed is enough.
    m_delhi->m_AirList.Clear();
    m_delhi->m_CorpsList.Clear();
    m_delhi->m_nSide = kSideAllied;
    Park(270, m_doc.m_AirArray.GetAtOrNull(0));
    Garrison(510);
    CAlliedTurnStartProduction(m_doc).RunDatedReinforcements();
    EXPECT_EQ(C47s(CAirList::kMoved), 30);
    EXPECT_EQ(Airborne(CCorpsList::kMoved), 30);
}

TEST_F(DelhiReinforcementTest, AFullAirListOrAMissingTypeStopsTheWholeForce) {
    SetTurn(1944, 2, 1);
    // Nine other types fill every slot of the air list.
    for (int i = 0; i < CAirList::kMaxSlots; ++i)
        Park(1, AddAirType(false));
    CAlliedTurnStartProduction(m_doc).RunDatedReinforcements();
    EXPECT_EQ(Airborne(CCorpsList::kBoth), 0);

    m_delhi->m_AirList.Clear();
    m_c47->m_bC47 = 0;
    CAlliedTurnStartProduction(m_doc).RunDatedReinforcements();
    EXPECT_EQ(Airborne(CCorpsList::kBoth), 0);
}

TEST_F(DelhiReinforcementTest, WithoutTheBaseNothingHappensElsewhere) {
    m_delhi->m_strName = "ﾃﾞﾘｰ2";
    SetTurn(1945, 2, 1);
    CAlliedTurnStartProduction(m_doc).RunDatedReinforcements();
    for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
        EXPECT_EQ(m_doc.m_BaseArray.GetAtOrNull(i)->m_AirList.GetTotal(CAirList::kBoth), 0);
        EXPECT_EQ(m_doc.m_BaseArray.GetAtOrNull(i)->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    }
}

// --- the shipping factors

TEST_F(AlliedProductionTest, TheFactorsCountTheMerchantsOfEveryFleetBasedAtTheirCountry) {
    EXPECT_EQ(CAlliedTurnStartProduction(m_doc).GetUsShippingFactor(), 100);
    EXPECT_EQ(CAlliedTurnStartProduction(m_doc).GetIndianOceanFactor(), 100);
    AddFleetAt(kIndianOceanCountry, 30);
    AddFleetAt(kIndianOceanCountry, 20);
    AddFleetAt(kUsShippingCountry, 0);
    AddFleetAt(kUsEastCoastCountry, 25);
    EXPECT_EQ(CAlliedTurnStartProduction(m_doc).GetIndianOceanFactor(), 190);
    EXPECT_EQ(ApplyFactor(12, CAlliedTurnStartProduction(m_doc).GetIndianOceanFactor()), 22);
    EXPECT_EQ(CAlliedTurnStartProduction(m_doc).GetUsShippingFactor(), 60);
}

TEST_F(AlliedProductionTest, TheUsIndustrialPowerReadsTheUsMainlandYards) {
    constexpr int kYard = 3;
    for (int scale : {500, 300}) {
        auto base = std::make_unique<CBase>();
        base->m_nFactory = kYard;
        base->m_nFactoryScale = scale;
        m_doc.m_UsMainlandBaseArray.Add(base.release());
    }
    auto elsewhere = std::make_unique<CBase>();
    elsewhere->m_nFactory = kYard;
    elsewhere->m_nFactoryScale = 900;
    m_doc.m_BaseArray.Add(elsewhere.release());
    m_doc.m_SinarioHeader.m_nUsCivicLevel = 90;
    // No fleet at the coastal-shipping country: 800 × 90 / 100 / 4.
    EXPECT_EQ(CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(kYard, 4, kShipConstructionTrace, 2), 180);
    // 20 merchants there: 800 × 80 / 100 = 640, × 90 / 100 / 4.
    AddFleetAt(kUsShippingCountry, 20);
    EXPECT_EQ(CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(kYard, 4, kShipConstructionTrace, 2), 144);
}

// --- the technologies

TEST_F(AlliedProductionTest, TheBazookaArrivesInOctober1942AndIsReportedByTheIntelligence) {
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    struct Case {
        int year, month, period;
        int rate;
        int bazooka, reported;
    };
    const Case cases[] = {
        {1942, 10, 1, 100, 1, 1},
        {1942, 10, 1, 0, 1, 0},
        {1942, 10, 2, 100, 0, 0},
        {1942, 9, 1, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " period " << c.period << " rate " << c.rate);
        header.m_bBazooka = 0;
        header.m_nIntelligenceRate = c.rate;
        SetTurn(c.year, c.month, c.period);
        CTamrelDoc::AlliedTurnNews news;
        m_doc.CompleteAlliedTechnologies(news);
        EXPECT_EQ(header.m_bBazooka, c.bazooka);
        EXPECT_EQ(news.bazookaReported, c.reported);
    }
}

TEST_F(AlliedProductionTest, TheTypesDueComeIntoServiceAndTheCaughtOnesAreReported) {
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    SetTurn(1943, 5, 3);
    header.m_nIntelligenceRate = 100;
    CAir* due = AddAirType(false);
    due->m_nDevelopment = kAirStateUndeveloped;
    due->m_nCompletionTurn = header.m_nTurn;
    CTamrelDoc::AlliedTurnNews news;
    m_doc.CompleteAlliedTechnologies(news);
    ASSERT_EQ(news.aircraftTypes.GetSize(), 1);
    EXPECT_EQ(news.aircraftTypes.GetAt(0), due);
}

} // namespace
