// What the base data sheet shows of a base: an enemy base hidden until scouted (and fully shown
// with the data-free flag), the Allied counts as one total, the two sides of a continued land
// battle, and which buttons the player may use.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <memory>

#include "air/PatrolArray.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/BaseSheet.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsListPlus.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace base_sheet_test {

using namespace BaseDataLayout;

std::string Str(const CString& text) { return text.GetString(); }

// A base of the fresh document with one aircraft type (12 not moved, 3 moved), one land-weapon
// type (5 and 2) and stocks of 40/7 of every material.
class BaseSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillBaseSheetWorld(doc);
        base = doc.GetBase(10);
        ASSERT_NE(base, nullptr);
        air.m_strName = "零式艦上戦闘機";
        air.m_strShortName = "零戦";
        corps.m_strShortName = "歩兵";
        const int airSlot = base->m_AirList.FindOrAddSlot(&air);
        base->m_AirList.AddCount(airSlot, 0, 12);
        base->m_AirList.AddCount(airSlot, 1, 3);
        const int unitSlot = base->m_CorpsList.FindOrAdd(&corps);
        base->m_CorpsList.AddCount(unitSlot, 0, 5);
        base->m_CorpsList.AddCount(unitSlot, 1, 2);
        for (int m = 0; m < kMaterialCount; ++m) {
            base->m_nStock[m][0] = 40;
            base->m_nStock[m][1] = 7;
        }
        base->m_nFactory = 3;
        base->m_nFactoryScale = 25;
        base->m_nArea = 0;
    }
    void TearDown() override { base->ClearBattleAttacker(); }
    BaseSheet Build(BaseSheetFrameState state = {}) {
        BaseSheet sheet;
        BuildBaseSheet(doc, *base, state, sheet);
        return sheet;
    }

    CTamrelDoc doc;
    CBase* base = nullptr;
    CAir air;
    CCorps corps;
};

TEST_F(BaseSheetTest, UnscoutedAlliedBaseHidesWhatItHoldsUntilDataFree) {
    base->m_nSide = kSideAllied;
    base->SetScouted(0);
    const BaseSheet hidden = Build();
    EXPECT_EQ(Str(hidden.factoryScale), "???");
    for (const BaseSheet::AirRow& row : hidden.air) {
        EXPECT_EQ(Str(row.name), "?");
        EXPECT_EQ(Str(row.count0), "");
        EXPECT_FALSE(row.button);
    }
    EXPECT_EQ(Str(hidden.airTotal), "?????????");
    for (const CString& ships : hidden.ships) EXPECT_EQ(Str(ships), "?");
    EXPECT_EQ(Str(hidden.patrolRadius), "?");
    EXPECT_EQ(Str(hidden.patrolMark), "-");
    for (const BaseSheet::UnitRow& row : hidden.units) {
        EXPECT_EQ(Str(row.name), "???");
        EXPECT_FALSE(row.button);
    }
    // Area 0 holds 270 units.
    EXPECT_EQ(Str(hidden.unitTotal), "?\?\?/270");
    for (const auto& stock : hidden.stocks) {
        EXPECT_EQ(Str(stock[0]), "-------");
        EXPECT_EQ(Str(stock[1]), "-------");
    }
    EXPECT_FALSE(hidden.enabled[kAirOrder]);
    EXPECT_FALSE(hidden.enabled[kAirScrap]);
    EXPECT_FALSE(hidden.enabled[kDisband]);

    ScopedCheckFlag dataFree(CFDATAFREE);
    const BaseSheet shown = Build();
    EXPECT_EQ(Str(shown.factoryScale), "25");
    EXPECT_EQ(Str(shown.air[0].name), "零戦");
    EXPECT_EQ(Str(shown.air[0].count0), "12");
    EXPECT_EQ(Str(shown.air[0].count1), "3");
    EXPECT_TRUE(shown.air[0].button);
    EXPECT_EQ(Str(shown.air[1].name), "");
    // 15 aircraft, 15 on the airfield, airfield 0.
    EXPECT_EQ(Str(shown.airTotal), "   15/   15/  0");
    EXPECT_EQ(Str(shown.ships[0]), "0");
    EXPECT_EQ(Str(shown.patrolMark), "×");
    EXPECT_EQ(Str(shown.units[0].name), "歩兵");
    EXPECT_EQ(Str(shown.units[0].count0), "5");
    EXPECT_EQ(Str(shown.units[0].count1), "2");
    EXPECT_EQ(Str(shown.unitTotal), "  7/270");
    EXPECT_EQ(Str(shown.stocks[kMaterialAmmunition][0]), "40");
    EXPECT_EQ(Str(shown.stocks[kMaterialAmmunition][1]), "7");
    EXPECT_TRUE(shown.enabled[kAirOrder]);
    EXPECT_TRUE(shown.enabled[kAirScrap]);
    EXPECT_TRUE(shown.enabled[kDisband]);
}

