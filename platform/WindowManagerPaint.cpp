// CWindowManager: update regions, WM_PAINT bookkeeping, where a window draws, and scrolling a
// window's pixels.
#include "platform/WindowManager.h"

// Keeps what each window still has to paint and works out where it paints. Invalidation grows a
// window's update rectangle or sets ncDirty; GetMessage asks FindPaintTarget for such a window,
// and BeginPaint takes the update and clears it. Child windows have no surface of their own here:
// they draw into that of their top-level window, so origins and clips are in its coordinates.
// BeginDraw and EndDraw bracket drawing, and protect the children of a WS_CLIPCHILDREN window.
void CWindowManager::InvalidateRect(HWND hwnd, const CRect* clientRect, bool erase) {
    Window* w = Find(hwnd);
    if (!w) return;
    FrameLayout layout = Layout(*w);
    CRect area(CPoint(0, 0), layout.client.Size());
    CRect r = clientRect ? (*clientRect & area) : area;
    if (r.IsRectEmpty()) return;
    // The update is one bounding rectangle: (0,0,10,10) joined with (90,90,100,100) becomes
    // (0,0,100,100).
    w->update.UnionRect(w->update, r);
    if (erase) w->erase = true;
    if (w->style & WS_CLIPCHILDREN) return;
    // Without WS_CLIPCHILDREN the parent paints over its children, so they paint again after it.
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        Window* cw = Find(c);
        if (!cw || !(cw->style & WS_VISIBLE)) continue;
        CRect overlap = r & cw->rect;
        if (overlap.IsRectEmpty()) continue;
        FrameLayout cl = Layout(*cw);
        if (cl.client != CRect(CPoint(0, 0), cw->rect.Size())) cw->ncDirty = true;
        // From the parent's client coordinates to the child's: with the child at (20,30) and its
        // client area 2 in from each edge, (25,40,60,70) becomes (3,8,38,38). Any part on the
        // child's frame is cut off by the recursive call.
        overlap -= cw->rect.TopLeft() + cl.client.TopLeft();
        InvalidateRect(c, &overlap, erase);
    }
}

// Unlike InvalidateRect, this marks frames and reaches visible children even under
// WS_CLIPCHILDREN.
void CWindowManager::InvalidateTree(HWND hwnd, bool erase) {
    Window* w = Find(hwnd);
    if (!w) return;
    w->ncDirty = true;
    InvalidateRect(hwnd, nullptr, erase);
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        const Window* cw = Find(c);
        if (cw && (cw->style & WS_VISIBLE)) InvalidateTree(c, erase);
    }
}

void CWindowManager::InvalidateFrame(HWND hwnd) {
    if (Window* w = Find(hwnd)) w->ncDirty = true;
}

void CWindowManager::ValidateRect(HWND hwnd, const CRect* clientRect) {
    Window* w = Find(hwnd);
    if (!w) return;
    if (!clientRect) {
        w->update = CRect();
        w->erase = false;
        return;
    }
    CRect& u = w->update;
    const CRect& v = *clientRect;
    if (v.left <= u.left && v.top <= u.top && v.right >= u.right && v.bottom >= u.bottom) {
        u = CRect();
        w->erase = false;
        return;
    }
    // The update area is one rectangle: only a band across its whole width or height comes off.
    if (v.left <= u.left && v.right >= u.right) {
        // With an update of (0,0,100,100), validating (0,0,100,30) leaves (0,30,100,100).
        // Validating (10,10,50,50) removes nothing, and that part is painted again.
        if (v.top <= u.top && v.bottom > u.top)
            u.top = v.bottom;
        else if (v.bottom >= u.bottom && v.top < u.bottom)
            u.bottom = v.top;
    } else if (v.top <= u.top && v.bottom >= u.bottom) {
        if (v.left <= u.left && v.right > u.left)
            u.left = v.right;
        else if (v.right >= u.right && v.left < u.right)
            u.right = v.left;
    }
    if (u.IsRectEmpty()) {
        u = CRect();
        w->erase = false;
    }
}

bool CWindowManager::GetUpdateRect(HWND hwnd, CRect& rect) const {
    const Window* w = Find(hwnd);
    rect = w ? w->update : CRect();
    return !rect.IsRectEmpty();
}

