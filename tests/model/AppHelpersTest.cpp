/*
 * Pins down the shared helpers: a random generator with an exact sequence, the choices, hit rolls
 * and spreads built on it, rounded distances, paths below the program folder, and the reading of
 * .bmp files into header and pixel blocks. The random tests seed first and often check the next
 * draw, because the number of draws a helper takes is part of its contract. The file tests work in
 * temporary folders that their fixtures remove. BmpLayout builds good or deliberately broken
 * files, and the loader's blocks are released with FreeAndNull.
 */
#include "model/AppHelpers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/DebugTrace.h"
#include "model/BasePoint.h"
#include "platform/FileSystem.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

namespace fs = std::filesystem;

// --- random numbers

TEST(RandomTest, ExactSequenceFromSeed) {
    // The exact numbers are fixed because tests further down work out their results by hand from
    // such draws; another generator would break those too.
    struct SeedCase {
        unsigned int seed;
        std::vector<int> draws;
    };
    const SeedCase cases[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {0x12345678, {13289, 23359, 19469, 24737, 23446, 14229}},
    };
    for (const SeedCase& c : cases) {
        // SeedRandom returns the seed it used. Only for seed 0 does that differ from the argument.
        EXPECT_EQ(SeedRandom(c.seed), c.seed);
        for (size_t i = 0; i < c.draws.size(); ++i)
            EXPECT_EQ(RandomBelow(32768), c.draws[i]) << c.seed << " #" << i;
    }
}

TEST(RandomTest, RandomBelowIsTheDrawModuloN) {
    // Seed 1 draws 41, 18467, 6334, 26500, 19169, 15724.
    struct Case {
        // A draw lies in 0 to 32767. With n = 7 the first draw, 41, gives 6 and the second, 18467,
        // gives 1; with n = 40000 the remainder is the draw itself, so larger values never come
        // out.
        int n;
        std::vector<int> values;
    };
    const Case cases[] = {
        {1, {0, 0, 0, 0, 0, 0}},
        {2, {1, 1, 0, 0, 1, 0}},
        {3, {2, 2, 1, 1, 2, 1}},
        {7, {6, 1, 6, 5, 3, 2}},
        {10, {1, 7, 4, 0, 9, 4}},
        {100, {41, 67, 34, 0, 69, 24}},
        {1000, {41, 467, 334, 500, 169, 724}},
        // Past the draw's range the draw itself comes out.
        {40000, {41, 18467, 6334, 26500, 19169, 15724}},
        {1 << 30, {41, 18467, 6334, 26500, 19169, 15724}},
    };
    for (const Case& c : cases) {
        // Seeding anew for each n gives each case the same six draws.
        SeedRandom(1);
        std::vector<int> values;
        for (size_t i = 0; i < c.values.size(); ++i)
            values.push_back(RandomBelow(c.n));
        EXPECT_EQ(values, c.values) << c.n;
    }
}

TEST(RandomTest, SeedZeroTakesTheClock) {
    // The clock is read on both sides of the call, so the test also holds when the second changes
    // in between.
    const auto before = static_cast<unsigned int>(std::time(nullptr));
    const unsigned int seed = SeedRandom(0);
    const auto after = static_cast<unsigned int>(std::time(nullptr));
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, after);
    std::vector<int> fromClock, again;
    for (int i = 0; i < 4; ++i)
        fromClock.push_back(RandomBelow(32768));
    // The returned seed must be enough to replay a sequence that began from the clock.
    SeedRandom(seed);
    for (int i = 0; i < 4; ++i)
        again.push_back(RandomBelow(32768));
    EXPECT_EQ(fromClock, again);
}

// --- tie-broken choice

TEST(RandomArgMaxTest, NoneAboveTheFloor) {
    // A value has to be strictly above the floor to be chosen; values equal to it count as none.
    const int equalToFloor[] = {4, 4, 4};
    const int below[] = {-3, 1, 2};
    SeedRandom(5);
    EXPECT_EQ(RandomArgMax(4, 3, equalToFloor), -1);
    EXPECT_EQ(RandomArgMax(2, 3, below), -1);
    // An empty list, and below it a negative count, give -1. In the negative case the floor of
    // -100 lies under all three values, so only the count can be the reason.
    EXPECT_EQ(RandomArgMax(0, 0, below), -1);
    EXPECT_EQ(RandomArgMax(-100, -2, below), -1);
}

TEST(RandomArgMaxTest, SingleBestNeedsNoLuck) {
    struct Case {
        int floor;
        std::vector<int> values;
        int index;
    };
    const Case cases[] = {
        {0, {0, 4}, 1},         // a value equal to the floor ahead of the best is no tie
        {0, {4, 0, 0}, 0},      //
        {-1, {-1, 0, -1}, 1},   // signed comparisons
        {-10, {-5, -3, -7}, 1}, //
        {3, {3, 3, 8, 3}, 2},   //
    };
    for (const Case& c : cases) {
        // With a single best value the seed must have no influence, so twenty of them have to
        // agree.
        for (unsigned int seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            ASSERT_EQ(RandomArgMax(c.floor, static_cast<int>(c.values.size()), c.values.data()), c.index);
        }
    }
}

