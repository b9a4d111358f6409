// The Allied ship construction of the turn start: the US schedule and its substitutes, the monthly
// US submarines and destroyers, the merchant wheel, the British schedules and the carriers'
// rotation between the Indian Ocean, the British home and the strategic reserve.
#include <gtest/gtest.h>

#include <memory>

#include "ai/AlliedShipBuilding.h"
#include "document/TamrelDoc.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/SF.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "tests/support/HomeCountries.h"

namespace {

constexpr int kTypeBattleship = 4;
constexpr int kTypeFleetCarrier = 1;
constexpr int kDestroyerYardType = 10;
constexpr int kSubmarineYardType = 11;
// The built-in name ranges of the US destroyers and submarines.
constexpr int kFirstDestroyerName = 677;
constexpr int kLastDestroyerName = 899;

class AlliedShipBuildingTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeedRandom(5);
        ResetShipNamePool();
        AddHomeCountries(doc);
        // The class list of a scenario: the special classes sit at fixed positions.
        for (int i = 0; i < 220; ++i)
            doc.m_ClassArray.Add(new CClass);
        SetTurn(1943, 6, 2);
    }
    void TearDown() override { GetShipNamePool().DeleteOwnedElements(); }

    void SetTurn(int year, int month, int period) { doc.m_SinarioHeader.m_nTurn = DateToTurn(year, month, period); }
    CCountry* Country(int index) const { return doc.m_CountryArray.GetAtOrNull(index); }

    // A class at the position (a new one at the end for -1).
    CClass* MakeClass(int type, int nation, int position = -1) {
        CClass* shipClass = position < 0 ? new CClass : doc.m_ClassArray.GetAtOrNull(position);
        if (position < 0) doc.m_ClassArray.Add(shipClass);
        shipClass->m_nType = type;
        shipClass->m_nNationality = nation;
        shipClass->m_nUpperSteps = 4;
        shipClass->m_nMaxFuel = 100;
        return shipClass;
    }
    CClass* MakeDestroyerClass(int level) {
        CClass* shipClass = MakeClass(kShipTypeDestroyer, kClassNationUsa);
        shipClass->m_nUsDestroyerLevel = level;
        return shipClass;
    }
    CClass* MakeSubmarineClass(int level) {
        CClass* shipClass = MakeClass(kShipTypeSubmarine, kClassNationUsa);
        shipClass->m_nUsSubmarineLevel = level;
        return shipClass;
    }
    // Ships already in the game, at full strength.
    void AddShips(int n, CClass* shipClass, CBasePoint* at, int allegiance = kSideAllied) {
        for (int i = 0; i < n; ++i) {
            auto ship = std::make_unique<CShip>();
            ship->m_pClass = shipClass;
            ship->InitFromClass();
            ship->m_nAllegiance = allegiance;
            ship->m_nState = kShipStateNotMoved;
            ship->m_pLocation = at;
            doc.m_ShipArray.Add(ship.release());
        }
    }
    CShip* LastShip() const { return doc.m_ShipArray.GetAtOrNull(doc.m_ShipArray.GetSize() - 1); }
    int CountOfClass(const CClass* shipClass) const {
        int n = 0;
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            n += doc.m_ShipArray.GetAtOrNull(i)->m_pClass == shipClass;
        return n;
    }
    int CountAt(const CBasePoint* point) const {
        int n = 0;
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            n += doc.m_ShipArray.GetAtOrNull(i)->m_pLocation == point;
        return n;
    }
    CBase* AddUsYard(const char* name, int factoryType, int scale) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nFactory = factoryType;
        base->m_nFactoryScale = scale;
        doc.m_UsMainlandBaseArray.Add(base.get());
        return base.release();
    }
    CUsaShipProduct* Schedule(CUsaShipProductArray& schedule, CClass* shipClass, int nameIndex = -1) {
        auto entry = std::make_unique<CUsaShipProduct>();
        entry->m_pClass = shipClass;
        entry->m_nShipNameIndex = nameIndex;
        entry->m_nTurn = doc.m_SinarioHeader.m_nTurn;
        schedule.Add(entry.get());
        return entry.release();
    }
    CTF* FleetAt(CBasePoint* port) {
        CTF* fleet = doc.CreateFleet();
        fleet->m_pPortBase = port;
        return fleet;
    }
    // Every free name of the US destroyers but n is taken.
    void LeaveDestroyerNames(int n) {
        for (int i = kFirstDestroyerName + n; i <= kLastDestroyerName; ++i)
            GetShipNamePool().GetAtOrNull(i)->m_bInUse = 1;
    }

    CTamrelDoc doc;
    CShipArray reports;
};

