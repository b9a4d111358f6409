#pragma once
// The port's loading dialog ("揚搭"), painted on "supply1.bmp" (LoadingLayout.h): the Japanese
// ships in one port in an owner-drawn list, the mode buttons with their lamps, the bulk buttons,
// the base's aircraft, land units and stocks, and the refusal of the ship under the pointer. The
// work itself is CLoadingSession's; a ship row opens the supply, fuel, cargo or aircraft dialog of
// its mode, or asks whether to repair it.
//
//     CLoadingDlg dlg(frame);
//     dlg.m_pPlace = base;          // or a fleet lying in port
//     if (dlg.DoModal() == IDOK) ...  // something was handled and kept
#include <array>
#include <memory>

#include "model/ShipArray.h"
#include "naval/LoadingSession.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"
#include "shell/Seam.h"

class CBase;
class CBasePoint;
class CShip;

class CLoadingDlg : public CDialog, private ILoadingShipDialogs {
    DECLARE_DYNAMIC(CLoadingDlg)
public:
    explicit CLoadingDlg(CWnd* parent = nullptr);
    ~CLoadingDlg() override;

    // Set by the caller: the base, or a fleet lying in port.
    CBasePoint* m_pPlace = nullptr;

    // The dialogs a ship row opens, the port's own of its mode unless a test puts its own in
    // place; each returns true when the player confirmed it.
    using ShipDialogRunner = bool (*)(CWnd* parent, CShip& ship, CBase& base, bool unload);
    static Seam<ShipDialogRunner> s_pfnPortSupplyDlg;
    static Seam<ShipDialogRunner> s_pfnFuelUnloadDlg;
    static Seam<ShipDialogRunner> s_pfnCarryLoadDlg;
    static Seam<ShipDialogRunner> s_pfnAirLoadDlg;

    BOOL OnInitDialog() override;

    // For tests: the session, the refusal shown, the list, and whether a button is lit.
    CLoadingSession* GetSession() const { return m_pSession.get(); }
    int GetShownRefusal() const { return m_nShownRefusal; }
    // What a pressed grey OK said on the refusal line, null when nothing.
    const char* GetGreyOkText() const { return m_pGreyOkText; }
    CHoverListBox& GetShipList() { return m_shipList; }
    // The buttons, by their order in the layout: bulk, modes, repair, OK, Cancel, base data, Reset.
    enum Button : int {
        kSupplyAllButton,
        kSupplySmallButton,
        kUnloadAllButton,
        kFirstModeButton,
        kRepairButton = kFirstModeButton + 6,
        kOkButton,
        kCancelButton,
        kBaseDataButton,
        kResetButton,
        kButtonCount,
    };
    static CRect ButtonRect(int button);
    BOOL IsLit(int button) const { return m_bLit[static_cast<size_t>(button)]; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // ILoadingShipDialogs
    bool PortSupply(CShip& ship, CBase& base) override;
    bool FuelUnload(CShip& ship, CBase& base) override;
    bool Cargo(CShip& ship, CBase& base, bool unload) override;
    bool Aircraft(CShip& ship, CBase& base, bool unload) override;

    void UpdateHover(CPoint point);
    void ClickShipRow(int row);
    void ClickHovered();
    // After a change of the ships: rows (with their heights), panel and refusal line again.
    void RefreshAll();
    void RebuildRows();
    int RowHeight(int row) const;
    void UseRepairPicture();
    void PaintPanel(CDC& dc);
    void PaintShipRow(CDC& dc, const CRect& rect, int row);

    CBitmap m_picture;
    CBitmap m_repairPicture; // read when repair mode is first chosen
    bool m_bRepairPictureRead = false;
    CHoverListBox m_shipList;
    CShipArray m_ships; // not owning
    std::unique_ptr<CLoadingSession> m_pSession;
    std::array<BOOL, kButtonCount> m_bLit{};
    int m_nHoveredAirRow = -1;
    int m_nHoveredCorpsRow = -1;
    int m_nShownRefusal = 0;
    // Said on the refusal line after a grey OK was pressed, until the pointer moves on or a ship
    // is handled.
    const char* m_pGreyOkText = nullptr;
};
