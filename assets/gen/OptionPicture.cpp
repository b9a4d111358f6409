// The environment dialog's picture: the five settings with an ON and an OFF button each, their lamp
// wells and the close button in the shown part, and below it the lit and disabled faces the
// dialog copies over a button.
#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "shell/EnvironmentLayout.h"

namespace assetgen {

namespace {

using namespace EnvironmentLayout;

enum class FaceState { Normal, Lit, Disabled };

// What each row switches, in row order. The left button turns it on (the music plays, the
// animation is shown), the right one off.
constexpr const char* kRowLabels[kRowCount] = {
    "BGM（音楽）",
    "効果音",
    "航空戦・空襲のアニメーション",
    "艦船被害のアニメーション",
    "戦闘の爆発・接近アニメーション",
};
constexpr const char* kSideCaptions[2] = {"ON", "OFF"};

constexpr std::uint32_t kDisabledFill = Rgb(52, 60, 64);
constexpr std::uint32_t kDisabledText = Rgb(120, 128, 132);

// A lamp well at the button's lamp position; the dialog fills the lamp itself.
void DrawLampWell(CSurface& surface, const CRect& button) {
    const CRect lamp(button.TopLeft() + kLampOffset, kLampSize);
    DrawBevel(surface, CRect(lamp.left - 1, lamp.top - 1, lamp.right + 1, lamp.bottom + 1), kBevelDark, kBevelLight);
    surface.Fill(lamp, kNearBlack);
}

void DrawFace(CSurface& surface, const CRect& rect, const char* caption, FaceState state, bool lampWell) {
    const std::uint32_t fill = state == FaceState::Normal ? kPanel
                               : state == FaceState::Lit  ? kPanelLit
                                                          : kDisabledFill;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    const CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    const std::uint32_t light = state == FaceState::Lit        ? Mix(kBevelLight, kYellow, 0.5)
                                : state == FaceState::Disabled ? Mix(kBevelLight, kDisabledFill, 0.6)
                                                               : kBevelLight;
    DrawBevel(surface, inner, light, kBevelDark);
    if (lampWell) DrawLampWell(surface, rect);

    // The caption sits right of the lamp, where there is one.
    CRect text = inner;
    if (lampWell) text.left = rect.left + kLampOffset.cx + kLampSize.cx + 2;
    TextStyle style;
    style.height = 14;
    style.bold = true;
    if (state != FaceState::Disabled) {
        style.color = kBevelDark;
        DrawCaption(surface, text + CPoint(1, 1), caption, style);
    }
    style.color = state == FaceState::Normal ? kWhite : state == FaceState::Lit ? kYellow : kDisabledText;
    DrawCaption(surface, text, caption, style);
}

} // namespace

void DrawOptionPicture(CSurface& surface) {
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(surface, shown, Mix(kPanel, kNavy, 0.3), kNavy);

    TextStyle title;
    title.height = 24;
    title.bold = true;
    title.color = kYellow;
    DrawOutlinedCaption(surface, CRect(20, 12, 300, 44), "環境設定", title, kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);

    // The rows on a sunken panel, the ON column and the OFF column headed.
    const CRect panel(12, ButtonRect(0, kLeft).top - 8, kClientSize.cx - 12,
                      ButtonRect(kRowCount - 1, kLeft).bottom + 8);
    surface.Fill(panel, Mix(kNavy, kNearBlack, 0.35));
    DrawBevel(surface, panel, kBevelDark, kBevelLight);
    TextStyle head;
    head.height = 12;
    head.color = kBevelLight;
    for (int side : {kLeft, kRight}) {
        const CRect button = ButtonRect(0, side);
        DrawCaption(surface, CRect(button.left, panel.top - 16, button.right, panel.top - 2),
                    side == kLeft ? "再生・表示" : "停止・省略", head);
    }

    TextStyle label;
    label.height = 16;
    label.color = kWhite;
    for (int row = 0; row < kRowCount; ++row) {
        const CRect left = ButtonRect(row, kLeft);
        DrawCaption(surface, CRect(24, left.top, left.left - 8, left.bottom), kRowLabels[row], label,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        // The right button overlaps the left one by a column; drawn last, its edge is the one seen.
        for (int side : {kLeft, kRight})
            DrawFace(surface, ButtonRect(row, side), kSideCaptions[side], FaceState::Normal, true);
    }

    TextStyle note;
    note.height = 12;
    note.color = kBevelLight;
    DrawCaption(surface, CRect(20, kCloseButton.top, kCloseButton.left - 8, kCloseButton.bottom),
                "クリックですぐに切り替わります（終了時に保存）", note, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawFace(surface, kCloseButton, "閉じる", FaceState::Normal, false);

    // Below the shown part: the faces, each at the offset the dialog copies it from.
    surface.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    DrawFace(surface, CRect(kLitLeftFace, kButtonSize), kSideCaptions[kLeft], FaceState::Lit, true);
    DrawFace(surface, CRect(kDisabledLeftFace, kButtonSize), kSideCaptions[kLeft], FaceState::Disabled, true);
    DrawFace(surface, CRect(kLitRightFace, kButtonSize), kSideCaptions[kRight], FaceState::Lit, true);
    DrawFace(surface, CRect(kDisabledRightFace, kButtonSize), kSideCaptions[kRight], FaceState::Disabled, true);
    DrawFace(surface, CRect(kLitCloseFace, kCloseButton.Size()), "閉じる", FaceState::Lit, false);
}

} // namespace assetgen
