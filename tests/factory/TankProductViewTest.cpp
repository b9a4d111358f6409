// The tank production screen headless, in the whole program: the factory's figures and garrison,
// a production through the list and the count dialog, the pattern registered and applied, the
// extension that ends the phase, the kind filter, and a factory the Allies hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "factory/TankProductDlg.h"
#include "factory/TankProductLayout.h"
#include "factory/TankProductView.h"
#include "land/CorpsDisbandDlg.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/SinarioHeader.h"
#include "platform/Menu.h"
#include "platform/WindowDefs.h"
#include "shell/HoverListBox.h"
#include "shell/MainFrame.h"
#include "shell/NumberEdit.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "shell/TabComboBox.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SheetOpenRecorder.h"

namespace tank_product_view_test {

using namespace TankProductLayout;

constexpr int kTankViewIron = 3;

// A tank factory of scale 800 at civic level 95 (38 man-hours), 100 unmoved iron, a garrison of
// 2 + 1 guards; two finished Japanese types of 5 man-hours and 20 iron, a gun of category 1 and
// a foreign tank.
class TankProductViewTest : public ::testing::Test {
protected:
    // The view class is registered before the start, and the former registration is kept for
    // TearDown. The data is changed before any screen opens: tests that need other figures alter
    // the factory first and call Open afterwards.
    void SetUp() override {
        m_previous = RegisterScreenView(ScreenKind::TankProduct, RUNTIME_CLASS(CTankProductView));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // Tank factories already in the document are turned into none, so the one added below is
        // the only one the view can find.
        for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i)
            if (CBase* base = doc->m_BaseArray.GetAtOrNull(i); base && base->m_nFactory == kTankFactoryType)
                base->m_nFactory = kFactoryNone;
        // Another base before the factory, whose factory is of another type.
        for (int factoryType : {kFactoryAircraftPlant, kTankFactoryType}) {
            auto base = std::make_unique<CBase>();
            base->m_nFactory = factoryType;
            // The pointer is taken before release hands the base to the array. Each pass
            // overwrites it, so after the loop it is the tank factory, the last one added.
            factory = base.get();
            doc->m_BaseArray.Add(base.release());
        }
        factory->SetName("ﾃｽﾄ");
        factory->SetOwner(kSideJapan);
        factory->m_nFactoryScale = 800;
        factory->m_nPublicOrder = 95;
        factory->m_nArea = 0;
        factory->ClearStocks();
        factory->AddStock(kTankViewIron, CBase::kNotMoved, 100);
        // AddType allocates with new and nothing here deletes, so the array is made the owner
        // before the first type goes in.
        doc->m_CorpsArray.m_bOwnsElements = 1;
        // Nation 1 keeps the guard out of the production list, while it still fills the first row
        // of the garrison.
        guard = AddType("guard", 1, 0, 2, 1);
        chiha = AddType("ﾁﾊ", 5, 20, 0, 0);
        hago = AddType("ﾊｺﾞ", 2, 10, 0, 0);
        gun = AddType("ﾎﾆ", 3, 10, 1, 0);
        factory->m_CorpsList.Clear();
        // FindOrAdd gives the guard index 0 in the emptied list; a later test relies on this when
        // it adds to index 0 directly.
        factory->m_CorpsList.AddCount(factory->m_CorpsList.FindOrAdd(guard), CCorpsList::kNotMoved, 2);
        factory->m_CorpsList.AddCount(factory->m_CorpsList.FindOrAdd(guard), CCorpsList::kMoved, 1);
        doc->m_SinarioHeader.m_nTurn = 1; // period 2
        doc->m_SinarioHeader.m_bProductionRecording = 1;
        doc->m_CorpsProductHistory.Clear();
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
        RegisterScreenView(ScreenKind::TankProduct, m_previous);
    }
    // The document's array keeps the type, so the returned pointer must not be deleted by a test.
    // Nation 0 is Japanese, and the category is what the kind filter selects by.
    CCorps* AddType(const char* name, int manHours, int iron, int category, int nation) {
        auto* type = new CCorps;
        type->m_strShortName = name;
        type->m_nMobilization = manHours;
        type->m_nIron = iron;
        type->m_nDevelopmentCategory = category;
        type->m_nNationality = nation;
        type->m_nDevelopmentStatus = kCorpsStatusFinished;
        doc->m_CorpsArray.Add(type);
        return type;
    }
    CTankProductView* Open() {
        frame->SwitchToTankProductView();
        app.H().PumpUntilIdle();
        return dynamic_cast<CTankProductView*>(frame->GetActiveView());
    }
    // Reads the turn steps still waiting for the frame. Call it right after SendClick and before
    // any pump, since the pump would hand the step to the frame and the next phase would begin.
    std::vector<TurnStep> FrameSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }
    // SendMessage runs the handlers at once, without the queue. The move comes first so that the
    // hovered button is up to date when the press arrives; no release is sent.
    static void SendClick(CWnd* view, CPoint point) {
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    void Hover(CWnd* view, CPoint point) { view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); }
    // The count dialog, when it opens: Space for the maximum, then Enter.
    void ChooseMaximum() {
        // Call this before the action that opens the dialog, because that action does not return
        // until the dialog has closed. The maximum is noted while the dialog still exists.
        AddModalStep<CTankProductDlg>(app.H(), [this](CTankProductDlg& dlg) {
            dialogMaximum = dlg.m_nMaximum;
            dlg.GetNumberEdit()->SetFocus();
            app.H().Backend().InjectText(" ");
            app.H().PumpUntilIdle();
            app.H().Key(VK_RETURN);
        });
    }
    int Moved(const CCorps* type) const {
        return factory->m_CorpsList.GetCount(factory->m_CorpsList.FindType(type), CCorpsList::kMoved);
    }
    int Iron() const { return factory->GetStock(kTankViewIron, CBase::kNotMoved); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* factory = nullptr;
    CCorps* guard = nullptr;
    CCorps* chiha = nullptr;
    CCorps* hago = nullptr;
    CCorps* gun = nullptr;
    // No real maximum is -100, so the value shows when the dialog never opened.
    int dialogMaximum = -100;
    const CRuntimeClass* m_previous = nullptr;
};

