/*
 * Checks a unit type's saved records, its rules by kind and the texts made from its fields. Two
 * tables of member pointers drive the record tests: one lists the integer fields to fill and
 * compare, the other tells which record version added which field. A separate writer builds the
 * record of a given version by hand, so the class's own reading and writing are measured against
 * bytes it did not produce. The development texts also depend on the global CheckFlags, which the
 * fixture sets back to 0 after each test.
 */
#include "model/Corps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "core/CheckFlags.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

// Pairs a member pointer with a label, so one loop can handle the fields and a failure still names
// the one that differs.
struct IntField {
    const char* name;
    int CCorps::*member;
};

// Both MakeDistinctType and ExpectSameType walk this table. An integer field left out of it would
// be neither filled nor compared, and the record tests would not notice its loss.
constexpr IntField kIntFields[] = {
    {"kind", &CCorps::m_nKind},
    {"tank kind", &CCorps::m_nTankKind},
    {"anti-personnel", &CCorps::m_nAntiPersonnelFire},
    {"anti-tank", &CCorps::m_nAntiTankFire},
    {"extra anti-tank", &CCorps::m_nExtraAntiTankFire},
    {"security", &CCorps::m_nSecurityFire},
    {"anti-air", &CCorps::m_nAntiAirFire},
    {"durability", &CCorps::m_nDurability},
    {"iron", &CCorps::m_nIron},
    {"mobilization", &CCorps::m_nMobilization},
    {"nationality", &CCorps::m_nNationality},
    {"amphibious", &CCorps::m_bAmphibious},
    {"weight", &CCorps::m_nWeight},
    {"air transport", &CCorps::m_nAirTransportWeight},
    {"category", &CCorps::m_nDevelopmentCategory},
    {"order", &CCorps::m_nDevelopmentOrder},
    {"points", &CCorps::m_nDevelopmentPoints},
    {"cost", &CCorps::m_nDevelopmentCost},
    {"completion", &CCorps::m_nCompletionTurn},
    {"status", &CCorps::m_nDevelopmentStatus},
    {"picture", &CCorps::m_nPicture},
    {"secret", &CCorps::m_bSecret},
    {"history", &CCorps::m_nHistory},
    {"total production", &CCorps::m_nTotalProduction},
};

// The fields later record versions added, in record order.
struct GatedField {
    // The first version whose record holds the field; every later version holds it too.
    int since;
    int CCorps::*member;
};
// The order is part of the format, because WriteRecordOfVersion emits the fields in table order. A
// field of a new version belongs at the end.
constexpr GatedField kGatedFields[] = {
    {2, &CCorps::m_nDevelopmentCategory},
    {2, &CCorps::m_nDevelopmentOrder},
    {2, &CCorps::m_nDevelopmentPoints},
    {2, &CCorps::m_nDevelopmentCost},
    {2, &CCorps::m_nCompletionTurn},
    {2, &CCorps::m_nDevelopmentStatus},
    {2, &CCorps::m_nPicture},
    {2, &CCorps::m_nNationality},
    {2, &CCorps::m_nTankKind},
    {3, &CCorps::m_bSecret},
    {4, &CCorps::m_nWeight},
    {5, &CCorps::m_bAmphibious},
    {6, &CCorps::m_nHistory},
    {7, &CCorps::m_nAirTransportWeight},
    {8, &CCorps::m_nExtraAntiTankFire},
    {9, &CCorps::m_nTotalProduction},
};

// Gives each listed field its own value, 201 for the kind up to 224 for the total production, so
// two fields swapped in a record cannot go unnoticed.
CCorps MakeDistinctType() {
    CCorps type;
    type.m_strShortName = "チハ";
    type.m_strName = "九七式中戦車";
    int value = 201;
    for (const IntField& field : kIntFields)
        type.*field.member = value++;
    return type;
}

void ExpectSameType(const CCorps& actual, const CCorps& expected) {
    EXPECT_EQ(actual.m_strShortName, expected.m_strShortName);
    EXPECT_EQ(actual.m_strName, expected.m_strName);
    for (const IntField& field : kIntFields)
        EXPECT_EQ(actual.*field.member, expected.*field.member) << field.name;
}

