// The ships-in-port dialog: the ships it lists in its two modes (the ships at a base, and the
// ships Japan may hand over to a diplomatic partner), its rows, the picker's pick, a listed ship
// leaving the game, and the list as the base data sheet opens it, whose rows open the ship sheet.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/BaseDataLayout.h"
#include "info/BaseDataView.h"
#include "info/InPortShipDlg.h"
#include "info/InPortShipLayout.h"
#include "info/InPortShipList.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "info/ShipDataView.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/SinarioTables.h"
#include "model/TF.h"
#include "platform/FrameWnd.h"
#include "platform/Menu.h"
#include "platform/PopupMenuWnd.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace in_port_ship_dlg_test {

using namespace InPortShipLayout;

// Names of the listed ships, in row order.
std::string InPortNames(const CShipArray& ships) {
    std::string names;
    for (int i = 0; i < ships.GetSize(); ++i) {
        CString name;
        ships.GetAtOrNull(i)->GetShipName(name);
        names += (i ? "," : "") + std::string(name.GetString());
    }
    return names;
}

// A small world of ports: Kure (Japan, region 0) with a fleet in its port, an Allied-held base of
// region 0, Japanese bases of Manchuria, French Indochina and Thailand, and an Allied-held
// Singapore. Merchant ships of every merchant type lie about, with others that are never offered:
// a damaged tanker, a destroyer, a neutral and an Allied ship.
class InPortShipWorld {
public:
    explicit InPortShipWorld(CTamrelDoc& doc) : m_doc(doc) {
        kure = AddBase("呉", kRegionJapan, kSideJapan);
        attu = AddBase("ｱｯﾂ", kRegionJapan, kSideAllied);
        dairen = AddBase("大連", kRegionManchuria, kSideJapan);
        saigon = AddBase("ｻｲｺﾞﾝ", kRegionIndochina, kSideJapan);
        bangkok = AddBase("ﾊﾞﾝｺｸ", kRegionThailand, kSideJapan);
        singapore = AddBase("ｼﾝｶﾞﾎﾟｰﾙ", kRegionMalaya, kSideAllied);
        fleet = doc.CreateFleet();
        fleet->m_nSide = kSideJapan;
        fleet->m_pPortBase = kure;
        // Class order: the ships-in-port list sorts by it.
        destroyer = AddClass("陽炎型", kShipTypeDestroyer);
        tanker = AddClass("川崎型", kShipTypeTanker);
        transport = AddClass("陸軍Ａ型", kShipTypeTransport);
        auxCarrier = AddClass("春日丸型", kShipTypeAuxiliaryCarrier);
        raider = AddClass("報国丸型", kShipTypeMerchantCruiser);

        AddShip("第一丸", transport, kure);
        damagedTanker = AddShip("損傷丸", tanker, kure);
        damagedTanker->m_nUpperSteps = 2;
        AddShip("雪風", destroyer, kure);
        AddShip("日栄丸", tanker, fleet);
        AddShip("捕獲丸", transport, attu);
        AddShip("満州丸", transport, dairen);
        AddShip("仏印丸", auxCarrier, saigon);
        AddShip("ﾗﾓｯﾄ", transport, saigon, 2);
        AddShip("報国丸", raider, bangkok);
        AddShip("昭南丸", transport, singapore);
        AddShip("ﾌﾞﾘﾃｨｯｼｭ", tanker, singapore, 1);
    }

    CBase* AddBase(const char* name, int region, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nRegion = region;
        base->m_nSide = side;
        CBase* made = base.get();
        m_doc.m_BaseArray.Add(base.release());
        return made;
    }
    CClass* AddClass(const char* name, int type) {
        auto made = std::make_unique<CClass>();
        made->m_strName = name;
        made->m_nType = type;
        made->m_nUpperSteps = 4;
        made->m_nMaxFuel = 100;
        CClass* c = made.get();
        m_doc.m_ClassArray.Add(made.release());
        return c;
    }
    CShip* AddShip(const char* name, CClass* shipClass, CBasePoint* at, int allegiance = kSideJapan) {
        auto ship = std::make_unique<CShip>();
        ship->m_strOwnName = name;
        ship->m_nNameId = -1;
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_nState = kShipStateNotMoved;
        ship->m_nAllegiance = allegiance;
        ship->m_pLocation = at;
        CShip* made = ship.get();
        m_doc.AddShip(ship.release());
        return made;
    }
    // Two kinds of cargo: a load of two lines.
    static void LoadTwoKinds(CShip& ship) {
        ship.m_pCargo = std::make_unique<CCarryList>(2);
        ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 40);
        ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddMaterial(kMaterialIron), CCarryList::kNotMoved, 30);
    }

    CBase* kure = nullptr;
    CBase* attu = nullptr;
    CBase* dairen = nullptr;
    CBase* saigon = nullptr;
    CBase* bangkok = nullptr;
    CBase* singapore = nullptr;
    CTF* fleet = nullptr;
    CClass* destroyer = nullptr;
    CClass* tanker = nullptr;
    CClass* transport = nullptr;
    CClass* auxCarrier = nullptr;
    CClass* raider = nullptr;
    CShip* damagedTanker = nullptr;

