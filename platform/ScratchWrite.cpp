#include "platform/ScratchWrite.h"

#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/FileSystem.h"

namespace {
constexpr int kBufferSize = 4096;
}

bool WriteThroughScratch(const char* path, const std::function<void(CArchive&)>& write) {
    if (!path || !*path) return false;
    CFile file;
    if (!file.OpenScratchBeside(path)) return false;
    const CString scratch = file.GetFilePath();
    try {
        CArchive ar(&file, CArchive::store, kBufferSize);
        write(ar);
        ar.Close();
        // On the disk before it replaces the file: a crash must not leave an empty file behind.
        file.Flush();
        file.Close();
    } catch (const CException&) {
        file.Abort();
        DeleteFilePath(scratch);
        return false;
    }
    if (!ReplaceWithScratch(scratch, path)) {
        DeleteFilePath(scratch);
        return false;
    }
    return true;
}