// Checks both directions: no index outside the tied set comes out, and over 400 seeds each tied
// index does. The seeds are fixed, so a run gives the same outcome each time.
TEST(RandomArgMaxTest, EveryTiedIndexCanComeOutAndNoOther) {
    struct Case {
        int floor;
        std::vector<int> values;
        std::set<int> tied;
    };
    const Case cases[] = {
        {0, {5, 9, 9}, {1, 2}},
        {-1, {7, 2, 7, 7, 1, 7}, {0, 2, 3, 5}},
        {0, {1, 1, 1}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (unsigned int seed = 1; seed <= 400; ++seed) {
            SeedRandom(seed);
            int index = RandomArgMax(c.floor, static_cast<int>(c.values.size()), c.values.data());
            // The test stops at the first index that is not tied and prints it.
            ASSERT_TRUE(c.tied.count(index)) << index;
            seen.insert(index);
        }
        EXPECT_EQ(seen, c.tied);
    }
}

TEST(RandomArgMaxTest, TieDrawPicksTheKthTie) {
    // Three ties: k = RandomBelow(30) / 10 picks the (k+1)-th of them in order, with one draw.
    const int values[] = {9, 5, 9, 9};
    struct Case {
        unsigned int seed;
        int index;
        // The draw that must follow the choice. It would differ if the tie had been settled with
        // no draw or with two.
        int nextDraw;
    };
    const Case cases[] = {
        {7, 0, 17422}, // draws 61, 17422: 61 % 30 = 1, k = 0
        {1, 2, 18467}, // draws 41, 18467: 11, k = 1
        {4, 3, 17945}, // draws 51, 17945: 21, k = 2
    };
    for (const Case& c : cases) {
        SeedRandom(c.seed);
        EXPECT_EQ(RandomArgMax(0, 4, values), c.index) << c.seed;
        EXPECT_EQ(RandomBelow(32768), c.nextDraw) << c.seed;
    }
}

// Stores the ints as DWORDs, so -1 becomes 0xFFFFFFFF. The array helpers have to read them back as
// signed for the negative cases to work.
CDWordArray MakeArray(std::initializer_list<int> values) {
    CDWordArray array;
    for (int v : values)
        array.Add(static_cast<DWORD>(v));
    return array;
}

TEST(RandomArgMaxTest, OverArrays) {
    SeedRandom(3);
    EXPECT_EQ(RandomArgMaxOf(-1, MakeArray({-1, 0, -1})), 1);
    // Read as unsigned, the floor of -2 would be a number just below the element, but the -1 among
    // smaller values in the case above would then win.
    EXPECT_EQ(RandomArgMaxOf(-2, MakeArray({-1})), 0); // 0xFFFFFFFF is -1
    EXPECT_EQ(RandomArgMaxOf(5, MakeArray({1, 2, 5})), -1);
    EXPECT_EQ(RandomArgMaxOf(0, CDWordArray()), -1);
    // The minimum mirrors the maximum: the first argument is a ceiling, and a value must lie
    // strictly below it. Here 20000 is out and 120 at index 1 wins; in the next case 10000 equals
    // the ceiling and gives -1.
    EXPECT_EQ(RandomArgMinOf(10000, MakeArray({300, 120, 20000, 150})), 1);
    EXPECT_EQ(RandomArgMinOf(10000, MakeArray({10000, 20000})), -1);
    // Compared as unsigned, the -4 would be huge and no index would come out.
    EXPECT_EQ(RandomArgMinOf(0, MakeArray({-4, 3})), 0);
    EXPECT_EQ(RandomArgMinOf(10000, CDWordArray()), -1);

    std::set<int> seenMax, seenMin;
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        seenMax.insert(RandomArgMaxOf(0, MakeArray({5, 9, 9})));
        // The three 40s tie at indexes 1, 3 and 4; the 10000 at the ceiling and the 70 must never
        // appear.
        seenMin.insert(RandomArgMinOf(10000, MakeArray({10000, 40, 70, 40, 40})));
    }
    EXPECT_EQ(seenMax, (std::set<int>{1, 2}));
    EXPECT_EQ(seenMin, (std::set<int>{1, 3, 4}));
}

// --- hit rolls

TEST(RollHitsTest, ClampsTheHitsOfTheDraws) {
    struct Case {
        // The hits are held within a band around the expected number. For 10 shots at 50 the
        // product is 500: 500 / 200 = 2 and 1500 / 200 = 7. For 7 shots at 100 the upper bound is
        // 10, more than the shots, and so has no effect.
        int shots, rate, lower, upper;
    };
    const Case cases[] = {
        // Below one expected hit (shots x rate < 100) the band is 0..2; from there on it is
        // e / 200 .. 3e / 200, which at exactly one expected hit is narrower: 0..1.
        {0, 50, 0, 2},     {3, 30, 0, 2},   {1, 99, 0, 2},   {25, 0, 0, 2},  {2, 49, 0, 2},  {2, 50, 0, 1},
        {4, 25, 0, 1},     {20, 5, 0, 1},   {10, 10, 0, 1},  {6, 17, 0, 1},  {10, 50, 2, 7}, {40, 10, 2, 6},
        {100, 30, 15, 45}, {7, 100, 3, 10}, {12, 90, 5, 16}, {200, 1, 1, 3},
    };
    for (const Case& c : cases) {
        // The set is sorted, so its first and last elements are the fewest and the most hits seen.
        // The test checks that the bounds hold, not that they are reached.
        std::set<int> seen;
        for (unsigned int seed = 1; seed <= 300; ++seed) {
            SeedRandom(seed);
            seen.insert(RollHits(c.shots, c.rate));
        }
        EXPECT_GE(*seen.begin(), c.lower) << c.shots << "@" << c.rate;
        EXPECT_LE(*seen.rbegin(), c.upper) << c.shots << "@" << c.rate;
    }
}

TEST(RollHitsTest, HitsOfKnownDraws) {
    // The draws are RandomBelow(100) of the seed; a draw below the rate hits. nextDraw is the
    // draw after the roll, so the roll takes one draw a shot and no more.
    struct Case {
        // Shots and rate fix the band, the seed fixes the draws. The two cases with draws 45 and
        // 16 show them apart: both shots hit each time, yet 2 x 50 = 100 allows only 1 hit while 2
        // x 49 = 98 allows 2.
        int shots, rate;
        unsigned int seed;
        int hits, nextDraw;
    };
    const Case cases[] = {
        {4, 50, 2, 2, 29484},    // 45 16 98 95: two hits within 1..3
        {4, 50, 9, 1, 3382},     // 68 51 75 98: none, raised to the lower bound 1
        {4, 50, 22, 3, 6399},    // 10 8 34 42: four, cut to the upper bound 3
        {2, 50, 2, 1, 24198},    // 45 16: two, but one expected hit allows 0..1
        {2, 49, 2, 2, 24198},    // 45 16: under one expected hit the band is 0..2
        {3, 30, 51, 2, 17250},   // 5 0 7: three, cut to 2
        {10, 10, 17, 1, 3339},   // 94 2 17 97 63 15 9 90 3 99: three, cut to 1
        {10, 50, 127, 2, 19837}, // 53 79 96 53 86 72 30 69 70 71: one, raised to 2
        {10, 50, 24, 7, 2303},   // 16 37 94 0 29 34 28 67 12 30: eight, cut to 7
        {7, 100, 1, 7, 29358},   // every shot hits; 3..10 leaves the 7
        {0, 50, 1, 0, 41},       // no shot, no draw
    };
    for (const Case& c : cases) {
        SeedRandom(c.seed);
        // Because of the lower bound, a roll can report hits that no draw made, as with seed 9,
        // where all four shots miss and 1 comes back.
        EXPECT_EQ(RollHits(c.shots, c.rate), c.hits) << c.shots << "@" << c.rate << " seed " << c.seed;
        EXPECT_EQ(RandomBelow(32768), c.nextDraw) << c.shots << "@" << c.rate << " seed " << c.seed;
    }
}

