// The pictures of the sea-force dialogs of the main map: the destination port with its base list
// and cancel button, the submarine encounter with both forces' panels, the weather icon's place
// and the attack, evade and details buttons, and the fleet encounter order with both fleets'
// panels and the three orders. Below the shown part lie the lit faces.
#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "land/AttackOrderLayout.h"
#include "naval/EntryPortLayout.h"
#include "naval/SubmarineEncounterLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(10, 22, 34);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

// The rows of a force's ships by kind, as the encounter dialogs count them.
constexpr const char* kShipRowNames[] = {"戦艦", "空母", "巡洋艦", "小型艦", "水上機母艦", "大型輸送艦", "輸送船", "油槽船", "その他"};

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

void DrawLabel(CSurface& surface, const CRect& rect, const char* text, int height = 12, UINT format = kLeftLine) {
    TextStyle style;
    style.height = height;
    style.color = kLabel;
    DrawCaption(surface, rect, text, style, format);
}

void DrawFace(CSurface& surface, const CRect& rect, const char* caption, bool lit, bool disabled = false) {
    const std::uint32_t fill = disabled ? Rgb(60, 70, 74) : lit ? kPanelLit : kPanel;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    const std::uint32_t light = lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight;
    DrawBevel(surface, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), light, kBevelDark);
    TextStyle style;
    style.bold = true;
    for (int height : {14, 13, 12, 11}) {
        style.height = height;
        if (CaptionWidth(caption, style) <= rect.Width() - 6) break;
    }
    style.color = disabled ? Rgb(130, 136, 140) : lit ? kYellow : kWhite;
    DrawCaption(surface, rect, caption, style);
}

} // namespace

void DrawEntryPortPicture(CSurface& surface) {
    using namespace EntryPortLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawWell(surface, kListRect);
    DrawFace(surface, kCancelButton, "キャンセル", false);
    DrawFace(surface, CRect(kCancelLitFace, kFaceSize), "キャンセル", true);
    DrawFace(surface, CRect(kCancelDisabledFace, kFaceSize), "キャンセル", false, true);
}

void DrawSubmarineEncounterPicture(CSurface& surface) {
    using namespace SubmarineEncounterLayout;
    DrawDialogPanel(surface, kClientSize);
    // The submarine force on the left, the surface force on the right.
    DrawWell(surface, kSubNameRect);
    DrawLabel(surface, CRect(10, 30, 95, 45), "潜水艦数");
    DrawWell(surface, kSubCountRect);
    DrawWell(surface, kSurfaceNameRect);
    for (int i = 0; i < kSurfaceRowCount; ++i) {
        const CRect value = SurfaceRow(i);
        DrawLabel(surface, CRect(172, value.top, value.left - 2, value.bottom), kShipRowNames[i]);
        DrawWell(surface, value);
    }
    DrawWell(surface, kWeatherIcon);
    DrawLabel(surface, CRect(10, 84, 60, 98), "天候");
    DrawFace(surface, kSubDetailsButton, "詳細", false);
    DrawFace(surface, kSurfaceDetailsButton, "詳細", false);
    TextStyle note;
    note.height = 12;
    note.color = kLabel;
    DrawCaption(surface, CRect(10, 104, 160, 160), "潜水艦隊が敵艦隊と遭遇\n攻撃するか退避するかを\n選んでください",
                note, DT_LEFT | DT_WORDBREAK);
    DrawFace(surface, kAttackButton, "攻撃", false);
    DrawFace(surface, kEvadeButton, "退避", false);
    DrawFace(surface, CRect(kAttackLitFace, kAttackButton.Size()), "攻撃", true);
    DrawFace(surface, CRect(kEvadeLitFace, kEvadeButton.Size()), "退避", true);
    DrawFace(surface, CRect(kDetailsLitFace, kSubDetailsButton.Size()), "詳細", true);
}

void DrawAttackOrderPicture(CSurface& surface) {
    using namespace AttackOrderLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawWell(surface, kEmblem);
    DrawWell(surface, kWeatherIcon);
    // The Japanese fleet on the left, the Allied fleet on the right.
    DrawFace(surface, kJapaneseNameButton, "日本艦隊", false);
    DrawFace(surface, kAlliedNameButton, "連合艦隊", false);
    DrawWell(surface, kJapaneseNameRect);
    DrawWell(surface, kAlliedNameRect);
    for (int i = 0; i < kRowCount; ++i) {
        const CRect japanese = JapaneseRow(i);
        const CRect allied = AlliedRow(i);
        DrawLabel(surface, CRect(12, japanese.top, japanese.left - 2, japanese.bottom), kShipRowNames[i]);
        DrawLabel(surface, CRect(171, allied.top, allied.left - 2, allied.bottom), kShipRowNames[i]);
        DrawWell(surface, japanese);
        DrawWell(surface, allied);
    }
    // The orders: fight (積極), hold back (消極), withdraw (退避).
    constexpr const char* kOrderNames[kOrderCount] = {"積極", "消極", "退避"};
    for (int order = 0; order < kOrderCount; ++order) {
        DrawFace(surface, kOrderButtons[order], kOrderNames[order], false);
        DrawFace(surface, CRect(OrderLitFace(order), kOrderFaceSize), kOrderNames[order], true);
    }
    // The emblem: a red sun on white.
    const CRect emblem(kEmblemFace, kEmblem.Size());
    FillVerticalGradient(surface, emblem, kWhite, kWhite);
    DrawFrame(surface, emblem, kBevelDark);
    FillEllipse(surface, emblem.left + emblem.Width() / 2.0, emblem.top + emblem.Height() / 2.0, 11, 11,
                Rgb(200, 24, 32));
    DrawFace(surface, CRect(kNameLitFace, kJapaneseNameButton.Size()), "艦隊情報", true);
    // A restricted meeting: the enemy carriers strike, and the fleet can only meet them.
    DrawFace(surface, CRect(kRestrictedFace, kOrderFaceSize), "迎え撃つ", false);
    DrawFace(surface, CRect(kRestrictedLitFace, kOrderFaceSize), "迎え撃つ", true);
}

} // namespace assetgen
