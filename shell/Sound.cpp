#include "shell/Sound.h"

#include "model/AppHelpers.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/SoundDevices.h"
#include "platform/Wnd.h"
#include "shell/TamrelApp.h"

int MusicDeviceUsable = 1;
int WaveDeviceUsable = 1;
int CurrentMusic = -1;

namespace {

// The music numbers that have a file.
const char* MusicFileOf(int music) { return music == 0 ? kMusicFile : nullptr; }

} // namespace

CSound::CSound(CWnd* frame) : m_pFrame(frame) {}

CSound::~CSound() { CloseDevices(); }

HWND CSound::FrameHandle() const { return m_pFrame ? m_pFrame->GetSafeHwnd() : nullptr; }

void CSound::CloseDevices() {
    if (m_nMusicDevice != 0 && !m_bMusicClosing) {
        if (DWORD error = AfxGetSoundDevices().Close(m_nMusicDevice)) ShowMciError(error, nullptr);
        m_nMusicDevice = 0;
    }
    if (m_nEffectDevice != 0) {
        if (DWORD error = AfxGetSoundDevices().Close(m_nEffectDevice)) ShowMciError(error, nullptr);
        m_nEffectDevice = 0;
    }
}

void CSound::CloseEffect() {
    if (m_nEffectDevice == 0) return;
    AfxGetSoundDevices().Close(m_nEffectDevice);
    m_nEffectDevice = 0;
}

void CSound::HandleEffectPlayError(DWORD error) {
    if (error == MCIERR_WAVE_OUTPUTSUNSUITABLE)
        WaveDeviceUsable = 0;
    else
        ShowMciError(error, nullptr);
    AfxGetSoundDevices().Close(m_nEffectDevice);
    m_nEffectDevice = 0;
}

void CSound::PlaySoundEffect(int index) {
    if (!WaveDeviceUsable || !OptionWave) return;
    // A caller's index past the table names no file; nothing to play.
    if (index < 0 || index >= kSoundEffectCount) return;
    CSoundDevices& devices = AfxGetSoundDevices();

    // Shots and hits come in bursts of the same sound: restarting the open device is cheaper
    // than reopening the file each time.
    if (index == m_nLastEffect && m_nEffectDevice != 0) {
        if (DWORD error = devices.PlayWave(m_nEffectDevice)) HandleEffectPlayError(error);
        return;
    }

    CloseEffect();
    const CString path = MakeAppPath(SoundEffectFiles[index]);
    UINT device = 0;
    if (DWORD error = devices.OpenWave(path, device)) {
        // A missing effect file is skipped quietly; the game plays on without it.
        if (error == MCIERR_WAVE_OUTPUTSUNSUITABLE)
            WaveDeviceUsable = 0;
        else if (error != MCIERR_FILE_NOT_FOUND)
            ShowMciError(error, path);
        return;
    }
    m_nEffectDevice = device;
    if (DWORD error = devices.PlayWave(m_nEffectDevice)) {
        HandleEffectPlayError(error);
        return;
    }
    m_nLastEffect = index;
}

void CSound::PlayMusic(int music) {
    if (!MusicDeviceUsable) return;
    if (music == -1) music = CurrentMusic;
    if (!OptionMidi) {
        CurrentMusic = music;
        return;
    }
    if (music == CurrentMusic && m_nMusicDevice != 0) return;
    CurrentMusic = music;

    if (m_nMusicDevice != 0) {
        // The device answers the close with its end notification; the new piece starts there.
        m_bMusicRestart = 1;
        StopMusic();
        return;
    }
    m_bMusicRestart = 0;

    CSoundDevices& devices = AfxGetSoundDevices();
    // The end of the piece comes back to the frame as MM_MCINOTIFY, like every notification of the
    // devices that it opens.
    const HWND frame = FrameHandle();
    devices.SetNotifyHandler([frame](UINT id, UINT code) { ::PostMessage(frame, MM_MCINOTIFY, code, id); });

    const char* file = MusicFileOf(music);
    const CString path = file ? MakeAppPath(file) : CString();
    UINT device = 0;
    if (DWORD error = devices.OpenSequencer(file ? path.GetString() : nullptr, device)) {
        if (error == MMSYSERR_BADDEVICEID)
            MusicDeviceUsable = 0;
        else
            ShowMciError(error, file ? path.GetString() : nullptr);
        return;
    }
    m_nMusicDevice = device;
    if (DWORD error = devices.PlaySequencer(m_nMusicDevice, true)) {
        if (error == MMSYSERR_BADDEVICEID)
            MusicDeviceUsable = 0;
        else
            ShowMciError(error, nullptr);
        devices.Close(m_nMusicDevice);
        m_nMusicDevice = 0;
    }
}

void CSound::StopMusic() {
    if (m_nMusicDevice == 0 || m_bMusicClosing) return;
    m_bMusicClosing = 1;
    if (DWORD error = AfxGetSoundDevices().Close(m_nMusicDevice)) {
        // Not the sound error box: a close that fails is the device's own trouble, told plainly.
        ShowMessageBox(m_pFrame, GetMciErrorText(error), nullptr, MB_OK | MB_ICONERROR);
    }
}

BOOL CSound::OnMciNotify(WPARAM code, LPARAM deviceId) {
    if (m_nMusicDevice == 0 || static_cast<UINT>(deviceId) != m_nMusicDevice) return FALSE;
    m_bMusicClosing = 0;
    CSoundDevices& devices = AfxGetSoundDevices();
    if (code == MCI_NOTIFY_ABORTED) {
        m_nMusicDevice = 0;
        if (m_bMusicRestart) PlayMusic(-1);
        return TRUE;
    }
    // The piece ran to its end: round again, for as long as the device stays open.
    if (DWORD error = devices.PlaySequencer(m_nMusicDevice, true)) {
        ShowMciError(error, nullptr);
        if (DWORD closeError = devices.Close(m_nMusicDevice))
            ShowMciError(closeError, nullptr);
        else
            m_nMusicDevice = 0;
    }
    return TRUE;
}

void CSound::ShowMciError(DWORD error, const char* fileName) {
    CString text = GetMciErrorText(error);
    if (text.GetLength() > kMaxMciErrorText) text = text.Left(kMaxMciErrorText);
    if (error == MCIERR_FILE_NOT_FOUND) text += "\nﾃﾞｨﾚｸﾄﾘ:" + GetCurrentFolder();
    if (fileName) text += CString("\n") + fileName;
    // Without a frame window the box belongs to the desktop.
    CWnd* owner = FrameHandle() ? m_pFrame : nullptr;
    ShowMessageBox(owner, text, "ｻｳﾝﾄﾞｴﾗｰ", MB_OK | MB_ICONERROR);
}
