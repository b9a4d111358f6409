#pragma once
// CEdit: the single-line edit control ("Edit"). The control itself (text, selection, caret,
// limit, scrolling) lives in the class procedure of EditControl.cpp; this wrapper only sends its
// messages, so GetDlgItem(id) may be cast to it and the game may derive from it.
//
// Text and positions are CP932 bytes; a double-byte character is one caret step and is never
// split. The control's text is the window text, so GetWindowText reads it directly.
#include "platform/ControlDefs.h"
#include "platform/Wnd.h"

// Not among the shared window messages yet; the edit answers it.
enum : UINT { WM_GETTEXTLENGTH = 0x000E };

class CEdit : public CWnd {
public:
    // Adds nothing to style: dialog templates give edits WS_EX_CLIENTEDGE through CreateEx.
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // Byte positions; -1 as end means the end of the text, (0, -1) selects everything, start -1
    // drops the selection. The caret goes to end.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    // start in the low word, end in the high word.
    DWORD GetSel() const;
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const char* text, BOOL canUndo = FALSE);

    // In bytes; 0 lifts the limit. Text already longer stays.
    void LimitText(int maxBytes = 0);
    void SetLimitText(UINT maxBytes);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void SetMargins(UINT left, UINT right);
    DWORD GetMargins() const; // left in the low word, right in the high word
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
};
