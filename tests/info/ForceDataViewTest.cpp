// The fleet and submarine-force sheet in the headless program over the opening scenario: what it
// hides of an enemy force, the data-free flag, the ports, a submarine on a mission, the previous
// and next buttons, and how it follows ships and forces that go.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/DockTable.h"
#include "document/TamrelDoc.h"
#include "info/BaseDataLayout.h"
#include "info/BaseDataView.h"
#include "info/ForceDataLayout.h"
#include "info/ForceDataView.h"
#include "info/ForceSheet.h"
#include "info/InfoFrameKinds.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Country.h"
#include "model/ObjectChangedNotice.h"
#include "model/Picture24.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "shell/HoverListBox.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/ObjectChangedListener.h"
#include "shell/PopupFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "shell/TriggerCodes.h"
#include "tests/shell/AppStart.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/ScopedCheckFlag.h"

namespace force_data_view_test {

constexpr int kPopupKindCount = static_cast<int>(PopupKind::Count);

// Another window of the main frame: as a developer editor it notes the object it is shown,
// and it notes the object-changed notices it hears.
class CForceSheetTestEditor : public CView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CForceSheetTestEditor)
public:
    void OnDraw(CDC*) override {}
    void OnObjectChanged(int kind, CObject* object) override { s_heard.emplace_back(kind, object); }
    static inline CObject* s_shown = nullptr;
    static inline std::vector<std::pair<int, CObject*>> s_heard;
};
IMPLEMENT_DYNCREATE(CForceSheetTestEditor, CView)
void ShowForceSheetTestEditor(CView*, CObject* object) { CForceSheetTestEditor::s_shown = object; }
const PopupFrameClasses kForceSheetTestEditor{RUNTIME_CLASS(CPopupFrame), RUNTIME_CLASS(CForceSheetTestEditor), nullptr,
                                              &ShowForceSheetTestEditor};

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

    // The colour (0xRRGGBB) of a pixel of the sheet's picture, its rows stored bottom-up.
    static std::uint32_t SheetPicturePixel(const CPicture24& picture, CPoint at) {
        const BITMAPINFOHEADER* header = picture.Header();
        const int stride = (header->biWidth * 3 + 3) & ~3;
        const BYTE* pixel = picture.Bits() + static_cast<size_t>((header->biHeight - 1 - at.y) * stride + at.x * 3);
        return static_cast<std::uint32_t>(pixel[2]) << 16 | static_cast<std::uint32_t>(pixel[1]) << 8 | pixel[0];
    }
    std::uint32_t ScreenPixel(CWnd& view, CPoint at) { return app.H().ClientPixel(&view, at) & 0xFFFFFF; }
    // A press of the button: the pointer comes over it, goes down and up.
    void PressButton(CForceDataView& view, int button) {
        const CRect rect = ForceDataLayout::kButtons[static_cast<size_t>(button)].rect;
        const LPARAM at = MAKELPARAM(rect.left + 5, rect.top + 5);
        view.SendMessage(WM_MOUSEMOVE, 0, at);
        view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        view.SendMessage(WM_LBUTTONUP, 0, at);
    }
    // A Japanese fleet in port at a base of the scenario, with at least that many ships.
    CTF* FleetInPortAtABase(int ships) const {
        for (CTF* fleet : Fleets(kSideJapan))
            if (IsBase(fleet->GetPortBase()) && ShipsAt(fleet) >= ships) return fleet;
        return nullptr;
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
    // ... and drawn so: each shows its disabled face.
    CPicture24 picture;
    ASSERT_TRUE(picture.Load(ForceDataLayout::kPicture));
    view->Invalidate(FALSE);
    view->UpdateWindow();
    app.H().PumpUntilIdle();
    for (int button :
         {ForceDataLayout::Previous, ForceDataLayout::Next, ForceDataLayout::Rename, ForceDataLayout::DayNight}) {
        const ForceDataLayout::ButtonFaces& faces = ForceDataLayout::kButtons[static_cast<size_t>(button)];
        // Every pixel where the disabled face differs from the normal one shows the disabled one.
        int differing = 0;
        for (int y = 0; y < faces.rect.Height(); ++y) {
            for (int x = 0; x < faces.rect.Width(); ++x) {
                const CPoint offset(x, y);
                const std::uint32_t disabled = SheetPicturePixel(picture, faces.disabled + offset);
                if (disabled == SheetPicturePixel(picture, faces.rect.TopLeft() + offset)) continue;
                ++differing;
                ASSERT_EQ(ScreenPixel(*view, faces.rect.TopLeft() + offset), disabled)
                    << button << " at " << x << "," << y;
            }
        }
        EXPECT_GT(differing, 0) << button;
    }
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
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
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
        {own.front(), 1, own[1]},  {own.back(), 1, own.front()},      {own.front(), -1, own.back()},
        {own[1], -1, own.front()}, {enemies.front(), 1, own.front()}, {enemies.front(), -1, own.back()},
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
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(next.left + 5, next.top + 5));
    EXPECT_EQ(view->m_pForce, own.front());
    EXPECT_EQ(view->GetSheet().Texts().name, own.front()->GetDisplayName());
    // A double click counts as a second press: two steps back.
    const CRect previous = ForceDataLayout::kButtons[ForceDataLayout::Previous].rect;
    const LPARAM at = MAKELPARAM(previous.left + 5, previous.top + 5);
    view->SendMessage(WM_MOUSEMOVE, 0, at);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view->SendMessage(WM_LBUTTONUP, 0, at);
    view->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    view->SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_EQ(view->m_pForce, own[own.size() - 2]);
}