TEST(RollHitsTest, TracingDoesNotChangeTheRoll) {
    // Seed 1234 draws 68 13 61 58 56 17 74 8 56 4 (of 100): four hits, within 2..7; then 19945.
    const int flag = 57;
    // Ten draws are taken with tracing off and with it on. A trace that drew a number of its own,
    // or drew again to print, would shift all later random results, and the second check would
    // show it.
    for (int on = 0; on <= 1; ++on) {
        ScopedCheckFlag check(flag, on);
        SeedRandom(1234);
        EXPECT_EQ(RollHits(10, 50, flag, kTraceSinkChannel, 2), 4) << on;
        EXPECT_EQ(RandomBelow(32768), 19945) << on;
    }
}

// --- spreading

TEST(SpreadRandomlyTest, SumsAndMinimums) {
    struct Case {
        // No entry may fall below this. For 100 over 4 it is 12, half the even share of 25; for 41
        // over 5 it is 4, half of 8. A total of 3 over 3 still gives 1 each, a single entry takes
        // the whole total, and with fewer units than entries the minimum is 0.
        int total, n, minimum;
    };
    const Case cases[] = {
        {2, 3, 0}, {10, 3, 1}, {0, 4, 0}, {3, 3, 1}, {100, 4, 12}, {7, 1, 7}, {41, 5, 4}, {5, 6, 0},
    };
    for (const Case& c : cases) {
        std::vector<int> seenMax(static_cast<size_t>(c.n), 0);
        for (unsigned int seed = 1; seed <= 200; ++seed) {
            SeedRandom(seed);
            // One element more than asked for, to catch a write past the end. The -99 in the other
            // elements would spoil the sum if an entry were left unwritten.
            std::vector<int> values(static_cast<size_t>(c.n) + 1, -99);
            SpreadRandomly(c.total, c.n, values.data());
            ASSERT_EQ(values.back(), -99) << "wrote past n";
            // The guard has to go before the sum and the minimum are taken.
            values.pop_back();
            ASSERT_EQ(std::accumulate(values.begin(), values.end(), 0), c.total) << c.total << "/" << c.n;
            ASSERT_GE(*std::min_element(values.begin(), values.end()), c.minimum) << c.total << "/" << c.n;
            for (size_t i = 0; i < values.size(); ++i)
                seenMax[i] = std::max(seenMax[i], values[i]);
        }
        // The random part reaches every entry.
        if (c.total - c.n * c.minimum > 0) {
            // Checked only where something is left beyond the minimums: 10 over 3 leaves 7 units
            // to spread, while 3 over 3 leaves none and each entry stays at 1.
            for (int m : seenMax)
                EXPECT_GT(m, c.minimum) << c.total << "/" << c.n;
        }
    }
}

TEST(SpreadRandomlyTest, RestGoesWhereTheDrawsSay) {
    // 1 each, then 7 one at a time where seed 99's RandomBelow(3) says: 1 0 0 2 0 1 1.
    SeedRandom(99);
    int values[3];
    SpreadRandomly(10, 3, values);
    // Of the seven draws three are 0, three are 1 and one is 2, which added to the 1 each starts
    // with gives 4, 4 and 2.
    EXPECT_EQ(std::vector<int>(values, values + 3), (std::vector<int>{4, 4, 2}));
    EXPECT_EQ(RandomBelow(32768), 4629) << "one draw a unit, no more";
}

TEST(SpreadRandomlyTest, ArrayFormGrowsToN) {
    SeedRandom(8);
    CDWordArray values;
    // The old 77 must be overwritten and the array extended by two; if the value were kept or
    // added to, the sum of 9 would fail.
    values.Add(77);
    SpreadRandomly(9, 3, values);
    ASSERT_EQ(values.GetSize(), 3);
    EXPECT_EQ(values[0] + values[1] + values[2], 9u);
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(values[i], 1u);
}

// --- distances

TEST(DistanceTest, RoundedSqrt) {
    // Pairs such as 2 and 3, 6 and 7, 12 and 13, 56 and 57 lie on either side of a half: the root
    // of 56 is about 7.48 and gives 7, that of 57 about 7.55 and gives 8.
    const int cases[][2] = {{0, 0}, {1, 1},  {2, 1},  {3, 2},  {4, 2},  {6, 2},
                            {7, 3}, {12, 3}, {13, 4}, {56, 7}, {57, 8}, {890000, 943}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundedSqrt(c[0]), c[1]) << c[0];
}

TEST(DistanceTest, PointDistance) {
    struct Case {
        CPoint a, b;
        // The straight-line distance rounded to the nearest cell: (1, 1) is 1.41 away and gives 1,
        // while (10, 10) to (9, 8) is the root of 5 and gives 2. In the last case even the
        // difference of the coordinates does not fit an int.
        int cells;
    };
    const Case cases[] = {
        {{0, 0}, {3, 4}, 5},
        {{0, 0}, {1, 1}, 1},
        {{10, 10}, {9, 8}, 2},
        {{0, 0}, {799, 499}, 942},
        {{400, 250}, {400, 250}, 0},
        {{100, 20}, {125, 20}, 25},
        // Points that are not placed lie a million cells off: their squares need more than an int.
        {{kNotPlaced, kNotPlaced}, {799, 499}, 1415131},
        {{kNotPlaced, kNotPlaced}, {0, 0}, 1414214},
        // Whatever ints come in, the answer is the largest int rather than an overflow.
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointDistance(c.a, c.b), c.cells);
        // Swapping the points must not change the distance.
        EXPECT_EQ(PointDistance(c.b, c.a), c.cells);
    }
}

