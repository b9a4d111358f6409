#pragma once
// The registered routes of the base a force sails from, each with its length against the force's
// range (a route the force cannot sail on its fuel is listed red, and may still be chosen). The
// route under the pointer is drawn on the map; a click chooses it. In delete mode a click deletes
// the route instead; deleting the last one closes the dialog as Cancel. Painted on "routsel1.bmp"
// (RouteListLayout.h).
//
//     CRouteSelectDlg dlg(frame);
//     dlg.m_pOrganize = organize;
//     if (dlg.DoModal() == IDOK) organize->SelectRoute(dlg.m_nChosen);
#include <vector>

#include "naval/RouteChoice.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"

class CBase;
class CForceOrganize;

class CRouteSelectDlg : public CDialog {
    DECLARE_DYNAMIC(CRouteSelectDlg)
public:
    explicit CRouteSelectDlg(CWnd* parent = nullptr);
    ~CRouteSelectDlg() override;

    // Set by the caller.
    CForceOrganize* m_pOrganize = nullptr;
    // The row last chosen; read after IDOK.
    int m_nChosen = 0;

    BOOL OnInitDialog() override;

    // For tests.
    CHoverListBox& GetList() { return m_list; }
    const std::vector<RouteSelectRow>& GetRows() const { return m_rows; }
    const CString& GetTitle() const { return m_strTitle; }
    int GetFleetRangeKm() const { return m_nFleetRange; }
    int IsDeleteMode() const { return m_bDeleteMode; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The route of a row is drawn on the map and becomes the one chosen.
    void ShowRow(int row);
    // The data sheet of the base a row's route ends at.
    void ShowRouteEnd(int row);
    // A click, Enter or OK: chosen in normal mode, deleted in delete mode.
    void ChooseOrDelete();
    void ToggleDeleteMode();

    CHoverListBox m_list;
    CBitmap m_picture;
    CBase* m_pBase = nullptr;
    std::vector<RouteSelectRow> m_rows;
    CString m_strTitle;
    int m_nFleetRange = 0;
    int m_bDeleteMode = 0;
    BOOL m_bDeleteLit = FALSE;
    BOOL m_bCancelLit = FALSE;
};
