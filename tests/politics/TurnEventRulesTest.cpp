// The game changes of the turn-event pages: the president's statements, the U-boat's aid, the
// European war's dates and its map pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/TurnDate.h"
#include "politics/TurnEventRules.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/SeedWhere.h"

namespace {

using namespace TurnEvents;

class TurnEventRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddHomeCountries(m_doc);
        for (const char* name : {"呉", "ﾊﾜｲ", "ﾀﾞｯﾁﾊｰﾊﾞｰ", "ｻﾓｱ", "ﾆｭｰｶﾚﾄﾞﾆｱ"})
            AddBase(name, kSideAllied);
        Base("呉")->m_nSide = kSideJapan;
        m_doc.m_SinarioHeader.m_nUsCivicLevel = 30;
    }

    CBase* AddBase(const char* name, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        m_doc.m_BaseArray.Add(base.get());
        return base.release();
    }
    CBase* Base(const char* name) { return m_doc.FindBaseByName(name); }

    CClass* AddSubmarineClass(const char* name) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        shipClass->m_nType = 22;
        shipClass->m_nDevelopmentCategory = kClassDevelopmentSpecialSubmarine;
        shipClass->m_nDevelopmentStatus = kClassStatusUndeveloped;
        m_doc.m_ClassArray.Add(shipClass.get());
        return shipClass.release();
    }
    // Fourteen land-weapon types; the last (index 13) finished or not.
    void AddLandTypes(bool thirteenFinished) { AddLandTypesTo(m_doc, thirteenFinished); }
    static void AddLandTypesTo(CTamrelDoc& doc, bool thirteenFinished) {
        for (int i = 0; i < 14; ++i) {
            auto type = std::make_unique<CCorps>();
            type->m_nDevelopmentStatus = (i == 13 && thirteenFinished) ? kCorpsStatusFinished : kCorpsStatusUndeveloped;
            doc.m_CorpsArray.Add(type.release());
        }
        auto secret = std::make_unique<CCorps>();
        secret->m_bSecret = 1;
        doc.m_CorpsArray.Add(secret.release());
    }
    void ArriveNextTurn(int arrivalsBefore) {
        m_doc.m_SinarioHeader.m_aUboatList.RemoveAll();
        m_doc.m_SinarioHeader.m_aUboatList.Add(1);
        m_doc.m_SinarioHeader.m_nUboatArrivals = arrivalsBefore;
    }
    int ShipsOfClass(const CClass* shipClass) const {
        int n = 0;
        for (int i = 0; i < m_doc.m_ShipArray.GetSize(); ++i)
            n += m_doc.m_ShipArray.GetAtOrNull(i)->m_pClass == shipClass;
        return n;
    }

    CTamrelDoc m_doc;
};

// --- the president's statements

TEST_F(TurnEventRulesTest, FifthStatementOfAGameTakesTheLastMeasure) {
    CSinarioHeader& h = m_doc.m_SinarioHeader;
    h.m_bFirstStrategicBombingEvent = h.m_bHawaiiCaptured = h.m_bDutchHarborCaptured = h.m_bSamoaCaptured = 1;
    Base("ﾆｭｰｶﾚﾄﾞﾆｱ")->m_nSide = kSideJapan;
    ASSERT_TRUE(IsUsStatementDue(m_doc, 4));
    const std::string text = MakeUsStatement(m_doc, 4).GetString();
    EXPECT_NE(text.find("勇戦虚しくニューカレドニアは陥落するに至った"), std::string::npos);
    EXPECT_NE(text.find("拡大すべく物資配給法の拡大を決意"), std::string::npos);
    EXPECT_EQ(h.m_bNewCaledoniaCaptured, 1);
    EXPECT_EQ(h.m_nUsCivicLevel, 40);
}

