/*
 * Keeps a table of open wave and MIDI devices on top of a replaceable audio backend, and queues
 * the notices that MIDI playback owes its owner. Playing with notify marks a device as owing one
 * notice; its end or its closing turns that mark into a queue entry, and DeliverNotifications
 * hands the entries out. The table and the queue have no lock, so commands and delivery belong on
 * one thread. The program's own instance is made on first use or when a backend is set.
 */
#include "platform/SoundDevices.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "platform/OsPath.h"
#include "platform/SdlAudioBackend.h"
#include "platform/WindowManager.h"

CSoundDevices::CSoundDevices(std::unique_ptr<IAudioBackend> backend) : m_backend(std::move(backend)) {}

CSoundDevices::~CSoundDevices() { CloseAll(); }

void CSoundDevices::CloseAll() {
    for (const auto& [id, device] : m_devices) {
        if (device.kind == Kind::Wave)
            m_backend->FreeWave(id);
        else
            m_backend->FreeMidi(id);
    }
    m_devices.clear();
    m_pending.clear();
}

void CSoundDevices::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    // The old backend must free its devices while it still exists, and it loses its signal before
    // the assignment below destroys it.
    CloseAll();
    m_backend->SetEndSignal(nullptr);
    m_backend = std::move(backend);
    m_backend->SetEndSignal(m_wake);
}

void CSoundDevices::SetWakeHandler(std::function<void()> wake) {
    m_wake = std::move(wake);
    m_backend->SetEndSignal(m_wake);
}

// The output is checked first, then the file, then the load. deviceId is zeroed at the start, so
// each failure leaves it 0; a failed load still uses up an id.
DWORD CSoundDevices::Open(Kind kind, const char* path, UINT& deviceId) {
    deviceId = 0;
    const bool wave = kind == Kind::Wave;
    if (wave ? !m_backend->IsWaveUsable() : !m_backend->IsMidiUsable())
        return wave ? MCIERR_WAVE_OUTPUTSUNSUITABLE : MMSYSERR_BADDEVICEID;
    // The engines hand the path to SDL, which wants the system's bytes.
    std::string file = ResolveOsPath(path).os;
    struct stat info {};
    // A directory or other non-regular file counts as missing too.
    if (!path || ::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return MCIERR_FILE_NOT_FOUND;
    // Ids are never reused, so a late notification cannot be taken for a newer device's.
    UINT id = ++m_lastId;
    DWORD error = wave ? m_backend->LoadWave(id, file.c_str()) : m_backend->LoadMidi(id, file.c_str());
    if (error) return error;
    m_devices[id] = Device{kind};
    deviceId = id;
    return 0;
}

DWORD CSoundDevices::OpenWave(const char* path, UINT& deviceId) { return Open(Kind::Wave, path, deviceId); }

DWORD CSoundDevices::OpenSequencer(const char* path, UINT& deviceId) { return Open(Kind::Sequencer, path, deviceId); }

CSoundDevices::Device* CSoundDevices::Find(UINT deviceId, Kind kind) {
    auto it = m_devices.find(deviceId);
    // A closing device is hidden from the play commands, so it cannot start again while its
    // ABORTED is waiting.
    if (it == m_devices.end() || it->second.kind != kind || it->second.closing) return nullptr;
    return &it->second;
}

DWORD CSoundDevices::PlayWave(UINT deviceId) {
    if (!Find(deviceId, Kind::Wave)) return MCIERR_INVALID_DEVICE_ID;
    return m_backend->PlayWave(deviceId);
}

DWORD CSoundDevices::PlaySequencer(UINT deviceId, bool notify) {
    Device* device = Find(deviceId, Kind::Sequencer);
    if (!device) return MCIERR_INVALID_DEVICE_ID;
    DWORD error = m_backend->PlayMidi(deviceId);
    // A failed play owes nothing, and a play without notify cancels what an earlier one owed.
    device->notifyOwed = !error && notify;
    return error;
}

DWORD CSoundDevices::Close(UINT deviceId) {
    auto it = m_devices.find(deviceId);
    if (it == m_devices.end()) return MCIERR_INVALID_DEVICE_ID;
    Device& device = it->second;
    if (device.closing) return 0;
    if (device.kind == Kind::Wave) {
        m_backend->FreeWave(deviceId);
        m_devices.erase(it);
        return 0;
    }
    m_backend->FreeMidi(deviceId);
    // An end that is queued but not yet handed over would make the owner replay a closed device;
    // the close wins, and the owner hears ABORTED instead.
    auto ended = std::find_if(m_pending.begin(), m_pending.end(), [deviceId](const Notification& n) {
        return n.deviceId == deviceId && n.code == MCI_NOTIFY_SUCCESSFUL;
    });
    if (ended != m_pending.end()) {
        m_pending.erase(ended);
        // Queuing the success cleared this flag; setting it again makes the code below queue
        // ABORTED in its place.
        device.notifyOwed = true;
    }
    if (!device.notifyOwed) {
        m_devices.erase(it);
        return 0;
    }
    device.notifyOwed = false;
    // The entry stays in the table until delivery, which keeps the id known and lets a second
    // Close answer 0.
    device.closing = true;
    m_pending.push_back({deviceId, MCI_NOTIFY_ABORTED});
    if (m_wake) m_wake();
    return 0;
}

int CSoundDevices::DeliverNotifications() {
    if (UINT ended = m_backend->TakeEndedMidi()) {
        auto it = m_devices.find(ended);
        // An end counts only if its notice is still owed; a device that was closed meanwhile has
        // its ABORTED queued already.
        if (it != m_devices.end() && it->second.notifyOwed && !it->second.closing) {
            it->second.notifyOwed = false;
            m_pending.push_back({ended, MCI_NOTIFY_SUCCESSFUL});
        }
    }
    // Only what is queued now: what the handler's own commands queue waits for the next pass.
    const int count = static_cast<int>(m_pending.size());
    int delivered = 0;
    // The handler may shrink the queue, for instance by switching the backend, so the count alone
    // is not enough.
    while (delivered < count && !m_pending.empty()) {
        // Copied and popped before the handler runs, since its commands may change the queue.
        Notification notification = m_pending.front();
        m_pending.pop_front();
        if (notification.code == MCI_NOTIFY_ABORTED) m_devices.erase(notification.deviceId);
        if (m_notify) m_notify(notification.deviceId, notification.code);
        ++delivered;
    }
    return delivered;
}

namespace {

std::unique_ptr<CSoundDevices>& ProgramDevices() {
    static std::unique_ptr<CSoundDevices> devices;
    return devices;
}

} // namespace

CSoundDevices& AfxGetSoundDevices() {
    auto& devices = ProgramDevices();
    if (!devices) {
        devices = std::make_unique<CSoundDevices>(std::make_unique<CSdlAudioBackend>());
        // The audio thread only wakes the loop, which then delivers the notice on the GUI thread.
        devices->SetWakeHandler([] {
            if (CWindowManager* wm = CWindowManager::Current()) wm->Backend().Wake();
        });
    }
    return *devices;
}

void AfxSetSoundBackend(std::unique_ptr<IAudioBackend> backend) {
    auto& devices = ProgramDevices();
    // A backend set before first use takes the place of the SDL one, which AfxGetSoundDevices then
    // does not make.
    if (devices)
        devices->SetBackend(std::move(backend));
    else
        devices = std::make_unique<CSoundDevices>(std::move(backend));
}

int AfxDeliverSoundNotifications() {
    auto& devices = ProgramDevices();
    // Does not create the devices, so a program that has played nothing starts no audio from its
    // GUI loop.
    return devices ? devices->DeliverNotifications() : 0;
}
