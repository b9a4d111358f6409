// The step-screen kit headless, in the whole program: a small screen built on it, shown as the
// mining screen, with an end button, a disabled button carrying a notice, a mode a right click
// leaves and an announcement box whose content the screen paints.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/CheckFlags.h"
#include "model/RefusalTexts.h"
#include "platform/DC.h"
#include "platform/MessageQueue.h"
#include "platform/Surface.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepScreenBackgrounds.h"
#include "shell/StepScreenView.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/ModalStep.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TextFit.h"

namespace step_screen_view_test {

constexpr const char* kKitPicture = "kitscrn.bmp";
constexpr std::uint32_t kKitScreenColor = 0x203040;
constexpr std::uint32_t kKitEndFace = 0xFF0000;
constexpr std::uint32_t kKitLockedFace = 0x00FF00;
constexpr std::uint32_t kKitContentColor = 0xFF00FF;
// A band the screen draws over its picture at every paint.
constexpr std::uint32_t kKitMarkColor = 0x0000FF;
const CRect kKitMark(300, 200, 400, 210);
const CRect kKitEndButton(700, 475, 794, 500);
const CRect kKitLockedButton(590, 475, 692, 500);
constexpr int kKitLockedNotice = 44;
constexpr int kKitModeNotice = 50;

std::uint32_t KitPictureColor(int x, int y) {
    if (y < kStepScreenStripTop) return kKitScreenColor;
    if (y < kStepScreenStripTop + 25 && x >= 204 && x < 298) return kKitEndFace;
    if (y < kStepScreenStripTop + 25 && x < 102) return kKitLockedFace;
    return 0x000000;
}

// The screen the kit serves, as small as the kit's rules allow: the end button ends the step with
// one announcement; a click elsewhere enters a mode that a right click leaves.
class CKitTestScreen : public CStepScreenView {
    DECLARE_DYNCREATE(CKitTestScreen)
public:
    using CStepScreenView::DrawLine;
    void OnInitialUpdate() override {
        CStepScreenView::OnInitialUpdate();
        LoadBackground(kKitPicture, CSize(800, 569));
        m_nEnd = AddButton(kKitEndButton, CPoint(204, 519));
        const int locked = AddButton(kKitLockedButton, CPoint(0, 519), kKitLockedNotice);
        Button(locked).enabled = FALSE;
        StartReveal();
    }
    int m_nEnd = -1;
    std::vector<int> m_clicks;
    int m_nEnds = 0;
    bool m_bMode = false;
    int m_nCancels = 0;
    int m_nAnnouncement = 0;
    bool m_bHoldStep = false;
    bool m_bWipeClose = false;

protected:
    void OnClick(int button, CPoint) override {
        m_clicks.push_back(button);
        if (button == m_nEnd) {
            EndStep();
        } else if (button < 0) {
            m_bMode = true;
            SetNotice(kKitModeNotice);
        }
    }
    void DrawScreen(CDC& canvas, const CSurface&) override { canvas.FillSolidRect(kKitMark, RGB(0, 0, 255)); }
    void UpdateHover(CPoint point) override {
        if (m_bMode) return;
        CStepScreenView::UpdateHover(point);
    }
    void EndStep() override {
        ++m_nEnds;
        BeginEnd();
        m_nAnnouncement = ShowAnnouncement("開発終了", 7);
        // A test that lets the program run on keeps the screen.
        if (m_bWipeClose)
            PostNextStepAfterWipe(TurnStep::Processing);
        else if (!m_bHoldStep)
            PostNextStep(TurnStep::Processing);
    }
    bool CancelMode() override {
        if (!m_bMode) return false;
        m_bMode = false;
        ++m_nCancels;
        SetNotice(0);
        return true;
    }
    CSize MeasureContent(int contentId, CDC&, CFont&) override {
        return contentId == 7 ? CSize(120, 40) : CSize(0, 0);
    }
    void PaintContent(int contentId, CDC& dc, CFont&, const CRect& rect) override {
        if (contentId == 7) dc.FillSolidRect(rect, RGB(255, 0, 255));
    }
};
IMPLEMENT_DYNCREATE(CKitTestScreen, CStepScreenView)

class StepScreenViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile(kKitPicture, MakeBmp24(800, 569, KitPictureColor));
        m_previous = RegisterScreenView(ScreenKind::MineProduct, RUNTIME_CLASS(CKitTestScreen));
        // The step after the kit screen opens another one, so a test may let the program run on.
        m_previousNext = RegisterScreenView(ScreenKind::MakeProduct, RUNTIME_CLASS(CKitTestScreen));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
    }
    void TearDown() override {
        if (HasFailure()) SaveTestCanvas(app.H());
        app.Exit();
        RegisterScreenView(ScreenKind::MineProduct, m_previous);
        RegisterScreenView(ScreenKind::MakeProduct, m_previousNext);
    }
    CKitTestScreen* Open() {
        frame->SwitchToMineProductView();
        app.H().PumpUntilIdle();
        return dynamic_cast<CKitTestScreen*>(frame->GetActiveView());
    }
    std::uint32_t Pixel(CWnd* wnd, CPoint client) { return app.H().ClientPixel(wnd, client); }
    // Sent rather than clicked, so that the step the view posts waits in the queue to be seen.
    static void SendClick(CWnd* view, CPoint point) {
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    std::vector<TurnStep> FrameSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }
    int YellowPixelsOnNoticeLine(CWnd* view) {
        int count = 0;
        for (int y = kStepScreenNoticeLine.top; y < kStepScreenNoticeLine.bottom; ++y)
            for (int x = kStepScreenNoticeLine.left; x < kStepScreenNoticeLine.left + 200; ++x)
                count += Pixel(view, CPoint(x, y)) == 0xFFFF00;
        return count;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    const CRuntimeClass* m_previous = nullptr;
    const CRuntimeClass* m_previousNext = nullptr;
};

