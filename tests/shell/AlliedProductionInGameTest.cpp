// Ten turns of scenario 1 in the whole program, headless, with the Allied computer player installed
// as the program installs it: its turn-start production runs at every turn start, decides the
// battle area on its turn and leaves the world whole.
#include <gtest/gtest.h>

#include <set>

#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AlliedProduction.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/TurnDate.h"
#include "tests/support/GameInProgress.h"

namespace {

// Allied aircraft in the home stocks and at the bases of both maps.
struct AlliedAircraft {
    int inStock = 0;
    int atBases = 0;
};
AlliedAircraft CountAlliedAircraft(const CTamrelDoc& doc) {
    AlliedAircraft count;
    for (int i = 0; i < doc.m_CountryArray.GetSize(); ++i) {
        const CCountryAir& stock = doc.m_CountryArray.GetAtOrNull(i)->m_Air;
        for (int j = 0; j < stock.GetSize(); ++j)
            count.inStock += stock.GetCount(j);
    }
    for (const CBaseArray* bases : {&doc.m_BaseArray, &doc.m_UsMainlandBaseArray}) {
        for (int i = 0; i < bases->GetSize(); ++i) {
            const CAirList& air = bases->GetAtOrNull(i)->m_AirList;
            for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
                if (const CAir* type = air.GetAir(slot); type && type->m_nNationality > kAirNationArmy)
                    count.atBases += air.GetCount(slot, CAirList::kBoth);
        }
    }
    return count;
}

class AlliedProductionInGameTest : public GameInProgressTest {};

// The Allied land units in the four home stocks and in the garrisons of the Allied-held bases.
struct AlliedArmyCount {
    int stocks = 0;
    int garrisons = 0;
};
AlliedArmyCount CountAlliedArmy(CTamrelDoc& doc) {
    AlliedArmyCount count;
    for (int id : {kUsHomeCountry, kBritishHomeCountry, kSovietHomeCountry, kChineseHomeCountry}) {
        const CCountryCorps& stock = doc.m_CountryArray.GetAtOrNull(id)->m_Corps;
        for (int i = 0; i < stock.GetSize(); ++i)
            count.stocks += stock.GetCount(i);
    }
    for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
        const CBase* base = doc.m_BaseArray.GetAtOrNull(i);
        if (base && base->IsAllied()) count.garrisons += base->m_CorpsList.GetTotal(CCorpsList::kBoth);
    }
    return count;
}

std::set<const CShip*> ShipsOf(const CShipArray& ships) {
    std::set<const CShip*> found;
    for (int i = 0; i < ships.GetSize(); ++i)
        if (const CShip* ship = ships.GetAtOrNull(i)) found.insert(ship);
    return found;
}

TEST_F(AlliedProductionInGameTest, TenTurnsDecideTheBattleAreaAndKeepTheWorldWhole) {
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer());
    const CSinarioHeader& header = Doc().m_SinarioHeader;
    // The first turn start scheduled the first decision for period 8 of December 1941.
    EXPECT_EQ(header.m_nBattleAreaTurn, DateToTurn(1941, 12, 8));
    EXPECT_EQ(header.m_pBattleArea, nullptr);

    const std::set<const CShip*> before = ShipsOf(Doc().m_ShipArray);

    const CPlayDriver::Outcome outcome = driver->PlayTurns(10);
    ASSERT_EQ(outcome.turnsPlayed, 10) << outcome.Describe();
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
    ASSERT_EQ(header.m_nTurn, 10);
    // Decided on turn 7: a sector's centre or the home country; the next decision 9 to 11 turns on.
    EXPECT_NE(header.m_pBattleArea, nullptr);
    EXPECT_GE(header.m_nBattleAreaTurn, 16);
    EXPECT_LE(header.m_nBattleAreaTurn, 18);

    // New Allied ships came from the construction: numbered merchant ships and named US
    // destroyers (December's third period) among them.
    int merchants = 0;
    int destroyers = 0;
    for (int i = 0; i < Doc().m_ShipArray.GetSize(); ++i) {
        const CShip* ship = Doc().m_ShipArray.GetAtOrNull(i);
        if (!ship || before.count(ship) || ship->m_nAllegiance != kSideAllied || !ship->m_pClass) continue;
        if (ship->m_nNameId >= 11000 && ship->m_nNameId < 12000) ++merchants;
        if (ship->m_pClass->m_nType == kShipTypeDestroyer && ship->m_pClass->m_nNationality == kClassNationUsa &&
            ship->m_nNameId < 10000)
            ++destroyers;
    }
    EXPECT_GT(merchants, 0);
    EXPECT_GT(destroyers, 0);
}

TEST_F(AlliedProductionInGameTest, TenTurnsBuildAlliedAircraftAndSendThemToTheBases) {
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer());
    const AlliedAircraft before = CountAlliedAircraft(Doc());
    const CPlayDriver::Outcome outcome = driver->PlayTurns(10);
    ASSERT_EQ(outcome.turnsPlayed, 10) << outcome.Describe();
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
    const AlliedAircraft after = CountAlliedAircraft(Doc());
    // Eight producing turns of US plants and ten of British and Chinese numbers: hundreds of new
    // aircraft, most of them already sent on to the bases.
    EXPECT_GT(after.inStock + after.atBases, before.inStock + before.atBases + 100)
        << "stock " << before.inStock << " -> " << after.inStock << ", bases " << before.atBases << " -> "
        << after.atBases;
    EXPECT_GT(after.atBases, before.atBases);
}

TEST_F(AlliedProductionInGameTest, TenTurnsMobiliseAndDeployTheAlliedArmy) {
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer());
    const AlliedArmyCount before = CountAlliedArmy(Doc());
    const CPlayDriver::Outcome outcome = driver->PlayTurns(10);
    ASSERT_EQ(outcome.turnsPlayed, 10) << outcome.Describe();
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
    const AlliedArmyCount after = CountAlliedArmy(Doc());
    // Scenario 1 plays from 281 units in the four stocks and 6,698 in the Allied garrisons to 473
    // and 6,925: the mobilisation fills the stocks faster than the deployment empties them, and the
    // garrisons grow by what the deployment brings.
    EXPECT_GT(after.garrisons, before.garrisons);
    EXPECT_GT(after.stocks + after.garrisons, before.stocks + before.garrisons);
}

} // namespace
