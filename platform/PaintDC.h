#pragma once
// The drawing contexts of a window: CPaintDC inside WM_PAINT (clipped to what needs painting,
// erasing first when asked), CClientDC for drawing on the client area at any time, CWindowDC for
// the whole window rectangle. All draw into the top-level window's backing surface, clipped to the
// window and its ancestors' client areas.
#include "platform/DC.h"
#include "platform/WindowDefs.h"

class CWnd;

struct PAINTSTRUCT {
    CDC* hdc = nullptr;
    BOOL fErase = FALSE; // TRUE when the background still needs erasing (WM_ERASEBKGND did not)
    CRect rcPaint;       // client coordinates
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps;

private:
    HWND m_hWnd = nullptr;
    int m_drawToken = 0;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

private:
    int m_drawToken = 0;
};

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

private:
    int m_drawToken = 0;
};