TEST_F(BaseSheetTest, ScoutedAlliedBaseShowsOneTotalPerRowButNoStocks) {
    base->m_nSide = kSideAllied;
    base->SetScouted(1);
    const BaseSheet sheet = Build();
    EXPECT_EQ(Str(sheet.factoryScale), "25");
    EXPECT_EQ(Str(sheet.air[0].name), "零戦");
    EXPECT_EQ(Str(sheet.air[0].count0), "15");
    EXPECT_EQ(Str(sheet.air[0].count1), "---");
    for (const CString& ships : sheet.ships) EXPECT_EQ(Str(ships), "0");
    // The patrol is an open base's alone.
    EXPECT_EQ(Str(sheet.patrolRadius), "?");
    EXPECT_EQ(Str(sheet.units[0].count0), "7");
    EXPECT_EQ(Str(sheet.units[0].count1), "---");
    EXPECT_EQ(Str(sheet.stocks[0][0]), "-------");
    EXPECT_EQ(Str(sheet.stocks[kMaterialAmmunition][1]), "-------");
    EXPECT_EQ(sheet.badge, 1);
}

TEST_F(BaseSheetTest, ContinuedBattleShowsTheGarrisonFirstAndTheAttackersOnTheOtherSide) {
    base->m_nSide = kSideJapan;
    base->EnsureBattleAttacker();
    CCorpsListPlus* attacker = base->GetBattleAttacker();
    ASSERT_NE(attacker, nullptr);
    CCorps marines;
    marines.m_strShortName = "海兵";
    const int slot = attacker->FindOrAdd(&marines);
    attacker->AddCount(slot, 0, 9);
    attacker->AddCount(slot, 1, 4);
    attacker->SetAmmo(321);

    BaseSheet sheet = Build();
    EXPECT_EQ(sheet.badge, 3);
    EXPECT_EQ(sheet.side, BaseSheetSide::Japan);
    EXPECT_TRUE(sheet.enabled[kJapanSide]);
    EXPECT_TRUE(sheet.enabled[kAlliedSide]);
    EXPECT_FALSE(sheet.showsAttacker);
    EXPECT_EQ(Str(sheet.units[0].name), "歩兵");
    EXPECT_EQ(Str(sheet.stocks[0][0]), "40");

    sheet.side = BaseSheetSide::Allied;
    BuildBaseUnitTable(*base, sheet);
    EXPECT_TRUE(sheet.showsAttacker);
    EXPECT_EQ(Str(sheet.units[0].name), "海兵");
    // The attackers' counts stand the other way round.
    EXPECT_EQ(Str(sheet.units[0].count0), "4");
    EXPECT_EQ(Str(sheet.units[0].count1), "9");
    EXPECT_EQ(Str(sheet.unitTotal), " 13/270");
    for (size_t m = 0; m < sheet.stocks.size(); ++m) {
        EXPECT_EQ(Str(sheet.stocks[m][0]), "-------") << m;
        if (m != kMaterialAmmunition) {
            EXPECT_EQ(Str(sheet.stocks[m][1]), "-------") << m;
        }
    }
    EXPECT_EQ(Str(sheet.stocks[kMaterialAmmunition][1]), "321");
}

TEST_F(BaseSheetTest, ButtonsFollowTheBaseAndTheFrame) {
    base->m_nSide = kSideJapan;
    const struct Case {
        const char* what;
        BaseSheetFrameState state;
        int factory;
        int button;
        bool enabled;
    } cases[] = {
        {"a shipyard has its dockyard", {}, 3, kDockyard, true},
        {"a navy yard has its dockyard", {}, 4, kDockyard, true},
        {"a steel works has none", {}, 0, kDockyard, false},
        {"no road neighbour, no roads", {}, 3, kRoads, false},
        {"the order waits while busy", {true, false}, 3, kAirOrder, false},
        {"the order when not busy", {}, 3, kAirOrder, true},
        {"the map waits for a running step", {true, true}, 3, kShowOnMap, false},
        {"the steps need no frame", {true, true}, 3, kNext, true},
        {"no ship in port", {}, 3, kShipsInPort, false},
        {"no continued battle, no sides", {}, 3, kJapanSide, false},
    };
    for (const Case& c : cases) {
        base->m_nFactory = c.factory;
        const BaseSheet sheet = Build(c.state);
        EXPECT_EQ(sheet.enabled[static_cast<size_t>(c.button)], c.enabled) << c.what;
    }
}

