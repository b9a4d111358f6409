// The fleet and submarine-force sheet in the headless program over the opening scenario: what it
// hides of an enemy force, the data-free flag, the ports, a submarine on a mission, the previous
// and next buttons, and how it follows ships and forces that go.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "info/ForceDataLayout.h"
#include "info/ForceDataView.h"
#include "info/ForceSheet.h"
#include "info/InfoFrameKinds.h"
#include "model/CarryList.h"
#include "model/Country.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "shell/HoverListBox.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/ScopedCheckFlag.h"

namespace force_data_view_test {

constexpr int kPopupKindCount = static_cast<int>(PopupKind::Count);

class ForceDataViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LinkBuiltFiles({"kvrsnr1.snr", ForceDataLayout::kPicture, ForceDataLayout::kWeatherPicture});
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_TRUE(LoadOpeningScenario(*doc));
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        for (int kind = 0; kind < kPopupKindCount; ++kind)
            m_saved[static_cast<size_t>(kind)] = CPopupFrameKinds::Install(static_cast<PopupKind>(kind), {});
        for (int kind = 0; kind < kPopupKindCount; ++kind)
            CPopupFrameKinds::Install(static_cast<PopupKind>(kind), m_saved[static_cast<size_t>(kind)]);
        InstallInfoFrames();
    }
    void TearDown() override {
        frame->CloseAllPopups();
        app.H().PumpUntilIdle();
        for (int kind = 0; kind < kPopupKindCount; ++kind)
            CPopupFrameKinds::Install(static_cast<PopupKind>(kind), m_saved[static_cast<size_t>(kind)]);
        app.Exit();
    }

    std::vector<CTF*> Fleets(int side) const {
        std::vector<CTF*> fleets;
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i)
            if (CTF* fleet = doc->m_TFArray.GetAtOrNull(i); fleet && fleet->GetOwner() == side) fleets.push_back(fleet);
        return fleets;
    }
    std::vector<CSF*> SubForces(int side) const {
        std::vector<CSF*> forces;
        for (int i = 0; i < doc->m_SFArray.GetSize(); ++i)
            if (CSF* force = doc->m_SFArray.GetAtOrNull(i); force && force->GetOwner() == side) forces.push_back(force);
        return forces;
    }
    int ShipsAt(const CBasePoint* force) const {
        CShipArray ships;
        doc->m_ShipArray.CollectShipsAt(force, &ships);
        return ships.GetSize();
    }
    // A fleet of the side with at least that many ships.
    CTF* FleetWithShips(int side, int ships) const {
        for (CTF* fleet : Fleets(side))
            if (ShipsAt(fleet) >= ships) return fleet;
        return nullptr;
    }
    CForceDataView* OpenFleetSheet(CTF* fleet) {
        if (!frame->ShowFleetInfo(fleet) || !frame->m_pTFDataFrame) return nullptr;
        return dynamic_cast<CForceDataView*>(frame->m_pTFDataFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    std::array<PopupFrameClasses, kPopupKindCount> m_saved{};
};

TEST_F(ForceDataViewTest, AScoutedEnemyFleetListsItsShipsButHidesCargoAndAircraft) {
    CTF* enemy = FleetWithShips(kSideAllied, 1);
    ASSERT_NE(enemy, nullptr);
    CForceSheet sheet;

    // Unscouted: no list, "?" for speeds, steps and counts, "??" for aircraft, "?????km".
    enemy->SetScouted(0);
    sheet.Compute(*doc, *enemy, false);
    EXPECT_EQ(sheet.GetRowCount(), 0);
    EXPECT_EQ(sheet.Texts().battleSpeed, CString("?"));
    EXPECT_EQ(sheet.Texts().cruiseSpeed, CString("?"));
    EXPECT_EQ(sheet.Texts().totalSteps, CString("?"));
    EXPECT_EQ(sheet.Texts().range, CString("?????km"));
    for (const CString& count : sheet.Texts().shipCounts)
        EXPECT_EQ(count, CString("?"));
    EXPECT_EQ(sheet.Texts().name, enemy->GetDisplayName());

    // Scouted: the list and the figures show, the fuel, load, range and aircraft stay hidden.
    enemy->SetScouted(1);
    sheet.Compute(*doc, *enemy, false);
    ASSERT_EQ(sheet.GetRowCount(), ShipsAt(enemy));
    EXPECT_NE(sheet.Texts().battleSpeed, CString("?"));
    EXPECT_NE(sheet.Texts().totalSteps, CString("?"));
    EXPECT_EQ(sheet.Texts().range, CString("?????km"));
    for (int row = 0; row < sheet.GetRowCount(); ++row) {
        std::array<CString, 6> texts;
        sheet.GetRowTexts(row, texts);
        EXPECT_FALSE(texts[0].IsEmpty()) << "the name shows";
        EXPECT_FALSE(texts[2].IsEmpty()) << "the type shows";
        EXPECT_EQ(texts[4], CString("-----/-----"));
        EXPECT_TRUE(texts[5].IsEmpty());
        EXPECT_FALSE(sheet.IsTwoLineRow(row));
    }
    for (size_t row = 0; row < ForceDataLayout::kAircraftRows; ++row) {
        EXPECT_EQ(sheet.Texts().notMoved[row], CString("??"));
        EXPECT_EQ(sheet.Texts().moved[row], CString("??"));
    }

    // On the screen its previous, next, rename and battle-time buttons are disabled.
    CForceDataView* view = OpenFleetSheet(enemy);
    ASSERT_NE(view, nullptr);
    for (int button : {ForceDataLayout::Previous, ForceDataLayout::Next, ForceDataLayout::Rename,
                       ForceDataLayout::DayNight, ForceDataLayout::Map})
        EXPECT_FALSE(view->IsButtonUsable(button)) << button;
    EXPECT_TRUE(view->IsButtonUsable(ForceDataLayout::Close));
    EXPECT_EQ(view->GetShipList()->GetCount(), ShipsAt(enemy));
}

TEST_F(ForceDataViewTest, DataFreeShowsAnEnemyFleetAndStepsThroughBothSides) {
    ScopedCheckFlag dataFree(CFDATAFREE);
    const std::vector<CTF*> own = Fleets(kSideJapan);
    const std::vector<CTF*> enemies = Fleets(kSideAllied);
    ASSERT_GE(own.size(), 2u);
    ASSERT_GE(enemies.size(), 1u);
    CTF* enemy = FleetWithShips(kSideAllied, 1);
    ASSERT_NE(enemy, nullptr);
    enemy->SetScouted(0);
    CForceSheet sheet;
    sheet.Compute(*doc, *enemy, true);
    EXPECT_EQ(sheet.GetRowCount(), ShipsAt(enemy));
    std::array<CString, 6> texts;
    sheet.GetRowTexts(0, texts);
    EXPECT_NE(texts[4], CString("-----/-----"));
    EXPECT_NE(texts[4].Find('/'), -1) << "fuel now / fuel full";
    EXPECT_NE(sheet.Texts().notMoved[0], CString("??"));
    EXPECT_NE(sheet.Texts().range, CString("?????km"));

    // The last of the player's fleets steps on to the first enemy one, the last enemy back round
    // to the first own; previous goes the other way.
    EXPECT_EQ(CForceSheet::Stepped(*doc, own.back(), true, true, 1), enemies.front());
    EXPECT_EQ(CForceSheet::Stepped(*doc, enemies.back(), true, true, 1), own.front());
    EXPECT_EQ(CForceSheet::Stepped(*doc, own.front(), true, true, -1), enemies.back());

    // On the screen the battle time of the enemy fleet can be toggled.
    CForceDataView* view = OpenFleetSheet(enemy);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsButtonUsable(ForceDataLayout::DayNight));
    EXPECT_TRUE(view->IsButtonUsable(ForceDataLayout::Next));
    EXPECT_FALSE(view->IsButtonUsable(ForceDataLayout::Rename)) << "an enemy force keeps its name";
    const bool day = enemy->IsDayBattle();
    const CRect toggle = ForceDataLayout::kButtons[ForceDataLayout::DayNight].rect;
    const CPoint at(toggle.left + 5, toggle.top + 5);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    EXPECT_NE(enemy->IsDayBattle(), day);
}

