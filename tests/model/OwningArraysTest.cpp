/*
 * Checks arrays of object pointers that may own their elements: lookup, deletion, full and partial
 * records, and values kept beside the elements. A counting element type logs what the arrays do to
 * it, and two small array types expose the serializing helpers under test. The fixture resets the
 * shared count and log before each test and afterwards expects no live element, so each test also
 * checks for leaks. Records pass through a memory file that must be rewound between storing and
 * loading.
 */
#include "model/OwningArrays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/File.h"

namespace {

// An element that counts its instances and logs its making and deletion, so the tests can see
// what an array did to its elements and in which order.
class CCountedItem : public CObject {
public:
    static inline int s_live = 0;
    static inline std::vector<std::string> s_log;

    // Only this constructor logs "new". Elements made by the tests use the other one, so a "new"
    // in the log marks an element an array made while loading.
    CCountedItem() {
        ++s_live;
        s_log.push_back("new");
    }
    explicit CCountedItem(int value, int partial = 0) : m_value(value), m_partial(partial) { ++s_live; }
    ~CCountedItem() override {
        --s_live;
        s_log.push_back("del " + std::to_string(m_value));
    }

    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << std::int32_t{m_value} << std::int32_t{m_partial};
        } else {
            ar >> m_value >> m_partial;
        }
    }
    // The partial record is the second int alone, 4 bytes against 8 for the full record. Reading
    // it leaves m_value untouched.
    void SerializePartial(CArchive& ar) {
        if (ar.IsStoring()) {
            ar << std::int32_t{m_partial};
        } else {
            ar >> m_partial;
        }
    }

    // The tests use no -7 of their own, so this value shows an element that was made by default
    // and never given a value.
    std::int32_t m_value = -7;
    std::int32_t m_partial = 0;
};

class CItemArray : public TypedObArrayOwner<CCountedItem> {
public:
    void Serialize(CArchive& ar) override { SerializeElements(ar); }
    void SerializePartial(CArchive& ar) { SerializePartialElements(ar, &CCountedItem::SerializePartial); }
};

class CValueItemArray : public TypedObArrayOwner<CCountedItem, CObArrayOwnerWithValues> {
public:
    void Serialize(CArchive& ar) override { SerializeElements(ar); }
};

class OwningArraysTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCountedItem::s_live = 0;
        CCountedItem::s_log.clear();
    }
    // Runs after the test body's locals are gone, so arrays and elements on the stack have already
    // been destroyed when the count is checked.
    void TearDown() override { EXPECT_EQ(CCountedItem::s_live, 0) << "elements leaked or deleted twice"; }

    // The partial value is ten times the value, so a result such as 10, 20, 90 tells which element
    // each number came from.
    template <class TArray> static void Fill(TArray& array, std::initializer_list<int> values) {
        for (int value : values)
            array.Add(new CCountedItem(value, value * 10));
    }
    template <class TArray> static std::vector<int> ValuesOf(const TArray& array) {
        std::vector<int> values;
        for (int i = 0; i < array.GetSize(); ++i)
            values.push_back(array.GetAtOrNull(i)->m_value);
        return values;
    }
    template <class TArray> static std::vector<int> PartialsOf(const TArray& array) {
        std::vector<int> values;
        for (int i = 0; i < array.GetSize(); ++i)
            values.push_back(array.GetAtOrNull(i)->m_partial);
        return values;
    }
    // The array's record in a file positioned at its start.
    template <class TArray> static void Store(TArray& array, CMemFile& file) {
        CArchive ar(&file, CArchive::store);
        array.Serialize(ar);
        // Closing flushes the archive's buffer into the file; rewinding before that would leave
        // the record incomplete for the reader.
        ar.Close();
        file.SeekToBegin();
    }
    static void Load(CObject& array, CMemFile& file) {
        CArchive ar(&file, CArchive::load);
        array.Serialize(ar);
    }
    static void StorePartial(CItemArray& array, CMemFile& file) {
        CArchive ar(&file, CArchive::store);
        array.SerializePartial(ar);
        ar.Close();
        file.SeekToBegin();
    }
    static void LoadPartial(CItemArray& array, CMemFile& file) {
        CArchive ar(&file, CArchive::load);
        array.SerializePartial(ar);
    }
    // Raw little-endian 32-bit ints, as a hand-made record.
    static std::vector<unsigned char> IntBytes(std::initializer_list<std::int32_t> ints) {
        std::vector<unsigned char> bytes;
        for (std::int32_t v : ints) {
            // The value becomes unsigned before it is shifted, so -1 gives four bytes of 0xFF.
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i)));
        }
        return bytes;
    }
};

