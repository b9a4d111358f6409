/*
 * Converts between the pixels of a magnified host window and those of the desktop rectangle it
 * shows, and copies that rectangle out for display. ChooseHostScale picks the factor, the two
 * mapping functions carry points each way, and the copy functions fill the surface.
 * CopyChangedVisibleArea relies on an earlier CopyVisibleArea having sized and filled the same
 * surface.
 */
#include "platform/HostView.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// Rounds towards minus infinity, so pixels left of or above the view stay outside it.
int FloorDiv(long long a, long long b) {
    long long q = a / b;
    // Division truncates towards zero, so a negative inexact quotient is one too high: -1 / 3
    // gives 0 and becomes -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return static_cast<int>(q);
}

} // namespace

int ChooseHostScale(CSize visible, CSize usableDisplay, const char* scaleSetting) {
    if (scaleSetting) {
        std::string_view text(scaleSetting);
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole string must be a number in range; "2x" or "0" falls through to the computed
        // factor.
        if (error == std::errc() && end == text.data() + text.size() && value >= 1 && value <= kMaxHostScale)
            return value;
    }
    if (visible.cx <= 0 || visible.cy <= 0) return 1;
    // A 640x480 area on a 1920x1040 display gives min(3, 2) = 2.
    const int fit = std::min(usableDisplay.cx / visible.cx, usableDisplay.cy / visible.cy);
    return std::clamp(fit, 1, kMaxHostScale);
}

CPoint HostToDesktop(CPoint host, CSize hostSize, const CRect& visible) {
    if (hostSize.cx <= 0 || hostSize.cy <= 0) return visible.TopLeft();
    return {visible.left + FloorDiv(static_cast<long long>(host.x) * visible.Width(), hostSize.cx),
            visible.top + FloorDiv(static_cast<long long>(host.y) * visible.Height(), hostSize.cy)};
}

CPoint DesktopToHost(CPoint desktop, CSize hostSize, const CRect& visible) {
    if (visible.IsRectEmpty()) return {0, 0};
    // The host pixels that show desktop pixel d run from ceil(d * host / view) up to one short of
    // ceil((d + 1) * host / view); take the middle one.
    auto axis = [](long long d, long long host, long long view) {
        // Negating before and after turns the floor into a ceiling. At factor 3, pixel 2 covers 6
        // to 8 and gives 7. When the host is smaller than the view a pixel may cover nothing, and
        // first is used.
        const long long first = -FloorDiv(-d * host, view);
        const long long last = -FloorDiv(-(d + 1) * host, view) - 1;
        return static_cast<int>(last >= first ? (first + last) / 2 : first);
    };
    return {axis(desktop.x - visible.left, hostSize.cx, visible.Width()),
            axis(desktop.y - visible.top, hostSize.cy, visible.Height())};
}

void CopyVisibleArea(const CSurface& desktop, const CRect& visible, CSurface& out) {
    const int width = std::max(visible.Width(), 0);
    const int height = std::max(visible.Height(), 0);
    const CRect inside = visible & desktop.Bounds();
    // Reallocating on every frame would cost more than the copy; the size rarely changes.
    if (out.Width() != width || out.Height() != height) {
        out.Resize(width, height, 0);
    } else if (inside != visible) {
        // The surface is reused, so the parts the desktop does not cover would otherwise keep the
        // previous frame's pixels.
        out.Fill(out.Bounds(), 0);
    }
    if (inside.IsRectEmpty()) return;
    const size_t bytes = static_cast<size_t>(inside.Width()) * sizeof(std::uint32_t);
    for (int y = inside.top; y < inside.bottom; ++y)
        std::memcpy(out.Row(y - visible.top) + (inside.left - visible.left), desktop.Row(y) + inside.left, bytes);
}

void CopyChangedVisibleArea(const CSurface& desktop, const CRect& visible, const CRect& changed, CSurface& out) {
    const CRect part = changed & visible & desktop.Bounds();
    if (part.IsRectEmpty()) return;
    out.Blit(desktop, part, CPoint(part.left - visible.left, part.top - visible.top));
}
