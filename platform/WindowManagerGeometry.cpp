// CWindowManager: where windows are: rectangles, z-order, showing and hiding, styles, and
// which window lies under a point.
#include "platform/WindowManager.h"

#include <algorithm>

// Keeps the position, stacking and visibility of windows and finds the window under a point. A
// top-level rectangle is in screen coordinates and a child's is relative to its parent's client
// area, so screen positions are worked out up the parent chain. Top-level windows are ordered in
// m_zorder and children in their parent's list, both topmost first, and the hit tests take the
// first match. Changes are written to the record and marked for repainting before WM_MOVE or
// WM_SIZE goes out. Handlers of these messages may destroy the window, so its handle is tested
// again before further use.
HWND CWindowManager::GetParent(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w ? w->parent : nullptr;
}

HWND CWindowManager::GetOwner(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w ? w->owner : nullptr;
}

// Follows parents and not owners, so an owned popup is its own top-level window. A child whose
// parent is not found counts as the top itself; null comes back only for an unknown handle.
HWND CWindowManager::GetTopLevel(HWND hwnd) const {
    const Window* w = Find(hwnd);
    while (w && (w->style & WS_CHILD)) {
        const Window* p = Find(w->parent);
        if (!p) break;
        w = p;
    }
    return w ? w->hwnd : nullptr;
}

bool CWindowManager::IsChild(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w && (w->style & WS_CHILD);
}

// Worked out afresh from the record at each call, so a change of size, style or menu bar shows at
// once. The rectangles are relative to the window's own top left corner, which callers add when
// they need screen positions.
FrameLayout CWindowManager::Layout(const Window& w) const {
    return ComputeFrameLayout(w.rect.Size(), w.style, w.exStyle, w.menuBar);
}

CPoint CWindowManager::ClientOrigin(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w) return CPoint();
    return GetWindowRectScreen(hwnd).TopLeft() + Layout(*w).client.TopLeft();
}

// For a child this and ClientOrigin call each other until a top-level window ends the chain. With
// the parent at (100, 100), its client area at (4, 24) inside it and the child at (10, 10), the
// child starts at (114, 134) on the screen.
CRect CWindowManager::GetWindowRectScreen(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w) return CRect();
    if (!(w->style & WS_CHILD)) return w->rect;
    return w->rect + ClientOrigin(w->parent);
}

CRect CWindowManager::GetClientRectScreen(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w) return CRect();
    return Layout(*w).client + GetWindowRectScreen(hwnd).TopLeft();
}

// Takes the new size from w.rect, so the rectangle must be stored before the call.
void CWindowManager::ResizeSurface(Window& w) {
    if (!w.surface) return;
    if (w.surface->Width() == w.rect.Width() && w.surface->Height() == w.rect.Height()) return;
    // What was drawn stays where it was; only new area starts blank.
    auto fresh = std::make_unique<CSurface>(w.rect.Width(), w.rect.Height(), kDesktopColour);
    fresh->Blit(*w.surface, w.surface->Bounds(), CPoint(0, 0));
    w.surface = std::move(fresh);
}