TEST_F(OwningArraysTest, GetAtOrNullYieldsNullOutsideTheArray) {
    CItemArray array;
    array.m_bOwnsElements = TRUE;
    EXPECT_EQ(array.GetAtOrNull(0), nullptr);
    Fill(array, {1, 2});
    EXPECT_EQ(array.GetAtOrNull(-1), nullptr);
    EXPECT_EQ(array.GetAtOrNull(2), nullptr);
    ASSERT_NE(array.GetAtOrNull(1), nullptr);
    EXPECT_EQ(array.GetAtOrNull(1)->m_value, 2);
}

TEST_F(OwningArraysTest, IndexOfObjectFindsTheLowerIndex) {
    // These elements live on the stack, so the array must stay non-owning, which it is unless the
    // flag is set.
    CCountedItem first(1), second(2), outsider(3);
    CItemArray array;
    EXPECT_EQ(array.IndexOfObject(&outsider), -1);
    array.Add(&first);
    array.Add(&second);
    array.Add(&first);
    EXPECT_EQ(array.IndexOfObject(&first), 0);
    EXPECT_EQ(array.IndexOfObject(&second), 1);
    EXPECT_EQ(array.IndexOfObject(&outsider), -1);
}

// A frozen array answers from its map exactly what the search answers: the lower index of a
// pointer held twice, -1 for null held nowhere and for an outsider; once the size changes it
// searches again, and after the freeze it sees every change.
TEST_F(OwningArraysTest, FrozenIndexAnswersAsTheSearchDoes) {
    CCountedItem first(1), second(2), third(3), outsider(4);
    CItemArray array;
    CItemArray other;
    array.Add(&first);
    array.Add(nullptr);
    array.Add(&second);
    array.Add(&first);
    other.Add(&third);
    {
        // The array is named twice on purpose: a repeated entry must neither disturb the answers
        // nor leave the array frozen after the block.
        const CArrayIndexFreeze frozen{&array, &other, &array};
        EXPECT_EQ(array.IndexOfObject(&first), 0);
        EXPECT_EQ(array.IndexOfObject(&second), 2);
        EXPECT_EQ(array.IndexOfObject(nullptr), 1);
        EXPECT_EQ(array.IndexOfObject(&outsider), -1);
        EXPECT_EQ(array.IndexOfObject(&third), -1);
        EXPECT_EQ(other.IndexOfObject(&third), 0);

        array.InsertAt(0, &outsider);
        EXPECT_EQ(array.IndexOfObject(&outsider), 0) << "the size changed: the map is stale";
        EXPECT_EQ(array.IndexOfObject(&first), 1);
        // Brings the array back to its four elements, with first at index 0 again, before the
        // freeze ends.
        array.RemoveAt(0);
    }
    // Replacing an element keeps the size the same, so a map still in use would not notice. The
    // right answers below show that the freeze has ended. The null at index 1 was the only one, so
    // null is now found nowhere.
    array.SetAt(1, &third);
    EXPECT_EQ(array.IndexOfObject(&third), 1);
    EXPECT_EQ(array.IndexOfObject(nullptr), -1);
}

TEST_F(OwningArraysTest, DeletingEmptiesAndDeletesOnlyWhatIsOwned) {
    CItemArray owning;
    owning.m_bOwnsElements = TRUE;
    Fill(owning, {1, 2});
    // The empty slot must be passed over: the log below holds two deletions for three slots.
    owning.Add(nullptr);
    owning.DeleteOwnedElements();
    EXPECT_EQ(owning.GetSize(), 0);
    EXPECT_EQ(CCountedItem::s_live, 0);
    EXPECT_EQ(CCountedItem::s_log, (std::vector<std::string>{"del 1", "del 2"}));

    CCountedItem kept(5);
    {
        CItemArray listing;
        listing.Add(&kept);
        listing.DeleteOwnedElements();
        EXPECT_EQ(listing.GetSize(), 0);
        // Added again so that the listing's destructor, too, runs with an element it does not own.
        listing.Add(&kept);
    }
    EXPECT_EQ(CCountedItem::s_live, 1);
}

TEST_F(OwningArraysTest, DestroyingAnOwningArrayDeletesItsElements) {
    {
        CItemArray array;
        array.m_bOwnsElements = TRUE;
        Fill(array, {1, 2, 3});
        EXPECT_EQ(CCountedItem::s_live, 3);
    }
    EXPECT_EQ(CCountedItem::s_live, 0);
}

