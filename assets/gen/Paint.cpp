/*
 * Paints the generated pictures through two routes: shapes become row or edge fills on the
 * surface, and text goes through a device context attached to it. The larger pieces are built from
 * the smaller ones: frames from bevels, thick lines from polygons, outlined and fitted captions
 * from the plain caption, buttons from all of these. Nothing is kept between calls, since each
 * text call makes its own font and context. Later painting covers earlier, so callers draw
 * backgrounds first and captions last.
 */
#include "assets/gen/Paint.h"

#include <algorithm>
#include <cmath>

#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/SurfaceColor.h"

namespace assetgen {

// Blends each colour channel separately and rounds to nearest, leaving the top byte zero. A t
// outside 0 to 1 is clamped, so it yields one of the two colours. A channel going from 10 to 20 at
// t 0.25 is 12.5 and becomes 13.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [&](int shift) {
        const double ca = (a >> shift) & 0xFF;
        const double cb = (b >> shift) & 0xFF;
        return static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

void FillVerticalGradient(CSurface& surface, const CRect& rect, std::uint32_t top, std::uint32_t bottom) {
    // Dividing by height minus one makes the last row exactly the bottom colour: five rows get t
    // 0, 0.25, 0.5, 0.75 and 1. The minimum of 1 avoids dividing by zero for a single row, which
    // takes the top colour.
    const int span = std::max(1, rect.Height() - 1);
    for (int y = rect.top; y < rect.bottom; ++y)
        surface.Fill(CRect(rect.left, y, rect.right, y + 1), Mix(top, bottom, double(y - rect.top) / span));
}

// Even-odd scanline fill: each row is cut with the edges at its pixel centres, and the spans
// between pairs of crossings are filled. The outline closes itself from the last point to the
// first; fewer than three points draw nothing.
void FillPolygon(CSurface& surface, const std::vector<PointF>& points, std::uint32_t color) {
    if (points.size() < 3) return;
    double minY = points[0].y, maxY = points[0].y;
    for (const PointF& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Only the rows are clipped here; columns go to Fill as computed.
    const int firstRow = std::max(0, static_cast<int>(std::floor(minY)));
    const int lastRow = std::min(surface.Height() - 1, static_cast<int>(std::ceil(maxY)));
    std::vector<double> crossings;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double sampleY = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const PointF& a = points[i];
            const PointF& b = points[(i + 1) % points.size()];
            // Counting one end of an edge as inside and the other as outside makes a vertex lying
            // on the sample line count once where the outline passes through it, which keeps the
            // crossings paired. It also skips horizontal edges, so the division below never has a
            // zero divisor.
            if ((a.y <= sampleY) == (b.y <= sampleY)) continue;
            crossings.push_back(a.x + (sampleY - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is filled when its centre lies from the left crossing up to, but not
            // including, the right one. Crossings 2.3 and 5.7 give 2 and 6, so columns 2 to 5.
            // Shapes sharing an edge therefore neither overlap nor leave a gap.
            const int left = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int right = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
            surface.Fill(CRect(left, y, right, y + 1), color);
        }
    }
}

void FillPolygon(CSurface& surface, std::initializer_list<PointF> points, std::uint32_t color) {
    FillPolygon(surface, std::vector<PointF>(points), color);
}

void FillEllipse(CSurface& surface, double cx, double cy, double rx, double ry, std::uint32_t color) {
    if (rx <= 0 || ry <= 0) return;
    const int top = static_cast<int>(std::floor(cy - ry));
    const int bottom = static_cast<int>(std::ceil(cy + ry));
    for (int y = top; y <= bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        // Rounding outwards can add a row whose centre is outside the ellipse, where the square
        // root would be of a negative number.
        if (dy * dy > 1.0) continue;
        const double half = rx * std::sqrt(1.0 - dy * dy);
        const int left = static_cast<int>(std::ceil(cx - half - 0.5));
        const int right = static_cast<int>(std::ceil(cx + half - 0.5));
        surface.Fill(CRect(left, y, right, y + 1), color);
    }
}

void DrawThickLine(CSurface& surface, PointF from, PointF to, double thickness, std::uint32_t color) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return;
    // Half the thickness along the line's normal, applied to both sides. From (0,10) to (20,10)
    // with thickness 4, the quad spans y 8 to 12 and fills rows 8 to 11. The ends are flat, and a
    // zero-length line draws nothing.
    const double nx = -dy / length * thickness / 2;
    const double ny = dx / length * thickness / 2;
    FillPolygon(
        surface,
        {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}},
        color);
}

// Alpha runs from 0, which keeps the pixel, to 255, which replaces it. Points off the surface are
// ignored.
void BlendPixel(CSurface& surface, int x, int y, std::uint32_t color, int alpha) {
    if (x < 0 || y < 0 || x >= surface.Width() || y >= surface.Height()) return;
    surface.SetPixel(x, y, Mix(surface.GetPixel(x, y), color, alpha / 255.0));
}

// Draws nested one-pixel rings inwards, stopping once the rectangle is used up. The dark edges
// come last, so the bottom-left corner is dark while the top-right stays light.
void DrawBevel(CSurface& surface, const CRect& rect, std::uint32_t light, std::uint32_t dark, int width) {
    for (int i = 0; i < width; ++i) {
        const CRect r(rect.left + i, rect.top + i, rect.right - i, rect.bottom - i);
        if (r.IsRectEmpty()) break;
        surface.Fill(CRect(r.left, r.top, r.right, r.top + 1), light);
        surface.Fill(CRect(r.left, r.top, r.left + 1, r.bottom), light);
        surface.Fill(CRect(r.left, r.bottom - 1, r.right, r.bottom), dark);
        surface.Fill(CRect(r.right - 1, r.top + 1, r.right, r.bottom), dark);
    }
}

