/*
 * Exercises the array of corps types through a fixture that holds one array and hands out raw
 * pointers to what it adds. Each test builds a small list by hand, runs one group of the array's
 * operations on it and checks the outcome through those pointers or through list positions.
 * Positions follow the order of the Add calls, so a type inserted into a test shifts the indices
 * expected further down. Two tests touch state outside the fixture: one seeds the random generator
 * itself, the other installs a notice handler and puts the previous one back.
 */
#include "model/CorpsArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/AppHelpers.h"
#include "model/ObjectChangedNotice.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

class CorpsArrayTest : public ::testing::Test {
protected:
    // The tests create types with new and have no delete of their own; the flag leaves releasing
    // them to the array.
    CorpsArrayTest() { m_types.m_bOwnsElements = TRUE; }

    // The pointer returned still belongs to m_types; callers use it to set further fields once the
    // type is in the list.
    CCorps* Add(int category, int order, int status, int nationality = kCorpsNationJapan) {
        auto* type = new CCorps;
        type->m_nDevelopmentCategory = category;
        type->m_nDevelopmentOrder = order;
        type->m_nDevelopmentStatus = status;
        type->m_nNationality = nationality;
        m_types.Add(type);
        return type;
    }

    // Turns object pointers into positions in m_types, so a comparison checks the order of a
    // result as well as its members and prints small numbers when it fails.
    std::vector<int> IndicesOf(const CObArray& list) const {
        std::vector<int> indices;
        for (int i = 0; i < list.GetSize(); ++i)
            indices.push_back(m_types.IndexOfObject(list.GetAt(i)));
        return indices;
    }

    CCorpsArray m_types;
};

TEST_F(CorpsArrayTest, RecordRoundTripsEveryType) {
    Add(0, 1, 3)->m_strShortName = "チハ";
    Add(3, 0, 6, 1)->m_nTotalProduction = 40000;
    // Values are set before writing so that the null GetValues() after loading shows they do not
    // travel with the record.
    m_types.SetAllValues(1);
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { m_types.Serialize(ar); });

    CCorpsArray loaded;
    loaded.m_bOwnsElements = TRUE;
    // One type is present before reading. The size of 2 afterwards, not 3, shows that loading
    // replaces the old contents.
    loaded.Add(new CCorps);
    ReadRecord(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded.GetAtOrNull(0)->m_strShortName, CString("チハ"));
    EXPECT_EQ(loaded.GetAtOrNull(0)->m_nDevelopmentOrder, 1);
    EXPECT_EQ(loaded.GetAtOrNull(1)->m_nNationality, 1);
    EXPECT_EQ(loaded.GetAtOrNull(1)->m_nTotalProduction, 40000);
    EXPECT_EQ(loaded.GetValues(), nullptr);

    // Three bytes short, the data runs out inside the record, and the reader must throw instead of
    // accepting a partial list.
    const RecordBytes cut(bytes.begin(), bytes.end() - 3);
    EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
}

TEST_F(CorpsArrayTest, DevelopmentFileUpdatesLeadingTypesAndAppendsSurplus) {
    CCorpsArray fileTypes;
    fileTypes.m_bOwnsElements = TRUE;
    for (int i = 0; i < 3; ++i) {
        auto* type = new CCorps;
        // Record i carries status 3 + i and picture 40 + i, so position 2 must end with 5 and 42
        // and a record applied to the wrong type shows up.
        type->m_nDevelopmentStatus = 3 + i;
        type->m_nPicture = 40 + i;
        fileTypes.Add(type);
    }
    const RecordBytes file = WriteRecord([&](CArchive& ar) { fileTypes.SerializeDevelopment(ar); });

    // One type meets three records: position 0 is updated in place and keeps its name and
    // durability, while positions 1 and 2 have to be created.
    CCorps* chiha = Add(0, 0, 1);
    chiha->m_strShortName = "チハ";
    chiha->m_nDurability = 30;
    ReadRecord(file, [&](CArchive& ar) { m_types.SerializeDevelopment(ar); });
    ASSERT_EQ(m_types.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_types.GetAtOrNull(i)->m_nDevelopmentStatus, 3 + i);
        EXPECT_EQ(m_types.GetAtOrNull(i)->m_nPicture, 40 + i);
    }
    EXPECT_EQ(chiha->m_strShortName, CString("チハ"));
    EXPECT_EQ(chiha->m_nDurability, 30);
    // Beyond status and picture, an appended type keeps what a new CCorps starts with.
    const CCorps* appended = m_types.GetAtOrNull(2);
    EXPECT_TRUE(appended->m_strShortName.IsEmpty());
    EXPECT_TRUE(appended->m_strName.IsEmpty());
    EXPECT_EQ(appended->m_nKind, kCorpsKindArmour);
    EXPECT_EQ(appended->m_nAirTransportWeight, -1);

    // Four types now meet the same three records: the second read neither appends again nor
    // shortens the list.
    CCorps* fourth = Add(0, 0, 0);
    fourth->m_nPicture = 9;
    ReadRecord(file, [&](CArchive& ar) { m_types.SerializeDevelopment(ar); });
    EXPECT_EQ(m_types.GetSize(), 4);
    EXPECT_EQ(fourth->m_nPicture, 9) << "a type past the file's records keeps its own";
}

