// The regular-transport list in the running program: the current order's amounts, its place in the
// running order moved up and down, the orders sorted by their bases, an order edited through the
// material move dialog, and orders cancelled after a question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "factory/MaterialMoveDlg.h"
#include "factory/MaterialMoveLayout.h"
#include "factory/MoveStockListDlg.h"
#include "factory/MoveStockListLayout.h"
#include "industry/MoveStockArray.h"
#include "model/Base.h"
#include "model/MoveStock.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

// Runs the list dialog modally and drives it by queued steps. A test first fills the document's
// order array, then queues one lambda per stage with Step, and last calls RunList, whose DoModal
// comes back once a step or the dialog itself has closed the list. The steps must be queued in the
// order in which the dialogs will come to the front. Each order carries its own iron amount at
// index kListIron, so IronInOrder can read the running order back as a plain list of numbers.
constexpr int kListIron = 3;

class MoveStockListDlgTest : public ModalDialogTest {
protected:
    void SetUp() override {
        // The pictures are written before Start, so they are in place when the program runs.
        // PictureColor later gives the colour expected at a position in them.
        WriteCodedPicture(MoveStockListLayout::kPicture, MoveStockListLayout::kPictureSize);
        WriteCodedPicture(MaterialMoveLayout::kPicture, MaterialMoveLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        doc = app.Frame()->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // The array must start empty, so that an index into bases is also the base's position in
        // the document's array.
        ASSERT_EQ(doc->m_BaseArray.GetSize(), 0);
        for (const char* name : {"ﾊﾙﾋﾟﾝ", "新京", "奉天", "大連"}) {
            auto* base = new CBase;
            base->m_strName = name;
            doc->m_BaseArray.Add(base);
            bases.push_back(base);
        }
    }
    void TearDown() override {
        // An EXPECT, not an ASSERT, so that Exit still runs when steps are left over.
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }
    // An order from base a to base b carrying iron (its mark in these tests).
    CMoveStock* AddListOrder(int a, int b, int iron) {
        // The order is filled in before it goes to the document. The pointer returned lets a test
        // look at the same object after the dialog has closed.
        auto* order = new CMoveStock;
        order->m_pSource = bases[static_cast<size_t>(a)];
        order->m_pDest = bases[static_cast<size_t>(b)];
        order->m_nAmount[kListIron] = iron;
        doc->AddMoveStock(order);
        return order;
    }
    std::vector<int> IronInOrder() const {
        std::vector<int> iron;
        for (int i = 0; i < doc->m_MoveStockArray.GetSize(); ++i)
            iron.push_back(doc->m_MoveStockArray.GetAtOrNull(i)->m_nAmount[kListIron]);
        return iron;
    }
    // Pumps after the click, so the same step can check the result. Used for up, down and sort,
    // which leave the list in front; clicks that close it or open another dialog use ClickAt and
    // end their step.
    void ClickButton(CMoveStockListDlg& dlg, int button) {
        ClickNow(dlg, MoveStockListLayout::kButtons[static_cast<size_t>(button)].CenterPoint());
        app.H().PumpUntilIdle();
    }
    // GetItemRect answers in the list box's own client coordinates, so the click goes to the list
    // box and not to the dialog.
    void ClickRow(CMoveStockListDlg& dlg, int row) {
        CRect rect;
        dlg.GetList().GetItemRect(row, &rect);
        ClickNow(dlg.GetList(), rect.CenterPoint());
        app.H().PumpUntilIdle();
    }
    // Only queues the answer, so it belongs after the step that clicks the cancel button and
    // before RunList. The text is copied while the box still exists, and the string passed in must
    // live until RunList returns.
    void AnswerCancelQuestion(bool yes, std::string* text = nullptr) {
        Step<CMessageDlg>([this, yes, text](CMessageDlg& box) {
            EXPECT_EQ(WindowText(box), "解除");
            if (text) *text = box.m_strText.GetString();
            ClickAt(box, (yes ? box.GetYesRect() : box.GetNoRect()).CenterPoint());
        });
    }
    // Gives IDCANCEL after the close button or Esc, and IDOK when cancelling the only order ends
    // the list.
    int RunList() {
        CMoveStockListDlg dlg(app.Frame());
        return static_cast<int>(dlg.DoModal());
    }

    CTamrelDoc* doc = nullptr;
    std::vector<CBase*> bases;
};

TEST_F(MoveStockListDlgTest, SelectingShowsTheAmountsAndUpDownMoveTheCurrentOrder) {
    using namespace MoveStockListLayout;
    AddListOrder(0, 1, 10);
    // An amount of -1 is the one shown as "最大" instead of a number.
    AddListOrder(1, 2, -1);
    AddListOrder(2, 3, 30);
    Step<CMoveStockListDlg>([&](CMoveStockListDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(WindowText(dlg), "定期物動一覧");
        ASSERT_EQ(dlg.GetList().GetCount(), 3);
        EXPECT_EQ(dlg.GetCurrent(), 0);
        EXPECT_EQ(dlg.GetAmountText(kListIron), CString("10"));
        EXPECT_EQ(dlg.GetAmountText(0), CString("0"));
        ClickRow(dlg, 1);
        EXPECT_EQ(dlg.GetCurrent(), 1);
        EXPECT_EQ(dlg.GetAmountText(kListIron), CString("最大"));
        EXPECT_GT(WhitePixels(dlg, AmountCell(kListIron)), 0);
        ClickButton(dlg, kUp);
        EXPECT_EQ(dlg.GetCurrent(), 0);
        // The order at row 1 changed places with the one above it: 10, -1, 30 became -1, 10, 30,
        // and the selection went with it to row 0.
        EXPECT_EQ(IronInOrder(), (std::vector<int>{-1, 10, 30}));
        ClickButton(dlg, kUp); // already first: nothing
        EXPECT_EQ(IronInOrder(), (std::vector<int>{-1, 10, 30}));
        // Two moves down take the -1 order from row 0 to row 2, by way of 10, -1, 30.
        ClickButton(dlg, kDown);
        ClickButton(dlg, kDown);
        EXPECT_EQ(dlg.GetCurrent(), 2);
        EXPECT_EQ(IronInOrder(), (std::vector<int>{10, 30, -1}));
        ClickButton(dlg, kDown); // already last: nothing
        EXPECT_EQ(IronInOrder(), (std::vector<int>{10, 30, -1}));
        EXPECT_EQ(dlg.GetAmountText(kListIron), CString("最大")) << "the current order stays the same order";
        MoveNow(dlg, kButtons[kClose].CenterPoint());
        // The same offset, 9 across and 7 down, is used on the button and on its lit face in the
        // picture, so equal colours mean the lit face is drawn there.
        EXPECT_EQ(Pixel(dlg, kButtons[kClose].TopLeft() + CSize(9, 7)), PictureColor(LitFace(kClose) + CSize(9, 7)));
        ClickAt(dlg, kButtons[kClose].CenterPoint());
    });
    EXPECT_EQ(RunList(), IDCANCEL);
}

TEST_F(MoveStockListDlgTest, SortingOrdersBySourceThenDestinationAndSelectsTheFirst) {
    using namespace MoveStockListLayout;
    AddListOrder(2, 0, 1);
    AddListOrder(0, 3, 2);
    AddListOrder(2, 1, 3);
    AddListOrder(0, 1, 4);
    Step<CMoveStockListDlg>([&](CMoveStockListDlg& dlg) {
        // Row 2 is selected first, so that finding row 0 current afterwards is the work of the
        // sort.
        ClickRow(dlg, 2);
        ClickButton(dlg, kSort);
        // As source and destination the orders are 1: (2,0), 2: (0,3), 3: (2,1), 4: (0,1). Source
        // 0 comes first with destinations 1 and 3, then source 2 with 0 and 1, which gives 4, 2,
        // 1, 3.
        EXPECT_EQ(IronInOrder(), (std::vector<int>{4, 2, 1, 3}));
        EXPECT_EQ(dlg.GetCurrent(), 0);
        EXPECT_EQ(dlg.GetList().GetCurSel(), 0);
        EXPECT_EQ(dlg.GetAmountText(kListIron), CString("4"));
        Press(VK_ESCAPE);
    });
    EXPECT_EQ(RunList(), IDCANCEL);
}

TEST_F(MoveStockListDlgTest, CancellingTheCurrentLastMakesTheNewLastCurrentAndTheOnlyOneClosesTheList) {
    using namespace MoveStockListLayout;
    AddListOrder(0, 1, 10);
    AddListOrder(1, 2, 20);
    AddListOrder(2, 3, 30);
    std::string question;
    Step<CMoveStockListDlg>([&](CMoveStockListDlg& dlg) {
        ClickRow(dlg, 2);
        ClickAt(dlg, kButtons[kCancelOrder].CenterPoint());
    });
    AnswerCancelQuestion(false); // No keeps it
    // A new step, because the question box was in front in between. Row 2 is still current after
    // the No, so the cancel button is clicked without selecting again.
    Step<CMoveStockListDlg>([&](CMoveStockListDlg& dlg) {
        EXPECT_EQ(doc->m_MoveStockArray.GetSize(), 3);
        ClickAt(dlg, kButtons[kCancelOrder].CenterPoint());
    });
    AnswerCancelQuestion(true, &question);
    Step<CMoveStockListDlg>([&](CMoveStockListDlg& dlg) {
        EXPECT_EQ(IronInOrder(), (std::vector<int>{10, 20}));
        EXPECT_EQ(dlg.GetList().GetCount(), 2);
        // Row 2 of three is gone, so the current row falls back to 1, the new last, whose iron is
        // 20.
        EXPECT_EQ(dlg.GetCurrent(), 1);
        EXPECT_EQ(dlg.GetAmountText(kListIron), CString("20"));
        ClickAt(dlg, kButtons[kClose].CenterPoint());
    });
    EXPECT_EQ(RunList(), IDCANCEL);
    EXPECT_EQ(question, "奉天\n↓\n大連\nの定期物動を解除しますか？");

    // Down to one order: cancelling it ends the list.
    doc->m_MoveStockArray.RemoveOwnedElementAt(0);
    Step<CMoveStockListDlg>([&](CMoveStockListDlg& dlg) { ClickAt(dlg, kButtons[kCancelOrder].CenterPoint()); });
    AnswerCancelQuestion(true);
    // No step closes the list here: with its last order gone it ends by itself, and with IDOK.
    EXPECT_EQ(RunList(), IDOK);
    EXPECT_EQ(doc->m_MoveStockArray.GetSize(), 0);
}

TEST_F(MoveStockListDlgTest, AnEditedOrderShowsItsNewAmounts) {
    using namespace MoveStockListLayout;
    CMoveStock* order = AddListOrder(1, 0, 10);
    Step<CMoveStockListDlg>([&](CMoveStockListDlg& dlg) { ClickAt(dlg, kButtons[kEdit].CenterPoint()); });
    Step<CMaterialMoveDlg>([&](CMaterialMoveDlg& dlg) {
        // The field ids run on from kFirstFieldId in the order of the amounts, so the iron field
        // is found by its index.
        CWnd* field = dlg.GetDlgItem(MaterialMoveLayout::kFirstFieldId + kListIron);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        // A space typed in the field sets the amount to the maximum, so 10 becomes -1. The field
        // needs the focus first to receive the text.
        app.H().Backend().InjectText(" ");
        app.H().PumpUntilIdle();
        Press(VK_ESCAPE);
    });
    Step<CMoveStockListDlg>([&](CMoveStockListDlg& dlg) {
        EXPECT_EQ(dlg.GetAmountText(kListIron), CString("最大"));
        ClickAt(dlg, kButtons[kClose].CenterPoint());
    });
    EXPECT_EQ(RunList(), IDCANCEL);
    // The dialog changed the order itself, so the pointer from AddListOrder sees the new amount,
    // and Esc did not undo it.
    EXPECT_EQ(order->m_nAmount[kListIron], -1);
    EXPECT_EQ(order->m_pSource, bases[1]);
    EXPECT_EQ(order->m_pDest, bases[0]);
}

} // namespace
