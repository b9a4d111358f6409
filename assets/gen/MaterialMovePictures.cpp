/*
 * Paints two dialog pictures and hands them out as manifest entries. Each drawing function lays
 * down the panel first, then the headings, labels and empty wells, and last the alternative faces
 * of the buttons, so later steps paint over earlier ones. Wells, fields and buttons take their
 * places from the two layout namespaces, which also supply the picture sizes and face cells listed
 * in the entries; some title and label positions are literals here. Nothing is drawn until an
 * entry's draw function is called with a surface.
 */
#include "assets/gen/MaterialMovePictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "factory/MaterialMoveLayout.h"
#include "factory/MoveStockListLayout.h"
#include "model/Materials.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kMoveWell = Rgb(0, 0, 0);
constexpr std::uint32_t kMoveHead = Rgb(200, 230, 236);
constexpr std::uint32_t kMoveDisabled = Rgb(70, 84, 90);

// A button face, its lit face below the face and, when given, its disabled face.
void DrawMoveButton(CSurface& surface, const CRect& at, CPoint litFace, const char* caption) {
    DrawPanelButton(surface, at, caption, false, nullptr, 13);
    // litFace is only a corner. Width and height come from the normal face, so both faces have the
    // same size and one can replace the other without leaving an edge behind.
    DrawPanelButton(surface, CRect(litFace, CSize(at.Width(), at.Height())), caption, true, nullptr, 13);
}

