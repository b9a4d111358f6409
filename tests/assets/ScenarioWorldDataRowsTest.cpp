// The last world tables as the builder reads them: the railways of the opening, the Allied
// construction schedules, the research state and the opening weather. Each reader is shown what it
// makes of a small table and what it refuses, with file, line and column.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/scenario/RailwayRows.h"
#include "assets/scenario/ScheduleRows.h"
#include "assets/scenario/Table.h"
#include "assets/scenario/TechnologyRows.h"
#include "assets/scenario/WeatherRows.h"
#include "document/TamrelDoc.h"
#include "industry/Technology.h"
#include "industry/UsaShipProduct.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "model/Weather.h"
#include "platform/Sjis.h"
#include "tests/assets/ScenarioFiles.h"
#include "tests/support/Printers.h"

namespace {

// Tables are UTF-8 files, while every plain literal here becomes Shift-JIS: table text and the
// cells that messages quote are u8 literals.
std::string U(std::u8string_view text) { return std::string(reinterpret_cast<const char*>(text.data()), text.size()); }

void ExpectRefusals(const std::vector<std::pair<std::string, std::string>>& cases,
                    void (*read)(const std::string& text)) {
    for (const auto& [text, expected] : cases) {
        const std::string message = Refusal([&] { read(text); });
        EXPECT_TRUE(message.starts_with(expected)) << "wanted " << expected << "\ngot " << message;
    }
}

// --- railways

const std::string kRailHead = "section\tbase1\tbase2\tscenarios\tnote\topened\n";

CBase* AddBase(CTamrelDoc& doc, const char* name) {
    auto base = std::make_unique<CBase>();
    base->SetName(name);
    CBase* added = base.get();
    doc.m_BaseArray.Add(base.release());
    return added;
}

TEST(ScenarioRailwayRowsTest, LaysTheScenariosRailwaysWithTheirSections) {
    // Section 31 is written ﾊﾞｷﾞｵ-ﾏﾆﾗ in the game's table; either order names it.
    const CRailwayRows rows(CTable::Parse(kRailHead + U(u8"1\tﾊｲﾗﾙ\tﾁﾁﾊﾙ\t\tx\t\n31\tﾏﾆﾗ\tﾊﾞｷﾞｵ\t7\t\t\n"), "r.tsv"));
    CTamrelDoc doc;
    CBase* hailar = AddBase(doc, "ﾊｲﾗﾙ");
    CBase* qiqihar = AddBase(doc, "ﾁﾁﾊﾙ");
    CBase* manila = AddBase(doc, "ﾏﾆﾗ");
    CBase* baguio = AddBase(doc, "ﾊﾞｷﾞｵ");
    rows.Fill(doc, 1);
    ASSERT_EQ(doc.m_TrainArray.GetSize(), 1);
    EXPECT_EQ(doc.m_TrainArray.GetAtOrNull(0)->m_nSection, 1);
    EXPECT_TRUE(doc.m_TrainArray.HasRailway(qiqihar, hailar));
    EXPECT_FALSE(doc.m_TrainArray.HasRailway(manila, baguio));

    CTamrelDoc whatIf;
    for (const char* name : {"ﾊｲﾗﾙ", "ﾁﾁﾊﾙ", "ﾏﾆﾗ", "ﾊﾞｷﾞｵ"})
        AddBase(whatIf, name);
    rows.Fill(whatIf, 7);
    ASSERT_EQ(whatIf.m_TrainArray.GetSize(), 2);
    EXPECT_EQ(whatIf.m_TrainArray.GetAtOrNull(1)->m_nSection, 31);
    // Nothing is under construction at the start.
    EXPECT_EQ(whatIf.m_TrainArray.m_pBuildBase1, nullptr);
    EXPECT_EQ(whatIf.m_TrainArray.m_nBuildProgress, 0);
}

TEST(ScenarioRailwayRowsTest, RefusesPairsTheSectionTableDoesNotHave) {
    ExpectRefusals(
        {
            {U(u8"42\tﾊｲﾗﾙ\tﾁﾁﾊﾙ\t\t\t\n"), "r.tsv:2: column 'section': 42 lies outside 0..41"},
            {U(u8"2\tﾊｲﾗﾙ\tﾁﾁﾊﾙ\t\t\t\n"), U(u8"r.tsv:2: column 'section': section 2 does not join ﾊｲﾗﾙ and ﾁﾁﾊﾙ")},
            {U(u8"1\tﾊｲﾗﾙ\tﾊｲﾗﾙ\t\t\t\n"), U(u8"r.tsv:2: column 'section': section 1 does not join ﾊｲﾗﾙ and ﾊｲﾗﾙ")},
            {U(u8"1\tﾊｲﾗﾙ\tﾁﾁﾊﾙ\t11\t\t\n"), "r.tsv:2: column 'scenarios': '11' is no comma list"},
        },
        [](const std::string& rows) { CRailwayRows read(CTable::Parse(kRailHead + rows, "r.tsv")); });
}

TEST(ScenarioRailwayRowsTest, RefusesEndsThatAreNoBaseAndALineLaidTwice) {
    CTamrelDoc doc;
    AddBase(doc, "ﾊｲﾗﾙ");
    const CRailwayRows missing(CTable::Parse(kRailHead + U(u8"1\tﾊｲﾗﾙ\tﾁﾁﾊﾙ\t\t\t\n"), "r.tsv"));
    EXPECT_EQ(Refusal([&] { missing.Fill(doc, 1); }), U(u8"r.tsv:2: column 'base2': no main-map base is called ﾁﾁﾊﾙ"));
    AddBase(doc, "ﾁﾁﾊﾙ");
    const CRailwayRows twice(CTable::Parse(kRailHead + U(u8"1\tﾊｲﾗﾙ\tﾁﾁﾊﾙ\t\t\t\n1\tﾁﾁﾊﾙ\tﾊｲﾗﾙ\t\t\t\n"), "r.tsv"));
    EXPECT_EQ(Refusal([&] { twice.Fill(doc, 1); }), "r.tsv:3: column 'section': the railway is already laid");
}

TEST(ScenarioRailwayRowsTest, LaysALineFromTheTurnAfterItsOpening) {
    // The Burma Railway, section 17, was finished on 17 October 1943: 1943-10-6, turn 225.
    const CRailwayRows rows(CTable::Parse(kRailHead + U(u8"17\tｻｲﾖｸ\tﾓｰﾙﾒﾝ\t\t\t1943-10-6\n"), "r.tsv"));
    struct Case {
        int firstTurn;
        int laid;
    };
    const Case cases[] = {{0, 0}, {224, 0}, {225, 0}, {226, 1}, {298, 1}};
    for (const Case& c : cases) {
        CTamrelDoc doc;
        doc.m_SinarioHeader.m_nFirstTurn = c.firstTurn;
        AddBase(doc, "ｻｲﾖｸ");
        AddBase(doc, "ﾓｰﾙﾒﾝ");
        rows.Fill(doc, 4);
        EXPECT_EQ(doc.m_TrainArray.GetSize(), c.laid) << "first turn " << c.firstTurn;
    }
    ExpectRefusals({{U(u8"17\tｻｲﾖｸ\tﾓｰﾙﾒﾝ\t\t\t1943-10\n"), "r.tsv:2: column 'opened': '1943-10' is no date"}},
                   [](const std::string& text) { CRailwayRows read(CTable::Parse(kRailHead + text, "r.tsv")); });
}

// --- schedules

const std::string kScheduleHead = "schedule\tname\tclass\tdue\tscenarios\tnote\n";

class ScenarioScheduleRowsTest : public ScenarioPoolTest {
protected:
    void SetUp() override {
        ScenarioPoolTest::SetUp();
        AddClass("ﾍﾚﾅ級", kClassNationUsa, 8);    // light cruiser: Allied cruiser names
        AddClass("T級", kClassNationBritain, 22); // submarine: the fixed names of other navies
        AddClass("D級", kClassNationBritain, 8);
        AddClass("吹雪", kClassNationJapan, 16);
        // The same name in two name types; the class decides which entry it is.
        AddName("ﾍﾚﾅ", kShipNameTypeAlliedCruiser);
        AddName("ﾍﾚﾅ", kShipNameTypeReserved);
        AddName("ﾄｰﾗｽ", kShipNameTypeReserved);
    }

