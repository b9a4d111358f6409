// Music and sound effects of the main frame on the silent engine: which devices open, play and
// close, when a part goes quiet for the run, and what the sound error box says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/AppHelpers.h"
#include "platform/HeadlessHarness.h"
#include "platform/MessageBox.h"
#include "platform/NullAudioBackend.h"
#include "platform/SoundDevices.h"
#include "shell/Sound.h"
#include "shell/TamrelApp.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

// Stands in for the main frame: it hands the devices' notifications to its CSound.
class CSoundHost : public CWnd {
public:
    // Not owned. It is null until SetUp has built the CSound and again from the start of TearDown,
    // and while it is null a notification falls through to CWnd.
    CSound* sound = nullptr;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The message counts as handled only when OnMciNotify claims it. A notification for some
        // other device id returns false there and takes the default path below.
        if (message == MM_MCINOTIFY && sound && sound->OnMciNotify(wParam, lParam)) return 0;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Each test drives a real CSound and reads the outcome in three places: the CSound's own fields,
// the engine's log and the recorded message boxes. Members are destroyed in reverse order, so the
// CSound goes before the host window it points to, and the temp folder goes last.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program folder holds two effects and the music; the sound files' content does not
        // matter to the silent engine.
        folder.WriteFile("se4a.wav", "RIFF");
        // Written in capitals although effect 8 asks for "se2d.wav", so the effect plays only if
        // the lookup ignores case.
        folder.WriteFile("SE2D.WAV", "RIFF");
        folder.WriteFile("kvrmsc1.mid", "MThd");
        // Kept so that TearDown can leave the temp folder before it is destroyed. StoreAppFolder
        // follows the directory change both here and there, so the order of the two calls matters.
        saved = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        StoreAppFolder();

        auto backend = std::make_unique<CNullAudioBackend>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. The
        // sound layer owns the engine from then on, so this pointer is good only until TearDown
        // installs another one.
        null = backend.get();
        AfxSetSoundBackend(std::move(backend));

        // These are globals that outlive a test. Several tests leave a device marked unusable or
        // an option off, and without this reset the next test would start silent. A CurrentMusic
        // of -1 means that no piece has been asked for yet.
        OptionMidi = 1;
        OptionWave = 1;
        MusicDeviceUsable = 1;
        WaveDeviceUsable = 1;
        CurrentMusic = -1;
        ClearShownMessageBoxes();
        ClearMessageBoxScript();

        // The window must exist before the CSound is given its address, because the error boxes
        // are expected to have this window as their owner.
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100),
                                  nullptr, 0));
        sound = std::make_unique<CSound>(&host);
        host.sound = sound.get();
    }
    void TearDown() override {
        // The order matters: the host lets go of the CSound first, then the CSound is destroyed,
        // which closes any device still open, and only then is the engine it was using replaced.
        host.sound = nullptr;
        sound.reset();
        AfxGetSoundDevices().SetNotifyHandler(nullptr);
        AfxSetSoundBackend(std::make_unique<CNullAudioBackend>());
        std::filesystem::current_path(saved);
        StoreAppFolder();
    }

    // What the program's loop does when the devices have something to report.
    void DeliverNotifications() {
        // Two steps are needed: the devices hand over their reports, then the pump lets the host
        // window pass them to OnMciNotify. Until a test calls this, the CSound does not know that
        // a piece has ended or that a music device has closed.
        AfxDeliverSoundNotifications();
        h.PumpUntilIdle();
    }
    std::string PathOf(const char* name) const { return folder / name; }
    static std::string Id(UINT id) { return std::to_string(id); }
    // Returns a copy, so a log kept in a variable would not grow with later calls. The tests ask
    // for it afresh at each check.
    std::vector<std::string> Log() const { return null->Log(); }

    TempFolder folder;
    std::filesystem::path saved;
    CHeadlessHarness h;
    CSoundHost host;
    CNullAudioBackend* null = nullptr;
    std::unique_ptr<CSound> sound;
};

