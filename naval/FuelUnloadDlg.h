#pragma once
// "燃料揚陸": fuel from one ship's tanks into the moved half of the base's fuel stock (CFuelUnload).
// OK acts while the amount is not 0; the maximum button takes the largest amount and acts; Enter
// does nothing.
#include "naval/FuelUnload.h"
#include "naval/PortFuelDlg.h"

class CFuelUnloadDlg : public CPortFuelDlg {
    DECLARE_DYNAMIC(CFuelUnloadDlg)
public:
    explicit CFuelUnloadDlg(CWnd* parent = nullptr);

    const CFuelUnload& GetRules() const { return m_rules; }

protected:
    void OpenRules() override;
    void ApplyRequest(int request) override { m_rules.Request(request); }
    int GetAmount() const override { return m_rules.GetAmount(); }
    bool CanAct() const override { return m_rules.IsOkEnabled(); }
    bool CanTakeMaximum() const override { return m_rules.IsMaxEnabled(); }
    void Act() override { m_rules.Apply(); }
    void OnEnter() override {}
    void DrawFigures(CDC& dc) override;

private:
    CFuelUnload m_rules;
};
