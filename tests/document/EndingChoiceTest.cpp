// The ending a finished game reaches: the dates of a surrender or a defeat, the victory tests of
// the scenarios' last turns, the negotiated peaces, the edited game, and the texts of the peaces.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/EndingChoice.h"
#include "document/EndingPeaceTexts.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"

namespace {

// A game whose bases the test hands out: count Japanese bases at will, and name the few the
// victory tests ask about.
class EndingChoiceGame {
public:
    CBase* Add(const char* name, int side, int region = 5) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nRegion = region;
        doc.m_BaseArray.Add(base.get());
        return base.release();
    }
    void AddJapanese(int count, int region = 5) {
        for (int i = 0; i < count; ++i)
            Add("拠点", kSideJapan, region);
    }
    void AddHeld(std::initializer_list<const char*> names) {
        for (const char* name : names)
            Add(name, kSideJapan);
    }
    EndingChoice Choose(int kind) const { return ChooseEnding(doc.m_SinarioHeader, doc.m_BaseArray, kind); }
    CSinarioHeader& Header() { return doc.m_SinarioHeader; }

    CTamrelDoc doc;
};

// Turn 0 is period 1 of December 1941; a year is 120 turns, a month 10.
constexpr int kJuly1945Period9 = 438;
constexpr int kJuly1946Period9 = 558;
constexpr int kJuly1947Period9 = 678;

} // namespace

TEST(EndingChoiceTest, SurrenderCountsTheDateItselfADefeatOnlyWhatLiesBefore) {
    struct Case {
        int kind;
        int turn;
        int ending;
    };
    const Case cases[] = {
        {EndingKind::kSurrender, 0, 17},
        {EndingKind::kSurrender, kJuly1945Period9, 17},
        {EndingKind::kTokyoLost, kJuly1945Period9, 18},
        {EndingKind::kIndustryBroken, kJuly1945Period9, 18},
        {EndingKind::kTokyoLost, kJuly1945Period9 - 1, 17},
        {EndingKind::kSurrender, kJuly1945Period9 + 1, 18},
        {EndingKind::kSurrender, kJuly1946Period9, 18},
        {EndingKind::kTokyoLost, kJuly1946Period9, 19},
        {EndingKind::kSurrender, kJuly1947Period9, 19},
        {EndingKind::kIndustryBroken, kJuly1947Period9, 20},
        {EndingKind::kSurrender, kJuly1947Period9 + 1, 20},
        {EndingKind::kTokyoLost, 900, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " turn " << c.turn);
        EndingChoiceGame game;
        game.Header().m_nTurn = c.turn;
        const EndingChoice choice = game.Choose(c.kind);
        EXPECT_EQ(choice.ending, c.ending);
        EXPECT_EQ(choice.picture, EndingPicture::kDefeat);
    }
}

TEST(EndingChoiceTest, PeaceTypeGivesItsTreatyUnderThePeacePicture) {
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        EndingChoiceGame game;
        game.Header().m_nJapanUsValue = type;
        const EndingChoice choice = game.Choose(EndingKind::kPeace);
        EXPECT_EQ(choice.ending, 10 + type);
        EXPECT_EQ(choice.picture, EndingPicture::kPeace);
    }
}