// Held, the next button steps again every 500 ms; after a double click every 150 ms; let go, it
// stops.
TEST_F(ForceDataViewTest, AHeldStepButtonRepeats) {
    const std::vector<CTF*> own = Fleets(kSideJapan);
    ASSERT_GE(own.size(), 4u);
    CForceDataView* view = OpenFleetSheet(own[0]);
    ASSERT_NE(view, nullptr);
    app.H().PumpUntilIdle();
    const CRect next = ForceDataLayout::kButtons[ForceDataLayout::Next].rect;
    const LPARAM at = MAKELPARAM(next.left + 5, next.top + 5);
    view->SendMessage(WM_MOUSEMOVE, 0, at);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    EXPECT_EQ(view->m_pForce, own[1]);
    app.H().AdvanceTime(499);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->m_pForce, own[1]) << "not before 500 ms";
    app.H().AdvanceTime(1);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->m_pForce, own[2]);
    view->SendMessage(WM_LBUTTONUP, 0, at);
    app.H().AdvanceTime(1000);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->m_pForce, own[2]) << "let go, it stops";

    view->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    EXPECT_EQ(view->m_pForce, own[3]);
    app.H().AdvanceTime(150);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->m_pForce, CForceSheet::Stepped(*doc, own[3], true, false, 1));
    view->SendMessage(WM_LBUTTONUP, 0, at);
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
    // The list box's rows keep their own heights too.
    const int twoLines = view->GetShipList()->GetItemHeight(loadedRow - 1);
    EXPECT_GT(twoLines, oneLine);
    for (int row = 0; row < rows - 1; ++row)
        EXPECT_EQ(view->GetShipList()->GetItemHeight(row), row == loadedRow - 1 ? twoLines : oneLine) << row;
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

// The battle-time button turns day into night and back; the ship list keeps the row the player
// was on.
TEST_F(ForceDataViewTest, TheBattleTimeToggleLeavesTheShipListAlone) {
    CTF* fleet = FleetWithShips(kSideJapan, 3);
    ASSERT_NE(fleet, nullptr);
    fleet->SetDayBattle(1);
    CForceDataView* view = OpenFleetSheet(fleet);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSheet().Texts().battleTime, CString("昼戦"));
    view->GetShipList()->SetCurSel(2);

    PressButton(*view, ForceDataLayout::DayNight);
    EXPECT_FALSE(fleet->IsDayBattle());
    EXPECT_EQ(view->GetSheet().Texts().battleTime, CString("夜戦"));
    EXPECT_EQ(view->GetShipList()->GetCurSel(), 2) << "the list is not filled again";
    EXPECT_EQ(view->GetShipList()->GetCount(), ShipsAt(fleet));

    app.H().AdvanceTime(1000);
    PressButton(*view, ForceDataLayout::DayNight);
    EXPECT_TRUE(fleet->IsDayBattle());
    EXPECT_EQ(view->GetSheet().Texts().battleTime, CString("昼戦"));
}

