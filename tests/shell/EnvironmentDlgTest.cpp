// The environment settings in the running game: the lamps it starts with, what each painted button
// switches (at once, kept by Esc), the music going off and on again, the disabled music buttons
// without a MIDI device, when the Options menu offers the command, and the dialog opened from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "platform/DocTemplate.h"
#include "platform/View.h"
#include "resources/ResourceIds.h"
#include "shell/EnvironmentDlg.h"
#include "shell/EnvironmentLayout.h"
#include "shell/OperationState.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace environment_dlg_test {

using namespace EnvironmentLayout;

constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlack = 0x000000;

// The test's own picture: every pixel tells where in the picture it came from, so a pixel of the
// dialog shows which part (shown area, lit or disabled face) was copied there. Never pure green
// or black, the lamp colours.
std::uint32_t PictureColor(CPoint at) {
    return (static_cast<std::uint32_t>(at.x) << 12) | (static_cast<std::uint32_t>(at.y) + 1);
}

// A point of the button clear of its lamp and edges, and where a face copied over the button
// takes that point from.
constexpr CPoint kProbe{40, 9};
CPoint Probe(const CRect& button) { return button.TopLeft() + CSize(kProbe.x, kProbe.y); }
CPoint FaceProbe(CPoint face) { return face + CSize(kProbe.x, kProbe.y); }

// A view that is not the title screen, as the game's other full-screen views are.
class COtherView : public CView {
    DECLARE_DYNCREATE(COtherView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(COtherView, CView)

struct Row {
    int row;
    int* option;
    // The option's value while the left (on, shown) button's lamp is lit.
    int leftValue;
};
const Row kRows[] = {
    {kRowMusic, &OptionMidi, 1},
    {kRowEffects, &OptionWave, 1},
    {kRowSkipEffect, &OptionAnimationSkipEffect, 0},
    {kRowSkipShipDamage, &OptionAnimationSkipShipDamage, 0},
    {kRowSkipBitmap, &OptionAnimationSkipBitmap, 0},
};

class EnvironmentDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile(kPicture, MakeBmp24(kPictureSize.cx, kPictureSize.cy,
                                                 [](int x, int y) { return PictureColor(CPoint(x, y)); }));
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
    }
    void Start() {
        ASSERT_TRUE(app.Start());
        ASSERT_EQ(app.H().Backend().PendingSteps(), 0u);
    }

    using Step = std::function<void(CEnvironmentDlg&)>;
    // Runs the dialog as the frame's command does; each step runs once the dialog waits for the
    // player, the last one has to end it. The dialog's answer.
    int Run(const std::vector<Step>& steps) {
        Queue(steps);
        CEnvironmentDlg dlg(app.Frame());
        const int result = dlg.DoModal();
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        return result;
    }
    void Queue(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            AddModalStep<CEnvironmentDlg>(app.H(), step);
        }
    }

    CPoint Screen(CEnvironmentDlg& dlg, CPoint client) {
        dlg.ClientToScreen(&client);
        return client;
    }
    void MoveTo(CEnvironmentDlg& dlg, CPoint client) { app.H().Backend().InjectMouseMove(Screen(dlg, client)); }
    void ClickAt(CEnvironmentDlg& dlg, CPoint client) {
        const CPoint pt = Screen(dlg, client);
        ClickScreenPoint(app.H().Backend(), pt);
    }
    void Click(CEnvironmentDlg& dlg, int row, int side) { ClickAt(dlg, ButtonRect(row, side).CenterPoint()); }
    void Press(UINT vk) { PressKey(app.H().Backend(), vk); }

    std::uint32_t Pixel(CEnvironmentDlg& dlg, CPoint client) { return app.H().ClientPixel(&dlg, client); }
    // The lamp of a button: true lit (green), false dark (black); anything else fails the test.
    bool Lamp(CEnvironmentDlg& dlg, int row, int side) {
        const CRect lamp = LampRect(row, side);
        const std::uint32_t first = Pixel(dlg, lamp.TopLeft());
        EXPECT_TRUE(first == kGreen || first == kBlack)
            << "row " << row << " side " << side << ": " << std::hex << first;
        EXPECT_EQ(Pixel(dlg, lamp.BottomRight() - CSize(1, 1)), first) << "the whole 5 x 7 lamp";
        return first == kGreen;
    }
    // The lit side of every row, as the lamps show it.
    std::vector<int> LampSides(CEnvironmentDlg& dlg) {
        std::vector<int> sides;
        for (int row = 0; row < kRowCount; ++row) {
            const bool left = Lamp(dlg, row, kLeft);
            const bool right = Lamp(dlg, row, kRight);
            EXPECT_NE(left, right) << "exactly one lamp of row " << row;
            sides.push_back(left ? kLeft : kRight);
        }
        return sides;
    }
    static std::vector<int> OptionSides() {
        std::vector<int> sides;
        for (const Row& r : kRows)
            sides.push_back((*r.option != 0) == (r.leftValue != 0) ? kLeft : kRight);
        return sides;
    }
    // The music device's calls, without their ids and paths.
    std::vector<std::string> MusicCalls() {
        std::vector<std::string> calls;
        for (const std::string& line : app.Audio().Log())
            if (line.find(" midi ") != std::string::npos) calls.push_back(line.substr(0, line.find(" midi ") + 5));
        return calls;
    }

    AppStart app;
};

