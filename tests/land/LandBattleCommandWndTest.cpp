// The land battle's command pop-up on the program started headless: it opens over the command
// picture with the mouse moved onto it, shows each row's face (lit under the mouse, greyed when
// refused), posts one help text per row change and the help line's clearing when the mouse leaves,
// reports an available command with a cleared help line first, ignores a refused one, and works
// blank when its picture is missing.
#include "land/LandBattleCommandWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "land/LandBattleCommandLayout.h"
#include "model/LandBattleCommandAvailability.h"
#include "platform/Cursor.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/Printers.h"

namespace {

using Posted = std::pair<int, int>; // TRIGGER code, lParam

// The land battle screen as far as the pop-up goes: it keeps every TRIGGER in order.
class CCommandScreenStandIn : public CWnd {
public:
    std::vector<Posted> m_posted;

protected:
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == GetTriggerMessage()) m_posted.emplace_back(static_cast<int>(wParam), static_cast<int>(lParam));
        return CWnd::OnRegisteredMessage(message, wParam, lParam);
    }
};

class CWndTestAvailability : public ILandBattleCommandAvailability {
public:
    CWndTestAvailability(std::initializer_list<std::pair<int, int>> refusals) {
        for (const auto& [command, code] : refusals)
            m_codes[command] = code;
    }
    int GetCommandRefusal(int command) const override { return m_codes.at(command); }

private:
    std::array<int, 13> m_codes{};
};

// Every cell of the test picture is one colour that names its command row and face column.
std::uint32_t CellColour(int row, int column) {
    return (std::uint32_t(30 + 15 * row) << 16) | (std::uint32_t(20 + 40 * column) << 8) | 0x63u;
}

std::string CommandPicture() {
    using namespace LandBattleCommandLayout;
    return MakeBmp24(kPictureSize.cx, kPictureSize.cy,
                     [](int x, int y) { return CellColour(y / kCell.cy, x / kCell.cx); });
}

const CRect kAttackAnchor(430, 231, 540, 255);
const CRect kDefenceAnchor(587, 246, 697, 270);

class LandBattleCommandWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(screen.CreateEx(0, nullptr, "screen", WS_POPUP | WS_VISIBLE, 0, 0, 800, 519, nullptr, nullptr));
        app.H().PumpUntilIdle();
    }
    void TearDown() override {
        if (popup.GetSafeHwnd()) popup.DestroyWindow();
        if (screen.GetSafeHwnd()) screen.DestroyWindow();
        if (AfxGetMainWnd()) app.Exit();
    }

    void Open(int mode, int current, const CRect& anchor, const ILandBattleCommandAvailability& availability) {
        popup.m_nMode = mode;
        popup.m_nCurrentCommand = current;
        popup.m_rcAnchor = anchor;
        popup.m_pAvailability = &availability;
        ASSERT_TRUE(popup.Create(&screen));
        app.H().PumpUntilIdle();
    }
    // The client point in the middle of a row.
    static CPoint RowPoint(int row) { return CPoint(55, 24 * row + 12); }
    void MoveTo(CPoint client) {
        app.H().MoveMouse(&popup, client);
        app.H().PumpUntilIdle();
    }
    std::vector<Posted> TakePosted() { return std::exchange(screen.m_posted, {}); }
    std::uint32_t RowPixel(int row) { return app.H().ClientPixel(&popup, RowPoint(row)) & 0xFFFFFF; }

    AppStart app;
    CCommandScreenStandIn screen;
    CLandBattleCommandWnd popup;
};

TEST_F(LandBattleCommandWndTest, OpensOverTheAnchorWithTheMouseOnIt) {
    app.folder.WriteFile("btlcom1.bmp", CommandPicture());
    const CWndTestAvailability all{};
    Open(CLandBattleCommandRules::kAttackMode, 6, kAttackAnchor, all);
    EXPECT_EQ(popup.GetDlgCtrlID(), 1000);
    CRect window;
    popup.GetWindowRect(&window);
    screen.ScreenToClient(&window);
    EXPECT_EQ(window, CRect(428, 85, 542, 257)) << "upwards: withdrawal, the last row, over the anchor";
    CRect client;
    popup.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(110, 168));
    CPoint cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor, app.H().ToScreen(&screen, kAttackAnchor.CenterPoint()));
    // The mouse now lies on the current command's row: it is lit and its help shows.
    EXPECT_EQ(popup.HoveredRow(), 6);
    EXPECT_EQ(TakePosted(), (std::vector<Posted>{{kTriggerLandBattleHelp, 188}}));
    EXPECT_EQ(RowPixel(6), CellColour(6, 1));
}

