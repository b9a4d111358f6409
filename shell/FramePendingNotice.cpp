#include "shell/FramePendingNotice.h"

#include "core/Notice.h"
#include "shell/FrameAccess.h"
#include "shell/MainFrame.h"

int GetFramePendingNotice(const CMainFrame& frame) { return frame.m_nPendingNotice; }

void SetFramePendingNotice(CMainFrame& frame, int code) { frame.m_nPendingNotice = code; }

const char* GetPendingNoticeText(int code) {
    return code == kPendingNoticeAirOrder ? "現在実行中の根拠地航空機序列変更を\n終了して下さい" : "";
}

bool RefuseForPendingNotice(const char* caption) {
    const CMainFrame* frame = GetMainFrame();
    if (!frame || frame->m_nPendingNotice == kPendingNoticeNone) return false;
    ShowNotice(caption, GetPendingNoticeText(frame->m_nPendingNotice));
    return true;
}