TEST_F(TurnEventRulesTest, MeasureFollowsTheStatementsMadeBefore) {
    const struct {
        int madeBefore;
        const char* measure;
    } cases[] = {{0, "ストライキ禁止法の制定"}, {1, "価格統制法の施行"}, {2, "物資配給法の制定"}, {3, "価格統制法の拡大"}};
    for (const auto& c : cases) {
        CSinarioHeader& h = m_doc.m_SinarioHeader;
        h.m_bFirstStrategicBombingEvent = h.m_bHawaiiCaptured = h.m_bDutchHarborCaptured = h.m_bSamoaCaptured = 0;
        h.m_bNewCaledoniaCaptured = 0;
        h.m_bHawaiiCaptured = 0;
        int* others[] = {&h.m_bFirstStrategicBombingEvent, &h.m_bDutchHarborCaptured, &h.m_bSamoaCaptured};
        for (size_t i = 0; i < 3; ++i)
            *others[i] = static_cast<int>(i) < c.madeBefore ? 1 : 0;
        Base("ﾊﾜｲ")->m_nSide = kSideJapan;
        const std::string text = MakeUsStatement(m_doc, 1).GetString();
        EXPECT_NE(text.find(std::string("拡大すべく") + c.measure + "を決意"), std::string::npos) << c.madeBefore;
        EXPECT_EQ(text.rfind("米国大統領声明「米国民諸君、誠に残念だが勇戦虚しくハワイは陥落するに至った。", 0), 0u);
    }
}

TEST_F(TurnEventRulesTest, StatementIsNeverRepeatedWhenItsBaseIsLostAndRetaken) {
    Base("ﾊﾜｲ")->m_nSide = kSideJapan;
    ASSERT_TRUE(IsUsStatementDue(m_doc, 1));
    MakeUsStatement(m_doc, 1);
    Base("ﾊﾜｲ")->m_nSide = kSideAllied;
    EXPECT_FALSE(IsUsStatementDue(m_doc, 1));
    Base("ﾊﾜｲ")->m_nSide = kSideJapan;
    EXPECT_FALSE(IsUsStatementDue(m_doc, 1));
}

TEST_F(TurnEventRulesTest, StatementsWaitForTheirDisasters) {
    for (int i = 0; i < kUsStatementCount; ++i)
        EXPECT_FALSE(IsUsStatementDue(m_doc, i)) << i;
    m_doc.m_SinarioHeader.m_bStrategicBombing = 1;
    EXPECT_TRUE(IsUsStatementDue(m_doc, 0));
    Base("ｻﾓｱ")->m_nSide = kSideJapan;
    EXPECT_TRUE(IsUsStatementDue(m_doc, 3));
    EXPECT_FALSE(IsUsStatementDue(m_doc, 2));
}

// --- the U-boat

TEST_F(TurnEventRulesTest, NoUboatWhenTheScheduleIsEmptyOrSaysNone) {
    CSinarioHeader& h = m_doc.m_SinarioHeader;
    h.m_nUboatAid = 3;
    EXPECT_EQ(ReceiveUboat(m_doc), kAidNone);
    EXPECT_EQ(h.m_nUboatAid, kAidNone);
    h.m_aUboatList.Add(0);
    h.m_aUboatList.Add(1);
    EXPECT_EQ(ReceiveUboat(m_doc), kAidNone);
    EXPECT_EQ(h.m_aUboatList.GetSize(), 1) << "this turn's entry is taken off";
    EXPECT_EQ(h.m_nUboatArrivals, 0);
}

