#pragma once
// Where the hit window draws: its client rectangles, the parts of "shpdam1.bmp" below the shown
// part, and the pictures of the sea and of the sprites. The window and the picture generator both
// read these, so the art and the code agree.
#include "platform/Geometry.h"

namespace ShipDamageLayout {

inline constexpr CSize kClientSize{659, 405};
// The cyan frame around the client area.
inline constexpr int kBorder = 2;
inline constexpr CSize kWindowSize{kClientSize.cx + 2 * kBorder, kClientSize.cy + 2 * kBorder};

inline constexpr CRect kTitleRect{19, 12, 262, 32};
inline constexpr CRect kShipArea{9, 41, 649, 181};
inline constexpr CRect kUpperBar{91, 195, 631, 208};
inline constexpr CRect kHullBar{91, 212, 631, 225};
inline constexpr CPoint kLogOrigin{74, 246};
inline constexpr int kLogLineHeight = 16;
inline constexpr CRect kCloseButton{291, 364, 368, 389};

// The window's picture; below the shown part: the empty bar and the two faces of the button.
inline constexpr const char* kPicture = "shpdam1.bmp";
inline constexpr CSize kPictureSize{kClientSize.cx, 456};
inline constexpr CRect kEmptyBar{0, 418, 540, 431};
inline constexpr CRect kCloseFace{0, 431, 77, 456};
inline constexpr CRect kCloseLitFace{77, 431, 154, 456};
inline constexpr int kBarWidth = 540;

// The sea behind the ship, "shpbg%d.bmp" with the sea variant + 1: day, night, under water.
inline constexpr const char* kSeaPicture = "shpbg%d.bmp";
inline constexpr int kSeaVariantCount = 3;
inline constexpr CSize kSeaSize{kShipArea.right - kShipArea.left, kShipArea.bottom - kShipArea.top};
// The class's picture, and the one a submarine shows to aircraft (surfaced).
inline constexpr const char* kClassPicture = "cls%d.bmp";
inline constexpr const char* kSurfacedClassPicture = "cls%da.bmp";
inline constexpr const char* kFallbackClassPicture = "cls0.bmp";
// A class picture's pixels of this colour show no ship: the sea shows through.
inline constexpr int kClassKeyColor = 0x00FF00;

// Sprite strips: the picture column at x 0, the mask column at x = frame width (black where the
// sprite is opaque), one frame under the other.
inline constexpr int kSpriteFrames = 3;
inline constexpr CSize kColumnFrame{44, 75};
inline constexpr CSize kExplosionFrame{70, 70};
inline constexpr CSize kColumnStripSize{2 * kColumnFrame.cx, kSpriteFrames* kColumnFrame.cy};
inline constexpr CSize kExplosionStripSize{2 * kExplosionFrame.cx, kSpriteFrames* kExplosionFrame.cy};
inline constexpr const char* kSplashStrip = "exp1a.bmp";
inline constexpr const char* kTorpedoStrip = "exp1.bmp";
inline constexpr const char* kExplosionStrip = "exp9.bmp";
inline constexpr const char* kDepthChargeStrip = "exp40.bmp";
// Shown for hits that do nothing against the armour.
inline constexpr const char* kNoEffectStrip = "exp6.bmp";

} // namespace ShipDamageLayout
