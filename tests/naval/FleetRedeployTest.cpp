// The home ports of the first five task forces chosen before the opening scenario: "洋上" keeps a
// fleet, a base name puts it in port there off the map, and neither a missing fleet nor a base
// the world lacks moves anything.
#include "naval/FleetRedeploy.h"

#include <gtest/gtest.h>

#include "tests/naval/NavalDocWorld.h"
#include "tests/support/Printers.h"

namespace {

using namespace naval_test;

TEST(FleetRedeploy, TheChoicesAreTheNineGivenTexts) {
    const char* expected[] = {"洋上", "ﾊﾟﾗｵ", "ﾄﾗｯｸ", "ｸｪｾﾞﾘﾝ", "高雄", "ﾎﾛﾑｼﾛ", "呉", "横須賀", "佐世保"};
    for (int i = 0; i < FleetRedeploy::kChoiceCount; ++i)
        EXPECT_STREQ(FleetRedeploy::kChoices[static_cast<size_t>(i)], expected[i]) << i;
}

TEST(FleetRedeploy, KureForTheThirdListPutsTheThirdFleetInPortThere) {
    NavalDocWorld w;
    CBase* truk = w.AddBase("ﾄﾗｯｸ", CPoint(500, 300));
    CTF* fleets[6];
    for (int i = 0; i < 6; ++i)
        fleets[i] = w.AddFleet(i, nullptr);
    fleets[2]->SetPosition(CPoint(123, 45));
    EXPECT_EQ(FleetRedeploy::Apply(w.doc, {0, 0, 6, 0, 0}), 1);
    EXPECT_EQ(fleets[2]->m_pPortBase, w.kure);
    EXPECT_EQ(fleets[2]->GetPosition(), CPoint(-1, -1));
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(fleets[i]->m_pPortBase, nullptr) << "洋上 keeps fleet " << i;

    // Every list set: only the first five fleets.
    EXPECT_EQ(FleetRedeploy::Apply(w.doc, {2, 2, 2, 2, 2}), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fleets[i]->m_pPortBase, truk) << i;
    EXPECT_EQ(fleets[5]->m_pPortBase, nullptr);
}

TEST(FleetRedeploy, AllAtSeaChangesNoFleet) {
    NavalDocWorld w;
    CTF* fleet = w.AddFleet(0, nullptr);
    fleet->SetPosition(CPoint(250, 150));
    EXPECT_EQ(FleetRedeploy::Apply(w.doc, {0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(fleet->m_pPortBase, nullptr);
    EXPECT_EQ(fleet->GetPosition(), CPoint(250, 150));
}

TEST(FleetRedeploy, FewerThanFiveFleetsChangeOnlyThoseThatExist) {
    NavalDocWorld w;
    CTF* first = w.AddFleet(0, nullptr);
    CTF* second = w.AddFleet(1, nullptr);
    EXPECT_EQ(FleetRedeploy::Apply(w.doc, {6, 6, 6, 6, 6}), 2);
    EXPECT_EQ(first->m_pPortBase, w.kure);
    EXPECT_EQ(second->m_pPortBase, w.kure);
    EXPECT_EQ(w.doc.m_TFArray.GetSize(), 2);
}

// A world without the chosen base keeps the fleet where it was instead of hiding it at (-1, -1)
// with no port to be shown at.
TEST(FleetRedeploy, ABaseTheWorldLacksLeavesTheFleetWhereItWas) {
    NavalDocWorld w;
    CTF* fleet = w.AddFleet(0, nullptr);
    fleet->SetPosition(CPoint(250, 150));
    EXPECT_EQ(FleetRedeploy::Apply(w.doc, {1, 0, 0, 0, 0}), 0); // ﾊﾟﾗｵ is not in this world
    EXPECT_EQ(fleet->m_pPortBase, nullptr);
    EXPECT_EQ(fleet->GetPosition(), CPoint(250, 150));
}

} // namespace
