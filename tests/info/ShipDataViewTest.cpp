// The ship data sheet in the running program: its texts, rows and bars for a Japanese and an
// Allied ship, stepping with the buttons and keys, the auto-repeat, a ship that leaves the game
// while shown, and scuttling. The sheet's picture is a coded one, so a pixel tells which part of
// the picture, which face or which fill is there.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "info/ForceDataView.h"
#include "info/ForceSheet.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "info/ShipDataLayout.h"
#include "info/ShipDataView.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/Materials.h"
#include "model/ObjectChangedNotice.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/FrameWnd.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/PopupFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace ship_data_view_test {

using namespace ShipDataLayout;

constexpr std::uint32_t kTeal = 0x0D4F5F;
constexpr std::uint32_t kBlackPixel = 0x000000;

// Another window of the main frame: as the ship editor it notes the ship it is shown.
class CShipSheetTestEditor : public CView {
    DECLARE_DYNCREATE(CShipSheetTestEditor)
public:
    void OnDraw(CDC*) override {}
    static inline CObject* s_shown = nullptr;
};
IMPLEMENT_DYNCREATE(CShipSheetTestEditor, CView)
void ShowShipSheetTestEditor(CView*, CObject* ship) { CShipSheetTestEditor::s_shown = ship; }
const PopupFrameClasses kShipSheetTestEditor{RUNTIME_CLASS(CPopupFrame), RUNTIME_CLASS(CShipSheetTestEditor), nullptr,
                                             &ShowShipSheetTestEditor};

