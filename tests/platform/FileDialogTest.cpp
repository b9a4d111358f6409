// The file dialog, driven as a user drives it inside its modal loop: the folder's listing through
// a filter, walking into folders and back up, choosing by double click or by a typed name, the
// must-exist checks and the overwrite question.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/FileDialog.h"
#include "platform/HeadlessHarness.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kScenarioFilter = "Ostrevo２シナリオデータ(*.SNR)|*.SNR|全てのﾌｧｲﾙ(*.*)|*.*||";
constexpr DWORD kGameFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file :
             {"kvrsnr1.snr", "KVRSNR2.SNR", "readme.txt", "ships.CLS", "sub/inner.snr", ".dot.snr", ".hidden/x.snr"})
            m_disk.WriteFile(file, "x");
        m_disk.MakeFolder("empty");
        ClearShownMessageBoxes();
        ClearMessageBoxScript();
    }
    void TearDown() override {
        if (HasFailure()) m_h.SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ClearMessageBoxScript();
    }

    static CListCtrl* List(CFileDialog& d) { return static_cast<CListCtrl*>(d.GetDlgItem(CFileDialog::kFileList)); }
    static std::vector<CString> Rows(CFileDialog& d) {
        std::vector<CString> rows;
        for (int i = 0; i < List(d)->GetItemCount(); ++i)
            rows.push_back(List(d)->GetItemText(i, 0));
        return rows;
    }
    static CString NameBox(CFileDialog& d) {
        CString text;
        d.GetDlgItemText(CFileDialog::kFileName, text);
        return text;
    }
    // Steps run one at a time whenever the dialog's loop waits for input.
    void Step(std::function<void()> step) { m_h.AddStep(std::move(step)); }
    void DoubleClickRow(CFileDialog& d, const char* name) {
        CListCtrl* list = List(d);
        for (int i = 0; i < list->GetItemCount(); ++i) {
            if (list->GetItemText(i, 0) != CString(name)) continue;
            CRect r;
            list->GetItemRect(i, &r, LVIR_LABEL);
            const CPoint pt = m_h.ToScreen(list, r.CenterPoint());
            for (int click = 0; click < 2; ++click) {
                m_h.Backend().InjectButton(0, true, pt);
                m_h.Backend().InjectButton(0, false, pt);
            }
            return;
        }
        ADD_FAILURE() << "no row " << name;
    }
    void TypeAndEnter(const char* text) {
        m_h.Backend().InjectText(text);
        PressKey(m_h.Backend(), VK_RETURN);
    }
    void ClickCancel(CFileDialog& d) {
        CWnd* cancel = d.GetDlgItem(IDCANCEL);
        const CPoint pt = m_h.ToScreen(cancel, CPoint(5, 5));
        ClickScreenPoint(m_h.Backend(), pt);
    }
    CString Disk(const char* relative) const { return CString(m_disk / relative); }

    CHeadlessHarness m_h;
    TempFolder m_disk;
};

TEST_F(FileDialogTest, TheListShowsFoldersThenTheFilesTheFilterLetsThroughIgnoringCase) {
    CFileDialog dialog(TRUE, "SNR", nullptr, kGameFlags, kScenarioFilter);
    dialog.m_ofn.lpstrInitialDir = m_disk.Path().c_str();
    Step([&] {
        EXPECT_EQ(dialog.GetCurrentFolderShown(), CString(m_disk.Path()));
        CString shown;
        dialog.GetDlgItemText(CFileDialog::kFolderText, shown);
        EXPECT_EQ(shown, CString(m_disk.Path()));
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"..", "empty", "sub", "kvrsnr1.snr", "KVRSNR2.SNR"}));
        EXPECT_EQ(List(dialog)->GetItemText(1, 1), CString("フォルダ"));
        EXPECT_EQ(List(dialog)->GetItemText(3, 1), CString("ファイル"));
        // The second filter, as the filter box tells it.
        auto* filters = static_cast<CComboBox*>(dialog.GetDlgItem(CFileDialog::kFilterBox));
        EXPECT_EQ(filters->GetCount(), 2);
        filters->SetCurSel(1);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CFileDialog::kFilterBox, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(filters->m_hWnd));
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"..", "empty", "sub", "kvrsnr1.snr", "KVRSNR2.SNR", "readme.txt",
                                                      "ships.CLS"}));
        ClickCancel(dialog);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetPathName(), CString());
}

