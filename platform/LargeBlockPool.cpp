#include "platform/LargeBlockPool.h"

#include <iterator>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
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

void FreeBlock(void* block, std::size_t bytes) {
    Unpoison(block, bytes);
    ::operator delete(block, bytes);
}

} // namespace

CLargeBlockPool::~CLargeBlockPool() {
    for (const Kept& kept : m_kept) FreeBlock(kept.block, kept.bytes);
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
    return ::operator new(bytes);
}

void CLargeBlockPool::Keep(void* block, std::size_t bytes) {
    if (block == nullptr) return;
    if (bytes > m_mostKept) {
        FreeBlock(block, bytes);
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
    for (const Kept& old : dropped) FreeBlock(old.block, old.bytes);
}

std::size_t CLargeBlockPool::KeptBytes() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_keptBytes;
}

#if defined(__SANITIZE_ADDRESS__)

namespace {

// Never destroyed: a surface freed during the program's exit still finds it, and the blocks it
// keeps stay reachable to the leak check.
CLargeBlockPool& ProcessPool() {
    static CLargeBlockPool* pool = new CLargeBlockPool(std::size_t{64} << 20);
    return *pool;
}

} // namespace

void* TakeLargeBlock(std::size_t bytes) { return ProcessPool().Take(bytes); }
void GiveBackLargeBlock(void* block, std::size_t bytes) { ProcessPool().Keep(block, bytes); }

#else

void* TakeLargeBlock(std::size_t bytes) { return ::operator new(bytes); }
void GiveBackLargeBlock(void* block, std::size_t bytes) { ::operator delete(block, bytes); }

#endif
