// The mining screen headless, in the whole program: the rows of the mining bases, the chart from
// the statistics records, the list shown after the reveal, Esc in the list or the view and the
// end button ending the step once with the outputs added, and an empty list.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "factory/MineProductView.h"
#include "factory/ProductionLayout.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "model/Report.h"
#include "model/SinarioHeader.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/TriggerCodes.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/WipeFrames.h"

namespace {

using namespace ProductionLayout;

class MineProductViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = RegisterScreenView(ScreenKind::MineProduct, RUNTIME_CLASS(CMineProductView));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        doc->m_SinarioHeader.m_nTurn = 12;
        doc->m_Report = CReport();
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
        RegisterScreenView(ScreenKind::MineProduct, m_previous);
    }
    CBase* AddMine(const char* name, int side, int resource, int scale, int civic) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nResource = resource;
        base->m_nMiningScale = scale;
        base->m_nPublicOrder = civic;
        doc->m_BaseArray.Add(base.get());
        return base.release();
    }
    void PushTotals(int oil, int ore, int bauxite) {
        const int values[CReport::kValueCount] = {oil, ore, bauxite, 0, 0, 0, 0};
        doc->m_Report.PushTurnRecord(values);
    }
    CMineProductView* Open() {
        frame->SwitchToMineProductView();
        app.H().PumpUntilIdle();
        return dynamic_cast<CMineProductView*>(frame->GetActiveView());
    }
    // Esc in the list as the list reports it to the view; sent, so the step posted waits to be seen.
    static void EscInList(CWnd* view) { view->SendMessage(GetTriggerMessage(), kTriggerEscape, 0); }
    std::vector<TurnStep> FrameSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    const CRuntimeClass* m_previous = nullptr;
};

TEST_F(MineProductViewTest, TheRowsListTheJapaneseMinesWithTheirOutput) {
    ScopedCheckFlag noEffect(NOEFFECT);
    AddMine("鉱山A", kSideJapan, kMaterialIronOre, 30, 50);
    AddMine("敵鉱山", kSideAllied, kMaterialCrudeOil, 90, 90);
    AddMine("鉱山B", kSideJapan, kMaterialCrudeOil, 80, 0);
    PushTotals(1000, 2000, 3000);
    CMineProductView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->GetDateText().GetString(), "1942年 1月第 3ターン");
    ASSERT_EQ(view->GetBases().GetSize(), 2);
    const std::vector<CString> first = view->GetRowTexts(0);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[1], CString("鉱山A"));
    EXPECT_EQ(first[3], CString("30"));
    EXPECT_EQ(first[4], CString("50"));
    EXPECT_EQ(first[5], CString("15"));
    EXPECT_EQ(view->GetRowTexts(1)[5], CString("0"));
    CHoverListBox* list = view->GetList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsWindowVisible());
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetCurSel(), 0);
    // One record: each series is one point on its baseline.
    const std::vector<std::vector<CPoint>> chart = view->GetChart();
    ASSERT_EQ(chart.size(), 3u);
    EXPECT_EQ(chart[0], std::vector<CPoint>{CPoint(19, 363)});
    EXPECT_EQ(chart[1], std::vector<CPoint>{CPoint(19, 373)});
    EXPECT_EQ(chart[2], std::vector<CPoint>{CPoint(19, 383)});
}

TEST_F(MineProductViewTest, EscInTheListEndsTheStepOnceAndAddsTheOutputs) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CBase* ore = AddMine("鉱山A", kSideJapan, kMaterialIronOre, 30, 50);
    CBase* oil = AddMine("鉱山B", kSideJapan, kMaterialCrudeOil, 40, 100);
    oil->AddStock(kMaterialCrudeOil, CBase::kNotMoved, 7);
    CMineProductView* view = Open();
    ASSERT_NE(view, nullptr);
    EscInList(view);
    EXPECT_TRUE(view->IsBusy());
    EXPECT_FALSE(view->GetList()->IsWindowVisible());
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Processing});
    EXPECT_EQ(ore->GetStock(kMaterialIronOre, CBase::kMoved), 15);
    EXPECT_EQ(oil->GetStock(kMaterialCrudeOil, CBase::kMoved), 40);
    EXPECT_EQ(oil->GetStock(kMaterialCrudeOil, CBase::kNotMoved), 7);

    // Esc again, in the view or the list, and the end button: nothing more.
    view->SendMessage(WM_CHAR, 27, 0);
    EscInList(view);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(kEndButton.CenterPoint().x, kEndButton.CenterPoint().y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kEndButton.CenterPoint().x, kEndButton.CenterPoint().y));
    app.H().PumpUntilIdle();
    EXPECT_TRUE(FrameSteps().empty());
    EXPECT_EQ(ore->GetStock(kMaterialIronOre, CBase::kMoved), 15) << "added once";
}

