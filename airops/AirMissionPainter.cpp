#include "airops/AirMissionPainter.h"

#include <algorithm>

#include "air/AirMissionCodes.h"
#include "core/DebugTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/DibOps.h"

namespace AirMissionSheets {

CRect TitleCell(int mission) {
    int width = 233;
    switch (mission) {
    case kAirMissionTransfer:
    case kAirMissionPatrol:
    case kAirMissionInterceptOther:
    case kAirMissionReconnaissance:
    case kAirMissionAirborne:
        width = 149;
        break;
    case kAirMissionHighAltitudeBombing:
    case kAirMissionInterceptHigh:
    case kAirMissionStrategicHigh:
        width = 265;
        break;
    case kAirMissionCounterAttack:
        width = 212;
        break;
    default:
        break;
    }
    const int top = kTitlePitch * mission;
    return CRect(0, top, width, top + kTitleHeight);
}

CRect WeatherCell(int code) { return CRect(CPoint(kWeatherCell.cx * code, 0), kWeatherCell); }

CRect FlagHeaderCell(int mission) {
    int column = 2;
    switch (mission) {
    case kAirMissionNightBombing:
    case kAirMissionInterceptNight:
    case kAirMissionStrategicNight:
        column = 0;
        break;
    case kAirMissionHighAltitudeBombing:
    case kAirMissionInterceptHigh:
    case kAirMissionStrategicHigh:
        column = 1;
        break;
    default:
        break;
    }
    return CRect(CPoint(kFlagHeaderCell.cx * column, 0), kFlagHeaderCell);
}

CRect LevelCell(int level) {
    const int index = level - 1;
    return CRect(CPoint(kLevelCell.cx * (index % 5), kLevelCell.cy * (index / 5)), kLevelCell);
}

CRect BottomLeftPlace(CSize tile, const CRect& region) {
    return CRect(region.left, region.bottom - tile.cy, region.left + tile.cx, region.bottom);
}

} // namespace AirMissionSheets

using namespace AirMissionSheets;

namespace {

CRect CentredIn(const CRect& part, CSize icon) {
    const int left = part.left + (part.Width() - icon.cx) / 2;
    const int top = part.top + (part.Height() - icon.cy) / 2;
    return CRect(CPoint(left, top), icon);
}

// The parts of the cell that hold n icons, one each, for n of 1-6.
std::vector<CRect> IconParts(const CRect& cell, int n) {
    const int l = cell.left, t = cell.top, r = cell.right, b = cell.bottom;
    const int mx = l + cell.Width() / 2;
    const int my = t + cell.Height() / 2;
    const int band1 = t + cell.Height() / 3;
    const int band2 = t + cell.Height() * 2 / 3;
    switch (n) {
    case 1: return {cell};
    case 2: return {CRect(l, t, mx, b), CRect(mx, t, r, b)};
    case 3: {
        const int quarter = cell.Width() / 4;
        return {CRect(l + quarter, t, l + quarter + cell.Width() / 2, my), CRect(l, my, mx, b), CRect(mx, my, r, b)};
    }
    case 4: return {CRect(l, t, mx, my), CRect(mx, t, r, my), CRect(l, my, mx, b), CRect(mx, my, r, b)};
    case 5:
        return {CRect(l, t, mx, band1), CRect(mx, t, r, band1), CRect(l, band1, r, band2), CRect(l, band2, mx, b),
                CRect(mx, band2, r, b)};
    case 6:
        return {CRect(l, t, mx, band1),     CRect(l, band1, mx, band2), CRect(l, band2, mx, b),
                CRect(mx, t, r, band1),     CRect(mx, band1, r, band2), CRect(mx, band2, r, b)};
    default: return {};
    }
}

int MarkerOfBomb(int bombType) {
    switch (bombType) {
    case kBombSmall: return kMarkerSmall;
    case kBombMedium: return kMarkerMedium;
    case kBombLarge: return kMarkerLarge;
    default: return -1;
    }
}

bool Holds(const CPicture24& picture, const CRect& rect) {
    return picture.Is24Bit() && rect.Width() > 0 && rect.Height() > 0 && picture.Holds(rect);
}

} // namespace

LoadoutIconPlan PlanLoadoutIcons(const CRect& cell, int bombType, int n) {
    LoadoutIconPlan plan;
    if (bombType == kBombNone) {
        plan.marker = kMarkerNoBomb;
        plan.places.push_back(BottomLeftPlace(kMarkerCells[kMarkerNoBomb].Size(), cell));
        return plan;
    }
    if (bombType == kBombTorpedo) {
        plan.marker = kMarkerTorpedo;
        const CSize tile = kMarkerCells[kMarkerTorpedo].Size();
        const CPoint centre = cell.CenterPoint();
        static constexpr int kRise[] = {0, 3, 7, 10};
        const int top = centre.y - (n >= 1 && n <= 3 ? kRise[n] : 0);
        for (int i = 0; i < n; ++i)
            plan.places.push_back(CRect(CPoint(centre.x - tile.cx / 2, top + 7 * i), tile));
        return plan;
    }
    const int marker = MarkerOfBomb(bombType);
    if (marker < 0 || n <= 0) return plan;
    plan.marker = marker;
    const CSize icon = kMarkerCells[marker].Size();
    const bool many = bombType == kBombLarge ? n >= 5 : n >= 7;
    if (many) {
        plan.places.push_back(CentredIn(CRect(cell.left, cell.top, cell.left + cell.Width() / 2, cell.bottom), icon));
        plan.text.Format("×%d", n);
        return plan;
    }
    for (const CRect& part : IconParts(cell, n))
        plan.places.push_back(CentredIn(part, icon));
    return plan;
}

