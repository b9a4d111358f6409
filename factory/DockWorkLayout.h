#pragma once
// Where the dock work dialog's parts lie, shared by the dialog and the generator of its picture
// "shppro2.bmp": the face of 211 × 221, then to its right a strip with one row of 25 pixels per
// button (the eight work buttons, then close) and three faces in each row.
#include <array>

#include "platform/Geometry.h"
#include "platform/Types.h"

namespace DockWorkLayout {

inline constexpr UINT kTemplateId = 172;
inline constexpr const char* kCaption = "作業選択";
inline constexpr const char* kPicture = "shppro2.bmp";
inline constexpr CSize kClientSize{211, 221};
inline constexpr CSize kPictureSize{493, 225};

inline constexpr CRect kTitle{7, 6, 204, 24};
inline constexpr CRect kShipName{75, 29, 175, 44};
inline constexpr CRect kWorkText{75, 46, 143, 61};

// The work buttons in the order of DockWorkButton, then close.
inline constexpr int kCloseButton = 8;
inline constexpr int kButtonCount = 9;
inline constexpr CSize kButtonSize{94, 25};
inline constexpr std::array<CRect, kButtonCount> kButtons{{
    {9, 65, 103, 90},    // repair
    {9, 89, 103, 114},   // refit
    {9, 113, 103, 138},  // new construction
    {9, 137, 103, 162},  // scrapping
    {9, 161, 103, 186},  // undock
    {108, 65, 202, 90},  // resume
    {108, 89, 202, 114}, // emergency
    {108, 113, 202, 138}, // stop
    {58, 188, 152, 213}, // close
}};
// The buttons overlap by a pixel; a button answers the pointer down to one pixel above its bottom.
constexpr CRect ButtonHit(int button) {
    const CRect& r = kButtons[static_cast<std::size_t>(button)];
    return CRect(r.left, r.top, r.right, r.bottom - 1);
}

// The strip's three faces of a button.
enum ButtonFace { kFaceLit, kFaceRefused, kFaceRefusedLit };
inline constexpr std::array<int, 3> kFaceX{211, 305, 399};
inline constexpr int kFaceRowHeight = 25;
constexpr CPoint FacePoint(int button, int face) {
    return CPoint(kFaceX[static_cast<std::size_t>(face)], kFaceRowHeight * button);
}

// The button captions, in the order of kButtons; a refusal's message box carries its button's.
inline constexpr std::array<const char*, kButtonCount> kButtonTexts{
    {"修理", "改装", "新造", "解体", "出渠", "工事", "緊急工事", "未工事", "閉じる"}};

} // namespace DockWorkLayout
