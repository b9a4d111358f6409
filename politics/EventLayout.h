#pragma once
// The turn-event screen: its background, the page pictures and where the pages put them. The
// picture generator draws to the same sizes.
#include "platform/Geometry.h"

namespace EventLayout {

inline constexpr const char* kBackgroundPicture = "ivent.bmp";
inline constexpr CSize kBackgroundSize{800, 519};

// The U-boat's arrival, with its top at kUboatPictureTop; the president, at kStatementPictureTop.
inline constexpr const char* kUboatPicture = "event1.bmp";
inline constexpr CSize kUboatPictureSize{320, 170};
inline constexpr int kUboatPictureTop = 120;
inline constexpr const char* kStatementPicture = "event2.bmp";
inline constexpr CSize kStatementPictureSize{400, 240};
inline constexpr int kStatementPictureTop = 100;

// The European map of a dispatch ("eurmap%d.bmp", 1-16) at kMapAt; its marker above the point the
// dispatch gives, shifted down by kMarkerShift.
inline constexpr int kEuropeanMapCount = 16;
inline constexpr CSize kEuropeanMapSize{752, 240};
inline constexpr CPoint kMapAt{24, 53};
inline constexpr const char* kMarkerPicture = "eurmark1.bmp";
inline constexpr CSize kMarkerSize{16, 16};
inline constexpr int kMarkerShift = 89;

// The type and ship pictures stand with their top here, centred on kPictureCentre.
inline constexpr int kTypePictureTop = 100;
inline constexpr int kPictureCentre = 400;
inline constexpr const char* kAircraftBackdrop = "airbg1.bmp";
inline constexpr const char* kLandWeaponBackdrop = "landbg1.bmp";
inline constexpr const char* kShipBackdrop = "shpbg0.bmp";

// The message windows: fixed ones, and those of width kTextWindowWidth whose height follows
// their lines (kLineHeight each, plus kTextWindowMargin).
inline constexpr CRect kTechnologyWindow{0, 200, 350, 350};
inline constexpr CRect kTypeWindow{0, 300, 350, 450};
inline constexpr CRect kNoEventWindow{0, 200, 350, 370};
inline constexpr int kTextWindowWidth = 490;
inline constexpr int kReportTop = 350;
inline constexpr int kDispatchTop = 300;
inline constexpr int kLineHeight = 16;
inline constexpr int kTextWindowMargin = 40;
inline constexpr int kTextInset = 4;
// The OK button: its size, and its bottom this far above the window's.
inline constexpr CSize kOkSize{77, 25};
inline constexpr int kOkBottomGap = 5;

} // namespace EventLayout
