#pragma once
// The picture of the aircraft scrapping dialog, "airdest1.bmp", and every rectangle the dialog
// takes from it: the 407 x 249 face with the nine rows (type, kind, not moved, moved, a cell before
// the count field), the count line, Cancel and OK; below the face the lit Cancel and the lit and
// greyed OK. The dialog and the picture generator both draw from these; row i is 0..8.
#include "shell/CountTableLayout.h"

namespace AirScrapLayout {

inline constexpr UINT kTemplateId = 171;
inline constexpr const char* kCaption = "航空機廃棄";
inline constexpr const char* kPicture = "airdest1.bmp";
inline constexpr CSize kClientSize{407, 249};
inline constexpr CSize kPictureSize{407, 299};
inline constexpr int kRows = 9;
// The table's rows, columns, field ids and button faces.
using namespace CountTableLayout;
// The cell a row without a type loses, and the count field.
constexpr CRect Cell(int row) { return CountTableLayout::NarrowCell(row); }
constexpr CRect Edit(int row) { return CountTableLayout::WideCell(row); }

inline constexpr CRect kCountLine{69, 197, 196, 212};
inline constexpr CRect kCancelButton{213, 224, 307, 249};
inline constexpr CRect kOkButton{313, 224, 407, 249};

// Below the face.
inline constexpr CPoint kCancelLitFace{0, 249};
inline constexpr CPoint kOkLitFace{94, 249};
inline constexpr CPoint kOkDisabledFace{94, 274};

} // namespace AirScrapLayout