TEST_F(LandBattleCommandWndTest, EachRowChangePostsOneHelpTextAndLeavingClearsIt) {
    app.folder.WriteFile("btlcom1.bmp", CommandPicture());
    const CWndTestAvailability lowMorale{{8, 170}, {9, 173}};
    Open(CLandBattleCommandRules::kDefenceMode, 7, kDefenceAnchor, lowMorale);
    EXPECT_EQ(TakePosted(), (std::vector<Posted>{{kTriggerLandBattleHelp, 189}})) << "the mouse on normal defence";

    MoveTo(RowPoint(0) + CSize(20, 5));
    EXPECT_TRUE(TakePosted().empty()) << "the same row again";
    MoveTo(RowPoint(1));
    EXPECT_EQ(TakePosted(), (std::vector<Posted>{{kTriggerLandBattleHelp, 170}}));
    MoveTo(RowPoint(2));
    EXPECT_EQ(TakePosted(), (std::vector<Posted>{{kTriggerLandBattleHelp, 173}}));
    MoveTo(RowPoint(5));
    EXPECT_EQ(TakePosted(), (std::vector<Posted>{{kTriggerLandBattleHelp, 194}})) << "three rows on: one text";
    // Off the rows (the pop-up holds the mouse while it is over a row, so it hears the move).
    MoveTo(CPoint(200, 60));
    EXPECT_EQ(TakePosted(), (std::vector<Posted>{{kTriggerLandBattleHelp, 0}}));
    EXPECT_EQ(popup.HoveredRow(), -1);
}

TEST_F(LandBattleCommandWndTest, RowsShowTheirFacesLitUnderTheMouseAndGreyedWhenRefused) {
    app.folder.WriteFile("btlcom1.bmp", CommandPicture());
    const CWndTestAvailability lowMorale{{8, 170}, {9, 173}};
    Open(CLandBattleCommandRules::kDefenceMode, 7, kDefenceAnchor, lowMorale);
    MoveTo(CPoint(200, 60));
    TakePosted();
    // Defence rows show commands 7 to 12; 8 and 9 are refused.
    EXPECT_EQ(RowPixel(0), CellColour(7, 0));
    EXPECT_EQ(RowPixel(1), CellColour(8, 3));
    EXPECT_EQ(RowPixel(2), CellColour(9, 3));
    EXPECT_EQ(RowPixel(5), CellColour(12, 0));
    MoveTo(RowPoint(0));
    EXPECT_EQ(RowPixel(0), CellColour(7, 1));
    MoveTo(RowPoint(1));
    EXPECT_EQ(RowPixel(1), CellColour(8, 4));
    EXPECT_EQ(RowPixel(0), CellColour(7, 0)) << "the row left goes back to its face";
}

TEST_F(LandBattleCommandWndTest, AnAvailableRowIsChosenARefusedOneIsNot) {
    app.folder.WriteFile("btlcom1.bmp", CommandPicture());
    const CWndTestAvailability firstRound{{6, 168}, {1, 165}};
    Open(CLandBattleCommandRules::kAttackMode, 0, kAttackAnchor, firstRound);

    MoveTo(RowPoint(6));
    TakePosted();
    app.H().Click(&popup, RowPoint(6));
    app.H().PumpUntilIdle();
    EXPECT_TRUE(TakePosted().empty()) << "withdrawal is refused in round 1";
    MoveTo(RowPoint(1));
    TakePosted();
    app.H().Click(&popup, RowPoint(1));
    app.H().PumpUntilIdle();
    EXPECT_TRUE(TakePosted().empty()) << "the all-out attack was used";

    MoveTo(RowPoint(3));
    TakePosted();
    app.H().Click(&popup, RowPoint(3));
    app.H().PumpUntilIdle();
    EXPECT_EQ(TakePosted(),
              (std::vector<Posted>{{kTriggerLandBattleHelp, 0}, {kTriggerLandBattleCommand, 3}}));
}

TEST_F(LandBattleCommandWndTest, WithoutItsPictureThePopupIsBlankAtItsSizeAndStillChooses) {
    const CWndTestAvailability all{};
    Open(CLandBattleCommandRules::kDefenceMode, 12, kDefenceAnchor, all);
    EXPECT_FALSE(popup.HasPicture());
    CRect window;
    popup.GetWindowRect(&window);
    screen.ScreenToClient(&window);
    EXPECT_EQ(window, CRect(585, 124, 699, 272));
    EXPECT_EQ(RowPixel(0), 0u);
    EXPECT_EQ(RowPixel(5), 0u);
    TakePosted();
    MoveTo(RowPoint(4));
    EXPECT_EQ(TakePosted(), (std::vector<Posted>{{kTriggerLandBattleHelp, 193}}));
    app.H().Click(&popup, RowPoint(4));
    app.H().PumpUntilIdle();
    EXPECT_EQ(TakePosted(),
              (std::vector<Posted>{{kTriggerLandBattleHelp, 0}, {kTriggerLandBattleCommand, 11}}));
}

TEST_F(LandBattleCommandWndTest, WithoutTheRoundsAvailabilityThereIsNoPopup) {
    popup.m_pAvailability = nullptr;
    EXPECT_FALSE(popup.Create(&screen));
    EXPECT_EQ(popup.GetSafeHwnd(), nullptr);
}

} // namespace
