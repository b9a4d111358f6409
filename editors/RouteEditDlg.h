#pragma once
// The route waypoint dialog ("航路データ変更", template 152): edits one sea route of a base or a
// country in place, so both maps show each change at once. It keeps the route as it was, puts it
// back on Cancel and leaves it for the caller to keep the return route in step after OK. While it
// runs, a click on the main or the enlarged map moves the selected waypoint to the clicked cell.
//
//     CRouteEditDlg dlg(view);
//     dlg.m_pRoute = route;
//     if (dlg.DoModal() == IDOK) doc->UpdateReturnRoute(dlg.GetSavedRoute(), *route, kind);
#include "model/Rute.h"
#include "platform/Dialog.h"

class CTamrelDoc;

class CRouteEditDlg : public CDialog {
    DECLARE_DYNAMIC(CRouteEditDlg)
public:
    static constexpr UINT kTemplateId = 152;
    static constexpr UINT kPointList = 1174;
    static constexpr UINT kEndCombo = 1175;
    static constexpr UINT kAddPoint = 1176;
    static constexpr UINT kDeletePoint = 1177;
    static constexpr UINT kPointUp = 1178;
    static constexpr UINT kPointDown = 1179;
    static constexpr UINT kXEdit = 1180;
    static constexpr UINT kYEdit = 1181;
    static constexpr UINT kXSpinner = 1182;
    static constexpr UINT kYSpinner = 1183;
    static constexpr UINT kCopyPoint = 1184;
    static constexpr UINT kGroundingCheck = 1310;
    // The spinners' ranges in cells.
    static constexpr int kMaxX = 798;
    static constexpr int kMaxY = 498;

    explicit CRouteEditDlg(CWnd* parent = nullptr);
    ~CRouteEditDlg() override;

    // Set by the caller before DoModal; not owned.
    CRute* m_pRoute = nullptr;

    // The route as it was when the dialog opened.
    const CRute& GetSavedRoute() const { return m_savedRoute; }
    int GetPointIndex() const { return m_nPoint; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_COMMAND_MAP()

private:
    void OnPointSelected();
    void OnEndSelected();
    void OnXChanged();
    void OnYChanged();
    void OnAddPoint();
    void OnDeletePoint();
    void OnCopyPoint();
    void OnPointUp();
    void OnPointDown();
    void OnGroundingCheck();

    CTamrelDoc* Document() const;
    void FillPointList();
    void SetRoutePoint(int i, CPoint point);
    void SwapRoutePoints(int a, int b);
    void StoreCoordinate(bool x);
    void Highlight(bool send);
    void StopEditing();

    CRute m_savedRoute;
    int m_nPoint = -1;
    int m_nEnd = -1;
    int m_nX = 0;
    int m_nY = 0;
    int m_bInitialised = 0;
};
