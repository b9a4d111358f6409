// The regular-patrol list in the running program: its rows read from the document's patrols, and
// in delete mode a click on a row asks before the patrol goes. The picture is a coded one, so a
// pixel of the dialog tells which face is drawn there.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "air/PatrolArray.h"
#include "airops/PatrolListDlg.h"
#include "airops/PatrolListLayout.h"
#include "airops/PatrolListRules.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

// Drives the list dialog and the rules behind its rows over two hand-made bases and two aircraft
// types in a started program. A dialog test fills the document's patrol array, queues its steps
// with Step and Answer, and then calls DoModal, whose message loop runs them in order. A step is
// bound to a window type, so a message box that comes up between two clicks needs a step of its
// own. The tests compare the dialog with the document's array, which both sides share.
class PatrolListDlgTest : public ModalDialogTest {
protected:
    void SetUp() override {
        // Both files are written before Start so that the running program finds them in its
        // folder.
        WriteCodedPicture(PatrolListLayout::kPicture, PatrolListLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // The airfield sizes 3 and 2 come back as the last column of the rows.
        rabaul = AddBase("ﾗﾊﾞｳﾙ", 3);
        truk = AddBase("ﾄﾗｯｸ", 2);
        zero = AddType("零戦", 0);
        // 900 km of reconnaissance range: 4 steps of 200 km, a 600 km patrol circle.
        type97 = AddType("九七艦攻", 900);
    }
    // A step still pending means that DoModal returned before the test's script was through. The
    // checks inside that step did not run, so without this line the test could pass on them
    // unnoticed.
    void TearDown() override {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }

    // Puts a new base into the document's array and keeps a plain pointer to it. The fixture does
    // not delete the base itself.
    CBase* AddBase(const char* name, int airfield) {
        auto* base = new CBase;
        base->m_strName = name;
        base->m_nAirfield = airfield;
        doc->m_BaseArray.Add(base);
        return base;
    }
    // Both names get the same text, so a test cannot tell from a row which of the two was read.
    // The reconnaissance range is the one mission value set here, and the patrol radius comes from
    // it.
    CAir* AddType(const char* shortName, int reconRange) {
        auto* type = new CAir;
        type->m_strName = shortName;
        type->m_strShortName = shortName;
        type->m_missions[kMissionRecon].m_nRange = reconRange;
        doc->m_AirArray.Add(type);
        return type;
    }
    // Index 0 takes the aircraft that have not moved and index 1 those that have. A list row shows
    // their sum, so 5 and 3 read as 8機.
    static void Station(CBase& base, CAir* type, int notMoved, int moved) {
        const int slot = base.m_AirList.FindOrAddSlot(type);
        ASSERT_GE(slot, 0);
        base.m_AirList.AddCount(slot, 0, notMoved);
        base.m_AirList.AddCount(slot, 1, moved);
    }
    // The rectangle is in the list's own client coordinates, so a click made from it has to go to
    // the list window and not to the dialog.
    static CRect PatrolRowRect(CHoverListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect;
    }
    // Queues the answer for a box that is yet to open. The lambda copies its captures because
    // Answer has returned by the time it runs, and the string behind question must live until
    // DoModal is over.
    void Answer(bool yes, std::string* question = nullptr) {
        Step<CMessageDlg>([this, yes, question](CMessageDlg& box) {
            EXPECT_EQ(WindowText(box), "削除");
            if (question) *question = box.m_strText.GetString();
            ClickAt(box, (yes ? box.GetYesRect() : box.GetNoRect()).CenterPoint());
        });
    }
    void CloseWithOk() {
        Step<CPatrolListDlg>([this](CPatrolListDlg& dlg) { ClickAt(dlg, PatrolListLayout::kOkButton.CenterPoint()); });
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* rabaul = nullptr;
    CBase* truk = nullptr;
    CAir* zero = nullptr;
    CAir* type97 = nullptr;
};

TEST_F(PatrolListDlgTest, AnEmptyListShowsNoRowsAndOkClosesIt) {
    using namespace PatrolListLayout;
    Step<CPatrolListDlg>([&](CPatrolListDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(WindowText(dlg), "定期哨戒一覧");
        EXPECT_EQ(dlg.GetList().GetCount(), 0);
        EXPECT_EQ(dlg.GetList().GetDlgCtrlID(), static_cast<int>(kListId));
        // With the pointer elsewhere the button is part of the background, so its pixel equals the
        // picture at the same coordinates.
        EXPECT_EQ(Pixel(dlg, kOkButton.CenterPoint()), PictureColor(kOkButton.CenterPoint()));
        MoveNow(dlg, kOkButton.CenterPoint());
        // The lit face lies elsewhere in the picture. Adding half the button's size to that face's
        // corner gives the point that lands on the button's centre.
        const CPoint lit(kOkLitFace.x + kOkButton.Width() / 2, kOkLitFace.y + kOkButton.Height() / 2);
        EXPECT_EQ(Pixel(dlg, kOkButton.CenterPoint()), PictureColor(lit)) << "the lit OK";
        EXPECT_EQ(Pixel(dlg, kDeleteLamp.CenterPoint()), 0x000000u) << "delete mode starts off";
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    CPatrolListDlg dlg(frame);
    // Closing with OK also ends the dialog with IDCANCEL, so the result does not tell how it was
    // left.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(PatrolListDlgTest, EachRowShowsTheBaseTheTypeItsAircraftRadiusFuelAndAirfield) {
    Station(*rabaul, type97, 5, 3);
    // The fuel cell adds both stock entries: 1000 + 234 = 1234.
    rabaul->m_nStock[kMaterialFuel][0] = 1000;
    rabaul->m_nStock[kMaterialFuel][1] = 234;
    // Truk's zeros have flown off, and a launch overdrew its fuel.
    truk->m_nStock[kMaterialFuel][0] = -300;
    // The sum is -300 + 100 = -200, and the row shows 0 instead of a negative stock.
    truk->m_nStock[kMaterialFuel][1] = 100;
    doc->m_PatrolArray.Add(rabaul, type97);
    doc->m_PatrolArray.Add(truk, zero);
    const CPatrolListRules rules(doc->m_PatrolArray);
    ASSERT_EQ(rules.GetCount(), 2);
    struct Case {
        int row;
        std::array<const char*, PatrolListLayout::kColumnCount> cells;
    };
    // Truk's type has a range of 0 and still gets a circle of 200km, while the 900 of the other
    // type gives 600km.
    const Case cases[] = {
        {0, {"ﾗﾊﾞｳﾙ", "九七艦攻", "8機", "600km ", "1234", "3"}},
        {1, {"ﾄﾗｯｸ", "零戦", "0機", "200km ", "0", "2"}},
    };
    for (const Case& c : cases) {
        const PatrolListRow row = rules.GetRow(c.row);
        for (int column = 0; column < PatrolListLayout::kColumnCount; ++column)
            EXPECT_EQ(row.cells[static_cast<size_t>(column)], c.cells[static_cast<size_t>(column)])
                << "row " << c.row << " column " << column;
    }
    EXPECT_EQ(rules.DeleteQuestion(1), "ﾄﾗｯｸの定期哨戒を削除します");
    // Two patrols fill rows 0 and 1, so row 2 is the first one past the end and yields an empty
    // question.
    EXPECT_EQ(rules.DeleteQuestion(2), "");
    EXPECT_EQ(doc->m_PatrolArray.GetSize(), 2) << "a type gone from its base keeps its patrol";

    Step<CPatrolListDlg>([&](CPatrolListDlg& dlg) {
        CHoverListBox& list = dlg.GetList();
        ASSERT_EQ(list.GetCount(), 2);
        for (int row = 0; row < 2; ++row) {
            const CRect rect = PatrolRowRect(list, row);
            // The texts were compared through the rules above. In the window it is enough that
            // white text was drawn inside the cell.
            for (int column = 0; column < PatrolListLayout::kColumnCount; ++column)
                EXPECT_GT(WhitePixels(list, PatrolListLayout::ColumnCell(rect, column)), 0)
                    << "row " << row << " column " << column;
        }
        ClickAt(dlg, PatrolListLayout::kOkButton.CenterPoint());
    });
    CPatrolListDlg dlg(frame);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(PatrolListDlgTest, OnlyDeleteModeDeletesAndOnlyAfterYes) {
    using namespace PatrolListLayout;
    doc->m_PatrolArray.Add(rabaul, type97);
    doc->m_PatrolArray.Add(truk, zero);
    Step<CPatrolListDlg>([&](CPatrolListDlg& dlg) {
        ASSERT_EQ(dlg.GetList().GetCount(), 2);
        ClickNow(dlg.GetList(), PatrolRowRect(dlg.GetList(), 1).CenterPoint());
    });
    // No question came: the list itself waits.
    Step<CPatrolListDlg>([&](CPatrolListDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetCount(), 2) << "a click outside delete mode changes nothing";
        EXPECT_EQ(doc->m_PatrolArray.GetSize(), 2);
        ClickNow(dlg, kDeleteButton.CenterPoint());
        EXPECT_EQ(dlg.IsDeleteMode(), 1);
        EXPECT_EQ(Pixel(dlg, kDeleteLamp.CenterPoint()), 0x00FF00u) << "the lamp shows delete mode";
        // This click brings up the question, so it is the last act of the step. The next queued
        // step belongs to the box.
        ClickNow(dlg.GetList(), PatrolRowRect(dlg.GetList(), 1).CenterPoint());
    });
    std::string question;
    Answer(false, &question);
    Step<CPatrolListDlg>([&](CPatrolListDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetCount(), 2) << "No keeps the patrol";
        EXPECT_EQ(doc->m_PatrolArray.GetSize(), 2);
        // The refused question was about row 1 and this one is about row 0, so the patrol left at
        // the end shows that the clicked row was the one deleted.
        ClickNow(dlg.GetList(), PatrolRowRect(dlg.GetList(), 0).CenterPoint());
    });
    Answer(true);
    Step<CPatrolListDlg>([&](CPatrolListDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetCount(), 1);
        EXPECT_EQ(dlg.IsDeleteMode(), 1) << "delete mode stays on";
        ClickNow(dlg, kDeleteButton.CenterPoint());
        EXPECT_EQ(dlg.IsDeleteMode(), 0);
        EXPECT_EQ(Pixel(dlg, kDeleteLamp.CenterPoint()), 0x000000u);
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    CPatrolListDlg dlg(frame);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(question, "ﾄﾗｯｸの定期哨戒を削除します");
    ASSERT_EQ(doc->m_PatrolArray.GetSize(), 1) << "Yes took the first row's patrol";
    EXPECT_EQ(doc->m_PatrolArray.GetAtOrNull(0)->m_pBase, truk);
}

TEST_F(PatrolListDlgTest, ABaseThatChangedHandsHasLostItsPatrolFromTheList) {
    doc->m_PatrolArray.Add(rabaul, type97);
    doc->m_PatrolArray.Add(truk, zero);
    // Nothing in the test removes Truk's patrol by hand. The capture alone has to take it out
    // before the dialog reads the array.
    truk->Capture(kSideAllied, false, true, true, *doc);
    Step<CPatrolListDlg>([&](CPatrolListDlg& dlg) {
        ASSERT_EQ(dlg.GetList().GetCount(), 1);
        const CPatrolListRules rules(doc->m_PatrolArray);
        EXPECT_EQ(rules.GetRow(0).cells[PatrolListLayout::kColumnBase], "ﾗﾊﾞｳﾙ");
        ClickAt(dlg, PatrolListLayout::kOkButton.CenterPoint());
    });
    CPatrolListDlg dlg(frame);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(PatrolListDlgTest, DeletingOutsideTheListIsRefused) {
    doc->m_PatrolArray.Add(rabaul, type97);
    CPatrolListRules rules(doc->m_PatrolArray);
    // With a single patrol, 1 and -1 are the nearest rows outside the list on either side.
    EXPECT_FALSE(rules.Delete(1));
    EXPECT_FALSE(rules.Delete(-1));
    EXPECT_EQ(doc->m_PatrolArray.GetSize(), 1);
    // A row outside the list comes back with empty cells, so a caller can draw it without checking
    // first.
    const PatrolListRow none = rules.GetRow(1);
    for (const CString& cell : none.cells)
        EXPECT_EQ(cell, "");
    EXPECT_TRUE(rules.Delete(0));
    // The same rules object reports the shorter list after its own delete and need not be built
    // again.
    EXPECT_EQ(rules.GetCount(), 0);
}

} // namespace
