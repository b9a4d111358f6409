#include "shell/RegisteredMessages.h"

#include "platform/Wnd.h"

namespace {

constexpr const char* kCloseName = "Velmora_QELT_CMainFrame_CLOSE";
constexpr const char* kTriggerName = "Velmora_QELT_CMainFrame_TRIGGER";
constexpr const char* kNextStepName = "Velmora_QELT_CMainFrame_NEXT_STEP";

} // namespace

UINT GetCloseMessage() { return RegisterWindowMessage(kCloseName); }
UINT GetTriggerMessage() { return RegisterWindowMessage(kTriggerName); }
UINT GetNextStepMessage() { return RegisterWindowMessage(kNextStepName); }

void RegisterFrameMessages() {
    GetCloseMessage();
    GetTriggerMessage();
    GetNextStepMessage();
}

BOOL PostStep(CWnd& target, TurnStep step, LPARAM lParam) {
    return target.PostMessage(GetTriggerMessage(), static_cast<WPARAM>(StepCode(step)), lParam);
}

LRESULT SendStep(CWnd& target, TurnStep step, LPARAM lParam) {
    return target.SendMessage(GetTriggerMessage(), static_cast<WPARAM>(StepCode(step)), lParam);
}
