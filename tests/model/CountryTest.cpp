// Countries and their home stocks: the capped additions of the Allied production, the sinking
// count, the vehicle loads, the records and the repair of the country list.
#include <gtest/gtest.h>

#include <memory>

#include "model/Air.h"
#include "model/AirArray.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/Country.h"
#include "model/CountryArray.h"
#include "model/TurnDate.h"
#include "platform/Archive.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

// Fixture with an empty country and a type list that starts with one attack type and one type of
// kind 1. Tests that run a table of stocks build a fresh CCountry for each row instead of using
// m_country, so no stock carries over from one row to the next.
class CountryTest : public ::testing::Test {
protected:
    // The order of the two Make calls matters: attack gets index 0 in m_types and guard index 1,
    // and the record tests compare written bytes against these indices.
    CountryTest() {
        m_types.m_bOwnsElements = 1;
        attack = Make(kCorpsKindAttack);
        guard = Make(1);
    }
    // Adds the new type to m_types at once, because the country looks up types by kind or by index
    // in that list. The caller gets a borrowed pointer and must not delete it.
    CCorps* Make(int kind, int weight = 1, int completion = 0) {
        auto* type = new CCorps;
        type->m_nKind = kind;
        type->m_nWeight = weight;
        type->m_nCompletionTurn = completion;
        m_types.Add(type);
        return type;
    }
    // FindType gives -1 for a type without an entry, and that goes straight into GetCount, so use
    // this for types that are expected to be in stock.
    int Stock(const CCorps* type) const { return m_country.m_Corps.GetCount(m_country.m_Corps.FindType(type)); }

    // Declared before m_country and therefore destroyed after it, so the types outlive the stock
    // entries that point at them.
    CCorpsArray m_types;
    CCountry m_country;
    CCorps* attack;
    CCorps* guard;
};

// Country 0 holds at most 60 of this kind: 50 + 25 = 75 leaves 60, and the other 15 become attack
// units. Country 3 has no such cap and keeps all 75. Landing exactly on 60 spills nothing.
TEST_F(CountryTest, AddingOfAKindCapsTheWestCoastAndSpillsIntoAttackUnits) {
    struct Case {
        int dataId, guardBefore, added, guardAfter, attackAfter;
    } cases[] = {
        {0, 50, 25, 60, 15},
        {3, 50, 25, 75, 0},
        {0, 70, 5, 60, 15}, // already over: lowered to the cap, the excess joins the spill
        {0, 0, 60, 60, 0},
    };
    for (const Case& c : cases) {
        CCountry country;
        country.m_nDataId = c.dataId;
        // With a count of zero the country starts without a guard entry, so the addition itself
        // has to find the type in m_types and create the entry.
        if (c.guardBefore) country.AddCorpsStock(guard, c.guardBefore);
        country.AddCorpsStockOfKind(1, c.added, m_types);
        const CCountryCorps& s = country.m_Corps;
        EXPECT_EQ(s.GetCount(s.FindType(guard)), c.guardAfter) << c.dataId << " " << c.guardBefore;
        EXPECT_EQ(s.GetCount(s.FindType(attack)), c.attackAfter) << c.dataId << " " << c.guardBefore;
    }
}

// Stock is matched by kind here, not by type pointer: guard2 was never added, yet taking 3 of it
// uses up the 3 of guard. The emptied entry must vanish, or the size would stay 2.
TEST_F(CountryTest, TakingOfAKindEmptiesAndDropsTheEntry) {
    CCorps* guard2 = Make(1);
    m_country.AddCorpsStock(attack, 4);
    m_country.AddCorpsStock(guard, 3);
    m_country.TakeCorpsStockOfKind(guard2, 3); // any type of the kind takes from the first entry
    EXPECT_EQ(m_country.m_Corps.FindType(guard), -1);
    EXPECT_EQ(m_country.m_Corps.GetSize(), 1);
    m_country.TakeCorpsStockOfKind(Make(2), 1); // no entry of that kind
    EXPECT_EQ(Stock(attack), 4);
}