// --- program folder

class AppFolderTest : public ::testing::Test {
protected:
    // Moves the tests into a folder of their own. The current directory belongs to the whole
    // process, so it is noted first and restored in TearDown.
    void SetUp() override {
        m_saved = fs::current_path();
        // A writable array, not a string literal, because mkdtemp writes the name it chose over
        // the X's.
        char pattern[] = "/tmp/tamrel-appfolder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override {
        // The directory has to be restored before StoreAppFolder, which records the current one;
        // otherwise the stored folder would still point at the temporary folder removed below.
        fs::current_path(m_saved);
        StoreAppFolder();
        // With an error_code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    // Creates the missing parent folders, then a one-byte file. The stream is a temporary, closed
    // at the end of its statement, so the file is complete on return.
    void Touch(const std::string& relative) {
        fs::path path = m_folder / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
    // Asked of the system rather than taken from m_folder, since the two spellings can differ
    // where /tmp is a symbolic link.
    std::string CurrentFolder() const { return fs::current_path().string(); }

    fs::path m_saved;
    fs::path m_folder;
};

TEST_F(AppFolderTest, PathsFindNamesWrittenInAnotherCase) {
    Touch("GndMap1.bmp");
    Touch("Sub/Deep/File.TXT");
    Touch("表/ソ.bmp"); // both names end in a 0x5C trail byte
    fs::current_path(m_folder);
    // Must follow the change of directory, because it is the current directory at this moment that
    // gets stored.
    StoreAppFolder();
    const std::string folder = CurrentFolder();
    EXPECT_EQ(GetAppFolder(), folder.c_str());

    struct Case {
        const char* name;
        std::string path;
    };
    // Each part of the path is matched without regard to case, and both kinds of slash separate
    // parts. The last name matches no file and comes back as written below the folder, so a file
    // about to be created can be named this way.
    const Case cases[] = {
        {"GndMap1.bmp", folder + "/GndMap1.bmp"},
        {"gndmap1.BMP", folder + "/GndMap1.bmp"},
        {"sub\\deep\\file.txt", folder + "/Sub/Deep/File.TXT"},
        {"SUB/Deep\\FILE.txt", folder + "/Sub/Deep/File.TXT"},
        {"表\\ソ.bmp", folder + "/表/ソ.bmp"},
        {"kvr3.save", folder + "/kvr3.save"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeAppPath(c.name), c.path.c_str()) << c.name;
    // The returned path must open the file, so a backslash byte inside a character was not
    // mistaken for a separator.
    EXPECT_TRUE(FileExists(MakeAppPath("表\\ソ.bmp")));
}

TEST_F(AppFolderTest, FolderStaysWhenTheCurrentDirectoryMoves) {
    Touch("inner/a.txt");
    fs::current_path(m_folder);
    StoreAppFolder();
    const CString stored = GetAppFolder();
    // Moves on without storing again. Paths must still start from the folder stored before, not
    // from the current one.
    fs::current_path(m_folder / "inner");
    EXPECT_EQ(GetAppFolder(), stored);
    EXPECT_EQ(MakeAppPath("b.txt"), stored + "/b.txt");
}

TEST_F(AppFolderTest, RootFolderStoresNothingBeforeTheSlash) {
    fs::current_path("/");
    StoreAppFolder();
    // The root is kept as an empty text, because a slash is put between folder and name; keeping
    // "/" would give two slashes in front of the name.
    EXPECT_EQ(GetAppFolder(), "");
    EXPECT_EQ(MakeAppPath("tamrel-no-such-file.bmp"), "/tamrel-no-such-file.bmp");
}

// --- bitmap files

// The parts of a .bmp file; Bytes() lays them out as a file.
struct BmpLayout {
    // The defaults make a valid file, 24 bits and 5 x 3: rows of 16 bytes, 48 pixel bytes and 102
    // bytes in all. A test changes only the members it is about.
    int32_t width = 5;
    int32_t height = 3;
    uint16_t bitCount = 24;
    // What the header claims, independent of paletteEntries, which is what the file really holds.
    // Tests set the two apart to make mismatched files.
    uint32_t clrUsed = 0;
    uint32_t compression = 0;
    uint32_t infoSize = 40;
    uint16_t type = 0x4D42;
    uint32_t sizeImage = 0;
    int paletteEntries = 0;    // entries written to the file
    int64_t pixelBytes = -1;   // -1: stride x |height|
    int64_t fileSizeDelta = 0; // added to the true size in bfSize
    int64_t offBitsDelta = 0;  // added to the true offset in bfOffBits
    // Two layouts with different seeds get different contents, so a test can tell which picture a
    // block holds.
    int seed = 1;              // pixel and palette contents

    // Rows are padded to whole groups of four bytes. A width of 5 at 24 bits is 120 bits, rounded
    // up to 128, so 16 bytes; 9 pixels at 1 bit also take a full 4.
    int Stride() const { return (width * bitCount + 31) / 32 * 4; }
    std::vector<uint8_t> Palette() const {
        std::vector<uint8_t> palette(static_cast<size_t>(paletteEntries) * 4);
        for (size_t i = 0; i < palette.size(); ++i)
            palette[i] = static_cast<uint8_t>(i * 7 + seed);
        return palette;
    }
    std::vector<uint8_t> Pixels() const {
        // A given pixelBytes skips the product. The damaged layouts depend on this: a width of -5
        // would give a negative count, and the absolute value of INT32_MIN does not fit an int.
        int64_t count = pixelBytes >= 0 ? pixelBytes : static_cast<int64_t>(Stride()) * std::abs(height);
        std::vector<uint8_t> pixels(static_cast<size_t>(count));
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>(i * 13 + seed * 31 + 1);
        return pixels;
    }
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> palette = Palette(), pixels = Pixels();
        // The headers take 14 + 40 bytes whatever infoSize claims. Only the stated offset moves
        // with offBitsDelta; the pixels are always written directly behind the palette.
        uint32_t offBits = static_cast<uint32_t>(54 + palette.size() + offBitsDelta);
        uint32_t fileSize = static_cast<uint32_t>(54 + palette.size() + pixels.size() + fileSizeDelta);
        std::vector<uint8_t> out;
        // Writes a number lowest byte first, as .bmp files hold them, so the result does not
        // depend on the machine or on struct padding.
        auto put = [&out](uint64_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                out.push_back(static_cast<uint8_t>(value >> (8 * i)));
        };
        put(type, 2);
        put(fileSize, 4);
        put(0, 4);
        put(offBits, 4);
        put(infoSize, 4);
        put(static_cast<uint32_t>(width), 4);
        // The cast turns a negative height into its 32-bit two's complement form, which put can
        // then split into bytes.
        put(static_cast<uint32_t>(height), 4);
        put(1, 2);
        put(bitCount, 2);
        put(compression, 4);
        put(sizeImage, 4);
        put(2835, 4);
        put(2835, 4);
        put(clrUsed, 4);
        put(0, 4);
        out.insert(out.end(), palette.begin(), palette.end());
        out.insert(out.end(), pixels.begin(), pixels.end());
        return out;
    }
};

class BitmapFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tamrel-bitmap-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override {
        // Frees what a test left, also when an ASSERT ended it early. Tests that load once can
        // therefore leave the release to this.
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    // The name lets a test keep two files side by side; with the default name a second call
    // replaces the first file.
    std::string Write(const std::vector<uint8_t>& bytes, const std::string& name = "pic.bmp") {
        std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // The file's palette sits behind the header in the header block; its pixels open the bits block.
    void ExpectLoaded(const BmpLayout& layout, int paletteEntries) {
        // An ASSERT here leaves only this function, not the test that called it.
        ASSERT_NE(m_header, nullptr);
        ASSERT_NE(m_bits, nullptr);
        std::vector<uint8_t> file = layout.Bytes();
        // The 14-byte file header is skipped. All 40 bytes must match, so this suits only
        // bottom-up layouts: a top-down file has its height changed by the loader.
        EXPECT_EQ(std::memcmp(m_header, file.data() + 14, 40), 0);
        std::vector<uint8_t> palette = layout.Palette();
        ASSERT_GE(palette.size(), static_cast<size_t>(paletteEntries) * 4);
        EXPECT_TRUE(std::equal(palette.begin(), palette.begin() + paletteEntries * 4,
                               reinterpret_cast<const uint8_t*>(m_header) + 40));
        std::vector<uint8_t> pixels = layout.Pixels();
        size_t rows = static_cast<size_t>(layout.Stride()) * static_cast<size_t>(std::abs(layout.height));
        // Takes the shorter of the written bytes and the rows, so extra bytes behind the rows are
        // not compared here.
        size_t compared = std::min(pixels.size(), rows);
        EXPECT_EQ(std::memcmp(m_bits, pixels.data(), compared), 0);
        // Every row is there to touch (the sanitizer build checks the block really is this long).
        volatile uint8_t last = m_bits[rows - 1];
        (void)last;
    }

    fs::path m_folder;
    // Both blocks come from the loader and belong to the fixture until FreeAndNull. They must be
    // null or blocks of the loader when TearDown runs.
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

TEST_F(BitmapFileTest, Loads24BitFile) {
    BmpLayout layout;
    BITMAPFILEHEADER fileHeader{};
    ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(layout.Bytes()).c_str(), &fileHeader), 1);
    ExpectLoaded(layout, 0);
    EXPECT_EQ(m_header->biWidth, 5);
    EXPECT_EQ(m_header->biHeight, 3);
    EXPECT_EQ(m_header->biBitCount, 24);
    EXPECT_EQ(GetDibPaletteSize(m_header), -2);
    EXPECT_EQ(int{fileHeader.bfType}, 0x4D42); // packed fields: compare copies
    EXPECT_EQ(uint32_t{fileHeader.bfSize}, 54u + 48u);
    EXPECT_EQ(uint32_t{fileHeader.bfOffBits}, 54u);
}

TEST_F(BitmapFileTest, Loads8BitFilesWithTheirPalettes) {
    struct Case {
        uint32_t clrUsed;
        int entries;
    };
    // For 8 bits a colour count of 0 means the full 256; any other count is the real length of the
    // palette, and the pixels start right behind it.
    const Case cases[] = {{0, 256}, {4, 4}, {256, 256}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clrUsed);
        BmpLayout layout;
        layout.bitCount = 8;
        layout.width = 5;
        layout.height = 2;
        layout.clrUsed = c.clrUsed;
        layout.paletteEntries = c.entries;
        ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(layout.Bytes()).c_str()), 1);
        ExpectLoaded(layout, c.entries);
        EXPECT_EQ(GetDibPaletteSize(m_header), c.entries);
        // The next load overwrites both pointers, so the blocks have to be released before the
        // loop goes on.
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
}

