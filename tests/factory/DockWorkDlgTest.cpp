// The dock work dialog in the running program: what each button refuses and says, the keys, the
// faces of refused and lit buttons, and what OK hands back for each order, with the further
// dialogs it opens. The picture is a coded test picture.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "document/DockChoices.h"
#include "document/DockTable.h"
#include "document/TamrelDoc.h"
#include "factory/ClassSelectDlg.h"
#include "factory/DockAssistDlg.h"
#include "factory/DockShipSelectDlg.h"
#include "factory/DockWorkDlg.h"
#include "factory/DockWorkLayout.h"
#include "info/ShipRenameDlg.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "shell/MainFrame.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"

namespace dock_work_dlg_test {

// Runs the work dialog for one dock of a small yard and checks both halves of its answer: the
// order handed back and what was already changed on the ship. A test puts ships into docks, loads
// a DockTable from the document, queues its steps and calls Run, during which those steps are
// played in order. The table reflects the moment it was loaded, so it is built after the ships are
// set up and built again when they change. A choice cancelled in a further dialog leads back to
// the work dialog, which then needs another step.
constexpr int kWorkCruiserType = 7;    // 重巡
constexpr int kWorkSubmarineType = 22; // 潜水艦
constexpr int kWorkMerchantType = 25;  // 輸送船
// Hull 0 a cruiser's 10 lower steps, hull 1 a destroyer's 4, hull 2 a submarine's 3, hull 3 a
// merchant's 2.
constexpr HullSpec kWorkHulls[] = {{"甲", 10}, {"乙", 4}, {"丙", 3}, {"丁", 2}};
// Listed in the order of the button numbers: repair, refit, new ship, scrap, undock, resume,
// emergency work, stop. Pressing them in turn therefore gives notices whose position is the button
// number.
constexpr std::array<UINT, kDockButtonCount> kWorkKeys{'R', 'M', 'N', 'B', 'O', 'C', 'E', 'S'};

// Holds one arsenal and four classes, each on a hull of its own. No class has a sister at the
// start, so a refit is refused until a test adds a second class on the same hull.
class DockWorkDlgTest : public ModalDialogTest {
protected:
    // The files must be in the folder before Start, and the document exists only after it. The
    // classes refer to hulls by number in kWorkHulls, whose lower steps decide whether a hull is
    // complete.
    void SetUp() override {
        WriteCodedPicture(DockWorkLayout::kPicture, DockWorkLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        m_previousHulls = SetHullTable(kWorkHulls);
        CClassSelectDlg::ForgetRememberedTops();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        kure = new CBase;
        kure->m_strName = "呉";
        kure->m_nSide = kSideJapan;
        kure->m_nFactory = kFactoryNavalArsenal;
        // Gives four docks, 0 to 3, at 100 of scale each. A test that needs a fifth raises the
        // scale before it loads the table.
        kure->m_nFactoryScale = 400;
        doc->m_BaseArray.Add(kure);
        cruiser = AddClass("妙高", kWorkCruiserType, 0, 20);
        destroyer = AddClass("陽炎", kShipTypeDestroyer, 1, 6);
        submarine = AddClass("伊号", kWorkSubmarineType, 2, 4);
        merchant = AddClass("丙型", kWorkMerchantType, 3, 2);
    }
    // The hull table and the remembered scroll positions outlive a test, so both are reset here
    // whether or not the test passed.
    void TearDown() override {
        SetHullTable(m_previousHulls);
        CClassSelectDlg::ForgetRememberedTops();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "a dialog closed before every step was made";
        app.Exit();
    }

    CClass* AddClass(const char* name, int type, int hull, int upper) {
        auto* shipClass = new CClass;
        shipClass->m_strName = name;
        shipClass->m_nType = type;
        shipClass->m_nHullId = hull;
        shipClass->m_nUpperSteps = upper;
        shipClass->m_nNationality = kClassNationJapan;
        shipClass->m_nDevelopmentStatus = kClassStatusFinished;
        doc->m_ClassArray.Add(shipClass);
        return shipClass;
    }
    // The ship starts in port and not yet moved. With no further change it is a candidate for the
    // port list; Dock turns it into a docked one.
    CShip* AddShip(CClass* shipClass, const char* name, int upper, int lower) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nUpperSteps = upper;
        ship->m_nLowerSteps = lower;
        ship->m_nEmergencyWork = -1;
        ship->m_pLocation = kure;
        doc->AddShip(ship);
        return ship;
    }
    // Adds the ship to the port first and then moves it into the dock, so its location stays the
    // base. Nothing checks that the dock is free, so a test must give each ship a dock number of
    // its own.
    CShip* Dock(int dock, CClass* shipClass, const char* name, int upper, int lower, int work) {
        CShip* ship = AddShip(shipClass, name, upper, lower);
        ship->m_nState = kShipStateInDock;
        ship->m_nDockNumber = dock;
        ship->m_nDockWork = work;
        return ship;
    }
    // Call it after the ships and their emergency numbers are set, because the assist flags are
    // worked out during loading.
    DockTable Table() const {
        DockTable table;
        LoadDockTable(*doc, *kure, table);
        return table;
    }
    // The dialog for the dock, with the table as the screen has it; the order on IDOK.
    int Run(DockTable& table, int dock, DockOrder& order) {
        // Run reports with a bool whether there is an order. It is turned into the dialog codes so
        // that the tests read like those that use DoModal.
        return CDockWorkDlg::Run(frame, *doc, *kure, table, dock, order) ? IDOK : IDCANCEL;
    }
    // The close button has an entry in the same array as the eight work buttons. Clicking it gives
    // no order, so Run ends with IDCANCEL.
    void CloseWithButton(CDockWorkDlg& dlg) {
        ClickNow(dlg, DockWorkLayout::kButtons[DockWorkLayout::kCloseButton].CenterPoint());
    }

