// The landing force dialog on the program started headless: the fleet's cargo ships in the list
// with the first loaded one current, a fuel row refused with its reason in the message area, OK
// disabled until a landing has units and ammunition, a typed count cut to the target's room, the
// force and garrison views (an unscouted garrison hidden), take-all, and the force taken only after
// OK: Cancel leaves every ship's cargo as it was.
#include "land/LandingOrganizeDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "land/LandingOrganizeLayout.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/Surface.h"
#include "platform/WindowDefs.h"
#include "shell/TamrelApp.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/SheetOpenRecorder.h"
#include "tests/support/TextFit.h"

namespace {

using namespace LandingOrganizeLayout;

constexpr std::uint32_t kCurrentShipGreen = 0x00FF00;
constexpr std::uint32_t kMessageYellow = 0xFFFF00;

class LandingOrganizeDlgTest : public DialogFixture<CLandingOrganizeDlg>, public CorpsListFixture {
protected:
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        ASSERT_TRUE(app.Start());
        target.m_strName = "ツラギ";
        target.m_nSide = kSideAllied;
        target.m_nArea = 0; // room for 270 units
        fleet.m_strName = "第二上陸隊";
        freighter.m_nType = kShipTypeLargeTransport;
        freighter.m_nUpperSteps = 10;
        freighter.m_nHullId = -1;
        freighter.m_nMaxCargoKinds = 4;
        freighter.m_nMaxCargo = 5000;
    }

    CShip* AddShip(const char* name, CBasePoint* at) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = &freighter;
        ship->InitFromClass();
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ships.Add(ship.get());
        owned.push_back(std::move(ship));
        return owned.back().get();
    }
    static void Carry(CShip& ship, CCorps* type, int n) {
        ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddCorps(type), CCarryList::kNotMoved, n);
    }
    static void CarryMaterial(CShip& ship, int material, int n) {
        ship.m_pCargo->AddAmount(ship.m_pCargo->FindOrAddMaterial(material), CCarryList::kNotMoved, n);
    }
    static int Aboard(const CShip& ship, int slot) { return ship.m_pCargo->GetAmount(slot, CCarryList::kNotMoved); }

    int Run(const std::vector<Step>& steps) {
        dialog = std::make_unique<CLandingOrganizeDlg>(app.Frame());
        dialog->m_pTarget = &target;
        dialog->m_pFleet = &fleet;
        dialog->m_pAllShips = &ships;
        QueueSteps(steps, "LandingOrganizeDlg", "no landing dialog is waiting");
        const int answer = static_cast<int>(dialog->DoModal());
        ExpectEveryStepMade();
        return answer;
    }

    void TypeInto(CLandingOrganizeDlg& open, int id, const char* text) {
        CWnd* field = open.GetDlgItem(id);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    CRect ShipRow(CLandingOrganizeDlg& open, int row) {
        CRect rect;
        open.GetList().GetItemRect(row, &rect);
        rect.OffsetRect(kShipList.left, kShipList.top);
        return rect;
    }
    bool OkShownDisabled(CLandingOrganizeDlg& open) {
        const CSize inside(20, 8);
        return Pixel(open, kOkButton.TopLeft() + inside) == PictureColor(kOkDisabledFace + inside);
    }

    CBase target;
    CTF fleet;
    CClass freighter;
    CShipArray ships;
    std::vector<std::unique_ptr<CShip>> owned;
    std::unique_ptr<CLandingOrganizeDlg> dialog;
};

