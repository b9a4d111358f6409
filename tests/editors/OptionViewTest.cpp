// The scenario-settings screen in the program started headless: the rows as the reset leaves
// them, every button of every row clicked, the hit-rate page behind its tab, the lit labels, the
// disabled scrapping row during play, the wipe-in, and the bottom button of both modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "editors/OptionRules.h"
#include "editors/OptionView.h"
#include "platform/Cursor.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/Sound.h"
#include "tests/shell/AppStart.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/WipeFrames.h"

namespace {

using namespace OptionLayout;

// Each of these values reads the same in RGB and BGR byte order, so comparing them with a pixel
// does not depend on which order the canvas uses.
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Stands in for the main window while a bottom button is pressed: it keeps every TRIGGER.
class CTriggerRecorder : public CWnd {
public:
    // One (wParam, lParam) pair per TRIGGER in order of arrival, so comparing the whole list also
    // catches a second or an unexpected message.
    std::vector<std::pair<WPARAM, LPARAM>> m_triggers;

protected:
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == GetTriggerMessage()) m_triggers.emplace_back(wParam, lParam);
        // The message still goes on to the base class after it has been noted, so recording does
        // not change how it is handled.
        return CWnd::OnRegisteredMessage(message, wParam, lParam);
    }
};

// Starts the program headless with the option view registered and gives each test the frame and
// the document's header. Tests open the view with Open, drive it with simulated mouse input, then
// compare three things that must agree: the value in the header, the choice the view reports, and
// the pixels on the canvas.
class OptionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both page pictures and the view's class must be in place before app.Start(), because the
        // tests open the screen inside the program that call starts.
        for (const char* name : {kSettingsPicture, kHitRatePicture}) LinkBuiltFile(m_home / "game" / name, app.folder / name);
        // The call hands back the class registered until now. TearDown registers it again, so that
        // tests running later in the same process find the registry as it was.
        m_previous = RegisterScreenView(ScreenKind::Option, RUNTIME_CLASS(COptionView));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        ASSERT_NE(frame, nullptr);
        header = &frame->GetTamrelDoc()->m_SinarioHeader;
        // The tests count on the reset's values as their starting point, for example button 1 for
        // night battle and level 1 for most weapons.
        header->ResetDefaults();
    }
    void TearDown() override {
        // The canvas has to be saved while the program is still running, so this comes before
        // Exit.
        if (HasFailure()) app.H().SaveCanvasPng("OptionView");
        app.Exit();
        RegisterScreenView(ScreenKind::Option, m_previous);
    }

    // 1 a new game (TurnStep::NewGame), 0 from the menu during play.
    COptionView* Open(int mode) {
        // The two entry points differ in what the tests see: a new game puts the pointer on the
        // bottom button, while opening during play leaves it alone and disables the scrapping row.
        const BOOL opened = mode ? frame->SwitchToOptionView() : frame->OpenOptionViewInGame();
        // Lets the messages queued by the switch run out, so that the view is activated and
        // painted before a test looks at it.
        app.H().PumpUntilIdle();
        if (!opened) return nullptr;
        // Gives null when the frame holds a view of another class, which the callers catch with
        // ASSERT_NE before they use the pointer.
        return dynamic_cast<COptionView*>(frame->m_pOptionView);
    }
    std::uint32_t Pixel(const COptionView* view, CPoint at) { return app.H().ClientPixel(view, at); }
    // One corner pixel stands for the whole marker: green for the row's selected button, black for
    // the others.
    std::uint32_t MarkerPixel(const COptionView* view, int page, int row, int button) {
        return Pixel(view, MarkerRect(ButtonRect(page, row, button)).TopLeft());
    }
    // Counts exact colour matches. The right and bottom edges are exclusive, as usual for a CRect,
    // so two rectangles that only share an edge do not count a pixel twice.
    int CountPixels(const COptionView* view, const CRect& rect, std::uint32_t color) {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                n += Pixel(view, CPoint(x, y)) == color ? 1 : 0;
        return n;
    }
    // Clicks the bottom button with a recorder as the main window; what it was posted.
    std::vector<std::pair<WPARAM, LPARAM>> PressBottom(COptionView* view, bool moveThere) {
        CTriggerRecorder recorder;
        EXPECT_TRUE(recorder.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        CWnd* main = app.App().m_pMainWnd;
        // The view's TRIGGER goes to the application's main window, so swapping the pointer
        // diverts it to the recorder and the real frame does not act on it.
        app.App().m_pMainWnd = &recorder;
        CPoint at;
        GetCursorPos(&at);
        // Without moveThere the click lands wherever the pointer already is, which is how the
        // tests show that the screen itself placed it on the button.
        if (moveThere) at = app.H().ToScreen(view, kBottomButton.CenterPoint());
        app.H().Click(at);
        // The real main window is put back before the recorder is destroyed, so the application
        // does not keep a pointer to a window that is gone.
        app.App().m_pMainWnd = main;
        recorder.DestroyWindow();
        return recorder.m_triggers;
    }
    // Compares the drawing with the view's own selection and not with the header, so the stored
    // values need checks of their own. A row whose selection is -1 must show black markers only.
    void ExpectMarkers(const COptionView* view, int page) {
        for (int row = 0; row < RowCount(page); ++row)
            for (int button = 0; button < ButtonCount(page, row); ++button)
                EXPECT_EQ(MarkerPixel(view, page, row, button),
                          view->GetSelected(page, row) == button ? kGreen : kBlack)
                    << "page " << page << " row " << row + 1 << " button " << button;
    }

    // Declared ahead of app because members are initialised in declaration order: the working
    // directory is read before AppStart's constructor runs.
    const std::filesystem::path m_home = std::filesystem::current_path();
    AppStart app;
    CMainFrame* frame = nullptr;
    // Points into the frame's document, so it can be used only after SetUp has filled it and until
    // app.Exit().
    CSinarioHeader* header = nullptr;

private:
    const CRuntimeClass* m_previous = nullptr;
};