    std::span<const HullSpec> m_previousHulls;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* kure = nullptr;
    CClass* cruiser = nullptr;
    CClass* destroyer = nullptr;
    CClass* submarine = nullptr;
    CClass* merchant = nullptr;
};

// ---- refusals: each button's message box, its caption the button's own

struct RefusalCase {
    const char* name;
    // The refusal codes of the eight buttons, 0 for those allowed.
    std::array<int, kDockButtonCount> refusals;
};

TEST_F(DockWorkDlgTest, EveryRefusedButtonExplainsItselfUnderItsOwnCaptionAndChangesNothing) {
    // Five docks: 0 a cruiser under repair with a sister class on its hull, hull complete; 1 a
    // destroyer being built, hull incomplete; 2 a stopped submarine whose dock assists dock 3; 3 a
    // cruiser under refit with emergency work from dock 2; 4 a merchant hull being built.
    kure->m_nFactoryScale = 500;
    // With this second class on hull 0, the cruisers in docks 0 and 3 may be refitted. The other
    // three ships have no sister class and get code 52 for the refit button.
    AddClass("改妙高", kWorkCruiserType, 0, 18);
    CShip* repaired = Dock(0, cruiser, "那智", 20, 10, kDockWorkRepair);
    // 3 of the hull's 4 lower steps are done, so undocking is refused. Upper steps do not matter
    // for that: the cruiser in dock 3 has 5 of 20 but all 10 lower ones, and may leave.
    Dock(1, destroyer, "陽炎", 2, 3, kDockWorkNew);
    CShip* stoppedSub = Dock(2, submarine, "伊一", 4, 3, kDockWorkNew);
    // Being stopped swaps two answers: stopping is now refused with 55, while the running ships
    // are refused a resume with 57. The resume is refused here as well, with 56, because this dock
    // assists another.
    stoppedSub->m_bWorkStopped = 1;
    CShip* emergency = Dock(3, cruiser, "足柄", 5, 10, kDockWorkRefit);
    emergency->m_nEmergencyWork = 2;
    Dock(4, merchant, "第一丙", 0, 1, kDockWorkNew);
    // The columns follow the button numbers. New construction is refused in each row, since a ship
    // lies in each of these docks, and scrapping is allowed in each.
    const std::vector<std::pair<int, RefusalCase>> cases{
        {0, {"repair of a ship under repair", {76, 0, 51, 0, 0, 57, 0, 0}}},
        {1, {"a destroyer under construction", {0, 52, 51, 0, 53, 57, 62, 0}}},
        {2, {"a stopped submarine whose dock assists", {0, 52, 51, 0, 0, 56, 56, 55}}},
        {3, {"a ship with emergency work", {0, 0, 51, 0, 0, 57, 0, 60}}},
        {4, {"a merchant hull", {0, 52, 51, 0, 53, 57, 61, 0}}},
    };
    for (const auto& [dock, expected] : cases) {
        SCOPED_TRACE(expected.name);
        // A new recorder for each case, so that its notices are compared with the refusals of this
        // dock alone.
        NoticeRecorder notices;
        DockTable table = Table();
        const int upperBefore = table.ships[dock]->m_nUpperSteps;
        const int stoppedBefore = table.ships[dock]->m_bWorkStopped;
        Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) {
            // All eight codes are compared before a button is pressed, so a press cannot influence
            // what is checked here.
            for (int b = 0; b < kDockButtonCount; ++b)
                EXPECT_EQ(dlg.GetButton(b).refusal, expected.refusals[static_cast<size_t>(b)]) << "button " << b;
            // Only the refused buttons are pressed: each says why and the dialog stays.
            for (int b = 0; b < kDockButtonCount; ++b)
                if (expected.refusals[static_cast<size_t>(b)] != 0) dlg.PressButton(b);
            CloseWithButton(dlg);
        });
        DockOrder order;
        EXPECT_EQ(Run(table, dock, order), IDCANCEL);
        // When the dialog closes without an order, the field reads -1, which is how a caller can
        // tell that there is nothing to carry out.
        EXPECT_EQ(order.order, -1);
        std::vector<std::string> expectedCaptions;
        std::vector<std::string> expectedTexts;
        // The expected lists skip the allowed buttons and run in button order, the same order in
        // which the step pressed the refused ones. The recorded notices can therefore be compared
        // as whole lists.
        for (int b = 0; b < kDockButtonCount; ++b) {
            const int code = expected.refusals[static_cast<size_t>(b)];
            if (!code) continue;
            expectedCaptions.emplace_back(DockWorkLayout::kButtonTexts[static_cast<size_t>(b)]);
            expectedTexts.emplace_back(GetRefusalText(code));
        }
        std::vector<std::string> captions;
        for (const RecordedNotice& notice : notices.Notices())
            captions.emplace_back(notice.caption.GetString());
        EXPECT_EQ(captions, expectedCaptions);
        EXPECT_EQ(notices.Texts(), expectedTexts);
        // Pressing a refused button must not touch the ship, so its steps and its stop flag still
        // match the values read before.
        EXPECT_EQ(table.ships[dock]->m_nUpperSteps, upperBefore);
        EXPECT_EQ(table.ships[dock]->m_bWorkStopped, stoppedBefore);
    }
    EXPECT_EQ(repaired->m_nDockWork, kDockWorkRepair);
    EXPECT_EQ(emergency->m_nEmergencyWork, 2);
}

