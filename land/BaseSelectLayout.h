#pragma once
// Where the base picker draws: it shares "basesel1.bmp" with the destination port dialog, the
// 133 x 138 part with the list well and the cancel button, and below it the cancel button's lit
// and greyed faces.
//
// Rectangles exclude their right and bottom edges.
#include "naval/EntryPortLayout.h"
#include "platform/Types.h"

namespace BaseSelectLayout {

using EntryPortLayout::kCancelButton;
using EntryPortLayout::kCancelDisabledFace;
using EntryPortLayout::kCancelLitFace;
using EntryPortLayout::kClientSize;
using EntryPortLayout::kListRect;
using EntryPortLayout::kPicture;
using EntryPortLayout::kPictureSize;

inline constexpr UINT kListId = 1345;

} // namespace BaseSelectLayout
