// The ship editor in the program started headless in developer mode over a small world: a carrier
// in a fleet, a destroyer and a transport. Its lists and the fields of the ship shown, and what the
// developer's input does: a class chosen through the class list with the load lists it gives,
// "なし" refused, a cargo kind and the aircraft counts, the refit date by parts, the own name and
// its limit, a name from the pool through the pick dialog, 満タン and クリア, 開く and 閉じる,
// ＵＰ / ＤＯＷＮ, 追加 and 削除, and F5 on the ship sheet opening the editor at its ship.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/EditorFrameKinds.h"
#include "editors/ShipEditFrame.h"
#include "editors/ShipEditRules.h"
#include "editors/ShipEditView.h"
#include "editors/ShipNamePickDlg.h"
#include "info/InfoFrameKinds.h"
#include "info/ShipDataLayout.h"
#include "info/ShipDataView.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/HullTable.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "model/TF.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/FormInput.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/Printers.h"

namespace ship_edit_view_test {

using ShipIds = CShipEditRules;

// Hull 1 has 30 lower steps.
constexpr HullSpec kShipEditHulls[] = {{"", 0}, {"翔鶴", 30}};

void ShowShipEditViewTestShip(CView* view, CObject* ship) {
    if (auto* editor = dynamic_cast<CShipEditView*>(view)) editor->SelectShip(ship);
}

class ShipEditViewTest : public ModalDialogTest {
protected:
    void SetUp() override {
        m_previous = CPopupFrameKinds::Install(PopupKind::ShipEdit, {});
        InstallEditorView(PopupKind::ShipEdit, RUNTIME_CLASS(CShipEditView), nullptr, &ShowShipEditViewTestShip);
        ASSERT_TRUE(app.Start("-qelt"));
        m_previousHulls = SetHullTable(kShipEditHulls);
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        FillBaseSheetWorld(*doc);
        AddHomeCountries(*doc);
        doc->m_ShipArray.DeleteOwnedElements();
        fleet = doc->CreateFleet();
        fleet->SetOwner(kSideJapan);
        fleet->SetPosition(CPoint(300, 200));

        carrierClass = AddClass("翔鶴型", 3, 0);
        carrierClass->m_nHullId = 1;
        carrierClass->m_nUpperSteps = 4;
        carrierClass->m_nMaxFuel = 200;
        carrierClass->m_nUses[0] = 5;
        destroyerClass = AddClass("吹雪型", 0, 0);
        transportClass = AddClass("平安丸型", 0, 4);
        for (const char* name : {"零戦21型", "九九艦爆"}) {
            auto type = std::make_unique<CAir>();
            type->m_strShortName = name;
            doc->m_AirArray.Add(type.release());
        }
        for (const char* name : {"歩兵", "戦車"}) {
            auto type = std::make_unique<CCorps>();
            type->m_strName = name;
            doc->m_CorpsArray.Add(type.release());
        }
        carrier = AddShip("翔鶴", carrierClass, fleet);
        carrier->m_pAirList = std::make_unique<CAirList>(3);
        carrier->m_pAirList->SetSlotType(0, doc->m_AirArray.GetAtOrNull(0));
        carrier->m_pAirList->SetCount(0, CAirList::kNotMoved, 12);
        carrier->m_pAirList->SetCount(0, CAirList::kMoved, 3);
        destroyer = AddShip("吹雪", destroyerClass, nullptr);
        transport = AddShip("平安丸", transportClass, nullptr);
        transport->m_pCargo = std::make_unique<CCarryList>(4);
        transport->m_pCargo->SetSlotContents(0, nullptr, kMaterialFuel);
        transport->m_pCargo->SetAmount(0, CCarryList::kNotMoved, 500);
        doc->RecountFleetAircraft();
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("ShipEditView");
        ClearMessageBoxScript();
        app.Exit();
        SetHullTable(m_previousHulls);
        ResetShipNamePool();
        CPopupFrameKinds::Install(PopupKind::ShipEdit, m_previous);
        if (m_sheetInstalled) CPopupFrameKinds::Install(PopupKind::ShipData, m_previousSheet);
    }

    CClass* AddClass(const char* name, int aircraftTypes, int cargoKinds) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        shipClass->m_nMaxAircraftTypes = aircraftTypes;
        shipClass->m_nMaxCargoKinds = cargoKinds;
        CClass* made = shipClass.get();
        doc->m_ClassArray.Add(shipClass.release());
        return made;
    }
    CShip* AddShip(const char* name, CClass* shipClass, CBasePoint* at) {
        auto ship = std::make_unique<CShip>();
        ship->m_strOwnName = name;
        ship->m_nNameId = -1;
        ship->m_pClass = shipClass;
        ship->m_nState = kShipStateNotMoved;
        ship->m_pLocation = at;
        ship->m_nDockWork = -1;
        CShip* made = ship.get();
        doc->m_ShipArray.Add(ship.release());
        return made;
    }
    CShipEditView* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_SHIP, 0);
        app.H().PumpUntilIdle();
        auto* editor = dynamic_cast<CShipEditFrame*>(frame->m_pShipEditFrame);
        if (!editor) return nullptr;
        editor->MoveWindow(0, 0, 1000, 600);
        app.H().PumpUntilIdle();
        view = editor->GetEditView();
        return view;
    }
    CWnd* Control(UINT id) { return view->GetDlgItem(static_cast<int>(id)); }
    CComboBox* Combo(UINT id) { return static_cast<CComboBox*>(Control(id)); }
    CString Text(UINT id) { return ControlText(*view, id); }
    CString Selected(UINT id) {
        CString text;
        if (Combo(id)->GetCurSel() >= 0) Combo(id)->GetLBText(Combo(id)->GetCurSel(), text);
        return text;
    }
    void TypeInto(UINT id, const char* keys) {
        TypeIntoControl(app.H(), *view, id, keys);
        app.H().PumpUntilIdle();
    }
    void PressButton(UINT id) {
        PressControl(app.H(), *view, id);
        app.H().PumpUntilIdle();
    }
    void ChooseItem(UINT id, int item) {
        ChooseComboItem(app.H(), *view, id, item);
        app.H().PumpUntilIdle();
    }
    void ChooseLast(UINT id) {
        Combo(id)->SetFocus();
        app.H().Key(VK_END);
        app.H().PumpUntilIdle();
    }
    bool Enabled(UINT id) { return Control(id)->IsWindowEnabled() != FALSE; }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CShipEditView* view = nullptr;
    CTF* fleet = nullptr;
    CClass* carrierClass = nullptr;
    CClass* destroyerClass = nullptr;
    CClass* transportClass = nullptr;
    CShip* carrier = nullptr;
    CShip* destroyer = nullptr;
    CShip* transport = nullptr;
    PopupFrameClasses m_previous;
    PopupFrameClasses m_previousSheet;
    bool m_sheetInstalled = false;
    std::span<const HullSpec> m_previousHulls;
};

TEST_F(ShipEditViewTest, TheListsAndTheFieldsOfTheFirstShip) {
    carrier->m_nRefitPermissionTurn = 24; // February 1942, period 5
    carrier->m_nDockWork = 2;
    carrier->m_nFuel = 150;
    ASSERT_NE(Open(), nullptr);
    CString caption;
    view->GetParentFrame()->GetWindowText(caption);
    EXPECT_EQ(caption, CString("個艦エディット"));
    EXPECT_EQ(ComboTexts(*view, ShipIds::kSelector), (std::vector<CString>{"翔鶴", "吹雪", "平安丸"}));
    EXPECT_EQ(ComboTexts(*view, ShipIds::kRepairShip), (std::vector<CString>{"翔鶴", "吹雪", "平安丸", "なし"}));
    EXPECT_EQ(ComboTexts(*view, ShipIds::kClass), (std::vector<CString>{"翔鶴型", "吹雪型", "平安丸型", "なし"}));
    EXPECT_EQ(ComboTexts(*view, ShipIds::kAirType[4]), (std::vector<CString>{"零戦21型", "九九艦爆", "なし"}));
    EXPECT_EQ(ComboTexts(*view, ShipIds::kCargoKind[0]),
              (std::vector<CString>{"原油", "鉄鉱石", "ボーキサイト", "鉄", "アルミ", "燃料", "弾薬", "歩兵", "戦車",
                                    "なし"}));
    EXPECT_EQ(ComboTexts(*view, ShipIds::kAllegiance), (std::vector<CString>{"日本軍", "連合軍", "中立"}));
    const std::vector<CString> states = ComboTexts(*view, ShipIds::kState);
    ASSERT_EQ(states.size(), 21u);
    EXPECT_EQ(states[4], CString("沈没"));
    EXPECT_EQ(states[20], CString("ﾊﾟﾅﾏ待機15"));
    EXPECT_EQ(ComboTexts(*view, ShipIds::kDockWork).size(), 9u);
    // 185 bases, the US-mainland base, 12 countries, one fleet, then "なし".
    EXPECT_EQ(Combo(ShipIds::kLocation)->GetCount(), 200);

    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Text(ShipIds::kShownName), CString("翔鶴"));
    EXPECT_EQ(Combo(ShipIds::kLocation)->GetCurSel(), 198) << "the fleet's point index";
    EXPECT_EQ(Selected(ShipIds::kState), CString("未移動"));
    EXPECT_EQ(Selected(ShipIds::kClass), CString("翔鶴型"));
    EXPECT_EQ(Text(ShipIds::kFuel), CString("150"));
    EXPECT_EQ(Selected(ShipIds::kAirType[0]), CString("零戦21型"));
    EXPECT_EQ(Text(ShipIds::kAirNotMoved[0]), CString("12"));
    EXPECT_EQ(Text(ShipIds::kAirMoved[0]), CString("3"));
    EXPECT_EQ(Selected(ShipIds::kAirType[1]), CString("なし"));
    EXPECT_EQ(Text(ShipIds::kAirSlots), CString("3"));
    EXPECT_EQ(Text(ShipIds::kRefitYear), CString("1942"));
    EXPECT_EQ(Text(ShipIds::kRefitMonth), CString("2"));
    EXPECT_EQ(Text(ShipIds::kRefitPeriod), CString("5"));
    EXPECT_EQ(Selected(ShipIds::kDockWork), CString("改装"));
    EXPECT_EQ(Selected(ShipIds::kRepairShip), CString("なし"));
    // The carrier has no cargo list: its rows are blank and cannot be written.
    EXPECT_FALSE(Enabled(ShipIds::kCargoKind[0]));
    EXPECT_FALSE(Enabled(ShipIds::kCargoFirst[3]));
    EXPECT_FALSE(Enabled(ShipIds::kCargoKinds));
    EXPECT_EQ(Text(ShipIds::kCargoFirst[0]), CString());
    EXPECT_TRUE(Enabled(ShipIds::kOpenCargo));

    // No dock work shows no status.
    view->ShowShip(1);
    EXPECT_EQ(Combo(ShipIds::kDockWork)->GetCurSel(), -1);
    EXPECT_EQ(Combo(ShipIds::kLocation)->GetCurSel(), 199) << "なし";
    EXPECT_FALSE(Enabled(ShipIds::kAirType[0]));
    EXPECT_EQ(Combo(ShipIds::kAirType[0])->GetCurSel(), -1) << "the carrier's type is not left shown";
    EXPECT_EQ(Text(ShipIds::kAirNotMoved[0]), CString());
    EXPECT_EQ(destroyer->m_nDockWork, -1) << "showing writes nothing";
}

// A carrier class gives the destroyer an empty list of its three slots and the rows come on; a
// class without aircraft takes it away again; "なし" leaves the class and the combo shows it.
TEST_F(ShipEditViewTest, AChosenClassGivesItsLoadListsAndNoneIsPutBack) {
    ASSERT_NE(Open(), nullptr);
    view->ShowShip(1);
    ChooseItem(ShipIds::kClass, 0);
    EXPECT_EQ(destroyer->m_pClass, carrierClass);
    ASSERT_TRUE(destroyer->m_pAirList);
    EXPECT_EQ(destroyer->m_pAirList->m_nCapacity, 3);
    EXPECT_EQ(destroyer->m_pAirList->GetTypeCount(), 0);
    EXPECT_FALSE(destroyer->m_pCargo);
    EXPECT_TRUE(Enabled(ShipIds::kAirType[0]));
    EXPECT_EQ(Selected(ShipIds::kAirType[0]), CString("なし"));
    EXPECT_EQ(Text(ShipIds::kAirSlots), CString("3"));

    ChooseItem(ShipIds::kClass, 1);
    EXPECT_EQ(destroyer->m_pClass, destroyerClass);
    EXPECT_FALSE(destroyer->m_pAirList);
    EXPECT_FALSE(Enabled(ShipIds::kAirType[0]));
    EXPECT_FALSE(Enabled(ShipIds::kAirMoved[4]));

    ChooseLast(ShipIds::kClass);
    EXPECT_EQ(destroyer->m_pClass, destroyerClass);
    EXPECT_EQ(Selected(ShipIds::kClass), CString("吹雪型"));
}