TEST_F(OptionViewTest, ANewGameShowsTheResetsChoicesAndGoesOnWithOneClickWhereThePointerWaits) {
    // With NOEFFECT set there is no wipe and the whole screen is there at once. While a wipe runs
    // the view ignores the mouse, so the tests that click right after Open need this flag.
    ScopedCheckFlag noEffect(NOEFFECT);
    COptionView* view = Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->GetActiveView(), view);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client.Size(), kClientSize);
    EXPECT_EQ(view->GetPage(), kSettingsPage);
    // Rows count from 0 here and from 1 in the messages, so index 9 is row 10.
    EXPECT_EQ(view->GetSelected(kSettingsPage, 9), 1) << "new fleets fight at night";
    EXPECT_EQ(view->GetSelected(kSettingsPage, 15), 2) << "level bombing 1.0";
    // Hit-rate rows come in pairs, one for each side, at kind * 2 + side. Row 4 is therefore kind
    // 2, side 0.
    EXPECT_EQ(view->GetSelected(kHitRatePage, 4), 2) << "shore bombardment starts high";
    ExpectMarkers(view, kSettingsPage);
    EXPECT_EQ(Pixel(view, kTabMarkers[0].TopLeft()), kGreen);
    EXPECT_EQ(Pixel(view, kTabMarkers[1].TopLeft()), kBlack);
    EXPECT_EQ(MarkerPixel(view, kSettingsPage, kScrapRow, 1), kGreen) << "scrapping asks first";

    // The pointer was put on the bottom button, which is lit.
    CPoint cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor, app.H().ToScreen(view, kBottomButton.CenterPoint()));
    EXPECT_TRUE(view->IsBottomLit());
    // Passing false leaves the pointer alone, so this only works if the view really moved it onto
    // the button.
    const std::vector<std::pair<WPARAM, LPARAM>> posted = PressBottom(view, false);
    EXPECT_EQ(posted, (std::vector<std::pair<WPARAM, LPARAM>>{{StepCode(TurnStep::StartDialogs), 0}}));
}

