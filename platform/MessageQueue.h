#pragma once
// The one posted-message queue of the GUI thread. Posting is safe from any thread (the animation
// timer posts its ticks from its own); everything else runs on the GUI thread.
#include <deque>
#include <functional>
#include <mutex>

#include "platform/WinTypes.h"

class CMessageQueue {
public:
    // Appends a message; then calls the wake handler so that a blocked wait returns.
    void Post(const MSG& msg);
    // The oldest message, removed when remove is true. False when the queue is empty.
    bool Peek(MSG& out, bool remove);
    bool IsEmpty() const;
    int GetCount() const;
    // Drops every queued message with this id, whatever its window; returns how many.
    int RemoveMessages(UINT message);
    // Drops every queued message for this window (it is being destroyed).
    int RemoveWindowMessages(HWND hwnd);

    // The quit request: a flag rather than a queued message, so that it is seen only once the
    // messages posted before it have been handled.
    void PostQuit(int exitCode);
    bool IsQuitPending() const;
    // Clears the request and gives its code; false when none is pending.
    bool TakeQuit(int& exitCode);

    // Called (outside the lock) after every post and quit request.
    void SetWakeHandler(std::function<void()> wake);

private:
    void Wake();

    mutable std::mutex m_mutex;
    std::deque<MSG> m_messages;
    bool m_quit = false;
    int m_quitCode = 0;
    std::function<void()> m_wake;
};
