// The main map in the headless program with the opening scenario's world: the board's layers on
// the canvas, the wipes and the steps they post, the blink, the scales and the plotting cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/NoticeAbout.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapView.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/DibOps.h"
#include "model/ForceOrganize.h"
#include "model/Pixel24.h"
#include "model/SF.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/AnimationTimer.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/RouteClickWnd.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TextFit.h"

using namespace MainMapLayout;

namespace {

constexpr std::uint32_t kRed = 0xFF0000;

// A 24-bit picture of the program folder, for comparing the board with its sources.
struct Sheet {
    explicit Sheet(const char* file) { LoadBitmapFile(&header, &bits, MakeAppPath(file)); }
    ~Sheet() {
        FreeAndNull(&header);
        FreeAndNull(&bits);
    }
    std::uint32_t Pixel(int x, int y) const { return pixel24::Read(bits + GetDibPixelOffset(header, CPoint(x, y))); }
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
};

class MainMapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LinkBuiltFiles({"kvrsnr1.snr", "mapbase1.bmp", "GndMap1.bmp", "GndMap2.bmp", "rail1.bmp", kBaseMarks,
                            kBoardNormal, kBoardPanel, kBoardNavigation, kBoardCircleScale, kBoardLineScale,
                            kFleetMarkers, kLargeFleetMarkers, kFlightMarkers, kBlinkMarker, kPatrolCircles});
        ASSERT_TRUE(app.Start());
        notices = std::make_unique<NoticeRecorder>();
        previous = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CMainMapView));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_TRUE(LoadOpeningScenario(*doc));
        CSinarioHeader& h = doc->m_SinarioHeader;
        h.m_nTurn = DateToTurn(1942, 3, 4);
        h.m_nPhase = TurnPhase::Operation;
        h.m_nCommandsLeft = 30;
        ASSERT_TRUE(frame->SwitchToMainMap());
        app.H().PumpUntilIdle();
        view = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
        ASSERT_NE(view, nullptr);
        TakeSteps();
    }
    void TearDown() override {
        RegisterScreenView(ScreenKind::MainMap, previous);
        notices.reset();
    }

    // The TRIGGER steps posted to the frame and not yet handled; other messages stay queued.
    std::vector<TurnStep> TakeSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }
    // The wipe's ticks until its timer is gone; the count of ticks.
    int RunWipe() {
        int ticks = 0;
        while (view->GetAnimationTimer() && ticks < 200) {
            view->TickAnimation();
            ++ticks;
        }
        return ticks;
    }
    void Repaint() {
        view->Invalidate(FALSE);
        view->UpdateWindow();
        app.H().PumpUntilIdle();
    }
    std::uint32_t Screen(int x, int y) { return app.H().ClientPixel(view, CPoint(x, y)); }
    // Every pixel the window shows, row by row.
    std::vector<std::uint32_t> WholeScreen() {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < kClientHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x)
                pixels.push_back(Screen(x, y));
        return pixels;
    }
    std::uint32_t Board(int x, int y) const {
        return pixel24::Read(view->GetBoardBits() + GetDibPixelOffset(view->GetBoardHeader(), CPoint(x, y)));
    }
    bool BoardCellEquals(const Sheet& sheet, CRect source, CPoint target) const {
        for (int y = 0; y < source.Height(); ++y)
            for (int x = 0; x < source.Width(); ++x)
                if (Board(target.x + x, target.y + y) != sheet.Pixel(source.left + x, source.top + y)) return false;
        return true;
    }
    // An Allied fleet of the scenario put at sea at the point, unseen.
    CTF* AlliedFleetAt(CPoint p) {
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i) {
            CTF* fleet = doc->m_TFArray.GetAtOrNull(i);
            if (!fleet || !fleet->IsAllied()) continue;
            fleet->m_pPortBase = nullptr;
            fleet->SetPosition(p);
            fleet->m_bDetected = 0;
            fleet->SetScouted(0);
            return fleet;
        }
        return nullptr;
    }
    void SaveOnFailure(const char* name) {
        if (::testing::Test::HasFailure()) app.H().SaveCanvasPng(name);
    }

    AppStart app;
    std::unique_ptr<NoticeRecorder> notices;
    const CRuntimeClass* previous = nullptr;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CMainMapView* view = nullptr;
};

TEST_F(MainMapViewTest, TheDatePanelShowsYearMonthAndTheCommandsLeftInTheirDigitCells) {
    const Sheet panel(kBoardPanel);
    ASSERT_NE(panel.header, nullptr);
    auto digits = [&](CPoint corner, std::vector<int> expected) {
        for (size_t i = 0; i < expected.size(); ++i) {
            const CPoint cell(corner.x + kDigitCell.cx * static_cast<int>(i), corner.y);
            EXPECT_TRUE(BoardCellEquals(panel, DigitSource(expected[i]), cell))
                << "cell " << i << " at " << cell.x << "," << cell.y << " should be " << expected[i];
        }
    };
    digits(kYearCells, {1, 9, 4, 2});
    digits(kMonthCells, {kBlankDigit, 3});
    digits(kCommandCells, {3, 0});
    // The fourth period of the month is lit, the third not.
    EXPECT_TRUE(BoardCellEquals(panel, PeriodSource(4), PeriodTarget(4).TopLeft()));
    EXPECT_FALSE(BoardCellEquals(panel, PeriodSource(3), PeriodTarget(3).TopLeft()));
    // Route navigation has no counter.
    doc->m_SinarioHeader.m_nPhase = TurnPhase::RouteNavigation;
    view->RefreshBoard();
    digits(kCommandCells, {kBlankDigit, kBlankDigit});
}

