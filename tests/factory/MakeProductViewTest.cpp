// The processing screen headless, in the whole program: the rows and their extension state, the
// notice over a refused row, marking in the first and sixth period only, the box that says so,
// and the end: marked factories extended, the others producing, the mobilisation step posted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "factory/MakeProductView.h"
#include "factory/ProductionLayout.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "model/Report.h"
#include "model/SinarioHeader.h"
#include "platform/DC.h"
#include "platform/Surface.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/ModalStep.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TextFit.h"

namespace {

using namespace ProductionLayout;

// Each test fills the document with bases, opens the screen with Open(), drives it by messages
// sent straight to the view, then reads the bases and the steps posted to the main frame. The
// bases have to be added and the turn set before Open(), since the extension box comes up while
// the screen opens. A shipyard or an enemy factory gets no row, so row numbers count the listed
// factories and not the bases added. Esc carries out the marks and the production in one go, and
// FrameSteps() then empties the queue it reads.
constexpr int kMakeSteelworks = 0;
constexpr int kMakeSmelter = 1;
constexpr int kMakeOilRefinery = 2;
constexpr int kMakeShipyard = 3;
// Turn 12 is period 3, turn 10 period 1, turn 15 period 6.
constexpr int kMakeThirdPeriod = 12;
constexpr int kMakeFirstPeriod = 10;

class MakeProductViewTest : public ::testing::Test {
protected:
    // The view class is registered before the program starts, and the class it replaces is kept
    // for TearDown. Turn, oil aid and report are set to known values, so nothing from the started
    // game reaches the figures. If an ASSERT fails here, gtest skips the test body but still runs
    // TearDown.
    void SetUp() override {
        m_previous = RegisterScreenView(ScreenKind::MakeProduct, RUNTIME_CLASS(CMakeProductView));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        doc->m_SinarioHeader.m_nTurn = kMakeThirdPeriod;
        doc->m_SinarioHeader.m_nSyntheticOilAid = 0;
        doc->m_Report = CReport();
    }
    void TearDown() override {
        // The picture has to be saved before Exit(), while the screen is still there to be
        // captured.
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
        // The registration is made outside the fixture object, so the former class is put back for
        // the tests that follow.
        RegisterScreenView(ScreenKind::MakeProduct, m_previous);
    }
    // The civic argument is stored as the public order, which scales the capacity. The base is
    // released only after Add has taken the pointer, and the tests never delete it: it stays in
    // the document's array.
    CBase* AddFactory(const char* name, int factory, int scale, int civic, int side = kSideJapan) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nFactory = factory;
        base->m_nFactoryScale = scale;
        base->m_nPublicOrder = civic;
        doc->m_BaseArray.Add(base.get());
        return base.release();
    }
    // Opens the screen; the boxes it shows are read and closed with OK.
    CMakeProductView* Open() {
        // The answering step must be queued first: a modal box holds up the switch below until
        // something closes it.
        AnswerBoxes();
        frame->SwitchToMakeProductView();
        app.H().PumpUntilIdle();
        // The cast gives null when another view is active, which is why the tests assert the
        // result before using it.
        return dynamic_cast<CMakeProductView*>(frame->GetActiveView());
    }
    // Queues one step that reads the active message box, queues itself again and closes the box,
    // so a chain of boxes is answered one by one. When the active window is no message box the
    // step returns without queuing another, and the chain ends there with the boxes read so far.
    void AnswerBoxes() {
        app.H().AddStep([this] {
            auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
            if (!box) return;
            boxes.push_back(box->m_strText.GetString());
            CString caption;
            box->GetWindowText(caption);
            captions.push_back(caption.GetString());
            // Queued before this box closes, so a box raised right after it already finds a step
            // waiting.
            AnswerBoxes();
            box->EndDialog(IDOK);
        });
    }
    // A click confirmed on the row, as the list reports it.
    void ConfirmRow(CMakeProductView* view, int row) {
        // The row travels as the message's last parameter, so no hit test in the list is involved.
        // SendMessage returns after the view has handled it, and the mark can be checked at once.
        view->SendMessage(GetTriggerMessage(), kTriggerListConfirmed, row);
    }
    // The steps are taken out of the queue, so a second call reports only what was posted since
    // the first.
    std::vector<TurnStep> FrameSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }

    std::vector<std::string> boxes;
    std::vector<std::string> captions; // the boxes' title bars
    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    const CRuntimeClass* m_previous = nullptr;
};

