// What the dock dialogs offer and refuse: the eight work buttons of a dock, the assist docks
// that may be requested or released and the ships of the port that may enter.
#include <gtest/gtest.h>

#include <vector>

#include "document/DockChoices.h"
#include "tests/support/DockYardWorld.h"

namespace {

class DockChoicesTest : public ::testing::Test, public DockYardWorld {
protected:
    std::vector<int> Refusals(const CBase* yard, int dock) {
        DockTable table = Table(yard);
        DockButtonState buttons[kDockButtonCount];
        ComputeDockWorkButtons(doc, *yard, table, dock, buttons);
        std::vector<int> codes;
        for (const DockButtonState& b : buttons) {
            EXPECT_EQ(b.enabled, b.refusal == 0);
            codes.push_back(b.refusal);
        }
        return codes;
    }
};

// Columns: repair, refit, new construction, scrapping, undock, resume, emergency, stop.
TEST_F(DockChoicesTest, EmptyDockWithoutShipsInPortOffersOnlyNewConstruction) {
    EXPECT_EQ(Refusals(kure, 0), (std::vector<int>{69, 69, 0, 69, 58, 58, 58, 58}));
    Afloat(kure, destroyer, 6, 4, "雪風");
    EXPECT_EQ(Refusals(kure, 0), (std::vector<int>{0, 0, 0, 0, 58, 58, 58, 58}));
}

TEST_F(DockChoicesTest, EmptyAssistingDockRefusesEveryButton) {
    Dock(kure, 0, cruiser, 10, 5, kDockWorkRepair)->m_nEmergencyWork = 1;
    EXPECT_EQ(Refusals(kure, 1), (std::vector<int>{56, 56, 56, 56, 58, 58, 58, 58}));
}

TEST_F(DockChoicesTest, ButtonsOfADockedShipFollowItsWorkAndCategory) {
    struct Case {
        CClass* DockYardWorld::*shipClass;
        int lower;
        int work;
        int stopped;
        int assist;
        std::vector<int> refusals;
    } cases[] = {
        // A cruiser under repair, hull incomplete, working: no second repair, no undock, no resume.
        {&DockYardWorld::cruiser, 5, kDockWorkRepair, 0, -1, {76, 0, 51, 0, 53, 57, 0, 0}},
        // Hull complete with upper steps missing: undock allowed.
        {&DockYardWorld::cruiser, 10, kDockWorkRefit, 0, -1, {0, 0, 51, 0, 0, 57, 0, 0}},
        // Emergency work in progress: stop refused.
        {&DockYardWorld::cruiser, 10, kDockWorkRefit, 0, 2, {0, 0, 51, 0, 0, 57, 0, 60}},
        // Stopped: resume allowed, stop refused.
        {&DockYardWorld::cruiser, 10, kDockWorkRepair, 1, -1, {76, 0, 51, 0, 0, 0, 0, 55}},
        // A destroyer has no other class on its hull and no emergency work.
        {&DockYardWorld::destroyer, 4, kDockWorkNew, 0, -1, {0, 52, 51, 0, 0, 57, 62, 0}},
    };
    for (const Case& c : cases) {
        DockYardWorld world;
        CShip* ship = world.Dock(world.kure, 0, world.*c.shipClass, 0, c.lower, c.work);
        ship->m_bWorkStopped = c.stopped;
        ship->m_nEmergencyWork = c.assist;
        DockTable table = world.Table(world.kure);
        DockButtonState buttons[kDockButtonCount];
        ComputeDockWorkButtons(world.doc, *world.kure, table, 0, buttons);
        std::vector<int> codes;
        for (const DockButtonState& b : buttons)
            codes.push_back(b.refusal);
        EXPECT_EQ(codes, c.refusals) << c.work << " " << c.stopped << " " << c.assist;
    }
}

TEST_F(DockChoicesTest, StoppedAssistingDockCannotResumeOrRequest) {
    Dock(kure, 0, cruiser, 10, 5, kDockWorkRepair)->m_nEmergencyWork = 1;
    Dock(kure, 1, cruiser, 10, 5, kDockWorkRepair)->m_bWorkStopped = 1;
    EXPECT_EQ(Refusals(kure, 1), (std::vector<int>{76, 0, 51, 0, 53, 56, 56, 55}));
}

TEST_F(DockChoicesTest, MerchantAndSubmarineHaveNoEmergencyWork) {
    Dock(kobe, 0, transport, 0, 1, kDockWorkNew);
    EXPECT_EQ(Refusals(kobe, 0)[kDockButtonEmergency], kRefusalMerchantEmergency);
    CClass* submarine = AddClass("伊一", 22, kDestroyerHull, 3);
    Dock(kure, 0, submarine, 0, 1, kDockWorkNew);
    EXPECT_EQ(Refusals(kure, 0)[kDockButtonEmergency], kRefusalSubmarineEmergency);
}

TEST_F(DockChoicesTest, EmergencyAndUndockAskAboutTheAssistDockOnlyWhenThereIsAChoice) {
    kure->m_nFactoryScale = 400;
    CShip* a = Dock(kure, 0, cruiser, 10, 10, kDockWorkRepair);
    CShip* lone = Dock(kure, 2, cruiser, 10, 10, kDockWorkRepair);
    EXPECT_EQ(GetEmergencyStep(Table(kure), *a), EmergencyStep::ChooseAssist);
    EXPECT_EQ(GetUndockReleaseDock(Table(kure), *a), -1);
    a->m_nEmergencyWork = 1;
    EXPECT_EQ(GetEmergencyStep(Table(kure), *a), EmergencyStep::AskRelease);
    EXPECT_EQ(GetUndockReleaseDock(Table(kure), *a), 1);
    lone->m_nEmergencyWork = 3;
    EXPECT_EQ(GetEmergencyStep(Table(kure), *a), EmergencyStep::ChooseRelease);
    EXPECT_EQ(GetUndockReleaseDock(Table(kure), *a), kChooseReleaseDock);
}

// Three docks; dock 2 assists dock 1. A request from dock 0 lists both, each refused.
TEST_F(DockChoicesTest, AssistListRefusesEmergencyShipsAndAssistingDocks) {
    Dock(kure, 1, cruiser, 10, 5, kDockWorkRepair)->m_nEmergencyWork = 2;
    Dock(kure, 2, cruiser, 10, 5, kDockWorkRepair)->m_bWorkStopped = 1;
    const std::vector<AssistChoice> request = ListAssistDocks(Table(kure), 0, kAssistRequest);
    ASSERT_EQ(request.size(), 2u);
    EXPECT_EQ(request[0].dock, 1);
    EXPECT_EQ(request[0].refusal, kRefusalEmergencyInProgress);
    EXPECT_EQ(request[1].dock, 2);
    EXPECT_EQ(request[1].refusal, kRefusalDockAssisting);
    const std::vector<AssistChoice> release = ListAssistDocks(Table(kure), 0, kAssistRelease);
    ASSERT_EQ(release.size(), 1u);
    EXPECT_EQ(release[0].dock, 2);
    EXPECT_EQ(release[0].refusal, 0);
}

TEST_F(DockChoicesTest, AssistRequestAsksOnlyForAWorkingShip) {
    Dock(kure, 1, cruiser, 10, 5, kDockWorkRepair);
    Dock(kure, 2, cruiser, 10, 5, kDockWorkRepair)->m_bWorkStopped = 1;
    const DockTable table = Table(kure);
    EXPECT_TRUE(AssistNeedsStopQuestion(table, 1));
    EXPECT_FALSE(AssistNeedsStopQuestion(table, 2));
    EXPECT_FALSE(AssistNeedsStopQuestion(table, 0));
}

TEST_F(DockChoicesTest, PortShipsAreRefusedByYardKindDamageAndHull) {
    CShip* merchant = Afloat(kure, transport, 2, 3, "第一丸");
    CShip* damaged = Afloat(kure, cruiser, 10, 10, "那智");
    CShip* whole = Afloat(kure, destroyer, 6, 4, "雪風");
    struct Case {
        CShip* ship;
        int factory;
        int mode;
        int refusal;
    } cases[] = {
        {merchant, kFactoryNavalArsenal, kPortShipRepair, kRefusalUndamaged},
        {merchant, kFactoryNavalArsenal, kPortShipScrap, kRefusalClassNotDocked},
        {merchant, kFactoryCivilShipyard, kPortShipScrap, 0},
        {damaged, kFactoryCivilShipyard, kPortShipRepair, kRefusalClassNotDocked},
        {damaged, kFactoryNavalArsenal, kPortShipRepair, 0},
        {damaged, kFactoryNavalArsenal, kPortShipRefit, 0},
        {whole, kFactoryNavalArsenal, kPortShipRepair, kRefusalUndamaged},
        {whole, kFactoryNavalArsenal, kPortShipRefit, kRefusalNoOtherClass},
        {whole, kFactoryNavalArsenal, kPortShipScrap, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPortShipRefusal(doc, *c.ship, c.factory, c.mode), c.refusal)
            << c.ship->m_strOwnName.GetString() << " " << c.factory << " " << c.mode;
}

TEST_F(DockChoicesTest, PortShipsAreTheAfloatShipsAtTheYardAndInItsForces) {
    CTF* fleet = doc.CreateFleet();
    fleet->m_nSide = kSideJapan;
    fleet->m_pPortBase = kure;
    CShip* inFleet = Afloat(fleet, cruiser, 20, 10, "那智");
    CShip* atBase = Afloat(kure, destroyer, 6, 4, "雪風");
    Afloat(kobe, destroyer, 6, 4, "磯風");
    Dock(kure, 0, cruiser, 0, 1, kDockWorkNew);
    CShipArray ships;
    CollectPortShips(doc, *kure, ships);
    ASSERT_EQ(ships.GetSize(), 2);
    EXPECT_EQ(ships.GetAtOrNull(0), inFleet);
    EXPECT_EQ(ships.GetAtOrNull(1), atBase);
}

// A ship sunk in the harbour or in a fleet lying there, or one in another dock, is no ship in
// port: an empty dock still offers only new construction, and the port list stays empty.
TEST_F(DockChoicesTest, OnlyShipsStillAfloatCountAsShipsInPort) {
    CTF* fleet = doc.CreateFleet();
    fleet->m_nSide = kSideJapan;
    fleet->m_pPortBase = kure;
    Afloat(kure, destroyer, 6, 4, "雪風")->m_nState = kShipStateSunk;
    Afloat(fleet, cruiser, 20, 10, "那智")->m_nState = kShipStateSunk;
    Dock(kure, 1, cruiser, 10, 5, kDockWorkRepair);
    EXPECT_EQ(Refusals(kure, 0), (std::vector<int>{69, 69, 0, 69, 58, 58, 58, 58}));
    CShipArray ships;
    CollectPortShips(doc, *kure, ships);
    EXPECT_EQ(ships.GetSize(), 0);

    // One that moved this turn is afloat and counts.
    CShip* moved = Afloat(fleet, destroyer, 6, 4, "磯風");
    moved->m_nState = kShipStateMoved;
    EXPECT_EQ(Refusals(kure, 0), (std::vector<int>{0, 0, 0, 0, 58, 58, 58, 58}));
    CollectPortShips(doc, *kure, ships);
    ASSERT_EQ(ships.GetSize(), 1);
    EXPECT_EQ(ships.GetAtOrNull(0), moved);
}

TEST_F(DockChoicesTest, EnteringFromAFleetUnloadsIntoTheYard) {
    CTF* fleet = doc.CreateFleet();
    fleet->m_pPortBase = kure;
    CShip* ship = Afloat(fleet, cruiser, 20, 10, "那智");
    ship->m_nFuel = 40;
    EnterDock(*ship, 3, kDockWorkRepair);
    EXPECT_EQ(ship->m_pLocation, kure);
    EXPECT_EQ(ship->m_nState, kShipStateInDock);
    EXPECT_EQ(ship->m_nDockNumber, 3);
    EXPECT_EQ(ship->m_nDockWork, kDockWorkRepair);
    EXPECT_EQ(ship->m_nFuel, 0);
    EXPECT_EQ(kure->GetStock(kMaterialFuel, CBase::kMoved), 40);
}

TEST_F(DockChoicesTest, DockTableFollowsTheScaleAndForgetsARemovedShip) {
    struct Case {
        int scale;
        int count;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {350, 3}, {999, 9}, {1500, 9}};
    for (const Case& c : cases) {
        kure->m_nFactoryScale = c.scale;
        EXPECT_EQ(Table(kure).count, c.count) << c.scale;
    }
    CShip* ship = Dock(kure, 4, cruiser, 0, 1, kDockWorkNew);
    Dock(kure, 5, cruiser, 0, 1, kDockWorkNew)->m_nEmergencyWork = 4;
    DockTable table = Table(kure);
    EXPECT_TRUE(ForgetDockedShip(table, table.ships[5]));
    EXPECT_FALSE(table.assisting[4]);
    EXPECT_EQ(table.ships[4], ship);
    EXPECT_FALSE(ForgetDockedShip(table, nullptr));
}

TEST_F(DockChoicesTest, NewConstructionStartsEmptyWithListsForItsClass) {
    cruiser->m_nMaxAircraftTypes = 2;
    std::unique_ptr<CShip> ship = MakeNewConstruction(cruiser, 42, "");
    EXPECT_EQ(ship->m_pClass, cruiser);
    EXPECT_EQ(ship->m_nNameId, 42);
    EXPECT_NE(ship->m_pAirList, nullptr);
    EXPECT_EQ(ship->m_pCargo, nullptr);
    EXPECT_EQ(ship->m_nEmergencyWork, -1);
    EXPECT_EQ(ship->m_nDockWork, kDockWorkNew);
    EXPECT_EQ(ship->m_nUpperSteps + ship->m_nLowerSteps, 0);
}

} // namespace