TEST_F(MainMapViewTest, ABasesPatrolRadiusOutsideTheTableGetsTheSmallestCircle) {
    for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i)
        doc->m_BaseArray.GetAtOrNull(i)->m_nPatrolRadius = 0;
    CBase* base = doc->m_BaseArray.GetAtOrNull(0);
    ASSERT_NE(base, nullptr);
    base->SetOwner(kSideJapan);
    base->m_nPatrolRadius = 40;
    const CPoint c = base->GetPosition();
    const Sheet circles(kPatrolCircles);
    view->SetPatrolOverlay(1);
    // Circle 0 (radius 18) lies where the picture's first ring lies; circle 1's ring (25) is not there.
    const std::uint32_t ring = circles.Pixel(kPatrolCircle / 2 + 18, kPatrolCircle / 2);
    ASSERT_NE(ring, 0x00FF00u);
    EXPECT_EQ(Board(c.x + 18, c.y), ring);
    EXPECT_NE(Board(c.x + 25, c.y), ring);
    view->SetPatrolOverlay(0);
    EXPECT_NE(Board(c.x + 18, c.y), ring);
}

TEST_F(MainMapViewTest, RingsAreClippedAtTheMapsEdgesAndNeverReachTheStatusStrip) {
    // A ring reaching past the top left corner and one reaching into the status strip.
    view->SetRangeCircle(20, CPoint(10, 10));
    Repaint();
    EXPECT_EQ(Screen(30, 10), kRed); // inside the map
    for (int x = 0; x < 40; ++x)
        EXPECT_NE(Screen(x, 0), kRed) << x; // row 0 is outside (1, 1)-(799, 499)
    for (int y = 0; y < 40; ++y)
        EXPECT_NE(Screen(0, y), kRed) << y;
    view->SetRangeCircle(30, CPoint(400, 490));
    Repaint();
    EXPECT_EQ(Screen(400, 460), kRed);
    for (int y = kMapHeight - 1; y < kClientHeight; ++y)
        for (int x = 360; x < 440; ++x)
            ASSERT_NE(Screen(x, y), kRed) << x << "," << y;
    SaveOnFailure("map-clip.png");
}

TEST_F(MainMapViewTest, AHiddenAlliedFleetIsNotDrawnInAnyLayer) {
    const CPoint at(620, 260);
    CTF* fleet = AlliedFleetAt(at);
    ASSERT_NE(fleet, nullptr);
    // Its patrol circle is the only one on the map.
    for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i)
        doc->m_BaseArray.GetAtOrNull(i)->m_nPatrolRadius = 0;
    for (int i = 0; i < doc->m_TFArray.GetSize(); ++i)
        doc->m_TFArray.GetAtOrNull(i)->m_nPatrolRadius = 0;
    for (int i = 0; i < doc->m_SFArray.GetSize(); ++i)
        doc->m_SFArray.GetAtOrNull(i)->m_nPatrolRadius = 0;
    fleet->m_nPatrolRadius = 18;
    const std::uint32_t ringSpot = Board(at.x + 18, at.y);
    view->SetPatrolOverlay(1);
    Repaint();
    EXPECT_EQ(Screen(at.x, at.y), Board(at.x, at.y));
    EXPECT_EQ(Board(at.x + 18, at.y), ringSpot) << "no patrol circle around it";
    {
        // With every force shown, the same fleet has both.
        ScopedCheckFlag dataFree(CFDATAFREE);
        view->RefreshBoard();
        EXPECT_NE(Board(at.x + 18, at.y), ringSpot);
        Repaint();
        EXPECT_NE(Screen(at.x, at.y), Board(at.x, at.y));
    }
    view->RefreshBoard();
    // Pointing at it shows nothing either: no pointer, no blink.
    view->MarkSelected(fleet);
    view->BlinkMarker(fleet);
    EXPECT_EQ(view->GetBlinkedObject(), nullptr);
    EXPECT_EQ(view->GetAnimationTimer(), nullptr);
    Repaint();
    for (int y = at.y - 2; y < at.y + 24; ++y)
        for (int x = at.x - 2; x < at.x + 24; ++x)
            ASSERT_EQ(Screen(x, y), Board(x, y)) << x << "," << y;
    // Once detected it shows as its side's dot.
    fleet->m_bDetected = 1;
    view->MarkSelected(nullptr);
    Repaint();
    const Sheet markers(kFleetMarkers);
    EXPECT_EQ(Screen(at.x, at.y), markers.Pixel(kDot, kDotRow));
    SaveOnFailure("map-hidden.png");
}

TEST_F(MainMapViewTest, NoEffectPostsTheFollowUpStepAtOnce) {
    ScopedCheckFlag noEffect(NOEFFECT);
    view->StartScreenTransition(0);
    EXPECT_EQ(view->GetAnimationTimer(), nullptr);
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::AirCombatOver});
}

TEST_F(MainMapViewTest, TheRevealWipesDownAndPostsTheStepOfItsKindOrNothing) {
    struct Case {
        int kind;
        std::vector<TurnStep> steps;
    };
    const Case cases[] = {
        {0, {TurnStep::AirCombatOver}}, {2, {}}, {9, {}}, {11, {}}, {14, {TurnStep::DiplomacyClosed}}};
    for (const Case& c : cases) {
        view->StartScreenTransition(c.kind);
        ASSERT_NE(view->GetAnimationTimer(), nullptr);
        EXPECT_EQ(view->GetRevealRect().Height(), 0);
        EXPECT_EQ(view->IsIdle(), FALSE);
        EXPECT_EQ(RunWipe(), 52) << c.kind;
        EXPECT_EQ(view->GetRevealRect().Height(), kClientHeight);
        EXPECT_EQ(TakeSteps(), c.steps) << c.kind;
    }
}

