#pragma once
// The pictures of a new force's ship selection, "orgback4.bmp" (with the submarine force's title
// "orgback4b.bmp"), and of its name choice, "orgback4a.bmp": every rectangle the dialogs draw into
// or take a face from. The lit faces of the buttons, and the selection's greyed OK, lie in the
// strip below the shown part. The dialogs and the picture generator both draw from these.
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace ForceShipSelectLayout {

inline constexpr const char* kPicture = "orgback4.bmp";
inline constexpr CSize kClientSize{785, 509};
inline constexpr CSize kPictureSize{785, 534};
// For a submarine force its top-left part covers the title.
inline constexpr const char* kSubmarineTitlePicture = "orgback4b.bmp";
inline constexpr CSize kSubmarineTitleSize{180, 38};

inline constexpr CRect kListRect{12, 90, 773, 315};
inline constexpr CRect kBaseDataButton{689, 19, 755, 38};
inline constexpr CRect kCancelButton{587, 484, 681, 509};
inline constexpr CRect kOkButton{691, 484, 785, 509};
inline constexpr CRect kBaseName{585, 21, 685, 36};
// The line under the figures: why the ship under the pointer (or the one last tried) is refused,
// or what a pressed grey OK waits for.
inline constexpr CRect kRefusalLine{12, 486, 580, 506};

inline constexpr int kStripTop = 509;
inline constexpr CPoint kCancelLitFace{kCancelButton.left, kStripTop};
inline constexpr CPoint kOkLitFace{kOkButton.left, kStripTop};
inline constexpr CPoint kBaseDataLitFace{0, kStripTop};
inline constexpr CPoint kOkGreyFace{100, kStripTop};

// The ten ship counts of the base and of the chosen ships: two columns of five rows.
inline constexpr int kCountCount = 10;
inline constexpr int kCountTop = 349;
inline constexpr int kCountPitch = 17;
inline constexpr int kCountHeight = 15;
inline constexpr int kCountRows = 5;
inline constexpr int kBaseCountLeft[2] = {96, 223};
inline constexpr int kChosenCountLeft[2] = {369, 496};
inline constexpr int kCountWidth = 38;
inline constexpr std::array<const char*, kCountCount> kCountLabels{
    "戦艦", "空母", "巡洋艦", "小型艦", "潜水艦", "水上機母艦", "大型輸送艦", "輸送船", "タンカー", "その他",
};
constexpr CRect CountRect(const int (&lefts)[2], int index) {
    const int left = lefts[index / kCountRows];
    const int top = kCountTop + kCountPitch * (index % kCountRows);
    return CRect(left, top, left + kCountWidth, top + kCountHeight);
}
// The ship steps under the counts.
inline constexpr CRect kBaseStepsRect{kBaseCountLeft[0], kCountTop + kCountPitch* kCountRows,
                                      kBaseCountLeft[0] + kCountWidth,
                                      kCountTop + kCountPitch* kCountRows + kCountHeight};
inline constexpr CRect kChosenStepsRect{kChosenCountLeft[0], kCountTop + kCountPitch* kCountRows,
                                        kChosenCountLeft[0] + kCountWidth,
                                        kCountTop + kCountPitch* kCountRows + kCountHeight};

// The chosen ships' figures to the right of the counts, two columns of seven rows: speeds, range,
// the seven materials of their cargo, their fighters and bombers, their troops and tanks.
inline constexpr int kFigureCount = 14;
inline constexpr int kFigureTop = 326;
inline constexpr int kFigureRows = 7;
inline constexpr int kFigureLeft[2] = {610, 720};
inline constexpr int kFigureWidth = 52;
inline constexpr std::array<const char*, kFigureCount> kFigureLabels{
    "戦闘速力", "巡航速力", "航続距離", "原油",   "鉄鉱石", "ボーキ", "鉄",
    "アルミ",   "燃料",     "弾薬",     "戦闘機", "爆撃機", "兵員",   "戦車",
};
constexpr CRect FigureRect(int index) {
    const int left = kFigureLeft[index / kFigureRows];
    const int top = kFigureTop + kCountPitch * (index % kFigureRows);
    return CRect(left, top, left + kFigureWidth, top + kCountHeight);
}
// A figure's label, left of its value; the second column's labels start clear of the first
// column's values, so no label reaches into a value's well.
inline constexpr int kFigureLabelWidth = 59;
inline constexpr int kFigureLabelGap = 3;
constexpr CRect FigureLabelRect(int index) {
    const CRect value = FigureRect(index);
    const int left = index < kFigureRows ? value.left - kFigureLabelGap - kFigureLabelWidth
                                         : kFigureLeft[0] + kFigureWidth + 2 * kFigureLabelGap;
    return CRect(left, value.top, value.left - kFigureLabelGap, value.bottom);
}

inline constexpr const char* kTitle = "艦隊編成";
inline constexpr const char* kSubmarineTitle = "潜水隊編成";
inline constexpr const char* kBaseDataCaption = "基地情報";
inline constexpr const char* kCancelCaption = "キャンセル";
inline constexpr const char* kOkCaption = "決定";

inline constexpr std::array<CRect, 4> kFaceCells{{
    CRect(kCancelLitFace, kCancelButton.Size()),
    CRect(kOkLitFace, kOkButton.Size()),
    CRect(kBaseDataLitFace, kBaseDataButton.Size()),
    CRect(kOkGreyFace, kOkButton.Size()),
}};

} // namespace ForceShipSelectLayout

namespace ForceNameLayout {

inline constexpr const char* kPicture = "orgback4a.bmp";
// The list is wide enough for the longest name, "日本軍第99潜水隊" in the 15-pixel font, beside
// its scroll bar; the typed-name button and the note stand to its right.
inline constexpr CSize kClientSize{282, 398};
inline constexpr CSize kPictureSize{282, 423};
inline constexpr CRect kListRect{11, 31, 171, 362};
inline constexpr CRect kTypedButton{177, 32, 271, 57};
inline constexpr CRect kNote{179, 66, 277, 200};
inline constexpr CRect kCancelButton{94, 366, 188, 391};
inline constexpr int kStripTop = 398;
inline constexpr CPoint kTypedLitFace{0, kStripTop};
inline constexpr CPoint kCancelLitFace{94, kStripTop};

inline constexpr const char* kTitle = "部隊名選択";
inline constexpr const char* kTypedCaption = "名前入力";
inline constexpr const char* kCancelCaption = "キャンセル";

inline constexpr std::array<CRect, 2> kFaceCells{{
    CRect(kTypedLitFace, kTypedButton.Size()),
    CRect(kCancelLitFace, kCancelButton.Size()),
}};

} // namespace ForceNameLayout