TEST(EndingChoiceTest, UnknownKindsScenariosAndPeaceTypesShowTheWarsEnd) {
    struct Case {
        const char* what;
        int kind;
        int scenario;
        int peaceType;
    };
    const Case cases[] = {
        {"kind 5", 5, 1, 1},          {"kind -1", -1, 1, 1},           {"kind 99", 99, 5, 1},
        {"scenario 0", 4, 0, 1},      {"scenario 11", 4, 11, 1},       {"scenario -3", 4, -3, 1},
        {"peace type 0", 0, 1, 0},    {"peace type 6", 0, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndingChoiceGame game;
        game.Header().m_nSinarioNumber = c.scenario;
        game.Header().m_nJapanUsValue = c.peaceType;
        const EndingChoice choice = game.Choose(c.kind);
        EXPECT_EQ(choice.ending, 16);
        EXPECT_EQ(choice.picture, EndingPicture::kWarOver);
    }
}

TEST(EndingChoiceTest, LongWarScenariosEndWithTheWarsEndWhateverIsHeld) {
    for (int scenario : {6, 7, 9}) {
        SCOPED_TRACE(scenario);
        EndingChoiceGame game;
        game.Header().m_nSinarioNumber = scenario;
        game.AddJapanese(200);
        const EndingChoice choice = game.Choose(EndingKind::kLastTurn);
        EXPECT_EQ(choice.ending, 16);
        EXPECT_EQ(choice.picture, EndingPicture::kWarOver);
    }
}

// The southern operation: 45 more bases than at the start, seven sinkings and four bases held.
TEST(EndingChoiceTest, SouthernOperationNeedsBasesSinkingsAndItsFourPlaces) {
    struct Case {
        const char* what;
        int scenario;
        int extraBases; // beyond the 10 the scenario started with, the four named ones included
        int sinkings;
        const char* lostPlace;
        int ending;
    };
    const Case cases[] = {
        {"all met", 1, 45, 7, nullptr, 1},
        {"scenario 8 uses the same test", 8, 45, 7, nullptr, 1},
        {"sinkings below 7", 1, 45, 6, nullptr, 2},
        {"scenario 8 sinkings below 7", 8, 60, 6, nullptr, 2},
        {"44 more bases", 1, 44, 9, nullptr, 2},
        {"Rabaul lost", 1, 50, 9, "ﾗﾊﾞｳﾙ", 2},
        {"Palembang lost", 8, 50, 9, "ﾊﾟﾚﾝﾊﾞﾝ", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndingChoiceGame game;
        game.Header().m_nSinarioNumber = c.scenario;
        game.Header().m_nEndingBaseReference = 10;
        game.Header().m_nSinkCounter = c.sinkings;
        int held = 0;
        for (const char* name : {"ﾊﾟﾚﾝﾊﾞﾝ", "ｼﾝｶﾞﾎﾟｰﾙ", "ﾏﾆﾗ", "ﾗﾊﾞｳﾙ"}) {
            const bool lost = c.lostPlace && std::string(name) == c.lostPlace;
            game.Add(name, lost ? kSideAllied : kSideJapan);
            held += lost ? 0 : 1;
        }
        game.AddJapanese(10 + c.extraBases - held);
        const EndingChoice choice = game.Choose(EndingKind::kLastTurn);
        EXPECT_EQ(choice.ending, c.ending);
        EXPECT_EQ(choice.picture, c.ending == 1 ? EndingPicture::kWon : EndingPicture::kLost);
    }
}

TEST(EndingChoiceTest, ScenarioVictoryTestsCountFromTheStartAndNameTheirPlaces) {
    struct Case {
        const char* what;
        int scenario;
        std::vector<const char*> places;
        int more; // bases beyond the start count the test asks for
        int wonEnding;
    };
    const std::vector<Case> cases = {
        {"second stage", 2, {"ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", "ﾐｯﾄﾞｳｪｰ", "ｷｽｶ", "ﾐｲﾄｷｰﾅ", "ｶﾞﾀﾞﾙｶﾅﾙ"}, 10, 3},
        {"Solomons", 3, {"ｶﾞﾀﾞﾙｶﾅﾙ", "ﾆｭｰｼﾞｮｰｼﾞｱ", "ﾌﾞｰｹﾞﾝﾋﾞﾙ"}, 0, 5},
        {"Marianas", 4, {"ｻｲﾊﾟﾝ", "ｸﾞｧﾑ", "ﾄﾗｯｸ", "ｳﾙｼｰ", "ｳｪｰｸ"}, 0, 7},
        {"absolute defence zone uses the Marianas test", 10, {"ｻｲﾊﾟﾝ", "ｸﾞｧﾑ", "ﾄﾗｯｸ", "ｳﾙｼｰ", "ｳｪｰｸ"}, 0, 7},
    };
    constexpr int kStart = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int needed = kStart + c.more;
        // Exactly the count needed wins; one short loses; one named place in Allied hands loses
        // with bases to spare.
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(variant);
            EndingChoiceGame game;
            game.Header().m_nSinarioNumber = c.scenario;
            game.Header().m_nEndingBaseReference = kStart;
            game.Header().m_nSinkCounter = 0;
            const int count = static_cast<int>(c.places.size());
            for (int i = 0; i < count; ++i)
                game.Add(c.places[static_cast<size_t>(i)], variant == 2 && i == count - 1 ? kSideAllied : kSideJapan);
            const int total = variant == 0 ? needed : variant == 1 ? needed - 1 : needed + 5;
            game.AddJapanese(total - count);
            const EndingChoice choice = game.Choose(EndingKind::kLastTurn);
            EXPECT_EQ(choice.ending, variant == 0 ? c.wonEnding : c.wonEnding + 1);
        }
    }
}

