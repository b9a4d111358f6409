#include "assets/gen/LandBattlePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "assets/gen/Paint.h"
#include "land/LandBattleCommandLayout.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundLayout.h"
#include "model/LandBattleCommands.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The commands' names on their pictures, in command order.
constexpr const char* kCommandNames[LandBattleCommand::Count] = {
    "通常攻撃", "総攻撃", "突撃", "機甲突破", "白兵突撃", "夜襲", "撤退",
    "通常防御", "逆襲",   "反撃", "伏撃",     "死守",     "退却",
};
constexpr bool IsAttackCommand(int command) { return command < LandBattleCommand::FirstDefence; }

TextStyle Label(int height, std::uint32_t color = kWhite, bool bold = false) {
    TextStyle style;
    style.height = height;
    style.color = color;
    style.bold = bold;
    return style;
}

// A black field the screen writes its text into, sunk into the panel.
void DrawWell(CSurface& s, const CRect& rect) { DrawSunkenWell(s, rect, kNearBlack); }

void DrawLabel(CSurface& s, const CRect& rect, const char* text, UINT align = DT_RIGHT) {
    DrawCaption(s, rect, text, Label(12, kBevelLight), align | DT_VCENTER | DT_SINGLELINE);
}

// The label left of a field, ending 4 pixels before it.
void DrawLabelBefore(CSurface& s, const CRect& field, int left, const char* text) {
    DrawLabel(s, CRect(left, field.top, field.left - 4, field.bottom), text);
}

void DrawTitleBar(CSurface& s, const CRect& rect, const char* text, std::uint32_t color) {
    FillVerticalGradient(s, rect, Mix(color, kWhite, 0.15), Mix(color, kNearBlack, 0.35));
    DrawFrame(s, rect, kBevelDark);
    DrawOutlinedCaption(s, rect, text, Label(14, kYellow, true), kNearBlack);
}

// ---- the screen: "btlbg5.bmp"

using namespace LandBattleLayout;

constexpr std::uint32_t kAttackColour = Rgb(120, 36, 28);
constexpr std::uint32_t kDefenceColour = Rgb(24, 56, 120);