// The empty first ship is passed by; the freighter with fuel ahead of its troops is current. Its fuel row is refused
// and says why under the pointer; OK stays disabled; Cancel takes nothing off the ships.
TEST_F(LandingOrganizeDlgTest, TheFirstLoadedShipIsCurrentAndAFuelRowExplainsItsRefusal) {
    AddShip("空船丸", &fleet);
    CShip* loaded = AddShip("燃料丸", &fleet);
    CarryMaterial(*loaded, kMaterialFuel, 400);
    Carry(*loaded, attack, 30);
    AddShip("他所丸", &target);
    const int answer = Run({[&](CLandingOrganizeDlg& open) {
        EXPECT_EQ(WindowText(open), "上陸編成");
        EXPECT_EQ(ClientSize(open), kClientSize);
        EXPECT_EQ(open.GetList().GetCount(), 2) << "only the fleet's ships";
        EXPECT_EQ(open.GetRules()->GetCurrent(), 1);
        EXPECT_GT(PixelsOf(open, ShipRow(open, 1), kCurrentShipGreen), 10);
        EXPECT_EQ(PixelsOf(open, ShipRow(open, 0), kCurrentShipGreen), 0);
        EXPECT_EQ(open.GetTargetFact(2), "上陸");
        EXPECT_EQ(open.GetCaptionPlate(), -1) << "a new landing keeps the face's own caption";
        CWnd* fuel = open.GetDlgItem(kFirstEditId);
        ASSERT_NE(fuel, nullptr);
        EXPECT_TRUE(fuel->IsWindowVisible());
        EXPECT_FALSE(fuel->IsWindowEnabled());
        EXPECT_TRUE(open.GetDlgItem(kFirstEditId + 1)->IsWindowEnabled());
        EXPECT_TRUE(OkShownDisabled(open));
        MoveNow(open, CargoEdit(0).CenterPoint());
        EXPECT_EQ(open.GetMessageCode(), 200);
        EXPECT_GT(PixelsOf(open, kMessageArea, kMessageYellow), 10) << "種類数オーバー in yellow";
        MoveNow(open, CargoEdit(1).CenterPoint());
        EXPECT_EQ(open.GetMessageCode(), 0);
        TypeInto(open, kFirstEditId + 1, "12");
        EXPECT_EQ(open.GetRules()->GetEntry(1, 1), 12);
        EXPECT_FALSE(open.GetRules()->IsOkEnabled()) << "a new landing needs ammunition too";
        ClickNow(open, kCancelButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(dialog->TakeLandingForce(), nullptr);
    EXPECT_EQ(Aboard(*loaded, 0), 400);
    EXPECT_EQ(Aboard(*loaded, 1), 30);
}

// The name buttons open the fleet's and the target's sheets, a troop row's button its type's; a
// material row's marker opens nothing.
TEST_F(LandingOrganizeDlgTest, NameAndCargoButtonsOpenTheirSheets) {
    CShip* loaded = AddShip("燃料丸", &fleet);
    CarryMaterial(*loaded, kMaterialFuel, 400);
    Carry(*loaded, attack, 30);
    SheetOpenRecorder sheets;
    const int answer = Run({[&](CLandingOrganizeDlg& open) {
        for (const CRect& button : {kFleetButton, kTargetButton, CargoButton(0), CargoButton(1)}) {
            ClickNow(open, button.CenterPoint());
            app.H().PumpUntilIdle();
            sheets.CloseOpen();
        }
        EXPECT_EQ(sheets.Opened(),
                  (std::vector<SheetOpen>{
                      {PopupKind::TFData, &fleet}, {PopupKind::BaseData, &target}, {PopupKind::CorpsData, attack}}));
        ClickNow(open, kCancelButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

// Joining a battle with 200 units at a base with room for 270: 999 typed becomes 70, the right
// table goes back to the force, and OK lands the 70; the ship keeps the rest.
TEST_F(LandingOrganizeDlgTest, ATypedCountIsCutToTheTargetsRoomAndOkLandsIt) {
    target.EnsureBattleAttacker();
    Load(*target.GetBattleAttacker(), {{attack, 200, 0}});
    CShip* ship = AddShip("第一丸", &fleet);
    Carry(*ship, attack2, 100);
    CarryMaterial(*ship, kMaterialAmmunition, 50);
    const int answer = Run({[&](CLandingOrganizeDlg& open) {
        EXPECT_EQ(open.GetCaptionPlate(), kCaptionJoin);
        EXPECT_EQ(open.GetRightName(0), "歩兵") << "the battle's attacking force is the force";
        ClickNow(open, kGarrisonViewButton.CenterPoint());
        EXPECT_TRUE(open.IsGarrisonShown());
        TypeInto(open, kFirstEditId, "999");
        EXPECT_EQ(WindowText(*open.GetDlgItem(kFirstEditId)), "70");
        EXPECT_FALSE(open.IsGarrisonShown()) << "an entry shows the force";
        EXPECT_EQ(open.GetRightName(1), "砲兵");
        EXPECT_EQ(open.GetRightCount(1), "70");
        EXPECT_TRUE(open.GetRules()->IsOkEnabled()) << "joining a battle: units alone";
        EXPECT_FALSE(OkShownDisabled(open));
        ClickNow(open, kOkButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDOK);
    const auto force = dialog->TakeLandingForce();
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(Contents(*force), (std::vector<CorpsSlot>{{attack2, 70, 0}}));
    EXPECT_EQ(force->GetAmmo(), 0);
    EXPECT_EQ(Aboard(*ship, 0), 30);
    EXPECT_EQ(Aboard(*ship, 1), 50);
    EXPECT_EQ(dialog->TakeLandingForce(), nullptr) << "the ships are unloaded once";
    EXPECT_EQ(Aboard(*ship, 0), 30);
}

// The garrison view: an unscouted base hides its units; a scouted one shows both counts; the
// garrison's ammunition is never known.
TEST_F(LandingOrganizeDlgTest, TheGarrisonViewHidesAnUnscoutedBase) {
    Load(target.m_CorpsList, {{guard, 25, 5}});
    Carry(*AddShip("第一丸", &fleet), attack, 10);
    for (const bool scouted : {false, true}) {
        SCOPED_TRACE(scouted ? "scouted" : "not scouted");
        target.SetScouted(scouted ? 1 : 0);
        const int answer = Run({[&](CLandingOrganizeDlg& open) {
            ClickNow(open, kGarrisonViewButton.CenterPoint());
            ASSERT_TRUE(open.IsGarrisonShown());
            EXPECT_EQ(open.GetRightName(0), scouted ? "守備" : "?????????");
            EXPECT_EQ(open.GetRightCount(0), scouted ? "30" : "???");
            EXPECT_EQ(open.GetRightName(1), scouted ? "" : "?????????");
            EXPECT_EQ(open.GetRightAmmo(), "-------");
            ClickNow(open, kForceViewButton.CenterPoint());
            EXPECT_FALSE(open.IsGarrisonShown());
            EXPECT_EQ(open.GetRightName(0), "");
            Press(VK_ESCAPE);
        }});
        EXPECT_EQ(answer, IDCANCEL);
    }
}

// Take-all over two ships: the first lands 250 troops and its ammunition, the second what room is
// left of 270; made current, the second ship's row shows its entry and its empty row no field.
TEST_F(LandingOrganizeDlgTest, TakeAllLandsShipByShipAndOkAccepts) {
    target.m_nArea = 0;
    CShip* first = AddShip("第一丸", &fleet);
    Carry(*first, attack, 250);
    CarryMaterial(*first, kMaterialAmmunition, 80);
    CShip* second = AddShip("第二丸", &fleet);
    Carry(*second, attack2, 40);
    const int answer = Run({[&](CLandingOrganizeDlg& open) {
                                ClickNow(open, kTakeAllButton.CenterPoint());
                                EXPECT_EQ(WindowText(*open.GetDlgItem(kFirstEditId)), "250");
                                EXPECT_EQ(WindowText(*open.GetDlgItem(kFirstEditId + 1)), "80");
                                ClickAt(open, ShipRow(open, 1).TopLeft() + CSize(30, 4));
                            },
                            [&](CLandingOrganizeDlg& open) {
                                EXPECT_EQ(open.GetRules()->GetCurrent(), 1);
                                EXPECT_EQ(WindowText(*open.GetDlgItem(kFirstEditId)), "20") << "270 - 250";
                                EXPECT_FALSE(open.GetDlgItem(kFirstEditId + 1)->IsWindowVisible());
                                Press(VK_RETURN);
                            }});
    EXPECT_EQ(answer, IDOK);
    const auto force = dialog->TakeLandingForce();
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(Contents(*force), (std::vector<CorpsSlot>{{attack, 250, 0}, {attack2, 20, 0}}));
    EXPECT_EQ(force->GetAmmo(), 80);
    EXPECT_EQ(Aboard(*first, 0), 0);
    EXPECT_EQ(Aboard(*second, 0), 20);
}

// A grey OK tried by click or Enter says in the message area what the landing lacks, and where
// troops and ammunition are put aboard when none are; the dialog stays. The words fit the area, and
// the next change takes them away.
TEST_F(LandingOrganizeDlgTest, TryingTheGreyOkSaysWhatTheLandingLacks) {
    const struct Case {
        const char* what;
        int troops;
        int ammo;
        bool enter;
        const char* firstLine;
    } cases[] = {
        {"nothing aboard", 0, 0, false, "部隊も弾薬も積んでいません"},
        {"troops alone", 30, 0, true, "弾薬を積んでいません"},
        {"both aboard", 30, 80, false, "上陸する部隊と弾薬の数を"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ships.RemoveAll();
        owned.clear();
        CShip* ship = AddShip("輸送丸", &fleet);
        if (c.troops) Carry(*ship, attack, c.troops);
        if (c.ammo) CarryMaterial(*ship, kMaterialAmmunition, c.ammo);
        const auto tryOk = [&](CLandingOrganizeDlg& open) {
            EXPECT_TRUE(OkShownDisabled(open));
            EXPECT_EQ(PixelsOf(open, kMessageArea, kMessageYellow), 0);
            if (c.enter)
                Press(VK_RETURN);
            else
                ClickNow(open, kOkButton.CenterPoint());
        };
        const auto told = [&](CLandingOrganizeDlg& open) {
            const CString text = open.GetOkLackText();
            EXPECT_EQ(std::string(text.GetString()).substr(0, std::string(c.firstLine).size()), c.firstLine);
            EXPECT_GT(PixelsOf(open, kMessageArea, kMessageYellow), 10);
            std::vector<CString> lines{CString()};
            for (const char* p = text.GetString(); *p; ++p) {
                if (*p == '\n')
                    lines.emplace_back();
                else
                    lines.back() += *p;
            }
            CSurface scratch(1, 1);
            CDC dc;
            dc.AttachToSurface(&scratch, CPoint(0, 0), scratch.Bounds());
            dc.SelectObject(&FontPGothic16);
            const int lineHeight = kMessageArea.Height() / static_cast<int>(lines.size());
            for (const CString& line : lines)
                EXPECT_TRUE(TextFitsBox(dc, line, CRect(0, 0, kMessageArea.Width(), lineHeight)));
            ClickNow(open, kTakeAllButton.CenterPoint());
            EXPECT_TRUE(open.GetOkLackText().IsEmpty()) << "a change takes the words away";
            ClickNow(open, kCancelButton.CenterPoint());
        };
        EXPECT_EQ(Run({tryOk, told}), IDCANCEL);
    }
}

} // namespace
