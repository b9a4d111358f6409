#include "shell/FrameSound.h"

#include "shell/MainFrame.h"

void PlayFrameSoundEffect(int index) {
    if (CMainFrame* frame = GetMainFrame()) frame->PlaySoundEffect(index);
}

void PlayFrameMusic(int music) {
    if (CMainFrame* frame = GetMainFrame()) frame->PlayMusic(music);
}

void StopFrameMusic() {
    if (CMainFrame* frame = GetMainFrame()) frame->StopMusic();
}