TEST_F(MainMapViewTest, TheRevealShowsOnlyItsRectangleWhileItRuns) {
    // What the previous screen left: a white window.
    CClientDC dc(view);
    dc.FillSolidRect(CRect(0, 0, kMapWidth, kClientHeight), RGB(255, 255, 255));
    view->StartScreenTransition(2);
    for (int i = 0; i < 20; ++i)
        view->TickAnimation();
    // Even a paint of the whole view (another window moved away) shows no more than the wipe.
    view->Invalidate(FALSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetRevealRect().bottom, 200);
    EXPECT_EQ(Screen(500, 150), Board(500, 150));
    EXPECT_EQ(Screen(500, 250), 0xFFFFFFu);
    RunWipe();
    app.H().PumpUntilIdle();
    EXPECT_EQ(Screen(500, 250), Board(500, 250));
}

TEST_F(MainMapViewTest, ARightClickInLineScaleGoesBackToTheStartAndASecondLeavesTheMode) {
    CBase* start = doc->m_BaseArray.GetAtOrNull(0);
    view->ToggleLineScale();
    ASSERT_TRUE(view->IsLineScale());
    EXPECT_EQ(frame->m_bScaleMode, 1);
    EXPECT_EQ(view->GetStatusText(),
              CString("始点を選択してください／右クリックで線スケールモード中止／メニューからでも可"));
    view->SetScaleStart(start);
    EXPECT_EQ(view->GetSecondMark(), start);
    EXPECT_EQ(view->GetStatusText(), CString("終点を選択してください／右クリックで始点選択へ"));
    app.H().RightClick(view, CPoint(300, 300));
    app.H().PumpUntilIdle();
    EXPECT_TRUE(view->IsLineScale());
    EXPECT_EQ(view->GetScaleStart(), nullptr);
    EXPECT_EQ(view->GetSecondMark(), nullptr);
    EXPECT_EQ(view->GetStatusText(),
              CString("始点を選択してください／右クリックで線スケールモード中止／メニューからでも可"));
    app.H().RightClick(view, CPoint(300, 300));
    app.H().PumpUntilIdle();
    EXPECT_FALSE(view->IsLineScale());
    EXPECT_EQ(frame->m_bScaleMode, 0);
    EXPECT_TRUE(view->GetStatusText().IsEmpty());
}

TEST_F(MainMapViewTest, TheLineScaleMeasuresEachEndFromTheStart) {
    CBase* start = doc->m_BaseArray.GetAtOrNull(0);
    CBase* end = doc->m_BaseArray.GetAtOrNull(1);
    start->SetPosition(CPoint(100, 100));
    end->SetPosition(CPoint(103, 104)); // 5 cells
    view->ToggleLineScale();
    view->SetScaleStart(start);
    view->ShowScaleDistance(end);
    ASSERT_EQ(notices->Count(), 1u);
    CString expected;
    expected.Format("%s → %s 間の距離は80km", start->GetDisplayName().GetString(), end->GetDisplayName().GetString());
    EXPECT_EQ(notices->Notices()[0].text, expected);
    EXPECT_EQ(view->GetFirstMark(), nullptr);
    EXPECT_EQ(view->GetScaleStart(), start);
}

