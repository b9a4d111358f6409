// The material move dialog in the running program: typed amounts limited by the stocks and the
// destination's room, the maximum by Space, the move at once, the regular transports registered,
// and an order's amounts edited. The picture is a coded one, so a pixel tells which face is drawn.
#include <gtest/gtest.h>

#include <string>

#include "document/TamrelDoc.h"
#include "factory/MaterialMoveDlg.h"
#include "factory/MaterialMoveLayout.h"
#include "industry/MoveStockArray.h"
#include "model/Base.h"
#include "model/MoveStock.h"
#include "shell/MainFrame.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

// The tests queue a step with Step<> and then call RunMoveDialog(), which blocks in DoModal while
// the step types, points and clicks inside the dialog. The step must therefore be queued first,
// and it has to close the dialog itself. Inside the step the checks look at the field texts, the
// transfer's figures and single pixels; after it, at the two bases and the document's orders. What
// is typed is a request, kept apart from the amount that stock and room allow.
constexpr int kMoveOil = 0;
// The same number picks the material in a base's stock, in an order's amounts and in the row of
// input fields.
constexpr int kMoveIron = 3;
constexpr int kMoveFuel = 5;

class MaterialMoveDlgTest : public ModalDialogTest {
protected:
    // The picture and the music file are written before Start, so the program finds them in its
    // folder. The coded picture gives each place a colour that PictureColor can work out again,
    // which lets a single pixel show where it was copied from.
    void SetUp() override {
        WriteCodedPicture(MaterialMoveLayout::kPicture, MaterialMoveLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        doc = app.Frame()->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        source = AddMoveBase("ﾗﾊﾞｳﾙ");
        destination = AddMoveBase("ｶﾋﾞｴﾝ");
        // 1,200 iron to send; the destination's moved iron is 499 short of the limit.
        source->m_nStock[kMoveIron][0] = 1200;
        source->m_nStock[kMoveIron][1] = 50;
        destination->m_nStock[kMoveIron][1] = CBase::kMaxStock - 499;
        source->m_nStock[kMoveOil][0] = 300;
    }
    void TearDown() override {
        // Checked before Exit(), while the backend still exists. A step left over means that its
        // checks never ran, which would otherwise look like a pass.
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }
    // The document's array keeps the base; the tests hold the plain pointer and do not delete it.
    CBase* AddMoveBase(const char* name) {
        auto* base = new CBase;
        base->m_strName = name;
        doc->m_BaseArray.Add(base);
        return base;
    }
    // Without an order the dialog works on the fixture's two bases and offers execute and
    // register. With one it opens in edit mode on the order's own bases. The result is the code
    // the dialog was closed with.
    int RunMoveDialog(CMoveStock* order = nullptr) {
        CMaterialMoveDlg dlg(app.Frame());
        dlg.m_pSource = order ? order->m_pSource : source;
        dlg.m_pDest = order ? order->m_pDest : destination;
        dlg.m_pOrder = order;
        dlg.m_pDoc = doc;
        return static_cast<int>(dlg.DoModal());
    }
    // Types through the backend into the focused field and pumps, so field and transfer are up to
    // date on return. A field showing 0 takes the text directly: "2000" reads 2000 afterwards.
    // Where an amount already stands, the tests call EraseField first. The ASSERT leaves only this
    // helper, not the calling test.
    void TypeInto(CMaterialMoveDlg& dlg, int material, const char* text) {
        CWnd* field = dlg.GetDlgItem(MaterialMoveLayout::kFirstFieldId + static_cast<UINT>(material));
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    // The count is the length of the text shown, such as 3 for "100".
    void EraseField(CMaterialMoveDlg& dlg, int material, int characters) {
        CWnd* field = dlg.GetDlgItem(MaterialMoveLayout::kFirstFieldId + static_cast<UINT>(material));
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        for (int i = 0; i < characters; ++i)
            PressNow(VK_BACK);
    }
    // Pumps after the key, so its effect can be checked on the next line.
    void PressNow(UINT vk) {
        PressKey(app.H().Backend(), vk);
        app.H().PumpUntilIdle();
    }
    // A point 9 right and 7 down inside a button, and the same point of a face of the picture.
    static CPoint Inside(const CRect& button) { return button.TopLeft() + CSize(9, 7); }
    static std::uint32_t FaceColor(CPoint face) { return PictureColor(face + CSize(9, 7)); }

    CTamrelDoc* doc = nullptr;
    CBase* source = nullptr;
    CBase* destination = nullptr;
};

TEST_F(MaterialMoveDlgTest, TypedIronIsLimitedToTheRoomLeftAndExecuteMovesIt) {
    using namespace MaterialMoveLayout;
    Step<CMaterialMoveDlg>([&](CMaterialMoveDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(WindowText(dlg), "物資移動");
        EXPECT_EQ(dlg.GetFieldText(kMoveIron), CString("0"));
        // At zero the button shows its disabled face, which is copied from another place of the
        // picture.
        EXPECT_EQ(Pixel(dlg, Inside(kExecuteButton)), FaceColor(kExecuteDisabledFace)) << "nothing to move yet";
        EXPECT_EQ(Pixel(dlg, Inside(kRegisterButton)), FaceColor(kRegisterDisabledFace));
        // Had Enter closed the dialog here, the rest of the step would have no dialog to work on.
        PressNow(VK_RETURN); // Enter without an amount does nothing
        TypeInto(dlg, kMoveIron, "2000");
        EXPECT_EQ(dlg.GetFieldText(kMoveIron), CString("2000")) << "the field keeps what was typed";
        const CMaterialTransfer& transfer = *dlg.GetTransfer();
        // The smallest of three figures wins: 2000 asked for, 1200 in stock, 499 of room.
        EXPECT_EQ(transfer.GetAmount(kMoveIron), 499);
        // 1200 - 499 = 701. The 50 already moved are not drawn on.
        EXPECT_EQ(transfer.GetSourceNotMoved(kMoveIron), 701);
        EXPECT_EQ(transfer.GetSourceMoved(kMoveIron), 50);
        EXPECT_EQ(transfer.GetDestinationMoved(kMoveIron), CBase::kMaxStock);
        EXPECT_GT(WhitePixels(dlg, StockCell(0, kMoveIron)), 0) << "701 is written";
        // An enabled, unlit button is simply the background picture at its own place, so the
        // expected colour is taken from the same point.
        EXPECT_EQ(Pixel(dlg, Inside(kExecuteButton)), PictureColor(Inside(kExecuteButton))) << "execute offered";
        EXPECT_EQ(source->GetStock(kMoveIron, 0), 1200) << "nothing moves before execute";
        // The pointer is moved first to see the lit face; the click then executes and closes the
        // dialog.
        MoveNow(dlg, kExecuteButton.CenterPoint());
        EXPECT_TRUE(dlg.IsLit(CMaterialMoveDlg::kExecute));
        EXPECT_EQ(Pixel(dlg, Inside(kExecuteButton)), FaceColor(kExecuteLitFace));
        ClickAt(dlg, kExecuteButton.CenterPoint());
    });
    // The step queued above runs inside this call.
    EXPECT_EQ(RunMoveDialog(), IDOK);
    EXPECT_EQ(source->GetStock(kMoveIron, 0), 701);
    EXPECT_EQ(source->GetStock(kMoveIron, 1), 50);
    EXPECT_EQ(destination->GetStock(kMoveIron, 1), CBase::kMaxStock);
    // The goods arrive in the moved half only, so the other half stays at 0.
    EXPECT_EQ(destination->GetStock(kMoveIron, 0), 0);
    EXPECT_EQ(doc->m_MoveStockArray.GetSize(), 0) << "a move now registers nothing";
}

TEST_F(MaterialMoveDlgTest, SpaceAsksForTheMaximumAndTwoRegistrationsMakeTwoOrders) {
    using namespace MaterialMoveLayout;
    // Both runs use the same bases and amounts, to show that a second registration adds an order
    // and does not merge with the first.
    for (int run = 0; run < 2; ++run) {
        Step<CMaterialMoveDlg>([&](CMaterialMoveDlg& dlg) {
            TypeInto(dlg, kMoveOil, " ");
            EXPECT_EQ(dlg.GetFieldText(kMoveOil), CString("最大"));
            // The maximum is the whole 300 in stock, as the destination has room for it.
            EXPECT_EQ(dlg.GetTransfer()->GetAmount(kMoveOil), 300);
            EXPECT_EQ(dlg.GetTransfer()->GetSourceNotMoved(kMoveOil), 0);
            TypeInto(dlg, kMoveFuel, "40"); // there is no fuel: registered all the same
            // Nothing can be sent now, but the request of 40 is what the order stores, as checked
            // below.
            EXPECT_EQ(dlg.GetTransfer()->GetAmount(kMoveFuel), 0);
            MoveNow(dlg, kRegisterButton.CenterPoint());
            EXPECT_EQ(Pixel(dlg, Inside(kRegisterButton)), FaceColor(kRegisterLitFace));
            ClickAt(dlg, kRegisterButton.CenterPoint());
        });
        EXPECT_EQ(RunMoveDialog(), IDOK);
    }
    ASSERT_EQ(doc->m_MoveStockArray.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        const CMoveStock* order = doc->m_MoveStockArray.GetAtOrNull(i);
        EXPECT_EQ(order->m_pSource, source);
        EXPECT_EQ(order->m_pDest, destination);
        // The maximum is stored as -1 and not as the 300 it came to, so the order does not freeze
        // today's stock.
        EXPECT_EQ(order->m_nAmount[kMoveOil], -1);
        EXPECT_EQ(order->m_nAmount[kMoveFuel], 40);
        EXPECT_EQ(order->m_nAmount[kMoveIron], 0);
    }
    EXPECT_EQ(source->GetStock(kMoveOil, 0), 300) << "registering moves nothing now";
}

TEST_F(MaterialMoveDlgTest, ZerosAgainDisableBothButtonsAndCancelLeavesEverything) {
    using namespace MaterialMoveLayout;
    Step<CMaterialMoveDlg>([&](CMaterialMoveDlg& dlg) {
        TypeInto(dlg, kMoveIron, "5");
        EXPECT_EQ(Pixel(dlg, Inside(kExecuteButton)), PictureColor(Inside(kExecuteButton)));
        EXPECT_EQ(Pixel(dlg, Inside(kRegisterButton)), PictureColor(Inside(kRegisterButton)));
        EraseField(dlg, kMoveIron, 1);
        TypeInto(dlg, kMoveIron, "0");
        // The typed 0 sets the request itself back to 0, and with it both buttons go back to their
        // disabled faces.
        EXPECT_EQ(dlg.GetTransfer()->GetRequest(kMoveIron), 0);
        EXPECT_EQ(Pixel(dlg, Inside(kExecuteButton)), FaceColor(kExecuteDisabledFace));
        EXPECT_EQ(Pixel(dlg, Inside(kRegisterButton)), FaceColor(kRegisterDisabledFace));
        // Had this click registered, the dialog would have closed with another result than the
        // IDCANCEL expected below.
        ClickAt(dlg, kRegisterButton.CenterPoint()); // disabled: nothing
        ClickAt(dlg, kCancelButton.CenterPoint());
    });
    EXPECT_EQ(RunMoveDialog(), IDCANCEL);
    EXPECT_EQ(doc->m_MoveStockArray.GetSize(), 0);
    EXPECT_EQ(source->GetStock(kMoveIron, 0), 1200);
}

TEST_F(MaterialMoveDlgTest, EditModeStartsFromTheOrderAndEscKeepsTheChange) {
    using namespace MaterialMoveLayout;
    auto* order = new CMoveStock;
    order->m_pSource = source;
    order->m_pDest = destination;
    order->m_nAmount[kMoveIron] = -1;
    order->m_nAmount[kMoveOil] = 100;
    // The order is put in the document before the dialog opens, so the count of 1 at the end shows
    // that editing adds no second one.
    doc->AddMoveStock(order);
    Step<CMaterialMoveDlg>([&](CMaterialMoveDlg& dlg) {
        EXPECT_EQ(dlg.GetFieldText(kMoveIron), CString("最大"));
        EXPECT_EQ(dlg.GetFieldText(kMoveOil), CString("100"));
        // A stored -1 is worked out afresh from stock and room: 1200 in stock, 499 of room, so
        // 499.
        EXPECT_EQ(dlg.GetTransfer()->GetAmount(kMoveIron), 499);
        // The edit-mode title, OK over execute, register and cancel hidden.
        EXPECT_EQ(Pixel(dlg, kEditTitleAt + CSize(9, 7)), PictureColor(kEditTitleFace.TopLeft() + CSize(9, 7)));
        EXPECT_EQ(Pixel(dlg, Inside(kOkButton)), FaceColor(kEditOkFace.TopLeft()));
        // Two different places of the coded picture showing one colour means that both buttons are
        // covered. The next check makes sure that this colour is not the register button's own.
        EXPECT_EQ(Pixel(dlg, Inside(kRegisterButton)), Pixel(dlg, Inside(kCancelButton)));
        EXPECT_NE(Pixel(dlg, Inside(kRegisterButton)), PictureColor(Inside(kRegisterButton)));
        EraseField(dlg, kMoveOil, 3);
        TypeInto(dlg, kMoveOil, "250");
        PressNow(VK_RETURN); // the pointer is not on OK: Enter does nothing
        // The typed 250 is not yet in the order: it is written when the dialog closes, not while
        // typing.
        EXPECT_EQ(order->m_nAmount[kMoveOil], 100);
        Press(VK_ESCAPE);
    });
    // The result is IDCANCEL although the edit is kept, so a caller cannot tell from it that the
    // order is unchanged.
    EXPECT_EQ(RunMoveDialog(order), IDCANCEL);
    EXPECT_EQ(order->m_nAmount[kMoveOil], 250) << "Esc keeps the edit";
    EXPECT_EQ(order->m_nAmount[kMoveIron], -1);
    EXPECT_EQ(order->m_pSource, source);
    EXPECT_EQ(order->m_pDest, destination);
    EXPECT_EQ(source->GetStock(kMoveIron, 0), 1200) << "editing moves nothing";
    EXPECT_EQ(doc->m_MoveStockArray.GetSize(), 1);
}

TEST_F(MaterialMoveDlgTest, EditModeOkUnderThePointerSavesTheAmounts) {
    using namespace MaterialMoveLayout;
    auto* order = new CMoveStock;
    order->m_pSource = source;
    order->m_pDest = destination;
    // The source has no fuel, so this amount could not be sent now; it must survive the edit all
    // the same.
    order->m_nAmount[kMoveFuel] = 7;
    doc->AddMoveStock(order);
    Step<CMaterialMoveDlg>([&](CMaterialMoveDlg& dlg) {
        TypeInto(dlg, kMoveIron, "30");
        // Enter acts only with the pointer on OK, so the pointer goes there first; the test above
        // shows the opposite case.
        MoveNow(dlg, kOkButton.CenterPoint());
        EXPECT_TRUE(dlg.IsLit(CMaterialMoveDlg::kOk));
        // OK is drawn over execute, so a pointer on it could light the hidden button as well.
        EXPECT_FALSE(dlg.IsLit(CMaterialMoveDlg::kExecute)) << "no execute in edit mode";
        EXPECT_EQ(Pixel(dlg, Inside(kOkButton)), FaceColor(kOkLitFace));
        PressNow(VK_RETURN);
    });
    EXPECT_EQ(RunMoveDialog(order), IDOK);
    EXPECT_EQ(order->m_nAmount[kMoveIron], 30);
    // The field that was not touched is saved with the 7 it started from.
    EXPECT_EQ(order->m_nAmount[kMoveFuel], 7);
    EXPECT_EQ(source->GetStock(kMoveIron, 0), 1200);
}

} // namespace
