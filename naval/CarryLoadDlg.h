#pragma once
// The cargo loading dialog (template 197, "積荷搭載"; "積荷揚陸" when unloading), painted on
// "supply4a.bmp" or "supply4b.bmp" (CarryLoadLayout.h): the base's stocks and garrison on the left
// with a number field per material and per unit slot, the ship's first two cargo slots on the right
// with their unload fields, the load and capacity, and the refusal of the field under the pointer.
// The amounts and maxima are CCarryLoadRules'; nothing changes before the player executes.
//
//     CCarryLoadDlg dlg(parent);
//     dlg.m_pShip = &ship; dlg.m_pBase = &base; dlg.m_nMode = 0;   // loading
//     if (dlg.DoModal() == IDOK) ...   // moved, the ship's move spent, a snapshot pushed
#include <memory>

#include "naval/PortLoadDlg.h"

class CCarryLoadRules;

class CCarryLoadDlg : public CPortLoadDlg {
    DECLARE_DYNAMIC(CCarryLoadDlg)
public:
    explicit CCarryLoadDlg(CWnd* parent = nullptr);
    ~CCarryLoadDlg() override;

    // The loading dialog's way in: true when the player confirmed.
    static bool Run(CWnd* parent, CShip& ship, CBase& base, bool unload);

    // A field's request (ids 1000-1006, 1100-1107, 1200-1201; -1 = "最大"): the amount cut to the
    // row's maximum and shown, everything recomputed and repainted.
    void ApplyValue(int id, int value);

    // For tests.
    const CCarryLoadRules* GetRules() const { return m_pRules.get(); }

protected:
    void CreateRows(bool unload) override;
    void ApplyRequest(int id, int value) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void Execute();
    void UnloadAll();
    void UpdateFields();

    std::unique_ptr<CCarryLoadRules> m_pRules;
    BOOL m_bExecuteLit = FALSE;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bUnloadAllLit = FALSE;
};
