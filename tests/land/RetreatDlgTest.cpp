// The overland retreat dialog on the program started headless: its rows and fields, a typed
// count cut to the row, Space entering the row's limit as a number, the questions of OK, OK with
// every unit entered closing at once, Cancel, the refused row explaining itself on the message
// line, the lit faces under the pointer and a disbanding at the destination freeing a refused row.
#include "land/RetreatDlg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "land/CorpsDisbandDlg.h"
#include "land/CorpsDisbandLayout.h"
#include "land/RetreatLayout.h"
#include "model/RefusalTexts.h"
#include "platform/WindowDefs.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/SheetOpenRecorder.h"

namespace {

using namespace RetreatLayout;

constexpr std::uint32_t kRetreatYellow = 0xFFFF00;

class RetreatDlgTest : public DialogFixture<CRetreatDlg>, public BaseRulesFixture {
protected:
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        WriteCodedPicture(CorpsDisbandLayout::kPicture, CorpsDisbandLayout::kPictureSize);
        ASSERT_TRUE(app.Start());
        notices.emplace();
        source = MakeBase("ラバウル");
        destination = MakeBase("ココポ");
        destination->m_nArea = 0; // 小: room for 270
        source->m_pNeighbour[0] = destination;
        source->m_nRoadGrade[0] = 3;
    }
    void TearDown() override {
        notices.reset();
        DialogFixture<CRetreatDlg>::TearDown();
    }

    int Run(const std::vector<Step>& steps) {
        QueueSteps(steps, "RetreatDlg", "no retreat dialog is waiting");
        return RunQueued();
    }
    // Runs the dialog on the steps queued before.
    int RunQueued() {
        dlg.emplace(app.Frame());
        dlg->m_pSource = source;
        dlg->m_pDestination = destination;
        dlg->m_pUnits = &units;
        dlg->m_nAmmo = 1200;
        dlg->m_nFuel = 300;
        dlg->m_pWeather = &m_weather;
        const int answer = static_cast<int>(dlg->DoModal());
        ExpectEveryStepMade();
        return answer;
    }

