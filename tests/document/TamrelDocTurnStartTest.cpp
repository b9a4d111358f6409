// The turn start's rules: the intelligence chance, the Allied refits, the dated transfers and the
// moves between the home countries, the Panama wait, and the material totals.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ai/AlliedArmy.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/SinarioTables.h"
#include "model/TurnDate.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

// Ship types of the class table, one per category the rules look at.
constexpr int kCarrierType = 1;
constexpr int kBattleshipType = 4;
constexpr int kCruiserType = 7;
constexpr int kLargeTransportType = 12;
constexpr int kDestroyerType = 16;
constexpr int kSubmarineType = 22;
constexpr int kMerchantType = 25;

constexpr int kMaxFuel = 40;

// Every record of a capture in order: the channel, whether a refresh, the title, the text; a
// note as it stands.
std::vector<std::string> Described(const TraceCapture& trace) {
    std::vector<std::string> lines;
    for (const CapturedTrace& record : trace.Records()) {
        if (record.kind == kTraceNote) {
            lines.push_back(record.text.value_or(""));
            continue;
        }
        std::string line = std::to_string(record.channel) + (record.kind == kTraceRefresh ? " refresh" : "");
        if (record.title) line += " [" + *record.title + "]";
        if (record.text) line += " " + *record.text;
        lines.push_back(line);
    }
    return lines;
}

// The twelve countries of a scenario, their data ids equal to their indices.
class TamrelDocTurnStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddHomeCountries(m_doc);
        m_doc.m_SinarioHeader.m_nPanamaRepairLeft = 0;
        m_doc.m_SinarioHeader.m_nAttuFallTurn = -1;
    }

    CCountry* Country(int index) { return m_doc.m_CountryArray.GetAtOrNull(index); }

    CClass* AddClass(int type, int nationality = kClassNationUsa, int upperSteps = 10) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nNationality = nationality;
        shipClass->m_nUpperSteps = upperSteps;
        shipClass->m_nMaxFuel = kMaxFuel;
        m_doc.m_ClassArray.Add(shipClass.get());
        return shipClass.release();
    }

    CShip* AddShip(CClass* shipClass, CBasePoint* at, bool fuelled = true, int state = kShipStateNotMoved) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->m_pLocation = at;
        ship->m_nAllegiance = kSideAllied;
        ship->m_nState = state;
        ship->m_nUpperSteps = shipClass->m_nUpperSteps;
        ship->m_nLowerSteps = 10;
        ship->m_nFuel = fuelled ? kMaxFuel : kMaxFuel - 1;
        m_doc.m_ShipArray.Add(ship.get());
        return ship.release();
    }

    CBase* AddBase(const char* name, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        m_doc.m_BaseArray.Add(base.get());
        return base.release();
    }

    int CountAt(const CBasePoint* point) const {
        int n = 0;
        for (int i = 0; i < m_doc.m_ShipArray.GetSize(); ++i)
            n += m_doc.m_ShipArray.GetAtOrNull(i)->m_pLocation == point;
        return n;
    }

    CTamrelDoc m_doc;
};

// --- intelligence

TEST_F(TamrelDocTurnStartTest, IntelligenceRateGrowsWithFriendlyEmergenceBases) {
    struct Case {
        int japanese, demilitarised, allied, withoutMark;
        int flag;
        int rate;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 30},  {0, 0, 3, 2, 0, 30},   {1, 1, 3, 2, 0, 40},   {5, 0, 0, 0, 0, 55},
        {13, 0, 0, 0, 0, 95}, {14, 0, 0, 0, 0, 100}, {20, 5, 0, 0, 0, 100}, {0, 0, 0, 0, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.japanese << " japanese, " << c.demilitarised << " demilitarised, flag "
                                        << c.flag);
        CTamrelDoc doc;
        auto add = [&](int n, int side, int mark) {
            for (int i = 0; i < n; ++i) {
                auto base = std::make_unique<CBase>();
                base->m_nSide = side;
                base->m_nEmergence = mark;
                doc.m_BaseArray.Add(base.release());
            }
        };
        add(c.japanese, kSideJapan, 1);
        add(c.demilitarised, kSideDemilitarised, 2);
        add(c.allied, kSideAllied, 1);
        add(c.withoutMark, kSideJapan, 0);
        {
            const ScopedCheckFlag flag(CFINTELLIGENCE100, c.flag);
            doc.ComputeIntelligenceRate();
        }
        EXPECT_EQ(doc.m_SinarioHeader.m_nIntelligenceRate, c.rate);
    }
}

