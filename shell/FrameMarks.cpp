#include "shell/FrameMarks.h"

#include "shell/MainFrame.h"

IMainMapScreen* GetFrameMainMap() {
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetMainMapScreen() : nullptr;
}

IMainMapScreen* MainMapOf(CMainFrame& frame) { return frame.GetMainMapScreen(); }
