#include "assets/gen/TypeSheetPictures.h"

#include "assets/gen/Paint.h"
#include "info/ClassDataLayout.h"
#include "info/CorpsDataLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kSheet = Rgb(20, 34, 52);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kTitleBand = Rgb(0, 0, 255);
constexpr std::uint32_t kFaceRows = Rgb(40, 40, 40);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

void Label(CSurface& s, const CRect& rect, const char* text, int height = 13) {
    TextStyle style;
    style.height = height;
    style.color = kLabel;
    DrawCaption(s, rect, text, style, kLeftLine);
}

enum class Face { Plain, Lit, Disabled };

void Button(CSurface& s, const CRect& rect, const char* caption, Face face) {
    const std::uint32_t fill = face == Face::Lit ? kPanelLit : face == Face::Disabled ? Rgb(60, 66, 70) : kPanel;
    FillVerticalGradient(s, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(s, rect, kBevelDark);
    DrawBevel(s, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), kBevelLight, kBevelDark);
    TextStyle style;
    style.height = 13;
    style.color = face == Face::Lit ? kYellow : face == Face::Disabled ? Rgb(130, 136, 140) : kWhite;
    DrawCaption(s, rect, caption, style);
}

// The button on the sheet and its faces below it, each of the button's size.
void ButtonWithFaces(CSurface& s, const CRect& rect, const char* caption, CPoint lit) {
    Button(s, rect, caption, Face::Plain);
    Button(s, CRect(lit, rect.Size()), caption, Face::Lit);
}

void DrawClassSheet(CSurface& s) {
    using namespace ClassDataLayout;
    s.Fill(s.Bounds(), kFaceRows);
    s.Fill(CRect(CPoint(0, 0), kSheetSize), kSheet);
    s.Fill(CRect(0, 0, kPictureBand.cx, kPictureBand.cy), Rgb(18, 62, 84));
    s.Fill(kName, kTitleBand);
    const char* labels[4][4] = {{"国籍", "艦種", "船体", nullptr},
                                {"舷側", "甲板", "潜航", "速力"},
                                {"上部", "船体", nullptr, nullptr},
                                {"燃費", "燃料", "航続", nullptr}};
    const int columns[4] = {kColumnNation, kColumnArmour, kColumnSteps, kColumnFuel};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            if (!labels[column][row]) continue;
            Label(s, CRect(columns[column] - 40, kRows[row], columns[column] - 4, kRows[row] + 15),
                  labels[column][row]);
            s.Fill(CRect(columns[column], kRows[row], columns[column] + 100, kRows[row] + 15), kWell);
        }
    for (int slot = 0; slot < 4; ++slot) {
        const CPoint weapon = WeaponAt(slot);
        Label(s, CRect(weapon.x, weapon.y - 18, weapon.x + 140, weapon.y - 2), slot == 0 ? "兵装" : "");
        s.Fill(ArmamentWell(weapon), kWell);
        s.Fill(ArmamentWell(MountsAt(slot)), kWell);
    }
    Label(s, CRect(13, 362, 263, 378), "搭載能力");
    s.Fill(kAircraft, kWell);
    s.Fill(kCargo, kWell);
    Label(s, CRect(280, kDevelopmentStatus.top, 348, kDevelopmentStatus.bottom), "開発状況");
    Label(s, CRect(280, kDevelopmentTime.top, 348, kDevelopmentTime.bottom), "開発期間");
    s.Fill(kDevelopmentStatus, kWell);
    s.Fill(kDevelopmentTime, kWell);
    ButtonWithFaces(s, kPrevious, "前へ", kPreviousFace);
    ButtonWithFaces(s, kNext, "次へ", kNextFace);
    ButtonWithFaces(s, kHistory, "史実", kHistoryFace);
    ButtonWithFaces(s, kSameClass, "同型艦", kSameClassFace);
    Button(s, CRect(kSameClassDisabledFace, kSameClass.Size()), "同型艦", Face::Disabled);
    ButtonWithFaces(s, kClose, "閉じる", kCloseFace);
    // The pips: a remaining use lit, the rest dark.
    s.Fill(CRect(kUsePip, kPipSize), Rgb(250, 200, 40));
    DrawFrame(s, CRect(kUsePip, kPipSize), kNearBlack);
    s.Fill(CRect(kEmptyPip, kPipSize), Rgb(60, 60, 64));
    DrawFrame(s, CRect(kEmptyPip, kPipSize), kNearBlack);
}

