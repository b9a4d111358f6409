// The battle-history window on the program started headless: opened by its menu command, its own
// menu bar, the page menu's check and grey marks, the pages and display modes as the canvas shows
// them, the text export to the desktop folder after the question, the settings command paging an
// open window again, and the right click that closes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/History.h"
#include "platform/Menu.h"
#include "platform/WindowDefs.h"
#include "politics/HistoryFrame.h"
#include "politics/HistoryOptionDlg.h"
#include "politics/HistoryView.h"
#include "resources/ResourceIds.h"
#include "shell/OperationState.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// An environment variable set while this lives, then put back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class HistoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_installed = CPopupFrameKinds::Install(PopupKind::History, {});
        CHistoryFrame::Install();
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        // A phase in which the player may act: the command is refused while the frame is busy.
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        doc->m_SinarioHeader.m_nHistoryDisplay = 0;
    }
    void TearDown() override {
        CPopupFrameKinds::Install(PopupKind::History, m_installed);
        CheckFlags[RIGHTCLICK] = 0;
    }

    // count entries of diplomatic type 11, the first the first of its turn: a non-first one is
    // 32 pixels high, the first 48; 999 fill page 1.
    void AddTurn(int turn, int count) {
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_unique<CHistory>();
            entry->m_nType = 11;
            entry->m_nTurn = turn;
            entry->m_bFirstOfTurn = i == 0;
            entry->m_pHeader = &doc->m_SinarioHeader;
            doc->m_HistoryArray.Add(entry.release());
        }
    }
    void Command(CWnd* target, UINT id) {
        target->SendMessage(WM_COMMAND, id, 0);
        app.H().PumpUntilIdle();
    }
    CHistoryFrame* Open() {
        Command(frame, ID_BATTLE_HISTORY);
        return dynamic_cast<CHistoryFrame*>(frame->m_pHistoryFrame);
    }
    // The menu of the history frame at position, as its frame's update handlers leave it.
    CMenu* Popup(CHistoryFrame* history, int position) {
        CMenu* bar = history->GetMenu();
        if (!bar) return nullptr;
        CMenu* popup = bar->GetSubMenu(position);
        if (popup) history->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->m_hMenu), position);
        return popup;
    }
    // Page by page: 'c' checked, 'e' enabled, '-' greyed.
    std::string PageMarks(CHistoryFrame* history) {
        std::string marks;
        CMenu* pages = Popup(history, 0);
        if (!pages) return marks;
        for (UINT id = ID_HISTORY_FIRST_PAGE; id <= ID_HISTORY_FIRST_PAGE + 19; ++id) {
            const UINT state = pages->GetMenuState(id, MF_BYCOMMAND);
            marks += (state & MF_GRAYED) ? '-' : (state & MF_CHECKED) ? 'c' : 'e';
        }
        return marks;
    }
    // The view's pixels on one line of text: white where characters are.
    int WhiteOnLine(CHistoryView* view, int line, int width = 400) {
        int white = 0;
        for (int y = 16 * line; y < 16 * (line + 1); ++y)
            for (int x = 0; x < width; ++x)
                white += app.H().ClientPixel(view, CPoint(x, y)) == kWhite;
        return white;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    PopupFrameClasses m_installed;
};

