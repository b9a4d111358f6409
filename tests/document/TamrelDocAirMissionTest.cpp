// A strike group over its target: the defenders the document gathers for it, nearest first for the
// frame's interception, and what the open history entry's raid result counts of a group.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/Base.h"
#include "model/History.h"
#include "model/TF.h"

namespace {

// Around an Allied base at (200, 200): Allied bases and fleets at distances 0-11, a Japanese base
// and fleet near it, a US-mainland city.
class AirMissionDocTest : public ::testing::Test {
protected:
    // The positions test the limit of 10 cells from both sides: the near base is 6 across and 8
    // down, exactly 10, and the far one is 11 away. The far fleet lies 12 away. The Japanese base
    // and fleet are well inside the limit, so only their side can keep them out.
    AirMissionDocTest() {
        target = AddBase(doc.m_BaseArray, "ﾗﾊﾞｳﾙ", {200, 200}, kSideAllied);
        nearBase = AddBase(doc.m_BaseArray, "ｶﾋﾞｴﾝ", {206, 208}, kSideAllied);     // 10 cells
        farBase = AddBase(doc.m_BaseArray, "ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", {211, 200}, kSideAllied); // 11 cells
        japaneseBase = AddBase(doc.m_BaseArray, "ﾌﾞｶ", {203, 200}, kSideJapan);
        city = AddBase(doc.m_UsMainlandBaseArray, "ｼｱﾄﾙ", {20, 20}, kSideAllied);
        city->m_bWestCoast = 1;
        nearFleet = AddFleet({200, 203}, kSideAllied);
        farFleet = AddFleet({200, 212}, kSideAllied);
        AddFleet({201, 201}, kSideJapan);
        raid.m_nSide = kSideJapan;
        raid.m_pTarget = target;
        raid.m_nMission = kAirMissionDayBombing;
    }

    // The plain pointer is taken before release, because the unique_ptr is empty once the array
    // has been given the base. The array is a parameter so that main-map and US-mainland bases are
    // made the same way.
    static CBase* AddBase(CBaseArray& array, const char* name, CPoint at, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_ptPosition = at;
        base->m_nSide = side;
        CBase* made = base.get();
        array.Add(base.release());
        return made;
    }
    CTF* AddFleet(CPoint at, int side) {
        CTF* fleet = doc.CreateFleet();
        fleet->m_ptPosition = at;
        fleet->m_nSide = side;
        return fleet;
    }
    // Copies the list in its stored order so that a test can compare it whole. A missing list and
    // an empty one both come back empty, so a test that cares must check the pointer itself.
    std::vector<const CBasePoint*> Defenders() const {
        std::vector<const CBasePoint*> listed;
        if (!raid.m_pDefenders) return listed;
        for (int i = 0; i < raid.m_pDefenders->GetSize(); ++i)
            listed.push_back(raid.m_pDefenders->GetAtOrNull(i));
        return listed;
    }

