#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/CorpsTables.h"

namespace {

enum class TransferFlag { None, Pby, Sunderland, C47 };

// An Allied source field and a destination 500 km away, and the types their slots hold.
class AircraftTransferTest : public ::testing::Test {
protected:
    AircraftTransferTest() {
        source.m_nAirfield = 100;
        destination.m_nAirfield = 100;
    }

    // A type in service that flies 1,000 km on every row.
    CAir* Type(int role, TransferFlag flag = TransferFlag::None, int kind = kAirKindLightBomber) {
        types.push_back(std::make_unique<CAir>());
        CAir* type = types.back().get();
        type->m_nRole = role;
        type->m_nKind = role == kAirRoleFighter ? kAirKindLandFighter : kind;
        type->m_nDevelopment = kAirStateNewModel;
        type->m_bPby = flag == TransferFlag::Pby;
        type->m_bSunderland = flag == TransferFlag::Sunderland;
        type->m_bC47 = flag == TransferFlag::C47;
        for (AirMissionRow& row : type->m_missions) {
            row.m_nMobility = 5;
            row.m_nRange = 1000;
        }
        return type;
    }
    static int Park(CBase& base, CAir* type, int ready, int moved = 0) {
        const int slot = base.m_AirList.FindOrAddSlot(type);
        base.m_AirList.AddCount(slot, CAirList::kNotMoved, ready);
        base.m_AirList.AddCount(slot, CAirList::kMoved, moved);
        return slot;
    }
    CCorps* Unit(int kind) {
        units.push_back(std::make_unique<CCorps>());
        units.back()->m_nKind = kind;
        return units.back().get();
    }
    static void Garrison(CBase& base, CCorps* type, int n) {
        const int slot = base.m_CorpsList.FindOrAdd(type);
        base.m_CorpsList.AddCount(slot, CCorpsList::kNotMoved, n);
    }
    // An organiser for the transfer from the source to the destination.
    std::unique_ptr<CAirOrganizeBase> Transfer() {
        auto org = std::make_unique<CAirOrganizeBase>(&source);
        org->m_nMission = kAirMissionTransfer;
        org->m_pTarget = &destination;
        org->m_nDistance = 500;
        return org;
    }

