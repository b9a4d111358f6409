// The defence organisation dialog in the running program: fog at the attackers' origin hides
// their types and counts but keeps their data buttons, Esc means no defence and leaves the base as
// it was, and a typed entry comes back in the defence force.
#include <gtest/gtest.h>

#include <memory>

#include "document/TamrelDoc.h"
#include "land/DefenseOrganizeDlg.h"
#include "land/DefenseOrganizeLayout.h"
#include "land/DefenseOrganizeRules.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsListPlus.h"
#include "model/Materials.h"
#include "model/Weather.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/SheetOpenRecorder.h"

namespace defense_organize_dlg_test {

using namespace DefenseOrganizeLayout;

// Every test queues a step, builds the dialog on its own stack and calls Run, which blocks in
// DoModal while the step types, clicks and checks from inside; what the dialog leaves behind is
// checked after Run returns. The step must be queued before Run and must close the dialog itself,
// since the test does nothing else to end the modal loop. The base, the origin and the attackers
// are fixture members reached through pointers, so any change the dialog made to them would show
// afterwards.
class DefenseOrganizeDlgTest : public ModalDialogTest {
protected:
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start());
        doc = app.Frame()->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        infantry.m_strShortName = "歩兵";
        marines.m_strShortName = "海兵";
        base.m_strName = "ﾗﾊﾞｳﾙ";
        base.m_nSide = kSideJapan;
        base.m_ptPosition = CPoint(300, 300);
        // Six infantry is the ceiling for a typed entry, and the number the base must still hold
        // after each dialog that checks it.
        base.m_CorpsList.AddCount(base.m_CorpsList.FindOrAdd(&infantry), CCorpsList::kNotMoved, 6);
        base.AddStock(kMaterialAmmunition, CBase::kNotMoved, 100);
        origin.m_strName = "ﾎﾟｰﾄﾓﾚｽﾋﾞｰ";
        origin.m_nSide = kSideAllied;
        origin.m_ptPosition = CPoint(310, 300);
        attackers.AddCount(attackers.FindOrAdd(&marines), CCorpsList::kNotMoved, 9);
    }
    void TearDown() override {
        // A step left in the queue means its expectations never ran, so the test would otherwise
        // pass without having checked anything.
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }
    // Every zone gets the same code, so the weather at the origin does not depend on which zone
    // its position falls in.
    void SetWeatherEverywhere(int code) {
        unsigned char codes[kWeatherZoneCount];
        for (unsigned char& c : codes)
            c = static_cast<unsigned char>(code);
        doc->m_Weather.SetFromBytes(codes);
    }
    // The three pointers are set before DoModal, and the objects behind them outlive the dialog,
    // which is local to the test body.
    int Run(CDefenseOrganizeDlg& dlg) {
        dlg.m_pOrigin = &origin;
        dlg.m_pBase = &base;
        dlg.m_pAttackers = &attackers;
        return dlg.DoModal();
    }

    CTamrelDoc* doc = nullptr;
    // The types are declared before the lists that are given their addresses, so they are
    // destroyed after them.
    CCorps infantry;
    CCorps marines;
    CBase base;
    CBase origin;
    CCorpsList attackers;
};

TEST_F(DefenseOrganizeDlgTest, FogAtTheOriginHidesTheAttackersButKeepsTheirDataButtons) {
    SetWeatherEverywhere(kWeatherFog);
    Step<CDefenseOrganizeDlg>([&](CDefenseOrganizeDlg& dlg) {
        EXPECT_EQ(dlg.GetLeftName(0), CString("?????????"));
        EXPECT_EQ(dlg.GetLeftCount(0), CString("???"));
        // Row 1 has no attacker type, so it stays blank; question marks there would suggest a
        // second type.
        EXPECT_EQ(dlg.GetLeftName(1), CString(""));
        // The occupied row's data button is drawn as the picture has it; an empty row's is erased.
        const CPoint button = LeftDataButton(0).TopLeft() + CPoint(8, 5);
        EXPECT_EQ(Pixel(dlg, button), PictureColor(button));
        const CPoint erased = LeftDataButton(1).TopLeft() + CPoint(8, 5);
        EXPECT_NE(Pixel(dlg, erased), PictureColor(erased));
        Press(VK_ESCAPE);
    });
    CDefenseOrganizeDlg dlg(app.Frame());
    EXPECT_EQ(Run(dlg), IDCANCEL);
}

