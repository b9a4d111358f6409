// The turn's dock work, the dock orders and the yard extension, run headless on a small world of
// yards: the iron each step costs, the refunds of breaking up, the assist docks lent and given
// back, the notices and what is left of a dock lost with the yard's scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ShipBuildWork.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "tests/support/DockYardWorld.h"
#include "tests/support/NoticeRecorder.h"

namespace {

class ShipBuildWorkTest : public ::testing::Test, public DockYardWorld {
protected:
    CShipBuildWork& Collected() {
        work.CollectYards();
        return work;
    }
    int YardIndexOf(const CBase* yard) {
        for (int i = 0; i < work.GetYardCount(); ++i)
            if (work.GetYard(i) == yard) return i;
        return -1;
    }

    CShipBuildWork work{doc};
    NoticeRecorder notices;
};

TEST_F(ShipBuildWorkTest, CollectsEveryYardInBaseOrderWhoeverHoldsIt) {
    AddYard("横須賀", kSideJapan, -1, 900);
    Collected();
    ASSERT_EQ(work.GetYardCount(), 3);
    EXPECT_EQ(work.GetYard(0), kure);
    EXPECT_EQ(work.GetYard(1), sydney);
    EXPECT_EQ(work.GetYard(2), kobe);
    EXPECT_EQ(work.GetYard(3), nullptr);
}

// One step a turn, two with an assist dock; 100 iron a step at the arsenal, 500 for a merchant
// hull at the civil yard.
TEST_F(ShipBuildWorkTest, NewConstructionGainsStepsForTheIronPaid) {
    struct Case {
        bool civil;
        bool assisted;
        int lowerAfter;
        int ironAfter;
    } cases[] = {{false, false, 1, 900}, {false, true, 2, 800}, {true, false, 1, 500}};
    for (const Case& c : cases) {
        DockYardWorld world;
        CBase* yard = c.civil ? world.kobe : world.kure;
        CShip* ship = world.Dock(yard, 0, c.civil ? world.transport : world.cruiser, 0, 0, kDockWorkNew);
        if (c.assisted) ship->m_nEmergencyWork = 1;
        SetIron(yard, 600, 400);
        CShipBuildWork run(world.doc);
        run.CollectYards();
        run.RunDockWork();
        EXPECT_EQ(ship->m_nLowerSteps, c.lowerAfter) << c.civil << c.assisted;
        EXPECT_EQ(ship->m_nUpperSteps, 0);
        EXPECT_EQ(Iron(yard), c.ironAfter);
    }
}

TEST_F(ShipBuildWorkTest, IronIsSpentFromTheMovedHalfFirst) {
    Dock(kure, 0, cruiser, 0, 0, kDockWorkNew)->m_nEmergencyWork = 1;
    SetIron(kure, 1000, 150);
    Collected().RunDockWork();
    EXPECT_EQ(kure->GetStock(kMaterialIron, CBase::kMoved), 0);
    EXPECT_EQ(kure->GetStock(kMaterialIron, CBase::kNotMoved), 950);
}

TEST_F(ShipBuildWorkTest, ShortBudgetStopsTheLaterDocks) {
    kure->m_nFactoryScale = 400;
    CShip* first = Dock(kure, 0, cruiser, 0, 0, kDockWorkNew);
    CShip* second = Dock(kure, 1, cruiser, 0, 0, kDockWorkNew);
    first->m_nEmergencyWork = 2;
    second->m_nEmergencyWork = 3;
    SetIron(kure, 250, 0);
    Collected().RunDockWork();
    EXPECT_EQ(first->m_nLowerSteps, 2);
    EXPECT_EQ(second->m_nLowerSteps, 0);
    EXPECT_EQ(Iron(kure), 50);
    EXPECT_EQ(notices.Count(), 0u);
}

TEST_F(ShipBuildWorkTest, BreakingUpPaysTheNextDockTheSameTurn) {
    doc.m_SinarioHeader.m_nScrapConfirmation = 1;
    CShip* scrapped = Dock(kure, 0, cruiser, 20, 10, kDockWorkScrap);
    CShip* repaired = Dock(kure, 1, cruiser, 20, 7, kDockWorkRepair);
    SetIron(kure, 0, 0);
    Collected().RunDockWork();
    EXPECT_EQ(scrapped->m_nUpperSteps, 18);
    EXPECT_EQ(repaired->m_nLowerSteps, 8);
    EXPECT_EQ(Iron(kure), 100);
}

TEST_F(ShipBuildWorkTest, BreakingUpEndsWithTheHullAndFreesTheAssistDock) {
    CShip* scrapped = Dock(kure, 0, cruiser, 0, 3, kDockWorkScrap);
    CShip* helper = Dock(kure, 1, cruiser, 20, 5, kDockWorkRepair);
    scrapped->m_nEmergencyWork = 1;
    helper->m_bWorkStopped = 1;
    SetIron(kure, 0, 0);
    Collected().RunDockWork();
    EXPECT_FALSE(HasShip(scrapped));
    EXPECT_EQ(helper->m_bWorkStopped, 0);
    EXPECT_EQ(Iron(kure), 300 - 100); // three steps refunded, then one of the helper's paid
    EXPECT_EQ(helper->m_nLowerSteps, 6);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, "解体終了");
    EXPECT_EQ(notices.Texts()[0], "呉入渠中の\n重巡妙高解体終了");
}

