#pragma once
// The main frame's busy flags as the screens read and set them (CMainFrame::IsBusy and its
// setters).
#include "platform/Types.h"

class CMainFrame;

// A busy flag is set, or the phase is not one in which the player may act.
BOOL IsFrameBusy(const CMainFrame& frame);
// A command started from a data window runs.
void SetFrameDataWindowBusy(CMainFrame& frame, int value);
// The line or circle scale is on.
void SetFrameScaleMode(CMainFrame& frame, int value);
