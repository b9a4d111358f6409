// The two construction duty dialogs in the running program: one base's duty with the railway's
// other end picked among its road neighbours, and one duty replaced by another on every Japanese
// base. The pictures are coded ones, so a pixel of a dialog tells which face is drawn there.
#include <gtest/gtest.h>

#include <string>

#include "document/TamrelDoc.h"
#include "factory/AllBaseConstructionDlg.h"
#include "factory/ConstructionDutyLayout.h"
#include "factory/RailwayTaskDlg.h"
#include "industry/ConstructionDuty.h"
#include "land/BaseSelectDlg.h"
#include "model/Base.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

// Four bases in a row, each joined to the next by a grade-2 road: 牡丹江, 東安, ｲﾏﾝ, and 虎頭
// beside 牡丹江 over a grade-5 road; ﾊﾊﾞﾛﾌｽｸ is Allied.
class DutyDialogsTest : public ModalDialogTest {
protected:
    // The order of the Join calls matters to the tests. Each Join fills the first free neighbour
    // slot, so 牡丹江 ends with 東安 in slot 0, 虎頭 in 1 and ﾊﾊﾞﾛﾌｽｸ in 2, and the picker test expects
    // its rows in that order.
    void SetUp() override {
        WriteCodedPicture(RailwayTaskLayout::kPicture, RailwayTaskLayout::kPictureSize);
        WriteCodedPicture(AllBaseConstructionLayout::kPicture, AllBaseConstructionLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        mudanjiang = AddBase("牡丹江");
        dongan = AddBase("東安");
        iman = AddBase("ｲﾏﾝ");
        hutou = AddBase("虎頭");
        khabarovsk = AddBase("ﾊﾊﾞﾛﾌｽｸ");
        // AddBase puts every base on the Japanese side, so the Allied one is turned over
        // afterwards.
        khabarovsk->m_nSide = kSideAllied;
        Join(mudanjiang, dongan, 2);
        Join(dongan, iman, 2);
        Join(mudanjiang, hutou, 5);
        Join(mudanjiang, khabarovsk, 1);
        doc->m_TrainArray.m_bOwnsElements = 1;
    }
    void TearDown() override {
        // A step still pending means a dialog closed early or did not open. Its expectations would
        // then not have run, and without this check the test would pass without them.
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }
    // The document's array takes the raw pointer, and the fixture keeps a copy to read the duties
    // after a dialog has closed. The fixture does not delete it.
    CBase* AddBase(const char* name) {
        auto* base = new CBase;
        base->m_strName = name;
        base->m_nSide = kSideJapan;
        doc->m_BaseArray.Add(base);
        return base;
    }
    // Makes the road in both directions, since each base holds its own neighbours and grades. A
    // base whose four slots are all taken gets no entry, and nothing reports it, so a fixture base
    // can have at most four roads.
    static void Join(CBase* a, CBase* b, int grade) {
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            for (int i = 0; i < 4; ++i) {
                // A taken slot is passed over, so repeated calls for one base add roads rather
                // than replace them.
                if (from->m_pNeighbour[i]) continue;
                from->m_pNeighbour[i] = to;
                from->m_nRoadGrade[i] = grade;
                break;
            }
        }
    }
    // The pixel a lit face shows at the centre of the area it covers.
    static std::uint32_t LitCentre(const CRect& area, CPoint face) {
        return PictureColor(CPoint(face.x + area.Width() / 2, face.y + area.Height() / 2));
    }
    // Queues the answer to a question that will open later. The string behind text is written when
    // the step runs, so it has to live until the dialog call has returned.
    void AnswerQuestion(bool yes, std::string* text) {
        // Captured by value, because the step runs after this function has returned and its
        // parameters are gone.
        Step<CMessageDlg>([this, yes, text](CMessageDlg& box) {
            *text = box.m_strText.GetString();
            ClickAt(box, (yes ? box.GetYesRect() : box.GetNoRect()).CenterPoint());
        });
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* mudanjiang = nullptr;
    CBase* dongan = nullptr;
    CBase* iman = nullptr;
    CBase* hutou = nullptr;
    CBase* khabarovsk = nullptr;
};

TEST_F(DutyDialogsTest, TheBasesDutyIsLitAndAnotherChoiceIsTakenWithOk) {
    using namespace RailwayTaskLayout;
    iman->m_nConstruction = ConstructionDuty::kAirfield;
    // Steps are queued here and run one after another inside the modal loop that RunForBase starts
    // at the end of the test. Capturing by reference is fine because the test's locals outlive
    // that call.
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(WindowText(dlg), "設営任務変更");
        EXPECT_EQ(dlg.GetPartnerText(), CString("工事先なし"));
        // Lamps and choices share one index: 1 is 飛行場, 2 is 陣地 and 3 is 鉄道. A lit lamp is green at
        // its centre and an unlit one is black.
        EXPECT_EQ(Pixel(dlg, kLamps[1].CenterPoint()), 0x00FF00u) << "飛行場 lit";
        EXPECT_EQ(Pixel(dlg, kLamps[2].CenterPoint()), 0x000000u);
        const CPoint inside(kChoices[2].left + 40, kChoices[2].top + 4);
        // Before the mouse arrives, the dialog shows its own picture here, so the expected colour
        // is that of the same point. Once lit, the colour comes from the same offset, 40 and 4,
        // inside the lit face.
        EXPECT_EQ(Pixel(dlg, inside), PictureColor(inside));
        MoveNow(dlg, inside);
        EXPECT_TRUE(dlg.IsHovered(2));
        EXPECT_EQ(Pixel(dlg, inside),
                  PictureColor(CPoint(kChoiceLitFaces[2].x + 40, kChoiceLitFaces[2].y + 4)))
            << "the lit 陣地";
        ClickAt(dlg, inside);
    });
    // The effect of the click is read in a second step, after the dialog has handled it.
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) {
        EXPECT_EQ(Pixel(dlg, kLamps[1].CenterPoint()), 0x000000u);
        EXPECT_EQ(Pixel(dlg, kLamps[2].CenterPoint()), 0x00FF00u) << "陣地 lit";
        EXPECT_EQ(iman->m_nConstruction, ConstructionDuty::kAirfield) << "nothing changes before OK";
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    // Both queued steps run inside this call. It returns true because the dialog ended with OK,
    // and by then the duty is written to the base.
    EXPECT_TRUE(CRailwayTaskDlg::RunForBase(frame, *iman));
    EXPECT_EQ(iman->m_nConstruction, ConstructionDuty::kFortification);
}

