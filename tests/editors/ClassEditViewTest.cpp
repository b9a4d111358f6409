// The ship-class editor in the running program in developer mode, opened by its Debug command
// over three classes: what the form shows, that showing writes nothing, that each kind of control
// stores into the class shown, Ctrl+PgUp / Ctrl+PgDn coming round at the ends, ＵＰ / ＤＯＷＮ,
// 追加 and 削除 (the ships of a deleted class going to class 0, or class 1 when class 0 goes, at
// full strength; its planned ships left without a class), opening at a class, and no refresh
// when the frame is activated.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/ClassEditFrame.h"
#include "editors/ClassEditView.h"
#include "editors/EditorFrameKinds.h"
#include "industry/UsaShipProduct.h"
#include "info/InfoViewHelpers.h"
#include "model/Class.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/MessageBox.h"
#include "platform/SpinButtonCtrl.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FormInput.h"

namespace class_edit_view_test {

using V = CClassEditView;

const HullSpec kClassEditHulls[] = {{"吹雪", 2}, {"長門", 8}, {"妙高", 5}};

class ClassEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's editors as the program installs them; each kind's classes back afterwards.
        for (PopupKind kind : {PopupKind::ClassEdit, PopupKind::SinarioEdit, PopupKind::TechnologyEdit,
                               PopupKind::TrainEdit, PopupKind::WeatherEdit})
            m_saved.emplace_back(kind, CPopupFrameKinds::Install(kind, {}));
        m_previousHulls = SetHullTable(kClassEditHulls);
        InstallEditorFrames();
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        // Each class its own fuel, so that a ship's full tank names its class.
        const struct {
            const char* name;
            int fuel;
            int weapon;
        } classes[] = {{"吹雪型", 500, 14}, {"長門型", 5600, -1}, {"妙高型", 2500, 8}};
        for (const auto& c : classes) {
            auto made = std::make_unique<CClass>();
            made->m_strName = c.name;
            made->m_nMaxFuel = c.fuel;
            made->m_nSpeed = 30;
            made->m_nWeapon[0] = c.weapon;
            made->m_nCount[0] = 6;
            doc->m_ClassArray.Add(made.release());
        }
        ClearShownMessageBoxes();
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("ClassEditView");
        ClearMessageBoxScript();
        app.Exit();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
        SetHullTable(m_previousHulls);
    }

    CClass* Class(int i) { return doc->m_ClassArray.GetAtOrNull(i); }
    // An empty-tanked ship of the class, and a planned ship of it in the US schedule.
    CShip* AddShipOf(CClass* shipClass) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->m_nFuel = 0;
        CShip* added = ship.get();
        doc->m_ShipArray.Add(ship.release());
        return added;
    }
    CUsaShipProduct* PlanShipOf(CClass* shipClass) {
        auto entry = std::make_unique<CUsaShipProduct>();
        entry->m_pClass = shipClass;
        CUsaShipProduct* added = entry.get();
        doc->m_UsShipSchedule.Add(entry.release());
        return added;
    }

    V* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_CLASS, 0);
        app.H().PumpUntilIdle();
        auto* editor = dynamic_cast<CClassEditFrame*>(frame->m_pClassEditFrame);
        return editor ? editor->GetEditView() : nullptr;
    }
    V* View() {
        auto* editor = dynamic_cast<CClassEditFrame*>(frame->m_pClassEditFrame);
        return editor ? editor->GetEditView() : nullptr;
    }
    CWnd* Control(UINT id) { return View()->GetDlgItem(static_cast<int>(id)); }
    CString Text(UINT id) { return ControlText(*View(), id); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Control(id)); }
    CString ItemText(UINT id, int item) {
        CString text;
        Combo(id)->GetLBText(item, text);
        return text;
    }
    std::vector<CString> ClassComboItems() {
        std::vector<CString> items;
        for (int i = 0; i < Combo(V::kClassCombo)->GetCount(); ++i)
            items.push_back(ItemText(V::kClassCombo, i));
        return items;
    }
    std::pair<int, int> IdRange() {
        int low = -1;
        int high = -1;
        static_cast<CSpinButtonCtrl*>(Control(V::kIdSpin))->GetRange32(low, high);
        return {low, high};
    }
    void TypeInto(UINT id, const char* text) { TypeIntoControl(app.H(), *View(), id, text); }
    // A closed combo moves its selection with the arrow keys.
    void ChooseItem(UINT id, int item) { ChooseComboItem(app.H(), *View(), id, item); }
    void ClickButton(UINT id) { PressControl(app.H(), *View(), id); }
    void PressCtrl(UINT vk) {
        app.H().KeyDown(VK_CONTROL);
        app.H().Key(vk);
        app.H().KeyUp(VK_CONTROL);
        app.H().PumpUntilIdle();
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;

private:
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
    std::span<const HullSpec> m_previousHulls;
};