TEST_F(DockWorkDlgTest, TheKeysInEitherShiftStateActLikeTheButtonsOfAnEmptyAssistingDock) {
    // Dock 1 is empty but lends its capacity to dock 0's emergency work: every button refuses.
    CShip* ship = Dock(0, cruiser, "那智", 5, 10, kDockWorkRepair);
    // The number names the helping dock. It is stored on the ship in dock 0, and loading the table
    // turns it into the flag on dock 1.
    ship->m_nEmergencyWork = 1;
    NoticeRecorder notices;
    DockTable table = Table();
    ASSERT_TRUE(table.assisting[1]);
    Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) {
        // Docks are counted from 0 in the code and from 1 on the screen, so dock 1 is titled as
        // number two.
        EXPECT_EQ(std::string(dlg.GetTitle().GetString()), "２番ドック");
        EXPECT_EQ(std::string(dlg.GetShipName().GetString()), "------------");
        EXPECT_EQ(std::string(dlg.GetWorkText().GetString()), "未使用");
        EXPECT_EQ(WindowText(dlg), "作業選択");
        EXPECT_EQ(ClientSize(dlg), DockWorkLayout::kClientSize);
        // The first four keys meet the assisting dock's refusal, even for new construction, which
        // an empty dock would otherwise allow. The last four need a ship in the dock and say so
        // instead.
        for (UINT key : kWorkKeys)
            Press(key);
        // With shift held the letters answer just the same.
        app.H().Backend().InjectKey(VK_SHIFT, true);
        Press('R');
        // Shift is let go again, or it would still count as held for the input that follows.
        app.H().Backend().InjectKey(VK_SHIFT, false);
    });
    // Closing is a step of its own, queued behind the one that presses the keys.
    Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) { CloseWithButton(dlg); });
    DockOrder order;
    EXPECT_EQ(Run(table, 1, order), IDCANCEL);
    const std::vector<std::string> expected{
        "このドックは緊急工事の支援をしています", "このドックは緊急工事の支援をしています",
        "このドックは緊急工事の支援をしています", "このドックは緊急工事の支援をしています",
        "未使用ドックでは指定できません",         "未使用ドックでは指定できません",
        "未使用ドックでは指定できません",         "未使用ドックでは指定できません",
        "このドックは緊急工事の支援をしています"};
    EXPECT_EQ(notices.Texts(), expected);
    // Eight plain keys and one with shift. A key that went unanswered, or was answered twice,
    // would change this number.
    ASSERT_EQ(notices.Count(), 9u);
    EXPECT_EQ(std::string(notices.Notices()[6].caption.GetString()), "緊急工事");
}

