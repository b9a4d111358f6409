// The ship-name pool: its records, the built-in list's types, the automatic choice of a name for a
// new Allied ship, the editor's helpers and the ships' name ids kept in step with the pool.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/AppHelpers.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "model/ShipNameUse.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"

namespace {

// Every test starts and ends with an empty pool and no built-in names installed.
class ShipNameTest : public ::testing::Test {
protected:
    // The pool is shared by the whole process, so entries left by another test would shift the
    // indices these tests compare with.
    ShipNameTest() { Reset(); }
    ~ShipNameTest() override { Reset(); }
    // Also called in mid-test, between writing a pool and reading it back, so that leftovers of
    // the first state cannot satisfy the checks.
    static void Reset() {
        GetShipNamePool().DeleteOwnedElements();
        SetBuiltInShipNames({});
    }
    // Appends, so after a Reset the first call makes index 0, the next index 1, and the tests
    // count on these positions. The entry belongs to the pool from here on, and the returned
    // pointer dies with the next Reset.
    static CShipName* AddName(const char* name, int type = 0, int useCount = 0, int inUse = 0) {
        auto* entry = new CShipName;
        entry->m_strName = name;
        entry->m_nNameType = type;
        entry->m_nUseCount = useCount;
        entry->m_bInUse = inUse;
        GetShipNamePool().Add(entry);
        return entry;
    }
    // The name has no bearing on PickName's expected results; nationality, type and the hunt flag
    // select the name type.
    static CClass MakeClass(int nationality, int type, int hunt = 0) {
        CClass c;
        c.m_strName = "テスト級";
        c.m_nNationality = nationality;
        c.m_nType = type;
        c.m_bHunt = hunt;
        return c;
    }
};

TEST_F(ShipNameTest, EntryRecordRoundTripsWithoutTheInUseFlag) {
    CShipName entry;
    EXPECT_EQ(entry.m_strName, "空き");
    entry.m_strName = "雪風";
    entry.m_nNameType = 4;
    entry.m_nUseCount = 3;
    entry.m_bInUse = 1;
    // The sentinel behind the record shows that a read ends exactly at the record's end: one field
    // too many or too few and the last ReadInt returns another value.
    const RecordBytes bytes = WithSentinel(WriteRecord([&](CArchive& ar) { entry.Serialize(ar); }));
    ReadRecord(bytes, [](CArchive& ar) {
        // The record is a leading 1, the name, the type and the use count; the in-use flag, set to
        // 1 above, has no place in it.
        EXPECT_EQ(ReadInt(ar), 1);
        CString name;
        ar >> name;
        EXPECT_EQ(name, "雪風");
        EXPECT_EQ(ReadInt(ar), 4);
        EXPECT_EQ(ReadInt(ar), 3);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    CShipName loaded;
    // Starting from 0, the flag must still be 0 after loading, although the entry that was written
    // had it at 1.
    loaded.m_bInUse = 0;
    ReadRecord(bytes, [&](CArchive& ar) {
        loaded.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(loaded.m_strName, "雪風");
    EXPECT_EQ(loaded.m_nNameType, 4);
    EXPECT_EQ(loaded.m_nUseCount, 3);
    EXPECT_EQ(loaded.m_bInUse, 0);

    // Ten bytes cannot hold even the three integers of the record, so reading runs out partway.
    // The name must then still be the constructor's, which means that it may not be overwritten by
    // a failed load.
    const RecordBytes cut(bytes.begin(), bytes.begin() + 10);
    CShipName untouched;
    EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { untouched.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(untouched.m_strName, "空き");
}

TEST_F(ShipNameTest, LoadingAPoolRecordReplacesTheWholePool) {
    AddName("赤城", 1, 2, 1);
    AddName("加賀", 1, 0, 1);
    const RecordBytes bytes = WriteRecord([](CArchive& ar) { GetShipNamePool().Serialize(ar); });
    Reset();
    // An entry that is not in the record: if loading appended instead of replacing, the size below
    // would be 3.
    AddName("古い名");
    ReadRecord(bytes, [](CArchive& ar) { GetShipNamePool().Serialize(ar); });
    ASSERT_EQ(GetShipNamePoolSize(), 2);
    EXPECT_EQ(GetShipNamePoolText(1), "加賀");
    EXPECT_EQ(GetShipNamePool().GetAtOrNull(0)->m_nUseCount, 2);
    // This entry was in use when the pool was written. The flag does not survive the record, so
    // whoever needs it after a load has to mark the names again.
    EXPECT_EQ(GetShipNamePool().GetAtOrNull(0)->m_bInUse, 0);
}

TEST_F(ShipNameTest, ResetFillsTheBuiltInListTypedByItsIndexRanges) {
    AddName("消える名");
    // The null in the middle keeps its index: entry 1 gets the placeholder name and the third name
    // still lands on index 2.
    static const char* const kNames[] = {"大和", nullptr, "武蔵"};
    SetBuiltInShipNames(kNames);
    ResetShipNamePool();
    // The size does not depend on how many names are installed: three are given here and the pool
    // still has 1240 entries.
    ASSERT_EQ(GetShipNamePoolSize(), 1240);
    EXPECT_EQ(GetShipNamePoolText(0), "大和");
    EXPECT_EQ(GetShipNamePoolText(1), "空き");
    EXPECT_EQ(GetShipNamePoolText(2), "武蔵");
    EXPECT_EQ(GetShipNamePoolText(1239), "空き"); // no name installed there
    // Neighbouring rows sit on both sides of a range boundary, such as 24 (type 0) and 25 (type
    // 1). The types do not simply rise with the index: 571 has type 11, while 572 has type 9.
    struct Case {
        int index, type;
    } cases[] = {{0, 0},   {24, 0},   {25, 1},   {83, 2},   {84, 3},    {350, 4},   {351, 5},  {366, 6},
                 {444, 7}, {445, 8},  {483, 8},  {484, 10}, {526, 10},  {527, 11},  {571, 11}, {572, 9},
                 {676, 9}, {677, 13}, {899, 13}, {900, 12}, {1018, 12}, {1019, 14}, {1239, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(GetShipNamePool().GetAtOrNull(c.index)->m_nNameType, c.type) << c.index;
    // A rebuilt pool has no uses counted and nothing in use, so each name is free for PickName.
    for (int i = 0; i < GetShipNamePoolSize(); ++i) {
        const CShipName* entry = GetShipNamePool().GetAtOrNull(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->m_nUseCount + entry->m_bInUse, 0) << i;
    }
}

TEST_F(ShipNameTest, PoolTextOutsideThePoolIsEmptyAndClearingTheUseFlags) {
    AddName("金剛", 0, 0, 1);
    AddName("比叡", 0, 0, 1);
    // -1 and the size, 2, are the nearest indices outside the pool on either side. They give an
    // empty text, unlike an unnamed entry, which reads 空き.
    EXPECT_EQ(GetShipNamePoolText(-1), "");
    EXPECT_EQ(GetShipNamePoolText(2), "");
    EXPECT_EQ(ClearShipNameUse(), 2);
    EXPECT_EQ(GetShipNamePool().GetAtOrNull(0)->m_bInUse + GetShipNamePool().GetAtOrNull(1)->m_bInUse, 0);
}

TEST_F(ShipNameTest, AClassDrawsFromTheNameTypeOfItsNationAndCategory) {
    // One free name of every type, at the index equal to its type.
    for (int type = 0; type < kShipNameTypeCount; ++type)
        AddName(kShipNameTypeNames[type], type);
    struct Case {
        // With one entry per name type, nameType is also the pool index PickName must return. One
        // candidate is left for each class, so no random seed is needed.
        int nationality, shipType, hunt, nameType;
    } cases[] = {
        {kClassNationUsa, 3, 0, 11},      // 護衛空母
        {kClassNationUsa, 1, 0, 10},      // 空母
        {kClassNationUsa, 0, 0, 10},      // 装甲空母
        {kClassNationUsa, 4, 0, 8},       // 戦艦
        {kClassNationUsa, 7, 0, 9},       // 重巡
        {kClassNationUsa, 16, 0, 13},     // 駆逐艦
        {kClassNationUsa, 22, 0, 12},     // 潜水艦
        {kClassNationUsa, 12, 0, 3},      // 大型輸送艦: the category's own number
        {kClassNationUsa, 14, 0, 4},      // 水上機母艦
        {kClassNationUsa, 15, 0, 5},      // 工作艦
        {kClassNationUsa, 27, 0, 8},      // 補助空母, a merchant hull
        {kClassNationBritain, 16, 0, 14}, // every other nation
        {kClassNationJapan, 4, 0, 14},    {kClassNationBritain, 16, 1, 15}, // the Hunt class, whatever its nation
        {kClassNationUsa, 16, 1, 15},
    };
    // The hunt flag outranks the nation: an American type 16 gives 13 without it and 15 with it.
    for (const Case& c : cases)
        EXPECT_EQ(GetShipNamePool().PickName(MakeClass(c.nationality, c.shipType, c.hunt)), c.nameType)
            << c.nationality << " " << c.shipType << " " << c.hunt;
}

TEST_F(ShipNameTest, TheLeastUsedFreeNameIsChosen) {
    AddName("A", 14, 0, 1); // in use
    AddName("B", 14, 3);
    AddName("C", 10, 0); // another type
    AddName("D", 14, 1);
    const CClass british = MakeClass(kClassNationBritain, 16);
    // D with one use beats B with three. As D alone has the lowest count, the seed must not change
    // the result.
    for (unsigned seed : {1u, 2u, 3u, 77u}) {
        SeedRandom(seed);
        EXPECT_EQ(GetShipNamePool().PickName(british), 3) << seed;
    }
    GetShipNamePool().GetAtOrNull(3)->m_bInUse = 1;
    // With D taken, the next best count wins, B's 3 at index 1; a high use count alone does not
    // rule a name out.
    EXPECT_EQ(GetShipNamePool().PickName(british), 1);
    GetShipNamePool().GetAtOrNull(1)->m_bInUse = 1;
    EXPECT_EQ(GetShipNamePool().PickName(british), -1); // every name of the type in use
    // Running out of type 14 leaves the other types alone: the American class draws type 10 and
    // finds C at index 2.
    EXPECT_EQ(GetShipNamePool().PickName(MakeClass(kClassNationUsa, 2)), 2);
}

TEST_F(ShipNameTest, EqualFreeNamesAreDrawnInIndexOrder) {
    AddName("A", 14, 0);
    AddName("B", 14, 0, 1);
    AddName("C", 14, 0);
    AddName("D", 14, 2);
    AddName("E", 14, 0);
    // B is in use and D has been used twice, so the draw is among A, C and E: draw 0 gives index
    // 0, draw 1 index 2, draw 2 index 4.
    const int freeEntries[] = {0, 2, 4};
    const CClass dutch = MakeClass(kClassNationDutch, 16);
    int picked[5] = {};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        const int draw = RandomBelow(3);
        // The seed is set again so that PickName starts from the same random state as the draw
        // above. This holds only while PickName makes that same draw among three as its first.
        SeedRandom(seed);
        const int index = GetShipNamePool().PickName(dutch);
        ASSERT_EQ(index, freeEntries[draw]) << seed;
        ++picked[index];
    }
    for (int index : freeEntries)
        EXPECT_GT(picked[index], 60) << index; // each about a third of the time
}

TEST_F(ShipNameTest, EditorHelpersAppendSearchAndReportDuplicates) {
    AddName("朝潮");
    AddName("大潮");
    AddName("朝潮");
    EXPECT_EQ(GetShipNamePool().AppendEmpty(), 3);
    EXPECT_EQ(GetShipNamePoolText(3), "空き");
    // The first match in index order wins: 朝 fits entries 0 and 2 and gives 0. Since a miss gives
    // 0 too, a caller cannot tell it from a hit on entry 0.
    EXPECT_EQ(GetShipNamePool().FindByPrefix("大"), 1);
    EXPECT_EQ(GetShipNamePool().FindByPrefix("朝"), 0);
    EXPECT_EQ(GetShipNamePool().FindByPrefix("満"), 0); // none: 0 as well

    NoticeRecorder told;
    // One pair is equal, 0 and 2, so the result is 1. The closing notice is sent in addition,
    // which makes two notices in all.
    EXPECT_EQ(GetShipNamePool().CheckDuplicates(), 1);
    ASSERT_EQ(told.Count(), 2u);
    EXPECT_EQ(told.Notices()[0].text, "0の「朝潮」と2の「朝潮」が同一");
    EXPECT_EQ(told.Notices()[1].text, "チェック終了");
    EXPECT_TRUE(told.Notices()[0].plainBox);
    EXPECT_TRUE(told.Notices()[1].plainBox);
}

// This mapping is separate from the one PickName uses: ship type 3 gives name type 1 here, but 11
// for an American class there. -1 stands for ship types without a name type and for values outside
// the table, such as -1 and 29.
TEST_F(ShipNameTest, JapaneseShipTypesFilterTheRenamingDialogByTheirNameType) {
    struct Case {
        int shipType, nameType;
    } cases[] = {{0, 1},   {3, 1},   {4, 0},   {6, 0},   {5, 2},   {7, 2},   {9, 2},   {8, 3},   {10, 3},  {16, 4},
                 {14, 5},  {15, 5},  {18, 6},  {17, 7},  {12, 16}, {13, 16}, {27, 16}, {28, 16}, {11, -1}, {19, -1},
                 {20, -1}, {21, -1}, {22, -1}, {24, -1}, {25, -1}, {26, -1}, {-1, -1}, {29, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GetShipNameTypeOfShipType(c.shipType), c.nameType) << c.shipType;
}

// --- ships' name ids

class ShipNameUseTest : public ShipNameTest {
protected:
    // The default -1 side of a ship is not used here: allegiance 0 is Japanese and 1 Allied.
    // ownName matters for name id -1.
    CShip* AddShip(int nameId, int allegiance = 0, const char* ownName = "") {
        m_ships.push_back(std::make_unique<CShip>());
        CShip* ship = m_ships.back().get();
        ship->m_nNameId = nameId;
        ship->m_nAllegiance = allegiance;
        ship->m_strOwnName = ownName;
        m_list.Add(ship);
        return ship;
    }
    std::vector<int> NameIds() const {
        std::vector<int> ids;
        for (const auto& ship : m_ships)
            ids.push_back(ship->m_nNameId);
        return ids;
    }

    // Owns the ships, while m_list holds plain pointers to them. The unique_ptr keeps each ship at
    // its address when the vector grows.
    std::vector<std::unique_ptr<CShip>> m_ships;
    CObArray m_list;
};

TEST_F(ShipNameUseTest, RemovingAnEntryMovesTheLaterPoolNamesDown) {
    for (int id : {5, 9, 4, 6, 9999, 10000, 12345, -1})
        AddShip(id);
    // The ship that bore entry 5 falls back to 0, higher pool ids move down by one (9 to 8, 9999
    // to 9998), and lower ones stay. Ids from 10000 up and -1 are no pool indices and must not
    // move.
    RemoveNameId(m_list, 5);
    EXPECT_EQ(NameIds(), (std::vector<int>{0, 8, 4, 5, 9998, 10000, 12345, -1}));
}

TEST_F(ShipNameUseTest, SwappingEntriesSwapsTheShipsNames) {
    for (int id : {2, 7, 3, 7})
        AddShip(id);
    // Both ways must happen in one pass per ship: turning 7 into 2 first and then 2 into 7 would
    // leave each of these ships with 7.
    SwapNameIds(m_list, 7, 2);
    EXPECT_EQ(NameIds(), (std::vector<int>{7, 2, 3, 2}));
}

TEST_F(ShipNameUseTest, NamesInUseCountOnlyJapaneseShips) {
    AddName("伊勢");
    AddName("日向");
    AddShip(0, 1);          // an Allied ship with pool name 0
    AddShip(-1, 0, "日向"); // a Japanese ship bearing pool name 1 as its own name
    // Id 11003 reads 連商船3号, the text looked up further down.
    AddShip(11003, 0);
    EXPECT_FALSE(IsNameInUse(m_list, 0));
    EXPECT_TRUE(IsNameInUse(m_list, 1));
    EXPECT_TRUE(IsNameInUse(m_list, 11003));
    EXPECT_FALSE(IsNameInUse(m_list, 11004));
    EXPECT_TRUE(IsNameTextInUse(m_list, "日向"));
    EXPECT_TRUE(IsNameTextInUse(m_list, "連商船3号"));
    EXPECT_FALSE(IsNameTextInUse(m_list, "伊勢"));
}

TEST_F(ShipNameUseTest, UsedNumbersOfASeriesAreMarkedForOneSide) {
    AddShip(11000, 1);
    AddShip(11999, 1);
    AddShip(12000, 1); // the next series
    AddShip(11005, 0); // the other side
    AddShip(10999, 1);
    int used[1000] = {};
    // Marks used[id - 11000] for ids 11000 to 11999 of side 1. The neighbours 10999 and 12000
    // would give the indices -1 and 1000, outside the array, so the range check has to come before
    // the write.
    MarkUsedNumbers(m_list, used, 11000, 1);
    std::vector<int> marked;
    for (int i = 0; i < 1000; ++i)
        if (used[i]) marked.push_back(i);
    EXPECT_EQ(marked, (std::vector<int>{0, 999}));
}

} // namespace