TEST_F(MakeProductViewTest, InTheThirdPeriodNoRowMayBeExtended) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // Scale 100 at public order 80 gives a capacity of 80. The 5000 iron is there so that a lack
    // of iron cannot be the cause of the refusal.
    CBase* steel = AddFactory("八幡", kMakeSteelworks, 100, 80);
    steel->AddStock(kMaterialIronOre, CBase::kNotMoved, 1000);
    steel->AddStock(kMaterialIron, CBase::kNotMoved, 5000);
    AddFactory("呉", kMakeShipyard, 300, 100);
    AddFactory("敵製油所", kMakeOilRefinery, 100, 100, kSideAllied);
    // Scale 100, order 95 and 700 iron are the figures of the steelworks that the first-period
    // test extends, though here the iron lies in the moved half.
    CBase* oil = AddFactory("徳山", kMakeOilRefinery, 100, 95);
    oil->AddStock(kMaterialIron, CBase::kMoved, 700);
    CMakeProductView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(boxes.empty()) << "no extension box in period 3";
    // Four bases were added; the shipyard and the Allied refinery are left out.
    ASSERT_EQ(view->GetRowCount(), 2);
    EXPECT_EQ(view->GetList()->GetCount(), 2);
    EXPECT_EQ(view->GetRow(0).capacity, 80);
    // Twenty ore make one iron: 1000 ore give 50, which is under the capacity of 80, so here the
    // ore sets the limit.
    EXPECT_EQ(view->GetRow(0).output, 50);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(view->GetRow(row).code, 36) << row;
        EXPECT_STREQ(CMakeProductView::ExtensionText(view->GetRow(row), false), "不可") << row;
    }
    // The notice over a row tells why; a confirmed click marks nothing.
    CRect item;
    // The item rectangle is relative to the list, while the mouse message goes to the view, hence
    // the list's own corner added below.
    ASSERT_NE(view->GetList()->GetItemRect(1, &item), LB_ERR);
    const CPoint over(kProcessingList.left + item.CenterPoint().x, kProcessingList.top + item.CenterPoint().y);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
    EXPECT_EQ(view->GetNoticeCode(), 36);
    // A point off the rows must clear the notice again.
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(400, 300));
    EXPECT_EQ(view->GetNoticeCode(), 0);
    ConfirmRow(view, 1);
    EXPECT_FALSE(view->IsMarked(1));

    view->SendMessage(WM_CHAR, 27, 0);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Mobilisation});
    // What is made goes into the moved half, apart from the 5000 iron that began in the other
    // half.
    EXPECT_EQ(steel->GetStock(kMaterialIron, CBase::kMoved), 50);
    EXPECT_EQ(steel->GetStock(kMaterialIronOre, CBase::kBoth), 0);
    EXPECT_EQ(oil->m_nFactoryScale, 100);
}