TEST(EndingChoiceTest, LastStandIsWonWithSeventeenHomeBasesAndLostWithSixteen) {
    struct Case {
        int homeBases;
        int ending;
        int picture;
    };
    const Case cases[] = {{17, 9, EndingPicture::kWon}, {16, 10, EndingPicture::kLost}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.homeBases);
        EndingChoiceGame game;
        game.Header().m_nSinarioNumber = 5;
        game.AddJapanese(c.homeBases, 0);
        // Bases elsewhere, and home bases held by others, do not count.
        game.AddJapanese(30, 1);
        game.Add("大阪", kSideAllied, 0);
        game.Add("京都", kSideDemilitarised, 0);
        const EndingChoice choice = game.Choose(EndingKind::kLastTurn);
        EXPECT_EQ(choice.ending, c.ending);
        EXPECT_EQ(choice.picture, c.picture);
    }
}

TEST(EndingChoiceTest, EditedGameShowsEndingTwentyOneUnderThePictureItReplaces) {
    struct Case {
        const char* what;
        int kind;
        int scenario;
        int picture;
    };
    const Case cases[] = {
        {"negotiated peace", EndingKind::kPeace, 1, EndingPicture::kPeace},
        {"surrender", EndingKind::kSurrender, 1, EndingPicture::kDefeat},
        {"southern operation lost", EndingKind::kLastTurn, 1, EndingPicture::kLost},
        {"long war over", EndingKind::kLastTurn, 6, EndingPicture::kWarOver},
        {"unknown kind", 7, 1, EndingPicture::kWarOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndingChoiceGame game;
        game.Header().m_bEditorUsed = 1;
        game.Header().m_nSinarioNumber = c.scenario;
        game.Header().m_nJapanUsValue = 3;
        const EndingChoice choice = game.Choose(c.kind);
        EXPECT_EQ(choice.ending, 21);
        EXPECT_EQ(choice.picture, c.picture);
    }
}

TEST(EndingPeaceTextsTest, FirstLineNamesTheMediatorAndTheSecondBringsPeaceBack) {
    struct Case {
        int ending;
        int mediator;
        const char* firstLine;
    };
    const Case cases[] = {
        {11, 3, "太平洋に於ける根拠地の大部分を失った米国はソ連を仲介とする対日和平交渉に応じ太平洋条約が締結されるに至った。"},
        {12, 1, "太平洋に於ける根拠地の大部分を失った米国は英国を仲介とする対日和平交渉に応じ太平洋条約が締結されるに至った。"},
        {13, 2, "大部分の根拠地を失った米国は中国を仲介とする対日和平交渉に応じ太平洋条約が締結されるに至った。"},
        {14, 7, "根拠地の大部分を失った米国は濠州を仲介とする対日和平交渉に応じ太平洋条約が締結された。"},
        {15, 8, "太平洋に於ける全ての根拠地を失った米国は自由インド仮政府を仲介とする対日和平交渉に応じ太平洋条約が締結された。"},
        {13, 9, "大部分の根拠地を失った米国はを仲介とする対日和平交渉に応じ太平洋条約が締結されるに至った。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        const std::string text = ComposePeaceText(c.ending, c.mediator).GetString();
        const size_t first = text.find('\n');
        ASSERT_NE(first, std::string::npos);
        EXPECT_EQ(text.substr(0, first), c.firstLine);
        const size_t second = text.find('\n', first + 1);
        EXPECT_EQ(text.substr(first + 1, second - first - 1), "かくして両国間に再び平和が蘇ったのである。");
    }
}

TEST(EndingPeaceTextsTest, LaterTreatiesAddTheirTerms) {
    const std::string thirteen = ComposePeaceText(13, 1).GetString();
    const std::string fourteen = ComposePeaceText(14, 1).GetString();
    const std::string fifteen = ComposePeaceText(15, 1).GetString();
    EXPECT_NE(thirteen.find("満州国を承認"), std::string::npos);
    EXPECT_EQ(thirteen.find("油田"), std::string::npos);
    EXPECT_NE(fourteen.find("油田"), std::string::npos);
    EXPECT_EQ(fourteen.find("グアム"), std::string::npos);
    EXPECT_NE(fifteen.find("油田"), std::string::npos);
    EXPECT_NE(fifteen.find("グアム"), std::string::npos);
    EXPECT_NE(ComposePeaceText(12, 1).Find("南洋群島"), -1);
    for (int ending : {10, 16, 21, 0})
        EXPECT_TRUE(ComposePeaceText(ending, 1).IsEmpty()) << ending;
}
