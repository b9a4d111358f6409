#pragma once
// The pictures of the text-input dialog, "shppro6.bmp" (an edit field above the list) and
// "shppro8.bmp" (the restore's folder choice: the list alone), and every rectangle the dialog
// takes from them: the 142 x 229 part it shows, the field, the list, the Cancel and OK buttons,
// and the button faces kept below the shown part. The dialog and the picture generator both draw
// from these, so the art and the hit rectangles agree.
//
// Rectangles exclude their right and bottom edges. The two buttons share one column (x 70): a
// pointer there lights both, and a click takes OK.
#include <array>

#include "platform/Geometry.h"

namespace TextInputLayout {

inline constexpr const char* kPicture = "shppro6.bmp";
inline constexpr const char* kRestorePicture = "shppro8.bmp";

// What the dialog shows; its client area has exactly this size.
inline constexpr CSize kClientSize{142, 229};
// Below the shown part: one row of lit faces and one of disabled ones.
inline constexpr CSize kPictureSize{142, 279};

inline constexpr CRect kEditRect{9, 8, 133, 26};
inline constexpr CRect kListRect{9, 36, 133, 196};
inline constexpr CRect kRestoreListRect{9, 7, 133, 196};
inline constexpr CRect kCancelRect{2, 200, 71, 225};
inline constexpr CRect kOkRect{70, 200, 139, 225};

// Where each face lies in the picture; a face is its button's size.
inline constexpr CPoint kCancelLitFace{0, 229};
inline constexpr CPoint kOkLitFace{69, 229};
inline constexpr CPoint kOkDisabledFace{69, 254};

inline constexpr std::array<CRect, 3> kFaceCells{{
    CRect(kCancelLitFace, kCancelRect.Size()),
    CRect(kOkLitFace, kOkRect.Size()),
    CRect(kOkDisabledFace, kOkRect.Size()),
}};

inline constexpr const char* kCancelCaption = "キャンセル";
inline constexpr const char* kOkCaption = "決定";

} // namespace TextInputLayout
