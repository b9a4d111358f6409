/*
 * Draws the parts that dialog pictures share by fixing a size, a colour and a format and passing
 * them on to the routines of Paint.h. The small pieces build on each other: the greyed button
 * starts from the small button, and the table heads and the Cancel and OK set are rows of labels
 * and buttons. Nothing is kept between calls, so a later call simply paints over an earlier one.
 */
#include "assets/gen/PanelDialogPaint.h"

#include "shell/CountTableLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kGreyed = Rgb(110, 120, 124);

} // namespace

void DrawBlackWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

void DrawPanelLabel(CSurface& surface, const CRect& rect, const char* text, UINT format) {
    DrawFittedCaption(surface, rect, text, 13, kPanelLabel, format);
}

void DrawSmallButton(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(surface, rect, caption, lit, nullptr, 13);
}

void DrawGreyedButton(CSurface& surface, const CRect& rect, const char* caption) {
    // The empty caption gives the bare unlit face, so that no white text lies under the grey one
    // drawn next.
    DrawSmallButton(surface, rect, "", false);
    DrawFittedCaption(surface, rect, caption, 13, kGreyed, kLabelCentre);
}

void DrawCountTableHeads(CSurface& surface, const char* typeHead, const CRect& countCell) {
    using namespace CountTableLayout;
    // Takes only left and right from the column's first cell; the height is fixed at y 12 to 29,
    // so the heads share one line whatever the cell's top is.
    const auto head = [](const CRect& first) { return CRect(first.left, 12, first.right, 29); };
    DrawPanelLabel(surface, head(TypeName(0)), typeHead);
    DrawPanelLabel(surface, head(KindName(0)), "区分");
    DrawPanelLabel(surface, head(NotMoved(0)), "未移動", kLabelRight);
    DrawPanelLabel(surface, head(Moved(0)), "移動済", kLabelRight);
    DrawPanelLabel(surface, head(countCell), "廃棄数", kLabelCentre);
}

void DrawCancelOk(CSurface& surface, const CRect& cancel, const CRect& ok, CPoint cancelLit, CPoint okLit,
                  CPoint okGreyed, CSize faceSize) {
    DrawSmallButton(surface, cancel, "取消", false);
    DrawSmallButton(surface, ok, "決定", false);
    DrawSmallButton(surface, CRect(cancelLit, faceSize), "取消", true);
    DrawSmallButton(surface, CRect(okLit, faceSize), "決定", true);
    DrawGreyedButton(surface, CRect(okGreyed, faceSize), "決定");
}

} // namespace assetgen
