#pragma once
// A trace window: a plain scrolling text window on the desktop that shows the lines of one trace
// channel. A window keeps at most kMaxReportLines lines; the next line opens a continuation
// window beside it with one more "+" in its title, and so on in a chain. Closing any window of a
// chain closes the whole chain; the head tells the main window (CLOSE) so that its registry
// forgets it. Each window deletes its own object once its window is gone.
#include <vector>

#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "shell/ScrolledTextWnd.h"

constexpr int kMaxReportLines = 20000;

class CCheckReportWnd : public CScrolledTextWnd {
    DECLARE_DYNCREATE(CCheckReportWnd)
public:
    CCheckReportWnd() = default;

    // Makes the window: no parent, both scroll bars, shown at the bottom of the window order
    // without taking activation.
    BOOL CreateReport(const char* title, const CRect& rect);

    // Adds the text as a new last line of the first window of the chain with room, opening a
    // continuation window when every one is full. The text is kept whole.
    void AppendLine(const char* text);
    // Adds the text to the last line of the chain's last window (its first line when it has none).
    void AppendToLastLine(const char* text);
    // Explicit (idle FALSE): the rest of the chain first, then this window; always TRUE.
    // Idle: the first window of the chain whose measured extent changed is updated; TRUE when one
    // was, so one idle call repaints at most one window.
    BOOL Refresh(BOOL idle);
    // Closes the continuation windows and forgets every line; positions back to 0.
    void Clear();

    BOOL m_bHead = FALSE;
    CCheckReportWnd* m_pPrev = nullptr;
    CCheckReportWnd* m_pNext = nullptr;

    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    const CString& GetLine(int index) const { return m_lines[static_cast<size_t>(index)]; }
    int GetLineHeight() const { return m_nLineHeight; }
    int GetCharWidth() const { return m_nCharWidth; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    // Lines one by one, pages of the whole lines shown; columns of a character, pages of the
    // window's width.
    ScrollSteps VertSteps() const override;
    ScrollSteps HorzSteps() const override;
    // Back stops at 0, on where the last line (or column) shows; the thumb goes where it is put.
    void MoveVert(int target, ScrollMove move) override;
    void MoveHorz(int target, ScrollMove move) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnClose() override;

private:
    // The last window of the chain that starts here.
    CCheckReportWnd* ChainTail();
    CCheckReportWnd* ChainHead();
    // Opens the continuation of this (full, last) window.
    CCheckReportWnd* OpenContinuation();
    // Measures the lines; TRUE when the extent differs from the stored one.
    BOOL MeasureChanged(CSize& extent) const;
    void UpdateScrollBars(BOOL adjust);
    void UpdateScrollBar(int bar, int extent, int page, BOOL& on, int& pos, BOOL adjust);
    int VisibleLines() const;

    CSize m_extent{0, 0};
    std::vector<CString> m_lines;
    CFont m_font;
    BOOL m_bHorzOn = FALSE;
    BOOL m_bVertOn = FALSE;
    int m_nCharWidth = 0;
    int m_nLineHeight = 0;
    BOOL m_bCreated = FALSE;
    BOOL m_bChanged = FALSE;
};