// --- the monthly US submarines and destroyers

TEST_F(AlliedShipBuildingTest, AprilTheFirstExtendsBothKindsOfYardAndBuildsNothing) {
    MakeDestroyerClass(1);
    MakeSubmarineClass(1);
    CBase* sanFrancisco = AddUsYard("ｻﾝﾌﾗﾝｼｽｺ", kSubmarineYardType, 300);
    CBase* portsmouth = AddUsYard("ﾎﾟｰﾂﾏｽ", kSubmarineYardType, 600);
    CBase* tacoma = AddUsYard("ﾀｺﾏ", kDestroyerYardType, 400);
    CBase* boston = AddUsYard("ﾎﾞｽﾄﾝ", kDestroyerYardType, 980);
    CBase* shipyard = AddUsYard("ｼｱﾄﾙ", 3, 500);
    SetTurn(1943, 4, 1);
    CAlliedShipBuilding(doc).BuildUsSubmarines(reports);
    CAlliedShipBuilding(doc).BuildUsDestroyers(reports);
    EXPECT_EQ(sanFrancisco->m_nFactoryScale, 350);
    EXPECT_EQ(portsmouth->m_nFactoryScale, 650);
    EXPECT_EQ(tacoma->m_nFactoryScale, 450);
    EXPECT_EQ(boston->m_nFactoryScale, 999);
    EXPECT_EQ(shipyard->m_nFactoryScale, 500);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 0);

    // January extends the submarine yards only, August the destroyer yards only.
    SetTurn(1944, 1, 1);
    CAlliedShipBuilding(doc).BuildUsSubmarines(reports);
    CAlliedShipBuilding(doc).BuildUsDestroyers(reports);
    SetTurn(1944, 8, 1);
    CAlliedShipBuilding(doc).BuildUsSubmarines(reports);
    CAlliedShipBuilding(doc).BuildUsDestroyers(reports);
    EXPECT_EQ(sanFrancisco->m_nFactoryScale, 400);
    EXPECT_EQ(tacoma->m_nFactoryScale, 500);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 0);
}

TEST_F(AlliedShipBuildingTest, TheYardsBuildAShipForEveryHundredOfScaleAtMostTwelve) {
    CClass* destroyer = MakeDestroyerClass(1);
    CBase* tacoma = AddUsYard("ﾀｺﾏ", kDestroyerYardType, 0);
    CBase* boston = AddUsYard("ﾎﾞｽﾄﾝ", kDestroyerYardType, 0);
    struct Case {
        int tacoma, boston, built;
    };
    const Case cases[] = {{650, 700, 12}, {150, 40, 1}, {99, 0, 0}, {500, 499, 9}};
    SetTurn(1943, 6, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tacoma << " + " << c.boston);
        doc.m_ShipArray.DeleteOwnedElements();
        ResetShipNamePool();
        tacoma->m_nFactoryScale = c.tacoma;
        boston->m_nFactoryScale = c.boston;
        CAlliedShipBuilding(doc).BuildUsDestroyers(reports);
        EXPECT_EQ(CountOfClass(destroyer), c.built);
        EXPECT_EQ(CountAt(Country(kUsHomeCountry)) + CountAt(Country(kUsEastCoastCountry)), c.built);
    }
    // Without Boston, Tacoma's 250 alone count.
    doc.m_ShipArray.DeleteOwnedElements();
    boston->m_strName = "ﾎﾞｽﾄﾝ2";
    tacoma->m_nFactoryScale = 250;
    CAlliedShipBuilding(doc).BuildUsDestroyers(reports);
    EXPECT_EQ(CountOfClass(destroyer), 2);
}