TEST_F(SoundTest, EffectsOpenNothingWhileSwitchedOffOrWithoutAWaveOutput) {
    struct Case {
        const char* name;
        int optionWave;
        int waveUsable;
    };
    // Each row turns off just one of the two switches, so each is shown to be enough to stop the
    // effect by itself.
    const Case cases[] = {{"option WAVE off", 0, 1}, {"no wave output", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionWave = c.optionWave;
        WaveDeviceUsable = c.waveUsable;
        sound->PlaySoundEffect(7);
        EXPECT_TRUE(Log().empty());
        EXPECT_EQ(sound->m_nEffectDevice, 0u);
        // Still -1, so the call gave up before it recorded the effect. A recorded 7 would make a
        // later call look like a repeat.
        EXPECT_EQ(sound->m_nLastEffect, -1);
    }
}

TEST_F(SoundTest, TheSameEffectRestartsItsDeviceAndAnotherOneClosesItFirst) {
    sound->PlaySoundEffect(7);
    const UINT first = sound->m_nEffectDevice;
    ASSERT_NE(first, 0u);
    EXPECT_EQ(sound->m_nLastEffect, 7);
    sound->PlaySoundEffect(7);
    // The same id shows that the device was reused. In the log below, the second call adds one
    // "play" and no "open".
    EXPECT_EQ(sound->m_nEffectDevice, first);

    sound->PlaySoundEffect(8); // "se2d.wav", found whatever the case on disk
    const UINT second = sound->m_nEffectDevice;
    EXPECT_NE(second, first);
    EXPECT_EQ(sound->m_nLastEffect, 8);
    // Three calls give six entries: open and play for effect 7, one more play for its repeat, then
    // close, open and play for effect 8. The close has to come before the new open.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "open wave " + Id(first) + " " + PathOf("se4a.wav"),
                         "play wave " + Id(first),
                         "play wave " + Id(first),
                         "close wave " + Id(first),
                         "open wave " + Id(second) + " " + PathOf("SE2D.WAV"),
                         "play wave " + Id(second),
                     }));
    EXPECT_TRUE(ShownMessageBoxes().empty());

    // The device stays open after the sound; the frame's end closes it.
    sound->CloseDevices();
    EXPECT_EQ(Log().back(), "close wave " + Id(second));
    EXPECT_EQ(sound->m_nEffectDevice, 0u);
}

