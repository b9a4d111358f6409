#pragma once
// The command menu of one country on the diplomacy map "コマンド": three to six picture rows
// ("diplocom1.bmp" to "diplocom9.bmp", DiplomacyDialogLayout.h) under the country button that
// opened it. A row with a reason is drawn from the disabled column and a click on it only tells
// the reason (the menu stays open); a click on any other row chooses it. Esc, and a right click
// while the check flag RIGHTCLICK is on, cancel.
//
//     CDiplomacyCommandDlg menu(view);
//     menu.m_nMode = country;                 // 0 United States ... 8 Free India
//     menu.m_rcAnchor = buttonOnScreen;
//     menu.m_aReason = reasons;               // one per row, 0 = allowed
//     if (menu.DoModal() == IDOK) use(menu.m_nRow);
#include <vector>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/Geometry.h"

class CDiplomacyCommandDlg : public CDialog {
    DECLARE_DYNAMIC(CDiplomacyCommandDlg)
public:
    explicit CDiplomacyCommandDlg(CWnd* parent = nullptr);
    ~CDiplomacyCommandDlg() override;

    int m_nMode = 0;
    CRect m_rcAnchor;          // the country button, in screen coordinates
    int m_nRow = -1;           // the row under the pointer; after IDOK the row chosen
    std::vector<int> m_aReason; // per row: the refusal text's id, 0 when the row may be chosen

    BOOL OnInitDialog() override;

    int GetRowCount() const { return m_nRows; }
    // The reason of a row; 0 for a row past the array the caller filled.
    int ReasonOf(int row) const;

protected:
    // Enter chooses nothing: only a click on a row (a button) answers.
    void OnOK() override {}
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    int RowAt(CPoint point) const;

    CBitmap m_picture;
    int m_nRows = 0;
};
