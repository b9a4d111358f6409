/*
 * Starts the main map view, keeps what its layers show and switches its ground picture. Setters
 * store a borrowed pointer or a value and then ask for a repaint, which nearly always reaches the
 * large map through InvalidateBoth. Marks, routes and rings need no more than that, being drawn at
 * paint time; the two overlays belong to the board, so changing one builds the board again first.
 * The map commands meet in SelectMapMode, which has the document choose a ground and then
 * rebuilds.
 */
#include "maps/MainMapView.h"
#include "core/TurnPhases.h"

#include <cstdlib>

#include "document/TamrelDoc.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapMoveHost.h"
#include "maps/MapPointerSprite.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/ForceOrganize.h"
#include "model/Picture24.h"
#include "shell/AnimationTimer.h"
#include "shell/LargeMapHost.h"
#include "shell/MainFrame.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CMainMapView, CView)

namespace {} // namespace

CMainMapView::CMainMapView() = default;

// Only the board and the saved blink pixels are the view's to free. The ground and base mark
// pointers belong to the document and are left alone.
CMainMapView::~CMainMapView() {
    m_pTimer.reset();
    FreeAndNull(&m_pBoardHeader);
    FreeAndNull(&m_pBoardBits);
    std::free(m_pBlinkSaved);
    m_pBlinkSaved = nullptr;
}

// Null when the view has no document or one of another type, so callers test the result.
CTamrelDoc* CMainMapView::Doc() const { return dynamic_cast<CTamrelDoc*>(GetDocument()); }

CMainFrame* CMainMapView::Frame() const { return dynamic_cast<CMainFrame*>(GetParentFrame()); }

void CMainMapView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (CTamrelDoc* doc = Doc()) {
        doc->GetMapImage(&m_pGroundHeader, &m_pGroundBits);
        doc->GetBaseMarkImage(&m_pBaseMarkHeader, &m_pBaseMarkBits);
    }
    // The build reads the ground and base mark pointers, so they are fetched above; the opening
    // comes last because its wipe uncovers the finished board.
    BuildBoard();
    LoadPictures();
    const CTamrelDoc* doc = Doc();
    const int phase = doc ? doc->m_SinarioHeader.m_nPhase : 0;
    if (phase == TurnPhase::NavyAircraft || phase == TurnPhase::ArmyAircraft) StartOpening();
}

void CMainMapView::LoadPictures() {
    BuildPointerSprite(m_pointer);
    LoadSheet(m_flightMarkers, MainMapLayout::kFlightMarkers);
    LoadSheet(m_fleetMarkers, MainMapLayout::kFleetMarkers);
    LoadSheet(m_largeFleetMarkers, MainMapLayout::kLargeFleetMarkers);
}

BOOL CMainMapView::OnEraseBkgnd(CDC*) {
    // The board covers the view, and the wipes slide it over what the previous screen left.
    return TRUE;
}

void CMainMapView::OnDestroy() {
    // The event is killed without draining the queue: the step that switched the screen away may
    // still be waiting there.
    m_pTimer.reset();
    CView::OnDestroy();
}

void CMainMapView::RefreshBoard() {
    BuildBoard();
    RepaintChangedMarkers();
}

void CMainMapView::RepaintNow() {
    if (!GetSafeHwnd()) return;
    Invalidate(FALSE);
    UpdateWindow();
}

void CMainMapView::InvalidateBoth() {
    if (GetSafeHwnd()) Invalidate(FALSE);
    // The large map takes what this map shows now, and repaints.
    if (CMainFrame* frame = Frame())
        if (ILargeMapHost* largeMap = frame->GetLargeMap()) largeMap->FollowMainMap();
}

// ---- marks and what is drawn

void CMainMapView::MarkSelected(CBasePoint* object) {
    // The object is not owned. RemoveListedForces clears this mark and the target mark before it
    // has the document remove a beaten force they point at.
    m_pFirstMark = object;
    InvalidateBoth();
}

void CMainMapView::MarkTarget(CBasePoint* object) {
    m_pSecondMark = object;
    InvalidateBoth();
}

void CMainMapView::SetRangeCircle(int radius, CPoint centre) {
    m_nRangeRadius = radius;
    m_ptRangeCentre = centre;
    InvalidateBoth();
}

void CMainMapView::GetRangeCircle(int& radius, CPoint& centre) const {
    radius = m_nRangeRadius;
    centre = m_ptRangeCentre;
}

