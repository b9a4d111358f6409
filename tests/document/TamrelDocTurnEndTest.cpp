// The turn end, the phase steps (morale, Allied patrols, uprisings) and the end of a scenario with
// its conversion into the long campaign.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "tests/support/Printers.h"

namespace {

// The m_nKind value that marks a corps type as one an uprising can raise.
constexpr int kMilitiaKind = 4;

// The array takes ownership, and the returned pointer is for setting further fields while the
// document lives. The unique_ptr lets go only after Add has returned, so an exception in Add would
// not leak the base.
CBase* AddBase(CBaseArray& bases, const char* name, int side) {
    auto base = std::make_unique<CBase>();
    base->m_strName = name;
    base->m_nSide = side;
    bases.Add(base.get());
    return base.release();
}

// As with AddBase, the document owns the ship and the caller gets a plain pointer. The location is
// stored as given, so it may be a base or a country.
CShip* AddShip(CTamrelDoc& doc, CBasePoint* at, int state, int allegiance = kSideJapan) {
    auto ship = std::make_unique<CShip>();
    ship->m_pLocation = at;
    ship->m_nState = state;
    ship->m_nAllegiance = allegiance;
    doc.m_ShipArray.Add(ship.get());
    return ship.release();
}

// What the rules asked of the air missions and the computer player.
class RecordingServices : public CTamrelDoc::IAlliedTurnServices {
public:
    // The request is recorded before the answer is given, so refused bases appear in the list too.
    // A true result tells the document that the mission was assigned.
    bool LaunchBasePatrol(CBase& base) override {
        m_patrols.push_back(base.GetDisplayName().GetString());
        return m_acceptBases;
    }
    // Refuses, but still records the name, so a fleet that was asked would show up in the
    // comparison of names.
    bool LaunchFleetPatrol(CTF& fleet) override {
        m_patrols.push_back(fleet.GetDisplayName().GetString());
        return false;
    }