TEST_F(BitmapFileTest, LoadsOtherDepths) {
    struct Case {
        uint16_t bitCount;
        int32_t width, height;
        int paletteEntries;
    };
    // Small odd widths, so that padding matters: 3 pixels at 16 bits are 6 bytes in a row of 8.
    // The 1-bit and 4-bit files need 2 and 16 palette entries, the deeper ones none.
    const Case cases[] = {{1, 9, 2, 2}, {4, 3, 3, 16}, {16, 3, 2, 0}, {32, 2, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitCount);
        BmpLayout layout;
        layout.bitCount = c.bitCount;
        layout.width = c.width;
        layout.height = c.height;
        layout.paletteEntries = c.paletteEntries;
        ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(layout.Bytes()).c_str()), 1);
        ExpectLoaded(layout, c.paletteEntries);
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
}

// The layout's file with its rows stored the other way round, top row first, and its height
// negative: the same picture, stored top-down.
std::vector<uint8_t> TopDownFileOfLayout(const BmpLayout& layout) {
    // Starting from a full copy keeps the headers, the palette and any bytes behind the rows where
    // they are; only the rows are then moved.
    const std::vector<uint8_t> bottomUp = layout.Bytes();
    std::vector<uint8_t> topDown = bottomUp;
    const size_t start = 54 + layout.Palette().size();
    const auto stride = static_cast<size_t>(layout.Stride());
    const auto rows = static_cast<size_t>(layout.height);
    // Row r goes to place rows - 1 - r: with three rows the first and last change places and the
    // middle one stays.
    for (size_t row = 0; row < rows; ++row)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(start + row * stride), stride,
                    topDown.begin() + static_cast<std::ptrdiff_t>(start + (rows - 1 - row) * stride));
    const auto height = static_cast<uint32_t>(-layout.height);
    // The height is the four bytes at offset 22: 14 of the file header, then 4 each for the info
    // size and the width.
    for (size_t i = 0; i < 4; ++i)
        topDown[22 + i] = static_cast<uint8_t>(height >> (8 * i));
    return topDown;
}

