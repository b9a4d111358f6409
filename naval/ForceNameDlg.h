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
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"

class CForceNameDlg : public CDialog {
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
    // is not there.
    void ChooseRow(int row);
    void ChooseTypedName(const CString& text);

    // For tests.
    CHoverListBox& GetList() { return m_list; }
    const std::vector<ForceNameRow>& GetRows() const { return m_rows; }

protected:
    void OnOK() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CHoverListBox m_list;
    CBitmap m_picture;
    std::vector<ForceNameRow> m_rows;
    BOOL m_bTypedLit = FALSE;
    BOOL m_bCancelLit = FALSE;
};
