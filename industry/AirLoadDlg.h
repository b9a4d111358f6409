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

#include "industry/LoadFields.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CAirLoadRules;
class CBase;
class CShip;

class CAirLoadDlg : public CDialog {
    DECLARE_DYNAMIC(CAirLoadDlg)
public:
    explicit CAirLoadDlg(CWnd* parent = nullptr);
    ~CAirLoadDlg() override;

    // Set by the caller: 0 loading, 1 unloading; the port base; a ship with an aircraft list.
    int m_nMode = 0;
    CBase* m_pBase = nullptr;
    CShip* m_pShip = nullptr;

    // The loading dialog's way in: true when the player confirmed.
    static bool Run(CWnd* parent, CShip& ship, CBase& base, bool unload);

    BOOL OnInitDialog() override;

    // A field's request (control id 1000-1008 or 1100-1104; -1 = "最大"): the count cut to the
    // limit, shown in the field, the texts and refusals again, and the dialog repainted.
    void SetRowCount(int id, int value);
    int GetRowLimit(int id) const;

    // For tests.
    const CAirLoadRules* GetRules() const { return m_pRules.get(); }
    CLoadFields& GetFields() { return m_fields; }
    int GetNotice() const { return m_nNotice; }
    BOOL IsOkEnabled() const { return m_bOkEnabled; }
    int GetHoveredBaseRow() const { return m_nHoverBase; }
    int GetHoveredShipRow() const { return m_nHoverShip; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Confirm();
    void Cancel();
    void UpdateFields();
    void ReleaseMouse();
    void InvalidateInfo(const CRect& first, int row);
    bool ShowsType(int id) const;

    CBitmap m_picture;
    std::unique_ptr<CAirLoadRules> m_pRules;
    CLoadFields m_fields;
    BOOL m_bOkEnabled = FALSE;
    BOOL m_bOkLit = FALSE;
    BOOL m_bCancelLit = FALSE;
    int m_nHoverBase = -1;
    int m_nHoverShip = -1;
    int m_nNotice = 0;
};
