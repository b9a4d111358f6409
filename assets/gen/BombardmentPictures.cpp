/*
 * Paints the pictures of three dialogs: the bombardment order, the choice of a bombardment target
 * and the aim of the coastal guns. Each picture holds the dialog with its buttons in the normal
 * state on top and, below the shown part, the other faces of those buttons. Places come from the
 * three layout namespaces, whose short aliases keep apart names that occur in more than one of
 * them. Each painter has an array of face cells built from the same constants, and kEntries joins
 * name, size, painter and cells. A face that is added or moved must therefore change in both the
 * painter and its array.
 */
#include "assets/gen/BombardmentPictures.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "assets/gen/Paint.h"
#include "naval/BombardTargetLayout.h"
#include "naval/BombardmentLayout.h"
#include "naval/CoastGunTargetLayout.h"

namespace assetgen {

namespace {

// Starts from the default TextStyle and sets only height, colour and weight.
TextStyle Label(int height, std::uint32_t color = kWhite, bool bold = false) {
    TextStyle style;
    style.height = height;
    style.color = color;
    style.bold = bold;
    return style;
}

void DrawWell(CSurface& s, const CRect& rect, std::uint32_t fill) { DrawSunkenWell(s, rect, fill); }

enum class FaceState { Normal, Lit, Disabled };

// The state changes colours only. Frame, bevel and caption keep their places, so a lit or disabled
// face fits exactly over the normal one.
void DrawButton(CSurface& s, const CRect& rect, const char* caption, FaceState state) {
    const std::uint32_t fill = state == FaceState::Lit        ? kPanelLit
                               : state == FaceState::Disabled ? Rgb(60, 70, 74)
                                                              : kPanel;
    // Gradient, frame and bevel are painted from the outside in, with the bevel one pixel inside
    // the dark frame, and the caption goes on top.
    FillVerticalGradient(s, rect, Mix(fill, kWhite, 0.2), Mix(fill, kNearBlack, 0.3));
    DrawFrame(s, rect, kBevelDark);
    DrawBevel(s, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1),
              state == FaceState::Lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    const std::uint32_t text = state == FaceState::Lit        ? kYellow
                               : state == FaceState::Disabled ? Rgb(130, 136, 140)
                                                              : kWhite;
    DrawCaption(s, rect, caption, Label(14, text, true));
}

// Right alignment is the default because most labels here stand to the left of their field and end
// beside it.
void DrawLabel(CSurface& s, const CRect& rect, const char* text, UINT align = DT_RIGHT) {
    DrawCaption(s, rect, text, Label(12, kBevelLight), align | DT_VCENTER | DT_SINGLELINE);
}

// ---- the bombardment order

namespace bl = BombardmentLayout;

// Both buttons' spare faces take the Cancel button's size, in the painter and in the cells alike.
constexpr CSize kOrderButtonFace = bl::kCancelButton.Size();

// The gun of each row, 51 cm at the top; the 14 cm row counts the 13.3 cm high-angle gun too.
constexpr const char* kGunRowNames[bl::kGunRows] = {
    "51cm砲", "46cm砲", "40cmL砲",           "40cm砲",   "38cm砲", "36cmL砲", "36cm砲", "30cm砲", "20cm砲",
    "18cm砲", "15cm砲", "14cm砲･13.3cm高角", "12.7cm砲", "12cm砲",
};

// The whole shown part is one panel, with no section that unfolds, so gradient and bevel cover the
// same rectangle.
void DrawBombardmentPicture(CSurface& s) {
    const CRect shown(CPoint(0, 0), bl::kClientSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(s, shown, kBevelLight, kBevelDark, 2);
    DrawCaption(s, CRect(10, 6, 257, 28), "艦砲射撃 使用可能砲門", Label(16, kYellow, true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    for (int row = 0; row < bl::kGunRows; ++row) {
        // Label, well and distance all take their height from this one rectangle, so a row moves
        // as a whole when the layout changes.
        const CRect count = bl::GunTextRect(row);
        DrawLabel(s, CRect(10, count.top, count.left - 6, count.bottom), kGunRowNames[row]);
        DrawWell(s, count, kNearBlack);
        // The distance at which the row's guns fire.
        char distance[16];
        // The distance falls by one with each row: 19 for the 51 cm guns in row 0, down to 6 for
        // the 12 cm guns in row 13. These ends are the limits printed beside the final distance,
        // so a change to the rows must change that text too.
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

// One cell for each face painted at the end of DrawBombardmentPicture, in the same order.
constexpr std::array<CRect, 3> kBombardmentFaceCells{{
    CRect(bl::kCancelLitFace, kOrderButtonFace),
    CRect(bl::kOkLitFace, kOrderButtonFace),
    CRect(bl::kOkDisabledFace, kOrderButtonFace),
}};

// ---- the coastal guns' aim

namespace cl = CoastGunTargetLayout;

// This dialog has a single button, so the hidden strip holds no more than its lit face.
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
    // The range text gets a bluer well than the black ones above, which sets it apart from the
    // values of distance, battery and guns.
    DrawWell(s, cl::kRangeText, Mix(kNavy, kNearBlack, 0.4));
    // The caption takes a fixed height of 16 from the top of the type list rather than the height
    // of the list's own rectangle.
    DrawLabel(s, CRect(8, cl::kTypeCombo.top, cl::kTypeCombo.left - 4, cl::kTypeCombo.top + 16), "目標艦種");
    DrawButton(s, cl::kOkButton, "決定", FaceState::Normal);

    // Below the shown part: the lit OK.
    s.Fill(CRect(0, cl::kClientSize.cy, cl::kPictureSize.cx, cl::kPictureSize.cy), kNavy);
    DrawButton(s, CRect(cl::kOkLitFace, cl::kOkButton.Size()), "決定", FaceState::Lit);
}

// The face is the size of the OK button itself, so it follows the layout without a constant of its
// own.
constexpr std::array<CRect, 1> kCoastGunFaceCells{{CRect(cl::kOkLitFace, cl::kOkButton.Size())}};

// ---- the bombardment target

namespace tl = BombardTargetLayout;

// Indexed by button number, so the order must match tl::kTargetButtons and the functions that
// place the faces.
constexpr const char* kTargetCaptions[tl::kTargetButtonCount] = {"工場砲撃", "陣地砲撃", "飛行場砲撃"};
constexpr const char* kMountListCaption = "砲門選択";

// Two independent properties, refused and lit, spelled out as four faces. A refused button still
// has a lit form of its own.
enum class TargetFace { Normal, Lit, Refused, RefusedLit };

// A target button leaves room on its left for the lamp the dialog paints.
void DrawTargetButton(CSurface& s, const CRect& rect, const char* caption, TargetFace state) {
    // The state is split into its two properties first. Refused decides between the red colours
    // and the usual ones, and lit picks the brighter shade of either, for the fill as well as for
    // the text.
    const bool refused = state == TargetFace::Refused || state == TargetFace::RefusedLit;
    const bool lit = state == TargetFace::Lit || state == TargetFace::RefusedLit;
    const std::uint32_t fill = refused ? (lit ? Rgb(120, 40, 40) : Rgb(80, 30, 34)) : lit ? kPanelLit : kPanel;
    FillVerticalGradient(s, rect, Mix(fill, kWhite, 0.2), Mix(fill, kNearBlack, 0.3));
    DrawFrame(s, rect, kBevelDark);
    DrawBevel(s, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1),
              lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    // The layout gives the lamp's place in the dialog, not within a button. Subtracting the first
    // button's corner gives the offset inside a button, which is then added to rect. If the first
    // button began at x 20 and its lamp at x 26, a face at x 200 would have its lamp at x 206. All
    // faces thus keep the lamp in the same spot.
    const CRect inButton = tl::TargetLamp(0);
    const CRect& first = tl::kTargetButtons[0];
    const CRect lamp(rect.left + inButton.left - first.left, rect.top + inButton.top - first.top,
                     rect.left + inButton.right - first.left, rect.top + inButton.bottom - first.top);
    // A dark socket one pixel larger than the lamp on each side, which leaves a rim around
    // whatever is painted there.
    s.Fill(CRect(lamp.left - 1, lamp.top - 1, lamp.right + 1, lamp.bottom + 1), kBevelDark);
    const std::uint32_t text = refused ? (lit ? Rgb(255, 120, 120) : Rgb(255, 0, 0)) : lit ? kYellow : kWhite;
    // The caption is set in what is left beside the lamp, from 2 pixels past it to 2 pixels before
    // the button's edge.
    DrawCaption(s, CRect(lamp.right + 2, rect.top, rect.right - 2, rect.bottom), caption, Label(12, text, true));
}

// The background covers the expanded size, but the bevel goes round the compact size only, so the
// part with the mount list lies outside the border.
void DrawBombardTargetPicture(CSurface& s) {
    const CRect shown(CPoint(0, 0), tl::kExpandedSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(s, CRect(CPoint(0, 0), tl::kCompactSize), kBevelLight, kBevelDark, 2);
    DrawCaption(s, CRect(10, 6, 268, 28), "艦砲射撃 目標指定", Label(16, kYellow, true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawLabel(s, CRect(8, tl::kDistanceText.top, tl::kDistanceText.left - 4, tl::kDistanceText.bottom), "距離");
    DrawWell(s, tl::kDistanceText, kNearBlack);
    DrawLabel(s, CRect(8, tl::kWeaponText.top, tl::kWeaponText.left - 4, tl::kWeaponText.bottom), "兵装");
    DrawWell(s, tl::kWeaponText, kNearBlack);
    DrawLabel(s,
              CRect(tl::kWeaponText.right + 2, tl::kMountsText.top, tl::kMountsText.left - 2, tl::kMountsText.bottom),
              "計");
    DrawWell(s, tl::kMountsText, kNearBlack);
    DrawLabel(s, CRect(18, 70, 150, 88), "砲撃目標", DT_LEFT);
    // In the dialog itself every target starts out with its normal face; the refused look exists
    // only among the faces below.
    for (int button = 0; button < tl::kTargetButtonCount; ++button)
        DrawTargetButton(s, tl::kTargetButtons[button], kTargetCaptions[button], TargetFace::Normal);
    DrawButton(s, tl::kCancelButton, "中止", FaceState::Normal);
    DrawButton(s, tl::kMountListButton, kMountListCaption, FaceState::Normal);
    DrawButton(s, tl::kOkButton, "決定", FaceState::Normal);

    // The mount list, shown once its button is pressed: the heads of its columns, then the list.
    const CRect& list = tl::kMountList;
    // The heads sit in a band of kHeadHeight that ends 2 pixels above the list.
    const int headTop = list.top - tl::kHeadHeight - 2;
    // left and right are offsets from the list's left edge. Taking them from the column constants
    // keeps each head over its column.
    const auto head = [&](int left, int right, const char* text, UINT align) {
        DrawCaption(s, CRect(list.left + left, headTop, list.left + right, list.top - 2), text, Label(12, kBevelLight),
                    align | DT_VCENTER | DT_SINGLELINE);
    };
    // The first head starts 2 pixels inside its column, so it does not touch the list's edge.
    head(tl::kTypeColumn + 2, tl::kNameColumn, "艦種", DT_LEFT);
    head(tl::kNameColumn, tl::kDamageColumn, "艦名", DT_LEFT);
    head(tl::kDamageColumn, tl::kMountsLeft, "損害", DT_LEFT);
    head(tl::kMountsLeft, tl::kMountsRight, "門", DT_RIGHT);
    head(tl::kMountsRight, tl::kUsesRight, "残数", DT_RIGHT);
    DrawWell(s, list, kNearBlack);

    // Below the shown part: the faces of every button.
    s.Fill(CRect(0, tl::kFaceTop, tl::kPictureSize.cx, tl::kPictureSize.cy), kNavy);
    // Each target button gets three further faces: lit, refused, and refused while lit. The layout
    // functions give only the corner, and kTargetFace supplies the size common to all nine.
    for (int button = 0; button < tl::kTargetButtonCount; ++button) {
        DrawTargetButton(s, CRect(tl::TargetLitFace(button), tl::kTargetFace), kTargetCaptions[button],
                         TargetFace::Lit);
        DrawTargetButton(s, CRect(tl::TargetRefusedFace(button), tl::kTargetFace), kTargetCaptions[button],
                         TargetFace::Refused);
        DrawTargetButton(s, CRect(tl::TargetRefusedLitFace(button), tl::kTargetFace), kTargetCaptions[button],
                         TargetFace::RefusedLit);
    }
    // Cancel has no disabled face, while the mount list button and OK have both a lit and a
    // disabled one.
    DrawButton(s, CRect(tl::kCancelLitFace, tl::kButtonFace), "中止", FaceState::Lit);
    DrawButton(s, CRect(tl::kMountListLitFace, tl::kButtonFace), kMountListCaption, FaceState::Lit);
    DrawButton(s, CRect(tl::kMountListDisabledFace, tl::kButtonFace), kMountListCaption, FaceState::Disabled);
    DrawButton(s, CRect(tl::kOkLitFace, tl::kButtonFace), "決定", FaceState::Lit);
    DrawButton(s, CRect(tl::kOkDisabledFace, tl::kButtonFace), "決定", FaceState::Disabled);
}

// Nine cells for the target buttons, grouped by state and then by button, followed by five for the
// ordinary buttons. The button numbers are written out here, whereas the painter loops to
// kTargetButtonCount, so a further button needs three more cells and a larger array.
constexpr std::array<CRect, 14> kBombardTargetFaceCells{{
    CRect(tl::TargetLitFace(0), tl::kTargetFace),
    CRect(tl::TargetLitFace(1), tl::kTargetFace),
    CRect(tl::TargetLitFace(2), tl::kTargetFace),
    CRect(tl::TargetRefusedFace(0), tl::kTargetFace),
    CRect(tl::TargetRefusedFace(1), tl::kTargetFace),
    CRect(tl::TargetRefusedFace(2), tl::kTargetFace),
    CRect(tl::TargetRefusedLitFace(0), tl::kTargetFace),
    CRect(tl::TargetRefusedLitFace(1), tl::kTargetFace),
    CRect(tl::TargetRefusedLitFace(2), tl::kTargetFace),
    CRect(tl::kCancelLitFace, tl::kButtonFace),
    CRect(tl::kMountListLitFace, tl::kButtonFace),
    CRect(tl::kMountListDisabledFace, tl::kButtonFace),
    CRect(tl::kOkLitFace, tl::kButtonFace),
    CRect(tl::kOkDisabledFace, tl::kButtonFace),
}};

// The cells are held as views, which is sound because the arrays above are constants that live as
// long as the program.
const PictureEntry kEntries[] = {
    {bl::kPicture, bl::kPictureSize, DrawBombardmentPicture, kBombardmentFaceCells},
    {tl::kPicture, tl::kPictureSize, DrawBombardTargetPicture, kBombardTargetFaceCells},
    {cl::kPicture, cl::kPictureSize, DrawCoastGunPicture, kCoastGunFaceCells},
};

} // namespace

// The array converts to a span over all its entries, so a new row needs no count to be changed.
// The span stays valid, as the table is never destroyed while the program runs.
std::span<const PictureEntry> BombardmentPictures() { return kEntries; }

} // namespace assetgen
