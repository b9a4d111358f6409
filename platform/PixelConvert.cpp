#include "platform/PixelConvert.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define TAMREL_CONVERT_SSE2 1
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define TAMREL_CONVERT_X86_TARGETS 1
#endif

static_assert(std::endian::native == std::endian::little, "the pixel words assume a little-endian host");

namespace {

using ConvertFn = void (*)(const std::uint8_t*, std::uint32_t*, int);

// Blue, green, red in memory read as one little-endian word are already 0x??RRGGBB. The last
// pixel is read byte by byte: a four-byte read there could run past the end of the row.
void ConvertScalar(const std::uint8_t* src, std::uint32_t* out, int count) {
    if (count <= 0) return;
    const int fast = count - 1;
    for (int i = 0; i < fast; ++i) {
        std::uint32_t word;
        std::memcpy(&word, src + i * 3, sizeof word);
        out[i] = word & 0x00FFFFFFu;
    }
    const std::uint8_t* last = src + fast * 3;
    out[fast] = (std::uint32_t(last[2]) << 16) | (std::uint32_t(last[1]) << 8) | last[0];
}

#if TAMREL_CONVERT_SSE2
// Four pixels from two overlapping 8-byte reads, bytes 0-7 and 6-13, one to each 64-bit half:
// each half then holds two whole pixels at bits 0 and 24, and the half shifted left by 8 has the
// second one at bit 32, where its word lies. A group reads two bytes past its twelve, so five
// pixels must remain.
void ConvertSse2(const std::uint8_t* src, std::uint32_t* out, int count) {
    const __m128i low = _mm_set_epi32(0, 0xFFFFFF, 0, 0xFFFFFF);
    const __m128i high = _mm_set_epi32(0xFFFFFF, 0, 0xFFFFFF, 0);
    int i = 0;
    for (; i + 5 <= count; i += 4) {
        const std::uint8_t* p = src + i * 3;
        const __m128i pairs = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                                 _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 6)));
        const __m128i words = _mm_or_si128(_mm_and_si128(pairs, low), _mm_and_si128(_mm_slli_epi64(pairs, 8), high));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), words);
    }
    ConvertScalar(src + i * 3, out + i, count - i);
}
#endif

#if TAMREL_CONVERT_X86_TARGETS
// One shuffle puts four pixels into four words and zeroes their top bytes. A 16-byte read
// covers four pixels and four bytes more, so six pixels must remain.
__attribute__((target("ssse3"))) void ConvertSsse3(const std::uint8_t* src, std::uint32_t* out, int count) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int i = 0;
    for (; i + 6 <= count; i += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_shuffle_epi8(bytes, spread));
    }
    ConvertScalar(src + i * 3, out + i, count - i);
}

// Eight pixels: 16-byte reads at bytes 0 and 12 into the two 128-bit lanes, then the same
// shuffle in each lane. The second read ends four bytes past the group, so ten pixels must
// remain; the rest goes four at a time.
__attribute__((target("avx2"))) void ConvertAvx2(const std::uint8_t* src, std::uint32_t* out, int count) {
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, //
                                            0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int i = 0;
    for (; i + 10 <= count; i += 8) {
        const std::uint8_t* p = src + i * 3;
        const __m256i bytes =
            _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12)), 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_shuffle_epi8(bytes, spread));
    }
    // The compiler leaves the upper halves dirty on a jump to a function without AVX, whose
    // 128-bit instructions would then each wait on them.
    _mm256_zeroupper();
    ConvertSsse3(src + i * 3, out + i, count - i);
}
#endif

ConvertFn FormOf(SimdLevel level) {
    switch (level) {
#if TAMREL_CONVERT_SSE2
    case SimdLevel::Sse2:
        return ConvertSse2;
#endif
#if TAMREL_CONVERT_X86_TARGETS
    case SimdLevel::Ssse3:
        return ConvertSsse3;
    case SimdLevel::Avx2:
        return ConvertAvx2;
#endif
    default:
        return ConvertScalar;
    }
}

ConvertFn BestForm() {
    static const ConvertFn best = FormOf(Bgr24ToXrgb32Levels().back());
    return best;
}

} // namespace

const std::vector<SimdLevel>& Bgr24ToXrgb32Levels() {
    static const std::vector<SimdLevel> levels = RunnableSimdLevels({
        SimdLevel::Scalar,
#if TAMREL_CONVERT_SSE2
            SimdLevel::Sse2,
#endif
#if TAMREL_CONVERT_X86_TARGETS
            SimdLevel::Ssse3, SimdLevel::Avx2,
#endif
    });
    return levels;
}

void ConvertBgr24ToXrgb32(const std::uint8_t* src, std::uint32_t* out, int count) { BestForm()(src, out, count); }

void ConvertBgr24ToXrgb32At(SimdLevel level, const std::uint8_t* src, std::uint32_t* out, int count) {
    FormOf(level)(src, out, count);
}
