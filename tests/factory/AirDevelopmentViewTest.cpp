// The aircraft development screen headless, in the whole program with pictures whose parts have
// colours of their own: the rows' pictures (a missing one shows the picture for no type), the
// priority marker and its choice, stopping a type, the end of the step with its announcements,
// the right click of a mode and the check-flag screen's refresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "factory/AirDevelopmentLayout.h"
#include "factory/AirDevelopmentView.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/SinarioHeader.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/ScopedCheckFlag.h"

namespace air_development_view_test {

using namespace AirDevelopmentLayout;

// The colours differ from one another so that a single pixel names the part it came from. kGreen
// serves twice: as the frame of the side views, which the screen must leave out when drawing, and
// as the colour expected of a lit lamp.
constexpr std::uint32_t kScreenColour = 0x101010;
constexpr std::uint32_t kPriorityLit = 0x0000AA;
constexpr std::uint32_t kStopLit = 0x0000BB;
constexpr std::uint32_t kEndLit = 0x00AA00;
constexpr std::uint32_t kInfoLit = 0xAA00AA;
constexpr std::uint32_t kEmptyInfo = 0x303030;
constexpr std::uint32_t kMarkerColour = 0xCC0000;
constexpr std::uint32_t kBlankColour = 0x224466;
constexpr std::uint32_t kNoTypeColour = 0x777777;
constexpr std::uint32_t kGreen = 0x00FF00;

// The number goes into the red byte, so 3 gives 0x780080, 5 gives 0xC80080 and 6 gives 0xF00080. A
// number above 6 would overflow that byte: 40 * 7 is 280.
std::uint32_t SymbolColour(int number) { return (static_cast<std::uint32_t>(40 * number) << 16) | 0x80; }

// Paints the 800 x 544 screen picture. The top 519 rows are one flat colour, and the strip below
// holds the button, cover and marker faces at the places the layout names, each in its own colour.
// The first matching rectangle wins, and what is left is black.
std::uint32_t BackgroundColour(int x, int y) {
    const CPoint p(x, y);
    if (y < 519) return kScreenColour;
    if (CRect(kLitPriorityFace, kPriorityButton.Size()).PtInRect(p)) return kPriorityLit;
    if (CRect(kLitStopFace, kStopButton.Size()).PtInRect(p)) return kStopLit;
    if (CRect(kLitEndFace, kEndButton.Size()).PtInRect(p)) return kEndLit;
    if (CRect(kLitInfoFace, kInfoButton.Size()).PtInRect(p)) return kInfoLit;
    if (CRect(kEmptyInfoFace, kInfoButton.Size()).PtInRect(p)) return kEmptyInfo;
    if (CRect(kMarkerFace, kPriorityMarker.Size()).PtInRect(p)) return kMarkerColour;
    return 0;
}

// A side view: its colour inside a green frame four pixels wide.
std::string SymbolBmp(std::uint32_t colour) {
    return MakeBmp24(kSymbolSize.cx, kSymbolSize.cy, [colour](int x, int y) {
        // The frame gives the tests a spot, such as (1, 1), where a keyed drawing shows the screen
        // behind it, while the centre shows the type's own colour.
        const bool edge = x < 4 || y < 4 || x >= kSymbolSize.cx - 4 || y >= kSymbolSize.cy - 4;
        return edge ? kGreen : colour;
    });
}

// What a message box showed, copied out while it was still open, because the checks run after it
// has been dismissed.
struct ShownAirBox {
    std::string caption;
    std::string text;
    CRect textRect;
};

// Builds a small known set of types in the document before each test. A test may still change the
// types or the header, then calls Open, which makes the screen read them.
class AirDevelopmentViewTest : public ::testing::Test {
protected:
    // The pictures and the screen class are put in place before the program starts, and the
    // document is filled only afterwards, since it is reached through the frame. No airsym99.bmp
    // is written, which makes 天雷 the type with a missing picture.
    void SetUp() override {
        for (const char* name : {kNavyPicture, kArmyPicture})
            app.folder.WriteFile(name, MakeBmp24(800, 544, BackgroundColour));
        app.folder.WriteFile(kBlankGraphicPicture,
                             MakeBmp24(kGraphicSize.cx, kGraphicSize.cy, [](int, int) { return kBlankColour; }));
        app.folder.WriteFile(kNoSymbolPicture, SymbolBmp(kNoTypeColour));
        for (int number : {3, 5, 6})
            app.folder.WriteFile("airsym" + std::to_string(number) + ".bmp", SymbolBmp(SymbolColour(number)));
        // The class registered before is kept so that TearDown can put it back for tests that
        // follow in the same process.
        m_previous = RegisterScreenView(ScreenKind::AirDevelopment, RUNTIME_CLASS(CAirDevelopmentView));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // Whatever types the start left are dropped first, so the lines hold just those added
        // below. The array is then marked as owner, because AddType fills it with objects from new
        // that the fixture does not delete.
        doc->m_AirArray.DeleteOwnedElements();
        doc->m_AirArray.m_bOwnsElements = 1;
        CSinarioHeader& header = doc->m_SinarioHeader;
        header.m_nTurn = 12;
        header.m_nPhase = TurnPhase::AirDevelopmentFirst;
        // With -1 no line is chosen yet; opening a screen then settles on its first line with a
        // target, 0 for the navy and 8 for the army.
        header.m_nNavyAirPriority = -1;
        header.m_nArmyAirPriority = -1;
        // Line 0: 烈風 in development without a prototype. Line 1: nothing. Line 2: 天雷 one point
        // from done (its picture file is missing), 震電 after it. Line 8, the army's: 鍾馗.
        reppu = AddType("烈風", 0, 0, 12, 3);
        AddType("月光", 2, 0, 0, 6);
        tenrai = AddType("天雷", 2, 1, 1, 99);
        shinden = AddType("震電", 2, 2, 30, 5);
        shoki = AddType("鍾馗", 8, 0, 20, 6);
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
        RegisterScreenView(ScreenKind::AirDevelopment, m_previous);
    }
    // Every type costs 40 points in all, and its prototype counts as built once 10 or fewer
    // remain. The returned pointer stays usable in the test because the array holds the object
    // itself.
    CAir* AddType(const char* name, int category, int order, int remaining, int picture) {
        CAir* type = new CAir;
        type->m_strShortName = name;
        type->m_nDevelopmentCategory = category;
        type->m_nDevelopmentOrder = order;
        type->m_nDevelopment = remaining;
        type->m_nDevelopmentPoints = 40;
        type->m_nPicture = picture;
        doc->m_AirArray.Add(type);
        return type;
    }
    // Screen 0 is the navy's and 1 the army's. The result is null if another view is active, so
    // each test checks it before going on.
    CAirDevelopmentView* Open(int screen) {
        frame->SwitchToAirDevelopmentView(screen);
        app.H().PumpUntilIdle();
        return dynamic_cast<CAirDevelopmentView*>(frame->GetActiveView());
    }
    // Every box that opens is read and answered (OK, or the queued answer of a question).
    void AnswerBoxes() {
        // Each step that finds a box queues its successor before closing it, so one call covers a
        // whole run of boxes. The chain ends if a step runs while another kind of window is
        // active.
        app.H().AddStep([this] {
            auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
            if (!box) return;
            boxes.push_back({box->m_strCaption.GetString(), box->m_strText.GetString(), box->GetTextRect()});
            AnswerBoxes();
            // Only a box of style 1 asks a question and gets the test's answer; the others just
            // take OK.
            box->EndDialog(box->m_nStyle == 1 ? answer : IDOK);
        });
    }
    std::uint32_t Pixel(CWnd* wnd, CPoint client) { return app.H().ClientPixel(wnd, client); }
    // 27 is the Esc character. SendMessage returns only when the view has handled it, so the
    // effects can be checked at once.
    static void SendEscape(CWnd* view) { view->SendMessage(WM_CHAR, 27, 0); }
    // The pointer is moved first, as the player's would be, so that the view knows what is under
    // it when the click comes.
    void ClickAt(CWnd* view, CPoint point) {
        app.H().MoveMouse(view, point);
        app.H().Click(view, point);
        app.H().PumpUntilIdle();
    }
    // Call this before pumping again, or the frame would receive the posted steps and they would
    // no longer be in the queue.
    std::vector<TurnStep> FrameSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }
    // The size of a zero in the 16-point-named Gothic font, used as the unit for the height of the
    // text lines in a box.
    CSize BoxCell() {
        CSize cell;
        MeasureZeroDigit(frame, &FontGothic16, cell);
        return cell;
    }
    // The centre lies well inside the green frame, so it shows the type's colour. The row is the
    // one on the screen, not the line number.
    static CPoint GraphicCentre(int row) { return AtRow(kGraphicArea, row).CenterPoint(); }

