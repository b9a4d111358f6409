/*
 * Checks the list of lost and commissioned ships in three ways: saved and reloaded with its links
 * to ship classes, written out as text, and drawn line by line. Saving needs FixupPointers before
 * Serialize and loading needs it after, since the record holds class indices, not pointers. The
 * expected texts pin down the column padding as well as the wording.
 */
#include "model/DeadShipArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "platform/File.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

TEST(DeadShipTest, ClassIndexSurvivesOnlyWhileTheClassExists) {
    CClassArray classes;
    classes.m_bOwnsElements = 1;
    for (int i = 0; i < 3; ++i)
        classes.Add(new CClass);
    CDeadShipArray lines;
    // Index -1 yields a null class, so the second line is saved without any.
    for (int classIndex : {2, -1}) {
        auto line = std::make_unique<CDeadShip>();
        line->m_strShipName = "雪風";
        line->m_nCause = 9;
        line->m_pClass = classes.GetAtOrNull(classIndex);
        lines.Add(line.release());
    }
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        lines.FixupPointers(ar, classes);
        lines.Serialize(ar);
    });
    // Loaded where only two classes are left: the first line's class is gone.
    CClassArray fewer;
    // The classes are shared with the first list, which remains their owner.
    fewer.Add(classes.GetAtOrNull(0));
    fewer.Add(classes.GetAtOrNull(1));
    CDeadShipArray back;
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        back.FixupPointers(ar, fewer);
    });
    ASSERT_EQ(back.GetSize(), 2);
    // Saved index 2 is past the end of a list of two, so the link becomes null while name and
    // cause stay.
    EXPECT_EQ(back.GetAtOrNull(0)->m_pClass, nullptr);
    EXPECT_EQ(back.GetAtOrNull(0)->m_strShipName, CString("雪風"));
    EXPECT_EQ(back.GetAtOrNull(0)->m_nCause, 9);
    EXPECT_EQ(back.GetAtOrNull(1)->m_nClassIndex, -1);
}

TEST(DeadShipTest, WriteLinesReportsWhetherThereWasALine) {
    CDeadShipArray lines;
    auto write = [&] {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        const int wrote = lines.WriteLines(ar, nullptr);
        // The archive buffers its output; closing it flushes the bytes that are counted next.
        ar.Close();
        return std::make_pair(wrote, file.GetData().size());
    };
    EXPECT_EQ(write(), std::make_pair(0, size_t{0}));
    auto line = std::make_unique<CDeadShip>();
    line->m_strShipName = "雪風";
    line->m_nCause = 4;
    lines.Add(line.release());
    CString text;
    lines.GetAtOrNull(0)->FormatLine(nullptr, text);
    // No class: an empty type name padded to ten bytes.
    EXPECT_EQ(text, CString("　　　           雪風         占領により破壊"));
    // Each written line takes two bytes more than its text.
    EXPECT_EQ(write(), std::make_pair(1, static_cast<size_t>(text.GetLength() + 2)));
}

TEST(DeadShipTest, ShipLinesStandSixteenApartAndACommissioningNamesTheYard) {
    CBase yard;
    yard.SetName("ﾄﾗｯｸ");
    CDeadShipArray ships;
    for (const auto& [name, cause] : {std::pair{"雪風", 4}, std::pair{"大和", CDeadShip::kCauseCommissioned}}) {
        auto line = std::make_unique<CDeadShip>();
        line->m_strShipName = name;
        line->m_nCause = cause;
        ships.Add(line.release());
    }
    TextLines lines;
    CPoint point(5, 7);
    // The yard is passed for both ships, but only the commissioning line names it.
    ships.DrawLines(lines, point, &yard);
    // No class: an empty type name padded to ten bytes, then the name padded to twelve.
    const TextLines expected = {
        {CPoint(5, 7), "　　　           雪風         占領により破壊"},
        {CPoint(5, 23), "　　　           大和         ﾄﾗｯｸにて竣工"},
    };
    EXPECT_EQ(lines, expected);
    // The point moves on past the last line, 7 + 2 x 16 = 39, ready for whatever is drawn below.
    EXPECT_EQ(point, CPoint(5, 39));
}

} // namespace
