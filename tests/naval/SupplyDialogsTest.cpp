// The port and supply dialogs on the program started headless, each over a picture whose every
// pixel tells where it was taken from: the buttons' lit and greyed faces, the amount field and the
// calculator's requests, the maximum button acting at once, Enter and Esc, the lists of the supply
// at sea and the home-port lists of the fleet redeployment.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/FleetRedeployDlg.h"
#include "naval/FleetRedeployLayout.h"
#include "naval/FuelUnloadDlg.h"
#include "naval/PortSupplyDlg.h"
#include "naval/PortSupplyLayout.h"
#include "naval/RefuelDlg.h"
#include "naval/SeaSupplyDlg.h"
#include "naval/SeaSupplyLayout.h"
#include "platform/WindowDefs.h"
#include "tests/support/BmpFile.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

// The fixture shared by the tests here: it starts the program over the coded pictures, then puts
// one base and two ship classes into the running document. A test adds its ships, queues Step
// callbacks and then calls DoModal, whose modal loop runs them in order against the open dialog.
// The outcome is checked twice, inside the steps on the live window and after DoModal on the model
// objects.
class SupplyDialogsTest : public ModalDialogTest {
protected:
    void SetUp() override {
        // The pictures are written before the program starts, so they are already in place when a
        // dialog comes to load its own. PictureColor gives the colour coded for a picture
        // position, so comparing it with a screen pixel proves which part of the picture was drawn
        // there.
        for (auto [name, size] : {std::pair{PortSupplyLayout::kSupplyPicture, PortSupplyLayout::kPictureSize},
                                  std::pair{PortSupplyLayout::kUnloadPicture, PortSupplyLayout::kPictureSize},
                                  std::pair{SeaSupplyLayout::kPicture, SeaSupplyLayout::kPictureSize},
                                  std::pair{SeaSupplyLayout::kRefuelPicture, SeaSupplyLayout::kRefuelPictureSize},
                                  std::pair{FleetRedeployLayout::kPicture, FleetRedeployLayout::kPictureSize}})
            WriteCodedPicture(name, size);
        ASSERT_TRUE(app.Start());
        doc = app.Frame()->GetTamrelDoc();
        // The base, classes and ships are created with plain new and handed to the document's
        // arrays as pointers. Nothing in these tests deletes them.
        base = new CBase;
        base->m_strName = "呉";
        doc->m_BaseArray.Add(base);
        cruiser = AddClass(7, "妙高型", 2000);
        tanker = AddClass(kShipTypeTanker, "タンカー", 500);
    }
    // The maximum fuel is what sets a ship's room in the tests: a cruiser takes up to 2000, a
    // tanker up to 500 in its own tanks.
    CClass* AddClass(int type, const char* name, int maxFuel) {
        auto* shipClass = new CClass;
        shipClass->m_strName = name;
        shipClass->m_nType = type;
        shipClass->m_nMaxFuel = maxFuel;
        shipClass->m_nFuelConsumption = 100;
        doc->m_ClassArray.Add(shipClass);
        return shipClass;
    }
    // The location may be a base or a fleet, since both are passed as a CBasePoint. The ship
    // starts as not moved, so a test can tell a completed action by the change to moved, and a
    // refused one by the state staying as it was.
    CShip* AddShip(CClass* shipClass, CBasePoint* at, int fuel, const char* name) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nFuel = fuel;
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        doc->m_ShipArray.Add(ship);
        return ship;
    }
    // The cargo is separate from the fuel the tanker burns itself. Its own tanks start at 500, the
    // maximum of its class, so a tanker has no room to receive fuel and whatever leaves the cargo
    // must go to another ship.
    CShip* AddTanker(CBasePoint* at, int cargo, const char* name) {
        CShip* ship = AddShip(tanker, at, 500, name);
        // The cargo list has to be created before m_pCargo is used on the next line.
        ship->CreateCargoList(2);
        ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, cargo);
        return ship;
    }
    // Sets both counters of one material directly. They are kept apart because supplying draws on
    // the not-moved stock, while unloaded fuel arrives in the moved stock.
    void Stock(int material, int notMoved, int moved) {
        base->m_nStock[material][CBase::kNotMoved] = notMoved;
        base->m_nStock[material][CBase::kMoved] = moved;
    }

    CTamrelDoc* doc = nullptr;
    CBase* base = nullptr;
    CClass* cruiser = nullptr;
    CClass* tanker = nullptr;
};

// ---- port supply and fuel unloading

