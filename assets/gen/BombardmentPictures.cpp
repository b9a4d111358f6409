#include "assets/gen/BombardmentPictures.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "assets/gen/Paint.h"
#include "naval/BombardmentLayout.h"
#include "naval/CoastGunTargetLayout.h"

namespace assetgen {

namespace {

TextStyle Label(int height, std::uint32_t color = kWhite, bool bold = false) {
    TextStyle style;
    style.height = height;
    style.color = color;
    style.bold = bold;
    return style;
}

void DrawWell(CSurface& s, const CRect& rect, std::uint32_t fill) {
    s.Fill(rect, fill);
    DrawBevel(s, CRect(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1), kBevelDark, kBevelLight);
}

enum class FaceState { Normal, Lit, Disabled };

void DrawButton(CSurface& s, const CRect& rect, const char* caption, FaceState state) {
    const std::uint32_t fill = state == FaceState::Lit        ? kPanelLit
                               : state == FaceState::Disabled ? Rgb(60, 70, 74)
                                                              : kPanel;
    FillVerticalGradient(s, rect, Mix(fill, kWhite, 0.2), Mix(fill, kNearBlack, 0.3));
    DrawFrame(s, rect, kBevelDark);
    DrawBevel(s, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1),
              state == FaceState::Lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    const std::uint32_t text = state == FaceState::Lit        ? kYellow
                               : state == FaceState::Disabled ? Rgb(130, 136, 140)
                                                              : kWhite;
    DrawCaption(s, rect, caption, Label(14, text, true));
}

void DrawLabel(CSurface& s, const CRect& rect, const char* text, UINT align = DT_RIGHT) {
    DrawCaption(s, rect, text, Label(12, kBevelLight), align | DT_VCENTER | DT_SINGLELINE);
}

// ---- the bombardment order

namespace bl = BombardmentLayout;

constexpr CSize kOrderButtonFace = bl::kCancelButton.Size();

// The gun of each row, 51 cm at the top; the 14 cm row counts the 13.3 cm high-angle gun too.
constexpr const char* kGunRowNames[bl::kGunRows] = {
    "51cm砲", "46cm砲", "40cmL砲",           "40cm砲",   "38cm砲", "36cmL砲", "36cm砲", "30cm砲", "20cm砲",
    "18cm砲", "15cm砲", "14cm砲･13.3cm高角", "12.7cm砲", "12cm砲",
};

void DrawBombardmentPicture(CSurface& s) {
    const CRect shown(CPoint(0, 0), bl::kClientSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(s, shown, kBevelLight, kBevelDark, 2);
    DrawCaption(s, CRect(10, 6, 257, 28), "艦砲射撃 使用可能砲門", Label(16, kYellow, true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    for (int row = 0; row < bl::kGunRows; ++row) {
        const CRect count = bl::GunTextRect(row);
        DrawLabel(s, CRect(10, count.top, count.left - 6, count.bottom), kGunRowNames[row]);
        DrawWell(s, count, kNearBlack);
        // The distance at which the row's guns fire.
        char distance[16];
        std::snprintf(distance, sizeof distance, "距離%d", 19 - row);
        DrawLabel(s, CRect(count.right + 6, count.top, 262, count.bottom), distance, DT_LEFT);
    }
    DrawLabel(s, CRect(8, bl::kDistanceEdit.top, bl::kDistanceEdit.left - 4, bl::kDistanceEdit.bottom), "最終距離");
    DrawWell(s, bl::kDistanceEdit, kNearBlack);
    DrawLabel(s, CRect(bl::kDistanceEdit.right + 4, bl::kDistanceEdit.top, 262, bl::kDistanceEdit.bottom), "(6～19)",
              DT_LEFT);
    DrawButton(s, bl::kCancelButton, "中止", FaceState::Normal);
    DrawButton(s, bl::kOkButton, "砲撃開始", FaceState::Normal);

    // Below the shown part: the lit faces and the disabled OK.
    s.Fill(CRect(0, bl::kClientSize.cy, bl::kPictureSize.cx, bl::kPictureSize.cy), kNavy);
    DrawButton(s, CRect(bl::kCancelLitFace, kOrderButtonFace), "中止", FaceState::Lit);
    DrawButton(s, CRect(bl::kOkLitFace, kOrderButtonFace), "砲撃開始", FaceState::Lit);
    DrawButton(s, CRect(bl::kOkDisabledFace, kOrderButtonFace), "砲撃開始", FaceState::Disabled);
}

constexpr std::array<CRect, 3> kBombardmentFaceCells{{
    CRect(bl::kCancelLitFace, kOrderButtonFace),
    CRect(bl::kOkLitFace, kOrderButtonFace),
    CRect(bl::kOkDisabledFace, kOrderButtonFace),
}};

// ---- the coastal guns' aim

namespace cl = CoastGunTargetLayout;

void DrawCoastGunPicture(CSurface& s) {
    const CRect shown(CPoint(0, 0), cl::kClientSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(s, shown, kBevelLight, kBevelDark, 2);
    DrawCaption(s, CRect(10, 6, 268, 28), "沿岸砲台 射撃目標", Label(16, kYellow, true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawLabel(s, CRect(8, cl::kDistanceText.top, cl::kDistanceText.left - 4, cl::kDistanceText.bottom), "距離");
    DrawWell(s, cl::kDistanceText, kNearBlack);
    DrawLabel(s, CRect(8, cl::kWeaponText.top, cl::kWeaponText.left - 4, cl::kWeaponText.bottom), "砲台");
    DrawWell(s, cl::kWeaponText, kNearBlack);
    DrawLabel(s, CRect(cl::kWeaponText.right + 2, cl::kGunsText.top, cl::kGunsText.left - 2, cl::kGunsText.bottom),
              "計");
    DrawWell(s, cl::kGunsText, kNearBlack);
    DrawLabel(s, CRect(cl::kGunsText.right + 2, cl::kGunsText.top, 276, cl::kGunsText.bottom), "門", DT_LEFT);
    DrawLabel(s, CRect(8, cl::kCountEdit.top, cl::kCountEdit.left - 4, cl::kCountEdit.bottom), "目標数");
    DrawWell(s, cl::kRangeText, Mix(kNavy, kNearBlack, 0.4));
    DrawLabel(s, CRect(8, cl::kTypeCombo.top, cl::kTypeCombo.left - 4, cl::kTypeCombo.top + 16), "目標艦種");
    DrawButton(s, cl::kOkButton, "決定", FaceState::Normal);

    // Below the shown part: the lit OK.
    s.Fill(CRect(0, cl::kClientSize.cy, cl::kPictureSize.cx, cl::kPictureSize.cy), kNavy);
    DrawButton(s, CRect(cl::kOkLitFace, cl::kOkButton.Size()), "決定", FaceState::Lit);
}

constexpr std::array<CRect, 1> kCoastGunFaceCells{{CRect(cl::kOkLitFace, cl::kOkButton.Size())}};

const PictureEntry kEntries[] = {
    {bl::kPicture, bl::kPictureSize, DrawBombardmentPicture, kBombardmentFaceCells},
    {cl::kPicture, cl::kPictureSize, DrawCoastGunPicture, kCoastGunFaceCells},
};

} // namespace

std::span<const PictureEntry> BombardmentPictures() { return kEntries; }

} // namespace assetgen