    void AddClass(const char* name, int nation, int type) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        shipClass->m_nNationality = nation;
        shipClass->m_nType = type;
        m_doc.m_ClassArray.Add(shipClass.release());
    }
    static void AddName(const char* name, int type) {
        auto entry = std::make_unique<CShipName>();
        entry->m_strName = name;
        entry->m_nNameType = type;
        GetShipNamePool().Add(entry.release());
    }

    CTamrelDoc m_doc;
};

TEST_F(ScenarioScheduleRowsTest, FillsTheThreeSchedulesInRowOrder) {
    const CScheduleRows rows(CTable::Parse(kScheduleHead + U(u8"uksub\tﾄｰﾗｽ\tT級\t1942-11-2\t\tx\n"
                                                             u8"us\tﾍﾚﾅ\tﾍﾚﾅ級\t1943-1-1\t\t\n"
                                                             u8"uk\t\tD級\t1942-6-10\t1,8\t\n"
                                                             u8"us\t\tﾍﾚﾅ級\t1944-2-3\t\t\n"),
                                           "s.tsv"));
    rows.Fill(m_doc, 6);
    ASSERT_EQ(m_doc.m_UsShipSchedule.GetSize(), 2);
    const CUsaShipProduct* helena = m_doc.m_UsShipSchedule.GetAtOrNull(0);
    EXPECT_EQ(helena->m_nShipNameIndex, 0);
    EXPECT_EQ(helena->m_pClass, m_doc.m_ClassArray.GetAtOrNull(0));
    EXPECT_EQ(helena->m_nClassIndex, 0);
    EXPECT_EQ(helena->m_nTurn, 130);
    EXPECT_EQ(helena->m_bBuilt, 0);
    // Without a name the yard draws one when it builds the ship.
    EXPECT_EQ(m_doc.m_UsShipSchedule.GetAtOrNull(1)->m_nShipNameIndex, -1);
    EXPECT_EQ(m_doc.m_UsShipSchedule.GetAtOrNull(1)->m_nTurn, 262);
    ASSERT_EQ(m_doc.m_UkSubmarineSchedule.GetSize(), 1);
    EXPECT_EQ(m_doc.m_UkSubmarineSchedule.GetAtOrNull(0)->m_nShipNameIndex, 2);
    EXPECT_EQ(m_doc.m_UkSubmarineSchedule.GetAtOrNull(0)->m_nClassIndex, 1);
    EXPECT_EQ(m_doc.m_UkSubmarineSchedule.GetAtOrNull(0)->m_nTurn, 111);
    EXPECT_EQ(m_doc.m_UkShipSchedule.GetSize(), 0);

    CTamrelDoc variant;
    for (int i = 0; i < m_doc.m_ClassArray.GetSize(); ++i) {
        auto copy = std::make_unique<CClass>(*m_doc.m_ClassArray.GetAtOrNull(i));
        variant.m_ClassArray.Add(copy.release());
    }
    rows.Fill(variant, 8);
    ASSERT_EQ(variant.m_UkShipSchedule.GetSize(), 1);
    EXPECT_EQ(variant.m_UkShipSchedule.GetAtOrNull(0)->m_nClassIndex, 2);
    EXPECT_EQ(variant.m_UkShipSchedule.GetAtOrNull(0)->m_nShipNameIndex, -1);
}