class ShipDataViewTest : public ModalDialogTest {
protected:
    void SetUp() override {
        m_saved = CPopupFrameKinds::Install(PopupKind::ShipData, {});
        InstallInfoFrames();
        WriteCodedPicture(kPicture, kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ForgetInfoFramePlaces();
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;

        auto base = std::make_unique<CBase>();
        base->m_strName = "呉";
        base->m_nSide = kSideJapan;
        kure = base.get();
        doc->m_BaseArray.Add(base.release());
        fleet = doc->CreateFleet();
        fleet->m_nSide = kSideJapan;
        fleet->m_pPortBase = kure;

        auto carrier = std::make_unique<CClass>();
        carrier->m_strName = "翔鶴型";
        carrier->m_nUpperSteps = 4;
        carrier->m_nMaxFuel = 200;
        carrier->m_nFuelConsumption = 10;
        carrier->m_nSpeed = 34;
        carrier->m_nSideArmour = 165;
        carrier->m_nMaxAircraftTypes = 3;
        carrier->m_nUses[0] = 5;
        carrierClass = carrier.get();
        doc->m_ClassArray.Add(carrier.release());

        auto fighter = std::make_unique<CAir>();
        fighter->m_strName = "零式艦上戦闘機二一型";
        fighter->m_strShortName = "零戦21型";
        fighter->m_nKind = 0;
        zero = fighter.get();
        doc->m_AirArray.Add(fighter.release());
    }
    void TearDown() override {
        app.Exit();
        ForgetInfoFramePlaces();
        CPopupFrameKinds::Install(PopupKind::ShipData, m_saved);
    }

    CShip* AddShip(const char* name, CBasePoint* at, int allegiance = kSideJapan) {
        auto ship = std::make_unique<CShip>();
        ship->m_strOwnName = name;
        ship->m_nNameId = -1;
        ship->m_pClass = carrierClass;
        ship->InitFromClass();
        ship->m_nState = kShipStateNotMoved;
        ship->m_nAllegiance = allegiance;
        ship->m_pLocation = at;
        CShip* made = ship.get();
        doc->AddShip(ship.release());
        return made;
    }
    // The carrier of the first tests: three aircraft slots (the second emptied), fuel in the hold,
    // half its upper steps and two of its five sorties left.
    CShip* AddCarrier() {
        CShip* ship = AddShip("翔鶴", fleet);
        ship->m_pAirList = std::make_unique<CAirList>(3);
        ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(zero), CAirList::kNotMoved, 12);
        ship->m_pAirList->AddCount(0, CAirList::kMoved, 3);
        ship->m_pCargo = std::make_unique<CCarryList>(1);
        ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 40);
        ship->m_nFuel = 100;
        ship->m_nUpperSteps = 2;
        ship->m_nWeaponUses[0] = 2;
        return ship;
    }
    CShipDataView* Open(CShip* ship) {
        if (CMainFrame* frame = GetMainFrame()) frame->ShowShipData(ship);
        app.H().PumpUntilIdle();
        CFrameWnd* sheet = frame->m_pShipDataFrame;
        return sheet ? dynamic_cast<CShipDataView*>(sheet->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    std::uint32_t At(CShipDataView& view, CPoint point) { return Pixel(view, point); }
    // A pixel of a face copied from the picture at face, seen at the same offset in the button.
    static std::uint32_t FacePixel(CPoint face, CPoint offset) { return PictureColor(face + offset); }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* kure = nullptr;
    CTF* fleet = nullptr;
    CClass* carrierClass = nullptr;
    CAir* zero = nullptr;

private:
    PopupFrameClasses m_saved;
};

TEST_F(ShipDataViewTest, AJapaneseCarrierShowsItsFiguresRowsMarkersAndBars) {
    CShip* ship = AddCarrier();
    CShipDataView* view = Open(ship);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(WindowText(*frame->m_pShipDataFrame), "個艦データ");

    EXPECT_EQ(view->GetText(CShipDataView::kTextName), "翔鶴");
    EXPECT_EQ(view->GetText(CShipDataView::kTextAllegiance), "日本");
    EXPECT_EQ(view->GetText(CShipDataView::kTextClass), "翔鶴型");
    EXPECT_EQ(view->GetText(CShipDataView::kTextSideArmour), "165");
    EXPECT_EQ(view->GetText(CShipDataView::kTextFuel), "  100/  200");
    EXPECT_EQ(view->GetText(CShipDataView::kTextSpeeds), "34:34:34");
    EXPECT_EQ(view->GetAirText(0, 0), "零戦21型");
    EXPECT_EQ(view->GetAirText(0, 1), "艦上戦闘機");
    EXPECT_EQ(view->GetAirText(0, 2), "12");
    EXPECT_EQ(view->GetAirText(0, 3), "3");
    EXPECT_EQ(view->GetAirText(1, 0), "");
    EXPECT_EQ(view->GetCargoText(0, 0), "燃料");
    EXPECT_EQ(view->GetCargoText(0, 1), "40");
    EXPECT_TRUE(view->IsPreviousUsable() && view->IsNextUsable() && view->IsRenameUsable() && view->IsScrapUsable() &&
                view->IsScuttleUsable());

    const CPoint inButton(30, 9);
    const CPoint inCells(20, 8);
    // Row 0 keeps the button the picture shows; rows 1-2 (inside the capacity) get an empty button
    // place; rows 3-4 turn teal.
    EXPECT_EQ(At(*view, AirButton(0).TopLeft() + inButton), PictureColor(AirButton(0).TopLeft() + inButton));
    EXPECT_EQ(At(*view, AirButton(1).TopLeft() + inButton), kBlackPixel);
    EXPECT_EQ(At(*view, AirButton(2).TopLeft() + inButton), kBlackPixel);
    for (int row : {3, 4}) {
        EXPECT_EQ(At(*view, AirCells(row).TopLeft() + inCells), kTeal) << row;
        EXPECT_EQ(At(*view, AirButton(row).TopLeft() + inButton), kTeal) << row;
    }
    // The cargo list has one slot: the second row is teal.
    EXPECT_EQ(At(*view, CargoButton(0).TopLeft() + inButton), FacePixel(kRowButtonFace, inButton));
    EXPECT_EQ(At(*view, CargoCells(1).TopLeft() + inCells), kTeal);

    // Two of five sorties left: two left markers, three spent, four none.
    const CPoint inMarker(5, 5);
    const CPoint expected[] = {kMarkerLeftFace, kMarkerLeftFace, kMarkerSpentFace, kMarkerSpentFace, kMarkerSpentFace,
                               kMarkerNoneFace, kMarkerNoneFace, kMarkerNoneFace,  kMarkerNoneFace};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(At(*view, MarkerRow(0) + CPoint(10 * i, 0) + inMarker), FacePixel(expected[i], inMarker)) << i;

    // Upper steps 2 of 4: 540 × 2 ÷ 4 = 270 lit pixels.
    const int y = 6;
    EXPECT_EQ(At(*view, CPoint(kUpperBar.left + 269, kUpperBar.top + y)), FacePixel(kBarFilledFace, {269, y}));
    EXPECT_EQ(At(*view, CPoint(kUpperBar.left + 270, kUpperBar.top + y)), FacePixel(kBarEmptyFace, {270, y}));
}

TEST_F(ShipDataViewTest, AnAlliedShipHidesItsLoadAndUsesUnlessTheDataFreeFlagIsOn) {
    AddCarrier();
    CShip* enemy = AddShip("ﾖｰｸﾀｳﾝ", kure, kSideAllied);
    enemy->m_pAirList = std::make_unique<CAirList>(3);
    enemy->m_pAirList->AddCount(enemy->m_pAirList->FindOrAddSlot(zero), CAirList::kNotMoved, 30);
    ScopedCheckFlag dataFree(CFDATAFREE, 0);
    CShipDataView* view = Open(enemy);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetText(CShipDataView::kTextFuel), "-----/-----");
    EXPECT_EQ(view->GetText(CShipDataView::kTextRange), "-----/-----");
    EXPECT_EQ(view->GetMountsText(0), "--/--門");
    EXPECT_EQ(view->GetText(CShipDataView::kTextClass), "翔鶴型");
    EXPECT_EQ(view->GetAirText(0, 0), "");
    EXPECT_FALSE(view->IsPreviousUsable() || view->IsNextUsable() || view->IsRenameUsable() || view->IsScrapUsable() ||
                 view->IsScuttleUsable());
    const CPoint inFace(40, 12);
    for (const Button* button : {&kPreviousButton, &kNextButton, &kRenameButton, &kScuttleButton, &kScrapButton})
        EXPECT_EQ(At(*view, button->rect.TopLeft() + inFace), FacePixel(button->disabledFace, inFace));
    // The hidden row has no button; no marker of another ship is left standing.
    EXPECT_EQ(At(*view, AirButton(0).TopLeft() + CPoint(30, 9)), kBlackPixel);
    EXPECT_EQ(At(*view, MarkerRow(0) + CPoint(5, 5)), FacePixel(kMarkerNoneFace, {5, 5}));

    CheckFlags[CFDATAFREE] = 1;
    if (CMainFrame* frame = GetMainFrame()) frame->ShowShipData(enemy);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetText(CShipDataView::kTextFuel), "  200/  200");
    EXPECT_EQ(view->GetAirText(0, 2), "30");
    EXPECT_EQ(At(*view, AirButton(0).TopLeft() + CPoint(30, 9)), FacePixel(kRowButtonFace, {30, 9}))
        << "the row got its button back";
    EXPECT_TRUE(view->IsPreviousUsable());
    EXPECT_FALSE(view->IsScuttleUsable()) << "still not the player's to scuttle";
}