TEST_F(AlliedShipBuildingTest, TheMonthlyShipsAreOfTheLevelOfTheDateAndStopWhenNamesRunOut) {
    CClass* destroyers[] = {MakeDestroyerClass(0), MakeDestroyerClass(1), MakeDestroyerClass(2)};
    CClass* submarines[] = {MakeSubmarineClass(0), MakeSubmarineClass(1), MakeSubmarineClass(2)};
    AddUsYard("ﾀｺﾏ", kDestroyerYardType, 100);
    AddUsYard("ｻﾝﾌﾗﾝｼｽｺ", kSubmarineYardType, 100);
    struct Case {
        int year, month, period;
        bool submarine;
        int level;
    };
    const Case cases[] = {
        {1942, 9, 3, false, 0}, {1942, 10, 3, false, 1}, {1944, 12, 3, false, 1}, {1945, 1, 3, false, 2},
        {1943, 3, 6, true, 0},  {1943, 4, 6, true, 1},   {1944, 9, 6, true, 1},   {1944, 10, 6, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " period " << c.period);
        doc.m_ShipArray.DeleteOwnedElements();
        SetTurn(c.year, c.month, c.period);
        CAlliedShipBuilding(doc).BuildUsSubmarines(reports);
        CAlliedShipBuilding(doc).BuildUsDestroyers(reports);
        ASSERT_EQ(doc.m_ShipArray.GetSize(), 1);
        EXPECT_EQ(LastShip()->m_pClass, c.submarine ? submarines[c.level] : destroyers[c.level]);
    }
    // Other periods of the month build nothing.
    doc.m_ShipArray.DeleteOwnedElements();
    SetTurn(1943, 6, 4);
    CAlliedShipBuilding(doc).BuildUsSubmarines(reports);
    CAlliedShipBuilding(doc).BuildUsDestroyers(reports);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 0);

    // Twelve due, three names left.
    AddUsYard("ﾎﾞｽﾄﾝ", kDestroyerYardType, 1200);
    ResetShipNamePool();
    LeaveDestroyerNames(3);
    SetTurn(1943, 6, 3);
    CAlliedShipBuilding(doc).BuildUsDestroyers(reports);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 3);
}

// --- new ships: names, places, reports

TEST_F(AlliedShipBuildingTest, ANewShipTakesItsDesignatedNameWhileFreeAndGoesHome) {
    CClass* battleship = MakeClass(kTypeBattleship, kClassNationUsa);
    CShipNameArray& pool = GetShipNamePool();
    ASSERT_EQ(CAlliedShipBuilding(doc).BuildAlliedShip(450, battleship, reports), 1);
    EXPECT_EQ(LastShip()->m_nNameId, 450);
    EXPECT_EQ(pool.GetAtOrNull(450)->m_bInUse, 1);
    EXPECT_EQ(pool.GetAtOrNull(450)->m_nUseCount, 1);
    EXPECT_EQ(LastShip()->m_nAllegiance, kSideAllied);
    EXPECT_EQ(LastShip()->m_nState, kShipStateNotMoved);
    EXPECT_EQ(LastShip()->m_nUpperSteps, 4);
    EXPECT_EQ(LastShip()->m_nFuel, 100);
    // Taken now: the next one draws a free battleship name (445-483) instead.
    ASSERT_EQ(CAlliedShipBuilding(doc).BuildAlliedShip(450, battleship, reports), 1);
    EXPECT_NE(LastShip()->m_nNameId, 450);
    EXPECT_GE(LastShip()->m_nNameId, 445);
    EXPECT_LE(LastShip()->m_nNameId, 483);

    // Many US ships: each goes to the west or the east coast, and both see some.
    for (int i = 0; i < 30; ++i)
        CAlliedShipBuilding(doc).BuildAlliedShip(-1, battleship, reports);
    const int west = CountAt(Country(kUsHomeCountry));
    const int east = CountAt(Country(kUsEastCoastCountry));
    EXPECT_EQ(west + east, 32);
    EXPECT_GT(west, 0);
    EXPECT_GT(east, 0);

    CClass* british = MakeClass(kTypeBattleship, kClassNationBritain);
    ASSERT_EQ(CAlliedShipBuilding(doc).BuildAlliedShip(-1, british, reports), 1);
    EXPECT_EQ(LastShip()->m_pLocation, Country(kBritishHomeCountry));
}

TEST_F(AlliedShipBuildingTest, OnlyTheLargerUsShipsAreReportedAsTheIntelligenceRateAllows) {
    CClass* battleship = MakeClass(kTypeBattleship, kClassNationUsa);
    CClass* destroyer = MakeClass(kShipTypeDestroyer, kClassNationUsa);
    CClass* british = MakeClass(kTypeBattleship, kClassNationBritain);
    doc.m_SinarioHeader.m_nIntelligenceRate = 100;
    CAlliedShipBuilding(doc).BuildAlliedShip(-1, battleship, reports);
    CAlliedShipBuilding(doc).BuildAlliedShip(-1, destroyer, reports);
    CAlliedShipBuilding(doc).BuildAlliedShip(-1, british, reports);
    ASSERT_EQ(reports.GetSize(), 1);
    EXPECT_EQ(reports.GetAtOrNull(0)->m_pClass, battleship);
    doc.m_SinarioHeader.m_nIntelligenceRate = 0;
    CAlliedShipBuilding(doc).BuildAlliedShip(-1, battleship, reports);
    EXPECT_EQ(reports.GetSize(), 1);
}

