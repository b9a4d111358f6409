// The materials overview and the three position lists in the running program: opened from the
// menu and from the type sheets' openers, their rows, cells and totals line, the material pages,
// the switch to another type, the sheet a row opens and the rows a removed ship takes with it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/AirPositionListView.h"
#include "info/ClassPositionListView.h"
#include "info/CorpsPositionListView.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "info/StockListView.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/FrameWnd.h"
#include "platform/ListCtrlDefs.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/OverviewListFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SheetOpenRecorder.h"

namespace stock_position_lists_test {

const PopupKind kPlaceKinds[] = {PopupKind::StockList, PopupKind::AirPositionList, PopupKind::ClassPositionList,
                                 PopupKind::CorpsPositionList};

// Main bases 呉 (Japan, mining iron ore, a navy yard), ﾗﾊﾞｳﾙ (Allied) and ﾄﾗｯｸ (demilitarised); the
// US-mainland base ｼｱﾄﾙ; a Japanese fleet at sea and one in port at 呉.
class StockAndPositionListsTest : public OverviewListFixture {
protected:
    void SetUp() override {
        for (PopupKind kind : kPlaceKinds)
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
        InstallInfoFrames();
        app.LinkBuiltFiles({"switch6.bmp", "kvrsnr1.snr"});
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ForgetInfoFramePlaces();
        ClearRunStepStandIns();
        kure = AddBase(doc->m_BaseArray, "呉", kSideJapan);
        kure->m_nResource = kMaterialIronOre;
        kure->m_nFactory = kFactoryNavyYard;
        rabaul = AddBase(doc->m_BaseArray, "ﾗﾊﾞｳﾙ", kSideAllied);
        truk = AddBase(doc->m_BaseArray, "ﾄﾗｯｸ", kSideDemilitarised);
        seattle = AddBase(doc->m_UsMainlandBaseArray, "ｼｱﾄﾙ", kSideAllied);
        atSea = AddFleet("第1艦隊", nullptr);
        inPort = AddFleet("第2艦隊", kure);
    }
    void TearDown() override {
        app.Exit();
        ForgetInfoFramePlaces();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
    }

    static CBase* AddBase(CBaseArray& array, const char* name, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        CBase* made = base.get();
        array.Add(base.release());
        return made;
    }
    CTF* AddFleet(const char* name, CBasePoint* port) {
        CTF* fleet = doc->CreateFleet();
        fleet->m_strName = name;
        fleet->m_nSide = kSideJapan;
        fleet->m_pPortBase = port;
        return fleet;
    }
    // An own name, so the program's name pool plays no part; an empty one leaves the ship nameless.
    CShip* AddShip(const char* name, int allegiance, CBasePoint* at, CClass* shipClass = nullptr) {
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_nAllegiance = allegiance;
        ship->m_pLocation = at;
        ship->m_pClass = shipClass;
        ship->m_nState = kShipStateNotMoved;
        ship->m_pCargo = std::make_unique<CCarryList>(8);
        ship->m_pAirList = std::make_unique<CAirList>(3);
        CShip* made = ship.get();
        doc->AddShip(ship.release());
        return made;
    }
    static void Carry(CShip* ship, int material, int amount) {
        const int slot = ship->m_pCargo->FindOrAddMaterial(material);
        ship->m_pCargo->AddAmount(slot, CCarryList::kNotMoved, amount);
    }
    static void Carry(CShip* ship, CCorps* type, int notMoved, int moved) {
        const int slot = ship->m_pCargo->FindOrAddCorps(type);
        ship->m_pCargo->AddAmount(slot, CCarryList::kNotMoved, notMoved);
        ship->m_pCargo->AddAmount(slot, CCarryList::kMoved, moved);
    }
    static void Station(CAirList& list, CAir* type, int notMoved, int moved) {
        const int slot = list.FindOrAddSlot(type);
        list.AddCount(slot, CAirList::kNotMoved, notMoved);
        list.AddCount(slot, CAirList::kMoved, moved);
    }
    static void Garrison(CBase* base, CCorps* type, int notMoved, int moved) {
        const int slot = base->m_CorpsList.FindOrAdd(type);
        base->m_CorpsList.AddCount(slot, CBase::kNotMoved, notMoved);
        base->m_CorpsList.AddCount(slot, CBase::kMoved, moved);
    }
    CAir* AddAir(const char* name) {
        auto type = std::make_unique<CAir>();
        type->m_strName = name;
        CAir* made = type.get();
        doc->m_AirArray.Add(type.release());
        return made;
    }
    CCorps* AddCorps(const char* name) {
        auto type = std::make_unique<CCorps>();
        type->m_strName = name;
        CCorps* made = type.get();
        doc->m_CorpsArray.Add(type.release());
        return made;
    }
    CClass* AddClass(const char* name) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        CClass* made = shipClass.get();
        doc->m_ClassArray.Add(shipClass.release());
        return made;
    }

