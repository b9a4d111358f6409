#pragma once
// The two multimedia devices the game plays through: "waveaudio" for the effects and "sequencer"
// for the MIDI music, with the command set and the device ids the game's sound code uses: open a
// file, play from the start, close; every command answers 0 or an MCI error code (MciError.h).
//
// The music's end comes as a notification: MCI_NOTIFY_SUCCESSFUL when a tune played with
// notify ran to its end, MCI_NOTIFY_ABORTED when its device was closed before that. Closing is
// asynchronous as the game expects: Close stops the music at once, but the ABORTED arrives
// later, and the device id stays valid until it has been delivered.
//
// Delivery. Notifications are handed to the notify handler only from DeliverNotifications, which
// the GUI loop calls once per pass before it waits; never from inside a command, and never from
// the audio thread. The audio engine notices a tune's end on its own thread and can only raise
// the wake handler, which must do nothing but wake the loop (it may run on any thread). The
// handler then runs on the GUI thread and may issue commands, the game's replay and reopen
// included; what those commands cause is delivered on a later pass.
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/AudioBackend.h"
#include "platform/MciError.h"
#include "platform/Types.h"

// The window message the game turns notifications into: wParam the code, lParam the device id.
constexpr UINT MM_MCINOTIFY = 0x03B9;
constexpr UINT MCI_NOTIFY_SUCCESSFUL = 1;
constexpr UINT MCI_NOTIFY_ABORTED = 4;

class CSoundDevices {
public:
    using NotifyHandler = std::function<void(UINT deviceId, UINT notifyCode)>;

    explicit CSoundDevices(std::unique_ptr<IAudioBackend> backend);
    // Closes what is still open, without notifications.
    ~CSoundDevices();
    CSoundDevices(const CSoundDevices&) = delete;
    CSoundDevices& operator=(const CSoundDevices&) = delete;

    // "waveaudio". deviceId gets a nonzero id, or 0 on failure. 326 without a wave output
    // (before the file is looked at, so a machine without sound goes quiet rather than
    // complaining about files), 275 when the file is missing; the name is matched ignoring case.
    DWORD OpenWave(const char* path, UINT& deviceId);
    // From the start, without notification; again on the same device restarts the sound.
    DWORD PlayWave(UINT deviceId);

    // "sequencer": 2 without a MIDI output, 275 when the file is missing.
    DWORD OpenSequencer(const char* path, UINT& deviceId);
    // From the start; with notify, the end of this play is notified. A new play takes over the
    // notification a running one still owed.
    DWORD PlaySequencer(UINT deviceId, bool notify);

    // Either kind. A sequencer that owes a notification stops now and is notified ABORTED later;
    // until then its id stays valid and closing it again is harmless. Every other device is gone
    // at once.
    DWORD Close(UINT deviceId);

    void SetNotifyHandler(NotifyHandler handler) { m_notify = std::move(handler); }
    // Called, possibly from the audio thread, when something may have become deliverable.
    void SetWakeHandler(std::function<void()> wake);
    // GUI thread: hands what is deliverable now to the notify handler, in order. Returns how many.
    int DeliverNotifications();

    IAudioBackend& Backend() { return *m_backend; }
    // Closes every device of the old engine silently; the handlers stay.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);

private:
    enum class Kind { Wave, Sequencer };
    struct Device {
        Kind kind = Kind::Wave;
        bool notifyOwed = false;
        bool closing = false;
    };
    struct Notification {
        UINT deviceId;
        UINT code;
    };

    DWORD Open(Kind kind, const char* path, UINT& deviceId);
    Device* Find(UINT deviceId, Kind kind);
    void CloseAll();

    std::unique_ptr<IAudioBackend> m_backend;
    std::map<UINT, Device> m_devices;
    std::deque<Notification> m_pending;
    UINT m_lastId = 0;
    NotifyHandler m_notify;
    std::function<void()> m_wake;
};

// The program's devices, made on first use on SDL2_mixer (the output itself opens only when a
// device is first opened). GUI thread only.
CSoundDevices& AfxGetSoundDevices();
// Puts the program's devices on another engine (tests: a CNullAudioBackend).
void AfxSetSoundBackend(std::unique_ptr<IAudioBackend> backend);
// For the GUI loop: delivers the program's pending notifications, if the devices exist yet.
int AfxDeliverSoundNotifications();
