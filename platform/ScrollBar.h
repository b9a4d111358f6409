#pragma once
// CScrollBar: the scroll bar as a control of its own ("ScrollBar"), with the same parts, look and
// arithmetic as a window's scroll bars. It does not move itself: a click or drag tells the parent
// with WM_VSCROLL (SBS_VERT) or WM_HSCROLL, the code in the low word of wParam, the thumb position
// in the high word for SB_THUMBTRACK and SB_THUMBPOSITION, and the control in lParam; the parent
// answers with SetScrollPos. SB_ENDSCROLL follows when the button is let go.
#include "platform/ControlDefs.h"
#include "platform/Wnd.h"

enum : DWORD { SBS_HORZ = 0x0000, SBS_VERT = 0x0001 };

enum : UINT {
    SBM_SETPOS = 0x00E0, // wParam position, lParam redraw; answers the old position
    SBM_GETPOS = 0x00E1,
    SBM_SETRANGE = 0x00E2,       // wParam minimum, lParam maximum; answers the old position
    SBM_GETRANGE = 0x00E3,       // wParam int* minimum, lParam int* maximum
    SBM_SETRANGEREDRAW = 0x00E6, // SBM_SETRANGE, then redraws
    SBM_SETSCROLLINFO = 0x00E9,  // wParam redraw, lParam SCROLLINFO*; answers the new position
    SBM_GETSCROLLINFO = 0x00EA,  // lParam SCROLLINFO* with the fMask wanted
};

class CScrollBar : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // The position is kept within [nMin, nMax - nPage + 1], the page within the range.
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    int SetScrollPos(int pos, BOOL redraw = TRUE); // the old position
    int GetScrollPos() const;
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    // The highest position the page allows.
    int GetScrollLimit() const;
};