TEST_F(AlliedShipBuildingTest, WithoutAFreeNameNoShipIsMade) {
    CClass* destroyer = MakeClass(kShipTypeDestroyer, kClassNationUsa);
    LeaveDestroyerNames(0);
    EXPECT_EQ(CAlliedShipBuilding(doc).BuildAlliedShip(-1, destroyer, reports), 0);
    EXPECT_EQ(doc.CreateAlliedShipAt(-1, destroyer, Country(3)), nullptr);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 0);
    // A free designated name still serves.
    GetShipNamePool().GetAtOrNull(700)->m_bInUse = 0;
    CShip* ship = doc.CreateAlliedShipAt(700, destroyer, Country(3));
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->m_nNameId, 700);
    EXPECT_EQ(ship->m_pLocation, Country(3));
}

TEST_F(AlliedShipBuildingTest, MerchantShipsAndLstsAreNumberedOnTheWestCoast) {
    CClass* transport = MakeClass(kShipTypeTransport, kClassNationAllied);
    transport->m_nMaxCargoKinds = 2;
    transport->m_nMaxAircraftTypes = 1;
    CClass* lst = MakeClass(kShipTypeLargeTransport, kClassNationUsa);
    lst->m_nMaxCargoKinds = 3;
    doc.m_SinarioHeader.m_nLastMerchantNumber = 41;
    CShip* first = doc.CreateAlliedMerchantShip(transport);
    CShip* second = doc.CreateAlliedMerchantShip(transport);
    CShip* landing = doc.CreateAlliedLst(lst);
    EXPECT_EQ(first->m_nNameId, 11042);
    EXPECT_EQ(second->m_nNameId, 11043);
    EXPECT_EQ(landing->m_nNameId, 16001);
    for (const CShip* ship : {first, second, landing}) {
        EXPECT_EQ(ship->m_pLocation, Country(kUsHomeCountry));
        EXPECT_EQ(ship->m_nAllegiance, kSideAllied);
        EXPECT_EQ(ship->m_nFuel, 100);
        EXPECT_EQ(ship->m_nUpperSteps, 4);
        ASSERT_NE(ship->m_pCargo, nullptr);
        EXPECT_EQ(ship->m_pAirList, nullptr);
    }
    EXPECT_EQ(landing->m_pCargo->m_nSlotCount, 3);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 3);
}

// --- the count

TEST_F(AlliedShipBuildingTest, TheCountTakesEveryAlliedShipAndMarksOnlyTheirNames) {
    CClass* usCarrier = MakeClass(kTypeFleetCarrier, kClassNationUsa);
    CClass* escortCarrier = MakeClass(kShipTypeEscortCarrier, kClassNationUsa);
    CClass* britishCarrier = MakeClass(kTypeFleetCarrier, kClassNationBritain);
    CClass* dutchCruiser = MakeClass(8, kClassNationDutch);
    CClass* britishDestroyer = MakeClass(kShipTypeDestroyer, kClassNationBritain);
    CClass* usSubmarine = MakeClass(kShipTypeSubmarine, kClassNationUsa);
    CClass* usTransport = MakeClass(kShipTypeTransport, kClassNationUsa);
    AddShips(2, usCarrier, Country(0));
    AddShips(1, escortCarrier, Country(0));
    AddShips(1, britishCarrier, Country(2));
    AddShips(2, dutchCruiser, Country(2));
    AddShips(3, britishDestroyer, Country(2));
    AddShips(4, usSubmarine, Country(0));
    AddShips(5, usTransport, Country(0));
    // Japanese ships count nowhere.
    AddShips(6, usCarrier, Country(3), kSideJapan);
    doc.m_ShipArray.GetAtOrNull(0)->m_nNameId = 500;
    doc.m_ShipArray.GetAtOrNull(doc.m_ShipArray.GetSize() - 1)->m_nNameId = 30;
    GetShipNamePool().GetAtOrNull(31)->m_bInUse = 1;

    CAlliedShipBuilding::AlliedShipCounters counters;
    counters.total = 77;
    CAlliedShipBuilding(doc).CountAlliedShips(counters);
    EXPECT_EQ(counters.total, 18);
    EXPECT_EQ(counters.carriers, 4);
    EXPECT_EQ(counters.escortCarriers, 1);
    EXPECT_EQ(counters.britishCarriers, 1);
    EXPECT_EQ(counters.britishShips, 6);
    EXPECT_EQ(counters.smallWarships, 3);
    EXPECT_EQ(counters.submarines, 4);
    EXPECT_EQ(GetShipNamePool().GetAtOrNull(500)->m_bInUse, 1);
    EXPECT_EQ(GetShipNamePool().GetAtOrNull(30)->m_bInUse, 0);
    EXPECT_EQ(GetShipNamePool().GetAtOrNull(31)->m_bInUse, 0);
}