void DrawSideTable(CSurface& s, int side) {
    static constexpr const char* kHeads[kColumnCount] = {"部隊", "対人", "対戦車", "耐久", "数"};
    const int top = kTableTop[side];
    DrawTitleBar(s, CRect(kColumnLeft[0] - 6, top - 40, kColumnLeft[0] + 120, top - 20),
                 side == 0 ? "侵攻側" : "防御側", side == 0 ? kAttackColour : kDefenceColour);
    for (int c = 0; c < kColumnCount; ++c)
        DrawCaption(s, CRect(kColumnLeft[c], top - 17, kColumnRight[c], top - 2), kHeads[c], Label(12, kBevelLight),
                    (c == 0 ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE);
    DrawWell(s, CRect(kColumnLeft[0], top, kColumnRight[kColumnCount - 1], TableCell(side, kTableRows - 1, 0).bottom));
    // Faint row lines, so a row is easy to follow across the columns.
    for (int r = 1; r < kTableRows; ++r) {
        const int y = TableCell(side, r, 0).top - 1;
        s.Fill(CRect(kColumnLeft[0], y, kColumnRight[kColumnCount - 1], y + 1), Rgb(24, 40, 46));
    }
    DrawLabelBefore(s, kMorale[side], kMorale[side].left - 40, "士気");
    DrawWell(s, kMorale[side]);
    DrawLabelBefore(s, kAmmunition[side], kMorale[side].right + 4, "弾薬");
    DrawWell(s, kAmmunition[side]);
}

void DrawRoundPicture(CSurface& s, CPoint at, int round) {
    const CRect rect(at, kRoundPictureSize);
    FillVerticalGradient(s, rect, Rgb(70, 20, 16), Rgb(30, 8, 6));
    DrawFrame(s, rect, Rgb(200, 160, 60));
    static constexpr const char* kRounds[kRoundPictureCount] = {"第１ラウンド", "第２ラウンド", "第３ラウンド",
                                                                "第４ラウンド"};
    DrawCaption(s, rect, kRounds[round], Label(14, kYellow, true));
}

void DrawLandingMark(CSurface& s, const CRect& rect) {
    FillVerticalGradient(s, rect, Rgb(40, 90, 140), Rgb(14, 40, 70));
    // Waves and a landing craft running ashore.
    for (int y = rect.top + 30; y < rect.bottom - 2; y += 6)
        for (int x = rect.left + (y % 12); x < rect.right - 8; x += 16)
            s.Fill(CRect(x, y, x + 8, y + 1), Rgb(150, 190, 220));
    FillPolygon(s,
                {{rect.left + 20.0, rect.top + 32.0},
                 {rect.left + 60.0, rect.top + 32.0},
                 {rect.left + 66.0, rect.top + 42.0},
                 {rect.left + 24.0, rect.top + 42.0}},
                Rgb(70, 74, 68));
    DrawFrame(s, rect, kYellow);
    DrawOutlinedCaption(s, CRect(rect.left, rect.top + 2, rect.right, rect.top + 28), "上陸作戦",
                        Label(18, kYellow, true), kNearBlack);
}

// The part of a face the screen shows is its label's rectangle, so the caption keeps inside it.
void DrawAirborneLabel(CSurface& s, const CRect& face, const CSize& shown, const char* text) {
    s.Fill(face, Rgb(90, 60, 10));
    const CRect rect(face.TopLeft(), shown);
    FillVerticalGradient(s, rect, Rgb(200, 140, 30), Rgb(120, 76, 10));
    DrawFrame(s, rect, kYellow);
    DrawCaption(s, rect, text, Label(13, kWhite, true));
}

void DrawScreenButton(CSurface& s, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(s, rect, caption, lit, nullptr, 15);
}

void DrawBattleBackground(CSurface& s) {
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.35), kNavy);
    DrawBevel(s, shown, kBevelLight, kBevelDark, 2);

    // Title: the base fought for and the round.
    DrawLabelBefore(s, kBaseName, kBaseName.left - 70, "攻防目標");
    DrawWell(s, kBaseName);
    s.Fill(kRoundNumber, Rgb(30, 8, 6));
    DrawFrame(s, CRect(kRoundNumber.left - 1, kRoundNumber.top - 1, kRoundNumber.right + 1, kRoundNumber.bottom + 1),
              kBevelDark);

    // The maps.
    DrawCaption(s, CRect(kMapPanel.left, kMapPanel.top - 16, kMapPanel.right, kMapPanel.top - 1), "周辺図",
                Label(12, kBevelLight), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawWell(s, kMapPanel);
    DrawWell(s, kOverviewPanel);
    // The overview's graticule; the screen marks the base on it.
    s.Fill(kOverviewPanel, Rgb(10, 34, 66));
    for (int i = 1; i < 8; ++i) {
        const int x = kOverviewPanel.left + kOverviewPanel.Width() * i / 8;
        s.Fill(CRect(x, kOverviewPanel.top, x + 1, kOverviewPanel.bottom), Rgb(30, 64, 100));
    }
    for (int i = 1; i < 5; ++i) {
        const int y = kOverviewPanel.top + kOverviewPanel.Height() * i / 5;
        s.Fill(CRect(kOverviewPanel.left, y, kOverviewPanel.right, y + 1), Rgb(30, 64, 100));
    }
    DrawCaption(s, CRect(kOverviewPanel.left + 3, kOverviewPanel.top + 1, kOverviewPanel.right, kOverviewPanel.top + 14),
                "戦域図", Label(11, kBevelLight), DT_LEFT | DT_VCENTER | DT_SINGLELINE);

    // The base's circumstances.
    const std::pair<CRect, const char*> circumstances[] = {
        {kApproach, "進攻路"}, {kWeather, "天候"}, {kTerrain, "地形"}, {kFortificationScale, "陣地規模"}};
    for (const auto& [rect, text] : circumstances) {
        DrawLabelBefore(s, rect, 100, text);
        DrawWell(s, rect);
    }

    // The two sides.
    DrawSideTable(s, 0);
    DrawSideTable(s, 1);
    DrawLabelBefore(s, kSourceName, kSourceName.left - 60, "出撃元");
    DrawWell(s, kSourceName);
    DrawLabelBefore(s, kFortificationRatio, kFortificationRatio.left - 60, "陣地比率");
    DrawWell(s, kFortificationRatio);
    DrawLabelBefore(s, kDurabilityModifier, kDurabilityModifier.left - 80, "耐久力修正");
    DrawWell(s, kDurabilityModifier);
    for (int side = 0; side < 2; ++side) {
        const CRect& picture = kCommandPicture[side];
        DrawWell(s, picture);
    }
    DrawLabel(s, CRect(kCommandPicture[0].right + 4, kCommandPicture[0].top, kCommandPicture[0].right + 60,
                       kCommandPicture[0].bottom),
              "侵攻命令", DT_LEFT);
    DrawLabel(s, CRect(kCommandPicture[1].left - 60, kCommandPicture[1].top, kCommandPicture[1].left - 4,
                       kCommandPicture[1].bottom),
              "防御命令");

    DrawScreenButton(s, kCommandButton, "命令", false);
    DrawScreenButton(s, kExecuteButton, "実行", false);
    DrawWell(s, kHelpLine);

    // Below the shown part: the pictures the screen copies in.
    s.Fill(CRect(0, kClientSize.cy, kBackgroundSize.cx, kBackgroundSize.cy), kNavy);
    DrawLandingMark(s, kLandingMarkFace);
    for (int r = 0; r < kRoundPictureCount; ++r)
        DrawRoundPicture(s, kRoundFaces[r], r);
    DrawScreenButton(s, kCommandButtonLitFace, "命令", true);
    DrawScreenButton(s, kExecuteButtonLitFace, "実行", true);
    DrawAirborneLabel(s, kAirborneAssaultFace, kAirborneAssaultLabel.Size(), "空挺強襲");
    DrawAirborneLabel(s, kAirborneTroopsFace, kAirborneTroopsLabel.Size(), "空挺部隊");
}

