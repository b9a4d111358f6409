// The scenario selection screen in the running program: the steps its keys and buttons post with
// which scenario, the marker, the lit faces, the title strip, and the wipe that uncovers it (none
// with NOEFFECT), during which it ignores the player.
#include "tests/politics/ScenarioScreensFixture.h"
#include "tests/support/WipeFrames.h"

namespace scenario_screens {
namespace {

using namespace SinarioSelectLayout;

using Steps = std::vector<PostedStep>;

// The point of a face below the screen that lands on the point at of a button.
std::uint32_t FaceColor(CPoint face, const CRect& button, CPoint at) {
    return SelectPictureColor(face.x + at.x - button.left, face.y + at.y - button.top);
}

// Between the two columns and below the buttons: the screen's own colour, never lit or marked.
constexpr CPoint kLowPlain{300, 460};

class SinarioSelectViewTest : public ScenarioScreensTest {};

TEST_F(SinarioSelectViewTest, DigitKeysStartTheirScenarioAtOnceAndLeaveTheMarkerWhereItIs) {
    CheckFlags[NOEFFECT] = 1;
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Click(view, ScenarioButton(6)), Steps{}) << "a click on a scenario only marks it";
    ASSERT_EQ(view->GetSelected(), 6);
    const struct {
        const char* key;
        int scenario;
    } cases[] = {{"3", 3}, {"0", 10}, {"1", 1}, {"9", 9}, {"7", 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Type(c.key), (Steps{Posted(TurnStep::ScenarioChosen, c.scenario)})) << c.key;
        EXPECT_EQ(view->GetSelected(), 6) << c.key;
    }
    EXPECT_EQ(Type("a"), Steps{});
}

TEST_F(SinarioSelectViewTest, EnterStartAndInformationUseTheMarkedScenarioWhichIsTheFirstUntilAnotherIsClicked) {
    CheckFlags[NOEFFECT] = 1;
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Enter(), (Steps{Posted(TurnStep::ScenarioChosen, 1)}));
    EXPECT_EQ(Click(view, kStartButton), (Steps{Posted(TurnStep::ScenarioChosen, 1)}));
    EXPECT_EQ(Click(view, kInfoButton), (Steps{Posted(TurnStep::ScenarioInfo, 1)}));
    EXPECT_FALSE(view->IsInfoHovered()) << "the information button goes out as it is pressed";

    EXPECT_EQ(Click(view, ScenarioButton(3)), Steps{});
    EXPECT_EQ(view->GetSelected(), 3);
    EXPECT_EQ(Pixel(view, Middle(MarkerRect(3))), 0x00FF00u) << "the marked scenario's marker is green";
    for (int other : {0, 6, 9})
        EXPECT_EQ(Pixel(view, Middle(MarkerRect(other))), 0x000000u) << other;
    EXPECT_EQ(Enter(), (Steps{Posted(TurnStep::ScenarioChosen, 4)}));
    EXPECT_EQ(Click(view, kStartButton), (Steps{Posted(TurnStep::ScenarioChosen, 4)}));
    EXPECT_EQ(Click(view, kInfoButton), (Steps{Posted(TurnStep::ScenarioInfo, 4)}));
    EXPECT_EQ(Click(view, kBackButton), (Steps{Posted(TurnStep::LeaveScenarioScreens, 4)}));
    EXPECT_FALSE(view->IsBackHovered());
    EXPECT_EQ(Click(view, kLowPlain), Steps{}) << "a click beside every button";
}

TEST_F(SinarioSelectViewTest, TheHoveredButtonShowsItsLitFaceAndTheLowestHitScenarioWins) {
    CheckFlags[NOEFFECT] = 1;
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    const struct {
        CRect button;
        CPoint face;
    } buttons[] = {{ScenarioButton(0), ScenarioHoverFace(0)},
                   {ScenarioButton(7), ScenarioHoverFace(7)},
                   {kInfoButton, kInfoHoverFace},
                   {kBackButton, kBackHoverFace},
                   {kStartButton, kStartHoverFace}};
    for (const auto& b : buttons) {
        const CPoint at(b.button.left + 40, b.button.top + 3);
        m_app.H().MoveMouse(view, at);
        EXPECT_EQ(Pixel(view, at), FaceColor(b.face, b.button, at)) << b.face.x << "," << b.face.y;
        // The other buttons are unlit.
        for (const auto& other : buttons) {
            if (other.button != b.button) {
                EXPECT_EQ(Pixel(view, CPoint(other.button.left + 40, other.button.top + 3)), kSelectScreen);
            }
        }
    }
    m_app.H().MoveMouse(view, kLowPlain);
    EXPECT_EQ(view->GetHovered(), -1);
    EXPECT_FALSE(view->IsStartHovered());
    EXPECT_EQ(Pixel(view, CPoint(kStartButton.left + 40, kStartButton.top + 3)), kSelectScreen);
}

