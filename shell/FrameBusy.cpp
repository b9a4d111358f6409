#include "shell/FrameBusy.h"

#include "shell/MainFrame.h"

BOOL IsFrameBusy(const CMainFrame& frame) { return frame.IsBusy(); }

void SetFrameDataWindowBusy(CMainFrame& frame, int value) { frame.SetDataWindowBusy(value); }

void SetFrameScaleMode(CMainFrame& frame, int value) { frame.SetScaleMode(value); }