TEST_F(ClassEditViewTest, TheDebugCommandOpensTheFormAtTheFirstClassWritingNothing) {
    EXPECT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_CLASS));
    const CClass before = *Class(1);
    V* view = Open();
    ASSERT_NE(view, nullptr);
    CString title;
    frame->m_pClassEditFrame->GetWindowText(title);
    EXPECT_EQ(title, CString("艦型エディット"));
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Text(V::kIdEdit), CString("0"));
    EXPECT_EQ(Text(V::kName), CString("吹雪型"));
    EXPECT_EQ(ClassComboItems(), (std::vector<CString>{"吹雪型", "長門型", "妙高型"}));
    EXPECT_EQ(Combo(V::kClassCombo)->GetCurSel(), 0);
    EXPECT_EQ(IdRange(), std::make_pair(0, 2));
    EXPECT_EQ(Text(1061), CString("500"));
    EXPECT_EQ(Combo(1065)->GetCurSel(), 14);
    EXPECT_EQ(Combo(1065)->GetCount(), 30);
    EXPECT_EQ(ItemText(1065, 29), CString("なし"));
    EXPECT_EQ(Combo(1069)->GetCurSel(), 29) << "an empty slot shows なし";
    EXPECT_EQ(Combo(1058)->GetCount(), 3) << "the hull table's rows";
    EXPECT_EQ(ItemText(1058, 2), CString("妙高"));
    EXPECT_EQ(ItemText(1056, 7), CString("連合軍"));

    // The second class through the selector combo: its weapon -1 is "なし", nothing written.
    ChooseItem(V::kClassCombo, 1);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Text(V::kIdEdit), CString("1"));
    EXPECT_EQ(Text(1061), CString("5600"));
    EXPECT_EQ(Combo(1065)->GetCurSel(), 29);
    EXPECT_EQ(Class(1)->m_nWeapon[0], before.m_nWeapon[0]);
    EXPECT_EQ(Class(1)->m_nMaxFuel, before.m_nMaxFuel);
    // The ID edit shows an index typed within the array, nothing for one beyond it.
    TypeInto(V::kIdEdit, "2");
    EXPECT_EQ(Text(V::kName), CString("妙高型"));
    TypeInto(V::kIdEdit, "7");
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    EXPECT_TRUE(ShownMessageBoxes().empty());
}

