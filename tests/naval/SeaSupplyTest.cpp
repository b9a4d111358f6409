// Refuelling a force at sea from its tankers' cargo: all ships or the small ships filled carrier
// after carrier, the amount one refuelling may move, the reset to the state at opening and the end
// that makes the changes stand.
#include "naval/SeaSupply.h"

#include <gtest/gtest.h>

#include "tests/naval/NavalDocWorld.h"
#include "tests/support/Printers.h"

namespace {

using namespace naval_test;

class SeaSupplyTest : public ::testing::Test {
protected:
    SeaSupplyTest() {
        m_cruiser = w.MakeClass(kTypeHeavyCruiser, "妙高型");
        m_destroyer = w.MakeClass(kShipTypeDestroyer, "陽炎型");
        m_tanker = w.MakeClass(kShipTypeTanker, "タンカー");
        m_fleet = w.AddFleet(0, nullptr);
    }
    void Open() { m_supply.Open(w.doc.m_ShipArray, w.doc.m_ClassArray, m_fleet); }

    NavalDocWorld w;
    CClass* m_cruiser = nullptr;
    CClass* m_destroyer = nullptr;
    CClass* m_tanker = nullptr;
    CTF* m_fleet = nullptr;
    CSeaSupply m_supply;
};

TEST_F(SeaSupplyTest, RefuelAllFillsTheFirstShipAndGivesTheSecondWhatIsLeft) {
    CShip* first = w.AddShip(m_cruiser, m_fleet, 700);    // needs 300
    CShip* second = w.AddShip(m_destroyer, m_fleet, 600); // needs 400
    CShip* tanker = w.AddTanker(m_tanker, m_fleet, 500);
    Open();
    ASSERT_EQ(m_supply.GetCarriers().GetSize(), 1);
    EXPECT_EQ(m_supply.GetShips().GetSize(), 3);
    m_supply.RefuelAll();
    EXPECT_EQ(first->m_nFuel, 1000);
    EXPECT_EQ(second->m_nFuel, 800);
    EXPECT_EQ(tanker->GetFuelCargo(), 0);
    EXPECT_EQ(tanker->m_nFuel, 1000) << "the tanker's own tanks are not its cargo";
}

TEST_F(SeaSupplyTest, ACarrierRunDryHandsOverToTheNextAndACarrierIsRefuelledToo) {
    CShip* cruiser = w.AddShip(m_cruiser, m_fleet, 100); // needs 900
    CShip* first = w.AddTanker(m_tanker, m_fleet, 600);
    first->m_nFuel = 800; // needs 200 itself
    CShip* second = w.AddTanker(m_tanker, m_fleet, 1000);
    Open();
    m_supply.RefuelAll();
    EXPECT_EQ(cruiser->m_nFuel, 1000);
    EXPECT_EQ(first->GetFuelCargo(), 0);
    EXPECT_EQ(first->m_nFuel, 1000) << "filled from the second tanker's cargo";
    EXPECT_EQ(second->GetFuelCargo(), 1000 - 300 - 200);
}

TEST_F(SeaSupplyTest, TheSmallShipsButtonRefuelsOnlyTheSmallShips) {
    CShip* cruiser = w.AddShip(m_cruiser, m_fleet, 500);
    CShip* destroyer = w.AddShip(m_destroyer, m_fleet, 500);
    CShip* tanker = w.AddTanker(m_tanker, m_fleet, 2000);
    tanker->m_nFuel = 100;
    Open();
    m_supply.RefuelSmallShips();
    EXPECT_EQ(cruiser->m_nFuel, 500);
    EXPECT_EQ(destroyer->m_nFuel, 1000);
    EXPECT_EQ(tanker->m_nFuel, 100) << "a tanker is a merchant ship";
    EXPECT_EQ(tanker->GetFuelCargo(), 1500);
}

TEST_F(SeaSupplyTest, ResetRestoresEveryShipAndCarrierAndTheEndThenChangesNothing) {
    CShip* cruiser = w.AddShip(m_cruiser, m_fleet, 200);
    CShip* destroyer = w.AddShip(m_destroyer, m_fleet, 300);
    CShip* tanker = w.AddTanker(m_tanker, m_fleet, 900);
    Open();
    m_supply.RefuelAll();
    ASSERT_EQ(tanker->GetFuelCargo(), 0);
    cruiser->RefuelFrom(*tanker, 50);
    m_supply.Reset();
    EXPECT_EQ(cruiser->m_nFuel, 200);
    EXPECT_EQ(destroyer->m_nFuel, 300);
    EXPECT_EQ(tanker->GetFuelCargo(), 900);
    // A second round and a second reset come back to the opening too.
    m_supply.RefuelSmallShips();
    m_supply.Reset();
    EXPECT_EQ(destroyer->m_nFuel, 300);
    m_supply.End();
    EXPECT_EQ(cruiser->m_nFuel, 200);
    EXPECT_EQ(tanker->GetFuelCargo(), 900);
    EXPECT_EQ(cruiser->GetNewestSnapshot(), nullptr) << "the end drops the snapshots";
    EXPECT_EQ(tanker->GetNewestSnapshot(), nullptr);
}

TEST_F(SeaSupplyTest, TheEndKeepsTheChangesAndDropsAnEmptiedCargoSlot) {
    CShip* cruiser = w.AddShip(m_cruiser, m_fleet, 600);
    CShip* tanker = w.AddTanker(m_tanker, m_fleet, 400);
    Open();
    m_supply.RefuelAll();
    m_supply.End();
    EXPECT_EQ(cruiser->m_nFuel, 1000);
    EXPECT_EQ(tanker->m_pCargo->FindMaterial(kMaterialFuel), -1) << "the emptied slot is gone";
    m_supply.Reset();
    EXPECT_EQ(cruiser->m_nFuel, 1000) << "after the end there is nothing to go back to";
}

TEST_F(SeaSupplyTest, AFullShipTakesNothing) {
    CShip* cruiser = w.AddShip(m_cruiser, m_fleet);
    CShip* tanker = w.AddTanker(m_tanker, m_fleet, 400);
    EXPECT_EQ(cruiser->RefuelFrom(*tanker, -1), 1);
    EXPECT_EQ(tanker->GetFuelCargo(), 400);
    EXPECT_EQ(CSeaSupply::GetMaxTransfer(*cruiser, *tanker), 0);
}

TEST_F(SeaSupplyTest, ARefuelRequestIsHeldToTheRoomAndTheCargo) {
    CShip* cruiser = w.AddShip(m_cruiser, m_fleet, 700); // room 300
    CShip* tanker = w.AddTanker(m_tanker, m_fleet, 500);
    CShip* poor = w.AddTanker(m_tanker, m_fleet, 100);
    struct Case {
        CShip* supplier;
        int request;
        int amount;
    };
    const Case cases[] = {
        {tanker, -1, 300}, {tanker, 800, 300}, {tanker, 300, 300}, {tanker, 250, 250},
        {tanker, 0, 0},    {tanker, -5, 0},    {poor, -1, 100},    {poor, 150, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSeaSupply::ClampRequest(*cruiser, *c.supplier, c.request), c.amount)
            << "request " << c.request << " from cargo " << c.supplier->GetFuelCargo();
    // An amount of 0 moves nothing.
    cruiser->RefuelFrom(*tanker, 0);
    EXPECT_EQ(cruiser->m_nFuel, 700);
    EXPECT_EQ(tanker->GetFuelCargo(), 500);
}

TEST_F(SeaSupplyTest, WithoutACarrierNothingIsRefuelled) {
    CShip* cruiser = w.AddShip(m_cruiser, m_fleet, 100);
    Open();
    EXPECT_FALSE(m_supply.HasCarrier());
    EXPECT_EQ(m_supply.GetSelectedCarrierShip(), nullptr);
    m_supply.RefuelAll();
    EXPECT_EQ(cruiser->m_nFuel, 100);
    m_supply.End();
}

TEST_F(SeaSupplyTest, TheCarrierChosenFollowsTheRowAndIgnoresOthers) {
    w.AddTanker(m_tanker, m_fleet, 100);
    CShip* second = w.AddTanker(m_tanker, m_fleet, 200);
    Open();
    EXPECT_EQ(m_supply.GetSelectedCarrier(), 0);
    m_supply.SelectCarrier(1);
    EXPECT_EQ(m_supply.GetSelectedCarrierShip(), second);
    m_supply.SelectCarrier(2);
    EXPECT_EQ(m_supply.GetSelectedCarrier(), 1);
    m_supply.End();
}

} // namespace