// The order is fixed: stacking, rectangle, frame, WM_MOVE and WM_SIZE, then showing or hiding, and
// activation last. Handlers therefore find the new rectangle already in place. The result is true
// even if one of them destroyed the window.
bool CWindowManager::SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Find(hwnd);
    if (!w) return false;
    const bool child = (w->style & WS_CHILD) != 0;
    if (!(flags & SWP_NOZORDER)) {
        if (child) {
            PlaceChild(*w, insertAfter);
            MarkDirty();
        } else {
            PlaceTopLevel(hwnd, insertAfter);
            MarkStackChanged();
        }
    }

    CRect old = w->rect;
    CRect rect = old;
    if (!(flags & SWP_NOMOVE)) rect.MoveToXY(x, y);
    if (!(flags & SWP_NOSIZE)) {
        // Counts from the left edge already moved above, so the move has to come first. A negative
        // width or height becomes 0.
        rect.right = rect.left + std::max(cx, 0);
        rect.bottom = rect.top + std::max(cy, 0);
    }
    const bool moved = rect.TopLeft() != old.TopLeft();
    const bool sized = rect.Size() != old.Size();
    // Measured before the rectangle changes, to tell further down whether WM_SIZE is due.
    CSize oldClient = Layout(*w).client.Size();
    if (moved || sized) {
        const bool visible = IsWindowVisible(hwnd);
        if (child && visible && !(flags & SWP_NOREDRAW)) {
            // A child that changes size is not copied, as InvalidateTree below has all of it
            // painted again.
            if (!sized) {
                // The pixels travel with the window, as the system copies them.
                DrawTarget from = GetDrawTarget(hwnd, true);
                // The new rectangle is set just long enough for GetDrawTarget to work out the
                // destination; the old one goes back until the area left behind has been
                // invalidated.
                w->rect = rect;
                DrawTarget to = GetDrawTarget(hwnd, true);
                w->rect = old;
                if (from.surface && from.surface == to.surface) {
                    // Source and destination are on one surface and may overlap, for example when
                    // a window 100 wide moves by 10, so the pixels go through a copy of their own.
                    CSurface keep(old.Width(), old.Height());
                    keep.Blit(*from.surface, CRect(from.origin, old.Size()), CPoint(0, 0));
                    // Only what the clip allows at the new place is written. Subtracting to.origin
                    // finds the matching pixels in the copy: with the origin at (50, 20), a dest
                    // that starts at (60, 20) reads from (10, 0).
                    CRect dest = CRect(to.origin, old.Size()) & to.clip;
                    to.surface->Blit(keep, dest - to.origin, dest.TopLeft());
                }
            }
            CRect uncovered = old;
            // The old rectangle needs no conversion, because a child's rectangle is already in its
            // parent's client coordinates.
            InvalidateRect(w->parent, &uncovered, true);
            w = Find(hwnd);
        }
        w->rect = rect;
        if (!child) {
            if (sized) ResizeSurface(*w);
        }
        if (sized) {
            w->ncDirty = true;
            InvalidateTree(hwnd, true);
        }
        // A child's pixels were copied on its top-level surface above.
        MarkWindowChanged(child);
    }
    if (flags & SWP_FRAMECHANGED) {
        w->ncDirty = true;
        MarkDirty();
    }
    CSize newClient = Layout(*w).client.Size();
    if (moved) {
        FrameLayout layout = Layout(*w);
        // WM_MOVE carries the corner of the client area, not of the window: relative to the
        // parent's client area for a child, on the screen for a top-level window.
        CPoint origin = child ? w->rect.TopLeft() + layout.client.TopLeft() : ClientOrigin(hwnd);
        SendMessage(hwnd, WM_MOVE, 0, PointParam(origin));
    }
    // Client sizes are compared, so a mere move sends no WM_SIZE. The WM_MOVE handler may have
    // destroyed the window, hence the test of the handle.
    if (IsWindow(hwnd) && newClient != oldClient) {
        SendMessage(hwnd, WM_SIZE, IsIconic(hwnd) ? SIZE_MINIMIZED : SIZE_RESTORED,
                    MAKELPARAM(newClient.cx, newClient.cy));
    }
    if (!IsWindow(hwnd)) return true;
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    if (!child && !(flags & SWP_NOACTIVATE) && IsWindowVisible(hwnd) && !(flags & SWP_HIDEWINDOW)) {
        // A window sent to the bottom is not activated, unless SWP_NOZORDER means that insertAfter
        // was ignored.
        if (insertAfter != HWND_BOTTOM || (flags & SWP_NOZORDER)) Activate(hwnd, WA_ACTIVE);
    }
    return true;
}

// The handle is taken out before insertAfter is searched for, so the position found stays valid.
// In a stack of 1, 2, 3, placing 3 after 1 gives 1, 3, 2. An insertAfter that is not in the stack,
// or is the window itself, puts it on top. Only the raise brings owned windows along.
void CWindowManager::PlaceTopLevel(HWND hwnd, HWND insertAfter) {
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        RaiseTopLevel(hwnd);
        return;
    }
    std::erase(m_zorder, hwnd);
    if (insertAfter == HWND_BOTTOM) {
        m_zorder.push_back(hwnd);
        return;
    }
    auto it = std::find(m_zorder.begin(), m_zorder.end(), insertAfter);
    m_zorder.insert(it == m_zorder.end() ? m_zorder.begin() : it + 1, hwnd);
}

// Follows the rules of PlaceTopLevel within the parent's list. It marks nothing for repainting
// itself; the callers here do that with MarkDirty.
void CWindowManager::PlaceChild(Window& w, HWND insertAfter) {
    Window* p = Find(w.parent);
    if (!p) return;
    std::erase(p->children, w.hwnd);
    if (insertAfter == HWND_BOTTOM) {
        p->children.push_back(w.hwnd);
    } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        p->children.insert(p->children.begin(), w.hwnd);
    } else {
        auto it = std::find(p->children.begin(), p->children.end(), insertAfter);
        p->children.insert(it == p->children.end() ? p->children.begin() : it + 1, w.hwnd);
    }
}