    // Set to false to make each base refuse, which forces the document to go through all its
    // candidates.
    bool m_acceptBases = true;
    std::vector<std::string> m_patrols;
};

// --- the turn end

TEST(TamrelDocTurnEndTest, TurnEndLeavesNoShipMovedAndTheTurnOneHigher) {
    CTamrelDoc doc;
    auto country = std::make_unique<CCountry>();
    CCountry* home = country.get();
    doc.m_CountryArray.Add(country.release());
    CBase* base = AddBase(doc.m_BaseArray, "呉", kSideJapan);
    // The not-moved and moved parts of one stock are given different amounts, so the merged sum of
    // 120 cannot be mistaken for either part.
    base->m_nStock[3][CBase::kNotMoved] = 100;
    base->m_nStock[3][CBase::kMoved] = 20;
    AddBase(doc.m_UsMainlandBaseArray, "ｼｱﾄﾙ", kSideAllied)->m_nStock[5][CBase::kMoved] = 7;
    // Covers the named states and one number without a name here, 12, which the turn end has to
    // leave as it is.
    const int states[] = {kShipStateNotBuilt, kShipStateInDock, kShipStateNotMoved,
                          kShipStateMoved,    kShipStateSunk,   12};
    std::vector<CShip*> ships;
    for (int state : states) {
        ships.push_back(AddShip(doc, base, state));
        // Each state yields two ships, a Japanese one at a base and an Allied one in a country, so
        // neither side nor place may exempt a ship. State i gives ships 2i and 2i + 1.
        ships.push_back(AddShip(doc, home, state, kSideAllied));
    }
    doc.m_SinarioHeader.m_nTurn = 57;
    doc.m_SinarioHeader.m_bReconDone = 1;

    doc.EndTurn();

    EXPECT_EQ(doc.m_SinarioHeader.m_nTurn, 58);
    EXPECT_EQ(doc.m_SinarioHeader.m_bReconDone, 0);
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
        EXPECT_NE(doc.m_ShipArray.GetAtOrNull(i)->m_nState, kShipStateMoved) << i;
    // Ship 6 comes from states[3], the moved state, at the base. Ships 2 and 10 below come from
    // states[1] and states[5].
    EXPECT_EQ(ships[6]->m_nState, kShipStateNotMoved);
    EXPECT_EQ(ships[2]->m_nState, kShipStateInDock);
    EXPECT_EQ(ships[10]->m_nState, 12);
    // Both base arrays close their turn.
    EXPECT_EQ(base->GetStock(3, CBase::kNotMoved), 120);
    EXPECT_EQ(base->GetStock(3, CBase::kMoved), 0);
    EXPECT_EQ(doc.m_UsMainlandBaseArray.GetAtOrNull(0)->GetStock(5, CBase::kNotMoved), 7);
}

// The aircrew train on the odd periods of the turn that ends, so the skill grows before the turn
// advances: turn 56 is the 7th period of its month, turn 57 the 8th.
TEST(TamrelDocTurnEndTest, AircrewSkillGrowsForTheTurnThatEnds) {
    for (auto [turn, growth] : {std::pair{56, 1}, std::pair{57, 0}}) {
        CTamrelDoc doc;
        doc.m_SinarioHeader.m_nTurn = turn;
        // The skills lie in one flat array with two roles for each nation, hence nation * 2 +
        // role. The value is read before the turn ends so that the test depends on the growth, not
        // on the starting skill.
        const int before = doc.m_SinarioHeader.m_anAircrewSkill[kAirNationNavy * 2 + kAirRoleFighter];
        doc.EndTurn();
        EXPECT_EQ(doc.m_SinarioHeader.m_nTurn, turn + 1);
        // If the turn advanced first, the run from 56 would be judged as turn 57 and gain nothing.
        EXPECT_EQ(doc.m_SinarioHeader.m_anAircrewSkill[kAirNationNavy * 2 + kAirRoleFighter], before + growth) << turn;
    }
}

TEST(TamrelDocTurnEndTest, ResetTurnFlagsClearsTheBasesPerTurnValues) {
    CTamrelDoc doc;
    CBase* base = AddBase(doc.m_BaseArray, "呉", kSideJapan);
    base->m_bScouted = 1;
    base->m_nPatrolRadius = 30;
    CBase* usBase = AddBase(doc.m_UsMainlandBaseArray, "ｼｱﾄﾙ", kSideAllied);
    usBase->m_nPatrolRadius = 30;
    doc.ResetTurnFlags();
    EXPECT_EQ(base->m_bScouted, 0);
    EXPECT_EQ(base->m_nPatrolRadius, 0);
    // Only the main map's bases have per-turn values to clear.
    EXPECT_EQ(usBase->m_nPatrolRadius, 30);
}

TEST(TamrelDocTurnEndTest, ObsoleteAircraftGoFromTheAlliedNetworkAndTheWestCoast) {
    CTamrelDoc doc;
    auto type = std::make_unique<CAir>();
    // The type has two scrap turns, 5 and 10. The test runs at turn 10 exactly, so reaching the
    // later one is already enough.
    type->m_nLimitedScrapTurn = 5;
    type->m_nFullScrapTurn = 10;
    CAir* obsolete = type.get();
    doc.m_AirArray.Add(type.release());
    // Puts 12 aircraft of the type into the base's not-moved count and returns the base, so that
    // creating and equipping it fit in one expression.
    auto equip = [&](CBase* base) {
        base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(obsolete), CAirList::kNotMoved, 12);
        return base;
    };
    CBase* front = equip(AddBase(doc.m_BaseArray, "ﾇｰﾒｱ", kSideAllied));
    front->m_nEmergence = 1;
    CBase* japanese = equip(AddBase(doc.m_BaseArray, "ﾗﾊﾞｳﾙ", kSideJapan));
    // Carries the same value as the Allied base above, which leaves the side as the difference
    // that saves these aircraft.
    japanese->m_nEmergence = 1;
    CBase* westCoast = equip(AddBase(doc.m_UsMainlandBaseArray, "ｼｱﾄﾙ", kSideAllied));
    westCoast->m_bWestCoast = 1;
    // Differs from the west coast base in the missing m_bWestCoast flag, which keeps its 12
    // aircraft in place.
    CBase* inland = equip(AddBase(doc.m_UsMainlandBaseArray, "ﾃﾞﾝﾊﾞｰ", kSideAllied));
    doc.m_SinarioHeader.m_nTurn = 10;
    doc.ScrapObsoleteAircraft();
    // Totals both the moved and not-moved counts, so aircraft merely shifted from one to the other
    // would not pass as scrapped.
    EXPECT_EQ(front->m_AirList.GetTotal(CAirList::kBoth), 0);
    EXPECT_EQ(westCoast->m_AirList.GetTotal(CAirList::kBoth), 0);
    EXPECT_EQ(japanese->m_AirList.GetTotal(CAirList::kBoth), 12);
    EXPECT_EQ(inland->m_AirList.GetTotal(CAirList::kBoth), 12);
}