// A new country starts its count at zero, so the first and third sinkings return 0 and the second
// and fourth return 1.
TEST_F(CountryTest, EverySecondSinkingRaisesTheEscortAlarm) {
    int results[4];
    for (int& r : results)
        r = m_country.CountSunkMerchant();
    EXPECT_EQ((std::vector<int>(results, results + 4)), (std::vector<int>{0, 1, 0, 1}));
}

// The factor depends on vehicles per attack unit: from 1.5 upwards it is 2.0, from 1.0 upwards
// 1.5, and below that 1.0. With 10 attack units the steps therefore lie at 15 and 10 vehicles.
// Without attack units there is no ratio to form, and the result is the top factor.
TEST_F(CountryTest, VehicleRatioFactorSteps) {
    CCorps* tank = Make(kCorpsKindArmour);
    struct Case {
        int attackUnits, vehicles;
        double factor;
    } cases[] = {{10, 15, 2.0}, {10, 14, 1.5}, {10, 10, 1.5}, {10, 9, 1.0}, {0, 0, 2.0}};
    for (const Case& c : cases) {
        CCountry country;
        country.AddCorpsStock(attack, c.attackUnits);
        country.AddCorpsStock(tank, c.vehicles);
        EXPECT_EQ(country.GetVehicleRatioFactor(), c.factor) << c.attackUnits << " " << c.vehicles;
    }
}

// At 30 tons each, three vehicles fit into 100 tons and a fourth would make 120. A single one
// weighs 30, less than half the hold, so it returns to stock and the ship gets nothing. Two weigh
// 60 and stay aboard although the hold isn't full.
TEST_F(CountryTest, LoadingVehiclesFillsTheHoldOrPutsALightLoadBack) {
    CClass ship;
    ship.m_nMaxCargo = 100;
    CCorps* tank = Make(kCorpsKindArmour, 30, 5);
    struct Case {
        int inStock, loaded, leftInStock;
    } cases[] = {{10, 3, 7}, {1, 0, 1}, {2, 2, 0}};
    for (const Case& c : cases) {
        CCountry country;
        country.AddCorpsStock(tank, c.inStock);
        CCarryList cargo;
        country.LoadVehiclesInto(cargo, ship);
        EXPECT_EQ(cargo.GetAmount(cargo.FindCorps(tank), CCarryList::kNotMoved), c.loaded) << c.inStock;
        EXPECT_EQ(country.m_Corps.GetCount(country.m_Corps.FindType(tank)), c.leftInStock) << c.inStock;
    }
}

// A hold without slots (a cargo list of a damaged or odd ship) takes nothing, and the loading
// ends instead of starting over for ever.
TEST_F(CountryTest, AHoldWithoutSlotsTakesNothing) {
    CClass ship;
    ship.m_nMaxCargo = 100;
    CCorps* tank = Make(kCorpsKindArmour, 30, 5);
    CCountry country;
    country.AddCorpsStock(tank, 4);
    CCarryList cargo(0);
    country.LoadVehiclesInto(cargo, ship);
    // Checked together with the stock below: the vehicles must neither be loaded nor get lost on
    // the way.
    EXPECT_EQ(cargo.GetTotalWeight(), 0);
    EXPECT_EQ(country.m_Corps.GetCount(country.m_Corps.FindType(tank)), 4);
}

