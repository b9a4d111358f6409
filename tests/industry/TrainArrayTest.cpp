#include "industry/TrainArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "industry/RailSections.h"
#include "model/Base.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PointList.h"
#include "tests/support/TraceCapture.h"
#include "tests/support/Printers.h"

namespace {

// Bases named after rows of the section table, with point indices in this order.
class TrainArrayTest : public ::testing::Test {
protected:
    TrainArrayTest() {
        for (const char* name : {"ﾗｴ", "ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", "牡丹江", "東安", "ﾄﾗｯｸ"}) {
            m_bases.push_back(std::make_unique<CBase>());
            m_bases.back()->SetName(name);
            m_world.Add(m_bases.back().get());
        }
        m_trains.m_bOwnsElements = 1;
    }
    CBase* B(int i) { return m_bases[static_cast<size_t>(i)].get(); }

    std::vector<std::unique_ptr<CBase>> m_bases;
    CPointList m_world;
    CTrainArray m_trains;
};

TEST_F(TrainArrayTest, RailwaysJoinTheirBasesInEitherOrder) {
    EXPECT_FALSE(m_trains.HasRailway(B(0), B(1)));
    m_trains.AddRailway(B(0), B(1)); // ﾗｴ - ﾎﾟｰﾄﾓﾚｽﾋﾞｰ is the last row
    m_trains.AddRailway(B(2), B(3)); // the table lists 東安 first
    ASSERT_EQ(m_trains.GetSize(), 2);
    EXPECT_EQ(m_trains.GetAtOrNull(0)->m_nSection, 41);
    EXPECT_EQ(m_trains.GetAtOrNull(1)->m_nSection, 7);
    EXPECT_TRUE(m_trains.HasRailway(B(1), B(0)));
    EXPECT_TRUE(m_trains.HasRailway(B(3), B(2)));
    EXPECT_FALSE(m_trains.HasRailway(B(0), B(4)));
    CString text;
    m_trains.FormatRailwayText(B(1), B(0), text);
    EXPECT_EQ(text, CString("有り"));
    m_trains.FormatRailwayText(B(4), B(0), text);
    EXPECT_EQ(text, CString("無し"));
}

// A pair the section table does not know (ﾗｴ - ﾄﾗｯｸ) is joined all the same, without a picture.
TEST_F(TrainArrayTest, APairWithoutASectionRowIsJoinedButNotDrawn) {
    m_trains.AddRailway(B(0), B(4));
    ASSERT_EQ(m_trains.GetSize(), 1);
    EXPECT_EQ(m_trains.GetAtOrNull(0)->m_nSection, -1);
    EXPECT_TRUE(m_trains.HasRailway(B(4), B(0)));
    m_trains.m_nEnumPos = 0;
    EXPECT_EQ(m_trains.NextDrawableRailway(), nullptr);
}

TEST_F(TrainArrayTest, SectionPicturesStandOneUnderAnother) {
    const auto sections = GetRailSections();
    ASSERT_EQ(sections.size(), 42u);
    EXPECT_EQ(sections[0].m_ptPicture, CPoint(0, 0));
    EXPECT_EQ(sections[1].m_ptPicture, CPoint(0, 8));  // 7 high + one empty row
    EXPECT_EQ(sections[2].m_ptPicture, CPoint(0, 25)); // + 16 + 1
    m_trains.AddRailway(B(3), B(2));
    CPoint map, picture;
    CSize size;
    m_trains.GetSectionPlacement(m_trains.GetAtOrNull(0), map, size, picture);
    EXPECT_EQ(map, CPoint(333, 56));
    EXPECT_EQ(size, CSize(15, 8));
    EXPECT_EQ(picture, sections[7].m_ptPicture);
}

TEST_F(TrainArrayTest, ConstructionOfOneLineAtATime) {
    m_trains.StartConstruction(B(0), B(1));
    EXPECT_EQ(B(0)->m_nConstruction, 3);
    EXPECT_EQ(B(1)->m_nConstruction, 3);
    m_trains.m_nBuildProgress = 40;
    // The same pair in the other order keeps the line as it is.
    m_trains.StartConstruction(B(1), B(0));
    EXPECT_EQ(m_trains.m_pBuildBase1, B(0));
    EXPECT_EQ(m_trains.m_nBuildProgress, 40);
    EXPECT_EQ(m_trains.GetConstructionPartner(B(1)), B(0));
    EXPECT_EQ(m_trains.GetConstructionPartner(B(2)), nullptr);
    // Another pair ends the first line.
    m_trains.StartConstruction(B(2), B(3));
    EXPECT_EQ(B(0)->m_nConstruction, 0);
    EXPECT_EQ(B(1)->m_nConstruction, 0);
    EXPECT_EQ(B(2)->m_nConstruction, 3);
    EXPECT_EQ(m_trains.m_nBuildProgress, 0);
    EXPECT_TRUE(m_trains.IsUnderConstruction(B(3), B(2)));
    m_trains.CancelConstruction();
    EXPECT_EQ(B(2)->m_nConstruction, 0);
    EXPECT_EQ(m_trains.m_pBuildBase1, nullptr);
    EXPECT_EQ(m_trains.OnBaseCaptured(B(2)), 0); // no line: nothing to tell
}

TEST_F(TrainArrayTest, RecordRoundTripThroughTheLinkPass) {
    m_trains.AddRailway(B(0), B(1));
    auto imported = std::make_unique<CTrain>(); // no section, as imported railways have
    imported->m_pBase1 = B(4);
    imported->m_pBase2 = B(2);
    m_trains.Add(imported.release());
    m_trains.StartConstruction(B(2), B(3));
    m_trains.m_nBuildProgress = 55;

    RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        m_trains.FixupPointers(ar, m_world);
        m_trains.Serialize(ar);
    });
    CTrainArray back;
    back.m_bOwnsElements = 1;
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        back.FixupPointers(ar, m_world);
    });
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_TRUE(back.HasRailway(B(1), B(0)));
    EXPECT_TRUE(back.HasRailway(B(2), B(4)));
    EXPECT_TRUE(back.IsUnderConstruction(B(2), B(3)));
    EXPECT_EQ(back.m_nBuildProgress, 55);
    back.m_nEnumPos = 0;
    EXPECT_EQ(back.NextDrawableRailway(), back.GetAtOrNull(0));
    EXPECT_EQ(back.NextDrawableRailway(), nullptr);
}

