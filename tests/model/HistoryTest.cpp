/*
 * Checks how the war history takes in battles and events, drops the unimportant ones, and gives
 * the rest back as text, drawn lines, pages and saved records. An entry is opened by AddEntry,
 * filled by the test and judged by CloseEntry against the thresholds in the scenario header.
 * Record goes through that whole path, while Keep skips the judgement so that an entry which would
 * be dropped can still be shown. The history works from the fixture's header and bases, so a test
 * changes the turn, a threshold or the display mode by writing to m_header between calls.
 */
#include "model/HistoryArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirBombingInfo.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/CorpsArray.h"
#include "model/DeadShipArray.h"
#include "model/LandBattleInfo.h"
#include "model/Ship.h"
#include "model/SinarioHeader.h"
#include "platform/File.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/PointList.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kDestroyerType = 16;
constexpr int kBattleshipType = 4;

// Two bases far apart, a header with the history settings' defaults, and classes to sink.
class HistoryTest : public ::testing::Test {
protected:
    HistoryTest() {
        m_bases.m_bOwnsElements = 1;
        for (const char* name : {"ﾄﾗｯｸ", "ﾗﾊﾞｳﾙ"}) {
            auto base = std::make_unique<CBase>();
            base->SetName(name);
            base->SetPosition(CPoint(10 + 300 * m_bases.GetSize(), 10));
            // m_world takes its pointer before release() empties base. m_bases then owns the
            // object; m_world is the list handed to FixupPointers when records are written and
            // read back.
            m_world.Add(base.get());
            m_bases.Add(base.release());
        }
        // A turn is printed one higher than it is stored, so this one appears as the 6th turn of
        // December 1941.
        m_header.m_nTurn = 5;
        m_header.m_bHistoryRecording = 1;
        // These settings are choices, not amounts: 0 stands for 50, 1 for 100 and 2 for 200 on one
        // side of the battle.
        m_header.m_nHistoryLandThreshold = 0; // 50
        m_header.m_nHistoryAirThreshold = 0;
        m_header.m_nHistorySeaThreshold = 0;
        m_header.m_nSunkRecording = 0;
        m_header.m_nHistoryDisplay = 0;
        // The history reads the header and the bases through these pointers, which is why later
        // changes to m_header take effect without another SetContext.
        m_history.SetContext(&m_header, &m_bases);
        m_classes.m_bOwnsElements = 1;
        for (int type : {kDestroyerType, kBattleshipType}) {
            auto c = std::make_unique<CClass>();
            c->m_nType = type;
            m_classes.Add(c.release());
        }
    }
    CBase* Base(int i) { return m_bases.GetAtOrNull(i); }
    // Ships live as long as the fixture, as the document's would.
    const CShip& Ship(const char* name, int classIndex) {
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_pClass = m_classes.GetAtOrNull(classIndex);
        m_ships.push_back(std::move(ship));
        // The vector holds pointers, so its growth moves those and not the ships: references
        // returned earlier stay valid.
        return *m_ships.back();
    }
    // Opens, lets fill run and closes; true when the entry was kept.
    template <class Fill> bool Record(int type, CBasePoint* object, Fill&& fill) {
        // AddEntry puts the entry in the list at once and CloseEntry takes it out again if it
        // fails the rules, so the size tells the outcome. The entry may be gone after closing; do
        // not touch it there.
        const int before = m_history.GetSize();
        CHistory* entry = m_history.AddEntry(type, object);
        fill(*entry);
        m_history.CloseEntry();
        return m_history.GetSize() > before;
    }
    bool Record(int type, CBasePoint* object) {
        return Record(type, object, [](CHistory&) {});
    }
    // Opens an entry, lets fill run and leaves it closed without the closing rule, as a game saved
    // with the entry open comes back from its file.
    template <class Fill> CHistory* Keep(int type, CBasePoint* object, Fill&& fill) {
        CHistory* entry = m_history.AddEntry(type, object);
        fill(*entry);
        // Clearing the flag by hand goes round CloseEntry, so an entry with no forces, ships or
        // capture stays in the list.
        m_history.m_bOpen = 0;
        return entry;
    }
    CHistory* Keep(int type, CBasePoint* object) {
        return Keep(type, object, [](CHistory&) {});
    }
    std::string Text() {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        m_history.WriteText(ar);
        // Closing flushes the archive's buffer into the memory file; reading the data before that
        // could miss its end.
        ar.Close();
        const auto& data = file.GetData();
        return std::string(data.begin(), data.end()); // CP932, as the literals here
    }

