/*
 * Paints the tank production screen and the dialog that asks for a number of vehicles, and offers
 * both as a table of entries that pair a picture's name and size with its painter. The painters
 * take most places from the layout headers, and put the background down first, since it would
 * cover anything drawn earlier. Labels, wells and normal buttons follow, and last come the other
 * button faces in the strip below the visible part. Nothing is kept between calls except the table
 * itself.
 */
#include "assets/gen/TankProductPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "factory/TankProductLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyFace = Rgb(70, 80, 84);
constexpr std::uint32_t kGreyText = Rgb(130, 136, 140);
// The three formats differ only in the side the text leans to. In Win32 text drawing DT_VCENTER
// takes effect only together with DT_SINGLELINE, so the two stay paired.
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightLine = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void DrawTankLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = kLeftLine) {
    DrawFittedCaption(surface, rect, text, 12, kLabel, format);
}

// A flat fill and a dull edge set the greyed face apart from the shaded one of DrawPanelButton.
// Callers pass the same height as for the normal face, 12 or 13, so the caption keeps its size
// when the button is greyed.
void DrawGreyButton(CSurface& surface, const CRect& rect, const char* caption, int height) {
    surface.Fill(rect, kGreyFace);
    DrawBevel(surface, rect, kGreyText, kBevelDark);
    DrawCaption(surface, rect, caption, CaptionStyle(height, kGreyText));
}

void DrawTankScreen(CSurface& surface) {
    using namespace TankProductLayout;
    surface.Fill(surface.Bounds(), kNavy);
    // Covers the visible part only, down to the bottom of the notice line; the strip below keeps
    // the navy of the fill before it.
    FillVerticalGradient(surface, CRect(0, 0, 800, kNoticeLine.bottom), Rgb(18, 44, 70), Rgb(6, 16, 30));
    DrawCaption(surface, CRect(20, 8, 400, 38), "戦車生産", CaptionStyle(22, kYellow, true), kLeftLine);
    DrawSunkenWell(surface, kDate, kWell);
    // The factory.
    DrawTankLabel(surface, CRect(460, kBaseName.top, kBaseName.left - 4, kBaseName.bottom), "工場");
    DrawSunkenWell(surface, kBaseName, kWell);
    // Each of these labels takes its top and bottom from its well and ends 4 pixels before it, so
    // it follows when the layout moves the well. The left edges, 460 and 590, are fixed and must
    // stay left of that end.
    DrawTankLabel(surface, CRect(460, kFactoryScale.top, kFactoryScale.left - 4, kFactoryScale.bottom), "工場規模");
    DrawTankLabel(surface, CRect(460, kCivicLevel.top, kCivicLevel.left - 4, kCivicLevel.bottom), "民度");
    DrawTankLabel(surface, CRect(460, kCapacity.top, kCapacity.left - 4, kCapacity.bottom), "生産力");
    DrawTankLabel(surface, CRect(590, kManHours.top, kManHours.left - 4, kManHours.bottom), "残り工数");
    DrawTankLabel(surface, CRect(590, kIron.top, kIron.left - 4, kIron.bottom), "鉄");
    for (const CRect& well : {kFactoryScale, kCivicLevel, kCapacity, kManHours, kIron})
        DrawSunkenWell(surface, well, kWell);
    // The flag after the caption chooses the lit face: false for the buttons on the screen, true
    // for their copies in the strip.
    DrawPanelButton(surface, kExtensionButton, "増築", false, nullptr, 12);
    // The type list and its filter.
    DrawTankLabel(surface, CRect(kTypeList.left, 53, 330, 69), "生産車輌");
    DrawSunkenWell(surface, kTypeList, kWell);
    // The pattern.
    DrawTankLabel(surface, CRect(kPatternArea.left, kPatternArea.top - 18, kPatternArea.right, kPatternArea.top - 2),
                  "生産パターン");
    DrawSunkenWell(surface, kPatternArea, kWell);
    // The garrison.
    const auto head = [](const CRect& first) { return CRect(first.left, 288, first.right, 305); };
    // head keeps the left and right edge of a cell in row 0 and puts them at 288 to 305, so the
    // heads stay over their columns if the layout shifts them sideways, but not if the rows move
    // up or down.
    DrawTankLabel(surface, head(RowName(0)), "兵種");
    DrawTankLabel(surface, head(RowKind(0)), "区分");
    DrawTankLabel(surface, head(RowNotMoved(0)), "未移動", kRightLine);
    DrawTankLabel(surface, head(RowMoved(0)), "移動済", kRightLine);
    // All kRows rows are painted with wells and a data button, whether or not the garrison will
    // fill them.
    for (int row = 0; row < kRows; ++row) {
        for (const CRect& cell : {RowName(row), RowKind(row), RowNotMoved(row), RowMoved(row)})
            DrawSunkenWell(surface, cell, kWell);
        DrawPanelButton(surface, RowButton(row), "データ", false, nullptr, 12);
    }
    DrawTankLabel(surface, CRect(20, kGarrisonLine.top, kGarrisonLine.left - 2, kGarrisonLine.bottom), "兵力");
    DrawSunkenWell(surface, kGarrisonLine, kWell);
    DrawPanelButton(surface, kDisbandButton, "部隊廃棄", false, nullptr, 12);
    DrawPanelButton(surface, kRegisterButton, "パターン登録", false, nullptr, 12);
    DrawPanelButton(surface, kApplyButton, "パターン実行", false, nullptr, 12);
    DrawPanelButton(surface, kEndButton, "終了", false, nullptr, 14);
    DrawSunkenWell(surface, kNoticeLine, kWell);

    // The strip below the face.
    DrawPanelButton(surface, CRect(kRegisterLitFace, kPatternButtonSize), "パターン登録", true, nullptr, 12);
    // Only the register, apply and extension buttons get a greyed face; end, disband and the data
    // button have none.
    DrawGreyButton(surface, CRect(kRegisterDisabledFace, kPatternButtonSize), "パターン登録", 12);
    DrawPanelButton(surface, CRect(kApplyLitFace, kPatternButtonSize), "パターン実行", true, nullptr, 12);
    DrawGreyButton(surface, CRect(kApplyDisabledFace, kPatternButtonSize), "パターン実行", 12);
    DrawPanelButton(surface, CRect(kEndLitFace, kEndSize), "終了", true, nullptr, 14);
    DrawPanelButton(surface, CRect(kDisbandLitFace, kDisbandSize), "部隊廃棄", true, nullptr, 12);
    DrawPanelButton(surface, CRect(kExtensionLitFace, kExtensionSize), "増築", true, nullptr, 12);
    DrawGreyButton(surface, CRect(kExtensionDisabledFace, kExtensionSize), "増築", 12);
    DrawPanelButton(surface, CRect(kRowButtonLitFace, kRowButtonSize), "データ", true, nullptr, 12);
    // The data button is the one whose normal face is also in the strip; the other buttons have
    // theirs only on the screen.
    DrawPanelButton(surface, CRect(kRowButtonFace, kRowButtonSize), "データ", false, nullptr, 12);
    DrawSunkenWell(surface, kEmptyRowFace, kWell);
}