// The record of one version, laid out field by field as the saved games of that version hold it.
void WriteRecordOfVersion(CArchive& ar, int version, const CCorps& t) {
    // The version comes first because it decides how much follows. The short name, kind, full name
    // and the seven figures below are in the record of every version.
    ar << std::int32_t{version} << t.m_strShortName << std::int32_t{t.m_nKind} << t.m_strName;
    for (int value : {t.m_nSecurityFire, t.m_nAntiPersonnelFire, t.m_nAntiTankFire, t.m_nAntiAirFire, t.m_nDurability,
                      t.m_nIron, t.m_nMobilization})
        ar << std::int32_t{value};
    // Version 4, for example, writes the nine fields of version 2, then the secret flag and the
    // weight, and leaves out the last five entries.
    for (const GatedField& field : kGatedFields) {
        if (version >= field.since) ar << std::int32_t{t.*field.member};
    }
}

class CorpsTest : public ::testing::Test {
protected:
    // CheckFlags is global and outlives the fixture, so a flag set by one test would otherwise
    // change the texts expected by the next. TearDown also runs after a failed test.
    void TearDown() override { CheckFlags[CFDATAFREE] = 0; }
};

TEST_F(CorpsTest, StoresTheCurrentLayoutAndReadsItBack) {
    CCorps type = MakeDistinctType();
    // A round trip alone would pass if storing and loading shared the same mistake, so the bytes
    // are first compared with the hand-written version 9 record.
    const RecordBytes stored = WriteRecord([&](CArchive& ar) { type.Serialize(ar); });
    EXPECT_EQ(stored, WriteRecord([&](CArchive& ar) { WriteRecordOfVersion(ar, 9, type); }));

    CCorps loaded;
    ReadRecord(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectSameType(loaded, type);
}

TEST_F(CorpsTest, ReadsEveryOlderVersionWithItsDefaults) {
    const CCorps written = MakeDistinctType();
    // Supplies the expected value of each field that an old record lacks: the loaded object must
    // keep what its constructor gave it.
    const CCorps fresh;
    for (int version = 1; version <= CCorps::kRecordVersion; ++version) {
        SCOPED_TRACE(version);
        const RecordBytes bytes =
            WithSentinel(WriteRecord([&](CArchive& ar) { WriteRecordOfVersion(ar, version, written); }));
        CCorps loaded;
        ReadRecord(bytes, [&](CArchive& ar) {
            loaded.Serialize(ar);
            // The sentinel follows the record directly. Reading one field too many or too few for
            // this version would give another value here.
            EXPECT_EQ(ReadInt(ar), kRecordSentinel) << "the reader stopped off the record's end";
        });
        CCorps expected = written;
        // For version 3 this resets the fields added by versions 4 to 9 and keeps those of
        // versions 2 and 3 as written.
        for (const GatedField& field : kGatedFields) {
            if (version < field.since) expected.*field.member = fresh.*field.member;
        }
        ExpectSameType(loaded, expected);
    }
}

// States the defaults as plain numbers. The test of all versions takes them from a new object and
// would follow a changed constructor without failing.
TEST_F(CorpsTest, VersionOneLeavesDevelopmentAtTheDefaults) {
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { WriteRecordOfVersion(ar, 1, MakeDistinctType()); });
    CCorps loaded;
    ReadRecord(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_nPicture, -1);
    EXPECT_EQ(loaded.m_nHistory, -1);
    EXPECT_EQ(loaded.m_nAirTransportWeight, -1);
    for (int CCorps::*member :
         {&CCorps::m_nDevelopmentCategory, &CCorps::m_nDevelopmentOrder, &CCorps::m_nDevelopmentPoints,
          &CCorps::m_nDevelopmentCost, &CCorps::m_nCompletionTurn, &CCorps::m_nDevelopmentStatus,
          &CCorps::m_nNationality, &CCorps::m_nTankKind, &CCorps::m_bSecret, &CCorps::m_nWeight})
        EXPECT_EQ(loaded.*member, 0);
}