TEST_F(ClassEditViewTest, EachKindOfControlStoresIntoTheClassShown) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "2");
    TypeInto(1060, "36");
    EXPECT_EQ(Class(2)->m_nSpeed, 36);
    EXPECT_EQ(Class(0)->m_nSpeed, 30) << "the class shown only";
    view->SetDlgItemText(1213, "-1");
    app.H().PumpUntilIdle();
    EXPECT_EQ(Class(2)->m_nPicture, -1);

    // "なし" of a weapon slot stores -1, another item its code; shown again after a reload.
    ChooseItem(1065, 29);
    EXPECT_EQ(Class(2)->m_nWeapon[0], -1);
    ChooseItem(1072, 25);
    EXPECT_EQ(Class(2)->m_nWeapon[2], 25);
    ChooseItem(1432, 4);
    EXPECT_EQ(Class(2)->m_nDevelopmentStatus, 4);
    ClickButton(1388);
    EXPECT_EQ(Class(2)->m_bLargeEscort, 1);
    view->SelectClass(0);
    view->SelectClass(2);
    EXPECT_EQ(Combo(1065)->GetCurSel(), 29);
    EXPECT_EQ(Combo(1072)->GetCurSel(), 25);

    // The name: the class and the name list follow each key; the edit keeps what is typed.
    TypeInto(V::kName, "高雄型");
    EXPECT_EQ(Class(2)->m_strName, CString("高雄型"));
    EXPECT_EQ(Text(V::kName), CString("高雄型"));
    EXPECT_EQ(ClassComboItems(), (std::vector<CString>{"吹雪型", "長門型", "高雄型"}));
    EXPECT_EQ(Combo(V::kClassCombo)->GetCurSel(), 2);
    EXPECT_TRUE(ShownMessageBoxes().empty());
}

TEST_F(ClassEditViewTest, CtrlPageUpShowsTheNextAndCtrlPageDownThePreviousComingRound) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    Control(1060)->SetFocus();
    const struct {
        UINT key;
        int index;
    } steps[] = {{VK_NEXT, 2}, {VK_PRIOR, 0}, {VK_PRIOR, 1}, {VK_PRIOR, 2}, {VK_PRIOR, 0}, {VK_NEXT, 2}};
    for (const auto& step : steps) {
        PressCtrl(step.key);
        EXPECT_EQ(view->GetCurrentIndex(), step.index);
        EXPECT_EQ(Text(V::kIdEdit), CString(std::to_string(step.index).c_str()));
    }
    EXPECT_EQ(Text(V::kName), CString("妙高型"));
}

TEST_F(ClassEditViewTest, UpAndDownMoveTheClassShownWithinTheList) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    CClass* first = Class(0);
    ClickButton(V::kUp);
    EXPECT_EQ(Class(0), first) << "nothing above the first";
    ClickButton(V::kDown);
    EXPECT_EQ(Class(1), first);
    EXPECT_EQ(view->GetCurrentIndex(), 1) << "the moved class stays shown";
    EXPECT_EQ(Text(V::kName), CString("吹雪型"));
    EXPECT_EQ(ClassComboItems(), (std::vector<CString>{"長門型", "吹雪型", "妙高型"}));
    EXPECT_EQ(Combo(V::kClassCombo)->GetCurSel(), 1);
    ClickButton(V::kDown);
    ClickButton(V::kDown);
    EXPECT_EQ(Class(2), first) << "nothing below the last";
    EXPECT_EQ(view->GetCurrentIndex(), 2);
}

TEST_F(ClassEditViewTest, AddAppendsANewClassAndShowsIt) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    ClickButton(V::kAdd);
    ASSERT_EQ(doc->m_ClassArray.GetSize(), 4);
    EXPECT_EQ(view->GetCurrentIndex(), 3);
    EXPECT_EQ(Text(V::kIdEdit), CString("3"));
    EXPECT_EQ(IdRange(), std::make_pair(0, 3));
    EXPECT_EQ(Combo(V::kClassCombo)->GetCount(), 4);
    EXPECT_EQ(Combo(V::kClassCombo)->GetCurSel(), 3);
    EXPECT_EQ(Combo(1065)->GetCurSel(), 29) << "a new class carries no weapon";
    TypeInto(1060, "12");
    EXPECT_EQ(Class(3)->m_nSpeed, 12);
}

// The frame does not refresh when activated: a class added elsewhere appears once it is reopened.
TEST_F(ClassEditViewTest, AClassAddedElsewhereAppearsOnlyInAReopenedEditor) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    doc->AppendNewClass();
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    frame->m_pClassEditFrame->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(Combo(V::kClassCombo)->GetCount(), 3);
    EXPECT_EQ(IdRange(), std::make_pair(0, 2));
    frame->m_pClassEditFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    ASSERT_EQ(frame->m_pClassEditFrame, nullptr);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Combo(V::kClassCombo)->GetCount(), 4);
    EXPECT_EQ(IdRange(), std::make_pair(0, 3));
}

