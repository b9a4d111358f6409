#pragma once
// CSpinButtonCtrl: the up-down control ("msctls_updown32"), two arrow buttons that step a
// position through a range and may keep it as decimal text in a buddy window. The control lives
// in the class procedure of UpDownControl.cpp; this wrapper only sends its messages.
//
// "Up" (the upper or right arrow, the Up key) moves towards the upper end of the range, which
// may be the smaller number: a range of 498 (lower) to 1 (upper) counts down as "up" is pressed.
// Each step asks the parent first (UDN_DELTAPOS, a non-zero answer cancels it), then tells it
// with WM_VSCROLL (WM_HSCROLL for UDS_HORZ): SB_THUMBPOSITION and the new position in the high
// word of wParam, the control in lParam; SB_ENDSCROLL follows when the button or key is let go.
#include "platform/ControlDefs.h"
#include "platform/Wnd.h"

enum : DWORD {
    UDS_WRAP = 0x0001,        // past one end comes round to the other
    UDS_SETBUDDYINT = 0x0002, // the position is the buddy's text
    UDS_ALIGNRIGHT = 0x0004,  // sits against the buddy's right side, which gives up the room
    UDS_ALIGNLEFT = 0x0008,
    UDS_AUTOBUDDY = 0x0010, // the buddy is the control made just before
    UDS_ARROWKEYS = 0x0020, // Up and Down in the buddy step the position
    UDS_HORZ = 0x0040,      // left and right arrows
    UDS_NOTHOUSANDS = 0x0080,
    UDS_HOTTRACK = 0x0100,
};

enum : UINT {
    UDM_SETRANGE = WM_USER + 101, // lParam: MAKELPARAM(upper, lower), 16-bit
    UDM_GETRANGE = WM_USER + 102, // MAKELPARAM(upper, lower)
    UDM_SETPOS = WM_USER + 103,   // lParam: the position in the low word; answers the old one
    UDM_GETPOS = WM_USER + 104,   // the position in the low word, non-zero high word when the buddy's text is no number
    UDM_SETBUDDY = WM_USER + 105, // wParam: HWND; answers the old one
    UDM_GETBUDDY = WM_USER + 106,
    UDM_SETBASE = WM_USER + 109, // 10 or 16; answers the old base, 0 for another value
    UDM_GETBASE = WM_USER + 110,
    UDM_SETRANGE32 = WM_USER + 111, // wParam lower, lParam upper
    UDM_GETRANGE32 = WM_USER + 112, // wParam int* lower, lParam int* upper
    UDM_SETPOS32 = WM_USER + 113,   // lParam: the position; answers the old one
    UDM_GETPOS32 = WM_USER + 114,   // lParam: BOOL* set TRUE when the buddy's text is no number
};

constexpr int UD_MAXVAL = 0x7FFF;
constexpr int UD_MINVAL = -UD_MAXVAL;

constexpr int UDN_FIRST = -721;
constexpr int UDN_DELTAPOS = UDN_FIRST - 1;

// UDN_DELTAPOS: the position before the step and the change proposed.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};
using LPNMUPDOWN = NMUPDOWN*;

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
    // The old position. Clamped into the range; the buddy's text follows with UDS_SETBUDDYINT.
    int SetPos(int pos);
    int SetPos32(int pos);
    // Reads the buddy's text back first with UDS_SETBUDDYINT. As the message answers: the position
    // in the low word, and a non-zero high word when the text is no number.
    int GetPos() const;
    int GetPos32(BOOL* error = nullptr) const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    int SetBase(int base);
    UINT GetBase() const;
};

// The up-down control with UDS_ARROWKEYS whose buddy is this window, or null. A control that can
// be a buddy passes its Up and Down keys (down and up) there, as the system's buddy hook does.
HWND GetArrowKeyUpDown(HWND buddy);
