// The battle-history settings dialog on the program started headless: the markers show the
// header's settings, a click writes its setting at once and moves its row's marker, the shared
// pixel column of two buttons belongs to the right-hand one, the button under the pointer shows
// its lit face, and every way of closing it keeps what was clicked.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "platform/WindowDefs.h"
#include "politics/HistoryOptionDlg.h"
#include "politics/HistoryOptionLayout.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

using namespace HistoryOptionLayout;
using O = CHistoryOptions;

constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlack = 0x000000;

// The test's own picture: every pixel tells where in the picture it came from. Never pure green
// or black, the marker colours.
std::uint32_t PictureColor(CPoint at) {
    return (static_cast<std::uint32_t>(at.x) << 12) | (static_cast<std::uint32_t>(at.y) + 1);
}

// A point of a button clear of its marker.
constexpr CSize kProbe{60, 10};

class HistoryOptionDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile(kPicture, MakeBmp24(kPictureSize.cx, kPictureSize.cy,
                                                 [](int x, int y) { return PictureColor(CPoint(x, y)); }));
        ASSERT_TRUE(app.Start());
        header = &app.Frame()->GetTamrelDoc()->m_SinarioHeader;
        // recording off, land 100, air 200, sea 50, completions none, losses major, production on
        header->m_bHistoryRecording = 0;
        header->m_nHistoryLandThreshold = 1;
        header->m_nHistoryAirThreshold = 2;
        header->m_nHistorySeaThreshold = 0;
        header->m_nCommissionRecording = 2;
        header->m_nSunkRecording = 1;
        header->m_bProductionRecording = 1;
    }
    void TearDown() override { CheckFlags[RIGHTCLICK] = 0; }

    using Step = std::function<void(CHistoryOptionDlg&)>;
    // Runs the dialog as the menu command does; the last step has to end it.
    int Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            AddModalStep<CHistoryOptionDlg>(app.H(), step);
        }
        CHistoryOptionDlg dlg(app.Frame());
        const int answer = dlg.DoModal();
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        return answer;
    }

    CPoint Screen(CWnd& dlg, CPoint client) {
        dlg.ClientToScreen(&client);
        return client;
    }
    void MoveTo(CWnd& dlg, CPoint client) { app.H().Backend().InjectMouseMove(Screen(dlg, client)); }
    void ClickAt(CWnd& dlg, CPoint client, int button = 0) {
        const CPoint pt = Screen(dlg, client);
        ClickScreenPoint(app.H().Backend(), pt, button);
    }
    Step Pick(int row, int button) {
        return [this, row, button](CHistoryOptionDlg& dlg) { ClickAt(dlg, ButtonRect(row, button).CenterPoint()); };
    }
    Step Press(UINT vk) {
        return [this, vk](CHistoryOptionDlg&) { PressKey(app.H().Backend(), vk); };
    }

    // The green marker of each row as the canvas shows it; every other marker must be black.
    std::vector<int> MarkedButtons(CHistoryOptionDlg& dlg) {
        std::vector<int> marked;
        for (int row = 0; row < kRowCount; ++row) {
            int green = -1;
            for (int button = 0; button < ButtonsInRow(row); ++button) {
                const CRect marker = MarkerRect(row, button);
                const std::uint32_t first = app.H().ClientPixel(&dlg, marker.TopLeft());
                EXPECT_TRUE(first == kGreen || first == kBlack) << "row " << row << " button " << button;
                EXPECT_EQ(app.H().ClientPixel(&dlg, marker.BottomRight() - CSize(1, 1)), first) << "the whole 5 x 7";
                EXPECT_NE(app.H().ClientPixel(&dlg, marker.BottomRight()), first) << "no larger than 5 x 7";
                if (first == kGreen) {
                    EXPECT_EQ(green, -1) << "a second green marker in row " << row;
                    green = button;
                }
            }
            marked.push_back(green);
        }
        return marked;
    }

