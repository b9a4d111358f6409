#pragma once
// COLORREF keeps red in its low byte; surfaces keep red in bits 16-23. Every crossing between the
// two goes through these, so a swapped channel shows up in one place only.
#include <cstdint>

#include "platform/Types.h"

constexpr std::uint32_t ToSurfaceColor(COLORREF color) {
    return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

constexpr COLORREF FromSurfaceColor(std::uint32_t pixel) {
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}
