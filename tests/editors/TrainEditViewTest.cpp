// The railway editor in the program started headless in developer mode, over three railways of a
// world of 185 bases: the Debug command opens it on the first railway, Ctrl+PgUp and Ctrl+PgDn step
// round the list, ＵＰ on the first and ＤＯＷＮ on the last change nothing, deleting the only
// railway leaves 追加 and the two construction ends usable, a construction end leaves the bases'
// own construction duties alone, every field stores into the railway shown, and the form shows the
// game afresh when the frame is left as well as when it is activated.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/EditorFrameKinds.h"
#include "editors/TrainEditFrame.h"
#include "editors/TrainEditView.h"
#include "industry/Train.h"
#include "industry/TrainArray.h"
#include "model/Base.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "platform/SpinButtonCtrl.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/FormInput.h"
#include "tests/support/Printers.h"

namespace train_edit_view_test {

using V = CTrainEditView;

class TrainEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = CPopupFrameKinds::Install(PopupKind::TrainEdit, {});
        InstallEditorView(PopupKind::TrainEdit, RUNTIME_CLASS(CTrainEditView), nullptr, nullptr);
        ASSERT_TRUE(app.Start("-qelt"));
        ClearShownMessageBoxes();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        FillBaseSheetWorld(*doc);
        trains = &doc->m_TrainArray;
        trains->Clear();
        // Railways 0-1 (line row 4), 2-3 (row 7) and 4-5 (no row); the line 10-11 at 40 points.
        for (const auto& [first, row] : {std::pair{0, 4}, std::pair{2, 7}, std::pair{4, -1}}) {
            auto railway = std::make_unique<CTrain>();
            railway->m_pBase1 = doc->GetBase(first);
            railway->m_pBase2 = doc->GetBase(first + 1);
            railway->m_nSection = row;
            trains->Add(railway.release());
        }
        trains->m_pBuildBase1 = doc->GetBase(10);
        trains->m_pBuildBase2 = doc->GetBase(11);
        trains->m_nBuildProgress = 40;
        doc->GetBase(10)->m_nConstruction = CTrainArray::kRailwayDuty;
        doc->GetBase(11)->m_nConstruction = CTrainArray::kRailwayDuty;
        doc->GetBase(20)->m_nConstruction = 1;
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("TrainEditView");
        ClearMessageBoxScript();
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::TrainEdit, m_saved);
    }

    V* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_RAILWAY, 0);
        app.H().PumpUntilIdle();
        editor = dynamic_cast<CTrainEditFrame*>(frame->m_pTrainEditFrame);
        return editor ? editor->GetEditView() : nullptr;
    }
    CWnd* Control(UINT id) { return editor->GetEditView()->GetDlgItem(static_cast<int>(id)); }
    CString Text(UINT id) { return ControlText(*editor->GetEditView(), id); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Control(id)); }
    CString Line(int item) {
        CString text;
        Combo(V::kRailwayList)->GetLBText(item, text);
        return text;
    }
    // The developer selects the edit's text and types over it, key by key.
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), *editor->GetEditView(), id, keys); }
    // A closed combo moves its selection with the keys: the first item, then down; End for "なし".
    void ChooseItem(UINT id, int item) {
        Control(id)->SetFocus();
        if (item == CTrainEditRules::kNoBaseItem) {
            app.H().Key(VK_END);
        } else {
            app.H().Key(VK_HOME);
            for (int i = 0; i < item; ++i)
                app.H().Key(VK_DOWN);
        }
        app.H().PumpUntilIdle();
    }
    void ClickButton(UINT id) { PressControl(app.H(), *editor->GetEditView(), id); }
    void PressCtrl(UINT vk) {
        app.H().KeyDown(VK_CONTROL);
        app.H().Key(vk);
        app.H().KeyUp(VK_CONTROL);
        app.H().PumpUntilIdle();
    }
    std::pair<int, int> SpinnerRange() {
        int low = -1;
        int high = -1;
        static_cast<CSpinButtonCtrl*>(Control(V::kIdSpinner))->GetRange32(low, high);
        return {low, high};
    }
    std::vector<int> Duties() const {
        std::vector<int> duties;
        for (int i = 0; i < CBase::kMainBaseCount; ++i)
            duties.push_back(doc->GetBase(i)->m_nConstruction);
        return duties;
    }
    int SectionAt(int index) const { return trains->GetAtOrNull(index)->m_nSection; }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CTrainArray* trains = nullptr;
    CTrainEditFrame* editor = nullptr;

