// The bombardment order: the fleet's usable guns by calibre row and the final distance the field
// holds, first as rules alone, then in the dialog on the program started headless (the field,
// the calculator, the painted buttons and what Enter, Esc and the clicks end it with).
#include "naval/BombardmentOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "naval/BombardmentDlg.h"
#include "naval/BombardmentLayout.h"
#include "platform/WindowDefs.h"
#include "shell/CalcWnd.h"
#include "shell/NumberEdit.h"
#include "tests/support/DialogFixture.h"

namespace {

using namespace BombardmentLayout;

constexpr int kBattleship = 4;
constexpr int kHeavyCruiser = 7;
constexpr int kDestroyer = 16;

// Weapons by their place in the weapon table.
constexpr int kGun46 = 1;
constexpr int kGun36 = 6;
constexpr int kGun20 = 8;
constexpr int kGun15 = 10;
constexpr int kGun14 = 12;
constexpr int kHighAngle133 = 13;
constexpr int kGun127 = 14;
constexpr int kTorpedo61 = 24;

struct Slot {
    int weapon;
    int mounts;
    int uses;
};

// A class with the given slots and a ship of it, full strength.
struct ShipOfSlots {
    std::unique_ptr<CClass> shipClass;
    std::unique_ptr<CShip> ship;
};

ShipOfSlots MakeShip(int type, const std::vector<Slot>& slots, CBasePoint* at) {
    ShipOfSlots made{std::make_unique<CClass>(), std::make_unique<CShip>()};
    made.shipClass->m_nType = type;
    made.shipClass->m_nUpperSteps = 8;
    for (size_t i = 0; i < slots.size(); ++i) {
        made.shipClass->m_nWeapon[i] = slots[i].weapon;
        made.shipClass->m_nCount[i] = slots[i].mounts;
    }
    made.ship->m_pClass = made.shipClass.get();
    made.ship->m_nUpperSteps = 8;
    for (size_t i = 0; i < slots.size(); ++i)
        made.ship->m_nWeaponUses[i] = slots[i].uses;
    made.ship->m_nState = kShipStateNotMoved;
    made.ship->m_pLocation = at;
    return made;
}

// A battleship with 8 × 46 cm and 12 × 15 cm that has no shells left for its secondaries, a heavy
// cruiser with 10 × 20 cm, 4 × 14 cm and 4 × 13.3 cm high-angle guns, a destroyer with 6 × 12.7 cm
// and torpedoes, and at another place a battleship with 36 cm guns that must not count.
TEST(BombardmentOrderTest, CountsTheUsableGunsOfTheShipsAtTheFleetByRow) {
    CTF fleet;
    CTF elsewhere;
    std::vector<ShipOfSlots> ships;
    ships.push_back(MakeShip(kBattleship, {{kGun46, 8, 5}, {kGun15, 12, 0}}, &fleet));
    ships.push_back(MakeShip(kHeavyCruiser, {{kGun20, 10, 4}, {kGun14, 4, 3}, {kHighAngle133, 4, 3}}, &fleet));
    ships.push_back(MakeShip(kDestroyer, {{kGun127, 6, 5}, {kTorpedo61, 8, 2}}, &fleet));
    ships.push_back(MakeShip(kBattleship, {{kGun36, 8, 5}}, &elsewhere));
    CShipArray all;
    for (const ShipOfSlots& s : ships)
        all.Add(s.ship.get());

    CBombardmentOrder order;
    order.CountFleetGuns(all, &fleet);
    const std::vector<std::string> expected{"0門", "8門",  "0門", "0門", "0門", "0門", "0門",
                                            "0門", "10門", "0門", "0門", "8門", "6門", "0門"};
    std::vector<std::string> shown;
    for (int row = 0; row < CBombardmentOrder::kGunRows; ++row)
        shown.push_back(order.GetGunText(row).GetString());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(order.GetGunText(14), "0門") << "no row past 12 cm";
}

// -1 (Space, the maximum) gives the nearest distance; 20 or more the farthest; below 6 is held
// but cannot be confirmed.
TEST(BombardmentOrderTest, DistanceRules) {
    struct Case {
        int value;
        int distance;
        bool ok;
    };
    const Case cases[] = {
        {-1, 6, true}, {25, 19, true}, {20, 19, true}, {19, 19, true}, {12, 12, true},
        {6, 6, true},  {5, 5, false},  {3, 3, false},  {0, 0, false},
    };
    CBombardmentOrder order;
    EXPECT_EQ(order.GetDistance(), 6);
    EXPECT_TRUE(order.IsOkEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(order.SetDistance(c.value), c.distance);
        EXPECT_EQ(order.GetDistance(), c.distance);
        EXPECT_EQ(order.IsOkEnabled(), c.ok);
    }
}

class BombardmentDlgTest : public DialogFixture<CBombardmentDlg> {
protected:
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        ASSERT_TRUE(app.Start());
        CTamrelDoc* doc = app.Frame()->GetTamrelDoc();
        auto made = std::make_unique<CTF>();
        made->m_nNumber = 0;
        made->SetPosition(CPoint(250, 150));
        fleet = made.get();
        doc->AddFleet(made.release());
        // 8 × 46 cm on a battleship, 6 × 12.7 cm on a destroyer.
        std::vector<ShipOfSlots> ships;
        ships.push_back(MakeShip(kBattleship, {{kGun46, 8, 5}}, fleet));
        ships.push_back(MakeShip(kDestroyer, {{kGun127, 6, 5}}, fleet));
        for (ShipOfSlots& s : ships) {
            doc->m_ClassArray.Add(s.shipClass.release());
            doc->m_ShipArray.Add(s.ship.release());
        }
    }

