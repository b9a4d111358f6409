#pragma once
// The picture of the aircraft scrapping dialog, "airdest1.bmp", and every rectangle the dialog
// takes from it: the 407 x 249 face with the nine rows (type, kind, not moved, moved, a cell before
// the count field), the count line, Cancel and OK; below the face the lit Cancel and the lit and
// greyed OK. The dialog and the picture generator both draw from these; row i is 0..8.
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace AirScrapLayout {

inline constexpr UINT kTemplateId = 171;
inline constexpr const char* kCaption = "航空機廃棄";
inline constexpr const char* kPicture = "airdest1.bmp";
inline constexpr CSize kClientSize{407, 249};
inline constexpr CSize kPictureSize{407, 299};
inline constexpr int kRows = 9;
inline constexpr int kRowStep = 18;
inline constexpr UINT kFirstEditId = 1000;

constexpr CRect RowRect(int left, int right, int top, int bottom, int row) {
    return CRect(left, top + kRowStep * row, right, bottom + kRowStep * row);
}
constexpr CRect TypeName(int row) { return RowRect(21, 105, 32, 47, row); }
constexpr CRect KindName(int row) { return RowRect(111, 195, 32, 47, row); }
constexpr CRect NotMoved(int row) { return RowRect(200, 237, 32, 47, row); }
constexpr CRect Moved(int row) { return RowRect(241, 278, 32, 47, row); }
// The cell a row without a type loses, and the count field.
constexpr CRect Cell(int row) { return RowRect(282, 319, 32, 47, row); }
constexpr CRect Edit(int row) { return RowRect(323, 389, 30, 49, row); }

inline constexpr CRect kCountLine{69, 197, 196, 212};
inline constexpr CRect kCancelButton{213, 224, 307, 249};
inline constexpr CRect kOkButton{313, 224, 407, 249};

// Below the face.
inline constexpr CSize kButtonFaceSize{94, 25};
inline constexpr CPoint kCancelLitFace{0, 249};
inline constexpr CPoint kOkLitFace{94, 249};
inline constexpr CPoint kOkDisabledFace{94, 274};

} // namespace AirScrapLayout
