#pragma once
// The supply at sea "supply5.bmp": the force's fuel carriers on the left (the chosen one green),
// all its ships on the right. A click on a carrier chooses it; a click on a ship opens the
// refuelling from the chosen carrier (CRefuelDlg). The buttons refuel every ship or the small
// ships carrier after carrier, or reset everything done since opening; the end button, Enter and
// Esc all keep what was done and end with IDOK. The rules are CSeaSupply's.
//
//     CSeaSupplyDlg dlg(frame);
//     dlg.m_pForce = fleet;
//     dlg.DoModal();
#include "naval/SeaSupply.h"
#include "naval/ShipListsDlg.h"
#include "shell/HoverListBox.h"
#include "shell/Seam.h"

class CBasePoint;

class CSeaSupplyDlg : public CShipListsDlg {
    DECLARE_DYNAMIC(CSeaSupplyDlg)
public:
    explicit CSeaSupplyDlg(CWnd* parent = nullptr);
    ~CSeaSupplyDlg() override;

    CBasePoint* m_pForce = nullptr;

    BOOL OnInitDialog() override;

    // For tests.
    CSeaSupply& GetSupply() { return m_supply; }
    CHoverListBox& GetCarrierList() { return m_carrierList; }
    CHoverListBox& GetShipList() { return m_shipList; }

    // The refuelling of one ship from the chosen carrier; a test may put its own in place.
    using RefuelRunner = int (*)(CWnd* parent, CShip* receiver, CShip* supplier);
    static Seam<RefuelRunner> s_pfnRefuel;

protected:
    const CShipArray* ShipsOf(const CHoverListBox& list) const override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RefuelShip(int row);
    void Finish();
    void RepaintLists();

    CSeaSupply m_supply;
    CHoverListBox m_carrierList;
    CHoverListBox m_shipList;
    CString m_strForceName;
    CString m_strTexts[4];
    bool m_bFinished = false;
};