TEST_F(DockWorkDlgTest, AnEmptyDockWithoutShipsInPortOffersOnlyNewConstruction) {
    NoticeRecorder notices;
    DockTable table = Table();
    Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) {
        // Repair, refit and scrapping could take a ship from the port, but none is there, hence
        // 69. Undocking, resuming, emergency work and stopping need a ship in the dock, hence 58.
        // New construction needs neither and is allowed.
        const std::array<int, kDockButtonCount> expected{69, 69, 0, 69, 58, 58, 58, 58};
        for (int b = 0; b < kDockButtonCount; ++b) {
            EXPECT_EQ(dlg.GetButton(b).refusal, expected[static_cast<size_t>(b)]) << "button " << b;
            EXPECT_EQ(dlg.GetButton(b).enabled, expected[static_cast<size_t>(b)] == 0) << "button " << b;
        }
        dlg.PressButton(kDockButtonRepair);
        // The recorder may hold earlier notices, so the last one is read: it belongs to the button
        // just pressed.
        EXPECT_EQ(std::string(notices.Notices().back().text.GetString()), "在泊艦がいません");
        CloseWithButton(dlg);
    });
    DockOrder order;
    EXPECT_EQ(Run(table, 2, order), IDCANCEL);
}

// ---- the faces

TEST_F(DockWorkDlgTest, RefusedButtonsWearTheirFaceAndTheButtonUnderThePointerIsLit) {
    using namespace DockWorkLayout;
    Dock(0, destroyer, "陽炎", 2, 3, kDockWorkNew);
    DockTable table = Table();
    // The same offset is added to the button on the screen and to its face in the picture. The two
    // colours match only if the right face was drawn without a shift.
    const CSize inside(5, 5);
    Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) {
        const CPoint repair = kButtons[kDockButtonRepair].TopLeft() + inside;
        const CPoint refit = kButtons[kDockButtonRefit].TopLeft() + inside;
        // Repair allowed, not lit: the background; refit refused (no sister class).
        EXPECT_EQ(Pixel(dlg, repair), PictureColor(repair));
        // A refused button has two faces of its own, one at rest and one under the pointer. An
        // allowed one at rest has none, and the background shows through.
        EXPECT_EQ(Pixel(dlg, refit), PictureColor(FacePoint(kDockButtonRefit, kFaceRefused) + inside));
        MoveNow(dlg, repair);
        EXPECT_EQ(dlg.GetHoveredButton(), kDockButtonRepair);
        EXPECT_EQ(Pixel(dlg, repair), PictureColor(FacePoint(kDockButtonRepair, kFaceLit) + inside));
        MoveNow(dlg, refit);
        EXPECT_EQ(Pixel(dlg, repair), PictureColor(repair)) << "the light leaves with the pointer";
        // Refusal does not switch the light off: the button still reacts to the pointer, but with
        // the lit form of its refused face.
        EXPECT_EQ(Pixel(dlg, refit), PictureColor(FacePoint(kDockButtonRefit, kFaceRefusedLit) + inside));
        // The last pixel row of a button belongs to the one below it.
        MoveNow(dlg, CPoint(20, 88));
        EXPECT_EQ(dlg.GetHoveredButton(), kDockButtonRepair);
        MoveNow(dlg, CPoint(20, 89));
        EXPECT_EQ(dlg.GetHoveredButton(), kDockButtonRefit);
        MoveNow(dlg, CPoint(105, 100));
        // A point that lies on no button gives -1, so that button 0 is not taken for hovered.
        EXPECT_EQ(dlg.GetHoveredButton(), -1);
        const CPoint close = kButtons[kCloseButton].TopLeft() + inside;
        MoveNow(dlg, close);
        EXPECT_EQ(Pixel(dlg, close), PictureColor(FacePoint(kCloseButton, kFaceLit) + inside));
        EXPECT_TRUE(HasColor(dlg, kTitle, 0xFFFF00)) << "the title in yellow";
        EXPECT_GT(WhitePixels(dlg, kShipName), 0);
        EXPECT_GT(WhitePixels(dlg, kWorkText), 0);
        CloseWithButton(dlg);
    });
    DockOrder order;
    EXPECT_EQ(Run(table, 0, order), IDCANCEL);
}