TEST_F(DefenseOrganizeDlgTest, ClearWeatherShowsTheAttackersAndEscLeavesTheBaseAsItWas) {
    SetWeatherEverywhere(kWeatherFine);
    Step<CDefenseOrganizeDlg>([&](CDefenseOrganizeDlg& dlg) {
        EXPECT_EQ(dlg.GetLeftName(0), CString("海兵"));
        EXPECT_EQ(dlg.GetLeftCount(0), CString("9"));
        CWnd* field = dlg.GetDlgItem(kUnitEditId);
        field->SetFocus();
        app.H().Backend().InjectText("4");
        app.H().PumpUntilIdle();
        // Reading 4 back first proves the entry was taken, so the unchanged 6 and 100 after Esc
        // are the result of cancelling and not of an ignored key.
        EXPECT_EQ(dlg.GetRules()->GetEntry(0), 4);
        Press(VK_ESCAPE);
    });
    CDefenseOrganizeDlg dlg(app.Frame());
    EXPECT_EQ(Run(dlg), IDCANCEL);
    EXPECT_EQ(base.m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 6);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, 0), 100);
}

// Each data button opens its row's type sheet, the name buttons the origin's and the base's sheets.
TEST_F(DefenseOrganizeDlgTest, DataAndNameButtonsOpenTheirSheets) {
    SetWeatherEverywhere(kWeatherFine);
    SheetOpenRecorder sheets;
    Step<CDefenseOrganizeDlg>([&](CDefenseOrganizeDlg& dlg) {
        for (const CRect& button : {LeftDataButton(0), RightDataButton(0), kOriginButton, kBaseButton}) {
            ClickNow(dlg, button.CenterPoint());
            app.H().PumpUntilIdle();
            // Each sheet is closed before the next button is clicked, so the recorded order is the
            // order of the buttons.
            sheets.CloseOpen();
        }
        // The left row shows the attackers' marines and the right row the base's infantry; the
        // addresses are compared, so a sheet opened on a copy would fail.
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::CorpsData, &marines},
                                                           {PopupKind::CorpsData, &infantry},
                                                           {PopupKind::BaseData, &origin},
                                                           {PopupKind::BaseData, &base}}));
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    CDefenseOrganizeDlg dlg(app.Frame());
    EXPECT_EQ(Run(dlg), IDCANCEL);
}

TEST_F(DefenseOrganizeDlgTest, TypedEntriesComeBackInTheDefenceForce) {
    Step<CDefenseOrganizeDlg>([&](CDefenseOrganizeDlg& dlg) {
        CWnd* field = dlg.GetDlgItem(kUnitEditId);
        field->SetFocus();
        app.H().Backend().InjectText("9");
        app.H().PumpUntilIdle();
        CWnd* ammo = dlg.GetDlgItem(kAmmunitionEditId);
        ammo->SetFocus();
        app.H().Backend().InjectText("30");
        app.H().PumpUntilIdle();
        ClickNow(dlg, kOkButton.CenterPoint());
    });
    CDefenseOrganizeDlg dlg(app.Frame());
    EXPECT_EQ(Run(dlg), IDOK);
    // The force is collected after DoModal has returned, while the dialog object still exists;
    // from here the test owns it.
    const std::unique_ptr<CCorpsListPlus> force = dlg.TakeDefenceForce();
    ASSERT_TRUE(force);
    // 9 asked of 6: cut to the six there are.
    EXPECT_EQ(force->GetCount(0, CCorpsList::kNotMoved), 6);
    // 30 is within the 100 in stock, so it comes back uncut, unlike the units.
    EXPECT_EQ(force->GetAmmo(), 30);
    // The base still counts six although the force also holds six: OK does not take the units out
    // of the base.
    EXPECT_EQ(base.m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 6);
}

} // namespace defense_organize_dlg_test
