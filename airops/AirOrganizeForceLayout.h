#pragma once
// The fleet air-mission dialog's picture, "orgback2.bmp", and every rectangle the dialog takes
// from it: the 791 x 481 face with its five slot rows, four group rows, the ship list, the level
// panel and the buttons; below the face the strip of button pictures. The dialog, its rules and
// the picture generator all draw from these. Rectangles exclude their right and bottom edges.
#include "platform/Geometry.h"
#include "platform/Types.h"
#include "shell/Palette.h"

namespace AirOrganizeForceLayout {

inline constexpr UINT kTemplateId = 165;
inline constexpr const char* kCaption = "編成";
inline constexpr const char* kPicture = "orgback2.bmp";
inline constexpr const char* kCounterLevels = "orgsub5.bmp";
inline constexpr const char* kCounterLabels = "orgsub1.bmp";
inline constexpr CSize kClientSize{791, 481};
inline constexpr CSize kPictureSize{791, 538};
inline constexpr CSize kCounterLevelsSize{620, 58};
inline constexpr CSize kCounterLabelsSize{444, 27};

inline constexpr UINT kShipListId = 1273;
// The five count fields, one per slot row.
inline constexpr UINT kFirstCountId = 1000;
inline constexpr int kSlotRows = 5;
inline constexpr int kGroupRows = 4;

// --- the strip below the face
inline constexpr CRect kClearAllLitFace{0, 481, 94, 506};
inline constexpr CRect kCancelLitFace{94, 481, 188, 506};
inline constexpr CRect kCancelDisabledFace{94, 506, 188, 531};
inline constexpr CRect kOkLitFace{188, 481, 282, 506};
inline constexpr CRect kOkDisabledFace{188, 506, 282, 531};
inline constexpr CRect kClearShipLitFace{282, 481, 383, 502};
inline constexpr CRect kDataFace{383, 481, 449, 500};
inline constexpr CRect kDataLitFace{383, 500, 449, 519};
// A loadout button's pictures: one column per loadout row 0-5, its states one below the other.
enum LoadoutButtonState { kLoadoutNormal, kLoadoutLit, kLoadoutLocked };
inline constexpr int kLoadoutButtonRows = 6;
constexpr CRect LoadoutFace(int loadoutRow, LoadoutButtonState state) {
    const int left = 449 + 50 * loadoutRow;
    const int top = 481 + 19 * static_cast<int>(state);
    return CRect(left, top, left + 50, top + 19);
}

// --- the slot rows of the selected ship
enum SlotColumn {
    kSlotType,
    kSlotRole,
    kSlotRemaining,
    kSlotMoved,
    kSlotAssigned,
    kSlotLoadoutButton,
    kSlotMobility,
    kSlotRange,
    kSlotMarkers,
    kSlotFuel,
    kSlotFailure,
    kSlotFlag,
    kSlotDataButton,
};
constexpr int SlotTop(int row) { return 106 + 28 * row; }
constexpr CRect SlotCell(int row, SlotColumn column) {
    const int y = SlotTop(row);
    switch (column) {
    case kSlotType: return CRect(17, y, 101, y + 15);
    case kSlotRole: return CRect(104, y, 142, y + 15);
    case kSlotRemaining: return CRect(145, y, 172, y + 15);
    case kSlotMoved: return CRect(175, y, 202, y + 15);
    case kSlotAssigned: return CRect(205, y, 232, y + 15);
    case kSlotLoadoutButton: return CRect(235, y - 2, 285, y + 17);
    case kSlotMobility: return CRect(288, y, 308, y + 15);
    case kSlotRange: return CRect(311, y, 347, y + 15);
    case kSlotMarkers: return CRect(350, y, 421, y + 26);
    case kSlotFuel: return CRect(424, y, 446, y + 15);
    case kSlotFailure: return CRect(450, y, 482, y + 15);
    case kSlotFlag: return CRect(485, y, 504, y + 15);
    case kSlotDataButton: return CRect(509, y - 2, 575, y + 17);
    }
    return CRect();
}
// The area a hidden slot row is covered over: from the type cell to the data button.
constexpr CRect SlotRowArea(int row) { return CRect(17, SlotTop(row) - 2, 575, SlotTop(row) + 26); }

// --- the rows of the air group
enum GroupColumn {
    kGroupType,
    kGroupRole,
    kGroupCount,
    kGroupLoadout,
    kGroupMobility,
    kGroupRange,
    kGroupMarkers,
    kGroupFailure,
    kGroupFlag,
    kGroupDataButton,
};
constexpr int GroupTop(int row) { return 278 + 28 * row; }
constexpr CRect GroupCell(int row, GroupColumn column) {
    const int y = GroupTop(row);
    switch (column) {
    case kGroupType: return CRect(17, y, 101, y + 15);
    case kGroupRole: return CRect(104, y, 142, y + 15);
    case kGroupCount: return CRect(145, y, 172, y + 15);
    case kGroupLoadout: return CRect(175, y, 225, y + 15);
    case kGroupMobility: return CRect(228, y, 248, y + 15);
    case kGroupRange: return CRect(251, y, 287, y + 15);
    case kGroupMarkers: return CRect(290, y, 361, y + 26);
    case kGroupFailure: return CRect(364, y, 396, y + 15);
    case kGroupFlag: return CRect(399, y, 418, y + 15);
    case kGroupDataButton: return CRect(423, y - 2, 489, y + 17);
    }
    return CRect();
}
constexpr CRect GroupRowArea(int row) { return CRect(17, GroupTop(row) - 2, 489, GroupTop(row) + 26); }

// --- the other regions
inline constexpr CPoint kTitleBottomLeft{14, 42};
inline constexpr CRect kFleetName{303, 18, 544, 38};
inline constexpr CPoint kShipNameAt{65, 56};
inline constexpr CRect kClearShipButton{293, 53, 394, 74};
inline constexpr CRect kRemainingFuelText{237, 56, 280, 71};
inline constexpr CRect kLevelPicture{400, 47, 524, 76};
inline constexpr CRect kWeatherPicture{530, 47, 577, 76};
inline constexpr CRect kSlotFlagHeader{484, 86, 505, 103};
inline constexpr CRect kGroupFlagHeader{398, 258, 419, 275};
inline constexpr CRect kShipList{591, 91, 785, 414};
inline constexpr CRect kGroupPanel{12, 276, 492, 390};
inline constexpr CRect kAssignedTotalText{65, 393, 109, 408};
inline constexpr CRect kRangeText{185, 393, 239, 408};
inline constexpr CRect kLevelPanel{8, 420, 452, 447};
inline constexpr CRect kLevelSizeText{95, 426, 158, 441};
inline constexpr CRect kLevelText{214, 426, 277, 441};
inline constexpr CRect kLevelAmountText{382, 426, 445, 441};
inline constexpr CPoint kHintAt{0, 465};
inline constexpr CRect kHintLine{0, 465, 300, 481};
inline constexpr CRect kClearAllButton{502, 456, 596, 481};
inline constexpr CRect kCancelButton{595, 456, 689, 481};
// Cancel answers from one pixel inside its left edge: the clear-all button overlaps it there.
inline constexpr CRect kCancelHitArea{596, 456, 689, 481};
inline constexpr CRect kOkButton{698, 456, 792, 481};

inline constexpr COLORREF kHiddenRowColor = kTableTeal;
inline constexpr COLORREF kNoLevelColor = RGB(0, 56, 72);
inline constexpr COLORREF kTextColor = RGB(255, 255, 255);
inline constexpr COLORREF kTextGround = RGB(0, 0, 0);
inline constexpr COLORREF kHintColor = RGB(255, 255, 0);
inline constexpr COLORREF kFleetNameColor = RGB(255, 255, 0);
inline constexpr COLORREF kFleetNameGround = RGB(0, 0, 255);

} // namespace AirOrganizeForceLayout
