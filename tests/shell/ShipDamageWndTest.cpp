// The hit window headless: the reckoning, the pause, the hits and the sinking played on the
// virtual clock, the bars and the close button on the canvas, the report to the view, the skip
// option, and a quit during the pause.
#include "shell/ShipDamageWnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "industry/Technology.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipDamageLayout.h"
#include "shell/ShipDamageSurfaces.h"
#include "shell/TamrelApp.h"
#include "tests/shell/AppStart.h"
#include "tests/shell/TriggerCountingWnd.h"
#include "tests/support/BmpFile.h"
#include "tests/support/Printers.h"
#include "tests/support/WipeFrames.h"

namespace {

using namespace ShipDamageLayout;

// Each part of the test pictures has its own colour, so a single pixel identifies what was drawn
// at a spot.
constexpr std::uint32_t kPanelColor = 0x102030;
constexpr std::uint32_t kUpperColor = 0x20A020;
constexpr std::uint32_t kHullColor = 0xC08020;
constexpr std::uint32_t kEmptyColor = 0x404040;
constexpr std::uint32_t kCloseColor = 0x3050A0;
constexpr std::uint32_t kCloseLitColor = 0x80B0F0;
constexpr std::uint32_t kSeaColor = 0x203080;
constexpr std::uint32_t kHullPictureColor = 0xC00000;
constexpr std::uint32_t kExplosionColor = 0xF08000;
constexpr std::uint32_t kNoEffectColor = 0x909090;

constexpr int kGun20cm = 8;    // penetration 16, power 11
constexpr int kGun15cm = 10;   // penetration 10, power 7
constexpr int kTorpedo61 = 25; // power 34

// Paints the window's source picture. The empty bar and the two button faces are stored in areas
// of their own, and the window copies them to where they are needed: the lit face, for example, is
// later looked for at kCloseButton.
std::uint32_t WindowPicture(int x, int y) {
    const CPoint p(x, y);
    if (kUpperBar.PtInRect(p)) return kUpperColor;
    if (kHullBar.PtInRect(p)) return kHullColor;
    if (kEmptyBar.PtInRect(p)) return kEmptyColor;
    if (kCloseFace.PtInRect(p)) return kCloseColor;
    if (kCloseLitFace.PtInRect(p)) return kCloseLitColor;
    return kPanelColor;
}

// A strip whose frames are solid squares of one colour, opaque all over.
std::string SolidStrip(CSize frame, std::uint32_t color) {
    // The left half of a strip holds the frames, stacked downwards, and the right half their mask.
    // Black in the mask means that the frame's pixel is drawn.
    return MakeBmp24(2 * frame.cx, kSpriteFrames * frame.cy,
                     [frame, color](int x, int) { return x < frame.cx ? color : 0x000000; });
}

// Runs a real hit window over a small view in a headless application. SetUp provides the pictures
// and an undamaged ship with 10 upper and 20 hull steps, Open creates the window and lets the
// pause pass, and the tests then advance the virtual clock themselves, reading the rules, the log,
// the ship and the pixels as they go.
class ShipDamageWndTest : public ::testing::Test {
protected:
    // The only hull, found by m_nHullId 0; its 20 steps are the full length of the hull bar.
    static constexpr HullSpec kHulls[] = {{"大", 20}};