bool CWindowManager::UpdateWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    // A hidden window counts as success and keeps its update for later; false means there is no
    // such window.
    if (!w || !IsWindowVisible(hwnd)) return w != nullptr;
    if (w->ncDirty) {
        w->ncDirty = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
    }
    // Looked up again because the WM_NCPAINT handler may have destroyed the window.
    w = Find(hwnd);
    if (w && !w->update.IsRectEmpty()) {
        MSG msg;
        msg.hwnd = hwnd;
        msg.message = WM_PAINT;
        // Goes straight to the window, past the queue. DispatchMessage also clears the update if
        // the handler leaves it untouched.
        DispatchMessage(msg);
    }
    return true;
}

HWND CWindowManager::FindPaintTargetIn(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w || !(w->style & WS_VISIBLE) || w->minimized) return nullptr;
    // A window comes before its children, so that they are drawn on top of it. A hidden or
    // minimized one holds back its whole subtree.
    if (w->ncDirty || !w->update.IsRectEmpty()) return hwnd;
    // Lower children first, so that the upper ones paint last.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        if (HWND h = FindPaintTargetIn(*it)) return h;
    }
    return nullptr;
}

HWND CWindowManager::FindPaintTarget() const {
    for (auto it = m_zorder.rbegin(); it != m_zorder.rend(); ++it) {
        if (HWND h = FindPaintTargetIn(*it)) return h;
    }
    return nullptr;
}

CRect CWindowManager::WindowRectInSurface(HWND hwnd) const {
    HWND top = GetTopLevel(hwnd);
    const Window* t = Find(top);
    if (!t) return CRect();
    return GetWindowRectScreen(hwnd) - t->rect.TopLeft();
}

CRect CWindowManager::ClientClipInSurface(HWND hwnd) const {
    HWND top = GetTopLevel(hwnd);
    const Window* t = Find(top);
    if (!t) return CRect();
    CRect clip = GetClientRectScreen(hwnd) - t->rect.TopLeft();
    // Each ancestor's client area cuts the clip, so a child that sticks out of its parent does not
    // draw there.
    for (HWND p = GetParent(hwnd); p; p = GetParent(p)) {
        clip = clip & (GetClientRectScreen(p) - t->rect.TopLeft());
    }
    return clip & CRect(CPoint(0, 0), t->rect.Size());
}

CWindowManager::DrawTarget CWindowManager::GetDrawTarget(HWND hwnd, bool wholeWindow) const {
    DrawTarget target;
    const Window* w = Find(hwnd);
    const Window* t = Find(GetTopLevel(hwnd));
    if (!w || !t) return target;
    target.surface = t->surface.get();
    CRect window = WindowRectInSurface(hwnd);
    if (wholeWindow) {
        target.origin = window.TopLeft();
        // The window's own frame stays inside the clip here; only the ancestors are limited to
        // their client areas.
        target.clip = window & CRect(CPoint(0, 0), t->rect.Size());
        for (HWND p = GetParent(hwnd); p; p = GetParent(p)) {
            target.clip = target.clip & (GetClientRectScreen(p) - t->rect.TopLeft());
        }
    } else {
        target.origin = window.TopLeft() + Layout(*w).client.TopLeft();
        target.clip = ClientClipInSurface(hwnd);
    }
    return target;
}

CWindowManager::PaintState CWindowManager::BeginPaint(HWND hwnd) {
    PaintState ps;
    Window* w = Find(hwnd);
    if (!w) return ps;
    if (w->ncDirty) {
        // Cleared before sending, so that a frame invalidated by the handler is painted again.
        w->ncDirty = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        w = Find(hwnd);
        if (!w) return ps;
    }
    ps.paint = w->update;
    ps.erase = w->erase;
    // Taken and cleared before the painting starts, so whatever is invalidated meanwhile leads to
    // another WM_PAINT.
    w->update = CRect();
    w->erase = false;
    // What the paint draws is followed by its drawing context.
    m_dirty = true;
    return ps;
}