// --- refits

TEST_F(TamrelDocTurnStartTest, RefitTakesTheNextClassAndThreeQuartersOfItsUpperSteps) {
    CClass* old = AddClass(kBattleshipType, kClassNationUsa, 10);
    CClass* refitted = AddClass(kBattleshipType, kClassNationUsa, 12);
    m_doc.m_SinarioHeader.m_nTurn = 100;
    struct Case {
        const char* what;
        int country;
        bool fuelled;
        int refitTurn;
        int upperSteps;
        bool refits;
        int upperAfter;
    };
    const Case cases[] = {
        {"damaged above the new limit", 0, true, 100, 10, true, 9},
        {"below the new limit", 0, true, 90, 8, true, 8},
        {"at the limit", 0, true, 1, 9, true, 9},
        {"refit turn still ahead", 0, true, 101, 10, false, 10},
        {"no refit ordered", 0, true, 0, 10, false, 10},
        {"not fully fuelled", 0, false, 100, 10, false, 10},
        {"at another home country", 2, true, 100, 10, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CShip* ship = AddShip(old, Country(c.country), c.fuelled);
        ship->m_nUpperSteps = c.upperSteps;
        ship->m_nRefitPermissionTurn = c.refitTurn;
        const int fuelBefore = ship->m_nFuel;
        m_doc.CompleteRefitsAtHome();
        EXPECT_EQ(ship->m_pClass, c.refits ? refitted : old);
        EXPECT_EQ(ship->m_nUpperSteps, c.upperAfter);
        EXPECT_EQ(ship->m_nFuel, c.refits ? 0 : fuelBefore);
        EXPECT_EQ(ship->m_nRefitPermissionTurn, c.refits ? 0 : c.refitTurn);
        m_doc.m_ShipArray.RemoveAndDelete(ship);
    }
}

TEST_F(TamrelDocTurnStartTest, ShipOfTheLastClassHasNothingToBeRefittedInto) {
    AddClass(kCruiserType);
    CClass* last = AddClass(kCruiserType);
    CShip* ship = AddShip(last, Country(0));
    ship->m_nRefitPermissionTurn = 1;
    m_doc.m_SinarioHeader.m_nTurn = 5;
    m_doc.CompleteRefitsAtHome();
    EXPECT_EQ(ship->m_pClass, last);
    EXPECT_EQ(ship->m_nFuel, kMaxFuel);
    EXPECT_EQ(ship->m_nRefitPermissionTurn, 1);
}

// The event screen's ship steps run refits before repairs: a refitted ship leaves the yard empty of
// fuel and so waits a turn for its repairs; the transfers follow.
TEST_F(TamrelDocTurnStartTest, TurnStartShipStepsRefitBeforeRepairingThenTransfer) {
    CClass* old = AddClass(kBattleshipType, kClassNationUsa, 10);
    CClass* refitted = AddClass(kBattleshipType, kClassNationUsa, 12);
    m_doc.m_SinarioHeader.m_nTurn = 100;
    CShip* ship = AddShip(old, Country(0));
    ship->m_nUpperSteps = 6;
    ship->m_nRefitPermissionTurn = 100;
    CShip* eastCoast = AddShip(old, Country(11));
    m_doc.RunTurnStartShipSteps();
    EXPECT_EQ(ship->m_pClass, refitted);
    EXPECT_EQ(ship->m_nUpperSteps, 6);
    EXPECT_EQ(ship->m_nFuel, 0);
    EXPECT_EQ(eastCoast->m_pLocation, Country(0));
}

// --- the Panama wait and the east coast

TEST_F(TamrelDocTurnStartTest, EastCoastShipsSailOnAtOnceWhileTheCanalIsOpen) {
    CClass* cruiser = AddClass(kCruiserType);
    CShip* moved = AddShip(cruiser, Country(11), true, kShipStateMoved);
    CShip* waiting = AddShip(cruiser, Country(11), true, 12);
    CShip* elsewhere = AddShip(cruiser, Country(2), true, kShipStateMoved);
    m_doc.MoveEastCoastShips();
    for (CShip* ship : {moved, waiting}) {
        EXPECT_EQ(ship->m_pLocation, Country(0));
        EXPECT_EQ(ship->m_nState, kShipStateNotMoved);
    }
    EXPECT_EQ(elsewhere->m_pLocation, Country(2));
    EXPECT_EQ(elsewhere->m_nState, kShipStateMoved);
}

TEST_F(TamrelDocTurnStartTest, PanamaWaitTakesFifteenTurnStartsAfterTheFirst) {
    m_doc.m_SinarioHeader.m_nPanamaRepairLeft = 3;
    CClass* cruiser = AddClass(kCruiserType);
    CShip* ship = AddShip(cruiser, Country(11));
    CShip* inDock = AddShip(cruiser, Country(11), true, kShipStateInDock);
    CShip* sunk = AddShip(cruiser, Country(11), true, kShipStateSunk);
    CShip* notBuilt = AddShip(cruiser, Country(11), true, kShipStateNotBuilt);

    m_doc.RunScenarioEvents();
    EXPECT_EQ(ship->m_nState, 20);
    for (int start = 1; start <= 15; ++start) {
        EXPECT_EQ(ship->m_pLocation, Country(11)) << start;
        m_doc.RunScenarioEvents();
        EXPECT_NE(ship->m_nState, kShipStatePanamaFirst) << start;
    }
    EXPECT_EQ(ship->m_pLocation, Country(0));
    EXPECT_EQ(ship->m_nState, kShipStateNotMoved);
    EXPECT_EQ(inDock->m_nState, kShipStateInDock);
    EXPECT_EQ(sunk->m_nState, kShipStateSunk);
    EXPECT_EQ(notBuilt->m_nState, kShipStateNotBuilt);
    EXPECT_EQ(CountAt(Country(11)), 3);
}

// --- dated transfers

struct TransferCase {
    const char* what;
    int scenarioType;
    int turn;
    int battleships, carriers, cruisers, small; // moved from country 1
};

TEST_F(TamrelDocTurnStartTest, DatedTransfersMoveTheirCountsOnTheirTurnsOnly) {
    const TransferCase cases[] = {
        {"type 1, 1942-02-8", 1, DateToTurn(1942, 2, 8), 3, 2, 4, 16},
        {"type 1, 1942-07-2", 1, DateToTurn(1942, 7, 2), 3, 1, 4, 14},
        {"type 1, 1944-08-1", 1, DateToTurn(1944, 8, 1), 3, 1, 5, 14},
        {"type 1, one turn late", 1, DateToTurn(1942, 2, 8) + 1, 0, 0, 0, 0},
        {"type 2, 1942-07-3: everything", 2, DateToTurn(1942, 7, 3), 20, 20, 20, 20},
        {"type 2 on a type 1 date", 2, DateToTurn(1942, 2, 8), 0, 0, 0, 0},
        {"type 3, never", 3, DateToTurn(1942, 7, 3), 0, 0, 0, 0},
    };
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTamrelDoc& doc = m_doc;
        doc.m_ShipArray.DeleteOwnedElements();
        doc.m_ShipArray.m_bOwnsElements = 1;
        CClass* battleship = AddClass(kBattleshipType);
        CClass* carrier = AddClass(kCarrierType);
        CClass* cruiser = AddClass(kCruiserType);
        CClass* destroyer = AddClass(kDestroyerType);
        CClass* transport = AddClass(kLargeTransportType);
        for (int i = 0; i < 20; ++i)
            for (CClass* shipClass : {battleship, carrier, cruiser, destroyer, transport})
                AddShip(shipClass, Country(1));
        doc.m_SinarioHeader.m_nSinarioType = c.scenarioType;
        doc.m_SinarioHeader.m_nTurn = c.turn;
        SeedRandom(7);
        doc.RunScenarioEvents();
        CShipArray arrived;
        doc.m_ShipArray.CollectShipsAt(Country(0), &arrived);
        EXPECT_EQ(arrived.CountOfCategory(kShipCategoryBattleship), c.battleships);
        EXPECT_EQ(arrived.CountOfCategory(kShipCategoryCarrier), c.carriers);
        EXPECT_EQ(arrived.CountOfCategory(kShipCategoryCruiser), c.cruisers);
        EXPECT_EQ(arrived.CountOfCategory(kShipCategorySmall), c.small);
        EXPECT_EQ(arrived.GetSize(), c.battleships + c.carriers + c.cruisers + c.small);
    }
}