    void SetUp() override {
        // The hull table is shared by the whole program, so the previous one is kept for TearDown.
        // kHulls is static and stays valid while it is installed.
        m_previousHulls = SetHullTable(kHulls);
        app.folder.WriteFile(kPicture, MakeBmp24(kPictureSize.cx, kPictureSize.cy, WindowPicture));
        app.folder.WriteFile("shpbg1.bmp", MakeBmp24(kSeaSize.cx, kSeaSize.cy, [](int, int) { return kSeaColor; }));
        // The ship stands between x 200 and 440 of its picture; the rest is the green key.
        app.folder.WriteFile("cls5.bmp", MakeBmp24(kSeaSize.cx, kSeaSize.cy, [](int x, int y) {
                                 return x >= 200 && x < 440 && y >= 60 && y < 120 ? kHullPictureColor : 0x00FF00;
                             }));
        app.folder.WriteFile(kExplosionStrip, SolidStrip(kExplosionFrame, kExplosionColor));
        app.folder.WriteFile(kNoEffectStrip, SolidStrip(kExplosionFrame, kNoEffectColor));
        app.folder.WriteFile(kSplashStrip, SolidStrip(kColumnFrame, 0xE0E0F0));
        app.folder.WriteFile(kTorpedoStrip, SolidStrip(kColumnFrame, 0xF0F0FF));
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_POPUP | WS_VISIBLE, 0, 0, 800, 519, nullptr, nullptr));
        m_class.m_nType = 4;
        m_class.m_nUpperSteps = 10;
        m_class.m_nHullId = 0;
        m_class.m_nPicture = 5;
        m_ship.m_pClass = &m_class;
        // Without a name id the ship goes by its own name, which the sinking line of the log
        // shows.
        m_ship.m_nNameId = -1;
        m_ship.m_strOwnName = "標的";
        m_ship.m_nState = kShipStateMoved;
        m_ship.m_nUpperSteps = 10;
        m_ship.m_nLowerSteps = 20;
        m_alliedPoint.SetOwner(kSideAllied);
        m_ship.m_pLocation = &m_alliedPoint;
        // The option is global and has to be put back, or a later test would start with the
        // skipping of this one.
        m_previousSkip = OptionAnimationSkipShipDamage;
        OptionAnimationSkipShipDamage = 0;
    }
    void TearDown() override {
        OptionAnimationSkipShipDamage = m_previousSkip;
        // The hit window goes before its view, and both before the application ends. The checks
        // cover a SetUp that stopped early and a test that destroyed the window itself.
        if (m_window.GetSafeHwnd()) m_window.DestroyWindow();
        if (view.GetSafeHwnd()) view.DestroyWindow();
        if (AfxGetMainWnd()) app.Exit();
        SetHullTable(m_previousHulls);
    }

    // Opens the window as a battle view does; the pause passes on its own.
    void Open(int weapon, int shots, int hits, bool pausePasses = true, int attackKind = kShipAttackShips) {
        // With automatic advance on, the pause ends while messages are pumped. It is turned off
        // again at the end, so that the animation moves on only when a test advances the clock.
        app.H().Backend().SetAutoAdvance(pausePasses);
        m_window.m_pShip = &m_ship;
        m_window.m_nAttackKind = attackKind;
        m_window.m_nWeapon = weapon;
        m_window.m_nShots = shots;
        m_window.m_nHits = hits;
        m_window.m_nHitRate = 40;
        // A failed assertion here leaves Open but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(m_window.Create(&view));
        app.H().PumpUntilIdle();
        app.H().Backend().SetAutoAdvance(false);
    }
    // Ticks until the animation is over; false when it never ends.
    bool PlayOut() {
        // The limit of 2000 steps of 50 ms, 100 seconds of virtual time, turns an animation that
        // does not end into a failure instead of a hang.
        for (int i = 0; i < 2000 && m_window.IsAnimating(); ++i)
            app.H().AdvanceTime(50);
        return !m_window.IsAnimating();
    }
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_window.Rules().m_log.GetSize(); ++i)
            lines.push_back(m_window.Rules().m_log.GetAt(i)->GetString());
        return lines;
    }
    std::uint32_t Pixel(CPoint client) { return app.H().ClientPixel(&m_window, client) & 0xFFFFFF; }
    // Samples every fifth pixel in both directions, which is enough to find the solid frames of
    // the test strips. A false result speaks for the sampled points alone.
    bool ShipAreaShows(std::uint32_t color) {
        for (int y = kShipArea.top; y < kShipArea.bottom; y += 5)
            for (int x = kShipArea.left; x < kShipArea.right; x += 5)
                if (Pixel(CPoint(x, y)) == color) return true;
        return false;
    }

    // Strips whose three frames differ in colour, so that a frame left on the window shows.
    void WriteFramedStrips() {
        const auto framed = [](CSize frame, std::uint32_t base) {
            return MakeBmp24(2 * frame.cx, kSpriteFrames * frame.cy, [frame, base](int x, int y) {
                // Adds 0x20 to the blue byte per frame: the explosion frames become 0xF08000,
                // 0xF08020 and 0xF08040. The mask half stays black.
                return x < frame.cx ? base + 0x000020u * static_cast<std::uint32_t>(y / frame.cy) : 0x000000u;
            });
        };
        // Must run before the window is opened. The names are those SetUp already wrote, so the
        // changed files also have to replace sheets kept from earlier windows.
        app.folder.WriteFile(kExplosionStrip, framed(kExplosionFrame, kExplosionColor));
        app.folder.WriteFile(kSplashStrip, framed(kColumnFrame, 0xE0E000));
        app.folder.WriteFile(kTorpedoStrip, framed(kColumnFrame, 0xF0F000));
    }
    // Plays the hits and the sinking in steps of 10 ms; after each, the window as the ticks left it
    // against a whole repaint. The tick that ends the hits paints the window whole and then plans
    // the sinking, whose first burst shows from its next tick on: until then the plan is not on the
    // window and no whole repaint is made.
    void ExpectTicksShowWhatWholePaintsShow() {
        ASSERT_TRUE(m_window.IsAnimating());
        int ticks = 0;
        int compared = 0;
        while (m_window.IsAnimating() && ticks < 3000) {
            app.H().AdvanceTime(10);
            ++ticks;
            // Skips the state between planning the sinking and its first step. The last condition
            // lets the final picture be compared once the animation has stopped.
            if (m_window.Rules().m_bSinking && m_window.Rules().m_nAnimStep == 0 && m_window.IsAnimating()) continue;
            // The pixels are taken before the repaint is forced; afterwards there would be no
            // trace of what the ticks alone had drawn.
            const std::vector<std::uint32_t> ticked = WipeFramesClientPixels(app.H(), m_window);
            m_window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            app.H().PumpUntilIdle();
            ASSERT_EQ(WipeFramesClientPixels(app.H(), m_window), ticked) << "after " << ticks << " ticks";
            ++compared;
        }
        EXPECT_FALSE(m_window.IsAnimating());
        // Guards against a run that passes because the animation ended at once or nearly all ticks
        // were skipped.
        EXPECT_GT(compared, 100);
        EXPECT_TRUE(m_window.IsFinished());
    }

    // Declared first and so destroyed last: the view and the hit window go before the application
    // object they run in.
    AppStart app;
    CTriggerCountingWnd view;
    CShipDamageWnd m_window;
    CClass m_class;
    CShip m_ship;
    CBasePoint m_alliedPoint;
    std::span<const HullSpec> m_previousHulls;
    int m_previousSkip = 0;
};

