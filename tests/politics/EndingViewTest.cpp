// The ending screen in the running program: the picture of the ending centred under the top of
// the screen, the text window below it with the ending's section or the composed peace, and the
// wipe that comes before the text.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/CheckFlags.h"
#include "document/EndingChoice.h"
#include "document/TamrelDoc.h"
#include "info/ClassHistoryWnd.h"
#include "platform/HeadlessHarness.h"
#include "politics/EndingLayout.h"
#include "politics/EndingView.h"
#include "shell/AnimationTimer.h"
#include "shell/MainFrame.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/WipeFrames.h"

namespace {

constexpr std::uint32_t kEndingBackColor = 0x102030;
constexpr std::uint32_t EndingPictureColor(int n) { return 0x800000u | static_cast<std::uint32_t>(n * 0x20) << 8; }
// Picture n is 100 + 40 n wide and 50 + 10 n high: each one sits in a place of its own.
constexpr CSize EndingPictureSize(int n) { return CSize(100 + 40 * n, 50 + 10 * n); }

class EndingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_registered = RegisterScreenView(ScreenKind::Ending, RUNTIME_CLASS(CEndingView));
        m_app.folder.WriteFile(EndingLayout::kBackground,
                               MakeBmp24(800, 519, [](int, int) { return kEndingBackColor; }));
        for (int n = 1; n <= EndingPicture::kCount; ++n) {
            CString name;
            name.Format(EndingLayout::kPictureFormat, n);
            const CSize size = EndingPictureSize(n);
            m_app.folder.WriteFile(name.GetString(),
                                   MakeBmp24(size.cx, size.cy, [n](int, int) { return EndingPictureColor(n); }));
        }
        // A line before the first marker, then the 21 sections "終章1" ... "終章21".
        std::string text = "前書き\r\n?\r\n";
        for (int n = 1; n <= kEndingCount; ++n)
            text += "終章" + std::to_string(n) + "\r\n?\r\n";
        m_app.folder.WriteFile(EndingLayout::kTextFile, text);
        ASSERT_TRUE(m_app.Start());
        m_notices = std::make_unique<NoticeRecorder>();
        frame = m_app.Frame();
        ASSERT_NE(frame, nullptr);
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // The start reads the check flags: no wipe unless a test asks for it.
        CheckFlags[NOEFFECT] = 1;
    }
    void TearDown() override {
        m_notices.reset();
        m_app.Exit();
        RegisterScreenView(ScreenKind::Ending, m_registered);
    }

    CEndingView* Open(int kind) {
        EXPECT_TRUE(frame->SwitchToEndingView(kind));
        m_app.H().PumpUntilIdle();
        return dynamic_cast<CEndingView*>(frame->m_pEndingView);
    }
    std::uint32_t Pixel(const CWnd* view, CPoint client) { return m_app.H().ClientPixel(view, client); }
    static std::string Lines(const CClassHistoryWnd& text) {
        std::string all;
        for (const CString& line : text.GetLayout().GetLines())
            all += std::string(line.GetString()) + "|";
        return all;
    }

    AppStart m_app;
    std::unique_ptr<NoticeRecorder> m_notices;
    ScopedCheckFlag m_noEffect{NOEFFECT, 0};
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;

private:
    const CRuntimeClass* m_registered = nullptr;
};

TEST_F(EndingViewTest, EachEndingShowsItsPictureCentredAndItsSectionBelow) {
    struct Case {
        const char* what;
        int kind;
        int scenario;
        int turn;
        int ending;
        int picture;
    };
    const Case cases[] = {
        {"surrender on the July date of 1945", EndingKind::kSurrender, 1, 438, 17, 2},
        {"Tokyo lost on that turn", EndingKind::kTokyoLost, 1, 438, 18, 2},
        {"southern operation lost", EndingKind::kLastTurn, 1, 80, 2, 5},
        {"long war over", EndingKind::kLastTurn, 9, 700, 16, 3},
        {"unknown kind", 8, 1, 80, 16, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->m_SinarioHeader.m_nSinarioNumber = c.scenario;
        doc->m_SinarioHeader.m_nTurn = c.turn;
        CEndingView* view = Open(c.kind);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetEndingNumber(), c.ending);
        EXPECT_EQ(view->GetPictureNumber(), c.picture);
        // Picture 2 (180 x 70) stands at x 310, picture 5 (300 x 100) at 250, picture 3 (220 x 80) at 290.
        const CSize size = EndingPictureSize(c.picture);
        const int left = (800 - size.cx) / 2;
        const std::uint32_t color = EndingPictureColor(c.picture);
        EXPECT_EQ(Pixel(view, CPoint(left, 5)), color);
        EXPECT_EQ(Pixel(view, CPoint(left + size.cx - 1, 5 + size.cy - 1)), color);
        EXPECT_EQ(Pixel(view, CPoint(left - 1, 5)), kEndingBackColor);
        EXPECT_EQ(Pixel(view, CPoint(left + size.cx, 5)), kEndingBackColor);
        EXPECT_EQ(Pixel(view, CPoint(left, 4)), kEndingBackColor);
        EXPECT_EQ(Pixel(view, CPoint(left, 5 + size.cy)), kEndingBackColor);

        CClassHistoryWnd* text = view->GetTextWindow();
        ASSERT_NE(text, nullptr) << "no wipe: the text window comes at once";
        EXPECT_EQ(view->GetWipe().GetTimer(), nullptr);
        EXPECT_EQ(text->GetSection(), c.ending - 1);
        EXPECT_EQ(Lines(*text), "終章" + std::to_string(c.ending) + "|");
        EXPECT_EQ(text->GetDlgCtrlID(), static_cast<int>(kHistoryWndId));
        EXPECT_EQ(CWnd::GetFocus(), text);
        CRect placed;
        text->GetWindowRect(&placed);
        view->ScreenToClient(&placed);
        EXPECT_EQ(placed, CRect(100, 5 + size.cy + 10, 700, 489));
    }
}