// Without the data-free flag the list is the player's forces alone; a force not in it (an enemy
// shown) goes to the first on next and to the last on previous, never before the first.
TEST_F(ForceDataViewTest, StepsWrapAndAForceOutsideTheListGoesToAnEnd) {
    const std::vector<CTF*> own = Fleets(kSideJapan);
    const std::vector<CTF*> enemies = Fleets(kSideAllied);
    ASSERT_GE(own.size(), 2u);
    ASSERT_GE(enemies.size(), 1u);
    struct Case {
        CTF* shown;
        int step;
        CTF* expected;
    };
    const Case cases[] = {
        {own.front(), 1, own[1]},           {own.back(), 1, own.front()},
        {own.front(), -1, own.back()},      {own[1], -1, own.front()},
        {enemies.front(), 1, own.front()},  {enemies.front(), -1, own.back()},
        {nullptr, -1, own.back()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CForceSheet::Stepped(*doc, c.shown, true, false, c.step), c.expected)
            << (c.shown ? c.shown->GetName().GetString() : "none") << " step " << c.step;

    // The buttons on the screen.
    CForceDataView* view = OpenFleetSheet(own.back());
    ASSERT_NE(view, nullptr);
    const CRect next = ForceDataLayout::kButtons[ForceDataLayout::Next].rect;
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(next.left + 5, next.top + 5));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(next.left + 5, next.top + 5));
    EXPECT_EQ(view->m_pForce, own.front());
    EXPECT_EQ(view->GetSheet().Texts().name, own.front()->GetDisplayName());
    // A double click counts as a second press: two steps back.
    const CRect previous = ForceDataLayout::kButtons[ForceDataLayout::Previous].rect;
    const LPARAM at = MAKELPARAM(previous.left + 5, previous.top + 5);
    view->SendMessage(WM_MOUSEMOVE, 0, at);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    EXPECT_EQ(view->m_pForce, own[own.size() - 2]);
}

