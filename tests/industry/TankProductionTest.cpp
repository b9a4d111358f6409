// A tank production phase at the tank factory: man-hours, maxima, marks, the history, the pattern
// and the factory extension, on a small factory base with a handful of land-weapon types.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "industry/TankProduction.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CorpsList.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/SinarioHeader.h"

namespace {

constexpr int kTankIron = 3;
// Turn 0 is period 1 of its month, turn 1 period 2, turn 5 period 6.
constexpr int kTankTurnPeriod1 = 0;
constexpr int kTankTurnPeriod2 = 1;
constexpr int kTankTurnPeriod6 = 5;

// A tank factory of scale 800 at civic level 95: capacity 760, 38 man-hours; 100 unmoved iron and
// a unit capacity of 270 (area 0).
struct TankProductionWorld {
    TankProductionWorld() {
        m_types.m_bOwnsElements = 1;
        m_factory.m_nFactory = kTankFactoryType;
        m_factory.m_nFactoryScale = 800;
        m_factory.m_nPublicOrder = 95;
        m_factory.m_nArea = 0;
        m_factory.AddStock(kTankIron, CBase::kNotMoved, 100);
        m_header.m_nTurn = kTankTurnPeriod2;
        m_header.m_bProductionRecording = 1;
        m_header.m_bHistoryRecording = 1;
        m_history.SetContext(&m_header, nullptr);
    }

    CCorps* AddType(const char* name, int manHours, int iron, int category = 0, int nation = kCorpsNationJapan,
                    int status = kCorpsStatusFinished) {
        auto type = std::make_unique<CCorps>();
        type->m_strShortName = name;
        type->m_nMobilization = manHours;
        type->m_nIron = iron;
        type->m_nDevelopmentCategory = category;
        type->m_nNationality = nation;
        type->m_nDevelopmentStatus = status;
        m_types.Add(type.get());
        return type.release();
    }

    // Fills the garrison with units of n other types, one unmoved unit each.
    void GarrisonOthers(int n) {
        for (int i = 0; i < n; ++i) {
            CCorps* other = AddType(("other" + std::to_string(i)).c_str(), 1, 0, 2, 1);
            m_factory.m_CorpsList.AddCount(m_factory.m_CorpsList.FindOrAdd(other), CCorpsList::kNotMoved, 1);
        }
    }

    TankProductionGame Game() { return {m_factory, m_types, m_header, m_history, m_pattern}; }

    int Iron() const { return m_factory.GetStock(kTankIron, CBase::kNotMoved); }
    int Moved(const CCorps* type) const {
        return m_factory.m_CorpsList.GetCount(m_factory.m_CorpsList.FindType(type), CCorpsList::kMoved);
    }

    CBase m_factory;
    CCorpsArray m_types;
    CSinarioHeader m_header;
    CHistoryArray m_history;
    CCorpsProductHistory m_pattern;
};

class TankProductionTest : public ::testing::Test, public TankProductionWorld {};

} // namespace

TEST_F(TankProductionTest, CapacityAndManHoursComeFromScaleAndCivicLevel) {
    CTankProduction phase(Game());
    EXPECT_EQ(phase.GetCapacity(), 760);
    EXPECT_EQ(phase.GetManHoursLeft(), 38);
    m_factory.m_nFactoryScale = 999;
    m_factory.m_nPublicOrder = 89;
    EXPECT_EQ(CTankProduction(Game()).GetCapacity(), 889);
    m_factory.m_nPublicOrder = 0;
    EXPECT_EQ(CTankProduction(Game()).GetManHoursLeft(), 0);
}