TEST_F(TamrelDocTurnStartTest, TransferTakesOnlyFuelledShipsAndNoMoreThanThereAre) {
    CClass* battleship = AddClass(kBattleshipType);
    CClass* cruiser = AddClass(kCruiserType);
    AddShip(battleship, Country(1));
    AddShip(battleship, Country(1));
    CShip* dry = AddShip(battleship, Country(1), false);
    CShip* atHome = AddShip(cruiser, Country(2));
    m_doc.TransferAlliedShips(3, 0, 1, 0);
    EXPECT_EQ(CountAt(Country(0)), 2);
    EXPECT_EQ(dry->m_pLocation, Country(1));
    EXPECT_EQ(atHome->m_pLocation, Country(2));
}

TEST_F(TamrelDocTurnStartTest, TransferWhileTheCanalIsBrokenWaitsAtTheEastCoast) {
    m_doc.m_SinarioHeader.m_nPanamaRepairLeft = 1;
    CClass* cruiser = AddClass(kCruiserType);
    CShip* ship = AddShip(cruiser, Country(1), true, kShipStateMoved);
    m_doc.TransferAlliedShips(0, 0, 1, 0);
    EXPECT_EQ(ship->m_pLocation, Country(11));
    EXPECT_EQ(ship->m_nState, 20);
}

