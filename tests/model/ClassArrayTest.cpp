/*
 * Exercises CClassArray, the array of ship classes: its full record, the partial class file, the
 * lookups, the collected sub-lists and the changes it makes to the classes it holds. Tests build a
 * small array from short descriptions and then check classes by index, since position decides
 * which of several matches is found and which class a file record updates. The fixture's array
 * owns its classes, and the pointers handed to the tests are borrowed from it. Sub-lists refer to
 * those same classes without owning them.
 */
#include "model/ClassArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

// An owning array built from short descriptions, one class per entry.
class ClassArrayTest : public ::testing::Test {
protected:
    ClassArrayTest() { m_classes.m_bOwnsElements = 1; }

    // The class is held by a unique_ptr until the array has it, so an exception in set or Add does
    // not leak it; release then leaves the array as the only owner.
    CClass* Add(const std::function<void(CClass&)>& set) {
        auto c = std::make_unique<CClass>();
        set(*c);
        m_classes.Add(c.get());
        return c.release();
    }
    // The name is set before the callback runs, so the callback sees it and could replace it.
    CClass* AddNamed(
        const char* name, const std::function<void(CClass&)>& set = [](CClass&) {}) {
        return Add([&](CClass& c) {
            c.m_strName = name;
            set(c);
        });
    }
    // Describes a class by its place in a development line: the category selects the line, the
    // order is the position within it.
    CClass* AddLine(const char* name, int category, int order, int status) {
        return AddNamed(name, [=](CClass& c) {
            c.m_nDevelopmentCategory = category;
            c.m_nDevelopmentOrder = order;
            c.m_nDevelopmentStatus = status;
        });
    }

    static std::vector<CString> NamesOf(const CClassArray& list) {
        std::vector<CString> names;
        for (int i = 0; i < list.GetSize(); ++i)
            names.push_back(list.GetAtOrNull(i)->m_strName);
        return names;
    }

    CClassArray m_classes;
};

TEST_F(ClassArrayTest, RecordRoundTripsAndReplacesWhatTheArrayHeld) {
    AddNamed("大和", [](CClass& c) { c.m_nSpeed = 27; });
    AddNamed("陽炎", [](CClass& c) { c.m_nDevelopmentStatus = 1; });
    const auto bytes = WriteRecord([&](CArchive& ar) { m_classes.Serialize(ar); });

    CClassArray loaded;
    // Loading creates the classes it adds, so the receiving array has to own them; this also
    // covers the three placeholders that loading discards.
    loaded.m_bOwnsElements = 1;
    loaded.Add(new CClass);
    loaded.Add(new CClass);
    loaded.Add(new CClass);
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
    // Two names after starting with three classes: loading replaces the contents and does not
    // append to them.
    EXPECT_EQ(NamesOf(loaded), (std::vector<CString>{"大和", "陽炎"}));
    EXPECT_EQ(loaded.GetAtOrNull(0)->m_nSpeed, 27);
    EXPECT_EQ(loaded.GetAtOrNull(1)->m_nDevelopmentStatus, 1);
}

// The class file: the array's partial pass with one historical flag per class.
RecordBytes ClassFile(const std::vector<std::vector<std::int32_t>>& records) {
    return WriteRecord([&](CArchive& ar) {
        // The values of the records follow one another with no length in front, so the reader must
        // take exactly what each tag calls for or it loses its place in the next record.
        ar << std::int32_t{1} << static_cast<std::int32_t>(records.size());
        for (const auto& record : records)
            for (std::int32_t value : record)
                ar << value;
    });
}

TEST_F(ClassArrayTest, ClassFileWithFewerRecordsUpdatesTheLeadingClasses) {
    // The value 7 stands apart from the flags 0 and 1 in the file, so a class that was not updated
    // can be recognised.
    for (const char* name : {"一", "二", "三"})
        AddNamed(name, [](CClass& c) { c.m_nHistorical = 7; });
    // The second record has a tag the class does not know: it is the tag alone.
    const auto bytes = ClassFile({{11, 0}, {12}});
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    m_classes.SerializePartial(ar);
    ASSERT_EQ(m_classes.GetSize(), 3);
    EXPECT_EQ(m_classes.GetAtOrNull(0)->m_nHistorical, 0);
    // The unknown tag leaves this flag as it was, and the third class has no record at all; a
    // short file does not shrink the array.
    EXPECT_EQ(m_classes.GetAtOrNull(1)->m_nHistorical, 7);
    EXPECT_EQ(m_classes.GetAtOrNull(2)->m_nHistorical, 7);
    EXPECT_EQ(NamesOf(m_classes), (std::vector<CString>{"一", "二", "三"}));
}