TEST_F(TankProductionTest, MaximumIsTheTightestOfManHoursIronAndRoom) {
    struct Case {
        const char* what;
        int manHours, iron, stock, garrison, expected;
    };
    const Case cases[] = {
        {"iron limits: min(38/5=7, 100/20=5)", 5, 20, 100, 0, 5},
        {"man-hours limit: min(7, 1000/20=50)", 5, 20, 1000, 0, 7},
        {"no iron needed", 4, 0, 0, 0, 9},
        {"room limits: 270 - 267 = 3", 5, 20, 1000, 267, 3},
        {"garrison over capacity is no room", 5, 20, 1000, 300, 0},
        {"negative unmoved iron counts as none", 5, 20, -40, 0, 0},
        {"a type without man-hours cannot be planned", 0, 20, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TankProductionWorld fresh;
        fresh.m_factory.AddStock(kTankIron, CBase::kNotMoved, c.stock - 100);
        if (c.garrison > 0) {
            CCorps* old = fresh.AddType("old", 1, 0);
            fresh.m_factory.m_CorpsList.AddCount(fresh.m_factory.m_CorpsList.FindOrAdd(old), CCorpsList::kNotMoved,
                                                 c.garrison);
        }
        CCorps* type = fresh.AddType("chiha", c.manHours, c.iron);
        EXPECT_EQ(CTankProduction(fresh.Game()).GetMaximum(*type), c.expected);
    }
}

TEST_F(TankProductionTest, ManHoursZeroMakesEveryMaximumZero) {
    m_factory.m_nFactoryScale = 0;
    CCorps* type = AddType("chiha", 5, 20);
    CTankProduction phase(Game());
    EXPECT_EQ(phase.GetMaximum(*type), 0);
    phase.FillTypes(-1);
    EXPECT_FALSE(phase.Order(0, CCorpsProductHistory::kAsManyAsPossible));
    EXPECT_EQ(m_factory.m_CorpsList.FindType(type), -1);
}

TEST_F(TankProductionTest, TheMaximumOrderProducesFiveRecordsMinusOneAndTallies) {
    CCorps* type = AddType("chiha", 5, 20);
    type->m_nTotalProduction = 12;
    CTankProduction phase(Game());
    phase.FillTypes(-1);
    ASSERT_TRUE(phase.Order(0, CCorpsProductHistory::kAsManyAsPossible));
    EXPECT_EQ(Moved(type), 5);
    EXPECT_EQ(m_factory.m_CorpsList.GetCount(0, CCorpsList::kNotMoved), 0);
    EXPECT_EQ(phase.GetManHoursLeft(), 13);
    EXPECT_EQ(Iron(), 0);
    EXPECT_EQ(phase.GetRecord().GetType(0), type);
    EXPECT_EQ(phase.GetRecord().GetCount(0), -1);
    EXPECT_TRUE(phase.HasProduced());
    CHistory* entry = m_history.GetOpenEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nType, CHistory::kTankProduction);
    EXPECT_EQ(entry->GetTankList()->GetCount(entry->GetTankList()->FindType(type), CCorpsList::kNotMoved), 5);
    EXPECT_EQ(type->m_nTotalProduction, 17);

    // A second order of the same type joins the same history row and record entry.
    m_factory.AddStock(kTankIron, CBase::kNotMoved, 40);
    ASSERT_TRUE(phase.Order(0, 2));
    EXPECT_EQ(Moved(type), 7);
    EXPECT_EQ(entry->GetTankList()->GetCount(0, CCorpsList::kNotMoved), 7);
    EXPECT_EQ(m_history.GetSize(), 1);
    EXPECT_EQ(phase.GetRecord().GetCount(0), -1); // the maximum sticks

    phase.EndPhase();
    EXPECT_EQ(m_history.GetOpenEntry(), nullptr);
    EXPECT_EQ(m_history.GetSize(), 1);
}

TEST_F(TankProductionTest, ACountAboveTheMaximumIsCut) {
    CCorps* type = AddType("chiha", 5, 20);
    CTankProduction phase(Game());
    phase.FillTypes(-1);
    ASSERT_TRUE(phase.Order(0, 12));
    EXPECT_EQ(Moved(type), 5);
    EXPECT_EQ(Iron(), 0);
    EXPECT_EQ(phase.GetRecord().GetCount(0), 12);
}