TEST_F(SoundTest, EffectFailuresGoQuietOrShowTheErrorBox) {
    struct Case {
        const char* name;
        int index;
        bool waveOutput;
        DWORD loadError;
        DWORD playError;
        int waveUsableAfter;
        bool box;
        bool boxNamesFile;
    };
    // A missing output, found at opening or at play, sets WaveDeviceUsable to 0 without a box. A
    // missing file is silent too, but leaves the flag at 1. Other errors show the box, and only a
    // load error adds the file's path. Both play failures leave two log entries, open and close,
    // since a refused play is not logged.
    const Case cases[] = {
        {"no wave output", 7, false, 0, 0, 0, false, false},
        {"file missing", 3, true, 0, 0, 1, false, false},
        {"file unplayable", 7, true, MCIERR_INVALID_FILE, 0, 1, true, true},
        {"output lost at play", 7, true, 0, MCIERR_WAVE_OUTPUTSUNSUITABLE, 0, false, false},
        {"play refused", 7, true, 0, MCIERR_HARDWARE, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first and fourth rows end with this flag at 0, and the row after each would then
        // return before it reached the engine.
        WaveDeviceUsable = 1;
        sound->m_nLastEffect = -1;
        null->SetWaveUsable(c.waveOutput);
        null->SetLoadError(c.loadError);
        null->SetPlayError(c.playError);
        null->ClearLog();
        ClearShownMessageBoxes();
        ScriptMessageBoxAnswers({IDOK});

        sound->PlaySoundEffect(c.index);
        EXPECT_EQ(WaveDeviceUsable, c.waveUsableAfter);
        EXPECT_EQ(sound->m_nEffectDevice, 0u);
        EXPECT_EQ(sound->m_nLastEffect, -1);
        // A device that opened but would not play is closed again.
        if (c.playError) { EXPECT_EQ(Log().size(), 2u) << "open, then close"; }
        // An ASSERT, because the first record is indexed below and must exist.
        ASSERT_EQ(ShownMessageBoxes().size(), c.box ? 1u : 0u);
        if (c.box) {
            const MessageBoxRecord& box = ShownMessageBoxes()[0];
            // A row sets at most one of the two errors, so whichever is not zero is the one the
            // box has to explain.
            CString text = GetMciErrorText(c.loadError ? c.loadError : c.playError);
            if (c.boxNamesFile) text += CString("\n") + PathOf("se4a.wav").c_str();
            EXPECT_EQ(box.text, text);
            EXPECT_EQ(box.caption, "ｻｳﾝﾄﾞｴﾗｰ");
            EXPECT_EQ(box.type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
            EXPECT_EQ(box.owner, host.m_hWnd);
        }
        // Rows without a box leave their IDOK unused. It is dropped here so that it cannot answer
        // a box in a later pass.
        ClearMessageBoxScript();
    }
}

TEST_F(SoundTest, AFailingReplayShowsTheBoxAndClosesTheDevice) {
    sound->PlaySoundEffect(7);
    const UINT device = sound->m_nEffectDevice;
    // Set only after the first play has succeeded, so the failure hits the repeat on an open
    // device and not the opening.
    null->SetPlayError(MCIERR_HARDWARE);
    ScriptMessageBoxAnswers({IDOK});
    sound->PlaySoundEffect(7);
    EXPECT_EQ(sound->m_nEffectDevice, 0u);
    EXPECT_EQ(Log().back(), "close wave " + Id(device));
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, GetMciErrorText(MCIERR_HARDWARE));

    // The next call opens the file again.
    null->SetPlayError(0);
    sound->PlaySoundEffect(7);
    EXPECT_NE(sound->m_nEffectDevice, 0u);
    EXPECT_EQ(Log().back(), "play wave " + Id(sound->m_nEffectDevice));
}

TEST_F(SoundTest, MusicLoopsAtItsEndAndIsNotRestartedWhilePlaying) {
    sound->PlayMusic(0);
    const UINT device = sound->m_nMusicDevice;
    ASSERT_NE(device, 0u);
    EXPECT_EQ(CurrentMusic, 0);
    sound->PlayMusic(0);
    // An index of -1 asks for the current piece, here 0, which is already playing. Neither this
    // call nor the one before it adds to the log.
    sound->PlayMusic(-1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"open midi " + Id(device) + " " + PathOf("kvrmsc1.mid"),
                                               "play midi " + Id(device)}));

    // Two rounds show that the replay asks for a report again. If it did not, the music would stop
    // after the second pass.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(null->EndMusic());
        DeliverNotifications();
        EXPECT_EQ(null->PlayingMusic(), device) << "round " << round;
    }
    // One open, the first play and two replays make four, so looping does not reopen the file.
    EXPECT_EQ(Log().size(), 4u);
    EXPECT_EQ(Log().back(), "play midi " + Id(device));
    EXPECT_TRUE(ShownMessageBoxes().empty());
}

TEST_F(SoundTest, WithoutAMidiOutputMusicGoesQuietForTheRun) {
    null->SetMidiUsable(false);
    sound->PlayMusic(0);
    EXPECT_EQ(MusicDeviceUsable, 0);
    EXPECT_EQ(sound->m_nMusicDevice, 0u);
    EXPECT_TRUE(ShownMessageBoxes().empty());

    // The output is back, but MusicDeviceUsable is still 0 and nothing sets it again. PlayMusic(1)
    // therefore returns before it even records the piece, and CurrentMusic stays at 0.
    null->SetMidiUsable(true);
    sound->PlayMusic(1);
    sound->PlayMusic(-1);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(CurrentMusic, 0) << "later calls return at once";
}