TEST_F(ShipDataViewTest, ButtonsAndKeysStepThroughTheJapaneseShipsAndWrap) {
    CShip* first = AddShip("吹雪", fleet);
    AddShip("ﾌﾚｯﾁｬｰ", kure, kSideAllied);
    CShip* second = AddShip("白雪", kure);
    CShipDataView* view = Open(first);
    ASSERT_NE(view, nullptr);
    const struct {
        UINT key; // 0: the next button
        CShip* shown;
    } steps[] = {
        {0, second},       // next passes over the Allied ship
        {0, first},        // and wraps
        {VK_NEXT, second}, // Page Down: previous, wrapping back
        {VK_PRIOR, first}, // Page Up: next
        {VK_LEFT, second}, {VK_RIGHT, first},
    };
    for (const auto& step : steps) {
        if (step.key == 0) {
            ClickAt(*view, kNextButton.rect.CenterPoint());
        } else {
            Press(step.key);
        }
        app.H().PumpUntilIdle();
        EXPECT_EQ(view->m_pShip, step.shown) << step.key;
        EXPECT_EQ(view->GetText(CShipDataView::kTextName), step.shown->m_strOwnName) << step.key;
    }
}

TEST_F(ShipDataViewTest, HoldingNextRepeatsEvery500MsAndADoubleClickEvery150Ms) {
    std::vector<CShip*> ships;
    for (const char* name : {"吹雪", "白雪", "初雪", "深雪", "叢雲", "東雲"})
        ships.push_back(AddShip(name, fleet));
    CShipDataView* view = Open(ships[0]);
    ASSERT_NE(view, nullptr);
    const CPoint next = kNextButton.rect.CenterPoint();
    app.H().MoveMouse(view, next);
    app.H().ButtonDown(app.H().ToScreen(view, next));
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->m_pShip, ships[1]);
    EXPECT_EQ(view->GetRepeatPeriod(), 500u);
    app.H().AdvanceTime(499);
    EXPECT_EQ(view->m_pShip, ships[1]);
    app.H().AdvanceTime(1);
    EXPECT_EQ(view->m_pShip, ships[2]);
    app.H().ButtonUp(app.H().ToScreen(view, next));
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetRepeatTimer(), 0u);
    app.H().AdvanceTime(1000);
    EXPECT_EQ(view->m_pShip, ships[2]) << "released: no more steps";

    view->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(next.x, next.y));
    EXPECT_EQ(view->m_pShip, ships[3]);
    EXPECT_EQ(view->GetRepeatPeriod(), 150u);
    app.H().AdvanceTime(150);
    EXPECT_EQ(view->m_pShip, ships[4]);
    // The pointer leaves the button: the next tick ends the repeat without a step.
    app.H().MoveMouse(view, kCloseButton.rect.CenterPoint());
    app.H().PumpUntilIdle();
    app.H().AdvanceTime(150);
    EXPECT_EQ(view->m_pShip, ships[4]);
    EXPECT_EQ(view->GetRepeatTimer(), 0u);
}

