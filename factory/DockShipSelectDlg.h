#pragma once
// The ships in a yard's port, one of which is to enter an empty dock for a refit, a repair or
// scrapping ("<yard>在泊艦一覧"). A ship the yard cannot take for the work is red and refused with
// its reason. A refit goes on to the class choice and the ship enters the dock refitted; a repair
// takes the ship into the dock; scrapping only names the ship. A listed ship removed from the game
// while the dialog is open keeps its row, empty, and is never read again. Painted on "shppro5.bmp"
// (DockDialogsLayout.h).
//
//     CDockShipSelectDlg dlg(this);
//     dlg.m_pYard = yard; dlg.m_nDock = dock; dlg.m_nMode = kPortShipRepair;
//     if (dlg.DoModal() == IDOK) ship = dlg.m_pShip;
#include <vector>

#include "document/DockChoices.h"
#include "model/ObjectChangedNotice.h"
#include "shell/PictureListDlg.h"

class CBase;
class CClass;
class CShip;
class CTamrelDoc;

class CDockShipSelectDlg : public CPictureListDlg {
    DECLARE_DYNAMIC(CDockShipSelectDlg)
public:
    explicit CDockShipSelectDlg(CWnd* parent = nullptr);
    ~CDockShipSelectDlg() override;

    // Set by the caller.
    CBase* m_pYard = nullptr;
    int m_nDock = 0;
    int m_nMode = kPortShipRefit;
    // The result on IDOK.
    CShip* m_pShip = nullptr;

    BOOL OnInitDialog() override;
    void ChooseRow(int row) override;

    // For tests: a row's ship (null once removed) and its refusal code.
    CShip* GetRowShip(int row) const;
    int GetRowRefusal(int row) const;
    int GetRowCount() const { return static_cast<int>(m_ships.size()); }

protected:
    void OnPaint() override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) override;

private:
    CTamrelDoc* Document() const;
    // A removed ship leaves its row.
    void OnObjectChanged(int kind, CObject* object);

    std::vector<CShip*> m_ships;
    std::vector<int> m_refusals;
    CShip* m_pContextShip = nullptr;
    CObjectChangedWatch m_watch;
};