    CTamrelDoc doc;
    CAirForce raid;
    CBase* target = nullptr;
    CBase* nearBase = nullptr;
    CBase* farBase = nullptr;
    CBase* japaneseBase = nullptr;
    CBase* city = nullptr;
    CTF* nearFleet = nullptr;
    CTF* farFleet = nullptr;
};

// The same raid object serves all the cases, so each collection has to replace the previous list.
// The expected order is bases before fleets, not by distance: the base 10 cells off comes before
// the fleet 3 cells off.
TEST_F(AirMissionDocTest, DefendersAreTheTargetSidesBasesThenFleetsWithinTenCellsOrTheTargetAlone) {
    struct Case {
        const char* what;
        int mission;
        bool onCity;
        int lost;
        std::vector<const CBasePoint*> expected;
    };
    const Case cases[] = {
        {"day raid: bases, then fleets, within 10 cells",
         kAirMissionDayBombing,
         false,
         0,
         {target, nearBase, nearFleet}},
        {"strategic raid on a main-map base", kAirMissionStrategicDay, false, 0, {target, nearBase, nearFleet}},
        {"strategic raid on a US-mainland city", kAirMissionStrategicHigh, true, 0, {city}},
        {"target lost on the way", kAirMissionDayBombing, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raid.m_nMission = c.mission;
        raid.m_pTarget = c.onCity ? static_cast<CBasePoint*>(city) : target;
        raid.m_bTargetLost = c.lost;
        doc.CollectDefenders(raid);
        // A lost target still leaves a list, only an empty one; Defenders() alone could not show
        // the difference.
        ASSERT_NE(raid.m_pDefenders, nullptr);
        // The list keeps the target's position as its reference point, also when the target is
        // lost.
        EXPECT_EQ(raid.m_pDefenders->m_ptReference, raid.m_pTarget->GetPosition());
        EXPECT_EQ(Defenders(), c.expected);
    }
}

// The attacked fleet stands 3 cells from an Allied base, yet that base is not listed for a
// counter-attack. The second half shows that taking a defender removes it, so successive calls
// move outwards.
TEST_F(AirMissionDocTest, ACounterAttackIsMetByTheAttackedFleetAloneAndTheNearestIsTakenFirst) {
    raid.m_nMission = kAirMissionCounterAttack;
    raid.m_pTarget = nearFleet;
    doc.CollectDefenders(raid);
    EXPECT_EQ(Defenders(), std::vector<const CBasePoint*>{nearFleet});

    // A day raid's list, taken nearest the target first: the base itself, the fleet 3 cells off,
    // the base 10 cells off; with the target spared, it is never taken.
    raid.m_nMission = kAirMissionDayBombing;
    raid.m_pTarget = target;
    doc.CollectDefenders(raid);
    EXPECT_EQ(raid.TakeNearestDefender(), target);
    EXPECT_EQ(raid.TakeNearestDefender(), nearFleet);
    // Two defenders have been taken, so the list is filled again before the variant that spares
    // the target is tried.
    doc.CollectDefenders(raid);
    EXPECT_EQ(raid.TakeNearestDefenderExceptTarget(), nearFleet);
    EXPECT_EQ(raid.TakeNearestDefenderExceptTarget(), nearBase);
    // The target is still in the list at this point, but it does not count as available, so the
    // call returns null.
    EXPECT_EQ(raid.TakeNearestDefenderExceptTarget(), nullptr) << "only the target is left";
}

// Follows one group of 12 + 9 = 21 aircraft through the fight, recording it before and after.
// Aircraft shot down are gone, while those driven off leave the formation but still come home.
TEST_F(AirMissionDocTest, TheOpenRaidResultCountsAircraftInFormationAsEngagedAndTheSurvivorsHome) {
    CAir zero;
    zero.m_strShortName = "零戦";
    CAir val;
    val.m_strShortName = "九九艦爆";
    const int zeroSlot = raid.m_Group.FindOrAddLoadoutSlot(&zero, kMissionIntercept);
    raid.m_Group.AddCount(zeroSlot, CAirList::kNotMoved, 12);
    const int valSlot = raid.m_Group.FindOrAddLoadoutSlot(&val, kMissionBomb1);
    raid.m_Group.AddCount(valSlot, CAirList::kNotMoved, 9);

    // Nothing open: nothing counted, nothing breaks.
    doc.RecordEngagedAircraft(raid);
    // The call before this had no open entry to write to. Engaged stays at 21 rather than 42, so
    // nothing from it was carried over.
    doc.m_HistoryArray.AddEntry(CHistory::kRaidOnBase, target);
    doc.RecordEngagedAircraft(raid);
    // Over the target 4 Vals fall and 2 Zeros are driven off: 12 - 2 + 2 + 9 - 4 = 17 come home.
    for (int i = 0; i < 4; ++i)
        raid.m_Group.ShootDown(valSlot);
    for (int i = 0; i < 2; ++i)
        raid.m_Group.Repel(zeroSlot);
    doc.RecordSurvivingAircraft(raid);
    // Changing the side sends the next count to the Allied fields. The formation now holds 10 + 5
    // = 15; the two driven off are left out, though they were among the 17 survivors.
    raid.m_nSide = kSideAllied;
    doc.RecordEngagedAircraft(raid);

    const CHistory* entry = doc.m_HistoryArray.GetOpenEntry();
    ASSERT_NE(entry, nullptr);
    const CAirBombingInfo& result = *entry->m_pAirBombing;
    EXPECT_EQ(result.m_nJapanEngaged, 21);
    EXPECT_EQ(result.m_nJapanRemaining, 17);
    EXPECT_EQ(result.m_nAlliedEngaged, 15) << "the Allied group's aircraft in formation after the fight";
    // Survivors were recorded only while the group was Japanese, so this field keeps its 0.
    EXPECT_EQ(result.m_nAlliedRemaining, 0);
}

} // namespace
