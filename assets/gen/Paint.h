#pragma once
// The drawing the picture generator needs beyond the DC: filled polygons and ellipses for
// silhouettes, gradients, bevelled panels in the game's colours, and captions drawn with the
// game's own fonts, so a label in a picture looks like the texts the screens draw around it.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/DC.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"
#include "platform/Types.h"

namespace assetgen {

constexpr std::uint32_t Rgb(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}
// t from 0 (a) to 1 (b).
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t);

// The one look of the game's panels: the message box colour and what goes with it.
constexpr std::uint32_t kPanel = Rgb(13, 79, 95);
constexpr std::uint32_t kPanelLit = Rgb(30, 124, 146);
constexpr std::uint32_t kNavy = Rgb(8, 28, 56);
constexpr std::uint32_t kBevelLight = Rgb(150, 210, 220);
constexpr std::uint32_t kBevelDark = Rgb(4, 30, 38);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
constexpr std::uint32_t kYellow = Rgb(255, 255, 0);
// Opaque art keeps off the key colours; this is the darkest "black" it uses.
constexpr std::uint32_t kNearBlack = Rgb(6, 6, 8);

struct PointF {
    double x;
    double y;
};

void FillVerticalGradient(CSurface& surface, const CRect& rect, std::uint32_t top, std::uint32_t bottom);
// Even-odd fill over pixel centres.
void FillPolygon(CSurface& surface, const std::vector<PointF>& points, std::uint32_t color);
void FillPolygon(CSurface& surface, std::initializer_list<PointF> points, std::uint32_t color);
void FillEllipse(CSurface& surface, double cx, double cy, double rx, double ry, std::uint32_t color);
// A line of the given thickness, as a filled quadrilateral.
void DrawThickLine(CSurface& surface, PointF from, PointF to, double thickness, std::uint32_t color);
// Pixels blended towards color by alpha (0-255), clipped to the surface.
void BlendPixel(CSurface& surface, int x, int y, std::uint32_t color, int alpha);
// A frame of the given width: light on the top and left edges, dark on the bottom and right.
void DrawBevel(CSurface& surface, const CRect& rect, std::uint32_t light, std::uint32_t dark, int width = 1);
void DrawFrame(CSurface& surface, const CRect& rect, std::uint32_t color);
// A dialog's picture: the whole surface navy, the shown part from the top left a bevelled panel
// shading from light to dark; the faces below it lie on the navy.
void DrawDialogPanel(CSurface& surface, CSize shown);
// A well filled with the colour and sunk by a bevel just outside it, for a value the screen writes.
void DrawSunkenWell(CSurface& surface, const CRect& rect, std::uint32_t fill);

// Game faces by their CP932 names.
enum class Face { Gothic, PGothic, PMincho, Mincho };

struct TextStyle {
    Face face = Face::Gothic;
    int height = 16; // em in pixels
    bool bold = false;
    bool smooth = false; // grey-level glyphs, for the large title letters
    std::uint32_t color = kWhite;
};

// text is CP932.
void DrawCaption(CSurface& surface, const CRect& rect, const char* text, const TextStyle& style,
                 UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE);
// The caption with a one-pixel dark outline, readable on any background.
void DrawOutlinedCaption(CSurface& surface, const CRect& rect, const char* text, const TextStyle& style,
                         std::uint32_t outline, int outlineWidth = 1,
                         UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE);
int CaptionWidth(const char* text, const TextStyle& style);

// A Gothic style of the height and colour.
TextStyle CaptionStyle(int height, std::uint32_t color, bool bold = false);
// The caption in the largest size up to height that fits the rectangle's width.
void DrawFittedCaption(CSurface& surface, const CRect& rect, const char* text, int height, std::uint32_t color,
                       UINT format);
// A bevelled button face of the panels, brighter with a yellow caption when lit; with a marker
// well, the caption sits right of it.
void DrawPanelButton(CSurface& surface, const CRect& rect, const char* caption, bool lit, const CRect* marker,
                     int textHeight);

} // namespace assetgen