TEST_F(TankProductViewTest, OpensWithTheFactoryGarrisonAndTheJapaneseTypes) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->WaitsForEnd());
    EXPECT_EQ(view->GetFactory(), factory);
    EXPECT_STREQ(view->GetManHoursText(), "38");
    EXPECT_STREQ(view->GetIronText(), "100");
    EXPECT_STREQ(view->GetRowText(0, 0), "guard");
    // GetRowText takes the column first, then the row: column 0 is the name, 2 the unmoved count,
    // 3 the moved one.
    EXPECT_STREQ(view->GetRowText(2, 0), "2");
    EXPECT_STREQ(view->GetRowText(3, 0), "1");
    EXPECT_STREQ(view->GetRowText(0, 1), "");
    EXPECT_EQ(std::string(view->GetGarrisonLine()), "    3/  270");
    ASSERT_NE(view->GetTypeList(), nullptr);
    EXPECT_TRUE(view->GetTypeList()->IsWindowVisible());
    EXPECT_EQ(view->GetTypeList()->GetCount(), 3);
    EXPECT_EQ(view->GetKindFilterCategory(), -1);
    EXPECT_FALSE(view->IsRegisterEnabled());
    EXPECT_FALSE(view->IsApplyEnabled());
    // The greyed buttons tell why; period 2 refuses the extension.
    Hover(view, kRegisterButton.CenterPoint());
    EXPECT_EQ(view->GetNoticeCode(), TankRefusal::kNothingProduced);
    Hover(view, kApplyButton.CenterPoint());
    EXPECT_EQ(view->GetNoticeCode(), TankRefusal::kNoPattern);
    Hover(view, kExtensionButton.CenterPoint());
    EXPECT_EQ(view->GetNoticeCode(), TankRefusal::kWrongPeriod);
    Hover(view, RowButton(0).CenterPoint());
    EXPECT_EQ(view->GetHoveredRow(), 0);
    EXPECT_EQ(view->GetNoticeCode(), 0);
    Hover(view, RowButton(1).CenterPoint());
    EXPECT_EQ(view->GetHoveredRow(), -1) << "a row without a type has no button";

    SendClick(view, kEndButton.CenterPoint());
    EXPECT_TRUE(view->IsBusy());
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::PatrolPhase});
}