TEST_F(HistoryWindowTest, ItOpensOnTheLastPageWithItsOwnMenuBar) {
    AddTurn(0, 2000); // pages of 999, 1000 and 1 entries
    CHistoryFrame* history = Open();
    ASSERT_NE(history, nullptr);
    CString title;
    history->GetWindowText(title);
    EXPECT_STREQ(title.GetString(), "戦闘履歴");
    CMenu* bar = history->GetMenu();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuItemCount(), 3);
    const char* const titles[] = {"ﾍﾟｰｼﾞ切り替え(&P)", "表示(&D)", "オプション"};
    for (int i = 0; i < 3; ++i) {
        CString text;
        bar->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        EXPECT_STREQ(text.GetString(), titles[i]);
    }
    EXPECT_EQ(PageMarks(history), "eec-----------------");

    CHistoryView* view = history->GetHistoryView();
    ASSERT_NE(view, nullptr);
    // Page 3 holds one entry that is not the first of its turn: an empty line, then its title.
    EXPECT_EQ(WhiteOnLine(view, 0), 0);
    EXPECT_GT(WhiteOnLine(view, 1, 144), 20);
    EXPECT_EQ(WhiteOnLine(view, 2), 0);
    EXPECT_EQ(app.H().ClientPixel(view, CPoint(200, 20)), kBlack);

    // A second command brings the same frame forward.
    Command(frame, ID_BATTLE_HISTORY);
    EXPECT_EQ(frame->m_pHistoryFrame, history);
}

TEST_F(HistoryWindowTest, PageCommandsShowTheirPageAndMoveTheCheckMark) {
    AddTurn(0, 2000);
    CHistoryFrame* history = Open();
    ASSERT_NE(history, nullptr);
    CHistoryView* view = history->GetHistoryView();
    Command(history, ID_HISTORY_FIRST_PAGE); // page 1
    EXPECT_EQ(view->GetPages().GetShownPage(), 0);
    EXPECT_EQ(PageMarks(history), "cee-----------------");
    EXPECT_EQ(view->GetTotalSize(), CSize(18 * 8, 31984));
    // The first entry of the turn: an empty line, the date, the title.
    EXPECT_EQ(WhiteOnLine(view, 0), 0);
    EXPECT_GT(WhiteOnLine(view, 1, 152), 20);
    EXPECT_GT(WhiteOnLine(view, 2, 144), 20);

    Command(history, ID_HISTORY_FIRST_PAGE + 3); // page 4 does not exist: nothing happens
    EXPECT_EQ(view->GetPages().GetShownPage(), 0);
    Command(history, ID_HISTORY_FIRST_PAGE + 1);
    EXPECT_EQ(PageMarks(history), "ece-----------------");
    EXPECT_EQ(view->GetTotalSize(), CSize(18 * 8, 32000));
}

// Scrolled down by 48 pixels the view shows the page from its second entry: the empty line that
// separates it, then its title, another empty line, the next title.
TEST_F(HistoryWindowTest, AScrolledPageShowsTheEntriesFromTheScrollPosition) {
    AddTurn(0, 100); // taller than the window
    CHistoryFrame* history = Open();
    ASSERT_NE(history, nullptr);
    CHistoryView* view = history->GetHistoryView();
    CRect client;
    view->GetClientRect(&client);
    ASSERT_GE(client.Height(), 64);
    view->ScrollToPosition(CPoint(0, 48));
    view->Invalidate(FALSE);
    app.H().PumpUntilIdle();
    ASSERT_EQ(view->GetScrollPosition(), CPoint(0, 48));
    EXPECT_EQ(WhiteOnLine(view, 0), 0);
    EXPECT_GT(WhiteOnLine(view, 1, 144), 20);
    EXPECT_EQ(WhiteOnLine(view, 2), 0);
    EXPECT_GT(WhiteOnLine(view, 3, 144), 20);
}

// The mode lives in the header: it pages the log again and the check mark follows it.
TEST_F(HistoryWindowTest, DisplayModeCommandsSetTheHeadersModeAndPageAgain) {
    AddTurn(0, 2000);
    CHistoryFrame* history = Open();
    ASSERT_NE(history, nullptr);
    CHistoryView* view = history->GetHistoryView();
    auto checkedMode = [&] {
        CMenu* modes = Popup(history, 1);
        std::string checked;
        for (UINT id : {32873u, 32880u, 32874u, 32875u})
            checked += (modes->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) ? 'x' : '.';
        return checked;
    };
    EXPECT_EQ(checkedMode(), "x...");
    Command(history, ID_HISTORY_SHIPS_ONLY); // ships only: just the turn's date block is left, on page 1
    EXPECT_EQ(doc->m_SinarioHeader.m_nHistoryDisplay, 1);
    EXPECT_EQ(checkedMode(), "..x.");
    EXPECT_EQ(PageMarks(history), "c-------------------");
    EXPECT_EQ(view->GetTotalSize().cy, 32);
    Command(history, ID_HISTORY_NO_PRODUCTION);
    EXPECT_EQ(doc->m_SinarioHeader.m_nHistoryDisplay, 3);
    EXPECT_EQ(checkedMode(), ".x..");
    EXPECT_EQ(PageMarks(history), "cee-----------------") << "page 1 stays shown";
}