    CStockListView* StockList() const { return Pane<CStockListView>(frame->m_pStockListFrame); }
    CAirPositionListView* AirPlaces() const { return Pane<CAirPositionListView>(frame->m_pAirPositionListFrame); }
    CCorpsPositionListView* CorpsPlaces() const {
        return Pane<CCorpsPositionListView>(frame->m_pCorpsPositionListFrame);
    }
    CClassPositionListView* ClassShips() const {
        return Pane<CClassPositionListView>(frame->m_pClassPositionListFrame);
    }
    // The base and ship sheets a row opened; the recorder's own closing would close the lists too.
    void CloseSheets() {
        Close(frame->m_pBaseDataFrame);
        Close(frame->m_pShipDataFrame);
    }
    void ClickRow(COverviewListView* view, int row) {
        OverviewListFixture::ClickRow(view, row);
        // The next click is not a double click.
        app.H().AdvanceTime(1000);
    }
    static int Selected(COverviewListView* view) { return view->GetList().GetNextItem(-1, LVNI_SELECTED); }
    // Each row as its cells joined by "|", the columns 0 to last.
    static std::vector<std::string> Rows(COverviewListView* view, int last) {
        std::vector<std::string> rows;
        for (int row = 0; row < view->GetList().GetItemCount(); ++row) {
            std::string line;
            for (int column = 0; column <= last; ++column) {
                if (column > 0) line += "|";
                line += static_cast<const char*>(view->GetCellText(row, column));
            }
            rows.push_back(line);
        }
        return rows;
    }
    static std::string S(const char* text) { return std::string(CString(text)); }
    // Whether the totals band below the list shows yellow text.
    bool BandHasTotals(CWnd* view) {
        view->Invalidate(FALSE);
        Pump();
        CRect client;
        view->GetClientRect(&client);
        for (int y = client.bottom - 20; y < client.bottom - 4; ++y)
            for (int x = 3; x < 300; ++x)
                if ((app.H().ClientPixel(view, CPoint(x, y)) & 0xFFFFFF) == 0xFFFF00) return true;
        return false;
    }

