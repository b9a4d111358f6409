// The land-weapon editor in the program started headless in developer mode: opened from the Debug
// command at the first type with every field in its control, what the developer's keystrokes,
// choices and clicks store, the type list (full names) refilled by the full name only, the list
// buttons and Ctrl+PgUp / Ctrl+PgDn, and 削除 taking a garrisoned type out of everything that
// holds it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "document/TamrelDoc.h"
#include "editors/CorpsEditFrame.h"
#include "editors/CorpsEditRules.h"
#include "editors/CorpsEditView.h"
#include "editors/EditorFrameKinds.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/Country.h"
#include "model/Ship.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/SpinButtonCtrl.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/FormInput.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/Printers.h"
#include "tests/support/TypeHolders.h"

namespace {

using CorpsIds = CCorpsEditRules;

class CorpsEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = CPopupFrameKinds::Install(PopupKind::CorpsEdit, {});
        InstallEditorView(PopupKind::CorpsEdit, RUNTIME_CLASS(CCorpsEditView), nullptr, nullptr);
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_EQ(doc->m_CorpsArray.GetSize(), 0);
        // A tank completed in March 1944, period 5, infantry and a gun tank.
        tank = AddType("チハ", "九七式中戦車");
        tank->m_nKind = 7;
        tank->m_nAntiTankFire = 45;
        tank->m_nExtraAntiTankFire = 30;
        tank->m_nNationality = 0;
        tank->m_nDevelopmentStatus = 3;
        tank->m_nCompletionTurn = 274;
        infantry = AddType("歩", "歩兵");
        infantry->m_nKind = 0;
        gun = AddType("ホイ", "一式砲戦車");
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("CorpsEditView");
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::CorpsEdit, m_previous);
    }

    CCorps* AddType(const char* shortName, const char* name) {
        auto type = std::make_unique<CCorps>();
        type->m_strShortName = shortName;
        type->m_strName = name;
        CCorps* added = type.get();
        doc->m_CorpsArray.Add(type.release());
        return added;
    }
    CCorpsEditView* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_LAND_WEAPON, 0);
        app.H().PumpUntilIdle();
        editor = dynamic_cast<CCorpsEditFrame*>(frame->m_pCorpsEditFrame);
        if (!editor) return nullptr;
        editor->MoveWindow(0, 0, 900, 600);
        app.H().PumpUntilIdle();
        view = editor->GetEditView();
        return view;
    }
    CWnd* Control(UINT id) { return view->GetDlgItem(static_cast<int>(id)); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Control(id)); }
    CString Text(UINT id) { return ControlText(*view, id); }
    // The type list's items.
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (int i = 0; i < Combo(CorpsIds::kTypeList)->GetCount(); ++i) {
            CString name;
            Combo(CorpsIds::kTypeList)->GetLBText(i, name);
            names.emplace_back(name.GetString());
        }
        return names;
    }
    std::vector<CCorps*> Types() {
        std::vector<CCorps*> types;
        for (int i = 0; i < doc->m_CorpsArray.GetSize(); ++i)
            types.push_back(doc->m_CorpsArray.GetAtOrNull(i));
        return types;
    }
    // The developer selects the edit's text and types over it.
    void TypeInto(UINT id, const char* keys) { TypeIntoControl(app.H(), *view, id, keys); }
    // A closed combo moves its selection with the arrow keys.
    void ChooseItem(UINT id, int item) { ChooseComboItem(app.H(), *view, id, item); }
    void Press(UINT id) { PressControl(app.H(), *view, id); }
    void PressCtrl(UINT vk) {
        app.H().KeyDown(VK_CONTROL);
        app.H().Key(vk);
        app.H().KeyUp(VK_CONTROL);
        app.H().PumpUntilIdle();
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CCorpsEditFrame* editor = nullptr;
    CCorpsEditView* view = nullptr;
    CCorps* tank = nullptr;
    CCorps* infantry = nullptr;
    CCorps* gun = nullptr;

private:
    PopupFrameClasses m_previous;
};

