// The road and railway dialog as the player meets it: opened from the base sheet's roads button
// over the sheet, which holds its base meanwhile; its size, rows and painted texts, the close
// button that lights under the pointer and holds the mouse, and the keys that end it.
#include <gtest/gtest.h>

#include <string>

#include "document/TamrelDoc.h"
#include "info/BaseDataLayout.h"
#include "info/BaseDataView.h"
#include "info/BaseRoadDlg.h"
#include "info/BaseRoadLayout.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "model/Base.h"
#include "platform/FrameWnd.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace base_road_dlg_test {

using namespace BaseRoadLayout;

std::string RoadText(const CString& text) { return text.GetString(); }

class BaseRoadDlgTest : public DialogFixture<CBaseRoadDlg> {
protected:
    void SetUp() override {
        m_saved = CPopupFrameKinds::Install(PopupKind::BaseData, {});
        InstallInfoFrames();
        WriteCodedPicture(kPicture, kPictureSize);
        ASSERT_TRUE(app.Start());
        ForgetInfoFramePlaces();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        FillBaseSheetWorld(*doc);
        // Base 60 has roads in slots 0 and 2: to 61, which records grade 2 for the road back and
        // is linked by a railway, and to 63, an Allied jungle base that does not list 60.
        base = doc->GetBase(60);
        CBase* first = doc->GetBase(61);
        CBase* second = doc->GetBase(63);
        base->m_pNeighbour[0] = first;
        base->m_pNeighbour[2] = second;
        first->m_pNeighbour[3] = base;
        first->m_nRoadGrade[3] = 2;
        second->m_nSide = kSideAllied;
        second->m_nTerrain = 3;
        doc->m_TrainArray.AddRailway(base, first);
    }
    void TearDown() override {
        DialogFixture<CBaseRoadDlg>::TearDown();
        ForgetInfoFramePlaces();
        CPopupFrameKinds::Install(PopupKind::BaseData, m_saved);
    }

    CBaseDataView* OpenSheet(CBase* shown) {
        CFrameWnd* popup = CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::BaseData, shown);
        app.H().PumpUntilIdle();
        return popup ? dynamic_cast<CBaseDataView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* base = nullptr;
    PopupFrameClasses m_saved;
};

TEST_F(BaseRoadDlgTest, TheRoadsButtonShowsTheNeighboursOverTheSheetUntilTheCloseButton) {
    CBaseDataView* sheet = OpenSheet(base);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->GetSheet().enabled[BaseDataLayout::kRoads]);
    QueueSteps({[&](CBaseRoadDlg& dlg) {
                   EXPECT_EQ(ClientSize(dlg), CSize(323, 163));
                   // The picture's buttons stand in for the template's.
                   EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);
                   EXPECT_EQ(dlg.GetDlgItem(IDCANCEL), nullptr);
                   EXPECT_EQ(RoadText(dlg.GetBaseName()), "基地60");
                   const auto& rows = dlg.GetRows();
                   const char* expected[2][5] = {{"基地61", "日本", "2級", "有", "平地"},
                                                 {"基地63", "連合", "1級", "無", "密林"}};
                   for (size_t row = 0; row < 2; ++row)
                       for (size_t column = 0; column < 5; ++column)
                           EXPECT_EQ(RoadText(rows[row][column]), expected[row][column]) << row << "," << column;
                   for (size_t row = 2; row < 4; ++row)
                       for (const CString& text : rows[row]) EXPECT_TRUE(text.IsEmpty()) << row;
                   // White text over the picture where there is a text, none in the empty rows.
                   EXPECT_GT(WhitePixels(dlg, kBaseName), 0);
                   for (int column = 0; column < 5; ++column) {
                       EXPECT_GT(WhitePixels(dlg, CellRect(1, column)), 0) << column;
                       EXPECT_EQ(WhitePixels(dlg, CellRect(2, column)), 0) << column;
                   }
                   // The sheet holds its base when another base is opened meanwhile, and its
                   // roads button went dark.
                   EXPECT_TRUE(sheet->IsDialogRunning());
                   EXPECT_FALSE(sheet->IsButtonHovered(BaseDataLayout::kRoads));
                   CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::BaseData, doc->GetBase(7));
                   EXPECT_EQ(sheet->m_pBase, base);

                   // The close button lights under the pointer and holds the mouse while lit.
                   const CPoint close = kCloseButton.TopLeft() + CPoint(30, 12);
                   EXPECT_EQ(Pixel(dlg, close), PictureColor(close));
                   MoveNow(dlg, close);
                   EXPECT_TRUE(dlg.IsCloseLit());
                   EXPECT_EQ(CWnd::GetCapture(), &dlg);
                   EXPECT_EQ(Pixel(dlg, close), PictureColor(kCloseLitFace + CPoint(30, 12)));
                   MoveNow(dlg, CPoint(100, 140));
                   EXPECT_FALSE(dlg.IsCloseLit());
                   EXPECT_NE(CWnd::GetCapture(), &dlg);
                   EXPECT_EQ(Pixel(dlg, close), PictureColor(close));
                   MoveNow(dlg, close);
                   ClickNow(dlg, close);
               }},
               "BaseRoadFromSheet", "the road dialog");
    app.H().Click(sheet, BaseDataLayout::kButtons[BaseDataLayout::kRoads].hit.CenterPoint());
    ExpectEveryStepMade();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(sheet->IsDialogRunning());
    EXPECT_EQ(sheet->m_pBase, base);
    frame->m_pBaseDataFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
}

// A game loaded while the dialog waits closes every pop-up: the dialog goes with the sheet, and
// the sheet, gone, is not touched again (the sanitizer build reads no freed view).
TEST_F(BaseRoadDlgTest, TheMainFrameClosingThePopUpsTakesTheDialogAndTheSheet) {
    CBaseDataView* sheet = OpenSheet(base);
    ASSERT_NE(sheet, nullptr);
    QueueSteps({[&](CBaseRoadDlg&) { frame->CloseAllPopups(); }}, "BaseRoadClosedUnder", "the road dialog");
    app.H().Click(sheet, BaseDataLayout::kButtons[BaseDataLayout::kRoads].hit.CenterPoint());
    ExpectEveryStepMade();
    EXPECT_EQ(frame->m_pBaseDataFrame, nullptr);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(BaseRoadDlgTest, EnterEndsWithOkAndEscWithCancelAndABaseWithoutRoadsShowsOnlyItsName) {
    const struct Case {
        UINT key;
        int result;
    } cases[] = {{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}};
    for (const Case& c : cases) {
        CBaseRoadDlg dlg(frame);
        dlg.m_pBase = doc->GetBase(70);
        QueueSteps({[&](CBaseRoadDlg& shown) {
                       EXPECT_EQ(RoadText(shown.GetBaseName()), "基地70");
                       for (const auto& row : shown.GetRows())
                           for (const CString& text : row) EXPECT_TRUE(text.IsEmpty());
                       for (int row = 0; row < kRowCount; ++row)
                           EXPECT_EQ(WhitePixels(shown, CellRect(row, 0)), 0) << row;
                       Press(c.key);
                   }},
                   "BaseRoadKeys", "the road dialog");
        EXPECT_EQ(dlg.DoModal(), c.result) << c.key;
        ExpectEveryStepMade();
    }
}

} // namespace base_road_dlg_test
