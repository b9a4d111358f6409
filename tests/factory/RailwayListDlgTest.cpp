// The railway list in the running program: the line under construction with its progress and a
// row per railway, those without a section on the map among them. The picture is a coded one.
#include <gtest/gtest.h>

#include <string>

#include "document/TamrelDoc.h"
#include "factory/RailwayListDlg.h"
#include "factory/RailwayListLayout.h"
#include "model/Base.h"
#include "shell/MainFrame.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

// Opens the railway list modally over a document with five bases and checks its texts and pixels
// from inside a queued step. The railways and the line under construction are set in the
// document's train array before DoModal, and the step must be queued before it too, since DoModal
// returns only when that step has closed the dialog. The bases vector keeps plain pointers, and
// the tests name the ends of a line by their index in it.
class RailwayListDlgTest : public ModalDialogTest {
protected:
    void SetUp() override {
        WriteCodedPicture(RailwayListLayout::kPicture, RailwayListLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        doc->m_TrainArray.m_bOwnsElements = 1;
        for (const char* name : {"ﾗｴ", "ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", "牡丹江", "東安", "ﾄﾗｯｸ"}) {
            auto* base = new CBase;
            base->m_strName = name;
            doc->m_BaseArray.Add(base);
            bases.push_back(base);
        }
    }
    void TearDown() override {
        // Does not stop TearDown when it fails, so the program is closed in any case.
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    std::vector<CBase*> bases;
};

TEST_F(RailwayListDlgTest, WithoutRailwaysTheListIsEmptyAndNoLineIsLaid) {
    using namespace RailwayListLayout;
    Step<CRailwayListDlg>([&](CRailwayListDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(WindowText(dlg), "鉄道一覧");
        EXPECT_EQ(dlg.GetList().GetCount(), 0);
        EXPECT_EQ(dlg.GetList().GetDlgCtrlID(), static_cast<int>(kListId));
        EXPECT_EQ(dlg.GetLineText(), CString("なし"));
        EXPECT_EQ(dlg.GetProgressText(), CString("--"));
        EXPECT_GT(WhitePixels(dlg, kLineText), 0) << "the texts are written";
        MoveNow(dlg, kCloseButton.CenterPoint());
        EXPECT_TRUE(dlg.IsCloseLit());
        // The middle of the button carried over to its lit face in the picture: the face's corner
        // plus half the button's width and height.
        const CPoint lit(kCloseLitFace.x + kCloseButton.Width() / 2, kCloseLitFace.y + kCloseButton.Height() / 2);
        EXPECT_EQ(Pixel(dlg, kCloseButton.CenterPoint()), PictureColor(lit));
        ClickAt(dlg, kCloseButton.CenterPoint());
    });
    CRailwayListDlg dlg(frame);
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Two railways, the second one without a section (ﾗｴ - ﾄﾗｯｸ), and a line at 37 percent.
TEST_F(RailwayListDlgTest, EveryRailwayIsARowAndTheLineShowsItsProgress) {
    doc->m_TrainArray.AddRailway(bases[3], bases[2]);
    doc->m_TrainArray.AddRailway(bases[0], bases[4]);
    // Makes sure the second railway really is the case without a section before its row is
    // checked.
    ASSERT_EQ(doc->m_TrainArray.GetAtOrNull(1)->m_nSection, -1);
    doc->m_TrainArray.StartConstruction(bases[0], bases[1]);
    doc->m_TrainArray.m_nBuildProgress = 37;
    Step<CRailwayListDlg>([&](CRailwayListDlg& dlg) {
        ASSERT_EQ(dlg.GetList().GetCount(), 2);
        // Each name padded to 12 bytes: 東安 is 4 bytes, ﾄﾗｯｸ 4 half-width ones.
        EXPECT_EQ(dlg.GetRowText(0), CString("東安        ～牡丹江      "));
        EXPECT_EQ(dlg.GetRowText(1), CString("ﾗｴ          ～ﾄﾗｯｸ        "));
        // ﾗｴ takes 2 bytes and gets 10 spaces; ﾎﾟｰﾄﾓﾚｽﾋﾞｰ takes 10, the voicing marks counted, and
        // gets 2.
        EXPECT_EQ(dlg.GetLineText(), CString("ﾗｴ          ～ﾎﾟｰﾄﾓﾚｽﾋﾞｰ  "));
        EXPECT_EQ(dlg.GetProgressText(), CString("37"));
        CRect row;
        dlg.GetList().GetItemRect(1, &row);
        CRect list;
        dlg.GetList().GetWindowRect(&list);
        dlg.ScreenToClient(&list);
        // The row's rectangle is relative to the list box, while the pixels are counted in the
        // dialog, so it is moved by the list's place there.
        row.OffsetRect(list.left, list.top);
        EXPECT_GT(WhitePixels(dlg, row), 0) << "the row without a section is written too";
        Press(VK_ESCAPE);
    });
    CRailwayListDlg dlg(frame);
    // Esc gives IDCANCEL, where the close button gives IDOK.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace
