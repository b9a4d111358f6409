#pragma once
// A parent window for the list view, header and tree view tests: it writes every notification
// its children send into a log of short lines ("ITEMCHANGED 2 0>3"), answers owner-draw questions
// and lets a test decide the answer to a notification.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/ListCtrlDefs.h"
#include "platform/Wnd.h"

namespace cctest {

inline std::string Hex(std::uintptr_t v) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%lx", static_cast<unsigned long>(v));
    return buffer;
}

class CNotifyParent : public CWnd {
public:
    std::vector<std::string> m_log;
    // Decides the answer to a notification (logged first); without it every answer is 0.
    std::function<LRESULT(NMHDR*)> m_answer;
    // Owner drawing: the height given to WM_MEASUREITEM (0 leaves the control's own) and what
    // WM_DRAWITEM does besides being logged.
    int m_measureHeight = 0;
    int m_measureCount = 0;
    std::vector<DRAWITEMSTRUCT> m_draws;
    std::function<void(const DRAWITEMSTRUCT&)> m_onDraw;
    std::vector<std::string> m_contextMenus;
    bool m_bareClicks = false; // the children are trees, whose clicks carry no row

    BOOL CreateTop(const CRect& rect) {
        return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "parent", WS_POPUP | WS_VISIBLE, rect.left, rect.top,
                        rect.Width(), rect.Height(), nullptr, nullptr);
    }

    // The lines whose text starts with prefix.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : m_log) {
            if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
        }
        return out;
    }

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        m_log.push_back(Describe(header));
        *result = m_answer ? m_answer(header) : 0;
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MEASUREITEM) {
            ++m_measureCount;
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (m_measureHeight > 0) measure->itemHeight = static_cast<UINT>(m_measureHeight);
            return TRUE;
        }
        if (message == WM_DRAWITEM) {
            const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            m_draws.push_back(*draw);
            if (m_onDraw) m_onDraw(*draw);
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void OnContextMenu(CWnd* wnd, CPoint point) override {
        m_contextMenus.push_back((wnd ? "from " + Hex(reinterpret_cast<std::uintptr_t>(wnd->m_hWnd)) : "none") +
                                 " at " + std::to_string(point.x) + "," + std::to_string(point.y));
    }

private:
    std::string Describe(const NMHDR* h) const {
        auto n = [](long long v) { return std::to_string(v); };
        switch (h->code) {
        case LVN_ITEMCHANGING:
        case LVN_ITEMCHANGED: {
            const auto* nm = reinterpret_cast<const NMLISTVIEW*>(h);
            return std::string(h->code == LVN_ITEMCHANGED ? "ITEMCHANGED " : "ITEMCHANGING ") + n(nm->iItem) + " " +
                   n(nm->uOldState) + ">" + n(nm->uNewState);
        }
        case LVN_COLUMNCLICK:
            return "COLUMNCLICK " + n(reinterpret_cast<const NMLISTVIEW*>(h)->iSubItem);
        case LVN_KEYDOWN:
            return "LVKEYDOWN " + n(reinterpret_cast<const NMLVKEYDOWN*>(h)->wVKey);
        case NM_CLICK:
        case NM_DBLCLK:
        case NM_RCLICK: {
            const char* name = h->code == NM_CLICK ? "CLICK " : h->code == NM_DBLCLK ? "DBLCLK " : "RCLICK ";
            // A tree's clicks carry a bare header.
            if (m_bareClicks) return name;
            const auto* nm = reinterpret_cast<const NMITEMACTIVATE*>(h);
            return name + n(nm->iItem) + " " + n(nm->iSubItem);
        }
        case NM_RETURN:
            return "RETURN";
        case NM_SETFOCUS:
            return "SETFOCUS";
        case NM_KILLFOCUS:
            return "KILLFOCUS";
        case HDN_BEGINTRACK:
        case HDN_TRACK:
        case HDN_ENDTRACK:
        case HDN_ITEMCHANGING:
        case HDN_ITEMCHANGED:
        case HDN_ITEMCLICK:
        case HDN_ITEMDBLCLICK:
        case HDN_DIVIDERDBLCLICK: {
            const auto* nm = reinterpret_cast<const NMHEADER*>(h);
            std::string name = h->code == HDN_BEGINTRACK     ? "BEGINTRACK"
                               : h->code == HDN_TRACK        ? "TRACK"
                               : h->code == HDN_ENDTRACK     ? "ENDTRACK"
                               : h->code == HDN_ITEMCHANGING ? "HDCHANGING"
                               : h->code == HDN_ITEMCHANGED  ? "HDCHANGED"
                               : h->code == HDN_ITEMCLICK    ? "HDCLICK"
                               : h->code == HDN_ITEMDBLCLICK ? "HDDBLCLICK"
                                                             : "DIVIDERDBLCLICK";
            std::string line = name + " " + n(nm->iItem);
            if (nm->pitem && (nm->pitem->mask & HDI_WIDTH)) line += " w" + n(nm->pitem->cxy);
            return line;
        }
        case TVN_ITEMEXPANDING:
        case TVN_ITEMEXPANDED: {
            const auto* nm = reinterpret_cast<const NMTREEVIEW*>(h);
            return std::string(h->code == TVN_ITEMEXPANDING ? "EXPANDING " : "EXPANDED ") +
                   (nm->action == TVE_EXPAND ? "open " : "close ") +
                   Hex(reinterpret_cast<std::uintptr_t>(nm->itemNew.hItem));
        }
        case TVN_SELCHANGING:
        case TVN_SELCHANGED: {
            const auto* nm = reinterpret_cast<const NMTREEVIEW*>(h);
            return std::string(h->code == TVN_SELCHANGING ? "SELCHANGING " : "SELCHANGED ") +
                   Hex(reinterpret_cast<std::uintptr_t>(nm->itemOld.hItem)) + ">" +
                   Hex(reinterpret_cast<std::uintptr_t>(nm->itemNew.hItem)) + " by" + n(nm->action);
        }
        case TVN_KEYDOWN:
            return "TVKEYDOWN " + n(reinterpret_cast<const NMTVKEYDOWN*>(h)->wVKey);
        default:
            return "CODE " + n(h->code);
        }
    }
};

} // namespace cctest