    // Filled in the order in which the boxes opened, and never emptied during a test, so the later
    // checks count all boxes so far.
    std::vector<ShownAirBox> boxes;
    int answer = IDNO;
    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    // These point into the document's array, which owns them; 月光 is not kept because no test needs
    // to look at it.
    CAir* reppu = nullptr;
    CAir* tenrai = nullptr;
    CAir* shinden = nullptr;
    CAir* shoki = nullptr;
    const CRuntimeClass* m_previous = nullptr;
};

TEST_F(AirDevelopmentViewTest, UnderNoEffectTheRowsPicturesAndMarkerAreShownAndTheScreenAnswersAtOnce) {
    ScopedCheckFlag noEffect(NOEFFECT);
    doc->m_SinarioHeader.m_nNavyAirPriority = 1; // a line without a target: moves to line 0
    CAirDevelopmentView* view = Open(0);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->WaitsForEnd());
    EXPECT_FALSE(view->IsArmy());
    const CAirDevelopmentRows* rows = view->GetRows();
    ASSERT_NE(rows, nullptr);
    // The corrected priority must reach both the rows and the header, since the header is what
    // outlives the screen.
    EXPECT_EQ(rows->GetPriority(), 0);
    EXPECT_EQ(doc->m_SinarioHeader.m_nNavyAirPriority, 0);
    EXPECT_EQ(rows->GetRow(2).m_pTarget, tenrai);
    EXPECT_EQ(rows->GetRow(8).m_pTarget, shoki);
    // Turn 12 from SetUp is the third turn of January 1942.
    EXPECT_STREQ(rows->GetDateText().GetString(), "1942年 1月第 3ターン");

    // Each row's side view, keyed; the missing file and the empty line show the picture for none.
    EXPECT_EQ(Pixel(view, GraphicCentre(0)), SymbolColour(3));
    // One pixel in from the corner is still frame, so seeing the screen colour here proves that
    // green was left out.
    EXPECT_EQ(Pixel(view, AtRow(kGraphicArea, 0).TopLeft() + CSize(1, 1)), kScreenColour);
    EXPECT_EQ(Pixel(view, GraphicCentre(2)), kNoTypeColour);
    EXPECT_EQ(Pixel(view, GraphicCentre(1)), kNoTypeColour);
    // The empty line's data button is covered; the marker on the priority row only.
    EXPECT_EQ(Pixel(view, AtRow(kInfoButton, 1).CenterPoint()), kEmptyInfo);
    EXPECT_NE(Pixel(view, AtRow(kInfoButton, 0).CenterPoint()), kEmptyInfo);
    EXPECT_EQ(Pixel(view, AtRow(kPriorityMarker, 0).CenterPoint()), kMarkerColour);
    EXPECT_NE(Pixel(view, AtRow(kPriorityMarker, 2).CenterPoint()), kMarkerColour);

    // Only the pointer moves from here on, with no click: the faces must light under it, and the
    // data button's row must follow it.
    app.H().MoveMouse(view, kEndButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(Pixel(view, kEndButton.CenterPoint()), kEndLit);
    app.H().MoveMouse(view, AtRow(kInfoButton, 0).CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetInfoRow(), 0);
    EXPECT_EQ(Pixel(view, AtRow(kInfoButton, 0).CenterPoint()), kInfoLit);
    app.H().MoveMouse(view, AtRow(kInfoButton, 1).CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetInfoRow(), -1) << "no data button on an empty line";
}

