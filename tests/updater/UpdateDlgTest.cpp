// The updater's dialogs headless: the start button's refusals and update, cancel, and picking the
// install folder in the folder-browse dialog with the mouse.
#include "updater/UpdateDlg.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/HeadlessHarness.h"
#include "platform/MessageBox.h"
#include "platform/TreeCtrl.h"
#include "tests/support/Printers.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/FolderBrowseDlg.h"
#include "updater/UpdaterResourceIds.h"
#include "updater/UpdaterResources.h"

namespace {

const char kCaption[] = "Ostrevo２Ver1.3Cアップデート";

class UpdateDlgTest : public ::testing::Test, protected UpdaterFixture {
protected:
    UpdateDlgTest() {
        RegisterUpdaterResources();
        ClearShownMessageBoxes();
        ClearMessageBoxScript();
    }
    ~UpdateDlgTest() override {
        if (HasFailure()) h.SaveCanvasPng("UpdateDlg");
        ClearMessageBoxScript();
    }

    void InjectClick(CPoint pt, bool twice = false) {
        h.Backend().InjectMouseMove(pt);
        for (int i = 0; i < (twice ? 2 : 1); ++i) {
            h.Backend().InjectButton(0, true, pt);
            h.Backend().InjectButton(0, false, pt);
        }
    }
    void ClickControl(CWnd* dialog, UINT id) {
        CWnd* control = dialog->GetDlgItem(id);
        ASSERT_NE(control, nullptr) << id;
        CRect rect;
        control->GetClientRect(&rect);
        CPoint pt = rect.CenterPoint();
        control->ClientToScreen(&pt);
        InjectClick(pt);
    }
    // The label of a tree item; a double click opens or closes it.
    void ClickItem(CTreeCtrl& tree, HTREEITEM item, bool twice = false) {
        CRect rect;
        ASSERT_TRUE(tree.GetItemRect(item, &rect, TRUE));
        CPoint pt = rect.CenterPoint();
        tree.ClientToScreen(&pt);
        InjectClick(pt, twice);
    }
    template <class Dialog> static Dialog* Active() { return dynamic_cast<Dialog*>(CWnd::GetActiveWindow()); }

    static std::vector<std::string> Children(const CTreeCtrl& tree, HTREEITEM item) {
        std::vector<std::string> names;
        for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
            names.push_back(tree.GetItemText(child).str());
        return names;
    }
    static HTREEITEM ChildNamed(const CTreeCtrl& tree, HTREEITEM item, const char* name) {
        for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
            if (tree.GetItemText(child) == name) return child;
        return nullptr;
    }

    CHeadlessHarness h;
    TempFolder home;
};

TEST_F(UpdateDlgTest, StartRefusesAFolderWithoutTheGameAndStaysOpenThenUpdatesTheChosenOne) {
    TempFolder other;
    const auto updated = Updated();
    CUpdateDlg dialog(source.Path().c_str(), home.Path().c_str());
    ScriptMessageBoxAnswers({IDOK, IDOK});
    CString shownAtStart;
    h.AddStep([&] {
        auto* dlg = Active<CUpdateDlg>();
        ASSERT_NE(dlg, nullptr);
        dlg->GetDlgItemText(IDC_INSTALL_DIR, shownAtStart);
        dlg->SetDlgItemText(IDC_INSTALL_DIR, other.Path().c_str());
        ClickControl(dlg, IDOK);
    });
    h.AddStep([&] {
        EXPECT_EQ(ShownMessageBoxes().size(), 1u);
        auto* dlg = Active<CUpdateDlg>();
        ASSERT_NE(dlg, nullptr) << "the dialog stays open for another folder";
        dlg->SetDlgItemText(IDC_INSTALL_DIR, (install.Path() + "/").c_str());
        ClickControl(dlg, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownAtStart, CString((home.Path() + "/TAMREL").c_str())) << "the home folder's game by default";

    const auto& boxes = ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, CString(other.Path().c_str()) + "\nにはOstrevo２のﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ\nTAMREL.EXEがありません");
    EXPECT_EQ(boxes[0].caption, kCaption);
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes[1].text, "Ostrevo２のｱｯﾌﾟﾃﾞｰﾄは終了しました");
    EXPECT_EQ(boxes[1].caption, kCaption);
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Snapshot(install.Path()), updated);
    EXPECT_EQ(dialog.m_strDst, CString((install.Path() + "/FLEETMARKER2.bmp").c_str()));
}

