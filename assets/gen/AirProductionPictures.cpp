#include "assets/gen/AirProductionPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "factory/AirProductDlgLayout.h"
#include "factory/AirProductLayout.h"
#include "factory/AirScrapLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyed = Rgb(110, 120, 124);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightLine = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

void DrawLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = kLeftLine) {
    DrawFittedCaption(surface, rect, text, 13, kLabel, format);
}

void DrawButton(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(surface, rect, caption, lit, nullptr, 13);
}

void DrawGreyed(CSurface& surface, const CRect& rect, const char* caption) {
    DrawButton(surface, rect, "", false);
    DrawFittedCaption(surface, rect, caption, 13, kGreyed, kCentreLine);
}

void DrawScreenPicture(CSurface& surface) {
    using namespace AirProductLayout;
    FillVerticalGradient(surface, CRect(0, 0, kPictureSize.cx, kPictureSize.cy), kNavy, kPanel);
    DrawCaption(surface, CRect(12, 8, 366, 42), "海軍航空機生産", CaptionStyle(26, kWhite, true), kLeftLine);
    DrawWell(surface, kDate);
    DrawLabel(surface, CRect(404, 21, 460, 36), "日付");
    DrawLabel(surface, CRect(507, 73, 565, 88), "工場");
    DrawWell(surface, kBaseName);
    DrawButton(surface, kExtensionButton, "増築", false);
    const char* leftLabels[] = {"生産力", "民度", "能力"};
    const CRect leftFigures[] = {kFactoryScale, kCivicLevel, kCapacity};
    const char* rightLabels[] = {"工数", "鉄", "ｱﾙﾐ"};
    const CRect rightFigures[] = {kManHours, kIron, kAluminium};
    for (int i = 0; i < 3; ++i) {
        const CRect& l = leftFigures[i];
        DrawLabel(surface, CRect(l.left - 88, l.top, l.left - 2, l.bottom), leftLabels[i]);
        DrawWell(surface, l);
        const CRect& r = rightFigures[i];
        DrawLabel(surface, CRect(r.left - 60, r.top, r.left - 2, r.bottom), rightLabels[i]);
        DrawWell(surface, r);
    }
    DrawWell(surface, kTypeList);
    DrawLabel(surface, CRect(509, 160, 769, 176), "生産パターン", kCentreLine);
    DrawWell(surface, kPatternArea);
    const char* heads[] = {"機種", "区分", "未移動", "移動済"};
    for (int column = 0; column < 4; ++column) {
        const CRect first = RowText(column, 0);
        DrawLabel(surface, CRect(first.left, 290, first.right, 306), heads[column], column < 2 ? kLeftLine : kRightLine);
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 4; ++column)
            DrawWell(surface, RowText(column, row));
        DrawButton(surface, RowButton(row), "データ", false);
    }
    DrawLabel(surface, CRect(20, 474, 78, 489), "機数");
    DrawWell(surface, kAirfieldLine);
    DrawButton(surface, kScrapButton, "廃棄", false);
    DrawButton(surface, kRegisterButton, "パターン登録", false);
    DrawButton(surface, kApplyButton, "パターン生産", false);
    DrawButton(surface, kEndButton, "終了", false);
    // The strip.
    surface.Fill(CRect(0, 519, kPictureSize.cx, kPictureSize.cy), kNearBlack);
    DrawButton(surface, CRect(kRowLitFace, kRowFaceSize), "データ", true);
    DrawButton(surface, kOccupiedRowFace, "データ", false);
    surface.Fill(kEmptyRowFace, kPanel);
    surface.Fill(CRect(kEmptyRowFace.left + 4, kEmptyRowFace.top + 8, kEmptyRowFace.right - 4, kEmptyRowFace.top + 10),
                     kBevelDark);
    DrawButton(surface, CRect(kEndLitFace, kEndFaceSize), "終了", true);
    DrawButton(surface, CRect(kExtensionLitFace, kExtensionFaceSize), "増築", true);
    DrawGreyed(surface, kExtensionDisabledFace, "増築");
    DrawButton(surface, CRect(kRegisterLitFace, kPatternFaceSize), "パターン登録", true);
    DrawGreyed(surface, CRect(kRegisterDisabledFace, kPatternFaceSize), "パターン登録");
    DrawButton(surface, CRect(kApplyLitFace, kPatternFaceSize), "パターン生産", true);
    DrawGreyed(surface, CRect(kApplyDisabledFace, kPatternFaceSize), "パターン生産");
    DrawButton(surface, CRect(kScrapLitFace, kScrapFaceSize), "廃棄", true);
}

