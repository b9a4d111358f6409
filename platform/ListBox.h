#pragma once
// CListBox: the list box control ("ListBox"). The items, selection, scrolling and drawing live in
// the class procedure of ListBoxControl.cpp; this wrapper only sends the control's messages, so
// GetDlgItem(id) may be cast to it and the game may derive from it.
//
// What the class does, in brief:
// - Items hold a CP932 string (LBS_HASSTRINGS, or any list that is not owner-drawn) and an item
//   value; owner-drawn lists without strings keep only the value (AddString's argument is it).
// - LBS_SORT places new strings by a byte-wise comparison that folds ASCII letters only, as the
//   system's ANSI list boxes order Shift-JIS text; owner-drawn lists without strings are not sorted.
// - One selection at most (-1: none). Only what the user does (mouse, keys) reports
//   LBN_SELCHANGE; LB_SETCURSEL never does.
// - Owner drawing: a fixed list measures once when it is created, a variable one measures each item
//   as it is added; LB_SETITEMHEIGHT changes a height afterwards. WM_DRAWITEM carries
//   ODA_DRAWENTIRE when painting, ODA_SELECT when an item's selection changes and ODA_FOCUS when
//   only its focus rectangle does; the owner draws the focus rectangle itself.
// - LB_ITEMFROMPOINT answers the nearest item in the low word and 1 in the high word when the point
//   lies outside the client area or below the last item; an empty list answers 0xFFFF there.
#include <cstdint>

#include "platform/ControlDefs.h"
#include "platform/Wnd.h"


class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    int GetCount() const;
    // -1 when nothing is selected.
    int GetCurSel() const;
    // -1 clears the selection (and answers LB_ERR, as the system does).
    int SetCurSel(int index);
    int GetSel(int index) const;
    // The item with the focus rectangle.
    int GetCaretIndex() const;
    int SetCaretIndex(int index, BOOL scroll = TRUE);
    int GetTopIndex() const;
    int SetTopIndex(int index);

    // The new item's index.
    int AddString(const char* text);
    // index -1: at the end. Never sorted.
    int InsertString(int index, const char* text);
    // The number of items left.
    int DeleteString(UINT index);
    void ResetContent();
    // buffer must hold GetTextLen(index) + 1 bytes. Answers the length.
    int GetText(int index, char* buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    // Searches the items after startAfter (-1: all), wrapping round, ignoring ASCII case: a prefix
    // for FindString, the whole text for FindStringExact. LB_ERR when none matches.
    int FindString(int startAfter, const char* text) const;
    int FindStringExact(int startAfter, const char* text) const;
    // FindString, then selects what it found.
    int SelectString(int startAfter, const char* text);

    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);

    // index is ignored by fixed-height lists: all items share one height.
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    // Client coordinates; items above the top index lie above the client area.
    int GetItemRect(int index, CRect* rect) const;
    // The nearest item; outside as LB_ITEMFROMPOINT's high word.
    UINT ItemFromPoint(CPoint pt, BOOL& outside) const;
    // Multi-column lists: the width of every column in pixels.
    void SetColumnWidth(int width);

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
};
