// The base data sheet in its frame: opened by the main frame on a base, stepping through the 185
// main-map bases with its buttons and keys (also from a US-mainland base, whose buttons are
// greyed), the step buttons repeating while held, and a base handed to the open sheet.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "info/BaseDataLayout.h"
#include "info/BaseDataView.h"
#include "info/BaseRoadDlg.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsListPlus.h"
#include "model/ObjectChangedNotice.h"
#include "platform/FrameWnd.h"
#include "shell/FramePendingNotice.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/Printers.h"

namespace base_data_view_test {

using namespace BaseDataLayout;

constexpr UINT kVkPageUp = 0x21;
constexpr UINT kVkPageDown = 0x22;
constexpr UINT kVkLeft = 0x25;
constexpr UINT kVkRight = 0x27;

class BaseDataViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = CPopupFrameKinds::Install(PopupKind::BaseData, {});
        // As the program's start does.
        InstallInfoFrames();
        ASSERT_TRUE(app.Start());
        ForgetInfoFramePlaces();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        FillBaseSheetWorld(*doc);
    }
    void TearDown() override {
        app.Exit();
        ForgetInfoFramePlaces();
        CPopupFrameKinds::Install(PopupKind::BaseData, m_saved);
    }

    CBaseDataView* Open(CBase* base) {
        frame->ShowBaseData(base);
        app.H().PumpUntilIdle();
        CFrameWnd* popup = frame->*CPopupFrameKinds::Info(PopupKind::BaseData).slot;
        if (!popup) return nullptr;
        return dynamic_cast<CBaseDataView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST));
    }
    int IndexShown(const CBaseDataView& view) const { return doc->GetBaseIndex(view.m_pBase); }
    static CPoint Centre(int button) { return kButtons[button].hit.CenterPoint(); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    PopupFrameClasses m_saved;
};

TEST_F(BaseDataViewTest, OpensOneFrameAndShowsTheBaseHandedToIt) {
    CBaseDataView* view = Open(doc->GetBase(3));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(IndexShown(*view), 3);
    EXPECT_EQ(view->GetSheet().title, doc->GetBase(3)->GetDisplayName());
    CBaseDataView* again = Open(doc->GetBase(7));
    EXPECT_EQ(again, view);
    EXPECT_EQ(IndexShown(*view), 7);
}

TEST_F(BaseDataViewTest, KeysAndButtonsStepAndWrapThroughTheMainBases) {
    CBaseDataView* view = Open(doc->GetBase(0));
    ASSERT_NE(view, nullptr);
    CBase* usBase = doc->GetUsMainlandBase(0);
    const struct Case {
        const char* what;
        CBase* start;
        UINT key;
        int shown;
    } cases[] = {
        {"Page Down is previous, 0 wraps to 184", doc->GetBase(0), kVkPageDown, 184},
        {"Left is previous", doc->GetBase(5), kVkLeft, 4},
        {"Page Up is next, 184 wraps to 0", doc->GetBase(184), kVkPageUp, 0},
        {"Right is next", doc->GetBase(5), kVkRight, 6},
        {"previous of a US-mainland base", usBase, kVkPageDown, 184},
        {"next of a US-mainland base", usBase, kVkPageUp, 0},
    };
    for (const Case& c : cases) {
        if (!c.start) {
            ADD_FAILURE() << c.what << ": no base";
            continue;
        }
        view->SetBase(c.start);
        view->SendMessage(WM_KEYDOWN, c.key, 0);
        EXPECT_EQ(IndexShown(*view), c.shown) << c.what;
    }

    // The buttons of a US-mainland base are greyed and do nothing.
    if (usBase) {
        view->SetBase(usBase);
        app.H().PumpUntilIdle();
        app.H().Click(view, Centre(kPrevious));
        EXPECT_EQ(view->m_pBase, usBase);
    }
    view->SetBase(doc->GetBase(0));
    app.H().Click(view, Centre(kPrevious));
    EXPECT_EQ(IndexShown(*view), 184);
    app.H().Click(view, Centre(kNext));
    EXPECT_EQ(IndexShown(*view), 0);
}

TEST_F(BaseDataViewTest, EscClosesTheSheetAndTheMainFrameForgetsIt) {
    CBaseDataView* view = Open(doc->GetBase(2));
    ASSERT_NE(view, nullptr);
    // Other characters leave it open.
    view->SendMessage(WM_CHAR, 'a', 0);
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pBaseDataFrame, nullptr);
    view->SendMessage(WM_CHAR, 27, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pBaseDataFrame, nullptr);
}

