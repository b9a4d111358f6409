// The route phase, one force a step: the Japanese forces first, then the Allied ones; an Allied
// submarine force that waits off a Japanese harbour, and one that heads home with its torpedoes
// spent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "document/RoutePhaseMove.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Country.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/support/AlliedPlayerRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/TraceCapture.h"

namespace {

class RoutePhaseMoveTest : public ::testing::Test {
protected:
    RoutePhaseMoveTest() {
        SeedRandom(3);
        shipClass.m_nSpeed = 30;
        shipClass.m_nUpperSteps = 10;
        shipClass.m_nHullId = -1;
        shipClass.m_nCount[0] = 4;
        for (int i = 0; i < 2; ++i) {
            auto* country = new CCountry;
            country->m_nDataId = i;
            doc.m_CountryArray.Add(country);
        }
    }
    template <class Force> Force* Add(int side, int mode, CPoint at) {
        auto* force = new Force;
        force->m_nSide = side;
        force->m_nMoveMode = mode;
        force->m_ptPosition = at;
        force->m_Move.AddPoint(at);
        force->m_Move.AddPoint(CPoint(at.x + 10, at.y));
        if constexpr (std::is_same_v<Force, CTF>)
            doc.m_TFArray.Add(force);
        else
            doc.m_SFArray.Add(force);
        auto* ship = new CShip;
        ship->m_pClass = &shipClass;
        ship->InitFromClass();
        ship->m_pLocation = force;
        doc.AddShip(ship);
        return force;
    }
    CShip* ShipOf(CBasePoint* force) {
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            if (auto* ship = static_cast<CShip*>(doc.m_ShipArray.GetAt(i)); ship->m_pLocation == force) return ship;
        return nullptr;
    }

