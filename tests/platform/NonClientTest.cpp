#include <gtest/gtest.h>

#include <cstdint>

#include "platform/FrameLayout.h"
#include "platform/NonClientPainter.h"
#include "platform/SurfaceColor.h"
#include "tests/platform/CanvasTest.h"

namespace {

class NonClientTest : public CanvasTest {
protected:
    NonClientTest() : CanvasTest(160, 120) {}
    std::uint32_t Expected(COLORREF color) const { return ToSurfaceColor(color); }
    // Pixels of a colour inside a button, its two-pixel bevel left out.
    int GlyphPixels(CRect button, COLORREF color) const {
        button.DeflateRect(2, 2);
        int count = 0;
        for (int y = button.top; y < button.bottom; ++y)
            for (int x = button.left; x < button.right; ++x)
                count += Pixel(x, y) == Expected(color);
        return count;
    }
};

TEST_F(NonClientTest, EdgesAreDrawnInsideAndShrinkTheRectangle) {
    const struct {
        void (*draw)(CDC&, CRect&);
        int width;
        COLORREF outerTopLeft;
        COLORREF outerBottomRight;
    } cases[] = {
        {DrawWindowEdge, 2, kNcLight, kNcDarkShadow},
        {DrawClientEdge, 2, kNcShadow, kNcHighlight},
        {DrawStaticEdge, 1, kNcShadow, kNcHighlight},
        {DrawBorder, 1, kNcBorder, kNcBorder},
    };
    for (const auto& c : cases) {
        surface.Fill(surface.Bounds(), kPaper);
        const CRect outer(10, 10, 50, 40);
        CRect rect = outer;
        c.draw(dc, rect);
        CRect inner = outer;
        inner.DeflateRect(c.width, c.width);
        EXPECT_EQ(rect, inner);
        EXPECT_EQ(InkBox(), outer);
        EXPECT_EQ(Inked(inner), 0);
        EXPECT_EQ(Inked(outer), outer.Width() * outer.Height() - inner.Width() * inner.Height());
        EXPECT_EQ(Pixel(10, 20), Expected(c.outerTopLeft));
        EXPECT_EQ(Pixel(49, 20), Expected(c.outerBottomRight));
    }
    CRect band(10, 10, 50, 40);
    DrawFrameBand(dc, band, 3);
    EXPECT_EQ(band, CRect(13, 13, 47, 37));
    EXPECT_EQ(Pixel(12, 20), Expected(kNcFace));
}

TEST_F(NonClientTest, CaptionShowsActivityTitleAndCloseBox) {
    const CRect caption(3, 3, 150, 22);
    const CRect closeBox(caption.right - 2 - 15 - 2, 5, caption.right - 2, 20);
    for (bool active : {true, false}) {
        surface.Fill(surface.Bounds(), kPaper);
        DrawCaption(dc, caption, CString("電卓 Wide title that runs under the box"), active, false, closeBox);
        const std::uint32_t fill = Expected(active ? kNcActiveCaption : kNcInactiveCaption);
        const std::uint32_t text = Expected(active ? kNcActiveCaptionText : kNcInactiveCaptionText);
        EXPECT_EQ(InkBox(), caption);
        EXPECT_EQ(Pixel(caption.left, caption.top), fill);
        EXPECT_EQ(Pixel(caption.left + 5, caption.bottom - 1), Expected(kNcFace)); // the parting line
        int title = 0;
        for (int y = caption.top; y < caption.bottom - 1; ++y) {
            for (int x = caption.left; x < caption.right; ++x) {
                if (Pixel(x, y) != text || closeBox.PtInRect(CPoint(x, y))) continue;
                ++title;
                EXPECT_LT(x, closeBox.left - 1) << "title under the close box at " << x << "," << y;
            }
        }
        EXPECT_GT(title, 0);
        // The cross sits in the middle of a raised face.
        EXPECT_EQ(Pixel(closeBox.CenterPoint().x, closeBox.CenterPoint().y), Expected(kNcArrow));
        EXPECT_EQ(Pixel(closeBox.left, closeBox.top), Expected(kNcHighlight));
        EXPECT_EQ(Pixel(closeBox.right - 1, closeBox.bottom - 1), Expected(kNcDarkShadow));
    }
    // Held down, the box is sunken.
    DrawCaption(dc, caption, CString(), true, false, closeBox, true);
    EXPECT_EQ(Pixel(closeBox.left, closeBox.top), Expected(kNcDarkShadow));
}

TEST_F(NonClientTest, ScrollBarShowsItsThumbOnlyWhenThereIsSomethingToScroll) {
    const CRect bar(100, 10, 116, 110);
    SCROLLINFO info;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 25;
    info.nPos = 40;
    DrawScrollBar(dc, bar, true, info);
    const ScrollBarParts parts = ComputeScrollBarParts(bar, true, info);
    ASSERT_FALSE(parts.thumb.IsRectEmpty());
    EXPECT_EQ(InkBox(), bar);
    EXPECT_EQ(Pixel(parts.thumb.left, parts.thumb.top), Expected(kNcHighlight));
    EXPECT_EQ(Pixel(bar.left + 8, parts.thumb.top + parts.thumb.Height() / 2), Expected(kNcFace));
    EXPECT_EQ(Pixel(bar.left + 8, parts.thumb.top - 2), Expected(kNcScrollTrack));
    EXPECT_EQ(Pixel(bar.left + 8, parts.thumb.bottom + 2), Expected(kNcScrollTrack));
    for (const CRect& arrow : {parts.arrowLow, parts.arrowHigh}) {
        EXPECT_GT(GlyphPixels(arrow, kNcArrow), 0);
        EXPECT_EQ(GlyphPixels(arrow, kNcShadow), 0);
    }

    // Everything fits the page: no thumb, greyed arrows.
    surface.Fill(surface.Bounds(), kPaper);
    info.nPage = 100;
    DrawScrollBar(dc, bar, true, info);
    const ScrollBarParts idle = ComputeScrollBarParts(bar, true, info);
    for (const CRect& arrow : {idle.arrowLow, idle.arrowHigh}) {
        EXPECT_EQ(GlyphPixels(arrow, kNcArrow), 0);
        EXPECT_GT(GlyphPixels(arrow, kNcShadow), 0);
    }
    for (int y = idle.shaft.top; y < idle.shaft.bottom; ++y)
        for (int x = idle.shaft.left; x < idle.shaft.right; ++x)
            ASSERT_EQ(Pixel(x, y), Expected(kNcScrollTrack)) << x << "," << y;
}

TEST_F(NonClientTest, WholeFramesLeaveTheClientAlone) {
    const struct {
        DWORD style;
        DWORD exStyle;
        bool menu;
    } cases[] = {
        {WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE, false},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, false},
        {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, true},
        {WS_POPUP | WS_BORDER, 0, false},
        {WS_CHILD | WS_VSCROLL, WS_EX_STATICEDGE, false},
    };
    for (const auto& c : cases) {
        surface.Fill(surface.Bounds(), kPaper);
        const FrameLayout layout = ComputeFrameLayout(CSize(120, 90), c.style, c.exStyle, c.menu);
        NonClientState state;
        state.active = true;
        state.title = CString("タイトル");
        state.scroll[SB_VERT].nMax = 200;
        state.scroll[SB_VERT].nPage = 50;
        state.style = c.style;
        state.exStyle = c.exStyle;
        const CPoint origin(20, 15);
        PaintNonClientArea(surface, origin, surface.Bounds(), layout, state);
        SCOPED_TRACE(testing::Message() << "style " << std::hex << c.style << " ex " << c.exStyle);
        const CRect client = layout.client + origin;
        EXPECT_EQ(Inked(client), 0);
        // Every pixel of the window outside its client area is painted; nothing outside the window.
        const CRect window = layout.window + origin;
        EXPECT_EQ(Inked(window), window.Width() * window.Height() - client.Width() * client.Height());
        EXPECT_EQ(InkBox(), window);
    }
}

TEST_F(NonClientTest, PaintingRespectsTheClipAndTheDCState) {
    const FrameLayout layout = ComputeFrameLayout(CSize(100, 80), WS_OVERLAPPEDWINDOW, 0, false);
    NonClientState state;
    PaintNonClientArea(surface, CPoint(0, 0), CRect(0, 0, 50, 80), layout, state);
    EXPECT_EQ(Inked(CRect(50, 0, 160, 120)), 0);

    dc.SetBkColor(RGB(1, 2, 3));
    dc.SetTextColor(RGB(4, 5, 6));
    CRect rect(0, 0, 30, 30);
    DrawWindowEdge(dc, rect);
    DrawCaption(dc, CRect(0, 0, 60, 19), CString("x"), true, false, CRect());
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetTextColor(), RGB(4, 5, 6));
}

} // namespace
