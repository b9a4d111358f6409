/*
 * Turns calls on the wrapper into synchronous messages to the header window and casts the answers
 * back. Nothing is cached, so a result reflects what the class procedure holds at that moment; the
 * window has to be created first.
 */
#include "platform/HeaderCtrl.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

BOOL CHeaderCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_HEADER, "", style, rect, parent, id);
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, HDM_GETITEMCOUNT)); }

// An index past the end appends; a null item or a negative index fails.
int CHeaderCtrl::InsertItem(int index, HDITEM* item) {
    return static_cast<int>(
        ::SendMessage(m_hWnd, HDM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

// Later items move down by one index.
BOOL CHeaderCtrl::DeleteItem(int index) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, HDM_DELETEITEM, static_cast<WPARAM>(index)));
}

BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, HDM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

// Also FALSE when the parent refuses the change.
BOOL CHeaderCtrl::SetItem(int index, HDITEM* item) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, HDM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::GetItemRect(int index, CRect* rect) const {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

int CHeaderCtrl::HitTest(HDHITTESTINFO* info) const {
    return static_cast<int>(::SendMessage(m_hWnd, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