TEST_F(EnvironmentDlgTest, TheDialogShowsThePictureAtItsSizeWithTheLampsOfTheOptions) {
    const struct {
        int midi, wave, skipEffect, skipShipDamage, skipBitmap;
        std::vector<int> sides;
    } cases[] = {
        {1, 1, 0, 0, 0, {kLeft, kLeft, kLeft, kLeft, kLeft}},
        {0, 0, 1, 1, 1, {kRight, kRight, kRight, kRight, kRight}},
        // Any value but 0 counts as set, as the settings file may hold it.
        {-3, 0, 1, 0, 2, {kLeft, kRight, kRight, kLeft, kRight}},
    };
    Start();
    for (const auto& c : cases) {
        OptionMidi = c.midi;
        OptionWave = c.wave;
        OptionAnimationSkipEffect = c.skipEffect;
        OptionAnimationSkipShipDamage = c.skipShipDamage;
        OptionAnimationSkipBitmap = c.skipBitmap;
        Run({[&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(LampSides(dlg), c.sides);
            CRect client;
            dlg.GetClientRect(&client);
            EXPECT_EQ(client.Size(), kClientSize);
            EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr) << "the painted buttons replace OK";
            EXPECT_EQ(dlg.GetDlgItem(IDCANCEL), nullptr);
            // The shown part of the picture, corner to corner, buttons as they are drawn there, and
            // right around a lamp.
            const CRect lamp = LampRect(kRowSkipBitmap, kRight);
            for (CPoint at : {CPoint(0, 0), CPoint(496, 217), Probe(ButtonRect(0, kLeft)), Probe(kCloseButton),
                              lamp.TopLeft() - CSize(1, 1), lamp.BottomRight()})
                EXPECT_EQ(Pixel(dlg, at), PictureColor(at)) << at.x << "," << at.y;
            // Centred on the main window.
            CRect window, frame;
            dlg.GetWindowRect(&window);
            app.Frame()->GetWindowRect(&frame);
            EXPECT_LE(std::abs(window.CenterPoint().x - frame.CenterPoint().x), 1);
            EXPECT_LE(std::abs(window.CenterPoint().y - frame.CenterPoint().y), 1);
            Press(VK_ESCAPE);
        }});
    }
    // The dialog changes nothing by itself.
    EXPECT_EQ(OptionMidi, -3);
    EXPECT_EQ(OptionAnimationSkipBitmap, 2);
}

TEST_F(EnvironmentDlgTest, EachButtonSwitchesItsOptionAtOnceAndMovesTheLamp) {
    Start();
    // Every row off (skipped), then every row on (shown) again; the lamps and the option follow
    // each click before the next.
    std::vector<Step> steps;
    std::vector<int> expected(kRowCount, kLeft);
    for (int side : {kRight, kLeft}) {
        for (const Row& r : kRows) {
            steps.push_back([this, r, side](CEnvironmentDlg& dlg) { Click(dlg, r.row, side); });
            expected[r.row] = side;
            steps.push_back([this, r, side, expected](CEnvironmentDlg& dlg) {
                SCOPED_TRACE(testing::Message() << "row " << r.row << " side " << side);
                EXPECT_EQ(*r.option, side == kLeft ? r.leftValue : 1 - r.leftValue);
                EXPECT_EQ(LampSides(dlg), expected);
                EXPECT_EQ(OptionSides(), expected);
            });
        }
    }
    steps.push_back([this](CEnvironmentDlg& dlg) { ClickAt(dlg, kCloseButton.CenterPoint()); });
    EXPECT_EQ(Run(steps), IDOK);
}