// The export asks first, naming the folder; Yes writes the file there, No writes nothing; the
// main window is back and the frame not busy afterwards.
TEST_F(HistoryWindowTest, TheTextExportGoesToTheDesktopFolderAfterYes) {
    TempFolder home;
    std::filesystem::create_directories(std::filesystem::path(home.Path()) / "Desktop");
    ScopedEnv homeEnv("HOME", home.Path());
    ScopedEnv configEnv("XDG_CONFIG_HOME", home.Path() + "/config");
    AddTurn(0, 2);
    CHistoryFrame* history = Open();
    ASSERT_NE(history, nullptr);
    const std::filesystem::path file = std::filesystem::path(home.Path()) / "Desktop" / u8"戦闘履歴.TXT";

    NoticeRecorder notices;
    notices.Answer(kNoticeNo);
    Command(history, ID_HISTORY_TEXT_EXPORT);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file));
    const RecordedNotice& question = notices.Notices()[0];
    EXPECT_EQ(question.style, 1);
    EXPECT_EQ(question.defaultButton, kNoticeYes);
    EXPECT_EQ(question.caption, "テキストファイルへ出力");
    const CString expected = "フォルダ" + CString(home.Path().c_str()) +
                             "/Desktopへ戦闘履歴テキストファイル\n「戦闘履歴.TXT」を出力しますよろしいですか？";
    EXPECT_EQ(question.text, expected);

    notices.Answer(kNoticeYes);
    Command(history, ID_HISTORY_TEXT_EXPORT);
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "\r\n1941年12月第1ターン\r\n　　日タイ同盟締結\r\n\r\n　　日タイ同盟締結\r\n");
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_EQ(frame->m_bDataWindowBusy, 0);
}

// The settings command lets an open window page the log again: entries added since show.
TEST_F(HistoryWindowTest, TheSettingsCommandPagesAnOpenWindowAgain) {
    AddTurn(0, 999);
    CHistoryFrame* history = Open();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(PageMarks(history), "c-------------------");
    AddTurn(1, 10);
    EXPECT_EQ(PageMarks(history), "c-------------------") << "no copy is refreshed on its own";
    app.H().AddStep([&] {
        ASSERT_NE(dynamic_cast<CHistoryOptionDlg*>(CWnd::GetActiveWindow()), nullptr);
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    Command(frame, ID_HISTORY_SETTINGS);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);
    EXPECT_EQ(PageMarks(history), "ce------------------");
}

TEST_F(HistoryWindowTest, ARightClickClosesItOnlyWithTheFlagOn) {
    CHistoryFrame* history = Open();
    ASSERT_NE(history, nullptr);
    CHistoryView* view = history->GetHistoryView();
    app.H().RightClick(view, CPoint(20, 20));
    EXPECT_EQ(frame->m_pHistoryFrame, history);
    CheckFlags[RIGHTCLICK] = 1;
    app.H().RightClick(view, CPoint(20, 20));
    EXPECT_EQ(frame->m_pHistoryFrame, nullptr);
    // Refused while the frame is busy.
    OperationStateOf(*frame).BeginStep();
    EXPECT_EQ(Open(), nullptr);
    OperationStateOf(*frame).EndStep();
}

} // namespace
