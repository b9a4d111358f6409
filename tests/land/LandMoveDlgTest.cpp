// The land move dialog on the program started headless: both tables, stocks, totals and facts
// drawn from the bases, OK greyed until something is entered, "最大" by Space, a typed amount cut
// to its limit, the row whose type has no slot at the destination disabled, a data button only
// where a row has a type, the red road grade and its question on OK (No keeps the dialog open),
// and Cancel, Esc and a No changing nothing.
#include "land/LandMoveDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "land/LandMoveLayout.h"
#include "land/LandMoveRules.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "platform/WindowDefs.h"
#include "shell/StepStandIns.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/SheetOpenRecorder.h"

namespace {

namespace Layout = LandMoveLayout;

constexpr std::uint32_t kLandMoveRed = 0xFF0000;
constexpr std::uint32_t kLandMoveTableRow = 0x0D4F5F;

class LandMoveDlgTest : public DialogFixture<CLandMoveDlg>, public CorpsListFixture {
protected:
    void SetUp() override {
        WriteCodedPicture(Layout::kPicture, Layout::kPictureSize);
        ASSERT_TRUE(app.Start());
        notices.emplace();
        source.m_strName = "ﾗｴ";
        destination.m_strName = "ｻﾗﾓｱ";
        for (CBase* base : {&source, &destination}) {
            base->SetOwner(kSideJapan);
            base->m_nArea = 2; // room for 990
        }
        source.m_pNeighbour[0] = &destination;
        source.m_nRoadGrade[0] = 3;
        destination.m_pNeighbour[0] = &source;
        destination.m_nRoadGrade[0] = 3;
        ClearRunStepStandIns();
    }
    void TearDown() override {
        notices.reset();
        ClearRunStepStandIns();
        DialogFixture<CLandMoveDlg>::TearDown();
    }
    void SetRoadGrade(int grade) {
        source.m_nRoadGrade[0] = grade;
        destination.m_nRoadGrade[0] = grade;
    }
    static void Stock(CBase& base, int fuel, int ammunition) {
        base.AddStock(kMaterialFuel, CBase::kNotMoved, fuel);
        base.AddStock(kMaterialAmmunition, CBase::kNotMoved, ammunition);
    }