// ---- what OK returns

TEST_F(DockWorkDlgTest, RepairStopAndResumeOfADockedShipCloseWithTheirOrder) {
    // It starts under refit because a ship already under repair would be refused a repair. The
    // same ship then goes through the cases below.
    CShip* ship = Dock(0, cruiser, "那智", 5, 10, kDockWorkRefit);
    struct Case {
        const char* name;
        UINT key;
        int order;
        int dockWork;
        int stopped;
    };
    // The order of the cases matters, since each starts from what the one before left. The stop
    // leaves a stopped ship, and without it the resume would be refused. The last case expects the
    // repair to be still running after the scrap order.
    const Case cases[] = {
        {"a refit turns into a repair", 'R', kDockWorkRepair, kDockWorkRepair, 0},
        {"stop", 'S', kDockWorkNone, kDockWorkRepair, 1},
        {"resume", 'C', kDockWorkResumed, kDockWorkRepair, 0},
        {"scrapping is left to the screen", 'B', kDockWorkScrap, kDockWorkRepair, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded again for each case, because the case before has changed the ship.
        DockTable table = Table();
        Step<CDockWorkDlg>([&](CDockWorkDlg&) { Press(c.key); });
        DockOrder order;
        ASSERT_EQ(Run(table, 0, order), IDOK);
        EXPECT_EQ(order.order, c.order);
        EXPECT_EQ(order.ship, ship);
        // For these orders the number is the dock the dialog was opened for. Undocking and
        // emergency work put the assisting dock there instead.
        EXPECT_EQ(order.dock, 0);
        EXPECT_EQ(ship->m_nDockWork, c.dockWork);
        EXPECT_EQ(ship->m_bWorkStopped, c.stopped);
    }
}

TEST_F(DockWorkDlgTest, ARefitOfADockedShipTakesTheChosenSisterClassAtOnce) {
    // Shares hull 0 with the ship's class, which makes it the one class offered.
    CClass* sister = AddClass("改妙高", kWorkCruiserType, 0, 18);
    CShip* ship = Dock(0, cruiser, "那智", 20, 10, kDockWorkRepair);
    DockTable table = Table();
    // Four steps for two rounds: the refit key opens the class choice, its cancel leads back to
    // the work dialog, and the button then opens the choice again.
    Step<CDockWorkDlg>([&](CDockWorkDlg&) { Press('M'); });
    Step<CClassSelectDlg>([&](CClassSelectDlg& choice) {
        EXPECT_EQ(choice.m_nMode, CClassSelectDlg::kRefit);
        EXPECT_EQ(choice.m_pShip, ship);
        choice.EndDialog(IDCANCEL);
    });
    // A cancelled choice changes nothing and leaves the dialog open.
    Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) {
        EXPECT_EQ(ship->m_pClass, cruiser);
        EXPECT_EQ(ship->m_nDockWork, kDockWorkRepair);
        dlg.PressButton(kDockButtonRefit);
    });
    Step<CClassSelectDlg>([&](CClassSelectDlg& choice) {
        // The ship's present class is not offered, although it stands on the same hull.
        ASSERT_EQ(choice.GetList().GetCount(), 1);
        EXPECT_EQ(choice.GetRowClass(0), sister);
        choice.ChooseRow(0);
    });
    DockOrder order;
    ASSERT_EQ(Run(table, 0, order), IDOK);
    EXPECT_EQ(order.order, kDockWorkRefit);
    EXPECT_EQ(order.ship, ship);
    // The class choice changes nothing itself. The work dialog applies the chosen class before it
    // closes, so the caller receives a ship already under refit.
    EXPECT_EQ(ship->m_pClass, sister);
    EXPECT_EQ(ship->m_nDockWork, kDockWorkRefit);
}