TEST_F(EnvironmentDlgTest, APointerOverAButtonLightsItsFaceAndTheDialogHoldsTheMouseMeanwhile) {
    Start();
    const CRect skipLeft = ButtonRect(kRowSkipShipDamage, kLeft);
    const CRect musicRight = ButtonRect(kRowMusic, kRight);
    const CPoint outside(100, 120);
    Run({
        [&](CEnvironmentDlg& dlg) { MoveTo(dlg, skipLeft.TopLeft()); },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(Pixel(dlg, Probe(skipLeft)), PictureColor(FaceProbe(kLitLeftFace)));
            EXPECT_EQ(CWnd::GetCapture(), &dlg);
            // The last pixel of the button is still the button: the right button begins there.
            MoveTo(dlg, musicRight.BottomRight() - CSize(1, 1));
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(Pixel(dlg, Probe(skipLeft)), PictureColor(Probe(skipLeft))) << "the light went out";
            EXPECT_EQ(Pixel(dlg, Probe(musicRight)), PictureColor(FaceProbe(kLitRightFace)));
            MoveTo(dlg, kCloseButton.TopLeft());
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(Pixel(dlg, Probe(musicRight)), PictureColor(Probe(musicRight)));
            EXPECT_EQ(Pixel(dlg, Probe(kCloseButton)), PictureColor(FaceProbe(kLitCloseFace)));
            MoveTo(dlg, outside);
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(Pixel(dlg, Probe(kCloseButton)), PictureColor(Probe(kCloseButton)));
            EXPECT_EQ(CWnd::GetCapture(), nullptr) << "let go away from the buttons";
            // A click beside the buttons changes nothing and keeps the dialog.
            ClickAt(dlg, outside);
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(LampSides(dlg), std::vector<int>(kRowCount, kLeft));
            Press(VK_ESCAPE);
        },
    });
    EXPECT_EQ(OptionSides(), std::vector<int>(kRowCount, kLeft));
}

TEST_F(EnvironmentDlgTest, WithoutAMidiDeviceTheMusicButtonsAreDisabledAndDeadWhileTheEffectsWork) {
    app.Audio().SetMidiUsable(false);
    Start();
    ASSERT_EQ(MusicDeviceUsable, 0) << "the title's music found no device";
    const CRect on = ButtonRect(kRowMusic, kLeft);
    const CRect off = ButtonRect(kRowMusic, kRight);
    auto disabledFaces = [&](CEnvironmentDlg& dlg) {
        EXPECT_EQ(Pixel(dlg, Probe(on)), PictureColor(FaceProbe(kDisabledLeftFace)));
        EXPECT_EQ(Pixel(dlg, Probe(off)), PictureColor(FaceProbe(kDisabledRightFace)));
    };
    Run({
        [&](CEnvironmentDlg& dlg) {
            disabledFaces(dlg);
            // The effect buttons beside them are drawn as they are.
            EXPECT_EQ(Pixel(dlg, Probe(ButtonRect(kRowEffects, kLeft))),
                      PictureColor(Probe(ButtonRect(kRowEffects, kLeft))));
            Click(dlg, kRowMusic, kRight);
        },
        [&](CEnvironmentDlg& dlg) {
            disabledFaces(dlg); // not lit under the pointer either
            EXPECT_EQ(OptionMidi, 1);
            EXPECT_TRUE(Lamp(dlg, kRowMusic, kLeft));
            OptionMidi = 0; // as if set so before; the on button must not turn it back
            Click(dlg, kRowMusic, kLeft);
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(OptionMidi, 0);
            EXPECT_TRUE(Lamp(dlg, kRowMusic, kLeft)) << "the lamps stay as they were set up";
            Click(dlg, kRowEffects, kRight);
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(OptionWave, 0);
            EXPECT_TRUE(Lamp(dlg, kRowEffects, kRight));
            Click(dlg, kRowEffects, kLeft);
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(OptionWave, 1);
            EXPECT_TRUE(Lamp(dlg, kRowEffects, kLeft));
            Press(VK_ESCAPE);
        },
    });
    EXPECT_TRUE(MusicCalls().empty()) << "no music device was ever asked for";
}

TEST_F(EnvironmentDlgTest, WithoutAWaveDeviceTheEffectButtonsAreDisabledAndDead) {
    Start();
    WaveDeviceUsable = 0; // as after the first effect found no output
    const CRect on = ButtonRect(kRowEffects, kLeft);
    const CRect off = ButtonRect(kRowEffects, kRight);
    Run({
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(Pixel(dlg, Probe(on)), PictureColor(FaceProbe(kDisabledLeftFace)));
            EXPECT_EQ(Pixel(dlg, Probe(off)), PictureColor(FaceProbe(kDisabledRightFace)));
            EXPECT_EQ(Pixel(dlg, Probe(ButtonRect(kRowMusic, kRight))),
                      PictureColor(Probe(ButtonRect(kRowMusic, kRight))));
            Click(dlg, kRowEffects, kRight);
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(OptionWave, 1);
            EXPECT_TRUE(Lamp(dlg, kRowEffects, kLeft));
            Press(VK_ESCAPE);
        },
    });
}

