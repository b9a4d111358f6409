#pragma once
// The two construction duty dialogs' pictures and every rectangle they take from them.
// "baseeng1.bmp": one base's duty, four choices in two columns, the partner of a railway, cancel
// and OK on a 263 x 108 face; below it the lit choices and buttons. "baseeng2.bmp": the duty
// replaced on every base, a "from" and a "to" column of three choices, cancel and OK on a
// 355 x 144 face; below it the lit choices and buttons. The dialogs and the picture generator
// both draw from these. Rectangles exclude their right and bottom edges. A lit choice is copied
// from the top left of its 126 x 25 face cell, as large as the choice's area.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace RailwayTaskLayout {

inline constexpr UINT kTemplateId = 232;
inline constexpr const char* kCaption = "設営任務変更";
inline constexpr const char* kPicture = "baseeng1.bmp";
inline constexpr CSize kClientSize{263, 108};
inline constexpr CSize kPictureSize{263, 183};

// The choices by duty: なし, 飛行場, 陣地, 鉄道.
inline constexpr int kChoiceCount = 4;
inline constexpr std::array<CRect, kChoiceCount> kChoices{
    {CRect(6, 6, 130, 30), CRect(6, 31, 130, 54), CRect(131, 6, 256, 30), CRect(131, 31, 256, 54)}};
inline constexpr std::array<CRect, kChoiceCount> kLamps{
    {CRect(14, 13, 21, 24), CRect(14, 37, 21, 48), CRect(139, 13, 146, 24), CRect(139, 37, 146, 48)}};
inline constexpr std::array<const char*, kChoiceCount> kChoiceNames{"なし", "飛行場", "陣地", "鉄道"};
inline constexpr CSize kChoiceFaceSize{126, 25};
inline constexpr std::array<CPoint, kChoiceCount> kChoiceLitFaces{
    {CPoint(0, 108), CPoint(0, 133), CPoint(126, 108), CPoint(126, 133)}};

// The railway's partner, black on the face.
inline constexpr CRect kPartnerText(132, 59, 256, 75);

inline constexpr CRect kCancelButton(35, 79, 129, 104);
inline constexpr CRect kOkButton(134, 79, 228, 104);
inline constexpr CSize kEndFaceSize{94, 25};
inline constexpr CPoint kCancelLitFace(0, 158);
inline constexpr CPoint kOkLitFace(94, 158);

inline constexpr std::array<CRect, 6> kFaceCells{{
    CRect(kChoiceLitFaces[0], kChoiceFaceSize),
    CRect(kChoiceLitFaces[1], kChoiceFaceSize),
    CRect(kChoiceLitFaces[2], kChoiceFaceSize),
    CRect(kChoiceLitFaces[3], kChoiceFaceSize),
    CRect(kCancelLitFace, kEndFaceSize),
    CRect(kOkLitFace, kEndFaceSize),
}};

} // namespace RailwayTaskLayout

namespace AllBaseConstructionLayout {

inline constexpr UINT kTemplateId = 234;
inline constexpr const char* kCaption = "全設営任務設定";
inline constexpr const char* kPicture = "baseeng2.bmp";
inline constexpr CSize kClientSize{355, 144};
inline constexpr CSize kPictureSize{378, 194};

// Each column's choices by duty: なし, 飛行場, 陣地; the "from" column left, the "to" column right.
inline constexpr int kChoiceCount = 3;
inline constexpr int kFromLeft = 14;
inline constexpr int kToLeft = 216;
inline constexpr std::array<int, kChoiceCount> kChoiceTop{29, 54, 78};
inline constexpr std::array<int, kChoiceCount> kChoiceBottom{53, 77, 101};
constexpr CRect Choice(bool to, int duty) {
    const int left = to ? kToLeft : kFromLeft;
    return CRect(left, kChoiceTop[static_cast<size_t>(duty)], left + 125, kChoiceBottom[static_cast<size_t>(duty)]);
}
constexpr CRect Lamp(bool to, int duty) {
    const int left = (to ? kToLeft : kFromLeft) + 8;
    const int top = kChoiceTop[static_cast<size_t>(duty)] + (duty == 0 ? 7 : 6);
    return CRect(left, top, left + 7, top + 11);
}
inline constexpr std::array<const char*, kChoiceCount> kChoiceNames{"なし", "飛行場", "陣地"};
inline constexpr CSize kChoiceFaceSize{126, 25};
inline constexpr std::array<CPoint, kChoiceCount> kChoiceLitFaces{{CPoint(0, 144), CPoint(126, 144), CPoint(252, 144)}};
// The column headings on the face.
inline constexpr CRect kFromHeading(14, 8, 139, 26);
inline constexpr CRect kToHeading(216, 8, 341, 26);

inline constexpr CRect kCancelButton(82, 115, 176, 140);
inline constexpr CRect kOkButton(181, 115, 275, 140);
inline constexpr CSize kEndFaceSize{94, 25};
inline constexpr CPoint kCancelLitFace(0, 169);
inline constexpr CPoint kOkLitFace(94, 169);

inline constexpr std::array<CRect, 5> kFaceCells{{
    CRect(kChoiceLitFaces[0], kChoiceFaceSize),
    CRect(kChoiceLitFaces[1], kChoiceFaceSize),
    CRect(kChoiceLitFaces[2], kChoiceFaceSize),
    CRect(kCancelLitFace, kEndFaceSize),
    CRect(kOkLitFace, kEndFaceSize),
}};

} // namespace AllBaseConstructionLayout