// --- what the US fleet has

TEST_F(AlliedShipBuildingTest, TheUsDestroyersCountInFleetsAtBasesAndAtTheUsHomes) {
    CClass* destroyer = MakeClass(kShipTypeDestroyer, kClassNationUsa);
    CClass* escort = MakeClass(kShipTypeEscortDestroyer, kClassNationUsa);
    auto pearl = std::make_unique<CBase>();
    CBase* base = pearl.get();
    doc.m_BaseArray.Add(pearl.release());
    AddShips(20, destroyer, Country(kUsHomeCountry));
    AddShips(20, destroyer, Country(kUsEastCoastCountry));
    AddShips(8, destroyer, base);
    // Not counted: at the British home, in a fleet in port there, another type, damaged.
    AddShips(5, destroyer, Country(kBritishHomeCountry));
    AddShips(5, destroyer, FleetAt(Country(kBritishHomeCountry)));
    AddShips(5, escort, base);
    AddShips(1, destroyer, base);
    LastShip()->m_nUpperSteps = 3;
    EXPECT_FALSE(CAlliedShipBuilding(doc).HasEnoughUsDestroyers());
    // A fleet at sea and a fleet in port at a base count.
    AddShips(1, destroyer, FleetAt(nullptr));
    EXPECT_FALSE(CAlliedShipBuilding(doc).HasEnoughUsDestroyers());
    AddShips(1, destroyer, FleetAt(base));
    EXPECT_TRUE(CAlliedShipBuilding(doc).HasEnoughUsDestroyers());
}

TEST_F(AlliedShipBuildingTest, TheUsSubmarinesAndCarriersCountInSubmarineForcesAndAtTheUsHomes) {
    CClass* submarine = MakeClass(kShipTypeSubmarine, kClassNationUsa);
    CClass* carrier = MakeClass(kTypeFleetCarrier, kClassNationUsa);
    CClass* flagged = MakeClass(kShipTypeEscortCarrier, kClassNationUsa);
    flagged->m_bLargeEscort = 1;
    auto pearl = std::make_unique<CBase>();
    CBase* base = pearl.get();
    doc.m_BaseArray.Add(pearl.release());
    CSF* atSea = doc.CreateSubForce();
    AddShips(30, submarine, Country(kUsHomeCountry));
    AddShips(19, submarine, atSea);
    AddShips(10, submarine, base);
    EXPECT_FALSE(CAlliedShipBuilding(doc).HasEnoughUsSubmarines());
    AddShips(1, submarine, Country(kUsEastCoastCountry));
    EXPECT_TRUE(CAlliedShipBuilding(doc).HasEnoughUsSubmarines());

    AddShips(3, carrier, Country(kUsHomeCountry));
    AddShips(1, carrier, atSea);
    AddShips(4, carrier, base);
    AddShips(2, flagged, Country(kUsHomeCountry));
    EXPECT_FALSE(CAlliedShipBuilding(doc).HasEnoughUsCarriers());
    AddShips(1, carrier, Country(kUsEastCoastCountry));
    EXPECT_TRUE(CAlliedShipBuilding(doc).HasEnoughUsCarriers());
}

// --- the US schedule

TEST_F(AlliedShipBuildingTest, ASpecialClassGivesWayToDestroyersWhileTheUsLackThem) {
    CClass* special = MakeClass(kTypeBattleship, kClassNationUsa, 209);
    CClass* destroyer = MakeDestroyerClass(1);
    AddShips(40, destroyer, Country(kUsHomeCountry));
    CUsaShipProduct* entry = Schedule(doc.m_UsShipSchedule, special);
    CAlliedShipBuilding(doc).RunAlliedShipConstruction(reports);
    EXPECT_EQ(CountOfClass(destroyer), 49);
    EXPECT_EQ(CountOfClass(special), 0);
    EXPECT_EQ(entry->m_bBuilt, 1);
    // Closed for good.
    CAlliedShipBuilding(doc).RunAlliedShipConstruction(reports);
    EXPECT_EQ(CountOfClass(special), 0);
    EXPECT_EQ(CountOfClass(destroyer), 49);
}

