// The ship-class and land-weapon development screens headless, in the whole program with pictures
// whose parts have colours of their own: the lines shown with their symbols and dates, the priority
// chosen and the stop refused or taken in their modes, and the end of the step with its boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "factory/ClassDevelopmentView.h"
#include "factory/DevelopmentLinesLayout.h"
#include "factory/TankDevelopmentView.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/WindowHelpers.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/DevelopmentItems.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/ScopedCheckFlag.h"

namespace development_lines_view_test {

using namespace DevelopmentLinesLayout;

// Each part of the test pictures has a colour of its own, so one pixel tells which part was drawn.
// A new colour must differ from all of these and from those SymbolColour gives.
constexpr std::uint32_t kFaceColour = 0x101010;
constexpr std::uint32_t kEndLit = 0x00AA00;
constexpr std::uint32_t kEmptyDataColour = 0x777777;
constexpr std::uint32_t kMarkColour = 0xCC0000;
constexpr std::uint32_t kBackdropColour = 0x2040A0;
constexpr std::uint32_t kEmptySymbolColour = 0x505050;
constexpr std::uint32_t kKey = 0x00FF00;

// Gives each picture number its own colour; picture 3, for example, becomes 0x300030.
std::uint32_t SymbolColour(int picture) { return 0x300000u + static_cast<std::uint32_t>(picture) * 0x10u; }

// Paints the screen picture. The rows above 519 are the plain screen, and the 25 rows from 519 to
// 543 hold the parts the view copies from: the lit end button, the greyed data button and the
// priority mark. Everything else down there is black.
std::uint32_t FaceColour(int x, int y) {
    const CPoint p(x, y);
    if (y < 519) return kFaceColour;
    // The lit face is given by its corner alone and takes its size from the button it covers.
    if (CRect(kLitEnd.TopLeft(), kEndButton.Size()).PtInRect(p)) return kEndLit;
    if (kEmptyData.PtInRect(p)) return kEmptyDataColour;
    if (kMarkFace.PtInRect(p)) return kMarkColour;
    return 0;
}

// A symbol: its colour in the left half, the key in the right, where the backdrop shows through.
std::string Symbol(std::uint32_t colour) {
    return MakeBmp24(kSymbolSize.cx, kSymbolSize.cy, [colour](int x, int) { return x < 100 ? colour : kKey; });
}

// A copy of what a message box showed, taken while it is open, since the tests look at it after
// the box has closed.
struct ShownBox {
    std::string caption;
    std::string text;
    CRect content;
    // Style 1 is a yes or no question; AnswerBoxes gives other styles IDOK.
    int style;
};

class DevelopmentLinesViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* picture : {kClassPicture, kTankPicture})
            app.folder.WriteFile(picture, MakeBmp24(800, 544, FaceColour));
        app.folder.WriteFile(kSymbolBackdrop,
                             MakeBmp24(kSymbolSize.cx, kSymbolSize.cy, [](int, int) { return kBackdropColour; }));
        app.folder.WriteFile(kEmptySymbol, Symbol(kEmptySymbolColour));
        // Class and tank symbols with the same number get the same colour. Tests may use picture
        // numbers 1 to 5, as these have files here.
        for (int picture : {1, 2, 3, 4, 5}) {
            char name[32];
            std::snprintf(name, sizeof name, kClassSymbol, picture);
            app.folder.WriteFile(name, Symbol(SymbolColour(picture)));
            std::snprintf(name, sizeof name, kTankSymbol, picture);
            app.folder.WriteFile(name, Symbol(SymbolColour(picture)));
        }
        // Registering returns the view class that was registered before. It is kept because the
        // registration outlasts the test and must be put back in TearDown.
        m_previousClass = RegisterScreenView(ScreenKind::ClassDevelopment, RUNTIME_CLASS(CClassDevelopmentView));
        m_previousTank = RegisterScreenView(ScreenKind::TankDevelopment, RUNTIME_CLASS(CTankDevelopmentView));
        // If this fails, the test body is skipped but TearDown still runs, so the earlier
        // registrations are restored all the same.
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // The tests count on lines holding just the classes and tanks they add, so whatever the
        // start put there is removed first.
        doc->m_ClassArray.DeleteOwnedElements();
        doc->m_CorpsArray.DeleteOwnedElements();
        doc->m_SinarioHeader.m_nTurn = 12; // the third period of January 1942
    }
    void TearDown() override {
        // The canvas is saved before Exit, while the program's screen still exists, under the name
        // of the failed test.
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
        RegisterScreenView(ScreenKind::ClassDevelopment, m_previousClass);
        RegisterScreenView(ScreenKind::TankDevelopment, m_previousTank);
    }
    // Order 0 is the class a line is working on, and order 1 is the one that follows it. The
    // remaining points count down towards 0, and picture selects the symbol file written in SetUp.
    CClass* AddClass(const char* name, int line, int order, int remaining, int cost, int status, int picture) {
        return AddDevelopmentClass(doc->m_ClassArray, {name, line, order, remaining, cost, status, picture});
    }
    // As with classes, points is the work still left, not the work done.
    CCorps* AddTank(const char* name, int line, int order, int points, int cost, int status, int picture) {
        return AddDevelopmentTank(doc->m_CorpsArray, {name, line, order, points, cost, status, picture});
    }
    // Switches to the screen and lets the messages run dry, so the view is created and painted
    // before it is returned. The cast gives null if another view is active, which is why the tests
    // assert the result.
    template <class View> View* Open() {
        if constexpr (std::is_same_v<View, CClassDevelopmentView>)
            frame->SwitchToClassDevelopmentView();
        else
            frame->SwitchToTankDevelopmentView();
        app.H().PumpUntilIdle();
        return dynamic_cast<View*>(frame->GetActiveView());
    }
    // Every box that opens is read and answered, until the test ends.
    void AnswerBoxes(int answer = IDOK) {
        // Each step handles one box and queues the next, so a single call covers several boxes in
        // a row. A step that finds no message box active ends the chain.
        app.H().AddStep([this, answer] {
            auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
            if (!box) return;
            boxes.push_back(
                {box->m_strCaption.GetString(), box->m_strText.GetString(), box->GetTextRect(), box->m_nStyle});
            // Queued before the box is closed, so that a box opening straight afterwards already
            // has a step waiting for it.
            AnswerBoxes(answer);
            box->EndDialog(box->m_nStyle == 1 ? answer : IDOK);
        });
    }
    std::uint32_t Pixel(CWnd* wnd, CPoint client) { return app.H().ClientPixel(wnd, client); }
    // SendMessage returns after the view has handled the message, including any box it opened and
    // closed. AnswerBoxes therefore has to be called before a click that opens one. The move comes
    // first, so the view knows what the mouse is over when the button goes down.
    static void SendClick(CWnd* view, CPoint point) {
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    static void SendRightClick(CWnd* view, CPoint point) {
        // WM_CONTEXTMENU carries screen coordinates, unlike the mouse messages above, which carry
        // client ones.
        CPoint screen = point;
        view->ClientToScreen(&screen);
        view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(screen.x, screen.y));
    }
    // Reads the turn steps waiting in the message queue for the frame, which shows what the view
    // asked for next.
    std::vector<TurnStep> FrameSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }
    // The left half of a line's symbol area: the symbol's colour, or the backdrop's.
    static CPoint SymbolPoint(int line) { return Line(kSymbol, line).TopLeft() + CPoint(50, 25); }
    // At x 150 the point lies in the key half of a symbol, which starts at 100, so the backdrop is
    // expected there.
    static CPoint BackdropPoint(int line) { return Line(kSymbol, line).TopLeft() + CPoint(150, 25); }

    std::vector<ShownBox> boxes;
    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    const CRuntimeClass* m_previousClass = nullptr;
    const CRuntimeClass* m_previousTank = nullptr;
};

