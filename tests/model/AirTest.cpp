/*
 * Checks that an aircraft type keeps its values through the versioned save record, the separate
 * mission-table record and the predecessor's 78-byte record, and that the figures and texts worked
 * out from them come out right. Field tables drive the record tests: MakeDistinctType fills a type
 * through kIntFields, WriteRecordOfVersion lays it out by hand, and ExpectSameType compares it
 * with what Serialize read. The text tests pass rows of set-up, formatter and expected string to
 * ExpectTexts. The global flag CFDATAFREE outlives a test, so the fixture clears it after each
 * one.
 */
#include "model/Air.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>

#include "core/CheckFlags.h"
#include "model/AirArray.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

// Pairs a label for failure messages with a pointer to a CAir member, so one loop can fill,
// compare or check a whole list of fields. The order of the kIntFields entries matters as well:
// the first 17 stand in the order of bytes 38 to 54 of the predecessor's record, and
// PredecessorRecordFillsItsFieldsOnly indexes them that way.
struct IntField {
    const char* name;
    int CAir::*member;
};

// Every int field outside the mission table, so a comparison misses none.
constexpr IntField kIntFields[] = {
    {"nationality", &CAir::m_nNationality},
    {"kind", &CAir::m_nKind},
    {"takeoff", &CAir::m_nTakeoffClass},
    {"role", &CAir::m_nRole},
    {"man-hours", &CAir::m_nManHours},
    {"iron", &CAir::m_nIron},
    {"aluminium", &CAir::m_nAluminium},
    {"failure", &CAir::m_nFailureRate},
    {"maintenance", &CAir::m_nMaintenancePoints},
    {"fuel", &CAir::m_nFuel},
    {"fixed gun", &CAir::m_nFixedGunPower},
    {"fixed cannon", &CAir::m_nFixedCannonPower},
    {"turret gun", &CAir::m_nTurretGunPower},
    {"defence", &CAir::m_nDefence},
    {"night", &CAir::m_bNightFlight},
    {"high altitude", &CAir::m_bHighAltitude},
    {"dive", &CAir::m_bDiveBomber},
    {"transport", &CAir::m_nTransportCapacity},
    {"strategic", &CAir::m_nStrategicBombingLevel},
    {"size", &CAir::m_nSize},
    {"total produced", &CAir::m_nTotalProduced},
    {"limited scrap", &CAir::m_nLimitedScrapTurn},
    {"full scrap", &CAir::m_nFullScrapTurn},
    {"pby", &CAir::m_bPby},
    {"b36", &CAir::m_bB36},
    {"sunderland", &CAir::m_bSunderland},
    {"c47", &CAir::m_bC47},
    {"attacker grade", &CAir::m_nCarrierAttackerGrade},
    {"bomber grade", &CAir::m_nCarrierBomberGrade},
    {"priority deletion", &CAir::m_nPriorityDeletion},
    {"development", &CAir::m_nDevelopment},
    {"category", &CAir::m_nDevelopmentCategory},
    {"order", &CAir::m_nDevelopmentOrder},
    {"points", &CAir::m_nDevelopmentPoints},
    {"completion", &CAir::m_nCompletionTurn},
    {"picture", &CAir::m_nPicture},
    {"history", &CAir::m_nHistoryText},
};

// The fields later record versions added, in the order they follow the priority-deletion number,
// with the value a reader of an older record gives them.
struct GatedField {
    // The first record version that holds the field. A version 1 record holds none of the fields
    // in kGatedFields, a version 11 record all of them.
    int since;
    int CAir::*member;
    // These values agree with the ones NewTypeHoldsTheDefaults expects, so a field absent from an
    // old record looks the same as in a type just made.
    int olderValue;
};
// WriteRecordOfVersion walks this table from the top, so its order is the byte order of the
// record's tail. That also goes for entries with the same version: the attacker grade must stay
// ahead of the bomber grade. A new record version needs its fields appended here.
constexpr GatedField kGatedFields[] = {
    {2, &CAir::m_bB36, 0},
    {3, &CAir::m_bSunderland, 0},
    {4, &CAir::m_nHistoryText, -1},
    {5, &CAir::m_nTransportCapacity, 0},
    {6, &CAir::m_nStrategicBombingLevel, 0},
    {7, &CAir::m_nSize, 1},
    {8, &CAir::m_nCarrierAttackerGrade, -1},
    {8, &CAir::m_nCarrierBomberGrade, -1},
    {9, &CAir::m_bC47, 0},
    {10, &CAir::m_nLimitedScrapTurn, 0},
    {10, &CAir::m_nFullScrapTurn, 0},
    {11, &CAir::m_nTotalProduced, 0},
};

// A type whose every value differs from every default and from every other value.
CAir MakeDistinctType() {
    // Because no two values agree, a reader that swaps two fields or skips one is caught by the
    // comparison.
    CAir type;
    type.m_strName = "零式艦上戦闘機二一型";
    type.m_strShortName = "零戦２１";
    // The 37 entries of kIntFields get 101 to 137 and the six mission rows 138 to 161. That keeps
    // clear of the defaults -1, 0 and 1, and of bomb type 4, which loading turns into -1. The
    // flags get such numbers too, so a flag stored as a mere 0 or 1 would show.
    int value = 101;
    for (const IntField& field : kIntFields)
        type.*field.member = value++;
    for (AirMissionRow& row : type.m_missions) {
        // The first row gets 138 to 141, so its bomb type is 139; the last row ends with range
        // 161.
        row.m_nMobility = value++;
        row.m_nBombType = value++;
        row.m_nBombCount = value++;
        row.m_nRange = value++;
    }
    return type;
}

