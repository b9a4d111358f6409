// The country editor in the program started headless in developer mode, over twelve countries and
// three land-weapon and two aircraft types: the Debug command opens it on the first country, 追加
// makes the line of the first type with count 0, a count typed for the selected entry changes that
// entry and its line only, showing another country clears the selections, and the three numbers
// store into the country shown.
#include <gtest/gtest.h>

#include <memory>

#include "document/TamrelDoc.h"
#include "editors/CountryBaseEditFrame.h"
#include "editors/CountryBaseEditView.h"
#include "editors/EditorFrameKinds.h"
#include "model/Air.h"
#include "model/Corps.h"
#include "model/Country.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FormInput.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/Printers.h"

namespace country_base_edit_view_test {

using V = CCountryBaseEditView;

class CountryBaseEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = CPopupFrameKinds::Install(PopupKind::CountryBaseEdit, {});
        InstallEditorView(PopupKind::CountryBaseEdit, RUNTIME_CLASS(CCountryBaseEditView), nullptr, nullptr);
        ASSERT_TRUE(app.Start("-qelt"));
        ClearShownMessageBoxes();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->m_CountryArray.GetSize(), 0);
        ASSERT_EQ(doc->m_CorpsArray.GetSize(), 0);
        ASSERT_EQ(doc->m_AirArray.GetSize(), 0);
        AddHomeCountries(*doc);
        for (const char* name : {"歩兵", "戦車", "砲兵"}) {
            auto type = std::make_unique<CCorps>();
            type->m_strName = name;
            doc->m_CorpsArray.Add(type.release());
        }
        for (const char* name : {"零戦", "一式陸攻"}) {
            auto type = std::make_unique<CAir>();
            type->m_strShortName = name;
            doc->m_AirArray.Add(type.release());
        }
        // Country 1 holds 30 tanks and 5 artillery, and 12 bombers.
        CCountry& second = *doc->m_CountryArray.GetAtOrNull(1);
        second.AddCorpsStock(doc->m_CorpsArray.GetAtOrNull(1), 30);
        second.AddCorpsStock(doc->m_CorpsArray.GetAtOrNull(2), 5);
        second.AddAirStock(doc->m_AirArray.GetAtOrNull(1), 12);
        second.m_nEscorts = 8;
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("CountryBaseEditView");
        ClearMessageBoxScript();
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::CountryBaseEdit, m_saved);
    }

    V* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_HOMELAND, 0);
        app.H().PumpUntilIdle();
        editor = dynamic_cast<CCountryBaseEditFrame*>(frame->m_pCountryBaseEditFrame);
        return editor ? dynamic_cast<V*>(editor->GetEditorView()) : nullptr;
    }
    CWnd& Form() { return *editor->GetEditorView(); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Form().GetDlgItem(static_cast<int>(id))); }
    CListBox* List(UINT id) { return static_cast<CListBox*>(Form().GetDlgItem(static_cast<int>(id))); }
    std::vector<CString> Lines(UINT id) {
        std::vector<CString> lines(static_cast<size_t>(List(id)->GetCount()));
        for (size_t i = 0; i < lines.size(); ++i)
            List(id)->GetText(static_cast<int>(i), lines[i]);
        return lines;
    }
    // The developer clicks into the list and moves to the line with the keys.
    void SelectLine(UINT id, int line) {
        List(id)->SetFocus();
        app.H().Key(VK_HOME);
        for (int i = 0; i < line; ++i)
            app.H().Key(VK_DOWN);
        app.H().PumpUntilIdle();
    }
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), Form(), id, keys); }
    void Press(UINT id) { PressControl(app.H(), Form(), id); }
    CCountry& CountryAt(int i) { return *doc->m_CountryArray.GetAtOrNull(i); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CCountryBaseEditFrame* editor = nullptr;
    PopupFrameClasses m_saved;
};

