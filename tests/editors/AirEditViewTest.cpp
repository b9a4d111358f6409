// The aircraft-type editor in the program started headless in developer mode: opened from the
// Debug command over the document's types, every field in its
// control, and what the developer's keystrokes store: the development fields of a Japanese or an
// Allied category, the bomb-type "なし", the completion date, the short name in the type combo,
// and the list of types added to, deleted from and reordered.
#include <gtest/gtest.h>

#include <memory>

#include "document/TamrelDoc.h"
#include "editors/AirEditFrame.h"
#include "editors/AirEditRules.h"
#include "editors/AirEditView.h"
#include "editors/EditorFrameKinds.h"
#include "model/Air.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/SpinButtonCtrl.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FormInput.h"
#include "tests/support/Printers.h"

namespace air_edit_view_test {

using AirRules = CAirEditRules;

class AirEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = CPopupFrameKinds::Install(PopupKind::AirEdit, {});
        InstallEditorView(PopupKind::AirEdit, RUNTIME_CLASS(CAirEditView), nullptr, nullptr);
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        doc->m_AirArray.DeleteOwnedElementsAndValues();
        // A Japanese navy fighter, an American carrier fighter done in March 1944 (period 5) and
        // a heavy bomber.
        zero = AddType("零式艦上戦闘機", "Zero", 0, 2);
        zero->m_nManHours = 12;
        zero->m_nLimitedScrapTurn = 360; // December 1944, period 1
        zero->m_bNightFlight = 1;
        hellcat = AddType("F6F Hellcat", "F6F", 12, 2);
        hellcat->m_nNationality = kAirNationUsa;
        hellcat->m_nCompletionTurn = 274;
        hellcat->m_missions[kMissionBomb2] = {3, kBombMedium, 2, 600};
        hellcat->m_missions[kMissionRecon] = {4, kBombSmall, 1, 900};
        fortress = AddType("B-17", "B17", 17, 1);
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("AirEditView");
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::AirEdit, m_saved);
    }

    CAir* AddType(const char* name, const char* shortName, int category, int development) {
        auto type = std::make_unique<CAir>();
        type->m_strName = name;
        type->m_strShortName = shortName;
        type->m_nDevelopmentCategory = category;
        type->m_nDevelopment = development;
        CAir* added = type.get();
        doc->m_AirArray.Add(type.release());
        return added;
    }
    CAirEditView* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_AIR, 0);
        app.H().PumpUntilIdle();
        editor = dynamic_cast<CAirEditFrame*>(frame->m_pAirEditFrame);
        if (!editor) return nullptr;
        editor->MoveWindow(0, 0, 1000, 760);
        app.H().PumpUntilIdle();
        return editor->GetEditView();
    }
    CAirEditView* View() { return editor->GetEditView(); }
    CWnd* Control(UINT id) { return View()->GetDlgItem(static_cast<int>(id)); }
    CString Text(UINT id) { return ControlText(*View(), id); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Control(id)); }
    bool Enabled(UINT id) { return Control(id)->IsWindowEnabled() != FALSE; }
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), *View(), id, keys); }
    // A closed combo moves its selection with the arrow keys.
    void ChooseItem(UINT id, int item) { ChooseComboItem(app.H(), *View(), id, item); }
    void ClickButton(UINT id) { PressControl(app.H(), *View(), id); }
    std::vector<CString> ComboTexts(UINT id) { return ::ComboTexts(*View(), id); }
    CAir* TypeAt(int index) { return doc->m_AirArray.GetAtOrNull(index); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CAirEditFrame* editor = nullptr;
    CAir* zero = nullptr;
    CAir* hellcat = nullptr;
    CAir* fortress = nullptr;

private:
    PopupFrameClasses m_saved;
};

