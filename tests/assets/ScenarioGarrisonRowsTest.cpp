// The opening garrisons as the builder reads them from garrisons.tsv: what the reader puts into the
// bases of a game, and what it refuses, pointing at file, line and column.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/scenario/AirRows.h"
#include "assets/scenario/CorpsRows.h"
#include "assets/scenario/GarrisonRows.h"
#include "assets/scenario/Table.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CorpsList.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ScenarioFiles.h"
#include "tests/support/Printers.h"

namespace {

// The game's own type tables, so the rows name real types.
class ScenarioGarrisonRowsTest : public testing::Test {
protected:
    ScenarioGarrisonRowsTest() : m_corps(ReadScenarioTable("corps.tsv")), m_air(ReadScenarioTable("air.tsv")) {}

    void SetUp() override {
        m_corps.FillArray(m_doc.m_CorpsArray);
        m_air.FillArray(m_doc.m_AirArray);
    }

    CBase* AddBase(const char* name, int side, int area, int airfield, int port) {
        auto base = std::make_unique<CBase>();
        base->SetName(name);
        base->SetOwner(side);
        base->m_nArea = area;
        base->m_nAirfield = airfield;
        base->m_nPortSize = port;
        CBase* added = base.get();
        m_doc.m_BaseArray.Add(base.release());
        return added;
    }

    // Rows of the opening: the scenarios cell, last, stays empty.
    CGarrisonRows Rows(std::string rows) const {
        for (size_t at = rows.find('\n'); at != std::string::npos; at = rows.find('\n', at + 2))
            rows.insert(at, "\t");
        return RowsOfStarts(rows);
    }
    // Rows with their scenarios cell, last.
    CGarrisonRows RowsOfStarts(const std::string& rows) const {
        return CGarrisonRows(CTable::Parse("name\tair\tland\tnote\tscenarios\n" + rows, "g.tsv"), m_corps, m_air);
    }