TEST_F(DutyDialogsTest, CancelAndEscChangeNothing) {
    // The second pass uses the same base, so a duty leaking out of the first cancel would also
    // show in the second.
    for (bool esc : {false, true}) {
        Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) {
            // A different duty is chosen first, so that cancelling has something to discard.
            ClickAt(dlg, RailwayTaskLayout::kChoices[1].CenterPoint());
            if (esc)
                Press(VK_ESCAPE);
            else
                ClickAt(dlg, RailwayTaskLayout::kCancelButton.CenterPoint());
        });
        EXPECT_FALSE(CRailwayTaskDlg::RunForBase(frame, *iman)) << esc;
        EXPECT_EQ(iman->m_nConstruction, ConstructionDuty::kNone) << esc;
    }
}

// The railway choice opens the picker over the road neighbours, each with its reason; the base
// picked is the other end, and OK starts the line.
TEST_F(DutyDialogsTest, TheRailwayTakesItsOtherEndFromThePickerAndStartsTheLine) {
    using namespace RailwayTaskLayout;
    // This click opens the picker on top of the dialog, so the picker's checks need a step of
    // their own, and the dialog is met again in a third one.
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) { ClickAt(dlg, kChoices[3].CenterPoint()); });
    Step<CBaseSelectDlg>([&](CBaseSelectDlg& picker) {
        EXPECT_EQ(WindowText(picker), "鉄道敷設先選択");
        // The three rows are the direct neighbours of 牡丹江. ｲﾏﾝ is two roads away and is not
        // offered.
        ASSERT_EQ(picker.GetList().GetCount(), 3);
        EXPECT_EQ(picker.m_pCandidates->GetAtOrNull(0), dongan);
        // Reason 0 marks a base that can be picked; any other value says why it cannot.
        EXPECT_EQ(picker.GetReason(0), 0);
        EXPECT_NE(picker.GetReason(1), 0) << "a grade-5 road";
        EXPECT_NE(picker.GetReason(2), 0) << "an Allied base";
        picker.ChooseRow(0);
    });
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) {
        EXPECT_EQ(dlg.GetPartnerText(), CString("東安"));
        EXPECT_EQ(Pixel(dlg, kLamps[3].CenterPoint()), 0x00FF00u) << "鉄道 lit";
        Press(VK_RETURN);
    });
    EXPECT_TRUE(CRailwayTaskDlg::RunForBase(frame, *mudanjiang));
    EXPECT_TRUE(doc->m_TrainArray.IsUnderConstruction(mudanjiang, dongan));
    // The base whose dialog was opened becomes the first end of the line.
    EXPECT_EQ(doc->m_TrainArray.m_pBuildBase1, mudanjiang);
    EXPECT_EQ(mudanjiang->m_nConstruction, ConstructionDuty::kRailway);
    EXPECT_EQ(dongan->m_nConstruction, ConstructionDuty::kRailway);
}