    // Types into a row's field as the player does, one key at a time.
    void TypeInto(CRetreatDlg& open, int row, const char* text) {
        CWnd* field = open.GetDlgItem(CRetreatDlg::kFirstFieldId + row);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    std::string FieldText(CRetreatDlg& open, int row) {
        return WindowText(*open.GetDlgItem(CRetreatDlg::kFirstFieldId + row));
    }
    CPoint FieldCentre(CRetreatDlg& open, int row) {
        CRect rect;
        open.GetDlgItem(CRetreatDlg::kFirstFieldId + row)->GetWindowRect(&rect);
        open.ScreenToClient(&rect);
        return rect.CenterPoint();
    }

    std::optional<NoticeRecorder> notices;
    std::optional<CRetreatDlg> dlg;
    CBase* source = nullptr;
    CBase* destination = nullptr;
    CCorpsList units;
};

// 260 of the destination's 270 are taken: the 999 typed into a row of 40 becomes the 10 the
// destination has room for; OK asks about the units left behind, and Yes hands back the ten.
TEST_F(RetreatDlgTest, ATypedCountIsCutToTheRoomAndOkAsksAboutTheRest) {
    Load(destination->m_CorpsList, {{guard, 200, 60}});
    units = Stack({{attack, 40, 0}, {engineer, 12, 0}});
    notices->AnswerQuestions(kNoticeYes);
    const int answer = Run({[&](CRetreatDlg& open) {
        EXPECT_EQ(WindowText(open), "退却");
        EXPECT_EQ(ClientSize(open), kClientSize);
        EXPECT_EQ(open.GetDlgItem(IDOK), nullptr) << "the dialog paints its own";
        EXPECT_TRUE(open.GetDlgItem(1000)->IsWindowVisible());
        EXPECT_TRUE(open.GetDlgItem(1001)->IsWindowVisible());
        EXPECT_FALSE(open.GetDlgItem(1002)->IsWindowVisible()) << "a row without a type";
        EXPECT_EQ(FieldText(open, 0), "0");
        // The row without a type loses its data button; the typed rows keep theirs.
        const CSize inside(30, 9);
        EXPECT_EQ(Pixel(open, LeftDataButton(1).TopLeft() + inside),
                  PictureColor(LeftDataButton(1).TopLeft() + inside));
        EXPECT_NE(Pixel(open, LeftDataButton(2).TopLeft() + inside),
                  PictureColor(LeftDataButton(2).TopLeft() + inside));
        // The destination's first row shows its plain data button, the second none.
        EXPECT_EQ(Pixel(open, RightDataButton(0).TopLeft() + inside), PictureColor(kDataPlainFace + inside));
        EXPECT_NE(Pixel(open, RightDataButton(1).TopLeft() + inside),
                  PictureColor(RightDataButton(1).TopLeft() + inside));
        EXPECT_GT(WhitePixels(open, kDestinationTotal), 20) << "260/270";
        TypeInto(open, 0, "999");
        EXPECT_EQ(FieldText(open, 0), "10");
        EXPECT_EQ(open.GetRules()->GetDestinationTotal(), 270);
        EXPECT_EQ(open.GetRules()->GetLeft(0), 30);
        // The new type stands on the destination's second row with its button.
        EXPECT_EQ(Pixel(open, RightDataButton(1).TopLeft() + inside), PictureColor(kDataPlainFace + inside));
        ClickNow(open, kOkButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(notices->Questions(), std::vector<std::string>{"撤退しない兵力は消滅しますが終了しますか？"});
    CCorpsList marching;
    dlg->GetRetreatList(marching);
    EXPECT_EQ(Contents(marching), (std::vector<CorpsSlot>{{attack, 10, 0}}));
    // The dialog changes nothing in the game.
    EXPECT_EQ(Contents(destination->m_CorpsList), (std::vector<CorpsSlot>{{guard, 200, 60}}));
}

// Space asks for the row's limit, which the field shows as a number. With every unit entered OK
// closes at once, without the grade-5 question.
TEST_F(RetreatDlgTest, EveryUnitEnteredClosesWithoutAQuestionEvenOnAGradeFiveRoad) {
    source->m_nRoadGrade[0] = 5;
    destination->m_nArea = 2; // 990
    units = Stack({{attack, 40, 0}, {engineer, 12, 0}});
    const int answer = Run({[&](CRetreatDlg& open) {
        TypeInto(open, 0, " ");
        EXPECT_EQ(FieldText(open, 0), "40");
        TypeInto(open, 1, " ");
        EXPECT_EQ(FieldText(open, 1), "12");
        EXPECT_EQ(open.GetRules()->GetUnitsLeft(), 0);
        Press(VK_RETURN);
    }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(notices->Count(), 0u);
    CCorpsList marching;
    dlg->GetRetreatList(marching);
    EXPECT_EQ(Contents(marching), (std::vector<CorpsSlot>{{attack, 40, 0}, {engineer, 12, 0}}));
}

// OK with nothing entered on a grade-5 road: No to the first question keeps the dialog open; Yes
// to both hands back an empty list. Cancel, tried first, would have ended it at once.
TEST_F(RetreatDlgTest, NothingEnteredAsksBothQuestionsAndNoKeepsTheDialog) {
    source->m_nRoadGrade[0] = 5;
    units = Stack({{attack, 40, 0}});
    notices->Answer(kNoticeNo);
    notices->Answer(kNoticeYes);
    notices->Answer(kNoticeYes);
    const int answer = Run({[&](CRetreatDlg& open) { ClickNow(open, kOkButton.CenterPoint()); },
                            [&](CRetreatDlg& open) {
                                EXPECT_TRUE(open.IsWindowVisible());
                                EXPECT_EQ(notices->Count(), 1u);
                                ClickNow(open, kOkButton.CenterPoint());
                            }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(notices->Questions(),
              (std::vector<std::string>{"撤退しない兵力は消滅しますが終了しますか？",
                                        "撤退しない兵力は消滅しますが終了しますか？",
                                        "５級道路の為、移動量の半分が損失します\n移動しますか？"}));
    EXPECT_EQ(std::string(notices->Notices()[2].caption.GetString()), "５級道路");
    CCorpsList marching = Stack({{guard, 3, 0}});
    dlg->GetRetreatList(marching);
    EXPECT_TRUE(Contents(marching).empty());
}

// A long run of digits is cut to the row; Cancel lights under the pointer and ends at once.
TEST_F(RetreatDlgTest, CancelEndsWithoutAQuestion) {
    units = Stack({{attack, 40, 0}});
    const int answer = Run({[&](CRetreatDlg& open) {
        TypeInto(open, 0, "7");
        EXPECT_EQ(FieldText(open, 0), "7");
        // A long run of digits is cut to the row's 40 at every key.
        TypeInto(open, 0, "99999999999999999999");
        EXPECT_EQ(FieldText(open, 0), "40");
        MoveNow(open, kCancelButton.CenterPoint());
        const CSize inside(20, 8);
        EXPECT_EQ(Pixel(open, kCancelButton.TopLeft() + inside), PictureColor(kCancelLitFace + inside));
        EXPECT_EQ(CWnd::GetCapture(), &open) << "a lit button keeps the pointer";
        MoveNow(open, CPoint(300, 60));
        EXPECT_EQ(Pixel(open, kCancelButton.TopLeft() + inside), PictureColor(kCancelButton.TopLeft() + inside));
        EXPECT_NE(CWnd::GetCapture(), &open);
        ClickNow(open, kCancelButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(notices->Count(), 0u);
}

// The name buttons open their bases' sheets, a data button its row's type; the dialog stays.
TEST_F(RetreatDlgTest, NameAndDataButtonsOpenTheirSheets) {
    units = Stack({{attack, 40, 0}});
    SheetOpenRecorder sheets;
    const int answer = Run({[&](CRetreatDlg& open) {
        for (const CRect& button : {kSourceButton, kDestinationButton, LeftDataButton(0)}) {
            ClickNow(open, button.CenterPoint());
            app.H().PumpUntilIdle();
            sheets.CloseOpen();
        }
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::BaseData, source},
                                                           {PopupKind::BaseData, destination},
                                                           {PopupKind::CorpsData, attack}}));
        ClickNow(open, kCancelButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

// The destination holds eight other types: the retreating row's field is disabled, the pointer over
// it shows "種類数オーバー" in yellow. Disbanding a whole type there through the disband button frees
// a slot: the field is enabled again, and the entry made before stays.
TEST_F(RetreatDlgTest, ARowTheDestinationHasNoSlotForIsFreedByADisbanding) {
    Load(destination->m_CorpsList, {{attack2, 5, 0},
                                    {guard, 5, 0},
                                    {engineer, 5, 0},
                                    {maintenance, 5, 0},
                                    {militia, 5, 0},
                                    {airborne, 5, 0},
                                    {security, 5, 0},
                                    {tankA, 5, 0}});
    units = Stack({{attack, 40, 0}, {guard, 9, 0}});
    QueueSteps({[&](CRetreatDlg& open) {
                   EXPECT_FALSE(open.GetDlgItem(1000)->IsWindowEnabled());
                   EXPECT_TRUE(open.GetDlgItem(1001)->IsWindowEnabled()) << "the type is there";
                   EXPECT_EQ(PixelsOf(open, kMessageLine, kRetreatYellow), 0);
                   MoveNow(open, FieldCentre(open, 0));
                   EXPECT_EQ(open.GetMessageCode(), CRetreatRules::kReasonTooManyTypes);
                   EXPECT_STREQ(GetRefusalText(open.GetMessageCode()), "種類数オーバー");
                   EXPECT_GT(PixelsOf(open, kMessageLine, kRetreatYellow), 10);
                   MoveNow(open, FieldCentre(open, 1));
                   EXPECT_EQ(open.GetMessageCode(), 0);
                   EXPECT_EQ(PixelsOf(open, kMessageLine, kRetreatYellow), 0);
                   TypeInto(open, 1, "4");
                   ClickAt(open, kDisbandButton.CenterPoint());
               }},
               "RetreatDlg", "no retreat dialog is waiting");
    // The disband dialog over it: every unit of the last type goes.
    ModalDialogTest::Step<CCorpsDisbandDlg>([&](CCorpsDisbandDlg& disband) {
        EXPECT_EQ(disband.GetRules()->GetLimit(7), 5);
        CWnd* field = disband.GetDlgItem(CorpsDisbandLayout::kFirstEditId + 7);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText("5");
    });
    ModalDialogTest::Step<CCorpsDisbandDlg>([&](CCorpsDisbandDlg& disband) {
        EXPECT_EQ(disband.GetRules()->GetEntry(7), 5);
        ClickAt(disband, CorpsDisbandLayout::kOkButton.CenterPoint());
    });
    QueueSteps({[&](CRetreatDlg& open) {
                   EXPECT_EQ(destination->m_CorpsList.GetTotal(CCorpsList::kBoth), 35) << "the tanks are gone";
                   EXPECT_TRUE(open.GetDlgItem(1000)->IsWindowEnabled());
                   EXPECT_EQ(open.GetRules()->GetEntry(1), 4);
                   EXPECT_EQ(FieldText(open, 1), "4");
                   TypeInto(open, 0, "3");
                   EXPECT_EQ(FieldText(open, 0), "3");
                   Press(VK_ESCAPE);
               }},
               "RetreatDlg", "no retreat dialog is waiting");
    EXPECT_EQ(RunQueued(), IDCANCEL);
}

} // namespace
