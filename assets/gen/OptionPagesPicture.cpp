// The two pages of the scenario-settings screen: the settings page with its eighteen rows and the
// hit-rate page with sixteen weapon kinds for each side. Every choice button carries its label in
// pure black on a mid-tone face, because the screen lights a label by turning its black pixels
// white; the marker wells are left for the screen to fill. Below the shown part lie the lit
// bottom button and the disabled look of a two-button row.
#include <array>
#include <cstdio>

#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "editors/OptionLayout.h"
#include "model/SinarioTables.h"

namespace assetgen {

namespace {

using namespace OptionLayout;

constexpr std::uint32_t kLabelBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kFaceTop = Rgb(156, 196, 204);
constexpr std::uint32_t kFaceBottom = Rgb(104, 148, 160);
constexpr std::uint32_t kDisabledFill = Rgb(70, 76, 80);
constexpr std::uint32_t kDisabledText = Rgb(140, 146, 150);
constexpr std::uint32_t kNoteColor = Rgb(170, 214, 224);

struct SettingsRowText {
    const char* label;
    std::array<const char*, kMaxButtons> buttons;
    const char* note;
};

// In row order; the buttons in the order of the layout.
constexpr std::array<SettingsRowText, kSettingsRowCount> kSettingsTexts{{
    {"ソ連国境の兵力判定", {"全部隊", "兵員のみ"}, "ソ連参戦の判定で数える国境の兵力"},
    {"タイ同盟時の守備隊", {"残す", "解除"}, "同盟時タイ根拠地の部隊・物資を残すか"},
    {"敵艦隊名の表示", {"実名", "伏せる"}, "伏せると「敵艦隊」「敵潜水隊」と表示"},
    {"Ｕボート派遣", {"×1.0", "×1.5", "×2.0"}, "潜水艦特殊任務で来るＵボートの数"},
    {"攻撃回数制限", {"10回", "15回", "20回", "無制限"}, "一度の攻撃命令で攻撃できる回数"},
    {"米魚雷の不発", {"あり", "なし"}, "43年6月まで30%・44年1月まで15%"},
    {"日本潜水艦の騒音", {"あり", "なし"}, "呂500型以外は被爆雷・被探知1.2倍"},
    {"年次の命中率修正", {"あり", "なし"}, "砲撃・雷撃の命中率を陣営と年で修正"},
    {"日付による士気", {"あり", "なし"}, "なしのとき根拠地の士気は双方4"},
    {"新編艦隊の戦闘", {"昼戦", "夜戦"}, "新しく編成した艦隊の戦闘時間"},
    {"入港した艦隊", {"自動解散", "確認"}, "味方根拠地に入港した艦隊の解散"},
    {"航空戦の先手変動", {"あり", "なし"}, "機種ごとに先手を乱数で増減する"},
    {"艦の解体", {"ドック", "即時"}, "ドックで解体か確認して即時（新規時のみ）"},
    {"根拠地の対空砲", {"1.5倍", "2倍", "無制限"}, "n機の空襲に射撃できる高角砲の数"},
    {"艦艇の機銃", {"6倍", "9倍", "無制限"}, "n機の攻撃に射撃できる機銃の数"},
    {"水平爆撃の対艦", {"×0.6", "×0.8", "×1.0"}, "艦船に対する水平爆撃の命中率"},
    {"攻撃目標の喪失", {"判定", "しない"}, "空襲部隊が目標を見失う判定"},
    {"迎撃機の発進基地", {"目標外", "最寄り"}, "目標以外の最寄りか単に最寄りの基地"},
}};

// Weapon kinds 0 to 15.
constexpr std::array<const char*, kHitRateKinds> kHitRateLabels{
    "海戦の砲撃",
    "海戦の雷撃",
    "艦砲射撃（対根拠地）",
    "根拠地砲台（対艦）",
    "潜水艦の雷撃",
    "爆雷攻撃",
    "対空砲火（昼間ほか）",
    "根拠地対空（夜間）",
    "根拠地対空（高高度）",
    "艦の対空（急降下）",
    "艦の対空（雷撃機）",
    "急降下爆撃",
    "水平爆撃",
    "航空雷撃",
    "夜間爆撃",
    "高高度爆撃",
};

// Group headings in the gaps between the hit-rate rows: the kind they head and their text.
struct Heading {
    int kind;
    const char* text;
};
constexpr std::array<Heading, 4> kHitRateHeadings{{
    {0, "砲撃・雷撃"},
    {6, "根拠地・艦の対空"},
    {9, "艦の対空"},
    {11, "航空攻撃"},
}};

void DrawBackground(CSurface& surface, const char* title) {
    FillVerticalGradient(surface, CRect(CPoint(0, 0), kClientSize), Mix(kPanel, kNavy, 0.3), kNavy);
    TextStyle style;
    style.height = 24;
    style.bold = true;
    style.color = kYellow;
    DrawOutlinedCaption(surface, CRect(16, 24, 228, 58), title, style, kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// A face with a marker well; its label in pure black, right of the marker.
void DrawChoiceFace(CSurface& surface, const CRect& rect, const CRect& marker, const char* label, int textHeight) {
    FillVerticalGradient(surface, rect, kFaceTop, kFaceBottom);
    DrawBevel(surface, rect, kBevelLight, kBevelDark);
    DrawBevel(surface, CRect(marker.left - 1, marker.top - 1, marker.right + 1, marker.bottom + 1), kBevelDark,
              kBevelLight);
    surface.Fill(marker, kNearBlack);
    TextStyle style;
    style.height = textHeight;
    style.color = kLabelBlack;
    DrawCaption(surface, LabelRect(rect, marker), label, style);
}

void DrawTabs(CSurface& surface) {
    constexpr std::array<const char*, kPageCount> kTabLabels{"基本設定", "命中率"};
    for (int page = 0; page < kPageCount; ++page)
        DrawChoiceFace(surface, kTabs[page], kTabMarkers[page], kTabLabels[page], 14);
}

void DrawBottomFace(CSurface& surface, const CRect& rect, bool lit) {
    FillVerticalGradient(surface, rect, Mix(lit ? kPanelLit : kPanel, kWhite, 0.2), Mix(kPanel, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    DrawBevel(surface, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1),
              lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    TextStyle style;
    style.height = 14;
    style.bold = true;
    style.color = lit ? kYellow : kWhite;
    DrawCaption(surface, rect, "設定終了", style);
}

// Below the shown part: the lit bottom button and the disabled pair of buttons.
void DrawFaces(CSurface& surface) {
    surface.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    DrawBottomFace(surface, CRect(kBottomLitFace, kBottomButton.Size()), true);
    const CRect disabled = kDisabledFace;
    surface.Fill(disabled, kDisabledFill);
    for (int button = 0; button < 2; ++button) {
        const CRect face(CPoint(disabled.left + 72 * button, disabled.top), kButtonSize);
        DrawBevel(surface, face, Mix(kBevelLight, kDisabledFill, 0.6), kBevelDark);
        const CRect marker = MarkerRect(face);
        surface.Fill(marker, kNearBlack);
        TextStyle style;
        style.height = 12;
        style.color = kDisabledText;
        DrawCaption(surface, LabelRect(face, marker), "使用不可", style);
    }
}

void DrawRowLabel(CSurface& surface, const CRect& rect, const char* text) {
    TextStyle style;
    style.height = 14;
    style.color = kWhite;
    DrawCaption(surface, rect, text, style, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void DrawNote(CSurface& surface, const CRect& rect, const char* text) {
    TextStyle style;
    style.height = 12;
    style.color = kNoteColor;
    DrawCaption(surface, rect, text, style, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

} // namespace

void DrawOptionSettingsPicture(CSurface& surface) {
    DrawBackground(surface, "シナリオ設定");
    DrawTabs(surface);
    const CRect panel(8, kSettingsRows[0].top - 4, kClientSize.cx - 8, kSettingsRows.back().top + kButtonSize.cy + 4);
    surface.Fill(panel, Mix(kNavy, kNearBlack, 0.35));
    DrawBevel(surface, panel, kBevelDark, kBevelLight);
    for (int row = 0; row < kSettingsRowCount; ++row) {
        const SettingsRowText& text = kSettingsTexts[row];
        const CRect first = ButtonRect(kSettingsPage, row, 0);
        const CRect last = ButtonRect(kSettingsPage, row, ButtonCount(kSettingsPage, row) - 1);
        // Room for any int: GCC's format check loses the loop's bounds in some builds.
        char number[12];
        std::snprintf(number, sizeof number, "%2d", row + 1);
        DrawNote(surface, CRect(14, first.top, 32, first.bottom), number);
        DrawRowLabel(surface, CRect(34, first.top, first.left - 4, first.bottom), text.label);
        // The right-hand button overlaps its neighbour by a column; drawn last, its edge is seen.
        for (int button = 0; button < ButtonCount(kSettingsPage, row); ++button) {
            const CRect rect = ButtonRect(kSettingsPage, row, button);
            DrawChoiceFace(surface, rect, MarkerRect(rect), text.buttons[button], 12);
        }
        DrawNote(surface, CRect(last.right + 8, first.top, kClientSize.cx - 12, first.bottom), text.note);
    }
    TextStyle hint;
    hint.height = 12;
    hint.color = kNoteColor;
    DrawCaption(surface, CRect(16, kBottomButton.top, kBottomButton.left - 8, kBottomButton.bottom),
                "クリックした設定はすぐにシナリオへ書き込まれます", hint, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawBottomFace(surface, kBottomButton, false);
    DrawFaces(surface);
}

void DrawOptionHitRatePicture(CSurface& surface) {
    DrawBackground(surface, "命中率設定");
    DrawTabs(surface);
    const CRect panel(8, kHitRateTops[0] - 26, kClientSize.cx - 8, kHitRateTops.back() + kButtonSize.cy + 4);
    surface.Fill(panel, Mix(kNavy, kNearBlack, 0.35));
    DrawBevel(surface, panel, kBevelDark, kBevelLight);
    TextStyle side;
    side.height = 14;
    side.bold = true;
    side.color = kYellow;
    DrawCaption(surface, CRect(kJapaneseLefts[0], panel.top + 2, kJapaneseLefts[2] + kButtonSize.cx, panel.top + 20),
                "日本軍", side);
    DrawCaption(surface, CRect(kAlliedLefts[0], panel.top + 2, kAlliedLefts[2] + kButtonSize.cx, panel.top + 20),
                "連合軍", side);
    for (const Heading& heading : kHitRateHeadings) {
        const int top = kHitRateTops[heading.kind];
        TextStyle style;
        style.height = 12;
        style.bold = true;
        style.color = kYellow;
        DrawCaption(surface, CRect(16, top - 20, 300, top - 2), heading.text, style,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    for (int kind = 0; kind < kHitRateKinds; ++kind) {
        const CRect first = ButtonRect(kHitRatePage, 2 * kind, 0);
        DrawRowLabel(surface, CRect(28, first.top, first.left - 4, first.bottom), kHitRateLabels[kind]);
        // Each level's button says the hit rate it gives.
        for (int s = 0; s < 2; ++s) {
            for (int level = 0; level < kHitRateButtons; ++level) {
                const CRect rect = ButtonRect(kHitRatePage, 2 * kind + s, level);
                char label[16];
                std::snprintf(label, sizeof label, "%d%%", kBaseHitRates[kind][level]);
                DrawChoiceFace(surface, rect, MarkerRect(rect), label, 12);
            }
        }
    }
    TextStyle hint;
    hint.height = 12;
    hint.color = kNoteColor;
    DrawCaption(surface, CRect(16, kBottomButton.top, kBottomButton.left - 8, kBottomButton.bottom),
                "各兵器の基本命中率を陣営ごとに３段階から選びます", hint, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawBottomFace(surface, kBottomButton, false);
    DrawFaces(surface);
}

} // namespace assetgen
