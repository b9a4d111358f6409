#include "naval/TheatreForces.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "model/TF.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kTypeCarrier = 1;
constexpr int kTypeCruiser = 8;

// A small world of the theatres: the twelve countries (data ids 0-11), the convoys' classes, the
// escorts of December 1941 (turn 0) and an escort carrier; Hunt names in the pool.
class TheatreWorld {
public:
    TheatreWorld() {
        SeedRandom(7);
        ResetShipNamePool();
        for (int i = 0; i < kHuntNames; ++i) {
            CShipName* name = GetShipNamePool().GetAtOrNull(GetShipNamePool().AppendEmpty());
            name->m_nNameType = kShipNameTypeHunt;
        }
        for (int id = 0; id < CCountryArray::kCountryCount; ++id) {
            auto country = std::make_unique<CCountry>();
            country->m_nDataId = id;
            country->SetOwner(kSideAllied);
            countries[id] = country.get();
            doc.m_CountryArray.Add(country.release());
        }
        doc.m_SinarioHeader.m_nTurn = 0;
        doc.m_SinarioHeader.m_nFirstTurn = 0;
        doc.m_SinarioHeader.m_bJapanBritainTreaty = 0;
        doc.m_SinarioHeader.m_bPanamaBombed = 0;
        transport = MakeClass("輸送船A", kShipTypeTransport, kClassNationAllied);
        transport->m_nTransportLevel = 1;
        tanker = MakeClass("タンカーA", kShipTypeTanker, kClassNationAllied);
        tanker->m_nTransportLevel = 1;
        hunt = MakeClass("ﾊﾝﾄ1型", kShipTypeEscortDestroyer, kClassNationBritain);
        hunt->m_bHunt = 1;
        clemson = MakeClass("ｸﾚﾑｿﾝ型", kShipTypeDestroyer, kClassNationUsa);
        escortCarrier = MakeClass("護衛空母A", kShipTypeEscortCarrier, kClassNationUsa);
        escortCarrier->m_nMaxAircraft = 20;
        escortCarrier->m_nMaxAircraftTypes = 3;
        cruiser = MakeClass("巡洋艦A", kTypeCruiser, kClassNationUsa);
        fighter = MakeAir(kAirNationUsa);
        fighter->m_nDevelopmentCategory = 12;
        attacker = MakeAir(kAirNationUsa);
        attacker->m_nCarrierAttackerGrade = 3;
    }
    ~TheatreWorld() { GetShipNamePool().DeleteOwnedElements(); }

    CClass* MakeClass(const char* name, int type, int nation) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        shipClass->m_nType = type;
        shipClass->m_nNationality = nation;
        shipClass->m_nMaxFuel = 1000;
        shipClass->m_nFuelConsumption = 100;
        shipClass->m_nUpperSteps = 4;
        CClass* made = shipClass.get();
        doc.m_ClassArray.Add(shipClass.release());
        return made;
    }
    CAir* MakeAir(int nation) {
        auto type = std::make_unique<CAir>();
        type->m_nNationality = nation;
        type->m_nDevelopment = kAirStateNewModel;
        type->m_nDevelopmentCategory = -1;
        CAir* made = type.get();
        doc.m_AirArray.Add(type.release());
        return made;
    }
    CTF* AddFleet(const char* name, int theatre) {
        auto fleet = std::make_unique<CTF>();
        fleet->m_strName = name;
        fleet->SetOwner(kSideAllied);
        fleet->m_nNumber = 10000;
        fleet->SetPortBase(countries[theatre]);
        CTF* made = fleet.get();
        doc.AddFleet(fleet.release());
        return made;
    }
    CShip* AddShip(CClass* shipClass, CBasePoint* at) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_nState = kShipStateNotMoved;
        ship->m_pLocation = at;
        CShip* made = ship.get();
        doc.m_ShipArray.Add(ship.release());
        return made;
    }
    void AddShips(CClass* shipClass, CBasePoint* at, int n) {
        for (int i = 0; i < n; ++i)
            AddShip(shipClass, at);
    }
    void NotFirstTurn() { doc.m_SinarioHeader.m_nTurn = 5; }

    std::vector<CTF*> Fleets(int theatre) const {
        CBasePointArray fleets;
        doc.GetFleetsAtBase(countries[theatre], &fleets);
        std::vector<CTF*> out;
        for (int i = 0; i < fleets.GetSize(); ++i)
            out.push_back(static_cast<CTF*>(fleets.GetAtOrNull(i)));
        return out;
    }
    CTF* Fleet(int theatre, size_t index) const {
        const std::vector<CTF*> fleets = Fleets(theatre);
        return index < fleets.size() ? fleets[index] : nullptr;
    }
    std::unique_ptr<CShipArray> ShipsAt(const CBasePoint* point) const {
        return std::unique_ptr<CShipArray>(doc.m_ShipArray.CollectShipsAt(point, nullptr));
    }
    int CountOfClass(const CBasePoint* point, const CClass* shipClass) const {
        const std::unique_ptr<CShipArray> ships = ShipsAt(point);
        int n = 0;
        for (int i = 0; i < ships->GetSize(); ++i)
            n += ships->GetAtOrNull(i)->m_pClass == shipClass ? 1 : 0;
        return n;
    }

    static constexpr int kHuntNames = 40;
    CTamrelDoc doc;
    CCountry* countries[CCountryArray::kCountryCount] = {};
    CClass* transport = nullptr;
    CClass* tanker = nullptr;
    CClass* hunt = nullptr;
    CClass* clemson = nullptr;
    CClass* escortCarrier = nullptr;
    CClass* cruiser = nullptr;
    CAir* fighter = nullptr;
    CAir* attacker = nullptr;
};