TEST_F(BaseDataViewTest, HeldStepButtonRepeatsAfterHalfASecondAndFasterAfterADoubleClick) {
    CBaseDataView* view = Open(doc->GetBase(20));
    ASSERT_NE(view, nullptr);
    const CPoint next = app.H().ToScreen(view, Centre(kNext));
    app.H().MoveMouse(next);
    app.H().ButtonDown(next);
    EXPECT_EQ(IndexShown(*view), 21);
    app.H().AdvanceTime(kRepeatFirstMs - 1);
    EXPECT_EQ(IndexShown(*view), 21);
    app.H().AdvanceTime(1);
    EXPECT_EQ(IndexShown(*view), 22);
    app.H().AdvanceTime(kRepeatFirstMs);
    EXPECT_EQ(IndexShown(*view), 23);
    app.H().ButtonUp(next);
    app.H().AdvanceTime(2 * kRepeatFirstMs);
    EXPECT_EQ(IndexShown(*view), 23);
    EXPECT_FALSE(view->IsRepeating());

    // The second press of a double click steps again and sets the fast pace.
    app.H().ButtonDown(next);
    app.H().ButtonUp(next);
    app.H().ButtonDown(next);
    EXPECT_EQ(IndexShown(*view), 25);
    app.H().AdvanceTime(kRepeatFastMs);
    EXPECT_EQ(IndexShown(*view), 26);
    app.H().AdvanceTime(kRepeatFastMs);
    EXPECT_EQ(IndexShown(*view), 27);
    // Leaving the button stops the repeat at the next tick.
    app.H().MoveMouse(app.H().ToScreen(view, CPoint(5, 300)));
    app.H().AdvanceTime(kRepeatFastMs);
    EXPECT_EQ(IndexShown(*view), 27);
    EXPECT_FALSE(view->IsRepeating());
    app.H().ButtonUp(next);
}

TEST_F(BaseDataViewTest, SelectingTheOtherSideShowsTheAttackers) {
    CBase* base = doc->GetBase(30);
    base->m_nSide = kSideJapan;
    base->EnsureBattleAttacker();
    CBaseDataView* view = Open(base);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSheet().side, BaseSheetSide::Japan);
    EXPECT_FALSE(view->GetSheet().showsAttacker);
    app.H().Click(view, Centre(kAlliedSide));
    EXPECT_EQ(view->GetSheet().side, BaseSheetSide::Allied);
    EXPECT_TRUE(view->GetSheet().showsAttacker);
    // The mark of the side shown is green.
    EXPECT_EQ(app.H().ClientPixel(view, kAlliedMark.CenterPoint()) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(app.H().ClientPixel(view, kJapanMark.CenterPoint()) & 0xFFFFFF, 0x000000u);
    base->ClearBattleAttacker();
}

TEST_F(BaseDataViewTest, TheBroadcastRebuildsTheSheetOnlyForTheBaseItShows) {
    CBase* base = doc->GetBase(12);
    CBaseDataView* view = Open(base);
    ASSERT_NE(view, nullptr);
    base->m_strName = "改名基地";
    // Another base changed: the sheet keeps what it built.
    NotifyObjectChanged(kObjectChangedBase, doc->GetBase(13), 0);
    EXPECT_EQ(std::string(view->GetSheet().title.GetString()), "基地12");
    NotifyObjectChanged(kObjectChangedBase, base, 0);
    EXPECT_EQ(std::string(view->GetSheet().title.GetString()), "改名基地");
}

// What a dialog run from the sheet saw of it: the button's light, the sheet holding its base, the
// main frame's data-window busy flag and its operation in progress.
struct BaseSheetDialogProbe {
    CBaseDataView* view = nullptr;
    int button = -1;
    int runs = 0;
    bool lit = true;
    bool holding = false;
    int busy = -1;
    int pending = -1;
};
BaseSheetDialogProbe g_baseSheetDialogProbe;