// The carrier's planes count in its fleet; a class without aircraft takes them off the count.
TEST_F(ShipEditViewTest, AChangeOfWhatAShipCarriesCountsItsFleetAgain) {
    ASSERT_EQ(fleet->m_Totals.m_nCarriedAircraft, 15);
    ASSERT_NE(Open(), nullptr);
    TypeInto(ShipIds::kAirNotMoved[0], "20");
    EXPECT_EQ(carrier->m_pAirList->GetCount(0, CAirList::kNotMoved), 20);
    EXPECT_EQ(fleet->m_Totals.m_nCarriedAircraft, 23);
    ChooseItem(ShipIds::kClass, 1);
    EXPECT_EQ(fleet->m_Totals.m_nCarriedAircraft, 0);
}

TEST_F(ShipEditViewTest, CargoEntrySevenHoldsTheFirstLandTypeAndTheAmountsAreStored) {
    ASSERT_NE(Open(), nullptr);
    view->ShowShip(2);
    EXPECT_EQ(Selected(ShipIds::kCargoKind[0]), CString("燃料"));
    EXPECT_EQ(Text(ShipIds::kCargoFirst[0]), CString("500"));
    ChooseItem(ShipIds::kCargoKind[1], 7);
    EXPECT_EQ(transport->m_pCargo->GetCorps(1), doc->m_CorpsArray.GetAtOrNull(0));
    EXPECT_EQ(transport->m_pCargo->GetMaterial(1), -1);
    EXPECT_EQ(Selected(ShipIds::kCargoKind[1]), CString("歩兵"));
    TypeInto(ShipIds::kCargoSecond[1], "8");
    EXPECT_EQ(transport->m_pCargo->GetAmount(1, CCarryList::kMoved), 8);
    TypeInto(ShipIds::kCargoKinds, "2");
    EXPECT_EQ(transport->m_pCargo->m_nSlotCount, 2);

    // A number a saved game could not hold is refused with its range.
    ClearShownMessageBoxes();
    ScriptMessageBoxAnswers({IDOK});
    TypeInto(ShipIds::kCargoKinds, "9");
    EXPECT_EQ(transport->m_pCargo->m_nSlotCount, 2);
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, CString("0 から 8 までの整数を入力してください。"));
}

// February 1942, period 5: the year stored under the month and period shown; period 0 is turn 0,
// which shows its own date again; a period from 1 to 3 only stores.
TEST_F(ShipEditViewTest, TheRefitTurnIsStoredByPartsAndPeriodZeroShowsTheShipAgain) {
    carrier->m_nRefitPermissionTurn = 24;
    ASSERT_NE(Open(), nullptr);
    TypeInto(ShipIds::kRefitYear, "1943");
    EXPECT_EQ(carrier->m_nRefitPermissionTurn, 144);
    TypeInto(ShipIds::kRefitMonth, "12");
    EXPECT_EQ(carrier->m_nRefitPermissionTurn, 244);
    TypeInto(ShipIds::kRefitPeriod, "0");
    EXPECT_EQ(carrier->m_nRefitPermissionTurn, 0);
    EXPECT_EQ(Text(ShipIds::kRefitYear), CString("1941"));
    EXPECT_EQ(Text(ShipIds::kRefitMonth), CString("12"));
    EXPECT_EQ(Text(ShipIds::kRefitPeriod), CString("1"));
    TypeInto(ShipIds::kRefitPeriod, "3");
    EXPECT_EQ(carrier->m_nRefitPermissionTurn, 2);
}