TEST_F(TurnEventRulesTest, FifthArrivalBringsTheSubmarineToKureAndAsksToDevelopIt) {
    // The submarine line has finished its third class.
    CClass* done = AddSubmarineClass("伊201");
    done->m_nDevelopmentCategory = kClassDevelopmentSubmarine;
    done->m_nDevelopmentStatus = kClassStatusFinished;
    done->m_nDevelopmentOrder = 3;
    CClass* ro500 = AddSubmarineClass("呂500");
    ArriveNextTurn(4);
    EXPECT_EQ(ReceiveUboat(m_doc), kAidSubmarine);
    EXPECT_STREQ(UboatAidLine(kAidSubmarine), "　　援助項目：Ｕ９型");
    ASSERT_EQ(ShipsOfClass(ro500), 1);
    const CShip* ship = m_doc.m_ShipArray.GetAtOrNull(m_doc.m_ShipArray.GetSize() - 1);
    EXPECT_EQ(ship->m_pLocation, Base("呉"));
    EXPECT_EQ(ship->m_nNameId, 14500);
    EXPECT_EQ(ship->m_nState, kShipStateNotMoved);
    EXPECT_EQ(m_doc.m_SinarioHeader.m_nUboatAid, kAidSubmarine);

    NoticeRecorder notices;
    notices.Answer(kNoticeYes);
    OfferSubmarineDevelopment(m_doc);
    ASSERT_EQ(notices.Questions(), std::vector<std::string>{"呂500型の開発に着手しますか？"});
    EXPECT_EQ(notices.Notices()[0].defaultButton, kNoticeYes);
    EXPECT_GE(ro500->m_nDevelopmentRemaining, 40);
    EXPECT_LE(ro500->m_nDevelopmentRemaining, 60);
    EXPECT_EQ(ro500->m_nDevelopmentCost, ro500->m_nDevelopmentRemaining);
    EXPECT_EQ(ro500->m_nDevelopmentCategory, kClassDevelopmentSubmarine) << "joined the submarine line";
    EXPECT_EQ(ro500->m_nDevelopmentStatus, kClassStatusInDevelopment);
    EXPECT_EQ(ro500->m_nDevelopmentOrder, 4);
}

// The development points are 40 and a roll below 21: from 40 up to 60.
TEST_F(TurnEventRulesTest, TheSubmarinesDevelopmentPointsRunFromFortyToSixty) {
    CClass* ro500 = AddSubmarineClass("呂500");
    struct Case {
        int roll, points;
    };
    for (const Case c : {Case{0, 40}, Case{20, 60}}) {
        ro500->m_nDevelopmentCategory = kClassDevelopmentSpecialSubmarine;
        ro500->m_nDevelopmentStatus = kClassStatusUndeveloped;
        SeedWhere([&] { return RandomBelow(21) == c.roll; });
        NoticeRecorder notices;
        notices.Answer(kNoticeYes);
        OfferSubmarineDevelopment(m_doc);
        EXPECT_EQ(ro500->m_nDevelopmentRemaining, c.points) << "roll " << c.roll;
        EXPECT_EQ(ro500->m_nDevelopmentCost, c.points) << "roll " << c.roll;
    }
}

TEST_F(TurnEventRulesTest, SubmarineDeclinedLeavesTheClassAlone) {
    CClass* ro500 = AddSubmarineClass("呂500");
    NoticeRecorder notices;
    notices.Answer(kNoticeNo);
    OfferSubmarineDevelopment(m_doc);
    EXPECT_EQ(ro500->m_nDevelopmentRemaining, 0);
    EXPECT_EQ(ro500->m_nDevelopmentCategory, kClassDevelopmentSpecialSubmarine);
}

TEST_F(TurnEventRulesTest, SubmarineWithoutItsClassIsSkipped) {
    // Neither the name nor index 149: no ship, nothing read past the classes.
    AddSubmarineClass("伊400");
    ArriveNextTurn(4);
    EXPECT_EQ(ReceiveUboat(m_doc), kAidSubmarine);
    EXPECT_EQ(m_doc.m_ShipArray.GetSize(), 0);
    NoticeRecorder notices;
    notices.Answer(kNoticeYes);
    OfferSubmarineDevelopment(m_doc);
    EXPECT_EQ(m_doc.m_ClassArray.GetAtOrNull(0)->m_nDevelopmentRemaining, 0);
}

