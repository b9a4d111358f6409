#pragma once
// A 24-bit picture of the battle screens, loaded from the game folder and freed with the screen.
#include "platform/Dib.h"
#include "platform/Types.h"

struct CBattleSheet {
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    ~CBattleSheet() { Free(); }
    void Free();
    // False, with nothing kept, when the file is missing or not a 24-bit picture.
    bool Load(const char* name);
};
