// The aircraft loading rules without a window: limits from the ready count, the class's maximum and
// the 999 cap at the base; rows sharing the ship's room; the refusals of the class and of a list
// without a free slot; OK moving ready aircraft to the destination's moved count.
#include "industry/AirLoadRules.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"

namespace {

constexpr int kBase0 = CAirLoadRules::kBaseRowId;
constexpr int kShip0 = CAirLoadRules::kShipRowId;
// Take-off classes of the aircraft types.
constexpr int kTakeoffCarrier = 0;
constexpr int kTakeoffSeaplane = 2;
constexpr int kTakeoffShipSeaplane = 3;

class AirLoadRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        shipClass.m_nType = kShipTypeAircraftTransport;
        shipClass.m_nMaxAircraft = 8;
        shipClass.m_nMaxAircraftTypes = 3;
        ship.m_pClass = &shipClass;
        ship.m_nState = kShipStateNotMoved;
        ship.CreateAirList(3);
    }
    CAir* Type(int takeoff = kTakeoffCarrier) {
        types.push_back(std::make_unique<CAir>());
        types.back()->m_nTakeoffClass = takeoff;
        return types.back().get();
    }
    static void Put(CAirList& list, CAir* type, int ready, int moved) {
        const int slot = list.FindOrAddSlot(type);
        ASSERT_GE(slot, 0);
        list.AddCount(slot, CAirList::kNotMoved, ready);
        list.AddCount(slot, CAirList::kMoved, moved);
    }
    static std::array<int, 2> Counts(const CAirList& list, const CAir* type) {
        const int slot = list.FindSlot(type);
        if (slot < 0) return {-1, -1};
        return {list.GetCount(slot, CAirList::kNotMoved), list.GetCount(slot, CAirList::kMoved)};
    }

    std::vector<std::unique_ptr<CAir>> types;
    CClass shipClass;
    CShip ship;
    CBase base;
};

TEST_F(AirLoadRulesTest, LoadingIsHeldToTheClassMaximumLessWhatIsAboard) {
    CAir* zero = Type();
    CAir* aboard = Type();
    Put(base.m_AirList, zero, 6, 4);
    Put(*ship.m_pAirList, aboard, 2, 3);
    CAirLoadRules rules(ship, base, false);
    EXPECT_EQ(rules.GetRowLimit(kBase0), 3);
    EXPECT_EQ(rules.SetRowCount(kBase0, CAirLoadRules::kMaximum), 3);
    EXPECT_TRUE(rules.CanConfirm());
    // The preview shows what OK will do.
    EXPECT_EQ(Counts(rules.GetBaseList(), zero), (std::array<int, 2>{3, 4}));
    EXPECT_EQ(Counts(rules.GetShipList(), zero), (std::array<int, 2>{0, 3}));
    EXPECT_EQ(Counts(base.m_AirList, zero), (std::array<int, 2>{6, 4})) << "nothing changes before OK";

    rules.Apply();
    EXPECT_EQ(Counts(base.m_AirList, zero), (std::array<int, 2>{3, 4}));
    EXPECT_EQ(Counts(*ship.m_pAirList, zero), (std::array<int, 2>{0, 3}));
    EXPECT_EQ(Counts(*ship.m_pAirList, aboard), (std::array<int, 2>{2, 3}));
    EXPECT_EQ(ship.m_nState, kShipStateMoved);
    ASSERT_NE(ship.GetNewestSnapshot(), nullptr) << "the port dialog's undo needs the ship as it was";
    EXPECT_EQ(ship.GetNewestSnapshot()->m_pAirList->GetTotal(CAirList::kBoth), 5);
}

TEST_F(AirLoadRulesTest, RequestsAreCutToTheLimit) {
    CAir* zero = Type();
    Put(base.m_AirList, zero, 6, 0);
    CAirLoadRules rules(ship, base, false);
    struct Case {
        int value, count;
    };
    for (const Case c : {Case{5, 5}, Case{20, 6}, Case{0, 0}, Case{-7, 0}, Case{CAirLoadRules::kMaximum, 6}}) {
        EXPECT_EQ(rules.SetRowCount(kBase0, c.value), c.count) << c.value;
        EXPECT_EQ(rules.GetRowCount(kBase0), c.count) << c.value;
    }
}

TEST_F(AirLoadRulesTest, TwoRowsShareTheShipsRoom) {
    CAir* first = Type();
    CAir* second = Type();
    Put(base.m_AirList, first, 6, 0);
    Put(base.m_AirList, second, 4, 0);
    Put(*ship.m_pAirList, Type(), 5, 0);
    CAirLoadRules rules(ship, base, false);
    EXPECT_EQ(rules.GetRowLimit(kBase0 + 1), 3);
    rules.SetRowCount(kBase0, 3);
    EXPECT_EQ(rules.GetRowLimit(kBase0 + 1), 0);
    EXPECT_EQ(rules.SetRowCount(kBase0 + 1, 2), 0);
    // Giving back room frees it for the other row; the row's own count never limits itself.
    rules.SetRowCount(kBase0, 1);
    EXPECT_EQ(rules.GetRowLimit(kBase0), 3);
    EXPECT_EQ(rules.GetRowLimit(kBase0 + 1), 2);
}

