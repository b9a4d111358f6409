#pragma once
// The entries of one folder with what a folder chooser needs to know of each, read without
// following symbolic links.
#include <vector>

#include "platform/String.h"

struct FolderEntry {
    CString name;          // CP932, as the game writes names
    bool folder = false;   // a folder itself, not a link to one
    bool link = false;     // a symbolic link (whatever it points to)
    bool hidden = false;   // the name starts with '.'
    bool readOnly = false; // its mode lets nobody write to it
};

// Without "." and "..", sorted by name; empty when the folder cannot be read.
std::vector<FolderEntry> ListFolderEntries(const char* path);
