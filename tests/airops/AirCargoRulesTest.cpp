// Choosing an air transfer's cargo without a window: one kind only, materials up to the stock left
// and the capacity in whole tons, units up to the capacity over their weight, the mission's own
// fuel kept back, and the load handed back in the first of eight slots. The base never changes.
#include "airops/AirCargoRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Air.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "tests/model/CorpsListFixture.h"

namespace {

class AirCargoRulesTest : public ::testing::Test, public CorpsListFixture {
protected:
    AirCargoRulesTest() {
        attack->m_nAirTransportWeight = 30; // 3 t
        engineer->m_nAirTransportWeight = 0;
        tankA->m_nAirTransportWeight = -1;
        carrier.m_strShortName = "輸送機";
        carrier.m_nTransportCapacity = 25;
        for (int material = 0; material < kMaterialCount; ++material) {
            base.m_nStock[material][CBase::kNotMoved] = 100 + material;
            base.m_nStock[material][CBase::kMoved] = 10 + material;
        }
        Load(base.m_CorpsList, {{attack, 5, 1}, {tankA, 2, 0}, {engineer, 9, 0}});
    }
    // Each carrier lifts 2.5 t.
    void Fly(int carriers) {
        aircraft.Clear();
        aircraft.AddCount(aircraft.FindOrAddSlot(&carrier), CAirList::kNotMoved, carriers);
    }

