#pragma once
// Blocks of a picture's size kept for reuse. A turn frees and takes blocks of the same few sizes
// many times (window surfaces, screen backgrounds, picture files read whole). The C library's
// allocator keeps such blocks in its heap and hands them out again; AddressSanitizer's maps each one
// afresh and unmaps it when freed, so every block started with page faults there (a third of the
// sanitizer build's test time). Under it, UnsetAllocator's large blocks go through a pool; a kept
// block is poisoned, so a read or write through a pointer kept past its owner's free is reported.
#include <cstddef>
#include <mutex>
#include <vector>

// Blocks of at least this many bytes go through TakeLargeBlock and GiveBackLargeBlock.
inline constexpr std::size_t kLargeBlockMinBytes = std::size_t{1} << 17;

class CLargeBlockPool {
public:
    // Keeps at most mostKept bytes; the oldest blocks are freed first to stay within it.
    explicit CLargeBlockPool(std::size_t mostKept) : m_mostKept(mostKept) {}
    ~CLargeBlockPool();
    CLargeBlockPool(const CLargeBlockPool&) = delete;
    CLargeBlockPool& operator=(const CLargeBlockPool&) = delete;

    // A kept block of exactly this size, else a new one from operator new (which may throw).
    void* Take(std::size_t bytes);
    // Keeps a block of operator new for the next Take of its size, or frees it.
    void Keep(void* block, std::size_t bytes);
    std::size_t KeptBytes() const;

private:
    struct Kept {
        std::size_t bytes;
        void* block;
    };
    const std::size_t m_mostKept;
    mutable std::mutex m_lock;
    std::vector<Kept> m_kept; // oldest first
    std::size_t m_keptBytes = 0;
};

// A block for UnsetAllocator and its return: through the process's pool (64 MB) in the sanitizer
// build, straight from and back to operator new elsewhere.
void* TakeLargeBlock(std::size_t bytes);
void GiveBackLargeBlock(void* block, std::size_t bytes);
