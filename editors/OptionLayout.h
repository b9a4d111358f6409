#pragma once
// The two pictures of the scenario-settings screen, "option1.bmp" (the eighteen settings rows) and
// "option2.bmp" (the base hit rates of sixteen weapon kinds for each side), and every rectangle the
// screen takes from them: the choice buttons of each row with their markers, the two page tabs,
// the bottom button with its lit face, and the disabled look kept below the shown part. The view
// and the picture generator both draw from these, so the art and the hit rectangles agree.
//
// Rectangles exclude their right and bottom edges. Neighbouring buttons of a row share one
// column; the hover test goes from the last button to the first, so the right-hand one wins it.
#include <array>

#include "platform/Geometry.h"

namespace OptionLayout {

inline constexpr const char* kSettingsPicture = "option1.bmp";
inline constexpr const char* kHitRatePicture = "option2.bmp";
inline constexpr int kSettingsPage = 0;
inline constexpr int kHitRatePage = 1;
inline constexpr int kPageCount = 2;

// The screen is the top 800 x 519; the faces lie below it.
inline constexpr CSize kClientSize{800, 519};
inline constexpr CSize kPictureSize{800, 544};

inline constexpr CSize kButtonSize{73, 19};
// Each button's marker: 5 x 7, 7 pixels right of and 6 below the button's top-left corner.
inline constexpr CSize kMarkerOffset{7, 6};
inline constexpr CSize kMarkerSize{5, 7};
inline constexpr int kMaxButtons = 4;

// ---- the settings page
inline constexpr int kSettingsRowCount = 18;
struct SettingsRowPlace {
    int top;
    int buttons;
    std::array<int, kMaxButtons> lefts;
};
inline constexpr std::array<SettingsRowPlace, kSettingsRowCount> kSettingsRows{{
    {63, 2, {314, 386}},            // 1 Soviet-entry strength
    {86, 2, {314, 386}},            // 2 Thai alliance
    {109, 2, {314, 386}},           // 3 enemy force names
    {132, 3, {242, 314, 386}},      // 4 U-boat arrivals
    {155, 4, {170, 242, 314, 386}}, // 5 attack-count limit
    {178, 2, {314, 386}},           // 6 torpedo duds
    {201, 2, {314, 386}},           // 7 submarine noise
    {224, 2, {314, 386}},           // 8 year factors
    {247, 2, {314, 386}},           // 9 morale by date
    {270, 2, {314, 386}},           // 10 new fleets by day or night
    {293, 2, {314, 386}},           // 11 port dissolution
    {316, 2, {314, 386}},           // 12 air initiative
    {339, 2, {314, 386}},           // 13 scrapping
    {362, 3, {242, 314, 386}},      // 14 base anti-aircraft guns
    {385, 3, {242, 314, 386}},      // 15 ships' machine guns
    {408, 3, {242, 314, 386}},      // 16 level bombing
    {431, 2, {314, 386}},           // 17 target lost
    {454, 2, {314, 386}},           // 18 interceptor base
}};
// Row 13 (scrapping) is set only at a new game: during play it wears the disabled look.
inline constexpr int kScrapRow = 12;

// ---- the hit-rate page: row 2k + s is weapon kind k for side s (0 Japan, left block)
inline constexpr int kHitRateKinds = 16;
inline constexpr int kHitRateRowCount = 32;
inline constexpr int kHitRateButtons = 3;
inline constexpr std::array<int, kHitRateKinds> kHitRateTops{84,  104, 128, 148, 172, 192, 236, 256,
                                                             276, 316, 336, 376, 396, 416, 436, 456};
inline constexpr std::array<int, kHitRateButtons> kJapaneseLefts{324, 396, 468};
inline constexpr std::array<int, kHitRateButtons> kAlliedLefts{554, 626, 698};

constexpr int ButtonCount(int page, int row) {
    return page == kSettingsPage ? kSettingsRows[row].buttons : kHitRateButtons;
}
constexpr int RowCount(int page) { return page == kSettingsPage ? kSettingsRowCount : kHitRateRowCount; }

constexpr CRect ButtonRect(int page, int row, int button) {
    if (page == kSettingsPage) {
        const SettingsRowPlace& place = kSettingsRows[row];
        return CRect(CPoint(place.lefts[button], place.top), kButtonSize);
    }
    const int left = (row % 2 == 0 ? kJapaneseLefts : kAlliedLefts)[button];
    return CRect(CPoint(left, kHitRateTops[row / 2]), kButtonSize);
}
constexpr CRect MarkerRect(const CRect& button) { return CRect(button.TopLeft() + kMarkerOffset, kMarkerSize); }
// The label of a button: right of its marker, two pixels in from every side. Lighting it turns
// its black pixels white.
constexpr CRect LabelRect(const CRect& button, const CRect& marker) {
    return CRect(marker.right + 2, button.top + 2, button.right - 2, button.bottom - 2);
}

// ---- both pages
inline constexpr std::array<CRect, kPageCount> kTabs{CRect(233, 29, 346, 54), CRect(355, 29, 468, 54)};
inline constexpr std::array<CRect, kPageCount> kTabMarkers{CRect(240, 36, 247, 47), CRect(362, 36, 369, 47)};
inline constexpr CRect kBottomButton{706, 494, 800, 519};
inline constexpr CPoint kBottomLitFace{288, 519};

// The disabled look of two buttons, 145 x 19, and the rows it is copied over: row 13 during play,
// rows 1 and 2 when the music or the sound-effect device cannot be used.
inline constexpr CRect kDisabledFace{476, 519, 621, 538};
inline constexpr CRect kScrapRowCover{314, 339, 459, 358};
inline constexpr CRect kMusicRowCover{314, 63, 459, 82};
inline constexpr CRect kSoundRowCover{314, 86, 459, 105};

} // namespace OptionLayout