TEST_F(TurnEventRulesTest, FixedArrivalsInsideTheSecretWindowGiveTheirItemWithoutAsking) {
    AddSubmarineClass("呂500");
    AddLandTypes(true);
    const struct {
        int arrival;
        int item;
    } cases[] = {{2, kAidIndianLeader}, {5, kAidSubmarine}, {9, kAidInfantryHeat}, {15, kAidTankHeat}};
    for (const auto& c : cases) {
        CSinarioHeader& h = m_doc.m_SinarioHeader;
        h.m_nTurn = DateToTurn(1944, 10, 1);
        h.m_bTora2 = 0;
        ArriveNextTurn(c.arrival - 1);
        NoticeRecorder notices;
        notices.AnswerQuestions(kNoticeYes);
        EXPECT_EQ(ReceiveUboat(m_doc), c.item) << c.arrival;
        EXPECT_EQ(notices.Count(), 0u) << c.arrival;
        EXPECT_EQ(h.m_bTora2, 1) << "the offer is used up: " << c.arrival;
    }
    EXPECT_EQ(m_doc.m_SinarioHeader.m_bIndianLeaderVisit, 1);
    EXPECT_EQ(m_doc.m_SinarioHeader.m_bInfantryHeat, 1);
    EXPECT_EQ(m_doc.m_SinarioHeader.m_bTankHeat, 1);
}

TEST_F(TurnEventRulesTest, DrawnArrivalInsideTheWindowOffersTheSecretWeapon) {
    AddLandTypes(true);
    m_doc.m_SinarioHeader.m_nTurn = DateToTurn(1945, 2, 10);
    ArriveNextTurn(0);
    NoticeRecorder notices;
    notices.Answer(kNoticeYes);
    EXPECT_EQ(ReceiveUboat(m_doc), kAidTiger2);
    ASSERT_EQ(notices.Count(), 1u);
    EXPECT_EQ(notices.Notices()[0].caption, CString("シークレットイベント発生"));
    EXPECT_EQ(notices.Notices()[0].defaultButton, kNoticeNo);
    EXPECT_EQ(m_doc.m_CorpsArray.GetAtOrNull(14)->m_bSecret, 0) << "the secret types are released";
    EXPECT_STREQ(UboatAidLine(kAidTiger2), "　　援助項目：虎２型戦車");

    // Used once: the next drawn arrival asks nothing.
    ArriveNextTurn(2);
    EXPECT_NE(ReceiveUboat(m_doc), kAidTiger2);
    EXPECT_EQ(notices.Count(), 1u);
}

TEST_F(TurnEventRulesTest, SecretWindowIsClosedOutsideItsDatesAndBeforeTheTypeIsFinished) {
    const struct {
        CTurnDate date;
        bool finished;
    } cases[] = {{{1944, 8, 10}, true}, {{1945, 3, 1}, true}, {{1944, 12, 1}, false}};
    for (const auto& c : cases) {
        CTamrelDoc doc;
        AddLandTypesTo(doc, c.finished);
        doc.m_SinarioHeader.m_nTurn = c.date.GetTurn();
        doc.m_SinarioHeader.m_bTora2 = 0;
        doc.m_SinarioHeader.m_aUboatList.Add(1);
        NoticeRecorder notices;
        const int item = ReceiveUboat(doc);
        EXPECT_TRUE(item == kAidScience || item == kAidSyntheticOil) << item;
        EXPECT_EQ(notices.Count(), 0u);
        EXPECT_EQ(doc.m_SinarioHeader.m_bTora2, 0);
    }
}

TEST_F(TurnEventRulesTest, FiveSyntheticOilAidsLeaveOnlyScience) {
    m_doc.m_SinarioHeader.m_nSyntheticOilAid = 5;
    for (unsigned int seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        ArriveNextTurn(0);
        EXPECT_EQ(ReceiveUboat(m_doc), kAidScience) << seed;
    }
    EXPECT_EQ(m_doc.m_SinarioHeader.m_nSyntheticOilAid, 5);
}

TEST_F(TurnEventRulesTest, SyntheticOilAidRaisesTheLevel) {
    // Over 40 seeds both items come up; each oil aid adds one.
    int oil = 0;
    for (unsigned int seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        m_doc.m_SinarioHeader.m_nSyntheticOilAid = 0;
        ArriveNextTurn(0);
        if (ReceiveUboat(m_doc) == kAidSyntheticOil) {
            ++oil;
            EXPECT_EQ(m_doc.m_SinarioHeader.m_nSyntheticOilAid, 1);
        }
    }
    EXPECT_GT(oil, 0);
    EXPECT_LT(oil, 40);
}

// --- the European war

