#pragma once
// What the main frame asks of the enlarged map's frame, which sits above the shell: the point
// panel and the air group window it holds while it is the active window, and its redraw after a
// change of what the maps show.
#include "platform/Geometry.h"

class CRute;
class CWnd;

class ILargeMapHost {
public:
    // Its own panel and air group window; null when closed.
    virtual CWnd* GetPointPanel() const = 0;
    virtual CWnd* GetAirGroupWnd() const = 0;
    // A panel now belonging to it (null: none).
    virtual void SetPointPanel(CWnd* panel) = 0;
    // An air group window now belonging to it (null: none).
    virtual void SetAirGroupWnd(CWnd* window) = 0;
    // The cell in the middle of its window.
    virtual void CentreOn(CPoint cell) = 0;
    // Takes what the main map shows now and repaints.
    virtual void FollowMainMap() = 0;
    // A route editor's marks, whatever screen is active: the route with the land it crosses (null:
    // none), the window its clicks go to (kept without a repaint) and its highlighted point.
    virtual void SetEditedRoute(const CRute* route) = 0;
    virtual void SetClickForwardingWindow(CWnd* window) = 0;
    virtual void SetEditedRoutePoint(int index) = 0;

protected:
    ~ILargeMapHost() = default;
};
