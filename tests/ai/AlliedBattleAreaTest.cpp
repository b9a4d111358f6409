// The Allied battle area: when the first decision falls, which sector is chosen, and the period at
// home between two sectors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AlliedBattleArea.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/TurnDate.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

// An area code that no garrison is weak in, and one in which an empty garrison is.
constexpr int kNeverWeakArea = 3;
constexpr int kSmallArea = 0;

class BattleAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddHomeCountries(m_doc);
        m_doc.m_SinarioHeader.m_nSinarioNumber = 1;
        m_doc.m_SinarioHeader.m_nTurn = DateToTurn(1942, 6, 1);
        SeedRandom(7);
    }

    CBase* AddBase(const char* name, int side, int area = kNeverWeakArea) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nArea = area;
        m_doc.m_BaseArray.Add(base.get());
        return base.release();
    }
    // A sector centre with its members.
    CBase* AddSector(const char* name, int number, int side, std::vector<CBase*> members) {
        CBase* centre = AddBase(name, side);
        centre->m_bBattleAreaCentre = 1;
        centre->m_nBattleAreaNumber = number;
        for (size_t i = 0; i < members.size(); ++i)
            centre->m_pMember[i] = members[i];
        return centre;
    }
    // Makes the decision due now (never turn 0, which only schedules) and takes it.
    int DecideNow() {
        m_doc.m_SinarioHeader.m_nBattleAreaTurn = m_doc.m_SinarioHeader.m_nTurn;
        return CAlliedBattleArea(m_doc).DecideBattleArea();
    }
    CBasePoint* Area() const { return m_doc.m_SinarioHeader.m_pBattleArea; }
    CBasePoint* Home() const { return m_doc.m_CountryArray.GetAtOrNull(0); }

    CTamrelDoc m_doc;
};

TEST_F(BattleAreaTest, TheFirstDecisionFallsOnTheScenariosPeriod) {
    struct Case {
        int scenario;
        int year, month, period;
        int decision; // 0: none scheduled
    };
    const Case cases[] = {
        {1, 1941, 12, 1, DateToTurn(1941, 12, 8)},
        {1, 1942, 3, 8, DateToTurn(1942, 4, 8)},
        {1, 1942, 3, 9, DateToTurn(1942, 4, 8)},
        {2, 1942, 5, 1, DateToTurn(1942, 6, 1)},
        {3, 1942, 5, 7, DateToTurn(1942, 6, 1)},
        {4, 1944, 5, 8, DateToTurn(1944, 5, 9)},
        {5, 1941, 12, 1, 0},
        {6, 1941, 12, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scenario " << c.scenario << ", " << c.year << "-" << c.month << " period "
                                        << c.period);
        CSinarioHeader& header = m_doc.m_SinarioHeader;
        header.m_nSinarioNumber = c.scenario;
        header.m_nTurn = DateToTurn(c.year, c.month, c.period);
        header.m_nBattleAreaTurn = 0;
        header.m_pBattleArea = nullptr;
        EXPECT_EQ(CAlliedBattleArea(m_doc).DecideBattleArea(), 0);
        EXPECT_EQ(header.m_nBattleAreaTurn, c.decision);
        EXPECT_EQ(header.m_pBattleArea, nullptr);
    }
    // Turn 0 of scenario 1 is period 1 of December 1941: the first decision is turn 7.
    EXPECT_EQ(DateToTurn(1941, 12, 8), 7);
}

TEST_F(BattleAreaTest, ScenarioOneDecidesOnTurnSevenAndFiveNever) {
    CBase* japanese = AddBase("敵", kSideJapan);
    AddSector("中心", 1, kSideAllied, {japanese});
    for (int scenario : {1, 5}) {
        SCOPED_TRACE(testing::Message() << "scenario " << scenario);
        CSinarioHeader& header = m_doc.m_SinarioHeader;
        header.m_nSinarioNumber = scenario;
        header.m_nBattleAreaTurn = 0;
        header.m_pBattleArea = nullptr;
        std::vector<int> decided;
        for (int turn = 0; turn < 30; ++turn) {
            header.m_nTurn = turn;
            if (CAlliedBattleArea(m_doc).DecideBattleArea()) decided.push_back(turn);
        }
        if (scenario == 5) {
            EXPECT_TRUE(decided.empty());
            EXPECT_EQ(header.m_pBattleArea, nullptr);
            continue;
        }
        ASSERT_GE(decided.size(), 2u);
        EXPECT_EQ(decided[0], 7);
        // Each next decision comes 9, 10 or 11 turns later.
        for (size_t i = 1; i < decided.size(); ++i) {
            EXPECT_GE(decided[i] - decided[i - 1], 9);
            EXPECT_LE(decided[i] - decided[i - 1], 11);
        }
        EXPECT_EQ(header.m_pBattleArea, m_doc.m_BaseArray.GetAtOrNull(1));
    }
}

