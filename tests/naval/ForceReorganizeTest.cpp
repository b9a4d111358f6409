// The reorganisation of the forces lying in one port: who may join the current force and why not,
// single moves that place a ship at once, all-out that waits for OK, switching the current force,
// OK removing a force left without ships, and Cancel leaving the game exactly as it was.
#include "naval/ForceReorganize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/RefusalTexts.h"
#include "tests/naval/NavalDocWorld.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace naval_test;

// Each test gets a fresh fixture, so forces, ships and classes never carry over from one test to
// the next. The constructor makes one class per ship kind, and a test then picks a kind by its
// class pointer, puts ships into a force or into the base w.kure, and opens CForceReorganize on
// the force. Left is the current force, right holds the ships that may be moved in.
class ForceReorganizeTest : public ::testing::Test {
protected:
    ForceReorganizeTest() {
        m_carrier = w.MakeClass(kTypeCarrier, "翔鶴型");
        m_battleship = w.MakeClass(kTypeBattleship, "長門型");
        m_cruiser = w.MakeClass(kTypeHeavyCruiser, "妙高型");
        m_destroyer = w.MakeClass(kShipTypeDestroyer, "陽炎型");
        m_submarine = w.MakeClass(kTypeSubmarine, "伊十五型");
        m_transport = w.MakeClass(kShipTypeTransport, "輸送船");
    }
    // Refusals are asked for by row in the right list, and rows shift with every move, so the row
    // is looked up anew on each call. The result is 0 when the ship may join, otherwise the number
    // of a refusal text. The check is EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    int RefusalOf(const CForceReorganize& reorganize, const CShip* ship) {
        const int row = reorganize.GetRight().IndexOfObject(ship);
        EXPECT_GE(row, 0) << "the ship is not in the right list";
        return reorganize.GetRefusal(row);
    }
    void AddShips(CClass* shipClass, CBasePoint* at, int n) {
        for (int i = 0; i < n; ++i)
            w.AddShip(shipClass, at);
    }

    // Declared ahead of the class pointers and built before the constructor body runs, which
    // already needs it for MakeClass.
    NavalDocWorld w;
    // The class pointers come from w.MakeClass, and nothing in the fixture deletes them.
    CClass* m_carrier = nullptr;
    CClass* m_battleship = nullptr;
    CClass* m_cruiser = nullptr;
    CClass* m_destroyer = nullptr;
    CClass* m_submarine = nullptr;
    CClass* m_transport = nullptr;
};

TEST_F(ForceReorganizeTest, SixFlightDecksRefuseAnotherCarrierEvenWithRoomForLargeShips) {
    CTF* fleet = w.AddFleet(0, w.kure);
    AddShips(m_carrier, fleet, 6);
    CShip* carrier = w.AddShip(m_carrier, w.kure);
    CShip* battleship = w.AddShip(m_battleship, w.kure);
    CForceReorganize reorganize;
    ASSERT_TRUE(reorganize.Open(w.doc, fleet));
    EXPECT_EQ(reorganize.GetLeft().CountByGroup(0), 6) << "six large ships, far below twenty";
    EXPECT_EQ(RefusalOf(reorganize, carrier), 84);
    EXPECT_STREQ(GetRefusalText(84), "空母は最大６隻までです");
    // The battleship would be only the seventh large ship, so its 0 shows that the 84 above comes
    // from the carrier limit and not from size.
    EXPECT_EQ(RefusalOf(reorganize, battleship), 0);
    EXPECT_FALSE(reorganize.MoveIn(reorganize.GetRight().IndexOfObject(carrier)));
    EXPECT_EQ(carrier->m_pLocation, w.kure) << "a refused ship stays where it lies";
    EXPECT_EQ(reorganize.GetLeft().GetSize(), 6);

    // One carrier out: the seventh may join.
    reorganize.MoveOut(0);
    // The force is down to five carriers, so this one would be the sixth again.
    EXPECT_EQ(RefusalOf(reorganize, carrier), 0);
}