// The priority moves to line 2: 天雷's last point is done whatever the speed, its left-over goes
// to 震電, and the box shows both pictures. Line 0 goes by its own speed alone.
TEST_F(AirDevelopmentViewTest, ThePlayerPicksThePriorityAndTheEndFinishesATypeWithBothPictures) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CAirDevelopmentView* view = Open(0);
    ASSERT_NE(view, nullptr);
    ClickAt(view, kPriorityHit.CenterPoint());
    ASSERT_EQ(view->GetMode(), CAirDevelopmentView::Mode::Priority);
    EXPECT_EQ(view->GetNoticeCode(), 44);
    EXPECT_EQ(Pixel(view, kPriorityLamp.CenterPoint()), kGreen);
    // An empty line must not count as hovered, otherwise the priority could be given to a line
    // with nothing to develop.
    app.H().MoveMouse(view, GraphicCentre(1));
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetHoveredGraphic(), -1);
    app.H().MoveMouse(view, GraphicCentre(2));
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetHoveredGraphic(), 2);
    // The hovered picture is inverted: 0x777777 becomes 0x888888.
    EXPECT_EQ(Pixel(view, GraphicCentre(2)), kNoTypeColour ^ 0xFFFFFFu);
    app.H().Click(view, GraphicCentre(2));
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetMode(), CAirDevelopmentView::Mode::None);
    EXPECT_EQ(doc->m_SinarioHeader.m_nNavyAirPriority, 2);
    EXPECT_EQ(Pixel(view, AtRow(kPriorityMarker, 2).CenterPoint()), kMarkerColour);
    EXPECT_EQ(Pixel(view, kPriorityLamp.CenterPoint()), 0u);

    // The speeds must be read before the step ends, because afterwards row 2 stands for 震電. They
    // serve below as indexes from 0 to 2.
    const int reppuSpeed = view->GetRows()->GetRow(0).m_nSpeed;
    const int tenraiSpeed = view->GetRows()->GetRow(2).m_nSpeed;
    // Queued before Esc, since the boxes open while Esc is still being handled.
    AnswerBoxes();
    SendEscape(view);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::AirDevelopmentSecond});
    const int reppuAfter[] = {12, 11, 10};
    const int shindenAfter[] = {30, 29, 28};
    EXPECT_EQ(reppu->m_nDevelopment, reppuAfter[reppuSpeed]);
    EXPECT_EQ(tenrai->m_nDevelopment, 0);
    EXPECT_EQ(shinden->m_nDevelopment, shindenAfter[tenraiSpeed]);
    EXPECT_EQ(shoki->m_nDevelopment, 20) << "the army's line waits for its own screen";
    // 烈風 reaches its prototype (10 of 40) only at speed 2.
    ASSERT_EQ(boxes.size(), reppuSpeed == 2 ? 2u : 1u);
    if (reppuSpeed == 2) {
        EXPECT_EQ(boxes.front().caption, "試作機完成");
    }
    const ShownAirBox& finished = boxes.back();
    EXPECT_EQ(finished.caption, "開発終了");
    const CSize cell = BoxCell();
    // Two pictures one above the other and five lines of text make up the height.
    EXPECT_EQ(finished.textRect.Height(), 2 * kSymbolSize.cy + 5 * cell.cy);
    EXPECT_GE(finished.textRect.Width(), kSymbolSize.cx);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetRows()->GetRow(2).m_pTarget, shinden);
    EXPECT_EQ(Pixel(view, GraphicCentre(2)), SymbolColour(5));
}

