#pragma once
// 24-bit DIB pixels (the bytes blue, green, red) to surface pixels (0x00RRGGBB words): the
// inner loop of every 24-bit picture drawn into a surface.
#include <cstdint>
#include <vector>

#include "platform/SimdLevel.h"

// Converts `count` pixels, reading exactly count × 3 bytes from `src`: a row may end where its
// bits end.
void ConvertBgr24ToXrgb32(const std::uint8_t* src, std::uint32_t* out, int count);

// The forms of the conversion this build has and this CPU runs, lowest first; the conversion
// above uses the last. Tests compare each with the scalar one.
const std::vector<SimdLevel>& Bgr24ToXrgb32Levels();
void ConvertBgr24ToXrgb32At(SimdLevel level, const std::uint8_t* src, std::uint32_t* out, int count);
