#pragma once
// The row loops of the keyed copies (CopyPixels24Keyed and CopyPixels24IntoKey of DibOps.h) in
// each instruction set: a portable scalar form, the reference, and vector forms used where the
// CPU runs them.
#include <cstdint>
#include <vector>

#include "platform/SimdLevel.h"
#include "platform/Types.h"

// One row of `width` pixels. Keyed: source pixels of the key colour are transparent; into key:
// only destination pixels of the key colour take the source pixel. The destination must not
// lie ahead of the source within the row (the callers copy such rows pixel by pixel); a
// destination behind it, or the same row, is fine. Reads and writes only the row's bytes.
using KeyedRowFn = void (*)(const BYTE* src, BYTE* dst, int width, std::uint32_t key);
struct KeyedRowForms {
    KeyedRowFn keyed;
    KeyedRowFn intoKey;
};

// The forms this build has and this CPU runs, lowest first; the copies use the last.
const std::vector<SimdLevel>& KeyedRowLevels();
// The forms of one of those levels.
KeyedRowForms GetKeyedRowForms(SimdLevel level);

// CopyPixels24Keyed and CopyPixels24IntoKey in the given form (one of KeyedRowLevels), for the
// tests that hold each form against the scalar one.
void CopyPixels24KeyedAt(SimdLevel level, const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width, int rows,
                         int key);
void CopyPixels24IntoKeyAt(SimdLevel level, const BYTE* src, BYTE* dst, int srcStride, int dstStride, int width,
                           int rows, int key);
