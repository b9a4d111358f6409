// What a reconnaissance flight over its target tells and leaves: the caption and text of its
// notice by the target's side and the group's, and the memory of targets an Allied flight keeps.
#include "air/ReconnaissanceResult.h"

#include <gtest/gtest.h>

#include "model/Base.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "tests/support/Printers.h"

namespace {

// Two Japanese bases, an Allied one and a Japanese fleet to fly over.
class ReconnaissanceResultTest : public ::testing::Test {
protected:
    ReconnaissanceResultTest() {
        Name(truk, "トラック", kSideJapan);
        Name(rabaul, "ラバウル", kSideJapan);
        Name(moresby, "ポートモレスビー", kSideAllied);
        Name(fleet, "日本軍第1艦隊", kSideJapan);
    }
    static void Name(CBasePoint& target, const char* name, int side) {
        target.m_strName = name;
        target.m_nSide = side;
    }

    CBase truk;
    CBase rabaul;
    CBase moresby;
    CTF fleet;
};

TEST_F(ReconnaissanceResultTest, TheNoticeNamesTheTargetOverAJapaneseOneAndTellsWhoseFlightItWas) {
    const struct {
        CBasePoint* target;
        bool japaneseGroup;
        const char* caption;
        const char* text;
    } cases[] = {
        {&moresby, true, "ポートモレスビー", "偵察写真撮影成功！"},
        {&rabaul, false, "ラバウル：上空", "敵偵察機上空通過！"},
        {&fleet, false, "日本軍第1艦隊：上空", "敵偵察機上空通過！"},
        {&rabaul, true, "ラバウル：上空", "偵察写真撮影成功！"},
    };
    for (const auto& c : cases) {
        const ReconnaissanceReport report = ReportReconnaissance(*c.target, c.japaneseGroup);
        EXPECT_EQ(report.caption, CString(c.caption));
        EXPECT_EQ(report.text, CString(c.text)) << c.caption;
    }
}

TEST_F(ReconnaissanceResultTest, AJapaneseTargetIsRememberedNewestFirstAndEveryTargetIsScouted) {
    const struct {
        CBasePoint* target;
        CBasePoint* newest;
        CBasePoint* second;
        int reconDone;
    } cases[] = {
        // A Japanese base goes in front of the one remembered.
        {&rabaul, &rabaul, &truk, 1},
        // A Japanese fleet marks the flight but is no base to remember.
        {&fleet, &truk, nullptr, 1},
        // An Allied base is the player's own reconnaissance: nothing is remembered.
        {&moresby, &truk, nullptr, 0},
    };
    for (const auto& c : cases) {
        CSinarioHeader header;
        for (CBasePoint*& slot : header.m_apPastRecon)
            slot = nullptr;
        header.m_apPastRecon[0] = &truk;
        header.m_bReconDone = 0;
        c.target->SetScouted(0);
        RecordReconnaissance(header, *c.target);
        EXPECT_EQ(header.m_apPastRecon[0], c.newest);
        EXPECT_EQ(header.m_apPastRecon[1], c.second);
        EXPECT_EQ(header.m_bReconDone, c.reconDone);
        EXPECT_TRUE(c.target->IsScouted());
    }
}

} // namespace
