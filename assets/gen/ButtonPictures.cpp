// Buttons, page buttons and title strips: the panels the player clicks and reads.
#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "assets/gen/SheetLayouts.h"

namespace assetgen {

namespace {

enum class ButtonState { Normal, Lit, Selected };

// The largest of the usual text sizes whose caption still fits the face with a margin.
TextStyle FittingStyle(const char* caption, int maxWidth, std::initializer_list<int> heights) {
    TextStyle style;
    for (int height : heights) {
        style.height = height;
        if (CaptionWidth(caption, style) <= maxWidth) break;
    }
    return style;
}

void DrawButton(CSurface& surface, const CRect& rect, const char* caption, ButtonState state,
                std::initializer_list<int> textHeights) {
    // The current page sits pressed in, darker than the others; a lit button is brighter.
    const std::uint32_t fill = state == ButtonState::Normal ? kPanel
                               : state == ButtonState::Lit  ? kPanelLit
                                                            : Mix(kNavy, kPanel, 0.4);
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    const CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    if (state == ButtonState::Selected)
        DrawBevel(surface, inner, kBevelDark, kBevelLight);
    else
        DrawBevel(surface, inner, state == ButtonState::Lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);

    TextStyle style = FittingStyle(caption, rect.Width() - 8, textHeights);
    CRect textRect = inner;
    if (state == ButtonState::Selected) textRect += CPoint(1, 1); // pressed in
    style.color = kBevelDark;
    DrawCaption(surface, textRect + CPoint(1, 1), caption, style);
    style.color = state == ButtonState::Normal ? kWhite : kYellow;
    DrawCaption(surface, textRect, caption, style);
}

} // namespace

void DrawButtonFaces(CSurface& surface, std::span<const char* const> captions) {
    surface.Fill(surface.Bounds(), kPanel);
    for (size_t k = 0; k < captions.size(); ++k) {
        const int y = kButtonFace.cy * static_cast<int>(k);
        DrawButton(surface, CRect(CPoint(0, y), kButtonFace), captions[k], ButtonState::Normal, {16, 14, 12});
        DrawButton(surface, CRect(CPoint(0, kButtonLitTop + y), kButtonFace), captions[k], ButtonState::Lit,
                   {16, 14, 12});
    }
}

void DrawSwitchSheet(CSurface& surface, std::span<const char* const> captions) {
    surface.Fill(surface.Bounds(), kPanel);
    constexpr ButtonState kRows[kSwitchStates] = {ButtonState::Normal, ButtonState::Lit, ButtonState::Selected};
    for (size_t c = 0; c < captions.size(); ++c)
        for (int r = 0; r < kSwitchStates; ++r)
            DrawButton(surface, CRect(CPoint(kSwitchCell.cx * static_cast<int>(c), kSwitchCell.cy * r), kSwitchCell),
                       captions[c], kRows[r], {14, 12});
}

void DrawMissionTitles(CSurface& surface) {
    // The mission names as the game writes them, by mission code.
    static constexpr const char* kMissionNames[kMissionTitleWidths.size()] = {
        "移動",           "哨戒",           "爆撃・高高度",   "爆撃・夜間", "爆撃・昼間", "迎撃・高高度",
        "迎撃・夜間",     "迎撃・昼間",     "迎撃（その他）", "偵察",       "空挺",       "戦略爆撃・高高度",
        "戦略爆撃・夜間", "戦略爆撃・昼間", "航空反撃",
    };
    surface.Fill(surface.Bounds(), kNavy);
    for (size_t i = 0; i < kMissionTitleWidths.size(); ++i) {
        const int top = kMissionTitlePitch * static_cast<int>(i);
        const CRect strip(0, top, kMissionTitleWidths[i], top + kMissionTitleHeight);
        FillVerticalGradient(surface, strip, Mix(kPanel, kWhite, 0.15), Mix(kNavy, kNearBlack, 0.3));
        // Strips overlap by one row: both edges are the same dark line, so either strip looks whole.
        surface.Fill(CRect(strip.left, strip.top, strip.right, strip.top + 1), kBevelDark);
        surface.Fill(CRect(strip.left, strip.bottom - 1, strip.right, strip.bottom), kBevelDark);
        surface.Fill(CRect(strip.left, strip.top + 1, strip.left + 1, strip.bottom - 1), kBevelLight);
        surface.Fill(CRect(strip.right - 1, strip.top + 1, strip.right, strip.bottom - 1), kBevelDark);
        // A gold bar on the left, as on an order sheet.
        surface.Fill(CRect(strip.left + 6, strip.top + 7, strip.left + 10, strip.bottom - 7), Rgb(214, 170, 40));
        const CRect textRect(strip.left + 14, strip.top + 1, strip.right - 4, strip.bottom - 1);
        TextStyle style = FittingStyle(kMissionNames[i], textRect.Width() - 12, {18, 16, 14});
        style.bold = true;
        style.color = kWhite;
        DrawOutlinedCaption(surface, textRect, kMissionNames[i], style, kBevelDark);
    }
}

void DrawOrgSubIcons(CSurface& surface) {
    // Column heads of the flag column by mission: night ability, high-altitude ability, day.
    static constexpr const char* kHeads[kOrgSubCount] = {"夜", "高", "昼"};
    for (int i = 0; i < kOrgSubCount; ++i) {
        const CRect cell(CPoint(kOrgSubCell.cx * i, 0), kOrgSubCell);
        FillVerticalGradient(surface, cell, Mix(kPanel, kWhite, 0.15), Mix(kPanel, kNearBlack, 0.3));
        DrawBevel(surface, cell, kBevelLight, kBevelDark);
        TextStyle style;
        style.height = 14;
        style.color = kYellow;
        DrawCaption(surface, cell, kHeads[i], style);
    }
}

} // namespace assetgen