TEST_F(BitmapFileTest, TopDownFileIsHeldAsItsBottomUpTwin) {
    // Every bitmap operation counts rows from the bottom: a picture stored top-down must come out
    // of the reader byte for byte as the same picture stored bottom-up, its height positive.
    struct Case {
        const char* what;
        uint16_t bitCount;
        int32_t width, height;
        int paletteEntries;
        uint32_t sizeImage;
        int64_t pixelBytes;
    };
    const Case cases[] = {
        {"24-bit 5x3", 24, 5, 3, 0, 0, -1},
        {"24-bit one row", 24, 4, 1, 0, 0, -1},
        {"24-bit two rows", 24, 3, 2, 0, 0, -1},
        {"8-bit with 4 colours", 8, 5, 4, 4, 0, -1},
        {"1-bit", 1, 9, 3, 2, 0, -1},
        {"32-bit", 32, 2, 2, 0, 0, -1},
        // Bytes behind the rows stay behind them.
        {"24-bit, image size past the rows", 24, 5, 3, 0, 54, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BmpLayout layout;
        layout.bitCount = c.bitCount;
        layout.width = c.width;
        layout.height = c.height;
        layout.paletteEntries = c.paletteEntries;
        // The 4-colour file must state its count, because a 0 at 8 bits would make the reader
        // expect 256 entries.
        layout.clrUsed = static_cast<uint32_t>(c.bitCount <= 8 ? c.paletteEntries : 0);
        layout.sizeImage = c.sizeImage;
        layout.pixelBytes = c.pixelBytes;
        const std::vector<uint8_t> topDown = TopDownFileOfLayout(layout);
        const size_t headerBytes = 40 + static_cast<size_t>(c.paletteEntries) * 4;
        const auto stride = static_cast<size_t>(layout.Stride());
        // The length the bits block has to cover: the rows, or the image size where that is
        // larger, as in the last case with 54 bytes against 48.
        const size_t bitsBytes = std::max(stride * static_cast<size_t>(c.height), layout.Pixels().size());

        BITMAPINFOHEADER* twinHeader = nullptr;
        BYTE* twinBits = nullptr;
        ASSERT_EQ(LoadBitmapFile(&twinHeader, &twinBits, Write(layout.Bytes(), "up.bmp").c_str()), 1);
        ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(topDown, "down.bmp").c_str()), 1);
        EXPECT_EQ(m_header->biHeight, c.height);
        // Covers the palette too, which lies behind the 40 header bytes in the same block.
        EXPECT_EQ(std::memcmp(m_header, twinHeader, headerBytes), 0);
        EXPECT_EQ(std::memcmp(m_bits, twinBits, bitsBytes), 0);
        // The file's first row, the picture's top, is the last row in memory.
        const size_t firstRow = 54 + static_cast<size_t>(c.paletteEntries) * 4;
        EXPECT_EQ(std::memcmp(m_bits + stride * static_cast<size_t>(c.height - 1), topDown.data() + firstRow, stride),
                  0);

        // Read again into blocks held either way, each file lands bottom-up.
        std::memset(twinBits, 0xA5, bitsBytes);
        // The block was filled with a pattern first, so the match below proves that this call
        // wrote the bytes. The held height is positive and the file's negative, and they must
        // still count as the same size.
        EXPECT_EQ(LoadBitmapIntoFromMemory(topDown.data(), topDown.size(), twinHeader, twinBits), 1);
        EXPECT_EQ(twinHeader->biHeight, c.height);
        EXPECT_EQ(std::memcmp(m_bits, twinBits, bitsBytes), 0);
        const std::vector<uint8_t> bottomUp = layout.Bytes();
        std::memset(m_bits, 0x5A, bitsBytes);
        // The other way round: the block that came from the top-down file takes the bottom-up one.
        EXPECT_EQ(LoadBitmapIntoFromMemory(bottomUp.data(), bottomUp.size(), m_header, m_bits), 1);
        EXPECT_EQ(std::memcmp(m_bits, twinBits, bitsBytes), 0);

        FreeAndNull(&twinHeader);
        FreeAndNull(&twinBits);
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
}

TEST_F(BitmapFileTest, TrueColourFileIgnoresColoursUsed) {
    BmpLayout layout;
    layout.clrUsed = 5; // no palette in the file: the pixels follow the header at once
    ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(layout.Bytes()).c_str()), 1);
    ExpectLoaded(layout, 0);
    // The header keeps the file's number; it is only the palette size worked out from it that
    // ignores the 5.
    EXPECT_EQ(m_header->biClrUsed, 5u);
    EXPECT_EQ(GetDibPaletteSize(m_header), -2);
}

TEST_F(BitmapFileTest, PixelsComeFromBehindThePaletteNotFromTheOffset) {
    BmpLayout layout;
    // The stated offset becomes 62 and the stated size 110, so the two agree on 48 pixel bytes,
    // while the pixels really begin at 54.
    layout.offBitsDelta = 8; // the offset claims a gap that is not there
    layout.fileSizeDelta = 8;
    ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(layout.Bytes()).c_str()), 1);
    ExpectLoaded(layout, 0);
}