// The higher completion turn goes first: two new tanks take 60 tons, and two old ones fill the
// remaining 40. The old type enters the stock first and could fill the hold alone with 5 x 20
// tons, so loading in stock order would fail here.
TEST_F(CountryTest, LoadingTakesTheNewestVehiclesFirst) {
    CClass ship;
    ship.m_nMaxCargo = 100;
    CCorps* oldTank = Make(kCorpsKindArmour, 20, 5);
    CCorps* newTank = Make(kCorpsKindArmour, 30, 9);
    m_country.AddCorpsStock(oldTank, 5);
    m_country.AddCorpsStock(newTank, 2);
    CCarryList cargo;
    m_country.LoadVehiclesInto(cargo, ship);
    EXPECT_EQ(cargo.GetAmount(cargo.FindCorps(newTank), CCarryList::kNotMoved), 2);
    EXPECT_EQ(cargo.GetAmount(cargo.FindCorps(oldTank), CCarryList::kNotMoved), 2);
    EXPECT_EQ(cargo.GetTotalWeight(), 100);
}

TEST_F(CountryTest, AHoldWithNoSlotForTheNextTypeSailsWhenHalfFullOrStartsOver) {
    // A hold of 100 tons with one slot: the newest tanks first, then an older type that needs a
    // second slot.
    CClass ship;
    ship.m_nMaxCargo = 100;
    CCorps* oldTank = Make(kCorpsKindArmour, 20, 5);
    CCorps* newTank = Make(kCorpsKindArmour, 25, 9);
    struct Case {
        const char* what;
        int newInStock;
        CCorps* aboard;
        int loaded, newLeft, oldLeft;
    };
    const Case cases[] = {
        // 75 tons is more than half: the ship sails with them and the old type stays home.
        {"three loaded", 3, newTank, 3, 0, 6},
        // Exactly half is enough.
        {"two loaded", 2, newTank, 2, 0, 6},
        // 25 tons is too light: they go back, and the old type fills the hold alone.
        {"one put back", 1, oldTank, 5, 1, 1},
    };
    for (const Case& c : cases) {
        CCountry country;
        country.AddCorpsStock(newTank, c.newInStock);
        country.AddCorpsStock(oldTank, 6);
        // One slot means one type aboard. After three new tanks 25 tons are still free, enough for
        // an old one of 20, but there is no slot for it.
        CCarryList cargo(1);
        country.LoadVehiclesInto(cargo, ship);
        // Index 0 is the only slot, so this also shows that a load put back has freed it for the
        // other type.
        EXPECT_EQ(cargo.FindCorps(c.aboard), 0) << c.what;
        EXPECT_EQ(cargo.GetAmount(0, CCarryList::kNotMoved), c.loaded) << c.what;
        EXPECT_EQ(country.m_Corps.GetCount(country.m_Corps.FindType(newTank)), c.newLeft) << c.what;
        EXPECT_EQ(country.m_Corps.GetCount(country.m_Corps.FindType(oldTank)), c.oldLeft) << c.what;
    }
}

// Counts what a number of ships could carry, newest type first, each ship holding a single type.
// With 3 ships, 7 heavy and 25 light vehicles, two ships take 6 heavy ones, the seventh is passed
// over, and the third ship takes 10 light ones: 16.
TEST_F(CountryTest, CountingVehiclesForShipsSkipsTooSmallRemainders) {
    CClass ship;
    ship.m_nMaxCargo = 100; // 10 of the light type, 3 of the heavy one a ship
    CCorps* light = Make(kCorpsKindArmour, 10, 5);
    CCorps* heavy = Make(kCorpsKindArmour, 30, 9);
    // Its completion turn lies between those of the other two, so the count meets it on the way
    // from heavy to light. A shipload can't be worked out by dividing by a weight of zero; the
    // type has to be skipped and add nothing.
    CCorps* weightless = Make(kCorpsKindArmour, 0, 7);
    struct Case {
        int ships, heavyStock, lightStock, counted;
    } cases[] = {
        {1, 7, 0, 3},   // a full shipload
        {3, 7, 0, 6},   // one left over is less than half a shipload: no ship for it
        {3, 8, 0, 8},   // two left over is half a shipload or more
        {3, 7, 25, 16}, // the last ship takes the light type
        {0, 7, 25, 0},
    };
    for (const Case& c : cases) {
        CCountry country;
        country.AddCorpsStock(heavy, c.heavyStock);
        country.AddCorpsStock(weightless, 50);
        country.AddCorpsStock(light, c.lightStock);
        EXPECT_EQ(country.CountVehiclesForShips(c.ships, ship), c.counted) << c.ships << " " << c.heavyStock;
        // Counting is only a forecast and must leave the stock as it was.
        EXPECT_EQ(country.m_Corps.GetCount(country.m_Corps.FindType(heavy)), c.heavyStock);
    }
}