TEST_F(AlliedShipBuildingTest, ASpecialClassGivesWayToSubmarinesThenToACarrier) {
    CClass* carrierSubstitute = MakeClass(kTypeFleetCarrier, kClassNationUsa, 190);
    CClass* special207 = MakeClass(kTypeBattleship, kClassNationUsa, 207);
    CClass* special215 = MakeClass(kTypeBattleship, kClassNationUsa, 215);
    CClass* destroyer = MakeDestroyerClass(1);
    CClass* submarine = MakeSubmarineClass(1);
    AddShips(50, destroyer, Country(kUsHomeCountry));
    AddShips(45, submarine, Country(kUsHomeCountry));
    AddShips(4, carrierSubstitute, Country(kUsHomeCountry));
    CUsaShipProduct* first = Schedule(doc.m_UsShipSchedule, special215);
    CUsaShipProduct* second = Schedule(doc.m_UsShipSchedule, special207);
    CAlliedShipBuilding::AlliedShipCounters counters;
    CAlliedShipBuilding(doc).CountAlliedShips(counters);
    CAlliedShipBuilding(doc).BuildUsScheduledShips(counters, reports);
    // 215: seven submarines bring them to 52; 207: the US have only 4 carriers.
    EXPECT_EQ(CountOfClass(submarine), 52);
    EXPECT_EQ(CountOfClass(carrierSubstitute), 5);
    EXPECT_EQ(CountOfClass(special207) + CountOfClass(special215), 0);
    EXPECT_EQ(first->m_bBuilt, 1);
    EXPECT_EQ(second->m_bBuilt, 1);
    EXPECT_EQ(counters.total, 50 + 45 + 4 + 7 + 1);
    EXPECT_EQ(counters.submarines, 52);
    EXPECT_EQ(counters.carriers, 5);

    // With enough of everything the class itself is built.
    CUsaShipProduct* third = Schedule(doc.m_UsShipSchedule, special207);
    CAlliedShipBuilding(doc).BuildUsScheduledShips(counters, reports);
    EXPECT_EQ(CountOfClass(special207), 1);
    EXPECT_EQ(third->m_bBuilt, 1);
    EXPECT_EQ(counters.total, 108);
}

TEST_F(AlliedShipBuildingTest, TheUsScheduleWaitsForItsTurnANameAndFewerThanTwoThousandShips) {
    CClass* battleship = MakeClass(kTypeBattleship, kClassNationUsa);
    CClass* british = MakeClass(kTypeBattleship, kClassNationBritain);
    CClass* hunt = MakeClass(kShipTypeEscortDestroyer, kClassNationBritain);
    hunt->m_bHunt = 1; // the built-in list has no Hunt names
    CClass* filler = MakeClass(kShipTypeTransport, kClassNationAllied);
    AddShips(1998, filler, Country(3));
    CUsaShipProduct* later = Schedule(doc.m_UsShipSchedule, battleship);
    later->m_nTurn += 1;
    CUsaShipProduct* noName = Schedule(doc.m_UsShipSchedule, hunt);
    CUsaShipProduct* classless = Schedule(doc.m_UsShipSchedule, nullptr);
    CUsaShipProduct* first = Schedule(doc.m_UsShipSchedule, battleship);
    CUsaShipProduct* second = Schedule(doc.m_UsShipSchedule, battleship);
    CUsaShipProduct* third = Schedule(doc.m_UsShipSchedule, battleship);
    CUsaShipProduct* britishEntry = Schedule(doc.m_UkShipSchedule, british);

    CAlliedShipBuilding::AlliedShipCounters counters;
    CAlliedShipBuilding(doc).CountAlliedShips(counters);
    CAlliedShipBuilding(doc).BuildUsScheduledShips(counters, reports);
    EXPECT_EQ(later->m_bBuilt, 0);
    EXPECT_EQ(noName->m_bBuilt, 0);
    EXPECT_EQ(classless->m_bBuilt, 0);
    // 1,998 and 1,999 ships before the first two: the third waits.
    EXPECT_EQ(first->m_bBuilt, 1);
    EXPECT_EQ(second->m_bBuilt, 1);
    EXPECT_EQ(third->m_bBuilt, 0);
    EXPECT_EQ(counters.total, 2000);
    EXPECT_EQ(CountOfClass(battleship), 2);

    // At 2,000 the British still build.
    CAlliedShipBuilding(doc).BuildBritishScheduledShips(reports);
    EXPECT_EQ(britishEntry->m_bBuilt, 1);
    EXPECT_EQ(CountOfClass(british), 1);
}

