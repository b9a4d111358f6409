// The turn-event screen headless in the whole program: the turn-start box, the page chain with its
// OK button, the intelligence header, the statements and the U-boat, the end step posted once, and
// the Allied production run once whether the pages are read or passed through with Esc.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/TurnDate.h"
#include "politics/EventLayout.h"
#include "politics/EventView.h"
#include "shell/MainFrame.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/ScopedCheckFlag.h"

namespace event_view_test {

class EventViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = RegisterScreenView(ScreenKind::Event, RUNTIME_CLASS(CEventView));
        ASSERT_TRUE(app.Start());
        // The whole screen at once: no wipe to wait for.
        noEffect.emplace(NOEFFECT);
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        CSinarioHeader& h = doc->m_SinarioHeader;
        h.m_nTurn = DateToTurn(1942, 3, 4);
        h.m_strSinarioName = "試験";
        h.m_nIntelligenceRate = 100;
        // No battle area falls due and the rumour's roll of 99 stays away: the seed is fixed.
        h.m_nBattleAreaTurn = h.m_nTurn + 100;
        SeedRandom(3);
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        noEffect.reset();
        app.Exit();
        RegisterScreenView(ScreenKind::Event, m_previous);
    }
    CEventView* Open() {
        frame->SwitchToEventView();
        app.H().PumpUntilIdle();
        return dynamic_cast<CEventView*>(frame->GetActiveView());
    }
    void ClickOk(CEventView* view) {
        const CPoint at = view->GetOkRect().CenterPoint();
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }
    std::vector<TurnStep> FrameSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }
    static std::vector<std::string> Lines(const CEventView* view) {
        std::vector<std::string> lines;
        for (int i = 0; i < view->GetLines().GetSize(); ++i)
            lines.emplace_back(view->GetLines().GetAt(i)->GetString());
        return lines;
    }
    void AddBase(const char* name, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        doc->m_BaseArray.Add(base.release());
    }
    void AddAlliedAircraft(const char* name) {
        auto type = std::make_unique<CAir>();
        type->m_strName = name;
        type->m_nNationality = kAirNationArmy + 1;
        type->m_nCompletionTurn = doc->m_SinarioHeader.m_nTurn;
        doc->m_AirArray.Add(type.release());
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    std::optional<ScopedCheckFlag> noEffect;
    const CRuntimeClass* m_previous = nullptr;
};

TEST_F(EventViewTest, TurnWithoutReportsShowsOnlyNoEventAndItsOkPostsDiplomacy) {
    NoticeRecorder notices;
    CEventView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, CString("試験"));
    EXPECT_EQ(notices.Texts()[0], "1942年3月第4ターン開始");
    EXPECT_EQ(view->GetPage(), CEventView::kPageNoEvent);
    EXPECT_EQ(Lines(view), std::vector<std::string>{"現在、イベントなし"});
    EXPECT_EQ(view->GetWindowRect(), CRect(225, 200, 575, 370));
    // The button: 77 x 25, centred, 5 above the window's bottom; the cursor was put on it.
    EXPECT_EQ(view->GetOkRect(), CRect(361, 340, 438, 365));
    EXPECT_TRUE(view->IsOkHighlighted());
    EXPECT_EQ(view->GetProductionRuns(), 1);
    EXPECT_TRUE(FrameSteps().empty());
    ClickOk(view);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Diplomacy});
}

TEST_F(EventViewTest, ClickOutsideTheOkButtonDoesNothing) {
    NoticeRecorder notices;
    CEventView* view = Open();
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_FALSE(view->IsOkHighlighted());
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_TRUE(FrameSteps().empty());
    EXPECT_EQ(view->GetPage(), CEventView::kPageNoEvent);
}

TEST_F(EventViewTest, IntelligenceHeaderComesOnceOverSeveralTypePages) {
    AddAlliedAircraft("P38");
    AddAlliedAircraft("B25");
    NoticeRecorder notices;
    CEventView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetPage(), CEventView::kPageAircraft);
    const std::vector<std::string> first = Lines(view);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], "情報部より報告(連絡確率100%)");
    EXPECT_EQ(first[2], "P38の配備を開始した模様です");
    EXPECT_EQ(view->GetWindowRect(), CRect(225, 300, 575, 450));
    ClickOk(view);
    ASSERT_EQ(view->GetPage(), CEventView::kPageAircraft);
    const std::vector<std::string> second = Lines(view);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1], "B25の配備を開始した模様です");
    EXPECT_EQ(view->GetProductionRuns(), 0) << "the production follows the type pages";
    // The last page's OK ends the screen without the no-event page.
    ClickOk(view);
    EXPECT_EQ(view->GetProductionRuns(), 1);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Diplomacy});
}

TEST_F(EventViewTest, StatementThenUboatThenTheEnd) {
    AddBase("ﾊﾜｲ", kSideJapan);
    doc->m_SinarioHeader.m_aUboatList.Add(1);
    doc->m_SinarioHeader.m_nUboatArrivals = 4;
    NoticeRecorder notices;
    CEventView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetPage(), CEventView::kPageFirstStatement + 1);
    EXPECT_EQ(Lines(view)[0].rfind("米国大統領声明「米国民諸君、誠に残念だが勇戦虚しくハワイ", 0), 0u);
    EXPECT_EQ(view->GetWindowRect().Width(), 490);
    EXPECT_EQ(view->GetWindowRect().top, 350);
    EXPECT_EQ(view->GetWindowRect().Height(), 16 * view->GetLines().GetSize() + 40);
    ClickOk(view);
    ASSERT_EQ(view->GetPage(), CEventView::kPageUboat);
    EXPECT_EQ(Lines(view), (std::vector<std::string>{"Ｕボートが到着しました。", "　　援助項目：Ｕ９型"}));
    notices.Clear();
    ClickOk(view);
    EXPECT_EQ(notices.Questions(), std::vector<std::string>{"呂500型の開発に着手しますか？"});
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Diplomacy});
    EXPECT_EQ(doc->m_SinarioHeader.m_bHawaiiCaptured, 1);
}

