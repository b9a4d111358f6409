#pragma once
// Opening and creating files by their system names where a player's folder may hold anything: a
// FIFO or a device under a file's name must neither hang the game nor be read as a file, and a
// link must never redirect a file we create. Internal to platform/.
#include <string>

// Opens osPath with the open(2) flags given (O_CLOEXEC added) without waiting on a FIFO or a
// device, and keeps the descriptor only for a regular file; links are followed. -1 with errno set
// otherwise: EISDIR for a folder, EINVAL for any other kind of file.
int OpenRegularFile(const char* osPath, int osFlags, int mode = 0666);

// Creates a new, empty file for writing beside osPath, named osPath + ".tmp<process>-<n>" with a
// name not yet taken, exclusively and never through a link. The descriptor, with its name in
// created; -1 with errno set when no such file can be made.
int CreateUniqueSibling(const std::string& osPath, std::string& created);

// Forces the folder holding osPath to the disk, so that a rename into it survives a crash.
bool SyncFolderOf(const std::string& osPath);
