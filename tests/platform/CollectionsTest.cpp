/*
 * Checks the array classes by building small arrays, changing them once or twice and comparing the
 * whole content with a literal. Make fills a DWORD array through Add, and Values copies one into a
 * vector so that a failed comparison covers each element. The insert and remove tests run a table
 * of cases, each on a fresh array, while the rest follow one array through several steps, so the
 * order of their lines matters.
 */
#include "platform/Collections.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Printers.h"

namespace {

std::vector<DWORD> Values(const CDWordArray& a) { return {a.begin(), a.end()}; }

CDWordArray Make(std::initializer_list<DWORD> values) {
    CDWordArray a;
    for (DWORD v : values) a.Add(v);
    return a;
}

TEST(CollectionsTest, AddAndBounds) {
    CDWordArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(7), 0);
    EXPECT_EQ(a.Add(8), 1);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a.GetCount(), 2);
    EXPECT_EQ(a.GetUpperBound(), 1);
    a[1] = 9;
    a.ElementAt(0) += 1;
    EXPECT_EQ(Values(a), (std::vector<DWORD>{8, 9}));
}

TEST(CollectionsTest, InsertAt) {
    // A count of 0 inserts nothing. With three elements, index 5 leaves slots 3 and 4 as zeros, so
    // a count of 2 ends with seven elements.
    const struct {
        int index;
        DWORD value;
        int count;
        std::vector<DWORD> expected;
    } cases[] = {
        {0, 9, 1, {9, 1, 2, 3}},
        {1, 9, 1, {1, 9, 2, 3}},
        {3, 9, 1, {1, 2, 3, 9}},
        {1, 9, 3, {1, 9, 9, 9, 2, 3}},
        {5, 9, 1, {1, 2, 3, 0, 0, 9}}, // past the end: the gap is zero-filled
        {5, 9, 2, {1, 2, 3, 0, 0, 9, 9}},
        {1, 9, 0, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        CDWordArray a = Make({1, 2, 3});
        a.InsertAt(c.index, c.value, c.count);
        EXPECT_EQ(Values(a), c.expected) << c.index << " x" << c.count;
    }
}

TEST(CollectionsTest, RemoveAt) {
    const struct {
        int index;
        int count;
        std::vector<DWORD> expected;
    } cases[] = {
        {0, 1, {2, 3, 4}}, {3, 1, {1, 2, 3}}, {1, 2, {1, 4}}, {0, 4, {}}, {2, 0, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        CDWordArray a = Make({1, 2, 3, 4});
        a.RemoveAt(c.index, c.count);
        EXPECT_EQ(Values(a), c.expected) << c.index << " x" << c.count;
    }
}

TEST(CollectionsTest, SetAtGrowAndSetSizeValueInitialise) {
    CDWordArray a = Make({5});
    a.SetAtGrow(3, 8);
    EXPECT_EQ(Values(a), (std::vector<DWORD>{5, 0, 0, 8}));
    a.SetAtGrow(1, 6); // inside: no growth
    EXPECT_EQ(Values(a), (std::vector<DWORD>{5, 6, 0, 8}));
    a.SetSize(2);
    EXPECT_EQ(Values(a), (std::vector<DWORD>{5, 6}));
    // A negative size ends with an empty array, just as 0 would.
    a.SetSize(-1);
    EXPECT_TRUE(a.IsEmpty());

    CStringArray strings;
    strings.SetAtGrow(2, "東京");
    ASSERT_EQ(strings.GetSize(), 3);
    EXPECT_TRUE(strings[0].IsEmpty());
    EXPECT_TRUE(strings[1].IsEmpty());
    EXPECT_EQ(strings[2], "東京");

    CByteArray bytes;
    bytes.SetSize(3);
    // The OR is zero only if all three new bytes are zero.
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2], 0);
}

TEST(CollectionsTest, AppendAndCopy) {
    CDWordArray a = Make({1, 2});
    CDWordArray b = Make({3, 4, 5});
    // Append returns the index of the first element it added, which is the old size: 2 here, and 0
    // for an empty array.
    EXPECT_EQ(a.Append(b), 2);
    EXPECT_EQ(Values(a), (std::vector<DWORD>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Values(b), (std::vector<DWORD>{3, 4, 5}));
    CDWordArray empty;
    EXPECT_EQ(empty.Append(CDWordArray()), 0);
    EXPECT_TRUE(empty.IsEmpty());
    // The source grows while it is being read, so the number to copy has to be the size before
    // growth, 5.
    EXPECT_EQ(a.Append(a), 5); // appending itself doubles it
    EXPECT_EQ(Values(a), (std::vector<DWORD>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
    b.Copy(a);
    EXPECT_EQ(Values(b), Values(a));
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());
}

TEST(CollectionsTest, ObjectArrayHoldsNullsAndOwnsNothing) {
    CStringArray first; // any CObject will do as an element
    CStringArray second;
    CObArray a;
    a.Add(&first);
    a.Add(nullptr);
    a.SetAtGrow(4, &second);
    ASSERT_EQ(a.GetSize(), 5);
    const std::vector<CObject*> expected = {&first, nullptr, nullptr, nullptr, &second};
    EXPECT_EQ(std::vector<CObject*>(a.begin(), a.end()), expected);
    // Two nulls in front make seven elements, with &first at 2 and &second at 6. Removing index 2
    // drops &first and moves &second to 5.
    a.InsertAt(0, nullptr, 2);
    a.RemoveAt(2);
    EXPECT_EQ(a.GetAt(0), nullptr);
    EXPECT_EQ(a.GetAt(5), &second);
    EXPECT_EQ(a.GetData()[5], &second);
    a.RemoveAll(); // deletes nothing: the elements live on the stack
    EXPECT_TRUE(a.IsEmpty());

    CPtrArray pointers;
    int value = 3;
    pointers.SetAtGrow(1, &value);
    EXPECT_EQ(pointers[0], nullptr);
    EXPECT_EQ(pointers[1], &value);
}

} // namespace