TEST_F(BattleAreaTest, TheFirstContestedSectorWithAWeakMemberIsChosen) {
    // Sector 2 (listed first) has a Japanese member that is strongly held; sector 3 one that is
    // weakly held; sector 1's centre is Japanese, whatever its members; sector 4 has a weak
    // Japanese member.
    CBase* strong = AddBase("堅固", kSideJapan);
    CBase* weak = AddBase("手薄", kSideJapan, kSmallArea);
    CBase* alliedEmpty = AddBase("空", kSideAllied, kSmallArea);
    CBase* neutralWeak = AddBase("中立", kSideNeutral, kSmallArea);
    CBase* second = AddSector("第二", 2, kSideAllied, {alliedEmpty, strong});
    CBase* third = AddSector("第三", 3, kSideAllied, {strong, weak});
    AddSector("第一", 1, kSideJapan, {weak});
    CBase* fourth = AddSector("第四", 4, kSideAllied, {weak});

    EXPECT_EQ(DecideNow(), 1);
    EXPECT_EQ(Area(), third);

    // Without the weak member, the first contested sector in number order.
    third->m_pMember[1] = nullptr;
    m_doc.m_SinarioHeader.m_pBattleArea = nullptr;
    fourth->m_pMember[0] = strong;
    EXPECT_EQ(DecideNow(), 1);
    EXPECT_EQ(Area(), second);

    // A member neither Japanese nor Allied is tested for weakness but makes no sector contested.
    second->m_pMember[1] = neutralWeak;
    m_doc.m_SinarioHeader.m_pBattleArea = nullptr;
    EXPECT_EQ(DecideNow(), 1);
    EXPECT_EQ(Area(), third);
}

TEST_F(BattleAreaTest, WithoutAContestedSectorTheAreaIsHome) {
    CBase* allied = AddBase("味方", kSideAllied);
    CBase* centre = AddSector("中心", 1, kSideAllied, {allied});
    AddSector("敵中心", 2, kSideJapan, {});
    m_doc.m_SinarioHeader.m_pBattleArea = centre;
    EXPECT_EQ(DecideNow(), 1);
    EXPECT_EQ(Area(), Home());
}

TEST_F(BattleAreaTest, AMoveFromOneSectorToAnotherPassesAPeriodAtHome) {
    CBase* x = AddSector("Ｘ", 1, kSideAllied, {AddBase("Ｘ島", kSideAllied)});
    CBase* y = AddSector("Ｙ", 2, kSideAllied, {AddBase("Ｙ島", kSideJapan)});
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    header.m_pBattleArea = x;
    header.m_nTurn = 40;
    EXPECT_EQ(DecideNow(), 1);
    EXPECT_EQ(Area(), Home());
    // The next decision takes Y, and a decision that finds Y again keeps it.
    header.m_nTurn = header.m_nBattleAreaTurn;
    EXPECT_EQ(CAlliedBattleArea(m_doc).DecideBattleArea(), 1);
    EXPECT_EQ(Area(), y);
    header.m_nTurn = header.m_nBattleAreaTurn;
    EXPECT_EQ(CAlliedBattleArea(m_doc).DecideBattleArea(), 1);
    EXPECT_EQ(Area(), y);
    // Between decisions nothing changes.
    header.m_nTurn += 1;
    EXPECT_EQ(CAlliedBattleArea(m_doc).DecideBattleArea(), 0);
    EXPECT_EQ(Area(), y);
}

TEST_F(BattleAreaTest, MembersOfCentresWithTheSameNumberFormOneSector) {
    CBase* weak = AddBase("手薄", kSideJapan, kSmallArea);
    CBase* strong = AddBase("堅固", kSideJapan);
    // On its own the north would be held fast; its twin's weak member makes it fluid, and it
    // comes first.
    CBase* north = AddSector("北", 5, kSideAllied, {strong});
    AddSector("南", 5, kSideAllied, {weak});
    EXPECT_EQ(DecideNow(), 1);
    EXPECT_EQ(Area(), north);
}

TEST_F(BattleAreaTest, TheDecisionIsTracedUnderItsFlag) {
    CBase* weak = AddBase("手薄", kSideJapan, kSmallArea);
    AddSector("中心", 1, kSideAllied, {weak});
    m_doc.m_SinarioHeader.m_nTurn = DateToTurn(1942, 1, 1);
    const ScopedCheckFlag flag(CFUSATACTICALTURN);
    TraceCapture trace;
    EXPECT_EQ(DecideNow(), 1);
    std::vector<std::string> lines;
    for (const CapturedTrace& record : trace.Records()) {
        EXPECT_EQ(record.channel, 17);
        lines.push_back(record.title.value_or("") + "|" + record.text.value_or(""));
    }
    const int next = m_doc.m_SinarioHeader.m_nBattleAreaTurn;
    const std::vector<std::string> expected = {
        "戦区決定チェック|",
        "|☆現在戦区なし 現在ターン1942年1月第1ターン(10) 戦区決定ターン10",
        "|  次回ターン" + std::to_string(next),
        "|  中心 エリア1",
        "|    所属根拠地",
        "|    手薄",
        "|  中心点中心         状態１：激戦戦区 状態２：流動状態",
        "|  新戦区中心 予定戦区中心",
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