bool ProbeBaseSheetDialog(CWnd*, CBase&) {
    BaseSheetDialogProbe& probe = g_baseSheetDialogProbe;
    ++probe.runs;
    probe.lit = probe.view->IsButtonHovered(probe.button) != FALSE;
    probe.holding = probe.view->IsDialogRunning() != FALSE;
    if (CMainFrame* frame = GetMainFrame()) {
        probe.busy = frame->m_bDataWindowBusy;
        probe.pending = GetFramePendingNotice(*frame);
    }
    return false;
}

TEST_F(BaseDataViewTest, ADialogButtonGoesDarkAndHoldsTheSheetWhileItsDialogRuns) {
    const FrameParts savedParts = CMainFrame::s_parts;
    const BaseDialogRunner savedScrap = CBaseDataView::s_pfnAirScrapDlg;
    const BaseDialogRunner savedDisband = CBaseDataView::s_pfnCorpsDisbandDlg;
    const BaseDialogRunner savedDockyard = CBaseDataView::s_pfnDockyardDlg;
    CMainFrame::s_parts.airOrderDlg = &ProbeBaseSheetDialog;
    CMainFrame::s_parts.railwayTaskDlg = &ProbeBaseSheetDialog;
    CBaseDataView::s_pfnAirScrapDlg = &ProbeBaseSheetDialog;
    CBaseDataView::s_pfnCorpsDisbandDlg = &ProbeBaseSheetDialog;
    CBaseDataView::s_pfnDockyardDlg = &ProbeBaseSheetDialog;

    // A Japanese shipyard with aircraft and land units, in the operation phase.
    doc->m_SinarioHeader.m_nPhase = 400;
    CBase* base = doc->GetBase(10);
    base->m_nFactory = 3;
    CAir fighter;
    fighter.m_strShortName = "零戦";
    base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(&fighter), 0, 6);
    CCorps infantry;
    infantry.m_strShortName = "歩兵";
    base->m_CorpsList.AddCount(base->m_CorpsList.FindOrAdd(&infantry), 0, 4);
    CBaseDataView* view = Open(base);
    ASSERT_NE(view, nullptr);

    const struct Case {
        const char* what;
        int button;
        int busy;
        int pending;
    } cases[] = {
        // Only the air-unit order's dialog leaves the other windows free; they wait for it.
        {"air-unit order", kAirOrder, 1, kPendingNoticeAirOrder},
        {"scrap aircraft", kAirScrap, 1, kPendingNoticeNone},
        {"disband units", kDisband, 1, kPendingNoticeNone},
        {"construction task", kConstruction, 1, kPendingNoticeNone},
        {"dockyard", kDockyard, 0, kPendingNoticeNone},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(view->GetSheet().enabled[static_cast<size_t>(c.button)]) << c.what;
        g_baseSheetDialogProbe = {view, c.button};
        app.H().Click(view, Centre(c.button));
        EXPECT_EQ(g_baseSheetDialogProbe.runs, 1) << c.what;
        EXPECT_FALSE(g_baseSheetDialogProbe.lit) << c.what << ": the button still lit under its dialog";
        EXPECT_TRUE(g_baseSheetDialogProbe.holding) << c.what;
        EXPECT_EQ(g_baseSheetDialogProbe.busy, c.busy) << c.what;
        EXPECT_EQ(g_baseSheetDialogProbe.pending, c.pending) << c.what;
        EXPECT_EQ(GetFramePendingNotice(*frame), kPendingNoticeNone) << c.what << ": over with the dialog";
        EXPECT_FALSE(view->IsDialogRunning()) << c.what;
        EXPECT_EQ(frame->m_bDataWindowBusy, 0) << c.what;
        app.H().MoveMouse(view, CPoint(5, 300));
    }
    g_baseSheetDialogProbe = {};

    frame->m_pBaseDataFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    base->m_AirList.Clear();
    base->m_CorpsList.Clear();
    CMainFrame::s_parts = savedParts;
    CBaseDataView::s_pfnAirScrapDlg = savedScrap;
    CBaseDataView::s_pfnCorpsDisbandDlg = savedDisband;
    CBaseDataView::s_pfnDockyardDlg = savedDockyard;
}