TEST_F(OptionViewTest, EveryButtonOfEveryRowStoresAtOnceAndMovesItsRowsGreenMarker) {
    ScopedCheckFlag noEffect(NOEFFECT);
    COptionView* view = Open(1);
    ASSERT_NE(view, nullptr);
    for (int page : {kSettingsPage, kHitRatePage}) {
        // The view opens on the settings page, so only the second pass has to change pages first.
        if (page == kHitRatePage) app.H().Click(view, kTabs[kHitRatePage].CenterPoint());
        ASSERT_EQ(view->GetPage(), page);
        for (int row = 0; row < RowCount(page); ++row) {
            // Last button first, so that every click changes the value.
            for (int button = ButtonCount(page, row) - 1; button >= 0; --button) {
                // Left of centre: the shared column with the right-hand neighbour is avoided.
                const CRect rect = ButtonRect(page, row, button);
                app.H().Click(view, CPoint(rect.left + 20, rect.top + 9));
                // The header is read straight after the click, with no confirming step between,
                // because a choice is stored as soon as it is made.
                EXPECT_EQ(COptionRules::GetButton(*header, page, row), button)
                    << "page " << page << " row " << row + 1 << " button " << button;
                EXPECT_EQ(view->GetSelected(page, row), button);
                EXPECT_EQ(MarkerPixel(view, page, row, button), kGreen);
                // The buttons are clicked from right to left, so the right-hand neighbour is the
                // one selected just before and its marker must have gone black. The last button
                // has no such neighbour.
                if (button + 1 < ButtonCount(page, row)) {
                    EXPECT_EQ(MarkerPixel(view, page, row, button + 1), kBlack);
                }
            }
        }
        ExpectMarkers(view, page);
    }
    // Every settings row now holds its first button's value, every level 0.
    EXPECT_EQ(header->m_bNightBattle, 0);
    // Button 0 stores 1 in this row but 0 in the night battle and level bombing rows, so these
    // checks tell a button's position from the value it stores.
    EXPECT_EQ(header->m_bLandCountAll, 1);
    EXPECT_EQ(header->m_nLevelBombingShip, 0);
    // Index 31 is the last hit-rate row: kind 15, side 1, from 15 * 2 + 1.
    EXPECT_EQ(header->m_anHitRateLevel[31], 0);
}

TEST_F(OptionViewTest, RowsSeventeenAndEighteenChangeOnlyInsideTheirTwoButtons) {
    ScopedCheckFlag noEffect(NOEFFECT);
    COptionView* view = Open(1);
    ASSERT_NE(view, nullptr);
    for (int row : {16, 17}) {
        const CRect first = ButtonRect(kSettingsPage, row, 0);
        const CRect second = ButtonRect(kSettingsPage, row, 1);
        // The right and bottom edges lie outside a button, so second.right and second.bottom are
        // the first column and line past it, while left - 1 and top - 1 are the last ones before
        // it.
        for (CPoint miss : {CPoint(first.left - 1, first.top + 9), CPoint(second.right, second.top + 9),
                            CPoint(first.left + 30, first.top - 1), CPoint(second.left + 30, second.bottom),
                            CPoint(242 + 30, first.top + 9)}) {
            app.H().Click(view, miss);
            // Both rows start on button 1 after the reset, so a miss must leave them there.
            EXPECT_EQ(COptionRules::GetSettingsButton(*header, row), 1) << "row " << row + 1 << " at " << miss.x;
        }
        app.H().Click(view, CPoint(second.left - 1, first.top + 9));
        EXPECT_EQ(COptionRules::GetSettingsButton(*header, row), 0) << "the first button's last column";
    }
}

