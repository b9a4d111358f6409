#pragma once
// What the dialogs that choose a flight's load share (the air cargo and the airborne troops): the
// picture, number fields with their calculator whose requests go to the dialog, the hint line that
// says why the field under the pointer is refused, the lit OK and Cancel, white text on black, and
// the right click of the developer flag cancelling.
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/LoadFields.h"

class CFlightLoadDlg : public CDialog {
    DECLARE_DYNAMIC(CFlightLoadDlg)
public:
    ~CFlightLoadDlg() override;

    // For tests.
    CLoadFields& GetFields() { return m_fields; }
    int GetHint() const { return m_nHint; }

    static constexpr COLORREF kTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kHintColor = RGB(255, 255, 0);
    static constexpr COLORREF kFieldGround = RGB(0, 0, 0);

protected:
    using CDialog::CDialog;

    // The amount a field or the calculator asked for, for the field with the id.
    virtual void SetAmount(int id, int requested) = 0;

    // Single line, vertically centred, with the alignment given.
    static void DrawCell(CDC& dc, const CRect& rect, const CString& text, UINT align);
    // The refusal under the pointer, when there is one, on the line; else `otherwise` when given.
    void DrawHint(CDC& canvas, const CRect& line, const char* otherwise = nullptr) const;

    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CBitmap m_picture;
    CLoadFields m_fields{false};
    int m_nHint = 0;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bOkLit = FALSE;
};