TEST_F(MainMapViewTest, ABlinkAtTheLeftEdgeIsTrimmedAndGivesTheBoardBackWhenItStops) {
    CBase* base = doc->m_BaseArray.GetAtOrNull(0);
    base->SetPosition(CPoint(3, 200));
    view->RefreshBoard();
    std::vector<std::uint32_t> before;
    for (int y = 190; y < 212; ++y)
        for (int x = 0; x < 16; ++x)
            before.push_back(Board(x, y));
    view->BlinkMarker(base);
    ASSERT_NE(view->GetAnimationTimer(), nullptr);
    EXPECT_EQ(view->GetAnimationTimer()->GetTag(), CMainMapView::kTagBlink);
    EXPECT_EQ(view->GetBlinkRect(), CRect(0, 193, 12, 209));
    EXPECT_EQ(view->GetBlinkSource(), CRect(4, 0, 16, 16));
    view->TickAnimation();
    app.H().PumpUntilIdle();
    // The first frame's ring shows on the board, then a new blink elsewhere puts the pixels back.
    bool changed = false;
    size_t k = 0;
    for (int y = 190; y < 212; ++y)
        for (int x = 0; x < 16; ++x)
            changed |= Board(x, y) != before[k++];
    EXPECT_TRUE(changed);
    view->BlinkMarker(doc->m_BaseArray.GetAtOrNull(1));
    k = 0;
    for (int y = 190; y < 212; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(Board(x, y), before[k++]) << x << "," << y;
    EXPECT_EQ(view->GetBlinkedObject(), doc->m_BaseArray.GetAtOrNull(1));
    view->BlinkMarker(nullptr);
    EXPECT_EQ(view->GetBlinkedObject(), nullptr);
    EXPECT_EQ(view->GetAnimationTimer(), nullptr);
}

// A build on the ground of the last one puts back only what that build drew; after every kind of
// change it must leave the board and the screen just as a build on a ground laid anew does.
TEST_F(MainMapViewTest, ABoardBuiltAgainOnItsGroundIsTheBoardBuiltWhole) {
    auto boardBytes = [&] {
        const BYTE* bits = view->GetBoardBits();
        return std::vector<BYTE>(bits, bits + GetDibStride(view->GetBoardHeader()) * kClientHeight);
    };
    CBase* first = doc->m_BaseArray.GetAtOrNull(0);
    CBase* second = doc->m_BaseArray.GetAtOrNull(5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->m_nPatrolRadius = 100;
    // Each change in turn, the board built again on the same ground after it.
    const std::vector<std::function<void()>> changes = {
        [&] { view->SetPatrolOverlay(1); },
        [&] { view->SetSpecialAreas(1); },
        [&] { first->SetPosition(CPoint(first->GetPosition().x + 30, first->GetPosition().y + 12)); },
        [&] { second->SetOwner(second->GetSide() == kSideJapan ? kSideAllied : kSideJapan); },
        // A drawing changed in its place in the list: a circle of another size, a month later.
        [&] { first->m_nPatrolRadius = 60; },
        [&] { doc->m_SinarioHeader.m_nTurn += 1; },
        [&] { view->SetNavigationFlag(1); },
        [&] { doc->m_SinarioHeader.m_nPhase = TurnPhase::RouteNavigation; },
        [&] {
            view->BlinkMarker(second);
            view->TickAnimation();
        },
        [&] { view->SetPatrolOverlay(0); },
        [&] { view->SetSpecialAreas(0); },
        [&] { view->SetNavigationFlag(0); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "change " << i);
        changes[i]();
        view->RefreshBoard();
        Repaint();
        const std::vector<BYTE> again = boardBytes();
        const std::vector<std::uint32_t> againOnScreen = WholeScreen();
        // Handing the ground out for writing makes the next build lay all of it.
        (void)doc->m_MapPicture.Bits();
        view->RefreshBoard();
        Repaint();
        ASSERT_EQ(boardBytes(), again);
        ASSERT_EQ(WholeScreen(), againOnScreen);
    }
    view->BlinkMarker(nullptr);
}

// A force's step repaints only the markers that changed; after every step, and after a change of
// another fleet between steps, the window must show what a whole repaint shows.
TEST_F(MainMapViewTest, AForceStepShowsWhatAWholeRepaintShows) {
    // Every force in sight, whatever the sightings after each step find.
    ScopedCheckFlag dataFree(CFDATAFREE);
    // Two Allied fleets at sea in open water east of Japan; the first sails east.
    std::vector<CTF*> fleets;
    for (int i = 0; i < doc->m_TFArray.GetSize() && fleets.size() < 2; ++i) {
        CTF* fleet = doc->m_TFArray.GetAtOrNull(i);
        if (!fleet || !fleet->IsAllied()) continue;
        fleet->m_pPortBase = nullptr;
        fleets.push_back(fleet);
    }
    ASSERT_EQ(fleets.size(), 2u);
    CTF& mover = *fleets[0];
    CTF& other = *fleets[1];
    const CPoint start(560, 180);
    mover.SetPosition(start);
    mover.m_Move.Clear();
    mover.m_nMoveMode = kMoveModeRoute;
    mover.m_Move.AddPoint(start);
    mover.m_Move.AddPoint(CPoint(start.x + 12, start.y));
    other.SetPosition(CPoint(600, 240));
    mover.BeginMove();
    Repaint();
    view->AnimateForceMove(&mover);
    app.H().PumpUntilIdle();

    // A pixel drawn on the window far from both fleets: a step that painted all of the window would
    // paint it over.
    const CPoint stray(100, 400);
    {
        CClientDC dc(view);
        dc.SetPixel(stray, RGB(255, 0, 0));
    }
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        if (step == 3) other.SetPosition(CPoint(604, 244));           // moved by something else between steps
        if (step == 4) doc->m_UserFlag.SetPosition(CPoint(520, 200)); // the map pin put down
        ASSERT_NE(view->GetAnimationTimer(), nullptr);
        view->TickAnimation();
        app.H().PumpUntilIdle();
        EXPECT_EQ(Screen(stray.x, stray.y), kRed) << "only what changed is painted";
        std::vector<std::uint32_t> stepped = WholeScreen();
        Repaint();
        const std::vector<std::uint32_t> whole = WholeScreen();
        const size_t strayAt = static_cast<size_t>(stray.y) * kMapWidth + stray.x;
        stepped[strayAt] = whole[strayAt];
        EXPECT_TRUE(stepped == whole) << "the window after the step differs from a whole repaint";
        {
            CClientDC dc(view);
            dc.SetPixel(stray, RGB(255, 0, 0));
        }
    }
    EXPECT_EQ(mover.GetPosition(), CPoint(start.x + 6, start.y));
    SaveOnFailure("AForceStepShowsWhatAWholeRepaintShows");
}

// A board built again repaints only the parts of the board whose pixels changed; after every build
// the window must show what a whole repaint shows.
TEST_F(MainMapViewTest, ABoardBuiltAgainShowsWhatAWholeRepaintShows) {
    CBase* base = doc->m_BaseArray.GetAtOrNull(5);
    ASSERT_NE(base, nullptr);
    // A pixel drawn on the window away from every change but the overlay's: a build that painted
    // all of the window would paint it over.
    const CPoint stray(base->GetPosition().x < kMapWidth / 2 ? 700 : 100, 400);
    struct Change {
        const char* what;
        std::function<void()> make;
        bool strayStays;
    };
    const Change changes[] = {
        {"nothing", [] {}, true},
        {"a command used", [&] { --doc->m_SinarioHeader.m_nCommandsLeft; }, true},
        {"a base changes sides", [&] { base->SetOwner(base->GetSide() == kSideJapan ? kSideAllied : kSideJapan); },
         true},
        {"the patrol circles shown", [&] { view->SetPatrolOverlay(1); }, false},
        {"the patrol circles gone", [&] { view->SetPatrolOverlay(0); }, false},
        {"the navigation board", [&] { view->SetNavigationFlag(1); }, false},
    };
    Repaint();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        {
            CClientDC dc(view);
            dc.SetPixel(stray, RGB(255, 0, 0));
        }
        change.make();
        view->RefreshBoard();
        app.H().PumpUntilIdle();
        if (change.strayStays) {
            EXPECT_EQ(Screen(stray.x, stray.y), kRed) << "only what changed is painted";
        }
        std::vector<std::uint32_t> built = WholeScreen();
        Repaint();
        const std::vector<std::uint32_t> whole = WholeScreen();
        const size_t strayAt = static_cast<size_t>(stray.y) * kMapWidth + stray.x;
        built[strayAt] = whole[strayAt];
        EXPECT_TRUE(built == whole) << "the window after the build differs from a whole repaint";
    }
    SaveOnFailure("ABoardBuiltAgainShowsWhatAWholeRepaintShows");
}