    CClass shipClass;
    CTamrelDoc doc;
};

TEST_F(RoutePhaseMoveTest, EveryJapaneseForceMovesBeforeTheFirstAlliedOne) {
    CSF* allied = Add<CSF>(kSideAllied, kMoveModeRoute, CPoint(400, 300));
    CTF* first = Add<CTF>(kSideJapan, kMoveModeRoute, CPoint(100, 100));
    CSF* second = Add<CSF>(kSideJapan, kMoveModeWaypoints, CPoint(100, 200));
    // Not on a route voyage, in port, or done already: never moved here.
    Add<CTF>(kSideJapan, kMoveModeOperation, CPoint(100, 300));
    CTF* inPort = Add<CTF>(kSideJapan, kMoveModeRoute, CPoint(100, 400));
    inPort->m_pPortBase = doc.m_CountryArray.GetAtOrNull(0);
    Add<CTF>(kSideJapan, kMoveModeRoute, CPoint(200, 100))->m_bSeaCommandDone = 1;
    // A Japanese submarine force on an Allied mode is no route voyage.
    Add<CSF>(kSideJapan, kMoveModeAlliedReinforce, CPoint(200, 200));

    std::vector<CBasePoint*> moved;
    for (int i = 0; i < 2; ++i) {
        const RoutePhaseStep step = ExecuteNextMove(doc, false, nullptr);
        ASSERT_EQ(step.next, TurnStep::AnimateMove);
        EXPECT_FALSE(step.alliedMovesBegin);
        moved.push_back(step.force);
        // The map's move ends with the sea command done.
        step.force->SetSeaCommandDone();
    }
    EXPECT_TRUE((moved == std::vector<CBasePoint*>{first, second}) ||
                (moved == std::vector<CBasePoint*>{second, first}));

    const RoutePhaseStep alliedStep = ExecuteNextMove(doc, false, nullptr);
    EXPECT_EQ(alliedStep.next, TurnStep::AnimateMove);
    EXPECT_EQ(alliedStep.force, allied);
    EXPECT_TRUE(alliedStep.alliedMovesBegin);
    EXPECT_EQ(allied->m_Move.GetSegmentIndex(), 0) << "its move is begun";
    allied->SetSeaCommandDone();
    EXPECT_EQ(ExecuteNextMove(doc, true, nullptr).next, TurnStep::MaterialsPhase);
}

// The Allied player decides each of its fleets' moves: a move it has posted leaves nothing to post
// here; without one posted the fleet keeps its place this phase, and nothing is traced.
TEST_F(RoutePhaseMoveTest, TheAlliedPlayerDecidesItsFleetsMoveOfThePhase) {
    struct FleetPlanner : AlliedPlayerRecorder {
        bool PlanRoutePhaseFleet(CTamrelDoc&, CTF& fleet) override {
            asked.push_back(&fleet);
            return posts;
        }
        std::vector<CTF*> asked;
        bool posts = true;
    } allies;
    CTF* fleet = Add<CTF>(kSideAllied, kMoveModeAlliedReinforce, CPoint(300, 300));
    TraceCapture traces(TraceCapture::Keep::TextLines);
    EXPECT_FALSE(ExecuteNextMove(doc, true, &allies).next.has_value()) << "the player posted the move";
    EXPECT_FALSE(fleet->IsSeaCommandDone());
    allies.posts = false;
    EXPECT_EQ(ExecuteNextMove(doc, true, &allies).next, TurnStep::RouteMove);
    EXPECT_TRUE(fleet->IsSeaCommandDone());
    EXPECT_EQ(fleet->GetPosition(), CPoint(300, 300));
    EXPECT_EQ(allies.asked, (std::vector<CTF*>{fleet, fleet}));
    EXPECT_TRUE(traces.Lines(0).empty());
}

// Without the Allied player (a fault of the program) the fleet keeps its place, and the
// developer's trace names it.
TEST_F(RoutePhaseMoveTest, AnAlliedFleetWithoutItsPlannerHoldsItsCourseThisPhaseAndIsTraced) {
    CTF* fleet = Add<CTF>(kSideAllied, kMoveModeAlliedReinforce, CPoint(300, 300));
    fleet->m_nNumber = 3;
    fleet->BuildName();
    TraceCapture traces(TraceCapture::Keep::TextLines);
    const RoutePhaseStep step = ExecuteNextMove(doc, true, nullptr);
    EXPECT_EQ(step.next, TurnStep::RouteMove);
    EXPECT_FALSE(step.alliedMovesBegin) << "the map shows the Allied moves already";
    const std::string line = "連合軍のコンピュータープレイヤーがいないため" +
                             std::string(fleet->GetDisplayName().GetString()) + "は航路を進みません";
    EXPECT_EQ(traces.Lines(0), std::vector<std::string>{line});
    EXPECT_TRUE(fleet->IsSeaCommandDone());
    EXPECT_EQ(fleet->GetPosition(), CPoint(300, 300));
    EXPECT_EQ(ExecuteNextMove(doc, true, nullptr).next, TurnStep::MaterialsPhase);
}

TEST_F(RoutePhaseMoveTest, AnAlliedSubmarineForceWaitsTwoTurnsAtMostOffAJapaneseHarbour) {
    auto* base = new CBase;
    base->m_nSide = kSideJapan;
    base->m_ptPosition = CPoint(300, 301);
    base->m_ptOffshore = CPoint(300, 300);
    doc.m_BaseArray.Add(base);
    CSF* force = Add<CSF>(kSideAllied, kMoveModeRoute, CPoint(300, 300));
    // Torpedoes enough to stay out: 20 uses of 4 tubes.
    ShipOf(force)->m_nWeaponUses[0] = 20;
    ASSERT_TRUE(IsJapaneseOffshorePoint(doc, CPoint(300, 300)));
    EXPECT_FALSE(IsJapaneseOffshorePoint(doc, CPoint(300, 301)));

    for (int turn = 1; turn <= 2; ++turn) {
        force->m_bSeaCommandDone = 0;
        const RoutePhaseStep step = ExecuteNextMove(doc, true, nullptr);
        EXPECT_EQ(step.next, TurnStep::RouteMove) << "turn " << turn;
        EXPECT_EQ(force->m_nAmbushCounter, turn);
    }
    force->m_bSeaCommandDone = 0;
    const RoutePhaseStep third = ExecuteNextMove(doc, true, nullptr);
    EXPECT_EQ(third.next, TurnStep::AnimateMove);
    EXPECT_EQ(third.force, force);
    EXPECT_EQ(force->m_nAmbushCounter, 0);
}

TEST_F(RoutePhaseMoveTest, ASubmarineForceLowOnTorpedoesHeadsForTheMapsEdgeOnItsRow) {
    struct Case {
        int endCountry;
        int edgeX;
    } cases[] = {{0, 798}, {1, 1}};
    for (const Case& c : cases) {
        CSF* force = Add<CSF>(kSideAllied, kMoveModeRoute, CPoint(400, 250));
        CBasePoint* end = doc.m_CountryArray.GetAtOrNull(c.endCountry);
        force->m_Move.m_pEnd = end;
        // Twelve shots left: 3 uses of 4 tubes.
        ShipOf(force)->m_nWeaponUses[0] = 3;
        CheckSubmarineReturn(doc, *force);
        EXPECT_EQ(force->m_nAmbushCounter, 10);
        EXPECT_EQ(force->GetMoveMode(), kMoveModeWaypoints);
        ASSERT_EQ(force->m_Move.GetCount(), 2);
        EXPECT_EQ(force->m_Move.GetPoint(0), CPoint(400, 250));
        EXPECT_EQ(force->m_Move.GetPoint(1), CPoint(c.edgeX, 250));
        EXPECT_EQ(force->m_Move.m_pEnd, end);
        EXPECT_EQ(force->m_Move.m_pStart, nullptr);
        EXPECT_EQ(force->m_Move.GetSegmentIndex(), -1);
    }
    // Fifty shots are enough to stay out.
    CSF* armed = Add<CSF>(kSideAllied, kMoveModeRoute, CPoint(400, 260));
    ShipOf(armed)->m_nWeaponUses[0] = 13;
    CheckSubmarineReturn(doc, *armed);
    EXPECT_EQ(armed->m_nAmbushCounter, 0);
    EXPECT_EQ(armed->GetMoveMode(), kMoveModeRoute);
}

} // namespace
