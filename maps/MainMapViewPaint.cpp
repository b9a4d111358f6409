// The main map's paint: the board copied to the window, then the layers drawn over it: routes,
// range rings, pointers, the strike group in flight, force markers, the map pin, the status text
// and the scale rings. Only the part of the window being painted is touched, so a wipe's strip or
// a blink's square costs what its area costs.
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapRules.h"
#include "maps/MainMapView.h"
#include "model/Base.h"
#include "model/Country.h"
#include "model/ForceOrganize.h"
#include "model/Rute.h"
#include "model/SF.h"
#include "model/TF.h"
#include "platform/DC.h"
#include "shell/TamrelApp.h"

using namespace MainMapLayout;

namespace {

constexpr COLORREF kRouteGreen = RGB(0, 255, 0);
constexpr COLORREF kLegIn = RGB(0, 255, 255);
constexpr COLORREF kLegOut = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kStatusYellow = RGB(255, 255, 0);
// The scale rings: 25 pixels (400 km) apart, out to 250.
constexpr int kScaleRingStep = 25;
constexpr int kScaleRingCount = 10;

// A route as a polyline, ended with a one-pixel stub so that its last point shows.
void DrawRoutePoints(CDC& dc, const CRute& route, const CPoint* extra = nullptr) {
    const int count = route.GetCount();
    if (count == 0 && !extra) return;
    if (count > 0) dc.MoveTo(route.GetPoint(0));
    for (int i = 1; i < count; ++i)
        dc.LineTo(route.GetPoint(i));
    CPoint last = count > 0 ? route.GetPoint(count - 1) : *extra;
    if (extra) {
        if (count == 0) dc.MoveTo(*extra);
        dc.LineTo(*extra);
        last = *extra;
    }
    dc.MoveTo(last);
    dc.LineTo(last.x + 1, last.y);
}

void DrawRing(CDC& dc, CPoint centre, int radius) {
    dc.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1);
}

// Anything on the map but a force the player may not see.
bool IsObjectShown(CBasePoint* object) {
    if (!object) return false;
    if (IsTF(object) || IsSF(object)) return MainMapRules::IsForceShown(*object, CheckFlags[CFDATAFREE] != 0);
    return true;
}

} // namespace

bool CMainMapView::IsKnownObject(const CBasePoint* object) const {
    if (!object) return false;
    if (object == m_pForceOrganize) return true;
    const CTamrelDoc* doc = Doc();
    if (!doc) return false;
    // Addresses only: a mark whose object the game has removed since is never touched.
    auto holds = [object](const auto& array) {
        for (int i = 0; i < array.GetSize(); ++i)
            if (array.GetAtOrNull(i) == object) return true;
        return false;
    };
    return object == &doc->m_ScaleStartFlag || object == &doc->m_ScaleEndFlag || object == &doc->m_UserFlag ||
           holds(doc->m_BaseArray) || holds(doc->m_TFArray) || holds(doc->m_SFArray) || holds(doc->m_CountryArray) ||
           holds(doc->m_UsMainlandBaseArray);
}

void CMainMapView::OnDraw(CDC* dc) {
    CSurface* board = m_boardPicture.GetSurface();
    if (!board || !m_pBoardHeader) return;
    const int saved = dc->SaveDC();
    // While a wipe runs only its rectangle reaches the window.
    if ((m_bRevealing || m_bOpening) && m_pTimer) dc->IntersectClipRect(m_wipe.GetRect());
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&m_boardPicture);
    dc->BitBlt(0, 0, kMapWidth, kClientHeight, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    dc->SetBkMode(TRANSPARENT);
    dc->SelectStockObject(NULL_BRUSH);

    DrawEditedRoute(*dc);
    DrawShownRoute(*dc);
    DrawPlottedRoute(*dc);
    DrawBaseRoutes(*dc);
    DrawRangeCircle(*dc);
    DrawMarker(*dc, PointerMarker(m_pFirstMark, kPointerFirstRow));
    DrawMarker(*dc, PointerMarker(m_pSecondMark, kPointerSecondRow));
    DrawMarker(*dc, FlightMarker());
    DrawForceMarkers(*dc);
    DrawMarker(*dc, PinMarker(OptionLargeMarker != 0));
    DrawStatusText(*dc);
    if (m_bCircleScale) DrawScaleCircles(*dc);
    dc->RestoreDC(saved);
    m_wipe.OnPainted();
    m_nTicksSincePaint = 0;

    // The window shows one scene after a paint of all of it, or of what changed since it showed
    // the last one whole.
    CRect painted;
    dc->GetClipBox(&painted);
    CRect client;
    GetClientRect(&client);
    if ((painted & client) == client || (m_bPaintingChanges && m_bSceneShown)) {
        m_shownScene = CurrentScene();
        m_bSceneShown = true;
        m_boardChanged = CRect();
    } else {
        m_bSceneShown = false;
    }
}