// Every phase step chooses its ground again: the same ground keeps the board and redraws only what
// changed on it, another ground lays the whole board. Either way the board is the one a whole
// build gives.
TEST_F(MainMapViewTest, ChoosingTheShownGroundAgainRedrawsOnlyWhatChangedOnTheBoard) {
    CBase* base = doc->m_BaseArray.GetAtOrNull(5);
    ASSERT_NE(base, nullptr);
    auto boardBytes = [&] {
        const BYTE* bits = view->GetBoardBits();
        return std::vector<BYTE>(bits, bits + GetDibStride(view->GetBoardHeader()) * kClientHeight);
    };
    // A pixel put on the board away from every change: a build that laid the whole board would
    // cover it with the ground.
    const CPoint stray(base->GetPosition().x < kMapWidth / 2 ? 700 : 100, 400);
    const size_t strayAt = GetDibPixelOffset(view->GetBoardHeader(), stray);
    constexpr BYTE kStrayBytes[] = {0x01, 0x02, 0xFE};
    struct Choice {
        const char* what;
        std::function<void()> change;
        int mode; // normal or railway
        bool boardKept;
    };
    auto choose = [&](int mode) {
        if (mode == kMapModeRailway)
            view->SelectRailwayMapQuiet();
        else
            view->SelectNormalMapQuiet();
    };
    const Choice choices[] = {
        {"the same ground, nothing changed", [] {}, kMapModeNormal, true},
        {"the same ground, a command used", [&] { --doc->m_SinarioHeader.m_nCommandsLeft; }, kMapModeNormal, true},
        {"the same ground, a base changes sides",
         [&] { base->SetOwner(base->GetSide() == kSideJapan ? kSideAllied : kSideJapan); }, kMapModeNormal, true},
        {"the railway ground", [] {}, kMapModeRailway, false},
        {"the railway ground again, the phase moved on", [&] { doc->m_SinarioHeader.m_nPhase = TurnPhase::Materials; },
         kMapModeRailway, true},
        {"the normal ground", [] {}, kMapModeNormal, false},
    };
    choose(kMapModeNormal);
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.what);
        std::copy(std::begin(kStrayBytes), std::end(kStrayBytes), const_cast<BYTE*>(view->GetBoardBits()) + strayAt);
        choice.change();
        choose(choice.mode);
        ASSERT_EQ(doc->m_nMapMode, choice.mode);
        std::vector<BYTE> built = boardBytes();
        const bool strayKept = std::equal(std::begin(kStrayBytes), std::end(kStrayBytes), built.begin() + strayAt);
        EXPECT_EQ(strayKept, choice.boardKept);
        // Handing the ground out for writing makes the next build lay all of it.
        (void)doc->m_MapPicture.Bits();
        view->RefreshBoard();
        const std::vector<BYTE> whole = boardBytes();
        if (strayKept) std::copy_n(whole.begin() + strayAt, 3, built.begin() + strayAt);
        EXPECT_TRUE(built == whole) << "the board differs from a whole build";
    }
}

TEST_F(MainMapViewTest, TheMouseMovesThePlottedLegsCursorOnlyWhenItChanges) {
    CBase* base = nullptr;
    for (int i = 0; i < doc->m_BaseArray.GetSize() && !base; ++i)
        if (doc->m_BaseArray.GetAtOrNull(i)->IsJapanese()) base = doc->m_BaseArray.GetAtOrNull(i);
    ASSERT_NE(base, nullptr);
    CForceOrganize organiser;
    organiser.m_pOrigin = base;
    organiser.m_nMoveMode = kMoveModeRoute; // no range ring, so only the leg is drawn
    organiser.BeginPlot();
    view->SetPlottingForce(&organiser);
    const CPoint target(base->GetOffshorePoint().x + 30, base->GetOffshorePoint().y);
    EXPECT_TRUE(organiser.SetCursorPoint(target));
    EXPECT_FALSE(organiser.SetCursorPoint(target));
    app.H().MoveMouse(view, CPoint(target.x, target.y + 5));
    app.H().PumpUntilIdle();
    EXPECT_EQ(organiser.GetCursorPoint(), CPoint(target.x, target.y + 5));
    // The leg to the cursor is drawn in white, ending on the cursor.
    EXPECT_EQ(Screen(target.x, target.y + 5), 0xFFFFFFu);
    view->SetPlottingForce(nullptr);
}

