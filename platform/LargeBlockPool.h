#pragma once
// The pool behind platform/LargeBlocks.h: blocks of one source kept for reuse, by exact size.
#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/LargeBlocks.h"

class CLargeBlockPool {
public:
    // Where the blocks come from and go back to.
    enum class Source { OperatorNew, Malloc };
    // Keeps at most mostKept bytes; the oldest blocks are freed first to stay within it.
    explicit CLargeBlockPool(std::size_t mostKept, Source source = Source::OperatorNew)
        : m_mostKept(mostKept), m_source(source) {}
    ~CLargeBlockPool();
    CLargeBlockPool(const CLargeBlockPool&) = delete;
    CLargeBlockPool& operator=(const CLargeBlockPool&) = delete;

    // A kept block of exactly this size, else a new one from the source (operator new throws when
    // memory runs out, malloc gives null).
    void* Take(std::size_t bytes);
    // Keeps a block of the source for the next Take of its size, or frees it.
    void Keep(void* block, std::size_t bytes);
    std::size_t KeptBytes() const;

private:
    struct Kept {
        std::size_t bytes;
        void* block;
    };
    void Free(void* block, std::size_t bytes) const;
    const std::size_t m_mostKept;
    const Source m_source;
    mutable std::mutex m_lock;
    std::vector<Kept> m_kept; // oldest first
    std::size_t m_keptBytes = 0;
};