// 38 man-hours, 5 each, 20 iron each, 100 iron: the maximum is 5; it is recorded as -1, and the
// register button and the history follow.
TEST_F(TankProductViewTest, AListClickProducesTheMaximumAndRegistersThePattern) {
    ScopedCheckFlag noEffect(NOEFFECT);
    NoticeRecorder notices;
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseMaximum();
    // The message stands for a confirmed choice in the list. The test selects no row, so the
    // production goes to the type that is chosen when the screen opens, ﾁﾊ.
    view->SendMessage(GetTriggerMessage(), kTriggerListConfirmed, 0);
    app.H().PumpUntilIdle();
    // Iron is the tighter limit: 38 / 5 gives 7 vehicles, 100 / 20 gives 5. They take all the iron
    // and 25 of the man-hours, which leaves 13.
    EXPECT_EQ(dialogMaximum, 5);
    EXPECT_EQ(Moved(chiha), 5);
    EXPECT_EQ(Iron(), 0);
    EXPECT_STREQ(view->GetManHoursText(), "13");
    EXPECT_STREQ(view->GetRowText(0, 1), "ﾁﾊ");
    EXPECT_STREQ(view->GetRowText(3, 1), "5");
    EXPECT_TRUE(view->IsRegisterEnabled());
    // The choice of the maximum is recorded, not the 5 it came to, so the pattern registered from
    // it holds -1 as well.
    EXPECT_EQ(view->GetProduction()->GetRecord().GetCount(0), -1);
    EXPECT_FALSE(view->GetProduction()->IsExtensionOpen());
    ASSERT_NE(doc->m_HistoryArray.GetOpenEntry(), nullptr);
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry()->m_nType, CHistory::kTankProduction);

    notices.Answer(kNoticeYes);
    SendClick(view, kRegisterButton.CenterPoint());
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_STREQ(notices.Notices()[0].caption, "生産パターン登録");
    EXPECT_EQ(doc->m_CorpsProductHistory.GetType(0), chiha);
    EXPECT_EQ(doc->m_CorpsProductHistory.GetCount(0), -1);
    EXPECT_TRUE(view->IsApplyEnabled());
    // The line is filled to 17 half-width columns: 2 for the name, 11 blanks, 4 for the word. With
    // a number it is 3 + 9 + 5, as in the next test.
    EXPECT_EQ(std::string(view->GetPatternLine(0)), "ﾁﾊ" + std::string(11, ' ') + "最大");

    SendClick(view, kEndButton.CenterPoint());
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr) << "the end closes the entry";
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::PatrolPhase});
}

