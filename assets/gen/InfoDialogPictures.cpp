// The pictures of the small information dialogs: the turn information, the armament table, the
// climate information and the ship-name choice. Each dark panel carries the captions of the
// values the dialog writes over sunken wells, and below the shown part the lit and pressed faces
// of its buttons.
#include <cstdio>
#include <iterator>

#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "info/ArmamentListLayout.h"
#include "info/ClimateInfoLayout.h"
#include "info/ShipRenameLayout.h"
#include "info/TurnInfoLayout.h"
#include "model/ClassTables.h"

namespace assetgen {

namespace {

// ForceDialogPictures.cpp has a type of the same name with Grey in place of Pressed. The unnamed
// namespaces keep the two apart, along with the helpers of equal name.
enum class FaceState { Normal, Lit, Pressed };

constexpr std::uint32_t kWell = Rgb(10, 22, 34);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

// The colour comes before the format here, while DrawLabel in ForceDialogPictures.cpp takes them
// the other way round and defaults to a height of 13. Both are unsigned numbers, so a call moved
// from one file to the other would compile with the two exchanged.
void DrawLabel(CSurface& surface, const CRect& rect, const char* text, int height = 14, std::uint32_t color = kLabel,
               UINT format = kLeftLine) {
    TextStyle style;
    style.height = height;
    style.color = color;
    DrawCaption(surface, rect, text, style, format);
}

void DrawTitle(CSurface& surface, const CRect& rect, const char* text, int height) {
    TextStyle style;
    style.height = height;
    style.bold = true;
    style.color = kYellow;
    DrawOutlinedCaption(surface, rect, text, style, kNearBlack, 1, kLeftLine);
}

// Draws gradient, frame, bevel and caption in that order. Normal and Lit share the raised form and
// differ in colours; Pressed reverses both the gradient and the bevel, so that the face looks
// sunk.
void DrawFace(CSurface& surface, const CRect& rect, const char* caption, FaceState state) {
    const std::uint32_t fill = state == FaceState::Lit ? kPanelLit : state == FaceState::Pressed ? kNavy : kPanel;
    if (state == FaceState::Pressed) {
        // Dark at the top and lighter at the bottom, the reverse of the raised face. The bevel
        // below swaps its two colours for the same reason.
        FillVerticalGradient(surface, rect, Mix(fill, kNearBlack, 0.3), Mix(fill, kPanel, 0.4));
        DrawFrame(surface, rect, kBevelDark);
        DrawBevel(surface, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), kBevelDark,
                  kBevelLight);
    } else {
        FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
        DrawFrame(surface, rect, kBevelDark);
        const std::uint32_t light = state == FaceState::Lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight;
        DrawBevel(surface, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), light, kBevelDark);
    }
    TextStyle style;
    style.bold = true;
    // The first height that leaves eight pixels free wins: a 60-pixel button needs a caption of 52
    // or less. If none fits, 12 remains set and is used.
    for (int height : {14, 13, 12}) {
        style.height = height;
        if (CaptionWidth(caption, style) <= rect.Width() - 8) break;
    }
    // A pressed face sits one pixel lower, as a button pushed in.
    const CRect text = state == FaceState::Pressed ? rect + CPoint(1, 1) : rect;
    // The shadow is offset from the text's rectangle, not the button's, so on a pressed face it
    // lies two pixels from the normal caption position and still one from its own caption.
    style.color = kBevelDark;
    DrawCaption(surface, text + CPoint(1, 1), caption, style);
    // Lit and Pressed share the yellow caption, so a button held down under the pointer keeps its
    // text colour.
    style.color = state == FaceState::Normal ? kWhite : kYellow;
    DrawCaption(surface, text, caption, style);
}

} // namespace