int CWindowManager::BeginDraw(HWND hwnd, const CRect& surfaceClip) {
    const int token = m_nextDrawToken++;
    m_openDraws.push_back(OpenDraw{token, hwnd, surfaceClip});
    MarkDrawn(hwnd, surfaceClip);
    const Window* w = Find(hwnd);
    if (!w || !(w->style & WS_CLIPCHILDREN) || w->children.empty()) return token;
    DrawSave save;
    save.token = token;
    save.surface = GetDrawTarget(hwnd, false).surface;
    if (!save.surface) return token;
    // Drawing is not clipped around the children. Their pixels inside the clip are copied aside
    // here, and EndDraw puts them back.
    for (HWND c : w->children) {
        const Window* cw = Find(c);
        if (!cw || !(cw->style & WS_VISIBLE)) continue;
        CRect r = WindowRectInSurface(c) & surfaceClip;
        if (r.IsRectEmpty()) continue;
        CSurface keep(r.Width(), r.Height());
        keep.Blit(*save.surface, r, CPoint(0, 0));
        save.kept.emplace_back(r, std::move(keep));
    }
    m_drawSaves.push_back(std::move(save));
    return m_drawSaves.back().token;
}

void CWindowManager::EndDraw(int token) {
    if (!token) return;
    for (auto it = m_openDraws.begin(); it != m_openDraws.end(); ++it) {
        if (it->token != token) continue;
        MarkDrawn(it->hwnd, it->clip);
        m_openDraws.erase(it);
        break;
    }
    // Draws that kept no child pixels have no entry here, and the loop ends without doing
    // anything.
    for (auto it = m_drawSaves.begin(); it != m_drawSaves.end(); ++it) {
        if (it->token != token) continue;
        // Put back in reverse order: lower children were saved last and must not cover upper ones.
        for (auto k = it->kept.rbegin(); k != it->kept.rend(); ++k) {
            it->surface->Blit(k->second, k->second.Bounds(), k->first.TopLeft());
        }
        m_drawSaves.erase(it);
        return;
    }
}

void CWindowManager::ScrollWindow(HWND hwnd, int dx, int dy) {
    Window* w = Find(hwnd);
    if (!w || (dx == 0 && dy == 0)) return;
    DrawTarget t = GetDrawTarget(hwnd, false);
    CSize client = Layout(*w).client.Size();
    if (t.surface && IsWindowVisible(hwnd)) {
        CRect clip = t.clip;
        // Move what stays visible; the strips that come into view are painted afresh.
        CRect src = clip;
        // Finds the pixels that remain visible after the move: for a clip of (0,0,100,100) and dy
        // -10 the source is (0,10,100,100), copied to (0,0).
        src.OffsetRect(-dx, -dy);
        src = src & clip;
        if (!src.IsRectEmpty()) t.surface->Blit(*t.surface, src, src.TopLeft() + CPoint(dx, dy));
        MarkDrawn(hwnd, clip);
    }
    // Areas not yet painted move with the pixels, or the stale part would land outside the update.
    if (!w->update.IsRectEmpty()) w->update.OffsetRect(dx, dy);
    CRect area(CPoint(0, 0), client);
    if (dx > 0) {
        CRect strip(0, 0, dx, client.cy);
        InvalidateRect(hwnd, &strip, true);
    } else if (dx < 0) {
        CRect strip(client.cx + dx, 0, client.cx, client.cy);
        InvalidateRect(hwnd, &strip, true);
    }
    if (dy > 0) {
        CRect strip(0, 0, client.cx, dy);
        InvalidateRect(hwnd, &strip, true);
    } else if (dy < 0) {
        // For dy -10 and a client height of 100 this is the band from 90 to 100.
        CRect strip(0, client.cy + dy, client.cx, client.cy);
        InvalidateRect(hwnd, &strip, true);
    }
    w = Find(hwnd);
    if (!w) return;
    // The shifted update may stick out of the client area. An update of (0,0,50,20) moved by dy
    // -10 and joined with the strip (0,90,100,100) is (0,-10,100,100), trimmed here to
    // (0,0,100,100).
    w->update = w->update & area;
    // A copy, because a WM_MOVE handler may destroy windows and change the list.
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        Window* cw = Find(c);
        if (!cw) continue;
        // The children's pixels moved with the surface copy, so their rectangles must follow.
        cw->rect.OffsetRect(dx, dy);
        FrameLayout cl = Layout(*cw);
        SendMessage(c, WM_MOVE, 0, PointParam(cw->rect.TopLeft() + cl.client.TopLeft()));
    }
}