TEST_F(ForceDataViewTest, AFleetInPortAtACountryHidesItsPortAndCannotGoToTheMap) {
    CTF* fleet = FleetWithShips(kSideJapan, 1);
    ASSERT_NE(fleet, nullptr);
    CCountry* country = doc->m_CountryArray.GetAtOrNull(0);
    ASSERT_NE(country, nullptr);
    fleet->SetPortBase(country);
    CForceSheet sheet;
    sheet.Compute(*doc, *fleet, false);
    EXPECT_EQ(sheet.Texts().location, CString("--------"));
    EXPECT_FALSE(sheet.IsInPort());
    EXPECT_FALSE(sheet.CanShowOnMap());
    EXPECT_EQ(sheet.GetWeather(), 0) << "a country's weather is always fine";
    // The developer sees the country.
    sheet.Compute(*doc, *fleet, true);
    EXPECT_NE(sheet.Texts().location, CString("--------"));
    EXPECT_TRUE(sheet.IsInPort());

    CForceDataView* view = OpenFleetSheet(fleet);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsButtonUsable(ForceDataLayout::Port));
    EXPECT_FALSE(view->IsButtonUsable(ForceDataLayout::Map));
    EXPECT_TRUE(view->IsButtonUsable(ForceDataLayout::Rename));
}