// One shell of power 11 meets no armour. Its 11 steps take the 10 of the upper works first, and
// the one left over lowers the hull from 20 to 19.
TEST_F(ShipDamageWndTest, HitsPlayThenTheBarsShowTheLossAndEnterReportsToTheView) {
    Open(kGun20cm, 6, 1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"20cm砲弾6発 命中率40%", "舷側装甲：0", "砲弾貫徹力：16",
                                               "砲弾破壊力：11", "装甲による修正破壊力：11"}));
    // The window sizes and centres itself over the view.
    CRect rect;
    m_window.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), kWindowSize);
    // The view starts at x 0 and is 800 wide, so half of the remaining width lies to the left of
    // the window.
    EXPECT_EQ(rect.left, (800 - kWindowSize.cx) / 2);
    ASSERT_TRUE(m_window.IsAnimating());
    EXPECT_EQ(m_ship.m_nUpperSteps, 10) << "the steps fall with the hits, not before";
    // The class picture stands over the sea, its green key left out.
    EXPECT_EQ(Pixel(CPoint(kShipArea.left + 300, kShipArea.top + 90)), kHullPictureColor);
    EXPECT_EQ(Pixel(CPoint(kShipArea.left + 20, kShipArea.top + 20)), kSeaColor);

    ASSERT_TRUE(PlayOut());
    EXPECT_TRUE(m_window.IsFinished());
    EXPECT_EQ(m_ship.m_nUpperSteps, 0);
    EXPECT_EQ(m_ship.m_nLowerSteps, 19);
    EXPECT_EQ(Log().back(), "1発命中！　損害11ステップ");
    // The pointer was put on the close button, which lights.
    EXPECT_TRUE(m_window.IsCloseLit());
    EXPECT_EQ(Pixel(CPoint(kCloseButton.left + 5, kCloseButton.top + 5)), kCloseLitColor);
    // Upper works gone: the whole bar is empty; the hull keeps 19 x 540 / 20 = 513 pixels.
    EXPECT_EQ(Pixel(CPoint(kUpperBar.left + 2, kUpperBar.top + 5)), kEmptyColor);
    EXPECT_EQ(Pixel(CPoint(kHullBar.left + 510, kHullBar.top + 5)), kHullColor);
    EXPECT_EQ(Pixel(CPoint(kHullBar.left + 515, kHullBar.top + 5)), kEmptyColor);

    // Enter closes the matter: the view receives one trigger with the done code, and the button
    // goes dark.
    app.H().Key(VK_RETURN);
    EXPECT_EQ(view.m_triggers, 1);
    EXPECT_EQ(view.m_lastCode, static_cast<WPARAM>(kTriggerShipDamageDone));
    EXPECT_FALSE(m_window.IsCloseLit());

    // A late second request settles nothing again.
    m_window.SendMessage(GetTriggerMessage(), kTriggerShipDamageApply, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(m_ship.m_nLowerSteps, 19);
    EXPECT_EQ(Log().back(), "1発命中！　損害11ステップ");
}

