// The strike group's flight over the main map in the headless program with the opening scenario:
// who sees an Allied group in which weather, the flight ticked on the virtual clock until the map
// posts the arrival, the marker's frame and picture, stale ticks, and input while it flies.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirForce.h"
#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapView.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/DibOps.h"
#include "model/Pixel24.h"
#include "model/SF.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "model/Weather.h"
#include "shell/AnimationTimer.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/RouteClickWnd.h"
#include "tests/support/ScopedCheckFlag.h"

using namespace MainMapLayout;

namespace {

// flightmarker.bmp as the program folder holds it.
struct FlightSheetPixels {
    FlightSheetPixels() { LoadBitmapFile(&header, &bits, MakeAppPath(kFlightMarkers)); }
    ~FlightSheetPixels() {
        FreeAndNull(&header);
        FreeAndNull(&bits);
    }
    std::uint32_t Pixel(int x, int y) const { return pixel24::Read(bits + GetDibPixelOffset(header, CPoint(x, y))); }
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
};

// Every zone of the map under one weather code.
void SetWeatherEverywhere(CWeather& weather, int code) {
    unsigned char bytes[kWeatherZoneCount];
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(code);
    weather.SetFromBytes(bytes);
}

class MainMapFlightTest : public ::testing::Test {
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
        TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true);
        SetWeatherEverywhere(doc->m_Weather, kWeatherFine);
    }
    void TearDown() override {
        RegisterScreenView(ScreenKind::MainMap, previous);
        notices.reset();
    }

    // Nothing of Japan's is left to see a group: every base and force is Allied, no patrols.
    void LeaveNoJapaneseSpotter() {
        for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i)
            if (CBase* base = doc->m_BaseArray.GetAtOrNull(i)) {
                base->SetOwner(kSideAllied);
                base->m_nPatrolRadius = 0;
            }
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i)
            if (CTF* tf = doc->m_TFArray.GetAtOrNull(i)) tf->SetOwner(kSideAllied);
        for (int i = 0; i < doc->m_SFArray.GetSize(); ++i)
            if (CSF* sf = doc->m_SFArray.GetAtOrNull(i)) sf->SetOwner(kSideAllied);
    }
    CBase* BaseAt(int index, CPoint cell, int side) {
        CBase* base = doc->m_BaseArray.GetAtOrNull(index);
        if (!base) return nullptr;
        base->SetPosition(cell);
        base->SetOwner(side);
        return base;
    }
    // A group of the side flying from one cell to another, its ends two of the scenario's bases.
    std::unique_ptr<CAirForce> GroupFlying(int side, CPoint from, CPoint to) {
        auto group = std::make_unique<CAirForce>();
        group->m_nSide = side;
        group->m_pSource = BaseAt(0, from, side);
        group->m_pTarget = BaseAt(1, to, side);
        group->m_nMission = kAirMissionDayBombing;
        group->m_ptTarget = to;
        return group;
    }
    // One period of the flight's timer on the virtual clock: the due ticks reach the view through
    // its message handler; the steps posted to the frame are taken off the queue and returned.
    std::vector<TurnStep> TickClockOnce() {
        app.H().Backend().VirtualClock().Advance(CMainMapView::kFlightPeriodMs);
        app.H().Wm().FireDueTimers();
        CMessageQueue& queue = app.H().Wm().Queue();
        std::vector<MSG> ticks;
        std::vector<MSG> others;
        MSG msg;
        while (queue.Peek(msg, true)) {
            const bool tick = msg.message == GetTriggerMessage() && msg.wParam == kTriggerAnimationTick;
            (tick && msg.hwnd == view->m_hWnd ? ticks : others).push_back(msg);
        }
        for (const MSG& other : others)
            queue.Post(other);
        for (const MSG& tick : ticks)
            view->SendMessage(tick.message, tick.wParam, tick.lParam);
        return TakeFrameSteps(queue, frame->m_hWnd);
    }
    // Ticks until the map posts a step to the frame; the steps and the ticks it took.
    std::vector<TurnStep> FlyToArrival(int& ticks) {
        ticks = 0;
        while (ticks < 2000) {
            ++ticks;
            std::vector<TurnStep> steps = TickClockOnce();
            if (!steps.empty()) return steps;
        }
        return {};
    }
    std::uint32_t Screen(int x, int y) { return app.H().ClientPixel(view, CPoint(x, y)); }
    std::uint32_t Board(int x, int y) const {
        return pixel24::Read(view->GetBoardBits() + GetDibPixelOffset(view->GetBoardHeader(), CPoint(x, y)));
    }
    void Repaint() {
        view->Invalidate(FALSE);
        view->UpdateWindow();
        app.H().PumpUntilIdle();
    }

    AppStart app;
    std::unique_ptr<NoticeRecorder> notices;
    const CRuntimeClass* previous = nullptr;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CMainMapView* view = nullptr;
};

