// Where things are on the map, and the bookkeeping of forces and ships: numbering, removals that
// leave nothing pointing at the removed object, ports, landings and the totals of the forces.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/ShipScuttle.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/Country.h"
#include "model/HullTable.h"
#include "model/MoveStock.h"
#include "model/ObjectChangedNotice.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// One notification as the fixture's handler received it. The tests compare object by address and
// never read through it, because the object it names is on its way out of the document when a
// removal is announced.
struct Notice {
    int kind;
    const CObject* object;
};
// The handler lambda captures nothing, so what it sees has to go to a variable at namespace scope.
// All tests of the process share this vector: the fixture empties it at the start, and a test
// empties it again just before the step whose notices it counts, so that set-up leaves no trace in
// the count.
std::vector<Notice> g_notices;

// A small world: three main bases, the US yard, five countries (data id = index), one class.
class ForcesTest : public ::testing::Test {
protected:
    // Builds the world anew for each test, since the test framework makes a fresh fixture every
    // time. Objects are handed to the document's arrays with release(), so the document owns them
    // and the fixture's members are plain pointers into it.
    ForcesTest() {
        // SetObjectChangedHandler gives back the handler that was installed before, and the
        // destructor needs it to undo this change. The third argument of a notice is not recorded.
        m_previous = SetObjectChangedHandler([](int kind, CObject* object, int) {
            g_notices.push_back({kind, object});
        });
        g_notices.clear();
        // The coordinates serve the distance tests: allied lies 5 cells east of japanese, inside
        // the six-cell square, while far and seattle lie well outside it. The order of adding
        // matters too, as the expected lists below name japanese, allied and far in array order.
        japanese = AddBase(doc.m_BaseArray, "呉", {100, 100}, kSideJapan);
        allied = AddBase(doc.m_BaseArray, "ﾗﾊﾞｳﾙ", {105, 100}, kSideAllied);
        far = AddBase(doc.m_BaseArray, "ﾄﾗｯｸ", {300, 300}, kSideJapan);
        seattle = AddBase(doc.m_UsMainlandBaseArray, "ｼｱﾄﾙ", {20, 20}, kSideAllied);
        // The index doubles as the data id, and Country(2) relies on that when a test means the
        // country with id 2. The countries start out Allied, whatever side the forces put there
        // have.
        for (int i = 0; i < 5; ++i) {
            auto country = std::make_unique<CCountry>();
            country->m_nDataId = i;
            country->m_nSide = kSideAllied;
            doc.m_CountryArray.Add(country.release());
        }
        // One class serves all ships made by AddShip, so they weigh the same number of steps and a
        // total can be written as a multiple of Steps(). The two cargo kinds give a hold the two
        // slots that the landing test fills.
        auto type = std::make_unique<CClass>();
        type->m_strName = "駆逐艦";
        type->m_nUpperSteps = 3;
        type->m_nMaxFuel = 50;
        type->m_nMaxCargoKinds = 2;
        shipClass = type.get();
        doc.m_ClassArray.Add(type.release());
    }
    // The body runs before the members are destroyed, so doc is torn down with the previous
    // handler back in place and nothing from its destruction lands in g_notices.
    ~ForcesTest() override { SetObjectChangedHandler(m_previous); }

    // Returns a pointer that does not own the base. It lasts only as long as the array keeps the
    // element: after DeleteOwnedElements on m_BaseArray, the members japanese, allied and far must
    // not be used any more.
    static CBase* AddBase(CBaseArray& array, const char* name, CPoint at, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_ptPosition = at;
        base->m_nSide = side;
        CBase* made = base.get();
        array.Add(base.release());
        return made;
    }
    // Position and port are set independently, and nothing derives one from the other. A test that
    // wants a fleet properly in port passes {-1, -1} together with the port. The port is a
    // CBasePoint, so a country can be given as well as a base.
    CTF* AddFleet(CPoint at, int side, CBasePoint* port = nullptr) {
        CTF* fleet = doc.CreateFleet();
        fleet->m_ptPosition = at;
        fleet->m_nSide = side;
        fleet->m_pPortBase = port;
        return fleet;
    }
    CSF* AddSubForce(CPoint at, int side, CBasePoint* port = nullptr) {
        CSF* force = doc.CreateSubForce();
        force->m_ptPosition = at;
        force->m_nSide = side;
        force->m_pPortBase = port;
        return force;
    }
    // The class has to be set before InitFromClass, which works from it. State, allegiance and
    // location are written afterwards, so the test's values are the ones that stand. The location
    // can be a base, a country, a fleet or a submarine force.
    CShip* AddShip(CBasePoint* at, int state = kShipStateNotMoved, int allegiance = kSideJapan) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_nState = state;
        ship->m_nAllegiance = allegiance;
        ship->m_pLocation = at;
        CShip* made = ship.get();
        doc.AddShip(ship.release());
        return made;
    }
    // The weight of one ship as the port and total tests expect it. The lower part comes from the
    // hull table, so the tests calculate with the sum and do not write down a fixed number.
    int Steps() const { return GetHullLowerSteps(shipClass->m_nHullId) + shipClass->m_nUpperSteps; }
    CCountry* Country(int index) const { return doc.m_CountryArray.GetAtOrNull(index); }

    CTamrelDoc doc;
    CBase* japanese = nullptr;
    CBase* allied = nullptr;
    CBase* far = nullptr;
    CBase* seattle = nullptr;
    CClass* shipClass = nullptr;

private:
    ObjectChangedHandler m_previous = nullptr;
};

// The pool is the program's; tests leave it empty, as they find it.
struct BuiltInPool {
    // Filling in the constructor and emptying in the destructor keeps the pool tidy even when a
    // failed ASSERT leaves the test early, because the destructor runs on that way out too.
    BuiltInPool() { ResetShipNamePool(); }
    ~BuiltInPool() { GetShipNamePool().DeleteOwnedElements(); }
};

// Copies the pointers in list order, so one comparison with an expected vector checks membership,
// order and duplicates together.
std::vector<const CObject*> Listed(const CObArray& list) {
    std::vector<const CObject*> out;
    for (int i = 0; i < list.GetSize(); ++i)
        out.push_back(list.GetAt(i));
    return out;
}

// --- numbered names

