#include "airops/AirOrganizeForceRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/ResponseLevel.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/TF.h"

namespace {

constexpr int kFleetCarrierTakeoff = 0;
constexpr int kFleetFloatTakeoff = 3;
constexpr int kFleetHeavyCruiser = 7;

// A fleet of hand-made ships, each of a class of its own (a carrier unless told), with types that
// fly every row 500 km on 1 fuel a sortie.
class FleetAirRulesTest : public ::testing::Test {
protected:
    FleetAirRulesTest() { fleet.SetOwner(kSideJapan); }

    CAir* NewType(const char* name, int takeoff = kFleetCarrierTakeoff) {
        types.push_back(std::make_unique<CAir>());
        CAir* type = types.back().get();
        type->m_strShortName = name;
        type->m_nFuel = 1;
        type->m_nTakeoffClass = takeoff;
        for (AirMissionRow& row : type->m_missions) {
            row.m_nMobility = 5;
            row.m_nRange = 500;
            row.m_nBombType = kBombSmall;
            row.m_nBombCount = 2;
        }
        return type;
    }
    CShip* NewShip(int shipType = 1, int fuel = 10000) {
        classes.push_back(std::make_unique<CClass>());
        CClass* shipClass = classes.back().get();
        shipClass->m_nType = shipType;
        shipClass->m_nUpperSteps = 8;
        shipClass->m_nMaxAircraftTypes = 5;
        shipClass->m_nHullId = -1;
        ships.push_back(std::make_unique<CShip>());
        CShip* ship = ships.back().get();
        ship->m_pClass = shipClass;
        ship->m_nUpperSteps = 8;
        ship->m_nFuel = fuel;
        ship->m_pLocation = &fleet;
        ship->m_nNameId = -1;
        ship->m_strOwnName.Format("艦%d", static_cast<int>(ships.size()));
        ship->CreateAirList(5);
        all.Add(ship);
        return ship;
    }
    static void Embark(CShip* ship, CAir* type, int n) {
        const int slot = ship->m_pAirList->FindOrAddSlot(type);
        ship->m_pAirList->AddCount(slot, CAirList::kNotMoved, n);
    }
    CAirOrganizeForceRules& Open(int mission, CAirForce* raid = nullptr, CResponseLevel* counter = nullptr) {
        rules = std::make_unique<CAirOrganizeForceRules>(&fleet, all, mission, nullptr, raid, counter);
        return *rules;
    }
    // The ship's index in the organiser (ships are sorted by class).
    int IndexOf(const CShip* ship) const {
        for (int i = 0; i < rules->Organiser().GetShipCount(); ++i)
            if (rules->Organiser().GetShip(i) == ship) return i;
        return -1;
    }