// Tries every length from 0 to one byte short, so cuts fall inside names and integers as well as
// between fields. The target must stay as it was, which means that no member may be assigned until
// the whole record has been read.
TEST_F(CorpsTest, RecordCutShortThrowsAndLeavesTheTypeAlone) {
    CCorps source = MakeDistinctType();
    const RecordBytes whole = WriteRecord([&](CArchive& ar) { source.Serialize(ar); });
    CCorps before;
    before.m_strShortName = "チヘ";
    before.m_nDurability = 30;
    for (size_t length = 0; length < whole.size(); ++length) {
        const RecordBytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        CCorps target = before;
        EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException) << length;
        ExpectSameType(target, before);
    }
}

TEST_F(CorpsTest, DevelopmentRecordOfTheLandWeaponFile) {
    CCorps source;
    source.m_nDevelopmentStatus = 3;
    source.m_nPicture = 17;
    const RecordBytes stored = WriteRecord([&](CArchive& ar) { source.SerializeDevelopment(ar); });
    // The record is three 32-bit values: the tag 11, the development status and the picture.
    EXPECT_EQ(stored, WriteRecord([](CArchive& ar) { ar << std::int32_t{11} << std::int32_t{3} << std::int32_t{17}; }));

    // The target starts with other values in all its fields, which shows that loading changes the
    // status and the picture and nothing else.
    CCorps target = MakeDistinctType();
    CCorps expected = target;
    expected.m_nDevelopmentStatus = 3;
    expected.m_nPicture = 17;
    ReadRecord(WithSentinel(stored), [&](CArchive& ar) {
        target.SerializeDevelopment(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    ExpectSameType(target, expected);

    // With these tags the reader must stop after the tag. The sentinel comes next, so reading a
    // status or picture regardless would consume it.
    for (std::int32_t tag : {0, 10, 12}) {
        CCorps untouched = MakeDistinctType();
        ReadRecord(WithSentinel(WriteRecord([&](CArchive& ar) { ar << tag; })), [&](CArchive& ar) {
            untouched.SerializeDevelopment(ar);
            EXPECT_EQ(ReadInt(ar), kRecordSentinel) << "a record tagged " << tag << " is its tag alone";
        });
        ExpectSameType(untouched, MakeDistinctType());
    }

    // Dropping two bytes cuts into the picture after the status is complete. The status must still
    // not be stored, or the object would end up half updated.
    CCorps cut = MakeDistinctType();
    EXPECT_THROW(
        ReadRecord(RecordBytes(stored.begin(), stored.end() - 2), [&](CArchive& ar) { cut.SerializeDevelopment(ar); }),
        CArchiveException);
    ExpectSameType(cut, MakeDistinctType());
}

// Copy takes over the integer fields but leaves the target's two names, so the expected object is
// the source with the old names put back.
TEST_F(CorpsTest, CopyKeepsTheNames) {
    CCorps target;
    target.m_strShortName = "ホロ";
    target.m_strName = "四式十五糎自走砲";
    target.Copy(MakeDistinctType());
    CCorps expected = MakeDistinctType();
    expected.m_strShortName = "ホロ";
    expected.m_strName = "四式十五糎自走砲";
    ExpectSameType(target, expected);
}

// Of the kinds tried, 7 alone is a vehicle, while 0, 5, 6 and 7 count as attack kinds. The values
// 8 and -1 lie outside the range and must answer no to all three questions.
TEST_F(CorpsTest, KindsOfUnits) {
    const struct {
        int kind;
        bool vehicle;
        int vehicleKind;
        bool attack;
    } cases[] = {
        {0, false, 0, true}, {1, false, 0, false}, {2, false, 0, false}, {3, false, 0, false}, {4, false, 0, false},
        {5, false, 0, true}, {6, false, 0, true},  {7, true, 1, true},   {8, false, 0, false}, {-1, false, 0, false},
    };
    for (const auto& c : cases) {
        CCorps type;
        type.m_nKind = c.kind;
        EXPECT_EQ(type.IsVehicle(), c.vehicle) << c.kind;
        EXPECT_EQ(type.IsVehicleKind(), c.vehicleKind) << c.kind;
        EXPECT_EQ(type.IsAttackKind(), c.attack) << c.kind;
    }
}

// Which arguments count depends on the kind. For kind 0 the first one raises 12 by 5 to 17, all
// three give 22, and the third alone adds nothing. For kind 7 only the third matters, and it adds
// the 5 once even when it is 2.
TEST_F(CorpsTest, AntiTankFireTakesTheBonusesOfItsKind) {
    const struct {
        int kind, a, b, c, fire;
    } cases[] = {
        {0, 0, 0, 0, 12}, {0, 1, 1, 1, 22}, {0, 1, 0, 0, 17}, {0, 0, 0, 1, 12},
        {7, 0, 0, 0, 12}, {7, 1, 1, 1, 17}, {7, 1, 1, 0, 12}, {7, 0, 0, 2, 17},
    };
    for (const auto& c : cases) {
        CCorps type;
        type.m_nKind = c.kind;
        type.m_nAntiTankFire = 12;
        type.m_nExtraAntiTankFire = 5;
        EXPECT_EQ(type.GetAntiTankFire(c.a, c.b, c.c), c.fire) << c.kind << " " << c.a << c.b << c.c;
    }
}

// The return value is the part of n that was not needed: with 3 points remaining and 5 to spend, 0
// remain and 2 come back. The remaining points stop at 0.
TEST_F(CorpsTest, ConsumeDevelopmentPoints) {
    const struct {
        int remaining, n, remainingAfter, returned;
    } cases[] = {{3, 5, 0, 2}, {0, 5, 0, 5}, {10, 4, 6, 0}, {4, 4, 0, 0}, {6, 0, 6, 0}};
    for (const auto& c : cases) {
        CCorps type;
        type.m_nDevelopmentPoints = c.remaining;
        EXPECT_EQ(type.ConsumeDevelopmentPoints(c.n), c.returned) << c.remaining << " " << c.n;
        EXPECT_EQ(type.m_nDevelopmentPoints, c.remainingAfter) << c.remaining << " " << c.n;
    }
}

// A std::function can hold a member function pointer and call it on its first argument, so plain
// getters such as GetWeightText go into the table without a lambda.
struct TextCase {
    const char* what;
    std::function<void(CCorps&)> setUp;
    std::function<void(const CCorps&, CString&)> format;
    const char* expected;
};

void ExpectTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases) {
        CCorps type;
        c.setUp(type);
        // The old content makes a formatter fail if it appends or leaves the string untouched,
        // even where the expected text is empty.
        CString text("stale");
        c.format(type, text);
        EXPECT_EQ(text, CString(c.expected)) << c.what;
    }
}

TEST_F(CorpsTest, FiguresAndNames) {
    // This getter takes three more arguments than TextCase passes, so they are bound here. The
    // inner lambda copies them because it runs after the outer call has returned.
    const auto antiTank = [](int a, int b, int c) {
        return [=](const CCorps& t, CString& s) { t.GetAntiTankFireText(s, a, b, c); };
    };
    // Fire against tanks and personnel is shown in tenths, 35 as 3.5, but security fire is shown
    // as it is. Air transport weight is divided by ten and cut to a whole number, 25 giving 2t;
    // its default of -1 gives a dash.
    ExpectTexts({
        {"weight", [](CCorps& t) { t.m_nWeight = 15; }, &CCorps::GetWeightText, "15"},
        {"japan", [](CCorps& t) { t.m_nNationality = 0; }, &CCorps::GetNationName, "日本"},
        {"common", [](CCorps& t) { t.m_nNationality = 4; }, &CCorps::GetNationName, "共通"},
        {"no nation", [](CCorps& t) { t.m_nNationality = 5; }, &CCorps::GetNationName, ""},
        {"self-propelled", [](CCorps& t) { t.m_nTankKind = 1; }, &CCorps::GetVehicleKindName, "自走砲"},
        {"units", [](CCorps& t) { t.m_nTankKind = 4; }, &CCorps::GetVehicleKindName, "部隊"},
        {"amphibious", [](CCorps& t) { t.m_bAmphibious = 1; }, &CCorps::GetAmphibiousText, "○"},
        {"not amphibious", [](CCorps&) {}, &CCorps::GetAmphibiousText, "×"},
        {"anti-tank", [](CCorps& t) { t.m_nAntiTankFire = 35; }, antiTank(0, 0, 0), "3.5"},
        {"anti-tank bonus",
         [](CCorps& t) {
             // Kind 0 adds the extra fire for each of the first two arguments: 8 + 6 + 6 = 20,
             // shown as 2.0.
             t.m_nKind = 0;
             t.m_nAntiTankFire = 8;
             t.m_nExtraAntiTankFire = 6;
         },
         antiTank(1, 1, 0), "2.0"},
        {"anti-personnel", [](CCorps& t) { t.m_nAntiPersonnelFire = 3; }, &CCorps::GetAntiPersonnelFireText, "0.3"},
        {"security", [](CCorps& t) { t.m_nSecurityFire = 4; }, &CCorps::GetSecurityFireText, "4"},
        {"no security", [](CCorps& t) { t.m_nSecurityFire = -1; }, &CCorps::GetSecurityFireText, "--"},
        {"airlift", [](CCorps& t) { t.m_nAirTransportWeight = 25; }, &CCorps::GetAirTransportText, "2t"},
        {"no airlift", [](CCorps&) {}, &CCorps::GetAirTransportText, "-"},
        {"airlift number", [](CCorps& t) { t.m_nAirTransportWeight = 140; }, &CCorps::GetAirTransportNumberText, "14"},
        {"no airlift number", [](CCorps&) {}, &CCorps::GetAirTransportNumberText, "-"},
    });
}

TEST_F(CorpsTest, TotalProductionIsSecretForForeignTypes) {
    // Indexed by nationality: 0 and 4 show the figure, 1 to 3 hide it.
    const char* const expected[] = {"321", "???", "???", "???", "321"};
    for (int nationality = 0; nationality < 5; ++nationality) {
        CCorps type;
        type.m_nNationality = nationality;
        type.m_nTotalProduction = 321;
        CString text;
        type.GetTotalProductionText(text);
        EXPECT_EQ(text, CString(expected[nationality])) << nationality;
    }
}

// Ten points make a month, so 25 gives 2.5 months. Statuses 3 and 4 have no time left, and the
// state then shows the status name instead. Nationality 4 gives dashes with the flag on or off.
// Nationality 1 shows question marks while the flag is 0; with the flag set, nationalities 1 and 3
// show a status name and the completion date.
TEST_F(CorpsTest, DevelopmentTexts) {
    const struct {
        int flag, nationality, status, points;
        const char* statusText;
        const char* time;
        // Differs from the time in its digits: a fraction has full-width digits here and
        // half-width ones there, while a whole number of months is full-width in both.
        const char* state;
    } cases[] = {
        {0, 0, 1, 25, "開発中", "2.5ヶ月", "２.５ヶ月"},
        {0, 0, 0, 30, "未開発", "３ヶ月", "３ヶ月"},
        {0, 0, 2, 125, "試作完成", "12.5ヶ月", "１２.５ヶ月"},
        {0, 0, 3, 0, "開発終了", "--------", "開発終了"},
        {0, 0, 4, 30, "開発中止", "--------", "開発中止"},
        {0, 4, 3, 30, "--------", "--------", "--------"},
        {1, 4, 3, 30, "--------", "--------", "--------"},
        {0, 1, 6, 30, "????????", "????????", "????????"},
        {1, 1, 6, 30, "新型機", "1942年1月第1ターン", "1942年1月第1ターン"},
        {1, 3, 5, 30, "旧式機", "1942年1月第1ターン", "1942年1月第1ターン"},
    };
    for (const auto& c : cases) {
        // Must be set before the getters run, since they read the flag when called.
        CheckFlags[CFDATAFREE] = c.flag;
        CCorps type;
        type.m_nNationality = c.nationality;
        type.m_nDevelopmentStatus = c.status;
        type.m_nDevelopmentPoints = c.points;
        // Turn 10 is the first turn of January 1942 in the expected dates. The other rows must not
        // show it.
        type.m_nCompletionTurn = 10;
        CString status, time, state;
        type.GetDevelopmentStatusText(status);
        type.GetDevelopmentTimeText(time);
        type.GetDevelopmentStateText(state);
        const testing::Message where = testing::Message()
                                       << "flag " << c.flag << " nation " << c.nationality << " status " << c.status;
        EXPECT_EQ(status, CString(c.statusText)) << where;
        EXPECT_EQ(time, CString(c.time)) << where;
        EXPECT_EQ(state, CString(c.state)) << where;
    }
}

} // namespace