TEST_F(AirLoadRulesTest, LoadingRefusals) {
    struct Case {
        int takeoff, shipType, code;
    };
    for (const Case c :
         {Case{kTakeoffCarrier, kShipTypeAircraftTransport, 0}, Case{kTakeoffCarrier, kShipTypeTransport, 110},
          Case{kTakeoffSeaplane, kShipTypeAircraftTransport, 112},
          Case{kTakeoffShipSeaplane, kShipTypeAircraftTransport, 114}}) {
        CBase port;
        Put(port.m_AirList, Type(c.takeoff), 4, 0);
        shipClass.m_nType = c.shipType;
        CAirLoadRules rules(ship, port, false);
        EXPECT_EQ(rules.GetRefusal(kBase0), c.code) << c.takeoff << " on " << c.shipType;
        EXPECT_EQ(rules.SetRowCount(kBase0, 4), c.code == 0 ? 4 : 0);
    }
}

TEST_F(AirLoadRulesTest, ATypeWithoutAFreeSlotAboardIsRefusedUntilTheSlotIsFreedAgain) {
    shipClass.m_nMaxAircraft = 30;
    ship.m_pAirList->m_nCapacity = 2;
    Put(*ship.m_pAirList, Type(), 1, 0);
    CAir* second = Type();
    CAir* third = Type();
    Put(base.m_AirList, second, 4, 0);
    Put(base.m_AirList, third, 4, 0);
    CAirLoadRules rules(ship, base, false);
    EXPECT_EQ(rules.GetRefusal(kBase0), 0);
    EXPECT_EQ(rules.GetRefusal(kBase0 + 1), 0);
    rules.SetRowCount(kBase0, 2);
    EXPECT_EQ(rules.GetRefusal(kBase0 + 1), CAirLoadRules::kRefuseTooManyTypes);
    rules.SetRowCount(kBase0, 0);
    EXPECT_EQ(rules.GetRefusal(kBase0 + 1), 0);
}

TEST_F(AirLoadRulesTest, UnloadingIntoNineOtherTypesIsRefused) {
    for (int i = 0; i < CAirList::kMaxSlots; ++i)
        Put(base.m_AirList, Type(), 1, 0);
    Put(*ship.m_pAirList, Type(), 3, 0);
    CAirLoadRules rules(ship, base, true);
    EXPECT_EQ(rules.GetRefusal(kShip0), CAirLoadRules::kRefuseTooManyTypes);
    EXPECT_EQ(rules.SetRowCount(kShip0, CAirLoadRules::kMaximum), 0);
    EXPECT_FALSE(rules.CanConfirm());
}

TEST_F(AirLoadRulesTest, UnloadingStopsAt999MovedAtTheBase) {
    CAir* type = Type();
    Put(base.m_AirList, type, 0, 990);
    Put(*ship.m_pAirList, type, 12, 0);
    CAir* fresh = Type();
    Put(*ship.m_pAirList, fresh, 7, 2);
    CAirLoadRules rules(ship, base, true);
    EXPECT_EQ(rules.GetRowLimit(kShip0), 9);
    EXPECT_EQ(rules.GetRowLimit(kShip0 + 1), 7) << "moved aircraft stay aboard this turn";
    rules.SetRowCount(kShip0, 50);
    rules.SetRowCount(kShip0 + 1, CAirLoadRules::kMaximum);
    rules.Apply();
    EXPECT_EQ(Counts(base.m_AirList, type), (std::array<int, 2>{0, 999}));
    EXPECT_EQ(Counts(base.m_AirList, fresh), (std::array<int, 2>{0, 7}));
    EXPECT_EQ(Counts(*ship.m_pAirList, type), (std::array<int, 2>{3, 0}));
    EXPECT_EQ(Counts(*ship.m_pAirList, fresh), (std::array<int, 2>{0, 2}));
    EXPECT_EQ(ship.m_nState, kShipStateMoved);
}

TEST_F(AirLoadRulesTest, AnEmptiedSourceSlotClosesUp) {
    CAir* first = Type();
    CAir* second = Type();
    Put(base.m_AirList, first, 2, 0);
    Put(base.m_AirList, second, 3, 0);
    CAirLoadRules rules(ship, base, false);
    rules.SetRowCount(kBase0, CAirLoadRules::kMaximum);
    rules.Apply();
    EXPECT_EQ(base.m_AirList.GetAir(0), second);
    EXPECT_EQ(base.m_AirList.GetAir(1), nullptr);
}

TEST_F(AirLoadRulesTest, RowsOfTheOtherModeTakeNothing) {
    CAir* type = Type();
    Put(base.m_AirList, type, 4, 0);
    Put(*ship.m_pAirList, type, 4, 0);
    CAirLoadRules loading(ship, base, false);
    EXPECT_EQ(loading.SetRowCount(kShip0, 2), 0);
    CAirLoadRules unloading(ship, base, true);
    EXPECT_EQ(unloading.SetRowCount(kBase0, 2), 0);
    EXPECT_FALSE(unloading.CanConfirm());
    unloading.Apply();
    EXPECT_EQ(ship.m_nState, kShipStateNotMoved) << "OK without a count changes nothing";
    EXPECT_EQ(ship.GetNewestSnapshot(), nullptr);
}

} // namespace
