#include "platform/MessageQueue.h"

#include <algorithm>

void CMessageQueue::Post(const MSG& msg) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back(msg);
    }
    Wake();
}

bool CMessageQueue::Peek(MSG& out, bool remove) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_messages.empty()) return false;
    out = m_messages.front();
    if (remove) m_messages.pop_front();
    return true;
}

bool CMessageQueue::IsEmpty() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.empty();
}

int CMessageQueue::GetCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_messages.size());
}

int CMessageQueue::RemoveMessages(UINT message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto before = m_messages.size();
    std::erase_if(m_messages, [message](const MSG& m) { return m.message == message; });
    return static_cast<int>(before - m_messages.size());
}

int CMessageQueue::RemoveWindowMessages(HWND hwnd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto before = m_messages.size();
    std::erase_if(m_messages, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    return static_cast<int>(before - m_messages.size());
}

void CMessageQueue::PostQuit(int exitCode) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
        m_quitCode = exitCode;
    }
    Wake();
}

bool CMessageQueue::IsQuitPending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_quit;
}

bool CMessageQueue::TakeQuit(int& exitCode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_quit) return false;
    m_quit = false;
    exitCode = m_quitCode;
    return true;
}

void CMessageQueue::SetWakeHandler(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wake = std::move(wake);
}

void CMessageQueue::Wake() {
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wake = m_wake;
    }
    if (wake) wake();
}
