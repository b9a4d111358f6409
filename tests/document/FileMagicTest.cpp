#include "document/FileMagic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Archive.h"
#include "platform/File.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(FileMagicTest, WritesTheTextAndItsNul) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        WriteMagic(ar, "TAMREL");
        ar << std::int32_t{7};
        ar.Close();
    }
    const Bytes expected{'T', 'A', 'M', 'R', 'E', 'L', 0, 7, 0, 0, 0};
    EXPECT_EQ(file.GetData(), expected);
}

TEST(FileMagicTest, ComparesTheBytesBeforeTheNul) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool accepted;
        // Where the reader stands afterwards when the bytes were all there.
        unsigned char next;
    };
    const Case cases[] = {
        {"exact", BytesOf(std::string("TAMREL\0X", 8)), true, 'X'},
        {"any byte where the NUL stands", BytesOf("TAMREL!X"), true, 'X'},
        {"last letter differs", BytesOf(std::string("TAMREK\0X", 8)), false, 'X'},
        {"NUL inside the text", BytesOf(std::string("TAM\0EL\0X", 8)), false, 'X'},
        {"lower case", BytesOf(std::string("tamrel\0X", 8)), false, 'X'},
        {"one byte short", BytesOf("TAMREL"), false, 0},
        {"empty", Bytes{}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemFile file(c.bytes.data(), c.bytes.size());
        CArchive ar(&file, CArchive::load);
        EXPECT_EQ(ReadMagic(ar, "TAMREL"), c.accepted);
        if (c.next != 0) {
            unsigned char next = 0;
            ASSERT_EQ(ar.Read(&next, 1), 1u);
            EXPECT_EQ(next, c.next);
        }
    }
}

} // namespace