TEST_F(AirEditViewTest, TheDebugCommandOpensTheFirstTypeWithItsFieldsAndItsSidesDevelopmentControls) {
    EXPECT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_AIR));
    ASSERT_NE(Open(), nullptr);
    CString title;
    editor->GetWindowText(title);
    EXPECT_EQ(title, CString("航空機エディット"));
    EXPECT_EQ(ComboTexts(AirRules::kTypeCombo), (std::vector<CString>{"Zero", "F6F", "B17"}));
    EXPECT_EQ(Combo(AirRules::kTypeCombo)->GetCurSel(), 0);
    EXPECT_EQ(Text(AirRules::kIdEdit), CString("0"));
    int low = -1, high = -1;
    static_cast<CSpinButtonCtrl*>(Control(AirRules::kIdSpinner))->GetRange32(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 2);
    EXPECT_EQ(Text(AirRules::kName), CString("零式艦上戦闘機"));
    EXPECT_EQ(Text(1019), CString("12"));
    EXPECT_EQ(static_cast<CButton*>(Control(1304))->GetCheck(), BST_CHECKED);
    EXPECT_EQ(Combo(1015)->GetCount(), 6);
    EXPECT_EQ(Combo(AirRules::kCategory)->GetCount(), 26);
    EXPECT_EQ(ComboTexts(1049), (std::vector<CString>{"航空魚雷", "小型爆弾", "中型爆弾", "大型爆弾", "なし"}));
    EXPECT_EQ(Combo(1049)->GetCurSel(), 4) << "no bomb shows なし";
    // Japanese: the remaining points; no state and no completion date.
    EXPECT_TRUE(Enabled(AirRules::kRemaining));
    EXPECT_EQ(Text(AirRules::kRemaining), CString("2"));
    EXPECT_FALSE(Enabled(AirRules::kState));
    EXPECT_EQ(Combo(AirRules::kState)->GetCurSel(), -1);
    for (UINT id : {1207u, 1208u, 1209u}) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_EQ(Text(id), CString("0")) << id;
    }
    EXPECT_EQ(Text(1210), CString("1944"));
    EXPECT_EQ(Text(1211), CString("12"));
    EXPECT_EQ(Text(1212), CString("1"));

    // The next type through the combo: Allied, a state and a date, no points.
    ChooseItem(AirRules::kTypeCombo, 1);
    EXPECT_EQ(View()->GetCurrentIndex(), 1);
    EXPECT_FALSE(Enabled(AirRules::kRemaining));
    EXPECT_EQ(Text(AirRules::kRemaining), CString("0"));
    EXPECT_TRUE(Enabled(AirRules::kState));
    EXPECT_EQ(Combo(AirRules::kState)->GetCurSel(), 2);
    EXPECT_EQ(Text(1207), CString("1944"));
    EXPECT_EQ(Text(1208), CString("3"));
    EXPECT_EQ(Text(1209), CString("5"));
    EXPECT_EQ(Combo(1052)->GetCurSel(), kBombMedium);
    // And the last by its index.
    TypeInto(AirRules::kIdEdit, "2");
    EXPECT_EQ(Text(AirRules::kName), CString("B-17"));
    EXPECT_EQ(hellcat->m_nDevelopment, 2) << "showing writes nothing";
}

TEST_F(AirEditViewTest, CategoryElevenToTwelveSwapsThePointsForTheStateAndTheDate) {
    zero->m_nDevelopmentCategory = 11;
    zero->m_nCompletionTurn = 274;
    ASSERT_NE(Open(), nullptr);
    ChooseItem(AirRules::kCategory, 12);
    EXPECT_EQ(zero->m_nDevelopmentCategory, 12);
    EXPECT_FALSE(Enabled(AirRules::kRemaining));
    EXPECT_EQ(Text(AirRules::kRemaining), CString("0"));
    EXPECT_TRUE(Enabled(AirRules::kState));
    EXPECT_EQ(Combo(AirRules::kState)->GetCurSel(), 2) << "the shared field as a state";
    for (UINT id : {1207u, 1208u, 1209u})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(Text(1207), CString("1944"));
    EXPECT_EQ(Text(1209), CString("5"));
    ChooseItem(AirRules::kState, 1);
    EXPECT_EQ(zero->m_nDevelopment, 1);

    app.H().Key(VK_UP); // on the state combo: back to 0
    Combo(AirRules::kCategory)->SetFocus();
    app.H().Key(VK_UP);
    EXPECT_EQ(zero->m_nDevelopmentCategory, 11);
    EXPECT_TRUE(Enabled(AirRules::kRemaining));
    EXPECT_FALSE(Enabled(AirRules::kState));
    EXPECT_EQ(Combo(AirRules::kState)->GetCurSel(), -1);
    for (UINT id : {1207u, 1208u, 1209u}) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_EQ(Text(id), CString("0")) << id;
    }
    TypeInto(AirRules::kRemaining, "75");
    EXPECT_EQ(zero->m_nDevelopment, 75);
    EXPECT_EQ(zero->m_nCompletionTurn, 274) << "the hidden date is kept";
}