TEST_F(DevelopmentLinesViewTest, TheClassLinesShowTheirClassesSymbolsDatesAndThePriorityMoved) {
    ScopedCheckFlag noEffect(NOEFFECT);
    AddClass("秋月", 0, 0, 25, 40, kClassStatusInDevelopment, 1);
    AddClass("伊54", 2, 0, 5, 40, kClassStatusPrototype, 3);
    doc->m_SinarioHeader.m_nClassDevelopmentPriority = 1; // line 1 develops nothing
    auto* view = Open<CClassDevelopmentView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->WaitsForEnd());
    EXPECT_EQ(doc->m_SinarioHeader.m_nClassDevelopmentPriority, 0);
    EXPECT_STREQ(view->GetDateText(), "1942年 1月第 3ターン");
    EXPECT_STREQ(view->GetNameText(0), "秋月");
    EXPECT_STREQ(view->GetNameText(1), "-----------");
    EXPECT_STREQ(view->GetPrototypeText(1), "--------------------");
    EXPECT_STREQ(view->GetSpeedText(1), "----");
    EXPECT_STREQ(view->GetPrototypeText(2), "基本設計完成");
    // 5 left, the priority on line 0: completion at turn 12 + 5 - speed, never before today.
    const int speed2 = view->GetLines()->GetSpeed(2);
    CString expected;
    FormatTurn(12 + 5 - speed2, expected);
    EXPECT_STREQ(view->GetCompletionText(2), expected);
    // Symbols over the backdrop; the empty line shows the empty symbol and a greyed data button.
    EXPECT_EQ(Pixel(view, SymbolPoint(0)), SymbolColour(1));
    EXPECT_EQ(Pixel(view, BackdropPoint(0)), kBackdropColour);
    EXPECT_EQ(Pixel(view, SymbolPoint(1)), kEmptySymbolColour);
    EXPECT_EQ(Pixel(view, SymbolPoint(2)), SymbolColour(3));
    EXPECT_EQ(Pixel(view, Line(kDataButton, 1).CenterPoint()), kEmptyDataColour);
    EXPECT_NE(Pixel(view, Line(kDataButton, 0).CenterPoint()), kEmptyDataColour);
    EXPECT_EQ(Pixel(view, Line(kMark, 0).CenterPoint()), kMarkColour);
    EXPECT_NE(Pixel(view, Line(kMark, 2).CenterPoint()), kMarkColour);

    app.H().MoveMouse(view, kEndButton.CenterPoint());
    // The mouse move has to be handled and the button repainted before its pixel is read.
    app.H().PumpUntilIdle();
    EXPECT_EQ(Pixel(view, kEndButton.CenterPoint()), kEndLit);
}

