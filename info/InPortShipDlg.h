#pragma once
// The ships-in-port dialog "在泊艦船": one owner-drawn row per ship (name, class, type, damage,
// fuel, load, location; a load of two lines makes a double-height row), in two modes.
//
// Ships-in-port mode (the base data sheet's button): the afloat ships at a base or in a force in
// its port, sorted by class; a click on a row opens the ship's data sheet and the dialog stays.
//
//     CInPortShipDlg dlg(GetParentFrame());
//     dlg.m_pBase = base;
//     dlg.DoModal();
//
// Ship-transfer picker mode (the diplomatic aid command): the undamaged merchant ships at the
// Japanese bases of Japan and of the partner's area; a click on a row picks the ship and ends the
// dialog with IDOK, Enter picks nothing. The dialog changes no ship: the caller hands it over.
//
//     CShip* ship = CInPortShipDlg::s_pfnPickTransferShip(this, kCountryThailand);
//     if (ship) { ...the ship leaves the game... }   // nullptr: cancelled, nothing changes
//
// A listed ship that leaves the game while the dialog runs (TRIGGER 45 with the ship) loses its
// row; when the last row goes the dialog ends with IDCANCEL.
#include "model/ShipArray.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"
#include "shell/Seam.h"

class CBase;
class CShip;

class CInPortShipDlg : public CDialog {
    DECLARE_DYNAMIC(CInPortShipDlg)
public:
    explicit CInPortShipDlg(CWnd* parent = nullptr);
    ~CInPortShipDlg() override;

    // Set by the caller before DoModal.
    CBase* m_pBase = nullptr; // ships-in-port mode: the base whose ships are listed
    int m_bPicker = 0;        // 1: ship-transfer picker mode
    int m_nPartner = 0;       // picker mode: the partner's diplomacy country (4, 5, 6 or 8)
    // Picker mode, after IDOK: the ship picked; null until a row is picked.
    CShip* m_pChosenShip = nullptr;

    // Runs the picker modal over parent for the partner (kCountryManchukuo, kCountryIndochina,
    // kCountryThailand or kCountryFreeIndia); the ship picked, or nullptr when the player
    // cancelled or no ship was on offer. Tests of the callers may put a recording stand-in here.
    static CShip* PickTransferShip(CWnd* parent, int partner);
    static inline Seam<CShip* (*)(CWnd* parent, int partner)> s_pfnPickTransferShip{
        "CInPortShipDlg::s_pfnPickTransferShip", &CInPortShipDlg::PickTransferShip};

    BOOL OnInitDialog() override;

    // A row clicked: the picker picks its ship and ends with IDOK, the ships-in-port list opens
    // the ship's data sheet. Nothing for a row that is not there (an empty list).
    void ChooseRow(int row);
    // A ship left the game: its row goes; the last row gone ends the dialog with IDCANCEL.
    void OnShipRemoved(const CObject* object);

    // For tests.
    const CShipArray& GetShips() const { return m_ships; }
    CHoverListBox& GetList() { return m_list; }
    const CString& GetTotalSteps() const { return m_strTotalSteps; }
    BOOL IsCloseLit() const { return m_bCloseLit; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ReleaseMouse();
    void DrawShipRow(CDC& dc, const CRect& rect, int row);
    // Whether a right click (screen point) closes the dialog: the developer flag allows it and
    // the point lies in the client area.
    bool IsClosingRightClick(CPoint point);

    CShipArray m_ships; // not owning; row i shows ship i
    CHoverListBox m_list;
    CBitmap m_picture; // no surface while the file is missing
    CString m_strTotalSteps;
    BOOL m_bCloseLit = FALSE;
};
