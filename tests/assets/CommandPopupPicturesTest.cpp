// The operation command pop-ups' pictures: every command's label shows whole in its cell.
#include <gtest/gtest.h>

#include "assets/gen/CommandPopupPictures.h"
#include "tests/support/TextFit.h"

namespace {

using namespace assetgen;

// Each label, in the size its row is drawn in, fits the room its cell leaves it, and stays
// readable: "高高度爆撃(H)" keeps its closing bracket.
TEST(CommandPopupPicturesTest, EveryLabelShowsWholeInItsCell) {
    const CRect box = CommandMenuLabelBox(CRect(0, 0, 94, 25));
    int labels = 0;
    for (int menu = kMenuAirCom1; menu <= kMenuLandCom2; ++menu) {
        for (int row = 0; row < CommandMenuRows(static_cast<CommandMenu>(menu)); ++row) {
            const CString label = CommandMenuLabel(static_cast<CommandMenu>(menu), row);
            SCOPED_TRACE(testing::Message() << "menu " << menu << " row " << row);
            const TextStyle style = CommandMenuLabelStyle(label);
            EXPECT_TRUE(TextExtentFitsBox(label, CSize(CaptionWidth(label, style), style.height), box));
            EXPECT_GE(style.height, 12);
            ++labels;
        }
    }
    EXPECT_EQ(labels, 36);
}

} // namespace