TEST_F(EnvironmentDlgTest, ADeviceLostWhileTheDialogIsOpenRefusesOnlyTheOnButton) {
    Start();
    OptionMidi = 0;
    OptionWave = 0;
    Run({
        [&](CEnvironmentDlg& dlg) {
            // As after a piece or an effect found no output: the buttons still look usable.
            MusicDeviceUsable = 0;
            WaveDeviceUsable = 0;
            Click(dlg, kRowMusic, kLeft);
        },
        [&](CEnvironmentDlg& dlg) { Click(dlg, kRowEffects, kLeft); },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(OptionMidi, 0);
            EXPECT_EQ(OptionWave, 0);
            EXPECT_TRUE(Lamp(dlg, kRowMusic, kRight));
            EXPECT_TRUE(Lamp(dlg, kRowEffects, kRight));
            OptionMidi = 1;
            OptionWave = 1;
            // Off is always possible.
            Click(dlg, kRowMusic, kRight);
        },
        [&](CEnvironmentDlg& dlg) { Click(dlg, kRowEffects, kRight); },
        [&](CEnvironmentDlg&) {
            EXPECT_EQ(OptionMidi, 0);
            EXPECT_EQ(OptionWave, 0);
            Press(VK_ESCAPE);
        },
    });
}

TEST_F(EnvironmentDlgTest, MusicOffThenOnStartsTheMusicAnewFromItsBeginning) {
    Start();
    ASSERT_EQ(MusicCalls(), (std::vector<std::string>{"open midi", "play midi"})) << "the title's music";
    const UINT first = app.Frame()->m_sound.m_nMusicDevice;
    ASSERT_NE(first, 0u);
    app.Audio().ClearLog();
    Run({
        [&](CEnvironmentDlg& dlg) { Click(dlg, kRowMusic, kRight); },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(MusicCalls(), std::vector<std::string>{"close midi"});
            EXPECT_EQ(app.Audio().PlayingMusic(), 0u);
            EXPECT_EQ(OptionMidi, 0);
            // On again while it plays nothing: the piece is opened anew and played from its start.
            Click(dlg, kRowMusic, kLeft);
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(MusicCalls(), (std::vector<std::string>{"close midi", "open midi", "play midi"}));
            EXPECT_EQ(OptionMidi, 1);
            EXPECT_EQ(CurrentMusic, 0);
            EXPECT_NE(app.Frame()->m_sound.m_nMusicDevice, 0u);
            EXPECT_NE(app.Frame()->m_sound.m_nMusicDevice, first);
            EXPECT_NE(app.Audio().PlayingMusic(), 0u);
            // On once more while it plays: the piece goes on, nothing is reopened.
            Click(dlg, kRowMusic, kLeft);
        },
        [&](CEnvironmentDlg&) {
            EXPECT_EQ(MusicCalls().size(), 3u);
            Press(VK_ESCAPE);
        },
    });
}

TEST_F(EnvironmentDlgTest, ClickingTheLitSideOfASkipRowAgainChangesNothing) {
    Start();
    OptionAnimationSkipEffect = 1;
    OptionAnimationSkipShipDamage = 0;
    Run({
        [&](CEnvironmentDlg& dlg) {
            // The lamps decide, not the options: with the lit side clicked again nothing is
            // written, so an option changed behind the dialog's back stays as it is.
            OptionAnimationSkipEffect = 0;
            OptionAnimationSkipShipDamage = 1;
            Click(dlg, kRowSkipEffect, kRight);
        },
        [&](CEnvironmentDlg& dlg) { Click(dlg, kRowSkipShipDamage, kLeft); },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(OptionAnimationSkipEffect, 0);
            EXPECT_EQ(OptionAnimationSkipShipDamage, 1);
            EXPECT_TRUE(Lamp(dlg, kRowSkipEffect, kRight));
            EXPECT_TRUE(Lamp(dlg, kRowSkipShipDamage, kLeft));
            // The other side still switches.
            Click(dlg, kRowSkipEffect, kLeft);
        },
        [&](CEnvironmentDlg& dlg) {
            EXPECT_EQ(OptionAnimationSkipEffect, 0);
            EXPECT_TRUE(Lamp(dlg, kRowSkipEffect, kLeft));
            EXPECT_FALSE(Lamp(dlg, kRowSkipEffect, kRight));
            Press(VK_ESCAPE);
        },
    });
}

