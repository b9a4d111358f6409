// Splitting a force: ships moved between the two lists in class order, the split allowed only
// while both lists hold a ship, and the new force taking over the old force's place, route and
// orders, while giving up changes no ship.
#include "naval/ForceSplit.h"

#include <gtest/gtest.h>

#include "model/Rute.h"
#include "tests/naval/NavalDocWorld.h"
#include "tests/support/Printers.h"

namespace {

using namespace naval_test;

class ForceSplitTest : public ::testing::Test {
protected:
    ForceSplitTest() {
        m_cruiser = w.MakeClass(kTypeHeavyCruiser, "妙高型");
        m_destroyer = w.MakeClass(kShipTypeDestroyer, "陽炎型");
        m_fleet = w.AddFleet(3, nullptr);
        m_fleet->SetPosition(CPoint(260, 170));
        m_destroyers[0] = w.AddShip(m_destroyer, m_fleet);
        m_cruisers[0] = w.AddShip(m_cruiser, m_fleet);
        m_destroyers[1] = w.AddShip(m_destroyer, m_fleet);
        m_cruisers[1] = w.AddShip(m_cruiser, m_fleet);
    }

    NavalDocWorld w;
    CClass* m_cruiser = nullptr;
    CClass* m_destroyer = nullptr;
    CTF* m_fleet = nullptr;
    CShip* m_cruisers[2] = {};
    CShip* m_destroyers[2] = {};
};

TEST_F(ForceSplitTest, ShipsMoveAcrossInClassOrderAndOnlyBothListsFilledMayFinish) {
    CForceSplit split;
    ASSERT_TRUE(split.Open(w.doc, m_fleet));
    const CShipArray& left = split.GetList(CForceSplit::kOldForce);
    ASSERT_EQ(left.GetSize(), 4);
    EXPECT_EQ(left.GetAtOrNull(0), m_cruisers[0]);
    EXPECT_EQ(left.GetAtOrNull(1), m_cruisers[1]);
    EXPECT_FALSE(split.CanFinish());
    // A destroyer first, then a cruiser: the cruiser goes in front of it.
    CShip* destroyer = left.GetAtOrNull(3);
    EXPECT_EQ(destroyer->m_pClass, m_destroyer);
    EXPECT_EQ(split.MoveShip(CForceSplit::kOldForce, 3), 0);
    EXPECT_TRUE(split.CanFinish());
    EXPECT_EQ(split.MoveShip(CForceSplit::kOldForce, 0), 0);
    EXPECT_EQ(split.GetList(CForceSplit::kNewForce).GetAtOrNull(1), destroyer);
    // Everything across: nothing may be made, the old force would be emptied.
    split.MoveShip(CForceSplit::kOldForce, 0);
    split.MoveShip(CForceSplit::kOldForce, 0);
    EXPECT_EQ(left.GetSize(), 0);
    EXPECT_FALSE(split.CanFinish());
    EXPECT_EQ(split.Finish(5, "第六艦隊"), nullptr);
    EXPECT_EQ(w.doc.m_TFArray.GetSize(), 1);
    // And one back.
    EXPECT_EQ(split.MoveShip(CForceSplit::kNewForce, 0), 0);
    EXPECT_TRUE(split.CanFinish());
    EXPECT_EQ(split.MoveShip(CForceSplit::kNewForce, 7), -1) << "a row the list does not have";
    for (CShip* ship : {m_cruisers[0], m_cruisers[1], m_destroyers[0], m_destroyers[1]})
        EXPECT_EQ(ship->m_pLocation, m_fleet) << "no ship moves before the split is made";
}

TEST_F(ForceSplitTest, TheNewForceTakesOverThePlaceRouteAndOrdersAtTheSameSegment) {
    CRute route;
    route.AddPoint(CPoint(200, 150));
    route.AddPoint(CPoint(260, 170));
    route.AddPoint(CPoint(330, 220));
    m_fleet->m_Move.SetRoute(route);
    m_fleet->m_Move.SetSegmentIndex(1);
    m_fleet->m_nMoveMode = kMoveModeRoute;
    m_fleet->m_bSeaCommandDone = 1;
    m_fleet->m_bLandCommandDone = 1;
    m_fleet->SetScouted(1);
    m_fleet->m_bDayBattle = 0;
    m_fleet->m_pTarget = w.kure;
    m_fleet->SetOwner(kSideJapan);

    CForceSplit split;
    ASSERT_TRUE(split.Open(w.doc, m_fleet));
    CShip* moved = split.GetList(CForceSplit::kOldForce).GetAtOrNull(2);
    ASSERT_EQ(moved->m_pClass, m_destroyer);
    split.MoveShip(CForceSplit::kOldForce, 2);
    CShip* stays = moved == m_destroyers[0] ? m_destroyers[1] : m_destroyers[0];
    CForce* made = split.Finish(5, "第六艦隊");
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(IsTF(made));
    auto* fleet = static_cast<CTF*>(made);
    EXPECT_EQ(w.doc.m_TFArray.GetSize(), 2);
    EXPECT_EQ(w.doc.m_TFArray.GetAtOrNull(1), fleet);
    EXPECT_EQ(fleet->m_nNumber, 5);
    EXPECT_EQ(fleet->GetName(), "第六艦隊");
    EXPECT_EQ(fleet->GetSide(), kSideJapan);
    EXPECT_EQ(fleet->GetPosition(), CPoint(260, 170));
    EXPECT_EQ(fleet->m_Move.GetCount(), 3);
    EXPECT_EQ(fleet->m_Move.GetPoint(2), CPoint(330, 220));
    EXPECT_EQ(fleet->m_Move.GetSegmentIndex(), 1) << "both go on from the same point";
    EXPECT_EQ(fleet->m_nMoveMode, kMoveModeRoute);
    EXPECT_EQ(fleet->m_bSeaCommandDone, 1);
    EXPECT_EQ(fleet->m_bLandCommandDone, 1);
    EXPECT_TRUE(fleet->IsScouted());
    EXPECT_EQ(fleet->m_bDayBattle, 0);
    EXPECT_EQ(fleet->m_pTarget, w.kure);
    EXPECT_EQ(fleet->m_pPortBase, nullptr);
    EXPECT_EQ(moved->m_pLocation, fleet);
    EXPECT_EQ(stays->m_pLocation, m_fleet);
    EXPECT_EQ(m_cruisers[0]->m_pLocation, m_fleet);
}

TEST_F(ForceSplitTest, ASubmarineForceSplitsIntoASubmarineForce) {
    CClass* submarine = w.MakeClass(kTypeSubmarine, "伊十五型");
    CSF* subForce = w.AddSubForce(2, nullptr);
    subForce->m_pDestination = w.kure;
    CShip* a = w.AddShip(submarine, subForce);
    w.AddShip(submarine, subForce);
    CForceSplit split;
    ASSERT_TRUE(split.Open(w.doc, subForce));
    EXPECT_TRUE(split.IsSubmarineForce());
    split.MoveShip(CForceSplit::kOldForce, 0);
    CForce* made = split.Finish(8, "第九潜水隊");
    ASSERT_TRUE(IsSF(made));
    EXPECT_EQ(w.doc.m_SFArray.GetSize(), 2);
    EXPECT_EQ(static_cast<CSF*>(made)->m_pDestination, w.kure);
    EXPECT_EQ(a->m_pLocation, made);
}

} // namespace
