#pragma once
// The ship symbols both battle screens draw: "shipsym1.bmp" to "shipsym4.bmp" hold one 48 x 16
// symbol a row for damage levels 0 to 3, the row being the class's symbol number, the ship facing
// right; "shipsym5.bmp" holds a 70 x 16 mark a row, drawn 11 pixels left of its symbol. Pure green
// is transparent. The views and the picture generator both read these.
#include "platform/Geometry.h"

namespace ShipSymbolLayout {

inline constexpr const char* kSymbolPicture = "shipsym%d.bmp";
inline constexpr int kSymbolPictureCount = 4;
inline constexpr CSize kSymbolSize{48, 16};
inline constexpr int kSymbolRows = 29;
inline constexpr CSize kSymbolSheetSize{kSymbolSize.cx, kSymbolSize.cy* kSymbolRows};

inline constexpr const char* kMarkPicture = "shipsym5.bmp";
inline constexpr CSize kMarkSize{70, 16};
inline constexpr int kMarkOffset = 11;
inline constexpr CSize kMarkSheetSize{kMarkSize.cx, kMarkSize.cy* kSymbolRows};

inline constexpr int kKeyColor = 0x00FF00;

// Row r of a sheet whose cells are of the size.
constexpr CRect SymbolCell(int row, CSize size) { return CRect(0, row * size.cy, size.cx, (row + 1) * size.cy); }

} // namespace ShipSymbolLayout