TEST_F(TrainArrayTest, VersionOneRailwayHasNoSectionButJoinsItsBases) {
    // Array: version, count 1; railway version 1 with bases 0 and 1; no line; progress 0.
    const RecordBytes bytes = WriteRecord([](CArchive& ar) {
        for (int v : {1, 1, 1, 0, 1, -1, -1, 0})
            ar << std::int32_t{v};
    });
    CTrainArray back;
    back.m_bOwnsElements = 1;
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        back.FixupPointers(ar, m_world);
    });
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(back.GetAtOrNull(0)->m_nSection, -1);
    EXPECT_TRUE(back.HasRailway(B(1), B(0)));
    back.m_nEnumPos = 0;
    EXPECT_EQ(back.NextDrawableRailway(), nullptr);
}

// A saved end that names no main-map base (past the last one, below -1, or none) leaves a railway
// that joins nothing: it is dropped at load with a trace line, the good railways around it stay.
TEST_F(TrainArrayTest, ARailwayWithAnEndOutOfRangeIsDroppedAtLoad) {
    const struct {
        int end1, end2;
    } bad[] = {{0, 999}, {185, 1}, {-1, 2}, {3, -7}};
    for (const auto& c : bad) {
        // Array: version, count 3; railways (version 2): 0-1 section 41, the bad one, 2-3 section 7.
        const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
            for (int v : {1, 3, 2, 0, 1, 41, 2, c.end1, c.end2, -1, 2, 2, 3, 7, -1, -1, 0})
                ar << std::int32_t{v};
        });
        CTrainArray back;
        back.m_bOwnsElements = 1;
        TraceCapture traces(TraceCapture::Keep::TextLines);
        ReadRecord(bytes, [&](CArchive& ar) {
            back.Serialize(ar);
            back.FixupPointers(ar, m_world);
        });
        const std::string label = std::to_string(c.end1) + " " + std::to_string(c.end2);
        ASSERT_EQ(back.GetSize(), 2) << label;
        EXPECT_TRUE(back.HasRailway(B(0), B(1))) << label;
        EXPECT_TRUE(back.HasRailway(B(3), B(2))) << label;
        for (int i = 0; i < back.GetSize(); ++i) {
            EXPECT_NE(back.GetAtOrNull(i)->m_pBase1, nullptr) << label;
            EXPECT_NE(back.GetAtOrNull(i)->m_pBase2, nullptr) << label;
        }
        const std::vector<std::string> lines = traces.Lines(CTrainArray::kLoadTraceChannel);
        ASSERT_EQ(lines.size(), 1u) << label;
        CString expected;
        expected.Format("鉄道 1: 根拠地番号 %d, %d が範囲外のため削除", c.end1, c.end2);
        EXPECT_EQ(lines[0], expected.GetString()) << label;
    }
}