TEST_F(SinarioSelectViewTest, TheWipeUncoversTheScreenFromTheTopOverTheTitleAndIgnoresThePlayerMeanwhile) {
    const std::uint32_t titleBelow = Pixel(frame->m_pTitleView, kLowPlain);
    ASSERT_NE(titleBelow, kSelectScreen);
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetWipe().IsRunning());
    ASSERT_NE(view->GetWipe().GetTimer(), nullptr);
    EXPECT_EQ(view->GetWipe().GetTag(), 100);

    // Keys, clicks, moves and right clicks all wait for the wipe.
    CheckFlags[RIGHTCLICK] = 1;
    EXPECT_EQ(Type("5"), Steps{});
    EXPECT_EQ(Enter(), Steps{});
    EXPECT_EQ(Click(view, ScenarioButton(2)), Steps{});
    EXPECT_EQ(Click(view, kStartButton), Steps{});
    EXPECT_EQ(Click(view, kLowPlain, 1), Steps{});
    EXPECT_EQ(view->GetSelected(), 0);
    EXPECT_EQ(view->GetHovered(), -1);
    EXPECT_FALSE(view->IsStartHovered());

    // Ten ticks: a band of 100 pixels from the top.
    m_app.H().AdvanceTime(100);
    ASSERT_TRUE(view->GetWipe().IsRunning());
    const int bottom = view->GetWipe().GetRevealed().bottom;
    EXPECT_GE(bottom, 90);
    EXPECT_LE(bottom, 110);
    EXPECT_EQ(Pixel(view, CPoint(300, 40)), kSelectScreen);
    EXPECT_EQ(Pixel(view, kLowPlain), titleBelow) << "below the band the title is still seen";

    FinishWipes();
    EXPECT_FALSE(view->GetWipe().IsRunning());
    EXPECT_EQ(view->GetWipe().GetTimer(), nullptr);
    EXPECT_EQ(view->GetWipe().GetRevealed(), CRect(CPoint(0, 0), kClientSize));
    EXPECT_EQ(Pixel(view, kLowPlain), kSelectScreen);
    EXPECT_EQ(Enter(), (Steps{Posted(TurnStep::ScenarioChosen, 1)}));
    EXPECT_EQ(Click(view, kLowPlain, 1), (Steps{kMainWindowClosed})) << "the right click closes the main window";
}

TEST_F(SinarioSelectViewTest, ARightClickClosesNothingWithoutTheFlag) {
    CheckFlags[NOEFFECT] = 1;
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Click(view, kLowPlain, 1), Steps{});
}

TEST_F(SinarioSelectViewTest, WithNoEffectNoTimerRunsAndTheWholeScreenShowsAtOnceAlsoOnTheWayBack) {
    CheckFlags[NOEFFECT] = 1;
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetWipe().IsRunning());
    EXPECT_EQ(view->GetWipe().GetTimer(), nullptr);
    EXPECT_EQ(Pixel(view, kLowPlain), kSelectScreen);

    ASSERT_TRUE(frame->SwitchToSinarioInfoView(1));
    m_app.H().PumpUntilIdle();
    ASSERT_NE(Info(), nullptr);
    EXPECT_EQ(Info()->GetWipe().GetTimer(), nullptr);
    EXPECT_EQ(Pixel(Info(), CPoint(300, 478)), kInfoScreen);

    frame->ReturnToSinarioSelectView();
    m_app.H().PumpUntilIdle();
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(view->GetWipe().GetTimer(), nullptr);
    EXPECT_EQ(Pixel(view, kLowPlain), kSelectScreen) << "no band: the whole screen at once";
}