// With the stack 5, 3, 2, 1 and 3 owned by 2, raising 2 gives 3, 2, 5, 1.
void CWindowManager::RaiseTopLevel(HWND hwnd) {
    // The window and every window it owns (directly or not) come up together, the owned ones
    // above it in the order they had.
    auto ownedBy = [this, hwnd](HWND h) {
        for (const Window* w = Find(h); w; w = Find(w->owner)) {
            if (w->owner == hwnd) return true;
        }
        return false;
    };
    std::vector<HWND> group;
    for (HWND h : m_zorder) {
        if (h != hwnd && ownedBy(h)) group.push_back(h);
    }
    // Added last so that it lies directly below the windows it owns.
    group.push_back(hwnd);
    std::erase_if(m_zorder, [&](HWND h) { return std::find(group.begin(), group.end(), h) != group.end(); });
    m_zorder.insert(m_zorder.begin(), group.begin(), group.end());
    MarkStackChanged();
}

// A child is only reordered. A top-level window goes through SetWindowPos without SWP_NOACTIVATE,
// so it is also activated if it is visible.
bool CWindowManager::BringWindowToTop(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return false;
    if (w->style & WS_CHILD) {
        PlaceChild(*w, HWND_TOP);
        MarkDirty();
        return true;
    }
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// A child counts as visible only if its ancestors up to the top-level window are visible too.
// Owners, minimizing and covering by other windows play no part.
bool CWindowManager::IsWindowVisible(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (!w) return false;
    for (; w; w = (w->style & WS_CHILD) ? Find(w->parent) : nullptr) {
        if (!(w->style & WS_VISIBLE)) return false;
    }
    return true;
}

bool CWindowManager::IsIconic(HWND hwnd) const {
    const Window* w = Find(hwnd);
    return w && w->minimized;
}

// Returns whether the window was visible before the call, not whether the call succeeded.
bool CWindowManager::ShowWindow(HWND hwnd, int cmd) {
    Window* w = Find(hwnd);
    if (!w) return false;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    const bool child = (w->style & WS_CHILD) != 0;

    if (cmd == SW_HIDE) {
        if (!wasVisible) return false;
        // Sent while the style bit still says visible; likewise, when showing, the bit is set only
        // after the message.
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        w = Find(hwnd);
        if (!w) return true;
        // The pixels stay: whatever shows next paints over them (or the wipe slides over them).
        w->style &= ~WS_VISIBLE;
        MarkWindowChanged(child);
        if (!child && m_active && (m_active == hwnd)) ActivateNextAfter(hwnd);
        return true;
    }

    // SW_SHOW ends in the default branch below: it activates a top-level window but leaves a
    // minimized one minimized.
    bool activate = !child;
    bool minimize = false;
    bool restore = false;
    switch (cmd) {
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        minimize = true;
        activate = false;
        break;
    case SW_SHOWMINIMIZED:
        minimize = true;
        break;
    case SW_SHOWNA:
        activate = false;
        break;
    case SW_SHOWNOACTIVATE:
        activate = false;
        restore = true;
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWMAXIMIZED:
        restore = true;
        break;
    default:
        break;
    }

    if (!wasVisible) {
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
        w = Find(hwnd);
        if (!w) return false;
        w->style |= WS_VISIBLE;
        InvalidateTree(hwnd, true);
        MarkWindowChanged(child);
    }
    if (minimize && !w->minimized) {
        w->minimized = true;
        MarkDirty();
        SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        if (!IsWindow(hwnd)) return wasVisible;
        // SW_SHOWMINIMIZED keeps the activation through the call at the end, and
        // SW_SHOWMINNOACTIVE leaves it as it is, so only SW_MINIMIZE passes it on.
        if (m_active == hwnd && cmd == SW_MINIMIZE) ActivateNextAfter(hwnd);
    } else if (restore && w->minimized) {
        w->minimized = false;
        MarkDirty();
        // Minimizing does not touch w->rect, so the size to report on restoring still follows from
        // it.
        CSize client = Layout(*w).client.Size();
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
        if (!IsWindow(hwnd)) return wasVisible;
    }
    if (activate && !child && IsWindow(hwnd)) Activate(hwnd, WA_ACTIVE);
    return wasVisible;
}

void CWindowManager::SetStyle(HWND hwnd, DWORD style, DWORD exStyle) {
    Window* w = Find(hwnd);
    if (!w) return;
    CSize before = Layout(*w).client.Size();
    // Visibility and the child bit are not changed this way.
    w->style = (style & ~(WS_VISIBLE | WS_CHILD)) | (w->style & (WS_VISIBLE | WS_CHILD));
    // Depends on the style just stored, so the two assignments must stay in this order.
    w->exStyle = EffectiveExStyle(w->style, exStyle);
    CSize after = Layout(*w).client.Size();
    w->ncDirty = true;
    MarkDirty();
    // A different frame can change the client area while the window keeps its size; only then do
    // the contents need painting and WM_SIZE. The message goes last, when the record is complete
    // and no longer used here.
    if (before != after) {
        InvalidateTree(hwnd, true);
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.cx, after.cy));
    }
}