// The line under construction as a file holds it: its two ends and its progress. A value no game
// writes is damage, refused before any rule uses it.
TEST_F(TrainArrayTest, ALineWhoseEndsOrProgressAreOutOfRangeIsRefused) {
    const struct {
        int end1, end2, progress;
        bool damaged;
    } cases[] = {
        {-1, -1, 0, false},  {0, 184, 100, false}, {184, 0, 99, false}, {2, 3, 1, false},
        {185, 3, 0, true},   {2, 185, 0, true},    {-2, 3, 0, true},    {2, -2, 0, true},
        {2, 3, 101, true},   {2, 3, -1, true},     {0, 1, 1 << 30, true},
    };
    for (const auto& c : cases) {
        // Array: version, no railways; then the line.
        const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
            for (int v : {1, 0, c.end1, c.end2, c.progress})
                ar << std::int32_t{v};
        });
        CTrainArray back;
        back.m_bOwnsElements = 1;
        const std::string label = std::to_string(c.end1) + " " + std::to_string(c.end2) + " " +
                                  std::to_string(c.progress);
        if (c.damaged) {
            EXPECT_THROW(ReadRecord(bytes, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException) << label;
        } else {
            ReadRecord(bytes, [&](CArchive& ar) { back.Serialize(ar); });
            EXPECT_EQ(back.m_nBuildBase1Index, c.end1) << label;
            EXPECT_EQ(back.m_nBuildBase2Index, c.end2) << label;
            EXPECT_EQ(back.m_nBuildProgress, c.progress) << label;
        }
    }
}

// A capture while the line is being laid: the player is told once and the line is given up.
TEST_F(TrainArrayTest, CaptureOfAnEndCancelsTheLineAndTellsThePlayer) {
    NoticeRecorder told;
    m_trains.StartConstruction(B(2), B(3));
    m_trains.m_nBuildProgress = 70;
    EXPECT_EQ(m_trains.OnBaseCaptured(B(3)), 1);
    ASSERT_EQ(told.Count(), 1u);
    EXPECT_EQ(told.Notices()[0].caption, CString("占領"));
    EXPECT_EQ(told.Notices()[0].text, CString("占領により牡丹江＜＝＞東安間の鉄道工事は解除されました"));
    EXPECT_EQ(B(2)->m_nConstruction, 0);
    EXPECT_EQ(B(3)->m_nConstruction, 0);
    EXPECT_EQ(m_trains.m_nBuildProgress, 0);
    EXPECT_EQ(m_trains.OnBaseCaptured(B(3)), 0);
    EXPECT_EQ(told.Count(), 1u) << "told again for a line no longer being laid";
}

} // namespace