TEST_F(CountryTest, RetirementHappensOnItsTurnOnly) {
    // Retirement goes by position in the type list, so the list is filled up to index 30, one past
    // the last dated type.
    while (m_types.GetSize() < 31)
        Make(1);
    // Each dated type leaves the stock on its own turn, and only it.
    const struct {
        int year, month, period, typeIndex;
    } retirements[] = {{1942, 10, 3, 26}, {1943, 5, 6, 27}, {1944, 7, 1, 28}, {1945, 10, 2, 29}};
    for (const auto& r : retirements) {
        SCOPED_TRACE(r.typeIndex);
        CCountry country;
        // Stocks the four dated types, 26 to 29, and their neighbours 25 and 30, which have to
        // survive all the dates.
        for (int index = 25; index <= 30; ++index)
            country.AddCorpsStock(m_types.GetAtOrNull(index), 4);
        const int turn = DateToTurn(r.year, r.month, r.period);
        country.RetireDatedTypes(turn - 1, m_types);
        // The turn after the date is tried before the date itself, while the entry is still there.
        // A rule of "on or after" would already drop it here.
        country.RetireDatedTypes(turn + 1, m_types);
        EXPECT_EQ(country.m_Corps.GetSize(), 6);
        country.RetireDatedTypes(turn, m_types);
        EXPECT_EQ(country.m_Corps.GetSize(), 5);
        EXPECT_EQ(country.m_Corps.FindType(m_types.GetAtOrNull(r.typeIndex)), -1);
    }
    // An absent entry changes nothing.
    m_country.AddCorpsStock(m_types.GetAtOrNull(26), 4);
    // This is the turn of type 27, which the country doesn't hold; type 26 must not be taken in
    // its place.
    m_country.RetireDatedTypes(DateToTurn(1943, 5, 6), m_types);
    EXPECT_EQ(Stock(m_types.GetAtOrNull(26)), 4);
}

// Only the ids 6 to 9 have a zone of their own; the others report -1.
TEST_F(CountryTest, TheatreWeatherZones) {
    const int expected[] = {-1, -1, -1, -1, -1, -1, 31, 20, 21, 39, -1, -1};
    for (int id = 0; id < 12; ++id) {
        m_country.m_nDataId = id;
        EXPECT_EQ(m_country.GetWeatherZone(), expected[id]) << id;
    }
}

// The result is 1 only when a removal uses up the entry, which is then dropped: 5 - 2 leaves 3 and
// gives 0, taking 3 more gives 1. Removing from a type without an entry gives 0 as well.
TEST(CountryAirTest, RemovingStockReportsAnEmptiedEntry) {
    CAir pby;
    CCountryAir stock;
    stock.AddCount(stock.FindOrAddType(&pby), 5);
    EXPECT_EQ(stock.RemoveStock(&pby, 2), 0);
    EXPECT_EQ(stock.GetStock(&pby), 3);
    EXPECT_EQ(stock.RemoveStock(&pby, 3), 1);
    EXPECT_EQ(stock.GetSize(), 0);
    EXPECT_EQ(stock.RemoveStock(&pby, 1), 0);
}

