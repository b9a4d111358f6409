// The scenario selection screen with the built pictures: every scenario card shows its outline on
// all four sides, also the bottom row's, where the screen's background has darkened.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/WindowDefs.h"
#include "politics/SinarioSelectLayout.h"
#include "politics/SinarioSelectView.h"
#include "tests/support/GameInProgress.h"

namespace {

// Brightness 0-255 of a 0x00RRGGBB pixel.
int CardLuma(std::uint32_t pixel) {
    const int r = static_cast<int>((pixel >> 16) & 0xFF);
    const int g = static_cast<int>((pixel >> 8) & 0xFF);
    const int b = static_cast<int>(pixel & 0xFF);
    return (299 * r + 587 * g + 114 * b) / 1000;
}

class SinarioSelectCardsTest : public GameInProgressTest {};

TEST_F(SinarioSelectCardsTest, EveryCardsOutlineStandsOutFromTheScreenAroundIt) {
    LinkProgramFolder(m_built, app.folder.Path());
    ASSERT_TRUE(app.Start());
    app.Frame()->PostMessage(WM_COMMAND, ID_NEW_SCENARIO, 0);
    app.H().PumpUntilIdle();
    app.H().AdvanceTime(2000); // the wipe runs out
    auto* view = dynamic_cast<CSinarioSelectView*>(app.Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    // Away from every card: no scenario lit.
    app.H().MoveMouse(view, CPoint(5, 5));

    constexpr int kVisible = 40; // brightness steps between the outline and the screen beside it
    for (int i = 0; i < SinarioSelectLayout::kScenarioCount; ++i) {
        SCOPED_TRACE("card " + std::to_string(i + 1));
        const CRect card = SinarioSelectLayout::ScenarioButton(i);
        const int midX = card.CenterPoint().x + 50; // clear of the marker and the number
        const int midY = card.CenterPoint().y;
        const struct {
            const char* edge;
            CPoint outline, outside;
        } edges[] = {
            {"top", {midX, card.top}, {midX, card.top - 1}},
            {"bottom", {midX, card.bottom - 1}, {midX, card.bottom}},
            {"left", {card.left, midY}, {card.left - 1, midY}},
            {"right", {card.right - 1, midY}, {card.right, midY}},
        };
        for (const auto& e : edges) {
            const int outline = CardLuma(app.H().ClientPixel(view, e.outline));
            const int outside = CardLuma(app.H().ClientPixel(view, e.outside));
            EXPECT_GE(std::abs(outline - outside), kVisible)
                << e.edge << ": outline " << outline << ", screen " << outside;
        }
    }
}

} // namespace