TEST_F(AlliedShipBuildingTest, AUsEntryWithoutANameStaysOpenABritishOneCloses) {
    CClass* destroyer = MakeClass(kShipTypeDestroyer, kClassNationUsa);
    CClass* hunt = MakeClass(kShipTypeEscortDestroyer, kClassNationBritain);
    hunt->m_bHunt = 1; // the built-in list has no Hunt names
    CUsaShipProduct* us = Schedule(doc.m_UsShipSchedule, destroyer);
    CUsaShipProduct* british = Schedule(doc.m_UkSubmarineSchedule, hunt);
    LeaveDestroyerNames(0);
    CAlliedShipBuilding::AlliedShipCounters counters;
    CAlliedShipBuilding(doc).BuildUsScheduledShips(counters, reports);
    CAlliedShipBuilding(doc).BuildBritishSubmarines(reports);
    EXPECT_EQ(us->m_bBuilt, 0);
    EXPECT_EQ(british->m_bBuilt, 1);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 0);
    // A name free next turn builds it.
    GetShipNamePool().GetAtOrNull(kFirstDestroyerName)->m_bInUse = 0;
    CAlliedShipBuilding(doc).BuildUsScheduledShips(counters, reports);
    EXPECT_EQ(us->m_bBuilt, 1);
    EXPECT_EQ(LastShip()->m_nNameId, kFirstDestroyerName);
    EXPECT_EQ(counters.total, 1);
}

TEST_F(AlliedShipBuildingTest, TheTreatyWithBritainStopsBothBritishSchedules) {
    CClass* british = MakeClass(kTypeBattleship, kClassNationBritain);
    CUsaShipProduct* ship = Schedule(doc.m_UkShipSchedule, british);
    CUsaShipProduct* submarine = Schedule(doc.m_UkSubmarineSchedule, british);
    doc.m_SinarioHeader.m_bJapanBritainTreaty = 1;
    doc.m_SinarioHeader.m_nIntelligenceRate = 100;
    CAlliedShipBuilding(doc).BuildBritishScheduledShips(reports);
    CAlliedShipBuilding(doc).BuildBritishSubmarines(reports);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 0);
    EXPECT_EQ(ship->m_bBuilt + submarine->m_bBuilt, 0);
    doc.m_SinarioHeader.m_bJapanBritainTreaty = 0;
    CAlliedShipBuilding(doc).BuildBritishScheduledShips(reports);
    CAlliedShipBuilding(doc).BuildBritishSubmarines(reports);
    EXPECT_EQ(CountAt(Country(kBritishHomeCountry)), 2);
    EXPECT_EQ(reports.GetSize(), 0);
}

// --- US merchant ships and LSTs

class MerchantWheelTest : public AlliedShipBuildingTest {
protected:
    void SetUp() override {
        AlliedShipBuildingTest::SetUp();
        // A Japanese transport comes first and is never taken.
        MakeClass(kShipTypeTransport, kClassNationJapan)->m_nTransportLevel = 1;
        for (int level = 1; level <= 3; ++level) {
            transports[level] = MakeClass(kShipTypeTransport, kClassNationAllied);
            transports[level]->m_nTransportLevel = level;
        }
        tanker = MakeClass(kShipTypeTanker, kClassNationUsa);
        tanker->m_nTransportLevel = 3;
        lst = MakeClass(kShipTypeLargeTransport, kClassNationUsa);
    }
    // At home: a base, a force or the US west coast.
    void Stock(int slow, int medium, int fast, int tankers, int lsts) {
        auto base = std::make_unique<CBase>();
        CBase* port = base.get();
        doc.m_BaseArray.Add(base.release());
        AddShips(slow, transports[1], Country(kUsHomeCountry));
        AddShips(medium, transports[2], port);
        AddShips(fast, transports[3], FleetAt(nullptr));
        AddShips(tankers, tanker, Country(kUsHomeCountry));
        AddShips(lsts, lst, Country(kUsHomeCountry));
    }

    CClass* transports[4] = {};
    CClass* tanker = nullptr;
    CClass* lst = nullptr;
};

TEST_F(MerchantWheelTest, OnlyTheKindsShortOfTheirNumbersAreBuilt) {
    Stock(48, 50, 50, 30, 50);
    // Ships elsewhere do not count.
    AddShips(5, transports[1], Country(kBritishHomeCountry));
    const int before = doc.m_ShipArray.GetSize();
    CAlliedShipBuilding(doc).BuildUsMerchantShips();
    EXPECT_EQ(doc.m_ShipArray.GetSize(), before + 2);
    EXPECT_EQ(CountOfClass(transports[1]), 48 + 5 + 2);
    EXPECT_EQ(LastShip()->m_pLocation, Country(kUsHomeCountry));
    EXPECT_EQ(LastShip()->m_nNameId, 11002);
}