TEST_F(OwningArraysTest, RemoveOwnedElementAtDeletesOnlyWhenOwning) {
    CItemArray array;
    array.m_bOwnsElements = TRUE;
    Fill(array, {1, 2, 3});
    array.RemoveOwnedElementAt(1);
    EXPECT_EQ(ValuesOf(array), (std::vector<int>{1, 3}));
    EXPECT_EQ(CCountedItem::s_live, 2);

    CCountedItem listed(9);
    CItemArray listing;
    listing.Add(&listed);
    listing.RemoveOwnedElementAt(0);
    EXPECT_EQ(listing.GetSize(), 0);
    // Still alive are the elements 1 and 3 of the owning array and the listed one.
    EXPECT_EQ(CCountedItem::s_live, 3);
}

TEST_F(OwningArraysTest, RecordRoundTripsAndLoadingDeletesTheOldElementsFirst) {
    CItemArray saved;
    saved.m_bOwnsElements = TRUE;
    Fill(saved, {5, -3, 9});
    CMemFile file;
    Store(saved, file);
    // int version 1, int count, and each element's two ints.
    ASSERT_EQ(file.GetLength(), 8u + 3 * 8u);
    // The ints are little-endian, so the low bytes of version and count stand at offsets 0 and 4.
    EXPECT_EQ(file.GetData()[0], 1);
    EXPECT_EQ(file.GetData()[4], 3);

    CItemArray loaded;
    loaded.m_bOwnsElements = TRUE;
    Fill(loaded, {1, 2});
    CCountedItem::s_log.clear();
    Load(loaded, file);
    // Both old elements must go before the first new one is made, so old and new never exist side
    // by side.
    EXPECT_EQ(CCountedItem::s_log, (std::vector<std::string>{"del 1", "del 2", "new", "new", "new"}));
    EXPECT_EQ(ValuesOf(loaded), (std::vector<int>{5, -3, 9}));
    EXPECT_EQ(PartialsOf(loaded), (std::vector<int>{50, -30, 90}));
}

TEST_F(OwningArraysTest, LoadingIntoANonOwningArrayOnlyDropsTheOldPointers) {
    CItemArray saved;
    saved.m_bOwnsElements = TRUE;
    Fill(saved, {4});
    CMemFile file;
    Store(saved, file);

    CCountedItem listed(8);
    CItemArray listing;
    listing.Add(&listed);
    Load(listing, file);
    // The three are the saved 4, the listed 8, which the load did not delete, and the 4 read from
    // the record.
    EXPECT_EQ(CCountedItem::s_live, 3);
    EXPECT_EQ(listing.IndexOfObject(&listed), -1);
    EXPECT_EQ(ValuesOf(listing), (std::vector<int>{4}));
    listing.m_bOwnsElements = TRUE; // the loaded element is the test's to free
}

TEST_F(OwningArraysTest, EmptyRecordReadsBackEmpty) {
    CItemArray saved;
    CMemFile file;
    Store(saved, file);
    // Even an empty array writes its version and count, 4 bytes each.
    EXPECT_EQ(file.GetLength(), 8u);

    CItemArray loaded;
    loaded.m_bOwnsElements = TRUE;
    Fill(loaded, {1});
    Load(loaded, file);
    EXPECT_EQ(loaded.GetSize(), 0);
}

TEST_F(OwningArraysTest, ClearedSlotIsSavedAsABlankElement) {
    CItemArray saved;
    saved.m_bOwnsElements = TRUE;
    Fill(saved, {1});
    // A null between two elements must still take up a record, or the 3 would move down to index
    // 1. It reads back as an element with the default value -7.
    saved.Add(nullptr);
    Fill(saved, {3});
    CMemFile file;
    Store(saved, file);

    CItemArray loaded;
    loaded.m_bOwnsElements = TRUE;
    Load(loaded, file);
    EXPECT_EQ(ValuesOf(loaded), (std::vector<int>{1, -7, 3}));
}

TEST_F(OwningArraysTest, PartialPassWithFewerRecordsChangesOnlyTheLeadingElements) {
    CItemArray source;
    source.m_bOwnsElements = TRUE;
    Fill(source, {1, 2});
    CMemFile file;
    StorePartial(source, file);
    EXPECT_EQ(file.GetLength(), 8u + 2 * 4u);

    CItemArray target;
    target.m_bOwnsElements = TRUE;
    Fill(target, {7, 8, 9});
    LoadPartial(target, file);
    EXPECT_EQ(ValuesOf(target), (std::vector<int>{7, 8, 9}));
    // The target's partials were 70, 80 and 90. Two records replace the first two, and the third
    // element, which has no record, keeps its 90.
    EXPECT_EQ(PartialsOf(target), (std::vector<int>{10, 20, 90}));
}

