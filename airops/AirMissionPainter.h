#pragma once
// What the air-mission dialogs draw into their backgrounds, shared by the base and the fleet
// dialog: the mission title, the weather, the flag-column header, the response-level tile, an
// aircraft row's loadout icons and the texts of its loadout. Tiles keep their own size and go
// with their bottom-left corner on the bottom-left corner of their region.
#include <vector>

#include "model/Picture24.h"
#include "platform/Geometry.h"
#include "platform/String.h"

class CAir;

namespace AirMissionSheets {

inline constexpr const char* kTitles = "orgtit1.bmp";
inline constexpr const char* kWeather = "weather1.bmp";
inline constexpr const char* kFlagHeaders = "orgsub3.bmp";
inline constexpr const char* kInterceptLevels = "orgsub2.bmp";
inline constexpr const char* kMarkers = "bombmarker.bmp";

// A title strip per mission code, 38 high, 37 apart.
inline constexpr int kTitlePitch = 37;
inline constexpr int kTitleHeight = 38;
CRect TitleCell(int mission);
// Weather codes 0-8 side by side.
inline constexpr CSize kWeatherCell{47, 29};
CRect WeatherCell(int code);
// Night for missions 3, 6, 12, high altitude for 2, 5, 11, the third for every other.
inline constexpr CSize kFlagHeaderCell{21, 17};
CRect FlagHeaderCell(int mission);
// Levels 1-10 in two rows of five.
inline constexpr CSize kLevelCell{124, 29};
CRect LevelCell(int level);
// The marker sheet: torpedo, large, medium, small bomb, the tile of a loadout without bombs.
enum Marker { kMarkerTorpedo, kMarkerLarge, kMarkerMedium, kMarkerSmall, kMarkerNoBomb };
inline constexpr CRect kMarkerCells[5] = {
    {0, 0, 63, 7}, {0, 7, 33, 16}, {0, 16, 24, 22}, {0, 22, 19, 27}, {0, 27, 71, 53},
};
// The tile that goes with its bottom-left corner on the region's.
CRect BottomLeftPlace(CSize tile, const CRect& region);

} // namespace AirMissionSheets

// Where the icons of a loadout go in its cell.
struct LoadoutIconPlan {
    int marker = -1;           // AirMissionSheets::Marker, -1 for nothing
    std::vector<CRect> places; // one per icon, each the marker's size
    CString text;              // "×n" when one icon stands for many
};
// The plan for n weapons of the bomb type (kBombNone, kBombTorpedo, kBombSmall ...) in cell.
LoadoutIconPlan PlanLoadoutIcons(const CRect& cell, int bombType, int n);

// The texts of an aircraft row's loadout, by the mission that sets the flag column.
struct LoadoutTexts {
    CString mobility;
    CString range;
    CString fuel;
    CString failure;
    CString flag;
};
LoadoutTexts FormatLoadoutTexts(const CAir& type, int loadoutRow, int mission);

class CAirMissionPainter {
public:
    // Copies the picture of one cell of the named sheet into back, with the cell's bottom-left on
    // the region's; the sheet is read, used and freed. False (a trace line) when it cannot be read.
    static bool CopyFromSheet(CPicture24& back, const char* sheet, const CRect& cell, const CRect& region);
    static bool DrawMissionTitle(CPicture24& back, int mission, CPoint bottomLeft);
    static bool DrawWeather(CPicture24& back, int weather, const CRect& region);
    static bool DrawFlagHeader(CPicture24& back, int mission, const CRect& region);
    static bool DrawLevel(CPicture24& back, const char* sheet, int level, const CRect& region);
    // Copies a face from back's own strip over a region of it.
    static void CopyFace(CPicture24& back, const CRect& face, const CRect& region);
    static void Fill(CPicture24& back, const CRect& region, COLORREF color);

    // Reads the marker sheet once; a missing sheet draws nothing (a trace line).
    void LoadMarkers();
    // The cell cleared to black and, for a type, its loadout's icons or the no-bomb tile; returns
    // the "×n" text, empty when every icon is drawn.
    CString DrawLoadoutIcons(CPicture24& back, const CRect& cell, const CAir* type, int loadoutRow) const;

private:
    CPicture24 m_markers;
};