TEST_F(ShipBuildWorkTest, FinishedShipStopsAndIsAnnouncedEveryTurnUntilItUndocks) {
    CShip* ship = Dock(kure, 0, cruiser, 19, 10, kDockWorkNew);
    SetIron(kure, 1000, 0);
    Collected().RunDockWork();
    EXPECT_EQ(ship->m_bWorkStopped, 1);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, "工事完了");
    EXPECT_EQ(notices.Texts()[0], "呉入渠中の\n重巡妙高工事完了");

    for (int turn = 0; turn < 2; ++turn) {
        notices.Clear();
        Collected().AnnounceCompletedWork();
        EXPECT_EQ(notices.Texts(), std::vector<std::string>{"呉入渠中の\n重巡妙高工事完了"});
        work.RunDockWork();
        EXPECT_EQ(Iron(kure), 900) << "a stopped ship takes no iron";
    }
    DockTable table = Table(kure);
    work.OrderDockWork(*kure, table, 0, {kDockWorkUndock, ship, -1});
    EXPECT_EQ(ship->m_nState, kShipStateMoved);
    EXPECT_EQ(ship->m_nDockNumber, -1);
    EXPECT_EQ(table.ships[0], nullptr);
    notices.Clear();
    Collected().AnnounceCompletedWork();
    EXPECT_EQ(notices.Count(), 0u);
}

TEST_F(ShipBuildWorkTest, AlliedYardsGetNoWorkAndNoNotices) {
    CShip* ship = Dock(sydney, 0, cruiser, 20, 9, kDockWorkRepair);
    SetIron(sydney, 1000, 0);
    Collected().RunDockWork();
    work.AnnounceCompletedWork();
    EXPECT_EQ(ship->m_nLowerSteps, 9);
    EXPECT_EQ(notices.Count(), 0u);
}

TEST_F(ShipBuildWorkTest, CompletedNewShipGoesIntoTheHistoryBySetting) {
    struct Case {
        int setting;
        CClass* DockYardWorld::*shipClass;
        bool recorded;
    } cases[] = {{0, &DockYardWorld::destroyer, true},
                 {1, &DockYardWorld::destroyer, false},
                 {1, &DockYardWorld::cruiser, true},
                 {2, &DockYardWorld::cruiser, false}};
    for (const Case& c : cases) {
        DockYardWorld world;
        CClass* shipClass = world.*c.shipClass;
        world.doc.m_SinarioHeader.m_nCommissionRecording = c.setting;
        world.doc.m_SinarioHeader.m_bHistoryRecording = 1;
        world.Dock(world.kure, 0, shipClass, shipClass->m_nUpperSteps - 1, GetHullLowerSteps(shipClass->m_nHullId),
                   kDockWorkNew);
        SetIron(world.kure, 1000, 0);
        CShipBuildWork run(world.doc);
        run.CollectYards();
        run.RunDockWork();
        EXPECT_EQ(world.doc.m_HistoryArray.CountSameEntries(10, world.kure), c.recorded ? 1 : 0) << c.setting;
        EXPECT_EQ(world.doc.m_HistoryArray.m_bOpen, 0);
    }
}

TEST_F(ShipBuildWorkTest, ExtendedYardDoesNoDockWorkAndPaysWhateverChangedSince) {
    CShip* ship = Dock(kure, 0, cruiser, 0, 0, kDockWorkNew);
    SetIron(kure, 700, 100);
    Collected();
    const int yard = YardIndexOf(kure);
    ASSERT_TRUE(work.SetExtension(yard, 6));
    EXPECT_TRUE(work.IsExtensionSet(yard));
    SetIron(kure, 100, 0);
    kure->m_nPublicOrder = 10;
    work.RunDockWork();
    EXPECT_EQ(ship->m_nLowerSteps, 0);
    EXPECT_EQ(kure->m_nFactoryScale, 350);
    EXPECT_EQ(Iron(kure), -600);
}