TEST_F(BitmapFileTest, BitsBlockCoversImageSizeAndAllRows) {
    {
        // The image size (a row length of image size / height for the bitmap operations) is larger
        // than the rows: the block must cover it, and the file's extra bytes are kept.
        BmpLayout layout;
        layout.pixelBytes = 48 + 6;
        layout.sizeImage = 54;
        ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(layout.Bytes()).c_str()), 1);
        std::vector<uint8_t> pixels = layout.Pixels();
        // Compares all 54 bytes, including the six behind the last row, which ExpectLoaded would
        // leave out.
        EXPECT_EQ(std::memcmp(m_bits, pixels.data(), 54), 0);
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    {
        // The file size says fewer pixel bytes than the rows take; the rows are in the file.
        BmpLayout layout;
        // The stated size drops to 62, which leaves 8 pixel bytes behind the 54 of the headers,
        // against the 48 the rows need.
        layout.fileSizeDelta = -40;
        ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(layout.Bytes()).c_str()), 1);
        ExpectLoaded(layout, 0);
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    {
        // A file size of 4 GB over a small file: only what the file holds is read.
        BmpLayout layout;
        // Taking off the true size of 102 makes the stated size exactly 0xFFFFFF00, which still
        // fits the 32-bit field.
        layout.fileSizeDelta = 0xFFFFFF00LL - 102;
        ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(layout.Bytes()).c_str()), 1);
        ExpectLoaded(layout, 0);
    }
}

TEST_F(BitmapFileTest, DamagedFilesAreRefused) {
    struct Case {
        const char* what;
        BmpLayout layout;
        // Since 0 means all, it cannot stand for an empty file; that case keeps 1 byte here and is
        // cleared by its name in the loop.
        size_t keep; // bytes of the file kept; 0 = all
    };
    // Applies one change to a valid layout and returns it, so each case differs from a loadable
    // file in what it names.
    auto layout = [](auto change) {
        BmpLayout s;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"empty", BmpLayout{}, 1},
        {"truncated file header", BmpLayout{}, 10},
        {"truncated info header", BmpLayout{}, 30},
        {"headers only", BmpLayout{}, 54},
        {"pixels one byte short", BmpLayout{}, 54 + 47},
        {"bad signature", layout([](BmpLayout& s) { s.type = 0x4142; }), 0},
        {"core header", layout([](BmpLayout& s) { s.infoSize = 12; }), 0},
        {"v5 header", layout([](BmpLayout& s) { s.infoSize = 124; }), 0},
        {"bit count 7", layout([](BmpLayout& s) { s.bitCount = 7; }), 0},
        {"bit count 0", layout([](BmpLayout& s) { s.bitCount = 0; }), 0},
        {"rle8", layout([](BmpLayout& s) {
             // Palette and pixels are complete, so the compression is the only ground for refusing
             // the file.
             s.bitCount = 8;
             s.paletteEntries = 256;
             s.compression = 1;
         }),
         0},
        {"bitfields", layout([](BmpLayout& s) { s.compression = 3; }), 0},
        {"zero width", layout([](BmpLayout& s) { s.width = 0; }), 0},
        {"zero height", layout([](BmpLayout& s) { s.height = 0; }), 0},
        {"negative width", layout([](BmpLayout& s) {
             // The byte count is given because Stride() would be -8 for this width, and the pixel
             // count negative.
             s.width = -5;
             s.pixelBytes = 48;
         }),
         0},
        {"huge width", layout([](BmpLayout& s) {
             s.width = 40000;
             s.pixelBytes = 64;
         }),
         0},
        {"huge height", layout([](BmpLayout& s) {
             s.height = -40000;
             s.pixelBytes = 64;
         }),
         0},
        {"most negative height", layout([](BmpLayout& s) {
             s.height = INT32_MIN;
             s.pixelBytes = 64;
         }),
         0},
        {"big picture in a small file", layout([](BmpLayout& s) {
             // The rows alone would take 98304 x 32768 bytes, about 3.2 billion and more than an
             // int holds, while the file has 64.
             s.width = 32768;
             s.height = 32768;
             s.pixelBytes = 64;
         }),
         0},
        {"too many colours", layout([](BmpLayout& s) {
             // All 257 entries are in the file, so it is refused for the count itself, not for
             // missing bytes.
             s.bitCount = 8;
             s.clrUsed = 257;
             s.paletteEntries = 257;
         }),
         0},
        {"truncated palette", layout([](BmpLayout& s) {
             // With no colour count the header means 256 entries, 1024 bytes, but only 400 bytes
             // of palette and 48 of pixels follow.
             s.bitCount = 8;
             s.paletteEntries = 100;
             s.pixelBytes = 48;
         }),
         0},
        {"no pixel data by its sizes", layout([](BmpLayout& s) { s.fileSizeDelta = -48; }), 0},
        {"offset past the file size", layout([](BmpLayout& s) { s.offBitsDelta = 1000; }), 0},
        {"image size past the file", layout([](BmpLayout& s) { s.sizeImage = 0x7FFFFFF0; }), 0},
        {"file size claims 4 GB, rows short", layout([](BmpLayout& s) {
             // The stated size promises plenty, but 40 pixel bytes are there and the rows need 48,
             // so the real length must decide.
             s.fileSizeDelta = 0xFFFFFF00LL - 102;
             s.pixelBytes = 40;
         }),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = c.layout.Bytes();
        // The minimum keeps resize from lengthening a short file with zeros.
        if (c.keep != 0) bytes.resize(std::min(bytes.size(), c.keep));
        if (std::string(c.what) == "empty") bytes.clear();
        std::string path = Write(bytes);
        // Objects on the stack stand in for leftover pointers, to show that a failed load sets
        // both to null and does not merely leave them.
        BITMAPINFOHEADER stale{};
        BYTE staleBits = 0;
        m_header = &stale; // a failed load leaves nothing behind
        m_bits = &staleBits;
        EXPECT_EQ(LoadBitmapFile(&m_header, &m_bits, path.c_str()), 0);
        EXPECT_EQ(m_header, nullptr);
        EXPECT_EQ(m_bits, nullptr);
        // Cleared whatever the checks above found, because TearDown would otherwise hand a stack
        // address to free. That is also why those checks are EXPECT and do not leave the loop.
        m_header = nullptr;
        m_bits = nullptr;
        // The reader that works from memory must refuse the same bytes as the one that works from
        // a file.
        EXPECT_EQ(LoadBitmapFromMemory(bytes.data(), bytes.size(), &m_header, &m_bits), 0);
    }
}

