/*
 * Ties each drawing context to a draw of the window manager: the constructor attaches the context
 * to a clipped part of the window's surface and keeps the token of the draw it begins, and the
 * destructor ends that draw. A context whose window is null or unknown stays unattached with token
 * 0. GetDC lends heap-made client contexts from one shared list, so their draw lasts until
 * ReleaseDC.
 */
#include "platform/PaintDC.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/WindowManager.h"
#include "platform/Wnd.h"

namespace {

// Attaches dc to the window's part of its top-level surface; returns the draw token that keeps
// the children of a WS_CLIPCHILDREN window intact.
int Attach(CDC& dc, HWND hwnd, bool wholeWindow, const CRect* clientPart) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm || !wm->IsWindow(hwnd)) return 0;
    CWindowManager::DrawTarget t = wm->GetDrawTarget(hwnd, wholeWindow);
    if (!t.surface) return 0;
    CRect clip = t.clip;
    // The client part moves into surface coordinates first: with the origin at (100, 50), a part
    // starting at (10, 5) clips from (110, 55).
    if (clientPart) clip = clip & (*clientPart + t.origin);
    dc.AttachToSurface(t.surface, t.origin, clip);
    return wm->BeginDraw(hwnd, clip);
}

void Detach(int token) {
    if (CWindowManager* wm = CWindowManager::Current()) wm->EndDraw(token);
}

// GetDC hands out contexts that ReleaseDC takes back.
std::vector<std::unique_ptr<CClientDC>>& LentDCs() {
    static std::vector<std::unique_ptr<CClientDC>> dcs;
    return dcs;
}

} // namespace

CPaintDC::CPaintDC(CWnd* wnd) {
    m_ps.hdc = this;
    CWindowManager* wm = CWindowManager::Current();
    if (!wm || !wnd || !wm->IsWindow(wnd->m_hWnd)) return;
    m_hWnd = wnd->m_hWnd;
    CWindowManager::PaintState ps = wm->BeginPaint(m_hWnd);
    m_ps.rcPaint = ps.paint;
    m_drawToken = Attach(*this, m_hWnd, false, &ps.paint);
    if (ps.erase && IsAttached()) {
        CRect area = ps.paint + GetSurfaceOrigin();
        // The cast to CDC* comes before the one to a number, so a handler can turn the number back
        // into a CDC*.
        m_ps.fErase =
            wm->SendEraseBackground(m_hWnd, reinterpret_cast<WPARAM>(static_cast<CDC*>(this)), area) ? FALSE : TRUE;
    }
}

CPaintDC::~CPaintDC() { Detach(m_drawToken); }

CClientDC::CClientDC(CWnd* wnd) {
    if (wnd) m_drawToken = Attach(*this, wnd->m_hWnd, false, nullptr);
}

CClientDC::~CClientDC() { Detach(m_drawToken); }

CWindowDC::CWindowDC(CWnd* wnd) {
    if (wnd) m_drawToken = Attach(*this, wnd->m_hWnd, true, nullptr);
}

CWindowDC::~CWindowDC() { Detach(m_drawToken); }

CDC* CWnd::GetDC() {
    auto& dcs = LentDCs();
    dcs.push_back(std::make_unique<CClientDC>(this));
    // Growing the list moves the unique_ptrs, not the contexts, so pointers lent earlier stay
    // valid.
    return dcs.back().get();
}

int CWnd::ReleaseDC(CDC* dc) {
    auto& dcs = LentDCs();
    auto it = std::find_if(dcs.begin(), dcs.end(), [dc](const auto& p) { return p.get() == dc; });
    if (it == dcs.end()) return 0;
    // Destroys the context, which ends its draw; the caller's pointer is dead from here on.
    dcs.erase(it);
    return 1;
}
