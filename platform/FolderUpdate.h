#pragma once
// Replaces a set of files of one folder all together or not at all. Every new file is first
// written under a temporary name inside that folder and synced to the disk; Commit then renames
// them over the old ones, and when one rename fails, the files already renamed get their old
// contents back. Nothing is written outside the folder, and a symbolic link standing under a
// file's name is replaced itself, never written through.
#include <string>
#include <vector>

#include "platform/String.h"

class CFolderUpdate {
public:
    CFolderUpdate() = default;
    ~CFolderUpdate(); // what was staged and not committed is removed
    CFolderUpdate(const CFolderUpdate&) = delete;
    CFolderUpdate& operator=(const CFolderUpdate&) = delete;

    // False when the path names no folder that can be opened.
    bool Open(const char* folder);
    // Copies the source file into the folder as the coming content of name, a plain file name.
    // When the folder holds an entry of that name ignoring ASCII case, that entry is the one to be
    // replaced. The copy gets the source's permission bits. False, with the system's error code in
    // LastError, when the copy cannot be made whole; the folder then holds nothing of it.
    bool Stage(const char* source, const char* name);
    // Puts every staged file in place. False, with LastError, when that cannot be done; the folder
    // is then as it was before (nothing staged is kept).
    bool Commit();
    // Removes every staged file; the folder is as it was.
    void Abort();

    int LastError() const { return m_error; }
    // The file (its place in the order of Stage calls) whose renaming failed the last Commit; -1 none.
    int FailedIndex() const { return m_failed; }
    int StagedCount() const { return static_cast<int>(m_staged.size()); }

private:
    struct Staged {
        std::string temporary; // system bytes of names inside the folder
        std::string target;
        std::string backup; // a second name of the old file while Commit runs
    };
    std::string TargetName(const char* name) const;
    std::string NewTemporaryName();
    bool Fail();
    void RemoveTemporaries();

    int m_dir = -1;
    int m_error = 0;
    int m_failed = -1;
    unsigned m_counter = 0;
    std::vector<Staged> m_staged;
};