// One Japanese base and an Allied group some cells east of it: clear weather (晴 曇 時化) lets the
// base's patrol see as far as its radius, poor weather (雨 雪) only what lies within 6 cells, and
// heavier weather hides the group from everyone.
TEST_F(MainMapFlightTest, AnAlliedGroupIsSeenByTheWeatherAtItsCell) {
    struct Case {
        int weather;
        int distance;
        int patrolRadius;
        bool seen;
    };
    const Case cases[] = {
        {kWeatherFine, 10, 18, true},       {kWeatherCloudy, 18, 18, true},   {kWeatherRoughSea, 10, 18, true},
        {kWeatherFine, 19, 18, false},      {kWeatherRain, 10, 18, false},    {kWeatherSnow, 10, 18, false},
        {kWeatherSnow, 4, 0, true},         {kWeatherRain, 6, 0, true},       {kWeatherFine, 7, 0, false},
        {kWeatherHeavyRain, 4, 18, false},  {kWeatherBlizzard, 1, 18, false}, {kWeatherFog, 0, 18, false},
        {kWeatherTyphoon, 2, 18, false},    {kWeatherFine, 0, 0, true},
    };
    LeaveNoJapaneseSpotter();
    const CPoint at(300, 200);
    CBase* base = BaseAt(5, at, kSideJapan);
    ASSERT_NE(base, nullptr);
    for (const Case& c : cases) {
        SetWeatherEverywhere(doc->m_Weather, c.weather);
        base->m_nPatrolRadius = c.patrolRadius;
        EXPECT_EQ(view->IsAirForceVisible(CPoint(at.x + c.distance, at.y)), c.seen)
            << "weather " << c.weather << ", " << c.distance << " cells, patrol " << c.patrolRadius;
    }
}

// Who may see: a friendly base, a Japanese fleet at sea, a Japanese submarine force; never an
// Allied base, never a fleet lying in port.
TEST_F(MainMapFlightTest, BasesFleetsAtSeaAndSubmarinesSeeTheGroup) {
    enum Spotter { JapaneseBase, AlliedBase, FleetAtSea, FleetInPort, Submarines };
    struct Case {
        Spotter spotter;
        int weather;
        int distance;
        int patrolRadius;
        bool seen;
    };
    const Case cases[] = {
        {JapaneseBase, kWeatherSnow, 5, 0, true},  {AlliedBase, kWeatherFine, 2, 18, false},
        {FleetAtSea, kWeatherRain, 5, 0, true},    {FleetAtSea, kWeatherFine, 12, 18, true},
        {FleetAtSea, kWeatherRain, 12, 18, false}, {FleetInPort, kWeatherFine, 2, 18, false},
        {Submarines, kWeatherSnow, 6, 0, true},    {Submarines, kWeatherFine, 12, 18, true},
        {Submarines, kWeatherSnow, 12, 18, false}, {Submarines, kWeatherHeavyRain, 1, 18, false},
    };
    CTF* fleet = doc->m_TFArray.GetAtOrNull(0);
    CSF* submarines = doc->m_SFArray.GetAtOrNull(0);
    ASSERT_NE(fleet, nullptr);
    ASSERT_NE(submarines, nullptr);
    const CPoint at(500, 150);
    for (const Case& c : cases) {
        LeaveNoJapaneseSpotter();
        SetWeatherEverywhere(doc->m_Weather, c.weather);
        const CPoint spotterCell(at.x - c.distance, at.y);
        switch (c.spotter) {
        case JapaneseBase:
        case AlliedBase:
            BaseAt(7, spotterCell, c.spotter == JapaneseBase ? kSideJapan : kSideAllied)->m_nPatrolRadius =
                c.patrolRadius;
            break;
        case FleetAtSea:
        case FleetInPort:
            fleet->SetOwner(kSideJapan);
            fleet->SetPosition(spotterCell);
            fleet->m_pPortBase = c.spotter == FleetInPort ? doc->m_BaseArray.GetAtOrNull(7) : nullptr;
            fleet->m_nPatrolRadius = c.patrolRadius;
            break;
        case Submarines:
            submarines->SetOwner(kSideJapan);
            submarines->SetPosition(spotterCell);
            submarines->m_nPatrolRadius = c.patrolRadius;
            break;
        }
        EXPECT_EQ(view->IsAirForceVisible(at), c.seen)
            << "spotter " << c.spotter << ", weather " << c.weather << ", " << c.distance << " cells";
    }
}

