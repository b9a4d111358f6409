#pragma once
// A dialog painted on one picture around a hover list of names: the template's buttons and list
// give way to the painted buttons and a hover list in the picture's well, black rows with white
// text and the selected row green, in the dialog's font. A click on a row, Enter and OK choose the
// selected row (ChooseRow), Esc cancels, and a right click inside closes it where the developer
// flag allows. Each dialog paints its own buttons and fills the list after OnInitDialog.
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"

class CPictureListDlg : public CDialog {
    DECLARE_DYNAMIC(CPictureListDlg)
public:
    ~CPictureListDlg() override;

    // Creates the list, empty; the dialog fills it. TRUE: the focus is left as it is.
    BOOL OnInitDialog() override;
    // A row chosen by click, Enter or OK; -1 when nothing is selected.
    virtual void ChooseRow(int row) = 0;

    // For tests.
    CHoverListBox& GetList() { return m_list; }
    BOOL IsCloseLit() const { return m_bCloseLit; }

protected:
    // The picture, the part of it shown, the list's well in it, the list's id and its font.
    struct Look {
        const char* picture;
        CSize clientSize;
        CRect listRect;
        UINT listId;
        CFont* font;
    };

    CPictureListDlg(UINT templateId, const Look& look, CWnd* parent);
    // The same on a template the dialog carries itself.
    CPictureListDlg(const DialogTemplate& dialog, const Look& look, CWnd* parent);

    // A look that depends on what the caller set after construction, before OnInitDialog.
    void SetLook(const Look& look) { m_look = look; }
    // A painted close button: lit under the mouse (which is held while it is), a click on it
    // cancels. The dialog paints its lit face.
    void SetCloseButton(const CRect& rect) { m_closeButton = rect; }
    // The row a context menu at the screen point is for: the row under it, or for the keyboard's
    // menu (-1, -1) the selected row, whose centre then becomes the point. -1 for none.
    int RowAtMenuPoint(CPoint& point);
    // A right click (screen point) inside the client area while the developer flag allows it.
    bool IsClosingRightClick(CPoint point);
    // One row: the list's text in white, the selected row green.
    virtual void DrawRow(CDC& dc, const CRect& rect, int row, bool selected);
    // The text of a row in the list's font and colour.
    void DrawRowText(CDC& dc, const CRect& rect, const CString& text, COLORREF colour) const;

    void OnOK() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // A closing right click closes the dialog as Esc does.
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    static constexpr COLORREF kItemBack = RGB(0, 0, 0);
    static constexpr COLORREF kItemText = RGB(255, 255, 255);
    static constexpr COLORREF kItemSelected = RGB(0, 255, 0);

    CHoverListBox m_list;
    CBitmap m_picture; // converted once; no surface while the file is missing

private:
    Look m_look;
    CRect m_closeButton;
    BOOL m_bCloseLit = FALSE;
};