TEST_F(BitmapFileTest, MissingFileAllocatesNothing) {
    EXPECT_EQ(LoadBitmapFile(&m_header, &m_bits, (m_folder / "none.bmp").c_str()), 0);
    EXPECT_EQ(m_header, nullptr);
    EXPECT_EQ(m_bits, nullptr);
}

TEST_F(BitmapFileTest, LoadIntoReplacesAPictureOfTheSameSize) {
    BmpLayout first;
    first.bitCount = 8;
    first.paletteEntries = 256;
    first.width = 6;
    ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(first.Bytes(), "a.bmp").c_str()), 1);
    BmpLayout second = first;
    // Another seed changes both palette and pixels, so the check below fails if either of them is
    // left from the first picture.
    second.seed = 5;
    // Takes the pointers themselves, not their addresses: the blocks are filled in place and stay
    // where they are, so the new picture must fit them exactly.
    ASSERT_EQ(LoadBitmapFileInto(m_header, m_bits, Write(second.Bytes(), "b.bmp").c_str()), 1);
    ExpectLoaded(second, 256);
}

TEST_F(BitmapFileTest, LoadIntoRefusesOtherSizesAndDamage) {
    BmpLayout held;
    held.sizeImage = 48;
    ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(held.Bytes(), "held.bmp").c_str()), 1);
    // The other seed gives the refused file different pixels, so even a partly copied picture
    // would show in the comparison.
    auto changed = [&held](auto change) {
        BmpLayout s = held;
        s.seed = 9;
        change(s);
        return s;
    };
    const std::pair<const char*, BmpLayout> cases[] = {
        {"wider", changed([](BmpLayout& s) { s.width = 6; })},
        {"taller", changed([](BmpLayout& s) { s.height = 4; })},
        {"other depth", changed([](BmpLayout& s) { s.bitCount = 32; })},
        {"larger image size", changed([](BmpLayout& s) {
             // The held bits block was made for an image size of 48 bytes; 60 would run past its
             // end.
             s.sizeImage = 60;
             s.pixelBytes = 60;
         })},
        {"bad signature", changed([](BmpLayout& s) { s.type = 0; })},
    };
    // The blocks are compared with these copies after each refusal; a refused file must change
    // neither the pixels nor the header.
    const std::vector<uint8_t> before(m_bits, m_bits + 48);
    const BITMAPINFOHEADER headerBefore = *m_header;
    for (const auto& [what, layout] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(LoadBitmapFileInto(m_header, m_bits, Write(layout.Bytes(), "other.bmp").c_str()), 0);
        EXPECT_EQ(std::memcmp(m_bits, before.data(), 48), 0);
        EXPECT_EQ(std::memcmp(m_header, &headerBefore, 40), 0);
    }
    EXPECT_EQ(LoadBitmapFileInto(m_header, m_bits, (m_folder / "none.bmp").c_str()), 0);
    // Same size as the held picture, but one byte short. The shortage has to be noticed before
    // pixels are copied, or the old picture would be half overwritten.
    std::vector<uint8_t> truncated = changed([](BmpLayout&) {}).Bytes();
    truncated.resize(truncated.size() - 1);
    EXPECT_EQ(LoadBitmapFileInto(m_header, m_bits, Write(truncated, "short.bmp").c_str()), 0);
    EXPECT_EQ(std::memcmp(m_bits, before.data(), 48), 0);
}

TEST_F(BitmapFileTest, LoadIntoRefusesAnotherPaletteLength) {
    BmpLayout held;
    held.bitCount = 8;
    held.clrUsed = 4;
    held.paletteEntries = 4;
    ASSERT_EQ(LoadBitmapFile(&m_header, &m_bits, Write(held.Bytes(), "held.bmp").c_str()), 1);
    BmpLayout longer = held;
    // The rows have the same size as before, so only the palette differs. The header block has
    // room for 4 entries, and 256 would write 1008 bytes past it.
    longer.clrUsed = 0;
    longer.paletteEntries = 256;
    EXPECT_EQ(LoadBitmapFileInto(m_header, m_bits, Write(longer.Bytes(), "other.bmp").c_str()), 0);
}

TEST(DibPaletteSizeTest, EntriesByDepth) {
    struct Case {
        uint16_t bitCount;
        uint32_t clrUsed;
        // Up to 8 bits this is the number of entries, the stated count or else the full 2, 16 or
        // 256. Depths without a palette give a negative code, -1 for 16, -2 for 24 and -3 for 32
        // bits, and an unknown depth gives 0 even with a stated count.
        int size;
    };
    const Case cases[] = {{1, 0, 2},   {1, 1, 1},   {4, 0, 16},  {4, 9, 9},   {8, 0, 256}, {8, 17, 17},
                          {16, 0, -1}, {24, 0, -2}, {24, 5, -2}, {32, 7, -3}, {2, 0, 0},   {0, 3, 0}};
    for (const Case& c : cases) {
        BITMAPINFOHEADER header{};
        header.biBitCount = c.bitCount;
        header.biClrUsed = c.clrUsed;
        EXPECT_EQ(GetDibPaletteSize(&header), c.size) << c.bitCount << "/" << c.clrUsed;
    }
}

TEST(FreeAndNullTest, FreesAndClears) {
    // The block comes from malloc, the counterpart of the free that FreeAndNull stands for; memory
    // from new must not be passed to it.
    int* block = static_cast<int*>(std::malloc(16));
    FreeAndNull(&block);
    EXPECT_EQ(block, nullptr);
    // A second call on the cleared pointer must do nothing, which the bitmap fixture relies on
    // when a test has already released its blocks.
    FreeAndNull(&block); // nothing left to free
    EXPECT_EQ(block, nullptr);
}

} // namespace