    CCorpsRows m_corps;
    CAirRows m_air;
    CTamrelDoc m_doc;
};

TEST_F(ScenarioGarrisonRowsTest, PutsTheUnitsIntoTheNamedBasesAsNotMoved) {
    CBase* takao = AddBase("高雄", kSideJapan, 1, 400, 3);
    CBase* manila = AddBase("ﾏﾆﾗ", kSideAllied, 2, 100, 3);
    CBase* empty = AddBase("東京", kSideJapan, 2, 400, 0);
    Rows(Utf8(u8"高雄\t零戦21型:90;一式陸攻:54;九七大艇:4\t攻撃部隊:40;97式ﾁﾊ:12\tthe 11th Air Fleet\n"
              u8"ﾏﾆﾗ\tPBY:28;P40:60\t守備部隊:120;M3軽戦:54\t\n"))
        .Fill(m_doc, 1);

    ASSERT_EQ(takao->m_AirList.GetAir(0), m_doc.m_AirArray.FindByShortName("零戦21型"));
    EXPECT_EQ(takao->m_AirList.GetCount(0, CAirList::kNotMoved), 90);
    EXPECT_EQ(takao->m_AirList.GetCount(0, CAirList::kMoved), 0);
    EXPECT_EQ(takao->m_AirList.GetAir(2), m_doc.m_AirArray.FindByShortName("九七大艇"));
    EXPECT_EQ(takao->m_AirList.GetCount(2, CAirList::kNotMoved), 4);
    EXPECT_EQ(takao->m_AirList.GetTotal(CAirList::kBoth), 148);
    EXPECT_EQ(takao->m_CorpsList.GetTroopTotal(CCorpsList::kBoth), 40);
    EXPECT_EQ(takao->m_CorpsList.GetVehicleTotal(CCorpsList::kBoth), 12);
    EXPECT_EQ(manila->m_AirList.GetPbyCount(CAirList::kNotMoved), 28);
    EXPECT_EQ(manila->m_CorpsList.GetTotal(CCorpsList::kNotMoved), 174);
    EXPECT_EQ(empty->m_AirList.GetTotal(CAirList::kBoth), 0);
    EXPECT_EQ(empty->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
}

// Each start places its own garrisons: the opening's rows (empty cell) in 1, 6, 7, 8 and 9, the
// rows of 2 in 2 only; a base has one row a scenario.
TEST_F(ScenarioGarrisonRowsTest, EachStartPlacesItsOwnRows) {
    CBase* manila = AddBase("ﾏﾆﾗ", kSideAllied, 2, 100, 3);
    const CGarrisonRows rows = RowsOfStarts(Utf8(u8"ﾏﾆﾗ\t\t守備部隊:120\t\t\n"
                                                 u8"ﾏﾆﾗ\t\t守備部隊:30\t\t2\n"));
    struct Case {
        int scenario;
        int units;
    };
    for (const Case c : {Case{1, 120}, Case{7, 120}, Case{2, 30}, Case{3, 0}}) {
        manila->m_CorpsList = CCorpsList();
        rows.Fill(m_doc, c.scenario);
        EXPECT_EQ(manila->m_CorpsList.GetTotal(CCorpsList::kBoth), c.units) << "scenario " << c.scenario;
    }
    struct Refused {
        std::u8string rows;
        std::u8string message;
    };
    const Refused refused[] = {
        {u8"ﾏﾆﾗ\t\t\t\t\nﾏﾆﾗ\t\t\t\t7\n", u8"g.tsv:3: column 'name': 'ﾏﾆﾗ' has a row of scenario 7 already"},
        {u8"ﾏﾆﾗ\t\t\t\t4,10\nﾏﾆﾗ\t\t\t\t10\n", u8"g.tsv:3: column 'name': 'ﾏﾆﾗ' has a row of scenario 10 already"},
        {u8"ﾏﾆﾗ\t\t\t\t2,3\n",
         u8"g.tsv:2: column 'scenarios': scenarios 2 and 3 open on different dates; give each start its own row"},
        {u8"ﾏﾆﾗ\t\t\t\t1,6,8,9\nﾏﾆﾗ\t\t\t\t7\n", u8"accepted"},
    };
    for (const Refused& r : refused)
        EXPECT_EQ(Refusal([&] { RowsOfStarts(Utf8(r.rows.c_str())); }), Utf8(r.message.c_str()))
            << Utf8(r.rows.c_str());
}

TEST_F(ScenarioGarrisonRowsTest, RefusesRowsNoBaseCouldHold) {
    struct Case {
        std::string rows;
        std::string message;
    };
    const Case cases[] = {
        {Utf8(u8"高雄\t零戦99型:3\t\t\n"),
         Utf8(u8"g.tsv:2: column 'air': no aircraft type has the short name '零戦99型'")},
        {Utf8(u8"高雄\t\t歩兵:3\t\n"), Utf8(u8"g.tsv:2: column 'land': no land-weapon type has the short name '歩兵'")},
        {Utf8(u8"高雄\t零戦21型:1000\t\t\n"),
         Utf8(u8"g.tsv:2: column 'air': '零戦21型:1000': 1000 lies outside 1..999")},
        {Utf8(u8"高雄\t零戦21型:1;九六艦戦:1;九六陸攻:1;一式陸攻:1;九七艦攻:1;九九艦爆:1;零式水偵:1;九七大艇:1;"
              u8"九七戦:1;隼:1\t\t\n"),
         "g.tsv:2: column 'air': 10 items; the game holds 9"},
        {Utf8(u8"高雄\t\t攻撃部隊:1;守備部隊:1;工兵部隊:1;整備部隊:1;民兵部隊:1;空挺部隊:1;治安部隊:1;"
              u8"95式ﾊｺﾞ:1;97式ﾁﾊ:1\t\n"),
         "g.tsv:2: column 'land': 9 items; the game holds 8"},
        {Utf8(u8"高雄\t\t\t\n高雄\t\t\t\n"), Utf8(u8"g.tsv:3: column 'name': '高雄' has a row of scenario 1 already")},
        {"\t\t\t\n", "g.tsv:2: column 'name': a row needs a base"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refusal([&] { Rows(c.rows); }), c.message) << c.rows;
}

TEST_F(ScenarioGarrisonRowsTest, RefusesUnitsTheBaseCannotHold) {
    struct Case {
        std::string rows;
        std::string message;
    };
    const Case cases[] = {
        {Utf8(u8"台北\t\t\t\n"), Utf8(u8"g.tsv:2: column 'name': no main base is named '台北'")},
        // Each side's own aircraft and weapons; the infantry kinds serve both.
        {Utf8(u8"ﾏﾆﾗ\t零戦21型:9\t\t\n"),
         Utf8(u8"g.tsv:2: column 'air': '零戦21型' flies for the other side than the base's")},
        {Utf8(u8"高雄\tP40:9\t\t\n"), "g.tsv:2: column 'air': 'P40' flies for the other side than the base's"},
        {Utf8(u8"ﾏﾆﾗ\t\t97式ﾁﾊ:9\t\n"),
         Utf8(u8"g.tsv:2: column 'land': '97式ﾁﾊ' serves the other side than the base's")},
        {Utf8(u8"高雄\t\tM3軽戦:9\t\n"),
         Utf8(u8"g.tsv:2: column 'land': 'M3軽戦' serves the other side than the base's")},
        // A small area holds 270 units, and runway aircraft need their airfield.
        {Utf8(u8"ﾏﾆﾗ\t\t守備部隊:200;攻撃部隊:71\t\n"), "g.tsv:2: column 'land': 271 units; the base's area holds 270"},
        {Utf8(u8"高雄\t零戦21型:60;九六陸攻:41\t\t\n"), "g.tsv:2: column 'air': 101 aircraft on an airfield of 100"},
        {Utf8(u8"ﾊﾟﾗｵ\t九六陸攻:9\t\t\n"),
         Utf8(u8"g.tsv:2: column 'air': 飛行場４０未満のため水上機以外は着陸不可 (airfield 30)")},
        {Utf8(u8"ﾊﾟﾗｵ\t九七大艇:9\t\t\n"), "accepted"},
        {Utf8(u8"ﾏﾆﾗ\tB17:9\t\t\n"),
         Utf8(u8"g.tsv:2: column 'air': 飛行場８０未満のため重爆撃機は着陸不可 (airfield 60)")},
        {Utf8(u8"高雄\t九七大艇:4\t\t\n"),
         Utf8(u8"g.tsv:2: column 'air': 泊地の無い根拠地に水上機は着陸できません (airfield 100)")},
        {Utf8(u8"ﾀﾞﾊﾞｵ\tｻﾝﾀﾞｰﾗﾝﾄﾞ:4\t\t\n"), "g.tsv:2: column 'air': every load clears the Sunderlands here"},
        {Utf8(u8"ｾﾌﾞ\tｻﾝﾀﾞｰﾗﾝﾄﾞ:4\t\t\n"), "g.tsv:2: column 'air': every load clears the Sunderlands here"},
        {Utf8(u8"ﾏﾆﾗ\tｻﾝﾀﾞｰﾗﾝﾄﾞ:4\t\t\n"), "accepted"},
    };
    AddBase("高雄", kSideJapan, 1, 100, 0);
    AddBase("ﾏﾆﾗ", kSideAllied, 0, 60, 3);
    AddBase("ﾊﾟﾗｵ", kSideJapan, 0, 30, 3);
    CBase* davao = AddBase("ﾀﾞﾊﾞｵ", kSideAllied, 1, 100, 2);
    CBase* cebu = AddBase("ｾﾌﾞ", kSideAllied, 1, 100, 2);
    // ｾﾌﾞ lies on ﾀﾞﾊﾞｵ's air-advance chain.
    davao->m_pAirAdvance[0] = cebu;
    for (const Case& c : cases)
        EXPECT_EQ(Refusal([&] { Rows(c.rows).Fill(m_doc, 1); }), c.message) << c.rows;
}

} // namespace