TEST_F(AirDevelopmentViewTest, StoppingNeedsThePrototypeAndAsksBeforeTheNextTypeStarts) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // At 8 points left 天雷 is past the prototype mark of 10, so it may be stopped, while 烈風 with 12
    // may not.
    tenrai->m_nDevelopment = 8;
    CAirDevelopmentView* view = Open(0);
    ASSERT_NE(view, nullptr);
    AnswerBoxes();
    ClickAt(view, kStopButton.CenterPoint());
    ASSERT_EQ(view->GetMode(), CAirDevelopmentView::Mode::Stop);
    EXPECT_EQ(view->GetNoticeCode(), 45);
    EXPECT_EQ(Pixel(view, kStopLamp.CenterPoint()), kGreen);

    ClickAt(view, GraphicCentre(0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "開発中止");
    EXPECT_EQ(boxes[0].text, "試作機が完成していません");
    EXPECT_EQ(view->GetMode(), CAirDevelopmentView::Mode::Stop) << "the mode stays";
    EXPECT_EQ(reppu->m_nDevelopment, 12);

    // Answering No must leave the type untouched. The mode stays on as well, since the next click
    // asks again without the stop button being pressed anew.
    answer = IDNO;
    ClickAt(view, GraphicCentre(2));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find("天雷の開発を中止し、"), std::string::npos) << boxes[1].text;
    EXPECT_NE(boxes[1].text.find("震電の開発を開始しますか？"), std::string::npos) << boxes[1].text;
    EXPECT_EQ(tenrai->m_nDevelopment, 8);

    answer = IDYES;
    // Elsewhere in the picture: two clicks on one spot would make a double click.
    ClickAt(view, GraphicCentre(2) + CSize(40, 0));
    ASSERT_EQ(boxes.size(), 3u);
    // A stopped type is marked with -1, unlike a finished one, which stands at 0.
    EXPECT_EQ(tenrai->m_nDevelopment, -1);
    EXPECT_EQ(shinden->m_nDevelopment, 30) << "nothing carries over";
    EXPECT_EQ(view->GetMode(), CAirDevelopmentView::Mode::None);
    EXPECT_EQ(view->GetRows()->GetRow(2).m_pTarget, shinden);
    // The colour is not inverted although the pointer is still over the picture, because the mode
    // has ended.
    EXPECT_EQ(Pixel(view, GraphicCentre(2)), SymbolColour(5));
    // Stopping a type does not end the player's step, so nothing may be posted to the frame.
    EXPECT_TRUE(FrameSteps().empty());
}