TEST_F(ShipBuildWorkTest, ExtensionRefusalsInTheirOrder) {
    struct Case {
        int period;
        int iron;
        int scale;
        int civic;
        int refusal;
    } cases[] = {{2, 0, 999, 0, kRefusalExtensionPeriod},  {1, 699, 999, 0, kRefusalExtensionIron700},
                 {6, 700, 999, 0, kRefusalExtensionAtMost}, {1, 700, 950, 89, kRefusalExtensionCivic},
                 {1, 700, 950, 90, 0}};
    for (const Case& c : cases) {
        SetIron(kure, c.iron - 50, 50);
        kure->m_nFactoryScale = c.scale;
        kure->m_nPublicOrder = c.civic;
        Collected();
        const int yard = YardIndexOf(kure);
        EXPECT_EQ(work.GetExtensionRefusal(yard, c.period), c.refusal) << c.period << " " << c.iron;
        EXPECT_EQ(work.SetExtension(yard, c.period), c.refusal == 0);
    }
    EXPECT_EQ(work.GetExtensionRefusal(YardIndexOf(kure), 1), kRefusalExtensionSet);
    work.ClearExtension(YardIndexOf(kure));
    EXPECT_FALSE(work.IsExtensionSet(YardIndexOf(kure)));
    EXPECT_EQ(work.GetExtensionRefusal(YardIndexOf(kure), 1), 0);
}

TEST_F(ShipBuildWorkTest, NewConstructionOrderDocksTheShipAndAddsItToTheGame) {
    Collected();
    DockTable table = Table(kure);
    std::unique_ptr<CShip> made = MakeNewConstruction(cruiser, -1, "伊吹");
    CShip* ship = made.release();
    work.OrderDockWork(*kure, table, 2, {kDockWorkNew, ship, -1});
    EXPECT_TRUE(HasShip(ship));
    EXPECT_EQ(table.ships[2], ship);
    EXPECT_EQ(ship->m_pLocation, kure);
    EXPECT_EQ(ship->m_nState, kShipStateInDock);
    EXPECT_EQ(ship->m_nDockNumber, 2);
    EXPECT_EQ(ship->m_nUpperSteps + ship->m_nLowerSteps + ship->m_nFuel, 0);
    EXPECT_EQ(Table(kure).ships[2], ship);
}

TEST_F(ShipBuildWorkTest, ScrapOrderAsksAndScrapsAtOnceWithAFullRefundBySetting) {
    CShip* ship = Dock(kure, 0, cruiser, 12, 10, kDockWorkRepair);
    CShip* helper = Dock(kure, 1, cruiser, 20, 10, kDockWorkRepair);
    ship->m_nEmergencyWork = 1;
    helper->m_bWorkStopped = 1;
    SetIron(kure, 0, 0);
    Collected();
    DockTable table = Table(kure);

    notices.Answer(kNoticeNo);
    work.OrderDockWork(*kure, table, 0, {kDockWorkScrap, ship, -1});
    ASSERT_TRUE(HasShip(ship));
    ASSERT_EQ(notices.Questions(), std::vector<std::string>{"重巡妙高\nを解体しますか？"});
    EXPECT_EQ(notices.Notices()[0].caption, "解体");
    EXPECT_EQ(notices.Notices()[0].defaultButton, kNoticeNo);

    notices.Answer(kNoticeYes);
    work.OrderDockWork(*kure, table, 0, {kDockWorkScrap, ship, -1});
    EXPECT_FALSE(HasShip(ship));
    EXPECT_EQ(table.ships[0], nullptr);
    EXPECT_FALSE(table.assisting[1]);
    EXPECT_EQ(helper->m_bWorkStopped, 0);
    EXPECT_EQ(Iron(kure), 2200);

    // Breaking up as dock work: two steps a turn, refunded step by step.
    doc.m_SinarioHeader.m_nScrapConfirmation = 1;
    work.OrderDockWork(*kure, table, 1, {kDockWorkScrap, helper, -1});
    EXPECT_EQ(helper->m_nDockWork, kDockWorkScrap);
    work.RunDockWork();
    EXPECT_EQ(helper->m_nUpperSteps, 18);
    EXPECT_EQ(Iron(kure), 2400);
}