TEST_F(ForceReorganizeTest, TwentyLargeShipsRefuseTheTwentyFirstWithEightyEvenACarrier) {
    CTF* fleet = w.AddFleet(0, w.kure);
    // 15 battleships and 5 carriers make exactly 20 large ships while staying one below the limit
    // of six carriers. That way the carrier's refusal can only come from the size limit.
    AddShips(m_battleship, fleet, 15);
    AddShips(m_carrier, fleet, 5);
    CShip* battleship = w.AddShip(m_battleship, w.kure);
    CShip* carrier = w.AddShip(m_carrier, w.kure);
    CShip* destroyer = w.AddShip(m_destroyer, w.kure);
    CForceReorganize reorganize;
    ASSERT_TRUE(reorganize.Open(w.doc, fleet));
    EXPECT_EQ(RefusalOf(reorganize, battleship), 80);
    EXPECT_EQ(RefusalOf(reorganize, carrier), 80) << "five flight decks: the size limit speaks";
    // The destroyer does not count as a large ship, so the full twenty do not keep it out.
    EXPECT_EQ(RefusalOf(reorganize, destroyer), 0);
}

TEST_F(ForceReorganizeTest, TheKindOfTheCurrentForceRefusesTheOtherKind) {
    // One row per ship kind, with the refusal expected from a task force and from a submarine
    // force. A submarine gives 85 and 0, every other kind here 0 and 86.
    struct Case {
        CClass* shipClass;
        int inFleet;
        int inSubForce;
    };
    const Case cases[] = {
        {m_carrier, 0, 86},   {m_battleship, 0, 86}, {m_cruiser, 0, 86},
        {m_destroyer, 0, 86}, {m_transport, 0, 86},  {m_submarine, 85, 0},
    };
    CTF* fleet = w.AddFleet(0, w.kure);
    w.AddShip(m_cruiser, fleet);
    CSF* subForce = w.AddSubForce(0, w.kure);
    w.AddShip(m_submarine, subForce);
    // Filled in the order of the table, so ships[i] always belongs to cases[i] in the loop below.
    std::vector<CShip*> ships;
    for (const Case& c : cases)
        ships.push_back(w.AddShip(c.shipClass, w.kure));
    // Both reorganisations are open on the same game at once. This works here because neither
    // makes a move, so the ships at the base stay in both right lists.
    CForceReorganize asFleet;
    ASSERT_TRUE(asFleet.Open(w.doc, fleet));
    CForceReorganize asSubForce;
    ASSERT_TRUE(asSubForce.Open(w.doc, subForce));
    EXPECT_TRUE(asSubForce.IsSubmarineForce());
    for (size_t i = 0; i < ships.size(); ++i) {
        // Adds the class name to a failure message, since the loop would otherwise not tell which
        // kind failed.
        SCOPED_TRACE(cases[i].shipClass->m_strName.GetString());
        EXPECT_EQ(RefusalOf(asFleet, ships[i]), cases[i].inFleet);
        EXPECT_EQ(RefusalOf(asSubForce, ships[i]), cases[i].inSubForce);
    }
    EXPECT_EQ(asFleet.GetForces().GetSize(), 1) << "only the task forces in port";
    EXPECT_EQ(asSubForce.GetForces().GetSize(), 1) << "only the submarine forces in port";
}

TEST_F(ForceReorganizeTest, TenSubmarinesRefuseTheEleventhUntilOneLeaves) {
    CSF* subForce = w.AddSubForce(0, w.kure);
    AddShips(m_submarine, subForce, 10);
    CShip* eleventh = w.AddShip(m_submarine, w.kure);
    CForceReorganize reorganize;
    ASSERT_TRUE(reorganize.Open(w.doc, subForce));
    EXPECT_EQ(RefusalOf(reorganize, eleventh), 83);
    // Row 3 is an arbitrary ship from the middle of the list. Nine remain, so the eleventh
    // submarine becomes the tenth in the force.
    reorganize.MoveOut(3);
    EXPECT_EQ(RefusalOf(reorganize, eleventh), 0);
    EXPECT_TRUE(reorganize.MoveIn(reorganize.GetRight().IndexOfObject(eleventh)));
    EXPECT_EQ(eleventh->m_pLocation, subForce) << "a single move places the ship at once";
}

