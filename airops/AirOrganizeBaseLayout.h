#pragma once
// The base air-mission dialog's picture, "orgback1.bmp", and every rectangle the dialog takes
// from it: the 754 x 435 face with its nine aircraft rows, the info texts, the interception panel
// and the buttons; below the face the strip of button pictures. The dialog, its rules and the
// picture generator all draw from these. Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"
#include "platform/Types.h"
#include "shell/Palette.h"

namespace AirOrganizeBaseLayout {

inline constexpr UINT kTemplateId = 161;
inline constexpr const char* kCaption = "編成";
inline constexpr const char* kPicture = "orgback1.bmp";
inline constexpr CSize kClientSize{754, 435};
inline constexpr CSize kPictureSize{754, 506};

// The nine count fields, one per aircraft slot.
inline constexpr UINT kFirstCountId = 1000;
inline constexpr int kRows = 9;

// --- the strip below the face
inline constexpr CRect kClearLitFace{0, 435, 94, 460};
inline constexpr CRect kCancelLitFace{94, 435, 188, 460};
inline constexpr CRect kOkLitFace{188, 435, 282, 460};
inline constexpr CRect kOkDisabledFace{188, 460, 282, 485};
inline constexpr CRect kPatrolLitFace{0, 485, 110, 506};
inline constexpr CRect kPatrolDisabledFace{110, 485, 220, 506};
inline constexpr CRect kPatrolBadgeFace{282, 477, 355, 506};
inline constexpr CRect kDataLitFace{383, 435, 449, 454};
inline constexpr CRect kDataBlankFace{383, 454, 449, 473};
// A loadout button's pictures: one column per loadout row 0-5, its states one below the other.
enum LoadoutButtonState { kLoadoutNormal, kLoadoutLit, kLoadoutLocked };
inline constexpr int kLoadoutButtonRows = 6;
constexpr CRect LoadoutFace(int loadoutRow, LoadoutButtonState state) {
    const int left = 449 + 50 * loadoutRow;
    const int top = 435 + 19 * static_cast<int>(state);
    return CRect(left, top, left + 50, top + 19);
}

// --- the aircraft rows
enum RowColumn {
    kColumnType,
    kColumnRole,
    kColumnRemaining,
    kColumnMoved,
    kColumnAssigned,
    kColumnLoadoutButton,
    kColumnMobility,
    kColumnRange,
    kColumnLoadout,
    kColumnFuel,
    kColumnFailure,
    kColumnFlag,
    kColumnDataButton,
};
inline constexpr int kRowColumns = 13;
constexpr int RowTop(int row) { return 106 + 28 * row; }
constexpr CRect RowCell(int row, RowColumn column) {
    const int y = RowTop(row);
    switch (column) {
    case kColumnType: return CRect(17, y, 101, y + 15);
    case kColumnRole: return CRect(104, y, 142, y + 15);
    case kColumnRemaining: return CRect(145, y, 172, y + 15);
    case kColumnMoved: return CRect(175, y, 202, y + 15);
    case kColumnAssigned: return CRect(205, y, 232, y + 15);
    case kColumnLoadoutButton: return CRect(235, y - 2, 285, y + 17);
    case kColumnMobility: return CRect(288, y, 308, y + 15);
    case kColumnRange: return CRect(311, y, 355, y + 15);
    case kColumnLoadout: return CRect(358, y, 429, y + 26);
    case kColumnFuel: return CRect(432, y, 454, y + 15);
    case kColumnFailure: return CRect(458, y, 490, y + 15);
    case kColumnFlag: return CRect(493, y, 512, y + 15);
    case kColumnDataButton: return CRect(517, y - 2, 583, y + 17);
    }
    return CRect();
}
// The "×n" text of a loadout cell starts here.
inline constexpr int kLoadoutTextLeft = 394;

// --- the other regions
inline constexpr CPoint kTitleBottomLeft{14, 42};
inline constexpr CPoint kBaseNameAt{65, 56};
inline constexpr CRect kLevelPicture{401, 47, 525, 76};
inline constexpr CRect kWeatherPicture{530, 47, 577, 76};
inline constexpr CRect kPatrolBadge{597, 47, 670, 76};
inline constexpr CRect kFlagHeader{492, 86, 513, 103};
inline constexpr CRect kAirfieldText{684, 88, 736, 103};
inline constexpr CRect kFuelStockText{684, 105, 736, 120};
inline constexpr CRect kAmmunitionStockText{684, 122, 736, 137};
inline constexpr CRect kFuelNeededText{684, 153, 736, 168};
inline constexpr CRect kAmmunitionNeededText{684, 170, 736, 185};
inline constexpr CRect kAssignedTotalText{65, 361, 109, 376};
inline constexpr CRect kRangeText{185, 361, 239, 376};
inline constexpr CRect kPatrolButton{476, 359, 586, 380};
inline constexpr CRect kInterceptionPanel{8, 387, 452, 414};
inline constexpr CRect kRaidSizeText{95, 393, 158, 408};
inline constexpr CRect kResponseLevelText{214, 393, 277, 408};
inline constexpr CRect kResponseAmountText{382, 393, 445, 408};
inline constexpr CPoint kHintAt{2, 419};
inline constexpr CRect kHintLine{2, 419, 402, 435};
inline constexpr CRect kClearButton{464, 410, 558, 435};
inline constexpr CRect kCancelButton{557, 410, 651, 435};
inline constexpr CRect kOkButton{660, 410, 754, 435};

// The patrol button outside the patrol mission, and the interception panel without a raid.
inline constexpr COLORREF kPatrolCoverColor = kTableTeal;
inline constexpr COLORREF kNoRaidColor = RGB(0, 56, 72);
inline constexpr COLORREF kTextColor = RGB(255, 255, 255);
inline constexpr COLORREF kTextGround = RGB(0, 0, 0);
inline constexpr COLORREF kHintColor = RGB(255, 255, 0);

} // namespace AirOrganizeBaseLayout