void SetUpAll(CTamrelDoc& doc) {
    CTheatreForces forces(doc);
    forces.SetUpAtlanticPatrols();
    forces.SetUpPacificPatrol();
    forces.SetUpUsConvoys();
    forces.SetUpIndianOceanConvoy();
}

// --- the first turn

TEST(TheatreForcesTest, FirstTurnMakesFullConvoysAndPatrols) {
    TheatreWorld world;
    SetUpAll(world.doc);

    struct Expected {
        int theatre;
        int index;
        const char* name;
        int transports;
        int tankers;
        CClass* escortClass;
        int escorts;
    };
    const Expected cases[] = {
        {6, 0, "インド洋英船団", 16, 4, world.hunt, 4},   {8, 0, "米第１船団", 16, 4, world.clemson, 5},
        {8, 1, "米第２船団", 16, 4, world.clemson, 5},    {7, 0, "英大西洋哨戒隊", 0, 0, world.hunt, 4},
        {7, 1, "米大西洋哨戒隊", 0, 0, world.clemson, 4}, {9, 0, "米太平洋哨戒隊", 0, 0, world.clemson, 5},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        CTF* fleet = world.Fleet(c.theatre, c.index);
        ASSERT_NE(fleet, nullptr);
        EXPECT_EQ(fleet->GetName(), c.name);
        EXPECT_EQ(fleet->GetOwner(), kSideAllied);
        EXPECT_EQ(fleet->m_nNumber, 10000);
        EXPECT_EQ(world.CountOfClass(fleet, world.transport), c.transports);
        EXPECT_EQ(world.CountOfClass(fleet, world.tanker), c.tankers);
        EXPECT_EQ(world.CountOfClass(fleet, c.escortClass), c.escorts);
        EXPECT_EQ(world.ShipsAt(fleet)->GetSize(), c.transports + c.tankers + c.escorts);
    }
    EXPECT_EQ(world.Fleets(6).size(), 1u);
    EXPECT_EQ(world.Fleets(7).size(), 2u);
    EXPECT_EQ(world.Fleets(8).size(), 2u);
    EXPECT_EQ(world.Fleets(9).size(), 1u);
    EXPECT_EQ(world.countries[6]->m_nEscorts, 4);
    EXPECT_EQ(world.countries[7]->m_nEscorts, 4);
    EXPECT_EQ(world.countries[8]->m_nEscorts, 5);
}

TEST(TheatreForcesTest, NewShipsAreAfloatAlliedAndMerchantsNumbered) {
    TheatreWorld world;
    CTheatreForces(world.doc).SetUpIndianOceanConvoy();
    const std::unique_ptr<CShipArray> listed = world.ShipsAt(world.Fleet(6, 0));
    const CShipArray& ships = *listed;
    ASSERT_EQ(ships.GetSize(), 24);
    // The 20 merchant ships take the numbers 1-20 in the order they are made; the escorts take
    // pool names of their class.
    int nextNumber = 11001;
    for (int i = 0; i < ships.GetSize(); ++i) {
        const CShip* ship = ships.GetAtOrNull(i);
        EXPECT_EQ(ship->m_nAllegiance, kSideAllied);
        EXPECT_EQ(ship->m_nState, kShipStateNotMoved);
        EXPECT_EQ(ship->m_nFuel, 1000);
        if (ship->m_pClass == world.hunt) {
            const CShipName* name = GetShipNamePool().GetAtOrNull(ship->m_nNameId);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->m_nNameType, kShipNameTypeHunt);
            EXPECT_EQ(name->m_bInUse, 1);
        } else {
            EXPECT_EQ(ship->m_nNameId, nextNumber++);
        }
    }
    EXPECT_EQ(nextNumber, 11021);
}