// While a route is plotted the status line asks for the destination and names the menu, in yellow
// and whole; a scale's own line takes its place while the scale runs and gives it back after.
TEST_F(MainMapViewTest, APlottedRouteAsksForItsDestinationOnTheStatusLine) {
    CBase* base = doc->m_BaseArray.GetAtOrNull(0);
    ASSERT_NE(base, nullptr);
    CForceOrganize organiser;
    organiser.m_pOrigin = base;
    organiser.BeginPlot();
    const CString prompt("移動先をクリックしてください／右クリックでメニュー（１つ前に戻る・ﾌﾟﾛｯﾄ中止・マップ拡大）");
    EXPECT_TRUE(view->GetStatusText().IsEmpty());
    view->SetPlottingForce(&organiser);
    EXPECT_EQ(view->GetStatusText(), prompt);
    app.H().PumpUntilIdle();
    int yellow = 0;
    for (int x = kStatusText.left; x < kStatusText.right; ++x)
        for (int y = kStatusText.top; y < kStatusText.bottom; ++y)
            yellow += Screen(x, y) == 0xFFFF00u;
    EXPECT_GT(yellow, 100) << "the prompt is drawn";
    {
        CClientDC dc(view);
        CFont* old = dc.SelectObject(&FontGothic14);
        EXPECT_TRUE(TextFitsBox(dc, prompt, kStatusText));
        dc.SelectObject(old);
    }
    view->ToggleCircleScale();
    EXPECT_EQ(view->GetStatusText(), CString("右クリックで円スケールモード中止／メニューからでも可"));
    view->ToggleCircleScale();
    EXPECT_EQ(view->GetStatusText(), prompt) << "back when the scale ends";
    view->SetPlottingForce(nullptr);
    EXPECT_TRUE(view->GetStatusText().IsEmpty());
    // Without a plot, a scale's line stays its own.
    view->ToggleLineScale();
    view->SetPlottingForce(nullptr);
    EXPECT_EQ(view->GetStatusText(),
              CString("始点を選択してください／右クリックで線スケールモード中止／メニューからでも可"));
    view->ToggleLineScale();
    EXPECT_TRUE(view->GetStatusText().IsEmpty());
}

TEST_F(MainMapViewTest, ScreenshotShowsEveryLayerOfTheBoard) {
    const Sheet ground("GndMap1.bmp");
    const Sheet panel(kBoardNormal);
    const Sheet marks(kBaseMarks);
    const Sheet markers(kFleetMarkers);
    ASSERT_NE(ground.header, nullptr);
    // A Japanese fleet at sea, a known spot of open ground, and a mark on a base.
    CTF* japanese = nullptr;
    for (int i = 0; i < doc->m_TFArray.GetSize() && !japanese; ++i)
        if (doc->m_TFArray.GetAtOrNull(i)->IsJapanese()) japanese = doc->m_TFArray.GetAtOrNull(i);
    ASSERT_NE(japanese, nullptr);
    japanese->m_pPortBase = nullptr;
    japanese->SetPosition(CPoint(650, 300));
    // A Japanese base on the left half with no other base within the pointer's reach.
    auto alone = [&](const CBase* b) {
        for (int j = 0; j < doc->m_BaseArray.GetSize(); ++j) {
            const CBase* other = doc->m_BaseArray.GetAtOrNull(j);
            if (other == b) continue;
            const int dx = other->GetPosition().x - b->GetPosition().x;
            const int dy = other->GetPosition().y - b->GetPosition().y;
            if (std::abs(dx) < 26 && std::abs(dy) < 26) return false;
        }
        return true;
    };
    CBase* base = nullptr;
    for (int i = 0; i < doc->m_BaseArray.GetSize() && !base; ++i) {
        CBase* b = doc->m_BaseArray.GetAtOrNull(i);
        if (b->IsJapanese() && b->GetPosition().x > 60 && b->GetPosition().x < 380 && alone(b)) base = b;
    }
    ASSERT_NE(base, nullptr);
    view->MarkSelected(base);
    Repaint();
    // The ground, where nothing covers it.
    EXPECT_EQ(Screen(780, 480), ground.Pixel(780, 480));
    // The panel at its corner.
    EXPECT_EQ(Screen(kBoardCorner.x + 20, kBoardCorner.y + 10), panel.Pixel(20, 10));
    // A Japanese base symbol: the middle of its 6 x 6 mark, whose corner is one cell up and left.
    const CPoint b = base->GetPosition();
    EXPECT_EQ(Board(b.x + 1, b.y + 1), marks.Pixel(2, 2));
    // The pointer: the first mark's yellow along its shaft.
    bool pointer = false;
    for (int d = 4; d < 18; ++d)
        pointer |= Screen(b.x + d, b.y + d) == 0xFFFF00u;
    EXPECT_TRUE(pointer);
    // The Japanese fleet's dot.
    EXPECT_EQ(Screen(650, 300), markers.Pixel(0, kDotRow));
    EXPECT_EQ(Screen(651, 301), markers.Pixel(1, kDotRow + 1));
    // The status strip is black until there is something to say, then yellow text.
    for (int x = 0; x < 800; x += 7)
        ASSERT_EQ(Screen(x, 510), 0u) << x;
    view->ToggleCircleScale();
    Repaint();
    int yellow = 0;
    for (int y = kStatusText.top; y < kStatusText.bottom; ++y)
        for (int x = kStatusText.left; x < 300; ++x)
            yellow += Screen(x, y) == 0xFFFF00u;
    EXPECT_GT(yellow, 50);
    // The circle scale's rings around the mark, 25 pixels apart.
    EXPECT_EQ(Screen(b.x + 25, b.y), kRed);
    EXPECT_EQ(Screen(b.x + 50, b.y), kRed);
    // Large markers: the fleet's triangle instead of its dot.
    const Sheet large(kLargeFleetMarkers);
    OptionLargeMarker = 1;
    Repaint();
    EXPECT_EQ(Screen(650, 302), large.Pixel(3, kLargeFleet + 5));
    OptionLargeMarker = 0;
    // The circle-scale panel replaced the normal one.
    const Sheet circlePanel(kBoardCircleScale);
    EXPECT_EQ(Screen(kBoardCorner.x + 20, kBoardCorner.y + 10), circlePanel.Pixel(20, 10));
    app.H().SaveCanvasPng("main-map-layers.png");
    SaveOnFailure("main-map-layers-failed.png");
}