TEST_F(CorpsEditViewTest, TheDebugCommandOpensTheFormAtTheFirstTypeWithEveryFieldShown) {
    EXPECT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_LAND_WEAPON));
    ASSERT_NE(Open(), nullptr);
    CString title;
    editor->GetWindowText(title);
    EXPECT_EQ(title, CString("陸戦兵器エディット"));
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"九七式中戦車", "歩兵", "一式砲戦車"}));
    EXPECT_EQ(Combo(CorpsIds::kTypeList)->GetCurSel(), 0);
    const struct {
        UINT id;
        const char* text;
    } shown[] = {
        {CorpsIds::kIdEdit, "0"},
        {CorpsIds::kShortName, "チハ"},
        {CorpsIds::kName, "九七式中戦車"},
        {CorpsIds::kAntiTankFire, "45"}, // without the bonus
        {CorpsIds::kExtraAntiTankFire, "30"},
        {CorpsIds::kCompletionYear, "1944"},
        {CorpsIds::kCompletionMonth, "3"},
        {CorpsIds::kCompletionPeriod, "5"},
    };
    for (const auto& s : shown)
        EXPECT_EQ(Text(s.id), CString(s.text)) << s.id;
    const struct {
        UINT id;
        int items;
        int selected;
    } combos[] = {{CorpsIds::kNationality, 5, 0},
                  {CorpsIds::kKind, 8, 7},
                  {CorpsIds::kTankKind, 5, 0},
                  {CorpsIds::kDevelopmentCategory, 7, 0},
                  {CorpsIds::kDevelopmentStatus, 7, 3}};
    for (const auto& c : combos) {
        EXPECT_EQ(Combo(c.id)->GetCount(), c.items) << c.id;
        EXPECT_EQ(Combo(c.id)->GetCurSel(), c.selected) << c.id;
    }
    // The ID edit shows another type; a number beyond the last changes nothing.
    TypeInto(CorpsIds::kIdEdit, "2");
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    EXPECT_EQ(Text(CorpsIds::kName), CString("一式砲戦車"));
    TypeInto(CorpsIds::kIdEdit, "3");
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    EXPECT_EQ(Text(CorpsIds::kName), CString("一式砲戦車"));
}

TEST_F(CorpsEditViewTest, EditsChoicesAndClicksAreStoredIntoTheTypeShown) {
    ASSERT_NE(Open(), nullptr);
    TypeInto(CorpsIds::kAntiTankFire, "60");
    EXPECT_EQ(tank->m_nAntiTankFire, 60);
    EXPECT_EQ(tank->m_nExtraAntiTankFire, 30);
    TypeInto(CorpsIds::kIron, "25");
    EXPECT_EQ(tank->m_nIron, 25);
    ChooseItem(CorpsIds::kNationality, 4);
    EXPECT_EQ(tank->m_nNationality, 4) << "共通";
    ChooseItem(CorpsIds::kDevelopmentStatus, 6);
    EXPECT_EQ(tank->m_nDevelopmentStatus, 6) << "新型機";
    Press(CorpsIds::kAmphibious);
    EXPECT_EQ(tank->m_bAmphibious, 1);
    Press(CorpsIds::kSecret);
    EXPECT_EQ(tank->m_bSecret, 1);
    // A month of the completion date: July 1944, period 5; the form is not reloaded.
    TypeInto(CorpsIds::kCompletionMonth, "7");
    EXPECT_EQ(tank->m_nCompletionTurn, 314);
    TypeInto(CorpsIds::kCompletionPeriod, "0");
    EXPECT_EQ(tank->m_nCompletionTurn, 0) << "no period: turn 0";
    EXPECT_EQ(Text(CorpsIds::kCompletionYear), CString("1944"));
    EXPECT_EQ(Text(CorpsIds::kCompletionMonth), CString("7"));
    EXPECT_EQ(infantry->m_nIron, 0) << "only the type shown";

    // The short name is not in the list; the full name is, and the list is refilled with the
    // type still chosen.
    TypeInto(CorpsIds::kShortName, "新");
    EXPECT_EQ(tank->m_strShortName, CString("新"));
    EXPECT_EQ(Listed()[0], "九七式中戦車");
    TypeInto(CorpsIds::kName, "新砲");
    EXPECT_EQ(tank->m_strName, CString("新砲"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"新砲", "歩兵", "一式砲戦車"}));
    EXPECT_EQ(Combo(CorpsIds::kTypeList)->GetCurSel(), 0);
    EXPECT_EQ(Text(CorpsIds::kName), CString("新砲"));
}

TEST_F(CorpsEditViewTest, TheListButtonsAndCtrlPageKeysMoveAddAndStep) {
    ASSERT_NE(Open(), nullptr);
    // ＵＰ on the first changes nothing; ＤＯＷＮ moves the type one on and keeps it shown.
    Press(CorpsIds::kUp);
    EXPECT_EQ(Types(), (std::vector<CCorps*>{tank, infantry, gun}));
    Press(CorpsIds::kDown);
    EXPECT_EQ(Types(), (std::vector<CCorps*>{infantry, tank, gun}));
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Text(CorpsIds::kName), CString("九七式中戦車"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"歩兵", "九七式中戦車", "一式砲戦車"}));
    Press(CorpsIds::kUp);
    EXPECT_EQ(Types(), (std::vector<CCorps*>{tank, infantry, gun}));
    EXPECT_EQ(view->GetCurrentIndex(), 0);

    // Ctrl+PgDn on the first shows the last, Ctrl+PgUp on the last the first.
    PressCtrl(VK_NEXT);
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    Press(CorpsIds::kDown);
    EXPECT_EQ(Types(), (std::vector<CCorps*>{tank, infantry, gun})) << "ＤＯＷＮ on the last changes nothing";
    PressCtrl(VK_PRIOR);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    PressCtrl(VK_PRIOR);
    EXPECT_EQ(view->GetCurrentIndex(), 1);

    // 追加: a new type with a new type's values, shown as the last.
    Press(CorpsIds::kAppend);
    ASSERT_EQ(doc->m_CorpsArray.GetSize(), 4);
    EXPECT_EQ(view->GetCurrentIndex(), 3);
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_EQ(Text(CorpsIds::kIdEdit), CString("3"));
    EXPECT_EQ(Text(CorpsIds::kAirTransport), CString("-1")) << "a new type cannot fly";
    int low = -1;
    int high = -1;
    static_cast<CSpinButtonCtrl*>(Control(CorpsIds::kIdSpinner))->GetRange32(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 3);
    TypeInto(CorpsIds::kIdEdit, "3");
    TypeInto(CorpsIds::kDurability, "9");
    EXPECT_EQ(doc->m_CorpsArray.GetAtOrNull(3)->m_nDurability, 9);
}