TEST(TheatreForcesTest, SecondRunInTheFirstTurnDissolvesTheSecondPairOfConvoysAtHome) {
    TheatreWorld world;
    CTheatreForces forces(world.doc);
    forces.SetUpUsConvoys();
    forces.SetUpUsConvoys();
    // The first turn makes both convoys again; the copies go, their 2 × 20 merchant ships (they got
    // no escorts) to the US west mainland.
    ASSERT_EQ(world.Fleets(8).size(), 2u);
    EXPECT_EQ(world.ShipsAt(world.Fleet(8, 0))->GetSize(), 25);
    EXPECT_EQ(world.ShipsAt(world.Fleet(8, 1))->GetSize(), 25);
    EXPECT_EQ(world.ShipsAt(world.countries[0])->GetSize(), 40);
}

// --- escorts

struct EscortCase {
    int theatre;
    int sunk;
    int escorts;
};
void PrintTo(const EscortCase& c, std::ostream* os) { *os << "theatre " << c.theatre << ", " << c.sunk << " sunk"; }

class TheatreEscortTest : public testing::TestWithParam<EscortCase> {};

TEST_P(TheatreEscortTest, ConvoyIsToppedUpByTheMerchantShipsSunk) {
    const EscortCase c = GetParam();
    TheatreWorld world;
    world.NotFirstTurn();
    world.countries[c.theatre]->m_nSunkMerchants = c.sunk;
    CTheatreForces forces(world.doc);
    if (c.theatre == 6) {
        forces.SetUpIndianOceanConvoy();
    } else {
        forces.SetUpUsConvoys();
    }
    CTF* convoy = world.Fleet(c.theatre, 0);
    ASSERT_NE(convoy, nullptr);
    EXPECT_EQ(world.ShipsAt(convoy)->CountSmallShips(), c.escorts);
}

INSTANTIATE_TEST_SUITE_P(Losses, TheatreEscortTest,
                         testing::Values(EscortCase{6, 0, 4}, EscortCase{6, 12, 7}, EscortCase{6, 15, 7},
                                         EscortCase{6, 63, 19}, EscortCase{6, 64, 20}, EscortCase{6, 200, 20},
                                         EscortCase{8, 0, 5}, EscortCase{8, 3, 6}, EscortCase{8, 44, 19},
                                         EscortCase{8, 45, 20}, EscortCase{8, 90, 20}));

TEST(TheatreForcesTest, EscortsAlreadyAboveTheTargetStay) {
    TheatreWorld world;
    world.NotFirstTurn();
    CTF* convoy = world.AddFleet("インド洋英船団", 6);
    world.AddShips(world.hunt, convoy, 9);
    CTheatreForces(world.doc).SetUpIndianOceanConvoy();
    EXPECT_EQ(world.ShipsAt(convoy)->CountSmallShips(), 9);
}

TEST(TheatreForcesTest, PacificPatrolHasFourTimesTheEscortsOnceTheCanalWasBombed) {
    for (const auto& [bombed, escorts] : {std::pair{0, 5}, std::pair{1, 20}}) {
        TheatreWorld world;
        world.NotFirstTurn();
        world.doc.m_SinarioHeader.m_bPanamaBombed = bombed;
        CTheatreForces(world.doc).SetUpPacificPatrol();
        ASSERT_EQ(world.Fleets(9).size(), 1u);
        EXPECT_EQ(world.CountOfClass(world.Fleet(9, 0), world.clemson), escorts) << "bombed " << bombed;
    }
}

// --- merchant ships