// While a route dialog edits, clicks go to it; while a wipe runs, no click counts.
TEST_F(MainMapViewTest, ClicksGoToTheRouteDialogButNotWhileTheMapWipes) {
    CRouteClickWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    SendStep(*frame, TurnStep::ClickForwarding, reinterpret_cast<LPARAM>(&dialog));
    view->StartScreenTransition(2);
    app.H().Click(view, CPoint(300, 200));
    app.H().PumpUntilIdle();
    EXPECT_TRUE(dialog.m_clicks.empty());
    RunWipe();
    // Far enough apart in time not to make a double click.
    app.H().AdvanceTime(1000);
    app.H().Click(view, CPoint(300, 200));
    app.H().PumpUntilIdle();
    EXPECT_EQ(dialog.m_clicks, std::vector<CPoint>{CPoint(300, 200)});
    SendStep(*frame, TurnStep::ClickForwarding);
    app.H().AdvanceTime(1000);
    app.H().Click(view, CPoint(310, 210));
    app.H().PumpUntilIdle();
    EXPECT_EQ(dialog.m_clicks.size(), 1u);
    dialog.DestroyWindow();
}

// The right click's menu: the map's own with no order under way (its circle scale chosen here),
// the plotting menu while a force's route is plotted.
TEST_F(MainMapViewTest, TheContextMenuFollowsTheOperationUnderWay) {
    std::vector<UINT> firstItems;
    auto chooseItem = [&](int index) {
        app.H().AddStep([&, index] {
            const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
            ASSERT_EQ(popups.size(), 1u);
            firstItems.push_back(CMenu::FromHandle(popups[0]->Menu())->GetMenuItemID(0));
            menutest::QueueClick(app.H().Backend(), menutest::Centre(popups[0]->ItemRectScreen(index)));
        });
    };
    OperationStateOf(*frame).ClearPendingOrder();
    chooseItem(8); // 円スケール
    app.H().RightClick(view, CPoint(300, 300));
    app.H().PumpUntilIdle();
    EXPECT_TRUE(view->IsCircleScale());
    view->ToggleCircleScale();
    OperationStateOf(*frame).SetPendingOrder(9);
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        firstItems.push_back(CMenu::FromHandle(popups[0]->Menu())->GetMenuItemID(0));
        menutest::QueueKeys(app.H().Backend(), {VK_ESCAPE});
    });
    app.H().AdvanceTime(1000);
    app.H().RightClick(view, CPoint(300, 300));
    app.H().PumpUntilIdle();
    EXPECT_EQ(firstItems, (std::vector<UINT>{ID_SPECIAL_MISSION_SEAS, ID_UNDO_LEG}));
    OperationStateOf(*frame).ClearPendingOrder();
}

// A fleet marked on the map and then lost (sunk, out of fuel) is no longer pointed at; nothing of it
// is read again.
TEST_F(MainMapViewTest, AMarkedForceThatIsRemovedIsNoLongerDrawn) {
    CTF* fleet = nullptr;
    for (int i = 0; i < doc->m_TFArray.GetSize() && !fleet; ++i)
        if (doc->m_TFArray.GetAtOrNull(i)->IsJapanese()) fleet = doc->m_TFArray.GetAtOrNull(i);
    ASSERT_NE(fleet, nullptr);
    fleet->m_pPortBase = nullptr;
    fleet->SetPosition(CPoint(200, 300));
    view->MarkSelected(fleet);
    view->MarkTarget(fleet);
    Repaint();
    // The target's cyan pointer lies over the selection's yellow one.
    bool pointed = false;
    for (int d = 4; d < 18; ++d)
        pointed |= Screen(200 + d, 300 + d) == 0x00FFFFu;
    ASSERT_TRUE(pointed);
    doc->RemoveForce(fleet);
    Repaint();
    for (int d = 4; d < 18; ++d) {
        EXPECT_NE(Screen(200 + d, 300 + d), 0x00FFFFu) << d;
        EXPECT_NE(Screen(200 + d, 300 + d), 0xFFFF00u) << d;
    }
}

// A notice about a base, told while the main map is in front and still: the base's marker blinks
// while the notice is open and stops when it is answered.
TEST_F(MainMapViewTest, ANoticeAboutABaseBlinksItsMarkerWhileItIsOpen) {
    CBase* kure = doc->FindBaseByName("呉");
    ASSERT_NE(kure, nullptr);
    ASSERT_TRUE(view->IsIdle());
    struct Watch : INoticeReceiver {
        CMainMapView* view = nullptr;
        CBasePoint* blinking = nullptr;
        int ShowNotice(const Notice&) override {
            blinking = view->GetBlinkedObject();
            return kNoticeOk;
        }
    } watch;
    watch.view = view;
    INoticeReceiver* before = SetNoticeReceiver(&watch);
    ShowNoticeAbout(kure, "蜂起", "呉で蜂起発生！");
    SetNoticeReceiver(before);
    EXPECT_EQ(watch.blinking, kure);
    EXPECT_EQ(view->GetBlinkedObject(), nullptr);
    EXPECT_EQ(view->GetAnimationTimer(), nullptr) << "the blink's timer is gone";
}