// The flat fill has to come first, since the bevel and the grey caption are painted over it. The
// size is passed in because only a corner is known here.
void DrawDisabledButton(CSurface& surface, CPoint face, CSize size, const char* caption) {
    const CRect rect(face, size);
    surface.Fill(rect, kMoveDisabled);
    DrawBevel(surface, rect, kBevelLight, kBevelDark);
    DrawFittedCaption(surface, rect, caption, 13, Rgb(140, 150, 150), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawMaterialMovePicture(CSurface& surface) {
    using namespace MaterialMoveLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawFittedCaption(surface, CRect(6, 6, 300, 44), "物資移動", 24, kWhite, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawFittedCaption(surface, CRect(6, 54, 58, 69), "移動元", 12, kMoveHead, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawFittedCaption(surface, CRect(374, 54, 426, 69), "移動先", 12, kMoveHead, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kSourceName, kMoveWell);
    DrawSunkenWell(surface, kDestinationName, kMoveWell);
    // The column heads over the stocks and the fields.
    constexpr std::array<const char*, kStockColumns> kHeads{"未移動", "移動済", "未移動", "移動済"};
    // Row -1 serves as the heading row, so a heading takes its left and right edges from the same
    // StockCell call as the wells under it. StockCell and FieldRect must therefore keep accepting
    // -1.
    for (int column = 0; column < kStockColumns; ++column)
        DrawFittedCaption(surface, StockCell(column, -1), kHeads[static_cast<size_t>(column)], 12, kMoveHead,
                          DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawFittedCaption(surface, FieldRect(-1), "移動量", 12, kMoveHead, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // The material's name is repeated three times in a row, at x 20, 238 and 370, so it can be
    // read beside each group of columns. kMaterialShortNames needs at least kRows entries.
    for (int row = 0; row < kRows; ++row) {
        const UINT left = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
        DrawFittedCaption(surface, RowCell(20, 110, row), kMaterialShortNames[row], 12, kWhite, left);
        DrawFittedCaption(surface, RowCell(238, 304, row), kMaterialShortNames[row], 12, kWhite, left);
        DrawFittedCaption(surface, RowCell(370, 438, row), kMaterialShortNames[row], 12, kWhite, left);
        for (int column = 0; column < kStockColumns; ++column) DrawSunkenWell(surface, StockCell(column, row), kMoveWell);
        DrawSunkenWell(surface, FieldRect(row), kMoveWell);
    }
    // The facts of both bases with their labels to the left.
    constexpr std::array<const char*, kFacts> kLabels{"所属", "地域", "陣地", "天候", "規模",
                                                      "飛行場", "民度", "治安", "工場", "資源"};
    // The index ties a label to its well: kLabels, kSourceFacts and DestinationFact must keep the
    // same order, or a fact appears under the wrong name.
    for (int fact = 0; fact < kFacts; ++fact) {
        for (const CRect& at : {kSourceFacts[static_cast<size_t>(fact)], DestinationFact(fact)}) {
            DrawSunkenWell(surface, at, kMoveWell);
            // Facts 6 to 9 get a narrower label. With a well at x 100, fact 5 has its label from
            // 58 to 98 and fact 6 from 64 to 98.
            const int labelWidth = fact >= 6 ? 34 : 40;
            DrawFittedCaption(surface, CRect(at.left - labelWidth - 2, at.top, at.left - 2, at.bottom),
                              kLabels[static_cast<size_t>(fact)], 11, kMoveHead, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    // Buttons and their faces below.
    DrawMoveButton(surface, kSourceButton, kBaseLitFace, "情報");
    // Both information buttons share one lit face, so this call paints kBaseLitFace a second time.
    // The two buttons must be equally large for that face to fit both.
    DrawMoveButton(surface, kDestinationButton, kBaseLitFace, "情報");
    DrawMoveButton(surface, kRegisterButton, kRegisterLitFace, "定期登録");
    DrawMoveButton(surface, kCancelButton, kCancelLitFace, "キャンセル");
    DrawMoveButton(surface, kExecuteButton, kExecuteLitFace, "実行");
    // Disabled faces use kButtonFaceSize and not the button's own rectangle, so that constant has
    // to agree with the sizes of the execute and register buttons.
    DrawDisabledButton(surface, kExecuteDisabledFace, kButtonFaceSize, "実行");
    DrawDisabledButton(surface, kRegisterDisabledFace, kButtonFaceSize, "定期登録");
    // Edit mode: the title over the caption, its OK and lit OK.
    surface.Fill(kEditTitleFace, Rgb(13, 79, 95));
    DrawFittedCaption(surface, kEditTitleFace, "定期物動変更", 24, kYellow, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawPanelButton(surface, kEditOkFace, "OK", false, nullptr, 13);
    DrawPanelButton(surface, CRect(kOkLitFace, kButtonFaceSize), "OK", true, nullptr, 13);
}

void DrawMoveStockListPicture(CSurface& surface) {
    using namespace MoveStockListLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawFittedCaption(surface, CRect(kList.left, 6, kList.right, kList.top - 3), "移動元 → 移動先", 12, kMoveHead,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kList, kMoveWell);
    for (int row = 0; row < kRows; ++row) {
        const CRect cell = AmountCell(row);
        DrawSunkenWell(surface, cell, kMoveWell);
        DrawFittedCaption(surface, CRect(240, cell.top, cell.left - 3, cell.bottom), kMaterialShortNames[row], 11,
                          kWhite, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    constexpr std::array<const char*, kButtonCount> kCaptions{"閉じる", "解除", "↑", "↓", "変更", "ソート"};
    // One index picks the button, its lit face and its caption, so kCaptions must follow the order
    // of kButtons and LitFace.
    for (int button = 0; button < kButtonCount; ++button)
        DrawMoveButton(surface, kButtons[static_cast<size_t>(button)], LitFace(button),
                       kCaptions[static_cast<size_t>(button)]);
}

} // namespace

std::span<const PictureEntry> MaterialMovePictures() {
    // Static because the returned span only points at this array, which must outlive the call. The
    // count is explicit: a third entry needs it raised.
    static const std::array<PictureEntry, 2> entries{{
        {MaterialMoveLayout::kPicture, MaterialMoveLayout::kPictureSize, DrawMaterialMovePicture,
         MaterialMoveLayout::kFaceCells},
        {MoveStockListLayout::kPicture, MoveStockListLayout::kPictureSize, DrawMoveStockListPicture,
         MoveStockListLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