private:
    PopupFrameClasses m_saved;
};

TEST_F(TrainEditViewTest, TheDebugCommandOpensTheFirstRailwayWithTheBasesAndNoneLast) {
    EXPECT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_RAILWAY));
    V* view = Open();
    ASSERT_NE(view, nullptr);
    CString title;
    editor->GetWindowText(title);
    EXPECT_EQ(title, CString("鉄道エディット"));
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Text(V::kIdEdit), CString("0"));
    ASSERT_EQ(Combo(V::kRailwayList)->GetCount(), 3);
    EXPECT_EQ(Line(1), CString("基地2        <-> 基地3       "));
    EXPECT_EQ(Combo(V::kRailwayList)->GetCurSel(), 0);
    for (UINT id : {V::kBase1, V::kBase2, V::kBuildBase1, V::kBuildBase2}) {
        CComboBox* combo = Combo(id);
        ASSERT_EQ(combo->GetCount(), 186) << id;
        CString item;
        combo->GetLBText(7, item);
        EXPECT_EQ(item, CString("基地7")) << id;
        combo->GetLBText(185, item);
        EXPECT_EQ(item, CString("なし")) << id;
    }
    EXPECT_EQ(Combo(V::kBase1)->GetCurSel(), 0);
    EXPECT_EQ(Combo(V::kBase2)->GetCurSel(), 1);
    EXPECT_EQ(Combo(V::kBuildBase1)->GetCurSel(), 10);
    EXPECT_EQ(Combo(V::kBuildBase2)->GetCurSel(), 11);
    EXPECT_EQ(Text(V::kBuildPoints), CString("40"));
    EXPECT_EQ(Text(V::kLineRow), CString("4"));
    EXPECT_EQ(SpinnerRange(), std::make_pair(0, 2));
    EXPECT_EQ(SectionAt(0), 4) << "opening writes nothing";

    // Again: the same frame comes forward.
    frame->SetActiveWindow();
    frame->SendMessage(WM_COMMAND, ID_EDIT_RAILWAY, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pTrainEditFrame, editor);
    EXPECT_EQ(CWnd::GetActiveWindow(), editor);
}

TEST_F(TrainEditViewTest, CtrlPageUpAndDownStepRoundTheList) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    const struct {
        int from;
        UINT key;
        int to;
    } steps[] = {
        {2, VK_PRIOR, 0}, // Ctrl+PgUp on the last: the first
        {0, VK_NEXT, 2},  // Ctrl+PgDn on the first: the last
        {0, VK_PRIOR, 1},
        {2, VK_NEXT, 1},
    };
    for (const auto& s : steps) {
        TypeInto(V::kIdEdit, std::to_string(s.from).c_str());
        ASSERT_EQ(view->GetCurrentIndex(), s.from);
        PressCtrl(s.key);
        EXPECT_EQ(view->GetCurrentIndex(), s.to) << s.from << " " << s.key;
        EXPECT_EQ(Text(V::kIdEdit), CString(std::to_string(s.to).c_str()));
        EXPECT_EQ(Combo(V::kBase1)->GetCurSel(), 2 * s.to);
    }
    TypeInto(V::kIdEdit, "3");
    EXPECT_EQ(view->GetCurrentIndex(), 1) << "an index beyond the last changes nothing";
    EXPECT_EQ((std::vector<int>{SectionAt(0), SectionAt(1), SectionAt(2)}), (std::vector<int>{4, 7, -1}));
}