private:
    CTamrelDoc& m_doc;
};

// ---- the lists, without a window

TEST(InPortShipListTest, ThePickerOffersJapansUndamagedMerchantShipsAtHomeAndInThePartnersArea) {
    CTamrelDoc doc;
    InPortShipWorld world(doc);
    const struct Case {
        int partner;
        const char* names;
    } cases[] = {
        // Kure's transport and the tanker of its fleet come first; the damaged tanker, the
        // destroyer and the ship at the Allied-held base of Japan never.
        {kCountryManchukuo, "第一丸,日栄丸,満州丸"},
        // Indochina's own neutral ship at Saigon is not Japan's to give.
        {kCountryIndochina, "第一丸,日栄丸,仏印丸"},
        {kCountryThailand, "第一丸,日栄丸,報国丸"},
        // Singapore counts whoever holds it; the Allied tanker there does not.
        {kCountryFreeIndia, "第一丸,日栄丸,昭南丸"},
    };
    for (const Case& c : cases) {
        CShipArray ships;
        CollectTransferCandidates(doc, c.partner, ships);
        EXPECT_EQ(InPortNames(ships), c.names) << "partner " << c.partner;
    }
}

TEST(InPortShipListTest, FreeIndiaWithoutABaseNamedSingaporeAddsNothingAndNoBaseAtAllOffersNone) {
    CTamrelDoc doc;
    InPortShipWorld world(doc);
    world.singapore->m_strName = "昭南";
    CShipArray ships;
    CollectTransferCandidates(doc, kCountryFreeIndia, ships);
    EXPECT_EQ(InPortNames(ships), "第一丸,日栄丸");

    CTamrelDoc empty;
    CShipArray none;
    CollectTransferCandidates(empty, kCountryFreeIndia, none);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST(InPortShipListTest, TheShipsAtABaseAreEveryAfloatShipThereOrInItsPortSortedByClass) {
    CTamrelDoc doc;
    InPortShipWorld world(doc);
    CShipArray ships;
    CollectShipsInPort(doc, world.kure, ships);
    // Class order: destroyer, tanker, transport; the damaged tanker too.
    EXPECT_EQ(InPortNames(ships), "雪風,損傷丸,日栄丸,第一丸");
    CShipArray none;
    CollectShipsInPort(doc, nullptr, none);
    EXPECT_EQ(none.GetSize(), 0);
}

// ---- the dialog in the running program

class InPortShipDlgTest : public DialogFixture<CInPortShipDlg> {
protected:
    void SetUp() override {
        m_saved = CPopupFrameKinds::Install(PopupKind::ShipData, {});
        m_savedBase = CPopupFrameKinds::Install(PopupKind::BaseData, {});
        InstallInfoFrames();
        WriteCodedPicture(kInPortPicture, kPictureSize);
        WriteCodedPicture(kPickerPicture, kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        ForgetInfoFramePlaces();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        world = std::make_unique<InPortShipWorld>(*doc);
    }
    void TearDown() override {
        world.reset();
        DialogFixture<CInPortShipDlg>::TearDown();
        ForgetInfoFramePlaces();
        CPopupFrameKinds::Install(PopupKind::ShipData, m_saved);
        CPopupFrameKinds::Install(PopupKind::BaseData, m_savedBase);
    }

    // A row's rectangle in the list's client area.
    static CRect RowRect(CInPortShipDlg& dlg, int row) {
        CRect rect;
        dlg.GetList().GetItemRect(row, &rect);
        return rect;
    }
    // Press and release over a row, and the posted report handled.
    void ClickRow(CInPortShipDlg& dlg, int row) {
        const CPoint at = RowRect(dlg, row).CenterPoint();
        app.H().MoveMouse(&dlg.GetList(), at);
        app.H().Click(&dlg.GetList(), at);
        app.H().PumpUntilIdle();
    }
    static CRect ListPlace(CInPortShipDlg& dlg) {
        CRect rect;
        dlg.GetList().GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        return rect;
    }
    CShip* GetShownShip() const {
        CFrameWnd* shipSheet = frame->m_pShipDataFrame;
        auto* view = shipSheet ? dynamic_cast<CShipDataView*>(shipSheet->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
        return view ? view->m_pShip : nullptr;
    }
    void SendShipGone(CWnd& to, CShip* ship) {
        to.SendMessage(GetTriggerMessage(), kTriggerObjectChanged, reinterpret_cast<LPARAM>(ship));
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    std::unique_ptr<InPortShipWorld> world;

private:
    PopupFrameClasses m_saved;
    PopupFrameClasses m_savedBase;
};

TEST_F(InPortShipDlgTest, ThePickerListsTheCandidatesIgnoresEnterAndAClickedRowIsTheShipPicked) {
    QueueSteps({[&](CInPortShipDlg& dlg) {
                    EXPECT_EQ(WindowText(dlg), "譲渡艦選択");
                    EXPECT_EQ(ClientSize(dlg), kClientSize);
                    EXPECT_EQ(ListPlace(dlg), kPickerListRect);
                    EXPECT_EQ(InPortNames(dlg.GetShips()), "第一丸,日栄丸,昭南丸");
                    EXPECT_EQ(dlg.GetList().GetCount(), 3);
                    EXPECT_EQ(dlg.GetList().GetCurSel(), 0);
                    EXPECT_TRUE(dlg.GetTotalSteps().IsEmpty());
                    Press(VK_RETURN);
                },
                [&](CInPortShipDlg& dlg) {
                    EXPECT_EQ(dlg.m_pChosenShip, nullptr) << "Enter picks nothing";
                    ClickRow(dlg, 1);
                }},
               "InPortPicker", "the picker");
    CShip* picked = CInPortShipDlg::s_pfnPickTransferShip(frame, kCountryFreeIndia);
    ExpectEveryStepMade();
    ASSERT_NE(picked, nullptr);
    CString name;
    picked->GetShipName(name);
    EXPECT_EQ(name, "日栄丸");
    EXPECT_GE(doc->m_ShipArray.IndexOfObject(picked), 0) << "the picker changes no ship";
}

TEST_F(InPortShipDlgTest, AnEmptyPickerPicksNothingOnEnterAndEndsOnlyByCancel) {
    // No Japanese base in Japan, and no base by Singapore's name.
    world->kure->m_nSide = kSideAllied;
    world->singapore->m_strName = "昭南";
    QueueSteps({[&](CInPortShipDlg& dlg) {
                    EXPECT_EQ(dlg.GetList().GetCount(), 0);
                    Press(VK_RETURN);
                },
                [&](CInPortShipDlg& dlg) {
                    EXPECT_EQ(dlg.m_pChosenShip, nullptr);
                    // A click on the empty well picks nothing either.
                    ClickNow(dlg.GetList(), CPoint(100, 20));
                    app.H().PumpUntilIdle();
                },
                [&](CInPortShipDlg&) { Press(VK_ESCAPE); }},
               "InPortEmptyPicker", "the empty picker");
    CInPortShipDlg dlg(frame);
    dlg.m_bPicker = 1;
    dlg.m_nPartner = kCountryFreeIndia;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ExpectEveryStepMade();
    EXPECT_EQ(dlg.m_pChosenShip, nullptr);
}

TEST_F(InPortShipDlgTest, ALoadOfTwoLinesMakesADoubleRowWithTheLoadOnItsSecondLine) {
    CShip* loaded = world->AddShip("二行丸", world->transport, world->kure);
    InPortShipWorld::LoadTwoKinds(*loaded);
    ASSERT_TRUE(loaded->IsLoadTwoLines());
    QueueSteps({[&](CInPortShipDlg& dlg) {
                   ASSERT_EQ(InPortNames(dlg.GetShips()), "雪風,損傷丸,日栄丸,第一丸,二行丸");
                   const CRect single = RowRect(dlg, 3);
                   const CRect twoLines = RowRect(dlg, 4);
                   const int h = single.Height() - 2; // the digit's height
                   EXPECT_GT(h, 8);
                   EXPECT_EQ(twoLines.Height(), 2 * h + 2);
                   EXPECT_EQ(twoLines.top, single.bottom);
                   // The load's second line, below the first line's height; the other columns
                   // keep to the first line.
                   const CRect loadSecond(twoLines.left + kColumnLeft[kLoadColumn], twoLines.top + h + 1,
                                          twoLines.left + kColumnRight[kLoadColumn], twoLines.bottom);
                   EXPECT_GT(WhitePixels(dlg.GetList(), loadSecond), 0);
                   const CRect nameSecond(twoLines.left + kColumnLeft[0], twoLines.top + h + 2,
                                          twoLines.left + kColumnRight[0], twoLines.bottom);
                   EXPECT_EQ(WhitePixels(dlg.GetList(), nameSecond), 0);
                   const CRect nameFirst(twoLines.left + kColumnLeft[0], twoLines.top, twoLines.left + kColumnRight[0],
                                         twoLines.top + h + 2);
                   EXPECT_GT(WhitePixels(dlg.GetList(), nameFirst), 0);
                   // Ships in port: the total of the class steps, white on black.
                   EXPECT_EQ(std::string(dlg.GetTotalSteps().GetString()), "20");
                   EXPECT_GT(WhitePixels(dlg, kTotalStepsRect), 0);
                   Press(VK_ESCAPE);
               }},
               "InPortTwoLines", "the ships-in-port list");
    CInPortShipDlg dlg(frame);
    dlg.m_pBase = world->kure;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ExpectEveryStepMade();
}

TEST_F(InPortShipDlgTest, AListedShipThatLeavesLosesItsRowAndTheLastOneGoneCancels) {
    CShip* first = nullptr;
    CShip* second = nullptr;
    QueueSteps({[&](CInPortShipDlg& dlg) {
                   ASSERT_EQ(dlg.GetShips().GetSize(), 3);
                   first = dlg.GetShips().GetAtOrNull(0);
                   second = dlg.GetShips().GetAtOrNull(2);
                   // A ship the list does not hold changes nothing.
                   SendShipGone(dlg, world->damagedTanker);
                   EXPECT_EQ(dlg.GetList().GetCount(), 3);
                   SendShipGone(dlg, dlg.GetShips().GetAtOrNull(1));
                   EXPECT_EQ(InPortNames(dlg.GetShips()), "第一丸,昭南丸");
                   EXPECT_EQ(dlg.GetList().GetCount(), 2);
                   SendShipGone(dlg, first);
                   EXPECT_EQ(dlg.GetList().GetCount(), 1);
                   SendShipGone(dlg, second);
               }},
               "InPortRemoval", "the picker");
    CInPortShipDlg dlg(frame);
    dlg.m_bPicker = 1;
    dlg.m_nPartner = kCountryFreeIndia;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ExpectEveryStepMade();
    EXPECT_EQ(dlg.m_pChosenShip, nullptr);
}

TEST_F(InPortShipDlgTest, TheBaseSheetsButtonOpensTheShipsInPortWhoseRowsOpenTheShipSheet) {
    FillBaseSheetWorld(*doc);
    frame->ShowBaseData(world->kure);
    app.H().PumpUntilIdle();
    ASSERT_NE(frame->m_pBaseDataFrame, nullptr);
    auto* sheet = dynamic_cast<CBaseDataView*>(frame->m_pBaseDataFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->GetSheet().enabled[BaseDataLayout::kShipsInPort]);
    CShip* sunk = nullptr;
    QueueSteps({[&](CInPortShipDlg& dlg) {
                   EXPECT_EQ(WindowText(dlg), "在泊艦船");
                   EXPECT_EQ(ListPlace(dlg), kInPortListRect);
                   EXPECT_EQ(InPortNames(dlg.GetShips()), "雪風,損傷丸,日栄丸,第一丸");
                   EXPECT_TRUE(sheet->IsDialogRunning());
                   EXPECT_EQ(std::string(dlg.GetTotalSteps().GetString()), "16");
                   // The close button lights under the pointer.
                   const CPoint close = kCloseButton.TopLeft() + CPoint(20, 10);
                   MoveNow(dlg, close);
                   EXPECT_TRUE(dlg.IsCloseLit());
                   EXPECT_EQ(Pixel(dlg, close), PictureColor(kCloseLitFace + CPoint(20, 10)));
                   MoveNow(dlg, CPoint(300, 360));
                   EXPECT_FALSE(dlg.IsCloseLit());
                   // A click on a row opens the ship's sheet; the list stays.
                   ClickRow(dlg, 2);
                   ASSERT_NE(frame->m_pShipDataFrame, nullptr);
                   EXPECT_EQ(GetShownShip(), dlg.GetShips().GetAtOrNull(2));
                   EXPECT_TRUE(dlg.IsWindowVisible());
                   frame->m_pShipDataFrame->SendMessage(WM_CLOSE);
                   app.H().PumpUntilIdle();
                   // A ship sunk meanwhile leaves the list through the base sheet.
                   sunk = dlg.GetShips().GetAtOrNull(0);
                   doc->RemoveShip(sunk);
                   EXPECT_EQ(InPortNames(dlg.GetShips()), "損傷丸,日栄丸,第一丸");
                   EXPECT_EQ(std::string(dlg.GetTotalSteps().GetString()), "12");
                   // The close button cancels.
                   ClickNow(dlg, close);
               }},
               "InPortFromBaseSheet", "the ships-in-port list");
    app.H().Click(sheet, BaseDataLayout::kButtons[BaseDataLayout::kShipsInPort].hit.CenterPoint());
    ExpectEveryStepMade();
    EXPECT_FALSE(sheet->IsDialogRunning());
    frame->m_pBaseDataFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
}

TEST_F(InPortShipDlgTest, ARightClickOutsideThePickersListClosesItWithTheDeveloperFlag) {
    ScopedCheckFlag flag(RIGHTCLICK, 1);
    QueueSteps({[&](CInPortShipDlg& dlg) {
                   // Outside the list, the developer's right click closes the picker.
                   const CPoint pt = app.H().ToScreen(&dlg, CPoint(300, 365));
                   app.H().Backend().InjectButton(1, true, pt);
                   app.H().Backend().InjectButton(1, false, pt);
               }},
               "InPortRightClick", "the picker");
    CInPortShipDlg dlg(frame);
    dlg.m_bPicker = 1;
    dlg.m_nPartner = kCountryThailand;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ExpectEveryStepMade();
}

TEST_F(InPortShipDlgTest, APickerRowsMenuNamesTheShipAndOpensItsSheetWithoutPicking) {
    ScopedCheckFlag flag(RIGHTCLICK, 1);
    std::vector<std::string> items;
    CShip* shown = nullptr;
    CInPortShipDlg* picker = nullptr;
    QueueSteps({[&](CInPortShipDlg& dlg) {
                   picker = &dlg;
                   shown = dlg.GetShips().GetAtOrNull(2);
                   ClickAt(dlg.GetList(), RowRect(dlg, 2).CenterPoint(), 1);
               }},
               "InPortMenu", "the picker");
    // The menu's first item shows the ship; its last closes (the developer flag).
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        items = menutest::ItemTexts(*popups[0]);
        menutest::QueueKeys(app.H().Backend(), {VK_DOWN, VK_RETURN});
    });
    // The ship's sheet is the active window now; the picker waits under it, nothing picked.
    app.H().AddStep([&] {
        app.H().PumpUntilIdle();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(GetShownShip(), shown);
        EXPECT_EQ(picker->m_pChosenShip, nullptr);
        if (frame->m_pShipDataFrame) frame->m_pShipDataFrame->SendMessage(WM_CLOSE);
        app.H().PumpUntilIdle();
        const CPoint close = kCloseButton.CenterPoint();
        MoveNow(*picker, close);
        ClickNow(*picker, close);
    });
    CInPortShipDlg dlg(frame);
    dlg.m_bPicker = 1;
    dlg.m_nPartner = kCountryFreeIndia;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ExpectEveryStepMade();
    EXPECT_EQ(items, (std::vector<std::string>{"昭南丸の表示(&I)", "閉じる(&X)"}));
}

} // namespace in_port_ship_dlg_test
