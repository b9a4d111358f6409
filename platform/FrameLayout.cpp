#include "platform/FrameLayout.h"

#include <algorithm>

#include "platform/WindowDefs.h"

namespace {

struct Insets {
    int windowEdge = 0;
    int frame = 0;
    int caption = 0;
    int menu = 0;
    int staticEdge = 0;
    int clientEdge = 0;
};

Insets ComputeInsets(DWORD style, DWORD exStyle, bool hasMenuBar) {
    Insets in;
    exStyle = EffectiveExStyle(style, exStyle);
    if (exStyle & WS_EX_WINDOWEDGE) in.windowEdge = kMetricEdge;
    if (style & WS_THICKFRAME) {
        in.frame = kMetricThickFrame;
    } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
        in.frame = kMetricDlgFrame;
    } else if (style & WS_BORDER) {
        in.frame = kMetricBorder;
    }
    if ((style & WS_CAPTION) == WS_CAPTION) {
        in.caption = (exStyle & WS_EX_TOOLWINDOW) ? kMetricSmallCaption : kMetricCaption;
    }
    if (hasMenuBar && !(style & WS_CHILD)) in.menu = kMetricMenu;
    if (exStyle & WS_EX_STATICEDGE) in.staticEdge = kMetricBorder;
    if (exStyle & WS_EX_CLIENTEDGE) in.clientEdge = kMetricEdge;
    return in;
}

} // namespace

DWORD EffectiveExStyle(DWORD style, DWORD exStyle) {
    if ((style & (WS_DLGFRAME | WS_THICKFRAME)) || (exStyle & WS_EX_DLGMODALFRAME)) exStyle |= WS_EX_WINDOWEDGE;
    return exStyle;
}

FrameLayout ComputeFrameLayout(CSize windowSize, DWORD style, DWORD exStyle, bool hasMenuBar) {
    Insets in = ComputeInsets(style, exStyle, hasMenuBar);
    FrameLayout layout;
    layout.window = CRect(CPoint(0, 0), windowSize);
    layout.windowEdge = in.windowEdge;
    layout.frame = in.frame;
    layout.clientEdge = in.clientEdge;
    layout.staticEdge = in.staticEdge;

    CRect inner(0, 0, windowSize.cx, windowSize.cy);
    inner.DeflateRect(in.windowEdge + in.frame, in.windowEdge + in.frame);
    if (in.caption) {
        layout.caption = CRect(inner.left, inner.top, inner.right, inner.top + in.caption);
        layout.smallCaption = in.caption == kMetricSmallCaption;
        inner.top += in.caption;
        if (style & WS_SYSMENU) {
            // A square button with a 2-pixel margin, at the right end of the caption.
            int side = in.caption - 4;
            layout.closeBox = CRect(layout.caption.right - 2 - side - 2, layout.caption.top + 2,
                                    layout.caption.right - 2, layout.caption.top + 2 + side);
            // Overlapped frames carry their icon at the left end; a click there opens the system
            // menu. Pop-ups, tool windows and modal-frame dialogs have none.
            if (!(style & WS_POPUP) && !layout.smallCaption && !(exStyle & WS_EX_DLGMODALFRAME)) {
                layout.sysMenuBox = CRect(layout.caption.left, layout.caption.top, layout.caption.left + in.caption,
                                          layout.caption.bottom);
            }
        }
    }
    if (in.menu) {
        layout.menuBar = CRect(inner.left, inner.top, inner.right, inner.top + in.menu);
        inner.top += in.menu;
    }
    layout.edgeRect = inner;
    inner.DeflateRect(in.staticEdge + in.clientEdge, in.staticEdge + in.clientEdge);

    bool vbar = (style & WS_VSCROLL) != 0;
    bool hbar = (style & WS_HSCROLL) != 0;
    if (vbar) {
        layout.vscroll =
            CRect(inner.right - kMetricScrollBar, inner.top, inner.right, inner.bottom - (hbar ? kMetricScrollBar : 0));
    }
    if (hbar) {
        layout.hscroll = CRect(inner.left, inner.bottom - kMetricScrollBar, inner.right - (vbar ? kMetricScrollBar : 0),
                               inner.bottom);
    }
    if (vbar && hbar) {
        layout.sizeBox =
            CRect(inner.right - kMetricScrollBar, inner.bottom - kMetricScrollBar, inner.right, inner.bottom);
    }
    if (vbar) inner.right -= kMetricScrollBar;
    if (hbar) inner.bottom -= kMetricScrollBar;
    // A window smaller than its frame has an empty client area at the frame's inside corner.
    inner.right = std::max(inner.right, inner.left);
    inner.bottom = std::max(inner.bottom, inner.top);
    layout.client = inner;
    return layout;
}

BOOL AdjustWindowRectEx(CRect* rect, DWORD style, BOOL hasMenu, DWORD exStyle) {
    if (!rect) return FALSE;
    Insets in = ComputeInsets(style, exStyle, hasMenu != FALSE);
    int side = in.windowEdge + in.frame + in.staticEdge + in.clientEdge;
    rect->InflateRect(side, side + in.caption + in.menu, side, side);
    return TRUE;
}

BOOL AdjustWindowRect(CRect* rect, DWORD style, BOOL hasMenu) { return AdjustWindowRectEx(rect, style, hasMenu, 0); }

ScrollBarParts ComputeScrollBarParts(const CRect& bar, bool vertical, const SCROLLINFO& info) {
    ScrollBarParts parts;
    const int length = vertical ? bar.Height() : bar.Width();
    // Arrows are square, shrinking when the bar is too short for two of them.
    const int arrow = std::min(kMetricScrollBar, length / 2);
    if (vertical) {
        parts.arrowLow = CRect(bar.left, bar.top, bar.right, bar.top + arrow);
        parts.arrowHigh = CRect(bar.left, bar.bottom - arrow, bar.right, bar.bottom);
        parts.shaft = CRect(bar.left, bar.top + arrow, bar.right, bar.bottom - arrow);
    } else {
        parts.arrowLow = CRect(bar.left, bar.top, bar.left + arrow, bar.bottom);
        parts.arrowHigh = CRect(bar.right - arrow, bar.top, bar.right, bar.bottom);
        parts.shaft = CRect(bar.left + arrow, bar.top, bar.right - arrow, bar.bottom);
    }
    const int shaft = vertical ? parts.shaft.Height() : parts.shaft.Width();
    const int span = info.nMax - info.nMin + 1;
    const int page = static_cast<int>(info.nPage);
    const int maxPos = info.nMax - std::max(page - 1, 0);
    if (span <= 1 || maxPos <= info.nMin || shaft <= 0) return parts; // nothing to scroll: no thumb
    constexpr int kMinThumb = 8;
    int thumb = page > 0 ? static_cast<int>(static_cast<long long>(shaft) * page / span) : kMetricScrollBar;
    thumb = std::clamp(thumb, std::min(kMinThumb, shaft), shaft);
    const int travel = shaft - thumb;
    const int pos = std::clamp(info.nPos, info.nMin, maxPos);
    const int offset = static_cast<int>(static_cast<long long>(travel) * (pos - info.nMin) / (maxPos - info.nMin));
    if (vertical) {
        parts.thumb = CRect(bar.left, parts.shaft.top + offset, bar.right, parts.shaft.top + offset + thumb);
    } else {
        parts.thumb = CRect(parts.shaft.left + offset, bar.top, parts.shaft.left + offset + thumb, bar.bottom);
    }
    return parts;
}
