/*
 * Checks the bytes CArchive writes and how it reads them back, over CMemFile and over a CFile on
 * disk. The format tests pass a writer to Stored, compare the raw bytes with bytes spelled out by
 * hand, then load values in the order they were written, since the stream carries no type marks.
 * Failures are compared as cause codes, which ArchiveCause takes from the thrown exception. Tiny
 * buffers are used beside large ones because a value that straddles two buffer fills must come out
 * the same.
 */
#include "platform/Archive.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The archive has to be closed before the file is read out: until then the last bytes may still
// sit in its buffer and would be missing from the result.
Bytes Stored(const std::function<void(CArchive&)>& write, int bufferSize = 4096) {
    CMemFile file;
    CArchive ar(&file, CArchive::store, bufferSize);
    write(ar);
    ar.Close();
    return file.GetData();
}

// A string of the given length whose bytes vary, NULs and 0xFF included.
CString Pattern(int length) {
    std::string bytes(static_cast<size_t>(length), '\0');
    // Because 7 is odd, each full run of 256 bytes holds every byte value once; i = 73 gives 511 &
    // 0xFF = 0xFF. The i / 256 term shifts each run by one, so byte 0 is 0 but byte 256 is 1, and
    // a block loaded 256 bytes out of place is noticed.
    for (int i = 0; i < length; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return CString(std::move(bytes));
}

// An action that finishes gives none, so a missing exception fails the comparison like a wrong
// cause does. Exceptions of other types pass through to the test framework.
int ArchiveCause(const std::function<void()>& action) {
    try {
        action();
    } catch (const CArchiveException& e) { return e.m_cause; }
    return CArchiveException::none;
}

// Sizes 1 and 3 are smaller than an int32, so such a value can never lie in one buffer as a whole.
constexpr int kBufferSizes[] = {1, 3, 16, 4096};

} // namespace

TEST(ArchiveTest, StringLengthPrefixesAreExactAndRoundTrip) {
    struct Case {
        int length;
        Bytes prefix;
    };
    // Lengths up to 254 take one byte. From 255 on, 0xFF announces a 16-bit length, and 0xFF 0xFF
    // 0xFF a 32-bit one. The 16-bit form ends at 65533 because 0xFFFE after the first 0xFF marks a
    // wide string, so 65534 already needs the long form. 70000 is 0x11170, stored low byte first
    // as 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65'533, {0xFF, 0xFD, 0xFF}},
        {65'534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70'000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        for (int bufferSize : {16, 4096}) {
            SCOPED_TRACE(testing::Message() << "length " << c.length << ", buffer " << bufferSize);
            const CString text = Pattern(c.length);
            Bytes data = Stored([&](CArchive& ar) { ar << text; }, bufferSize);
            // This must stop the test on a mismatch, since the iterator arithmetic below would run
            // past the end of shorter data.
            ASSERT_EQ(data.size(), c.prefix.size() + static_cast<size_t>(c.length));
            EXPECT_EQ(Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix);
            EXPECT_EQ(std::string(data.begin() + static_cast<std::ptrdiff_t>(c.prefix.size()), data.end()), text.str());

            CMemFile file(data.data(), data.size());
            CArchive ar(&file, CArchive::load, bufferSize);
            CString loaded;
            ar >> loaded;
            EXPECT_EQ(loaded, text);
            // Nothing may be left over: the load has to use up exactly the prefix and the text.
            unsigned char extra = 0;
            EXPECT_EQ(ar.Read(&extra, 1), 0u);
        }
    }
}

TEST(ArchiveTest, IntegersOfEveryWidthAreLittleEndianAcrossBufferEdges) {
    // The values take 42 bytes without padding. With a 16-byte buffer the first six fill 14 bytes,
    // so the int64 at offset 14 crosses the edge.
    const Bytes expected = {
        0xFE,                                           // int8 -2
        0xAB,                                           // uint8
        0xFE, 0xFF,                                     // int16 -2
        0x34, 0x12,                                     // uint16 0x1234
        0xEB, 0x32, 0xA4, 0xF8,                         // int32 -123456789
        0xEF, 0xBE, 0xAD, 0xDE,                         // uint32 0xDEADBEEF
        0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // int64 -2
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, // uint64
        0x00, 0x00, 0xC0, 0x3F,                         // float 1.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0, // double -2.5
    };
    for (int bufferSize : kBufferSizes) {
        SCOPED_TRACE(testing::Message() << "buffer " << bufferSize);
        Bytes data = Stored(
            [](CArchive& ar) {
                ar << std::int8_t(-2) << std::uint8_t(0xAB) << std::int16_t(-2) << std::uint16_t(0x1234)
                   << std::int32_t(-123456789) << std::uint32_t(0xDEADBEEF) << std::int64_t(-2)
                   << std::uint64_t(0x0102030405060708) << 1.5f << -2.5;
            },
            bufferSize);
        EXPECT_EQ(data, expected);

        // Loading starts from the handwritten bytes, not from the stored ones, so a mistake shared
        // by writer and reader cannot cancel itself out.
        CMemFile file(expected.data(), expected.size());
        CArchive ar(&file, CArchive::load, bufferSize);
        std::int8_t i8;
        std::uint8_t u8;
        std::int16_t i16;
        std::uint16_t u16;
        std::int32_t i32;
        std::uint32_t u32;
        std::int64_t i64;
        std::uint64_t u64;
        float f;
        double d;
        ar >> i8 >> u8 >> i16 >> u16 >> i32 >> u32 >> i64 >> u64 >> f >> d;
        EXPECT_EQ(i8, -2);
        EXPECT_EQ(u8, 0xAB);
        EXPECT_EQ(i16, -2);
        EXPECT_EQ(u16, 0x1234);
        EXPECT_EQ(i32, -123456789);
        EXPECT_EQ(u32, 0xDEADBEEFu);
        EXPECT_EQ(i64, -2);
        EXPECT_EQ(u64, 0x0102030405060708u);
        EXPECT_EQ(f, 1.5f);
        EXPECT_EQ(d, -2.5);
    }
}

