// The choice of operation commands a turn: 30 unless the player picks another, the last choice
// clicked counts, the marker follows the choice, a choice or the button lights under the pointer,
// and the close box stays dead while the dialog waits.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/WindowManager.h"
#include "shell/CommandCountDlg.h"
#include "shell/CommandCountLayout.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace command_count_dlg_test {

using namespace CommandCountLayout;

constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlack = 0x000000;
constexpr int kChoice30 = 0;
constexpr int kChoice40 = 1;
constexpr int kChoice50 = 2;

// The test's own picture: every pixel tells where in the picture it came from, so a pixel of the
// dialog shows which part (shown area or a lit face) was copied there. Never pure green or black,
// the marker colours.
std::uint32_t PictureColor(CPoint at) {
    return (static_cast<std::uint32_t>(at.x) << 12) | (static_cast<std::uint32_t>(at.y) + 1);
}

// A point of an item clear of its marker, and where a face copied over the item takes it from.
constexpr CSize kProbe{60, 12};
CPoint Probe(const CRect& item) { return item.TopLeft() + kProbe; }
CPoint FaceProbe(int item) { return LitFace(item) + kProbe; }

class CommandCountDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile(kPicture, MakeBmp24(kPictureSize.cx, kPictureSize.cy,
                                                 [](int x, int y) { return PictureColor(CPoint(x, y)); }));
        ASSERT_TRUE(app.Start());
        ASSERT_EQ(app.H().Backend().PendingSteps(), 0u);
    }

    using Step = std::function<void(CCommandCountDlg&)>;
    struct Outcome {
        int answer;
        int commands;
    };
    // Runs the dialog as the new game does; each step runs once the dialog waits for the player,
    // the last one has to end it.
    Outcome Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            AddModalStep<CCommandCountDlg>(app.H(), step);
        }
        CCommandCountDlg dlg(app.Frame());
        const int answer = dlg.DoModal();
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        return {answer, dlg.m_nResult};
    }

    CPoint Screen(CCommandCountDlg& dlg, CPoint client) {
        dlg.ClientToScreen(&client);
        return client;
    }
    void MoveTo(CCommandCountDlg& dlg, CPoint client) { app.H().Backend().InjectMouseMove(Screen(dlg, client)); }
    void ClickAt(CCommandCountDlg& dlg, CPoint client) {
        const CPoint pt = Screen(dlg, client);
        ClickScreenPoint(app.H().Backend(), pt);
    }
    Step Pick(int choice) {
        return [this, choice](CCommandCountDlg& dlg) { ClickAt(dlg, ChoiceRect(choice).CenterPoint()); };
    }
    Step ConfirmButton() {
        return [this](CCommandCountDlg& dlg) { ClickAt(dlg, kConfirmButton.CenterPoint()); };
    }
    Step Press(UINT vk) {
        return [this, vk](CCommandCountDlg&) { PressKey(app.H().Backend(), vk); };
    }

    std::uint32_t Pixel(CCommandCountDlg& dlg, CPoint client) { return app.H().ClientPixel(&dlg, client); }
    // The choice whose marker is green; every other marker has to be black.
    int MarkedChoice(CCommandCountDlg& dlg) {
        int marked = -1;
        for (int choice = 0; choice < kChoiceCount; ++choice) {
            const CRect marker = MarkerRect(choice);
            const std::uint32_t first = Pixel(dlg, marker.TopLeft());
            EXPECT_TRUE(first == kGreen || first == kBlack) << "choice " << choice << ": " << std::hex << first;
            EXPECT_EQ(Pixel(dlg, marker.BottomRight() - CSize(1, 1)), first) << "the whole 7 x 11 marker";
            if (first != kGreen) continue;
            EXPECT_EQ(marked, -1) << "a second green marker";
            marked = choice;
        }
        return marked;
    }

    AppStart app;
};

