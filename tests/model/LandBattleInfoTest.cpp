/*
 * Checks a land battle's history record in its three forms: exported text, lines laid out for
 * drawing, and serialized bytes. Battle builds a record with known numbers, Exported captures what
 * a writer puts into an archive as text, and Saved turns a whole record into bytes that can be
 * compared. The text and the layout are also checked against each other, so a change to one has to
 * be made in the other.
 */
#include "model/LandBattleInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/BasePoint.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

// A base whose shown name differs from its stored one, so the lines prove which one they use.
class DisplayNamedPoint : public CBasePoint {
public:
    DisplayNamedPoint() { SetName("stored"); }
    CString GetDisplayName() override { return "ラバウル"; }
};

// Runs the writer on an in-memory archive and takes the raw bytes as text, so line ends and
// padding are compared exactly.
template <class Write> CString Exported(Write&& write) {
    const RecordBytes bytes = WriteRecord(write);
    return CString(std::string(bytes.begin(), bytes.end()));
}

// Takes a non-const record because the same Serialize both saves and loads.
RecordBytes Saved(CLandBattleInfo& info) {
    return WriteRecord([&](CArchive& ar) { info.Serialize(ar); });
}

// The numbers try out the column widths: 1500 fills the four places for forces, 12 needs padding,
// and -2 shows that a sign takes up one of the three places for losses.
CLandBattleInfo Battle(int outcome) {
    CLandBattleInfo info;
    info.m_nOutcome = outcome;
    info.m_nJapanForces = 12;
    info.m_nAlliedForces = 1500;
    info.m_nJapanLosses = 3;
    info.m_nAlliedLosses = -2;
    return info;
}

TEST(LandBattleInfoTest, ForceLinesWithSidesAndLosses) {
    CLandBattleInfo info = Battle(0);
    EXPECT_EQ(Exported([&](CArchive& ar) { info.WriteForces(ar); }),
              "　    日本軍参加兵力   12部隊／両 損害   3部隊／両\r\n"
              "　    連合軍参加兵力 1500部隊／両 損害  -2部隊／両\r\n");
}

// Each line takes 16 pixels, so the two force lines need 32 and an outcome line raises that to 48.
// Only outcomes 1 and 2 have a line, and the measured height has to agree with what WriteOutcome
// writes.
TEST(LandBattleInfoTest, OutcomeLineAndItsRoom) {
    const struct {
        int outcome;
        const char* line;
        int height;
    } cases[] = {
        {0, "", 32},  {1, "　　　ラバウル占領\r\n", 48}, {2, "　　　ラバウル陥落\r\n", 48},
        {3, "", 32}, // only a damaged file holds it: no line, so no room for one
        {-1, "", 32},
    };
    DisplayNamedPoint base;
    for (const auto& c : cases) {
        CLandBattleInfo info = Battle(c.outcome);
        EXPECT_EQ(Exported([&](CArchive& ar) { info.WriteOutcome(ar, &base); }), c.line) << "outcome " << c.outcome;
        CSize size;
        info.Measure(size);
        EXPECT_EQ(size, CSize(50, c.height)) << "outcome " << c.outcome;
        // Measure widens to at least 50 but keeps a larger width, and adds its height to the one
        // passed in: 10 becomes 42 or 58.
        CSize wide(80, 10);
        info.Measure(wide);
        EXPECT_EQ(wide, CSize(80, 10 + c.height)) << "outcome " << c.outcome;
    }
}

// A null base is allowed: the name drops out, while the indent and the outcome word remain.
TEST(LandBattleInfoTest, OutcomeWithoutBaseHasAnEmptyName) {
    CLandBattleInfo info = Battle(2);
    EXPECT_EQ(Exported([&](CArchive& ar) { info.WriteOutcome(ar, nullptr); }), "　　　陥落\r\n");
}

TEST(LandBattleInfoTest, RecordRoundTrips) {
    CLandBattleInfo saved = Battle(2);
    CLandBattleInfo loaded;
    ReadRecord(Saved(saved), [&](CArchive& ar) { loaded.Serialize(ar); });
    // Comparing bytes covers the saved fields at once. The check after it shows that a negative
    // loss keeps its sign.
    EXPECT_EQ(Saved(loaded), Saved(saved));
    EXPECT_EQ(loaded.m_nAlliedLosses, -2);
}