TEST_F(MineProductViewTest, EscInTheViewAndTheEndButtonEndTheStep) {
    ScopedCheckFlag noEffect(NOEFFECT);
    for (const bool button : {false, true}) {
        CMineProductView* view = Open();
        ASSERT_NE(view, nullptr);
        if (button) {
            const CPoint at = kEndButton.CenterPoint();
            view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
            view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        } else {
            view->SendMessage(WM_CHAR, 27, 0);
        }
        EXPECT_TRUE(view->IsBusy()) << button;
        EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Processing}) << button;
    }
}

TEST_F(MineProductViewTest, WithoutAMiningBaseTheListIsEmptyAndTheStepStillEnds) {
    ScopedCheckFlag noEffect(NOEFFECT);
    AddMine("敵鉱山", kSideAllied, kMaterialCrudeOil, 90, 90);
    AddMine("呉", kSideJapan, kMaterialNone, 0, 100);
    CMineProductView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetBases().GetSize(), 0);
    EXPECT_EQ(view->GetList()->GetCount(), 0);
    EXPECT_TRUE(view->GetChart()[0].empty()) << "no record yet";
    EscInList(view);
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::Processing});
}

// The list waits for the reveal; Esc before it is shown does nothing.
TEST_F(MineProductViewTest, TheListShowsWhenTheRevealEnds) {
    ScopedCheckFlag effect(NOEFFECT, 0);
    AddMine("鉱山A", kSideJapan, kMaterialIronOre, 30, 50);
    CMineProductView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsRevealing());
    EXPECT_FALSE(view->GetList()->IsWindowVisible());
    view->SendMessage(WM_CHAR, 27, 0);
    EXPECT_FALSE(view->IsBusy());
    for (int tick = 0; tick < 200 && view->IsRevealing(); ++tick) {
        app.H().AdvanceTime(10);
        app.H().PumpUntilIdle();
    }
    ASSERT_FALSE(view->IsRevealing());
    EXPECT_TRUE(view->GetList()->IsWindowVisible());
    EXPECT_EQ(view->GetList()->GetCurSel(), 0);
    EXPECT_EQ(CWnd::GetFocus(), view->GetList());
    EXPECT_TRUE(FrameSteps().empty());
}

// Each tick paints only the rows it uncovers: the window then shows what a paint of the whole
// screen shows, the chart and the texts included.
// Each mined resource's name shows whole in its 71-pixel column, "ボーキサイト" too: no text
// pixel on the column's last two, where a name cut at the column's edge leaves its strokes; and
// each name keeps at least ten pixels a character.
TEST_F(MineProductViewTest, EachResourceNameShowsWholeInItsColumn) {
    ScopedCheckFlag noEffect(NOEFFECT);
    const struct {
        int resource;
        int characters;
    } mines[] = {{kMaterialCrudeOil, 2}, {kMaterialIronOre, 3}, {kMaterialBauxite, 6}};
    for (const auto& mine : mines)
        AddMine("鉱山", kSideJapan, mine.resource, 30, 50);
    CMineProductView* view = Open();
    ASSERT_NE(view, nullptr);
    CHoverListBox* list = view->GetList();
    ASSERT_NE(list, nullptr);
    const int left = kMiningColumnStart + kMiningColumns[0] + kMiningColumns[1] + 2 * kMiningColumnGap;
    const int right = left + kMiningColumns[2];
    for (int row = 0; row < static_cast<int>(std::size(mines)); ++row) {
        SCOPED_TRACE(row);
        CRect item;
        ASSERT_NE(list->GetItemRect(row, &item), LB_ERR);
        int leftmost = right;
        int rightmost = left - 1;
        for (int y = item.top + 1; y < item.bottom - 1; ++y)
            for (int x = item.left + left; x < item.left + right; ++x)
                if (app.H().ClientPixel(list, CPoint(x, y)) != 0) {
                    leftmost = std::min(leftmost, x - item.left);
                    rightmost = std::max(rightmost, x - item.left);
                }
        EXPECT_LT(rightmost, right - 2);
        EXPECT_GE(rightmost - leftmost + 1, 10 * mines[row].characters - 4);
    }
}

TEST_F(MineProductViewTest, EachRevealTickShowsWhatAWholePaintShows) {
    ScopedCheckFlag effect(NOEFFECT, 0);
    AddMine("鉱山A", kSideJapan, kMaterialIronOre, 30, 50);
    CMineProductView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsRevealing());
    ExpectWipeShowsWholePaints(app.H(), *view, [&] { return view->IsRevealing() != FALSE; });
}

} // namespace