    int Run(const std::vector<Step>& steps) {
        QueueSteps(steps, "BombardmentDlg", "no bombardment order is waiting");
        CBombardmentDlg dlg(app.Frame());
        dlg.m_pFleet = fleet;
        const int answer = dlg.DoModal();
        distance = dlg.GetDistance();
        ExpectEveryStepMade();
        return answer;
    }
    void Type(CBombardmentDlg& dlg, const char* text) {
        dlg.GetDistanceEdit().SetFocus();
        dlg.GetDistanceEdit().SetSel(0, -1);
        app.H().Backend().InjectText(text);
    }
    std::string EditText(CBombardmentDlg& dlg) { return WindowText(dlg.GetDistanceEdit()); }
    // Whether the button shows the face cut from below the shown part.
    bool ShowsFace(CWnd& dlg, const CRect& button, CPoint face) {
        const CPoint inside(button.left + 5, button.top + 5);
        return Pixel(dlg, inside) == PictureColor(CPoint(face.x + 5, face.y + 5));
    }

    CTF* fleet = nullptr;
    int distance = -100;
};

// It opens with 6 and OK working, the fleet's guns in their rows, and Enter confirms 6.
TEST_F(BombardmentDlgTest, OpensOnTheNearestDistanceWithTheFleetsGuns) {
    const int answer = Run({[&](CBombardmentDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "艦砲射撃");
        CRect client;
        dlg.GetClientRect(&client);
        EXPECT_EQ(client.Size(), kClientSize);
        EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr) << "the painted button stands for OK";
        EXPECT_EQ(dlg.GetDlgItem(1000), &dlg.GetDistanceEdit());
        CRect field;
        dlg.GetDistanceEdit().GetWindowRect(&field);
        dlg.ScreenToClient(&field);
        EXPECT_EQ(field, kDistanceEdit);
        EXPECT_EQ(EditText(dlg), "6");
        EXPECT_EQ(dlg.GetDistance(), 6);
        EXPECT_TRUE(dlg.GetOrder().IsOkEnabled());
        EXPECT_EQ(dlg.GetOrder().GetGunText(1), "8門");
        EXPECT_EQ(dlg.GetOrder().GetGunText(12), "6門");
        // The picture behind; every row's count in white, 0 too.
        EXPECT_EQ(Pixel(dlg, CPoint(5, 5)), PictureColor(CPoint(5, 5)));
        for (int row = 0; row < kGunRows; ++row)
            EXPECT_GT(WhitePixels(dlg, GunTextRect(row)), 5) << "row " << row;
        EXPECT_TRUE(ShowsFace(dlg, kOkButton, kOkButton.TopLeft())) << "OK in its plain look";
        Press(VK_RETURN);
    }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(distance, 6);
}

