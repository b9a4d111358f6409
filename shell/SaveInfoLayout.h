#pragma once
// The save information dialog's pictures, "datasel3.bmp" (save), "datasel4.bmp" (load) and
// "datasel5.bmp" (delete), and every rectangle the dialog takes from them: the 380 x 198 part it
// shows, the six text fields, the cancel and confirm buttons and their lit faces kept below the
// shown part. The dialog and the picture generator both draw from these.
//
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace SaveInfoLayout {

// By mode: save, load, delete.
inline constexpr std::array<const char*, 3> kPictures{"datasel3.bmp", "datasel4.bmp", "datasel5.bmp"};

inline constexpr CSize kClientSize{380, 198};
inline constexpr CSize kPictureSize{380, 223};

// The save comment (in save mode the edit field lies one pixel inside it), scenario name, start,
// end and current date, phase name.
inline constexpr CRect kComment{107, 15, 363, 34};
inline constexpr CRect kScenarioName{107, 39, 363, 58};
inline constexpr CRect kStartDate{107, 60, 363, 79};
inline constexpr CRect kEndDate{107, 81, 363, 100};
inline constexpr CRect kCurrentDate{107, 105, 363, 124};
inline constexpr CRect kPhaseName{107, 126, 363, 145};
inline constexpr std::array<CRect, 6> kFields{kComment, kScenarioName, kStartDate, kEndDate, kCurrentDate, kPhaseName};

inline constexpr CRect kCancelButton{66, 166, 184, 191};
inline constexpr CRect kConfirmButton{196, 166, 314, 191};
inline constexpr CPoint kCancelLitFace{0, 198};
inline constexpr CPoint kConfirmLitFace{118, 198};
inline constexpr std::array<CRect, 2> kFaceCells{{
    CRect(kCancelLitFace, kCancelButton.Size()),
    CRect(kConfirmLitFace, kConfirmButton.Size()),
}};

} // namespace SaveInfoLayout
