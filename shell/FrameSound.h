#pragma once
// The main frame's sound effects and music, for the screens; nothing while there is no main frame.

// One of the effects of shell/Sound.h.
void PlayFrameSoundEffect(int index);
void PlayFrameMusic(int music);
void StopFrameMusic();