// Typing 25 shows 19; typing 3 shows 3 and OK stays disabled against Enter and the click; Space
// (the maximum) shows 6 and OK works again.
TEST_F(BombardmentDlgTest, TheFieldHoldsTheDistanceAndOnlySixToNineteenConfirm) {
    const int answer = Run({[&](CBombardmentDlg& dlg) { Type(dlg, "25"); },
                            [&](CBombardmentDlg& dlg) {
                                EXPECT_EQ(EditText(dlg), "19");
                                EXPECT_EQ(dlg.GetDistance(), 19);
                                Type(dlg, "3");
                            },
                            [&](CBombardmentDlg& dlg) {
                                EXPECT_EQ(EditText(dlg), "3");
                                EXPECT_FALSE(dlg.GetOrder().IsOkEnabled());
                                EXPECT_TRUE(ShowsFace(dlg, kOkButton, kOkDisabledFace));
                                Press(VK_RETURN);
                            },
                            [&](CBombardmentDlg& dlg) {
                                EXPECT_TRUE(dlg.IsWindowVisible()) << "Enter with 3 must not confirm";
                                ClickAt(dlg, kOkButton.CenterPoint());
                            },
                            [&](CBombardmentDlg& dlg) {
                                EXPECT_TRUE(dlg.IsWindowVisible()) << "a click with 3 must not confirm";
                                EXPECT_TRUE(ShowsFace(dlg, kOkButton, kOkDisabledFace));
                                MoveTo(dlg, CPoint(5, 5));
                                dlg.GetDistanceEdit().SetFocus();
                                app.H().Backend().InjectText(" ");
                            },
                            [&](CBombardmentDlg& dlg) {
                                EXPECT_EQ(EditText(dlg), "6");
                                EXPECT_TRUE(dlg.GetOrder().IsOkEnabled());
                                EXPECT_TRUE(ShowsFace(dlg, kOkButton, kOkButton.TopLeft()));
                                MoveTo(dlg, kOkButton.CenterPoint());
                            },
                            [&](CBombardmentDlg& dlg) {
                                EXPECT_TRUE(ShowsFace(dlg, kOkButton, kOkLitFace)) << "OK lit under the mouse";
                                ClickAt(dlg, kOkButton.CenterPoint());
                            }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(distance, 6);
}

// Cancel: the painted button (lit under the mouse) and Esc.
TEST_F(BombardmentDlgTest, CancelByTheButtonOrEsc) {
    EXPECT_EQ(Run({[&](CBombardmentDlg& dlg) { MoveTo(dlg, kCancelButton.CenterPoint()); },
                   [&](CBombardmentDlg& dlg) {
                       EXPECT_TRUE(ShowsFace(dlg, kCancelButton, kCancelLitFace));
                       ClickAt(dlg, kCancelButton.CenterPoint());
                   }}),
              IDCANCEL);
    EXPECT_EQ(Run({[&](CBombardmentDlg&) { Press(VK_ESCAPE); }}), IDCANCEL);
}

// A click on the field opens the calculator and highlights the field; its value (30, above the
// farthest) comes in as 19 and closes it.
TEST_F(BombardmentDlgTest, TheCalculatorEntersItsValueAndCloses) {
    const int answer = Run({[&](CBombardmentDlg& dlg) { ClickAt(dlg, kDistanceEdit.CenterPoint()); },
                            [&](CBombardmentDlg& dlg) {
                                ASSERT_NE(dlg.GetCalculator(), nullptr);
                                EXPECT_TRUE(dlg.GetDistanceEdit().GetHighlight());
                                CCalcWnd* calc = dlg.GetCalculator();
                                for (char digit : {'3', '0'})
                                    calc->SendMessage(WM_CHAR, static_cast<WPARAM>(digit), 0);
                                calc->SendMessage(WM_CHAR, VK_RETURN, 0);
                            },
                            [&](CBombardmentDlg& dlg) {
                                EXPECT_EQ(dlg.GetCalculator(), nullptr);
                                EXPECT_FALSE(dlg.GetDistanceEdit().GetHighlight());
                                EXPECT_EQ(EditText(dlg), "19");
                                Press(VK_RETURN);
                            }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(distance, 19);
}

} // namespace
