// The updater as a program: its application object started in the folder of the new files, headless
// and on a real (private) X display, updating a test install; and the built program file itself.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/HeadlessHarness.h"
#include "platform/MessageBox.h"
#include "platform/SdlBackend.h"
#include "platform/VersionBlock.h"
#include "tests/support/Printers.h"
#include "tests/support/Xvfb.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/UpdateApp.h"
#include "updater/UpdateDlg.h"
#include "updater/UpdaterResourceIds.h"

namespace {

// The updater works in the folder it is started from; the tests start it in the source folder
// with a home folder of their own.
class RenovarTest : public ::testing::Test, protected UpdaterFixture {
protected:
    RenovarTest() : m_started(std::filesystem::current_path()) {
        ::setenv("HOME", home.Path().c_str(), 1);
        std::filesystem::current_path(source.Path());
        ClearShownMessageBoxes();
        ClearMessageBoxScript();
    }
    ~RenovarTest() override {
        std::filesystem::current_path(m_started);
        ClearMessageBoxScript();
    }

    EnvironmentGuard m_environment{"HOME"};
    TempFolder home;
    // The folder the tests run in: the build folder, with the built programs in game/.
    std::filesystem::path m_started;
};

// Acts once, at the first message its dialog's loop takes: the display's own input cannot be
// scripted, so the test works the dialog from inside its loop.
class CDrivenUpdateApp : public CUpdateApp {
public:
    std::function<void(CUpdateDlg&)> m_act;

    BOOL PreTranslateMessage(MSG* msg) override {
        if (m_act) {
            if (auto* dialog = dynamic_cast<CUpdateDlg*>(m_pMainWnd); dialog && dialog->GetSafeHwnd()) {
                auto act = std::move(m_act);
                m_act = nullptr;
                act(*dialog);
            }
        }
        return CUpdateApp::PreTranslateMessage(msg);
    }
};

void PressStart(CUpdateDlg& dialog) {
    dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDOK)->GetSafeHwnd()));
}

TEST_F(RenovarTest, StartedBesideTheNewFilesItUpdatesTheInstallChosenAndEnds) {
    const auto updated = Updated();
    CHeadlessHarness h(std::make_unique<CUpdateApp>());
    auto& app = static_cast<CUpdateApp&>(h.App());
    ScriptMessageBoxAnswers({IDOK});
    CString caption;
    CString shown;
    h.AddStep([&] {
        auto* dialog = dynamic_cast<CUpdateDlg*>(AfxGetMainWnd());
        ASSERT_NE(dialog, nullptr);
        dialog->GetWindowText(caption);
        dialog->GetDlgItemText(IDC_INSTALL_DIR, shown);
        dialog->SetDlgItemText(IDC_INSTALL_DIR, install.Path().c_str());
        PressStart(*dialog);
    });
    EXPECT_FALSE(app.InitInstance()) << "the program ends with its dialog";
    EXPECT_EQ(app.m_nDialogResult, IDOK);
    EXPECT_EQ(app.m_strSourceDir, CString(source.Path().c_str()));
    EXPECT_EQ(app.m_strSystemDir, CString(home.Path().c_str()));
    EXPECT_EQ(caption, "Ostrevo２Ver1.3Cアップデート");
    EXPECT_EQ(shown, CString((home.Path() + "/TAMREL").c_str()));
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, "Ostrevo２のｱｯﾌﾟﾃﾞｰﾄは終了しました");
    EXPECT_EQ(Snapshot(install.Path()), updated);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(RenovarTest, OnADisplayItShowsItsDialogAndUpdatesTheInstall) {
    XvfbDisplay display;
    if (!display.Installed()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(display.Start(error, "1024x768x24")) << error;
    std::unique_ptr<IBackend> backend = CreateBackend(false);
    ASSERT_TRUE(backend) << "no sdl back end on " << display.Display();
    auto* sdl = dynamic_cast<CSdlBackend*>(backend.get());
    ASSERT_NE(sdl, nullptr);
    const auto updated = Updated();
    {
        CHeadlessHarness h(std::move(backend), std::make_unique<CDrivenUpdateApp>());
        auto& app = static_cast<CDrivenUpdateApp&>(h.App());
        ScriptMessageBoxAnswers({IDOK});
        CSurface presented;
        CRect client;
        CRect visible;
        std::vector<std::pair<CPoint, std::uint32_t>> drawn; // what the dialog drew, on a grid
        app.m_act = [&](CUpdateDlg& dialog) {
            // The first message may come before the first paint; what the user sees is the
            // dialog painted and shown.
            dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            h.Wm().Present(true);
            ASSERT_TRUE(sdl->ReadPresented(presented));
            dialog.GetClientRect(&client);
            visible = h.Wm().VisibleRect();
            for (int y = 0; y < client.Height(); y += 7)
                for (int x = 0; x < client.Width(); x += 5)
                    drawn.emplace_back(h.ToScreen(&dialog, CPoint(x, y)), h.ClientPixel(&dialog, CPoint(x, y)));
            dialog.SetDlgItemText(IDC_INSTALL_DIR, install.Path().c_str());
            PressStart(dialog);
        };
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(app.m_nDialogResult, IDOK);
        // The host window shows the whole desktop with the dialog on it, as the dialog drew it:
        // the dialogs it opens over itself need the room.
        ASSERT_FALSE(client.IsRectEmpty()) << "the dialog never took a message";
        EXPECT_EQ(visible, CRect(CPoint(0, 0), sdl->GetScreenSize()));
        EXPECT_EQ(presented.Width(), visible.Width());
        EXPECT_EQ(presented.Height(), visible.Height());
        std::set<std::uint32_t> colours;
        for (const auto& [pt, colour] : drawn) {
            EXPECT_EQ(presented.GetPixel(pt.x, pt.y), colour) << pt.x << "," << pt.y;
            colours.insert(colour);
        }
        EXPECT_GE(colours.size(), 3u) << "a face, its texts and the controls' edges";
        EXPECT_NE(drawn.front().second, CWindowManager::kDesktopColour) << "the face is painted";
        ASSERT_EQ(ShownMessageBoxes().size(), 1u);
        EXPECT_EQ(ShownMessageBoxes()[0].text, "Ostrevo２のｱｯﾌﾟﾃﾞｰﾄは終了しました");
        PinLoadedLibraries();
    }
    EXPECT_EQ(Snapshot(install.Path()), updated);
}

TEST_F(RenovarTest, TheBuiltProgramCarriesTheVersionBlockAndEndsWhenNoOneCanAnswer) {
    const std::filesystem::path program = m_started / "game" / "renovar";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    VersionInfo info;
    ASSERT_TRUE(ReadVersionBlock(program.c_str(), info));
    const VersionBlock& own = OwnVersionBlock();
    for (int i = 0; i < kVersionPartCount; ++i)
        EXPECT_EQ(info.productVersion[i], own.productVersion[i]) << "the project's version, part " << i;

    // Headless and unscripted its dialog waits for nobody: the program ends and changes nothing.
    const auto before = Snapshot(install.Path());
    const std::string command = "cd '" + source.Path() + "' && TAMREL_VIDEO=headless '" + program.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Snapshot(install.Path()), before);
}

} // namespace