TEST_F(EndingViewTest, EditedGameShowsSectionTwentyUnderThePictureOfTheReplacedEnding) {
    doc->m_SinarioHeader.m_bEditorUsed = 1;
    doc->m_SinarioHeader.m_nJapanUsValue = 2;
    doc->m_SinarioHeader.m_nMediatingCountry = 3;
    CEndingView* view = Open(EndingKind::kPeace);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetEndingNumber(), 21);
    EXPECT_EQ(view->GetPictureNumber(), 1);
    EXPECT_EQ(Pixel(view, CPoint(330, 5)), EndingPictureColor(1)) << "picture 1 (140 x 60) at x 330";
    ASSERT_NE(view->GetTextWindow(), nullptr);
    EXPECT_EQ(view->GetTextWindow()->GetSection(), 20);
    EXPECT_EQ(Lines(*view->GetTextWindow()), "終章21|");
}

TEST_F(EndingViewTest, NegotiatedPeaceComposesItsTextWithTheMediator) {
    doc->m_SinarioHeader.m_nJapanUsValue = 4;
    doc->m_SinarioHeader.m_nMediatingCountry = 7;
    CEndingView* view = Open(EndingKind::kPeace);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetEndingNumber(), 14);
    ASSERT_NE(view->GetTextWindow(), nullptr);
    EXPECT_EQ(view->GetTextWindow()->GetSection(), -1) << "no section of the file is read";
    const std::string lines = Lines(*view->GetTextWindow());
    EXPECT_EQ(lines.rfind("根拠地の大部分を失った米国は濠州を仲介とする対日和平交渉に応じ太平洋条約が締結された。|"
                          "かくして両国間に再び平和が蘇ったのである。|",
                          0),
              0u)
        << lines;
}

TEST_F(EndingViewTest, WipeUncoversFromTheTopAndOnlyThenTheTextComes) {
    CheckFlags[NOEFFECT] = 0;
    doc->m_SinarioHeader.m_nSinarioNumber = 6;
    CEndingView* view = Open(EndingKind::kLastTurn);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetWipe().IsRunning());
    EXPECT_EQ(view->GetWipe().GetTag(), 100);
    EXPECT_EQ(view->GetTextWindow(), nullptr);
    // Five ticks of 10 ms: 50 rows shown, the picture's top among them, nothing below.
    m_app.H().AdvanceTime(50);
    EXPECT_EQ(view->GetWipe().GetRevealed().bottom, 50);
    EXPECT_EQ(view->GetTextWindow(), nullptr);
    // Longer than the rest of the wipe: 52 ticks in all.
    m_app.H().AdvanceTime(1000);
    EXPECT_FALSE(view->GetWipe().IsRunning());
    EXPECT_EQ(view->GetWipe().GetRevealed(), CRect(0, 0, 800, 519));
    ASSERT_NE(view->GetTextWindow(), nullptr);
    EXPECT_EQ(view->GetTextWindow()->GetSection(), 15);
    EXPECT_EQ(Pixel(view, CPoint(290, 5)), EndingPictureColor(3)) << "picture 3 (220 x 80) at x 290";
    EXPECT_EQ(CWnd::GetFocus(), view->GetTextWindow());
}

TEST_F(EndingViewTest, EachWipeTickShowsWhatAWholePaintShows) {
    CheckFlags[NOEFFECT] = 0;
    doc->m_SinarioHeader.m_nSinarioNumber = 6;
    CEndingView* view = Open(EndingKind::kLastTurn);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetWipe().IsRunning());
    ExpectWipeShowsWholePaints(m_app.H(), *view, [&] { return view->GetWipe().IsRunning(); });
}

} // namespace