TEST_F(ForcesTest, NumberedNamesTakeTheNextFreeNumberAndWrapFrom999To1) {
    // One row of the numbering table. The field last is the number the header remembers as given
    // out most recently, with -1 before the first one; borne lists numbers already on ships, which
    // the search has to step over.
    struct Case {
        const char* what;
        bool lst;
        int last;
        std::vector<int> borne; // numbers of Allied ships
        int expected;           // number, 0 when none is free
    };
    std::vector<int> all;
    for (int n = 1; n <= 999; ++n)
        all.push_back(n);
    // The search starts after last and goes on from 999 to 1. With last at 998 and the numbers 999
    // and 1 borne it arrives at 2; with last at 5 and 6 and 7 borne it arrives at 8.
    const Case cases[] = {
        {"first ever", false, -1, {}, 1},
        {"after the last", false, 5, {6, 7}, 8},
        {"wraps", false, 999, {}, 1},
        {"wraps past borne ones", false, 998, {999, 1}, 2},
        {"every number borne", false, 17, all, 0},
        {"a damaged last number starts at 1", false, -7, {}, 1},
        {"landing ships", true, 40, {41}, 42},
        {"landing ships wrap", true, 999, {1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own document, because the ships of an earlier row would still bear
        // their numbers and shift the result.
        CTamrelDoc fresh;
        // A name id is the start of its series plus the number: landing ship 42 is 16042, merchant
        // ship 8 is 11008.
        const int base = c.lst ? 16000 : 11000;
        for (int n : c.borne) {
            auto ship = std::make_unique<CShip>();
            ship->m_nAllegiance = kSideAllied;
            ship->m_nNameId = base + n;
            fresh.AddShip(ship.release());
        }
        // A Japanese ship of the same id holds no number of the Allied series.
        auto japaneseShip = std::make_unique<CShip>();
        // This ship bears exactly the id the row expects. If the search ignored allegiance, it
        // would take the number for used, and the first row would give 2 instead of 1.
        japaneseShip->m_nNameId = base + c.expected;
        fresh.AddShip(japaneseShip.release());
        // Bound by reference, so after the call below it shows what the document has written back
        // to the header field of this kind.
        int& last =
            c.lst ? fresh.m_SinarioHeader.m_nLastLandingShipNumber : fresh.m_SinarioHeader.m_nLastMerchantNumber;
        last = c.last;
        const int id = c.lst ? fresh.NextLstNumber() : fresh.NextAlliedMerchantNumber();
        EXPECT_EQ(id, base + c.expected);
        // When no number is free, the id is the bare start of the series, 11000, and the
        // remembered number keeps its value of 17. In the other rows the number just given out is
        // remembered.
        EXPECT_EQ(last, c.expected == 0 ? c.last : c.expected);
    }
}

// --- removals

// Every pointer the game keeps between map objects and ships, none of which may name the gone one.
void ExpectNothingPointsAt(CTamrelDoc& doc, const void* gone) {
    // The argument gone is used as an address only, so the object behind it may already be
    // deleted. Being a void pointer, it lets one helper serve removed ships and removed forces
    // alike.
    auto expectShip = [&](const CShip& ship) {
        EXPECT_NE(static_cast<const void*>(ship.m_pLocation), gone);
        EXPECT_NE(static_cast<const void*>(ship.m_pRepairShip), gone);
    };
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        EXPECT_NE(static_cast<const void*>(doc.m_ShipArray.GetAtOrNull(i)), gone);
        // A snapshot is a CShip with a location and a repair ship of its own. The walk follows the
        // whole chain, because a reference left in a snapshot would be as stale as one in the ship
        // itself.
        for (CShip* ship = doc.m_ShipArray.GetAtOrNull(i); ship; ship = ship->GetNewestSnapshot())
            expectShip(*ship);
    }
    for (int i = 0; i < doc.m_TFArray.GetSize(); ++i) {
        const CTF* fleet = doc.m_TFArray.GetAtOrNull(i);
        EXPECT_NE(static_cast<const void*>(fleet), gone);
        EXPECT_NE(static_cast<const void*>(fleet->m_pTarget), gone);
        EXPECT_NE(static_cast<const void*>(fleet->m_pDeparture), gone);
        EXPECT_NE(static_cast<const void*>(fleet->m_pPortBase), gone);
        EXPECT_NE(static_cast<const void*>(fleet->m_pLink), gone);
    }
    for (int i = 0; i < doc.m_SFArray.GetSize(); ++i) {
        const CSF* force = doc.m_SFArray.GetAtOrNull(i);
        EXPECT_NE(static_cast<const void*>(force), gone);
        EXPECT_NE(static_cast<const void*>(force->m_pDestination), gone);
        EXPECT_NE(static_cast<const void*>(force->m_pPortBase), gone);
        EXPECT_NE(static_cast<const void*>(force->m_pLink), gone);
    }
    for (const CObArray* points :
         std::initializer_list<const CObArray*>{&doc.m_BaseArray, &doc.m_UsMainlandBaseArray, &doc.m_CountryArray})
        for (int i = 0; i < points->GetSize(); ++i)
            EXPECT_NE(static_cast<const void*>(static_cast<const CBasePoint*>(points->GetAt(i))->m_pLink), gone);
    // The header holds its references in single fields and in small arrays. The arrays are walked
    // in full, since a stale pointer can sit in any entry and not just the first.
    const CSinarioHeader& header = doc.m_SinarioHeader;
    EXPECT_NE(static_cast<const void*>(header.m_pLastLandingTarget), gone);
    EXPECT_NE(static_cast<const void*>(header.m_pPrevLandingTarget), gone);
    EXPECT_NE(static_cast<const void*>(header.m_pBattleArea), gone);
    for (const CBasePoint* recon : header.m_apPastRecon)
        EXPECT_NE(static_cast<const void*>(recon), gone);
    for (const auto& raid : header.m_aLostRaids) {
        EXPECT_NE(static_cast<const void*>(raid.m_pOrigin), gone);
        EXPECT_NE(static_cast<const void*>(raid.m_pTarget), gone);
    }
    for (const auto& convoy : header.m_aLostConvoys)
        EXPECT_NE(static_cast<const void*>(convoy.m_pTarget), gone);
}

// Points every reference that can name a map object at victim.
void AimEverythingAt(CTamrelDoc& doc, CBasePoint* victim, CTF* other, CSF* otherSub) {
    // Needs a base and a country at index 0, and neither other nor otherSub may be the victim, as
    // both have to outlive the removal for their pointers to be examined afterwards.
    other->m_pTarget = victim;
    other->m_pDeparture = victim;
    otherSub->m_pDestination = victim;
    doc.m_BaseArray.GetAtOrNull(0)->m_pLink = victim;
    doc.m_CountryArray.GetAtOrNull(0)->m_pLink = victim;
    other->m_pLink = victim;
    CSinarioHeader& header = doc.m_SinarioHeader;
    header.m_pLastLandingTarget = victim;
    header.m_pPrevLandingTarget = victim;
    header.m_pBattleArea = victim;
    // The entries are spread on purpose over different indexes: a clean-up that looked at entry 0
    // alone would leave this one and the two after the first raid behind. Origin and target of a
    // raid are put into separate entries, so each field is tested for itself.
    header.m_apPastRecon[1] = victim;
    header.m_aLostRaids[0].m_pOrigin = victim;
    header.m_aLostRaids[2].m_pTarget = victim;
    header.m_aLostConvoys[1].m_pTarget = victim;
}

// Both ways of removing must clear the same references; they differ in what they tell. RemoveForce
// sends one notice about the force, while the calls that take an index remove it silently.
TEST_F(ForcesTest, RemovingAForceLeavesNothingPointingAtIt) {
    enum Way { kRemoveForce, kRemoveAt };
    struct Case {
        const char* what;
        bool sub;
        Way way;
        bool notified;
    };
    const Case cases[] = {
        {"fleet through RemoveForce", false, kRemoveForce, true},
        {"fleet through RemoveFleetAt", false, kRemoveAt, false},
        {"submarine force through RemoveForce", true, kRemoveForce, true},
        {"submarine force through RemoveSubForceAt", true, kRemoveAt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share the fixture's document, so what the row before left has to go first. The
        // counts of two ships and two forces further down depend on this.
        doc.m_TFArray.DeleteOwnedElements();
        doc.m_SFArray.DeleteOwnedElements();
        doc.m_ShipArray.DeleteOwnedElements();
        CTF* other = AddFleet({50, 50}, kSideAllied);
        CSF* otherSub = AddSubForce({60, 60}, kSideAllied);
        CBasePoint* victim = c.sub ? static_cast<CBasePoint*>(AddSubForce({70, 70}, kSideJapan))
                                   : static_cast<CBasePoint*>(AddFleet({70, 70}, kSideJapan));
        CShip* aboard = AddShip(victim);
        // Taken after the location was set, so the snapshot names the victim too and
        // ExpectNothingPointsAt can find it there.
        aboard->PushSnapshot();
        // The control: a ship in another fleet, whose location must survive. Without it, a removal
        // that cleared the location of every ship would pass.
        CShip* elsewhere = AddShip(other);
        AimEverythingAt(doc, victim, other, otherSub);
        // Emptied after the set-up and right before the removal, so the count below belongs to the
        // removal alone.
        g_notices.clear();

        if (c.way == kRemoveForce)
            doc.RemoveForce(victim);
        else if (c.sub)
            doc.RemoveSubForceAt(doc.m_SFArray.IndexOfObject(victim));
        else
            doc.RemoveFleetAt(doc.m_TFArray.IndexOfObject(victim));

        ExpectNothingPointsAt(doc, victim);
        // The ships stay in the game; only their location has gone.
        EXPECT_EQ(doc.m_ShipArray.GetSize(), 2);
        EXPECT_EQ(aboard->m_pLocation, nullptr);
        EXPECT_EQ(elsewhere->m_pLocation, other);
        // Only other and otherSub are left, one in each array, whichever kind the victim was.
        EXPECT_EQ(doc.m_TFArray.GetSize() + doc.m_SFArray.GetSize(), 2);
        ASSERT_EQ(g_notices.size(), c.notified ? 1u : 0u);
        if (c.notified) {
            EXPECT_EQ(g_notices[0].kind, kObjectChangedForceRemoving);
            EXPECT_EQ(g_notices[0].object, victim);
        }
    }
}

// A fleet whose fighting ships a battle or a bombardment sank still carries the submarines that
// took no part: it stays with them, and goes only once no ship lies in it.
TEST_F(ForcesTest, ABeatenFleetStaysWhileShipsStillLieInIt) {
    // Both ships have the fixture's one class, so the names destroyer and submarine are labels
    // only. What keeps the fleet is that a ship still has it as its location.
    CTF* fleet = AddFleet({70, 70}, kSideJapan, japanese);
    CShip* destroyer = AddShip(fleet);
    CShip* submarine = AddShip(fleet);
    doc.RemoveShip(destroyer);
    // RemoveShip sends a notice of its own, which has to be dropped before the test can claim that
    // a fleet that stays is not announced.
    g_notices.clear();

    EXPECT_FALSE(doc.RemoveBeatenForce(fleet));
    ASSERT_EQ(doc.m_TFArray.GetSize(), 1);
    EXPECT_EQ(doc.m_TFArray.GetAtOrNull(0), fleet);
    EXPECT_EQ(submarine->m_pLocation, fleet) << "the submarine keeps its place";
    EXPECT_TRUE(g_notices.empty()) << "nothing is told about a force that stays";

    doc.RemoveShip(submarine);
    g_notices.clear();
    EXPECT_TRUE(doc.RemoveBeatenForce(fleet));
    EXPECT_EQ(doc.m_TFArray.GetSize(), 0);
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0].kind, kObjectChangedForceRemoving);
    // A null force is accepted and answered with false, the same answer as for a force that stays.
    EXPECT_FALSE(doc.RemoveBeatenForce(nullptr));
}

