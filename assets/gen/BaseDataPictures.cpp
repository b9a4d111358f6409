/*
 * Paints the base data sheet, the road and railway table and two variants of the ship list, and
 * returns them as a picture table. Short helpers fix the look of wells, labels and buttons, and
 * the painters supply places from the layout headers. The pictures hold only fixed captions and
 * blank wells, without any base's own values. Each painter puts its panel down first and then the
 * resting sheet, with the other button states at the end. The two ship lists come from one painter
 * steered by a flag.
 */
#include "assets/gen/BaseDataPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "info/BaseDataLayout.h"
#include "info/BaseRoadLayout.h"
#include "info/InPortShipLayout.h"

namespace assetgen {

namespace {

// The base raid pictures define constants with these names as well; the unnamed namespace keeps
// each file's own set apart.
constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyed = Rgb(110, 120, 124);
constexpr std::uint32_t kTitleBand = Rgb(0, 0, 255);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void Well(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

void Label(CSurface& surface, const CRect& rect, const char* text, UINT format = kLeftLine) {
    DrawFittedCaption(surface, rect, text, 12, kLabel, format);
}

void Button(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(surface, rect, caption, lit, nullptr, 12);
}

// Draws the ordinary unlit face first and sets the grey caption over it, so a greyed button keeps
// the same frame as a usable one.
void GreyButton(CSurface& surface, const CRect& rect, const char* caption) {
    DrawPanelButton(surface, rect, "", false, nullptr, 12);
    DrawFittedCaption(surface, rect, caption, 12, kGreyed, kCentreLine);
}

// A well for a text whose top left is at, wide enough for the column.
CRect TextWell(CPoint at, int width) { return CRect(at.x - 2, at.y - 1, at.x + width, at.y + 16); }

void DrawBaseSheetPicture(CSurface& surface) {
    using namespace BaseDataLayout;
    DrawDialogPanel(surface, kSheetSize);
    // Only the coloured band is painted here; the picture puts no text in it.
    surface.Fill(kTitle, kTitleBand);
    constexpr const char* kGeography[6] = {"所属", "地域", "地形", "集落", "区域", "港湾"};
    for (size_t i = 0; i < 6; ++i) {
        Label(surface, CRect(14, kGeographyY[i], kGeographyX - 4, kGeographyY[i] + 15), kGeography[i]);
        // TextWell takes the corner of the text, not of the well, and leaves a small margin round
        // it. A text at (80, 30) with width 90 gives a well from (78, 29) to (170, 46), 17 pixels
        // high.
        Well(surface, TextWell(CPoint(kGeographyX, kGeographyY[i]), 90));
    }
    constexpr const char* kIndustry[4] = {"資源", "採掘", "工場", "規模"};
    for (size_t i = 0; i < 4; ++i) {
        // These labels are placed from the value column: they start 70 pixels left of kIndustryX
        // and stop 4 short of it, so they move along with it.
        Label(surface, CRect(kIndustryX - 70, kIndustryY[i], kIndustryX - 4, kIndustryY[i] + 15), kIndustry[i]);
        Well(surface, TextWell(CPoint(kIndustryX, kIndustryY[i]), 100));
    }
    Label(surface, CRect(170, kPublicOrder.y, kPublicOrder.x - 4, kPublicOrder.y + 15), "治安");
    Well(surface, TextWell(kPublicOrder, 60));
    Label(surface, CRect(170, kRequiredPower.y, kRequiredPower.x - 4, kRequiredPower.y + 15), "兵力");
    Well(surface, TextWell(kRequiredPower, 60));
    // This second well has no label of its own; the 兵力 label is placed from kRequiredPower alone.
    Well(surface, TextWell(kCurrentPower, 60));
    Label(surface, CRect(kAirNameX, 170, kAirKindX, 186), "航空機");
    Label(surface, CRect(kAirKindX, 170, kAirCount0Left, 186), "種別");
    for (int row = 0; row < kAirRowCount; ++row) {
        const int top = kAirRowTop + kRowPitch * row;
        // One well spans the whole row, from the name to the second count, so the columns have no
        // dividers. It runs from 1 above the row's top to 16 below, 17 pixels in all, so a
        // kRowPitch under 17 would make neighbouring wells overlap.
        Well(surface, CRect(kAirNameX - 2, top - 1, kAirCount1Right + 2, top + 16));
    }
    Well(surface, kAirTotal);
    // The first five captions go down the left column and the last five down the right. Index i +
    // 5 shares the line of index i: 戦艦 stands beside 水母, and 潜水艦 beside その他.
    constexpr const char* kShipLabels[10] = {"戦艦", "空母", "巡洋艦", "小艦艇", "潜水艦",
                                              "水母", "大型輸送", "輸送船", "油槽船", "その他"};
    for (size_t i = 0; i < 5; ++i) {
        Label(surface, CRect(14, kShipRowY[i], kShipLeftColumn[0] - 2, kShipRowY[i] + 15), kShipLabels[i]);
        // The two elements of kShipLeftColumn are the left and right edges of one column, not two
        // columns.
        Well(surface, CRect(kShipLeftColumn[0], kShipRowY[i], kShipLeftColumn[1], kShipRowY[i] + 15));
        Label(surface, CRect(156, kShipRowY[i], kShipRightColumn[0] - 2, kShipRowY[i] + 15), kShipLabels[i + 5]);
        Well(surface, CRect(kShipRightColumn[0], kShipRowY[i], kShipRightColumn[1], kShipRowY[i] + 15));
    }
    Label(surface, CRect(14, kShipSteps.y, kShipSteps.x - 4, kShipSteps.y + 15), "艦船数");
    Well(surface, TextWell(kShipSteps, 100));
    Label(surface, CRect(330, kPosition.top, kPosition.left - 2, kPosition.bottom), "位置");
    Well(surface, kPosition);
    Label(surface, CRect(330, kOffshore.top, kOffshore.left - 2, kOffshore.bottom), "沖合");
    Well(surface, kOffshore);
    constexpr const char* kWorks[3] = {"飛行場", "要塞", "設営"};
    for (size_t i = 0; i < 3; ++i) {
        Label(surface, CRect(370, kWorksY[i], kWorksX - 4, kWorksY[i] + 15), kWorks[i]);
        Well(surface, TextWell(CPoint(kWorksX, kWorksY[i]), 90));
    }
    Label(surface, CRect(370, kPatrolRadius.top, kPatrolRadius.left - 2, kPatrolRadius.bottom), "哨戒");
    Well(surface, kPatrolRadius);
    Well(surface, kPatrolMark);
    Label(surface, CRect(370, kWeatherName.top, kWeatherName.left - 2, kWeatherName.bottom), "天候");
    Well(surface, kWeatherName);
    Label(surface, CRect(470, kClimate.y, kClimate.x - 2, kClimate.y + 15), "気候");
    Well(surface, TextWell(kClimate, 110));
    Label(surface, CRect(530, kMorale.top, kMorale.left - 2, kMorale.bottom), "士気");
    Well(surface, kMorale);
    Label(surface, CRect(kUnitNameX, 161, kUnitCount0Left, 177), "陸上兵力");
    for (int row = 0; row < kUnitRowCount; ++row) {
        const int top = kUnitRowTop + kRowPitch * row;
        // Built like the aircraft rows, with one well across the name and both counts, so the row
        // pitch has the same lower limit here.
        Well(surface, CRect(kUnitNameX - 2, top - 1, kUnitCount1Right + 2, top + 16));
    }
    Well(surface, kUnitTotal);
    constexpr const char* kMaterials[7] = {"原油", "鉄鉱石", "ﾎﾞｰｷｻｲﾄ", "鉄", "ｱﾙﾐ", "燃料", "弾薬"};
    for (size_t m = 0; m < 7; ++m) {
        // The cast keeps the sum in int; multiplying by a size_t would turn it unsigned before it
        // reaches the rectangle. Row 3 starts three pitches below kStockTop.
        const int top = kStockTop + kStockPitch * static_cast<int>(m);
        Label(surface, CRect(370, top, kStockNotMoved[0] - 2, top + 15), kMaterials[m]);
        // Each material row has two wells, one for the stock not yet moved and one for the stock
        // moved. Both arrays hold a left and a right edge.
        Well(surface, CRect(kStockNotMoved[0], top, kStockNotMoved[1], top + 15));
        Well(surface, CRect(kStockMoved[0], top, kStockMoved[1], top + 15));
    }
    Well(surface, kJapanMark);
    Well(surface, kAlliedMark);
    // The buttons as they normally stand, then their lit and greyed faces below the sheet.
    for (const ButtonPlace& place : kButtons) {
        // Each button is painted at its place on the sheet, and its other states take the size of
        // that place, so all its faces match. The grey corner is read only when hasGreyFace is
        // set.
        Button(surface, place.hit, place.caption, false);
        Button(surface, CRect(place.litFace, place.hit.Size()), place.caption, true);
        if (place.hasGreyFace) GreyButton(surface, CRect(place.greyFace, place.hit.Size()), place.caption);
    }
    // The row button exists in this picture only as loose faces. The table rows above are painted
    // without it.
    Button(surface, CRect(kRowButtonFace, kRowButtonSize), "データ", false);
    Button(surface, CRect(kRowButtonLitFace, kRowButtonSize), "データ", true);
    // The owner badges: Japan, the Allies, neutral, a continued land battle.
    constexpr const char* kBadges[4] = {"日本", "連合", "中立", "継戦"};
    // Colours, captions and BadgeFace share one index, so badge 2 is the grey 中立 one. A new badge
    // needs an entry in both arrays, a higher loop limit and a free place from BadgeFace.
    constexpr std::uint32_t kBadgeColors[4] = {Rgb(200, 30, 30), Rgb(40, 60, 190), Rgb(120, 120, 120),
                                               Rgb(200, 140, 20)};
    for (int badge = 0; badge < 4; ++badge) {
        const CRect cell(BadgeFace(badge), kIconSize);
        surface.Fill(cell, kBadgeColors[badge]);
        DrawFittedCaption(surface, cell, kBadges[badge], 13, kWhite, kCentreLine);
    }
    const CRect flag(kRegionFlagFace, kRegionFlagSize);
    surface.Fill(flag, Rgb(160, 40, 40));
    DrawFittedCaption(surface, flag, "外地", 11, kWhite, kCentreLine);
}

// Names just two of the sheet's faces: the resting row button and the last badge, index 3. If
// badges are added, that index no longer means the last one.
constexpr std::array<CRect, 2> kBaseSheetCells{
    {CRect(BaseDataLayout::kRowButtonFace, BaseDataLayout::kRowButtonSize),
     CRect(BaseDataLayout::BadgeFace(3), BaseDataLayout::kIconSize)}};

void DrawBaseRoadPicture(CSurface& surface) {
    using namespace BaseRoadLayout;
    DrawDialogPanel(surface, kClientSize);
    Label(surface, CRect(13, 10, 150, 29), "道路・鉄道");
    Well(surface, kBaseName);
    // The array is sized by kColumnCount but lists six captions. A smaller count does not compile;
    // a larger one compiles and leaves null pointers that would reach the label call.
    constexpr const char* kHeads[kColumnCount] = {"根拠地", "勢力", "道路", "鉄道", "地形", "天候"};
    for (int column = 0; column < kColumnCount; ++column) {
        // Row 0 supplies the left and right edges for the head, while its height is fixed at y 36
        // to 52. Moving the table down in the layout leaves the heads where they are.
        const CRect first = CellRect(0, column);
        Label(surface, CRect(first.left, 36, first.right, 52), kHeads[column], column == 0 ? kLeftLine : kCentreLine);
        for (int row = 0; row < kRowCount; ++row) Well(surface, CellRect(row, column));
    }
    Button(surface, kCloseButton, "閉じる", false);
    Button(surface, CRect(kCloseLitFace, kCloseButton.Size()), "閉じる", true);
}

// Matches the lit close face painted at the end of DrawBaseRoadPicture, built from the same corner
// and button size.
constexpr std::array<CRect, 1> kBaseRoadCells{
    {CRect(BaseRoadLayout::kCloseLitFace, BaseRoadLayout::kCloseButton.Size())}};

// The ships-in-port list and the ship-transfer picker share one layout: a title, the column heads
// over the list's well, the picker's longer well instead of the total steps, and the close button.
void DrawInPortShipPicture(CSurface& surface, bool picker) {
    using namespace InPortShipLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawFittedCaption(surface, CRect(12, 6, 400, 28), picker ? "譲渡艦選択" : "在泊艦船", 18, kLabel, kLeftLine);
    constexpr const char* kHeads[kColumnCount] = {"艦名", "艦級", "艦種", "損傷", "燃料", "搭載", "所在"};
    // The column edges are offsets from the left of the chosen list, not picture coordinates: an
    // offset of 100 in a list starting at x 12 puts the head at x 112. Both variants can therefore
    // share one set of columns.
    const CRect list = picker ? kPickerListRect : kInPortListRect;
    for (int column = 0; column < kColumnCount; ++column) {
        // Only the damage and fuel heads are centred; the other five start at the left edge of
        // their column.
        const bool centred = column == kDamageColumn || column == kFuelColumn;
        Label(surface, CRect(list.left + kColumnLeft[column], 32, list.left + kColumnRight[column], 48), kHeads[column],
              centred ? kCentreLine : kLeftLine);
    }
    Well(surface, list);
    // The line under the list depends on the variant: a hint at y 360 for the picker, the total
    // steps with their well at y 330 for the port list. Both variants are registered at the same
    // picture size, so either has to fit into it.
    if (picker) {
        Label(surface, CRect(12, 360, 600, 382), "譲渡する艦船を選んで下さい（損傷のない商船のみ）");
    } else {
        Label(surface, CRect(12, 330, 80, 345), "総ステップ");
        Well(surface, kTotalStepsRect);
    }
    Button(surface, kCloseButton, "閉じる", false);
    Button(surface, CRect(kCloseLitFace, kCloseButton.Size()), "閉じる", true);
}

// One cell list serves both ship pictures, because the lit close face is painted at the same place
// whichever variant is drawn.
constexpr std::array<CRect, 1> kInPortShipCells{
    {CRect(InPortShipLayout::kCloseLitFace, InPortShipLayout::kCloseButton.Size())}};

} // namespace

std::span<const PictureEntry> BaseDataPictures() {
    // The ship list painter takes an extra flag, so two lambdas without captures fix it to false
    // and true and give the table painters that need only a surface. The array is static so that
    // the returned span stays valid.
    static const std::array<PictureEntry, 4> entries{{
        {BaseDataLayout::kPicture, BaseDataLayout::kPictureSize, DrawBaseSheetPicture, kBaseSheetCells},
        {BaseRoadLayout::kPicture, BaseRoadLayout::kPictureSize, DrawBaseRoadPicture, kBaseRoadCells},
        {InPortShipLayout::kInPortPicture, InPortShipLayout::kPictureSize,
         [](CSurface& surface) { DrawInPortShipPicture(surface, false); }, kInPortShipCells},
        {InPortShipLayout::kPickerPicture, InPortShipLayout::kPictureSize,
         [](CSurface& surface) { DrawInPortShipPicture(surface, true); }, kInPortShipCells},
    }};
    return entries;
}

} // namespace assetgen