    int Run(const std::vector<Step>& steps) {
        QueueSteps(steps, "LandMoveDlg", "no land move dialog is waiting");
        CLandMoveDlg dlg(app.Frame());
        dlg.m_pSource = &source;
        dlg.m_pDestination = &destination;
        const int answer = static_cast<int>(dlg.DoModal());
        ExpectEveryStepMade();
        return answer;
    }
    // Types into a field as the player would.
    void Type(CLandMoveDlg& dlg, int id, const char* text) {
        CWnd* field = dlg.GetDlgItem(id);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    static std::string FieldText(CLandMoveDlg& dlg, int id) { return WindowText(*dlg.GetDlgItem(id)); }
    void ClickButton(CLandMoveDlg& dlg, const CRect& button) {
        ClickNow(dlg, button.CenterPoint());
        app.H().PumpUntilIdle();
    }
    // The OK button wears the face at the picture point.
    bool OkShows(CLandMoveDlg& dlg, CPoint face) {
        return Pixel(dlg, Layout::kOkButton.TopLeft() + CSize(9, 7)) == PictureColor(face + CSize(9, 7));
    }

    std::optional<NoticeRecorder> notices;
    CBase source;
    CBase destination;
};

TEST_F(LandMoveDlgTest, OpensOnBothBasesWithOkGreyedAndMovesWhatIsEntered) {
    Load(source.m_CorpsList, {{attack, 10, 2}, {guard, 0, 6}});
    Load(destination.m_CorpsList, {{engineer, 3, 0}});
    Stock(source, 40, 30);
    const int answer = Run({[&](CLandMoveDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), Layout::kClientSize);
        EXPECT_EQ(WindowText(dlg), "");
        EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);
        EXPECT_TRUE(dlg.GetDlgItem(1000)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(1001)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(1002)->IsWindowVisible()) << "a row without a type";
        EXPECT_TRUE(dlg.GetDlgItem(1100)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(1200)->IsWindowVisible());
        EXPECT_TRUE(OkShows(dlg, Layout::kOkDisabledFace)) << "nothing to move";
        // Texts stand in the rows that hold a type; a row without one has no data button.
        EXPECT_GT(WhitePixels(dlg, Layout::LeftNotMoved(0)), 0);
        EXPECT_GT(WhitePixels(dlg, Layout::RightName(0)), 0);
        EXPECT_EQ(WhitePixels(dlg, Layout::RightName(1)), 0);
        EXPECT_GT(WhitePixels(dlg, Layout::kLeftTotal), 0);
        EXPECT_GT(WhitePixels(dlg, Layout::kRoadGrade), 0);
        EXPECT_EQ(PixelsOf(dlg, Layout::kRoadGrade, kLandMoveRed), 0) << "a grade-3 road";
        const CPoint inButton(9, 9);
        EXPECT_EQ(Pixel(dlg, Layout::LeftDataButton(1).TopLeft() + CSize(9, 9)),
                  PictureColor(Layout::kDataPlainFace + CSize(9, 9)));
        EXPECT_EQ(Pixel(dlg, Layout::LeftDataButton(2).TopLeft() + CSize(inButton.x, 0)), kLandMoveTableRow);
        EXPECT_EQ(Pixel(dlg, Layout::RightDataButton(1).TopLeft() + CSize(inButton.x, 0)), kLandMoveTableRow);

        // The moved units of row 1 cannot go: the typed 5 is cut to 0.
        Type(dlg, 1001, "5");
        EXPECT_EQ(FieldText(dlg, 1001), "0");
        EXPECT_TRUE(OkShows(dlg, Layout::kOkDisabledFace));
        Type(dlg, 1000, "7");
        EXPECT_EQ(FieldText(dlg, 1000), "7");
        Type(dlg, 1100, " ");
        EXPECT_EQ(FieldText(dlg, 1100), "最大");
        Type(dlg, 1200, "99999999999999");
        EXPECT_EQ(FieldText(dlg, 1200), "30") << "a long number stops at the stock";
        EXPECT_EQ(dlg.GetRules()->GetEntry(CLandMoveRules::kFuel), 40);
        EXPECT_FALSE(OkShows(dlg, Layout::kOkDisabledFace));
        // The destination shows the newcomers as moved units.
        EXPECT_GT(WhitePixels(dlg, Layout::RightName(1)), 0);
        ClickButton(dlg, Layout::kOkButton);
    }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(notices->Count(), 0u) << "no question on an ordinary road";
    EXPECT_EQ(Contents(source.m_CorpsList), (std::vector<CorpsSlot>{{attack, 3, 2}, {guard, 0, 6}}));
    EXPECT_EQ(Contents(destination.m_CorpsList), (std::vector<CorpsSlot>{{engineer, 3, 0}, {attack, 0, 7}}));
    EXPECT_EQ(source.GetStock(kMaterialFuel, CBase::kNotMoved), 0);
    EXPECT_EQ(source.GetStock(kMaterialAmmunition, CBase::kNotMoved), 0);
    EXPECT_EQ(destination.GetStock(kMaterialFuel, CBase::kMoved), 40);
    EXPECT_EQ(destination.GetStock(kMaterialAmmunition, CBase::kMoved), 30);
}

TEST_F(LandMoveDlgTest, OnAGradeFiveRoadNoKeepsTheDialogOpenAndYesLosesHalf) {
    SetRoadGrade(5);
    Load(source.m_CorpsList, {{attack, 10, 0}});
    Stock(source, 9, 1);
    const int answer = Run({[&](CLandMoveDlg& dlg) {
                                EXPECT_GT(PixelsOf(dlg, Layout::kRoadGrade, kLandMoveRed), 0) << "the road in red";
                                Type(dlg, 1000, "7");
                                Type(dlg, 1100, "9");
                                Type(dlg, 1200, "1");
                                notices->Answer(kNoticeNo);
                                ClickButton(dlg, Layout::kOkButton);
                            },
                            [&](CLandMoveDlg& dlg) {
                                ASSERT_EQ(notices->Count(), 1u);
                                EXPECT_EQ(notices->Notices()[0].caption, "５級道路");
                                EXPECT_TRUE(dlg.IsWindowVisible()) << "No keeps the dialog open";
                                EXPECT_EQ(source.m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 10);
                                EXPECT_EQ(FieldText(dlg, 1000), "7");
                                notices->Answer(kNoticeYes);
                                Press(VK_RETURN);
                            }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(notices->Count(), 2u);
    EXPECT_EQ(Contents(source.m_CorpsList), (std::vector<CorpsSlot>{{attack, 3, 0}}));
    EXPECT_EQ(Contents(destination.m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 4}}));
    EXPECT_EQ(destination.GetStock(kMaterialFuel, CBase::kMoved), 5);
    EXPECT_EQ(destination.GetStock(kMaterialAmmunition, CBase::kMoved), 1);
    EXPECT_EQ(source.GetStock(kMaterialFuel, CBase::kNotMoved), 0);
}

TEST_F(LandMoveDlgTest, ATypeWithoutASlotAtTheDestinationIsDisabledAndCancelKeepsEverything) {
    Load(destination.m_CorpsList, {{attack2, 1, 0},
                                   {guard, 1, 0},
                                   {engineer, 1, 0},
                                   {maintenance, 1, 0},
                                   {militia, 1, 0},
                                   {airborne, 1, 0},
                                   {security, 1, 0},
                                   {tankB, 1, 0}});
    Load(source.m_CorpsList, {{attack, 5, 0}, {guard, 5, 0}});
    Stock(source, 50, 0);
    SheetOpenRecorder sheets;
    const int answer = Run({[&](CLandMoveDlg& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(1000)->IsWindowEnabled()) << "the destination holds eight other types";
        EXPECT_TRUE(dlg.GetDlgItem(1001)->IsWindowEnabled());
        Type(dlg, 1001, "4");
        Type(dlg, 1100, "20");
        // A data button under the pointer lights; a click opens its type's sheet, a name button
        // its base's.
        MoveNow(dlg, Layout::RightDataButton(7).CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_EQ(Pixel(dlg, Layout::RightDataButton(7).TopLeft() + CSize(9, 9)),
                  PictureColor(Layout::kDataLitFace + CSize(9, 9)));
        for (const CRect& button : {Layout::RightDataButton(7), Layout::LeftDataButton(1), Layout::kSourceButton,
                                    Layout::kDestinationButton}) {
            ClickButton(dlg, button);
            sheets.CloseOpen();
        }
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::CorpsData, tankB},
                                                           {PopupKind::CorpsData, guard},
                                                           {PopupKind::BaseData, &source},
                                                           {PopupKind::BaseData, &destination}}));
        EXPECT_TRUE(GetRunStepStandIns().empty());
        ClickButton(dlg, Layout::kCancelButton);
    }});
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(Contents(source.m_CorpsList), (std::vector<CorpsSlot>{{attack, 5, 0}, {guard, 5, 0}}));
    EXPECT_EQ(destination.m_CorpsList.GetTotal(CCorpsList::kBoth), 8);
    EXPECT_EQ(source.GetStock(kMaterialFuel, CBase::kNotMoved), 50);
    EXPECT_EQ(destination.GetStock(kMaterialFuel, CBase::kMoved), 0);
}

TEST_F(LandMoveDlgTest, EscAndEnterWithNothingEnteredDoNotMove) {
    Load(source.m_CorpsList, {{attack, 5, 0}});
    const int answer = Run({[&](CLandMoveDlg& dlg) {
        Press(VK_RETURN);
        app.H().PumpUntilIdle();
        EXPECT_TRUE(dlg.IsWindowVisible()) << "Enter with nothing to move";
        Press(VK_ESCAPE);
    }});
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(Contents(source.m_CorpsList), (std::vector<CorpsSlot>{{attack, 5, 0}}));
    EXPECT_TRUE(Contents(destination.m_CorpsList).empty());
}

} // namespace
