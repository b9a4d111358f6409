#pragma once
// The pictures of the diplomacy screen's two dialogs and where the dialogs take their cells:
// the command menu of a country ("diplocom1.bmp" to "diplocom9.bmp": its rows in four columns,
// normal, lit, disabled, disabled and lit) and the peace terms ("diplosel1.bmp" to
// "diplosel5.bmp": the options and buttons in the shown part, the lit cells below it). The
// dialogs and the picture generator both draw from these.
//
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace DiplomacyCommandLayout {

// Command sets by the diplomacy number of the country: 0 United States ... 8 Free India.
inline constexpr int kModeCount = 9;
inline constexpr int kMaxRows = 6;
inline constexpr CSize kRowSize{98, 25};
inline constexpr int kColumns = 4;
inline constexpr int kNormalColumn = 0;
inline constexpr int kLitColumn = 1;
inline constexpr int kDisabledColumn = 2;
inline constexpr int kDisabledLitColumn = 3;

inline constexpr std::array<const char*, kModeCount> kPictures{
    "diplocom1.bmp", "diplocom2.bmp", "diplocom3.bmp", "diplocom4.bmp", "diplocom5.bmp",
    "diplocom6.bmp", "diplocom7.bmp", "diplocom8.bmp", "diplocom9.bmp",
};
inline constexpr std::array<int, kModeCount> kRowCounts{3, 3, 3, 4, 3, 4, 6, 3, 3};

// What each row offers, as the picture writes it; the last row of every set cancels.
inline constexpr std::array<std::array<const char*, kMaxRows>, kModeCount> kRowLabels{{
    {"和平交渉", "降伏", "キャンセル", nullptr, nullptr, nullptr},
    {"和平交渉", "仲介依頼", "キャンセル", nullptr, nullptr, nullptr},
    {"和平交渉", "仲介依頼", "キャンセル", nullptr, nullptr, nullptr},
    {"宣戦布告", "和平交渉", "仲介依頼", "キャンセル", nullptr, nullptr},
    {"併合", "援助", "キャンセル", nullptr, nullptr, nullptr},
    {"併合", "援助", "艦艇接収", "キャンセル", nullptr, nullptr},
    {"併合", "援助", "艦艇接収", "宣戦布告", "同盟", "キャンセル"},
    {"和平交渉", "仲介依頼", "キャンセル", nullptr, nullptr, nullptr},
    {"援助", "仮政府承認", "キャンセル", nullptr, nullptr, nullptr},
}};

constexpr CSize ClientSize(int mode) {
    return CSize(kRowSize.cx, kRowSize.cy * kRowCounts[static_cast<size_t>(mode)]);
}
constexpr CSize PictureSize(int mode) {
    return CSize(kRowSize.cx * kColumns, kRowSize.cy * kRowCounts[static_cast<size_t>(mode)]);
}
constexpr CRect RowRect(int row) { return CRect(0, kRowSize.cy * row, kRowSize.cx, kRowSize.cy * (row + 1)); }
constexpr CPoint RowCell(int row, int column) { return CPoint(kRowSize.cx * column, kRowSize.cy * row); }

} // namespace DiplomacyCommandLayout

namespace PeaceTalkLayout {

// Dialog modes are diplomacy numbers: 0 United States, 1 Britain, 2 China, 3 USSR, 7 Australia.
inline constexpr int kUsMode = 0;
inline constexpr const char* PictureOf(int mode) {
    switch (mode) {
    case 0:
        return "diplosel5.bmp";
    case 1:
        return "diplosel3.bmp";
    case 2:
        return "diplosel2.bmp";
    case 3:
        return "diplosel1.bmp";
    case 7:
        return "diplosel4.bmp";
    default:
        return nullptr;
    }
}

inline constexpr int kCountryOptions = 4;
inline constexpr int kUsOptions = 6;
inline constexpr int kWidth = 641;
inline constexpr int kCountryHeight = 138;
inline constexpr int kUsHeight = 188;
inline constexpr int kOptionLeft = 13;
inline constexpr int kOptionRight = 627;
inline constexpr int kOptionTop = 8;
inline constexpr int kOptionHeight = 25;
inline constexpr CSize kButtonSize{98, 25};
inline constexpr CSize kOptionCellSize{614, 25};

constexpr bool IsUs(int mode) { return mode == kUsMode; }
constexpr int OptionCount(int mode) { return IsUs(mode) ? kUsOptions : kCountryOptions; }
constexpr CSize ClientSize(int mode) { return CSize(kWidth, IsUs(mode) ? kUsHeight : kCountryHeight); }
// The options' lit cells, then one row of the two buttons' lit cells.
constexpr CSize PictureSize(int mode) {
    return CSize(kWidth, ClientSize(mode).cy + kOptionHeight * OptionCount(mode) + kButtonSize.cy);
}
constexpr CRect OptionRect(int option) {
    return CRect(kOptionLeft, kOptionTop + kOptionHeight * option, kOptionRight,
                 kOptionTop + kOptionHeight * (option + 1));
}
constexpr CRect SelectionBox(int option) { return CRect(19, 16 + kOptionHeight * option, 26, 25 + kOptionHeight * option); }
constexpr CRect CancelButton(int mode) {
    const int top = ClientSize(mode).cy - kButtonSize.cy - 1;
    return CRect(CPoint(438, top), kButtonSize);
}
constexpr CRect DecideButton(int mode) {
    const int top = ClientSize(mode).cy - kButtonSize.cy - 1;
    return CRect(CPoint(542, top), kButtonSize);
}
constexpr CPoint OptionLitCell(int mode, int option) { return CPoint(0, ClientSize(mode).cy + kOptionHeight * option); }
constexpr CPoint CancelLitCell(int mode) {
    return CPoint(0, ClientSize(mode).cy + kOptionHeight * OptionCount(mode));
}
constexpr CPoint DecideLitCell(int mode) {
    return CPoint(kButtonSize.cx, ClientSize(mode).cy + kOptionHeight * OptionCount(mode));
}

// The modes that have a picture, and what their options ask, mildest first.
inline constexpr std::array<int, 5> kModes{3, 2, 1, 7, 0};
inline constexpr std::array<const char*, 5> kTitles{"対ソ講和条件", "対中講和条件", "対英講和条件", "対濠講和条件",
                                                      "対米講和条件"};
inline constexpr std::array<std::array<const char*, kUsOptions>, 5> kOptionLabels{{
    {"占領地を全て返還し講和する", "沿海州の割譲を求める", "イルクーツクを除くシベリアの割譲を求める",
     "シベリア全域の割譲を求める", nullptr, nullptr},
    {"占領地を全て返還し講和する", "広東・上海の保持を求める", "奥地を除く中国全土の保持を求める",
     "中国全土の保持を求める", nullptr, nullptr},
    {"インドを返還しビルマ・マレーを保持する", "インド東部の割譲を求める", "インド全域の割譲を求める",
     "英国の東洋権益全ての放棄を求める", nullptr, nullptr},
    {"濠州を返還し講和する", "濠州北部の割譲を求める", "濠州東部の割譲を求める", "濠州全域の割譲を求める", nullptr,
     nullptr},
    {"本土・朝鮮・台湾・南樺太の保持", "南洋群島の保持", "満州国の承認", "満州国の承認と蘭印油田の共同開発",
     "満州国承認・油田開発・ウェークとグアムの割譲", "太平洋全域の日本支配の承認"},
}};

} // namespace PeaceTalkLayout
