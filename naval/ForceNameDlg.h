#pragma once
// The name of a new force: one of the free force numbers of its kind ("日本軍第%d艦隊" or
// "日本軍第%d潜水隊"), chosen by a click or Enter, or a name the player types. Painted on
// "orgback4a.bmp" (ForceShipSelectLayout.h). The ship selection and the force split open it.
//
//     CForceNameDlg dlg(this);
//     dlg.m_nKind = 1;
//     if (dlg.DoModal() == IDOK) { number = dlg.m_nChosen; name = dlg.m_strName; }  // -1: typed
#include <vector>

#include "naval/ForceNames.h"
#include "shell/PictureListDlg.h"

class CForceNameDlg : public CPictureListDlg {
    DECLARE_DYNAMIC(CForceNameDlg)
public:
    explicit CForceNameDlg(CWnd* parent = nullptr);
    ~CForceNameDlg() override;

    // Set by the caller: 1 task force, 0 submarine force.
    int m_nKind = 1;
    // The result on IDOK: the force number, -1 for a typed name, and the name.
    int m_nChosen = -1;
    CString m_strName;

    BOOL OnInitDialog() override;
    // The row's number and name become the result and the dialog closes; nothing for a row that
    // is not there (with every number in use the list is empty, and the typed name is the way left).
    void ChooseRow(int row) override;
    void ChooseTypedName(const CString& text);

    // For tests.
    const std::vector<ForceNameRow>& GetRows() const { return m_rows; }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    std::vector<ForceNameRow> m_rows;
    BOOL m_bTypedLit = FALSE;
    BOOL m_bCancelLit = FALSE;
};