TEST_F(ShipDamageWndTest, TheNextWindowSharesTheConvertedPicturesUnmarkedByTheHitsOfTheOneBefore) {
    // Two hits cost 22 steps, 10 from the upper works and 12 from the hull. The ship stays afloat
    // with 8, so the bursts seen are those of the hits.
    Open(kGun20cm, 6, 2);
    bool burst = false;
    for (int i = 0; i < 2000 && m_window.IsAnimating(); ++i) {
        app.H().AdvanceTime(50);
        // Remembers that a burst was drawn at some point; without one, finding the next window
        // unmarked would prove nothing.
        burst = burst || ShipAreaShows(kExplosionColor);
    }
    ASSERT_TRUE(burst);
    ASSERT_TRUE(m_window.IsFinished());
    m_window.DestroyWindow();

    const long conversions = CShipDamageSurfaces::Instance().Conversions();
    // The ship is made whole again, since the bars of the next window are drawn from its steps and
    // are expected full.
    m_ship.m_nUpperSteps = 10;
    m_ship.m_nLowerSteps = 20;
    m_ship.m_nState = kShipStateMoved;
    CShipDamageWnd next;
    next.m_pShip = &m_ship;
    next.m_nWeapon = kGun20cm;
    next.m_nShots = 6;
    next.m_nHits = 1;
    next.m_nHitRate = 40;
    app.H().Backend().SetAutoAdvance(true);
    ASSERT_TRUE(next.Create(&view));
    app.H().PumpUntilIdle();
    app.H().Backend().SetAutoAdvance(false);
    EXPECT_EQ(CShipDamageSurfaces::Instance().Conversions(), conversions) << "nothing converted again";
    const auto at = [&](CPoint client) { return app.H().ClientPixel(&next, client) & 0xFFFFFF; };
    EXPECT_EQ(at(CPoint(kShipArea.left + 300, kShipArea.top + 90)), kHullPictureColor);
    EXPECT_EQ(at(CPoint(kShipArea.left + 20, kShipArea.top + 20)), kSeaColor);
    // No tick has passed since the window opened, so an explosion colour here could only come from
    // a shared surface that the first window had drawn on.
    for (int x = kShipArea.left; x < kShipArea.right; x += 5)
        for (int y = kShipArea.top; y < kShipArea.bottom; y += 5)
            ASSERT_NE(at(CPoint(x, y)), kExplosionColor) << "at " << x << ", " << y;
    EXPECT_EQ(at(CPoint(kUpperBar.right - 2, kUpperBar.top + 5)), kUpperColor) << "the bars are whole again";
    EXPECT_EQ(at(CPoint(kHullBar.right - 2, kHullBar.top + 5)), kHullColor);
    next.DestroyWindow();
}