    CTF fleet;
    CShipArray all;
    std::vector<std::unique_ptr<CAir>> types;
    std::vector<std::unique_ptr<CClass>> classes;
    std::vector<std::unique_ptr<CShip>> ships;
    std::unique_ptr<CAirOrganizeForceRules> rules;
};

TEST_F(FleetAirRulesTest, ADamagedDeckRefusesEverySlotAndFullStrengthPassesItBy) {
    CAir* zero = NewType("零戦");
    CShip* sound = NewShip();
    CShip* damaged = NewShip();
    Embark(sound, zero, 20);
    Embark(damaged, zero, 30);
    damaged->m_nUpperSteps = 4; // half of the class's upper steps
    CAirOrganizeForceRules& r = Open(kAirMissionDayBombing);
    r.SelectShip(IndexOf(damaged));
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(r.CountRefusal(slot), 32) << slot;
    EXPECT_FALSE(r.IsCountEnabled(0));
    EXPECT_EQ(r.LoadoutRefusal(0), 32);
    r.FullStrength();
    EXPECT_EQ(r.SelectedShip(), IndexOf(damaged)) << "the selected ship is restored";
    EXPECT_EQ(r.Organiser().GetAssigned(IndexOf(damaged), 0), 0);
    EXPECT_EQ(r.Organiser().GetAssigned(IndexOf(sound), 0), 20);
    EXPECT_TRUE(r.IsOkEnabled());
}

TEST_F(FleetAirRulesTest, APatrolNeedsEightOfOneType) {
    CAir* recon = NewType("零式水偵");
    CAir* other = NewType("九七艦攻");
    CShip* carrier = NewShip();
    Embark(carrier, recon, 12);
    Embark(carrier, other, 12);
    CAirOrganizeForceRules& r = Open(kAirMissionPatrol);
    EXPECT_EQ(r.Organiser().GetLoadout(0, 0), kMissionRecon);
    EXPECT_EQ(r.SetAssigned(0, 7), 7);
    EXPECT_FALSE(r.IsOkEnabled());
    EXPECT_EQ(r.OkRefusal(), 240);
    EXPECT_TRUE(r.UpdateHover(AirOrganizeForceLayout::kOkButton.CenterPoint()));
    EXPECT_EQ(r.GetHover().hint, 240);
    EXPECT_EQ(r.CountRefusal(1), 239) << "a second type";
    EXPECT_FALSE(r.IsCountEnabled(1));
    EXPECT_EQ(r.SetAssigned(0, -1), 8) << "as many as may go stops at eight";
    EXPECT_TRUE(r.IsOkEnabled());
    EXPECT_EQ(r.OkRefusal(), 0);
    r.ClearShip();
    EXPECT_EQ(r.CountRefusal(1), 0) << "nothing assigned: any type may patrol";
    EXPECT_EQ(r.ShownGroupRows(), 1);
}

TEST_F(FleetAirRulesTest, AFifthPairIsRefusedUntilAGroupIsFreed) {
    CShip* first = NewShip();
    CShip* second = NewShip();
    const char* names[] = {"甲", "乙", "丙", "丁", "戊"};
    for (int i = 0; i < 5; ++i) Embark(i < 4 ? first : second, NewType(names[i]), 10);
    CAirOrganizeForceRules& r = Open(kAirMissionReconnaissance);
    r.SelectShip(IndexOf(first));
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(r.SetAssigned(slot, 3), 3);
    r.SelectShip(IndexOf(second));
    EXPECT_EQ(r.CountRefusal(0), 3);
    EXPECT_FALSE(r.IsCountEnabled(0));
    EXPECT_EQ(r.SetAssigned(0, 5), 0) << "a fifth pair gets no aircraft";
    EXPECT_EQ(r.Organiser().m_nAssignedTotal, 12);
    r.SelectShip(IndexOf(first));
    r.SetAssigned(2, 0);
    r.SelectShip(IndexOf(second));
    EXPECT_EQ(r.CountRefusal(0), 0);
    EXPECT_EQ(r.SetAssigned(0, 5), 5);
}

TEST_F(FleetAirRulesTest, AGroupStopsAt999Aircraft) {
    CAir* zero = NewType("零戦");
    CShip* first = NewShip();
    CShip* second = NewShip();
    Embark(first, zero, 600);
    Embark(second, zero, 600);
    CAirOrganizeForceRules& r = Open(kAirMissionTransfer);
    r.SelectShip(IndexOf(first));
    EXPECT_EQ(r.SetAssigned(0, -1), 600);
    r.SelectShip(IndexOf(second));
    EXPECT_EQ(r.SetAssigned(0, -1), 399);
    EXPECT_EQ(r.Organiser().GetAirGroup().GetCount(0, CAirList::kNotMoved), 999);
    EXPECT_EQ(r.Organiser().m_nAssignedTotal, 999);
}

TEST_F(FleetAirRulesTest, TorpedoTypesStartLockedOnTheSecondBombingRow) {
    struct Case {
        int mission;
        int startRow;
        int code;
        bool changeable;
    };
    const Case cases[] = {
        {kAirMissionHighAltitudeBombing, kMissionBomb2, 30, false},
        {kAirMissionNightBombing, kMissionBomb2, 30, false},
        {kAirMissionDayBombing, kMissionBomb1, 0, true},
        {kAirMissionCounterAttack, kMissionBomb1, 0, true},
        {kAirMissionReconnaissance, kMissionRecon, 26, false},
    };
    CAir* kate = NewType("九七艦攻");
    kate->m_bNightFlight = 1;
    kate->m_missions[kMissionBomb1].m_nBombType = kBombTorpedo;
    kate->m_missions[kMissionBomb1].m_nBombCount = 1;
    Embark(NewShip(), kate, 10);
    for (const Case& c : cases) {
        CAirOrganizeForceRules& r = Open(c.mission);
        EXPECT_EQ(r.Organiser().GetLoadout(0, 0), c.startRow) << c.mission;
        EXPECT_EQ(r.LoadoutRefusal(0), c.code) << c.mission;
        EXPECT_EQ(r.IsLoadoutChangeable(0), c.changeable) << c.mission;
        r.ToggleLoadout(0);
        EXPECT_EQ(r.Organiser().GetLoadout(0, 0), c.changeable ? kMissionBomb2 : c.startRow) << c.mission;
    }
}

TEST_F(FleetAirRulesTest, RefusalsFollowTheMissionAndTheDeck) {
    CAir* day = NewType("昼間機");
    CAir* noBomb = NewType("戦闘機");
    noBomb->m_missions[kMissionBomb1].m_nMobility = 0;
    CAir* land = NewType("陸攻", 1);
    CShip* carrier = NewShip();
    Embark(carrier, day, 5);
    Embark(carrier, noBomb, 5);
    Embark(carrier, land, 5);
    struct Case {
        int mission;
        int day, noBomb, land;
    };
    const Case cases[] = {
        {kAirMissionNightBombing, 29, 29, 134},
        {kAirMissionDayBombing, 0, 28, 134},
        {kAirMissionInterceptNight, 229, 229, 134},
        {kAirMissionInterceptDay, 0, 0, 134},
        {kAirMissionTransfer, 0, 0, 134},
    };
    for (const Case& c : cases) {
        CAirOrganizeForceRules& r = Open(c.mission);
        EXPECT_EQ(r.CountRefusal(0), c.day) << c.mission;
        EXPECT_EQ(r.CountRefusal(1), c.noBomb) << c.mission;
        EXPECT_EQ(r.CountRefusal(2), c.land) << c.mission;
    }
}

TEST_F(FleetAirRulesTest, FullStrengthOnABombingMissionLeavesSeaplanes) {
    CAir* kate = NewType("九七艦攻");
    CAir* floatPlane = NewType("零式水偵", kFleetFloatTakeoff);
    CShip* carrier = NewShip();
    CShip* cruiser = NewShip(kFleetHeavyCruiser);
    Embark(carrier, kate, 18);
    Embark(cruiser, floatPlane, 3);
    CAirOrganizeForceRules& day = Open(kAirMissionDayBombing);
    day.FullStrength();
    EXPECT_EQ(day.Organiser().GetAssigned(IndexOf(carrier), 0), 18);
    EXPECT_EQ(day.Organiser().GetAssigned(IndexOf(cruiser), 0), 0);
    EXPECT_EQ(day.Organiser().m_nAssignedTotal, 18);
    CAirOrganizeForceRules& recon = Open(kAirMissionReconnaissance);
    recon.FullStrength();
    EXPECT_EQ(recon.Organiser().GetAssigned(IndexOf(cruiser), 0), 3) << "other missions take seaplanes";
    EXPECT_EQ(recon.Organiser().m_nAssignedTotal, 21);
    recon.ClearAll();
    EXPECT_EQ(recon.Organiser().m_nAssignedTotal, 0);
    EXPECT_FALSE(recon.IsOkEnabled());
}

TEST_F(FleetAirRulesTest, InterceptionAndCounterAttackAreCappedOverAllShips) {
    CAir* zero = NewType("零戦");
    CShip* first = NewShip();
    CShip* second = NewShip();
    Embark(first, zero, 20);
    Embark(second, zero, 20);
    CAirForce raid;
    auto* level = new CResponseLevel;
    level->m_nLevel = 3;
    level->m_nMaximum = 25;
    raid.SetResponseLevel(level);
    CAirOrganizeForceRules& intercept = Open(kAirMissionInterceptDay, &raid);
    EXPECT_EQ(intercept.Level(), 3);
    intercept.FullStrength();
    EXPECT_EQ(intercept.Organiser().m_nAssignedTotal, 25);
    CResponseLevel counter;
    counter.m_nLevel = 2;
    counter.m_nMaximum = 30;
    CAirOrganizeForceRules& strike = Open(kAirMissionCounterAttack, nullptr, &counter);
    EXPECT_EQ(strike.Level(), 2);
    strike.SelectShip(IndexOf(first));
    EXPECT_EQ(strike.SetAssigned(0, -1), 20);
    strike.SelectShip(IndexOf(second));
    EXPECT_EQ(strike.SetAssigned(0, 15), 10);
    EXPECT_EQ(strike.LevelSizeText(), "40") << "the aircraft aboard the fleet";
}

TEST_F(FleetAirRulesTest, ALoadoutThatWouldNeedAFifthGroupIsLocked) {
    CShip* first = NewShip();
    CShip* second = NewShip();
    CAir* a = NewType("甲");
    Embark(first, a, 10);
    Embark(second, a, 10);
    Embark(second, NewType("乙"), 10);
    Embark(second, NewType("丙"), 10);
    Embark(second, NewType("丁"), 10);
    CAirOrganizeForceRules& r = Open(kAirMissionDayBombing);
    r.SelectShip(IndexOf(second));
    for (int slot = 0; slot < 4; ++slot) r.SetAssigned(slot, 2);
    r.ToggleLoadout(2); // 丙 on the second row: four groups in all
    r.SelectShip(IndexOf(first));
    r.SetAssigned(0, 2); // 甲 shares its group with the other ship's
    EXPECT_EQ(r.LoadoutRefusal(0), 31);
    EXPECT_FALSE(r.IsLoadoutChangeable(0));
    r.ToggleLoadout(0);
    EXPECT_EQ(r.Organiser().GetLoadout(IndexOf(first), 0), kMissionBomb1);
    r.SelectShip(IndexOf(second));
    r.SetAssigned(1, 0); // 乙 frees its group
    r.SelectShip(IndexOf(first));
    EXPECT_EQ(r.LoadoutRefusal(0), 0);
    EXPECT_TRUE(r.IsLoadoutChangeable(0));
}

} // namespace