TEST_F(ClassEditViewTest, DeleteHandsTheShipsToClassZeroOrOneAtFullStrengthAndUnplansTheClass) {
    CClass* fubuki = Class(0);
    CClass* nagato = Class(1);
    CClass* myoko = Class(2);
    CShip* fubukiShip = AddShipOf(fubuki);
    CShip* nagatoShip = AddShipOf(nagato);
    CShip* myokoShip = AddShipOf(myoko);
    CUsaShipProduct* fubukiPlanned = PlanShipOf(fubuki);
    CUsaShipProduct* nagatoPlanned = PlanShipOf(nagato);
    CUsaShipProduct* myokoPlanned = PlanShipOf(myoko);
    V* view = Open();
    ASSERT_NE(view, nullptr);

    // The last class first: its ship goes to the first class with the first's full tank.
    view->SelectClass(2);
    ClickButton(V::kDelete);
    ASSERT_EQ(doc->m_ClassArray.GetSize(), 2);
    EXPECT_EQ(myokoShip->m_pClass, fubuki);
    EXPECT_EQ(myokoShip->m_nFuel, 500);
    EXPECT_EQ(fubukiShip->m_nFuel, 0) << "another class's ship untouched";
    EXPECT_EQ(myokoPlanned->m_pClass, nullptr) << "its planned ship has no class";
    EXPECT_EQ(fubukiPlanned->m_pClass, fubuki);
    EXPECT_EQ(view->GetCurrentIndex(), 1) << "the index kept within the list";
    EXPECT_EQ(Text(V::kName), CString("長門型"));
    EXPECT_EQ(IdRange(), std::make_pair(0, 1));
    EXPECT_EQ(ClassComboItems(), (std::vector<CString>{"吹雪型", "長門型"}));

    // Then the first class: its ships go to the second, at the second's full tank.
    view->SelectClass(0);
    ClickButton(V::kDelete);
    ASSERT_EQ(doc->m_ClassArray.GetSize(), 1);
    for (CShip* ship : {fubukiShip, myokoShip}) {
        EXPECT_EQ(ship->m_pClass, nagato);
        EXPECT_EQ(ship->m_nFuel, 5600);
    }
    EXPECT_EQ(nagatoShip->m_nFuel, 0);
    EXPECT_EQ(fubukiPlanned->m_pClass, nullptr);
    EXPECT_EQ(nagatoPlanned->m_pClass, nagato);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Text(V::kName), CString("長門型"));
    EXPECT_EQ(IdRange(), std::make_pair(0, 0));
}

TEST_F(ClassEditViewTest, TheLastClassIsNeverDeleted) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    ClickButton(V::kDelete);
    ClickButton(V::kDelete);
    ASSERT_EQ(doc->m_ClassArray.GetSize(), 1);
    CClass* last = Class(0);
    ClickButton(V::kDelete);
    EXPECT_EQ(doc->m_ClassArray.GetSize(), 1);
    EXPECT_EQ(Class(0), last);
    EXPECT_EQ(Text(V::kName), CString("妙高型"));
}

TEST_F(ClassEditViewTest, OpenedAtAClassItShowsThatClassAndNothingElseForAStranger) {
    OpenDeveloperEditorAt(PopupKind::ClassEdit, Class(2));
    app.H().PumpUntilIdle();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetCurrentIndex(), 2);
    EXPECT_EQ(Text(V::kName), CString("妙高型"));
    // Open already: handed another class; one the game does not hold changes nothing.
    OpenDeveloperEditorAt(PopupKind::ClassEdit, Class(1));
    app.H().PumpUntilIdle();
    EXPECT_EQ(View()->GetCurrentIndex(), 1);
    CClass stranger;
    OpenDeveloperEditorAt(PopupKind::ClassEdit, &stranger);
    app.H().PumpUntilIdle();
    EXPECT_EQ(View()->GetCurrentIndex(), 1);
}

} // namespace class_edit_view_test