// The version is read and then ignored. The distinct values 1, 20, 30, 4 and 5 would reveal
// swapped fields, and the sentinel behind them shows that loading takes exactly these six integers
// and no more.
TEST(LandBattleInfoTest, ReadsTheFieldsInOrderWhateverTheVersion) {
    for (std::int32_t version : {1, 0, 42}) {
        const RecordBytes bytes = WithSentinel(WriteRecord([&](CArchive& ar) {
            ar << version << std::int32_t{1} << std::int32_t{20} << std::int32_t{30} << std::int32_t{4}
               << std::int32_t{5};
        }));
        CLandBattleInfo info;
        ReadRecord(bytes, [&](CArchive& ar) {
            info.Serialize(ar);
            EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        });
        EXPECT_EQ(info.m_nOutcome, 1) << version;
        EXPECT_EQ(info.m_nJapanForces, 20) << version;
        EXPECT_EQ(info.m_nAlliedForces, 30) << version;
        EXPECT_EQ(info.m_nJapanLosses, 4) << version;
        EXPECT_EQ(info.m_nAlliedLosses, 5) << version;
    }
}

// Tries every cut from an empty record to one byte short. Source and target differ in their
// outcome, so a load that stored fields before the whole record had been read would show up in the
// comparison.
TEST(LandBattleInfoTest, ShortRecordThrowsAndChangesNothing) {
    CLandBattleInfo source = Battle(1);
    const RecordBytes full = Saved(source);
    for (size_t length = 0; length < full.size(); ++length) {
        const RecordBytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        CLandBattleInfo target = Battle(2);
        const RecordBytes before = Saved(target);
        EXPECT_THROW(ReadRecord(cut, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException) << length;
        EXPECT_EQ(Saved(target), before) << length;
    }
}

// The exported lines one by one from (x, y), 16 pixels apart.
TextLines LandBattleLinesAsExported(const CString& exported, int x, int y) {
    TextLines lines;
    const std::string text = exported.GetString();
    // Each line has to end in CR LF, since the next one is taken to start two characters after the
    // end found. y moves on by 16 only after a line has been stored.
    for (size_t start = 0; start < text.size(); y += 16) {
        const size_t end = text.find("\r\n", start);
        lines.push_back({CPoint(x, y), CString(text.substr(start, end - start))});
        start = end + 2;
    }
    return lines;
}

// The position is passed on from one call to the next: starting at y = 3, the forces take 3 and
// 19, the outcome takes 35, and pos ends at 51, ready for whatever is drawn below.
TEST(LandBattleInfoTest, LaysOutForcesThenOutcomeSixteenApart) {
    DisplayNamedPoint base;
    CLandBattleInfo info = Battle(1);
    TextLines lines;
    CPoint pos(4, 3);
    info.DrawForces(lines, pos);
    info.DrawOutcome(lines, pos, &base);
    EXPECT_EQ(pos, CPoint(4, 3 + 48));
    const TextLines expected = {
        {CPoint(4, 3), "　    日本軍参加兵力   12部隊／両 損害   3部隊／両"},
        {CPoint(4, 19), "　    連合軍参加兵力 1500部隊／両 損害  -2部隊／両"},
        {CPoint(4, 35), "　　　ラバウル占領"},
    };
    EXPECT_EQ(lines, expected);
    // Ties drawing to export, so both must give the same text in the same order.
    EXPECT_EQ(lines, LandBattleLinesAsExported(Exported([&](CArchive& ar) {
                                                   info.WriteForces(ar);
                                                   info.WriteOutcome(ar, &base);
                                               }),
                                               4, 3));
}

TEST(LandBattleInfoTest, NoOutcomeLaysOutNothingAndStays) {
    DisplayNamedPoint base;
    CLandBattleInfo info = Battle(0);
    TextLines lines;
    CPoint pos(4, 3);
    info.DrawOutcome(lines, pos, &base);
    // Without an outcome the position must not move, or a blank line would open up in the layout.
    EXPECT_EQ(pos, CPoint(4, 3));
    EXPECT_TRUE(lines.empty());
}

} // namespace
