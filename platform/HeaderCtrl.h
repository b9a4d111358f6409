#pragma once
// CHeaderCtrl: the column header ("SysHeader32"), a row of titles with draggable dividers. The
// control (titles, widths, the divider drag, the pressed title) lives in the class procedure of
// HeaderControl.cpp; this wrapper only sends its messages.
//
// Dragging a divider tells the parent HDN_BEGINTRACK (non-zero refuses), then for every move
// HDN_TRACK and the width change itself (HDN_ITEMCHANGING, HDN_ITEMCHANGED), and HDN_ENDTRACK on
// release; a click released over the title it started on gives HDN_ITEMCLICK (with HDS_BUTTONS).
#include "platform/ListCtrlDefs.h"
#include "platform/Wnd.h"

class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    int GetItemCount() const;
    // The index it went in at, -1 on failure.
    int InsertItem(int index, HDITEM* item);
    BOOL DeleteItem(int index);
    BOOL GetItem(int index, HDITEM* item) const;
    BOOL SetItem(int index, HDITEM* item);
    BOOL GetItemRect(int index, CRect* rect) const;
    int HitTest(HDHITTESTINFO* info) const;
};

// The "SysHeader32" system class; RegisterStandardControls calls it.
void RegisterHeaderClass();
