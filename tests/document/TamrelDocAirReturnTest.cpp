// The return and landing of air groups on small worlds: where the survivors come down, what a
// sunk fleet, a taken base or a small airfield loses, and what a group brings home besides its
// aircraft.
#include <gtest/gtest.h>

#include <memory>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirReturnRules.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"

namespace {

// A type of the first class needs a sufficient airfield to land at a base; one of the second comes
// down whatever the airfield.
constexpr int kRunwayTakeoff = 1;
constexpr int kFloatTakeoff = 2;

// A Japanese home base (airfield 60) and an Allied one, a land fighter and a seaplane, and a group
// flying from home. The types outlive the document, whose lists point at them.
struct AirReturnWorld {
    CAir fighter;
    CAir seaplane;
    CTamrelDoc doc;
    // This initialiser already adds to the document, so doc has to be declared before home and
    // enemy.
    CBase* home = AddBase("ﾗﾊﾞｳﾙ", kSideJapan);
    CBase* enemy = AddBase("ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", kSideAllied);
    CAirForce group;

    // Sets up a Japanese day interception from home. Tests change only what they need, but the
    // side of the base and that of the group have to change together, or the base counts as taken.
    AirReturnWorld() {
        fighter.m_strName = "零戦";
        fighter.m_nTakeoffClass = kRunwayTakeoff;
        seaplane.m_strName = "二式水戦";
        seaplane.m_nTakeoffClass = kFloatTakeoff;
        home->m_nAirfield = 60;
        group.m_pSource = home;
        group.m_pTarget = enemy;
        group.m_nSide = kSideJapan;
        group.m_nMission = kAirMissionInterceptDay;
    }
    // The document's array gets the pointer first and the unique_ptr lets go of it afterwards, so
    // the base has an owner at each step.
    CBase* AddBase(const char* name, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        doc.m_BaseArray.Add(base.get());
        return base.release();
    }
    // The new fleet has no ship, and the landing treats such a fleet as wiped out. Use AddShipAt
    // as well when aircraft should be able to come home to it.
    CTF* AddFleet(int side) {
        auto fleet = std::make_unique<CTF>();
        fleet->m_strName = "第一艦隊";
        fleet->m_nSide = side;
        doc.m_TFArray.Add(fleet.get());
        return fleet.release();
    }
    void AddShipAt(CBasePoint* at) {
        auto ship = std::make_unique<CShip>();
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        doc.m_ShipArray.Add(ship.release());
    }
    // Returns the slot in the group, which a test needs later to shoot down aircraft of this type.
    int Fly(CAir& type, int n) {
        const int slot = group.m_Group.FindOrAddLoadoutSlot(&type, 0);
        group.m_Group.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    // Adds up moved and not moved aircraft, so the tests do not depend on how the landing books
    // them. A type the base does not hold counts as 0.
    int AtHome(CAir& type) const {
        const int slot = home->m_AirList.FindSlot(&type);
        return slot < 0 ? 0 : home->m_AirList.GetCount(slot, CAirList::kBoth);
    }
};

// The airfield limit lies between 39 and 40 and applies to the land fighters only: at 39 all 5 are
// lost while the 3 seaplanes land. The loss is announced to the Japanese side alone.
TEST(AirReturnLandingTest, InterceptorsAtAnAirfieldOf39LoseTheirLandPlanesAndAt40AllLand) {
    const struct {
        int airfield;
        int side;
        int fightersHome;
        bool told;
    } cases[] = {
        {39, kSideJapan, 0, true},
        {40, kSideJapan, 5, false},
        // The Allies lose theirs without a word.
        {39, kSideAllied, 0, false},
    };
    for (const auto& c : cases) {
        AirReturnWorld w;
        w.home->m_nAirfield = c.airfield;
        // Base and group change side together; otherwise the Allied case would be a base taken by
        // the enemy.
        w.home->m_nSide = c.side;
        w.group.m_nSide = c.side;
        w.Fly(w.fighter, 5);
        w.Fly(w.seaplane, 3);
        NoticeRecorder notices;
        EXPECT_EQ(w.doc.LandInterceptors(w.group), nullptr);
        EXPECT_EQ(w.AtHome(w.fighter), c.fightersHome) << c.airfield;
        EXPECT_EQ(w.AtHome(w.seaplane), 3) << "seaplanes come down anywhere";
        // This has to stop the test on a wrong count, because the first notice is read by index
        // just below.
        ASSERT_EQ(notices.Count(), c.told ? 1u : 0u) << c.airfield;
        if (c.told) {
            EXPECT_EQ(notices.Notices()[0].caption, CString("迎撃機不時着"));
            EXPECT_EQ(notices.Notices()[0].text, CString("飛行場能力不足のため不時着機発生せり"));
        }
    }
}

// Interceptors and returning raids go through different landing calls but meet the same losses,
// with the same caption and the same text for each cause.
TEST(AirReturnLandingTest, AGroupWhoseFleetIsSunkOrEmptyOrWhoseBaseIsTakenLosesItsAircraft) {
    enum class Place { FleetOutOfGame, FleetWithoutShip, BaseTaken };
    const struct {
        Place place;
        bool interceptors;
        const char* text;
    } cases[] = {
        {Place::FleetOutOfGame, true, "艦隊全滅のため、迎撃編隊不時着せり"},
        {Place::FleetWithoutShip, true, "艦隊全滅のため、迎撃編隊不時着せり"},
        {Place::BaseTaken, true, "根拠地占領のため、迎撃編隊不時着せり"},
        {Place::FleetOutOfGame, false, "艦隊全滅のため、迎撃編隊不時着せり"},
        {Place::BaseTaken, false, "根拠地占領のため、迎撃編隊不時着せり"},
    };
    for (const auto& c : cases) {
        AirReturnWorld w;
        // A fleet that left the game: the document no longer holds it.
        CTF gone;
        gone.m_nSide = kSideJapan;
        // The group's source is a fleet that was never added to the document, which is what marks
        // it as out of the game.
        if (c.place == Place::FleetOutOfGame) w.group.m_pSource = &gone;
        if (c.place == Place::FleetWithoutShip) w.group.m_pSource = w.AddFleet(kSideJapan);
        // Only the base changes side while the group stays Japanese, and that mismatch is what
        // makes the base count as taken.
        if (c.place == Place::BaseTaken) w.home->m_nSide = kSideAllied;
        if (!c.interceptors) w.group.m_nMission = kAirMissionDayBombing;
        w.Fly(w.fighter, 5);
        NoticeRecorder notices;
        CTF* dialog = c.interceptors ? w.doc.LandInterceptors(w.group) : w.doc.LandAirForce(w.group);
        EXPECT_EQ(dialog, nullptr);
        EXPECT_EQ(w.AtHome(w.fighter), 0);
        ASSERT_EQ(notices.Count(), 1u) << c.text;
        EXPECT_EQ(notices.Notices()[0].caption, CString("迎撃機不時着"));
        EXPECT_EQ(notices.Notices()[0].text, CString(c.text));
    }
}

// A non-null return names the fleet whose landing the player has to settle; null means there is
// nothing to ask.
TEST(AirReturnLandingTest, SurvivorsComingHomeToAJapaneseFleetGoToThePlayersDialog) {
    AirReturnWorld w;
    CTF* fleet = w.AddFleet(kSideJapan);
    // Without a ship at the fleet this would be the wiped-out case and the aircraft would be lost.
    w.AddShipAt(fleet);
    w.group.m_pSource = fleet;
    w.group.m_nMission = kAirMissionDayBombing;
    const int slot = w.Fly(w.fighter, 2);
    EXPECT_EQ(w.doc.LandAirForce(w.group), fleet);
    // Shot down to the last: nothing to land, no dialog.
    w.group.m_Group.ShootDown(slot);
    // The second loss brings the two fighters to 0, so the same call on the same group now returns
    // null.
    w.group.m_Group.ShootDown(slot);
    EXPECT_EQ(w.doc.LandAirForce(w.group), nullptr);
}

// Closing up the base's list does not depend on anything landing: the seaplanes move from slot 1
// to slot 0 although the whole group was lost.
TEST(AirReturnLandingTest, AllShotDownNothingLandsAndAJapaneseBaseClosesUpTheSlotsTheLaunchEmptied) {
    AirReturnWorld w;
    w.group.m_nMission = kAirMissionDayBombing;
    // The launch took every fighter: its slot stays empty ahead of the seaplanes.
    w.home->m_AirList.FindOrAddSlot(&w.fighter);
    // The fighter slot made just before holds a type but no aircraft, so the seaplanes start in
    // slot 1.
    w.home->m_AirList.AddCount(w.home->m_AirList.FindOrAddSlot(&w.seaplane), CAirList::kNotMoved, 4);
    const int slot = w.Fly(w.fighter, 3);
    for (int i = 0; i < 3; ++i)
        w.group.m_Group.ShootDown(slot);
    NoticeRecorder notices;
    EXPECT_EQ(w.doc.LandAirForce(w.group), nullptr);
    // A group shot down to the last aircraft is not a forced landing, so no notice appears.
    EXPECT_EQ(notices.Count(), 0u);
    EXPECT_EQ(w.home->m_AirList.GetAir(0), &w.seaplane);
    EXPECT_EQ(w.home->m_AirList.GetCount(0, CAirList::kNotMoved), 4);
    EXPECT_EQ(w.home->m_AirList.GetAir(1), nullptr);
}

// Both sides start with four resident types and receive a fifth. The Allied base ends with 4 types
// and the Japanese one with 5, and the 6 returning fighters land in both.
TEST(AirReturnLandingTest, AnAlliedBaseTakesItsReturningTypesWithinItsLimitOfTypes) {
    // Four fighter types at the base, a fifth comes home: an Allied base drops the type it values
    // least (priority 1) to make room; any other base simply adds it.
    const struct {
        int side;
        int types;
        bool droppedKept;
    } cases[] = {{kSideAllied, 4, false}, {kSideJapan, 5, true}};
    for (const auto& c : cases) {
        CAir resident[4]; // outlives the base's list
        AirReturnWorld w;
        for (int i = 0; i < 4; ++i) {
            // The priorities are 10, 11, 1 and 13, so the third type is the lowest and the one to
            // be dropped. As it is neither first nor last, a choice by position would not pass.
            resident[i].m_nPriorityDeletion = i == 2 ? 1 : 10 + i;
            w.home->m_AirList.AddCount(w.home->m_AirList.FindOrAddSlot(&resident[i]), CAirList::kNotMoved, 2);
        }
        w.home->m_nSide = c.side;
        w.group.m_nSide = c.side;
        w.group.m_nMission = kAirMissionDayBombing;
        w.Fly(w.fighter, 6);
        EXPECT_EQ(w.doc.LandAirForce(w.group), nullptr);
        int types = 0;
        // Goes through every slot, because an emptied slot may lie between occupied ones.
        for (int s = 0; s < CAirList::kMaxSlots; ++s)
            types += w.home->m_AirList.GetAir(s) ? 1 : 0;
        EXPECT_EQ(types, c.types) << c.side;
        EXPECT_EQ(w.AtHome(w.fighter), 6) << c.side;
        EXPECT_EQ(w.home->m_AirList.FindSlot(&resident[2]) >= 0, c.droppedKept) << c.side;
    }
}

// The first two cases are recorded, and the others each break one condition: no bombs hit, a
// bombing mission, an Allied group, a base as source. A new case should likewise differ in one
// point, so that a failure shows which condition is at fault.
TEST(AirReturnLoadTest, AnAlliedRaidOnAMainBaseThatNeverBombedIsRememberedAsLost) {
    enum class From { MainBase, UsMainland, Fleet };
    const struct {
        const char* what;
        int side;
        int mission;
        int bombed;
        From from;
        bool recorded;
    } cases[] = {
        {"day raid", kSideAllied, kAirMissionDayBombing, 0, From::MainBase, true},
        {"strategic night raid from the mainland", kSideAllied, kAirMissionStrategicNight, 0, From::UsMainland, true},
        {"bombs fell", kSideAllied, kAirMissionDayBombing, 1, From::MainBase, false},
        {"reconnaissance", kSideAllied, kAirMissionReconnaissance, 0, From::MainBase, false},
        {"from a fleet", kSideAllied, kAirMissionHighAltitudeBombing, 0, From::Fleet, false},
        {"Japanese", kSideJapan, kAirMissionDayBombing, 0, From::MainBase, false},
    };
    for (const auto& c : cases) {
        AirReturnWorld w;
        // The Allied main-map base is the default source. The Japanese case keeps it too, so only
        // the group's side can stop the record.
        CBasePoint* source = w.enemy;
        if (c.from == From::UsMainland) {
            auto mainland = std::make_unique<CBase>();
            mainland->m_nSide = kSideAllied;
            source = mainland.get();
            // Mainland bases are held in an array of their own, yet a raid from there is
            // remembered like one from the main map.
            w.doc.m_UsMainlandBaseArray.Add(mainland.release());
        } else if (c.from == From::Fleet) {
            source = w.AddFleet(kSideAllied);
        }
        w.group.m_pSource = source;
        w.group.m_pTarget = w.home;
        w.group.m_nSide = c.side;
        w.group.m_nMission = c.mission;
        w.group.m_bBombsHit = c.bombed;
        w.doc.SettleReturnedLoad(w.group);
        // The record is looked up by source and target together, so a raid from another base would
        // not answer here.
        EXPECT_EQ(w.doc.m_SinarioHeader.IsRecentLostRaid(source, w.home) != 0, c.recorded) << c.what;
    }
}

// In the group's list the not moved troops are those that landed and the moved ones those flown
// back. Of 5 and 3, only the 3 return, and they arrive at the base as moved.
TEST(AirReturnLoadTest, AirborneTroopsFlownBackRejoinTheirBaseAsMovedUnlessTheBaseIsTaken) {
    for (const bool taken : {false, true}) {
        CCorps paratroops; // outlives the base's list
        AirReturnWorld w;
        w.group.m_nMission = kAirMissionAirborne;
        w.group.m_pAttackPlan = std::make_unique<AirborneAttackPlan>();
        w.group.m_pAirborneTroops = std::make_unique<CCorpsList>();
        const int slot = w.group.m_pAirborneTroops->FindOrAdd(&paratroops);
        // Five landed, three flown back.
        w.group.m_pAirborneTroops->AddCount(slot, CCorpsList::kNotMoved, 5);
        w.group.m_pAirborneTroops->AddCount(slot, CCorpsList::kMoved, 3);
        // With the base in enemy hands the 3 troops are not added to it, and their type is missing
        // from its list altogether.
        if (taken) w.home->m_nSide = kSideAllied;
        w.doc.SettleReturnedLoad(w.group);
        const int at = w.home->m_CorpsList.FindType(&paratroops);
        if (taken) {
            EXPECT_LT(at, 0);
        } else {
            ASSERT_GE(at, 0);
            EXPECT_EQ(w.home->m_CorpsList.GetCount(at, CCorpsList::kMoved), 3);
            EXPECT_EQ(w.home->m_CorpsList.GetCount(at, CCorpsList::kNotMoved), 0);
        }
        // Troops and attack plan are released in both outcomes, so the group no longer carries
        // them after the settlement.
        EXPECT_EQ(w.group.m_pAirborneTroops, nullptr);
        EXPECT_EQ(w.group.m_pAttackPlan, nullptr);
    }
}

// The cargo follows the group's target, not its source. The 120 fuel are loaded as not moved but
// enter the stock of the destination as moved.
TEST(AirReturnLoadTest, ATransfersCargoGoesIntoTheBaseItLandsAt) {
    AirReturnWorld w;
    CBase* other = w.AddBase("ﾄﾗｯｸ", kSideJapan);
    w.group.m_nMission = kAirMissionTransfer;
    w.group.m_pTarget = other;
    w.group.m_pCargo = std::make_unique<CCarryList>(4);
    const int slot = w.group.m_pCargo->FindOrAddMaterial(kMaterialFuel);
    w.group.m_pCargo->AddAmount(slot, CCarryList::kNotMoved, 120);
    w.doc.SettleReturnedLoad(w.group);
    EXPECT_EQ(other->GetStock(kMaterialFuel, CBase::kMoved), 120);
    // The base the group started from gets nothing back.
    EXPECT_EQ(w.home->GetStock(kMaterialFuel, CBase::kMoved), 0);
    // The cargo list is released once its contents are in the base, so the same load cannot be
    // added twice.
    EXPECT_EQ(w.group.m_pCargo, nullptr);
}

} // namespace
