#pragma once
// The bombardment order ("艦砲射撃", template 217): the usable guns of the fleet by calibre and the
// final distance of the approach, 6 when it opens. IDOK only with a distance of 6 to 19.
//
//     CBombardmentDlg dlg(frame);
//     dlg.m_pFleet = fleet;
//     if (dlg.DoModal() == IDOK) ... dlg.GetDistance()
#include "naval/AmountEntry.h"
#include "naval/BombardmentOrder.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CTF;

class CBombardmentDlg : public CDialog {
    DECLARE_DYNAMIC(CBombardmentDlg)
public:
    explicit CBombardmentDlg(CWnd* parent = nullptr);
    ~CBombardmentDlg() override;

    // Set by the caller before DoModal.
    CTF* m_pFleet = nullptr;

    BOOL OnInitDialog() override;

    int GetDistance() const { return m_order.GetDistance(); }
    const CBombardmentOrder& GetOrder() const { return m_order; }
    CNumberEdit& GetDistanceEdit() { return m_entry.Edit(); }
    CCalcWnd* GetCalculator() const { return m_entry.GetCalculator(); }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetDistance(int value);

    CBitmap m_picture; // no surface while the file is missing
    CBombardmentOrder m_order;
    CAmountEntry m_entry;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bOkLit = FALSE;
};