// A scenario that opens later takes the entries due after its first turn: a ship due by then is
// afloat, placed by the ship rows.
TEST_F(ScenarioScheduleRowsTest, TakesTheEntriesDueAfterTheFirstTurn) {
    const CScheduleRows rows(CTable::Parse(kScheduleHead + U(u8"us\tﾍﾚﾅ\tﾍﾚﾅ級\t1942-4-10\t\t\n"
                                                             u8"us\t\tﾍﾚﾅ級\t1942-5-1\t\t\n"
                                                             u8"us\t\tﾍﾚﾅ級\t1942-5-2\t\t\n"),
                                           "s.tsv"));
    m_doc.m_SinarioHeader.m_nFirstTurn = 50; // 1942-5-1
    rows.Fill(m_doc, 2);
    ASSERT_EQ(m_doc.m_UsShipSchedule.GetSize(), 1);
    EXPECT_EQ(m_doc.m_UsShipSchedule.GetAtOrNull(0)->m_nTurn, 51);
}

TEST_F(ScenarioScheduleRowsTest, RefusesRowsTheYardsCouldNotBuild) {
    const std::vector<std::pair<std::string, std::string>> tableCases = {
        {"usa\t\tD\t1942-1-1\t\t\n", "s.tsv:2: column 'schedule': 'usa' is none of us, uk, uksub"},
        {"us\t\tD\t1941-11-10\t\t\n", "s.tsv:2: column 'due': '1941-11-10' lies before the war's first turn"},
        {"us\t\tD\t\t\t\n", "s.tsv:2: column 'due': '' is no date"},
        {"us\tabcdefghijklm\tD\t1942-1-1\t\t\n", "s.tsv:2: column 'name': 13 bytes in Shift-JIS; the game holds 12"},
        {"us\t\tD\t1942-1-1\t0\t\n", "s.tsv:2: column 'scenarios': '0' is no comma list"},
    };
    ExpectRefusals(tableCases,
                   [](const std::string& rows) { CScheduleRows read(CTable::Parse(kScheduleHead + rows, "s.tsv")); });
    struct FillCase {
        std::u8string row;
        std::u8string expected;
    };
    const FillCase fillCases[] = {
        {u8"us\t\tC級\t1942-1-1\t\t\n", u8"s.tsv:2: column 'class': no class is called C級"},
        {u8"uk\t\tﾍﾚﾅ級\t1942-1-1\t\t\n", u8"s.tsv:2: column 'class': the uk schedule does not build ﾍﾚﾅ級"},
        {u8"us\t\tD級\t1942-1-1\t\t\n", u8"s.tsv:2: column 'class': the us schedule does not build D級"},
        {u8"uk\t\t吹雪\t1942-1-1\t\t\n", u8"s.tsv:2: column 'class': the uk schedule does not build 吹雪"},
        {u8"uksub\t\tD級\t1942-1-1\t\t\n", u8"s.tsv:2: column 'class': D級 is no submarine"},
        {u8"us\tﾄｰﾗｽ\tﾍﾚﾅ級\t1942-1-1\t\t\n", u8"s.tsv:2: column 'name': the pool holds no ﾄｰﾗｽ among the names"},
    };
    for (const FillCase& c : fillCases) {
        const CScheduleRows rows(CTable::Parse(kScheduleHead + U(c.row), "s.tsv"));
        const std::string message = Refusal([&] { rows.Fill(m_doc, 1); });
        EXPECT_TRUE(message.starts_with(U(c.expected))) << "wanted " << U(c.expected) << "\ngot " << message;
    }
}