TEST_F(ForceDataViewTest, ASubmarineForceOnAMissionShowsNoRange) {
    const std::vector<CSF*> subs = SubForces(kSideJapan);
    ASSERT_FALSE(subs.empty());
    CSF* force = subs.front();
    CForceSheet sheet;
    force->m_nMissionState = kMissionNone;
    sheet.Compute(*doc, *force, false);
    EXPECT_NE(sheet.Texts().range, CString("-----km"));
    EXPECT_FALSE(sheet.IsFleet());
    force->m_nMissionState = 1;
    sheet.Compute(*doc, *force, false);
    EXPECT_EQ(sheet.Texts().range, CString("-----km"));

    ASSERT_TRUE(frame->ShowSubForceInfo(force));
    ASSERT_NE(frame->m_pSFDataFrame, nullptr);
    EXPECT_EQ(frame->m_pTFDataFrame, nullptr);
    auto* view = dynamic_cast<CForceDataView*>(frame->m_pSFDataFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->m_bFleet);
    EXPECT_FALSE(view->IsButtonUsable(ForceDataLayout::DayNight));
}

// A ship with cargo of two kinds takes two lines; a ship above it that goes takes its row with
// it, and the rows below keep their own heights.
TEST_F(ForceDataViewTest, TwoLineRowsSurviveTheRemovalOfAShipAbove) {
    CTF* fleet = FleetWithShips(kSideJapan, 3);
    ASSERT_NE(fleet, nullptr);
    CForceDataView* view = OpenFleetSheet(fleet);
    ASSERT_NE(view, nullptr);
    const int rows = view->GetSheet().GetRowCount();
    ASSERT_GE(rows, 3);
    CShip* loaded = view->GetSheet().GetShip(2);
    loaded->m_pCargo = std::make_unique<CCarryList>(8);
    loaded->m_pCargo->AddAmount(loaded->m_pCargo->FindOrAddMaterial(0), 0, 100);
    loaded->m_pCargo->AddAmount(loaded->m_pCargo->FindOrAddMaterial(1), 0, 50);
    view->SetForce(fleet);
    const int loadedRow = view->GetSheet().FindRow(loaded);
    ASSERT_GE(loadedRow, 1);
    EXPECT_TRUE(view->GetSheet().IsTwoLineRow(loadedRow));
    const int oneLine = view->GetShipList()->GetItemHeight(loadedRow == 0 ? 1 : 0);
    EXPECT_GT(view->GetShipList()->GetItemHeight(loadedRow), oneLine);

    CShip* above = view->GetSheet().GetShip(0);
    doc->RemoveShip(above);
    EXPECT_EQ(view->GetSheet().GetRowCount(), rows - 1);
    EXPECT_EQ(view->GetShipList()->GetCount(), rows - 1);
    EXPECT_EQ(view->GetSheet().FindRow(loaded), loadedRow - 1);
    EXPECT_TRUE(view->GetSheet().IsTwoLineRow(loadedRow - 1));
    for (int row = 0; row < rows - 1; ++row)
        EXPECT_EQ(view->GetSheet().IsTwoLineRow(row), row == loadedRow - 1) << row;
    // The sheet is painted again without the ship that went.
    view->Invalidate(FALSE);
    view->UpdateWindow();
    app.H().PumpUntilIdle();
}

// The force goes while its sheet is open: the frame closes before the force is deleted and the
// frame's slot is empty; nothing reads the force afterwards (the sanitizer build would tell).
TEST_F(ForceDataViewTest, TheSheetClosesWhenItsFleetIsRemoved) {
    CTF* fleet = FleetWithShips(kSideJapan, 1);
    ASSERT_NE(fleet, nullptr);
    ASSERT_NE(OpenFleetSheet(fleet), nullptr);
    doc->RemoveForce(fleet);
    EXPECT_EQ(frame->m_pTFDataFrame, nullptr);
    frame->RefreshAllWindows();
    app.H().PumpUntilIdle();
}

} // namespace force_data_view_test
