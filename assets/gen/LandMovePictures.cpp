/*
 * Paints the backgrounds of two dialogs, one for moving land units between two bases and one for
 * setting up a base's defence, and offers them as a table of pictures. Each painter lays the panel
 * first, then captions, empty wells and plain buttons over it, and last the spare button faces at
 * their own places in the picture. Wells and buttons take their positions from the layout headers,
 * while many captions have fixed coordinates, so a change of layout can call for a change here
 * too. LandMovePictures joins each painter with its picture's size and face cells.
 */
#include "assets/gen/LandMovePictures.h"

#include <array>

#include "assets/gen/PanelDialogPaint.h"
#include "land/DefenseOrganizeLayout.h"
#include "land/LandMoveLayout.h"

namespace assetgen {

namespace {

// One side's table: the heads above row 0, the rows with their wells and data buttons, the stock
// rows and the total. left is the type column's left edge; edits adds the entry column.
void DrawSide(CSurface& surface, bool source) {
    using namespace LandMoveLayout;
    // Row 0 stands for its whole column here, so the heads line up with the wells only while all
    // rows share the same left and right edges.
    const int nameLeft = source ? LeftName(0).left : RightName(0).left;
    const CRect notMoved = source ? LeftNotMoved(0) : RightNotMoved(0);
    const CRect moved = source ? LeftMoved(0) : RightMoved(0);
    // The heads take 15 pixels, from 86 to 101. The wells are drawn later, so a first row that
    // began above 101 would cover them.
    const int headTop = 86;
    DrawPanelLabel(surface, CRect(nameLeft, headTop, nameLeft + 94, headTop + 15), "兵種");
    DrawPanelLabel(surface, CRect(notMoved.left, headTop, notMoved.right, headTop + 15), "未移動", kLabelRight);
    DrawPanelLabel(surface, CRect(moved.left, headTop, moved.right, headTop + 15), "移動済", kLabelRight);
    // Only the source has an entry column, so the destination gets neither this head nor the wells
    // below it.
    if (source)
        DrawPanelLabel(surface, CRect(LeftEdit(0).left, headTop, LeftEdit(0).right, headTop + 15), "移動", kLabelCentre);
    for (int row = 0; row < kRows; ++row) {
        // Both arms of the choice must have the same type, which is why the array type is written
        // out twice. The chosen array is a temporary that lives until the loop ends.
        for (const CRect& cell : source ? std::array<CRect, 3>{LeftName(row), LeftNotMoved(row), LeftMoved(row)}
                                        : std::array<CRect, 3>{RightName(row), RightNotMoved(row), RightMoved(row)})
            DrawBlackWell(surface, cell);
        if (source) DrawBlackWell(surface, LeftEdit(row));
        DrawSmallButton(surface, source ? LeftDataButton(row) : RightDataButton(row), "データ", false);
    }
    // Only the top and bottom of these wells are used, to set each label level with its row. The
    // labels share the left edge and the width of 94 with the type column's head.
    const CRect fuel = source ? kLeftFuelNotMoved : kRightFuelNotMoved;
    const CRect ammo = source ? kLeftAmmoNotMoved : kRightAmmoNotMoved;
    const CRect total = source ? kLeftTotal : kRightTotal;
    DrawPanelLabel(surface, CRect(nameLeft, fuel.top, nameLeft + 94, fuel.bottom), "燃料");
    DrawPanelLabel(surface, CRect(nameLeft, ammo.top, nameLeft + 94, ammo.bottom), "弾薬");
    DrawPanelLabel(surface, CRect(nameLeft, total.top, nameLeft + 94, total.bottom), "兵力/上限");
    // Fuel and ammunition have a well for each of the two states, the total just one. The source's
    // two entry wells follow separately, as the destination has no counterpart.
    for (const CRect& cell :
         source ? std::array<CRect, 5>{kLeftFuelNotMoved, kLeftFuelMoved, kLeftAmmoNotMoved, kLeftAmmoMoved, kLeftTotal}
                : std::array<CRect, 5>{kRightFuelNotMoved, kRightFuelMoved, kRightAmmoNotMoved, kRightAmmoMoved,
                                       kRightTotal})
        DrawBlackWell(surface, cell);
    if (source) {
        DrawBlackWell(surface, kFuelEdit);
        DrawBlackWell(surface, kAmmoEdit);
    }
}

// The facts of one base: each well with its label to the left.
void DrawFacts(CSurface& surface, const std::array<CRect, LandMoveLayout::kFactCount>& facts) {
    // The order must match that of kSourceFacts and kDestinationFacts, since label, width and well
    // are paired by index alone.
    static constexpr const char* kLabels[LandMoveLayout::kFactCount] = {"地域", "規模",     "陣地", "飛行場",
                                                                        "治安", "治安火力", "工場", "資源"};
    // Widths differ because the captions have two to four characters. A fact added without a width
    // here would get 0 and leave its caption no room.
    static constexpr int kLabelWidth[LandMoveLayout::kFactCount] = {40, 40, 40, 48, 50, 64, 50, 50};
    for (int i = 0; i < LandMoveLayout::kFactCount; ++i) {
        const CRect& well = facts[static_cast<size_t>(i)];
        // The label ends two pixels left of its well and is aligned right, so captions of
        // different lengths stay close to their wells. With a well at x 200 and a width of 64, it
        // runs from 134 to 198.
        DrawPanelLabel(surface, CRect(well.left - kLabelWidth[i] - 2, well.top, well.left - 2, well.bottom), kLabels[i],
                  kLabelRight);
        DrawBlackWell(surface, well);
    }
}

void DrawLandMovePicture(CSurface& surface) {
    using namespace LandMoveLayout;
    // Covers only the dialog's client area and has to come first, since everything on the face is
    // painted over it.
    DrawDialogPanel(surface, kClientSize);
    DrawCaption(surface, CRect(18, 12, 320, 44), "陸上部隊移動", CaptionStyle(22, kWhite, true), kLabelLeft);
    // This label and the one for the destination have literal coordinates, while the wells and
    // buttons beside them come from the layout. Moving a well there leaves its label behind.
    DrawPanelLabel(surface, CRect(60, 54, 122, 69), "移動元", kLabelRight);
    DrawBlackWell(surface, kSourceName);
    DrawSmallButton(surface, kSourceButton, "データ", false);
    DrawPanelLabel(surface, CRect(388, 54, 450, 69), "移動先", kLabelRight);
    DrawBlackWell(surface, kDestinationName);
    DrawSmallButton(surface, kDestinationButton, "データ", false);
    DrawSide(surface, true);
    DrawSide(surface, false);
    DrawFacts(surface, kSourceFacts);
    DrawFacts(surface, kDestinationFacts);
    // The road's label stands above its well and the railway's below, each 15 pixels high, one
    // pixel from the well and six wider on both sides.
    DrawPanelLabel(surface, CRect(kRoadGrade.left - 6, kRoadGrade.top - 16, kRoadGrade.right + 6, kRoadGrade.top - 1),
              "道路", kLabelCentre);
    DrawBlackWell(surface, kRoadGrade);
    DrawPanelLabel(surface, CRect(kRailway.left - 6, kRailway.bottom + 1, kRailway.right + 6, kRailway.bottom + 16), "鉄道",
              kLabelCentre);
    DrawBlackWell(surface, kRailway);
    DrawSmallButton(surface, kCancelButton, "取消", false);
    DrawSmallButton(surface, kOkButton, "決定", false);
    // The lit faces match the plain buttons above only while kButtonFaceSize equals the size of
    // kCancelButton and kOkButton.
    DrawSmallButton(surface, CRect(kCancelLitFace, kButtonFaceSize), "取消", true);
    DrawSmallButton(surface, CRect(kOkLitFace, kButtonFaceSize), "決定", true);
    // DrawSmallButton is only told whether a button is lit, so the disabled face is put together
    // by hand: a darker plate, the usual bevel and a caption mixed towards near black.
    const CRect okDisabled(kOkDisabledFace, kButtonFaceSize);
    surface.Fill(okDisabled, Mix(kPanel, kNearBlack, 0.5));
    DrawBevel(surface, okDisabled, kBevelLight, kBevelDark);
    DrawFittedCaption(surface, okDisabled, "決定", 13, Mix(kPanelLabel, kNearBlack, 0.5), kLabelCentre);
    DrawSmallButton(surface, CRect(kDataLitFace, kDataFaceSize), "データ", true);
    // A plain data face is kept apart from the ones on the panel, next to the lit one and of the
    // same size.
    DrawSmallButton(surface, CRect(kDataPlainFace, kDataFaceSize), "データ", false);
}

void DrawDefenseOrganizePicture(CSurface& surface) {
    using namespace DefenseOrganizeLayout;
    // As in the other dialog, the panel goes down first and everything else is painted on it.
    DrawDialogPanel(surface, kClientSize);
    DrawCaption(surface, CRect(18, 12, 360, 44), "防御部隊編成", CaptionStyle(22, kWhite, true), kLabelLeft);
    DrawBlackWell(surface, kWeatherIcon);
    // The attackers on the left, the garrison with its entries on the right.
    DrawPanelLabel(surface, CRect(10, 75, 200, 90), "侵攻部隊");
    DrawPanelLabel(surface, CRect(10, 93, 62, 108), "出撃元", kLabelRight);
    DrawBlackWell(surface, kOriginName);
    DrawSmallButton(surface, kOriginButton, "データ", false);
    DrawPanelLabel(surface, CRect(386, 75, 560, 90), "防御部隊");
    DrawPanelLabel(surface, CRect(420, 93, 475, 108), "根拠地", kLabelRight);
    DrawBlackWell(surface, kBaseName);
    DrawSmallButton(surface, kBaseButton, "データ", false);
    // The heads fill 146 to 161, and the rows' wells have to start below that.
    const int headTop = 146;
    DrawPanelLabel(surface, CRect(LeftName(0).left, headTop, LeftName(0).right, headTop + 15), "兵種");
    DrawPanelLabel(surface, CRect(LeftCount(0).left, headTop, LeftCount(0).right, headTop + 15), "兵力", kLabelRight);
    DrawPanelLabel(surface, CRect(RightName(0).left, headTop, RightName(0).right, headTop + 15), "兵種");
    DrawPanelLabel(surface, CRect(RightNotMoved(0).left, headTop, RightNotMoved(0).right, headTop + 15), "未移動", kLabelRight);
    DrawPanelLabel(surface, CRect(RightMoved(0).left, headTop, RightMoved(0).right, headTop + 15), "移動済", kLabelRight);
    DrawPanelLabel(surface, CRect(RightEdit(0).left, headTop, RightEdit(0).right, headTop + 15), "防御", kLabelCentre);
    // One loop serves both sides, so attackers and garrison have the same number of rows.
    for (int row = 0; row < kRows; ++row) {
        for (const CRect& cell : {LeftName(row), LeftCount(row), RightName(row), RightNotMoved(row), RightMoved(row),
                                  RightEdit(row)})
            DrawBlackWell(surface, cell);
        DrawSmallButton(surface, LeftDataButton(row), "データ", false);
        DrawSmallButton(surface, RightDataButton(row), "データ", false);
    }
    DrawPanelLabel(surface, CRect(LeftName(0).left, kLeftAmmunition.top, LeftName(0).right, kLeftAmmunition.bottom), "弾薬");
    // The label takes its height from the entry well, so it fits the row only while the other
    // ammunition wells on this side are level with it.
    DrawPanelLabel(surface, CRect(RightName(0).left, kAmmunitionEdit.top, RightName(0).right, kAmmunitionEdit.bottom), "弾薬");
    for (const CRect& cell : {kLeftAmmunition, kAmmunitionNotMoved, kAmmunitionMoved, kAmmunitionEdit})
        DrawBlackWell(surface, cell);
    // The base's facts, each with its label to the left.
    const std::pair<CRect, const char*> facts[] = {{kRegion, "地域"},   {kWeather, "天候"},   {kTerrain, "地形"},
                                                   {kArea, "面積"},     {kApproach, "接近"},  {kFortification, "陣地"}};
    // Each label is 32 pixels wide and ends two pixels before its well: a well at x 100 gives 66
    // to 98. That suits captions of two characters, and a longer one would need more room. The
    // list's length is deduced, so a new fact needs only a new pair.
    for (const auto& [well, label] : facts) {
        DrawPanelLabel(surface, CRect(well.left - 34, well.top, well.left - 2, well.bottom), label, kLabelRight);
        DrawBlackWell(surface, well);
    }
    DrawSmallButton(surface, kOkButton, "決定", false);
    DrawSmallButton(surface, CRect(kOkLitFace, kOkButton.Size()), "決定", true);
    // The origin button's size stands for all data buttons of this dialog, so the base's and the
    // rows' buttons should keep that size too.
    DrawSmallButton(surface, CRect(kDataLitFace, kOriginButton.Size()), "データ", true);
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned span
// stays valid and callers need not copy it. A further picture needs its entry and a larger array
// size.
std::span<const PictureEntry> LandMovePictures() {
    static const std::array<PictureEntry, 2> entries{{
        {LandMoveLayout::kPicture, LandMoveLayout::kPictureSize, DrawLandMovePicture, LandMoveLayout::kFaceCells},
        {DefenseOrganizeLayout::kPicture, DefenseOrganizeLayout::kPictureSize, DrawDefenseOrganizePicture,
         DefenseOrganizeLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