TEST_F(ClassArrayTest, ClassFileWithMoreRecordsAppendsClassesCarryingOnlyTheFlag) {
    AddNamed("一", [](CClass& c) { c.m_nHistorical = 7; });
    // Record 0 updates the existing class and the other two append new ones. Tag 12 still appends
    // a class but sets no flag in it.
    const auto bytes = ClassFile({{11, 1}, {11, 0}, {12}});
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    m_classes.SerializePartial(ar);
    ASSERT_EQ(m_classes.GetSize(), 3);
    EXPECT_EQ(m_classes.GetAtOrNull(0)->m_nHistorical, 1);
    EXPECT_EQ(m_classes.GetAtOrNull(1)->m_nHistorical, 0);
    // A new class starts with the flag at -1, which the unknown tag leaves in place.
    EXPECT_EQ(m_classes.GetAtOrNull(2)->m_nHistorical, -1);
    const CClass* added = m_classes.GetAtOrNull(1);
    EXPECT_EQ(added->m_strName, "");
    EXPECT_EQ(added->m_nDevelopmentStatus, kClassStatusFinished);
    EXPECT_EQ(added->m_nWeapon[0], kWeaponNone);

    // Written back, the class file holds exactly the flags.
    EXPECT_EQ(WriteRecord([&](CArchive& out) { m_classes.SerializePartial(out); }),
              ClassFile({{11, 1}, {11, 0}, {11, -1}}));
}

TEST_F(ClassArrayTest, LookupsTakeTheFirstMatchInIndexOrder) {
    AddNamed("吹雪", [](CClass& c) { c.m_nType = 16; });
    // The two classes with this name differ only in the submarine level, so the name and destroyer
    // lookups have to settle on the earlier one, index 1.
    AddNamed("ﾌﾚｯﾁｬｰ", [](CClass& c) { c.m_nNationality = 1, c.m_nType = 16, c.m_nUsDestroyerLevel = 1; });
    AddNamed("ﾌﾚｯﾁｬｰ", [](CClass& c) {
        c.m_nNationality = 1, c.m_nType = 16, c.m_nUsDestroyerLevel = 1, c.m_nUsSubmarineLevel = 0;
    });
    // The submarine level lookup does not check the ship type: level 0 gives index 2, a class of
    // type 16, before this one. The search by nation and role goes by type and does arrive here.
    AddNamed("ｶﾞﾄｰ", [](CClass& c) { c.m_nNationality = 1, c.m_nType = 22, c.m_nUsSubmarineLevel = 0; });
    AddNamed("ｶｻﾌﾞﾗﾝｶ", [](CClass& c) { c.m_nNationality = 1, c.m_nType = 27; });
    // Nationality keeps its default, 0 for Japan. The search for type 25 at level 2 has to pass
    // over this class and take the American one behind it.
    AddNamed("日本輸送船", [](CClass& c) { c.m_nType = 25, c.m_nTransportLevel = 2; });
    AddNamed("米輸送船", [](CClass& c) { c.m_nNationality = 1, c.m_nType = 25, c.m_nTransportLevel = 2; });
    AddNamed("米タンカー", [](CClass& c) { c.m_nNationality = 1, c.m_nType = 26, c.m_nTransportLevel = 1; });
    // Nationality 7 is the one the Allied lookups want. The American tanker before it has the same
    // type and level but is not accepted.
    AddNamed("連合タンカー", [](CClass& c) { c.m_nNationality = 7, c.m_nType = 26, c.m_nTransportLevel = 1; });
    AddNamed("連合輸送船", [](CClass& c) { c.m_nNationality = 7, c.m_nType = 25, c.m_nTransportLevel = 3; });

    struct Case {
        const char* what;
        CClass* found;
        int expectedIndex; // -1: none
    };
    const Case cases[] = {
        {"name", m_classes.FindByName("ﾌﾚｯﾁｬｰ"), 1},
        {"unknown name", m_classes.FindByName("大和"), -1},
        {"destroyer level", m_classes.FindByDestroyerLevel(1), 1},
        {"submarine level", m_classes.FindBySubmarineLevel(0), 2},
        {"missing submarine level", m_classes.FindBySubmarineLevel(5), -1},
        {"nation and role: the auxiliary carrier is a merchant hull", m_classes.FindByNationAndCategory(1, 8), 4},
        {"nation and role: no US class has role category 5", m_classes.FindByNationAndCategory(1, 5), -1},
        {"nation and role: submarines", m_classes.FindByNationAndCategory(1, 7), 3},
        {"type and level skip Japanese classes", m_classes.FindByTypeAndLevel(25, 2), 6},
        {"type and level", m_classes.FindByTypeAndLevel(25, 3), 9},
        {"Allied tanker needs the Allied nationality", m_classes.FindAlliedTanker(1), 8},
        {"Allied tanker of another level", m_classes.FindAlliedTanker(2), -1},
        {"Allied transport", m_classes.FindAlliedTransport(3), 9},
        {"Allied transport of another level", m_classes.FindAlliedTransport(2), -1},
    };
    for (const Case& c : cases) {
        // Comparing indices instead of pointers makes a failure readable and tells apart classes
        // that share a name.
        const int index = c.found ? m_classes.IndexOfObject(c.found) : -1;
        EXPECT_EQ(index, c.expectedIndex) << c.what;
    }
}

