#pragma once
// The background music and the sound effects of the main frame, on the two multimedia devices:
// "sequencer" for the looping MIDI piece, "waveaudio" for the short effects.
//
// The main frame owns one CSound made with itself and hands its sound calls to it:
//
//     CMainFrame::PlaySoundEffect(i)  -> m_sound.PlaySoundEffect(i)
//     CMainFrame::PlayMusic(n)        -> m_sound.PlayMusic(n)
//     CMainFrame::StopMusic()         -> m_sound.StopMusic()
//     CMainFrame::CloseEffect()       -> m_sound.CloseEffect()
//     CMainFrame::WindowProc          -> MM_MCINOTIFY: if (m_sound.OnMciNotify(wParam, lParam)) return 0;
//     CMainFrame::~CMainFrame         -> m_sound.CloseDevices() (also done by ~CSound)
//
// The options MIDI and WAVE switch the two parts on and off; a missing or unsuitable device
// switches its part off for the rest of the run, silently. Every other device error is shown in
// the sound error box ("ｻｳﾝﾄﾞｴﾗｰ").
#include "platform/String.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

class CWnd;

// The devices can be used at all (1 at start; 0 for the rest of the run once a device is missing).
extern int MusicDeviceUsable;
extern int WaveDeviceUsable;
// The number of the music last asked for, -1 at start.
extern int CurrentMusic;

// The sound effects by index, each a .wav file of the program folder.
inline constexpr int kSoundEffectCount = 15;
inline constexpr const char* SoundEffectFiles[kSoundEffectCount] = {
    "se4d.wav", "se4b.wav", "se4c.wav", "se3a.wav", "se3b.wav", "se3c.wav", "se3d.wav", "se4a.wav",
    "se2d.wav", "se2c.wav", "se1a.wav", "se1b.wav", "se1c.wav", "se1d.wav", "se1e.wav",
};
// Music 0; no other music number has a file.
inline constexpr const char* kMusicFile = "kvrmsc1.MID";

class CSound {
public:
    // frame: receives the end notifications (MM_MCINOTIFY) and owns the error boxes.
    explicit CSound(CWnd* frame);
    // Closes both devices, as CloseDevices.
    ~CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    // Plays effect index (0 to 14) once, without waiting for it.
    void PlaySoundEffect(int index);
    // Starts music n looping (-1: the current one); switches over when another piece plays.
    void PlayMusic(int music);
    // Closes the music device; the device id stays until the end notification has come.
    void StopMusic();
    // Closes the open effect device, if any.
    void CloseEffect();
    // MM_MCINOTIFY (wParam the notification code, lParam the device id). TRUE when it was the
    // music device's (the message's result is then 0); FALSE for any other device.
    BOOL OnMciNotify(WPARAM code, LPARAM deviceId);
    // The sound error box: the device's text for the error, the folder for a missing file, and
    // the file name when given.
    void ShowMciError(DWORD error, const char* fileName);
    // What the frame's destruction does: closes the music device (unless a close is under way)
    // and the effect device, each failure shown in the error box.
    void CloseDevices();

    UINT m_nMusicDevice = 0;  // the open music device, 0 none
    UINT m_nEffectDevice = 0; // the open effect device, 0 none
    int m_bMusicRestart = 0;  // open the current music again when the closing device reports its end
    int m_bMusicClosing = 0;  // a close of the music device is under way
    int m_nLastEffect = -1;   // index of the effect last opened, -1 none

private:
    // Both the effect's replay and its first play fail the same way, except for the file name.
    void HandleEffectPlayError(DWORD error);
    HWND FrameHandle() const;

    CWnd* m_pFrame;
};
