#pragma once
// CFormView: a view that shows a dialog template's controls (ids, kinds, labels, tab order, the
// template font) and scrolls over them when its frame is smaller than the template. The keyboard
// works as in a dialog (Tab, arrows, mnemonics, Enter and Esc as IDOK / IDCANCEL commands to the
// view), after the frames around it had their chance at accelerators. The controls' notifications
// come to the view as WM_COMMAND / WM_NOTIFY. OnInitialUpdate fills the controls (UpdateData(FALSE)).
#include "platform/ScrollView.h"

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT templateId);

    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
    // Dialog units of the template's font to pixels.
    void MapDialogRect(CRect* rect) const;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDraw(CDC* dc) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSetFocus(CWnd* oldWnd) override;

    UINT m_nIDTemplate;

private:
    void SaveFocusControl();
    HWND m_hWndFocus = nullptr; // the control that had the focus last, given it back
    CSize m_baseUnits;
};
