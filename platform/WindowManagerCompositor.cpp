// CWindowManager: the top-level surfaces put together on the desktop canvas and shown.
#include "platform/WindowManager.h"

#include "platform/Wnd.h"

namespace {

// The parts of the rectangles that `cover` leaves uncovered, as rectangles again: each one that
// meets it gives up to four bands around it.
std::vector<CRect> Uncovered(const std::vector<CRect>& parts, const CRect& cover) {
    std::vector<CRect> left;
    for (const CRect& part : parts) {
        const CRect hit = part & cover;
        if (hit.IsRectEmpty()) {
            left.push_back(part);
            continue;
        }
        if (part.top < hit.top) left.emplace_back(part.left, part.top, part.right, hit.top);
        if (hit.bottom < part.bottom) left.emplace_back(part.left, hit.bottom, part.right, part.bottom);
        if (part.left < hit.left) left.emplace_back(part.left, hit.top, hit.left, hit.bottom);
        if (hit.right < part.right) left.emplace_back(hit.right, hit.top, part.right, hit.bottom);
    }
    return left;
}

} // namespace

CRect CWindowManager::VisibleRect() const {
    CSize screen = m_backend.GetScreenSize();
    HWND main = MainWindow();
    const Window* w = Find(main);
    // A main window that is a modal dialog opens its own dialogs over itself, and they may be
    // larger than it: the whole desktop is shown.
    if (!w || (w->style & WS_CHILD) || IsModalMainWindow(main)) return CRect(CPoint(0, 0), screen);
    FrameLayout layout = Layout(*w);
    int top = layout.menuBar.IsRectEmpty() ? layout.client.top : layout.menuBar.top;
    CRect visible(layout.client.left, top, layout.client.right, layout.client.bottom);
    return visible + w->rect.TopLeft();
}

bool CWindowManager::IsModalMainWindow(HWND main) const {
    const Window* w = Find(main);
    return w && w->wnd && (w->wnd->m_nFlags & CWnd::WF_MODALLOOP);
}

void CWindowManager::UpdateTitle() {
    HWND main = MainWindow();
    const Window* w = Find(main);
    if (!w) return;
    if (m_titleSet && w->text == m_lastTitle) return;
    m_lastTitle = w->text;
    m_titleSet = true;
    m_backend.SetTitle(m_lastTitle);
}

void CWindowManager::MarkDrawn(HWND hwnd, const CRect& surfaceRect) {
    const Window* w = Find(GetTopLevel(hwnd));
    if (!w || !w->surface) {
        MarkDirty();
        return;
    }
    m_dirty = true;
    const CRect part = (surfaceRect & w->surface->Bounds()) + w->rect.TopLeft();
    if (!part.IsRectEmpty()) m_damage.UnionRect(m_damage, part);
}

CRect CWindowManager::Compose() {
    CSize screen = m_backend.GetScreenSize();
    bool fresh = false;
    if (m_canvas.Width() != screen.cx || m_canvas.Height() != screen.cy) {
        m_canvas.Resize(screen.cx, screen.cy);
        fresh = true;
    }
    // A context still attached may have drawn since, anywhere it may draw.
    for (const OpenDraw& open : m_openDraws)
        MarkDrawn(open.hwnd, open.clip);
    std::vector<std::pair<HWND, CRect>> layout;
    layout.reserve(m_zorder.size());
    for (auto it = m_zorder.rbegin(); it != m_zorder.rend(); ++it) {
        const Window* w = Find(*it);
        if (!w || !(w->style & WS_VISIBLE) || w->minimized || !w->surface) continue;
        layout.emplace_back(*it, CRect(w->rect.TopLeft(), CSize(w->surface->Width(), w->surface->Height())));
    }
    const bool moved = fresh || layout != m_composedLayout;
    // With the same windows in the same places, the canvas differs from the windows only where
    // they were drawn on since.
    CRect area = m_damage;
    if (moved && !fresh) {
        // The windows below the lowest one that differs are the same in both stacks, in the same
        // places, and nothing above them is left elsewhere: what shows outside the rectangles of
        // the windows from there upwards, old and new, is unchanged.
        size_t same = 0;
        while (same < layout.size() && same < m_composedLayout.size() && layout[same] == m_composedLayout[same])
            ++same;
        for (size_t i = same; i < layout.size(); ++i)
            area.UnionRect(area, layout[i].second);
        for (size_t i = same; i < m_composedLayout.size(); ++i)
            area.UnionRect(area, m_composedLayout[i].second);
    }
    if (fresh || m_wholeDirty || m_wholeFrames) area = m_canvas.Bounds();
    area = area & m_canvas.Bounds();
    // Every surface is opaque over its whole rectangle, so with the same windows in the same
    // places the background between them is still what the last frame left: only a window that
    // moved, appeared or went away uncovers desktop.
    if (moved && !area.IsRectEmpty()) {
        // Only the desktop that no window covers: the windows' copies below cover the rest.
        std::vector<CRect> bare{area};
        for (const auto& placed : layout)
            bare = Uncovered(bare, placed.second);
        for (const CRect& rect : bare)
            m_canvas.Fill(rect, kDesktopColour);
    }
    for (const auto& [hwnd, rect] : layout) {
        const CRect part = rect & area;
        if (!part.IsRectEmpty()) m_canvas.Blit(*Find(hwnd)->surface, part - rect.TopLeft(), part.TopLeft());
    }
    m_composedLayout = std::move(layout);
    m_damage = CRect();
    m_wholeDirty = false;
    if (!area.IsRectEmpty()) m_unpresented.UnionRect(m_unpresented, area);
    return area;
}

CRect CWindowManager::ComposePresented() {
    if (!m_presentUncomposed) return CRect();
    m_presentUncomposed = false;
    Compose();
    const CRect composed = m_unpresented;
    m_unpresented = CRect();
    return composed;
}

void CWindowManager::Present(bool force) {
    UpdateTitle();
    if (m_dirty || force) {
        // A forced present shows everything again.
        const bool whole = force || m_wholeFrames;
        if (m_composeWhenRead) {
            // Most presents of a headless run are never read: the back end composes when it reads,
            // from the windows as they stand then (reads come when the program waits, after the
            // present that showed them).
            // What was composed before is handed over with what the read composes.
            m_presentUncomposed = true;
            m_backend.Present(m_canvas, VisibleRect(), whole ? m_canvas.Bounds() : CRect());
        } else {
            Compose();
            m_backend.Present(m_canvas, VisibleRect(), whole ? m_canvas.Bounds() : m_unpresented);
            m_unpresented = CRect();
        }
        m_dirty = false;
        m_lastPresentMs = m_backend.Clock().NowMs();
    }
    // Taken first: a post may bring work that asks for the next present again.
    std::vector<MSG> posts;
    posts.swap(m_afterPresent);
    for (const MSG& msg : posts)
        PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void CWindowManager::PostAfterPresent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    m_afterPresent.push_back(msg);
}

void CWindowManager::PresentWhileBusy() {
    // A queue that never runs dry (a fast animation) still shows a frame now and then. The
    // headless clock stands still while messages run, so tests see presents only when idle.
    if (!m_dirty || m_backend.IsHeadless()) return;
    if (m_backend.Clock().NowMs() - m_lastPresentMs >= kBusyPresentMs) Present();
}