    CAir carrier;
    CAirList aircraft;
    CBase base;
};

TEST_F(AirCargoRulesTest, TheFuelTheMissionBurnsIsNotOffered) {
    base.m_nStock[kMaterialFuel][CBase::kNotMoved] = 500;
    base.m_nStock[kMaterialFuel][CBase::kMoved] = 40;
    Fly(400); // 1,000 t
    const struct {
        int missionFuel;
        int available;
    } cases[] = {{0, 500}, {120, 380}, {500, 0}, {650, 0}};
    for (const auto& c : cases) {
        CAirCargoRules rules(&base, &aircraft, c.missionFuel);
        EXPECT_EQ(rules.GetAvailable(kMaterialFuel), c.available) << c.missionFuel;
        EXPECT_EQ(rules.GetMovedStock(kMaterialFuel), 40);
        EXPECT_EQ(rules.GetAvailable(kMaterialIron), 103) << "only fuel is kept back";
        EXPECT_EQ(rules.SetMaterialAmount(kMaterialFuel, CAirCargoRules::kMaximum), c.available);
    }
}

// 25 tenths lift 2 tons of a material; the load then holds iron and every other row is refused
// until the iron goes back to 0.
TEST_F(AirCargoRulesTest, OneKindOnlyAndWholeTonsOfMaterial) {
    Fly(1);
    CAirCargoRules rules(&base, &aircraft, 0);
    EXPECT_EQ(rules.GetCapacityText(), "2.5");
    EXPECT_EQ(rules.GetLoadNameText(), "なし");
    EXPECT_EQ(rules.GetLoadWeightText(), "0.0");
    EXPECT_EQ(rules.GetMaxMaterial(kMaterialIron), 2);
    EXPECT_EQ(rules.SetMaterialAmount(kMaterialIron, 9), 2);
    EXPECT_EQ(rules.GetAvailable(kMaterialIron), 101);
    EXPECT_EQ(rules.GetLoadNameText(), "鉄");
    EXPECT_EQ(rules.GetLoadAmountText(), "2");
    EXPECT_EQ(rules.GetLoadWeightText(), "2.0");
    EXPECT_TRUE(rules.HasCargo());
    for (int material = 0; material < kMaterialCount; ++material)
        EXPECT_EQ(rules.GetMaterialRefusal(material), material == kMaterialIron ? 0 : CAirCargoRules::kRefuseOneKind)
            << material;
    EXPECT_EQ(rules.GetUnitRefusal(0), CAirCargoRules::kRefuseOneKind);
    EXPECT_EQ(rules.GetUnitRefusal(1), CAirCargoRules::kRefuseCannotFly) << "a unit that cannot fly says so first";
    EXPECT_EQ(rules.SetMaterialAmount(kMaterialFuel, 1), 0) << "a refused row takes nothing";
    EXPECT_EQ(rules.SetUnitCount(2, 1), 0);

    EXPECT_EQ(rules.SetMaterialAmount(kMaterialIron, 0), 0);
    EXPECT_FALSE(rules.HasCargo());
    EXPECT_EQ(rules.GetLoadNameText(), "なし");
    for (int material = 0; material < kMaterialCount; ++material)
        EXPECT_EQ(rules.GetMaterialRefusal(material), 0) << material;
    EXPECT_EQ(rules.GetUnitRefusal(0), 0);
    EXPECT_EQ(rules.GetUnitRefusal(1), CAirCargoRules::kRefuseCannotFly);
    EXPECT_EQ(rules.SetMaterialAmount(kMaterialAmmunition, -4), 0) << "no negative amount";
    EXPECT_EQ(rules.TakeCargo(), nullptr) << "nothing chosen, no cargo";
}

// 4 carriers lift 10 t: three 3 t units of the five there; the engineers weigh nothing and go by
// their number; the tanks cannot fly.
TEST_F(AirCargoRulesTest, UnitsGoByTheCapacityOverTheirWeight) {
    Fly(4);
    CAirCargoRules rules(&base, &aircraft, 0);
    EXPECT_EQ(rules.GetMaxUnits(0), 3);
    EXPECT_EQ(rules.GetMaxUnits(1), 0);
    EXPECT_EQ(rules.GetMaxUnits(2), 9);
    EXPECT_FALSE(rules.HasUnitRow(3));
    EXPECT_EQ(rules.SetUnitCount(0, CAirCargoRules::kMaximum), 3);
    EXPECT_EQ(rules.GetRemaining().GetCount(0, CCorpsList::kNotMoved), 2);
    EXPECT_EQ(rules.GetRemaining().GetCount(0, CCorpsList::kMoved), 1);
    EXPECT_EQ(rules.GetLoadNameText(), "歩兵");
    EXPECT_EQ(rules.GetLoadAmountText(), "3");
    EXPECT_EQ(rules.GetLoadWeightText(), "9.0");
    EXPECT_EQ(rules.GetUnitWeightText(0), "3");
    EXPECT_EQ(rules.GetUnitWeightText(1), "-");
    EXPECT_EQ(rules.GetMaterialRefusal(kMaterialIron), CAirCargoRules::kRefuseOneKind);
    EXPECT_EQ(rules.GetUnitRefusal(2), CAirCargoRules::kRefuseOneKind);

    const std::unique_ptr<CCarryList> cargo = rules.TakeCargo();
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(cargo->m_nSlotCount, CCarryList::kMaxSlots);
    EXPECT_EQ(cargo->GetCorps(0), attack);
    EXPECT_EQ(cargo->GetAmount(0, CCarryList::kNotMoved), 3);
    EXPECT_EQ(cargo->GetAmount(0, CCarryList::kMoved), 0);
    EXPECT_TRUE(cargo->IsSlotEmpty(1));
    EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{attack, 5, 1}, {tankA, 2, 0}, {engineer, 9, 0}}))
        << "the garrison stays as it was";
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kNotMoved), 103);
}

TEST_F(AirCargoRulesTest, OverdrawnStocksReadZero) {
    base.m_nStock[kMaterialAmmunition][CBase::kNotMoved] = -30;
    base.m_nStock[kMaterialAmmunition][CBase::kMoved] = -5;
    Fly(40);
    CAirCargoRules rules(&base, &aircraft, 0);
    EXPECT_EQ(rules.GetAvailable(kMaterialAmmunition), 0);
    EXPECT_EQ(rules.GetMovedStock(kMaterialAmmunition), 0);
    EXPECT_EQ(rules.SetMaterialAmount(kMaterialAmmunition, CAirCargoRules::kMaximum), 0);
    EXPECT_EQ(rules.SetMaterialAmount(kMaterialAmmunition, 5), 0);
}

TEST_F(AirCargoRulesTest, NoAircraftLiftNothingButWeightlessUnits) {
    CAirCargoRules rules(&base, nullptr, 0);
    EXPECT_EQ(rules.GetCapacityText(), "0.0");
    EXPECT_EQ(rules.SetMaterialAmount(kMaterialCrudeOil, CAirCargoRules::kMaximum), 0);
    EXPECT_EQ(rules.SetUnitCount(0, 1), 0);
    EXPECT_EQ(rules.SetUnitCount(2, 4), 4);
}

} // namespace
