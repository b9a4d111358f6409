// The aircraft production step without its window: man-hours from the plant, the most of a type
// that fits, the marks of the list, producing with its history, the working and saved patterns,
// and the factory extension with its refusals.
#include "industry/AirProductSession.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"

namespace {

// Turn 0 is period 1 of a month; turn k is period k + 1.
constexpr int kAirProdPeriod1 = 0;
constexpr int kAirProdPeriod2 = 1;
constexpr int kAirProdPeriod6 = 5;

class AirProductSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        plant.m_nFactory = kFactoryAircraftPlant;
        plant.m_nFactoryScale = 400;
        plant.m_nPublicOrder = 85;
        plant.m_nAirfield = 300;
        header.m_nTurn = kAirProdPeriod2;
        header.m_bProductionRecording = 1;
        history.SetContext(&header, nullptr);
    }
    CAir* Type(int category, int manHours, int iron, int aluminium, const char* name = "零戦") {
        auto type = std::make_unique<CAir>();
        type->m_nDevelopmentCategory = category;
        type->m_nDevelopment = kAirDevelopmentFinished;
        type->m_nManHours = manHours;
        type->m_nIron = iron;
        type->m_nAluminium = aluminium;
        type->m_strShortName = name;
        type->m_nNationality = category >= 7 ? kAirNationArmy : kAirNationNavy;
        types.Add(type.get());
        return type.release();
    }
    void Stock(int iron, int aluminium) {
        plant.AddStock(kMaterialIron, CBase::kNotMoved, iron - plant.GetStock(kMaterialIron, CBase::kNotMoved));
        plant.AddStock(kMaterialAluminium, CBase::kNotMoved,
                       aluminium - plant.GetStock(kMaterialAluminium, CBase::kNotMoved));
    }
    void Hold(CAir* type, int notMoved, int moved) {
        const int slot = plant.m_AirList.FindOrAddSlot(type);
        ASSERT_GE(slot, 0);
        plant.m_AirList.AddCount(slot, CAirList::kNotMoved, notMoved);
        plant.m_AirList.AddCount(slot, CAirList::kMoved, moved);
    }
    int Moved(const CAir* type) const {
        const int slot = plant.m_AirList.FindSlot(type);
        return slot < 0 ? 0 : plant.m_AirList.GetCount(slot, CAirList::kMoved);
    }
    std::unique_ptr<CAirProductSession> Open(int army = 0) {
        return std::make_unique<CAirProductSession>(plant, types, header, history, saved, army);
    }

    CBase plant;
    CAirArray types{};
    CSinarioHeader header;
    CHistoryArray history;
    CAirProductHistory saved;

public:
    AirProductSessionTest() { types.m_bOwnsElements = 1; }
};

TEST_F(AirProductSessionTest, TheMaximumIsTheTightestOfManHoursIronAluminiumAndRoom) {
    CAir* type = Type(0, 12, 3, 5);
    Stock(100, 30);
    auto session = Open();
    EXPECT_EQ(session->GetCapacity(), 340);
    EXPECT_EQ(session->GetManHoursLeft(), 68);
    EXPECT_EQ(session->GetMaximum(*type), 5) << "min(68 / 12, 100 / 3, 30 / 5)";

    // Each limit in turn, the others plentiful.
    struct Case {
        int manHours, iron, aluminium, ironStock, aluminiumStock, moved, maximum;
    };
    for (const Case c : {Case{12, 0, 5, 0, 1000, 0, 5}, Case{1, 7, 0, 50, 0, 0, 7}, Case{1, 1, 1, 1000, 1000, 995, 4},
                         Case{1, 1, 1, 1000, 1000, 999, 0}, Case{1, 1, 1, -40, 1000, 0, 0}, Case{0, 1, 1, 1000, 1000, 0, 0}}) {
        plant.m_AirList.Clear();
        CAir* limited = Type(0, c.manHours, c.iron, c.aluminium);
        Stock(c.ironStock, c.aluminiumStock);
        if (c.moved) Hold(limited, 0, c.moved);
        EXPECT_EQ(Open()->GetMaximum(*limited), c.maximum)
            << c.manHours << "h " << c.iron << "/" << c.aluminium << " stock " << c.ironStock << " moved " << c.moved;
    }
}