TEST_F(DevelopmentLinesViewTest, ThePriorityIsPickedOnASymbolAndARightClickOnlyLeavesTheMode) {
    ScopedCheckFlag noEffect(NOEFFECT);
    AddClass("秋月", 0, 0, 25, 40, kClassStatusInDevelopment, 1);
    AddClass("伊54", 2, 0, 30, 40, kClassStatusInDevelopment, 3);
    doc->m_SinarioHeader.m_nClassDevelopmentPriority = 0;
    auto* view = Open<CClassDevelopmentView>();
    ASSERT_NE(view, nullptr);
    SendClick(view, kPriorityButton.CenterPoint());
    EXPECT_EQ(view->GetMode(), CDevelopmentLinesView::Mode::Priority);
    EXPECT_EQ(view->GetNoticeCode(), 48);
    // An empty line takes no priority.
    SendClick(view, Line(kSymbol, 1).CenterPoint());
    EXPECT_EQ(view->GetMode(), CDevelopmentLinesView::Mode::Priority);
    SendRightClick(view, Line(kSymbol, 1).CenterPoint());
    EXPECT_EQ(view->GetMode(), CDevelopmentLinesView::Mode::None);
    EXPECT_EQ(doc->m_SinarioHeader.m_nClassDevelopmentPriority, 0);
    // Leaving the mode must not end the screen, so no turn step may be waiting.
    EXPECT_TRUE(FrameSteps().empty());

    SendClick(view, kPriorityButton.CenterPoint());
    SendClick(view, Line(kSymbol, 2).CenterPoint());
    EXPECT_EQ(view->GetMode(), CDevelopmentLinesView::Mode::None);
    EXPECT_EQ(doc->m_SinarioHeader.m_nClassDevelopmentPriority, 2);
    // The mark moves on the screen with the next paint, so the messages are run before the pixels
    // are read.
    app.H().PumpUntilIdle();
    EXPECT_EQ(Pixel(view, Line(kMark, 2).CenterPoint()), kMarkColour);
    EXPECT_NE(Pixel(view, Line(kMark, 0).CenterPoint()), kMarkColour);
}