// The stocks 1, 2, 4 and 8 add up differently in every combination, so a wrong sum tells which
// entry slipped in. The flying boat has the bomber role too, but must stay out of the bomber sum,
// which is 4 and not 12.
TEST(CountryAirTest, NewModelSumsAndPbyStock) {
    CAir fighter, bomber, boat, oldFighter;
    for (CAir* a : {&fighter, &bomber, &boat})
        a->m_nDevelopment = kAirStateNewModel;
    oldFighter.m_nDevelopment = kAirStateOldModel;
    bomber.m_nRole = boat.m_nRole = kAirRoleBomber;
    boat.m_bPby = 1;
    CCountry country;
    country.AddAirStock(&oldFighter, 1);
    country.AddAirStock(&fighter, 2);
    country.AddAirStock(&bomber, 4);
    country.AddAirStock(&boat, 8);
    EXPECT_EQ(country.m_Air.GetNewFighterStock(), 2);
    EXPECT_EQ(country.m_Air.GetNewBomberStock(), 4);
    EXPECT_EQ(country.GetPbyStock(), 8);
    country.m_Air.RemoveNonNewTypes();
    EXPECT_EQ(country.m_Air.GetStock(&oldFighter), 0);
    EXPECT_EQ(country.m_Air.GetSize(), 3);
}

// Entries end up in ascending order of the first mission's range: 300, 800, 800, 1000000. The two
// equal ranges keep the order in which they were added.
TEST(CountryAirTest, SortingByMoveRangeLeavesTypesThatCannotMove) {
    CAir types[4];
    const int ranges[] = {1000000, 800, 300, 800};
    CCountryAir stock;
    for (int i = 0; i < 4; ++i) {
        types[i].m_missions[0].m_nRange = ranges[i];
        stock.AddCount(stock.FindOrAddType(&types[i]), i + 1);
    }
    stock.SortByMoveRange();
    const CAir* order[] = {&types[2], &types[1], &types[3], &types[0]};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stock.GetType(i), order[i]) << i;
        // Each count was set to the type's index plus one, so this shows that counts move along
        // with their types.
        EXPECT_EQ(stock.GetCount(i), order[i] - types + 1) << i;
    }
}

// A suite name of its own for the record tests, with the same fixture members.
class CountryRecordTest : public CountryTest {};

// On saving, the link pass runs first and turns type pointers into indices; on loading it runs
// last, once the indices have been read. The record is a leading 1, the number of entries, then
// index and count for each: guard 1 and 7, attack 0 and -2. A negative count must survive.
TEST_F(CountryRecordTest, StockRoundTripsThroughItsLinkPass) {
    CCountryCorps stock;
    stock.AddCount(stock.FindOrAddType(guard), 7);
    stock.AddCount(stock.FindOrAddType(attack), -2);
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        stock.SerializeLinks(ar, m_types);
        stock.Serialize(ar);
    });
    const RecordBytes expected = WriteRecord([](CArchive& ar) {
        ar << std::int32_t{1} << std::int32_t{2} << std::int32_t{1} << std::int32_t{7} << std::int32_t{0}
           << std::int32_t{-2};
    });
    EXPECT_EQ(bytes, expected);
    CCountryCorps back;
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        back.SerializeLinks(ar, m_types);
    });
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.GetType(0), guard);
    EXPECT_EQ(back.GetCount(1), -2);
}

// The record announces two entries but ends after the second one's type index. Loading has to read
// everything before it replaces the old entries, or the 7 guards would be lost when the exception
// comes.
TEST_F(CountryRecordTest, TruncatedStockThrowsAndStaysWhole) {
    CCountryCorps stock;
    stock.AddCount(stock.FindOrAddType(guard), 7);
    RecordBytes bytes = WriteRecord([](CArchive& ar) {
        ar << std::int32_t{1} << std::int32_t{2} << std::int32_t{0} << std::int32_t{5} << std::int32_t{1};
    });
    EXPECT_THROW(ReadRecord(bytes, [&](CArchive& ar) { stock.Serialize(ar); }), CArchiveException);
    ASSERT_EQ(stock.GetSize(), 1);
    EXPECT_EQ(stock.GetType(0), guard);
    EXPECT_EQ(stock.GetCount(0), 7);
}

