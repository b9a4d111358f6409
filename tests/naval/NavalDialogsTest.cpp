// The two dialogs of a sea force's move on the main map, in the running program: the submarine
// encounter (attack or evade) and the destination port with its anchorage refusals. Each reads a
// test picture whose every pixel tells where it came from.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/EntryPortDlg.h"
#include "naval/EntryPortLayout.h"
#include "naval/SubmarineEncounterDlg.h"
#include "naval/SubmarineEncounterLayout.h"
#include "shell/MessageDlg.h"
#include "shell/WeatherIcon.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/support/BmpFile.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/SheetOpenRecorder.h"

namespace naval_dialogs_test {

// The coded pictures are never white, green, red or the darkened details colour; the weather picture's pixels are told
// apart from the dialog's by their top bit.
std::uint32_t WeatherColor(CPoint at) { return 0x800000 | PictureColor(at); }

class NavalDialogsTest : public ModalDialogTest {
protected:
    void SetUp() override {
        using namespace SubmarineEncounterLayout;
        WriteCodedPicture(kPicture, kPictureSize);
        app.folder.WriteFile(kWeatherIconSheet, MakeBmp24(kWeatherIconCell.cx * 9, kWeatherIconCell.cy,
                                                          [](int x, int y) { return WeatherColor(CPoint(x, y)); }));
        WriteCodedPicture(EntryPortLayout::kPicture, EntryPortLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start());
        doc = app.Frame()->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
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

    CShip* AddShip(CClass* shipClass, CBasePoint* at) {
        auto* ship = new CShip;
        ship->m_pClass = shipClass;
        ship->InitFromClass();
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        doc->AddShip(ship);
        return ship;
    }
    // Forces the document owns, as the game's are.
    CTF& NewFleet() {
        auto* fleet = new CTF;
        doc->m_TFArray.Add(fleet);
        return *fleet;
    }
    CSF& NewSubForce() {
        auto* force = new CSF;
        doc->m_SFArray.Add(force);
        return *force;
    }
    CBase* AddBase(const char* name, CPoint at, int side, int portSize) {
        auto* base = new CBase;
        base->m_strName = name;
        base->m_ptPosition = at;
        base->m_nSide = side;
        base->m_nPortSize = portSize;
        doc->m_BaseArray.Add(base);
        return base;
    }

    CTamrelDoc* doc = nullptr;
    CClass cruiser;
    CClass destroyer;
};

// ---- the submarine encounter

TEST_F(NavalDialogsTest, EscEvadesEnterAttacksAndTheButtonsAnswerToo) {
    using namespace SubmarineEncounterLayout;
    CTF& fleet = NewFleet();
    fleet.m_strName = "米第1艦隊";
    CSF& subs = NewSubForce();
    subs.m_strName = "第一潜水隊";
    struct Case {
        const char* what;
        std::function<void(CSubmarineEncounterDlg&)> act;
        int answer;
    } cases[] = {
        {"Esc", [this](CSubmarineEncounterDlg&) { Press(VK_ESCAPE); }, 1},
        {"Enter", [this](CSubmarineEncounterDlg&) { Press(VK_RETURN); }, 0},
        {"evade", [this](CSubmarineEncounterDlg& dlg) { ClickAt(dlg, kEvadeButton.CenterPoint()); }, 1},
        {"attack", [this](CSubmarineEncounterDlg& dlg) { ClickAt(dlg, kAttackButton.CenterPoint()); }, 0},
    };
    for (const Case& c : cases) {
        Step<CSubmarineEncounterDlg>(c.act);
        CSubmarineEncounterDlg dlg(app.Frame());
        dlg.m_pSurfaceForce = &fleet;
        dlg.m_pSubForce = &subs;
        dlg.m_nAnswer = 1 - c.answer;
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.what;
        EXPECT_EQ(dlg.m_nAnswer, c.answer) << c.what;
    }
}

TEST_F(NavalDialogsTest, TheEncounterShowsBothForcesTheWeatherAndDarkensAnEnemysDetails) {
    using namespace SubmarineEncounterLayout;
    CTF& fleet = NewFleet();
    fleet.m_strName = "米第1艦隊";
    CSF& subs = NewSubForce();
    subs.m_strName = "米第1潜水隊";
    subs.m_nSide = kSideAllied;
    doc->m_SinarioHeader.m_bShowEnemyNames = 1;
    AddShip(&cruiser, &fleet);
    AddShip(&destroyer, &fleet);
    AddShip(&destroyer, &fleet);
    AddShip(&destroyer, &subs);
    Step<CSubmarineEncounterDlg>([&](CSubmarineEncounterDlg& dlg) {
        CRect client;
        dlg.GetClientRect(&client);
        EXPECT_EQ(client.Size(), kClientSize);
        EXPECT_EQ(dlg.GetSubName(), CString("米第1潜水隊"));
        EXPECT_EQ(dlg.GetSubShipCount(), CString("1"));
        EXPECT_EQ(dlg.GetSurfaceName(), CString("米第1艦隊"));
        // Battleships, carriers, cruisers, small ships, then the rest.
        const char* counts[] = {"0", "0", "1", "2", "0", "0", "0", "0", "0"};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(dlg.GetSurfaceCount(i), CString(counts[i])) << "row " << i;
        // Snow is the fifth icon, x 188 to 235 of the weather picture.
        EXPECT_EQ(Pixel(dlg, kWeatherIcon.TopLeft() + CPoint(3, 4)), WeatherColor(CPoint(191, 4)));
        EXPECT_EQ(Pixel(dlg, CPoint(kWeatherIcon.right - 1, kWeatherIcon.bottom - 1)), WeatherColor(CPoint(234, 28)));
        // An Allied submarine force keeps its details: darkened, and no face lights there.
        EXPECT_FALSE(dlg.IsSubDetailsEnabled());
        const CPoint details = kSubDetailsButton.TopLeft() + CPoint(5, 5);
        EXPECT_EQ(Pixel(dlg, details), 0x003848u);
        app.H().MoveMouse(&dlg, details);
        EXPECT_EQ(Pixel(dlg, details), 0x003848u);
        // The attack button lights under the pointer with its face from below the shown part.
        const CPoint attack = kAttackButton.TopLeft() + CPoint(7, 3);
        app.H().MoveMouse(&dlg, attack);
        EXPECT_EQ(Pixel(dlg, attack), PictureColor(kAttackLitFace + CPoint(7, 3)));
        Press(VK_ESCAPE);
    });
    CSubmarineEncounterDlg dlg(app.Frame());
    dlg.m_pSurfaceForce = &fleet;
    dlg.m_pSubForce = &subs;
    dlg.m_nWeather = kWeatherSnow;
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// ---- the destination port

TEST_F(NavalDialogsTest, ARefusedPortAnswersTheSameToAClickAndToEnterAndAnAllowedOneIsChosen) {
    CTF& fleet = NewFleet();
    fleet.m_strName = "第一艦隊";
    fleet.m_ptPosition = CPoint(300, 300);
    AddShip(&cruiser, &fleet);
    // In index order: no anchorage (refused), a small one full of ships, a Japanese one far
    // away, an Allied one near, and a large one.
    CBase* none = AddBase("ﾊﾟﾗｵ", CPoint(301, 300), kSideJapan, 0);
    CBase* small = AddBase("ﾄﾗｯｸ", CPoint(300, 302), kSideJapan, 1);
    AddShip(&cruiser, small);
    AddShip(&cruiser, small);
    AddBase("東京", CPoint(320, 300), kSideJapan, 3);
    AddBase("ﾏﾆﾗ", CPoint(299, 299), kSideAllied, 3);
    CBase* large = AddBase("呉", CPoint(303, 300), kSideJapan, 3);

    int refusals = 0;
    const auto refusal = [&] {
        Step<CMessageDlg>([&](CMessageDlg& box) {
            CString caption;
            box.GetWindowText(caption);
            EXPECT_EQ(caption, CString("入港先選択"));
            EXPECT_EQ(box.m_strText, CString("泊地制限オーバー"));
            ++refusals;
            // Closed without input, so no key or click reaches the dialog below it.
            box.EndDialog(IDOK);
        });
    };
    Step<CEntryPortDlg>([&](CEntryPortDlg& dlg) {
        ASSERT_EQ(dlg.GetCandidates().size(), 3u);
        EXPECT_EQ(dlg.GetCandidates()[0].base, none);
        EXPECT_EQ(dlg.GetCandidates()[0].refusal, 92);
        EXPECT_EQ(dlg.GetCandidates()[1].base, small);
        EXPECT_EQ(dlg.GetCandidates()[1].refusal, 92) << "100 steps lying there and 100 arriving: over 200";
        EXPECT_EQ(dlg.GetCandidates()[2].base, large);
        EXPECT_EQ(dlg.GetCandidates()[2].refusal, 0);
        EXPECT_EQ(dlg.GetList().GetCurSel(), 0);
        CRect row;
        dlg.GetList().GetItemRect(0, &row);
        ClickAt(dlg.GetList(), row.CenterPoint());
    });
    refusal();
    Step<CEntryPortDlg>([&](CEntryPortDlg& dlg) {
        dlg.GetList().SetCurSel(1);
        Press(VK_RETURN);
    });
    refusal();
    // Enter with the focus off the list: the dialog's OK command.
    Step<CEntryPortDlg>([&](CEntryPortDlg& dlg) {
        dlg.SetFocus();
        Press(VK_RETURN);
    });
    refusal();
    Step<CEntryPortDlg>([&](CEntryPortDlg& dlg) {
        CRect row;
        dlg.GetList().GetItemRect(2, &row);
        ClickAt(dlg.GetList(), row.CenterPoint());
    });
    CEntryPortDlg dlg(app.Frame());
    dlg.m_pForce = &fleet;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pResult, large);
    EXPECT_EQ(refusals, 3);
}

// A right click on a port offers its data sheet under its name; choosing it opens the base's sheet
// and the dialog stays.
TEST_F(NavalDialogsTest, ARightClickOnAPortOffersItsDataSheet) {
    CTF& fleet = NewFleet();
    fleet.m_ptPosition = CPoint(300, 300);
    AddShip(&cruiser, &fleet);
    AddBase("ﾄﾗｯｸ", CPoint(300, 302), kSideJapan, 3);
    CBase* kure = AddBase("呉", CPoint(303, 300), kSideJapan, 3);
    SheetOpenRecorder sheets;
    std::vector<std::string> items;
    Step<CEntryPortDlg>([&](CEntryPortDlg& dlg) {
        CRect row;
        dlg.GetList().GetItemRect(1, &row);
        ClickAt(dlg.GetList(), row.CenterPoint(), 1);
    });
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        items = menutest::ItemTexts(*popups[0]);
        menutest::QueueKeys(app.H().Backend(), {VK_DOWN, VK_RETURN});
    });
    CEntryPortDlg dlg(app.Frame());
    dlg.m_pForce = &fleet;
    // The sheet took the activation: the dialog is told directly.
    app.H().AddStep([&] {
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::BaseData, kure}}));
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(items, std::vector<std::string>{"呉の表示(&I)"});
}

TEST_F(NavalDialogsTest, WithNoPortNearOkDoesNothingAndOnlyCancelEndsTheDialog) {
    using namespace EntryPortLayout;
    CTF& fleet = NewFleet();
    fleet.m_ptPosition = CPoint(100, 100);
    AddBase("ﾊﾟﾗｵ", CPoint(110, 100), kSideJapan, 3);
    Step<CEntryPortDlg>([&](CEntryPortDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetCount(), 0);
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
        Press(VK_RETURN);
    });
    Step<CEntryPortDlg>([&](CEntryPortDlg& dlg) {
        CRect client;
        dlg.GetClientRect(&client);
        EXPECT_EQ(client.Size(), kClientSize);
        const CPoint probe = kCancelButton.TopLeft() + CPoint(9, 4);
        app.H().MoveMouse(&dlg, probe);
        EXPECT_EQ(Pixel(dlg, probe), PictureColor(kCancelLitFace + CPoint(9, 4)));
        ClickAt(dlg, probe);
    });
    CEntryPortDlg dlg(app.Frame());
    dlg.m_pForce = &fleet;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_pResult, nullptr);
}

} // namespace naval_dialogs_test
