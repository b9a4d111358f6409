#pragma once
// The fleet and submarine-force sheet, "fleetback1.bmp": the 648 x 491 sheet and, below it, the
// hover and disabled faces of its buttons. The view and the picture generator both draw from
// these rectangles (left, top, right, bottom; right and bottom excluded).
#include <array>
#include <cstddef>

#include "platform/Geometry.h"

namespace ForceDataLayout {

inline constexpr const char* kPicture = "fleetback1.bmp";
inline constexpr CSize kSheetSize{648, 491};
inline constexpr CSize kPictureSize{648, 541};

inline constexpr CRect kName{11, 11, 254, 31};
inline constexpr CRect kLocation{391, 20, 491, 35};
inline constexpr CRect kWeatherIcon{584, 11, 631, 40};
// The weather's label, under the icon: left of it the port button leaves no room.
inline constexpr CRect kWeatherLabel{584, 42, 631, 57};
inline constexpr CRect kSeaCommand{77, 317, 96, 332};
inline constexpr CRect kLandCommand{77, 334, 96, 349};
inline constexpr CRect kBattleSpeed{169, 317, 188, 332};
inline constexpr CRect kCruiseSpeed{169, 334, 188, 349};
inline constexpr CRect kMoveMode{77, 356, 183, 371};
inline constexpr CRect kDestination{77, 390, 183, 405};
inline constexpr CRect kRange{77, 410, 183, 425};
inline constexpr CRect kTotalSteps{77, 427, 124, 442};
inline constexpr CRect kBattleTime{448, 414, 486, 429};
inline constexpr CRect kShipList{10, 89, 634, 281};

// Seven aircraft rows (kinds 0, 6, 3, 4, 1, 2, 7), each a not-moved and a moved cell.
inline constexpr std::size_t kAircraftRows = 7;
inline constexpr std::array<int, kAircraftRows> kAircraftKinds{0, 6, 3, 4, 1, 2, 7};
inline constexpr CRect NotMovedCell(int row) { return CRect(286, 336 + 17 * row, 323, 351 + 17 * row); }
inline constexpr CRect MovedCell(int row) { return CRect(328, 336 + 17 * row, 365, 351 + 17 * row); }
// Ten ship counts, five rows in two columns.
inline constexpr std::size_t kShipCountCells = 10;
inline constexpr CRect ShipCountCell(int cell) {
    return cell < 5 ? CRect(466, 316 + 17 * cell, 504, 331 + 17 * cell)
                    : CRect(591, 316 + 17 * (cell - 5), 629, 331 + 17 * (cell - 5));
}

// The battle-time label and button, painted over for a submarine force.
inline constexpr CRect kBattleTimeArea{378, 408, 565, 435};

enum Button : int { Close, Port, DayNight, Previous, Next, Rename, Map, kButtonCount };
struct ButtonFaces {
    CRect rect;
    CPoint hover;
    CPoint disabled; // (-1, -1): none
    const char* caption;
};
inline constexpr std::array<ButtonFaces, kButtonCount> kButtons{{
    {CRect(555, 467, 647, 490), CPoint(281, 492), CPoint(-1, -1), "閉じる"},
    {CRect(495, 18, 561, 37), CPoint(374, 491), CPoint(374, 510), "根拠地"},
    {CRect(490, 412, 561, 431), CPoint(440, 491), CPoint(440, 510), "昼夜切替"},
    {CRect(265, 466, 359, 491), CPoint(0, 491), CPoint(0, 516), "前へ"},
    {CRect(358, 466, 452, 491), CPoint(93, 491), CPoint(93, 516), "次へ"},
    {CRect(451, 466, 545, 491), CPoint(186, 491), CPoint(186, 516), "名前変更"},
    {CRect(151, 466, 266, 491), CPoint(511, 491), CPoint(511, 516), "マップ表示"},
}};
// The hit rectangle: the previous, next and map buttons end one pixel further left, so that
// neighbours never both answer.
inline constexpr CRect HitRect(int button) {
    CRect rect = kButtons[static_cast<std::size_t>(button)].rect;
    if (button == Previous || button == Next || button == Map) rect.right -= 1;
    return rect;
}

inline constexpr const char* kWeatherPicture = "weather1.bmp";
inline constexpr CSize kWeatherIconSize{47, 29};

} // namespace ForceDataLayout