// --- moves between the home countries

TEST_F(TamrelDocTurnStartTest, WarshipsLeaveBritainForTheEastCoastOnceAttuIsJapanese) {
    CBase* attu = AddBase("ｱｯｽﾞ", kSideJapan);
    struct Case {
        int type;
        bool fuelled;
        bool leaves;
    };
    const Case cases[] = {
        {kCarrierType, true, true},      {kBattleshipType, true, true},      {kDestroyerType, true, true},
        {kBattleshipType, false, false}, {kLargeTransportType, true, false}, {kSubmarineType, true, false},
        {kMerchantType, true, false},
    };
    std::vector<CShip*> ships;
    for (const Case& c : cases)
        ships.push_back(AddShip(AddClass(c.type, kClassNationBritain), Country(2), c.fuelled));
    m_doc.RunScenarioEvents();
    for (size_t i = 0; i < ships.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ships[i]->m_pLocation, cases[i].leaves ? Country(11) : Country(2));
        if (cases[i].leaves) { EXPECT_EQ(ships[i]->m_nFuel, 0); }
    }
    // While the Allies hold it, only American ships leave.
    attu->m_nSide = kSideAllied;
    CShip* british = AddShip(AddClass(kCruiserType, kClassNationBritain), Country(2));
    CShip* american = AddShip(AddClass(kCruiserType, kClassNationUsa), Country(2));
    m_doc.RunScenarioEvents();
    EXPECT_EQ(british->m_pLocation, Country(2));
    EXPECT_EQ(american->m_pLocation, Country(11));
    EXPECT_EQ(american->m_nFuel, 0);
}

TEST_F(TamrelDocTurnStartTest, FurtherHomeCountrySendsItsShipsTenTurnsAfterAttuFell) {
    CClass* transport = AddClass(kMerchantType, kClassNationBritain);
    CShip* ship = AddShip(transport, Country(3), false);
    m_doc.m_SinarioHeader.m_nAttuFallTurn = 40;
    m_doc.m_SinarioHeader.m_nTurn = 49;
    m_doc.RunScenarioEvents();
    EXPECT_EQ(ship->m_pLocation, Country(3));
    m_doc.m_SinarioHeader.m_nTurn = 50;
    m_doc.RunScenarioEvents();
    EXPECT_EQ(ship->m_pLocation, Country(11));
    EXPECT_EQ(ship->m_nFuel, 0);
}

TEST_F(TamrelDocTurnStartTest, BritishShipsFollowOnlyAnExactFleetAtAttu) {
    CBase* attu = AddBase("ｱｯｽﾞ", kSideAllied);
    CClass* battleship = AddClass(kBattleshipType, kClassNationBritain);
    CClass* cruiser = AddClass(kCruiserType, kClassNationBritain);
    CClass* carrier = AddClass(kCarrierType, kClassNationBritain);
    CClass* destroyer = AddClass(kDestroyerType, kClassNationBritain);
    auto station = [&](CClass* shipClass, int n) {
        for (int i = 0; i < n; ++i)
            AddShip(shipClass, attu);
    };
    station(battleship, 6);
    station(cruiser, 12);
    station(carrier, 12);
    station(destroyer, 39);
    CShip* british = AddShip(AddClass(kCruiserType, kClassNationBritain), Country(2));
    m_doc.MoveBritishShipsWest();
    EXPECT_EQ(british->m_pLocation, Country(2));
    CShip* last = AddShip(destroyer, attu);
    m_doc.MoveBritishShipsWest();
    EXPECT_EQ(british->m_pLocation, Country(11));
    EXPECT_EQ(british->m_nFuel, 0);
    // One more than the exact strength stops them again.
    british->m_pLocation = Country(2);
    british->m_nFuel = kMaxFuel;
    AddShip(destroyer, attu);
    m_doc.MoveBritishShipsWest();
    EXPECT_EQ(british->m_pLocation, Country(2));
    EXPECT_EQ(last->m_pLocation, attu);
}

