#pragma once
// The picture of the turn information, "info1a.bmp", and every rectangle the dialog draws into:
// the 465 x 324 part it shows with the captions of the fields, and below it the OK button's lit
// face. The dialog and the picture generator both draw from these, so the art and the texts agree.
//
// Rectangles exclude their right and bottom edges. The OK button reaches one column past the
// shown part; that column is never seen.
#include "platform/Geometry.h"

namespace TurnInfoLayout {

inline constexpr const char* kPicture = "info1a.bmp";
inline constexpr CSize kClientSize{465, 324};
inline constexpr CSize kPictureSize{465, 349};

inline constexpr CRect kScenarioName{20, 58, 443, 78};
inline constexpr CRect kCurrentDate{109, 118, 275, 133};
inline constexpr CRect kLastDate{109, 135, 275, 150};
inline constexpr CRect kSeason{109, 152, 136, 167};
inline constexpr CRect kBasesAtStart{197, 174, 275, 189};
inline constexpr CRect kBasesNow{197, 191, 275, 206};
inline constexpr CRect kHomeFactoryScale{197, 208, 275, 223};

// The skill rows: fighter at the force's offset, bomber 17 pixels lower.
inline constexpr int kSkillForceOffsets[5] = {0, 34, 69, 104, 139};
inline constexpr int kBomberRowOffset = 17;
constexpr CRect SkillRect(int force, int role) {
    const int dy = kSkillForceOffsets[force] + (role ? kBomberRowOffset : 0);
    return CRect(406, 118 + dy, 440, 133 + dy);
}

inline constexpr CRect kOkButton{372, 299, 466, 324};
inline constexpr CPoint kOkLitFace{0, 324};

} // namespace TurnInfoLayout