TEST_F(ForcesTest, RemovingAShipTellsTheWindowsAndFreesItsRepairRegistrations) {
    CShip* tender = AddShip(japanese);
    CShip* patient = AddShip(japanese);
    patient->m_pRepairShip = tender;
    // The repair ship is set before the snapshot is taken, so the tender is registered twice, in
    // the ship and in its snapshot, and both places have to be cleared.
    patient->PushSnapshot();
    CShip* bystander = AddShip(japanese);
    g_notices.clear();

    doc.RemoveShip(tender);

    ExpectNothingPointsAt(doc, tender);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 2);
    // The array closes up on removal: patient was at index 1 behind the tender and is now at 0.
    // Indexes kept from before a removal are therefore no longer valid.
    EXPECT_EQ(doc.m_ShipArray.GetAtOrNull(0), patient);
    EXPECT_EQ(bystander->m_pLocation, japanese);
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0].kind, kObjectChangedShipRemoving);
    EXPECT_EQ(g_notices[0].object, tender);

    // The document's own array as the list: every ship goes.
    doc.RemoveShips(doc.m_ShipArray);
    // RemoveShips was given the very array it shrinks. A plain forward walk would remove patient
    // at index 0, bystander would slide into its place, and index 1 would already be past the end,
    // leaving one ship.
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 0);
}

// The fleet that is spared has to be Allied and have a country as its port. The other empty fleets
// each miss one of these: one is Japanese at a country, the other Allied at a base.
TEST_F(ForcesTest, EmptyForcesGoExceptTheAlliedHomeFleetAtItsCountry) {
    CTF* homeFleet = AddFleet({-1, -1}, kSideAllied, Country(0));
    CTF* emptyJapanese = AddFleet({-1, -1}, kSideJapan, Country(1));
    CTF* manned = AddFleet({200, 200}, kSideJapan);
    AddShip(manned);
    CTF* emptyAlliedAtBase = AddFleet({-1, -1}, kSideAllied, allied);
    CSF* emptySub = AddSubForce({210, 210}, kSideJapan);
    CSF* mannedSub = AddSubForce({220, 220}, kSideJapan);
    AddShip(mannedSub);

    // One at a time: fleets before submarine forces.
    doc.RemoveOneEmptyForce();
    // The home fleet comes first in the array and is passed over, so the first call takes the
    // empty Japanese fleet behind it.
    EXPECT_EQ(Listed(doc.m_TFArray), (std::vector<const CObject*>{homeFleet, manned, emptyAlliedAtBase}));
    // The second call removes the empty Allied fleet at the base. Only then, with no removable
    // fleet left, does the third call reach the empty submarine force.
    doc.RemoveOneEmptyForce();
    doc.RemoveOneEmptyForce();
    EXPECT_EQ(Listed(doc.m_TFArray), (std::vector<const CObject*>{homeFleet, manned}));
    EXPECT_EQ(Listed(doc.m_SFArray), (std::vector<const CObject*>{mannedSub}));
    (void)emptyJapanese;
    (void)emptySub;

    AddSubForce({230, 230}, kSideAllied);
    AddFleet({240, 240}, kSideJapan);
    g_notices.clear();
    doc.RemoveEmptyForces();
    EXPECT_EQ(Listed(doc.m_TFArray), (std::vector<const CObject*>{homeFleet, manned}));
    EXPECT_EQ(Listed(doc.m_SFArray), (std::vector<const CObject*>{mannedSub}));
    // RemoveEmptyForces clears both kinds in one call and sends one notice for each force it
    // removes, here two. The home fleet is spared by this call as well.
    EXPECT_EQ(g_notices.size(), 2u);
}

// --- ports and home

TEST_F(ForcesTest, EnteringPortAnchorsTheForceOrDissolvesItIntoTheBase) {
    // With 0 the fleet stays and lies at anchor; with 1 its ships pass to the base and the fleet
    // itself disappears. The first round's fleet remains in the document, which is harmless as
    // each round examines its own fleet and ship.
    for (const int dissolve : {0, 1}) {
        SCOPED_TRACE(dissolve);
        CTF* fleet = AddFleet({101, 101}, kSideJapan);
        fleet->m_pTarget = far;
        CShip* ship = AddShip(fleet);
        doc.EnterPort(japanese, fleet, dissolve);
        EXPECT_EQ(ship->m_nState, kShipStateMoved);
        if (dissolve) {
            EXPECT_EQ(ship->m_pLocation, japanese);
            // The fleet has been removed by now, so its pointer serves only as an address to look
            // up and must not be read.
            EXPECT_EQ(doc.m_TFArray.IndexOfObject(fleet), -1);
        } else {
            EXPECT_EQ(ship->m_pLocation, fleet);
            EXPECT_EQ(fleet->m_pPortBase, japanese);
            EXPECT_EQ(fleet->m_pTarget, nullptr);
            EXPECT_TRUE(fleet->IsSeaCommandDone());
            // A force in port is taken off the map, and x = -1 marks that. The queries for nearby
            // fleets rely on the same mark.
            EXPECT_EQ(fleet->GetPosition().x, -1);
        }
    }
}

TEST_F(ForcesTest, PortCapacityLessTheShipsInPortMustHoldTheForce) {
    struct Case {
        int portSize;
        int shipsInPort;
        int shipsInForce;
        int expected;
    };
    const int steps = Steps();
    // Guards the division in the next line, and stops the test if the class and hull table give a
    // ship no weight at all.
    ASSERT_GT(steps, 0);
    // The division rounds down, so this is the largest number of ships that fits. If a ship
    // weighed 8 steps, 25 would fill the 200 exactly, and a 26th would bring the force to 208.
    const int fitting = 200 / steps; // port size 1 holds 200 steps
    // The edges of the rule: a force without ships may enter even a port of size 0, a force that
    // just fits may enter an empty port, and one ship already there takes the place of one in the
    // force.
    const Case cases[] = {
        {0, 0, 1, 0},           {0, 0, 0, 1},       {1, 0, fitting, 1},
        {1, 0, fitting + 1, 0}, {1, 1, fitting, 0}, {1, 1, fitting - 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.portSize << " " << c.shipsInPort << " " << c.shipsInForce);
        doc.m_ShipArray.DeleteOwnedElements();
        doc.m_TFArray.DeleteOwnedElements();
        japanese->m_nPortSize = c.portSize;
        CTF* fleet = AddFleet({102, 102}, kSideJapan);
        for (int i = 0; i < c.shipsInPort; ++i)
            AddShip(japanese);
        for (int i = 0; i < c.shipsInForce; ++i)
            AddShip(fleet);
        // Ships in dock take no berth.
        AddShip(japanese, kShipStateInDock);
        // The docked ship is present in every row. In the rows where the force just fits, counting
        // it would tip the answer from 1 to 0.
        EXPECT_EQ(doc.CanEnterPort(japanese, fleet), c.expected);
    }
}

