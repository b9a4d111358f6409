// The pictures of the new game's ship-class choice ("iniset2.bmp") and of the battle-history
// settings ("option3.bmp"): the shown part with every label and button, and below it the lit
// faces the dialogs copy over a button under the pointer.
#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "politics/HistoryOptionLayout.h"
#include "politics/ShipClassChoiceLayout.h"

namespace assetgen {

namespace {

// ---- the ship-class choice

void DrawShipClassChoice(CSurface& surface) {
    using namespace ShipClassChoiceLayout;
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(surface, shown, Mix(kPanel, kNavy, 0.3), kNavy);
    DrawCaption(surface, CRect(4, 0, kClientSize.cx - 4, kFirstBoxTop), "完成させる艦型を選んで下さい",
                CaptionStyle(11, kBevelLight));
    for (int box = 0; box < kBoxCount; ++box) {
        // A dark well under the closed box, whose selection field covers its top 20 rows.
        const CRect field = BoxRect(box);
        DrawBevel(surface, CRect(field.left - 1, field.top - 1, field.right + 1, field.top + 21), kBevelDark,
                  kBevelLight);
        DrawFittedCaption(surface, NameRect(box), kShipLabels[box], 13, kWhite, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    DrawPanelButton(surface, kOkButton, "決定", false, nullptr, 14);
    surface.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    DrawPanelButton(surface, CRect(kOkLitFace, kOkButton.Size()), "決定", true, nullptr, 14);
}

// ---- the battle-history settings

using namespace HistoryOptionLayout;

constexpr const char* kRowLabels[kRowCount] = {
    "戦闘履歴の記録", "陸戦の記録規模", "航空戦の記録規模", "海戦の記録規模",
    "竣工艦の記録",   "喪失艦の記録",   "生産の記録",
};
constexpr const char* kOnOff[2] = {"記録する", "記録しない"};
constexpr const char* kThresholds[3] = {"50以上", "100以上", "200以上"};
constexpr const char* kShipChoices[3] = {"全艦", "主要艦のみ", "記録しない"};

const char* ButtonCaption(int row, int button) {
    switch (row) {
    case CHistoryOptions::kLandThreshold:
    case CHistoryOptions::kAirThreshold:
    case CHistoryOptions::kSeaThreshold:
        return kThresholds[button];
    case CHistoryOptions::kCompletions:
    case CHistoryOptions::kLosses:
        return kShipChoices[button];
    default:
        return kOnOff[button];
    }
}

void DrawChoice(CSurface& surface, CPoint at, int row, int button, bool lit) {
    const CRect rect(at, kButtonSize);
    const CRect marker(at + kMarkerOffset, kMarkerSize);
    DrawPanelButton(surface, rect, ButtonCaption(row, button), lit, &marker, 12);
}

void DrawHistoryOption(CSurface& surface) {
    const CRect shown(CPoint(0, 0), kClientSize);
    FillVerticalGradient(surface, shown, Mix(kPanel, kNavy, 0.3), kNavy);
    TextStyle title = CaptionStyle(20, kWhite, true);
    title.face = Face::PMincho;
    DrawOutlinedCaption(surface, CRect(0, 8, kClientSize.cx, 40), "戦闘履歴設定", title, kNearBlack);
    DrawCaption(surface, CRect(10, 40, kClientSize.cx - 10, kRowTop[0] - 2),
                "記録規模：両軍の参加兵力がこの数に届かない戦闘は記録しません", CaptionStyle(11, kBevelLight));
    for (int row = 0; row < kRowCount; ++row) {
        DrawFittedCaption(surface, CRect(10, kRowTop[row], kButtonLeft[0] - 8, kRowTop[row] + kButtonSize.cy),
                          kRowLabels[row], 13, kWhite, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        // Right to left, so that the shared column shows the right-hand button's edge.
        for (int button = ButtonsInRow(row) - 1; button >= 0; --button)
            DrawChoice(surface, ButtonRect(row, button).TopLeft(), row, button, false);
    }
    DrawPanelButton(surface, kOkButton, "閉じる", false, nullptr, 14);

    // Below the shown part: the lit faces at the offsets the dialog copies them from.
    surface.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    for (int row : {CHistoryOptions::kRecording, CHistoryOptions::kLandThreshold, CHistoryOptions::kAirThreshold,
                    CHistoryOptions::kCompletions})
        for (int button = 0; button < ButtonsInRow(row); ++button)
            DrawChoice(surface, LitFace(row, button), row, button, true);
    DrawPanelButton(surface, CRect(kOkLitFace, kOkButton.Size()), "閉じる", true, nullptr, 14);
}

} // namespace

void DrawShipClassChoicePicture(CSurface& surface) { DrawShipClassChoice(surface); }

void DrawHistoryOptionPicture(CSurface& surface) { DrawHistoryOption(surface); }

} // namespace assetgen