TEST_F(CountryBaseEditViewTest, AddingOnACountryWithoutHomeUnitsMakesTheFirstTypeWithCountZero) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(ComboTexts(Form(), V::kSelector).front(), CString("国0"));
    EXPECT_EQ(Combo(V::kSelector)->GetCurSel(), 0);
    EXPECT_TRUE(Lines(V::kCorpsList).empty());

    Press(V::kCorpsAdd);
    EXPECT_EQ(Lines(V::kCorpsList), (std::vector<CString>{"歩兵 0"}));
    ASSERT_EQ(CountryAt(0).m_Corps.GetSize(), 1);
    EXPECT_EQ(CountryAt(0).m_Corps.GetType(0), doc->m_CorpsArray.GetAtOrNull(0));
    EXPECT_EQ(List(V::kCorpsList)->GetCurSel(), -1) << "the selection is unchanged";

    Press(V::kAirAdd);
    EXPECT_EQ(Lines(V::kAirList), (std::vector<CString>{"零戦 0"}));
    EXPECT_EQ(CountryAt(1).m_Corps.GetSize(), 2) << "only the country shown";
}

TEST_F(CountryBaseEditViewTest, ACountTypedForTheSelectedEntryChangesThatEntryAndItsLineOnly) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "1");
    ASSERT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Lines(V::kCorpsList), (std::vector<CString>{"戦車 30", "砲兵 5"}));
    EXPECT_EQ(Lines(V::kAirList), (std::vector<CString>{"一式陸攻 12"}));
    EXPECT_EQ(ControlText(Form(), V::kEscorts), CString("8"));

    SelectLine(V::kCorpsList, 1);
    EXPECT_EQ(ControlText(Form(), V::kCorpsCount), CString("5"));
    EXPECT_EQ(Combo(V::kCorpsType)->GetCurSel(), 2) << "砲兵";
    TypeInto(V::kCorpsCount, "120");
    EXPECT_EQ(Lines(V::kCorpsList), (std::vector<CString>{"戦車 30", "砲兵 120"}));
    EXPECT_EQ(CountryAt(1).m_Corps.GetCount(1), 120);
    EXPECT_EQ(CountryAt(1).m_Corps.GetCount(0), 30);
    EXPECT_EQ(List(V::kCorpsList)->GetCurSel(), 1) << "the line stays selected";

    TypeInto(V::kEscorts, "11");
    EXPECT_EQ(CountryAt(1).m_nEscorts, 11);
    TypeInto(V::kDataId, "40");
    EXPECT_EQ(CountryAt(1).m_nDataId, 40);
    EXPECT_EQ(CountryAt(0).m_nDataId, 0);
}

TEST_F(CountryBaseEditViewTest, ShowingAnotherCountryClearsTheSelectionsSoDeletingDoesNothing) {
    V* view = Open();
    ASSERT_NE(view, nullptr);
    TypeInto(V::kIdEdit, "1");
    SelectLine(V::kCorpsList, 0);
    SelectLine(V::kAirList, 0);
    ASSERT_EQ(List(V::kCorpsList)->GetCurSel(), 0);

    TypeInto(V::kIdEdit, "0");
    TypeInto(V::kIdEdit, "1");
    EXPECT_EQ(List(V::kCorpsList)->GetCurSel(), -1);
    EXPECT_EQ(List(V::kAirList)->GetCurSel(), -1);
    Press(V::kCorpsDelete);
    Press(V::kAirDelete);
    EXPECT_EQ(CountryAt(1).m_Corps.GetSize(), 2);
    EXPECT_EQ(CountryAt(1).m_Air.GetSize(), 1);

    SelectLine(V::kCorpsList, 0);
    Press(V::kCorpsDelete);
    EXPECT_EQ(Lines(V::kCorpsList), (std::vector<CString>{"砲兵 5"}));
    EXPECT_EQ(List(V::kCorpsList)->GetCurSel(), -1);
}

} // namespace country_base_edit_view_test