TEST(TamrelDocTurnStartBareTest, ScenarioWithoutTheNamedCountriesAndBasesStaysPlayable) {
    CTamrelDoc doc;
    auto country = std::make_unique<CCountry>();
    doc.m_CountryArray.Add(country.release());
    auto shipClass = std::make_unique<CClass>();
    shipClass->m_nType = kBattleshipType;
    shipClass->m_nMaxFuel = kMaxFuel;
    auto ship = std::make_unique<CShip>();
    ship->m_pClass = shipClass.get();
    ship->m_pLocation = doc.m_CountryArray.GetAtOrNull(0);
    ship->m_nFuel = kMaxFuel;
    ship->m_nState = kShipStateNotMoved;
    CShip* kept = ship.get();
    doc.m_ClassArray.Add(shipClass.release());
    doc.m_ShipArray.Add(ship.release());
    doc.m_SinarioHeader.m_nSinarioType = 2;
    doc.m_SinarioHeader.m_nTurn = DateToTurn(1942, 7, 3);
    doc.m_SinarioHeader.m_nAttuFallTurn = 0;
    doc.RunScenarioEvents();
    doc.TransferAlliedShips(1, 1, 1, 1);
    EXPECT_EQ(kept->m_pLocation, doc.m_CountryArray.GetAtOrNull(0));
    EXPECT_EQ(kept->m_nState, kShipStateNotMoved);
}

// --- material totals

TEST_F(TamrelDocTurnStartTest, MaterialTotalsCountFriendlyStocksAndJapaneseCargo) {
    auto stock = [](CBase* base, int material, int notMoved, int moved) {
        base->m_nStock[material][CBase::kNotMoved] = notMoved;
        base->m_nStock[material][CBase::kMoved] = moved;
    };
    stock(AddBase("呉", kSideJapan), 0, 100, 20);
    stock(AddBase("ﾀｲ", kSideDemilitarised), 6, 7, 1);
    stock(AddBase("ﾊﾜｲ", kSideAllied), 0, 5000, 5000);

    CClass* transport = AddClass(kMerchantType, kClassNationJapan);
    auto cargoShip = [&](int allegiance) {
        CShip* ship = AddShip(transport, Country(0));
        ship->m_nAllegiance = allegiance;
        ship->m_pCargo = std::make_unique<CCarryList>();
        return ship->m_pCargo.get();
    };
    CCarryList* japanese = cargoShip(kSideJapan);
    japanese->AddAmount(japanese->FindOrAddMaterial(5), CCarryList::kNotMoved, 300);
    japanese->AddAmount(japanese->FindOrAddMaterial(5), CCarryList::kMoved, 30);
    japanese->AddAmount(japanese->FindOrAddMaterial(0), CCarryList::kMoved, 3);
    CCorps troops;
    japanese->AddAmount(japanese->FindOrAddCorps(&troops), CCarryList::kNotMoved, 9000);
    CCarryList* allied = cargoShip(kSideAllied);
    allied->AddAmount(allied->FindOrAddMaterial(5), CCarryList::kNotMoved, 4000);
    AddShip(transport, Country(0))->m_nAllegiance = kSideJapan; // no cargo list

    int totals[kMaterialCount] = {-1, -1, -1, -1, -1, -1, -1};
    m_doc.CollectMaterialTotals(totals);
    const int expected[kMaterialCount] = {123, 0, 0, 0, 0, 330, 8};
    for (int k = 0; k < kMaterialCount; ++k)
        EXPECT_EQ(totals[k], expected[k]) << k;
}

// Every stock half may hold kMaxStock: 185 such bases hold more than an int, and the total says
// the most an int can.
TEST_F(TamrelDocTurnStartTest, MaterialTotalsBeyondAnIntShowTheLargestInt) {
    for (int i = 0; i < CBase::kMainBaseCount; ++i) {
        CString name;
        name.Format("基地%d", i);
        CBase* base = AddBase(name, kSideJapan);
        base->m_nStock[3][CBase::kNotMoved] = CBase::kMaxStock;
        base->m_nStock[3][CBase::kMoved] = CBase::kMaxStock;
        base->m_nStock[4][CBase::kNotMoved] = 10000;
    }
    int totals[kMaterialCount] = {};
    m_doc.CollectMaterialTotals(totals);
    EXPECT_EQ(totals[3], INT_MAX);
    EXPECT_EQ(totals[4], 1850000);
    EXPECT_EQ(totals[0], 0);
}