TEST_F(ForcesTest, ForcesGoHomeToTheirCountryOrAroundAJapaneseAttu) {
    struct Case {
        const char* what;
        int country;
        int attuSide; // -1: no Attu in the scenario
        int expectedCountry;
    };
    // The detour needs three things at once: the force is sent to country 2, Attu is in the
    // scenario, and Attu is Japanese. Only the first row has them all and ends at country 3; the
    // others arrive where they were sent.
    const Case cases[] = {
        {"Attu Japanese", 2, kSideJapan, 3},
        {"Attu Allied", 2, kSideAllied, 2},
        {"no Attu", 2, -1, 2},
        {"another country", 1, kSideJapan, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTamrelDoc& d = doc;
        // From here on japanese, allied and far no longer name living bases. The rest of the loop
        // uses seattle and the countries, which are kept in other arrays.
        d.m_BaseArray.DeleteOwnedElements();
        if (c.attuSide >= 0) AddBase(d.m_BaseArray, "ｱｯｽﾞ", {40, 40}, c.attuSide);
        CTF* fleet = AddFleet({400, 100}, kSideAllied);
        fleet->m_pTarget = seattle;
        CShip* ship = AddShip(fleet, kShipStateNotMoved, kSideAllied);
        d.SendForceHome(Country(c.country), fleet);
        // The ship lies at the country directly and not in a fleet there, because going home
        // dissolves the force.
        EXPECT_EQ(ship->m_pLocation, Country(c.expectedCountry));
        EXPECT_EQ(d.m_TFArray.IndexOfObject(fleet), -1);
    }
}

// --- queries

TEST_F(ForcesTest, NearMeansTheSixCellSquareOnTheMapAndTheSide) {
    // Each axis is compared on its own: at {106, 106} both differences from {100, 100} are 6, so
    // the corner of the square still counts although it is about 8.5 cells away in a straight
    // line. The next fleet is 7 cells off in x and falls outside.
    CTF* corner = AddFleet({106, 106}, kSideJapan);
    CTF* outside = AddFleet({107, 100}, kSideJapan);
    CTF* enemy = AddFleet({100, 95}, kSideAllied);
    AddFleet({-1, 100}, kSideJapan);                // in port
    AddFleet({kNotPlaced, kNotPlaced}, kSideJapan); // never placed
    // Two separate marks make a fleet visible, and this one and the next carry one each. The fleet
    // named enemy is equally near but has neither, so the visible list leaves it out.
    CTF* seen = AddFleet({99, 99}, kSideAllied);
    seen->m_bDetected = 1;
    CTF* scouted = AddFleet({98, 98}, kSideAllied);
    scouted->SetScouted(1);
    CSF* sub = AddSubForce({94, 94}, kSideJapan);
    AddSubForce({-1, 94}, kSideJapan);

    // The call returns a new array that belongs to the caller, hence the unique_ptr. The
    // visible-fleet query below fills an array of the caller's instead.
    std::unique_ptr<CBasePointArray> japaneseFleets(doc.GetFleetsNear({100, 100}, kSideJapan));
    EXPECT_EQ(Listed(*japaneseFleets), (std::vector<const CObject*>{corner}));
    std::unique_ptr<CBasePointArray> anyFleets(doc.GetFleetsNear({100, 100}, CTamrelDoc::kAnySide));
    EXPECT_EQ(Listed(*anyFleets), (std::vector<const CObject*>{corner, enemy, seen, scouted}));
    (void)outside;
    // The cell where forces in port are kept is near nothing.
    std::unique_ptr<CBasePointArray> atPortCell(doc.GetFleetsNear({-1, 100}, CTamrelDoc::kAnySide));
    // A fleet lies at exactly this point, at distance zero, and still is not found. The centre of
    // the search has to be on the map, just like the fleets it finds.
    EXPECT_EQ(atPortCell->GetSize(), 0);
    std::unique_ptr<CBasePointArray> unplaced(doc.GetFleetsNear({kNotPlaced, kNotPlaced}, kSideJapan));
    EXPECT_EQ(unplaced->GetSize(), 0);

    CBasePointArray visible;
    doc.GetVisibleFleetsNear({100, 100}, kSideAllied, &visible);
    EXPECT_EQ(Listed(visible), (std::vector<const CObject*>{seen, scouted}));
    std::unique_ptr<CBasePointArray> subs(doc.GetSubForcesNear({100, 100}, kSideJapan));
    EXPECT_EQ(Listed(*subs), (std::vector<const CObject*>{sub}));
    std::unique_ptr<CBasePointArray> bases(doc.GetBasesNear({100, 100}, CTamrelDoc::kAnySide));
    // A base at the centre itself is part of the answer. The result follows array order and not
    // distance.
    EXPECT_EQ(Listed(*bases), (std::vector<const CObject*>{japanese, allied}));
    std::unique_ptr<CBasePointArray> alliedBases(doc.GetBasesNear({100, 100}, kSideAllied));
    EXPECT_EQ(Listed(*alliedBases), (std::vector<const CObject*>{allied}));
}

TEST_F(ForcesTest, LandingCandidatesDependOnSideMissionAndOrigin) {
    // Landing uses the straight-line distance and not the square of the fleet queries: 8 across
    // and 6 down give exactly 10, which is still within reach, and 11 is not.
    CBase* nearFriend = AddBase(doc.m_BaseArray, "近傍", {108, 106}, kSideJapan); // distance 10
    AddBase(doc.m_BaseArray, "遠方", {111, 100}, kSideJapan);                     // distance 11
    CTF* nearFleet = AddFleet({100, 110}, kSideJapan);
    AddFleet({-1, -1}, kSideJapan, japanese);
    AddFleet({101, 101}, kSideAllied);
    // Added after nearFriend, so it comes behind it in the expected lists. Bases are listed before
    // fleets, which puts nearFleet at the end.
    CBase* westCoast = AddBase(doc.m_BaseArray, "西海岸", {100, 101}, kSideJapan);
    westCoast->m_bWestCoast = 1;

    // A minimal strike group. GetLandingCandidates hands out a reference to its own array, so
    // PrepareLandingCandidates writes straight into the object that the test examines afterwards.
    struct Group : CTamrelDoc::ILandingStrikeGroup {
        int side = kSideJapan;
        int mission = 2;
        CBasePoint* origin = nullptr;
        CBasePointArray candidates;
        int GetStrikeSide() const override { return side; }
        int GetStrikeMissionCode() const override { return mission; }
        CBasePoint* GetStrikeOrigin() const override { return origin; }
        CBasePointArray& GetLandingCandidates() override { return candidates; }
    };
    struct Case {
        const char* what;
        int side;
        int mission;
        CBasePoint* origin;
        std::vector<const CObject*> expected;
    };
    // An Allied group gets no candidates, not even its own base. Mission 12 narrows the list to
    // the origin only when that origin is on the west coast; from elsewhere the full list applies.
    // Mission 14 allows only the return to the origin.
    const Case cases[] = {
        {"bombing run", kSideJapan, 2, japanese, {japanese, nearFriend, westCoast, nearFleet}},
        {"demilitarised origin lands at its own kind", 3, 2, japanese, {japanese, nearFriend, westCoast, nearFleet}},
        {"Allied group", kSideAllied, 2, allied, {}},
        {"strategic bombing from the west coast", kSideJapan, 12, westCoast, {westCoast}},
        {"strategic bombing from elsewhere", kSideJapan, 12, japanese, {japanese, nearFriend, westCoast, nearFleet}},
        {"counter-attack", kSideJapan, 14, japanese, {japanese}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Group group;
        group.side = c.side;
        group.mission = c.mission;
        group.origin = c.origin;
        // The base far is out of reach in every row, so its absence from the result shows that the
        // list is emptied before it is filled.
        group.candidates.Add(far); // what an earlier flight left
        const CPoint at = doc.PrepareLandingCandidates(group);
        EXPECT_EQ(at, c.origin->GetPosition());
        EXPECT_EQ(group.candidates.m_ptReference, c.origin->GetPosition());
        EXPECT_EQ(Listed(group.candidates), c.expected);
    }
}

TEST_F(ForcesTest, BaseListsByRegionSettlementResourceFactoryAndPlant) {
    // The fixture's bases go first, so the lists contain the rows below and nothing else. The
    // pointers japanese, allied and far are not used in this test.
    doc.m_BaseArray.DeleteOwnedElements();
    struct Row {
        const char* name;
        int region;
        int settlement;
        int side;
        int resource;
        int factory;
    };
    const Row rows[] = {
        {"東京", 0, 4, kSideJapan, kMaterialNone, 0},
        {"大阪", 0, 3, kSideJapan, 1, 2},
        {"横須賀", 0, 2, kSideJapan, kMaterialNone, 3},
        {"札幌", 0, 4, kSideJapan, kMaterialNone, 6},
        {"ﾊﾟﾚﾝﾊﾞﾝ", 5, 4, kSideJapan, 0, 7},
        {"ﾏﾆﾗ", 4, 3, kSideAllied, 1, 1},
        {"舞鶴", 0, 1, kSideDemilitarised, 2, -1},
    };
    // Holds the bases in row order, so b[3] is the fourth row. The expected lists are written with
    // these indexes.
    std::vector<CBase*> b;
    for (const Row& row : rows) {
        CBase* base = AddBase(doc.m_BaseArray, row.name, {0, 0}, row.side);
        base->m_nRegion = row.region;
        base->m_nSettlement = row.settlement;
        base->m_nResource = row.resource;
        base->m_nFactory = row.factory;
        b.push_back(base);
    }
    std::unique_ptr<CBaseArray> home(doc.GetHomeBases());
    // The region alone decides here: b[6] is listed although its side is demilitarised, while b[4]
    // and b[5] lie in other regions.
    EXPECT_EQ(Listed(*home), (std::vector<const CObject*>{b[0], b[1], b[2], b[3], b[6]}));
    CBaseArray size4, size3;
    doc.GetHomeTownBases(size4, size3);
    // b[4] has settlement 4 as well but lies outside region 0, so the home-town list leaves it
    // out.
    EXPECT_EQ(Listed(size4), (std::vector<const CObject*>{b[0], b[3]}));
    EXPECT_EQ(Listed(size3), (std::vector<const CObject*>{b[1]}));
    std::unique_ptr<CBaseArray> bySize(doc.GetHomeTownBasesBySize());
    // Sorted by falling settlement, 4 before 3 before 2, and in array order within one size. That
    // puts b[3] ahead of b[1]. The home base with settlement 1 is not listed.
    EXPECT_EQ(Listed(*bySize), (std::vector<const CObject*>{b[0], b[3], b[1], b[2]}));
    std::unique_ptr<CBaseArray> mining(doc.GetMiningBases());
    // Resource 0 is a real material and must not be taken for none, as b[4] shows. b[5] and b[6]
    // have resources too but are not Japanese.
    EXPECT_EQ(Listed(*mining), (std::vector<const CObject*>{b[1], b[4]}));
    std::unique_ptr<CBaseArray> factories(doc.GetFactoryBases());
    // Factory value 0 counts as a factory, so b[0] is listed. b[2] with the value 3 is not, and
    // neither is the Allied b[5].
    EXPECT_EQ(Listed(*factories), (std::vector<const CObject*>{b[0], b[1], b[3], b[4]}));

    EXPECT_EQ(doc.FindAircraftPlantBase(1), nullptr);
    b[2]->m_bNavyAirPlant = 1;
    b[5]->m_bArmyAirPlant = 1;
    b[6]->m_bArmyAirPlant = 1;
    // The argument 1 asks for an army plant and 0 for a navy plant. With two army plants the first
    // in array order wins, and the side plays no part, since b[5] is Allied.
    EXPECT_EQ(doc.FindAircraftPlantBase(1), b[5]);
    EXPECT_EQ(doc.FindAircraftPlantBase(0), b[2]);
}

TEST_F(ForcesTest, ForcesAtABaseAndForcesOfASide) {
    CTF* a = AddFleet({-1, -1}, kSideJapan, japanese);
    AddFleet({-1, -1}, kSideJapan, far);
    CTF* b = AddFleet({-1, -1}, kSideAllied, japanese);
    CSF* s = AddSubForce({-1, -1}, kSideJapan, japanese);
    AddSubForce({120, 120}, kSideAllied);
    CBasePointArray fleets;
    // Unlike the landing candidates, this list is appended to: far stays in front of the fleets
    // found. A caller that reuses an array has to empty it first.
    fleets.Add(far);
    doc.GetFleetsAtBase(japanese, &fleets);
    EXPECT_EQ(Listed(fleets), (std::vector<const CObject*>{far, a, b}));
    std::unique_ptr<CBasePointArray> subs(doc.GetSubForcesAtBase(japanese));
    EXPECT_EQ(Listed(*subs), (std::vector<const CObject*>{s}));
    std::unique_ptr<CBasePointArray> atSea(doc.GetFleetsAtBase(nullptr));
    // A null base is allowed and gives an empty array, not a null pointer.
    EXPECT_EQ(atSea->GetSize(), 0);

    CBasePointArray japaneseForces;
    doc.CollectForcesBySide(kSideJapan, japaneseForces);
    EXPECT_EQ(japaneseForces.GetSize(), 3);
    // Fleets are collected before submarine forces, so the one submarine force comes last, after
    // the two Japanese fleets.
    EXPECT_EQ(japaneseForces.GetAt(2), s);
}

TEST_F(ForcesTest, FreeForceNumbersFollowTheJapaneseForcesOfTheKindAsked) {
    for (const int fleets : {1, 0}) {
        SCOPED_TRACE(fleets);
        CTamrelDoc fresh;
        // Makes a force of the kind this round asks about, so the same numbers are tested once
        // with fleets and once with submarine forces.
        auto add = [&](int side, int number) {
            CBasePoint* force;
            if (fleets) {
                CTF* tf = fresh.CreateFleet();
                tf->m_nNumber = number;
                force = tf;
            } else {
                CSF* sf = fresh.CreateSubForce();
                sf->m_nNumber = number;
                force = sf;
            }
            force->m_nSide = side;
        };
        add(kSideJapan, 0);
        add(kSideJapan, 2);
        add(kSideJapan, 98);
        add(kSideJapan, 99); // no number of the series
        add(kSideAllied, 1);
        CDWordArray numbers;
        numbers.Add(77);
        fresh.ListFreeForceNumbers(fleets, numbers);
        // The series runs from 0 to 98, which is 99 numbers. Japanese forces hold 0, 2 and 98,
        // leaving 96. The Allied force's 1 stays free, and the 77 put in beforehand is gone, so
        // the list is emptied first.
        ASSERT_EQ(numbers.GetSize(), 96);
        EXPECT_EQ(numbers.GetAt(0), 1u);
        EXPECT_EQ(numbers.GetAt(1), 3u);
        EXPECT_EQ(numbers.GetAt(95), 97u);
    }
}

TEST_F(ForcesTest, WhereMaterialsAircraftAndLandUnitsAre) {
    japanese->AddStock(kMaterialFuel, CBase::kNotMoved, 30);
    // Stock that has moved this turn is kept apart from stock that has not. The search reports
    // both amounts, so this base answers with 30 and 5.
    japanese->AddStock(kMaterialFuel, CBase::kMoved, 5);
    allied->AddStock(kMaterialFuel, CBase::kNotMoved, 99);
    CShip* tanker = AddShip(japanese);
    tanker->m_pCargo->AddAmount(tanker->m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 12);
    CShip* alliedTanker = AddShip(allied, kShipStateNotMoved, kSideAllied);
    alliedTanker->m_pCargo->AddAmount(alliedTanker->m_pCargo->FindOrAddMaterial(kMaterialFuel), 0, 7);

    CObArray objects;
    CDWordArray notMoved, moved;
    doc.FindMaterial(kMaterialFuel, objects, notMoved, moved);
    // The three arrays run in parallel: entry 1 of each belongs to the tanker. Bases come before
    // ships, and the Allied base and the Allied tanker are passed over although both hold fuel.
    EXPECT_EQ(Listed(objects), (std::vector<const CObject*>{japanese, tanker}));
    ASSERT_EQ(notMoved.GetSize(), 2);
    ASSERT_EQ(moved.GetSize(), 2);
    EXPECT_EQ(notMoved.GetAt(0), 30u);
    EXPECT_EQ(moved.GetAt(0), 5u);
    EXPECT_EQ(notMoved.GetAt(1), 12u);
    EXPECT_EQ(moved.GetAt(1), 0u);

    // The document's array takes over the object, so the bare new needs no delete in this test.
    auto* infantry = new CCorps;
    doc.m_CorpsArray.Add(infantry);
    far->m_CorpsList.AddCount(far->m_CorpsList.FindOrAdd(infantry), 0, 4);
    allied->m_CorpsList.AddCount(allied->m_CorpsList.FindOrAdd(infantry), 0, 9);
    seattle->m_CorpsList.AddCount(seattle->m_CorpsList.FindOrAdd(infantry), 0, 6);
    CShip* transport = AddShip(japanese);
    transport->m_pCargo->AddAmount(transport->m_pCargo->FindOrAddCorps(infantry), 0, 2);
    for (const int dataFree : {0, 1}) {
        SCOPED_TRACE(dataFree);
        // Sets the flag for this round only; the object goes out of scope at the end of the round
        // and takes the setting with it.
        const ScopedCheckFlag flag(CFDATAFREE, dataFree);
        CObArray where;
        CDWordArray a, b;
        doc.FindCorpsType(infantry, where, a, b);
        // With the flag on, allied comes before far because the main bases are reported in array
        // order. Seattle follows after the ships, as the US-mainland bases are searched last.
        const std::vector<const CObject*> expected = dataFree
                                                         ? std::vector<const CObject*>{allied, far, transport, seattle}
                                                         : std::vector<const CObject*>{far, transport};
        EXPECT_EQ(Listed(where), expected);
        EXPECT_EQ(a.GetSize(), where.GetSize());
        EXPECT_EQ(b.GetSize(), where.GetSize());
    }
}

// Aircraft of a type are looked for on every ship, whatever its side; the data-free flag adds the
// bases of the other sides, the US-mainland ones last. A material is never looked for at an
// Allied base.
TEST_F(ForcesTest, WhereAnAircraftTypeIsAndThatMaterialsStayFriendlyWithDataFree) {
    auto* wildcat = new CAir;
    doc.m_AirArray.Add(wildcat);
    // FindOrAddSlot returns the slot of the type and creates it if need be. Both counts then go
    // into that one slot, so a place is reported once and not twice.
    auto station = [&](CAirList& list, int notMoved, int moved) {
        const int slot = list.FindOrAddSlot(wildcat);
        list.AddCount(slot, CAirList::kNotMoved, notMoved);
        list.AddCount(slot, CAirList::kMoved, moved);
    };
    station(allied->m_AirList, 5, 0);
    station(far->m_AirList, 1, 2);
    station(seattle->m_AirList, 6, 0);
    CShip* carrier = AddShip(allied, kShipStateNotMoved, kSideAllied);
    carrier->m_pAirList = std::make_unique<CAirList>(3);
    station(*carrier->m_pAirList, 4, 1);
    allied->AddStock(kMaterialIron, CBase::kNotMoved, 50);
    far->AddStock(kMaterialIron, CBase::kMoved, 3);
    // Without the flag the Allied base and Seattle drop out, but the Allied carrier stays with 4
    // and 1. With it, allied leads with 5 and 0, and Seattle closes the list with 6 and 0.
    const struct {
        int dataFree;
        std::vector<const CObject*> places;
        std::vector<DWORD> notMoved;
        std::vector<DWORD> moved;
    } cases[] = {
        {0, {far, carrier}, {1, 4}, {2, 1}},
        {1, {allied, far, carrier, seattle}, {5, 1, 4, 6}, {0, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataFree);
        const ScopedCheckFlag flag(CFDATAFREE, c.dataFree);
        CObArray where;
        CDWordArray a, b;
        doc.FindAircraftType(wildcat, where, a, b);
        EXPECT_EQ(Listed(where), c.places);
        EXPECT_EQ(std::vector<DWORD>(a.GetData(), a.GetData() + a.GetSize()), c.notMoved);
        EXPECT_EQ(std::vector<DWORD>(b.GetData(), b.GetData() + b.GetSize()), c.moved);

        // The material is searched for in both rounds to show that the flag makes no difference to
        // it: the 50 at allied stay unreported. far is found although its whole stock has already
        // moved, so a zero in the first amount does not hide a place.
        CObArray holders;
        CDWordArray first, second;
        doc.FindMaterial(kMaterialIron, holders, first, second);
        EXPECT_EQ(Listed(holders), std::vector<const CObject*>{far});
    }
}

TEST_F(ForcesTest, LiveObjectsAreTheBasesAndForcesTheDocumentHolds) {
    CTF* fleet = AddFleet({1, 1}, kSideJapan);
    CSF* sub = AddSubForce({1, 1}, kSideJapan);
    // A base that was never added to an array. It looks like any other, so only membership in the
    // document can tell it apart.
    CBase stray;
    EXPECT_EQ(doc.IsLiveObject(japanese), 1);
    EXPECT_EQ(doc.IsLiveObject(seattle), 1);
    EXPECT_EQ(doc.IsLiveObject(fleet), 1);
    EXPECT_EQ(doc.IsLiveObject(sub), 1);
    // Countries can serve as ports and locations, but they are not counted among the live objects.
    EXPECT_EQ(doc.IsLiveObject(Country(0)), 0);
    EXPECT_EQ(doc.IsLiveObject(&stray), 0);
    EXPECT_EQ(doc.IsLiveObject(nullptr), 0);
    doc.RemoveForce(fleet);
    // The fleet has been removed, so the pointer may no longer be read. The question can only be
    // answered by comparing addresses with those in the document's arrays.
    EXPECT_EQ(doc.IsLiveObject(fleet), 0);
}

// --- totals

TEST_F(ForcesTest, ShipStepsAreCountedAfreshNotAddedUp) {
    CTF* anchored = AddFleet({-1, -1}, kSideJapan, japanese);
    AddShip(anchored);
    AddShip(anchored, kShipStateMoved);
    AddShip(japanese);
    AddShip(japanese, kShipStateInDock);
    AddShip(Country(2), kShipStateNotMoved, kSideAllied);
    AddShip(seattle, kShipStateSunk, kSideAllied);
    const int steps = Steps();
    // The second round repeats the count with nothing changed. A recount that added to the old
    // value would give 6 ships for japanese instead of 3.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        doc.RecountShipSteps(nullptr);
        EXPECT_EQ(anchored->GetShipSteps(), 2 * steps);
        // Three ships count for the base: its own undocked one and the two in the fleet anchored
        // there. The ship in dock is left out, as is the sunk one at seattle further down.
        EXPECT_EQ(japanese->GetShipSteps(), 3 * steps);
        EXPECT_EQ(Country(2)->GetShipSteps(), steps);
        EXPECT_EQ(seattle->GetShipSteps(), 0);
        doc.RecountShipTypes(nullptr);
        EXPECT_EQ(japanese->m_ShipTypeCount.GetCount(shipClass->m_nType), 3);
        EXPECT_EQ(Country(2)->m_ShipTypeCount.GetCount(shipClass->m_nType), 1);
    }
    // Marker values to show the reach of a recount for one base. The fleet keeps its 999, and the
    // base still gets 3 ships, so it counts the fleet's ships themselves and does not take over
    // the fleet's stored total.
    japanese->m_nShipSteps = 999;
    anchored->m_nShipSteps = 999;
    doc.RecountShipSteps(japanese);
    EXPECT_EQ(japanese->GetShipSteps(), 3 * steps);
    EXPECT_EQ(anchored->GetShipSteps(), 999);
}

// Ships in port: out of dock at the base, or in a fleet whose port it is; a submarine force's
// boats and docked ships do not count.
TEST_F(ForcesTest, ShipsInPortLieAtTheBaseOrInAFleetAnchoredThere) {
    AddShip(japanese, kShipStateInDock);
    AddShip(AddSubForce({-1, -1}, kSideJapan, japanese));
    EXPECT_FALSE(doc.HasShipInPort(japanese));
    AddShip(AddFleet({-1, -1}, kSideJapan, japanese));
    EXPECT_TRUE(doc.HasShipInPort(japanese));
    EXPECT_FALSE(doc.HasShipInPort(far));
    // A ship that has already moved this turn is in port just the same; only the dock takes it out
    // of the count.
    AddShip(far, kShipStateMoved);
    EXPECT_TRUE(doc.HasShipInPort(far));
    EXPECT_FALSE(doc.HasShipInPort(nullptr));
}

TEST_F(ForcesTest, ForcesWithoutShipsKeepTheStartValuesOfTheirTotals) {
    CTF* empty = AddFleet({1, 1}, kSideJapan);
    CSF* emptySub = AddSubForce({1, 1}, kSideJapan);
    // Values that no recount would produce for an empty force, so each of them has to be
    // overwritten for the test to pass.
    empty->m_Totals = {5, 5, 5, 5, {1, 2, 3}};
    emptySub->m_Totals = {5, 5, 5, 5, {1, 2, 3}};
    doc.UpdateFleetSpeeds();
    doc.UpdateSubForceSpeeds();
    doc.UpdateFleetRanges();
    doc.UpdateSubForceRanges();
    doc.RecountFleetAircraft();
    doc.RecountSubForceAircraft();
    doc.RecountFleetCargo();
    doc.RecountSubForceCargo();
    for (const ForceTotals* totals : {&empty->m_Totals, &emptySub->m_Totals}) {
        // Speed and range are left at large start values, not at 0. Code that reads the totals of
        // a force without ships must not take these numbers for real ones.
        EXPECT_EQ(totals->m_nBattleSpeed, 10000);
        EXPECT_EQ(totals->m_nCruiseSpeed, 10000);
        EXPECT_EQ(totals->m_nRange, 100000);
        EXPECT_EQ(totals->m_nCarriedAircraft, 0);
        EXPECT_EQ(totals->m_anCargo[0] + totals->m_anCargo[1] + totals->m_anCargo[2], 0);
    }
}

// --- landing and the US yard

TEST_F(ForcesTest, ALandingPutsTheGivenLoadsAshoreAndClosesUpTheCargo) {
    auto* infantry = new CCorps;
    auto* tanks = new CCorps;
    doc.m_CorpsArray.Add(infantry);
    doc.m_CorpsArray.Add(tanks);
    CTF* fleet = AddFleet({50, 50}, kSideJapan);
    CShip* first = AddShip(fleet);
    // The order of loading fixes the slots: infantry goes into slot 0 and ammunition into slot 1.
    // The loads given below refer to the same slot numbers.
    first->m_pCargo->AddAmount(first->m_pCargo->FindOrAddCorps(infantry), 0, 8);
    first->m_pCargo->AddAmount(first->m_pCargo->FindOrAddMaterial(kMaterialAmmunition), 0, 300);
    CShip* second = AddShip(fleet);
    second->m_pCargo->AddAmount(second->m_pCargo->FindOrAddMaterial(kMaterialFuel), 0, 40);
    second->m_pCargo->AddAmount(second->m_pCargo->FindOrAddCorps(tanks), 0, 3);
    // A ship without any hold. It is given loads all the same, so the unloading has to step over
    // the null cargo pointer.
    CShip* bare = AddShip(fleet);
    bare->DeleteCargo();

    // A stand-alone list of ships and loads with matching indexes: loads[1][0] is what the second
    // ship puts out of its slot 0. Both vectors must have the same length.
    struct Landing : CTamrelDoc::ILandingShips {
        std::vector<CShip*> ships;
        std::vector<std::array<int, 2>> loads;
        int GetLandingShipCount() const override { return static_cast<int>(ships.size()); }
        CShip* GetLandingShip(int i) const override { return ships[static_cast<size_t>(i)]; }
        int GetLandingLoad(int i, int slot) const override {
            return loads[static_cast<size_t>(i)][static_cast<size_t>(slot)];
        }
    } landing;
    landing.ships = {first, second, bare};
    landing.loads = {{8, 100}, {10, 3}, {5, 5}};

    std::unique_ptr<CCorpsListPlus> ashore = doc.UnloadLandingForce(landing);
    // The caller owns the returned list. Units of both ships arrive in it together, 8 infantry
    // from the first and 3 tanks from the second.
    EXPECT_EQ(ashore->GetCount(ashore->FindSlot(infantry), CCorpsList::kNotMoved), 8);
    EXPECT_EQ(ashore->GetCount(ashore->FindSlot(tanks), CCorpsList::kNotMoved), 3);
    EXPECT_EQ(ashore->GetAmmo(), 100);
    // The infantry slot emptied and closed up behind the ammunition that is left.
    EXPECT_EQ(first->m_pCargo->GetMaterial(0), kMaterialAmmunition);
    // 300 less the 100 landed. The amount is read from slot 0, where the ammunition moved when the
    // infantry slot emptied.
    EXPECT_EQ(first->m_pCargo->GetAmount(0, 0), 200);
    EXPECT_TRUE(first->m_pCargo->IsSlotEmpty(1));
    // Fuel is not put ashore, yet what the landing names leaves the hold.
    EXPECT_EQ(second->m_pCargo->GetAmount(0, 0), 30);
    EXPECT_TRUE(second->m_pCargo->IsSlotEmpty(1));
}

TEST_F(ForcesTest, AScheduledUsShipIsLaidDownAtSeattleWithAFreeName) {
    BuiltInPool pool;
    shipClass->m_nNationality = kClassNationUsa;
    ASSERT_GT(Steps(), 0);
    // A ship is taken only while its steps fit into a 27th of all the steps planned.
    auto plan = [&](int nameIndex) {
        doc.m_UsShipSchedule.DeleteOwnedElements();
        // With 28 equal entries a 27th of the plan is slightly more than one ship: 28 times S
        // divided by 27 is at least S, so one ship fits. With 26 entries it would be less than S,
        // and nothing would be laid down.
        for (int i = 0; i < 28; ++i) {
            auto entry = std::make_unique<CUsaShipProduct>();
            entry->m_pClass = shipClass;
            entry->m_nShipNameIndex = nameIndex;
            entry->m_nTurn = 100 + i;
            doc.m_UsShipSchedule.Add(entry.release());
        }
    };
    plan(500);
    CShip* ship = doc.CreateScheduledUsShip();
    ASSERT_NE(ship, nullptr);
    // The new ship has already been entered in the document, which owns it, so the returned
    // pointer must not be deleted.
    EXPECT_EQ(doc.m_ShipArray.IndexOfObject(ship), 0);
    EXPECT_EQ(ship->m_pLocation, seattle);
    EXPECT_EQ(ship->m_nAllegiance, kSideAllied);
    EXPECT_EQ(ship->m_nState, kShipStateNotMoved);
    EXPECT_EQ(ship->m_nNameId, 500);
    EXPECT_EQ(ship->m_nUpperSteps, shipClass->m_nUpperSteps);
    EXPECT_EQ(ship->m_nFuel, 50);
    ASSERT_NE(ship->m_pCargo, nullptr);
    const CShipName* name = GetShipNamePool().GetAtOrNull(500);
    // Taking a name marks it in the pool and counts the use, so that a later ship does not get it
    // as a free one.
    EXPECT_EQ(name->m_bInUse, 1);
    EXPECT_EQ(name->m_nUseCount, 1);

    // Without a name of its own the ship takes a free one of its class.
    plan(-1);
    CShip* named = doc.CreateScheduledUsShip();
    ASSERT_NE(named, nullptr);
    const CShipName* picked = GetShipNamePool().GetAtOrNull(named->m_nNameId);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->m_bInUse, 1);

    // An empty schedule, and a scenario without the yard, lay down nothing.
    doc.m_UsShipSchedule.DeleteOwnedElements();
    EXPECT_EQ(doc.CreateScheduledUsShip(), nullptr);
    plan(500);
    // The fixture's seattle names no object after this and is not read again.
    doc.m_UsMainlandBaseArray.DeleteOwnedElements();
    EXPECT_EQ(doc.CreateScheduledUsShip(), nullptr);
    // The two ships laid down before are still the only ones; the two refused calls added nothing.
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 2);
}

