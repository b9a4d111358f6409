/*
 * Compares the fills, copies and resizes of CSurface, pixel by pixel, with results worked out the
 * slow way. Fills are checked against PtInRect, copies against a plain loop that tests each
 * pixel's bounds on both sides, and the source pixels are numbered so that a wrong offset shows as
 * a wrong value. The rectangles are chosen to hang over the edges, to be empty or reversed, or to
 * overlap their own source. The resize tests then ask which contents remain and how the rows lie
 * in memory.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Surface.h"

namespace {

// Every pixel gets its own value, so a copy from the wrong place shows.
CSurface Numbered(int width, int height) {
    // The pixel at (2, 1) holds 103. The values are unique up to a width of 100, and adding 1
    // keeps 0 free for the background of the blit targets.
    CSurface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.SetPixel(x, y, static_cast<std::uint32_t>(y * 100 + x + 1));
    return s;
}

// The slow, obviously right copy the fast one must agree with.
void ReferenceBlit(const CSurface& src, const CRect& srcRect, CPoint dest, CSurface& out) {
    // It reads while it writes, so for an overlapping move the caller must pass an untouched copy
    // as the source.
    for (int y = srcRect.top; y < srcRect.bottom; ++y) {
        for (int x = srcRect.left; x < srcRect.right; ++x) {
            const int dx = dest.x + x - srcRect.left;
            const int dy = dest.y + y - srcRect.top;
            if (src.Bounds().PtInRect(CPoint(x, y)) && out.Bounds().PtInRect(CPoint(dx, dy)))
                out.SetPixel(dx, dy, src.GetPixel(x, y));
        }
    }
}

TEST(SurfaceTest, FillTouchesOnlyTheRectangleWithinTheSurface) {
    // In order: inside, over the top left corner, over the bottom right corner, no width,
    // reversed, and wholly to the left. The last three must change nothing, as PtInRect is false
    // everywhere for them.
    const CRect cases[] = {{1, 1, 3, 4}, {-2, -2, 2, 2}, {4, 3, 9, 9}, {2, 2, 2, 5}, {3, 3, 1, 1}, {-5, 0, -1, 6}};
    for (const CRect& rect : cases) {
        CSurface s(6, 5, 7);
        s.Fill(rect, 9);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(s.GetPixel(x, y), rect.PtInRect(CPoint(x, y)) ? 9u : 7u)
                    << "fill " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom << " at " << x
                    << "," << y;
    }
}

// Rows of sixteen pixels and more are filled by copying the first row: every row, and nothing
// beside the rectangle, must get the colour.
TEST(SurfaceTest, WideFillsTouchOnlyTheRectangle) {
    // From exactly sixteen pixels wide to wider than the surface. What counts is the part left
    // after clipping: -7..60 becomes the full row of 40, and 5,-3 starts at row 0.
    const CRect cases[] = {{0, 0, 16, 1}, {3, 1, 19, 5}, {2, 0, 40, 6}, {-7, 2, 60, 4}, {5, -3, 22, 9}, {0, 5, 40, 6}};
    for (const CRect& rect : cases) {
        CSurface s = Numbered(40, 6);
        const CSurface before = s;
        s.Fill(rect, 0x00ABCDEF);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(s.GetPixel(x, y), rect.PtInRect(CPoint(x, y)) ? 0x00ABCDEFu : before.GetPixel(x, y))
                    << "fill " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom << " at " << x
                    << "," << y;
    }
}

TEST(SurfaceTest, BlitClipsAgainstBothSurfaces) {
    struct Case {
        CRect srcRect;
        CPoint dest;
    };
    // Cutting the source on the left or top must shift the target as well. For -3,-2,3,3 to 2,2
    // the source pixel (0, 0) lands on (5, 4) and (1, 0) on (6, 4); everything else falls outside
    // one of the surfaces.
    const Case cases[] = {
        {{0, 0, 5, 4}, {1, 1}}, {{2, 1, 9, 9}, {0, 0}}, {{-3, -2, 3, 3}, {2, 2}}, {{0, 0, 5, 4}, {-2, -1}},
        {{1, 1, 4, 3}, {5, 4}}, {{0, 0, 5, 4}, {7, 0}}, {{4, 3, 2, 1}, {0, 0}},   {{-9, 0, -1, 4}, {0, 0}},
    };
    const CSurface src = Numbered(5, 4);
    for (const Case& c : cases) {
        CSurface fast(7, 5, 0);
        CSurface slow(7, 5, 0);
        fast.Blit(src, c.srcRect, c.dest);
        ReferenceBlit(src, c.srcRect, c.dest, slow);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(fast.GetPixel(x, y), slow.GetPixel(x, y))
                    << "source " << c.srcRect.left << "," << c.srcRect.top << "," << c.srcRect.right << ","
                    << c.srcRect.bottom << " to " << c.dest.x << "," << c.dest.y << " at " << x << "," << y;
    }
}

TEST(SurfaceTest, BlitWithinOneSurfaceReadsTheOriginalPixels) {
    // Overlapping moves in every direction, as scrolling does.
    const CPoint shifts[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {2, 2}, {-2, -1}};
    for (CPoint shift : shifts) {
        CSurface s = Numbered(6, 6);
        const CSurface before = s;
        CSurface expected = s;
        const CRect area(1, 1, 5, 5);
        // The expected picture is built from the copy made before the move, so no pixel is read
        // after being overwritten.
        ReferenceBlit(before, area, area.TopLeft() + shift, expected);
        // Source and target are the same surface. With a shift of one row down, copying from the
        // top would read rows it had just written, so the order of copying has to follow the
        // direction.
        s.Blit(s, area, area.TopLeft() + shift);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(s.GetPixel(x, y), expected.GetPixel(x, y))
                    << "shift " << shift.x << "," << shift.y << " at " << x << "," << y;
    }
}

TEST(SurfaceTest, ResizeDropsContentsAndRefusesNegativeSizes) {
    CSurface s(3, 2, 5);
    s.Resize(2, 4, 8);
    EXPECT_EQ(s.Width(), 2);
    EXPECT_EQ(s.Height(), 4);
    EXPECT_EQ(s.GetPixel(1, 3), 8u);
    // One negative side is enough to leave an empty surface.
    s.Resize(-4, 3);
    EXPECT_EQ(s.Width(), 0);
    EXPECT_TRUE(s.Bounds().IsRectEmpty());
    s.Fill(CRect(0, 0, 5, 5), 1); // nothing to fill, nothing to break
}

TEST(SurfaceTest, ResizeFillsEveryPixelOfADrawnSurface) {
    // A surface drawn on, then resized to the same size, smaller, narrower than a copied row and
    // larger: nothing drawn before may show through, in black or in a colour.
    CSurface s = Numbered(40, 6);
    for (const std::uint32_t fill : {0u, 0x00123456u}) {
        for (const CSize size : {CSize(40, 6), CSize(17, 3), CSize(5, 7), CSize(60, 9)}) {
            s.Resize(size.cx, size.cy, fill);
            ASSERT_EQ(s.Width(), size.cx);
            ASSERT_EQ(s.Height(), size.cy);
            for (int y = 0; y < size.cy; ++y)
                for (int x = 0; x < size.cx; ++x)
                    ASSERT_EQ(s.GetPixel(x, y), fill) << size.cx << "x" << size.cy << " at " << x << "," << y;
            // Paints everything in another colour before the next size, so a pixel that Resize
            // missed would show up there.
            s.Fill(s.Bounds(), 0x00ABCDEFu);
        }
    }
}

TEST(SurfaceTest, ResizeForOverwriteTakesTheNewSizeWhateverTheOldOne) {
    CSurface s(3, 2, 5);
    // Larger, smaller and larger again: the rows lie where the new width puts them.
    for (const CSize size : {CSize(7, 4), CSize(2, 3), CSize(9, 9)}) {
        s.ResizeForOverwrite(size.cx, size.cy);
        ASSERT_EQ(s.Width(), size.cx);
        ASSERT_EQ(s.Height(), size.cy);
        // Nothing is assumed about the contents after ResizeForOverwrite, so every pixel is
        // written before any is read.
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                s.SetPixel(x, y, static_cast<std::uint32_t>(y * 100 + x));
        // The rows follow one another without padding: at a width of 7, row 2 starts at element
        // 14.
        for (int y = 0; y < size.cy; ++y)
            ASSERT_EQ(s.Row(y), s.Data() + static_cast<size_t>(y) * size.cx);
        EXPECT_EQ(s.GetPixel(size.cx - 1, size.cy - 1), static_cast<std::uint32_t>((size.cy - 1) * 100 + size.cx - 1));
    }
    s.ResizeForOverwrite(-1, 5);
    EXPECT_EQ(s.Width(), 0);
    EXPECT_TRUE(s.Bounds().IsRectEmpty());
}

} // namespace