// A line is being laid between 牡丹江 and 東安; ｲﾏﾝ wants one to 東安. No keeps the dialog open
// with the railway lit; Yes moves the work.
TEST_F(DutyDialogsTest, TakingTheWorkFromTheLineUnderConstructionAsksFirst) {
    // This also gives both ends the railway duty, which the checks at the end rely on.
    doc->m_TrainArray.StartConstruction(mudanjiang, dongan);
    // A progress other than 0 shows that the new line starts afresh instead of inheriting the
    // work.
    doc->m_TrainArray.m_nBuildProgress = 30;
    std::string first, second;
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) { ClickAt(dlg, RailwayTaskLayout::kChoices[3].CenterPoint()); });
    // 東安 is the one road neighbour of ｲﾏﾝ, so it is row 0.
    Step<CBaseSelectDlg>([&](CBaseSelectDlg& picker) { picker.ChooseRow(0); });
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) { ClickAt(dlg, RailwayTaskLayout::kOkButton.CenterPoint()); });
    AnswerQuestion(false, &first);
    // After No the same dialog goes on with its choice and partner intact, so a second OK must ask
    // the same question again.
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) {
        EXPECT_TRUE(dlg.IsLampLit(ConstructionDuty::kRailway)) << "still open with the railway lit";
        ClickAt(dlg, RailwayTaskLayout::kOkButton.CenterPoint());
    });
    AnswerQuestion(true, &second);
    // This single call runs all six queued steps: the railway choice, the picker, OK with No, then
    // OK with Yes.
    EXPECT_TRUE(CRailwayTaskDlg::RunForBase(frame, *iman));
    const std::string question =
        "現在 牡丹江 ＜＝＞ 東安 間の鉄道敷設を行っています。\n中断して ｲﾏﾝ ＜＝＞ 東安 間の鉄道敷設に変更しますか？";
    EXPECT_EQ(first, question);
    EXPECT_EQ(second, question);
    EXPECT_EQ(mudanjiang->m_nConstruction, ConstructionDuty::kNone);
    EXPECT_EQ(iman->m_nConstruction, ConstructionDuty::kRailway);
    // The ends are given in the reverse of the question's order, and the answer must hold either
    // way round.
    EXPECT_TRUE(doc->m_TrainArray.IsUnderConstruction(dongan, iman));
    EXPECT_EQ(doc->m_TrainArray.m_nBuildProgress, 0);
}

// An end of the line opens with its partner named; 飛行場 gives the line up and both ends keep
// no duty.
TEST_F(DutyDialogsTest, AnotherDutyForAnEndGivesUpTheLine) {
    doc->m_TrainArray.StartConstruction(mudanjiang, dongan);
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) {
        // 東安 was passed as the second end, so the partner has to be found from that side of the
        // line too.
        EXPECT_EQ(dlg.GetPartnerText(), CString("牡丹江"));
        EXPECT_TRUE(dlg.IsLampLit(ConstructionDuty::kRailway));
        ClickAt(dlg, RailwayTaskLayout::kChoices[1].CenterPoint());
        EXPECT_EQ(dlg.GetPartnerText(), CString("牡丹江")) << "the partner stays as it was";
        ClickAt(dlg, RailwayTaskLayout::kOkButton.CenterPoint());
    });
    // No answer is queued, because giving up the line this way is expected to raise no question.
    EXPECT_TRUE(CRailwayTaskDlg::RunForBase(frame, *dongan));
    EXPECT_EQ(doc->m_TrainArray.m_pBuildBase1, nullptr);
    EXPECT_EQ(mudanjiang->m_nConstruction, ConstructionDuty::kNone);
    EXPECT_EQ(dongan->m_nConstruction, ConstructionDuty::kNone);
}