// Ten cells east: the marker faces east (frame 2), starts on the source, is one cell on at each
// 10 ms tick, and the eleventh tick, past the target, posts the arrival once, the timer gone.
TEST_F(MainMapFlightTest, TheFlightTicksAlongItsLegAndPostsTheArrivalAtItsEnd) {
    auto group = GroupFlying(kSideJapan, CPoint(200, 300), CPoint(210, 300));
    view->AnimateAirForce(group.get());
    EXPECT_EQ(view->GetAirForceFrame(), CLineStepper::East);
    EXPECT_EQ(view->GetAirForcePosition(), CPoint(200, 300));
    EXPECT_EQ(view->GetFlyingAirForce(), group.get());
    ASSERT_NE(view->GetAnimationTimer(), nullptr);
    EXPECT_EQ(view->GetAnimationTimer()->GetPeriod(), 10u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(TickClockOnce().empty());
    EXPECT_EQ(view->GetAirForcePosition(), CPoint(203, 300));
    int ticks = 0;
    const std::vector<TurnStep> steps = FlyToArrival(ticks);
    EXPECT_EQ(ticks + 3, 11);
    EXPECT_EQ(steps, std::vector<TurnStep>{TurnStep::StrikeArrival});
    EXPECT_EQ(view->GetAnimationTimer(), nullptr);
    EXPECT_EQ(view->GetFlyingAirForce(), nullptr);
    EXPECT_EQ(view->GetAirForcePosition().x, kNoPointCoord);
    EXPECT_TRUE(view->IsIdle());
    // Nothing more comes of the ended flight.
    EXPECT_TRUE(TickClockOnce().empty());
}

// The homebound leg after the arrival starts where the outbound one ended, the other way round.
TEST_F(MainMapFlightTest, TheHomeboundLegFliesBackToTheSource) {
    auto group = GroupFlying(kSideJapan, CPoint(200, 300), CPoint(200, 306));
    view->AnimateAirForce(group.get());
    EXPECT_EQ(view->GetAirForceFrame(), CLineStepper::South);
    int ticks = 0;
    EXPECT_EQ(FlyToArrival(ticks), std::vector<TurnStep>{TurnStep::StrikeArrival});
    EXPECT_EQ(ticks, 7);
    ASSERT_TRUE(group->TurnForHome());
    view->AnimateAirForce(group.get());
    EXPECT_EQ(view->GetAirForceFrame(), CLineStepper::North);
    EXPECT_EQ(view->GetAirForcePosition(), CPoint(200, 306));
    EXPECT_EQ(FlyToArrival(ticks), std::vector<TurnStep>{TurnStep::StrikeArrival});
    EXPECT_EQ(ticks, 7);
}

// Frames: a Japanese group's is its direction; an Allied group's the same direction 8 frames on.
// The picture drawn is that frame's row of the sheet: north-west is the last Allied row (15).
TEST_F(MainMapFlightTest, TheMarkerIsTheSheetRowOfTheGroupsFrame) {
    ScopedCheckFlag dataFree(CFDATAFREE);
    const FlightSheetPixels sheet;
    ASSERT_NE(sheet.header, nullptr);
    ASSERT_EQ(sheet.header->biWidth, 32);
    ASSERT_EQ(sheet.header->biHeight, 256);
    struct Case {
        int side;
        CPoint to;
        int frame;
    };
    const CPoint from(420, 260);
    const Case cases[] = {
        {kSideJapan, CPoint(430, 260), 2},
        {kSideAllied, CPoint(430, 260), 10},
        {kSideAllied, CPoint(410, 250), 15},
        {kSideJapan, CPoint(410, 250), 7},
    };
    for (const Case& c : cases) {
        auto group = GroupFlying(c.side, from, c.to);
        view->AnimateAirForce(group.get());
        EXPECT_EQ(view->GetAirForceFrame(), c.frame);
        Repaint();
        // Where the mask is black the sprite's own pixel shows; elsewhere the map.
        int spritePixels = 0;
        for (int y = 0; y < kFlightSprite; ++y)
            for (int x = 0; x < kFlightSprite; ++x) {
                const int row = kFlightSprite * c.frame + y;
                const CPoint screen(from.x - 8 + x, from.y - 8 + y);
                if (sheet.Pixel(kFlightSprite + x, row) == 0) {
                    ++spritePixels;
                    ASSERT_EQ(Screen(screen.x, screen.y), sheet.Pixel(x, row)) << "frame " << c.frame << " " << x
                                                                                 << "," << y;
                }
            }
        EXPECT_GT(spritePixels, 20) << "frame " << c.frame;
        int ticks = 0;
        EXPECT_EQ(FlyToArrival(ticks), std::vector<TurnStep>{TurnStep::StrikeArrival});
    }
    // An Allied frame is not the Japanese one in another place: the colours differ.
    EXPECT_NE(sheet.Pixel(7, 8 * kFlightSprite + 7), sheet.Pixel(7, 7));
}

// An Allied group that nobody sees flies all the same, but leaves the map as it was.
TEST_F(MainMapFlightTest, AnUnseenAlliedGroupFliesWithoutAMarker) {
    LeaveNoJapaneseSpotter();
    const CPoint from(640, 120);
    auto group = GroupFlying(kSideAllied, from, CPoint(650, 120));
    view->AnimateAirForce(group.get());
    CPoint cell;
    int frameIndex = 0;
    EXPECT_FALSE(view->GetShownFlightMarker(cell, frameIndex));
    Repaint();
    for (int y = -8; y < 8; ++y)
        for (int x = -8; x < 8; ++x)
            ASSERT_EQ(Screen(from.x + x, from.y + y), Board(from.x + x, from.y + y)) << x << "," << y;
    // A Japanese base comes within 6 cells of its way: from there on it shows.
    BaseAt(3, CPoint(648, 120), kSideJapan);
    int ticks = 0;
    TickClockOnce();
    EXPECT_FALSE(view->GetShownFlightMarker(cell, frameIndex)); // (641,120): 7 cells off
    TickClockOnce();
    EXPECT_TRUE(view->GetShownFlightMarker(cell, frameIndex)); // (642,120): 6 cells off
    EXPECT_EQ(cell, CPoint(642, 120));
    EXPECT_EQ(frameIndex, 10);
    EXPECT_EQ(FlyToArrival(ticks), std::vector<TurnStep>{TurnStep::StrikeArrival});
}

// Ticks that come faster than the map is painted only mark the marker's squares; the 16th tick
// since the last paint paints at once, so the group never stands still on the screen for longer.
TEST_F(MainMapFlightTest, EverySixteenthTickWithoutAPaintPaintsAtOnce) {
    const FlightSheetPixels sheet;
    ASSERT_NE(sheet.header, nullptr);
    auto group = GroupFlying(kSideJapan, CPoint(200, 300), CPoint(240, 300));
    view->AnimateAirForce(group.get());
    // The sprite pixels of the east frame (2) seen around a cell.
    auto spriteShownAt = [&](CPoint cell) {
        int shown = 0;
        int total = 0;
        for (int y = 0; y < kFlightSprite; ++y)
            for (int x = 0; x < kFlightSprite; ++x) {
                const int row = kFlightSprite * CLineStepper::East + y;
                if (sheet.Pixel(kFlightSprite + x, row) != 0) continue;
                ++total;
                if (Screen(cell.x - 8 + x, cell.y - 8 + y) == sheet.Pixel(x, row)) ++shown;
            }
        return total > 0 && shown == total;
    };
    EXPECT_TRUE(spriteShownAt(CPoint(200, 300)));
    for (int i = 0; i < 15; ++i)
        view->TickAnimation();
    EXPECT_EQ(view->GetAirForcePosition(), CPoint(215, 300));
    EXPECT_TRUE(spriteShownAt(CPoint(200, 300)));
    EXPECT_FALSE(spriteShownAt(CPoint(215, 300)));
    view->TickAnimation();
    EXPECT_TRUE(spriteShownAt(CPoint(216, 300)));
    EXPECT_FALSE(spriteShownAt(CPoint(200, 300)));
    TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true);
}

