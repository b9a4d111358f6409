#include "platform/Cursor.h"

#include <cstdint>

#include "platform/Backend.h"
#include "platform/WindowManager.h"

namespace {

// A handle is the shape's number plus one, so that no real cursor is null.
HCURSOR HandleOf(CursorShape shape) { return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(shape) + 1); }

} // namespace

CursorShape CursorShapeOf(HCURSOR cursor) {
    auto n = reinterpret_cast<std::uintptr_t>(cursor);
    if (n == 0 || n > static_cast<std::uintptr_t>(CursorShape::SizeAll) + 1) return CursorShape::Arrow;
    return static_cast<CursorShape>(n - 1);
}

HCURSOR LoadCursor(const void*, StandardCursor id) {
    switch (id) {
    case IDC_IBEAM:
        return HandleOf(CursorShape::IBeam);
    case IDC_WAIT:
        return HandleOf(CursorShape::Wait);
    case IDC_SIZEALL:
        return HandleOf(CursorShape::SizeAll);
    case IDC_HAND:
        return HandleOf(CursorShape::Hand);
    case IDC_ARROW:
    default:
        return HandleOf(CursorShape::Arrow);
    }
}

HCURSOR SetCursor(HCURSOR cursor) {
    CWindowManager* wm = CWindowManager::Current();
    return wm ? wm->SetCursor(cursor) : nullptr;
}

BOOL GetCursorPos(CPoint* point) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm || !point) return FALSE;
    *point = wm->GetCursorPos();
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return FALSE;
    wm->SetCursorPos(CPoint(x, y));
    return TRUE;
}

CWaitCursor::CWaitCursor() {
    if (CWindowManager* wm = CWindowManager::Current()) wm->BeginWaitCursor();
}

CWaitCursor::~CWaitCursor() {
    if (CWindowManager* wm = CWindowManager::Current()) wm->EndWaitCursor();
}

void CWaitCursor::Restore() {
    CWindowManager* wm = CWindowManager::Current();
    if (wm && wm->IsWaitCursor()) {
        wm->EndWaitCursor();
        wm->BeginWaitCursor();
    }
}