TEST_F(TankProductionTest, WithoutTheProductionRecordNothingGoesIntoTheHistory) {
    m_header.m_bProductionRecording = 0;
    CCorps* type = AddType("chiha", 5, 20);
    CTankProduction phase(Game());
    phase.FillTypes(-1);
    ASSERT_TRUE(phase.Order(0, 3));
    EXPECT_EQ(Moved(type), 3);
    EXPECT_EQ(m_history.GetSize(), 0);
    EXPECT_EQ(type->m_nTotalProduction, 0);
}

TEST_F(TankProductionTest, EightOtherTypesInTheGarrisonMarkEveryNewType) {
    CCorps* held = AddType("held", 5, 20);
    GarrisonOthers(7);
    m_factory.m_CorpsList.AddCount(m_factory.m_CorpsList.FindOrAdd(held), CCorpsList::kNotMoved, 2);
    CCorps* fresh = AddType("new", 5, 20);
    CTankProduction phase(Game());
    phase.FillTypes(-1);
    ASSERT_EQ(phase.GetTypeCount(), 2); // the others are foreign
    EXPECT_EQ(phase.GetType(0), held);
    EXPECT_EQ(phase.GetMark(0), 0);
    EXPECT_EQ(phase.GetType(1), fresh);
    EXPECT_EQ(phase.GetMark(1), TankRefusal::kTooManyTypes);
    EXPECT_FALSE(phase.Order(1, 1));
    EXPECT_EQ(Iron(), 100);
    EXPECT_FALSE(phase.HasProduced());
    EXPECT_TRUE(phase.Order(0, 1));
    EXPECT_EQ(Moved(held), 1);
}

TEST_F(TankProductionTest, TheFilterListsFinishedJapaneseTypesOfTheCategoryInArrayOrder) {
    CCorps* main1 = AddType("main1", 5, 20, 0);
    CCorps* gun1 = AddType("gun1", 5, 20, 1);
    AddType("gunProto", 5, 20, 1, kCorpsNationJapan, kCorpsStatusPrototype);
    AddType("gunUs", 5, 20, 1, 1);
    CCorps* other = AddType("other", 5, 20, 2);
    CCorps* gun2 = AddType("gun2", 5, 20, 1);
    CTankProduction phase(Game());
    // "自走砲" is the filter's third item: category 1.
    phase.FillTypes(2 - 1);
    ASSERT_EQ(phase.GetTypeCount(), 2);
    EXPECT_EQ(phase.GetType(0), gun1);
    EXPECT_EQ(phase.GetType(1), gun2);
    phase.FillTypes(-1);
    ASSERT_EQ(phase.GetTypeCount(), 4);
    EXPECT_EQ(phase.GetType(0), main1);
    EXPECT_EQ(phase.GetType(2), other);
    EXPECT_EQ(phase.GetType(4), nullptr);
    EXPECT_EQ(phase.GetMark(4), 0);
}