TEST_F(ShipDamageWndTest, ATorpedoSinksTheShipAndTheSinkingPlaysBeforeTheWindowIsDone) {
    // The torpedo's power of 34 goes to the hull alone. The log reports 20 steps, which is all the
    // hull had, and the upper works keep their 10.
    Open(kTorpedo61, 3, 1);
    ASSERT_TRUE(m_window.IsAnimating());
    // The ship counts as sunk as soon as the reckoning is over, while the animation has yet to
    // show it.
    EXPECT_EQ(m_ship.m_nState, kShipStateSunk);
    bool sawSinking = false;
    for (int i = 0; i < 2000 && m_window.IsAnimating(); ++i) {
        app.H().AdvanceTime(50);
        // IsAnimating is asked again because the tick just made may have been the last, after
        // which the window may well be finished.
        if (m_window.Rules().m_bSinking && m_window.IsAnimating()) {
            sawSinking = true;
            EXPECT_FALSE(m_window.IsFinished());
        }
    }
    EXPECT_TRUE(sawSinking);
    EXPECT_TRUE(m_window.IsFinished());
    EXPECT_EQ(m_ship.m_nUpperSteps, 10);
    EXPECT_EQ(m_ship.m_nLowerSteps, 0);
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "1発命中！　損害20ステップ");
    EXPECT_EQ(log.back(), "標的沈没！");
    EXPECT_EQ(m_window.Rules().m_log.GetLineColor(static_cast<int>(log.size()) - 1), RGB(255, 255, 0));
}

// Three hits make 33 steps against the 30 of upper works and hull together, so the sinking is sure
// to be played.
TEST_F(ShipDamageWndTest, EachTickOfGunfireAndSinkingShowsWhatAWholeRepaintShows) {
    WriteFramedStrips();
    // Three misses and three hits of 11 steps: splashes, bursts, the bars falling, the sinking.
    Open(kGun20cm, 6, 3);
    ExpectTicksShowWhatWholePaintsShow();
    EXPECT_EQ(m_ship.m_nLowerSteps, 0);
    EXPECT_EQ(Log().back(), "標的沈没！");
}

TEST_F(ShipDamageWndTest, EachTickOfTorpedoHitsShowsWhatAWholeRepaintShows) {
    WriteFramedStrips();
    // Two torpedoes of 34 take 68 of the 99 steps and leave 31, so the comparison covers the hits
    // without a sinking.
    m_ship.m_nLowerSteps = 99; // the hull outlasts two torpedoes
    Open(kTorpedo61, 4, 2);
    ExpectTicksShowWhatWholePaintsShow();
    EXPECT_EQ(m_ship.m_nLowerSteps, 31);
}

TEST_F(ShipDamageWndTest, WithTheSkipOptionTheResultShowsAtOnceWithoutTheSinking) {
    OptionAnimationSkipShipDamage = 1;
    // The clock is not advanced for the pause, so a window that is finished on return did not wait
    // for it.
    Open(kTorpedo61, 3, 1, false);
    EXPECT_TRUE(m_window.IsFinished());
    EXPECT_FALSE(m_window.IsAnimating());
    EXPECT_FALSE(m_window.IsPausing());
    // The ship is lost all the same, as the log shows; what is left out is the playing of the
    // sinking.
    EXPECT_EQ(m_window.Rules().m_bSinking, 0);
    EXPECT_EQ(m_ship.m_nLowerSteps, 0);
    EXPECT_EQ(Log().back(), "標的沈没！");
}

