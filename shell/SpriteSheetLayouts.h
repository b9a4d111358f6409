#pragma once
// Cells of the sprite sheets that several screens share. The pictures are files of the program
// folder; these rectangles (left, top, right, bottom) and source points are what binds them.
#include "platform/Geometry.h"

struct SpriteSheetLayoutTable {
    // "button1.bmp": faces of 77 x 25 in one column, the nine normal faces above the nine lit
    // ones. The message box uses face 1 for OK, 7 for Yes and 8 for No.
    static constexpr int kButtonFaces = 9;
    CRect buttonFace;
    CRect buttonColumn;
    CPoint buttonFaceNormal[kButtonFaces];
    CPoint buttonFaceLit[kButtonFaces];

    // "switch1.bmp" to "switch6.bmp": list switch buttons of 94 x 25, 7 columns by 3 rows.
    CRect switchCell;
    CRect switchCells[3][7]; // [row][column]

    // "weather1.bmp": one symbol of 47 x 29 per weather code.
    CRect weatherCells[9];

    // "bombmarker.bmp": five markers of different sizes stacked from the top.
    CRect bombMarkerCells[5];

    // "orgsub3.bmp": three sub-buttons of 21 x 17 side by side.
    CRect orgSubButtons[3];

    // The map's force marker.
    CSize forceMarkerSize;

    // "orgtit1.bmp": title strips 38 high at a pitch of 37, each as wide as its title.
    CRect orgTitleStrips[15];

    // "flag1.bmp": four flags of 23 x 16 stacked.
    CRect flagCells[4];
};

constexpr SpriteSheetLayoutTable MakeSpriteSheetLayouts() {
    SpriteSheetLayoutTable t{};
    t.buttonFace = CRect(0, 0, 77, 25);
    t.buttonColumn = CRect(0, 0, 77, 225);
    for (int k = 0; k < SpriteSheetLayoutTable::kButtonFaces; ++k) {
        t.buttonFaceNormal[k] = CPoint(0, 25 * k);
        t.buttonFaceLit[k] = CPoint(0, 225 + 25 * k);
    }
    t.switchCell = CRect(0, 0, 94, 25);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            t.switchCells[r][c] = CRect(94 * c, 25 * r, 94 * c + 94, 25 * r + 25);
    for (int i = 0; i < 9; ++i)
        t.weatherCells[i] = CRect(47 * i, 0, 47 * i + 47, 29);
    t.bombMarkerCells[0] = CRect(0, 0, 63, 7);
    t.bombMarkerCells[1] = CRect(0, 7, 33, 16);
    t.bombMarkerCells[2] = CRect(0, 16, 24, 22);
    t.bombMarkerCells[3] = CRect(0, 22, 19, 27);
    t.bombMarkerCells[4] = CRect(0, 27, 71, 53);
    for (int i = 0; i < 3; ++i)
        t.orgSubButtons[i] = CRect(21 * i, 0, 21 * i + 21, 17);
    t.forceMarkerSize = CSize(24, 24);
    constexpr int kStripWidths[15] = {149, 149, 265, 233, 233, 265, 233, 233, 149, 149, 149, 265, 233, 233, 212};
    for (int i = 0; i < 15; ++i)
        t.orgTitleStrips[i] = CRect(0, 37 * i, kStripWidths[i], 37 * i + 38);
    for (int i = 0; i < 4; ++i)
        t.flagCells[i] = CRect(0, 16 * i, 23, 16 * i + 16);
    return t;
}

inline constexpr SpriteSheetLayoutTable SpriteSheetLayouts = MakeSpriteSheetLayouts();
