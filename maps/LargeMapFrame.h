#pragma once
// The enlarged map's frame: a resizable pop-up frame around CLargeMapView. While it is the active
// window the map point panel (and the air group window) belong to it: it takes over the main
// frame's on activation, and the main frame takes them back on its own. The main frame holds it
// in its large-map slot until the frame tells it with CLOSE from its DestroyWindow.
#include "platform/FrameWnd.h"
#include "shell/LargeMapHost.h"

class CLargeMapView;
class CMainFrame;
class CPointPanelWnd;

class CLargeMapFrame : public CFrameWnd, public ILargeMapHost {
    DECLARE_DYNCREATE(CLargeMapFrame)
public:
    static constexpr const char* kTitle = "拡大マップ";

    // Opens the enlarged map over the main frame's rectangle, centred on the cell; null when it
    // could not be made.
    static CLargeMapFrame* Open(CMainFrame& mainFrame, CPoint cell);

    CLargeMapView* GetMapView() const;
    // ---- ILargeMapHost
    CWnd* GetPointPanel() const override { return m_pPointPanel; }
    CWnd* GetAirGroupWnd() const override { return m_pAirGroupWnd; }
    void CentreOn(CPoint cell) override;
    void FollowMainMap() override;
    void SetEditedRoute(const CRute* route) override;
    void SetClickForwardingWindow(CWnd* window) override;
    void SetEditedRoutePoint(int index) override;

    // A panel opened on this frame by a selection.
    void SetPointPanel(CWnd* panel) override { m_pPointPanel = panel; }
    void SetAirGroupWnd(CWnd* window) override { m_pAirGroupWnd = window; }
    // Moves a panel between the two frames: a new panel on the new parent with the old one's
    // objects, selected object and command pop-ups (shown when the old one was), then the old
    // panel goes. Answers the new panel, null when there was none to move.
    static CWnd* MovePointPanel(CWnd* oldPanel, CWnd* newParent, bool mainFrameType, int pendingOrder);

    BOOL DestroyWindow() override;

protected:
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;

private:
    CWnd* m_pPointPanel = nullptr;
    CWnd* m_pAirGroupWnd = nullptr;
};
