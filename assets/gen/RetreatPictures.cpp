#include "assets/gen/RetreatPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "land/RetreatLayout.h"
#include "land/RetreatToFleetLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

void DrawLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = kLeftLine) {
    DrawFittedCaption(surface, rect, text, 13, kLabel, format);
}

void DrawTitle(CSurface& surface, const CRect& rect, const char* text) {
    DrawCaption(surface, rect, text, CaptionStyle(22, kWhite, true), kLeftLine);
}

void DrawButton(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(surface, rect, caption, lit, nullptr, 13);
}

// The heads of a list of units, from the head row's top left: the type, what is left and, centred,
// what is entered.
void DrawListHeads(CSurface& surface, CPoint at, const char* entered) {
    DrawLabel(surface, CRect(at.x, at.y, at.x + 94, at.y + 17), "兵種");
    DrawLabel(surface, CRect(at.x + 97, at.y, at.x + 155, at.y + 17), "残り", DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawLabel(surface, CRect(at.x + 158, at.y, at.x + 217, at.y + 17), entered, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// A list row: the name and count wells and its data button.
void DrawListRow(CSurface& surface, const CRect& name, const CRect& count, const CRect& dataButton) {
    DrawWell(surface, name);
    DrawWell(surface, count);
    DrawButton(surface, dataButton, "データ", false);
}

// The cancel and OK buttons, and below the shown part their lit faces and the data button's two.
void DrawClosingFaces(CSurface& surface, const CRect& cancel, const CRect& ok, const CRect& cancelLit,
                      const CRect& okLit, const CRect& dataLit, const CRect& dataPlain) {
    DrawButton(surface, cancel, "取消", false);
    DrawButton(surface, ok, "決定", false);
    DrawButton(surface, cancelLit, "取消", true);
    DrawButton(surface, okLit, "決定", true);
    DrawButton(surface, dataLit, "データ", true);
    DrawButton(surface, dataPlain, "データ", false);
}

void DrawRetreatPicture(CSurface& surface) {
    using namespace RetreatLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, CRect(18, 20, 300, 60), "退却");
    DrawLabel(surface, CRect(10, 92, 50, 107), "退却元");
    DrawWell(surface, kSourceName);
    DrawButton(surface, kSourceButton, "データ", false);
    DrawLabel(surface, CRect(420, 92, 462, 107), "退却先");
    DrawWell(surface, kDestinationName);
    DrawButton(surface, kDestinationButton, "データ", false);
    DrawListHeads(surface, CPoint(18, 143), "退却数");
    DrawLabel(surface, CRect(376, 143, 470, 160), "兵種");
    DrawLabel(surface, CRect(473, 143, 531, 160), "未移動", DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawLabel(surface, CRect(535, 143, 594, 160), "移動済", DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    for (int row = 0; row < kRows; ++row) {
        DrawListRow(surface, LeftName(row), LeftCount(row), LeftDataButton(row));
        DrawWell(surface, RightName(row));
        DrawWell(surface, RightNotMoved(row));
        DrawWell(surface, RightMoved(row));
        DrawButton(surface, RightDataButton(row), "データ", false);
    }
    DrawLabel(surface, CRect(18, 311, 112, 326), "兵力計");
    DrawLabel(surface, CRect(18, 329, 112, 344), "弾薬");
    DrawLabel(surface, CRect(18, 347, 112, 362), "燃料");
    for (const CRect& rect : {kUnitsTotal, kAmmoTotal, kFuelTotal, kDestinationTotal, kDestinationAmmo,
                              kDestinationFuel, kRegion, kWeather, kTerrain, kArea, kApproach, kFortification})
        DrawWell(surface, rect);
    DrawLabel(surface, CRect(376, 311, 470, 326), "兵力/上限");
    DrawLabel(surface, CRect(376, 329, 470, 344), "弾薬");
    DrawLabel(surface, CRect(376, 347, 470, 362), "燃料");
    DrawButton(surface, kDisbandButton, "解散", false);
    DrawLabel(surface, CRect(372, 379, 406, 394), "地域");
    DrawLabel(surface, CRect(372, 396, 406, 411), "天候");
    DrawLabel(surface, CRect(478, 379, 510, 394), "地形");
    DrawLabel(surface, CRect(478, 396, 510, 411), "規模");
    DrawLabel(surface, CRect(562, 379, 594, 394), "道路");
    DrawLabel(surface, CRect(562, 396, 594, 411), "陣地");
    DrawClosingFaces(surface, kCancelButton, kOkButton, CRect(kCancelLitFace, kButtonFaceSize),
                     CRect(kOkLitFace, kButtonFaceSize), CRect(kDataLitFace, kDataFaceSize),
                     CRect(kDataPlainFace, kDataFaceSize));
    DrawButton(surface, CRect(kDisbandLitFace, kDisbandFaceSize), "解散", true);
}

void DrawRetreatToFleetPicture(CSurface& surface) {
    using namespace RetreatToFleetLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, CRect(14, 20, 300, 60), "退却 (艦隊へ)");
    DrawLabel(surface, CRect(8, 84, 46, 99), "戦場");
    DrawWell(surface, kBaseName);
    DrawLabel(surface, CRect(370, 84, 411, 99), "艦隊");
    DrawWell(surface, kFleetName);
    DrawButton(surface, kFleetButton, "データ", false);
    DrawListHeads(surface, CPoint(14, 131), "搭載数");
    DrawLabel(surface, CRect(364, 131, 458, 148), "積荷");
    DrawLabel(surface, CRect(461, 131, 519, 148), "数量", DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    for (int row = 0; row < kRows; ++row)
        DrawListRow(surface, LeftName(row), LeftCount(row), LeftDataButton(row));
    DrawLabel(surface, CRect(14, 299, 108, 314), "弾薬");
    DrawWell(surface, kAmmoLeft);
    for (int row = 0; row < kCargoRows; ++row)
        DrawListRow(surface, CargoName(row), CargoAmount(row), CargoDataButton(row));
    DrawLabel(surface, CRect(364, 193, 408, 208), "艦名");
    DrawWell(surface, kShipName);
    DrawLabel(surface, CRect(364, 210, 408, 225), "搭載量");
    DrawWell(surface, kShipLoad);
    DrawLabel(surface, CRect(10, 330, 505, 347), "艦名　　　　　艦級　　　　　損傷　　積荷");
    DrawWell(surface, kShipList);
    DrawButton(surface, kAutoLoadButton, "自動搭載", false);
    DrawButton(surface, CRect(kAutoLoadLitFace, kButtonFaceSize), "自動搭載", true);
    DrawClosingFaces(surface, kCancelButton, kOkButton, CRect(kCancelLitFace, kButtonFaceSize),
                     CRect(kOkLitFace, kButtonFaceSize), CRect(kDataLitFace, kDataFaceSize),
                     CRect(kDataPlainFace, kDataFaceSize));
    const CRect plate(kMaterialPlate, kDataFaceSize);
    surface.Fill(plate, Mix(kPanel, kNearBlack, 0.3));
    DrawBevel(surface, plate, kBevelLight, kBevelDark);
    DrawFittedCaption(surface, plate, "物資", 13, kLabel, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace

std::span<const PictureEntry> RetreatPictures() {
    static const std::array<PictureEntry, 2> entries{{
        {RetreatLayout::kPicture, RetreatLayout::kPictureSize, DrawRetreatPicture, RetreatLayout::kFaceCells},
        {RetreatToFleetLayout::kPicture, RetreatToFleetLayout::kPictureSize, DrawRetreatToFleetPicture,
         RetreatToFleetLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
