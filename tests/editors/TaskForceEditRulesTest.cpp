// The fleet editor's form without a window: the fleet's name rebuilt from its number and side,
// the port list that takes the fleet off the map at a base, and the departure list of main bases
// and countries.
#include <gtest/gtest.h>

#include <memory>

#include "document/TamrelDoc.h"
#include "editors/TaskForceEditRules.h"
#include "model/Base.h"
#include "model/TF.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/HomeCountries.h"

namespace {

using FleetRules = CTaskForceEditRules;

// 185 main bases, one US-mainland base and twelve countries: the ports run 0-184 main bases,
// 185 the US-mainland base, 186-197 the countries and 198 "洋上".
struct TaskForceRulesWorld {
    CTamrelDoc doc;
    CTF* fleet = nullptr;
    TaskForceRulesWorld() {
        FillBaseSheetWorld(doc);
        AddHomeCountries(doc);
        fleet = doc.CreateFleet();
        fleet->SetPosition(CPoint(320, 210));
    }
};

TEST(TaskForceEditRulesTest, TheNumberAndTheSideRenameTheFleetAtOnce) {
    TaskForceRulesWorld world;
    FleetRules::SetNumber(*world.fleet, 4);
    EXPECT_EQ(world.fleet->m_strName, CString("日本軍第5艦隊"));
    FleetRules::SetSide(*world.fleet, kSideAllied);
    EXPECT_EQ(world.fleet->m_strName, CString("連合軍第5艦隊"));
    EXPECT_EQ(world.fleet->GetSide(), kSideAllied);
}

TEST(TaskForceEditRulesTest, APortBaseTakesTheFleetOffTheMapACountryOrAtSeaKeepsItsPosition) {
    struct Case {
        int item;
        CPoint position;
    };
    const Case cases[] = {
        {3, CPoint(-1, -1)},     // main base 3
        {185, CPoint(-1, -1)},   // the US-mainland base
        {188, CPoint(320, 210)}, // country 2
        {198, CPoint(320, 210)}, // "洋上"
    };
    for (const Case& c : cases) {
        TaskForceRulesWorld world;
        world.fleet->SetPortBase(world.doc.GetBase(0));
        FleetRules::ChoosePort(world.doc, *world.fleet, c.item);
        SCOPED_TRACE(c.item);
        EXPECT_EQ(world.fleet->GetPosition(), c.position);
        EXPECT_EQ(FleetRules::PortItem(world.doc, world.fleet->GetPortBase()), c.item);
    }
    TaskForceRulesWorld atSea;
    atSea.fleet->SetPortBase(atSea.doc.GetBase(0));
    FleetRules::ChoosePort(atSea.doc, *atSea.fleet, 198);
    EXPECT_EQ(atSea.fleet->GetPortBase(), nullptr);
}

TEST(TaskForceEditRulesTest, TheDepartureListHoldsMainBasesThenCountriesThenNone) {
    TaskForceRulesWorld world;
    CTamrelDoc& doc = world.doc;
    EXPECT_EQ(FleetRules::DepartureItem(doc, doc.GetBase(184)), 184);
    EXPECT_EQ(FleetRules::DepartureItem(doc, doc.m_CountryArray.GetAtOrNull(0)), 185);
    EXPECT_EQ(FleetRules::DepartureItem(doc, doc.m_CountryArray.GetAtOrNull(11)), 196);
    EXPECT_EQ(FleetRules::DepartureItem(doc, nullptr), 197) << "なし after the twelve countries";
    EXPECT_EQ(FleetRules::DepartureItem(doc, doc.GetUsMainlandBase(0)), -1) << "not in the list";
    EXPECT_EQ(FleetRules::DepartureAt(doc, 7), doc.GetBase(7));
    EXPECT_EQ(FleetRules::DepartureAt(doc, 185), doc.m_CountryArray.GetAtOrNull(0));
    EXPECT_EQ(FleetRules::DepartureAt(doc, 196), doc.m_CountryArray.GetAtOrNull(11));
    EXPECT_EQ(FleetRules::DepartureAt(doc, 197), nullptr);
}

TEST(TaskForceEditRulesTest, TheFixedListsNameEveryMoveModeAndBothSides) {
    ASSERT_EQ(FleetRules::MoveModeNames().size(), 14u);
    EXPECT_STREQ(FleetRules::MoveModeNames()[0], "日本軍作戦航海");
    EXPECT_STREQ(FleetRules::MoveModeNames()[9], "連合軍補充");
    EXPECT_STREQ(FleetRules::MoveModeNames()[13], "連合軍機動");
    ASSERT_EQ(FleetRules::SideNames().size(), 2u);
    EXPECT_STREQ(FleetRules::SideNames()[1], "連合");
}

} // namespace