void DrawTurnInfoPicture(CSurface& surface) {
    using namespace TurnInfoLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, CRect(20, 8, 300, 36), "ターン情報", 22);

    DrawLabel(surface, CRect(20, 40, 200, 56), "シナリオ");
    DrawWell(surface, kScenarioName);

    DrawLabel(surface, CRect(20, 96, 275, 113), "日付と日本の勢力", 14, kYellow);
    // From here on, the labels take their top and bottom from the well beside them. Moving a value
    // up or down in the layout moves its label too, but the left and right edges are fixed here.
    DrawLabel(surface, CRect(20, kCurrentDate.top, 105, kCurrentDate.bottom), "現在");
    DrawWell(surface, kCurrentDate);
    DrawLabel(surface, CRect(20, kLastDate.top, 105, kLastDate.bottom), "最終ターン");
    DrawWell(surface, kLastDate);
    DrawLabel(surface, CRect(20, kSeason.top, 105, kSeason.bottom), "季節");
    DrawWell(surface, kSeason);
    DrawLabel(surface, CRect(20, kBasesAtStart.top, 193, kBasesAtStart.bottom), "開始時の日本根拠地数");
    DrawWell(surface, kBasesAtStart);
    DrawLabel(surface, CRect(20, kBasesNow.top, 193, kBasesNow.bottom), "現在の日本根拠地数");
    DrawWell(surface, kBasesNow);
    DrawLabel(surface, CRect(20, kHomeFactoryScale.top, 193, kHomeFactoryScale.bottom), "本土の工場規模");
    DrawWell(surface, kHomeFactoryScale);

    DrawLabel(surface, CRect(292, 96, 445, 113), "搭乗員練度", 14, kYellow);
    constexpr const char* kForces[] = {"日本海軍", "日本陸軍", "米国", "英国", "ソ連"};
    constexpr const char* kRoles[] = {"戦闘機", "爆撃機"};
    // The bounds 5 and 2 are the lengths of kForces and kRoles, and the same numbers index
    // SkillRect, so the order of the names decides which well they stand beside.
    for (int force = 0; force < 5; ++force) {
        const CRect fighter = SkillRect(force, 0);
        const CRect bomber = SkillRect(force, 1);
        // The rectangle spans from the top of the fighters' well to the bottom of the bombers', so
        // the force's name is centred in height across its two rows.
        DrawLabel(surface, CRect(292, fighter.top, 352, bomber.bottom), kForces[force], 14, kWhite);
        for (int role = 0; role < 2; ++role) {
            const CRect well = SkillRect(force, role);
            DrawLabel(surface, CRect(354, well.top, 402, well.bottom), kRoles[role], 12);
            DrawWell(surface, well);
        }
    }

    DrawFace(surface, kOkButton, "OK", FaceState::Normal);
    DrawFace(surface, CRect(kOkLitFace, kOkButton.Size()), "OK", FaceState::Lit);
}

