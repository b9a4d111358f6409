#include "platform/LargeBlockPool.h"

#include <cstdlib>
#include <iterator>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// The sanitizer runtime's own answer to how many bytes a block of its malloc was asked for (GCC
// ships no header that declares it).
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

namespace {

// A kept block is out of bounds to AddressSanitizer until it is taken again.
void Poison(void* block, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}

void Unpoison(void* block, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace

CLargeBlockPool::~CLargeBlockPool() {
    for (const Kept& kept : m_kept) Free(kept.block, kept.bytes);
}

void CLargeBlockPool::Free(void* block, std::size_t bytes) const {
    Unpoison(block, bytes);
    if (m_source == Source::Malloc)
        std::free(block);
    else
        ::operator delete(block, bytes);
}

void* CLargeBlockPool::Take(std::size_t bytes) {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
            if (it->bytes != bytes) continue;
            void* block = it->block;
            m_kept.erase(std::next(it).base());
            m_keptBytes -= bytes;
            Unpoison(block, bytes);
            return block;
        }
    }
    return m_source == Source::Malloc ? std::malloc(bytes) : ::operator new(bytes);
}

void CLargeBlockPool::Keep(void* block, std::size_t bytes) {
    if (block == nullptr) return;
    if (bytes > m_mostKept) {
        Free(block, bytes);
        return;
    }
    std::vector<Kept> dropped;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        std::size_t oldest = 0;
        while (m_keptBytes + bytes > m_mostKept) {
            m_keptBytes -= m_kept[oldest].bytes;
            dropped.push_back(m_kept[oldest++]);
        }
        m_kept.erase(m_kept.begin(), m_kept.begin() + static_cast<std::ptrdiff_t>(oldest));
        Poison(block, bytes);
        m_kept.push_back({bytes, block});
        m_keptBytes += bytes;
    }
    for (const Kept& old : dropped) Free(old.block, old.bytes);
}

std::size_t CLargeBlockPool::KeptBytes() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_keptBytes;
}

#if defined(__SANITIZE_ADDRESS__)

namespace {

// Never destroyed: a block freed during the program's exit still finds its pool, and the blocks
// kept stay reachable to the leak check.
CLargeBlockPool& NewBlocks() {
    static CLargeBlockPool* pool = new CLargeBlockPool(std::size_t{64} << 20);
    return *pool;
}

CLargeBlockPool& MallocBlocks() {
    static CLargeBlockPool* pool = new CLargeBlockPool(std::size_t{64} << 20, CLargeBlockPool::Source::Malloc);
    return *pool;
}

} // namespace

void* TakeLargeBlock(std::size_t bytes) { return NewBlocks().Take(bytes); }
void GiveBackLargeBlock(void* block, std::size_t bytes) { NewBlocks().Keep(block, bytes); }

void* TakeMallocBlock(std::size_t bytes) {
    return bytes >= kLargeBlockMinBytes ? MallocBlocks().Take(bytes) : std::malloc(bytes);
}

void FreeMallocBlock(void* block) {
    if (block == nullptr) return;
    // The sanitizers' allocator knows the size each block was asked for.
    const std::size_t bytes = __sanitizer_get_allocated_size(block);
    if (bytes >= kLargeBlockMinBytes)
        MallocBlocks().Keep(block, bytes);
    else
        std::free(block);
}

#else

void* TakeLargeBlock(std::size_t bytes) { return ::operator new(bytes); }
void GiveBackLargeBlock(void* block, std::size_t bytes) { ::operator delete(block, bytes); }
void* TakeMallocBlock(std::size_t bytes) { return std::malloc(bytes); }
void FreeMallocBlock(void* block) { std::free(block); }

#endif