TEST_F(DevelopmentLinesViewTest, AStopBeforeTheBasicDesignIsRefusedAndAfterItStartsTheNextClass) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CClass* running = AddClass("秋月", 0, 0, 25, 40, kClassStatusInDevelopment, 1);
    CClass* designed = AddClass("伊54", 2, 0, 5, 40, kClassStatusPrototype, 3);
    CClass* next = AddClass("伊361", 2, 1, 30, 40, kClassStatusUndeveloped, 4);
    auto* view = Open<CClassDevelopmentView>();
    ASSERT_NE(view, nullptr);
    // Must come before the clicks, because a click that opens a box returns when the box has been
    // answered.
    AnswerBoxes(IDYES);
    SendClick(view, kStopButton.CenterPoint());
    EXPECT_EQ(view->GetNoticeCode(), 49);
    SendClick(view, Line(kSymbol, 0).CenterPoint());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "開発中止");
    EXPECT_EQ(boxes[0].text, "基本設計が完成していません");
    EXPECT_EQ(running->m_nDevelopmentStatus, kClassStatusInDevelopment);
    EXPECT_EQ(view->GetMode(), CDevelopmentLinesView::Mode::Stop);

    SendClick(view, Line(kSymbol, 2).CenterPoint());
    ASSERT_EQ(boxes.size(), 2u);
    // A question this time, so IDYES is passed on and the stop goes ahead.
    EXPECT_EQ(boxes[1].style, 1);
    EXPECT_EQ(boxes[1].text, "伊54の開発を中止し、\n伊361の開発を開始しますか？");
    EXPECT_EQ(designed->m_nDevelopmentStatus, kClassStatusCancelled);
    EXPECT_EQ(designed->m_nDevelopmentRemaining, 0);
    EXPECT_EQ(next->m_nDevelopmentStatus, kClassStatusInDevelopment);
    EXPECT_EQ(view->GetMode(), CDevelopmentLinesView::Mode::None);
    app.H().PumpUntilIdle();
    // Picture 4 belongs to 伊361, so the line has changed over to its new class.
    EXPECT_EQ(Pixel(view, SymbolPoint(2)), SymbolColour(4));
}

TEST_F(DevelopmentLinesViewTest, TheClassEndAnnouncesCompletionAndBasicDesignAndPostsMining) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // Line 0 has the priority: at least one point finishes the class with 1 left.
    CClass* done = AddClass("島風", 0, 0, 1, 4, kClassStatusPrototype, 1);
    CClass* follower = AddClass("松", 0, 1, 40, 40, kClassStatusUndeveloped, 2);
    // Line 2 reaches its threshold of 10 from 11 at any speed but 0.
    AddClass("伊54", 2, 0, 11, 40, kClassStatusInDevelopment, 3);
    doc->m_SinarioHeader.m_nClassDevelopmentPriority = 0;
    auto* view = Open<CClassDevelopmentView>();
    ASSERT_NE(view, nullptr);
    // Read before the end button, which advances the work. It decides below whether a second box
    // is due.
    const int speed2 = view->GetLines()->GetSpeed(2);
    AnswerBoxes();
    SendClick(view, kEndButton.CenterPoint());
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Mining});
    EXPECT_TRUE(view->IsBusy());
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "開発終了");
    EXPECT_EQ(done->m_nDevelopmentStatus, kClassStatusFinished);
    EXPECT_EQ(follower->m_nDevelopmentStatus, kClassStatusInDevelopment);
    // Two symbols of 203 x 50 with their lines: the box is as wide as the widest and 100 + 5h high.
    CSize cell;
    // Box heights are worked out from the font's cell instead of fixed numbers. With a cell 16
    // high, the first box would be 2 x 50 + 5 x 16 = 180 and the second 50 + 2 x 16 = 82.
    MeasureZeroDigit(frame, &FontGothic16, cell);
    // The text may be wider than a symbol, so 203 is a lower bound.
    EXPECT_GE(boxes[0].content.Width(), 203);
    EXPECT_EQ(boxes[0].content.Height(), 100 + 5 * cell.cy);
    // At speed 0 the class stays at 11, above its threshold of 10, and no basic design is
    // announced.
    if (speed2 >= 1) {
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].caption, "基本設計完成");
        EXPECT_EQ(boxes[1].content.Height(), 50 + 2 * cell.cy);
    } else {
        EXPECT_EQ(boxes.size(), 1u);
    }
}