// --- phase steps

TEST(TamrelDocTurnEndTest, BaseMoraleFollowsTheSide) {
    CTamrelDoc doc;
    // Morale by date in mid-1944, when the two sides' values differ from each other and from 3.
    doc.m_SinarioHeader.m_bMoraleByDate = 1;
    doc.m_SinarioHeader.m_nTurn = DateToTurn(1944, 6, 1);
    const int japanese = doc.m_SinarioHeader.GetBaseMorale(kSideJapan);
    const int allied = doc.m_SinarioHeader.GetBaseMorale(kSideAllied);
    // Preconditions of the test: if two of the three values were equal, a base given the wrong
    // side's morale could pass unnoticed.
    ASSERT_NE(japanese, allied);
    ASSERT_NE(allied, 3);
    ASSERT_NE(japanese, 3);
    const std::pair<int, int> cases[] = {
        {kSideJapan, japanese}, {kSideAllied, allied}, {kSideNeutral, 3}, {kSideDemilitarised, 3}};
    // Starts from -5, a value none of the cases expects, so a base the update skips is caught.
    // Bases are added in the order of the cases, which lets the loop below use one index for both.
    for (const auto& c : cases)
        AddBase(doc.m_BaseArray, "基地", c.first)->m_nMorale = -5;
    doc.UpdateBaseMorale();
    for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i)
        EXPECT_EQ(doc.m_BaseArray.GetAtOrNull(i)->m_nMorale, cases[i].second) << i;
}

