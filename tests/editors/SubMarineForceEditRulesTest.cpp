// The submarine-force editor's port lists without a window: main bases, US-mainland bases and
// countries in point-index order, then "洋上"; a port chosen puts the force off the map, "洋上"
// at (400, 250).
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "editors/SubMarineForceEditRules.h"
#include "model/Base.h"
#include "model/SF.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/HomeCountries.h"
#include "tests/support/Printers.h"

namespace {

// Checks the port list's index arithmetic in both directions, and the change of position that
// follows from a port choice, on a document filled with bases and countries and without a window.
class SubMarineForceEditRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillBaseSheetWorld(doc);
        AddHomeCountries(doc);
    }
    CTamrelDoc doc;
};

TEST_F(SubMarineForceEditRulesTest, PortItemsFollowThePointIndexWithAtSeaLast) {
    // 185 main bases, one US-mainland base, 12 countries.
    ASSERT_EQ(CSubMarineForceEditRules::PortCount(doc), 198);
    const struct {
        CBasePoint* port;
        int item;
    } cases[] = {
        {doc.GetBase(0), 0},
        {doc.GetBase(184), 184},
        {doc.GetUsMainlandBase(0), 185},
        {doc.m_CountryArray.GetAtOrNull(0), 186},
        {doc.m_CountryArray.GetAtOrNull(11), 197},
        {nullptr, 198},
    };
    // The table is read both ways, so PortItem and PortAt must stay inverses; null stands for 洋上
    // at 198, one past the last of the 185 + 1 + 12 ports.
    for (const auto& c : cases) {
        EXPECT_EQ(CSubMarineForceEditRules::PortItem(doc, c.port), c.item);
        EXPECT_EQ(CSubMarineForceEditRules::PortAt(doc, c.item), c.port) << c.item;
    }
    CSF force;
    EXPECT_EQ(CSubMarineForceEditRules::PortItem(doc, &force), 198) << "a force is no port";
    // Items outside the list give null as well, the same answer as 洋上.
    EXPECT_EQ(CSubMarineForceEditRules::PortAt(doc, -1), nullptr);
    EXPECT_EQ(CSubMarineForceEditRules::PortAt(doc, 199), nullptr);
}

TEST_F(SubMarineForceEditRulesTest, APortPutsTheForceOffTheMapAndAtSeaPutsItAt400By250) {
    CSF force;
    force.m_ptPosition = CPoint(120, 130);
    // 186 is the first country, after 185 main bases and one US-mainland base. The force starts on
    // the map, so (-1, -1) can only come from this call.
    CSubMarineForceEditRules::SetPortBase(doc, force, 186);
    EXPECT_EQ(force.GetPortBase(), doc.m_CountryArray.GetAtOrNull(0));
    EXPECT_EQ(force.m_ptPosition, CPoint(-1, -1));
    CSubMarineForceEditRules::SetPortBase(doc, force, 198);
    EXPECT_EQ(force.GetPortBase(), nullptr);
    EXPECT_EQ(force.m_ptPosition, CPoint(400, 250));
}

} // namespace