TEST(TheatreForcesTest, LostMerchantShipsComeBackOneAPhaseTankersFirst) {
    TheatreWorld world;
    world.NotFirstTurn();
    CTF* convoy = world.AddFleet("インド洋英船団", 6);
    world.AddShips(world.transport, convoy, 14);
    world.AddShips(world.tanker, convoy, 1);
    world.AddShips(world.hunt, convoy, 4);
    const int expected[][2] = {{2, 14}, {3, 14}, {4, 14}, {4, 15}, {4, 16}, {4, 16}};
    for (int phase = 0; phase < 6; ++phase) {
        CTheatreForces(world.doc).SetUpIndianOceanConvoy();
        EXPECT_EQ(world.CountOfClass(convoy, world.tanker), expected[phase][0]) << "phase " << phase + 1;
        EXPECT_EQ(world.CountOfClass(convoy, world.transport), expected[phase][1]) << "phase " << phase + 1;
    }
}

TEST(TheatreForcesTest, RefitRestoresDamageAndFuel) {
    TheatreWorld world;
    world.NotFirstTurn();
    CTF* convoy = world.AddFleet("米第１船団", 8);
    CShip* ship = world.AddShip(world.transport, convoy);
    ship->m_nUpperSteps = 1;
    ship->m_nFuel = 120;
    CTheatreForces(world.doc).SetUpUsConvoys();
    EXPECT_EQ(ship->m_nUpperSteps, 4);
    EXPECT_EQ(ship->m_nFuel, 1000);
}

// --- duplicates

TEST(TheatreForcesTest, LaterDuplicateConvoyGoesAndItsShipsReturnToTheUsWestMainland) {
    TheatreWorld world;
    world.NotFirstTurn();
    CTF* earlier = world.AddFleet("米第１船団", 8);
    CTF* other = world.AddFleet("米第２船団", 8);
    CTF* later = world.AddFleet("米第１船団", 8);
    world.AddShips(world.transport, earlier, 16);
    world.AddShips(world.transport, later, 3);
    world.AddShips(world.clemson, later, 2);
    world.AddShip(world.escortCarrier, later);

    CTheatreForces(world.doc).SetUpUsConvoys();

    const std::vector<CTF*> fleets = world.Fleets(8);
    ASSERT_EQ(fleets.size(), 2u);
    EXPECT_EQ(fleets[0], earlier);
    EXPECT_EQ(fleets[1], other);
    EXPECT_EQ(world.CountOfClass(world.countries[0], world.transport), 3);
    EXPECT_EQ(world.CountOfClass(world.countries[0], world.clemson), 2);
    EXPECT_EQ(world.CountOfClass(world.countries[0], world.escortCarrier), 1);
    EXPECT_EQ(world.CountOfClass(earlier, world.transport), 16);
}

TEST(TheatreForcesTest, OneDuplicateOfANameGoesAPhase) {
    TheatreWorld world;
    world.NotFirstTurn();
    CTF* first = world.AddFleet("米第１船団", 8);
    CTF* second = world.AddFleet("米第１船団", 8);
    world.AddFleet("米第１船団", 8);
    world.AddFleet("米第２船団", 8);
    CTheatreForces(world.doc).SetUpUsConvoys();
    ASSERT_EQ(world.Fleets(8).size(), 3u);
    EXPECT_EQ(world.Fleet(8, 0), first);
    EXPECT_EQ(world.Fleet(8, 1), second);
    EXPECT_EQ(world.Fleet(8, 2)->GetName(), "米第２船団");
    CTheatreForces(world.doc).SetUpUsConvoys();
    ASSERT_EQ(world.Fleets(8).size(), 2u);
    EXPECT_EQ(world.Fleet(8, 0), first);
    EXPECT_EQ(world.Fleet(8, 1)->GetName(), "米第２船団");
}