TEST_F(DockWorkDlgTest, UndockReturnsTheAssistDockToRelease) {
    // Dock 0's ship has emergency work from dock 1; dock 3's from dock 2: two docks assist.
    CShip* first = Dock(0, cruiser, "那智", 20, 10, kDockWorkRepair);
    first->m_nEmergencyWork = 1;
    // This ship has no helper at first, so the first block can test an undocking with nothing to
    // release.
    CShip* plain = Dock(3, cruiser, "羽黒", 20, 10, kDockWorkRepair);
    {
        // Without an assist dock: -1.
        DockTable table = Table();
        Step<CDockWorkDlg>([&](CDockWorkDlg&) { Press('O'); });
        DockOrder order;
        ASSERT_EQ(Run(table, 3, order), IDOK);
        EXPECT_EQ(order.order, kDockWorkUndock);
        EXPECT_EQ(order.ship, plain);
        // For an undocking the number is not the ship's own dock, 3, but the one to release, and
        // -1 says that there is none.
        EXPECT_EQ(order.dock, -1);
    }
    {
        // The only assisting dock goes without asking.
        DockTable table = Table();
        Step<CDockWorkDlg>([&](CDockWorkDlg&) { Press('O'); });
        DockOrder order;
        ASSERT_EQ(Run(table, 0, order), IDOK);
        // Dock 1 comes from the flags in the table. With a single dock assisting there is nothing
        // to choose, so no further dialog is queued.
        EXPECT_EQ(order.dock, 1);
    }
    // From here docks 1 and 2 both assist. The block below loads a new table, because the flags in
    // an older one would not know of this.
    plain->m_nEmergencyWork = 2;
    {
        // Two assisting docks: the player chooses; a cancelled choice leaves the dialog open.
        DockTable table = Table();
        ASSERT_EQ(CountAssistingDocks(table), 2);
        Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) { dlg.PressButton(kDockButtonUndock); });
        Step<CDockAssistDlg>([&](CDockAssistDlg& assist) {
            EXPECT_EQ(assist.m_nMode, kAssistRelease);
            assist.EndDialog(IDCANCEL);
        });
        Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) { dlg.PressButton(kDockButtonUndock); });
        Step<CDockAssistDlg>([&](CDockAssistDlg& assist) {
            ASSERT_EQ(assist.GetRows().size(), 2u);
            // The rows are the assisting docks in ascending order, 1 and then 2, so row 1 stands
            // for dock 2.
            EXPECT_EQ(assist.GetRows()[1].dock, 2);
            assist.ChooseRow(1);
        });
        DockOrder order;
        ASSERT_EQ(Run(table, 0, order), IDOK);
        EXPECT_EQ(order.order, kDockWorkUndock);
        // The player's choice decides: dock 2 comes back although the ship leaving dock 0 was
        // helped by dock 1.
        EXPECT_EQ(order.dock, 2);
    }
}

