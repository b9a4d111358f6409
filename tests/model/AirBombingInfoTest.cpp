#include "model/AirBombingInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "model/ShipTypeCount.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

CString ExportedReport(const CAirBombingInfo& info, int factoryKind) {
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { info.WriteReport(ar, factoryKind); });
    return CString(std::string(bytes.begin(), bytes.end()).c_str());
}

// The exported lines one by one from (x, y), 16 pixels apart.
TextLines ReportLinesAsExported(const CString& exported, int x, int y) {
    TextLines lines;
    const std::string text = exported.GetString();
    for (size_t start = 0; start < text.size(); y += 16) {
        const size_t end = text.find("\r\n", start);
        lines.push_back({CPoint(x, y), CString(text.substr(start, end - start).c_str())});
        start = end + 2;
    }
    return lines;
}

RecordBytes Saved(CAirBombingInfo& info) {
    return WriteRecord([&](CArchive& ar) { info.Serialize(ar); });
}

// Every field a different value, so a field read into the wrong place shows.
CAirBombingInfo FilledRecord() {
    CAirBombingInfo info;
    info.m_nJapanEngaged = 101;
    info.m_nJapanRemaining = 102;
    info.m_nAlliedEngaged = 103;
    info.m_nAlliedRemaining = 104;
    info.m_nProductionDrop = 105;
    info.m_nUnitsDestroyed = -106;
    info.m_nParkedDestroyed = 107;
    for (int side = 0; side < CAirBombingInfo::kSideCount; ++side)
        for (int kind = 0; kind < CAirBombingInfo::kShipKindCount; ++kind)
            info.m_nShipCounts[side][kind] = 200 + 20 * side + kind;
    return info;
}

TEST(AirBombingInfoTest, FreshRecordReportsNothing) {
    CAirBombingInfo info;
    CSize size(7, 3);
    info.MeasureReport(size);
    EXPECT_EQ(size, CSize(7, 3));
    EXPECT_EQ(ExportedReport(info, 0), "");
    EXPECT_FALSE(info.HasShipCounts());
}

