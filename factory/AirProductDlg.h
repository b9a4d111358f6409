#pragma once
// The aircraft production dialog (template 168, "航空機生産"): how many of one type to build, with
// what it would cost in man-hours, iron and aluminium and what would be left. It returns the count
// (GetCount, -1 for "最大": as many as the limits allow) and changes nothing itself.
//
//     CAirProductDlg dlg(parent);
//     dlg.m_pType = type; dlg.m_nManHours = ...; dlg.m_nMaximum = session.GetMaximum(*type);
//     if (dlg.DoModal() == IDOK) session.Produce(type, dlg.GetCount());
#include "shell/LoadFieldsDlg.h"

class CAir;

class CAirProductDlg : public CLoadFieldsDlg {
    DECLARE_DYNAMIC(CAirProductDlg)
public:
    static constexpr int kMaximum = CLoadFields::kMaximum;

    explicit CAirProductDlg(CWnd* parent = nullptr);
    ~CAirProductDlg() override;

    // Set by the caller before DoModal.
    const CAir* m_pType = nullptr;
    int m_nManHours = 0;
    int m_nIron = 0;      // unmoved
    int m_nAluminium = 0; // unmoved
    int m_nMaximum = 0;

    BOOL OnInitDialog() override;
    // Closes with IDOK only while the count builds something.
    void OnOK() override;

    // The chosen count: 0 .. maximum, or kMaximum.
    int GetCount() const { return m_nCount; }
    // The count it builds: the maximum for kMaximum.
    int GetEffectiveCount() const { return m_nCount == kMaximum ? m_nMaximum : m_nCount; }
    // kMaximum shows "最大"; another value is cut to 0 .. maximum and shown.
    void SetCount(int value);
    // "%d" of the figure: row 0 man-hours, 1 iron, 2 aluminium; column 0 have, 1 need, 2 left.
    CString GetFigure(int row, int column) const;
    bool IsOkEnabled() const { return GetEffectiveCount() > 0; }

protected:
    void OnCancel() override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int Have(int row) const;
    int Cost(int row) const;

    int m_nCount = 0;
};
