#include "core/Notice.h"

#include <cstdio>
#include <string>

#include "platform/Sjis.h"

namespace {

INoticeReceiver* g_receiver = nullptr;

int DefaultAnswer(const Notice& notice) {
    if (notice.defaultButton != -1) return notice.defaultButton;
    return notice.style == 1 ? kNoticeNo : kNoticeOk;
}

} // namespace

INoticeReceiver* SetNoticeReceiver(INoticeReceiver* receiver) {
    INoticeReceiver* previous = g_receiver;
    g_receiver = receiver;
    return previous;
}

int ShowNotice(const Notice& notice) {
    if (g_receiver) return g_receiver->ShowNotice(notice);
    std::string line = "[notice";
    if (!notice.caption.IsEmpty()) line += " " + Cp932ToUtf8(notice.caption.GetString());
    line += "] " + Cp932ToUtf8(notice.text.GetString()) + '\n';
    std::fputs(line.c_str(), stderr);
    return DefaultAnswer(notice);
}

int ShowNotice(const char* caption, const CString& text) {
    Notice notice;
    notice.caption = caption;
    notice.text = text;
    return ShowNotice(notice);
}

int ShowPlainNotice(const CString& text) {
    Notice notice;
    notice.text = text;
    notice.plainBox = true;
    return ShowNotice(notice);
}