// Compares row by row with EXPECT, so one run reports each differing figure together with its row
// number instead of stopping at the first.
void ExpectSameMissions(const CAir& actual, const CAir& expected) {
    for (int r = 0; r < kMissionCount; ++r) {
        EXPECT_EQ(actual.m_missions[r].m_nMobility, expected.m_missions[r].m_nMobility) << "row " << r;
        EXPECT_EQ(actual.m_missions[r].m_nBombType, expected.m_missions[r].m_nBombType) << "row " << r;
        EXPECT_EQ(actual.m_missions[r].m_nBombCount, expected.m_missions[r].m_nBombCount) << "row " << r;
        EXPECT_EQ(actual.m_missions[r].m_nRange, expected.m_missions[r].m_nRange) << "row " << r;
    }
}

// Compares both names, the fields of kIntFields and the mission table. A field added to CAir is
// compared only once it is in kIntFields, and the label there is what a failure prints.
void ExpectSameType(const CAir& actual, const CAir& expected) {
    EXPECT_EQ(actual.m_strName, expected.m_strName);
    EXPECT_EQ(actual.m_strShortName, expected.m_strShortName);
    for (const IntField& field : kIntFields)
        EXPECT_EQ(actual.*field.member, expected.*field.member) << field.name;
    ExpectSameMissions(actual, expected);
}

// The record of one version, laid out field by field as the saved games of that version hold it.
void WriteRecordOfVersion(CArchive& ar, int version, const CAir& t) {
    // The version comes first because the reader must know it before it can tell which of the
    // later fields follow. The fixed-width casts keep each number at four bytes.
    ar << std::int32_t{version} << t.m_strName << t.m_strShortName;
    // These are the first 17 fields of kIntFields, written out once more by name, so that this
    // layout does not move when somebody reorders that table.
    for (int value :
         {t.m_nNationality, t.m_nKind, t.m_nTakeoffClass, t.m_nRole, t.m_nManHours, t.m_nIron, t.m_nAluminium,
          t.m_nFailureRate, t.m_nMaintenancePoints, t.m_nFuel, t.m_nFixedGunPower, t.m_nFixedCannonPower,
          t.m_nTurretGunPower, t.m_nDefence, t.m_bNightFlight, t.m_bHighAltitude, t.m_bDiveBomber})
        ar << std::int32_t{value};
    // Four ints a row for six rows make 96 bytes, the same block that
    // MissionTableRecordOfTheFixedPartFile counts.
    for (const AirMissionRow& row : t.m_missions)
        ar << std::int32_t{row.m_nMobility} << std::int32_t{row.m_nBombType} << std::int32_t{row.m_nBombCount}
           << std::int32_t{row.m_nRange};
    // The priority-deletion number closes the part that each version has; whatever later versions
    // added comes behind it.
    for (int value : {t.m_nDevelopment, t.m_nDevelopmentCategory, t.m_nDevelopmentOrder, t.m_nDevelopmentPoints,
                      t.m_nCompletionTurn, t.m_nPicture, t.m_bPby, t.m_nPriorityDeletion})
        ar << std::int32_t{value};
    for (const GatedField& field : kGatedFields) {
        // Version 7, for example, gets the six fields from B36 to size and stops there; the
        // carrier grades, C47, the scrap turns and the total produced are left out.
        if (version >= field.since) ar << std::int32_t{t.*field.member};
    }
}

class AirTest : public ::testing::Test {
protected:
    // CheckFlags is global. DevelopmentTextsOfAlliedTypesNeedTheDataFreeFlag ends with the flag at
    // 1, and without this reset the tests run after it in the same process would see the masked
    // texts of allied types unmasked.
    void TearDown() override { CheckFlags[CFDATAFREE] = 0; }
};

TEST_F(AirTest, NewTypeHoldsTheDefaults) {
    const CAir type;
    EXPECT_TRUE(type.m_strName.IsEmpty());
    EXPECT_TRUE(type.m_strShortName.IsEmpty());
    // Zero is the rule, and the two conditions below name the exceptions by comparing member
    // pointers. A new field whose default is not 0 therefore has to be added here as well as to
    // kIntFields.
    for (const IntField& field : kIntFields) {
        int expected = 0;
        // A size of 1 is also what a reader gives to records older than version 7.
        if (field.member == &CAir::m_nSize) expected = 1;
        // For these fields 0 can be a real value, so -1 stands for none.
        if (field.member == &CAir::m_nCarrierAttackerGrade || field.member == &CAir::m_nCarrierBomberGrade ||
            field.member == &CAir::m_nCompletionTurn || field.member == &CAir::m_nPicture ||
            field.member == &CAir::m_nHistoryText)
            expected = -1;
        EXPECT_EQ(type.*field.member, expected) << field.name;
    }
    for (const AirMissionRow& row : type.m_missions) {
        EXPECT_EQ(row.m_nMobility, 0);
        // Bomb type 0 is a real bomb, so an empty row needs -1 rather than 0.
        EXPECT_EQ(row.m_nBombType, -1);
        EXPECT_EQ(row.m_nBombCount, 0);
        EXPECT_EQ(row.m_nRange, 0);
    }
}

