/*
 * Exercises CSoundDevices against a null engine that logs the commands it receives, so opening,
 * playing, closing and notifying can be checked without sound output. The fixture writes four
 * small files and hands the engine to the devices, keeping a raw pointer to steer it. A tune ends
 * when a test calls EndMusic, which wakes the loop; the notify handler runs later, inside
 * DeliverNotifications, and fills the list that tests compare. That raw pointer is valid just as
 * long as the devices hold that engine, so a test that swaps or drops the engine must renew it.
 * The last test needs no devices and checks the error texts.
 */
#include "platform/SoundDevices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/NullAudioBackend.h"
#include "platform/Sjis.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

// The defaulted equality lets a test compare a whole run of notifications, order included, with
// one vector comparison.
struct Note {
    UINT id;
    UINT code;
    bool operator==(const Note&) const = default;
};

// Used in failure messages: a code other than MCI_NOTIFY_SUCCESSFUL prints as ABORTED, while the
// comparison itself uses the numeric code.
std::ostream& operator<<(std::ostream& os, const Note& n) {
    return os << "{" << n.id << ", " << (n.code == MCI_NOTIFY_SUCCESSFUL ? "SUCCESSFUL" : "ABORTED") << "}";
}

// Hands its log over when the devices drop it, so a test can see what was closed on the way out.
class RecordingBackend : public CNullAudioBackend {
public:
    explicit RecordingBackend(std::vector<std::string>& lastLog) : m_lastLog(lastLog) {}
    // A derived destructor's body runs before the base is destroyed, so Log() can still be read
    // here.
    ~RecordingBackend() override { m_lastLog = Log(); }

private:
    std::vector<std::string>& m_lastLog;
};

class SoundDevicesTest : public ::testing::Test {
protected:
    SoundDevicesTest() {
        // The mixed case of these names matters: the test of file name case asks for them in
        // another case and expects the spelling on disk back.
        for (const char* name : {"se4a.wav", "se2d.wav", "kvrmsc1.MID", "other.mid"})
            folder.WriteFile(name, "x");
        auto backend = std::make_unique<RecordingBackend>(lastLog);
        // Must be taken before the move below, which leaves 'backend' empty; the devices own the
        // engine from then on.
        null = backend.get();
        devices = std::make_unique<CSoundDevices>(std::move(backend));
        // Runs inside DeliverNotifications, so 'notes' shows what a pass has delivered, not what
        // is queued.
        devices->SetNotifyHandler([this](UINT id, UINT code) { notes.push_back({id, code}); });
        devices->SetWakeHandler([this] { ++wakes; });
    }

    std::string Path(const char* name) const { return folder / name; }

    // A failed open is reported but does not stop the test, so callers that depend on the id check
    // it themselves.
    UINT OpenWave(const char* name) {
        UINT id = 0;
        EXPECT_EQ(devices->OpenWave(Path(name).c_str(), id), 0u) << name;
        return id;
    }
    UINT OpenMusic(const char* name) {
        UINT id = 0;
        EXPECT_EQ(devices->OpenSequencer(Path(name).c_str(), id), 0u) << name;
        return id;
    }
    // Opens a new device on each call and asks for a notification, so the device owes an end until
    // it is delivered or withdrawn.
    UINT PlayMusic(const char* name) {
        UINT id = OpenMusic(name);
        EXPECT_EQ(devices->PlaySequencer(id, true), 0u);
        return id;
    }

    TempFolder folder;
    // Declared before 'devices' and so destroyed after it: the engine's destructor writes here
    // while the devices are torn down.
    std::vector<std::string> lastLog;
    // Not owned. Replacing the engine or resetting 'devices' leaves it dangling until it is
    // assigned again.
    CNullAudioBackend* null = nullptr;
    std::unique_ptr<CSoundDevices> devices;
    std::vector<Note> notes;
    int wakes = 0;
};