TEST_F(MerchantWheelTest, TenShipsATurnGoRoundTheKinds) {
    Stock(0, 0, 0, 29, 0);
    CAlliedShipBuilding(doc).BuildUsMerchantShips();
    // Slow, medium, fast, tanker, LST, slow, medium, fast, LST (the tankers are full), slow.
    EXPECT_EQ(CountOfClass(transports[1]), 3);
    EXPECT_EQ(CountOfClass(transports[2]), 2);
    EXPECT_EQ(CountOfClass(transports[3]), 2);
    EXPECT_EQ(CountOfClass(tanker), 30);
    EXPECT_EQ(CountOfClass(lst), 2);
    const int size = doc.m_ShipArray.GetSize();
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(size - 1)->m_pClass, transports[1]);
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(size - 1)->m_nNameId, 11008);
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(size - 2)->m_pClass, lst);
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(size - 2)->m_nNameId, 16002);
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(size - 3)->m_pClass, transports[3]);
}

TEST_F(MerchantWheelTest, AKindWithoutAClassEndsTheWheelInsteadOfTurningForever) {
    // The only slow transport class is Japanese: the US have none.
    transports[1]->m_nNationality = kClassNationJapan;
    Stock(0, 50, 50, 30, 50);
    const int before = doc.m_ShipArray.GetSize();
    CAlliedShipBuilding(doc).BuildUsMerchantShips();
    EXPECT_EQ(doc.m_ShipArray.GetSize(), before);
    // The wheel still builds the other kinds past it.
    doc.m_ShipArray.DeleteOwnedElements();
    Stock(0, 46, 50, 30, 50);
    CAlliedShipBuilding(doc).BuildUsMerchantShips();
    EXPECT_EQ(CountOfClass(transports[2]), 50);
}

// --- the British carriers

class BritishCarrierTest : public AlliedShipBuildingTest {
protected:
    void SetUp() override {
        AlliedShipBuildingTest::SetUp();
        escort = MakeClass(kShipTypeEscortCarrier, kClassNationBritain);
        escort->m_nMaxAircraftTypes = 1;
        cruiser = MakeClass(8, kClassNationBritain);
    }
    CClass* escort = nullptr;
    CClass* cruiser = nullptr;
};

TEST_F(BritishCarrierTest, UnfitCarriersOfTheIndianOceanGoHomeAndEscortCarriersFillTheReserve) {
    CClass* flagged = MakeClass(kShipTypeEscortCarrier, kClassNationBritain);
    flagged->m_nMaxAircraftTypes = 1;
    flagged->m_bLargeEscort = 1;
    CTF* first = FleetAt(Country(kIndianOceanCountry));
    CTF* second = FleetAt(Country(kIndianOceanCountry));
    AddShips(1, escort, first); // fit: stays
    AddShips(1, escort, first);
    LastShip()->m_nUpperSteps = 1; // damaged
    CShip* damaged = LastShip();
    AddShips(1, flagged, first);
    CShip* flaggedShip = LastShip();
    AddShips(1, flagged, second); // not the first fleet
    AddShips(3, cruiser, Country(kBritishReserveCountry));
    AddShips(2, escort, Country(kBritishHomeCountry));
    CShip* eligible1 = doc.m_ShipArray.GetAtOrNull(doc.m_ShipArray.GetSize() - 2);
    CShip* eligible2 = LastShip();
    AddShips(2, escort, Country(kBritishHomeCountry));

    CAlliedShipBuilding(doc).RotateBritishCarriers();
    EXPECT_EQ(CountAt(first), 1);
    EXPECT_EQ(CountAt(second), 1);
    EXPECT_EQ(damaged->m_pLocation, Country(kBritishHomeCountry));
    EXPECT_EQ(flaggedShip->m_pLocation, Country(kBritishHomeCountry));
    // 3 in the reserve: the first two eligible escort carriers at home join it.
    EXPECT_EQ(CountAt(Country(kBritishReserveCountry)), 5);
    EXPECT_EQ(eligible1->m_pLocation, Country(kBritishReserveCountry));
    EXPECT_EQ(eligible2->m_pLocation, Country(kBritishReserveCountry));
    EXPECT_EQ(CountAt(Country(kBritishHomeCountry)), 4);
}

TEST_F(BritishCarrierTest, WithoutAFleetInTheIndianOceanNothingMoves) {
    AddShips(4, escort, Country(kBritishHomeCountry));
    AddShips(1, escort, FleetAt(Country(kBritishHomeCountry)));
    CAlliedShipBuilding(doc).RotateBritishCarriers();
    EXPECT_EQ(CountAt(Country(kBritishReserveCountry)), 0);
    EXPECT_EQ(CountAt(Country(kBritishHomeCountry)), 4);
}

} // namespace