TEST_F(ForceReorganizeTest, AForceEmptiedByOkLeavesTheGameAndItsShipsLieAtTheBase) {
    CTF* first = w.AddFleet(0, w.kure);
    CShip* a = w.AddShip(m_cruiser, first);
    CShip* b = w.AddShip(m_destroyer, first);
    CTF* second = w.AddFleet(1, w.kure);
    CShip* c = w.AddShip(m_battleship, second);
    CForceReorganize reorganize;
    ASSERT_TRUE(reorganize.Open(w.doc, first));
    reorganize.MoveOut(0);
    EXPECT_EQ(a->m_pLocation, w.kure);
    // Row 0 again: with the cruiser gone, the destroyer has moved up to the first row.
    reorganize.MoveOut(0);
    EXPECT_EQ(b->m_pLocation, w.kure);
    EXPECT_EQ(w.doc.m_TFArray.GetSize(), 2) << "nothing goes before OK";
    reorganize.Commit();
    ASSERT_EQ(w.doc.m_TFArray.GetSize(), 1);
    // The emptied force stood first in the array, so the remaining one moves down to index 0.
    EXPECT_EQ(w.doc.m_TFArray.GetAtOrNull(0), second);
    EXPECT_EQ(a->m_pLocation, w.kure);
    EXPECT_EQ(b->m_pLocation, w.kure);
    EXPECT_EQ(c->m_pLocation, second);
}

TEST_F(ForceReorganizeTest, AllOutWaitsForOkToPlaceTheShips) {
    CTF* fleet = w.AddFleet(0, w.kure);
    CShip* a = w.AddShip(m_cruiser, fleet);
    CShip* b = w.AddShip(m_destroyer, fleet);
    w.AddShip(m_transport, w.kure);
    CForceReorganize reorganize;
    ASSERT_TRUE(reorganize.Open(w.doc, fleet));
    reorganize.MoveAllOut();
    EXPECT_EQ(reorganize.GetLeft().GetSize(), 0);
    // The two ships from the force plus the transport that already lay at the base.
    EXPECT_EQ(reorganize.GetRight().GetSize(), 3);
    EXPECT_EQ(a->m_pLocation, fleet) << "all-out changes the places only at OK";
    EXPECT_EQ(b->m_pLocation, fleet);
    reorganize.Commit();
    EXPECT_EQ(a->m_pLocation, w.kure);
    EXPECT_EQ(b->m_pLocation, w.kure);
    // All-out left the only force without ships, so OK removes it and the array ends up empty.
    EXPECT_EQ(w.doc.m_TFArray.GetSize(), 0);
}