TEST_F(ShipDataViewTest, AShipLeavingTheGameWhileShownClosesTheSheetWithoutReadingIt) {
    CShip* ship = AddCarrier();
    AddShip("瑞鶴", fleet);
    CShipDataView* view = Open(ship);
    ASSERT_NE(view, nullptr);
    // Another ship's removal leaves the sheet alone.
    CShip* other = AddShip("加賀", kure);
    doc->RemoveShip(other);
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pShipDataFrame, nullptr);
    EXPECT_EQ(view->m_pShip, ship);

    // Sunk in a battle: the battle removes it from the game while the sheet is open.
    ship->m_nState = kShipStateSunk;
    doc->RemoveShip(ship);
    EXPECT_EQ(view->m_pShip, nullptr) << "let go at once, before the close arrives";
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pShipDataFrame, nullptr);
}

TEST_F(ShipDataViewTest, ScuttlingAsksAndOnYesTakesTheShipAndItsEmptyFleetAndClosesTheSheet) {
    CShip* ship = AddCarrier();
    const CPoint scuttle = kScuttleButton.rect.CenterPoint();

    // Outside the operation phase the button is greyed and does nothing.
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Patrol;
    CShipDataView* view = Open(ship);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(At(*view, kScuttleButton.rect.TopLeft() + CPoint(40, 12)),
              FacePixel(kScuttleButton.disabledFace, {40, 12}));
    ClickAt(*view, scuttle);
    app.H().PumpUntilIdle();
    EXPECT_EQ(doc->m_ShipArray.GetSize(), 1);

    doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
    // An open point panel (a frame that tells the main window when it goes, as the panel does)
    // stays through No and is closed on Yes before the ship leaves the game.
    auto* panel = new CPopupFrame;
    ASSERT_TRUE(panel->Create(nullptr, "point panel", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr, nullptr, 0,
                              nullptr));
    frame->m_pPointPanel = panel;
    ASSERT_NE(frame->m_pPointPanel, nullptr);
    bool panelOpenAtRemoval = true;
    CObjectChangedWatch watch([&](int kind, CObject*, int) {
        if (kind == kObjectChangedShipRemoving) panelOpenAtRemoval = frame->m_pPointPanel != nullptr;
    });

    // Each click comes well after the last one, so that none is taken for a double click.
    app.H().AdvanceTime(1000);
    // No keeps the ship.
    CString asked;
    Step<CMessageDlg>([&](CMessageDlg& box) {
        asked = box.m_strText;
        EXPECT_EQ(box.m_nDefaultButton, 7);
        EXPECT_TRUE(frame->IsBusy());
        ClickAt(box, box.GetNoRect().CenterPoint());
    });
    MoveTo(*view, scuttle);
    ClickAt(*view, scuttle);
    app.H().PumpUntilIdle();
    EXPECT_EQ(asked, "自沈しますか？");
    EXPECT_EQ(doc->m_ShipArray.GetSize(), 1);
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_FALSE(view->IsDialogOpen());
    EXPECT_EQ(frame->m_pPointPanel, panel);

    app.H().AdvanceTime(1000);
    Step<CMessageDlg>([&](CMessageDlg& box) { ClickAt(box, box.GetYesRect().CenterPoint()); });
    MoveTo(*view, scuttle);
    ClickAt(*view, scuttle);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);
    EXPECT_EQ(doc->m_ShipArray.GetSize(), 0);
    EXPECT_EQ(doc->m_TFArray.GetSize(), 0) << "the fleet left without ships goes with it";
    EXPECT_EQ(frame->m_pShipDataFrame, nullptr);
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_EQ(frame->m_pPointPanel, nullptr);
    EXPECT_FALSE(panelOpenAtRemoval);
}