TEST_F(DockWorkDlgTest, EmergencyWorkAsksBeforeReleasingTheOnlyAssistingDock) {
    CShip* ship = Dock(0, cruiser, "那智", 5, 10, kDockWorkRepair);
    // Dock 2 is the single assisting dock, so the button asks a yes or no question instead of
    // opening the dock choice.
    ship->m_nEmergencyWork = 2;
    DockTable table = Table();
    NoticeRecorder notices;
    // Answers are used up in the order they are given: No for the first press, Yes for the second.
    notices.Answer(kNoticeNo);
    notices.Answer(kNoticeYes);
    Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) {
        dlg.PressButton(kDockButtonEmergency);
        ASSERT_EQ(notices.Count(), 1u);
        EXPECT_EQ(std::string(notices.Notices()[0].text.GetString()), "緊急修理を解除しますか？");
        // The caption depends on the ship's work: under repair it speaks of a repair, while an
        // empty dock shows the general wording for this button.
        EXPECT_EQ(std::string(notices.Notices()[0].caption.GetString()), "緊急修理");
        EXPECT_EQ(notices.Notices()[0].style, 1);
        EXPECT_EQ(ship->m_nEmergencyWork, 2) << "No keeps the work";
        dlg.PressButton(kDockButtonEmergency);
    });
    DockOrder order;
    ASSERT_EQ(Run(table, 0, order), IDOK);
    EXPECT_EQ(order.order, kDockWorkEmergencyLifted);
    // The order names the dock that becomes free, so the caller does not have to look it up on the
    // ship.
    EXPECT_EQ(order.dock, 2);
    EXPECT_EQ(order.ship, ship);
}

TEST_F(DockWorkDlgTest, EmergencyWorkRequestsTheChosenDock) {
    CShip* ship = Dock(0, cruiser, "那智", 5, 10, kDockWorkRepair);
    DockTable table = Table();
    Step<CDockWorkDlg>([&](CDockWorkDlg&) { Press('E'); });
    Step<CDockAssistDlg>([&](CDockAssistDlg& assist) {
        EXPECT_EQ(assist.m_nMode, kAssistRequest);
        // The asking dock is left out, so with dock 0 asking, row 2 stands for dock 3. That dock
        // is empty, and no question comes before it is taken.
        ASSERT_EQ(assist.GetRows().size(), 3u) << "docks 1-3 of four";
        assist.ChooseRow(2);
    });
    DockOrder order;
    ASSERT_EQ(Run(table, 0, order), IDOK);
    EXPECT_EQ(order.order, kDockWorkEmergency);
    EXPECT_EQ(order.dock, 3);
    EXPECT_EQ(order.ship, ship);
}