TEST_F(UpdateDlgTest, AMissingFolderIsToldUnderItsOwnCaptionAndCancelChangesNothing) {
    const auto before = Snapshot(install.Path());
    CUpdateDlg dialog(source.Path().c_str(), home.Path().c_str());
    ScriptMessageBoxAnswers({IDOK});
    h.AddStep([&] {
        auto* dlg = Active<CUpdateDlg>();
        ASSERT_NE(dlg, nullptr);
        ClickControl(dlg, IDOK); // home/TAMREL is not there
    });
    h.AddStep([&] {
        auto* dlg = Active<CUpdateDlg>();
        ASSERT_NE(dlg, nullptr);
        dlg->SetDlgItemText(IDC_INSTALL_DIR, install.Path().c_str());
        ClickControl(dlg, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const auto& boxes = ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ﾃﾞｨﾚｸﾄﾘ" + CString((home.Path() + "/TAMREL").c_str()) + "\nが見つかりません");
    EXPECT_EQ(boxes[0].caption, "ﾃﾞｨﾚｸﾄﾘ指定ｴﾗｰ");
    EXPECT_EQ(Snapshot(install.Path()), before);
}

TEST_F(UpdateDlgTest, TheBrowseDialogShowsPlainFoldersOneLevelAheadAndHandsTheChosenPathBack) {
    TempFolder drive;
    drive.MakeFolder("Games/Tamrel/Saves");
    drive.MakeFolder("Games/Other");
    drive.MakeFolder("Empty");
    drive.MakeFolder(".hidden/inside");
    drive.MakeFolder("locked");
    ASSERT_EQ(::chmod((drive / "locked").c_str(), 0555), 0);
    drive.WriteFile("readme.txt", "x");
    ASSERT_EQ(::symlink((drive / "Games").c_str(), (drive / "link").c_str()), 0);

    CUpdateDlg dialog(source.Path().c_str(), home.Path().c_str());
    dialog.m_browseDrives.Add(drive.Path().c_str());
    dialog.m_browseDrives.Add(home.Path().c_str());
    dialog.m_browseDrivesSet = true;
    CFolderBrowseDlg* browse = nullptr;
    HTREEITEM root = nullptr;
    HTREEITEM games = nullptr;
    CString pathShown;
    h.AddStep([&] { ClickControl(Active<CUpdateDlg>(), IDC_BROWSE); });
    h.AddStep([&] {
        browse = Active<CFolderBrowseDlg>();
        ASSERT_NE(browse, nullptr);
        CComboBox& combo = browse->m_drive;
        ASSERT_EQ(combo.GetCount(), 2);
        CString text;
        combo.GetLBText(0, text);
        EXPECT_EQ(text, CString(("(" + drive.Path() + ")").c_str()));
        combo.GetLBText(1, text);
        EXPECT_EQ(text, CString(("(" + home.Path() + ")").c_str()));
        EXPECT_EQ(combo.GetCurSel(), 0);
        CTreeCtrl& tree = browse->m_tree;
        root = tree.GetRootItem();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(tree.GetItemText(root), CString(drive.Path().c_str()));
        EXPECT_EQ(tree.GetSelectedItem(), root);
        browse->GetDlgItemText(IDC_FOLDER_PATH, pathShown);
        EXPECT_EQ(pathShown, CString(drive.Path().c_str())) << "the drive itself, without a trailing separator";
        // Hidden, read-only and linked folders and files are left out.
        EXPECT_EQ(Children(tree, root), (std::vector<std::string>{"Empty", "Games"}));
        games = ChildNamed(tree, root, "Games");
        EXPECT_EQ(tree.GetChildItem(games), nullptr) << "filled when its parent opens";
        ClickItem(tree, root, true);
    });
    h.AddStep([&] {
        CTreeCtrl& tree = browse->m_tree;
        EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);
        EXPECT_EQ(Children(tree, games), (std::vector<std::string>{"Other", "Tamrel"}));
        EXPECT_EQ(tree.GetChildItem(ChildNamed(tree, root, "Empty")), nullptr);
        // A folder without subfolders does not open.
        ClickItem(tree, ChildNamed(tree, root, "Empty"), true);
    });
    h.AddStep([&] {
        CTreeCtrl& tree = browse->m_tree;
        HTREEITEM empty = ChildNamed(tree, root, "Empty");
        EXPECT_FALSE(tree.GetItemState(empty, TVIS_EXPANDED) & TVIS_EXPANDED);
        EXPECT_EQ(tree.GetChildItem(empty), nullptr);
        browse->GetDlgItemText(IDC_FOLDER_PATH, pathShown);
        EXPECT_EQ(pathShown, CString((drive / "Empty").c_str()));
        ClickItem(tree, games, true);
    });
    h.AddStep([&] {
        CTreeCtrl& tree = browse->m_tree;
        HTREEITEM tamrel = ChildNamed(tree, games, "Tamrel");
        ASSERT_NE(tamrel, nullptr);
        EXPECT_EQ(Children(tree, tamrel), (std::vector<std::string>{"Saves"}));
        ClickItem(tree, tamrel);
    });
    h.AddStep([&] {
        browse->GetDlgItemText(IDC_FOLDER_PATH, pathShown);
        EXPECT_EQ(pathShown, CString((drive / "Games/Tamrel").c_str()));
        ClickControl(browse, IDOK);
    });
    h.AddStep([&] {
        auto* dlg = Active<CUpdateDlg>();
        ASSERT_NE(dlg, nullptr);
        CString typed;
        dlg->GetDlgItemText(IDC_INSTALL_DIR, typed);
        EXPECT_EQ(typed, CString((drive / "Games/Tamrel").c_str()));
        ClickControl(dlg, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_strInstallDir, CString((drive / "Games/Tamrel").c_str()));
    EXPECT_TRUE(ShownMessageBoxes().empty());
    ::chmod((drive / "locked").c_str(), 0755);
}

TEST_F(UpdateDlgTest, AnotherDriveFillsTheTreeAfreshAndNoDriveLeavesItEmpty) {
    TempFolder first;
    first.MakeFolder("One");
    TempFolder second;
    second.MakeFolder("Two");
    second.MakeFolder("Three");
    CFolderBrowseDlg browse;
    browse.m_drives.RemoveAll();
    browse.m_drives.Add(first.Path().c_str());
    browse.m_drives.Add(second.Path().c_str());
    h.AddStep([&] {
        ASSERT_EQ(Active<CFolderBrowseDlg>(), &browse);
        browse.m_drive.SetCurSel(1);
        browse.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DRIVE, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(browse.m_drive.GetSafeHwnd()));
        EXPECT_EQ(browse.m_tree.GetCount(), 3u);
        HTREEITEM root = browse.m_tree.GetRootItem();
        EXPECT_EQ(browse.m_tree.GetItemText(root), CString(second.Path().c_str()));
        EXPECT_EQ(browse.m_tree.GetNextSiblingItem(root), nullptr) << "the first drive's tree is gone";
        EXPECT_EQ(Children(browse.m_tree, root), (std::vector<std::string>{"Three", "Two"}));
        ClickControl(&browse, IDOK);
    });
    EXPECT_EQ(browse.DoModal(), IDOK);
    EXPECT_EQ(browse.m_strPath, CString(second.Path().c_str()));

    CFolderBrowseDlg none;
    none.m_drives.RemoveAll();
    h.AddStep([&] {
        ASSERT_EQ(Active<CFolderBrowseDlg>(), &none);
        EXPECT_EQ(none.m_drive.GetCount(), 0);
        EXPECT_EQ(none.m_tree.GetCount(), 0u);
        ClickControl(&none, IDOK);
    });
    EXPECT_EQ(none.DoModal(), IDOK);
    EXPECT_TRUE(none.m_strPath.IsEmpty());
}

} // namespace