TEST_F(TankProductionTest, TheExtensionIsRefusedByTheFirstRuleThatApplies) {
    struct Case {
        const char* what;
        int turn, civic, iron, scale;
        bool produced;
        int expected;
    };
    const Case cases[] = {
        {"period 2", kTankTurnPeriod2, 95, 1000, 500, false, TankRefusal::kWrongPeriod},
        {"period 2 beats the civic level", kTankTurnPeriod2, 50, 0, 999, false, TankRefusal::kWrongPeriod},
        {"civic level 89", kTankTurnPeriod1, 89, 1000, 500, false, TankRefusal::kLowCivicLevel},
        {"499 iron", kTankTurnPeriod6, 90, 499, 500, false, TankRefusal::kNoExtensionIron},
        {"scale 999", kTankTurnPeriod1, 90, 500, 999, false, TankRefusal::kFullScale},
        {"after a production", kTankTurnPeriod1, 95, 1000, 500, true, TankRefusal::kAlreadyProduced},
        {"period 6, civic 90, 500 iron", kTankTurnPeriod6, 90, 500, 990, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TankProductionWorld fresh;
        fresh.m_header.m_nTurn = c.turn;
        fresh.m_factory.m_nPublicOrder = c.civic;
        fresh.m_factory.AddStock(kTankIron, CBase::kNotMoved, c.iron - 100);
        fresh.m_factory.m_nFactoryScale = c.scale;
        fresh.AddType("chiha", 1, 0);
        CTankProduction phase(fresh.Game());
        phase.FillTypes(-1);
        if (c.produced) {
            ASSERT_TRUE(phase.Order(0, 1));
        }
        EXPECT_EQ(phase.UpdateExtensionState(), c.expected);
        EXPECT_EQ(phase.IsExtensionOpen(), c.expected == 0);
    }
}

TEST_F(TankProductionTest, ExtendingAtScale990CapsAt999AndSpends500Iron) {
    m_header.m_nTurn = kTankTurnPeriod6;
    m_factory.m_nPublicOrder = 90;
    m_factory.m_nFactoryScale = 990;
    m_factory.AddStock(kTankIron, CBase::kNotMoved, 500);
    CTankProduction phase(Game());
    ASSERT_EQ(phase.UpdateExtensionState(), 0);
    ASSERT_TRUE(phase.ExtendFactory());
    EXPECT_EQ(m_factory.m_nFactoryScale, 999);
    EXPECT_EQ(Iron(), 100);
    // capacity 999 × 90 / 100 = 899: 44 man-hours
    EXPECT_EQ(phase.GetCapacity(), 899);
    EXPECT_EQ(phase.GetManHoursLeft(), 44);
    EXPECT_FALSE(phase.ExtendFactory());
    EXPECT_EQ(Iron(), 100);
}

TEST_F(TankProductionTest, AProductionClosesTheExtensionForTheRestOfThePhase) {
    m_header.m_nTurn = kTankTurnPeriod1;
    m_factory.AddStock(kTankIron, CBase::kNotMoved, 900);
    AddType("chiha", 1, 0);
    CTankProduction phase(Game());
    phase.FillTypes(-1);
    ASSERT_EQ(phase.UpdateExtensionState(), 0);
    ASSERT_TRUE(phase.Order(0, 1));
    EXPECT_EQ(phase.GetExtensionRefusal(), TankRefusal::kAlreadyProduced);
    EXPECT_FALSE(phase.ExtendFactory());
    EXPECT_EQ(m_factory.m_nFactoryScale, 800);
    EXPECT_EQ(Iron(), 1000);
}

TEST_F(TankProductionTest, ARefusedExtensionStaysClosedWhenItsReasonGoes) {
    m_header.m_nTurn = kTankTurnPeriod1;
    m_factory.AddStock(kTankIron, CBase::kNotMoved, 300); // 400 < 500
    CTankProduction phase(Game());
    EXPECT_EQ(phase.UpdateExtensionState(), TankRefusal::kNoExtensionIron);
    m_factory.AddStock(kTankIron, CBase::kNotMoved, 600);
    EXPECT_EQ(phase.UpdateExtensionState(), 0);
    EXPECT_FALSE(phase.IsExtensionOpen());
    EXPECT_FALSE(phase.ExtendFactory());
    EXPECT_EQ(m_factory.m_nFactoryScale, 800);
}

TEST_F(TankProductionTest, ApplyingAPatternProducesWhatFitsUpToEachCount) {
    m_factory.AddStock(kTankIron, CBase::kNotMoved, 900);
    CCorps* a = AddType("chiha", 2, 10);
    CCorps* b = AddType("hago", 1, 0);
    CCorps* foreign = AddType("sherman", 1, 0, 3, 1);
    CCorps* room = AddType("old", 1, 0);
    // 267 of 270 taken: 3 fit.
    m_factory.m_CorpsList.AddCount(m_factory.m_CorpsList.FindOrAdd(room), CCorpsList::kNotMoved, 267);
    m_pattern.Add(foreign, 5);
    m_pattern.Add(a, 5);
    m_pattern.Add(b, -1);
    CTankProduction phase(Game());
    EXPECT_EQ(phase.GetPatternEntryCount(), 3);
    EXPECT_EQ(phase.ApplyPattern(), 3);
    EXPECT_EQ(m_factory.m_CorpsList.FindType(foreign), -1);
    EXPECT_EQ(Moved(a), 3);
    EXPECT_EQ(m_factory.m_CorpsList.FindType(b), -1); // no room left
    EXPECT_EQ(Iron(), 970);
    EXPECT_EQ(phase.GetManHoursLeft(), 32);
    EXPECT_TRUE(phase.HasProduced());
    EXPECT_EQ(phase.GetRecord().GetType(0), nullptr); // the phase's own record is left alone
    EXPECT_EQ(phase.GetExtensionRefusal(), TankRefusal::kWrongPeriod);
}

TEST_F(TankProductionTest, AMaximumPatternEntryProducesAsManyAsFit) {
    m_factory.AddStock(kTankIron, CBase::kNotMoved, 900);
    CCorps* a = AddType("chiha", 5, 20);
    CCorps* b = AddType("hago", 1, 0);
    m_pattern.Add(a, -1);
    m_pattern.Add(b, 2);
    CTankProduction phase(Game());
    EXPECT_EQ(phase.ApplyPattern(), 9);
    EXPECT_EQ(Moved(a), 7);  // 38 / 5
    EXPECT_EQ(Moved(b), 2);  // 3 man-hours left, count 2
    EXPECT_EQ(phase.GetManHoursLeft(), 1);
}

TEST_F(TankProductionTest, APatternThatProducesNothingLeavesTheExtensionOpen) {
    m_header.m_nTurn = kTankTurnPeriod1;
    m_factory.AddStock(kTankIron, CBase::kNotMoved, 400);
    m_factory.m_nFactoryScale = 10; // 9 capacity: no man-hours
    CCorps* a = AddType("chiha", 5, 20);
    m_pattern.Add(a, 5);
    CTankProduction phase(Game());
    ASSERT_EQ(phase.UpdateExtensionState(), 0);
    EXPECT_EQ(phase.ApplyPattern(), 0);
    EXPECT_FALSE(phase.HasProduced());
    EXPECT_TRUE(phase.IsExtensionOpen());
    EXPECT_EQ(phase.GetExtensionRefusal(), 0);
}

TEST_F(TankProductionTest, RegisteringCopiesThePhaseRecordAndFormatsItsLines) {
    m_factory.AddStock(kTankIron, CBase::kNotMoved, 900);
    AddType("chiha", 2, 10);
    AddType("hago", 1, 0);
    CTankProduction phase(Game());
    phase.FillTypes(-1);
    ASSERT_TRUE(phase.Order(0, 4));
    ASSERT_TRUE(phase.Order(1, -1));
    CString question;
    phase.FormatRegisterQuestion(question);
    EXPECT_EQ(std::string(question), "chiha" + std::string(10, ' ') + "4両\nhago" + std::string(10, ' ') + "最大\nこのパターンを登録しますか？");
    EXPECT_EQ(phase.GetPatternEntryCount(), 0);
    phase.RegisterPattern();
    ASSERT_EQ(phase.GetPatternEntryCount(), 2);
    CString line;
    phase.FormatPatternLine(0, line);
    EXPECT_EQ(std::string(line), "chiha" + std::string(9, ' ') + "4両");
    phase.FormatPatternLine(1, line);
    EXPECT_EQ(std::string(line), "hago" + std::string(9, ' ') + "最大");
    phase.FormatPatternLine(2, line);
    EXPECT_EQ(std::string(line), "");
}
