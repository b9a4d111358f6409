#pragma once
// The choice of a ship name from the program's pool (template 141, "個艦名選択"): one list of every
// pool entry in pool order, drawn by the dialog in several columns. Typing the first characters of
// a name selects the first entry that begins with them; half a second without a key starts a new
// search. A double click or OK chooses the selected entry.
//
//     CShipNamePickDlg pick(this);
//     if (pick.DoModal() == IDOK) ship.m_nNameId = pick.m_nSelected; // -1: nothing selected
#include "platform/Dialog.h"
#include "platform/String.h"
#include "platform/Types.h"

class CShipNamePickDlg : public CDialog {
    DECLARE_DYNAMIC(CShipNamePickDlg)
public:
    static constexpr UINT kTemplateId = 141;
    static constexpr UINT kList = 1008;
    static constexpr UINT_PTR kTypeAheadTimer = 1;
    static constexpr UINT kTypeAheadMs = 500;

    explicit CShipNamePickDlg(CWnd* parent = nullptr);

    // The list filled with one item per pool entry, none selected, its columns as wide as the
    // longest name.
    BOOL OnInitDialog() override;

    // The pool index chosen by OK; -1 when nothing was selected.
    int m_nSelected = -1;

    // What has been typed since the last pause.
    const CString& GetTypeAhead() const { return m_strTypeAhead; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnTimer(UINT_PTR idEvent) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnListDoubleClick();
    DECLARE_COMMAND_MAP()

private:
    // The list's answer to a typed character: the entry to select, or -1 for its own handling.
    LRESULT OnCharToList(unsigned char ch);

    CString m_strTypeAhead;
    UINT_PTR m_nTimer = 0;
};
