#pragma once
// One refuelling at sea: the receiver takes fuel from the supplier's cargo. The amount is typed, set
// on the calculator or asked for as the largest the receiver can take; the picture "supply5a.bmp"
// shows the supplier's cargo and the receiver's fuel as they will be. OK (or Enter) makes the
// transfer and ends with IDOK, also for an amount of 0; Cancel (or Esc) ends with IDCANCEL.
#include "naval/AmountDlg.h"

class CShip;

class CRefuelDlg : public CAmountDlg {
    DECLARE_DYNAMIC(CRefuelDlg)
public:
    explicit CRefuelDlg(CWnd* parent = nullptr);
    ~CRefuelDlg() override;

    CShip* m_pReceiver = nullptr;
    CShip* m_pSupplier = nullptr;

    BOOL OnInitDialog() override;
    // A request of the field or the calculator (-1 for the largest amount).
    void RequestAmount(int request) override;

    // For tests.
    int GetAmount() const { return m_nAmount; }
    int GetCargoLeft() const { return m_nCargoLeft; }
    int GetFuelAfter() const { return m_nFuelAfter; }

protected:
    void OnOK() override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    int m_nAmount = 0;
    int m_nCargoLeft = 0;
    int m_nFuelAfter = 0;
};