    CBaseArray m_bases;
    CPointList m_world;
    CSinarioHeader m_header;
    CClassArray m_classes;
    CHistoryArray m_history;
    std::vector<std::unique_ptr<CShip>> m_ships;
};

TEST_F(HistoryTest, FirstOfTurnFlags) {
    EXPECT_TRUE(Record(11, nullptr));
    EXPECT_TRUE(Record(12, nullptr));
    m_header.m_nTurn = 6;
    EXPECT_FALSE(Record(CHistory::kSeaBattle, Base(0))); // dropped: nothing happened
    // The first-of-turn flag is judged against the entries still in the list. With the sea battle
    // dropped, the last one left belongs to turn 5, so type 13 opens turn 6.
    EXPECT_TRUE(Record(13, nullptr));
    ASSERT_EQ(m_history.GetSize(), 3);
    EXPECT_EQ(m_history.GetAtOrNull(0)->m_bFirstOfTurn, 1);
    EXPECT_EQ(m_history.GetAtOrNull(1)->m_bFirstOfTurn, 0);
    // The turn's first entry was dropped, so the next one starts the turn.
    EXPECT_EQ(m_history.GetAtOrNull(2)->m_bFirstOfTurn, 1);
}

TEST_F(HistoryTest, ClosingKeepsOrDropsByTheSettings) {
    auto land = [](int japan, int allied, int outcome) {
        // The inner lambda copies the numbers because it runs inside Record, after these
        // parameters are gone.
        return [=](CHistory& e) {
            e.m_pLandBattle->m_nJapanForces = japan;
            e.m_pLandBattle->m_nAlliedForces = allied;
            e.m_pLandBattle->m_nOutcome = outcome;
        };
    };
    // One side has to reach 50; the two are not added up, or 49 and 49 would pass. The third
    // battle has just 1 a side and is kept for its outcome, the fall of the base.
    EXPECT_FALSE(Record(CHistory::kLandAttack, Base(0), land(49, 49, 0)));
    EXPECT_TRUE(Record(CHistory::kLandAttack, Base(0), land(49, 50, 0)));
    EXPECT_TRUE(Record(CHistory::kLandDefence, Base(0), land(1, 1, 2)));

    auto raid = [](int japan, int allied) {
        return [=](CHistory& e) {
            e.m_pAirBombing->m_nJapanEngaged = japan;
            e.m_pAirBombing->m_nAlliedEngaged = allied;
        };
    };
    EXPECT_FALSE(Record(CHistory::kSeaBattle, Base(0), raid(0, 0)));
    EXPECT_TRUE(Record(CHistory::kSeaBattle, Base(0), [&](CHistory& e) { e.AddSunkShip(Ship("若葉", 0), 3); }));
    EXPECT_TRUE(Record(CHistory::kRaidOnBase, Base(1), raid(50, 0)));
    EXPECT_FALSE(Record(CHistory::kAlliedRaidOnBase, Base(1), raid(49, 49)));
    EXPECT_TRUE(Record(CHistory::kAlliedRaidOnBase, Base(1), [&](CHistory& e) {
        raid(49, 49)(e);
        e.AddSunkShip(Ship("榛名", 1), 1);
    }));
    m_header.m_nHistorySeaThreshold = 2; // 200 for raids on fleets
    // With 200 asked of one side, 150 and 150 are dropped although together they make 300. The
    // bombardment goes because no ship was sunk in it, while an event such as type 19 needs
    // neither numbers nor ships.
    EXPECT_FALSE(Record(CHistory::kRaidOnFleet, Base(1), raid(150, 150)));
    EXPECT_FALSE(Record(CHistory::kBombardment, Base(1)));
    EXPECT_TRUE(Record(19, nullptr));

    m_header.m_bHistoryRecording = 0;
    // With recording off AddEntry still returns an entry to fill, so writers need no check of
    // their own, but nothing stays in the list: neither an event nor a captured base.
    EXPECT_FALSE(Record(11, nullptr));
    EXPECT_FALSE(Record(CHistory::kLandAttack, Base(0), land(500, 500, 1)));
}

