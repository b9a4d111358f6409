#pragma once
// The work of one dock ("作業選択"): eight buttons for repair, refit, new construction, scrapping,
// undocking, resuming, emergency work and stopping, each allowed or refused by the dock rules
// (ComputeDockWorkButtons); a refused button explains itself and changes nothing. Some go on to
// the ships in port, the class choice or the assist dock choice; what those did stays. Keys
// R/M/N/B/O/C/E/S act like the buttons. Painted on "shppro2.bmp" (DockWorkLayout.h).
//
//     CDockWorkDlg dlg(this);
//     dlg.m_pDoc = doc; dlg.m_pYard = yard; dlg.m_pTable = &table; dlg.m_nDock = dock;
//     if (dlg.DoModal() == IDOK) apply(dlg.m_nOrder, dlg.m_pShip, dlg.m_nDock);
#include <memory>

#include "document/DockChoices.h"
#include "document/ShipBuildWork.h"
#include "factory/DockWorkLayout.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"

class CBase;
class CShip;
class CTamrelDoc;

class CDockWorkDlg : public CDialog {
    DECLARE_DYNAMIC(CDockWorkDlg)
public:
    explicit CDockWorkDlg(CWnd* parent = nullptr);
    ~CDockWorkDlg() override;

    // The shipyard screen's dock dialog: the order on OK.
    static bool Run(CWnd* parent, CTamrelDoc& doc, CBase& yard, DockTable& table, int dock, DockOrder& order);

    // Set by the caller (not owned): the yard and its dock table, with its count and assist flags.
    CTamrelDoc* m_pDoc = nullptr;
    CBase* m_pYard = nullptr;
    DockTable* m_pTable = nullptr;
    // In: the dock. Out on IDOK: the dock that goes with the order (the assist dock to request or
    // to release, -1 for none); the dock itself for the other orders.
    int m_nDock = 0;
    // Out on IDOK: the order (a dock work code) and its ship. A new ship is the caller's to keep.
    int m_nOrder = -1;
    CShip* m_pShip = nullptr;
    std::unique_ptr<CShip> m_pNewShip;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // A click on the button, or its key.
    void PressButton(int button);

    // For tests.
    const DockButtonState& GetButton(int button) const { return m_buttons[button]; }
    int GetHoveredButton() const { return m_nHover; }
    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetShipName() const { return m_strShipName; }
    const CString& GetWorkText() const { return m_strWorkText; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* wnd) override;

private:
    CShip* DockedShip() const;
    void SetHover(int button);
    void Close(int order);
    void OnRepair();
    void OnRefit();
    void OnNewBuild();
    void OnScrap();
    void OnUndock();
    void OnEmergency();
    // The ships in port for an empty dock; true when one was chosen.
    bool ChoosePortShip(int mode);
    // The assist dock choice; true with its choice in m_nDock.
    bool ChooseAssistDock(int mode);

    DockButtonState m_buttons[kDockButtonCount];
    int m_nHover = -1;
    CBitmap m_picture;
    CString m_strTitle;
    CString m_strShipName;
    CString m_strWorkText;
};
