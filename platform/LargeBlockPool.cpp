#include "platform/LargeBlockPool.h"

#include <iterator>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

struct KeptBlock {
    std::size_t bytes;
    void* block;
};

struct Pool {
    std::mutex lock;
    std::vector<KeptBlock> kept; // oldest first
    std::size_t keptBytes = 0;
};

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

// Never destroyed: a surface freed during the program's exit still finds it, and the blocks it
// keeps stay reachable to the leak check.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

void FreeBlock(void* block, std::size_t bytes) {
    Unpoison(block, bytes);
    ::operator delete(block, bytes);
}

} // namespace

void* TakeLargeBlock(std::size_t bytes) {
    Pool& pool = ThePool();
    {
        std::lock_guard<std::mutex> hold(pool.lock);
        for (auto it = pool.kept.rbegin(); it != pool.kept.rend(); ++it) {
            if (it->bytes != bytes) continue;
            void* block = it->block;
            pool.kept.erase(std::next(it).base());
            pool.keptBytes -= bytes;
            Unpoison(block, bytes);
            return block;
        }
    }
    return ::operator new(bytes);
}

void KeepLargeBlock(void* block, std::size_t bytes) {
    if (block == nullptr) return;
    if (bytes > kLargeBlockMostKept) {
        FreeBlock(block, bytes);
        return;
    }
    Pool& pool = ThePool();
    std::vector<KeptBlock> dropped;
    {
        std::lock_guard<std::mutex> hold(pool.lock);
        std::size_t oldest = 0;
        while (pool.keptBytes + bytes > kLargeBlockMostKept) {
            pool.keptBytes -= pool.kept[oldest].bytes;
            dropped.push_back(pool.kept[oldest++]);
        }
        pool.kept.erase(pool.kept.begin(), pool.kept.begin() + static_cast<std::ptrdiff_t>(oldest));
        Poison(block, bytes);
        pool.kept.push_back({bytes, block});
        pool.keptBytes += bytes;
    }
    for (const KeptBlock& old : dropped) FreeBlock(old.block, old.bytes);
}

std::size_t KeptLargeBlockBytes() {
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> hold(pool.lock);
    return pool.keptBytes;
}