TEST_F(TrainEditViewTest, UpOnTheFirstAndDownOnTheLastChangeNothing) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    ClickButton(V::kUpButton);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    TypeInto(V::kIdEdit, "2");
    ClickButton(V::kDownButton);
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    EXPECT_EQ((std::vector<int>{SectionAt(0), SectionAt(1), SectionAt(2)}), (std::vector<int>{4, 7, -1}));

    // ＵＰ on the last: it moves before the middle one and stays shown.
    ClickButton(V::kUpButton);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ((std::vector<int>{SectionAt(0), SectionAt(1), SectionAt(2)}), (std::vector<int>{4, -1, 7}));
    EXPECT_EQ(Line(1), CString("基地4        <-> 基地5       "));
    EXPECT_EQ(Text(V::kLineRow), CString("-1"));
}

TEST_F(TrainEditViewTest, DeletingTheOnlyRailwayLeavesAddAndTheConstructionEndsUsable) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    // The last of three: the new last is shown.
    TypeInto(V::kIdEdit, "2");
    ClickButton(V::kDeleteButton);
    ASSERT_EQ(trains->GetSize(), 2);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Combo(V::kRailwayList)->GetCount(), 2);
    EXPECT_EQ(Text(V::kLineRow), CString("7"));
    // The first: its follower at its place.
    TypeInto(V::kIdEdit, "0");
    ClickButton(V::kDeleteButton);
    ASSERT_EQ(trains->GetSize(), 1);
    EXPECT_EQ(SectionAt(0), 7);
    EXPECT_EQ(view->GetCurrentIndex(), 0);

    ClickButton(V::kDeleteButton);
    EXPECT_EQ(trains->GetSize(), 0);
    EXPECT_EQ(Combo(V::kRailwayList)->GetCount(), 0);
    const struct {
        UINT id;
        bool enabled;
    } controls[] = {
        {V::kAddButton, true},     {V::kBuildBase1, true},   {V::kBuildBase2, true}, {V::kIdEdit, false},
        {V::kIdSpinner, false},    {V::kRailwayList, false}, {V::kBase1, false},     {V::kBase2, false},
        {V::kDeleteButton, false}, {V::kBuildPoints, false}, {V::kUpButton, false},  {V::kDownButton, false},
        {V::kLineRow, false},
    };
    for (const auto& c : controls)
        EXPECT_EQ(Control(c.id)->IsWindowEnabled() != FALSE, c.enabled) << c.id;
    ClickButton(V::kDeleteButton);
    PressCtrl(VK_NEXT);
    EXPECT_EQ(trains->GetSize(), 0) << "nothing to delete or step to";

    // The line under construction is still edited.
    ChooseItem(V::kBuildBase1, 3);
    EXPECT_EQ(trains->m_pBuildBase1, doc->GetBase(3));
    EXPECT_EQ(trains->m_pBuildBase2, doc->GetBase(11));

    // 追加: a railway without ends, shown and the form usable; the spinner keeps its first range.
    ClickButton(V::kAddButton);
    ASSERT_EQ(trains->GetSize(), 1);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    for (const auto& c : controls)
        EXPECT_TRUE(Control(c.id)->IsWindowEnabled()) << c.id;
    EXPECT_EQ(Combo(V::kBase1)->GetCurSel(), 185);
    EXPECT_EQ(Combo(V::kBase2)->GetCurSel(), 185);
    EXPECT_EQ(Combo(V::kBuildBase1)->GetCurSel(), 3);
    EXPECT_EQ(Text(V::kLineRow), CString("-1"));
    EXPECT_EQ(Line(0), CString("なし         <-> なし        "));
    ClickButton(V::kAddButton);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(SpinnerRange(), std::make_pair(0, 2));
    EXPECT_TRUE(ShownMessageBoxes().empty());
}

