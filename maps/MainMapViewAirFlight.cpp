// The strike group's flight over the main map: one cell a tick along the leg the group has set up,
// its marker drawn where the player can see it, and StrikeArrival posted to the frame on arrival. The
// timer is stopped before the step is posted, since stopping drains the queued steps.
#include "air/AirForce.h"
#include "core/CheckFlags.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "maps/LargeMapFrame.h"
#include "maps/LargeMapView.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapView.h"
#include "model/BaseArray.h"
#include "model/SFArray.h"
#include "model/TFArray.h"
#include "model/Weather.h"
#include "shell/AnimationTimer.h"
#include "shell/MainFrame.h"

using namespace MainMapLayout;

void CMainMapView::AnimateAirForce(CAirForce* group) {
    if (!group) return;
    m_pAirForce = group;
    RepaintNow();
    m_nAirForceFrame = group->BeginFlightLeg();
    m_ptAirForce = group->GetFlightPoint();
    UpdateAirForceVisible();
    RepaintNow();
    ShowFlightOnLargeMap();
    // The opening wipe's flag outlives its wipe; the ticks must come to the flight.
    m_bOpening = 0;
    m_bRevealing = 0;
    m_bFlying = 1;
    m_nTicksSincePaint = 0;
    StartTimer(kTagWipe, kFlightPeriodMs);
}

void CMainMapView::FlightTick() {
    if (!m_pAirForce) return;
    const MapMarker before = FlightMarker();
    m_ptAirForce = m_pAirForce->StepFlight();
    if (m_ptAirForce.x == kNoPointCoord) {
        RepaintNow();
        m_bFlying = 0;
        m_pAirForce = nullptr;
        StopTimer();
        ShowFlightOnLargeMap();
        PostToFrame(TurnStep::StrikeArrival);
        return;
    }
    UpdateAirForceVisible();
    const MapMarker after = FlightMarker();
    // Only the marker moves: the squares it left and reached are painted again.
    if (GetSafeHwnd()) {
        if (!before.rect.IsRectEmpty()) InvalidateRect(&before.rect, FALSE);
        if (!after.rect.IsRectEmpty()) InvalidateRect(&after.rect, FALSE);
    }
    ShowFlightOnLargeMap();
    if (++m_nTicksSincePaint >= kFlightPaintTicks && GetSafeHwnd()) UpdateWindow();
}

void CMainMapView::UpdateAirForceVisible() {
    // The player's own groups always show; an Allied one only where it is seen.
    const int side = m_pAirForce ? m_pAirForce->m_nSide : kSideJapan;
    m_bAirForceVisible = side == kSideJapan || side == kSideDemilitarised || CheckFlags[CFDATAFREE] ||
                         IsAirForceVisible(m_ptAirForce);
}

bool CMainMapView::IsAirForceVisible(CPoint cell) const {
    const CTamrelDoc* doc = Doc();
    if (!doc) return false;
    const CWeather& weather = doc->m_Weather;
    bool poorWeather = false;
    if (weather.IsNoWorseThanAt(cell, kWeatherRoughSea))
        poorWeather = false;
    else if (weather.IsNoWorseThanAt(cell, kWeatherSnow))
        poorWeather = true;
    else
        return false;
    // In poor weather the patrols see nothing; only what lies near by sees the group.
    return doc->m_BaseArray.IsJapaneseBaseCovering(cell, poorWeather) ||
           doc->m_TFArray.IsJapaneseFleetCovering(cell, poorWeather) ||
           doc->m_SFArray.IsJapaneseForceCovering(cell, poorWeather);
}

bool CMainMapView::GetShownFlightMarker(CPoint& cell, int& frame) const {
    if (m_ptAirForce.x == kNoPointCoord || !m_bAirForceVisible) return false;
    cell = m_ptAirForce;
    frame = m_nAirForceFrame;
    return true;
}

MapMarker CMainMapView::FlightMarker() const {
    CPoint cell;
    int frame = 0;
    if (!GetShownFlightMarker(cell, frame) || !m_flightMarkers.GetSafeHandle()) return {};
    // The sheet holds kFlightFrames rows; a frame past them has no picture.
    if (frame < 0 || frame >= kFlightFrames) return {};
    const int half = kFlightSprite / 2;
    return {CRect(cell.x - half, cell.y - half, cell.x + half, cell.y + half), &m_flightMarkers,
            CPoint(0, kFlightSprite * frame), CPoint(kFlightSprite, kFlightSprite * frame)};
}

void CMainMapView::ShowFlightOnLargeMap() {
    CMainFrame* frame = Frame();
    auto* large = frame ? dynamic_cast<CLargeMapFrame*>(frame->m_pLargeMapFrame) : nullptr;
    if (CLargeMapView* view = large ? large->GetMapView() : nullptr) view->ShowFlightMarker();
}