TEST_F(ForceReorganizeTest, SwitchingTheCurrentForceKeepsTheMovesMade) {
    CTF* first = w.AddFleet(0, w.kure);
    CShip* a = w.AddShip(m_cruiser, first);
    CTF* second = w.AddFleet(1, w.kure);
    CShip* b = w.AddShip(m_battleship, second);
    CShip* c = w.AddShip(m_destroyer, second);
    CForceReorganize reorganize;
    ASSERT_TRUE(reorganize.Open(w.doc, first));
    EXPECT_EQ(reorganize.GetCurrent(), 0);
    // The right list: the other force's ships and the base's, in class order.
    ASSERT_EQ(reorganize.GetRight().GetSize(), 2);
    EXPECT_EQ(reorganize.GetRight().GetAtOrNull(0), b);
    // The destroyer goes from the second force straight into the first, without a stop at the
    // base.
    ASSERT_TRUE(reorganize.MoveIn(reorganize.GetRight().IndexOfObject(c)));
    reorganize.SetCurrent(1);
    EXPECT_EQ(reorganize.GetCurrentForce(), second);
    ASSERT_EQ(reorganize.GetLeft().GetSize(), 1);
    // The second force is now current and holds only the battleship, as its destroyer has gone to
    // the first force. Both ships of the first force therefore appear on the right.
    EXPECT_EQ(reorganize.GetLeft().GetAtOrNull(0), b);
    EXPECT_EQ(reorganize.GetRight().IndexOfObject(c), 1) << "after the cruiser, in class order";
    EXPECT_EQ(reorganize.GetRight().IndexOfObject(a), 0);
    CString texts[4];
    // The texts are not compared. The calls run the formatting on a state with a switched force
    // and a move not yet confirmed.
    reorganize.FormatCurrentTexts(texts);
    CString steps;
    reorganize.FormatRightSteps(steps);
    reorganize.Commit();
    EXPECT_EQ(a->m_pLocation, first);
    EXPECT_EQ(b->m_pLocation, second);
    EXPECT_EQ(c->m_pLocation, first);
}

TEST_F(ForceReorganizeTest, OpeningRefusesAForceAtSea) {
    // A null place puts the force at sea. The calls below cover three separate refusals: a force
    // outside a port, a base that is no force, and no object at all.
    CTF* atSea = w.AddFleet(0, nullptr);
    w.AddShip(m_cruiser, atSea);
    CForceReorganize reorganize;
    EXPECT_FALSE(reorganize.Open(w.doc, atSea));
    EXPECT_FALSE(reorganize.Open(w.doc, w.kure));
    EXPECT_FALSE(reorganize.Open(w.doc, nullptr));
}

// Single moves have placed ships at once and emptied a force: Cancel puts every ship back and
// removes nothing, so the saved game is the same byte for byte.
TEST_F(ForceReorganizeTest, CancelLeavesTheSavedGameByteForByteAsBefore) {
    CTF* first = w.AddFleet(0, w.kure);
    w.AddShip(m_cruiser, first);
    w.AddShip(m_destroyer, first);
    CTF* second = w.AddFleet(1, w.kure);
    w.AddShip(m_battleship, second);
    CShip* atBase = w.AddShip(m_transport, w.kure);
    TempFolder folder;
    // Saved before Open, so the reference also covers anything that opening itself might change.
    ASSERT_TRUE(w.doc.SaveGameFile((folder / "before.save").c_str()));

    CForceReorganize reorganize;
    ASSERT_TRUE(reorganize.Open(w.doc, first));
    reorganize.MoveOut(0);
    reorganize.MoveOut(0);
    // The first force was emptied by the two moves above and now holds only the transport, a ship
    // that did not belong to it.
    ASSERT_TRUE(reorganize.MoveIn(reorganize.GetRight().IndexOfObject(atBase)));
    reorganize.SetCurrent(1);
    // This takes the battleship, the only ship of the second force, so the all-out that follows
    // meets an empty left list.
    reorganize.MoveOut(0);
    reorganize.MoveAllOut();
    // Without this check the comparison below could pass simply because no move had reached the
    // game.
    ASSERT_EQ(atBase->m_pLocation, first) << "the single moves have placed the ships";
    reorganize.Cancel();

    EXPECT_EQ(w.doc.m_TFArray.GetSize(), 2) << "no force is removed";
    ASSERT_TRUE(w.doc.SaveGameFile((folder / "after.save").c_str()));
    const std::string before = folder.ReadFile("before.save");
    // Two empty reads would compare equal, so the reference must have content.
    ASSERT_FALSE(before.empty());
    // Compared inside EXPECT_TRUE so that a failure prints the message and not the whole content
    // of both saves.
    EXPECT_TRUE(before == folder.ReadFile("after.save")) << "the game after Cancel differs from the game before";
}

} // namespace
