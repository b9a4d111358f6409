#pragma once
// The tank count dialog (template 233, "戦車生産"): how many vehicles of one type to build, up to a
// maximum the screen worked out, with what they cost in man-hours and iron and what is left.
//
//     CTankProductDlg dlg(view);
//     dlg.m_pType = type; dlg.m_nManHours = hours; dlg.m_nIron = iron; dlg.m_nMaximum = most;
//     if (dlg.DoModal() == IDOK) ... dlg.GetCount(): the count, or -1 for as many as possible
#include <memory>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"

class CCalcWnd;
class CCorps;
class CNumberEdit;

class CTankProductDlg : public CDialog {
    DECLARE_DYNAMIC(CTankProductDlg)
public:
    static constexpr int kMaximumCount = -1;

    explicit CTankProductDlg(CWnd* parent = nullptr);
    ~CTankProductDlg() override;

    // Set by the caller before DoModal.
    const CCorps* m_pType = nullptr;
    int m_nManHours = 0;
    int m_nIron = 0;
    int m_nMaximum = 0;

    BOOL OnInitDialog() override;
    // -1 asks for the maximum; a larger count is cut to it.
    void SetCount(int n);
    // OK closes only while the count (the maximum for -1) is not 0.
    void OnOK() override;

    // What the dialog shows now.
    int GetCount() const { return m_nCount; }
    BOOL IsOkEnabled() const { return m_bOkEnabled; }
    const CString& GetManHoursNeeded() const { return m_strManHoursNeeded; }
    const CString& GetIronNeeded() const { return m_strIronNeeded; }
    const CString& GetManHoursLeft() const { return m_strManHoursLeft; }
    const CString& GetIronLeft() const { return m_strIronLeft; }
    const CString& GetMaximumLine() const { return m_strMaximumLine; }
    CNumberEdit* GetNumberEdit() const { return m_pNumberEdit.get(); }
    CCalcWnd* GetCalculator() const { return m_pCalc; }

protected:
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateFigures();
    void OpenCalculator();

    std::unique_ptr<CNumberEdit> m_pNumberEdit;
    CCalcWnd* m_pCalc = nullptr; // deletes itself when destroyed
    int m_calcPos[2];
    CBitmap m_picture;
    int m_nCount = 0;
    BOOL m_bOkEnabled = FALSE;
    BOOL m_bOkLit = FALSE;
    BOOL m_bCancelLit = FALSE;
    CString m_strTypeName;
    CString m_strManHours;
    CString m_strIron;
    CString m_strManHoursNeeded;
    CString m_strIronNeeded;
    CString m_strManHoursLeft;
    CString m_strIronLeft;
    CString m_strMaximumLine;
};