    std::vector<std::unique_ptr<CAir>> types;
    std::vector<std::unique_ptr<CCorps>> units;
    CBase source;
    CBase destination;
};

TEST_F(AircraftTransferTest, FightersOverTheirHalfOfTheFieldTakeTheBombersRoom) {
    // Airfield 100 holding 60 fighters and 10 bombers: fighter room 50 - 60 → 0, bomber room 50 - 10
    // = 40, then 40 - 10 = 30.
    Park(destination, Type(kAirRoleFighter), 60);
    Park(destination, Type(kAirRoleBomber), 10);
    const int fighters = Park(source, Type(kAirRoleFighter), 40);
    const int bombers = Park(source, Type(kAirRoleBomber), 45);
    auto org = Transfer();
    ASSERT_TRUE(org->OrganizeAircraftMove());
    EXPECT_EQ(org->GetAssigned(fighters), 0);
    EXPECT_EQ(org->GetAssigned(bombers), 30);
    EXPECT_EQ(org->GetLoadout(bombers), kMissionMove);
    EXPECT_EQ(org->m_nAssignedTotal, 30);
}

TEST_F(AircraftTransferTest, BombersOverTheirHalfTakeTheFightersRoomButNotBelowNothing) {
    // Fighter room 50 - 20 = 30; bomber room 50 - 70 → 0, its 20 too many off the fighters: 10.
    const int parkedBombers = Park(destination, Type(kAirRoleBomber), 70);
    Park(destination, Type(kAirRoleFighter), 20);
    const int fighters = Park(source, Type(kAirRoleFighter), 40);
    const int bombers = Park(source, Type(kAirRoleBomber), 40);
    auto few = Transfer();
    EXPECT_FALSE(few->OrganizeAircraftMove()); // 10 fighters only
    EXPECT_EQ(few->GetAssigned(fighters), 10);
    EXPECT_EQ(few->GetAssigned(bombers), 0);

    // 110 bombers: 60 too many, and both rooms are gone.
    destination.m_AirList.AddCount(parkedBombers, CAirList::kMoved, 40);
    auto none = Transfer();
    EXPECT_FALSE(none->OrganizeAircraftMove());
    EXPECT_EQ(none->m_nAssignedTotal, 0);
}

TEST_F(AircraftTransferTest, TheSourceKeepsItsReservesAndNineteenAreRefused) {
    source.m_nAirEstablishment[0] = 25; // fighters
    source.m_nAirEstablishment[1] = 10; // bombers
    // 30 + 14 moved fighters are 44: 19 spare, all of them ready.
    const int fighters = Park(source, Type(kAirRoleFighter), 30, 14);
    const int pbys = Park(source, Type(kAirRoleBomber, TransferFlag::Pby, kAirKindFlyingBoat), 30);
    // 10 bombers beyond the PBYs: none spare.
    const int bombers = Park(source, Type(kAirRoleBomber), 10);
    auto nineteen = Transfer();
    EXPECT_FALSE(nineteen->OrganizeAircraftMove());
    EXPECT_EQ(nineteen->GetAssigned(fighters), 19);
    EXPECT_EQ(nineteen->GetAssigned(pbys), 0);
    EXPECT_EQ(nineteen->GetAssigned(bombers), 0);

    source.m_nAirEstablishment[0] = 24;
    auto twenty = Transfer();
    EXPECT_TRUE(twenty->OrganizeAircraftMove());
    EXPECT_EQ(twenty->m_nAssignedTotal, 20);
}

TEST_F(AircraftTransferTest, OnlyTypesInServiceReachingTheDestinationMove) {
    struct Case {
        const char* what;
        int development;
        int moveRange;
        TransferFlag flag;
        int expected;
    };
    const Case cases[] = {
        {"in service", kAirStateNewModel, 500, TransferFlag::None, 25},
        {"old model", kAirStateOldModel, 1000, TransferFlag::None, 0},
        {"range 499", kAirStateNewModel, 499, TransferFlag::None, 0},
        {"C47", kAirStateNewModel, 1000, TransferFlag::C47, 0},
    };
    for (const Case& c : cases) {
        CBase from;
        from.m_nAirfield = 100;
        CAir* type = Type(kAirRoleBomber, c.flag);
        type->m_nDevelopment = c.development;
        type->m_missions[kMissionMove].m_nRange = c.moveRange;
        const int slot = Park(from, type, 25);
        CAirOrganizeBase org(&from);
        org.m_pTarget = &destination;
        org.m_nDistance = 500;
        EXPECT_EQ(org.OrganizeAircraftMove(), c.expected != 0) << c.what;
        EXPECT_EQ(org.GetAssigned(slot), c.expected) << c.what;
    }
}

TEST_F(AircraftTransferTest, SunderlandsGoOnlyToAPortAndTwelveStay) {
    const int boats = Park(source, Type(kAirRoleBomber, TransferFlag::Sunderland, kAirKindFlyingBoat), 30, 4);
    auto noPort = Transfer();
    EXPECT_FALSE(noPort->OrganizeAircraftMove());
    EXPECT_EQ(noPort->GetAssigned(boats), 0);

    destination.m_nPortSize = 1;
    auto port = Transfer();
    EXPECT_TRUE(port->OrganizeAircraftMove());
    EXPECT_EQ(port->GetAssigned(boats), 22); // 34 - 12
}

TEST_F(AircraftTransferTest, AFifthTypeEndsTheTransfer) {
    int slots[5];
    for (int& slot : slots)
        slot = Park(source, Type(kAirRoleBomber), 6);
    auto org = Transfer();
    EXPECT_TRUE(org->OrganizeAircraftMove());
    EXPECT_EQ(org->m_nAssignedTotal, 24);
    EXPECT_EQ(org->GetAssigned(slots[4]), 0);
}

TEST_F(AircraftTransferTest, PbysLeaveOnlyBeyondTheTwelveTheBaseKeeps) {
    struct Case {
        int ready;
        int moved;
        int needed;
        int expected;
    };
    const Case cases[] = {
        {12, 0, 24, 0}, {20, 0, 24, 8}, {20, 0, 5, 5}, {3, 17, 24, 3}, {13, 0, 24, 1}, {20, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CBase from;
        const int slot = Park(from, Type(kAirRoleBomber, TransferFlag::Pby, kAirKindFlyingBoat), c.ready, c.moved);
        CAirOrganizeBase org(&from);
        org.m_nMission = kAirMissionTransfer;
        EXPECT_EQ(org.OrganizePbyMove(c.needed), c.expected != 0) << c.ready << "/" << c.moved << "/" << c.needed;
        EXPECT_EQ(org.GetAssigned(slot), c.expected) << c.ready << "/" << c.moved << "/" << c.needed;
        EXPECT_EQ(org.m_nAssignedTotal, c.expected);
        if (c.expected != 0) { EXPECT_EQ(org.GetLoadout(slot), kMissionMove); }
    }
    CBase without;
    Park(without, Type(kAirRoleBomber), 40);
    CAirOrganizeBase org(&without);
    EXPECT_FALSE(org.OrganizePbyMove(24));
}

TEST_F(AircraftTransferTest, C47sCarryTheAirborneUnitsTheyLift) {
    CCorps* infantry = Unit(kCorpsKindAttack);
    CCorps* paratroops = Unit(kCorpsKindAirborne);
    Garrison(source, infantry, 30);
    Garrison(source, paratroops, 8);
    const int c47 = Park(source, Type(kAirRoleBomber, TransferFlag::C47, kAirKindTransport), 5, 3);
    // A PBY base: 12 of the bomber room stay for its PBYs, 50 - 12 - 30 = 8 are left.
    destination.m_bPbyResident = 1;
    Park(destination, Type(kAirRoleBomber), 30);
    CAirOrganizeBase org(&source);
    org.m_nMission = kAirMissionTransfer;
    ASSERT_TRUE(org.OrganizeC47Move(destination));
    EXPECT_EQ(org.GetAssigned(c47), 5);
    EXPECT_EQ(org.GetLoadout(c47), kMissionMove);
    ASSERT_NE(org.m_pCargo, nullptr);
    const int carried = org.m_pCargo->FindCorps(paratroops);
    ASSERT_GE(carried, 0);
    EXPECT_EQ(org.m_pCargo->GetAmount(carried, CCarryList::kNotMoved), 5);
    EXPECT_EQ(org.m_pCargo->GetCorpsCount(), 5);
    // Three paratroops stay behind with the infantry.
    EXPECT_EQ(source.m_CorpsList.GetCount(source.m_CorpsList.FindType(paratroops), CCorpsList::kNotMoved), 3);
    EXPECT_EQ(source.m_CorpsList.GetTotal(CCorpsList::kBoth), 33);
}

TEST_F(AircraftTransferTest, C47MoveRefusals) {
    CCorps* paratroops = Unit(kCorpsKindAirborne);
    CCorps* infantry = Unit(kCorpsKindAttack);
    CAir* c47Type = Type(kAirRoleBomber, TransferFlag::C47, kAirKindTransport);
    struct Case {
        const char* what;
        int c47Ready;
        int paratroopsAtSource;
        int destinationBombers; // of the 50 bomber room
        int destinationUnits;   // of the 270 a small base holds
        bool destinationSlotsFull;
        bool flies;
    };
    const Case cases[] = {
        {"flies", 6, 6, 44, 264, false, true},
        {"no C47 ready", 0, 6, 0, 0, false, false},
        {"more C47s than bomber room", 6, 6, 45, 0, false, false},
        {"no paratroops", 6, 0, 0, 0, false, false},
        {"no unit room", 6, 6, 0, 265, false, false},
        {"no slot for the type", 6, 6, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        CBase from;
        from.m_nAirfield = 100;
        Park(from, c47Type, c.c47Ready, 2);
        if (c.paratroopsAtSource) Garrison(from, paratroops, c.paratroopsAtSource);
        CBase to;
        to.m_nAirfield = 100;
        if (c.destinationBombers) Park(to, Type(kAirRoleBomber), c.destinationBombers);
        if (c.destinationUnits) Garrison(to, infantry, c.destinationUnits);
        if (c.destinationSlotsFull)
            for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
                Garrison(to, Unit(kCorpsKindDefence), 1);
        CAirOrganizeBase org(&from);
        EXPECT_EQ(org.OrganizeC47Move(to), c.flies) << c.what;
        EXPECT_EQ(org.m_pCargo != nullptr, c.flies) << c.what;
        // Refused: the garrison keeps its paratroops.
        if (!c.flies) { EXPECT_EQ(from.m_CorpsList.GetTotal(CCorpsList::kBoth), c.paratroopsAtSource) << c.what; }
    }
}

TEST_F(AircraftTransferTest, AirborneDropLiftsOneUnitPerC47WithinTheTargetsRoom) {
    CCorps* paratroops = Unit(kCorpsKindAirborne);
    const int c47 = Park(source, Type(kAirRoleBomber, TransferFlag::C47, kAirKindTransport), 7, 4);
    CBase target; // area 0: room for 270 units
    struct Case {
        int committed;
        int lifted;
    };
    for (const Case c : {Case{0, 7}, Case{266, 4}, Case{270, 0}}) {
        CBase from;
        from.m_nAirfield = 100;
        from.m_AirList.Copy(source.m_AirList);
        Garrison(from, paratroops, 10);
        CAirOrganizeBase org(&from);
        org.m_nMission = kAirMissionAirborne;
        org.m_pTarget = &target;
        CCorpsList* troops = nullptr;
        EXPECT_EQ(org.OrganizeAirborne(troops, c.committed), c.lifted != 0) << c.committed;
        if (c.lifted == 0) {
            EXPECT_EQ(troops, nullptr);
            continue;
        }
        ASSERT_NE(troops, nullptr);
        EXPECT_EQ(troops, org.m_pAirborneTroops.get());
        EXPECT_EQ(troops->GetTotal(CCorpsList::kNotMoved), c.lifted) << c.committed;
        EXPECT_EQ(from.m_CorpsList.GetTotal(CCorpsList::kNotMoved), 10 - c.lifted) << c.committed;
        EXPECT_EQ(org.GetAssigned(c47), 7);
        EXPECT_EQ(org.GetLoadout(c47), kMissionAirborne);
    }

    // No C47, or no paratroops: no drop.
    CBase noTransports;
    Garrison(noTransports, paratroops, 10);
    CAirOrganizeBase without(&noTransports);
    without.m_pTarget = &target;
    CCorpsList* troops = nullptr;
    EXPECT_FALSE(without.OrganizeAirborne(troops, 0));
    CBase noTroops;
    Park(noTroops, Type(kAirRoleBomber, TransferFlag::C47, kAirKindTransport), 7);
    CAirOrganizeBase empty(&noTroops);
    empty.m_pTarget = &target;
    EXPECT_FALSE(empty.OrganizeAirborne(troops, 0));
    EXPECT_EQ(troops, nullptr);
    EXPECT_EQ(empty.m_pAirborneTroops, nullptr);
}

} // namespace
