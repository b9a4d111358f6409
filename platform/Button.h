#pragma once
// CButton: the "Button" class's messages (ControlDefs.h) on a window of it: push, default push,
// check, 3-state, radio and auto buttons, group boxes and owner-drawn buttons. The behaviour lives
// in the class (ButtonControl.cpp); a class derived from this one for an owner-drawn button draws
// it in DrawItem.
#include "platform/ControlDefs.h"
#include "platform/Wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(const char* caption, DWORD style, const CRect& rect, CWnd* parent, UINT id);

    int GetCheck() const { return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
    UINT GetState() const { return static_cast<UINT>(::SendMessage(m_hWnd, BM_GETSTATE, 0, 0)); }
    void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(highlight)); }
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }

    // An owner-drawn button of this class draws itself here (WM_DRAWITEM reflected from the parent
    // when the parent leaves it).
    virtual void DrawItem(DRAWITEMSTRUCT* drawItem);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
