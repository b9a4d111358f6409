/*
 * Turns window messages into text that tests can compare. A message enters WindowProc, passes an
 * optional hook and goes to CWnd, which calls the matching handler; that writes its line and then
 * either stops there or calls the base for the default behaviour. Flags and hooks, set by the
 * test, change painting, lifetime and replies.
 */
#pragma once
// Windows for the window-system tests: they write what happens to them into a shared log, as
// "name:EVENT" lines, and can paint a solid colour.
#include <functional>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/Wnd.h"

namespace wndtest {

using Log = std::vector<std::string>;

// Tests compare these strings exactly, so a changed format or an added Note breaks their expected
// lines.
class CLogWnd : public CWnd {
public:
    CLogWnd(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}

    // Top-level window at a screen rectangle.
    BOOL CreateTop(DWORD style, const CRect& rect, CWnd* owner = nullptr, DWORD exStyle = 0,
                   const char* className = nullptr) {
        return CreateEx(exStyle, className, m_name.c_str(), style, rect, owner, 0);
    }
    // The rectangle is in the parent's client coordinates. A style passed here replaces the
    // default, so it must include WS_CHILD itself.
    BOOL CreateChild(CWnd* parent, const CRect& rect, UINT id = 0, DWORD style = WS_CHILD | WS_VISIBLE,
                     const char* className = nullptr) {
        return CreateEx(0, className, m_name.c_str(), style, rect, parent, id);
    }

    // Does nothing when the window was made with a null log.
    void Note(const std::string& what) {
        if (m_log) m_log->push_back(m_name + ":" + what);
    }

    COLORREF m_fill = RGB(0, 0, 0);
    bool m_paintFill = false;
    bool m_eraseNothing = false; // the game's views: no erasing, the picture is kept
    // Only for windows made with new: PostNcDestroy then deletes the object.
    bool m_deleteSelf = false;
    // Set to true by the destructor, so the bool it points to must outlive the window.
    bool* m_deletedFlag = nullptr;
    std::function<void(UINT, WPARAM, LPARAM)> m_onMessage;
    std::function<void()> m_onTimer;
    std::function<void()> m_onLButtonDown;
    LRESULT m_registeredAnswer = 0;

    ~CLogWnd() override {
        if (m_deletedFlag) *m_deletedFlag = true;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Runs before the handler and cannot stop the message; it must not delete the window,
        // which the next line still uses.
        if (m_onMessage) m_onMessage(message, wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int OnCreate(LPCREATESTRUCT cs) override {
        Note("CREATE");
        return CWnd::OnCreate(cs);
    }
    void OnDestroy() override {
        Note("DESTROY");
        CWnd::OnDestroy();
    }
    void OnNcDestroy() override {
        Note("NCDESTROY");
        CWnd::OnNcDestroy();
    }
    void PostNcDestroy() override {
        if (m_deleteSelf) delete this;
    }
    void OnPaint() override {
        // Made even when nothing is drawn: it validates the update region, without which WM_PAINT
        // would keep coming.
        CPaintDC dc(this);
        Note("PAINT");
        if (m_paintFill) {
            CRect client;
            GetClientRect(&client);
            dc.FillSolidRect(client, m_fill);
        }
    }
    BOOL OnEraseBkgnd(CDC* dc) override {
        // TRUE claims the background is done, so the old pixels stay.
        if (m_eraseNothing) return TRUE;
        return CWnd::OnEraseBkgnd(dc);
    }
    void OnLButtonDown(UINT flags, CPoint pt) override {
        Note("LDOWN " + std::to_string(pt.x) + "," + std::to_string(pt.y) + " f" + std::to_string(flags));
        if (m_onLButtonDown) m_onLButtonDown();
    }
    void OnLButtonUp(UINT, CPoint pt) override { Note("LUP " + std::to_string(pt.x) + "," + std::to_string(pt.y)); }
    void OnLButtonDblClk(UINT, CPoint pt) override {
        Note("LDBL " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
    void OnRButtonDown(UINT, CPoint) override { Note("RDOWN"); }
    void OnRButtonUp(UINT flags, CPoint pt) override {
        Note("RUP");
        // The default handling of the release leads to WM_CONTEXTMENU, so RUP is logged before
        // CONTEXT.
        CWnd::OnRButtonUp(flags, pt);
    }
    void OnMouseMove(UINT, CPoint pt) override { Note("MOVE " + std::to_string(pt.x) + "," + std::to_string(pt.y)); }
    BOOL OnMouseWheel(UINT, short delta, CPoint) override {
        Note("WHEEL " + std::to_string(delta));
        return TRUE;
    }
    void OnContextMenu(CWnd* wnd, CPoint pt) override {
        Note("CONTEXT " + std::to_string(pt.x) + "," + std::to_string(pt.y) + (wnd == this ? " self" : " other"));
    }
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override {
        Note("KEYDOWN " + std::to_string(ch));
        CWnd::OnKeyDown(ch, repeat, flags);
    }
    void OnChar(UINT ch, UINT, UINT) override { Note("CHAR " + std::to_string(ch)); }
    void OnTimer(UINT_PTR id) override {
        Note("TIMER " + std::to_string(id));
        if (m_onTimer) m_onTimer();
    }
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override {
        Note("ACTIVATE " + std::to_string(state));
        CWnd::OnActivate(state, other, minimized);
    }
    void OnSetFocus(CWnd*) override { Note("SETFOCUS"); }
    void OnKillFocus(CWnd*) override { Note("KILLFOCUS"); }
    void OnEnable(BOOL enable) override { Note(enable ? "ENABLE" : "DISABLE"); }
    void OnCaptureChanged(CWnd*) override { Note("CAPTURECHANGED"); }
    void OnClose() override {
        Note("CLOSE");
        // The default close destroys the window.
        CWnd::OnClose();
    }
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM) override {
        // Logs the message as an offset from WM_REGISTERED_FIRST, so that number itself shows as
        // "REG 0".
        Note("REG " + std::to_string(message - WM_REGISTERED_FIRST) + " " + std::to_string(wParam));
        return m_registeredAnswer;
    }

    // Not owned; it must outlive the window, which logs up to its destruction.
    Log* m_log;
    std::string m_name;
};

} // namespace wndtest
