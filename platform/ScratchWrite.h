#pragma once
// Writing a file whole or not at all.
#include <functional>

class CArchive;

// Writes through an archive into a new scratch file beside path, flushes it to the disk and
// renames it into path's place. A write that throws or breaks off, or a failed rename, leaves the
// previous file as it was and removes the scratch file; nothing planted beside path (a link under
// an old scratch name) is written through. False when anything failed.
bool WriteThroughScratch(const char* path, const std::function<void(CArchive&)>& write);