TEST_F(BaseSheetTest, UsMainlandBaseHasNoStepsClimateOrMorale) {
    CBase* usBase = doc.GetUsMainlandBase(0);
    ASSERT_NE(usBase, nullptr);
    BaseSheet sheet;
    BuildBaseSheet(doc, *usBase, {}, sheet);
    EXPECT_FALSE(sheet.enabled[kPrevious]);
    EXPECT_FALSE(sheet.enabled[kNext]);
    EXPECT_EQ(Str(sheet.climate), "----------");
    EXPECT_EQ(Str(sheet.morale), "--");
}

// Each of the ten counts takes its own ship category or type: n ships of the n-th column's kind.
TEST_F(BaseSheetTest, EachShipCountReadsItsOwnCategory) {
    base->m_nSide = kSideJapan;
    const int kinds[10] = {4, 1, 7, 16, 22, 14, 12, kShipTypeTransport, kShipTypeTanker, 15};
    for (int column = 0; column < 10; ++column) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = kinds[column];
        shipClass->m_nUpperSteps = 2;
        CClass* made = shipClass.get();
        doc.m_ClassArray.Add(shipClass.release());
        for (int n = 0; n <= column; ++n) {
            auto ship = std::make_unique<CShip>();
            ship->m_pClass = made;
            ship->InitFromClass();
            ship->m_nState = kShipStateNotMoved;
            ship->m_pLocation = base;
            doc.AddShip(ship.release());
        }
    }
    const BaseSheet sheet = Build();
    const char* expected[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(Str(sheet.ships[i]), expected[i]) << i;
    EXPECT_TRUE(sheet.enabled[kShipsInPort]);

    // An unscouted Allied base keeps them to itself; once scouted it shows them.
    base->m_nSide = kSideAllied;
    base->SetScouted(0);
    EXPECT_EQ(Str(Build().ships[9]), "?");
    EXPECT_FALSE(Build().enabled[kShipsInPort]);
    base->SetScouted(1);
    EXPECT_EQ(Str(Build().ships[9]), "10");
    EXPECT_TRUE(Build().enabled[kShipsInPort]);
}

// Scouting shows the ships in an Allied port; a neutral port keeps its ship table hidden, scouted
// or not, unless the developer's data are on.
TEST_F(BaseSheetTest, AScoutedNeutralBaseKeepsItsShipTableHidden) {
    auto shipClass = std::make_unique<CClass>();
    shipClass->m_nType = 4;
    shipClass->m_nUpperSteps = 2;
    CClass* made = shipClass.get();
    doc.m_ClassArray.Add(shipClass.release());
    auto ship = std::make_unique<CShip>();
    ship->m_pClass = made;
    ship->InitFromClass();
    ship->m_nState = kShipStateNotMoved;
    ship->m_pLocation = base;
    doc.AddShip(ship.release());
    struct Case {
        int side;
        bool scouted;
        bool dataFree;
        bool shown;
    };
    const Case cases[] = {
        {kSideAllied, true, false, true},    {kSideAllied, false, false, false}, {kSideNeutral, true, false, false},
        {kSideNeutral, false, false, false}, {kSideNeutral, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << (c.scouted ? " scouted" : "")
                                        << (c.dataFree ? " data-free" : ""));
        base->m_nSide = c.side;
        base->SetScouted(c.scouted ? 1 : 0);
        std::unique_ptr<ScopedCheckFlag> dataFree;
        if (c.dataFree) dataFree = std::make_unique<ScopedCheckFlag>(CFDATAFREE);
        const BaseSheet sheet = Build();
        // The destroyer in the first column, nothing in the last.
        EXPECT_EQ(Str(sheet.ships[0]), c.shown ? "1" : "?");
        EXPECT_EQ(Str(sheet.ships[9]), c.shown ? "0" : "?");
    }
}

TEST_F(BaseSheetTest, BadgeByTheSideHoldingTheBaseAndPatrolMarkOfAScheduledPatrol) {
    const struct {
        int side;
        bool battle;
        int badge;
    } cases[] = {{kSideJapan, false, 0}, {kSideAllied, false, 1}, {kSideNeutral, false, 2},
                 {kSideDemilitarised, false, 0}, {kSideAllied, true, 3}};
    for (const auto& c : cases) {
        base->m_nSide = c.side;
        if (c.battle) base->EnsureBattleAttacker();
        EXPECT_EQ(Build().badge, c.badge) << c.side << (c.battle ? " in battle" : "");
        base->ClearBattleAttacker();
    }
    base->m_nSide = kSideJapan;
    doc.m_PatrolArray.Add(base, &air);
    EXPECT_EQ(Str(Build().patrolMark), "○");
}

} // namespace base_sheet_test