// Checks the stored bytes against the hand-written layout as well as the round trip. If Serialize
// swapped two fields both when storing and when loading, the round trip alone would still pass.
TEST_F(AirTest, StoresTheCurrentLayoutAndReadsItBack) {
    CAir type = MakeDistinctType();
    const RecordBytes stored = WriteRecord([&](CArchive& ar) { type.Serialize(ar); });
    // The 11 is written out on purpose: a raised CAir::kRecordVersion fails here until the layout
    // and kGatedFields follow.
    EXPECT_EQ(stored, WriteRecord([&](CArchive& ar) { WriteRecordOfVersion(ar, 11, type); }));

    CAir loaded;
    ReadRecord(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectSameType(loaded, type);
}

TEST_F(AirTest, ReadsEveryOlderVersionWithItsDefaults) {
    const CAir written = MakeDistinctType();
    // Runs up to the current version, so the newest layout passes through the sentinel check too.
    for (int version = 1; version <= CAir::kRecordVersion; ++version) {
        SCOPED_TRACE(version);
        // The sentinel behind the record shows how far the reader went. Reading one field too few
        // or too many leaves the archive at some other int.
        const RecordBytes bytes =
            WithSentinel(WriteRecord([&](CArchive& ar) { WriteRecordOfVersion(ar, version, written); }));
        CAir loaded;
        ReadRecord(bytes, [&](CArchive& ar) {
            loaded.Serialize(ar);
            EXPECT_EQ(ReadInt(ar), kRecordSentinel) << "the reader stopped off the record's end";
        });
        // Starts from the written type and puts the older value into the fields that version
        // lacked. For version 9 those are the two scrap turns and the total produced, which become
        // 0; for version 11 nothing changes.
        CAir expected = written;
        for (const GatedField& field : kGatedFields) {
            if (version < field.since) expected.*field.member = field.olderValue;
        }
        ExpectSameType(loaded, expected);
    }
}

// Loading must be all or nothing: a record that ends early throws, and the type keeps what it
// held. That rules out filling the members one by one while reading, unless they are put back on
// failure.
TEST_F(AirTest, RecordCutShortThrowsAndLeavesTheTypeAlone) {
    CAir source = MakeDistinctType();
    const RecordBytes whole = WriteRecord([&](CArchive& ar) { source.Serialize(ar); });
    CAir before;
    // A name, an int and a mission figure get values of their own, so that resetting the type to
    // its defaults would be noticed as well as overwriting it with the source's values.
    before.m_strName = "一式陸上攻撃機";
    before.m_nManHours = 7;
    before.m_missions[kMissionBomb1].m_nRange = 2000;
    // Tries each cut from the empty file up to one byte short of the whole, so the break falls
    // inside the version, the names and the ints as well as between them. The full length is left
    // out because it loads.
    for (size_t length = 0; length < whole.size(); ++length) {
        const RecordBytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        // A fresh copy for each length, so damage done by one cut cannot carry over to the next.
        CAir target = before;
        EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException) << length;
        ExpectSameType(target, before);
    }
}

TEST_F(AirTest, MissionTableRecordOfTheFixedPartFile) {
    CAir source = MakeDistinctType();
    const RecordBytes stored = WriteRecord([&](CArchive& ar) { source.SerializeMissionTable(ar); });
    // A four-byte sub-version, then 6 rows x 4 ints x 4 bytes. ASSERT stops the test here, since
    // the reads below mean little with another size.
    ASSERT_EQ(stored.size(), 4u + 96u);

    CAir target;
    // The name and the defence are no part of this record; they are set so that the checks below
    // can tell they were left alone.
    target.m_strName = "九七式艦上攻撃機";
    target.m_nDefence = 4;
    ReadRecord(WithSentinel(stored), [&](CArchive& ar) {
        target.SerializeMissionTable(ar);
        // Reached only if exactly the 100 bytes were consumed.
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    ExpectSameMissions(target, source);
    EXPECT_EQ(target.m_strName, CString("九七式艦上攻撃機"));
    EXPECT_EQ(target.m_nDefence, 4);

    // Another sub-version is the int alone, and the table stays.
    for (std::int32_t subVersion : {0, 4, 6}) {
        // The type starts with distinct values, not defaults, so that a table cleared on an
        // unknown sub-version would be caught.
        CAir untouched = MakeDistinctType();
        const CAir before = untouched;
        const RecordBytes other = WithSentinel(WriteRecord([&](CArchive& ar) { ar << subVersion; }));
        ReadRecord(other, [&](CArchive& ar) {
            untouched.SerializeMissionTable(ar);
            // The sentinel stands directly behind the sub-version, so this fails if the reader
            // goes on to fetch rows that are not there.
            EXPECT_EQ(ReadInt(ar), kRecordSentinel) << subVersion;
        });
        ExpectSameMissions(untouched, before);
    }
}

TEST_F(AirTest, MissionTableCutShortThrowsAndLeavesTheTableAlone) {
    CAir source = MakeDistinctType();
    const RecordBytes whole = WriteRecord([&](CArchive& ar) { source.SerializeMissionTable(ar); });
    // Drops the last byte of the last row's range, leaving 99 of 100. The 23 ints before it are
    // complete, and still none of them may reach the target.
    const RecordBytes cut(whole.begin(), whole.end() - 1);
    CAir target;
    EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { target.SerializeMissionTable(ar); }), CArchiveException);
    ExpectSameMissions(target, CAir{});
}