void CMainMapView::RepaintChangedMarkers() {
    if (!GetSafeHwnd()) return;
    CRect changed;
    if (m_bSceneShown && ChangedMarkerArea(m_shownScene, CurrentScene(), m_boardChanged, changed)) {
        if (!changed.IsRectEmpty()) InvalidateRect(&changed, FALSE);
    } else {
        Invalidate(FALSE);
    }
    m_bPaintingChanges = true;
    UpdateWindow();
    m_bPaintingChanges = false;
}

MapMarkerScene CMainMapView::CurrentScene() const {
    MapMarkerScene scene;
    scene.markersOnly = !m_pEditedRoute && !m_pShownRoute && !m_pForceOrganize && !m_pRouteBase &&
                        m_nRangeRadius == -1 && !m_bCircleScale && !m_bRevealing && !m_bOpening;
    scene.status = m_strStatus;
    const bool large = OptionLargeMarker != 0;
    scene.markers.push_back(PointerMarker(m_pFirstMark, kPointerFirstRow));
    scene.markers.push_back(PointerMarker(m_pSecondMark, kPointerSecondRow));
    scene.markers.push_back(FlightMarker());
    if (const CTamrelDoc* doc = Doc()) {
        const bool dataFree = CheckFlags[CFDATAFREE] != 0;
        auto add = [&](const auto& array) {
            for (int i = 0; i < array.GetSize(); ++i) {
                CForce* force = array.GetAtOrNull(i);
                const bool shown = force && MainMapRules::IsForceShown(*force, dataFree);
                scene.markers.push_back(shown ? ForceMarker(*force, force == m_pMovingForce, large) : MapMarker{});
            }
        };
        add(doc->m_TFArray);
        add(doc->m_SFArray);
    }
    scene.markers.push_back(PinMarker(large));
    return scene;
}

void CMainMapView::DrawMarker(CDC& dc, const MapMarker& marker) {
    if (marker.rect.IsRectEmpty() || !marker.sheet) return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(const_cast<CBitmap*>(marker.sheet));
    const CRect& r = marker.rect;
    if (marker.mask.x >= 0) {
        dc.BitBlt(r.left, r.top, r.Width(), r.Height(), &memory, marker.mask.x, marker.mask.y, SRCAND);
        dc.BitBlt(r.left, r.top, r.Width(), r.Height(), &memory, marker.cell.x, marker.cell.y, SRCPAINT);
    } else {
        dc.BitBlt(r.left, r.top, r.Width(), r.Height(), &memory, marker.cell.x, marker.cell.y, SRCCOPY);
    }
    memory.SelectObject(old);
}

void CMainMapView::DrawEditedRoute(CDC& dc) {
    if (!m_pEditedRoute || m_pEditedRoute->GetCount() == 0) return;
    CPen green(PS_SOLID, 1, kRouteGreen);
    CPen* old = dc.SelectObject(&green);
    DrawRoutePoints(dc, *m_pEditedRoute);
    const int i = m_nEditedRoutePoint;
    const int count = m_pEditedRoute->GetCount();
    if (i >= 0 && i < count) {
        CPen in(PS_SOLID, 1, kLegIn);
        CPen out(PS_SOLID, 1, kLegOut);
        if (i > 0) {
            dc.SelectObject(&in);
            dc.MoveTo(m_pEditedRoute->GetPoint(i - 1));
            dc.LineTo(m_pEditedRoute->GetPoint(i));
        }
        if (i + 1 < count) {
            dc.SelectObject(&out);
            dc.MoveTo(m_pEditedRoute->GetPoint(i));
            dc.LineTo(m_pEditedRoute->GetPoint(i + 1));
        }
    }
    dc.SelectObject(old);
}

void CMainMapView::DrawShownRoute(CDC& dc) {
    if (!m_pShownRoute) return;
    CPen white(PS_SOLID, 1, kWhite);
    CPen* old = dc.SelectObject(&white);
    DrawRoutePoints(dc, *m_pShownRoute);
    dc.SelectObject(old);
}

void CMainMapView::DrawPlottedRoute(CDC& dc) {
    if (!m_pForceOrganize) return;
    CPen white(PS_SOLID, 1, kWhite);
    CPen* old = dc.SelectObject(&white);
    const CPoint cursor = m_pForceOrganize->GetCursorPoint();
    DrawRoutePoints(dc, m_pForceOrganize->GetRoute(), cursor.x != kNotPlaced ? &cursor : nullptr);
    if (m_pForceOrganize->HasRangeLimit()) {
        CPen red(PS_SOLID, 1, kRed);
        dc.SelectObject(&red);
        const int saved = dc.SaveDC();
        dc.IntersectClipRect(kMapClip);
        const int radius = m_pForceOrganize->GetRangeLeft();
        if (radius >= 0) DrawRing(dc, m_pForceOrganize->GetLastPoint(), radius);
        dc.RestoreDC(saved);
    }
    dc.SelectObject(old);
}