TEST_F(OptionViewTest, TheTabsSwitchPagesAndTheShownPagesTabChangesNothing) {
    ScopedCheckFlag noEffect(NOEFFECT);
    COptionView* view = Open(1);
    ASSERT_NE(view, nullptr);
    // The settings page is already showing, so this click must leave it as it is.
    app.H().Click(view, kTabs[kSettingsPage].CenterPoint());
    EXPECT_EQ(view->GetPage(), kSettingsPage);
    app.H().Click(view, kTabs[kHitRatePage].CenterPoint());
    ASSERT_EQ(view->GetPage(), kHitRatePage);
    EXPECT_EQ(Pixel(view, kTabMarkers[0].TopLeft()), kBlack);
    EXPECT_EQ(Pixel(view, kTabMarkers[1].TopLeft()), kGreen);
    ExpectMarkers(view, kHitRatePage);
    EXPECT_TRUE(view->IsTabLit(kHitRatePage)) << "the pointer still lies on the tab";

    // Level 2 of the left block in the second row: weapon kind 1, the Japanese side.
    const CRect level2 = ButtonRect(kHitRatePage, 1 * 2 + 0, 2);
    EXPECT_EQ(level2.TopLeft(), CPoint(468, 104));
    app.H().Click(view, level2.CenterPoint());
    // Both sides of kind 1 start at level 1. The click raises index 2 (1 * 2 + 0) to 2, while
    // index 3 (1 * 2 + 1) must stay at 1.
    EXPECT_EQ(header->m_anHitRateLevel[2], 2);
    EXPECT_EQ(header->m_anHitRateLevel[3], 1) << "the Allied side keeps its level";
    // Clicking the tab of the page already shown must neither turn the page nor put the level just
    // chosen back to its default.
    app.H().Click(view, kTabs[kHitRatePage].CenterPoint());
    EXPECT_EQ(view->GetPage(), kHitRatePage);
    EXPECT_EQ(header->m_anHitRateLevel[2], 2);

    app.H().Click(view, kTabs[kSettingsPage].CenterPoint());
    EXPECT_EQ(view->GetPage(), kSettingsPage);
    ExpectMarkers(view, kSettingsPage);
}

TEST_F(OptionViewTest, AHoveredButtonsLabelTurnsWhiteAndBlackAgainWhenThePointerLeaves) {
    ScopedCheckFlag noEffect(NOEFFECT);
    COptionView* view = Open(1);
    ASSERT_NE(view, nullptr);
    const CRect button = ButtonRect(kSettingsPage, 4, 3);
    const CRect label = LabelRect(button, MarkerRect(button));
    const int dark = CountPixels(view, label, kBlack);
    // Guards the comparisons below: with an empty label both counts would be 0 and they would pass
    // without proving anything.
    ASSERT_GT(dark, 10) << "the label is drawn in black";
    EXPECT_EQ(CountPixels(view, label, kWhite), 0);
    app.H().MoveMouse(view, button.CenterPoint());
    EXPECT_EQ(view->GetHovered(kSettingsPage, 4), 3);
    // An equal count shows that the label's black pixels changed colour and that no others turned
    // white.
    EXPECT_EQ(CountPixels(view, label, kWhite), dark);
    EXPECT_EQ(CountPixels(view, label, kBlack), 0);
    // This point lies on no button, so the row's hover goes back to -1 and the bottom button stays
    // dark as well.
    app.H().MoveMouse(view, CPoint(600, 480));
    EXPECT_EQ(view->GetHovered(kSettingsPage, 4), -1);
    EXPECT_EQ(CountPixels(view, label, kBlack), dark);
    EXPECT_FALSE(view->IsBottomLit());
}

