// The pop-up frame kinds: one frame per kind, opened by its command or function and afterwards
// only brought forward (or shown another object); a kind whose classes are not installed greys
// its command, unless the game has no view of it yet and its stand-in row tells the player.
#include <gtest/gtest.h>

#include <vector>

#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "platform/CmdTarget.h"
#include "platform/View.h"
#include "resources/ResourceIds.h"
#include "shell/CheckFlagFrame.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"

namespace popup_frame_kinds_test {

class CSheetObject : public CObject {};

// A sheet that remembers what it was given before its set-up and afterwards.
class CSheetView : public CView {
    DECLARE_DYNCREATE(CSheetView)
public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override {
        CView::OnInitialUpdate();
        ++m_setUps;
        m_settingAtSetUp = m_setting;
        m_objectAtSetUp = m_object;
    }
    int m_setting = -1;
    CObject* m_object = nullptr;
    int m_setUps = 0;
    int m_settingAtSetUp = -1;
    CObject* m_objectAtSetUp = nullptr;
    int m_shows = 0;
};
IMPLEMENT_DYNCREATE(CSheetView, CView)

class CSheetFrame : public CPopupFrame {
    DECLARE_DYNCREATE(CSheetFrame)
};
IMPLEMENT_DYNCREATE(CSheetFrame, CPopupFrame)

void PrepareSheet(CView* view, int setting, CObject* object) {
    auto* sheet = static_cast<CSheetView*>(view);
    sheet->m_setting = setting;
    sheet->m_object = object;
}

void ShowOnSheet(CView* view, CObject* object) {
    auto* sheet = static_cast<CSheetView*>(view);
    sheet->m_object = object;
    ++sheet->m_shows;
}

constexpr PopupFrameClasses kSheetClasses{RUNTIME_CLASS(CSheetFrame), RUNTIME_CLASS(CSheetView), &PrepareSheet,
                                          &ShowOnSheet};

// Installs the sheet classes for some kinds for the time of one test.
class ScopedKinds {
public:
    explicit ScopedKinds(std::initializer_list<PopupKind> kinds) {
        for (PopupKind kind : kinds)
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, kSheetClasses)});
    }
    ~ScopedKinds() {
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
    }
    ScopedKinds(const ScopedKinds&) = delete;
    ScopedKinds& operator=(const ScopedKinds&) = delete;

private:
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

class PopupFrameKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
    }
    void TearDown() override { app.Exit(); }

    void Command(UINT id) {
        frame->SendMessage(WM_COMMAND, id, 0);
        app.H().PumpUntilIdle();
    }
    bool Enabled(UINT id) { return AfxIsCommandEnabled(frame, id) != FALSE; }
    static CSheetView* Sheet(CFrameWnd* popup) {
        return popup ? dynamic_cast<CSheetView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    static CString Title(CWnd* wnd) {
        CString title;
        wnd->GetWindowText(title);
        return title;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
};

TEST_F(PopupFrameKindsTest, AKindOpensOneFrameThatASecondCommandOnlyBringsForward) {
    // Without its classes an editor is not offered: its command is greyed and opens nothing.
    {
        EXPECT_FALSE(Enabled(ID_EDIT_SHIP));
        NoticeRecorder notices;
        ClearRunStepStandIns();
        Command(ID_EDIT_SHIP);
        EXPECT_EQ(frame->m_pShipEditFrame, nullptr);
        EXPECT_TRUE(GetRunStepStandIns().empty());
        EXPECT_EQ(notices.Count(), 0u);
    }

    ScopedKinds kinds{PopupKind::AirEdit};
    ASSERT_TRUE(Enabled(ID_EDIT_AIR));
    Command(ID_EDIT_AIR);
    CFrameWnd* editor = frame->m_pAirEditFrame;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Title(editor), CString("航空機エディット"));
    EXPECT_EQ(editor->GetParent(), nullptr);
    CSheetView* view = Sheet(editor);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_setUps, 1);
    EXPECT_EQ(view->GetDocument(), frame->GetActiveDocument());
    EXPECT_EQ(CWnd::GetActiveWindow(), editor);

    // Minimised and behind the main window: the command restores it and brings it forward.
    editor->ShowWindow(SW_MINIMIZE);
    frame->BringWindowToTop();
    Command(ID_EDIT_AIR);
    EXPECT_EQ(frame->m_pAirEditFrame, editor);
    EXPECT_FALSE(editor->IsIconic());
    EXPECT_EQ(CWnd::GetActiveWindow(), editor);
    EXPECT_EQ(view->m_setUps, 1) << "nothing else changes";

    // Closed, the slot empties and the next command makes a fresh frame.
    editor->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pAirEditFrame, nullptr);
    Command(ID_EDIT_AIR);
    ASSERT_NE(frame->m_pAirEditFrame, nullptr);
    EXPECT_EQ(Sheet(frame->m_pAirEditFrame)->m_setUps, 1);
}

