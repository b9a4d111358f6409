#pragma once
// One pixel of a 24-bit DIB: three bytes, blue first, read and written as 0x00RRGGBB.
#include <cstdint>

#include "platform/Types.h"

namespace pixel24 {

inline std::uint32_t Read(const BYTE* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
}

inline void Write(BYTE* p, std::uint32_t color) {
    p[0] = BYTE(color);
    p[1] = BYTE(color >> 8);
    p[2] = BYTE(color >> 16);
}

} // namespace pixel24
