#pragma once
// CComboBox: the combo box control ("ComboBox") in its drop-down list form (CBS_DROPDOWNLIST): a
// closed box showing the selected item beside a drop button, and a list that drops down below it
// (above when the screen has no room below). The state lives in the class procedure of
// ComboBoxControl.cpp and in its drop-down list, a list box of the "ComboLBox" class; this wrapper
// only sends messages, so GetDlgItem(id) may be cast to it and the game may derive from it.
//
// What the class does, in brief:
// - The height it is created with is the dropped height: the box shrinks to its selection field
//   and the drop-down list gets the rest, fewer rows when there are fewer items.
// - The focus stays on the box while the list is down, so keys (and an object subclassing the box)
//   arrive at the box; the list holds the mouse capture.
// - Only the user's changes report CBN_SELCHANGE: Up/Down & co. while closed, a click or Enter in
//   the dropped list (after CBN_SELENDOK and CBN_CLOSEUP). Moving through the dropped list only
//   highlights; Esc or a click elsewhere closes it unchanged (CBN_SELENDCANCEL, CBN_CLOSEUP).
// - Owner-drawn boxes measure the selection field (itemID -1) and the items (itemID 0) when they are
//   created. WM_DRAWITEM comes with CtlType ODT_COMBOBOX and hwndItem the box; the selection field
//   carries ODS_COMBOBOXEDIT. A box without a selection draws an empty field itself.
// - The selection field and the drop-down list ask the parent for colours with
//   WM_CTLCOLORLISTBOX (lParam the box or the list).
// CBS_DROPDOWN and CBS_SIMPLE (the forms with an edit field) are not built: they act as drop-down
// lists.
#include <cstdint>

#include "platform/ControlDefs.h"
#include "platform/ListBox.h"
#include "platform/Wnd.h"

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);

    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetLBText(int index, char* buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int FindString(int startAfter, const char* text) const;
    int FindStringExact(int startAfter, const char* text) const;
    int SelectString(int startAfter, const char* text);

    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);

    // index -1: the selection field.
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);

    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    // The box with its dropped list, in screen coordinates.
    void GetDroppedControlRect(CRect* rect) const;
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT width);

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
};