TEST_F(StepScreenViewTest, UnderNoEffectTheScreenIsDrawnAndAnswersAtOnce) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CKitTestScreen* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsRevealing());
    EXPECT_TRUE(view->WaitsForEnd());
    EXPECT_EQ(Pixel(view, CPoint(10, 10)), kKitScreenColor);
    EXPECT_EQ(Pixel(view, CPoint(400, 510)), kKitScreenColor);
    // The strip below the visible part is never shown.
    EXPECT_NE(Pixel(view, CPoint(250, 530)), kKitEndFace);

    app.H().MoveMouse(view, kKitEndButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_TRUE(view->Buttons()[view->m_nEnd].hover);
    EXPECT_EQ(Pixel(view, kKitEndButton.CenterPoint()), kKitEndFace);
}

TEST_F(StepScreenViewTest, TheRevealUncoversFromTheTopAndIgnoresInputUntilItEnds) {
    ScopedCheckFlag effect(NOEFFECT, 0);
    CKitTestScreen* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsRevealing());
    EXPECT_FALSE(view->WaitsForEnd());
    app.H().Key(VK_ESCAPE);
    app.H().Click(view, CPoint(100, 100));
    app.H().MoveMouse(view, kKitEndButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->m_nEnds, 0);
    EXPECT_TRUE(view->m_clicks.empty());
    EXPECT_FALSE(view->Buttons()[view->m_nEnd].hover);

    // Three ticks of 10 ms uncover 30 rows.
    app.H().AdvanceTime(30);
    app.H().PumpUntilIdle();
    EXPECT_EQ(Pixel(view, CPoint(10, 25)), kKitScreenColor);
    EXPECT_NE(Pixel(view, CPoint(10, 35)), kKitScreenColor);
    // A paint of the whole view meanwhile (a box closed over it) shows nothing below the band,
    // neither the picture nor what the screen draws over it.
    view->Invalidate(FALSE);
    app.H().PumpUntilIdle();
    EXPECT_NE(Pixel(view, CPoint(10, 35)), kKitScreenColor);
    EXPECT_NE(Pixel(view, kKitMark.CenterPoint()), kKitMarkColor);

    for (int tick = 0; tick < 200 && view->IsRevealing(); ++tick) {
        app.H().AdvanceTime(10);
        app.H().PumpUntilIdle();
    }
    ASSERT_FALSE(view->IsRevealing());
    EXPECT_EQ(Pixel(view, CPoint(10, 500)), kKitScreenColor);
    EXPECT_EQ(Pixel(view, kKitMark.CenterPoint()), kKitMarkColor);
    // The pointer left over the end button lights it as the reveal ends.
    EXPECT_TRUE(view->Buttons()[view->m_nEnd].hover);
    EXPECT_TRUE(view->WaitsForEnd());
    EXPECT_TRUE(FrameSteps().empty());
}