// --- technology

const std::string kTechnologyHead = "side\tgroup\titem\tname\tpoints\tdue\n";

// A complete table: Japanese item i needs i + 1 points; Allied item 0 of each group is in service
// before the war, item 1 comes on 1942-1-1 (turn 10), item 2 on the first turn, the rest in 1943.
// replace swaps in one row's text.
std::string TechnologyTable(int replaceRow = -1, const std::string& replacement = "") {
    std::string text = kTechnologyHead;
    for (int row = 0; row < 43; ++row) {
        std::string line;
        if (row < 18) {
            line = "japan\t" + std::to_string(row / 6) + "\t" + std::to_string(row % 6) + "\t" +
                   CTechnology::GetItemName(row) + "\t" + std::to_string(row + 1) + "\t";
        } else if (row < 42) {
            const int item = (row - 18) % 8;
            const char* due = item == 0 ? "" : item == 1 ? "1942-1-1" : item == 2 ? "1941-12-1" : "1943-6-1";
            line = "allied\t" + std::to_string((row - 18) / 8) + "\t" + std::to_string(item) + "\t" +
                   CTechnology::GetItemName(row) + "\t\t" + due;
        } else {
            line = "atomic\t\t\tbomb\t\t1945-8-2";
        }
        text += (row == replaceRow ? replacement : line) + "\n";
    }
    return text;
}

// The game's item names are Shift-JIS; the table is UTF-8.
CTable ParseTechnology(const std::string& shiftJisText) { return CTable::Parse(Cp932ToUtf8(shiftJisText), "t.tsv"); }

TEST(ScenarioTechnologyRowsTest, FillsPointsAndDoneFlagsForTheFirstTurn) {
    const CTechnologyRows rows(ParseTechnology(TechnologyTable()));
    CTechnology opening;
    rows.Fill(opening, 0);
    EXPECT_EQ(opening.m_Research[0][0].m_nRemaining, 1);
    EXPECT_EQ(opening.m_Research[2][5].m_nRemaining, 18);
    EXPECT_EQ(opening.m_Research[2][5].m_nDevelopment, 18);
    EXPECT_EQ(opening.m_Allied[1][0].m_bDone, 1);
    EXPECT_EQ(opening.m_Allied[1][0].m_nTurn, 0);
    EXPECT_EQ(opening.m_Allied[1][1].m_bDone, 0);
    EXPECT_EQ(opening.m_Allied[1][1].m_nTurn, 10);
    // Due on the first turn: the turn-start rule may not run on it, so the file says done.
    EXPECT_EQ(opening.m_Allied[2][2].m_bDone, 1);
    EXPECT_EQ(opening.m_Allied[0][3].m_bDone, 0);
    EXPECT_EQ(opening.m_AtomicBomb.m_nTurn, 441);
    EXPECT_EQ(opening.m_AtomicBomb.m_bDone, 0);

    CTechnology later;
    rows.Fill(later, 10);
    EXPECT_EQ(later.m_Allied[1][1].m_bDone, 1);
    EXPECT_EQ(later.m_Allied[1][3].m_bDone, 0);
}

