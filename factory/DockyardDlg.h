#pragma once
// One yard's nine docks as the player sees them outside the shipbuilding step, taking no orders:
// each existing dock's work, ship, class, type and upper and hull steps with their bars; the docks
// the yard has not are dark. The picture cell of a docked ship opens its data. A ship removed from
// the game while the dialog is open leaves its dock. Painted on "dockyard1.bmp"
// (DockDialogsLayout.h).
//
//     CDockyardDlg dlg(this);
//     dlg.m_pYard = yard;
//     dlg.DoModal();
#include <array>

#include "document/DockRows.h"
#include "model/ObjectChangedNotice.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CBase;

class CDockyardDlg : public CDialog {
    DECLARE_DYNAMIC(CDockyardDlg)
public:
    explicit CDockyardDlg(CWnd* parent = nullptr);
    ~CDockyardDlg() override;

    // Set by the caller.
    CBase* m_pYard = nullptr;

    BOOL OnInitDialog() override;
    // The ship's dock is emptied and the rows made again; nothing for a ship not docked here.
    void ForgetShip(CObject* ship);

    // For tests.
    const DockTable& GetTable() const { return m_table; }
    int GetDockCount() const { return m_table.count; }
    const DockRow& GetRow(int dock) const { return m_rows[static_cast<size_t>(dock)]; }
    int GetHoverCell() const { return m_nHoverCell; }
    BOOL IsCloseLit() const { return m_bCloseLit; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LoadYard();
    void FormatRows();
    void DrawRows(CDC& dc);
    void SetHoverCell(int dock);

    CBitmap m_picture;
    // The ships, the dock count and the assist flags.
    DockTable m_table;
    std::array<DockRow, DockTable::kDocks> m_rows{};
    int m_nHoverCell = -1;
    BOOL m_bCloseLit = FALSE;
    CString m_strTitle;
    CObjectChangedWatch m_watch;
};
