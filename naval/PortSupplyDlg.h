#pragma once
// "港内補給": one ship in port refuelled from the base's not-moved fuel and rearmed from its
// not-moved ammunition (CPortSupply). OK acts while there is something to do; the maximum button,
// and Enter while it may act, take the largest amount and act.
//
//     CPortSupplyDlg dlg(parent);
//     dlg.m_pShip = ship;
//     dlg.m_pBase = base;
//     if (dlg.DoModal() == IDOK) ...
#include "naval/PortFuelDlg.h"
#include "naval/PortSupply.h"

class CPortSupplyDlg : public CPortFuelDlg {
    DECLARE_DYNAMIC(CPortSupplyDlg)
public:
    explicit CPortSupplyDlg(CWnd* parent = nullptr);

    const CPortSupply& GetRules() const { return m_rules; }

protected:
    void OpenRules() override;
    void ApplyRequest(int request) override { m_rules.Request(request); }
    int GetAmount() const override { return m_rules.GetAmount(); }
    bool CanAct() const override { return m_rules.IsOkEnabled(); }
    bool CanTakeMaximum() const override { return m_rules.IsMaxEnabled(); }
    void Act() override { m_rules.Apply(); }
    void OnEnter() override { ActWithMaximum(); }
    void DrawFigures(CDC& dc) override;

private:
    CPortSupply m_rules;
};