// The frame activated while a refused value's message box is up (the game went on under it)
// leaves the form as it is; the next activation shows what changed.
TEST_F(ShipEditViewTest, AnActivationWhileAValueIsRefusedLeavesTheFormAlone) {
    ASSERT_NE(Open(), nullptr);
    CFrameWnd* editor = view->GetParentFrame();
    CString dockShown;
    app.H().AddStep([&] {
        carrier->m_nDockNumber = 77;
        editor->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
        dockShown = Text(ShipIds::kDockNumber);
        PressKey(app.H().Backend(), VK_RETURN);
    });
    ClearShownMessageBoxes();
    view->SetDlgItemText(static_cast<int>(ShipIds::kFuel), "1000000");
    app.H().PumpUntilIdle();
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, CString("-999999 から 999999 までの整数を入力してください。"));
    EXPECT_EQ(dockShown, CString("0"));
    EXPECT_EQ(carrier->m_nFuel, 0);
    editor->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Text(ShipIds::kDockNumber), CString("77"));
}

// 直接艦名 shows the own name at once; twelve bytes are a name, thirteen are refused with the
// framework's message and the ship keeps its name.
TEST_F(ShipEditViewTest, TheOwnNameTakesTwelveBytesAndRefusesThirteen) {
    carrier->m_nNameId = 10005; // a numbered name
    ASSERT_NE(Open(), nullptr);
    TypeInto(ShipIds::kOwnName, "Zuikaku");
    EXPECT_EQ(carrier->m_strOwnName, CString("Zuikaku"));
    EXPECT_NE(ComboTexts(*view, ShipIds::kSelector)[0], CString("Zuikaku"));
    PressButton(ShipIds::kUseOwnName);
    EXPECT_EQ(carrier->m_nNameId, -1);
    EXPECT_EQ(ComboTexts(*view, ShipIds::kSelector)[0], CString("Zuikaku"));
    EXPECT_EQ(ComboTexts(*view, ShipIds::kRepairShip)[0], CString("Zuikaku"));
    EXPECT_EQ(Text(ShipIds::kShownName), CString("Zuikaku"));

    TypeInto(ShipIds::kOwnName, "瑞鶴瑞鶴瑞鶴");
    EXPECT_EQ(carrier->m_strOwnName, CString("瑞鶴瑞鶴瑞鶴"));
    EXPECT_EQ(ComboTexts(*view, ShipIds::kSelector)[0], CString("瑞鶴瑞鶴瑞鶴"));
    ClearShownMessageBoxes();
    ScriptMessageBoxAnswers({IDOK});
    view->SetDlgItemText(static_cast<int>(ShipIds::kOwnName), "瑞鶴瑞鶴瑞鶴X");
    app.H().PumpUntilIdle();
    EXPECT_EQ(carrier->m_strOwnName, CString("瑞鶴瑞鶴瑞鶴"));
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, CString("12 文字以内で入力してください。"));
    EXPECT_EQ(Text(ShipIds::kOwnName), CString("瑞鶴瑞鶴瑞鶴")) << "the edit shows the name kept";
}

// 個艦名検索: the name chosen in the pick dialog is the ship's; Cancel changes nothing.
TEST_F(ShipEditViewTest, ANameFromThePoolThroughThePickDialog) {
    GetShipNamePool().DeleteOwnedElements();
    for (const char* name : {"赤城", "加賀", "蒼龍"})
        GetShipNamePool().GetAtOrNull(GetShipNamePool().AppendEmpty())->m_strName = name;
    ASSERT_NE(Open(), nullptr);
    Step<CShipNamePickDlg>([&](CShipNamePickDlg& pick) {
        auto* list = static_cast<CListBox*>(pick.GetDlgItem(static_cast<int>(CShipNamePickDlg::kList)));
        list->SetFocus();
        app.H().Type("加");
        Press(VK_RETURN);
    });
    PressControl(app.H(), *view, ShipIds::kPickName);
    app.H().PumpUntilIdle();
    EXPECT_EQ(carrier->m_nNameId, 1);
    EXPECT_EQ(ComboTexts(*view, ShipIds::kSelector)[0], CString("加賀"));
    EXPECT_EQ(Text(ShipIds::kNameId), CString("1"));

    Step<CShipNamePickDlg>([&](CShipNamePickDlg&) { Press(VK_ESCAPE); });
    PressControl(app.H(), *view, ShipIds::kPickName);
    app.H().PumpUntilIdle();
    EXPECT_EQ(carrier->m_nNameId, 1);
}