TEST_F(OptionViewTest, DuringPlayTheScrappingRowIsDisabledAndTheBottomButtonGoesBackToTheScreenBefore) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CView* title = frame->GetActiveView();
    ASSERT_EQ(title, frame->m_pTitleView);
    COptionView* view = Open(0);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsBottomLit()) << "the pointer stays where it was";
    EXPECT_NE(frame->m_pTitleView, nullptr) << "the screen before stays";
    const CRect scrap = ButtonRect(kSettingsPage, kScrapRow, 1);
    const CRect label = LabelRect(scrap, MarkerRect(scrap));
    EXPECT_EQ(CountPixels(view, label, kBlack), 0) << "the disabled look covers the row";
    app.H().Click(view, CPoint(scrap.left + 20, scrap.top + 9));
    // The disabled row does not react to the pointer at all, so it reports no hovered button even
    // with the pointer on one.
    EXPECT_EQ(view->GetHovered(kSettingsPage, kScrapRow), -1);
    EXPECT_EQ(header->m_nScrapConfirmation, 0) << "the row ignores the mouse";
    EXPECT_EQ(view->GetSelected(kSettingsPage, kScrapRow), 1);
    // Index 11 is on button 0 after the reset, which stores 1. Clicking button 1 therefore has to
    // change the field to 0.
    const CRect row12 = ButtonRect(kSettingsPage, 11, 1);
    app.H().Click(view, CPoint(row12.left + 20, row12.top + 9));
    EXPECT_EQ(header->m_bInitiativePenalty, 0) << "the other rows work";

    // The pointer has to be moved this time, since opening during play did not place it. The
    // recorder takes the step in the frame's place, so the frame stays on this screen until the
    // step is posted to it below.
    const std::vector<std::pair<WPARAM, LPARAM>> posted = PressBottom(view, true);
    EXPECT_EQ(posted, (std::vector<std::pair<WPARAM, LPARAM>>{{StepCode(TurnStep::MapScreen), 0}}));
    // The frame's answer to 98: with no map, back to the title.
    PostStep(*frame, TurnStep::MapScreen);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->GetActiveView(), title);
    // The frame has let go of the option view by now, so view must not be used after this point.
    EXPECT_EQ(frame->m_pOptionView, nullptr);
}

TEST_F(OptionViewTest, WithoutTheSoundDevicesTheirRowsWearTheDisabledLookAndStillWork) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // The devices count as missing only while the screen opens. Both flags go back to 1 before the
    // first assertion, so a failing test cannot leave them at 0 for the tests that follow.
    MusicDeviceUsable = 0;
    WaveDeviceUsable = 0;
    COptionView* view = Open(1);
    MusicDeviceUsable = 1;
    WaveDeviceUsable = 1;
    ASSERT_NE(view, nullptr);
    for (int row : {0, 1}) {
        const CRect button = ButtonRect(kSettingsPage, row, 0);
        EXPECT_EQ(CountPixels(view, LabelRect(button, MarkerRect(button)), kBlack), 0) << "row " << row + 1;
        app.H().Click(view, CPoint(button.left + 20, button.top + 9));
    }
    EXPECT_EQ(header->m_bLandCountAll, 1);
    // The reset leaves this row on button 1, which stores 0, so the 1 can only come from the click
    // on the disabled-looking button.
    EXPECT_EQ(header->m_nAllianceMorale, 1);
    const CRect scrap = ButtonRect(kSettingsPage, kScrapRow, 0);
    EXPECT_GT(CountPixels(view, LabelRect(scrap, MarkerRect(scrap)), kBlack), 10) << "scrapping is open at a new game";
}