// The opening wipe of the aircraft production phase leaves its flag set; a flight later on the
// same map still gets its ticks, and the production notice is not shown a second time.
TEST_F(MainMapFlightTest, AFlightAfterThePhasesOpeningWipeFliesToItsEnd) {
    doc->m_SinarioHeader.m_nPhase = TurnPhase::NavyAircraft;
    ASSERT_TRUE(frame->SwitchToMainMap());
    view = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 200 && view->GetAnimationTimer(); ++i)
        view->TickAnimation();
    ASSERT_EQ(notices->Count(), 1u);
    TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true);
    auto group = GroupFlying(kSideJapan, CPoint(200, 300), CPoint(205, 300));
    view->AnimateAirForce(group.get());
    int ticks = 0;
    EXPECT_EQ(FlyToArrival(ticks), std::vector<TurnStep>{TurnStep::StrikeArrival});
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(notices->Count(), 1u);
}

// A tick queued for another timer, or for one replaced since, moves nothing.
TEST_F(MainMapFlightTest, AStaleTickIsIgnored) {
    auto group = GroupFlying(kSideJapan, CPoint(100, 100), CPoint(120, 100));
    view->AnimateAirForce(group.get());
    ASSERT_NE(view->GetAnimationTimer(), nullptr);
    const UINT id = view->GetAnimationTimer()->GetTimerId();
    view->SendMessage(GetTriggerMessage(), kTriggerAnimationTick, static_cast<LPARAM>(id + 1));
    EXPECT_EQ(view->GetAirForcePosition(), CPoint(100, 100));
    view->SendMessage(GetTriggerMessage(), kTriggerAnimationTick, static_cast<LPARAM>(id));
    EXPECT_EQ(view->GetAirForcePosition(), CPoint(101, 100));
    int ticks = 0;
    EXPECT_EQ(FlyToArrival(ticks), std::vector<TurnStep>{TurnStep::StrikeArrival});
    EXPECT_EQ(ticks, 20);
}

