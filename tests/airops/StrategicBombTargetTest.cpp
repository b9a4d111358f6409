// The strategic bombing target: weather 晴, 曇 and 時化 allow a city, every other weather refuses
// it; the first city that may be bombed starts selected; rows past a short list of US-mainland
// bases are refused and never read. The dialog answers the main frame with a step and only its two
// buttons end it. The picture is a coded one, so a pixel of the dialog tells which face is drawn.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "airops/BombTargetLayout.h"
#include "airops/BombTargetRules.h"
#include "airops/StrategicBombTargetDlg.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Weather.h"
#include "platform/Menu.h"
#include "platform/MessageQueue.h"
#include "platform/WindowDefs.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/SheetOpenRecorder.h"

namespace {

// Checks the choice of a bombing target in three layers: the weather rule alone, the selection
// over a hand-made list of bases, and the dialog in the running program. BombTargetWorld ties a
// base to the weather zone of its index, so the order in which a test adds cities decides both
// their rows and their weather. Dialog tests queue their steps, run DoModal and then take the
// answer from the message queue. DoModal returns IDOK for a chosen city and for giving up alike,
// so the step posted to the frame is what tells them apart.
TEST(BombTargetRulesTest, OnlyFineCloudyAndRoughSeaAllowBombing) {
    const struct {
        int weather;
        int refusal;
    } cases[] = {
        {kWeatherFine, 0},
        {kWeatherCloudy, 0},
        {kWeatherRain, 129},
        {kWeatherHeavyRain, 129},
        {kWeatherSnow, 129},
        {kWeatherBlizzard, 129},
        {kWeatherFog, 129},
        {kWeatherRoughSea, 0},
        {kWeatherTyphoon, 129},
        {-1, 129},
        {9, 129},
    };
    // A refusal of 0 means that bombing is allowed. The raw codes -1 and 9 are refused like bad
    // weather, so an unexpected code does not open a city to attack.
    for (const auto& c : cases)
        EXPECT_EQ(CBombTargetRules::WeatherRefusal(c.weather), c.refusal) << "weather " << c.weather;
}

// US-mainland bases off the west coast, base i in weather zone i.
class BombTargetWorld {
protected:
    static CBase* AddTarget(CBaseArray& bases, CWeather& weather, const char* name, int code) {
        auto* base = new CBase;
        base->m_strName = name;
        // The size before Add is the index the new base is about to get. The third base, for
        // example, gets zone 2, x = 50 + 200 = 250 and the weather in m_anCode[2]. Reading the
        // size after Add would shift the weather by one zone.
        const int zone = bases.GetSize();
        base->SetPosition(CPoint(50 + 100 * zone, 10));
        weather.m_anCode[zone] = code;
        bases.Add(base);
        return base;
    }
};

class BombTargetRulesListTest : public ::testing::Test, protected BombTargetWorld {
protected:
    // The fixture owns the bases it added. This body runs before the array member is destroyed, so
    // the pointers can still be read, and deleting a null entry does nothing.
    ~BombTargetRulesListTest() override {
        for (int i = 0; i < bases.GetSize(); ++i)
            delete bases.GetAtOrNull(i);
    }
    CBaseArray bases;
    CWeather weather;
};

TEST_F(BombTargetRulesListTest, TheFirstCityInGoodWeatherStartsSelectedAndRefusedCitiesCannotBe) {
    // Rows 0 and 1 are refused, so the search for a start has to pass them and stop at row 2. Rows
    // 4 and 6 are refused again, with an allowed row 5 between them.
    const int codes[] = {kWeatherRain, kWeatherTyphoon, kWeatherRoughSea, kWeatherFine,
                         kWeatherFog,  kWeatherCloudy,  kWeatherSnow};
    for (int code : codes)
        AddTarget(bases, weather, "ｼｱﾄﾙ", code);
    CBombTargetRules targets;
    targets.Evaluate(bases, weather);
    EXPECT_EQ(targets.GetSelected(), 2) << "時化 does not stop bombing";
    // The cities share one name here, so the pointer is what identifies the selected one.
    EXPECT_EQ(targets.GetSelectedBase(), bases.GetAtOrNull(2));
    EXPECT_TRUE(targets.IsOkEnabled());
    // Row 4 has fog. Select reports the refusal by returning false and leaves the earlier choice
    // in place.
    EXPECT_FALSE(targets.Select(4));
    EXPECT_EQ(targets.GetRefusal(4), CBombTargetRules::kRefuseBadWeather);
    EXPECT_EQ(targets.GetSelected(), 2) << "a refused city keeps the selection";
    EXPECT_TRUE(targets.Select(5));
    EXPECT_EQ(targets.GetSelectedBase(), bases.GetAtOrNull(5));
}

TEST_F(BombTargetRulesListTest, RowsPastAShortListAreRefusedAndAllRefusedLeavesOnlyGivingUp) {
    AddTarget(bases, weather, "ｼｱﾄﾙ", kWeatherRain);
    AddTarget(bases, weather, "ﾀｺﾏ", kWeatherHeavyRain);
    CBombTargetRules targets;
    targets.Evaluate(bases, weather);
    EXPECT_EQ(targets.GetSelected(), -1);
    EXPECT_FALSE(targets.IsOkEnabled());
    EXPECT_EQ(targets.GetSelectedBase(), nullptr);
    // Two bases fill rows 0 and 1, so the loop covers the rows that have no base behind them.
    for (int row = 2; row < CBombTargetRules::kRowCount; ++row) {
        EXPECT_EQ(targets.GetBase(row), nullptr) << "row " << row;
        EXPECT_TRUE(targets.IsRefused(row)) << "row " << row;
        // A refusal code of 0 does not by itself mean that a row may be chosen. A row without a
        // base is refused and has no reason to show, so IsRefused is the one to ask.
        EXPECT_EQ(targets.GetRefusal(row), 0) << "nothing to tell on row " << row;
        EXPECT_FALSE(targets.Select(row));
    }
    // The two values just outside the table are turned down as well, so a caller may pass an
    // unchecked row.
    EXPECT_FALSE(targets.Select(-1));
    EXPECT_FALSE(targets.Select(CBombTargetRules::kRowCount));

    // Evaluate runs again on the same object, this time with an empty list, which must leave
    // nothing to confirm.
    CBaseArray none;
    targets.Evaluate(none, weather);
    EXPECT_FALSE(targets.IsOkEnabled()) << "no US-mainland base at all";
}

// ---- the dialog in the headless program

class StrategicBombTargetDlgTest : public ModalDialogTest, protected BombTargetWorld {
protected:
    void SetUp() override {
        WriteCodedPicture(BombTargetLayout::kPicture, BombTargetLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // The bases already in the document go first, so that the test's first city becomes row 0
        // and its zone number starts at 0.
        doc->m_UsMainlandBaseArray.DeleteOwnedElements();
        // With fine weather everywhere, a refusal in a test comes from a code that the test set
        // itself. This has to precede the calls to Target, which write their own codes.
        for (int& code : doc->m_Weather.m_anCode)
            code = kWeatherFine;
    }
    // The checks inside a step that did not run cannot fail, so a leftover step is reported here.
    void TearDown() override {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }
    // Adds a city to the document's own list, so calls to it must come before the dialog is run.
    // The first call makes row 0, the second row 1.
    CBase* Target(const char* name, int code) {
        return AddTarget(doc->m_UsMainlandBaseArray, doc->m_Weather, name, code);
    }
    // The steps posted to the frame, with their lParam, taken off the queue.
    std::vector<std::pair<TurnStep, LPARAM>> TakeAnswers() {
        std::vector<std::pair<TurnStep, LPARAM>> steps;
        std::vector<MSG> others;
        MSG msg;
        CMessageQueue& queue = app.H().Wm().Queue();
        // Peek is told to remove what it returns, so the loop ends when the queue is empty.
        while (queue.Peek(msg, true)) {
            // The animation tick reaches the frame through the same trigger message. It is no
            // answer of the dialog and is put back with the rest.
            if (msg.message == GetTriggerMessage() && msg.hwnd == frame->m_hWnd &&
                msg.wParam != static_cast<WPARAM>(kTriggerAnimationTick))
                steps.emplace_back(ToTurnStep(static_cast<int>(msg.wParam)), msg.lParam);
            else
                others.push_back(msg);
        }
        // The other messages go back in their old order, and not before the loop is done: posted
        // inside it, they would be peeked again and the loop would not end.
        for (const MSG& other : others)
            queue.Post(other);
        return steps;
    }
    // Reads the middle of the row's mark, which is green for the selected city and black
    // otherwise.
    std::uint32_t MarkColor(CWnd& dlg, int row) {
        return Pixel(dlg, BombTargetLayout::SelectionMark(row).CenterPoint());
    }
    // Carries a point on the button over to the same place on a face stored elsewhere in the
    // picture. A point 60 right of and 3 below the button's corner is looked up at face.x + 60,
    // face.y + 3.
    static std::uint32_t FaceColor(const CRect& button, CPoint face, CPoint at) {
        return PictureColor(CPoint(face.x + at.x - button.left, face.y + at.y - button.top));
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
};

TEST_F(StrategicBombTargetDlgTest, TheFirstGoodCityIsPreselectedARefusedOneSaysWhyAndOkAnswersWithTheChosenCity) {
    using namespace BombTargetLayout;
    Target("ｼｱﾄﾙ", kWeatherRain);
    Target("ﾀｺﾏ", kWeatherCloudy);
    Target("ｻｸﾗﾒﾝﾄ", kWeatherTyphoon);
    // The pointer is kept because the answer's lParam is compared with it at the end.
    CBase* sanFrancisco = Target("ｻﾝﾌﾗﾝｼｽｺ", kWeatherRoughSea);
    for (const char* name : {"ｻﾝﾃﾞｨｴｺﾞ", "ﾛｻﾝｾﾞﾙｽ", "ﾛﾝｸﾞﾋﾞｰﾁ"})
        Target(name, kWeatherFine);
    NoticeRecorder notices;
    Step<CStrategicBombTargetDlg>([&](CStrategicBombTargetDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(WindowText(dlg), "戦略爆撃目標選択");
        // Row 0 has rain, so the cloudy row 1 is the first that may be bombed.
        EXPECT_EQ(dlg.GetTargets().GetSelected(), 1);
        EXPECT_EQ(MarkColor(dlg, 1), 0x00FF00u) << "the preselected city's mark is green";
        EXPECT_EQ(MarkColor(dlg, 0), 0x000000u);
        const CPoint refused(TargetButton(2).left + 60, TargetButton(2).top + 3);
        EXPECT_EQ(Pixel(dlg, refused), FaceColor(TargetButton(2), TargetRefusedFace(2), refused));
        // A refused city still reacts to the pointer, with a lit face of its own.
        MoveNow(dlg, refused);
        EXPECT_EQ(Pixel(dlg, refused), FaceColor(TargetButton(2), TargetRefusedLitFace(2), refused));

        ClickNow(dlg, TargetButton(2).CenterPoint());
        // A fatal check, because the next line reads the first notice and there must be one.
        ASSERT_EQ(notices.Count(), 1u);
        EXPECT_EQ(notices.Notices()[0].text, "悪天候により爆撃不可");
        EXPECT_EQ(dlg.GetTargets().GetSelected(), 1) << "the selection stays";
        ClickNow(dlg, TargetButton(1).CenterPoint());
        EXPECT_EQ(dlg.GetTargets().GetSelected(), 1) << "the selected city again changes nothing";
        EXPECT_EQ(notices.Count(), 1u);
        // Rough sea allows row 3, so the selection and its green mark move there from row 1.
        ClickNow(dlg, TargetButton(3).CenterPoint());
        EXPECT_EQ(dlg.GetTargets().GetSelected(), 3);
        EXPECT_EQ(MarkColor(dlg, 3), 0x00FF00u);
        EXPECT_EQ(MarkColor(dlg, 1), 0x000000u);
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    CStrategicBombTargetDlg dlg(frame);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const auto answers = TakeAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, TurnStep::StrategicTargetChosen);
    // The message carries the address of the chosen base itself, not its row.
    EXPECT_EQ(answers[0].second, reinterpret_cast<LPARAM>(sanFrancisco));
}

TEST_F(StrategicBombTargetDlgTest, EnterEscAndTheCloseBoxDoNothingAndGivingUpAnswersTheFrame) {
    using namespace BombTargetLayout;
    Target("ｼｱﾄﾙ", kWeatherFine);
    NoticeRecorder notices;
    // Clears the record of earlier runs, so that the list compared below holds just what this
    // dialog sets off.
    ClearRunStepStandIns();
    Step<CStrategicBombTargetDlg>([&](CStrategicBombTargetDlg& dlg) {
        CMenu* system = dlg.GetSystemMenu(FALSE);
        ASSERT_NE(system, nullptr);
        EXPECT_TRUE(system->GetMenuState(SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED) << "the close box is greyed";
        // The base's data sheet is not there yet: its stand-in runs and the dialog stays.
        ClickNow(dlg, DataButton(0).CenterPoint());
        EXPECT_EQ(GetRunStepStandIns(), std::vector<StepStandIn>{StepStandIn::ScreenWithoutView});
        EXPECT_EQ(dlg.GetTargets().GetSelected(), 0);
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        // The close message and the system command are sent directly, so the dialog has to ignore
        // both even though the greyed box offers neither.
        dlg.SendMessage(WM_CLOSE);
        dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    // This second step needs the dialog to be open still. Had one of the keys or close messages
    // ended it, the step would stay pending and TearDown would report it.
    Step<CStrategicBombTargetDlg>([&](CStrategicBombTargetDlg& dlg) {
        EXPECT_TRUE(TakeAnswers().empty()) << "the dialog is still open and has said nothing";
        ClickAt(dlg, kGiveUpButton.CenterPoint());
    });
    CStrategicBombTargetDlg dlg(frame);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const auto answers = TakeAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, TurnStep::StrategicTargetCancelled);
    // Giving up names no base, so the lParam is 0.
    EXPECT_EQ(answers[0].second, 0);
}

// A row's data button opens that city's base sheet and leaves the selection and the dialog as they
// were.
TEST_F(StrategicBombTargetDlgTest, ARowsDataButtonOpensThatCitysSheet) {
    using namespace BombTargetLayout;
    // Both cities may be bombed and row 0 starts selected. Using the data button of row 1 shows
    // that the sheet follows the button's row and not the selection.
    Target("ｼｱﾄﾙ", kWeatherFine);
    CBase* tacoma = Target("ﾀｺﾏ", kWeatherFine);
    SheetOpenRecorder sheets;
    Step<CStrategicBombTargetDlg>([&](CStrategicBombTargetDlg& dlg) {
        ClickNow(dlg, DataButton(1).CenterPoint());
        // Lets the messages set off by the click run out before the opened sheets are compared.
        app.H().PumpUntilIdle();
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::BaseData, tacoma}}));
        EXPECT_EQ(dlg.GetTargets().GetSelected(), 0);
        EXPECT_TRUE(GetRunStepStandIns().empty());
        // The sheet is closed before the dialog is clicked again.
        sheets.CloseOpen();
        ClickAt(dlg, kGiveUpButton.CenterPoint());
    });
    CStrategicBombTargetDlg dlg(frame);
    // The step is already queued but runs inside DoModal, so clearing the record here is early
    // enough.
    ClearRunStepStandIns();
    EXPECT_EQ(dlg.DoModal(), IDOK) << "the dialog stayed until the player gave up";
    const auto answers = TakeAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, TurnStep::StrategicTargetCancelled);
}

TEST_F(StrategicBombTargetDlgTest, WithTwoBasesInBadWeatherOkIsDisabledAndTheMissingRowsAreSilent) {
    using namespace BombTargetLayout;
    Target("ｼｱﾄﾙ", kWeatherSnow);
    Target("ﾀｺﾏ", kWeatherBlizzard);
    NoticeRecorder notices;
    Step<CStrategicBombTargetDlg>([&](CStrategicBombTargetDlg& dlg) {
        EXPECT_FALSE(dlg.GetTargets().IsOkEnabled());
        const CPoint ok(kOkButton.left + 5, kOkButton.top + 5);
        EXPECT_EQ(Pixel(dlg, ok), FaceColor(kOkButton, kOkDisabledFace, ok)) << "the disabled OK";
        for (int row = 0; row < kTargetRows; ++row)
            EXPECT_EQ(MarkColor(dlg, row), 0x000000u) << "nothing selected, row " << row;
        // Two cities fill rows 0 and 1. Row 5 has no base and a refusal code of 0, so the click
        // brings no notice.
        ClickNow(dlg, TargetButton(5).CenterPoint());
        EXPECT_EQ(notices.Count(), 0u) << "a row past the list has nothing to say";
        ClickNow(dlg, kOkButton.CenterPoint());
        // The queue is read while the dialog is open, which shows that the click on OK posted
        // nothing to the frame.
        EXPECT_TRUE(TakeAnswers().empty()) << "a disabled OK does nothing";
        // Row 0 has a base under snow, so unlike row 5 it gives its reason, and it still cannot be
        // selected.
        ClickNow(dlg, TargetButton(0).CenterPoint());
        EXPECT_EQ(notices.Count(), 1u);
        EXPECT_EQ(dlg.GetTargets().GetSelected(), -1);
        // With OK disabled, giving up is the way left to end the dialog.
        ClickAt(dlg, kGiveUpButton.CenterPoint());
    });
    CStrategicBombTargetDlg dlg(frame);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const auto answers = TakeAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, TurnStep::StrategicTargetCancelled);
}

} // namespace
