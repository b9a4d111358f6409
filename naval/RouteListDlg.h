#pragma once
// Every route the player has registered at a base, "<start> → <end>", the one under the pointer
// drawn on the map. In delete mode a click deletes the route from its base. Opened from the menu
// item "航路一覧"; painted on "routetbl1.bmp" (RouteListLayout.h).
#include <vector>

#include "naval/RouteChoice.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"

class CRouteListDlg : public CDialog {
    DECLARE_DYNAMIC(CRouteListDlg)
public:
    explicit CRouteListDlg(CWnd* parent = nullptr);
    ~CRouteListDlg() override;

    BOOL OnInitDialog() override;

    // For tests.
    CHoverListBox& GetList() { return m_list; }
    const std::vector<RouteListEntry>& GetEntries() const { return m_entries; }
    int IsDeleteMode() const { return m_bDeleteMode; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowEntry(int row);
    void DeleteEntry(int row);

    CHoverListBox m_list;
    CBitmap m_picture;
    std::vector<RouteListEntry> m_entries; // the routes are owned by their bases' lists
    int m_bDeleteMode = 0;
    BOOL m_bDeleteLit = FALSE;
    BOOL m_bCloseLit = FALSE;
};