TEST_F(DockWorkDlgTest, NewConstructionHandsTheNamedShipOfAnArsenalClassToTheCaller) {
    // The document has no ships in this test. Dock 2 is empty, which new construction requires.
    DockTable table = Table();
    Step<CDockWorkDlg>([&](CDockWorkDlg&) { Press('N'); });
    Step<CClassSelectDlg>([&](CClassSelectDlg& choice) {
        // One order runs through three dialogs: the work dialog, the class choice and the naming,
        // each with its own step.
        EXPECT_EQ(choice.m_nMode, CClassSelectDlg::kNewShip);
        // An arsenal builds warships: the merchant class is not offered.
        ASSERT_EQ(choice.GetList().GetCount(), 3);
        // The fixture made four classes and three are offered, so a loop over the rows shows which
        // one is missing.
        for (int row = 0; row < 3; ++row)
            EXPECT_NE(choice.GetRowClass(row), merchant);
        EXPECT_EQ(choice.GetRowClass(0), cruiser) << "in the order of the ship types";
        choice.ChooseRow(0);
    });
    Step<CShipRenameDlg>([&](CShipRenameDlg& name) { name.ChooseFreeName("最上"); });
    const int shipsBefore = doc->m_ShipArray.GetSize();
    DockOrder order;
    ASSERT_EQ(Run(table, 2, order), IDOK);
    EXPECT_EQ(order.order, kDockWorkNew);
    ASSERT_NE(order.ship, nullptr);
    // The new ship is not in the document yet, so whoever receives the order owns it. The test
    // takes it into a unique_ptr, which frees it at the end even if a check fails.
    std::unique_ptr<CShip> made(order.ship);
    EXPECT_EQ(made->m_pClass, cruiser);
    EXPECT_EQ(std::string(made->m_strOwnName.GetString()), "最上");
    EXPECT_EQ(doc->m_ShipArray.GetSize(), shipsBefore) << "the order adds the ship";
}

TEST_F(DockWorkDlgTest, RepairOfAnEmptyDockTakesTheShipChosenFromThePort) {
    // 8 of 20 upper steps are missing, so the yard accepts the repair. The ship lies in port, not
    // in a dock.
    CShip* damaged = AddShip(cruiser, "那智", 12, 10);
    DockTable table = Table();
    Step<CDockWorkDlg>([&](CDockWorkDlg& dlg) {
        // A ship in port is enough to allow the button. With an empty port the same dock refuses
        // it.
        EXPECT_TRUE(dlg.GetButton(kDockButtonRepair).enabled);
        Press('R');
    });
    // The cancelled port list leads back to the work dialog, so the key has to be pressed a second
    // time in the next step.
    Step<CDockShipSelectDlg>([&](CDockShipSelectDlg& port) { port.EndDialog(IDCANCEL); });
    Step<CDockWorkDlg>([&](CDockWorkDlg&) { Press('R'); });
    Step<CDockShipSelectDlg>([&](CDockShipSelectDlg& port) {
        EXPECT_EQ(port.m_nMode, kPortShipRepair);
        ASSERT_EQ(port.GetRowCount(), 1);
        EXPECT_EQ(port.GetRowShip(0), damaged);
        port.ChooseRow(0);
    });
    DockOrder order;
    ASSERT_EQ(Run(table, 1, order), IDOK);
    EXPECT_EQ(order.order, kDockWorkRepair);
    EXPECT_EQ(order.ship, damaged);
    // The ship is docked before Run returns, in the dock the dialog was opened for. The order then
    // just reports what was done.
    EXPECT_EQ(damaged->m_nDockNumber, 1);
    EXPECT_EQ(damaged->m_nDockWork, kDockWorkRepair);
}

TEST_F(DockWorkDlgTest, ScrappingFromAnEmptyDockNamesThePortShipAndLeavesItAfloat) {
    // The ship is whole, with 6 upper and 4 lower steps. That would rule out a repair but does not
    // stop scrapping.
    CShip* old = AddShip(destroyer, "旧型", 6, 4);
    DockTable table = Table();
    Step<CDockWorkDlg>([&](CDockWorkDlg&) { Press('B'); });
    Step<CDockShipSelectDlg>([&](CDockShipSelectDlg& port) {
        EXPECT_EQ(port.m_nMode, kPortShipScrap);
        ASSERT_EQ(port.GetRowCount(), 1);
        port.ChooseRow(0);
    });
    DockOrder order;
    ASSERT_EQ(Run(table, 3, order), IDOK);
    EXPECT_EQ(order.order, kDockWorkScrap);
    EXPECT_EQ(order.ship, old);
    EXPECT_TRUE(old->IsAfloat()) << "the screen's order takes it in";
    // Unlike a repair, scrapping puts nothing into the dock here: the ship is named in the order,
    // and the table stays as it was loaded.
    EXPECT_EQ(table.ships[3], nullptr);
}

} // namespace dock_work_dlg_test
