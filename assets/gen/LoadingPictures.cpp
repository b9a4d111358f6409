// The port's loading dialog: "supply1.bmp" with its list frame, buttons, panel headings and,
// below the shown part, the lit and disabled faces; "supply1a.bmp", the list heading of repair mode.
#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "model/Materials.h"
#include "naval/LoadingLayout.h"

namespace assetgen {

namespace {

using namespace LoadingLayout;

// Indexed by the same mode number as kModeButtons, so captions and buttons must keep one order:
// mode 1 draws "燃料陸揚げ" at kModeButtons[1].
constexpr const char* kModeCaptions[6] = {"補給", "燃料陸揚げ", "積荷搭載", "積荷揚陸", "航空機搭載", "航空機揚陸"};
constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kDisabled = Rgb(60, 70, 74);

struct Labelled {
    CRect rect;
    const char* caption;
};

// The buttons of the band (bulk and modes) with their captions; a mode button leaves room for its lamp.
void DrawBand(CSurface& surface, int top, bool lit) {
    // Distance from the shown band to the copy being drawn: zero for kBandTop, so that pass leaves
    // the rects where the layout has them, and kLitBandTop - kBandTop for the lit pass.
    const int dy = top - kBandTop;
    const Labelled bulk[] = {{kSupplyAll, "全艦補給"}, {kSupplySmall, "小型艦補給"}, {kUnloadAll, "全艦揚陸"}};
    for (const Labelled& b : bulk)
        DrawPanelButton(surface, b.rect + CPoint(0, dy), b.caption, lit, nullptr, 12);
    for (int mode = 0; mode < 6; ++mode) {
        const CRect rect = kModeButtons[mode] + CPoint(0, dy);
        // The lamp is worked out from the unshifted button and then moved by the same dy, so it
        // sits at the same spot inside both faces.
        const CRect lamp = LampRect(kModeButtons[mode]) + CPoint(0, dy);
        DrawPanelButton(surface, rect, kModeCaptions[mode], lit, &lamp, 12);
    }
}

void DrawDisabledButton(CSurface& surface, const CRect& rect, const char* caption) {
    surface.Fill(rect, kDisabled);
    DrawFrame(surface, rect, kBevelDark);
    DrawFittedCaption(surface, rect, caption, 13, Rgb(140, 150, 150), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The format argument carries the horizontal alignment only; vertical centring and the single line
// are added here.
void DrawHeading(CSurface& surface, const CRect& rect, const char* text, UINT format = DT_LEFT) {
    DrawFittedCaption(surface, rect, text, 12, kBevelLight, format | DT_VCENTER | DT_SINGLELINE);
}

// The list's column titles at the heading row; the load column or, in repair mode, the steps.
void DrawColumnTitles(CSurface& surface, CPoint origin, bool repair) {
    // Seven titles need eight column edges, since the loop reads kShipColumns[i + 1] up to index
    // 7. Title 5 alone depends on the mode.
    const char* titles[7] = {"艦名", "艦型", "艦種", "損傷", "燃料", repair ? "上部／船体" : "搭載", "所在"};
    for (int i = 0; i < 7; ++i) {
        // Two pixels are kept free on each side of a column, so neighbouring titles stay four
        // apart. The height comes from the repair picture in both modes, which gives the two
        // headings the same text line.
        const CRect cell(origin.x + kShipColumns[i] + 2, origin.y, origin.x + kShipColumns[i + 1] - 2,
                         origin.y + kRepairPictureSize.cy);
        DrawHeading(surface, cell, titles[i]);
    }
}

} // namespace

// Later fills cover earlier ones, so the gradient comes first, then wells and headings, and the
// lower part is cleared to navy before its faces go on.
void DrawLoadingPicture(CSurface& surface) {
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(surface, shown, Mix(kPanel, kNavy, 0.3), kNavy);
    DrawCaption(surface, CRect(330, 8, 680, 32), "揚搭（補給・揚陸・搭載・修理）", CaptionStyle(16, kWhite, true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // Wells behind the texts the dialog writes.
    for (const CRect& well : {kBaseName, kFactory, kResource, kPublicOrder})
        surface.Fill(well, kWell);
    DrawPanelButton(surface, kBaseData, "基地情報", false, nullptr, 12);
    // The list: its heading and frame.
    surface.Fill(kListHeading, Mix(kPanel, kNavy, 0.5));
    DrawColumnTitles(surface, kListHeading.TopLeft(), false);
    DrawBevel(surface, CRect(kShipList.left - 1, kShipList.top - 1, kShipList.right + 1, kShipList.bottom + 1),
              kBevelDark, kBevelLight);
    surface.Fill(kShipList, kWell);
    DrawBand(surface, kBandTop, false);

    // The panel: aircraft, land units, stocks.
    DrawHeading(surface, CRect(7, kRowsTop - 20, 270, kRowsTop - 2), "航空機        未移動   移動済");
    DrawHeading(surface, CRect(278, kRowsTop - 20, 552, kRowsTop - 2), "陸上兵力                未移動   移動済");
    surface.Fill(CRect(7, kRowsTop, 270, kRowsTop + kAirRows * kRowStep), kWell);
    surface.Fill(CRect(278, kRowsTop, 552, kRowsTop + kCorpsRows * kRowStep), kWell);
    DrawHeading(surface, CRect(562, kStockTop, 762, kStockTop + 20), "物資       未移動   移動済");
    for (int material = 0; material < kStockRows; ++material) {
        const CRect row = StockRow(material);
        // The row is split at kStockNameWidth, name on the left and well on the right. Stopping
        // the well one pixel short of the bottom leaves a line of background under it.
        surface.Fill(CRect(row.left + kStockNameWidth, row.top, row.right, row.bottom - 1), kWell);
        DrawHeading(surface, CRect(row.left, row.top, row.left + kStockNameWidth, row.bottom),
                    kMaterialShortNames[material]);
    }
    DrawHeading(surface, CRect(562, kOrderRequired.top, kOrderRequired.left, kOrderRequired.bottom), "治安必要");
    DrawHeading(surface, CRect(562, kOrderPresent.top, kOrderPresent.left, kOrderPresent.bottom), "治安現有");
    surface.Fill(kOrderRequired, kWell);
    surface.Fill(kOrderPresent, kWell);
    DrawHeading(surface, CRect(562, kRepairShips.top, kRepairShips.left, kRepairShips.bottom), "工作艦");
    surface.Fill(kRepairShips, kWell);
    const CRect repairLamp = LampRect(kRepair);
    DrawPanelButton(surface, kRepair, "修理", false, &repairLamp, 13);
    surface.Fill(kRefusalLine, kWell);
    DrawPanelButton(surface, kReset, "リセット", false, nullptr, 13);
    DrawPanelButton(surface, kCancel, "キャンセル", false, nullptr, 13);
    DrawPanelButton(surface, kOk, "決定", false, nullptr, 13);

    // Below: the lit band, then the lit and disabled faces.
    surface.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    DrawBand(surface, kLitBandTop, true);
    // The face takes its size from the button on screen, so resizing the button in the layout
    // resizes its lit face too; only the corner in the lower part is set separately.
    DrawPanelButton(surface, CRect(kResetLitFace, kReset.Size()), "リセット", true, nullptr, 13);
    DrawPanelButton(surface, CRect(kCancelLitFace, kCancel.Size()), "キャンセル", true, nullptr, 13);
    DrawPanelButton(surface, CRect(kOkLitFace, kOk.Size()), "決定", true, nullptr, 13);
    DrawDisabledButton(surface, CRect(kOkDisabledFace, kOk.Size()), "決定");
    const CRect litLamp = LampRect(CRect(kRepairLitFace, kRepair.Size()));
    DrawPanelButton(surface, CRect(kRepairLitFace, kRepair.Size()), "修理", true, &litLamp, 13);
    // This face has its own caption, "修理不可", in place of the "修理" of the other two, and carries no
    // lamp.
    DrawDisabledButton(surface, CRect(kRepairDisabledFace, kRepair.Size()), "修理不可");
    DrawPanelButton(surface, CRect(kBaseDataLitFace, kBaseData.Size()), "基地情報", true, nullptr, 12);
}

// Column titles start at the picture's own corner here, not at kListHeading; the columns match the
// normal heading when the picture is laid at that heading's top left.
void DrawLoadingRepairHeading(CSurface& surface) {
    surface.Fill(CRect(CPoint(0, 0), kRepairPictureSize), Mix(kPanel, Rgb(120, 40, 20), 0.5));
    DrawColumnTitles(surface, CPoint(0, 0), true);
}

} // namespace assetgen
