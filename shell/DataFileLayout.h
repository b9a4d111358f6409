#pragma once
// The save-slot screen's pictures and every rectangle the screen takes from them: the 800 x 519
// screen "datasel1.bmp" with the back button's lit face kept below it, the three mode captions of
// "datasel2.bmp", the slot list and its four columns. The screen and the picture generator both
// draw from these, so the art and the hit rectangles agree.
//
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace DataFileLayout {

inline constexpr const char* kScreenPicture = "datasel1.bmp";
inline constexpr const char* kCaptionPicture = "datasel2.bmp";

// What the screen shows, and the picture with the lit back button below it.
inline constexpr CSize kScreenSize{800, 519};
inline constexpr CSize kScreenPictureSize{800, 544};

// The mode's caption is copied here from the caption picture.
inline constexpr CRect kCaptionRect{12, 18, 351, 74};
inline constexpr CSize kCaptionPictureSize{341, 174};
// By mode: save, load, delete.
inline constexpr std::array<CRect, 3> kCaptionSources{{
    {1, 59, 340, 115},
    {1, 1, 340, 57},
    {1, 117, 340, 173},
}};

inline constexpr CRect kListRect{11, 110, 790, 461};

inline constexpr CRect kBackButton{341, 474, 459, 499};
inline constexpr CPoint kBackLitFace{0, 519};
inline constexpr std::array<CRect, 1> kFaceCells{{CRect(kBackLitFace, kBackButton.Size())}};

// The columns of a slot's line, from the item's left edge: save comment, scenario name, the date
// of the current turn and the short phase name.
struct Column {
    int left;
    int width;
};
inline constexpr Column kCommentColumn{2, 272};
inline constexpr Column kScenarioColumn{274, 214};
inline constexpr Column kDateColumn{488, 184};
inline constexpr Column kPhaseColumn{672, 90};
// The item height is the "0" of the list font plus this.
inline constexpr int kItemExtraHeight = 5;

} // namespace DataFileLayout
