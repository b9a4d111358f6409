// The text-input dialog's pictures: a dark panel with the sunken black wells of the name field and
// the list, the Cancel and OK buttons, and below the shown part the lit Cancel, the lit OK and the
// disabled OK faces. The restore's picture has no field: its list reaches up to the top.
#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "shell/TextInputLayout.h"

namespace assetgen {

namespace {

using namespace TextInputLayout;

enum class FaceState { Normal, Lit, Disabled };

// The controls paint their own black over it; the art itself keeps off the pure black key.
constexpr std::uint32_t kWellBlack = kNearBlack;
constexpr std::uint32_t kDisabledText = Rgb(120, 136, 140);

// A black well framed as sunk into the panel, one pixel outside the rectangle the control covers.
void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWellBlack); }

void DrawFace(CSurface& surface, const CRect& rect, const char* caption, FaceState state) {
    const std::uint32_t fill = state == FaceState::Lit        ? kPanelLit
                               : state == FaceState::Disabled ? Mix(kPanel, kNavy, 0.6)
                                                              : kPanel;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    const CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    const std::uint32_t light = state == FaceState::Lit        ? Mix(kBevelLight, kYellow, 0.5)
                                : state == FaceState::Disabled ? Mix(kBevelLight, kNavy, 0.5)
                                                               : kBevelLight;
    DrawBevel(surface, inner, light, kBevelDark);

    TextStyle style;
    style.bold = true;
    for (int height : {14, 13, 12}) {
        style.height = height;
        if (CaptionWidth(caption, style) <= rect.Width() - 8) break;
    }
    if (state != FaceState::Disabled) {
        style.color = kBevelDark;
        DrawCaption(surface, inner + CPoint(1, 1), caption, style);
    }
    style.color = state == FaceState::Lit ? kYellow : state == FaceState::Disabled ? kDisabledText : kWhite;
    DrawCaption(surface, inner, caption, style);
}

void DrawPanel(CSurface& surface, bool withField) {
    surface.Fill(surface.Bounds(), kNavy);
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(surface, shown, Mix(kPanel, kWhite, 0.08), Mix(kPanel, kNavy, 0.5));
    DrawBevel(surface, shown, kBevelLight, kBevelDark);
    if (withField) DrawWell(surface, kEditRect);
    DrawWell(surface, withField ? kListRect : kRestoreListRect);
    DrawFace(surface, kCancelRect, kCancelCaption, FaceState::Normal);
    DrawFace(surface, kOkRect, kOkCaption, FaceState::Normal);
    DrawFace(surface, CRect(kCancelLitFace, kCancelRect.Size()), kCancelCaption, FaceState::Lit);
    DrawFace(surface, CRect(kOkLitFace, kOkRect.Size()), kOkCaption, FaceState::Lit);
    DrawFace(surface, CRect(kOkDisabledFace, kOkRect.Size()), kOkCaption, FaceState::Disabled);
}

} // namespace

void DrawTextInputPicture(CSurface& surface) { DrawPanel(surface, true); }

void DrawRestoreChoicePicture(CSurface& surface) { DrawPanel(surface, false); }

} // namespace assetgen
