#pragma once
// Boarding a fleet in retreat (template 214, "退却"), painted on "orgback11.bmp"
// (RetreatToFleetLayout.h): the retreating units and their ammunition on the left with a number
// field per row for the selected ship, that ship's first two cargo slots and load on the right,
// and the fleet's ships below (a click selects one). The counts, limits, refusals and the automatic
// loading are CRetreatToFleetRules'; OK writes the entries into the ships' cargo lists.
//
//     CRetreatToFleetDlg dlg(parent);
//     dlg.m_pUnits = &leaving; dlg.m_pBase = &battleBase; dlg.m_pFleet = &fleet;
//     dlg.DoModal();   // IDOK: the ships carry what was entered
#include <memory>

#include "land/RetreatToFleetRules.h"
#include "land/ShipCargoDlg.h"

class CBase;
class CTF;

class CRetreatToFleetDlg : public CShipCargoDlg {
    DECLARE_DYNAMIC(CRetreatToFleetDlg)
public:
    static constexpr int kFirstFieldId = 1000;
    static constexpr int kAmmoFieldId = 1100;

    explicit CRetreatToFleetDlg(CWnd* parent = nullptr);
    ~CRetreatToFleetDlg() override;

    // Set by the caller before DoModal; none is owned.
    const CCorpsListPlus* m_pUnits = nullptr;
    CBase* m_pBase = nullptr;
    CTF* m_pFleet = nullptr;
    // Where the fleet's ships are found; the main frame's document's ships when null.
    const CShipArray* m_pAllShips = nullptr;

    BOOL OnInitDialog() override;

    // A field's or the calculator's request (unit rows kFirstFieldId + i, the ammunition
    // kAmmoFieldId; -1 for the most it may take) for the selected ship.
    void ApplyValue(int id, int value) override;
    // A ship of the list becomes the selected one.
    void SelectShip(int index) override;

    // For tests.
    const CRetreatToFleetRules* GetRules() const { return m_pRules.get(); }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    enum Hovered { kHoverNone, kHoverAutoLoad, kHoverFleet, kHoverOk, kHoverCancel };

    void Accept() override;
    void Cancel() override;
    void AutoLoad();
    // The fields of the selected ship: their entries, and enabled by the rows' refusals.
    void ShowEntries();
    void UpdateFields();
    bool CargoRowIsUnit(int row) const;
    void DrawShipRow(CDC& dc, const CRect& rect, int row) const override;

    std::unique_ptr<CRetreatToFleetRules> m_pRules;
    int m_nLeftHover = -1;
    int m_nCargoHover = -1;
    int m_nButtonHover = kHoverNone;
};