TEST_F(PopupFrameKindsTest, EachKindGetsItsSlotTitleAndSettingAndKindsOfOneClassOpenSideBySide) {
    const struct Case {
        PopupKind kind;
        UINT command;
        CFrameWnd* CMainFrame::*slot;
        const char* title;
        int setting;
    } cases[] = {
        {PopupKind::BaseEdit, ID_EDIT_BASE, &CMainFrame::m_pBaseEditFrame, "根拠地エディット", 0},
        {PopupKind::UsaBaseEdit, ID_EDIT_USA_BASE, &CMainFrame::m_pUsaBaseEditFrame, "米本土根拠地エディット", 1},
        {PopupKind::UsaShipProductEdit, ID_EDIT_US_SHIP_SCHEDULE, &CMainFrame::m_pUsaShipProductEditFrame,
         "米艦船建造予定エディット", 0},
        {PopupKind::UkShipProductEdit, ID_EDIT_UK_SHIP_SCHEDULE, &CMainFrame::m_pUkShipProductEditFrame,
         "英艦船建造予定エディット", 1},
        {PopupKind::UkSubmarineProductEdit, ID_EDIT_UK_SUBMARINE_SCHEDULE, &CMainFrame::m_pUkSubmarineProductEditFrame,
         "英潜水艦建造予定エディット", 2},
        {PopupKind::TFList, ID_FLEET_OVERVIEW, &CMainFrame::m_pTFListFrame, "艦隊総覧", 0},
        {PopupKind::SFList, ID_SUBMARINE_FORCE_OVERVIEW, &CMainFrame::m_pSFListFrame, "潜水隊総覧", 1},
        {PopupKind::StockList, ID_MATERIAL_OVERVIEW, &CMainFrame::m_pStockListFrame, "物資総覧", 0},
    };
    ScopedKinds kinds{PopupKind::BaseEdit,
                      PopupKind::UsaBaseEdit,
                      PopupKind::UsaShipProductEdit,
                      PopupKind::UkShipProductEdit,
                      PopupKind::UkSubmarineProductEdit,
                      PopupKind::TFList,
                      PopupKind::SFList,
                      PopupKind::StockList};
    for (const Case& c : cases)
        Command(c.command);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CFrameWnd* popup = frame->*c.slot;
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Title(popup), CString(c.title));
        EXPECT_EQ(Sheet(popup)->m_settingAtSetUp, c.setting) << "set before the set-up";
        for (const Case& other : cases) {
            if (other.slot != c.slot) { EXPECT_NE(frame->*other.slot, popup); }
        }
    }
}

TEST_F(PopupFrameKindsTest, AnObjectSheetShowsTheNextObjectInTheSameFrame) {
    CSheetObject first;
    CSheetObject second;
    EXPECT_EQ(CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::ShipData, &first), nullptr);

    ScopedKinds kinds{PopupKind::ShipData, PopupKind::TFData, PopupKind::SFData};
    CFrameWnd* sheet = CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::ShipData, &first);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(frame->m_pShipDataFrame, sheet);
    EXPECT_EQ(Title(sheet), CString("個艦データ"));
    CSheetView* view = Sheet(sheet);
    EXPECT_EQ(view->m_objectAtSetUp, &first);

    EXPECT_EQ(CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::ShipData, &second), sheet);
    EXPECT_EQ(view->m_object, &second);
    EXPECT_EQ(view->m_shows, 1);
    EXPECT_EQ(view->m_setUps, 1);

    // The fleet and the submarine-force sheets are two kinds of one class, open at once.
    CFrameWnd* fleet = CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::TFData, &first);
    CFrameWnd* subs = CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::SFData, &second);
    ASSERT_NE(fleet, nullptr);
    ASSERT_NE(subs, nullptr);
    EXPECT_NE(fleet, subs);
    EXPECT_EQ(Sheet(fleet)->m_settingAtSetUp, 0);
    EXPECT_EQ(Sheet(subs)->m_settingAtSetUp, 1);
    EXPECT_EQ(Title(subs), CString("潜水隊情報"));

    // The information sheets go with the rest of the information windows.
    frame->CloseAllPopups();
    EXPECT_EQ(frame->m_pShipDataFrame, nullptr);
    EXPECT_EQ(frame->m_pTFDataFrame, nullptr);
}