TEST_F(ShipBuildWorkTest, ScrapOrderFromAFleetInPortDeletesTheEmptiedFleet) {
    doc.m_SinarioHeader.m_nScrapConfirmation = 1;
    CTF* fleet = doc.CreateFleet();
    fleet->m_nSide = kSideJapan;
    fleet->m_pPortBase = kure;
    CShip* ship = Afloat(fleet, cruiser, 20, 10, "那智");
    ship->m_nFuel = 30;
    Collected();
    DockTable table = Table(kure);
    work.OrderDockWork(*kure, table, 1, {kDockWorkScrap, ship, -1});
    EXPECT_EQ(ship->m_pLocation, kure);
    EXPECT_EQ(ship->m_nState, kShipStateInDock);
    EXPECT_EQ(ship->m_nDockNumber, 1);
    EXPECT_EQ(table.ships[1], ship);
    EXPECT_EQ(kure->GetStock(kMaterialFuel, CBase::kMoved), 30);
    EXPECT_EQ(doc.m_TFArray.GetSize(), 0);
}

TEST_F(ShipBuildWorkTest, EmergencyRequestStopsTheHelperAndReleaseResumesIt) {
    CShip* ship = Dock(kure, 0, cruiser, 10, 5, kDockWorkRepair);
    CShip* helper = Dock(kure, 2, cruiser, 10, 5, kDockWorkRepair);
    Collected();
    DockTable table = Table(kure);
    work.OrderDockWork(*kure, table, 0, {kDockWorkEmergency, ship, 2});
    EXPECT_EQ(ship->m_nEmergencyWork, 2);
    EXPECT_EQ(helper->m_bWorkStopped, 1);
    EXPECT_TRUE(table.assisting[2]);
    work.OrderDockWork(*kure, table, 0, {kDockWorkEmergencyLifted, ship, 2});
    EXPECT_EQ(ship->m_nEmergencyWork, -1);
    EXPECT_EQ(helper->m_bWorkStopped, 0);
    EXPECT_FALSE(table.assisting[2]);
}

// A (assist h1) undocks and the player releases h2: B, served by h2, takes h1.
TEST_F(ShipBuildWorkTest, ReleasingTheOtherAssistDockSwapsItForTheLeavingShips) {
    kure->m_nFactoryScale = 500;
    CShip* a = Dock(kure, 0, cruiser, 10, 10, kDockWorkRepair);
    CShip* h1 = Dock(kure, 1, cruiser, 10, 10, kDockWorkRepair);
    CShip* b = Dock(kure, 2, cruiser, 10, 5, kDockWorkRepair);
    CShip* h2 = Dock(kure, 3, cruiser, 10, 5, kDockWorkRepair);
    a->m_nEmergencyWork = 1;
    b->m_nEmergencyWork = 3;
    h1->m_bWorkStopped = h2->m_bWorkStopped = 1;
    Collected();
    DockTable table = Table(kure);
    work.OrderDockWork(*kure, table, 0, {kDockWorkUndock, a, 3});
    EXPECT_EQ(a->m_nEmergencyWork, -1);
    EXPECT_EQ(b->m_nEmergencyWork, 1);
    EXPECT_EQ(h2->m_bWorkStopped, 0);
    EXPECT_EQ(h1->m_bWorkStopped, 1);
    EXPECT_TRUE(table.assisting[1]);
    EXPECT_FALSE(table.assisting[3]);
}

TEST_F(ShipBuildWorkTest, LostDockDropsItsAssistAndUndocksItsShipOnce) {
    CShip* served = Dock(kure, 0, cruiser, 10, 5, kDockWorkRepair);
    CShip* helper = Dock(kure, 2, cruiser, 10, 10, kDockWorkRepair);
    served->m_nEmergencyWork = 2;
    helper->m_bWorkStopped = 1;
    kure->m_nFactoryScale = 200;
    Collected();
    EXPECT_EQ(served->m_nEmergencyWork, -1);
    EXPECT_EQ(helper->m_nState, kShipStateMoved);
    EXPECT_EQ(helper->m_nDockNumber, -1);
    EXPECT_EQ(helper->m_bWorkStopped, 0);
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"呉入渠中の\n重巡妙高はドックを失い出渠しました"});
    notices.Clear();
    Collected();
    EXPECT_EQ(notices.Count(), 0u);
    EXPECT_EQ(Table(kure).ships[2], nullptr);
}

TEST_F(ShipBuildWorkTest, LostDockBreaksUpAnUnfinishedHullWithItsIronRefunded) {
    CShip* unfinished = Dock(kure, 2, cruiser, 0, 4, kDockWorkNew);
    CShip* repair = Dock(kure, 1, cruiser, 0, 4, kDockWorkRepair);
    repair->m_nEmergencyWork = -1;
    SetIron(kure, 0, 0);
    kure->m_nFactoryScale = 100;
    Collected();
    EXPECT_FALSE(HasShip(unfinished));
    EXPECT_EQ(Iron(kure), 400);
    ASSERT_TRUE(HasShip(repair));
    EXPECT_EQ(repair->m_nState, kShipStateMoved);
    EXPECT_EQ(notices.Count(), 2u);
}

} // namespace
