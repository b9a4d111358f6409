/*
 * Checks the technology state of both sides: its saved record, the spending of research points,
 * the turn on which Allied items come into service, the radar counts, the import of a 16-bit
 * layout and the item names. The state is three groups of six research items and eight Allied
 * items, plus the atomic bomb. Numbered() fills it with recognisable values and SameState()
 * compares it field by field, which is how the record tests notice a misplaced or half-loaded
 * value.
 */
#include "industry/Technology.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/AppHelpers.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

// A state whose every field differs from the others, so a field read into the wrong place shows.
CTechnology Numbered() {
    CTechnology t;
    // A group uses 12 research values and 8 Allied turns, so group 0 gets 1 to 12 and 13 to 20,
    // and group 2 ends at 60. m_bDone is the parity of v before the increment: the first Allied
    // item has flag 1 and turn 13, the next flag 0 and turn 14.
    int v = 1;
    for (int g = 0; g < 3; ++g) {
        for (auto& item : t.m_Research[g]) {
            item.m_nRemaining = v++;
            item.m_nDevelopment = v++;
        }
        for (auto& item : t.m_Allied[g]) {
            item.m_bDone = v % 2;
            item.m_nTurn = v++;
        }
    }
    t.m_AtomicBomb = {1, 777};
    return t;
}

// Compares 36 research values, 48 Allied values and the bomb's two. A field added to the state
// must be added here too, or the record tests will not notice its loss.
bool SameState(const CTechnology& a, const CTechnology& b) {
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < 6; ++i)
            if (a.m_Research[g][i].m_nRemaining != b.m_Research[g][i].m_nRemaining ||
                a.m_Research[g][i].m_nDevelopment != b.m_Research[g][i].m_nDevelopment)
                return false;
        for (int i = 0; i < 8; ++i)
            if (a.m_Allied[g][i].m_bDone != b.m_Allied[g][i].m_bDone ||
                a.m_Allied[g][i].m_nTurn != b.m_Allied[g][i].m_nTurn)
                return false;
    }
    return a.m_AtomicBomb.m_bDone == b.m_AtomicBomb.m_bDone && a.m_AtomicBomb.m_nTurn == b.m_AtomicBomb.m_nTurn;
}

