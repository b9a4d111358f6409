#pragma once
// Where the non-client parts of a window lie, from its styles alone: frame, caption, menu bar,
// client edge, scroll bars and the client area. The window manager sizes client areas with it,
// hit-tests with it and hands its rectangles to the painting helpers, so all three agree.
#include "platform/Geometry.h"
#include "platform/WinTypes.h"

struct FrameLayout {
    CRect window;       // (0,0) and the window's size
    int windowEdge = 0; // raised outer edge of captioned and framed windows
    int frame = 0;      // dialog frame, sizing frame or thin border inside the window edge
    CRect caption;      // empty when the window has no caption
    bool smallCaption = false;
    CRect closeBox;     // empty without a system menu
    CRect sysMenuBox;   // the caption's left square that opens the system menu; empty without one
    CRect menuBar;      // empty without a menu bar
    int clientEdge = 0; // sunken edge around scroll bars and client area
    int staticEdge = 0;
    CRect edgeRect; // the outside of the client and static edges
    CRect vscroll;  // empty when the window shows no vertical bar
    CRect hscroll;
    CRect sizeBox; // the corner between two scroll bars
    CRect client;
};

// Windows with a caption, a dialog frame or a sizing frame get the raised window edge, as the
// classic look gives them; callers see it in GetExStyle.
DWORD EffectiveExStyle(DWORD style, DWORD exStyle);

// Every rectangle in window coordinates (origin at the window's top-left corner).
FrameLayout ComputeFrameLayout(CSize windowSize, DWORD style, DWORD exStyle, bool hasMenuBar);

// Grows a client rectangle to the window rectangle of these styles. Scroll bars are not counted,
// as the classic function does not count them.
BOOL AdjustWindowRectEx(CRect* rect, DWORD style, BOOL hasMenu, DWORD exStyle);
BOOL AdjustWindowRect(CRect* rect, DWORD style, BOOL hasMenu);

// The parts of a scroll bar: the two arrow buttons, the shaft between them and the thumb in the
// shaft (empty when there is nothing to scroll). Hit testing and painting both use these.
struct SCROLLINFO;
struct ScrollBarParts {
    CRect arrowLow;  // up or left
    CRect arrowHigh; // down or right
    CRect shaft;
    CRect thumb;
};
ScrollBarParts ComputeScrollBarParts(const CRect& bar, bool vertical, const SCROLLINFO& info);