TEST_F(CorpsEditViewTest, DeletingAGarrisonedTypeEmptiesEveryPlaceThatHeldIt) {
    FillBaseSheetWorld(*doc);
    AddHomeCountries(*doc);
    doc->m_ShipArray.Add(std::make_unique<CShip>().release());
    CShip& ship = *doc->m_ShipArray.GetAtOrNull(0);
    ship.CreateCargoList(4);
    CBase& base = *doc->GetBase(7);
    // The base holds infantry before the tank, the cargo the tank before infantry.
    base.m_CorpsList.AddCount(base.m_CorpsList.FindOrAdd(infantry), CCorpsList::kNotMoved, 3);
    base.m_CorpsList.AddCount(base.m_CorpsList.FindOrAdd(tank), CCorpsList::kNotMoved, 5);
    ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddCorps(tank), CCarryList::kNotMoved, 4);
    ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddCorps(infantry), CCarryList::kNotMoved, 2);
    ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddCorps(infantry), CCarryList::kMoved, 1);
    doc->m_CountryArray.GetAtOrNull(2)->AddCorpsStock(infantry, 7);
    doc->m_CountryArray.GetAtOrNull(2)->AddCorpsStock(gun, 1);
    doc->m_CorpsProductHistory.Add(infantry, 5);
    ASSERT_EQ(CollectTypeHolders(*doc).HoldersOf(infantry),
              (std::set<std::string>{"base garrison", "ship cargo", "country stock", "production pattern"}));

    ASSERT_NE(Open(), nullptr);
    TypeInto(CorpsIds::kIdEdit, "1");
    Press(CorpsIds::kDelete);
    EXPECT_EQ(Types(), (std::vector<CCorps*>{tank, gun}));
    EXPECT_EQ(CollectTypeHolders(*doc).HoldersOf(infantry), std::set<std::string>{});
    // The base's stack closes up behind the tank; the cargo's infantry slot is empty: no unit, no saved index,
    // both amounts 0.
    EXPECT_EQ(base.m_CorpsList.GetCorps(0), tank);
    EXPECT_EQ(base.m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 5);
    EXPECT_EQ(base.m_CorpsList.GetCorps(1), nullptr);
    EXPECT_EQ(ship.m_pCargo->GetCorps(0), tank);
    EXPECT_EQ(ship.m_pCargo->GetCorps(1), nullptr);
    EXPECT_EQ(ship.m_pCargo->GetSavedIndex(1), -1);
    EXPECT_EQ(ship.m_pCargo->GetAmount(1, CCarryList::kNotMoved), 0);
    EXPECT_EQ(ship.m_pCargo->GetAmount(1, CCarryList::kMoved), 0);
    const CCountryCorps& stock = doc->m_CountryArray.GetAtOrNull(2)->m_Corps;
    EXPECT_EQ(stock.FindType(infantry), -1);
    EXPECT_EQ(stock.GetCount(stock.FindType(gun)), 1) << "the other type's stock stays";
    EXPECT_EQ(doc->m_CorpsProductHistory.GetType(0), nullptr);
    // The same place shows the next type.
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Text(CorpsIds::kName), CString("一式砲戦車"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"九七式中戦車", "一式砲戦車"}));

    // Deleting the last type shows the new last; the only type left stays.
    Press(CorpsIds::kDelete);
    EXPECT_EQ(Types(), std::vector<CCorps*>{tank});
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Text(CorpsIds::kName), CString("九七式中戦車"));
    Press(CorpsIds::kDelete);
    EXPECT_EQ(Types(), std::vector<CCorps*>{tank});
    EXPECT_EQ(Listed(), std::vector<std::string>{"九七式中戦車"});
}

TEST_F(CorpsEditViewTest, ComingBackToTheFrameReloadsNothing) {
    ASSERT_NE(Open(), nullptr);
    tank->m_nIron = 99;
    tank->m_strName = "改";
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(Text(CorpsIds::kIron), CString("0"));
    EXPECT_EQ(Listed()[0], "九七式中戦車");
    EXPECT_EQ(tank->m_nIron, 99) << "nor writes the stale form back";
}

} // namespace