TEST_F(ClassArrayTest, DevelopmentLineLookups) {
    CClass* first = AddLine("一", 0, 0, kClassStatusFinished);
    // Order 1 of another category, placed ahead of the real successor, so a search that ignored
    // the category would stop here.
    AddLine("他系列", 1, 1, kClassStatusInDevelopment);
    CClass* second = AddLine("二", 0, 1, kClassStatusUndeveloped);
    AddLine("外れ", 0, 100, kClassStatusInDevelopment);
    CClass* third = AddLine("三", 0, 2, kClassStatusPrototype);
    AddLine("四", 0, 3, kClassStatusInDevelopment);

    EXPECT_EQ(m_classes.FindNextDevelopment(first), second);
    // The class of order 100 lies between these two in the array but is not taken, because the
    // next one is chosen by order and not by position.
    EXPECT_EQ(m_classes.FindNextDevelopment(second), third);
    EXPECT_EQ(m_classes.FindNextDevelopment(nullptr), nullptr);
    // Order 100 lies outside the queue, even though it is in development.
    EXPECT_EQ(m_classes.FindFirstInDevelopment(0), third);
    EXPECT_EQ(m_classes.FindFirstInDevelopment(1)->m_strName, "他系列");
    EXPECT_EQ(m_classes.FindFirstInDevelopment(2), nullptr);
}

TEST_F(ClassArrayTest, OnlyOrderFromHundredIsOutsideTheQueue) {
    AddLine("外れ", 0, 100, kClassStatusInDevelopment);
    EXPECT_EQ(m_classes.FindFirstInDevelopment(0), nullptr);
    // Order 99 is the last one inside the queue; the same search that found nothing above now
    // returns this class.
    CClass* last = AddLine("末尾", 0, 99, kClassStatusPrototype);
    EXPECT_EQ(m_classes.FindFirstInDevelopment(0), last);
}

TEST_F(ClassArrayTest, CollectSameHullListsTheOtherClassesOfAnyNation) {
    CClass* kongo = AddNamed("金剛", [](CClass& c) { c.m_nHullId = 4; });
    AddNamed("長門", [](CClass& c) { c.m_nHullId = 5; });
    // Not yet developed, and the next match belongs to another nation: the hull id alone decides,
    // apart from leaving out the class that was asked about.
    AddNamed("比叡", [](CClass& c) { c.m_nHullId = 4, c.m_nDevelopmentStatus = 0; });
    AddNamed("ﾀｲｶﾞｰ", [](CClass& c) { c.m_nHullId = 4, c.m_nNationality = 2; });

    // With no list given, a new one is returned and the caller has to delete it. It does not own
    // its elements, so deleting it leaves the classes in m_classes intact.
    std::unique_ptr<CClassArray> made(m_classes.CollectSameHull(kongo, nullptr));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->m_bOwnsElements, 0);
    EXPECT_EQ(NamesOf(*made), (std::vector<CString>{"比叡", "ﾀｲｶﾞｰ"}));

    CClassArray list;
    // The list already holds the class itself, which must be gone afterwards. Emptying it must not
    // delete that class, so a list passed in here must not own its elements.
    list.Add(kongo);
    EXPECT_EQ(m_classes.CollectSameHull(kongo, &list), &list);
    EXPECT_EQ(NamesOf(list), (std::vector<CString>{"比叡", "ﾀｲｶﾞｰ"})) << "the list is emptied first";
}