void CMainMapView::DrawBaseRoutes(CDC& dc) {
    if (!m_pRouteBase) return;
    CPen white(PS_SOLID, 1, kWhite);
    CPen* old = dc.SelectObject(&white);
    const CRuteArray& routes = m_pRouteBase->m_RegisteredRutes;
    for (int i = 0; i < routes.GetSize(); ++i)
        if (const CRute* route = routes.GetAtOrNull(i)) DrawRoutePoints(dc, *route);
    dc.SelectObject(old);
}

void CMainMapView::DrawRangeCircle(CDC& dc) {
    if (m_nRangeRadius == -1) return;
    CPen red(PS_SOLID, 1, kRed);
    CPen* old = dc.SelectObject(&red);
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(kMapClip);
    DrawRing(dc, m_ptRangeCentre, m_nRangeRadius);
    dc.RestoreDC(saved);
    dc.SelectObject(old);
}

MapMarker CMainMapView::PointerMarker(CBasePoint* object, int colourRow) const {
    if (!IsKnownObject(object) || !IsObjectShown(object) || !m_pointer.GetSafeHandle()) return {};
    const CPoint position = object->GetDisplayPosition();
    if (position.x == kNotPlaced) return {};
    const int column = MainMapRules::PointerVariant(position) * kPointerCell;
    return {CRect(MainMapRules::PointerCorner(position), CSize(kPointerCell, kPointerCell)), &m_pointer,
            CPoint(column, colourRow), CPoint(column, kPointerMaskRow)};
}

MapMarker CMainMapView::ForceMarker(CBasePoint& force, bool moving, bool large) const {
    const CPoint p = force.GetDisplayPosition();
    if (large) {
        if (!m_largeFleetMarkers.GetSafeHandle()) return {};
        const int row = MainMapRules::LargeMarkerRow(force, moving);
        return {CRect(p.x - 3, p.y - 3, p.x - 3 + kMarker, p.y - 3 + kMarker), &m_largeFleetMarkers, CPoint(0, row),
                CPoint(kMaskColumn, row)};
    }
    if (!m_fleetMarkers.GetSafeHandle()) return {};
    const int side = force.GetOwner() == kSideJapan ? 0 : 1;
    if (moving) {
        const int row = (IsSF(&force) ? kMovingSubRow : kMovingFleetRow) + kMarker * side;
        return {CRect(p.x - 4, p.y - 4, p.x - 4 + kMarker, p.y - 4 + kMarker), &m_fleetMarkers, CPoint(0, row),
                CPoint(kMaskColumn, row)};
    }
    return {CRect(p.x, p.y, p.x + kDot, p.y + kDot), &m_fleetMarkers, CPoint(kDot * side, kDotRow)};
}

void CMainMapView::DrawForceMarkers(CDC& dc) {
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    const bool dataFree = CheckFlags[CFDATAFREE] != 0;
    const bool large = OptionLargeMarker != 0;
    auto draw = [&](auto& array) {
        for (int i = 0; i < array.GetSize(); ++i) {
            CForce* force = array.GetAtOrNull(i);
            if (!force || !MainMapRules::IsForceShown(*force, dataFree)) continue;
            DrawMarker(dc, ForceMarker(*force, force == m_pMovingForce, large));
        }
    };
    draw(doc->m_TFArray);
    draw(doc->m_SFArray);
}

MapMarker CMainMapView::PinMarker(bool large) const {
    const CTamrelDoc* doc = Doc();
    if (!doc || !doc->m_UserFlag.IsPlaced()) return {};
    const CBitmap& sheet = large ? m_largeFleetMarkers : m_fleetMarkers;
    if (!sheet.GetSafeHandle()) return {};
    const CPoint p = doc->m_UserFlag.GetPosition();
    const int row = large ? kLargePinRow : kPinRow;
    return {CRect(p.x - 4, p.y - 4, p.x - 4 + kMarker, p.y - 4 + kMarker), &sheet, CPoint(0, row),
            CPoint(kMaskColumn, row)};
}

void CMainMapView::DrawStatusText(CDC& dc) {
    if (m_strStatus.IsEmpty()) return;
    CFont* old = dc.SelectObject(&FontGothic14);
    dc.SetTextColor(kStatusYellow);
    CRect rect = kStatusText;
    dc.DrawText(m_strStatus, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(old);
}

void CMainMapView::DrawScaleCircles(CDC& dc) {
    if (!IsKnownObject(m_pFirstMark) || !IsObjectShown(m_pFirstMark)) return;
    CBasePoint* centreObject = m_pFirstMark;
    if (CBasePoint* port = m_pFirstMark->GetPortBase()) centreObject = port;
    const CPoint centre = centreObject->GetDisplayPosition();
    CPen red(PS_SOLID, 1, kRed);
    CPen* old = dc.SelectObject(&red);
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(kMapClip);
    for (int k = 1; k <= kScaleRingCount; ++k)
        DrawRing(dc, centre, kScaleRingStep * k);
    dc.RestoreDC(saved);
    dc.SelectObject(old);
}
