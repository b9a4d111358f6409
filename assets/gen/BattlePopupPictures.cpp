/*
 * Paints the battle pop-ups' pictures: explosion strips, whose frames lie one under the other, and
 * a target dialog in three modes. Each row of kStrips describes one strip; MakeEntries turns it
 * into an entry whose painter, DrawStrip, calls DrawStripFrame for every frame. The frame's number
 * becomes a time from 0 to 1 that drives the bursts, water columns and sinking charges.
 * DrawTargetPicture paints the dialog at the top of its picture and the spare button faces below,
 * at places that kTargetFaceCells lists again. Everything is worked out from fixed numbers, so the
 * pictures come out the same on each run.
 */
#include "assets/gen/BattlePopupPictures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "assets/gen/Paint.h"
#include "assets/gen/Silhouettes.h"
#include "naval/TargetTypeLayout.h"
#include "shell/ExplosionLayout.h"

namespace assetgen {

namespace {

using ExplosionLayout::kFrameSize;

constexpr double kPi = 3.14159265358979323846;

// ---- explosion strips

enum class Scene { Guns, Torpedoes, DepthCharges, CoastalGuns, FactoryShelling };

// One row drives both the painting and the table entry: frames sets the number of passes, the
// height of the picture and the number of cells. The side is read only for the title and the day
// flag for colours and the counter.
struct StripKind {
    const char* name;
    Scene scene;
    int size;    // 0 heavy, 1 medium, 2 light (the guns' calibre, the burst's weight)
    bool allied; // the side flag: the Allies fire, a Japanese target is struck
    bool day;    // the variant flag
    int frames;
    const char* title;
};

// Every strip the pop-up can ask for, with what it shows.
constexpr StripKind kStrips[] = {
    {"exp10a.bmp", Scene::Guns, 0, false, true, 5, "大口径砲 斉射"},
    {"exp10b.bmp", Scene::Guns, 0, false, false, 5, "大口径砲 斉射"},
    {"exp11a.bmp", Scene::Guns, 1, false, true, 5, "中口径砲 斉射"},
    {"exp11b.bmp", Scene::Guns, 1, false, false, 5, "中口径砲 斉射"},
    {"exp12a.bmp", Scene::Guns, 2, false, true, 5, "小口径砲 斉射"},
    {"exp12b.bmp", Scene::Guns, 2, false, false, 5, "小口径砲 斉射"},
    {"exp13a.bmp", Scene::Torpedoes, 1, false, true, 5, "魚雷 命中"},
    {"exp13b.bmp", Scene::Torpedoes, 1, false, false, 5, "魚雷 命中"},
    {"exp14a.bmp", Scene::Guns, 0, true, true, 5, "大口径砲 斉射"},
    {"exp14b.bmp", Scene::Guns, 0, true, false, 5, "大口径砲 斉射"},
    {"exp15a.bmp", Scene::Guns, 1, true, true, 5, "中口径砲 斉射"},
    {"exp15b.bmp", Scene::Guns, 1, true, false, 5, "中口径砲 斉射"},
    {"exp16a.bmp", Scene::Guns, 2, true, true, 5, "小口径砲 斉射"},
    {"exp16b.bmp", Scene::Guns, 2, true, false, 5, "小口径砲 斉射"},
    {"exp17a.bmp", Scene::Torpedoes, 1, true, true, 5, "魚雷 命中"},
    {"exp17b.bmp", Scene::Torpedoes, 1, true, false, 5, "魚雷 命中"},
    {"exp18.bmp", Scene::CoastalGuns, 0, false, true, 4, "沿岸砲台 砲撃"},
    {"exp19.bmp", Scene::CoastalGuns, 0, true, true, 4, "沿岸砲台 砲撃"},
    {"exp20.bmp", Scene::DepthCharges, 1, false, true, 4, "爆雷 投下"},
    {"exp21.bmp", Scene::DepthCharges, 1, true, true, 4, "爆雷 投下"},
    {"exp37.bmp", Scene::FactoryShelling, 0, false, true, 5, "工場 艦砲射撃"},
    {"exp38.bmp", Scene::FactoryShelling, 0, true, true, 5, "工場 艦砲射撃"},
};
// The count comes from the table, so a new row in kStrips gets its painter and entry without any
// other change, provided it has no more than kMostFrames frames.
constexpr int kStripCount = static_cast<int>(std::size(kStrips));
// Must be at least the largest frames value in kStrips, because each entry takes its cells from
// the front of kFrameCells.
constexpr int kMostFrames = 5;

// The frames of a strip, one under the other.
constexpr auto kFrameCells = [] {
    // Built once for the longest strip. A strip of four frames uses the first four cells, which
    // works because every strip starts at y 0 with the same frame size.
    std::array<CRect, kMostFrames> cells{};
    for (int f = 0; f < kMostFrames; ++f)
        cells[f] = CRect(CPoint(0, f * kFrameSize.cy), kFrameSize);
    return cells;
}();

TextStyle Label(int height, std::uint32_t color = kWhite, bool bold = false) {
    TextStyle style;
    style.height = height;
    style.color = color;
    style.bold = bold;
    return style;
}

// A burst of fire and smoke growing with t (0 to 1) and fading after its peak.
void DrawBurst(CSurface& s, double cx, double cy, double size, double t) {
    // The radius starts at 0.35 of size, passes about 0.81 at t 0.5 and reaches size at t 1;
    // larger t is held there. The smoke and the rays reach beyond it, the rays up to 1.3 times the
    // radius sideways.
    const double r = size * (0.35 + 0.65 * std::sin(std::min(t, 1.0) * kPi / 2));
    const std::uint32_t smoke = Rgb(70, 66, 62);
    // Smoke appears only late and is painted first, so it stays behind the fire. The white core
    // goes out at t 0.8, when the flame also takes on the colour of smoke.
    if (t > 0.7) FillEllipse(s, cx, cy - r * 0.4, r * 1.2, r * 0.9, Mix(smoke, Rgb(120, 116, 110), t - 0.7));
    FillEllipse(s, cx, cy, r, r * 0.85, t > 0.8 ? Mix(Rgb(230, 90, 20), smoke, 0.5) : Rgb(230, 90, 20));
    FillEllipse(s, cx, cy, r * 0.65, r * 0.55, Rgb(255, 190, 60));
    if (t < 0.8) FillEllipse(s, cx, cy, r * 0.3, r * 0.3, Rgb(255, 250, 215));
    // Ten rays, 36 degrees apart; the 0.3 turns the star so that no ray lies exactly level.
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi / 5 + 0.3;
        DrawThickLine(s, {cx, cy}, {cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r * 1.1}, 2.0, Rgb(255, 160, 40));
    }
}

// A water column of shell or torpedo, risen by t (0 to 1), falling apart after 0.7.
void DrawColumn(CSurface& s, double cx, double base, double height, double width, double t) {
    // The column rises evenly until t 0.7, so it stands at half its height at 0.35. After that the
    // height stays and only the foot and head widen, up to 1.45 times at t 1.
    const double rise = t < 0.7 ? t / 0.7 : 1.0;
    const double h = height * rise;
    const double w = width * (t < 0.7 ? 1.0 : 1.0 + (t - 0.7) * 1.5);
    const std::uint32_t spray = Rgb(225, 238, 248);
    FillPolygon(s, {{cx - w / 2, base}, {cx - w / 5, base - h}, {cx + w / 5, base - h}, {cx + w / 2, base}},
                Mix(spray, Rgb(90, 140, 190), 0.35));
    FillEllipse(s, cx, base - h, w / 3, w / 4, spray);
}

// horizon counts from the top of the frame, not of the strip. Sky and sea share that line, so no
// row is left unpainted between them.
void DrawSeaScene(CSurface& s, const CRect& frame, bool day, int horizon) {
    const CRect sky(frame.left, frame.top, frame.right, frame.top + horizon);
    const CRect sea(frame.left, frame.top + horizon, frame.right, frame.bottom);
    if (day) {
        FillVerticalGradient(s, sky, Rgb(110, 160, 215), Rgb(195, 218, 236));
        FillVerticalGradient(s, sea, Rgb(44, 104, 152), Rgb(16, 52, 90));
    } else {
        FillVerticalGradient(s, sky, Rgb(6, 8, 26), Rgb(26, 32, 64));
        FillVerticalGradient(s, sea, Rgb(16, 32, 56), Rgb(6, 12, 28));
    }
    const std::uint32_t crest = day ? Rgb(150, 190, 220) : Rgb(50, 70, 100);
    // y runs on through the whole strip, so the crests shift from one frame to the next: with the
    // horizon at 112 the first row starts at x 21 in frame 0 and at x 18 in frame 1. The water
    // seems to move without any extra state.
    for (int y = sea.top + 6; y < sea.bottom; y += 9)
        for (int x = frame.left + (y * 7) % 23; x < frame.right - 6; x += 23)
            s.Fill(CRect(x, y, x + 6, y + 1), crest);
}

// The struck ship (or the shore) and what hits it, frame f of n.
void DrawStripFrame(CSurface& s, const StripKind& strip, int f) {
    // The surface holds the whole strip, so every y below is counted from this frame's top. x
    // needs no shift, as all frames start at 0.
    const CRect frame(CPoint(0, f * kFrameSize.cy), kFrameSize);
    // Five frames give 0, 0.25, 0.5, 0.75 and 1; four give 0, 1/3, 2/3 and 1. A single frame would
    // divide by zero and is taken as finished.
    const double t = strip.frames > 1 ? static_cast<double>(f) / (strip.frames - 1) : 1.0;
    const double top = frame.top;
    const double waterline = top + 150;
    const std::uint32_t hull = strip.day ? Rgb(58, 62, 70) : Rgb(26, 28, 34);

    // Each case that declares variables has its own braces, since C++ does not let a switch jump
    // past an initialised variable.
    switch (strip.scene) {
    case Scene::Guns:
    case Scene::Torpedoes: {
        DrawSeaScene(s, frame, strip.day, 112);
        // A light target is a destroyer of length 170, the others a battleship shape based on 230.
        // The medium one, also used for torpedoes, is drawn at 0.9 of that length but from the
        // same left end.
        const double length = strip.size == 2 ? 170 : 230;
        if (strip.size == 0)
            DrawBattleshipProfile(s, 170 - length / 2, waterline, length, hull);
        else if (strip.size == 1)
            DrawBattleshipProfile(s, 170 - length / 2, waterline, length * 0.9, hull);
        else
            DrawDestroyerProfile(s, 170 - length / 2, waterline, length, hull);
        if (strip.scene == Scene::Torpedoes) {
            // The wake runs in, then the column rises at the waterline.
            if (f < 2) {
                // The first two frames only bring the wake closer, its head at x 150 and then 170.
                DrawThickLine(s, {10, waterline + 30}, {150.0 + 20 * f, waterline + 4}, 3.0, Rgb(230, 240, 250));
            } else {
                // The hit begins at frame 2 of five, where t is 0.5. Taking off 0.25 and
                // stretching the rest starts the column at 1/3 and still ends it at 1.
                DrawColumn(s, 175, waterline + 2, 120, 60, (t - 0.25) / 0.75);
                DrawBurst(s, 175, waterline - 6, 22, t);
            }
        } else {
            // Heavier guns throw fewer but bigger columns: sizes 0, 1 and 2 give 3, 5 and 7
            // columns, 110, 80 and 50 high and 30, 22 and 14 wide. They are spread evenly from x
            // 40 to 300.
            const int columns = 3 + 2 * strip.size;
            const double height = 110 - 30 * strip.size;
            const double width = 30 - 8 * strip.size;
            for (int c = 0; c < columns; ++c) {
                const double x = 40 + c * (260.0 / (columns - 1));
                // The 0.05 steps let neighbouring columns rise a little apart. In frame 0 no value
                // is above zero, so the ship is still untouched. The factor 1.2 takes every column
                // to its end by the last frame, with the excess cut off at 1.
                const double local = t * 1.2 - 0.05 * (c % 3);
                if (local > 0) DrawColumn(s, x, waterline + 8 + 4 * (c % 2), height, width, std::min(local, 1.0));
            }
            // The hit on the ship comes later than the splashes, and the shift by 0.4 keeps its
            // time above zero from frame 2 on.
            if (f >= 2) DrawBurst(s, 190, waterline - 26, 34 - 8 * strip.size, (t - 0.4) / 0.6);
        }
        break;
    }
    case Scene::DepthCharges: {
        // The escort above, a submarine deep below, the charges sinking and bursting around it.
        const double surface = top + 62;
        FillVerticalGradient(s, CRect(frame.left, frame.top, frame.right, static_cast<int>(surface)),
                             Rgb(110, 160, 215), Rgb(190, 214, 234));
        FillVerticalGradient(s, CRect(frame.left, static_cast<int>(surface), frame.right, frame.bottom),
                             Rgb(30, 80, 112), Rgb(6, 20, 40));
        DrawDestroyerProfile(s, 16, surface, 130, hull);
        FillEllipse(s, 230, top + 172, 80, 9, Rgb(24, 30, 36));
        s.Fill(CRect(215, static_cast<int>(top + 155), 235, static_cast<int>(top + 165)), Rgb(24, 30, 36));
        for (int c = 0; c < 4; ++c) {
            const double x = 150 + c * 45;
            if (f == 0) {
                // Thrown clear of the stern, still in the air.
                FillEllipse(s, x - 20, surface - 22 + 6 * (c % 2), 5, 5, Rgb(40, 44, 48));
                // A charge in the air has neither splash nor sinking path yet, so the rest of the
                // loop is left out.
                continue;
            }
            // Only frame 1 shows the entry splash. The fixed 0.5 catches the column on its way up,
            // about 18 of its 26 pixels high.
            if (f == 1) DrawColumn(s, x, surface + 2, 26, 14, 0.5);
            // Every second charge sinks faster, 82 pixels against 70, so that they do not lie in
            // one line. With four frames, frame 1 still shows the charges whole, and frames 2 and
            // 3 show them burst, growing from about 17 to 30 pixels in half width.
            const double y = surface + 20 + t * (70 + 12 * (c % 2));
            if (t < 0.6)
                FillEllipse(s, x, y, 5, 7, Rgb(40, 44, 48));
            else
                FillEllipse(s, x, y, 14 + 40 * (t - 0.6), 11 + 30 * (t - 0.6), Rgb(200, 230, 245));
        }
        break;
    }
    case Scene::CoastalGuns:
    case Scene::FactoryShelling: {
        DrawSeaScene(s, frame, strip.day, 100);
        // The shore on the right, with the guns or the factory.
        FillPolygon(s, {{200, top + 200}, {215, top + 120}, {260, top + 96}, {340, top + 90}, {340, top + 200}},
                    Rgb(88, 110, 64));
        if (strip.scene == Scene::CoastalGuns) {
            s.Fill(CRect(250, static_cast<int>(top + 100), 300, static_cast<int>(top + 112)), Rgb(90, 90, 84));
            DrawThickLine(s, {255, top + 104}, {222, top + 96}, 4.0, Rgb(60, 60, 58));
            // The muzzle flashes in the even frames only, so the battery seems to fire again and
            // again.
            if (f % 2 == 0) FillEllipse(s, 218, top + 95, 8, 6, Rgb(255, 220, 120));
            DrawDestroyerProfile(s, 20, waterline, 150, hull);
            // The splash moves 30 pixels to the right with each frame, from x 60 to 150 over four
            // frames, along the length of the ship.
            DrawColumn(s, 60 + 30 * f, waterline + 6, 80, 24, std::min(1.0, t * 1.5));
            if (f >= 2) DrawBurst(s, 100, waterline - 18, 24, (t - 0.4) / 0.6);
        } else {
            s.Fill(CRect(250, static_cast<int>(top + 70), 320, static_cast<int>(top + 100)), Rgb(120, 96, 80));
            s.Fill(CRect(262, static_cast<int>(top + 46), 270, static_cast<int>(top + 70)), Rgb(100, 84, 72));
            s.Fill(CRect(290, static_cast<int>(top + 52), 298, static_cast<int>(top + 70)), Rgb(100, 84, 72));
            for (int b = 0; b < 3; ++b) {
                // The three bursts start 0.15 apart. At frame 1 of five they stand at 0.325, 0.175
                // and 0.025, so all are visible but of different age; by the last frame each has
                // reached 1.
                const double local = t * 1.3 - 0.15 * b;
                if (local > 0) DrawBurst(s, 260 + 24 * b, top + 84 - 6 * (b % 2), 26, std::min(local, 1.0));
            }
        }
        break;
    }
    }

    // What the frame shows, and whose fire it is.
    const CRect band(frame.left, frame.top, frame.right, frame.top + 26);
    // The band is blended over the finished scene, so it must come after the drawing above. It
    // darkens the picture enough for the captions while the scene still shows through.
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            BlendPixel(s, x, y, kNearBlack, 140);
    CString title;
    title.Format("%s（%s）", strip.title, strip.allied ? "連合軍" : "日本軍");
    // The title keeps clear of the right 60 pixels, where the frame counter stands.
    DrawOutlinedCaption(s, CRect(band.left + 8, band.top, band.right - 60, band.bottom), title,
                        Label(16, kYellow, true), kNearBlack, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    CString when;
    // Frames are counted from 1 for the reader, so f 2 of five shows as 3/5.
    when.Format("%s %d/%d", strip.day ? "昼" : "夜", f + 1, strip.frames);
    DrawCaption(s, CRect(band.right - 64, band.top, band.right - 6, band.bottom), when, Label(12),
                DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

// The painter in an entry gets only the surface. The strip's index is therefore a template
// argument, which makes a separate function for each row of kStrips.
template <int I> void DrawStrip(CSurface& s) {
    for (int f = 0; f < kStrips[I].frames; ++f)
        DrawStripFrame(s, kStrips[I], f);
}

// ---- the target dialog

using namespace TargetTypeLayout;

// The size of the Cancel button serves for the spare faces of all three buttons, both when they
// are painted and in kTargetFaceCells.
constexpr CSize kButtonFace = kCancelButton.Size();

void DrawWell(CSurface& s, const CRect& rect, std::uint32_t fill) { DrawSunkenWell(s, rect, fill); }

enum class FaceState { Normal, Lit, Disabled };

// All states share the frame, the bevel's place and the caption's place and differ in colour
// alone, so one face can replace another without anything shifting.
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

// By default the text ends at the right edge of its rectangle, next to the field it names; units
// that follow a field pass DT_LEFT.
void DrawLabel(CSurface& s, const CRect& rect, const char* text, UINT align = DT_RIGHT) {
    DrawCaption(s, rect, text, Label(12, kBevelLight), align | DT_VCENTER | DT_SINGLELINE);
}

// mode picks from the three tables without a check, so it must lie between 0 and kModeCount - 1,
// and the tables must keep the order of the mode constants.
void DrawTargetPicture(CSurface& s, int mode) {
    static constexpr const char* kTitles[kModeCount] = {"砲撃目標の指定", "雷撃目標の指定", "爆雷攻撃の指定"};
    static constexpr const char* kMountButtons[kModeCount] = {"砲門選択", "発射管選択", "投射機選択"};
    static constexpr const char* kMountUnits[kModeCount] = {"門", "門", "基"};
    const CRect shown(CPoint(0, 0), kExpandedSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(s, CRect(CPoint(0, 0), kCompactSize), kBevelLight, kBevelDark, 2);
    DrawCaption(s, CRect(10, 6, 297, 28), kTitles[mode], Label(16, kYellow, true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);

    // Only gunfire has the row with round and distance. The other modes leave it out and move the
    // weapon row up by kNoRoundLift; the fields below it keep their places.
    const int lift = mode == kModeGunfire ? 0 : kNoRoundLift;
    if (mode == kModeGunfire) {
        DrawLabel(s, CRect(8, kRoundText.top, kRoundText.left - 4, kRoundText.bottom), "ラウンド");
        DrawWell(s, kRoundText, kNearBlack);
        DrawLabel(s, CRect(kRoundText.right + 4, kRangeText.top, kRangeText.left - 4, kRangeText.bottom), "距離");
        DrawWell(s, kRangeText, kNearBlack);
    }
    // The layout rectangles are constants, so copies are moved.
    CRect weapon = kWeaponText;
    weapon.OffsetRect(0, -lift);
    CRect total = kMountTotalText;
    total.OffsetRect(0, -lift);
    DrawLabel(s, CRect(8, weapon.top, weapon.left - 4, weapon.bottom), "兵装");
    DrawWell(s, weapon, kNearBlack);
    DrawLabel(s, CRect(weapon.right + 2, total.top, total.left - 2, total.bottom), "計");
    DrawWell(s, total, kNearBlack);
    DrawLabel(s, CRect(total.right + 2, total.top, 305, total.bottom), kMountUnits[mode], DT_LEFT);
    // Depth charges have no number or type of target to choose, so a sentence takes the place of
    // those captions.
    if (mode != kModeDepthCharges) {
        DrawLabel(s, CRect(8, kNumberEdit.top, kNumberEdit.left - 4, kNumberEdit.bottom), "目標数");
        DrawWell(s, kTargetRangeText, Mix(kNavy, kNearBlack, 0.4));
        DrawLabel(s, CRect(8, kTypeCombo.top, kTypeCombo.left - 4, kTypeCombo.top + 16), "目標艦種");
    } else {
        DrawCaption(s, CRect(12, 70, 186, 140), "敵潜水艦へ爆雷を投下します", Label(12, kWhite),
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    DrawButton(s, kCancelButton, "中止", FaceState::Normal);
    DrawButton(s, kMountListButton, kMountButtons[mode], FaceState::Normal);
    DrawButton(s, kOkButton, "決定", FaceState::Normal);

    // The mount list, shown once its button is pressed: the heads of its columns, then the list.
    const int headTop = kMountList.top - kHeadHeight - 2;
    // left and right count from the list's left edge, and the column constants are the same for
    // all heads, so the heads stay above their columns if the list is moved.
    const auto head = [&](int left, int right, const char* text, UINT align) {
        DrawCaption(s, CRect(kMountList.left + left, headTop, kMountList.left + right, kMountList.top - 2), text,
                    Label(12, kBevelLight), align | DT_VCENTER | DT_SINGLELINE);
    };
    head(kTypeColumn, kNameColumn, "艦種", DT_LEFT);
    head(kNameColumn, kDamageColumn, "艦名", DT_LEFT);
    head(kDamageColumn, kMountsRight - 30, "損害", DT_LEFT);
    head(kMountsRight - 30, kMountsRight, kMountUnits[mode], DT_RIGHT);
    head(kMountsRight, kUsesRight, "残数", DT_RIGHT);
    DrawWell(s, kMountList, kNearBlack);
    DrawCaption(s, CRect(kMountList.right + 4, kMountList.top, 305, kMountList.bottom), "ｸﾘｯｸで切替",
                Label(12, kBevelLight), DT_LEFT | DT_WORDBREAK);

    // Below the shown part: the lit faces, the used list button and the long-range marker.
    s.Fill(CRect(0, kExpandedSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    DrawButton(s, CRect(kCancelLitFace, kButtonFace), "中止", FaceState::Lit);
    DrawButton(s, CRect(kOkLitFace, kButtonFace), "決定", FaceState::Lit);
    DrawButton(s, CRect(kMountListLitFace, kButtonFace), kMountButtons[mode], FaceState::Lit);
    DrawButton(s, CRect(kMountListDisabledFace, kButtonFace), kMountButtons[mode], FaceState::Disabled);
    const CRect marker(kLongRangeFace, kLongRangeMarker.Size());
    FillVerticalGradient(s, marker, Rgb(170, 40, 30), Rgb(110, 20, 16));
    DrawFrame(s, marker, kYellow);
    DrawCaption(s, marker, "遠距離雷撃", Label(14, kYellow, true));
}

// These repeat the rectangles painted at the end of DrawTargetPicture. All three modes share them,
// because each picture carries the full set, the marker included.
constexpr std::array<CRect, 5> kTargetFaceCells{{
    CRect(kCancelLitFace, kButtonFace),
    CRect(kOkLitFace, kButtonFace),
    CRect(kMountListLitFace, kButtonFace),
    CRect(kMountListDisabledFace, kButtonFace),
    CRect(kLongRangeFace, kLongRangeMarker.Size()),
}};

// The index pack yields one entry for each strip, and the three dialog pictures follow. A strip's
// height is its frame count times the frame height, and its cells are a view into kFrameCells,
// which lives as long as the program.
template <size_t... I> std::array<PictureEntry, sizeof...(I) + kModeCount> MakeEntries(std::index_sequence<I...>) {
    return {{
        {kStrips[I].name, CSize(kFrameSize.cx, kFrameSize.cy * kStrips[I].frames), DrawStrip<static_cast<int>(I)>,
         std::span<const CRect>(kFrameCells.data(), static_cast<size_t>(kStrips[I].frames))}...,
        {kPictures[kModeGunfire], kPictureSize, [](CSurface& s) { DrawTargetPicture(s, kModeGunfire); },
         kTargetFaceCells},
        {kPictures[kModeTorpedoes], kPictureSize, [](CSurface& s) { DrawTargetPicture(s, kModeTorpedoes); },
         kTargetFaceCells},
        {kPictures[kModeDepthCharges], kPictureSize, [](CSurface& s) { DrawTargetPicture(s, kModeDepthCharges); },
         kTargetFaceCells},
    }};
}

} // namespace

std::span<const PictureEntry> BattlePopupPictures() {
    // Built at the first call and kept, so the returned span stays valid.
    static const auto entries = MakeEntries(std::make_index_sequence<kStripCount>());
    return entries;
}

} // namespace assetgen
