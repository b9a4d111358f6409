#pragma once
// The base data sheet "baseback1.bmp": the 640 x 538 sheet at the top, and below it the button
// faces (lit and greyed), the owner badges, the region flag and the row buttons that the view
// copies over the sheet. The view and the picture generator both draw from these.
//
// Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"

namespace BaseDataLayout {

inline constexpr const char* kPicture = "baseback1.bmp";
inline constexpr CSize kSheetSize{640, 538};
inline constexpr CSize kPictureSize{640, 651};

// The title, yellow on blue.
inline constexpr CRect kTitle{14, 11, 254, 31};

// Left column: owner, region, terrain, settlement, area, port size.
inline constexpr int kGeographyX = 79;
inline constexpr int kGeographyY[6] = {54, 71, 88, 105, 122, 139};
// Resource, mining scale, factory, factory scale.
inline constexpr int kIndustryX = 251;
inline constexpr int kIndustryY[4] = {54, 71, 88, 105};
inline constexpr CPoint kPublicOrder{221, 122};
inline constexpr CPoint kRequiredPower{221, 139};
inline constexpr CPoint kCurrentPower{285, 139};
// Drawn for a base outside Japan's home region.
inline constexpr CPoint kRegionFlagFace{500, 538};
inline constexpr CSize kRegionFlagSize{43, 13};
inline constexpr CPoint kRegionFlagAt{158, 123};

// Aircraft rows 0-8: name, kind, the two counts right-aligned.
inline constexpr int kAirRowCount = 9;
inline constexpr int kAirRowTop = 188;
inline constexpr int kRowPitch = 18;
inline constexpr int kAirNameX = 15;
inline constexpr int kAirKindX = 105;
inline constexpr int kAirCount0Left = 195;
inline constexpr int kAirCount0Right = 232;
inline constexpr int kAirCount1Left = 242;
inline constexpr int kAirCount1Right = 279;
inline constexpr CRect kAirTotal{63, 353, 189, 368};

// Ship counts: battleships to submarines on the left, seaplane tenders to others on the right.
inline constexpr int kShipLeftColumn[2] = {97, 145};
inline constexpr int kShipRightColumn[2] = {238, 286};
inline constexpr int kShipRowY[5] = {385, 402, 419, 436, 453};
inline constexpr CPoint kShipSteps{83, 473};

inline constexpr CRect kPosition{392, 7, 486, 22};
inline constexpr CRect kOffshore{392, 24, 486, 39};
// Airfield, fortification, construction task.
inline constexpr int kWorksX = 436;
inline constexpr int kWorksY[3] = {53, 70, 88};
inline constexpr CPoint kClimate{519, 129};
inline constexpr CRect kPatrolRadius{406, 112, 459, 127};
inline constexpr CRect kPatrolMark{533, 112, 570, 127};
inline constexpr CRect kWeatherName{406, 129, 443, 144};
inline constexpr CRect kMorale{586, 160, 602, 175};

// Land-unit rows 0-7: name, the two counts right-aligned.
inline constexpr int kUnitRowCount = 8;
inline constexpr int kUnitRowTop = 179;
inline constexpr int kUnitNameX = 371;
inline constexpr int kUnitCount0Left = 452;
inline constexpr int kUnitCount0Right = 489;
inline constexpr int kUnitCount1Left = 499;
inline constexpr int kUnitCount1Right = 536;
inline constexpr CRect kUnitTotal{452, 326, 538, 341};

// Stocks of the seven materials: not moved, moved.
inline constexpr int kStockNotMoved[2] = {428, 490};
inline constexpr int kStockMoved[2] = {495, 557};
inline constexpr int kStockTop = 376;
inline constexpr int kStockPitch = 17;

// The owner badge n (0 Japan, 1 Allies, 2 neutral, 3 a continued land battle) and the weather
// icon of "weather1.bmp".
inline constexpr CSize kIconSize{47, 29};
constexpr CPoint BadgeFace(int badge) { return CPoint(374 + 47 * badge, 591); }
inline constexpr CPoint kBadgeAt{557, 12};
inline constexpr CPoint kWeatherIconAt{504, 12};
inline constexpr const char* kWeatherPicture = "weather1.bmp";

// Row buttons: the face and its lit face, copied onto rows that hold a type.
inline constexpr CSize kRowButtonSize{66, 19};
inline constexpr CPoint kRowButtonFace{0, 607};
inline constexpr CPoint kRowButtonLitFace{0, 588};
constexpr CRect AirRowButton(int row) {
    return CRect(CPoint(282, 186 + kRowPitch * row), kRowButtonSize);
}
constexpr CRect UnitRowButton(int row) {
    return CRect(CPoint(540, 177 + kRowPitch * row), kRowButtonSize);
}

// The side marks of a continued land battle.
inline constexpr CRect kJapanMark{575, 357, 580, 364};
inline constexpr CRect kAlliedMark{575, 379, 580, 386};

// The buttons, in the order a click tests them after the rows.
enum Button : int {
    kClose,
    kAirOrder,
    kAirScrap,
    kPrevious,
    kNext,
    kShipsInPort,
    kConstruction,
    kAlliedSide,
    kJapanSide,
    kRoads,
    kDockyard,
    kDisband,
    kShowOnMap,
    kButtonCount
};

struct ButtonPlace {
    CRect hit;
    CPoint litFace;
    // No greyed face: the button is always enabled.
    bool hasGreyFace;
    CPoint greyFace;
    const char* caption;
};

inline constexpr ButtonPlace kButtons[kButtonCount] = {
    {{547, 514, 639, 537}, {407, 539}, false, {0, 0}, "閉じる"},
    {{197, 353, 266, 370}, {138, 589}, true, {138, 608}, "序列"},
    {{267, 353, 349, 370}, {208, 589}, true, {208, 608}, "廃棄"},
    {{135, 514, 227, 537}, {1, 539}, true, {0, 563}, "前"},
    {{228, 514, 320, 537}, {95, 539}, true, {94, 563}, "次"},
    {{206, 472, 289, 491}, {291, 588}, true, {291, 607}, "在泊艦"},
    {{531, 87, 602, 106}, {66, 588}, true, {66, 607}, "設営"},
    {{568, 373, 626, 392}, {571, 557}, true, {571, 595}, "連合"},
    {{568, 351, 626, 370}, {571, 538}, true, {571, 576}, "日本"},
    {{320, 513, 444, 538}, {188, 538}, true, {188, 563}, "道路"},
    {{443, 513, 537, 538}, {312, 538}, true, {312, 563}, "ドック"},
    {{544, 324, 615, 343}, {500, 551}, true, {500, 570}, "解散"},
    {{20, 513, 135, 538}, {0, 626}, true, {115, 626}, "マップ表示"},
};

// The step buttons repeat while held: first after this delay, then at the faster pace once the
// player double-clicks.
inline constexpr unsigned int kRepeatFirstMs = 500;
inline constexpr unsigned int kRepeatFastMs = 150;

} // namespace BaseDataLayout