TEST_F(EventViewTest, EscPassesThroughTheRestAndRunsTheProductionOnce) {
    AddAlliedAircraft("P38");
    AddBase("ﾊﾜｲ", kSideJapan);
    doc->m_SinarioHeader.m_aUboatList.Add(1);
    NoticeRecorder notices;
    CEventView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetPage(), CEventView::kPageAircraft);
    view->SendMessage(WM_CHAR, 27, 0);
    EXPECT_EQ(view->GetProductionRuns(), 1);
    EXPECT_EQ(doc->m_SinarioHeader.m_bHawaiiCaptured, 1) << "the statement is made all the same";
    EXPECT_EQ(doc->m_SinarioHeader.m_nUboatArrivals, 1);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Diplomacy});
    // Nothing more after the end.
    view->SendMessage(WM_CHAR, 27, 0);
    EXPECT_EQ(view->GetProductionRuns(), 1);
    EXPECT_TRUE(FrameSteps().empty());
}

// Enter (or Space) leaves each page as its OK does: as many keys as pages, and the screen hands on
// to diplomacy after the last, whether it reported something or had no event.
TEST_F(EventViewTest, EnterLeavesEveryPageAsItsOk) {
    struct Case {
        std::vector<const char*> aircraft;
        UINT key;
        int pages;
    };
    const Case cases[] = {{{}, VK_RETURN, 1}, {{"P38", "B25"}, VK_RETURN, 2}, {{"P38"}, VK_SPACE, 1}};
    for (const Case& c : cases) {
        for (const char* name : c.aircraft)
            AddAlliedAircraft(name);
        NoticeRecorder notices;
        CEventView* view = Open();
        ASSERT_NE(view, nullptr);
        for (int page = 1; page < c.pages; ++page) {
            view->SendMessage(WM_KEYDOWN, c.key, 0);
            EXPECT_TRUE(FrameSteps().empty()) << c.pages << " pages, after " << page;
            EXPECT_TRUE(view->IsOkVisible());
        }
        view->SendMessage(WM_KEYDOWN, c.key, 0);
        EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Diplomacy}) << c.pages << " pages";
        // The screen has ended: a further key does nothing.
        view->SendMessage(WM_KEYDOWN, c.key, 0);
        EXPECT_TRUE(FrameSteps().empty());
    }
}

// A screen picture whose lower part, below every page's window, is one colour the screen shows
// nowhere else before the picture is there.
constexpr std::uint32_t kEventPictureLowerColor = 0x336699;

void WriteEventPicture(AppStart& app) {
    app.folder.WriteFile("ivent.bmp", MakeBmp24(kStepScreenWidth, kStepScreenStripTop, [](int, int y) {
                             return y >= 470 ? kEventPictureLowerColor : 0x102030u;
                         }));
}

// How many pixels of the screen's row 480 show the picture's lower colour.
int PicturePixelsOfRow480(AppStart& app, const CEventView* view) {
    int shown = 0;
    for (int x = 0; x < kStepScreenWidth; ++x)
        if (app.H().ClientPixel(view, CPoint(x, 480)) == kEventPictureLowerColor) ++shown;
    return shown;
}

TEST_F(EventViewTest, WithoutEffectsTheWholeScreenIsThereAtTheFirstPaint) {
    WriteEventPicture(app);
    NoticeRecorder notices;
    CEventView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsRevealing());
    EXPECT_EQ(PicturePixelsOfRow480(app, view), kStepScreenWidth) << "no time has passed";
}

TEST_F(EventViewTest, WithEffectsTheScreenIsUncoveredFromTheTop) {
    WriteEventPicture(app);
    noEffect.reset();
    ScopedCheckFlag effects(NOEFFECT, 0);
    NoticeRecorder notices;
    CEventView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsRevealing());
    EXPECT_EQ(PicturePixelsOfRow480(app, view), 0) << "still covered";
    app.H().AdvanceTime(2000);
    EXPECT_FALSE(view->IsRevealing());
    EXPECT_EQ(PicturePixelsOfRow480(app, view), kStepScreenWidth);
}

// Enter while the screen uncovers is not lost: the whole screen is there at once and the turn
// begins (its box), with no time passed.
TEST_F(EventViewTest, EnterDuringTheUncoveringShowsTheWholeScreenAtOnce) {
    WriteEventPicture(app);
    noEffect.reset();
    ScopedCheckFlag effects(NOEFFECT, 0);
    NoticeRecorder notices;
    CEventView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsRevealing());
    EXPECT_EQ(notices.Count(), 0u);
    view->SetFocus();
    app.H().Key(VK_RETURN);
    EXPECT_FALSE(view->IsRevealing());
    EXPECT_EQ(PicturePixelsOfRow480(app, view), kStepScreenWidth);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Texts()[0], "1942年3月第4ターン開始");
    EXPECT_EQ(view->GetPage(), CEventView::kPageNoEvent);
    // The ticks of the ended band change nothing.
    app.H().AdvanceTime(2000);
    EXPECT_EQ(notices.Count(), 1u);
    EXPECT_TRUE(FrameSteps().empty());
}

} // namespace event_view_test