TEST(TheatreForcesTest, DissolvedAtlanticPatrolDeletesItsEscortsAndSendsEveryOtherShipHome) {
    struct Case {
        const char* name;
        int home;
    };
    for (const Case c : {Case{"米大西洋哨戒隊", 11}, Case{"英大西洋哨戒隊", 10}}) {
        SCOPED_TRACE(c.name);
        TheatreWorld world;
        world.NotFirstTurn();
        // The patrols that stay have their carriers and take none of those sent home.
        world.AddShip(world.escortCarrier, world.AddFleet("英大西洋哨戒隊", 7));
        world.AddShip(world.escortCarrier, world.AddFleet("米大西洋哨戒隊", 7));
        CTF* duplicate = world.AddFleet(c.name, 7);
        world.AddShips(world.clemson, duplicate, 3);
        CShip* carrier = world.AddShip(world.escortCarrier, duplicate);
        CShip* cruiser = world.AddShip(world.cruiser, duplicate);
        const int shipsBefore = world.doc.m_ShipArray.GetSize();

        CTheatreForces(world.doc).SetUpAtlanticPatrols();

        EXPECT_EQ(world.Fleets(7).size(), 2u);
        EXPECT_EQ(world.Fleet(7, 2), nullptr);
        EXPECT_EQ(carrier->m_pLocation, world.countries[c.home]);
        // Not an escort nor a carrier: it goes with the carriers rather than keep the lost fleet.
        EXPECT_EQ(cruiser->m_pLocation, world.countries[c.home]);
        EXPECT_EQ(world.CountOfClass(world.countries[c.home], world.clemson), 0);
        // The three escorts left the game; the two patrols got theirs (escort count 0 here).
        EXPECT_EQ(world.doc.m_ShipArray.GetSize(), shipsBefore - 3);
        EXPECT_EQ(world.ShipsAt(nullptr)->GetSize(), 0);
    }
}

// --- the Japan-Britain pact

TEST(TheatreForcesTest, UnderThePactTheIndianOceanIsLeftAlone) {
    TheatreWorld world;
    world.doc.m_SinarioHeader.m_bJapanBritainTreaty = 1;
    CTheatreForces(world.doc).SetUpIndianOceanConvoy();
    EXPECT_EQ(world.Fleets(6).size(), 0u);
    EXPECT_EQ(world.doc.m_ShipArray.GetSize(), 0);
    EXPECT_EQ(world.countries[6]->m_nEscorts, 0);

    CTF* convoy = world.AddFleet("インド洋英船団", 6);
    CShip* damaged = world.AddShip(world.transport, convoy);
    damaged->m_nFuel = 10;
    CTheatreForces(world.doc).SetUpIndianOceanConvoy();
    EXPECT_EQ(world.ShipsAt(convoy)->GetSize(), 1);
    EXPECT_EQ(damaged->m_nFuel, 10);
}

TEST(TheatreForcesTest, UnderThePactTheBritishAtlanticPatrolLosesEveryShipEachPhase) {
    TheatreWorld world;
    world.doc.m_SinarioHeader.m_bJapanBritainTreaty = 1;
    CTheatreForces(world.doc).SetUpAtlanticPatrols();
    // The first turn makes only the US patrol.
    ASSERT_EQ(world.Fleets(7).size(), 1u);
    EXPECT_EQ(world.Fleet(7, 0)->GetName(), "米大西洋哨戒隊");

    world.NotFirstTurn();
    CTF* british = world.AddFleet("英大西洋哨戒隊", 7);
    CTF* britishCopy = world.AddFleet("英大西洋哨戒隊", 7);
    for (int phase = 0; phase < 2; ++phase) {
        world.AddShips(world.hunt, british, 4);
        world.AddShip(world.escortCarrier, british);
        world.AddShips(world.hunt, britishCopy, 2);
        CTheatreForces(world.doc).SetUpAtlanticPatrols();
        EXPECT_EQ(world.ShipsAt(british)->GetSize(), 0) << "phase " << phase + 1;
        EXPECT_EQ(world.ShipsAt(britishCopy)->GetSize(), 0) << "phase " << phase + 1;
        // The fleets stay, empty: no duplicate is dissolved while the pact holds.
        EXPECT_EQ(world.Fleets(7).size(), 3u);
    }
}

// --- carriers

TEST(TheatreForcesTest, UsPatrolTakesAFreshUsEscortCarrierFromHomeWithItsAirGroup) {
    TheatreWorld world;
    world.NotFirstTurn();
    CClass* britishCarrier = world.MakeClass("護衛空母B", kShipTypeEscortCarrier, kClassNationBritain);
    britishCarrier->m_nMaxAircraft = 20;
    world.AddShip(britishCarrier, world.countries[0]);
    CShip* dry = world.AddShip(world.escortCarrier, world.countries[0]);
    dry->m_nFuel = 500;
    CShip* ready = world.AddShip(world.escortCarrier, world.countries[0]);

    CTheatreForces(world.doc).SetUpPacificPatrol();

    CTF* patrol = world.Fleet(9, 0);
    EXPECT_EQ(ready->m_pLocation, patrol);
    EXPECT_EQ(dry->m_pLocation, world.countries[0]);
    // A carrier fleet's escort carrier: 6 tenths attack planes, the rest fighters.
    ASSERT_NE(ready->m_pAirList, nullptr);
    const CAirList& aircraft = *ready->m_pAirList;
    EXPECT_EQ(aircraft.GetCount(aircraft.FindSlot(world.fighter), CAirList::kNotMoved), 8);
    EXPECT_EQ(aircraft.GetCount(aircraft.FindSlot(world.attacker), CAirList::kNotMoved), 12);

    // With a carrier aboard no second one is taken.
    CShip* another = world.AddShip(world.escortCarrier, world.countries[0]);
    CTheatreForces(world.doc).SetUpPacificPatrol();
    EXPECT_EQ(another->m_pLocation, world.countries[0]);
}