TEST_F(CountryRecordTest, VersionOneLacksTheEscortCounts) {
    CCountry original;
    original.SetName("米西海岸");
    original.m_nDataId = 4;
    original.m_nEscorts = 9;
    original.m_nSunkMerchants = 3;
    RecordBytes current = WriteRecord([&](CArchive& ar) { original.Serialize(ar); });
    CCountry back;
    // The sentinel behind the record must be the next integer read, which proves that loading
    // consumed exactly the bytes that saving wrote.
    ReadRecord(WithSentinel(current), [&](CArchive& ar) {
        back.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(back.GetName(), "米西海岸");
    EXPECT_EQ(back.m_nDataId, 4);
    EXPECT_EQ(back.m_nEscorts, 9);
    EXPECT_EQ(back.m_nSunkMerchants, 3);

    // A version 1 record built by hand: the base point, version and data id, two empty route lists
    // and the two empty stocks, with no escort counts after the id.
    const RecordBytes old = WriteRecord([&](CArchive& ar) {
        original.CBasePoint::Serialize(ar);
        ar << std::int32_t{1} << std::int32_t{6};
        CRuteArray none;
        none.Serialize(ar);
        none.Serialize(ar);
        CCountryCorps noUnits;
        noUnits.Serialize(ar);
        CCountryAir noAircraft;
        noAircraft.Serialize(ar);
    });
    // Loads into the same object, which still holds 9 escorts and 3 sinkings, so the zeros below
    // come from a reset and not from a fresh country.
    ReadRecord(WithSentinel(old), [&](CArchive& ar) {
        back.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(back.m_nDataId, 6);
    EXPECT_EQ(back.m_nEscorts, 0);
    EXPECT_EQ(back.m_nSunkMerchants, 0);
}

// The record is the tag 3 followed by an empty route list. With a different tag the loader must
// stop right after it, leaving the sentinel as the next integer.
TEST_F(CountryRecordTest, PartialRecordCarriesOnlyTheSurfaceRoutes) {
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { m_country.SerializePartial(ar); });
    const RecordBytes expected =
        WriteRecord([](CArchive& ar) { ar << std::int32_t{3} << std::int32_t{1} << std::int32_t{0}; });
    EXPECT_EQ(bytes, expected);
    const RecordBytes otherTag = WriteRecord([](CArchive& ar) { ar << std::int32_t{2}; });
    ReadRecord(WithSentinel(otherTag), [&](CArchive& ar) {
        m_country.SerializePartial(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
}

// Eleven countries get the reserve inserted at index 10, which pushes the former eleventh to index
// 11; twelve stay in place. Either way the ids become the positions 0 to 11.
TEST(CountryArrayTest, EnsureTwelveInsertsTheReserveAndRenumbers) {
    for (int start : {11, 12}) {
        CCountryArray countries;
        countries.m_bOwnsElements = 1;
        for (int i = 0; i < start; ++i) {
            auto* c = new CCountry;
            // The same wrong id everywhere, so that FindById can succeed below only through the
            // renumbering.
            c->m_nDataId = 99;
            countries.Add(c);
        }
        CCountry* eleventh = countries.GetAtOrNull(10);
        countries.EnsureTwelve();
        ASSERT_EQ(countries.GetSize(), 12) << start;
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(countries.FindById(i), countries.GetAtOrNull(i)) << start << " " << i;
        if (start == 11) {
            EXPECT_EQ(countries.GetAtOrNull(10)->GetName(), "英軍戦略予備");
            EXPECT_EQ(countries.GetAtOrNull(11), eleventh);
        } else {
            EXPECT_EQ(countries.GetAtOrNull(10), eleventh);
        }
        EXPECT_EQ(countries.FindById(12), nullptr);
    }
}

} // namespace
