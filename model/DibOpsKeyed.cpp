#include "model/DibOpsKeyed.h"

#include <bit>
#include <cstring>

#include "model/Pixel24.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define TAMREL_KEYED_SSE2 1
#endif
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define TAMREL_KEYED_X86_TARGETS 1
#endif

static_assert(std::endian::native == std::endian::little, "the 24-bit row loops assume a little-endian host");

namespace {

inline std::uint64_t Load64(const BYTE* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store64(BYTE* p, std::uint64_t v) { std::memcpy(p, &v, sizeof v); }

// Eight pixels at a time, without a call or a branch per pixel. The tested row is read as
// four 64-bit lanes of two pixels each (at byte offsets 0, 6, 12, 18; the last lane reads two
// bytes of the following pixel, so the loop stops one pixel early). XOR with the key leaves a
// pixel's 24 bits zero exactly where it has the key colour; adding 0x7FFFFF to the low 23 bits
// and OR-ing the pixel puts "not zero" into its bit 23 without carrying into the other pixel.
// Runs of all-copy and all-keep blocks, the inside and outside of a sprite, skip the blend.
// In a mixed block each pixel keeps its old bytes through the mask, rewritten unchanged.
template <bool kStencil> void KeyedRowScalar(const BYTE* s, BYTE* d, int width, std::uint32_t key) {
    constexpr std::uint64_t kLow = 0x7FFFFF7FFFFF;
    constexpr std::uint64_t kHigh = 0x800000800000;
    const std::uint64_t keyPair = std::uint64_t(key) | std::uint64_t(key) << 24;
    // Bit 23 of each pixel of a lane set where the source pixel is to be copied.
    auto copyFlags = [&](const BYTE* lane) {
        const std::uint64_t t = Load64(lane) ^ keyPair;
        const std::uint64_t nonKey = (((t & kLow) + kLow) | t) & kHigh;
        return kStencil ? nonKey ^ kHigh : nonKey;
    };
    // Widens the flags to all 24 bits of their pixels.
    auto widen = [](std::uint64_t flags) { return (flags >> 23) * 0xFFFFFF; };
    const BYTE* tested = kStencil ? d : s;
    int x = 0;
    for (; x + 9 <= width; x += 8, s += 24, d += 24, tested += 24) {
        const std::uint64_t f0 = copyFlags(tested);
        const std::uint64_t f1 = copyFlags(tested + 6);
        const std::uint64_t f2 = copyFlags(tested + 12);
        const std::uint64_t f3 = copyFlags(tested + 18);
        const std::uint64_t s0 = Load64(s), s1 = Load64(s + 8), s2 = Load64(s + 16);
        if ((f0 & f1 & f2 & f3) == kHigh) {
            Store64(d, s0);
            Store64(d + 8, s1);
            Store64(d + 16, s2);
            continue;
        }
        if ((f0 | f1 | f2 | f3) == 0) { continue; }
        const std::uint64_t c0 = widen(f0), c1 = widen(f1), c2 = widen(f2), c3 = widen(f3);
        // The lanes' masks regrouped into the three words of the block.
        const std::uint64_t m0 = c0 | c1 << 48;
        const std::uint64_t m1 = c1 >> 16 | c2 << 32;
        const std::uint64_t m2 = c2 >> 32 | c3 << 16;
        const std::uint64_t d0 = Load64(d), d1 = Load64(d + 8), d2 = Load64(d + 16);
        Store64(d, d0 ^ ((d0 ^ s0) & m0));
        Store64(d + 8, d1 ^ ((d1 ^ s1) & m1));
        Store64(d + 16, d2 ^ ((d2 ^ s2) & m2));
    }
    for (; x < width; ++x, s += 3, d += 3) {
        const std::uint32_t test = pixel24::Read(kStencil ? d : s);
        if ((test == key) == kStencil) { pixel24::Write(d, pixel24::Read(s)); }
    }
}

#if TAMREL_KEYED_SSE2
// Sixteen pixels, 48 bytes in three vectors, at a time; the bytes of the block meet the key's
// blue, green and red in turn, so each vector is compared with the key's bytes starting where
// it starts (byte 16 is a green, byte 32 a red).
//
// The byte compares give one bit a byte. A pixel is key where its three bits are all set: AND-ing
// the bits with themselves shifted down by one and by two leaves that on the bit of its first
// byte. Those first bits lie three apart, so multiplying by 7 spreads each over its pixel's three
// bits without a carry, and the bits become byte masks again for the blend. All-copy and
// all-keep blocks, the inside and outside of a sprite, skip the blend.

constexpr std::uint64_t kFirstBytes = 0x249249249249; // bit 3i: the first byte of pixel i

// The key's bytes from colour byte `phase` (0 blue, 1 green, 2 red) on.
inline __m128i KeyBytes(std::uint32_t key, int phase) {
    alignas(16) BYTE bytes[16];
    for (int j = 0; j < 16; ++j)
        bytes[j] = BYTE(key >> 8 * ((j + phase) % 3));
    return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
}

inline unsigned EqualBits(__m128i v, __m128i key) { return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, key))); }

