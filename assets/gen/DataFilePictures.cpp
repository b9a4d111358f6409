// The save-slot screen's pictures: the screen with the column heads over the slot list's well and
// the back button (its lit face below the shown part), the sheet of the three mode captions, and
// the save information dialog of each mode with its field labels, the field wells and the cancel
// and confirm buttons (their lit faces below the shown part).
#include "assets/gen/Paint.h"
#include "assets/gen/Pictures.h"
#include "shell/DataFileLayout.h"
#include "shell/SaveInfoLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWellBlack = kNearBlack;

// A black well framed as sunk into the panel, one pixel outside the rectangle it stands for.
void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWellBlack); }

void DrawButtonFace(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    const std::uint32_t fill = lit ? kPanelLit : kPanel;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    const CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    DrawBevel(surface, inner, lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    TextStyle style;
    style.height = 14;
    style.bold = true;
    style.color = kBevelDark;
    DrawCaption(surface, inner + CPoint(1, 1), caption, style);
    style.color = lit ? kYellow : kWhite;
    DrawCaption(surface, inner, caption, style);
}

// ---- the screen

using namespace DataFileLayout;

constexpr const char* kBackCaption = "戻る";

void DrawColumnHead(CSurface& surface, Column column, const char* text, int top, int bottom) {
    TextStyle style;
    style.height = 14;
    style.bold = true;
    style.color = kYellow;
    const CRect head(kListRect.left + column.left, top, kListRect.left + column.left + column.width, bottom);
    DrawCaption(surface, head, text, style, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// ---- the captions, in mode order: save, load, delete

constexpr const char* kModeTitles[] = {"データセーブ", "データロード", "データ削除"};
constexpr const char* kModeNotes[] = {"ゲームをスロットに保存します", "保存したゲームを再開します",
                                      "保存したゲームを消去します"};

void DrawModeCaption(CSurface& surface, const CRect& rect, int mode) {
    FillVerticalGradient(surface, rect, Mix(kPanel, kWhite, 0.12), Mix(kPanel, kNavy, 0.6));
    DrawBevel(surface, rect, kBevelLight, kBevelDark, 2);
    TextStyle title;
    title.height = 26;
    title.bold = true;
    title.smooth = true;
    title.color = Rgb(255, 244, 200);
    DrawOutlinedCaption(surface, CRect(rect.left + 12, rect.top + 3, rect.right - 8, rect.top + 34), kModeTitles[mode],
                        title, kBevelDark, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    TextStyle note;
    note.height = 12;
    note.color = kBevelLight;
    DrawCaption(surface, CRect(rect.left + 14, rect.top + 34, rect.right - 8, rect.bottom - 4), kModeNotes[mode], note,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// ---- the information dialog

using SaveInfoLayout::kCancelButton;
using SaveInfoLayout::kCancelLitFace;
using SaveInfoLayout::kConfirmButton;
using SaveInfoLayout::kConfirmLitFace;
using SaveInfoLayout::kFields;

constexpr const char* kFieldLabels[] = {"コメント", "シナリオ", "開始日", "終了日", "現在", "フェイズ"};
constexpr const char* kConfirmCaptions[] = {"セーブ", "ロード", "削除"};
constexpr const char* kPrompts[] = {"このスロットにセーブします", "このデータをロードします", "このデータを削除します"};
constexpr const char* kCancelCaption = "キャンセル";

void DrawSaveInfo(CSurface& surface, int mode) {
    surface.Fill(surface.Bounds(), kNavy);
    const CRect shown(CPoint(0, 0), SaveInfoLayout::kClientSize);
    FillVerticalGradient(surface, shown, Mix(kPanel, kWhite, 0.08), Mix(kPanel, kNavy, 0.5));
    DrawBevel(surface, shown, kBevelLight, kBevelDark);

    TextStyle label;
    label.height = 14;
    label.bold = true;
    label.color = kWhite;
    for (size_t i = 0; i < kFields.size(); ++i) {
        DrawWell(surface, kFields[i]);
        DrawCaption(surface, CRect(8, kFields[i].top, kFields[i].left - 6, kFields[i].bottom), kFieldLabels[i], label,
                    DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    TextStyle prompt;
    prompt.height = 12;
    prompt.color = kYellow;
    DrawCaption(surface, CRect(8, kFields.back().bottom + 2, shown.right - 8, kCancelButton.top - 2), kPrompts[mode],
                prompt);

    DrawButtonFace(surface, kCancelButton, kCancelCaption, false);
    DrawButtonFace(surface, kConfirmButton, kConfirmCaptions[mode], false);
    DrawButtonFace(surface, CRect(kCancelLitFace, kCancelButton.Size()), kCancelCaption, true);
    DrawButtonFace(surface, CRect(kConfirmLitFace, kConfirmButton.Size()), kConfirmCaptions[mode], true);
}

} // namespace

void DrawDataFileScreen(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNavy);
    const CRect shown(CPoint(0, 0), kScreenSize);
    FillVerticalGradient(surface, shown, Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(surface, shown, kBevelLight, kBevelDark, 2);

    // The mode's caption covers this; a sunk frame around it ties it to the screen.
    surface.Fill(kCaptionRect, kPanel);
    DrawBevel(surface,
              CRect(kCaptionRect.left - 2, kCaptionRect.top - 2, kCaptionRect.right + 2, kCaptionRect.bottom + 2),
              kBevelDark, kBevelLight, 2);

    TextStyle hint;
    hint.height = 14;
    hint.color = kBevelLight;
    const CRect hintRect(kCaptionRect.right + 20, kCaptionRect.top, kListRect.right, kCaptionRect.bottom);
    DrawCaption(surface, CRect(hintRect.left, hintRect.top, hintRect.right, hintRect.CenterPoint().y),
                "スロットを選ぶと", hint, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawCaption(surface, CRect(hintRect.left, hintRect.CenterPoint().y, hintRect.right, hintRect.bottom),
                "その内容を確かめてから実行できます", hint, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

    const int headTop = kListRect.top - 26;
    const int headBottom = kListRect.top - 4;
    DrawFrame(surface, CRect(kListRect.left, headTop - 1, kListRect.right, headBottom + 1), kBevelDark);
    DrawColumnHead(surface, kCommentColumn, "コメント", headTop, headBottom);
    DrawColumnHead(surface, kScenarioColumn, "シナリオ", headTop, headBottom);
    DrawColumnHead(surface, kDateColumn, "日付", headTop, headBottom);
    DrawColumnHead(surface, kPhaseColumn, "フェイズ", headTop, headBottom);
    DrawWell(surface, kListRect);

    DrawButtonFace(surface, kBackButton, kBackCaption, false);
    DrawButtonFace(surface, CRect(kBackLitFace, kBackButton.Size()), kBackCaption, true);
}

void DrawDataFileCaptions(CSurface& surface) {
    surface.Fill(surface.Bounds(), kNavy);
    for (int mode = 0; mode < static_cast<int>(kCaptionSources.size()); ++mode)
        DrawModeCaption(surface, kCaptionSources[mode], mode);
}

void DrawSaveInfoSavePicture(CSurface& surface) { DrawSaveInfo(surface, 0); }
void DrawSaveInfoLoadPicture(CSurface& surface) { DrawSaveInfo(surface, 1); }
void DrawSaveInfoDeletePicture(CSurface& surface) { DrawSaveInfo(surface, 2); }

} // namespace assetgen
