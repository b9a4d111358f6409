#pragma once
// One open pop-up menu on the desktop: a top-level WS_POPUP window shown without activation that
// draws the items of its menu (text, right-aligned accelerator text, check marks, sub-menu arrows,
// separators, greyed items) and the one the tracker has selected. The menu loop (CMenuTracker)
// owns it and does all the input; this only lays out and paints.
#include <vector>

#include "platform/Menu.h"
#include "platform/Wnd.h"

class CPopupMenuWnd : public CWnd {
public:
    explicit CPopupMenuWnd(HMENU menu);
    ~CPopupMenuWnd() override;

    // The window size the menu's items need.
    static CSize Measure(HMENU menu);
    // Shows the menu with its top-left corner at a screen point; FALSE when it could not be made.
    BOOL Open(CPoint topLeft);

    HMENU Menu() const { return m_menu; }
    // The item under a screen point (separators included), -1 for none.
    int ItemFromPoint(CPoint screenPt) const;
    CRect ItemRectScreen(int index) const;
    int Selection() const { return m_selected; }
    void SetSelection(int index);

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    struct Layout {
        CSize size;
        std::vector<CRect> items; // client coordinates
        int textLeft = 0;
        int accelRight = 0;
    };
    static Layout ComputeLayout(HMENU menu);

    HMENU m_menu;
    Layout m_layout;
    int m_selected = -1;
};