TEST_F(AirTest, BombTypeFourOfAnOlderFileLoadsAsNone) {
    // Older files kept "なし" as 4 in the reconnaissance and airborne rows; the bombs 0-3 and
    // the -1 of the other rows read as they stand.
    CAir written = MakeDistinctType();
    // One entry a row, in row order; the 4 is put only in the last two rows.
    const int bombTypes[kMissionCount] = {-1, 0, 1, 3, 4, 4};
    for (int r = 0; r < kMissionCount; ++r)
        written.m_missions[r].m_nBombType = bombTypes[r];
    const int expected[kMissionCount] = {-1, 0, 1, 3, -1, -1};

    CAir loaded;
    // The same rows take both routes, the full record here and the table alone below, because each
    // has its own reader and both must turn 4 into -1.
    ReadRecord(WriteRecord([&](CArchive& ar) { written.Serialize(ar); }), [&](CArchive& ar) { loaded.Serialize(ar); });
    CAir fromTable;
    ReadRecord(WriteRecord([&](CArchive& ar) { written.SerializeMissionTable(ar); }),
               [&](CArchive& ar) { fromTable.SerializeMissionTable(ar); });
    for (int r = 0; r < kMissionCount; ++r) {
        EXPECT_EQ(loaded.m_missions[r].m_nBombType, expected[r]) << "record, row " << r;
        EXPECT_EQ(fromTable.m_missions[r].m_nBombType, expected[r]) << "fixed-part table, row " << r;
        // Only the type is replaced: a row whose 4 became -1 keeps its bomb count.
        EXPECT_EQ(loaded.m_missions[r].m_nBombCount, written.m_missions[r].m_nBombCount) << r;
    }
}

// The predecessor's 78-byte record of a type, filled from fixed figures.
std::array<BYTE, CAir::kRawRecordSize> MakeRawRecord(int role) {
    // Starts as zeros, which also end the two names, copied in below without a terminator. The
    // name has bytes 0 to 26, the short name 27 to 37, the 17 single-byte fields 38 to 54 and the
    // mission rows 55 to 77.
    std::array<BYTE, CAir::kRawRecordSize> raw{};
    const CString name("隼一型");
    const CString shortName("隼");
    std::copy(name.GetString(), name.GetString() + name.GetLength(), raw.begin());
    std::copy(shortName.GetString(), shortName.GetString() + shortName.GetLength(), raw.begin() + 27);
    for (int i = 0; i < 17; ++i)
        raw[38 + i] = static_cast<BYTE>(10 + i);
    // Byte 41 is the fourth field, the role. It has to be set after the loop, which has just put
    // 13 there.
    raw[41] = static_cast<BYTE>(role);
    // Each row lists the offsets of mobility, bomb type, bomb count, the low byte of the range,
    // and a byte the reader must skip. The first row has no such byte; its 0 means none, which is
    // unambiguous because offset 0 belongs to the name.
    const int rows[4][5] = {{55, 56, 57, 58, 0}, {60, 61, 62, 64, 63}, {66, 67, 68, 70, 69}, {72, 73, 74, 76, 75}};
    // Runs on through the rows: 1, 2, 3 for the first, then 4, 5, 6 and so on. The bomb type is
    // taken modulo 4 to stay within 0 to 3, so the second row's 5 becomes 1 and the third row's 8
    // becomes 0.
    int value = 1;
    for (const auto& row : rows) {
        raw[row[0]] = static_cast<BYTE>(value++);
        raw[row[1]] = static_cast<BYTE>(value++ % 4);
        raw[row[2]] = static_cast<BYTE>(value++);
        // The low byte comes first, so each range reads as 0x12 x 256 + 0x34 = 4660.
        raw[row[3]] = 0x34; // range 0x1234 + row
        raw[row[3] + 1] = 0x12;
        if (row[4]) raw[row[4]] = 0xEE; // never read
    }
    // Byte 73 is the bomb type of the last row. The loop wrote 11 % 4 = 3 there, so this must come
    // after it; the loader is expected to give -1 for 255.
    raw[73] = 255; // bombing 2 carries nothing
    return raw;
}