TEST_F(CorpsArrayTest, DevelopmentFileRecordWithAnotherTagIsTheTagAlone) {
    CCorps* first = Add(0, 0, 1);
    first->m_nPicture = 5;
    CCorps* second = Add(0, 1, 0);
    // The first type must keep status 1 and picture 5, while 6 and 22 reach the second type's
    // status and picture. A reader that took a status and picture after the first record's tag as
    // well would be out of step for the second.
    const RecordBytes file = WriteRecord([](CArchive& ar) {
        for (std::int32_t value : {1, 2, 10, 11, 6, 22})
            ar << value;
    });
    // Reading the sentinel straight afterwards proves that the six values were consumed exactly,
    // with none left over.
    ReadRecord(WithSentinel(file), [&](CArchive& ar) {
        m_types.SerializeDevelopment(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(first->m_nDevelopmentStatus, 1);
    EXPECT_EQ(first->m_nPicture, 5);
    EXPECT_EQ(second->m_nDevelopmentStatus, 6);
    EXPECT_EQ(second->m_nPicture, 22);
}

TEST_F(CorpsArrayTest, Lookups) {
    CCorps* attack = Add(6, 0, 3);
    attack->m_nKind = kCorpsKindAttack;
    Add(0, 0, 3);                // 1 main tanks: finished
    CCorps* next = Add(0, 1, 2); // 2 prototype
    Add(0, 2, 0);                // 3 waiting
    Add(3, 0, 5, 1);             // 4 US: old model
    CCorps* sherman = Add(3, 1, 6, 1);
    // The null at position 6 stands before the category 1 types, so a search that reaches them has
    // to step over it.
    m_types.Add(nullptr);
    Add(1, 0, 3);    // 7 self-propelled: finished
    Add(1, 1, 1);    // 8 in development
    Add(1, 2, 3, 4); // 9 common, finished

    EXPECT_EQ(m_types.FindByKind(kCorpsKindAttack), attack);
    EXPECT_EQ(m_types.IndexOfObject(m_types.FindByKind(kCorpsKindArmour)), 1);
    EXPECT_EQ(m_types.FindByKind(kCorpsKindAirborne), nullptr);
    // Status 6 qualifies and status 5 does not, so position 4 is passed over. In category 0 the
    // finished type with status 3 does not count either.
    EXPECT_EQ(m_types.FindDevelopedByCategory(3), sherman);
    EXPECT_EQ(m_types.FindDevelopedByCategory(0), nullptr);
    // Status 2 and status 1 both match; the finished types standing before them in their
    // categories are passed over.
    EXPECT_EQ(m_types.FindInDevelopmentByCategory(0), next);
    EXPECT_EQ(m_types.IndexOfObject(m_types.FindInDevelopmentByCategory(1)), 8);
    // The successor has the same category and the next order: (0, 1) leads to (0, 2) at position
    // 3. Sherman is (3, 1) and there is no (3, 2), hence null.
    EXPECT_EQ(m_types.IndexOfObject(m_types.FindNextDevelopment(next)), 3);
    EXPECT_EQ(m_types.FindNextDevelopment(sherman), nullptr);
    EXPECT_EQ(m_types.FindNextDevelopment(nullptr), nullptr);

    CObArray all;
    // -1 takes all categories. Position 9 is finished too, but its nationality 4 keeps it out.
    m_types.CollectFinishedJapanese(-1, all);
    EXPECT_EQ(IndicesOf(all), (std::vector<int>{0, 1, 7}));
    CObArray selfPropelled;
    // An entry already in the output list, which would not qualify itself, shows that the call
    // appends without clearing.
    selfPropelled.Add(sherman);
    m_types.CollectFinishedJapanese(1, selfPropelled);
    EXPECT_EQ(IndicesOf(selfPropelled), (std::vector<int>{5, 7}));
}

TEST_F(CorpsArrayTest, TypeThirteenOpensTheSecretWeaponOffer) {
    // Fills positions 0 to 12. The type asked about is the fourteenth, with 13 as both its
    // position and its order here.
    for (int i = 0; i < 13; ++i)
        Add(0, i, 3);
    EXPECT_FALSE(m_types.IsType13Finished()) << "no type 13 yet";
    CCorps* thirteenth = Add(0, 13, 2);
    EXPECT_FALSE(m_types.IsType13Finished());
    thirteenth->m_nDevelopmentStatus = 3;
    EXPECT_TRUE(m_types.IsType13Finished());
}

// The handler is a lambda without captures, so it records here and not in a local. The contents
// outlive a test and must be cleared before use.
std::vector<int> g_noticeKinds;

TEST_F(CorpsArrayTest, ReleasingSecretTypesTellsTheWindows) {
    // The secret types start from different categories and statuses and must end alike; plain
    // shows that a type without the flag is left alone.
    CCorps* tiger = Add(5, 3, 0, 0);
    tiger->m_bSecret = 1;
    CCorps* plain = Add(0, 1, 1);
    CCorps* second = Add(4, 0, 6, 4);
    second->m_bSecret = 1;

    g_noticeKinds.clear();
    const ObjectChangedHandler previous = SetObjectChangedHandler([](int kind, CObject* object, int) {
        EXPECT_EQ(object, nullptr);
        g_noticeKinds.push_back(kind);
    });
    m_types.ReleaseSecretTypes();
    // Left installed, the handler would go on receiving the notices of later tests.
    SetObjectChangedHandler(previous);

    for (CCorps* released : {tiger, second}) {
        EXPECT_EQ(released->m_bSecret, 0);
        EXPECT_EQ(released->m_nDevelopmentStatus, kCorpsStatusFinished);
        EXPECT_EQ(released->m_nDevelopmentCategory, 2);
    }
    EXPECT_EQ(plain->m_nDevelopmentStatus, 1);
    EXPECT_EQ(plain->m_nDevelopmentCategory, 0);
    EXPECT_EQ(g_noticeKinds, (std::vector<int>{kObjectChangedLandUnits, kObjectChangedLandUnits}));
}

TEST_F(CorpsArrayTest, ForeignTypesComeIntoServiceByDate) {
    const int turn = 100;
    CCorps* stuart = Add(3, 0, kCorpsStatusNewModel, 1);
    CCorps* sherman = Add(3, 1, kCorpsStatusUndeveloped, 1);
    // Due exactly on the current turn, which still counts; pershing, due one turn later, has to
    // wait.
    sherman->m_nCompletionTurn = turn;
    CCorps* t34 = Add(5, 0, kCorpsStatusUndeveloped, 2);
    t34->m_nCompletionTurn = turn - 30;
    CCorps* pershing = Add(3, 2, kCorpsStatusUndeveloped, 1);
    pershing->m_nCompletionTurn = turn + 1;
    CCorps* japanese = Add(0, 1, kCorpsStatusUndeveloped, 0);
    CCorps* common = Add(6, 0, kCorpsStatusUndeveloped, 4);
    CCorps* finished = Add(4, 0, kCorpsStatusFinished, 3);

    CObArray reports;
    // A chance of 100 reports each arrival, so the reports name exactly the types that came in.
    m_types.UpdateForeignDevelopment(reports, turn, 100);
    EXPECT_EQ(sherman->m_nDevelopmentStatus, kCorpsStatusNewModel);
    // Sherman is (3, 1), so its arrival retires the new model at (3, 0).
    EXPECT_EQ(stuart->m_nDevelopmentStatus, kCorpsStatusOldModel);
    EXPECT_EQ(t34->m_nDevelopmentStatus, kCorpsStatusNewModel) << "a late turn still brings it in";
    EXPECT_EQ(pershing->m_nDevelopmentStatus, kCorpsStatusUndeveloped);
    // This type and common both keep the default completion turn, yet only common comes in:
    // nationality decides.
    EXPECT_EQ(japanese->m_nDevelopmentStatus, kCorpsStatusUndeveloped);
    EXPECT_EQ(common->m_nDevelopmentStatus, kCorpsStatusNewModel);
    EXPECT_EQ(finished->m_nDevelopmentStatus, kCorpsStatusFinished);
    EXPECT_EQ(IndicesOf(reports), (std::vector<int>{1, 2, 5}));
}

TEST_F(CorpsArrayTest, OrderZeroRetiresNothing) {
    // This type stands directly before the arriving one but in another category, so being the
    // previous list entry must not retire it.
    CCorps* other = Add(3, 0, kCorpsStatusNewModel, 1);
    CCorps* first = Add(4, 0, kCorpsStatusUndeveloped, 3);
    CObArray reports;
    // With a chance of 0 the arrival still takes effect but goes unreported.
    m_types.UpdateForeignDevelopment(reports, 0, 0);
    EXPECT_EQ(first->m_nDevelopmentStatus, kCorpsStatusNewModel);
    EXPECT_EQ(other->m_nDevelopmentStatus, kCorpsStatusNewModel);
    EXPECT_EQ(reports.GetSize(), 0);
}

TEST_F(CorpsArrayTest, IntelligenceRollsOncePerNewType) {
    for (int i = 0; i < 4; ++i)
        Add(3 + i % 3, i, kCorpsStatusUndeveloped, 1);
    // The rolls are replayed by hand first: one draw per type, reported when below 40, so 39
    // reports and 40 does not.
    for (unsigned int seed : {3u, 99u, 4242u}) {
        SeedRandom(seed);
        std::vector<int> expected;
        for (int i = 0; i < 4; ++i) {
            if (RandomBelow(100) < 40) expected.push_back(i);
        }
        // The draw that follows four rolls. An update that drew more or fewer numbers would leave
        // the generator elsewhere and miss this value.
        const int after = RandomBelow(32768);

        // The previous seed's pass brought these types into service, and a type in service is not
        // reported again.
        for (int i = 0; i < 4; ++i)
            m_types.GetAtOrNull(i)->m_nDevelopmentStatus = kCorpsStatusUndeveloped;
        SeedRandom(seed);
        CObArray reports;
        m_types.UpdateForeignDevelopment(reports, 0, 40);
        EXPECT_EQ(IndicesOf(reports), expected) << seed;
        EXPECT_EQ(RandomBelow(32768), after) << seed;
    }
}

TEST_F(CorpsArrayTest, TypeValues) {
    Add(0, 0, 0);
    Add(0, 1, 0);
    EXPECT_EQ(m_types.SetAllValues(3), 2);
    EXPECT_EQ(m_types.GetTypeValue(1), 3);
    EXPECT_EQ(m_types.SetTypeValue(1, 8), 1);
    EXPECT_EQ(m_types.GetTypeValue(1), 8);
    // Only positions 0 and 1 exist: the call returns 5, and reading that position gives 0, not 8.
    EXPECT_EQ(m_types.SetTypeValue(5, 8), 5);
    EXPECT_EQ(m_types.GetTypeValue(5), 0);
}

TEST_F(CorpsArrayTest, DefaultKindsReplaceTheTypes) {
    Add(0, 0, 3)->m_strShortName = "チハ";
    m_types.SetAllValues(1);
    m_types.CreateDefaultKinds();
    // A row's place is both the kind number and the position in the array, so the order of the
    // rows matters.
    const struct {
        const char* name;
        int antiPersonnel, antiTank, security, antiAir, durability, iron, mobilization;
    } expected[] = {
        {"攻撃部隊", 3, 2, 4, 2, 20, 200, 10}, {"守備部隊", 5, 2, 3, 3, 20, 500, 10},
        {"工兵部隊", 1, 0, 1, 1, 10, 300, 6},  {"整備部隊", 1, 0, 1, 1, 10, 200, 4},
        {"民兵部隊", 1, 0, -1, 0, 10, 0, 0},   {"空挺部隊", 1, 0, 3, 0, 25, 10, 2},
        {"治安部隊", 1, 1, 5, 1, 15, 100, 20},
    };
    // A wrong count must stop the test here, because the loop uses what GetAtOrNull returns
    // without checking it.
    ASSERT_EQ(m_types.GetSize(), 7);
    EXPECT_EQ(m_types.GetValues(), nullptr);
    for (int kind = 0; kind < 7; ++kind) {
        const CCorps* type = m_types.GetAtOrNull(kind);
        const auto& e = expected[kind];
        EXPECT_EQ(type->m_nKind, kind);
        EXPECT_EQ(type->m_strShortName, CString(e.name));
        EXPECT_TRUE(type->m_strName.IsEmpty());
        EXPECT_EQ(type->m_nAntiPersonnelFire, e.antiPersonnel) << kind;
        EXPECT_EQ(type->m_nAntiTankFire, e.antiTank) << kind;
        EXPECT_EQ(type->m_nSecurityFire, e.security) << kind;
        EXPECT_EQ(type->m_nAntiAirFire, e.antiAir) << kind;
        EXPECT_EQ(type->m_nDurability, e.durability) << kind;
        EXPECT_EQ(type->m_nIron, e.iron) << kind;
        EXPECT_EQ(type->m_nMobilization, e.mobilization) << kind;
        EXPECT_EQ(type->m_nPicture, -1);
        EXPECT_EQ(type->m_nAirTransportWeight, -1);
    }
}

} // namespace
