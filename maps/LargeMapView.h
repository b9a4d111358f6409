#pragma once
// The enlarged map: the whole 800 x 500-cell map at four pixels a cell (3200 x 2000) in a frame
// of its own, with scroll bars, the drag of the left button and the wheel. It shows what the main
// map shows of the turn (the marks, the routes, the range circles, the forces, the overlays) over
// the enlarged ground picture, and takes the same clicks. Every static layer is drawn once into
// the layer cache, a bitmap of the whole map; a paint copies the visible part of it, adding at
// most the leg to the cursor or the shown route. A change of what is shown drops the cache.
//
// Input: maps/LargeMapViewInput.cpp.
#include <memory>

#include "maps/LargeMapRules.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"

class CBasePoint;
class CForceOrganize;
class CLargeMapFrame;
class CMainFrame;
class CMainMapView;
class CRute;
class CTamrelDoc;

class CLargeMapView : public CView {
    DECLARE_DYNCREATE(CLargeMapView)
public:
    CLargeMapView();
    ~CLargeMapView() override;

    // What the main map shows, as the enlarged map copies it.
    struct Display {
        CBasePoint* firstMark = nullptr;
        CBasePoint* secondMark = nullptr;
        CForceOrganize* force = nullptr;
        const CRute* shownRoute = nullptr;
        const CRute* editedRoute = nullptr;
        CWnd* clickForwarding = nullptr;
        int editedPoint = -1;
        int patrol = 0;
        int specialAreas = 0;
        int rangeRadius = -1; // cells
        CPoint rangeCentre;
        int largeMarkers = 0;
        int mapMode = -1;
        bool operator==(const Display&) const = default;
    };

    // Set by the main frame before the first update.
    void SetInitialCentre(CPoint cell) { m_ptInitialCentre = cell; }
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // Takes what the main map shows now; a change drops the cache. The view repaints either way.
    void FollowMainMap();
    void SetDisplay(const Display& display);
    // A route editor's marks: the route (its land check follows, the highlighted point back to
    // none), the window its clicks go to (stored only: nothing is drawn of it) and the point.
    void SetEditedRoute(const CRute* route);
    void SetClickForwardingWindow(CWnd* window) { m_display.clickForwarding = window; }
    void SetEditedRoutePoint(int index);
    const Display& GetDisplay() const { return m_display; }
    // Drops the cache and repaints.
    void RedrawLargeMap();
    // The cell in the middle of the window.
    void CentreOn(CPoint cell);
    // The main map's strike group moved (or landed): the squares of its marker, where it was shown
    // and where it is now, are painted again. The marker goes over the cache, never into it.
    void ShowFlightMarker();
    // The square of map pixels where the group's marker goes now and its frame; false when no
    // group the player sees flies.
    bool GetFlightSprite(CRect& square, int& frame) const;
    // The route's land check: the ground shows land white and sea black, and the cells where the
    // route's legs cross land red.
    void CheckRouteOverLand();

    // ---- what the tests and the benchmark read and drive
    CPoint GetScrollPosition() const { return m_ptScroll; }
    // Scrolls by the change, kept inside the map; the bars follow and the view is invalidated.
    void ScrollBy(CSize change);
    bool HasCache() const { return m_bCacheBuilt; }
    bool IsCacheSplit() const { return m_bCacheSplit; }
    // The cache's bytes (32-bit pixels).
    size_t GetCacheBytes() const;
    // A cache of more rows than this is built as two halves (a whole bitmap could not be made).
    static int s_nMaxCacheRows;
    // The cache's pixel at a map pixel (0 when there is none).
    COLORREF GetCachePixel(CPoint mapPixel) const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnCaptureChanged(CWnd* wnd) override;
    // kTriggerRepaint, the frame's repaint of every window that shows the game: the forces may have
    // moved, so the cache is drawn again.
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The plotting menu's commands.
    afx_msg void OnUndoLegCommand();
    afx_msg void OnCancelPlotCommand();
    afx_msg void OnLargeMarkerCommand();
    afx_msg void OnCloseCommand();
    DECLARE_COMMAND_MAP()

private:
    CTamrelDoc* Doc() const;
    CMainFrame* MainFrame() const;
    CMainMapView* MainMap() const;
    CSize ClientSize() const;
    void UpdateBars();
    void ScrollTo(CPoint position);
    void ClickAt(UINT flags, CPoint client);
    bool IsPlotting() const;
    // ---- the cache
    bool BuildPicture();
    void BuildCache();
    void DropCache();
    template <typename Draw> void DrawIntoCache(Draw draw);
    void DrawWeather(CDC& dc);
    void DrawBaseSymbols(CDC& dc);
    void DrawRangeCircle(CDC& dc);
    void DrawPointer(CDC& dc, CBasePoint* object, int colourRow);
    void DrawEditedRoute(CDC& dc);
    void DrawPlottedRoute(CDC& dc);
    void DrawForceMarkers(CDC& dc);
    void DrawPatrolCircles(CDC& dc);
    void DrawSpecialAreas(CDC& dc);
    bool IsKnownObject(const CBasePoint* object) const;

    CPoint m_ptInitialCentre{400, 250};
    Display m_display;
    // The ground: the document's 256-colour picture, or a copy that the route check repaints.
    std::unique_ptr<BYTE[]> m_pOwnHeader;
    std::unique_ptr<BYTE[]> m_pOwnBits;
    const BITMAPINFOHEADER* m_pPicture = nullptr;
    const BYTE* m_pPictureBits = nullptr;
    bool m_bDocumentPicture = false;
    CBitmap m_fleetMarkers;
    CBitmap m_largeFleetMarkers;
    CBitmap m_weatherSymbols;
    CBitmap m_pointer;
    CBitmap m_baseMarks;
    CBitmap m_flightMarkers;
    // Map pixels of the group's marker in the last paint; empty when none was drawn.
    CRect m_rcFlightShown;
    // The layer cache: one bitmap of the whole map, or the upper and the lower half.
    CBitmap m_cache[2];
    bool m_bCacheBuilt = false;
    bool m_bCacheSplit = false;
    CPoint m_ptScroll;
    bool m_bInitialised = false;
    LargeMapRules::LeftDrag m_drag;
    LargeMapRules::WheelRemainder m_wheelVertical;
    LargeMapRules::WheelRemainder m_wheelHorizontal;
    LargeMapRules::RightClick m_rightClick;
};