TEST_F(MakeProductViewTest, InTheFirstPeriodAMarkedFactoryIsExtendedInsteadOfProducing) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // The fixture starts in period 3, so the turn is changed before Open() decides on the box.
    doc->m_SinarioHeader.m_nTurn = kMakeFirstPeriod;
    CBase* steel = AddFactory("八幡", kMakeSteelworks, 100, 95);
    // Exactly the 700 iron that the extension from 100 to 150 uses up, so the stock must end at 0.
    steel->AddStock(kMaterialIron, CBase::kNotMoved, 700);
    // Left to produce, this ore would be enough for 200 iron, above the capacity of 95; an
    // untouched 4000 therefore shows that the factory made nothing.
    steel->AddStock(kMaterialIronOre, CBase::kNotMoved, 4000);
    // Same scale and iron as the first factory, but order 89 instead of 95. The test fixes only
    // that 95 passes and 89 is refused, not where the limit lies between them.
    CBase* low = AddFactory("室蘭", kMakeSteelworks, 100, 89);
    low->AddStock(kMaterialIron, CBase::kNotMoved, 700);
    low->AddStock(kMaterialIronOre, CBase::kNotMoved, 400);
    CMakeProductView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"このターンは工場増築が可能です"});
    EXPECT_EQ(captions, std::vector<std::string>{"工場増築"}) << "the box says what it is about in its title bar";
    EXPECT_EQ(view->GetRow(0).code, 0);
    EXPECT_EQ(view->GetRow(1).code, 78);
    ConfirmRow(view, 0);
    ConfirmRow(view, 1);
    EXPECT_TRUE(view->IsMarked(0));
    EXPECT_FALSE(view->IsMarked(1)) << "a refused row takes no mark";
    EXPECT_STREQ(CMakeProductView::ExtensionText(view->GetRow(0), true), "増築");
    // Clicked twice: unmarked; three times: marked again.
    ConfirmRow(view, 0);
    EXPECT_FALSE(view->IsMarked(0));
    EXPECT_STREQ(CMakeProductView::ExtensionText(view->GetRow(0), false), "可");
    ConfirmRow(view, 0);

    view->SendMessage(WM_CHAR, 27, 0);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Mobilisation});
    EXPECT_EQ(steel->m_nFactoryScale, 150);
    EXPECT_EQ(steel->GetStock(kMaterialIron, CBase::kBoth), 0);
    EXPECT_EQ(steel->GetStock(kMaterialIronOre, CBase::kBoth), 4000) << "extended, so nothing made";
    EXPECT_EQ(low->m_nFactoryScale, 100);
    // The refused factory produces as usual: 400 ore / 20 = 20 iron, under its capacity of 89.
    EXPECT_EQ(low->GetStock(kMaterialIron, CBase::kMoved), 20);
    // Once ended, clicks and Esc do nothing.
    ConfirmRow(view, 0);
    view->SendMessage(WM_CHAR, 27, 0);
    // The first step was already taken from the queue above, so anything found here would come
    // from the second Esc.
    EXPECT_TRUE(FrameSteps().empty());
}

// Red text pixels of a refused row's "不可" as the list drawn on screen shows them, and as the
// list font draws the word whole.
int MakeRedPixels(const CSurface& surface, const CRect& area) {
    int red = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t pixel = surface.GetPixel(x, y);
            // Counts a pixel with some red and neither green nor blue, whatever its top byte:
            // 0x800000 counts, 0xFF4040 does not.
            if ((pixel & 0xFF0000u) != 0 && (pixel & 0x00FFFFu) == 0) ++red;
        }
    return red;
}