// 満タン fills the strength from the class, クリア empties it; without a class neither does anything.
TEST_F(ShipEditViewTest, FillAndClearFollowTheClass) {
    ASSERT_NE(Open(), nullptr);
    PressButton(ShipIds::kFill);
    EXPECT_EQ(carrier->m_nUpperSteps, 4);
    EXPECT_EQ(carrier->m_nLowerSteps, 30);
    EXPECT_EQ(carrier->m_nFuel, 200);
    EXPECT_EQ(carrier->m_nWeaponUses[0], 5);
    EXPECT_EQ(Text(ShipIds::kLowerSteps), CString("30"));
    EXPECT_EQ(Text(ShipIds::kWeaponUses[0]), CString("5"));
    PressButton(ShipIds::kClear);
    EXPECT_EQ(carrier->m_nUpperSteps, 0);
    EXPECT_EQ(carrier->m_nLowerSteps, 0);
    EXPECT_EQ(carrier->m_nFuel, 0);
    EXPECT_EQ(carrier->m_nWeaponUses[0], 0);
    EXPECT_EQ(Text(ShipIds::kFuel), CString("0"));

    // A ship without a class, as an import may leave one.
    doc->AppendNewShip();
    CShip* added = doc->m_ShipArray.GetAtOrNull(3);
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->m_pClass, nullptr);
    view->RefreshFromDocument();
    view->ShowShip(3);
    PressButton(ShipIds::kFill);
    EXPECT_EQ(added->m_nFuel, 0);
}

// 開く gives the destroyer lists of eight with their rows on; 閉じる takes them away.
TEST_F(ShipEditViewTest, OpenAndCloseGiveAndTakeTheLoadLists) {
    ASSERT_NE(Open(), nullptr);
    view->ShowShip(1);
    PressButton(ShipIds::kOpenAir);
    ASSERT_TRUE(destroyer->m_pAirList);
    EXPECT_EQ(destroyer->m_pAirList->m_nCapacity, 8);
    EXPECT_TRUE(Enabled(ShipIds::kAirType[0]));
    ChooseItem(ShipIds::kAirType[2], 1);
    EXPECT_EQ(destroyer->m_pAirList->GetAir(2), doc->m_AirArray.GetAtOrNull(1));
    PressButton(ShipIds::kOpenCargo);
    ASSERT_TRUE(destroyer->m_pCargo);
    EXPECT_EQ(destroyer->m_pCargo->m_nSlotCount, 8);
    EXPECT_EQ(Text(ShipIds::kCargoKinds), CString("8"));
    PressButton(ShipIds::kCloseAir);
    EXPECT_FALSE(destroyer->m_pAirList);
    EXPECT_FALSE(Enabled(ShipIds::kAirType[0]));
    PressButton(ShipIds::kCloseCargo);
    EXPECT_FALSE(destroyer->m_pCargo);
    EXPECT_FALSE(Enabled(ShipIds::kCargoKind[0]));
}

// ＵＰ on ship 0 and ＤＯＷＮ on the last do nothing; a move takes the repair list along.
TEST_F(ShipEditViewTest, UpAndDownMoveTheShipAndStopAtTheEnds) {
    transport->m_pRepairShip = destroyer;
    ASSERT_NE(Open(), nullptr);
    PressButton(ShipIds::kUp);
    EXPECT_EQ(doc->m_ShipArray.GetAtOrNull(0), carrier);
    view->ShowShip(2);
    PressButton(ShipIds::kDown);
    EXPECT_EQ(doc->m_ShipArray.GetAtOrNull(2), transport);
    PressButton(ShipIds::kUp);
    EXPECT_EQ(doc->m_ShipArray.GetAtOrNull(1), transport);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(ComboTexts(*view, ShipIds::kRepairShip), (std::vector<CString>{"翔鶴", "平安丸", "吹雪", "なし"}));
    EXPECT_EQ(Selected(ShipIds::kRepairShip), CString("吹雪"));
}