LoadoutTexts FormatLoadoutTexts(const CAir& type, int loadoutRow, int mission) {
    LoadoutTexts texts;
    type.FormatMissionRange(loadoutRow, texts.range);
    type.FormatFuel(texts.fuel);
    type.FormatFailureRatePercent(texts.failure);
    switch (mission) {
    case kAirMissionHighAltitudeBombing:
    case kAirMissionInterceptHigh:
    case kAirMissionStrategicHigh:
        type.FormatHighAltitudeFlag(texts.flag);
        type.FormatHighAltitudeMobility(loadoutRow, texts.mobility, 2);
        break;
    case kAirMissionNightBombing:
    case kAirMissionInterceptNight:
    case kAirMissionStrategicNight:
        type.FormatNightFlag(texts.flag);
        type.FormatMissionMobility(loadoutRow, texts.mobility, 2);
        break;
    case kAirMissionDayBombing:
    case kAirMissionStrategicDay:
    case kAirMissionCounterAttack:
        type.FormatDiveFlag(texts.flag);
        type.FormatMissionMobility(loadoutRow, texts.mobility, 2);
        break;
    default:
        texts.flag = "--";
        type.FormatMissionMobility(loadoutRow, texts.mobility, 2);
        break;
    }
    return texts;
}

bool CAirMissionPainter::CopyFromSheet(CPicture24& back, const char* sheet, const CRect& cell, const CRect& region) {
    CPicture24 loaded;
    const CPicture24& picture = loaded;
    if (!loaded.Load(sheet) || !Holds(picture, cell)) {
        CString line;
        line.Format("%s: 読めないか小さすぎます", sheet);
        DebugTrace(0, line);
        return false;
    }
    const CRect place = BottomLeftPlace(cell.Size(), region);
    if (!Holds(back, place)) return false;
    CopyDibRect(picture.Header(), back.Header(), picture.Bits(), back.Bits(), cell, place);
    return true;
}

bool CAirMissionPainter::DrawMissionTitle(CPicture24& back, int mission, CPoint bottomLeft) {
    if (mission < 0 || mission >= kAirMissionCodeCount) return false;
    const CRect cell = TitleCell(mission);
    return CopyFromSheet(back, kTitles, cell, CRect(bottomLeft.x, bottomLeft.y - cell.Height(), bottomLeft.x, bottomLeft.y));
}

bool CAirMissionPainter::DrawWeather(CPicture24& back, int weather, const CRect& region) {
    if (weather < 0 || weather > 8) return false;
    return CopyFromSheet(back, kWeather, WeatherCell(weather), region);
}

bool CAirMissionPainter::DrawFlagHeader(CPicture24& back, int mission, const CRect& region) {
    return CopyFromSheet(back, kFlagHeaders, FlagHeaderCell(mission), region);
}

bool CAirMissionPainter::DrawLevel(CPicture24& back, const char* sheet, int level, const CRect& region) {
    if (level < 1 || level > 10) return false;
    return CopyFromSheet(back, sheet, LevelCell(level), region);
}

void CAirMissionPainter::CopyFace(CPicture24& back, const CRect& face, const CRect& region) {
    const CRect place = BottomLeftPlace(face.Size(), region);
    if (!Holds(back, face) || !Holds(back, place)) return;
    CopyDibRectWithin(back.Header(), back.Bits(), face, place);
}

void CAirMissionPainter::Fill(CPicture24& back, const CRect& region, COLORREF color) {
    if (!Holds(back, region)) return;
    // Pictures hold 0xRRGGBB; a COLORREF is 0x00BBGGRR.
    const int rgb = static_cast<int>((GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
    FillDibRect(back.Header(), back.Bits(), region, rgb);
}

void CAirMissionPainter::LoadMarkers() {
    if (m_markers.IsLoaded()) return;
    if (!m_markers.Load(kMarkers, CSize(kMarkerCells[kMarkerNoBomb].right, kMarkerCells[kMarkerNoBomb].bottom)))
        DebugTrace(0, "bombmarker.bmp: 読めません");
}

CString CAirMissionPainter::DrawLoadoutIcons(CPicture24& back, const CRect& cell, const CAir* type,
                                             int loadoutRow) const {
    Fill(back, cell, RGB(0, 0, 0));
    if (!type) return CString();
    const AirMissionRow& row = type->GetMission(loadoutRow);
    const LoadoutIconPlan plan = PlanLoadoutIcons(cell, row.m_nBombType, row.m_nBombCount);
    if (plan.marker >= 0 && m_markers.Is24Bit()) {
        const CRect& source = kMarkerCells[plan.marker];
        // Icons stay inside the cell: a stack of torpedoes taller than it loses the ones below.
        for (const CRect& place : plan.places)
            if (cell.left <= place.left && place.right <= cell.right && cell.top <= place.top &&
                place.bottom <= cell.bottom && Holds(back, place))
                CopyDibRect(m_markers.Header(), back.Header(), m_markers.Bits(), back.Bits(), source, place);
    }
    return plan.text;
}