// A boat of a submarine force out on a special mission: its range is not shown.
TEST_F(ShipDataViewTest, AShipOfASubmarineForceOnAMissionShowsNoRange) {
    CSF* boats = doc->CreateSubForce();
    boats->m_nSide = kSideJapan;
    CShip* boat = AddShip("伊十九", boats);
    CShipDataView* view = Open(boat);
    ASSERT_NE(view, nullptr);
    // 200 fuel at 10 a step: 20 steps of range, shown against the class's.
    EXPECT_NE(view->GetText(CShipDataView::kTextRange), "-----/-----");
    EXPECT_NE(view->GetText(CShipDataView::kTextRange).Find('/'), -1);

    boats->m_nMissionState = 1;
    view->UpdateTexts();
    EXPECT_EQ(view->GetText(CShipDataView::kTextRange), "-----/-----");
    EXPECT_EQ(view->GetText(CShipDataView::kTextFuel), "  200/  200") << "the fuel still shows";
}

// F5 in developer mode: the ship editor at the ship. The game has the ship editor, so no stand-in
// tells the player it is missing; a player's F5 does nothing.
TEST_F(ShipDataViewTest, F5InDeveloperModeOpensTheShipEditorAtTheShip) {
    CShip* ship = AddCarrier();
    CShipDataView* view = Open(ship);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(FindPopupStandIn(PopupKind::ShipEdit).has_value());
    const PopupFrameClasses previous = CPopupFrameKinds::Install(PopupKind::ShipEdit, kShipSheetTestEditor);
    CShipSheetTestEditor::s_shown = nullptr;
    StartStandInTurn();
    ClearRunStepStandIns();
    const int developer = DeveloperMode;
    DeveloperMode = 0;
    Press(VK_F5);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pShipEditFrame, nullptr) << "a player's F5 does nothing";
    DeveloperMode = 1;
    Press(VK_F5);
    app.H().PumpUntilIdle();
    DeveloperMode = developer;
    EXPECT_TRUE(GetRunStepStandIns().empty());
    EXPECT_NE(frame->m_pShipEditFrame, nullptr);
    EXPECT_EQ(CShipSheetTestEditor::s_shown, ship);
    EXPECT_EQ(view->m_pShip, ship);
    if (frame->m_pShipEditFrame) frame->m_pShipEditFrame->DestroyWindow();
    CPopupFrameKinds::Install(PopupKind::ShipEdit, previous);
}

// The location button opens the sheet of the ship's fleet. A ship sunk while both are open: the
// ship's sheet closes, the fleet's drops its row, and neither reads the ship again.
TEST_F(ShipDataViewTest, TheLocationButtonOpensTheFleetSheetAndBothFollowASinking) {
    CShip* ship = AddCarrier();
    CShip* escort = AddShip("秋月", fleet);
    CShipDataView* view = Open(ship);
    ASSERT_NE(view, nullptr);
    MoveTo(*view, kLocationButton.rect.CenterPoint());
    ClickAt(*view, kLocationButton.rect.CenterPoint());
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pTFDataFrame, nullptr);
    auto* fleetSheet = dynamic_cast<CForceDataView*>(frame->m_pTFDataFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(fleetSheet, nullptr);
    EXPECT_EQ(fleetSheet->m_pForce, fleet);
    ASSERT_EQ(fleetSheet->GetSheet().GetRowCount(), 2);

    ship->m_nState = kShipStateSunk;
    doc->RemoveShip(ship);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pShipDataFrame, nullptr);
    ASSERT_NE(frame->m_pTFDataFrame, nullptr);
    ASSERT_EQ(fleetSheet->GetSheet().GetRowCount(), 1);
    EXPECT_EQ(fleetSheet->GetSheet().GetShip(0), escort);
    frame->RefreshAllWindows();
    app.H().PumpUntilIdle();
}

// A class without upper steps: the upper bar is drawn empty over its whole width, whatever the
// ship's count says; it never divides by the zero.
TEST_F(ShipDataViewTest, AStepsBarWithoutAMaximumIsDrawnEmpty) {
    CShip* ship = AddCarrier();
    carrierClass->m_nUpperSteps = 0;
    ship->m_nUpperSteps = 3;
    CShipDataView* view = Open(ship);
    ASSERT_NE(view, nullptr);
    const int y = 6;
    for (int x : {0, 269, kUpperBar.Width() - 1})
        EXPECT_EQ(At(*view, CPoint(kUpperBar.left + x, kUpperBar.top + y)), FacePixel(kBarEmptyFace, {x, y})) << x;
}

} // namespace ship_data_view_test
