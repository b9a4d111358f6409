// The force list beside the point panel in the opening game: at ﾊﾜｲ, where the base and the
// forces in its port stand at one point, every row's name shows whole inside the list.
#include <gtest/gtest.h>

#include "maps/ForceListRules.h"
#include "maps/ForceListWnd.h"
#include "maps/PointPanelWnd.h"
#include "platform/DC.h"
#include "platform/Surface.h"
#include "shell/TamrelApp.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/TextFit.h"

namespace {

class ForceListInGameTest : public GameInProgressTest {};

TEST_F(ForceListInGameTest, EveryNameAtHawaiiShowsWholeInTheList) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(400));
    CBase* hawaii = FindBase("ﾊﾜｲ");
    ASSERT_NE(hawaii, nullptr);
    CView* map = app.Frame()->GetActiveView();
    app.H().Click(map, hawaii->GetDisplayPosition());
    auto* panel = dynamic_cast<CPointPanelWnd*>(app.Frame()->m_pPointPanel);
    ASSERT_NE(panel, nullptr);
    auto* list = dynamic_cast<CForceListWnd*>(panel->m_pForceList);
    ASSERT_NE(list, nullptr) << "the base and the forces in its port";
    CListBox& rows = list->GetList();
    ASSERT_GE(rows.GetCount(), 3);

    CSurface scratch(1, 1);
    CDC dc;
    dc.AttachToSurface(&scratch, CPoint(0, 0), scratch.Bounds());
    dc.SelectObject(&FontGothic16);
    CRect client;
    rows.GetClientRect(&client);
    bool longest = false;
    for (int i = 0; i < rows.GetCount(); ++i) {
        CString text;
        rows.GetText(i, text);
        longest = longest || text.Find("連合軍第10潜水隊(在泊)") >= 0;
        CRect row;
        rows.GetItemRect(i, &row);
        EXPECT_TRUE(TextFitsBox(dc, text, CRect(ForceListRules::kTextLeft, row.top, client.right, row.bottom)));
        // Nothing of the name reaches the list's last column: the row's black shows there.
        for (int y = row.top; y < row.bottom; ++y)
            EXPECT_EQ(app.H().ClientPixel(&rows, CPoint(client.right - 1, y)), 0u) << "row " << i << " y " << y;
    }
    EXPECT_TRUE(longest) << "a name of the list's full 22 cells";
}

} // namespace
