// What a country does with ships: loading transports and convoys from its home stock, taking
// cargo back, receiving forces home, and the weather of its theatre.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/BaseOwnerServices.h"
#include "model/BasePointArray.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/Country.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/Weather.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kAmmunition = 6;
constexpr int kFuel = 5;

// The document's side of a force coming home: removals are recorded, ships really deleted.
class HomePort : public IBaseOwnerServices {
public:
    // Marks the array as owner of the ships that AddShip creates with new.
    HomePort() { ships.m_bOwnsElements = 1; }
    CShipArray& GetShips() override { return ships; }
    int GetBaseMorale(int) const override { return 0; }
    void CancelRailwaysAt(CBase&) override {}
    void RemovePatrolOf(CBase&) override {}
    void RemoveTransportOf(CBase&) override {}
    void RecordLostShip(CShip&, int) override {}
    void RemoveShip(CShip* ship) override {
        // The name is copied first because the next call deletes the ship.
        removedShips.push_back(ship->m_strOwnName.GetString());
        ships.RemoveAndDelete(ship);
    }
    void CollectForcesBySide(int, CBasePointArray&) override {}
    // Only notes the pointer. The force in the test is a local variable, so deleting it here would
    // be an error.
    void RemoveForce(CBasePoint* force) override { removedForces.push_back(force); }
    void RemoveSovietShips(int) override {}
    void RemoveEmptyForces() override {}

    CShipArray ships;
    std::vector<std::string> removedShips;
    std::vector<CBasePoint*> removedForces;
};

class CountryShipsTest : public ::testing::Test {
protected:
    CountryShipsTest() {
        // MakeType and MakeClass create objects with new and hand out plain pointers, so these
        // arrays have to own them.
        m_types.m_bOwnsElements = 1;
        m_classes.m_bOwnsElements = 1;
        // The weights and capacities give the numbers in the tests: a transport of 100 tons has
        // room for three tanks of 30 or ten infantry units of 10.
        tank = MakeType(kCorpsKindArmour, 30);
        infantry = MakeType(kCorpsKindAttack, 10);
        transport = MakeClass(kShipTypeTransport, 100, kClassNationUsa);
        tanker = MakeClass(kShipTypeTanker, 500, kClassNationUsa);
        destroyer = MakeClass(16, 0, kClassNationUsa);
    }
    CCorps* MakeType(int kind, int weight) {
        auto* type = new CCorps;
        type->m_nKind = kind;
        type->m_nWeight = weight;
        m_types.Add(type);
        return type;
    }
    CClass* MakeClass(int shipType, int cargo, int nation) {
        auto* c = new CClass;
        c->m_nType = shipType;
        c->m_nMaxCargo = cargo;
        // A class without capacity gets no cargo kinds, and AddShip then creates no cargo list.
        // The destroyers therefore have a null m_pCargo, which the loading and unloading code must
        // cope with.
        c->m_nMaxCargoKinds = cargo > 0 ? 2 : 0;
        c->m_nNationality = nation;
        m_classes.Add(c);
        return c;
    }
    CShip* AddShip(CShipArray& ships, CClass* type, const char* name = "輸送船") {
        auto* ship = new CShip;
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_pClass = type;
        if (type->m_nMaxCargoKinds > 0) ship->CreateCargoList(type->m_nMaxCargoKinds);
        ships.Add(ship);
        return ship;
    }
    int Stock(const CCorps* type) const { return country.m_Corps.GetCount(country.m_Corps.FindType(type)); }
    // Needs a ship with a cargo list, so it must not be called for a destroyer. It reads the
    // kNotMoved amount, the same one the tests fill.
    static int Aboard(const CShip& ship, const CCorps* type) {
        return ship.m_pCargo->GetAmount(ship.m_pCargo->FindCorps(type), CCarryList::kNotMoved);
    }
    static int MaterialAboard(const CShip& ship, int material) {
        return ship.m_pCargo->GetAmount(ship.m_pCargo->FindMaterial(material), CCarryList::kNotMoved);
    }

