// The force list's size, its opening row and its row texts.
#include <gtest/gtest.h>

#include "maps/ForceListRules.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/TF.h"

namespace {

// 22 cells of 8 pixels and the 3-pixel room on either side of a row's text: 182 pixels.
TEST(ForceListRulesTest, ElevenObjectsShowTenRowsWithAScrollBarOneBarWider) {
    const CSize cell(8, 16);
    const ForceListRules::Layout ten = ForceListRules::LayoutFor(10, cell, 17);
    EXPECT_FALSE(ten.scrollBar);
    EXPECT_EQ(ten.rows, 10);
    // Ten rows of 18 pixels give the height of 180, and the window is 2 pixels larger than the
    // list each way.
    EXPECT_EQ(ten.list, CSize(182, 180));
    EXPECT_EQ(ten.window, CSize(184, 182));

    const ForceListRules::Layout eleven = ForceListRules::LayoutFor(11, cell, 17);
    EXPECT_TRUE(eleven.scrollBar);
    EXPECT_EQ(eleven.rows, 10);
    // Only the width grows, by the bar's 17 pixels: 182 + 17 = 199. The height stays at ten rows.
    EXPECT_EQ(eleven.list, CSize(199, 180));
    EXPECT_EQ(eleven.window, CSize(201, 182));

    const ForceListRules::Layout two = ForceListRules::LayoutFor(2, cell, 17);
    EXPECT_EQ(two.list, CSize(182, 36));
    EXPECT_EQ(two.rowHeight, 18);
}

// In list order the rows are far 0, base 1, near 2 and inPort 3. From the reference point (102,
// 100) near is 1 cell away and the others 2, so the nearest row is unambiguous.
class ForceListObjects : public ::testing::Test {
protected:
    ForceListObjects() {
        base.m_strName = "呉";
        base.m_ptPosition = CPoint(100, 100);
        near.m_ptPosition = CPoint(101, 100);
        far.m_ptPosition = CPoint(104, 100);
        inPort.m_pPortBase = &base;
        inPort.m_ptPosition = CPoint(100, 100);
        list.Add(&far);
        list.Add(&base);
        list.Add(&near);
        list.Add(&inPort);
        list.m_ptReference = CPoint(102, 100);
    }
    CBase base;
    CTF near, far, inPort;
    // Declared after the objects it points to, so it is destroyed before them.
    CBasePointArray list;
};

TEST_F(ForceListObjects, OpensOnThePresetElseTheNearest) {
    EXPECT_EQ(ForceListRules::InitialRow(list, &base), 1);
    EXPECT_EQ(ForceListRules::InitialRow(list, &inPort), 3);
    CTF absent;
    // A preset the list lacks: the object nearest the click.
    EXPECT_EQ(ForceListRules::InitialRow(list, &absent), 2);
    EXPECT_EQ(ForceListRules::InitialRow(list, nullptr), 2);
}

// The suffix follows from m_pPortBase, which the fixture sets on inPort alone. The base shares
// that position and still reads as its plain name.
TEST_F(ForceListObjects, AForceInPortReadsItsNameInPort) {
    inPort.m_strName = "日本軍第3艦隊";
    near.m_strName = "日本軍第2艦隊";
    EXPECT_EQ(std::string(ForceListRules::RowText(inPort).GetString()), std::string("日本軍第3艦隊(在泊)"));
    EXPECT_EQ(std::string(ForceListRules::RowText(near).GetString()), std::string("日本軍第2艦隊"));
    EXPECT_EQ(std::string(ForceListRules::RowText(base).GetString()), std::string("呉"));
}

TEST(ForceListRulesTest, OnlyAnotherValidRowIsReported) {
    EXPECT_TRUE(ForceListRules::IsSelectionChange(2, 1, 4));
    EXPECT_FALSE(ForceListRules::IsSelectionChange(1, 1, 4));
    // Four rows are numbered 0 to 3, so 4 is already one past the end.
    EXPECT_FALSE(ForceListRules::IsSelectionChange(4, 1, 4));
    EXPECT_FALSE(ForceListRules::IsSelectionChange(-1, 1, 4));
}

} // namespace