TEST_F(AirEditViewTest, BombTypeNoneStoresMinusOneInEveryRowAndShowsNoneAgain) {
    ASSERT_NE(Open(), nullptr);
    View()->SelectTypeObject(hellcat);
    ChooseItem(1052, 4); // bombing 2
    EXPECT_EQ(hellcat->m_missions[kMissionBomb2].m_nBombType, kBombNone);
    ChooseItem(1053, 4); // reconnaissance
    EXPECT_EQ(hellcat->m_missions[kMissionRecon].m_nBombType, kBombNone);
    ChooseItem(1054, 3); // airborne
    EXPECT_EQ(hellcat->m_missions[kMissionAirborne].m_nBombType, kBombLarge);
    TypeInto(1047, "6");
    EXPECT_EQ(hellcat->m_missions[kMissionBomb2].m_nBombCount, 6);
    TypeInto(1315, "1200");
    EXPECT_EQ(hellcat->m_missions[kMissionRecon].m_nRange, 1200);

    View()->SelectType(0);
    View()->SelectTypeObject(hellcat);
    EXPECT_EQ(Combo(1052)->GetCurSel(), 4);
    EXPECT_EQ(Combo(1053)->GetCurSel(), 4);
    EXPECT_EQ(Combo(1054)->GetCurSel(), kBombLarge);
}

TEST_F(AirEditViewTest, ACompletionPeriodOfZeroMakesTurnZeroAndReloadsTheDate) {
    ASSERT_NE(Open(), nullptr);
    View()->SelectTypeObject(hellcat);
    TypeInto(1209, "0");
    EXPECT_EQ(hellcat->m_nCompletionTurn, 0);
    EXPECT_EQ(Text(1207), CString("1941"));
    EXPECT_EQ(Text(1208), CString("12"));
    EXPECT_EQ(Text(1209), CString("1"));
    // A month typed keeps the year and period: July 1941, period 1, five months before turn 0.
    TypeInto(1208, "7");
    EXPECT_EQ(hellcat->m_nCompletionTurn, -50);
    EXPECT_EQ(Text(1208), CString("7"));
    TypeInto(1212, "0");
    EXPECT_EQ(zero->m_nLimitedScrapTurn, 360) << "another type's date untouched";
    EXPECT_EQ(hellcat->m_nLimitedScrapTurn, 0);
}

TEST_F(AirEditViewTest, TheShortNameRefillsTheTypeComboAndTheFullNameStoresAlone) {
    ASSERT_NE(Open(), nullptr);
    View()->SelectTypeObject(hellcat);
    TypeInto(AirRules::kShortName, "F6F-5");
    EXPECT_EQ(hellcat->m_strShortName, CString("F6F-5"));
    EXPECT_EQ(ComboTexts(AirRules::kTypeCombo), (std::vector<CString>{"Zero", "F6F-5", "B17"}));
    EXPECT_EQ(Combo(AirRules::kTypeCombo)->GetCurSel(), 1);
    TypeInto(AirRules::kName, "Hellcat");
    EXPECT_EQ(hellcat->m_strName, CString("Hellcat"));
    EXPECT_EQ(ComboTexts(AirRules::kTypeCombo)[1], CString("F6F-5"));
}