// Bit j of the 16 bits to byte j, 0x00 or 0xFF.
inline __m128i ByteMask(unsigned bits) {
    __m128i x = _mm_cvtsi32_si128(int(bits));
    x = _mm_unpacklo_epi8(x, x);  // bytes 0 0 1 1
    x = _mm_unpacklo_epi16(x, x); // 0 0 0 0 1 1 1 1
    x = _mm_unpacklo_epi32(x, x); // eight of byte 0, eight of byte 1
    const __m128i bit = _mm_set1_epi64x(0x8040201008040201);
    return _mm_cmpeq_epi8(_mm_and_si128(x, bit), bit);
}

inline __m128i Load128(const BYTE* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store128(BYTE* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i Blend(__m128i mask, __m128i ifSet, __m128i otherwise) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, otherwise));
}

template <bool kStencil> void KeyedRowSse2(const BYTE* s, BYTE* d, int width, std::uint32_t key) {
    const __m128i k0 = KeyBytes(key, 0), k1 = KeyBytes(key, 1), k2 = KeyBytes(key, 2);
    int x = 0;
    for (; x + 16 <= width; x += 16, s += 48, d += 48) {
        const BYTE* t = kStencil ? d : s;
        const __m128i t0 = Load128(t), t1 = Load128(t + 16), t2 = Load128(t + 32);
        const std::uint64_t equal =
            EqualBits(t0, k0) | std::uint64_t(EqualBits(t1, k1)) << 16 | std::uint64_t(EqualBits(t2, k2)) << 32;
        const std::uint64_t keyFirst = equal & equal >> 1 & equal >> 2 & kFirstBytes;
        const std::uint64_t copyFirst = kStencil ? keyFirst : keyFirst ^ kFirstBytes;
        const __m128i s0 = Load128(s), s1 = Load128(s + 16), s2 = Load128(s + 32);
        if (copyFirst == kFirstBytes) {
            Store128(d, s0);
            Store128(d + 16, s1);
            Store128(d + 32, s2);
            continue;
        }
        if (copyFirst == 0) continue;
        const std::uint64_t copy = copyFirst * 7;
        Store128(d, Blend(ByteMask(unsigned(copy) & 0xFFFF), s0, Load128(d)));
        Store128(d + 16, Blend(ByteMask(unsigned(copy >> 16) & 0xFFFF), s1, Load128(d + 16)));
        Store128(d + 32, Blend(ByteMask(unsigned(copy >> 32)), s2, Load128(d + 32)));
    }
    KeyedRowScalar<kStencil>(s, d, width - x, key);
}
#endif

