#include "info/ClimateInfo.h"

int GetClimateZoneOfCell(CPoint cell) {
    // Negative cells would round towards zone 0; they are off the map like those past its edge.
    if (cell.x < 0 || cell.y < 0 || cell.x >= kMainMapCells.cx || cell.y >= kMainMapCells.cy) return -1;
    return CWeather::GetZone(cell);
}

ClimateInfo GetClimateInfo(CPoint cell, int season) {
    ClimateInfo info;
    info.zone = GetClimateZoneOfCell(cell);
    if (info.zone < 0) return info;
    info.climate = CWeather::GetZoneClimate(info.zone);
    info.climateText = CString(CWeather::GetClimateName(info.climate)) + "気候帯";
    for (int code = 0; code < kWeatherCodeCount; ++code) {
        info.chances[code] = CWeather::GetProbability(info.climate, season, code);
        info.chanceTexts[code].Format("%d%%", info.chances[code]);
    }
    return info;
}
