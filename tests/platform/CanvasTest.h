#pragma once
// A small canvas with a DC on it for pixel tests. A failing test leaves a PNG of the canvas in
// failed-pictures/ under the working folder, so a person can look at what was drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/DC.h"
#include "platform/PngWriter.h"
#include "platform/Surface.h"

class CanvasTest : public ::testing::Test {
public:
    static constexpr std::uint32_t kPaper = 0x00336699; // no primitive under test draws this colour

protected:
    explicit CanvasTest(int width = 40, int height = 30) : surface(width, height, kPaper) {}

    void SetUp() override { dc.AttachToSurface(&surface, CPoint(), surface.Bounds()); }

    void TearDown() override {
        if (!HasFailure()) return;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        WriteSurfacePng(surface, "failed-pictures/" + name + ".png");
    }

    std::uint32_t Pixel(int x, int y) const { return surface.GetPixel(x, y); }

    // Pixels of rect that differ from the paper.
    int Inked(const CRect& rect) const {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += surface.GetPixel(x, y) != kPaper;
        return count;
    }

    // Smallest rectangle holding every pixel that differs from the paper; empty when none does.
    CRect InkBox() const {
        CRect box;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                if (surface.GetPixel(x, y) != kPaper) box.UnionRect(box, CRect(x, y, x + 1, y + 1));
        return box;
    }

    // Rows of '#' (not paper) and '.' (paper), for readable shape comparisons.
    std::string Art(const CRect& rect) const {
        std::string art;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                art += surface.GetPixel(x, y) == kPaper ? '.' : '#';
            art += '\n';
        }
        return art;
    }

    CSurface surface;
    CDC dc;
};
