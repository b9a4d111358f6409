#pragma once
// The history text window: a child window that shows one section of a sectioned text file of the
// program folder (or a text handed to it) in white on black, wrapped to its width, with framed
// blocks in a white frame, scroll bars as the text needs them and the mouse wheel. The history
// sheets "史実", the scenario information screen and the ending screen put one under their pictures.
//
// Made with new and created as a visible child (control id kHistoryWndId); the object deletes
// itself when its window is destroyed, so its parent never frees it.
#include "info/HistoryTextLayout.h"
#include "platform/String.h"
#include "shell/ScrolledTextWnd.h"

class CFont;

inline constexpr UINT kHistoryWndId = 1000;

class CClassHistoryWnd : public CScrolledTextWnd {
public:
    CClassHistoryWnd() = default;

    // Shows section n of the file; nothing when n is the section already shown, and nothing
    // changes for -1. A missing file or section shows an empty window.
    void SetSection(int n);
    // Shows the text instead of a file section, from the top.
    void SetText(const char* text);

    int GetSection() const { return m_nSection; }
    const CHistoryTextLayout& GetLayout() const { return m_layout; }
    BOOL HasHorzBar() const { return m_bHorzBar; }
    BOOL HasVertBar() const { return m_bVertBar; }

    // The text font; null takes the program's default Gothic font. Set before creation.
    CFont* m_pFont = nullptr;
    // The file in the program folder; empty reads "clshis.txt". Set before the first section.
    CString m_strFileName;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void PostNcDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) override;
    // Lines of the text's height, pages of the whole lines the window shows; columns of a
    // character, pages of the window's width. Moves stop at 0 and where the last row (or column)
    // meets the far edge: the bar's own limit.
    ScrollSteps VertSteps() const override;
    ScrollSteps HorzSteps() const override;
    void MoveVert(int target, ScrollMove move) override;
    void MoveHorz(int target, ScrollMove move) override;

private:
    // Reads the chosen section into the source lines; FALSE (nothing read) while none is chosen.
    BOOL LoadSection();
    // Wraps the rows to the client area and shows or hides the bars the rows need.
    void UpdateLayout();
    // Back to the top with the new lines laid out and the whole window repainted.
    void ShowFromTop();

    int m_nSection = -1;
    CHistoryTextLayout m_layout;
    BOOL m_bHorzBar = FALSE;
    BOOL m_bVertBar = FALSE;
    BOOL m_bLaidOut = FALSE;
    BOOL m_bLayoutBusy = FALSE;
    BOOL m_bWheelEnabled = FALSE;
};
