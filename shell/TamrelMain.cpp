// Entry point. The game's window and screens are not built yet, so the program runs a short
// self-check of what exists and says so, instead of pretending to start the game.
#include <cstdio>

#include "model/AppHelpers.h"
#include "model/TurnDate.h"
#include "platform/Profile.h"
#include "platform/Sjis.h"
#include "platform/VersionBlock.h"
#include "shell/CheckFlags.h"

namespace {

void Say(const char* cp932) { std::printf("%s\n", Cp932ToUtf8(cp932).c_str()); }

} // namespace

int main(int, char**) {
    // Keeps the version block in the program file, where the updater reads it.
    (void)OwnVersionBlock();
    StoreAppFolder();
    SeedRandom(0);
    CProfileFile profile(MakeAppPath("TAMREL.INI"));
    LoadCheckFlags(profile);

    CString start;
    FormatTurn(0, start);
    Say("Tamrel: the game's window and screens are not built yet.");
    Say("Built so far: the framework core (strings, files, archives, INI), the application helpers "
        "(paths, pictures, random numbers, calendar, bitmap operations, text layout) and the check flags.");
    CString line;
    line.Format("Program folder: %s", GetAppFolder().GetString());
    Say(line);
    line.Format("The war begins on turn 0: %s", start.GetString());
    Say(line);
    return 0;
}