TEST(ScenarioTechnologyRowsTest, RefusesRowsOutOfTheGamesOrder) {
    const std::string japan0 = std::string("japan\t0\t0\t") + CTechnology::GetItemName(0);
    const std::string allied0 = std::string("allied\t0\t0\t") + CTechnology::GetItemName(18);
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {TechnologyTable().substr(0, TechnologyTable().rfind("atomic")), "t.tsv: 42 rows where the game has 43 items"},
        {TechnologyTable(0, "allied\t0\t0\tx\t\t"), "t.tsv:2: column 'side': this row's item is of side japan"},
        {TechnologyTable(0, "japan\t0\t1\t" + std::string(CTechnology::GetItemName(0)) + "\t1\t"),
         "t.tsv:2: column 'item': items stand in the game's order; this row is item 0"},
        {TechnologyTable(0, "japan\t0\t0\t" + std::string(CTechnology::GetItemName(1)) + "\t1\t"),
         "t.tsv:2: column 'name': item 0 has another name"},
        {TechnologyTable(0, japan0 + "\t1\t1942-1-1"), "t.tsv:2: column 'due': Japan researches by points"},
        {TechnologyTable(0, japan0 + "\t\t"), "t.tsv:2: column 'points': '' is not a whole number"},
        {TechnologyTable(0, japan0 + "\t2001\t"), "t.tsv:2: column 'points': 2001 lies outside 0..2000"},
        {TechnologyTable(18, allied0 + "\t5\t"), "t.tsv:20: column 'points': an Allied technology comes by date"},
        {TechnologyTable(18, allied0 + "\t\t1942-13-1"), "t.tsv:20: column 'due': '1942-13-1' has no month"},
    };
    for (const Case& c : cases) {
        const std::string message = Refusal([&] { CTechnologyRows read(ParseTechnology(c.text)); });
        EXPECT_TRUE(message.starts_with(c.expected)) << "wanted " << c.expected << "\ngot " << message;
    }
}

// --- weather

const std::string kWeatherHead = "row\tc0\tc1\tc2\tc3\tc4\tc5\tc6\tc7\n";

std::string WeatherRow(int row, std::u8string_view c0 = u8"晴", std::u8string_view c7 = u8"晴") {
    return std::to_string(row) + "\t" + U(c0) + U(u8"\t曇\t雨\t豪雨\t雪\t吹雪\t霧\t") + U(c7) + "\n";
}

TEST(ScenarioWeatherRowsTest, GivesEachZoneTheCodeOfItsName) {
    std::string text = kWeatherHead;
    for (int row = 0; row < 8; ++row)
        text += WeatherRow(row, row == 5 ? u8"台風" : u8"晴", row == 3 ? u8"時化" : u8"晴");
    const CWeatherRows rows(CTable::Parse(text, "w.tsv"));
    CWeather weather;
    rows.Fill(weather);
    EXPECT_EQ(weather.m_anCode[0], kWeatherFine);
    EXPECT_EQ(weather.m_anCode[1], kWeatherCloudy);
    EXPECT_EQ(weather.m_anCode[3], kWeatherHeavyRain);
    EXPECT_EQ(weather.m_anCode[4], kWeatherSnow);
    EXPECT_EQ(weather.m_anCode[6], kWeatherFog);
    // Zone = column + 8 × row.
    EXPECT_EQ(weather.m_anCode[31], kWeatherRoughSea);
    EXPECT_EQ(weather.m_anCode[40], kWeatherTyphoon);
    EXPECT_EQ(weather.m_anCode[63], kWeatherFine);
}

TEST(ScenarioWeatherRowsTest, RefusesAMapOfAnotherSizeAndUnknownWeather) {
    auto table = [](int rows, int badRow, const std::string& bad) {
        std::string text = kWeatherHead;
        for (int row = 0; row < rows; ++row)
            text += row == badRow ? bad : WeatherRow(row);
        return text;
    };
    ExpectRefusals(
        {
            {table(7, -1, ""), "w.tsv: 7 rows where the map has 8 rows of zones"},
            {table(9, -1, ""), "w.tsv: 9 rows where the map has 8 rows of zones"},
            {table(8, 2, WeatherRow(3)), "w.tsv:4: column 'row': indices run 0, 1, 2, ... without gaps"},
            {table(8, 2, WeatherRow(2, u8"晴れ")), U(u8"w.tsv:4: column 'c0': '晴れ' is no weather of the game")},
            {table(8, 7, WeatherRow(7, u8"晴", u8"")), "w.tsv:9: column 'c7': '' is no weather of the game"},
        },
        [](const std::string& text) { CWeatherRows read(CTable::Parse(text, "w.tsv")); });
}

} // namespace
