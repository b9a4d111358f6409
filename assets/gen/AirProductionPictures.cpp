/*
 * Paints the navy and army production screens and their two dialogs, and hands them out as a table
 * of picture name, size, paint function and face cells. Rectangles come mostly from the layout
 * headers, so the painted wells and buttons keep to the places those headers define. Each painter
 * lays its background first, then wells, labels and resting buttons, and last the other button
 * states. Nothing is painted when the table is fetched; a painter runs only when called through
 * its entry.
 */
#include "assets/gen/AirProductionPictures.h"

#include <array>

#include "assets/gen/PanelDialogPaint.h"
#include "factory/AirProductDlgLayout.h"
#include "factory/AirProductLayout.h"
#include "factory/AirScrapLayout.h"

namespace assetgen {

namespace {

void DrawScreenPicture(CSurface& surface) {
    using namespace AirProductLayout;
    // The gradient runs over the full picture height, strip included; the strip fill at y 519
    // later covers its lower part. It has to come first, since it would wipe out anything drawn
    // before it.
    FillVerticalGradient(surface, CRect(0, 0, kPictureSize.cx, kPictureSize.cy), kNavy, kPanel);
    DrawCaption(surface, CRect(12, 8, 366, 42), "海軍航空機生産", CaptionStyle(26, kWhite, true), kLabelLeft);
    DrawBlackWell(surface, kDate);
    DrawPanelLabel(surface, CRect(404, 21, 460, 36), "日付");
    DrawPanelLabel(surface, CRect(507, 73, 565, 88), "工場");
    DrawBlackWell(surface, kBaseName);
    DrawSmallButton(surface, kExtensionButton, "増築", false);
    // Labels and figure rectangles are paired by index: i = 0 puts 生産力 beside kFactoryScale and 工数
    // beside kManHours. Reordering one array without its partner puts a caption beside the wrong
    // well.
    const char* leftLabels[] = {"生産力", "民度", "能力"};
    const CRect leftFigures[] = {kFactoryScale, kCivicLevel, kCapacity};
    const char* rightLabels[] = {"工数", "鉄", "ｱﾙﾐ"};
    const CRect rightFigures[] = {kManHours, kIron, kAluminium};
    for (int i = 0; i < 3; ++i) {
        const CRect& l = leftFigures[i];
        // Each label hangs off its well, so moving the well in the layout moves the label too. A
        // well starting at x 200 gets a left label from 112 to 198, or a right-hand one from 140
        // to 198.
        DrawPanelLabel(surface, CRect(l.left - 88, l.top, l.left - 2, l.bottom), leftLabels[i]);
        DrawBlackWell(surface, l);
        const CRect& r = rightFigures[i];
        DrawPanelLabel(surface, CRect(r.left - 60, r.top, r.left - 2, r.bottom), rightLabels[i]);
        DrawBlackWell(surface, r);
    }
    DrawBlackWell(surface, kTypeList);
    DrawPanelLabel(surface, CRect(509, 160, 769, 176), "生産パターン", kLabelCentre);
    DrawBlackWell(surface, kPatternArea);
    const char* heads[] = {"機種", "区分", "未移動", "移動済"};
    for (int column = 0; column < 4; ++column) {
        // Only the horizontal edges of row 0 are used. The heads stay at y 290 to 306, so moving
        // the rows up or down in the layout does not carry them along.
        const CRect first = RowText(column, 0);
        // Columns 0 and 1 have their heads at the left edge; the two count columns, 2 and 3, have
        // them at the right.
        DrawPanelLabel(surface, CRect(first.left, 290, first.right, 306), heads[column], column < 2 ? kLabelLeft : kLabelRight);
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 4; ++column)
            DrawBlackWell(surface, RowText(column, row));
        DrawSmallButton(surface, RowButton(row), "データ", false);
    }
    DrawPanelLabel(surface, CRect(20, 474, 78, 489), "機数");
    DrawBlackWell(surface, kAirfieldLine);
    DrawSmallButton(surface, kScrapButton, "廃棄", false);
    DrawSmallButton(surface, kRegisterButton, "パターン登録", false);
    DrawSmallButton(surface, kApplyButton, "パターン生産", false);
    DrawSmallButton(surface, kEndButton, "終了", false);
    // The strip.
    surface.Fill(CRect(0, 519, kPictureSize.cx, kPictureSize.cy), kNearBlack);
    // Faces known by their corner are joined to a shared size here, while kOccupiedRowFace,
    // kEmptyRowFace and kExtensionDisabledFace are whole rectangles already and are used as they
    // are.
    DrawSmallButton(surface, CRect(kRowLitFace, kRowFaceSize), "データ", true);
    DrawSmallButton(surface, kOccupiedRowFace, "データ", false);
    surface.Fill(kEmptyRowFace, kPanel);
    // Instead of a caption this face gets a dash two pixels high, 8 below its top and 4 in from
    // each side: a face 40 wide shows a dash 32 wide. The panel fill must come before it.
    surface.Fill(CRect(kEmptyRowFace.left + 4, kEmptyRowFace.top + 8, kEmptyRowFace.right - 4, kEmptyRowFace.top + 10),
                     kBevelDark);
    DrawSmallButton(surface, CRect(kEndLitFace, kEndFaceSize), "終了", true);
    DrawSmallButton(surface, CRect(kExtensionLitFace, kExtensionFaceSize), "増築", true);
    DrawGreyedButton(surface, kExtensionDisabledFace, "増築");
    // The register and apply buttons share kPatternFaceSize for their lit and greyed faces, so a
    // change to that size alters all four.
    DrawSmallButton(surface, CRect(kRegisterLitFace, kPatternFaceSize), "パターン登録", true);
    DrawGreyedButton(surface, CRect(kRegisterDisabledFace, kPatternFaceSize), "パターン登録");
    DrawSmallButton(surface, CRect(kApplyLitFace, kPatternFaceSize), "パターン生産", true);
    DrawGreyedButton(surface, CRect(kApplyDisabledFace, kPatternFaceSize), "パターン生産");
    DrawSmallButton(surface, CRect(kScrapLitFace, kScrapFaceSize), "廃棄", true);
}

// Paints the army's title as a separate small picture. Its caption box is 354 by 34 in the same
// style as the navy one, at (6, 2) instead of (12, 8), so the two captions coincide when this
// picture is placed at (6, 6).
void DrawArmyTitle(CSurface& surface) {
    using namespace AirProductLayout;
    FillVerticalGradient(surface, CRect(0, 0, kArmyTitleSize.cx, kArmyTitleSize.cy), kNavy, kPanel);
    DrawCaption(surface, CRect(6, 2, 360, 36), "陸軍航空機生産", CaptionStyle(26, kWhite, true), kLabelLeft);
}

void DrawProductDialog(CSurface& surface) {
    using namespace AirProductDlgLayout;
    // The panel is painted for the client size, while the table registers the picture at
    // kPictureSize. The faces at the end are placed by their own corners, not relative to the
    // panel.
    DrawDialogPanel(surface, kClientSize);
    DrawPanelLabel(surface, CRect(20, 32, 80, 47), "機種");
    DrawBlackWell(surface, kName);
    DrawPanelLabel(surface, CRect(20, 49, 80, 64), "生産数");
    DrawBlackWell(surface, kMaximumLine);
    const char* heads[] = {"現在", "必要", "残り"};
    for (int column = 0; column < 3; ++column)
        DrawPanelLabel(surface, CRect(kColumnLeft[column], 112, kColumnRight[column], 128), heads[column], kLabelRight);
    const char* rows[] = {"工数", "鉄", "ｱﾙﾐ"};
    // kFigureRows indexes rows[], which holds three captions, so it must not exceed 3 unless
    // captions are added.
    for (int row = 0; row < kFigureRows; ++row) {
        DrawPanelLabel(surface, CRect(8, kRowTops[row], 52, kRowTops[row] + 15), rows[row]);
        for (int column = 0; column < 3; ++column)
            DrawBlackWell(surface, Figure(row, column));
    }
    DrawSmallButton(surface, kOkButton, "決定", false);
    DrawSmallButton(surface, kCancelButton, "取消", false);
    DrawSmallButton(surface, CRect(kOkLitFace, kButtonFaceSize), "決定", true);
    DrawGreyedButton(surface, CRect(kOkDisabledFace, kButtonFaceSize), "決定");
    DrawSmallButton(surface, CRect(kCancelLitFace, kButtonFaceSize), "取消", true);
}

// Paints the scrapping table with four wells in each row and an arrow at Cell(row). The edit field
// gets no well here; its first rectangle only goes to the call that draws the heads.
void DrawScrapDialog(CSurface& surface) {
    using namespace AirScrapLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawCountTableHeads(surface, "機種", Edit(0));
    for (int row = 0; row < kRows; ++row) {
        for (const CRect& cell : {TypeName(row), KindName(row), NotMoved(row), Moved(row)})
            DrawBlackWell(surface, cell);
        DrawPanelLabel(surface, Cell(row), "→", kLabelCentre);
    }
    DrawPanelLabel(surface, CRect(8, 197, 66, 212), "機数");
    DrawBlackWell(surface, kCountLine);
    DrawCaption(surface, CRect(14, 222, 200, 247), "航空機廃棄", CaptionStyle(20, kWhite, true), kLabelLeft);
    DrawCancelOk(surface, kCancelButton, kOkButton, kCancelLitFace, kOkLitFace, kOkDisabledFace, kButtonFaceSize);
}

// Repeats the corner and size pairs of the last three faces DrawProductDialog paints. Change both
// together, or the cells will no longer frame the faces.
constexpr std::array<CRect, 3> kProductDialogCells{{CRect(AirProductDlgLayout::kOkLitFace, AirProductDlgLayout::kButtonFaceSize),
                                                    CRect(AirProductDlgLayout::kOkDisabledFace, AirProductDlgLayout::kButtonFaceSize),
                                                    CRect(AirProductDlgLayout::kCancelLitFace, AirProductDlgLayout::kButtonFaceSize)}};
constexpr std::array<CRect, 3> kScrapDialogCells{{CRect(AirScrapLayout::kCancelLitFace, AirScrapLayout::kButtonFaceSize),
                                                  CRect(AirScrapLayout::kOkLitFace, AirScrapLayout::kButtonFaceSize),
                                                  CRect(AirScrapLayout::kOkDisabledFace, AirScrapLayout::kButtonFaceSize)}};

} // namespace

std::span<const PictureEntry> AirProductionPictures() {
    // The array is static because the returned span only points into it; an automatic array would
    // be gone on return. The count must follow the initialisers: too many do not compile, too few
    // leave empty entries at the end.
    static const std::array<PictureEntry, 4> entries{{
        {AirProductLayout::kPicture, AirProductLayout::kPictureSize, DrawScreenPicture, AirProductLayout::kFaceCells},
        {AirProductLayout::kArmyTitlePicture, AirProductLayout::kArmyTitleSize, DrawArmyTitle, {}},
        {AirProductDlgLayout::kPicture, AirProductDlgLayout::kPictureSize, DrawProductDialog, kProductDialogCells},
        {AirScrapLayout::kPicture, AirScrapLayout::kPictureSize, DrawScrapDialog, kScrapDialogCells},
    }};
    return entries;
}

} // namespace assetgen
