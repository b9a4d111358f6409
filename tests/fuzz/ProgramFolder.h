#pragma once
// A scratch program folder, entered once for the whole run: the document reads its pictures and
// scenario files from the program folder.
#include <unistd.h>

#include <cstdlib>

#include "model/AppHelpers.h"
#include "tests/fuzz/ScratchFolder.h"

inline const ScratchFolder& ProgramFolder() {
    static const ScratchFolder folder;
    static const bool entered = [] {
        if (::chdir((folder / "").c_str()) != 0) std::abort();
        StoreAppFolder();
        return true;
    }();
    (void)entered;
    return folder;
}