// A registered pattern of 5 where 3 fit produces 3 (the room of 270 less 267).
TEST_F(TankProductViewTest, ApplyingThePatternProducesWhatFits) {
    ScopedCheckFlag noEffect(NOEFFECT);
    factory->AddStock(kTankViewIron, CBase::kNotMoved, 900);
    factory->m_CorpsList.AddCount(0, CCorpsList::kNotMoved, 264);
    doc->m_CorpsProductHistory.Add(hago, 5);
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsApplyEnabled());
    EXPECT_EQ(std::string(view->GetPatternLine(0)), "ﾊｺﾞ" + std::string(9, ' ') + "  5両");
    SendClick(view, kApplyButton.CenterPoint());
    // Man-hours would allow 38 / 2 = 19 and iron 1000 / 10 = 100, so the room decides: 2 + 1 + 264
    // guards leave 3 places. The 3 vehicles take 30 of the 1000 iron.
    EXPECT_EQ(Moved(hago), 3);
    EXPECT_EQ(Iron(), 970);
    EXPECT_FALSE(view->IsRegisterEnabled()) << "the pattern does not count as the player's own production";
    EXPECT_EQ(std::string(view->GetGarrisonLine()), "  270/  270");
}

// Period 6 at civic level 90 with 500 iron and scale 990: the scale becomes 999, the iron drops by
// 500 and the phase ends.
TEST_F(TankProductViewTest, TheExtensionRaisesTheScaleAndEndsThePhase) {
    ScopedCheckFlag noEffect(NOEFFECT);
    NoticeRecorder notices;
    // Turn 5 is period 6, where the extension is allowed; the turn 1 of SetUp is period 2, where
    // it is refused.
    doc->m_SinarioHeader.m_nTurn = 5;
    factory->m_nPublicOrder = 90;
    factory->m_nFactoryScale = 990;
    factory->AddStock(kTankViewIron, CBase::kNotMoved, 400);
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    Hover(view, kExtensionButton.CenterPoint());
    EXPECT_EQ(view->GetNoticeCode(), 0);
    SendClick(view, kExtensionButton.CenterPoint());
    EXPECT_EQ(factory->m_nFactoryScale, 999);
    EXPECT_EQ(Iron(), 0);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_STREQ(notices.Notices()[0].caption, "工場増築");
    EXPECT_EQ(std::string(notices.Notices()[0].text), "工場生産力999に向上\n増築を行ったので生産フェイズを終了します");
    EXPECT_TRUE(view->IsBusy());
    EXPECT_EQ(FrameSteps(), std::vector<TurnStep>{TurnStep::PatrolPhase});
}

// The disband dialog opens on the factory; what it disbands leaves the rows and the marks.
TEST_F(TankProductViewTest, TheDisbandButtonOpensTheDialogOnTheFactory) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    CBase* disbanded = nullptr;
    // The step must be waiting before the click, because the click does not return until the
    // dialog closes. Space in control 1000 and then Enter take away all three guards, moved and
    // unmoved.
    AddModalStep<CCorpsDisbandDlg>(app.H(), [this, &disbanded](CCorpsDisbandDlg& dlg) {
        disbanded = dlg.m_pBase;
        dlg.GetDlgItem(1000)->SetFocus();
        app.H().Backend().InjectText(" ");
        app.H().PumpUntilIdle();
        app.H().Key(VK_RETURN);
    });
    SendClick(view, kDisbandButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(disbanded, factory);
    // The type's entry leaves the list altogether; it does not stay behind with a count of 0.
    EXPECT_EQ(factory->m_CorpsList.FindType(guard), -1);
    EXPECT_STREQ(view->GetRowText(0, 0), "");
    EXPECT_EQ(std::string(view->GetGarrisonLine()), "    0/  270");
    EXPECT_TRUE(view->WaitsForEnd());
}

// A row's data button opens the land-force sheet of the row's type.
TEST_F(TankProductViewTest, ARowButtonOpensTheTypesSheet) {
    ScopedCheckFlag noEffect(NOEFFECT);
    NoticeRecorder notices;
    SheetOpenRecorder sheets;
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    ClearRunStepStandIns();
    SendClick(view, RowButton(0).CenterPoint());
    EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::CorpsData, guard}}));
    EXPECT_EQ(view->GetHoveredRow(), -1);
    SendClick(view, RowButton(1).CenterPoint());
    EXPECT_EQ(sheets.Opened().size(), 1u) << "an empty row";
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

