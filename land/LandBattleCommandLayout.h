#pragma once
// "btlcom1.bmp", the land battle's command pictures: one row of 110 x 24 per command, commands 0
// to 12 from the top, then a fourteenth row that stands for the enemy's hidden command. Five
// columns of faces. The screen, its command pop-up and the picture generator read these.
#include "model/LandBattleCommands.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace LandBattleCommandLayout {

inline constexpr const char* kPicture = "btlcom1.bmp";
inline constexpr CSize kCell{110, 24};
inline constexpr int kCommandRows = LandBattleCommand::Count;
inline constexpr int kHiddenRow = 13;
inline constexpr int kRowCount = 14;
inline constexpr int kColumnCount = 5;
inline constexpr CSize kPictureSize{kCell.cx * kColumnCount, kCell.cy * kRowCount};

// Face columns: column 2 is the picture's spare and is never shown.
inline constexpr int kFaceNormal = 0;
inline constexpr int kFaceLit = 1;
inline constexpr int kFaceSpare = 2;
inline constexpr int kFaceRefused = 3;
inline constexpr int kFaceRefusedLit = 4;

// The pop-up's frame around its rows, and its colour.
inline constexpr int kBorder = 2;
inline constexpr COLORREF kBorderColour = RGB(0, 255, 255);

constexpr CRect Cell(int row, int column) {
    return CRect(CPoint(column * kCell.cx, row * kCell.cy), kCell);
}

} // namespace LandBattleCommandLayout