TEST_F(DevelopmentLinesViewTest, TheTankEndAnnouncesThePrototypeAndPostsClassDevelopment) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // Cost 40: the prototype at 10 left; the priority line moves at least one point from 11.
    CCorps* tank = AddTank("ﾁﾊ改", 0, 0, 11, 40, kCorpsStatusInDevelopment, 1);
    // A second line with work left, which must add no box of its own when the step ends.
    AddTank("1式ﾎﾆI", 1, 0, 60, 0, kCorpsStatusInDevelopment, 2);
    doc->m_SinarioHeader.m_nTankDevelopmentPriority = 0;
    auto* view = Open<CTankDevelopmentView>();
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->GetNameText(1), "1式ﾎﾆI");
    EXPECT_STREQ(view->GetNameText(2), "-----------");
    AnswerBoxes(IDYES);
    // Stopping before the prototype is refused with the tank's words.
    SendClick(view, kStopButton.CenterPoint());
    EXPECT_EQ(view->GetNoticeCode(), 47);
    SendClick(view, Line(kSymbol, 0).CenterPoint());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "試作車が完成していません");
    // The refusal left the stop mode on; the right click leaves it before the step is ended.
    SendRightClick(view, Line(kSymbol, 0).CenterPoint());

    SendClick(view, kEndButton.CenterPoint());
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::ClassDevelopment});
    // The count includes the refusal from before, so the prototype's box is number 1.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].caption, "試作車完成");
    EXPECT_EQ(tank->m_nDevelopmentStatus, kCorpsStatusPrototype);
    // The speed may be above 1, so the points can fall below the threshold of 10.
    EXPECT_LE(tank->m_nDevelopmentPoints, 10);
}

// A land line without a type shows the backdrop where its symbol goes, with at most a thin row
// across the middle: the program's empty symbol draws no aircraft and no aircraft's words.
TEST_F(DevelopmentLinesViewTest, AnEmptyLandLineShowsNoAircraft) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // Puts the program's own empty symbol in place of the coloured one from SetUp. The check that
    // follows makes sure the test is not run on the coloured picture.
    app.LinkBuiltFiles({kEmptySymbol});
    ASSERT_NE(app.folder.ReadFile(kEmptySymbol), Symbol(kEmptySymbolColour)) << "the built picture is in place";
    AddTank("ﾁﾊ改", 0, 0, 30, 40, kCorpsStatusInDevelopment, 1);
    auto* view = Open<CTankDevelopmentView>();
    ASSERT_NE(view, nullptr);
    ASSERT_STREQ(view->GetNameText(1), "-----------");
    for (int line : {1, 2}) {
        SCOPED_TRACE(line);
        const CRect area = Line(kSymbol, line);
        // The band allowed for drawing is 12 rows, from 6 above the middle to 5 below it. In an
        // area 50 high these are rows 19 to 30, counted from its top.
        const int middle = area.top + area.Height() / 2;
        int drawnAway = 0;
        int drawn = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                // Any pixel that differs from the backdrop counts as drawn, whatever its colour.
                if (Pixel(view, CPoint(x, y)) == kBackdropColour) continue;
                ++drawn;
                if (y < middle - 6 || y >= middle + 6) ++drawnAway;
            }
        EXPECT_EQ(drawnAway, 0);
        // Less than half of the band may be filled; with a width of 203 that is fewer than 1218
        // pixels.
        EXPECT_LT(drawn, area.Width() * 12 / 2);
    }
    // The line with a tank still shows its own symbol, so the empty lines are not bare merely
    // because no symbols were drawn.
    EXPECT_EQ(Pixel(view, SymbolPoint(0)), SymbolColour(1));
}

} // namespace development_lines_view_test