TEST_F(HistoryTest, EachBattleKindIsJudgedByItsOwnThreshold) {
    // Three different thresholds, so a battle measured against another kind's shows.
    m_header.m_nHistoryLandThreshold = 0; // 50
    m_header.m_nHistoryAirThreshold = 1;  // 100
    m_header.m_nHistorySeaThreshold = 2;  // 200
    struct Case {
        int type, japan, allied;
        bool kept;
    };
    // The values sit on the edges that tell the settings apart: 199 and 199 fail for a sea battle,
    // though either would pass the 100 of a raid on a base. Each kind also has a case where one
    // side alone reaches the limit.
    const Case cases[] = {
        {CHistory::kLandAttack, 50, 0, true},         {CHistory::kLandAttack, 49, 49, false},
        {CHistory::kLandDefence, 0, 50, true},        {CHistory::kSeaBattle, 199, 199, false},
        {CHistory::kSeaBattle, 200, 0, true},         {CHistory::kSeaBattle, 0, 200, true},
        {CHistory::kRaidOnBase, 99, 99, false},       {CHistory::kRaidOnBase, 100, 0, true},
        {CHistory::kAlliedRaidOnBase, 0, 100, true},  {CHistory::kAlliedRaidOnBase, 60, 60, false},
        {CHistory::kRaidOnFleet, 199, 199, false},    {CHistory::kRaidOnFleet, 200, 0, true},
        {CHistory::kAlliedRaidOnFleet, 0, 200, true}, {CHistory::kAlliedRaidOnFleet, 150, 150, false},
    };
    for (const Case& c : cases) {
        const bool kept = Record(c.type, Base(0), [&](CHistory& e) {
            // The type decides which result an entry carries: land battles have m_pLandBattle,
            // while sea battles and raids have a null there and use m_pAirBombing.
            if (e.m_pLandBattle) {
                e.m_pLandBattle->m_nJapanForces = c.japan;
                e.m_pLandBattle->m_nAlliedForces = c.allied;
            } else {
                e.m_pAirBombing->m_nJapanEngaged = c.japan;
                e.m_pAirBombing->m_nAlliedEngaged = c.allied;
            }
        });
        EXPECT_EQ(kept, c.kept) << "type " << c.type << ": " << c.japan << " and " << c.allied;
    }
}