TEST_F(SupplyDialogsTest, AFullShipGreysOkAndMaximumAndNothingActs) {
    using namespace PortSupplyLayout;
    // The ship holds 2000 of 2000, so its room is zero although the base has 800 to give; the
    // greyed buttons therefore come from the ship and not from an empty stock.
    CShip* ship = AddShip(cruiser, base, 2000, "那智");
    Stock(kMaterialFuel, 800, 0);
    CPortSupplyDlg dlg(app.Frame());
    dlg.m_pShip = ship;
    dlg.m_pBase = base;
    // The step is queued here and runs once DoModal below has opened the dialog, so the locals it
    // captures by reference are still alive.
    Step<CPortSupplyDlg>([&](CPortSupplyDlg& d) {
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(client.Size(), kClientSize);
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "港内補給");
        EXPECT_FALSE(d.IsOkButtonEnabled());
        EXPECT_FALSE(d.IsMaxButtonEnabled());
        // The same offset is taken inside the button on screen and inside the greyed face in the
        // picture, so equal colours mean that this face was drawn, and at the right place.
        const CPoint inOk = kOkButton.TopLeft() + CSize(10, 5);
        EXPECT_EQ(Pixel(d, inOk), PictureColor(kOkGrey + CSize(10, 5))) << "OK shows its greyed face";
        EXPECT_EQ(Pixel(d, kMaxButton.TopLeft() + CSize(10, 5)), PictureColor(kMaxGrey + CSize(10, 5)));
        EXPECT_EQ(Pixel(d, CPoint(5, 5)), PictureColor(CPoint(5, 5))) << "the picture behind";
        ClickAt(d, inOk);
        Press(VK_RETURN);
    });
    // A separate step lets the click and the key of the previous one take effect first. Had either
    // of them closed the dialog, it would no longer be the active window here.
    Step<CPortSupplyDlg>([&](CPortSupplyDlg& d) {
        EXPECT_EQ(CWnd::GetActiveWindow(), &d) << "a greyed OK and Enter without a maximum do nothing";
        Press(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ship->m_nState, kShipStateNotMoved);
    EXPECT_EQ(base->GetStock(kMaterialFuel, CBase::kNotMoved), 800);
}

TEST_F(SupplyDialogsTest, TheMaximumButtonTakesWhatTheBaseHasAndActsAtOnce) {
    using namespace PortSupplyLayout;
    // The ship has room for 1000 but the base has 500 not moved, so the maximum is 500 and the
    // fuel ends at 1500. The 60 already moved must stay out of it; counting them would give 1560.
    CShip* ship = AddShip(cruiser, base, 1000, "羽黒");
    Stock(kMaterialFuel, 500, 60);
    CPortSupplyDlg dlg(app.Frame());
    dlg.m_pShip = ship;
    dlg.m_pBase = base;
    Step<CPortSupplyDlg>([&](CPortSupplyDlg& d) {
        EXPECT_TRUE(d.IsMaxButtonEnabled());
        EXPECT_FALSE(d.IsOkButtonEnabled()) << "nothing asked for yet";
        // The pointer is moved in one step and the lit face read in the next, after the move has
        // been handled and the button redrawn.
        MoveTo(d, kMaxButton.CenterPoint());
    });
    Step<CPortSupplyDlg>([&](CPortSupplyDlg& d) {
        EXPECT_EQ(Pixel(d, kMaxButton.TopLeft() + CSize(10, 5)), PictureColor(kMaxLit + CSize(10, 5)));
        // No click on OK follows: this one click has to carry out the supply and close the dialog
        // with IDOK.
        ClickAt(d, kMaxButton.CenterPoint());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ship->m_nFuel, 1500);
    EXPECT_EQ(base->GetStock(kMaterialFuel, CBase::kNotMoved), 0);
    EXPECT_EQ(base->GetStock(kMaterialFuel, CBase::kMoved), 60);
    EXPECT_EQ(ship->m_nState, kShipStateMoved);
}

TEST_F(SupplyDialogsTest, ATypedAmountIsHeldToTheStockAndOkActs) {
    using namespace PortSupplyLayout;
    CShip* ship = AddShip(cruiser, base, 1000, "足柄");
    Stock(kMaterialFuel, 500, 0);
    CPortSupplyDlg dlg(app.Frame());
    dlg.m_pShip = ship;
    dlg.m_pBase = base;
    Step<CPortSupplyDlg>([&](CPortSupplyDlg& d) {
        CNumberEdit& field = d.GetAmountEntry().Edit();
        CString text;
        field.GetWindowText(text);
        EXPECT_EQ(text, "0");
        field.SetFocus();
        // Selecting the whole text makes the typed digits replace the initial 0 instead of being
        // added to it.
        field.SetSel(0, -1);
        app.H().Backend().InjectText("800");
    });
    Step<CPortSupplyDlg>([&](CPortSupplyDlg& d) {
        // The ship could take 1000, so it is the stock of 500 that limits the request. The field's
        // text is checked as well, since the corrected amount must also be shown to the player.
        EXPECT_EQ(d.GetRules().GetAmount(), 500) << "800 asked, 500 at the base";
        CString text;
        d.GetAmountEntry().Edit().GetWindowText(text);
        EXPECT_EQ(text, "500");
        EXPECT_TRUE(d.IsOkButtonEnabled());
        ClickAt(d, kOkButton.CenterPoint());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ship->m_nFuel, 1500);
}

TEST_F(SupplyDialogsTest, FuelUnloadingIgnoresEnterAndItsMaximumStopsAtTheStockCap) {
    using namespace PortSupplyLayout;
    CShip* ship = AddShip(cruiser, base, 1500, "妙高");
    // The moved stock has room for 49 more, so the maximum unloads 49 and the ship keeps 1500 - 49
    // = 1451. Both counters together already exceed kMaxStock, which shows that the cap applies to
    // the moved counter by itself.
    Stock(kMaterialFuel, 300, CBase::kMaxStock - 49);
    CFuelUnloadDlg dlg(app.Frame());
    dlg.m_pShip = ship;
    dlg.m_pBase = base;
    Step<CFuelUnloadDlg>([&](CFuelUnloadDlg& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "燃料揚陸");
        EXPECT_FALSE(d.IsOkButtonEnabled());
        EXPECT_TRUE(d.IsMaxButtonEnabled());
        Press(VK_RETURN);
    });
    Step<CFuelUnloadDlg>([&](CFuelUnloadDlg& d) {
        EXPECT_EQ(CWnd::GetActiveWindow(), &d) << "Enter does nothing here";
        ClickAt(d, kMaxButton.CenterPoint());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ship->m_nFuel, 1451);
    EXPECT_EQ(base->GetStock(kMaterialFuel, CBase::kMoved), CBase::kMaxStock);
    EXPECT_EQ(ship->m_nState, kShipStateMoved);
}

// ---- the supply at sea

TEST_F(SupplyDialogsTest, RefuelAnAmountOfZeroEndsWithOkAndMovesNothing) {
    using namespace SeaSupplyLayout;
    CTF* fleet = new CTF;
    doc->AddFleet(fleet);
    // The receiver has room for 1300, more than the 400 in the cargo, so the cargo is the limit
    // and the fuel afterwards would be 700 + 400 = 1100.
    CShip* receiver = AddShip(cruiser, fleet, 700, "鳥海");
    CShip* supplier = AddTanker(fleet, 400, "速吸");
    CRefuelDlg dlg(app.Frame());
    dlg.m_pReceiver = receiver;
    dlg.m_pSupplier = supplier;
    Step<CRefuelDlg>([&](CRefuelDlg& d) {
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(client.Size(), kRefuelClientSize);
        EXPECT_EQ(d.GetCargoLeft(), 400);
        EXPECT_EQ(d.GetFuelAfter(), 700);
        // Space asks for the most the receiver can take: all 400 of the cargo.
        d.GetAmountEntry().Edit().SetFocus();
        app.H().Backend().InjectText(" ");
    });
    Step<CRefuelDlg>([&](CRefuelDlg& d) {
        EXPECT_EQ(d.GetAmount(), 400);
        EXPECT_EQ(d.GetCargoLeft(), 0);
        EXPECT_EQ(d.GetFuelAfter(), 1100);
        // The amount goes back to zero after 400 had been shown, so OK must act on the last
        // request. Both ships then keep their starting values.
        d.RequestAmount(0);
        ClickAt(d, kRefuelOkButton.CenterPoint());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(receiver->m_nFuel, 700);
    EXPECT_EQ(supplier->GetFuelCargo(), 400);
}

// One request to open the refuelling dialog, kept so that a test can check which two ships were
// passed.
struct RefuelCall {
    CShip* receiver;
    CShip* supplier;
};
// Held at namespace scope because the recorder is a free function with no fixture to write to. It
// outlives a single test, so SetUp clears it.
std::vector<RefuelCall> g_refuels;

// Stands in for the modal refuelling dialog. It answers IDCANCEL and touches neither ship, so the
// supply dialog carries on as if the player had backed out.
int RecordRefuel(CWnd*, CShip* receiver, CShip* supplier) {
    g_refuels.push_back({receiver, supplier});
    return IDCANCEL;
}

// Adds an empty fleet and replaces the refuelling dialog with the recorder, so a click on a ship
// leaves a record instead of opening a second modal window.
class SeaSupplyDlgTest : public SupplyDialogsTest {
protected:
    void SetUp() override {
        // The base fixture must run first, as it provides the document the fleet is added to.
        SupplyDialogsTest::SetUp();
        g_refuels.clear();
        // The runner is a static member shared by the whole process, so the previous one is kept
        // and put back in TearDown for the tests that follow.
        m_saved = CSeaSupplyDlg::s_pfnRefuel;
        CSeaSupplyDlg::s_pfnRefuel = RecordRefuel;
        fleet = new CTF;
        fleet->m_strName = "第二補給隊";
        doc->AddFleet(fleet);
    }
    void TearDown() override { CSeaSupplyDlg::s_pfnRefuel = m_saved; }
    CPoint RowPoint(CHoverListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    void ClickRow(CHoverListBox& list, int row) {
        CPoint at = RowPoint(list, row);
        // GetItemRect answers in the list's own client coordinates, while the injected click needs
        // screen coordinates.
        list.ClientToScreen(&at);
        ClickScreenPoint(app.H().Backend(), at);
    }

    CTF* fleet = nullptr;
    CSeaSupplyDlg::RefuelRunner m_saved = nullptr;
};

TEST_F(SeaSupplyDlgTest, AShipClickedIsRefuelledFromTheCarrierChosen) {
    CShip* ship = AddShip(cruiser, fleet, 300, "高雄");
    CShip* first = AddTanker(fleet, 100, "鶴見");
    CShip* second = AddTanker(fleet, 300, "知床");
    CSeaSupplyDlg dlg(app.Frame());
    dlg.m_pForce = fleet;
    Step<CSeaSupplyDlg>([&](CSeaSupplyDlg& d) {
        // The two tankers are carriers, but they also appear among the ships, which makes three
        // rows there with the cruiser.
        EXPECT_EQ(d.GetCarrierList().GetCount(), 2);
        EXPECT_EQ(d.GetShipList().GetCount(), 3);
        ClickRow(d.GetCarrierList(), 1);
    });
    Step<CSeaSupplyDlg>([&](CSeaSupplyDlg& d) {
        // The selection is compared with whatever carrier stands at index 1, so the test does not
        // depend on the order in which the two tankers are listed.
        EXPECT_EQ(d.GetSupply().GetSelectedCarrierShip(), d.GetSupply().GetCarriers().GetAtOrNull(1));
        ClickRow(d.GetShipList(), 0);
    });
    Step<CSeaSupplyDlg>([&](CSeaSupplyDlg&) { Press(VK_RETURN); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(g_refuels.size(), 1u);
    EXPECT_EQ(g_refuels[0].receiver, dlg.GetSupply().GetShips().GetAtOrNull(0));
    EXPECT_EQ(g_refuels[0].supplier, dlg.GetSupply().GetCarriers().GetAtOrNull(1));
    // Confirms that the supplier is one of the tankers added here, which also rules out a null
    // from GetAtOrNull.
    EXPECT_TRUE(g_refuels[0].supplier == first || g_refuels[0].supplier == second);
    EXPECT_EQ(ship->GetNewestSnapshot(), nullptr) << "Enter ended the supply";
}

TEST_F(SeaSupplyDlgTest, TheButtonsRefuelAllResetAndEnd) {
    using namespace SeaSupplyLayout;
    // The cruiser lacks 300, so refuelling all takes it to 2000 and the cargo from 500 to 200.
    // Reset must restore both sides, and the second round must reach the same figures again.
    CShip* ship = AddShip(cruiser, fleet, 1700, "愛宕");
    CShip* oiler = AddTanker(fleet, 500, "鳴戸");
    CSeaSupplyDlg dlg(app.Frame());
    dlg.m_pForce = fleet;
    Step<CSeaSupplyDlg>([&](CSeaSupplyDlg& d) { ClickAt(d, kRefuelAllButton.CenterPoint()); });
    Step<CSeaSupplyDlg>([&](CSeaSupplyDlg& d) {
        EXPECT_EQ(ship->m_nFuel, 2000);
        EXPECT_EQ(oiler->GetFuelCargo(), 200);
        ClickAt(d, kResetButton.CenterPoint());
    });
    Step<CSeaSupplyDlg>([&](CSeaSupplyDlg& d) {
        EXPECT_EQ(ship->m_nFuel, 1700);
        EXPECT_EQ(oiler->GetFuelCargo(), 500);
        ClickAt(d, kRefuelAllButton.CenterPoint());
    });
    Step<CSeaSupplyDlg>([&](CSeaSupplyDlg& d) { ClickAt(d, kEndButton.CenterPoint()); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ship->m_nFuel, 2000);
    EXPECT_EQ(oiler->GetFuelCargo(), 200);
    // Ending keeps the refuelled amounts, and no snapshot may remain on the ship once the dialog
    // has closed.
    EXPECT_EQ(ship->GetNewestSnapshot(), nullptr);
}

TEST_F(SeaSupplyDlgTest, WithoutACarrierAShipClickOpensNothing) {
    // The fleet holds a cruiser and no tanker, so there is no supplier to pass on and the recorder
    // must stay empty.
    AddShip(cruiser, fleet, 300, "摩耶");
    CSeaSupplyDlg dlg(app.Frame());
    dlg.m_pForce = fleet;
    Step<CSeaSupplyDlg>([&](CSeaSupplyDlg& d) { ClickRow(d.GetShipList(), 0); });
    Step<CSeaSupplyDlg>([&](CSeaSupplyDlg&) { Press(VK_ESCAPE); });
    EXPECT_EQ(dlg.DoModal(), IDOK) << "Esc ends the supply as the end button does";
    EXPECT_TRUE(g_refuels.empty());
}

// ---- the fleet redeployment

TEST_F(SupplyDialogsTest, KureChosenForTheThirdListPutsTheThirdFleetInPortThere) {
    using namespace FleetRedeployLayout;
    CTF* fleets[3];
    // The loop variable is a reference to the pointer, so each new fleet is stored in the array
    // and can be checked after the dialog has closed.
    for (CTF*& fleet : fleets) {
        fleet = new CTF;
        fleet->SetPosition(CPoint(200, 200));
        doc->AddFleet(fleet);
    }
    CFleetRedeployDlg dlg(app.Frame());
    Step<CFleetRedeployDlg>([&](CFleetRedeployDlg& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "艦隊再配置");
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(client.Size(), kClientSize);
        // Five lists are offered although the document has three fleets, and each has nine entries
        // although it has one base, so neither count follows from the data set up here.
        for (int list = 0; list < 5; ++list) {
            ASSERT_NE(d.GetList(list), nullptr);
            EXPECT_EQ(d.GetList(list)->GetCount(), 9);
            EXPECT_EQ(d.GetList(list)->GetCurSel(), 0);
        }
        CString text;
        d.GetList(2)->GetLBText(6, text);
        EXPECT_EQ(text, "呉");
        // The key presses go to the window with the focus. Starting from entry 0, six of them
        // reach entry 6, the one just read as 呉.
        d.GetList(2)->SetFocus();
        for (int i = 0; i < 6; ++i)
            Press(VK_DOWN);
    });
    Step<CFleetRedeployDlg>([&](CFleetRedeployDlg& d) {
        EXPECT_EQ(d.GetList(2)->GetCurSel(), 6);
        MoveTo(d, kOkButton.CenterPoint());
    });
    Step<CFleetRedeployDlg>([&](CFleetRedeployDlg& d) {
        EXPECT_TRUE(d.IsOkLit());
        EXPECT_EQ(Pixel(d, kOkButton.TopLeft() + CSize(20, 10)), PictureColor(kOkLitFace + CSize(20, 10)));
        ClickAt(d, kOkButton.CenterPoint());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(fleets[2]->m_pPortBase, base);
    // A fleet put in port loses its place on the map: its position becomes (-1, -1) and
    // m_pPortBase names the base instead.
    EXPECT_EQ(fleets[2]->GetPosition(), CPoint(-1, -1));
    // The lists left at entry 0 must not change their fleets, so the first gains no port and the
    // second stays at (200, 200).
    EXPECT_EQ(fleets[0]->m_pPortBase, nullptr);
    EXPECT_EQ(fleets[1]->GetPosition(), CPoint(200, 200));
}

} // namespace