    // Members are destroyed in reverse order, so the ships go before the country, the classes and
    // the types that they point to. Keep the owners of types and classes first.
    CCorpsArray m_types;
    CClassArray m_classes;
    CCountry country;
    CShipArray ships; // owns the ships of the loading tests
    CCorps* tank;
    CCorps* infantry;
    CClass* transport;
    CClass* tanker;
    CClass* destroyer;
};

TEST_F(CountryShipsTest, TransportsLoadWhileTheLimitLastsAndAtMostFourteen) {
    ships.m_bOwnsElements = 1;
    // Each ship takes 3 tanks, 90 of its 100 tons. A limit of 4 still lets the second ship load in
    // full, 6 tanks in all, and stops the third. With 7 tanks the third ship would get one, 30
    // tons, so that tank returns to stock. Fourteen ships take 42 of 100 and leave 58.
    struct Case {
        int tanksInStock, limit, ships, loaded, tanksLeft;
    } cases[] = {
        {30, 100, 5, 5, 15},  // three tanks a ship
        {30, 4, 5, 2, 24},    // the limit runs out after the second ship
        {7, 100, 5, 2, 1},    // the last tank is less than half a load and goes back
        {100, 100, 20, 14, 58}, // never more than fourteen ships
        {0, 100, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tanksInStock << " tanks, limit " << c.limit);
        // The fixture lives through all the cases, so the ships and the tank stock of the last one
        // are cleared first; AddCorpsStock would otherwise add to what was left.
        ships.DeleteOwnedElements();
        country.m_Corps.RemoveEntry(country.m_Corps.FindType(tank));
        country.AddCorpsStock(tank, c.tanksInStock);
        for (int i = 0; i < c.ships; ++i)
            AddShip(ships, transport);
        // The ships listed here still belong to the other array. This one must not own them as
        // well, or they would be deleted twice.
        CShipArray loaded;
        EXPECT_EQ(country.LoadTransportsWithVehicles(ships, loaded, c.limit), c.loaded);
        ASSERT_EQ(loaded.GetSize(), c.loaded);
        if (c.loaded > 0) {
            EXPECT_EQ(Aboard(*loaded.GetAtOrNull(0), tank), 3);
        }
        EXPECT_EQ(Stock(tank), c.tanksLeft);
    }
}

TEST_F(CountryShipsTest, ConvoysCarryUnitsAmmunitionAndFuel) {
    ships.m_bOwnsElements = 1;
    country.AddCorpsStock(infantry, 20);
    CShip& cargoShip = *AddShip(ships, transport);
    CShip& oiler = *AddShip(ships, tanker);
    CShip& escort = *AddShip(ships, destroyer);
    // Cargo from before the loading, there to show that LoadConvoy empties a ship first.
    cargoShip.m_pCargo->AddAmount(cargoShip.m_pCargo->FindOrAddMaterial(0), CCarryList::kNotMoved, 40);
    country.LoadConvoy(ships, infantry);
    // 100 / 10 - 1 = 9 units, the other 10 tons as ammunition; the old cargo is gone.
    EXPECT_EQ(Aboard(cargoShip, infantry), 9);
    EXPECT_EQ(MaterialAboard(cargoShip, kAmmunition), 10);
    EXPECT_EQ(cargoShip.m_pCargo->FindMaterial(0), -1);
    EXPECT_EQ(Stock(infantry), 11);
    // A tanker is filled to its full 500 tons with fuel and takes no part in sharing out the
    // infantry.
    EXPECT_EQ(MaterialAboard(oiler, kFuel), 500);
    EXPECT_EQ(escort.m_pCargo, nullptr);
}

// Each ship takes at most what the stock still holds: 9 a ship from 20 leaves 2 for the third, and
// none are left for the fourth; the stock never goes below 0.
TEST_F(CountryShipsTest, AConvoyLoadsNoMoreUnitsThanTheStockHolds) {
    ships.m_bOwnsElements = 1;
    country.AddCorpsStock(infantry, 20);
    // Keeps the ships in the order they were added, since the stock is handed out in that order.
    CShip* convoy[4];
    for (CShip*& ship : convoy)
        ship = AddShip(ships, transport);
    country.LoadConvoy(ships, infantry);
    const int expected[4] = {9, 9, 2, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Aboard(*convoy[i], infantry), expected[i]) << i;
    // Two units of 10 tons use 20 of the 100 tons, which leaves 80.
    EXPECT_EQ(MaterialAboard(*convoy[2], kAmmunition), 80) << "the room left carries ammunition";
    EXPECT_EQ(Stock(infantry), 0);
}

