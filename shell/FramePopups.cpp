#include "shell/FramePopups.h"

#include "shell/MainFrame.h"

void CloseFramePointPanels(CMainFrame& frame) { frame.ClosePointPanels(); }

void CloseFramePopups(CMainFrame& frame) { frame.CloseAllPopups(); }

void NotifyFramePopups(CMainFrame& frame, int kind, CObject* object, int extra) {
    frame.NotifyObjectChanged(kind, object, extra);
}