// Ctrl+PgUp shows the next ship and comes round from the last; Ctrl+PgDn the previous one.
TEST_F(ShipEditViewTest, CtrlPageKeysStepRoundTheShips) {
    ASSERT_NE(Open(), nullptr);
    Control(ShipIds::kFuel)->SetFocus();
    const struct {
        UINT key;
        int index;
    } steps[] = {{VK_NEXT, 2}, {VK_PRIOR, 0}, {VK_PRIOR, 1}, {VK_PRIOR, 2}, {VK_PRIOR, 0}};
    for (const auto& step : steps) {
        app.H().KeyDown(VK_CONTROL);
        app.H().Key(step.key);
        app.H().KeyUp(VK_CONTROL);
        app.H().PumpUntilIdle();
        EXPECT_EQ(view->GetCurrentIndex(), step.index);
    }
    EXPECT_EQ(Text(ShipIds::kShownName), CString("翔鶴"));
}

// 追加 appends a ship with an own name and the first class with its load lists; 削除 goes through the document's
// removal, which takes the ship out of the repair registrations, and shows the new last ship; a single ship stays.
TEST_F(ShipEditViewTest, AppendAndDeleteAndTheLastShipStays) {
    transport->m_pRepairShip = destroyer;
    ASSERT_NE(Open(), nullptr);
    PressButton(ShipIds::kAppend);
    ASSERT_EQ(doc->m_ShipArray.GetSize(), 4);
    const CShip* added = doc->m_ShipArray.GetAtOrNull(3);
    EXPECT_EQ(added->m_nNameId, -1);
    EXPECT_EQ(added->m_pClass, carrierClass);
    ASSERT_TRUE(added->m_pAirList);
    EXPECT_EQ(added->m_pAirList->m_nCapacity, 3);
    EXPECT_FALSE(added->m_pCargo);
    EXPECT_EQ(Selected(ShipIds::kClass), CString("翔鶴型"));
    EXPECT_EQ(view->GetCurrentIndex(), 3);
    EXPECT_EQ(Combo(ShipIds::kRepairShip)->GetCount(), 5);
    PressButton(ShipIds::kDelete);
    ASSERT_EQ(doc->m_ShipArray.GetSize(), 3);
    EXPECT_EQ(view->GetCurrentIndex(), 2);

    view->ShowShip(1);
    PressButton(ShipIds::kDelete);
    ASSERT_EQ(doc->m_ShipArray.GetSize(), 2);
    EXPECT_EQ(transport->m_pRepairShip, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(ComboTexts(*view, ShipIds::kSelector), (std::vector<CString>{"翔鶴", "平安丸"}));

    PressButton(ShipIds::kDelete);
    ASSERT_EQ(doc->m_ShipArray.GetSize(), 1);
    PressButton(ShipIds::kDelete);
    ASSERT_EQ(doc->m_ShipArray.GetSize(), 1) << "one ship stays";
    EXPECT_EQ(doc->m_ShipArray.GetAtOrNull(0), carrier);
}

// F5 on the sheet of a ship in developer mode: the editor opens at that ship.
TEST_F(ShipEditViewTest, F5OnTheShipSheetOpensTheEditorAtItsShip) {
    m_previousSheet = CPopupFrameKinds::Install(PopupKind::ShipData, {});
    m_sheetInstalled = true;
    InstallInfoFrames();
    WriteCodedPicture(ShipDataLayout::kPicture, ShipDataLayout::kPictureSize);
    frame->ShowShipData(transport);
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pShipDataFrame, nullptr);
    auto* data = dynamic_cast<CShipDataView*>(frame->m_pShipDataFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(data, nullptr);
    data->SendMessage(WM_KEYDOWN, VK_F5, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CShipEditFrame*>(frame->m_pShipEditFrame);
    ASSERT_NE(editor, nullptr);
    view = editor->GetEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    EXPECT_EQ(Text(ShipIds::kShownName), CString("平安丸"));
}

} // namespace ship_edit_view_test