TEST_F(CountryShipsTest, UnloadingReturnsTheUnitsAboardToTheStock) {
    ships.m_bOwnsElements = 1;
    CShip& a = *AddShip(ships, transport);
    CShip& b = *AddShip(ships, transport);
    a.m_pCargo->AddAmount(a.m_pCargo->FindOrAddCorps(tank), CCarryList::kNotMoved, 2);
    b.m_pCargo->AddAmount(b.m_pCargo->FindOrAddCorps(infantry), CCarryList::kNotMoved, 4);
    // A ship without a cargo list among the others, which unloading has to pass over.
    AddShip(ships, destroyer);
    country.UnloadShipsIntoStock(ships);
    EXPECT_EQ(Stock(tank), 2);
    EXPECT_EQ(Stock(infantry), 4);
    // The units must leave the ship as they enter the stock, or they would exist twice.
    EXPECT_EQ(a.m_pCargo->GetCorpsCount(), 0);
    EXPECT_EQ(b.m_pCargo->GetCorpsCount(), 0);
}

TEST_F(CountryShipsTest, AForceHomeLeavesItsShipsAtTheCountryAndThaiShipsLeave) {
    HomePort port;
    CBasePoint force;
    CBasePoint elsewhere;
    // Same ship type and capacity as the destroyer, so the nationality is the one thing that sets
    // this class apart.
    CClass* thai = MakeClass(16, 0, 6);
    CShip* us = AddShip(port.ships, destroyer, "ﾌｨｯﾁ");
    CShip* siam = AddShip(port.ships, thai, "ﾌﾟﾗ・ﾙｱﾝ");
    CShip* away = AddShip(port.ships, destroyer, "ｴﾄﾞｻﾙ");
    us->m_pLocation = &force;
    siam->m_pLocation = &force;
    away->m_pLocation = &elsewhere;
    // The Thai ship is deleted during this call, so its pointer must not be used below; its
    // recorded name stands in for it.
    country.ReceiveForce(&force, port);
    EXPECT_EQ(us->m_pLocation, &country);
    EXPECT_EQ(away->m_pLocation, &elsewhere);
    // The expected name also passes through CString, so both sides have had the same conversion.
    EXPECT_EQ(port.removedShips, (std::vector<std::string>{CString("ﾌﾟﾗ・ﾙｱﾝ").GetString()}));
    EXPECT_EQ(port.ships.GetSize(), 2);
    EXPECT_EQ(port.removedForces, (std::vector<CBasePoint*>{&force}));
}

TEST_F(CountryShipsTest, TheatreWeather) {
    CWeather weather;
    unsigned char codes[64] = {};
    struct Case {
        // The checks use only the sign of the zone: -1 marks a country without a theatre, for
        // which code 0 is expected.
        int dataId, zone;
    } cases[] = {{6, 31}, {7, 20}, {8, 21}, {9, 39}, {0, -1}, {11, -1}};
    for (const Case& c : cases) {
        country.m_nDataId = c.dataId;
        // Two different codes show that the result follows the weather data and is not a constant.
        for (int code : {3, 8}) {
            for (unsigned char& z : codes)
                z = static_cast<unsigned char>(code);
            weather.SetFromBytes(codes);
            CString text;
            country.GetWeatherText(weather, text);
            // All 64 bytes hold the same code, so a country with a zone must return that code, and
            // the text must be the name of the same code.
            const int expected = c.zone >= 0 ? code : 0;
            EXPECT_EQ(country.GetWeather(weather), expected) << c.dataId;
            EXPECT_EQ(text, CString(CWeather::GetCodeName(expected)));
        }
    }
}

} // namespace