struct ReportCase {
    const char* name;
    std::function<void(CAirBombingInfo&)> fill;
    const char* text;
    CSize measured; // grown from 0 x 0
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

const ReportCase kReportCases[] = {
    {"EqualRemainingLosesNothing", [](CAirBombingInfo& i) { i.m_nJapanEngaged = i.m_nJapanRemaining = 12; },
     "　　　日本軍参加兵力 航空機  12機 損失   0機\r\n", CSize(44, 16)},
    {"ShipsWithoutAircraftTakeTheSidePrefix", [](CAirBombingInfo& i) { i.m_nShipCounts[0][1] = 1; },
     "　　　日本軍参加兵力 空母 1隻\r\n", CSize(125, 16)},
    {"ShipsUnderAircraftAreIndented",
     [](CAirBombingInfo& i) {
         i.m_nJapanEngaged = 30;
         i.m_nJapanRemaining = 21;
         i.m_nShipCounts[0][0] = 2;
         i.m_nShipCounts[0][2] = 11;
     },
     "　　　日本軍参加兵力 航空機  30機 損失   9機\r\n"
     "　　　　　　　　　　 戦艦 2隻 巡洋艦11隻\r\n",
     CSize(125, 32)},
    {"AlliedAircraftOnly",
     [](CAirBombingInfo& i) {
         i.m_nAlliedEngaged = 1234;
         i.m_nAlliedRemaining = 1000;
     },
     "　　　連合軍参加兵力 航空機1234機 損失 234機\r\n", CSize(44, 16)},
    {"EveryShipKindInOrder",
     [](CAirBombingInfo& i) {
         for (int kind = 0; kind < CAirBombingInfo::kShipKindCount; ++kind)
             i.m_nShipCounts[1][kind] = kind + 1;
     },
     "　　　連合軍参加兵力 戦艦 1隻 空母 2隻 巡洋艦 3隻 小型艦 4隻 潜水艦 5隻 水上機母艦 6隻 大型輸送艦 7隻"
     " 輸送船 8隻 タンカー 9隻 その他10隻\r\n",
     CSize(125, 16)},
    {"ProductionDrop", [](CAirBombingInfo& i) { i.m_nProductionDrop = 3; }, "　　　造船所生産力3低下\r\n",
     CSize(29, 16)},
    {"UnitsDestroyed", [](CAirBombingInfo& i) { i.m_nUnitsDestroyed = 4; }, "　　　4部隊／両撃破\r\n", CSize(22, 16)},
    {"ParkedAircraftDestroyed", [](CAirBombingInfo& i) { i.m_nParkedDestroyed = 9; }, "　　　在地機9機撃破\r\n",
     CSize(22, 16)},
    {"EveryLineInOrder",
     [](CAirBombingInfo& i) {
         i.m_nJapanEngaged = 5;
         i.m_nJapanRemaining = 4;
         i.m_nShipCounts[0][9] = 1;
         i.m_nAlliedEngaged = 6;
         i.m_nAlliedRemaining = 2;
         i.m_nShipCounts[1][4] = 3;
         i.m_nProductionDrop = 10;
         i.m_nUnitsDestroyed = 11;
         i.m_nParkedDestroyed = 12;
     },
     "　　　日本軍参加兵力 航空機   5機 損失   1機\r\n"
     "　　　　　　　　　　 その他 1隻\r\n"
     "　　　連合軍参加兵力 航空機   6機 損失   4機\r\n"
     "　　　　　　　　　　 潜水艦 3隻\r\n"
     "　　　造船所生産力10低下\r\n"
     "　　　11部隊／両撃破\r\n"
     "　　　在地機12機撃破\r\n",
     CSize(125, 112)},
};

class AirBombingInfoReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(AirBombingInfoReportTest, ExportsAndMeasuresItsLines) {
    constexpr int kShipyard = 3;
    CAirBombingInfo info;
    GetParam().fill(info);
    EXPECT_EQ(ExportedReport(info, kShipyard), GetParam().text);
    CSize size;
    info.MeasureReport(size);
    EXPECT_EQ(size, GetParam().measured);
    CSize wide(300, 20);
    info.MeasureReport(wide);
    EXPECT_EQ(wide, CSize(300, 20 + GetParam().measured.cy)) << "a wider report keeps its width";
    TextLines lines;
    CPoint pos(0, 10);
    info.PaintReport(lines, pos, kShipyard);
    EXPECT_EQ(lines, ReportLinesAsExported(GetParam().text, 0, 10));
    EXPECT_EQ(pos, CPoint(0, 10 + GetParam().measured.cy));
}

INSTANTIATE_TEST_SUITE_P(Lines, AirBombingInfoReportTest, ::testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AirBombingInfoTest, ProductionLineNamesTheFactoryByItsMainKind) {
    const struct {
        int kind;
        const char* line;
    } cases[] = {
        {0, "　　　製鉄所生産力2低下\r\n"},      {1, "　　　精錬所生産力2低下\r\n"},
        {2, "　　　精油所生産力2低下\r\n"},      {3, "　　　造船所生産力2低下\r\n"},
        {4, "　　　海軍工廠生産力2低下\r\n"},    {5, "　　　航空機工場生産力2低下\r\n"},
        {6, "　　　弾薬工場生産力2低下\r\n"},    {7, "　　　人造精油所生産力2低下\r\n"},
        {8, "　　　戦車工場生産力2低下\r\n"},    {9, "　　　海軍工廠生産力2低下\r\n"},
        {11, "　　　海軍工廠生産力2低下\r\n"},   {12, "　　　航空機工場生産力2低下\r\n"},
        {14, "　　　航空機工場生産力2低下\r\n"}, {-1, "　　　生産力2低下\r\n"},
        {15, "　　　生産力2低下\r\n"},
    };
    CAirBombingInfo info;
    info.m_nProductionDrop = 2;
    for (const auto& c : cases)
        EXPECT_EQ(ExportedReport(info, c.kind), c.line) << "factory kind " << c.kind;
}

TEST(AirBombingInfoTest, AircraftCountOnTheSideOfTheGroup) {
    const struct {
        int side;
        int japanEngaged, japanRemaining, alliedEngaged, alliedRemaining;
    } cases[] = {
        {0, 15, 4, 0, 0}, {1, 0, 0, 15, 4}, {3, 15, 4, 0, 0}, // demilitarised groups fly with Japan
    };
    for (const auto& c : cases) {
        CAirBombingInfo info;
        info.AddEngagedAircraft(c.side, 10);
        info.AddEngagedAircraft(c.side, 5);
        info.AddSurvivingAircraft(c.side, 4);
        EXPECT_EQ(info.m_nJapanEngaged, c.japanEngaged) << "side " << c.side;
        EXPECT_EQ(info.m_nJapanRemaining, c.japanRemaining) << "side " << c.side;
        EXPECT_EQ(info.m_nAlliedEngaged, c.alliedEngaged) << "side " << c.side;
        EXPECT_EQ(info.m_nAlliedRemaining, c.alliedRemaining) << "side " << c.side;
    }
}

TEST(AirBombingInfoTest, ShipCountsGroupTheTallyIntoTheReportKinds) {
    CShipTypeCount tally;
    // Ship types by index: two of each report kind at most, so every grouping shows.
    for (int type : {4, 5, 0, 3, 7, 16, 21, 22, 14, 12, 13, 25, 25, 25, 26, 15, 27, 28})
        tally.AddShipType(type);
    constexpr int kExpected[CAirBombingInfo::kShipKindCount] = {2, 2, 1, 2, 1, 1, 2, 3, 1, 3};

    CAirBombingInfo info;
    info.SetShipCounts(1, tally);
    EXPECT_TRUE(info.HasShipCounts());
    for (int kind = 0; kind < CAirBombingInfo::kShipKindCount; ++kind) {
        EXPECT_EQ(info.m_nShipCounts[1][kind], kExpected[kind]) << "kind " << kind;
        EXPECT_EQ(info.m_nShipCounts[0][kind], 0) << "kind " << kind;
    }

    info.SetShipCounts(2, tally);
    info.SetShipCounts(-1, tally);
    for (int kind = 0; kind < CAirBombingInfo::kShipKindCount; ++kind)
        EXPECT_EQ(info.m_nShipCounts[0][kind], 0) << "a side outside 0-1 changes nothing";

    info.SetShipCounts(1, CShipTypeCount());
    EXPECT_FALSE(info.HasShipCounts()) << "the counts are replaced, not added";
}

TEST(AirBombingInfoTest, RecordRoundTrips) {
    CAirBombingInfo saved = FilledRecord();
    CAirBombingInfo loaded;
    ReadRecord(Saved(saved), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Saved(loaded), Saved(saved));
    EXPECT_EQ(loaded.m_nUnitsDestroyed, -106);
    EXPECT_EQ(loaded.m_nShipCounts[1][9], 229);
}

TEST(AirBombingInfoTest, ReadsTheLayoutWithShipCountsInPairsWhateverTheVersion) {
    for (std::int32_t version : {1, 0, 9}) {
        const RecordBytes bytes = WithSentinel(WriteRecord([&](CArchive& ar) {
            ar << version;
            for (std::int32_t field = 1; field <= 7; ++field)
                ar << field;
            for (std::int32_t kind = 0; kind < 10; ++kind)
                ar << 100 + kind << 200 + kind; // Japanese then Allied count of each kind
        }));
        CAirBombingInfo info;
        ReadRecord(bytes, [&](CArchive& ar) {
            info.Serialize(ar);
            EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        });
        const int fields[] = {info.m_nJapanEngaged,    info.m_nJapanRemaining, info.m_nAlliedEngaged,
                              info.m_nAlliedRemaining, info.m_nProductionDrop, info.m_nUnitsDestroyed,
                              info.m_nParkedDestroyed};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(fields[i], i + 1) << "version " << version << ", field " << i;
        for (int kind = 0; kind < 10; ++kind) {
            EXPECT_EQ(info.m_nShipCounts[0][kind], 100 + kind) << "version " << version;
            EXPECT_EQ(info.m_nShipCounts[1][kind], 200 + kind) << "version " << version;
        }
    }
}

TEST(AirBombingInfoTest, ShortRecordThrowsAndChangesNothing) {
    CAirBombingInfo source = FilledRecord();
    const RecordBytes full = Saved(source);
    for (size_t length = 0; length < full.size(); ++length) {
        const RecordBytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        CAirBombingInfo target;
        target.m_nJapanEngaged = 77;
        target.m_nShipCounts[1][3] = 5;
        const RecordBytes before = Saved(target);
        EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException) << length;
        EXPECT_EQ(Saved(target), before) << length;
    }
}

TEST(AirBombingInfoTest, LaysOutTheExportedLinesSixteenApart) {
    CAirBombingInfo info;
    for (const ReportCase& c : kReportCases)
        c.fill(info);
    constexpr int kFactory = 5;
    TextLines lines;
    CPoint pos(3, 2);
    info.PaintReport(lines, pos, kFactory);
    EXPECT_EQ(pos, CPoint(3, 2 + 7 * 16));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], (TextLine{CPoint(3, 66), "　　　航空機工場生産力10低下"}));
    EXPECT_EQ(lines, ReportLinesAsExported(ExportedReport(info, kFactory), 3, 2));
}

TEST(AirBombingInfoTest, FreshRecordLaysOutNothing) {
    CAirBombingInfo info;
    TextLines lines;
    CPoint pos(3, 2);
    info.PaintReport(lines, pos, 0);
    EXPECT_EQ(pos, CPoint(3, 2));
    EXPECT_TRUE(lines.empty());
}

} // namespace
