#pragma once
// Copies n bytes whose two ranges may meet, as memmove does. Where they are apart it is a memcpy:
// the sanitizer build's memmove copies a byte at a time, its memcpy as fast as the normal build's.
#include <cstddef>
#include <cstdint>
#include <cstring>

inline void MoveBytes(void* dst, const void* src, std::size_t n) {
    const auto d = reinterpret_cast<std::uintptr_t>(dst);
    const auto s = reinterpret_cast<std::uintptr_t>(src);
    if (d + n <= s || s + n <= d)
        std::memcpy(dst, src, n);
    else
        std::memmove(dst, src, n);
}
