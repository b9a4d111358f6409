#pragma once
// Where the air combat screen draws: four unit panels a side (name plate, count plate, picture
// area), the title, the caption and result panels, and the pictures it reads.
#include "platform/Geometry.h"

namespace DogFightLayout {

inline constexpr CSize kScreenSize{800, 519};
inline constexpr int kUnitPanels = 4;
inline constexpr int kUnitTop[kUnitPanels] = {12, 141, 266, 392};
inline constexpr int kPlateHeight = 21;
inline constexpr int kPictureGap = 23; // from a panel's top to its picture area
inline constexpr int kPictureHeight = 50;

// Left side: the strike group; right side: the interceptors.
inline constexpr int kLeftNameLeft = 12, kLeftNameRight = 160, kLeftCountLeft = 166, kLeftCountRight = 215;
inline constexpr int kRightNameLeft = 640, kRightNameRight = 788, kRightCountLeft = 585, kRightCountRight = 634;

inline CRect NamePlate(int side, int unit) {
    const int y = kUnitTop[unit];
    return side == 0 ? CRect(kLeftNameLeft, y, kLeftNameRight, y + kPlateHeight)
                     : CRect(kRightNameLeft, y, kRightNameRight, y + kPlateHeight);
}
inline CRect CountPlate(int side, int unit) {
    const int y = kUnitTop[unit];
    return side == 0 ? CRect(kLeftCountLeft, y, kLeftCountRight, y + kPlateHeight)
                     : CRect(kRightCountLeft, y, kRightCountRight, y + kPlateHeight);
}
inline CRect PictureArea(int side, int unit) {
    const int y = kUnitTop[unit] + kPictureGap;
    return side == 0 ? CRect(kLeftNameLeft, y, kLeftCountRight, y + kPictureHeight)
                     : CRect(kRightCountLeft, y, kRightNameRight, y + kPictureHeight);
}

inline constexpr CRect kTitleRect{280, 73, 523, 93};
inline constexpr CRect kResultPanel{246, 308, 566, 513};
inline constexpr CRect kCaptionPanel{246, 437, 566, 513};

// "airbtl1.bmp": the plates under a unit's name and count.
inline constexpr const char* kPlatePicture = "airbtl1.bmp";
inline constexpr CSize kPlatePictureSize{197, 119};
inline constexpr CRect kPlateNameCell{0, 98, 148, 119};
inline constexpr CRect kPlateCountCell{148, 98, 197, 119};
// "BTLBG1a.bmp" to "BTLBG1d.bmp": clear and bad weather, by day over land and over the sea.
inline constexpr const char* kScenePicture = "BTLBG1%c.bmp";
// "airsym%d.bmp" by the type's picture number, pure green transparent.
inline constexpr const char* kUnitPicture = "airsym%d.bmp";
inline constexpr CSize kUnitPictureSize{203, 50};
inline constexpr int kUnitPictureKey = 0x00FF00;
// "exp7.bmp": six 80 x 80 frames stacked, image at x 0, AND mask at x 80; rows 0-2 a shoot-down,
// rows 3-5 a repel.
inline constexpr const char* kExplosionPicture = "exp7.bmp";
inline constexpr int kExplosionCell = 80;
inline constexpr int kExplosionFrames = 6;
// "exp2.bmp": three 40 x 40 muzzle flashes stacked, image at x 0, AND mask at x 40.
inline constexpr const char* kGunfirePicture = "exp2.bmp";
inline constexpr int kGunfireCell = 40;
inline constexpr int kGunfireFrames = 3;

} // namespace DogFightLayout
