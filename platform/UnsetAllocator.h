#pragma once
// An allocator whose value-less construction leaves the value unset: a vector of plain values
// grown by resize() is not filled first, for a caller that writes every element before reading
// one (a surface converted whole, a file read whole). In the sanitizer build, blocks of a picture's
// size are kept for reuse (platform/LargeBlocks.h).
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "platform/LargeBlocks.h"

template <typename T> struct UnsetAllocator : std::allocator<T> {
    template <typename U> struct rebind { using other = UnsetAllocator<U>; };
    UnsetAllocator() = default;
    template <typename U> UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n * sizeof(T) >= kLargeBlockMinBytes) return static_cast<T*>(TakeLargeBlock(n * sizeof(T)));
        return std::allocator<T>::allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        if (n * sizeof(T) >= kLargeBlockMinBytes) return GiveBackLargeBlock(p, n * sizeof(T));
        std::allocator<T>::deallocate(p, n);
    }
    template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
