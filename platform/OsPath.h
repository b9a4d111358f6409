#pragma once
// Where the game's file names meet the system's. The game builds its names in CP932 ("kvr%d.save",
// backup folders typed in Japanese, the program folder); Linux names are UTF-8 by convention. Every
// path platform/ hands to a system call, and every name it reads back, goes through here. Internal to
// platform/: the game never sees the system's bytes.
//
// Conversion works component by component, so one odd folder name never spoils the rest of a path.
// A name on disk that is no UTF-8 text CP932 can hold (bad UTF-8, CP932 bytes left by an old tool, an
// emoji, "¥", which CP932 would turn into the backslash) reaches the game as its raw bytes, which the
// game reads as CP932 like any other name. Two names on disk can then read the same to the game (the
// UTF-8 "ソ" and a CP932 "ソ", or "〜" and "～"); opening that name reaches one of them.
#include <string>

#include "platform/FileStamp.h"
#include "platform/String.h"

// Each component that is CP932 text becomes UTF-8; a component with bytes CP932 does not define
// passes unchanged. Null gives an empty string.
std::string ToOsPath(const char* cp932);

// Each component that is UTF-8 whose characters CP932 holds becomes CP932; any other component
// keeps the system's bytes, so nothing is lost. Null gives an empty string.
CString FromOsPath(const char* osBytes);

// As FromOsPath, but false (out untouched) when some component would keep its raw bytes: for a
// folder the player is offered and must be able to read.
bool TryFromOsPath(const char* osBytes, CString& out);

struct ResolvedPath {
    std::string os; // the bytes to hand to the system
    CString name;   // the same path as the game writes it
};

// The lookup behind ResolvePath (platform/FileSystem.h), with the system's bytes of the result: a
// name read back raw, or one CP932 reads as a look-alike, cannot be reached by ToOsPath of its name.
// Each component is tried as converted, then (a name kept raw) as its own bytes, then against the
// CP932 reading of every entry of its folder: the same name first, then the same ignoring ASCII case.
ResolvedPath ResolveOsPath(const char* cp932);

// Keeps the folder's listing (platform/FolderListing.h) in place of the one kept before: a path inside
// it resolves its next component from the listing while the system reports no change there. Nothing
// is kept for a folder the system cannot watch.
void KeepOsFolderListing(const char* cp932);

// The stamp of the regular file at the path (through a link), through the resolver; for a file of the
// kept folder, taken once while the folder is unchanged. False when there is no such file.
bool StampOsPath(const char* cp932, FileStamp& stamp);

// How many times the kept folder's entries were read from the system; 0 when none is kept.
int KeptFolderListingReads();
// How many times the system's reports of changes in the kept folder were taken (once a lookup of a
// path inside it); 0 when none is kept.
int KeptFolderListingChecks();