TEST(TheatreForcesTest, HeavyLossesGiveEachUsConvoyTheFirstFreshEscortCarrierAtHome) {
    for (const auto& [sunk, joins] : {std::pair{29, false}, std::pair{30, true}}) {
        TheatreWorld world;
        world.NotFirstTurn();
        world.countries[8]->m_nSunkMerchants = sunk;
        world.AddShip(world.cruiser, world.countries[0]);
        CShip* first = world.AddShip(world.escortCarrier, world.countries[0]);
        CShip* dry = world.AddShip(world.escortCarrier, world.countries[0]);
        dry->m_nFuel = 3;
        CShip* third = world.AddShip(world.escortCarrier, world.countries[0]);
        CShip* fourth = world.AddShip(world.escortCarrier, world.countries[0]);
        CTheatreForces(world.doc).SetUpUsConvoys();
        CBasePoint* home = world.countries[0];
        EXPECT_EQ(first->m_pLocation, joins ? world.Fleet(8, 0) : home) << "sunk " << sunk;
        EXPECT_EQ(dry->m_pLocation, home) << "sunk " << sunk;
        EXPECT_EQ(third->m_pLocation, joins ? world.Fleet(8, 1) : home) << "sunk " << sunk;
        EXPECT_EQ(fourth->m_pLocation, home) << "sunk " << sunk;
    }
}

TEST(TheatreForcesTest, HeavyLossesGiveTheIndianOceanConvoyAShipOfTheStrategicReserve) {
    TheatreWorld world;
    world.NotFirstTurn();
    world.countries[6]->m_nSunkMerchants = 40;
    CShip* reserve = world.AddShip(world.escortCarrier, world.countries[10]);
    CTheatreForces(world.doc).SetUpIndianOceanConvoy();
    EXPECT_EQ(reserve->m_pLocation, world.Fleet(6, 0));
}

// --- the effect texts

struct EffectCase {
    int usMerchants;     // -1: no fleet in the theatre
    int indianMerchants; // -1: no fleet in the theatre
    int pact;
    const char* indianText;
    const char* usText;
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << "US " << c.usMerchants << ", Indian Ocean " << c.indianMerchants << ", pact " << c.pact;
}

class TheatreEffectTest : public testing::TestWithParam<EffectCase> {};

TEST_P(TheatreEffectTest, TextsShowWhatTheSunkMerchantShipsCost) {
    const EffectCase c = GetParam();
    TheatreWorld world;
    world.doc.m_SinarioHeader.m_bJapanBritainTreaty = c.pact;
    if (c.usMerchants >= 0) {
        CTF* convoy = world.AddFleet("米第１船団", 8);
        world.AddShips(world.transport, convoy, c.usMerchants);
        world.AddShips(world.clemson, convoy, 5);
        world.AddFleet("米第２船団", 8);
    }
    if (c.indianMerchants >= 0) {
        CTF* convoy = world.AddFleet("インド洋英船団", 6);
        world.AddShips(world.tanker, convoy, c.indianMerchants);
        world.AddShips(world.hunt, convoy, 4);
    }
    CString indianText = "x";
    CString usText = "x";
    CTheatreForces(world.doc).UpdateEffectTexts(indianText, usText);
    EXPECT_EQ(indianText, c.indianText);
    EXPECT_EQ(usText, c.usText);
}

INSTANTIATE_TEST_SUITE_P(Cases, TheatreEffectTest,
                         testing::Values(EffectCase{-1, -1, 0, "0%", "0%"}, EffectCase{40, 20, 0, "0%", "0%"},
                                         EffectCase{30, 10, 0, "30%", "10%"}, EffectCase{0, 0, 0, "60%", "40%"},
                                         EffectCase{33, 19, 1, "---", "7%"}, EffectCase{-1, 5, 1, "---", "0%"}));

} // namespace