TEST_F(ForcesTest, ShipNamesInUseAreThoseTheShipsBear) {
    BuiltInPool pool;
    // A stale mark on a name that no ship bears. MarkUsedShipNames has to clear it, so the marks
    // are rebuilt from the ships and not merely added to.
    GetShipNamePool().GetAtOrNull(3)->m_bInUse = 1;
    CShip* ship = AddShip(japanese);
    ship->m_nNameId = 7;
    AddShip(japanese)->m_nNameId = 11001; // numbered names are not in the pool
    doc.MarkUsedShipNames();
    EXPECT_EQ(GetShipNamePool().GetAtOrNull(3)->m_bInUse, 0);
    EXPECT_EQ(GetShipNamePool().GetAtOrNull(7)->m_bInUse, 1);
}

// --- a change of a base's owner reaches the document

TEST_F(ForcesTest, ACaptureRemovesTheLosersEmptyForcesAndTransportsThroughTheDocument) {
    // No ship lies at the base, so the capture has nothing to tell the player.
    CTF* inPort = AddFleet({-1, -1}, kSideAllied, allied);
    CTF* elsewhere = AddFleet({300, 200}, kSideAllied);
    AddShip(elsewhere, kShipStateNotMoved, kSideAllied);
    // Empty like inPort, but Japanese and at another base. It has to stay, which shows that the
    // capture does not sweep up every empty force.
    CTF* own = AddFleet({-1, -1}, kSideJapan, japanese);
    // Gives the document a reference to the fleet that will vanish, so the check at the end has
    // something to find if it is not cleared.
    doc.m_SinarioHeader.m_aLostConvoys[0].m_pTarget = inPort;
    // Three orders from or to the base, and one between two other bases that stays.
    const auto addOrder = [&](CBase* from, CBase* to) {
        auto order = std::make_unique<CMoveStock>();
        order->m_pSource = from;
        order->m_pDest = to;
        doc.AddMoveStock(order.release());
    };
    addOrder(allied, japanese);
    addOrder(japanese, japanese);
    addOrder(japanese, allied);
    addOrder(allied, nullptr);
    doc.m_PatrolArray.Add(allied, nullptr);

    // The document is passed in because the base itself cannot reach the forces, transport orders
    // and patrols that depend on its owner.
    allied->Capture(kSideJapan, true, true, true, doc);

    EXPECT_EQ(Listed(doc.m_TFArray), (std::vector<const CObject*>{elsewhere, own}));
    ASSERT_EQ(doc.m_MoveStockArray.GetSize(), 1);
    // Three of the four orders named the captured base as source or destination, one of them with
    // a null destination, and are gone. The order from japanese to japanese is the one left.
    EXPECT_EQ(doc.m_MoveStockArray.GetAtOrNull(0)->m_pSource, japanese);
    EXPECT_EQ(doc.m_MoveStockArray.GetAtOrNull(0)->m_pDest, japanese);
    EXPECT_EQ(doc.m_PatrolArray.GetSize(), 0);
    // The morale is set afresh from the header's value for the new owner.
    EXPECT_EQ(allied->m_nMorale, doc.m_SinarioHeader.GetBaseMorale(kSideJapan));
    ExpectNothingPointsAt(doc, inPort);
}

