#include "model/HistoryArray.h"

#include <gtest/gtest.h>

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
#include "tests/platform/CanvasTest.h"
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
            m_world.Add(base.get());
            m_bases.Add(base.release());
        }
        m_header.m_nTurn = 5;
        m_header.m_bHistoryRecording = 1;
        m_header.m_nHistoryLandThreshold = 0; // 50
        m_header.m_nHistoryAirThreshold = 0;
        m_header.m_nHistorySeaThreshold = 0;
        m_header.m_nSunkRecording = 0;
        m_header.m_nHistoryDisplay = 0;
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
        return *m_ships.back();
    }
    // Opens, lets fill run and closes; true when the entry was kept.
    template <class Fill> bool Record(int type, CBasePoint* object, Fill&& fill) {
        const int before = m_history.GetSize();
        CHistory* entry = m_history.AddEntry(type, object);
        fill(*entry);
        m_history.CloseEntry();
        return m_history.GetSize() > before;
    }
    bool Record(int type, CBasePoint* object) {
        return Record(type, object, [](CHistory&) {});
    }
    std::string Text() {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        m_history.WriteText(ar);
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
    EXPECT_TRUE(Record(13, nullptr));
    ASSERT_EQ(m_history.GetSize(), 3);
    EXPECT_EQ(m_history.GetAtOrNull(0)->m_bFirstOfTurn, 1);
    EXPECT_EQ(m_history.GetAtOrNull(1)->m_bFirstOfTurn, 0);
    // The turn's first entry was dropped, so the next one starts the turn.
    EXPECT_EQ(m_history.GetAtOrNull(2)->m_bFirstOfTurn, 1);
}

TEST_F(HistoryTest, ClosingKeepsOrDropsByTheSettings) {
    auto land = [](int japan, int allied, int outcome) {
        return [=](CHistory& e) {
            e.m_pLandBattle->m_nJapanForces = japan;
            e.m_pLandBattle->m_nAlliedForces = allied;
            e.m_pLandBattle->m_nOutcome = outcome;
        };
    };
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
    EXPECT_FALSE(Record(CHistory::kRaidOnFleet, Base(1), raid(150, 150)));
    EXPECT_FALSE(Record(CHistory::kBombardment, Base(1)));
    EXPECT_TRUE(Record(19, nullptr));

    m_header.m_bHistoryRecording = 0;
    EXPECT_FALSE(Record(11, nullptr));
    EXPECT_FALSE(Record(CHistory::kLandAttack, Base(0), land(500, 500, 1)));
}

TEST_F(HistoryTest, SunkShipSettingAndCommissioning) {
    m_header.m_nSunkRecording = 1; // large ships only
    // The destroyer's line is left out, and so the raid that only it would have kept goes too.
    EXPECT_FALSE(Record(CHistory::kAlliedRaidOnBase, Base(0), [&](CHistory& e) { e.AddSunkShip(Ship("若葉", 0), 1); }));
    EXPECT_TRUE(Record(CHistory::kAlliedRaidOnBase, Base(0), [&](CHistory& e) { e.AddSunkShip(Ship("榛名", 1), 1); }));
    m_header.m_nSunkRecording = 2; // none
    EXPECT_TRUE(Record(CHistory::kCommissioning, Base(0), [&](CHistory& e) { e.AddSunkShip(Ship("秋月", 0), 10); }));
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
    Record(CHistory::kSubmarineBattle, nullptr, [&](CHistory& e) { e.AddSunkShip(Ship("伊168", 0), 6); });
    Record(CHistory::kCommissioning, Base(1), [&](CHistory& e) { e.AddSunkShip(Ship("大和", 1), 10); });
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
    EXPECT_EQ(noProduction.size(), normal.size() - (normal.size() - normal.find("\r\n　　　海軍機生産")) + 2);

    m_header.m_nHistoryDisplay = 1; // ships only
    const std::string ships = Text();
    EXPECT_EQ(ships.find("攻略戦"), std::string::npos);
    EXPECT_NE(ships.find("伊168"), std::string::npos);

    m_header.m_nHistoryDisplay = 2; // captures only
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
    CSurface surface(600, 400, CanvasTest::kPaper);
    CDC dc;
    dc.AttachToSurface(&surface, CPoint(), surface.Bounds());
    for (int mode : {0, 1, 2, 3}) {
        m_header.m_nHistoryDisplay = mode;
        for (int i = 0; i < m_history.GetSize(); ++i) {
            const CHistory* entry = m_history.GetAtOrNull(i);
            CSize size;
            entry->MeasureEntry(size);
            CPoint point(0, 0);
            entry->DrawEntry(&dc, point);
            EXPECT_EQ(point.y, size.cy) << "mode " << mode << " entry " << i;
        }
    }
}

TEST_F(HistoryTest, PagesHoldAtMost32000PixelsAndThereAreTwenty) {
    // Each diplomatic entry of its own turn is 48 pixels: 666 fit a page.
    for (int i = 0; i < 21 * 666 + 5; ++i) {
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
    Record(CHistory::kArmyAircraftProduction, nullptr,
           [&](CHistory& e) { e.GetAircraftList()->AddCount(e.GetAircraftList()->FindOrAddSlot(airTypes.GetAtOrNull(0)), 0, 7); });
    Record(18, nullptr, [](CHistory& e) { e.m_bTreaty = 1; });

    auto save = [&](CHistoryArray& history) {
        return WriteRecord([&](CArchive& ar) {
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
    EXPECT_EQ(save(back), bytes);

    // A version-1 entry: no treaty flag and no production lists, whatever the entry held.
    const RecordBytes old = WriteRecord([](CArchive& ar) {
        for (int v : {1, 0, 0, 0, 9, -1, 18, 2, 1})
            ar << std::int32_t{v};
        ar << kRecordSentinel;
    });
    CHistory entry;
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
