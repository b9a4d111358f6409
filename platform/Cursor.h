#pragma once
// The logical mouse cursor of the desktop: its position (SetCursorPos works everywhere, also
// where the system refuses to warp the real pointer) and its shape.
#include "platform/Geometry.h"
#include "platform/Types.h"

// A cursor handle names one of the back end's shapes.
struct HCURSOR__;
using HCURSOR = HCURSOR__*;

// The standard cursors, with their classic resource numbers.
enum StandardCursor : int {
    IDC_ARROW = 32512,
    IDC_IBEAM = 32513,
    IDC_WAIT = 32514,
    IDC_SIZEALL = 32646,
    IDC_HAND = 32649,
};

enum class CursorShape;
// The back end's shape for a cursor handle (the arrow for null).
CursorShape CursorShapeOf(HCURSOR cursor);

// The instance argument is ignored: only the standard cursors exist.
HCURSOR LoadCursor(const void* instance, StandardCursor id);
// Sets the shape now; returns the previous one. Null hides nothing and keeps the arrow.
HCURSOR SetCursor(HCURSOR cursor);

BOOL GetCursorPos(CPoint* point);
BOOL SetCursorPos(int x, int y);

// The hourglass for the lifetime of the object; nests.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows the hourglass again after something (a message box) changed the cursor.
    void Restore();
};