#if TAMREL_KEYED_X86_TARGETS
// With byte shuffles the test runs on whole pixels, sixteen (48 bytes) at a time. A shuffle puts
// four pixels into four words with a zero top byte (the sixteen bytes read from byte 0, 12, 24
// and 32 of the block; from the last read, its bytes 4 to 15), one word compare against the key
// gives each pixel's mask, packing narrows the sixteen masks to one byte each, and a shuffle per
// vector of the block lays each pixel's byte over the pixel's three bytes for a blend without a
// branch. The block's bytes are read and written exactly once each: nothing outside it is
// touched, and no read waits for a store that only partly covers it.

constexpr char kZ = -1; // a shuffle index that gives a zero byte

// Shuffle tables as byte arrays, built once at compile time.
template <std::size_t N> struct ByteTable { alignas(32) char bytes[N]; };

// Four pixels from `first` on into four words.
constexpr ByteTable<16> PixelWords(int first) {
    ByteTable<16> t{};
    for (int i = 0; i < 16; ++i)
        t.bytes[i] = i % 4 == 3 ? kZ : char(first + i / 4 * 3 + i % 4);
    return t;
}

// Byte j of the block (from `start` on) takes the mask byte of pixel j / 3, which the packed
// masks hold at place(pixel).
template <std::size_t N> constexpr ByteTable<N> MaskSpread(int start, int (*place)(int)) {
    ByteTable<N> t{};
    for (std::size_t j = 0; j < N; ++j)
        t.bytes[j] = char(place((start + int(j)) / 3));
    return t;
}

constexpr int InOrder(int pixel) { return pixel; }
// The 256-bit packs work within each 128-bit lane and leave pixels 0-3, 8-11, 4-7, 12-15.
constexpr int LanePacked(int pixel) { return pixel / 4 == 1 ? pixel + 4 : pixel / 4 == 2 ? pixel - 4 : pixel; }

constexpr ByteTable<16> kWords0 = PixelWords(0);
constexpr ByteTable<16> kWords4 = PixelWords(4);
constexpr ByteTable<16> kSpread0 = MaskSpread<16>(0, InOrder);
constexpr ByteTable<16> kSpread16 = MaskSpread<16>(16, InOrder);
constexpr ByteTable<16> kSpread32 = MaskSpread<16>(32, InOrder);
constexpr ByteTable<32> kLaneSpread0 = MaskSpread<32>(0, LanePacked);
constexpr ByteTable<16> kLaneSpread32 = MaskSpread<16>(32, LanePacked);

inline __m128i Table128(const ByteTable<16>& t) { return _mm_load_si128(reinterpret_cast<const __m128i*>(t.bytes)); }

// The destination takes the source where the mask is set (into key) or clear (keyed).
template <bool kStencil> inline __m128i BlendKeyMask(__m128i keyMask, __m128i source, __m128i dest) {
    const __m128i diff = _mm_xor_si128(dest, source);
    return _mm_xor_si128(dest, kStencil ? _mm_and_si128(keyMask, diff) : _mm_andnot_si128(keyMask, diff));
}

template <bool kStencil>
__attribute__((target("ssse3"))) void KeyedRowSsse3(const BYTE* s, BYTE* d, int width, std::uint32_t key) {
    const __m128i keyWords = _mm_set1_epi32(int(key));
    const __m128i words0 = Table128(kWords0), words4 = Table128(kWords4);
    auto isKey = [&](const BYTE* p, __m128i words) __attribute__((target("ssse3"))) {
        return _mm_cmpeq_epi32(_mm_shuffle_epi8(Load128(p), words), keyWords);
    };
    int x = 0;
    for (; x + 16 <= width; x += 16, s += 48, d += 48) {
        const BYTE* t = kStencil ? d : s;
        const __m128i keys = _mm_packs_epi16(_mm_packs_epi32(isKey(t, words0), isKey(t + 12, words0)),
                                             _mm_packs_epi32(isKey(t + 24, words0), isKey(t + 32, words4)));
        Store128(d, BlendKeyMask<kStencil>(_mm_shuffle_epi8(keys, Table128(kSpread0)), Load128(s), Load128(d)));
        Store128(d + 16,
                 BlendKeyMask<kStencil>(_mm_shuffle_epi8(keys, Table128(kSpread16)), Load128(s + 16), Load128(d + 16)));
        Store128(d + 32,
                 BlendKeyMask<kStencil>(_mm_shuffle_epi8(keys, Table128(kSpread32)), Load128(s + 32), Load128(d + 32)));
    }
    KeyedRowScalar<kStencil>(s, d, width - x, key);
}