// The port button opens the sheet of the base the fleet lies at.
TEST_F(ForceDataViewTest, ThePortButtonOpensTheSheetOfThePort) {
    CTF* fleet = FleetInPortAtABase(1);
    ASSERT_NE(fleet, nullptr);
    CForceDataView* view = OpenFleetSheet(fleet);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsButtonUsable(ForceDataLayout::Port));
    ASSERT_EQ(frame->m_pBaseDataFrame, nullptr);
    PressButton(*view, ForceDataLayout::Port);
    ASSERT_NE(frame->m_pBaseDataFrame, nullptr);
    auto* baseSheet = dynamic_cast<CBaseDataView*>(frame->m_pBaseDataFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(baseSheet, nullptr);
    EXPECT_EQ(baseSheet->m_pBase, fleet->GetPortBase());
}

// The base sheet's air-unit order as a dialog that runs what the test gives it meanwhile.
std::function<void()> g_duringAirOrder;
bool RunAirOrderMeanwhile(CWnd*, CBase&) {
    if (g_duringAirOrder) g_duringAirOrder();
    return false;
}

// While a base sheet's air-unit order runs, the port button tells the player to finish it first
// and leaves the base sheet on its base; once the order is over the button opens the port's sheet.
TEST_F(ForceDataViewTest, ThePortButtonWaitsForABasesAirUnitOrder) {
    CTF* fleet = FleetInPortAtABase(1);
    ASSERT_NE(fleet, nullptr);
    CBasePoint* port = fleet->GetPortBase();
    CBase* other = nullptr;
    for (int i = 0; i < doc->m_BaseArray.GetSize() && !other; ++i)
        if (CBase* base = doc->m_BaseArray.GetAtOrNull(i); base && base != port && base->GetSide() == kSideJapan)
            other = base;
    ASSERT_NE(other, nullptr);
    CForceDataView* view = OpenFleetSheet(fleet);
    ASSERT_NE(view, nullptr);
    frame->ShowBaseData(other);
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pBaseDataFrame, nullptr);
    auto* baseSheet = dynamic_cast<CBaseDataView*>(frame->m_pBaseDataFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(baseSheet, nullptr);
    ASSERT_TRUE(baseSheet->GetSheet().enabled[BaseDataLayout::kAirOrder]);

    const FrameParts saved = CMainFrame::s_parts;
    CMainFrame::s_parts.airOrderDlg = &RunAirOrderMeanwhile;
    NoticeRecorder notices;
    int ran = 0;
    g_duringAirOrder = [&] {
        ++ran;
        PressButton(*view, ForceDataLayout::Port);
        EXPECT_EQ(baseSheet->m_pBase, other) << "the sheet stays on the base whose order runs";
    };
    app.H().Click(baseSheet, BaseDataLayout::kButtons[BaseDataLayout::kAirOrder].hit.CenterPoint());
    g_duringAirOrder = nullptr;
    CMainFrame::s_parts = saved;
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, CString("根拠地表示"));
    EXPECT_EQ(notices.Notices()[0].text, CString("現在実行中の根拠地航空機序列変更を\n終了して下さい"));

    app.H().MoveMouse(view, CPoint(2, 2));
    PressButton(*view, ForceDataLayout::Port);
    app.H().PumpUntilIdle();
    EXPECT_EQ(baseSheet->m_pBase, port) << "the order over, the port's sheet opens";
    EXPECT_EQ(notices.Count(), 1u);
}

// A ship that leaves the fleet for a dock leaves the list; one that joins it shows up.
TEST_F(ForceDataViewTest, TheListFollowsShipsThatLeaveOrJoinTheForce) {
    CTF* fleet = FleetInPortAtABase(2);
    ASSERT_NE(fleet, nullptr);
    CForceDataView* view = OpenFleetSheet(fleet);
    ASSERT_NE(view, nullptr);
    const int rows = view->GetSheet().GetRowCount();
    CShip* docked = view->GetSheet().GetShip(0);
    ASSERT_NE(docked, nullptr);

    MoveShipOutOfForce(*docked);
    EXPECT_EQ(docked->m_pLocation, fleet->GetPortBase());
    EXPECT_EQ(view->GetSheet().GetRowCount(), rows - 1);
    EXPECT_EQ(view->GetShipList()->GetCount(), rows - 1);
    EXPECT_LT(view->GetSheet().FindRow(docked), 0);

    // Back with the fleet: the notice of the move brings it in again.
    docked->m_pLocation = fleet;
    NotifyObjectChanged(kObjectChangedShipLeftForce, docked, 0);
    EXPECT_EQ(view->GetSheet().GetRowCount(), rows);
    EXPECT_GE(view->GetSheet().FindRow(docked), 0);

    // A ship of another force that moves elsewhere leaves the sheet as it is.
    view->GetShipList()->SetCurSel(1);
    CTF* other = nullptr;
    for (CTF* candidate : Fleets(kSideJapan))
        if (candidate != fleet && ShipsAt(candidate) > 0) other = candidate;
    ASSERT_NE(other, nullptr);
    CShipArray theirs;
    doc->m_ShipArray.CollectShipsAt(other, &theirs);
    NotifyObjectChanged(kObjectChangedShipLeftForce, theirs.GetAtOrNull(0), 0);
    EXPECT_EQ(view->GetShipList()->GetCurSel(), 1) << "not filled again";
}