// --- the event screen's Allied steps and their traces

// The four regions mobilise in order inside the step's trace: the US mainland, China and the
// Soviet Union, then the channel is refreshed, then Britain.
TEST_F(TamrelDocTurnStartTest, ArmyMobilizationRunsTheRegionsInOrderInsideItsTrace) {
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    for (int country : {kCountryBritain, kCountryChina, kCountrySoviet}) header.m_anCountryState[country] = kStateAllied;
    header.m_nTurn = DateToTurn(1943, 4, 1);
    {
        TraceCapture traces;
        CAlliedArmy(m_doc).RunAlliedArmyMobilization();
        EXPECT_TRUE(traces.Records().empty());
    }
    TraceCapture traces;
    const ScopedCheckFlag flag(CFUSALANDPRODUCT);
    CAlliedArmy(m_doc).RunAlliedArmyMobilization();
    std::vector<std::string> steps;
    for (const std::string& line : Described(traces))
        if (line.find("☆") != std::string::npos || line.find("refresh") != std::string::npos ||
            line.find("[") != std::string::npos)
            steps.push_back(line);
    EXPECT_EQ(steps, (std::vector<std::string>{"12 [連合軍陸軍生産]", "12 ☆米本土動員処理 1943年 4月第 1ターン",
                                               "12 ☆中国軍動員処理", "12 ☆ソ連軍動員処理", "12 refresh",
                                               "12 ☆英軍動員処理"}));
}

// The step runs the real mobilisations: on the first period of April 1943 every region at war adds
// its units.
TEST_F(TamrelDocTurnStartTest, ArmyMobilizationFillsTheFourHomeStocks) {
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    for (int country : {kCountryBritain, kCountryChina, kCountrySoviet}) header.m_anCountryState[country] = kStateAllied;
    header.m_nTurn = DateToTurn(1943, 4, 1);
    for (int kind = 0; kind <= 6; ++kind) {
        auto type = std::make_unique<CCorps>();
        type->m_nKind = kind;
        m_doc.m_CorpsArray.Add(type.release());
    }
    const CCorpsArray& types = m_doc.m_CorpsArray;
    auto stock = [&](int country, int kind) {
        const CCountryCorps& corps = Country(country)->m_Corps;
        return corps.GetCount(corps.FindType(types.GetAtOrNull(kind)));
    };
    CAlliedArmy(m_doc).RunAlliedArmyMobilization();
    // 1943: US 20 garrison units; China 30 attack units and 50 security units; the Soviet Union 30
    // attack units; Britain 30 attack units and 30 garrison units.
    EXPECT_EQ(stock(0, 1), 20);
    EXPECT_EQ(stock(5, 0), 30);
    EXPECT_EQ(stock(5, 6), 50);
    EXPECT_EQ(stock(4, 0), 30);
    EXPECT_EQ(stock(2, 0), 30);
    EXPECT_EQ(stock(2, 1), 30);
}

TEST_F(TamrelDocTurnStartTest, ShipStepsTraceUnderTheShipProductionFlag) {
    TraceCapture traces;
    m_doc.RunAlliedRepairs();
    m_doc.RunScenarioEvents();
    EXPECT_TRUE(traces.Records().empty());
    const ScopedCheckFlag flag(CFUSASHIPPRODUCT);
    m_doc.RunAlliedRepairs();
    m_doc.RunScenarioEvents();
    EXPECT_EQ(Described(traces), (std::vector<std::string>{"26 ☆艦船修理", "26 ☆英本土ー＞米本土東部回航処理",
                                                           "26 ☆英本土ー＞米本土東部回航処理"}));
}

TEST_F(TamrelDocTurnStartTest, RepairsPatchUpFuelledAlliedShipsAtHome) {
    CClass* battleship = AddClass(kBattleshipType, kClassNationUsa, 10);
    CShip* ship = AddShip(battleship, Country(0));
    ship->m_nLowerSteps = ship->GetFullLowerSteps();
    ship->m_nUpperSteps = 2;
    m_doc.RunAlliedRepairs();
    EXPECT_GT(ship->m_nUpperSteps, 2);
    EXPECT_EQ(ship->m_nFuel, 0);
}

} // namespace