TEST_F(ClassArrayTest, CollectBuildableGoesTypeByTypeOverFinishedJapaneseClasses) {
    auto add = [&](const char* name, int type, int nationality = 0, int status = kClassStatusFinished) {
        AddNamed(name,
                 [=](CClass& c) { c.m_nType = type, c.m_nNationality = nationality, c.m_nDevelopmentStatus = status; });
    };
    // The classes are added out of type order on purpose, so that the sorting by type in the
    // result cannot come from their positions.
    add("タンカー甲", 26);
    add("駆逐甲", 16);
    add("輸送船甲", 25);
    add("特巡甲", 28);
    add("空母甲", 1);
    add("駆逐乙", 16);
    add("米輸送船", 25, 1);
    add("開発中輸送船", 25, 0, kClassStatusInDevelopment);
    add("補空甲", 27);
    add("工作甲", 15);

    struct Case {
        int mode;
        std::vector<CString> names;
    };
    // Modes 0 and 3 give types 25, 26, 27 and 28; mode 4 gives 1, 15 and 16. Classes of one type
    // keep their array order, as the two of type 16 show. The American transport and the one still
    // in development are left out in every mode.
    const Case cases[] = {
        {0, {"輸送船甲", "タンカー甲", "補空甲", "特巡甲"}},
        {3, {"輸送船甲", "タンカー甲", "補空甲", "特巡甲"}},
        {4, {"空母甲", "工作甲", "駆逐甲", "駆逐乙"}},
    };
    for (const Case& c : cases) {
        CClassArray list;
        // A leftover from an earlier use. In mode 4 this tanker would be out of place, so its
        // absence shows that the list is emptied first.
        list.Add(m_classes.GetAtOrNull(0));
        m_classes.CollectBuildable(c.mode, &list);
        EXPECT_EQ(NamesOf(list), c.names) << "mode " << c.mode;
    }
    std::unique_ptr<CClassArray> made(m_classes.CollectBuildable(4, nullptr));
    EXPECT_EQ(made->GetSize(), 4);
}

// One row of a development line before or after the call. In the cases below, status 0 is not
// started, 1 in development, 2 prototype, 3 finished and 4 cancelled.
struct LineClass {
    const char* name;
    int category;
    int order;
    int status;
};

struct SpecialSubmarineCase {
    const char* what;
    std::vector<LineClass> before;
    std::vector<LineClass> after;
};

class SpecialSubmarineTest : public ::testing::TestWithParam<SpecialSubmarineCase> {};

TEST_P(SpecialSubmarineTest, JoinsTheSubmarineLine) {
    CClassArray classes;
    classes.m_bOwnsElements = 1;
    for (const LineClass& line : GetParam().before) {
        auto* c = new CClass;
        c->m_strName = line.name;
        c->m_nDevelopmentCategory = line.category;
        c->m_nDevelopmentOrder = line.order;
        c->m_nDevelopmentStatus = line.status;
        classes.Add(c);
    }
    // Works on the fields only: the special class changes category, order and status but keeps its
    // index, which is why the rows of before and after can be compared position by position.
    classes.InsertSpecialSubmarine();
    ASSERT_EQ(classes.GetSize(), static_cast<int>(GetParam().after.size()));
    for (int i = 0; i < classes.GetSize(); ++i) {
        const CClass* c = classes.GetAtOrNull(i);
        const LineClass& expected = GetParam().after[static_cast<size_t>(i)];
        // Names the expected class when a check fails; the name itself is not compared.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(c->m_nDevelopmentCategory, expected.category);
        EXPECT_EQ(c->m_nDevelopmentOrder, expected.order);
        EXPECT_EQ(c->m_nDevelopmentStatus, expected.status);
    }
}

