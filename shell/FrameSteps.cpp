#include "shell/FrameSteps.h"

#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"

BOOL PostFrameStep(TurnStep step, LPARAM lParam) {
    CMainFrame* frame = GetMainFrame();
    return frame ? PostStep(*frame, step, lParam) : FALSE;
}