class TurnEventEuropeTest : public TurnEventRulesTest {
protected:
    CSF* AddGermanyForce(int missionState) {
        auto force = std::make_unique<CSF>();
        force->SetPortBase(m_doc.m_CountryArray.GetAtOrNull(7));
        force->m_nMissionState = missionState;
        force->m_nMissionTurns = 5;
        m_doc.m_SFArray.Add(force.get());
        auto ship = std::make_unique<CShip>();
        ship->m_pLocation = force.get();
        ship->m_nState = kShipStateNotMoved;
        m_doc.m_ShipArray.Add(ship.release());
        return force.release();
    }
};

TEST_F(TurnEventEuropeTest, GermanSurrenderCallsTheDispatchHome) {
    CSinarioHeader& h = m_doc.m_SinarioHeader;
    h.m_nTurn = DateToTurn(1945, 4, 9);
    h.m_aUboatList.Add(1);
    AddGermanyForce(kMissionOutbound);
    CSF* inArea = AddGermanyForce(kMissionAction);
    ApplyEuropeanWarDates(m_doc);
    EXPECT_EQ(h.m_aUboatList.GetSize(), 0);
    ASSERT_EQ(m_doc.m_SFArray.GetSize(), 1);
    EXPECT_EQ(m_doc.m_SFArray.GetAtOrNull(0), inArea);
    EXPECT_EQ(inArea->m_nMissionState, kMissionReturn);
    EXPECT_EQ(inArea->m_nMissionTurns, 1);
    EXPECT_EQ(m_doc.m_ShipArray.GetSize(), 1) << "the outbound force's ship is gone";
}

TEST_F(TurnEventEuropeTest, GermanSovietPeaceKeepsTheUboatsComing) {
    CSinarioHeader& h = m_doc.m_SinarioHeader;
    h.m_bGermanSovietPeace = 1;
    h.m_nTurn = DateToTurn(1945, 4, 9);
    h.m_aUboatList.Add(1);
    CSF* outbound = AddGermanyForce(kMissionOutbound);
    ApplyEuropeanWarDates(m_doc);
    EXPECT_EQ(h.m_aUboatList.GetSize(), 1);
    EXPECT_EQ(m_doc.m_SFArray.GetSize(), 1);
    EXPECT_EQ(outbound->m_nMissionState, kMissionOutbound);
    // The alternative timeline's 35 dispatches count on after the 87 historical ones.
    int found = 0;
    for (h.m_nTurn = 0; h.m_nTurn < DateToTurn(1948, 1, 1); ++h.m_nTurn) {
        const int index = h.GetEuropeanEventIndex();
        if (index < 0) continue;
        ++found;
        EXPECT_GE(index, 87);
        EXPECT_GE(EuropeanDispatchMap(index), 9);
    }
    EXPECT_EQ(found, 35);
}

TEST_F(TurnEventEuropeTest, PresidentLeavesOfficeOnHisDay) {
    CSinarioHeader& h = m_doc.m_SinarioHeader;
    h.m_nUsWarWill = 70;
    h.m_bInaugurationPending = 1;
    h.m_nTurn = DateToTurn(1945, 4, 4);
    ApplyEuropeanWarDates(m_doc);
    EXPECT_EQ(h.m_nUsWarWill, 70);
    h.m_nTurn = DateToTurn(1945, 4, 5);
    ApplyEuropeanWarDates(m_doc);
    EXPECT_EQ(h.m_nUsWarWill, 50);
    EXPECT_EQ(h.m_bInaugurationPending, 0);
}

TEST(TurnEventDispatchMapTest, EachDispatchShowsItsMap) {
    const struct {
        int dispatch;
        int map;
    } cases[] = {{0, 1},  {19, 1},  {20, 2},   {30, 2},   {31, 3},   {46, 4},   {47, 5},   {65, 6},  {66, 7},
                 {78, 7}, {86, 8},  {87, 9},   {94, 9},   {95, 10},  {102, 11}, {107, 12}, {108, 13}, {110, 13},
                 {111, 14}, {113, 15}, {114, 16}, {121, 16}, {122, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(EuropeanDispatchMap(c.dispatch), c.map) << c.dispatch;
}

} // namespace