TEST_F(ShipDamageWndTest, TheReckoningAndTheSkippedResultShowWhatAWholeRepaintShows) {
    WriteFramedStrips();
    for (const int skip : {0, 1}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        OptionAnimationSkipShipDamage = skip;
        // The first pass may already have marked the ship as sunk, so steps and state are set back
        // before the second window reckons with them.
        m_ship.m_nUpperSteps = 10;
        m_ship.m_nLowerSteps = 20;
        m_ship.m_nState = kShipStateMoved;
        CShipDamageWnd window;
        window.m_pShip = &m_ship;
        window.m_nWeapon = kGun20cm;
        window.m_nShots = 6;
        window.m_nHits = 3;
        window.m_nHitRate = 40;
        app.H().Backend().SetAutoAdvance(true);
        ASSERT_TRUE(window.Create(&view));
        app.H().PumpUntilIdle();
        app.H().Backend().SetAutoAdvance(false);
        // Played: the reckoning shows and the hits are yet to come; skipped: the result and the
        // close button show at once.
        EXPECT_EQ(window.IsFinished(), skip != 0);
        // The reckoning takes five lines. The skipped window adds the hit line and the sinking
        // line, as 33 steps of damage exceed the ship's 30.
        EXPECT_EQ(window.Rules().m_log.GetSize(), skip ? 7 : 5);
        const std::vector<std::uint32_t> shown = WipeFramesClientPixels(app.H(), window);
        window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        app.H().PumpUntilIdle();
        EXPECT_EQ(WipeFramesClientPixels(app.H(), window), shown);
        window.DestroyWindow();
    }
}

TEST_F(ShipDamageWndTest, HitsThatCannotPierceTheArmourShowTheNoEffectBursts) {
    // Set before Open because the reckoning uses it: a penetration of 10 against armour of 17
    // leaves the shell without effect.
    m_class.m_nSideArmour = 17;
    Open(kGun15cm, 1, 1);
    ASSERT_TRUE(m_window.Rules().IsPowerless());
    bool shown = false;
    // Stops at the first burst seen. Until then, each step also checks that the ordinary explosion
    // strip is not used in its place.
    for (int i = 0; i < 200 && m_window.IsAnimating() && !shown; ++i) {
        app.H().AdvanceTime(40);
        shown = ShipAreaShows(kNoEffectColor);
        EXPECT_FALSE(ShipAreaShows(kExplosionColor));
    }
    EXPECT_TRUE(shown);
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(m_ship.m_nUpperSteps, 10);
    // The hit is still counted and reported, with a loss of 0 steps.
    EXPECT_EQ(Log().back(), "1発命中！　損害0ステップ");
}

TEST_F(ShipDamageWndTest, AQuitDuringThePauseLeavesTheShipAsItWasAndNoTimer) {
    // Queued before Open, because the pause runs inside it and the quit has to arrive there.
    // Automatic advance is off, so the pause cannot run out first.
    app.H().AddStep([] { PostQuitMessage(0); });
    Open(kGun20cm, 6, 2, false);
    EXPECT_TRUE(app.H().QuitReceived());
    EXPECT_FALSE(m_window.IsPausing());
    EXPECT_FALSE(m_window.IsAnimating());
    // The damage was not settled, which is why steps and state below still have the values from
    // SetUp.
    EXPECT_EQ(m_window.Rules().m_bApplied, 0);
    EXPECT_EQ(m_ship.m_nUpperSteps, 10);
    EXPECT_EQ(m_ship.m_nLowerSteps, 20);
    EXPECT_EQ(m_ship.m_nState, kShipStateMoved);
    // The reckoning was shown; the result never is.
    EXPECT_EQ(Log().size(), 5u);
}

TEST_F(ShipDamageWndTest, MouseAndKeysWaitUntilTheResultIsShown) {
    Open(kGun20cm, 6, 1);
    ASSERT_TRUE(m_window.IsAnimating());
    // The pointer, a click and the space key are all tried on the close button while the hits
    // play, and none of them may report to the view.
    app.H().MoveMouse(&m_window, CPoint(kCloseButton.left + 4, kCloseButton.top + 4));
    app.H().Click(&m_window, CPoint(kCloseButton.left + 4, kCloseButton.top + 4));
    app.H().Key(VK_SPACE);
    EXPECT_EQ(view.m_triggers, 0);
    ASSERT_TRUE(PlayOut());
    // Off the button and back: the light follows the pointer; a click on it reports.
    app.H().MoveMouse(&m_window, CPoint(20, 20));
    EXPECT_FALSE(m_window.IsCloseLit());
    EXPECT_EQ(Pixel(CPoint(kCloseButton.left + 5, kCloseButton.top + 5)), kCloseColor);
    app.H().MoveMouse(&m_window, CPoint(kCloseButton.left + 4, kCloseButton.top + 4));
    EXPECT_TRUE(m_window.IsCloseLit());
    app.H().Click(&m_window, CPoint(kCloseButton.left + 4, kCloseButton.top + 4));
    EXPECT_EQ(view.m_triggers, 1);
    EXPECT_EQ(view.m_lastCode, static_cast<WPARAM>(kTriggerShipDamageDone));
}