TEST_F(CommandCountDlgTest, TheLastChoiceClickedBeforeConfirmingIsTheNumberOfCommands) {
    const struct {
        const char* what;
        std::vector<int> picks;
        bool byEnter;
        int commands;
    } cases[] = {
        {"confirmed untouched", {}, false, 30},
        {"Enter untouched", {}, true, 30},
        {"50, then 40", {kChoice50, kChoice40}, false, 40},
        {"40 by Enter", {kChoice40}, true, 40},
        {"50", {kChoice50}, false, 50},
        {"50, then back to 30", {kChoice50, kChoice30}, true, 30},
        {"50 twice", {kChoice50, kChoice50}, false, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Step> steps;
        for (int choice : c.picks)
            steps.push_back(Pick(choice));
        steps.push_back(c.byEnter ? Press(VK_RETURN) : ConfirmButton());
        const Outcome outcome = Run(steps);
        EXPECT_EQ(outcome.answer, IDOK);
        EXPECT_EQ(outcome.commands, c.commands);
    }
}

// Without a confirmation the number stays 30, whatever was picked.
TEST_F(CommandCountDlgTest, EscEndsItWithThirtyCommands) {
    const Outcome outcome = Run({Pick(kChoice50), Press(VK_ESCAPE)});
    EXPECT_EQ(outcome.answer, IDCANCEL);
    EXPECT_EQ(outcome.commands, 30);
}

TEST_F(CommandCountDlgTest, TheMarkerFollowsTheChoiceAndAClickBesideTheItemsChangesNothing) {
    const CPoint beside(4, 95);
    const Outcome outcome = Run({
        [&](CCommandCountDlg& dlg) {
            EXPECT_EQ(MarkedChoice(dlg), kChoice30);
            Pick(kChoice50)(dlg);
        },
        [&](CCommandCountDlg& dlg) {
            EXPECT_EQ(MarkedChoice(dlg), kChoice50);
            ClickAt(dlg, beside);
        },
        [&](CCommandCountDlg& dlg) {
            EXPECT_EQ(MarkedChoice(dlg), kChoice50);
            // The gap between the last choice and the button is no item either.
            ClickAt(dlg, CPoint(ChoiceRect(kChoice50).CenterPoint().x, kConfirmButton.top - 1));
        },
        [&](CCommandCountDlg& dlg) {
            EXPECT_EQ(MarkedChoice(dlg), kChoice50);
            EXPECT_NE(CWnd::GetActiveWindow(), nullptr);
            Pick(kChoice40)(dlg);
        },
        [&](CCommandCountDlg& dlg) {
            EXPECT_EQ(MarkedChoice(dlg), kChoice40);
            ConfirmButton()(dlg);
        },
    });
    EXPECT_EQ(outcome.commands, 40);
}

// Each item under the pointer shows its lit face from below the shown part, the marker still on it;
// the light goes out when the pointer leaves, and the shared edge of two choices lights only the
// lower one.
TEST_F(CommandCountDlgTest, TheItemUnderThePointerShowsItsLitFace) {
    const CPoint outside(4, 4);
    auto shows = [&](CCommandCountDlg& dlg, int lit) {
        for (int item = 0; item < kFaceCount; ++item) {
            const CRect rect = item == kConfirmFace ? kConfirmButton : ChoiceRect(item);
            EXPECT_EQ(Pixel(dlg, Probe(rect)), PictureColor(item == lit ? FaceProbe(item) : Probe(rect)))
                << "item " << item << " with item " << lit << " lit";
        }
    };
    Run({
        [&](CCommandCountDlg& dlg) {
            EXPECT_EQ(Pixel(dlg, CPoint(0, 0)), PictureColor(CPoint(0, 0)));
            EXPECT_EQ(Pixel(dlg, CPoint(kClientSize.cx - 1, kClientSize.cy - 1)),
                      PictureColor(CPoint(kClientSize.cx - 1, kClientSize.cy - 1)));
            shows(dlg, -1);
            MoveTo(dlg, ChoiceRect(kChoice30).CenterPoint());
        },
        [&](CCommandCountDlg& dlg) {
            shows(dlg, kChoice30);
            EXPECT_EQ(MarkedChoice(dlg), kChoice30) << "the marker over the lit face";
            MoveTo(dlg, ChoiceRect(kChoice40).TopLeft());
        },
        [&](CCommandCountDlg& dlg) {
            shows(dlg, kChoice40);
            MoveTo(dlg, ChoiceRect(kChoice50).BottomRight() - CSize(1, 1));
        },
        [&](CCommandCountDlg& dlg) {
            shows(dlg, kChoice50);
            MoveTo(dlg, kConfirmButton.TopLeft());
        },
        [&](CCommandCountDlg& dlg) {
            shows(dlg, kConfirmFace);
            MoveTo(dlg, outside);
        },
        [&](CCommandCountDlg& dlg) {
            shows(dlg, -1);
            EXPECT_EQ(CWnd::GetCapture(), nullptr) << "let go away from the items";
            Press(VK_RETURN)(dlg);
        },
    });
}

TEST_F(CommandCountDlgTest, ItShowsThePictureUnderItsCaptionWithTheCloseBoxDead) {
    CWindowManager* wm = CWindowManager::Current();
    ASSERT_NE(wm, nullptr);
    const Outcome outcome = Run({
        [&](CCommandCountDlg& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_STREQ(caption.GetString(), "作戦コマンド数選択");
            CRect client;
            dlg.GetClientRect(&client);
            EXPECT_EQ(client.Size(), kClientSize);
            EXPECT_FALSE(wm->IsCloseCommandEnabled(dlg.GetSafeHwnd()));
            EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr) << "the painted button stands for OK";
            Pick(kChoice50)(dlg);
        },
        [&](CCommandCountDlg& dlg) {
            // The title bar's close box, as the Close command would send it.
            dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        },
        [&](CCommandCountDlg& dlg) {
            EXPECT_EQ(CWnd::GetActiveWindow(), &dlg) << "still waiting for the choice";
            ConfirmButton()(dlg);
        },
    });
    EXPECT_EQ(outcome.answer, IDOK);
    EXPECT_EQ(outcome.commands, 50);
}

} // namespace command_count_dlg_test