void DrawArmyTitle(CSurface& surface) {
    using namespace AirProductLayout;
    FillVerticalGradient(surface, CRect(0, 0, kArmyTitleSize.cx, kArmyTitleSize.cy), kNavy, kPanel);
    DrawCaption(surface, CRect(6, 2, 360, 36), "陸軍航空機生産", CaptionStyle(26, kWhite, true), kLeftLine);
}

void DrawProductDialog(CSurface& surface) {
    using namespace AirProductDlgLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawLabel(surface, CRect(20, 32, 80, 47), "機種");
    DrawWell(surface, kName);
    DrawLabel(surface, CRect(20, 49, 80, 64), "生産数");
    DrawWell(surface, kMaximumLine);
    const char* heads[] = {"現在", "必要", "残り"};
    for (int column = 0; column < 3; ++column)
        DrawLabel(surface, CRect(kColumnLeft[column], 112, kColumnRight[column], 128), heads[column], kRightLine);
    const char* rows[] = {"工数", "鉄", "ｱﾙﾐ"};
    for (int row = 0; row < kFigureRows; ++row) {
        DrawLabel(surface, CRect(8, kRowTops[row], 52, kRowTops[row] + 15), rows[row]);
        for (int column = 0; column < 3; ++column)
            DrawWell(surface, Figure(row, column));
    }
    DrawButton(surface, kOkButton, "決定", false);
    DrawButton(surface, kCancelButton, "取消", false);
    DrawButton(surface, CRect(kOkLitFace, kButtonFaceSize), "決定", true);
    DrawGreyed(surface, CRect(kOkDisabledFace, kButtonFaceSize), "決定");
    DrawButton(surface, CRect(kCancelLitFace, kButtonFaceSize), "取消", true);
}

void DrawScrapDialog(CSurface& surface) {
    using namespace AirScrapLayout;
    DrawDialogPanel(surface, kClientSize);
    const auto head = [](const CRect& first) { return CRect(first.left, 12, first.right, 29); };
    DrawLabel(surface, head(TypeName(0)), "機種");
    DrawLabel(surface, head(KindName(0)), "区分");
    DrawLabel(surface, head(NotMoved(0)), "未移動", kRightLine);
    DrawLabel(surface, head(Moved(0)), "移動済", kRightLine);
    DrawLabel(surface, head(Edit(0)), "廃棄数", kCentreLine);
    for (int row = 0; row < kRows; ++row) {
        for (const CRect& cell : {TypeName(row), KindName(row), NotMoved(row), Moved(row)})
            DrawWell(surface, cell);
        DrawLabel(surface, Cell(row), "→", kCentreLine);
    }
    DrawLabel(surface, CRect(8, 197, 66, 212), "機数");
    DrawWell(surface, kCountLine);
    DrawCaption(surface, CRect(14, 222, 200, 247), "航空機廃棄", CaptionStyle(20, kWhite, true), kLeftLine);
    DrawButton(surface, kCancelButton, "取消", false);
    DrawButton(surface, kOkButton, "決定", false);
    DrawButton(surface, CRect(kCancelLitFace, kButtonFaceSize), "取消", true);
    DrawButton(surface, CRect(kOkLitFace, kButtonFaceSize), "決定", true);
    DrawGreyed(surface, CRect(kOkDisabledFace, kButtonFaceSize), "決定");
}

constexpr std::array<CRect, 3> kProductDialogCells{{CRect(AirProductDlgLayout::kOkLitFace, AirProductDlgLayout::kButtonFaceSize),
                                                    CRect(AirProductDlgLayout::kOkDisabledFace, AirProductDlgLayout::kButtonFaceSize),
                                                    CRect(AirProductDlgLayout::kCancelLitFace, AirProductDlgLayout::kButtonFaceSize)}};
constexpr std::array<CRect, 3> kScrapDialogCells{{CRect(AirScrapLayout::kCancelLitFace, AirScrapLayout::kButtonFaceSize),
                                                  CRect(AirScrapLayout::kOkLitFace, AirScrapLayout::kButtonFaceSize),
                                                  CRect(AirScrapLayout::kOkDisabledFace, AirScrapLayout::kButtonFaceSize)}};

} // namespace

std::span<const PictureEntry> AirProductionPictures() {
    static const std::array<PictureEntry, 4> entries{{
        {AirProductLayout::kPicture, AirProductLayout::kPictureSize, DrawScreenPicture, AirProductLayout::kFaceCells},
        {AirProductLayout::kArmyTitlePicture, AirProductLayout::kArmyTitleSize, DrawArmyTitle, {}},
        {AirProductDlgLayout::kPicture, AirProductDlgLayout::kPictureSize, DrawProductDialog, kProductDialogCells},
        {AirScrapLayout::kPicture, AirScrapLayout::kPictureSize, DrawScrapDialog, kScrapDialogCells},
    }};
    return entries;
}

} // namespace assetgen