TEST_F(SoundDevicesTest, EffectsReplayOnTheirOpenDeviceAndNeverNotify) {
    UINT first = OpenWave("se4a.wav");
    ASSERT_NE(first, 0u);
    EXPECT_EQ(devices->PlayWave(first), 0u);
    EXPECT_EQ(devices->PlayWave(first), 0u);
    EXPECT_EQ(null->PlayingEffect(), first);

    EXPECT_EQ(devices->Close(first), 0u);
    EXPECT_EQ(null->PlayingEffect(), 0u) << "closing cuts the sound off";
    UINT second = OpenWave("se2d.wav");
    // A fresh id keeps a stale one from reaching the new device, which the two refusals below rely
    // on.
    EXPECT_NE(second, first);
    EXPECT_EQ(devices->PlayWave(second), 0u);

    EXPECT_EQ(devices->PlayWave(first), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(devices->Close(first), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(devices->DeliverNotifications(), 0);
    EXPECT_TRUE(notes.empty());
    // The exact log proves two things at once: both plays of the first effect used a single open,
    // and the refused play and close of the stale id did not reach the engine.
    const std::string a = std::to_string(first), b = std::to_string(second);
    EXPECT_EQ(null->Log(), (std::vector<std::string>{"open wave " + a + " " + Path("se4a.wav"), "play wave " + a,
                                                     "play wave " + a, "close wave " + a,
                                                     "open wave " + b + " " + Path("se2d.wav"), "play wave " + b}));
}

TEST_F(SoundDevicesTest, CommandsRefuseIdsThatAreNotOpenDevicesOfTheirKind) {
    UINT wave = OpenWave("se4a.wav");
    UINT music = OpenMusic("kvrmsc1.MID");
    // The commands are stored as lambdas and run in the loop below, after both devices are open.
    // Two refusals use a live id of the wrong kind, the others an id that names no device.
    const struct {
        const char* command;
        std::function<DWORD()> run;
    } cases[] = {
        {"play a sequencer as an effect", [&] { return devices->PlayWave(music); }},
        {"play an effect as music", [&] { return devices->PlaySequencer(wave, true); }},
        {"play id 0", [&] { return devices->PlayWave(0); }},
        {"close id 0", [&] { return devices->Close(0); }},
        {"close an id never given", [&] { return devices->Close(music + 100); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.run(), MCIERR_INVALID_DEVICE_ID) << c.command;
    // A refusal must also have no side effect: neither the effect nor the tune may have started.
    EXPECT_EQ(null->PlayingEffect(), 0u);
    EXPECT_EQ(null->PlayingMusic(), 0u);
}

TEST_F(SoundDevicesTest, OpenAnswersTheCodesTheGameBranchesOn) {
    // Each row sets the engine's state, then names the code expected. The rows with two faults fix
    // the order of the checks: an unusable output is answered before a missing file.
    const struct {
        const char* name;
        bool sequencer;
        bool waveUsable;
        bool midiUsable;
        const char* file;
        DWORD loadError;
        DWORD expected;
    } cases[] = {
        {"effect", false, true, true, "se4a.wav", 0, 0},
        {"effect file missing", false, true, true, "se9z.wav", 0, MCIERR_FILE_NOT_FOUND},
        {"no wave output", false, false, true, "se4a.wav", 0, MCIERR_WAVE_OUTPUTSUNSUITABLE},
        {"no wave output wins over a missing file", false, false, true, "se9z.wav", 0, MCIERR_WAVE_OUTPUTSUNSUITABLE},
        {"effects without MIDI", false, true, false, "se4a.wav", 0, 0},
        {"effect the engine refuses", false, true, true, "se4a.wav", MCIERR_INVALID_FILE, MCIERR_INVALID_FILE},
        {"music", true, true, true, "kvrmsc1.MID", 0, 0},
        {"music file missing", true, true, true, "kvrmsc9.MID", 0, MCIERR_FILE_NOT_FOUND},
        {"no MIDI output", true, true, false, "kvrmsc1.MID", 0, MMSYSERR_BADDEVICEID},
        {"no MIDI output wins over a missing file", true, true, false, "kvrmsc9.MID", 0, MMSYSERR_BADDEVICEID},
        {"music without wave output", true, false, true, "kvrmsc1.MID", 0, 0},
        {"music the engine refuses", true, true, true, "kvrmsc1.MID", MCIERR_INVALID_FILE, MCIERR_INVALID_FILE},
        {"a folder is no file", true, true, true, "", 0, MCIERR_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        // One engine serves all rows, so each row sets all three switches again; otherwise a load
        // error would leak into the next row.
        null->SetWaveUsable(c.waveUsable);
        null->SetMidiUsable(c.midiUsable);
        null->SetLoadError(c.loadError);
        null->ClearLog();
        // Starts nonzero so that the check below proves a failed open writes 0 rather than leaving
        // the variable alone.
        UINT id = 12345;
        std::string path = Path(c.file);
        DWORD code = c.sequencer ? devices->OpenSequencer(path.c_str(), id) : devices->OpenWave(path.c_str(), id);
        EXPECT_EQ(code, c.expected) << c.name;
        EXPECT_EQ(id != 0, c.expected == 0) << c.name;
        // A refused open leaves no line in the log, even when the engine itself answers the error.
        EXPECT_EQ(null->Log().size(), c.expected == 0 ? 1u : 0u) << c.name << ": opened in the engine";
        if (id) devices->Close(id);
    }
}

TEST_F(SoundDevicesTest, FileNamesMatchWhateverTheirCase) {
    const struct {
        bool sequencer;
        const char* asked;
        const char* onDisk;
    } cases[] = {
        {true, "KVRMSC1.mid", "kvrmsc1.MID"},
        {false, "SE4A.WAV", "se4a.wav"},
    };
    for (const auto& c : cases) {
        null->ClearLog();
        UINT id = 0;
        std::string path = Path(c.asked);
        DWORD code = c.sequencer ? devices->OpenSequencer(path.c_str(), id) : devices->OpenWave(path.c_str(), id);
        ASSERT_EQ(code, 0u) << c.asked;
        // Guards the index below: the log was cleared for this row, so its one line must be this
        // open.
        ASSERT_EQ(null->Log().size(), 1u);
        const std::string& line = null->Log()[0];
        // The log line ends with the path, so comparing just its tail ignores the command and the
        // id in front.
        EXPECT_EQ(line.substr(line.size() - Path(c.onDisk).size()), Path(c.onDisk));
    }
}

TEST_F(SoundDevicesTest, ATuneThatEndsIsNotifiedOnTheNextPassAndLoopsWhenReplayed) {
    UINT id = PlayMusic("kvrmsc1.MID");
    // What the game does with the notification: play the same device again from the start.
    devices->SetNotifyHandler([&](UINT device, UINT code) {
        notes.push_back({device, code});
        // The replay happens while DeliverNotifications is still running, so the devices must
        // accept a play from inside their own handler.
        if (code == MCI_NOTIFY_SUCCESSFUL) { EXPECT_EQ(devices->PlaySequencer(device, true), 0u); }
    });

    // In round 2, for example, EndMusic raises 'wakes' to 2 while 'notes' still holds 1; the pass
    // then brings it to 2 and the handler has the tune playing again.
    for (int loop = 1; loop <= 3; ++loop) {
        ASSERT_TRUE(null->EndMusic());
        EXPECT_EQ(notes.size(), static_cast<size_t>(loop - 1)) << "delivered only by a pass of the loop";
        EXPECT_EQ(wakes, loop);
        EXPECT_EQ(devices->DeliverNotifications(), 1);
        EXPECT_EQ(devices->DeliverNotifications(), 0) << "one notification per end";
        EXPECT_EQ(null->PlayingMusic(), id) << "loop " << loop;
    }
    EXPECT_EQ(notes, (std::vector<Note>(3, {id, MCI_NOTIFY_SUCCESSFUL})));
}

TEST_F(SoundDevicesTest, CloseStopsAtOnceAndNotifiesAbortedAfterItReturns) {
    UINT id = PlayMusic("kvrmsc1.MID");

    EXPECT_EQ(devices->Close(id), 0u);
    EXPECT_EQ(null->PlayingMusic(), 0u);
    EXPECT_TRUE(notes.empty());
    // The close has to wake the loop, or the queued ABORTED would wait for some other event. How
    // many wakes it takes is left open.
    EXPECT_GE(wakes, 1);
    // Until the notification the id is still the device's: the game keeps it, and may close again.
    EXPECT_EQ(devices->Close(id), 0u);
    // The closing state is one-sided: a second close succeeds, but a play is refused.
    EXPECT_EQ(devices->PlaySequencer(id, true), MCIERR_INVALID_DEVICE_ID);
    EXPECT_FALSE(null->EndMusic());

    EXPECT_EQ(devices->DeliverNotifications(), 1);
    EXPECT_EQ(notes, (std::vector<Note>{{id, MCI_NOTIFY_ABORTED}}));
    EXPECT_EQ(devices->Close(id), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(devices->DeliverNotifications(), 0);
    const std::string closeLine = "close midi " + std::to_string(id);
    // The second close answered 0 without passing another close to the engine.
    EXPECT_EQ(std::count(null->Log().begin(), null->Log().end(), closeLine), 1);
}

TEST_F(SoundDevicesTest, CloseNotifiesAbortedOnlyWhenAnEndWasStillOwed) {
    const struct {
        const char* name;
        // Brings a freshly opened device into the state to be closed. Its id is not known when the
        // table is built, so 'expected' lists codes alone and the loop adds the id.
        std::function<void(UINT id)> before;
        std::vector<UINT> expected;
    } cases[] = {
        {"opened, never played", [](UINT) {}, {}},
        {"played without notify", [&](UINT id) { devices->PlaySequencer(id, false); }, {}},
        {"played with notify", [&](UINT id) { devices->PlaySequencer(id, true); }, {MCI_NOTIFY_ABORTED}},
        {"ended and notified",
         [&](UINT id) {
             devices->PlaySequencer(id, true);
             null->EndMusic();
             devices->DeliverNotifications();
         },
         {MCI_NOTIFY_SUCCESSFUL}},
        {"ended, not yet delivered",
         [&](UINT id) {
             devices->PlaySequencer(id, true);
             // The end is queued but not delivered, so the close turns it into ABORTED; the game
             // gets one notification, not two.
             null->EndMusic();
         },
         {MCI_NOTIFY_ABORTED}},
        {"play failed",
         [&](UINT id) {
             null->SetPlayError(MCIERR_HARDWARE);
             EXPECT_EQ(devices->PlaySequencer(id, true), MCIERR_HARDWARE);
             // Cleared so the rows after this one can play again.
             null->SetPlayError(0);
         },
         {}},
        {"replayed without notify",
         [&](UINT id) {
             devices->PlaySequencer(id, true);
             // The later play decides: without notify it withdraws the end the first play owed.
             devices->PlaySequencer(id, false);
         },
         {}},
    };
    for (const auto& c : cases) {
        notes.clear();
        UINT id = OpenMusic("kvrmsc1.MID");
        c.before(id);
        EXPECT_EQ(devices->Close(id), 0u) << c.name;
        // Needed before the id is checked below, because a device that owes ABORTED keeps its id
        // until that is delivered.
        devices->DeliverNotifications();
        std::vector<Note> expected;
        for (UINT code : c.expected)
            expected.push_back({id, code});
        EXPECT_EQ(notes, expected) << c.name;
        EXPECT_EQ(devices->Close(id), MCIERR_INVALID_DEVICE_ID) << c.name << ": the id outlived its device";
    }
}

TEST_F(SoundDevicesTest, NotificationsCarryTheIdOfTheirOwnDevice) {
    // The game's switch of tunes: close the one that plays, and open the next on its ABORTED.
    UINT first = PlayMusic("kvrmsc1.MID");
    UINT second = 0;
    devices->SetNotifyHandler([&](UINT id, UINT code) {
        notes.push_back({id, code});
        // Opens and plays a new device from inside the handler; the pass still counts one
        // notification.
        if (code == MCI_NOTIFY_ABORTED) second = PlayMusic("other.mid");
    });
    devices->Close(first);
    EXPECT_EQ(devices->DeliverNotifications(), 1);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    EXPECT_EQ(null->PlayingMusic(), second);

    // A close and an end in the same pass come in the order they happened.
    devices->SetNotifyHandler([this](UINT id, UINT code) { notes.push_back({id, code}); });
    UINT third = PlayMusic("kvrmsc1.MID"); // cuts the second tune off; its device still owes an end
    devices->Close(second);
    null->EndMusic();
    // The second device's ABORTED was queued by its close, then the third's SUCCESSFUL by
    // EndMusic, so one pass delivers both in that order.
    EXPECT_EQ(devices->DeliverNotifications(), 2);
    EXPECT_EQ(notes, (std::vector<Note>{
                         {first, MCI_NOTIFY_ABORTED}, {second, MCI_NOTIFY_ABORTED}, {third, MCI_NOTIFY_SUCCESSFUL}}));
}

TEST_F(SoundDevicesTest, AnEndStillQueuedWhenItsDeviceClosesTurnsIntoAborted) {
    UINT closing = PlayMusic("kvrmsc1.MID");
    // Starting this tune cuts the first one off, so the EndMusic below belongs to this device and
    // queues behind the other's ABORTED.
    UINT playing = PlayMusic("other.mid");
    devices->Close(closing);
    null->EndMusic();
    // Handling the first notification closes the device whose end is queued behind it.
    devices->SetNotifyHandler([&](UINT id, UINT code) {
        notes.push_back({id, code});
        if (id == closing) { EXPECT_EQ(devices->Close(playing), 0u); }
    });
    // Two passes, because the test does not fix whether the changed notification comes in the same
    // pass or the next.
    devices->DeliverNotifications();
    devices->DeliverNotifications();
    EXPECT_EQ(notes, (std::vector<Note>{{closing, MCI_NOTIFY_ABORTED}, {playing, MCI_NOTIFY_ABORTED}}));
}

TEST_F(SoundDevicesTest, ReplacingOrDroppingTheEngineClosesEveryDeviceSilently) {
    // The replace round must come first: it ends by resetting 'devices', which makes the drop
    // round build a recording engine anew.
    for (bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replace" : "drop");
        if (!devices) {
            auto backend = std::make_unique<RecordingBackend>(lastLog);
            null = backend.get();
            devices = std::make_unique<CSoundDevices>(std::move(backend));
            devices->SetNotifyHandler([this](UINT id, UINT code) { notes.push_back({id, code}); });
        }
        notes.clear();
        UINT wave = OpenWave("se4a.wav");
        devices->PlayWave(wave);
        // Leaves an ABORTED queued, and the EndMusic below leaves a SUCCESSFUL; both must vanish
        // with the engine.
        devices->Close(PlayMusic("kvrmsc1.MID"));
        UINT music = PlayMusic("other.mid");
        null->EndMusic();
        // Read while the engine still exists. 'lastLog' later receives the whole log, so skipping
        // this many lines leaves just what was closed on the way out.
        const size_t logged = null->Log().size();

        if (replace) {
            // A plain null engine, so 'lastLog' keeps what the replaced one wrote when it was
            // destroyed.
            auto fresh = std::make_unique<CNullAudioBackend>();
            CNullAudioBackend* freshNull = fresh.get();
            devices->SetBackend(std::move(fresh));
            null = freshNull;
        } else {
            devices.reset();
        }
        // The closing one was let go by its Close already; its ABORTED is dropped with the rest.
        EXPECT_EQ(
            std::vector<std::string>(lastLog.begin() + static_cast<long>(logged), lastLog.end()),
            (std::vector<std::string>{"close wave " + std::to_string(wave), "close midi " + std::to_string(music)}));
        if (devices) {
            EXPECT_EQ(devices->DeliverNotifications(), 0);
            // The handlers stay with the devices on the new engine.
            UINT id = PlayMusic("kvrmsc1.MID");
            // 'wakes' already counts earlier events, so the difference is checked, not the total.
            int wakesBefore = wakes;
            null->EndMusic();
            EXPECT_EQ(wakes, wakesBefore + 1);
            devices->DeliverNotifications();
            EXPECT_EQ(notes, (std::vector<Note>{{id, MCI_NOTIFY_SUCCESSFUL}}));
            devices.reset(); // hand the next round a recording engine again
        } else {
            EXPECT_TRUE(notes.empty());
        }
    }
}

TEST_F(SoundDevicesTest, TheLoopDeliversTheProgramsNotifications) {
    auto backend = std::make_unique<CNullAudioBackend>();
    CNullAudioBackend* programNull = backend.get();
    // Installs an engine for the program's own shared devices; the fixture's 'devices' play no
    // part in this test.
    AfxSetSoundBackend(std::move(backend));
    CSoundDevices& program = AfxGetSoundDevices();
    EXPECT_EQ(&program.Backend(), programNull);
    program.SetNotifyHandler([this](UINT id, UINT code) { notes.push_back({id, code}); });

    UINT id = 0;
    ASSERT_EQ(program.OpenSequencer(Path("kvrmsc1.MID").c_str(), id), 0u);
    ASSERT_EQ(program.PlaySequencer(id, true), 0u);
    programNull->EndMusic();
    EXPECT_EQ(AfxDeliverSoundNotifications(), 1);
    EXPECT_EQ(notes, (std::vector<Note>{{id, MCI_NOTIFY_SUCCESSFUL}}));

    // The handler captures this fixture, and the shared devices live on after it, so it must be
    // removed before the test ends.
    program.SetNotifyHandler(nullptr);
    // Replacing the engine closes the tune opened above, so no open device is left for a later
    // test.
    AfxSetSoundBackend(std::make_unique<CNullAudioBackend>());
}

TEST(MciErrorTextTest, EveryCodeHasAShortTextOfItsOwn) {
    const DWORD codes[] = {MMSYSERR_BADDEVICEID,
                           MCIERR_INVALID_DEVICE_ID,
                           MCIERR_HARDWARE,
                           MCIERR_FILE_NOT_FOUND,
                           MCIERR_INVALID_FILE,
                           MCIERR_WAVE_OUTPUTSUNSUITABLE,
                           12345};
    // Holds the texts met so far; insert reports false for one already present, which exposes two
    // codes with the same text.
    std::set<std::string> seen;
    for (DWORD code : codes) {
        CString text = GetMciErrorText(code);
        EXPECT_FALSE(text.IsEmpty()) << code;
        EXPECT_LE(text.GetLength(), kMaxMciErrorText) << code;
        // These three bytes are U+FFFD in UTF-8, the usual mark for input that could not be
        // decoded.
        EXPECT_EQ(Cp932ToUtf8(text.str()).find("\xEF\xBF\xBD"), std::string::npos) << code << ": not CP932";
        EXPECT_TRUE(seen.insert(text.str()).second) << code << " shares its text";
    }
    EXPECT_NE(GetMciErrorText(12345).Find("12345"), -1) << "an unknown code names its number";
}

} // namespace