// A base left with the railway duty on no line: OK cannot end the dialog without a partner.
TEST_F(DutyDialogsTest, ARailwayWithoutItsOtherEndKeepsTheDialogOpen) {
    // Setting the duty directly, without StartConstruction, leaves the base with no partner to
    // show.
    iman->m_nConstruction = ConstructionDuty::kRailway;
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) {
        EXPECT_EQ(dlg.GetPartnerText(), CString("工事先なし"));
        ClickAt(dlg, RailwayTaskLayout::kOkButton.CenterPoint());
    });
    // Reaching this step proves that OK did not close the dialog. Cancel then ends it, hence the
    // false result below.
    Step<CRailwayTaskDlg>([&](CRailwayTaskDlg& dlg) {
        EXPECT_TRUE(dlg.IsLampLit(ConstructionDuty::kRailway));
        ClickAt(dlg, RailwayTaskLayout::kCancelButton.CenterPoint());
    });
    EXPECT_FALSE(CRailwayTaskDlg::RunForBase(frame, *iman));
    EXPECT_EQ(iman->m_nConstruction, ConstructionDuty::kRailway);
}

// なし → 陣地 on every Japanese base: the ones with a duty and the Allied one keep theirs.
TEST_F(DutyDialogsTest, EveryJapaneseBaseWithoutADutyGetsTheFortification) {
    using namespace AllBaseConstructionLayout;
    // With both line ends on the railway and ｲﾏﾝ on the airfield, 虎頭 is the one Japanese base
    // without a duty. ﾊﾊﾞﾛﾌｽｸ has none either, so it tests the side and not the duty.
    doc->m_TrainArray.StartConstruction(mudanjiang, dongan);
    iman->m_nConstruction = ConstructionDuty::kAirfield;
    Step<CAllBaseConstructionDlg>([&](CAllBaseConstructionDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(WindowText(dlg), "全設営任務設定");
        // The first argument picks the column, false for the duty replaced and true for the new
        // one. Both open on なし.
        EXPECT_EQ(Pixel(dlg, Lamp(false, 0).CenterPoint()), 0x00FF00u);
        EXPECT_EQ(Pixel(dlg, Lamp(true, 0).CenterPoint()), 0x00FF00u);
        const CRect to = Choice(true, 2);
        const CPoint inside(to.left + 60, to.top + 5);
        MoveNow(dlg, inside);
        EXPECT_EQ(Pixel(dlg, inside), PictureColor(CPoint(kChoiceLitFaces[2].x + 60, kChoiceLitFaces[2].y + 5)));
        // The checks below read the result within the same step, so the click has to be handled at
        // once.
        ClickNow(dlg, inside);
        // The hover index runs through both columns: three choices on the left, then the right
        // ones, so choice 2 on the right is 3 + 2 = 5.
        EXPECT_FALSE(dlg.IsHovered(5)) << "a chosen choice does not look pointed at";
        EXPECT_EQ(dlg.GetTo(), ConstructionDuty::kFortification);
        EXPECT_EQ(dlg.GetFrom(), ConstructionDuty::kNone);
        EXPECT_EQ(Pixel(dlg, Lamp(true, 0).CenterPoint()), 0x000000u);
        EXPECT_EQ(Pixel(dlg, Lamp(true, 2).CenterPoint()), 0x00FF00u);
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    CAllBaseConstructionDlg dlg(frame);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(hutou->m_nConstruction, ConstructionDuty::kFortification);
    EXPECT_EQ(iman->m_nConstruction, ConstructionDuty::kAirfield);
    EXPECT_EQ(mudanjiang->m_nConstruction, ConstructionDuty::kRailway) << "the line goes on";
    EXPECT_EQ(khabarovsk->m_nConstruction, ConstructionDuty::kNone) << "an Allied base";
}

TEST_F(DutyDialogsTest, TheSameDutyOnBothSidesOrCancelChangesNothing) {
    using namespace AllBaseConstructionLayout;
    iman->m_nConstruction = ConstructionDuty::kAirfield;
    Step<CAllBaseConstructionDlg>([&](CAllBaseConstructionDlg& dlg) {
        ClickAt(dlg, Choice(false, 1).CenterPoint());
        ClickAt(dlg, Choice(true, 1).CenterPoint());
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    // The second dialog opens with なし on the left, so an accepted 陣地 would change 虎頭. That is what
    // the check on 虎頭 guards.
    Step<CAllBaseConstructionDlg>([&](CAllBaseConstructionDlg& dlg) {
        ClickAt(dlg, Choice(true, 2).CenterPoint());
        ClickAt(dlg, kCancelButton.CenterPoint());
    });
    // Each DoModal uses up one of the two queued steps, so the results must be listed in the order
    // the steps were queued.
    for (int result : {IDOK, IDCANCEL}) {
        CAllBaseConstructionDlg dlg(frame);
        EXPECT_EQ(dlg.DoModal(), result);
        EXPECT_EQ(iman->m_nConstruction, ConstructionDuty::kAirfield);
        EXPECT_EQ(hutou->m_nConstruction, ConstructionDuty::kNone);
    }
}

} // namespace