void DrawFrame(CSurface& surface, const CRect& rect, std::uint32_t color) { DrawBevel(surface, rect, color, color); }

void DrawDialogPanel(CSurface& surface, CSize shown) {
    // Covers the area outside the shown part too, where callers later place the lit faces.
    surface.Fill(surface.Bounds(), kNavy);
    const CRect rect(CPoint(0, 0), shown);
    FillVerticalGradient(surface, rect, Mix(kPanel, kWhite, 0.06), Mix(kPanel, kNavy, 0.55));
    DrawBevel(surface, rect, kBevelLight, kBevelDark);
}

void DrawSunkenWell(CSurface& surface, const CRect& rect, std::uint32_t fill) {
    surface.Fill(rect, fill);
    // The bevel lies one pixel outside the rectangle, so the well keeps its full size but needs a
    // free pixel around it. Swapping light and dark makes it look sunken.
    DrawBevel(surface, CRect(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1), kBevelDark, kBevelLight);
}

namespace {

const char* FaceName(Face face) {
    switch (face) {
    case Face::PGothic:
        return "ＭＳ Ｐゴシック";
    case Face::PMincho:
        return "ＭＳ Ｐ明朝";
    case Face::Mincho:
        return "ＭＳ 明朝";
    case Face::Gothic:
    default:
        return "ＭＳ ゴシック";
    }
}

bool MakeFont(CFont& font, const TextStyle& style) {
    // A negative height asks for character height rather than cell height. Without smoothing,
    // glyph pixels have exactly the text colour, which a screen that recolours labels by pixel
    // value depends on.
    return font.CreateFont(-style.height, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           style.smooth ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY, DEFAULT_PITCH,
                           FaceName(style.face));
}

} // namespace

void DrawCaption(CSurface& surface, const CRect& rect, const char* text, const TextStyle& style, UINT format) {
    // Declared before the context so that it is destroyed after it; a font must outlive the
    // context it is selected into.
    CFont font;
    if (!MakeFont(font, style)) return;
    CDC dc;
    dc.AttachToSurface(&surface, CPoint(0, 0), surface.Bounds());
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(FromSurfaceColor(style.color));
    CRect target = rect;
    // DT_NOPREFIX keeps an ampersand in the text as a plain character.
    dc.DrawText(text, -1, &target, format | DT_NOPREFIX);
}

void DrawOutlinedCaption(CSurface& surface, const CRect& rect, const char* text, const TextStyle& style,
                         std::uint32_t outline, int outlineWidth, UINT format) {
    TextStyle shadow = style;
    shadow.color = outline;
    // Stamps the text at each offset in the square around it, then the real text on top. Width 1
    // takes 8 stamps and width 2 takes 24, each a full caption call.
    for (int dy = -outlineWidth; dy <= outlineWidth; ++dy)
        for (int dx = -outlineWidth; dx <= outlineWidth; ++dx)
            if (dx != 0 || dy != 0) DrawCaption(surface, rect + CPoint(dx, dy), text, shadow, format);
    DrawCaption(surface, rect, text, style, format);
}

// Measures with the same font DrawCaption would use, on a one-pixel surface that only gives the
// context something to attach to. Returns 0 when the font cannot be made, which callers read as
// fitting.
int CaptionWidth(const char* text, const TextStyle& style) {
    CFont font;
    if (!MakeFont(font, style)) return 0;
    CSurface scratch(1, 1);
    CDC dc;
    dc.AttachToSurface(&scratch, CPoint(0, 0), scratch.Bounds());
    dc.SelectObject(&font);
    return dc.GetTextExtent(text, static_cast<int>(std::char_traits<char>::length(text))).cx;
}

TextStyle CaptionStyle(int height, std::uint32_t color, bool bold) {
    TextStyle style;
    style.height = height;
    style.color = color;
    style.bold = bold;
    return style;
}

void DrawFittedCaption(CSurface& surface, const CRect& rect, const char* text, int height, std::uint32_t color,
                       UINT format) {
    TextStyle style = CaptionStyle(height, color);
    // Shrinks a pixel at a time, stopping at 8 even if the text is still too wide.
    while (style.height > 8 && CaptionWidth(text, style) > rect.Width())
        --style.height;
    DrawCaption(surface, rect, text, style, format);
}

void DrawPanelButton(CSurface& surface, const CRect& rect, const char* caption, bool lit, const CRect* marker,
                     int textHeight) {
    const std::uint32_t fill = lit ? kPanelLit : kPanel;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    const CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    DrawBevel(surface, inner, lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    CRect text = inner;
    if (marker) {
        DrawBevel(surface, CRect(marker->left - 1, marker->top - 1, marker->right + 1, marker->bottom + 1), kBevelDark,
                  kBevelLight);
        surface.Fill(*marker, kNearBlack);
        // The marker is in surface coordinates, like the button; the caption is centred in what
        // remains to its right.
        text.left = marker->right + 3;
    }
    // The shadow goes first, one pixel right and down. Its rectangle has the same width, so both
    // passes settle on the same text height.
    DrawFittedCaption(surface, text + CPoint(1, 1), caption, textHeight, kBevelDark,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    DrawFittedCaption(surface, text, caption, textHeight, lit ? kYellow : kWhite,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace assetgen