TEST_F(AirEditViewTest, TypesAreAddedMovedAndDeletedButTheLastStays) {
    ASSERT_NE(Open(), nullptr);
    ClickButton(AirRules::kAppend);
    ASSERT_EQ(doc->m_AirArray.GetSize(), 4);
    CAir* added = TypeAt(3);
    EXPECT_EQ(View()->GetCurrentIndex(), 3);
    EXPECT_EQ(added->m_nSize, 1) << "a new type's defaults";
    int low = -1, high = -1;
    static_cast<CSpinButtonCtrl*>(Control(AirRules::kIdSpinner))->GetRange32(low, high);
    EXPECT_EQ(high, 3);
    TypeInto(AirRules::kShortName, "New");

    ClickButton(AirRules::kUp);
    EXPECT_EQ(TypeAt(2), added);
    EXPECT_EQ(TypeAt(3), fortress);
    EXPECT_EQ(View()->GetCurrentIndex(), 2);
    EXPECT_EQ(ComboTexts(AirRules::kTypeCombo), (std::vector<CString>{"Zero", "F6F", "New", "B17"}));
    View()->SelectType(3);
    ClickButton(AirRules::kDown);
    EXPECT_EQ(TypeAt(3), fortress) << "the last goes no further down";
    View()->SelectType(0);
    ClickButton(AirRules::kUp);
    EXPECT_EQ(TypeAt(0), zero);

    // The middle one: the same index shows the next.
    View()->SelectType(1);
    ClickButton(AirRules::kDelete);
    ASSERT_EQ(doc->m_AirArray.GetSize(), 3);
    EXPECT_EQ(View()->GetCurrentIndex(), 1);
    EXPECT_EQ(Text(AirRules::kShortName), CString("New"));
    // The last one: the new last shows.
    View()->SelectType(2);
    ClickButton(AirRules::kDelete);
    ASSERT_EQ(doc->m_AirArray.GetSize(), 2);
    EXPECT_EQ(View()->GetCurrentIndex(), 1);
    EXPECT_EQ(ComboTexts(AirRules::kTypeCombo), (std::vector<CString>{"Zero", "New"}));
    ClickButton(AirRules::kDelete);
    ASSERT_EQ(doc->m_AirArray.GetSize(), 1);
    ClickButton(AirRules::kDelete);
    EXPECT_EQ(doc->m_AirArray.GetSize(), 1) << "the only type stays";
    EXPECT_EQ(TypeAt(0), zero);
    EXPECT_EQ(Text(AirRules::kShortName), CString("Zero"));
}

TEST_F(AirEditViewTest, WithoutTypesEveryControlIsDisabledUntilTheGameHasOneAgain) {
    doc->m_AirArray.DeleteOwnedElementsAndValues();
    ASSERT_NE(Open(), nullptr);
    for (UINT id : {AirRules::kName, AirRules::kAppend, AirRules::kIdEdit, AirRules::kCategory, 1049u, 1304u})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(View()->GetCurrentIndex(), -1);
    // The types come back and the frame is activated: the form shows the first.
    zero = AddType("零式艦上戦闘機", "Zero", 0, 2);
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_TRUE(Enabled(AirRules::kName));
    EXPECT_EQ(Text(AirRules::kShortName), CString("Zero"));
}

TEST_F(AirEditViewTest, AClickOnTheBackgroundPutsTheFocusIntoTheIdEdit) {
    ASSERT_NE(Open(), nullptr);
    Control(AirRules::kName)->SetFocus();
    // Right of the list buttons, where the form has nothing.
    CRect button;
    Control(AirRules::kDelete)->GetWindowRect(&button);
    app.H().Click(CPoint(button.right + 40, button.top + 3));
    app.H().PumpUntilIdle();
    EXPECT_EQ(CWnd::GetFocus(), Control(AirRules::kIdEdit));
}

} // namespace air_edit_view_test