public:
    struct Settings {
        int recording, land, air, sea, completions, losses, production;
        bool operator==(const Settings&) const = default;
    };

protected:
    Settings Stored() const {
        return {header->m_bHistoryRecording,    header->m_nHistoryLandThreshold, header->m_nHistoryAirThreshold,
                header->m_nHistorySeaThreshold, header->m_nCommissionRecording,  header->m_nSunkRecording,
                header->m_bProductionRecording};
    }

    AppStart app;
    CSinarioHeader* header = nullptr;
};

void PrintTo(const HistoryOptionDlgTest::Settings& s, std::ostream* os) {
    *os << s.recording << " " << s.land << " " << s.air << " " << s.sea << " " << s.completions << " " << s.losses
        << " " << s.production;
}

// Each click is in the header at once, before the dialog closes, and its row's marker moves.
TEST_F(HistoryOptionDlgTest, AClickWritesTheSettingAtOnceAndMovesTheMarker) {
    Run({
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_EQ(MarkedButtons(dlg), (std::vector<int>{1, 1, 2, 0, 2, 1, 0}));
            Pick(O::kLandThreshold, 2)(dlg);
        },
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_EQ(header->m_nHistoryLandThreshold, 2);
            EXPECT_EQ(MarkedButtons(dlg), (std::vector<int>{1, 2, 2, 0, 2, 1, 0}));
            Pick(O::kRecording, 0)(dlg);
        },
        [&](CHistoryOptionDlg& dlg) { Pick(O::kLosses, 2)(dlg); },
        [&](CHistoryOptionDlg& dlg) { Pick(O::kProduction, 1)(dlg); },
        [&](CHistoryOptionDlg& dlg) { Pick(O::kCompletions, 0)(dlg); },
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_EQ(MarkedButtons(dlg), (std::vector<int>{0, 2, 2, 0, 0, 2, 1}));
            EXPECT_EQ(Stored(), (Settings{1, 2, 2, 0, 0, 2, 0}));
            Press(VK_ESCAPE)(dlg);
        },
    });
    EXPECT_EQ(Stored(), (Settings{1, 2, 2, 0, 0, 2, 0})) << "Esc undoes nothing";
}

// Two neighbours share the pixel column where the right one starts; it belongs to the right one.
// The last button of a row keeps its whole width; a click between rows changes nothing.
TEST_F(HistoryOptionDlgTest, TheSharedColumnBelongsToTheRightHandButton) {
    const int y = kRowTop[O::kSeaThreshold] + 9;
    Run({
        [&](CHistoryOptionDlg& dlg) { MoveTo(dlg, CPoint(kButtonLeft[1], y)); },
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_FALSE(dlg.IsLit(O::kSeaThreshold, 0)) << "the left button ends a column before";
            EXPECT_TRUE(dlg.IsLit(O::kSeaThreshold, 1));
            const CPoint left = ButtonRect(O::kSeaThreshold, 0).TopLeft() + kProbe;
            EXPECT_EQ(app.H().ClientPixel(&dlg, left), PictureColor(left)) << "no lit face on the left button";
            MoveTo(dlg, CPoint(kButtonLeft[1] - 1, y));
        },
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_TRUE(dlg.IsLit(O::kSeaThreshold, 0));
            EXPECT_FALSE(dlg.IsLit(O::kSeaThreshold, 1));
            ClickAt(dlg, CPoint(kButtonLeft[1], y));
        },
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_EQ(header->m_nHistorySeaThreshold, 1);
            ClickAt(dlg, CPoint(kButtonLeft[1] - 1, y));
        },
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_EQ(header->m_nHistorySeaThreshold, 0);
            ClickAt(dlg, CPoint(kButtonLeft[2] + kButtonSize.cx - 1, y));
        },
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_EQ(header->m_nHistorySeaThreshold, 2) << "the last column of the last button";
            ClickAt(dlg, CPoint(kButtonLeft[2] + kButtonSize.cx, y));
            ClickAt(dlg, CPoint(kButtonLeft[1] + 20, kRowTop[O::kSeaThreshold] - 1));
        },
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_EQ(Stored(), (Settings{0, 1, 2, 2, 2, 1, 1}));
            EXPECT_EQ(MarkedButtons(dlg), (std::vector<int>{1, 1, 2, 2, 2, 1, 0}));
            Press(VK_RETURN)(dlg);
        },
    });
}