TEST(TamrelDocTurnEndTest, AlliedPatrolsFlyFromBasesThatMayOneAtATime) {
    CTamrelDoc doc;
    RecordingServices services;
    doc.m_pAlliedTurnServices = &services;
    AddBase(doc.m_BaseArray, "ﾇｰﾒｱ", kSideAllied)->m_nPortSize = 1;
    AddBase(doc.m_BaseArray, "ｴﾌｪﾃ", kSideAllied)->m_nPortSize = 2;
    // The next three bases each fail one condition: no port, a patrol radius already set, and the
    // wrong side. Just the first two bases remain candidates.
    AddBase(doc.m_BaseArray, "飛行場だけ", kSideAllied)->m_nPortSize = 0;
    CBase* flying = AddBase(doc.m_BaseArray, "哨戒中", kSideAllied);
    flying->m_nPortSize = 1;
    flying->m_nPatrolRadius = 20;
    AddBase(doc.m_BaseArray, "ﾗﾊﾞｳﾙ", kSideJapan)->m_nPortSize = 3;
    auto fleet = std::make_unique<CTF>();
    fleet->m_nSide = kSideAllied;
    // The fleet is Allied and lies at a base that may fly, so being in port is what keeps it from
    // being asked.
    fleet->m_pPortBase = doc.m_BaseArray.GetAtOrNull(0);
    doc.m_TFArray.Add(fleet.release());

    // Makes the run repeatable. The checks still accept either candidate, so they do not depend on
    // which one this seed picks.
    SeedRandom(3);
    EXPECT_EQ(doc.LaunchAlliedPatrol(), 1);
    // The first base asked accepts, and the search must stop there instead of asking the second
    // one.
    ASSERT_EQ(services.m_patrols.size(), 1u);
    const std::string first = services.m_patrols[0];
    // The expected names pass through CString just as the recorded ones do, so both sides of the
    // comparison have the same form.
    EXPECT_TRUE(first == CString("ﾇｰﾒｱ").GetString() || first == CString("ｴﾌｪﾃ").GetString());

    // When no mission can be assigned, every base that may fly is asked once and nothing flies;
    // a fleet in port is never asked.
    services.m_acceptBases = false;
    services.m_patrols.clear();
    EXPECT_EQ(doc.LaunchAlliedPatrol(), 0);
    // The order of asking is not part of the rule, so both lists are sorted. Comparing whole lists
    // also catches a base asked twice, since the list would then have three names.
    std::sort(services.m_patrols.begin(), services.m_patrols.end());
    std::vector<std::string> expected = {CString("ﾇｰﾒｱ").GetString(), CString("ｴﾌｪﾃ").GetString()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(services.m_patrols, expected);
}

TEST(TamrelDocTurnEndTest, UprisingHandsTheBaseToTheAlliesWithItsMilitia) {
    CTamrelDoc doc;
    // Two types are militia, at indexes 2 and 3; the checks expect the first of them.
    for (int kind : {0, 1, kMilitiaKind, kMilitiaKind}) {
        auto type = std::make_unique<CCorps>();
        type->m_nKind = kind;
        doc.m_CorpsArray.Add(type.release());
    }
    CCorps* militia = doc.m_CorpsArray.GetAtOrNull(2);
    CBase* base = AddBase(doc.m_BaseArray, "ﾏﾆﾗ", kSideJapan);
    base->m_nSettlement = 3;
    base->m_nFactoryScale = 800;
    base->m_nAirfield = 90;
    // Gives the Japanese base a garrison of another type, to show that it is removed and not mixed
    // with the militia.
    base->m_CorpsList.AddCount(base->m_CorpsList.FindOrAdd(doc.m_CorpsArray.GetAtOrNull(0)), CCorpsList::kNotMoved, 4);
    // Taken before the uprising, because the call changes the base from which this strength is
    // worked out.
    const int strength = base->GetUprisingStrength();

    doc.RaiseUprising(*base);
    EXPECT_EQ(base->GetSide(), kSideAllied);
    EXPECT_EQ(base->m_nFactoryScale, 800);
    EXPECT_EQ(base->m_nAirfield, 90);
    EXPECT_EQ(base->m_CorpsList.GetCorps(0), militia);
    // The militia is counted as moved, with nothing in the not-moved count.
    EXPECT_EQ(base->m_CorpsList.GetCount(0, CCorpsList::kMoved), strength);
    EXPECT_EQ(base->m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 0);
    // -1 means that the type has no slot in the list any more, so the former garrison is gone and
    // not just at zero.
    EXPECT_EQ(base->m_CorpsList.FindType(doc.m_CorpsArray.GetAtOrNull(0)), -1);

    // Without a militia type the base still changes hands, with an empty garrison.
    CTamrelDoc bare;
    CBase* other = AddBase(bare.m_BaseArray, "ﾏﾆﾗ", kSideJapan);
    other->m_nSettlement = 2;
    bare.RaiseUprising(*other);
    EXPECT_EQ(other->GetSide(), kSideAllied);
    EXPECT_EQ(other->m_CorpsList.GetCorps(0), nullptr);
}

// --- end of scenario

TEST(TamrelDocTurnEndTest, ScenarioEndsWhenTokyoFallsIndustryBreaksOrTimeRunsOut) {
    struct Case {
        const char* what;
        bool hasTokyo;
        int tokyoSide;
        int scenarioId;
        int homeFactory;
        int turn;
        int result;
    };
    // Results are 2 when Tokyo is no longer Japanese, 3 when the industry is too low, 4 when the
    // last turn is reached and -1 when play goes on. The pairs 4999/5000 and 19/20 pin both
    // limits: 5000 is still enough, and turn 20 itself ends the scenario. A scenario without Tokyo
    // does not count as one where it fell.
    const Case cases[] = {
        {"Tokyo Allied", true, kSideAllied, 3, 9000, 10, 2},
        {"Tokyo demilitarised", true, kSideDemilitarised, 3, 9000, 10, 2},
        {"industry below 5000", true, kSideJapan, 3, 4999, 10, 3},
        {"industry at 5000", true, kSideJapan, 3, 5000, 10, -1},
        {"industry ignored in scenario 5", true, kSideJapan, 5, 10, 20, 4},
        {"one turn before the last", true, kSideJapan, 5, 10, 19, -1},
        {"last turn reached", true, kSideJapan, 1, 6000, 20, 4},
        {"no Tokyo in the scenario", false, kSideJapan, 1, 6000, 19, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTamrelDoc doc;
        if (c.hasTokyo) {
            CBase* tokyo = AddBase(doc.m_BaseArray, "東京", c.tokyoSide);
            // Region 1 keeps Tokyo's 50000 out of the home industry; counted in, it would hide the
            // case with 4999.
            tokyo->m_nRegion = 1;
            tokyo->m_nFactoryScale = 50000;
        }
        // The home industry counts only the Japanese bases of region 0.
        CBase* home = AddBase(doc.m_BaseArray, "呉", kSideJapan);
        home->m_nFactoryScale = c.homeFactory;
        // An Allied base whose 9000 must not be added: 4999 + 9000 would be well above the limit.
        AddBase(doc.m_BaseArray, "大阪", kSideAllied)->m_nFactoryScale = 9000;
        doc.m_SinarioHeader.m_nSinarioNumber = c.scenarioId;
        doc.m_SinarioHeader.m_nTurn = c.turn;
        doc.m_SinarioHeader.m_nLastTurn = 20;
        EXPECT_EQ(doc.CheckScenarioEnd(), c.result);
    }
}

TEST(TamrelDocTurnEndTest, CampaignConversionRewritesTheHeaderAndMakesShipsOnlyForTypesTwoAndThree) {
    // Pairs of ship name index and class index, in the order in which the ships are expected in
    // the document. A change in the order of creation fails the test as well.
    const std::pair<int, int> expectedShips[] = {
        {445, 161}, {446, 161}, {447, 162}, {579, 203}, {585, 205}, {600, 213}, {601, 213}, {602, 213},
        {723, 238}, {724, 238}, {725, 238}, {726, 238}, {727, 238}, {743, 239}, {744, 239}, {745, 239},
        {746, 239}, {747, 239}, {748, 239}, {761, 240}, {772, 241}, {773, 241},
    };
    // The pool is shared by the whole process, not held by a document, so it is reset for each
    // type and emptied at the end to keep its marks out of other tests.
    CShipNameArray& pool = GetShipNamePool();
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        CTamrelDoc doc;
        // Two countries are needed because the campaign ships are placed at the one with index 1.
        for (int i = 0; i < 2; ++i)
            doc.m_CountryArray.Add(new CCountry);
        // The highest class index in the table is 241, so 242 classes are just enough for all the
        // ships.
        for (int i = 0; i < 242; ++i)
            doc.m_ClassArray.Add(new CClass);
        ResetShipNamePool();
        // A marker on a name that no campaign ship uses. It is cleared for types 2 and 3 and
        // survives for the others, which shows whether the conversion freed the names.
        pool.GetAtOrNull(0)->m_bInUse = 1;
        // A name the player's ships left marked from before is free again for its campaign ship.
        pool.GetAtOrNull(445)->m_bInUse = 1;

        CSinarioHeader& header = doc.m_SinarioHeader;
        header.m_nSinarioNumber = 4;
        header.m_nSinarioType = type;
        header.m_bCampaignCapable = 1;
        header.m_nTurn = 300;
        SeedRandom(11);
        doc.ConvertToCampaign();

        EXPECT_EQ(header.m_bCampaignCapable, 0);
        // The old number and type have to be saved before the header receives the campaign's 6 and
        // 1, or they would be lost.
        EXPECT_EQ(header.m_nPreCampaignId, 4);
        EXPECT_EQ(header.m_nPreCampaignType, type);
        EXPECT_EQ(header.m_nSinarioNumber, 6);
        EXPECT_EQ(header.m_nSinarioType, 1);
        EXPECT_EQ(header.m_nFirstTurn, 2);
        EXPECT_EQ(header.m_nLastTurn, 729);
        EXPECT_EQ(header.m_strSinarioName, "大東亜戦争(標準)");
        // One more than the turn of 300 at which the scenario is converted.
        EXPECT_EQ(header.m_nBattleAreaTurn, 301);
        // Repeats the seed used before the conversion to reproduce its draw, which works as long
        // as this is the first random number the conversion takes. The integer division drops the
        // last digit: a draw of 57 gives 5 + 30 = 35.
        SeedRandom(11);
        EXPECT_EQ(header.m_nLandFactorTurn, RandomBelow(110) / 10 + 30);

        const bool getsShips = type == 2 || type == 3;
        EXPECT_EQ(pool.GetAtOrNull(0)->m_bInUse, getsShips ? 0 : 1);
        // Stops the test on a wrong count, because the loop below uses the ship's index to read
        // expectedShips.
        ASSERT_EQ(doc.m_ShipArray.GetSize(), getsShips ? static_cast<int>(std::size(expectedShips)) : 0);
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
            const CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
            EXPECT_EQ(ship->m_nNameId, expectedShips[i].first) << i;
            EXPECT_EQ(ship->m_pClass, doc.m_ClassArray.GetAtOrNull(expectedShips[i].second)) << i;
            EXPECT_EQ(ship->m_pLocation, doc.m_CountryArray.GetAtOrNull(1)) << i;
            EXPECT_EQ(ship->m_nAllegiance, kSideAllied) << i;
            EXPECT_EQ(ship->m_nState, kShipStateNotMoved) << i;
            const CShipName* name = pool.GetAtOrNull(expectedShips[i].first);
            EXPECT_EQ(name->m_bInUse, 1) << i;
            // The count must be exactly 1, also for name 445, which was marked as in use before
            // the conversion.
            EXPECT_EQ(name->m_nUseCount, 1) << i;
        }
    }
    pool.DeleteOwnedElements();
}

TEST(TamrelDocTurnEndTest, CampaignShipsOfMissingClassesAreLeftOut) {
    CTamrelDoc doc;
    for (int i = 0; i < 2; ++i)
        doc.m_CountryArray.Add(new CCountry);
    // Valid indexes end at 205. Of the expected ships, those of classes 161, 161, 162, 203 and 205
    // can be made; the next needs class 213 and is skipped, as are the rest.
    for (int i = 0; i < 206; ++i)
        doc.m_ClassArray.Add(new CClass);
    ResetShipNamePool();
    doc.m_SinarioHeader.m_nSinarioType = 3;
    doc.ConvertToCampaign();
    ASSERT_EQ(doc.m_ShipArray.GetSize(), 5);
    // The fifth ship uses class 205, the last one present, so the check also covers the upper edge
    // of the valid range.
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(4)->m_nNameId, 585);
    GetShipNamePool().DeleteOwnedElements();
}

} // namespace