// The rows are drawn from kShipWeapons into the picture itself, so a changed weapon shows in this
// picture only once it has been generated again.
void DrawArmamentTablePicture(CSurface& surface) {
    using namespace ArmamentListLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, CRect(16, 6, 400, 34), "艦艇武装一覧", 22);
    DrawLabel(surface, CRect(380, 8, 736, 34), "貫徹力・威力は１門あたり、弾薬は１斉射の消費", 12, kLabel,
              DT_RIGHT | DT_VCENTER | DT_SINGLELINE);

    // Two blocks of rows, side by side: name, kind, penetration, power, ammunition.
    constexpr int kBlockWidth = 357;
    constexpr int kRowHeight = 26;
    constexpr int kTop = 42;
    // Rounded up, so an odd count leaves the last place of the second block empty: 27 weapons give
    // 14 rows, with 14 in the first block and 13 in the second.
    constexpr int kRowsPerBlock = (kShipWeaponCount + 1) / 2;
    // Six edges for five columns. The closing one is the block's width, so that kColumns[c + 1] is
    // valid for the last column too.
    constexpr int kColumns[] = {0, 124, 196, 250, 304, kBlockWidth};
    constexpr const char* kHeads[] = {"兵装", "種別", "貫徹力", "威力", "弾薬"};
    // The three kinds are tested first, and only what remains is split by penetration: zero counts
    // as a torpedo, anything else as a gun. A further kind would therefore show up as one of these
    // two until it gets its own test.
    auto kindName = [](int index) {
        const ShipWeaponSpec& weapon = kShipWeapons[index];
        if (weapon.kind == kWeaponKindHighAngleGun) return "高角砲";
        if (weapon.kind == kWeaponKindMachineGun) return "機銃";
        if (weapon.kind == kWeaponKindDepthCharge) return "対潜";
        return weapon.penetration == 0 ? "魚雷" : "砲";
    };
    for (int block = 0; block < 2; ++block) {
        // The blocks start at 12 and 378, with 9 pixels between them, and the second ends at 735.
        const int left = 12 + block * (kBlockWidth + 9);
        const CRect head(left, kTop, left + kBlockWidth, kTop + kRowHeight);
        surface.Fill(head, Mix(kPanel, kNavy, 0.5));
        DrawFrame(surface, head, kBevelDark);
        for (int c = 0; c < 5; ++c)
            DrawLabel(surface, CRect(left + kColumns[c] + 6, head.top, left + kColumns[c + 1] - 6, head.bottom),
                      kHeads[c], 14, kYellow, c == 0 ? kLeftLine : DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        for (int r = 0; r < kRowsPerBlock; ++r) {
            // The weapons run down the first block and go on in the second. With 27 of them the
            // second block starts at index 14, and its last row would be index 27, where the loop
            // stops.
            const int index = block * kRowsPerBlock + r;
            if (index >= kShipWeaponCount) break;
            // The added 1 leaves the first row of the block to the heads.
            const int top = kTop + kRowHeight * (r + 1);
            const CRect row(left, top, left + kBlockWidth, top + kRowHeight);
            surface.Fill(row, r % 2 ? Mix(kWell, kPanel, 0.35) : kWell);
            const ShipWeaponSpec& weapon = kShipWeapons[index];
            // Sixteen characters hold any 32-bit number with its sign and end mark. The buffers
            // must outlive the loop over the cells, which points into them.
            char number[3][16];
            std::snprintf(number[0], sizeof number[0], "%d", weapon.penetration);
            std::snprintf(number[1], sizeof number[1], "%d", weapon.power);
            std::snprintf(number[2], sizeof number[2], "%d", weapon.ammoPerUse);
            const char* cells[] = {weapon.name, kindName(index), number[0], number[1], number[2]};
            for (int c = 0; c < 5; ++c) {
                const CRect cell(left + kColumns[c] + 6, top, left + kColumns[c + 1] - 6, top + kRowHeight);
                DrawLabel(surface, cell, cells[c], 14, kWhite,
                          c == 0   ? kLeftLine
                          : c == 1 ? DT_CENTER | DT_VCENTER | DT_SINGLELINE
                                   : DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            }
        }
        // Drawn after the rows so that their fills do not cover it. The height counts the head and
        // every row place, so both blocks end level even when the last place is empty: 14 rows
        // give 42 to 432.
        DrawFrame(surface, CRect(left, kTop, left + kBlockWidth, kTop + kRowHeight * (kRowsPerBlock + 1)), kBevelLight);
    }
}

void DrawClimateInfoPicture(CSurface& surface) {
    using namespace ClimateInfoLayout;
    DrawDialogPanel(surface, kClientSize);
    // The climate's name is written over this band in yellow.
    DrawWell(surface, CRect(kClimate.left - 4, kClimate.top - 2, kClimate.right + 4, kClimate.bottom + 2));
    DrawLabel(surface, CRect(14, kSeason.top, 72, kSeason.bottom), "季節");
    DrawWell(surface, kSeason);
    // This caption reads on from the season's name that stands in the well to its left, so the two
    // form one phrase.
    DrawLabel(surface, CRect(100, kSeason.top, 170, kSeason.bottom), "の天候確率", 12);
    // The weather codes in code order.
    constexpr const char* kCodes[] = {"晴", "曇", "雨", "豪雨", "雪", "吹雪", "霧", "時化", "台風"};
    // The bound follows the list, and ChanceRect must have a place for each code. A name added
    // here without one there would have no proper well.
    for (int code = 0; code < static_cast<int>(std::size(kCodes)); ++code) {
        const CRect value = ChanceRect(code);
        DrawLabel(surface, CRect(24, value.top, 92, value.bottom), kCodes[code], 15, kWhite);
        DrawWell(surface, value);
    }
    DrawFace(surface, kCloseButton, "閉じる", FaceState::Normal);
    DrawFace(surface, CRect(kCloseLitFace, kCloseButton.Size()), "閉じる", FaceState::Lit);
}

// The four buttons are drawn in their places in the normal state, and their other faces follow at
// the end. Category and All have both a lit and a pressed face, Typed and Cancel only a lit one.
void DrawShipRenamePicture(CSurface& surface) {
    using namespace ShipRenameLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, CRect(11, 4, 226, 28), "艦名選択", 18);
    DrawWell(surface, kListRect);
    DrawFace(surface, kCategoryButton, kCategoryCaption, FaceState::Normal);
    DrawFace(surface, kAllButton, kAllCaption, FaceState::Normal);
    DrawFace(surface, kTypedButton, kTypedCaption, FaceState::Normal);
    DrawFace(surface, kCancelButton, kCancelCaption, FaceState::Normal);
    TextStyle note;
    note.height = 12;
    note.color = kLabel;
    // Eight lines, counting the empty one, take about 96 of the rectangle's 98 pixels at this
    // height, so a further line would not fit.
    DrawCaption(
        surface, CRect(134, 122, 232, 220),
        "左の一覧から\n艦名を選ぶか\n「艦名入力」で\n好きな名前を\n付けます。\n\n使用中の艦名は\n一覧に出ません。",
        note, DT_LEFT | DT_WORDBREAK);

    // These faces take kFaceSize and not the size of each button, so the buttons must have that
    // size too for a copied face to cover them exactly.
    DrawFace(surface, CRect(kCategoryLitFace, kFaceSize), kCategoryCaption, FaceState::Lit);
    DrawFace(surface, CRect(kCategoryPressedFace, kFaceSize), kCategoryCaption, FaceState::Pressed);
    DrawFace(surface, CRect(kAllLitFace, kFaceSize), kAllCaption, FaceState::Lit);
    DrawFace(surface, CRect(kAllPressedFace, kFaceSize), kAllCaption, FaceState::Pressed);
    DrawFace(surface, CRect(kTypedLitFace, kFaceSize), kTypedCaption, FaceState::Lit);
    DrawFace(surface, CRect(kCancelLitFace, kFaceSize), kCancelCaption, FaceState::Lit);
}

} // namespace assetgen
