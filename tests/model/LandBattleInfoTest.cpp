#include "model/LandBattleInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/BasePoint.h"
#include "platform/Exceptions.h"
#include "platform/Surface.h"
#include "tests/model/RecordBytes.h"
#include "tests/platform/CanvasTest.h"
#include "tests/support/Printers.h"

namespace {

// A base whose shown name differs from its stored one, so the lines prove which one they use.
class DisplayNamedPoint : public CBasePoint {
public:
    DisplayNamedPoint() { SetName("stored"); }
    CString GetDisplayName() override { return "ラバウル"; }
};

template <class Write> CString Exported(Write&& write) {
    const RecordBytes bytes = WriteRecord(write);
    return CString(std::string(bytes.begin(), bytes.end()));
}

RecordBytes Saved(CLandBattleInfo& info) {
    return WriteRecord([&](CArchive& ar) { info.Serialize(ar); });
}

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
        CSize wide(80, 10);
        info.Measure(wide);
        EXPECT_EQ(wide, CSize(80, 10 + c.height)) << "outcome " << c.outcome;
    }
}

TEST(LandBattleInfoTest, OutcomeWithoutBaseHasAnEmptyName) {
    CLandBattleInfo info = Battle(2);
    EXPECT_EQ(Exported([&](CArchive& ar) { info.WriteOutcome(ar, nullptr); }), "　　　陥落\r\n");
}

TEST(LandBattleInfoTest, RecordRoundTrips) {
    CLandBattleInfo saved = Battle(2);
    CLandBattleInfo loaded;
    ReadRecord(Saved(saved), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Saved(loaded), Saved(saved));
    EXPECT_EQ(loaded.m_nAlliedLosses, -2);
}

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

class LandBattleInfoPaintTest : public CanvasTest {
protected:
    LandBattleInfoPaintTest() : CanvasTest(400, 60) {}

    // The exported lines put down one by one with the plain text output, from y.
    void ExpectDrawnAsExported(const CString& exported, int x, int y) {
        CSurface expected(surface.Width(), surface.Height(), kPaper);
        CDC expectedDc;
        expectedDc.AttachToSurface(&expected, CPoint(), expected.Bounds());
        const std::string text = exported.GetString();
        for (size_t start = 0; start < text.size(); y += 16) {
            const size_t end = text.find("\r\n", start);
            expectedDc.TextOut(x, y, CString(text.substr(start, end - start)));
            start = end + 2;
        }
        int differing = 0;
        for (int py = 0; py < surface.Height(); ++py)
            for (int px = 0; px < surface.Width(); ++px)
                differing += surface.GetPixel(px, py) != expected.GetPixel(px, py);
        EXPECT_EQ(differing, 0);
    }
};

TEST_F(LandBattleInfoPaintTest, DrawsForcesThenOutcomeSixteenApart) {
    DisplayNamedPoint base;
    CLandBattleInfo info = Battle(1);
    CPoint pos(4, 3);
    info.DrawForces(&dc, pos);
    info.DrawOutcome(&dc, pos, &base);
    EXPECT_EQ(pos, CPoint(4, 3 + 48));
    EXPECT_GT(Inked(surface.Bounds()), 0);
    ExpectDrawnAsExported(Exported([&](CArchive& ar) {
                              info.WriteForces(ar);
                              info.WriteOutcome(ar, &base);
                          }),
                          4, 3);
}

TEST_F(LandBattleInfoPaintTest, NoOutcomeDrawsNothingAndStays) {
    DisplayNamedPoint base;
    CLandBattleInfo info = Battle(0);
    CPoint pos(4, 3);
    info.DrawOutcome(&dc, pos, &base);
    EXPECT_EQ(pos, CPoint(4, 3));
    EXPECT_EQ(Inked(surface.Bounds()), 0);
}

} // namespace