// Category 2 is the submarine line, and the class in category 4 is the one to be inserted. In the
// first case the class in development has order 1: the newcomer takes 1 with status 1, the classes
// at 1 and 2 move to 2 and 3, and the finished one at 0 stays, as does the destroyer of category
// 0. In the third case the highest finished or cancelled order is 1, so the newcomer gets 2 and
// the class already at 2 moves to 3.
INSTANTIATE_TEST_SUITE_P(
    ClassArray, SpecialSubmarineTest,
    ::testing::Values(
        SpecialSubmarineCase{
            "it takes the place of the class in development",
            {{"伊一", 2, 0, 3}, {"伊二", 2, 1, 1}, {"伊三", 2, 2, 0}, {"駆逐", 0, 1, 0}, {"呂500", 4, 9, 0}},
            {{"伊一", 2, 0, 3}, {"伊二", 2, 2, 1}, {"伊三", 2, 3, 0}, {"駆逐", 0, 1, 0}, {"呂500", 2, 1, 1}}},
        SpecialSubmarineCase{"a prototype counts as in development",
                             {{"伊一", 2, 0, 2}, {"伊二", 2, 1, 0}, {"呂500", 4, 0, 3}},
                             {{"伊一", 2, 1, 2}, {"伊二", 2, 2, 0}, {"呂500", 2, 0, 1}}},
        SpecialSubmarineCase{"with nothing in development it follows the highest finished or cancelled order",
                             {{"伊一", 2, 0, 3}, {"伊二", 2, 1, 4}, {"伊三", 2, 2, 0}, {"呂500", 4, 0, 3}},
                             {{"伊一", 2, 0, 3}, {"伊二", 2, 1, 4}, {"伊三", 2, 3, 0}, {"呂500", 2, 2, 1}}},
        SpecialSubmarineCase{"the search for finished classes starts at order 100",
                             {{"伊百", 2, 100, 3}, {"伊百一", 2, 101, 3}, {"呂500", 4, 0, 3}},
                             {{"伊百", 2, 100, 3}, {"伊百一", 2, 101, 3}, {"呂500", 2, 101, 1}}},
        SpecialSubmarineCase{"a line with nothing started leaves the special class where it is",
                             {{"伊一", 2, 0, 0}, {"呂500", 4, 5, 3}},
                             {{"伊一", 2, 1, 0}, {"呂500", 4, 5, 3}}},
        SpecialSubmarineCase{"without a special class nothing changes",
                             {{"伊一", 2, 0, 0}, {"伊二", 2, 1, 1}},
                             {{"伊一", 2, 0, 0}, {"伊二", 2, 1, 1}}}),
    [](const ::testing::TestParamInfo<SpecialSubmarineCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ClassArrayTest, LoadFixupRenamesTheShipsOfClass152Only) {
    // Gives indices 0 to 151, one short of the class concerned, so the first call must notice that
    // index 152 does not exist and change nothing.
    for (int i = 0; i < 152; ++i)
        Add([](CClass& c) { c.m_nBaseShipNameId = 3; });
    m_classes.ApplyLoadFixup();
    for (int i = 0; i < m_classes.GetSize(); ++i)
        EXPECT_EQ(m_classes.GetAtOrNull(i)->m_nBaseShipNameId, 3);

    Add([](CClass& c) { c.m_nBaseShipNameId = 3; });
    // A neighbour on the far side, so the checks cover the index before and the index after 152.
    Add([](CClass& c) { c.m_nBaseShipNameId = 3; });
    m_classes.ApplyLoadFixup();
    EXPECT_EQ(m_classes.GetAtOrNull(151)->m_nBaseShipNameId, 3);
    // The index alone selects the class: these classes are otherwise identical, and only this one
    // gets the new base id 15000.
    EXPECT_EQ(m_classes.GetAtOrNull(152)->m_nBaseShipNameId, 15000);
    EXPECT_EQ(m_classes.GetAtOrNull(153)->m_nBaseShipNameId, 3);
}

} // namespace