// The pointer stops short of what it marks: the object, its anchorage and the cells around them
// (two cells every way) show what they showed unmarked, on either half of the map, while the
// arrow's yellow lies a few cells off along its diagonal.
TEST_F(MainMapViewTest, ThePointerLeavesTheMarkedObjectAndItsSurroundingsInSight) {
    CBase* kure = doc->FindBaseByName("呉");
    CBase* truk = doc->FindBaseByName("ﾄﾗｯｸ");
    ASSERT_NE(kure, nullptr);
    ASSERT_NE(truk, nullptr);
    ASSERT_LE(kure->GetPosition().x, 400);
    ASSERT_GT(truk->GetPosition().x, 400);
    for (CBase* base : {kure, truk}) {
        const CPoint b = base->GetPosition();
        view->MarkSelected(nullptr);
        Repaint();
        std::vector<std::uint32_t> unmarked;
        for (int y = b.y - 2; y <= b.y + 2; ++y)
            for (int x = b.x - 2; x <= b.x + 2; ++x)
                unmarked.push_back(Screen(x, y));
        view->MarkSelected(base);
        Repaint();
        size_t i = 0;
        for (int y = b.y - 2; y <= b.y + 2; ++y)
            for (int x = b.x - 2; x <= b.x + 2; ++x)
                EXPECT_EQ(Screen(x, y), unmarked[i++]) << base->GetName().GetString() << " " << x << "," << y;
        // Down and right of the object on the left half, up and right on the right half.
        const int dy = b.x > 400 ? -1 : 1;
        bool yellow = false;
        for (int d = 5; d < 18; ++d)
            yellow |= Screen(b.x + d, b.y + dy * d) == 0xFFFF00u;
        EXPECT_TRUE(yellow) << base->GetName().GetString();
    }
    view->MarkSelected(nullptr);
}

// A lost aircraft plant: the map of phase 205 wipes open, marks the plant and tells the player, then
// hands on with TurnStep::ArmyAirProduction; with NOEFFECT the notice comes at once.
TEST_F(MainMapViewTest, ALostPlantsPhaseOpensWithItsNotice) {
    for (const bool noEffect : {true, false}) {
        ScopedCheckFlag flag(NOEFFECT, noEffect ? 1 : 0);
        notices->Clear();
        doc->m_SinarioHeader.m_nPhase = TurnPhase::NavyAircraft;
        ASSERT_TRUE(frame->SwitchToMainMap());
        auto* map = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
        ASSERT_NE(map, nullptr);
        if (noEffect) {
            EXPECT_EQ(map->GetAnimationTimer(), nullptr);
            map->SendMessage(GetTriggerMessage(), kTriggerAircraftPlantLost, 0);
        } else {
            ASSERT_NE(map->GetAnimationTimer(), nullptr);
            EXPECT_EQ(notices->Count(), 0u) << "not before the wipe is over";
            int ticks = 0;
            while (map->GetAnimationTimer() && ticks < 200) {
                map->TickAnimation();
                ++ticks;
            }
            EXPECT_EQ(ticks, 52);
        }
        ASSERT_EQ(notices->Count(), 1u) << noEffect;
        EXPECT_EQ(notices->Notices()[0].caption, CString("海軍航空機生産フェイズ"));
        EXPECT_EQ(notices->Notices()[0].text,
                  CString("海軍航空機工場所在地の名古屋は\n連合軍領のため航空機生産はできません"));
        EXPECT_EQ(map->GetFirstMark(), doc->FindAircraftPlantBase(0));
        EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::ArmyAirProduction});
    }
}

// The turn's steps reach the map: the patrol phase (24) opens it on the normal ground, and a loaded
// game (97) makes it the only screen again.
TEST_F(MainMapViewTest, ThePatrolPhaseAndALoadedGameBringUpTheBoard) {
    // The railway ground of the phase before, as the last turn left it.
    view->ShowRailwayMap();
    ASSERT_EQ(doc->m_nMapMode, kMapModeRailway);
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Statistics;
    ScopedCheckFlag patrolSkip(CFPATROLSKIP, 0);
    SendStep(*frame, TurnStep::PatrolPhase);
    app.H().PumpUntilIdle();
    auto* map = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(frame->GetActiveView(), map);
    EXPECT_EQ(doc->m_SinarioHeader.m_nPhase, TurnPhase::Patrol);
    EXPECT_EQ(doc->m_nMapMode, kMapModeNormal);
    const Sheet ground("GndMap1.bmp");
    const Sheet panel(kBoardNormal);
    map->Invalidate(FALSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().ClientPixel(map, CPoint(780, 480)), ground.Pixel(780, 480));
    EXPECT_EQ(app.H().ClientPixel(map, CPoint(kBoardCorner.x + 20, kBoardCorner.y + 10)), panel.Pixel(20, 10));
    SendStep(*frame, TurnStep::GameLoaded);
    app.H().PumpUntilIdle();
    auto* loaded = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(frame->GetActiveView(), loaded);
    EXPECT_EQ(frame->m_pTitleView, nullptr) << "a loaded game leaves no other screen";
    SaveOnFailure("map-steps.png");
}

} // namespace
