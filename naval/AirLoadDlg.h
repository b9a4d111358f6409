#pragma once
// The aircraft loading dialog (template 198, "航空機搭載"; "航空機揚陸" when unloading), painted
// on "supply2a.bmp" or "supply2b.bmp" (AirLoadLayout.h): the base's air units on the left, the
// ship's carried aircraft on the right, a number field per row of the mode, the totals, and the
// refusal of the field under the pointer. The counts and limits are CAirLoadRules'; nothing
// changes before OK.
//
//     CAirLoadDlg dlg(parent);
//     dlg.m_pShip = &ship; dlg.m_pBase = &base; dlg.m_nMode = 1;   // unloading
//     if (dlg.DoModal() == IDOK) ...   // moved, the ship's move spent, a snapshot pushed
#include <memory>

#include "naval/PortLoadDlg.h"

class CAirLoadRules;

class CAirLoadDlg : public CPortLoadDlg {
    DECLARE_DYNAMIC(CAirLoadDlg)
public:
    explicit CAirLoadDlg(CWnd* parent = nullptr);
    ~CAirLoadDlg() override;

    // The loading dialog's way in: true when the player confirmed.
    static bool Run(CWnd* parent, CShip& ship, CBase& base, bool unload);

    // A field's request (control id 1000-1008 or 1100-1104; -1 = "最大"): the count cut to the
    // limit, shown in the field, the texts and refusals again, and the dialog repainted.
    void SetRowCount(int id, int value);
    int GetRowLimit(int id) const;

    // For tests.
    const CAirLoadRules* GetRules() const { return m_pRules.get(); }
    BOOL IsOkEnabled() const { return m_bOkEnabled; }
    int GetHoveredBaseRow() const { return m_nHoverBase; }
    int GetHoveredShipRow() const { return m_nHoverShip; }

protected:
    void CreateRows(bool unload) override;
    void ApplyRequest(int id, int value) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void Confirm();
    void UpdateFields();
    void InvalidateInfo(const CRect& first, int row);
    bool ShowsType(int id) const;

    std::unique_ptr<CAirLoadRules> m_pRules;
    BOOL m_bOkEnabled = FALSE;
    BOOL m_bOkLit = FALSE;
    BOOL m_bCancelLit = FALSE;
    int m_nHoverBase = -1;
    int m_nHoverShip = -1;
};