// The dialog's room is what the moved half of the type's slot leaves of 999; the aircraft that
// have not moved do not count (a pattern counts both halves). Man-hours allow 199.
TEST_F(AirProductSessionTest, TheDialogsRoomCountsOnlyTheMovedHalfOfTheSlot) {
    CAir* type = Type(0, 1, 0, 0);
    Stock(1000, 1000);
    plant.m_nFactoryScale = 999;
    plant.m_nPublicOrder = 100;
    struct Case {
        int notMoved, moved, maximum;
    };
    for (const Case c : {Case{500, 995, 4}, Case{998, 0, 199}, Case{0, 995, 4}, Case{900, 999, 0}}) {
        plant.m_AirList.Clear();
        Hold(type, c.notMoved, c.moved);
        auto session = Open();
        EXPECT_EQ(session->GetMaximum(*type), c.maximum) << c.notMoved << " + " << c.moved;
        EXPECT_EQ(session->Produce(type, CAirProductSession::kMaximum), c.maximum) << c.notMoved << " + " << c.moved;
        EXPECT_EQ(Moved(type), c.moved + c.maximum) << c.notMoved << " + " << c.moved;
    }
}

TEST_F(AirProductSessionTest, NoManHoursMakesNothingProducible) {
    plant.m_nPublicOrder = 0;
    CAir* type = Type(0, 1, 0, 0);
    Stock(1000, 1000);
    auto session = Open();
    EXPECT_EQ(session->GetManHoursLeft(), 0);
    EXPECT_EQ(session->GetMaximum(*type), 0);
    EXPECT_EQ(session->Produce(type, CAirProductSession::kMaximum), 0);
    EXPECT_EQ(Moved(type), 0);
    EXPECT_FALSE(session->HasProduced());
}

TEST_F(AirProductSessionTest, ProducingJoinsTheMovedCountAndSpendsManHoursAndUnmovedStock) {
    CAir* type = Type(0, 12, 3, 5);
    Stock(100, 30);
    plant.AddStock(kMaterialIron, CBase::kMoved, 70);
    auto session = Open();
    EXPECT_EQ(session->Produce(type, 12), 5) << "a typed count above the maximum is cut";
    EXPECT_EQ(Moved(type), 5);
    EXPECT_EQ(session->GetManHoursLeft(), 8);
    EXPECT_EQ(plant.GetStock(kMaterialIron, CBase::kNotMoved), 85);
    EXPECT_EQ(plant.GetStock(kMaterialIron, CBase::kMoved), 70);
    EXPECT_EQ(plant.GetStock(kMaterialAluminium, CBase::kNotMoved), 5);
    EXPECT_TRUE(session->CanRegister());
    EXPECT_EQ(session->GetWorkingPattern().GetCount(0), 5);
}

TEST_F(AirProductSessionTest, MarksOfTheListedTypes) {
    CAir* held = Type(0, 1, 0, 0, "held");
    CAir* full = Type(0, 1, 0, 0, "full");
    CAir* stranger = Type(1, 1, 0, 0, "new");
    Hold(held, 1, 0);
    Hold(full, 0, 999);
    for (int i = 0; i < 7; ++i)
        Hold(Type(12, 1, 0, 0, "allied"), 1, 0);
    auto session = Open();
    session->FillTypeList(CAirProductSession::kAllCategories);
    ASSERT_EQ(session->GetListedCount(), 3) << "categories 0-6 only";
    EXPECT_EQ(session->GetMark(0), 0);
    EXPECT_EQ(session->GetMark(1), CAirProductSession::kRefuseCountLimit);
    EXPECT_EQ(session->GetMark(2), CAirProductSession::kRefuseTooManyTypes);
    Stock(1000, 1000);
    EXPECT_EQ(session->Produce(stranger, 3), 0) << "a marked type is not built";
    EXPECT_EQ(plant.m_AirList.FindSlot(stranger), -1);
    EXPECT_EQ(session->Produce(held, 3), 3) << "a type already there stays choosable";
}