TEST_F(StepScreenViewTest, EscEndsTheStepOnceAndThenTheScreenIsBusy) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CKitTestScreen* view = Open();
    ASSERT_NE(view, nullptr);
    AddModalStep<CMessageDlg>(app.H(), [](CMessageDlg& box) { box.EndDialog(IDOK); });
    // The key reaches the screen: it has the focus once shown.
    view->m_bHoldStep = true;
    app.H().Key(VK_ESCAPE);
    EXPECT_EQ(view->m_nEnds, 1);
    EXPECT_TRUE(view->IsBusy());
    EXPECT_FALSE(view->WaitsForEnd());
    EXPECT_EQ(view->m_nAnnouncement, IDOK);

    view->SendMessage(WM_CHAR, 27, 0);
    SendClick(view, kKitEndButton.CenterPoint());
    EXPECT_EQ(view->m_nEnds, 1);
    EXPECT_TRUE(FrameSteps().empty());
}

TEST_F(StepScreenViewTest, TheEndPostsTheNextStepToTheMainFrame) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CKitTestScreen* view = Open();
    ASSERT_NE(view, nullptr);
    AddModalStep<CMessageDlg>(app.H(), [](CMessageDlg& box) { box.EndDialog(IDOK); });
    view->SendMessage(WM_CHAR, 27, 0);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Processing});
}

TEST_F(StepScreenViewTest, TheClosingWipeBlackensFromTheTopAndOnlyThenHandsOn) {
    ScopedCheckFlag effect(NOEFFECT, 0);
    CKitTestScreen* view = Open();
    ASSERT_NE(view, nullptr);
    for (int tick = 0; tick < 200 && view->IsRevealing(); ++tick)
        app.H().AdvanceTime(10);
    ASSERT_TRUE(view->WaitsForEnd());
    view->m_bWipeClose = true;
    AddModalStep<CMessageDlg>(app.H(), [](CMessageDlg& box) { box.EndDialog(IDOK); });
    SendClick(view, kKitEndButton.CenterPoint());
    ASSERT_TRUE(view->IsClosing());
    EXPECT_TRUE(FrameSteps().empty());

    // Three ticks of 10 ms blacken 30 rows; the rest still shows the screen, and nothing is posted.
    app.H().AdvanceTime(30);
    EXPECT_EQ(Pixel(view, CPoint(10, 25)), 0u);
    EXPECT_EQ(Pixel(view, CPoint(10, 35)), kKitScreenColor);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(frame->m_pMakeProductView, nullptr);
    // A second end while the wipe runs changes nothing.
    view->SendMessage(WM_CHAR, 27, 0);
    EXPECT_EQ(view->m_nEnds, 1);

    // 600 rows take 60 ticks: the step is handed on once the bottom is reached, and its screen opens.
    for (int tick = 0; tick < 100 && frame->m_pMakeProductView == nullptr; ++tick)
        app.H().AdvanceTime(10);
    ASSERT_NE(frame->m_pMakeProductView, nullptr);
    EXPECT_EQ(frame->GetActiveView(), frame->m_pMakeProductView);
    EXPECT_EQ(frame->m_pMineProductView, nullptr);
}

TEST_F(StepScreenViewTest, UnderNoEffectTheClosingWipeIsSkipped) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CKitTestScreen* view = Open();
    ASSERT_NE(view, nullptr);
    view->m_bWipeClose = true;
    AddModalStep<CMessageDlg>(app.H(), [](CMessageDlg& box) { box.EndDialog(IDOK); });
    view->SendMessage(WM_CHAR, 27, 0);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Processing});
}

TEST_F(StepScreenViewTest, AClickActsOnlyOnTheHoveredEnabledButtonAndTheNoticeFollowsTheMouse) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CKitTestScreen* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(YellowPixelsOnNoticeLine(view), 0);

    // Over the disabled button: its notice in yellow, its face unlit, a click acts on nothing.
    app.H().MoveMouse(view, kKitLockedButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetNoticeCode(), kKitLockedNotice);
    EXPECT_GT(YellowPixelsOnNoticeLine(view), 20);
    EXPECT_NE(Pixel(view, kKitLockedButton.CenterPoint()), kKitLockedFace);
    app.H().Click(view, kKitLockedButton.CenterPoint());
    app.H().PumpUntilIdle();
    ASSERT_EQ(view->m_clicks, std::vector<int>{-1});

    // The mode entered keeps the hover where it was; the right click leaves it, closing nothing.
    EXPECT_EQ(view->GetNoticeCode(), kKitModeNotice);
    {
        ScopedCheckFlag rightClick(RIGHTCLICK);
        app.H().RightClick(view, CPoint(300, 300));
        app.H().PumpUntilIdle();
    }
    EXPECT_EQ(view->m_nCancels, 1);
    EXPECT_EQ(view->GetNoticeCode(), 0);
    EXPECT_EQ(frame->GetActiveView(), view);

    app.H().MoveMouse(view, CPoint(300, 300));
    app.H().PumpUntilIdle();
    EXPECT_EQ(YellowPixelsOnNoticeLine(view), 0);
}