TEST_F(FileDialogTest, ADoubleClickedFileIsTheChoice) {
    CFileDialog dialog(TRUE, "SNR", nullptr, kGameFlags, kScenarioFilter);
    dialog.m_ofn.lpstrInitialDir = m_disk.Path().c_str();
    Step([&] { DoubleClickRow(dialog, "KVRSNR2.SNR"); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), Disk("KVRSNR2.SNR"));
    EXPECT_EQ(dialog.GetFileName(), CString("KVRSNR2.SNR"));
    EXPECT_EQ(dialog.GetFileExt(), CString("SNR"));
    EXPECT_EQ(dialog.GetFileTitle(), CString("KVRSNR2"));
    EXPECT_EQ(CString(dialog.m_ofn.lpstrFile), Disk("KVRSNR2.SNR"));
}

TEST_F(FileDialogTest, FoldersAreEnteredByDoubleClickAndLeftByTheParentRow) {
    CFileDialog dialog(TRUE, "SNR", nullptr, kGameFlags, kScenarioFilter);
    dialog.m_ofn.lpstrInitialDir = m_disk.Path().c_str();
    Step([&] { DoubleClickRow(dialog, "sub"); });
    Step([&] {
        EXPECT_EQ(dialog.GetCurrentFolderShown(), Disk("sub"));
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"..", "inner.snr"}));
        m_h.AdvanceTime(1000); // the next clicks are no double click with the last ones
        DoubleClickRow(dialog, "..");
    });
    Step([&] {
        EXPECT_EQ(dialog.GetCurrentFolderShown(), CString(m_disk.Path()));
        ClickCancel(dialog);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, ATypedNameGetsTheDefaultExtensionAndIsFoundIgnoringCase) {
    struct Case {
        const char* typed;
        const char* chosen;
    } const cases[] = {
        {"kvrsnr2", "KVRSNR2.SNR"},
        {"sub/INNER.SNR", "sub/inner.snr"},
        {"readme.txt", "readme.txt"},
    };
    for (const Case& c : cases) {
        CFileDialog dialog(TRUE, "SNR", nullptr, kGameFlags, kScenarioFilter);
        dialog.m_ofn.lpstrInitialDir = m_disk.Path().c_str();
        Step([&] { TypeAndEnter(c.typed); });
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(dialog.GetPathName(), Disk(c.chosen)) << c.typed;
    }
    EXPECT_TRUE(ShownMessageBoxes().empty());
}

TEST_F(FileDialogTest, MustExistChecksKeepTheDialogOpenWithAMessage) {
    struct Case {
        const char* typed;
        const char* message;
    } const cases[] = {
        {"missing", "ファイルが見つかりません"},
        {"nowhere/kvrsnr1.snr", "パスが見つかりません"},
    };
    for (const Case& c : cases) {
        ClearShownMessageBoxes();
        ScriptMessageBoxAnswers({IDOK});
        CFileDialog dialog(TRUE, "SNR", nullptr, kGameFlags, kScenarioFilter);
        dialog.m_ofn.lpstrInitialDir = m_disk.Path().c_str();
        Step([&] { TypeAndEnter(c.typed); });
        Step([&] {
            EXPECT_TRUE(dialog.IsWindowVisible()) << c.typed;
            ClickCancel(dialog);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.typed;
        ASSERT_EQ(ShownMessageBoxes().size(), 1u) << c.typed;
        EXPECT_GE(ShownMessageBoxes()[0].text.Find(c.message), 0) << c.typed;
        EXPECT_EQ(ShownMessageBoxes()[0].caption, CString("ファイルを開く"));
    }
}

TEST_F(FileDialogTest, SavingOverAFileAsksFirstAndANewNameIsTaken) {
    // The game's save commands pass "file must exist" too; a save may still name a new file.
    const DWORD flags = kGameFlags | OFN_OVERWRITEPROMPT;
    ScriptMessageBoxAnswers({IDNO, IDYES});
    {
        CFileDialog dialog(FALSE, "SNR", nullptr, flags, kScenarioFilter);
        dialog.m_ofn.lpstrInitialDir = m_disk.Path().c_str();
        Step([&] { TypeAndEnter("kvrsnr1"); });
        Step([&] {
            EXPECT_TRUE(dialog.IsWindowVisible()) << "the answer was no";
            EXPECT_EQ(NameBox(dialog), CString("kvrsnr1"));
            PressKey(m_h.Backend(), VK_RETURN);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), Disk("kvrsnr1.snr"));
        ASSERT_EQ(ShownMessageBoxes().size(), 2u);
        EXPECT_EQ(ShownMessageBoxes()[0].type & 0xF, UINT{MB_YESNO});
        EXPECT_EQ(ShownMessageBoxes()[0].caption, CString("名前を付けて保存"));
    }
    ClearShownMessageBoxes();
    {
        CFileDialog dialog(FALSE, "SNR", nullptr, flags, kScenarioFilter);
        dialog.m_ofn.lpstrInitialDir = m_disk.Path().c_str();
        Step([&] { TypeAndEnter("新しい"); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), CString(m_disk.Path()) + "/新しい.SNR");
        EXPECT_TRUE(ShownMessageBoxes().empty());
    }
}

TEST_F(FileDialogTest, ATypedPatternFiltersTheListAndAPickedFileFillsTheNameBox) {
    CFileDialog dialog(TRUE, nullptr, nullptr, kGameFlags, kScenarioFilter);
    dialog.m_ofn.lpstrInitialDir = m_disk.Path().c_str();
    Step([&] { TypeAndEnter("*.TXT"); });
    Step([&] {
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"..", "empty", "sub", "readme.txt"}));
        // A click on a file row names it in the box; a folder row leaves the box alone.
        CListCtrl* list = List(dialog);
        CRect r;
        list->GetItemRect(3, &r, LVIR_LABEL);
        m_h.Backend().InjectButton(0, true, m_h.ToScreen(list, r.CenterPoint()));
        m_h.Backend().InjectButton(0, false, m_h.ToScreen(list, r.CenterPoint()));
    });
    Step([&] {
        EXPECT_EQ(NameBox(dialog), CString("readme.txt"));
        m_h.AdvanceTime(1000);
        CListCtrl* list = List(dialog);
        CRect r;
        list->GetItemRect(2, &r, LVIR_LABEL);
        m_h.Backend().InjectButton(0, true, m_h.ToScreen(list, r.CenterPoint()));
        m_h.Backend().InjectButton(0, false, m_h.ToScreen(list, r.CenterPoint()));
    });
    Step([&] {
        EXPECT_EQ(NameBox(dialog), CString("readme.txt"));
        // Enter on the list acts on its row: the folder is entered.
        PressKey(m_h.Backend(), VK_RETURN);
    });
    Step([&] {
        EXPECT_EQ(dialog.GetCurrentFolderShown(), Disk("sub"));
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{".."})) << "the typed pattern still filters";
        ClickCancel(dialog);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, WithoutAnInitialFolderTheGivenNamesFolderIsShown) {
    const std::string initial = m_disk / "sub/inner.snr";
    CFileDialog dialog(TRUE, "SNR", initial.c_str(), kGameFlags, kScenarioFilter);
    Step([&] {
        EXPECT_EQ(dialog.GetCurrentFolderShown(), Disk("sub"));
        EXPECT_EQ(NameBox(dialog), CString("inner.snr"));
        PressKey(m_h.Backend(), VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), Disk("sub/inner.snr"));
}

} // namespace
