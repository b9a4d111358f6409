#pragma once
// An allocator whose value-less construction leaves the value unset: a vector of plain values
// grown by resize() is not filled first, for a caller that writes every element before reading
// one (a surface converted whole, a file read whole).
#include <memory>
#include <new>
#include <utility>

template <typename T> struct UnsetAllocator : std::allocator<T> {
    template <typename U> struct rebind { using other = UnsetAllocator<U>; };
    UnsetAllocator() = default;
    template <typename U> UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