TEST_F(ForcesTest, DropShiplessForcesKeepsTheForcesWithShipsInTheirOrder) {
    CTF* manned = AddFleet({-1, -1}, kSideJapan, japanese);
    CTF* empty = AddFleet({-1, -1}, kSideJapan, japanese);
    CSF* boats = AddSubForce({40, 40}, kSideJapan);
    CSF* emptyBoats = AddSubForce({41, 40}, kSideJapan);
    CTF* last = AddFleet({50, 50}, kSideAllied);
    AddShip(manned);
    AddShip(boats);
    AddShip(last);
    AddShip(japanese); // a ship at the base is in none of the forces
    CBasePointArray list;
    // Forces with and without ships alternate, and the order differs from that in the document.
    // The result must keep the order of this list.
    for (CBasePoint* force : std::initializer_list<CBasePoint*>{empty, manned, emptyBoats, boats, last})
        list.Add(force);

    doc.DropShiplessForces(list);

    EXPECT_EQ(Listed(list), (std::vector<const CObject*>{manned, boats, last}));
    // The list does not own its forces, so dropping one from it deletes nothing: the empty fleet
    // is still among these three.
    EXPECT_EQ(doc.m_TFArray.GetSize(), 3) << "the forces stay in the game";
    EXPECT_EQ(doc.m_SFArray.GetSize(), 2);
}

} // namespace

