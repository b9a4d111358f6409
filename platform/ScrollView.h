#pragma once
// CScrollView: a view larger than its window. The window's own scroll bars move the position; the
// drawing context's origin is shifted by it, so OnDraw draws in document coordinates. The scroll
// messages of a control inside the view (a spinner, a scroll-bar control) leave the view where it is.
#include "platform/View.h"

constexpr int MM_TEXT = 1;

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    static const CSize sizeDefault;

    CScrollView();
    // page and line default to a tenth of the total and of the page.
    void SetScrollSizes(int mapMode, CSize total, const CSize& page = sizeDefault, const CSize& line = sizeDefault);
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const { return GetScrollPosition(); }
    CSize GetTotalSize() const { return m_totalLog; }
    void ScrollToPosition(CPoint pos);

    void OnPrepareDC(CDC* dc, void* printInfo = nullptr) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Scrolls by one scroll-bar action; answers whether anything moved.
    virtual BOOL OnScroll(UINT scrollCode, UINT pos, BOOL doScroll = TRUE);
    virtual BOOL OnScrollBy(CSize size, BOOL doScroll = TRUE);
    void UpdateBars();

    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar) override;

    int m_nMapMode = MM_TEXT;
    CSize m_totalLog;
    CSize m_pageDev;
    CSize m_lineDev;

private:
    int ScrollTarget(int bar, UINT code, UINT thumbPos) const;
    bool m_insideUpdate = false;
};