// A rule took a type off the base, or ended the land battle, without telling the sheet: a click
// on the row it still shows opens nothing (not the garrison's type in the attackers' place) and
// brings the rows up to date.
TEST_F(BaseDataViewTest, ARowWhoseTypeHasGoneOpensNothingAndTheRowsCatchUp) {
    CBase* base = doc->GetBase(30);
    CAir fighter;
    fighter.m_strShortName = "零戦";
    base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(&fighter), 0, 6);
    CCorps infantry;
    infantry.m_strShortName = "歩兵";
    base->m_CorpsList.AddCount(base->m_CorpsList.FindOrAdd(&infantry), 0, 4);
    base->EnsureBattleAttacker();
    CCorps marines;
    marines.m_strShortName = "海兵";
    base->GetBattleAttacker()->AddCount(base->GetBattleAttacker()->FindOrAdd(&marines), 0, 3);
    CBaseDataView* view = Open(base);
    ASSERT_NE(view, nullptr);
    app.H().Click(view, Centre(kAlliedSide));
    ASSERT_TRUE(view->GetSheet().showsAttacker);
    ASSERT_TRUE(view->GetSheet().air[0].button);
    ASSERT_TRUE(view->GetSheet().units[0].button);

    base->m_AirList.Clear();
    app.H().Click(view, AirRowButton(0).CenterPoint());
    EXPECT_EQ(frame->*CPopupFrameKinds::Info(PopupKind::AirData).slot, nullptr);
    EXPECT_FALSE(view->GetSheet().air[0].button);

    // Rebuilding picked the owner's side again; back to the attackers, and then the battle ends.
    app.H().Click(view, Centre(kAlliedSide));
    ASSERT_TRUE(view->GetSheet().showsAttacker);
    base->ClearBattleAttacker();
    app.H().Click(view, UnitRowButton(0).CenterPoint());
    EXPECT_EQ(frame->*CPopupFrameKinds::Info(PopupKind::CorpsData).slot, nullptr);
    EXPECT_FALSE(view->GetSheet().showsAttacker);
    EXPECT_EQ(std::string(view->GetSheet().units[0].name.GetString()), "歩兵");

    frame->m_pBaseDataFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    base->m_CorpsList.Clear();
}

// Rows of the road dialog: the neighbours in slot order with their side, the grade they record for
// the road back, and a railway only where one is built.
TEST(BaseRoadRowsTest, NeighboursInSlotOrderWithGradeAndRailway) {
    CTamrelDoc doc;
    FillBaseSheetWorld(doc);
    CBase* base = doc.GetBase(40);
    CBase* a = doc.GetBase(41);
    CBase* b = doc.GetBase(42);
    CBase* c = doc.GetBase(43);
    base->m_pNeighbour[0] = a;
    base->m_pNeighbour[2] = b;
    base->m_pNeighbour[3] = c;
    a->m_pNeighbour[1] = base;
    a->m_nRoadGrade[1] = 3;
    b->m_nSide = kSideAllied;
    doc.m_TrainArray.AddRailway(base, a);
    doc.m_TrainArray.StartConstruction(base, c);

    std::array<CBaseRoadDlg::Row, BaseRoadLayout::kRowCount> rows;
    CBaseRoadDlg::FillRows(doc, *base, rows);
    EXPECT_EQ(rows[0][0], a->GetDisplayName());
    EXPECT_EQ(std::string(rows[0][1].GetString()), "日本");
    EXPECT_EQ(std::string(rows[0][2].GetString()), "3級");
    EXPECT_EQ(std::string(rows[0][3].GetString()), "有");
    EXPECT_EQ(rows[1][0], b->GetDisplayName());
    EXPECT_EQ(std::string(rows[1][1].GetString()), "連合");
    // b does not list the base: grade 1.
    EXPECT_EQ(std::string(rows[1][2].GetString()), "1級");
    EXPECT_EQ(std::string(rows[1][3].GetString()), "無");
    // A line under construction is no railway yet.
    EXPECT_EQ(std::string(rows[2][3].GetString()), "無");
    for (const CString& text : rows[3]) EXPECT_TRUE(text.IsEmpty());
}

TEST(BaseRoadRowsTest, BaseWithoutRoadsHasFourEmptyRows) {
    CTamrelDoc doc;
    FillBaseSheetWorld(doc);
    std::array<CBaseRoadDlg::Row, BaseRoadLayout::kRowCount> rows;
    rows[0][0] = "left over";
    CBaseRoadDlg::FillRows(doc, *doc.GetBase(50), rows);
    for (const auto& row : rows)
        for (const CString& text : row) EXPECT_TRUE(text.IsEmpty());
}

} // namespace base_data_view_test
