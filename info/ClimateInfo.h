#pragma once
// What the climate information shows for one main-map cell: the cell's weather zone and its
// climate, and, for a season, the chance of each of the nine weather codes in that climate. The
// texts come ready for the dialog (ClimateInfoDlg.h).
#include "model/Weather.h"
#include "platform/Geometry.h"
#include "platform/String.h"

struct ClimateInfo {
    // -1 (and climate -1) for a cell off the main map.
    int zone = -1;
    int climate = -1;
    // Per cent, by weather code; they add up to 100 in every climate and season.
    int chances[kWeatherCodeCount] = {};

    // The climate's name followed by "気候帯"; empty off the map.
    CString climateText;
    // "%d%%" of each chance; empty off the map.
    CString chanceTexts[kWeatherCodeCount];
};

// The main map's cells: 800 x 500.
inline constexpr CSize kMainMapCells{800, 500};

// The weather zone of a cell: its column of 100 cells, and 8 zones a row for every 62.5 rows.
int GetClimateZoneOfCell(CPoint cell);
// season: 0 spring … 3 winter.
ClimateInfo GetClimateInfo(CPoint cell, int season);