// The lit face of each kind of row comes from its own place below the shown part; the marker
// stays over it; OK lights too and closes the dialog with the settings kept.
TEST_F(HistoryOptionDlgTest, TheButtonUnderThePointerShowsItsLitFaceAndOkCloses) {
    const struct {
        int row;
        int button;
        CPoint face;
    } lit[] = {
        {O::kRecording, 1, {108, 311}},  {O::kProduction, 0, {0, 311}},     {O::kLandThreshold, 2, {216, 330}},
        {O::kAirThreshold, 0, {0, 349}}, {O::kSeaThreshold, 1, {108, 349}}, {O::kCompletions, 2, {216, 368}},
        {O::kLosses, 0, {0, 368}},
    };
    std::vector<Step> steps;
    for (const auto& l : lit) {
        steps.push_back(
            [&, l](CHistoryOptionDlg& dlg) { MoveTo(dlg, ButtonRect(l.row, l.button).TopLeft() + kProbe); });
        steps.push_back([&, l](CHistoryOptionDlg& dlg) {
            const CPoint at = ButtonRect(l.row, l.button).TopLeft() + kProbe;
            EXPECT_EQ(app.H().ClientPixel(&dlg, at), PictureColor(l.face + kProbe)) << "row " << l.row;
            EXPECT_TRUE(dlg.IsLit(l.row, l.button));
            // A neighbour stays as the picture has it.
            const int other = l.button == 0 ? 1 : 0;
            const CPoint beside = ButtonRect(l.row, other).TopLeft() + kProbe;
            EXPECT_EQ(app.H().ClientPixel(&dlg, beside), PictureColor(beside));
        });
    }
    steps.push_back([&](CHistoryOptionDlg& dlg) {
        EXPECT_EQ(MarkedButtons(dlg), (std::vector<int>{1, 1, 2, 0, 2, 1, 0}));
        MoveTo(dlg, kOkButton.TopLeft() + CSize(40, 12));
    });
    steps.push_back([&](CHistoryOptionDlg& dlg) {
        EXPECT_EQ(app.H().ClientPixel(&dlg, kOkButton.TopLeft() + CSize(40, 12)),
                  PictureColor(kOkLitFace + CSize(40, 12)));
        Pick(O::kAirThreshold, 0)(dlg);
    });
    steps.push_back([&](CHistoryOptionDlg& dlg) { ClickAt(dlg, kOkButton.TopLeft() + CSize(40, 12)); });
    EXPECT_EQ(Run(steps), IDCANCEL) << "OK ends it as a cancel";
    EXPECT_EQ(header->m_nHistoryAirThreshold, 0);
}

// With RIGHTCLICK off a right click does nothing; with it on, it closes the dialog inside the
// client area.
TEST_F(HistoryOptionDlgTest, ARightClickClosesItOnlyWithTheFlagOn) {
    Run({
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr) << "the painted button stands for OK";
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_STREQ(caption.GetString(), "戦闘履歴設定");
            CRect client;
            dlg.GetClientRect(&client);
            EXPECT_EQ(client.Size(), kClientSize);
            Pick(O::kSeaThreshold, 1)(dlg);
            ClickAt(dlg, CPoint(30, 30), 1);
        },
        [&](CHistoryOptionDlg& dlg) {
            EXPECT_EQ(CWnd::GetActiveWindow(), &dlg) << "still open with the flag off";
            CheckFlags[RIGHTCLICK] = 1;
            ClickAt(dlg, CPoint(30, 30), 1);
        },
    });
    EXPECT_EQ(header->m_nHistorySeaThreshold, 1);
}

} // namespace
