#pragma once
// Files and folders of the program folder. Paths use '/'. The game's file names mix cases
// ("kvrmsc1.MID", "GndMap1.bmp" next to "GNDMAP5.bmp"), as Windows allowed; ResolvePath finds a
// name that is not there as written by looking it up ignoring ASCII case, folder by folder.
// Paths and names are CP932 here as everywhere in the game; on disk they are UTF-8 (platform/OsPath.h).
#include "platform/Collections.h"
#include "platform/FileStamp.h"
#include "platform/String.h"

// The process's current directory, without a trailing '/' (except for the root itself, "/").
CString GetCurrentFolder();

// a + "/" + b, without doubling a '/' already at the end of a.
CString JoinPath(const char* folder, const char* name);

// The path as it exists on disk: each component not found as written is matched ignoring ASCII
// case among its folder's entries (the first match in name order). Components that match
// nothing are kept as written, so the result names where a new file would be created.
CString ResolvePath(const char* path);

// Whether the system can take the path at all: as its system bytes it is shorter than the longest
// path a call accepts, and no component is longer than the longest name. Says nothing about
// whether anything is there.
bool IsUsablePath(const char* path);

// Reads the folder's entries once and keeps them while the system reports no change in the folder:
// the names of files in it resolve, and their stamps are known, without asking the system again. One
// folder is kept at a time (the program folder); keeping another lets the first go.
void KeepFolderListing(const char* folder);
// What tells this version of a regular file from the next (through a link), through the resolver;
// false when there is no such file.
bool GetFileStamp(const char* path, FileStamp& stamp);

bool FileExists(const char* path);   // a regular file, through the resolver
bool FolderExists(const char* path); // a directory, through the resolver
// The last component is a symbolic link (not followed), through the resolver.
bool IsSymbolicLink(const char* path);

// Copies a file, replacing the target when overwrite is set; false on any failure.
bool CopyFilePath(const char* source, const char* target, bool overwrite = true);
// False when the file could not be deleted (missing included).
bool DeleteFilePath(const char* path);
// Puts source in target's place in one step: target is the old file or the new one, never a
// mixture. False when it cannot be done.
bool RenameFilePath(const char* source, const char* target);
// Creates one folder level; false when it exists already or cannot be made.
bool CreateFolder(const char* path);
// The names (not paths) of the sub-folders of a folder, without "." and "..", sorted by name.
CStringArray ListSubfolders(const char* path);
// The names of the regular files in a folder whose name ends with the extension (".SNR"),
// compared ignoring ASCII case, sorted by name.
CStringArray ListFiles(const char* path, const char* extension);