// While the group flies, a click on the map does nothing; once it has arrived, clicks count again.
TEST_F(MainMapFlightTest, ClicksAreIgnoredWhileTheGroupFlies) {
    CRouteClickWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    SendStep(*frame, TurnStep::ClickForwarding, reinterpret_cast<LPARAM>(&dialog));
    auto group = GroupFlying(kSideJapan, CPoint(300, 300), CPoint(330, 300));
    view->AnimateAirForce(group.get());
    // The clicks are handled at once: the clock stands, so the group is still on its way.
    const int starved = app.H().StarvedCount();
    app.H().Click(view, CPoint(250, 200));
    app.H().RightClick(view, CPoint(260, 210));
    EXPECT_EQ(view->GetAirForcePosition(), CPoint(300, 300));
    int ticks = 0;
    std::vector<TurnStep> steps = FlyToArrival(ticks);
    EXPECT_EQ(steps, std::vector<TurnStep>{TurnStep::StrikeArrival});
    EXPECT_TRUE(dialog.m_clicks.empty());
    // No context menu opened either: a menu would have waited for a scripted step.
    EXPECT_EQ(app.H().StarvedCount(), starved);
    app.H().AdvanceTime(1000);
    app.H().Click(view, CPoint(250, 200));
    app.H().PumpUntilIdle();
    EXPECT_EQ(dialog.m_clicks, std::vector<CPoint>{CPoint(250, 200)});
    SendStep(*frame, TurnStep::ClickForwarding);
    dialog.DestroyWindow();
}

} // namespace