TEST_F(SinarioSelectViewTest, ATickOfAnotherTimerOrAnotherCodeChangesNothing) {
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    m_app.H().AdvanceTime(50);
    ASSERT_TRUE(view->GetWipe().IsRunning());
    const UINT id = view->GetWipe().GetTimer()->GetTimerId();
    const CRect before = view->GetWipe().GetRevealed();
    const struct {
        WPARAM code;
        LPARAM id;
    } stale[] = {{kTriggerAnimationTick, static_cast<LPARAM>(id) + 1},
                 {kTriggerAnimationTick, 0},
                 {kTriggerRepaint, static_cast<LPARAM>(id)}};
    for (const auto& s : stale) {
        EXPECT_EQ(view->SendMessage(GetTriggerMessage(), s.code, s.id), 0);
        EXPECT_EQ(view->GetWipe().GetRevealed(), before) << s.code << " " << s.id;
    }
    view->SendMessage(GetTriggerMessage(), kTriggerAnimationTick, static_cast<LPARAM>(id));
    EXPECT_EQ(view->GetWipe().GetRevealed().bottom, before.bottom + 10) << "the running timer's tick";

    FinishWipes();
    view->SendMessage(GetTriggerMessage(), kTriggerAnimationTick, static_cast<LPARAM>(id));
    EXPECT_EQ(view->GetWipe().GetRevealed(), CRect(CPoint(0, 0), kClientSize)) << "the finished timer's tick";
    EXPECT_FALSE(view->GetWipe().IsRunning());
}

TEST_F(SinarioSelectViewTest, TheButtonUnderAMotionlessCursorLightsWhenTheFirstWipeEndsButNotAfterTheReturn) {
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    const CPoint onThird(ScenarioButton(2).left + 100, ScenarioButton(2).top + 5);
    m_app.H().MoveMouse(view, onThird);
    EXPECT_EQ(view->GetHovered(), -1) << "the move came during the wipe";
    FinishWipes();
    EXPECT_EQ(view->GetHovered(), 2);
    EXPECT_EQ(Pixel(view, onThird), FaceColor(ScenarioHoverFace(2), ScenarioButton(2), onThird));

    // The information screen and back: the cursor moved meanwhile, over another scenario, but the
    // return wipe leaves the hover as it was.
    ASSERT_TRUE(frame->SwitchToSinarioInfoView(1));
    FinishWipes();
    m_app.H().MoveMouse(view, CPoint(ScenarioButton(4).left + 100, ScenarioButton(4).top + 5));
    frame->ReturnToSinarioSelectView();
    m_app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetWipe().GetTag(), 101);
    FinishWipes();
    EXPECT_EQ(view->GetHovered(), 2);
}

TEST_F(SinarioSelectViewTest, TheTitleIsOneStripOfTheTitlePicture) {
    CheckFlags[NOEFFECT] = 1;
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    const int strip = view->GetTitleStrip();
    ASSERT_GE(strip, 0);
    ASSERT_LT(strip, kTitleStripsInTest);
    for (CPoint at : {kTitleRect.TopLeft(), CPoint(kTitleRect.right - 1, kTitleRect.bottom - 1)})
        EXPECT_EQ(Pixel(view, at), TitleStripColor(strip));
    EXPECT_EQ(Pixel(view, CPoint(kTitleRect.left - 1, kTitleRect.top)), kSelectScreen);
    EXPECT_EQ(Pixel(view, CPoint(kTitleRect.left, kTitleRect.bottom)), kSelectScreen);
}

TEST_F(SinarioSelectViewTest, WithoutItsPicturesTheScreenStillTakesThePlayersChoice) {
    CheckFlags[NOEFFECT] = 1;
    std::filesystem::remove(m_app.folder / kPicture);
    std::filesystem::remove(m_app.folder / kTitlePictures);
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTitleStrip(), -1);
    EXPECT_EQ(Pixel(view, kLowPlain), 0x000000u);
    m_app.H().MoveMouse(view, Middle(kStartButton));
    EXPECT_EQ(Click(view, kStartButton), (Steps{Posted(TurnStep::ScenarioChosen, 1)}));
}

} // namespace
TEST_F(SinarioSelectViewTest, EachWipeTickShowsWhatAWholePaintShows) {
    CSinarioSelectView* view = OpenSelection();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetWipe().IsRunning());
    ExpectWipeShowsWholePaints(m_app.H(), *view, [&] { return view->GetWipe().IsRunning(); });
}

} // namespace scenario_screens