    CBase* kure = nullptr;
    CBase* rabaul = nullptr;
    CBase* truk = nullptr;
    CBase* seattle = nullptr;
    CTF* atSea = nullptr;
    CTF* inPort = nullptr;
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

// The menu command is offered and opens "物資総覧" on crude oil, with its columns; with nothing held
// the list is empty and the totals are three zeros. Ctrl+Page Up from crude oil wraps to the
// seventh material, and a reopened window is back on crude oil.
TEST_F(StockAndPositionListsTest, TheMaterialsOverviewOpensFromTheMenuOnCrudeOilEveryTime) {
    EXPECT_TRUE(AfxIsCommandEnabled(frame, ID_MATERIAL_OVERVIEW));
    Command(ID_MATERIAL_OVERVIEW);
    CStockListView* view = StockList();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(GetRunStepStandIns().empty());
    CString title;
    frame->m_pStockListFrame->GetWindowText(title);
    EXPECT_EQ(title, CString("物資総覧"));
    EXPECT_EQ(view->GetMaterial(), kMaterialCrudeOil);
    const char* const headers[] = {"所在地", "未移動", "移動済", "合計", "資源", "工場"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(Header(view->GetList(), column), CString(headers[column])) << column;
    EXPECT_EQ(view->GetList().GetColumnWidth(0), 42 * view->GetDigitCell().cx);
    EXPECT_EQ(view->GetList().GetItemCount(), 0);
    EXPECT_EQ(view->GetTotalsText(), CString("未移動合計：0 移動済合計：0　全合計：0"));

    CtrlKey(VK_PRIOR);
    EXPECT_EQ(view->GetMaterial(), kMaterialAmmunition);
    CtrlKey(VK_NEXT);
    CtrlKey(VK_NEXT);
    EXPECT_EQ(view->GetMaterial(), kMaterialIronOre);
    Close(frame->m_pStockListFrame);
    ASSERT_EQ(frame->m_pStockListFrame, nullptr);
    Command(ID_MATERIAL_OVERVIEW);
    ASSERT_NE(StockList(), nullptr);
    EXPECT_EQ(StockList()->GetMaterial(), kMaterialCrudeOil);
}

// The friendly bases that stock the material, then the Japanese ships that carry it: an Allied
// base never, whatever the data-free flag. A ship shows its cargo under "未移動", 0 under
// "移動済", and where it is; a base its mine and its factory.
TEST_F(StockAndPositionListsTest, TheMaterialsRowsAreFriendlyBasesThenJapaneseShips) {
    kure->AddStock(kMaterialCrudeOil, CBase::kNotMoved, 30);
    kure->AddStock(kMaterialCrudeOil, CBase::kMoved, 5);
    rabaul->AddStock(kMaterialCrudeOil, CBase::kNotMoved, 99);
    truk->AddStock(kMaterialCrudeOil, CBase::kMoved, 4);
    Carry(AddShip("あ丸", kSideJapan, atSea), kMaterialCrudeOil, 12);
    Carry(AddShip("い丸", kSideJapan, inPort), kMaterialCrudeOil, 7);
    Carry(AddShip("ｼﾏﾛﾝ", kSideAllied, rabaul), kMaterialCrudeOil, 50);
    CString iron;
    CString shipyard;
    kure->GetResourceName(iron);
    kure->GetFactoryName(shipyard);
    const std::vector<std::string> expected = {
        S("呉|30|5|35|") + std::string(iron) + "|" + std::string(shipyard),
        S("ﾄﾗｯｸ|0|4|4||"),
        S("あ丸:第1艦隊(洋上)|12|0|12||"),
        S("い丸:第2艦隊(呉)|7|0|7||"),
    };
    for (const int dataFree : {0, 1}) {
        SCOPED_TRACE(dataFree);
        const ScopedCheckFlag flag(CFDATAFREE, dataFree);
        Command(ID_MATERIAL_OVERVIEW);
        CStockListView* view = StockList();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Rows(view, 5), expected);
        EXPECT_EQ(view->GetTotalsText(), CString("未移動合計：49 移動済合計：9　全合計：58"));
        EXPECT_EQ(Selected(view), 0);
        Close(frame->m_pStockListFrame);
    }
}

// From fuel to ammunition (a page button, then the next-page key): the ammunition places replace
// the rows, the first row is selected again and the totals are the ammunition sums.
TEST_F(StockAndPositionListsTest, FuelToAmmunitionSelectsTheFirstRowWithTheNewTotals) {
    kure->AddStock(kMaterialFuel, CBase::kNotMoved, 30);
    Carry(AddShip("あ丸", kSideJapan, atSea), kMaterialFuel, 12);
    truk->AddStock(kMaterialAmmunition, CBase::kMoved, 6);
    Carry(AddShip("い丸", kSideJapan, inPort), kMaterialAmmunition, 9);
    Command(ID_MATERIAL_OVERVIEW);
    CStockListView* view = StockList();
    ASSERT_NE(view, nullptr);
    const CPoint fuelButton = view->GetButtonRect(kMaterialFuel).CenterPoint();
    EXPECT_EQ(fuelButton.x, 6 + 97 * kMaterialFuel + 47);
    app.H().MoveMouse(view, fuelButton);
    app.H().Click(view, fuelButton);
    Pump();
    ASSERT_EQ(view->GetMaterial(), kMaterialFuel);
    EXPECT_EQ(Rows(view, 3), (std::vector<std::string>{S("呉|30|0|30"), S("あ丸:第1艦隊(洋上)|12|0|12")}));
    view->GetList().SetFocus();
    app.H().Key(VK_DOWN);
    Pump();
    ASSERT_EQ(Selected(view), 1);

    CtrlKey(VK_NEXT);
    ASSERT_EQ(view->GetMaterial(), kMaterialAmmunition);
    EXPECT_EQ(Rows(view, 3), (std::vector<std::string>{S("ﾄﾗｯｸ|0|6|6"), S("い丸:第2艦隊(呉)|9|0|9")}));
    EXPECT_EQ(Selected(view), 0);
    EXPECT_EQ(view->GetTotalsText(), CString("未移動合計：9 移動済合計：6　全合計：15"));
}

// A click on a row opens the sheet of its base or ship; Enter the sheet of the selected row. Esc
// closes the window.
TEST_F(StockAndPositionListsTest, AClickOrEnterOnARowOpensItsBaseOrShipSheet) {
    kure->AddStock(kMaterialCrudeOil, CBase::kNotMoved, 30);
    CShip* tanker = AddShip("あ丸", kSideJapan, atSea);
    Carry(tanker, kMaterialCrudeOil, 12);
    Command(ID_MATERIAL_OVERVIEW);
    CStockListView* view = StockList();
    ASSERT_NE(view, nullptr);
    // The sheets record what they were opened on; the list is already open.
    std::optional<SheetOpenRecorder> sheets;
    sheets.emplace();
    // Each sheet is closed, or it would lie over the list and take the next click.
    ClickRow(view, 1);
    CloseSheets();
    ClickRow(view, 0);
    CloseSheets();
    ASSERT_EQ(sheets->Opened(), (std::vector<SheetOpen>{{PopupKind::ShipData, tanker}, {PopupKind::BaseData, kure}}));
    sheets->Clear();
    view->GetList().SetFocus();
    app.H().Key(VK_DOWN);
    app.H().Key(VK_RETURN);
    Pump();
    EXPECT_EQ(sheets->Opened(), (std::vector<SheetOpen>{{PopupKind::ShipData, tanker}}));
    CloseSheets();
    sheets.reset();

    view->GetList().SetFocus();
    app.H().Key(VK_ESCAPE);
    Pump();
    EXPECT_EQ(frame->m_pStockListFrame, nullptr);
}

// The aircraft list opened again for another type collects that type's places and totals; for the
// type it shows it is only brought forward, its rows as they were collected.
TEST_F(StockAndPositionListsTest, AnotherTypeReplacesTheRowsTheSameTypeOnlyActivates) {
    CAir* zero = AddAir("零戦");
    CAir* type97 = AddAir("九七艦攻");
    Station(kure->m_AirList, zero, 12, 3);
    Station(*AddShip("赤城", kSideJapan, inPort)->m_pAirList, zero, 18, 0);
    Station(truk->m_AirList, type97, 9, 0);
    frame->ShowAirPositionList(zero);
    Pump();
    CAirPositionListView* view = AirPlaces();
    ASSERT_NE(view, nullptr);
    CString title;
    frame->m_pAirPositionListFrame->GetWindowText(title);
    EXPECT_EQ(title, CString("航空機所在地"));
    const char* const headers[] = {"所在地", "未移動", "移動済", "合計"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(Header(view->GetList(), column), CString(headers[column])) << column;
    const std::vector<std::string> zeroRows = {S("呉|12|3|15"), S("赤城:第2艦隊(呉)|18|0|18")};
    EXPECT_EQ(Rows(view, 3), zeroRows);
    EXPECT_EQ(view->GetTotalsText(), CString("未移動合計：30 移動済合計：3　全合計：33"));
    EXPECT_TRUE(BandHasTotals(view));

    Station(truk->m_AirList, zero, 6, 0);
    CFrameWnd* popup = frame->m_pAirPositionListFrame;
    frame->ShowAirPositionList(zero);
    Pump();
    EXPECT_EQ(frame->m_pAirPositionListFrame, popup);
    EXPECT_EQ(Rows(view, 3), zeroRows) << "the same type: not collected again";

    frame->ShowAirPositionList(type97);
    Pump();
    EXPECT_EQ(frame->m_pAirPositionListFrame, popup);
    EXPECT_EQ(view->m_pAir, type97);
    EXPECT_EQ(Rows(view, 3), std::vector<std::string>{S("ﾄﾗｯｸ|9|0|9")});
    EXPECT_EQ(view->GetTotalsText(), CString("未移動合計：9 移動済合計：0　全合計：9"));
    EXPECT_EQ(Selected(view), 0);
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

// Without the data-free flag the lists show the friendly bases (and carriers of any side, and
// Japanese ships' cargo); with it the Allied main bases, every ship and the US-mainland bases last.
TEST_F(StockAndPositionListsTest, DataFreeAddsAlliedAndUsMainlandBases) {
    CAir* wildcat = AddAir("F4F");
    Station(kure->m_AirList, wildcat, 1, 0);
    Station(rabaul->m_AirList, wildcat, 5, 0);
    Station(seattle->m_AirList, wildcat, 6, 2);
    Station(*AddShip("ｴﾝﾀｰﾌﾟﾗｲｽﾞ", kSideAllied, rabaul)->m_pAirList, wildcat, 4, 1);
    CCorps* marines = AddCorps("海兵");
    Garrison(truk, marines, 3, 0);
    Garrison(rabaul, marines, 9, 0);
    Garrison(seattle, marines, 2, 0);
    Carry(AddShip("あ丸", kSideJapan, atSea), marines, 2, 3);
    Carry(AddShip("ﾘﾊﾞﾃｨ", kSideAllied, nullptr), marines, 5, 0);
    const struct {
        int dataFree;
        std::vector<std::string> air;
        std::vector<std::string> corps;
    } cases[] = {
        {0, {S("呉|1|0|1"), S("ｴﾝﾀｰﾌﾟﾗｲｽﾞ:ﾗﾊﾞｳﾙ|4|1|5")}, {S("ﾄﾗｯｸ|3|0|3"), S("あ丸:第1艦隊(洋上)|2|3|5")}},
        {1,
         {S("呉|1|0|1"), S("ﾗﾊﾞｳﾙ|5|0|5"), S("ｴﾝﾀｰﾌﾟﾗｲｽﾞ:ﾗﾊﾞｳﾙ|4|1|5"), S("ｼｱﾄﾙ|6|2|8")},
         {S("ﾗﾊﾞｳﾙ|9|0|9"), S("ﾄﾗｯｸ|3|0|3"), S("あ丸:第1艦隊(洋上)|2|3|5"), S("ﾘﾊﾞﾃｨ|5|0|5"), S("ｼｱﾄﾙ|2|0|2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataFree);
        const ScopedCheckFlag flag(CFDATAFREE, c.dataFree);
        frame->ShowAirPositionList(wildcat);
        frame->ShowCorpsPositionList(marines);
        Pump();
        ASSERT_NE(AirPlaces(), nullptr);
        ASSERT_NE(CorpsPlaces(), nullptr);
        EXPECT_EQ(Rows(AirPlaces(), 3), c.air);
        EXPECT_EQ(Rows(CorpsPlaces(), 3), c.corps);
        CString title;
        frame->m_pCorpsPositionListFrame->GetWindowText(title);
        EXPECT_EQ(title, CString("陸上兵力所在地"));
        Close(frame->m_pAirPositionListFrame);
        Close(frame->m_pCorpsPositionListFrame);
    }
}

// "同型艦": every named ship of the class, built or not, afloat or sunk, of any side, in array
// order; a ship without a location shows its name alone. No counts and no totals; a row opens its
// ship's sheet.
TEST_F(StockAndPositionListsTest, TheClassListShowsEveryNamedShipOfTheClassWhereItIs) {
    CClass* kongo = AddClass("金剛型");
    CClass* other = AddClass("長門型");
    CShip* kongoShip = AddShip("金剛", kSideJapan, atSea, kongo);
    AddShip("長門", kSideJapan, atSea, other);
    CShip* sunk = AddShip("比叡", kSideJapan, kure, kongo);
    sunk->m_nState = kShipStateSunk;
    AddShip("", kSideJapan, kure, kongo);
    CShip* unbuilt = AddShip("榛名", kSideJapan, nullptr, kongo);
    unbuilt->m_nState = kShipStateNotBuilt;
    AddShip("ﾚﾊﾟﾙｽ", kSideAllied, rabaul, kongo);
    frame->ShowSameClassList(kongo);
    Pump();
    CClassPositionListView* view = ClassShips();
    ASSERT_NE(view, nullptr);
    CString title;
    frame->m_pClassPositionListFrame->GetWindowText(title);
    EXPECT_EQ(title, CString("同型艦"));
    EXPECT_EQ(Header(view->GetList(), 0), CString("所在地"));
    EXPECT_EQ(Header(view->GetList(), 1), CString()) << "no column but the place";
    EXPECT_EQ(Rows(view, 0),
              (std::vector<std::string>{S("金剛:第1艦隊(洋上)"), S("比叡:呉"), S("榛名"), S("ﾚﾊﾟﾙｽ:ﾗﾊﾞｳﾙ")}));
    EXPECT_EQ(view->GetRowShip(2), unbuilt);
    EXPECT_FALSE(BandHasTotals(view)) << "the band below the list stays empty";
    EXPECT_EQ(Selected(view), 0);

    std::optional<SheetOpenRecorder> sheets;
    sheets.emplace();
    ClickRow(view, 0);
    EXPECT_EQ(sheets->Opened(), (std::vector<SheetOpen>{{PopupKind::ShipData, kongoShip}}));
    CloseSheets();
    sheets.reset();

    frame->ShowSameClassList(other);
    Pump();
    EXPECT_EQ(Rows(view, 0), std::vector<std::string>{S("長門:第1艦隊(洋上)")});
}

// A ship that leaves the game takes its row out of every open list at once; the rows below keep
// their own figures and open their own sheets. A force that goes leaves the rows as they are.
TEST_F(StockAndPositionListsTest, ARemovedShipLeavesEveryListAndTheRowsBelowKeepTheirFigures) {
    CClass* maru = AddClass("丸型");
    CCorps* infantry = AddCorps("歩兵");
    CShip* first = AddShip("あ丸", kSideJapan, atSea, maru);
    CShip* second = AddShip("い丸", kSideJapan, inPort, maru);
    Carry(first, kMaterialCrudeOil, 12);
    Carry(second, kMaterialCrudeOil, 7);
    Carry(first, infantry, 2, 0);
    Carry(second, infantry, 4, 1);
    Command(ID_MATERIAL_OVERVIEW);
    frame->ShowCorpsPositionList(infantry);
    frame->ShowSameClassList(maru);
    Pump();
    ASSERT_NE(StockList(), nullptr);
    ASSERT_NE(CorpsPlaces(), nullptr);
    ASSERT_NE(ClassShips(), nullptr);

    NotifyObjectChanged(kObjectChangedForceRemoving, atSea, 0);
    EXPECT_EQ(StockList()->GetList().GetItemCount(), 2);

    doc->RemoveShip(first);
    Pump();
    EXPECT_EQ(Rows(StockList(), 3), std::vector<std::string>{S("い丸:第2艦隊(呉)|7|0|7")});
    EXPECT_EQ(Rows(CorpsPlaces(), 3), std::vector<std::string>{S("い丸:第2艦隊(呉)|4|1|5")});
    EXPECT_EQ(Rows(ClassShips(), 0), std::vector<std::string>{S("い丸:第2艦隊(呉)")});
    EXPECT_EQ(StockList()->GetRowPlace(0), second);
    EXPECT_EQ(StockList()->GetTotalsText(), CString("未移動合計：19 移動済合計：0　全合計：19"))
        << "the totals of the collection";

    std::optional<SheetOpenRecorder> sheets;
    sheets.emplace();
    ClickRow(CorpsPlaces(), 0);
    EXPECT_EQ(sheets->Opened(), (std::vector<SheetOpen>{{PopupKind::ShipData, second}}));
    CloseSheets();
}

// On the opening scenario: the materials overview from the menu has named rows for every material
// and opens the first row's base sheet; the lists of where an aircraft type, a land type and a
// Japanese ship's class are, opened from their sheets' openers, have named rows and open the first row's sheet.
TEST_F(StockAndPositionListsTest, OnTheOpeningScenarioEveryListHasNamedRowsAndOpensASheet) {
    ASSERT_TRUE(LoadOpeningScenario(*doc));
    Command(ID_MATERIAL_OVERVIEW);
    CStockListView* stock = StockList();
    ASSERT_NE(stock, nullptr);
    for (int material = 0; material < kMaterialCount; ++material) {
        SCOPED_TRACE(material);
        EXPECT_EQ(stock->GetMaterial(), material);
        ASSERT_GT(stock->GetList().GetItemCount(), 0);
        for (int row = 0; row < stock->GetList().GetItemCount(); ++row)
            EXPECT_FALSE(stock->GetCellText(row, 0).IsEmpty()) << row;
        CtrlKey(VK_NEXT);
    }
    EXPECT_EQ(stock->GetMaterial(), kMaterialCrudeOil);
    auto* base = dynamic_cast<CBase*>(stock->GetRowPlace(0));
    ASSERT_NE(base, nullptr) << "bases come first";
    ClickRow(stock, 0);
    ASSERT_NE(frame->m_pBaseDataFrame, nullptr);
    Close(frame->m_pBaseDataFrame);
    Close(frame->m_pStockListFrame);

    CShip* ship = nullptr;
    for (int i = 0; i < doc->m_ShipArray.GetSize() && !ship; ++i) {
        CShip* candidate = doc->m_ShipArray.GetAtOrNull(i);
        if (candidate && candidate->m_nAllegiance == kSideJapan && candidate->m_pClass) ship = candidate;
    }
    ASSERT_NE(ship, nullptr);
    frame->ShowSameClassList(ship->m_pClass);
    Pump();
    ASSERT_NE(ClassShips(), nullptr);
    ASSERT_GT(ClassShips()->GetList().GetItemCount(), 0);
    ClickRow(ClassShips(), 0);
    ASSERT_NE(frame->m_pShipDataFrame, nullptr);
    Close(frame->m_pShipDataFrame);
    Close(frame->m_pClassPositionListFrame);

    // The first aircraft and land types that the player's places hold.
    for (int i = 0; i < doc->m_AirArray.GetSize() && !AirPlaces(); ++i) {
        CAir* type = doc->m_AirArray.GetAtOrNull(i);
        if (!type) continue;
        frame->ShowAirPositionList(type);
        Pump();
        if (AirPlaces() && AirPlaces()->GetList().GetItemCount() == 0) Close(frame->m_pAirPositionListFrame);
    }
    for (int i = 0; i < doc->m_CorpsArray.GetSize() && !CorpsPlaces(); ++i) {
        frame->ShowCorpsPositionList(doc->m_CorpsArray.GetAtOrNull(i));
        Pump();
        if (CorpsPlaces() && CorpsPlaces()->GetList().GetItemCount() == 0) Close(frame->m_pCorpsPositionListFrame);
    }
    for (CPlaceListView* view :
         {static_cast<CPlaceListView*>(AirPlaces()), static_cast<CPlaceListView*>(CorpsPlaces())}) {
        ASSERT_NE(view, nullptr);
        for (int row = 0; row < view->GetList().GetItemCount(); ++row)
            EXPECT_FALSE(view->GetCellText(row, 0).IsEmpty()) << row;
        EXPECT_NE(view->GetTotalsText(), CString("未移動合計：0 移動済合計：0　全合計：0"));
    }
    CObject* first = AirPlaces()->GetRowPlace(0);
    ClickRow(AirPlaces(), 0);
    CFrameWnd* sheet = dynamic_cast<CBase*>(first) ? frame->m_pBaseDataFrame : frame->m_pShipDataFrame;
    EXPECT_NE(sheet, nullptr);
    EXPECT_TRUE(GetRunStepStandIns().empty());
}

} // namespace stock_position_lists_test