// The rename button: the main frame is busy while the name is chosen, and the new name goes out
// to every window that shows the force on the map.
TEST_F(ForceDataViewTest, ARenamedFleetIsAnnouncedToTheMapWindows) {
    CTF* fleet = FleetWithShips(kSideJapan, 1);
    ASSERT_NE(fleet, nullptr);
    CForceDataView* view = OpenFleetSheet(fleet);
    ASSERT_NE(view, nullptr);
    // Another open window hears the broadcast.
    CPopupFrameKinds::Install(PopupKind::ClassData, kForceSheetTestEditor);
    ASSERT_NE(CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::ClassData, nullptr), nullptr);
    CForceSheetTestEditor::s_heard.clear();
    const auto saved = CMainFrame::s_parts.forceNameDlg;
    static bool busyWhileAsked = false;
    busyWhileAsked = false;
    CMainFrame::s_parts.forceNameDlg = [](CWnd*, CBasePoint& force) {
        busyWhileAsked = GetMainFrame()->IsBusy();
        force.SetName("第九艦隊");
        return true;
    };

    PressButton(*view, ForceDataLayout::Rename);
    CMainFrame::s_parts.forceNameDlg = saved;
    EXPECT_TRUE(busyWhileAsked);
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_EQ(view->GetSheet().Texts().name, fleet->GetDisplayName());
    EXPECT_NE(view->GetSheet().Texts().name.Find("第九艦隊"), -1);
    const std::vector<std::pair<int, CObject*>> expected{{kObjectChangedMapPoint, fleet}};
    EXPECT_EQ(CForceSheetTestEditor::s_heard, expected);
}

// F5 in the ship list (developer mode): the force's editor at the force. The game has the fleet
// editor, so no stand-in tells the player it is missing.
TEST_F(ForceDataViewTest, F5OpensTheFleetEditorAtTheFleet) {
    CTF* fleet = FleetWithShips(kSideJapan, 1);
    ASSERT_NE(fleet, nullptr);
    CForceDataView* view = OpenFleetSheet(fleet);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(FindPopupStandIn(PopupKind::TaskForceEdit).has_value());
    StartStandInTurn();

    // With the editor there, it opens as its command opens it and is then shown the force.
    CForceSheetTestEditor::s_shown = nullptr;
    CPopupFrameKinds::Install(PopupKind::TaskForceEdit, kForceSheetTestEditor);
    ClearRunStepStandIns();
    view->SendMessage(GetTriggerMessage(), kTriggerListRefresh, 0);
    EXPECT_TRUE(GetRunStepStandIns().empty());
    ASSERT_NE(frame->m_pTaskForceEditFrame, nullptr);
    EXPECT_EQ(CForceSheetTestEditor::s_shown, fleet);
    frame->m_pTaskForceEditFrame->DestroyWindow();
    EXPECT_EQ(frame->m_pTaskForceEditFrame, nullptr);
}

// A fleet without ships: an empty list, no steps, and what the ship queries give for no ships.
TEST_F(ForceDataViewTest, AFleetWithoutShipsShowsTheFiguresOfNoShips) {
    CTF* empty = doc->CreateFleet();
    empty->m_nSide = kSideJapan;
    CForceSheet sheet;
    sheet.Compute(*doc, *empty, false);
    EXPECT_EQ(sheet.GetRowCount(), 0);
    EXPECT_EQ(sheet.Texts().totalSteps, CString("0"));
    EXPECT_EQ(sheet.Texts().battleSpeed, CString("100000"));
    EXPECT_EQ(sheet.Texts().cruiseSpeed, CString("100000"));
    EXPECT_EQ(sheet.Texts().range, CString("40000000km")); // 100000 x 400 km
    for (const CString& count : sheet.Texts().shipCounts)
        EXPECT_EQ(count, CString("-"));
    EXPECT_EQ(sheet.Texts().notMoved[0], CString("0"));
}

} // namespace force_data_view_test
