#pragma once
// A port or supply dialog with one amount field and its calculator (CAmountEntry): the requests of
// the field and the calculator go to RequestAmount, the calculator's CLOSE is heard, and Cancel
// (the button or Esc) closes the calculator and ends with IDCANCEL.
#include "naval/AmountEntry.h"
#include "naval/PortPictureDlg.h"

class CAmountDlg : public CPortPictureDlg {
    DECLARE_DYNAMIC(CAmountDlg)
public:
    ~CAmountDlg() override;

    // A request of the field, the calculator or a maximum button (-1 for the largest amount).
    virtual void RequestAmount(int request) = 0;

    // For tests.
    CAmountEntry& GetAmountEntry() { return m_amount; }

protected:
    using CPortPictureDlg::CPortPictureDlg;

    // A figure or a text right-aligned in its rectangle.
    static void DrawFigure(CDC& dc, const CRect& rect, int value);
    static void DrawText(CDC& dc, const CRect& rect, const CString& text);

    void OnCancel() override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CAmountEntry m_amount;
};
