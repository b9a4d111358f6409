// The ship-name pick dialog over a small pool: nothing selected at first, the typed characters
// selecting the first name that begins with them until half a second passes without a key (on
// the virtual clock), and OK giving the selected pool index, -1 when none is.
#include <gtest/gtest.h>

#include <array>

#include "editors/ShipNamePickDlg.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "platform/ListBox.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace ship_name_pick_dlg_test {

constexpr std::array<const char*, 6> kPickPool = {"Nagara", "Nagato", "Mutsu", "Natori", "Kongo", "長門"};

class ShipNamePickDlgTest : public ModalDialogTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start("-qelt"));
        GetShipNamePool().DeleteOwnedElements();
        for (const char* name : kPickPool)
            GetShipNamePool().GetAtOrNull(GetShipNamePool().AppendEmpty())->m_strName = name;
    }
    void TearDown() override {
        app.Exit();
        ResetShipNamePool();
    }
    static CListBox& List(CShipNamePickDlg& dlg) {
        return *static_cast<CListBox*>(dlg.GetDlgItem(static_cast<int>(CShipNamePickDlg::kList)));
    }
    // Types the text into the list, which has the focus.
    void TypeText(CShipNamePickDlg& dlg, const char* text) {
        List(dlg).SetFocus();
        app.H().Type(text);
    }
};

TEST_F(ShipNamePickDlgTest, TypingSelectsTheFirstNameThatBeginsWithItUntilAPause) {
    CShipNamePickDlg dlg(app.Frame());
    Step<CShipNamePickDlg>([&](CShipNamePickDlg& shown) {
        CString caption;
        shown.GetWindowText(caption);
        EXPECT_EQ(caption, CString("個艦名選択"));
        EXPECT_EQ(List(shown).GetCount(), 6);
        EXPECT_EQ(List(shown).GetCurSel(), -1);

        TypeText(shown, "Nag");
        EXPECT_EQ(List(shown).GetCurSel(), 0);
        app.H().AdvanceTime(300);
        TypeText(shown, "at");
        EXPECT_EQ(shown.GetTypeAhead(), CString("Nagat"));
        EXPECT_EQ(List(shown).GetCurSel(), 1);
        // 499 ms after the last key the text still grows: "Nagatx" begins no name.
        app.H().AdvanceTime(499);
        TypeText(shown, "x");
        EXPECT_EQ(List(shown).GetCurSel(), 0);
        // Half a second after it a new search starts.
        app.H().AdvanceTime(500);
        EXPECT_EQ(shown.GetTypeAhead(), CString());
        TypeText(shown, "Mu");
        EXPECT_EQ(List(shown).GetCurSel(), 2);
        app.H().AdvanceTime(500);
        // A double-byte character counts as its two bytes.
        TypeText(shown, "長");
        EXPECT_EQ(shown.GetTypeAhead(), CString("長"));
        EXPECT_EQ(List(shown).GetCurSel(), 5);
        app.H().AdvanceTime(500);
        TypeText(shown, "Nato");
        EXPECT_EQ(List(shown).GetCurSel(), 3);
        Press(VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nSelected, 3);
}

TEST_F(ShipNamePickDlgTest, OkWithNothingSelectedGivesMinusOne) {
    CShipNamePickDlg dlg(app.Frame());
    Step<CShipNamePickDlg>([&](CShipNamePickDlg&) { Press(VK_RETURN); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nSelected, -1);
}

} // namespace ship_name_pick_dlg_test
