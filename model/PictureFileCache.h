#pragma once
// The pictures of the program folder as read and converted, kept while their files are unchanged: a
// screen that opens again, or two holders of one picture, share one reading. Held read-only: a holder
// that draws into its picture takes its own copy first (CPicture24). A file is known unchanged by its
// stamp (size and modification time), so a file the updater replaced under a running game is read
// again. The least recently used pictures go once the kept ones pass a budget; a picture gone from the
// cache lives on in whoever still holds it.
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "model/BitmapFile.h"
#include "platform/FileStamp.h"
#include "platform/Types.h"

// A picture's header block (with its palette) and bits block, freed with it.
struct PictureBlocks {
    PictureBlocks() = default;
    ~PictureBlocks();
    PictureBlocks(const PictureBlocks&) = delete;
    PictureBlocks& operator=(const PictureBlocks&) = delete;

    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    // What a copy must take: the header with its palette, and every byte of the bits block a reader
    // may reach (every row, or the header's image size when that is more).
    size_t HeaderBytes() const;
    size_t BitsBytes() const;
};

class CPictureFileCache {
public:
    // The one cache of the program.
    static CPictureFileCache& Instance();

    explicit CPictureFileCache(size_t budgetBytes) : m_budget(budgetBytes) {}

    // The picture of the file at the path (resolved, as MakeAppPath gives it), read now unless the
    // file is unchanged since it was last read. Null when the file is missing or damaged.
    std::shared_ptr<const PictureBlocks> Get(const CString& path);
    // How many times a picture file was read and converted.
    long FileReads() const { return m_fileReads; }

private:
    struct Kept {
        FileStamp stamp;
        std::shared_ptr<const PictureBlocks> blocks;
        size_t bytes = 0;
        std::list<std::string>::iterator use;
    };
    std::shared_ptr<const PictureBlocks> Read(const CString& path);
    void Drop(std::unordered_map<std::string, Kept>::iterator at);

    std::mutex m_mutex;
    size_t m_budget;
    size_t m_bytes = 0;
    long m_fileReads = 0;
    std::unordered_map<std::string, Kept> m_kept;
    std::list<std::string> m_uses; // the most recently used first
};
