// The fleet encounter order in the running program: the three orders, Enter and Esc as orders, the
// restricted meeting that offers order 1 alone, and both fleets' ships by kind with the weather and
// the emblem drawn into a test picture whose every pixel tells where it came from.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "document/TamrelDoc.h"
#include "land/AttackOrderDlg.h"
#include "land/AttackOrderLayout.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "shell/WeatherIcon.h"
#include "tests/support/BmpFile.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace attack_order_dlg_test {

using namespace AttackOrderLayout;

// The weather picture's pixels are told apart from the dialog's by their top bit.
std::uint32_t OrderWeatherColor(CPoint at) { return 0x800000 | PictureColor(at); }

constexpr std::uint32_t kBlank = 0x003848;

class AttackOrderDlgTest : public ModalDialogTest {
protected:
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        app.folder.WriteFile(kWeatherIconSheet,
                             MakeBmp24(kWeatherIconCell.cx * 9, kWeatherIconCell.cy,
                                       [](int x, int y) { return OrderWeatherColor(CPoint(x, y)); }));
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start());
        doc = app.Frame()->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        japanese = NewFleet("第一艦隊", kSideJapan);
        allied = NewFleet("米第1艦隊", kSideAllied);
        cruiser.m_nType = 7;
        cruiser.m_nUpperSteps = 100;
        cruiser.m_nHullId = -1;
        destroyer.m_nType = kShipTypeDestroyer;
        destroyer.m_nUpperSteps = 10;
        destroyer.m_nHullId = -1;
    }
    void TearDown() override {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }

    CTF* NewFleet(const char* name, int side) {
        auto* fleet = new CTF;
        fleet->m_strName = name;
        fleet->m_nSide = side;
        doc->m_TFArray.Add(fleet);
        return fleet;
    }
    void AddShip(CClass* shipClass, CBasePoint* at) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        doc->AddShip(ship);
    }
    int Run(int weather, int restricted) {
        return CAttackOrderDlg::Run(app.Frame(), japanese, allied, weather, restricted);
    }

    CTamrelDoc* doc = nullptr;
    CTF* japanese = nullptr;
    CTF* allied = nullptr;
    CClass cruiser;
    CClass destroyer;
};

TEST_F(AttackOrderDlgTest, EachButtonGivesItsOrderEnterTheFirstAndEscTheLast) {
    struct Case {
        const char* what;
        std::function<void(CAttackOrderDlg&)> act;
        int order;
    } cases[] = {
        {"Esc", [this](CAttackOrderDlg&) { Press(VK_ESCAPE); }, 2},
        {"Enter", [this](CAttackOrderDlg&) { Press(VK_RETURN); }, 0},
        {"order 0", [this](CAttackOrderDlg& dlg) { ClickAt(dlg, kOrderButtons[0].CenterPoint()); }, 0},
        {"order 1", [this](CAttackOrderDlg& dlg) { ClickAt(dlg, kOrderButtons[1].CenterPoint()); }, 1},
        {"order 2", [this](CAttackOrderDlg& dlg) { ClickAt(dlg, kOrderButtons[2].CenterPoint()); }, 2},
    };
    for (const Case& c : cases) {
        Step<CAttackOrderDlg>(c.act);
        EXPECT_EQ(Run(0, 0), c.order) << c.what;
    }
}

TEST_F(AttackOrderDlgTest, ARestrictedMeetingLightsAndTakesOnlyOrderOne) {
    Step<CAttackOrderDlg>([&](CAttackOrderDlg& dlg) {
        for (int order : {0, 2}) {
            const CPoint inside = kOrderButtons[order].TopLeft() + CPoint(6, 4);
            EXPECT_EQ(Pixel(dlg, inside), kBlank) << "order " << order << " is blanked";
            MoveNow(dlg, inside);
            EXPECT_FALSE(dlg.IsOrderLit(order)) << order;
            EXPECT_EQ(Pixel(dlg, inside), kBlank) << order;
            // A click there does nothing: the dialog stays.
            ClickNow(dlg, inside);
            EXPECT_TRUE(::IsWindow(dlg.GetSafeHwnd()));
        }
        // Order 1 shows the restricted face, and lit its lit form.
        const CPoint one = kOrderButtons[1].TopLeft() + CPoint(6, 4);
        EXPECT_EQ(Pixel(dlg, one), PictureColor(kRestrictedFace + CPoint(6, 4)));
        MoveNow(dlg, one);
        EXPECT_TRUE(dlg.IsOrderLit(1));
        EXPECT_EQ(Pixel(dlg, one), PictureColor(kRestrictedLitFace + CPoint(6, 4)));
    });
    Step<CAttackOrderDlg>([&](CAttackOrderDlg& dlg) { ClickAt(dlg, kOrderButtons[1].CenterPoint()); });
    EXPECT_EQ(Run(0, 1), 1);
}

TEST_F(AttackOrderDlgTest, BothFleetsShowTheirShipsByKindTheWeatherAndTheEmblem) {
    AddShip(&cruiser, japanese);
    AddShip(&destroyer, japanese);
    AddShip(&destroyer, japanese);
    constexpr int kSnow = 4;
    Step<CAttackOrderDlg>([&](CAttackOrderDlg& dlg) {
        CRect client;
        dlg.GetClientRect(&client);
        EXPECT_EQ(client.Size(), kClientSize);
        EXPECT_EQ(dlg.GetJapaneseName(), CString("第一艦隊"));
        EXPECT_EQ(dlg.GetAlliedName(), CString("米第1艦隊"));
        // Battleships, carriers, cruisers, small ships, then the rest; an empty fleet reads 0.
        const char* counts[] = {"0", "0", "1", "2", "0", "0", "0", "0", "0"};
        for (int i = 0; i < kRowCount; ++i) {
            EXPECT_EQ(dlg.GetJapaneseCount(i), CString(counts[i])) << "row " << i;
            EXPECT_EQ(dlg.GetAlliedCount(i), CString("0")) << "row " << i;
        }
        // Snow is the fifth icon, x 188 to 235 of the weather picture.
        EXPECT_EQ(Pixel(dlg, kWeatherIcon.TopLeft() + CPoint(3, 4)), OrderWeatherColor(CPoint(191, 4)));
        EXPECT_EQ(Pixel(dlg, kEmblem.TopLeft() + CPoint(2, 2)), PictureColor(kEmblemFace + CPoint(2, 2)));
        // Every order is offered, each lighting with its own face.
        const CPoint two = kOrderButtons[2].TopLeft() + CPoint(7, 3);
        EXPECT_EQ(Pixel(dlg, two), PictureColor(two));
        MoveNow(dlg, two);
        EXPECT_EQ(Pixel(dlg, two), PictureColor(OrderLitFace(2) + CPoint(7, 3)));
        Press(VK_ESCAPE);
    });
    EXPECT_EQ(Run(kSnow, 0), 2);
}

} // namespace attack_order_dlg_test