TEST_F(HistoryTest, BattlesAtSeaAreNamedAfterTheNearestBase) {
    // 10 cells from ﾗﾊﾞｳﾙ at (310, 10); the far one 700 cells (11200 km) from it and farther still
    // from ﾄﾗｯｸ, beyond the 10000 km of the search.
    CBasePoint fleet, farFleet;
    // At 16 km a cell the search reaches 625 cells. The near fleet is 10 cells from the second
    // base and about 300 from the first, so taking the nearest and taking the first in the list
    // give different answers.
    fleet.SetPosition(CPoint(310, 20));
    farFleet.SetPosition(CPoint(310, 710));
    struct Case {
        const char* what;
        int type;
        CBasePoint* given;
        CBasePoint* subject;
    };
    // The raid on a base is handed a fleet that has a base 10 cells away; getting the fleet back
    // shows that no search is made for this type.
    const Case cases[] = {
        {"sea battle", CHistory::kSeaBattle, &fleet, Base(1)},
        {"submarine battle", CHistory::kSubmarineBattle, &fleet, Base(1)},
        {"submarine battle without a force", CHistory::kSubmarineBattle, nullptr, nullptr},
        {"Japanese raid on a fleet", CHistory::kRaidOnFleet, &fleet, Base(1)},
        {"Allied raid on a fleet", CHistory::kAlliedRaidOnFleet, &fleet, Base(1)},
        {"sea battle far from every base", CHistory::kSeaBattle, &farFleet, nullptr},
        {"submarine battle far from every base", CHistory::kSubmarineBattle, &farFleet, nullptr},
        {"a raid on a base keeps what it is given", CHistory::kRaidOnBase, &fleet, &fleet},
        {"a bombardment keeps its base", CHistory::kBombardment, Base(0), Base(0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_history.AddEntry(c.type, c.given)->m_pSubject, c.subject) << c.what;
}

TEST_F(HistoryTest, SunkShipSettingAndCommissioning) {
    m_header.m_nSunkRecording = 1; // large ships only
    // The destroyer's line is left out, and so the raid that only it would have kept goes too.
    EXPECT_FALSE(Record(CHistory::kAlliedRaidOnBase, Base(0), [&](CHistory& e) { e.AddSunkShip(Ship("若葉", 0), 1); }));
    EXPECT_TRUE(Record(CHistory::kAlliedRaidOnBase, Base(0), [&](CHistory& e) { e.AddSunkShip(Ship("榛名", 1), 1); }));
    m_header.m_nSunkRecording = 2; // none
    EXPECT_TRUE(Record(CHistory::kCommissioning, Base(0), [&](CHistory& e) { e.AddSunkShip(Ship("秋月", 0), 10); }));
    // The destroyer's raid was dropped, so index 0 is the battleship's raid and index 1 the
    // commissioning. The setting leaves out sunk ships; the destroyer just commissioned is still
    // listed.
    EXPECT_EQ(m_history.GetAtOrNull(1)->m_pDeadShips->GetSize(), 1);
}

TEST_F(HistoryTest, OrdinalsCountTheSameTypeAtTheSameBase) {
    for (int i = 0; i < 3; ++i)
        Record(CHistory::kLandAttack, Base(0), [](CHistory& e) { e.m_pLandBattle->m_nOutcome = 1; });
    // A sea battle near the base takes the base as its subject and counts on its own.
    CBasePoint fleet;
    fleet.SetPosition(CPoint(12, 11));
    SeedRandom(1);
    Record(CHistory::kSeaBattle, &fleet, [](CHistory& e) { e.m_pAirBombing->m_nJapanEngaged = 60; });
    ASSERT_EQ(m_history.GetSize(), 4);
    EXPECT_EQ(m_history.GetAtOrNull(2)->m_nOrdinal, 3);
    EXPECT_EQ(m_history.GetAtOrNull(3)->m_pSubject, Base(0));
    EXPECT_EQ(m_history.GetAtOrNull(3)->m_nOrdinal, 1);
    // A dropped battle does not count: the next one gets the same number again.
    Record(CHistory::kLandAttack, Base(0));
    // The dropped attack would have been the 4th. The number is counted from the entries in the
    // list, so it is free again.
    EXPECT_EQ(m_history.AddEntry(CHistory::kLandAttack, Base(0))->m_nOrdinal, 4);
}

TEST_F(HistoryTest, OpenEntryIsTheOnlyOneWritersSee) {
    EXPECT_EQ(m_history.GetOpenEntry(), nullptr);
    m_history.CloseEntry(); // nothing open: nothing happens
    CHistory* entry = m_history.AddEntry(15, nullptr);
    EXPECT_EQ(m_history.GetOpenEntry(), entry);
    m_history.CloseEntry();
    EXPECT_EQ(m_history.GetOpenEntry(), nullptr);
    m_history.AddEntry(16, nullptr);
    EXPECT_EQ(Text().find("日中"), std::string::npos); // the open entry is not exported
}

TEST_F(HistoryTest, TextExportFollowsTheDisplayMode) {
    Record(CHistory::kLandAttack, Base(0), [](CHistory& e) {
        e.m_pLandBattle->m_nJapanForces = 80;
        e.m_pLandBattle->m_nOutcome = 1;
    });
    Record(17, nullptr, [](CHistory& e) { e.m_bTreaty = 1; });
    // The number given with a ship decides the wording of its line: 6 prints a sinking by depth
    // charges, 10 a completion at the entry's base.
    Record(CHistory::kSubmarineBattle, nullptr, [&](CHistory& e) { e.AddSunkShip(Ship("伊168", 0), 6); });
    Record(CHistory::kCommissioning, Base(1), [&](CHistory& e) { e.AddSunkShip(Ship("大和", 1), 10); });
    // The aircraft list keeps a pointer to this object, so it must outlive the Text() calls below
    // that print its name.
    CAir zero;
    zero.m_strShortName = "零戦";
    Record(CHistory::kNavyAircraftProduction, nullptr,
           [&](CHistory& e) { e.GetAircraftList()->AddCount(e.GetAircraftList()->FindOrAddSlot(&zero), 0, 30); });

    const std::string normal = Text();
    EXPECT_EQ(normal.rfind("\r\n1941年12月第6ターン\r\n　　第1次ﾄﾗｯｸ攻略戦\r\n", 0), 0u) << normal;
    EXPECT_NE(normal.find("　　　ﾄﾗｯｸ占領\r\n"), std::string::npos);
    EXPECT_NE(normal.find("\r\n\r\n　　第1次日英和平交渉\r\n　　日英不戦条約締結\r\n"), std::string::npos);
    EXPECT_NE(normal.find("爆雷により沈没\r\n"), std::string::npos);
    EXPECT_NE(normal.find("大和         ﾗﾊﾞｳﾙにて竣工\r\n"), std::string::npos) << normal;
    EXPECT_NE(normal.find("\r\n\r\n　　　海軍機生産\r\n"), std::string::npos);

    m_header.m_nHistoryDisplay = 3; // production left out: only its empty line stays in the file
    const std::string noProduction = Text();
    EXPECT_EQ(noProduction.find("海軍機生産"), std::string::npos);
    // The sum reduces to the position of the empty line before the production title plus 2, the
    // bytes of that one line break. Comparing lengths shows that the export ends right there.
    EXPECT_EQ(noProduction.size(), normal.size() - (normal.size() - normal.find("\r\n　　　海軍機生産")) + 2);

    m_header.m_nHistoryDisplay = 1; // ships only
    const std::string ships = Text();
    EXPECT_EQ(ships.find("攻略戦"), std::string::npos);
    EXPECT_NE(ships.find("伊168"), std::string::npos);

    m_header.m_nHistoryDisplay = 2; // captures only
    // An exact match: the four later entries contribute nothing in this mode, not even an empty
    // line.
    EXPECT_EQ(Text(), "\r\n1941年12月第6ターン\r\n　　　ﾄﾗｯｸ占領\r\n");
}

TEST_F(HistoryTest, MeasureMatchesWhatIsDrawn) {
    Record(CHistory::kLandDefence, Base(1), [](CHistory& e) {
        e.m_pLandBattle->m_nAlliedForces = 300;
        e.m_pLandBattle->m_nOutcome = 2;
    });
    Record(CHistory::kSubmarineBattle, nullptr); // dropped
    Record(CHistory::kAlliedRaidOnBase, Base(0), [&](CHistory& e) {
        e.m_pAirBombing->m_nAlliedEngaged = 120;
        e.AddSunkShip(Ship("榛名", 1), 1);
    });
    Record(CHistory::kTankProduction, nullptr);
    for (int mode : {0, 1, 2, 3}) {
        m_header.m_nHistoryDisplay = mode;
        for (int i = 0; i < m_history.GetSize(); ++i) {
            const CHistory* entry = m_history.GetAtOrNull(i);
            CSize size;
            entry->MeasureEntry(size);
            // DrawEntry moves the point down past what it draws. Starting at 0, its final y is the
            // drawn height, which MeasureEntry must predict in each display mode; a difference
            // would shift the entries below.
            CPoint point(0, 0);
            TextLines lines;
            entry->DrawEntry(lines, point);
            EXPECT_EQ(point.y, size.cy) << "mode " << mode << " entry " << i;
        }
    }
}

TEST_F(HistoryTest, UntitledEntryWithoutLinesLeavesTwoEmptyLinesInTheText) {
    const std::string head = "\r\n1941年12月第6ターン\r\n　　日タイ同盟締結\r\n";
    struct Case {
        int type;
        bool nextTurn;
        std::string tail;
    };
    const Case cases[] = {
        {CHistory::kSubmarineBattle, false, "\r\n\r\n"},
        {CHistory::kBombardment, false, "\r\n\r\n"},
        {CHistory::kCommissioning, false, "\r\n\r\n"},
        // A titled entry has its one empty line in front of the title.
        {CHistory::kUprising, false, "\r\n　　ﾄﾗｯｸで蜂起発生\r\n"},
        // The first entry of a turn has the date line instead.
        {CHistory::kBombardment, true, "\r\n1941年12月第7ターン\r\n"},
    };
    for (const Case& c : cases) {
        m_history.DeleteAll();
        m_header.m_nTurn = 5;
        Record(11, nullptr);
        m_header.m_nTurn = c.nextTurn ? 6 : 5;
        // Record would drop an empty bombardment or submarine battle at closing, so Keep is used.
        // DeleteAll at the top makes the type 11 entry open its turn in each case, which gives the
        // fixed head.
        Keep(c.type, Base(0));
        EXPECT_EQ(Text(), head + c.tail) << "type " << c.type;
    }
}

TEST_F(HistoryTest, EntrySizesInPixels) {
    // Lines are 16 pixels apart; a width is the byte count of the entry's widest line at 8 pixels
    // a byte. The first entry of a turn carries an empty line and the date (32); a later one an
    // empty line in front when it shows anything.
    struct Case {
        const char* what;
        int mode;
        int type;
        bool firstOfTurn;
        std::function<void(CHistory&)> fill;
        CSize size;
    };
    auto none = [](CHistory&) {};
    // Without its result a land battle shows the title alone: 32 for the empty line and the date
    // plus 16 makes 48. The two result lines account for the 80 of the first case.
    auto withoutLandResult = [](CHistory& e) { e.m_pLandBattle.reset(); };
    auto twoShips = [this](CHistory& e) {
        e.AddSunkShip(Ship("榛名", 1), 1);
        e.AddSunkShip(Ship("霧島", 1), 1);
    };
    // The date adds height but no width, so an untitled entry that opens a turn is 0 by 32. Two
    // ship lines of 50 bytes under a title give 50 x 8 = 400 by 32 + 16 + 2 x 16 = 80; shown
    // without the title they lose its 16.
    const Case cases[] = {
        {"land battle: the result is 50 bytes and 2 lines", 0, 0, true, none, CSize(400, 80)},
        {"a capture adds its line", 0, 0, true, [](CHistory& e) { e.m_pLandBattle->m_nOutcome = 1; }, CSize(400, 96)},
        {"attack title without a result", 0, 0, true, withoutLandResult, CSize(240, 48)},
        {"defence title without a result", 0, 1, true, withoutLandResult, CSize(240, 48)},
        {"uprising", 0, 2, true, none, CSize(208, 48)},
        {"sea battle", 0, 3, true, none, CSize(240, 48)},
        {"submarine battle: no title", 0, 4, true, none, CSize(0, 32)},
        {"raid on a base", 0, 5, true, none, CSize(240, 48)},
        {"Allied raid on a base", 0, 6, true, none, CSize(240, 48)},
        {"raid on a fleet", 0, 7, true, none, CSize(256, 48)},
        {"Allied raid on a fleet", 0, 8, true, none, CSize(256, 48)},
        {"bombardment: no title", 0, 9, true, none, CSize(0, 32)},
        {"commissioning: no title", 0, 10, true, none, CSize(0, 32)},
        {"Thai alliance", 0, 11, true, none, CSize(144, 48)},
        {"Soviet pact broken", 0, 12, true, none, CSize(160, 48)},
        {"Soviet relations broken", 0, 13, true, none, CSize(128, 48)},
        {"Japan-Soviet war", 0, 14, true, none, CSize(112, 48)},
        {"Soviet talks", 0, 15, true, none, CSize(176, 48)},
        {"China talks", 0, 16, true, none, CSize(176, 48)},
        {"Britain talks", 0, 17, true, none, CSize(176, 48)},
        {"Australia talks", 0, 18, true, none, CSize(176, 48)},
        {"Thailand annexed", 0, 19, true, none, CSize(96, 48)},
        {"Manchukuo annexed", 0, 20, true, none, CSize(96, 48)},
        {"Indochina annexed", 0, 21, true, none, CSize(96, 48)},
        {"Thai government falls", 0, 22, true, none, CSize(160, 48)},
        {"Manchukuo government falls", 0, 23, true, none, CSize(160, 48)},
        {"Indochina government falls", 0, 24, true, none, CSize(160, 48)},
        {"Free India dissolved", 0, 25, true, none, CSize(192, 48)},
        {"Free India founded", 0, 26, true, none, CSize(192, 48)},
        {"Japan-Thai war", 0, 27, true, none, CSize(128, 48)},
        {"a treaty adds its line", 0, 16, true, [](CHistory& e) { e.m_bTreaty = 1; }, CSize(176, 64)},
        {"a raid's aircraft line is 44 bytes", 0, 5, true, [](CHistory& e) { e.m_pAirBombing->m_nJapanEngaged = 120; },
         CSize(352, 64)},
        {"ship lines are 50 bytes", 0, 6, true, twoShips, CSize(400, 80)},
        {"later in the turn: an empty line before the title", 0, 12, false, none, CSize(160, 32)},
        {"later in the turn and nothing to show", 0, 9, false, none, CSize(0, 0)},
        {"later in the turn, one ship", 0, 9, false, [this](CHistory& e) { e.AddSunkShip(Ship("榛名", 1), 1); },
         CSize(400, 32)},
        {"ships only", 1, 6, true, twoShips, CSize(400, 64)},
        {"ships only, none sunk", 1, 11, true, none, CSize(0, 32)},
        {"captures only: a capture is 42 bytes", 2, 0, true, [](CHistory& e) { e.m_pLandBattle->m_nOutcome = 1; },
         CSize(336, 48)},
        {"captures only, no capture", 2, 1, true, none, CSize(0, 32)},
        {"production hidden", 3, 28, true, none, CSize(0, 32)},
        {"production hidden later in the turn", 3, 29, false, none, CSize(0, 0)},
    };
    for (const Case& c : cases) {
        m_history.DeleteAll();
        m_header.m_nHistoryDisplay = c.mode;
        if (!c.firstOfTurn) Record(11, nullptr);
        Keep(c.type, Base(0), c.fill);
        CSize size;
        m_history.MeasureEntryRange(m_history.GetSize() - 1, 1, size);
        EXPECT_EQ(size, c.size) << c.what;
    }
}

TEST_F(HistoryTest, RunSizeLeavesTheOpenEntryOut) {
    Record(11, nullptr); // 18 bytes, first of the turn: 48 high
    Record(12, nullptr); // 20 bytes, an empty line and the title: 32 high
    m_history.AddEntry(25, nullptr);
    CSize size;
    // The third entry is covered by the range but open, so it adds nothing: 48 + 32 = 80 high, and
    // the wider title of 20 bytes gives 160. Closing it adds 32, and its 24 bytes set the width to
    // 192.
    m_history.MeasureEntryRange(0, 3, size);
    EXPECT_EQ(size, CSize(160, 80));
    m_history.MeasureEntryRange(2, 1, size);
    EXPECT_EQ(size, CSize(0, 0));
    m_history.CloseEntry(); // 24 bytes, 32 high
    m_history.MeasureEntryRange(0, 3, size);
    EXPECT_EQ(size, CSize(192, 112));
}

TEST_F(HistoryTest, RunDrawsOnlyTheEntriesInTheClip) {
    // Three turns of one entry each, 48 pixels: the bands 0-48, 48-96 and 96-144. The clip
    // reaches into the second only; the third starts right at its bottom.
    for (int turn = 5; turn <= 7; ++turn) {
        m_header.m_nTurn = turn;
        Record(11 + turn - 5, nullptr);
    }
    // The second band begins 2 pixels above the clip and the third exactly at 96, the excluded
    // bottom edge. Drawing is relative to the clip's corner: 0 - (-8) = 8 across and 48 - 50 = -2
    // down.
    const CRect clip(-8, 50, 592, 96);
    TextLines lines;
    m_history.DrawEntryRange(lines, clip, 0, 3);

    // The second entry alone, at its band's place seen from the clip's corner.
    TextLines expected;
    CPoint point(8, 48 - 50);
    m_history.GetAtOrNull(1)->DrawEntry(expected, point);

    // Two empty lists would also be equal, so the expected one is checked first.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(lines, expected);
}

TEST_F(HistoryTest, EntryLinesStandSixteenApartBelowTheDate) {
    Keep(CHistory::kLandDefence, Base(1), [](CHistory& e) {
        e.m_pLandBattle->m_nAlliedForces = 300;
        e.m_pLandBattle->m_nJapanLosses = 12;
        e.m_pLandBattle->m_nOutcome = 2;
    });
    Keep(16, nullptr, [](CHistory& e) { e.m_bTreaty = 1; });
    Keep(CHistory::kBombardment, nullptr); // later in the turn and nothing to show
    struct Case {
        int entry;
        TextLines lines;
        int bottom;
    };
    // The point starts at y = 10 and the empty line takes it to 26, where the date goes. Five
    // lines of 16 from there end at 106, the place for the next entry. The last case leaves the
    // point unmoved.
    const Case cases[] = {
        // The first of the turn: an empty line, the date, the title, the forces and the fall.
        {0,
         {{CPoint(4, 26), "1941年12月第6ターン"},
          {CPoint(4, 42), "　　第1次ﾗﾊﾞｳﾙ防衛戦"},
          {CPoint(4, 58), "　    日本軍参加兵力    0部隊／両 損害  12部隊／両"},
          {CPoint(4, 74), "　    連合軍参加兵力  300部隊／両 損害   0部隊／両"},
          {CPoint(4, 90), "　　　ﾗﾊﾞｳﾙ陥落"}},
         106},
        // Later in the turn: an empty line, then the title and the treaty.
        {1, {{CPoint(4, 26), "　　第1次日中和平交渉"}, {CPoint(4, 42), "　　日中不戦条約締結"}}, 58},
        {2, {}, 10},
    };
    for (const Case& c : cases) {
        TextLines lines;
        CPoint point(4, 10);
        m_history.GetAtOrNull(c.entry)->DrawEntry(lines, point);
        EXPECT_EQ(lines, c.lines) << "entry " << c.entry;
        EXPECT_EQ(point, CPoint(4, c.bottom)) << "entry " << c.entry;
    }
}

TEST_F(HistoryTest, PagesHoldAtMost32000PixelsAndThereAreTwenty) {
    // Each diplomatic entry of its own turn is 48 pixels: 666 fit a page.
    for (int i = 0; i < 21 * 666 + 5; ++i) {
        // A new turn for each entry gives it the date line and so the 48 pixels. 666 x 48 = 31968
        // fits a page, while one more makes 32016 and does not. Twenty pages hold 13320 entries,
        // so the last 671 find no place.
        m_header.m_nTurn = i;
        Record(11, nullptr);
    }
    int firsts[20], counts[20];
    m_history.PaginateHistory(firsts, counts);
    EXPECT_EQ(firsts[0], 0);
    EXPECT_EQ(counts[0], 666);
    EXPECT_EQ(firsts[1], 666);
    EXPECT_EQ(firsts[19], 19 * 666);
    EXPECT_EQ(counts[19], 666); // the 21st page's entries are on no page
    CSize size;
    m_history.MeasureEntryRange(0, 2, size);
    EXPECT_EQ(size, CSize(18 * 8, 96));
}

TEST_F(HistoryTest, RecordsOfEveryVersion) {
    Record(CHistory::kLandAttack, Base(1), [&](CHistory& e) {
        e.m_pLandBattle->m_nOutcome = 1;
        e.AddSunkShip(Ship("榛名", 1), 4);
    });
    CCorpsArray corpsTypes;
    CAirArray airTypes;
    airTypes.m_bOwnsElements = 1;
    airTypes.Add(new CAir);
    Record(CHistory::kArmyAircraftProduction, nullptr, [&](CHistory& e) {
        e.GetAircraftList()->AddCount(e.GetAircraftList()->FindOrAddSlot(airTypes.GetAtOrNull(0)), 0, 7);
    });
    Record(18, nullptr, [](CHistory& e) { e.m_bTreaty = 1; });

    auto save = [&](CHistoryArray& history) {
        return WriteRecord([&](CArchive& ar) {
            // The order is mirrored between the directions: when storing, FixupPointers runs
            // before Serialize; when loading, Serialize comes first, since the references must be
            // read before they can be turned into pointers to the bases, classes and aircraft.
            history.FixupPointers(ar, m_world, m_classes, airTypes, corpsTypes);
            history.Serialize(ar);
        });
    };
    const RecordBytes bytes = save(m_history);
    CHistoryArray back;
    back.SetContext(&m_header, &m_bases);
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        back.FixupPointers(ar, m_world, m_classes, airTypes, corpsTypes);
    });
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_EQ(back.GetAtOrNull(0)->m_pSubject, Base(1));
    EXPECT_EQ(back.GetAtOrNull(0)->m_pDeadShips->GetAtOrNull(0)->m_pClass, m_classes.GetAtOrNull(1));
    EXPECT_EQ(back.GetAtOrNull(1)->m_pAirList->GetAir(0), airTypes.GetAtOrNull(0));
    // Saving what was loaded yields the same bytes, which covers the fields not compared above.
    EXPECT_EQ(save(back), bytes);

    // A version-1 entry: no treaty flag and no production lists, whatever the entry held.
    const RecordBytes old = WriteRecord([](CArchive& ar) {
        // Nine values, beginning with the version 1; by the checks below, the 9 is the turn and
        // the 2 the ordinal.
        for (int v : {1, 0, 0, 0, 9, -1, 18, 2, 1})
            ar << std::int32_t{v};
        // The mark right behind the old record shows where reading stopped: taking a newer
        // version's fields as well would eat into it.
        ar << kRecordSentinel;
    });
    CHistory entry;
    // The entry starts out with a treaty and with a tank list, created by GetTankList, so the zero
    // and the null afterwards show that reading resets what the old record does not hold.
    entry.m_bTreaty = 1;
    entry.GetTankList();
    ReadRecord(old, [&](CArchive& ar) {
        entry.Serialize(ar);
        EXPECT_EQ(ReadInt(ar), kRecordSentinel);
    });
    EXPECT_EQ(entry.m_bTreaty, 0);
    EXPECT_EQ(entry.m_pTankList, nullptr);
    EXPECT_EQ(entry.m_nOrdinal, 2);
    EXPECT_EQ(entry.m_nTurn, 9);
}

} // namespace
