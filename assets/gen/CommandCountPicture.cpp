// The operation-commands dialog's picture: the three choices with their marker wells and the
// confirm button in the shown part, and below it the lit faces the dialog copies over an item
// under the pointer.
#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "shell/CommandCountLayout.h"

namespace assetgen {

namespace {

using namespace CommandCountLayout;

constexpr const char* kChoiceLabels[kChoiceCount] = {"30 コマンド", "40 コマンド", "50 コマンド"};
constexpr const char* kConfirmLabel = "決定";

// A marker well at the choice's marker; the dialog fills the marker itself.
void DrawMarkerWell(CSurface& surface, const CRect& item) {
    const CRect marker(item.TopLeft() + kMarkerOffset, kMarkerSize);
    DrawBevel(surface, CRect(marker.left - 1, marker.top - 1, marker.right + 1, marker.bottom + 1), kBevelDark,
              kBevelLight);
    surface.Fill(marker, kNearBlack);
}

void DrawFace(CSurface& surface, const CRect& rect, const char* caption, bool lit, bool markerWell) {
    const std::uint32_t fill = lit ? kPanelLit : kPanel;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    const CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    DrawBevel(surface, inner, lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    if (markerWell) DrawMarkerWell(surface, rect);

    // A choice's caption sits right of its marker.
    CRect text = inner;
    if (markerWell) text.left = rect.left + kMarkerOffset.cx + kMarkerSize.cx + 4;
    TextStyle style;
    style.height = 14;
    style.bold = true;
    style.color = kBevelDark;
    DrawCaption(surface, text + CPoint(1, 1), caption, style);
    style.color = lit ? kYellow : kWhite;
    DrawCaption(surface, text, caption, style);
}

} // namespace

void DrawCommandCountPicture(CSurface& surface) {
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(surface, shown, Mix(kPanel, kNavy, 0.3), kNavy);

    for (int choice = 0; choice < kChoiceCount; ++choice)
        DrawFace(surface, ChoiceRect(choice), kChoiceLabels[choice], false, true);

    TextStyle note;
    note.height = 12;
    note.color = kBevelLight;
    DrawCaption(surface, CRect(4, ChoiceRect(kChoiceCount - 1).bottom, kClientSize.cx - 4, kConfirmButton.top),
                "ターン毎のコマンド数", note);
    DrawFace(surface, kConfirmButton, kConfirmLabel, false, false);

    // Below the shown part: the lit faces, each at the offset the dialog copies it from.
    surface.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    for (int choice = 0; choice < kChoiceCount; ++choice)
        DrawFace(surface, CRect(LitFace(choice), kItemSize), kChoiceLabels[choice], true, true);
    DrawFace(surface, CRect(LitFace(kConfirmFace), kItemSize), kConfirmLabel, true, false);
}

} // namespace assetgen