TEST_F(SoundTest, AMissingMusicFileShowsTheFolderAndTheFileName) {
    std::filesystem::remove(PathOf("kvrmsc1.mid"));
    ScriptMessageBoxAnswers({IDOK});
    sound->PlayMusic(0);
    EXPECT_EQ(sound->m_nMusicDevice, 0u);
    EXPECT_EQ(MusicDeviceUsable, 1);
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    const MessageBoxRecord& box = ShownMessageBoxes()[0];
    // The box shows the name as the program asks for it, with "MID" in capitals, whereas a
    // successful open logs the name found on disk, "kvrmsc1.mid".
    const std::string expected = std::string(GetMciErrorText(MCIERR_FILE_NOT_FOUND).GetString()) +
                                 "\nﾃﾞｨﾚｸﾄﾘ:" + folder.Path() + "\n" + PathOf("kvrmsc1.MID");
    EXPECT_EQ(box.text, expected.c_str());
    EXPECT_EQ(box.caption, "ｻｳﾝﾄﾞｴﾗｰ");
    EXPECT_EQ(box.type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(SoundTest, TurningMidiOffAndOnStartsThePieceAgainFromTheBeginning) {
    sound->PlayMusic(0);
    const UINT first = sound->m_nMusicDevice;

    OptionMidi = 0;
    // Closing takes two stages: StopMusic sends the close and sets m_bMusicClosing, and the
    // notification then clears both the flag and the id.
    sound->StopMusic();
    EXPECT_EQ(sound->m_bMusicClosing, 1);
    EXPECT_EQ(sound->m_nMusicDevice, first) << "the id stays until the device reports";
    sound->StopMusic(); // a close under way is not repeated
    DeliverNotifications();
    EXPECT_EQ(sound->m_nMusicDevice, 0u);
    EXPECT_EQ(sound->m_bMusicClosing, 0);

    // While MIDI is off a request only remembers the piece.
    sound->PlayMusic(0);
    EXPECT_EQ(sound->m_nMusicDevice, 0u);

    OptionMidi = 1;
    // With -1 the remembered piece 0 is opened on a new device, which is why the log ends with a
    // second open and not just another play.
    sound->PlayMusic(-1);
    const UINT second = sound->m_nMusicDevice;
    ASSERT_NE(second, 0u);
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "open midi " + Id(first) + " " + PathOf("kvrmsc1.mid"),
                         "play midi " + Id(first),
                         "close midi " + Id(first),
                         "open midi " + Id(second) + " " + PathOf("kvrmsc1.mid"),
                         "play midi " + Id(second),
                     }));
}

TEST_F(SoundTest, AnotherPieceWaitsForTheOldDeviceToReportItsClose) {
    sound->PlayMusic(0);
    const UINT first = sound->m_nMusicDevice;
    // The new index is recorded at once, but the open is put off: m_bMusicRestart stays 1 until
    // the old device has reported. That is why no box has appeared yet, although piece 1 has no
    // file.
    sound->PlayMusic(1);
    EXPECT_EQ(CurrentMusic, 1);
    EXPECT_EQ(sound->m_bMusicRestart, 1);
    EXPECT_EQ(Log().back(), "close midi " + Id(first));
    EXPECT_TRUE(ShownMessageBoxes().empty());

    // Only music 0 has a file, so the new piece fails to open once the close has been reported.
    ScriptMessageBoxAnswers({IDOK});
    DeliverNotifications();
    EXPECT_EQ(sound->m_nMusicDevice, 0u);
    EXPECT_EQ(sound->m_bMusicRestart, 0);
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    // Unlike the box for piece 0, this text ends with the folder and has no file line after it.
    const std::string expected =
        std::string(GetMciErrorText(MCIERR_FILE_NOT_FOUND).GetString()) + "\nﾃﾞｨﾚｸﾄﾘ:" + folder.Path();
    EXPECT_EQ(ShownMessageBoxes()[0].text, expected.c_str());
}