void CMainMapView::SetPlottingForce(CForceOrganize* force) {
    m_pForceOrganize = force;
    // The prompt depends on whether a route is being plotted, so the force is stored first; the
    // repaint follows so that it shows the new text.
    ShowPlotPrompt();
    InvalidateBoth();
}

void CMainMapView::ShowRoute(const CRute* route) {
    m_pShownRoute = route;
    InvalidateBoth();
}

void CMainMapView::ShowBaseRoutes(CBase* base) {
    m_pRouteBase = base;
    // Only this window repaints; the large map is not told to follow.
    if (GetSafeHwnd()) Invalidate(FALSE);
}

void CMainMapView::SetEditedRoute(const CRute* route) {
    m_pEditedRoute = route;
    InvalidateBoth();
}

void CMainMapView::SetEditedRoutePoint(int index) {
    m_nEditedRoutePoint = index;
    InvalidateBoth();
}

void CMainMapView::GetRouteEditState(CWnd*& window, const CRute*& route, int& index) const {
    window = m_pClickForwarding;
    route = m_pEditedRoute;
    index = m_nEditedRoutePoint;
}

// ---- overlays and the ground

void CMainMapView::SetPatrolOverlay(int on) {
    m_bPatrol = on;
    RefreshBoard();
    InvalidateBoth();
}

void CMainMapView::SetDisplay(int specialAreas, int patrol, int mapMode) {
    m_bSpecialAreas = specialAreas;
    // Both flags are set before the map mode is selected, so its single build takes in both
    // overlays.
    m_bPatrol = patrol;
    SelectMapMode(mapMode, true);
    InvalidateBoth();
}

void CMainMapView::SetSpecialAreas(int on) {
    m_bSpecialAreas = on;
    RefreshBoard();
    InvalidateBoth();
}

void CMainMapView::SelectMapMode(int mode, bool rebuildNow) {
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    const CPicture24& ground = doc->m_MapPicture;
    // Read before the selection, since `ground` refers to the live picture: a count of 4 before
    // and 5 after means the ground was changed and must be fetched again.
    const unsigned groundChanges = ground.ChangeCount();
    if (mode == kMapModeRailway) {
        doc->SelectRailwayMap();
        doc->SelectRailwayLargeMap();
    } else if (mode == kMapModeWeather) {
        doc->SelectWeatherMap();
        doc->SelectWeatherLargeMap();
    } else if (mode == kMapModePlaceNames) {
        doc->SelectPlaceNameMap();
        doc->SelectPlaceNameLargeMap();
    } else if (mode == kMapModeClimate) {
        doc->SelectClimateMap();
        doc->SelectClimateLargeMap();
    } else {
        // Any mode not named above also gets the normal map.
        doc->SelectNormalMap();
        doc->SelectNormalLargeMap();
    }
    // The ground is asked for again only when the choice changed it: asking hands the picture out
    // for writing, which counts as a change and would lay the whole board again. On the same ground
    // the build redraws only what changed on the board.
    const bool sameGround = ground.IsLoaded() && !ground.IsShared() && doc->m_nMapMode != kMapModeNone &&
                            ground.ChangeCount() == groundChanges && ground.Header() == m_pGroundHeader &&
                            ground.Bits() == m_pGroundBits;
    if (!sameGround) doc->GetMapImage(&m_pGroundHeader, &m_pGroundBits);
    BuildBoard();
    // The board has been built either way; the flag only decides between painting at once and
    // leaving the paint to the message queue.
    if (rebuildNow)
        RepaintNow();
    else if (GetSafeHwnd())
        Invalidate(FALSE);
    InvalidateBoth();
}

void CMainMapView::ShowNormalMap() {
    // Cleared before the build so that the new board has no patrol circles. The quiet variant
    // keeps the overlay as it was.
    m_bPatrol = 0;
    SelectMapMode(kMapModeNormal, true);
}

void CMainMapView::ShowRailwayMap() { SelectMapMode(kMapModeRailway, true); }

void CMainMapView::SelectNormalMapQuiet() { SelectMapMode(kMapModeNormal, false); }

void CMainMapView::SelectRailwayMapQuiet() { SelectMapMode(kMapModeRailway, false); }

void CMainMapView::OnLargeMarker() {
    // Markers are drawn over the board at paint time, so a repaint is enough and no build is
    // needed.
    OptionLargeMarker = OptionLargeMarker ? 0 : 1;
    InvalidateBoth();
}
