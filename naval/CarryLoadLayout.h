#pragma once
// Where the cargo loading dialog draws: its client size, the material rows and the garrison rows of
// the base (left), the ship's two cargo rows (right) with their number fields, the totals, the
// buttons and the faces below the shown part of its two pictures ("supply4a.bmp" loading,
// "supply4b.bmp" unloading). The dialog and the picture generator both read these.
//
// Rectangles exclude their right and bottom edges.
#include "naval/PortLoadLayout.h"

namespace CarryLoadLayout {

inline constexpr UINT kTemplateId = 197;
inline constexpr const char* kLoadPicture = "supply4a.bmp";
inline constexpr const char* kUnloadPicture = "supply4b.bmp";
inline constexpr const char* kLoadCaption = "積荷搭載";
inline constexpr const char* kUnloadCaption = "積荷揚陸";

inline constexpr CSize kClientSize{606, 408};
inline constexpr CSize kPictureSize{606, 458};
inline constexpr int kMaterialRows = 7;
inline constexpr int kUnitRows = 8;
inline constexpr int kCargoRows = 2;

using PortLoadLayout::kRowPitch;
using PortLoadLayout::Row;

// Materials: the base's not-moved and moved stock after the typed amounts, then the field.
inline constexpr CRect kStockNotMoved{70, 53, 129, 68};
inline constexpr CRect kStockMoved{132, 53, 191, 68};
inline constexpr CRect kMaterialField{194, 53, 253, 68};
// Garrison slots: type name, not moved, moved, weight, then the field.
inline constexpr CRect kUnitName{16, 233, 111, 248};
inline constexpr CRect kUnitNotMoved{114, 233, 151, 248};
inline constexpr CRect kUnitMoved{154, 233, 191, 248};
inline constexpr CRect kUnitWeight{194, 233, 231, 248};
inline constexpr CRect kUnitField{234, 233, 293, 248};
inline constexpr CRect kGarrisonTotal{206, 196, 292, 211};
// The ship's cargo slots 0 and 1: name, not-moved amount, then the field.
inline constexpr CRect kCargoName{348, 87, 443, 102};
inline constexpr CRect kCargoAmount{446, 87, 505, 102};
inline constexpr CRect kCargoField{508, 87, 567, 102};
inline constexpr CRect kCargoLoad{423, 127, 482, 142};
inline constexpr CRect kCargoCapacity{423, 144, 482, 159};
inline constexpr CRect kShipNameBand{343, 15, 588, 37};
inline constexpr CRect kNotice{2, 382, 402, 408};

inline constexpr CRect kExecuteButton{513, 383, 606, 408};
inline constexpr CRect kCancelButton{411, 383, 504, 408};
inline constexpr CRect kUnloadAllButton{319, 383, 412, 408};

inline constexpr CPoint kExecuteLitFace{0, 408};
inline constexpr CPoint kExecuteDisabledFace{0, 433};
inline constexpr CPoint kCancelLitFace{93, 408};
inline constexpr CPoint kUnloadAllLitFace{186, 408};
inline constexpr CPoint kUnloadAllDisabledFace{186, 433};
using PortLoadLayout::kButtonFace;

// A cargo row the ship does not have is filled with the table colour.
using PortLoadLayout::kNameGround;
using PortLoadLayout::kTableColor;

inline constexpr CRect kFaceCells[] = {
    CRect(kExecuteLitFace, kButtonFace),        CRect(kExecuteDisabledFace, kButtonFace),
    CRect(kCancelLitFace, kButtonFace),         CRect(kUnloadAllLitFace, kButtonFace),
    CRect(kUnloadAllDisabledFace, kButtonFace),
};

} // namespace CarryLoadLayout
