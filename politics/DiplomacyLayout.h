#pragma once
// The diplomacy map "diplomap1.bmp" and every rectangle the screen takes from it: the 800 x 519
// map it shows, the nine country buttons with their state colour boxes, and below the map the
// cells of the buttons (lit and disabled faces of the countries, the end button's lit face and
// the return button's two faces of the view-only map). The screen and the picture generator both
// draw from these, so the art and the buttons agree.
//
// Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace DiplomacyLayout {

inline constexpr const char* kPicture = "diplomap1.bmp";
inline constexpr CSize kMapSize{800, 519};
inline constexpr CSize kPictureSize{800, 594};

// A country button, in the screen's order; country is the diplomacy number of the header
// (0 United States ... 8 Free India).
struct CountryButton {
    int country;
    const char* label;
    CRect rect;
    CRect colourBox;
    CPoint litCell;
    CPoint disabledCell;
};

inline constexpr int kCountryButtons = 9;
inline constexpr CSize kCountryButtonSize{92, 25};
// The diplomacy numbers the buttons use.
inline constexpr int kUsa = 0;
inline constexpr int kBritain = 1;
inline constexpr int kChina = 2;
inline constexpr int kSoviet = 3;
inline constexpr int kManchukuo = 4;
inline constexpr int kIndochina = 5;
inline constexpr int kThailand = 6;
inline constexpr int kAustralia = 7;
inline constexpr int kFreeIndia = 8;

inline constexpr std::array<CountryButton, kCountryButtons> kButtons{{
    {kSoviet, "ソ連", {259, 87, 351, 112}, {265, 95, 272, 104}, {368, 519}, {368, 544}},
    {kBritain, "英国", {44, 191, 136, 216}, {50, 199, 57, 208}, {0, 519}, {0, 544}},
    {kChina, "中国", {220, 158, 312, 183}, {226, 166, 233, 175}, {460, 519}, {460, 544}},
    {kAustralia, "濠州", {330, 292, 422, 317}, {336, 300, 343, 309}, {184, 519}, {184, 544}},
    {kThailand, "タイ", {117, 237, 209, 262}, {123, 245, 130, 254}, {552, 569}, {644, 569}},
    {kIndochina, "仏印", {337, 225, 429, 250}, {343, 233, 350, 242}, {552, 519}, {552, 544}},
    {kFreeIndia, "自由インド", {195, 281, 287, 306}, {201, 289, 208, 298}, {644, 519}, {644, 544}},
    {kManchukuo, "満州", {388, 134, 480, 159}, {394, 142, 401, 151}, {276, 519}, {276, 544}},
    {kUsa, "米国", {568, 156, 660, 181}, {574, 164, 581, 173}, {92, 519}, {92, 544}},
}};

// The end button; in view-only mode the return button's faces are copied over it and its lit cell.
inline constexpr CRect kEndButton{700, 475, 794, 500};
inline constexpr CPoint kEndLitCell{0, 569};
inline constexpr CPoint kReturnCell{216, 569};
inline constexpr CPoint kReturnLitCell{310, 569};

// Texts.
inline constexpr CRect kDateRect{462, 11, 665, 26};
inline constexpr CRect kWarWillRect{761, 391, 789, 406};
inline constexpr CRect kStatusLine{3, 500, 703, 519};
// The state names and relation values: three columns of three rows, country i in column i / 3
// and row i % 3 (diplomacy numbers).
inline constexpr std::array<int, 3> kStateLeft{70, 286, 502};
inline constexpr int kStateWidth = 115;
inline constexpr std::array<int, 3> kRelationLeft{188, 404, 620};
inline constexpr int kRelationWidth = 30;
inline constexpr std::array<int, 3> kTextRowTop{412, 429, 446};
inline constexpr int kTextRowHeight = 15;

constexpr CRect StateRect(int country) {
    const int left = kStateLeft[static_cast<size_t>(country / 3)];
    const int top = kTextRowTop[static_cast<size_t>(country % 3)];
    return CRect(left, top, left + kStateWidth, top + kTextRowHeight);
}
constexpr CRect RelationRect(int country) {
    const int left = kRelationLeft[static_cast<size_t>(country / 3)];
    const int top = kTextRowTop[static_cast<size_t>(country % 3)];
    return CRect(left, top, left + kRelationWidth, top + kTextRowHeight);
}

// The message window: (0, kWindowTop) wide as asked, 16 pixels a line plus 40, at least
// kWindowMinHeight, centred across the map. Most texts wrap at 46 bytes in a 378-pixel window.
inline constexpr int kWindowTop = 200;
inline constexpr int kWindowMinHeight = 170;
inline constexpr int kWrapWidth = 46;
inline constexpr int kWindowWidth = 378;
inline constexpr int kWideWrapWidth = 48;
inline constexpr int kWideWindowWidth = 385;

// Every cell below the map, for the generator's checks.
inline constexpr std::array<CRect, 2 * kCountryButtons + 3> kFaceCells{{
    CRect(kButtons[0].litCell, kCountryButtonSize), CRect(kButtons[0].disabledCell, kCountryButtonSize),
    CRect(kButtons[1].litCell, kCountryButtonSize), CRect(kButtons[1].disabledCell, kCountryButtonSize),
    CRect(kButtons[2].litCell, kCountryButtonSize), CRect(kButtons[2].disabledCell, kCountryButtonSize),
    CRect(kButtons[3].litCell, kCountryButtonSize), CRect(kButtons[3].disabledCell, kCountryButtonSize),
    CRect(kButtons[4].litCell, kCountryButtonSize), CRect(kButtons[4].disabledCell, kCountryButtonSize),
    CRect(kButtons[5].litCell, kCountryButtonSize), CRect(kButtons[5].disabledCell, kCountryButtonSize),
    CRect(kButtons[6].litCell, kCountryButtonSize), CRect(kButtons[6].disabledCell, kCountryButtonSize),
    CRect(kButtons[7].litCell, kCountryButtonSize), CRect(kButtons[7].disabledCell, kCountryButtonSize),
    CRect(kButtons[8].litCell, kCountryButtonSize), CRect(kButtons[8].disabledCell, kCountryButtonSize),
    CRect(kEndLitCell, kEndButton.Size()),          CRect(kReturnCell, kEndButton.Size()),
    CRect(kReturnLitCell, kEndButton.Size()),
}};

} // namespace DiplomacyLayout