TEST_F(AirProductSessionTest, FilterItemsListTheirCategories) {
    for (int category = 0; category < 12; ++category) {
        Type(category, 1, 0, 0);
        Type(category, 1, 0, 0);
    }
    auto navy = Open(0);
    navy->FillTypeList(navy->CategoryOfFilterItem(4)); // "水上機"
    int count = 0;
    EXPECT_STREQ(CAirProductSession::GetFilterNames(0, count)[3], "水上機");
    ASSERT_EQ(navy->GetListedCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(navy->GetListed(i)->m_nDevelopmentCategory, 3);

    auto army = Open(1);
    army->FillTypeList(army->CategoryOfFilterItem(0));
    ASSERT_EQ(army->GetListedCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(army->GetListed(i)->m_nDevelopmentCategory, 7 + i / 2) << "category by category";
    EXPECT_EQ(army->CategoryOfFilterItem(3), 9);
}

TEST_F(AirProductSessionTest, TheMaximumIsRecordedAndRegisteredAsMaximum) {
    CAir* type = Type(0, 12, 3, 5, "紫電");
    Stock(100, 30);
    auto session = Open();
    EXPECT_FALSE(session->CanRegister());
    EXPECT_FALSE(session->CanApply());
    EXPECT_EQ(session->Produce(type, CAirProductSession::kMaximum), 5);
    EXPECT_EQ(session->GetWorkingPattern().GetCount(0), CAirProductSession::kMaximum);
    EXPECT_STREQ(session->GetRegisterQuestion().GetString(), "紫電" "        " "  最大\n" "このパターンを登録しますか？");
    session->RegisterPattern();
    EXPECT_TRUE(session->CanApply());
    EXPECT_STREQ(session->GetPatternLines()[0].GetString(), "紫電" "        " " 最大");
    EXPECT_STREQ(session->GetPatternLines()[1].GetString(), "");

    // A later step applies it: as many as fit.
    Stock(36, 1000);
    auto later = Open();
    EXPECT_EQ(later->ApplyPattern(), 5) << "68 man-hours fit 5";
    EXPECT_EQ(Moved(type), 10);
    EXPECT_EQ(later->GetExtensionRefusal(), CAirProductSession::kRefuseExtensionPeriod);
}

TEST_F(AirProductSessionTest, PatternLinesAndQuestionWithCounts) {
    CAir* a = Type(0, 1, 0, 0, "零戦");
    CAir* b = Type(0, 1, 0, 0, "彗星");
    Stock(1000, 1000);
    auto session = Open();
    session->Produce(a, 3);
    session->Produce(b, 12);
    session->Produce(a, 4);
    EXPECT_STREQ(session->GetRegisterQuestion().GetString(),
                 "零戦" "        " "   7機\n"
                 "彗星" "        " "  12機\n" "このパターンを登録しますか？");
    session->RegisterPattern();
    EXPECT_STREQ(session->GetPatternLines()[0].GetString(), "零戦" "        " "  7機");
    EXPECT_STREQ(session->GetPatternLines()[1].GetString(), "彗星" "        " " 12機");
}

TEST_F(AirProductSessionTest, ApplyingCountsBothHalvesOfTheSlotAgainstTheLimit) {
    CAir* type = Type(0, 1, 0, 0);
    Stock(1000, 1000);
    plant.m_nFactoryScale = 999;
    plant.m_nPublicOrder = 100;
    saved.Add(type, 500);
    struct Case {
        int notMoved, moved, built;
    };
    for (const Case c : {Case{500, 495, 4}, Case{10, 995, 0}, Case{0, 0, 199}}) {
        plant.m_AirList.Clear();
        if (c.notMoved + c.moved) Hold(type, c.notMoved, c.moved);
        EXPECT_EQ(Open()->ApplyPattern(), c.built) << c.notMoved << " + " << c.moved;
    }
}

TEST_F(AirProductSessionTest, ApplyingSkipsAlliedTypes) {
    CAir* ours = Type(0, 1, 0, 0, "ours");
    CAir* allied = Type(12, 1, 0, 0, "allied");
    allied->m_nNationality = kAirNationUsa;
    Stock(1000, 1000);
    saved.Add(allied, 3);
    saved.Add(ours, 2);
    auto session = Open();
    EXPECT_EQ(session->ApplyPattern(), 2);
    EXPECT_EQ(plant.m_AirList.FindSlot(allied), -1);
    EXPECT_EQ(Moved(ours), 2);
}

TEST_F(AirProductSessionTest, ExtensionRefusals) {
    struct Case {
        int turn, civic, iron, scale, code;
    };
    for (const Case c : {Case{kAirProdPeriod2, 95, 400, 500, CAirProductSession::kRefuseExtensionPeriod},
                         Case{kAirProdPeriod1, 89, 400, 500, CAirProductSession::kRefuseExtensionCivicLevel},
                         Case{kAirProdPeriod6, 90, 399, 500, CAirProductSession::kRefuseExtensionIron},
                         Case{kAirProdPeriod6, 90, 400, 999, CAirProductSession::kRefuseExtensionScale},
                         Case{kAirProdPeriod1, 90, 400, 998, 0}}) {
        header.m_nTurn = c.turn;
        plant.m_nPublicOrder = c.civic;
        plant.m_nFactoryScale = c.scale;
        Stock(c.iron, 0);
        auto session = Open();
        EXPECT_EQ(session->GetExtensionRefusal(), c.code) << c.turn << " " << c.civic << " " << c.iron << " " << c.scale;
        EXPECT_EQ(session->IsExtensionEnabled(), c.code == 0);
    }
}

TEST_F(AirProductSessionTest, AProductionClosesTheExtensionButAPatternThatBuildsNothingDoesNot) {
    header.m_nTurn = kAirProdPeriod1;
    plant.m_nPublicOrder = 90;
    CAir* type = Type(0, 1, 0, 50);
    Stock(400, 0);
    saved.Add(type, 5);
    auto session = Open();
    EXPECT_EQ(session->ApplyPattern(), 0) << "no aluminium";
    EXPECT_EQ(session->GetExtensionRefusal(), 0);
    EXPECT_TRUE(session->IsExtensionEnabled());
    Stock(400, 50);
    EXPECT_EQ(session->Produce(type, 1), 1);
    EXPECT_EQ(session->GetExtensionRefusal(), CAirProductSession::kRefuseExtensionProduced);
    EXPECT_FALSE(session->IsExtensionEnabled());
}

TEST_F(AirProductSessionTest, ExtendingInPeriodSixGrowsTheFactoryToTheCap) {
    header.m_nTurn = kAirProdPeriod6;
    plant.m_nPublicOrder = 90;
    plant.m_nFactoryScale = 990;
    Stock(400, 0);
    auto session = Open();
    ASSERT_EQ(session->GetExtensionRefusal(), 0);
    EXPECT_EQ(session->GetManHoursLeft(), 178);
    EXPECT_STREQ(session->ExtendFactory().GetString(), "工場生産力999に向上\n増築を行ったので生産フェイズを終了します");
    EXPECT_EQ(plant.m_nFactoryScale, 999);
    EXPECT_EQ(plant.GetStock(kMaterialIron, CBase::kNotMoved), 0);
    EXPECT_EQ(session->GetManHoursLeft(), 179) << "999 × 90 / 100 / 5";
    EXPECT_FALSE(session->IsExtensionEnabled());
}

TEST_F(AirProductSessionTest, TheHistoryRecordsOnlyWhileTheScenarioAsks) {
    CAir* type = Type(0, 1, 0, 0);
    Stock(1000, 1000);
    header.m_bProductionRecording = 0;
    auto quiet = Open();
    quiet->Produce(type, 4);
    quiet->EndPhase();
    EXPECT_EQ(history.GetSize(), 0);
    EXPECT_EQ(type->m_nTotalProduced, 0);

    header.m_bProductionRecording = 1;
    auto army = Open(1);
    army->Produce(type, 4);
    army->Produce(type, 2);
    ASSERT_EQ(history.GetSize(), 1) << "one entry for the step";
    const CHistory* entry = history.GetAtOrNull(0);
    EXPECT_EQ(entry->m_nType, CHistory::kArmyAircraftProduction);
    EXPECT_EQ(type->m_nTotalProduced, 6);
    army->EndPhase();
    EXPECT_EQ(history.GetOpenEntry(), nullptr);
}

TEST_F(AirProductSessionTest, RowsAndAirfieldLine) {
    CAir* type = Type(0, 1, 0, 0, "零戦");
    Hold(type, 5, 3);
    auto session = Open();
    const auto rows = session->GetRows();
    EXPECT_EQ(rows[0].m_pType, type);
    EXPECT_STREQ(rows[0].m_strNotMoved.GetString(), "5");
    EXPECT_STREQ(rows[0].m_strMoved.GetString(), "3");
    EXPECT_EQ(rows[1].m_pType, nullptr);
    EXPECT_STREQ(session->GetAirfieldLine().GetString(), "    8/    8/300");
}

} // namespace
