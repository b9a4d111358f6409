#pragma once
// The main map's pictures and every rectangle the board is composed from: the panel pictures
// "board1/3/4/5.bmp" at the top left of the map, the date panel, digits, period marks, phase
// labels and season pictures of "board2.bmp", the base symbols, the force markers, the flight
// sprites, the blink sprite, the patrol circles and the pointer sprite. The view and the picture
// generator both draw from these, so the art and the board agree.
//
// Rectangles exclude their right and bottom edges.
#include "core/TurnPhases.h"
#include "platform/Geometry.h"

namespace MainMapLayout {

// ---- the view
inline constexpr int kMapWidth = 800;
inline constexpr int kMapHeight = 500;
inline constexpr int kClientHeight = 519;
// Circles, rings and the blink stay off the map's outer pixel and off the status strip.
inline constexpr CRect kMapClip{1, 1, 799, 499};
inline constexpr CRect kBlinkClip{0, 0, 800, 500};
inline constexpr CRect kStatusText{2, 500, 752, 519};

// ---- pictures
inline constexpr const char* kBoardNormal = "board1.bmp";
inline constexpr const char* kBoardPanel = "board2.bmp";
inline constexpr const char* kBoardNavigation = "board3.bmp";
inline constexpr const char* kBoardCircleScale = "board4.bmp";
inline constexpr const char* kBoardLineScale = "board5.bmp";
inline constexpr const char* kBaseMarks = "basemark.bmp";
inline constexpr const char* kFleetMarkers = "fleetmarker2.bmp";
inline constexpr const char* kLargeFleetMarkers = "fleetmarker3.bmp";
inline constexpr const char* kFlightMarkers = "flightmarker.bmp";
inline constexpr const char* kBlinkMarker = "marker1.bmp";
inline constexpr const char* kPatrolCircles = "range1.bmp";

// ---- the board panel (board1, 3, 4, 5): pasted whole at its corner; the date panel of board2
// covers its lower part
inline constexpr CPoint kBoardCorner{7, 34};
inline constexpr CSize kBoardSize{139, 60};

// ---- board2.bmp
inline constexpr CSize kPanelPictureSize{140, 198};
inline constexpr CRect kDatePanelSource{0, 0, 139, 88};
inline constexpr CPoint kDatePanelCorner{7, 94};
// Digit d at (10d, 119); the eleventh cell is blank.
inline constexpr CSize kDigitCell{10, 14};
inline constexpr int kDigitRowTop = 119;
inline constexpr int kBlankDigit = 10;
inline constexpr CPoint kYearCells{62, 98};
inline constexpr CPoint kMonthCells{82, 115};
inline constexpr CPoint kCommandCells{110, 164};
// The phase labels.
inline constexpr CSize kPhaseLabel{40, 17};
inline constexpr CPoint kPhaseLabelCorner{64, 163};
struct PhaseLabel {
    int phase;
    CPoint source;
    const char* text; // the label the picture shows
};
inline constexpr PhaseLabel kPhaseLabels[] = {
    {TurnPhase::Patrol, {0, 164}, "哨戒"},           {TurnPhase::Operation, {40, 164}, "作戦"},
    {TurnPhase::RouteNavigation, {80, 164}, "航海"}, {TurnPhase::Materials, {0, 181}, "資材"},
    {TurnPhase::Construction, {40, 181}, "建設"},    {TurnPhase::PublicOrder, {92, 146}, "治安"},
    {TurnPhase::Maintenance, {80, 181}, "整備"},
};
// The season pictures, 0 spring to 3 winter.
inline constexpr CSize kSeasonCell{34, 31};
inline constexpr int kSeasonRowTop = 88;
inline constexpr CPoint kSeasonCorner{107, 98};
// The ten periods of a month: two rows of five cells, 18 pixels apart.
inline constexpr CSize kPeriodCell{19, 16};
inline constexpr int kPeriodPitch = 18;
inline constexpr int kPeriodSourceRows[2] = {133, 148};
inline constexpr int kPeriodTargetRows[2] = {131, 146};
inline constexpr int kPeriodTargetLeft = 51;

constexpr CRect DigitSource(int digit) { return CRect(CPoint(kDigitCell.cx * digit, kDigitRowTop), kDigitCell); }
// Period p, 1 to 10, lit.
constexpr CRect PeriodSource(int period) {
    const int k = (period - 1) % 5;
    return CRect(CPoint(kPeriodPitch * k, kPeriodSourceRows[(period - 1) / 5]), kPeriodCell);
}
constexpr CRect PeriodTarget(int period) {
    const int k = (period - 1) % 5;
    return CRect(CPoint(kPeriodTargetLeft + kPeriodPitch * k, kPeriodTargetRows[(period - 1) / 5]), kPeriodCell);
}
constexpr CRect SeasonSource(int season) { return CRect(CPoint(kSeasonCell.cx * season, kSeasonRowTop), kSeasonCell); }

// ---- basemark.bmp: one 6 x 6 symbol per side (0 Japan, 1 Allies, 2 neutral, 3 demilitarised);
// the main map's band at row 0, the enlarged map's below it
inline constexpr CSize kBaseMark{6, 6};
inline constexpr int kSideCount = 4;
inline constexpr int kBaseMarkBands = 2;
inline constexpr CSize kBaseMarkSheet{kBaseMark.cx * kSideCount, kBaseMark.cy* kBaseMarkBands};

// ---- fleetmarker2.bmp (normal) and fleetmarker3.bmp (large): 8 x 8 sprites, image at column 0,
// mask at column 8 (black where the sprite is)
inline constexpr int kMarker = 8;
inline constexpr int kMaskColumn = 8;
// Normal: the moving fleet at row 8 x side, the moving submarine force at 16 + 8 x side, every other
// force a 2 x 2 dot at (2 x side, 32), the free map pin at row 34.
inline constexpr int kMovingFleetRow = 0;
inline constexpr int kMovingSubRow = 16;
inline constexpr int kDotRow = 32;
inline constexpr int kDot = 2;
inline constexpr int kPinRow = 34;
inline constexpr CSize kFleetMarkerSheet{16, 42};
// Large: one row per kind of force, the pin at row 58.
enum LargeMarkerRow : int {
    kLargeFleet = 0,
    kLargeFleetWithMode = 8,
    kLargeFleetDone = 16,
    kLargeSub = 24,
    kLargeSubWithMode = 32,
    kLargeSubDone = 40,
    kLargeAllied = 48,
};
inline constexpr int kLargePinRow = 58;
inline constexpr CSize kLargeMarkerSheet{16, 66};

// ---- flightmarker.bmp: 16 x 16, one row per marker frame, mask at column 16: the eight directions
// (north clockwise) of a Japanese group, then the same eight of an Allied one
inline constexpr int kFlightSprite = 16;
inline constexpr int kFlightDirections = 8;
inline constexpr int kFlightFrames = 2 * kFlightDirections;
inline constexpr CSize kFlightSheet{2 * kFlightSprite, kFlightFrames * kFlightSprite};

// ---- marker1.bmp: three frames of 16 x 16 one under the other, green see-through
inline constexpr int kBlinkSprite = 16;
inline constexpr int kBlinkFrames = 3;
inline constexpr CSize kBlinkSheet{16, 48};

// ---- range1.bmp: ten circles of 151 x 151 one under the other, green see-through
inline constexpr int kPatrolCircle = 151;
inline constexpr int kPatrolCircleCount = 10;
// The radius in cells each circle shows.
inline constexpr int kPatrolCircleRadii[kPatrolCircleCount] = {18, 25, 31, 37, 43, 50, 56, 62, 68, 75};
inline constexpr CSize kPatrolSheet{kPatrolCircle, kPatrolCircle* kPatrolCircleCount};

// ---- the pointer sprite: four 24-pixel variants in a row, three rows (first colour, second
// colour, mask)
inline constexpr int kPointerCell = 24;
inline constexpr CSize kPointerSheet{96, 72};
inline constexpr int kPointerFirstRow = 0;
inline constexpr int kPointerSecondRow = 24;
inline constexpr int kPointerMaskRow = 48;

} // namespace MainMapLayout