namespace {

// An airborne attack on a base can be joined from its road neighbours, whatever their side, and
// from Japanese fleets three cells (48 km) away or nearer.
TEST_F(ForcesTest, AJointAttackComesFromTheRoadNeighboursAndTheJapaneseFleetsWithin48Km) {
    // Neighbour slots 0 and 2 are filled and slot 1 is left as it was. far must still be found, so
    // the search may not stop at the first slot without a neighbour.
    japanese->m_pNeighbour[0] = allied;
    japanese->m_pNeighbour[2] = far;
    // A cell is 16 km, so 3 cells are 48 km and just within reach, while the next fleet at 4 cells
    // is 64 km away.
    CTF* near = AddFleet({103, 100}, kSideJapan);
    AddFleet({104, 100}, kSideJapan);  // 64 km
    AddFleet({101, 100}, kSideAllied); // not the player's
    CBasePointArray points;
    doc.CollectJointAttackPoints(*japanese, points);
    // Neighbours come first and are not measured: far is 200 cells away and counts because of its
    // road.
    EXPECT_EQ(Listed(points), (std::vector<const CObject*>{allied, far, near}));
}

// --- scuttling

TEST_F(ForcesTest, AShipIsScuttledOnlyInTheOperationPhaseAndOnlyAJapaneseOneOutsideAFarBoatForce) {
    CTF* fleet = AddFleet({70, 70}, kSideJapan, japanese);
    CSF* atCountry = AddSubForce({10, 10}, kSideJapan, Country(2));
    CSF* atBase = AddSubForce({71, 71}, kSideJapan, japanese);
    CShip* inFleet = AddShip(fleet);
    // A second ship, so that the fleet is not emptied when inFleet is scuttled. The force at the
    // base gets a second boat for the same reason.
    AddShip(fleet);
    CShip* enemy = AddShip(allied, kShipStateNotMoved, kSideAllied);
    CShip* farBoat = AddShip(atCountry);
    AddShip(atBase);
    CShip* homeBoat = AddShip(atBase);
    // The rows run one after another on the same ships. The row that really scuttles inFleet comes
    // last, since its pointer is of no use afterwards.
    const struct {
        const char* what;
        CShip* ship;
        int phase;
        bool scuttled;
    } cases[] = {
        {"patrol phase", inFleet, TurnPhase::Patrol, false},
        {"route phase", inFleet, TurnPhase::RouteNavigation, false},
        {"Allied ship", enemy, TurnPhase::Operation, false},
        {"submarine force in port at a country", farBoat, TurnPhase::Operation, false},
        {"submarine force at a base", homeBoat, TurnPhase::Operation, true},
        {"fleet", inFleet, TurnPhase::Operation, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_SinarioHeader.m_nPhase = c.phase;
        const int before = doc.m_ShipArray.GetSize();
        g_notices.clear();
        EXPECT_EQ(ScuttleShip(doc, c.ship), c.scuttled);
        EXPECT_EQ(doc.m_ShipArray.GetSize(), before - (c.scuttled ? 1 : 0));
        // One notice, for the ship alone. No force is announced, because each force concerned
        // still has another ship.
        EXPECT_EQ(g_notices.size(), c.scuttled ? 1u : 0u);
    }
    EXPECT_EQ(doc.m_TFArray.GetSize(), 1) << "the fleet keeps its other ship";
    EXPECT_EQ(doc.m_SFArray.GetSize(), 2) << "the force at the base keeps its other boat";
    doc.m_SinarioHeader.m_nPhase = TurnPhase::Operation;
    EXPECT_FALSE(ScuttleShip(doc, nullptr));
}

TEST_F(ForcesTest, ScuttlingTheLastShipOfAFleetTakesTheFleetWithItAndTellsTheWindowsOfBoth) {
    doc.m_SinarioHeader.m_nPhase = TurnPhase::Operation;
    CTF* fleet = AddFleet({70, 70}, kSideJapan, japanese);
    CShip* tender = AddShip(japanese);
    CShip* last = AddShip(fleet);
    // Gives the document a reference to the ship that goes, so the scuttling has to release the
    // repair registration as well.
    tender->m_pRepairShip = last;
    g_notices.clear();

    ASSERT_TRUE(ScuttleShip(doc, last));

    ExpectNothingPointsAt(doc, last);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), 1);
    EXPECT_EQ(doc.m_TFArray.GetSize(), 0);
    // The order is fixed: first the ship, then the fleet. The fleet can be removed only once its
    // last ship has gone.
    ASSERT_EQ(g_notices.size(), 2u);
    EXPECT_EQ(g_notices[0].kind, kObjectChangedShipRemoving);
    EXPECT_EQ(g_notices[0].object, last);
    EXPECT_EQ(g_notices[1].kind, kObjectChangedForceRemoving);
    EXPECT_EQ(g_notices[1].object, fleet);
    // A ship that is not the document's is left alone.
    CShip stranger;
    // The side and the phase would both allow the scuttling, so neither of them explains the
    // refusal.
    stranger.m_nAllegiance = kSideJapan;
    EXPECT_FALSE(ScuttleShip(doc, &stranger));
}

} // namespace