// The outer rectangle stays as it is, so the client area is measured again with the new setting
// and reported by WM_SIZE. Children and calls that change nothing are ignored.
void CWindowManager::SetMenuBar(HWND hwnd, bool hasMenuBar) {
    Window* w = Find(hwnd);
    if (!w || w->menuBar == hasMenuBar || (w->style & WS_CHILD)) return;
    w->menuBar = hasMenuBar;
    w->ncDirty = true;
    CSize client = Layout(*w).client.Size();
    InvalidateTree(hwnd, true);
    MarkDirty();
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
}

// Siblings come from the parent's list for a child and from m_zorder for a top-level window. Next
// means lower in the stack and previous means higher; first and last may give back the window
// itself.
HWND CWindowManager::GetWindow(HWND hwnd, UINT cmd) const {
    const Window* w = Find(hwnd);
    if (!w) return nullptr;
    if (cmd == GW_OWNER) return w->owner;
    if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    const std::vector<HWND>* list = &m_zorder;
    if (w->style & WS_CHILD) {
        const Window* p = Find(w->parent);
        if (!p) return nullptr;
        list = &p->children;
    }
    if (list->empty()) return nullptr;
    auto it = std::find(list->begin(), list->end(), hwnd);
    switch (cmd) {
    case GW_HWNDFIRST:
        return list->front();
    case GW_HWNDLAST:
        return list->back();
    case GW_HWNDNEXT:
        return (it == list->end() || it + 1 == list->end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return (it == list->end() || it == list->begin()) ? nullptr : *(it - 1);
    default:
        return nullptr;
    }
}

// Goes down one level per call and returns the deepest match. A point on the frame, or over no
// suitable child, gives the window passed in. Once a child contains the point, the siblings below
// it are no longer tried.
HWND CWindowManager::ChildFromPointDeep(HWND parent, CPoint screenPt) const {
    const Window* p = Find(parent);
    if (!p || !GetClientRectScreen(parent).PtInRect(screenPt)) return parent;
    for (HWND c : p->children) {
        const Window* cw = Find(c);
        // Disabled children let the point through to their parent, as the system does.
        if (!cw || !(cw->style & WS_VISIBLE) || (cw->style & WS_DISABLED)) continue;
        if (GetWindowRectScreen(c).PtInRect(screenPt)) return ChildFromPointDeep(c, screenPt);
    }
    return parent;
}

// Starts with the sibling just under the given child, so the child and those above it are passed
// over. If no lower sibling takes the point, the parent gets it.
HWND CWindowManager::WindowBelowPoint(HWND child, CPoint screenPt) const {
    const Window* w = Find(child);
    const Window* p = w ? Find(w->parent) : nullptr;
    if (!p) return nullptr;
    auto it = std::find(p->children.begin(), p->children.end(), child);
    for (++it; it < p->children.end(); ++it) {
        const Window* cw = Find(*it);
        if (!cw || !(cw->style & WS_VISIBLE) || (cw->style & WS_DISABLED)) continue;
        if (GetWindowRectScreen(*it).PtInRect(screenPt)) return ChildFromPointDeep(*it, screenPt);
    }
    return w->parent;
}

HWND CWindowManager::WindowFromPoint(CPoint screenPt) const {
    for (HWND h : m_zorder) {
        const Window* w = Find(h);
        if (!w || !(w->style & WS_VISIBLE) || w->minimized) continue;
        // Disabled top-level windows still take the point here, unlike disabled children further
        // down.
        if (!w->rect.PtInRect(screenPt)) continue;
        return ChildFromPointDeep(h, screenPt);
    }
    return nullptr;
}

// Looks at direct children only, and compares the point with their rectangles as they stand, since
// both are in the parent's client coordinates. Outside the client area the result is null; inside
// it but over no child, it is the parent.
HWND CWindowManager::ChildWindowFromPoint(HWND parent, CPoint clientPt) const {
    const Window* p = Find(parent);
    if (!p) return nullptr;
    CSize client = Layout(*p).client.Size();
    if (!CRect(CPoint(0, 0), client).PtInRect(clientPt)) return nullptr;
    for (HWND c : p->children) {
        const Window* cw = Find(c);
        // Hidden and disabled children count here, as they do for the system's function.
        if (cw && cw->rect.PtInRect(clientPt)) return c;
    }
    return parent;
}