// The same with 256-bit registers: each holds two reads of four pixels, one to a lane, and the
// block's first 32 bytes are blended at once.
__attribute__((target("avx2"))) inline __m256i LoadLanes(const BYTE* low, const BYTE* high) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(Load128(low)), Load128(high), 1);
}

template <bool kStencil>
__attribute__((target("avx2"))) void KeyedRowAvx2(const BYTE* s, BYTE* d, int width, std::uint32_t key) {
    const __m256i keyWords = _mm256_set1_epi32(int(key));
    const __m256i words00 = _mm256_broadcastsi128_si256(Table128(kWords0));
    const __m256i words04 = _mm256_inserti128_si256(words00, Table128(kWords4), 1);
    const __m256i spread0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(kLaneSpread0.bytes));
    const __m128i spread32 = Table128(kLaneSpread32);
    int x = 0;
    for (; x + 16 <= width; x += 16, s += 48, d += 48) {
        const BYTE* t = kStencil ? d : s;
        const __m256i low = _mm256_cmpeq_epi32(_mm256_shuffle_epi8(LoadLanes(t, t + 12), words00), keyWords);
        const __m256i high = _mm256_cmpeq_epi32(_mm256_shuffle_epi8(LoadLanes(t + 24, t + 32), words04), keyWords);
        const __m256i packed = _mm256_packs_epi16(_mm256_packs_epi32(low, high), _mm256_setzero_si256());
        // Both lanes' eight mask bytes into each lane.
        const __m256i keys = _mm256_permute4x64_epi64(packed, 0x88);
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i dest = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        const __m256i keyMask = _mm256_shuffle_epi8(keys, spread0);
        const __m256i diff = _mm256_xor_si256(dest, source);
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(d),
            _mm256_xor_si256(dest, kStencil ? _mm256_and_si256(keyMask, diff) : _mm256_andnot_si256(keyMask, diff)));
        Store128(d + 32, BlendKeyMask<kStencil>(_mm_shuffle_epi8(_mm256_castsi256_si128(keys), spread32),
                                                Load128(s + 32), Load128(d + 32)));
    }
    // The compiler leaves the upper halves dirty on a jump to a function without AVX, whose
    // 128-bit instructions would then each wait on them.
    _mm256_zeroupper();
    KeyedRowScalar<kStencil>(s, d, width - x, key);
}
#endif

} // namespace

const std::vector<SimdLevel>& KeyedRowLevels() {
    static const std::vector<SimdLevel> levels = RunnableSimdLevels({
        SimdLevel::Scalar,
#if TAMREL_KEYED_SSE2
            SimdLevel::Sse2,
#endif
#if TAMREL_KEYED_X86_TARGETS
            SimdLevel::Ssse3, SimdLevel::Avx2,
#endif
    });
    return levels;
}

KeyedRowForms GetKeyedRowForms(SimdLevel level) {
    switch (level) {
#if TAMREL_KEYED_SSE2
    case SimdLevel::Sse2:
        return {KeyedRowSse2<false>, KeyedRowSse2<true>};
#endif
#if TAMREL_KEYED_X86_TARGETS
    case SimdLevel::Ssse3:
        return {KeyedRowSsse3<false>, KeyedRowSsse3<true>};
    case SimdLevel::Avx2:
        return {KeyedRowAvx2<false>, KeyedRowAvx2<true>};
#endif
    default:
        return {KeyedRowScalar<false>, KeyedRowScalar<true>};
    }
}