TEST_F(EnvironmentDlgTest, EnterEscAndTheCloseButtonAllKeepTheChanges) {
    const struct {
        const char* how;
        Step close;
        int result;
    } cases[] = {
        {"Esc", [this](CEnvironmentDlg&) { Press(VK_ESCAPE); }, IDCANCEL},
        {"Enter", [this](CEnvironmentDlg&) { Press(VK_RETURN); }, IDOK},
        {"close button", [this](CEnvironmentDlg& d) { ClickAt(d, kCloseButton.TopLeft()); }, IDOK},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        OptionWave = 1;
        OptionAnimationSkipBitmap = 0;
        const int result = Run({
            [&](CEnvironmentDlg& dlg) { Click(dlg, kRowEffects, kRight); },
            [&](CEnvironmentDlg& dlg) { Click(dlg, kRowSkipBitmap, kRight); },
            c.close,
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(OptionWave, 0);
        EXPECT_EQ(OptionAnimationSkipBitmap, 1);
    }
}

TEST_F(EnvironmentDlgTest, TheCommandIsOfferedOnTheTitleScreenAndElsewhereOnlyWhileTheFrameIsNotBusy) {
    Start();
    CMainFrame* frame = app.Frame();
    CTamrelDoc* doc = frame->GetTamrelDoc();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(frame->GetActiveView(), frame->m_pTitleView);

    // Another full-screen view in the frame's pane, made active as a switch would.
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(COtherView);
    context.m_pCurrentDoc = doc;
    auto* other = dynamic_cast<CView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST + 1));
    ASSERT_NE(other, nullptr);

    const struct {
        const char* what;
        bool title;
        int phase;
        void (*setBusy)(CMainFrame&, bool);
        bool enabled;
    } cases[] = {
        {"title screen", true, 0, nullptr, true},
        {"title screen while a step runs", true, 400,
         [](CMainFrame& f, bool busy) { busy ? OperationStateOf(f).BeginStep() : OperationStateOf(f).EndStep(); },
         true},
        {"operation phase", false, 400, nullptr, true},
        {"patrol phase", false, 300, nullptr, true},
        {"operation phase with a dialog open", false, 400, [](CMainFrame& f, bool busy) { f.m_bDialogBusy = busy; },
         false},
        {"operation phase in scale mode", false, 400, [](CMainFrame& f, bool busy) { f.m_bScaleMode = busy; }, false},
        {"a phase the player does not act in", false, 500, nullptr, false},
    };
    for (const auto& c : cases) {
        frame->SetActiveView(c.title ? frame->m_pTitleView : other);
        doc->m_SinarioHeader.m_nPhase = c.phase;
        if (c.setBusy) c.setBusy(*frame, true);
        EXPECT_EQ(AfxIsCommandEnabled(frame, ID_ENVIRONMENT_SETTINGS) != FALSE, c.enabled) << c.what;
        if (c.setBusy) c.setBusy(*frame, false);
    }
    frame->SetActiveView(frame->m_pTitleView);
    app.Exit();
}

TEST_F(EnvironmentDlgTest, TheOptionsMenuOfTheRunningGameOpensItAndTheChoiceIsWrittenAtExit) {
    app.folder.WriteFile("TAMREL.INI", "[OPTION]\r\nANIMATIONSKIPSHIPDAMAGE=1\r\n");
    Start();
    bool opened = false;
    // Alt+O opens the Options menu, O chooses "環境設定(&O)".
    app.H().AddStep([this] { Press('O'); });
    Queue({
        [&](CEnvironmentDlg& dlg) {
            opened = true;
            EXPECT_TRUE(Lamp(dlg, kRowSkipShipDamage, kRight));
            Click(dlg, kRowSkipShipDamage, kLeft);
        },
        [&](CEnvironmentDlg&) { Press(VK_ESCAPE); },
    });
    app.H().KeyDown(VK_MENU);
    app.H().KeyDown('O');
    app.H().KeyUp('O');
    app.H().KeyUp(VK_MENU);
    app.H().PumpUntilIdle();
    EXPECT_TRUE(opened);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);
    EXPECT_EQ(CWnd::GetActiveWindow(), app.Frame()) << "back to the title screen";

    app.Exit();
    EXPECT_NE(app.Ini().find("ANIMATIONSKIPSHIPDAMAGE=0"), std::string::npos) << app.Ini();
}

} // namespace environment_dlg_test