TEST_F(SoundTest, MusicFailuresAtOpenAndPlay) {
    struct Case {
        const char* name;
        DWORD loadError;
        DWORD playError;
        int usableAfter;
        const char* boxText; // null: no box
    };
    // The cases below keep only c_str() pointers, so these strings must be named variables that
    // outlive the loop.
    const std::string unplayable =
        std::string(GetMciErrorText(MCIERR_INVALID_FILE).GetString()) + "\n" + PathOf("kvrmsc1.mid");
    const std::string refused = GetMciErrorText(MCIERR_HARDWARE).GetString();
    const Case cases[] = {
        {"unplayable file", MCIERR_INVALID_FILE, 0, 1, unplayable.c_str()},
        {"no output at play", 0, MMSYSERR_BADDEVICEID, 0, nullptr},
        {"play refused", 0, MCIERR_HARDWARE, 1, refused.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicDeviceUsable = 1;
        CurrentMusic = -1;
        null->SetLoadError(c.loadError);
        null->SetPlayError(c.playError);
        ClearShownMessageBoxes();
        ScriptMessageBoxAnswers({IDOK});
        sound->PlayMusic(0);
        // Already 0 without DeliverNotifications: a failed start gives up its id at once, while
        // StopMusic waits for the device's report.
        EXPECT_EQ(sound->m_nMusicDevice, 0u);
        EXPECT_EQ(MusicDeviceUsable, c.usableAfter);
        ASSERT_EQ(ShownMessageBoxes().size(), c.boxText ? 1u : 0u);
        if (c.boxText) { EXPECT_EQ(ShownMessageBoxes()[0].text, c.boxText); }
        ClearMessageBoxScript();
    }
}

TEST_F(SoundTest, AFailingLoopReplayShowsTheBoxAndClosesTheDevice) {
    sound->PlayMusic(0);
    const UINT device = sound->m_nMusicDevice;
    null->SetPlayError(MCIERR_HARDWARE);
    ScriptMessageBoxAnswers({IDOK});
    // The replay is started from inside the notification, so the error and the answer to the box
    // both have to be in place before the delivery below.
    ASSERT_TRUE(null->EndMusic());
    DeliverNotifications();
    EXPECT_EQ(sound->m_nMusicDevice, 0u);
    EXPECT_EQ(Log().back(), "close midi " + Id(device));
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, GetMciErrorText(MCIERR_HARDWARE));
}

TEST_F(SoundTest, TheFramesEndClosesBothDevicesButNotAMusicCloseUnderWay) {
    sound->PlayMusic(0);
    sound->PlaySoundEffect(7);
    const UINT music = sound->m_nMusicDevice;
    const UINT effect = sound->m_nEffectDevice;
    sound.reset();
    // Destroying the CSound closes the music first and the effect second, so the music's entry is
    // the last but one.
    EXPECT_EQ(Log().end()[-2], "close midi " + Id(music));
    EXPECT_EQ(Log().back(), "close wave " + Id(effect));

    sound = std::make_unique<CSound>(&host);
    // The host still holds the address of the destroyed CSound and has to be pointed at the new
    // one.
    host.sound = sound.get();
    CurrentMusic = -1;
    sound->PlayMusic(0);
    sound->StopMusic();
    // Clears away the close that StopMusic has just logged, so an empty log afterwards proves that
    // CloseDevices did not send a second one.
    null->ClearLog();
    sound->CloseDevices();
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(ShownMessageBoxes().empty());
}

TEST_F(SoundTest, NotificationsOfOtherDevicesAreNotTheMusics) {
    sound->PlayMusic(0);
    const UINT device = sound->m_nMusicDevice;
    // The id travels in lParam. Had this report been taken for the music's end, a replay would
    // have made the log three entries long instead of two.
    EXPECT_FALSE(sound->OnMciNotify(MCI_NOTIFY_SUCCESSFUL, device + 100));
    EXPECT_EQ(sound->m_nMusicDevice, device);
    EXPECT_EQ(Log().size(), 2u);
}

} // namespace