// The last column stays clear of the list's scroll bar: every refused row shows its whole "不可"
// inside the list, and the input and output texts, in the smaller list font, fit their columns.
TEST_F(MakeProductViewTest, EveryColumnShowsWholeBesideTheScrollBar) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // Full halves of 9999999 each add up to the 19999998 checked below, which makes this the long
    // input text. The name is wide too, and the row comes first because the base is added first.
    CBase* refinery = AddFactory("ﾊﾟﾚﾝﾊﾞﾝ", kMakeSmelter, 999, 100);
    refinery->AddStock(kMaterialBauxite, CBase::kNotMoved, 9999999);
    refinery->AddStock(kMaterialBauxite, CBase::kMoved, 9999999);
    // More rows than the list shows at once, so it has its scroll bar.
    constexpr int kRows = 14;
    // Starts at 1 because the smelter is already row 0. The turn stays in period 3, so each row is
    // refused and draws the red word.
    for (int n = 1; n < kRows; ++n) {
        CString name;
        name.Format("製鉄所%d", n);
        AddFactory(name, kMakeSteelworks, 100, 80)->AddStock(kMaterialIronOre, CBase::kNotMoved, 1000);
    }
    CMakeProductView* view = Open();
    ASSERT_NE(view, nullptr);
    CHoverListBox* list = view->GetList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(view->GetRowCount(), kRows);
    CRect bounds;
    list->GetWindowRect(&bounds);

    // The word is drawn alone, with room to spare, to learn how many red pixels it has when
    // nothing cuts it off.
    CSurface word(80, 40);
    CDC wordDc;
    wordDc.AttachToSurface(&word, CPoint(0, 0), word.Bounds());
    wordDc.SelectObject(&FontGothic16);
    wordDc.SetBkMode(TRANSPARENT);
    wordDc.SetTextColor(RGB(255, 0, 0));
    CRect wordBox = word.Bounds();
    wordDc.DrawText("不可", &wordBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const int whole = MakeRedPixels(word, word.Bounds());
    // Guards the comparison below: if the word drew nothing, 0 would equal 0 and the rows would
    // pass unseen.
    ASSERT_GT(whole, 30);

    CRect client;
    list->GetClientRect(&client);
    // The list's client area is copied pixel by pixel, so the item rectangles, which are in client
    // coordinates, can be used on the copy as they are.
    CSurface shown(client.Width(), client.Height());
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            shown.SetPixel(x, y, app.H().ClientPixel(list, CPoint(x, y)));
    ASSERT_LT(client.Width(), bounds.Width() - 10) << "the scroll bar takes its room";
    int rowsShown = 0;
    for (int row = 0; row < kRows; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(view->GetRow(row).code, 36);
        CRect item;
        ASSERT_NE(list->GetItemRect(row, &item), LB_ERR);
        // Rows run downwards, so the first one cut by the lower edge ends the check.
        if (item.bottom > client.bottom) break;
        EXPECT_EQ(MakeRedPixels(shown, item), whole);
        ++rowsShown;
    }
    // Without this the loop could stop at the first row and have compared nothing.
    EXPECT_GE(rowsShown, 8);

    CSurface scratch(1, 1);
    CDC dc;
    dc.AttachToSurface(&scratch, CPoint(0, 0), scratch.Bounds());
    dc.SelectObject(&FontGothic12);
    // Only the column's width matters here: the boxes start at 0 and do not stand where the
    // columns are on screen.
    const CRect input(0, 0, kProcessingColumns[7], 20);
    const CRect output(0, 0, kProcessingColumns[8], 20);
    for (int row = 0; row < kRows; ++row) {
        EXPECT_TRUE(TextFitsBox(dc, view->GetRow(row).input, input));
        EXPECT_TRUE(TextFitsBox(dc, view->GetRow(row).produced, output));
    }
    EXPECT_STREQ(view->GetRow(0).input.GetString(), "ﾎﾞｰｷｻｲﾄ:19999998");
    // The widest output a row can show: the most a stock half holds.
    EXPECT_TRUE(TextFitsBox(dc, "アルミ :9999999", output));
}

TEST_F(MakeProductViewTest, WithoutAFactoryTheListIsEmptyAndTheStepEnds) {
    ScopedCheckFlag noEffect(NOEFFECT);
    AddFactory("呉", kMakeShipyard, 300, 100);
    CMakeProductView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetRowCount(), 0);
    EXPECT_EQ(view->GetChart().size(), 4u);
    // Ends the screen by the trigger message instead of the Esc character the other tests send;
    // both must post the same step.
    view->SendMessage(GetTriggerMessage(), kTriggerEscape, 0);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Mobilisation});
}

} // namespace