TEST_F(OwningArraysTest, PartialPassWithMoreRecordsAppendsDefaultElements) {
    CItemArray source;
    source.m_bOwnsElements = TRUE;
    Fill(source, {1, 2, 3});
    CMemFile file;
    StorePartial(source, file);

    CItemArray target;
    target.m_bOwnsElements = TRUE;
    Fill(target, {7});
    LoadPartial(target, file);
    // The element already there keeps its 7. The two appended ones are made by default, so they
    // show -7 and get only their partials, 20 and 30, from the record.
    EXPECT_EQ(ValuesOf(target), (std::vector<int>{7, -7, -7}));
    EXPECT_EQ(PartialsOf(target), (std::vector<int>{10, 20, 30}));
}

TEST_F(OwningArraysTest, ValuesFollowTheElementsAndGoWithThem) {
    CValueItemArray array;
    array.m_bOwnsElements = TRUE;
    // No value list exists until SetAllValues makes one, and setting a single value does not
    // create it.
    EXPECT_EQ(array.GetValues(), nullptr);
    EXPECT_FALSE(array.SetValueAt(0, 1));
    Fill(array, {1, 2, 3});
    // The result is the number of elements given the value.
    EXPECT_EQ(array.SetAllValues(4), 3);
    ASSERT_NE(array.GetValues(), nullptr);
    EXPECT_EQ(array.GetValues()->GetSize(), 3);
    EXPECT_EQ(array.GetValueAt(2), 4);

    // The result tells whether the value changed: going from 4 to 6 does, setting 6 again does
    // not.
    EXPECT_TRUE(array.SetValueAt(1, 6));
    EXPECT_FALSE(array.SetValueAt(1, 6));
    EXPECT_EQ(array.GetValueAt(1), 6);
    EXPECT_FALSE(array.SetValueAt(3, 6)) << "past the values set by SetAllValues";
    EXPECT_FALSE(array.SetValueAt(-1, 6));

    array.DeleteOwnedElementsAndValues();
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(array.GetValues(), nullptr);
    EXPECT_EQ(CCountedItem::s_live, 0);
}

TEST_F(OwningArraysTest, LoadingDropsTheValues) {
    CValueItemArray saved;
    saved.m_bOwnsElements = TRUE;
    Fill(saved, {1, 2});
    saved.SetAllValues(5);
    CMemFile file;
    Store(saved, file);

    // The record is read back into the array that wrote it. The elements 1 and 2 return, while the
    // values, all 5 before, are gone and have to be set anew.
    Load(saved, file);
    EXPECT_EQ(saved.GetValues(), nullptr);
    EXPECT_EQ(ValuesOf(saved), (std::vector<int>{1, 2}));
}

TEST_F(OwningArraysTest, ImpossibleCountIsRefusedAndTheArrayStaysWhole) {
    // One count is negative, one asks for 8000 bytes where 8 are left, and the last is the largest
    // 32-bit int, whose size in bytes no longer fits into 32 bits.
    for (std::int32_t count : {-1, 1000, 0x7FFFFFFF}) {
        SCOPED_TRACE(count);
        CItemArray array;
        array.m_bOwnsElements = TRUE;
        Fill(array, {1, 2});
        const auto bytes = IntBytes({1, count, 5, 6});
        CMemFile file(bytes.data(), bytes.size());
        try {
            Load(array, file);
            ADD_FAILURE() << "count accepted";
        } catch (const CArchiveException& e) { EXPECT_EQ(e.m_cause, CArchiveException::badIndex); }
        // The count has to be refused before the old elements are deleted, or the array would be
        // empty here.
        EXPECT_EQ(ValuesOf(array), (std::vector<int>{1, 2}));

        // A partial record takes 4 bytes per element, so after version and count there is data for
        // one.
        const auto partialBytes = IntBytes({1, count, 5});
        CMemFile partial(partialBytes.data(), partialBytes.size());
        EXPECT_THROW(LoadPartial(array, partial), CArchiveException);
        EXPECT_EQ(PartialsOf(array), (std::vector<int>{10, 20}));
    }
}

TEST_F(OwningArraysTest, TruncatedRecordThrowsWithoutLeaking) {
    CItemArray array;
    array.m_bOwnsElements = TRUE;
    // Three elements announced, one and a half present.
    const auto bytes = IntBytes({1, 3, 11, 110, 12});
    CMemFile file(bytes.data(), bytes.size());
    EXPECT_THROW(Load(array, file), CArchiveException);
    // Elements read before the failure stay in the array, which frees them when it is destroyed.
    // The half-read one must not leak either, which TearDown checks through the live count.
    ASSERT_GE(array.GetSize(), 1);
    EXPECT_EQ(array.GetAtOrNull(0)->m_value, 11);
}

} // namespace