TEST_F(AirDevelopmentViewTest, ARightClickInAModeOnlyLeavesIt) {
    ScopedCheckFlag noEffect(NOEFFECT);
    ScopedCheckFlag rightClick(RIGHTCLICK);
    CAirDevelopmentView* view = Open(0);
    ASSERT_NE(view, nullptr);
    ClickAt(view, kPriorityHit.CenterPoint());
    ASSERT_EQ(view->GetMode(), CAirDevelopmentView::Mode::Priority);
    // Outside a mode a right click could mean more, so the checks below make sure that the view is
    // still the active one and the program was not asked to quit.
    app.H().RightClick(view, CPoint(300, 300));
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetMode(), CAirDevelopmentView::Mode::None);
    EXPECT_EQ(view->GetNoticeCode(), 0);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_FALSE(app.H().QuitReceived());
    // The 0 was set when the screen opened with no priority chosen; leaving the mode must not
    // alter it.
    EXPECT_EQ(doc->m_SinarioHeader.m_nNavyAirPriority, 0);
}

// The army's screen: its own lines, and tank development after it.
TEST_F(AirDevelopmentViewTest, TheArmyScreenAdvancesItsLinesAndPostsTankDevelopment) {
    ScopedCheckFlag noEffect(NOEFFECT);
    doc->m_SinarioHeader.m_nPhase = TurnPhase::AirDevelopmentSecond;
    CAirDevelopmentView* view = Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsArmy());
    EXPECT_EQ(view->GetRows()->GetPriority(), 8);
    EXPECT_EQ(view->RowOf(8), 1);
    EXPECT_EQ(view->RowOf(2), -1);
    EXPECT_EQ(Pixel(view, GraphicCentre(1)), SymbolColour(6));
    EXPECT_EQ(Pixel(view, AtRow(kPriorityMarker, 1).CenterPoint()), kMarkerColour);
    const int speed = view->GetRows()->GetRow(8).m_nSpeed;
    AnswerBoxes();
    SendEscape(view);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::TankDevelopment});
    const int shokiAfter[] = {19, 18, 17}; // one more for the priority
    EXPECT_EQ(shoki->m_nDevelopment, shokiAfter[speed]);
    EXPECT_EQ(reppu->m_nDevelopment, 12);
    // Even at speed 2 鍾馗 only comes down to 17, still above the prototype mark of 10, so there is
    // nothing to announce.
    EXPECT_TRUE(boxes.empty());
}

// The check-flag screen's button asks the showing screen for its rows again.
TEST_F(AirDevelopmentViewTest, TheCheckFlagRefreshReadsTheLinesAgain) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CAirDevelopmentView* view = Open(0);
    ASSERT_NE(view, nullptr);
    reppu->m_nDevelopment = -1;
    AddType("烈風改", 0, 1, 50, 5);
    // The LPARAM carries the runtime class of the screen that is to be refreshed.
    PostStep(*frame, TurnStep::CheckFlagView, reinterpret_cast<LPARAM>(RUNTIME_CLASS(CAirDevelopmentView)));
    app.H().PumpUntilIdle();
    EXPECT_STREQ(view->GetRows()->GetRow(0).m_strName.GetString(), "烈風改");
    EXPECT_EQ(Pixel(view, GraphicCentre(0)), SymbolColour(5));
}

} // namespace air_development_view_test