TEST_F(TrainEditViewTest, AConstructionEndLeavesTheBasesTasksAlone) {
    ASSERT_NE(Open(), nullptr);
    const std::vector<int> duties = Duties();
    ChooseItem(V::kBuildBase1, 20);
    ChooseItem(V::kBuildBase2, CTrainEditRules::kNoBaseItem);
    EXPECT_EQ(trains->m_pBuildBase1, doc->GetBase(20));
    EXPECT_EQ(trains->m_pBuildBase2, nullptr);
    EXPECT_EQ(Duties(), duties) << "the old ends keep their railway duty, the new one its own";
    EXPECT_EQ(trains->m_nBuildProgress, 40);
    EXPECT_EQ(trains->GetAtOrNull(0)->m_pBase1, doc->GetBase(0)) << "the railway shown is not touched";
}

TEST_F(TrainEditViewTest, TheEndsTheLineRowAndThePointsStoreIntoWhatIsShown) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "1");
    ChooseItem(V::kBase1, 30);
    ChooseItem(V::kBase2, CTrainEditRules::kNoBaseItem);
    CTrain* railway = trains->GetAtOrNull(1);
    EXPECT_EQ(railway->m_pBase1, doc->GetBase(30));
    EXPECT_EQ(railway->m_pBase2, nullptr);
    EXPECT_EQ(Line(1), CString("基地30       <-> なし        ")) << "the list names the new ends";
    EXPECT_EQ(Combo(V::kRailwayList)->GetCurSel(), 1);
    EXPECT_EQ(trains->GetAtOrNull(0)->m_pBase1, doc->GetBase(0));

    TypeInto(V::kLineRow, "12");
    EXPECT_EQ(railway->m_nSection, 12);
    view->SetDlgItemText(static_cast<int>(V::kLineRow), "-77");
    app.H().PumpUntilIdle();
    EXPECT_EQ(railway->m_nSection, -77) << "the row loads any integer";

    // The progress loads as a percentage: beyond it the typing is refused.
    ScriptMessageBoxAnswers({IDOK});
    TypeInto(V::kBuildPoints, "150");
    EXPECT_EQ(trains->m_nBuildProgress, 15) << "1 and 15 stored, 150 refused";
    EXPECT_EQ(Text(V::kBuildPoints), CString("15"));
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, "0 から 100 までの整数を入力してください。");
    TypeInto(V::kBuildPoints, "100");
    EXPECT_EQ(trains->m_nBuildProgress, 100);
    EXPECT_EQ(SectionAt(0), 4);
}

TEST_F(TrainEditViewTest, TheFormShowsTheGameAfreshWhenTheFrameIsLeftAndWhenItComesBack) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(CWnd::GetActiveWindow(), editor);
    // Changed under the active editor; the developer goes back to the map.
    trains->GetAtOrNull(0)->m_pBase2 = doc->GetBase(9);
    trains->m_nBuildProgress = 55;
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(Combo(V::kBase2)->GetCurSel(), 9) << "leaving the frame shows the change";
    EXPECT_EQ(Line(0), CString("基地0        <-> 基地9       "));
    EXPECT_EQ(Text(V::kBuildPoints), CString("55"));

    // Changed while it lies in the background: coming back shows it.
    trains->GetAtOrNull(0)->m_nSection = 33;
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(Text(V::kLineRow), CString("33"));
    EXPECT_EQ(trains->GetAtOrNull(0)->m_pBase2, doc->GetBase(9)) << "refreshing writes nothing";

    // Closed by a right click inside while active: the frame leaves, nothing is written.
    CRect client;
    view->GetClientRect(&client);
    app.H().RightClick(view, CPoint(client.right - 10, client.bottom - 10));
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pTrainEditFrame, nullptr);
    EXPECT_EQ(trains->GetSize(), 3);
    EXPECT_EQ(trains->GetAtOrNull(0)->m_nSection, 33);
}

} // namespace train_edit_view_test