// Records mix short strings and integers; any buffer size on either side must give the same values.
TEST(ArchiveTest, MixedRecordsSurviveDifferentBufferSizes) {
    std::vector<CString> texts;
    // The lengths lie on and around the buffer sizes 16 and 4096 and the prefix changes at 255 and
    // 65534.
    for (int length : {0, 5, 15, 16, 17, 254, 255, 300, 4095, 4096, 4097, 65'533, 65'534, 70'000})
        texts.push_back(Pattern(length));
    for (int storeBuffer : kBufferSizes) {
        Bytes data = Stored(
            [&](CArchive& ar) {
                for (size_t i = 0; i < texts.size(); ++i)
                    ar << texts[i] << std::int32_t(i * 1000 - 7);
            },
            storeBuffer);
        for (int loadBuffer : kBufferSizes) {
            SCOPED_TRACE(testing::Message() << "store " << storeBuffer << ", load " << loadBuffer);
            CMemFile file(data.data(), data.size());
            CArchive ar(&file, CArchive::load, loadBuffer);
            for (size_t i = 0; i < texts.size(); ++i) {
                CString text;
                std::int32_t number = 0;
                ar >> text >> number;
                EXPECT_EQ(text, texts[i]);
                // For i = 0 the unsigned arithmetic wraps around, and the cast brings it back to
                // -7, just as on the storing side.
                EXPECT_EQ(number, static_cast<std::int32_t>(i * 1000 - 7));
            }
        }
    }
}

TEST(ArchiveTest, KeepsShiftJisBytesAsTheyAre) {
    const CString name("東京ソ表ﾊﾜｲ");
    Bytes data = Stored([&](CArchive& ar) { ar << name << "ﾊﾜｲ"; });
    // Lengths count bytes, not characters: four two-byte characters and three one-byte kana make
    // 11, or 0x0B. The second bytes of ソ and 表 are 0x5C, the backslash, and must not be treated as
    // an escape. The plain literal gets a prefix of its own, 0x03.
    const Bytes expected = {0x0B, 0x93, 0x8C, 0x8B, 0x9E, 0x83, 0x5C, 0x95,
                            0x5C, 0xCA, 0xDC, 0xB2, 0x03, 0xCA, 0xDC, 0xB2};
    EXPECT_EQ(data, expected);

    CMemFile file(data.data(), data.size());
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(ar.ReadCString(), name);
    EXPECT_EQ(ar.ReadCString(), "ﾊﾜｲ");
}

TEST(ArchiveTest, DamagedOrShortDataIsRefused) {
    struct Case {
        const char* what;
        Bytes data;
        std::function<void(CArchive&)> read;
        int cause;
    };
    auto readInt = [](CArchive& ar) {
        std::int32_t v;
        ar >> v;
    };
    auto readString = [](CArchive& ar) {
        CString s;
        ar >> s;
    };
    // A wide string is told apart from a short read by its cause, badIndex. In the last row the
    // length is 0x105, or 261, with a single byte behind it.
    const Case cases[] = {
        {"int from nothing", {}, readInt, CArchiveException::endOfFile},
        {"int from three bytes", {1, 2, 3}, readInt, CArchiveException::endOfFile},
        {"string without length", {}, readString, CArchiveException::endOfFile},
        {"string shorter than its length", {10, 'a', 'b', 'c'}, readString, CArchiveException::endOfFile},
        {"16-bit length cut off", {0xFF, 0x10}, readString, CArchiveException::endOfFile},
        {"32-bit length cut off", {0xFF, 0xFF, 0xFF, 0x10, 0x00}, readString, CArchiveException::endOfFile},
        {"wide string marker", {0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b', 0}, readString, CArchiveException::badIndex},
        {"32-bit length past the end",
         {0xFF, 0xFF, 0xFF, 0x05, 0x01, 0x00, 0x00, 'x'},
         readString,
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        for (int bufferSize : {1, 4096}) {
            SCOPED_TRACE(testing::Message() << c.what << ", buffer " << bufferSize);
            CMemFile file(c.data.data(), c.data.size());
            CArchive ar(&file, CArchive::load, bufferSize);
            EXPECT_EQ(ArchiveCause([&] { c.read(ar); }), c.cause);
        }
    }
}

// A damaged 32-bit length must be refused from the size of the file, before a buffer of that
// size is made: allocating and zeroing gigabytes would show in the peak resident size (or abort
// under the sanitizers).
TEST(ArchiveTest, HugeStringLengthIsRefusedWithoutAllocating) {
    // The peak never falls, so one reading after the loop covers all three lengths.
    auto peakKiB = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKiB();
    // Taken as a signed 32-bit number the first length would be -16, while the other two stay
    // positive; both kinds must be refused.
    for (std::uint32_t length : {0xFFFFFFF0u, 0x7FFFFFF0u, 0x40000000u}) {
        SCOPED_TRACE(length);
        Bytes data = {0xFF, 0xFF, 0xFF};
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<unsigned char>(length >> (8 * i)));
        data.insert(data.end(), 10, 'x');
        CMemFile file(data.data(), data.size());
        // Four bytes cannot hold the seven-byte prefix, so the length itself is put together over
        // more than one fill.
        CArchive ar(&file, CArchive::load, 4);
        // A refused load must leave the target string as it was.
        CString text("kept");
        EXPECT_EQ(ArchiveCause([&] { ar >> text; }), CArchiveException::endOfFile);
        EXPECT_EQ(text, "kept");
    }
    // Linux counts ru_maxrss in KiB, which makes the limit 256 MiB, a quarter of the smallest
    // length tried (1 GiB).
    EXPECT_LT(peakKiB() - before, 256 * 1024);
}

TEST(ArchiveTest, WrongDirectionIsRefused) {
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    // The file is empty, yet the cause is writeOnly and not endOfFile: the direction is checked
    // before any data is looked for.
    EXPECT_EQ(ArchiveCause([&] {
                  std::int32_t v;
                  storing >> v;
              }),
              CArchiveException::writeOnly);

    const unsigned char bytes[] = {1, 2, 3, 4};
    CMemFile source(bytes, sizeof bytes);
    CArchive loading(&source, CArchive::load);
    EXPECT_EQ(ArchiveCause([&] { loading << std::int32_t(1); }), CArchiveException::readOnly);
}

TEST(ArchiveTest, RawReadStopsAtTheEnd) {
    const unsigned char bytes[] = {1, 2, 3, 4, 5};
    CMemFile file(bytes, sizeof bytes);
    CArchive ar(&file, CArchive::load, 2);
    unsigned char out[8] = {};
    // Three bytes span two fills of the two-byte buffer. The next call asks for five and gets the
    // two that remain: Read reports a short count, whereas ReadExact throws.
    EXPECT_EQ(ar.Read(out, 3), 3u);
    EXPECT_EQ(ar.Read(out + 3, 5), 2u);
    EXPECT_EQ(Bytes(out, out + 5), Bytes(bytes, bytes + 5));
    EXPECT_EQ(ArchiveCause([&] { ar.ReadExact(out, 1); }), CArchiveException::endOfFile);
}

// Closing a loading archive leaves the file just after the last byte the archive handed out, so
// a reader can go on with the file itself.
TEST(ArchiveTest, ClosingALoadingArchiveReturnsUnreadBytesToTheFile) {
    const unsigned char bytes[] = {1, 0, 0, 0, 9, 9, 9, 9, 9, 9};
    CMemFile file(bytes, sizeof bytes);
    CArchive ar(&file, CArchive::load);
    std::int32_t v = 0;
    ar >> v;
    ar.Close();
    EXPECT_EQ(v, 1);
    EXPECT_EQ(file.GetPosition(), 4u);
}

TEST(ArchiveTest, RoundTripsThroughAFileOnDisk) {
    TempFolder folder;
    const std::string path = folder / "Save1.DAT";
    const CString text = Pattern(70'000);
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, 16);
        ar << std::int32_t(42) << text << CString("東京");
        // The archive goes first, because closing it still writes buffered bytes to the file.
        ar.Close();
        file.Close();
    }
    // An archive that is not closed still writes what it holds when it goes away.
    {
        CFile file(path.c_str(), CFile::modeWrite | CFile::modeNoTruncate);
        // The new value has to land behind the bytes of the first block, which the final load
        // reads first.
        file.SeekToEnd();
        // Declared after the file, the archive is destroyed before it, so its last write still
        // finds the file open.
        CArchive ar(&file, CArchive::store);
        ar << std::uint16_t(0xBEEF);
    }
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load, 16);
    std::int32_t number = 0;
    CString loaded;
    CString city;
    std::uint16_t tail = 0;
    ar >> number >> loaded >> city >> tail;
    EXPECT_EQ(number, 42);
    EXPECT_EQ(loaded, text);
    EXPECT_EQ(city, "東京");
    EXPECT_EQ(tail, 0xBEEF);
    // Reading one byte more proves that neither block left stray bytes behind.
    EXPECT_EQ(ArchiveCause([&] {
                  std::uint8_t b;
                  ar >> b;
              }),
              CArchiveException::endOfFile);
}