TEST_F(PopupFrameKindsTest, TheBattleHistoryIsRefusedWhileTheFrameIsBusy) {
    ScopedKinds kinds{PopupKind::History};
    frame->GetTamrelDoc()->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
    EXPECT_TRUE(Enabled(ID_BATTLE_HISTORY));
    frame->SetStepRunning(1);
    EXPECT_FALSE(Enabled(ID_BATTLE_HISTORY));
    frame->SendMessage(WM_COMMAND, ID_BATTLE_HISTORY, 0);
    CPopupFrameKinds::OnCmdMsg(*frame, ID_BATTLE_HISTORY, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(frame->m_pHistoryFrame, nullptr);
    frame->SetStepRunning(0);
    Command(ID_BATTLE_HISTORY);
    ASSERT_NE(frame->m_pHistoryFrame, nullptr);
    EXPECT_EQ(Title(frame->m_pHistoryFrame), CString("戦闘履歴"));
}

TEST_F(PopupFrameKindsTest, TheCheckFlagFrameIsAKindOfTheShellItself) {
    EXPECT_TRUE(CPopupFrameKinds::IsAvailable(PopupKind::CheckFlag));
    const PopupKindInfo* info = CPopupFrameKinds::FindByCommand(ID_CHECK_FLAGS);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->kind, PopupKind::CheckFlag);
    EXPECT_EQ(CPopupFrameKinds::FindByCommand(0), nullptr) << "the object sheets have no command";
    EXPECT_EQ(CPopupFrameKinds::FindByCommand(ID_PHASE_END), nullptr);
    Command(ID_CHECK_FLAGS);
    auto* flags = dynamic_cast<CCheckFlagFrame*>(frame->m_pCheckFlagFrame);
    ASSERT_NE(flags, nullptr);
    Command(ID_CHECK_FLAGS);
    EXPECT_EQ(frame->m_pCheckFlagFrame, flags);
}

TEST(PopupFrameKindRowsTest, TheEditorsRowsGiveTheirCommandCaptionAcceleratorsAndRefresh) {
    const struct {
        PopupKind kind;
        UINT command;
        const char* caption;
        bool accelerators;
        bool refresh;
    } rows[] = {
        {PopupKind::BaseEdit, 32772, "根拠地エディット", true, true},
        {PopupKind::UsaBaseEdit, 32818, "米本土根拠地エディット", true, true},
        {PopupKind::AirEdit, 32775, "航空機エディット", false, true},
        {PopupKind::ClassEdit, 32776, "艦型エディット", true, false},
        {PopupKind::CorpsEdit, 32777, "陸戦兵器エディット", true, false},
        {PopupKind::ShipEdit, 32778, "個艦エディット", true, true},
        {PopupKind::SinarioEdit, 32779, "シナリオエディット", false, true},
        {PopupKind::TaskForceEdit, 32780, "艦隊エディット", false, false},
        {PopupKind::SubMarineForceEdit, 32781, "潜水隊エディット", true, false},
        {PopupKind::ShipNameEdit, 32782, "個艦名エディット", false, true},
        {PopupKind::UsaShipProductEdit, 32785, "米艦船建造予定エディット", false, true},
        {PopupKind::UkShipProductEdit, 32787, "英艦船建造予定エディット", false, true},
        {PopupKind::UkSubmarineProductEdit, 32788, "英潜水艦建造予定エディット", false, true},
        {PopupKind::TrainEdit, 32786, "鉄道エディット", true, true},
        {PopupKind::TechnologyEdit, 32789, "科学技術エディット", false, false},
        {PopupKind::CountryBaseEdit, 32791, "本国データエディット", false, false},
        {PopupKind::WeatherEdit, 32828, "天候エディット", false, true},
    };
    for (const auto& row : rows) {
        const PopupKindInfo& info = CPopupFrameKinds::Info(row.kind);
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(info.command, row.command);
        EXPECT_STREQ(info.title, row.caption);
        EXPECT_EQ(info.accelerators, row.accelerators);
        EXPECT_EQ(info.refreshOnActivate, row.refresh);
    }
    // Only the editors load the table or refresh by their row.
    for (int i = static_cast<int>(PopupKind::CheckFlag); i < static_cast<int>(PopupKind::Count); ++i) {
        const PopupKindInfo& info = CPopupFrameKinds::Info(static_cast<PopupKind>(i));
        EXPECT_FALSE(info.accelerators || info.refreshOnActivate) << info.title;
    }
}

} // namespace popup_frame_kinds_test