void DrawCorpsSheet(CSurface& s) {
    using namespace CorpsDataLayout;
    s.Fill(s.Bounds(), kFaceRows);
    s.Fill(CRect(CPoint(0, 0), kSheetSize), kSheet);
    s.Fill(kPictureBand, Rgb(74, 82, 48));
    s.Fill(kTitle, kTitleBand);
    struct Field {
        const CRect& rect;
        const char* label;
        int labelWidth;
    };
    const Field fields[] = {
        {kShortName, "略称", 46},
        {kNation, "国籍", 46},
        {kVehicleKind, "種類", 46},
        {kAmphibious, "水陸両用", 76},
        {kAntiTank, "対戦車", 70},
        {kAntiPersonnel, "対人", 70},
        {kAntiAir, "対空", 70},
        {kSecurity, "治安維持", 70},
        {kDurability, "耐久力", 70},
        {kIron, "生産鉄", 40},
        {kAirTransport, "空輸", 40},
        {kSeaTransport, "海上輸送", 64},
        {kDevelopmentStatus, "開発状況", 64},
        {kDevelopmentTime, "開発期間", 64},
    };
    for (const Field& field : fields) {
        Label(s, CRect(field.rect.left - field.labelWidth, field.rect.top, field.rect.left - 2, field.rect.bottom),
              field.label);
        s.Fill(field.rect, kWell);
    }
    // The vehicles' man-hours label; an infantry kind's label lies below the sheet.
    const CRect label(kManHoursLabel, kInfantryLabelFace.Size());
    Label(s, label, "工数");
    s.Fill(kManHours, kWell);
    s.Fill(kInfantryLabelFace, kSheet);
    Label(s, kInfantryLabelFace, "動員数");
    ButtonWithFaces(s, kHistory, "史実", kHistoryFace);
    ButtonWithFaces(s, kPrevious, "前へ", kPreviousFace);
    ButtonWithFaces(s, kNext, "次へ", kNextFace);
    ButtonWithFaces(s, kPositionList, "所在地", kPositionListFace);
    Button(s, CRect(kPositionListDisabledFace, kPositionList.Size()), "所在地", Face::Disabled);
    ButtonWithFaces(s, kClose, "閉じる", kCloseFace);
}

const CRect kClassFaceCells[] = {
    CRect(ClassDataLayout::kCloseFace, ClassDataLayout::kClose.Size()),
    CRect(ClassDataLayout::kPreviousFace, ClassDataLayout::kPrevious.Size()),
    CRect(ClassDataLayout::kNextFace, ClassDataLayout::kNext.Size()),
    CRect(ClassDataLayout::kHistoryFace, ClassDataLayout::kHistory.Size()),
    CRect(ClassDataLayout::kSameClassFace, ClassDataLayout::kSameClass.Size()),
    CRect(ClassDataLayout::kSameClassDisabledFace, ClassDataLayout::kSameClass.Size()),
    CRect(ClassDataLayout::kUsePip, ClassDataLayout::kPipSize),
    CRect(ClassDataLayout::kEmptyPip, ClassDataLayout::kPipSize),
};

const CRect kCorpsFaceCells[] = {
    CRect(CorpsDataLayout::kHistoryFace, CorpsDataLayout::kHistory.Size()),
    CRect(CorpsDataLayout::kPreviousFace, CorpsDataLayout::kPrevious.Size()),
    CRect(CorpsDataLayout::kNextFace, CorpsDataLayout::kNext.Size()),
    CRect(CorpsDataLayout::kPositionListFace, CorpsDataLayout::kPositionList.Size()),
    CRect(CorpsDataLayout::kPositionListDisabledFace, CorpsDataLayout::kPositionList.Size()),
    CRect(CorpsDataLayout::kCloseFace, CorpsDataLayout::kClose.Size()),
    CorpsDataLayout::kInfantryLabelFace,
};

const PictureEntry kEntries[] = {
    {ClassDataLayout::kSheetPicture, ClassDataLayout::kPictureSize, DrawClassSheet, kClassFaceCells},
    {CorpsDataLayout::kSheetPicture, CorpsDataLayout::kPictureSize, DrawCorpsSheet, kCorpsFaceCells},
};

} // namespace

std::span<const PictureEntry> TypeSheetPictures() { return kEntries; }

} // namespace assetgen