void DrawTankDialog(CSurface& surface) {
    using namespace TankProductDlgLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTankLabel(surface, CRect(20, kTypeName.top, kTypeName.left - 4, kTypeName.bottom), "車輌");
    DrawSunkenWell(surface, kTypeName, kWell);
    DrawTankLabel(surface, CRect(20, kNumberEdit.top, kNumberEdit.left - 4, kNumberEdit.bottom), "生産数");
    DrawTankLabel(surface, CRect(kNumberEdit.right + 4, kNumberEdit.top, 173, kNumberEdit.bottom), "両");
    DrawSunkenWell(surface, kMaximumLine, kWell);
    // The three heads take their columns from the man-hours wells but serve the iron figures too,
    // so both rows of wells need the same column edges.
    DrawTankLabel(surface, CRect(kManHoursAvailable.left, 112, kManHoursAvailable.right, 129), "現在", kRightLine);
    DrawTankLabel(surface, CRect(kManHoursNeeded.left, 112, kManHoursNeeded.right, 129), "必要", kRightLine);
    DrawTankLabel(surface, CRect(kManHoursLeft.left, 112, kManHoursLeft.right, 129), "残り", kRightLine);
    DrawTankLabel(surface, CRect(8, kManHoursAvailable.top, kManHoursAvailable.left - 2, kManHoursAvailable.bottom),
                  "工数");
    DrawTankLabel(surface, CRect(8, kIronAvailable.top, kIronAvailable.left - 2, kIronAvailable.bottom), "鉄");
    for (const CRect& well : {kManHoursAvailable, kIronAvailable, kManHoursNeeded, kIronNeeded, kManHoursLeft, kIronLeft})
        DrawSunkenWell(surface, well, kWell);
    // Spans exactly the gap between the needed and the remaining wells, centred, so it stays in
    // the middle if the gap changes.
    DrawTankLabel(surface, CRect(kManHoursNeeded.right, 140, kManHoursLeft.left, 156), "→", kCentreLine);
    DrawPanelButton(surface, kOkButton, "決定", false, nullptr, 13);
    DrawPanelButton(surface, kCancelButton, "取消", false, nullptr, 13);
    DrawPanelButton(surface, CRect(kOkLitFace, kButtonFaceSize), "決定", true, nullptr, 13);
    DrawGreyButton(surface, CRect(kOkDisabledFace, kButtonFaceSize), "決定", 13);
    DrawPanelButton(surface, CRect(kCancelLitFace, kButtonFaceSize), "取消", true, nullptr, 13);
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned span,
// which owns nothing, stays valid. The fourth member lists the face cells; the screen leaves it
// empty and the dialog passes its own.
std::span<const PictureEntry> TankProductPictures() {
    static const std::array<PictureEntry, 2> entries{{
        {TankProductLayout::kPicture, TankProductLayout::kPictureSize, DrawTankScreen, {}},
        {TankProductDlgLayout::kPicture, TankProductDlgLayout::kPictureSize, DrawTankDialog,
         TankProductDlgLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