TEST(TechnologyTest, RecordIs87IntsInGroupOrderAndAnyVersionLoads) {
    CTechnology t = Numbered();
    RecordBytes bytes = WriteRecord([&](CArchive& ar) { t.Serialize(ar); });
    // One version int, three groups of 12 + 16 ints and two ints for the bomb: 1 + 84 + 2 = 87.
    ASSERT_EQ(bytes.size(), 87u * 4);
    // Group 0: six research pairs, then eight Allied pairs; group 1 follows.
    ReadRecord(bytes, [](CArchive& ar) {
        // The version comes first and equals the first research value, so two ones in a row are
        // right.
        EXPECT_EQ(ReadInt(ar), 1);
        EXPECT_EQ(ReadInt(ar), 1); // remaining of 0/0
        EXPECT_EQ(ReadInt(ar), 2); // development of 0/0
    });
    bytes[0] = 7; // the version is not examined
    CTechnology back;
    ReadRecord(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(SameState(t, back));
}

TEST(TechnologyTest, CutRecordLeavesStateUnchanged) {
    CTechnology t = Numbered();
    // The record holds a fresh state while the target is numbered, so a value stored before the
    // read fails would show in SameState().
    RecordBytes bytes = WriteRecord([&](CArchive& ar) { CTechnology().Serialize(ar); });
    // Only the last int is missing: 86 ints can still be read before the exception, and none of
    // them may reach the target.
    bytes.resize(bytes.size() - 4);
    CTechnology target = Numbered();
    EXPECT_THROW(ReadRecord(bytes, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
    EXPECT_TRUE(SameState(t, target));
}

TEST(TechnologyTest, CurrentItemAndSpending) {
    CTechnology t;
    // Six is one past the last research index and means that nothing is left to do in the group.
    EXPECT_EQ(t.FindCurrentItem(1), 6); // every item finished
    t.m_Research[1][4].m_nRemaining = 3;
    EXPECT_EQ(t.FindCurrentItem(1), 4);

    struct Case {
        int remaining, points, left, surplus;
    } cases[] = {{3, 5, 0, 2}, {5, 3, 2, 0}, {4, 4, 0, 0}, {0, 7, 0, 7}};
    for (const Case& c : cases) {
        t.m_Research[2][0].m_nRemaining = c.remaining;
        EXPECT_EQ(t.SpendPoints(2, 0, c.points), c.surplus) << c.remaining << " - " << c.points;
        EXPECT_EQ(t.m_Research[2][0].m_nRemaining, c.left);
    }
}

TEST(TechnologyTest, AlliedTechnologyComesOnlyOnItsExactTurn) {
    CSinarioHeader header;
    header.m_nTurn = 50;
    header.m_nIntelligenceRate = 100;
    CTechnology t;
    t.m_Allied[0][3].m_nTurn = 50; // due now
    t.m_Allied[1][0].m_nTurn = 49; // past: stays off
    t.m_Allied[2][7].m_nTurn = 51; // future
    t.m_Allied[2][1] = {1, 10};    // on from the scenario
    CDWordArray groups, items;
    SeedRandom(1);
    t.CompleteAlliedTechnologies(header, groups, items);
    EXPECT_EQ(t.HasVtFuse(), 1);
    EXPECT_EQ(t.m_Allied[1][0].m_bDone, 0);
    EXPECT_EQ(t.m_Allied[2][7].m_bDone, 0);
    EXPECT_EQ(t.m_Allied[2][1].m_bDone, 1);
    // The two arrays run in parallel, one entry per reported item: here group 0, item 3. Item 2/1
    // was already in service and is not reported again.
    ASSERT_EQ(groups.GetSize(), 1);
    EXPECT_EQ(groups[0], 0u);
    EXPECT_EQ(items[0], 3u);

    // With no intelligence it still comes into service, unreported.
    header.m_nIntelligenceRate = 0;
    t.m_Allied[1][5].m_nTurn = 50;
    // New arrays keep the first call's report out of the count. The header still stands at turn
    // 50, so item 1/5 is due.
    CDWordArray g2, i2;
    t.CompleteAlliedTechnologies(header, g2, i2);
    EXPECT_EQ(t.m_Allied[1][5].m_bDone, 1);
    EXPECT_EQ(g2.GetSize(), 0);
}

TEST(TechnologyTest, RadarCountsAndTheirTraces) {
    CTechnology t;
    // An item with 0 remaining counts as finished, so all six are given points before some are
    // finished on purpose.
    for (int i = 0; i < 6; ++i)
        t.m_Research[0][i].m_nRemaining = 10;
    t.m_Research[0][0].m_nRemaining = 0; // land
    t.m_Research[0][4].m_nRemaining = 0; // land
    t.m_Research[0][3].m_nRemaining = 0; // ship
    t.m_Allied[0][6].m_bDone = 1;        // land
    t.m_Allied[0][0].m_bDone = 1;        // ship
    t.m_Allied[0][2].m_bDone = 1;        // ship
    t.m_Allied[0][5].m_bDone = 1;        // ship
    t.m_Allied[0][3].m_bDone = 1;        // the fuse is no radar

    TraceCapture trace(TraceCapture::Keep::TextLines);
    {
        const ScopedCheckFlag traceRadars(CFDOGFIGHT);
        EXPECT_EQ(t.CountJapaneseLandRadars(), 2);
        EXPECT_EQ(t.CountJapaneseShipRadars(), 1);
        EXPECT_EQ(t.CountLandRadars(), 1);
        EXPECT_EQ(t.CountShipRadars(), 3);
    }
    const std::vector<std::string>& lines = trace.Lines();
    // One line per radar counted: 2 + 1 + 1 + 3 = 7. The lines follow the order of the calls
    // above, so index 3 is the first Allied land radar.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(CString(lines[0]), CString("  乙型電波警戒機で＋１"));
    EXPECT_EQ(CString(lines[3]), CString("  ＳＣＲ５８４レーダーで＋１"));
}

TEST(TechnologyTest, EachRadarItemCountsForItsOwnKindOnly) {
    // One item of group 0 finished at a time: which of the four counts it raises.
    struct Case {
        int item, japaneseLand, japaneseShip, alliedLand, alliedShip;
    };
    // Japanese items alternate between land (0, 2, 4) and ship (1, 3, 5). Allied land radars are
    // 1, 4 and 6, ship radars 0, 2 and 5, while 3 and 7 count for neither.
    const Case cases[] = {
        {0, 1, 0, 0, 1}, {1, 0, 1, 1, 0}, {2, 1, 0, 0, 1}, {3, 0, 1, 0, 0},
        {4, 1, 0, 1, 0}, {5, 0, 1, 0, 1}, {6, 0, 0, 1, 0}, {7, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CTechnology t;
        for (auto& item : t.m_Research[0])
            item.m_nRemaining = 10;
        // Items 6 and 7 exist on the Allied side only; without this test they would index past the
        // research row.
        if (c.item < CTechnology::kJapaneseItemCount) t.m_Research[0][c.item].m_nRemaining = 0;
        t.m_Allied[0][c.item].m_bDone = 1;
        EXPECT_EQ(t.CountJapaneseLandRadars(), c.japaneseLand) << c.item;
        EXPECT_EQ(t.CountJapaneseShipRadars(), c.japaneseShip) << c.item;
        EXPECT_EQ(t.CountLandRadars(), c.alliedLand) << c.item;
        EXPECT_EQ(t.CountShipRadars(), c.alliedShip) << c.item;
    }
}

TEST(TechnologyTest, PredecessorImport) {
    // 3 groups × 6 items × two 16-bit values make 72 bytes, low byte first: 0x2C, 0x01 is 0x012C =
    // 300.
    unsigned char research[72] = {};
    research[0] = 0x2C; // 300 remaining
    research[1] = 0x01;
    research[2] = 0xFF; // -1 development, sign-extended
    research[3] = 0xFF;
    // 3 groups × 8 items × four 16-bit values (marker, year, month, period) make 192 bytes, so
    // item 1 starts at byte 8.
    unsigned char allied[192] = {};
    // Item 0: not-done marker 0 → done, 1943 as 43, month 2, period 5.
    const unsigned char item0[8] = {0, 0, 43, 0, 2, 0, 5, 0};
    std::memcpy(allied, item0, 8);
    // Item 1: marker 1 → not done; period 0 → turn 0.
    const unsigned char item1[8] = {1, 0, 44, 0, 1, 0, 0, 0};
    std::memcpy(allied + 8, item1, 8);
    // Marker 1 means not done, yet the date is still converted to a turn.
    const unsigned char bomb[8] = {1, 0, 45, 0, 8, 0, 1, 0};

    CTechnology t;
    t.ImportResearchPoints(research);
    t.ImportAlliedTechnologies(allied);
    t.ImportAtomicBomb(bomb);
    EXPECT_EQ(t.m_Research[0][0].m_nRemaining, 300);
    EXPECT_EQ(t.m_Research[0][0].m_nDevelopment, -1);
    EXPECT_EQ(t.m_Allied[0][0].m_bDone, 1);
    EXPECT_EQ(t.m_Allied[0][0].m_nTurn, DateToTurn(1943, 2, 5));
    EXPECT_EQ(t.m_Allied[0][1].m_bDone, 0);
    EXPECT_EQ(t.m_Allied[0][1].m_nTurn, 0);
    EXPECT_EQ(t.m_AtomicBomb.m_bDone, 0);
    EXPECT_EQ(t.m_AtomicBomb.m_nTurn, DateToTurn(1945, 8, 1));
}

TEST(TechnologyTest, ItemNames) {
    EXPECT_EQ(CString(CTechnology::GetJapaneseItemName(2, 5)), CString("２４号電波探信儀"));
    EXPECT_EQ(CString(CTechnology::GetAlliedItemName(0, 3)), CString("ＶＴヒューズ"));
    EXPECT_EQ(CString(CTechnology::GetAlliedItemName(2, 7)), CString("Ｍｋ２２小型レーダー"));
    EXPECT_EQ(CString(CTechnology::GetItemName(42)), CString(""));
}

} // namespace