TEST_F(AirTest, PredecessorRecordFillsItsFieldsOnly) {
    const struct {
        // The old record has one block for interception and reconnaissance, and the role decides
        // which of the two rows receives it: role 0 fills interception, role 1 reconnaissance.
        int role;
        int sharedRow; // the row the old interception/reconnaissance bytes go to
        int otherRow;
    } cases[] = {
        {0, kMissionIntercept, kMissionRecon},
        {1, kMissionRecon, kMissionIntercept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        CAir type;
        type.LoadRaw(MakeRawRecord(c.role));
        EXPECT_EQ(type.m_strName, CString("隼一型"));
        EXPECT_EQ(type.m_strShortName, CString("隼"));
        for (int i = 0; i < 17; ++i) {
            // Works because the first 17 entries of kIntFields stand in the record's byte order.
            // Entry 3 is the role, which MakeRawRecord overwrites; entry 4, the man-hours, must
            // read 14.
            EXPECT_EQ(type.*kIntFields[i].member, i == 3 ? c.role : 10 + i) << kIntFields[i].name;
        }
        // These are MakeRawRecord's running numbers: mobilities 1, 4, 7 and 10, counts 3, 6, 9 and
        // 12, and between them the bomb types modulo 4, with -1 in the last row for its 255.
        const AirMissionRow expected[] = {
            {1, 2, 3, 0x1234}, {4, 1, 6, 0x1234}, {7, 0, 9, 0x1234}, {10, -1, 12, 0x1234}};
        const int targets[] = {kMissionMove, c.sharedRow, kMissionBomb1, kMissionBomb2};
        for (int i = 0; i < 4; ++i) {
            const AirMissionRow& row = type.m_missions[targets[i]];
            EXPECT_EQ(row.m_nMobility, expected[i].m_nMobility) << i;
            EXPECT_EQ(row.m_nBombType, expected[i].m_nBombType) << i;
            EXPECT_EQ(row.m_nBombCount, expected[i].m_nBombCount) << i;
            EXPECT_EQ(row.m_nRange, expected[i].m_nRange) << i;
        }
        // The row that the role did not choose, and the airborne row that the old record does not
        // have, must still look like those of a new type.
        EXPECT_EQ(type.m_missions[c.otherRow].m_nMobility, 0);
        EXPECT_EQ(type.m_missions[c.otherRow].m_nBombType, -1);
        EXPECT_EQ(type.m_missions[kMissionAirborne].m_nMobility, 0);
        // What the old record lacks keeps the new type's values.
        EXPECT_EQ(type.m_nSize, 1);
        EXPECT_EQ(type.m_nCarrierBomberGrade, -1);
        EXPECT_EQ(type.m_nPicture, -1);
        EXPECT_EQ(type.m_nCompletionTurn, -1);
    }
}

TEST_F(AirTest, PredecessorNamesStopAtTheirFields) {
    std::array<BYTE, CAir::kRawRecordSize> raw{};
    // Fills both name fields, 27 and 11 bytes, to the last byte with no zero between them. A
    // reader that looked only for a terminator would return all 38 letters as the name.
    std::fill(raw.begin(), raw.begin() + 38, static_cast<BYTE>('A'));
    CAir type;
    type.LoadRaw(raw);
    EXPECT_EQ(type.m_strName, CString(std::string(27, 'A')));
    EXPECT_EQ(type.m_strShortName, CString(std::string(11, 'A')));
}

TEST_F(AirTest, CopyValuesKeepsTheNames) {
    const CAir source = MakeDistinctType();
    CAir target;
    target.m_strName = "二式大艇";
    target.m_strShortName = "二式大艇";
    target.CopyValues(source);
    // CopyValues must carry over everything ExpectSameType compares except the two names, so the
    // expected type is the source with the target's names put back.
    CAir expected = source;
    expected.m_strName = "二式大艇";
    expected.m_strShortName = "二式大艇";
    ExpectSameType(target, expected);
}

TEST_F(AirTest, SpendDevelopmentPoints) {
    const struct {
        // Points go towards what remains, and those that cannot be used come back. With 3
        // remaining, 5 points leave 0 and return 2. A finished type (0) and a cancelled one (-1)
        // stay as they are and return all 5.
        int remaining, n, remainingAfter, returned;
    } cases[] = {
        {10, 3, 7, 0}, {3, 5, 0, 2}, {5, 5, 0, 0}, {0, 5, 0, 5}, {-1, 5, -1, 5}, {8, 0, 8, 0},
    };
    for (const auto& c : cases) {
        CAir type;
        type.m_nDevelopment = c.remaining;
        EXPECT_EQ(type.SpendDevelopmentPoints(c.n), c.returned) << c.remaining << " " << c.n;
        EXPECT_EQ(type.m_nDevelopment, c.remainingAfter) << c.remaining << " " << c.n;
    }
}

TEST_F(AirTest, PatrolRadiusGrowsByReconnaissanceRange) {
    const struct {
        // The radius is 200 plus 100 for each full 200 of range, held at 1200. A range of 1999 has
        // nine full steps and gives 1100, 2000 gives 1200, and 9000 still gives 1200.
        int range, radius;
    } cases[] = {{0, 200}, {199, 200}, {200, 300}, {1999, 1100}, {2000, 1200}, {9000, 1200}};
    for (const auto& c : cases) {
        CAir type;
        type.m_missions[kMissionRecon].m_nRange = c.range;
        // A bombing range this long would give 1200 in each case, so the test fails if the radius
        // is taken from the wrong row.
        type.m_missions[kMissionBomb1].m_nRange = 5000;
        EXPECT_EQ(type.GetPatrolRadius(), c.radius) << c.range;
    }
}

TEST_F(AirTest, HighAltitudeMobilityHalvesWithoutTheFlag) {
    // Half is rounded up: 5 becomes 3 and 1 stays 1, so a type that can fly the mission at all
    // never drops to 0 through halving. With the flag set, the 5 stays 5.
    const struct { int mobility, flag, expected; } cases[] = {{5, 0, 3}, {5, 1, 5}, {4, 0, 2}, {1, 0, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        CAir type;
        type.m_bHighAltitude = c.flag;
        type.m_missions[kMissionIntercept].m_nMobility = c.mobility;
        EXPECT_EQ(type.GetHighAltitudeMobility(kMissionIntercept), c.expected) << c.mobility << " " << c.flag;
    }
}

TEST_F(AirTest, ArmouredBombPower) {
    const struct {
        // The large bomb has 30 against armour 12 and loses 6 with each further point: 18 at 14, 0
        // at 17. Armour 40 shows that the power stops at 0 and does not go negative. The last
        // case, type 4, lies just outside the bomb table.
        int armour, bombType, power;
    } cases[] = {
        {12, kBombLarge, 30}, {13, kBombLarge, 24}, {14, kBombLarge, 18}, {15, kBombLarge, 12},
        {16, kBombLarge, 6},  {17, kBombLarge, 0},  {40, kBombLarge, 0},  {0, kBombTorpedo, 16},
        {6, kBombSmall, 2},   {8, kBombMedium, 16}, {3, kBombNone, 0},    {0, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcArmouredBombPower(c.armour, c.bombType), c.power) << c.armour << " " << c.bombType;
}

TEST_F(AirTest, BombTableOutsideItsTypesGivesNothing) {
    // Tries both sides of the valid types 0 to 3. The -1 matters in practice, since it is what an
    // empty mission row holds.
    for (int bombType : {-1, 4, 100}) {
        EXPECT_EQ(GetBombAmmoCost(bombType), 0);
        EXPECT_EQ(GetBombPenetration(bombType), 0);
        EXPECT_EQ(GetBombPower(bombType), 0);
    }
    EXPECT_EQ(GetBombAmmoCost(kBombLarge), 80);
    EXPECT_EQ(GetBombPenetration(kBombMedium), 8);
    EXPECT_EQ(GetBombPower(kBombTorpedo), 20);
}

TEST_F(AirTest, LoadsAndAmmunition) {
    CAir type;
    // The row is given as mobility, bomb type, bomb count, range.
    type.m_missions[kMissionBomb1] = {5, kBombLarge, 2, 800};
    type.m_missions[kMissionBomb2] = {5, kBombTorpedo, 1, 800};
    type.m_missions[kMissionRecon] = {5, kBombMedium, 4, 800};
    EXPECT_EQ(type.GetBombLoad(), 6);
    // Ammunition is the cost of one bomb times the count: two large ones at 80 each make 160.
    EXPECT_EQ(type.GetMissionAmmo(kMissionBomb1), 160);
    EXPECT_EQ(type.GetMissionAmmo(kMissionBomb2), 100);
    EXPECT_EQ(type.GetMissionAmmo(kMissionRecon), 200);
    EXPECT_EQ(type.GetMissionAmmo(kMissionMove), 0);
    // kMissionCount is one past the last row; the call has to answer 0 without reading there.
    EXPECT_EQ(type.GetMissionAmmo(kMissionCount), 0);
    EXPECT_TRUE(type.CarriesBombs(kMissionBomb1));
    EXPECT_FALSE(type.CarriesBombs(kMissionBomb2)) << "a torpedo is no bomb";
    EXPECT_FALSE(type.CarriesBombs(kMissionMove));
    EXPECT_FALSE(type.CarriesBombs(-1));

    type.m_nFixedGunPower = 7;
    type.m_nFixedCannonPower = 9;
    // One gun figure is used, not the sum of the two, which would be 16.
    EXPECT_EQ(type.GetGunPower(), 9);
}

TEST_F(AirTest, ClassesBySizeKindAndTakeoff) {
    // Indexed by size. Sizes 1, 4 and 6 have factors of their own, and the rest give the neutral
    // 10, including 0 and 7 at the ends of the list.
    const int sizeFactors[] = {10, 8, 10, 10, 12, 10, 14, 10};
    for (int size = 0; size < 8; ++size) {
        CAir type;
        type.m_nSize = size;
        EXPECT_EQ(type.GetSizeHitFactor(), sizeFactors[size]) << size;
    }
    // Indexed by kind: 5, 8, 9 and 10 count as large.
    const bool large[] = {false, false, false, false, false, true, false, false, true, true, true};
    for (int kind = 0; kind < 11; ++kind) {
        CAir type;
        type.m_nKind = kind;
        EXPECT_EQ(type.IsLargeAircraft(), large[kind]) << kind;
    }
    // Indexed by take-off class; the classes from 2 up are the ones on water.
    const bool seaplane[] = {false, false, true, true, true};
    for (int takeoff = 0; takeoff < 5; ++takeoff) {
        CAir type;
        type.m_nTakeoffClass = takeoff;
        EXPECT_EQ(type.IsSeaplane(), seaplane[takeoff]) << takeoff;
    }
}

using Formatter = std::function<void(const CAir&, CString&)>;

// One row of a text table: setUp changes a new type, format writes its text. std::function takes
// member functions such as &CAir::GetTypeName as well as the lambdas that MissionTexts builds to
// pass a row and a width.
struct TextCase {
    const char* what;
    std::function<void(CAir&)> setUp;
    Formatter format;
    const char* expected;
};

void ExpectTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases) {
        // Each case starts from a new type, so one with an empty setUp shows how the defaults
        // print.
        CAir type;
        c.setUp(type);
        // The text starts out non-empty, so a formatter that returns without writing fails, above
        // all where the expected text is empty.
        CString text("stale");
        c.format(type, text);
        EXPECT_EQ(text, CString(c.expected)) << c.what;
    }
}

TEST_F(AirTest, NamesOfTheCodes) {
    // A code outside its table, such as nation 6, kind -1 or role 2, gives an empty text.
    ExpectTexts({
        {"navy", [](CAir& t) { t.m_nNationality = 0; }, &CAir::GetCountryName, "日本海軍"},
        {"dutch", [](CAir& t) { t.m_nNationality = 5; }, &CAir::GetCountryName, "ｵﾗﾝﾀﾞ"},
        {"no nation", [](CAir& t) { t.m_nNationality = 6; }, &CAir::GetCountryName, ""},
        {"kind 0", [](CAir& t) { t.m_nKind = 0; }, &CAir::GetTypeName, "艦上戦闘機"},
        {"kind 10", [](CAir& t) { t.m_nKind = 10; }, &CAir::GetTypeName, "輸送機"},
        {"kind -1", [](CAir& t) { t.m_nKind = -1; }, &CAir::GetTypeName, ""},
        {"takeoff 3", [](CAir& t) { t.m_nTakeoffClass = 3; }, &CAir::GetTakeoffName, "水上艦載機"},
        {"takeoff 4", [](CAir& t) { t.m_nTakeoffClass = 4; }, &CAir::GetTakeoffName, "特殊水上機"},
        {"fighter", [](CAir& t) { t.m_nRole = 0; }, &CAir::GetRoleName, "戦闘機"},
        {"bomber", [](CAir& t) { t.m_nRole = 1; }, &CAir::GetRoleName, "爆撃機"},
        {"fighter letter", [](CAir& t) { t.m_nRole = 0; }, &CAir::GetRoleLetter, "Ｆ"},
        {"bomber letter", [](CAir& t) { t.m_nRole = 1; }, &CAir::GetRoleLetter, "Ｂ"},
        {"role 2", [](CAir& t) { t.m_nRole = 2; }, &CAir::GetRoleLetter, ""},
    });
}

TEST_F(AirTest, FiguresOfTheDataSheet) {
    // Some figures are padded to two places (" 3" man-hours, " 4" for a gun) and others are not
    // ("5" failure). A gun power of 0 prints as dashes. Transport capacity is held in tenths of a
    // ton: 25 prints as 2.5t, and 30 as 3t without the decimal.
    ExpectTexts({
        {"man-hours", [](CAir& t) { t.m_nManHours = 3; }, &CAir::FormatManHours, " 3"},
        {"iron", [](CAir& t) { t.m_nIron = 12; }, &CAir::FormatIronCost, "12"},
        {"aluminium", [](CAir& t) { t.m_nAluminium = 150; }, &CAir::FormatAluminiumCost, "150"},
        {"failure", [](CAir& t) { t.m_nFailureRate = 5; }, &CAir::FormatFailureRate, "5"},
        {"failure %", [](CAir& t) { t.m_nFailureRate = 5; }, &CAir::FormatFailureRatePercent, "5%"},
        {"maintenance", [](CAir& t) { t.m_nMaintenancePoints = 14; }, &CAir::FormatMaintenance, "14"},
        {"fuel", [](CAir& t) { t.m_nFuel = 2; }, &CAir::FormatFuel, "2"},
        {"defence", [](CAir& t) { t.m_nDefence = 0; }, &CAir::FormatDefence, "0"},
        {"no fixed gun", [](CAir&) {}, &CAir::FormatFixedGunPower, "--"},
        {"fixed gun", [](CAir& t) { t.m_nFixedGunPower = 4; }, &CAir::FormatFixedGunPower, " 4"},
        {"fixed cannon", [](CAir& t) { t.m_nFixedCannonPower = 16; }, &CAir::FormatFixedCannonPower, "16"},
        {"no turret", [](CAir&) {}, &CAir::FormatTurretGunPower, "--"},
        {"night", [](CAir& t) { t.m_bNightFlight = 1; }, &CAir::FormatNightFlag, "○"},
        {"no high altitude", [](CAir&) {}, &CAir::FormatHighAltitudeFlag, "×"},
        {"dive", [](CAir& t) { t.m_bDiveBomber = 1; }, &CAir::FormatDiveFlag, "○"},
        {"no transport", [](CAir&) {}, &CAir::FormatTransportCapacity, "搭載不可"},
        {"2.5t", [](CAir& t) { t.m_nTransportCapacity = 25; }, &CAir::FormatTransportCapacity, "2.5t"},
        {"3t", [](CAir& t) { t.m_nTransportCapacity = 30; }, &CAir::FormatTransportCapacity, "3t"},
        {"0.5t", [](CAir& t) { t.m_nTransportCapacity = 5; }, &CAir::FormatTransportCapacity, "0.5t"},
        {"army produced",
         [](CAir& t) {
             // This case and the next share the number 420, so only the nationality can make the
             // difference between the figure and the question marks.
             t.m_nNationality = 1;
             t.m_nTotalProduced = 420;
         },
         &CAir::FormatTotalProduced, "420"},
        {"usa produced",
         [](CAir& t) {
             t.m_nNationality = 2;
             t.m_nTotalProduced = 420;
         },
         &CAir::FormatTotalProduced, "????"},
    });
}

TEST_F(AirTest, MissionTexts) {
    // Rows not set here keep mobility 0, which stands for a mission the type cannot fly; they
    // supply the cases with dashes. The second bombing row has mobility but range 0, so the two
    // kinds of dashes are tested apart.
    const auto carrierBomber = [](CAir& t) {
        t.m_missions[kMissionMove] = {12, kBombNone, 0, 1500};
        t.m_missions[kMissionBomb1] = {8, kBombMedium, 1, 850};
        t.m_missions[kMissionBomb2] = {7, kBombTorpedo, 1, 0};
        // Without the flag, mobility is halved at high altitude, so the 12 of the move row prints
        // as 6.
        t.m_bHighAltitude = 0;
    };
    // Binds a row number to a formatter that takes one, giving the two-argument form TextCase
    // needs. The inner lambda captures by value because it outlives this call's parameters.
    const auto row = [](auto method, int r) { return [=](const CAir& t, CString& s) { (t.*method)(r, s); }; };
    const auto rowWidth = [](auto method, int r, int w) {
        return [=](const CAir& t, CString& s) { (t.*method)(r, s, w); };
    };
    ExpectTexts({
        {"mobility", carrierBomber, rowWidth(&CAir::FormatMissionMobility, kMissionBomb1, 2), " 8"},
        {"no mobility", carrierBomber, rowWidth(&CAir::FormatMissionMobility, kMissionRecon, 3), "---"},
        {"high altitude", carrierBomber, rowWidth(&CAir::FormatHighAltitudeMobility, kMissionMove, 3), "  6"},
        {"high altitude none", carrierBomber, rowWidth(&CAir::FormatHighAltitudeMobility, kMissionRecon, 2), "--"},
        {"range", carrierBomber, row(&CAir::FormatMissionRange, kMissionBomb1), " 850"},
        {"no range", carrierBomber, row(&CAir::FormatMissionRange, kMissionBomb2), "----"},
        {"range km", carrierBomber, row(&CAir::FormatMissionRangeKm, kMissionMove), "1500km"},
        {"no range km", carrierBomber, row(&CAir::FormatMissionRangeKm, kMissionBomb2), "------"},
        {"bombs", carrierBomber, row(&CAir::FormatMissionBombs, kMissionBomb1), "中型×1"},
        {"torpedo", carrierBomber, row(&CAir::FormatMissionBombs, kMissionBomb2), "魚雷×1"},
        {"no bombs", carrierBomber, row(&CAir::FormatMissionBombs, kMissionMove), "なし"},
        {"bomb name", carrierBomber, row(&CAir::GetBombName, kMissionBomb2), "航空魚雷"},
        {"no bomb name", carrierBomber, row(&CAir::GetBombName, kMissionMove), "なし"},
        {"row with bombs", carrierBomber, row(&CAir::FormatMissionRow, kMissionBomb1), "機動 8 航続 850km 中型×1"},
        {"row without", carrierBomber, row(&CAir::FormatMissionRow, kMissionMove), "機動12 航続1500km 爆弾なし"},
        {"row no range", carrierBomber, row(&CAir::FormatMissionRow, kMissionBomb2), "機動 7 航続------ 魚雷×1"},
        {"row not flown", carrierBomber, row(&CAir::FormatMissionRow, kMissionAirborne), "機動-- 航続------ --------"},
        {"row outside", carrierBomber, row(&CAir::FormatMissionRow, 6), "機動-- 航続------ --------"},
    });
}

TEST_F(AirTest, DevelopmentTimeOfJapaneseTypes) {
    const struct {
        // Tenths of a month. Whole months print in full-width digits without a decimal, so 30 and
        // 120 look different from 25 and 125. Both 0 and -1, finished and cancelled, print as
        // dashes.
        int remaining;
        const char* text;
    } cases[] = {
        {25, "2.5ヶ月"},   {30, "３ヶ月"},  {5, "0.5ヶ月"},   {125, "12.5ヶ月"},
        {120, "１２ヶ月"}, {0, "--------"}, {-1, "--------"},
    };
    for (int nationality : {kAirNationNavy, kAirNationArmy}) {
        for (const auto& c : cases) {
            CAir type;
            type.m_nNationality = nationality;
            type.m_nDevelopment = c.remaining;
            CString text;
            type.GetDevelopmentTimeText(text);
            EXPECT_EQ(text, CString(c.text)) << nationality << " " << c.remaining;
        }
    }
}

TEST_F(AirTest, DevelopmentTextsOfAlliedTypesNeedTheDataFreeFlag) {
    CAirArray types;
    const struct {
        // For an allied type m_nDevelopment is a state from 0 to 2 that picks the status word, not
        // the work left; the time text comes from the completion turn. With the flag at 0 both are
        // masked.
        int flag, state;
        const char* status;
        const char* time;
    } cases[] = {
        {0, 2, "????????", "????????"},
        {1, 0, "未開発", "48ﾀｰﾝ"},
        {1, 1, "旧式機", "48ﾀｰﾝ"},
        {1, 2, "新型機", "48ﾀｰﾝ"},
    };
    for (const auto& c : cases) {
        // Sets the global flag directly; the fixture's TearDown puts it back to 0.
        CheckFlags[CFDATAFREE] = c.flag;
        CAir type;
        type.m_nNationality = kAirNationUsa;
        type.m_nDevelopment = c.state;
        type.m_nCompletionTurn = 48;
        CString status, time;
        type.GetDevelopmentStatusText(types, status);
        type.GetDevelopmentTimeText(time);
        EXPECT_EQ(status, CString(c.status)) << c.flag << " " << c.state;
        EXPECT_EQ(time, CString(c.time)) << c.flag << " " << c.state;
    }
}

TEST_F(AirTest, DevelopmentStatusOfJapaneseTypes) {
    // Line 3 of the navy: order 0 finished, order 1 is the type under test, order 2 follows.
    const struct {
        const char* what;
        // While the previous model still has work left, a type with no points spent counts as not
        // developed. Once that model is finished (0) or cancelled (-1), the type counts as in
        // development. The -2 tests a line that has no earlier model at all.
        int previousRemaining; // -2: no previous model in the line
        // Remaining 100 of 100 means nothing has been spent yet. The prototype is ready at a
        // quarter left: 26 of 100 is still in development, 25 is not. At 26 the previous model's
        // 40 no longer matters.
        int remaining, points;
        const char* status;
    } cases[] = {
        {"cancelled", 0, -1, 100, "開発中止"},
        {"finished", 0, 0, 100, "開発終了"},
        {"ready to start", 0, 100, 100, "開発中"},
        {"after a cancelled one", -1, 100, 100, "開発中"},
        {"previous still in work", 40, 100, 100, "未開発"},
        {"first of its line", -2, 100, 100, "未開発"},
        {"under way", 40, 26, 100, "開発中"},
        {"prototype", 40, 25, 100, "試作完成"},
    };
    for (const auto& c : cases) {
        CAirArray types;
        // The array is made owner of its elements, so the two types created with new below are
        // left to it.
        types.m_bOwnsElements = TRUE;
        auto* previous = new CAir;
        previous->m_nDevelopmentCategory = 3;
        // Order 5 puts this entry behind the type under test, whose order is 1, so the line then
        // has no model before it.
        previous->m_nDevelopmentOrder = c.previousRemaining == -2 ? 5 : 0;
        previous->m_nDevelopment = c.previousRemaining;
        types.Add(previous);
        auto* type = new CAir;
        type->m_nDevelopmentCategory = 3;
        type->m_nDevelopmentOrder = 1;
        type->m_nDevelopment = c.remaining;
        type->m_nDevelopmentPoints = c.points;
        types.Add(type);
        CString text;
        type->GetDevelopmentStatusText(types, text);
        EXPECT_EQ(text, CString(c.status)) << c.what;
    }
}

} // namespace
