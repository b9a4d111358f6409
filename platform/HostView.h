#pragma once
// How the host window looks at the desktop: it shows one rectangle of the desktop canvas (the
// main frame from its menu bar down), magnified by a whole factor. Shared by both back ends and
// kept free of SDL so the arithmetic can be tested alone.
#include "platform/Geometry.h"
#include "platform/Surface.h"

// TAMREL_SCALE wins when it holds a whole number from 1 to kMaxHostScale; otherwise the largest
// whole factor at which the visible area still fits the usable display area, at least 1.
constexpr int kMaxHostScale = 16;
int ChooseHostScale(CSize visible, CSize usableDisplay, const char* scaleSetting);

// Maps between host window pixels and the desktop when the host window of size hostSize shows
// 'visible'. Host points outside the window (a captured drag) map outside 'visible' the same way.
// DesktopToHost aims at the middle of the magnified pixel, so the two round-trip.
CPoint HostToDesktop(CPoint host, CSize hostSize, const CRect& visible);
CPoint DesktopToHost(CPoint desktop, CSize hostSize, const CRect& visible);

// Copies the 'visible' rectangle of the desktop into out, sized to it. What lies outside the
// desktop comes out black.
void CopyVisibleArea(const CSurface& desktop, const CRect& visible, CSurface& out);
// The same where out already holds that rectangle of a desktop of the same size as it was before
// it changed within 'changed' (desktop coordinates): only the changed part is copied.
void CopyChangedVisibleArea(const CSurface& desktop, const CRect& visible, const CRect& changed, CSurface& out);