// A right click on a listed type offers its land-force sheet under its short name.
TEST_F(TankProductViewTest, ATypesMenuNamesItAndOpensItsSheet) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // A right click can also mean closing when RIGHTCLICK is on, so the flag is held at 0 for the
    // menu to come up.
    ScopedCheckFlag noClose(RIGHTCLICK, 0);
    SheetOpenRecorder sheets;
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    CHoverListBox* list = view->GetTypeList();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(view->GetProduction()->GetTypeCount(), 2);
    // Row i of the list box is type i of the production object; the test counts on this when it
    // clicks row 1 and expects the sheet of type 1.
    CCorps* type = view->GetProduction()->GetType(1);
    CRect row;
    ASSERT_NE(list->GetItemRect(1, &row), LB_ERR);
    CPoint at = row.CenterPoint();
    list->ClientToScreen(&at);
    std::vector<std::string> items;
    // The menu runs its own loop, so its items are read and the keys queued from a step made while
    // it is open. Down marks the first item and Enter takes it.
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        items = menutest::ItemTexts(*popups[0]);
        menutest::QueueKeys(app.H().Backend(), {VK_DOWN, VK_RETURN});
    });
    ClickScreenPoint(app.H().Backend(), at, 1);
    app.H().PumpUntilIdle();
    EXPECT_EQ(items, std::vector<std::string>{std::string(type->m_strShortName.GetString()) + "の表示(&I)"});
    EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::CorpsData, type}}));
    EXPECT_TRUE(menutest::OpenPopups(app.H().Wm()).empty());
}

TEST_F(TankProductViewTest, TheKindFilterListsOnlyItsCategory) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    CTabComboBox* filter = view->GetKindFilter();
    ASSERT_NE(filter, nullptr);
    filter->SetCurSel(2); // "自走砲"
    // SetCurSel changes the selection without telling the parent, so the notification is sent by
    // hand. Entry 2 stands for category 1: the position in the box is not the category.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(kKindFilterId, CBN_SELCHANGE), 0);
    EXPECT_EQ(view->GetKindFilterCategory(), 1);
    ASSERT_EQ(view->GetTypeList()->GetCount(), 1);
    // The filter shortens the production object's list along with the list box, which keeps row
    // and type numbers the same.
    EXPECT_EQ(view->GetProduction()->GetType(0), gun);
}

TEST_F(TankProductViewTest, AnAlliedFactoryEndsTheStepWithTheMessage) {
    ScopedCheckFlag noEffect(NOEFFECT);
    NoticeRecorder notices;
    factory->SetOwner(kSideAllied);
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(notices.Count(), 1u);
    EXPECT_EQ(notices.Texts().front(), "ﾃｽﾄは連合軍領のため戦車の生産は出来ません");
    // A refused factory gets no production object, so code that asks the view for it has to be
    // ready for null.
    EXPECT_EQ(view->GetProduction(), nullptr);
    // The patrol phase followed at once.
    EXPECT_EQ(doc->m_SinarioHeader.m_nPhase, TurnPhase::Patrol);
    EXPECT_EQ(Iron(), 100);
}

TEST_F(TankProductViewTest, WithoutATankFactoryTheStepEndsWithTheMessage) {
    ScopedCheckFlag noEffect(NOEFFECT);
    NoticeRecorder notices;
    // Now no base has a tank factory, and the message uses the general word for the factory in
    // place of a base's name.
    factory->m_nFactory = kFactoryNone;
    CTankProductView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(notices.Count(), 1u);
    EXPECT_EQ(notices.Texts().front(), "戦車工場は連合軍領のため戦車の生産は出来ません");
    // Open pumps the queue, so the step that follows has already been carried out; the phase is
    // read from the document and not from FrameSteps.
    EXPECT_EQ(doc->m_SinarioHeader.m_nPhase, TurnPhase::Patrol);
}

} // namespace tank_product_view_test