TEST_F(OptionViewTest, TheWipeInUncoversTheScreenTenRowsATickAndIgnoresInputAndStaleTicks) {
    // NOEFFECT is not set here, so the wipe runs and the view starts out fully covered.
    COptionView* view = Open(1);
    ASSERT_NE(view, nullptr);
    const UINT timer = view->GetWipeTimerId();
    ASSERT_NE(timer, 0u);
    EXPECT_EQ(view->GetRevealed().Height(), 0);
    // Input during the wipe does nothing.
    const CRect row1 = ButtonRect(kSettingsPage, 0, 1);
    app.H().Click(view, CPoint(row1.left + 20, row1.top + 9));
    app.H().Click(view, kTabs[kHitRatePage].CenterPoint());
    // Button 1 of the first row would have stored 0, so the reset's 1 shows that the click was
    // ignored.
    EXPECT_EQ(header->m_bLandCountAll, 1);
    EXPECT_EQ(view->GetPage(), kSettingsPage);
    EXPECT_EQ(view->GetHovered(kSettingsPage, 0), -1);
    // A tick of another timer is not this wipe's.
    view->SendMessage(GetTriggerMessage(), kTriggerAnimationTick, static_cast<LPARAM>(timer + 1000));
    EXPECT_EQ(view->GetRevealed().Height(), 0);
    // At ten rows a tick, the 30 rows uncovered here are three ticks.
    app.H().AdvanceTime(30);
    EXPECT_EQ(view->GetRevealed().bottom, 30);
    app.H().AdvanceTime(1000);
    EXPECT_EQ(view->GetWipeTimerId(), 0u) << "the wipe is over";
    // The uncovered area ends exactly at the client size, however much further the clock was moved
    // on.
    EXPECT_EQ(view->GetRevealed(), CRect(CPoint(0, 0), kClientSize));
    // Right after the wipe the bottom button under the pointer is lit.
    EXPECT_TRUE(view->IsBottomLit());
    const std::vector<std::pair<WPARAM, LPARAM>> posted = PressBottom(view, false);
    EXPECT_EQ(posted, (std::vector<std::pair<WPARAM, LPARAM>>{{StepCode(TurnStep::StartDialogs), 0}}));
}

TEST_F(OptionViewTest, NoEffectMeansNoWipeTimer) {
    ScopedCheckFlag noEffect(NOEFFECT);
    COptionView* view = Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetWipeTimerId(), 0u);
    EXPECT_EQ(view->GetRevealed(), CRect(CPoint(0, 0), kClientSize));
    EXPECT_EQ(MarkerPixel(view, kSettingsPage, 17, 1), kGreen) << "the last row is shown at once";
}

} // namespace

namespace {

// A page picture that is missing, or too small for the screen's rectangles, is not drawn from:
// the screen shows the panel colour and its buttons still work.
TEST_F(OptionViewTest, WithoutAUsablePagePictureTheScreenIsPlainAndStillWorks) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // The pictures are changed after the program has started but before the view opens, so the
    // view meets one missing file and one that is too small.
    std::filesystem::remove(app.folder / kHitRatePicture);
    // A 2 x 2 24-bit picture under the settings page's name.
    std::string tiny("BM", 2);
    const unsigned char rest[] = {70, 0, 0, 0, 0, 0,  0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24,
                                  0,  0, 0, 0, 0, 16, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The length is passed explicitly because the bytes contain zeros, which would end a plain C
    // string early.
    tiny.append(reinterpret_cast<const char*>(rest), sizeof rest);
    tiny.append(16, '\x7f');
    app.folder.WriteFile(kSettingsPicture, tiny);
    COptionView* view = Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Pixel(view, CPoint(400, 300)), 0x0D4F5Fu);
    const CRect row3 = ButtonRect(kSettingsPage, 2, 1);
    app.H().Click(view, CPoint(row3.left + 20, row3.top + 9));
    // The reset leaves 1 in this field and button 1 stores 0, so the change proves that the click
    // got through without a picture.
    EXPECT_EQ(header->m_bShowEnemyNames, 0);
    app.H().Click(view, kTabs[kHitRatePage].CenterPoint());
    EXPECT_EQ(view->GetPage(), kHitRatePage);
    EXPECT_EQ(Pixel(view, CPoint(400, 300)), 0x0D4F5Fu);
    const CRect level0 = ButtonRect(kHitRatePage, 0, 0);
    app.H().Click(view, level0.CenterPoint());
    EXPECT_EQ(header->m_anHitRateLevel[0], 0);
}

TEST_F(OptionViewTest, EachWipeTickShowsWhatAWholePaintShows) {
    COptionView* view = Open(1);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetWipeTimerId(), 0u);
    // The callback stays true while the wipe's timer exists. The id drops to 0 when the wipe is
    // over.
    ExpectWipeShowsWholePaints(app.H(), *view, [&] { return view->GetWipeTimerId() != 0; });
}

} // namespace