TEST_F(ShipDamageWndTest, AircraftAtNightSeeTheSurfacedSubmarineOnTheNightSea) {
    // These files are written in the test because the night sea and the second class picture are
    // not among those of SetUp.
    app.folder.WriteFile("shpbg2.bmp", MakeBmp24(kSeaSize.cx, kSeaSize.cy, [](int, int) { return 0x101040; }));
    app.folder.WriteFile("cls5a.bmp", MakeBmp24(kSeaSize.cx, kSeaSize.cy,
                                                [](int x, int) { return x >= 100 && x < 500 ? 0x00A0A0 : 0x00FF00; }));
    m_class.m_nType = 22; // a submarine
    // Variant 1 selects shpbg2.bmp, where the default shows shpbg1.bmp.
    m_window.m_nSeaVariant = 1;
    Open(1, 2, 1, true, kShipAttackAir);
    EXPECT_EQ(Pixel(CPoint(kShipArea.left + 20, kShipArea.top + 20)), 0x101040u);
    // Row 20 lies above the hull of cls5.bmp, which starts at row 60. The colour found here can
    // therefore only come from cls5a.bmp.
    EXPECT_EQ(Pixel(CPoint(kShipArea.left + 300, kShipArea.top + 20)), 0x00A0A0u);
    EXPECT_EQ(Log().front(), "小型爆弾2発 命中率40%");
}

TEST_F(ShipDamageWndTest, DepthChargesBurstWithTheirOwnStripAndAClassWithoutPictureShowsTheFallback) {
    constexpr std::uint32_t kDepthChargeColor = 0x60C0F0;
    app.folder.WriteFile(kDepthChargeStrip, SolidStrip(kExplosionFrame, kDepthChargeColor));
    // The fallback is 150 rows high, with hull left of x 320 and the key colour to the right, so
    // one point on either side shows both the picture and the sea behind it.
    app.folder.WriteFile(kFallbackClassPicture,
                         MakeBmp24(kSeaSize.cx, 150, [](int x, int) { return x < 320 ? 0x805020 : 0x00FF00; }));
    m_class.m_nPicture = 77; // no such file
    CTechnology& technology = app.Frame()->GetTamrelDoc()->m_Technology;
    // Research still remaining means that the improvement is not available yet, so the charge
    // keeps its plain power of 10.
    technology.m_Research[1][1].m_nRemaining = 5; // ３式爆雷
    technology.m_Research[1][4].m_nRemaining = 5; // ５式爆雷
    Open(28, 4, 2, true, kShipAttackDepthCharges);
    EXPECT_EQ(Pixel(CPoint(kShipArea.left + 100, kShipArea.top + 100)), 0x805020u);
    EXPECT_EQ(Pixel(CPoint(kShipArea.left + 400, kShipArea.top + 100)), kSeaColor);
    bool shown = false;
    for (int i = 0; i < 200 && m_window.IsAnimating() && !shown; ++i) {
        app.H().AdvanceTime(40);
        shown = ShipAreaShows(kDepthChargeColor);
        // The depth charge strip has to replace the explosion strip, not merely appear along with
        // it.
        EXPECT_FALSE(ShipAreaShows(kExplosionColor));
    }
    EXPECT_TRUE(shown);
    ASSERT_TRUE(PlayOut());
    // Two charges of 10 with neither improvement researched: the upper works go, the hull stays.
    EXPECT_EQ(m_ship.m_nUpperSteps, 0);
    EXPECT_EQ(m_ship.m_nLowerSteps, 10);
    EXPECT_EQ(Log()[2], "最終破壊力 10");
}

} // namespace