TEST_F(StepScreenViewTest, TheAnnouncementBoxTakesTheScreensMeasureAndPainting) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CKitTestScreen* view = Open();
    ASSERT_NE(view, nullptr);
    CRect text;
    std::uint32_t painted = 0;
    CString caption;
    AddModalStep<CMessageDlg>(app.H(), [&](CMessageDlg& box) {
        text = box.GetTextRect();
        caption = box.m_strCaption;
        app.H().PumpUntilIdle();
        painted = app.H().ClientPixel(&box, text.CenterPoint());
        box.EndDialog(IDOK);
    });
    SendClick(view, kKitEndButton.CenterPoint());
    EXPECT_EQ(view->m_clicks, std::vector<int>{view->m_nEnd});
    EXPECT_EQ(text.Width(), 120);
    EXPECT_EQ(text.Height(), 40);
    EXPECT_EQ(painted, kKitContentColor);
    EXPECT_STREQ(caption.GetString(), "開発終了");
    EXPECT_EQ(view->m_nAnnouncement, IDOK);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Processing});
    // The end put out the button it came from.
    EXPECT_FALSE(view->Buttons()[view->m_nEnd].hover);
}

// Two screens on one unchanged picture show one conversion of it; a picture replaced under the
// running game is converted again and shown.
TEST_F(StepScreenViewTest, ScreensOnOnePictureShareOneConversionUntilItIsReplaced) {
    ScopedCheckFlag noEffect(NOEFFECT);
    const CStepScreenBackgrounds& backgrounds = CStepScreenBackgrounds::Instance();
    const long before = backgrounds.Conversions();
    CKitTestScreen* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Pixel(view, CPoint(10, 10)), kKitScreenColor);
    ASSERT_TRUE(frame->SwitchToMakeProductView());
    app.H().PumpUntilIdle();
    auto* next = dynamic_cast<CKitTestScreen*>(frame->GetActiveView());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, view);
    EXPECT_EQ(Pixel(next, CPoint(10, 10)), kKitScreenColor);
    app.H().MoveMouse(next, kKitEndButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(Pixel(next, kKitEndButton.CenterPoint()), kKitEndFace) << "the lit face comes from the shared picture";
    EXPECT_EQ(backgrounds.Conversions() - before, 1);

    app.folder.WriteFile(kKitPicture, MakeBmp24(800, 569, [](int x, int y) {
                             return y < kStepScreenStripTop ? 0x605040u : KitPictureColor(x, y);
                         }));
    CKitTestScreen* replaced = Open();
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(Pixel(replaced, CPoint(10, 10)), 0x605040u);
    EXPECT_EQ(backgrounds.Conversions() - before, 2);
}

// A table row lower than the screens' 16-pixel font (the shipyard's rows are 15): its text shows
// every glyph whole, as in rows of the font's height and more.
TEST_F(StepScreenViewTest, ALineInARowLowerThanTheFontShowsEveryGlyphWhole) {
    CSurface surface(120, 40);
    CDC dc;
    dc.AttachToSurface(&surface, CPoint(0, 0), surface.Bounds());
    for (int height : {14, 15, 16, 18}) {
        for (const char* text : {"海軍工廠", "舞鶴", "上海"}) {
            DrawnTextRecorder recorder;
            CKitTestScreen::DrawLine(dc, text, CRect(4, 10, 110, 10 + height), RGB(255, 255, 255));
            ASSERT_EQ(recorder.Lines().size(), 1u);
            EXPECT_TRUE(LineShowsWhole(recorder.Lines()[0])) << "row of " << height;
        }
    }
}

} // namespace step_screen_view_test
