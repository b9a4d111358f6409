#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/HeadlessHarness.h"
#include "platform/PaintDC.h"
#include "platform/Wnd.h"
#include "shell/PictureDialog.h"
#include "tests/support/WipeFrames.h"

namespace {

constexpr CSize kPictureCanvasClient(200, 100);

// A picture dialog's paint: the picture (narrower than the window, taller than what is shown), a
// band and a text drawn over all of it, and a face copied from below the shown part.
class CPictureCanvasTestWnd : public CWnd {
public:
    CBitmap m_picture;
    COLORREF m_fallback = RGB(10, 20, 30);
    COLORREF m_band = RGB(200, 40, 40);
    CSize m_client = kPictureCanvasClient;

    // A picture of width × height whose every pixel differs from its neighbours.
    void MakePicture(int width, int height, std::uint32_t salt) {
        std::vector<std::uint32_t> bits(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bits[static_cast<size_t>(y * width + x)] =
                    ((static_cast<std::uint32_t>(x) * 7 + salt) & 0xffu) << 16 |
                    ((static_cast<std::uint32_t>(y) * 5) & 0xffu) << 8 | ((static_cast<std::uint32_t>(x + y) + salt) & 0xffu);
        m_picture.CreateBitmap(width, height, 1, 32, bits.data());
    }
    void Open(CPoint at) {
        CreateEx(0, nullptr, "canvas", WS_POPUP | WS_VISIBLE, CRect(at, m_client), nullptr, 0);
    }

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        CPictureCanvas paint(dc, m_picture, m_client, m_fallback);
        CDC& canvas = paint.Canvas();
        canvas.FillSolidRect(CRect(20, 30, 190, 40), m_band);
        canvas.SetBkMode(TRANSPARENT);
        canvas.SetTextColor(RGB(255, 255, 255));
        canvas.TextOut(5, 60, CString("ABC 123 xyz"));
        paint.Face(CRect(100, 5, 130, 25), CPoint(0, 110));
    }
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
};

class PictureCanvasTest : public ::testing::Test {
protected:
    // Paints part of the window after another window of the same size has left its pixels in the
    // kept canvas; answers the client after that paint and after a paint of the whole client.
    void PaintPartAfterOther(CWnd& other, CWnd& wnd, const CRect& part, std::vector<std::uint32_t>& afterPart,
                             std::vector<std::uint32_t>& afterWhole) {
        other.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        h.PumpUntilIdle();
        wnd.InvalidateRect(&part, FALSE);
        h.PumpUntilIdle();
        afterPart = WipeFramesClientPixels(h, wnd);
        wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        h.PumpUntilIdle();
        afterWhole = WipeFramesClientPixels(h, wnd);
    }

    CHeadlessHarness h;
};

const CRect kPictureCanvasParts[] = {
    CRect(0, 0, 200, 100),   // all of it
    CRect(150, 0, 170, 100), // across the picture's right edge
    CRect(10, 25, 60, 70),   // inside the picture, over the band and the text
    CRect(165, 20, 200, 50), // right of the picture only
    CRect(95, 0, 135, 12),   // part of the face
    CRect(180, 90, 260, 140) // reaching out of the client
};

TEST_F(PictureCanvasTest, APaintOfAPartShowsWhatAWholePaintShows) {
    // The other window leaves a canvas of the same size, a larger one, then a smaller one.
    const CSize otherSizes[] = {kPictureCanvasClient, CSize(260, 160), CSize(120, 60)};
    for (const CSize otherSize : otherSizes) {
        CPictureCanvasTestWnd last;
        last.m_client = otherSize;
        last.MakePicture(otherSize.cx, otherSize.cy, 99);
        last.m_band = RGB(0, 0, 250);
        last.Open(CPoint(300, 300));
        CPictureCanvasTestWnd wnd;
        wnd.MakePicture(160, 140, 3);
        wnd.Open(CPoint(20, 20));
        h.PumpUntilIdle();
        for (const CRect& part : kPictureCanvasParts) {
            std::vector<std::uint32_t> afterPart, afterWhole;
            PaintPartAfterOther(last, wnd, part, afterPart, afterWhole);
            ASSERT_FALSE(afterWhole.empty());
            EXPECT_EQ(afterPart, afterWhole) << otherSize.cx << "x" << otherSize.cy << " " << part.left << ","
                                             << part.top << " " << part.right << "," << part.bottom;
        }
        // Right of the picture the canvas is black, not what the other window left there.
        const std::vector<std::uint32_t> shown = WipeFramesClientPixels(h, wnd);
        EXPECT_EQ(shown[static_cast<size_t>(80 * kPictureCanvasClient.cx + 180)], 0u) << otherSize.cx;
        EXPECT_EQ(shown[static_cast<size_t>(35 * kPictureCanvasClient.cx + 180)], 0x00c82828u) << otherSize.cx;
    }
}

TEST_F(PictureCanvasTest, APaintOfAPartWithoutAPictureShowsTheFallbackColour) {
    CPictureCanvasTestWnd other;
    other.MakePicture(200, 100, 7);
    other.Open(CPoint(300, 300));
    CPictureCanvasTestWnd wnd;
    wnd.Open(CPoint(20, 20));
    h.PumpUntilIdle();
    for (const CRect& part : kPictureCanvasParts) {
        std::vector<std::uint32_t> afterPart, afterWhole;
        PaintPartAfterOther(other, wnd, part, afterPart, afterWhole);
        EXPECT_EQ(afterPart, afterWhole) << part.left << "," << part.top << " " << part.right << "," << part.bottom;
    }
    const std::vector<std::uint32_t> shown = WipeFramesClientPixels(h, wnd);
    EXPECT_EQ(shown[static_cast<size_t>(80 * kPictureCanvasClient.cx + 180)], 0x000a141eu);
}

} // namespace