constexpr std::array<CRect, 10> kBackgroundCells{{
    kLandingMarkFace,
    CRect(kRoundFaces[0], kRoundPictureSize),
    CRect(kRoundFaces[1], kRoundPictureSize),
    CRect(kRoundFaces[2], kRoundPictureSize),
    CRect(kRoundFaces[3], kRoundPictureSize),
    kCommandButtonLitFace,
    kExecuteButtonLitFace,
    kAirborneAssaultFace,
    kAirborneTroopsFace,
    CRect(0, kClientSize.cy, kBackgroundSize.cx, kBackgroundSize.cy),
}};

// ---- the command pictures: "btlcom1.bmp"

namespace Cmd = LandBattleCommandLayout;

void DrawCommandFace(CSurface& s, const CRect& rect, const char* caption, int column, bool attack) {
    using Cmd::kFaceLit, Cmd::kFaceRefused, Cmd::kFaceRefusedLit, Cmd::kFaceSpare;
    const bool refused = column == kFaceRefused || column == kFaceRefusedLit;
    const bool lit = column == kFaceLit || column == kFaceRefusedLit;
    std::uint32_t fill = attack ? kAttackColour : kDefenceColour;
    if (refused) fill = Rgb(52, 52, 56);
    if (column == kFaceSpare) fill = Mix(fill, kNearBlack, 0.4);
    if (lit) fill = Mix(fill, kWhite, 0.3);
    FillVerticalGradient(s, rect, Mix(fill, kWhite, 0.15), Mix(fill, kNearBlack, 0.35));
    DrawFrame(s, rect, kBevelDark);
    DrawBevel(s, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1),
              lit ? Mix(kBevelLight, kYellow, 0.6) : kBevelLight, kBevelDark);
    const std::uint32_t text = refused ? (lit ? Rgb(255, 110, 100) : Rgb(220, 60, 50)) : lit ? kYellow : kWhite;
    DrawFittedCaption(s, rect, caption, 15, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawCommandPictures(CSurface& s) {
    for (int row = 0; row < Cmd::kCommandRows; ++row)
        for (int column = 0; column < Cmd::kColumnCount; ++column)
            DrawCommandFace(s, Cmd::Cell(row, column), kCommandNames[row], column,
                            IsAttackCommand(row));
    // The hidden command, the same in every column: the enemy's choice is not shown.
    for (int column = 0; column < Cmd::kColumnCount; ++column) {
        const CRect hidden = Cmd::Cell(Cmd::kHiddenRow, column);
        FillVerticalGradient(s, hidden, Rgb(60, 60, 66), Rgb(24, 24, 28));
        DrawFrame(s, hidden, kBevelDark);
        DrawFittedCaption(s, hidden, "敵命令　？？？", 14, Rgb(200, 200, 200), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

constexpr auto kCommandCells = [] {
    std::array<CRect, Cmd::kRowCount * Cmd::kColumnCount> cells{};
    for (int row = 0; row < Cmd::kRowCount; ++row)
        for (int column = 0; column < Cmd::kColumnCount; ++column)
            cells[row * Cmd::kColumnCount + column] = Cmd::Cell(row, column);
    return cells;
}();

// ---- the round window

using namespace LandBattleRoundLayout;

void DrawRoundSides(CSurface& s) {
    for (int side = 0; side < 2; ++side) {
        const CRect& area = kExplosionArea[side];
        DrawTitleBar(s, CRect(area.left, 8, kFlag[side].left - 6, 29), side == 0 ? "侵攻側" : "防御側",
                     side == 0 ? kAttackColour : kDefenceColour);
        DrawWell(s, area);
        DrawWell(s, kCommandName[side]);
        s.Fill(kFlag[side], kNearBlack);
    }
}

void DrawExchangePicture(CSurface& s) {
    const CRect shown(CPoint(0, 0), kExchangeClientSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.3), kNavy);
    DrawBevel(s, shown, kBevelLight, kBevelDark, 2);
    DrawRoundSides(s);
    for (int side = 0; side < 2; ++side) {
        const int left = kExplosionArea[side].left + 3;
        const CRect head(kUnitPoints[side].left, 250, kUnitHits[side].right, 266);
        DrawCaption(s, CRect(kUnitPoints[side].left - 10, head.top, kUnitPoints[side].right, head.bottom), "攻撃点",
                    Label(12, kBevelLight), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        DrawCaption(s, CRect(kUnitShare[side].left - 10, head.top, kUnitShare[side].right, head.bottom), "比率%",
                    Label(12, kBevelLight), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        DrawCaption(s, CRect(kUnitHits[side].left - 20, head.top, kUnitHits[side].right, head.bottom), "予想打撃",
                    Label(12, kBevelLight), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        DrawLabelBefore(s, kUnitPoints[side], left, "対人");
        DrawLabelBefore(s, kTankPoints[side], left, "対戦車");
        for (const CRect* field : {&kUnitPoints[side], &kUnitShare[side], &kUnitHits[side], &kTankPoints[side],
                                   &kTankShare[side], &kTankHits[side]})
            DrawWell(s, *field);
        DrawLabelBefore(s, kWeaponLabel[side], left, "特殊兵器");
        DrawWell(s, kWeaponLabel[side]);
    }
    DrawPanelButton(s, kButton, "攻撃", false, nullptr, 15);
    s.Fill(CRect(0, kExchangeClientSize.cy, kExchangePictureSize.cx, kExchangePictureSize.cy), kNavy);
    DrawPanelButton(s, CRect(kExchangeLitFace, kButtonSize), "攻撃", true, nullptr, 15);
}

void DrawResultsPicture(CSurface& s) {
    const CRect shown(CPoint(0, 0), kResultsClientSize);
    FillVerticalGradient(s, shown, Mix(kPanel, kNavy, 0.3), kNavy);
    DrawBevel(s, shown, kBevelLight, kBevelDark, 2);
    DrawRoundSides(s);
    for (int side = 0; side < 2; ++side) {
        DrawCaption(s, CRect(kLosses[side].left, 250, kLosses[side].right, 266), "損害", Label(12, kBevelLight),
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        DrawWell(s, kLosses[side]);
        DrawLabelBefore(s, kLossPercentage[side], kLosses[side].left, "損耗率");
        DrawWell(s, kLossPercentage[side]);
        DrawWell(s, kMoraleMessage[side]);
    }
    DrawPanelButton(s, kButton, "閉じる", false, nullptr, 15);
    s.Fill(CRect(0, kResultsClientSize.cy, kResultsPictureSize.cx, kResultsPictureSize.cy), kNavy);
    DrawPanelButton(s, CRect(kResultsLitFace, kButtonSize), "閉じる", true, nullptr, 15);
}

constexpr std::array<CRect, 1> kExchangeCells{{CRect(kExchangeLitFace, kButtonSize)}};
constexpr std::array<CRect, 1> kResultsCells{{CRect(kResultsLitFace, kButtonSize)}};

void DrawCommandNames(CSurface& s) {
    for (int c = 0; c < LandBattleCommand::Count; ++c) {
        const CRect row(CPoint(0, c * kCommandNameSize.cy), kCommandNameSize);
        DrawTitleBar(s, row, kCommandNames[c],
                     IsAttackCommand(c) ? kAttackColour : kDefenceColour);
    }
}

constexpr auto kCommandNameCells = [] {
    std::array<CRect, LandBattleCommand::Count> cells{};
    for (int c = 0; c < LandBattleCommand::Count; ++c)
        cells[c] = CRect(CPoint(0, c * kCommandNameSize.cy), kCommandNameSize);
    return cells;
}();

// ---- the explosion strips: the firing side on the left, the enemy's positions on the right

enum class Fire { Rifles, Entrenched, Charge, Night, Armour, Leave };
// Who fires: the Japanese army, the Allied army of a theatre, or either (neutral drab).
enum class Army { Japanese, American, British, Chinese, Soviet, Either };

struct StripKind {
    const char* name;
    Fire fire;
    Army army;
    int theatre; // the ground: 0 Pacific islands, 1 jungle, 2 Chinese plain, 3 the snowy north
    int frames;
};

constexpr StripKind kStrips[] = {
    {kJapaneseFireStrip, Fire::Rifles, Army::Japanese, 0, 6},
    {kJapaneseHoldStrip, Fire::Entrenched, Army::Japanese, 0, 6},
    {kChargeStrip, Fire::Charge, Army::Either, 0, 6},
    {kNightStrip, Fire::Night, Army::Either, 0, 6},
    {kArmourStrip, Fire::Armour, Army::Either, 2, 6},
    {kJapaneseLeaveStrip, Fire::Leave, Army::Japanese, 0, 4},
    // Every theatre's Allied defence and attack share this strip, so it carries no national mark.
    {kAlliedFireStrip, Fire::Rifles, Army::Either, 0, 6},
    {kAlliedHoldStrips[0], Fire::Entrenched, Army::American, 0, 6},
    {kAlliedHoldStrips[1], Fire::Entrenched, Army::British, 1, 6},
    {kAlliedHoldStrips[2], Fire::Entrenched, Army::Chinese, 2, 6},
    {kAlliedHoldStrips[3], Fire::Entrenched, Army::Soviet, 3, 6},
    {kAlliedLeaveStrips[0], Fire::Leave, Army::American, 0, 4},
    {kAlliedLeaveStrips[1], Fire::Leave, Army::British, 1, 4},
    {kAlliedLeaveStrips[2], Fire::Leave, Army::Chinese, 2, 4},
    {kAlliedLeaveStrips[3], Fire::Leave, Army::Soviet, 3, 4},
};
constexpr int kStripCount = static_cast<int>(std::size(kStrips));
constexpr int kMostFrames = 6;

constexpr auto kFrameCells = [] {
    std::array<CRect, kMostFrames> cells{};
    for (int f = 0; f < kMostFrames; ++f)
        cells[f] = CRect(CPoint(0, f * kFrameSize.cy), kFrameSize);
    return cells;
}();

std::uint32_t UniformOf(Army army) {
    switch (army) {
    case Army::Japanese:
        return Rgb(150, 128, 70);
    case Army::American:
        return Rgb(86, 96, 56);
    case Army::British:
        return Rgb(120, 104, 66);
    case Army::Chinese:
        return Rgb(84, 94, 110);
    case Army::Soviet:
        return Rgb(104, 100, 64);
    case Army::Either:
        break;
    }
    return Rgb(92, 88, 70);
}

void DrawGround(CSurface& s, const CRect& frame, int theatre, bool night) {
    static constexpr std::uint32_t kSky[4][2] = {{Rgb(110, 170, 225), Rgb(200, 226, 240)},
                                                 {Rgb(130, 160, 150), Rgb(200, 214, 190)},
                                                 {Rgb(170, 160, 130), Rgb(222, 210, 170)},
                                                 {Rgb(150, 160, 176), Rgb(214, 220, 228)}};
    static constexpr std::uint32_t kEarth[4][2] = {{Rgb(120, 150, 70), Rgb(90, 110, 50)},
                                                   {Rgb(40, 96, 40), Rgb(24, 60, 26)},
                                                   {Rgb(160, 130, 86), Rgb(120, 96, 60)},
                                                   {Rgb(226, 230, 236), Rgb(176, 184, 196)}};
    const int horizon = frame.top + 80;
    std::uint32_t skyTop = kSky[theatre][0], skyBottom = kSky[theatre][1];
    std::uint32_t earthTop = kEarth[theatre][0], earthBottom = kEarth[theatre][1];
    if (night) {
        skyTop = Rgb(6, 8, 24);
        skyBottom = Rgb(24, 30, 56);
        earthTop = Mix(earthTop, kNearBlack, 0.75);
        earthBottom = Mix(earthBottom, kNearBlack, 0.8);
    }
    FillVerticalGradient(s, CRect(frame.left, frame.top, frame.right, horizon), skyTop, skyBottom);
    FillVerticalGradient(s, CRect(frame.left, horizon, frame.right, frame.bottom), earthTop, earthBottom);
    // What grows on the horizon: palms, jungle, bare plain, snowy firs.
    const std::uint32_t growth = night ? Rgb(12, 16, 14) : theatre == 3 ? Rgb(50, 70, 60) : Rgb(30, 70, 30);
    for (int i = 0; i < 6; ++i) {
        const double x = 20 + i * 52 + (i % 2) * 9;
        const double y = horizon;
        if (theatre == 0) {
            DrawThickLine(s, {x, y}, {x + 4, y - 26}, 3, night ? growth : Rgb(110, 84, 50));
            for (int leaf = 0; leaf < 5; ++leaf) {
                const double a = kPi + leaf * kPi / 4;
                DrawThickLine(s, {x + 4, y - 26}, {x + 4 + std::cos(a) * 14, y - 26 + std::sin(a) * 6 + 6}, 2, growth);
            }
        } else if (theatre == 1) {
            FillEllipse(s, x, y - 8, 30, 16, growth);
        } else if (theatre == 2) {
            if (i % 3 == 0) FillPolygon(s, {{x - 18, y}, {x, y - 12}, {x + 22, y}}, Mix(earthTop, kNearBlack, 0.2));
        } else {
            FillPolygon(s, {{x - 8, y}, {x, y - 24}, {x + 8, y}}, growth);
            FillPolygon(s, {{x - 4, y - 12}, {x, y - 24}, {x + 4, y - 12}}, Rgb(236, 240, 244));
        }
    }
    if (night) // stars
        for (int i = 0; i < 24; ++i)
            s.Fill(CRect((i * 53) % 298, frame.top + (i * 31) % 70, (i * 53) % 298 + 1, frame.top + (i * 31) % 70 + 1),
                   Rgb(220, 220, 200));
}

// The national mark of the firing army in the corner; every mark reads the same when the window
// mirrors the strip.
void DrawInsignia(CSurface& s, double cx, double cy, Army army) {
    switch (army) {
    case Army::Japanese:
        s.Fill(CRect(int(cx - 13), int(cy - 9), int(cx + 13), int(cy + 9)), Rgb(244, 244, 240));
        FillEllipse(s, cx, cy, 5.5, 5.5, Rgb(200, 20, 30));
        break;
    case Army::American:
    case Army::Soviet: {
        if (army == Army::American) FillEllipse(s, cx, cy, 10, 10, Rgb(20, 40, 110));
        std::vector<PointF> star;
        for (int i = 0; i < 10; ++i) {
            const double a = -kPi / 2 + i * kPi / 5;
            const double r = i % 2 ? 3.8 : 9.0;
            star.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        FillPolygon(s, star, army == Army::American ? kWhite : Rgb(210, 20, 20));
        break;
    }
    case Army::British:
        FillEllipse(s, cx, cy, 10, 10, Rgb(20, 40, 110));
        FillEllipse(s, cx, cy, 6.5, 6.5, kWhite);
        FillEllipse(s, cx, cy, 3.5, 3.5, Rgb(200, 20, 30));
        break;
    case Army::Chinese:
        FillEllipse(s, cx, cy, 10, 10, Rgb(20, 40, 130));
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            DrawThickLine(s, {cx, cy}, {cx + std::cos(a) * 8, cy + std::sin(a) * 8}, 1.5, kWhite);
        }
        FillEllipse(s, cx, cy, 4.5, 4.5, Rgb(20, 40, 130));
        FillEllipse(s, cx, cy, 3.2, 3.2, kWhite);
        break;
    case Army::Either:
        break;
    }
}

// A soldier standing at (x, feet): facing right with the rifle levelled, or walking away to the
// left with it shouldered; stride swings the legs.
void DrawSoldier(CSurface& s, double x, double feet, double size, std::uint32_t uniform, bool away, double stride) {
    const std::uint32_t dark = Mix(uniform, kNearBlack, 0.45);
    const double h = 34 * size;
    const double hip = feet - h * 0.45;
    const double shoulder = feet - h * 0.8;
    DrawThickLine(s, {x, hip}, {x - 6 * size * stride, feet}, 3.2 * size, dark);
    DrawThickLine(s, {x, hip}, {x + 6 * size * stride, feet}, 3.2 * size, dark);
    FillPolygon(s, {{x - 4 * size, hip}, {x - 5 * size, shoulder}, {x + 5 * size, shoulder}, {x + 4 * size, hip}},
                uniform);
    FillEllipse(s, x, shoulder - 4 * size, 3.6 * size, 3.8 * size, Rgb(214, 176, 140));
    FillEllipse(s, x, shoulder - 6 * size, 4.6 * size, 2.8 * size, dark); // helmet
    if (away)
        DrawThickLine(s, {x + 2 * size, shoulder + 2 * size}, {x + 9 * size, shoulder - 12 * size}, 1.6 * size,
                      Rgb(70, 50, 30));
    else
        DrawThickLine(s, {x - 2 * size, shoulder + 3 * size}, {x + 18 * size, shoulder + 1 * size}, 1.8 * size,
                      Rgb(70, 50, 30));
}

// The muzzle of a levelled rifle.
PointF Muzzle(double x, double feet, double size) { return {x + 18 * size, feet - 34 * size * 0.8 + size}; }

void DrawFlash(CSurface& s, PointF at, double r, bool night) {
    FillEllipse(s, at.x + r * 0.4, at.y, r * 1.3, r * 0.7, night ? Rgb(255, 240, 160) : Rgb(255, 200, 60));
    FillEllipse(s, at.x + r * 0.3, at.y, r * 0.6, r * 0.4, Rgb(255, 252, 230));
}

// Earth thrown up where the fire lands, growing with t and settling into smoke.
void DrawImpact(CSurface& s, double cx, double ground, double size, double t, bool night) {
    if (t <= 0) return;
    t = std::min(t, 1.0);
    const double r = size * (0.3 + 0.7 * std::sin(t * kPi / 2));
    const std::uint32_t dirt = night ? Rgb(60, 50, 40) : Rgb(110, 88, 60);
    FillEllipse(s, cx, ground - r * 0.6, r * 0.8, r, Mix(dirt, Rgb(150, 146, 140), t));
    if (t < 0.75) {
        FillEllipse(s, cx, ground - r * 0.3, r * 0.55, r * 0.45, Rgb(240, 130, 30));
        FillEllipse(s, cx, ground - r * 0.3, r * 0.25, r * 0.2, Rgb(255, 240, 190));
    }
    for (int i = 0; i < 6; ++i) {
        const double a = -kPi + i * kPi / 5;
        const double reach = r * (0.9 + 0.8 * t);
        FillEllipse(s, cx + std::cos(a) * reach, ground - r * 0.5 + std::sin(a) * reach, 1.8, 1.8, dirt);
    }
}

void DrawTank(CSurface& s, double x, double ground, std::uint32_t paint, bool firing) {
    const std::uint32_t dark = Mix(paint, kNearBlack, 0.5);
    FillPolygon(s, {{x - 34, ground - 4}, {x - 38, ground - 14}, {x + 38, ground - 14}, {x + 34, ground - 4}}, dark);
    for (int w = 0; w < 6; ++w)
        FillEllipse(s, x - 28 + w * 11.2, ground - 8, 4.5, 4.5, Rgb(40, 40, 38));
    FillPolygon(s, {{x - 36, ground - 14}, {x - 30, ground - 26}, {x + 32, ground - 26}, {x + 38, ground - 14}}, paint);
    FillPolygon(s, {{x - 14, ground - 26}, {x - 10, ground - 38}, {x + 12, ground - 38}, {x + 16, ground - 26}}, paint);
    DrawThickLine(s, {x + 12, ground - 32}, {x + 50, ground - 33}, 3, dark);
    if (firing) DrawFlash(s, {x + 52, ground - 33}, 9, false);
}

void DrawSandbags(CSurface& s, double left, double right, double ground, std::uint32_t colour) {
    for (int layer = 0; layer < 2; ++layer)
        for (double x = left + layer * 6; x < right; x += 13)
            FillEllipse(s, x, ground - 4 - layer * 7, 7, 4, Mix(colour, Rgb(60, 50, 40), layer * 0.2));
}

void DrawStripFrame(CSurface& s, const StripKind& strip, int f) {
    const CRect frame(CPoint(0, f * kFrameSize.cy), kFrameSize);
    const double t = strip.frames > 1 ? static_cast<double>(f) / (strip.frames - 1) : 1.0;
    const double top = frame.top;
    const bool night = strip.fire == Fire::Night;
    DrawGround(s, frame, strip.theatre, night);
    const std::uint32_t uniform = night ? Mix(UniformOf(strip.army), kNearBlack, 0.55) : UniformOf(strip.army);
    const double ground = top + 150;

    switch (strip.fire) {
    case Fire::Rifles:
    case Fire::Night: {
        if (night) { // a flare hanging over the enemy, sinking as it burns
            const double fy = top + 18 + 30 * t;
            FillEllipse(s, 220, fy, 14, 14, Rgb(120, 110, 70));
            FillEllipse(s, 220, fy, 5, 5, Rgb(255, 255, 220));
        }
        for (int i = 0; i < 4; ++i) {
            const double x = 26 + i * 30 + (i % 2) * 6 + (night ? 50 * t : 0);
            const double feet = ground - 14 + 10 * (i % 2);
            DrawSoldier(s, x, feet, 0.9, uniform, false, night ? std::sin(f + i) : 0.4);
            if ((f + i) % 2 == 0) {
                const PointF m = Muzzle(x, feet, 0.9);
                DrawFlash(s, m, 8, night);
                DrawThickLine(s, {m.x + 12 + 20 * ((f + i) % 3), m.y}, {m.x + 26 + 20 * ((f + i) % 3), m.y + 1}, 1.2,
                              Rgb(255, 230, 140));
            }
        }
        for (int b = 0; b < 3; ++b)
            DrawImpact(s, 215 + b * 30, ground - 6 + 8 * (b % 2), 18, 0.2 + t * 1.2 - 0.25 * b, night);
        break;
    }
    case Fire::Entrenched: {
        // Hidden in a trench behind sandbags and brush, guns and rifles opening up.
        for (int i = 0; i < 3; ++i) {
            const double x = 30 + i * 40;
            DrawSoldier(s, x, ground + 6, 0.85, uniform, false, 0.2);
        }
        DrawSandbags(s, 10, 170, ground + 6, strip.theatre == 3 ? Rgb(200, 200, 196) : Rgb(170, 150, 110));
        FillEllipse(s, 40, ground - 4, 26, 9, Rgb(40, 80, 34));
        FillEllipse(s, 140, ground - 2, 24, 8, Rgb(40, 80, 34));
        // A field gun beside the trench.
        DrawThickLine(s, {150, ground - 10}, {186, ground - 20}, 4, Rgb(60, 62, 58));
        FillEllipse(s, 150, ground - 4, 8, 8, Rgb(50, 50, 48));
        if (f % 2 == 0) DrawFlash(s, {190, ground - 21}, 11, false);
        for (int i = 0; i < 3; ++i)
            if ((f + i) % 2 == 1) DrawFlash(s, Muzzle(30 + i * 40, ground + 6, 0.85), 5, false);
        for (int b = 0; b < 2; ++b)
            DrawImpact(s, 240 + b * 34, ground - 4 + 10 * b, 24, t * 1.3 - 0.3 * b, false);
        break;
    }
    case Fire::Charge: {
        // The line runs at the enemy with fixed bayonets.
        for (int i = 0; i < 5; ++i) {
            const double x = 20 + i * 26 + 90 * t;
            const double feet = ground - 10 + 9 * (i % 2);
            DrawSoldier(s, x, feet, 0.95, uniform, false, (f + i) % 2 ? 1.0 : -1.0);
            const PointF m = Muzzle(x, feet, 0.95);
            DrawThickLine(s, m, {m.x + 8, m.y - 1}, 1.0, Rgb(220, 224, 230)); // the bayonet
        }
        if (f >= 2) DrawImpact(s, 270, ground - 4, 18, (t - 0.3) / 0.7, false);
        for (int i = 0; i < 3; ++i) // dust kicked up behind
            FillEllipse(s, 10 + 90 * t + i * 30, ground + 8, 12, 4, Rgb(170, 150, 110));
        break;
    }
    case Fire::Armour: {
        for (int k = 0; k < 2; ++k) {
            const double x = 60 + k * 70 + 40 * t;
            const double g = ground - 10 + 14 * k;
            FillEllipse(s, x - 50, g - 6, 18 + 10 * t, 7, Rgb(190, 170, 130)); // dust behind
            DrawTank(s, x, g, Rgb(96, 100, 72), (f + k) % 2 == 0);
        }
        for (int b = 0; b < 2; ++b)
            DrawImpact(s, 250 + b * 26, ground - 6 + 12 * b, 22, t * 1.4 - 0.35 * b, false);
        break;
    }
    case Fire::Leave: {
        // The column walks off to the left behind a smoke screen drifting after it; no fire.
        for (int c = 0; c < 4; ++c)
            FillEllipse(s, 270 - c * 22 - 30 * t, ground - 34 - 8 * (c % 2), 26 + 6 * f, 20, Rgb(190, 190, 186));
        for (int i = 0; i < 5; ++i) {
            const double x = 200 - i * 34 - 110 * t;
            if (x < -10) continue;
            DrawSoldier(s, x, ground - 8 + 8 * (i % 2), 0.85, uniform, true, (f + i) % 2 ? 0.9 : -0.9);
        }
        break;
    }
    }
    DrawInsignia(s, 20, top + 16, strip.army);
    // A thin frame that belongs to the picture, so the frames stand apart when one is cut short.
    DrawFrame(s, frame, Mix(kNearBlack, kBevelDark, 0.5));
}

template <int I> void DrawStrip(CSurface& s) {
    for (int f = 0; f < kStrips[I].frames; ++f)
        DrawStripFrame(s, kStrips[I], f);
}

template <size_t... I> std::array<PictureEntry, sizeof...(I) + 5> MakeEntries(std::index_sequence<I...>) {
    return {{
        {kBackground, kBackgroundSize, DrawBattleBackground, kBackgroundCells},
        {LandBattleCommandLayout::kPicture, LandBattleCommandLayout::kPictureSize, DrawCommandPictures,
         kCommandCells},
        {kExchangePicture, kExchangePictureSize, DrawExchangePicture, kExchangeCells},
        {kResultsPicture, kResultsPictureSize, DrawResultsPicture, kResultsCells},
        {kCommandNamesPicture, kCommandNamesPictureSize, DrawCommandNames, kCommandNameCells},
        {kStrips[I].name, CSize(kFrameSize.cx, kFrameSize.cy * kStrips[I].frames), DrawStrip<static_cast<int>(I)>,
         std::span<const CRect>(kFrameCells.data(), static_cast<size_t>(kStrips[I].frames))}...,
    }};
}

} // namespace

std::span<const PictureEntry> LandBattlePictures() {
    static const auto entries = MakeEntries(std::make_index_sequence<kStripCount>());
    return entries;
}

} // namespace assetgen
